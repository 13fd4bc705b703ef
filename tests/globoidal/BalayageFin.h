// The indexer's cam geometry scanned finely from its closed form, apart from the program:
// what its largest pressure angle and thinnest ribs are, wherever the sampled rows fall.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

// The modified sine over one index (sine ramps over the first and last eighth), position
// and its derivative per unit of the index.
inline std::pair<double, double> SinusModifie(double u)
{
    const double pi = std::numbers::pi, k = 4 + pi;
    if (u <= 0.125)
        return {(pi * u - std::sin(4 * pi * u) / 4) / k, pi * (1 - std::cos(4 * pi * u)) / k};
    if (u <= 0.875)
        return {(2 + pi * u - 2.25 * std::sin(pi / 3 + 4 * pi * u / 3)) / k,
                (pi - 3 * pi * std::cos(pi / 3 + 4 * pi * u / 3)) / k};
    return {(4 + pi * u - std::sin(4 * pi * u) / 4) / k, pi * (1 - std::cos(4 * pi * u)) / k};
}

struct ExtremesFins {
    double pressionDegres = 0;
    double epaisseurs[3] = {1e9, 1e9, 1e9}; // root, pitch, tip, mm
};

// One roller followed through the engagement window of a cam with as many stops as rollers
// (one pass), at 20,000 points per index: the roller's centre at theta = -1.5 psi + (n + s) psi,
// psi = 2 pi / rollers, its pressure angle atan(r dtheta/dphi / (C - r cos theta)), counted
// while the roller lies in the window +-(psi/2 + D/(4 r_p)); the rib between two rollers, at
// mid-way, psi r cos(pressure angle there) - D. Inches and radians, results in mm and degrees.
inline ExtremesFins ExtremesParBalayageFin(double entraxeMm, double rpMm, double Dmm, double Hmm, int galets,
                                    double indexageDegres)
{
    const double pi = std::numbers::pi;
    const double C = entraxeMm / 25.4, rp = rpMm / 25.4, D = Dmm / 25.4, H = Hmm / 25.4;
    const double psi = 2 * pi / galets, beta = indexageDegres * pi / 180;
    const double thetaW = psi / 2 + 0.25 * D / rp;
    const double rayons[3] = {rp - H / 2, rp, rp + H / 2 + 0.125};
    ExtremesFins x;
    constexpr int N = 20000;
    for (int n = 0; n < 8; ++n) {
        for (int i = 0; i <= N; ++i) {
            const auto [s, v] = SinusModifie(static_cast<double>(i) / N);
            const double dThetaDPhi = v * psi / beta;
            const double theta = -1.5 * psi + (n + s) * psi;
            const double thetaM = theta + psi / 2;
            if (-thetaW < thetaM && thetaM < thetaW)
                for (int k = 0; k < 3; ++k) {
                    const double r = rayons[k];
                    const double a = std::atan(r * dThetaDPhi / (C - r * std::cos(thetaM)));
                    x.epaisseurs[k] = std::min(x.epaisseurs[k], (psi * r * std::cos(a) - D) * 25.4);
                }
            const double a = std::atan(rp * dThetaDPhi / (C - rp * std::cos(theta)));
            const double bord = D * std::cos(a) / 2 / rp;
            if (theta - bord > thetaW)
                return x; // the roller has left the window: the pass ends
            if (theta + bord >= -thetaW)
                x.pressionDegres = std::max(x.pressionDegres, a * 180 / pi);
        }
    }
    return x;
}


// The largest pressure angle at the rollers of the same pass, each point counted twice: at
// every roller within the window, and only while that roller bears a load at one share f of
// inertia torque at least (load 100 (1 - f) + 100 f a / peak a, per cent of the torque, with
// the preload). A roller bears on its back flank while its forward edge lies below
// -window + psi, on its front flank while its back edge lies above window - psi; on both it
// bears any load, on the front alone a load down to minus the preload, on the back alone one
// up to the preload. Degrees.
struct PressionsIndexeurFines {
    double portee = 0, dansLaFenetre = 0;
};
inline PressionsIndexeurFines PressionsIndexeurParBalayageFin(double entraxeMm, double rpMm, double Dmm, int galets,
                                                           double indexageDegres, double precontrainte)
{
    const double pi = std::numbers::pi;
    const double C = entraxeMm / 25.4, rp = rpMm / 25.4, D = Dmm / 25.4;
    const double psi = 2 * pi / galets, beta = indexageDegres * pi / 180;
    const double thetaW = psi / 2 + 0.25 * D / rp;
    PressionsIndexeurFines x;
    constexpr int N = 40000;
    for (int n = 0; n < 8; ++n) {
        for (int i = 0; i <= N; ++i) {
            const double u = static_cast<double>(i) / N;
            const auto [s, v] = SinusModifie(u);
            // The modified sine's acceleration per its peak 4 pi² / (4 + pi).
            const double aRelative = u <= 0.125 || u >= 0.875 ? std::sin(4 * pi * u) : std::sin(pi / 3 + 4 * pi * u / 3);
            const double theta = -1.5 * psi + (n + s) * psi;
            const double a = std::atan(rp * v * psi / beta / (C - rp * std::cos(theta)));
            const double bord = D * std::cos(a) / 2 / rp;
            if (theta - bord > thetaW)
                return x;
            if (theta + bord < -thetaW)
                continue;
            const double degres = a * 180 / pi;
            x.dansLaFenetre = std::max(x.dansLaFenetre, degres);
            const bool recul = theta + bord <= -thetaW + psi, avance = theta - bord >= thetaW - psi;
            bool porte = false;
            for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                const double charge = 100 * (1 - f) + 100 * f * aRelative;
                porte |= (recul && avance) || (avance && charge >= -precontrainte)
                         || (recul && charge <= precontrainte);
            }
            if (porte)
                x.portee = std::max(x.portee, degres);
        }
    }
    return x;
}
