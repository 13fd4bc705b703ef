// The conjugate pair computed on a study value: a small mechanism with hand-checked
// values, the follower law derived from the guide law, forces and torques, the refusals
// and the failed checks, and the profile turn used by the drawing.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/Geometrie.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "support/CamesEnValeur.h"
#include "support/PairesConjuguees.h"
#include "support/Support.h"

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
    // The study each test computes.
    CameDeTest came = NouvelleCame();

    void SetUp() override
    {
        TextesNumerotes(1500, QStringLiteral("<%1>"));
        MecanismeConjugue(came);
    }

    static bool Montre(const CalculConjugue& issue, int texte)
    {
        for (const auto& m : issue.Messages)
            if (m.Texte().contains(Texte(texte)))
                return true;
        return false;
    }

    const PointLoi& P(int i) const { return came.PointsLoi[static_cast<size_t>(i)]; }
};

TEST_F(Conjuguees, MecanismeVerifieALaMain)
{
    const CalculConjugue issue = CalculeConjuguees(came);
    ASSERT_TRUE(issue.Reussi) << (issue.Messages.empty() ? std::string() : issue.Messages.back().Texte().toStdString());
    EXPECT_EQ(issue.Cames, 2);
    ASSERT_EQ(came.NbPoints, 360);

    // Start: R1 at 20 degrees, R2 at -50: distances from the cam centre by the cosine rule.
    EXPECT_NEAR(P(0).AngleBrasGuide, 20, 1e-12);
    EXPECT_NEAR(P(0).AngleBrasSuiveur, -50, 1e-12);
    EXPECT_NEAR(P(0).RayonGuide, 46.933, 1e-3);   // sqrt(120² + 90² - 2·120·90·cos 20°)
    EXPECT_NEAR(P(0).RayonSuiveur, 92.821, 1e-3); // the same with cos 50°
    // Mid-rise (cam angle 90): 35 degrees, peak velocity of the cycloid 2 · (30° in rad) / 0.5 s.
    EXPECT_NEAR(P(90).AngleBrasGuide, 35, 1e-9);
    EXPECT_NEAR(came.PointsAngulairesConjugues[90].Vitesse, 2 * (Pi / 6) / 0.5, 1e-9);
    EXPECT_NEAR(came.VitesseAngulaireMaxi, 2.0944, 1e-4);
    // A quarter of the rise: peak acceleration 2π · (π/6) / 0.5²; the guide roller carries
    // the rocker's whole load along its motion, 1.4 · 0.2 kgm² · α less the constant
    // torque, over 0.09 m: 7.607 N along the motion. At three quarters, α < 0: the guide
    // roller would have to pull, and the follower roller G2 carries 74.27 N along its motion.
    const double alpha = 2 * Pi * (Pi / 6) / 0.25;
    EXPECT_NEAR(came.PointsAngulairesConjugues[45].Acceleration, alpha, 1e-9);
    EXPECT_GT(P(45).ForceGuide, 0);
    EXPECT_EQ(P(45).ForceSuiveur, 0);
    EXPECT_EQ(P(135).ForceGuide, 0);
    EXPECT_GT(P(135).ForceSuiveur, 0);
    const auto enMouvement = [&](int i) {
        const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
        return P(i).Force * std::sin(P(i).ForceSuiveur > 0 ? pp.AnglePression : pp.AnglePressionGuide);
    };
    EXPECT_NEAR(std::fabs(enMouvement(45)), (1.4 * 0.2 * alpha - 3) / 0.09, 1e-9);
    EXPECT_NEAR(std::fabs(enMouvement(45)), 7.607, 1e-3);
    EXPECT_NEAR(std::fabs(enMouvement(135)), (1.4 * 0.2 * alpha + 3) / 0.09, 1e-9);
    EXPECT_NEAR(std::fabs(enMouvement(135)), 74.274, 1e-3);
    double forceMaxi = 0;
    for (int i = 0; i <= came.NbPoints; ++i)
        forceMaxi = std::max(forceMaxi, std::fabs(P(i).Force));
    // The largest force is the motion's own, between the rows: at or above the largest row.
    EXPECT_GE(came.ForceMaxi, forceMaxi);
    EXPECT_LT(came.ForceMaxi, forceMaxi * 1.001);
    EXPECT_GT(came.ForceMaxi, 74.274);
    // Arm at rest: the contact normal passes through the cam axis, no cam torque.
    EXPECT_NEAR(P(0).Couple, 0, 1e-3);
    EXPECT_NEAR(P(180).Couple, 0, 1e-3);
    const double omega = 2 * Pi; // 60 rpm
    double puissanceMaxi = 0;
    for (int i = 0; i <= came.NbPoints; ++i) {
        const PointCinematique& bras = came.PointsAngulairesConjugues[static_cast<size_t>(i)];
        puissanceMaxi = std::max(puissanceMaxi, std::fabs((1.4 * 0.2 * bras.Acceleration - 3) * bras.Vitesse));
    }

    for (int i = 0; i <= came.NbPoints; ++i) {
        const PointLoi& p = P(i);
        const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
        ASSERT_NEAR(p.AngleBrasSuiveur, p.AngleBrasGuide - 70, 1e-9) << i;
        ASSERT_NEAR(came.PointsAngulairesConjugues[static_cast<size_t>(i)].Position, p.AngleBrasGuide, 1e-12) << i;
        ASSERT_NEAR(p.RayonGuide, *RayonBrasAtteint(120, 0, 90, p.AngleBrasGuide, 0), 1e-9) << i;
        ASSERT_NEAR(p.RayonSuiveur, *RayonBrasAtteint(120, 0, 90, p.AngleBrasSuiveur, 0), 1e-9) << i;
        // Cam torque × cam speed = the rocker's load × its speed (1 point per degree).
        const PointCinematique& bras = came.PointsAngulairesConjugues[static_cast<size_t>(i)];
        ASSERT_NEAR(p.Couple * omega, (1.4 * 0.2 * bras.Acceleration - 3) * bras.Vitesse, 0.03 * puissanceMaxi) << i;
        // Each profile lies one roller radius inside its roller-centre curve.
        ASSERT_NEAR(std::hypot(pp.XGuide, pp.YGuide), p.RayonGuide - 10, 2.5) << i;
        ASSERT_NEAR(std::hypot(pp.XSuiveur, pp.YSuiveur), p.RayonSuiveur - 10, 2.5) << i;
    }
    // Each cam keeps its own extremes.
    EXPECT_NEAR(came.RayonMiniGuide, 46.933, 1e-3);
    EXPECT_NEAR(came.RayonMaxiGuide, *RayonBrasAtteint(120, 0, 90, 50, 0), 1e-9);
    EXPECT_NEAR(came.RayonMiniSuiveuse, *RayonBrasAtteint(120, 0, 90, -20, 0), 1e-9);
    EXPECT_NEAR(came.RayonMaxiSuiveuse, 92.821, 1e-3);
    // Roller speeds at the largest radius, whole rpm: (92.821 - 10) · 60 / 10.
    EXPECT_EQ(came.VitesseGaletGuideMaxi, 496);
    EXPECT_EQ(came.VitesseGaletSuiveurMaxi, 496);
}

// The pair's largest cam torque, and the cam angle the window and the paper give with it,
// are those of the motion between the rows: by the power balance, torque x cam speed = the
// rocker's load x its speed, worked out here from the cycloid's closed form.
TEST_F(Conjuguees, CoupleMaxiEtSonAngleDuMouvement)
{
    ASSERT_TRUE(CalculeConjuguees(came).Reussi);
    const double T = 0.5, course = Pi / 6, omega = 2 * Pi;
    const auto couple = [&](double phi) {
        const double x = phi <= 180 ? phi / 180 : (phi - 180) / 180, signe = phi <= 180 ? 1 : -1;
        const double w = signe * course / T * (1 - std::cos(2 * Pi * x));
        const double a = signe * course / (T * T) * 2 * Pi * std::sin(2 * Pi * x);
        return std::fabs((1.4 * 0.2 * a - 3) * w / omega);
    };
    double pic = 0, anglePic = 0;
    for (int k = 0; k <= 360000; ++k)
        if (couple(k / 1000.0) > pic) {
            pic = couple(k / 1000.0);
            anglePic = k / 1000.0;
        }
    // Between the rows, off the whole degree.
    ASSERT_GT(std::fabs(anglePic - std::round(anglePic)), 0.1);
    EXPECT_NEAR(came.CoupleMaxi, pic, 1e-5 * pic);
    EXPECT_NEAR(came.PositionCoupleMaxi, anglePic, 0.002);
    // Shown with the sign the torque has there.
    const auto signe = [&](double phi) {
        const double x = phi <= 180 ? phi / 180 : (phi - 180) / 180, s = phi <= 180 ? 1 : -1;
        return ((1.4 * 0.2 * s * course / (T * T) * 2 * Pi * std::sin(2 * Pi * x)) - 3) * s < 0 ? -1.0 : 1.0;
    };
    const ForceGalet montre = CoupleMaxiAffiche(came);
    EXPECT_NEAR(montre.force, signe(anglePic) * pic, 1e-5 * pic);
    EXPECT_NEAR(montre.angle, anglePic, 0.002);
}

// The same with the inertia alone, a cycloidal rise of 170 degrees: |alpha w| peaks a third
// of the way up, at 170/3 degrees (and again at two thirds: the first is given), off the
// rows. So for the whole pair, and for a pair shown with its guide cam alone (its roller
// too large for its curve, the follower cam not computed): the guide pass's peaks are the
// motion's too, not its nearest row's.
TEST_F(Conjuguees, CoupleMaxiDuGuideSeulAuTiersDeLaMontee)
{
    const double T = 170.0 / 360, course = Pi / 6, omega = 2 * Pi;
    const double pic = 1.4 * 0.2 * (course / (T * T) * 2 * Pi * std::sqrt(3.0) / 2) * (course / T * 1.5) / omega;
    for (const double rayonGuide : {10.0, 60.0}) {
        SCOPED_TRACE(rayonGuide);
        came.CoupleO1 = 0;
        came.PointsParDegre = 2;
        came.RayonGaletGuide = rayonGuide;
        LoiConjuguee(came, {SegmentConjugue(20, 50, 170), SegmentConjugue(50, 20, 190)});
        const CalculConjugue issue = CalculeConjuguees(came);
        ASSERT_EQ(issue.Cames, rayonGuide < 20 ? 2 : 1);
        EXPECT_NEAR(came.CoupleMaxi, pic, 1e-6 * pic);
        EXPECT_NEAR(came.PositionCoupleMaxi, 170.0 / 3, 0.002);
        const ForceGalet montre = CoupleMaxiAffiche(came);
        EXPECT_NEAR(montre.angle, 170.0 / 3, 0.002);
        EXPECT_EQ(NombreEcran(montre.angle, MasquePosition), QStringLiteral("56.67"));
    }
}

// A pair whose torque stays under the curves' starting value (0.1 N·m): the arm rises 20 -> 38
// degrees (18 of swing) by a cycloid over 170 degrees, inertia alone. |alpha w| peaks at a third and two
// thirds of the rise, +T at 170/3 degrees (arm speeding up) and -T at 340/3 (slowing down),
// both off the rows: the torque shown is the motion's own peak, with its sign and its
// angle, never the nearest row's (0.0592 at 113.5 was shown).
TEST_F(Conjuguees, CoupleSousLeDepartAffineEtSigne)
{
    const double T = 170.0 / 360, course = 18 * Pi / 180, omega = 2 * Pi, J = 0.0347;
    const double pic = 1.4 * J * (course / (T * T) * 2 * Pi * std::sqrt(3.0) / 2) * (course / T * 1.5) / omega;
    ASSERT_LT(pic, 0.1);
    came.CoupleO1 = 0;
    came.InertieO1 = J;
    came.PointsParDegre = 2;
    LoiConjuguee(came, {SegmentConjugue(20, 38, 170), SegmentConjugue(38, 20, 190)});
    const CalculConjugue issue = CalculeConjuguees(came);
    ASSERT_TRUE(issue.Reussi) << (issue.Messages.empty() ? std::string() : issue.Messages.back().Texte().toStdString());
    // The kept extreme stays the curves' starting value.
    EXPECT_EQ(came.CoupleMaxi, 0.1);
    const ForceGalet montre = CoupleMaxiAffiche(came);
    EXPECT_TRUE(montre.porte);
    EXPECT_NEAR(std::fabs(montre.force), pic, 1e-6 * pic);
    // Either peak is the largest; its sign is the one the motion has there.
    const bool premier = std::fabs(montre.angle - 170.0 / 3) < 0.002;
    EXPECT_TRUE(premier || std::fabs(montre.angle - 340.0 / 3) < 0.002) << montre.angle;
    EXPECT_EQ(montre.force > 0, premier) << montre.force;
    EXPECT_EQ(NombreEcran(montre.angle, MasquePosition), premier ? QStringLiteral("56.67") : QStringLiteral("113.33"));
    EXPECT_EQ(CoupleMaxiMontre(came).force, montre.force);
}

TEST_F(Conjuguees, LoiSuiveuseDecaleeEtDureesRendues)
{
    // The follower arm runs -50..-30 degrees, on the other side of the line of centres
    // from the guide arm: each roller pushes the rocker its own way. (Arms 15 degrees
    // apart push it the same way, and nothing would hold it against the torque at O1.)
    came.AngleBrasConjugues = 70;
    came.PointsParDegre = 2;
    LoiConjuguee(came, {SegmentConjugue(20, 40, 180), SegmentConjugue(40, 20, 180)});
    came.Segments[1].Temps = 99; // a time left from an earlier speed is not used
    ASSERT_TRUE(CalculeConjuguees(came).Reussi);
    EXPECT_EQ(came.NbPoints, 720);
    const std::vector<PointLoi> premier = came.PointsLoi;
    for (int k = 1; k <= 2; ++k) {
        const SegmentLoi& s = came.SegmentsSuiveur[static_cast<size_t>(k)];
        const SegmentLoi& g = came.SegmentsConjugues[static_cast<size_t>(k)];
        EXPECT_EQ(s.AngleDebut, g.AngleDebut - 70) << k;
        EXPECT_EQ(s.AngleFin, g.AngleFin - 70) << k;
        EXPECT_EQ(s.Duree, 180) << k;
        EXPECT_EQ(g.Duree, 180) << k;
        EXPECT_NEAR(s.Temps, 0.5, 1e-12) << k;
    }
    EXPECT_EQ(came.SegmentsConjugues[1].AngleDebut, 20);
    EXPECT_NEAR(came.PointsLoi[360].AngleCame, 180, 1e-12);
    EXPECT_NEAR(came.PointsAngulairesConjugues[360].Vitesse, 0, 1e-9);
    EXPECT_NEAR(came.PointsLoi[360].AngleBrasSuiveur, -30, 1e-9);

    // A second calculation from what the first left gives the same points.
    ASSERT_TRUE(CalculeConjuguees(came).Reussi);
    for (size_t i = 0; i < premier.size(); ++i) {
        ASSERT_EQ(came.PointsLoi[i].RayonGuide, premier[i].RayonGuide) << i;
        ASSERT_EQ(came.PointsLoi[i].RayonSuiveur, premier[i].RayonSuiveur) << i;
        ASSERT_EQ(came.PointsLoi[i].Couple, premier[i].Couple) << i;
    }
}

TEST_F(Conjuguees, ForcesExterieuresDUneEtudePrecedenteSansEffet)
{
    ASSERT_TRUE(CalculeConjuguees(came).Reussi);
    const std::vector<PointLoi> sans = came.PointsLoi;
    // An earlier study of another type left external forces.
    came.ForceExterieureX = 1000;
    came.ForceExterieureY = -500;
    ASSERT_TRUE(CalculeConjuguees(came).Reussi);
    // The pair counts none, and leaves the study's own as they were.
    EXPECT_EQ(came.ForceExterieureX, 1000);
    EXPECT_EQ(came.ForceExterieureY, -500);
    for (size_t i = 0; i < sans.size(); ++i)
        ASSERT_EQ(came.PointsLoi[i].Couple, sans[i].Couple) << i;
    EXPECT_NEAR(came.PointsLoi[0].Couple, 0, 1e-3);
}

TEST_F(Conjuguees, ForcesSousLeSeuilGardentLeDepart)
{
    came.InertieO1 = 0;
    came.CoupleO1 = 0.004;
    came.PositionForceMaxi = 123; // left by an earlier study
    ASSERT_TRUE(CalculeConjuguees(came).Reussi);
    EXPECT_EQ(came.ForceMaxi, 0.1);
    EXPECT_EQ(came.CoupleMaxi, 0.1);
    EXPECT_EQ(came.PositionForceMaxi, 0);
}

TEST_F(Conjuguees, RefusEtEchecs)
{
    for (const RefusConjugue& r : RefusConjugues()) {
        MecanismeConjugue(came);
        r.prepare(came);
        const DonneesEtudeCame avant = came;
        DialoguesScriptes::Efface();
        const CalculConjugue issue = CalculeConjuguees(came);
        EXPECT_FALSE(issue.Reussi) << r.cas;
        EXPECT_EQ(issue.Cames, r.cames) << r.cas;
        EXPECT_TRUE(Montre(issue, r.texte)) << r.cas;
        if (r.texte == 655)
            EXPECT_FALSE(Montre(issue, 656)) << r.cas;
        // The open turn is the one reason given: nothing computed on it speaks after it.
        if (r.texte == 807)
            EXPECT_EQ(issue.Messages.size(), 1u) << r.cas;
        // Whatever the outcome, the study is as it was: its spans in degrees.
        EXPECT_TRUE(static_cast<const DonneesEtudeCame&>(came) == avant) << r.cas;
        for (int k = 1; k <= std::min<int>(came.NbSegments, static_cast<int>(came.SegmentsSuiveur.size()) - 1); ++k)
            EXPECT_EQ(came.SegmentsSuiveur[static_cast<size_t>(k)].Duree, came.SegmentsConjugues[static_cast<size_t>(k)].Duree)
                << r.cas;
    }
}

TEST_F(Conjuguees, PasAdmis)
{
    const struct {
        const char* pas;
        bool admis;
    } cas[] = {{"1", true}, {"2", true}, {"4", true}, {"5", true}, {"8", true}, {"10", true},
               {"2,4", false}, {"1,", false}, {"1x0", false}, {"40", false}, {"1.0", true}, {" 8 ", true},
               {"3", false}, {"0", false}, {"", false}, {",4", false}, {"20", false}};
    for (const auto& c : cas)
        EXPECT_EQ(PasConjugueAdmis(c.pas), c.admis) << c.pas;
}

TEST_F(Conjuguees, RotationDeDepartSelonLaDirectionDuGalet)
{
    // Roller straight above the cam centre: pivot at (0, -100), a 150 mm arm pointing up.
    // The calculation stores each roller's direction with the point.
    came.PointsLoi.assign(1, PointLoi{});
    came.PointsProfil.assign(1, PointProfil{});
    came.PivotX = 0;
    came.PivotY = 100;
    came.LongueurBrasGuide = 150;
    came.PointsLoi[0].AngleBrasGuide = 90;
    came.PointsProfil[0].DirectionGaletGuide = DirectionGalet(came.PivotX, came.PivotY, 150, 90);
    EXPECT_NEAR(RotationDepart(came, 1), -Pi / 2, 1e-12);
    came.PivotX = 120;
    came.PivotY = 0;
    came.LongueurBrasSuiveur = 90;
    came.PointsLoi[0].AngleBrasSuiveur = 0; // roller at (-30, 0): straight left
    came.PointsProfil[0].DirectionGaletSuiveur = DirectionGalet(came.PivotX, came.PivotY, 90, 0);
    EXPECT_NEAR(std::fabs(RotationDepart(came, 2)), Pi, 1e-12);
}

} // namespace

namespace {
// The arm that passes a right angle between two points jams; the same pair on the near
// side of the line of centres runs (PaireAngleDroitEntreDeuxPoints).
TEST_F(Conjuguees, UnBrasQuiPasseLAngleDroitEntreDeuxPointsBloque)
{
    TextesNumerotes(900, QStringLiteral("<%1>"));
    const auto paire = [&](double debut, double fin) {
        PaireAngleDroitEntreDeuxPoints(came, debut, fin);
        return CalculeConjuguees(came);
    };
    const CalculConjugue bloquee = paire(-10, 10.3);
    EXPECT_FALSE(bloquee.Reussi);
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
    for (int i = 0; i <= came.NbPoints; ++i)
        ASSERT_GT(std::fabs(std::sin(came.PointsProfil[static_cast<size_t>(i)].AnglePressionGuide)), 1e-3) << i;

    const CalculConjugue saine = paire(-30, -10.3);
    ASSERT_TRUE(saine.Reussi) << (saine.Messages.empty() ? std::string() : saine.Messages.back().Texte().toStdString());
    // Every point carried by a roller that pushes.
    for (int i = 0; i <= came.NbPoints; ++i)
        ASSERT_GE(P(i).Force, 0) << i;
}
} // namespace
