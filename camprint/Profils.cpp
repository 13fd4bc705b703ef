#include "ImpressionCames.h"
#include "TextesImpression.h"

#include "camdesign/calc/EtudeCame.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

const PointLoi& PointDeLoi(int i)
{
    static const PointLoi vide;
    return i >= 0 && i < static_cast<int>(EtudeImprimee().PointsLoi.size()) ? EtudeImprimee().PointsLoi[i] : vide;
}

} // namespace

void ImprimeProfil()
{
    CommenceImpressionSansTableau();
    Imprimante& P = Printer();
    const bool angulaire = EtudeImprimee().Type == TypeCame::Angulaire;
    EntetePage(Texte(292));
    ImprimeLigneListe(QString());
    ImprimeLigneListe(Blancs(25) + Texte(449));

    P.ScaleMode(EchelleImpression::Millimetres);
    P.DrawWidth(4);
    P.Rectangle(20, 40, 180, 200, Imprimante::Couleur(0));

    // Turned as the results window shows the cam at angle 0: the roller of point 0 lies
    // in its direction phi seen from the cam centre.
    const PointLoi& p0 = PointDeLoi(0);
    const double r0 = p0.Position;
    const double phi = DirectionGaletDepart(&PointProfil::DirectionGalet);
    const double a = angulaire ? -phi : -std::numbers::pi / 2;

    P.DrawWidth(1);
    const double somme = EtudeImprimee().RayonGalet + EtudeImprimee().RayonMaxi + 10;
    const double k = somme != 0 ? (160.0 - 2) / somme / 2 : 1;
    P.Circle(100, 120, k * (1.5 * EtudeImprimee().RayonGalet + EtudeImprimee().RayonMaxi), Imprimante::Couleur(1));

    const double ca = std::cos(a), sa = std::sin(a);
    auto X = [&](double x, double y) { return 100 + k * (x * ca + y * sa); };
    auto Y = [&](double x, double y) { return 120 - k * (-x * sa + y * ca); };
    const int n = std::min<int>(EtudeImprimee().NbPoints, static_cast<int>(EtudeImprimee().PointsProfil.size()) - 1);
    if (n >= 0) {
        const PointProfil& d = EtudeImprimee().PointsProfil[0];
        P.CurrentX(X(d.XInterieur, d.YInterieur));
        P.CurrentY(Y(d.XInterieur, d.YInterieur));
        for (int i = 0; i <= n; ++i) {
            const PointProfil& q = EtudeImprimee().PointsProfil[i];
            P.LineTo(X(q.XInterieur, q.YInterieur), Y(q.XInterieur, q.YInterieur), Imprimante::Couleur(9));
        }
        P.CurrentX(X(d.XExterieur, d.YExterieur));
        P.CurrentY(Y(d.XExterieur, d.YExterieur));
        for (int i = 0; i <= n; ++i) {
            const PointProfil& q = EtudeImprimee().PointsProfil[i];
            P.LineTo(X(q.XExterieur, q.YExterieur), Y(q.XExterieur, q.YExterieur), Imprimante::Couleur(9));
        }
    }
    if (angulaire)
        P.Circle(100 + k * r0 * std::cos(phi), 120 - k * r0 * std::sin(phi), k * EtudeImprimee().RayonGalet,
                 Imprimante::Couleur(4));
    else
        P.Circle(100, 120 + k * r0 * std::sin(-std::numbers::pi / 2), k * EtudeImprimee().RayonGalet, Imprimante::Couleur(4));

    P.Line(100, 115, 100, 125, Imprimante::Couleur(0));
    P.Line(95, 120, 105, 120, Imprimante::Couleur(0));
    P.PSet(20 + 160 / 4, 40 + 160 + 10);
    P.Print(Texte(488) + QStringLiteral(" : ") + NombrePapier(k, QStringLiteral("0.##")));
    P.EndDoc();
}

namespace {

// The scale 1:n of a drawing that must be at most k0 paper mm per mm: n the smallest of
// 1, 2, 2.5, 5 times a power of ten not under 1 / k0, never enlarged beyond 1:1.
double DenominateurEchelle(double k0)
{
    if (!(k0 > 0) || !std::isfinite(k0) || k0 >= 1)
        return 1;
    const double voulu = 1 / k0;
    for (double p = 1; p < 1e12; p *= 10)
        for (const double m : {1.0, 2.0, 2.5, 5.0})
            if (m * p >= voulu * (1 - 1e-12))
                return m * p;
    return 1e12;
}

// A scale bar's length in mm of the part: the longest of 1, 2, 2.5, 5 times a power of ten
// that takes at most `papier` mm of paper at k paper mm per mm.
double LongueurBarre(double k, double papier)
{
    double meilleure = 1;
    for (double p = 1; p < 1e12 && p * k <= papier; p *= 10)
        for (const double m : {1.0, 2.0, 2.5, 5.0})
            if (m * p * k <= papier)
                meilleure = m * p;
    return meilleure;
}

} // namespace

// The developed drum as the point file and the scripts give it: each roller centre at its
// place round the drum (an oscillating arm's roller off its cam angle), the flanks the
// scripts cut, turn after turn on one span of the drum, at one scale along the axis and
// round the drum, written 1:n and shown by a bar.
void ImprimeProfilDeveloppe()
{
    CommenceImpressionSansTableau();
    Imprimante& P = Printer();
    const CameEnCalcul& c = EtudeImprimee();
    EntetePage(Texte(292));
    ImprimeLigneListe(QString());
    ImprimeLigneListe(Blancs(25) + Texte(450));
    P.ScaleMode(EchelleImpression::Millimetres);

    const double pi = std::numbers::pi;
    const double R = c.DiametreCylindre / 2;
    const double tour = 2 * pi * R; // mm round the drum
    const double Rg = std::max(0.0, c.RayonGalet);
    const int ppd = std::max(1, c.PointsParDegre);
    const long long parTour = 360LL * ppd;
    const long long nbPoints =
        std::max<long long>(0, std::min<long long>(c.NbPoints, static_cast<long long>(c.PointsLoi.size()) - 1));
    const long long tours = std::max<long long>(1, (nbPoints + parTour - 1) / parTour);

    // The rollers drawn: every 2 degrees of cam rotation, each turn on the same span.
    struct Galet {
        double arc, axial;
    };
    std::vector<std::vector<Galet>> galets(static_cast<size_t>(tours));
    double xMin = 0, xMax = tour, yMin = 0, yMax = 0;
    bool premier = true;
    for (long long n = 0; n < tours && tour > 0 && std::isfinite(tour); ++n)
        for (long long d = 0; d <= 360; d += 2) {
            const long long i = (360 * n + d) * ppd;
            if (i > nbPoints)
                break;
            const std::optional<double> angle = AngleGaletAutourTambour(c, static_cast<int>(i));
            const double axial = c.PointsLoi[static_cast<size_t>(i)].Position;
            if (!angle || !std::isfinite(*angle) || !std::isfinite(axial))
                continue;
            const Galet g{*angle * pi / 180 * R - static_cast<double>(n) * tour, axial};
            galets[static_cast<size_t>(n)].push_back(g);
            xMin = std::min(xMin, g.arc - Rg);
            xMax = std::max(xMax, g.arc + Rg);
            yMin = premier ? g.axial - Rg : std::min(yMin, g.axial - Rg);
            yMax = premier ? g.axial + Rg : std::max(yMax, g.axial + Rg);
            premier = false;
        }
    if (premier) { // no drum to develop: the headings only
        P.EndDoc();
        return;
    }

    // One scale both ways, the drum's turn within 170 mm and the axial span within 150.
    const double largeur = xMax - xMin, hauteur = yMax - yMin;
    double k0 = 170 / largeur;
    if (hauteur > 0)
        k0 = std::min(k0, 150 / hauteur);
    const double n = DenominateurEchelle(k0);
    const double k = 1 / n;
    const double H = k * hauteur + 20;
    const double gauche = 10 + (180 - k * largeur) / 2;
    auto X = [&](double arc) { return gauche + k * (arc - xMin); };
    auto Y = [&](double axial) { return 60 + 10 + k * (yMax - axial); };

    P.DrawWidth(4);
    P.Rectangle(10, 60, 10 + 180, 60 + H, Imprimante::Couleur(0));

    // The generatrices of cam angles 0, 90, 180, 270 and 360 degrees, named under the frame.
    P.DrawWidth(1);
    P.DrawStyle(StyleTrait::Pointille);
    for (int q = 0; q <= 4; ++q) {
        const double x = X(tour * q / 4);
        P.Line(x, 60, x, 60 + H, Imprimante::Couleur(8));
        const QString degres = QString::number(90 * q) + QChar(0x00B0);
        P.CurrentX(x - P.TextWidth(degres) / 2);
        P.CurrentY(60 + H + 1);
        P.Print(degres);
    }
    P.DrawStyle(StyleTrait::Plein);

    // The flanks the scripts cut, turn by turn, moved back by whole turns of the drum.
    const long long profils = std::min<long long>(nbPoints, static_cast<long long>(c.PointsProfil.size()) - 1);
    for (long long t = 0; t < tours && profils >= 0; ++t) {
        const double retour = static_cast<double>(t) * tour;
        const long long debut = t * parTour, fin = std::min(profils, (t + 1) * parTour);
        for (const auto& [xf, yf] : {std::pair{&PointProfil::XInterieur, &PointProfil::YInterieur},
                                     std::pair{&PointProfil::XExterieur, &PointProfil::YExterieur}}) {
            for (long long i = debut; i <= fin; ++i) {
                const PointProfil& q = c.PointsProfil[static_cast<size_t>(i)];
                const double x = X(q.*xf - retour), y = Y(q.*yf);
                if (!std::isfinite(x) || !std::isfinite(y))
                    continue;
                if (i == debut) {
                    P.CurrentX(x);
                    P.CurrentY(y);
                }
                P.LineTo(x, y, Imprimante::Couleur(9));
            }
        }
    }

    // The rollers, and when the motion takes more than one turn, where each turn starts.
    P.DrawWidth(2);
    double etiquetteLibre = 0; // labels of turns that start level go one under the other
    for (long long t = 0; t < tours; ++t) {
        const auto& g = galets[static_cast<size_t>(t)];
        if (g.empty())
            continue;
        if (tours > 1) {
            const double y = Y(g.front().axial);
            P.Line(10, y, 10 + 15, y, Imprimante::Couleur(0));
            P.CurrentY(std::max(y, etiquetteLibre));
            etiquetteLibre = P.CurrentY() + P.TextHeight();
            P.Print(Texte(489) + QStringLiteral(" ") + NombreImprime(static_cast<double>(t), false) + QStringLiteral(", ")
                    + Texte(244) + QStringLiteral(" ") + NombrePapier(g.front().axial, QStringLiteral("####.00")));
        }
        for (const Galet& r : g)
            P.Circle(X(r.arc), Y(r.axial), Rg * k, Imprimante::Couleur(3));
    }

    // The scale, written and as a bar of a round length.
    P.DrawWidth(1);
    const double barre = LongueurBarre(k, 50);
    const double yb = 60 + H + 10, xb = 120;
    P.Line(xb, yb, xb + barre * k, yb, Imprimante::Couleur(0));
    P.Line(xb, yb - 1.5, xb, yb + 1.5, Imprimante::Couleur(0));
    P.Line(xb + barre * k, yb - 1.5, xb + barre * k, yb + 1.5, Imprimante::Couleur(0));
    P.CurrentX(xb + barre * k + 2);
    P.CurrentY(yb - P.TextHeight() / 2);
    P.Print(NombrePapier(barre, QStringLiteral("0.##")) + QStringLiteral(" mm"));
    P.CurrentX(20);
    P.CurrentY(yb - P.TextHeight() / 2);
    P.Print(Texte(488) + QStringLiteral(" : 1:") + NombrePapier(n, QStringLiteral("0.##")));
    P.EndDoc();
}
