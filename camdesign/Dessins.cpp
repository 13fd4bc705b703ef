#include "Dessins.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;
double Rad(double degres) { return degres * pi / 180; }

const QColor Trait(40, 40, 48);
const QColor Acier(150, 160, 172);
const QColor AcierClair(225, 230, 236);
const QColor Galet(70, 110, 170);
const QColor Bras(190, 120, 50);
const QColor Cotes(0, 0, 128);

// The 100 x 100 box of a drawing, fitted and centred in the area.
class Boite {
public:
    Boite(QPainter& p, const QRectF& zone) : p(p)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const double cote = std::min(zone.width(), zone.height());
        p.translate(zone.center().x() - cote / 2, zone.center().y() - cote / 2);
        p.scale(cote / 100, cote / 100);
        QFont f = p.font();
        f.setPixelSize(6);
        p.setFont(f);
    }
    ~Boite() { p.restore(); }

private:
    QPainter& p;
};

QPen Crayon(const QColor& c, double largeur = 0.8)
{
    return QPen(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Lift of a rise-dwell-return-dwell cam, 0 to 1, at cam angle t (degrees).
double Levee(double t)
{
    t = std::fmod(std::fmod(t, 360) + 360, 360);
    auto monte = [](double u) { return (1 - std::cos(pi * u)) / 2; };
    if (t < 130)
        return monte(t / 130);
    if (t < 180)
        return 1;
    if (t < 300)
        return 1 - monte((t - 180) / 120);
    return 0;
}

// Radius of the drawn cam profile at polar angle a (degrees, counter-clockwise, y up),
// the cam being turned by `rotation`.
double RayonProfil(double base, double levee, double rotation, double a)
{
    return base + levee * Levee(a - rotation);
}

QPainterPath Profil(QPointF o, double base, double levee, double rotation)
{
    QPainterPath chemin;
    for (int i = 0; i <= 360; i += 3) {
        const double r = RayonProfil(base, levee, rotation, i);
        const QPointF q(o.x() + r * std::cos(Rad(i)), o.y() - r * std::sin(Rad(i)));
        if (i == 0)
            chemin.moveTo(q);
        else
            chemin.lineTo(q);
    }
    chemin.closeSubpath();
    return chemin;
}

void CameDisque(QPainter& p, QPointF o, double base, double levee, double rotation, const QColor& teinte)
{
    QRadialGradient g(o - QPointF(base / 3, base / 3), base + levee);
    g.setColorAt(0, teinte.lighter(150));
    g.setColorAt(1, teinte);
    p.setPen(Crayon(Trait));
    p.setBrush(g);
    p.drawPath(Profil(o, base, levee, rotation));
    // Shaft and key.
    p.setBrush(Qt::white);
    p.drawEllipse(o, 3.2, 3.2);
    p.setBrush(Trait);
    p.drawRect(QRectF(o.x() - 0.8, o.y() - 4.2, 1.6, 1.4));
}

void DessineGalet(QPainter& p, QPointF c, double r)
{
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, Galet.lighter(170));
    g.setColorAt(1, Galet);
    p.setPen(Crayon(Trait));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void DessineBras(QPainter& p, QPointF a, QPointF b, double largeur = 4, const QColor& teinte = Bras)
{
    p.setPen(QPen(Trait, largeur + 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(teinte, largeur, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// A fixed pivot: the bearing and its hatched ground.
void Pivot(QPainter& p, QPointF c)
{
    p.setPen(Crayon(Trait));
    p.setBrush(AcierClair);
    QPainterPath socle;
    socle.moveTo(c);
    socle.lineTo(c + QPointF(-5, 7));
    socle.lineTo(c + QPointF(5, 7));
    socle.closeSubpath();
    p.drawPath(socle);
    p.drawLine(c + QPointF(-7, 7), c + QPointF(7, 7));
    for (int i = -6; i <= 6; i += 3)
        p.drawLine(c + QPointF(i, 7), c + QPointF(i - 2, 9.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2, 2);
}

void Sol(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(Crayon(Trait, 0.6));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    for (double s = 0; s <= l; s += 3) {
        const QPointF q = a + d * (s / l);
        p.drawLine(q, q + QPointF(-2, 2.5));
    }
}

void Pointe(QPainter& p, QPointF bout, QPointF depuis, double taille = 2.2)
{
    const QPointF d = bout - depuis;
    const double l = std::hypot(d.x(), d.y());
    if (l <= 0)
        return;
    const QPointF u = d / l, n(-u.y(), u.x());
    QPolygonF t;
    t << bout << bout - u * taille + n * taille * 0.4 << bout - u * taille - n * taille * 0.4;
    p.setBrush(p.pen().color());
    p.drawPolygon(t);
}

// A dimension line with arrowheads at both ends and its name in the middle.
void Cote(QPainter& p, QPointF a, QPointF b, const QString& nom)
{
    p.setPen(Crayon(Cotes, 0.5));
    p.drawLine(a, b);
    Pointe(p, a, b, 2);
    Pointe(p, b, a, 2);
    const QPointF m = (a + b) / 2;
    p.setPen(Cotes);
    p.drawText(QRectF(m.x() - 6, m.y() - 8, 12, 7), Qt::AlignCenter, nom);
}

void Nom(QPainter& p, QPointF q, const QString& nom)
{
    p.setPen(Trait);
    p.drawText(QRectF(q.x() - 8, q.y() - 4, 16, 8), Qt::AlignCenter, nom);
}

// A turning arrow: an arc around c from angle a0 over `etendue` degrees (y up).
void ArcFleche(QPainter& p, QPointF c, double rx, double ry, double a0, double etendue, const QColor& teinte)
{
    p.setPen(Crayon(teinte, 0.7));
    p.setBrush(Qt::NoBrush);
    const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    p.drawArc(r, static_cast<int>(a0 * 16), static_cast<int>(etendue * 16));
    const double a1 = Rad(a0 + etendue), a2 = Rad(a0 + etendue - etendue / std::fabs(etendue) * 8);
    const QPointF bout(c.x() + rx * std::cos(a1), c.y() - ry * std::sin(a1));
    const QPointF avant(c.x() + rx * std::cos(a2), c.y() - ry * std::sin(a2));
    Pointe(p, bout, avant, 2.4);
}

void FlecheDouble(QPainter& p, QPointF a, QPointF b, const QColor& teinte)
{
    p.setPen(Crayon(teinte, 0.7));
    p.drawLine(a, b);
    Pointe(p, a, b);
    Pointe(p, b, a);
}

// Centre of a roller of radius rg resting on the disc cam at polar angle a.
QPointF SurProfil(QPointF o, double base, double levee, double rotation, double a, double rg)
{
    const double r = RayonProfil(base, levee, rotation, a) + rg;
    return {o.x() + r * std::cos(Rad(a)), o.y() - r * std::sin(Rad(a))};
}

// A cylinder lying along x, seen from the side, with its two end faces.
struct Cylindre {
    double x0, x1, yc, r;
};

void DessineCylindre(QPainter& p, const Cylindre& c)
{
    const double e = c.r * 0.32; // depth of the end ellipses
    // Shaft.
    p.setPen(Crayon(Trait));
    p.setBrush(Acier);
    p.drawRect(QRectF(c.x0 - 12, c.yc - 2.5, c.x1 - c.x0 + 24, 5));
    QLinearGradient g(0, c.yc - c.r, 0, c.yc + c.r);
    g.setColorAt(0, Acier);
    g.setColorAt(0.35, AcierClair);
    g.setColorAt(1, Acier.darker(130));
    QPainterPath corps;
    corps.moveTo(c.x0, c.yc - c.r);
    corps.lineTo(c.x1, c.yc - c.r);
    corps.arcTo(QRectF(c.x1 - e, c.yc - c.r, 2 * e, 2 * c.r), 90, -180);
    corps.lineTo(c.x0, c.yc + c.r);
    corps.arcTo(QRectF(c.x0 - e, c.yc - c.r, 2 * e, 2 * c.r), 270, -180);
    corps.closeSubpath();
    p.setBrush(g);
    p.drawPath(corps);
    p.setBrush(AcierClair.darker(110));
    p.drawEllipse(QRectF(c.x0 - e, c.yc - c.r, 2 * e, 2 * c.r));
}

// The groove of a cylinder as seen on its visible half: axial position of the groove
// for a surface angle t (-90 top, +90 bottom).
QPainterPath Rainure(const Cylindre& c, double xm, double amplitude, double phase)
{
    QPainterPath chemin;
    for (int i = -88; i <= 88; i += 4) {
        const double t = Rad(i);
        const QPointF q(xm + amplitude * std::sin(1.6 * t + phase), c.yc + c.r * std::sin(t));
        if (i == -88)
            chemin.moveTo(q);
        else
            chemin.lineTo(q);
    }
    return chemin;
}

void DessineRainure(QPainter& p, const QPainterPath& chemin)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Trait, 5.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chemin);
    p.setPen(QPen(QColor(90, 95, 105), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chemin);
}

// A globoidal cam: a body whose sides are hollowed into arcs, lying along x.
void DessineGlobique(QPainter& p, double x0, double x1, double yc, double rBout, double creux)
{
    p.setPen(Crayon(Trait));
    p.setBrush(Acier);
    p.drawRect(QRectF(x0 - 10, yc - 2.5, x1 - x0 + 20, 5));
    QPainterPath corps;
    const double xm = (x0 + x1) / 2, demi = (x1 - x0) / 2;
    for (int i = 0; i <= 20; ++i) {
        const double x = x0 + (x1 - x0) * i / 20.0, u = (x - xm) / demi;
        const QPointF q(x, yc - rBout + creux * (1 - u * u));
        if (i == 0)
            corps.moveTo(q);
        else
            corps.lineTo(q);
    }
    for (int i = 20; i >= 0; --i) {
        const double x = x0 + (x1 - x0) * i / 20.0, u = (x - xm) / demi;
        corps.lineTo(x, yc + rBout - creux * (1 - u * u));
    }
    corps.closeSubpath();
    QLinearGradient g(0, yc - rBout, 0, yc + rBout);
    g.setColorAt(0, Acier);
    g.setColorAt(0.35, AcierClair);
    g.setColorAt(1, Acier.darker(130));
    p.setBrush(g);
    p.drawPath(corps);
    // The groove winding round the body.
    QPainterPath rainure;
    for (int i = 0; i <= 24; ++i) {
        const double x = x0 + 4 + (x1 - x0 - 8) * i / 24.0, u = (x - xm) / demi;
        const double h = rBout - creux * (1 - u * u) - 2;
        const QPointF q(x, yc + h * std::sin(pi * (i / 24.0) * 1.5 - pi / 2));
        if (i == 0)
            rainure.moveTo(q);
        else
            rainure.lineTo(q);
    }
    DessineRainure(p, rainure);
}

} // namespace

void DessineCameAngulaire(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    // The pivot O1 lies at (-a, -b) from the cam centre, as the calculation, the results
    // drawing and the printed sketch place it: to the left of O and below it.
    const QPointF o(64, 36), o1(18, 74);
    const double base = 17, levee = 8, rg = 5, rotation = 160;
    CameDisque(p, o, base, levee, rotation, Acier);
    ArcFleche(p, o, 9, 9, 20, -70, Cotes);
    const QPointF pr = SurProfil(o, base, levee, rotation, 218, rg);
    // Arm O1-P to the roller and arm O1-A to the driven point.
    const QPointF d = pr - o1;
    const double lp = std::hypot(d.x(), d.y()), ap = std::atan2(-d.y(), d.x());
    const double aa = ap - Rad(105);
    const QPointF a(o1.x() + 20 * std::cos(aa), o1.y() - 20 * std::sin(aa));
    DessineBras(p, o1, a, 3.4);
    DessineBras(p, o1, pr, 4);
    p.setPen(Crayon(Trait));
    p.setBrush(Qt::white);
    p.drawEllipse(a, 1.6, 1.6);
    DessineGalet(p, pr, rg);
    Pivot(p, o1);
    ArcFleche(p, o1, lp * 0.45, lp * 0.45, ap * 180 / pi - 12, 24, Bras.darker(140));
    Nom(p, o + QPointF(4, 7), QStringLiteral("O"));
    Nom(p, o1 + QPointF(-6, -7), QStringLiteral("O1"));
    Nom(p, pr + QPointF(-3, -8), QStringLiteral("P"));
    Nom(p, a + QPointF(4, -4), QStringLiteral("A"));
    // Dimensions a and b of the pivot from the cam centre.
    p.setPen(Crayon(Cotes, 0.3));
    p.drawLine(o, QPointF(o.x(), 92));
    p.drawLine(o1 + QPointF(0, 10), QPointF(o1.x(), 92));
    p.drawLine(o1, QPointF(4, o1.y()));
    p.drawLine(o - QPointF(base + levee + 2, 0), QPointF(4, o.y()));
    Cote(p, QPointF(o1.x(), 90), QPointF(o.x(), 90), QStringLiteral("a"));
    Cote(p, QPointF(6, o.y()), QPointF(6, o1.y()), QStringLiteral("b"));
}

void DessineCameLineaire(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    const QPointF o(50, 68);
    const double base = 17, levee = 9, rg = 5, rotation = 10;
    CameDisque(p, o, base, levee, rotation, Acier);
    ArcFleche(p, o, 8, 8, 300, -80, Cotes);
    const QPointF pr = SurProfil(o, base, levee, rotation, 90, rg);
    // Follower rod in its guide.
    p.setPen(Crayon(Trait));
    QLinearGradient g(pr.x() - 3, 0, pr.x() + 3, 0);
    g.setColorAt(0, Acier);
    g.setColorAt(0.5, AcierClair);
    g.setColorAt(1, Acier.darker(120));
    p.setBrush(g);
    p.drawRect(QRectF(pr.x() - 3, 4, 6, pr.y() - 4));
    p.setBrush(Bras);
    p.drawRect(QRectF(pr.x() - 4.5, pr.y() - 7, 9, 5));
    DessineGalet(p, pr, rg);
    p.setBrush(AcierClair.darker(115));
    p.drawRect(QRectF(pr.x() - 12, 14, 8, 12));
    p.drawRect(QRectF(pr.x() + 4, 14, 8, 12));
    Sol(p, QPointF(pr.x() - 12, 14), QPointF(pr.x() - 4, 14));
    Sol(p, QPointF(pr.x() + 4, 14), QPointF(pr.x() + 12, 14));
    FlecheDouble(p, QPointF(pr.x() + 17, 8), QPointF(pr.x() + 17, 24), Cotes);
    // Radius R from the cam centre to the roller centre.
    p.setPen(Crayon(Cotes, 0.3));
    p.drawLine(pr, QPointF(24, pr.y()));
    p.drawLine(o, QPointF(24, o.y()));
    Cote(p, QPointF(26, o.y()), QPointF(26, pr.y()), QStringLiteral("R"));
    Nom(p, o + QPointF(6, 6), QStringLiteral("O"));
}

void DessineCamesConjuguees(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    const QPointF o(36, 56), o1(84, 52);
    const double base = 16, levee = 7, rg = 4.5;
    // The follower cam behind, the guide cam in front.
    CameDisque(p, o, base, levee, 150, QColor(120, 130, 150));
    CameDisque(p, o, base, levee, -10, Acier);
    ArcFleche(p, o, 8, 8, 210, -70, Cotes);
    const QPointF p1 = SurProfil(o, base, levee, -10, 25, rg);
    const QPointF p2 = SurProfil(o, base, levee, 150, -30, rg);
    DessineBras(p, o1, p1, 3.6);
    DessineBras(p, o1, p2, 3.6, Bras.darker(125));
    DessineGalet(p, p1, rg);
    DessineGalet(p, p2, rg);
    Pivot(p, o1);
    Nom(p, p1 + QPointF(0, -8), QStringLiteral("R1"));
    Nom(p, p2 + QPointF(0, 8), QStringLiteral("R2"));
    Nom(p, o1 + QPointF(7, -4), QStringLiteral("O1"));
    Nom(p, o + QPointF(-7, 7), QStringLiteral("O"));
}

void DessineCameCylindrique(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    // The drum stands on its axis: the follower slides up and down, along y of the gravity
    // dial and of the force along y, as the calculation takes them.
    QTransform debout;
    debout.translate(50, 50);
    debout.rotate(-90);
    debout.translate(-50, -50);
    p.save();
    p.setTransform(debout, true);
    const Cylindre c{18, 80, 64, 20};
    DessineCylindre(p, c);
    const QPainterPath rainure = Rainure(c, 49, 16, 0.3);
    DessineRainure(p, rainure);
    ArcFleche(p, QPointF(c.x0 - 9, c.yc), 3.5, 11, 120, 240, Cotes);
    // The roller rides in the groove at the top of the visible face; its slide moves
    // along the axis on a fixed rail.
    const QPointF pr = rainure.pointAtPercent(0.12);
    p.setPen(Crayon(Trait));
    p.setBrush(Acier);
    p.drawRect(QRectF(pr.x() - 1.8, 24, 3.6, pr.y() - 24));
    p.setBrush(Bras);
    p.drawRect(QRectF(pr.x() - 9, 16, 18, 8));
    Sol(p, QPointF(12, 16), QPointF(88, 16));
    DessineGalet(p, pr, 3.6);
    FlecheDouble(p, QPointF(pr.x() - 14, 9), QPointF(pr.x() + 14, 9), Cotes);
    p.restore();
    // The diameter's letter upright.
    Cote(p, debout.map(QPointF(c.x1 + 10, c.yc - c.r)), debout.map(QPointF(c.x1 + 10, c.yc + c.r)), QStringLiteral("D"));
}

void DessineCameCylindriqueOscillante(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    const Cylindre c{16, 78, 66, 20};
    DessineCylindre(p, c);
    const QPainterPath rainure = Rainure(c, 47, 14, -0.2);
    DessineRainure(p, rainure);
    ArcFleche(p, QPointF(c.x0 - 9, c.yc), 3.5, 11, 120, 240, Cotes);
    // The arm swings in the plane tangent to the drum on the viewer's side: the roller runs
    // on the generatrix facing us (over the axis in this view), O1 stands 'a' from it.
    const QPointF pr = rainure.pointAtPercent(0.5);
    const QPointF o1(pr.x() + 10, 12);
    DessineBras(p, o1, pr, 3.6);
    DessineGalet(p, pr, 3.6);
    Pivot(p, o1);
    const double l = std::hypot(pr.x() - o1.x(), pr.y() - o1.y());
    ArcFleche(p, o1, l, l, 238, 64, Bras.darker(140));
    Nom(p, o1 + QPointF(-8, -2), QStringLiteral("O1"));
    Nom(p, (o1 + pr) / 2 + QPointF(4, 0), QStringLiteral("L"));
    // Distance a from the pivot to the generatrix the roller tracks.
    p.setPen(Crayon(Cotes, 0.3));
    p.drawLine(o1, QPointF(94, o1.y()));
    p.drawLine(QPointF(c.x1 + 12, c.yc), QPointF(94, c.yc));
    Cote(p, QPointF(92, o1.y()), QPointF(92, c.yc), QStringLiteral("a"));
    // End view: the drum, the tangent plane of the arm, the roller on it, O1 'a' above.
    const QPointF centre(12, 24);
    const double r = 8;
    p.setPen(Crayon(Trait, 0.5));
    p.setBrush(AcierClair);
    p.drawEllipse(centre, r, r);
    const QPointF contact(centre.x() + r, centre.y());
    p.setPen(Crayon(Cotes, 0.3));
    p.drawLine(QPointF(contact.x(), 3), QPointF(contact.x(), centre.y() + r + 3));
    DessineBras(p, QPointF(contact.x(), 8), contact, 2);
    DessineGalet(p, contact, 2);
    Pivot(p, QPointF(contact.x(), 8));
}

void DessineGlobiqueOscillateur(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    const double yc = 70;
    DessineGlobique(p, 22, 72, yc, 20, 7);
    ArcFleche(p, QPointF(12, yc), 3.5, 11, 120, 240, Cotes);
    // The lever swings about a pivot centred on the hollow of the body.
    const QPointF o1(47, 16);
    const QPointF pr(47 + 32 * std::sin(Rad(12)), 16 + 32 * std::cos(Rad(12)));
    DessineBras(p, o1, pr, 3.6);
    DessineBras(p, o1, o1 + QPointF(-18, -4), 3);
    DessineGalet(p, pr, 3.8);
    Pivot(p, o1);
    ArcFleche(p, o1, 27, 27, 250, 40, Bras.darker(140));
    Nom(p, o1 + QPointF(9, -4), QStringLiteral("O1"));
}

void DessineGlobiqueIndexeur(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    const double yc = 78;
    const QPointF t(50, 41);
    const double rt = 23;
    // Turret with its rollers; the two lowest engage the cam.
    p.setPen(Crayon(Trait));
    QRadialGradient g(t - QPointF(8, 8), rt * 1.2);
    g.setColorAt(0, AcierClair);
    g.setColorAt(1, Acier);
    p.setBrush(g);
    p.drawEllipse(t, rt - 3, rt - 3);
    for (int k = 0; k < 8; ++k) {
        const double a = Rad(-90 + 22.5 + 45 * k);
        DessineGalet(p, QPointF(t.x() + rt * std::cos(a), t.y() - rt * std::sin(a)), 3.6);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(t, 3, 3);
    ArcFleche(p, t, 12, 12, 60, 60, Cotes);
    DessineGlobique(p, 18, 82, yc, 16, 6);
    ArcFleche(p, QPointF(8, yc), 3, 9, 120, 240, Cotes);
}

void DessineCylindriqueIndexeur(QPainter& p, const QRectF& zone)
{
    Boite b(p, zone);
    const Cylindre c{20, 80, 78, 15};
    const QPointF t(50, 32);
    const double rt = 24;
    p.setPen(Crayon(Trait));
    QRadialGradient g(t - QPointF(8, 8), rt * 1.2);
    g.setColorAt(0, AcierClair);
    g.setColorAt(1, Acier);
    p.setBrush(g);
    p.drawEllipse(t, rt, rt);
    for (int k = 0; k < 8; ++k) {
        const double a = Rad(-90 + 22.5 + 45 * k);
        DessineGalet(p, QPointF(t.x() + (rt - 5) * std::cos(a), t.y() - (rt - 5) * std::sin(a)), 3.2);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(t, 3, 3);
    ArcFleche(p, t, 10, 10, 60, 60, Cotes);
    DessineCylindre(p, c);
    // Rib with a straight dwell and a helical index portion.
    QPainterPath rainure;
    rainure.moveTo(c.x0 + 4, c.yc - 6);
    rainure.lineTo(40, c.yc - 6);
    rainure.cubicTo(50, c.yc - 6, 52, c.yc + 8, 62, c.yc + 8);
    rainure.lineTo(c.x1 - 3, c.yc + 8);
    DessineRainure(p, rainure);
    ArcFleche(p, QPointF(c.x0 - 9, c.yc), 3, 9, 120, 240, Cotes);
}

Croquis::Croquis(Dessin d, QWidget* parent) : QWidget(parent), dessin(std::move(d))
{
    setMinimumSize(120, 100);
}

void Croquis::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (dessin)
        dessin(p, QRectF(rect()).adjusted(2, 2, -2, -2));
}

double AngleCadran(const QPointF& pointeur, double largeur)
{
    const double m = largeur / 2;
    double a = std::atan2(m - pointeur.y(), pointeur.x() - m) * 180 / pi;
    if (a < 0)
        a += 360;
    return a;
}

CadranGravite::CadranGravite(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(70, 70);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void CadranGravite::DessineSchema(double angleDegres)
{
    angle = angleDegres;
    update();
}

QPointF CadranGravite::EnEchelle(const QPointF& pixel) const
{
    const double cote = std::min(width(), height());
    return pixel * (LargeurCadran / (cote > 0 ? cote : 1));
}

void CadranGravite::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setRenderHint(QPainter::Antialiasing);
    const double cote = std::min(width(), height());
    p.scale(cote / LargeurCadran, cote / LargeurCadran);
    const double c = LargeurCadran / 2 - 0.5, r = c - 1, t = Rad(angle);
    const QColor rouge(128, 0, 0);
    const QPen premier(palette().windowText().color(), 0.15);
    p.setPen(QPen(rouge, 0.15));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c, c), 0.4, 0.4);
    const QPointF bout(c + r * std::cos(t), c - r * std::sin(t));
    p.drawLine(QPointF(c, c), bout);
    p.setPen(premier);
    p.drawLine(bout, bout + 2 * QPointF(-std::cos(t + Rad(20)), std::sin(t + Rad(20))));
    p.drawLine(bout, bout + 2 * QPointF(std::cos(t + Rad(160)), -std::sin(t + Rad(160))));
    p.drawLine(QPointF(0, c), QPointF(2, c));
    p.drawLine(QPointF(2 * c, c), QPointF(2 * c - 2, c));
    p.drawLine(QPointF(c, 0), QPointF(c, 2));
    p.drawLine(QPointF(c, 2 * c), QPointF(c, 2 * c - 2));
    p.drawEllipse(QPointF(c, c), c, c);
}

void CadranGravite::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() == Qt::LeftButton)
        emit Pointe(AngleCadran(EnEchelle(e->position())));
}

void CadranGravite::mousePressEvent(QMouseEvent* e)
{
    if (e->buttons() == Qt::LeftButton)
        emit Pointe(AngleCadran(EnEchelle(e->position())));
}
