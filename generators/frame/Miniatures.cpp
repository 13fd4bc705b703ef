/*
 * Draws the small mechanism pictures used as icons, in millimetres on an ImageDessin with y
 * growing downwards, so a point above another has the smaller y. Each Dessin function computes its
 * joint positions in closed form from the crank angle and sizes, then draws frame axes, links and
 * pins, setting DrawWidth before each stroke. DessineMiniature picks the function by picture key
 * and maps the angle, and ImageMiniature renders one square picture and returns it as a pixmap.
 * The functions leave DrawWidth at the last value they set.
 */
#include "Miniatures.h"

#include "ImageDessin.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
double Rad(double degres) { return degres * std::numbers::pi / 180; }

// A pin is a circle of radius 0.5 mm whose thickness comes from the current DrawWidth.
void Point(ImageDessin& p, QPointF c, const QColor& couleur) { p.Circle(c.x(), c.y(), 0.5, couleur); }
void Trait(ImageDessin& p, QPointF a, QPointF b, const QColor& couleur) { p.Line(a.x(), a.y(), b.x(), b.y(), couleur); }
// A square root that stays defined when rounding makes its argument a hair negative.
double Racine(double x) { return std::sqrt(x < 0 ? 0 : x); }
} // namespace

void DessinBiellePiston(ImageDessin& p, double r, double l, double c, double s)
{
    const double H = p.ScaleHeight(), W = p.ScaleWidth();
    // On a square picture, C is centred across and 5 mm above the bottom edge.
    const QPointF C(H / 2, W - 5);
    const QPointF P(C.x() + r * c, C.y() - r * s);
    // The piston pin is the point on the vertical through C at rod length l from P, r·s + √(l² −
    // r²c²) above C. With DessineMiniature's r 2 and l 6 at angle 0 (c 0, s −1), P is 2 mm below C
    // and S is 4 mm above it.
    const QPointF S(C.x(), C.y() - (r * s + Racine(l * l - r * r * c * c)));
    // T, 20 mm above S, is the end of the piston rod.
    const QPointF T(C.x(), S.y() - 20);
    p.Line(C.x(), 2, C.x(), C.y(), CouleurPalette(2));
    p.Line(2, C.y(), 2 * C.x() - 2, C.y(), CouleurPalette(2));
    p.DrawWidth(1);
    p.Circle(C.x(), C.y(), r, CouleurPalette(11));
    p.DrawWidth(3);
    Point(p, P, CouleurPalette(10));
    p.DrawWidth(1);
    Trait(p, C, P, CouleurPalette(12));
    p.DrawWidth(2);
    Trait(p, P, S, CouleurPalette(14));
    p.DrawWidth(4);
    Trait(p, S, T, CouleurPalette(9));
    p.DrawWidth(1);
}

void DessineBielleCremaillere(ImageDessin& p, double r, double rho, double d, double theta)
{
    const double H = p.ScaleHeight(), W = p.ScaleWidth();
    const double a = Rad(theta);
    const QPointF C(H / 2, W - 4);
    const QPointF P(C.x() + r * std::cos(a), C.y() - r * std::sin(a));
    const QPointF Q(C.x(), C.y() - d);
    // (dx, dy) is P relative to Q with y downwards, and n2 is its squared length.
    const double dx = r * std::cos(a), dy = d - r * std::sin(a);
    const double n2 = dx * dx + dy * dy;
    // u and v are the cosine and sine of the direction from Q to T, the point on the circle of
    // radius rho about Q where a line from P touches it. They solve dx·u + dy·v = rho with v ≥ 0,
    // so T is taken below Q.
    const double u = (dx * rho + Racine(dx * dx * rho * rho - n2 * (rho * rho - dy * dy))) / n2;
    const double v = Racine(1 - u * u);
    const QPointF T(Q.x() + rho * u, Q.y() + rho * v);
    // phi is the direction of the line through P and T; it is set to π/2 when that line is
    // vertical, which avoids dividing by zero.
    double phi = P.x() == T.x() ? std::numbers::pi / 2 : std::atan((P.y() - T.y()) / (P.x() - T.x())) + std::numbers::pi;
    const double L = d + 1.7 * r;
    QPointF E(P.x() - L * std::cos(phi), P.y() - L * std::sin(phi));
    // If the rod end E would fall below the crank centre, the direction turns half a turn so that
    // E lies on the other side of P.
    if (E.y() > C.y()) {
        phi += std::numbers::pi;
        E = QPointF(P.x() - L * std::cos(phi), P.y() - L * std::sin(phi));
    }
    p.DrawWidth(2);
    Trait(p, P, E, CouleurPalette(14));
    Trait(p, C, P, CouleurPalette(12));
    p.DrawWidth(1);
    p.Line(C.x() - 5, C.y(), C.x() + 5, C.y(), CouleurPalette(10));
    p.Line(C.x(), Q.y() - 15, C.x(), C.y() + 15, CouleurPalette(10));
    p.Line(Q.x() - 5, Q.y(), Q.x() + 5, Q.y(), CouleurPalette(10));
    p.Circle(C.x(), C.y(), r, CouleurPalette(11));
    p.Circle(Q.x(), Q.y(), rho, CouleurPalette(11));
    p.DrawWidth(2);
    Point(p, P, CouleurPalette(11));
}

void DessinGlissiere(ImageDessin& p, double theta)
{
    // This is called first so that x and y both follow the picture's height scale; the whole
    // layout is then taken from H alone.
    p.EgaliseEchelle();
    const double H = p.ScaleHeight();
    const double a = Rad(theta);
    const QPointF C(H / 2, H / 3);
    const double R = H / 4, rho = R + 4;
    // The crank angle is measured from straight down, with x from sin, so at angle 0 P is R below
    // C.
    const QPointF P(C.x() + R * std::sin(a), C.y() + R * std::cos(a));
    // G is the point on the vertical through C at distance rho from P, so the slot arcs about G
    // pass through P. At angle 0, G is R + rho below C and P is rho above G.
    const QPointF G(C.x(), C.y() + R * std::cos(a) + Racine(rho * rho - R * R * std::sin(a) * std::sin(a)));
    p.DrawWidth(2);
    Trait(p, C, P, CouleurPalette(12));
    Point(p, P, CouleurPalette(14));
    p.DrawWidth(1);
    // Angles π/4 to 3π/4 draw the top quarter of each arc, the side facing P; the two arcs, 1 mm
    // apart, form the slot.
    p.Circle(G.x(), G.y(), rho - 0.5, CouleurPalette(7), std::numbers::pi / 4, 3 * std::numbers::pi / 4);
    p.Circle(G.x(), G.y(), rho + 0.5, CouleurPalette(7), std::numbers::pi / 4, 3 * std::numbers::pi / 4);
}

void DessinCroixMalte(ImageDessin& p, double r, double d, double theta)
{
    const double H = p.ScaleHeight(), W = p.ScaleWidth();
    const double a = Rad(theta);
    const QPointF C(H / 2, W - 4);
    const QPointF P(C.x() + r * std::cos(a), C.y() - r * std::sin(a));
    // K, the centre of the cross, is d above the crank centre.
    const QPointF K(C.x(), C.y() - d);
    p.DrawWidth(1);
    p.Line(C.x() - 5, C.y(), C.x() + 5, C.y(), CouleurPalette(10));
    p.Line(C.x(), K.y() - 5, C.x(), C.y() + 5, CouleurPalette(10));
    Trait(p, C, P, CouleurPalette(12));
    p.DrawWidth(3);
    Point(p, P, CouleurPalette(10));
    p.DrawWidth(1);
    p.Circle(C.x(), C.y(), 1.1 * r, CouleurPalette(7));
    p.DrawWidth(3);
    // The cross turns with the crank only while theta is strictly between 45 and 135 degrees. At
    // any other angle it is drawn at rest, as it is for the 30 degrees ImageMiniature uses.
    const double phi = theta > 45 && theta < 135 ? theta : 0;
    // i runs from 0 to 360, so the first and last spokes coincide, leaving six 6 mm spokes 60
    // degrees apart.
    for (int i = 0; i <= 360; i += 60) {
        const double b = (i + 30 - phi) * std::numbers::pi / 180;
        p.Line(K.x(), K.y(), K.x() + 6 * std::sin(b), K.y() + 6 * std::cos(b), CouleurPalette(12));
    }
}

void DessinEtauLimeur(ImageDessin& p, double theta)
{
    const double H = p.ScaleHeight(), W = p.ScaleWidth();
    const double a = Rad(theta);
    const QPointF C(H / 2, W - 5);
    const QPointF O(C.x(), C.y() - 8);
    const QPointF P(C.x() + 4 * std::cos(a), C.y() - 4 * std::sin(a));
    QPointF E;
    // E is the point 12 mm from O on the ray towards P. Because dy = 8 − 4·sin a is at least 4, P
    // is always below O. The first formula puts E to the right of C; when dx is negative that
    // gives an ey above O, so both coordinates are redone on the left.
    if (std::cos(a) != 0) {
        const double dx = 4 * std::cos(a), dy = 8 - 4 * std::sin(a);
        const double ex = C.x() + 12 / std::sqrt(1 + dy * dy / (dx * dx));
        double ey = O.y() + dy * (ex - C.x()) / dx;
        double exFinal = ex;
        if (ey < O.y()) {
            ey = O.y() - dy * (ex - C.x()) / dx;
            exFinal = C.x() - 12 / std::sqrt(1 + dy * dy / (dx * dx));
        }
        E = QPointF(exFinal, ey);
    } else {
        // With cos a equal to zero, P lies straight below O, and so does E.
        E = QPointF(C.x(), O.y() + 12);
    }
    p.DrawWidth(1);
    p.Line(C.x(), 2, C.x(), 65, CouleurPalette(2));
    p.Line(2, C.y(), 38, C.y(), CouleurPalette(2));
    p.Circle(C.x(), C.y(), 4, CouleurPalette(11));
    p.DrawWidth(2);
    Trait(p, C, P, CouleurPalette(12));
    p.DrawWidth(3);
    Trait(p, O, E, CouleurPalette(14));
    Point(p, O, CouleurPalette(12));
    p.DrawWidth(2);
    Point(p, P, CouleurPalette(12));
}

void DessinManivelleBielleManivelle(ImageDessin& p, double r, double b, double c, double d, double theta)
{
    const double H = p.ScaleHeight(), W = p.ScaleWidth();
    const double a = Rad(theta);
    const QPointF C(H / 2, W - 3);
    const QPointF Q(C.x(), C.y() - d);
    const QPointF P(C.x() + r * std::cos(a), C.y() - r * std::sin(a));
    // (−m, e) is P relative to Q with y downwards.
    const double e = d - r * std::sin(a), m = -r * std::cos(a);
    // R lies at b from Q and at c from P. Writing R − Q as b·(cos ψ, −sin ψ) gives m·cos ψ + e·sin
    // ψ = k, and S is one root of that equation for sin ψ.
    const double k = (c * c - b * b - e * e - m * m) / (2 * b);
    double S = (e * k - m * Racine(e * e - k * k + m * m)) / (e * e + m * m);
    // Clamping keeps asin defined when S drifts past ±1. asin gives ψ between −π/2 and π/2, so R
    // is never to the left of Q. With DessineMiniature's 2, 3, 7, 7 at angle 0: e is 7, m is −2, k
    // ≈ −2.17 and S ≈ −0.024, so R is 3 mm right of Q and 0.07 mm below, 7 mm from P.
    S = std::clamp(S, -1.0, 1.0);
    const double psi = std::asin(S);
    const QPointF R(Q.x() + b * std::cos(psi), Q.y() - b * std::sin(psi));
    p.DrawWidth(1);
    p.Line(C.x(), 2, C.x(), 2 * C.x() - 2, CouleurPalette(2));
    p.Line(2, C.y(), 2 * C.x() - 2, C.y(), CouleurPalette(2));
    p.DrawWidth(2);
    Point(p, C, CouleurPalette(12));
    Trait(p, C, P, CouleurPalette(11));
    Trait(p, Q, R, CouleurPalette(11));
    Trait(p, P, R, CouleurPalette(14));
    Point(p, Q, CouleurPalette(12));
    Point(p, P, CouleurPalette(12));
    Point(p, R, CouleurPalette(12));
}

void DessinExcentrique(ImageDessin& p, double e, double rd, double rg, double theta)
{
    const double H = p.ScaleHeight(), W = p.ScaleWidth();
    const double a = Rad(theta);
    const QPointF C(H / 2, W - 5);
    const QPointF D(C.x() + e * std::cos(a), C.y() - e * std::sin(a));
    // G is the follower centre on the vertical through C at distance rd + rg from D, so the two
    // discs touch. With e 2, rd 4 and rg 2 at angle 0, D is 2 mm right of C and G is √32 ≈ 5.66 mm
    // above C.
    const QPointF G(C.x(), C.y() - (e * std::sin(a) + Racine((rd + rg) * (rd + rg) - e * e * std::cos(a) * std::cos(a))));
    p.DrawWidth(1);
    p.Line(C.x(), 2, C.x(), 2 * C.x() - 2, CouleurPalette(2));
    p.Line(2, C.y(), 2 * C.x() - 2, C.y(), CouleurPalette(2));
    p.DrawWidth(2);
    p.Circle(D.x(), D.y(), rd, CouleurPalette(14));
    p.Circle(G.x(), G.y(), rg, CouleurPalette(12));
}

void DessinIndexeur(ImageDessin& p, double x)
{
    // This is called first so that the four arms use the height's scale on both axes, which places
    // C at the picture centre.
    p.EgaliseEchelle();
    const double H = p.ScaleHeight();
    const QPointF C(H / 2, H / 2);
    // Degrees become radians with the sign reversed because y points down, so a positive x turns
    // the arms anticlockwise on screen.
    const double b0 = -x * std::numbers::pi / 180;
    p.DrawWidth(5);
    p.Circle(C.x(), C.y(), 2.5, QColor(0, 0, 255));
    p.DrawWidth(2);
    const QColor rouge(255, 0, 0);
    for (int k = 0; k < 4; ++k) {
        const double b = b0 + k * std::numbers::pi / 2;
        const QPointF u(std::cos(b), std::sin(b)), n(-std::sin(b), std::cos(b));
        // Each arm is a rectangle 3 mm wide that starts 4 mm from the centre and reaches 2 mm
        // outwards; u points along the arm and n across it.
        const QPointF M = C + 4 * u;
        const QPointF A = M + 1.5 * n, B = A + 2 * u;
        const QPointF A2 = M - 1.5 * n, B2 = A2 + 2 * u;
        Trait(p, A, B, rouge);
        Trait(p, A, A2, rouge);
        Trait(p, A2, B2, rouge);
        Trait(p, B, B2, rouge);
    }
}

void DessineMiniature(ImageDessin& p, const QString& image, int angle)
{
    // The piston picture counts its angle from straight down: angle 0 gives cos 0 and sin −1,
    // which puts the crank pin below C.
    const double a = angle * std::numbers::pi / 180 - std::numbers::pi / 2;
    // Picture1 turns with the angle up to 90 degrees, since angle·360/90/4 equals the angle, and
    // is drawn at 0 beyond that. A key that matches no branch draws nothing.
    if (image == QLatin1String("Picture3"))
        DessinCroixMalte(p, 3, 6, angle);
    else if (image == QLatin1String("Picture1"))
        DessinIndexeur(p, angle <= 90 ? angle * 360 / 90 / 4 : 0);
    else if (image == QLatin1String("Picture2"))
        DessinBiellePiston(p, 2, 6, std::cos(a), std::sin(a));
    else if (image == QLatin1String("Picture4"))
        DessineBielleCremaillere(p, 2.5, 2, 7, angle);
    else if (image == QLatin1String("Picture6"))
        DessinManivelleBielleManivelle(p, 2, 3, 7, 7, angle);
    else if (image == QLatin1String("Picture5"))
        DessinEtauLimeur(p, angle);
    else if (image == QLatin1String("Picture7"))
        DessinExcentrique(p, 2, 4, 2, angle);
    else if (image == QLatin1String("Picture9"))
        DessinGlissiere(p, angle);
}

QPixmap ImageMiniature(const QString& image, int pixels)
{
    // A square picture of CoteMiniature millimetres a side, at pixels/CoteMiniature pixels per
    // millimetre, on a dark background.
    ImageDessin p(CoteMiniature, CoteMiniature, pixels / CoteMiniature, QColor(64, 64, 64));
    // Picture3 is drawn at 30 degrees, and every other picture at 0.
    DessineMiniature(p, image, image == QLatin1String("Picture3") ? 30 : 0);
    // The image becomes a pixmap before p, a temporary widget, goes out of scope.
    return QPixmap::fromImage(p.Image());
}
