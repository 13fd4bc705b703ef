// Shared by the files of the conjugate-cam window (layout, handlers, display): the picture
// scales, the rounding of its numbers and the fitting of its grids.
#pragma once

#include <QString>

class Grille;

namespace Conjuguees {

// Picture scales: the cam drawing in millimetres, the curves in units of their own.
inline constexpr double LargeurProfil = 160, HauteurProfil = 160;
inline constexpr double LargeurCourbes = 600, HauteurCourbes = 250;

// The conjugate results are rounded to their decimals first, then shown in full.
QString EcranArrondi(double valeur, int decimales);

// Widens each column to its longest text and the grid to all its columns, so that no
// header or value is cut and no column hides behind a horizontal scroll.
void AjusteGrille(::Grille* g);

} // namespace Conjuguees
