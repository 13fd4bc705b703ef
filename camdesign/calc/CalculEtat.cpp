// The cam engine run on the program state: the study, its results and its law engine lent
// to it and taken back, for the windows, readers and calculations that keep them there.
#include "Calcul.h"
#include "Conjuguees.h"
#include "Geometrie.h"

#include "state/Etat.h"

#include <utility>

namespace {

// Every field of a study that the state holds, once: each pair goes through `faire`
// (the state's, the value's), so lending, taking back and copying name the same fields.
template <class Faire>
void ChaqueChamp(EtatProgramme& e, CameEnCalcul& c, Faire faire)
{
    faire(e.TypeCame, c.TypeCame);
    faire(e.PointsParDegre, c.PointsParDegre);
    faire(e.NbSegments, c.NbSegments);
    faire(e.Segments, c.Segments);
    faire(e.SegmentsConjugues, c.SegmentsConjugues);
    faire(e.PivotX, c.PivotX);
    faire(e.PivotY, c.PivotY);
    faire(e.LongueurBrasA, c.LongueurBrasA);
    faire(e.LongueurBras, c.LongueurBras);
    faire(e.LongueurBrasGuide, c.LongueurBrasGuide);
    faire(e.LongueurBrasSuiveur, c.LongueurBrasSuiveur);
    faire(e.AnglePO1A, c.AnglePO1A);
    faire(e.AngleBrasConjugues, c.AngleBrasConjugues);
    faire(e.RayonGalet, c.RayonGalet);
    faire(e.RayonGaletGuide, c.RayonGaletGuide);
    faire(e.RayonGaletSuiveur, c.RayonGaletSuiveur);
    faire(e.VitesseCame, c.VitesseCame);
    faire(e.AngleMontage, c.AngleMontage);
    faire(e.MasseBrasA, c.MasseBrasA);
    faire(e.MasseBras, c.MasseBras);
    faire(e.DiametreCylindre, c.DiametreCylindre);
    faire(e.MasseExterieure, c.MasseExterieure);
    faire(e.ForceExterieureX, c.ForceExterieureX);
    faire(e.ForceExterieureY, c.ForceExterieureY);
    faire(e.EpaisseurCame, c.EpaisseurCame);
    faire(e.InertieO1, c.InertieO1);
    faire(e.CoupleO1, c.CoupleO1);
    faire(e.PointsLoiFichier, c.PointsLoiFichier);
    faire(e.NbPoints, c.NbPoints);
    faire(e.PointsLoi, c.PointsLoi);
    faire(e.PointsProfil, c.PointsProfil);
    faire(e.PointsAngulaires, c.PointsAngulaires);
    faire(e.PointsAngulairesConjugues, c.PointsAngulairesConjugues);
    faire(e.VitesseMaxi, c.VitesseMaxi);
    faire(e.AccelerationMaxi, c.AccelerationMaxi);
    faire(e.PositionVitesseMaxi, c.PositionVitesseMaxi);
    faire(e.PositionAccelerationMaxi, c.PositionAccelerationMaxi);
    faire(e.RayonMaxi, c.RayonMaxi);
    faire(e.RayonMini, c.RayonMini);
    faire(e.RayonMaxiGuide, c.RayonMaxiGuide);
    faire(e.RayonMaxiSuiveuse, c.RayonMaxiSuiveuse);
    faire(e.RayonMiniGuide, c.RayonMiniGuide);
    faire(e.RayonMiniSuiveuse, c.RayonMiniSuiveuse);
    faire(e.RayonCourbureMini, c.RayonCourbureMini);
    faire(e.VitesseGaletMaxi, c.VitesseGaletMaxi);
    faire(e.VitesseGaletMoyenne, c.VitesseGaletMoyenne);
    faire(e.VitesseGaletGuideMaxi, c.VitesseGaletGuideMaxi);
    faire(e.VitesseGaletSuiveurMaxi, c.VitesseGaletSuiveurMaxi);
    faire(e.VitesseGaletGuideMoyenne, c.VitesseGaletGuideMoyenne);
    faire(e.VitesseGaletSuiveurMoyenne, c.VitesseGaletSuiveurMoyenne);
    faire(e.DeplacementAngulaireMaxi, c.DeplacementAngulaireMaxi);
    faire(e.DeplacementAngulaireMini, c.DeplacementAngulaireMini);
    faire(e.VitesseAngulaireMaxi, c.VitesseAngulaireMaxi);
    faire(e.AccelerationAngulaireMaxi, c.AccelerationAngulaireMaxi);
    faire(e.PositionVitesseAngulaireMaxi, c.PositionVitesseAngulaireMaxi);
    faire(e.PositionAccelerationAngulaireMaxi, c.PositionAccelerationAngulaireMaxi);
    faire(e.ForceMaxi, c.ForceMaxi);
    faire(e.CoupleMaxi, c.CoupleMaxi);
    faire(e.PositionForceMaxi, c.PositionForceMaxi);
    faire(e.PositionCoupleMaxi, c.PositionCoupleMaxi);
    faire(e.GaletForceMaxi, c.GaletForceMaxi);
    faire(e.AnglePressionMaxi, c.AnglePressionMaxi);
    faire(e.AnglePressionMaxiGuide, c.AnglePressionMaxiGuide);
    faire(e.AnglePressionMaxiSuiveuse, c.AnglePressionMaxiSuiveuse);
    faire(e.MasseCame, c.MasseCame);
    faire(e.InertieCame, c.InertieCame);
    faire(e.InertieBras, c.InertieBras);
    faire(e.CoupleMiseEnVitesse, c.CoupleMiseEnVitesse);
    faire(e.AngleMiseEnVitesse, c.AngleMiseEnVitesse);
    faire(e.RotationProfil, c.RotationProfil);
    faire(e.RotationGuide, c.RotationGuide);
    faire(e.RotationSuiveuse, c.RotationSuiveuse);
    faire(e.NbLois, c.NbLois);
    faire(e.TableLois, c.TableLois);
    faire(e.IndiceLoi, c.IndiceLoi);
    faire(e.Dissymetrie, c.Dissymetrie);
    faire(e.ComplementDissymetrie, c.ComplementDissymetrie);
    faire(e.PointsNormalises, c.PointsNormalises);
}

// The state's study lent to the engine while it lives, and given back whatever the exit:
// the arrays are moved, not copied, so a step called point by point costs nothing.
struct CameEtat {
    CameEnCalcul c;
    CameEtat()
    {
        ChaqueChamp(Etat, c, [](auto& etat, auto& calcul) { calcul = std::move(etat); });
        c.Erreur = Etat.Erreur;
    }
    ~CameEtat()
    {
        ChaqueChamp(Etat, c, [](auto& etat, auto& calcul) { etat = std::move(calcul); });
        Etat.Erreur = c.Erreur;
    }
    CameEtat(const CameEtat&) = delete;
    CameEtat& operator=(const CameEtat&) = delete;
};

template <typename R, typename... A>
R SurEtat(R (*etape)(CameEnCalcul&, A...), A... arguments)
{
    CameEtat etat;
    return etape(etat.c, arguments...);
}

} // namespace

CameEnCalcul CameDeLEtat()
{
    CameEnCalcul c;
    ChaqueChamp(Etat, c, [](const auto& etat, auto& calcul) { calcul = etat; });
    return c;
}

void RendALEtat(CameEnCalcul&& c)
{
    ChaqueChamp(Etat, c, [](auto& etat, auto& calcul) { etat = std::move(calcul); });
    Etat.Erreur = c.Erreur;
}

namespace {

// A whole calculation on a copy of the state's study, taken back once it has run: an error
// in the middle leaves the state's study and results as they were.
std::vector<Avis> CalculeSurCopie(std::vector<Avis> (*calcul)(CameEnCalcul&))
{
    CameEnCalcul c = CameDeLEtat();
    std::vector<Avis> avis = calcul(c);
    RendALEtat(std::move(c));
    return avis;
}

} // namespace

std::vector<Avis> CalculeCameAngulaire() { return CalculeSurCopie(&CalculeEtudeAngulaire); }
std::vector<Avis> CalculeCameLineaire() { return CalculeSurCopie(&CalculeEtudeLineaire); }
std::vector<Avis> CalculeCameCylindrique() { return CalculeSurCopie(&CalculeEtudeCylindrique); }
std::vector<Avis> CalculeCameOscillation() { return CalculeSurCopie(&CalculeEtudeOscillation); }
bool ControleEtude(const QString& typeCame) { return SurEtat<bool, const QString&>(&ControleEtude, typeCame); }
void CinematiqueAngulaire() { SurEtat(&CinematiqueAngulaire); }
void CinematiqueLineaire() { SurEtat(&CinematiqueLineaire); }
void CinematiqueCylindrique() { SurEtat(&CinematiqueCylindrique); }
void CinematiqueOscillation() { SurEtat(&CinematiqueOscillation); }
void ProfilPlan() { SurEtat(&ProfilPlan); }
void ProfilCylindrique() { SurEtat(&ProfilCylindrique); }
void ControleBras() { SurEtat(&ControleBras); }
void ControleCourbure() { SurEtat(&ControleCourbure); }
int PointsContreDepouille() { return SurEtat(&PointsContreDepouille); }
void ControleRainure() { SurEtat(&ControleRainure); }
void ForcesAngulaire() { SurEtat(&ForcesAngulaire); }
void ForcesLineaire() { SurEtat(&ForcesLineaire); }
void ForcesCylindrique() { SurEtat(&ForcesCylindrique); }
void ForcesOscillation() { SurEtat(&ForcesOscillation); }
void ForcesConjuguees(int i) { SurEtat<void, int>(&ForcesConjuguees, i); }
void ForcesConjugueesSuiveur(int i) { SurEtat<void, int>(&ForcesConjugueesSuiveur, i); }

double RayonBras(double x, double y, double L, double a, double b)
{
    const std::optional<double> r = RayonBrasAtteint(x, y, L, a, b);
    Etat.Erreur = !r;
    return r.value_or(0);
}

double RayonBrasVers(double x, double y, double L, double c, double s)
{
    const std::optional<double> r = RayonBrasAtteintVers(x, y, L, c, s);
    Etat.Erreur = !r;
    return r.value_or(0);
}


CalculConjugue CalculeCamesConjuguees()
{
    Etat.DonneesASauver = false;
    Etat.ResultatsPrets = false;
    const CalculConjugue issue = SurEtat(&CalculeEtudeConjuguee);
    if (issue.Reussi) {
        Etat.DonneesASauver = true;
        Etat.EtudeEnregistree = false;
        Etat.ResultatsPrets = true;
    }
    return issue;
}

QString NomGaletForceMaxi()
{
    const CameEtat etat;
    return NomGaletForceMaxi(etat.c);
}

double RotationDepart(int came)
{
    const CameEtat etat;
    return RotationDepart(etat.c, came);
}

QString GaletPorteur(int i)
{
    const CameEtat etat;
    return GaletPorteur(etat.c, i);
}

ForceGalet ForceMaxiGalet(int galet)
{
    const CameEtat etat;
    return ForceMaxiGalet(etat.c, galet);
}
