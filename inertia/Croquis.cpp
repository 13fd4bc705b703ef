/*
 * Draws the dimensioned sketch of each kind of solid onto a replaceable drawing surface, which is
 * the printed page unless a SurfaceCourante is in force. Each sketch uses short helpers that
 * measure in millimetres from the sketch box's corner (XCroquis, YCroquis) and forward to
 * Surface(), so the same code can draw on any SurfaceCroquis. Most sketches draw their outline
 * thick (width 4), then switch to width 1 for extension lines, arrowed dimension lines, letters
 * and the rotation symbol. DessineCroquis picks the sketch from the kind's code, 1 to 20.
 */
#include "Croquis.h"

#include "platform/Imprimante.h"

#include <cmath>
#include <numbers>

namespace {

// Sends each primitive straight to the printer with unchanged coordinates and width. It keeps no
// state of its own, so one static instance serves every print.
class SurfacePage : public SurfaceCroquis {
public:
    int Largeur() const override { return Printer().DrawWidth(); }
    void Largeur(int pixels) override { Printer().DrawWidth(pixels); }
    void Trait(double x1, double y1, double x2, double y2) override { Printer().Line(x1, y1, x2, y2); }
    void Boite(double x1, double y1, double x2, double y2) override { Printer().Rectangle(x1, y1, x2, y2); }
    // The argument after the radius is left empty, and the optional start and end angles pass
    // through, so full ellipses and arcs share this call.
    void Ellipse(double x, double y, double rayon, double aspect, std::optional<double> debut,
                 std::optional<double> fin) override
    {
        Printer().Circle(x, y, rayon, std::nullopt, debut, fin, aspect);
    }
    // Print is called right after PSet at (x, y), so the text starts from that point.
    void Lettre(double x, double y, const QString& texte) override
    {
        Printer().PSet(x, y);
        Printer().Print(texte);
    }
};

// Holds the surface that Surface() draws on, set to the printer page on first use. It returns a
// reference to the pointer so that SurfaceCourante can swap it.
SurfaceCroquis*& Courante()
{
    static SurfaceCroquis* s = &SurfaceImprimante();
    return s;
}


// The primitives of a sketch, in millimetres from the corner of the box.
void W(int n) { Surface().Largeur(n); }
void T(double x1, double y1, double x2, double y2)
{
    Surface().Trait(XCroquis + x1, YCroquis + y1, XCroquis + x2, YCroquis + y2);
}
void B(double x1, double y1, double x2, double y2)
{
    Surface().Boite(XCroquis + x1, YCroquis + y1, XCroquis + x2, YCroquis + y2);
}
// C is E with aspect 1, the only round circle the sketches use.
void C(double x, double y, double r) { Surface().Ellipse(XCroquis + x, YCroquis + y, r, 1); }
void E(double x, double y, double r, double a) { Surface().Ellipse(XCroquis + x, YCroquis + y, r, a); }
// Only the part from angle debut to fin is drawn. The sketches pass radians, such as 3*pi/2 to
// pi/2.
void A(double x, double y, double r, double a, double debut, double fin)
{
    Surface().Ellipse(XCroquis + x, YCroquis + y, r, a, debut, fin);
}
// Takes UTF-8, so a letter such as the ß of CroquisMasseDese reaches the surface intact.
void Let(const char* texte, double x, double y)
{
    Surface().Lettre(XCroquis + x, YCroquis + y, QString::fromUtf8(texte));
}
// These helpers shift only the tip. The head's strokes are then drawn by the Fleche functions in
// the already shifted coordinates.
void FH(double x, double y) { FlecheHaut(XCroquis + x, YCroquis + y); }
void FB(double x, double y) { FlecheBas(XCroquis + x, YCroquis + y); }
void FG(double x, double y) { FlecheGauche(XCroquis + x, YCroquis + y); }
void FD(double x, double y) { FlecheDroite(XCroquis + x, YCroquis + y); }
// The rotation symbol stands on a whole millimetre of height (halves to even).
void Rot(double x, double y) { FlecheRotation(XCroquis + x, std::nearbyint(YCroquis + y)); }

} // namespace

// One page object for the whole program, built on the first call. Courante starts out pointing at
// it, so the pointer stays valid for the whole run.
SurfaceCroquis& SurfaceImprimante()
{
    static SurfacePage page;
    return page;
}

// Every primitive, arrow and rotation symbol goes through this, so changing the current surface
// redirects whole sketches.
SurfaceCroquis& Surface() { return *Courante(); }

// Remembers the surface in force and installs s for this object's lifetime. The destructor
// restores exactly the one it replaced, so nested SurfaceCourante objects must end in reverse
// order of creation, and s must outlive the object.
SurfaceCourante::SurfaceCourante(SurfaceCroquis& s) : avant(Courante()) { Courante() = &s; }
SurfaceCourante::~SurfaceCourante() { Courante() = avant; }

// An arrowhead is two strokes 2 mm long from the tip (x, y), spreading 0.5 mm to each side. Here
// they go back toward smaller y, so the head points toward larger y; the other three arrows mirror
// this.
void FlecheBas(double x, double y)
{
    Surface().Trait(x, y, x + 0.5, y - 2);
    Surface().Trait(x, y, x - 0.5, y - 2);
}

void FlecheHaut(double x, double y)
{
    Surface().Trait(x, y, x - 0.5, y + 2);
    Surface().Trait(x, y, x + 0.5, y + 2);
}

void FlecheGauche(double x, double y)
{
    Surface().Trait(x, y, x + 2, y + 0.5);
    Surface().Trait(x, y, x + 2, y - 0.5);
}

void FlecheDroite(double x, double y)
{
    Surface().Trait(x, y, x - 2, y + 0.5);
    Surface().Trait(x, y, x - 2, y - 0.5);
}

// A thick elliptical arc (radius 4, aspect 0.2) with a two-stroke head at (x+1.5, y-1), then a
// thin axis 6 mm tall centred on (x, y). It ends at width 1, so anything drawn after it is thin.
void FlecheRotation(double x, double y)
{
    const double pi = std::numbers::pi;
    Surface().Largeur(4);
    Surface().Ellipse(x, y, 4, 0.2, 3 * pi / 4, pi / 3);
    Surface().Trait(x + 1.5, y - 1, x + 3, y - 1.25);
    Surface().Trait(x + 1.5, y - 1, x + 2.5, y + 0.1);
    Surface().Largeur(1);
    Surface().Trait(x, y - 3, x, y + 3);
}

// D spans the extension lines at m-15 and m+15 on a dimension line at h-9. H spans the faces at h
// and h+8 on a line at m+22. The symbol stands on the middle axis at y 5.
void CroquisPlateau()
{
    const double pi = std::numbers::pi, m = LargeurCroquis / 2, h = HauteurCroquis / 2;
    // The thick outline is an ellipse at h, two sides down to h+8, and an arc at h+8.
    W(4);
    E(m, h, 15, 0.2);
    T(m - 15, h + 8, m - 15, h);
    T(m + 15, h + 8, m + 15, h);
    A(m, h + 8, 15, 0.25, pi, 0);
    // Each dimension line sits 1 mm inside the end of its extension lines (h-9 on lines reaching
    // h-10), so the arrow tips land on them.
    W(1);
    T(m - 15, h, m - 15, h - 10);
    T(m + 15, h, m + 15, h - 10);
    T(m - 15, h - 9, m + 15, h - 9);
    FG(m - 15, h - 9);
    FD(m + 15, h - 9);
    Let("D", m, h - 13);
    T(m + 15, h, m + 23, h);
    T(m + 15, h + 8, m + 23, h + 8);
    T(m + 22, h, m + 22, h + 8);
    FH(m + 22, h);
    FB(m + 22, h + 8);
    Let("H", m + 19, h + 2);
    Rot(m, 5);
}

// Draws the whole plate, then the bore as an ellipse of radius 10 with its d dimension at h-5.
// W(4) is needed again because CroquisPlateau ends thin through Rot.
void CroquisCouronne()
{
    const double m = LargeurCroquis / 2, h = HauteurCroquis / 2;
    CroquisPlateau();
    W(4);
    E(m, h, 10, 0.17);
    Let("d", m, h - 8.5);
    W(1);
    T(m - 10, h, m - 10, h - 7);
    T(m + 10, h, m + 10, h - 7);
    T(m - 10, h - 5, m + 10, h - 5);
    FG(m - 10, h - 5);
    FD(m + 10, h - 5);
}

void CroquisCylHor()
{
    // The body starts at a third of the width, while the symbol stands at half width. D is
    // measured at t+27 across the 16 mm end, and H below at h+13 along the 18 mm body.
    const double pi = std::numbers::pi, t = LargeurCroquis / 3, h = HauteurCroquis / 2;
    W(4);
    E(t, h, 8, 2.5);
    T(t, h - 8, t + 18, h - 8);
    T(t, h + 8, t + 18, h + 8);
    A(t + 18, h, 8, 2.3, 3 * pi / 2, pi / 2);
    W(1);
    T(t + 18, h - 8, t + 28, h - 8);
    T(t + 18, h + 8, t + 28, h + 8);
    T(t + 27, h - 8, t + 27, h + 8);
    FH(t + 27, h - 8);
    FB(t + 27, h + 8);
    Let("D", t + 23, h - 2);
    T(t, h + 8, t, h + 14);
    T(t + 18, h + 8, t + 18, h + 14);
    T(t, h + 13, t + 18, h + 13);
    FG(t, h + 13);
    FD(t + 18, h + 13);
    Let("H", t + 9, h + 9);
    Rot(LargeurCroquis / 2, 5);
}

// Adds a bore of radius 5 to the horizontal cylinder, with d dimensioned left of the body at t-9.
void CroquisTubeHor()
{
    const double t = LargeurCroquis / 3, h = HauteurCroquis / 2;
    CroquisCylHor();
    W(4);
    E(t, h, 5, 2.5);
    W(1);
    T(t, h - 5, t - 10, h - 5);
    T(t, h + 5, t - 10, h + 5);
    T(t - 9, h - 5, t - 9, h + 5);
    FH(t - 9, h - 5);
    FB(t - 9, h + 5);
    Let("d", t - 8, h - 2);
}

void CroquisTroncCone()
{
    // q is a quarter of the height. d is measured at the small end (line at q), D at the large end
    // (line at q+23), and H at m+15 between the two.
    const double pi = std::numbers::pi, m = LargeurCroquis / 2, q = HauteurCroquis / 4;
    W(4);
    E(m, q + 3, 5, 0.2);
    A(m, q + 15, 8, 0.25, pi, 0);
    T(m - 5, q + 3, m - 8, q + 15);
    T(m + 5, q + 3, m + 8, q + 15);
    W(1);
    T(m - 8, q + 15, m - 8, q + 24);
    T(m + 8, q + 15, m + 8, q + 24);
    T(m - 8, q + 23, m + 8, q + 23);
    FG(m - 8, q + 23);
    FD(m + 8, q + 23);
    Let("D", m - 2, q + 20);
    T(m - 5, q + 3, m - 5, q - 2);
    T(m + 5, q + 3, m + 5, q - 2);
    T(m - 5, q, m + 5, q);
    FG(m - 5, q);
    FD(m + 5, q);
    Let("d", m - 2, q - 3);
    T(m + 5, q + 3, m + 16, q + 3);
    T(m + 8, q + 15, m + 16, q + 15);
    T(m + 15, q + 3, m + 15, q + 15);
    FH(m + 15, q + 3);
    FB(m + 15, q + 15);
    Let("H", m + 16, q + 7);
    Rot(m, 5);
}

void CroquisBras()
{
    const double h = HauteurCroquis / 2;
    // The shaft and the plane of the arm, thin as the box leaves them.
    T(10, h, 10, h - 10);
    // The profile lines come before W(4); the vertical at x 27 and the slanted line from x 10
    // carry D, and they have no arrows.
    T(10, h, 40, h);
    T(8.6, h + 2.5, 4, h + 12);
    W(4);
    B(25, h + 10, 30, h + 13);
    T(25, h + 10, 8, h);
    T(8, h, 13, h);
    T(8, h, 8, h + 2);
    T(30, h + 10, 13, h);
    T(25, h + 13, 8, h + 2);
    W(1);
    T(27, h + 10, 27, h - 10);
    T(10, h - 11, 27, h - 2);
    Let("D", 17, h - 11);
    Rot(10, 5);
}

void CroquisRectangle()
{
    // Uses fixed offsets rather than the box's size; only the symbol is placed at half width.
    W(4);
    T(12, 14, 32, 14);
    T(12, 14, 22, 24);
    T(32, 14, 42, 24);
    B(22, 24, 42, 27);
    T(12, 14, 12, 17);
    T(12, 17, 22, 27);
    W(1);
    T(12, 14, 8, 14);
    T(12, 17, 8, 17);
    T(9, 14, 9, 17);
    FB(9, 14);
    FH(9, 17);
    Let("H", 4, 14);
    T(12, 17, 12, 23);
    T(22, 27, 22, 33);
    // The d line is a diagonal with no arrowheads, unlike H and D.
    T(12, 22, 22, 32);
    Let("d", 13, 26);
    T(42, 27, 42, 33);
    T(22, 32, 42, 32);
    FG(22, 32);
    FD(42, 32);
    Let("D", 32, 28);
    Rot(LargeurCroquis / 2, 5);
}

void CroquisPolygone()
{
    const double m = LargeurCroquis / 2;
    // The top outline has six vertices. The four short verticals of 2.5 mm and the three lower
    // edges give its thickness, and H measures that 2.5 mm at m+16.
    W(4);
    T(m, 10, m + 10, 14);
    T(m + 10, 14, m + 12, 23);
    T(m + 12, 23, m + 5, 30);
    T(m + 5, 30, m - 8, 27);
    T(m - 8, 27, m - 12, 15);
    T(m - 12, 15, m, 10);
    T(m - 12, 15, m - 12, 17.5);
    T(m - 8, 27, m - 8, 29.5);
    T(m + 5, 30, m + 5, 32.5);
    T(m + 12, 23, m + 12, 25.5);
    T(m - 12, 17.5, m - 8, 29.5);
    T(m - 8, 29.5, m + 5, 32.5);
    T(m + 5, 32.5, m + 12, 25.5);
    W(1);
    T(m + 12, 23, m + 17, 23);
    T(m + 12, 25.5, m + 17, 25.5);
    T(m + 16, 23, m + 16, 25.5);
    FB(m + 16, 23);
    FH(m + 16, 25.5);
    Let("H", m + 19, 23);
    // D spans 24 mm, from m-12 to m+12, at y 9.
    T(m - 12, 15, m - 12, 7);
    T(m + 12, 23, m + 12, 7);
    T(m - 12, 9, m + 12, 9);
    FG(m - 12, 9);
    FD(m + 12, 9);
    Let("D", m + 5, 5);
    Let("N", m - 17, 18);
    Rot(m, 5);
}

void CroquisBille()
{
    const double m = LargeurCroquis / 2, h = HauteurCroquis / 2;
    W(4);
    // Circle of radius 9, with D measured 18 mm high at m+14.
    C(m, h, 9);
    W(1);
    T(m, h - 9, m + 15, h - 9);
    T(m, h + 9, m + 15, h + 9);
    T(m + 14, h - 9, m + 14, h + 9);
    FH(m + 14, h - 9);
    FB(m + 14, h + 9);
    Let("D", m + 15, h - 2);
    Rot(m, 5);
}

void CroquisTore()
{
    const double h = HauteurCroquis / 2;
    W(4);
    // The two section circles (radius 7) sit 30 mm apart, at x 10 and x 40. D is measured between
    // their centres; d spans the 14 mm between the tangent lines at x 25.
    C(10, h, 7);
    C(40, h, 7);
    T(10, h - 7, 40, h - 7);
    T(10, h + 7, 40, h + 7);
    W(1);
    T(40, h, 40, h - 13);
    T(10, h, 10, h - 13);
    T(10, h - 12, 40, h - 12);
    FD(40, h - 12);
    FG(10, h - 12);
    Let("D", 22, h - 17);
    T(25, h - 7, 25, h + 7);
    FH(25, h - 7);
    FB(25, h + 7);
    Let("d", 26, h - 2);
    Rot(25, h - 10);
}

void CroquisCylVerExc()
{
    const double pi = std::numbers::pi;
    W(4);
    E(10, 12, 6, 0.2);
    T(4, 12, 4, 26);
    T(16, 12, 16, 26);
    A(10, 26, 6, 0.25, pi, 0);
    W(1);
    T(4, 26, 4, 32);
    T(16, 26, 16, 32);
    T(4, 31, 16, 31);
    FG(4, 31);
    FD(16, 31);
    Let("D", 9, 29);
    T(16, 12, 22, 12);
    T(16, 26, 22, 26);
    T(21, 12, 21, 26);
    FH(21, 12);
    FB(21, 26);
    Let("H", 21, 17);
    // R has no arrows: it runs at y 8 from the cylinder's axis at x 10 to the rotation axis at x
    // 35, where Rot is drawn.
    T(10, 12, 10, 7);
    T(10, 8, 35, 8);
    Let("R", 22, 3);
    Rot(35, 5);
}

void CroquisTubeVerExc()
{
    // Draws the eccentric cylinder, then its bore of radius 4 with d dimensioned above at y 4.
    CroquisCylVerExc();
    W(4);
    E(10, 12, 4, 0.15);
    W(1);
    T(6, 12, 6, 3);
    T(14, 12, 14, 3);
    T(6, 4, 14, 4);
    FG(6, 4);
    FD(14, 4);
    Let("d", 9, 1);
}

void CroquisCylHorExc()
{
    const double pi = std::numbers::pi;
    W(4);
    E(10, 25, 5, 2.5);
    A(25, 25, 5, 2.3, 3 * pi / 2, pi / 2);
    T(10, 20, 25, 20);
    T(10, 30, 25, 30);
    W(1);
    T(25, 20, 30, 20);
    T(25, 30, 30, 30);
    T(29, 30, 29, 20);
    FH(29, 20);
    FB(29, 30);
    Let("D", 30, 23);
    T(10, 20, 10, 14);
    T(25, 20, 25, 14);
    T(10, 15, 25, 15);
    FG(10, 15);
    FD(25, 15);
    Let("H", 18.5, 12);
    // R runs from the body's middle at x 17.5 to the rotation axis at x 35.
    T(17.5, 18, 17.5, 6);
    T(17.5, 8, 35, 8);
    Let("R", 25, 4);
    Rot(35, 5);
}

void CroquisTubeHorExc()
{
    // Adds a bore of radius 3 to the eccentric horizontal cylinder, with d at x 6.
    CroquisCylHorExc();
    W(4);
    E(10, 25, 3, 2.5);
    W(1);
    T(10, 22, 5, 22);
    T(10, 28, 5, 28);
    T(6, 22, 6, 28);
    FH(6, 22);
    FB(6, 28);
    Let("d", 2, 23);
}

void CroquisBilleExc()
{
    const double h = HauteurCroquis / 2;
    W(4);
    C(10, h, 6);
    W(1);
    T(10, h - 6, 21, h - 6);
    T(10, h + 6, 21, h + 6);
    T(20, h - 6, 20, h + 6);
    FH(20, h - 6);
    FB(20, h + 6);
    Let("D", 21, h - 2);
    // R leaves the ball's top at x 10 and reaches the symbol at x 35.
    T(10, h - 6, 10, 4);
    T(10, 8, 35, 8);
    Let("R", 22, 4);
    Rot(35, 5);
}

void CroquisRectExc()
{
    W(4);
    T(5, 18, 17, 18);
    T(5, 18, 10, 25);
    B(10, 25, 22, 28);
    T(22, 25, 17, 18);
    T(5, 18, 5, 21);
    T(5, 21, 10, 28);
    T(10, 28, 10, 25);
    W(1);
    T(22, 25, 27, 25);
    T(22, 28, 27, 28);
    T(26, 25, 26, 28);
    FB(26, 25);
    FH(26, 28);
    Let("H", 28, 24);
    // This d line has no arrows; the letter sits at its lower end.
    T(5, 21, 5, 26);
    Let("d", 5, 26);
    T(10, 28, 10, 33);
    T(22, 28, 22, 33);
    T(10, 32, 22, 32);
    FD(22, 32);
    FG(10, 32);
    Let("D", 15, 30);
    T(12, 21, 12, 5);
    T(12, 8, 30, 8);
    Let("R", 20, 3);
    Rot(30, 5);
}

void CroquisMasseExc()
{
    const double pi = std::numbers::pi, h = HauteurCroquis / 2;
    W(4);
    // Two arcs from 3*pi/2 to pi/2 and two straight strokes close the shape; R runs to the symbol
    // at x 37.
    A(12, h, 8, 1, 3 * pi / 2, pi / 2);
    A(12, h, 4, 0.5, 3 * pi / 2, pi / 2);
    T(12, h - 8, 4, h);
    T(4, h, 12, h + 8);
    W(1);
    T(12, h + 8, 12, 6);
    T(12, 7, 37, 7);
    Let("R", 22, 3);
    Rot(37, 5);
}

void CroquisDiversIner()
{
    const double pi = std::numbers::pi, cx = 12, cy = HauteurCroquis / 2;
    W(4);
    C(cx, cy, 8);
    A(cx, cy, 4, 0.5, 3 * pi / 2, pi / 2);
    T(cx, cy - 8, cx - 8, cy);
    B(cx + 8, cy - 16, cx + 24, cy + 8);
    T(cx + 8, cy - 16, cx + 24, cy + 8);
    T(cx - 8, cy, cx, cy + 8);
    // No dimensions, letters or symbol follow. It still ends thin, as the other sketches leave the
    // width.
    W(1);
}

void CroquisConvoyeur()
{
    const double cx = 8, cy = HauteurCroquis / 2, e = 30;
    W(4);
    C(cx, cy, 5);
    C(cx + e, cy, 5);
    T(cx, cy - 5, cx + e, cy - 5);
    T(cx, cy + 5, cx + e, cy + 5);
    // The box marked M sits on top of the belt between the rollers, which are 30 mm apart.
    B(cx + 5, cy - 5, cx + 20, cy - 10);
    Let("M", cx + 10, cy - 15);
    W(1);
    // D measures the right roller, 10 mm across, below it at cy+9. No rotation symbol is drawn.
    T(cx + e - 5, cy, cx + e - 5, cy + 10);
    T(cx + e + 5, cy, cx + e + 5, cy + 10);
    T(cx + e - 5, cy + 9, cx + e + 5, cy + 9);
    FG(cx + e - 5, cy + 9);
    FD(cx + e + 5, cy + 9);
    Let("D", cx + e - 1, cy + 6);
}

void CroquisMasseDese()
{
    // Drawn with the thin width every sketch begins with.
    T(10, 27, 40, 27);
    T(10, 27, 10, 2);
    T(10, 27, 35, 10);
    C(35, 10, 3);
    // The arc of radius 16 about the pivot (10, 27) runs from angle 0 to 0.597 radians, between
    // the base line and the arm to (35, 10).
    A(10, 27, 16, 1, 0, 0.597);
    Let("R", 23, 11);
    Let("M", 40, 9);
    Let("ß", 28, 20);
}

void DessineCroquis(int code)
{
    // Entry code-1 draws kind code, so reordering the table changes which kind gets which sketch.
    static void (*const croquis[20])() = {
        CroquisPlateau,   CroquisCouronne,  CroquisCylHor,     CroquisTubeHor,    CroquisTroncCone,
        CroquisBras,      CroquisRectangle, CroquisPolygone,   CroquisBille,      CroquisCylVerExc,
        CroquisTubeVerExc, CroquisCylHorExc, CroquisTubeHorExc, CroquisBilleExc,  CroquisRectExc,
        CroquisMasseExc,  CroquisDiversIner, CroquisConvoyeur, CroquisMasseDese,  CroquisTore};
    // Codes outside 1 to 20 draw nothing. For example, code 8 calls croquis[7], CroquisPolygone.
    if (code >= 1 && code <= 20)
        croquis[code - 1]();
}
