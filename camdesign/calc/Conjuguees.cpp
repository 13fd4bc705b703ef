#include "Conjuguees.h"

#include "MoteurCame.h"
#include "Geometrie.h"
#include "platform/Avis.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TypeCame Type = TypeCame::ConjuguesOscillation;

// Segments k of the pass: the law of arm R1 as given, turned back by `decalage` degrees.
void AnglesDuPassage(const DonneesEtudeCame& c, std::vector<SegmentLoi>& segments, double decalage)
{
    for (int k = 1; k <= c.NbSegments; ++k) {
        const SegmentLoi& loi = c.SegmentsConjugues[static_cast<size_t>(k)];
        SegmentLoi& s = segments[static_cast<size_t>(k)];
        s.AngleDebut = loi.AngleDebut - decalage;
        s.AngleFin = loi.AngleFin - decalage;
    }
}

// The working segments built from the law as given; the time follows the speed as it
// stands now, which may have been edited after the segments were entered.
std::vector<SegmentLoi> SegmentsDeTravail(const DonneesEtudeCame& c)
{
    const size_t nb = static_cast<size_t>(c.NbSegments) + 1;
    std::vector<SegmentLoi> segments(nb);
    for (size_t k = 1; k < nb; ++k) {
        const SegmentLoi& loi = c.SegmentsConjugues[k];
        SegmentLoi& s = segments[k];
        s.AngleDebut = loi.AngleDebut;
        s.AngleFin = loi.AngleFin;
        s.Duree = loi.Duree;
        s.NomLoi = loi.NomLoi;
        s.CoefS = loi.CoefS;
        s.Temps = c.VitesseCame > 0 ? loi.Duree / c.VitesseCame / 6 : 0;
    }
    return segments;
}

// The mechanism of pass `came` (1 guide, 2 follower): its own arm and roller, no arm
// offset, and no external force, for nothing of a conjugate study sets one.
CalculCame::Passe PasseDeCame(const DonneesEtudeCame& c, int came, const std::vector<SegmentLoi>& segments)
{
    return {came == 1 ? c.LongueurBrasGuide : c.LongueurBrasSuiveur,
            came == 1 ? c.RayonGaletGuide : c.RayonGaletSuiveur,
            0,
            0,
            0,
            &segments};
}

void GardeExtremes(ResultatsCame& c, int came)
{
    if (came == 1) {
        c.RayonMaxiGuide = c.RayonMaxi;
        c.RayonMiniGuide = c.RayonMini;
        c.AnglePressionMaxiGuide = c.AnglePressionMaxi;
        c.VitesseGaletGuideMaxi = c.VitesseGaletMaxi;
        c.VitesseGaletGuideMoyenne = c.VitesseGaletMoyenne;
        c.VitesseGaletGuideMaxiExacte = c.VitesseGaletMaxiExacte;
        c.VitesseGaletGuideMoyenneExacte = c.VitesseGaletMoyenneExacte;
    } else {
        c.RayonMaxiSuiveuse = c.RayonMaxi;
        c.RayonMiniSuiveuse = c.RayonMini;
        c.AnglePressionMaxiSuiveuse = c.AnglePressionMaxi;
        c.VitesseGaletSuiveurMaxi = c.VitesseGaletMaxi;
        c.VitesseGaletSuiveurMoyenne = c.VitesseGaletMoyenne;
        c.VitesseGaletSuiveurMaxiExacte = c.VitesseGaletMaxiExacte;
        c.VitesseGaletSuiveurMoyenneExacte = c.VitesseGaletMoyenneExacte;
    }
}

// The extremes' starting value: never 0, for the curves are scaled by it.
constexpr double DepartExtremes = 0.1;

void RemetExtremesConjugues(ResultatsCame& c)
{
    c.ForceMaxi = DepartExtremes;
    c.CoupleMaxi = DepartExtremes;
    c.PositionForceMaxi = 0;
    c.PositionCoupleMaxi = 0;
    c.GaletForceMaxi = 1;
    c.ForceMaxiSousDepart = c.PositionForceMaxiSousDepart = 0;
    c.CoupleMaxiSousDepart = c.PositionCoupleMaxiSousDepart = 0;
    for (int g = 0; g < 3; ++g) {
        c.ForceMaxiParGalet[g] = 0;
        c.PositionForceMaxiParGalet[g] = 0;
    }
}

} // namespace

QString NomGaletForceMaxi(const ResultatsCame& c)
{
    return c.GaletForceMaxi == 2 ? QStringLiteral("G2") : QStringLiteral("G1");
}

bool PasConjugueAdmis(const QString& pas)
{
    // Read as every field reads a number: "2,4" or "1x0" is none, never a leading 2 or 1.
    const std::optional<double> v = NombreStrict(pas);
    return v && (*v == 1 || *v == 2 || *v == 4 || *v == 5 || *v == 8 || *v == 10);
}

namespace {
CalculConjugue CalculeLesDeuxCames(CalculCame& calcul)
{
    const DonneesEtudeCame& d = calcul.Etude();
    ResultatsCame& c = calcul.Resultats();
    CalculConjugue issue;

    if (d.NbSegments < 1 || d.SegmentsConjugues.size() < static_cast<size_t>(d.NbSegments) + 1) {
        calcul.Dit({Tx(69), Icone::Exclamation});
        return issue;
    }
    std::vector<SegmentLoi> segments = SegmentsDeTravail(d);
    calcul.PrendPasse(Type, PasseDeCame(d, 1, segments));
    // The spans in points for the two passes, in the calculation only.
    if (!calcul.ControleEtude(Type) || !calcul.PrendSegments())
        return issue;
    // Two cams that hold one arm between them close on the turn, or they jump: refused
    // before either pass, whose own checks would only say what follows from it.
    if (const std::optional<Libelle> ouvert = AvertissementTourOuvert(d, Type, segments)) {
        calcul.Dit({*ouvert, Icone::Exclamation});
        return issue;
    }
    calcul.DimensionnePoints(true, true);
    // They start above 0 so that a curve never divides by 0.
    RemetExtremesConjugues(c);

    for (int came = 1; came <= 2; ++came) {
        if (came == 2) {
            // The follower's law is a result: the study keeps the law as given.
            AnglesDuPassage(d, segments, d.AngleBrasConjugues);
            c.SegmentsSuiveur = segments;
        }
        calcul.PrendPasse(Type, PasseDeCame(d, came, segments));
        // The pass's angles into the run's segments; their spans were taken above.
        if (!calcul.PrendSegments() || !calcul.CinematiqueAngulaire() || !calcul.ProfilPlan()) {
            issue.Cames = 0;
            return issue;
        }
        GardeExtremes(c, came);
        const bool suivie = CalculGeometrie(calcul, came);
        // A pair whose loaded roller jams somewhere is not shown at all.
        if (came == 2 && calcul.SignaleBlocages()) {
            issue.Cames = 0;
            return issue;
        }
        issue.Cames = came;
        if (!suivie)
            return issue;
    }
    issue.Reussi = true;
    return issue;
}
} // namespace

CalculConjugue CalculeEtudeConjuguee(const DonneesEtudeCame& c, const CatalogueLois& lois, ResultatsCame depart)
{
    CalculCame calcul(c, lois, std::move(depart));
    CalculConjugue issue = CalculeLesDeuxCames(calcul);
    issue.Messages = calcul.PrendAvis();
    issue.Resultats = calcul.PrendResultats();
    return issue;
}

bool CalculGeometrie(CalculCame& calcul, int came)
{
    ResultatsCame& c = calcul.Resultats();
    // The guide pass gives G1's forces; the follower pass shares the load between the rollers.
    if (came == 2)
        RemetExtremesConjugues(c);
    for (int i = 0; i <= c.NbPoints; ++i) {
        const size_t j = static_cast<size_t>(i);
        PointLoi& point = c.PointsLoi[j];
        PointProfil& profil = c.PointsProfil[j];
        if (came == 1) {
            c.PointsAngulairesConjugues[j] = c.PointsAngulaires[j];
            point.AngleBrasGuide = point.AngleBras;
            point.RayonGuide = point.Position;
            profil.AnglePressionGuide = profil.AnglePression;
            profil.XGuide = profil.XInterieur;
            profil.YGuide = profil.YInterieur;
            profil.DirectionGaletGuide = profil.DirectionGalet;
            calcul.ForcesConjuguees(i);
        } else {
            point.AngleBrasSuiveur = point.AngleBras;
            point.RayonSuiveur = point.Position;
            profil.XSuiveur = profil.XInterieur;
            profil.YSuiveur = profil.YInterieur;
            profil.DirectionGaletSuiveur = profil.DirectionGalet;
            calcul.ForcesConjugueesSuiveur(i);
        }
    }
    calcul.AffineForcesConjuguees(came);
    // The check itself only informs; for a conjugate pair a profile the roller cannot
    // follow stops the pair.
    const bool suivie = calcul.ControleCourbure() && calcul.ContreDepouilles() == 0;
    if (!suivie)
        calcul.Dit({Tx(came == 1 ? 655 : 656), Icone::Information});
    return suivie;
}


double RotationDepart(const ResultatsCame& c, int came)
{
    if (c.PointsProfil.empty())
        return 0;
    const PointProfil& p0 = c.PointsProfil[0];
    return -(came == 1 ? p0.DirectionGaletGuide : p0.DirectionGaletSuiveur);
}

QString GaletPorteur(const ResultatsCame& c, int i)
{
    const bool suiveur = i >= 0 && i < static_cast<int>(c.PointsLoi.size())
                         && c.PointsLoi[static_cast<size_t>(i)].ForceSuiveur != 0;
    return suiveur ? QStringLiteral("G2") : QStringLiteral("G1");
}

ForceGalet ForceMaxiGalet(const ResultatsCame& c, int galet)
{
    ForceGalet m;
    const int n = std::min(c.NbPoints, static_cast<int>(c.PointsLoi.size()) - 1);
    for (int i = 0; i <= n; ++i) {
        const PointLoi& p = c.PointsLoi[static_cast<size_t>(i)];
        if ((GaletPorteur(c, i) == QLatin1String("G2")) != (galet == 2))
            continue;
        const double f = std::fabs(galet == 2 ? p.ForceSuiveur : p.ForceGuide);
        if (!m.porte || f > m.force) {
            m.force = f;
            m.angle = p.AngleCame;
        }
        m.porte = true;
    }
    // The motion's own peak between the rows, where the calculation found one higher.
    if (m.porte && galet >= 1 && galet <= 2 && c.ForceMaxiParGalet[galet] > m.force) {
        m.force = c.ForceMaxiParGalet[galet];
        m.angle = c.PositionForceMaxiParGalet[galet];
    }
    return m;
}

double ValeurSignee(const ResultatsCame& c, double PointLoi::*champ, double taille, double angle)
{
    // The rows within a step of the peak carry its sign (the largest of them, where the
    // load changes sign between two rows); the nearest row where none stands that close.
    const int n = std::min(c.NbPoints, static_cast<int>(c.PointsLoi.size()) - 1);
    const double pas = n > 0 ? std::fabs(c.PointsLoi[static_cast<size_t>(n)].AngleCame - c.PointsLoi[0].AngleCame) / n : 0;
    double signe = 1, proche = HUGE_VAL, grand = -1;
    for (int i = 0; i <= n; ++i) {
        const PointLoi& p = c.PointsLoi[static_cast<size_t>(i)];
        const double ecart = std::fabs(p.AngleCame - angle), v = p.*champ;
        if (ecart <= pas * 1.000001 && std::fabs(v) > grand) {
            grand = std::fabs(v);
            signe = v < 0 ? -1 : 1;
        } else if (grand < 0 && ecart < proche) {
            proche = ecart;
            signe = v < 0 ? -1 : 1;
        }
    }
    return std::copysign(std::fabs(taille), signe);
}

namespace {
ForceGalet ExtremeAffiche(const ResultatsCame& c, double PointLoi::*champ, double maxi, double position,
                          double sousDepart, double positionSousDepart)
{
    ForceGalet vrai;
    const int n = std::min(c.NbPoints, static_cast<int>(c.PointsLoi.size()) - 1);
    for (int i = 0; i <= n; ++i) {
        const PointLoi& p = c.PointsLoi[static_cast<size_t>(i)];
        const double v = std::fabs(p.*champ);
        if (v > vrai.force) {
            vrai.force = v;
            vrai.angle = p.AngleCame;
        }
    }
    vrai.porte = vrai.force > 0;
    // Only the starting value stands above every point: a kept extreme is a point's, or the
    // motion's own between them.
    if (maxi == DepartExtremes && vrai.force < maxi) {
        if (sousDepart > vrai.force) {
            vrai.force = sousDepart;
            vrai.angle = positionSousDepart;
        }
    } else {
        vrai = {maxi, position, true};
    }
    vrai.force = ValeurSignee(c, champ, vrai.force, vrai.angle);
    return vrai;
}
} // namespace

ForceGalet ForceMaxiAffichee(const ResultatsCame& c)
{
    return ExtremeAffiche(c, &PointLoi::Force, c.ForceMaxi, c.PositionForceMaxi, c.ForceMaxiSousDepart,
                          c.PositionForceMaxiSousDepart);
}

ForceGalet CoupleMaxiAffiche(const ResultatsCame& c)
{
    return ExtremeAffiche(c, &PointLoi::Couple, c.CoupleMaxi, c.PositionCoupleMaxi, c.CoupleMaxiSousDepart,
                          c.PositionCoupleMaxiSousDepart);
}

ForceGalet ForceMaxiMontree(const CameEnCalcul& c)
{
    if (c.Type == TypeCame::ConjuguesOscillation)
        return ForceMaxiAffichee(c);
    return {ValeurSignee(c, &PointLoi::Force, c.ForceMaxi, c.PositionForceMaxi), c.PositionForceMaxi, true};
}

ForceGalet CoupleMaxiMontre(const CameEnCalcul& c)
{
    if (c.Type == TypeCame::ConjuguesOscillation)
        return CoupleMaxiAffiche(c);
    return {ValeurSignee(c, &PointLoi::Couple, c.CoupleMaxi, c.PositionCoupleMaxi), c.PositionCoupleMaxi, true};
}
