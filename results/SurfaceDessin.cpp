#include "SurfaceDessin.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Resultats {

void PeintDessin(QPainter& peintre, const Dessin& dessin)
{
    for (const Trait& t : dessin.traits) {
        QPen stylo(CouleurPalette(t.couleur < 0 ? 0 : t.couleur));
        stylo.setCosmetic(true); // widths are device pixels
        stylo.setWidthF(t.largeur);
        stylo.setStyle(t.tiretPoint ? Qt::DashDotLine : Qt::SolidLine);
        peintre.setPen(stylo);
        peintre.setBrush(Qt::NoBrush);
        switch (t.genre) {
        case Trait::Ligne:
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

SurfaceDessin::SurfaceDessin(double largeurMm, double hauteurMm, QWidget* parent)
    : QWidget(parent), largeurMm(largeurMm), hauteurMm(hauteurMm)
{
    dessin.largeur = largeurMm;
    dessin.hauteur = hauteurMm;
    setFixedSize(static_cast<int>(std::lround(largeurMm * PixelsParMm())),
                 static_cast<int>(std::lround(hauteurMm * PixelsParMm())));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceDessin::Agrandissable()
{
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
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing);
    const double k = std::min(width() / largeurMm, height() / hauteurMm);
    peintre.translate((width() - k * largeurMm) / 2, (height() - k * hauteurMm) / 2);
    peintre.scale(k, k);
    peintre.setClipRect(QRectF(0, 0, largeurMm, hauteurMm));
    PeintDessin(peintre, dessin);
}

} // namespace Resultats
