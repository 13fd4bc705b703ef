#include "Enregistrement.h"

#include "Images.h"
#include "Inerties.h"
#include "state/Etat.h"
#include "state/Services.h"

void EnregistreInerties()
{
    // The kinds' drawings are pictures of the program folder; a folder that lacks
    // them (a fresh build) gets them drawn once.
    if (!Etat.CheminAppli.isEmpty())
        EcritImagesSolides(Etat.CheminAppli);
    Services.AfficheInerties = AfficheInerties;
}
