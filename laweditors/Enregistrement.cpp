#include "Enregistrement.h"

#include "Choix.h"
#include "LoiMouv.h"
#include "LoisParticulieres.h"
#include "state/Services.h"

namespace {
// The save or print of a window that is open; nothing when it is not.
template <class F>
Commande Enregistre()
{
    return [] {
        if (F* f = F::Chargee())
            f->Enregistrer_Click();
    };
}

template <class F>
Commande Imprime()
{
    return [] {
        if (F* f = F::Chargee())
            f->Imprimer_Click();
    };
}
} // namespace

void EnregistreEditeursLois()
{
    Services.AfficheQuelLoi = AfficheQuelLoi;
    Services.AfficheQuelLoiSpe = AfficheQuelLoiSpe;
    Services.ChoixQuelLoi = ChoixQuelLoi;
    Services.ChoixQuelLoiSpe = ChoixQuelLoiSpe;
    Services.EnregistreLoiMouv = Enregistre<LoiMouv>();
    Services.EnregistreLoiHes = Enregistre<LoiHes>();
    Services.EnregistreLoisLiq = Enregistre<LoisLiq>();
    Services.EnregistreLoiSpe = Enregistre<LoiSpe>();
    Services.EnregistreLoiMSHDis = Enregistre<LoiMSHDis>();
    Services.ImprimeLoiMouv = Imprime<LoiMouv>();
    Services.ImprimeLoiHes = Imprime<LoiHes>();
    Services.ImprimeLoisLiq = Imprime<LoisLiq>();
    Services.ImprimeLoiSpe = Imprime<LoiSpe>();
    Services.ImprimeLoiMSHDis = Imprime<LoiMSHDis>();
    // In the order the main window closes them: the law windows, then the menus.
    for (Commande ferme : {Commande(LoiMouv::Decharge), Commande(LoisLiq::Decharge), Commande(LoiSpe::Decharge),
                           Commande(LoiHes::Decharge), Commande(LoiMSHDis::Decharge), Commande(QuelLoi::Decharge),
                           Commande(QuelLoiSpe::Decharge)})
        Services.FermeturesFenetres.push_back(ferme);
}
