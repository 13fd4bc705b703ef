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
    EXPECT_EQ(ignore.DureeNitruree, 50); // layer above the nitrided limit: the hardened life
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

TEST(RoutinesGlobiques, ZoneDDeLaLoiSpecialeDansSaPlage)
{
    const PlagePhysique& p = PlageDe(GrandeurPhysique::CoefDGlobique);
    for (double d : {0.0, 0.5, 0.99})
        EXPECT_TRUE(DansPlage(d, p)) << d;
    for (double d : {-0.01, 0.995, 1.0})
        EXPECT_FALSE(DansPlage(d, p)) << d;
}

} // namespace
