/*
 * Paints the calculator window's pictures. SurfacePeintre routes the shared sketches onto a
 * QPainter, turning millimetres of the sketch box into pixels. PeintCroquis sets the shared box to
 * 50 x 38 mm at the origin, installs that surface through SurfaceCourante for one DessineCroquis
 * call, then puts the box back. ImageSolide and IconeInerties both paint through it: one for the
 * large kind drawings, the other for the toolbar icons. EcritImagesSolides saves the drawings as
 * BMP files, and the other icons and the flywheel are drawn straight with QPainter.
 */
#include "Images.h"

#include "Croquis.h"
#include "Solides.h"

#include "platform/EcritureFichier.h"
#include "state/Etat.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

// The sketches painted on a picture: millimetres of the sketch box to pixels.
class SurfacePeintre : public SurfaceCroquis {
public:
    // The pen is set at once, so the first stroke already has the right width and colour.
    SurfacePeintre(QPainter& p, double echelle, QPointF decalage, bool icone, QColor couleur)
        : p(p), echelle(echelle), decalage(decalage), icone(icone), couleur(couleur)
    {
        Applique();
    }
    int Largeur() const override { return largeur; }
    // A new line width only takes effect through Applique, which rebuilds the pen.
    void Largeur(int pixels) override
    {
        largeur = pixels;
        Applique();
    }
    void Trait(double x1, double y1, double x2, double y2) override { p.drawLine(P(x1, y1), P(x2, y2)); }
    void Boite(double x1, double y1, double x2, double y2) override
    {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(P(x1, y1), P(x2, y2)).normalized());
    }
    void Ellipse(double x, double y, double rayon, double aspect, std::optional<double> debut,
                 std::optional<double> fin) override
    {
        double rx = rayon, ry = rayon;
        // A vertical ellipse shrinks the horizontal axis, a flat one the vertical: rayon 10 with
        // aspect 2 gives rx 5, ry 10, and aspect 0.5 gives rx 10, ry 5. Zero, negative or exactly
        // 1 leaves a circle.
        if (aspect > 1)
            rx = rayon / aspect;
        else if (aspect > 0 && aspect < 1)
            ry = rayon * aspect;
        const QRectF r(P(x - rx, y - ry), P(x + rx, y + ry));
        p.setBrush(Qt::NoBrush);
        if (debut || fin) {
            // A missing start means 0 and a missing end a full turn; radians become Qt's
            // sixteenths of a degree, so π/2 gives 1440.
            const double a = debut.value_or(0), b = fin.value_or(2 * std::numbers::pi);
            double etendue = b - a;
            // A span of zero or less wraps once. With debut 3π/2 and fin π/2 the span is -π, which
            // becomes π and crosses angle 0; equal ends draw the whole ellipse.
            if (etendue <= 0)
                etendue += 2 * std::numbers::pi;
            p.drawArc(r, qRound(a * 180 / std::numbers::pi * 16), qRound(etendue * 180 / std::numbers::pi * 16));
        } else {
            p.drawEllipse(r);
        }
    }
    void Lettre(double x, double y, const QString& texte) override
    {
        // Too small to read on a toolbar button: the icons show the shapes only.
        if (icone)
            return;
        QFont police(QStringLiteral("Courier New"));
        police.setStyleHint(QFont::TypeWriter);
        // The font follows the scale with an 8-pixel floor: a scale of 4 gives qRound(16.8) = 17
        // pixels.
        police.setPixelSize(std::max(8, qRound(4.2 * echelle)));
        police.setBold(true);
        p.setFont(police);
        p.setPen(QColor(150, 20, 20));
        p.drawText(QRectF(P(x, y), QSizeF(20 * echelle, 6 * echelle)), Qt::AlignLeft | Qt::AlignTop, texte);
        // The red lettering pen replaced the drawing pen, so it is rebuilt for the strokes that
        // follow.
        Applique();
    }

private:
    QPointF P(double x, double y) const { return decalage + QPointF(x, y) * echelle; }
    void Applique()
    {
        double w;
        // Icons take fixed widths of 2 or 1 pixels. Elsewhere 0.7 or 0.22 mm is scaled, with at
        // least 1 pixel: at a scale of 8 that is 5.6 or 1.76 pixels. Thin lines are also lightened
        // to 130%, except on icons.
        if (icone)
            w = largeur >= 4 ? 2.0 : 1.0;
        else
            w = std::max(1.0, (largeur >= 4 ? 0.7 : 0.22) * echelle);
        QPen crayon(largeur >= 4 ? couleur : couleur.lighter(icone ? 100 : 130), w);
        crayon.setCapStyle(Qt::RoundCap);
        crayon.setJoinStyle(Qt::RoundJoin);
        p.setPen(crayon);
    }
    QPainter& p;
    double echelle;
    QPointF decalage;
    bool icone;
    QColor couleur;
    // Starts thin, as a sketch expects before it chooses a width.
    int largeur = 1;
};

// Draws a kind's sketch in the given area, the 50 x 38 mm box fitted and centred.
void PeintCroquis(QPainter& p, int code, const QRectF& zone, bool icone, QColor couleur)
{
    // The printed sheet moves these globals from box to box, so they are saved here. The sketch is
    // then drawn in a box at the origin, which the offset places on the picture.
    const double x = XCroquis, y = YCroquis, l = LargeurCroquis, h = HauteurCroquis;
    XCroquis = 0;
    YCroquis = 0;
    LargeurCroquis = 50;
    HauteurCroquis = 38;
    // The box is fitted and centred. A 480 x 300 image less its 6-pixel margins leaves 468 x 288,
    // so the scale is min(9.36, 7.58) = 7.58. The offset puts millimetre (25, 19) on pixel (240,
    // 150).
    const double echelle = std::min(zone.width() / 50, zone.height() / 38);
    const QPointF decalage = zone.center() - QPointF(25, 19) * echelle;
    {
        SurfacePeintre surface(p, echelle, decalage, icone, couleur);
        SurfaceCourante courante(surface);
        DessineCroquis(code);
    }
    XCroquis = x;
    YCroquis = y;
    LargeurCroquis = l;
    HauteurCroquis = h;
}

const QColor Encre(20, 40, 110);

// The 32 x 32 transparent ground of every toolbar icon.
QPixmap Vierge()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    return image;
}

// Group pictures: a shaft with its solids around it.
QPixmap IconeGroupe(int groupe)
{
    QPixmap image = Vierge();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fond(0, 128, 128);
    p.setPen(QPen(Encre, 1.5));
    switch (groupe) {
    case 1: // centred: a disc on its own axis
        p.setBrush(fond);
        p.drawEllipse(QRectF(4, 12, 24, 8));
        p.drawLine(QPointF(4, 16), QPointF(4, 22));
        p.drawLine(QPointF(28, 16), QPointF(28, 22));
        p.drawArc(QRectF(4, 18, 24, 8), 180 * 16, 180 * 16);
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(QPointF(16, 2), QPointF(16, 30));
        break;
    case 2: // eccentric: a solid carried at a radius from the shaft
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(QPointF(25, 2), QPointF(25, 30));
        p.setPen(QPen(Encre, 1.5));
        p.drawLine(QPointF(9, 9), QPointF(25, 9));
        p.setBrush(fond);
        p.drawEllipse(QRectF(3, 13, 12, 12));
        p.drawLine(QPointF(9, 9), QPointF(9, 13));
        break;
    default: // special items: a drum conveyor and its load
        p.setBrush(fond);
        p.drawEllipse(QRectF(2, 16, 9, 9));
        p.drawEllipse(QRectF(21, 16, 9, 9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(6.5, 16), QPointF(25.5, 16));
        p.drawLine(QPointF(6.5, 25), QPointF(25.5, 25));
        p.setBrush(QColor(200, 120, 40));
        p.drawRect(QRectF(10, 8, 11, 8));
        break;
    }
    return image;
}

QPixmap IconeImprimante()
{
    QPixmap image = Vierge();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 20, 16, 9));
    p.setPen(QPen(Qt::black, 1));
    for (double y : {23.0, 25.5})
        p.drawLine(QPointF(10, y), QPointF(22, y));
    p.setBrush(QColor(0, 170, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(24, 15, 3, 3));
    return image;
}

QPixmap IconeQuitter()
{
    QPixmap image = Vierge();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(140, 90, 40));
    p.drawRect(QRectF(4, 3, 15, 26));
    p.setBrush(QColor(230, 200, 60));
    p.drawEllipse(QRectF(14, 15, 3, 3));
    QPen fleche(QColor(200, 0, 0), 2.5);
    fleche.setCapStyle(Qt::RoundCap);
    p.setPen(fleche);
    p.drawLine(QPointF(17, 16), QPointF(29, 16));
    p.drawLine(QPointF(29, 16), QPointF(24.5, 11.5));
    p.drawLine(QPointF(29, 16), QPointF(24.5, 20.5));
    return image;
}

} // namespace

QImage ImageSolide(int code, int largeur, int hauteur)
{
    // Gives a null image for a code the catalogue lacks or for a size of zero.
    if (!SolideDeCode(code) || largeur <= 0 || hauteur <= 0)
        return QImage();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PeintCroquis(p, code, QRectF(0, 0, largeur, hauteur).adjusted(6, 6, -6, -6), false, Encre);
    return image;
}

void EcritImagesSolides(const QString& dossier)
{
    const QDir d(dossier);
    // The folder is listed once. Names are matched without case, so a file that differs only in
    // case is checked and rewritten in place rather than doubled.
    const QStringList fichiers = d.entryList(QDir::Files);
    for (const Solide& s : Solides()) {
        // The file of any case that bears the name, rewritten when it does not load (an
        // empty file that a full disk left, a damaged one).
        QString nom = QString::fromLatin1(s.image);
        for (const QString& f : fichiers)
            if (f.compare(nom, Qt::CaseInsensitive) == 0)
                nom = f;
        const QString chemin = d.filePath(nom);
        // A file that is missing or will not load gives a null image; only such files are written.
        if (!QImage(chemin).isNull())
            continue;
        // The BMP is first built in memory, so the file is written in a single call.
        QBuffer octets;
        octets.open(QIODevice::WriteOnly);
        ImageSolide(s.code).save(&octets, "BMP");
        EcritFichierSur(chemin, octets.data(), Texte(819));
    }
}

QPixmap IconeInerties(int index)
{
    // Icons 1 to 3 are the groups, 24 printing and 25 quitting. Any other index is looked up in
    // each kind's icone field, and an index no kind claims gives a null pixmap.
    if (index >= 1 && index <= 3)
        return IconeGroupe(index);
    if (index == 24)
        return IconeImprimante();
    if (index == 25)
        return IconeQuitter();
    for (const Solide& s : Solides())
        if (s.icone == index) {
            QPixmap image = Vierge();
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // The icone flag drops the lettering and uses the fixed icon pen widths.
            PeintCroquis(p, s.code, QRectF(0, 0, 32, 32), true, Encre);
            return image;
        }
    return QPixmap();
}

QPixmap ImageDecorative(int largeur, int hauteur)
{
    // Each side is at least 1 pixel. The radius is 0.4 of the smaller side, so 200 x 100 gives 40.
    QPixmap image(std::max(1, largeur), std::max(1, hauteur));
    image.fill(QColor(0, 128, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = std::min(largeur, hauteur) * 0.4;
    const QPointF c(largeur / 2.0, hauteur / 2.0);
    // A flywheel: rim, hub, six spokes, on its shaft.
    p.setPen(QPen(QColor(255, 255, 0), std::max(2.0, r / 10)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.18, r * 0.18);
    for (int k = 0; k < 6; ++k) {
        // The six spokes are 60° apart and run from the hub to the rim.
        const double a = k * std::numbers::pi / 3;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.18, c + QPointF(std::cos(a), std::sin(a)) * r);
    }
    p.setPen(QPen(Qt::white, std::max(1.0, r / 20), Qt::DashDotLine));
    p.drawLine(c - QPointF(r * 1.2, 0), c + QPointF(r * 1.2, 0));
    // The direction of turning.
    p.setPen(QPen(QColor(255, 200, 120), std::max(1.5, r / 14)));
    // The turning arc lies just outside the rim, at 1.12 r, sweeping 80° counter-clockwise from
    // 30° to 110°.
    const QRectF arc(c.x() - r * 1.12, c.y() - r * 1.12, r * 2.24, r * 2.24);
    p.drawArc(arc, 30 * 16, 80 * 16);
    // The arrow's tip is the arc's end at 110°. Its sine is negated because screen y grows
    // downward, and the two short strokes that follow form the head.
    const QPointF bout = c + QPointF(std::cos(110 * std::numbers::pi / 180), -std::sin(110 * std::numbers::pi / 180)) * r * 1.12;
    p.drawLine(bout, bout + QPointF(r * 0.15, -r * 0.05));
    p.drawLine(bout, bout + QPointF(r * 0.08, r * 0.14));
    return image;
}
