/*
 * Registers the cylindrical indexer's commands in Services: showing its window, and printing and
 * saving it. Both indexer windows' unloaders are added to the window closings.
 */
#include "Enregistrement.h"

#include "CamesConjugueesIndexeur.h"
#include "CylindriqueIndexeur.h"
#include "state/FenetresEtude.h"
#include "state/Services.h"

void EnregistreIndexeurs()
{
    Services.AfficheCylindriqueIndexeur = [] { MontreFenetreEtude(CylindriqueIndexeur::Instance()); };
    Services.ImprimeCylindriqueIndexeur = [] {
        // Chargee gives null when no window is loaded, and the command then does nothing.
        if (CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee())
            f->ImpressionCame_Click();
    };
    Services.SauvegardeCylindriqueIndexeur = [] {
        if (CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee())
            f->Sauvegarde_Click();
    };
    Services.FermeturesFenetres.push_back(CylindriqueIndexeur::Decharge);
    Services.FermeturesFenetres.push_back(CamesConjugueesIndexeur::Decharge);
}
