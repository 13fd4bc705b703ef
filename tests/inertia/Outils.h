// What the inertia tests share: numbered texts, a program folder holding the kinds'
// pictures, scripted dialogs, and a recording printer.
#pragma once

#include "inertia/Calculateur.h"
#include "inertia/Images.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// The kinds' pictures put in a program folder as EcritImagesSolides writes them: painted and
// written once per program into a folder of its own, then copied, so that each case still
// starts from whole files of its own at a fraction of the cost (painting them is most of a
// case's time under the sanitizers). False when a file could not be copied.
inline bool PoseImagesSolides(const QString& dossierProgramme)
{
    static QTemporaryDir modele;
    static const bool ecrites = [] {
        EcritImagesSolides(modele.path());
        return true;
    }();
    const QDir source(modele.path()), cible(dossierProgramme);
    bool copiees = ecrites;
    for (const QString& nom : source.entryList(QDir::Files))
        copiees = QFile::copy(source.filePath(nom), cible.filePath(nom)) && copiees;
    return copiees;
}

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
