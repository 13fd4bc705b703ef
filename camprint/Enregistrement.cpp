/*
 * Wraps each cam printout in a command stored in the program's services, so printing goes through
 * Services. A failed printout drops its unfinished printer document.
 */
#include "Enregistrement.h"

#include "ImpressionCames.h"

#include "platform/Imprimante.h"
#include "state/Services.h"

namespace {

// A printout that stops on an error drops its unfinished document, so that the next
// printed item starts a document of its own.
Commande Document(void (*imprime)())
{
    // The command holds only the function pointer. Any exception abandons the open document, then
    // is rethrown, so the caller still sees the failure.
    return [imprime] {
        try {
            imprime();
        } catch (...) {
            Printer().AbandonneDocument();
            throw;
        }
    };
}

} // namespace

void EnregistreImpressionCame()
{
    // Registers fifteen services; the oscillating and angular sketches are not among them, and
    // print only inside their data sheets.
    Services.ImprimeDonneesAngulaire = Document(ImprimeDonneesAngulaire);
    Services.ImprimeDonneesLineaire = Document(ImprimeDonneesLineaire);
    Services.ImprimeDonneesCylindrique = Document(ImprimeDonneesCylindrique);
    Services.ImprimeDonneesOscillation = Document(ImprimeDonneesOscillation);
    Services.ImprimeDonneesConjuguees = Document(ImprimeDonneesConjuguees);
    Services.ImprimePointsRemarquables = Document(ImprimePointsRemarquables);
    Services.ImprimeProfil = Document(ImprimeProfil);
    Services.ImprimeProfilDeveloppe = Document(ImprimeProfilDeveloppe);
    Services.DessinConjuguees = Document(DessinConjuguees);
    Services.ImprimeGraphMouvement = Document(ImprimeGraphMouvement);
    Services.ImprimeGraphAngulaire = Document(ImprimeGraphAngulaire);
    Services.ImprimeGraphForces = Document(ImprimeGraphForces);
    Services.ImprimePointsLoi = Document(ImprimePointsLoi);
    Services.ImprimePointsLoiConjuguees = Document(ImprimePointsLoiConjuguees);
    Services.ImprimePointsForces = Document(ImprimePointsForces);
}
