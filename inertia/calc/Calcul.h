// Mass, moment of inertia and torques of one solid, apart from any window.
#pragma once

// What one calculation reads: the panel's values as numbers (dimensions still in mm).
struct DonneesSolide {
    int code = 0;          // kind, 1 to 20
    bool densite = false;  // X is a density (kg/m³), otherwise a mass (kg)
    double X = 0;          // the mass field
    double champs[4] = {}; // Text5 to Text8 as read
};

enum class IssueCalcul {
    Calcule,  // the four values hold
    Arret,    // a needed value is missing: nothing changes
    Efface,   // a bore not smaller than the outside: mass and inertia are emptied
    RefusCone,     // large diameter not above the small one
    RefusPolygone, // fewer than three sides
    RefusTore,     // centre circle smaller than the section
};

// One solid, before quantity and ratio: kg, kg·m², N·m.
struct ResultatSolide {
    IssueCalcul issue = IssueCalcul::Arret;
    double M = 0, J = 0, Tf = 0, Tw = 0;
};

ResultatSolide CalculeSolide(const DonneesSolide& s);

// Gravity used by the torques, m/s².
constexpr double Gravite = 9.81;
