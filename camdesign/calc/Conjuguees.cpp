#include "Conjuguees.h"

#include "Calcul.h"
#include "Geometrie.h"
#include "platform/Avis.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Type = QStringLiteral("ConjuguesOscillation");

// Segments k of the pass: the law of arm R1 as given, turned back by `decalage` degrees.
void AnglesDuPassage(double decalage)
{
    for (int k = 1; k <= Etat.NbSegments; ++k) {
        const SegmentLoi& loi = Etat.SegmentsConjugues[static_cast<size_t>(k)];
        SegmentLoi& s = Etat.Segments[static_cast<size_t>(k)];
        s.AngleDebut = loi.AngleDebut - decalage;
        s.AngleFin = loi.AngleFin - decalage;
    }
}

// The working segments rebuilt from the law as given; the time follows the speed as it
// stands now, which may have been edited after the segments were entered.
void SegmentsDeTravail()
{
    const size_t nb = static_cast<size_t>(Etat.NbSegments) + 1;
    if (Etat.Segments.size() < nb)
        Etat.Segments.resize(nb);
    for (size_t k = 1; k < nb; ++k) {
        const SegmentLoi& loi = Etat.SegmentsConjugues[k];
        SegmentLoi& s = Etat.Segments[k];
        s.AngleDebut = loi.AngleDebut;
        s.AngleFin = loi.AngleFin;
        s.Duree = loi.Duree;
        s.NomLoi = loi.NomLoi;
        s.CoefS = loi.CoefS;
        s.Temps = Etat.VitesseCame > 0 ? loi.Duree / Etat.VitesseCame / 6 : 0;
    }
}

void ArmeDuPassage(int came)
{
    Etat.LongueurBras = came == 1 ? Etat.LongueurBrasGuide : Etat.LongueurBrasSuiveur;
    Etat.RayonGalet = came == 1 ? Etat.RayonGaletGuide : Etat.RayonGaletSuiveur;
}

void GardeExtremes(int came)
{
    if (came == 1) {
        Etat.RayonMaxiGuide = Etat.RayonMaxi;
        Etat.RayonMiniGuide = Etat.RayonMini;
        Etat.AnglePressionMaxiGuide = Etat.AnglePressionMaxi;
        Etat.VitesseGaletGuideMaxi = Etat.VitesseGaletMaxi;
        Etat.VitesseGaletGuideMoyenne = Etat.VitesseGaletMoyenne;
    } else {
        Etat.RayonMaxiSuiveuse = Etat.RayonMaxi;
        Etat.RayonMiniSuiveuse = Etat.RayonMini;
        Etat.AnglePressionMaxiSuiveuse = Etat.AnglePressionMaxi;
        Etat.VitesseGaletSuiveurMaxi = Etat.VitesseGaletMaxi;
        Etat.VitesseGaletSuiveurMoyenne = Etat.VitesseGaletMoyenne;
    }
}

void RemetExtremesConjugues()
{
    Etat.ForceMaxi = 0.1;
    Etat.CoupleMaxi = 0.1;
    Etat.PositionForceMaxi = 0;
    Etat.PositionCoupleMaxi = 0;
    Etat.GaletForceMaxi = 1;
}

} // namespace

QString NomGaletForceMaxi()
{
    return Etat.GaletForceMaxi == 2 ? QStringLiteral("G2") : QStringLiteral("G1");
}

bool PasConjugueAdmis(const QString& pas)
{
    return Val(pas) != 0 && QStringLiteral("1,2,4,5,8,10").contains(pas);
}

namespace {
CalculConjugue CalculeLesDeuxCames()
{
    CalculConjugue issue;
    Etat.DonneesASauver = false;
    Etat.ResultatsPrets = false;
    Etat.TypeCame = Type;
    Etat.AnglePO1A = 0;
    // Nothing of a conjugate study sets them: an earlier study's forces must not count.
    Etat.ForceExterieureX = 0;
    Etat.ForceExterieureY = 0;
    Etat.Erreur = false;

    if (Etat.NbSegments < 1 || Etat.SegmentsConjugues.size() < static_cast<size_t>(Etat.NbSegments) + 1) {
        Signale({Texte(69), Icone::Exclamation});
        Etat.Erreur = true;
        return issue;
    }
    SegmentsDeTravail();
    if (!ControleEtude(Type))
        return issue;

    // Spans in points for the two passes; degrees and times come back on every exit.
    DureesEnPoints durees;
    if (!durees.Valide())
        return issue;
    const size_t n = static_cast<size_t>(Etat.NbPoints) + 1;
    Etat.PointsLoi.assign(n, PointLoi{});
    Etat.PointsAngulaires.assign(n, PointCinematique{});
    Etat.PointsAngulairesConjugues.assign(n, PointCinematique{});
    Etat.PointsProfil.assign(n, PointProfil{});
    // They start above 0 so that a curve never divides by 0.
    RemetExtremesConjugues();

    for (int came = 1; came <= 2; ++came) {
        ArmeDuPassage(came);
        AnglesDuPassage(came == 1 ? 0 : Etat.AngleBrasConjugues);
        Etat.Erreur = false;
        CinematiqueAngulaire();
        if (Etat.Erreur) {
            issue.Cames = 0;
            return issue;
        }
        Etat.Erreur = false;
        ProfilPlan();
        if (Etat.Erreur) {
            issue.Cames = 0;
            return issue;
        }
        GardeExtremes(came);
        Etat.Erreur = false;
        CalculGeometrie(came);
        // A pair whose loaded roller jams somewhere is not shown at all.
        if (came == 2 && SignaleBlocages()) {
            Etat.Erreur = true;
            issue.Cames = 0;
            return issue;
        }
        issue.Cames = came;
        if (Etat.Erreur)
            return issue;
    }
    issue.Reussi = true;
    Etat.DonneesASauver = true;
    Etat.EtudeEnregistree = false;
    Etat.ResultatsPrets = true;
    return issue;
}
} // namespace

CalculConjugue CalculeCamesConjuguees()
{
    ReleveAvis avis;
    CalculConjugue issue = CalculeLesDeuxCames();
    // Computed, yet not one turn: told as for a single cam, the spans in degrees again.
    if (issue.Reussi)
        SignaleTourOuvert(Type);
    issue.Messages = avis.Prend();
    return issue;
}

void CalculGeometrie(int came)
{
    // The guide pass gives G1's forces; the follower pass shares the load between the rollers.
    if (came == 2)
        RemetExtremesConjugues();
    for (int i = 0; i <= Etat.NbPoints; ++i) {
        const size_t j = static_cast<size_t>(i);
        PointLoi& point = Etat.PointsLoi[j];
        PointProfil& profil = Etat.PointsProfil[j];
        if (came == 1) {
            Etat.PointsAngulairesConjugues[j] = Etat.PointsAngulaires[j];
            point.AngleBrasGuide = point.AngleBras;
            point.RayonGuide = point.Position;
            profil.AnglePressionGuide = profil.AnglePression;
            profil.XGuide = profil.XInterieur;
            profil.YGuide = profil.YInterieur;
            profil.DirectionGaletGuide = profil.DirectionGalet;
            ForcesConjuguees(i);
        } else {
            point.AngleBrasSuiveur = point.AngleBras;
            point.RayonSuiveur = point.Position;
            profil.XSuiveur = profil.XInterieur;
            profil.YSuiveur = profil.YInterieur;
            profil.DirectionGaletSuiveur = profil.DirectionGalet;
            ForcesConjugueesSuiveur(i);
        }
    }
    Etat.Erreur = false;
    ControleCourbure();
    // The check itself only informs; for a conjugate pair a profile the roller cannot
    // follow stops the pair.
    if (ProfilEnContreDepouille())
        Etat.Erreur = true;
    if (Etat.Erreur)
        Signale({Texte(came == 1 ? 655 : 656), Icone::Information});
}

bool ProfilEnContreDepouille()
{
    const int pas = std::max(1, Etat.PointsParDegre);
    const double Rg = Etat.RayonGalet;
    const int n = std::min(Etat.NbPoints, static_cast<int>(Etat.PointsProfil.size()) - 1);
    for (int i = 0; i <= n; i += pas) {
        const PointProfil& pp = Etat.PointsProfil[static_cast<size_t>(i)];
        if (pp.RayonCourbure > 0 && std::fabs(pp.RayonCourbure) < Rg)
            return true;
        if (pp.RayonCourbure < 0 && std::fabs(pp.RayonCourbureInterieur) < Rg)
            return true;
    }
    return false;
}

double RotationDepart(int came)
{
    if (Etat.PointsProfil.empty())
        return 0;
    const PointProfil& p0 = Etat.PointsProfil[0];
    return -(came == 1 ? p0.DirectionGaletGuide : p0.DirectionGaletSuiveur);
}

QString GaletPorteur(int i)
{
    const bool suiveur = i >= 0 && i < static_cast<int>(Etat.PointsLoi.size())
                         && Etat.PointsLoi[static_cast<size_t>(i)].ForceSuiveur != 0;
    return suiveur ? QStringLiteral("G2") : QStringLiteral("G1");
}

ForceGalet ForceMaxiGalet(int galet)
{
    ForceGalet m;
    const int n = std::min(Etat.NbPoints, static_cast<int>(Etat.PointsLoi.size()) - 1);
    for (int i = 0; i <= n; ++i) {
        const PointLoi& p = Etat.PointsLoi[static_cast<size_t>(i)];
        if ((GaletPorteur(i) == QLatin1String("G2")) != (galet == 2))
            continue;
        const double f = std::fabs(galet == 2 ? p.ForceSuiveur : p.ForceGuide);
        if (!m.porte || f > m.force) {
            m.force = f;
            m.angle = CInt(p.AngleCame);
        }
        m.porte = true;
    }
    return m;
}
