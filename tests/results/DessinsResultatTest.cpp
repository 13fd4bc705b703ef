#include "CamesSynthetiques.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/Geometrie.h"
#include "results/DessinsResultat.h"
#include "state/Etat.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

using namespace Resultats;

namespace {

class Dessins : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReinitialiseEtat();
    }
    void TearDown() override { ReinitialiseEtat(); }
};

std::vector<const Trait*> Genre(const Dessin& d, Trait::Genre g, int couleur = -2)
{
    std::vector<const Trait*> r;
    for (const Trait& t : d.traits)
        if (t.genre == g && (couleur == -2 || t.couleur == couleur))
            r.push_back(&t);
    return r;
}

bool ToutFini(const Dessin& d)
{
    for (const Trait& t : d.traits) {
        if (!std::isfinite(t.rayon))
            return false;
        for (const QPointF& p : t.points)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
    }
    return true;
}

double DistanceMini(const QPointF& c, const std::vector<QPointF>& points, size_t* indice = nullptr)
{
    double mini = 1e300;
    for (size_t i = 0; i < points.size(); ++i) {
        const double d = std::hypot(points[i].x() - c.x(), points[i].y() - c.y());
        if (d < mini) {
            mini = d;
            if (indice)
                *indice = i;
        }
    }
    return mini;
}

} // namespace

TEST_F(Dessins, CourbesLoiPlaceChaqueSerieSurSonMaximum)
{
    CamesSynthetiques::Lineaire(2);
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        Etat.Came->PointsLoi[i].Vitesse = 0.8 * std::sin(i * 0.01);
        Etat.Came->PointsLoi[i].Acceleration = -3 * std::cos(i * 0.01);
    }
    Etat.Came->VitesseMaxi = 0.8;
    Etat.Came->AccelerationMaxi = 3;
    const double w = 150, h = 55, ym = h / 2;
    const Dessin d = CourbesLoi(w, h);
    const auto series = Genre(d, Trait::Polyligne);
    ASSERT_EQ(series.size(), 3u);
    struct Cas {
        int couleur;
        double diviseur;
        double maximum;
    } cas[] = {{0, 1.2, Etat.Came->RayonMaxi}, {10, 1.5, 0.8}, {4, 1.8, 3}};
    for (size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const Trait& t = *series[s];
        EXPECT_EQ(t.couleur, cas[s].couleur);
        // Point 0 is not plotted; point 1 is at x0 + dx, the last at W - 2.5.
        ASSERT_EQ(t.points.size(), static_cast<size_t>(Etat.Came->NbPoints));
        EXPECT_NEAR(t.points.front().x(), 2.5 + (w - 5) / Etat.Came->NbPoints, 1e-9);
        EXPECT_NEAR(t.points.back().x(), w - 2.5, 1e-9);
        double ecart = 0;
        for (const QPointF& p : t.points)
            ecart = std::max(ecart, std::fabs(ym - p.y()));
        EXPECT_LE(ecart, ym / cas[s].diviseur + 1e-9);
        EXPECT_GT(ecart, ym / cas[s].diviseur * 0.99);
    }
}

TEST_F(Dessins, SerieDeMaximumNulSurLaLigneZero)
{
    CamesSynthetiques::Lineaire(1);
    Etat.Came->VitesseMaxi = 0;
    Etat.Came->AccelerationMaxi = 0;
    Etat.Came->DeplacementAngulaireMaxi = 0;
    Etat.Came->VitesseAngulaireMaxi = 0;
    Etat.Came->AccelerationAngulaireMaxi = 0;
    const double ym = 55 / 2.0;
    for (const Dessin& d : {CourbesLoi(150, 55), CourbesAngulaires(150, 55)}) {
        EXPECT_TRUE(ToutFini(d));
        const auto series = Genre(d, Trait::Polyligne);
        ASSERT_EQ(series.size(), 3u);
        for (size_t s = 1; s < 3; ++s)
            for (const QPointF& p : series[s]->points)
                EXPECT_DOUBLE_EQ(p.y(), ym);
    }
    // Even a radius maximum of 0 leaves the position on the zero line, not at infinity.
    Etat.Came->RayonMaxi = 0;
    const Dessin d = CourbesLoi(150, 55);
    EXPECT_TRUE(ToutFini(d));
    for (const QPointF& p : Genre(d, Trait::Polyligne)[0]->points)
        EXPECT_DOUBLE_EQ(p.y(), ym);
}

TEST_F(Dessins, CourbesForcesEchelleEtAxes)
{
    CamesSynthetiques::Lineaire(1);
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        Etat.Came->PointsLoi[i].Force = 90 * std::sin(i * std::numbers::pi / 180);
        Etat.Came->PointsLoi[i].Couple = 0;
    }
    Etat.Came->ForceMaxi = 90;
    Etat.Came->CoupleMaxi = 0;
    const double w = 150, h = 55, ym = h / 2;
    const DessinsForces d = CourbesForces(w, h);
    const auto force = Genre(d.force, Trait::Polyligne);
    ASSERT_EQ(force.size(), 1u);
    EXPECT_EQ(force[0]->couleur, 4);
    double ecart = 0;
    for (const QPointF& p : force[0]->points)
        ecart = std::max(ecart, std::fabs(ym - p.y()));
    EXPECT_NEAR(ecart, ym * 90 / 100 / 2, 1e-9);
    // A torque maximum of 0 draws the torque on the zero line.
    const auto couple = Genre(d.couple, Trait::Polyligne);
    ASSERT_EQ(couple.size(), 1u);
    EXPECT_EQ(couple[0]->couleur, 1);
    for (const QPointF& p : couple[0]->points)
        EXPECT_DOUBLE_EQ(p.y(), ym);
    // Vertical axes over the full height less 1 mm at each end, on both pictures.
    for (const Dessin* p : {&d.force, &d.couple}) {
        const auto lignes = Genre(*p, Trait::Ligne);
        ASSERT_EQ(lignes.size(), 2u);
        EXPECT_EQ(lignes[1]->points[0], QPointF(2.5, 1));
        EXPECT_EQ(lignes[1]->points[1], QPointF(2.5, h - 1));
    }
}

TEST_F(Dessins, SansPointsCalculesSeulsLesAxes)
{
    Etat.Came->Type = TypeCame::Lineaire;
    for (const Dessin& d : {CourbesLoi(150, 55), CourbesAngulaires(150, 55), CourbesForces(150, 55).force,
                            DessinCame(0, 85, 1), DessinCameOscillante(0, 85, 1), DessinProfilCyl(0, 85, 1)}) {
        EXPECT_TRUE(Genre(d, Trait::Polyligne).empty());
        EXPECT_TRUE(ToutFini(d));
    }
}

TEST_F(Dessins, DirectionGaletSelonLesQuadrants)
{
    Etat.Came->PointsLoi.assign(1, PointLoi{});
    Etat.Came->PointsProfil.assign(1, PointProfil{});
    Etat.Came->LongueurBras = 10;
    Etat.Came->AnglePO1A = 0;
    const double pi = std::numbers::pi;
    // Pivot placed so that the roller-centre vector is (c, s) with the arm at 0 degrees.
    struct Cas {
        double c, s, attendu;
    } cas[] = {{1, 0, 0},        {-1, 0, pi},          {0, 1, pi / 2},         {0, -1, -pi / 2},
               {1, 1, pi / 4},   {-1, 1, 3 * pi / 4},  {-1, -1, 5 * pi / 4},   {1, -1, -pi / 4},
               {0, 0, 0}};
    for (const Cas& c : cas) {
        Etat.Came->PivotX = 10 - c.c;
        Etat.Came->PivotY = -c.s;
        // As the calculation stores it with the point.
        Etat.Came->PointsProfil[0].DirectionGalet = ::DirectionGalet(Etat.Came->PivotX, Etat.Came->PivotY, Etat.Came->LongueurBras, 0);
        EXPECT_NEAR(DirectionGalet(0), c.attendu, 1e-12) << c.c << ", " << c.s;
    }
}

TEST_F(Dessins, CameLineaireGaletAuDessusDuCentre)
{
    CamesSynthetiques::Lineaire(2);
    const double cote = 85, e = 0.59, cx = cote / 2, cy = cote / 2;
    const Dessin d = DessinCame(90, cote, e);
    EXPECT_DOUBLE_EQ(Etat.Came->RotationProfil, -std::numbers::pi / 2);
    const auto galets = Genre(d, Trait::Cercle, 9);
    ASSERT_FALSE(galets.empty());
    EXPECT_NEAR(galets[0]->points[0].x(), cx, 1e-9);
    EXPECT_NEAR(galets[0]->points[0].y(), cy - e * Etat.Came->PointsLoi[180].Position, 1e-9);
    EXPECT_NEAR(galets[0]->rayon, e * Etat.Came->RayonGalet, 1e-12);
    // At 90 degrees the profile is not turned.
    const auto profils = Genre(d, Trait::Polyligne, 9);
    ASSERT_EQ(profils.size(), 2u);
    ASSERT_EQ(profils[0]->points.size(), static_cast<size_t>(Etat.Came->NbPoints) + 1);
    for (int i : {0, 77, 300, 720}) {
        EXPECT_NEAR(profils[0]->points[i].x(), cx + e * Etat.Came->PointsProfil[i].XInterieur, 1e-9);
        EXPECT_NEAR(profils[0]->points[i].y(), cy - e * Etat.Came->PointsProfil[i].YInterieur, 1e-9);
        EXPECT_NEAR(profils[1]->points[i].x(), cx + e * Etat.Came->PointsProfil[i].XExterieur, 1e-9);
    }
    // The outer circle encloses the cam with its roller.
    EXPECT_NEAR(galets.back()->rayon, e * (Etat.Came->RayonMaxi + 1.5 * Etat.Came->RayonGalet), 1e-12);
}

TEST_F(Dessins, CameAngulaireGaletToucheLeProfilATousLesAngles)
{
    CamesSynthetiques::Angulaire(2);
    const double cote = 85, e = 0.5;
    for (int angle = 0; angle <= 360; angle += 15) {
        SCOPED_TRACE(angle);
        const Dessin d = DessinCame(angle, cote, e);
        const auto rouges = Genre(d, Trait::Cercle, 4);
        ASSERT_EQ(rouges.size(), 1u);
        const QPointF p = rouges[0]->points[0];
        const auto profils = Genre(d, Trait::Polyligne, 9);
        ASSERT_EQ(profils.size(), 2u);
        // The inner profile lies one roller radius from the roller centre, touching it at
        // the point of the current angle and nowhere inside it.
        size_t plusProche = 0;
        const double mini = DistanceMini(p, profils[0]->points, &plusProche);
        EXPECT_NEAR(mini, e * Etat.Came->RayonGalet, e * 0.05);
        EXPECT_LE(std::abs(static_cast<int>(plusProche) - angle * 2), 2);
        // The roller arm ends on the roller centre.
        const auto rougesLignes = Genre(d, Trait::Ligne, 4);
        ASSERT_EQ(rougesLignes.size(), 2u);
        EXPECT_NEAR(rougesLignes[1]->points[1].x(), p.x(), 1e-9);
        EXPECT_NEAR(std::hypot(p.x() - rougesLignes[1]->points[0].x(), p.y() - rougesLignes[1]->points[0].y()),
                    e * Etat.Came->LongueurBras, 1e-9);
    }
}

TEST_F(Dessins, CameAngulaireAZeroMarqueConcentriqueEtRotationProfil)
{
    CamesSynthetiques::Angulaire(1);
    const double e = 0.5;
    Etat.Came->RotationProfil = 99;
    const Dessin d = DessinCame(0, 85, e);
    EXPECT_NEAR(Etat.Came->RotationProfil, -DirectionGalet(0), 1e-12);
    const auto marque = Genre(d, Trait::Cercle, 9);
    const auto galet = Genre(d, Trait::Cercle, 4);
    ASSERT_FALSE(marque.empty());
    ASSERT_EQ(galet.size(), 1u);
    EXPECT_NEAR(marque[0]->points[0].x(), galet[0]->points[0].x(), 1e-9);
    EXPECT_NEAR(marque[0]->points[0].y(), galet[0]->points[0].y(), 1e-9);
    EXPECT_NEAR(marque[0]->rayon, e * Etat.Came->RayonGalet, 1e-12);
    EXPECT_NEAR(galet[0]->rayon, e * (Etat.Came->RayonGalet - 0.5), 1e-12);
    // Other angles keep the rotation of angle 0 for the drawing scripts.
    DessinCame(120, 85, e);
    EXPECT_NEAR(Etat.Came->RotationProfil, -DirectionGalet(0), 1e-12);
}

TEST_F(Dessins, CameAngulaireAjusteeGardeLePivotDansLImage)
{
    CamesSynthetiques::Angulaire(2);
    Etat.Came->PivotX = 150; // far beyond the cam circle
    const double cote = 85, e = EchelleCameAjustee(cote);
    ASSERT_GT(e, 0);
    for (int angle = 0; angle <= 360; angle += 30) {
        const Dessin d = DessinCame(angle, cote, e);
        for (const Trait& t : d.traits)
            for (const QPointF& p : t.points) {
                EXPECT_GE(p.x(), -1e-6);
                EXPECT_LE(p.x(), cote + 1e-6);
                EXPECT_GE(p.y(), -1e-6);
                EXPECT_LE(p.y(), cote + 1e-6);
            }
    }
    // A cam whose pivot fits keeps its centre in the middle.
    CamesSynthetiques::Angulaire(2);
    EXPECT_EQ(CentreCame(cote, 0.2), QPointF(cote / 2, cote / 2));
}

TEST_F(Dessins, CameAuRayonNulOuEchelleNulleSansValeurInfinie)
{
    CamesSynthetiques::Angulaire(1);
    // A roller centre on the arm pivot's circle through the cam centre: radius 0.
    Etat.Came->PivotX = 0;
    Etat.Came->PivotY = 0;
    for (auto& p : Etat.Came->PointsLoi)
        p.Position = 0;
    EXPECT_TRUE(ToutFini(DessinCame(30, 85, 0.5)));
    CamesSynthetiques::Angulaire(1);
    const Dessin d = DessinCame(30, 85, 0);
    EXPECT_TRUE(ToutFini(d));
    for (const QPointF& p : Genre(d, Trait::Polyligne)[0]->points)
        EXPECT_EQ(p, QPointF(42.5, 42.5));
}

TEST_F(Dessins, CameOscillanteEnrouleLesAnglesSurUnTour)
{
    CamesSynthetiques::Cylindrique("Oscillation", 2, 360);
    const double cote = 85, e = 0.4, cx = cote / 2, ya = 5 + e * Etat.Came->PivotX;
    // Each roller centre stands L cos(theta) - a off the generatrix, round the drum.
    const auto decalage = [](int j) {
        return Etat.Came->LongueurBras * std::cos(Etat.Came->PointsAngulaires[j].Position * std::numbers::pi / 180) - Etat.Came->PivotX;
    };
    // Half a turn spans the cylinder's radius less the roller's and its run round the drum.
    double ecartMaxi = 0;
    for (int j = 0; j <= Etat.Came->NbPoints; ++j)
        ecartMaxi = std::max(ecartMaxi, std::fabs(decalage(j)));
    const double f =
        std::max(Etat.Came->DiametreCylindre / 2 - Etat.Came->RayonGalet - ecartMaxi, Etat.Came->DiametreCylindre / 4) / 180;
    const Dessin d = DessinCameOscillante(10, cote, e);
    const auto piste = Genre(d, Trait::Cercle, 3);
    ASSERT_EQ(piste.size(), 182u);
    // First run, k = -10: point of 350 degrees, 20 degrees below the current roller.
    const Trait& k10 = *piste[10];
    EXPECT_NEAR(k10.points[0].x(), cx + e * Etat.Came->PointsLoi[700].Position, 1e-9);
    EXPECT_NEAR(k10.points[0].y(), ya + e * decalage(700) + e * f * 20, 1e-9);
    // At 350 the second run wraps k = 362 to 2 degrees.
    const Dessin d2 = DessinCameOscillante(350, cote, e);
    const auto piste2 = Genre(d2, Trait::Cercle, 3);
    const Trait& k362 = *piste2[91 + 6];
    EXPECT_NEAR(k362.points[0].x(), cx + e * Etat.Came->PointsLoi[4].Position, 1e-9);
    EXPECT_NEAR(k362.points[0].y(), ya + e * decalage(4) - e * f * 12, 1e-9);
    // The current roller and the arm from the pivot.
    const auto galet = Genre(d, Trait::Cercle, 4);
    ASSERT_EQ(galet.size(), 1u);
    EXPECT_NEAR(galet[0]->points[0].x(), cx + e * Etat.Came->PointsLoi[20].Position, 1e-9);
    EXPECT_NEAR(galet[0]->points[0].y(), ya + e * decalage(20), 1e-9);
    const auto bras = Genre(d, Trait::Ligne, 4);
    ASSERT_EQ(bras.size(), 1u);
    EXPECT_EQ(bras[0]->largeur, 5);
    EXPECT_EQ(bras[0]->points[0], QPointF(cx, 5));
}

// A 130 mm arm swinging from -30 to +10 degrees, its pivot 'a' from the generatrix: the
// drawn arm keeps its length at every angle and ends on the roller, which sits on the track.
TEST_F(Dessins, CameOscillanteBrasASaVraieLongueur)
{
    CamesSynthetiques::Cylindrique("Oscillation", 2, 360, 10);
    Etat.Came->DiametreCylindre = 100;
    Etat.Came->LongueurBras = 130;
    Etat.Came->DeplacementAngulaireMini = -30;
    Etat.Came->DeplacementAngulaireMaxi = 10;
    for (const double a : {CoteACentree(130, -30, 10), 130.0, 100.0}) {
        Etat.Came->PivotX = a;
        for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
            const double theta = -10 + 20 * std::sin(Etat.Came->PointsLoi[i].AngleCame * std::numbers::pi / 90);
            Etat.Came->PointsAngulaires[i].Position = theta;
            Etat.Came->PointsLoi[i].Position = 130 * std::sin(theta * std::numbers::pi / 180);
        }
        const double cote = 85, e = 0.3;
        for (const int angle : {0, 45, 90, 135, 200, 270, 315, 360}) {
            SCOPED_TRACE(::testing::Message() << "a " << a << ", angle " << angle);
            const Dessin d = DessinCameOscillante(angle, cote, e);
            const auto bras = Genre(d, Trait::Ligne, 4);
            const auto galet = Genre(d, Trait::Cercle, 4);
            ASSERT_EQ(bras.size(), 1u);
            ASSERT_EQ(galet.size(), 1u);
            const QPointF o1 = bras[0]->points[0], bout = bras[0]->points[1];
            EXPECT_EQ(o1, QPointF(cote / 2, 5));
            EXPECT_NEAR(std::hypot(bout.x() - o1.x(), bout.y() - o1.y()) / e, 130, 1e-9);
            EXPECT_NEAR(bout.x(), galet[0]->points[0].x(), 1e-12);
            EXPECT_NEAR(bout.y(), galet[0]->points[0].y(), 1e-12);
            // The generatrix lies 'a' from O1; the roller stands L cos(theta) - a off it.
            const double theta = Etat.Came->PointsAngulaires[static_cast<size_t>(angle) * 2].Position * std::numbers::pi / 180;
            const Trait* generatrice = nullptr;
            for (const Trait& t : d.traits)
                if (t.genre == Trait::Ligne && t.tiretPoint && t.points[0].x() == 0.5)
                    generatrice = &t;
            ASSERT_NE(generatrice, nullptr);
            EXPECT_NEAR(generatrice->points[0].y() - o1.y(), e * a, 1e-9);
            EXPECT_NEAR(bout.y() - generatrice->points[0].y(), e * (130 * std::cos(theta) - a), 1e-9);
            std::vector<QPointF> piste;
            for (const Trait* t : Genre(d, Trait::Cercle, 3))
                piste.push_back(t->points[0]);
            EXPECT_LT(DistanceMini(bout, piste), 1e-9);
            // With 'a' centring the swing, the track keeps on the drawn drum (the second
            // rectangle, after the frame).
            if (a != CoteACentree(130, -30, 10))
                continue;
            const auto rectangles = Genre(d, Trait::Rectangle);
            ASSERT_EQ(rectangles.size(), 2u);
            const double haut = std::min(rectangles[1]->points[0].y(), rectangles[1]->points[1].y());
            const double bas = std::max(rectangles[1]->points[0].y(), rectangles[1]->points[1].y());
            for (const QPointF& c : piste) {
                EXPECT_GE(c.y() - e * 10, haut - 1e-9);
                EXPECT_LE(c.y() + e * 10, bas + 1e-9);
            }
        }
    }
}

TEST_F(Dessins, CameOscillanteCourteSauteLesPointsAbsents)
{
    // 180 degrees at 1 point per degree: exactly points 0..180 exist.
    CamesSynthetiques::Cylindrique("Oscillation", 1, 180);
    Etat.Came->PointsLoi.shrink_to_fit();
    const Dessin d = DessinCameOscillante(10, 85, 0.4);
    EXPECT_TRUE(ToutFini(d));
    // First run 10, 8, .., 0 (then 358 .. 190 are missing); second run 10 .. 180.
    EXPECT_EQ(Genre(d, Trait::Cercle, 3).size(), 6u + 86u);
    const Dessin fin = DessinCameOscillante(180, 85, 0.4);
    EXPECT_EQ(Genre(fin, Trait::Cercle, 4).size(), 1u);
}

TEST_F(Dessins, ProfilDeveloppeDeDeuxTours)
{
    CamesSynthetiques::Cylindrique("Cylindrique", 1, 720);
    const double cote = 85, e = cote / 360;
    Etat.Came->RotationProfil = 1;
    const Dessin d = DessinProfilCyl(0, cote, e);
    EXPECT_EQ(Etat.Came->RotationProfil, 0);
    const auto galets = Genre(d, Trait::Cercle, 9);
    // One roller every 3 degrees from 0 to 720.
    ASSERT_EQ(galets.size(), 241u);
    // The first column starts one roller radius in; the lift is centred in the picture.
    const double x0 = 0.5 + e * Etat.Came->RayonGalet;
    double bas = 1e300, haut = -1e300;
    for (const auto& p : Etat.Came->PointsLoi) {
        bas = std::min(bas, p.Position);
        haut = std::max(haut, p.Position);
    }
    EXPECT_NEAR(galets[0]->points[0].x(), x0, 1e-9);
    EXPECT_NEAR(galets[0]->points[0].y(), cote / 2 - e * (Etat.Came->PointsLoi[0].Position - (bas + haut) / 2), 1e-9);
    EXPECT_NEAR(galets[120]->points[0].x(), x0 + e * 360, 1e-9); // j = 360, column 360
    EXPECT_NEAR(galets[121]->points[0].x(), x0 + e * 3, 1e-9);   // j = 363, column 3 of the second turn
    // A turn line each time the column passes 360 (after 360 and after 720), and the
    // closing line.
    EXPECT_EQ(Genre(d, Trait::Ligne).size(), 3u);
    // From position 400 the first column is 40.
    const Dessin d400 = DessinProfilCyl(400, cote, e);
    const auto g400 = Genre(d400, Trait::Cercle, 9);
    ASSERT_FALSE(g400.empty());
    EXPECT_NEAR(g400[0]->points[0].x(), x0 + e * 42, 1e-9); // j = 402, the first multiple of 3
}
