// Radii of curvature of every cam type against the curve the mechanism draws, worked out
// here from the closed form of the cycloidal law (s = h (u - sin 2πu / 2π)): the polar
// form for a translating follower, the developed groove for a drum, and for an arm the
// roller-centre path itself (the arm's swing with the cam's turn, or across the drum),
// differentiated here. The profiles are the roller-centre path moved by the roller radius
// along its normal, and their radii are taken from those moved points.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "platform/Avis.h"
#include "support/CamesEnValeur.h"
#include "support/Cycloides.h"
#include "support/Support.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

const double Pi = std::numbers::pi;

struct V2 {
    double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }
double Croix(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
double Norme(V2 a) { return std::hypot(a.x, a.y); }
V2 Tourne(V2 a, double t) { return {a.x * std::cos(t) - a.y * std::sin(t), a.x * std::sin(t) + a.y * std::cos(t)}; }

// Signed radius of a plane curve c(d) about d = 0 from central differences over five
// points (errors in h⁴), d in radians.
double RayonDifferences(const std::function<V2(double)>& c)
{
    const double h = 5e-4;
    const V2 a = c(-2 * h), b = c(-h), m = c(0), d = c(h), e = c(2 * h);
    const V2 d1 = (1 / (12 * h)) * (a - 8 * b + 8 * d - e);
    const V2 d2 = (1 / (12 * h * h)) * (-1 * a + 16 * b - 30 * m + 16 * d - e);
    return std::pow(Norme(d1), 3) / Croix(d1, d2);
}

// A curve given with its tangent: the curve moved by `decalage` along its left normal.
struct Courbe {
    std::function<V2(double)> point, tangente;
};
std::function<V2(double)> Decalee(const Courbe& c, double decalage)
{
    return [c, decalage](double d) {
        const V2 t = c.tangente(d);
        const double n = Norme(t);
        return c.point(d) + (decalage / n) * V2{-t.y, t.x};
    };
}

// Curvatures agree to a millionth of their own size, or of a radius of a metre. A radius
// the program leaves at 0 is a straight stretch, where it computes none.
void Compare(double programme, double attendu, const std::string& quoi)
{
    const double k = programme == 0 ? 0 : 1 / programme, ka = 1 / attendu;
    EXPECT_NEAR(k, ka, 1e-6 * std::max(std::fabs(ka), 1e-3)) << quoi << ": " << programme << " against " << attendu;
}

class Courbure : public ::testing::Test {
protected:
    DossierProgramme dossier;
    // The study each test computes.
    CameDeTest came = NouvelleCame();
    ReleveAvis releve;

    void SetUp() override
    {
        TextesNumerotes(830, QStringLiteral("<%1>"));
        came.VitesseCame = 60;
    }

    void Segments(const std::vector<Troncon>& troncons)
    {
        std::vector<SegmentLoi> liste(1);
        for (const Troncon& t : troncons) {
            liste.push_back(SegmentCame(came, t.debut, t.fin, t.duree, QStringLiteral("CYC")));
        }
        came.Segments = liste;
        came.NbSegments = static_cast<int>(liste.size()) - 1;
    }

    // Every point's radius of the roller-centre curve and of both profiles against the
    // curve given at each cam angle (radians), the inner profile on the left of the curve
    // (`gauche` 1) or on its right (-1); the smallest radius against the path's smallest.
    // The differences here are not taken across the joints of the segments.
    void CompareTout(const std::vector<Troncon>& troncons, const std::function<Courbe(double)>& courbe,
                            double gauche)
    {
        const double Rg = came.RayonGalet;
        double mini = 1e99;
        std::vector<double> joints = {0};
        for (const Troncon& t : troncons)
            joints.push_back(joints.back() + t.duree);
        for (int i = 0; i <= came.NbPoints; ++i) {
            const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
            const double angle = came.PointsLoi[static_cast<size_t>(i)].AngleCame;
            if (std::any_of(joints.begin(), joints.end(), [&](double j) { return std::fabs(angle - j) < 0.06; }))
                continue;
            const Courbe c = courbe(angle * Pi / 180);
            const double rho = RayonDifferences(c.point);
            mini = std::min(mini, std::fabs(rho));
            const std::string ou = "point " + std::to_string(i);
            Compare(pp.RayonCourbure, rho, ou + " roller centre");
            Compare(pp.RayonCourbureInterieur, RayonDifferences(Decalee(c, gauche * Rg)), ou + " inner profile");
            Compare(pp.RayonCourbureExterieur, RayonDifferences(Decalee(c, -gauche * Rg)), ou + " outer profile");
            if (::testing::Test::HasFailure())
                return;
        }
        // The smallest radius is the path's own: between the rows as well, on a scan fifty
        // times finer than the rows (away from the joints, as above), never above the rows'.
        double fin = 1e99;
        const double pas = 1.0 / came.PointsParDegre / 50;
        for (double angle = 0; angle <= 360; angle += pas)
            if (std::none_of(joints.begin(), joints.end(), [&](double j) { return std::fabs(angle - j) < 0.06; }))
                fin = std::min(fin, std::fabs(RayonDifferences(courbe(angle * Pi / 180).point)));
        EXPECT_LE(came.RayonCourbureMini, mini * (1 + 1e-6));
        EXPECT_NEAR(came.RayonCourbureMini, fin, 1e-6 * fin);
    }
};

const std::vector<Troncon> Poussoir = {{40, 60, 150}, {60, 60, 30}, {60, 40, 150}, {40, 40, 30}};

// The translating follower of a rise 40 -> 60 mm over 150 degrees: the polar closed form
// rho = (r² + r'²)^1.5 / (r² + 2r'² - r r''), at every point, point 0 (the base circle,
// 40 mm) included, and whatever the number of points per degree.
TEST_F(Courbure, PoussoirCycloideFormePolaire)
{
    came.RayonGalet = 10;
    for (int p : {1, 2, 10}) {
        SCOPED_TRACE(p);
        came.PointsParDegre = p;
        Segments(Poussoir);
        const IssueCame issue = CalculeLineaire(came);
        ASSERT_TRUE(issue.Messages.empty());
        ASSERT_TRUE(issue.Reussi);
        double mini = 1e99;
        for (int i = 0; i <= came.NbPoints; ++i) {
            const Mouvement m = Cycloide(Poussoir, came.PointsLoi[static_cast<size_t>(i)].AngleCame);
            const double r = m.s, r1 = m.d1, r2 = m.d2;
            const double rho = std::pow(r * r + r1 * r1, 1.5) / (r * r + 2 * r1 * r1 - r * r2);
            mini = std::min(mini, std::fabs(rho));
            Compare(came.PointsProfil[static_cast<size_t>(i)].RayonCourbure, rho, "point " + std::to_string(i));
            if (HasFailure())
                return;
        }
        EXPECT_NEAR(came.PointsProfil[0].RayonCourbure, 40, 1e-9);
        EXPECT_NEAR(came.RayonCourbureMini, mini, 1e-6 * mini);
        // Here the base circle is the smallest: point 0 counts.
        EXPECT_NEAR(mini, 40, 1e-12);
    }
}

// The same cam's roller-centre curve and both profiles as plane curves on the cam.
TEST_F(Courbure, PoussoirProfilsDecales)
{
    came.RayonGalet = 12;
    came.PointsParDegre = 2;
    Segments(Poussoir);
    ASSERT_TRUE(CalculeLineaire(came).Messages.empty());
    CompareTout(
        Poussoir, [&](double theta) {
            const auto point = [theta](double d) {
                const Mouvement m = Cycloide(Poussoir, (theta + d) * 180 / Pi);
                return Tourne({m.s, 0}, theta + d);
            };
            const auto tangente = [theta](double d) {
                const Mouvement m = Cycloide(Poussoir, (theta + d) * 180 / Pi);
                return Tourne({m.d1, m.s}, theta + d);
            };
            return Courbe{point, tangente};
        },
        1);
}

// An arm on a disc cam: the roller centre L (cos t, sin t) from the pivot, t the arm's
// angle, turned back with the cam.
TEST_F(Courbure, BrasSurDisqueLeCheminDuGalet)
{
    const std::vector<Troncon> bras = {{20, 45, 150}, {45, 45, 30}, {45, 20, 150}, {20, 20, 30}};
    came.PivotX = 120;
    came.PivotY = 40;
    came.LongueurBras = 80;
    came.LongueurBrasA = 100;
    came.AnglePO1A = 10;
    came.RayonGalet = 8;
    came.PointsParDegre = 2;
    Segments(bras);
    const IssueCame issue = CalculeAngulaire(came);
    ASSERT_TRUE(issue.Messages.empty());
    ASSERT_TRUE(issue.Reussi);
    const double L = 80, px = 120, py = 40, po1a = 10 * Pi / 180;
    CompareTout(
        bras, [&](double theta) {
            const auto point = [=](double d) {
                const double t = Cycloide(bras, (theta + d) * 180 / Pi).s * Pi / 180 + po1a;
                return Tourne({L * std::cos(t) - px, L * std::sin(t) - py}, theta + d);
            };
            const auto tangente = [=](double d) {
                const Mouvement m = Cycloide(bras, (theta + d) * 180 / Pi);
                const double t = m.s * Pi / 180 + po1a, t1 = m.d1 * Pi / 180;
                const V2 v{L * std::cos(t) - px, L * std::sin(t) - py};
                return Tourne(V2{-v.y, v.x} + V2{-L * t1 * std::sin(t), L * t1 * std::cos(t)}, theta + d);
            };
            return Courbe{point, tangente};
        },
        1);
}

// Drums, on the developed surface: a translating follower's groove, and an arm's, whose
// roller centre swings L cos(theta) across the generatrix as it runs L sin(theta) along the
// axis (the geometry of the point file and the pressure angle). Without the swing the
// smallest radius would be another, larger one.
TEST_F(Courbure, CylindresLeCheminDuGalet)
{
    const std::vector<Troncon> loi = {{0, 30, 100}, {30, 30, 80}, {30, 0, 100}, {0, 0, 80}};
    const double D = 120, R = D / 2, L = 100;
    came.DiametreCylindre = D;
    came.LongueurBras = L;
    came.PivotX = 160;
    came.RayonGalet = 8;
    came.InertieO1 = 0.01;
    came.PointsParDegre = 4;
    for (const bool bras : {false, true}) {
        SCOPED_TRACE(bras ? "arm" : "translating");
        Segments(loi);
        const IssueCame issue = bras ? CalculeOscillation(came) : CalculeCylindrique(came);
        const std::vector<Avis>& dits = issue.Messages;
        ASSERT_TRUE(issue.Reussi) << (dits.empty() ? std::string() : dits.back().Texte().toStdString());
        // The path relative to its point at the cam angle: no large abscissa to round.
        const auto chemin = [&](double theta, double d) {
            const double s0 = Cycloide(loi, theta * 180 / Pi).s, s = Cycloide(loi, (theta + d) * 180 / Pi).s;
            if (!bras)
                return V2{R * d, s - s0};
            const double b0 = s0 * Pi / 180, b = s * Pi / 180;
            return V2{R * d + L * (std::cos(b) - std::cos(b0)), L * (std::sin(b) - std::sin(b0))};
        };
        CompareTout(
            loi, [&](double theta) {
                const auto point = [=](double d) { return chemin(theta, d); };
                const auto tangente = [=](double d) {
                    const Mouvement m = Cycloide(loi, (theta + d) * 180 / Pi);
                    if (!bras)
                        return V2{R, m.d1};
                    const double b = m.s * Pi / 180, b1 = m.d1 * Pi / 180;
                    return V2{R - L * b1 * std::sin(b), L * b1 * std::cos(b)};
                };
                return Courbe{point, tangente};
            },
            -1);
        if (bras) {
            // The groove as if the roller ran straight along the axis: L sin(theta) only.
            double sansBalancement = 1e99;
            for (int i = 0; i <= came.NbPoints; ++i) {
                const double theta = came.PointsLoi[static_cast<size_t>(i)].AngleCame * Pi / 180;
                const double s0 = Cycloide(loi, theta * 180 / Pi).s;
                sansBalancement = std::min(sansBalancement, std::fabs(RayonDifferences([&](double d) {
                    return V2{R * d, L * (std::sin(Cycloide(loi, (theta + d) * 180 / Pi).s * Pi / 180) - std::sin(s0 * Pi / 180))};
                })));
            }
            EXPECT_GT(std::fabs(sansBalancement - came.RayonCourbureMini), 0.01 * sansBalancement);
        }
    }
}

} // namespace

namespace {

// The signed radius of an arm's groove on the developed drum at cam angle phi (degrees):
// x = R phi + L cos(beta), y = L sin(beta), beta the arm's cycloidal swing.
double RayonTambourBras(const std::vector<Troncon>& loi, double R, double L, double phi)
{
    const Mouvement m = Cycloide(loi, phi);
    const double b = m.s * Pi / 180, b1 = m.d1 * Pi / 180, b2 = m.d2 * Pi / 180;
    const double x1 = R - L * b1 * std::sin(b), y1 = L * b1 * std::cos(b);
    const double x2 = -L * (b2 * std::sin(b) + b1 * b1 * std::cos(b)), y2 = L * (b2 * std::cos(b) - b1 * b1 * std::sin(b));
    const double d = x1 * y2 - y1 * x2;
    return d != 0 ? std::pow(x1 * x1 + y1 * y1, 1.5) / d : INFINITY;
}

// Its smallest size over the turn: a scan of a thousandth of a degree, then the best place
// closed in on by thirds within the scan's step.
double RayonMiniTambourBras(const std::vector<Troncon>& loi, double R, double L)
{
    const auto taille = [&](double phi) { return std::fabs(RayonTambourBras(loi, R, L, phi)); };
    double mini = 1e99, ou = 0;
    for (long k = 0; k <= 360000; ++k)
        if (const double t = taille(k / 1000.0); t < mini) {
            mini = t;
            ou = k / 1000.0;
        }
    double a = std::max(0.0, ou - 0.001), b = std::min(360.0, ou + 0.001);
    for (int n = 0; n < 100; ++n) {
        const double u = a + (b - a) / 3, v = b - (b - a) / 3;
        (taille(u) < taille(v) ? b : a) = taille(u) < taille(v) ? v : u;
    }
    return std::min(mini, taille((a + b) / 2));
}

} // namespace

// The drum with an oscillating arm: the smallest radius of its groove is the continuous
// motion's, found between the rows, also where the tightest turn is narrower than the rows
// the search samples (a long return of many points per degree on a small drum, the groove
// close to turning back on itself), and never above the rows' own.
TEST_F(Courbure, TambourBrasLePlusPetitRayonEntreLesRangees)
{
    struct Cas {
        double D, L, course, montee, retour;
        int ppd;
    };
    const Cas cas[] = {{40, 120, 30, 95, 25, 4}, {40, 120, 30, 95, 25, 8}, {40, 90, 40, 95, 25, 4},
                       {40, 120, 40, 95, 20, 8}, {60, 100, 30, 95, 40, 2}, {120, 100, 30, 100, 100, 1}};
    came.RayonGalet = 1;
    came.InertieO1 = 0.01;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.D << " " << c.L << " " << c.course << " " << c.retour << " " << c.ppd);
        const std::vector<Troncon> loi = {{0, c.course, c.montee}, {c.course, c.course, 180 - c.montee},
                                          {c.course, -5, c.retour}, {-5, 0, 180 - c.retour}};
        came.DiametreCylindre = c.D;
        came.LongueurBras = c.L;
        came.PivotX = c.L;
        came.PointsParDegre = c.ppd;
        Segments(loi);
        ASSERT_TRUE(CalculeOscillation(came).Reussi);
        double rangees = 1e99;
        for (int i = 0; i <= came.NbPoints; ++i)
            rangees = std::min(rangees, std::fabs(RayonTambourBras(loi, c.D / 2, c.L,
                                                                    came.PointsLoi[static_cast<size_t>(i)].AngleCame)));
        const double attendu = RayonMiniTambourBras(loi, c.D / 2, c.L);
        EXPECT_NEAR(came.RayonCourbureMini, attendu, 1e-6 * attendu) << "rows " << rangees;
        EXPECT_LE(came.RayonCourbureMini, rangees * (1 + 1e-9));
    }
}
