// The globoidal indexer's capacities at the five inertia levels, value by value.
// Each expected value was worked out independently of the program, from the rating rules:
// loads point by point along the sweep, capacities at the end of each pass, combination.
#include "BalayageFin.h"
#include "LoisFermees.h"
#include "RangeesGlobiques.h"
#include "globoidal/calc/CalculGlobique.h"
#include "globoidal/FenetreGlobique.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "support/EtudesGlobiques.h"
#include "support/Support.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr double Depart = 387420489.0; // 9^9, a capacity that nothing lowered

// Housing 4, 8 rollers 26 x 12 mm on a 90 mm turret, 125 mm centre distance, 8 stops over
// 120 degrees, 15 % preload, 200 Nm shaft (the reference study), its modified sine typed as
// "MS_Spe" (0.25, 0, 0.75).
EntreesIndexeur Reference()
{
    EntreesIndexeur e = IndexeurReference();
    e.NomLoi = QStringLiteral("MS_Spe");
    e.CoefSpeA = 0.25;
    e.CoefSpeB = 0;
    e.CoefSpeC = 0.75;
    return e;
}

class CapaciteGlobique : public ::testing::Test {
protected:
    void SetUp() override
    {
        TextesNumerotes(800);
    }

    // Runs the calculation; false (with the reason) when it is refused.
    ::testing::AssertionResult Calcule(const EntreesIndexeur& e)
    {
        t = TravailIndexeur{};
        r = CalculaCapaciteIndexador(e, t);
        if (!r.accepte)
            return ::testing::AssertionFailure() << "refused: " << TexteRefus(r.refus).toStdString();
        champs = ChampsResultats(r.resultats);
        return ::testing::AssertionSuccess();
    }
    // Level 1 to 5 (0 to 100 % inertia), row of the reference tables.
    double TC(int niveau, int rangee) const { return RangeeCapacite(t.Capacites[niveau - 1], rangee); }
    const ChampResultat& Champ(const char* nom) const { return champs.at(QString::fromLatin1(nom)); }

    TravailIndexeur t;
    ResultatIndexeur r;
    ResultatsGlobiques champs; // as the window shows them
};

// Relative comparison: the values are carried to 10 significant digits.
#define EXPECT_REL(valeur, attendu) EXPECT_NEAR(valeur, attendu, 1e-9 * std::fabs(attendu) + 1e-9)

} // namespace

// ---------------------------------------------------------------------------------------
// One complete case.

TEST_F(CapaciteGlobique, CasDeReference)
{
    ASSERT_TRUE(Calcule(Reference()));
    // D = 1.023622 in, H = 0.472441 in, r_p = 90/25.4 + H/2 = 3.779528 in.
    // Law: K4 = 0.25/pi + 0.75/pi = 0.318310, K7 = -0.068076 -> Ca = 1/(K4 + 2 K7) = 5.527957,
    // Cv = Ca K4 = 1.759603; the peaks of v (1 - k/4 + k/4 a/Ca) are the law's own, between
    // its tabulated points (1.403772, 1.196852, 1.071449, 0.987300; the 60 points gave
    // 1.403661, 1.196843, 1.071076, 0.986897).
    EXPECT_REL(t.Ca, 5.52795707054409);
    double F[6] = {0, 1.7596033859537703};
    for (int l = 2; l <= 5; ++l)
        F[l] = FacteurArbreFin(SinusModifieFerme(), (l - 1) / 4.0);
    for (int l = 1; l <= 5; ++l)
        EXPECT_NEAR(t.Facteurs[l - 1], F[l], 1e-9) << l;

    // Level 0 %, one pass: S = 827387, TG1 = 2002.85 lbf/in2, TG2 = 63.5624 lbf, TG5 = 70.6585 lbf.
    //  TC6  = 4900/4.44822 x 100 / (24 x 827387 / 8)^0.3 = 110156 / 82.88    = 1329.11
    //  TC7  = 38.5 x 17000 / 2002.85 = 326.784;  TC8 = 38.5 x 3000 / 2002.85 = 57.668
    //  TC9  = 7100/4.44822 x 100 / 63.5624 = 2511.15
    //  TC10 = 100 x 17000 / 2002.85 = 848.79;    TC11 = 100 x 3000 / 2002.85 = 149.786
    //  TC12 = 75200 / 70.6585 = 1064.27
    //  TC18 = 0.9 x 120/360 x 8 / 1.759603 x 200 / 0.112985 = 2414.38 (the typed N·m carried over)
    //  TC16 = min(TC9, TC10, TC18) = TC10; TC12 > TC10 so X = TC10 and TC17 = TC10;
    //  TC14 = min(TC7, TC6) = TC7; the nitrided cam's B10 is 38.5 % of X: TC15 = min(0.385 TC10, TC6) = TC7.
    // Level 25 %: TC11 < TC12 <= TC10, so X = TC12 = 1242.46 = TC17, TC15 = 0.385 x 1242.46.
    // Level 50 %: X = TC12 = 1341.71 = TC17, TC15 = 0.385 x 1341.71.
    // Level 75 %: TC12 (1343.31) < TC11 (1879.95): TC15 = min(0.385 TC11, TC6) = TC8 = 723.78 and
    //  X = TC11, so TC17 = min(TC9 4088.29, 1879.95, TC18 3966.10) = 1879.95.
    // The input shaft's limit, as output torque: 0.9 beta/360 Na / F x the shaft's 200 N·m.
    const auto Arbre = [&](int l) { return 0.9 * 120 / 360 * 8 / F[l] * 200 / 0.112985; };
    const double attendu[6][13] = {
        {},
        {1329.109628, 326.7840977, 57.66778194, 2511.146285, 848.7898641, 149.7864466, 1064.274131, 0, 326.7840977,
         326.7840977, 848.7898641, 848.7898641, Arbre(1)},
        {1710.576801, 567.4741113, 100.1424902, 3175.469592, 1473.958731, 260.1103642, 1242.45988, 25, 567.4741113,
         0.385 * 1242.45988, 1473.958731, 1242.45988, Arbre(2)},
        {2180.679461, 2153.940279, 380.1071081, 3756.236056, 5594.650076, 987.2911898, 1341.709959, 50, 2153.940279,
         0.385 * 1341.709959, Arbre(3), 1341.709959, Arbre(3)},
        {2556.512624, 4101.417088, 723.7794862, 4088.288716, 10653.0314, 1879.946717, 1343.31352, 75, 2556.512624,
         723.7794862, Arbre(4), 1879.946717, Arbre(4)},
        {2369.9572, 4379.115438, 772.7850774, 4213.236233, 11374.32581, 2007.233967, 1344.920919, 100, 2369.9572,
         772.7850774, 4213.236233, 2007.233967, Arbre(5)},
    };
    for (int l = 1; l <= 5; ++l)
        for (int f = 6; f <= 18; ++f)
            EXPECT_NEAR(TC(l, f), attendu[l][f - 6], 2e-9 * std::fabs(attendu[l][f - 6]) + 1e-6)
                << "level " << l << " field " << f;

    // Geometry extremes (in, rad), the cam's own between the sampled points: the sampled
    // rows alone gave 0.074967, 0.537107, 0.388831, 0.547782 and 0.337149.
    const double eg[10] = {0, 0.074649186979764304, 0.53708650104324995, 0.38873479272701017, 0.54773294336820366,
                           1.1414705952729642, 0.33547428027639353, 0, 0.54773294336820366, 0.33547428027639353};
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9})
        EXPECT_NEAR(ExtremeNumero(t.Extremes, i), eg[i], 1e-9) << i;

    // The fields, in Nm (x 0.112985), rounded to 2 decimals.
    EXPECT_EQ(Champ("Label46").texte, QStringLiteral("95.9"));    // TC16, 0 %: 848.79 x 0.112985 = 95.900
    EXPECT_EQ(Champ("Label165").texte, QStringLiteral("140.38")); // TC17, 25 %: 1242.46 x 0.112985
    EXPECT_EQ(Champ("Label162").texte, QStringLiteral("81.78"));  // TC15, 75 %: 723.78 x 0.112985
    EXPECT_EQ(Champ("Label41").texte, QStringLiteral("36.92"));   // TC14, 0 %: 326.78 x 0.112985
    EXPECT_EQ(Champ("Label119").texte, QStringLiteral("272.79")); // TC18, 0 %: 0.9 x 120/360 x 8 / Cv x 200 Nm
    // Pressure angle 65.40 degrees: red. Rib at the outer end 0.075 in: red.
    EXPECT_EQ(Champ("Label63").texte, QStringLiteral("65.4"));
    EXPECT_TRUE(Champ("Label63").rouge);
    EXPECT_TRUE(Champ("Label26").rouge);
    EXPECT_FALSE(Champ("Label24").rouge); // 0.537 in against D/4 = 0.256 and 0.25
}

// ---------------------------------------------------------------------------------------
// Loads on each flank, with and without preload.

TEST_F(CapaciteGlobique, FlancsEtPrecontrainte)
{
    // At 0 % the output load is 100 everywhere. Where both flanks touch, the roller bears 100
    // whatever the preload: the peak force (TC9 at 0 %) is the same with 0 and 15 %. Where only
    // the second flank touches it bears 100 + P%: with 40 % that exceeds the peak, TC9 drops.
    // Where only the first touches it bears P% - 100 when that is not negative: nothing here.
    // At 100 % the load follows the acceleration; the lone flanks add or take the preload.
    const struct {
        double precontrainte;
        int niveau;
        double tc6, tc9, tc10, tc12;
    } cas[] = {
        {0, 1, 1392.336863, 2511.146285, 976.1083437, 1064.274131},
        {15, 1, 1329.109628, 2511.146285, 848.7898641, 1064.274131},
        {40, 1, 1212.785755, 2406.048781, 697.2202455, 1064.274131},
        {0, 5, 2645.374581, 4643.412843, 13539.45981, 1547.770287},
        {15, 5, 2369.9572, 4213.236233, 11374.32581, 1344.920919},
        {40, 5, 1963.123917, 3389.139656, 8921.679215, 1103.81303},
        {0, 3, 2357.931831, 3756.236056, 10929.8337, 1358.396319},
        {40, 3, 1864.482572, 3149.970245, 2299.583806, 1101.649224},
    };
    for (const auto& k : cas) {
        EntreesIndexeur e = Reference();
        e.Precontrainte = k.precontrainte;
        ASSERT_TRUE(Calcule(e));
        SCOPED_TRACE(testing::Message() << "preload " << k.precontrainte << " level " << k.niveau);
        EXPECT_REL(TC(k.niveau, 6), k.tc6);
        EXPECT_REL(TC(k.niveau, 9), k.tc9);
        EXPECT_REL(TC(k.niveau, 10), k.tc10);
        EXPECT_REL(TC(k.niveau, 12), k.tc12);
    }
}

// ---------------------------------------------------------------------------------------
// c or c' at each inertia level.

TEST_F(CapaciteGlobique, SymetrieSelonNiveau)
{
    // Every level reaches its inertia share at the law's real peak acceleration, that of its
    // shorter part: Ca / (2 x 0.3) for c = 0.3 and for c = 0.7. At 100 % with c = 0.7 the load
    // is 100 x a x 2 x 0.3 / Ca and peaks at exactly -100 % on the deceleration side.
    const struct {
        double c;
        int niveau;
        double tc6, tc7, tc9, tc12;
    } cas[] = {
        {0.3, 3, 2310.364777, 3739.809589, 3780.867861, 1019.434125},
        {0.3, 4, 2921.437398, 4304.921657, 3991.194426, 1022.834664},
        {0.3, 5, 3127.196288, 4716.728303, 4137.75571, 1026.257966},
        {0.7, 3, 2364.035128, 3789.712192, 4522.009875, 1809.636830},
        {0.7, 4, 3337.490644, 6164.626137, 6429.702815, 1823.668794},
        {0.7, 5, 3127.196288, 4716.728303, 4137.75571, 1026.257966},
    };
    for (const auto& k : cas) {
        EntreesIndexeur e = Reference();
        e.Symetrie = k.c;
        ASSERT_TRUE(Calcule(e));
        SCOPED_TRACE(testing::Message() << "c " << k.c << " level " << k.niveau);
        EXPECT_REL(TC(k.niveau, 6), k.tc6);
        EXPECT_REL(TC(k.niveau, 7), k.tc7);
        EXPECT_REL(TC(k.niveau, 9), k.tc9);
        EXPECT_REL(TC(k.niveau, 12), k.tc12);
    }

    // The c = 0.7 law is the c = 0.3 law run backwards, and at 100 % both take 0.3: the roller
    // sees the same loads, so the part capacities are the same.
    EntreesIndexeur e = Reference();
    e.Symetrie = 0.3;
    ASSERT_TRUE(Calcule(e));
    const CapacitesNiveau trois = t.Capacites[4];
    e.Symetrie = 0.7;
    ASSERT_TRUE(Calcule(e));
    for (int f = 6; f <= 12; ++f)
        EXPECT_REL(TC(5, f), RangeeCapacite(trois, f)) << f;
}

// ---------------------------------------------------------------------------------------
// More stops than rollers: 2^0.3 on the roller, lambda^0.3 on the cam.

TEST_F(CapaciteGlobique, PlusDArretsQueDeGalets)
{
    const struct {
        double arrets, angle, lambda;
        double S1;   // load sum of the single pass at 0 %
        double tc6;  // at 0 %
    } cas[] = {
        // 16 stops, 240 degrees typed (120 used): TC6 = 110156 / (24 x S/16)^0.3 x 2^0.3.
        {16, 240, 2, 0, 2425.74186},
        // 24 stops, 360 typed: S = 356125.47, (24 x S / 24)^0.3 = 46.29:
        // TC6 = 110156 / 46.29 x 1.2311444 = 2929.80 (with 3^0.3 it would be 3308.7).
        {24, 360, 3, 356125.4667, 2929.79957},
    };
    for (const auto& k : cas) {
        EntreesIndexeur e = Reference();
        e.NbArrets = k.arrets;
        e.AngleIndexage = k.angle;
        ASSERT_TRUE(Calcule(e));
        SCOPED_TRACE(testing::Message() << "stops " << k.arrets);
        EXPECT_REL(TC(1, 6), k.tc6);
        if (k.S1 > 0)
            EXPECT_NEAR(TC(1, 6), 4900 / 4.44822 * 100 / std::pow(24 * k.S1 / k.arrets, 0.3) * std::pow(2.0, 0.3), 1e-4);
        // One pass, so the pass values are the capacities: the cam B10 torques are 38.5 % of
        // the cam limits times lambda^0.3 (2^0.3 = 1.2311444, 3^0.3 = 1.3903891).
        for (int l = 1; l <= 5; ++l) {
            EXPECT_NEAR(TC(l, 7) / TC(l, 10), 0.385 * std::pow(k.lambda, 0.3), 1e-12) << l;
            EXPECT_NEAR(TC(l, 8) / TC(l, 11), 0.385 * std::pow(k.lambda, 0.3), 1e-12) << l;
        }
    }
}

TEST_F(CapaciteGlobique, PlusDArretsDepartDuBalayage)
{
    // 16 stops, 8 rollers: the sweep starts on turn n = 1 with the previous cam angle at beta,
    // so the first step of the roller counts from beta, not from 0 (TC6 at 100 % would be 3721.99).
    EntreesIndexeur e = Reference();
    e.NbArrets = 16;
    e.AngleIndexage = 240;
    ASSERT_TRUE(Calcule(e));
    EXPECT_REL(TC(5, 6), 3723.505806);
    EXPECT_REL(TC(1, 6), 2425.74186);
}

// ---------------------------------------------------------------------------------------
// Ties in the combination. A law whose flanks are 1 % wide has zero acceleration at every
// tabulated position, so at 100 % the output load is 0 and only a lone first flank bears the
// preload. With a preload of a few 1e-4 % most capacities stay at their start value 9^9.

TEST_F(CapaciteGlobique, EgalitesDansLaCombinaison)
{
    EntreesIndexeur e = Reference();
    e.CoefSpeA = 0.01;
    e.CoefSpeB = 0;
    e.CoefSpeC = 0.01;

    // P% = 3e-4: TG1 = 5.55e-4, TG5 = 1.18e-4: TC8 = 115500 / 5.55e-4 = 2.08e8, every other
    // part capacity is 9^9, so TC12 = TC11 (= TC10). TC12 is not below TC11: TC15 takes the
    // hardened-cam B10 TC7 (9^9), not TC8. X = TC11 = 9^9 and TC17 = 9^9. The shaft's
    // capacity of 0 sets no limit (TC18 = 0, ignored): the law's narrow flanks, which the
    // shaft sees between the tabulated points, would govern otherwise. The nitrided cam's
    // B10 is its contact limit's (TC8) in the share X / TC11 = 1.
    e.CapaciteArbreEntree = 0;
    e.Precontrainte = 3e-4;
    ASSERT_TRUE(Calcule(e));
    EXPECT_EQ(TC(5, 11), Depart);
    EXPECT_EQ(TC(5, 12), Depart);
    EXPECT_NEAR(TC(5, 8), 208195888.7, 1);
    EXPECT_NEAR(TC(5, 15), 208195888.7, 1);
    EXPECT_EQ(TC(5, 17), Depart);
    EXPECT_EQ(TC(5, 18), 0);

    // P% = 4.5e-4: TG1 = 8.32e-4 so TC11 = 3.605e8 < 9^9 while TC10 and TC12 stay 9^9:
    // TC12 = TC10 takes X = TC12, and TC17 = min(TC9, X) = 9^9 (not TC11).
    e.Precontrainte = 4.5e-4;
    ASSERT_TRUE(Calcule(e));
    EXPECT_EQ(TC(5, 10), Depart);
    EXPECT_EQ(TC(5, 12), Depart);
    EXPECT_NEAR(TC(5, 11), 360512361.5, 1);
    EXPECT_EQ(TC(5, 9), Depart);
    EXPECT_EQ(TC(5, 17), Depart);
    EXPECT_EQ(TC(5, 16), Depart);
    // TC12 = TC10 > TC11: the nitrided cam is rated at X = 9^9, its B10 38.5 % of it (below TC6).
    EXPECT_NEAR(TC(5, 15), 0.385 * Depart, 1);
    EXPECT_GT(TC(5, 6), TC(5, 15));
}

// ---------------------------------------------------------------------------------------
// Colour limits.

TEST_F(CapaciteGlobique, AngleDePressionLimite)
{
    // Centre distances that put the largest pressure angle a few 1e-9 degree on either side of
    // 53: both show "53", only the one above is red.
    const struct {
        double entraxe;
        bool rouge;
    } cas[] = {{143.73442528716194, true}, {143.73442529316193, false}};
    for (const auto& k : cas) {
        EntreesIndexeur e = Reference();
        e.Entraxe = k.entraxe;
        ASSERT_TRUE(Calcule(e));
        EXPECT_EQ(Champ("Label63").texte, QStringLiteral("53")) << k.entraxe;
        EXPECT_EQ(Champ("Label63").rouge, k.rouge) << k.entraxe;
    }
}

TEST_F(CapaciteGlobique, EpaisseursLimites)
{
    // Turret radii that put one rib thickness (the cam's own, between the sampled points)
    // 2e-9 to 4e-9 in on either side of its limit.
    // D = 20 mm: D/4 = 0.19685 in, below 0.25 and 0.28, so those govern.
    // D = 32 mm: D/4 = 0.31496 in governs every row.
    const struct {
        double diametre, rayon;
        const char* champ;
        int extreme;
        double limite;
        bool rouge;
    } cas[] = {
        {20, 106.68002140676606, "Label24", 2, 0.25, false},
        {20, 106.68002160676605, "Label24", 2, 0.25, true},
        {20, 99.94606608928575, "Label25", 3, 0.28, false},
        {20, 99.94606628928574, "Label25", 3, 0.28, true},
        {20, 90.77106608928575, "Label26", 1, 0.28, false},
        {20, 90.77106628928574, "Label26", 1, 0.28, true},
        {32, 89.30518031502908, "Label24", 2, 32 / 25.4 / 4, false},
        {32, 89.30518051502906, "Label24", 2, 32 / 25.4 / 4, true},
        {32, 83.30518031502908, "Label25", 3, 32 / 25.4 / 4, false},
        {32, 83.30518051502906, "Label25", 3, 32 / 25.4 / 4, true},
    };
    for (const auto& k : cas) {
        EntreesIndexeur e = Reference();
        e.DiametreGalet = k.diametre;
        e.RayonTourelle = k.rayon;
        ASSERT_TRUE(Calcule(e));
        SCOPED_TRACE(testing::Message() << k.champ << " R " << k.rayon);
        const double ep = ExtremeNumero(t.Extremes, k.extreme);
        EXPECT_NEAR(ep, k.limite, 1e-8);
        EXPECT_EQ(ep < k.limite, k.rouge); // the radius put it on the intended side
        EXPECT_NEAR(Champ(k.champ).texte.toDouble(), k.limite * 25.4, 6e-4);
        EXPECT_EQ(Champ(k.champ).rouge, k.rouge);
    }
}

// ---------------------------------------------------------------------------------------
// The end of a pass.

TEST_F(CapaciteGlobique, FinDePasseExactementALaLimite)
{
    // Centre distance 126 mm and this turret radius put the trailing edge of the roller exactly
    // on the engagement limit (theta_b - theta_w = 0.0) at the last point of the pass: the point
    // is still rated, and the next one ends the pass. Ending the pass on it would drop its
    // load and raise TC6 to 1348.95 (0 %) and 2369.93 (100 %).
    EntreesIndexeur e = Reference();
    e.Entraxe = 126;
    e.RayonTourelle = 89.96098530710366;
    ASSERT_TRUE(Calcule(e));
    EXPECT_REL(TC(1, 6), 1343.90116);
    EXPECT_REL(TC(5, 6), 2349.389405);
    EXPECT_REL(TC(1, 9), 2584.640215);
    EXPECT_REL(TC(1, 12), 1094.391205);
}

TEST_F(CapaciteGlobique, ChargeRameneeAuPicReelDeLaLoi)
{
    // A dissymmetric law reaches its peak acceleration in its shorter part: every level's
    // inertia share is taken from that peak, found here by sampling the law finely.
    for (double c : {0.3, 0.7, 0.62}) {
        SCOPED_TRACE(testing::Message() << "c " << c);
        EntreesIndexeur e = Reference();
        e.Symetrie = c;
        ASSERT_TRUE(Calcule(e));
        LoiIndexeurGlobique loi;
        loi.w1 = 0.25;
        loi.w2 = 0;
        loi.w3 = 0.75;
        loi.w4 = 0;
        loi.c = c;
        ASSERT_TRUE(loi.Prepare());
        double pic = 0;
        for (int i = 0; i <= 100000; ++i)
            pic = std::max(pic, std::fabs(loi.Evalue(i / 100000.0).a));
        // The factors are the law's peaks between its tabulated points too.
        for (int k = 1; k <= 4; ++k) {
            const double f = k / 4.0;
            double facteur = 0;
            for (int p = 1; p <= 200000; ++p) {
                const LigneLoiGlobique l = loi.Evalue(p / 200000.0);
                facteur = std::max(facteur, l.v * (1 - f + f * l.a / pic));
            }
            EXPECT_NEAR(t.Facteurs[k], facteur, 1e-8 * facteur) << k;
        }
    }
}

// ---------------------------------------------------------------------------------------
// A B10 rating beyond the mechanism's limit torque: with a 100 N·m input shaft, at 50 %
// inertia the reference case rates the hardened cam's B10 life at TC14 = 2153.94 lbf in, but
// the shaft limits the mechanism to TC16 = TC18 = 1774.82. The B10 cell shows the limit that
// governs, marked, and the note says why; cells within their limit are unmarked, and no B10
// cell passes its limit.
TEST_F(CapaciteGlobique, UneCapaciteB10AuDelaDeSaLimiteMontreLaLimite)
{
    TextesNumerotes(1100);
    EntreesIndexeur reference = Reference();
    reference.CapaciteArbreEntree = 100;
    ASSERT_TRUE(Calcule(reference));
    constexpr double Nm = 0.112985;
    int bornees = 0;
    for (int l = 1; l <= 5; ++l) {
        for (const auto& [b10, limite, label, labelLimite] :
             {std::tuple{14, 16, 41, 46}, std::tuple{15, 17, 159, 164}}) {
            SCOPED_TRACE("level " + std::to_string(l) + " row " + std::to_string(b10));
            const ChampResultat& cellule = champs.at(QStringLiteral("Label%1").arg(label + l - 1));
            const ChampResultat& celluleLimite = champs.at(QStringLiteral("Label%1").arg(labelLimite + l - 1));
            const bool audela = TC(l, b10) > TC(l, limite);
            const double gouverne = std::min(TC(l, b10), TC(l, limite)) * Nm;
            EXPECT_EQ(cellule.texte, TexteResultat(gouverne, 2) + (audela ? QStringLiteral("*") : QString()));
            EXPECT_LE(Val(cellule.texte), Val(celluleLimite.texte));
            bornees += audela;
        }
    }
    // 50 %: TC14 = 2153.94 > TC16 = 0.9 x 120/360 x 8 / F x 100 / 0.112985 = 1774.82; and at
    // 0 % the hardened B10 326.78 stays below its limit 848.79.
    const double arbre = 0.9 * 120 / 360 * 8 / t.Facteurs[2] * 100 / Nm;
    EXPECT_NEAR(TC(3, 16), arbre, 1e-9 * arbre);
    EXPECT_GT(TC(3, 14), TC(3, 16));
    EXPECT_EQ(Champ("Label43").texte, TexteResultat(arbre * Nm, 2) + "*");
    EXPECT_EQ(Champ("Label41").texte, QStringLiteral("36.92"));
    EXPECT_GT(bornees, 0);
    EXPECT_EQ(Champ("NoteB10").texte, QStringLiteral("T1041"));

    // A case whose every B10 is within its limit has no note.
    EntreesIndexeur e = Reference();
    e.CapaciteArbreEntree = 0;
    e.CapaciteB10 = 100;
    ASSERT_TRUE(Calcule(e));
    for (int l = 1; l <= 5; ++l)
        EXPECT_LE(TC(l, 14), TC(l, 16)) << l;
    EXPECT_TRUE(Champ("NoteB10").texte.isEmpty());
}

// ---------------------------------------------------------------------------------------
// The geometry's own extremes, not those of the sampled points.

TEST_F(CapaciteGlobique, ExtremesDeLaGeometrieEntreLesPoints)
{
    // The reference study (housing 4: r_p = turret radius + H/2) at a few centre distances
    // and turret radii: what the window shows is the extreme of the fine scan to its last
    // digit, wherever the sampled rows happen to fall.
    const struct {
        double entraxe, rayon;
    } cas[] = {{125, 90}, {110, 80}, {140, 90}, {118, 70}, {160, 110}};
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << "C " << k.entraxe << " R " << k.rayon);
        EntreesIndexeur e = Reference();
        e.Entraxe = k.entraxe;
        e.RayonTourelle = k.rayon;
        ASSERT_TRUE(Calcule(e));
        const ExtremesFins fin = ExtremesParBalayageFin(k.entraxe, k.rayon + 6, 26, 12, 8, 120);
        // Half the last printed digit, and a little for the scan's own step.
        EXPECT_NEAR(Champ("Label63").texte.toDouble(), fin.pressionDegres, 0.005 + 1e-6);
        EXPECT_NEAR(Champ("Label24").texte.toDouble(), fin.epaisseurs[0], 0.0005 + 1e-6);
        EXPECT_NEAR(Champ("Label25").texte.toDouble(), fin.epaisseurs[1], 0.0005 + 1e-6);
        EXPECT_NEAR(Champ("Label26").texte.toDouble(), fin.epaisseurs[2], 0.0005 + 1e-6);
    }
}

// The pressure angle counts at a roller while it bears. Twelve rollers of 28.9 mm on a 60 mm
// pitch radius (0.04 mm apart at their roots: 29 mm ones would overlap) leave the ribs so thin that a roller in mid-window touches no flank at all,
// and one entering touches only its back flank, which the accelerating turret pushes it off
// beyond the preload: there the rollers run nearer the cam axis at speed than any bearing
// roller, and the angle they would give is not the cam's.
TEST_F(CapaciteGlobique, PressionDuGaletQuiNePortePas)
{
    EntreesIndexeur e = Reference();
    e.Entraxe = 125;
    e.RayonTourelle = 54; // housing 4: r_p = 54 + 12/2
    e.NbArrets = 12;
    e.NbGalets = 12;
    e.DiametreGalet = 28.9;
    ASSERT_TRUE(Calcule(e));
    const PressionsIndexeurFines fines = PressionsIndexeurParBalayageFin(125, 60, 28.9, 12, 120, 15);
    ASSERT_GT(fines.dansLaFenetre, fines.portee + 1);
    // Where a roller begins to bear: the scan's step (1/40,000 of the index) reaches it
    // within 0.005 degrees from below.
    const double angle = t.Extremes.AnglePressionMaxi * 180 / std::numbers::pi;
    EXPECT_GE(angle, fines.portee - 1e-6);
    EXPECT_LT(angle, fines.portee + 0.005);
}
