// The laws of the law windows against values worked out by hand from their zone formulas.
#include "camdesign/calc/EtudeCame.h"
#include "platform/Plages.h"
#include "Outils.h"
#include "laweditors/Calculs.h"
#include "laweditors/Trace.h"
#include "support/Derivees.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr double PI = std::numbers::pi;

class Calculs : public ::testing::Test {
protected:
    DossierProgramme dossier{false};
    void SetUp() override
    {
        TextesNumerotes();
        TextesDesRefus();
        Etat.Came->Segments.assign(1, SegmentLoi{});
    }
};

struct Attendu {
    double x, p, v, a;
};

void ComparePoint(const PointCinematique& r, const Attendu& e, double tol = 5e-7)
{
    EXPECT_NEAR(r.Position, e.p, tol) << "x = " << e.x;
    EXPECT_NEAR(r.Vitesse, e.v, tol) << "x = " << e.x;
    EXPECT_NEAR(r.Acceleration, e.a, tol) << "x = " << e.x;
}
} // namespace

TEST_F(Calculs, NombresArrondisEtEcrits)
{
    EXPECT_EQ(Arrondi(2.5, 0), 2);
    EXPECT_EQ(Arrondi(3.5, 0), 4);
    EXPECT_DOUBLE_EQ(Arrondi(12.34567, 3), 12.346);
    EXPECT_DOUBLE_EQ(Arrondi(-0.1234567, 5), -0.12346);
    const struct {
        double v;
        const char* t;
    } cas[] = {{0.5, ".5"}, {-0.25, "-.25"}, {1, "1"}, {0, "0"}, {-0.0, "0"}, {1.5, "1.5"},
               {1.2246063538223773e-16, "1.22460635382238E-16"}, {-1234.5, "-1234.5"}};
    for (const auto& c : cas)
        EXPECT_EQ(TexteInvariant(c.v), QString::fromLatin1(c.t)) << c.v;
    EXPECT_EQ(PointsParDegreChoisi(QString()), 1);
    EXPECT_EQ(PointsParDegreChoisi(QStringLiteral("0")), 1);
    EXPECT_EQ(PointsParDegreChoisi(QStringLiteral("10")), 10);
}

TEST_F(Calculs, CellulesDeLaGrille)
{
    EXPECT_EQ(TexteGrille(0, 0), QStringLiteral("0"));
    EXPECT_EQ(TexteGrille(0, 0.5), QStringLiteral("0.5"));
    EXPECT_EQ(TexteGrille(0, 0.25), QStringLiteral("0.25"));
    EXPECT_EQ(TexteGrille(0, 90), QStringLiteral("90"));
    EXPECT_EQ(TexteGrille(1, 12.34567), QStringLiteral("12.346"));
    EXPECT_EQ(TexteGrille(1, 0.0004), QStringLiteral("0"));
    EXPECT_EQ(TexteGrille(2, 0.1234567), QStringLiteral("0.12346"));
    EXPECT_EQ(TexteGrille(2, -0.1234567), QStringLiteral("-0.12346"));
    // A residue at the end of a law reads 0, not an exponent.
    EXPECT_EQ(TexteGrille(3, -1.2e-15), QStringLiteral("0"));
    EXPECT_EQ(TexteGrille(3, 83.146700001), QStringLiteral("83.1467"));
}

TEST_F(Calculs, CourbesStandardEnLignes)
{
    std::vector<PointLoi> pts(4);
    for (int i = 0; i < 4; ++i) {
        pts[static_cast<size_t>(i)].PositionLoi = i;
        pts[static_cast<size_t>(i)].VitesseLoi = i % 2;
        pts[static_cast<size_t>(i)].AccelerationLoi = 1 - i;
    }
    const std::vector<TraitCourbe> t = TraceCourbesStandard(pts, 3, 100, 60, 3, 1, 2);
    // Two axes, then three polylines of three segments joining the computed points.
    ASSERT_EQ(t.size(), 2u + 3 * 3);
    for (size_t k = 2; k < t.size(); ++k)
        EXPECT_FALSE(t[k].point);
    const double s = 95.0 / 3;
    EXPECT_DOUBLE_EQ(t[2].a.x(), 2.5);
    EXPECT_DOUBLE_EQ(t[2].a.y(), 30);
    EXPECT_DOUBLE_EQ(t[4].b.x(), 2.5 + 3 * s);
    EXPECT_DOUBLE_EQ(t[4].b.y(), 30 - 3 * (28.0 / 3)); // the largest position 2 mm under the top
    EXPECT_EQ(t[2].couleur, 0);
    EXPECT_EQ(t[5].couleur, 9);
    EXPECT_EQ(t[8].couleur, 12);
    for (size_t k = 3; k < 5; ++k)
        EXPECT_EQ(t[k].a, t[k - 1].b);
}

TEST_F(Calculs, HesserNormalisee)
{
    const Attendu cas[] = {{0, 0, 0, 0},
                           {0.05, 0.002915, 0.160411, 5.039467},
                           {0.1625, 0.052851, 0.727351, 5.039467},
                           {0.25, 0.135265, 1.144724, 4.248880},
                           {0.5, 0.5, 1.577761, 0},
                           {0.75, 0.864735, 1.144724, -4.248880},
                           {0.95, 0.997085, 0.160411, -5.039467},
                           {1, 1, 0, 0}};
    for (const Attendu& c : cas)
        ComparePoint(PointHesser(c.x), c, 6e-7);
    EXPECT_NEAR(CoefAccelerationHesser(), 5.0394673, 1e-7);
    EXPECT_NEAR(CoefVitesseHesser(), 1.5777614, 1e-7);
    // The zones join: the same value from either side of every bound.
    for (double b : {0.05, 0.1625, 0.5, 0.8375, 0.95}) {
        const PointCinematique g = PointHesser(b - 1e-9), d = PointHesser(b + 1e-9);
        EXPECT_NEAR(g.Position, d.Position, 1e-7) << b;
        EXPECT_NEAR(g.Vitesse, d.Vitesse, 1e-6) << b;
        EXPECT_NEAR(g.Acceleration, d.Acceleration, 1e-6) << b;
    }
    // Antisymmetric about the middle.
    for (double x : {0.03, 0.1, 0.3, 0.45})
        EXPECT_NEAR(PointHesser(1 - x).Position, 1 - PointHesser(x).Position, 1e-12);
}

TEST_F(Calculs, HesserDimensionnee)
{
    const struct {
        bool degres;
        double vitesse, acceleration;
    } cas[] = {{true, 7.43503, 71.24379}, {false, 0.426, 4.08197}};
    for (const auto& c : cas) {
        LoiCalculee loi;
        ASSERT_FALSE(CalculeHesser({"120", "90", "60", "1", c.degres}, loi));
        EXPECT_EQ(loi.NbPoints, 120);
        EXPECT_EQ(loi.PointsParDegre, 1);
        ASSERT_EQ(loi.Points.size(), 121u);
        EXPECT_NEAR(loi.Points[60].PositionLoi, 45, 1e-9);
        EXPECT_DOUBLE_EQ(Arrondi(loi.VitesseLoiMaxi, 5), c.vitesse);
        EXPECT_DOUBLE_EQ(Arrondi(loi.AccelerationLoiMaxi, 5), c.acceleration);
        EXPECT_EQ(loi.PositionLoiMaxi, 90);
    }
    // The law is the window's alone: the cam study held by the program is not written.
    EXPECT_EQ(Etat.Came->Segments[0].Duree, 0);
    EXPECT_EQ(Etat.Came->VitesseCame, 0);

    // An angle of half a degree more is no whole number of rows at 1 a degree: refused on its
    // field, never rounded to 90 or 92 rows; at 2 a degree it has its own 181 or 183.
    const struct {
        const char* angle;
        int nb;
    } demis[] = {{"90.5", 181}, {"91.5", 183}};
    for (const auto& a : demis) {
        SCOPED_TRACE(a.angle);
        LoiCalculee loi;
        const auto refus = CalculeHesser({a.angle, "90", "60", "", true}, loi);
        ASSERT_TRUE(refus);
        EXPECT_EQ(NomChampLoi(*refus), "Text1");
        EXPECT_EQ(refus->Texte(), MessageAngleHorsPoints(std::stod(a.angle), 1).Redige());
        ASSERT_FALSE(CalculeHesser({a.angle, "90", "60", "2", true}, loi));
        EXPECT_EQ(loi.NbPoints, a.nb);
        EXPECT_NEAR(loi.Points[a.nb].PositionLoi, 90, 1e-9);
    }
}

TEST_F(Calculs, HesserRefus)
{
    const struct {
        const char *t1, *t2, *t4;
        int texte;
        const char* champ; // the field the refusal names and gives the focus to
    } cas[] = {{"0", "90", "60", 69, "Text1"}, {"120", "", "60", 69, "Text2"}, {"120", "90", "0", 69, "Text4"},
               // Fewer than one interval: named with the rotations that give a table at that step.
               {"0.4", "90", "60", 712, "Text1"},
               // A rotation backwards is no zero: named with the range of a rotation.
               {"-120", "90", "60", 713, "Text1"}};
    for (const auto& c : cas) {
        LoiCalculee loi;
        const auto refus = CalculeHesser({c.t1, c.t2, c.t4, "1", true}, loi);
        ASSERT_TRUE(refus) << c.t1 << " " << c.t2 << " " << c.t4;
        EXPECT_EQ(refus->Texte(), Texte(c.texte));
        EXPECT_EQ(NomChampLoi(*refus), QString::fromLatin1(c.champ));
    }
}

// What the help says of the eccentricity, held to the law: near 0.5 the two acceleration
// peaks are equal (the modified sine's shape); smaller, the starting peak is the larger (four
// times the final one at 0.2); larger, the final one (four times the start at 0.8). The peaks
// are sought over the law, not taken from its constants.
TEST_F(Calculs, LExcentriciteDeLaLoiLiquidePlaceLePicCommeLAideLeDit)
{
    const struct {
        double e, departSurArrivee;
    } cas[] = {{0.2, 4}, {0.35, -1}, {0.5, 1}, {0.65, -1}, {0.8, 0.25}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.e);
        const LoiLiquide l = PrepareLiquide(c.e);
        double depart = 0, arrivee = 0;
        for (int i = 0; i <= 200000; ++i) {
            const double a = PointLiquide(l, i / 200000.0).Acceleration;
            depart = std::max(depart, a);
            arrivee = std::max(arrivee, -a);
        }
        if (c.departSurArrivee > 0)
            EXPECT_NEAR(depart / arrivee, c.departSurArrivee, 1e-6 * c.departSurArrivee);
        else if (c.e < 0.5)
            EXPECT_GT(depart, arrivee);
        else
            EXPECT_LT(depart, arrivee);
    }
}

TEST_F(Calculs, LiquideCoefficients)
{
    const struct {
        double e, A1, A2, V;
    } cas[] = {{0.5, 5.881426, 5.881426, 1.872116}, {0.2, 15.290175, 3.822544, 1.946806},
               {0.8, 3.540075, 14.160302, 1.802946}};
    for (const auto& c : cas) {
        const LoiLiquide l = PrepareLiquide(c.e);
        EXPECT_NEAR(l.A1, c.A1, 5e-7) << c.e;
        EXPECT_NEAR(l.A2, c.A2, 5e-7) << c.e;
        EXPECT_NEAR(l.V, c.V, 5e-7) << c.e;
        // The closed form of A1 for these widths.
        EXPECT_NEAR(l.A1, PI * PI / (l.w1 * (2 * PI + (8 - 2 * PI) * l.w1)), 1e-9);
        EXPECT_NEAR(l.b2, c.e, 1e-12);
    }
    const LoiLiquide l = PrepareLiquide(0.2);
    ComparePoint(PointLiquide(l, 0.2), {0.2, 0.221278, 1.946806, 0});
    const PointCinematique q = PointLiquide(l, 0.6);
    EXPECT_NEAR(q.Position, 0.858514, 5e-7);
    EXPECT_NEAR(q.Vitesse, 0.973403, 5e-7);
    EXPECT_NEAR(PointLiquide(PrepareLiquide(0.8), 0.8).Position, 0.819705, 5e-7);
    // x = 1 ends the law in zone 4 for every accepted eccentricity.
    for (double e : {0.2, 0.3, 0.32, 0.34, 0.5, 0.65, 0.8}) {
        const PointCinematique f = PointLiquide(PrepareLiquide(e), 1);
        EXPECT_NEAR(f.Position, 1, 1e-12) << e;
        EXPECT_NEAR(f.Vitesse, 0, 1e-12) << e;
        EXPECT_NEAR(f.Acceleration, 0, 1e-9) << e;
    }
}

TEST_F(Calculs, LiquideDimensionnee)
{
    const struct {
        bool degres;
        double v, a1, a2;
    } cas[] = {{true, 8.82214, 83.1467, -83.1467}, {false, 0.50547, 4.76395, -4.76395}};
    for (const auto& c : cas) {
        LoiCalculee loi;
        ResultatLiquide r;
        ASSERT_FALSE(CalculeLiquide({"120", "90", "0.5", "60", "1", c.degres}, loi, r));
        EXPECT_EQ(loi.NbPoints, 120);
        EXPECT_DOUBLE_EQ(Arrondi(r.CoefVitesse, 5), 1.87212);
        EXPECT_DOUBLE_EQ(Arrondi(r.CoefAcceleration, 5), 5.88143);
        EXPECT_DOUBLE_EQ(Arrondi(r.Vitesse, 5), c.v);
        EXPECT_NEAR(Arrondi(r.Acceleration1, 5), c.a1, 1e-4);
        EXPECT_NEAR(Arrondi(r.Acceleration2, 5), c.a2, 1e-4);
    }
}

TEST_F(Calculs, LiquideRefus)
{
    const struct {
        const char *t1, *t3;
        int texte;
        const char* champ;
    } cas[] = {{"120", "0.2", 0, ""},          {"120", "0.8", 0, ""},          {"120", "0.19", 712, "Text3"},
               {"120", "0.81", 712, "Text3"},  {"120", "1.5", 712, "Text3"},   {"120", "abc", 712, "Text3"},
               {"120", "", 1920, "Text3"},     {"0", "0.9", 69, "Text1"}};
    for (const auto& c : cas) {
        LoiCalculee loi;
        ResultatLiquide r;
        const auto refus = CalculeLiquide({c.t1, "90", c.t3, "60", "1", true}, loi, r);
        if (c.texte == 0) {
            EXPECT_FALSE(refus) << c.t3;
            continue;
        }
        ASSERT_TRUE(refus) << c.t3;
        // One range for e, from 0.2 to 0.8, whatever is wrong with the text.
        EXPECT_EQ(refus->Texte(), c.texte == 712 ? Texte(712).arg(c.t3, "0.2", "0.8") : Texte(c.texte));
        EXPECT_EQ(NomChampLoi(*refus), QString::fromLatin1(c.champ));
    }
}

TEST_F(Calculs, MSHDissymetrique)
{
    for (bool degres : {true, false}) {
        LoiCalculee loi;
        ResultatMSHDis r;
        ASSERT_FALSE(CalculeMSHDis({"60", "120", "30", "50", "1", degres}, loi, r));
        EXPECT_FALSE(r.Echange);
        EXPECT_EQ(loi.NbPoints, 180);
        EXPECT_DOUBLE_EQ(Arrondi(loi.CoefVitesseMaxi, 5), 1.65985);
        EXPECT_DOUBLE_EQ(Arrondi(loi.CoefAccelerationMaxi, 5), 5.21457);
        // Derivatives per unit of zone 1, scaled by the time of zone 1 (0.2 s).
        EXPECT_DOUBLE_EQ(Arrondi(loi.VitesseLoiMaxi, 5), degres ? 4.34547 : 0.24898);
        EXPECT_DOUBLE_EQ(Arrondi(loi.AccelerationLoiMaxi, 5), degres ? 68.25851 : 3.91092);
        // Rows per unit of the whole motion (180 degrees): the derivatives per unit of zone 1
        // times 3 and 9.
        const Attendu lignes[] = {{0, 0, 0, 0},
                                  {30, 0.471654, 3 * 1.659848, 0},
                                  {60, 1, 0, 9 * -5.214566},
                                  {61, 0.999277, 3 * -0.086527, 9 * -5.145700},
                                  {100, 0.675121, 3 * -0.534169, 0},
                                  {180, 0, 0, 0}};
        for (const Attendu& l : lignes)
            ComparePoint(loi.Normalises[static_cast<size_t>(l.x)], l, 6e-6);
    }
    // Zone 1 larger: exchanged, the same law.
    LoiCalculee a, b;
    ResultatMSHDis ra, rb;
    ASSERT_FALSE(CalculeMSHDis({"60", "120", "30", "50", "1", true}, a, ra));
    ASSERT_FALSE(CalculeMSHDis({"120", "60", "30", "50", "1", true}, b, rb));
    EXPECT_TRUE(rb.Echange);
    EXPECT_EQ(rb.Zone1, 60);
    EXPECT_EQ(rb.Zone2, 120);
    ASSERT_EQ(a.Normalises.size(), b.Normalises.size());
    for (size_t i = 0; i < a.Normalises.size(); ++i)
        EXPECT_EQ(a.Normalises[i].Position, b.Normalises[i].Position);
}

TEST_F(Calculs, MSHDissymetriqueMontreLesPicsDeLaLoiEtNonLesPlusGrandesLignes)
{
    // The outward profile's coefficients from its widths (w1 0.25, w3 0.75, w4 1), worked
    // here: Ca = 2 pi² / (pi (w1 + w3) w1 + 2 ((w4² - w1²) + w3²)), Cv = Ca (w1 + w3) / pi.
    // Its speed peaks at Cv h / t1 and its acceleration at Ca h / t1², t1 the time of zone 1.
    const double Ca = 2 * PI * PI / (PI * 1 * 0.25 + 2 * ((1 - 0.0625) + 0.5625)), Cv = Ca / PI;
    // Zone 1's speed peak (at its middle, 1.55 and 0.75 degrees) between two rows; steps
    // that give the return's final stop a row.
    const struct {
        const char *z1, *z2, *course, *vitesse, *pas;
    } cas[] = {{"3.1", "6", "30", "50", "10"}, {"1.5", "1.6", "30", "50", "10"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.z1);
        LoiCalculee loi;
        ResultatMSHDis r;
        ASSERT_FALSE(CalculeMSHDis({c.z1, c.z2, c.course, c.vitesse, c.pas, true}, loi, r));
        const double h = std::stod(c.course) * PI / 180;
        const double t1 = std::stod(c.z1) / (6 * std::stod(c.vitesse));
        EXPECT_NEAR(loi.VitesseLoiMaxi, Cv * h / t1, 1e-9 * Cv * h / t1);
        EXPECT_NEAR(loi.AccelerationLoiMaxi, Ca * h / (t1 * t1), 1e-9 * Ca * h / (t1 * t1));
        // The rows keep their own values: none beyond the peaks.
        for (const PointLoi& p : loi.Points) {
            EXPECT_LE(std::fabs(p.VitesseLoi), loi.VitesseLoiMaxi * (1 + 1e-12));
            EXPECT_LE(std::fabs(p.AccelerationLoi), loi.AccelerationLoiMaxi * (1 + 1e-12));
        }
    }
    // The maximum is the same whatever the step: five points a degree miss the peak of a
    // 7.4-degree zone 1 (at 3.7 degrees), ten points a degree hold it on a row.
    LoiCalculee fin, gros;
    ResultatMSHDis rf, rg;
    ASSERT_FALSE(CalculeMSHDis({"7.4", "9", "45", "100", "10", true}, fin, rf));
    ASSERT_FALSE(CalculeMSHDis({"7.4", "9", "45", "100", "5", true}, gros, rg));
    double lignes = 0;
    for (const PointLoi& p : fin.Points)
        lignes = std::max(lignes, std::fabs(p.VitesseLoi));
    EXPECT_NEAR(gros.VitesseLoiMaxi, lignes, 1e-9 * lignes);
    EXPECT_NEAR(fin.VitesseLoiMaxi, lignes, 1e-9 * lignes);
}

TEST_F(Calculs, MSHDissymetriqueDeriveeDeLaPosition)
{
    // z1 100, z2 160, 45 degrees, 100 rpm: the return's velocity peaks at 7.82 rad/s.
    LoiCalculee loi;
    ResultatMSHDis r;
    ASSERT_FALSE(CalculeMSHDis({"100", "160", "45", "100", "2", true}, loi, r));
    EXPECT_NEAR(loi.VitesseLoiMaxi, 7.82, 5e-3);
    std::vector<double> p, v, a;
    for (const PointLoi& d : loi.Points) {
        p.push_back(d.PositionLoi * PI / 180);
        v.push_back(d.VitesseLoi);
        a.push_back(d.AccelerationLoi);
    }
    const double pas = 1.0 / 2 / 6 / 100;
    EXPECT_LT(EcartDerivee(p, v, pas), 5e-3);
    EXPECT_LT(EcartDerivee(v, a, pas), 2e-2);
    // The normalised rows, as a law point file holds them, derive over their own span.
    std::vector<double> pn, vn, an;
    for (const PointCinematique& q : loi.Normalises) {
        pn.push_back(q.Position);
        vn.push_back(q.Vitesse);
        an.push_back(q.Acceleration);
    }
    EXPECT_LT(EcartDerivee(pn, vn, 1.0 / loi.NbPoints), 5e-3);
    EXPECT_LT(EcartDerivee(vn, an, 1.0 / loi.NbPoints), 2e-2);
}

TEST_F(Calculs, LesAutresFenetresDonnentLesDeriveesDeLeursPositions)
{
    // Hesser, liquid and fast-advance windows in degrees, 120 degrees at 60 rpm, 2 points a degree.
    auto verifie = [](const LoiCalculee& loi) {
        std::vector<double> p, v, a;
        for (const PointLoi& d : loi.Points) {
            p.push_back(d.PositionLoi * PI / 180);
            v.push_back(d.VitesseLoi);
            a.push_back(d.AccelerationLoi);
        }
        const double pas = 1.0 / 2 / 6 / 60;
        EXPECT_LT(EcartDerivee(p, v, pas), 5e-3);
        EXPECT_LT(EcartDerivee(v, a, pas), 3e-2);
    };
    LoiCalculee loi;
    ASSERT_FALSE(CalculeHesser({"120", "90", "60", "2", true}, loi));
    verifie(loi);
    ResultatLiquide rl;
    for (const char* e : {"0.2", "0.5", "0.8"}) {
        SCOPED_TRACE(e);
        ASSERT_FALSE(CalculeLiquide({"120", "90", e, "60", "2", true}, loi, rl));
        verifie(loi);
    }
    ResultatAvanceRapide ra;
    ASSERT_FALSE(CalculeAvanceRapide({"120", "40", "90", "60", "60", "2", true}, loi, ra));
    verifie(loi);
}

TEST_F(Calculs, MSHDissymetriqueRefus)
{
    // Each refusal names its own field: a zero its field, a negative zone its range 0 to 360.
    const struct {
        const char *t1, *t2, *t3, *t4;
        QString message;
        const char* champ;
    } cas[] = {{"60", "60", "30", "50", Texte(629), "Text1"}, // it says what to do: no exclamation marks
               {"0", "60", "30", "50", Texte(69), "Text1"},
               {"60", "0", "30", "50", Texte(69), "Text2"},
               {"60", "120", "0", "50", Texte(69), "Text3"},
               {"60", "120", "30", "0", Texte(69), "Text4"},
               {"60", "120", "30", "-0", Texte(69), "Text4"},
               // The return rows would fall before row 0: a zone is an angle from 0 to 360.
               {"-60", "120", "30", "50", MessagePlage("-60", GrandeurPhysique::AngleTour), "Text1"},
               {"120", "-60", "30", "50", MessagePlage("-60", GrandeurPhysique::AngleTour), "Text2"},
               {"abc", "120", "30", "50", MessagePlage("abc", GrandeurPhysique::AngleTour), "Text1"},
               // The stroke is a stroke: 2000 mm is one, 1e20 is none.
               {"60", "120", "1e20", "50", MessagePlage("1e20", GrandeurPhysique::Course), "Text3"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.t1) + " " + c.t2 + " " + c.t3 + " " + c.t4);
        LoiCalculee loi;
        ResultatMSHDis r;
        const auto refus = CalculeMSHDis({c.t1, c.t2, c.t3, c.t4, "1", true}, loi, r);
        ASSERT_TRUE(refus);
        EXPECT_EQ(refus->Texte(), c.message);
        EXPECT_EQ(NomChampLoi(*refus), QString::fromLatin1(c.champ));
    }
    LoiCalculee loi;
    ResultatMSHDis r;
    EXPECT_FALSE(CalculeMSHDis({"60", "120", "2000", "50", "1", false}, loi, r));
    // Angles whose product with the step is not whole: no row past the tables, the last stays zero.
    std::vector<PointCinematique> pts;
    double ca = 0, cv = 0;
    NormaliseMSHDis(60.4, 120.4, 1, 181, pts, ca, cv);
    EXPECT_EQ(pts.size(), 182u);
    EXPECT_EQ(pts[181].Position, 0);
}

TEST_F(Calculs, AvanceRapide)
{
    LoiCalculee loi;
    ResultatAvanceRapide r;
    ASSERT_FALSE(CalculeAvanceRapide({"120", "60", "45", "40.5", "100", "1", true}, loi, r));
    EXPECT_EQ(loi.NbPoints, 120);
    const LoiAvanceRapide a = PrepareAvanceRapide(0.5, 0.9);
    EXPECT_NEAR(a.A1, 21.901389, 5e-7);
    EXPECT_NEAR(a.A2, 20.465232, 5e-7);
    EXPECT_NEAR(a.A3, 2.872313, 5e-7);
    EXPECT_NEAR(a.V1, 122.0 / 35, 1e-12);
    EXPECT_NEAR(a.V2, 8.0 / 35, 1e-12);
    ComparePoint(loi.Normalises[30], {30, 0.435714, 122.0 / 35, 0});
    EXPECT_NEAR(loi.Normalises[60].Position, 0.9, 1e-12);
    EXPECT_NEAR(loi.Points[60].PositionLoi, 40.5, 1e-9);
    EXPECT_NEAR(loi.Points[60].VitesseLoi, 0.89760, 5e-6);
    EXPECT_NEAR(loi.Normalises[120].Position, 1, 1e-12);
    EXPECT_NEAR(loi.Normalises[120].Vitesse, 0, 1e-12);
    EXPECT_DOUBLE_EQ(Arrondi(loi.CoefVitesseMaxi, 5), 3.48571);
    EXPECT_DOUBLE_EQ(Arrondi(loi.CoefAccelerationMaxi, 5), 21.90139);
    EXPECT_DOUBLE_EQ(Arrondi(r.VitesseMaxiAvance, 5), 13.68837);
    EXPECT_DOUBLE_EQ(Arrondi(std::max(r.AccelerationAvance1, r.AccelerationAvance2), 5), 430.03276);
    EXPECT_DOUBLE_EQ(Arrondi(r.VitesseApproche, 5), 0.8976);
    EXPECT_DOUBLE_EQ(Arrondi(r.AccelerationApproche, 5), 56.39774);
    // The zones join.
    for (double b : {a.x1, a.x2, a.x3, a.x4, a.x5, a.x6}) {
        const PointCinematique g = PointAvanceRapide(a, b - 1e-9), d = PointAvanceRapide(a, b);
        EXPECT_NEAR(g.Position, d.Position, 1e-7) << b;
        EXPECT_NEAR(g.Vitesse, d.Vitesse, 1e-6) << b;
    }
    EXPECT_NEAR(PrepareAvanceRapide(0.5, 0.3).A1, 2.513274, 5e-7);
}

TEST_F(Calculs, AvanceRapideRefus)
{
    TextesAValeurs();
    // Each refusal names its own field: angles from 0 to 360, strokes as strokes.
    const struct {
        const char *t1, *t2, *t3, *t4, *t5;
        QString message;
        const char* champ;
    } cas[] = {{"120", "60", "45", "9", "100", Texte(1751).arg("9", "20.7692"), "Text4"}, // r = 0.2: would start backwards
               {"120", "120", "45", "40.5", "100", Texte(2234).arg("120", "120"), "Text2"}, // equal angles: the limit named
               {"120", "130", "45", "40.5", "100", Texte(2234).arg("130", "120"), "Text2"},
               {"0", "0", "0", "0", "0", Texte(69), "Text1"},
               {"120", "0", "45", "40.5", "100", Texte(69), "Text2"},
               {"120", "60", "0", "40.5", "100", Texte(69), "Text3"},
               {"120", "60", "45", "0", "100", Texte(69), "Text4"},
               {"120", "60", "45", "40.5", "0", Texte(69), "Text5"},
               {"120", "60", "45", "50", "100", Texte(2232).arg("50", "45"), "Text4"}, // the limit named
               {"120", "60", "45", "45", "100", Texte(2232).arg("45", "45"), "Text4"},
               {"120", "-60", "45", "40.5", "100", MessagePlage("-60", GrandeurPhysique::AngleTour), "Text2"},
               {"-3", "60", "45", "40.5", "100", MessagePlage("-3", GrandeurPhysique::AngleTour), "Text1"},
               {"abc", "60", "45", "40.5", "100", MessagePlage("abc", GrandeurPhysique::AngleTour), "Text1"},
               {"361", "60", "45", "40.5", "100", MessagePlage("361", GrandeurPhysique::AngleTour), "Text1"},
               {"120", "60", "1e20", "40.5", "100", MessagePlage("1e20", GrandeurPhysique::Course), "Text3"},
               // q = 8/9: the fast advance overlaps its final deceleration (and has no law).
               {"90", "80", "45", "-10", "100", Texte(1750).arg("80", Texte(270) + " " + Texte(385), "72"), "Text2"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.t1) + " " + c.t2 + " " + c.t3 + " " + c.t4 + " " + c.t5);
        LoiCalculee loi;
        ResultatAvanceRapide r;
        const auto refus = CalculeAvanceRapide({c.t1, c.t2, c.t3, c.t4, c.t5, "1", true}, loi, r);
        ASSERT_TRUE(refus);
        EXPECT_EQ(refus->Texte(), c.message);
        EXPECT_EQ(NomChampLoi(*refus), QString::fromLatin1(c.champ));
    }
    // A stroke of 2000 mm (0.9 of it fast) is a stroke, not an angle beyond one turn.
    LoiCalculee loi;
    ResultatAvanceRapide r;
    EXPECT_FALSE(CalculeAvanceRapide({"120", "60", "2000", "1800", "100", "1", false}, loi, r));
}

TEST_F(Calculs, CoefficientsDesLargeurs)
{
    const struct {
        double a, b, c, Ca, Cv, tol;
    } cas[] = {{0.25, 0, 0.75, 5.528, 1.7596, 5e-4}, {0.5, 0, 0.5, 2 * PI, 2, 1e-9}, {0.25, 0.5, 0.25, 4.888, 2, 5e-4}};
    for (const auto& c : cas) {
        const CoefsLoi k = CoefsDepuisLargeurs(c.a, c.b, c.c);
        EXPECT_NEAR(k.Ca, c.Ca, c.tol);
        EXPECT_NEAR(k.Cv, c.Cv, c.tol);
    }
    const CoefsLoi k = CoefsVitesseConstante(50);
    EXPECT_NEAR(k.Ca, 8.01268, 5e-6);
    EXPECT_NEAR(k.Cv, 1.27526, 5e-6);
    EXPECT_DOUBLE_EQ(k.A, 0.125);
    EXPECT_DOUBLE_EQ(k.C, 0.375);
}

// ---- Standard laws, with the law table of the database ----------------------------------------
namespace {
SaisieLoiMouv Saisie(const char* nom, const char* c, const char* angle, const char* debut, const char* fin,
                     const char* vitesse, const char* part = "", const char* pas = "1", bool mm = true)
{
    SaisieLoiMouv s;
    s.NomChoisi = QString::fromLatin1(nom);
    s.Lois = Etat.Lois;
    s.Indice = IndiceLoiNommee(s.NomChoisi, s.Lois->TableLois, s.Lois->NbLois);
    s.LoiEdition = PrepareLoiEdition(s.NomChoisi, s.Indice, s.Lois->TableLois);
    s.Text0 = c;
    s.Text1 = angle;
    s.Text2 = debut;
    s.Text3 = fin;
    s.Text4 = vitesse;
    s.Text5 = part;
    s.Text5Visible = s.NomChoisi == QLatin1String("MS_Spe");
    s.Combo = pas;
    s.Millimetres = mm;
    return s;
}

struct LoisTable : ::testing::Test {
    ProgrammeLois programme;
    void Ouvre(const char* nom) { Etat.NomLoiChoisie = nom; }
};
} // namespace

TEST_F(LoisTable, VitesseConstantePersonnalisee)
{
    Ouvre("MS_Spe");
    LoiCalculee loi;
    ResultatLoiMouv r;
    ASSERT_FALSE(CalculeLoiMouv(Saisie("MS_Spe", "0.5", "90", "0", "30", "60", "50"), loi, r));
    EXPECT_EQ(loi.NbPoints, 90);
    EXPECT_EQ(r.LoiEdition.NomLoi, QStringLiteral("MS_Spe_50"));
    EXPECT_NEAR(r.LoiEdition.Ca, 8.01268, 5e-6);
    EXPECT_EQ(r.LoiEdition.CoefS, 0.5);
    // The peak velocity is Cv × S / T, the middle of the constant-velocity part.
    EXPECT_NEAR(loi.Points[45].VitesseLoi, 1.27526 * 0.03 / 0.25, 5e-6);
    EXPECT_NEAR(loi.Points[90].PositionLoi, 30, 1e-9);

    // A share typed with decimals reaches the evaluation as typed.
    LoiCalculee l125;
    ASSERT_FALSE(CalculeLoiMouv(Saisie("MS_Spe", "0.5", "90", "0", "30", "60", "12.5"), l125, r));
    EXPECT_NEAR(r.VitesseMaxi, CoefsVitesseConstante(12.5).Cv * 0.03 / 0.25, 1e-4);

    // No share at constant velocity is the plain modified sine, computed, not refused:
    // Ca = 4 pi^2 / (pi + 4), Cv = Ca / pi, and the share just below 100 still computes.
    const double pi = std::numbers::pi, ca = 4 * pi * pi / (pi + 4);
    for (const char* part : {"0", "0.0"}) {
        SCOPED_TRACE(part);
        LoiCalculee l0;
        ASSERT_FALSE(CalculeLoiMouv(Saisie("MS_Spe", "0.5", "90", "0", "30", "60", part), l0, r));
        EXPECT_NEAR(r.LoiEdition.Ca, ca, 1e-9);
        EXPECT_NEAR(r.VitesseMaxi, ca / pi * 0.03 / 0.25, 1e-9);
        EXPECT_NEAR(r.AccelerationMaxi, ca * 0.03 / (0.25 * 0.25), 1e-6);
    }
    LoiCalculee l99;
    EXPECT_FALSE(CalculeLoiMouv(Saisie("MS_Spe", "0.5", "900", "0", "30", "60", "99.9", "10"), l99, r));
}

TEST_F(LoisTable, LoiDeLaTable)
{
    Ouvre("MS");
    ASSERT_GT(IndiceLoiNommee("MS", Etat.Lois->TableLois, Etat.Lois->NbLois), 0);
    for (bool mm : {true, false}) {
        LoiCalculee loi;
        ResultatLoiMouv r;
        ASSERT_FALSE(CalculeLoiMouv(Saisie("MS", "0.5", "90", "10", "40", "60", "", "2", mm), loi, r));
        EXPECT_EQ(loi.NbPoints, 180);
        EXPECT_EQ(loi.PointsParDegre, 2);
        EXPECT_DOUBLE_EQ(loi.Points[0].PositionLoi, 10);
        EXPECT_NEAR(loi.Points[180].PositionLoi, 40, 1e-9);
        EXPECT_NEAR(r.RayonMaxi, 40, 1e-9);
        const double S = mm ? 30.0 / 1000 : 30 * PI / 180;
        EXPECT_NEAR(r.VitesseMaxi, 1.7596 * S / 0.25, 1e-3 * S / 0.25);
        EXPECT_DOUBLE_EQ(r.VitesseAffichee, Arrondi(r.VitesseMaxi, 3));
    }
    // A return stroke: negative velocities, the largest position is the start.
    LoiCalculee loi;
    ResultatLoiMouv r;
    ASSERT_FALSE(CalculeLoiMouv(Saisie("MS", "0.5", "90", "10", "0", "60"), loi, r));
    EXPECT_EQ(r.RayonMaxi, 10);
    EXPECT_LT(loi.Points[45].VitesseLoi, 0);
}

// An angle between two rows of the step (17.3 degrees at 1 point a degree) would end the
// law on row 17: every law window's calculation refuses it, naming its field, the angle,
// the step, the whole angles near it and the least step that takes it whole. At 10 points a
// degree it is computed as typed: 173 rows, the last on the stroke's end, each on the
// cycloid of 17.3 degrees, at the velocity of that span's time.
TEST_F(LoisTable, UnAngleEntreDeuxLignesEstRefuseOuCalculeTelQueTape)
{
    DonneTexte(2262, QStringLiteral("[2262 %1|%2|%3|%4]"));
    DonneTexte(2261, QStringLiteral("%1/%2"));
    DonneTexte(2263, QStringLiteral("[2263 %1]"));
    const struct Cas {
        const char* nom;
        std::function<std::optional<Avis>()> calcule;
        const char* champ;
        const char* attendu;
    } cas[] = {
        {"standard", [] { LoiCalculee l; ResultatLoiMouv r; return CalculeLoiMouv(Saisie("CYC", "0.5", "17.3", "0", "30", "60"), l, r); },
         "Text1", "[2262 17.3|1|1|17/18][2263 10]"},
        {"standard at 2", [] { LoiCalculee l; ResultatLoiMouv r; return CalculeLoiMouv(Saisie("CYC", "0.5", "17.25", "0", "30", "60", "", "2"), l, r); },
         "Text1", "[2262 17.25|2|0.5|17/17.5][2263 4]"},
        {"Hesser", [] { LoiCalculee l; return CalculeHesser({"17.3", "30", "60", "1", true}, l); },
         "Text1", "[2262 17.3|1|1|17/18][2263 10]"},
        {"liquid", [] { LoiCalculee l; ResultatLiquide r; return CalculeLiquide({"17.3", "30", "0.5", "60", "1", true}, l, r); },
         "Text1", "[2262 17.3|1|1|17/18][2263 10]"},
        {"dissymmetric MSH, zone 1", [] { LoiCalculee l; ResultatMSHDis r; return CalculeMSHDis({"60.5", "120", "30", "60", "1", true}, l, r); },
         "Text1", "[2262 60.5|1|1|60/61][2263 2]"},
        // The sum of the zones is whole; the return would start on a row the rise does not end on.
        {"dissymmetric MSH, zone 2", [] { LoiCalculee l; ResultatMSHDis r; return CalculeMSHDis({"59.5", "120.5", "30", "60", "1", true}, l, r); },
         "Text1", "[2262 59.5|1|1|59/60][2263 2]"},
        {"dissymmetric MSH, zone 2 alone", [] { LoiCalculee l; ResultatMSHDis r; return CalculeMSHDis({"60", "120.1", "30", "60", "2", true}, l, r); },
         "Text2", "[2262 120.1|2|0.5|120/120.5][2263 10]"},
        {"fast advance", [] { LoiCalculee l; ResultatAvanceRapide r; return CalculeAvanceRapide({"120.5", "60", "45", "40.5", "100", "1", true}, l, r); },
         "Text1", "[2262 120.5|1|1|120/121][2263 2]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<Avis> refus = c.calcule();
        ASSERT_TRUE(refus);
        EXPECT_EQ(refus->Texte(), QString::fromUtf8(c.attendu));
        EXPECT_EQ(NomChampLoi(*refus), QString::fromLatin1(c.champ));
    }
    // At 10 points a degree, 17.3 degrees are 173 rows of the cycloid of 17.3 degrees.
    LoiCalculee loi;
    ResultatLoiMouv r;
    ASSERT_FALSE(CalculeLoiMouv(Saisie("CYC", "0.5", "17.3", "0", "30", "60", "", "10"), loi, r));
    ASSERT_EQ(loi.NbPoints, 173);
    const double T = 17.3 / 6 / 60, S = 30.0 / 1000;
    for (int i = 0; i <= 173; ++i) {
        const double x = i / 173.0;
        ASSERT_NEAR(loi.Points[i].PositionLoi, 30 * (x - std::sin(2 * PI * x) / (2 * PI)), 1e-9) << i;
        ASSERT_NEAR(loi.Points[i].VitesseLoi, S * (1 - std::cos(2 * PI * x)) / T, 1e-9) << i;
    }
    EXPECT_NEAR(loi.Points[173].PositionLoi, 30, 1e-12);
    EXPECT_NEAR(r.VitesseMaxi, 2 * S / T, 1e-9);
    // Zones of 60.5 and 120.5 degrees at 2 a degree: the rise ends on row 121, at the top.
    LoiCalculee dis;
    ResultatMSHDis rd;
    ASSERT_FALSE(CalculeMSHDis({"60.5", "120.5", "10", "60", "2", false}, dis, rd));
    EXPECT_EQ(dis.NbPoints, 362);
    EXPECT_NEAR(dis.Points[121].PositionLoi, 10, 1e-9);
    EXPECT_LT(dis.Points[120].PositionLoi, 10);
    EXPECT_LT(dis.Points[122].PositionLoi, 10);
    EXPECT_NEAR(dis.Points[362].PositionLoi, 0, 1e-9);
}

TEST_F(LoisTable, FamilleSinusHarmonique)
{
    Ouvre("MSHC20");
    const int k = IndiceLoiNommee("MSHC20", Etat.Lois->TableLois, Etat.Lois->NbLois);
    ASSERT_GT(k, 0);
    const DefinitionLoi e = PrepareLoiEdition("MSHC20", k, Etat.Lois->TableLois);
    EXPECT_EQ(e.CoefS, 0.5);
    EXPECT_EQ(e.CoefB, Etat.Lois->TableLois[k].CoefC);
    EXPECT_EQ(e.CoefC, 2 * Etat.Lois->TableLois[k].CoefD);
    LoiCalculee loi;
    ResultatLoiMouv r;
    ASSERT_FALSE(CalculeLoiMouv(Saisie("MSHC20", "0.5", "120", "0", "20", "30"), loi, r));
    EXPECT_EQ(loi.NbPoints, 120);
    EXPECT_EQ(loi.Normalises.size(), 121u);
    EXPECT_NEAR(loi.Normalises[0].Position, 0, 1e-9);
}

TEST_F(LoisTable, SinusHarmoniqueALaVitesseDeSaCourse)
{
    // MSH, 10 to 60 mm over 120 degrees at 100 rpm: the peak velocity is 0.830 m/s.
    Ouvre("MSH");
    LoiCalculee loi;
    ResultatLoiMouv r;
    ASSERT_FALSE(CalculeLoiMouv(Saisie("MSH", "0.5", "120", "10", "60", "100"), loi, r));
    EXPECT_DOUBLE_EQ(r.VitesseAffichee, 0.830);
    // The law point file takes the normalised points: derivatives per the whole span.
    std::vector<double> pn, vn;
    for (const PointCinematique& q : loi.Normalises) {
        pn.push_back(q.Position);
        vn.push_back(q.Vitesse);
    }
    EXPECT_LT(EcartDerivee(pn, vn, 1.0 / loi.NbPoints), 5e-3);
    const double pic = std::max_element(loi.Normalises.begin(), loi.Normalises.end(), [](auto& p, auto& q) {
                           return std::fabs(p.Vitesse) < std::fabs(q.Vitesse);
                       })->Vitesse;
    EXPECT_NEAR(std::fabs(pic), 2 * Etat.Lois->TableLois[IndiceLoiNommee("MSH", Etat.Lois->TableLois, Etat.Lois->NbLois)].Cv,
                2e-3);
}

TEST_F(LoisTable, VitesseEtAccelerationSontLesDeriveesDeLaPosition)
{
    // Every law of the table, and a constant-velocity share, in the window's own units.
    QStringList noms;
    for (int i = 1; i <= Etat.Lois->NbLois; ++i)
        noms << Etat.Lois->TableLois[static_cast<size_t>(i)].NomLoi;
    noms << QStringLiteral("MS_Spe");
    ASSERT_GE(noms.size(), 10);
    for (const QString& nom : noms) {
        for (const char* c : {"0.5", "0.3"}) {
            SCOPED_TRACE((nom + " C " + c).toStdString());
            const QByteArray n = nom.toLatin1();
            Ouvre(n.constData());
            LoiCalculee loi;
            ResultatLoiMouv r;
            ASSERT_FALSE(CalculeLoiMouv(Saisie(n.constData(), c, "120", "10", "60", "100", "40", "4"), loi, r));
            std::vector<double> p, v, a;
            for (const PointLoi& d : loi.Points) {
                p.push_back(d.PositionLoi);
                v.push_back(d.VitesseLoi);
                a.push_back(d.AccelerationLoi);
            }
            const double pas = 1.0 / 4 / 6 / 100; // a quarter of a degree at 100 rpm, in seconds
            EXPECT_LT(EcartDerivee(p, v, pas, 1e-3), 5e-3);
            EXPECT_LT(EcartDerivee(v, a, pas), 3e-2); // jerk steps at the zone ends
        }
    }
}

// The coefficients given back are those of the law computed: the largest normalised
// acceleration and velocity of its rows, whatever C; the sine-harmonic family keeps its own.
TEST_F(LoisTable, CoefficientsDeLaLoiCalculee)
{
    QStringList noms;
    for (int i = 1; i <= Etat.Lois->NbLois; ++i)
        noms << Etat.Lois->TableLois[static_cast<size_t>(i)].NomLoi;
    noms << QStringLiteral("MS_Spe");
    for (const QString& nom : noms) {
        for (const char* c : {"0.5", "0.3", "0.75"}) {
            SCOPED_TRACE((nom + " C " + c).toStdString());
            const QByteArray n = nom.toLatin1();
            Ouvre(n.constData());
            LoiCalculee loi;
            ResultatLoiMouv r;
            ASSERT_FALSE(CalculeLoiMouv(Saisie(n.constData(), c, "120", "10", "60", "100", "40", "10"), loi, r));
            if (nom.startsWith(QLatin1String("MSH"))) {
                EXPECT_EQ(r.Ca, Etat.Lois->TableLois[static_cast<size_t>(
                                    IndiceLoiNommee(nom, Etat.Lois->TableLois, Etat.Lois->NbLois))].Ca);
                continue;
            }
            double a = 0, v = 0;
            for (const PointCinematique& q : loi.Normalises) {
                a = std::max(a, std::fabs(q.Acceleration));
                v = std::max(v, std::fabs(q.Vitesse));
            }
            EXPECT_NEAR(r.Ca, a, 2e-3 * a);
            EXPECT_NEAR(r.Cv, v, 2e-3 * v);
        }
    }
}

TEST_F(LoisTable, Refus)
{
    Ouvre("MS");
    const struct {
        SaisieLoiMouv s;
        QString message;
        const char* champ;
    } cas[] = {
        // C lies strictly between 0 and 1: one range for a bound, a value beyond and a text
        // that is no number.
        {Saisie("MS", "0", "90", "0", "30", "60"), Texte(1922).arg("0", "0", "1"), "Text0"},
        {Saisie("MS", "1", "90", "0", "30", "60"), Texte(1922).arg("1", "0", "1"), "Text0"},
        {Saisie("MS", "1.5", "90", "0", "30", "60"), Texte(1922).arg("1.5", "0", "1"), "Text0"},
        // A decimal comma is told, as every range refusal tells it.
        {Saisie("MS", ",5", "90", "0", "30", "60"), Texte(1922).arg(",5", "0", "1") + NoteVirgule(",5").Redige(), "Text0"},
        // Equal start and end move nothing; an empty one is said empty on its own field.
        {Saisie("MS", "0.5", "90", "0", "0", "60"), Texte(1962) + "\n" + Texte(102), "Text3"},
        {Saisie("MS", "0.5", "90", "", "30", "60"), Texte(1920), "Text2"},
        {Saisie("MS", "0.5", "90", "10", " ", "60"), Texte(1920), "Text3"},
        // Each zero names its own field.
        {Saisie("MS", "0.5", "90", "0", "30", "0"), Texte(69), "Text4"},
        {Saisie("MS", "0.5", "0", "0", "30", "60"), Texte(69), "Text1"},
        // The constant-velocity share is at least 0 and less than 100: one range for the
        // bound 100, a value beyond, a negative one and a text that is no number; empty is
        // said to be empty.
        {Saisie("MS_Spe", "0.5", "90", "0", "30", "60", "100"), Texte(1981).arg("100", "0", "100"), "Text5"},
        {Saisie("MS_Spe", "0.5", "90", "0", "30", "60", "100.5"), Texte(1981).arg("100.5", "0", "100"), "Text5"},
        {Saisie("MS_Spe", "0.5", "90", "0", "30", "60", "-0.01"), Texte(1981).arg("-0.01", "0", "100"), "Text5"},
        {Saisie("MS_Spe", "0.5", "90", "0", "30", "60", "1x0"), Texte(1981).arg("1x0", "0", "100"), "Text5"},
        {Saisie("MS_Spe", "0.5", "90", "0", "30", "60", "12,5"),
         Texte(1981).arg("12,5", "0", "100") + QLatin1Char(' ') + Texte(1963), "Text5"},
        {Saisie("MS_Spe", "0.5", "90", "0", "30", "60", ""), Texte(1920), "Text5"},
        // The law's rotation with its range: more than 0, and at least half a point at the
        // step chosen, at most the points a table holds; a negative speed with its range.
        {Saisie("MS", "0.5", "-90", "0", "30", "60"), Texte(713).arg("-90", "0", "32767"), "Text1"},
        {Saisie("MSH", "0.5", "-3", "0", "30", "60"), Texte(713).arg("-3", "0", "32767"), "Text1"},
        {Saisie("MSH", "0.5", "abc", "0", "30", "60"), Texte(713).arg("abc", "0", "32767"), "Text1"},
        {Saisie("MSH", "0.5", "1e-300", "0", "30", "60"), Texte(712).arg("1e-300", "0.5", "32767"), "Text1"},
        {Saisie("MSH", "0.5", "0.04", "0", "30", "60", "", "10"), Texte(712).arg("0.04", "0.05", "3276.7"), "Text1"},
        {Saisie("MSH", "0.5", "4000", "0", "30", "60", "", "10"), Texte(712).arg("4000", "0.05", "3276.7"), "Text1"},
        {Saisie("MS", "0.5", "90", "0", "30", "-60"), Texte(712), "Text4"},
        {Saisie("XYZ", "0.5", "90", "0", "30", "60"), Texte(103) + " ' XYZ ' " + Texte(521), ""},
    };
    for (const auto& c : cas) {
        LoiCalculee loi;
        ResultatLoiMouv r;
        const auto refus = CalculeLoiMouv(c.s, loi, r);
        ASSERT_TRUE(refus) << c.s.Text0.toStdString() << c.s.Text1.toStdString();
        EXPECT_EQ(refus->Texte(), c.message);
        EXPECT_EQ(NomChampLoi(*refus), QString::fromLatin1(c.champ));
    }
    // At 10 points per degree: a half of 1 % of 90 degrees still holds a point per zone.
    for (const char* c : {"0.01", "0.99"}) {
        LoiCalculee loi;
        ResultatLoiMouv r;
        EXPECT_FALSE(CalculeLoiMouv(Saisie("MS", c, "90", "0", "30", "60", "", "10"), loi, r)) << c;
    }
}

// The maxima shown are the law's own peaks, Cv h / T and Ca h / T² (the dissymmetry's
// factor 0.5 / min(C, 1 - C) on Ca), whatever rows the step samples: worked here from the
// laws' closed forms.
TEST_F(LoisTable, LesMaximaSontLesPicsDeLaLoiEtNonLesPlusGrandesLignes)
{
    const double h = 0.010;                     // 0 -> 10 mm, in metres
    const double cyc = 2 * PI, cycV = 2;        // the cycloid's Ca and Cv
    // The sine-harmonic rise of MSH (a 0.25, b 0.75, c 0), over half the span, with the
    // coefficient that makes it continuous: its speed peak A (a + b) / pi, per unit of the
    // whole span twice that.
    const double a = 0.25, b = 0.75, e = 2 - (a + b), h3 = (a + b) / 2;
    const double A = 1 / (((a + b) * h3 - (a + b) * b / 2 - (a * a - b * b) / PI) / PI + (e / PI) * (e / PI));
    EXPECT_NEAR(A, 5.2145661, 1e-6);
    const struct {
        const char *nom, *c, *angle, *pas;
        double vitesse, acceleration, ca;
    } cas[] = {
        // Cycloidal, C 0.1, 10 degrees at 60 rpm: T = 1/36 s; Ca x 0.5 / 0.1 = 31.4159.
        {"CYC", "0.1", "10", "5", cycV * h * 36, cyc * 5 * h * 36 * 36, cyc * 5},
        // A 1 degree cycloidal rise: T = 1/360 s, 7.2 m/s and 8,143 m/s².
        {"CYC", "0.5", "1", "10", cycV * h * 360, cyc * h * 360 * 360, cyc},
        // MSH over 16 degrees (its fewest intervals at one point per degree): T = 2/45 s,
        // 0.747 m/s at any step.
        {"MSH", "0.5", "16", "1", 2 * A * (a + b) / PI * h * 22.5, 4 * A * h * 22.5 * 22.5, 0},
        {"MSH", "0.5", "16", "2", 2 * A * (a + b) / PI * h * 22.5, 4 * A * h * 22.5 * 22.5, 0},
        {"MSH", "0.5", "16", "5", 2 * A * (a + b) / PI * h * 22.5, 4 * A * h * 22.5 * 22.5, 0},
        {"MSH", "0.5", "16", "10", 2 * A * (a + b) / PI * h * 22.5, 4 * A * h * 22.5 * 22.5, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + c.angle + " deg at " + c.pas);
        Ouvre(c.nom);
        LoiCalculee loi;
        ResultatLoiMouv r;
        ASSERT_FALSE(CalculeLoiMouv(Saisie(c.nom, c.c, c.angle, "0", "10", "60", "", c.pas), loi, r));
        EXPECT_NEAR(r.VitesseMaxi, c.vitesse, 1e-9 * c.vitesse);
        EXPECT_NEAR(r.AccelerationMaxi, c.acceleration, 1e-9 * c.acceleration);
        EXPECT_DOUBLE_EQ(r.VitesseAffichee, Arrondi(c.vitesse, 3));
        EXPECT_DOUBLE_EQ(r.AccelerationAffichee, Arrondi(c.acceleration, 3));
        if (c.ca > 0)
            EXPECT_NEAR(r.Ca, c.ca, 1e-9);
        // The curves are drawn to the same peaks.
        EXPECT_DOUBLE_EQ(loi.VitesseLoiMaxi, r.VitesseMaxi);
        EXPECT_DOUBLE_EQ(loi.AccelerationLoiMaxi, r.AccelerationMaxi);
    }
    // The figures of the report, to their printed digits.
    Ouvre("CYC");
    LoiCalculee loi;
    ResultatLoiMouv r;
    ASSERT_FALSE(CalculeLoiMouv(Saisie("CYC", "0.1", "10", "0", "10", "60", "", "5"), loi, r));
    EXPECT_DOUBLE_EQ(r.AccelerationAffichee, 407.150);
    // MSH over 16 degrees (its fewest intervals: its first zone is 1/16 of the span), 10 mm at
    // 60 rpm: the rise's peak A (a + b) / pi per unit of the rise, twice that per unit of
    // the span, 0.01 m over 16/360 s.
    Ouvre("MSH");
    ASSERT_FALSE(CalculeLoiMouv(Saisie("MSH", "0.5", "16", "0", "10", "60", "", "1"), loi, r));
    EXPECT_DOUBLE_EQ(r.VitesseAffichee, Arrondi(0.01 * 2 * 5.21456606416 * (0.25 + 0.75) / PI / (16.0 / 360), 3));
}

// Too few points for the law: refused by the law engine, with the fewest it needs.
TEST_F(LoisTable, UneLoiTropCourtePourSesPointsEstRefusee)
{
    // Texts that keep their arguments in sight, so that each value is checked in its place.
    TextesNumerotes(1500, QStringLiteral("T%1 <%2> <%3> <%4> <%5>"));
    Ouvre("CYC");
    LoiCalculee loi;
    ResultatLoiMouv r;
    // 1 degree at 2 points per degree: three points on a cycloidal rise, 4 intervals needed.
    auto refus = CalculeLoiMouv(Saisie("CYC", "0.5", "1", "30", "150", "60", "", "2"), loi, r);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->Texte(), Texte(1201).arg("CYC", "2", "4") + "\n" + Texte(1202).arg("2", "2"));
    // C 0.1 over 10 degrees: the first half is 1 degree; 20 intervals, so 2 points per degree.
    refus = CalculeLoiMouv(Saisie("CYC", "0.1", "10", "0", "10", "60", "", "1"), loi, r);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->Texte(), Texte(1201).arg("CYC", "10", "20") + "\n" + Texte(1202).arg("1", "20"));
    EXPECT_FALSE(CalculeLoiMouv(Saisie("CYC", "0.1", "10", "0", "10", "60", "", "2"), loi, r));
}

// Hesser, 21 degrees (its fewest intervals are 20: one in each of its 0.05-wide end
// zones), 10 degrees out, 60 rpm, 1 point per degree: no row at the peak speed (mid-span);
// the peaks are 1.5777614 and 5.0394673 (the law's own) times S / T and S / T².
TEST_F(Calculs, HesserMontreLesPicsDeLaLoi)
{
    const double pi2 = PI * PI, D = 58.21875 * pi2 + 40 * PI + 83.125;
    const double cv = (112.5 * pi2 + 40 * PI) / D, ca = 400 * pi2 / D;
    const double S = 10 * PI / 180, T = 21.0 / 360;
    EXPECT_NEAR(cv, 1.5777614, 1e-7);
    EXPECT_NEAR(ca, 5.0394673, 1e-7);
    for (const char* pas : {"1", "10"}) {
        LoiCalculee loi;
        ASSERT_FALSE(CalculeHesser({"21", "10", "60", pas, true}, loi));
        EXPECT_NEAR(loi.VitesseLoiMaxi, cv * S / T, 1e-9);
        EXPECT_NEAR(loi.AccelerationLoiMaxi, ca * S / (T * T), 1e-6);
    }
}

// A stroke downwards has the same peaks: maxima are magnitudes.
TEST_F(Calculs, LiquideEtAvanceRapideVersLeBasGardentLeursPics)
{
    LoiCalculee haut, bas;
    ResultatLiquide rh, rb;
    ASSERT_FALSE(CalculeLiquide({"60", "20", "0.5", "60", "1", false}, haut, rh));
    ASSERT_FALSE(CalculeLiquide({"60", "-20", "0.5", "60", "1", false}, bas, rb));
    EXPECT_GT(haut.AccelerationLoiMaxi, 0);
    EXPECT_DOUBLE_EQ(bas.VitesseLoiMaxi, haut.VitesseLoiMaxi);
    EXPECT_DOUBLE_EQ(bas.AccelerationLoiMaxi, haut.AccelerationLoiMaxi);
}

namespace {
// The fast-advance law from its zones, solved here by quadrature: over [0, q/2] the speed
// rises from 0 to V1 along a half cosine, over [q/2, q] it goes to V2 the same way, holds
// V2 until 1 - q/4 and falls to rest along a half cosine over the last q/4. Its
// displacement over [0, q] is r and over [0, 1] is 1: two equations linear in V1 and V2.
struct VitessesAvance {
    double V1 = 0, V2 = 0;
};
VitessesAvance ResoutAvanceRapide(double q, double r)
{
    auto integre = [](auto f, double a, double b) {
        const int n = 2000;
        const double h = (b - a) / n;
        double s = f(a) + f(b);
        for (int i = 1; i < n; ++i)
            s += f(a + i * h) * (i % 2 ? 4 : 2);
        return s * h / 3;
    };
    const double w = q / 2, h = q / 4;
    auto montee = [w](double x) { return (1 - std::cos(PI * x / w)) / 2; }; // 0 to 1 over w
    auto finale = [h](double x) { return (1 + std::cos(PI * x / h)) / 2; };  // 1 to 0 over h
    const double a11 = integre(montee, 0, w) + integre([&](double x) { return 1 - montee(x - w); }, w, q);
    const double a12 = integre([&](double x) { return montee(x - w); }, w, q);
    const double b = (1 - q - h) + integre([&](double x) { return finale(x - (1 - h)); }, 1 - h, 1);
    VitessesAvance v;
    v.V2 = (1 - r) / b;
    v.V1 = (r - v.V2 * a12) / a11;
    return v;
}
// The share r of the stroke at which the fast advance over q is just as fast as the
// approach (V1 = V2), by bisection.
double PartEgale(double q)
{
    double bas = 1e-6, haut = 1 - 1e-6;
    for (int i = 0; i < 200; ++i) {
        const double m = (bas + haut) / 2;
        const VitessesAvance v = ResoutAvanceRapide(q, m);
        (v.V1 > v.V2 ? haut : bas) = m;
    }
    return (bas + haut) / 2;
}
} // namespace

// A fast advance is one: zones that do not overlap (the fast advance and the final
// deceleration, a quarter of it, within the whole) and a fast phase faster than the
// approach. Both boundaries worked out here from the law's zones; cases either side, the
// issue's two cases, each refusal on its field; an accepted law's captions are its phases'
// real peaks, against the rows at ten points per degree.
TEST_F(Calculs, AvanceRapideSesZonesDecidentDuRefus)
{
    TextesAValeurs();
    const double qEgal = 0.5, rEgal = PartEgale(qEgal);
    const double total = 120, sortie = 45;
    struct Cas {
        const char* nom;
        double t1, t2, t3, t4;
        const char* champ; // empty: accepted
    };
    // The overlap: q + q / 4 = 1.
    const double qMaxi = 1 / 1.25;
    const double rEleve = 0.97;
    ASSERT_GT(rEleve, PartEgale(qMaxi)); // a share that passes at the largest q
    const Cas cas[] = {
        {"fast advance at 4/5 of the whole", 100, 100 * qMaxi, 10, 10 * rEleve, ""},
        {"fast advance just past 4/5", 100, 100 * qMaxi + 0.1, 10, 10 * rEleve, "Text2"},
        {"the reported overlap", 100, 85, 10, 9, "Text2"},
        {"fast share just above the equal speeds", total, total * qEgal, sortie, sortie * rEgal * 1.01, ""},
        {"fast share just below the equal speeds", total, total * qEgal, sortie, sortie * rEgal * 0.99, "Text4"},
        {"the reported slow fast advance", 120, 60, 45, 13.5, "Text4"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        LoiCalculee loi;
        ResultatAvanceRapide r;
        const auto refus = CalculeAvanceRapide({QString::number(c.t1, 'g', 15), QString::number(c.t2, 'g', 15),
                                                QString::number(c.t3, 'g', 15), QString::number(c.t4, 'g', 15), "60",
                                                "10", true},
                                               loi, r);
        if (*c.champ) {
            ASSERT_TRUE(refus);
            EXPECT_EQ(NomChampLoi(*refus), QString::fromLatin1(c.champ));
            EXPECT_EQ(refus->Numero(), QString::fromLatin1(c.champ) == "Text2" ? 1750 : 1751);
            continue;
        }
        ASSERT_FALSE(refus) << refus->Texte().toStdString();
        const double q = c.t2 / c.t1, T = c.t1 / 6 / 60, S = c.t3 * PI / 180;
        const VitessesAvance v = ResoutAvanceRapide(q, c.t4 / c.t3);
        EXPECT_GT(v.V1, v.V2);
        EXPECT_NEAR(r.VitesseMaxiAvance, v.V1 * S / T, 1e-6 * v.V1 * S / T);
        EXPECT_NEAR(r.VitesseApproche, v.V2 * S / T, 1e-6 * v.V1 * S / T);
        // The rows of each phase peak at its caption (the fast peak falls on a row here).
        double rapide = 0, approche = 0;
        // The row at q ends the fast advance and starts the approach.
        for (int i = 0; i <= loi.NbPoints; ++i) {
            const double x = static_cast<double>(i) / loi.NbPoints, v = std::abs(loi.Points[i].VitesseLoi);
            if (x <= q)
                rapide = std::max(rapide, v);
            if (x >= q)
                approche = std::max(approche, v);
        }
        EXPECT_NEAR(rapide, r.VitesseMaxiAvance, 1e-9 * r.VitesseMaxiAvance);
        EXPECT_NEAR(approche, r.VitesseApproche, 1e-9 * r.VitesseMaxiAvance);
        // Position never steps back.
        for (int i = 1; i <= loi.NbPoints; ++i)
            EXPECT_GE(loi.Points[i].PositionLoi, loi.Points[i - 1].PositionLoi - 1e-12) << i;
    }
}

namespace {
// The zones of a law where its acceleration rises or falls, measured on the law itself
// sampled very finely (rows `pas` degrees apart): the runs over which the acceleration
// moves one way, in degrees. Runs where it holds still are no such zone.
std::vector<std::pair<double, double>> ZonesMesurees(const std::vector<double>& a, double pas)
{
    std::vector<std::pair<double, double>> zones;
    int debut = -1, sens = 0;
    const double seuil = 1e-9 * std::max(1.0, *std::max_element(a.begin(), a.end()));
    for (size_t i = 1; i < a.size(); ++i) {
        const double d = a[i] - a[i - 1];
        const int s = d > seuil ? 1 : d < -seuil ? -1 : 0;
        if (s != sens) {
            if (sens != 0)
                zones.push_back({debut * pas, static_cast<double>(i - 1) * pas});
            debut = static_cast<int>(i - 1);
            sens = s;
        }
    }
    if (sens != 0)
        zones.push_back({debut * pas, static_cast<double>(a.size() - 1) * pas});
    return zones;
}

double PlusEtroite(const std::vector<std::pair<double, double>>& zones)
{
    double e = 1e99;
    for (const auto& [a, b] : zones)
        e = std::min(e, b - a);
    return e;
}
} // namespace

// Every law the windows compute samples what it computes: the fast advance (10 / 2 degrees,
// 10 / 9 mm, 60 rpm, the reported case) and a dissymmetric MSH with a 2-degree rise. Their
// zones where the acceleration rises or falls are measured here on the law sampled at a
// thousand points per degree; a step that leaves the shortest of them without an interval
// is refused on the field that sets it, naming the points per degree it needs; every step
// that gives it one computes, and its rows then hold each zone's acceleration.
TEST_F(Calculs, AvanceRapideEtMSHDisEchantillonnentCeQuIlsCalculent)
{
    TextesAValeurs();
    DonneTexte(1817, QStringLiteral("zone %1 pas %2"));
    const int pas[] = {1, 2, 4, 5, 10};
    const double fin = 1000;
    {
        SCOPED_TRACE("fast advance");
        const double total = 10, avance = 2;
        const LoiAvanceRapide l = PrepareAvanceRapide(avance / total, 0.9);
        std::vector<double> a;
        for (int i = 0; i <= total * fin; ++i)
            a.push_back(PointAvanceRapide(l, i / (total * fin)).Acceleration);
        const auto zones = ZonesMesurees(a, 1 / fin);
        // The advance's rise, its fall through zero to the braking peak, its return to
        // zero; the end's fall and rise.
        ASSERT_EQ(zones.size(), 5u);
        const double etroite = PlusEtroite(zones);
        const int mini = static_cast<int>(std::ceil(1 / etroite - 0.01));
        EXPECT_EQ(mini, 4); // 0.25 degree: the end's quarter waves, an eighth of the advance
        // The closed form: the velocities from the zones (solved by quadrature above).
        const VitessesAvance v = ResoutAvanceRapide(avance / total, 0.9);
        const double q = avance / total, w = q / 2, h = q / 4;
        const auto acceleration = [&](double x) {
            if (x <= w)
                return v.V1 * PI / (2 * w) * std::sin(PI * x / w);
            if (x <= q)
                return -(v.V1 - v.V2) * PI / (2 * w) * std::sin(PI * (x - w) / w);
            if (x < 1 - h)
                return 0.0;
            return -v.V2 * PI / (2 * h) * std::sin(PI * (x - 1 + h) / h);
        };
        const double T = total / 6 / 60, S = 10.0 / 1000;
        for (int p : pas) {
            SCOPED_TRACE(p);
            LoiCalculee loi;
            ResultatAvanceRapide r;
            const auto refus = CalculeAvanceRapide({"10", "2", "10", "9", "60", QString::number(p), false}, loi, r);
            if (p < mini) {
                ASSERT_TRUE(refus);
                EXPECT_EQ(NomChampLoi(*refus), "Text2");
                EXPECT_EQ(refus->Texte(), Texte(1201).arg(Texte(612), QString::number(10 * p), "40") + "\n"
                                              + Texte(1817).arg("0.25", QString::number(mini)));
                continue;
            }
            ASSERT_FALSE(refus) << refus->Texte().toStdString();
            // 1819 m/s², the caption the reported case showed over a row of zeros.
            EXPECT_NEAR(r.AccelerationAvance1, v.V1 * PI / (2 * w) * S / (T * T), 1e-5 * r.AccelerationAvance1);
            EXPECT_NEAR(r.AccelerationAvance1, 1819, 1);
            double haut = 0;
            for (int i = 0; i <= loi.NbPoints; ++i) {
                const double x = static_cast<double>(i) / loi.NbPoints;
                EXPECT_NEAR(loi.Points[i].AccelerationLoi, acceleration(x) * S / (T * T), 1e-5 * r.AccelerationAvance1) << i;
                haut = std::max(haut, loi.Points[i].AccelerationLoi);
            }
            EXPECT_GT(haut, 0.5 * r.AccelerationAvance1);
            // Each zone holds a row.
            for (const auto& [a0, b0] : zones) {
                bool tenue = false;
                for (int i = 0; i <= loi.NbPoints && !tenue; ++i)
                    tenue = static_cast<double>(i) / p >= a0 - 1e-9 && static_cast<double>(i) / p <= b0 + 1e-9;
                EXPECT_TRUE(tenue) << a0 << " " << b0;
            }
        }
    }
    {
        SCOPED_TRACE("dissymmetric MSH");
        const double z1 = 2, z2 = 2.5;
        std::vector<PointCinematique> fins;
        double ca = 0, cv = 0;
        NormaliseMSHDis(z1, z2, static_cast<int>(fin), static_cast<int>((z1 + z2) * fin), fins, ca, cv);
        std::vector<double> a;
        for (const PointCinematique& p : fins)
            a.push_back(p.Acceleration);
        const auto zones = ZonesMesurees(a, 1 / fin);
        const double etroite = PlusEtroite(zones);
        const int mini = static_cast<int>(std::ceil(1 / etroite - 0.01));
        ASSERT_GT(mini, 4); // the return's last quarter wave, shorter than the rise's first (0.25 degree)
        ASSERT_LE(mini, 10);
        // The advice names a step the list offers: the least one that reaches the need.
        int offert = mini;
        for (int p : pas)
            if (p >= mini) {
                offert = p;
                break;
            }
        for (int p : pas) {
            SCOPED_TRACE(p);
            LoiCalculee loi;
            ResultatMSHDis r;
            const auto refus = CalculeMSHDis({"2", "2.5", "10", "60", QString::number(p), false}, loi, r);
            // A step that puts zone 2's end between two rows (1 and 5 a degree) is refused on
            // zone 2 first: the return would not start where the rise ends.
            if (std::fmod(2.5 * p, 1.0) != 0) {
                ASSERT_TRUE(refus);
                EXPECT_EQ(NomChampLoi(*refus), "Text2");
                EXPECT_EQ(refus->Texte(), MessageAngleHorsPoints(2.5, p).Redige());
                continue;
            }
            if (p < mini) {
                ASSERT_TRUE(refus);
                EXPECT_EQ(NomChampLoi(*refus), "Text1");
                EXPECT_TRUE(refus->Texte().contains(Texte(1817).arg("%1", QString::number(offert)).section("%1", 1)))
                    << refus->Texte().toStdString();
                continue;
            }
            ASSERT_FALSE(refus) << refus->Texte().toStdString();
            // The rows are the law's own at their degrees, and the rise's positive phase is there.
            const double f = (z1 + z2) / z1;
            double positive = 0;
            for (int i = 0; i <= loi.NbPoints; ++i) {
                const size_t j = static_cast<size_t>(i * fin / p);
                EXPECT_NEAR(loi.Normalises[i].Acceleration, fins[j].Acceleration * f * f, 1e-9 * ca * f * f) << i;
                if (i <= z1 * p)
                    positive = std::max(positive, loi.Normalises[i].Acceleration);
            }
            EXPECT_GT(positive, 0.5 * ca * f * f);
        }
        // The reported 2-degree rise at one point per degree kept none of it: refused now.
        LoiCalculee loi;
        ResultatMSHDis r;
        EXPECT_TRUE(CalculeMSHDis({"2", "4", "10", "60", "1", false}, loi, r));
    }
}

// The advice of too coarse a step names one the list offers (1, 2, 4, 5, 10 points per
// degree): a fast advance of 10 / 2.8 degrees has end quarter waves of 2.8 / 8 = 0.35
// degree, which need 3 points per degree; 4 is advised, and computes.
TEST_F(Calculs, LeConseilDePasNommeUnPasDeLaListe)
{
    TextesAValeurs();
    DonneTexte(1817, QStringLiteral("zone %1 pas %2"));
    const int liste[] = {1, 2, 4, 5, 10};
    const double avance = 2.8, zone = avance / 8;
    const int besoin = static_cast<int>(std::ceil(1 / zone));
    ASSERT_EQ(besoin, 3);
    int offert = 0;
    for (int p : liste)
        if (p >= besoin && offert == 0)
            offert = p;
    const QString avanceTexte = QString::number(avance);
    for (int p : liste) {
        SCOPED_TRACE(p);
        LoiCalculee loi;
        ResultatAvanceRapide r;
        const auto refus = CalculeAvanceRapide({"10", avanceTexte, "10", "9", "60", QString::number(p), false}, loi, r);
        EXPECT_EQ(refus.has_value(), p < besoin);
        if (refus)
            EXPECT_TRUE(refus->Texte().endsWith(Texte(1817).arg(QString::number(zone), QString::number(offert))))
                << refus->Texte().toStdString();
    }
}
