/*
 * Defines the shared state's copy and reset, clears a closing database's handles, and connects
 * numbered texts to the loaded language at static initialization.
 */
#include "Etat.h"

#include "camdesign/calc/EtudeCame.h"
#include "state/DocumentCame.h"
#include "indexers/calc/DonneesIndexeurs.h"

#include "platform/Erreurs.h"

namespace {
// Text number n of the loaded language.
QString TexteCharge(int n)
{
    // A number that is negative or past the loaded list gives an empty text rather than failing.
    if (n < 0 || n >= Etat.Textes.size())
        return QString();
    return Etat.Textes.at(n);
}

// Every layer words its messages with the texts loaded here (platform/Textes.h).
const bool texteNumeroteBranche = (TexteNumerote = &TexteCharge, true);
} // namespace

EtatProgramme::EtatProgramme() = default;
EtatProgramme::~EtatProgramme() = default;
EtatProgramme::EtatProgramme(const EtatProgramme&) = default;
EtatProgramme& EtatProgramme::operator=(const EtatProgramme&) = default;

void OublieBase(const Base* base)
{
    // Only the database the state holds is forgotten; closing another one leaves every handle as
    // it is.
    if (Etat.BaseDonnees != base)
        return;
    Etat.BaseDonnees = nullptr;
    Etat.RecordsetIdiomas = nullptr;
    Etat.RecordsetLois = nullptr;
    Etat.RecordsetGalets = nullptr;
    Etat.RecordsetLoisIndexeur = nullptr;
    Etat.RecordsetMecanismesCylindriques = nullptr;
    Etat.RecordsetMecanismesGlobique = nullptr;
}

void ReinitialiseEtat()
{
    Etat = EtatProgramme{};
}
