#include "ImpressionCames.h"
#include "TextesImpression.h"

#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"

#include <algorithm>
#include <numbers>

namespace {

const QString Marge = QStringLiteral("               ");

void Titre(int n)
{
    ImprimeLigneListe(Marge + Texte(n), true);
}

void Valeur(const QString& libelle, int p, int n, const QString& unite, double valeur, const QString& masque)
{
    ImprimeLigneListe(Marge + Coupe(QString(), libelle, p, n) + unite + NombrePapier(valeur, masque));
}

void Position(double valeur)
{
    ImprimeLigneListe(Marge + Coupe(QString(), Texte(478), 40, 40) + QStringLiteral(" : ")
                      + NombrePapier(valeur, MasquePosition));
}

// Label, blanks up to a width shared with the unit, then the unit in brackets; a pair
// of texts longer than the width gets no blank rather than a negative count.
void Degres(const QString& libelle, int w, double valeur, const QString& masque)
{
    const int b = w - libelle.trimmed().size() - Texte(173).trimmed().size();
    ImprimeLigneListe(Marge + libelle + Blancs(b) + QStringLiteral("(") + Texte(173) + QStringLiteral(") : ")
                      + NombrePapier(valeur, masque));
}

void Vide(int n = 1)
{
    for (int i = 0; i < n; ++i)
        ImprimeLigneListe(QString());
}

void LignesVitesseGalet(double maxi, double moyenne)
{
    const QString unite = QStringLiteral("(") + Texte(401) + QStringLiteral(") : ");
    Valeur(Texte(222), 30, 18, unite, maxi, QStringLiteral("###.##"));
    Valeur(Texte(469), 30, 18, unite, moyenne, QStringLiteral("###.##"));
}

// A caption never cut: its blanks up to `n`, or one when it is longer.
void ValeurEntiere(const QString& libelle, int n, const QString& unite, double valeur, const QString& masque)
{
    const int largeur = std::max(n, static_cast<int>(libelle.size()) + 1);
    Valeur(libelle, largeur, largeur, unite, valeur, masque);
}

// The radii of the roller-centre (pitch) curve, as the results window gives them: the
// profile itself runs a roller radius inside and outside them.
void Rayons(double maxi, double mini)
{
    ValeurEntiere(Texte(1602), 28, QStringLiteral("(mm) : "), maxi, QStringLiteral("###.###"));
    ValeurEntiere(Texte(1603), 28, QStringLiteral("(mm) : "), mini, QStringLiteral("###.###"));
}

} // namespace

void ImprimePointsRemarquables()
{
    CommenceImpressionSansTableau();
    const TypeCame t = EtudeImprimee().Type;
    const bool ang = t == TypeCame::Angulaire, lin = t == TypeCame::Lineaire,
               cyl = t == TypeCame::Cylindrique, osc = t == TypeCame::Oscillation,
               cjg = t == TypeCame::ConjuguesOscillation;

    EntetePage(Texte(467));
    Vide();
    Titre(468);
    Vide();
    if (cjg) {
        Titre(647);
        LignesVitesseGalet(EtudeImprimee().VitesseGaletGuideMaxiExacte, EtudeImprimee().VitesseGaletGuideMoyenneExacte);
        Titre(648);
        LignesVitesseGalet(EtudeImprimee().VitesseGaletSuiveurMaxiExacte, EtudeImprimee().VitesseGaletSuiveurMoyenneExacte);
    } else {
        LignesVitesseGalet(EtudeImprimee().VitesseGaletMaxiExacte, EtudeImprimee().VitesseGaletMoyenneExacte);
    }
    Vide(2);
    Titre(470);
    Vide();
    if (ang || lin) {
        Rayons(EtudeImprimee().RayonMaxi, EtudeImprimee().RayonMini);
    } else if (cyl) {
        Valeur(Texte(473), 30, 28, QStringLiteral("(mm) : "), EtudeImprimee().RayonMaxi, QStringLiteral("###.###"));
        Valeur(Texte(474), 30, 28, QStringLiteral("(mm) : "), EtudeImprimee().RayonMini, QStringLiteral("###.###"));
    } else if (cjg) {
        Titre(647);
        Rayons(EtudeImprimee().RayonMaxiGuide, EtudeImprimee().RayonMiniGuide);
        Titre(648);
        Rayons(EtudeImprimee().RayonMaxiSuiveuse, EtudeImprimee().RayonMiniSuiveuse);
    }
    if (!cjg)
        ValeurEntiere(Texte(357), 28, QStringLiteral("(mm) : "), EtudeImprimee().RayonCourbureMini, QStringLiteral("##.##"));
    if (ang || lin || cyl || osc) {
        Degres(Texte(358), 30, AnglePressionMaxiMontre(EtudeImprimee().Type, EtudeImprimee().AnglePressionMaxi),
               QStringLiteral("##.##"));
    } else if (cjg) {
        // As the conjugate window shows them: their size from the arm's normal, to three decimals.
        const auto pression = [](double a) { return std::fabs(a - std::numbers::pi / 2) * 180 / std::numbers::pi; };
        Titre(647);
        Degres(Texte(358), 30, pression(EtudeImprimee().AnglePressionMaxiGuide), QStringLiteral("##.###"));
        Titre(648);
        Degres(Texte(358), 30, pression(EtudeImprimee().AnglePressionMaxiSuiveuse), QStringLiteral("##.###"));
    }
    Vide(2);
    Titre(476);
    Vide();
    if (!cjg) {
        const int vitesse = ang || lin ? 477 : 480;
        const int acceleration = ang || lin ? 479 : 481;
        Valeur(Texte(vitesse), 35, 35, QStringLiteral("(m/s) : "), EtudeImprimee().VitesseMaxi, QStringLiteral("##.##"));
        Position(EtudeImprimee().PositionVitesseMaxi);
        Valeur(Texte(acceleration), 35, 34, QStringLiteral("(m/s²) : "), EtudeImprimee().AccelerationMaxi,
               QStringLiteral("##.##"));
        Position(EtudeImprimee().PositionAccelerationMaxi);
    }
    Vide();
    if (ang || osc || cjg) {
        // The conjugate window gives its arm's extremes to three decimals: so does its paper.
        const QString m = cjg ? QStringLiteral("##.###") : QStringLiteral("##.##");
        Valeur(Texte(482), 40, 33, QStringLiteral("(rad/s) : "), EtudeImprimee().VitesseAngulaireMaxi, m);
        Position(EtudeImprimee().PositionVitesseAngulaireMaxi);
        Valeur(Texte(483), 40, 32, QStringLiteral("(rad/s²) : "), EtudeImprimee().AccelerationAngulaireMaxi, m);
        Position(EtudeImprimee().PositionAccelerationAngulaireMaxi);
        Vide();
    }
    // A conjugate pair names the roller that carries the largest force.
    const QString force = cjg ? Texte(484) + QLatin1Char(' ') + NomGaletForceMaxi(EtudeImprimee()) : Texte(ang || osc ? 484 : 486);
    // The signed values of largest size, as the window shows them; a pair with no load at
    // a point shows 0 at no cam angle.
    const ForceGalet forceMaxi = ForceMaxiMontree(EtudeImprimee());
    Valeur(force, 40, 37, QStringLiteral("(N) : "), forceMaxi.force, QStringLiteral("####.##"));
    if (forceMaxi.porte)
        Position(forceMaxi.angle);
    if (cjg) {
        // The other roller's own largest force, as the window gives it.
        const int autre = EtudeImprimee().GaletForceMaxi == 2 ? 1 : 2;
        const ForceGalet f = ForceMaxiGalet(EtudeImprimee(), autre);
        Valeur(Texte(484) + (autre == 2 ? QStringLiteral(" G2") : QStringLiteral(" G1")), 40, 37,
               QStringLiteral("(N) : "), f.porte ? f.force : 0.0, QStringLiteral("####.##"));
        if (f.porte && f.force > 0)
            Position(f.angle);
    }
    const ForceGalet coupleMaxi = CoupleMaxiMontre(EtudeImprimee());
    Valeur(Texte(485), 40, 35, QStringLiteral("(N·m) : "), coupleMaxi.force, QStringLiteral("###.##"));
    if (coupleMaxi.porte)
        Position(coupleMaxi.angle);
    if (cyl) {
        Vide(2);
        Valeur(Texte(487) + QStringLiteral(" 0.25 s"), 38, 37, QStringLiteral(" (N·m) : "), EtudeImprimee().CoupleMiseEnVitesse,
               QStringLiteral("###.##"));
        Degres(Texte(394), 41, EtudeImprimee().AngleMiseEnVitesse, QStringLiteral("###.##"));
    }
    Printer().EndDoc();
}
