// Every calculation has its pi of its own, the same from the first call: none waits for
// start-up to set one in the program's state.
#include "generators/mechanisms/calc/Cinematique.h"
#include "indexers/calc/GeometrieIndexeur.h"
#include "inertia/calc/Calcul.h"
#include "laweditors/Calculs.h"
#include "state/Etat.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

struct Calcul {
    const char* nom;
    std::function<double()> valeur;
    double attendu, tolerance;
};

const double pi = std::numbers::pi;

const Calcul calculs[] = {
    // M = pi r² h rho
    {"disc 200 x 100 mm of water, kg",
     [] { return CalculeSolide(DonneesSolide{1, true, 1000, {0, 200, 0, 100}}).M; }, pi * 0.1 * 0.1 * 0.1 * 1000, 1e-12},
    // R / sin(pi / N)
    {"Geneva wheel of 4 slots, centre distance", [] { return EntraxeCroixMalte(100, 4); }, 100 * std::sqrt(2.0), 1e-12},
    // the angle of the third side, in degrees
    {"indexer triangle, angle",
     [] {
         double s, angle;
         Sss(100, 40, 0, pi / 2, s, angle);
         return angle;
     },
     -std::atan(0.4) * 180 / pi, 1e-12},
    {"Hesser law, acceleration coefficient", [] { return CoefAccelerationHesser(); }, 5.0394673, 1e-7},
};

TEST(UnPi, ChaqueCalculSansDemarrage)
{
    ReinitialiseEtat();
    for (const Calcul& c : calculs)
        EXPECT_NEAR(c.valeur(), c.attendu, c.tolerance) << c.nom;
}

} // namespace
