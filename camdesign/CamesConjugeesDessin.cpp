/*
 * Builds vector drawings (Dessin) of the two conjugate cams, guide and follower, and their curves
 * from the computed points in Etat.Came. EtendueCames measures what the drawing will cover, in cam
 * coordinates. EchelleCamesAjustee and CentreCames fit that extent to the picture, and DessinCames
 * places each cam, arm and roller at a given angle. PointsCalcules guards every reader against
 * point arrays that are not yet filled. ImageTrace holds one Dessin and paints it either stretched
 * or in proportion.
 */
#include "CamesConjugeesDessin.h"

#include "calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/CalculGardeFenetre.h"
#include "state/Etat.h"

#include <QPainter>
#include <QRectF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Conjuguees {

namespace {

using Traces::Cercle;
using Traces::Ligne;

constexpr int Noir = 0;

// The cam `came` (1 guide, 2 follower) at cam angle p, point n, its arm and roller.
void DessineUneCame(Dessin& d, int came, int p, int n, double E, QPointF centre, QPointF pivot)
{
    const bool guide = came == 1;
    const int couleur = guide ? 9 : 4;
    // R is the cam angle in radians plus the cam's starting rotation. Each profile point is
    // rotated by −R, scaled by E, and has its y negated because screen y grows downward.
    const double R = p * std::numbers::pi / 180 + RotationDepart(*Etat.Came, came);
    const double c = std::cos(R), s = std::sin(R);
    Trait profil;
    profil.genre = Trait::Polyligne;
    profil.couleur = couleur;
    profil.points.reserve(static_cast<size_t>(Etat.Came->NbPoints) + 1);
    // Indexes run from 0 to NbPoints inclusive, hence NbPoints + 1 reserved points.
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        const double X = guide ? pp.XGuide : pp.XSuiveur, Y = guide ? pp.YGuide : pp.YSuiveur;
        profil.points.emplace_back(centre.x() + E * (X * c + Y * s), centre.y() - E * (-X * s + Y * c));
    }
    d.traits.push_back(std::move(profil));

    const PointLoi& point = Etat.Came->PointsLoi[static_cast<size_t>(n)];
    const double a = (guide ? point.AngleBrasGuide : point.AngleBrasSuiveur) * std::numbers::pi / 180;
    const double L = guide ? Etat.Came->LongueurBrasGuide : Etat.Came->LongueurBrasSuiveur;
    const double Rg = guide ? Etat.Came->RayonGaletGuide : Etat.Came->RayonGaletSuiveur;
    const QPointF bout(pivot.x() + E * L * std::cos(a), pivot.y() - E * L * std::sin(a));
    d.traits.push_back(Ligne(pivot, bout, couleur));
    // The roller is drawn 0.5 smaller than its radius, floored at zero. Example: a radius of 0.3
    // draws nothing visible.
    d.traits.push_back(Cercle(bout.x(), bout.y(), std::max(0.0, E * (Rg - 0.5)), couleur));
}

// One curve from point 1 to NbPoints, scaled by its own largest magnitude.
void Courbe(Dessin& d, double diviseur, int couleur, const std::function<double(int)>& valeur)
{
    const int n = Etat.Came->NbPoints;
    const double ymid = d.hauteur / 2;
    double maxi = 0;
    // Index 0 is included in the maximum, although the curve starts at point 1.
    for (int i = 0; i <= n; ++i)
        maxi = std::max(maxi, std::fabs(valeur(i)));
    // k maps the largest magnitude to half the height. Example: with a height of 100 and a peak of
    // 200, k is 50 / 200 = 0.25. An all-zero curve gets k = 0, a flat line.
    const double k = maxi > 0 ? ymid / maxi : 0;
    // The series starts at x = 2.5 on the axis and steps (largeur − 5) / n per point.
    d.traits.push_back(Traces::Serie(n, 2.5, (d.largeur - 5) / n, ymid, k, diviseur, couleur, valeur));
}

bool PointsCalcules()
{
    const size_t n = static_cast<size_t>(Etat.Came->NbPoints) + 1;
    // Every array must cover indexes 0 to NbPoints, the range the drawings read.
    return Etat.Came->NbPoints >= 1 && Etat.Came->PointsLoi.size() >= n && Etat.Came->PointsProfil.size() >= n
           && Etat.Came->PointsAngulairesConjugues.size() >= n;
}

} // namespace

Dessin AxesCourbes(double W, double H)
{
    Dessin d;
    d.largeur = W;
    d.hauteur = H;
    // Horizontal axis at mid-height from x = 2.5, and vertical axis at x = 2.5 from the top to
    // that line.
    d.traits.push_back(Ligne(2.5, H / 2, W, H / 2, Noir));
    d.traits.push_back(Ligne(2.5, 1, 2.5, H / 2, Noir));
    return d;
}

namespace {

constexpr double MargeCames = 2; // picture mm kept free around the fitted drawing

// What the drawing shows, in cam coordinates (mm, y up): both profiles, the pivot and
// each arm with its roller at every point.
QRectF EtendueCames(int cames)
{
    // The pivot relative to the cam centre, with y up. It matches the screen placement in
    // DessinCames once y is flipped.
    const QPointF o1(-Etat.Came->PivotX, -Etat.Came->PivotY);
    // Bounds kept by hand: a point has no area, and QRectF::united would ignore it.
    double x0 = o1.x(), x1 = o1.x(), y0 = o1.y(), y1 = o1.y();
    const auto etend = [&](double xa, double ya, double xb, double yb) {
        x0 = std::min(x0, xa);
        x1 = std::max(x1, xb);
        y0 = std::min(y0, ya);
        y1 = std::max(y1, yb);
    };
    if (!PointsCalcules())
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const PointProfil& pp = Etat.Came->PointsProfil[static_cast<size_t>(i)];
        const PointLoi& pl = Etat.Came->PointsLoi[static_cast<size_t>(i)];
        // cames is capped at 2. A value of 0 or less adds nothing beyond the pivot.
        for (int came = 1; came <= std::min(cames, 2); ++came) {
            const bool guide = came == 1;
            // The cam turns: its points reach every direction at their radius.
            const double rayon = std::hypot(guide ? pp.XGuide : pp.XSuiveur, guide ? pp.YGuide : pp.YSuiveur);
            etend(-rayon, -rayon, rayon, rayon);
            const double a = (guide ? pl.AngleBrasGuide : pl.AngleBrasSuiveur) * std::numbers::pi / 180;
            const double L = guide ? Etat.Came->LongueurBrasGuide : Etat.Came->LongueurBrasSuiveur;
            const double g = std::fabs(guide ? Etat.Came->RayonGaletGuide : Etat.Came->RayonGaletSuiveur);
            const QPointF bout = o1 + L * QPointF(std::cos(a), std::sin(a));
            etend(bout.x() - g, bout.y() - g, bout.x() + g, bout.y() + g);
        }
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

} // namespace

double EchelleCamesAjustee(double W, double H, int cames)
{
    return Traces::EchelleAjustee(EtendueCames(cames), W, H, MargeCames);
}

QPointF CentreCames(double E, double W, double H, int cames)
{
    return Traces::CentreAjuste(EtendueCames(cames), E, W, H, MargeCames);
}

Dessin DessinCames(int p, double E, double W, double H, int cames)
{
    Dessin d;
    d.largeur = W;
    d.hauteur = H;
    const QPointF centre = CentreCames(E, W, H, cames);
    const QPointF pivot(centre.x() - E * Etat.Came->PivotX, centre.y() + E * Etat.Came->PivotY);
    // The product is taken in long long so that a large p times PointsParDegre cannot overflow
    // int. Example: p = 90 at 2 points per degree gives n = 180, drawn only if NbPoints ≥ 180.
    const long long n = static_cast<long long>(p) * Etat.Came->PointsParDegre;
    if (PointsCalcules() && n >= 0 && n <= Etat.Came->NbPoints) {
        for (int came = 1; came <= std::min(cames, 2); ++came)
            DessineUneCame(d, came, p, static_cast<int>(n), E, centre, pivot);
    }
    // The pivot and centre marks are drawn at every angle, even with no points computed.
    d.traits.push_back(Cercle(pivot.x(), pivot.y(), 0.6, Noir));
    d.traits.push_back(Cercle(centre.x(), centre.y(), 0.6, Noir));
    d.traits.push_back(Ligne(centre.x(), centre.y() - 1.5, centre.x(), centre.y() + 1.5, Noir));
    d.traits.push_back(Ligne(centre.x() - 1.5, centre.y(), centre.x() + 1.5, centre.y(), Noir));
    return d;
}

Dessin CourbesBras(double W, double H)
{
    Dessin d = AxesCourbes(W, H);
    if (!PointsCalcules())
        return d;
    const auto& a = Etat.Came->PointsAngulairesConjugues;
    Courbe(d, 1.2, 0, [&](int i) { return a[static_cast<size_t>(i)].Position; });
    Courbe(d, 1.5, 10, [&](int i) { return a[static_cast<size_t>(i)].Vitesse; });
    Courbe(d, 1.8, 4, [&](int i) { return a[static_cast<size_t>(i)].Acceleration; });
    return d;
}

Dessin CourbesForces(double W, double H)
{
    Dessin d = AxesCourbes(W, H);
    if (!PointsCalcules())
        return d;
    const auto& p = Etat.Came->PointsLoi;
    Courbe(d, 1.2, 0, [&](int i) { return p[static_cast<size_t>(i)].Couple; });
    Courbe(d, 1.5, 10, [&](int i) { return p[static_cast<size_t>(i)].Force; });
    return d;
}

ImageTrace::ImageTrace(double largeur, double hauteur, QWidget* parent)
    : QWidget(parent), largeur(largeur), hauteur(hauteur)
{
    // Declaring the paint opaque is sound because paintEvent fills the whole rectangle white
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageTrace::Affiche(Dessin nouveau)
{
    dessin = std::move(nouveau);
    update();
}

QSize ImageTrace::sizeHint() const
{
    // The hint is 420 wide with the drawing's proportions. Example: a 200 × 100 drawing gives 420
    // × 210.
    const double k = 420 / largeur;
    return {420, static_cast<int>(hauteur * k)};
}

void ImageTrace::paintEvent(QPaintEvent*)
{
    PeintResultats(*this, [this](QPainter& peintre) {
        peintre.fillRect(rect(), Qt::white);
        // A drawing with no size leaves the white background only.
        if (largeur <= 0 || hauteur <= 0)
            return;
        peintre.setRenderHint(QPainter::Antialiasing);
        if (etiree) {
            // Curves fill the whole area, like a picture measured in its own size.
            peintre.scale(width() / largeur, height() / hauteur);
        } else {
            // Drawings keep their proportions, centred; the white around them is still
            // picture, so nothing is cut at the edges of the square.
            const double k = std::min(width() / largeur, height() / hauteur);
            peintre.translate((width() - k * largeur) / 2, (height() - k * hauteur) / 2);
            peintre.scale(k, k);
        }
        Traces::PeintDessin(peintre, dessin);
    });
}

} // namespace Conjuguees
