// A cam of cycloidal segments and dwells, in closed form: what the calculation tests hold
// the engine's motion to.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// One segment: start, end, span in degrees of cam rotation.
struct Troncon {
    double debut, fin, duree;
};
// The motion at a cam angle and its derivatives per radian of cam rotation.
struct Mouvement {
    double s, d1, d2;
};
// The motion of segments `troncons`, each cycloidal (a dwell where start and end agree),
// at `angle` degrees.
inline Mouvement Cycloide(const std::vector<Troncon>& troncons, double angle)
{
    constexpr double Pi = std::numbers::pi;
    double a0 = 0;
    for (size_t k = 0; k < troncons.size(); ++k) {
        const Troncon& t = troncons[k];
        if (angle <= a0 + t.duree + 1e-9 || k + 1 == troncons.size()) {
            const double u = std::clamp((angle - a0) / t.duree, 0.0, 1.0);
            const double S = t.duree * Pi / 180, h = t.fin - t.debut;
            return {t.debut + h * (u - std::sin(2 * Pi * u) / (2 * Pi)), h / S * (1 - std::cos(2 * Pi * u)),
                    h / (S * S) * 2 * Pi * std::sin(2 * Pi * u)};
        }
        a0 += t.duree;
    }
    return {};
}
