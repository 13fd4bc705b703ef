// The columns of a law point file (*.Lmi) against one another: every reader of such files
// takes a file only when its columns say one motion.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Libelle.h"

#include <vector>

// A law point file says one motion: positions from 0 at its first row, within 0..1;
// velocities and accelerations the derivatives of the positions per unit of the motion's
// span (x from 0 at row 0 to 1 at the row where the motion ends), as the law windows write
// them. The columns are held to one another within what the digits they were written with
// and the rows' step allow, and nothing the values themselves say, so that no faulty value
// widens the check. The reason when they do not (the line and the column named), for every
// reader of law point files to put under the file's name; empty when they do.
inline constexpr int TexteLoiPositionHorsPlage = 2140;
inline constexpr int TexteLoiDebutNonNul = 2141;
inline constexpr int TexteLoiVitesseDiscordante = 2142;
inline constexpr int TexteLoiAccelerationDiscordante = 2143;
inline constexpr int TexteLoiPositionDiscordante = 2150;
inline constexpr int TexteLoiEtendueDiscordante = 2151;
Libelle RefusColonnesLoi(const std::vector<PointCinematique>& lignes);

// The two tolerances of that check for an interval between two rows written with units
// `us`, `uv`, `ua` (one unit of the finest decimal of each column), at a step h of the
// motion's span: of a position against the velocities, and of a velocity against the
// accelerations. Each is the rounding of the values it compares, and what the rule leaves of
// a smooth law: the bend between rows of the velocities (`pli`, their second difference) and
// of the accelerations as the velocities give it (`courbe`, the velocities' third difference
// over h), both taken from the velocities, so that no position or acceleration widens what it
// is held to.
struct TolerancesLoi {
    double position = 0, vitesse = 0;
};
TolerancesLoi TolerancesColonnesLoi(double us, double uv, double ua, double h, double pli, double courbe);

// One line of a law point file, "position;velocity;acceleration", as every reader reads it:
// the reason naming the line (from 1) and the column (its number and what it holds) of a
// value that is missing or no number in range; empty when the three are read into `point`.
// Each value is a whole number in the "." form: "0,5" or "0.5x" is refused, not read as 0.
inline constexpr int TexteLoiLigneColonne = 2071;
inline constexpr int TexteLoiColonnePosition = 2072; // then velocity, acceleration
inline constexpr int TexteLoiValeurManquante = 2075;
Libelle LitLigneLoi(const QString& ligne, int numero, PointCinematique& point);
// The row where a law point file's motion ends, as the file says it: the span its velocities
// are per unit of (the sum of the velocities against the way the positions travel), where its
// rows are at rest from there on; else where its rows come to rest as written. 0 for a file
// that never moves.
int FinMouvementFichierLoi(const std::vector<PointCinematique>& lignes);
