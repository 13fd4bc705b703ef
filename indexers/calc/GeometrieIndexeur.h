// Engineering of the parallel-shaft conjugate-cam indexer: roller positions during the
// index, the looping and undercut checks, the geometry at the dwell and at the peak
// acceleration, the roller speed limit, the torque limits, the usage factor, the turret's
// own-inertia torque and the capacity table by indexing rate.
#pragma once

#include "indexers/calc/LoiIndexeur.h"
#include "platform/Avis.h"

#include <QString>
#include <optional>
#include <vector>

struct DonneesParallele {
    double Q = 0, R = 0;  // centre distance, roller-axis radius, mm
    int M = 0;            // rollers on the turret
    double N = 0, A = 0;  // stops, indexing angle (degrees)
    double W = 0, Cvu = 0;
    double Ipm = 0;       // indexes per minute
    double D = 0, F = 0;  // roller diameter and height, mm
    double BLR = 0, CL = 0, VG = 0; // N, N, rpm
};

struct ResultatsParallele {
    double n = 0; // input shaft speed, rpm
    double rhoMin = 0, rhoMax = 0, PMIN = 0;
    // rhoMin and rhoMax: the smallest and largest radius of curvature of the roller-centre
    // paths, each track from the dwell until its roller reaches the line of centres (or the
    // index ends), found between the degrees; signed, negative where a path bends away from
    // the cam's axis. A path whose bend changes side is straight there: its largest radius
    // has no bound (rhoMaxInfini) and rhoMax means nothing.
    bool rhoMaxInfini = false;
    int PointsCourbure = 0; // points of the curvature check (0: no track to check)
    double PAD = 0, RSD = 0, SR = 0;
    double T = 0, RCF = 0, PA = 0;
    double delta2 = 0, RCF2 = 0, PA2 = 0;
    double Cs = 0, RC55Arret = 0, RC55T = 0, RC60Arret = 0, RC60T = 0, RC55Suiveur = 0, RC60Suiveur = 0;
    double LimiteStatique = 0, FU = 0;
    double TB10 = 0, TB50 = 0, TB10Suiveur = 0, TB50Suiveur = 0;
};


struct LigneCapacite {
    double i = 0, RC60T = 0, TB10 = 0, TB50 = 0, ancien = 0, propre = 0, nouveau = 0;
};

// Law of cosines and pressure angle: s from the cam axis to the roller centre, angle in degrees.
void Sss(double a, double b, double c, double g, double& s, double& angle);
double Fu(double M, double N, double A);
// Turret inertia of the catalogue (kgm²) by centre distance Q, rollers M and roller-axis
// radius R (mm); 0 when the catalogue has no such turret.
double InertieTourelle(double Q, double M, double R);
// Own-inertia torque in Nm: the turret's inertia accelerated by the law's peak
// accelerationMaxi (phi'', rad/deg²) at input speed n (rpm).
double Eig_mom(double M, double R, double Q, double accelerationMaxi, double n);

class CalculParallele {
public:
    CalculParallele(const DonneesParallele& donnees, LoiIndexeur& loi);

    // Inputs the formulas cannot take (a zero divisor, a share W not below 1): refused.
    static bool DonneesValides(const DonneesParallele& d);

    // The law constants, n and the number of tracks.
    void Prepare();
    // Tracks of the cam: rollers on the turret over stops.
    double NbPistes() const { return nbPistes; }
    // Each check returns its refusal: the looping of a roller path (text 1286: track,
    // tracks, input angle), an undercut (text 1287: track, part, tracks, input angle, radius
    // of curvature, roller radius), the roller speed limit (text 1288: roller speed, speed
    // ratio, input speed, limit). The track by its letter (text 1289 beyond E), the values
    // to 3 decimals.
    std::optional<Avis> ControleLooping();
    std::optional<Avis> ControleCourbure();
    void GeometrieArret();
    void GeometrieT();
    std::optional<Avis> ControleVitesseGalets();
    void Limites(); // surface, usage factor, static, dynamic
    // TB10 and TB50 at input speed n.
    void Dynamique(double n, double& TB10, double& TB50) const;
    std::vector<LigneCapacite> TableCapacites() const;

    const ResultatsParallele& Resultats() const { return res; }

private:
    void Loi(double theta, double& phi, double& v, double& w);
    // Radius of curvature of the roller-centre path of the track at ψ, at input angle θ
    // (degrees); not valid once the roller has passed the track's line (δ ≤ 0).
    double RayonCourbure(double psi, double theta, bool& valide);
    // Its signed curvature (1/mm), the line of centres included (δ ≥ 0).
    double Courbure(double psi, double theta);
    // The extremes of the radius of curvature over each track's whole path.
    void ExtremesCourbure();
    QString Lettre(int index) const;

    DonneesParallele d;
    LoiIndexeur& loi;
    ResultatsParallele res;
    double nbPistes = 0, demiNbPistes = 0;
};
