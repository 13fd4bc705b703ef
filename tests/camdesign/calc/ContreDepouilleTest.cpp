// The undercut check against the geometry it protects. The roller-centre curve of each cam
// is worked out here from the closed form of the cycloidal law; its radius rho decides: the
// flank on the side of the centre of curvature has the radius |rho| - Rg and cusps once
// |rho| < Rg, the other is hollow to the roller with |rho| + Rg and always takes it. A
// groove has both flanks, so it fails wherever |rho| < Rg, on either side; a conjugate cam
// has one flank, which only fails where its curve turns towards the cam. Each cam is
// examined with a roller just either side of a radius the curve has, on its convex
// stretches and on its concave ones.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "platform/Avis.h"
#include "platform/Nombres.h"
#include "support/CamesEnValeur.h"
#include "support/Cycloides.h"
#include "support/Support.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace {

const double Pi = std::numbers::pi;

struct V2 {
    double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }
V2 Tourne(V2 a, double t) { return {a.x * std::cos(t) - a.y * std::sin(t), a.x * std::sin(t) + a.y * std::cos(t)}; }

// Signed radius of a plane curve c(d) about d = 0 (d in radians), positive turning left,
// from central differences over five points.
double RayonDifferences(const std::function<V2(double)>& c)
{
    const double h = 5e-4;
    const V2 a = c(-2 * h), b = c(-h), m = c(0), d = c(h), e = c(2 * h);
    const V2 d1 = (1 / (12 * h)) * (a - 8 * b + 8 * d - e);
    const V2 d2 = (1 / (12 * h * h)) * (-1 * a + 16 * b - 30 * m + 16 * d - e);
    return std::pow(std::hypot(d1.x, d1.y), 3) / (d1.x * d2.y - d1.y * d2.x);
}

// One line of the check's list: the stretch of cam angles (degrees) and the text that names
// what fails there.
struct Ligne {
    double debut, fin;
    int texte;
};
void PrintTo(const Ligne& l, std::ostream* os) { *os << l.debut << " - " << l.fin << " => " << l.texte; }

// The check's message as the user reads it: its count, the lines it names, the count of
// those it does not.
struct Liste {
    int nombre = 0, autres = 0;
    std::vector<Ligne> lignes;
};
std::optional<Liste> ListeMontree(const std::vector<Avis>& avis)
{
    for (const Avis& a : avis) {
        if (!a.Texte().startsWith(QStringLiteral("<1604>")))
            continue;
        Liste l;
        const QRegularExpressionMatch compte = QRegularExpression(QStringLiteral("^<1604> (\\d+)")).match(a.Texte());
        EXPECT_TRUE(compte.hasMatch()) << a.Texte().toStdString();
        l.nombre = compte.captured(1).toInt();
        auto lignes = QRegularExpression(QStringLiteral("<815> ([0-9.]+)(?: – ([0-9.]+))? <173> => <(\\d+)>"))
                          .globalMatch(a.Texte());
        while (lignes.hasNext()) {
            const auto m = lignes.next();
            const double debut = m.captured(1).toDouble();
            l.lignes.push_back({debut, m.captured(2).isEmpty() ? debut : m.captured(2).toDouble(), m.captured(3).toInt()});
        }
        const QRegularExpressionMatch autres = QRegularExpression(QStringLiteral("<729> (\\d+)")).match(a.Texte());
        if (autres.hasMatch())
            l.autres = autres.captured(1).toInt();
        return l;
    }
    return std::nullopt;
}

// A cam: how the study is set and computed, and the radius of its roller-centre curve at a
// cam angle (degrees), from the closed form.
struct CasCame {
    const char* nom;
    std::function<void()> mecanisme;
    std::function<IssueCame(double Rg)> calcule;
    std::function<double(double angle)> rayon;
    double gauche;  // the inner profile on the left of the curve (1) or on its right (-1)
    bool rainure;   // both flanks (a groove) or one (a conjugate cam)
};

class ContreDepouille : public ::testing::Test {
protected:
    DossierProgramme dossier;
    // The study each test computes.
    CameDeTest came = NouvelleCame();

    void SetUp() override
    {
        TextesNumerotes(830, QStringLiteral("<%1>"));
        DonneTexte(1604, QStringLiteral("<1604> %1"));
        came.VitesseCame = 60;
        came.PointsParDegre = 1;
    }
};

std::vector<SegmentLoi> SegmentsDe(const CameDeTest& came, const std::vector<Troncon>& troncons)
{
    std::vector<SegmentLoi> liste(1);
    for (const Troncon& t : troncons) {
        liste.push_back(SegmentCame(came, t.debut, t.fin, t.duree, QStringLiteral("CYC")));
    }
    return liste;
}

void Segments(CameDeTest& came, const std::vector<Troncon>& troncons)
{
    came.Segments = SegmentsDe(came, troncons);
    came.NbSegments = static_cast<int>(troncons.size());
}

// The curve's radius every hundredth of a degree, from the closed form.
constexpr double Pas = 0.01;
std::vector<double> RayonsFins(const std::function<double(double)>& rayon)
{
    std::vector<double> r;
    for (int k = 0; k <= 36000; ++k)
        r.push_back(rayon(k * Pas));
    return r;
}

// A roller between the two smallest of the tightest radii of one sign the curve turns
// through (its local minima of |rho|): the stretches about the first fail, those about the
// second pass.
double GaletEntre(const std::vector<double>& rayons, bool convexe)
{
    std::vector<double> minima;
    for (size_t k = 1; k + 1 < rayons.size(); ++k) {
        const double r = std::fabs(rayons[k]);
        if ((convexe ? rayons[k] > 0 : rayons[k] < 0) && r < std::fabs(rayons[k - 1]) && r <= std::fabs(rayons[k + 1]))
            minima.push_back(r);
    }
    std::sort(minima.begin(), minima.end());
    for (size_t k = 1; k < minima.size(); ++k)
        if (minima[k] > minima[0] * 1.01)
            return (minima[0] + minima[k]) / 2;
    // Its tightest places all alike: just over them.
    return minima.empty() ? 0 : minima[0] * 1.05;
}

// The stretches where the closed form fails, by the rule of the header's comment: the
// samples below the roller, one stretch per run of them with one text.
std::vector<Ligne> EtenduesAttendues(const std::vector<double>& rayons, double Rg, double gauche, bool rainure)
{
    std::vector<Ligne> l;
    bool ouverte = false;
    for (size_t k = 0; k < rayons.size(); ++k) {
        const double rho = rayons[k];
        int t = 0;
        if (std::fabs(rho) < Rg)
            t = rho > 0 ? 631 : (rainure ? (gauche < 0 ? 632 : 633) : 0);
        if (t != 0 && ouverte && l.back().texte == t)
            l.back().fin = k * Pas;
        else if (t != 0)
            l.push_back({k * Pas, k * Pas, t});
        ouverte = t != 0;
    }
    return l;
}

const std::vector<Troncon> Poussoir = {{60, 80, 40}, {80, 80, 140}, {80, 60, 40}, {60, 60, 140}};
const std::vector<Troncon> Rainure = {{0, 30, 50}, {30, 30, 130}, {30, 0, 50}, {0, 0, 130}};
const std::vector<Troncon> Tambour = {{-20, 25, 120}, {25, 25, 60}, {25, -20, 120}, {-20, -20, 60}};
const std::vector<Troncon> Bras = {{20, 45, 70}, {45, 45, 110}, {45, 20, 70}, {20, 20, 110}};

// The roller centre of an arm L pivoted at (-px, -py) from the cam centre, at arm angle t
// (degrees from the law), turned back with the cam: its radius about cam angle `angle`.
double RayonBrasSurDisque(const std::vector<Troncon>& loi, double L, double px, double py, double decalage, double angle)
{
    const double theta = angle * Pi / 180;
    return RayonDifferences([=, &loi](double d) {
        const double t = (Cycloide(loi, (theta + d) * 180 / Pi).s - decalage) * Pi / 180;
        return Tourne({L * std::cos(t) - px, L * std::sin(t) - py}, theta + d);
    });
}

// Each mechanism on `came`.
std::vector<CasCame> Cames(CameDeTest& came)
{
    return {
        {"translating_disc",
         [&] {
             came.Type = TypeCame::Lineaire;
             Segments(came, Poussoir);
         },
         [&](double Rg) {
             came.RayonGalet = Rg;
             return CalculeLineaire(came);
         },
         [&](double angle) {
             // The polar form r(theta) of the roller centre.
             const Mouvement m = Cycloide(Poussoir, angle);
             return std::pow(m.s * m.s + m.d1 * m.d1, 1.5) / (m.s * m.s + 2 * m.d1 * m.d1 - m.s * m.d2);
         },
         1, true},
        {"arm_on_disc",
         [&] {
             came.Type = TypeCame::Angulaire;
             came.PivotX = 120;
             came.PivotY = 40;
             came.LongueurBras = 80;
             came.LongueurBrasA = 100;
             came.AnglePO1A = 10;
             Segments(came, Bras);
         },
         [&](double Rg) {
             came.RayonGalet = Rg;
             return CalculeAngulaire(came);
         },
         [&](double angle) { return RayonBrasSurDisque(Bras, 80, 120, 40, -10, angle); }, 1, true},
        {"translating_drum",
         [&] {
             came.Type = TypeCame::Cylindrique;
             came.DiametreCylindre = 80;
             Segments(came, Rainure);
         },
         [&](double Rg) {
             came.RayonGalet = Rg;
             return CalculeCylindrique(came);
         },
         [&](double angle) {
             // The developed groove: R theta round the drum, s(theta) along its axis.
             const Mouvement m = Cycloide(Rainure, angle);
             const double R = 40;
             return std::pow(R * R + m.d1 * m.d1, 1.5) / (R * m.d2);
         },
         -1, true},
        {"oscillating_drum",
         [&] {
             // Roller 8, 60 rpm, drum 100, a 110, arm 120, I 0.01, C0 2.
             came.Type = TypeCame::Oscillation;
             came.DiametreCylindre = 100;
             came.PivotX = 110;
             came.LongueurBras = 120;
             came.InertieO1 = 0.01;
             came.CoupleO1 = 2;
             Segments(came, Tambour);
         },
         [&](double Rg) {
             came.RayonGalet = Rg;
             return CalculeOscillation(came);
         },
         [&](double angle) {
             // The roller centre swings L cos(beta) round the drum as it runs L sin(beta) along it.
             const double theta = angle * Pi / 180, R = 50, L = 120;
             return RayonDifferences([=](double d) {
                 const double b0 = Cycloide(Tambour, angle).s * Pi / 180;
                 const double b = Cycloide(Tambour, (theta + d) * 180 / Pi).s * Pi / 180;
                 return V2{R * d + L * (std::cos(b) - std::cos(b0)), L * (std::sin(b) - std::sin(b0))};
             });
         },
         -1, true},
        {"conjugate_guide_cam",
         [&] {
             came.Type = TypeCame::ConjuguesOscillation;
             came.PivotX = 120;
             came.PivotY = 40;
             came.LongueurBrasGuide = 80;
             came.LongueurBrasSuiveur = 80;
             came.AngleBrasConjugues = 60;
             // The follower cam's roller small enough to follow its cam everywhere: the list
             // is the guide's.
             came.RayonGaletSuiveur = 1;
             came.InertieO1 = 0.01;
             came.SegmentsConjugues = SegmentsDe(came, Bras);
             came.Segments = came.SegmentsConjugues;
             came.NbSegments = static_cast<int>(Bras.size());
         },
         [&](double Rg) {
             came.RayonGaletGuide = Rg;
             return CalculeConjuguees(came);
         },
         [&](double angle) { return RayonBrasSurDisque(Bras, 80, 120, 40, 0, angle); }, 1, false},
    };
}

// Every cam with a roller either side of its tightest convex place and of its tightest
// concave one: the list holds the stretches of cam rotation where the flank on the centre's
// side cusps, each once with the text that names it, and counts them; nothing else. A
// conjugate cam, of one flank, lists nothing where its curve turns away, and its pair
// computes there.
TEST_F(ContreDepouille, UnFlancRebrousseLaOuLeRayonDuCentreEstSousLeGalet)
{
    for (const CasCame& c : Cames(came)) {
        SCOPED_TRACE(c.nom);
        c.mecanisme();
        ASSERT_TRUE(c.calcule(1).Reussi);
        ASSERT_EQ(came.NbPoints, 360);
        // The radius, worked out once: the roller does not move it.
        const std::vector<double> rayons = RayonsFins(c.rayon);
        for (const bool convexe : {true, false}) {
            const double Rg = GaletEntre(rayons, convexe);
            SCOPED_TRACE(std::string(convexe ? "convex" : "concave") + " boundary, roller " + std::to_string(Rg));
            ASSERT_GT(Rg, 0);
            const std::vector<Ligne> attendues = EtenduesAttendues(rayons, Rg, c.gauche, c.rainure);
            // A concave stretch whose radius lies between one and two rollers: its outer
            // flank (a disc) or its inner one (a drum) is wider than nothing, and sound.
            if (!convexe && c.rainure)
                ASSERT_TRUE(std::any_of(rayons.begin(), rayons.end(),
                                        [&](double rho) { return rho < 0 && -rho > Rg && -rho < 2 * Rg; }));
            const std::vector<Avis> avis = c.calcule(Rg).Messages;
            const std::optional<Liste> liste = ListeMontree(avis);
            const bool refuse = std::any_of(avis.begin(), avis.end(), [&](const Avis& a) { return a.Texte() == Texte(655); });
            if (attendues.empty()) {
                EXPECT_FALSE(liste) << liste->nombre << " stretches listed";
                EXPECT_FALSE(refuse);
                continue;
            }
            ASSERT_TRUE(liste);
            EXPECT_EQ(liste->nombre, static_cast<int>(attendues.size()));
            const size_t nommes = std::min<size_t>(attendues.size(), 12);
            ASSERT_EQ(liste->lignes.size(), nommes);
            for (size_t k = 0; k < nommes; ++k) {
                SCOPED_TRACE(k);
                // The scan's step and the two decimals the list shows.
                EXPECT_NEAR(liste->lignes[k].debut, attendues[k].debut, Pas + 0.006);
                EXPECT_NEAR(liste->lignes[k].fin, attendues[k].fin, Pas + 0.006);
                EXPECT_EQ(liste->lignes[k].texte, attendues[k].texte);
            }
            EXPECT_EQ(liste->autres, static_cast<int>(attendues.size() - nommes));
            // For a conjugate pair a profile its roller cannot follow stops the pair.
            if (!c.rainure)
                EXPECT_TRUE(refuse);
        }
    }
}

// A translating follower from radius 40 with a roller 8, two points per degree, rising by a
// cycloid over a few degrees: the roller-centre curve turns tighter than the roller between
// the rows, concave as the rise starts and convex as it ends. The stretches listed are
// where the closed form's radius is below the roller, found here on a fine scan of the
// rise; a roller just under the tightest radius lists nothing, one just over it lists it.
TEST_F(ContreDepouille, EntreLesLignesLePoussoirRebrousse)
{
    const struct {
        double course, duree, mini;
    } cas[] = {{10, 3, 0.2185}, {20, 4, 0}, {3, 2, 0}};
    came.Type = TypeCame::Lineaire;
    came.PointsParDegre = 2;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.course);
        const std::vector<Troncon> loi = {{40, 40 + c.course, c.duree}, {40 + c.course, 40 + c.course, 180 - c.duree},
                                          {40 + c.course, 40, 90}, {40, 40, 90}};
        Segments(came, loi);
        const auto rayon = [&](double angle) {
            const Mouvement m = Cycloide(loi, angle);
            return std::pow(m.s * m.s + m.d1 * m.d1, 1.5) / (m.s * m.s + 2 * m.d1 * m.d1 - m.s * m.d2);
        };
        // The rise every 1/20000 of its span: its radii, the tightest, and where it fails.
        constexpr int Fin = 20000;
        const double pas = c.duree / Fin;
        std::vector<double> rayons;
        double mini = 1e99;
        for (int k = 0; k <= Fin; ++k) {
            rayons.push_back(rayon(k * pas));
            mini = std::min(mini, std::fabs(rayons.back()));
        }
        if (c.mini > 0)
            EXPECT_NEAR(mini, c.mini, 5e-5);
        ASSERT_LT(mini, 8);
        std::vector<Ligne> attendues = EtenduesAttendues(rayons, 8, 1, true);
        for (Ligne& l : attendues) {
            l.debut *= pas / Pas;
            l.fin *= pas / Pas;
        }
        came.RayonGalet = 8;
        const IssueCame issue = CalculeLineaire(came);
        EXPECT_NEAR(came.RayonCourbureMini, mini, 1e-4 * mini);
        const std::optional<Liste> liste = ListeMontree(issue.Messages);
        ASSERT_TRUE(liste);
        // The return, at thirty times the span or more, follows the roller everywhere.
        ASSERT_EQ(liste->nombre, static_cast<int>(attendues.size())) << ::testing::PrintToString(liste->lignes);
        for (size_t k = 0; k < attendues.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(liste->lignes[k].debut, attendues[k].debut, pas + 0.0051);
            EXPECT_NEAR(liste->lignes[k].fin, attendues[k].fin, pas + 0.0051);
            EXPECT_EQ(liste->lignes[k].texte, attendues[k].texte);
        }
        // Both sides of the tightest radius.
        came.RayonGalet = mini * 0.999;
        EXPECT_FALSE(ListeMontree(CalculeLineaire(came).Messages));
        came.RayonGalet = mini * 1.001;
        EXPECT_TRUE(ListeMontree(CalculeLineaire(came).Messages));
    }
}

// The oscillating drum of roller 8 whose curve is nowhere tighter than 17.79 mm: a roller
// of 10 follows both flanks everywhere, so nothing is listed; one of 18 does not.
TEST_F(ContreDepouille, TambourOscillantGaletDixSansContreDepouille)
{
    const CasCame c = Cames(came)[3];
    c.mecanisme();
    c.calcule(8);
    // The curve's tightest radius, between whole degrees: the one the results give.
    double mini = 1e99;
    for (int k = 0; k < 36000; ++k)
        mini = std::min(mini, std::fabs(c.rayon(k / 100.0)));
    EXPECT_NEAR(mini, 17.79, 0.005);
    EXPECT_NEAR(came.RayonCourbureMini, mini, 1e-4 * mini);
    EXPECT_FALSE(ListeMontree(c.calcule(10).Messages));
    const std::optional<Liste> large = ListeMontree(c.calcule(18).Messages);
    ASSERT_TRUE(large);
    EXPECT_GT(large->nombre, 0);
}

} // namespace
