// Closed forms of the laws the globoidal tests rate against, apart from the program: velocity
// and acceleration per unit of the motion (u from 0 to 1), each law's peak acceleration, and
// the input shaft's factor at a share of inertia torque, found by a fine scan.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

struct VitesseAcceleration {
    double v = 0, a = 0;
};

struct LoiFermee {
    std::function<VitesseAcceleration(double)> va;
    double picA = 0; // the largest |acceleration|
};

// Cycloid: a = 2 pi sin 2 pi u.
inline LoiFermee Cycloide()
{
    const double pi = std::numbers::pi;
    return {[pi](double u) { return VitesseAcceleration{1 - std::cos(2 * pi * u), 2 * pi * std::sin(2 * pi * u)}; },
            2 * pi};
}

// Modified sine: sine ramps of the acceleration over the first and last eighth, a sine
// of a third of the frequency between; peak 4 pi² / (4 + pi).
inline LoiFermee SinusModifieFerme()
{
    const double pi = std::numbers::pi, k = 4 + pi;
    return {[pi, k](double u) {
                if (u <= 0.125 || u >= 0.875)
                    return VitesseAcceleration{pi * (1 - std::cos(4 * pi * u)) / k, 4 * pi * pi * std::sin(4 * pi * u) / k};
                const double t = pi / 3 + 4 * pi * u / 3;
                return VitesseAcceleration{(pi - 3 * pi * std::cos(t)) / k, 4 * pi * pi * std::sin(t) / k};
            },
            4 * pi * pi / k};
}

// Modified trapezoid: sine ramps over eighths, constant acceleration between; the peak A
// makes the stroke 1: A (1/(4 pi) + 1/8) = 1.
inline LoiFermee TrapezeModifieFerme()
{
    const double pi = std::numbers::pi, A = 1 / (1 / (4 * pi) + 0.125);
    return {[pi, A](double u) {
                if (u <= 0.125)
                    return VitesseAcceleration{A * (1 - std::cos(4 * pi * u)) / (4 * pi), A * std::sin(4 * pi * u)};
                if (u <= 0.375)
                    return VitesseAcceleration{A / (4 * pi) + A * (u - 0.125), A};
                if (u <= 0.625)
                    return VitesseAcceleration{A / (4 * pi) + A / 4 + A * std::sin(4 * pi * (u - 0.375)) / (4 * pi),
                                               A * std::cos(4 * pi * (u - 0.375))};
                if (u <= 0.875)
                    return VitesseAcceleration{A / (4 * pi) + A / 4 - A * (u - 0.625), -A};
                return VitesseAcceleration{A * (1 - std::cos(4 * pi * (1 - u))) / (4 * pi), -A * std::sin(4 * pi * (1 - u))};
            },
            A};
}

// Modified sine then harmonic: the modified sine's rise of the acceleration (ramp over the
// first eighth, slower sine down to 0 at the middle), then a half cosine that brings the
// velocity back to 0: A (1/(8 pi) + 3/(2 pi²)) = 1.
inline LoiFermee SinusModifieHarmoniqueFerme()
{
    const double pi = std::numbers::pi, A = 1 / (1 / (8 * pi) + 3 / (2 * pi * pi));
    return {[pi, A](double u) {
                if (u <= 0.125)
                    return VitesseAcceleration{A * (1 - std::cos(4 * pi * u)) / (4 * pi), A * std::sin(4 * pi * u)};
                if (u <= 0.5) {
                    const double t = 4 * pi / 3 * (u - 0.125);
                    return VitesseAcceleration{A / (4 * pi) + 3 * A / (4 * pi) * std::sin(t), A * std::cos(t)};
                }
                return VitesseAcceleration{A / pi * std::sin(pi * (1 - u)), -A * std::cos(pi * (1 - u))};
            },
            A};
}

// The input shaft's load per unit of the law's at the share f of inertia torque, at its
// peak: |v| (1 - f) + f v a / peak a, over 400,000 steps of the motion.
inline double FacteurArbreFin(const LoiFermee& loi, double f)
{
    double pic = 0;
    constexpr int N = 400000;
    for (int i = 0; i <= N; ++i) {
        const VitesseAcceleration p = loi.va(static_cast<double>(i) / N);
        pic = std::max(pic, std::fabs(p.v) * (1 - f) + f * p.v * p.a / loi.picA);
    }
    return pic;
}
