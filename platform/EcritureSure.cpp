#include "EcritureSure.h"

#include "Erreurs.h"
#include "Textes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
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
    } connues[] = {{EROFS, 983}, {EDQUOT, 984}, {EISDIR, 986}, {ENOENT, 987}, {ENOTDIR, 987}, {ENAMETOOLONG, 988}};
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
        return EchecEcriture::DisquePlein;
    case EDQUOT:
        return EchecEcriture::QuotaEpuise;
    case EFBIG:
        return EchecEcriture::TailleLimitee;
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

// The record of a save, beside its files, named like a temporary of ours with one of three
// endings: the save is being made (its temporaries may be half written), committed (its
// files take their new names), or undone after a refused renaming (the old files come
// back). One save's record names only files of its own folder, by their plain names.
const QByteArray FinProjet = ".projet";
const QByteArray FinJournal = ".paire";
const QByteArray FinRetour = ".retour";
// The first and last fields of a record: a record cut short is no record. The form before
// ("sauvegarde 2") did not say what each file was replacing.
const QByteArray EnteteJournal = "sauvegarde 3";
const QByteArray EnteteJournal2 = "sauvegarde 2";
const QByteArray DernierChampJournal = "fin";

enum class EtatJournal { Aucun, Projet, Valide, Retour };

EtatJournal EtatNomme(const QByteArray& nom)
{
    for (const auto& [fin, etat] : {std::pair{FinProjet, EtatJournal::Projet}, std::pair{FinJournal, EtatJournal::Valide},
                                    std::pair{FinRetour, EtatJournal::Retour}})
        if (nom.endsWith(fin) && EstTemporaire(nom.left(nom.size() - fin.size())))
            return etat;
    return EtatJournal::Aucun;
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

bool FichierOrdinaire(const QByteArray& chemin, struct stat* etat = nullptr)
{
    struct stat e {};
    const bool ordinaire = ::lstat(chemin.constData(), &e) == 0 && S_ISREG(e.st_mode);
    if (etat)
        *etat = e;
    return ordinaire;
}

bool FichierOrdinaireANous(const QByteArray& chemin)
{
    struct stat etat {};
    return FichierOrdinaire(chemin, &etat) && etat.st_uid == ::getuid();
}

// What a name stood for when a save recorded it: the file there (device, inode, size and
// time of its last change, which no renaming beside it moves), or "absent". A file put
// under the name since, or the old one rewritten in place, no longer matches.
QByteArray Identite(const QByteArray& chemin)
{
    struct stat e {};
    if (::lstat(chemin.constData(), &e) != 0)
        return errno == ENOENT ? QByteArray("absent") : QByteArray("?");
    return QByteArray::number(static_cast<qulonglong>(e.st_dev)) + ':' + QByteArray::number(static_cast<qulonglong>(e.st_ino))
           + ':' + QByteArray::number(static_cast<qlonglong>(e.st_size)) + ':'
           + QByteArray::number(static_cast<qlonglong>(e.st_mtim.tv_sec)) + '.'
           + QByteArray::number(static_cast<qlonglong>(e.st_mtim.tv_nsec)) + ':'
           + QByteArray::number(static_cast<qulonglong>(e.st_mode & S_IFMT));
}

// One file of a record: its temporary, the file, the second name of its old contents
// (empty for a file that was not there), as paths in the record's folder, and what the
// file's name stood for when the save began (empty in a record of an earlier form).
struct Entree {
    QByteArray temporaire, cible, sauvegarde, identite;
};

bool NomSimple(const QByteArray& nom) { return !nom.isEmpty() && nom != "." && nom != ".."; }

// Where a record's name of a file leads: a file of the record's own folder, or nowhere
// (empty) for a name that leads elsewhere.
QByteArray CheminDansDossier(const QByteArray& champ, const QByteArray& dossier)
{
    const QByteArray chemin = champ.startsWith('/') ? champ : dossier + '/' + champ;
    if (!NomSimple(Nom(chemin)) || Dossier(chemin) != dossier)
        return QByteArray();
    return chemin;
}

// The entries of a record, every one checked before anything moves: files of the record's
// own folder, each temporary and second name one of ours made for that very file, no
// name twice. False for a record that is not ours to follow (made by hand, cut short, or
// naming anything elsewhere). Records hold plain names; those of the previous form full
// paths, taken only where they lead into the record's own folder.
bool LitJournal(const QByteArray& contenu, const QByteArray& dossier, std::vector<Entree>& entrees)
{
    entrees.clear();
    QList<QByteArray> champs = contenu.split('\0');
    if (champs.size() < 2 || !champs.back().isEmpty())
        return false;
    champs.removeLast();
    std::vector<std::array<QByteArray, 4>> lus;
    if (champs.front() == EnteteJournal || champs.front() == EnteteJournal2) {
        const qsizetype n = champs.front() == EnteteJournal ? 4 : 3;
        if (champs.size() < 2 || champs.back() != DernierChampJournal || (champs.size() - 2) % n != 0)
            return false;
        for (qsizetype i = 1; i + n - 1 < champs.size() - 1; i += n)
            lus.push_back({champs[i], champs[i + 1], champs[i + 2], n == 4 ? champs[i + 3] : QByteArray()});
    } else {
        // The oldest form: temporaries and their files, two by two.
        if (champs.size() % 2 != 0)
            return false;
        for (qsizetype i = 0; i + 1 < champs.size(); i += 2)
            lus.push_back({champs[i], champs[i + 1], QByteArray(), QByteArray()});
    }
    std::vector<QByteArray> vus;
    const auto nouveau = [&vus](const QByteArray& chemin) {
        if (chemin.isEmpty() || std::find(vus.begin(), vus.end(), chemin) != vus.end())
            return false;
        vus.push_back(chemin);
        return true;
    };
    for (const auto& [temporaire, cible, sauvegarde, identite] : lus) {
        Entree e{CheminDansDossier(temporaire, dossier), CheminDansDossier(cible, dossier),
                 sauvegarde.isEmpty() ? QByteArray() : CheminDansDossier(sauvegarde, dossier), identite};
        const QByteArray prefixe = PrefixeTemporaire(Nom(e.cible));
        if (!nouveau(e.cible) || !nouveau(e.temporaire) || EstTemporaire(Nom(e.cible))
            || EtatNomme(Nom(e.cible)) != EtatJournal::Aucun || !EstTemporaire(Nom(e.temporaire))
            || !Nom(e.temporaire).startsWith(prefixe))
            return false;
        if (!sauvegarde.isEmpty()
            && (!nouveau(e.sauvegarde) || !EstTemporaire(Nom(e.sauvegarde)) || !Nom(e.sauvegarde).startsWith(prefixe)))
            return false;
        entrees.push_back(e);
    }
    return !entrees.empty();
}

// A record as the writer leaves it when killed while writing it: a strict beginning of the
// present form, every field it holds whole of the kind its place calls for (a temporary of
// ours, a plain name, a second name of ours or none, a file's identity). No temporary is
// made before the record is whole on the disk, so such a record names nothing made.
bool JournalCoupe(const QByteArray& contenu)
{
    const QByteArray entete = EnteteJournal + '\0';
    if (contenu.size() < entete.size())
        return entete.startsWith(contenu);
    if (!contenu.startsWith(entete))
        return false;
    QList<QByteArray> champs = contenu.mid(entete.size()).split('\0');
    const QByteArray partiel = champs.takeLast(); // the field the write was cut in
    if (partiel.contains('/') || partiel.size() > 4096)
        return false;
    const auto identite = [](const QByteArray& c) {
        if (c == "absent" || c == "?")
            return true;
        return !c.isEmpty() && std::all_of(c.begin(), c.end(), [](char x) {
            return (x >= '0' && x <= '9') || x == ':' || x == '.';
        });
    };
    for (qsizetype i = 0; i < champs.size(); ++i) {
        const QByteArray& c = champs[i];
        const bool juste = i % 4 == 0   ? EstTemporaire(c)
                           : i % 4 == 1 ? NomSimple(c) && !c.contains('/') && !EstTemporaire(c)
                           : i % 4 == 2 ? c.isEmpty() || EstTemporaire(c)
                                        : identite(c);
        if (!juste)
            return false;
    }
    return true;
}

// A save that did not end: committed, its files take their new names, each only over the
// file it was replacing (a file put under that name since is the user's, and stays: the
// save's temporary goes instead); undone half way, the
// old files come back where a new one had taken their name; not yet committed, its
// temporaries go. Its second names of old files go in every case, and the record last.
// A record that is not ours to follow is left as it is, and nothing it names is touched;
// one begun by a save (.projet) and cut short (empty, or JournalCoupe), which names nothing
// made, goes, but only once the folder's lock is held (`verrouTenu`): then no save is
// writing it, the save that began it is gone.
void AcheveJournal(const QByteArray& dossier, const QByteArray& nom, EtatJournal etat, bool verrouTenu)
{
    const QByteArray journal = dossier + '/' + nom;
    if (!FichierOrdinaireANous(journal))
        return;
    QByteArray contenu;
    {
        QFile f(QFile::decodeName(journal));
        if (!f.open(QIODevice::ReadOnly))
            return;
        contenu = f.read(1 << 16);
    }
    // A save killed as it made its record: the record names nothing made (the temporaries
    // come once it is whole on the disk).
    if (verrouTenu && etat == EtatJournal::Projet && JournalCoupe(contenu)) {
        ::unlink(journal.constData());
        SynchroniseDossier(dossier);
        return;
    }
    std::vector<Entree> entrees;
    if (!LitJournal(contenu, dossier, entrees))
        return;
    for (const Entree& e : entrees) {
        const QByteArray& temporaire = e.temporaire;
        const QByteArray& cible = e.cible;
        if (etat == EtatJournal::Valide && FichierOrdinaireANous(temporaire)
            && (e.identite.isEmpty() || Identite(cible) == e.identite))
            ::rename(temporaire.constData(), cible.constData());
        else if (FichierOrdinaireANous(temporaire))
            ::unlink(temporaire.constData());
        if (e.sauvegarde.isEmpty())
            continue;
        const QByteArray& sauvegarde = e.sauvegarde;
        struct stat ancien {}, actuel {};
        if (!FichierOrdinaire(sauvegarde, &ancien))
            continue;
        // Undone half way: a file whose name the new contents took gets its old ones back.
        if (etat == EtatJournal::Retour
            && (::lstat(cible.constData(), &actuel) != 0 || actuel.st_ino != ancien.st_ino
                || actuel.st_dev != ancien.st_dev))
            ::rename(sauvegarde.constData(), cible.constData());
        else
            ::unlink(sauvegarde.constData());
    }
    SynchroniseDossier(dossier);
    ::unlink(journal.constData());
    SynchroniseDossier(dossier);
}

// What saves that did not end left in a folder: each record followed, and the temporaries
// that a save of one of `noms` provably made (under that file's own prefix, ".<8 hex of its
// name's SHA-1>~XXXXXX", a name no person gives a file) removed. Nothing else: a hidden file
// of the user's beside it (".etude.Ang.backup"), however much it looks like a temporary, stays.
// Runs with the folder's lock held, so that no save in progress is touched; `verrouTenu`
// false: a file system without locks, where a record cut short may be a live save's.
void RangeDossierOctets(const QByteArray& dossier, bool verrouTenu, const std::vector<QByteArray>& noms = {})
{
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return;
    std::vector<std::pair<QByteArray, EtatJournal>> journaux;
    std::vector<QByteArray> abandonnes;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray f(e->d_name);
        if (const EtatJournal etat = EtatNomme(f); etat != EtatJournal::Aucun) {
            journaux.emplace_back(f, etat);
            continue;
        }
        for (const QByteArray& nom : noms)
            if (EstTemporaire(f) && f.startsWith(PrefixeTemporaire(nom)))
                abandonnes.push_back(f);
    }
    ::closedir(d);
    for (const auto& [nom, etat] : journaux)
        AcheveJournal(dossier, nom, etat, verrouTenu);
    for (const QByteArray& f : abandonnes) {
        const QByteArray chemin = dossier + '/' + f;
        if (FichierOrdinaireANous(chemin))
            ::unlink(chemin.constData());
    }
}

// The lock of a folder's saves, held from the settling of what earlier saves left to the
// end of the save: two programs saving into one folder take turns, and neither settles
// the other's save in progress. A file system that has no such locks saves unlocked. A
// save waits its turn a bounded time (another program's save takes a moment; one stopped
// in a debugger would hold the lock for good), under the busy pointer, then gives up.
class VerrouDossier {
public:
    VerrouDossier(const QByteArray& dossier, bool attendre)
    {
        fd_ = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return;
        if (EssaisEcriture::SansVerrous) {
            libre_ = true;
            return;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            tenu_ = true;
            return;
        }
        if (errno == EWOULDBLOCK) {
            if (attendre)
                Attend();
            return;
        }
        libre_ = true; // no locks here: nothing to wait for
    }
    ~VerrouDossier()
    {
        if (fd_ >= 0)
            ::close(fd_); // the lock goes with the last descriptor
    }
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;
    // The folder may be settled and written: locked, or on a file system without locks.
    bool Acquis() const { return tenu_ || libre_; }
    // Locked by this save: no other save is under way in the folder.
    bool Tenu() const { return tenu_; }
    // Another save held the folder for the whole of the wait.
    bool Occupe() const { return occupe_; }

private:
    void Attend()
    {
        if (AttenteEcriture::Debut)
            AttenteEcriture::Debut();
        if (EssaisEcriture::AttenteVerrou)
            EssaisEcriture::AttenteVerrou();
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(EssaisEcriture::DelaiVerrou);
        for (;;) {
            const int r = ::flock(fd_, LOCK_EX | LOCK_NB);
            if (r == 0 || (errno != EWOULDBLOCK && errno != EINTR)) {
                tenu_ = r == 0;
                libre_ = r != 0;
                break;
            }
            if (std::chrono::steady_clock::now() >= limite) {
                occupe_ = true;
                break;
            }
            ::usleep(20000);
        }
        if (AttenteEcriture::Fin)
            AttenteEcriture::Fin();
    }

    int fd_ = -1;
    bool tenu_ = false;
    bool libre_ = false;
    bool occupe_ = false;
};

// One file of a save, checked: the file its name stands for.
struct Cible {
    QByteArray fichier;     // the file written (a link followed)
    QByteArray temporaire;  // its new contents, until the commit
    QByteArray sauvegarde;  // a second name of the old file, to put it back
    QByteArray identite;    // what the name stood for once the folder was ours (Identite)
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

// A name of ours not yet taken in the folder: `prefixe`, six letters or digits drawn from
// the system's randomness (the same in a forked copy of the program), `fin`.
QByteArray NomLibre(const QByteArray& dossier, const QByteArray& prefixe, const QByteArray& fin,
                    std::vector<QByteArray>& pris)
{
    static const char signes[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        QByteArray nom = prefixe;
        for (int i = 0; i < 6; ++i)
            nom += signes[QRandomGenerator::system()->bounded(62)];
        nom += fin;
        struct stat etat {};
        if (std::find(pris.begin(), pris.end(), nom) == pris.end()
            && ::lstat((dossier + '/' + nom).constData(), &etat) != 0 && errno == ENOENT) {
            pris.push_back(nom);
            return nom;
        }
    }
    return QByteArray();
}

// A test's failure of a step (an error number), or 0.
int EchecEtape(EtapeSauvegarde etape) { return EssaisEcriture::Etape ? EssaisEcriture::Etape(etape) : 0; }

// A new file of ours under the name chosen, with the contents written, flushed and checked,
// and the permissions given. 0 or the system's error; the file is gone on failure.
int EcritNouveau(const QByteArray& chemin, const QByteArray& contenu, mode_t mode, int echecEssai = 0)
{
    const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const auto abandonne = [&](int erreur) {
        ::close(fd);
        ::unlink(chemin.constData());
        return erreur;
    };
    if (echecEssai)
        return abandonne(echecEssai);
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
    if (::fchmod(fd, mode) != 0)
        return abandonne(errno);
    if (::close(fd) != 0) {
        const int erreur = errno;
        ::unlink(chemin.constData());
        return erreur;
    }
    return 0;
}

// The contents into the temporary beside the file, with the old file's permissions (or
// those of a new file). 0 or the system's error; the temporary is gone on failure.
int EcritTemporaire(Cible& c, const QByteArray& contenu, EchecEcriture& echec, QString& detail)
{
    struct stat ancien {};
    mode_t mode;
    if (::stat(c.fichier.constData(), &ancien) == 0) {
        mode = ancien.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode = 0666 & ~masque;
    }
    int essai = EchecEtape(EtapeSauvegarde::Temporaire);
    if (!essai && EssaisEcriture::EchecTemporaire)
        essai = EssaisEcriture::EchecTemporaire(QFile::decodeName(c.fichier));
    const int erreur = EcritNouveau(c.temporaire, contenu, mode, essai);
    if (erreur != 0) {
        echec = CauseCreation(erreur, Dossier(c.fichier), detail);
        c.temporaire.clear();
    }
    return erreur;
}

// The files of one save that lie in one folder, with that folder's record.
struct Groupe {
    QByteArray dossier;
    std::vector<size_t> fichiers;
    QByteArray journal; // its current name, empty once gone
};

QByteArray ContenuJournal(const std::vector<Cible>& cibles, const Groupe& g)
{
    QByteArray contenu = EnteteJournal + '\0';
    for (size_t i : g.fichiers)
        contenu += Nom(cibles[i].temporaire) + '\0' + Nom(cibles[i].fichier) + '\0' + Nom(cibles[i].sauvegarde) + '\0'
                   + cibles[i].identite + '\0';
    return contenu + DernierChampJournal + '\0';
}

// The record takes the ending of its new state; false when the system refuses.
bool ChangeEtat(Groupe& g, const QByteArray& fin)
{
    const qsizetype point = g.journal.lastIndexOf('.');
    const QByteArray nouveau = g.journal.left(point) + fin;
    if (::rename(g.journal.constData(), nouveau.constData()) != 0)
        return false;
    g.journal = nouveau;
    SynchroniseDossier(g.dossier);
    return true;
}

// Everything of a save that did not go through, but the old files: its temporaries, its
// second names, its records.
void Oublie(std::vector<Cible>& cibles, std::vector<Groupe>& groupes)
{
    for (Cible& c : cibles) {
        if (!c.temporaire.isEmpty())
            ::unlink(c.temporaire.constData());
        if (!c.sauvegarde.isEmpty())
            ::unlink(c.sauvegarde.constData());
    }
    for (Groupe& g : groupes) {
        if (!g.journal.isEmpty())
            ::unlink(g.journal.constData());
        SynchroniseDossier(g.dossier);
    }
}

} // namespace

void RangeDossier(const QString& dossier)
{
    const QByteArray d = QFile::encodeName(QFileInfo(dossier).absoluteFilePath());
    // A save in progress there holds the lock and settles the folder itself.
    const VerrouDossier verrou(d, false);
    if (verrou.Acquis())
        RangeDossierOctets(d, verrou.Tenu());
}

EchecEcriture EcritFichiersEnsemble(const std::vector<FichierAEcrire>& fichiers, QString& detail, size_t& fautif,
                                    std::vector<FichierNonRemis>* nonRemis)
{
    detail.clear();
    fautif = 0;
    if (nonRemis)
        nonRemis->clear();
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
        // A pipe, a device or a socket would be renamed over (a device node of the system
        // too, for the administrator): no file of ours takes its place.
        if (cibles[i].existait && !S_ISREG(etat.st_mode)) {
            detail = QFile::decodeName(cibles[i].fichier);
            return EchecEcriture::PasFichierOrdinaire;
        }
    }
    // One folder only: a link that leads one file of the save elsewhere would split it over
    // two folders, whose records cannot be committed as one (a save killed between them
    // would leave a study beside a law it was not saved with). Nothing is written.
    for (size_t i = 1; i < cibles.size(); ++i) {
        if (Dossier(cibles[i].fichier) == Dossier(cibles[0].fichier))
            continue;
        // The file named by a link, when there is one: that is where the user must look.
        fautif = i;
        for (size_t k = 0; k < cibles.size(); ++k)
            if (cibles[k].fichier != QFile::encodeName(QFileInfo(fichiers[k].chemin).absoluteFilePath())) {
                fautif = k;
                break;
            }
        detail = QFile::decodeName(cibles[fautif].fichier);
        return EchecEcriture::DossiersSepares;
    }
    // The folders of the save, locked in one order so that two saves over the same folders
    // cannot wait for each other.
    std::vector<Groupe> groupes;
    for (size_t i = 0; i < cibles.size(); ++i) {
        const QByteArray dossier = Dossier(cibles[i].fichier);
        auto g = std::find_if(groupes.begin(), groupes.end(), [&](const Groupe& x) { return x.dossier == dossier; });
        if (g == groupes.end())
            g = groupes.insert(groupes.end(), Groupe{dossier, {}, {}});
        g->fichiers.push_back(i);
    }
    std::vector<QByteArray> ordre;
    for (const Groupe& g : groupes)
        ordre.push_back(g.dossier);
    std::sort(ordre.begin(), ordre.end());
    std::vector<std::unique_ptr<VerrouDossier>> verrous;
    for (const QByteArray& dossier : ordre) {
        verrous.push_back(std::make_unique<VerrouDossier>(dossier, true));
        if (verrous.back()->Occupe()) {
            fautif = 0;
            detail = QFile::decodeName(dossier);
            return EchecEcriture::DossierOccupe;
        }
    }
    // What earlier saves left in these folders is settled before anything new is made.
    for (const Groupe& g : groupes) {
        std::vector<QByteArray> noms;
        for (size_t i : g.fichiers)
            noms.push_back(Nom(cibles[i].fichier));
        const auto o = std::find(ordre.begin(), ordre.end(), g.dossier) - ordre.begin();
        RangeDossierOctets(g.dossier, verrous[static_cast<size_t>(o)]->Tenu(), noms);
    }

    // The names of every temporary and second name, recorded before any is made.
    fautif = 0;
    EchecEcriture echec = EchecEcriture::Aucun;
    std::vector<QByteArray> pris;
    const bool plusieurs = cibles.size() > 1;
    for (size_t i = 0; i < cibles.size(); ++i) {
        Cible& c = cibles[i];
        const QByteArray dossier = Dossier(c.fichier), prefixe = PrefixeTemporaire(Nom(c.fichier));
        const QByteArray temporaire = NomLibre(dossier, prefixe, QByteArray(), pris);
        const QByteArray sauvegarde = plusieurs && c.existait ? NomLibre(dossier, prefixe, QByteArray(), pris) : "";
        if (temporaire.isEmpty() || (plusieurs && c.existait && sauvegarde.isEmpty())) {
            fautif = i;
            return CauseCreation(EEXIST, dossier, detail);
        }
        c.temporaire = dossier + '/' + temporaire;
        c.identite = Identite(c.fichier);
        if (!sauvegarde.isEmpty())
            c.sauvegarde = dossier + '/' + sauvegarde;
    }
    for (Groupe& g : groupes) {
        const Cible& premier = cibles[g.fichiers.front()];
        const QByteArray nom = NomLibre(g.dossier, PrefixeTemporaire(Nom(premier.fichier)), FinProjet, pris);
        int erreur = nom.isEmpty() ? EEXIST : EchecEtape(EtapeSauvegarde::Projet);
        if (!erreur)
            erreur = EcritNouveau(g.dossier + '/' + nom, ContenuJournal(cibles, g), 0600);
        if (erreur) {
            fautif = g.fichiers.front();
            const EchecEcriture cause = CauseCreation(erreur, g.dossier, detail);
            for (Cible& c : cibles)
                c.temporaire.clear(), c.sauvegarde.clear();
            Oublie(cibles, groupes);
            return cause;
        }
        g.journal = g.dossier + '/' + nom;
        SynchroniseDossier(g.dossier);
    }
    for (size_t i = 0; i < cibles.size(); ++i) {
        fautif = i;
        if (EcritTemporaire(cibles[i], fichiers[i].contenu, echec, detail) != 0) {
            // Only what was made goes: no second name yet, nor the later temporaries.
            for (size_t k = 0; k < cibles.size(); ++k) {
                cibles[k].sauvegarde.clear();
                if (k > i)
                    cibles[k].temporaire.clear();
            }
            Oublie(cibles, groupes);
            return echec;
        }
    }
    fautif = 0;
    // The old files' second names, to put them back should a renaming be refused.
    for (Cible& c : cibles)
        if (!c.sauvegarde.isEmpty() && ::link(c.fichier.constData(), c.sauvegarde.constData()) != 0)
            c.sauvegarde.clear();
    for (const Groupe& g : groupes)
        SynchroniseDossier(g.dossier);
    if (EssaisEcriture::AvantValidation)
        EssaisEcriture::AvantValidation();
    // The commit: from here on the records say the new files are the ones.
    for (Groupe& g : groupes) {
        const int essai = EchecEtape(EtapeSauvegarde::Validation);
        if (essai || !ChangeEtat(g, FinJournal)) {
            const int erreur = essai ? essai : errno;
            // A folder committed before this one has had nothing renamed yet.
            Oublie(cibles, groupes);
            return Cause(erreur, detail);
        }
    }
    for (size_t i = 0; i < cibles.size(); ++i) {
        if (i > 0 && EssaisEcriture::EntreRenommages)
            EssaisEcriture::EntreRenommages();
        const int essai = EchecEtape(EtapeSauvegarde::Renommage);
        if (essai || ::rename(cibles[i].temporaire.constData(), cibles[i].fichier.constData()) != 0) {
            const int erreur = essai ? essai : errno;
            fautif = i;
            // Undone: the records say so first, so that a save killed while it puts the
            // old files back is undone by the next look at the folder.
            for (Groupe& g : groupes)
                ChangeEtat(g, FinRetour);
            bool ancienGarde = false;
            for (size_t k = 0; k < i; ++k) {
                const bool refuse = EchecEtape(EtapeSauvegarde::Retour) != 0;
                if (!cibles[k].sauvegarde.isEmpty()) {
                    if (!refuse && ::rename(cibles[k].sauvegarde.constData(), cibles[k].fichier.constData()) == 0) {
                        cibles[k].sauvegarde.clear();
                        continue;
                    }
                    // The old contents stay under their second name, with the record that
                    // puts them back at the next look at the folder.
                    if (nonRemis)
                        nonRemis->push_back({QFile::decodeName(cibles[k].fichier), QFile::decodeName(cibles[k].sauvegarde)});
                    cibles[k].sauvegarde.clear();
                    ancienGarde = true;
                } else if (!cibles[k].existait && (refuse || ::unlink(cibles[k].fichier.constData()) != 0)) {
                    if (nonRemis)
                        nonRemis->push_back({QFile::decodeName(cibles[k].fichier), QString()});
                }
            }
            if (ancienGarde)
                for (Groupe& g : groupes)
                    g.journal.clear();
            Oublie(cibles, groupes);
            return Cause(erreur, detail);
        }
        cibles[i].temporaire.clear();
    }
    // The new names on the disk too; a folder that cannot be synced still holds the files.
    for (const Groupe& g : groupes)
        SynchroniseDossier(g.dossier);
    // Left for the next look at the folder when they cannot go now: the files are new.
    if (EchecEtape(EtapeSauvegarde::Fin) == 0)
        Oublie(cibles, groupes);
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
    case EchecEcriture::TailleLimitee: raison = Texte(985); break;
    case EchecEcriture::QuotaEpuise: raison = Texte(2070); break;
    case EchecEcriture::LectureSeule: raison = Texte(831); break;
    case EchecEcriture::BoucleLiens: raison = Texte(832); break;
    case EchecEcriture::PasFichierOrdinaire:
        raison = Texte(1340);
        // Reached through a link: where it leads.
        if (!detail.isEmpty() && QFileInfo(chemin).absoluteFilePath() != detail)
            raison += QStringLiteral(" (") + detail + ')';
        break;
    case EchecEcriture::DossierFerme: raison = Texte(782) + QStringLiteral(" (") + Texte(1061) + ')'; break;
    case EchecEcriture::DossiersSepares: raison = Texte(1810) + QStringLiteral(" (") + detail + ')'; break;
    case EchecEcriture::DossierOccupe: raison = Texte(1853) + QStringLiteral(" (") + detail + ')'; break;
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
