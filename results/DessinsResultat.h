// Curves and cam drawings of the results window, computed from the program state as
// lists of strokes in picture millimetres (origin top left, y downwards), so that they
// can be checked without painting; SurfaceDessin paints such a list with QPainter.
#pragma once

#include "camdesign/Traces.h"

#include <QPointF>

namespace Resultats {

// The drawings are in millimetres.
using Traces::CouleurPalette;
using Traces::Dessin;
using Traces::Trait;

// The roller-centre direction of point j of a disc cam with oscillating arm, seen from
// the cam centre: its stored PointProfil::DirectionGalet, brought into [-pi/2, 3pi/2)
// where the drawing scripts' turn (RotationProfil) has always been taken.
double DirectionGalet(int j);

// Index of the point drawn at a whole cam angle, kept inside the computed points.
int IndicePointAngle(int angle);

// The three follower curves (position, velocity, acceleration) on a picture W x H mm.
Dessin CourbesLoi(double largeur, double hauteur);
// The three arm curves (angle, angular velocity, angular acceleration).
Dessin CourbesAngulaires(double largeur, double hauteur);
// The roller force and the cam torque, on two pictures of the same size.
struct DessinsForces {
    Dessin force, couple;
};
DessinsForces CourbesForces(double largeur, double hauteur);

// The disc cam ("Angulaire", "Lineaire") turned to cam angle `angle` (degrees), with
// its roller and, for the oscillating arm, the arms; scale read from `echelle`
// (drawing mm per cam mm). Sets Etat.Came->RotationProfil as the drawing scripts expect.
Dessin DessinCame(int angle, double cote, double echelle);
// The largest scale at which the cam, its circle, the arm pivot and the output arm at
// every point fit in a square picture of side `cote`.
double EchelleCameAjustee(double cote);
// Where the cam centre is drawn: the middle of the picture, or, when the pivot or the
// arm would leave the picture at that scale, shifted so that the whole is centred.
QPointF CentreCame(double cote, double echelle);
// The cylindrical cam with oscillating follower at cam angle `angle`: the roller track
// within half a turn on each side of the current roller.
Dessin DessinCameOscillante(int angle, double cote, double echelle);
// The developed profile of a cylindrical cam from the position `position` (degrees)
// to its end; sets Etat.Came->RotationProfil to 0.
Dessin DessinProfilCyl(int position, double cote, double echelle);
// The scale at which a turn of the developed profile, with a roller radius on each
// side, fills the width of the picture (at most 1).
double EchelleProfilCyl(double cote);

} // namespace Resultats
