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

// Draws the development: centre and origin lines, the turret with the two rollers at rest,
// the cam edges, a circle for each roller cell and the limits of the dwell zone. `page`
// draws the printed variant (edges at the outer edges of the rollers at rest, dwell limits
// in light red). `ordonneeMaxi` is the largest roller offset of the calculation.
void DessineDeveloppee(SurfaceDeveloppee& surface, const ModeleGrille& grille, double ordonneeMaxi, bool page);

// The picture "Graphe" of the window: keeps the last drawing and shows it.
class ImageDeveloppee : public QWidget {
    Q_OBJECT
public:
    explicit ImageDeveloppee(QWidget* parent = nullptr);
    // Clears the picture at the widget's size and draws the development on it.
    void Dessine(const ModeleGrille& grille, double ordonneeMaxi);
    const QImage& Image() const { return image; }
    static constexpr double PixelsParMm = 96 / 25.4;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image;
};
