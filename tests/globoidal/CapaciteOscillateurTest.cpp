// The globoidal oscillator's calculation, value by value. Each expected value was worked out
// independently of the program, from the rating rules: flank angles, the two zone laws and
// their samples, the sweep of every roller through zones A and C, the capacities per roller
// and their combination.
#include "LoisFermees.h"
#include "PressionOscillateurFine.h"
#include "RangeesGlobiques.h"
#include "globoidal/calc/CalculGlobique.h"
#include "study/EntreesOscillateurEtat.h"
#include "globoidal/FenetreGlobique.h"
#include "platform/Nombres.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"
#include "support/EtudesGlobiques.h"
#include "support/Support.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

DefinitionLoi Loi(const char* nom, int code, double a, double b, double c, double s = 0.5)
{
    DefinitionLoi l;
    l.NomLoi = QString::fromLatin1(nom);
    l.CodeMan = code;
    l.CoefA = a;
    l.CoefB = b;
    l.CoefC = c;
    l.CoefD = 1 - a - b - c;
    l.CoefS = s;
    return l;
}
DefinitionLoi LoiMS() { return Loi("MS", 5, 0.25, 0, 0.75); }
DefinitionLoi LoiMSH() { return Loi("MSH", 9, 0.25, 0, 0.75); }

// Housing 3 (160 mm centre distance, 112 mm turret, 0.15 kgm²), 4 rollers 26 x 12 mm 40 degrees
// apart, swing 60 degrees over zones 120 / 60 / 100 / 80, 15 % preload, 400 Nm shaft;
// modified sine (code 5) out, its second-family form (code 9) back.
void Reference()
{
    OscillateurReferenceEtat(100, LoiMS(), LoiMSH());
    TextesNumerotes(800);
}

void Zones(int a, int b, int c)
{
    auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
    d.AngleA = a;
    d.AngleB = b;
    d.AngleC = c;
    d.AngleD = 360 - a - b - c;
}

class CapaciteOscillateur : public ::testing::Test {
protected:
    void SetUp() override { Reference(); }

    ::testing::AssertionResult Calcule()
    {
        r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        if (!r.accepte)
            return ::testing::AssertionFailure() << "refused: " << TexteRefus(r.refus).toStdString();
        return ::testing::AssertionSuccess();
    }
    // Row of the reference tables (0 the input shaft's ratio), level 1 to 5 (0 to 100 % inertia).
    double TC(int rangee, int niveau) const
    {
        return rangee == 0 ? t.RapportArbre[niveau - 1] : RangeeCapacite(t.Capacites[niveau - 1], rangee);
    }
    // Sample `pas` of a zone's law: position (q = 0), velocity (1), acceleration (2).
    double Ech(int zone, int pas, int q) const
    {
        const LigneLoiGlobique& l = t.EchantillonsLois[zone][pas];
        return q == 0 ? l.s : q == 1 ? l.v : l.a;
    }
    // The result fields as the window shows them.
    const ChampResultat& Champ(const char* nom) const
    {
        champs = ChampsResultats(r.resultats);
        return champs.at(QString::fromLatin1(nom));
    }
    mutable ResultatsGlobiques champs;

    TravailOscillateur t;
    ResultatOscillateur r;
};

#define EXPECT_REL(valeur, attendu) EXPECT_NEAR(valeur, attendu, 1e-9 * std::fabs(attendu) + 1e-9)

} // namespace

// ---------------------------------------------------------------------------------------
// One complete case.

TEST_F(CapaciteOscillateur, CasDeReference)
{
    ASSERT_TRUE(Calcule());
    // D = 1.023622 in, H = 0.472441 in, RG = 112/25.4 + H/2 = 4.645669 in.
    // Flanks: 40 (3 - 4)/2 + 30 = 10, 40 - 10 = 30, 20 + 0.75 D/RG x 57.29578 = 29.47 -> 29.5 -> 30.
    // Cam: 2 x 6.299213 - (2 RG - H + 0.063) cos 30 - D sin 30 = 4.394665 in = 111.62 mm.
    EXPECT_EQ(Champ("Label16").texte, QStringLiteral("111.62"));
    EXPECT_EQ(Champ("Label17").texte, QStringLiteral("107.81"));
    EXPECT_EQ(Champ("Label53").texte, QStringLiteral("100.68"));
    EXPECT_EQ(Champ("Label73").texte, QStringLiteral("98.48"));
    // Inertia: 4 x 6.30168e-05 x D² H (RG² + D²/8 + H²/12) + 0.15 = 0.152712.
    EXPECT_EQ(Champ("Text18").texte, QStringLiteral("0.15271"));

    // Laws. Out: K4 = 1/pi, K7 = -0.068076 -> Ca = 5.527957, Cv = 1.759603.
    // Back (second family, a = 0.25, c = 0.75): N = 0.313209, M = 0.262346 -> Ca = 5.214566,
    // Cv = 1.659848. Zone C is stored negated; its factors take the load model of zone A: the
    // constant share resists the return as it resists the swing out.
    // The factors at 25 to 100 % are the laws' own peaks, between their 61 samples too.
    double facteurs[2][5] = {{1.7596033859537703}, {1.6598479303800204}};
    for (int k = 1; k < 5; ++k) {
        facteurs[0][k] = FacteurArbreFin(SinusModifieFerme(), k / 4.0);
        facteurs[1][k] = FacteurArbreFin(SinusModifieHarmoniqueFerme(), k / 4.0);
    }
    for (int z = 0; z <= 1; ++z)
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(t.TableLoisZones[z][z == 0 ? 5 : 9].Facteurs[k], facteurs[z][k], 1e-9) << z << " " << k;

    // Shaft ratio, 0.9 x zone / 60 / factor, the smaller zone:
    //  0 %: out 1.8/1.759603 = 1.022958, back 1.5/1.659848 = 0.903697 -> back;
    //  25, 50, 75 %: back 1.5/1.324085 = 1.132858, 1.5/1.128991 = 1.328619, 1.5/1.010355 = 1.484627;
    //  100 %: out 1.8/0.986897 = 1.823898, back 1.5/0.930948 = 1.611260 -> back.
    //  The limit falls as the inertia share grows: one load model for every level.
    // Row 18 = 400/0.112985 x ratio.
    // Level 1: row 12 (1072.99) above row 10 (119.36): the nitrided limit is row 10; row 12 not
    // below row 11 (21.06): the nitrided B10 is min(row 7, row 6) = row 7.
    // Level 3: row 12 (1413.48) below row 11 (1647.78): limit row 11, B10 min(row 8, row 6).
    // Each cell keeps its own weakest roller: row 6 and row 9 are the second roller's, row 10
    // at 0 % the third's; row 12 is the second's at 0 % and the third's at 100 %.
    const int rangees[] = {0, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18};
    double rapports[5];
    for (int k = 0; k < 5; ++k)
        rapports[k] = std::min(0.9 * 120 / 60 / facteurs[0][k], 0.9 * 100 / 60 / facteurs[1][k]);
    const auto arbre = [&](int k) { return 400 / 0.112985 * rapports[k]; };
    const double attendu[][5] = {
        {rapports[0], rapports[1], rapports[2], rapports[3], rapports[4]},
        {685.7518113, 869.2814863, 1089.917744, 1299.479734, 1253.332482},
        {45.95438685, 90.91541375, 3594.904395, 4212.493944, 4635.525345},
        {8.10959768, 16.04389654, 634.3948932, 743.3812842, 818.0338845},
        {2365.890902, 2910.562806, 3599.563934, 3943.063791, 4219.974336},
        {119.3620438, 236.1439318, 9337.414012, 10941.54271, 12040.32557},
        {21.06389008, 41.67245856, 1647.778943, 1930.860478, 2124.763336},
        {1072.988967, 1320.010899, 1413.475941, 1415.419719, 1387.758729},
        {45.95438685, 90.91541375, 1089.917744, 1299.479734, 1253.332482},
        {45.95438685, 90.91541375, 634.3948932, 743.3812842, 818.0338845},
        {119.3620438, 236.1439318, 3599.563934, 3943.063791, 4219.974336},
        {119.3620438, 236.1439318, 1647.778943, 1930.860478, 2124.763336},
        {arbre(0), arbre(1), arbre(2), arbre(3), arbre(4)},
    };
    for (int i = 0; i < 13; ++i)
        for (int l = 1; l <= 5; ++l)
            EXPECT_NEAR(TC(rangees[i], l), attendu[i][l - 1], 2e-9 * std::fabs(attendu[i][l - 1]) + 1e-9)
                << "row " << rangees[i] << " level " << l;

    // Geometry extremes (in, rad), the cam's own between the sampled points: the sampled
    // rows alone gave -0.145549, 0.194269, 0.069093, 0.438079 and 0.305073.
    const double eg[10] = {0, -0.14603524799141221, 0.19382995873597442, 0.068539617324749225, 0.3445534589,
                           0, 0.2032408218, 0, 0.40278313468537658, 0.26744827998316689};
    for (int i : {1, 2, 3, 4, 6, 8, 9})
        EXPECT_NEAR(ExtremeNumero(t.Extremes, i), eg[i], 1e-9) << i;
    // The largest pressure angle is a bearing roller's (70.32 degrees midway between two
    // rollers, where none touches the cam): the rollers' mid-height at 118 mm, the cam
    // covering +-(30 degrees - D/(2 x 118 mm) + 0.01 rad) of the turret.
    OscillateurFin o{160, 118, 26, 4, 40, 60, 120, 100, 30 * Pi / 180 - 13.0 / 118 + 0.01, 15,
                     SinusModifieFerme(), SinusModifieHarmoniqueFerme()};
    const PressionsFines fines = PressionsParBalayageFin(o);
    EXPECT_NEAR(t.Extremes.AnglePressionMaxi * 180 / Pi, fines.auxGalets, 1e-6);
    EXPECT_GT(fines.entreGalets, fines.auxGalets + 1);

    // Thickness: tip 0.1938 in (below D/4 = 0.2559), centre 0.0685, root -0.1460: all red.
    EXPECT_EQ(Champ("Label24").texte, QStringLiteral("4.923"));
    EXPECT_TRUE(Champ("Label24").rouge);
    EXPECT_EQ(Champ("Label25").texte, QStringLiteral("1.741"));
    EXPECT_TRUE(Champ("Label25").rouge);
    EXPECT_EQ(Champ("Label26").texte, QStringLiteral("-3.709"));
    EXPECT_TRUE(Champ("Label26").rouge);
    EXPECT_EQ(Champ("Label63").texte, TexteResultat(fines.auxGalets, 2));
    EXPECT_TRUE(Champ("Label63").rouge);
    // (min(0.402783, 0.344553) - D/2) x 25.4 = -4.248; (0.203241 - D/2) x 25.4 = -7.838.
    EXPECT_EQ(Champ("Label29").texte, QStringLiteral("-4.248"));
    EXPECT_TRUE(Champ("Label29").rouge);
    EXPECT_EQ(Champ("Label30").texte, QStringLiteral("-7.838"));
    EXPECT_TRUE(Champ("Label30").rouge);
    EXPECT_EQ(Champ("Label46").texte, QStringLiteral("13.49"));   // row 16, 0 %: 119.362 x 0.112985
    EXPECT_EQ(Champ("Label140").texte, QStringLiteral("186.17")); // row 17, 50 %
    EXPECT_EQ(Champ("Label136").texte, QStringLiteral("83.99"));  // row 15, 75 %
}

// ---------------------------------------------------------------------------------------
// Inputs, laws and motion.

TEST_F(CapaciteOscillateur, NiveauxInertieMemeRefuse)
{
    for (int sortie : {60, 137}) { // 137: flank 1 = 68.5 with two rollers at 0 degrees, refused
        Reference();
        Etat.Indexeurs->DonneesOscillateurGlobique.NbGalets = sortie == 60 ? 4 : 2;
        Etat.Indexeurs->DonneesOscillateurGlobique.AngleEntreGalets = sortie == 60 ? 40 : 0;
        Etat.Indexeurs->DonneesOscillateurGlobique.AngleSortie = sortie;
        t = TravailOscillateur{};
        r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        EXPECT_EQ(r.accepte, sortie == 60);
        for (int l = 1; l <= 5; ++l)
            EXPECT_EQ(TC(13, l), 25.0 * (l - 1)) << sortie << " " << l;
    }
}

TEST_F(CapaciteOscillateur, AngleDeFlancLimite)
{
    // Each flank in turn at 68 (passes) and 68.5 (refused); the cam then takes the flank angle.
    const struct {
        int galets, entre, sortie;
        double diametre, entraxe;
        bool accepte;
        const char* came; // cam diameter, mm
    } cas[] = {
        {3, 40, 136, 26, 160, true, "211.38"},  // flank 1 = 136/2 (three rollers, whatever their angle)
        {3, 40, 137, 26, 160, false, nullptr},
        {4, 46, 2, 26, 160, true, "211.38"},    // flank 2 = 46 - (-23 + 1) = 68
        {4, 46, 1, 26, 160, false, nullptr},    // 46 - (-23 + 0.5) = 68.5
        {3, 60, 60, 103.5, 400, true, "619.53"}, // flank 3 = 30 + 0.75 x 103.5/118 x 57.296 = 67.69 -> 68
        {3, 60, 60, 104.5, 400, false, nullptr}, // 68.06 -> 68.5
    };
    for (const auto& k : cas) {
        Reference();
        auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
        d.NbGalets = k.galets;
        d.AngleEntreGalets = k.entre;
        d.AngleSortie = k.sortie;
        d.Entraxe = k.entraxe;
        Etat.Indexeurs->GaletChoisi.DiametreGalet = k.diametre;
        t = TravailOscillateur{};
        r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        EXPECT_EQ(r.accepte, k.accepte) << k.galets << " " << k.entre << " " << k.sortie << " " << k.diametre;
        if (k.accepte)
            EXPECT_EQ(Champ("Label16").texte, QString::fromLatin1(k.came)) << k.galets << " " << k.sortie;
        else
            EXPECT_EQ(TexteRefus(r.refus), Texte(777));
    }
}

TEST_F(CapaciteOscillateur, TroisiemeFlanc)
{
    const struct {
        int galets, entre;
        double diametre;
        const char *came, *largeur;
    } cas[] = {
        // Two rollers: flank 3 = 0 -> 0.5, raised to flank 1 = 40/2 + 30 = 50 (flank 2 is -10).
        {2, 40, 26, "155.07", "172.04"},
        // 20 + 0.75 x 26/118 x 57.296 = 29.47 -> 29.5, raised to flank 2 = 30.
        {4, 40, 26, "111.62", "100.68"},
        // 20 + 0.75 x 40/118 x 57.296 = 34.57 -> 35, above both.
        {4, 40, 40, "112.26", "108.56"},
    };
    for (const auto& k : cas) {
        Reference();
        Etat.Indexeurs->DonneesOscillateurGlobique.NbGalets = k.galets;
        Etat.Indexeurs->DonneesOscillateurGlobique.AngleEntreGalets = k.entre;
        Etat.Indexeurs->GaletChoisi.DiametreGalet = k.diametre;
        ASSERT_TRUE(Calcule()) << k.galets << " " << k.diametre;
        EXPECT_EQ(Champ("Label16").texte, QString::fromLatin1(k.came)) << k.galets << " " << k.diametre;
        EXPECT_EQ(Champ("Label53").texte, QString::fromLatin1(k.largeur)) << k.galets << " " << k.diametre;
    }
}

TEST_F(CapaciteOscillateur, BoitierZeroSansDemiHauteur)
{
    const struct {
        int boitier;
        const char *came, *mini, *largeur, *inertie;
    } cas[] = {{0, "122.02", "118.21", "94.68", "0.15244"},  // RG = 112/25.4 = 4.409449 in
               {3, "111.62", "107.81", "100.68", "0.15271"}}; // RG = 4.409449 + H/2 = 4.645669 in
    for (const auto& k : cas) {
        Reference();
        Etat.Indexeurs->DonneesOscillateurGlobique.Boitier = k.boitier;
        ASSERT_TRUE(Calcule());
        EXPECT_EQ(Champ("Label16").texte, QString::fromLatin1(k.came)) << k.boitier;
        EXPECT_EQ(Champ("Label17").texte, QString::fromLatin1(k.mini)) << k.boitier;
        EXPECT_EQ(Champ("Label53").texte, QString::fromLatin1(k.largeur)) << k.boitier;
        EXPECT_EQ(Champ("Text18").texte, QString::fromLatin1(k.inertie)) << k.boitier;
    }
}

TEST_F(CapaciteOscillateur, SymetrieNulleOuNegative)
{
    // Symmetric modified sine at x = 1/4 (zone 3) and 3/4 (its mirror); 0.3 for contrast.
    const struct {
        double s;
        double p15, v15, a15, p45, a45, f25;
    } cas[] = {
        {0, 0.11717848461460692, 1.0997521162211064, 4.787351254120988, 0.8828215153853931, -4.787351254120988,
         FacteurArbreFin(SinusModifieFerme(), 0.25)},
        {-0.3, 0.11717848461460692, 1.0997521162211064, 4.787351254120988, 0.8828215153853931, -4.787351254120988,
         FacteurArbreFin(SinusModifieFerme(), 0.25)},
        // The shorter first part holds the law's peak: with the load taken from that peak, its
        // 25 % factor is the symmetric law's.
        {0.3, 0.21335170511887244, 1.680015584456435, 3.1511211159427237, 0.9279747158687148, -3.8495426038687857,
         FacteurArbreFin(SinusModifieFerme(), 0.25)},
    };
    for (const auto& k : cas) {
        Reference();
        Etat.LoiEdition[1].CoefS = k.s;
        ASSERT_TRUE(Calcule()) << k.s;
        EXPECT_NEAR(Ech(0, 15, 0), k.p15, 1e-12) << k.s;
        EXPECT_NEAR(Ech(0, 15, 1), k.v15, 1e-12) << k.s;
        EXPECT_NEAR(Ech(0, 15, 2), k.a15, 1e-12) << k.s;
        EXPECT_NEAR(Ech(0, 45, 0), k.p45, 1e-12) << k.s;
        EXPECT_NEAR(Ech(0, 45, 2), k.a45, 1e-12) << k.s;
        EXPECT_NEAR(t.TableLoisZones[0][5].Facteurs[1], k.f25, 1e-9) << k.s;
    }
}

TEST_F(CapaciteOscillateur, LoiSansPremiereZone)
{
    // w = 0 / 0.25 / 0.5 / 0.25: K4 = 0.125 + 0.5/pi, K7 = K6 - 0.75/(2 pi) with K6 = 0.25/pi² - 1/128
    // -> Ca = 5.004396. At x = 0 the law is already in its constant acceleration.
    Etat.LoiEdition[1] = Loi("MS_Spe", 0, 0, 0.25, 0.5);
    ASSERT_TRUE(Calcule());
    EXPECT_EQ(Ech(0, 0, 0), 0);
    EXPECT_EQ(Ech(0, 0, 1), 0);
    EXPECT_NEAR(Ech(0, 0, 2), 5.004395671137051, 1e-12);
}

TEST_F(CapaciteOscillateur, PointZeroSansValeursDeLoi)
{
    // Same law: its sample 0 carries the full acceleration, but the sweep takes 0, 0, 0 at the
    // first point of each zone, so at 100 % the load there is 0 and not +-100.
    Etat.LoiEdition[1] = Loi("MS_Spe", 0, 0, 0.25, 0.5);
    Etat.LoiEdition[2] = Loi("MS_Spe", 0, 0, 0.25, 0.5);
    ASSERT_TRUE(Calcule());
    EXPECT_REL(TC(6, 5), 1431.848966);
    EXPECT_REL(TC(14, 5), 1431.848966);
    EXPECT_REL(TC(6, 1), 743.8526117);
}

TEST_F(CapaciteOscillateur, BornesDesZonesStandard)
{
    // w = 0.1 / 0.1 / 0.3 / 0.5: Ca = 7.231240. Sample 3 is x = w1/2 (still zone 1), sample 15
    // is x = (1 - w4)/2 (zone 4: constant velocity Ca K4 = 1.282272, no acceleration).
    Etat.LoiEdition[1] = Loi("MS_Spe", 0, 0.1, 0.1, 0.3);
    ASSERT_TRUE(Calcule());
    EXPECT_NEAR(Ech(0, 3, 0), 0.004182098186445173, 1e-14);
    EXPECT_NEAR(Ech(0, 3, 1), 0.23017753132543148, 1e-13);
    EXPECT_NEAR(Ech(0, 3, 2), 7.231240414334098, 1e-12);
    EXPECT_NEAR(Ech(0, 15, 0), 0.1794319634953924, 1e-13);
    EXPECT_NEAR(Ech(0, 15, 1), 1.2822721460184305, 1e-13);
    EXPECT_EQ(Ech(0, 15, 2), 0.0);
    EXPECT_EQ(Ech(0, 16, 2), 0.0);
}

TEST_F(CapaciteOscillateur, FinDeCourseEtRetourNegatif)
{
    ASSERT_TRUE(Calcule());
    // x = 1 on the symmetric law: mirrored x = 0, position 1, velocity 0.
    EXPECT_EQ(Ech(0, 60, 0), 1.0);
    EXPECT_EQ(Ech(0, 60, 1), 0.0);
    // Zone C holds the negated law: 0 at step 0, down to -1 at step 60.
    EXPECT_EQ(Ech(1, 0, 0), 0.0);
    EXPECT_NEAR(Ech(1, 30, 0), -0.4716539941983351, 1e-12);
    EXPECT_NEAR(Ech(1, 60, 0), -1.0, 1e-12);
    for (int i = 1; i <= 60; ++i)
        EXPECT_LE(Ech(1, i, 0), Ech(1, i - 1, 0)) << i;
}

TEST_F(CapaciteOscillateur, SecondeFamilleEnMiroir)
{
    // Second-family law (0.25, 0, 0.75) at x = 1/6: straight 0.040654 / 0.631134 / 5.135345;
    // mirrored (1 - P(5/6), V(5/6), -Acc(5/6)) 0.070785 / 0.829924 / 4.515947. The 100 %
    // factor is the peak of v a / A: straight, the law's own; mirrored, that of its harmonic
    // part (A/pi) sin w A cos w / A, A / (2 pi) at w = pi/4.
    const double droit = FacteurArbreFin(SinusModifieHarmoniqueFerme(), 1);
    const struct {
        int a, b, c, zone;
        double p, v, acc, f100;
    } cas[] = {
        {120, 60, 120, 0, 0.04065375926591993, 0.6311341588310424, 5.135345088577247, droit},
        {120, 60, 180, 0, 0.07078494278938263, 0.82992396519001, 4.515946681273145, 0.82992396519001},   // D = 0
        {120, 0, 120, 1, -0.07078494278938263, -0.82992396519001, -4.515946681273145, 0.82992396519001}, // B = 0
        {120, 0, 120, 0, 0.04065375926591993, 0.6311341588310424, 5.135345088577247, droit},
        {120, 60, 120, 1, -0.04065375926591993, -0.6311341588310424, -5.135345088577247, droit},
    };
    for (const auto& k : cas) {
        Reference();
        Zones(k.a, k.b, k.c);
        Etat.LoiEdition[1] = LoiMSH();
        ASSERT_TRUE(Calcule()) << k.b << " " << k.c;
        EXPECT_NEAR(Ech(k.zone, 10, 0), k.p, 1e-12) << k.b << " " << k.c << " zone " << k.zone;
        EXPECT_NEAR(Ech(k.zone, 10, 1), k.v, 1e-12) << k.b << " " << k.c << " zone " << k.zone;
        EXPECT_NEAR(Ech(k.zone, 10, 2), k.acc, 1e-12) << k.b << " " << k.c << " zone " << k.zone;
        EXPECT_NEAR(t.TableLoisZones[k.zone][9].Facteurs[4], k.f100, 1e-9) << k.b << " " << k.c << " zone " << k.zone;
    }
}

TEST_F(CapaciteOscillateur, FichierSansPalier)
{
    // Cycloid out over 0..120 degrees, cycloid back over 120..250, nothing after; signs kept,
    // velocities and accelerations per unit of the motion's 250 degrees (the format's scale:
    // 250/120 and (250/120)² times the zone's own). The highest position is at row 240
    // (120 degrees): A = 120, no dwell, C = 250 - 120 = 130.
    Zones(120, 0, 130);
    auto& pts = Etat.Indexeurs->PointsFichierOscillateur;
    pts.assign(722, PointCinematique{});
    for (int r = 0; r <= 720; ++r) {
        const double angle = r / 2.0;
        if (angle <= 120) {
            const double x = angle / 120, k = 250.0 / 120;
            pts[r] = {x - std::sin(2 * Pi * x) / (2 * Pi), k * (1 - std::cos(2 * Pi * x)),
                      k * k * 2 * Pi * std::sin(2 * Pi * x)};
        } else if (angle <= 250) {
            const double x = (angle - 120) / 130, k = 250.0 / 130;
            pts[r] = {1 - (x - std::sin(2 * Pi * x) / (2 * Pi)), -k * (1 - std::cos(2 * Pi * x)),
                      -k * k * 2 * Pi * std::sin(2 * Pi * x)};
        }
    }
    Etat.LoiEdition[1].NomLoi = QStringLiteral("Fichier");
    Etat.LoiEdition[1].CodeMan = 13;
    ASSERT_TRUE(Calcule());
    // 0 %, zone A: largest velocity per unit of the zone 1 - cos(pi) = 2, at 60 degrees.
    EXPECT_NEAR(t.TableLoisZones[0][0].Facteurs[0], 2, 1e-9);
    // 100 %: max((1 - cos) sin) = 1.5 x sqrt(3)/2 in both zones, at a third of each: 40
    // degrees, on a row, in zone A; 163.33 degrees, between rows, in zone C.
    const double pic = 1.5 * std::sqrt(3.0) / 2;
    EXPECT_NEAR(t.TableLoisZones[0][0].Facteurs[4], pic, 1e-9);
    EXPECT_NEAR(t.TableLoisZones[1][0].Facteurs[4], pic, 1e-7);
    // Both zones read the factors of code 0: min(0.9 x 120/60/pic, 0.9 x 130/60/pic).
    EXPECT_NEAR(TC(0, 5), 0.9 * 2 / pic, 1e-9);
}

TEST_F(CapaciteOscillateur, DeuxCalculsDeSuite)
{
    // A cycloid first, then the milder modified sine in the same window.
    Etat.LoiEdition[1] = Loi("MS_Spe", 0, 0.5, 0, 0.5);
    Etat.LoiEdition[2] = Loi("MS_Spe", 0, 0.5, 0, 0.5);
    ASSERT_TRUE(Calcule());
    EXPECT_NEAR(t.TableLoisZones[0][0].Facteurs[1], FacteurArbreFin(Cycloide(), 0.25), 1e-9);
    Etat.LoiEdition[1] = Loi("MS_Spe", 0, 0.25, 0, 0.75);
    Etat.LoiEdition[2] = Loi("MS_Spe", 0, 0.25, 0, 0.75);
    ASSERT_TRUE(Calcule());
    double F[5] = {1.7596033859537703};
    for (int k = 1; k < 5; ++k)
        F[k] = FacteurArbreFin(SinusModifieFerme(), k / 4.0);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(t.TableLoisZones[0][0].Facteurs[k], F[k], 1e-9) << k;
}

// ---------------------------------------------------------------------------------------
// The sweep.

TEST_F(CapaciteOscillateur, DeuxGaletsSansTestDeBande)
{
    // Two rollers 20 degrees apart, zone A 40 degrees: steep pressure angles near the ends move
    // the band of a roller past the sector, and with two rollers those points still bear.
    Etat.Indexeurs->DonneesOscillateurGlobique.NbGalets = 2;
    Etat.Indexeurs->DonneesOscillateurGlobique.AngleEntreGalets = 20;
    Zones(40, 60, 120);
    ASSERT_TRUE(Calcule());
    const double r6[3] = {386.1830439, 558.7998323, 976.6523928};
    const double r7[3] = {630.6698644, 855.2493661, 1328.226551};
    for (int l = 1; l <= 3; ++l) {
        EXPECT_REL(TC(6, l), r6[l - 1]) << l;
        EXPECT_REL(TC(7, l), r7[l - 1]) << l;
    }
}

TEST_F(CapaciteOscillateur, GaletEntreDeuxVoisins)
{
    // Three rollers 20 degrees apart swinging 100 degrees: the sector (flank 50 degrees) holds
    // all three, the middle one bears on neither side while both neighbours are on the cam, and
    // the interval of its next loaded point starts at the last point passed, not earlier.
    Etat.Indexeurs->DonneesOscillateurGlobique.NbGalets = 3;
    Etat.Indexeurs->DonneesOscillateurGlobique.AngleEntreGalets = 20;
    Etat.Indexeurs->DonneesOscillateurGlobique.AngleSortie = 100;
    ASSERT_TRUE(Calcule());
    const double r6[4] = {684.5955433, 961.4193865, 1600.151519, 4231.017735};
    for (int l = 1; l <= 4; ++l)
        EXPECT_REL(TC(6, l), r6[l - 1]) << l;
}

TEST_F(CapaciteOscillateur, NervureAuDelaDuSecteur)
{
    // Two rollers 20 degrees apart, swing 30, zone A 40: past the sector the rib is not
    // measured but the roller still bears and its flank curvature counts.
    Etat.Indexeurs->DonneesOscillateurGlobique.NbGalets = 2;
    Etat.Indexeurs->DonneesOscillateurGlobique.AngleEntreGalets = 20;
    Etat.Indexeurs->DonneesOscillateurGlobique.AngleSortie = 30;
    Zones(40, 60, 120);
    ASSERT_TRUE(Calcule());
    EXPECT_NEAR(ExtremeNumero(t.Extremes, 4), 0.20979753190771816, 1e-9); // 0.209819 at the rows alone
    EXPECT_NEAR(ExtremeNumero(t.Extremes, 6), 0.15211188648041887, 1e-9); // 0.154417 at the rows alone
    const double r6[4] = {609.942296, 773.6513063, 998.3329565, 1273.507923};
    for (int l = 1; l <= 4; ++l)
        EXPECT_REL(TC(6, l), r6[l - 1]) << l;
}

TEST_F(CapaciteOscillateur, Precontrainte)
{
    // At 0 % the output load is +100 in zone A and -100 in zone C. A roller bearing below alone
    // takes P - load when load <= P, one bearing above alone load + P when load >= -P.
    // With P = 100 the lower lone roller takes exactly 0 in zone A and adds nothing there.
    const struct {
        double p;
        double r6[2], r9[2], r10[2], r12[2]; // levels 1 and 5
    } cas[] = {
        {0, {718.836376, 1259.680364}, {2692.251219, 4219.974336}, {119.3620438, 12040.32557},
         {1170.605429, 1387.758729}},
        {15, {685.7518113, 1253.332482}, {2365.890902, 4219.974336}, {119.3620438, 12040.32557},
         {1072.988967, 1387.758729}},
        {100, {489.3998843, 765.3115693}, {1360.387269, 2181.60223}, {119.3620438, 5457.690053},
         {616.9686558, 942.694169}},
    };
    for (const auto& k : cas) {
        Reference();
        Etat.Indexeurs->Precontrainte = k.p;
        ASSERT_TRUE(Calcule()) << k.p;
        for (int i = 0; i < 2; ++i) {
            const int l = i == 0 ? 1 : 5;
            EXPECT_REL(TC(6, l), k.r6[i]) << k.p << " level " << l;
            EXPECT_REL(TC(9, l), k.r9[i]) << k.p << " level " << l;
            EXPECT_REL(TC(10, l), k.r10[i]) << k.p << " level " << l;
            EXPECT_REL(TC(12, l), k.r12[i]) << k.p << " level " << l;
        }
    }
}

TEST_F(CapaciteOscillateur, ToursDesPaliers)
{
    // Dwell B 60 / D 80 against B 20 / D 120: the first loaded point of each zone rolls over the
    // dwell before it, so only the roller's life sum (row 6) moves; peak loads do not.
    const struct {
        int b;
        double r6_5;
    } cas[] = {{60, 1253.332482}, {20, 1253.388156}};
    for (const auto& k : cas) {
        Reference();
        Zones(120, k.b, 100);
        ASSERT_TRUE(Calcule()) << k.b;
        EXPECT_REL(TC(6, 1), 685.7518113) << k.b;
        EXPECT_REL(TC(6, 5), k.r6_5) << k.b;
        EXPECT_REL(TC(7, 5), 4635.525345) << k.b;
        EXPECT_REL(TC(9, 5), 4219.974336) << k.b;
        EXPECT_REL(TC(12, 5), 1387.758729) << k.b;
    }
}

// ---------------------------------------------------------------------------------------
// Capacities.

TEST_F(CapaciteOscillateur, CoucheNitrureeEntreSesBornes)
{
    // Zones 120 / 60 / 120 / 60, level 3 (50 %): row 11 672.75 < row 12 1600.57 < row 10 3812.23,
    // so the nitrided limit is row 12 itself; the nitrided cam's B10 is 38.5 % of that limit,
    // the share the hardened cam's B10 has of its own (row 7 / row 10), below row 6.
    Zones(120, 60, 120);
    ASSERT_TRUE(Calcule());
    EXPECT_REL(TC(10, 3), 3812.228767);
    EXPECT_REL(TC(11, 3), 672.746253);
    EXPECT_REL(TC(12, 3), 1600.568131);
    EXPECT_REL(TC(17, 3), 1600.568131);
    EXPECT_REL(TC(7, 3) / TC(10, 3), 0.385);
    EXPECT_REL(TC(15, 3), 0.385 * 1600.568131); // row 6 is 1175.27
}

TEST_F(CapaciteOscillateur, ArbreGouverne)
{
    // 50 Nm: row 18 = 442.53 x ratio, the ratio the lesser zone's 0.9 zone / 60 / factor;
    // from 50 % on it is below rows 9 and 11, and both limits of the mechanism are row 18.
    // At 0 and 25 % row 10 (X) is lower still.
    Etat.Indexeurs->DonneesOscillateurGlobique.CapaciteArbreEntree = 50;
    ASSERT_TRUE(Calcule());
    double r18[5] = {399.9191237};
    for (int l = 2; l <= 5; ++l)
        r18[l - 1] = 50 / 0.112985
                     * std::min(0.9 * 120 / 60 / FacteurArbreFin(SinusModifieFerme(), (l - 1) / 4.0),
                                0.9 * 100 / 60 / FacteurArbreFin(SinusModifieHarmoniqueFerme(), (l - 1) / 4.0));
    for (int l = 1; l <= 5; ++l) {
        EXPECT_NEAR(TC(18, l), r18[l - 1], 1e-8 * r18[l - 1]) << l;
        EXPECT_NEAR(TC(16, l), l <= 2 ? TC(10, l) : r18[l - 1], 1e-8 * r18[l - 1]) << l;
        EXPECT_NEAR(TC(17, l), l <= 2 ? TC(10, l) : r18[l - 1], 1e-8 * r18[l - 1]) << l;
    }
    Etat.Indexeurs->DonneesOscillateurGlobique.CapaciteArbreEntree = 0;
    ASSERT_TRUE(Calcule());
    for (int l = 1; l <= 5; ++l) {
        EXPECT_EQ(TC(18, l), 0) << l;
        EXPECT_EQ(TC(16, l), 0) << l;
        EXPECT_EQ(TC(17, l), 0) << l;
        EXPECT_EQ(Champ(QStringLiteral("Label%1").arg(46 + l - 1).toLatin1().constData()).texte, QStringLiteral("0"));
    }
}

TEST_F(CapaciteOscillateur, ChampsDeCapaciteReecritsSansCouleur)
{
    const int premiers[] = {74, 79, 91, 119, 96, 144, 41, 46, 133, 138};
    const int rangees[] = {6, 7, 9, 18, 10, 12, 14, 16, 15, 17};
    for (double arbre : {400.0, 0.0}) {
        Etat.Indexeurs->DonneesOscillateurGlobique.CapaciteArbreEntree = arbre;
        ASSERT_TRUE(Calcule());
        for (int i = 0; i < 10; ++i)
            for (int l = 1; l <= 5; ++l) {
                const QByteArray nom = QStringLiteral("Label%1").arg(premiers[i] + l - 1).toLatin1();
                ASSERT_TRUE(ChampsResultats(r.resultats).count(QString::fromLatin1(nom))) << nom.constData();
                EXPECT_FALSE(Champ(nom.constData()).rouge) << nom.constData();
                // The mechanism's B10 rows (14, 15) show no more than their limit (16, 17),
                // marked where the limit governs.
                // The nitrided cam's details row (12) shows the cam's own limit, its layer's held
                // between rows 11 and 10, marked where it is held.
                const int r = rangees[i];
                const bool b10 = r == 14 || r == 15;
                const bool couche = r == 12;
                const double X = std::clamp(TC(12, l), TC(11, l), TC(10, l));
                const double attendu = b10 ? std::min(TC(r, l), TC(r + 2, l)) : couche ? X : TC(r, l);
                QString texte = Champ(nom.constData()).texte;
                EXPECT_EQ(texte.endsWith(QLatin1Char('*')), b10 && TC(r, l) > TC(r + 2, l)) << nom.constData();
                EXPECT_EQ(texte.endsWith(MarqueCoucheBornee), couche && X != TC(12, l)) << nom.constData();
                if (texte.endsWith(QLatin1Char('*')) || texte.endsWith(MarqueCoucheBornee))
                    texte.chop(1);
                EXPECT_NEAR(texte.toDouble(), attendu * 0.112985, 0.0051) << nom.constData() << " " << arbre;
            }
    }
}

TEST_F(CapaciteOscillateur, UnSeulModeleDeChargeDansLesDeuxZones)
{
    // The same law out and back over the same angles: the return is the swing run backwards
    // and the drive feeds it the same power at every level, so both zones have the same
    // factors (the constant share resists the return too), and so the same shaft ratio.
    Etat.LoiEdition[2] = Etat.LoiEdition[1];
    Zones(100, 80, 100);
    ASSERT_TRUE(Calcule());
    const int code = Etat.LoiEdition[1].CodeMan;
    for (int k = 0; k < NbNiveaux; ++k) {
        EXPECT_GT(t.TableLoisZones[0][code].Facteurs[k], 0) << k;
        EXPECT_NEAR(t.TableLoisZones[1][code].Facteurs[k], t.TableLoisZones[0][code].Facteurs[k], 1e-12) << k;
    }
    for (int l = 1; l <= 5; ++l)
        EXPECT_NEAR(TC(0, l), 0.9 * 100 / 60 / t.TableLoisZones[0][code].Facteurs[l - 1], 1e-12) << l;
}

// ---------------------------------------------------------------------------------------
// Figures sized from the motion: the input shaft's limit from the laws' peaks, and the
// pressure angle where a roller bears.

namespace {

// GLO 250 (250 / 175 mm, a housing that reads the turret radius at the rollers' mid-height,
// 1400 Nm shaft), two KR 52 rollers 60 degrees apart, a 76 degree swing over zones
// 100 / 80 / 80, modified trapezoid out and modified sine back.
void DeuxGaletsGLO250()
{
    OscillateurReferenceEtat(80, DefinitionLoi{}, DefinitionLoi{});
    auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
    d.Boitier = 0;
    d.Entraxe = 250;
    d.RayonTourelle = 175;
    d.InertieTourelle = 0.95;
    d.CapaciteArbreEntree = 1400;
    d.NbGalets = 2;
    d.AngleEntreGalets = 60;
    d.AngleSortie = 76;
    Zones(100, 80, 80);
    Etat.Indexeurs->GaletChoisi = {QStringLiteral("KR 52"), 52, 24, 22000, 34000, 10};
    Etat.LoiEdition[1] = Loi("MT", 3, 0.25, 0.5, 0.25);
    Etat.LoiEdition[2] = LoiMS();
    TextesNumerotes(800);
}

} // namespace

TEST_F(CapaciteOscillateur, ArbreParBilanDePuissance)
{
    // At the rated output torque T of each share f of inertia torque, the input torque
    // T ((1 - f) + f a / peak a) (swing / zone) v / 0.9 reaches the shaft's capacity at its
    // largest over both zones, and nowhere exceeds it (61 samples of each law gave 1006.93
    // N·m at 100 %, 0.52 % over what the shaft carries).
    DeuxGaletsGLO250();
    ASSERT_TRUE(Calcule());
    const double capacite = 1400 / 0.112985; // lbf·in
    const LoiFermee lois[2] = {TrapezeModifieFerme(), SinusModifieFerme()};
    const double zones[2] = {100, 80};
    for (int l = 1; l <= 5; ++l) {
        const double f = (l - 1) / 4.0, T = TC(18, l);
        double entree = 0;
        for (int z = 0; z <= 1; ++z)
            for (int i = 0; i <= 400000; ++i) {
                const VitesseAcceleration p = lois[z].va(i / 400000.0);
                entree = std::max(entree, T * ((1 - f) + f * p.a / lois[z].picA) * (76 / zones[z]) * p.v / 0.9);
            }
        EXPECT_NEAR(entree / capacite, 1, 1e-8) << "level " << l;
    }
    EXPECT_EQ(Champ("Label123").texte, QStringLiteral("1001.73"));
}

TEST_F(CapaciteOscillateur, CourburesDesFlancsParLaTrajectoireDansLEspace)
{
    // The flank's radius at the roller's middle and 0.125 in beyond its tip, where a roller
    // bears on both flanks: the path of those points of the turret on the turning cam,
    // worked in space apart from the program's formula (4 rollers, the reference study).
    ASSERT_TRUE(Calcule());
    OscillateurFin o{160, 118, 26, 4, 40, 60, 120, 100, 30 * Pi / 180 - 13.0 / 118 + 0.01, 15,
                     SinusModifieFerme(), SinusModifieHarmoniqueFerme(), 12};
    const PressionsFines fines = PressionsParBalayageFin(o);
    ASSERT_LT(fines.rayonSommet, 100); // rollers bear on both flanks somewhere
    // The least lies where a roller's neighbour starts to bear: within the scan's step there,
    // 1e-4 in (a 0.1 % error in the flank's curvature would be 2.7e-4 in).
    EXPECT_NEAR(t.Extremes.RayonMiniSommet, fines.rayonSommet, 1e-4);
    EXPECT_NEAR(t.Extremes.RayonMiniPrimitif, fines.rayonMilieu, 1e-4);
    // As the window shows the tip's: less the roller's radius, in mm.
    EXPECT_NEAR(Val(Champ("Label30").texte), (std::min(fines.rayonSommet, t.Extremes.RayonConvexeSommet) - 13 / 25.4) * 25.4,
                0.003);
}

TEST_F(CapaciteOscillateur, PressionLaOuLeGaletPorte)
{
    // The angle counts at the rollers while they bear, not midway between two rollers
    // where no roller touches the cam (larger here). The flanks: 60 (3 - 2)/2 + 38 = 68
    // degrees, the cam covering +-(68 degrees - 52/(2 x 175) + 0.01 rad).
    DeuxGaletsGLO250();
    ASSERT_TRUE(Calcule());
    OscillateurFin o{250, 175, 52, 2, 60, 76, 100, 80, 68 * Pi / 180 - 26.0 / 175 + 0.01, 15,
                     TrapezeModifieFerme(), SinusModifieFerme()};
    const PressionsFines fines = PressionsParBalayageFin(o);
    EXPECT_NEAR(t.Extremes.AnglePressionMaxi * 180 / Pi, fines.auxGalets, 1e-6);
    EXPECT_GT(fines.entreGalets, fines.auxGalets + 1);
    EXPECT_EQ(Champ("Label63").texte, TexteResultat(fines.auxGalets, 2));
    EXPECT_EQ(Champ("Label63").rouge, fines.auxGalets > 53);
}

TEST_F(CapaciteOscillateur, PressionDuGaletQuiNePortePas)
{
    // Two rollers 20 degrees apart swinging 100 degrees, modified trapezoid out and back: a
    // roller alone on one flank while the load (inertia beyond the preload) pushes it off
    // that flank bears nothing, and there it runs faster across the cam than any bearing
    // roller. Its angle does not count: the figure is the bearing rollers' (flanks at
    // 20 (3 - 2)/2 + 100/2 = 60 degrees, the cam covering +-(60 degrees - 26/(2 x 118 mm) + 0.01 rad)).
    auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
    d.NbGalets = 2;
    d.AngleEntreGalets = 20;
    d.AngleSortie = 100;
    Zones(100, 80, 80);
    Etat.LoiEdition[1] = Loi("MT", 3, 0.25, 0.5, 0.25);
    Etat.LoiEdition[2] = Loi("MT", 3, 0.25, 0.5, 0.25);
    ASSERT_TRUE(Calcule());
    OscillateurFin o{160, 118, 26, 2, 20, 100, 100, 80, 60 * Pi / 180 - 13.0 / 118 + 0.01, 15,
                     TrapezeModifieFerme(), TrapezeModifieFerme()};
    const PressionsFines fines = PressionsParBalayageFin(o);
    ASSERT_GT(fines.enContact, fines.auxGalets + 5);
    // The largest lies where a roller begins to bear, a step of its own: the scan's samples
    // (1/40,000 of the zone) reach it within 0.005 degrees from below.
    const double angle = t.Extremes.AnglePressionMaxi * 180 / Pi;
    EXPECT_GE(angle, fines.auxGalets - 1e-6);
    EXPECT_LT(angle, fines.auxGalets + 0.005);
}
