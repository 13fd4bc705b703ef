// The pictures of the conjugate-cam window: the two cams with their arms and rollers at
// one cam angle, the lever's kinematics and the guide cam's loads. Each drawing is built
// from the program state as a list of strokes in the picture's own scale (x to the right,
// y downwards), then painted by a picture that fits that scale into its area.
#pragma once

#include "Traces.h"

#include <QWidget>

namespace Conjuguees {

using Traces::CouleurPalette;
using Traces::Dessin;
using Traces::Trait;

// The guide cam (light blue) and, when `cames` is 2, the follower cam (red), turned to cam
// angle p degrees, with the pivot O1, the cam centre and the arms and rollers, on a
// picture W x H millimetres at scale E: each cam's profile, arm and roller, then the
// pivot, the centre and its cross. Each profile turns by p·Pi/180 + its turn at angle
// 0, so each drawn roller touches its profile at every angle. An angle with no computed
// point draws the centre and the pivot only.
Dessin DessinCames(int p, double E, double W, double H, int cames);
// The largest scale at which both cams, the pivot and each arm with its roller at every
// point fit in the picture.
double EchelleCamesAjustee(double W, double H, int cames);
// Where the cam centre is drawn: the middle of the picture, or, when the pivot or an arm
// would leave the picture at scale E, shifted so that the whole is centred.
QPointF CentreCames(double E, double W, double H, int cames);

// The guide arm's angle (black), angular velocity (light green) and acceleration (red),
// point 1 to NbPoints, on a picture W x H. Each curve is scaled by its own largest
// magnitude; a curve that stays at 0 is drawn on the axis.
Dessin CourbesBras(double W, double H);
// The torque on the cam (black) and the force on the guide roller (light green).
Dessin CourbesForces(double W, double H);
// The axes of those curves alone (no results on show).
Dessin AxesCourbes(double W, double H);

// A picture showing a Dessin. Its scale is fixed (ScaleWidth x ScaleHeight); it is fitted,
// centred and without distortion, into the widget.
class ImageTrace : public QWidget {
    Q_OBJECT
public:
    ImageTrace(double largeur, double hauteur, QWidget* parent = nullptr);
    double ScaleWidth() const { return largeur; }
    double ScaleHeight() const { return hauteur; }
    void Cls() { Affiche(Dessin{}); }
    void Affiche(Dessin dessin);
    const Dessin& Contenu() const { return dessin; }
    QSize sizeHint() const override;
    // Curves: stretched to the whole widget rather than kept in proportion.
    void Etire(bool oui) { etiree = oui; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double largeur, hauteur;
    bool etiree = false;
    Dessin dessin;
};

} // namespace Conjuguees
