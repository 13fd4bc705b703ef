// The rating steps the globoidal indexer and oscillator share: the load of a sweep point on
// its flanks, the capacities of a pass and the mechanism's capacities, each worked by hand.
#include "globoidal/calc/CalculGlobique.h"
#include "platform/Plages.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

// A point on a 2 in pitch radius, pressure angle 0, 1 in from the cam axis, a 0.1 rad step;
// roller 1 in across, 0.5 in high; flank curvature 0.5 (radius 2, cam radius 1.5).
PointBalayage Point(bool recul, bool avance, double courbure = 0.5)
{
    PointBalayage p;
    p.flancRecul = recul;
    p.flancAvance = avance;
    p.courbureMilieu = courbure;
    p.courbureSommet = 0.25;
    p.rayon = 2;
    p.cosPression = 1;
    p.distance = 1;
    p.pasCame = 0.1;
    return p;
}

ExtremesGeometrie Extremes() { return ExtremesGeometrie{}; }

TEST(RoutinesGlobiques, ChargeSelonLesFlancsEnContact)
{
    const RegleRayons indexeur{true, false};
    const struct {
        const char* nom;
        bool recul, avance;
        double charge, effort; // load in per cent, roller load = load / 2 in (0 when none)
    } cas[] = {
        {"deux flancs, charge positive", true, true, 40, 20},
        {"deux flancs, charge negative", true, true, -40, 20},
        {"flanc repousse, sous la precontrainte", true, false, 5, 5},   // (15 - 5) / 2
        {"flanc repousse, au-dessus", true, false, 20, 0},              // lifts off
        {"flanc pousse, au-dessus de -precontrainte", false, true, 5, 10}, // (5 + 15) / 2
        {"flanc pousse, en dessous", false, true, -20, 0},
        {"aucun flanc", false, false, 40, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ChargesPassage charges;
        auto EG = Extremes();
        ChargeAuPoint(Point(c.recul, c.avance), c.charge, 15, 1, 0.5, indexeur, charges, EG);
        EXPECT_DOUBLE_EQ(charges.effort, c.effort);
        if (c.effort == 0) {
            EXPECT_EQ(charges.cycles, 0);
            continue;
        }
        // Equivalent radius of cam and roller: 1.5 x 0.5 / 2 = 0.375 in when the flank is
        // taken convex (load not turned over), 2.5 x 0.5 / 2 ... of the flank turned over.
        const bool retourne = (c.recul && c.avance && c.charge < 0) || (c.recul && !c.avance);
        const double rCame = retourne ? -2 - 0.5 : 2 - 0.5;
        const double rEq = rCame * 0.5 / (rCame + 0.5);
        EXPECT_DOUBLE_EQ(charges.pression, c.effort / 0.5 / rEq);
        EXPECT_DOUBLE_EQ(charges.indice, c.effort * rEq / 0.5);
        // Roller turns: 1 in x 0.1 rad over a roller 1 in across, over pi.
        EXPECT_DOUBLE_EQ(charges.cycles, std::pow(c.effort, 10.0 / 3) * 0.1 / std::numbers::pi);
        EXPECT_DOUBLE_EQ(EG.RayonMiniPrimitif, 2);
        EXPECT_DOUBLE_EQ(EG.RayonConvexePrimitif, retourne ? 100 : 2);
    }
}

// The two ways the mechanisms read a flank's radii, on a flank sharper than the roller.
TEST(RoutinesGlobiques, ReglesDesRayons)
{
    // Curvature 3: radius 1/3 in, cam radius 1/3 - 1/2 < 0.
    ChargesPassage a, b;
    auto EGindexeur = Extremes(), EGoscillateur = Extremes();
    ChargeAuPoint(Point(true, false, -3), 0, 15, 1, 0.5, {true, false}, a, EGindexeur);
    ChargeAuPoint(Point(true, false, -3), 0, 15, 1, 0.5, {false, true}, b, EGoscillateur);
    // Turned over to +3: convex by its curvature (oscillator), not by its cam radius (indexer).
    EXPECT_EQ(EGindexeur.RayonConvexePrimitif, 100);
    EXPECT_DOUBLE_EQ(EGoscillateur.RayonConvexePrimitif, 1.0 / 3);
    // The smallest radius: the indexer keeps it on one flank, the oscillator on two only.
    EXPECT_DOUBLE_EQ(EGindexeur.RayonMiniPrimitif, 1.0 / 3);
    EXPECT_EQ(EGoscillateur.RayonMiniPrimitif, 100);
}

TEST(RoutinesGlobiques, CapacitesDUnePasse)
{
    ChargesPassage c;
    c.pression = 2;
    c.effort = 4;
    c.indice = 8;
    c.cycles = 10;
    const auto T = CapacitesPassage(c, 1000, 3000, 2, 1.5, 4);
    EXPECT_DOUBLE_EQ(T.DureeGalet, 1000 * 100 / std::pow(24 * 10 / 2.0, 0.3) * 1.5);
    EXPECT_DOUBLE_EQ(T.DureeCameTrempee, 38.5 * 17000 / 2 * std::pow(4, 0.3));
    EXPECT_DOUBLE_EQ(T.DureeCameNitruree, 38.5 * 3000 / 2 * std::pow(4, 0.3));
    EXPECT_DOUBLE_EQ(T.LimiteGalet, 3000 * 100 / 4.0);
    EXPECT_DOUBLE_EQ(T.LimiteCameTrempee, 100 * 17000 / 2.0);
    EXPECT_DOUBLE_EQ(T.LimiteCameNitruree, 100 * 3000 / 2.0);
    EXPECT_DOUBLE_EQ(T.CoucheNitruree, 75200 / 8.0);

    ChargesPassage vide; // nothing loaded: every load counts as 1e-9, no division by zero
    const CapacitesPasse v = CapacitesPassage(vide, 1000, 3000, 1, 1, 1);
    for (double x : {v.DureeGalet, v.DureeCameTrempee, v.DureeCameNitruree, v.LimiteGalet, v.LimiteCameTrempee,
                     v.LimiteCameNitruree, v.CoucheNitruree})
        EXPECT_TRUE(std::isfinite(x) && x > 0);
    EXPECT_DOUBLE_EQ(v.LimiteGalet, 3000 * 100 / 1e-9);
    EXPECT_DOUBLE_EQ(v.CoucheNitruree, 75200 / 1e-9);
    // The pass's loads are only read: none is left at 1e-9, the loaded ones as they were.
    for (double x : {vide.pression, vide.effort, vide.indice, vide.cycles})
        EXPECT_EQ(x, 0);
    EXPECT_EQ(c.pression, 2);
    EXPECT_EQ(c.cycles, 10);
}

TEST(RoutinesGlobiques, CapacitesDuMecanismeEtArbreNul)
{
    CapacitesNiveau T;
    T.parties.DureeGalet = 50;
    T.parties.DureeCameTrempee = 80;
    T.parties.DureeCameNitruree = 30;
    T.parties.LimiteGalet = 90;
    T.parties.LimiteCameTrempee = 70;
    T.parties.LimiteCameNitruree = 40;
    T.parties.CoucheNitruree = 60;
    T.ArbreEntree = 0;
    CapacitesNiveau ignore = T, limite = T;
    CapacitesMecanisme(ignore, true);
    EXPECT_EQ(ignore.DureeTrempee, 50);
    // The layer between the two limits: the nitrided cam's life at the share of its limit
    // (60) its contact limit's life has of that limit (30 / 40), below the roller's 50.
    EXPECT_EQ(ignore.DureeNitruree, 45);
    EXPECT_EQ(ignore.LimiteTrempee, 70);
    EXPECT_EQ(ignore.LimiteNitruree, 60); // the layer, between the two limits
    CapacitesMecanisme(limite, false);
    EXPECT_EQ(limite.LimiteTrempee, 0);
    EXPECT_EQ(limite.LimiteNitruree, 0);
    T.ArbreEntree = 20;
    CapacitesMecanisme(T, true);
    EXPECT_EQ(T.LimiteTrempee, 20);
    EXPECT_EQ(T.LimiteNitruree, 20);
}

// The nitrided cam's limit is its layer's, held between the cam's contact limit and the
// hardened cam's; its B10 torque is the cams' 38.5 % of that limit whatever the layer, so it
// moves with the layer and never jumps where the layer crosses a bound.
TEST(RoutinesGlobiques, CameNitrureeSelonSaCouche)
{
    ChargesPassage charges;
    charges.pression = 10;
    charges.effort = 1e-6; // a roller that never limits
    charges.indice = 1;
    charges.cycles = 1e-30;
    const CapacitesPasse p = CapacitesPassage(charges, 1e6, 1e6, 1, 1, 1);
    const double trempee = 100 * 17000 / 10.0, nitruree = 100 * 3000 / 10.0; // 170000, 30000
    ASSERT_DOUBLE_EQ(p.LimiteCameTrempee, trempee);
    ASSERT_DOUBLE_EQ(p.LimiteCameNitruree, nitruree);
    const struct {
        double couche, X;
        bool bornee;
    } cas[] = {{1000, nitruree, true},           {nitruree - 1e-6, nitruree, true}, {nitruree, nitruree, false},
               {nitruree + 1e-6, nitruree + 1e-6, false}, {90000, 90000, false}, {trempee, trempee, false},
               {trempee + 1e-6, trempee, true},  {5e6, trempee, true}};
    for (const auto& k : cas) {
        CapacitesNiveau T;
        T.parties = p;
        T.parties.CoucheNitruree = k.couche;
        CapacitesMecanisme(T, true);
        EXPECT_DOUBLE_EQ(T.CameNitruree, k.X) << k.couche;
        EXPECT_EQ(T.CoucheBornee, k.bornee) << k.couche;
        EXPECT_DOUBLE_EQ(T.LimiteNitruree, k.X) << k.couche;
        EXPECT_NEAR(T.DureeNitruree, 0.385 * k.X, 1e-9 * k.X) << k.couche;
    }
}

// The flank's curvature in cases worked by hand, exact trigonometric values.
TEST(RoutinesGlobiques, CourbureDuFlancCasExacts)
{
    const double pi = std::numbers::pi, racine3 = std::sqrt(3.0);
    const struct {
        const char* quoi;
        double accRayon, diviseur, distance, pression, sinGalet;
        double attendu;
    } cas[] = {
        // Dwell: the roller's centre runs a circle of radius 4 about the cam axis; the flank,
        // tilted 30 degrees by the roller's place on the turret, sees sin 30 / 4 of it.
        {"arret", 0, 1, 4, 0, 0.5, 0.5 / 4},
        // Pressure angle 30 degrees at constant speed, the roller across the cam axis:
        // cos 30 (1 + sin² 30) / 2 = (sqrt 3 / 2) (5 / 4) / 2.
        {"vitesse constante", 0, 1, 2, pi / 6, 1, racine3 * 5 / 16},
        // Pressure angle 60 degrees, the roller on the centre line, 4 stops over 90 degrees,
        // radius 3, unit acceleration: -(cos 60 / 2) (2 pi 3 cos² 60) / (4 (pi/2)² 2) = -3 / (16 pi).
        {"acceleration", 2 * pi * 3, 4 * (pi / 2) * (pi / 2), 2, pi / 3, 0, -3 / (16 * pi)},
        // A flank with no curvature would divide the radii by zero: 1e-5 instead.
        {"plat", 0, 1, 3, 0, 0, 1e-5},
    };
    for (const auto& k : cas)
        EXPECT_NEAR(CourbureFlanc(k.accRayon, k.diviseur, k.distance, k.pression, k.sinGalet), k.attendu,
                    1e-12 * std::fabs(k.attendu))
            << k.quoi;
}

TEST(RoutinesGlobiques, ZoneDDeLaLoiSpecialeDansSaPlage)
{
    const PlagePhysique& p = PlageDe(GrandeurPhysique::CoefDGlobique);
    for (double d : {0.0, 0.5, 0.99})
        EXPECT_TRUE(DansPlage(d, p)) << d;
    for (double d : {-0.01, 0.995, 1.0})
        EXPECT_FALSE(DansPlage(d, p)) << d;
}

} // namespace
