// Sizing of an indexing drive, without a window: the torques on its output and input
// shafts, the fatigue torque and the powers, the tie between indexing time and input
// speed, and the motion law drawn for it.
#pragma once

#include "laws/Lois.h"
#include "laws/TypesLois.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct DonneesIndexeur {
    double MomentInertie = 0;         // J, kgm² of the load on the output shaft
    double CoupleFriction = 0;        // Cf, Nm
    double CoupleTravail = 0;         // Ct, Nm
    double NombreStops = 0;           // S
    double AngleIndexageCame = 0;     // theta, degrees of cam rotation per indexing
    double FacteurTypeCame = 1;       // k
    double TempsIndexage = 0;         // t, s
    double VitesseEntreeIndexeur = 0; // N, rpm
    double DemarragesMinute = 0;      // Z
    bool operator==(const DonneesIndexeur&) const = default;
};

// The law the drive is sized with: the law drawn (its name), its normalised points evenly
// spaced over the index (velocity and acceleration per unit of the indexing time), and
// its peak |acceleration| and |velocity| over those points.
struct LoiCouples {
    QString NomLoi;
    std::vector<PointCinematique> Points;
    double Ca = 0, Cv = 0;
    // The law itself at x (0 to 1), on the points' scale; empty for a law known only by its
    // points, which are then joined by straight lines.
    std::function<PointCinematique(double)> Continue;
};
// Ca and Cv from the points.
LoiCouples LoiCouplesDePoints(const QString& nom, std::vector<PointCinematique> points);
// The law drawn by the window (row 3 of the law catalogue `lois`) over 720 intervals;
// the refusal when the catalogue has no such law (nothing to say: Muet) or the engine
// refuses it.
std::optional<Avis> LoiCouplesDessinee(const CatalogueLois& lois, LoiCouples& loi);

// One point of the index: time (s), output speed (rad/s), output and input torques (Nm).
struct PointCouples {
    double Temps = 0, VitesseSortie = 0, CoupleSortie = 0, CoupleEntree = 0;
};

struct CouplesIndexeur {
    double CoupleInertie = 0;  // Ti, Nm, accelerates the load at the law's peak
    double CoupleSortie = 0;   // Ts, Nm: the largest |output torque| of the index
    double CoupleEntree = 0;   // Te, Nm: the largest input torque of the index
    double PuissancePointe = 0; // kW: the largest power of the index
    double PuissanceMoyenne = 0; // kW: the mean of |power| over the indexing time
    double CoupleFatigue = 0;  // Nm, for 8000 hours
    double VitesseEntree = 0;  // rad/s: the cam turns theta / k during the indexing time
    double VitesseEntreeTrMin = 0; // the same in rpm: the speed the torques come from
    // At every point of the law: input torque x input speed = output torque x output speed.
    std::vector<PointCouples> Points;
};

// The refusal that says why nothing can be computed (the results are then left as they
// were): text 69 while the time, the stops, the angle or the cam type leave a divisor at
// zero, 70 for a negative number of starts per minute or a law without points, 98 and 99
// for more starts per minute than DemarragesMaxiIndexeur.
std::optional<Avis> CalculeCouplesIndexeur(const DonneesIndexeur& d, const LoiCouples& loi, CouplesIndexeur& c);

// The most starts per minute the drive can make: the cam type k is the number of indexes
// per turn of the input, each index cycle (index and dwell, 360 degrees of the cycle)
// takes 1/k of a turn, so at most k N a minute, N = theta / (6 t k) the speed of the time
// (that is theta / (6 t)); with no time, the typed speed's k N. 0 when neither gives a speed.
double DemarragesMaxiIndexeur(const DonneesIndexeur& d);

// Time and speed are tied by t = theta / (6 N k); 0 when the product under the
// division is not positive.
double TempsIndexageDeVitesse(double angle, double vitesse, double type);
double VitesseDeTempsIndexage(double angle, double temps, double type);

// The law curve: its number of points (the angle rounded, halves to even) and the
// largest position, absolute velocity and absolute acceleration of points 1 on.
struct LoiEntrainement {
    int NbPointsLoi = 0;
    double PositionLoiMaxi = 0, VitesseLoiMaxi = 0, AccelerationLoiMaxi = 0;
    std::vector<PointCinematique> Points; // rows 0 to NbPointsLoi
};

// Evaluates the third law of the law catalogue `lois` over the indexing angle into
// loi.Points (rows 0 to NbPointsLoi). A refusal with nothing to say (Muet), with nothing
// evaluated, for an angle of less than one point or a table of fewer than three laws; the
// law engine's refusal when it refuses the law.
std::optional<Avis> CalculeLoiIndexeur(const CatalogueLois& lois, double angle, LoiEntrainement& loi);
