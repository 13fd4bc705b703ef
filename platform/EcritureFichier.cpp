#include "EcritureFichier.h"

#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"
#include "platform/Textes.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// "this is not a regular file (a pipe, a device or a folder)"
constexpr int TextePasFichierOrdinaire = 1340;
// "... and not every file saved with it could be put back as it was:", then per file
// "%1 holds the new contents; its old contents are kept as %2 ..." or "%1 was not there before ...".
constexpr int TexteNonRemis = 1811, TexteAncienGarde = 1812, TexteNouveauLaisse = 1813;
} // namespace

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

void EcritFichiersSurs(const std::vector<FichierAEcrire>& fichiers, const QString& titre)
{
    std::vector<bool> anciens;
    for (const FichierAEcrire& f : fichiers)
        anciens.push_back(QFileInfo(f.chemin).isFile());
    QString detail;
    size_t fautif = 0;
    std::vector<FichierNonRemis> nonRemis;
    const EchecEcriture echec = EcritFichiersEnsemble(fichiers, detail, fautif, &nonRemis);
    if (echec == EchecEcriture::Aucun)
        return;
    if (nonRemis.empty())
        throw ErreurExecution(MessageEchecEcriture(fichiers[fautif].chemin, echec, detail, anciens[fautif], titre));
    // The heading could not say "kept as it was": each file left otherwise is named, with
    // where its old contents are.
    QString message = MessageEchecEcriture(fichiers[fautif].chemin, echec, detail, anciens[fautif], Texte(TexteNonRemis));
    for (const FichierNonRemis& f : nonRemis)
        message += QStringLiteral("\r\n")
                   + (f.ancien.isEmpty() ? Texte(TexteNouveauLaisse).arg(f.fichier)
                                         : Texte(TexteAncienGarde).arg(f.fichier, f.ancien));
    throw ErreurExecution(message);
}

QString LitFichierBorne(const QString& chemin, qint64 tailleMaxi, const QString& tropGros, QByteArray& octets)
{
    return LitFichierBorne(chemin, tailleMaxi, Libelle(tropGros), octets).Redige();
}

Libelle LitFichierBorne(const QString& chemin, qint64 tailleMaxi, const Libelle& tropGros, QByteArray& octets)
{
    // Opened without waiting, so that a pipe with no writer is seen for what it is.
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Tx(TexteFichierAbsent) : MotifLecture(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) {
        const int erreur = errno;
        ::close(fd);
        return MotifLecture(QString::fromLocal8Bit(std::strerror(erreur)));
    }
    if (!S_ISREG(etat.st_mode)) {
        ::close(fd);
        return Tx(TextePasFichierOrdinaire);
    }
    if (etat.st_size > tailleMaxi) {
        ::close(fd);
        return tropGros;
    }
    // No more than the bound, even from a file that grows while it is read.
    QByteArray lus(static_cast<qsizetype>(etat.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == lus.size()) {
            if (total > tailleMaxi)
                break;
            lus.resize(std::min<qsizetype>(total * 2 + 1, static_cast<qsizetype>(tailleMaxi) + 1));
        }
        const ssize_t n = ::read(fd, lus.data() + total, static_cast<size_t>(lus.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int erreur = errno;
            ::close(fd);
            return MotifLecture(QString::fromLocal8Bit(std::strerror(erreur)));
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total > tailleMaxi)
        return tropGros;
    lus.truncate(total);
    octets = std::move(lus);
    return {};
}

QString RaisonLecture(const QString& systeme) { return MotifLecture(systeme).Redige(); }

Libelle MotifLecture(const QString& systeme)
{
    const struct {
        int erreur;
        int texte;
    } connues[] = {{EACCES, 990}, {EPERM, 990}, {ENOENT, 728}, {EISDIR, 986}, {ENAMETOOLONG, 988}};
    for (const auto& c : connues)
        if (systeme == QString::fromLocal8Bit(std::strerror(c.erreur)))
            return Tx(c.texte);
    return Tx(991) + Libelle(QStringLiteral(" (") + systeme + QLatin1Char(')'));
}
