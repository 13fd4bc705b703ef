/*
 * Keeps all drawing in an off-screen QImage whose pixel size is the millimetre size times pixels
 * per millimetre, and shows it only when the widget repaints. Each drawing call opens its own
 * QPainter on the image, turns millimetres into pixels through Px with separate x and y scales,
 * and ends painting on return. Refresh forces that repaint, while Pixel and Vierge read the image
 * back.
 */
#include "ImageDessin.h"

#include <QPainter>
#include <cmath>
#include <numbers>

ImageDessin::ImageDessin(double largeurMm, double hauteurMm, double pixelsParMm, const QColor& fond, QWidget* parent)
    : QWidget(parent), largeurMm(largeurMm), hauteurMm(hauteurMm), echelleX(pixelsParMm), echelleY(pixelsParMm),
      fond(fond),
      image(static_cast<int>(std::lround(largeurMm * pixelsParMm)), static_cast<int>(std::lround(hauteurMm * pixelsParMm)),
            QImage::Format_RGB32)
{
    // A new QImage has undefined contents; filling it with the background makes Vierge true until
    // something is drawn.
    image.fill(fond);
    setFixedSize(image.size());
}

void ImageDessin::EgaliseEchelle()
{
    // The x scale becomes the image's pixel height per scale millimetre: with a scale height of 20
    // mm on a 64 by 64 image, largeurMm becomes 20 and echelleX 3.2.
    largeurMm = hauteurMm * image.width() / static_cast<double>(image.height());
    echelleX = image.width() / largeurMm;
}

void ImageDessin::Cls() { image.fill(fond); }

namespace {
QPen Plume(const QColor& c, int largeur)
{
    QPen p(c, largeur);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}
} // namespace

void ImageDessin::Line(double x1, double y1, double x2, double y2, const QColor& c)
{
    QPainter p(&image);
    // Antialiasing only above one pixel keeps thin lines as hard single-pixel steps.
    p.setRenderHint(QPainter::Antialiasing, largeur > 1);
    p.setPen(Plume(c, largeur));
    p.drawLine(Px(x1, y1), Px(x2, y2));
}

void ImageDessin::Circle(double x, double y, double rayon, const QColor& c, std::optional<double> debut,
                         std::optional<double> fin)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Plume(c, largeur));
    const QRectF r(Px(x - rayon, y - rayon), Px(x + rayon, y + rayon));
    if (debut && fin) {
        double etendue = *fin - *debut;
        // The arc runs anticlockwise from debut to fin, so an end below the start wraps round:
        // debut 3π/2 and fin π/2 give a span of π.
        if (etendue < 0)
            etendue += 2 * std::numbers::pi;
        // Qt takes angles in sixteenths of a degree: a start of π/4 becomes 720, and a span of π/2
        // becomes 1440.
        p.drawArc(r, static_cast<int>(std::lround(*debut * 180 / std::numbers::pi * 16)),
                  static_cast<int>(std::lround(etendue * 180 / std::numbers::pi * 16)));
    } else {
        // Unless both angles are given, the whole circle is drawn.
        p.drawEllipse(r);
    }
}

void ImageDessin::PSet(double x, double y, const QColor& c)
{
    // Non-finite coordinates are ignored, so no NaN or infinity reaches the pixel conversion.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    QPainter p(&image);
    // At width 1 the point sets the single pixel whose square holds it (floor), and points off the
    // image are dropped; wider points go through a round pen, giving a dot about as wide as the
    // pen.
    if (largeur <= 1) {
        const QPointF q = Px(x, y);
        const int px = static_cast<int>(std::floor(q.x())), py = static_cast<int>(std::floor(q.y()));
        if (image.rect().contains(px, py))
            image.setPixelColor(px, py, c);
        return;
    }
    p.setPen(Plume(c, largeur));
    p.drawPoint(Px(x, y));
}

void ImageDessin::Refresh() { repaint(); }

QColor ImageDessin::Pixel(double x, double y) const
{
    const QPointF q = Px(x, y);
    const QPoint pt(static_cast<int>(std::floor(q.x())), static_cast<int>(std::floor(q.y())));
    // Uses the same floor rounding as PSet, so a point reads back the pixel PSet wrote; a point
    // off the image gives an invalid QColor.
    return image.rect().contains(pt) ? image.pixelColor(pt) : QColor();
}

bool ImageDessin::Vierge() const
{
    const QRgb f = fond.rgb();
    for (int y = 0; y < image.height(); ++y) {
        // Only the low 24 RGB bits are compared, so the alpha byte never counts; the scan stops at
        // the first pixel that differs.
        const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) != (f & 0xFFFFFF))
                return false;
    }
    return true;
}

void ImageDessin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image);
}

QColor CouleurPalette(int n)
{
    static const QColor palette[16] = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    // Any n outside 0 to 15 gives the same colour as entry 0.
    return n >= 0 && n < 16 ? palette[n] : QColor(0, 0, 0);
}
