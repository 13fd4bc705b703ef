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

// ".<8 hex>~XXXXXX": a temporary of ours, whatever file it was for.
bool EstTemporaire(const QByteArray& nom)
{
    if (nom.size() != 16 || nom[0] != '.' || nom[9] != '~')
        return false;
    for (qsizetype i = 1; i < 9; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(nom[i])) || std::isupper(static_cast<unsigned char>(nom[i])))
            return false;
    return FinTemporaire(nom, 10);
}

// The record of a commit of several files: a temporary of ours renamed with this ending
// once every temporary is on the disk. While it is there, the files it names are new.
const QByteArray FinJournal = ".paire";

bool EstJournal(const QByteArray& nom)
{
    return nom.endsWith(FinJournal) && EstTemporaire(nom.left(nom.size() - FinJournal.size()));
}

QByteArray Dossier(const QByteArray& chemin)
{
    const qsizetype barre = chemin.lastIndexOf('/');
    return barre > 0 ? chemin.left(barre) : QByteArray("/");
}

QByteArray Nom(const QByteArray& chemin) { return chemin.mid(chemin.lastIndexOf('/') + 1); }

void SynchroniseDossier(const QByteArray& dossier)
{
    const int d = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

bool FichierOrdinaireANous(const QByteArray& chemin)
{
    struct stat etat {};
    return ::lstat(chemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::getuid();
}

// A commit killed half way: the temporaries it names take their files' names, as the
// commit would have done. A temporary is taken only under the name it was made for.
void AcheveJournal(const QByteArray& journal)
{
    QFile f(QFile::decodeName(journal));
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> champs = f.read(1 << 16).split('\0');
        for (qsizetype i = 0; i + 1 < champs.size(); i += 2) {
            const QByteArray& temporaire = champs[i];
            const QByteArray& cible = champs[i + 1];
            if (!temporaire.startsWith('/') || !cible.startsWith('/') || !EstTemporaire(Nom(temporaire))
                || !Nom(temporaire).startsWith(PrefixeTemporaire(Nom(cible))) || Dossier(temporaire) != Dossier(cible)
                || !FichierOrdinaireANous(temporaire))
                continue;
            if (::rename(temporaire.constData(), cible.constData()) == 0)
                SynchroniseDossier(Dossier(cible));
        }
    }
    ::unlink(journal.constData());
    SynchroniseDossier(Dossier(journal));
}

// What saves killed before their end left in a folder: a commit recorded is completed,
// every other temporary of ours removed (also those of the older form ".<name>.XXXXXX"
// of the names given).
void RangeDossierOctets(const QByteArray& dossier, const std::vector<QByteArray>& noms = {})
{
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return;
    std::vector<QByteArray> journaux, abandonnes;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray f(e->d_name);
        if (EstJournal(f))
            journaux.push_back(f);
        else if (EstTemporaire(f))
            abandonnes.push_back(f);
        else
            for (const QByteArray& nom : noms)
                if (f.startsWith("." + nom + ".") && FinTemporaire(f, nom.size() + 2))
                    abandonnes.push_back(f);
    }
    ::closedir(d);
    for (const QByteArray& j : journaux)
        if (FichierOrdinaireANous(dossier + '/' + j))
            AcheveJournal(dossier + '/' + j);
    for (const QByteArray& f : abandonnes) {
        const QByteArray chemin = dossier + '/' + f;
        if (FichierOrdinaireANous(chemin))
            ::unlink(chemin.constData());
    }
}

// One file of a save, checked: the file its name stands for.
struct Cible {
    QByteArray fichier;     // the file written (a link followed)
    QByteArray temporaire;  // its new contents, until the commit
    QByteArray sauvegarde;  // a second name of the old file, to put it back
    bool existait = false;
};

// The cause of a temporary that cannot be made in a folder.
EchecEcriture CauseCreation(int erreur, const QByteArray& dossier, QString& detail)
{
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

// The contents into a new temporary beside the file: written, flushed, checked, with the
// old file's permissions. 0 or the system's error; the temporary is gone on failure.
int EcritTemporaire(Cible& c, const QByteArray& contenu, EchecEcriture& echec, QString& detail)
{
    c.temporaire = Dossier(c.fichier) + '/' + PrefixeTemporaire(Nom(c.fichier)) + "XXXXXX";
    const int fd = ::mkstemp(c.temporaire.data());
    if (fd < 0) {
        echec = CauseCreation(errno, Dossier(c.fichier), detail);
        c.temporaire.clear();
        return -1;
    }
    const auto abandonne = [&](int erreur) {
        ::close(fd);
        ::unlink(c.temporaire.constData());
        c.temporaire.clear();
        echec = Cause(erreur, detail);
        return erreur;
    };
    if (EssaisEcriture::EchecTemporaire)
        if (const int erreur = EssaisEcriture::EchecTemporaire(QFile::decodeName(c.fichier)))
            return abandonne(erreur);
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
    if (::stat(c.fichier.constData(), &ancien) == 0) {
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
        ::unlink(c.temporaire.constData());
        c.temporaire.clear();
        echec = Cause(erreur, detail);
        return erreur;
    }
    return 0;
}

// A second name of the old file, made as a temporary of ours: a commit stopped by a
// refused renaming puts the old file back; a killed one leaves it to be removed.
void GardeAncien(Cible& c)
{
    if (!c.existait)
        return;
    QByteArray nom = Dossier(c.fichier) + '/' + PrefixeTemporaire(Nom(c.fichier)) + "XXXXXX";
    const int fd = ::mkstemp(nom.data());
    if (fd < 0)
        return;
    ::close(fd);
    ::unlink(nom.constData());
    if (::link(c.fichier.constData(), nom.constData()) == 0)
        c.sauvegarde = nom;
}

void Oublie(const std::vector<Cible>& cibles, const QByteArray& journal = QByteArray())
{
    for (const Cible& c : cibles) {
        if (!c.temporaire.isEmpty())
            ::unlink(c.temporaire.constData());
        if (!c.sauvegarde.isEmpty())
            ::unlink(c.sauvegarde.constData());
    }
    if (!journal.isEmpty())
        ::unlink(journal.constData());
}

// The commit of several files recorded beside the first: the temporaries and the names
// they take. False when it cannot be written (nothing is then committed).
bool EcritJournal(const std::vector<Cible>& cibles, QByteArray& journal, EchecEcriture& echec, QString& detail)
{
    QByteArray contenu;
    for (const Cible& c : cibles)
        contenu += c.temporaire + '\0' + c.fichier + '\0';
    // Made under the first file's temporary name, then renamed with the journal's ending.
    Cible tampon;
    tampon.fichier = cibles.front().fichier;
    const auto echecFichier = EssaisEcriture::EchecTemporaire;
    EssaisEcriture::EchecTemporaire = nullptr;
    const int erreur = EcritTemporaire(tampon, contenu, echec, detail);
    EssaisEcriture::EchecTemporaire = echecFichier;
    if (erreur != 0)
        return false;
    for (const Cible& c : cibles)
        SynchroniseDossier(Dossier(c.fichier));
    if (EssaisEcriture::AvantValidation)
        EssaisEcriture::AvantValidation();
    journal = tampon.temporaire + FinJournal;
    if (::rename(tampon.temporaire.constData(), journal.constData()) != 0) {
        echec = Cause(errno, detail);
        ::unlink(tampon.temporaire.constData());
        journal.clear();
        return false;
    }
    SynchroniseDossier(Dossier(journal));
    return true;
}

} // namespace

void RangeDossier(const QString& dossier)
{
    RangeDossierOctets(QFile::encodeName(QFileInfo(dossier).absoluteFilePath()));
}

EchecEcriture EcritFichiersEnsemble(const std::vector<FichierAEcrire>& fichiers, QString& detail, size_t& fautif)
{
    detail.clear();
    fautif = 0;
    if (fichiers.empty())
        return EchecEcriture::Aucun;
    // Every file checked before any is written.
    std::vector<Cible> cibles(fichiers.size());
    for (size_t i = 0; i < fichiers.size(); ++i) {
        fautif = i;
        const QFileInfo info(fichiers[i].chemin);
        if (info.isDir())
            return Cause(EISDIR, detail);
        if (!FichierDesigne(QFile::encodeName(info.absoluteFilePath()), cibles[i].fichier)) {
            detail = QString::fromLocal8Bit(std::strerror(ELOOP));
            return EchecEcriture::BoucleLiens;
        }
        if (LectureSeule(cibles[i].fichier)) {
            detail = QString::fromLocal8Bit(std::strerror(EACCES));
            return EchecEcriture::LectureSeule;
        }
        struct stat etat {};
        cibles[i].existait = ::stat(cibles[i].fichier.constData(), &etat) == 0;
        if (cibles[i].existait && S_ISDIR(etat.st_mode))
            return Cause(EISDIR, detail);
    }
    // What earlier saves left in these folders is settled before anything new is made.
    for (size_t i = 0; i < cibles.size(); ++i)
        RangeDossierOctets(Dossier(cibles[i].fichier), {Nom(cibles[i].fichier)});

    EchecEcriture echec = EchecEcriture::Aucun;
    for (size_t i = 0; i < cibles.size(); ++i) {
        fautif = i;
        if (EcritTemporaire(cibles[i], fichiers[i].contenu, echec, detail) != 0) {
            Oublie(cibles);
            return echec;
        }
    }
    fautif = 0;
    QByteArray journal;
    if (cibles.size() > 1) {
        for (Cible& c : cibles)
            GardeAncien(c);
        if (!EcritJournal(cibles, journal, echec, detail)) {
            Oublie(cibles);
            return echec;
        }
    } else if (EssaisEcriture::AvantValidation) {
        EssaisEcriture::AvantValidation();
    }
    // The commit: each temporary takes its file's name.
    for (size_t i = 0; i < cibles.size(); ++i) {
        if (i > 0 && EssaisEcriture::EntreRenommages)
            EssaisEcriture::EntreRenommages();
        if (::rename(cibles[i].temporaire.constData(), cibles[i].fichier.constData()) != 0) {
            const int erreur = errno;
            fautif = i;
            // The files already renamed get their old contents back (or go, if new).
            for (size_t k = 0; k < i; ++k) {
                if (!cibles[k].sauvegarde.isEmpty()) {
                    if (::rename(cibles[k].sauvegarde.constData(), cibles[k].fichier.constData()) == 0)
                        cibles[k].sauvegarde.clear();
                } else if (!cibles[k].existait) {
                    ::unlink(cibles[k].fichier.constData());
                }
            }
            Oublie(cibles, journal);
            for (const Cible& c : cibles)
                SynchroniseDossier(Dossier(c.fichier));
            return Cause(erreur, detail);
        }
        cibles[i].temporaire.clear();
    }
    // The new names on the disk too; a folder that cannot be synced still holds the files.
    for (const Cible& c : cibles)
        SynchroniseDossier(Dossier(c.fichier));
    Oublie(cibles, journal);
    if (!journal.isEmpty())
        SynchroniseDossier(Dossier(journal));
    return EchecEcriture::Aucun;
}

EchecEcriture EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& detail)
{
    size_t fautif = 0;
    return EcritFichiersEnsemble({{chemin, contenu}}, detail, fautif);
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
