// The cam engine run on the program state's study, for the windows, readers and
// calculations that keep it there.
#include "Calcul.h"
#include "Conjuguees.h"
#include "Geometrie.h"

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

#include <utility>

namespace {

// The state's study lent to the engine for one step, with the state's error flag in and out.
struct CameEtat {
    CameEnCalcul& c = *Etat.Came;
    CameEtat() { c.Erreur = Etat.Erreur; }
    ~CameEtat() { Etat.Erreur = c.Erreur; }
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
    CameEnCalcul c = *Etat.Came;
    c.Erreur = false;
    return c;
}

void RendALEtat(CameEnCalcul&& c)
{
    Etat.Erreur = c.Erreur;
    *Etat.Came = std::move(c);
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
    // Computed on a copy: a run-time error leaves the state's study as it was. What a pair
    // that failed a check computed goes back, for its window shows the cams it has.
    CameEnCalcul c = CameDeLEtat();
    const CalculConjugue issue = CalculeEtudeConjuguee(c);
    RendALEtat(std::move(c));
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
