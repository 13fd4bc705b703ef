// Small text tools of the cam printouts (fixed-pitch columns).
#pragma once

#include "platform/Nombres.h"

#include <QString>

struct PointProfil;

// n blanks; none for a negative n.
QString Blancs(int n);
// The first n characters of (ligne, texte, p blanks): a field cut to its column.
QString Coupe(const QString& ligne, const QString& texte, int p, int n);
// Right cell: the last w characters of 7 blanks and the value in its printed form.
QString Cellule(double valeur, const QString& masque, int w);
// Resets the table part of the listing state for a printout that is not a point table,
// so that a page end inside it repeats no header and announces no total.
void CommenceImpressionSansTableau();
// The roller direction stored with point 0 (a PointProfil::DirectionGalet field, radians);
// 0 without computed points.
double DirectionGaletDepart(double PointProfil::*direction);
