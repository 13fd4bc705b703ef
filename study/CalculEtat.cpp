// The cam calculations run on the program state's study: on a copy of its inputs, handed
// back once they have run.
#include "CalculEtat.h"

#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"

#include <memory>
#include <utility>

namespace {

// Results of a calculation into the state: the arrays it wrote replace the state's (whose
// memory serves the next calculation), those it did not write (a study refused before it
// sized them, a type without them) stay, as when the calculation ran on the whole study.
void RendResultats(ResultatsCame& calcul, ResultatsCame& etat)
{
    PourChaqueTableauPoints(calcul, etat, [](auto& nouveau, auto& tableau) {
        if (nouveau.empty())
            nouveau.swap(tableau);
    });
    // The arrays the state gives up serve the next calculation: it writes its points into
    // their memory rather than into fresh pages (some 1.5 MB at 10 points a degree).
    GardeTableauxPoints(std::move(etat));
    etat = std::move(calcul);
}

} // namespace

CameEnCalcul CameDeLEtat()
{
    CameEnCalcul c;
    static_cast<DonneesEtudeCame&>(c) = *Etat.Came;
    // The extremes of the state's results, without their points: the calculation writes every
    // array it sizes, and what it does not write stays as it was.
    static_cast<ResultatsCame&>(c) = ResultatsSansPoints(*Etat.Came);
    return c;
}

void RendALEtat(CameEnCalcul&& c)
{
    CameEnCalcul& etat = *Etat.Came;
    static_cast<DonneesEtudeCame&>(etat) = std::move(static_cast<DonneesEtudeCame&>(c));
    RendResultats(c, etat);
}

IssueCame CalculeEnPlace(CameEnCalcul& c, const CatalogueLois& lois, TypeCame type)
{
    IssueCame issue = CalculeEtude(c, lois, type, std::move(static_cast<ResultatsCame&>(c)));
    c.Type = type;
    static_cast<ResultatsCame&>(c) = std::move(issue.Resultats);
    return issue;
}
IssueCame CalculeEnPlace(CameEnCalcul& c, const CatalogueLois& lois) { return CalculeEnPlace(c, lois, c.Type); }

CalculConjugue CalculeConjugueeEnPlace(CameEnCalcul& c, const CatalogueLois& lois)
{
    CalculConjugue issue = CalculeEtudeConjuguee(c, lois, std::move(static_cast<ResultatsCame&>(c)));
    c.Type = TypeCame::ConjuguesOscillation;
    static_cast<ResultatsCame&>(c) = std::move(issue.Resultats);
    return issue;
}

namespace {

// A whole calculation on a copy of the state's inputs, taken back once it has run: an error
// in the middle leaves the state's study and results as they were, a study refused before
// its points were sized the results of the last calculation.
IssueCame CalculeSurCopie(TypeCame type)
{
    CameEnCalcul c = CameDeLEtat();
    const std::shared_ptr<const CatalogueLois> lois = Etat.Lois;
    IssueCame issue = CalculeEnPlace(c, *lois, type);
    RendALEtat(std::move(c));
    if (issue.Reussi)
        Etat.Document->NoteCalcul();
    return issue;
}

} // namespace

IssueCame CalculeCameAngulaire() { return CalculeSurCopie(TypeCame::Angulaire); }
IssueCame CalculeCameLineaire() { return CalculeSurCopie(TypeCame::Lineaire); }
IssueCame CalculeCameCylindrique() { return CalculeSurCopie(TypeCame::Cylindrique); }
IssueCame CalculeCameOscillation() { return CalculeSurCopie(TypeCame::Oscillation); }

CalculConjugue CalculeCamesConjuguees()
{
    // Computed on a copy: a run-time error leaves the state's study as it was. What a pair
    // that failed a check computed goes back, for its window shows the cams it has.
    CameEnCalcul c = CameDeLEtat();
    const std::shared_ptr<const CatalogueLois> lois = Etat.Lois;
    const CalculConjugue issue = CalculeConjugueeEnPlace(c, *lois);
    // A pair refused before either cam was computed gives nothing back: the state keeps the
    // results of the last calculation, which its window goes on showing, marked stale.
    if (issue.Cames == 0)
        return issue;
    RendALEtat(std::move(c));
    // A pair refused keeps the calculation before it in the document: its results are no
    // longer current, and what was not saved is still asked about.
    if (issue.Reussi)
        Etat.Document->NoteCalcul();
    return issue;
}
