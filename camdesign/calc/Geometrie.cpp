#include "Geometrie.h"

#include "state/Etat.h"

#include <cmath>

double RayonBras(double x, double y, double L, double a, double b)
{
    const double t = Etat.Pi * (a + b) / 180;
    return RayonBrasVers(x, y, L, std::cos(t), std::sin(t));
}

double RayonBrasVers(double x, double y, double L, double c, double s)
{
    Etat.Erreur = false;
    if (L == 0 || !std::isfinite(L)) {
        Etat.Erreur = true;
        return 0;
    }
    const double p = c * x + s * y;
    const double k = ((x * x + y * y) + L * L) / 2 / L;
    if (p <= k)
        return std::sqrt(std::max(0.0, (x * x + y * y + L * L) - p * (L + L)));
    Etat.Erreur = true;
    return 0;
}

double EcartJonction(double debut, double fin)
{
    const double produit = debut * fin;
    if (produit == 0)
        return debut == 0 ? fin : -debut;
    if (produit > 0)
        return fin > 0 ? fin - debut : std::fabs(debut) - std::fabs(fin);
    return debut > 0 ? -(std::fabs(fin) + std::fabs(debut)) : std::fabs(fin) + std::fabs(debut);
}

double DirectionGalet(double pivotX, double pivotY, double L, double angle)
{
    const double t = Etat.Pi * angle / 180;
    return DirectionGaletVers(pivotX, pivotY, L, std::cos(t), std::sin(t));
}

double DirectionGaletVers(double pivotX, double pivotY, double L, double c, double s)
{
    return std::atan2(L * s - pivotY, L * c - pivotX);
}
