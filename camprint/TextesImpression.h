// Small text tools of the cam printouts (fixed-pitch columns).
#pragma once

#include "platform/Nombres.h"

#include <QString>

// n blanks; none for a negative n.
QString Blancs(int n);
// The first n characters of (ligne, texte, p blanks): a field cut to its column.
QString Coupe(const QString& ligne, const QString& texte, int p, int n);
// Right cell: the last w characters of 7 blanks and the value in its printed form.
QString Cellule(double valeur, const QString& masque, int w);
// Resets the table part of the listing state for a printout that is not a point table,
// so that a page end inside it repeats no header and announces no total.
void CommenceImpressionSansTableau();
// Direction (radians, in [-pi/2, 3pi/2)) of the vector (x, y); 0 for the null vector.
double DirectionQuadrant(double x, double y);
