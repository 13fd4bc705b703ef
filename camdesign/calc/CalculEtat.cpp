// The cam calculations run on the program state's study: on a copy, handed back whole.
#include "Calcul.h"
#include "Conjuguees.h"

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

#include <utility>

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
