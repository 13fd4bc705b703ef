#include "ImpressionCames.h"
#include "TextesImpression.h"

#include "camdesign/calc/EtudeCame.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <cmath>
#include <numbers>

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

void ImprimeProfilDeveloppe()
{
    CommenceImpressionSansTableau();
    Imprimante& P = Printer();
    EntetePage(Texte(292));
    ImprimeLigneListe(QString());
    ImprimeLigneListe(Blancs(25) + Texte(450));

    P.ScaleMode(EchelleImpression::Millimetres);
    P.DrawWidth(4);
    const int ppd = std::max(1, EtudeImprimee().PointsParDegre);
    const int parTour = 360 * ppd;
    const int nbPoints = std::max(0, std::min<int>(EtudeImprimee().NbPoints, static_cast<int>(EtudeImprimee().PointsLoi.size()) - 1));
    const int tours = (nbPoints + parTour - 1) / parTour;
    const double Rg = EtudeImprimee().RayonGalet;
    double H = 170;
    if (tours == 1)
        H = 2 * Rg + EtudeImprimee().RayonMaxi + 20;
    const double Ex = 170.0 / 360;
    double E = Ex;
    const double hauteurCame = 2 * Rg + EtudeImprimee().RayonMaxi;
    if (hauteurCame != 0 && (H - Rg) / hauteurCame <= Ex)
        E = (H - Rg) / hauteurCame;
    P.Rectangle(10, 60, 10 + 180, 60 + H, Imprimante::Couleur(0));
    const double x0 = 10 + 5;
    P.DrawWidth(2);
    double yb = 60 + H - 2 * E * Rg;
    if (tours == 1)
        yb = 60 + H / 2;
    double p = PointDeLoi(1).Position;
    const double fin = static_cast<double>(nbPoints) / ppd;
    for (int n = 0; n < tours; ++n) {
        if (tours > 1) {
            P.Line(x0, yb - p * E, H / 2, yb - p * E, Imprimante::Couleur(0));
            P.Print(Texte(489) + QStringLiteral(" ") + NombreImprime(n, false) + QStringLiteral(", ") + Texte(244) + QStringLiteral(" ")
                    + NombrePapier(p, QStringLiteral("####.00")));
        }
        for (int d = 0; d <= 360; d += 2) {
            const int m = 360 * n + d;
            if (m > fin)
                break;
            p = PointDeLoi(m * ppd).Position;
            P.Circle(x0 + d * Ex, yb - p * E, Rg * E, Imprimante::Couleur(3));
        }
    }
    P.EndDoc();
}
