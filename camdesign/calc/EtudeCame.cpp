/*
 * Maps each numeric study parameter to the physical range it is checked against, places a drum
 * cam's roller round the cylinder, and words the refusal for a segment span that ends between
 * points. GrandeurDe tells members apart by comparing the member pointer with each known field.
 * AngleGaletAutourTambour reads a computed cam's law points and, for an oscillating arm, its
 * angular points at the same index.
 */
#include "EtudeCame.h"

GrandeurPhysique GrandeurDe(double DonneesEtudeCame::*v)
{
    using E = DonneesEtudeCame;
    if (v == &E::VitesseCame)
        return GrandeurPhysique::VitesseRotation;
    if (v == &E::PivotX || v == &E::PivotY)
        return GrandeurPhysique::Coordonnee;
    if (v == &E::AnglePO1A || v == &E::AngleMontage || v == &E::AngleBrasConjugues)
        return GrandeurPhysique::Angle;
    if (v == &E::MasseBrasA || v == &E::MasseBras || v == &E::MasseExterieure)
        return GrandeurPhysique::Masse;
    if (v == &E::ForceExterieureX || v == &E::ForceExterieureY)
        return GrandeurPhysique::Force;
    if (v == &E::EpaisseurCame)
        return GrandeurPhysique::LongueurNonNulle;
    if (v == &E::InertieO1)
        return GrandeurPhysique::Inertie;
    if (v == &E::CoupleO1)
        return GrandeurPhysique::Couple;
    if (v == &E::RayonGalet || v == &E::RayonGaletGuide || v == &E::RayonGaletSuiveur)
        return GrandeurPhysique::LongueurNonNulle; // a roller speed divides by the radius
    if (v == &E::LongueurBrasA || v == &E::LongueurBras || v == &E::DiametreCylindre)
        return GrandeurPhysique::Longueur;
    if (v == &E::LongueurBrasGuide || v == &E::LongueurBrasSuiveur)
        return GrandeurPhysique::Longueur;
    // Any member not matched above reads as Longueur.
    return GrandeurPhysique::Longueur;
}

std::optional<double> AngleGaletAutourTambour(const CameEnCalcul& came, int i)
{
    const double rayon = came.DiametreCylindre / 2;
    // The negated test also rejects a NaN radius; an index outside the law points gives no result.
    if (!(rayon > 0) || !std::isfinite(rayon) || i < 0 || came.PointsLoi.size() <= static_cast<size_t>(i))
        return std::nullopt;
    const double angle = came.PointsLoi[static_cast<size_t>(i)].AngleCame;
    // Every type but Oscillation places the roller at its cam angle alone.
    if (came.Type != TypeCame::Oscillation)
        return angle;
    if (came.PointsAngulaires.size() <= static_cast<size_t>(i))
        return std::nullopt;
    const double pi = std::numbers::pi;
    const double theta = came.PointsAngulaires[static_cast<size_t>(i)].Position * pi / 180;
    const double decalage = came.LongueurBras * std::cos(theta) - came.PivotX;
    // The arc over the drum radius is an angle in radians, turned to degrees: an offset of 10 on a
    // radius of 50 adds 0.2 rad, about 11.46°.
    return angle + decalage / rayon * 180 / pi;
}

std::optional<Libelle> RefusRotationHorsPoints(int k, double degres, int p)
{
    // "the cam rotation of the segment (%1°) is not a whole number of points at %2 points
    // per degree: it must be a multiple of %3° (%4)."
    constexpr int TexteRotationHorsPoints = 2260;
    // The points per degree a cam is computed with.
    static constexpr int Pas[] = {1, 2, 4, 5, 8, 10};
    // A span that is a whole number of points needs no refusal.
    if (PointsEntiers(degres, p))
        return std::nullopt;
    // Otherwise the segment's title for k comes before the message, which is also given the
    // allowed steps Pas.
    return Intitule(187, k) + MessagePointsNonEntiers(TexteRotationHorsPoints, degres, p, Pas);
}
