// The chooser's sketches: each routine draws one mechanism into its picture for one
// position of the driving crank, with fixed schematic dimensions. They only draw; the
// caller clears the picture first when it animates.
#pragma once

class ImageDessin;

void DessinBiellePiston(ImageDessin& p, double r, double l, double c, double s);
void DessineBielleCremaillere(ImageDessin& p, double r, double rho, double d, double theta);
void DessinGlissiere(ImageDessin& p, double theta);
void DessinCroixMalte(ImageDessin& p, double r, double d, double theta);
void DessinEtauLimeur(ImageDessin& p, double theta);
void DessinManivelleBielleManivelle(ImageDessin& p, double r, double b, double c, double d, double theta);
void DessinExcentrique(ImageDessin& p, double e, double rd, double rg, double theta);
void DessinIndexeur(ImageDessin& p, double x);

#include <QPixmap>
#include <QString>

// The sketch of a chooser picture ("Picture1" ... "Picture9") at a chooser angle in
// degrees, drawn over what the picture holds.
void DessineMiniature(ImageDessin& p, const QString& image, int angle);
// The side of the square chooser pictures, in millimetres (about 15 mm: 57 pixels at 96 dpi).
constexpr double CoteMiniature = 852.0 / 1440.0 * 25.4;
// A sketch at rest as a small picture (toolbar icons).
QPixmap ImageMiniature(const QString& image, int pixels);
