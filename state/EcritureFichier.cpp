#include "EcritureFichier.h"

#include "Etat.h"
#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {
// The system's reason for a refused write (its message, as the safe writer gives it) in the
// working language; empty for a reason the headings already say (a full disk, a refused
// access) or one we have no text for.
QString RaisonSysteme(const QString& detail)
{
    const struct {
        int erreur;
        int texte;
    } connues[] = {{EROFS, 983}, {EDQUOT, 984}, {EFBIG, 985}, {EISDIR, 986}, {ENOENT, 987}, {ENOTDIR, 987}, {ENAMETOOLONG, 988}};
    for (const auto& c : connues)
        if (detail == QString::fromLocal8Bit(std::strerror(c.erreur)))
            return Texte(c.texte);
    return QString();
}
} // namespace

void EcritFichierSur(const QString& chemin, const QByteArray& contenu, const QString& titre)
{
    QString detail;
    // The heading tells what is left: the old file as it was, or no file at all.
    const bool ancien = QFileInfo(chemin).isFile();
    const EchecEcriture echec = EcritFichierEntier(chemin, contenu, detail);
    if (echec == EchecEcriture::Aucun)
        return;
    // The system's reason in the working language: alone where the heading does not say
    // it, in parentheses where it says more than the heading; its own words only when no
    // text of ours names it.
    const QString precision = RaisonSysteme(detail);
    QString raison;
    if (echec == EchecEcriture::DisquePlein)
        raison = Texte(781) + (precision.isEmpty() ? QString() : QStringLiteral(" (") + precision + ')');
    else if (echec == EchecEcriture::AccesRefuse)
        raison = Texte(782) + (precision.isEmpty() ? QString() : QStringLiteral(" (") + precision + ')');
    else
        raison = precision.isEmpty() ? Texte(989) + QStringLiteral(" (") + detail + ')' : precision;
    throw ErreurExecution((titre.isEmpty() ? Texte(ancien ? 780 : 816) : titre) + QStringLiteral("\r\n") + chemin
                          + QStringLiteral("\r\n") + raison);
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
