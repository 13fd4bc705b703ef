#include "Enregistrement.h"

#include "CameType.h"
#include "DatoCama.h"
#include "DoCyl.h"
#include "DoCylOsc.h"
#include "DoProfil.h"
#include "Fenetres.h"
#include "state/Services.h"

void EnregistreCamDesign()
{
    Services.AfficheCameType = AfficheCameType;
    Services.ChoixCameType = ChoixCameType;
    // The data window again, as it was left (a new one when it was closed meanwhile).
    Services.AfficheDatoCama = [] { MontreFenetreEtude(DatoCama::Instance()); };
    Services.AfficheDoProfil = [] { MontreFenetreEtude(DoProfil::Instance()); };
    Services.AfficheDoCyl = [] { MontreFenetreEtude(DoCyl::Instance()); };
    Services.AfficheDoCylOsc = [] { MontreFenetreEtude(DoCylOsc::Instance()); };
    for (Commande ferme : {Commande(DatoCama::Decharge), Commande(DoProfil::Decharge), Commande(DoCyl::Decharge),
                           Commande(DoCylOsc::Decharge), Commande(CameType::Decharge)})
        Services.FermeturesFenetres.push_back(ferme);
}
