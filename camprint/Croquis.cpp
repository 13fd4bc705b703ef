/*
 * Draws the printed sketches of a cam study in millimetres, inside a frame from (20,40) to
 * (180,200). The conjugate and angular sketches centre the cam at (100,120), and the drum sketch
 * puts the arm's pivot at (100,45). Each sketch picks a scale k from the study's largest
 * dimensions and turns the stored profile points by the roller's starting direction phi. It plots
 * them as polylines, then draws the pivot O1, the arms and the rollers over them. DessinConjuguees
 * opens and ends a document of its own; the other two draw into a document already open and leave
 * it open.
 */
#include "ImpressionCames.h"
#include "TextesImpression.h"

#include "camdesign/calc/EtudeCame.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"

#include <cmath>
#include <numbers>

namespace {

// Bounds-checked read of a law point: an index outside PointsLoi yields one shared
// default-constructed point, so an empty study draws from its zeros instead of reading past the
// vector.
const PointLoi& PointDeLoi(int i)
{
    static const PointLoi vide;
    return i >= 0 && i < static_cast<int>(EtudeImprimee().PointsLoi.size()) ? EtudeImprimee().PointsLoi[i] : vide;
}

// Last profile index a sketch may draw: NbPoints, capped at the end of PointsProfil. For example,
// NbPoints 720 with 361 stored points gives 360, and an empty profile gives -1, which the callers
// take as nothing to trace.
int DernierPointProfil()
{
    return std::min<int>(EtudeImprimee().NbPoints, static_cast<int>(EtudeImprimee().PointsProfil.size()) - 1);
}

// A sketch that prints its drawing scale is drawn to it: "(not to scale)" only on the others.
void TitresCroquis(bool aLEchelle)
{
    EntetePage(Texte(384));
    ImprimeLigneListe(QString());
    ImprimeLigneListe(Blancs(25) + Texte(463), true);
    if (!aLEchelle)
        ImprimeLigneListe(Blancs(25) + QStringLiteral(" (") + Texte(464) + QStringLiteral(" )"));
}

// Moves the print position first, so each label lands at (x, y) rather than after the previous
// text.
void Etiquette(double x, double y, const QString& texte)
{
    Printer().PSet(x, y);
    Printer().Print(texte);
}

} // namespace

// Draws an arrowhead tipped at (X, Y) as two 2 mm strokes 15 degrees either side of Angle. Angle
// is measured from +Y toward +X, since x takes sin and y cos. At 90 both strokes run toward +X,
// ending near (X+1.93, Y±0.52); at 0 they run toward +Y.
void TraceFleche(double X, double Y, double Angle)
{
    const double a1 = (Angle - 15) * std::numbers::pi / 180;
    const double a2 = (Angle + 15) * std::numbers::pi / 180;
    Printer().Line(X, Y, X + 2 * std::sin(a1), Y + 2 * std::cos(a1));
    Printer().Line(X, Y, X + 2 * std::sin(a2), Y + 2 * std::cos(a2));
}

void DessinConjuguees()
{
    // Opens its own document, unlike the other sketches, because it is also registered as a
    // printout by itself.
    CommenceImpressionSansTableau();
    Imprimante& P = Printer();
    TitresCroquis(true);
    double R = EtudeImprimee().RayonMaxiGuide;
    if (EtudeImprimee().RayonMaxiSuiveuse > R)
        R = EtudeImprimee().RayonMaxiSuiveuse;
    const double somme = R + EtudeImprimee().RayonGaletGuide + 10;
    // Fits the larger cam radius plus the guide roller and 10 mm into 79 mm, half the 160 mm frame
    // less 1. For example, R 60 and roller 10 give somme 80 and k 0.9875; a zero sum falls back to
    // k 1.
    const double k = somme != 0 ? (160.0 - 2) / somme / 2 : 1;
    ImprimeLigneListe(Blancs(25) + Texte(488) + QStringLiteral(" : ") + NombrePapier(k, QStringLiteral("0.##")));
    P.ScaleMode(EchelleImpression::Millimetres);
    P.DrawWidth(4);
    P.Rectangle(20, 40, 180, 200);

    // Study to page: x grows from 100, and y is reversed about 120.
    auto X = [k](double x) { return 100 + k * x; };
    auto Y = [k](double y) { return 120 - k * y; };
    // The pivot O1 lies at minus the pivot offsets from the cam centre.
    const double O1x = -EtudeImprimee().PivotX, O1y = -EtudeImprimee().PivotY;
    const PointLoi& p0 = PointDeLoi(0);
    const int n = DernierPointProfil();
    // Pass 1 draws the guide cam, arm and roller in colour 9, and pass 2 the follower in colour 4,
    // both on the same centre and pivot.
    for (int c = 1; c <= 2; ++c) {
        const bool guide = c == 1;
        const double Lc = guide ? EtudeImprimee().LongueurBrasGuide : EtudeImprimee().LongueurBrasSuiveur;
        const double Rc = guide ? EtudeImprimee().RayonGaletGuide : EtudeImprimee().RayonGaletSuiveur;
        const double R0 = guide ? p0.RayonGuide : p0.RayonSuiveur;
        const double a = (guide ? p0.AngleBrasGuide : p0.AngleBrasSuiveur) * std::numbers::pi / 180;
        const QColor couleur = Imprimante::Couleur(guide ? 9 : 4);
        // Turned as the window draws it; the study is only read.
        const double phi =
            DirectionGaletDepart(guide ? &PointProfil::DirectionGaletGuide : &PointProfil::DirectionGaletSuiveur);
        const double cp = std::cos(phi), sp = std::sin(phi);
        // Turns profile point i by phi about the cam centre, then maps it to the page.
        auto Profil = [&](int i, double& px, double& py) {
            const PointProfil& q = EtudeImprimee().PointsProfil[i];
            const double x = guide ? q.XGuide : q.XSuiveur;
            const double y = guide ? q.YGuide : q.YSuiveur;
            px = X(x * cp - y * sp);
            py = Y(x * sp + y * cp);
        };
        if (n >= 0) {
            double px, py;
            Profil(0, px, py);
            // The pen starts on point 0, so the loop's first LineTo has zero length and no segment
            // joins the curve to the pen's previous place.
            P.CurrentX(px);
            P.CurrentY(py);
            for (int i = 0; i <= n; ++i) {
                Profil(i, px, py);
                P.LineTo(px, py, couleur);
            }
        }
        P.Circle(X(O1x), Y(O1y), 0.6);
        P.Circle(100, 120, 0.6);
        P.Line(100, 118.5, 100, 121.5);
        P.Line(98.5, 120, 101.5, 120);
        P.DrawWidth(2);
        // Arm of length Lc from O1 at the first law point's arm angle, then the line from O1 to
        // the roller centre G. G is set at R0 along phi, so the roller meets the turned profile.
        P.Line(X(O1x), Y(O1y), X(O1x + Lc * std::cos(a)), Y(O1y + Lc * std::sin(a)), couleur);
        const double Gx = R0 * cp, Gy = R0 * sp;
        P.Line(X(O1x), Y(O1y), X(Gx), Y(Gy), couleur);
        P.Circle(X(Gx), Y(Gy), k * (Rc - 0.5), couleur);
        P.DrawWidth(1);
    }
    P.EndDoc();
}

void DessinOscillation()
{
    // Opens no document: PageCroquis has one open and ends it after this returns.
    Imprimante& P = Printer();
    TitresCroquis(false);
    P.ScaleMode(EchelleImpression::Millimetres);
    P.DrawWidth(4);
    P.Rectangle(20, 40, 180, 200);

    const double D = EtudeImprimee().DiametreCylindre, a = EtudeImprimee().PivotX, Rg = EtudeImprimee().RayonGalet, L = EtudeImprimee().LongueurBras;
    double M = D / 2 + a + Rg;
    if (EtudeImprimee().EpaisseurCalculee > M)
        M = EtudeImprimee().EpaisseurCalculee;
    // Fits the larger of a + D/2 + roller radius and the computed thickness into 150 mm. For
    // example, D 80, a 50 and roller 10 give M 100 and k 1.5.
    const double k = M != 0 ? (160.0 - 10) / M : 1;

    P.DrawWidth(1);
    P.DrawStyle(StyleTrait::TiretPoint);
    P.Line(95, 45, 105, 45);
    P.Line(100, 40, 100, 50);
    P.DrawStyle(StyleTrait::Plein);
    const double tmin = EtudeImprimee().DeplacementAngulaireMini * std::numbers::pi / 180;
    const double tmax = EtudeImprimee().DeplacementAngulaireMaxi * std::numbers::pi / 180;
    // The drum's axis lies at page y 45 + k*a, and yb is its edge D/2 beyond it.
    const double yb = 45 + k * (a + D / 2);
    // Drum outline: D across, and the arm's swing between its minimum and maximum angles widened
    // by the roller radius and 5 mm on each side.
    P.Rectangle(100 - k * std::fabs(L * std::sin(tmin) - Rg - 5), 45 + k * (a - D / 2),
                100 + k * std::fabs(L * std::sin(tmax) + Rg + 5), yb);

    // The groove over half a turn, one roller every 5 degrees of cam angle, whatever
    // the number of points per degree.
    const int ppd = std::max(1, EtudeImprimee().PointsParDegre);
    // Draws 37 rollers from j -90 to 90; negative j wraps to 270..355 to index the law, and the
    // point is clamped to 0..NbPoints. Each row sits (j+90)/180 of D back from yb. For example, j
    // -45 with 2 points per degree reads point 630 and sits D/4 from yb.
    for (int j = -90; j <= 90; j += 5) {
        const int angle = j < 0 ? j + 360 : j;
        const int point = std::clamp(angle * ppd, 0, std::max(0, EtudeImprimee().NbPoints));
        P.Circle(100 + k * PointDeLoi(point).Position, yb - k * D * (j + 90) / 180, k * Rg, Imprimante::Couleur(3));
    }

    // Arm at the first angular point's position in degrees, or 0 when there is none. Angle 0 runs
    // from the pivot straight toward the drum.
    const double t0 = (EtudeImprimee().PointsAngulaires.empty() ? 0 : EtudeImprimee().PointsAngulaires[0].Position) * std::numbers::pi / 180;
    const double Px = 100 + k * L * std::sin(t0), Py = 45 + k * L * std::cos(t0);
    P.DrawWidth(2);
    P.Circle(Px, Py, k * Rg, Imprimante::Couleur(4));
    P.DrawWidth(5);
    P.Line(100, 45, Px, Py, Imprimante::Couleur(4));
    P.DrawWidth(2);
    P.DrawStyle(StyleTrait::TiretPoint);
    P.Line(30, 45 + k * a, 170, 45 + k * a);
    P.DrawStyle(StyleTrait::Plein);
}

void DessinAngulaire()
{
    Imprimante& P = Printer();
    TitresCroquis(true);
    P.ScaleMode(EchelleImpression::Millimetres);
    P.DrawWidth(4);
    P.Rectangle(20, 40, 180, 200);

    const double somme = EtudeImprimee().RayonGalet + EtudeImprimee().RayonMaxi + 10;
    // Same fit as the conjugate sketch, divided again by 1.5 for the circle of 1.5 roller radii
    // plus RayonMaxi. For example, roller 10 and RayonMaxi 60 give k about 0.658.
    const double k = somme != 0 ? (160.0 - 2) / somme / 2 / 1.5 : 1;
    const PointLoi& p0 = PointDeLoi(0);
    const double O1x = 100 - k * EtudeImprimee().PivotX, O1y = 120 + k * EtudeImprimee().PivotY;
    const double R = p0.Position;
    const double phi = DirectionGaletDepart(&PointProfil::DirectionGalet);
    // P, the roller centre, lies at the first law point's distance along phi; A, the arm's end,
    // lies at that point's arm angle.
    const double Px = 100 + k * R * std::cos(phi), Py = 120 - k * R * std::sin(phi);
    const double alpha = p0.AngleBras * std::numbers::pi / 180;
    const double Ax = O1x + k * EtudeImprimee().LongueurBrasA * std::cos(alpha);
    const double Ay = O1y - k * EtudeImprimee().LongueurBrasA * std::sin(alpha);

    P.DrawWidth(1);
    P.Circle(100, 120, k * (1.5 * EtudeImprimee().RayonGalet + EtudeImprimee().RayonMaxi), Imprimante::Couleur(1));
    // The cam is turned as the results window shows it at angle 0, so that the profile
    // meets the roller drawn in its direction phi.
    const double cp = std::cos(phi), sp = std::sin(phi);
    const int n = DernierPointProfil();
    // Traces the inner profile, then the outer one; draws nothing when the profile is empty.
    auto Trace = [&](bool interieur) {
        if (n < 0)
            return;
        auto Page = [&](int i, double& px, double& py) {
            const PointProfil& q = EtudeImprimee().PointsProfil[i];
            const double x = interieur ? q.XInterieur : q.XExterieur;
            const double y = interieur ? q.YInterieur : q.YExterieur;
            px = 100 + k * (x * cp - y * sp);
            py = 120 - k * (x * sp + y * cp);
        };
        double px, py;
        Page(0, px, py);
        P.CurrentX(px);
        P.CurrentY(py);
        for (int i = 0; i <= n; ++i) {
            Page(i, px, py);
            P.LineTo(px, py, Imprimante::Couleur(1));
        }
    };
    Trace(true);
    Trace(false);
    P.Circle(O1x, O1y, 0.6);
    P.Circle(100, 120, 0.6);
    P.Line(100, 118.5, 100, 121.5);
    P.Line(98.5, 120, 101.5, 120);
    P.DrawWidth(6);
    P.Circle(Px, Py, k * (EtudeImprimee().RayonGalet - 0.5), Imprimante::Couleur(4));
    P.Line(O1x, O1y, Ax, Ay, Imprimante::Couleur(4));
    P.Line(O1x, O1y, Px, Py, Imprimante::Couleur(4));
    P.DrawWidth(1);

    // The letter O, as the pivot's name O1 is written everywhere else.
    Etiquette(103, 120, QStringLiteral("O"));
    Etiquette(O1x + 3, O1y + 3, QStringLiteral("O1"));
    // P beyond its roller, away from the cam centre, whichever way the roller lies.
    {
        const double dx = Px - 100, dy = Py - 120, l = std::hypot(dx, dy);
        // With P on the cam centre (l 0), the label falls toward +x.
        const double ux = l > 0 ? dx / l : 1, uy = l > 0 ? dy / l : 0;
        const double lw = P.TextWidth(QStringLiteral("P")), lh = P.TextHeight();
        // d clears the scaled roller radius, 1 mm and half the label box's diagonal, so the
        // centred label misses the roller in any direction.
        const double d = k * EtudeImprimee().RayonGalet + 1 + std::hypot(lw, lh) / 2;
        Etiquette(Px + d * ux - lw / 2, Py + d * uy - lh / 2, QStringLiteral("P"));
    }
    Etiquette(Ax + 2, Ay, QStringLiteral("A"));
    Etiquette(60, 210, Texte(488) + QStringLiteral(" : ") + NombrePapier(k, QStringLiteral("0.##")));

    // Dimension a: horizontal, at mid height between O1 and O.
    const double h = (O1y - 120) / 2;
    const double e = O1y >= 120 ? 2 : -2;
    const double w = std::fabs(100 - O1x) / 2;
    P.Line(O1x, O1y, O1x, O1y - h - e);
    P.Line(100, 120, 100, 120 + h + e);
    P.Line(O1x, O1y - h, 100, 120 + h);
    // The strokes run toward +X at 90 and -X at 270, back along the line when O1 is left of O.
    TraceFleche(O1x, O1y - h, 90);
    TraceFleche(100, 120 + h, 270);
    // The label sits over the middle of the line when O1 is left of O, 5 mm from the line.
    Etiquette(100 - w, O1y - h - 5, QStringLiteral("a"));
    // A pivot level with the cam centre has no b to draw: it is written beside the pivot,
    // left of and below it, clear of its "O1" and of the dimension a above.
    if (EtudeImprimee().PivotY == 0) {
        const QString b0 = QStringLiteral("b = 0");
        Etiquette(O1x - P.TextWidth(b0) - 2, O1y + 2, b0);
        return;
    }
    // Dimension b: vertical, along the left side of the frame.
    P.Line(O1x, O1y, 25, O1y);
    P.Line(100, 120, 25, 120);
    P.Line(27, O1y, 27, 120);
    TraceFleche(27, O1y, 180);
    TraceFleche(27, 120, 0);
    Etiquette(28, O1y - h, QStringLiteral("b"));
}
