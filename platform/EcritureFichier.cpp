#include "EcritureFichier.h"

#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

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

QString RaisonLecture(const QString& systeme)
{
    const struct {
        int erreur;
        int texte;
    } connues[] = {{EACCES, 990}, {EPERM, 990}, {ENOENT, 728}, {EISDIR, 986}, {ENAMETOOLONG, 988}};
    for (const auto& c : connues)
        if (systeme == QString::fromLocal8Bit(std::strerror(c.erreur)))
            return Texte(c.texte);
    return Texte(991) + QStringLiteral(" (") + systeme + QLatin1Char(')');
}
