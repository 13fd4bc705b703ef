/*
 * Places an arm's roller centre relative to the cam centre, measures a signed change between two
 * values, and finds the pivot offset that centres a drum arm's swing.
 */
#include "Geometrie.h"

#include "platform/Trigo.h"
#include <algorithm>
#include <cmath>
#include <numbers>

std::optional<double> RayonBrasAtteint(double x, double y, double L, double a, double b)
{
    double c, s;
    trigo::SinCos((a + b) * (std::numbers::pi / 180), s, c);
    return RayonBrasAtteintVers(x, y, L, c, s);
}

std::optional<double> RayonBrasAtteintVers(double x, double y, double L, double c, double s)
{
    if (L == 0 || !std::isfinite(L))
        return std::nullopt;
    const double p = c * x + s * y;
    // The squared distance x²+y²+L²−2pL is non-negative exactly when p ≤ k; the max only absorbs
    // rounding. Example: (3, 4), L = 5, c = 1, s = 0: p = 3, k = 5, result √20.
    const double k = ((x * x + y * y) + L * L) / 2 / L;
    if (p <= k)
        return std::sqrt(std::max(0.0, (x * x + y * y + L * L) - p * (L + L)));
    return std::nullopt;
}

double EcartJonction(double debut, double fin)
{
    const double produit = debut * fin;
    // Every branch works out to fin − debut by sign case; e.g. debut −2, fin 3 gives 5.
    if (produit == 0)
        return debut == 0 ? fin : -debut;
    if (produit > 0)
        return fin > 0 ? fin - debut : std::fabs(debut) - std::fabs(fin);
    return debut > 0 ? -(std::fabs(fin) + std::fabs(debut)) : std::fabs(fin) + std::fabs(debut);
}

double DirectionGalet(double pivotX, double pivotY, double L, double angle)
{
    double c, s;
    trigo::SinCos(angle * (std::numbers::pi / 180), s, c);
    return DirectionGaletVers(pivotX, pivotY, L, c, s);
}

double CoteACentree(double L, double angleA, double angleB)
{
    const double mini = std::min(angleA, angleB), maxi = std::max(angleA, angleB);
    const double radian = std::numbers::pi / 180;
    double cosMaxi = std::max(std::cos(mini * radian), std::cos(maxi * radian));
    double cosMini = std::min(std::cos(mini * radian), std::cos(maxi * radian));
    // Within the swing, the arm square to the axis (or turned right back) is the extreme.
    const auto passePar = [&](double angle) {
        // True when some turn of `angle` falls within [mini, maxi]; e.g. −30..40 contains 0, so
        // cosMaxi becomes 1.
        return std::floor((maxi - angle) / 360) >= std::ceil((mini - angle) / 360);
    };
    if (passePar(0))
        cosMaxi = 1;
    if (passePar(180))
        cosMini = -1;
    // The midpoint of the L·cos range; L = 100 over −30..40 gives 100·(1 + cos 40°)/2 ≈ 88.3.
    return L * (cosMaxi + cosMini) / 2;
}
