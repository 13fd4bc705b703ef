// Kinematics of the linkages over one turn of the driving crank: position, velocity and
// acceleration of the output member for every whole degree. No window: each routine
// reads its inputs and fills a table, or refuses the inputs and leaves it untouched.
#pragma once

#include "state/Etat.h"

#include <vector>

// Rows 0 to 370, one per whole degree of crank angle.
constexpr int DerniereLigneCinematique = 370;

struct ResultatMecanisme {
    std::vector<PointCinematique> Cinematique = std::vector<PointCinematique>(DerniereLigneCinematique + 1);
    double VitesseMax = 0, VitesseMin = 0;
    double AccelerationMax = 0, AccelerationMin = 0;
    double PositionMax = 0, PositionMin = 0;
    double EchellePosition = 0, EchelleVitesse = 0, EchelleAcceleration = 0;

    // Velocity and acceleration extremes (they start at 0, so the maximum is never below 0).
    void MetAJourExtremes(const PointCinematique& p);
    // EchelleVitesse and EchelleAcceleration from the extremes.
    void EchellesDesExtremes();
    // Whether every value is a finite number.
    bool Fini() const;
};

// The table row of a crank angle in degrees: 0 and below take the row a turn later.
inline int LigneTable(int theta) { return theta <= 0 ? theta + 360 : theta; }

// Numbers of the texts that refuse inputs.
constexpr int TexteDonneeNulle = 69;
constexpr int TexteGeometrieImpossible = 70;

// Each routine returns 0 when it computed, else the number of the text that says why the
// inputs are refused (the table is then left as it was). Lengths in mm, speed in rpm.

// Slider-crank: crank radius R, rod length L; slider position (mm), m/s, m/s².
int CalculeBiellePiston(double R, double L, double N, ResultatMecanisme& r);
// Crank with slotted guide: crank-pin radius R, guide radius Rg; position of the top of
// the guide (mm), m/s, m/s²; rows for 0 to 360 degrees.
int CalculeGlissiere(double R, double Rg, double N, ResultatMecanisme& r);
// Shaper lever: crank radius R, centre distance d; lever angle (degrees), rad/s, rad/s².
int CalculeEtauLimeur(double R, double d, double N, ResultatMecanisme& r);
// Eccentric with roller: eccentricity e, disc radius R, roller radius r; roller height
// above the axis (mm), m/s, m/s².
int CalculeExcentrique(double e, double R, double rg, double N, ResultatMecanisme& r);
