// Crank, rod and rack: its kinematics against hand-checked values and its symmetries,
// its refusals, and its window offscreen.
#include "platform/EcritureSure.h"
#include "state/ControlesChamps.h"
#include "support/Support.h"
#include "FenetreOuverte.h"
#include "generators/frame/ImageDessin.h"
#include "generators/mechanisms/calc/Cinematique.h"
#include "platform/Grille.h"
#include "support/Derivees.h"

#include <cmath>
#include <numbers>

namespace {

TEST(BielleCremaillere, SuitLaTableVerifieeALaMain)
{
    // Rack line from the crank pin tangent to the pitch circle, pinion angle by rolling,
    // counted from the crank at 0 degrees.
    ResultatMecanisme r;
    // NumeroRefus gives 0 for an accepted input; the assertion stops the test before it reads rows
    // of a refused result.
    ASSERT_EQ(NumeroRefus(CalculeBielleCremaillere(10, 20, 50, 100, r)), 0);
    const struct {
        // Here the row index is the crank angle in degrees. Row 360 closes the turn and repeats
        // row 0's values.
        int ligne;
        double angle, vitesse, acceleration;
    } cas[] = {{0, 0, 5.12565, -11.68485},          {30, 13.05248, 3.70348, -45.40554},
               {90, 16.91485, -2.61799, -59.35645},  {105, 12.19090, -3.91090, -43.35803},
               {180, -22.61986, -4.32011, 27.24850}, {270, -35.37411, 1.74533, 43.07941},
               {360, 0, 5.12565, -11.68485}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        // Position is the pinion's angle in degrees, counted from its place with the crank at 0,
        // so row 0 holds exactly 0.
        EXPECT_NEAR(r.Cinematique[c.ligne].Position, c.angle, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Vitesse, c.vitesse, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Acceleration, c.acceleration, 1e-5);
    }
    // At the top (crank pin under the pinion axis) the rack rolls at omega R / (C - R).
    EXPECT_NEAR(r.Cinematique[90].Vitesse, -10.4719755 * 10 / 40, 1e-6);
    // N = 100 rpm gives omega = 100 / 60 * 2 pi = 10.4719755 rad/s, and 10.4719755 * 10 / 20 =
    // 5.236. The window shows this as 5.24. The 5e-4 allows for the extreme being found only near
    // whole degrees.
    EXPECT_NEAR(r.VitesseMax, 10.4719755 * 10 / 20, 5e-4); // the pin along the rack: omega R / L (whole degrees)
    // The velocity swings evenly, so its minimum is the maximum's negative.
    EXPECT_NEAR(r.VitesseMin, -r.VitesseMax, 5e-4);
    // The largest rows are 248 and 67 (45.01706 and -70.15280), 66 and 246 for the angle;
    // the extremes are the peaks beside them, between whole degrees.
    EXPECT_NEAR(r.Cinematique[248].Acceleration, 45.01706, 1e-5);
    EXPECT_NEAR(r.Cinematique[67].Acceleration, -70.15280, 1e-5);
    // Each acceleration extreme must lie strictly beyond its best row but within 0.01 of it. This
    // proves it was refined between degrees rather than copied from a row.
    EXPECT_GT(r.AccelerationMax, r.Cinematique[248].Acceleration);
    EXPECT_LT(r.AccelerationMax, 45.01706 + 0.01);
    EXPECT_LT(r.AccelerationMin, r.Cinematique[67].Acceleration);
    EXPECT_GT(r.AccelerationMin, -70.15280 - 0.01);
    // The pinion swings through 2R/L radians.
    EXPECT_NEAR(r.Cinematique[66].Position, 19.94165, 1e-5);
    // Here the bound is only one-sided. Row 66 may itself be the position peak.
    EXPECT_GE(r.PositionMax, r.Cinematique[66].Position);
    EXPECT_NEAR(r.Cinematique[246].Position, -37.35250, 1e-5);
    EXPECT_LE(r.PositionMin, r.Cinematique[246].Position);
    // 2R/L = 1 rad = 57.2958 degrees. The rows alone give 19.94165 + 37.35250 = 57.29415, which is
    // inside the 2e-3 tolerance.
    EXPECT_NEAR(r.PositionMax - r.PositionMin, 2.0 * 10 / 20 * 180 / std::numbers::pi, 2e-3);
    // The scale is the larger magnitude, the minimum's 37.35. The window test draws against this
    // value.
    EXPECT_DOUBLE_EQ(r.EchellePosition, -r.PositionMin);
}

// The rows are one degree apart, so in time the step is (pi / 180) / omega. For N = 100 that is
// 0.01745 / 10.472, about 1.67 ms. The position is in degrees and is passed an extra pi / 180
// factor; velocity is not.
TEST(BielleCremaillere, VitesseEtAccelerationSontLesDeriveesDeLAngle)
{
    const struct {
        double R, L, C, N;
    } cas[] = {{10, 20, 50, 100}, {20, 10, 50, 100}, {30, 25, 56, 350}, {5, 60, 70, 40}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.R << ' ' << c.L << ' ' << c.C);
        ResultatMecanisme r;
        ASSERT_EQ(NumeroRefus(CalculeBielleCremaillere(c.R, c.L, c.C, c.N, r)), 0);
        std::vector<double> p, v, a;
        // The loop runs over rows 0 to 360 inclusive, 361 samples.
        for (int i = 0; i <= 360; ++i) {
            p.push_back(r.Cinematique[i].Position);
            v.push_back(r.Cinematique[i].Vitesse);
            a.push_back(r.Cinematique[i].Acceleration);
        }
        const double w = c.N / 60 * 2 * std::numbers::pi, pas = std::numbers::pi / 180 / w;
        EXPECT_LT(EcartDerivee(p, v, pas, std::numbers::pi / 180), 2e-3);
        EXPECT_LT(EcartDerivee(v, a, pas), 2e-3);
    }
}

// Doubling N leaves the angles alone, doubles velocity (omega) and quadruples acceleration (omega
// squared).
TEST(BielleCremaillere, MiseALEchelleDeLaVitesseEtGrandeManivelle)
{
    ResultatMecanisme lent, rapide;
    ASSERT_EQ(NumeroRefus(CalculeBielleCremaillere(10, 20, 50, 100, lent)), 0);
    ASSERT_EQ(NumeroRefus(CalculeBielleCremaillere(10, 20, 50, 200, rapide)), 0);
    for (int i = 0; i <= 360; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(rapide.Cinematique[i].Position, lent.Cinematique[i].Position);
        EXPECT_NEAR(rapide.Cinematique[i].Vitesse, 2 * lent.Cinematique[i].Vitesse, 1e-9);
        EXPECT_NEAR(rapide.Cinematique[i].Acceleration, 4 * lent.Cinematique[i].Acceleration, 1e-9);
    }
    ResultatMecanisme grand;
    // A crank longer than the rod (R = 20 > L = 10) is still accepted. Its swing widens to 2R/L =
    // 4 rad, about 229.2 degrees, so a looser 2e-2 is used.
    ASSERT_EQ(NumeroRefus(CalculeBielleCremaillere(20, 10, 50, 100, grand)), 0);
    EXPECT_NEAR(grand.Cinematique[0].Position, 0, 1e-12);
    EXPECT_NEAR(grand.Cinematique[90].Position, 110.55288, 1e-5);
    EXPECT_NEAR(grand.PositionMax - grand.PositionMin, 2.0 * 20 / 10 * 180 / std::numbers::pi, 2e-2);
}

TEST(BielleCremaillere, RefuseLesZerosEtUnMannetonQuiAtteintLePignon)
{
    const struct {
        double R, L, C, N;
        // The field texte is the refusal number expected. It is 69 for any zero input and 70 for a
        // negative length or a centre distance too short.
        int texte;
    } cas[] = {{0, 20, 50, 100, 69}, {10, 0, 50, 100, 69}, {10, 20, 0, 100, 69}, {10, 20, 50, 0, 69},
               {10, 20, 30, 100, 70}, {10, 20, 25, 100, 70}, {-10, 20, 50, 100, 70}, {10, -20, 50, 100, 70}};
    for (const auto& c : cas) {
        ResultatMecanisme r;
        // The sentinel 7 in row 10 shows that a refusal leaves the previous result untouched.
        r.Cinematique[10].Position = 7;
        EXPECT_EQ(NumeroRefus(CalculeBielleCremaillere(c.R, c.L, c.C, c.N, r)), c.texte) << c.R << ' ' << c.L << ' ' << c.C;
        EXPECT_EQ(r.Cinematique[10].Position, 7);
    }
}

using BielcreFenetre = FenetreOuverteTest;

TEST_F(BielcreFenetre, CalculeTabuleEnregistreEtImprime)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Bielcre"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), Texte(57));
    // This mechanism has no Text3 field; its inputs are Text1, Text2, Text4 and Text5.
    EXPECT_EQ(f->Champ(QStringLiteral("Text3")), nullptr);
    // The picture is drawn before any calculation.
    EXPECT_FALSE(f->Image1->Vierge());
    Saisit(f, {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}});
    f->Calculer_Click();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    // The labels round the extremes to two decimals: 19.94165 gives 19.94 and 5.236 gives 5.24.
    // The acceleration peak lies below the -70.15280 row, so it shows -70.16.
    const std::pair<const char*, const char*> extremes[] = {{"Label24", "19.94"}, {"Label25", "-37.35"},
                                                            {"Label14", "5.24"},  {"Label26", "-5.24"},
                                                            {"Label15", "45.02"}, {"Label16", "-70.16"}};
    for (const auto& [label, texte] : extremes)
        EXPECT_EQ(Label(f, label), QString::fromLatin1(texte)) << label;
    // The animation is finished so that Image2 holds its final drawing before its pixel is read.
    f->FinitAnimation();
    // The pinion angle is scaled to its true extremes: at -90 degrees (row 270) -35.37 of 37.35.
    EXPECT_EQ(f->Image2->Pixel(8, 30 + 25 * 35.37411 / 37.35250), QColor(0, 0, 0));

    f->Valeurs_Click();
    // The grid has 362 rows: a header plus the 361 angles from -90 to 270.
    EXPECT_EQ(f->Grille1->Rows(), 362);
    // Row 1 is -90, so row 121 is the crank at 30. There 13.05248 shows as 13.1 with one decimal.
    EXPECT_EQ(f->Grille1->TextMatrix(121, 1), QStringLiteral("13.1")); // crank at 30

    const QString chemin = dossier->Fichier(QStringLiteral("Profils/bc.txt"));
    // The scripted dialog answers the save request with this path.
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
    const QStringList lignes = TexteUtf8OuLatin1(LitFichier(chemin)).split(QStringLiteral("\r\n"));
    // The file has five header lines, 361 data rows, and the empty piece after the final CRLF.
    ASSERT_EQ(lignes.size(), 5 + 361 + 1);
    EXPECT_EQ(lignes[0], Texte(169) + QStringLiteral(" = 10 mm"));
    EXPECT_EQ(lignes[1], Texte(170) + QStringLiteral(" = 20 mm"));
    EXPECT_EQ(lignes[2], Texte(171) + QStringLiteral(" = 50 mm"));
    EXPECT_EQ(lignes[3], Texte(172) + QStringLiteral(" = 100 ") + Texte(401));
    // The data starts at -90, so data row 90 is the crank at 0. Angles are right-aligned and
    // values have five decimals.
    EXPECT_EQ(lignes[5 + 90], QStringLiteral(" 0;0;5.12565;-11.68485")); // the crank at 0

    f->Imprimer_Click();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 7u);
    const std::vector<QString> premiere = Textes(pages[0]);
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(393, 35) + QStringLiteral(" 20  mm")));
    EXPECT_TRUE(Contient(premiere, QString(20, ' ') + Texte(395)));
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(396, 25) + QStringLiteral("19.94")));
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(397, 25) + QStringLiteral("-37.35")));
    // The first page holds three curves of 361 points each.
    EXPECT_EQ(PointsCourbes(pages[0]), 3 * 361);
    // The pinion angle's scale value is its larger side, the minimum, printed 2 mm above y = 100,
    // the foot of the frame.
    bool echelle = false;
    // The scan looks for the scale label's text at y near 98, 2 mm above the frame's foot at 100.
    for (const OperationImprimee& o : pages[0].operations)
        if (o.genre == OperationImprimee::Texte && o.texte == QStringLiteral("-37.35") && std::fabs(o.a.y() - 98) < 0.5)
            echelle = true;
    EXPECT_TRUE(echelle);
}

// Each refused input must raise one message and leave the earlier result on show.
TEST_F(BielcreFenetre, LesRefusGardentLesResultatsPrecedents)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Bielcre"));
    Saisit(f, {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}});
    f->Calculer_Click();
    const struct {
        const char *r, *l, *c;
        QString texte;
    } cas[] = {{"10", "20", "30", Texte(70)},
               {"0", "20", "50", MessagePlage(QStringLiteral("0"), GrandeurPhysique::Longueur)},
               {"10", "20", "", Texte(TexteDonneeVide)}};
    for (const auto& c : cas) {
        DialoguesScriptes::Efface();
        Saisit(f, {{"Text1", c.r}, {"Text2", c.l}, {"Text4", c.c}});
        f->Calculer_Click();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString dit = DialoguesScriptes::Messages()[0].texte;
        // The message may carry the whole text or only what follows its colon.
        EXPECT_TRUE(dit.contains(c.texte) || dit.contains(SuiteApresDeuxPoints(c.texte))) << dit.toStdString();
        // The label still shows the first calculation's -70.16, and printing stays enabled.
        EXPECT_EQ(Label(f, "Label16"), QStringLiteral("-70.16"));
        EXPECT_TRUE(f->Imprimer->isEnabled());
    }
}

} // namespace
