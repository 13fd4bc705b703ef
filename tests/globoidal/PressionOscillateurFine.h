// The globoidal oscillator's largest pressure angle scanned finely from the laws' closed
// forms, apart from the program: at each roller's pitch radius, while that roller bears a
// load at one share of inertia torque at least, with the rollers placed and their flanks
// assigned as the mechanism has them. Also the same angle taken midway between two rollers,
// where no roller touches the cam; and the smallest radii of the flanks where a roller bears
// on both, from the path of the roller's points relative to the cam in space.
#pragma once

#include "LoisFermees.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

struct OscillateurFin {
    double entraxeMm = 0, rayonMm = 0, Dmm = 0; // the rollers' mid-height at rayonMm
    int galets = 0;
    double entreGalets = 0, sortie = 0;          // degrees
    double zoneA = 0, zoneC = 0;                 // degrees of cam turn
    double limite = 0;                           // half the turret sector the cam covers, radians
    double precontrainte = 15;                   // %
    LoiFermee loiA, loiC;
    double Hmm = 0; // the roller's height
};

// The curvature of the path that a point of the turret at `r` from its axis, at angle theta
// (dtheta/dphi, d²theta/dphi²), draws on the cam, which turns phi about an axis square to the
// turret's at C from it: the path's curvature vector, taken across the path in the plane
// square to the roller's axis (the turret's radius), where the roller meets the flank.
inline double CourbureRelative(double C, double r, double theta, double dTheta, double d2Theta, double phi)
{
    const double c = std::cos(phi), s = std::sin(phi);
    const double X = r * std::cos(theta) - C, Y = r * std::sin(theta);
    const double Xp = -r * std::sin(theta) * dTheta, Yp = r * std::cos(theta) * dTheta;
    const double Xpp = -r * std::cos(theta) * dTheta * dTheta - r * std::sin(theta) * d2Theta;
    const double Ypp = -r * std::sin(theta) * dTheta * dTheta + r * std::cos(theta) * d2Theta;
    // The point in the cam's frame and its first two derivatives in phi.
    const double q1[3] = {Xp * c - X * s, Yp, -Xp * s - X * c};
    const double q2[3] = {Xpp * c - 2 * Xp * s - X * c, Ypp, -Xpp * s - 2 * Xp * c + X * s};
    const double n2 = q1[0] * q1[0] + q1[1] * q1[1] + q1[2] * q1[2], nq = std::sqrt(n2);
    const double T[3] = {q1[0] / nq, q1[1] / nq, q1[2] / nq};
    const double d = q2[0] * T[0] + q2[1] * T[1] + q2[2] * T[2];
    const double K[3] = {(q2[0] - d * T[0]) / n2, (q2[1] - d * T[1]) / n2, (q2[2] - d * T[2]) / n2};
    const double n[3] = {std::cos(theta) * c, std::sin(theta), -std::cos(theta) * s};
    const double N[3] = {n[1] * T[2] - n[2] * T[1], n[2] * T[0] - n[0] * T[2], n[0] * T[1] - n[1] * T[0]};
    return K[0] * N[0] + K[1] * N[1] + K[2] * N[2];
}

struct PressionsFines {
    double auxGalets = 0;   // degrees, at the rollers while they bear
    double enContact = 0;   // degrees, at the rollers within the cam, bearing or not
    double entreGalets = 0; // degrees, midway between two rollers
    // Where a roller bears on both flanks: the smallest radius of the path of its middle
    // and of a point 0.125 in beyond its tip, inches.
    double rayonMilieu = 100, rayonSommet = 100;
};

inline PressionsFines PressionsParBalayageFin(const OscillateurFin& o)
{
    const double pi = std::numbers::pi, deg = pi / 180;
    const double C = o.entraxeMm / 25.4, R = o.rayonMm / 25.4, D = o.Dmm / 25.4;
    const double psi = o.entreGalets * deg, lim = o.limite;
    constexpr int N = 40000;
    PressionsFines x;
    for (int zone = 0; zone <= 1; ++zone) {
        const LoiFermee& loi = zone == 0 ? o.loiA : o.loiC;
        const double angleZone = zone == 0 ? o.zoneA : o.zoneC;
        // Position by the trapezoid rule on the velocity, fine enough for 1e-9.
        std::vector<double> s(N + 1, 0.0), v(N + 1), a(N + 1);
        for (int i = 0; i <= N; ++i) {
            const VitesseAcceleration p = loi.va(static_cast<double>(i) / N);
            v[i] = p.v;
            a[i] = p.a;
            if (i > 0)
                s[i] = s[i - 1] + (v[i - 1] + v[i]) / (2.0 * N);
        }
        for (int g = 1; g <= o.galets; ++g) {
            const double depart = psi * (g - (o.galets + 1) / 2.0) - o.sortie / 2 * deg;
            for (int i = 0; i <= N; ++i) {
                // Out: the turret swings by s; back: by 1 - s, its velocity and acceleration reversed.
                const double pos = zone == 0 ? s[i] : 1 - s[i];
                const double vit = zone == 0 ? v[i] : -v[i], acc = zone == 0 ? a[i] : -a[i];
                const double theta = depart + pos * o.sortie * deg;
                const auto pression = [&](double angle) {
                    return std::atan(vit * o.sortie * R / angleZone / (C - R * std::cos(angle)));
                };
                const double milieu = theta + psi / 2;
                if (milieu < -lim)
                    continue;
                if (milieu <= lim && g < o.galets)
                    x.entreGalets = std::max(x.entreGalets, std::fabs(pression(milieu)) / deg);
                const double alpha = pression(theta);
                const double demi = D * std::cos(alpha) / 2 / R;
                const double avant = theta + demi, arriere = theta - demi;
                if (o.galets != 2 && (avant < -lim || arriere > lim + 0.005))
                    continue;
                const bool bas = g != o.galets && !(avant > -lim + psi);
                const bool haut = g != 1 && !(arriere < lim - psi);
                bool porte = false;
                for (double part : {0.0, 25.0, 50.0, 75.0, 100.0}) {
                    const double charge = part * acc / loi.picA + (100 - part) * (zone == 0 ? 1 : -1);
                    if (bas && haut)
                        porte |= charge != 0;
                    else if (bas && charge <= o.precontrainte)
                        porte |= charge < o.precontrainte;
                    else if (haut && charge >= -o.precontrainte)
                        porte |= charge > -o.precontrainte;
                }
                if (porte)
                    x.auxGalets = std::max(x.auxGalets, std::fabs(alpha) / deg);
                x.enContact = std::max(x.enContact, std::fabs(alpha) / deg);
                if (bas && haut) {
                    const double zoneRad = angleZone * deg, phi = i * zoneRad / N;
                    const double d1 = vit * o.sortie / angleZone, d2 = acc * o.sortie * deg / (zoneRad * zoneRad);
                    const double milieu = CourbureRelative(C, R, theta, d1, d2, phi);
                    const double sommet = CourbureRelative(C, R + o.Hmm / 25.4 / 2 + 0.125, theta, d1, d2, phi);
                    if (std::fabs(milieu) >= 1e-5) {
                        x.rayonMilieu = std::min(x.rayonMilieu, 1 / std::fabs(milieu));
                        x.rayonSommet = std::min(x.rayonSommet, 1 / std::fabs(sommet));
                    }
                }
            }
        }
    }
    return x;
}
