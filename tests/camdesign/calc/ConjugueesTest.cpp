// The conjugate pair computed on the program state: a small mechanism with hand-checked
// values, the follower law derived from the guide law, forces and torques, the refusals
// and the failed checks, and the profile turn used by the drawing.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/Geometrie.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "support/Support.h"
#include "study/CalculEtat.h"
#include "study/LoisEtat.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

const double Pi = std::numbers::pi;

class Conjuguees : public ::testing::Test {
protected:
    DossierProgramme dossier;

    void SetUp() override
    {
        dossier.OuvreBase();
        ChargeLois();
        TextesNumerotes(1500, QStringLiteral("<%1>"));
        Mecanisme();
    }

    static SegmentLoi Segment(double debut, double fin, double duree, const QString& loi = "CYC")
    {
        SegmentLoi s;
        s.AngleDebut = debut;
        s.AngleFin = fin;
        s.Duree = duree;
        s.NomLoi = loi;
        s.CoefS = 0.5;
        return s;
    }

    // The law as the window or the file reader leaves it: in both lists.
    static void Loi(std::vector<SegmentLoi> liste)
    {
        liste.insert(liste.begin(), SegmentLoi{});
        for (SegmentLoi& s : liste)
            s.Temps = s.Duree / Etat.Came->VitesseCame / 6;
        Etat.Came->Segments = liste;
        Etat.Came->SegmentsConjugues = liste;
        Etat.Came->NbSegments = static_cast<int>(liste.size()) - 1;
    }

    // Pivot O1 120 mm left of the cam centre; arm R1 90 mm swinging 20 -> 50 -> 20 degrees
    // (cycloidal, 180 degrees each way); arm R2 90 mm, 70 degrees behind R1; 60 rpm.
    static void Mecanisme()
    {
        Etat.Came->Type = TypeCame::ConjuguesOscillation;
        Etat.Came->PivotX = 120;
        Etat.Came->PivotY = 0;
        Etat.Came->LongueurBrasGuide = 90;
        Etat.Came->RayonGaletGuide = 10;
        Etat.Came->LongueurBrasSuiveur = 90;
        Etat.Came->RayonGaletSuiveur = 10;
        Etat.Came->AngleBrasConjugues = 70;
        Etat.Came->VitesseCame = 60;
        Etat.Came->InertieO1 = 0.2;
        Etat.Came->CoupleO1 = 3;
        Etat.Came->PointsParDegre = 1;
        Loi({Segment(20, 50, 180), Segment(50, 20, 180)});
    }

    static bool Montre(const CalculConjugue& issue, int texte)
    {
        for (const auto& m : issue.Messages)
            if (m.Texte().contains(Texte(texte)))
                return true;
        return false;
    }

    static const PointLoi& P(int i) { return Etat.Came->PointsLoi[static_cast<size_t>(i)]; }
};

TEST_F(Conjuguees, MecanismeVerifieALaMain)
{
    const CalculConjugue issue = CalculeCamesConjuguees();
    ASSERT_TRUE(issue.Reussi) << (issue.Messages.empty() ? std::string() : issue.Messages.back().Texte().toStdString());
    EXPECT_EQ(issue.Cames, 2);
    EXPECT_TRUE(Etat.DonneesASauver);
    EXPECT_TRUE(Etat.ResultatsPrets);
    ASSERT_EQ(Etat.Came->NbPoints, 360);

    // Start: R1 at 20 degrees, R2 at -50: distances from the cam centre by the cosine rule.
    EXPECT_NEAR(P(0).AngleBrasGuide, 20, 1e-12);
    EXPECT_NEAR(P(0).AngleBrasSuiveur, -50, 1e-12);
    EXPECT_NEAR(P(0).RayonGuide, 46.933, 1e-3);   // sqrt(120² + 90² - 2·120·90·cos 20°)
    EXPECT_NEAR(P(0).RayonSuiveur, 92.821, 1e-3); // the same with cos 50°
    // Mid-rise (cam angle 90): 35 degrees, peak velocity of the cycloid 2 · (30° in rad) / 0.5 s.
    EXPECT_NEAR(P(90).AngleBrasGuide, 35, 1e-9);
    EXPECT_NEAR(Etat.Came->PointsAngulairesConjugues[90].Vitesse, 2 * (Pi / 6) / 0.5, 1e-9);
    EXPECT_NEAR(Etat.Came->VitesseAngulaireMaxi, 2.0944, 1e-4);
    // A quarter of the rise: peak acceleration 2π · (π/6) / 0.5²; the guide roller carries
    // the rocker's whole load along its motion, 1.4 · 0.2 kgm² · α less the constant
    // torque, over 0.09 m: 7.607 N along the motion. At three quarters, α < 0: the guide
    // roller would have to pull, and the follower roller G2 carries 74.27 N along its motion.
    const double alpha = 2 * Pi * (Pi / 6) / 0.25;
    EXPECT_NEAR(Etat.Came->PointsAngulairesConjugues[45].Acceleration, alpha, 1e-9);
    EXPECT_GT(P(45).ForceGuide, 0);
    EXPECT_EQ(P(45).ForceSuiveur, 0);
    EXPECT_EQ(P(135).ForceGuide, 0);
    EXPECT_GT(P(135).ForceSuiveur, 0);
    const auto enMouvement = [](int i) {
        const PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        return P(i).Force * std::sin(P(i).ForceSuiveur > 0 ? pp.AnglePression : pp.AnglePressionGuide);
    };
    EXPECT_NEAR(std::fabs(enMouvement(45)), (1.4 * 0.2 * alpha - 3) / 0.09, 1e-9);
    EXPECT_NEAR(std::fabs(enMouvement(45)), 7.607, 1e-3);
    EXPECT_NEAR(std::fabs(enMouvement(135)), (1.4 * 0.2 * alpha + 3) / 0.09, 1e-9);
    EXPECT_NEAR(std::fabs(enMouvement(135)), 74.274, 1e-3);
    double forceMaxi = 0;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        forceMaxi = std::max(forceMaxi, std::fabs(P(i).Force));
    // The largest force is the motion's own, between the rows: at or above the largest row.
    EXPECT_GE(Etat.Came->ForceMaxi, forceMaxi);
    EXPECT_LT(Etat.Came->ForceMaxi, forceMaxi * 1.001);
    EXPECT_GT(Etat.Came->ForceMaxi, 74.274);
    // Arm at rest: the contact normal passes through the cam axis, no cam torque.
    EXPECT_NEAR(P(0).Couple, 0, 1e-3);
    EXPECT_NEAR(P(180).Couple, 0, 1e-3);
    const double omega = 2 * Pi; // 60 rpm
    double puissanceMaxi = 0;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const PointCinematique& bras = Etat.Came->PointsAngulairesConjugues[static_cast<size_t>(i)];
        puissanceMaxi = std::max(puissanceMaxi, std::fabs((1.4 * 0.2 * bras.Acceleration - 3) * bras.Vitesse));
    }

    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const PointLoi& p = P(i);
        const PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        ASSERT_NEAR(p.AngleBrasSuiveur, p.AngleBrasGuide - 70, 1e-9) << i;
        ASSERT_NEAR(Etat.Came->PointsAngulairesConjugues[static_cast<size_t>(i)].Position, p.AngleBrasGuide, 1e-12) << i;
        ASSERT_NEAR(p.RayonGuide, *RayonBrasAtteint(120, 0, 90, p.AngleBrasGuide, 0), 1e-9) << i;
        ASSERT_NEAR(p.RayonSuiveur, *RayonBrasAtteint(120, 0, 90, p.AngleBrasSuiveur, 0), 1e-9) << i;
        // Cam torque × cam speed = the rocker's load × its speed (1 point per degree).
        const PointCinematique& bras = Etat.Came->PointsAngulairesConjugues[static_cast<size_t>(i)];
        ASSERT_NEAR(p.Couple * omega, (1.4 * 0.2 * bras.Acceleration - 3) * bras.Vitesse, 0.03 * puissanceMaxi) << i;
        // Each profile lies one roller radius inside its roller-centre curve.
        ASSERT_NEAR(std::hypot(pp.XGuide, pp.YGuide), p.RayonGuide - 10, 2.5) << i;
        ASSERT_NEAR(std::hypot(pp.XSuiveur, pp.YSuiveur), p.RayonSuiveur - 10, 2.5) << i;
    }
    // Each cam keeps its own extremes.
    EXPECT_NEAR(Etat.Came->RayonMiniGuide, 46.933, 1e-3);
    EXPECT_NEAR(Etat.Came->RayonMaxiGuide, *RayonBrasAtteint(120, 0, 90, 50, 0), 1e-9);
    EXPECT_NEAR(Etat.Came->RayonMiniSuiveuse, *RayonBrasAtteint(120, 0, 90, -20, 0), 1e-9);
    EXPECT_NEAR(Etat.Came->RayonMaxiSuiveuse, 92.821, 1e-3);
    // Roller speeds at the largest radius, whole rpm: (92.821 - 10) · 60 / 10.
    EXPECT_EQ(Etat.Came->VitesseGaletGuideMaxi, 496);
    EXPECT_EQ(Etat.Came->VitesseGaletSuiveurMaxi, 496);
}

TEST_F(Conjuguees, LoiSuiveuseDecaleeEtDureesRendues)
{
    // The follower arm runs -50..-30 degrees, on the other side of the line of centres
    // from the guide arm: each roller pushes the rocker its own way. (Arms 15 degrees
    // apart push it the same way, and nothing would hold it against the torque at O1.)
    Etat.Came->AngleBrasConjugues = 70;
    Etat.Came->PointsParDegre = 2;
    Loi({Segment(20, 40, 180), Segment(40, 20, 180)});
    Etat.Came->Segments[1].Temps = 99; // a time left from an earlier speed is not used
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    EXPECT_EQ(Etat.Came->NbPoints, 720);
    const std::vector<PointLoi> premier = Etat.Came->PointsLoi;
    for (int k = 1; k <= 2; ++k) {
        const SegmentLoi& s = Etat.Came->Segments[static_cast<size_t>(k)];
        const SegmentLoi& g = Etat.Came->SegmentsConjugues[static_cast<size_t>(k)];
        EXPECT_EQ(s.AngleDebut, g.AngleDebut - 70) << k;
        EXPECT_EQ(s.AngleFin, g.AngleFin - 70) << k;
        EXPECT_EQ(s.Duree, 180) << k;
        EXPECT_EQ(g.Duree, 180) << k;
        EXPECT_NEAR(s.Temps, 0.5, 1e-12) << k;
    }
    EXPECT_EQ(Etat.Came->SegmentsConjugues[1].AngleDebut, 20);
    EXPECT_NEAR(Etat.Came->PointsLoi[360].AngleCame, 180, 1e-12);
    EXPECT_NEAR(Etat.Came->PointsAngulairesConjugues[360].Vitesse, 0, 1e-9);
    EXPECT_NEAR(Etat.Came->PointsLoi[360].AngleBrasSuiveur, -30, 1e-9);

    // A second calculation from what the first left gives the same points.
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    for (size_t i = 0; i < premier.size(); ++i) {
        ASSERT_EQ(Etat.Came->PointsLoi[i].RayonGuide, premier[i].RayonGuide) << i;
        ASSERT_EQ(Etat.Came->PointsLoi[i].RayonSuiveur, premier[i].RayonSuiveur) << i;
        ASSERT_EQ(Etat.Came->PointsLoi[i].Couple, premier[i].Couple) << i;
    }
}

TEST_F(Conjuguees, ForcesExterieuresDUneEtudePrecedenteSansEffet)
{
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    const std::vector<PointLoi> sans = Etat.Came->PointsLoi;
    // An earlier study of another type left external forces.
    Etat.Came->ForceExterieureX = 1000;
    Etat.Came->ForceExterieureY = -500;
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    EXPECT_EQ(Etat.Came->ForceExterieureX, 0);
    EXPECT_EQ(Etat.Came->ForceExterieureY, 0);
    for (size_t i = 0; i < sans.size(); ++i)
        ASSERT_EQ(Etat.Came->PointsLoi[i].Couple, sans[i].Couple) << i;
    EXPECT_NEAR(Etat.Came->PointsLoi[0].Couple, 0, 1e-3);
}

TEST_F(Conjuguees, ForcesSousLeSeuilGardentLeDepart)
{
    Etat.Came->InertieO1 = 0;
    Etat.Came->CoupleO1 = 0.004;
    Etat.Came->PositionForceMaxi = 123; // left by an earlier study
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    EXPECT_EQ(Etat.Came->ForceMaxi, 0.1);
    EXPECT_EQ(Etat.Came->CoupleMaxi, 0.1);
    EXPECT_EQ(Etat.Came->PositionForceMaxi, 0);
}

struct Refus {
    const char* cas;
    std::function<void()> prepare;
    int texte;     // message expected (0: none of its own)
    int cames;     // cams whose results stand
};

TEST_F(Conjuguees, RefusEtEchecs)
{
    const Refus refus[] = {
        {"pivot on the cam centre", [] { Etat.Came->PivotX = Etat.Came->PivotY = 0; }, 657, 0},
        {"no follower arm", [] { Etat.Came->LongueurBrasSuiveur = 0; }, 69, 0},
        {"no guide roller", [] { Etat.Came->RayonGaletGuide = 0; }, 69, 0},
        {"no speed", [] { Etat.Came->VitesseCame = 0; }, 69, 0},
        {"no segment", [] { Etat.Came->NbSegments = 0; }, 69, 0},
        {"law list shorter than the count", [] { Etat.Came->NbSegments = 3; }, 69, 0},
        {"a span below one point", [] { Etat.Came->SegmentsConjugues[2].Duree = 0.2; }, 69, 0},
        // An arm as long as the pivot distance puts its roller on the cam centre at 0 degrees.
        {"guide roller on the cam centre",
         [] {
             Etat.Came->LongueurBrasGuide = 120;
             Etat.Came->SegmentsConjugues[1].AngleDebut = Etat.Came->SegmentsConjugues[2].AngleFin = 0;
         },
         75, 0},
        {"follower roller on the cam centre",
         [] {
             Etat.Came->LongueurBrasSuiveur = 120;
             Etat.Came->AngleBrasConjugues = 20;
         },
         75, 0},
        {"guide roller too large for its profile", [] { Etat.Came->RayonGaletGuide = 60; }, 655, 1},
        {"follower roller too large for its profile", [] { Etat.Came->RayonGaletSuiveur = 120; }, 656, 2},
    };
    for (const Refus& r : refus) {
        Mecanisme();
        r.prepare();
        DialoguesScriptes::Efface();
        Etat.DonneesASauver = Etat.ResultatsPrets = true;
        const CalculConjugue issue = CalculeCamesConjuguees();
        EXPECT_FALSE(issue.Reussi) << r.cas;
        EXPECT_EQ(issue.Cames, r.cames) << r.cas;
        EXPECT_FALSE(Etat.DonneesASauver) << r.cas;
        EXPECT_FALSE(Etat.ResultatsPrets) << r.cas;
        EXPECT_TRUE(Montre(issue, r.texte)) << r.cas;
        if (r.texte == 655)
            EXPECT_FALSE(Montre(issue, 656)) << r.cas;
        // Whatever the outcome, the spans read degrees again.
        for (int k = 1; k <= std::min<int>(Etat.Came->NbSegments, static_cast<int>(Etat.Came->Segments.size()) - 1); ++k)
            EXPECT_EQ(Etat.Came->Segments[static_cast<size_t>(k)].Duree, Etat.Came->SegmentsConjugues[static_cast<size_t>(k)].Duree)
                << r.cas;
    }
}

TEST_F(Conjuguees, PasAdmis)
{
    const struct {
        const char* pas;
        bool admis;
    } cas[] = {{"1", true}, {"2", true}, {"4", true}, {"5", true}, {"8", true}, {"10", true},
               {"2,4", true}, {"3", false}, {"0", false}, {"", false}, {",4", false}, {"20", false}};
    for (const auto& c : cas)
        EXPECT_EQ(PasConjugueAdmis(c.pas), c.admis) << c.pas;
}

TEST_F(Conjuguees, RotationDeDepartSelonLaDirectionDuGalet)
{
    // Roller straight above the cam centre: pivot at (0, -100), a 150 mm arm pointing up.
    // The calculation stores each roller's direction with the point.
    Etat.Came->PointsLoi.assign(1, PointLoi{});
    Etat.Came->PointsProfil.assign(1, PointProfil{});
    Etat.Came->PivotX = 0;
    Etat.Came->PivotY = 100;
    Etat.Came->LongueurBrasGuide = 150;
    Etat.Came->PointsLoi[0].AngleBrasGuide = 90;
    Etat.Came->PointsProfil[0].DirectionGaletGuide = DirectionGalet(Etat.Came->PivotX, Etat.Came->PivotY, 150, 90);
    EXPECT_NEAR(RotationDepart(*Etat.Came, 1), -Pi / 2, 1e-12);
    Etat.Came->PivotX = 120;
    Etat.Came->PivotY = 0;
    Etat.Came->LongueurBrasSuiveur = 90;
    Etat.Came->PointsLoi[0].AngleBrasSuiveur = 0; // roller at (-30, 0): straight left
    Etat.Came->PointsProfil[0].DirectionGaletSuiveur = DirectionGalet(Etat.Came->PivotX, Etat.Came->PivotY, 90, 0);
    EXPECT_NEAR(std::fabs(RotationDepart(*Etat.Came, 2)), Pi, 1e-12);
}

} // namespace

namespace {
// Pivot 100 mm away, arms 60 and 60 mm, 100 degrees apart, 3 N·m at O1. Arm R1 swings
// -10 -> 10.3 -> -10 degrees: it crosses the line from the pivot to the cam centre between
// two points, where G1's pressure angle passes a right angle (no point stops on it), and
// from there G2 would have to pull its roller onto its cam: nothing holds the arm. The same
// pair swinging -30 -> -10.3 -> -30 never crosses it.
TEST_F(Conjuguees, UnBrasQuiPasseLAngleDroitEntreDeuxPointsBloque)
{
    TextesNumerotes(900, QStringLiteral("<%1>"));
    const auto paire = [](double debut, double fin) {
        Etat.Came->PivotX = 100;
        Etat.Came->PivotY = 0;
        Etat.Came->LongueurBrasGuide = Etat.Came->LongueurBrasSuiveur = 60;
        Etat.Came->RayonGaletGuide = Etat.Came->RayonGaletSuiveur = 5;
        Etat.Came->AngleBrasConjugues = -100;
        Etat.Came->InertieO1 = 0.01;
        Etat.Came->CoupleO1 = 3;
        Loi({Segment(debut, fin, 180), Segment(fin, debut, 180)});
        return CalculeCamesConjuguees();
    };
    const CalculConjugue bloquee = paire(-10, 10.3);
    EXPECT_FALSE(bloquee.Reussi);
    EXPECT_FALSE(Etat.ResultatsPrets);
    EXPECT_EQ(bloquee.Cames, 0);
    QString dit;
    for (const Avis& a : bloquee.Messages)
        dit += a.Texte();
    // The right angle named between the two points where it passes, and the pulls.
    EXPECT_TRUE(dit.contains(QStringLiteral("<825>"))) << dit.toStdString();
    EXPECT_TRUE(dit.contains(QStringLiteral(" : <135> 90.00 <173>"))) << dit.toStdString();
    EXPECT_TRUE(dit.contains(QStringLiteral("<852>"))) << dit.toStdString();
    EXPECT_TRUE(dit.contains(QStringLiteral("<136> G2 -"))) << dit.toStdString();
    // No point of the refused pair stops within the old threshold of a right angle: only
    // the passage between points tells the jam.
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        ASSERT_GT(std::fabs(std::sin(Etat.Came->PointsProfil[static_cast<size_t>(i)].AnglePressionGuide)), 1e-3) << i;

    const CalculConjugue saine = paire(-30, -10.3);
    ASSERT_TRUE(saine.Reussi) << (saine.Messages.empty() ? std::string() : saine.Messages.back().Texte().toStdString());
    // Every point carried by a roller that pushes.
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        ASSERT_GE(P(i).Force, 0) << i;
}
} // namespace
