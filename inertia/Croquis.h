// The dimensioned sketches of the twenty kinds of solid: one small figure per kind,
// drawn in a box of the inertia sheet, and the same figures painted as the kinds'
// pictures in the calculator window. Coordinates are millimetres of the page.
#pragma once

#include <QString>
#include <optional>

// Where the sketches draw: the printer page, or a picture.
class SurfaceCroquis {
public:
    virtual ~SurfaceCroquis() = default;
    virtual int Largeur() const = 0;
    virtual void Largeur(int pixels) = 0;
    virtual void Trait(double x1, double y1, double x2, double y2) = 0;
    virtual void Boite(double x1, double y1, double x2, double y2) = 0;
    // Circle, or ellipse whose vertical semi-axis is `aspect` times the horizontal one
    // (the larger of the two being `rayon`); an arc from `debut` counter-clockwise to `fin`.
    virtual void Ellipse(double x, double y, double rayon, double aspect, std::optional<double> debut = {},
                         std::optional<double> fin = {}) = 0;
    // A dot at (x, y) in the drawing colour, then the text with its top-left corner there.
    virtual void Lettre(double x, double y, const QString& texte) = 0;
};

// The printer page (the default surface).
SurfaceCroquis& SurfaceImprimante();
SurfaceCroquis& Surface();
// Draws on another surface while it lives.
class SurfaceCourante {
public:
    explicit SurfaceCourante(SurfaceCroquis& s);
    ~SurfaceCourante();

private:
    SurfaceCroquis* avant;
};

// The sketch box: top-left corner, width and height, in millimetres.
inline double XCroquis = 0, YCroquis = 0, LargeurCroquis = 50, HauteurCroquis = 38;

// Arrow heads with their tip at (x, y), and the rotation symbol centred at (x, y).
void FlecheHaut(double x, double y);
void FlecheBas(double x, double y);
void FlecheGauche(double x, double y);
void FlecheDroite(double x, double y);
void FlecheRotation(double x, double y);

void CroquisPlateau();
void CroquisCouronne();
void CroquisCylHor();
void CroquisTubeHor();
void CroquisTroncCone();
void CroquisBras();
void CroquisRectangle();
void CroquisPolygone();
void CroquisBille();
void CroquisTore();
void CroquisCylVerExc();
void CroquisTubeVerExc();
void CroquisCylHorExc();
void CroquisTubeHorExc();
void CroquisBilleExc();
void CroquisRectExc();
void CroquisMasseExc();
void CroquisDiversIner();
void CroquisConvoyeur();
void CroquisMasseDese();

// The sketch of a kind code; nothing for a code outside 1 to 20.
void DessineCroquis(int code);
