#include "EcritureSure.h"

#include "Erreurs.h"
#include "Textes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The system's reason for a refused write (its message, as the writer gives it) in the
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

// The file a name stands for: a symbolic link is followed to its last target, so that
// the save goes where the link points and the link stays a link. False for a loop of
// links (or a chain longer than the system follows): nothing sound to write to.
bool FichierDesigne(const QByteArray& chemin, QByteArray& fichier)
{
    fichier = chemin;
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat etat {};
        if (::lstat(fichier.constData(), &etat) != 0 || !S_ISLNK(etat.st_mode))
            return true;
        QByteArray cible(static_cast<qsizetype>(etat.st_size > 0 ? etat.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(fichier.constData(), cible.data(), static_cast<size_t>(cible.size()));
        if (n < 0 || n >= cible.size())
            return true;
        cible.truncate(n);
        if (!cible.startsWith('/'))
            cible = fichier.left(fichier.lastIndexOf('/') + 1) + cible;
        fichier = cible;
    }
    return false;
}

// A file that exists and may not be written: by the user's rights, or by no write
// permission at all (which the administrator's rights would pass over).
bool LectureSeule(const QByteArray& fichier)
{
    struct stat etat {};
    if (::stat(fichier.constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return false;
    return (etat.st_mode & 0222) == 0 || ::access(fichier.constData(), W_OK) != 0;
}

// The temporaries of one file: a hidden name short enough for any legal file name,
// the same for each save of that file, so that one left by a crash is recognised.
QByteArray PrefixeTemporaire(const QByteArray& nom)
{
    return "." + QCryptographicHash::hash(nom, QCryptographicHash::Sha1).toHex().left(8) + "~";
}

bool FinTemporaire(const QByteArray& nom, qsizetype debut)
{
    if (nom.size() != debut + 6)
        return false;
    for (qsizetype i = debut; i < nom.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nom[i])))
            return false;
    return true;
}

// What a save killed before its end left beside the file (also in the older form
// ".<name>.XXXXXX"): removed before the next save of that file.
void RetireTemporairesAbandonnes(const QByteArray& dossier, const QByteArray& nom)
{
    const QByteArray prefixe = PrefixeTemporaire(nom);
    const QByteArray ancien = "." + nom + ".";
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return;
    std::vector<QByteArray> abandonnes;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray f(e->d_name);
        if ((f.startsWith(prefixe) && FinTemporaire(f, prefixe.size()))
            || (f.startsWith(ancien) && FinTemporaire(f, ancien.size())))
            abandonnes.push_back(f);
    }
    ::closedir(d);
    for (const QByteArray& f : abandonnes) {
        const QByteArray chemin = dossier + '/' + f;
        struct stat etat {};
        if (::lstat(chemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode))
            ::unlink(chemin.constData());
    }
}

} // namespace

EchecEcriture EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& detail)
{
    detail.clear();
    const QFileInfo info(chemin);
    if (info.isDir())
        return Cause(EISDIR, detail);
    QByteArray cible;
    if (!FichierDesigne(QFile::encodeName(info.absoluteFilePath()), cible)) {
        detail = QString::fromLocal8Bit(std::strerror(ELOOP));
        return EchecEcriture::BoucleLiens;
    }
    if (LectureSeule(cible)) {
        detail = QString::fromLocal8Bit(std::strerror(EACCES));
        return EchecEcriture::LectureSeule;
    }
    const qsizetype barre = cible.lastIndexOf('/');
    const QByteArray dossier = barre > 0 ? cible.left(barre) : QByteArray("/");
    const QByteArray nom = cible.mid(barre + 1);
    RetireTemporairesAbandonnes(dossier, nom);
    QByteArray temporaire = dossier + '/' + PrefixeTemporaire(nom) + "XXXXXX";
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0) {
        const int erreur = errno;
        // "No such file" from a folder that is there is no missing folder: the real cause
        // when the system gives one (a read-only disk, no permission), else a folder that
        // takes no new file.
        struct stat etatDossier {};
        if ((erreur == ENOENT || erreur == ENOTDIR) && ::stat(dossier.constData(), &etatDossier) == 0
            && S_ISDIR(etatDossier.st_mode)) {
            if (::access(dossier.constData(), W_OK) != 0 && errno != ENOENT && errno != ENOTDIR)
                return Cause(errno, detail);
            detail = QString::fromLocal8Bit(std::strerror(erreur));
            return EchecEcriture::DossierFerme;
        }
        return Cause(erreur, detail);
    }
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
    if (EssaisEcriture::AvantValidation)
        EssaisEcriture::AvantValidation();
    if (::rename(temporaire.constData(), cible.constData()) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.constData());
        return Cause(erreur, detail);
    }
    // The new name on the disk too; a folder that cannot be synced still holds the file.
    const int d = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return EchecEcriture::Aucun;
}

QString MessageEchecEcriture(const QString& chemin, EchecEcriture echec, const QString& detail, bool ancien,
                             const QString& titre)
{
    // The system's reason in the working language: alone where the heading does not say it,
    // in parentheses where it says more than the heading; its own words only when no text of
    // ours names it.
    const QString precision = RaisonSysteme(detail);
    const auto avec = [&precision](int texte) {
        return Texte(texte) + (precision.isEmpty() ? QString() : QStringLiteral(" (") + precision + ')');
    };
    QString raison;
    switch (echec) {
    case EchecEcriture::DisquePlein: raison = avec(781); break;
    case EchecEcriture::AccesRefuse: raison = avec(782); break;
    case EchecEcriture::LectureSeule: raison = Texte(831); break;
    case EchecEcriture::BoucleLiens: raison = Texte(832); break;
    case EchecEcriture::DossierFerme: raison = Texte(782) + QStringLiteral(" (") + Texte(1061) + ')'; break;
    default:
        raison = !precision.isEmpty() || detail.isEmpty() ? precision : Texte(989) + QStringLiteral(" (") + detail + ')';
        break;
    }
    return (titre.isEmpty() ? Texte(ancien ? 780 : 816) : titre) + QStringLiteral("\r\n") + chemin
           + QStringLiteral("\r\n") + raison;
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
