// Saves stopped at each of their steps, records made by hand, and two programs saving into
// one folder at once: after the next look at the folder every file is all old or all new,
// as the save said; nothing outside the record's own folder moves, and only what a save of
// ours made is removed.
#include "platform/EcritureSure.h"
#include "support/Support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QStringList Caches(const QString& dossier)
{
    return QDir(dossier).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System,
                                   QDir::Name);
}

// The hidden name under which a save writes `nom` before it takes its name: a dot, the
// first eight hexadecimal digits of the name's SHA-1, a tilde, six letters or digits.
QString NomTemporaire(const QString& nom, const char* six)
{
    return '.' + QString::fromLatin1(QCryptographicHash::hash(nom.toUtf8(), QCryptographicHash::Sha1).toHex().left(8))
           + '~' + QString::fromLatin1(six);
}

// Fields each ended by a NUL, as a save's record holds them.
QByteArray Champs(const QList<QByteArray>& champs)
{
    QByteArray r;
    for (const QByteArray& c : champs)
        r += c + '\0';
    return r;
}

struct Fichier {
    QString nom;
    QByteArray ancien; // empty: not there before the save
    QByteArray nouveau;
};

// What a configuration of files holds: "ancien" or "nouveau", or "melange".
QString Etat(const QString& dossier, const std::vector<Fichier>& fichiers)
{
    bool tousAnciens = true, tousNouveaux = true;
    for (const Fichier& f : fichiers) {
        const QString chemin = dossier + '/' + f.nom;
        const bool present = QFile::exists(chemin);
        const QByteArray contenu = present ? LitFichier(chemin) : QByteArray();
        tousAnciens = tousAnciens && (f.ancien.isEmpty() ? !present : contenu == f.ancien);
        tousNouveaux = tousNouveaux && present && contenu == f.nouveau;
    }
    return tousNouveaux ? QStringLiteral("nouveau") : tousAnciens ? QStringLiteral("ancien") : QStringLiteral("melange");
}

void Prepare(const QString& dossier, const std::vector<Fichier>& fichiers)
{
    for (const Fichier& f : fichiers) {
        QFile::remove(dossier + '/' + f.nom);
        if (!f.ancien.isEmpty())
            EcritFichier(dossier + '/' + f.nom, f.ancien);
    }
}

std::vector<FichierAEcrire> AEcrire(const QString& dossier, const std::vector<Fichier>& fichiers)
{
    std::vector<FichierAEcrire> a;
    for (const Fichier& f : fichiers)
        a.push_back({dossier + '/' + f.nom, f.nouveau});
    return a;
}

// The steps a save goes through, in order, as it goes through them.
std::vector<EtapeSauvegarde> Etapes(const QString& dossier, const std::vector<Fichier>& fichiers)
{
    static std::vector<EtapeSauvegarde>* vues = nullptr;
    std::vector<EtapeSauvegarde> etapes;
    vues = &etapes;
    Prepare(dossier, fichiers);
    EssaisEcriture::Etape = [](EtapeSauvegarde e) {
        vues->push_back(e);
        return 0;
    };
    QString detail;
    size_t fautif = 0;
    EXPECT_EQ(EcritFichiersEnsemble(AEcrire(dossier, fichiers), detail, fautif), EchecEcriture::Aucun);
    EssaisEcriture::Etape = nullptr;
    return etapes;
}

int EtapeVisee = 0, EtapesVues = 0;

const std::vector<std::vector<Fichier>> Configurations = {
    {{QStringLiteral("seul.Ang"), "seul ancien", "seul nouveau"}},
    {{QStringLiteral("e.Ang.Lmi"), "", "loi nouvelle"},
     {QStringLiteral("e.Ang"), "etude ancienne", "etude nouvelle"},
     {QStringLiteral("e.Ang.Lmi.Empreinte"), "releve ancien", "releve nouveau"}},
};

// Killed before each step: before the commit every file is old, from it on every file is
// new, once the folder has been looked at (as the next start or save does); nothing of
// the save stays beside the files.
TEST(SauvegardesInterrompues, TueeAChaqueEtape)
{
    for (const auto& fichiers : Configurations) {
        QTemporaryDir d;
        const std::vector<EtapeSauvegarde> etapes = Etapes(d.path(), fichiers);
        ASSERT_GE(etapes.size(), 5u);
        for (size_t k = 0; k < etapes.size(); ++k) {
            SCOPED_TRACE(testing::Message() << fichiers.size() << " file(s), killed before step " << k);
            Prepare(d.path(), fichiers);
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                EtapesVues = 0;
                EtapeVisee = static_cast<int>(k) + 1;
                EssaisEcriture::Etape = [](EtapeSauvegarde) {
                    if (++EtapesVues == EtapeVisee)
                        ::raise(SIGKILL);
                    return 0;
                };
                QString detail;
                size_t fautif = 0;
                EcritFichiersEnsemble(AEcrire(d.path(), fichiers), detail, fautif);
                ::_exit(0);
            }
            int statut = 0;
            ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
            ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
            RangeDossier(d.path());
            const bool valide = etapes[k] == EtapeSauvegarde::Renommage || etapes[k] == EtapeSauvegarde::Fin;
            EXPECT_EQ(Etat(d.path(), fichiers), valide ? "nouveau" : "ancien");
            EXPECT_EQ(Caches(d.path()), QStringList()) << Caches(d.path()).join(' ').toStdString();
        }
    }
}

// A save killed once committed, before its files took their names; meanwhile the user puts
// a file under the first file's name (moved there, or the old one rewritten in place, or
// made where there was none). The next look at the folder completes the save only over the
// files it was replacing: the user's file stays byte for byte, the others take their new
// contents, and nothing of the save is left.
TEST(SauvegardesInterrompues, UneSauvegardeValideeNAcheveQueSurLeFichierQuElleRemplacait)
{
    enum class Entretemps { Rien, Deplace, RecritSurPlace };
    for (const auto& fichiers : Configurations) {
        for (const Entretemps entretemps : {Entretemps::Rien, Entretemps::Deplace, Entretemps::RecritSurPlace}) {
            SCOPED_TRACE(testing::Message() << fichiers.size() << " file(s), meanwhile " << static_cast<int>(entretemps));
            QTemporaryDir d;
            Prepare(d.path(), fichiers);
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                EssaisEcriture::Etape = [](EtapeSauvegarde e) {
                    if (e == EtapeSauvegarde::Renommage)
                        ::raise(SIGKILL);
                    return 0;
                };
                QString detail;
                size_t fautif = 0;
                EcritFichiersEnsemble(AEcrire(d.path(), fichiers), detail, fautif);
                ::_exit(0);
            }
            int statut = 0;
            ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
            ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
            const QString premier = d.filePath(fichiers[0].nom);
            const QByteArray aLUtilisateur = "le fichier de l'utilisateur, plus long que l'ancien";
            if (entretemps == Entretemps::Deplace) {
                EcritFichier(d.filePath(QStringLiteral("ailleurs.tmp")), aLUtilisateur);
                ASSERT_EQ(::rename(QFile::encodeName(d.filePath(QStringLiteral("ailleurs.tmp"))).constData(),
                                   QFile::encodeName(premier).constData()), 0);
            } else if (entretemps == Entretemps::RecritSurPlace) {
                QFile f(premier);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate)); // the same file, new bytes
                ASSERT_EQ(f.write(aLUtilisateur), aLUtilisateur.size());
            }
            RangeDossier(d.path());
            for (size_t i = 0; i < fichiers.size(); ++i) {
                const bool garde = i == 0 && entretemps != Entretemps::Rien;
                EXPECT_EQ(LitFichier(d.filePath(fichiers[i].nom)), garde ? aLUtilisateur : fichiers[i].nouveau) << i;
            }
            EXPECT_EQ(Caches(d.path()), QStringList()) << Caches(d.path()).join(' ').toStdString();
        }
    }
}

// Failing at each step, as the system would (a full disk, a refused renaming): the save
// says it failed and every file is old, or it went through and every file is new; what is
// left beside them goes at the next look at the folder.
TEST(SauvegardesInterrompues, EchecAChaqueEtapeDitCeQuiEstFait)
{
    for (const auto& fichiers : Configurations) {
        QTemporaryDir d;
        const std::vector<EtapeSauvegarde> etapes = Etapes(d.path(), fichiers);
        for (size_t k = 0; k < etapes.size(); ++k) {
            SCOPED_TRACE(testing::Message() << fichiers.size() << " file(s), failing at step " << k);
            Prepare(d.path(), fichiers);
            EtapesVues = 0;
            EtapeVisee = static_cast<int>(k) + 1;
            EssaisEcriture::Etape = [](EtapeSauvegarde) { return ++EtapesVues == EtapeVisee ? EIO : 0; };
            QString detail;
            size_t fautif = 0;
            const EchecEcriture echec = EcritFichiersEnsemble(AEcrire(d.path(), fichiers), detail, fautif);
            EssaisEcriture::Etape = nullptr;
            EXPECT_EQ(Etat(d.path(), fichiers), echec == EchecEcriture::Aucun ? "nouveau" : "ancien");
            // Only the last step may fail and the files still be new: they all have their names.
            EXPECT_EQ(echec == EchecEcriture::Aucun, etapes[k] == EtapeSauvegarde::Fin);
            if (echec != EchecEcriture::Aucun) {
                EXPECT_FALSE(detail.isEmpty());
                EXPECT_EQ(Caches(d.path()), QStringList()) << Caches(d.path()).join(' ').toStdString();
            }
            RangeDossier(d.path());
            EXPECT_EQ(Caches(d.path()), QStringList()) << Caches(d.path()).join(' ').toStdString();
            EXPECT_EQ(Etat(d.path(), fichiers), echec == EchecEcriture::Aucun ? "nouveau" : "ancien");
        }
    }
}

// Records that no save of ours made, and files that merely look like ours: the look at
// the folder (at start-up, or by a save of another file there) moves and removes nothing,
// in that folder or any other.
TEST(SauvegardesInterrompues, UnJournalFaitALaMainNeToucheQueSonDossierEtRien)
{
    QTemporaryDir racine;
    const QString profils = racine.filePath(QStringLiteral("Profils")), ailleurs = racine.filePath(QStringLiteral("Ailleurs"));
    ASSERT_TRUE(QDir().mkpath(profils) && QDir().mkpath(ailleurs));
    const QString cible = ailleurs + QStringLiteral("/cible.Ang");
    const QString temporaire = ailleurs + '/' + NomTemporaire(QStringLiteral("cible.Ang"), "QWERTY");
    const QString etude = profils + QStringLiteral("/etude.Ang");
    const QString aLui = profils + QStringLiteral("/.deadbeef~notes1");
    const QString tempEtude = profils + '/' + NomTemporaire(QStringLiteral("etude.Ang"), "Ab12Cd");

    const QByteArray nomTemporaire = QFile::encodeName(QFileInfo(temporaire).fileName());
    const QByteArray nomTempEtude = QFile::encodeName(QFileInfo(tempEtude).fileName());
    const struct {
        const char* cas;
        QByteArray journal;
    } cas[] = {
        // The form of full paths: a temporary and its file in another folder.
        {"chemins complets vers un autre dossier", Champs({QFile::encodeName(temporaire), QFile::encodeName(cible)})},
        {"noms menant dans un autre dossier",
         Champs({"sauvegarde 2", "../Ailleurs/" + nomTemporaire, "../Ailleurs/cible.Ang", "", "fin"})},
        {"chemin complet vers un autre dossier, nom simple pour le fichier",
         Champs({"sauvegarde 2", QFile::encodeName(temporaire), "cible.Ang", "", "fin"})},
        // In the folder itself, but naming a file of the user's as the temporary.
        {"fichier de l'utilisateur comme temporaire", Champs({"sauvegarde 2", ".deadbeef~notes1", "etude.Ang", "", "fin"})},
        {"journal coupe", Champs({"sauvegarde 2", nomTempEtude, "etude.Ang"})},
    };
    for (const char* fin : {".paire", ".projet", ".retour"}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.cas) + " " + fin);
            EcritFichier(cible, "a l'autre dossier");
            EcritFichier(temporaire, "remplacant");
            EcritFichier(etude, "etude");
            EcritFichier(tempEtude, "remplacant de l'etude");
            EcritFichier(aLui, "notes");
            const QString journal = profils + QStringLiteral("/.89abcdef~QWERTY") + QLatin1String(fin);
            EcritFichier(journal, c.journal);
            const QStringList avant = Caches(profils);

            RangeDossier(profils);
            EXPECT_EQ(LitFichier(cible), QByteArray("a l'autre dossier"));
            EXPECT_EQ(LitFichier(temporaire), QByteArray("remplacant"));
            EXPECT_EQ(LitFichier(etude), QByteArray("etude"));
            EXPECT_EQ(LitFichier(aLui), QByteArray("notes"));
            EXPECT_EQ(Caches(profils), avant);

            // A save of another file in the folder leaves them too.
            QString detail;
            ASSERT_EQ(EcritFichierEntier(profils + QStringLiteral("/autre.Pnt"), "points", detail), EchecEcriture::Aucun);
            EXPECT_EQ(LitFichier(cible), QByteArray("a l'autre dossier"));
            EXPECT_EQ(LitFichier(etude), QByteArray("etude"));
            EXPECT_EQ(Caches(profils), avant);
            QFile::remove(journal);
        }
    }
    // A save of the study itself removes what a save of it provably left (its own
    // temporary), and still not the user's file.
    QString detail;
    ASSERT_EQ(EcritFichierEntier(etude, "etude nouvelle", detail), EchecEcriture::Aucun);
    EXPECT_EQ(Caches(profils), QStringList{QStringLiteral(".deadbeef~notes1")});
}

// A save killed as it makes its record (here by a file-size limit of 0, whose first write
// kills the program) leaves an empty record of the writer's own form: it names nothing, and
// the next look at the folder (a start, a save of another file) removes it. Empty files of
// other forms, and records with contents not ours to follow, stay.
TEST(SauvegardesInterrompues, UnJournalVideDUneSauvegardeTueeEstRetire)
{
    QTemporaryDir d;
    const QString etude = d.filePath(QStringLiteral("etude.Ang"));
    EcritFichier(etude, "ancienne");
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limite{0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            ::_exit(3);
        QString detail;
        EcritFichierEntier(etude, "nouvelle", detail);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGXFSZ) << statut;
    QStringList laisses;
    for (const QString& n : Caches(d.path()))
        if (n.endsWith(QStringLiteral(".projet")) && QFileInfo(d.filePath(n)).size() == 0)
            laisses << n;
    ASSERT_EQ(laisses.size(), 1) << Caches(d.path()).join(' ').toStdString();
    EXPECT_TRUE(laisses[0].startsWith(NomTemporaire(QStringLiteral("etude.Ang"), "")));
    EXPECT_EQ(LitFichier(etude), QByteArray("ancienne"));

    const struct {
        const char* nom;
        QByteArray contenu;
        bool retire;
    } cas[] = {{".89abcdef~QWERTY.projet", "", true},
               {".89abcdef~QWERTY.paire", "", false},
               {".89abcdef~QWERTY.retour", "", false},
               {".89abcdef~QWERTY.projet", "notes", false},
               {".89abcdef~QWERT.projet", "", false},
               {".89ABCDEF~QWERTY.projet", "", false},
               {".etude.projet", "", false}};
    for (const bool parUneSauvegarde : {false, true}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (parUneSauvegarde ? " save" : " look"));
            const QString chemin = d.filePath(QString::fromLatin1(c.nom));
            EcritFichier(chemin, c.contenu);
            if (parUneSauvegarde) {
                QString detail;
                ASSERT_EQ(EcritFichierEntier(d.filePath(QStringLiteral("autre.Pnt")), "points", detail), EchecEcriture::Aucun);
            } else {
                RangeDossier(d.path());
            }
            EXPECT_EQ(QFile::exists(chemin), !c.retire);
            EXPECT_FALSE(QFile::exists(d.filePath(laisses[0])));
            QFile::remove(chemin);
        }
    }
    EXPECT_EQ(LitFichier(etude), QByteArray("ancienne"));
}

// A save killed part way through writing its record (a file-size limit cuts the write,
// the signal it raises is turned into SIGKILL) leaves a record of the writer's own form
// cut short, which names nothing made. While another save holds the folder (its writer
// alive) it stays; once none does, the next look at the folder, a save of another file and
// a save of the study each remove it. Files only like it stay, whoever looks.
TEST(SauvegardesInterrompues, UnJournalCoupeDUneSauvegardeTueeEstRetireQuandAucuneSauvegardeNeLeTient)
{
    QTemporaryDir d;
    const QString etude = d.filePath(QStringLiteral("etude.Ang"));
    EcritFichier(etude, "ancienne");
    const auto projets = [&] {
        QStringList p;
        for (const QString& n : Caches(d.path()))
            if (n.endsWith(QStringLiteral(".projet")))
                p << n;
        return p;
    };
    // A save of the study in a child, killed by SIGKILL once `octets` of its record are
    // written (0: no limit, killed as it commits instead).
    const auto tueSauvegarde = [&](rlim_t octets) {
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            std::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
            const rlimit limite{octets, octets};
            if (octets > 0 && ::setrlimit(RLIMIT_FSIZE, &limite) != 0)
                ::_exit(3);
            EssaisEcriture::AvantValidation = [] { ::raise(SIGKILL); };
            QString detail;
            EcritFichierEntier(etude, "nouvelle", detail);
            ::_exit(0);
        }
        int statut = 0;
        return enfant > 0 && ::waitpid(enfant, &statut, 0) == enfant && WIFSIGNALED(statut)
               && WTERMSIG(statut) == SIGKILL;
    };
    // The whole record's length, from a save killed once it is written (it holds the
    // study's time of change, whose digits vary).
    const auto longueurEntiere = [&]() -> qint64 {
        if (!tueSauvegarde(0) || projets().size() != 1)
            return -1;
        const qint64 n = QFileInfo(d.filePath(projets()[0])).size();
        RangeDossier(d.path());
        return Caches(d.path()).isEmpty() ? n : -1;
    };

    // Another save holds the folder: the lock of a live writer.
    const auto tenirDossier = [&] {
        const int fd = ::open(QFile::encodeName(d.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        return fd;
    };
    const int delai = EssaisEcriture::DelaiVerrou;
    EssaisEcriture::DelaiVerrou = 100;
    enum class Chemin { Regard, AutreFichier, Etude };
    // Cut in its heading, right after it, in the temporary's name, half way, in "fin", and
    // short of the last byte alone.
    const std::function<qint64(qint64)> coupes[] = {
        [](qint64) { return 1; },  [](qint64) { return 12; },      [](qint64) { return 13; },
        [](qint64) { return 14; }, [](qint64) { return 29; },      [](qint64) { return 30; },
        [](qint64 n) { return n / 2; }, [](qint64 n) { return n - 3; }, [](qint64 n) { return n - 1; }};
    for (size_t i = 0; i < std::size(coupes); ++i) {
        const Chemin chemin = static_cast<Chemin>(i % 3);
        const qint64 entier = longueurEntiere();
        ASSERT_GT(entier, 40);
        const qint64 octets = coupes[i](entier);
        SCOPED_TRACE(::testing::Message() << "cut at " << octets << " of " << entier << ", path " << int(chemin));
        ASSERT_TRUE(tueSauvegarde(static_cast<rlim_t>(octets)));
        ASSERT_EQ(projets().size(), 1);
        const QString coupe = d.filePath(projets()[0]);
        EXPECT_EQ(QFileInfo(coupe).size(), octets);
        EXPECT_TRUE(projets()[0].startsWith(NomTemporaire(QStringLiteral("etude.Ang"), "")));
        EXPECT_EQ(LitFichier(etude), QByteArray("ancienne"));

        const int tenu = tenirDossier();
        RangeDossier(d.path());
        QString detail;
        EXPECT_EQ(EcritFichierEntier(d.filePath(QStringLiteral("autre.Pnt")), "points", detail),
                  EchecEcriture::DossierOccupe);
        EXPECT_TRUE(QFile::exists(coupe));
        ::close(tenu);
        // On a file system without locks nothing proves the writer gone: kept.
        EssaisEcriture::SansVerrous = true;
        RangeDossier(d.path());
        EXPECT_EQ(EcritFichierEntier(d.filePath(QStringLiteral("autre.Pnt")), "points", detail), EchecEcriture::Aucun);
        EssaisEcriture::SansVerrous = false;
        EXPECT_TRUE(QFile::exists(coupe));

        switch (chemin) {
        case Chemin::Regard: RangeDossier(d.path()); break;
        case Chemin::AutreFichier:
            EXPECT_EQ(EcritFichierEntier(d.filePath(QStringLiteral("autre.Pnt")), "points", detail), EchecEcriture::Aucun);
            break;
        case Chemin::Etude:
            EXPECT_EQ(EcritFichierEntier(etude, "ancienne", detail), EchecEcriture::Aucun);
            break;
        }
        EXPECT_EQ(Caches(d.path()), QStringList());
        EXPECT_EQ(LitFichier(etude), QByteArray("ancienne"));
    }
    EssaisEcriture::DelaiVerrou = delai;

    // Files only like a cut record: kept by a look and by a save alike.
    const QByteArray entete("sauvegarde 3\0", 13);
    const struct {
        const char* nom;
        QByteArray contenu;
        bool retire;
    } cas[] = {{".89abcdef~QWERTY.projet", entete + ".89abcdef~QW", true},
               {".89abcdef~QWERTY.projet", entete + Champs({".89abcdef~QWERTY", "etude.Ang", "", "2049:12"}), true},
               {".89abcdef~QWERTY.projet", QByteArray("sauvegarde 2\0.89abcdef~QW", 25), false},
               {".89abcdef~QWERTY.projet", "notes de travail", false},
               {".89abcdef~QWERTY.projet", entete + Champs({"notes", "etude.Ang"}), false},
               {".89abcdef~QWERTY.projet", entete + Champs({".89abcdef~QWERTY", "../etude.Ang"}), false},
               {".89abcdef~QWERTY.projet", entete + Champs({".89abcdef~QWERTY", "etude.Ang", "notes"}), false},
               {".89abcdef~QWERTY.projet", entete + Champs({".89abcdef~QWERTY", "etude.Ang", "", "le 12"}), false},
               {".89abcdef~QWERTY.paire", entete + ".89abcdef~QW", false},
               {".89abcdef~QWERTY.retour", entete + ".89abcdef~QW", false},
               {".89abcdef~QWERT.projet", entete + ".89abcdef~QW", false},
               {".89ABCDEF~QWERTY.projet", entete + ".89abcdef~QW", false},
               {"89abcdef~QWERTY.projet", entete + ".89abcdef~QW", false}};
    for (const bool parUneSauvegarde : {false, true}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + ' ' + QString::fromLatin1(c.contenu).toStdString()
                         + (parUneSauvegarde ? " save" : " look"));
            const QString chemin = d.filePath(QString::fromLatin1(c.nom));
            EcritFichier(chemin, c.contenu);
            if (parUneSauvegarde) {
                QString detail;
                ASSERT_EQ(EcritFichierEntier(d.filePath(QStringLiteral("autre.Pnt")), "points", detail), EchecEcriture::Aucun);
            } else {
                RangeDossier(d.path());
            }
            EXPECT_EQ(QFile::exists(chemin), !c.retire);
            if (QFile::exists(chemin))
                EXPECT_EQ(LitFichier(chemin), c.contenu);
            QFile::remove(chemin);
        }
    }
    // A link of the form to a cut record elsewhere, and one not the user's own: kept.
    QTemporaryDir ailleurs;
    const QString cible = ailleurs.filePath(QStringLiteral("coupe"));
    EcritFichier(cible, entete + ".89abcdef~QW");
    const QString lien = d.filePath(QStringLiteral(".89abcdef~QWERTY.projet"));
    ASSERT_TRUE(QFile::link(cible, lien));
    RangeDossier(d.path());
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(LitFichier(cible), entete + ".89abcdef~QW");
    QFile::remove(lien);
    if (::geteuid() == 0) {
        EcritFichier(lien, entete + ".89abcdef~QW");
        ASSERT_EQ(::chown(QFile::encodeName(lien).constData(), 65534, 65534), 0);
        RangeDossier(d.path());
        EXPECT_TRUE(QFile::exists(lien));
    }
}

// A save of ours killed in its commit, its record in the previous form (full paths, in its
// own folder): completed as before.
TEST(SauvegardesInterrompues, UnJournalDeLaFormePrecedenteDansSonDossierEstAcheve)
{
    QTemporaryDir d;
    const QString etude = d.filePath(QStringLiteral("e.Ang")), loi = d.filePath(QStringLiteral("e.Ang.Lmi"));
    const QString tempEtude = d.filePath(NomTemporaire(QStringLiteral("e.Ang"), "k3Xq9Z"));
    EcritFichier(etude, "etude ancienne");
    EcritFichier(loi, "loi nouvelle"); // already renamed
    EcritFichier(tempEtude, "etude nouvelle");
    const QString dossier = QFileInfo(d.path()).absoluteFilePath();
    EcritFichier(d.filePath(NomTemporaire(QStringLiteral("e.Ang.Lmi"), "AAAAAA") + QStringLiteral(".paire")),
                 Champs({QFile::encodeName(dossier + '/' + NomTemporaire(QStringLiteral("e.Ang.Lmi"), "zzzzzz")),
                         QFile::encodeName(loi), QFile::encodeName(tempEtude), QFile::encodeName(etude)}));
    RangeDossier(d.path());
    EXPECT_EQ(LitFichier(etude), QByteArray("etude nouvelle"));
    EXPECT_EQ(LitFichier(loi), QByteArray("loi nouvelle"));
    EXPECT_EQ(Caches(d.path()), QStringList());
}

// A save killed while it put the old files back after a refused renaming: a file the new
// contents had taken gets its old contents back; one not yet replaced keeps its own.
TEST(SauvegardesInterrompues, UnRetourInterrompuRemetLesAnciensFichiers)
{
    QTemporaryDir d;
    const QString loi = d.filePath(QStringLiteral("e.Ang.Lmi")), etude = d.filePath(QStringLiteral("e.Ang"));
    const QString gardeLoi = NomTemporaire(QStringLiteral("e.Ang.Lmi"), "Garde1");
    const QString gardeEtude = NomTemporaire(QStringLiteral("e.Ang"), "Garde2");
    EcritFichier(loi, "loi nouvelle");                    // renamed, not yet put back
    EcritFichier(d.filePath(gardeLoi), "loi ancienne");   // its old contents
    EcritFichier(etude, "etude ancienne");                // never replaced
    // Its second name, the same file.
    ASSERT_EQ(::link(QFile::encodeName(etude).constData(), QFile::encodeName(d.filePath(gardeEtude)).constData()), 0);
    EcritFichier(d.filePath(NomTemporaire(QStringLiteral("e.Ang"), "Temp02")), "etude nouvelle");
    EcritFichier(d.filePath(NomTemporaire(QStringLiteral("e.Ang.Lmi"), "Projet") + QStringLiteral(".retour")),
                 Champs({"sauvegarde 2", QFile::encodeName(NomTemporaire(QStringLiteral("e.Ang.Lmi"), "Temp01")),
                         "e.Ang.Lmi", QFile::encodeName(gardeLoi),
                         QFile::encodeName(NomTemporaire(QStringLiteral("e.Ang"), "Temp02")), "e.Ang",
                         QFile::encodeName(gardeEtude), "fin"}));
    RangeDossier(d.path());
    EXPECT_EQ(LitFichier(loi), QByteArray("loi ancienne"));
    EXPECT_EQ(LitFichier(etude), QByteArray("etude ancienne"));
    EXPECT_EQ(Caches(d.path()), QStringList());
}

// Two programs saving different studies into one folder at once. The first stops before
// each of its steps while the second saves: the second waits its turn (it never settles
// the first's save in progress), and both saves go through and say so.
int VersSecond[2], VersPremier[2];

TEST(SauvegardesInterrompues, DeuxProgrammesQuiSauventDansLeMemeDossierAttendentLeurTour)
{
    QTemporaryDir d;
    const std::vector<Fichier> premier = {{QStringLiteral("a.Ang.Lmi"), "loi a", "loi a nouvelle"},
                                          {QStringLiteral("a.Ang"), "etude a", "etude a nouvelle"}};
    const std::vector<Fichier> second = {{QStringLiteral("b.Ang.Lmi"), "", "loi b nouvelle"},
                                         {QStringLiteral("b.Ang"), "etude b", "etude b nouvelle"}};
    const size_t nbEtapes = Etapes(d.path(), premier).size();
    for (size_t k = 0; k < nbEtapes; ++k) {
        SCOPED_TRACE(testing::Message() << "the first stopped before step " << k);
        Prepare(d.path(), premier);
        Prepare(d.path(), second);
        ASSERT_EQ(::pipe(VersSecond), 0);
        ASSERT_EQ(::pipe(VersPremier), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(VersSecond[0]);
            ::close(VersPremier[1]);
            EtapesVues = 0;
            EtapeVisee = static_cast<int>(k) + 1;
            EssaisEcriture::Etape = [](EtapeSauvegarde) {
                if (++EtapesVues == EtapeVisee) {
                    char c = 'k';
                    if (::write(VersSecond[1], &c, 1) != 1 || ::read(VersPremier[0], &c, 1) != 1)
                        ::_exit(3);
                }
                return 0;
            };
            QString detail;
            size_t fautif = 0;
            ::_exit(EcritFichiersEnsemble(AEcrire(d.path(), premier), detail, fautif) == EchecEcriture::Aucun ? 0 : 1);
        }
        ::close(VersSecond[1]);
        ::close(VersPremier[0]);
        char c = 0;
        ASSERT_EQ(::read(VersSecond[0], &c, 1), 1);
        // The first is inside its save. The second, told the folder is taken, lets the
        // first go on and waits; were it not told, it lets the first go on after its save.
        static bool attendu;
        attendu = false;
        EssaisEcriture::AttenteVerrou = [] {
            attendu = true;
            const char go = 'g';
            EXPECT_EQ(::write(VersPremier[1], &go, 1), 1);
        };
        QString detail;
        size_t fautif = 0;
        const EchecEcriture echecSecond = EcritFichiersEnsemble(AEcrire(d.path(), second), detail, fautif);
        EssaisEcriture::AttenteVerrou = nullptr;
        if (!attendu)
            EXPECT_EQ(::write(VersPremier[1], &c, 1), 1);
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ::close(VersSecond[0]);
        ::close(VersPremier[1]);
        ASSERT_TRUE(WIFEXITED(statut));
        EXPECT_TRUE(attendu);
        // Each says what happened, and both went through.
        EXPECT_EQ(WEXITSTATUS(statut), 0);
        EXPECT_EQ(Etat(d.path(), premier), WEXITSTATUS(statut) == 0 ? "nouveau" : "ancien");
        EXPECT_EQ(echecSecond, EchecEcriture::Aucun) << detail.toStdString();
        EXPECT_EQ(Etat(d.path(), second), echecSecond == EchecEcriture::Aucun ? "nouveau" : "ancien");
        EXPECT_EQ(Caches(d.path()), QStringList());
    }
}

// The same without a pause: two programs, each saving its own study and law over and over
// into one folder, a bounded number of times; every save goes through, and after each the
// program finds its own files as it saved them.
TEST(SauvegardesInterrompues, DeuxProgrammesEnRafaleNeSeGenentPas)
{
    QTemporaryDir d;
    constexpr int NbSauvegardes = 40;
    std::vector<pid_t> enfants;
    for (const char* etude : {"a", "b"}) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            int fautes = 0;
            for (int i = 0; i < NbSauvegardes; ++i) {
                const QByteArray n = QByteArray(etude) + ' ' + QByteArray::number(i);
                const std::vector<Fichier> f = {{QString::fromLatin1(etude) + QStringLiteral(".Ang.Lmi"), "", "loi " + n},
                                                {QString::fromLatin1(etude) + QStringLiteral(".Ang"), "", "etude " + n}};
                QString detail;
                size_t fautif = 0;
                const bool fait = EcritFichiersEnsemble(AEcrire(d.path(), f), detail, fautif) == EchecEcriture::Aucun;
                if (!fait || Etat(d.path(), f) != QStringLiteral("nouveau"))
                    ++fautes;
            }
            ::_exit(fautes == 0 ? 0 : 1);
        }
        enfants.push_back(enfant);
    }
    for (const pid_t enfant : enfants) {
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
    EXPECT_EQ(Caches(d.path()), QStringList());
}

} // namespace
