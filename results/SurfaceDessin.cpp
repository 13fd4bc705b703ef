/*
 * Draws one drawing on a white widget sized in millimetres, converted to pixels with the screen's
 * logical resolution. Each paint goes through PeintResultats, so a disabled picture comes out
 * greyed, and Peint maps millimetres to pixels before drawing.
 */
#include "SurfaceDessin.h"

#include "state/CalculGardeFenetre.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Resultats {

SurfaceDessin::SurfaceDessin(double largeurMm, double hauteurMm, QWidget* parent)
    : QWidget(parent), largeurMm(largeurMm), hauteurMm(hauteurMm)
{
    dessin.largeur = largeurMm;
    dessin.hauteur = hauteurMm;
    // At 96 logical dots per inch there are 96 / 25.4 ≈ 3.78 pixels per millimetre, so 100 mm
    // becomes 378 pixels.
    setFixedSize(static_cast<int>(std::lround(largeurMm * PixelsParMm())),
                 static_cast<int>(std::lround(hauteurMm * PixelsParMm())));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceDessin::Agrandissable()
{
    // The size set in the constructor becomes the smallest the picture may take.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

double SurfaceDessin::PixelsParMm() const { return logicalDpiX() / 25.4; }

void SurfaceDessin::Affiche(Dessin nouveau)
{
    dessin = std::move(nouveau);
    update();
}

void SurfaceDessin::paintEvent(QPaintEvent*)
{
    PeintResultats(*this, [this](QPainter& peintre) { Peint(peintre); });
}

void SurfaceDessin::Peint(QPainter& peintre) const
{
    peintre.fillRect(rect(), Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing);
    // One factor for both axes keeps proportions: 200 × 100 mm in 800 × 300 pixels gives k =
    // min(4, 3) = 3, and the x translation centres it by (800 − 600) / 2 = 100.
    const double k = std::min(width() / largeurMm, height() / hauteurMm);
    peintre.translate((width() - k * largeurMm) / 2, (height() - k * hauteurMm) / 2);
    peintre.scale(k, k);
    // Set after the scale, so this rectangle is in millimetres and nothing strays into the
    // margins.
    peintre.setClipRect(QRectF(0, 0, largeurMm, hauteurMm));
    PeintDessin(peintre, dessin);
}

} // namespace Resultats
