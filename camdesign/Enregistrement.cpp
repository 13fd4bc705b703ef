#include "Enregistrement.h"

#include "CameType.h"
#include "DatoCama.h"
#include "DoCyl.h"
#include "DoCylOsc.h"
#include "DoProfil.h"
#include "Fenetres.h"
#include "platform/Champs.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"

#include <QAbstractButton>

namespace {
// The data window again, as it was left (a new one when it was closed meanwhile): the keys on
// the field that had them before Calculate hid it, not on Calculate, its text selected.
void Revient(QWidget* f)
{
    MontreFenetreEtude(f);
    if (!f)
        return;
    RendLesTouchesAuChamp(f);
    const auto champ = [f] {
        QWidget* c = f->focusWidget();
        return c && f->isAncestorOf(c) && !qobject_cast<QAbstractButton*>(c) ? c : nullptr;
    };
    if (!champ())
        DonneFocusAuPremierChamp(f);
    if (QWidget* c = champ())
        RendFocusAuChamp(c);
}
} // namespace

void EnregistreCamDesign()
{
    Services.AfficheCameType = AfficheCameType;
    Services.ChoixCameType = ChoixCameType;
    Services.AfficheDatoCama = [] { Revient(DatoCama::Instance()); };
    Services.AfficheDoProfil = [] { Revient(DoProfil::Instance()); };
    Services.AfficheDoCyl = [] { Revient(DoCyl::Instance()); };
    Services.AfficheDoCylOsc = [] { Revient(DoCylOsc::Instance()); };
    for (Commande ferme : {Commande(DatoCama::Decharge), Commande(DoProfil::Decharge), Commande(DoCyl::Decharge),
                           Commande(DoCylOsc::Decharge), Commande(CameType::Decharge)})
        Services.FermeturesFenetres.push_back(ferme);
}
