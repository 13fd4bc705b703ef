#include "DessinDeveloppee.h"

#include "CalculIndexeur.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"

#include <QPainter>
#include <QPen>
#include <cmath>

SurfaceDeveloppeePeintre::SurfaceDeveloppeePeintre(QPainter& peintre, double pixelsParMm, double largeurMm, double hauteurMm)
    : p(peintre), echelle(pixelsParMm), largeur(largeurMm), hauteur(hauteurMm)
{
}

void SurfaceDeveloppeePeintre::Trait(double x1, double y1, double x2, double y2, const QColor& couleur, int l)
{
    p.setPen(QPen(couleur, l));
    p.drawLine(QPointF(x1 * echelle, y1 * echelle), QPointF(x2 * echelle, y2 * echelle));
}

void SurfaceDeveloppeePeintre::Cercle(double x, double y, double rayon, const QColor& couleur, int l)
{
    p.setPen(QPen(couleur, l));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x * echelle, y * echelle), rayon * echelle, rayon * echelle);
}

SurfaceDeveloppeeImprimante::SurfaceDeveloppeeImprimante(Imprimante& imprimante) : imp(imprimante)
{
    imp.ScaleMode(EchelleImpression::Millimetres);
}
double SurfaceDeveloppeeImprimante::Largeur() const { return imp.ScaleWidth(); }
double SurfaceDeveloppeeImprimante::Hauteur() const { return imp.ScaleHeight(); }
void SurfaceDeveloppeeImprimante::Trait(double x1, double y1, double x2, double y2, const QColor& couleur, int l)
{
    imp.DrawWidth(l);
    imp.Line(x1, y1, x2, y2, couleur);
}
void SurfaceDeveloppeeImprimante::Cercle(double x, double y, double rayon, const QColor& couleur, int l)
{
    imp.DrawWidth(l);
    imp.Circle(x, y, rayon, couleur);
}

QColor CouleurDeveloppee(int n)
{
    return Imprimante::Couleur(((n % 16) + 16) % 16);
}

void DessineDeveloppee(SurfaceDeveloppee& s, const ModeleGrille& grille, double ordonneeMaxi, bool page)
{
    const MecanismeIndexeurCylindrique& d = Etat.DonneesIndexeurCylindrique;
    const double Wd = s.Largeur(), Hd = s.Hauteur();
    const double m = Hd / 2;
    // A calculation always leaves rollers in the band; guard the scale all the same.
    const double k = ordonneeMaxi > 0 ? std::min((Wd - 4) / 360, (Hd - 4) / (2 * ordonneeMaxi)) : (Wd - 4) / 360;
    const double h = d.AngleEntreGalets * Etat.Pi / 180 / 2;
    const double rho = k * Etat.GaletChoisi.DiametreGalet / 2;
    const double R = d.RayonTourelle;
    const QColor noir = Qt::black, rouge = CouleurDeveloppee(4);

    for (double x = 2; x <= Wd - 2; x += 3)
        s.Trait(x, m, x + 2, m, noir, 1);
    for (double y = 2; y <= Hd - 2; y += 3)
        s.Trait(2, y, 2, y + 2, noir, 1);

    s.Cercle(2, m, k * R, rouge, 1);
    const double xg = 2 + k * R * std::cos(h), dy = k * R * std::sin(h);
    s.Trait(2, m, xg, m + dy, noir, 1);
    s.Trait(2, m, xg, m - dy, noir, 1);
    s.Cercle(xg, m + dy, rho, rouge, 5);
    s.Cercle(xg, m - dy, rho, rouge, 5);

    const double bord = page ? dy + rho : k * ordonneeMaxi;
    s.Trait(0, m + bord, Wd, m + bord, rouge, 3);
    s.Trait(0, m - bord, Wd, m - bord, rouge, 3);

    const QColor limite = page ? CouleurDeveloppee(12) : noir;
    for (int c = 1; c < grille.Colonnes(); ++c) {
        for (int r = 1; r < grille.Lignes(); ++r) {
            const QString& cellule = grille.Cellule(r, c);
            if (!cellule.contains(','))
                continue;
            const double xc = 2 + k * AbscisseCellule(cellule);
            const double yc = m - k * OrdonneeCellule(cellule);
            s.Cercle(xc, yc, rho, CouleurDeveloppee(c - 1), 1);
            if (c == 1 && r == 1)
                s.Trait(2, yc + rho, Wd + 2, yc + rho, limite, 1);
            if (c == 2 && r == 2)
                s.Trait(2, yc - rho, Wd + 2, yc - rho, limite, 1);
        }
    }
}

ImageDeveloppee::ImageDeveloppee(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(600, 300);
}

void ImageDeveloppee::Dessine(const ModeleGrille& grille, double ordonneeMaxi)
{
    const QSize taille = size().expandedTo(minimumSize());
    image = QImage(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    SurfaceDeveloppeePeintre surface(p, PixelsParMm, taille.width() / PixelsParMm, taille.height() / PixelsParMm);
    DessineDeveloppee(surface, grille, ordonneeMaxi, false);
    update();
}

void ImageDeveloppee::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!image.isNull())
        p.drawImage(0, 0, image);
}
