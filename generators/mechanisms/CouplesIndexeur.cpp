/*
 * Sizes an indexing drive. CalculeCouplesIndexeur turns the load data into inertia, output, input
 * and fatigue torques and powers, or returns 69 or 70 and leaves the result untouched. Two helpers
 * convert between index time and input speed. CalculeLoiIndexeur runs the shared law calculation
 * on one segment of Etat and takes the law's maxima from it.
 */
#include "CouplesIndexeur.h"

#include "laws/Lois.h"
#include "state/Etat.h"

#include <cmath>

namespace {
// When Etat.Pi is zero, falls back to 4·atan(1).
double Pi() { return Etat.Pi != 0 ? Etat.Pi : 4 * std::atan(1.0); }

constexpr double CoefficientAcceleration = 5.528;
constexpr double InertieAjoutee = 0.01;     // kgm² of the drive's own output
constexpr double CoefficientTorsion = 1.4;
constexpr double CoefficientEntree = 1.3;
constexpr double FacteurAngle = 400;
constexpr double DemarragesReference = 50;
constexpr double ExposantFatigue = 0.3;
} // namespace

int CalculeCouplesIndexeur(const DonneesIndexeur& d, CouplesIndexeur& resultat)
{
    const double t = d.TempsIndexage, S = d.NombreStops;
    // The negated test also rejects NaN, as well as a zero or negative time or stop count.
    if (!(t * S > 0) || d.AngleIndexageCame == 0)
        return 69;
    if (d.DemarragesMinute < 0)
        return 70;
    CouplesIndexeur c;
    // For example, inertia 0.04 + 0.01 kg·m², 8 stops and t = 0.5 s give 5.528 · 2π · 0.05 / 2 ≈
    // 0.868 N·m.
    c.CoupleInertie = CoefficientAcceleration * 2 * Pi() * (d.MomentInertie + InertieAjoutee) / (S * t * t);
    c.CoupleSortie = d.CoupleFriction + d.CoupleTravail + CoefficientTorsion * c.CoupleInertie;
    c.CoupleEntree = CoefficientEntree * c.CoupleSortie * (FacteurAngle * d.FacteurTypeCame) / S / d.AngleIndexageCame;
    // Torque times rpm · 2π / 60 is in watts; dividing by 1000 gives kW.
    c.PuissancePointe = c.CoupleEntree * d.VitesseEntreeIndexeur * 2 * Pi() / 60 / 1000;
    c.PuissanceMoyenne = c.PuissancePointe / 2;
    // The life ratio for 8000 hours is 1.
    c.CoupleFatigue = c.CoupleSortie * std::pow(1.0, ExposantFatigue) *
                      std::pow(d.DemarragesMinute / DemarragesReference, ExposantFatigue);
    // A non-finite result returns 70, and nothing is written to resultat.
    for (double v : {c.CoupleInertie, c.CoupleSortie, c.CoupleEntree, c.PuissancePointe, c.CoupleFatigue})
        if (!std::isfinite(v))
            return 70;
    resultat = c;
    return 0;
}

double TempsIndexageDeVitesse(double angle, double vitesse, double type)
{
    // 6 converts rpm to degrees per second (360 / 60). For example, 120 degrees at 60 rpm with
    // type 1 gives 0.333 s. A product that is not positive gives 0.
    return type * vitesse * angle > 0 ? angle / 6 / vitesse / type : 0;
}

double VitesseDeTempsIndexage(double angle, double temps, double type)
{
    return type * temps * angle > 0 ? angle / 6 / temps / type : 0;
}

bool CalculeLoiIndexeur(double angle, LoiEntrainement& loi)
{
    // The angle, rounded to a whole degree, must lie between 1 and 32767.
    if (!std::isfinite(angle) || std::nearbyint(angle) < 1 || std::nearbyint(angle) > 32767)
        return false;
    if (Etat.NbLois < 3 || Etat.TableLois.size() < 4)
        return false;
    const int n = static_cast<int>(std::nearbyint(angle));
    // Overwrites the shared segment list with the single segment using law 3.
    Etat.Segments.assign(1, SegmentLoi{});
    SegmentLoi& segment = Etat.Segments[0];
    segment.Duree = n;
    segment.NomLoi = Etat.TableLois[3].NomLoi;
    segment.CoefS = Etat.TableLois[3].CoefS;
    Etat.Erreur = false;
    CalculeSegment(0);
    // CalculeSegment's output is read from Etat.PointsNormalises, which must hold points 0 to n.
    // The error flag is cleared so it does not carry into later calculations.
    if (Etat.Erreur || static_cast<int>(Etat.PointsNormalises.size()) < n + 1) {
        Etat.Erreur = false;
        return false;
    }
    LoiEntrainement l;
    l.NbPointsLoi = n;
    // Point 0 is skipped. The position keeps its signed maximum; speed and acceleration keep their
    // largest magnitudes.
    for (int i = 1; i <= n; ++i) {
        const PointCinematique& p = Etat.PointsNormalises[static_cast<size_t>(i)];
        if (p.Position > l.PositionLoiMaxi)
            l.PositionLoiMaxi = p.Position;
        if (std::fabs(p.Vitesse) > l.VitesseLoiMaxi)
            l.VitesseLoiMaxi = std::fabs(p.Vitesse);
        if (std::fabs(p.Acceleration) > l.AccelerationLoiMaxi)
            l.AccelerationLoiMaxi = std::fabs(p.Acceleration);
    }
    loi = l;
    return true;
}
