// Small text tools of the cam printouts (fixed-pitch columns).
#pragma once

#include "platform/Nombres.h"

#include <QString>

struct CameEnCalcul;
struct PointProfil;

// The open study as the printouts read it: printing never writes it.
const CameEnCalcul& EtudeImprimee();

// n blanks; none for a negative n.
QString Blancs(int n);
// The first n characters of (ligne, texte, p blanks): a field cut to its column.
QString Coupe(const QString& ligne, const QString& texte, int p, int n);
// The line and the next right cell, w characters wide after the cells before it: the
// value in its column's form, right-aligned at a column end that no other value moves,
// never cut (a wider one takes the blanks on its left, one blank at least kept).
struct Rangee {
    QString ligne;
    int colonne = static_cast<int>(ligne.size());
    Rangee& Cellule(double valeur, const QString& masque, int w);
};
// Resets the table part of the listing state for a printout that is not a point table,
// so that a page end inside it repeats no header and announces no total.
void CommenceImpressionSansTableau();
// The roller direction stored with point 0 (a PointProfil::DirectionGalet field, radians);
// 0 without computed points.
double DirectionGaletDepart(double PointProfil::*direction);
