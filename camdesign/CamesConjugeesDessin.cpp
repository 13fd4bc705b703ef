#include "CamesConjugeesDessin.h"

#include "calc/Conjuguees.h"
#include "state/Etat.h"

#include <QPainter>
#include <QRectF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace Conjuguees {

QColor CouleurPalette(int n)
{
    static const QColor palette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
    return palette[std::clamp(n, 0, 15)];
}

namespace {

const QColor Noir = QColor(0, 0, 0);

void Ligne(Trace& t, QPointF a, QPointF b, const QColor& couleur) { t.traits.push_back({QPolygonF{a, b}, couleur}); }

// The cam `came` (1 guide, 2 follower) at cam angle p, point n, its arm and roller.
void DessineUneCame(Trace& t, int came, int p, int n, double E, QPointF centre, QPointF pivot)
{
    const bool guide = came == 1;
    const QColor couleur = CouleurPalette(guide ? 9 : 4);
    const double R = p * Etat.Pi / 180 + RotationDepart(came);
    const double c = std::cos(R), s = std::sin(R);
    QPolygonF profil;
    profil.reserve(Etat.NbPoints + 1);
    for (int i = 0; i <= Etat.NbPoints; ++i) {
        const PointProfil& pp = Etat.PointsProfil[static_cast<size_t>(i)];
        const double X = guide ? pp.XGuide : pp.XSuiveur, Y = guide ? pp.YGuide : pp.YSuiveur;
        profil << QPointF(centre.x() + E * (X * c + Y * s), centre.y() - E * (-X * s + Y * c));
    }
    t.traits.push_back({profil, couleur});

    const PointLoi& point = Etat.PointsLoi[static_cast<size_t>(n)];
    const double a = (guide ? point.AngleBrasGuide : point.AngleBrasSuiveur) * Etat.Pi / 180;
    const double L = guide ? Etat.LongueurBrasGuide : Etat.LongueurBrasSuiveur;
    const double Rg = guide ? Etat.RayonGaletGuide : Etat.RayonGaletSuiveur;
    const QPointF bout(pivot.x() + E * L * std::cos(a), pivot.y() - E * L * std::sin(a));
    Ligne(t, pivot, bout, couleur);
    t.cercles.push_back({bout, std::max(0.0, E * (Rg - 0.5)), couleur});
}

// One curve from point 1 to NbPoints, scaled by its own largest magnitude.
void Courbe(Trace& t, double W, double H, double diviseur, int couleur, const std::function<double(int)>& valeur)
{
    const int n = Etat.NbPoints;
    const double ymid = H / 2;
    const double pas = (W - 5) / n;
    double maxi = 0;
    for (int i = 0; i <= n; ++i)
        maxi = std::max(maxi, std::fabs(valeur(i)));
    const double k = maxi > 0 ? ymid / maxi : 0;
    QPolygonF courbe;
    courbe.reserve(n);
    for (int i = 1; i <= n; ++i)
        courbe << QPointF(2.5 + pas * i, ymid - k * valeur(i) / diviseur);
    t.traits.push_back({courbe, CouleurPalette(couleur)});
}

bool PointsCalcules()
{
    const size_t n = static_cast<size_t>(Etat.NbPoints) + 1;
    return Etat.NbPoints >= 1 && Etat.PointsLoi.size() >= n && Etat.PointsProfil.size() >= n
           && Etat.PointsAngulairesConjugues.size() >= n;
}

Trace Axes(double W, double H)
{
    Trace t;
    Ligne(t, {2.5, H / 2}, {W, H / 2}, Noir);
    Ligne(t, {2.5, 1}, {2.5, H / 2}, Noir);
    return t;
}

} // namespace

namespace {

constexpr double MargeCames = 2; // picture mm kept free around the fitted drawing

// What the drawing shows, in cam coordinates (mm, y up): both profiles, the pivot and
// each arm with its roller at every point.
QRectF EtendueCames(int cames)
{
    const QPointF o1(-Etat.PivotX, -Etat.PivotY);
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
    for (int i = 0; i <= Etat.NbPoints; ++i) {
        const PointProfil& pp = Etat.PointsProfil[static_cast<size_t>(i)];
        const PointLoi& pl = Etat.PointsLoi[static_cast<size_t>(i)];
        for (int came = 1; came <= std::min(cames, 2); ++came) {
            const bool guide = came == 1;
            // The cam turns: its points reach every direction at their radius.
            const double rayon = std::hypot(guide ? pp.XGuide : pp.XSuiveur, guide ? pp.YGuide : pp.YSuiveur);
            etend(-rayon, -rayon, rayon, rayon);
            const double a = (guide ? pl.AngleBrasGuide : pl.AngleBrasSuiveur) * Etat.Pi / 180;
            const double L = guide ? Etat.LongueurBrasGuide : Etat.LongueurBrasSuiveur;
            const double g = std::fabs(guide ? Etat.RayonGaletGuide : Etat.RayonGaletSuiveur);
            const QPointF bout = o1 + L * QPointF(std::cos(a), std::sin(a));
            etend(bout.x() - g, bout.y() - g, bout.x() + g, bout.y() + g);
        }
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

} // namespace

double EchelleCamesAjustee(double W, double H, int cames)
{
    const QRectF r = EtendueCames(cames);
    if (r.width() <= 0 && r.height() <= 0)
        return 0;
    const double ex = r.width() > 0 ? (W - 2 * MargeCames) / r.width() : 1e300;
    const double ey = r.height() > 0 ? (H - 2 * MargeCames) / r.height() : 1e300;
    return std::min(ex, ey);
}

QPointF CentreCames(double E, double W, double H, int cames)
{
    const QRectF r = EtendueCames(cames);
    const double cx = W / 2, cy = H / 2;
    const bool tient = cx + E * r.left() >= MargeCames && cx + E * r.right() <= W - MargeCames &&
                       cy - E * r.bottom() >= MargeCames && cy - E * r.top() <= H - MargeCames;
    if (tient || E <= 0)
        return QPointF(cx, cy);
    return QPointF(cx - E * r.center().x(), cy + E * r.center().y());
}

Trace DessinCames(int p, double E, double W, double H, int cames)
{
    Trace t;
    const QPointF centre = CentreCames(E, W, H, cames);
    const QPointF pivot(centre.x() - E * Etat.PivotX, centre.y() + E * Etat.PivotY);
    const long long n = static_cast<long long>(p) * Etat.PointsParDegre;
    if (PointsCalcules() && n >= 0 && n <= Etat.NbPoints) {
        for (int came = 1; came <= std::min(cames, 2); ++came)
            DessineUneCame(t, came, p, static_cast<int>(n), E, centre, pivot);
    }
    t.cercles.push_back({pivot, 0.6, Noir});
    t.cercles.push_back({centre, 0.6, Noir});
    Ligne(t, {centre.x(), centre.y() - 1.5}, {centre.x(), centre.y() + 1.5}, Noir);
    Ligne(t, {centre.x() - 1.5, centre.y()}, {centre.x() + 1.5, centre.y()}, Noir);
    return t;
}

Trace CourbesBras(double W, double H)
{
    Trace t = Axes(W, H);
    if (!PointsCalcules())
        return t;
    const auto& a = Etat.PointsAngulairesConjugues;
    Courbe(t, W, H, 1.2, 0, [&](int i) { return a[static_cast<size_t>(i)].Position; });
    Courbe(t, W, H, 1.5, 10, [&](int i) { return a[static_cast<size_t>(i)].Vitesse; });
    Courbe(t, W, H, 1.8, 4, [&](int i) { return a[static_cast<size_t>(i)].Acceleration; });
    return t;
}

Trace CourbesForces(double W, double H)
{
    Trace t = Axes(W, H);
    if (!PointsCalcules())
        return t;
    const auto& p = Etat.PointsLoi;
    Courbe(t, W, H, 1.2, 0, [&](int i) { return p[static_cast<size_t>(i)].Couple; });
    Courbe(t, W, H, 1.5, 10, [&](int i) { return p[static_cast<size_t>(i)].Force; });
    return t;
}

ImageTrace::ImageTrace(double largeur, double hauteur, QWidget* parent)
    : QWidget(parent), largeur(largeur), hauteur(hauteur)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageTrace::Affiche(Trace nouveau)
{
    trace = std::move(nouveau);
    update();
}

QSize ImageTrace::sizeHint() const
{
    const double k = 420 / largeur;
    return {420, static_cast<int>(hauteur * k)};
}

void ImageTrace::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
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
    for (const TraitDessin& trait : trace.traits) {
        QPen stylo(trait.couleur);
        stylo.setCosmetic(true);
        stylo.setWidthF(1);
        peintre.setPen(stylo);
        peintre.drawPolyline(trait.points);
    }
    peintre.setBrush(Qt::NoBrush);
    for (const CercleDessin& cercle : trace.cercles) {
        QPen stylo(cercle.couleur);
        stylo.setCosmetic(true);
        peintre.setPen(stylo);
        peintre.drawEllipse(cercle.centre, cercle.rayon, cercle.rayon);
    }
}

} // namespace Conjuguees
