#include "Services.h"

#include "Etat.h"
#include "platform/Dialogues.h"

void AppelleService(const Commande& service)
{
    if (service) {
        service();
        return;
    }
    Etat.Erreur = true;
    MsgBox(QStringLiteral("This window is not available in this version of the program."), Icone::Information);
}
