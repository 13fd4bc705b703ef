// The drum indexer's result grid: the roller centres and profile thicknesses the
// calculation gave, as the grid, the point file, the drawing and the table show them.
#pragma once

#include "indexers/calc/CalculIndexeur.h"

#include <QString>

class ModeleGrille;

// Lays out the grid (heading row and rows 0 to 360) and writes every roller centre
// "x , y" and the thickness column ("000.000", mm) from the calculation's values: a column
// for each roller of the rows (nbGaletsUtilises when there are none).
void RemplitGrilleIndexeur(ModeleGrille& grille, const PositionsGalets& positions, int nbGaletsUtilises);

// The "x , y" of a roller cell: x before the first comma, y after it (0 for an empty cell).
double AbscisseCellule(const QString& cellule);
double OrdonneeCellule(const QString& cellule);
