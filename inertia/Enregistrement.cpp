#include "Enregistrement.h"

#include "Images.h"
#include "Inerties.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "state/Services.h"

void EnregistreInerties()
{
    // The kinds' drawings are pictures of the program folder; a folder that lacks
    // them (a fresh build), or holds one that does not load, gets them drawn. A folder
    // where they cannot be written is told at start-up.
    if (!Etat.CheminAppli.isEmpty())
        ExecuteCommande([] { EcritImagesSolides(Etat.CheminAppli); });
    Services.AfficheInerties = AfficheInerties;
}
