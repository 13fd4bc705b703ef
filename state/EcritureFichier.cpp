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
    QString raison = detail;
    if (echec == EchecEcriture::DisquePlein)
        raison = Texte(781) + QStringLiteral(" (") + detail + ')';
    else if (echec == EchecEcriture::AccesRefuse)
        raison = Texte(782) + QStringLiteral(" (") + detail + ')';
    throw ErreurExecution((titre.isEmpty() ? Texte(ancien ? 780 : 816) : titre) + QStringLiteral("\r\n") + chemin
                          + QStringLiteral("\r\n") + raison);
}
