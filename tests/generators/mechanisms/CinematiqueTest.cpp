// Kinematics of the linkages against hand-checked values, and the inputs they refuse.
#include "generators/mechanisms/Cinematique.h"
#include "support/Derivees.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

struct Valeur {
    int ligne;
    double position, vitesse, acceleration;
};

void VerifieTable(const ResultatMecanisme& r, const std::vector<Valeur>& valeurs, double tolerance)
{
    for (const Valeur& v : valeurs) {
        SCOPED_TRACE(v.ligne);
        EXPECT_NEAR(r.Cinematique[v.ligne].Position, v.position, tolerance);
        EXPECT_NEAR(r.Cinematique[v.ligne].Vitesse, v.vitesse, tolerance);
        EXPECT_NEAR(r.Cinematique[v.ligne].Acceleration, v.acceleration, tolerance);
    }
}

TEST(CinematiqueMecanismes, LaBielleManivelleSuitLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(CalculeBiellePiston(50, 200, 1000, r), 0);
    VerifieTable(r,
                 {{0, 193.64917, 5.23599, 141.57338},
                  {45, 232.20554, 4.36737, -389.96099},
                  {90, 250, 0, -685.38919},
                  {180, 193.64917, -5.23599, 141.57338},
                  {270, 150, 0, 411.23352},
                  {360, 193.64917, 5.23599, 141.57338}},
                 1e-4);
    EXPECT_NEAR(r.VitesseMax, 5.39761, 1e-4);
    EXPECT_NEAR(r.VitesseMin, -5.39761, 1e-4);
    EXPECT_NEAR(r.AccelerationMax, 411.23352, 1e-4);
    EXPECT_NEAR(r.AccelerationMin, -685.38919, 1e-4);
    EXPECT_DOUBLE_EQ(r.EchellePosition, 250);
    EXPECT_DOUBLE_EQ(r.PositionMin, 150);
    EXPECT_NEAR(r.EchelleAcceleration, 685.38919, 1e-4);
    // Dead centres: the larger acceleration at the outer one, -R w²(1 + l), then +R w²(1 - l).
    const double w = 1000.0 / 60 * 2 * std::numbers::pi;
    EXPECT_NEAR(r.Cinematique[90].Acceleration, -50 * w * w * 1.25 / 1000, 1e-9);
    EXPECT_NEAR(r.Cinematique[270].Acceleration, 50 * w * w * 0.75 / 1000, 1e-9);
    // R 30, L 100, 200 rpm at 30 degrees: dx/dt = 0.629 m/s.
    ASSERT_EQ(CalculeBiellePiston(30, 100, 200, r), 0);
    EXPECT_NEAR(r.Cinematique[30].Vitesse, 0.62866, 1e-5);
}

TEST(CinematiqueMecanismes, LeMouvementDeLaBielleManivelleEstLaDeriveeDeSaPosition)
{
    const struct {
        double R, L, N;
    } cas[] = {{50, 200, 1000}, {30, 100, 200}, {90, 100, 60}, {5, 400, 3000}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.R << ' ' << c.L);
        ResultatMecanisme r;
        ASSERT_EQ(CalculeBiellePiston(c.R, c.L, c.N, r), 0);
        std::vector<double> p, v, a;
        for (int i = 0; i <= 360; ++i) {
            p.push_back(r.Cinematique[i].Position);
            v.push_back(r.Cinematique[i].Vitesse);
            a.push_back(r.Cinematique[i].Acceleration);
        }
        const double w = c.N / 60 * 2 * std::numbers::pi, pas = std::numbers::pi / 180 / w;
        EXPECT_LT(EcartDerivee(p, v, pas, 1e-3), 2e-3);
        EXPECT_LT(EcartDerivee(v, a, pas), 2e-3);
    }
}

TEST(CinematiqueMecanismes, LaCoulisseSuitLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(CalculeGlissiere(50, 100, 1000, r), 0);
    VerifieTable(r,
                 {{0, -50, 0, 822.46703},
                  {30, -40.12585, 3.78880, 630.58228},
                  {45, -28.89677, 5.10178, 408.64930},
                  {90, 13.39746, 5.23599, -316.56771},
                  {120, 34.86122, 3.27685, -408.68286},
                  {180, 50, 0, -274.15568},
                  {270, 13.39746, -5.23599, -316.56771}},
                 1e-4);
    EXPECT_NEAR(r.VitesseMax, 5.88097, 1e-4);
    EXPECT_NEAR(r.VitesseMin, -5.88097, 1e-4);
    EXPECT_NEAR(r.AccelerationMax, 822.46703, 1e-4);
    EXPECT_NEAR(r.AccelerationMin, -416.08836, 1e-4);
    EXPECT_DOUBLE_EQ(r.PositionMax, 50);
    EXPECT_DOUBLE_EQ(r.PositionMin, -50);
    EXPECT_DOUBLE_EQ(r.EchellePosition, 50);
    // Twice the speed: the same positions, velocities doubled, accelerations four times.
    ResultatMecanisme double_;
    ASSERT_EQ(CalculeGlissiere(50, 100, 2000, double_), 0);
    for (int i : {30, 120, 250}) {
        EXPECT_NEAR(double_.Cinematique[i].Position, r.Cinematique[i].Position, 1e-9);
        EXPECT_NEAR(double_.Cinematique[i].Vitesse, 2 * r.Cinematique[i].Vitesse, 1e-9);
        EXPECT_NEAR(double_.Cinematique[i].Acceleration, 4 * r.Cinematique[i].Acceleration, 1e-7);
    }
}

TEST(CinematiqueMecanismes, LeLevierDeLimeuseSuitLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(CalculeEtauLimeur(50, 150, 60, r), 0);
    VerifieTable(r,
                 {{0, 0, 1.5708, 0}, {90, 18.4349, 0.6283, -9.4748}, {180, 0, -3.1416, 0}, {270, -18.4349, 0.6283, 9.4748}},
                 1e-4);
    double plusGrand = 0;
    int ligne = 0;
    for (int i = 0; i <= 360; ++i)
        if (r.Cinematique[i].Position > plusGrand) {
            plusGrand = r.Cinematique[i].Position;
            ligne = i;
        }
    EXPECT_NEAR(plusGrand, 19.4705, 1e-4);
    EXPECT_EQ(ligne, 109);
    EXPECT_NEAR(r.AccelerationMax, 21.03, 0.01);
    EXPECT_NEAR(r.AccelerationMin, -21.03, 0.01);
    EXPECT_NEAR(r.VitesseMax, 1.5708, 1e-4);
    EXPECT_NEAR(r.VitesseMin, -3.1416, 1e-4);
    // The extremes are the rows'; the curve is scaled by the whole swing, twice asin(R/d).
    EXPECT_DOUBLE_EQ(r.PositionMax, plusGrand);
    EXPECT_NEAR(r.PositionMin, -r.PositionMax, 1e-12);
    EXPECT_NEAR(r.EchellePosition, 2 * std::asin(1.0 / 3) * 180 / std::numbers::pi, 1e-9);
}

TEST(CinematiqueMecanismes, LExcentriqueSuitLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(CalculeExcentrique(10, 30, 10, 1000, r), 0);
    VerifieTable(r,
                 {{0, 38.72983, 1.04720, 28.31468},
                  {30, 44.05125, 1.02302, -41.13559},
                  {45, 46.44111, 0.87347, -77.99220},
                  {90, 50, 0, -137.07784},
                  {180, 38.72983, -1.04720, 28.31468},
                  {270, 30, 0, 82.24670}},
                 1e-4);
    EXPECT_NEAR(r.VitesseMax, 1.07952, 1e-4);
    EXPECT_NEAR(r.VitesseMin, -1.07952, 1e-4);
    EXPECT_NEAR(r.AccelerationMax, 82.24670, 1e-4);
    EXPECT_NEAR(r.AccelerationMin, -137.07784, 1e-4);
    EXPECT_DOUBLE_EQ(r.PositionMax, 50);
    EXPECT_DOUBLE_EQ(r.PositionMin, 30);
    EXPECT_DOUBLE_EQ(r.EchellePosition, 50);
}

struct Refus {
    const char* cas;
    std::function<int(ResultatMecanisme&)> calcule;
    int texte;
};

TEST(CinematiqueMecanismes, LesEntreesNullesOuImpossiblesSontRefuseesEtLaissentLaTable)
{
    const std::vector<Refus> refus = {
        {"slider R = 0", [](auto& r) { return CalculeBiellePiston(0, 200, 1000, r); }, 69},
        {"slider L = 0", [](auto& r) { return CalculeBiellePiston(50, 0, 1000, r); }, 69},
        {"slider speed 0", [](auto& r) { return CalculeBiellePiston(50, 200, 0, r); }, 69},
        {"slider L = R", [](auto& r) { return CalculeBiellePiston(50, 50, 1000, r); }, 70},
        {"slider L < R", [](auto& r) { return CalculeBiellePiston(50, 20, 1000, r); }, 70},
        {"slider negative R", [](auto& r) { return CalculeBiellePiston(-50, 200, 1000, r); }, 70},
        {"guide R = 0", [](auto& r) { return CalculeGlissiere(0, 100, 1000, r); }, 69},
        {"guide opposite signs", [](auto& r) { return CalculeGlissiere(50, -100, 1000, r); }, 69},
        {"guide Rg = R", [](auto& r) { return CalculeGlissiere(50, 50, 1000, r); }, 70},
        {"guide both negative, |Rg| > |R|", [](auto& r) { return CalculeGlissiere(-50, -100, 1000, r); }, 70},
        {"guide both negative, |Rg| < |R|", [](auto& r) { return CalculeGlissiere(-100, -50, 1000, r); }, 70},
        {"guide too large", [](auto& r) { return CalculeGlissiere(1e200, 2e200, 1000, r); }, 70},
        {"lever d = 0", [](auto& r) { return CalculeEtauLimeur(50, 0, 60, r); }, 69},
        {"lever d = R", [](auto& r) { return CalculeEtauLimeur(150, 150, 60, r); }, 70},
        {"lever d < R", [](auto& r) { return CalculeEtauLimeur(150, 100, 60, r); }, 70},
        {"eccentric e = 0", [](auto& r) { return CalculeExcentrique(0, 30, 10, 1000, r); }, 69},
        {"eccentric r = 0", [](auto& r) { return CalculeExcentrique(10, 30, 0, 1000, r); }, 69},
        {"eccentric R + r = e", [](auto& r) { return CalculeExcentrique(40, 30, 10, 1000, r); }, 70},
        {"eccentric negative", [](auto& r) { return CalculeExcentrique(10, -30, 50, 1000, r); }, 70},
    };
    for (const Refus& cas : refus) {
        SCOPED_TRACE(cas.cas);
        ResultatMecanisme r;
        r.Cinematique[7].Position = 1234;
        r.VitesseMax = 9;
        EXPECT_EQ(cas.calcule(r), cas.texte);
        EXPECT_EQ(r.Cinematique[7].Position, 1234);
        EXPECT_EQ(r.VitesseMax, 9);
    }
}

} // namespace

TEST(CinematiqueMecanismes, LeMouvementDeChaqueMecanismeEstLaDeriveeDeSaPosition)
{
    // Position factor to the unit of the velocity: mm to m, degrees to radians.
    const double mm = 1e-3, deg = std::numbers::pi / 180;
    const struct {
        const char* nom;
        std::function<int(ResultatMecanisme&)> calcule;
        double N, facteur;
    } cas[] = {
        {"slotted guide", [](ResultatMecanisme& r) { return CalculeGlissiere(50, 100, 1000, r); }, 1000, mm},
        {"shaper lever", [](ResultatMecanisme& r) { return CalculeEtauLimeur(50, 150, 60, r); }, 60, deg},
        {"eccentric", [](ResultatMecanisme& r) { return CalculeExcentrique(10, 30, 10, 1000, r); }, 1000, mm},
        {"crank-rocker", [](ResultatMecanisme& r) { return CalculeManivelleBielleManivelle(20, 60, 50, 60, 100, r); },
         100, deg},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ResultatMecanisme r;
        ASSERT_EQ(c.calcule(r), 0);
        std::vector<double> p, v, a;
        for (int i = 0; i <= 360; ++i) {
            p.push_back(r.Cinematique[i].Position);
            v.push_back(r.Cinematique[i].Vitesse);
            a.push_back(r.Cinematique[i].Acceleration);
        }
        const double pas = std::numbers::pi / 180 / (c.N / 60 * 2 * std::numbers::pi);
        EXPECT_LT(EcartDerivee(p, v, pas, c.facteur), 3e-3);
        EXPECT_LT(EcartDerivee(v, a, pas), 3e-2);
    }
}

TEST(CinematiqueMecanismes, LesExtremesDeChaqueMecanismeSontCeuxDeSesLignes)
{
    const struct {
        const char* nom;
        std::function<int(ResultatMecanisme&)> calcule;
    } cas[] = {
        {"slider-crank", [](ResultatMecanisme& r) { return CalculeBiellePiston(50, 200, 1000, r); }},
        {"slotted guide", [](ResultatMecanisme& r) { return CalculeGlissiere(50, 100, 1000, r); }},
        {"shaper lever", [](ResultatMecanisme& r) { return CalculeEtauLimeur(50, 150, 60, r); }},
        {"eccentric", [](ResultatMecanisme& r) { return CalculeExcentrique(10, 30, 10, 1000, r); }},
        {"geneva 7", [](ResultatMecanisme& r) { return CalculeCroixMalte(50, 7, 60, r); }},
        {"crank-rocker", [](ResultatMecanisme& r) { return CalculeManivelleBielleManivelle(15, 40, 45, 35, 300, r); }},
        {"crank-rocker both sides",
         [](ResultatMecanisme& r) { return CalculeManivelleBielleManivelle(20, 60, 50, 60, 100, r); }},
        {"rod and rack", [](ResultatMecanisme& r) { return CalculeBielleCremaillere(20, 30, 80, 100, r); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ResultatMecanisme r;
        ASSERT_EQ(c.calcule(r), 0);
        int premiere = 0, derniere = 360;
        if (r.AngleDegagement > 0) {
            const std::vector<PasAngulaire> pas = PasEngagement(r);
            premiere = pas.front().ligne;
            derniere = pas.back().ligne;
        }
        double extremes[6] = {-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};
        for (int i = premiere; i <= derniere; ++i) {
            const PointCinematique& p = r.Cinematique[i];
            const double v[3] = {p.Position, p.Vitesse, p.Acceleration};
            for (int k = 0; k < 3; ++k) {
                extremes[2 * k] = std::max(extremes[2 * k], v[k]);
                extremes[2 * k + 1] = std::min(extremes[2 * k + 1], v[k]);
            }
        }
        EXPECT_EQ(r.PositionMax, extremes[0]);
        EXPECT_EQ(r.PositionMin, extremes[1]);
        EXPECT_EQ(r.VitesseMax, extremes[2]);
        EXPECT_EQ(r.VitesseMin, extremes[3]);
        EXPECT_EQ(r.AccelerationMax, extremes[4]);
        EXPECT_EQ(r.AccelerationMin, extremes[5]);
    }
}
