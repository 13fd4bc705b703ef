// Whether a computed motion is the derivative of its own positions: the central
// differences of evenly spaced points against the values the program gives for them.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Largest gap between the central difference of `position` (step `pas`) and `derivee`,
// over the inner points, relative to the largest |derivee|. `facteur` turns the
// difference into the unit of the derivative (mm to m, degrees to radians...).
inline double EcartDerivee(const std::vector<double>& position, const std::vector<double>& derivee, double pas,
                           double facteur = 1)
{
    double pic = 0, ecart = 0;
    for (double d : derivee)
        pic = std::max(pic, std::fabs(d));
    for (size_t i = 1; i + 1 < position.size() && i + 1 < derivee.size(); ++i) {
        const double diff = (position[i + 1] - position[i - 1]) / (2 * pas) * facteur;
        ecart = std::max(ecart, std::fabs(diff - derivee[i]));
    }
    return pic > 0 ? ecart / pic : ecart;
}
