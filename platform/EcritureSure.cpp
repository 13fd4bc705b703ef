#include "EcritureSure.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

EchecEcriture Cause(int erreur, QString& detail)
{
    detail = QString::fromLocal8Bit(std::strerror(erreur));
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return EchecEcriture::DisquePlein;
    case EACCES:
    case EPERM:
    case EROFS:
        return EchecEcriture::AccesRefuse;
    default:
        return EchecEcriture::Autre;
    }
}

} // namespace

EchecEcriture EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& detail)
{
    detail.clear();
    const QFileInfo info(chemin);
    if (info.isDir())
        return Cause(EISDIR, detail);
    const QByteArray cible = QFile::encodeName(info.absoluteFilePath());
    QByteArray temporaire = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName())
                            + ".XXXXXX";
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0)
        return Cause(errno, detail);
    const auto abandonne = [&](int erreur) {
        ::close(fd);
        ::unlink(temporaire.constData());
        return Cause(erreur, detail);
    };

    const char* p = contenu.constData();
    qsizetype reste = contenu.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(reste));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return abandonne(errno);
        if (n == 0)
            return abandonne(ENOSPC);
        p += n;
        reste -= n;
    }
    // On the disk, every byte: a file system may accept a write and fail its flush.
    if (::fsync(fd) != 0)
        return abandonne(errno);
    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return abandonne(errno);
    if (etat.st_size != contenu.size())
        return abandonne(ENOSPC);

    // The old file's permissions, or those of a new file (mkstemp makes it private).
    struct stat ancien {};
    mode_t mode;
    if (::stat(cible.constData(), &ancien) == 0) {
        mode = ancien.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode = 0666 & ~masque;
    }
    if (::fchmod(fd, mode) != 0)
        return abandonne(errno);
    if (::close(fd) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.constData());
        return Cause(erreur, detail);
    }
    if (::rename(temporaire.constData(), cible.constData()) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.constData());
        return Cause(erreur, detail);
    }
    // The new name on the disk too; a folder that cannot be synced still holds the file.
    const int dossier = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    return EchecEcriture::Aucun;
}

QString TexteUtf8OuLatin1(const QByteArray& octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString texte = utf8.decode(octets);
    if (utf8.hasError())
        return QString::fromLatin1(octets);
    // Byte-order marks in front are no text (an editor may have added more than one).
    qsizetype n = 0;
    while (n < texte.size() && texte[n] == QChar(0xFEFF))
        ++n;
    return texte.mid(n);
}
