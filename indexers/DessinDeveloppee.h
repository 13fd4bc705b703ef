// The developed drum cam, drawn from the result grid: on the window's picture at the end
// of each calculation and on the printed page. One drawing routine for both surfaces.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class ModeleGrille;
class Imprimante;
class QPainter;

// A drawing surface in millimetres, origin at the top left corner, y downward.
class SurfaceDeveloppee {
public:
    virtual ~SurfaceDeveloppee() = default;
    virtual double Largeur() const = 0;
    virtual double Hauteur() const = 0;
    // Pen width in the surface's own pixels.
    virtual void Trait(double x1, double y1, double x2, double y2, const QColor& couleur, int largeur) = 0;
    virtual void Cercle(double x, double y, double rayon, const QColor& couleur, int largeur) = 0;
};

// A surface on a QPainter whose device is `largeurPixels` wide for `largeurMm` millimetres.
class SurfaceDeveloppeePeintre : public SurfaceDeveloppee {
public:
    SurfaceDeveloppeePeintre(QPainter& peintre, double pixelsParMm, double largeurMm, double hauteurMm);
    double Largeur() const override { return largeur; }
    double Hauteur() const override { return hauteur; }
    void Trait(double x1, double y1, double x2, double y2, const QColor& couleur, int largeur) override;
    void Cercle(double x, double y, double rayon, const QColor& couleur, int largeur) override;

private:
    QPainter& p;
    double echelle, largeur, hauteur;
};

// The printer, scale set to millimetres.
class SurfaceDeveloppeeImprimante : public SurfaceDeveloppee {
public:
    explicit SurfaceDeveloppeeImprimante(Imprimante& imprimante);
    double Largeur() const override;
    double Hauteur() const override;
    void Trait(double x1, double y1, double x2, double y2, const QColor& couleur, int largeur) override;
    void Cercle(double x, double y, double rayon, const QColor& couleur, int largeur) override;

private:
    Imprimante& imp;
};

// Colour n of the 16-colour palette; columns past the 16th take the palette again from
// its start.
QColor CouleurDeveloppee(int n);

// What the drawing takes from the calculation besides the grid (millimetres, degrees).
struct GeometrieDeveloppee {
    double rayonTourelle = 0;
    double angleEntreGalets = 0;
    double diametreGalet = 0;
    double ordonneeMaxi = 0; // largest roller offset of the calculation
};
// The calculation's values in the program state, with its largest roller offset.
GeometrieDeveloppee GeometrieCalcul(double ordonneeMaxi);

// Where the development lies on a surface (drawing millimetres): the x of cam angle 0
// (the turret's axis), the y of the centre line and the drawing millimetres per cam millimetre.
struct CadreDeveloppee {
    double origine = 2;
    double milieu = 0;
    double echelle = 0;
};
// From x = 2, 360 cam millimetres across the width unless the cam band decides the
// height: the layout when there is nothing to fit.
CadreDeveloppee CadrePage(double largeur, double hauteur, double ordonneeMaxi);
// The picture and the page: the whole turret, the rollers at rest and every roller of
// the grid fitted inside the surface and centred in it.
CadreDeveloppee CadreEcran(double largeur, double hauteur, const ModeleGrille& grille, const GeometrieDeveloppee& g);

// Height kept free at the foot of the printed page for its legend (designation, hand and
// sizes, pressure angles, sense of rotation), so that no text prints over the drawing.
constexpr double LegendePageMm = 23;

// Draws the development fitted to the surface: centre and origin lines, the turret with
// the two rollers at rest, the cam edges, a circle for each roller cell and the limits of
// the dwell zone. `page` draws the printed variant (above the legend band, edges at the
// outer edges of the rollers at rest, dwell limits in light red).
void DessineDeveloppee(SurfaceDeveloppee& surface, const ModeleGrille& grille, const GeometrieDeveloppee& g, bool page);
// The same with the calculation's values in the program state.
void DessineDeveloppee(SurfaceDeveloppee& surface, const ModeleGrille& grille, double ordonneeMaxi, bool page);

// The picture "Graphe" of the window: keeps the last drawing and shows it. It keeps the
// calculation's cells and values with it, so that a resized picture draws the same
// development fitted to its new size.
class ImageDeveloppee : public QWidget {
    Q_OBJECT
public:
    explicit ImageDeveloppee(QWidget* parent = nullptr);
    ~ImageDeveloppee() override;
    // Clears the picture at the widget's size and draws the development on it.
    void Dessine(const ModeleGrille& grille, double ordonneeMaxi);
    const QImage& Image() const { return image; }
    static constexpr double PixelsParMm = 96 / 25.4;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Rend();
    QImage image;
    ModeleGrille* cellules;
    GeometrieDeveloppee geometrie;
    bool dessinee = false;
};
