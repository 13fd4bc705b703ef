// Mass, moment of inertia and torques of one solid, apart from any window.
#pragma once

#include "platform/Avis.h"

#include <QString>
#include <optional>
#include <vector>

// What one calculation reads: the panel's values as numbers (dimensions still in mm).
struct DonneesSolide {
    int code = 0;          // kind, 1 to 20
    bool densite = false;  // X is a density (kg/m³), otherwise a mass (kg)
    double X = 0;          // the mass field
    double champs[4] = {}; // Text5 to Text8 as read
    QString textes[4];     // the same as typed: a refusal quotes them
};

// The dimension a refusal names: champs[0] to champs[3].
enum class DimensionSolide { Aucune, Premiere, Deuxieme, Troisieme, Quatrieme };

enum class IssueCalcul {
    Calcule,  // the four values hold
    Arret,    // a needed value is missing: nothing changes
    Efface,   // a bore not smaller than the outside: mass and inertia are emptied
    Refuse,   // the dimensions are no solid of the kind: `refus` says why
};

// One solid, before quantity and ratio: kg, kg·m², N·m.
struct ResultatSolide {
    IssueCalcul issue = IssueCalcul::Arret;
    double M = 0, J = 0, Tf = 0, Tw = 0;
    // Text 348/349 for a cone whose large diameter is not above the small one (its small
    // diameter named), 350 for a polygon of fewer than three sides (its side count), 351
    // to 353 for a torus whose centre circle is smaller than its section (its circle), 2010
    // for an out-of-balance mass whose angle and radius differ in sign (its angle).
    std::optional<Avis> refus;
    // The other dimension of a refusal that ties two (a cone's two diameters, a torus's
    // circle and section): leaving either one may be what breaks the rule.
    DimensionSolide liee = DimensionSolide::Aucune;
};

// The dimensions whose values an issue of the calculation depends on: those of the
// refusal, or the outer and inner diameters of a bore that leaves no solid.
std::vector<DimensionSolide> DimensionsEnCause(const ResultatSolide& r);

// A kind whose mass may be given by its density: one with a volume. The arm, the given
// values, the conveyor, the out-of-balance and the point mass (and no kind) have none:
// their field is a mass, and a density there computes nothing.
bool DensiteAdmise(int code);

ResultatSolide CalculeSolide(const DonneesSolide& s);

// Gravity used by the torques, m/s².
constexpr double Gravite = 9.81;
