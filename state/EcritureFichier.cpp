#include "EcritureFichier.h"

#include "Etat.h"
#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"

#include <QFileInfo>

void EcritFichierSur(const QString& chemin, const QByteArray& contenu, const QString& titre)
{
    QString detail;
    // The heading tells what is left: the old file as it was, or no file at all.
    const bool ancien = QFileInfo(chemin).isFile();
    const EchecEcriture echec = EcritFichierEntier(chemin, contenu, detail);
    if (echec == EchecEcriture::Aucun)
        return;
    throw ErreurExecution(MessageEchecEcriture(chemin, echec, detail, ancien, titre));
}
