// What the window tests of the linkages share: a program folder with its database and
// texts, every mechanism registered, the print switches recorded and the recording
// printer.
#pragma once

#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

class FenetreOuverteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        ChargeTextes();
        EnregistreMecanismes();
        ServicesGene.ActiveFicImprimer = [this](bool a) { ficImprimer = a; };
        ServicesGene.ActiveBoutonImprime = [this](bool a) { bouton13 = a; };
        ImprimanteScriptee::Enregistre();
        ImprimanteScriptee::Efface();
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        // Whatever a test left open goes without a question: the next test starts clean.
        DialoguesScriptes::Efface();
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImprimanteScriptee::Desactive();
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier.reset();
    }
    FenetreMecanisme* Ouvre(const QString& nom)
    {
        EXPECT_TRUE(OuvreMecanisme(nom));
        return FenetreOuverte(nom);
    }
    static void Saisit(FenetreMecanisme* f, const std::vector<std::pair<const char*, const char*>>& valeurs)
    {
        for (const auto& [champ, texte] : valeurs)
            f->Champ(QString::fromLatin1(champ))->setText(QString::fromLatin1(texte));
    }
    // File > Print and File > Save as the main window sends them to the window `f` in front.
    static void ImprimeDevant(const QWidget* f)
    {
        const std::optional<TravailSuivi> travail = TravailDe(f);
        ASSERT_TRUE(travail && travail->imprime);
        travail->imprime(OptionsImpression{});
    }
    static void EnregistreDevant(const QWidget* f)
    {
        const std::optional<TravailSuivi> travail = TravailDe(f);
        ASSERT_TRUE(travail && travail->enregistre);
        travail->enregistre();
    }
    static QString Label(FenetreMecanisme* f, const char* nom) { return f->Label(QString::fromLatin1(nom))->text(); }
    // The user leaving a field for the next one.
    static void QuitteChamp(QWidget* champ)
    {
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(champ, &sortie);
    }
    // Text lines of a printed page.
    static std::vector<QString> Textes(const PageImprimee& page)
    {
        std::vector<QString> t;
        for (const LigneImprimee& l : page.Lignes())
            t.push_back(l.texte);
        return t;
    }
    static bool Contient(const std::vector<QString>& lignes, const QString& morceau)
    {
        for (const QString& l : lignes)
            if (l.contains(morceau))
                return true;
        return false;
    }
    // Points of the printed curves (pen width 5).
    static int PointsCourbes(const PageImprimee& page)
    {
        int n = 0;
        for (const OperationImprimee& o : page.operations)
            if (o.genre == OperationImprimee::Point && o.largeur == 5)
                ++n;
        return n;
    }
    static QString Cadre(int texte, int largeur) { return (Texte(texte) + QString(largeur, ' ')).left(largeur); }

    std::unique_ptr<DossierProgramme> dossier;
    bool ficImprimer = true, bouton13 = true;
};
