// The one stroke model of the computed drawings (results window, conjugate cams): a
// drawing is a list of strokes in picture units (origin top left, y downwards), built
// from the program state without painting, so that it can be checked; PeintDessin paints
// it with QPainter.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <vector>

class QPainter;

namespace Traces {

// One stroke of a picture.
struct Trait {
    enum Genre { Ligne, Polyligne, Cercle, Rectangle };
    Genre genre = Ligne;
    int couleur = -1;            // entry of the 16-colour palette; -1 = the picture's drawing colour
    double largeur = 1;          // device pixels
    bool tiretPoint = false;     // dash-dot line style
    std::vector<QPointF> points; // Ligne: 2 ends; Polyligne: the points; Cercle: the centre; Rectangle: 2 corners
    double rayon = 0;            // Cercle
};

struct Dessin {
    double largeur = 0, hauteur = 0; // picture size
    std::vector<Trait> traits;
};

// Colour number n of the 16-colour palette (black outside it).
QColor CouleurPalette(int n);

Trait Ligne(double x1, double y1, double x2, double y2, int couleur = -1, double largeur = 1);
Trait Ligne(QPointF a, QPointF b, int couleur = -1, double largeur = 1);
// A circle of radius |rayon|.
Trait Cercle(double x, double y, double rayon, int couleur = -1, double largeur = 1);
Trait Rectangle(double x1, double y1, double x2, double y2, int couleur = -1);

// Series of points 1..n of a curve: x0 + dx i across, ym - valeur(i) k / d down.
template <typename Valeur>
Trait Serie(int n, double x0, double dx, double ym, double k, double d, int couleur, Valeur valeur)
{
    Trait t;
    t.genre = Trait::Polyligne;
    t.couleur = couleur;
    t.points.reserve(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 1; i <= n; ++i)
        t.points.emplace_back(x0 + dx * i, ym - valeur(i) * k / d);
    return t;
}

// Fitting a drawing whose contents span `etendue` (drawing units, y up, the drawing's
// origin inside) into a picture W x H with `marge` kept free on each side: the largest
// scale (0 for an empty extent), and where the origin goes at scale E — the middle of
// the picture while everything fits around it, otherwise shifted so that the whole is
// centred.
double EchelleAjustee(const QRectF& etendue, double W, double H, double marge);
QPointF CentreAjuste(const QRectF& etendue, double E, double W, double H, double marge);

// Paints a drawing with the painter already scaled to its units; widths are device pixels.
void PeintDessin(QPainter& peintre, const Dessin& dessin);

} // namespace Traces
