/*
 * Draws the programs' pictures in code with QPainter: toolbar icons by key, the program icon, the
 * About box's animation strip, an image of a motion law, and a window background. Several of them
 * share one cam model. Levee gives a cycloidal lift over the turn, ProfilCame traces the outline
 * from it, and DessineCameSuiveur adds the shaft and a roller follower resting on top. Toolbar
 * icons are drawn on a 32-unit grid scaled to each requested size.
 */
#include "Dessins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// Rise over 120 degrees (cycloidal law), dwell, return over 120 degrees, dwell.
double Levee(double angleDegres)
{
    // fmod keeps the sign of its argument, so negative angles are shifted into 0..360: -30 gives
    // 330.
    double a = std::fmod(angleDegres, 360.0);
    if (a < 0)
        a += 360.0;
    // Cycloidal displacement runs from 0 to 1 with zero slope at both ends; x = 0.5 gives 0.5.
    auto cycloide = [](double x) { return x - std::sin(2 * pi * x) / (2 * pi); };
    // For example, a = 60 gives cycloide(0.5) = 0.5, and a = 240 gives 1 - cycloide(0.5) = 0.5,
    // halfway down the return.
    if (a < 120)
        return cycloide(a / 120);
    if (a < 180)
        return 1;
    if (a < 300)
        return 1 - cycloide((a - 180) / 120);
    return 0;
}

// Pitch-like outline of a disc cam of base radius r and lift h, turned by `rotation` degrees.
QPainterPath ProfilCame(QPointF centre, double r, double h, double rotation)
{
    QPainterPath chemin;
    // Steps of 3 degrees give 121 points; i = 360 lands back on the point of i = 0, since the lift
    // there is 0.
    for (int i = 0; i <= 360; i += 3) {
        const double rayon = r + h * Levee(i);
        const double t = (i + rotation) * pi / 180;
        // Angle 0 points straight up and angles grow clockwise on screen (y grows downward); t =
        // 90° lies at the right. Adding rotation turns the whole outline clockwise.
        const QPointF pt(centre.x() + rayon * std::sin(t), centre.y() - rayon * std::cos(t));
        if (i == 0)
            chemin.moveTo(pt);
        else
            chemin.lineTo(pt);
    }
    chemin.closeSubpath();
    return chemin;
}

// A cam with its roller follower on a vertical stem above it; the follower rests on
// the cam at the top, where the angle under it is -rotation.
void DessineCameSuiveur(QPainter& p, QPointF centre, double r, double h, double rotation, double galet)
{
    const QPainterPath came = ProfilCame(centre, r, h, rotation);
    // The gradient spans the square that bounds the largest radius, r + h.
    QLinearGradient g(centre.x() - r - h, centre.y() - r - h, centre.x() + r + h, centre.y() + r + h);
    g.setColorAt(0, QColor(205, 215, 228));
    g.setColorAt(1, QColor(105, 120, 145));
    // The pen width follows the size but never falls below one unit.
    p.setPen(QPen(QColor(40, 50, 70), std::max(1.0, r / 12)));
    p.setBrush(g);
    p.drawPath(came);
    // Shaft and key.
    p.setBrush(QColor(60, 70, 90));
    p.drawEllipse(centre, r / 4, r / 4);
    // Follower: the roller centre sits on the cam's radius at the top plus the roller radius.
    const double haut = r + h * Levee(-rotation) + galet;
    const QPointF centreGalet(centre.x(), centre.y() - haut);
    p.setPen(QPen(QColor(120, 40, 30), std::max(1.0, galet / 2.2)));
    // The stem rises 2.4 roller radii above the roller centre.
    p.drawLine(centreGalet, QPointF(centre.x(), centreGalet.y() - 2.4 * galet));
    p.setPen(QPen(QColor(90, 30, 20), std::max(1.0, galet / 5)));
    p.setBrush(QColor(215, 90, 60));
    p.drawEllipse(centreGalet, galet, galet);
}

// A transparent square canvas, so icons keep no background.
QPixmap Toile(int cote)
{
    QPixmap pm(cote, cote);
    pm.fill(Qt::transparent);
    return pm;
}

// Both axes start at (x0, y0): one runs vertically to y1, the other horizontally to x1.
void Axes(QPainter& p, double x0, double y0, double x1, double y1)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    p.drawLine(QPointF(x0, y0), QPointF(x0, y1));
    p.drawLine(QPointF(x0, y0), QPointF(x1, y0));
}

QPixmap DessineIcone(const QString& cle, int s)
{
    QPixmap pm = Toile(s);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, coordinates are in a 32-unit grid whatever s is; s = 16 draws at half scale.
    p.scale(s / 32.0, s / 32.0);
    if (cle == QLatin1String("Nouveau")) {
        QPainterPath feuille;
        feuille.moveTo(6, 2);
        feuille.lineTo(21, 2);
        feuille.lineTo(27, 8);
        feuille.lineTo(27, 30);
        feuille.lineTo(6, 30);
        feuille.closeSubpath();
        p.setPen(QPen(QColor(70, 80, 100), 1.2));
        p.setBrush(Qt::white);
        p.drawPath(feuille);
        p.setBrush(QColor(220, 225, 235));
        p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 90, 180), 1.6));
        // A small cam on the sheet, with its shaft drawn just below.
        p.drawPath(ProfilCame(QPointF(16.5, 19), 5.5, 3.5, 20));
        p.setBrush(QColor(30, 90, 180));
        p.drawEllipse(QPointF(16.5, 19), 1.3, 1.3);
        p.setPen(QPen(QColor(230, 160, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        // A plus sign in the top-left corner.
        p.drawLine(QPointF(5, 6), QPointF(5, 12));
        p.drawLine(QPointF(2, 9), QPointF(8, 9));
    } else if (cle == QLatin1String("Ouvre")) {
        p.setPen(QPen(QColor(150, 100, 20), 1.2));
        p.setBrush(QColor(235, 185, 70));
        p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(11, 7), QPointF(14, 10), QPointF(26, 10), QPointF(26, 27),
                                 QPointF(2, 27)}));
        p.setBrush(QColor(250, 215, 110));
        p.drawPolygon(QPolygonF({QPointF(7, 14), QPointF(31, 14), QPointF(26, 27), QPointF(2, 27)}));
        p.setPen(QPen(QColor(30, 90, 180), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ProfilCame(QPointF(17, 20.5), 3, 2, 200));
    } else if (cle == QLatin1String("LoisMouvement") || cle == QLatin1String("LoisMouvementSpe")) {
        p.fillRect(QRectF(2, 2, 28, 28), QColor(250, 250, 245));
        Axes(p, 4, 28, 29, 4);
        QPainterPath courbe;
        const bool speciale = cle == QLatin1String("LoisMouvementSpe");
        for (int i = 0; i <= 50; ++i) {
            const double x = i / 50.0;
            double y;
            // The special law rises over the first 45% of x and dwells until 70%. It then returns
            // 60% of the lift over the last 30%, ending at 0.4 because Levee(120) is 1.
            if (speciale) // rise, dwell, part return
                y = x < 0.45 ? Levee(x / 0.45 * 120) : (x < 0.7 ? 1 : 1 - 0.6 * Levee((x - 0.7) / 0.3 * 120));
            else
                y = x - std::sin(2 * pi * x) / (2 * pi);
            // Maps x from 0..1 to 5..28 and y from 0..1 to 27..6, inside the axes.
            const QPointF pt(5 + 23 * x, 27 - 21 * y);
            if (i == 0)
                courbe.moveTo(pt);
            else
                courbe.lineTo(pt);
        }
        p.setPen(QPen(speciale ? QColor(20, 130, 70) : QColor(200, 40, 40), 2.2));
        p.drawPath(courbe);
        if (!speciale) {
            QPainterPath vitesse;
            for (int i = 0; i <= 50; ++i) {
                const double x = i / 50.0;
                // The velocity shape 1 - cos grows from 0 to 2 at the middle, so it reaches 18
                // units above the base.
                const double v = 1 - std::cos(2 * pi * x);
                const QPointF pt(5 + 23 * x, 27 - 9 * v);
                if (i == 0)
                    vitesse.moveTo(pt);
                else
                    vitesse.lineTo(pt);
            }
            p.setPen(QPen(QColor(40, 90, 200), 1.3, Qt::DashLine));
            p.drawPath(vitesse);
        } else {
            p.setPen(QPen(QColor(200, 120, 0), 1.3));
            p.setBrush(QColor(255, 200, 60));
            p.drawEllipse(QPointF(24, 9), 3.2, 3.2);
        }
    } else if (cle == QLatin1String("Inerties")) {
        QRadialGradient g(QPointF(13, 13), 16);
        g.setColorAt(0, QColor(210, 215, 225));
        g.setColorAt(1, QColor(90, 100, 120));
        p.setPen(QPen(QColor(40, 45, 60), 1.4));
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setBrush(QColor(245, 245, 250));
        p.drawEllipse(QPointF(16, 16), 8.5, 8.5);
        p.setPen(QPen(QColor(40, 45, 60), 2));
        for (int k = 0; k < 4; ++k) {
            const double t = k * pi / 2 + pi / 4;
            p.drawLine(QPointF(16 + 2.5 * std::cos(t), 16 + 2.5 * std::sin(t)),
                       QPointF(16 + 8.5 * std::cos(t), 16 + 8.5 * std::sin(t)));
        }
        p.setBrush(QColor(40, 45, 60));
        p.drawEllipse(QPointF(16, 16), 2.6, 2.6);
        p.setPen(QPen(QColor(200, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree: this arc starts at 30° and spans 70°.
        p.drawArc(QRectF(1, 1, 30, 30), 30 * 16, 70 * 16);
        p.setBrush(QColor(200, 40, 40));
        p.drawPolygon(QPolygonF({QPointF(4.2, 8), QPointF(9.5, 6.5), QPointF(5.4, 3.2)}));
    } else if (cle == QLatin1String("Sauve")) {
        p.setPen(QPen(QColor(20, 40, 90), 1.2));
        p.setBrush(QColor(50, 90, 170));
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 2, 2);
        p.setBrush(QColor(235, 238, 245));
        p.drawRect(QRectF(8, 3, 16, 10));
        p.setBrush(QColor(50, 90, 170));
        p.drawRect(QRectF(18.5, 5, 3, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 17, 18, 12));
        p.setPen(QPen(QColor(150, 160, 180), 1));
        // Three ruled lines, at y = 20, 23 and 26.
        for (int y = 20; y <= 26; y += 3)
            p.drawLine(QPointF(9, y), QPointF(23, y));
    } else if (cle == QLatin1String("Imprime")) {
        p.setPen(QPen(QColor(60, 60, 70), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(150, 155, 165));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 11));
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(19, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 200, 80));
        p.drawEllipse(QPointF(25, 14.5), 1.3, 1.3);
    } else if (cle == QLatin1String("Propos")) {
        QRadialGradient g(QPointF(12, 10), 18);
        g.setColorAt(0, QColor(120, 170, 240));
        g.setColorAt(1, QColor(20, 70, 160));
        p.setPen(QPen(QColor(15, 45, 110), 1.2));
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
        p.drawRect(QRectF(12, 22.5, 8, 2));
    } else if (cle == QLatin1String("Quitter")) {
        p.setPen(QPen(QColor(90, 60, 30), 1.2));
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(QRectF(4, 3, 14, 26));
        p.setBrush(QColor(250, 250, 250));
        p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(12, 6), QPointF(12, 31), QPointF(4, 29)}));
        p.setBrush(QColor(90, 60, 30));
        p.drawEllipse(QPointF(10, 17), 1, 1);
        p.setPen(QPen(QColor(200, 40, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(16, 16), QPointF(29, 16));
        p.drawLine(QPointF(24, 11), QPointF(29, 16));
        p.drawLine(QPointF(24, 21), QPointF(29, 16));
    } else {
        // For an unknown key the painter is ended before the pixmap is dropped, and a null pixmap
        // comes back.
        p.end();
        return QPixmap();
    }
    p.end();
    return pm;
}

} // namespace

QIcon IconeBarre(const QString& cle)
{
    QIcon icone;
    // The key is the same for every size, so if the first size is null the whole icon comes back
    // empty.
    for (int s : {16, 24, 32, 48}) {
        const QPixmap pm = DessineIcone(cle, s);
        if (pm.isNull())
            return QIcon();
        icone.addPixmap(pm);
    }
    return icone;
}

QPixmap ImageCame(int cote)
{
    QPixmap pm = Toile(cote);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The cam radius is 22% of the side, its lift half that, and the roller 7%. The cam centre at
    // 66% of the height leaves room above it for the follower and stem.
    const double r = cote * 0.22;
    DessineCameSuiveur(p, QPointF(cote / 2.0, cote * 0.66), r, r * 0.5, 35, cote * 0.07);
    return pm;
}

QIcon IconeProgramme()
{
    QIcon icone;
    for (int s : {16, 32, 48, 64, 128})
        icone.addPixmap(ImageCame(s));
    return icone;
}

QPixmap BandeAnimationPropos(int facteur)
{
    const int cellules = 7;
    const int largeur = 232 * facteur, hauteur = 35 * facteur;
    // Integer division: with facteur 1, the width 232 / 7 gives cells of 33 pixels, leaving one
    // pixel unused at the right.
    const int cellule = largeur / cellules;
    QPixmap pm(largeur, hauteur);
    pm.fill(QColor(236, 240, 246));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < cellules; ++k) {
        p.save();
        // The clip keeps each cam inside its own cell.
        p.setClipRect(k * cellule, 0, cellule, hauteur);
        p.translate(k * cellule, 0);
        p.scale(facteur, facteur);
        // Each cell turns the cam 60° more than the previous one; the cell centre is given in
        // unscaled units because scaling has already been applied.
        DessineCameSuiveur(p, QPointF(cellule / 2.0 / facteur, 23.5), 6.5, 3.5, k * 60.0, 2.2);
        p.restore();
    }
    return pm;
}

QPixmap ImageLoi(int largeur, int hauteur)
{
    QPixmap pm(largeur, hauteur);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The horizontal axis sits at mid-height, and h is half the height less a margin, so values
    // from -1 to 1 fit.
    const double x0 = 6, y0 = hauteur / 2.0, w = largeur - 12, h = hauteur / 2.0 - 6;
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.drawLine(QPointF(x0, y0), QPointF(x0 + w, y0));
    p.drawLine(QPointF(x0, 4), QPointF(x0, hauteur - 4));
    // Cycloidal law: position, velocity and acceleration over one rise.
    QPainterPath pos, vit, acc;
    for (int i = 0; i <= 100; ++i) {
        const double x = i / 100.0;
        const double s = x - std::sin(2 * pi * x) / (2 * pi);
        // Velocity is halved so that its peak is 1; acceleration ranges from -1 to 1 and dips
        // below the axis in the second half.
        const double v = (1 - std::cos(2 * pi * x)) / 2;
        const double a = std::sin(2 * pi * x);
        const QPointF ps(x0 + w * x, y0 - h * s), pv(x0 + w * x, y0 - h * v), pa(x0 + w * x, y0 - h * a);
        if (i == 0) {
            pos.moveTo(ps);
            vit.moveTo(pv);
            acc.moveTo(pa);
        } else {
            pos.lineTo(ps);
            vit.lineTo(pv);
            acc.lineTo(pa);
        }
    }
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawPath(pos);
    p.setPen(QPen(QColor(40, 90, 200), 1.6));
    p.drawPath(vit);
    p.setPen(QPen(QColor(20, 140, 70), 1.6));
    p.drawPath(acc);
    return pm;
}

void DessineFond(QPainter& p, const QRectF& zone)
{
    QLinearGradient g(zone.topLeft(), zone.bottomRight());
    g.setColorAt(0, QColor(96, 112, 138));
    g.setColorAt(1, QColor(58, 70, 92));
    p.fillRect(zone, g);
    // A faint cam and follower in the lower right corner.
    const double cote = std::min(zone.width(), zone.height()) * 0.45;
    if (cote < 60)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Opacity 0.13 makes the cam a faint shape over the gradient.
    p.setOpacity(0.13);
    const double r = cote * 0.3;
    // The centre is placed from the lower-right corner, so the cam stays in that corner whatever
    // the size of the area.
    DessineCameSuiveur(p, QPointF(zone.right() - cote * 0.7, zone.bottom() - cote * 0.55), r, r * 0.5, 35,
                       cote * 0.08);
    p.restore();
}
