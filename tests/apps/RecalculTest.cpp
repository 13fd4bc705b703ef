// The results window's Recalcul gives the answer File > Open gives for the same values:
// what one path computes the other computes, to the figure, and what one refuses the other
// refuses in the same words. A refusal keeps every field the user typed; the results on
// show, those of the study before, are greyed as no longer those of the fields.
#include "EtudesTapees.h"

#include "camdesign/DoCyl.h"
#include "camdesign/DoCylOsc.h"
#include "camdesign/Enregistrement.h"
#include "camprint/Enregistrement.h"
#include "frame/OuvertureCame.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "results/FichiersCame.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/CalculCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What the results window shows of a computed study: its largest force and torque at the
// cam with their cam angles, and the study's own extremes behind them.
struct Figures {
    QString force, angleForce, couple, angleCouple;
    double forceMaxi = 0, coupleMaxi = 0, vitesseMaxi = 0, anglePressionMaxi = 0;
    bool operator==(const Figures&) const = default;
};
void PrintTo(const Figures& f, std::ostream* os)
{
    *os << f.force.toStdString() << " N at " << f.angleForce.toStdString() << ", " << f.couple.toStdString()
        << " N.m at " << f.angleCouple.toStdString() << " (" << f.forceMaxi << ", " << f.coupleMaxi << ", "
        << f.vitesseMaxi << ", " << f.anglePressionMaxi << ")";
}

Figures Montrees()
{
    Resultat* r = Resultat::Instance();
    return {r->Etiquette(21)->text().trimmed(), r->Etiquette(38)->text().trimmed(), r->Etiquette(22)->text().trimmed(),
            r->Etiquette(109)->text().trimmed(), Etat.Came->ForceMaxi, Etat.Came->CoupleMaxi, Etat.Came->VitesseMaxi,
            Etat.Came->AnglePressionMaxi};
}

QString Dits()
{
    QString t;
    for (const auto& m : DialoguesScriptes::Messages())
        t += m.texte + QStringLiteral("\n---\n");
    return t;
}

class Recalcul : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        ChargeTextes();
        ChargeLois();
        EnregistreCamDesign();
        EnregistreResultat();
        EnregistreFichiersCame();
        EnregistreImpressionCame();
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        DoCyl::Decharge();
        DoCylOsc::Decharge();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = ServicesProgramme{};
        dossier.reset();
    }

    // The cam data file written by hand, as a user saved it, and opened.
    void Ouvre(const QString& nom, const QStringList& lignes)
    {
        const QString chemin = dossier->Chemin() + QStringLiteral("Profils/") + nom;
        EcritFichier(chemin, (lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        DialoguesScriptes::Efface();
        OuvreCame(chemin);
        QApplication::processEvents();
    }

    static void FermeTout()
    {
        DoCyl::Decharge();
        DoCylOsc::Decharge();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Etat.ResultatsPrets = Etat.DonneesASauver = false;
    }

    // Fields of the results window typed, then Recalcul clicked.
    static void Recalcule(const std::vector<std::pair<int, const char*>>& champs)
    {
        Resultat* r = Resultat::Instance();
        MontreActive(r);
        for (const auto& [n, texte] : champs)
            Saisit(r->Champ(n), QString::fromLatin1(texte));
        DialoguesScriptes::Efface();
        Clique(r->findChild<QPushButton*>(QStringLiteral("Recalcul")));
        QApplication::processEvents();
    }

    std::unique_ptr<DossierProgramme> dossier;
};

// The oscillating drum: arm 120 pivoted 110 from the generatrix, drum 100, I 0.01, C0 2;
// -20 -> 25 degrees over 120 (cycloidal), dwell 60, back over 120, dwell 60.
QStringList FichierTambour(const char* galet, const char* vitesse)
{
    QStringList l{QStringLiteral("Essai"), QStringLiteral("01/01/2026"), QString::fromLatin1(galet),
                  QString::fromLatin1(vitesse), QStringLiteral("100"), QStringLiteral("110"), QStringLiteral("120"),
                  QStringLiteral("0.01"), QStringLiteral("2"), QStringLiteral("4")};
    const char* segments[][3] = {{"-20", "25", "120"}, {"25", "25", "60"}, {"25", "-20", "120"}, {"-20", "-20", "60"}};
    int k = 0;
    for (const auto& s : segments)
        l << QStringLiteral("Segment %1").arg(++k) << QString::fromLatin1(s[0]) << QString::fromLatin1(s[1])
          << QString::fromLatin1(s[2]) << QStringLiteral("CYC") << QStringLiteral("0.5");
    l << QStringLiteral("1");
    return l;
}

void CalculeTambourAuClavier()
{
    Etat.Came->TypeCame = QStringLiteral("Oscillation");
    DoCylOsc* f = DoCylOsc::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "110"}, {f->Text2, "120"}, {f->Text3, "100"}, {f->Text4, "60"}, {f->Text5, "8"},
                    {f->Text6, "0.01"}, {f->Text7, "2"}});
    SaisitEtQuitte(f->Text8, QStringLiteral("4"));
    TapePages(f, {{"25", "120", "CYC"}, {"25", "60", "CYC"}, {"-20", "120", "CYC"}, {"-20", "60", "CYC"}}, "-20");
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Non); // the proposed distance a: 110 kept as typed
    Clique(f->Calculer);
    QApplication::processEvents();
}

// Roller 10 and 90 rpm typed over the drum's 8 and 60 (its curve is nowhere tighter than
// 17.79 mm): computed, as the file of those values opens, to the figure, with nothing
// refused and both values kept.
TEST_F(Recalcul, LeTambourDuFichierSeRecalcule)
{
    Ouvre(QStringLiteral("tambour.Osc"), FichierTambour("10", "90"));
    ASSERT_TRUE(Resultat::Instance()) << Dits().toStdString();
    ASSERT_TRUE(Etat.ResultatsPrets);
    const Figures fichier = Montrees();
    ASSERT_GT(fichier.forceMaxi, 0);
    FermeTout();

    CalculeTambourAuClavier();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r) << Dits().toStdString();
    ASSERT_EQ(r->Champ(5)->text(), QStringLiteral("8"));
    Recalcule({{5, "10"}, {6, "90"}});
    const QString dits = Dits();
    EXPECT_FALSE(dits.contains(Texte(75))) << dits.toStdString();
    EXPECT_FALSE(dits.contains(Texte(509))) << dits.toStdString();
    EXPECT_EQ(r->Champ(5)->text(), QStringLiteral("10"));
    EXPECT_EQ(r->Champ(6)->text(), QStringLiteral("90"));
    EXPECT_EQ(Etat.Came->RayonGalet, 10);
    EXPECT_EQ(Etat.Came->VitesseCame, 90);
    EXPECT_TRUE(r->Onglets()->widget(1)->isEnabled());
    EXPECT_TRUE(CalculCameCourant());
    EXPECT_EQ(Montrees(), fichier);
}

// A groove of two turns (drum 100, 0 -> 30 -> 60 mm over a turn each) whose turns lie 30 mm
// apart: a roller of 16 (32 mm across) cannot pass between them. Typed with the speed in the
// results window, it is refused in the groove check's words, as the file of those values is;
// both values stay in their fields for correction, the results shown before stay on show,
// greyed, and the study in memory is still theirs. The roller typed back to 10: computed
// with the speed kept.
TEST_F(Recalcul, UnRefusDitSaRaisonEtGardeLesChamps)
{
    const auto fichier = [](const char* galet, const char* vitesse) {
        QStringList l{QStringLiteral("Essai"), QStringLiteral("01/01/2026"), QString::fromLatin1(galet),
                      QString::fromLatin1(vitesse), QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"),
                      QStringLiteral("0"), QStringLiteral("2")};
        l << QStringLiteral("Segment 1") << QStringLiteral("0") << QStringLiteral("30") << QStringLiteral("360")
          << QStringLiteral("CYC") << QStringLiteral("0.5");
        l << QStringLiteral("Segment 2") << QStringLiteral("30") << QStringLiteral("60") << QStringLiteral("360")
          << QStringLiteral("CYC") << QStringLiteral("0.5") << QStringLiteral("1");
        return l;
    };
    Ouvre(QStringLiteral("rainure.Cyl"), fichier("16", "90"));
    const QString refusFichier = Dits();
    EXPECT_FALSE(Etat.ResultatsPrets);
    ASSERT_TRUE(refusFichier.contains(Texte(430))) << refusFichier.toStdString();
    FermeTout();

    Etat.Came->TypeCame = QStringLiteral("Cylindrique");
    DoCyl* f = DoCyl::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text2, "10"}, {f->Text1, "60"}, {f->Text10, "100"}, {f->Text3, "1"}, {f->Text4, "0"}});
    SaisitEtQuitte(f->Text6, QStringLiteral("2"));
    TapePages(f, {{"30", "360", "CYC"}, {"60", "360", "CYC"}}, "0");
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    QApplication::processEvents();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r) << Dits().toStdString();
    const Figures avant = Montrees();
    const int pointsAvant = Etat.Came->NbPoints;

    Recalcule({{5, "16"}, {6, "90"}});
    const auto& boites = DialoguesScriptes::Messages();
    ASSERT_FALSE(boites.empty());
    // The groove check's words, ended as every refused command is; nothing of a roller that
    // cannot reach its position.
    const QString refus = boites.back().texte;
    EXPECT_TRUE(refus.contains(Texte(430))) << refus.toStdString();
    EXPECT_TRUE(refus.endsWith(Texte(509))) << refus.toStdString();
    EXPECT_FALSE(Dits().contains(Texte(75))) << Dits().toStdString();
    // The same words as the file of the same values.
    EXPECT_TRUE(refusFichier.contains(refus.section(QStringLiteral("\r\n"), 0, 1))) << refusFichier.toStdString();
    // Both values typed are still there; the results are those of the study before, greyed.
    EXPECT_EQ(r->Champ(5)->text(), QStringLiteral("16"));
    EXPECT_EQ(r->Champ(6)->text(), QStringLiteral("90"));
    EXPECT_EQ(Etat.Came->RayonGalet, 10);
    EXPECT_EQ(Etat.Came->VitesseCame, 60);
    EXPECT_EQ(Etat.Came->NbPoints, pointsAvant);
    EXPECT_EQ(Montrees(), avant);
    EXPECT_FALSE(r->Onglets()->widget(1)->isEnabled());

    // The roller corrected: the speed typed before is taken with it.
    Recalcule({{5, "10"}});
    EXPECT_FALSE(Dits().contains(Texte(509))) << Dits().toStdString();
    EXPECT_EQ(r->Champ(6)->text(), QStringLiteral("90"));
    EXPECT_EQ(Etat.Came->VitesseCame, 90);
    EXPECT_TRUE(r->Onglets()->widget(1)->isEnabled());
}

} // namespace
