#include "support/Support.h"
#include "Outils.h"

#include "inertia/calc/Calcul.h"
#include "inertia/Calculateur.h"
#include "inertia/Enregistrement.h"
#include "inertia/Solides.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/Services.h"
#include "support/DisquePlein.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>

#include <cmath>

namespace {

struct Cas {
    const char* nom;
    int code;
    bool densite;
    double X;
    std::array<double, 4> champs; // R or N or typed values, D, d, H as typed
    IssueCalcul issue;
    double M, J, Tf, Tw;          // one solid: kg, kg·m², N·m
    int refus = 0;                // the text a refusal starts with
};

// Expected values from the textbook formulas, worked independently of the program's
// own expressions (frustum, polygon area, torus volume, Steiner's theorem).
const Cas cas[] = {
    // disc of 200 x 100 mm, water: M = pi r² h ρ, J = M r²/2
    {"disc", 1, true, 1000, {0, 200, 0, 100}, IssueCalcul::Calcule, 3.1415927, 0.0157080, 0, 0},
    {"disc by mass, no thickness needed", 1, false, 10, {0, 200, 0, 0}, IssueCalcul::Calcule, 10, 0.05, 0, 0},
    // ring 200/100 x 100: M = pi (R² - r²) h ρ, J = M (R² + r²)/2
    {"ring", 2, true, 1000, {0, 200, 100, 100}, IssueCalcul::Calcule, 2.3561945, 0.0147262, 0, 0},
    {"ring by mass, solid bore", 2, false, 4, {0, 200, 0, 100}, IssueCalcul::Calcule, 4, 0.02, 0, 0},
    // cylinder across its axis: J = M (r²/4 + L²/12)
    {"lying cylinder", 3, false, 12, {0, 200, 0, 300}, IssueCalcul::Calcule, 12, 0.12, 0, 0},
    {"lying tube", 4, false, 8, {0, 200, 100, 600}, IssueCalcul::Calcule, 8, 0.265, 0, 0},
    // frustum 200/100 x 300: V = pi h (R² + Rr + r²)/3
    {"truncated cone", 5, true, 1000, {0, 200, 100, 300}, IssueCalcul::Calcule, 5.4977871, 0.0182605, 0, 0},
    // arm about one end: J = M L²/3
    {"arm", 6, false, 6, {0, 500, 0, 0}, IssueCalcul::Calcule, 6, 0.5, 0, 0},
    {"block", 7, true, 1000, {0, 300, 200, 100}, IssueCalcul::Calcule, 6, 0.065, 0, 0},
    // square prism, corners on a 200 mm circle: side 141.4, area 0.02 m², J = M a²/6
    {"square prism", 8, true, 1000, {4, 200, 0, 100}, IssueCalcul::Calcule, 2, 0.0066667, 0, 0},
    {"polygon by mass", 8, false, 2, {4, 200, 0, 0}, IssueCalcul::Calcule, 2, 0.0066667, 0, 0},
    // sphere: V = 4/3 pi r³, J = 2/5 M r²
    {"sphere", 9, true, 1000, {0, 200, 0, 0}, IssueCalcul::Calcule, 4.1887902, 0.0167552, 0, 0},
    // eccentric kinds: own inertia plus M R² (R = 0.5 m)
    {"upright cylinder at R", 10, false, 10, {500, 200, 0, 100}, IssueCalcul::Calcule, 10, 2.55, 0, 0},
    {"upright tube at R", 11, false, 10, {500, 200, 100, 100}, IssueCalcul::Calcule, 10, 2.5625, 0, 0},
    {"lying cylinder at R", 12, false, 12, {500, 200, 0, 300}, IssueCalcul::Calcule, 12, 3.12, 0, 0},
    {"lying tube at R", 13, false, 8, {500, 200, 100, 600}, IssueCalcul::Calcule, 8, 2.265, 0, 0},
    {"sphere at R", 14, true, 1000, {500, 200, 0, 0}, IssueCalcul::Calcule, 4.1887902, 1.0639528, 0, 0},
    {"block at R", 15, true, 1000, {500, 300, 200, 100}, IssueCalcul::Calcule, 6, 1.565, 0, 0},
    {"point mass", 16, false, 5, {400, 0, 0, 0}, IssueCalcul::Calcule, 5, 0.8, 0, 0},
    {"given values", 17, false, 3, {2, 4, 5, 0}, IssueCalcul::Calcule, 3, 2, 4, 5},
    // conveyor: carried 100 kg, drum 200 mm, turning 20 kg, f 0.1
    {"conveyor", 18, false, 100, {0, 200, 20, 0.1}, IssueCalcul::Calcule, 120, 1.1, 9.81, 0},
    {"unbalanced mass", 19, false, 5, {200, 0, 0, 30}, IssueCalcul::Calcule, 5, 0.2, 0, 9.81},
    // Both sides of the stop (beta R < 0): the mass at angle 0, and on the shaft, compute:
    // J = M R², the weight's torque g M R.
    {"unbalanced mass at angle 0", 19, false, 5, {200, 0, 0, 0}, IssueCalcul::Calcule, 5, 0.2, 0, 9.81},
    {"unbalanced mass on the shaft", 19, false, 5, {0, 0, 0, 30}, IssueCalcul::Calcule, 5, 0, 0, 0},
    // torus: V = 2 pi² R r², J = M (R² + 3/4 r²)
    {"torus", 20, true, 1000, {0, 400, 100, 0}, IssueCalcul::Calcule, 9.8696044, 0.4132898, 0, 0},
    {"no kind yet, a typed mass", 0, false, 7, {0, 0, 0, 0}, IssueCalcul::Calcule, 7, 0, 0, 0},
    // stops, clearings and refusals
    {"disc without diameter", 1, false, 10, {0, 0, 0, 100}, IssueCalcul::Arret, 0, 0, 0, 0},
    {"disc by density without thickness", 1, true, 7850, {0, 200, 0, 0}, IssueCalcul::Arret, 0, 0, 0, 0},
    {"ring bore as large as outside", 2, false, 4, {0, 200, 200, 100}, IssueCalcul::Efface, 0, 0, 0, 0},
    {"ring by density, solid bore", 2, true, 7850, {0, 200, 0, 100}, IssueCalcul::Arret, 0, 0, 0, 0},
    {"cone upside down", 5, false, 4, {0, 100, 100, 300}, IssueCalcul::Refuse, 0, 0, 0, 0, 348},
    {"two-sided polygon", 8, true, 7850, {2, 200, 0, 50}, IssueCalcul::Refuse, 0, 0, 0, 0, 350},
    {"polygon without sides", 8, true, 7850, {0, 200, 0, 50}, IssueCalcul::Arret, 0, 0, 0, 0},
    {"block at R without width", 15, false, 4, {500, 300, 0, 100}, IssueCalcul::Arret, 0, 0, 0, 0},
    {"point mass on the shaft", 16, false, 5, {0, 0, 0, 0}, IssueCalcul::Arret, 0, 0, 0, 0},
    {"unbalanced, negative angle", 19, false, 5, {200, 0, 0, -30}, IssueCalcul::Refuse, 0, 0, 0, 0, 2010},
    {"unbalanced, smallest negative angle", 19, false, 5, {200, 0, 0, -0.001}, IssueCalcul::Refuse, 0, 0, 0, 0, 2010},
    {"torus section wider than circle", 20, true, 7850, {0, 100, 200, 0}, IssueCalcul::Refuse, 0, 0, 0, 0, 351},
};

class Formules : public InertieTest, public ::testing::WithParamInterface<Cas> {};

TEST_P(Formules, MasseInertieEtCouplesDUnSolide)
{
    const Cas& c = GetParam();
    DonneesSolide s;
    s.code = c.code;
    s.densite = c.densite;
    s.X = c.X;
    for (int k = 0; k < 4; ++k)
        s.champs[k] = c.champs[k];
    const ResultatSolide r = CalculeSolide(s);
    ASSERT_EQ(r.issue, c.issue) << c.nom;
    EXPECT_EQ(NumeroRefus(r.refus), c.refus) << c.nom;
    if (c.issue != IssueCalcul::Calcule)
        return;
    EXPECT_NEAR(r.M, c.M, 1e-6 * std::max(1.0, c.M)) << c.nom;
    EXPECT_NEAR(r.J, c.J, 1e-6) << c.nom;
    EXPECT_NEAR(r.Tf, c.Tf, 1e-9) << c.nom;
    EXPECT_NEAR(r.Tw, c.Tw, 1e-9) << c.nom;
}

TEST_P(Formules, RamenesALArbreParQuantiteEtRapport)
{
    const Cas& c = GetParam();
    if (c.issue != IssueCalcul::Calcule || c.code == 0)
        return;
    Calculateur calc;
    calc.ChoisitSolide(c.code);
    if (c.densite)
        calc.SelectionneMasseSpecifique();
    else
        calc.SelectionneMasseTotal();
    // Three solids behind a ratio of 2: mass x3, inertia x3/4, torques x3/2.
    std::array<QString, 4> dims;
    for (int k = 0; k < 4; ++k)
        dims[k] = QString::number(c.champs[k], 'g', 10);
    Saisit(calc, "3", "2", QString::number(c.X), dims);
    const auto r = Resultats(calc);
    // The labels hold the values rounded to their masks, written for reading.
    EXPECT_NEAR(Val(r[0]), c.M * 3, 0.5 + 1e-9) << c.nom;
    EXPECT_NEAR(Val(r[1]), c.J * 3 / 4, 0.005 + 1e-9) << c.nom;
    EXPECT_NEAR(Val(r[2]), c.Tf * 3 / 2, 0.005 + 1e-9) << c.nom;
    EXPECT_NEAR(Val(r[3]), c.Tw * 3 / 2, 0.005 + 1e-9) << c.nom;
    for (const QString& t : r)
        EXPECT_TRUE(!t.isEmpty() && t != QLatin1String(".") && !t.startsWith('.') && !t.endsWith('.')) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(VingtSolides, Formules, ::testing::ValuesIn(cas));

// Worked examples as the user sees them in the result labels.
using CalculInertie = InertieTest;

TEST_F(CalculInertie, LesEtiquettesDeResultatMontrentLesValeursMasquees)
{
    const struct {
        int code;
        bool densite;
        const char *q, *i, *x;
        std::array<QString, 4> dims;
        std::array<QString, 4> attendus;
    } exemples[] = {
        {1, true, "1", "1", "7850", {"", "400", "", "50"}, {"49.32", "0.986", "0", "0"}},
        // A value below 1 keeps three significant digits; one the mask would round away keeps its own.
        {1, true, "1", "1", "7850", {"", "100", "", "10"}, {"0.617", "0.000771", "0", "0"}},
        {2, true, "2", "2", "7850", {"", "400", "200", "50"}, {"73.98", "0.462", "0", "0"}},
        // Two decimals would show 0.0425 as 0.04: three significant digits.
        {8, true, "1", "1", "7850", {"6", "200", "", "50"}, {"10.2", "0.0425", "0", "0"}},
        {18, false, "1", "1", "100", {"", "200", "20", "0.1"}, {"120", "1.1", "9.81", "0"}},
        {19, false, "1", "1", "5", {"200", "", "", "45"}, {"5", "0.2", "0", "9.81"}},
        {17, false, "3", "2", "", {"2", "4", "10", ""}, {"0", "1.5", "6", "15"}},
        // A 2 kg ball of 100 mm: 0.002 kgm², not nothing.
        {9, false, "1", "1", "2", {"", "100", "", ""}, {"2", "0.002", "0", "0"}},
    };
    for (const auto& e : exemples) {
        Calculateur c;
        c.ChoisitSolide(e.code);
        if (e.densite)
            c.SelectionneMasseSpecifique();
        Saisit(c, e.q, e.i, e.x, e.dims);
        EXPECT_EQ(Resultats(c), e.attendus) << e.code;
    }
}

// Values that give nothing (incomplete, out of range, a ratio whose square vanishes) leave
// the last results on show, no longer current: never blanked, never an infinity.
TEST_F(CalculInertie, DesValeursIncompletesLaissentLesResultatsPrecedentsPerimes)
{
    Calculateur c;
    c.ChoisitSolide(1);
    // A 200 mm disc of 10 kg: J = m r² / 2 = 10 x 0.1² / 2 = 0.05 kgm².
    const std::array<QString, 4> calcules{"10", "0.05", "0", "0"};
    auto calcule = [&c, &calcules] {
        Saisit(c, "1", "1", "10", {"", "200", "", ""});
        ASSERT_EQ(Resultats(c), calcules);
        ASSERT_TRUE(c.Calcul.Courant());
        ASSERT_FALSE(c.Calcul.Perimes());
    };
    const struct {
        const char *q, *i, *x, *d;
    } cas[] = {{"0", "1", "20", "300"},   {"", "1", "20", "300"},    {"-1", "1", "20", "300"},
               {"1", "", "20", "300"},    {"1", "1e-200", "20", "300"}, {"1", "1", "20", "1e999"},
               {"1", "1", "1e999", "300"}, {"1", "1", "20", "3x0"},      {"1", "1", "20", ""}};
    for (const auto& k : cas) {
        SCOPED_TRACE(std::string(k.q) + " / " + k.i + " / " + k.x + " / " + k.d);
        calcule();
        Saisit(c, k.q, k.i, k.x, {"", k.d, "", ""});
        EXPECT_EQ(Resultats(c), calcules);
        EXPECT_FALSE(c.Calcul.Courant());
        EXPECT_TRUE(c.Calcul.Perimes());
    }
    EXPECT_TRUE(Messages().empty());
    // The fields typed back: their results again, current.
    calcule();
}

// A bore as wide as the outside leaves no solid: the tube's last results stay, not current.
TEST_F(CalculInertie, UnAlesageNonPlusPetitQueLExterieurLaisseLesResultatsPerimes)
{
    Calculateur c;
    c.ChoisitSolide(2);
    // A tube of 4 kg, 200 and 100 mm: J = m (D² + d²) / 8 = 4 x (0.04 + 0.01) / 8 = 0.025 kgm².
    Saisit(c, "1", "1", "4", {"", "200", "100", "50"});
    const std::array<QString, 4> tube{"4", "0.025", "0", "0"};
    ASSERT_EQ(Resultats(c), tube);
    Saisit(c, "1", "1", "4", {"", "200", "200", "50"});
    EXPECT_EQ(Resultats(c), tube);
    EXPECT_TRUE(c.Calcul.Perimes());
}

// A solid its calculation refuses (a cone bored wider than its base, fewer than three sides,
// a torus narrower than its section): computed by a command, the refusal is said, the field
// it names gets the focus, and every text stays as typed, never rewritten; computed as a
// key is typed, nothing is said and the last results stay greyed.
TEST_F(CalculInertie, UnSolideRefuseGardeCeQuiEstTapeEtNeLeDitQuHorsDeLaFrappe)
{
    const struct {
        const char* cas;
        int code;
        const char* x;
        std::array<QString, 4> dims;
        QString message;
        Icone icone;
        const char* champ;
    } cas[] = {
        {"cone bored wider", 5, "4", {"", "100", "120", "30"}, QStringLiteral("Ø T348 > Ø T349"), Icone::Information, "Text7"},
        {"one side", 8, "7850", {"1", "200", "", "50"}, QStringLiteral("T350"), Icone::Information, "Text5"},
        {"two sides", 8, "7850", {"2", "200", "", "50"}, QStringLiteral("T350"), Icone::Information, "Text5"},
        {"torus", 20, "10", {"", "80", "120", ""}, QStringLiteral("T351 80 T352\r\nT353 120\r\n"), Icone::Exclamation, "Text6"},
    };
    for (const auto& e : cas) {
        SCOPED_TRACE(e.cas);
        for (const bool frappe : {false, true}) {
            SCOPED_TRACE(frappe);
            Calculateur c;
            c.ChoisitSolide(e.code);
            DialoguesScriptes::Efface();
            c.Panneau.Text1.texte = QStringLiteral("1");
            c.Panneau.Text2.texte = QStringLiteral("1");
            c.Panneau.Text3.texte = QString::fromLatin1(e.x);
            for (int k = 0; k < 4; ++k)
                c.Panneau.Dimensions[k].texte = e.dims[k];
            c.CalculeObjet(frappe ? QString::fromLatin1(e.champ) : QString());
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(c.Panneau.Dimensions[k].texte, e.dims[k]);
            EXPECT_EQ(c.Panneau.Label14, "");
            EXPECT_FALSE(c.Calcul.Courant());
            EXPECT_EQ(c.RefusDuChamp(QString::fromLatin1(e.champ)), e.message);
            if (frappe) {
                EXPECT_TRUE(Messages().empty());
                continue;
            }
            // Given to the window, to be said after the caption of the field it names.
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(c.Panneau.Refus, e.message);
            EXPECT_EQ(c.Panneau.RefusIcone, e.icone);
            EXPECT_EQ(c.Panneau.Focus, e.champ);
        }
    }
    // Three sides and more are a polygon: a triangle inscribed in 200 mm, 50 mm thick, of
    // steel: (3 sqrt 3 / 4) x 0.1² x 0.05 x 7850 = 5.10 kg; nothing to refuse.
    Calculateur c;
    c.ChoisitSolide(8);
    Saisit(c, "1", "1", "7850", {"3", "200", "", "50"});
    EXPECT_EQ(c.Panneau.Label14, "5.1");
    EXPECT_EQ(c.RefusDuChamp(QStringLiteral("Text5")), "");
}

TEST_F(CalculInertie, LesGenresMontrentLeursLignesLettresEtOptionsDeMasse)
{
    const struct {
        int code;
        std::array<bool, 4> lignes;
        std::array<const char*, 4> lettres;
        bool densiteOfferte, densiteChoisie;
    } attendus[] = {
        {1, {false, true, false, true}, {"", "D", "", "H"}, true, false},
        {6, {false, true, false, false}, {"", "D", "", ""}, false, false},
        {8, {true, true, false, true}, {"T386", "D", "", "H"}, true, true},
        {9, {false, true, false, false}, {"", "D", "", ""}, true, false},
        {15, {true, true, true, true}, {"R", "D", "d", "H"}, true, false},
        {16, {true, false, false, false}, {"R", "", "", ""}, false, false},
        {17, {true, true, true, false}, {"T343", "T267", "T268", ""}, false, false},
        {18, {false, true, true, true}, {"", "D", "T355", "T356"}, false, false},
        {19, {true, false, false, true}, {"R", "", "", "T761"}, false, false},
        {20, {false, true, true, false}, {"", "D", "d", ""}, true, false},
    };
    for (const auto& a : attendus) {
        Calculateur c;
        c.ChoisitSolide(8); // the previous kind leaves the density selected
        c.ChoisitSolide(a.code);
        EXPECT_EQ(Etat.TypeObjet, a.code);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(c.Panneau.Dimensions[k].visible, a.lignes[k]) << a.code << " row " << k;
            EXPECT_EQ(c.Panneau.UnitesVisibles[k], a.lignes[k]) << a.code << " row " << k;
            EXPECT_EQ(c.Panneau.Lettres[k].legende, QString::fromUtf8(a.lettres[k])) << a.code << " row " << k;
        }
        EXPECT_EQ(c.Panneau.MasseSpecifiqueVisible, a.densiteOfferte) << a.code;
        EXPECT_EQ(c.Panneau.MasseSpecifique, a.densiteChoisie) << a.code;
        EXPECT_EQ(c.Panneau.Label6, a.densiteChoisie ? QStringLiteral("kg/m³") : QStringLiteral("kg")) << a.code;
        EXPECT_EQ(c.Panneau.Text3.texte, a.densiteChoisie ? QStringLiteral("7850") : QString()) << a.code;
        EXPECT_EQ(c.Panneau.Label1.legende, a.code == 18 ? QStringLiteral("T354")
                                                         : a.densiteChoisie ? QStringLiteral("T338")
                                                                            : QStringLiteral("T192"))
            << a.code;
        EXPECT_EQ(c.Panneau.Image3, SolideDeCode(a.code)->icone);
        EXPECT_TRUE(c.Panneau.Image1.endsWith(QString::fromLatin1(SolideDeCode(a.code)->image)));
    }
}

TEST_F(CalculInertie, LesOptionsDeMasseBasculentLeChampDeMasseEtRecalculent)
{
    Calculateur c;
    c.ChoisitSolide(1);
    Saisit(c, "1", "1", "10", {"", "400", "", "50"});
    c.SelectionneMasseSpecifique();
    EXPECT_EQ(c.Panneau.Text3.texte, "7850");
    EXPECT_EQ(c.Panneau.Label6, QStringLiteral("kg/m³"));
    EXPECT_EQ(c.Panneau.Label14, "49.32"); // recomputed at once with the density
    EXPECT_EQ(c.Panneau.Focus, "Text1");
    c.SelectionneMasseTotal();
    EXPECT_EQ(c.Panneau.Text3.texte, "");
    EXPECT_EQ(c.Panneau.Label6, "kg");
    EXPECT_EQ(c.Panneau.Label14, "0"); // a mass of nothing
    EXPECT_EQ(c.Panneau.Label17, "0");
}

TEST_F(CalculInertie, EntreeAvanceDeChampVisibleEnChampVisible)
{
    Calculateur c;
    c.ChoisitSolide(9);
    EXPECT_EQ(c.SuivantEntree("Text1"), "Text2");
    EXPECT_EQ(c.SuivantEntree("Text2"), "Text3");
    EXPECT_EQ(c.SuivantEntree("Text3"), "Text6");
    EXPECT_EQ(c.SuivantEntree("Text6"), "Plus");
    c.ChoisitSolide(19);
    EXPECT_EQ(c.SuivantEntree("Text3"), "Text5");
    EXPECT_EQ(c.SuivantEntree("Text5"), "Text8");
    EXPECT_EQ(c.SuivantEntree("Text8"), "Plus");
}

TEST_F(CalculInertie, UneImageAbsenteArreteLaMiseEnPlaceAvantLaRemiseAZero)
{
    Calculateur c;
    c.ChoisitSolide(1);
    c.Panneau.Text3.texte = "12";
    ASSERT_TRUE(QFile::remove(dossier->Fichier("Convoy.bmp")));
    EXPECT_THROW(c.ChoisitSolide(18), ErreurExecution);
    EXPECT_EQ(Etat.TypeObjet, 1);
    EXPECT_EQ(c.Panneau.Text3.texte, "12");
}

TEST_F(CalculInertie, LesNomsDImagesSontTrouvesQuelleQueSoitLaCasse)
{
    ASSERT_TRUE(QFile::rename(dossier->Fichier("Tore.bmp"), dossier->Fichier("TORE.BMP")));
    EXPECT_TRUE(CheminImage("Tore.bmp").endsWith("TORE.BMP"));
}

// The program started on a full disk: no picture is left empty and the user is told;
// a later start draws again every picture that does not load (one left empty, one
// damaged), as well as the missing ones.
TEST_F(CalculInertie, UnDemarrageSurDisquePleinNeLaissePasDImageVide)
{
    const QString programme = Etat.CheminAppli;
    {
        DisquePlein disque;
        if (!disque.Monte())
            GTEST_SKIP() << "needs root to mount a small file system";
        disque.Remplit();
        const QString plein = QFileInfo(disque.Fichier(QStringLiteral("remplissage"))).path();
        Etat.CheminAppli = plein + '/';
        EnregistreInerties();
        Etat.CheminAppli = programme;
        Services.AfficheInerties = nullptr;
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].icone, Icone::Critique);
        EXPECT_TRUE(Messages()[0].texte.startsWith(Texte(819) + QStringLiteral("\r\n") + plein));
        EXPECT_EQ(QDir(plein).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"remplissage"});
    }
    DialoguesScriptes::Efface();
    EcritFichier(dossier->Fichier(QStringLiteral("Tore.bmp")), QByteArray());
    EcritFichier(dossier->Fichier(QStringLiteral("Bille.bmp")), "BM tronque");
    ASSERT_TRUE(QFile::remove(dossier->Fichier(QStringLiteral("Convoy.bmp"))));
    EnregistreInerties();
    Services.AfficheInerties = nullptr;
    EXPECT_TRUE(Messages().empty());
    for (const Solide& s : Solides())
        EXPECT_FALSE(QImage(dossier->Fichier(QString::fromLatin1(s.image))).isNull()) << s.image;
}

TEST(ImagesSolides, ChaqueGenreAUneImageEtUneIcone)
{
    for (int code = 1; code <= 20; ++code) {
        const QImage image = ImageSolide(code, 240, 150);
        ASSERT_FALSE(image.isNull());
        // Something is drawn: many pixels differ from the ground.
        const QRgb fond = image.pixel(0, 0);
        int encre = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                encre += image.pixel(x, y) != fond;
        EXPECT_GT(encre, 300) << code;
    }
    for (int index = 1; index <= 25; ++index) {
        const QImage icone = IconeInerties(index).toImage();
        ASSERT_EQ(icone.size(), QSize(32, 32)) << index;
        int opaques = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaques += qAlpha(icone.pixel(x, y)) > 0;
        EXPECT_GT(opaques, 25) << index;
    }
}

} // namespace

// The results are kept in the list and summed back with Val: a decimal comma of the
// user's locale must not reach them.
TEST_F(CalculInertie, LesTextesDeResultatGardentLePointDecimalDansToutesLesLocales)
{
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(TexteResultat(0.99, 1), QStringLiteral("0.99"));
    EXPECT_EQ(Val(TexteResultat(49.32, 0)), 49.32);
    QLocale::setDefault(avant);
}

// A density given for a kind without a volume (or no kind) computes nothing, where the
// same figure as a mass is that mass; a kind with a volume weighs it.
TEST(CalculDensite, UneDensiteNEstJamaisUneMasse)
{
    for (int code : {0, 6, 16, 17, 18, 19}) {
        SCOPED_TRACE(code);
        DonneesSolide s;
        s.code = code;
        s.X = 7850;
        s.champs[0] = 100;
        s.champs[1] = 200;
        s.champs[2] = 10;
        s.champs[3] = 30;
        s.densite = true;
        EXPECT_FALSE(DensiteAdmise(code));
        EXPECT_EQ(CalculeSolide(s).issue, IssueCalcul::Arret);
        s.densite = false;
        const ResultatSolide r = CalculeSolide(s);
        EXPECT_EQ(r.issue, IssueCalcul::Calcule);
        EXPECT_GE(r.M, 7850);
    }
    // A disc of 200 mm by 30 mm at 7850 kg/m³: pi 0.1² 0.03 7850 kg.
    DonneesSolide s;
    s.code = 1;
    s.X = 7850;
    s.densite = true;
    s.champs[1] = 200;
    s.champs[3] = 30;
    const ResultatSolide r = CalculeSolide(s);
    ASSERT_EQ(r.issue, IssueCalcul::Calcule);
    EXPECT_NEAR(r.M, std::numbers::pi * 0.01 * 0.03 * 7850, 1e-9);
}

// The window offers the density exactly where the calculation weighs one.
TEST(CalculDensite, LeCatalogueOffreLaDensiteOuLeCalculLAdmet)
{
    for (const Solide& s : Solides())
        EXPECT_EQ(s.masse != ModeMasse::MasseSeule, DensiteAdmise(s.code)) << s.code;
}
