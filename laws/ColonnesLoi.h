// The columns of a law point file (*.Lmi) against one another: every reader of such files
// takes a file only when its columns say one motion.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Libelle.h"

#include <vector>

// A law point file says one motion: positions from 0 at its first row, within 0..1;
// velocities and accelerations the derivatives of the positions per unit of the
// motion's span (x from 0 at row 0 to 1 at the row where the positions stop changing), as
// the law windows write them. Each is judged within the digits its value was written with
// and the rows' own step. The reason when they do not (the line and the column named), for
// every reader of law point files to put under the file's name; empty when they do.
inline constexpr int TexteLoiPositionHorsPlage = 2140;
inline constexpr int TexteLoiDebutNonNul = 2141;
inline constexpr int TexteLoiVitesseDiscordante = 2142;
inline constexpr int TexteLoiAccelerationDiscordante = 2143;
Libelle RefusColonnesLoi(const std::vector<PointCinematique>& lignes);

// One line of a law point file, "position;velocity;acceleration", as every reader reads it:
// the reason naming the line (from 1) and the column (its number and what it holds) of a
// value that is missing or no number in range; empty when the three are read into `point`.
inline constexpr int TexteLoiLigneColonne = 2071;
inline constexpr int TexteLoiColonnePosition = 2072; // then velocity, acceleration
inline constexpr int TexteLoiValeurManquante = 2075;
Libelle LitLigneLoi(const QString& ligne, int numero, PointCinematique& point);
// The row where a law point file's motion ends: the first of the rows that keep the last
// row's position to the end (0 for a file that never moves).
int FinMouvementFichierLoi(const std::vector<double>& positions);
