#include "DessinsResultat.h"

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Resultats {

namespace {

constexpr int Noir = 0, Bleu = 1, Cyan = 3, Rouge = 4, BleuClair = 9, VertClair = 10;

using Traces::Cercle;
using Traces::Ligne;
using Traces::Rectangle;
using Traces::Serie;

bool PointsPresents(size_t tailleTableau)
{
    return Etat.Came->NbPoints >= 1 && Etat.Came->PointsParDegre >= 1 && tailleTableau > static_cast<size_t>(Etat.Came->NbPoints);
}

// Scale of a series: the largest magnitude lands at ym / d; a series whose maximum is
// 0 holds only zeros and lies on the zero line.
double EchelleSerie(double ym, double maximum)
{
    return maximum == 0 ? 0 : ym / maximum;
}

// Axes and three series of the curve model shared by the follower and arm curves.
template <typename Point>
Dessin TroisCourbes(double largeur, double hauteur, const std::vector<Point>& points, double maxPosition,
                    double maxVitesse, double maxAcceleration)
{
    Dessin d;
    d.largeur = largeur;
    d.hauteur = hauteur;
    const double ym = hauteur / 2, x0 = 2.5;
    d.traits.push_back(Ligne(x0, ym, largeur, ym));
    d.traits.push_back(Ligne(x0, 1, x0, ym));
    if (!PointsPresents(points.size()))
        return d;
    const int n = Etat.Came->NbPoints;
    const double dx = (largeur - 5) / n;
    d.traits.push_back(Serie(n, x0, dx, ym, EchelleSerie(ym, maxPosition), 1.2, Noir,
                             [&](int i) { return points[i].Position; }));
    d.traits.push_back(Serie(n, x0, dx, ym, EchelleSerie(ym, maxVitesse), 1.5, VertClair,
                             [&](int i) { return points[i].Vitesse; }));
    d.traits.push_back(Serie(n, x0, dx, ym, EchelleSerie(ym, maxAcceleration), 1.8, Rouge,
                             [&](int i) { return points[i].Acceleration; }));
    return d;
}

double Radians(double degres) { return degres * std::numbers::pi / 180; }

// Roller-centre curve index i as the cam turned by -psi shows it.
QPointF Tourne(double cx, double cy, double e, double x, double y, double cosPsi, double sinPsi)
{
    return QPointF(cx + e * (x * cosPsi + y * sinPsi), cy - e * (-x * sinPsi + y * cosPsi));
}

} // namespace

int IndicePointAngle(int angle)
{
    const long long j = static_cast<long long>(angle) * Etat.Came->PointsParDegre;
    return static_cast<int>(std::clamp<long long>(j, 0, std::max(0, Etat.Came->NbPoints)));
}

double DirectionGalet(int j)
{
    if (j < 0 || static_cast<size_t>(j) >= Etat.Came->PointsProfil.size())
        return 0;
    double phi = Etat.Came->PointsProfil[static_cast<size_t>(j)].DirectionGalet;
    if (phi < -std::numbers::pi / 2)
        phi += 2 * std::numbers::pi;
    return phi;
}

Dessin CourbesLoi(double largeur, double hauteur)
{
    return TroisCourbes(largeur, hauteur, Etat.Came->PointsLoi, Etat.Came->RayonMaxi, Etat.Came->VitesseMaxi, Etat.Came->AccelerationMaxi);
}

Dessin CourbesAngulaires(double largeur, double hauteur)
{
    return TroisCourbes(largeur, hauteur, Etat.Came->PointsAngulaires, Etat.Came->DeplacementAngulaireMaxi,
                        Etat.Came->VitesseAngulaireMaxi, Etat.Came->AccelerationAngulaireMaxi);
}

DessinsForces CourbesForces(double largeur, double hauteur)
{
    DessinsForces d;
    const double ym = hauteur / 2, x0 = 2.5;
    for (Dessin* p : {&d.couple, &d.force}) {
        p->largeur = largeur;
        p->hauteur = hauteur;
        p->traits.push_back(Ligne(x0, ym, largeur, ym));
        p->traits.push_back(Ligne(x0, 1, x0, 2 * ym - 1));
    }
    if (!PointsPresents(Etat.Came->PointsLoi.size()))
        return d;
    const int n = Etat.Came->NbPoints;
    const double dx = (largeur - 5) / n;
    auto echelle = [ym](double maximum) {
        if (maximum == 0)
            return ym;
        return maximum + 10 == 0 ? 0.0 : ym / (maximum + 10);
    };
    d.force.traits.push_back(Serie(n, x0, dx, ym, echelle(Etat.Came->ForceMaxi), 2, Rouge,
                                   [](int i) { return Etat.Came->PointsLoi[i].Force; }));
    d.couple.traits.push_back(Serie(n, x0, dx, ym, echelle(Etat.Came->CoupleMaxi), 1, Bleu,
                                    [](int i) { return Etat.Came->PointsLoi[i].Couple; }));
    return d;
}

namespace {

constexpr double MargeCame = 2; // picture mm kept free around the fitted drawing

// What a disc-cam drawing shows, in cam coordinates (mm, y up): the circle around the
// cam and, with an oscillating arm, the pivot and the output arm at every point.
QRectF EtendueCame()
{
    const double rc = std::fabs(Etat.Came->RayonMaxi + 1.5 * Etat.Came->RayonGalet);
    QRectF r(-rc, -rc, 2 * rc, 2 * rc);
    if (Etat.Came->Type != TypeCame::Angulaire)
        return r;
    // A point has no area: QRectF::united would ignore it.
    const auto etend = [&r](const QPointF& p) {
        r.setLeft(std::min(r.left(), p.x()));
        r.setRight(std::max(r.right(), p.x()));
        r.setTop(std::min(r.top(), p.y()));
        r.setBottom(std::max(r.bottom(), p.y()));
    };
    const QPointF o1(-Etat.Came->PivotX, -Etat.Came->PivotY);
    etend(o1);
    const int n = PointsPresents(Etat.Came->PointsLoi.size()) ? Etat.Came->NbPoints : -1;
    for (int i = 0; i <= n; ++i) {
        const double theta = Radians(Etat.Came->PointsLoi[static_cast<size_t>(i)].AngleBras);
        const QPointF a = o1 + Etat.Came->LongueurBrasA * QPointF(std::cos(theta), std::sin(theta));
        etend(a);
    }
    return r;
}

} // namespace

double EchelleCameAjustee(double cote) { return Traces::EchelleAjustee(EtendueCame(), cote, cote, MargeCame); }

QPointF CentreCame(double cote, double echelle)
{
    return Traces::CentreAjuste(EtendueCame(), echelle, cote, cote, MargeCame);
}

Dessin DessinCame(int angle, double cote, double echelle)
{
    Dessin d;
    d.largeur = d.hauteur = cote;
    const QPointF centre = CentreCame(cote, echelle);
    const double e = echelle, cx = centre.x(), cy = centre.y();
    const bool angulaire = Etat.Came->Type == TypeCame::Angulaire;
    const double o1x = cx - e * Etat.Came->PivotX, o1y = cy + e * Etat.Came->PivotY;
    const bool avecPoints = PointsPresents(Etat.Came->PointsLoi.size()) && PointsPresents(Etat.Came->PointsProfil.size());

    if (avecPoints) {
        const int j = IndicePointAngle(angle);
        const double r = Etat.Came->PointsLoi[j].Position;
        const double theta = Radians(Etat.Came->PointsLoi[j].AngleBras);
        const double phi = DirectionGalet(j);
        double psi;
        if (angulaire) {
            // The profile holds the true roller-centre curve, point 0 on the x axis: the
            // cam turns uniformly and its point j comes under the roller at direction phi.
            const double phi0 = DirectionGalet(0);
            psi = Radians(angle) - phi0;
            const double r0 = Etat.Came->PointsLoi[0].Position;
            d.traits.push_back(Cercle(cx + e * r0 * std::cos(-psi), cy - e * r0 * std::sin(-psi),
                                      e * Etat.Came->RayonGalet, BleuClair));
            if (angle == 0)
                Etat.Came->RotationProfil = -phi0;
        } else {
            psi = Radians(angle) - std::numbers::pi / 2;
            d.traits.push_back(Cercle(cx, cy - e * r, e * Etat.Came->RayonGalet, BleuClair));
            Etat.Came->RotationProfil = -std::numbers::pi / 2;
        }

        const double cosPsi = std::cos(psi), sinPsi = std::sin(psi);
        Trait interieur, exterieur;
        interieur.genre = exterieur.genre = Trait::Polyligne;
        interieur.couleur = exterieur.couleur = BleuClair;
        interieur.points.reserve(static_cast<size_t>(Etat.Came->NbPoints) + 1);
        exterieur.points.reserve(static_cast<size_t>(Etat.Came->NbPoints) + 1);
        for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
            const PointProfil& p = Etat.Came->PointsProfil[i];
            interieur.points.push_back(Tourne(cx, cy, e, p.XInterieur, p.YInterieur, cosPsi, sinPsi));
            exterieur.points.push_back(Tourne(cx, cy, e, p.XExterieur, p.YExterieur, cosPsi, sinPsi));
        }
        d.traits.push_back(std::move(interieur));
        d.traits.push_back(std::move(exterieur));
        d.traits.push_back(Cercle(cx, cy, e * (Etat.Came->RayonMaxi + 1.5 * Etat.Came->RayonGalet), BleuClair));

        if (angulaire)
            d.traits.push_back(Cercle(o1x, o1y, 0.6));
        d.traits.push_back(Cercle(cx, cy, 0.6));
        d.traits.push_back(Ligne(cx, cy - 1.5, cx, cy + 1.5));
        d.traits.push_back(Ligne(cx - 1.5, cy, cx + 1.5, cy));
        if (angulaire) {
            const double px = cx + e * r * std::cos(phi), py = cy - e * r * std::sin(phi);
            d.traits.push_back(Ligne(o1x, o1y, o1x + e * Etat.Came->LongueurBrasA * std::cos(theta),
                                     o1y - e * Etat.Came->LongueurBrasA * std::sin(theta), Rouge, 2));
            d.traits.push_back(Ligne(o1x, o1y, px, py, Rouge, 2));
            if (Etat.Came->RayonGalet - 0.5 > 0)
                d.traits.push_back(Cercle(px, py, e * (Etat.Came->RayonGalet - 0.5), Rouge, 2));
        }
    } else {
        // No computed points: the cam centre alone.
        d.traits.push_back(Cercle(cx, cy, 0.6));
        d.traits.push_back(Ligne(cx, cy - 1.5, cx, cy + 1.5));
        d.traits.push_back(Ligne(cx - 1.5, cy, cx + 1.5, cy));
    }
    return d;
}

Dessin DessinCameOscillante(int angle, double cote, double echelle)
{
    Dessin d;
    d.largeur = d.hauteur = cote;
    const double e = echelle, cx = cote / 2;
    d.traits.push_back(Rectangle(0.5, 0.5, cote - 0.5, cote - 0.5));

    // The pivot O1 at (cx, 5); the generatrix the roller runs along, 'a' below it.
    const double ya = 5 + e * Etat.Came->PivotX;
    for (Trait t : {Ligne(cx - 5, 5, cx + 5, 5), Ligne(cx, 0, cx, 10), Ligne(0.5, ya, cote - 0.5, ya)}) {
        t.tiretPoint = true;
        d.traits.push_back(t);
    }
    const double dmin = std::fabs(Etat.Came->LongueurBras * std::sin(Radians(Etat.Came->DeplacementAngulaireMini)) -
                                  Etat.Came->RayonGalet - 5);
    const double dmax = std::fabs(Etat.Came->LongueurBras * std::sin(Radians(Etat.Came->DeplacementAngulaireMaxi)) +
                                  Etat.Came->RayonGalet + 5);
    d.traits.push_back(Rectangle(cx - e * dmin, ya - e * Etat.Came->DiametreCylindre / 2, cx + e * dmax,
                                 ya + e * Etat.Came->DiametreCylindre / 2));
    if (!PointsPresents(Etat.Came->PointsLoi.size()))
        return d;
    // The arm swings in the plane tangent to the drum: its roller centre stands L sin(theta)
    // along the axis and L cos(theta) from O1 round the drum, L cos(theta) - a off the generatrix.
    const bool angles = Etat.Came->PointsAngulaires.size() > static_cast<size_t>(Etat.Came->NbPoints);
    const auto decalage = [angles](size_t j) {
        if (!angles)
            return 0.0;
        return Etat.Came->LongueurBras * std::cos(Radians(Etat.Came->PointsAngulaires[j].Position)) - Etat.Came->PivotX;
    };

    // Half a turn on each side, wrapped into one turn; a cam shorter than a turn has no
    // point for part of it, and nothing is drawn there. Half a turn spans the cylinder's
    // radius less the roller's and the roller's run round the drum, so that the track
    // stays on the drawn cylinder.
    double ecartMaxi = 0;
    for (int j = 0; j <= Etat.Came->NbPoints; ++j)
        ecartMaxi = std::max(ecartMaxi, std::fabs(decalage(static_cast<size_t>(j))));
    const double demi = std::max(Etat.Came->DiametreCylindre / 2 - std::fabs(Etat.Came->RayonGalet) - ecartMaxi,
                                 Etat.Came->DiametreCylindre / 4);
    const double parDegre = Etat.Came->DiametreCylindre > 0 ? demi / 180 : 1;
    for (int sens : {-1, 1}) {
        for (int pas = 0; pas <= 90; ++pas) {
            const int k = angle + sens * 2 * pas;
            int kp = k;
            if (k < 0)
                kp = k + 360;
            else if (k > 360)
                kp = k - 360;
            const long long j = static_cast<long long>(kp) * Etat.Came->PointsParDegre;
            if (j < 0 || j > Etat.Came->NbPoints)
                continue;
            const double x = cx + e * Etat.Came->PointsLoi[static_cast<size_t>(j)].Position;
            const double y = ya + e * decalage(static_cast<size_t>(j)) - sens * e * parDegre * std::abs(k - angle);
            d.traits.push_back(Cercle(x, y, e * Etat.Came->RayonGalet, Cyan));
        }
    }
    const size_t jg = static_cast<size_t>(IndicePointAngle(angle > 360 ? angle - 360 : angle));
    const double xg = cx + e * Etat.Came->PointsLoi[jg].Position, yg = ya + e * decalage(jg);
    d.traits.push_back(Ligne(cx, 5, xg, yg, Rouge, 5));
    d.traits.push_back(Cercle(xg, yg, e * Etat.Came->RayonGalet, Rouge, 2));
    return d;
}

double EchelleProfilCyl(double cote)
{
    return std::min((cote - 1) / (360 + 2 * std::fabs(Etat.Came->RayonGalet)), 1.0);
}

Dessin DessinProfilCyl(int position, double cote, double echelle)
{
    Dessin d;
    d.largeur = d.hauteur = cote;
    const double e = echelle;
    Etat.Came->RotationProfil = 0;
    d.traits.push_back(Rectangle(0.5, 0.5, cote - 0.5, cote - 0.5));
    double y = cote - e * Etat.Came->RayonGalet;
    if (PointsPresents(Etat.Came->PointsLoi.size())) {
        const int ppd = Etat.Came->PointsParDegre;
        // The lift of the whole cam is centred in the picture, and the first column
        // starts one roller radius in, so that the rollers stay inside the frame.
        double bas = Etat.Came->PointsLoi[0].Position, haut = bas;
        for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
            bas = std::min(bas, Etat.Came->PointsLoi[static_cast<size_t>(i)].Position);
            haut = std::max(haut, Etat.Came->PointsLoi[static_cast<size_t>(i)].Position);
        }
        const double milieu = (bas + haut) / 2;
        const double x0 = 0.5 + e * Etat.Came->RayonGalet;
        int c = position > 360 ? position % 360 : position;
        for (int j = position; static_cast<long long>(j) * ppd <= Etat.Came->NbPoints; ++j) {
            y = cote / 2 - e * (Etat.Came->PointsLoi[static_cast<size_t>(j) * ppd].Position - milieu);
            if (j % (3 * ppd) == 0)
                d.traits.push_back(Cercle(x0 + e * c, y, e * Etat.Came->RayonGalet, BleuClair));
            ++c;
            if (c > 360) {
                c -= 360;
                d.traits.push_back(Ligne(0.5, y, cote + 0.5, y));
            }
        }
    }
    d.traits.push_back(Ligne(0.5, y, cote + 0.5, y));
    return d;
}

} // namespace Resultats
