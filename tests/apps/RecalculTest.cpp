// The results window's Recalcul gives the answer File > Open gives for the same values:
// what one path computes the other computes, to the figure, and what one refuses the other
// refuses in the same words. A refusal keeps every field the user typed; the results on
// show, those of the study before, are greyed as no longer those of the fields. A refused
// file says its refusal once, after what the calculation only told; a study whose law point
// file comes back to its start goes on from there by every path.
#include "EtudesTapees.h"
#include "support/QuestionEnregistrer.h"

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
#include <cmath>
#include <memory>
#include <numbers>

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
        Etat.Document->Ferme();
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
    Etat.Came->Type = TypeCame::Oscillation;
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
    ASSERT_TRUE(Resultat::Instance()) << TexteDesMessages().toStdString();
    ASSERT_TRUE(Etat.Document->Calculee());
    const Figures fichier = Montrees();
    ASSERT_GT(fichier.forceMaxi, 0);
    FermeTout();

    CalculeTambourAuClavier();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r) << TexteDesMessages().toStdString();
    ASSERT_EQ(r->Champ(5)->text(), QStringLiteral("8"));
    Recalcule({{5, "10"}, {6, "90"}});
    const QString dits = TexteDesMessages();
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
    const QString refusFichier = TexteDesMessages();
    EXPECT_FALSE(Etat.Document->Calculee());
    ASSERT_TRUE(refusFichier.contains(Texte(430))) << refusFichier.toStdString();
    FermeTout();

    Etat.Came->Type = TypeCame::Cylindrique;
    DoCyl* f = DoCyl::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text2, "10"}, {f->Text1, "60"}, {f->Text10, "100"}, {f->Text3, "1"}, {f->Text4, "0"}});
    SaisitEtQuitte(f->Text6, QStringLiteral("2"));
    TapePages(f, {{"30", "360", "CYC"}, {"60", "360", "CYC"}}, "0");
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    QApplication::processEvents();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r) << TexteDesMessages().toStdString();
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
    EXPECT_FALSE(TexteDesMessages().contains(Texte(75))) << TexteDesMessages().toStdString();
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
    EXPECT_FALSE(TexteDesMessages().contains(Texte(509))) << TexteDesMessages().toStdString();
    EXPECT_EQ(r->Champ(6)->text(), QStringLiteral("90"));
    EXPECT_EQ(Etat.Came->VitesseCame, 90);
    EXPECT_TRUE(r->Onglets()->widget(1)->isEnabled());
}

// A groove that jams (a rise of 576 mm over 2 degrees on a drum of 40) after a bend its
// roller of 5 cannot follow (30 mm over 20 degrees): the undercut list only informs and is
// shown as the calculation told it; the refusal that follows names the file and ends the
// command with text 509, once.
TEST_F(Recalcul, UnFichierRefuseDitSonRefusUneFois)
{
    QStringList l{QStringLiteral("Essai"), QStringLiteral("01/01/2026"), QStringLiteral("5"), QStringLiteral("60"),
                  QStringLiteral("0"),     QStringLiteral("40"),         QStringLiteral("1"), QStringLiteral("0"),
                  QStringLiteral("6")};
    const char* segments[][3] = {{"10", "10", "149"},  {"10", "40", "20"},   {"40", "40", "10"},
                                 {"40", "616", "2"},   {"616", "616", "177"}, {"616", "10", "2"}};
    int k = 0;
    for (const auto& s : segments)
        l << QStringLiteral("Segment %1").arg(++k) << QString::fromLatin1(s[0]) << QString::fromLatin1(s[1])
          << QString::fromLatin1(s[2]) << QStringLiteral("CYC") << QStringLiteral("0.5");
    // Two points per degree: the fewest the 2-degree cycloids take.
    l << QStringLiteral("2");
    Ouvre(QStringLiteral("raide.Cyl"), l);
    EXPECT_FALSE(Etat.Document->Calculee());
    const auto& boites = DialoguesScriptes::Messages();
    ASSERT_GE(boites.size(), 2u) << TexteDesMessages().toStdString();

    const QString chemin = dossier->Chemin() + QStringLiteral("Profils/raide.Cyl");
    int listes = 0, fins = 0;
    for (const auto& b : boites) {
        fins += b.texte.endsWith(Texte(509));
        if (b.texte.startsWith(Texte(1604).section(QLatin1Char('%'), 0, 0))) {
            ++listes;
            EXPECT_FALSE(b.texte.contains(Texte(509))) << b.texte.toStdString();
            EXPECT_TRUE(b.texte.endsWith(Texte(434))) << b.texte.toStdString();
        }
    }
    EXPECT_EQ(listes, 1) << TexteDesMessages().toStdString();
    EXPECT_EQ(fins, 1) << TexteDesMessages().toStdString();
    const QString refus = boites.back().texte;
    EXPECT_TRUE(refus.startsWith(chemin + QStringLiteral("\r\n") + Texte(825))) << refus.toStdString();
    EXPECT_TRUE(refus.endsWith(Texte(509))) << refus.toStdString();
}

// A translating disc cam (base 40 mm, roller 10) whose first half turn is a law point file
// going out 25 mm and back, the second a dwell. Its follower ends the file where it
// started: a dwell typed there is continuous, one typed at the stroke's end (65) would
// jump 25 mm in no time. File > Open computes the first and refuses the second with the
// jump; the first recalculated at another speed computes, its follower back at 40 mm after
// the file, as the closed form of the law file has it.
TEST_F(Recalcul, ApresUnFichierAllerRetourLaSuiteSeCalculeDuDepart)
{
    QByteArray loi;
    for (int i = 0; i <= 720; ++i) {
        const double x = i / 720.0, pi = std::numbers::pi;
        loi += (QString::number((1 - std::cos(2 * pi * x)) / 2, 'g', 17) + QLatin1Char(';') + QString::number(pi * std::sin(2 * pi * x), 'g', 17)
                + QLatin1Char(';') + QString::number(2 * pi * pi * std::cos(2 * pi * x), 'g', 17) + QStringLiteral("\r\n"))
                   .toLatin1();
    }
    const auto lignes = [](const char* reprise) {
        QStringList l{QStringLiteral("Essai"), QStringLiteral("01/01/2026"), QStringLiteral("10"), QStringLiteral("60"),
                      QStringLiteral("0"),     QStringLiteral("10"),         QStringLiteral("1"),  QStringLiteral("0"),
                      QStringLiteral("2")};
        l << QStringLiteral("Segment 1") << QStringLiteral("40") << QStringLiteral("65") << QStringLiteral("180")
          << QStringLiteral("Fichier") << QStringLiteral("0.5");
        l << QStringLiteral("Segment 2") << QString::fromLatin1(reprise) << QString::fromLatin1(reprise)
          << QStringLiteral("180") << QStringLiteral("CYC") << QStringLiteral("0.5") << QStringLiteral("1");
        return l;
    };
    const QString profils = dossier->Chemin() + QStringLiteral("Profils/");
    EcritFichier(profils + QStringLiteral("marche.Lin.Lmi"), loi);
    EcritFichier(profils + QStringLiteral("continue.Lin.Lmi"), loi);

    Ouvre(QStringLiteral("marche.Lin"), lignes("65"));
    EXPECT_FALSE(Etat.Document->Calculee());
    const QString jump = Texte(850).arg(QStringLiteral("65 mm"), QStringLiteral("1"), QStringLiteral("40 mm"),
                                        QStringLiteral("25 mm"));
    EXPECT_TRUE(TexteDesMessages().contains(jump)) << TexteDesMessages().toStdString();
    FermeTout();

    Ouvre(QStringLiteral("continue.Lin"), lignes("40"));
    ASSERT_TRUE(Etat.Document->Calculee()) << TexteDesMessages().toStdString();
    EXPECT_FALSE(TexteDesMessages().contains(Texte(187) + QStringLiteral(" 2") + Texte(808))) << TexteDesMessages().toStdString();
    const auto suitLaLoi = [&] {
        ASSERT_EQ(Etat.Came->NbPoints, 360);
        for (int i = 0; i <= 360; ++i) {
            const double u = std::min(i, 180) / 180.0;
            const double attendu = 40 + 25 * (1 - std::cos(2 * std::numbers::pi * u)) / 2;
            ASSERT_NEAR(Etat.Came->PointsLoi[static_cast<size_t>(i)].Position, attendu, 1e-9) << "point " << i;
        }
        // No jump: the pressure angle stays far from a right angle.
        EXPECT_LT(std::fabs(Etat.Came->AnglePressionMaxi), 60) << Etat.Came->AnglePressionMaxi;
    };
    suitLaLoi();

    Recalcule({{6, "90"}});
    EXPECT_FALSE(TexteDesMessages().contains(Texte(509))) << TexteDesMessages().toStdString();
    EXPECT_EQ(Etat.Came->VitesseCame, 90);
    EXPECT_TRUE(Resultat::Instance()->Onglets()->widget(1)->isEnabled());
    suitLaLoi();
}

} // namespace
