// Small computed-looking cams built directly in the program state, so the drawings can
// be checked against geometry known by construction.
#pragma once

#include "state/Etat.h"

#include <cmath>
#include <numbers>

namespace CamesSynthetiques {

inline void DimensionnePoints(int ppd, double degres)
{
    Etat.PointsParDegre = ppd;
    Etat.NbPoints = static_cast<int>(std::lround(degres * ppd));
    const size_t n = static_cast<size_t>(Etat.NbPoints) + 1;
    Etat.PointsLoi.assign(n, PointLoi{});
    Etat.PointsProfil.assign(n, PointProfil{});
    Etat.PointsAngulaires.assign(n, PointCinematique{});
    for (int i = 0; i <= Etat.NbPoints; ++i)
        Etat.PointsLoi[i].AngleCame = static_cast<double>(i) / ppd;
}

// Offsets the roller-centre curve (cx[i], cy[i]) by the roller radius on both sides,
// along the normal taken from the neighbouring points.
inline void Decale(const std::vector<double>& cx, const std::vector<double>& cy, double rg)
{
    const int n = Etat.NbPoints;
    for (int i = 0; i <= n; ++i) {
        const int a = std::max(0, i - 1), b = std::min(n, i + 1);
        double tx = cx[b] - cx[a], ty = cy[b] - cy[a];
        const double t = std::hypot(tx, ty);
        tx /= t;
        ty /= t;
        // Outward normal of a curve turning counter-clockwise.
        const double nx = ty, ny = -tx;
        PointProfil& p = Etat.PointsProfil[i];
        p.XInterieur = cx[i] - rg * nx;
        p.YInterieur = cy[i] - rg * ny;
        p.XExterieur = cx[i] + rg * nx;
        p.YExterieur = cy[i] + rg * ny;
    }
}

// Disc cam with a translating follower: radius 40 + 10 sin^2, one full turn.
inline void Lineaire(int ppd, double rayonGalet = 8)
{
    Etat.TypeCame = QStringLiteral("Lineaire");
    Etat.RayonGalet = rayonGalet;
    DimensionnePoints(ppd, 360);
    std::vector<double> cx, cy;
    Etat.RayonMaxi = 0;
    Etat.RayonMini = 1e18;
    for (int i = 0; i <= Etat.NbPoints; ++i) {
        const double a = Etat.PointsLoi[i].AngleCame * std::numbers::pi / 180;
        const double r = 40 + 10 * std::sin(a / 2) * std::sin(a / 2);
        Etat.PointsLoi[i].Position = r;
        Etat.PointsProfil[i].AnglePression = std::numbers::pi / 2 + 0.1 * std::sin(a);
        cx.push_back(r * std::cos(a));
        cy.push_back(r * std::sin(a));
        Etat.RayonMaxi = std::max(Etat.RayonMaxi, r);
        Etat.RayonMini = std::min(Etat.RayonMini, r);
    }
    Decale(cx, cy, rayonGalet);
}

// Disc cam turning an oscillating arm: the arm swings 0..20 degrees and back; the
// roller-centre curve is the true one, point i at polar angle cam angle + phi(i) - phi(0).
inline void Angulaire(int ppd, double rayonGalet = 6)
{
    Etat.TypeCame = QStringLiteral("Angulaire");
    Etat.PivotX = 60;
    Etat.PivotY = -20;
    Etat.LongueurBras = 55;
    Etat.LongueurBrasA = 70;
    Etat.AnglePO1A = 30;
    Etat.RayonGalet = rayonGalet;
    DimensionnePoints(ppd, 360);
    const double pi = std::numbers::pi;
    auto direction = [&](int i) {
        const double t = (Etat.PointsLoi[i].AngleBras + Etat.AnglePO1A) * pi / 180;
        return std::atan2(Etat.LongueurBras * std::sin(t) - Etat.PivotY,
                          Etat.LongueurBras * std::cos(t) - Etat.PivotX);
    };
    for (int i = 0; i <= Etat.NbPoints; ++i) {
        const double a = Etat.PointsLoi[i].AngleCame * pi / 180;
        Etat.PointsLoi[i].AngleBras = 10 * (1 - std::cos(a));
        const double t = (Etat.PointsLoi[i].AngleBras + Etat.AnglePO1A) * pi / 180;
        Etat.PointsLoi[i].Position = std::hypot(Etat.LongueurBras * std::cos(t) - Etat.PivotX,
                                                Etat.LongueurBras * std::sin(t) - Etat.PivotY);
        Etat.PointsAngulaires[i].Position = Etat.PointsLoi[i].AngleBras;
    }
    std::vector<double> cx, cy;
    const double phi0 = direction(0);
    Etat.RayonMaxi = 0;
    for (int i = 0; i <= Etat.NbPoints; ++i) {
        const double beta = Etat.PointsLoi[i].AngleCame * pi / 180 + direction(i) - phi0;
        const double r = Etat.PointsLoi[i].Position;
        Etat.PointsProfil[i].DirectionGalet = direction(i); // as the calculation stores it
        cx.push_back(r * std::cos(beta));
        cy.push_back(r * std::sin(beta));
        Etat.RayonMaxi = std::max(Etat.RayonMaxi, r);
    }
    Decale(cx, cy, rayonGalet);
}

// Cylindrical cam (translating or oscillating follower) over `degres` degrees: axial
// position 20 sin(angle).
inline void Cylindrique(const char* type, int ppd, double degres, double rayonGalet = 5)
{
    Etat.TypeCame = QString::fromLatin1(type);
    Etat.RayonGalet = rayonGalet;
    Etat.DiametreCylindre = 80;
    Etat.PivotX = 90;
    Etat.LongueurBras = 100;
    Etat.DeplacementAngulaireMaxi = 12;
    Etat.DeplacementAngulaireMini = -12;
    DimensionnePoints(ppd, degres);
    for (int i = 0; i <= Etat.NbPoints; ++i) {
        Etat.PointsLoi[i].Position = 20 * std::sin(Etat.PointsLoi[i].AngleCame * std::numbers::pi / 180);
        // The arm angle that puts an oscillating roller there.
        Etat.PointsAngulaires[i].Position = std::asin(Etat.PointsLoi[i].Position / Etat.LongueurBras) * 180 / std::numbers::pi;
    }
    Etat.RayonMaxi = 20;
}

} // namespace CamesSynthetiques
