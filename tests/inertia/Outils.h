// What the inertia tests share: numbered texts, a program folder holding the kinds'
// pictures, scripted dialogs, and a recording printer.
#pragma once

#include "inertia/Calculateur.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "support/ImagesSolides.h"
#include "support/Support.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts shown as texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class InertieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier = std::make_unique<DossierProgramme>(false);
        QLocale::setDefault(QLocale::c());
        // Text n reads "T<n>", so a layout can be worked out by hand.
        TextesNumerotes();
        // An empty field is said to be empty in its own words.
        DonneTexte(1920, QStringLiteral("T1920"));
        bool posees = false;
        ASSERT_NO_THROW(posees = PoseImagesSolides(Etat.CheminAppli));
        ASSERT_TRUE(posees);
        DialoguesScriptes::Efface();
        ImprimanteScriptee::Enregistre();
        ImprimanteScriptee::Efface();
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        ImprimanteScriptee::Desactive();
        dossier.reset();
    }
    static const std::vector<DialoguesScriptes::Message>& Messages() { return DialoguesScriptes::Messages(); }

    // Chooses a kind and types the panel's values: quantity, ratio, mass field, rows 1 to 4.
    static void Saisit(Calculateur& c, const QString& q, const QString& i, const QString& x,
                       std::array<QString, 4> dims)
    {
        c.Panneau.Text1.texte = q;
        c.Panneau.Text2.texte = i;
        c.Panneau.Text3.texte = x;
        for (int k = 0; k < 4; ++k)
            c.Panneau.Dimensions[k].texte = dims[k];
        c.CalculeObjet();
    }
    static std::array<QString, 4> Resultats(const Calculateur& c)
    {
        return {c.Panneau.Label14, c.Panneau.Label17, c.Panneau.Label21, c.Panneau.Label22};
    }

    std::unique_ptr<DossierProgramme> dossier;
};
