/*
 * Builds the strokes of the computed drawings and paints them. The helper constructors fill a
 * Trait with its kind, colour, width and points; EchelleAjustee and CentreAjuste fit a drawing's
 * extent into a picture; PeintDessin replays the stroke list on a painter already scaled to the
 * drawing's units.
 */
#include "Traces.h"

#include "platform/Imprimante.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Traces {

// Entries 0..15 come from the printer palette; anything else, -1 included, is black.
QColor CouleurPalette(int n) { return n >= 0 && n < 16 ? Imprimante::Couleur(n) : QColor(0, 0, 0); }

Trait Ligne(double x1, double y1, double x2, double y2, int couleur, double largeur)
{
    return Ligne(QPointF(x1, y1), QPointF(x2, y2), couleur, largeur);
}

Trait Ligne(QPointF a, QPointF b, int couleur, double largeur)
{
    Trait t;
    t.genre = Trait::Ligne;
    t.couleur = couleur;
    t.largeur = largeur;
    t.points = {a, b};
    return t;
}

Trait Cercle(double x, double y, double rayon, int couleur, double largeur)
{
    Trait t;
    t.genre = Trait::Cercle;
    t.couleur = couleur;
    t.largeur = largeur;
    t.points = {QPointF(x, y)};
    // A negative radius draws the same circle as its absolute value.
    t.rayon = std::fabs(rayon);
    return t;
}

// No width parameter: a rectangle keeps the default width of 1.
Trait Rectangle(double x1, double y1, double x2, double y2, int couleur)
{
    Trait t;
    t.genre = Trait::Rectangle;
    t.couleur = couleur;
    t.points = {QPointF(x1, y1), QPointF(x2, y2)};
    return t;
}

double EchelleAjustee(const QRectF& etendue, double W, double H, double marge)
{
    const double w = etendue.width(), h = etendue.height();
    // Zero when both sides are empty or either is not finite. A flat extent fits on its one side:
    // 200 x 0 in 500 x 300 with margin 50 gives ex = 400/200 = 2, ey = 1e300, scale 2.
    if ((w <= 0 && h <= 0) || !std::isfinite(w) || !std::isfinite(h))
        return 0;
    const double ex = w > 0 ? (W - 2 * marge) / w : 1e300;
    const double ey = h > 0 ? (H - 2 * marge) / h : 1e300;
    return std::min(ex, ey);
}

QPointF CentreAjuste(const QRectF& r, double E, double W, double H, double marge)
{
    const double cx = W / 2, cy = H / 2;
    // Fits when the origin at the middle keeps every edge inside the margins; y is subtracted
    // because drawing y goes up. Example W 500, margin 50, E 2, x from 0 to 200: right edge 250 +
    // 400 = 650 > 450, so the origin moves to 250 - 2*100 = 50 and the extent spans 50..450.
    const bool tient = cx + E * r.left() >= marge && cx + E * r.right() <= W - marge && cy - E * r.bottom() >= marge
                       && cy - E * r.top() <= H - marge;
    if (tient || E <= 0)
        return QPointF(cx, cy);
    return QPointF(cx - E * r.center().x(), cy + E * r.center().y());
}

void PeintDessin(QPainter& peintre, const Dessin& dessin)
{
    for (const Trait& t : dessin.traits) {
        // A negative colour paints with palette entry 0; cosmetic pens keep their width in device
        // pixels whatever the painter's scale.
        QPen stylo(CouleurPalette(t.couleur < 0 ? 0 : t.couleur));
        stylo.setCosmetic(true); // widths are device pixels
        stylo.setWidthF(t.largeur);
        stylo.setStyle(t.tiretPoint ? Qt::DashDotLine : Qt::SolidLine);
        peintre.setPen(stylo);
        // No brush: circles and rectangles are outlines only.
        peintre.setBrush(Qt::NoBrush);
        switch (t.genre) {
        case Trait::Ligne:
            // A stroke without the points its kind needs is skipped; rectangle corners are
            // normalized, so either diagonal gives the same box.
            if (t.points.size() == 2)
                peintre.drawLine(t.points[0], t.points[1]);
            break;
        case Trait::Polyligne:
            if (t.points.size() > 1)
                peintre.drawPolyline(t.points.data(), static_cast<int>(t.points.size()));
            break;
        case Trait::Cercle:
            if (!t.points.empty() && t.rayon > 0 && std::isfinite(t.rayon))
                peintre.drawEllipse(t.points[0], t.rayon, t.rayon);
            break;
        case Trait::Rectangle:
            if (t.points.size() == 2)
                peintre.drawRect(QRectF(t.points[0], t.points[1]).normalized());
            break;
        }
    }
}

} // namespace Traces
