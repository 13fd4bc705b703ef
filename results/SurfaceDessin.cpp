#include "SurfaceDessin.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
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
    peintre.scale(width() / largeurMm, height() / hauteurMm);
    peintre.setClipRect(QRectF(0, 0, largeurMm, hauteurMm));
    PeintDessin(peintre, dessin);
}

} // namespace Resultats
