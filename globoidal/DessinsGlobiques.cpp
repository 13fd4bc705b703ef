/*
 * Paints schematic pictures into a rectangle: a cam meshing with a roller turret, the position and
 * acceleration curves of a zone law, and an oscillator's swing over one 360-degree cam turn.
 * ImageGlobique holds one such drawing function and calls it on every repaint, inside a 4-pixel
 * margin. DessineLoiZonesSaisies parses three text fields and passes them to DessineLoiZones only
 * when all of them read. DessineZonesOscillateur draws the curve and zone limits, then places its
 * letters through LettresZones.
 */
#include "DessinsGlobiques.h"

#include "globoidal/calc/CalculGlobique.h"
#include "platform/Plages.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
using std::numbers::pi;
}

ImageGlobique::ImageGlobique(const QString& nom, Dessin d, QWidget* parent) : QWidget(parent), dessin(std::move(d))
{
    setObjectName(nom);
    setMinimumSize(120, 80);
}

void ImageGlobique::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // A widget built without a drawing shows only the window colour; the margin keeps strokes off
    // the widget's edge.
    if (dessin)
        dessin(p, QRectF(rect()).adjusted(4, 4, -4, -4));
}

void DessineMecanismeGlobique(QPainter& p, const QRectF& zone, int galets)
{
    // Counts below 2 or above 16 are drawn as 2 or 16 rollers.
    galets = std::clamp(galets, 2, 16);
    // Turret below, cam above: the cam's throat wraps the turret's rim. The lowest roller
    // stays inside the picture, with room above the turret for the cam's body.
    const double rTourelle = std::min(zone.width() * 0.32, zone.height() / 2.8);
    const double rGalet = rTourelle * 0.16;
    // With y growing downward, the roller at the bottom ends 1 pixel above the zone: centre +
    // rTourelle + rGalet = bottom - 1.
    const QPointF centre(zone.center().x(), zone.bottom() - rTourelle - rGalet - 1);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(centre, rTourelle * 0.78, rTourelle * 0.78);
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(centre, rTourelle * 0.12, rTourelle * 0.12);
    for (int i = 0; i < galets; ++i) {
        // The first roller sits at -pi/2, straight above the centre; with 4 rollers they fall at
        // top, right, bottom and left.
        const double a = -pi / 2 + 2 * pi * i / galets;
        const QPointF g(centre.x() + rTourelle * std::cos(a), centre.y() + rTourelle * std::sin(a));
        p.setBrush(QColor(240, 200, 80));
        p.drawEllipse(g, rGalet, rGalet);
    }
    // The cam: a body whose lower edge follows the turret's pitch circle over the engaged rollers.
    const double demi = std::min(zone.width() * 0.45, rTourelle * 1.3);
    const double haut = zone.top() + 2;
    QPainterPath came;
    came.moveTo(centre.x() - demi, haut);
    came.lineTo(centre.x() + demi, haut);
    const double rCreux = rTourelle + rGalet * 0.6;
    // Vertical distance from the centre to where the circle of radius rCreux crosses x = ±demi,
    // held at 0 when demi exceeds rCreux; for example rCreux 10 and demi 6 give dy 8.
    const double dy = std::sqrt(std::max(0.0, rCreux * rCreux - demi * demi));
    came.lineTo(centre.x() + demi, centre.y() - dy);
    const double a0 = std::atan2(-dy, demi);
    const double a1 = std::atan2(-dy, -demi);
    for (int k = 0; k <= 40; ++k) {
        // The 40 steps always run with increasing angle: when a1 is below a0, a full turn is added
        // so the sweep is positive.
        const double a = a0 + (a1 - a0 + (a1 < a0 ? 2 * pi : 0)) * k / 40.0;
        came.lineTo(centre.x() + rCreux * std::cos(a), centre.y() + rCreux * std::sin(a));
    }
    came.closeSubpath();
    p.setBrush(QColor(150, 170, 200, 210));
    p.drawPath(came);
    // The cam's axis, across the picture.
    p.setPen(QPen(Qt::darkRed, 1, Qt::DashDotLine));
    // The axis runs halfway between the top of the cam body and the height where its sides meet
    // the arc.
    const double yAxe = (haut + centre.y() - dy) / 2;
    p.drawLine(QPointF(zone.left(), yAxe), QPointF(zone.right(), yAxe));
}

void DessineLoiZones(QPainter& p, const QRectF& zone, double a, double b, double c)
{
    LoiIndexeurGlobique loi;
    loi.w1 = a;
    loi.w2 = b;
    loi.w3 = c;
    // The fourth width is whatever remains of 1; for example a 0.2, b 0.3 and c 0.2 leave w4 =
    // 0.3.
    loi.w4 = 1 - a - b - c;
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(zone);
    const double y0 = zone.center().y();
    p.drawLine(QPointF(zone.left(), y0), QPointF(zone.right(), y0));
    // A negative remainder or a law that Prepare rejects leaves the frame and the midline only.
    if (loi.w4 < 0 || !loi.Prepare())
        return; // coefficients not usable yet: the frame alone
    QPainterPath position, acceleration;
    const int n = 120;
    for (int i = 0; i <= n; ++i) {
        const double x = static_cast<double>(i) / n;
        const LigneLoiGlobique r = loi.Evalue(x);
        // Position rises from the bottom edge, so s = 1 reaches the top of the zone.
        const QPointF ps(zone.left() + x * zone.width(), zone.bottom() - r.s * zone.height());
        // Acceleration is divided by loi.Ca and scaled so that a value equal to Ca sits 45% of the
        // height above the midline.
        const QPointF pa(zone.left() + x * zone.width(), y0 - r.a / loi.Ca * zone.height() * 0.45);
        if (i == 0) {
            position.moveTo(ps);
            acceleration.moveTo(pa);
        } else {
            position.lineTo(ps);
            acceleration.lineTo(pa);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawPath(position);
    p.setPen(QPen(Qt::red, 1.5));
    p.drawPath(acceleration);
}

void DessineZonesOscillateur(QPainter& p, const QRectF& zone, double A, double B, double C, double D)
{
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(zone);
    const double total = 360;
    const double bas = zone.bottom() - zone.height() * 0.15, haut = zone.top() + zone.height() * 0.3;
    // Maps degrees onto the width, clamped to 0..360; for example 90 degrees lands a quarter of
    // the way across.
    auto x = [&](double angle) { return zone.left() + std::clamp(angle / total, 0.0, 1.0) * zone.width(); };
    // A smooth rise and return (cycloidal) between the dwells.
    QPainterPath chemin;
    chemin.moveTo(x(0), bas);
    auto montee = [&](double debut, double duree, bool retour) {
        for (int k = 1; k <= 30; ++k) {
            const double u = k / 30.0;
            // Cycloidal profile: s runs from 0 to 1 with zero slope at both ends, and u = 0.5
            // gives s = 0.5.
            const double s = u - std::sin(2 * pi * u) / (2 * pi);
            const double y = retour ? haut + (bas - haut) * s : bas - (bas - haut) * s;
            chemin.lineTo(x(debut + duree * u), y);
        }
    };
    if (A > 0)
        montee(0, A, false);
    // A negative B counts as 0; the dwell stays at the top level until A + B.
    chemin.lineTo(x(A + std::max(B, 0.0)), haut);
    if (C > 0)
        montee(A + std::max(B, 0.0), C, true);
    // D is not read here: the last dwell fills whatever remains up to 360 degrees.
    chemin.lineTo(x(total), bas);
    p.setPen(QPen(Qt::blue, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    // Zone limits and letters.
    p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
    // Only limits strictly between 0 and 360 get a line.
    const double limites[3] = {A, A + B, A + B + C};
    for (double l : limites)
        if (l > 0 && l < total)
            p.drawLine(QPointF(x(l), zone.top()), QPointF(x(l), zone.bottom()));
    p.setPen(Qt::black);
    // The width of 'D' stands for every letter when the letters are placed.
    const double largeur = p.fontMetrics().horizontalAdvance(QLatin1Char('D'));
    for (const LettreZone& l : LettresZones(zone, A, B, C, D, largeur))
        p.drawText(QPointF(l.x, zone.top() + 14), QString(l.lettre));
}

std::vector<LettreZone> LettresZones(const QRectF& zone, double A, double B, double C, double D, double largeurLettre)
{
    const double etendues[4] = {A, B, C, D};
    // True when no width is positive, NaN included.
    const bool aucune = !(A > 0 || B > 0 || C > 0 || D > 0);
    std::vector<LettreZone> lettres;
    double debut = 0;
    for (int i = 0; i < 4; ++i) {
        const double etendue = std::max(etendues[i], 0.0);
        // Negative widths count as 0. With A 90, B 0, C 90 and D 180, A lands at 45, B is skipped,
        // C lands at 135 and D at 270.
        double milieu = debut + etendue / 2;
        if (aucune)
            milieu = 360 * (2 * i + 1) / 8.0;
        debut += etendue;
        if (!aucune && etendue <= 0)
            continue;
        const double x = zone.left() + std::clamp(milieu / 360, 0.0, 1.0) * zone.width() - largeurLettre / 2;
        lettres.push_back({QChar(u'A' + i), std::clamp(x, zone.left() + 2, zone.right() - largeurLettre - 2)});
    }
    return lettres;
}

void DessineLoiZonesSaisies(QPainter& p, const QRectF& zone, const QString& a, const QString& b, const QString& c)
{
    const auto va = LitGrandeur(a, GrandeurPhysique::CoefficientC), vb = LitGrandeur(b, GrandeurPhysique::CoefficientC),
               vc = LitGrandeur(c, GrandeurPhysique::CoefficientC);
    // The fourth width, 1 - a - b - c, must lie in its own range; otherwise nothing is drawn, not
    // even the frame.
    if (!va || !vb || !vc || !DansPlage(1 - *va - *vb - *vc, PlageDe(GrandeurPhysique::CoefDGlobique)))
        return;
    DessineLoiZones(p, zone, *va, *vb, *vc);
}
