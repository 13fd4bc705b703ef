// The crank-rocker: its kinematics against hand-checked values and its own consistency,
// the linkages it cannot assemble, and its window offscreen.
#include "platform/EcritureSure.h"
#include "state/SaisieNotee.h"
#include "state/ControlesChamps.h"
#include "support/Support.h"
#include "platform/Nombres.h"
#include "FenetreOuverte.h"
#include "generators/frame/ImageDessin.h"
#include "generators/mechanisms/calc/Cinematique.h"
#include "platform/Grille.h"

#include <QTest>

#include <array>
#include <cmath>
#include <numbers>

namespace {

TEST(ManivelleBielleManivelle, SuitLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(20, 60, 40, 60, 100, r)), 0);
    const struct {
        int ligne;
        double angle, vitesse, acceleration;
    } cas[] = {{0, -4.84878, 5.10298, -12.16161},   {30, 8.21321, 3.73999, -45.54699},
               {90, 7.18076, -5.23599, -93.25900},  {180, -41.71868, -3.00858, 40.47628},
               {270, -43.43254, 2.61799, 37.16301}, {360, -4.84878, 5.10298, -12.16161}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_NEAR(r.Cinematique[c.ligne].Position, c.angle, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Vitesse, c.vitesse, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Acceleration, c.acceleration, 1e-5);
    }
    // The rows' largest angles (61 and 229 degrees); the extremes are the peaks beside them.
    EXPECT_NEAR(r.Cinematique[61].Position, 14.47750, 1e-5);
    EXPECT_NEAR(r.Cinematique[229].Position, -48.58989, 1e-5);
    EXPECT_GT(r.PositionMax, r.Cinematique[61].Position);
    EXPECT_LT(r.PositionMax, 14.47750 + 1e-3);
    EXPECT_LT(r.PositionMin, r.Cinematique[229].Position);
    EXPECT_GT(r.PositionMin, -48.58989 - 1e-3);
    EXPECT_NEAR(r.VitesseMax, 5.26078, 1e-5);
    EXPECT_NEAR(r.VitesseMin, -7.20707, 1e-5);
    EXPECT_NEAR(r.AccelerationMax, 47.48516, 1e-5);
    EXPECT_NEAR(r.Cinematique[75].Acceleration, -114.49383, 1e-5);
    EXPECT_LT(r.AccelerationMin, -114.49383);
    EXPECT_GT(r.AccelerationMin, -114.49383 - 0.01);
    EXPECT_DOUBLE_EQ(r.EchellePosition, -r.PositionMin);
    // Crank pin straight below the rocker axis: sin(phi) = (L² - B² - (C - R)²) / (2B(C - R)).
    EXPECT_NEAR(std::sin(r.Cinematique[90].Position * std::numbers::pi / 180), 0.125, 1e-12);
}

TEST(ManivelleBielleManivelle, VitesseEtAccelerationSontLesTauxDeLaColonnePrecedente)
{
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(20, 60, 40, 60, 100, r)), 0);
    const double w = 100.0 / 60 * 2 * std::numbers::pi, pas = 2 * std::numbers::pi / 180;
    for (int i = 1; i < 360; ++i) {
        SCOPED_TRACE(i);
        const double dPhi = (r.Cinematique[i + 1].Position - r.Cinematique[i - 1].Position) * std::numbers::pi / 180;
        EXPECT_NEAR(w * dPhi / pas, r.Cinematique[i].Vitesse, 0.01);
        const double dV = r.Cinematique[i + 1].Vitesse - r.Cinematique[i - 1].Vitesse;
        EXPECT_NEAR(w * dV / pas, r.Cinematique[i].Acceleration, 0.2);
        EXPECT_GT(r.Cinematique[i].Position, -90);
        EXPECT_LT(r.Cinematique[i].Position, 90);
    }
}

TEST(ManivelleBielleManivelle, UnBalancierDUnSeulCoteMontreLesExtremesDeSesLignes)
{
    const struct {
        double R, L, B, C, N;
        int ligneMax, ligneMin;
        double max, min;
    } cas[] = {{10, 30, 30, 30, 100, 42, 199, -6.37956, -51.05710}, {15, 40, 45, 35, 300, -1, -1, -4.10, -56.44}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.R);
        ResultatMecanisme r;
        ASSERT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(c.R, c.L, c.B, c.C, c.N, r)), 0);
        // The rocker never reaches 0: the maximum is its highest place, not 0, at or just
        // beyond the highest row.
        EXPECT_NEAR(r.PositionMax, c.max, c.ligneMax < 0 ? 0.005 : 1e-3);
        EXPECT_NEAR(r.PositionMin, c.min, c.ligneMin < 0 ? 0.005 : 1e-3);
        if (c.ligneMax >= 0) {
            EXPECT_NEAR(r.Cinematique[c.ligneMax].Position, c.max, 1e-5);
            EXPECT_NEAR(r.Cinematique[c.ligneMin].Position, c.min, 1e-5);
            EXPECT_GE(r.PositionMax, r.Cinematique[c.ligneMax].Position);
            EXPECT_LE(r.PositionMin, r.Cinematique[c.ligneMin].Position);
        }
        EXPECT_DOUBLE_EQ(r.EchellePosition, -r.PositionMin);
    }
}

TEST(ManivelleBielleManivelle, RefuseLesZerosEtLesMecanismesImpossiblesAMonter)
{
    const struct {
        double R, L, B, C, N;
        int texte;
    } cas[] = {{0, 60, 40, 60, 100, 69},  {20, 0, 40, 60, 100, 69},  {20, 60, 0, 60, 100, 69},
               {20, 60, 40, 0, 100, 69},  {20, 60, 40, 60, 0, 69},   {30, 40, 20, 60, 100, TexteNonManivelleBalancier},
               {20, 40, 20, 50, 100, TexteNonManivelleBalancier}, {-20, 60, 40, 60, 100, 70},
               {10, 100, 20, 30, 100, TexteQuadrilatereOuvert}};
    for (const auto& c : cas) {
        ResultatMecanisme r;
        r.Cinematique[100].Position = 7;
        EXPECT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(c.R, c.L, c.B, c.C, c.N, r)), c.texte) << c.R << ' ' << c.L;
        EXPECT_EQ(r.Cinematique[100].Position, 7); // untouched, even after rows that could be computed
    }
}


TEST(ManivelleBielleManivelle, UnMecanismeQuiNEstPasUneManivelleBalancierEstRefuseSelonGrashof)
{
    // Frame shortest (a drag-link: the driven crank turns whole turns), change-points and
    // a crank that is not the shortest, though each assembles at every whole degree.
    const struct {
        double R, L, B, C;
        double court, longue;
    } cas[] = {{30, 40, 45, 10, 10, 45}, {25, 35, 40, 15, 15, 40}, {10, 30, 30, 10, 10, 30}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.R);
        ResultatMecanisme r;
        r.Cinematique[100].Position = 7;
        EXPECT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(c.R, c.L, c.B, c.C, 100, r)), TexteNonManivelleBalancier);
        EXPECT_EQ(r.Cinematique[100].Position, 7);
        const ConditionManivelleBalancier g = ExamineManivelleBalancier(c.R, c.L, c.B, c.C);
        EXPECT_FALSE(g.Remplie());
        EXPECT_EQ(g.plusCourt, c.court);
        EXPECT_EQ(g.plusLong, c.longue);
        EXPECT_EQ(g.sommeExtremes, c.court + c.longue);
        EXPECT_EQ(g.sommeAutres, c.R + c.L + c.B + c.C - c.court - c.longue);
        // The refusal names the crank, the shortest and longest links and both sums, in
        // the words of whoever shows it.
        const std::optional<Avis> refus = CalculeManivelleBielleManivelle(c.R, c.L, c.B, c.C, 100, r);
        ASSERT_TRUE(refus);
        const auto gabarit = [](int) { return QStringLiteral("%1|%2|%3|%4|%5"); };
        EXPECT_EQ(refus->texte.Redige(+gabarit),
                  QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(TexteNombre(c.R), TexteNombre(c.court), TexteNombre(c.longue), TexteNombre(c.court + c.longue),
                           TexteNombre(c.R + c.L + c.B + c.C - c.court - c.longue)));
    }
    // The crank-rockers of the other tests meet it.
    for (const auto& v : std::vector<std::array<double, 4>>{{20, 60, 40, 60}, {10, 30, 30, 30}, {15, 40, 45, 35}})
        EXPECT_TRUE(ExamineManivelleBalancier(v[0], v[1], v[2], v[3]).Remplie());
}

// The Grashof boundary, s + l = p + q: a change-point linkage lays its four links on one
// line once a turn (crank 10 pointing away from the rocker's axis: 35 + 10 = 20 + 25), where
// the rocker's motion is 0 / 0 and either branch may follow. Refused, also when the typed
// lengths' sums differ only by rounding; a hair inside the boundary it is a crank-rocker,
// whose rocker stands where the geometry puts it.
TEST(ManivelleBielleManivelle, LaFrontiereDeGrashofEstRefuseeEtSonVoisinageCalcule)
{
    const struct {
        double R, L, B, C;
        int texte;
    } cas[] = {{10, 20, 25, 35, TexteNonManivelleBalancier},
               {10.1, 20.2, 24.8, 34.9, TexteNonManivelleBalancier},
               {0.1, 0.2, 0.25, 0.35, TexteNonManivelleBalancier},
               {10, 20, 25, 34.9, 0},
               {10, 20, 25.1, 35, 0},
               {10, 20, 25, 35.1, TexteNonManivelleBalancier}};
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.R << ' ' << c.L << ' ' << c.B << ' ' << c.C);
        ResultatMecanisme r;
        EXPECT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(c.R, c.L, c.B, c.C, 100, r)), c.texte);
        EXPECT_EQ(ExamineManivelleBalancier(c.R, c.L, c.B, c.C).Remplie(), c.texte == 0);
        if (c.texte != 0)
            continue;
        // At crank angle 90 the crank pin lies C - R straight below the rocker's axis:
        // sin(rocker) = (L^2 - B^2 - (C - R)^2) / (2 B (C - R)).
        const double d = c.C - c.R;
        const double attendu = std::asin((c.L * c.L - c.B * c.B - d * d) / (2 * c.B * d)) * 180 / std::numbers::pi;
        EXPECT_NEAR(r.Cinematique[90].Position, attendu, 1e-9);
        // Every velocity is finite and agrees with the change of the angle around it.
        const double w = 100.0 / 60 * 2 * std::numbers::pi;
        for (int i = 1; i < 360; ++i) {
            const double derivee = (r.Cinematique[i + 1].Position - r.Cinematique[i - 1].Position) / 2 * w;
            ASSERT_TRUE(std::isfinite(r.Cinematique[i].Vitesse)) << i;
            EXPECT_NEAR(r.Cinematique[i].Vitesse, derivee, 0.05 * std::fabs(r.VitesseMax - r.VitesseMin) + 1e-9) << i;
        }
    }
}

// Four bars close into a loop only when each is shorter than the sum of the other three;
// lengths that do not are refused with that rule, the longest bar, its length, the three
// others and their sum, on the longest bar. Both sides of the rule: a loop laid flat is
// refused, one a hair shorter closes (and is then judged as a crank-rocker).
TEST(ManivelleBielleManivelle, DesBarresQuiNeFermentPasSontRefuseesParLaRegleDeFermeture)
{
    const std::array<double, 4> cas[] = {{10, 100, 20, 30}, {10, 60, 20, 30},   {10, 59.9, 20, 30}, {100, 10, 20, 30},
                                         {10, 20, 80, 30},  {10, 20, 30, 70},   {10, 20, 30, 59.99}, {5, 5, 5, 15},
                                         {30, 40, 20, 50},  {10, 50, 20, 25},   {20, 60, 40, 60}};
    for (const auto& v : cas) {
        SCOPED_TRACE(::testing::Message() << v[0] << '/' << v[1] << '/' << v[2] << '/' << v[3]);
        const int plusLongue = static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
        const double somme = v[0] + v[1] + v[2] + v[3] - v[plusLongue];
        const bool ouvert = !(v[plusLongue] < somme - 1e-9 * somme);
        ResultatMecanisme r;
        const std::optional<Avis> refus = CalculeManivelleBielleManivelle(v[0], v[1], v[2], v[3], 100, r);
        if (!ouvert) {
            EXPECT_NE(NumeroRefus(refus), TexteQuadrilatereOuvert);
            continue;
        }
        ASSERT_EQ(NumeroRefus(refus), TexteQuadrilatereOuvert);
        EXPECT_EQ(static_cast<int>(refus->Champ<BarreQuadrilatere>()), plusLongue + 1);
        const int legendes[] = {169, 178, 179, 171};
        std::vector<QString> autres;
        for (int i = 0; i < 4; ++i)
            if (i != plusLongue)
                autres.push_back(TexteNombre(v[i]));
        const auto gabarit = [](int n) { return n == TexteQuadrilatereOuvert ? QStringLiteral("%1|%2|%3|%4|%5|%6") : QString::number(n); };
        EXPECT_EQ(refus->texte.Redige(+gabarit),
                  QStringLiteral("%1|%2|%3|%4|%5|%6").arg(QString::number(legendes[plusLongue]), TexteNombre(v[plusLongue]),
                                                          autres[0], autres[1], autres[2], TexteNombre(somme)));
    }
}

// Lengths that close but make no crank-rocker (the crank cannot turn whole turns, a
// drag-link, a change point) are refused by the Grashof condition on a bar that can mend
// them: the crank while it is not the shortest, else the longest. The test mends them so
// and finds a crank-rocker the calculation computes: a crank a tenth of the shortest other
// bar when the other three make a triangle; the longest shortened to the second longest.
TEST(ManivelleBielleManivelle, UnMecanismeQuiNeTournePasEstRefuseSurLaBarreQuiLeRepare)
{
    const std::array<double, 4> cas[] = {{30, 40, 20, 50}, {10, 50, 20, 25}, {30, 40, 20, 60}, {20, 40, 20, 50},
                                         {10, 20, 25, 35}, {10, 20, 25, 35.1}, {30, 40, 45, 10}, {15, 40, 12, 30},
                                         {10, 20, 45, 30}, {10, 30, 30, 10}, {12, 12, 40, 30}};
    for (const auto& v : cas) {
        SCOPED_TRACE(::testing::Message() << v[0] << '/' << v[1] << '/' << v[2] << '/' << v[3]);
        const double plusCourt = *std::min_element(v.begin(), v.end());
        const bool manivelleLaPlusCourte = v[0] < v[1] && v[0] < v[2] && v[0] < v[3];
        std::array<double, 4> tri = v;
        std::sort(tri.begin(), tri.end());
        // Not a crank-rocker: the crank not strictly shortest, or s + l not below p + q.
        ASSERT_TRUE(!manivelleLaPlusCourte || !(tri[0] + tri[3] < tri[1] + tri[2] - 1e-9));
        ResultatMecanisme r;
        const std::optional<Avis> refus = CalculeManivelleBielleManivelle(v[0], v[1], v[2], v[3], 100, r);
        ASSERT_EQ(NumeroRefus(refus), TexteNonManivelleBalancier);
        const int plusLongue = static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
        const int attendue = manivelleLaPlusCourte ? plusLongue : 0;
        EXPECT_EQ(static_cast<int>(refus->Champ<BarreQuadrilatere>()), attendue + 1);
        std::array<double, 4> repare = v;
        if (attendue == 0) {
            const double autres[] = {v[1], v[2], v[3]};
            const double l = *std::max_element(std::begin(autres), std::end(autres));
            if (!(2 * l < v[1] + v[2] + v[3]))
                continue; // no triangle: the crank alone cannot mend it
            repare[0] = std::min({v[1], v[2], v[3]}) / 10;
            // Still the other three's sums must differ: shortest + longest < the other two.
            if (!(repare[0] + l < v[1] + v[2] + v[3] - l))
                continue;
        } else {
            repare[static_cast<size_t>(attendue)] = tri[2];
        }
        (void)plusCourt;
        ResultatMecanisme mende;
        EXPECT_EQ(NumeroRefus(CalculeManivelleBielleManivelle(repare[0], repare[1], repare[2], repare[3], 100, mende)), 0)
            << repare[0] << '/' << repare[1] << '/' << repare[2] << '/' << repare[3];
    }
}

using ManBiManFenetre = FenetreOuverteTest;

TEST_F(ManBiManFenetre, CalculeTabuleEnregistreEtImprime)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("ManBiMan"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), Texte(56));
    EXPECT_FALSE(f->Image1->Vierge());
    Saisit(f, {{"Text1", "20"}, {"Text2", "60"}, {"Text3", "40"}, {"Text4", "60"}, {"Text5", "100"}});
    f->Calculer_Click();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    const std::pair<const char*, const char*> extremes[] = {{"Label24", "14.48"}, {"Label25", "-48.59"},
                                                            {"Label14", "5.26"},  {"Label26", "-7.21"},
                                                            {"Label15", "47.49"}, {"Label16", "-114.5"}};
    for (const auto& [label, texte] : extremes)
        EXPECT_EQ(Label(f, label), QString::fromLatin1(texte)) << label;
    f->FinitAnimation();
    // Rocker angle at -90 degrees (row 270): -43.43 of a scale of 48.59, below the axis.
    EXPECT_EQ(f->Image2->Pixel(8, 30 + 25 * 43.43254 / 48.58989), QColor(0, 0, 0));

    f->Valeurs_Click();
    EXPECT_EQ(f->Grille1->Rows(), 362);
    EXPECT_EQ(f->Grille1->TextMatrix(91, 1), QStringLiteral("-4.8")); // crank at 0: row 360
    EXPECT_EQ(f->Grille1->TextMatrix(91, 2), QStringLiteral("5.1"));

    const QString chemin = dossier->Fichier(QStringLiteral("Profils/mbm.txt"));
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
    const QStringList lignes = TexteUtf8OuLatin1(LitFichier(chemin)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 6 + 361 + 1);
    const int textes[] = {169, 178, 179, 171};
    const char* valeurs[] = {"20", "60", "40", "60"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(lignes[k], Texte(textes[k]) + QStringLiteral(" = ") + QString::fromLatin1(valeurs[k]) +
                                 QStringLiteral(" mm"));
    EXPECT_EQ(lignes[4], Texte(172) + QStringLiteral(" = 100 ") + Texte(401));
    EXPECT_TRUE(lignes[5].isEmpty());
    EXPECT_EQ(lignes[6 + 90], QStringLiteral(" 0;-4.849;5.10298;-12.16161")); // the crank at 0

    f->Imprimer_Click();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 7u);
    const std::vector<QString> premiere = Textes(pages[0]);
    // Four lengths, each under its own caption, and the results heading in the working language.
    for (int texte : {389, 390, 179, 171}) {
        int lignesTexte = 0;
        for (const QString& l : premiere)
            if (l.startsWith(QString(10, ' ') + Cadre(texte, 35)))
                ++lignesTexte;
        EXPECT_EQ(lignesTexte, 1) << texte;
    }
    EXPECT_FALSE(Contient(premiere, QString(10, ' ') + Cadre(391, 35)));
    EXPECT_TRUE(Contient(premiere, QString(20, ' ') + Texte(769)));
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(399, 25) + QStringLiteral("-114.5")));
    EXPECT_EQ(PointsCourbes(pages[0]), 3 * 361);
    // Every full scale is below the axis (y = 50): the minima are the scale values.
    for (const char* valeur : {"-48.59", "-7.21", "-114.5"}) {
        bool dessous = false;
        for (const OperationImprimee& o : pages[0].operations)
            if (o.genre == OperationImprimee::Texte && o.texte == QString::fromLatin1(valeur) && o.a.y() > 50)
                dessous = true;
        EXPECT_TRUE(dessous) << valeur;
    }
}

TEST_F(ManBiManFenetre, UnMecanismeImpossibleAMonterGardeLesResultatsPrecedents)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("ManBiMan"));
    Saisit(f, {{"Text1", "20"}, {"Text2", "60"}, {"Text3", "40"}, {"Text4", "60"}, {"Text5", "100"}});
    f->Calculer_Click();
    const double avant = f->EtatFenetre().resultat.Cinematique[210].Position;
    const struct {
        const char *r, *l, *b, *c;
        int texte;
    } cas[] = {{"30", "40", "20", "60", TexteNonManivelleBalancier},
               {"20", "40", "20", "50", TexteNonManivelleBalancier},
               {"20", "100", "20", "50", TexteQuadrilatereOuvert},
               {"20", "", "40", "60", TexteDonneeVide}};
    for (const auto& c : cas) {
        DialoguesScriptes::Efface();
        Saisit(f, {{"Text1", c.r}, {"Text2", c.l}, {"Text3", c.b}, {"Text4", c.c}});
        f->Calculer_Click();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        // The refusal's own text (up to its first value).
        EXPECT_TRUE((DialoguesScriptes::Messages()[0].texte.contains(Texte(c.texte).section(QLatin1Char('%'), 0, 0)) || DialoguesScriptes::Messages()[0].texte.contains(SuiteApresDeuxPoints(Texte(c.texte).section(QLatin1Char('%'), 0, 0)))));
        EXPECT_EQ(Label(f, "Label16"), QStringLiteral("-114.5"));
        EXPECT_TRUE(f->Imprimer->isEnabled());
        // No row of the failed turn reaches the table that Save writes.
        EXPECT_EQ(f->EtatFenetre().resultat.Cinematique[210].Position, avant);
    }
    EXPECT_DOUBLE_EQ(f->EtatFenetre().entreesCalculees[0], 20);
}


// Typed and computed with real events: each refusal of lengths that make no crank-rocker
// or close no loop names its rule and leaves the focus, text selected, on the bar that can
// mend it (the test works it out from the lengths).
TEST_F(ManBiManFenetre, LaRegleEnfreinteEstNommeeEtLeFocusVaALaBarreQuiRepare)
{
    const struct {
        std::array<const char*, 4> texte;
        std::array<double, 4> v;
    } cas[] = {{{"30", "40", "20", "50"}, {30, 40, 20, 50}},
               {{"10", "50", "20", "25"}, {10, 50, 20, 25}},
               {{"10", "20", "30", "70"}, {10, 20, 30, 70}},
               {{"10", "20", "90", "30"}, {10, 20, 90, 30}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte[1]);
        FenetreMecanisme* f = Ouvre(QStringLiteral("ManBiMan"));
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        for (int i = 0; i < 5; ++i) {
            QLineEdit* champ = f->Champ(QStringLiteral("Text%1").arg(i + 1));
            QTest::mouseClick(champ, Qt::LeftButton);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(i < 4 ? c.texte[static_cast<size_t>(i)] : "100"));
        }
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString message = DialoguesScriptes::Messages()[0].texte;
        const int plusLongue = static_cast<int>(std::max_element(c.v.begin(), c.v.end()) - c.v.begin());
        const double somme = c.v[0] + c.v[1] + c.v[2] + c.v[3] - c.v[static_cast<size_t>(plusLongue)];
        int barre = 0;
        if (!(c.v[static_cast<size_t>(plusLongue)] < somme)) {
            barre = plusLongue;
            EXPECT_TRUE(message.contains(TexteNombre(somme) + QStringLiteral(" mm"))) << message.toStdString();
            EXPECT_TRUE(message.contains(SuiteApresDeuxPoints(Texte(TexteQuadrilatereOuvert).section(QLatin1Char(':'), 0, 0)))) << message.toStdString();
        } else {
            const bool manivelleLaPlusCourte = c.v[0] < c.v[1] && c.v[0] < c.v[2] && c.v[0] < c.v[3];
            barre = manivelleLaPlusCourte ? plusLongue : 0;
            EXPECT_TRUE(message.contains(QStringLiteral("Grashof"))) << message.toStdString();
        }
        QApplication::processEvents();
        QLineEdit* attendu = f->Champ(QStringLiteral("Text%1").arg(barre + 1));
        EXPECT_EQ(QApplication::focusWidget(), attendu);
        EXPECT_EQ(attendu->selectedText(), attendu->text());
        FermeZezarodododAdmis();
    }
}

TEST_F(ManBiManFenetre, UnParallelogrammeAManivellesEstRefuseSurTousLesChemins)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("ManBiMan"));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (const auto& [champ, texte] : std::vector<std::pair<const char*, const char*>>{
             {"Text1", "30"}, {"Text2", "40"}, {"Text3", "45"}, {"Text4", "10"}, {"Text5", "100"}}) {
        QLineEdit* c = f->Champ(QString::fromLatin1(champ));
        QTest::mouseClick(c, Qt::LeftButton);
        QTest::keyClicks(c, QString::fromLatin1(texte));
    }
    // Said once already, as the last bar was left for the speed; Calculer says it again.
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    const QString ditEnQuittant = DialoguesScriptes::Messages()[0].texte;
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    // The condition and the values: crank 30, shortest 10 + longest 45 = 55 against 70.
    const QString message = DialoguesScriptes::Messages()[0].texte;
    EXPECT_EQ(message, ditEnQuittant);
    EXPECT_TRUE(message.contains(SuiteApresDeuxPoints(Texte(TexteNonManivelleBalancier).arg(
        QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("45"), QStringLiteral("55"), QStringLiteral("70")))))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Grashof")));
    EXPECT_EQ(Label(f, "Label24"), QString());
    EXPECT_FALSE(f->Imprimer->isEnabled());
    EXPECT_FALSE(f->Valeurs->isEnabled());
    EXPECT_FALSE(bouton13);
    EXPECT_FALSE(TravailCalculeDansUneFenetre());
    // The main window's Print and Save reach the window: nothing of it is printed or saved.
    DialoguesScriptes::Efface();
    f->Imprimer_Click();
    f->Sauvegarde_Click();
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
    EXPECT_EQ(DialoguesScriptes::Messages().size(), 2u);
}

} // namespace
