// Small computed-looking cams built directly in the program state, so the drawings can
// be checked against geometry known by construction.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

#include <cmath>
#include <numbers>

namespace CamesSynthetiques {

inline void DimensionnePoints(int ppd, double degres)
{
    Etat.Came->PointsParDegre = ppd;
    Etat.Came->NbPoints = static_cast<int>(std::lround(degres * ppd));
    const size_t n = static_cast<size_t>(Etat.Came->NbPoints) + 1;
    Etat.Came->PointsLoi.assign(n, PointLoi{});
    Etat.Came->PointsProfil.assign(n, PointProfil{});
    Etat.Came->PointsAngulaires.assign(n, PointCinematique{});
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        Etat.Came->PointsLoi[i].AngleCame = static_cast<double>(i) / ppd;
}

// Offsets the roller-centre curve (cx[i], cy[i]) by the roller radius on both sides,
// along the normal taken from the neighbouring points.
inline void Decale(const std::vector<double>& cx, const std::vector<double>& cy, double rg)
{
    const int n = Etat.Came->NbPoints;
    for (int i = 0; i <= n; ++i) {
        const int a = std::max(0, i - 1), b = std::min(n, i + 1);
        double tx = cx[b] - cx[a], ty = cy[b] - cy[a];
        const double t = std::hypot(tx, ty);
        tx /= t;
        ty /= t;
        // Outward normal of a curve turning counter-clockwise.
        const double nx = ty, ny = -tx;
        PointProfil& p = Etat.Came->PointsProfil[i];
        p.XInterieur = cx[i] - rg * nx;
        p.YInterieur = cy[i] - rg * ny;
        p.XExterieur = cx[i] + rg * nx;
        p.YExterieur = cy[i] + rg * ny;
    }
}

// Disc cam with a translating follower: radius 40 + 10 sin^2, one full turn.
inline void Lineaire(int ppd, double rayonGalet = 8)
{
    Etat.Came->Type = TypeCame::Lineaire;
    Etat.Came->RayonGalet = rayonGalet;
    DimensionnePoints(ppd, 360);
    std::vector<double> cx, cy;
    Etat.Came->RayonMaxi = 0;
    Etat.Came->RayonMini = 1e18;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const double a = Etat.Came->PointsLoi[i].AngleCame * std::numbers::pi / 180;
        const double r = 40 + 10 * std::sin(a / 2) * std::sin(a / 2);
        Etat.Came->PointsLoi[i].Position = r;
        Etat.Came->PointsProfil[i].AnglePression = std::numbers::pi / 2 + 0.1 * std::sin(a);
        cx.push_back(r * std::cos(a));
        cy.push_back(r * std::sin(a));
        Etat.Came->RayonMaxi = std::max(Etat.Came->RayonMaxi, r);
        Etat.Came->RayonMini = std::min(Etat.Came->RayonMini, r);
    }
    Decale(cx, cy, rayonGalet);
}

// Disc cam turning an oscillating arm: the arm swings 0..20 degrees and back; the
// roller-centre curve is the true one, point i at polar angle cam angle + phi(i) - phi(0).
inline void Angulaire(int ppd, double rayonGalet = 6)
{
    Etat.Came->Type = TypeCame::Angulaire;
    Etat.Came->PivotX = 60;
    Etat.Came->PivotY = -20;
    Etat.Came->LongueurBras = 55;
    Etat.Came->LongueurBrasA = 70;
    Etat.Came->AnglePO1A = 30;
    Etat.Came->RayonGalet = rayonGalet;
    DimensionnePoints(ppd, 360);
    const double pi = std::numbers::pi;
    auto direction = [&](int i) {
        const double t = (Etat.Came->PointsLoi[i].AngleBras + Etat.Came->AnglePO1A) * pi / 180;
        return std::atan2(Etat.Came->LongueurBras * std::sin(t) - Etat.Came->PivotY,
                          Etat.Came->LongueurBras * std::cos(t) - Etat.Came->PivotX);
    };
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const double a = Etat.Came->PointsLoi[i].AngleCame * pi / 180;
        Etat.Came->PointsLoi[i].AngleBras = 10 * (1 - std::cos(a));
        const double t = (Etat.Came->PointsLoi[i].AngleBras + Etat.Came->AnglePO1A) * pi / 180;
        Etat.Came->PointsLoi[i].Position = std::hypot(Etat.Came->LongueurBras * std::cos(t) - Etat.Came->PivotX,
                                                Etat.Came->LongueurBras * std::sin(t) - Etat.Came->PivotY);
        Etat.Came->PointsAngulaires[i].Position = Etat.Came->PointsLoi[i].AngleBras;
    }
    std::vector<double> cx, cy;
    const double phi0 = direction(0);
    Etat.Came->RayonMaxi = 0;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const double beta = Etat.Came->PointsLoi[i].AngleCame * pi / 180 + direction(i) - phi0;
        const double r = Etat.Came->PointsLoi[i].Position;
        Etat.Came->PointsProfil[i].DirectionGalet = direction(i); // as the calculation stores it
        cx.push_back(r * std::cos(beta));
        cy.push_back(r * std::sin(beta));
        Etat.Came->RayonMaxi = std::max(Etat.Came->RayonMaxi, r);
    }
    Decale(cx, cy, rayonGalet);
}

// Cylindrical cam (translating or oscillating follower) over `degres` degrees: axial
// position 20 sin(angle).
inline void Cylindrique(const char* type, int ppd, double degres, double rayonGalet = 5)
{
    Etat.Came->Type = *TypeCameDeNom(QString::fromLatin1(type));
    Etat.Came->RayonGalet = rayonGalet;
    Etat.Came->DiametreCylindre = 80;
    Etat.Came->PivotX = 90;
    Etat.Came->LongueurBras = 100;
    Etat.Came->DeplacementAngulaireMaxi = 12;
    Etat.Came->DeplacementAngulaireMini = -12;
    DimensionnePoints(ppd, degres);
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        Etat.Came->PointsLoi[i].Position = 20 * std::sin(Etat.Came->PointsLoi[i].AngleCame * std::numbers::pi / 180);
        // The arm angle that puts an oscillating roller there.
        Etat.Came->PointsAngulaires[i].Position = std::asin(Etat.Came->PointsLoi[i].Position / Etat.Came->LongueurBras) * 180 / std::numbers::pi;
    }
    Etat.Came->RayonMaxi = 20;
}

} // namespace CamesSynthetiques
