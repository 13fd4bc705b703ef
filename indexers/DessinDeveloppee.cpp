/*
 * Draws the development of a drum cam onto a surface measured in cam millimetres: the dashed axes,
 * the turret folded in with its two rollers at rest, the band edges, the roller centres read from
 * a grid and the dwell lines. The painter surface scales each millimetre into pixels, while the
 * printer surface hands millimetres straight to the printer. CadreEcran fits the turret, the
 * rollers and every grid centre within a 2 mm margin, and falls back to CadrePage when that extent
 * is empty. ImageDeveloppee keeps its own copy of the grid and geometry and renders them into an
 * offscreen image on each Dessine and resize, which paintEvent then shows.
 */
#include "DessinDeveloppee.h"

#include "GrilleIndexeur.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "state/CalculGardeFenetre.h"
#include "state/Etat.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

SurfaceDeveloppeePeintre::SurfaceDeveloppeePeintre(QPainter& peintre, double pixelsParMm, double largeurMm, double hauteurMm)
    : p(peintre), echelle(pixelsParMm), largeur(largeurMm), hauteur(hauteurMm)
{
}

// Every coordinate is multiplied by echelle (pixels per millimetre), but the pen width l is passed
// unscaled.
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

// The printer is switched to millimetres here, before Largeur, Hauteur or any drawing call reads
// it, so all of them share one unit.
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

// The second modulo keeps negative indices in 0..15: n = -1 gives ((-1 % 16) + 16) % 16 = 15,
// where -1 % 16 alone would be -1.
QColor CouleurDeveloppee(int n)
{
    return Imprimante::Couleur(((n % 16) + 16) % 16);
}

// Fits 360 across the width and 2·ordonneeMaxi down the height inside 2 mm margins, keeping the
// smaller scale: Wd = 200, Hd = 100, ordonneeMaxi = 24 gives min(196/360, 96/48) ≈ 0.544.
CadreDeveloppee CadrePage(double Wd, double Hd, double ordonneeMaxi)
{
    CadreDeveloppee c;
    c.origine = 2;
    c.milieu = Hd / 2;
    // A calculation always leaves rollers in the band; guard the scale all the same.
    c.echelle = ordonneeMaxi > 0 ? std::min((Wd - 4) / 360, (Hd - 4) / (2 * ordonneeMaxi)) : (Wd - 4) / 360;
    return c;
}

// Reads the shared state, so the geometry is whatever mechanism and roller were last stored there.
GeometrieDeveloppee GeometrieCalcul(double ordonneeMaxi)
{
    const MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
    GeometrieDeveloppee g;
    g.rayonTourelle = d.RayonTourelle;
    g.angleEntreGalets = d.AngleEntreGalets;
    g.diametreGalet = Etat.Indexeurs->GaletChoisi.DiametreGalet;
    g.ordonneeMaxi = ordonneeMaxi;
    return g;
}

CadreDeveloppee CadreEcran(double Wd, double Hd, const ModeleGrille& grille, const GeometrieDeveloppee& g)
{
    const double ordonneeMaxi = g.ordonneeMaxi;
    const double R = std::fabs(g.rayonTourelle);
    const double rg = std::fabs(g.diametreGalet) / 2;
    const double h = g.angleEntreGalets * std::numbers::pi / 180 / 2;
    // Extent in cam millimetres, x from the development's origin, y upward. The turret is
    // shown folded into the development, its two rollers at rest on the origin where the
    // grid has them: its axis R·cos(P/2) before it.
    const double axe = -R * std::cos(h);
    double gauche = axe - R, droite = std::max(axe + R, rg);
    double haut = std::max({R, std::fabs(R * std::sin(h)) + rg, ordonneeMaxi});
    double bas = -haut;
    // Row 0 and column 0 are skipped, and only a cell holding a comma counts as a centre; each
    // centre widens the extent by the roller radius.
    for (int c = 1; c < grille.Colonnes(); ++c)
        for (int r = 1; r < grille.Lignes(); ++r) {
            const QString& cellule = grille.Cellule(r, c);
            if (!cellule.contains(','))
                continue;
            const double x = AbscisseCellule(cellule), y = OrdonneeCellule(cellule);
            gauche = std::min(gauche, x - rg);
            droite = std::max(droite, x + rg);
            bas = std::min(bas, y - rg);
            haut = std::max(haut, y + rg);
        }
    const double marge = 2;
    const double largeurUtile = Wd - 2 * marge, hauteurUtile = Hd - 2 * marge;
    // The negated comparisons also reject NaN extents.
    if (!(droite > gauche) || !(haut > bas) || largeurUtile <= 0 || hauteurUtile <= 0)
        return CadrePage(Wd, Hd, ordonneeMaxi);
    CadreDeveloppee cadre;
    // Example: an extent 100 wide and 50 high in a 196 by 96 usable area gives min(1.96, 1.92) =
    // 1.92, which leaves 196 − 192 = 4 of spare width.
    cadre.echelle = std::min(largeurUtile / (droite - gauche), hauteurUtile / (haut - bas));
    // Where x = 0 lands: the margin plus half the spare width, moved right by −k·gauche.
    cadre.origine = marge + (largeurUtile - cadre.echelle * (droite - gauche)) / 2 - cadre.echelle * gauche;
    // Where y = 0 lands: since y points upward, it sits k·haut below the top of the centred box.
    cadre.milieu = marge + (hauteurUtile - cadre.echelle * (haut - bas)) / 2 + cadre.echelle * haut;
    return cadre;
}

void DessineDeveloppee(SurfaceDeveloppee& s, const ModeleGrille& grille, double ordonneeMaxi, bool page)
{
    DessineDeveloppee(s, grille, GeometrieCalcul(ordonneeMaxi), page);
}

void DessineDeveloppee(SurfaceDeveloppee& s, const ModeleGrille& grille, const GeometrieDeveloppee& g, bool page)
{
    const double ordonneeMaxi = g.ordonneeMaxi;
    // On a page the legend band is taken off the height before fitting.
    const double Wd = s.Largeur(), Hd = page ? s.Hauteur() - LegendePageMm : s.Hauteur();
    // The page is fitted as the picture is: from x = 2 the turret circle was cut by the
    // page's left edge.
    const CadreDeveloppee cadre = CadreEcran(Wd, Hd, grille, g);
    const double x0 = cadre.origine, m = cadre.milieu, k = cadre.echelle;
    const double h = g.angleEntreGalets * std::numbers::pi / 180 / 2;
    const double rho = k * g.diametreGalet / 2;
    const double R = g.rayonTourelle;
    const QColor noir = Qt::black, rouge = CouleurDeveloppee(4);

    // Dashed axes, drawn as 2 mm strokes every 3 mm, along the middle line and the origin.
    for (double x = 2; x <= Wd - 2; x += 3)
        s.Trait(x, m, x + 2, m, noir, 1);
    for (double y = 2; y <= Hd - 2; y += 3)
        s.Trait(x0, y, x0, y + 2, noir, 1);

    // The turret folded into the development: its rollers at rest where the grid has them,
    // on the origin, its axis half a pitch's cosine before it.
    const double xt = x0 - k * R * std::cos(h), xg = x0, dy = k * R * std::sin(h);
    s.Cercle(xt, m, k * R, rouge, 1);
    s.Trait(xt, m, xg, m + dy, noir, 1);
    s.Trait(xt, m, xg, m - dy, noir, 1);
    s.Cercle(xg, m + dy, rho, rouge, 5);
    s.Cercle(xg, m - dy, rho, rouge, 5);

    // On a page the band edges touch the outside of the rest rollers; on screen they sit at
    // ±ordonneeMaxi.
    const double bord = page ? dy + rho : k * ordonneeMaxi;
    s.Trait(0, m + bord, Wd, m + bord, rouge, 3);
    s.Trait(0, m - bord, Wd, m - bord, rouge, 3);

    const QColor limite = page ? CouleurDeveloppee(12) : noir;
    // The page's dwell limits run past its edge as laid out; the picture's stop at its own.
    const double finLimite = page ? Wd + 2 : Wd;
    for (int c = 1; c < grille.Colonnes(); ++c) {
        for (int r = 1; r < grille.Lignes(); ++r) {
            const QString& cellule = grille.Cellule(r, c);
            if (!cellule.contains(','))
                continue;
            const double xc = x0 + k * AbscisseCellule(cellule);
            // Subtracted because cam y points upward and surface y points downward.
            const double yc = m - k * OrdonneeCellule(cellule);
            // Each column has its own colour, with column 1 taking colour 0.
            s.Cercle(xc, yc, rho, CouleurDeveloppee(c - 1), 1);
            // The dwell lines are tangent to the bottom of cell (1,1)'s roller and to the top of
            // cell (2,2)'s roller.
            if (c == 1 && r == 1)
                s.Trait(x0, yc + rho, finLimite, yc + rho, limite, 1);
            if (c == 2 && r == 2)
                s.Trait(x0, yc - rho, finLimite, yc - rho, limite, 1);
        }
    }
}

ImageDeveloppee::ImageDeveloppee(QWidget* parent) : QWidget(parent), cellules(new ModeleGrille(this))
{
    setMinimumSize(600, 300);
}

ImageDeveloppee::~ImageDeveloppee() = default;

// Shrinking to 0×0 first drops every old cell. The copy means that later edits to the caller's
// grid leave the picture unchanged until Dessine is called again.
void ImageDeveloppee::Dessine(const ModeleGrille& grille, double ordonneeMaxi)
{
    cellules->Redimensionne(0, 0);
    cellules->Redimensionne(grille.Lignes(), grille.Colonnes());
    for (int r = 0; r < grille.Lignes(); ++r)
        for (int c = 0; c < grille.Colonnes(); ++c)
            cellules->DefinitCellule(r, c, grille.Cellule(r, c));
    geometrie = GeometrieCalcul(ordonneeMaxi);
    dessinee = true;
    Rend();
}

void ImageDeveloppee::Rend()
{
    // The image is never smaller than the 600×300 minimum, even when the widget is.
    const QSize taille = size().expandedTo(minimumSize());
    image = QImage(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    SurfaceDeveloppeePeintre surface(p, PixelsParMm, taille.width() / PixelsParMm, taille.height() / PixelsParMm);
    DessineDeveloppee(surface, *cellules, geometrie, false);
    update();
}

void ImageDeveloppee::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Until the first Dessine there is no geometry, so a resize renders nothing and paintEvent
    // shows plain white.
    if (dessinee)
        Rend();
}

void ImageDeveloppee::paintEvent(QPaintEvent*)
{
    // White fills the whole rect first, so any part the image does not cover stays white.
    PeintResultats(*this, [this](QPainter& p) {
        p.fillRect(rect(), Qt::white);
        if (!image.isNull())
            p.drawImage(0, 0, image);
    });
}
