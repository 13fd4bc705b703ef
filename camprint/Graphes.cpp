#include "ImpressionCames.h"
#include "TextesImpression.h"

#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double L = 20, W = 160, H = 60, M = 2.5, T1 = 40, G = 20;

struct Cadre {
    QString libelle; // label text, extreme and unit already joined
    double extreme;
    std::function<double(int)> valeur;
    int couleur;
};

void PageGraphe(const QString& titre, const std::vector<Cadre>& cadres)
{
    CommenceImpressionSansTableau();
    Imprimante& P = Printer();
    EntetePage(Texte(134));
    ImprimeLigneListe(QString());
    ImprimeLigneListe(Blancs(25) + titre);
    P.ScaleMode(EchelleImpression::Millimetres);
    const double A = H / 2 - 2 * M;
    const double X0 = L + M;
    const double Wp = W - 2 * M;
    const int n = std::max(0, EtudeImprimee().NbPoints);
    for (size_t k = 0; k < cadres.size(); ++k) {
        const Cadre& c = cadres[k];
        const double Tk = T1 + k * (H + G);
        const double Yk = Tk + H / 2;
        P.PSet(L, Tk - 5);
        P.Print(c.libelle);
        P.DrawWidth(4);
        P.Rectangle(L, Tk, L + W, Tk + H);
        P.DrawWidth(1);
        if (k == 0)
            P.Line(X0, Tk + M, X0, Yk + A);
        else
            P.Line(X0, Yk + A, X0, Yk - A);
        P.Line(X0, Yk, L + W - 2 * M, Yk);
        // A curve whose extreme is 0 is the zero line itself.
        const double e = std::fabs(c.extreme);
        const double echelle = e > 0 && std::isfinite(e) ? A / e : 0;
        P.CurrentX(X0);
        P.CurrentY(Yk - c.valeur(0) * echelle);
        for (int i = 1; i <= n; ++i)
            P.LineTo(X0 + i * Wp / n, Yk - c.valeur(i) * echelle, Imprimante::Couleur(c.couleur));
    }
    P.EndDoc();
}

QString LibelleExtreme(int texte, double extreme, const QString& masque, const QString& unite)
{
    return Texte(texte) + Blancs(10) + Texte(442) + QStringLiteral(" ") + NombrePapier(extreme, masque) + unite;
}

double Loi(int i, double PointLoi::*champ)
{
    return i >= 0 && i < static_cast<int>(EtudeImprimee().PointsLoi.size()) ? EtudeImprimee().PointsLoi[i].*champ : 0;
}

double Angulaire(const std::vector<PointCinematique>& points, int i, double PointCinematique::*champ)
{
    return i >= 0 && i < static_cast<int>(points.size()) ? points[i].*champ : 0;
}

} // namespace

void ImprimeGraphMouvement()
{
    const bool cylindre = EtudeImprimee().Type == TypeCame::Cylindrique || EtudeImprimee().Type == TypeCame::Oscillation;
    const QString m = QStringLiteral("###.##");
    // Each label gives its curve's extreme. An oscillating arm's RayonMaxi is the drum's
    // length, which only scales the curve: its label is the roller centre's highest position.
    double position = EtudeImprimee().RayonMaxi;
    if (EtudeImprimee().Type == TypeCame::Oscillation) {
        const int n = std::min(EtudeImprimee().NbPoints, static_cast<int>(EtudeImprimee().PointsLoi.size()) - 1);
        for (int i = 0; i <= n; ++i)
            position = i == 0 ? EtudeImprimee().PointsLoi[0].Position : std::max(position, EtudeImprimee().PointsLoi[static_cast<size_t>(i)].Position);
    }
    PageGraphe(Texte(cylindre ? 447 : 448),
               {{LibelleExtreme(441, position, m, QStringLiteral(" mm")), EtudeImprimee().RayonMaxi,
                 [](int i) { return Loi(i, &PointLoi::Position); }, 0},
                {LibelleExtreme(443, EtudeImprimee().VitesseMaxi, m, QStringLiteral(" m/s")), EtudeImprimee().VitesseMaxi,
                 [](int i) { return Loi(i, &PointLoi::Vitesse); }, 9},
                {LibelleExtreme(444, EtudeImprimee().AccelerationMaxi, m, QStringLiteral(" m/s²")), EtudeImprimee().AccelerationMaxi,
                 [](int i) { return Loi(i, &PointLoi::Acceleration); }, 4}});
}

void ImprimeGraphAngulaire()
{
    const bool conjugues = EtudeImprimee().Type == TypeCame::ConjuguesOscillation;
    const std::vector<PointCinematique>& angles = conjugues ? EtudeImprimee().PointsAngulairesConjugues : EtudeImprimee().PointsAngulaires;
    // The conjugate window gives its arm's extremes to three decimals.
    const QString m = conjugues ? QStringLiteral("###.###") : QStringLiteral("###.##");
    // A conjugate pair plots its guide's arm: its label and scale are that arm's own swing,
    // not the extreme left by the follower's pass.
    double position = EtudeImprimee().DeplacementAngulaireMaxi;
    if (conjugues) {
        position = 0;
        for (int i = 0; i <= EtudeImprimee().NbPoints && i < static_cast<int>(angles.size()); ++i)
            position = std::max(position, std::fabs(angles[static_cast<size_t>(i)].Position));
    }
    PageGraphe(Texte(440),
               {{LibelleExtreme(441, position, QStringLiteral("###"), QStringLiteral(" ") + Texte(173)),
                 position,
                 [&angles](int i) { return Angulaire(angles, i, &PointCinematique::Position); }, 0},
                {LibelleExtreme(443, EtudeImprimee().VitesseAngulaireMaxi, m, QStringLiteral(" rad/s")), EtudeImprimee().VitesseAngulaireMaxi,
                 [](int i) { return Angulaire(EtudeImprimee().PointsAngulaires, i, &PointCinematique::Vitesse); }, 9},
                {LibelleExtreme(444, EtudeImprimee().AccelerationAngulaireMaxi, m, QStringLiteral(" rad/s²")),
                 EtudeImprimee().AccelerationAngulaireMaxi,
                 [](int i) { return Angulaire(EtudeImprimee().PointsAngulaires, i, &PointCinematique::Acceleration); }, 4}});
}

void ImprimeGraphForces()
{
    const QString m = QStringLiteral("###.##");
    // A conjugate pair's extremes start above 0 to scale its curves: where that start stands
    // above every point, the labels give the largest point, as its window does.
    // The labels give the signed values of largest size, as the results window does.
    const double force = ForceMaxiMontree(EtudeImprimee()).force, couple = CoupleMaxiMontre(EtudeImprimee()).force;
    PageGraphe(Texte(445), {{LibelleExtreme(446, force, m, QStringLiteral(" N")), EtudeImprimee().ForceMaxi,
                             [](int i) { return Loi(i, &PointLoi::Force); }, 0},
                            {LibelleExtreme(78, couple, m, QStringLiteral(" N·m")), EtudeImprimee().CoupleMaxi,
                             [](int i) { return Loi(i, &PointLoi::Couple); }, 4}});
}
