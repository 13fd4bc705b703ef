// Crank, rod and rack: its kinematics against hand-checked values and its symmetries,
// its refusals, and its window offscreen.
#include "FenetreOuverte.h"
#include "generators/frame/ImageDessin.h"
#include "generators/mechanisms/Cinematique.h"
#include "platform/Grille.h"

#include <cmath>

namespace {

TEST(BielleCremaillereTest, FollowsTheHandCheckedTable)
{
    ResultatMecanisme r;
    ASSERT_EQ(CalculeBielleCremaillere(10, 20, 50, 100, r), 0);
    const struct {
        int ligne;
        double angle, vitesse, acceleration;
    } cas[] = {{0, -5.59791, 5.13229, 10.46784},     {30, 7.75390, 5.02074, -16.42406},
               {90, 20.08838, 1.61801, -62.36135},   {180, -5.59791, -5.13229, -11.24905},
               {270, -34.46473, -1.07867, 45.64225}, {360, -5.59791, 5.13229, 10.46784}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_NEAR(r.Cinematique[c.ligne].Position, c.angle, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Vitesse, c.vitesse, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Acceleration, c.acceleration, 1e-5);
    }
    EXPECT_NEAR(r.VitesseMax, 5.2360, 1e-4);
    EXPECT_NEAR(r.VitesseMin, -5.2360, 1e-4);
    EXPECT_NEAR(r.AccelerationMax, 46.43161, 1e-5);
    EXPECT_NEAR(r.AccelerationMin, -66.08783, 1e-5);
    EXPECT_DOUBLE_EQ(r.AccelerationMax, r.Cinematique[281].Acceleration);
    EXPECT_DOUBLE_EQ(r.AccelerationMin, r.Cinematique[107].Acceleration);
    // The stroke 2R/L in degrees, not the table's largest angle.
    EXPECT_NEAR(r.PositionMax, 57.29578, 1e-5);
    EXPECT_DOUBLE_EQ(r.PositionMin, -r.PositionMax);
    EXPECT_DOUBLE_EQ(r.EchellePosition, r.PositionMax);
}

TEST(BielleCremaillereTest, SymmetriesAndTheSignOfALargeCrank)
{
    ResultatMecanisme lent, rapide;
    ASSERT_EQ(CalculeBielleCremaillere(10, 20, 50, 100, lent), 0);
    ASSERT_EQ(CalculeBielleCremaillere(10, 20, 50, 200, rapide), 0);
    for (int i = 0; i <= 180; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lent.Cinematique[i].Position, lent.Cinematique[180 - i].Position, 1e-9);
        EXPECT_DOUBLE_EQ(rapide.Cinematique[i].Position, lent.Cinematique[i].Position);
        EXPECT_NEAR(rapide.Cinematique[i].Vitesse, 2 * lent.Cinematique[i].Vitesse, 1e-9);
        EXPECT_NEAR(rapide.Cinematique[i].Acceleration, 4 * lent.Cinematique[i].Acceleration, 1e-9);
    }
    ResultatMecanisme grand;
    ASSERT_EQ(CalculeBielleCremaillere(20, 10, 50, 100, grand), 0);
    EXPECT_NEAR(grand.Cinematique[0].Position, -14.44248, 1e-5);
    EXPECT_NEAR(grand.Cinematique[90].Position, 124.79916, 1e-5);
}

TEST(BielleCremaillereTest, RefusesZeroInputsAndACrankPinThatReachesThePinion)
{
    const struct {
        double R, L, C, N;
        int texte;
    } cas[] = {{0, 20, 50, 100, 69}, {10, 0, 50, 100, 69}, {10, 20, 0, 100, 69}, {10, 20, 50, 0, 69},
               {10, 20, 30, 100, 70}, {10, 20, 25, 100, 70}, {-10, 20, 50, 100, 70}, {10, -20, 50, 100, 70}};
    for (const auto& c : cas) {
        ResultatMecanisme r;
        r.Cinematique[10].Position = 7;
        EXPECT_EQ(CalculeBielleCremaillere(c.R, c.L, c.C, c.N, r), c.texte) << c.R << ' ' << c.L << ' ' << c.C;
        EXPECT_EQ(r.Cinematique[10].Position, 7);
    }
}

using BielcreFenetreTest = FenetreOuverteTest;

TEST_F(BielcreFenetreTest, ComputesTabulatesSavesAndPrints)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Bielcre"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), Texte(57));
    EXPECT_EQ(Etat.TypeMecanisme, QStringLiteral("BielleCremaillere"));
    EXPECT_EQ(f->Champ(QStringLiteral("Text3")), nullptr);
    EXPECT_FALSE(f->Image1->Vierge());
    Saisit(f, {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}});
    f->Calculer_Click();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    const std::pair<const char*, const char*> extremes[] = {{"Label24", "57.3"},  {"Label25", "-57.3"},
                                                            {"Label14", "5.24"},  {"Label26", "-5.24"},
                                                            {"Label15", "46.43"}, {"Label16", "-66.09"}};
    for (const auto& [label, texte] : extremes)
        EXPECT_EQ(Label(f, label), QString::fromLatin1(texte)) << label;
    f->FinitAnimation();
    // The pinion angle is scaled to the stroke: at -90 degrees (row 270) -34.46 of 57.30.
    EXPECT_EQ(f->Image2->Pixel(8, 30 + 25 * 34.46473 / 57.29578), QColor(0, 0, 0));

    f->Valeurs_Click();
    EXPECT_EQ(f->Grille1->Rows(), 362);
    EXPECT_EQ(f->Grille1->TextMatrix(121, 1), QStringLiteral("7.8")); // crank at 30

    const QString chemin = dossier->Fichier(QStringLiteral("Profils/bc.txt"));
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
    const QStringList lignes = QString::fromLatin1(LitFichier(chemin)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 5 + 361 + 1);
    EXPECT_EQ(lignes[0], Texte(169) + QStringLiteral(" = 10 mm"));
    EXPECT_EQ(lignes[1], Texte(170) + QStringLiteral(" = 20 mm"));
    EXPECT_EQ(lignes[2], Texte(171) + QStringLiteral(" = 50 mm"));
    EXPECT_EQ(lignes[3], Texte(172) + QStringLiteral(" = 100 ") + Texte(401));
    EXPECT_EQ(lignes[5 + 90], QStringLiteral(" 90;-5.598;5.13229;10.46784"));

    f->Imprimer_Click();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 7u);
    const std::vector<QString> premiere = Textes(pages[0]);
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(393, 35) + QStringLiteral(" 20  mm")));
    EXPECT_TRUE(Contient(premiere, QString(20, ' ') + Texte(395)));
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(396, 25) + QStringLiteral("57.3")));
    EXPECT_EQ(PointsCourbes(pages[0]), 3 * 361);
    // The pinion angle's scale value is its minimum, printed 2 mm above y = 105.
    bool echelle = false;
    for (const OperationImprimee& o : pages[0].operations)
        if (o.genre == OperationImprimee::Texte && o.texte == QStringLiteral("-57.3") && std::fabs(o.a.y() - 103) < 0.5)
            echelle = true;
    EXPECT_TRUE(echelle);
}

TEST_F(BielcreFenetreTest, RefusalsKeepTheEarlierResults)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Bielcre"));
    Saisit(f, {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}});
    f->Calculer_Click();
    const struct {
        const char *r, *l, *c;
        int texte;
    } cas[] = {{"10", "20", "30", 70}, {"0", "20", "50", 69}, {"10", "20", "", 69}};
    for (const auto& c : cas) {
        DialoguesScriptes::Efface();
        Saisit(f, {{"Text1", c.r}, {"Text2", c.l}, {"Text4", c.c}});
        f->Calculer_Click();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(c.texte));
        EXPECT_EQ(Label(f, "Label16"), QStringLiteral("-66.09"));
        EXPECT_TRUE(f->Imprimer->isEnabled());
    }
}

} // namespace
