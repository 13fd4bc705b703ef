// Kinematics of the linkages against hand-checked values, and the inputs they refuse.
#include "support/Support.h"
#include "generators/mechanisms/calc/Cinematique.h"
#include "support/Derivees.h"

#include <gtest/gtest.h>
#include <cmath>
#include <algorithm>
#include <array>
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
    ASSERT_EQ(NumeroRefus(CalculeBiellePiston(50, 200, 1000, r)), 0);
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
    ASSERT_EQ(NumeroRefus(CalculeBiellePiston(30, 100, 200, r)), 0);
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
        ASSERT_EQ(NumeroRefus(CalculeBiellePiston(c.R, c.L, c.N, r)), 0);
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
    ASSERT_EQ(NumeroRefus(CalculeGlissiere(50, 100, 1000, r)), 0);
    VerifieTable(r,
                 {{0, -50, 0, 822.46703},
                  {30, -40.12585, 3.78880, 630.58228},
                  {45, -28.89677, 5.10178, 408.64930},
                  {90, 13.39746, 5.23599, -316.56771},
                  {120, 34.86122, 3.27685, -408.68286},
                  {180, 50, 0, -274.15568},
                  {270, 13.39746, -5.23599, -316.56771}},
                 1e-4);
    // The velocity peaks and the least acceleration fall between whole degrees: beyond the
    // rows' 5.88097 and -416.08836 (the peaks themselves are checked against the motion).
    EXPECT_GE(r.VitesseMax, 5.88097);
    EXPECT_LT(r.VitesseMax, 5.88097 + 1e-3);
    EXPECT_LE(r.VitesseMin, -5.88097);
    EXPECT_NEAR(r.AccelerationMax, 822.46703, 1e-4);
    EXPECT_LE(r.AccelerationMin, -416.08836);
    EXPECT_GT(r.AccelerationMin, -416.08836 - 0.1);
    EXPECT_DOUBLE_EQ(r.PositionMax, 50);
    EXPECT_DOUBLE_EQ(r.PositionMin, -50);
    EXPECT_DOUBLE_EQ(r.EchellePosition, 50);
    // Twice the speed: the same positions, velocities doubled, accelerations four times.
    ResultatMecanisme double_;
    ASSERT_EQ(NumeroRefus(CalculeGlissiere(50, 100, 2000, double_)), 0);
    for (int i : {30, 120, 250}) {
        EXPECT_NEAR(double_.Cinematique[i].Position, r.Cinematique[i].Position, 1e-9);
        EXPECT_NEAR(double_.Cinematique[i].Vitesse, 2 * r.Cinematique[i].Vitesse, 1e-9);
        EXPECT_NEAR(double_.Cinematique[i].Acceleration, 4 * r.Cinematique[i].Acceleration, 1e-7);
    }
}

TEST(CinematiqueMecanismes, LeLevierDeLimeuseSuitLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeEtauLimeur(50, 150, 60, r)), 0);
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
    // The extremes are the lever's, square to the crank between rows 109 and 110; the
    // curve is scaled by the whole swing, twice asin(R/d).
    EXPECT_NEAR(r.PositionMax, std::asin(1.0 / 3) * 180 / std::numbers::pi, 1e-9);
    EXPECT_GT(r.PositionMax, plusGrand);
    EXPECT_NEAR(r.PositionMin, -r.PositionMax, 1e-12);
    EXPECT_NEAR(r.EchellePosition, 2 * std::asin(1.0 / 3) * 180 / std::numbers::pi, 1e-9);
}

TEST(CinematiqueMecanismes, LExcentriqueSuitLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeExcentrique(10, 30, 10, 1000, r)), 0);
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
        {"slider R = 0", [](auto& r) { return NumeroRefus(CalculeBiellePiston(0, 200, 1000, r)); }, 69},
        {"slider L = 0", [](auto& r) { return NumeroRefus(CalculeBiellePiston(50, 0, 1000, r)); }, 69},
        {"slider speed 0", [](auto& r) { return NumeroRefus(CalculeBiellePiston(50, 200, 0, r)); }, 69},
        {"slider L = R", [](auto& r) { return NumeroRefus(CalculeBiellePiston(50, 50, 1000, r)); }, 70},
        {"slider L < R", [](auto& r) { return NumeroRefus(CalculeBiellePiston(50, 20, 1000, r)); }, 70},
        {"slider negative R", [](auto& r) { return NumeroRefus(CalculeBiellePiston(-50, 200, 1000, r)); }, 70},
        {"guide R = 0", [](auto& r) { return NumeroRefus(CalculeGlissiere(0, 100, 1000, r)); }, 69},
        {"guide opposite signs", [](auto& r) { return NumeroRefus(CalculeGlissiere(50, -100, 1000, r)); }, 69},
        {"guide Rg = R", [](auto& r) { return NumeroRefus(CalculeGlissiere(50, 50, 1000, r)); }, 70},
        {"guide both negative, |Rg| > |R|", [](auto& r) { return NumeroRefus(CalculeGlissiere(-50, -100, 1000, r)); }, 70},
        {"guide both negative, |Rg| < |R|", [](auto& r) { return NumeroRefus(CalculeGlissiere(-100, -50, 1000, r)); }, 70},
        {"guide too large", [](auto& r) { return NumeroRefus(CalculeGlissiere(1e200, 2e200, 1000, r)); }, 70},
        {"lever d = 0", [](auto& r) { return NumeroRefus(CalculeEtauLimeur(50, 0, 60, r)); }, 69},
        {"lever d = R", [](auto& r) { return NumeroRefus(CalculeEtauLimeur(150, 150, 60, r)); }, 70},
        {"lever d < R", [](auto& r) { return NumeroRefus(CalculeEtauLimeur(150, 100, 60, r)); }, 70},
        {"eccentric e = 0", [](auto& r) { return NumeroRefus(CalculeExcentrique(0, 30, 10, 1000, r)); }, 69},
        {"eccentric r = 0", [](auto& r) { return NumeroRefus(CalculeExcentrique(10, 30, 0, 1000, r)); }, 69},
        {"eccentric R + r = e", [](auto& r) { return NumeroRefus(CalculeExcentrique(40, 30, 10, 1000, r)); }, 70},
        {"eccentric negative", [](auto& r) { return NumeroRefus(CalculeExcentrique(10, -30, 50, 1000, r)); }, 70},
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

// Each linkage's one rule of lengths, stated strictly, on both sides: the lengths at the
// boundary (L = R, Rg = R, ...) are refused with text 70 and the rule with the values that
// break it; a hundredth of a millimetre inside, the motion is computed.
TEST(CinematiqueMecanismes, LaRegleDesLongueursEstNommeeEtStricte)
{
    const struct {
        const char* regle;
        std::function<std::optional<Avis>(double, ResultatMecanisme&)> calcule; // with the boundary moved by its argument
        const char* valeurs;
    } cas[] = {
        {"L > R", [](double h, auto& r) { return CalculeBiellePiston(50, 50 + h, 1000, r); }, "L = 50 mm"},
        {"Rg > R", [](double h, auto& r) { return CalculeGlissiere(50, 50 + h, 1000, r); }, "Rg = 50 mm"},
        {"C > R", [](double h, auto& r) { return CalculeEtauLimeur(150, 150 + h, 60, r); }, "C = 150 mm"},
        {"e < R + r", [](double h, auto& r) { return CalculeExcentrique(40 - h, 30, 10, 1000, r); }, "r = 10 mm"},
        {"C > R + L", [](double h, auto& r) { return CalculeBielleCremaillere(10, 20, 30 + h, 100, r); }, "C = 30 mm"},
    };
    const auto gabarit = [](int n) {
        return n == TexteRegleNonTenue ? QStringLiteral("[%1: %2]") : n == 70 ? QStringLiteral("70") : QString::number(n);
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.regle);
        ResultatMecanisme r;
        const std::optional<Avis> refus = c.calcule(0, r);
        ASSERT_EQ(NumeroRefus(refus), 70);
        const QString texte = refus->texte.Redige(+gabarit);
        EXPECT_TRUE(texte.startsWith(QStringLiteral("70 [") + QString::fromUtf8(c.regle) + QStringLiteral(": ")))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.valeurs))) << texte.toStdString();
        EXPECT_EQ(NumeroRefus(c.calcule(-1, r)), 70);
        EXPECT_EQ(NumeroRefus(c.calcule(0.01, r)), 0);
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
        {"slotted guide", [](ResultatMecanisme& r) { return NumeroRefus(CalculeGlissiere(50, 100, 1000, r)); }, 1000, mm},
        {"shaper lever", [](ResultatMecanisme& r) { return NumeroRefus(CalculeEtauLimeur(50, 150, 60, r)); }, 60, deg},
        {"eccentric", [](ResultatMecanisme& r) { return NumeroRefus(CalculeExcentrique(10, 30, 10, 1000, r)); }, 1000, mm},
        {"crank-rocker", [](ResultatMecanisme& r) { return NumeroRefus(CalculeManivelleBielleManivelle(20, 60, 50, 60, 100, r)); },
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

namespace {

// The largest of f over [a, b]: a sweep every hundredth of a degree, then a golden-section
// search about the best sample.
double PlusGrand(const std::function<double(double)>& f, double a, double b)
{
    const int n = static_cast<int>(std::ceil((b - a) / (0.01 * std::numbers::pi / 180)));
    const double h = (b - a) / n;
    double meilleur = -HUGE_VAL, t0 = a;
    for (int i = 0; i <= n; ++i)
        if (const double v = f(a + i * h); v > meilleur) {
            meilleur = v;
            t0 = a + i * h;
        }
    double x = std::max(a, t0 - h), y = std::min(b, t0 + h);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int it = 0; it < 100; ++it) {
        const double u = y - g * (y - x), v = x + g * (y - x);
        if (f(u) < f(v))
            x = u;
        else
            y = v;
    }
    return std::max(meilleur, f((x + y) / 2));
}

// The six extremes of a motion given by its position alone (a function of the crank angle
// in radians), derived by central differences: position, and velocity and acceleration in
// the unit of the table (facteur turns the position's unit per radian into it).
std::array<double, 6> ExtremesDeLaPosition(const std::function<double(double)>& x, double w, double facteur,
                                           double a, double b)
{
    const double h = 1e-4;
    auto v = [&](double t) { return (x(t + h) - x(t - h)) / (2 * h) * w * facteur; };
    auto acc = [&](double t) { return (x(t + h) - 2 * x(t) + x(t - h)) / (h * h) * w * w * facteur; };
    auto oppose = [](std::function<double(double)> f) { return [f](double t) { return -f(t); }; };
    return {PlusGrand(x, a, b),   -PlusGrand(oppose(x), a, b), PlusGrand(v, a, b),
            -PlusGrand(oppose(v), a, b), PlusGrand(acc, a, b), -PlusGrand(oppose(acc), a, b)};
}

} // namespace

TEST(CinematiqueMecanismes, LesExtremesSontLesPicsDuMouvementEtNonLesPlusGrandesLignes)
{
    const double pi = std::numbers::pi, deg = 180 / pi;
    auto w = [pi](double N) { return N / 60 * 2 * pi; };
    // Each linkage's position from its own geometry, written here afresh.
    const double R = 50, L = 200;
    const double Rg = 100;
    const double e = 10, Rd = 30, rg = 10;
    const double Rl = 50, d = 150;
    const double Rc = 20, Lc = 60, Bc = 40, Cc = 60;
    // Rocker pin: the intersection of the circles about the crank pin (L) and the rocker
    // axis (B) on the side the table's first row takes.
    auto balancier = [=](double t, double reference) {
        const double Px = Rc * std::cos(t), Py = Rc * std::sin(t), Ax = 0, Ay = Cc;
        const double dx = Ax - Px, dy = Ay - Py, dd = std::hypot(dx, dy);
        const double a = (Lc * Lc - Bc * Bc + dd * dd) / (2 * dd), hh = std::sqrt(Lc * Lc - a * a);
        const double mx = Px + a * dx / dd, my = Py + a * dy / dd;
        double best = 0, ecart = HUGE_VAL;
        for (double sg : {1.0, -1.0}) {
            const double Qx = mx + sg * hh * dy / dd, Qy = my - sg * hh * dx / dd;
            const double phi = std::atan2(Qy - Ay, Qx - Ax) * 180 / pi;
            if (std::fabs(phi - reference) < ecart) {
                ecart = std::fabs(phi - reference);
                best = phi;
            }
        }
        return best;
    };
    ResultatMecanisme manBiMan;
    ASSERT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(Rc, Lc, Bc, Cc, 100, manBiMan)), 0);
    // Follows the rocker from row to row, so that the branch is the one of the first row.
    auto rocker = [=, &manBiMan](double t) {
        const double i = t * 180 / pi;
        const int j = std::clamp(static_cast<int>(std::lround(i)), 0, 360);
        return balancier(t, manBiMan.Cinematique[j].Position);
    };
    const struct {
        const char* nom;
        std::function<int(ResultatMecanisme&)> calcule;
        std::function<double(double)> position;
        double N, facteur;
    } cas[] = {
        {"slider-crank", [=](auto& r) { return NumeroRefus(CalculeBiellePiston(R, L, 1000, r)); },
         [=](double t) { return R * std::sin(t) + std::sqrt(L * L - R * R * std::cos(t) * std::cos(t)); }, 1000, 1e-3},
        {"slotted guide", [=](auto& r) { return NumeroRefus(CalculeGlissiere(R, Rg, 1000, r)); },
         [=](double t) { return -(R * std::cos(t) + std::sqrt(Rg * Rg - R * R * std::sin(t) * std::sin(t)) - Rg); },
         1000, 1e-3},
        {"shaper lever", [=](auto& r) { return NumeroRefus(CalculeEtauLimeur(Rl, d, 60, r)); },
         [=](double t) { return std::atan2(Rl * std::sin(t), d + Rl * std::cos(t)) * deg; }, 60, 1 / deg},
        {"eccentric", [=](auto& r) { return NumeroRefus(CalculeExcentrique(e, Rd, rg, 1000, r)); },
         [=](double t) { return e * std::sin(t) + std::sqrt((Rd + rg) * (Rd + rg) - e * e * std::cos(t) * std::cos(t)); },
         1000, 1e-3},
        {"crank-rocker", [=](auto& r) { return NumeroRefus(CalculeManivelleBielleManivelle(Rc, Lc, Bc, Cc, 100, r)); }, rocker, 100,
         1 / deg},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ResultatMecanisme r;
        ASSERT_EQ(c.calcule(r), 0);
        const std::array<double, 6> attendu = ExtremesDeLaPosition(c.position, w(c.N), c.facteur, 0, 2 * pi);
        const double obtenu[6] = {r.PositionMax, r.PositionMin, r.VitesseMax, r.VitesseMin, r.AccelerationMax,
                                  r.AccelerationMin};
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            const double echelle = std::max(std::fabs(attendu[k & ~1]), std::fabs(attendu[k | 1]));
            EXPECT_NEAR(obtenu[k], attendu[k], 1e-6 * echelle);
        }
        // The rows stay the rows: the peaks bound them.
        for (int i = 0; i <= 360; ++i) {
            EXPECT_LE(r.Cinematique[i].Vitesse, r.VitesseMax);
            EXPECT_GE(r.Cinematique[i].Acceleration, r.AccelerationMin);
        }
    }
}

TEST(CinematiqueMecanismes, LeLevierDeLimeuseAtteintSonPicDAccelerationEntreDeuxLignes)
{
    // The lever's angular velocity ratio, derived by hand: dphi/dtheta = R (R + d cos) / M,
    // M = R² + d² + 2 R d cos; its derivative, d²phi/dtheta² = R d (R² - d²) sin / M², peaks
    // where q cos² - p cos - 2q = 0 (p = R² + d², q = 2 R d); the test also differentiates
    // dphi/dtheta numerically about that angle.
    const double pi = std::numbers::pi;
    const struct {
        double R, d, N, aMax;
    } cas[] = {{80, 80.5, 300, 16513494}, {100, 101, 200, 2877625}, {50, 150, 60, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.R);
        const double w = c.N / 60 * 2 * pi, p = c.R * c.R + c.d * c.d, q = 2 * c.R * c.d;
        auto rapport = [&](double t) { return c.R * (c.R + c.d * std::cos(t)) / (p + q * std::cos(t)); };
        const double cosPic = (p - std::sqrt(p * p + 8 * q * q)) / (2 * q);
        const double tPic = 2 * pi - std::acos(cosPic); // sin < 0: the acceleration's maximum
        const double h = 1e-7;
        const double aPic = (rapport(tPic + h) - rapport(tPic - h)) / (2 * h) * w * w;
        // Nothing beside the peak is larger.
        EXPECT_GT(aPic, (rapport(tPic + 1e-4 + h) - rapport(tPic + 1e-4 - h)) / (2 * h) * w * w);
        EXPECT_GT(aPic, (rapport(tPic - 1e-4 + h) - rapport(tPic - 1e-4 - h)) / (2 * h) * w * w);
        if (c.aMax > 0)
            EXPECT_NEAR(aPic, c.aMax, 1e-6 * c.aMax);
        ResultatMecanisme r;
        ASSERT_EQ(NumeroRefus(CalculeEtauLimeur(c.R, c.d, c.N, r)), 0);
        EXPECT_NEAR(r.AccelerationMax, aPic, 1e-6 * aPic);
        EXPECT_NEAR(r.AccelerationMin, -aPic, 1e-6 * aPic);
        // The half swing: the lever square to the crank.
        EXPECT_NEAR(r.PositionMax, std::asin(c.R / c.d) * 180 / pi, 1e-9);
        EXPECT_NEAR(r.PositionMin, -std::asin(c.R / c.d) * 180 / pi, 1e-9);
        EXPECT_NEAR(r.VitesseMax, w * c.R / (c.R + c.d), 1e-9 * w);
        EXPECT_NEAR(r.VitesseMin, w * c.R / (c.R - c.d), 1e-9 * w * c.R / (c.d - c.R));
    }
}

TEST(CinematiqueMecanismes, LaCroixDeMalteAtteintSesPicsEnFormeClose)
{
    // Wheel velocity omega R (R - E s) / D², acceleration omega² E R (R² - E²) c / D⁴ with
    // D² = p - q s (p = E² + R², q = 2 E R): the acceleration peaks where
    // q s² + p s - 2q = 0, the velocity at 90 degrees, -omega R / (E - R).
    const double pi = std::numbers::pi;
    const struct {
        double R, N, n;
    } cas[] = {{50, 3, 10000}, {50, 4, 60}, {50, 7, 60}, {20, 5, 300}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.N);
        const double w = c.n / 60 * 2 * pi, E = c.R / std::sin(pi / c.N);
        const double p = E * E + c.R * c.R, q = 2 * E * c.R;
        const double s = (-p + std::sqrt(p * p + 8 * q * q)) / (2 * q), co = std::sqrt(1 - s * s);
        const double aPic = w * w * E * c.R * (E * E - c.R * c.R) * co / ((p - q * s) * (p - q * s));
        ResultatMecanisme r;
        ASSERT_EQ(NumeroRefus(CalculeCroixMalte(c.R, c.N, c.n, r)), 0);
        EXPECT_NEAR(r.AccelerationMax, aPic, 1e-7 * aPic);
        EXPECT_NEAR(r.AccelerationMin, -aPic, 1e-7 * aPic);
        EXPECT_NEAR(r.VitesseMin, -w * c.R / (E - c.R), 1e-9 * w);
        EXPECT_NEAR(r.VitesseMax, 0, 1e-9 * w);
        EXPECT_NEAR(r.PositionMax, 180 / c.N, 1e-9);
        EXPECT_NEAR(r.PositionMin, -180 / c.N, 1e-9);
    }
}
