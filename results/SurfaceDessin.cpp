#include "SurfaceDessin.h"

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
    if (isEnabled()) {
        QPainter peintre(this);
        Peint(peintre);
        return;
    }
    // Results that are not those of the fields look as the greyed labels and grids
    // beside them do: the drawing in greys, lightened, not in its colours.
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter hors(&image);
        Peint(hors);
    }
    QImage grise = image.convertToFormat(QImage::Format_Grayscale8);
    grise.setDevicePixelRatio(ratio);
    QPainter peintre(this);
    peintre.drawImage(QPointF(0, 0), grise);
    peintre.fillRect(rect(), QColor(255, 255, 255, 110));
}

void SurfaceDessin::Peint(QPainter& peintre) const
{
    peintre.fillRect(rect(), Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing);
    const double k = std::min(width() / largeurMm, height() / hauteurMm);
    peintre.translate((width() - k * largeurMm) / 2, (height() - k * hauteurMm) / 2);
    peintre.scale(k, k);
    peintre.setClipRect(QRectF(0, 0, largeurMm, hauteurMm));
    PeintDessin(peintre, dessin);
}

} // namespace Resultats
