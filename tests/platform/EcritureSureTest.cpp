// The one writer: a rewritten file keeps its permissions, a failed write leaves the old
// file and nothing beside it, and the text of small files reads in either encoding.
#include "platform/Application.h"
#include "platform/EcritureFichier.h"
#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"
#include "support/PasFichiers.h"
#include "support/Support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <map>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(EcritureSure, LeFichierRecritGardeSesDroitsEtUnEchecNeLaisseRien)
{
    QTemporaryDir d;
    const QString chemin = d.filePath("etude.Ang");
    QString detail;
    ASSERT_EQ(EcritFichierEntier(chemin, "un", detail), EchecEcriture::Aucun);
    ASSERT_TRUE(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(EcritFichierEntier(chemin, "deux", detail), EchecEcriture::Aucun);
    EXPECT_EQ(LitFichier(chemin), QByteArray("deux"));
    EXPECT_EQ(QFile::permissions(chemin) & (QFile::Permissions(0x7000) | QFile::Permissions(0x0077)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    // A folder where the file should be, and a missing folder: refused, with a reason.
    QDir(d.path()).mkdir("dossier");
    EXPECT_NE(EcritFichierEntier(d.filePath("dossier"), "x", detail), EchecEcriture::Aucun);
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_NE(EcritFichierEntier(d.filePath("absent/x.Ang"), "x", detail), EchecEcriture::Aucun);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"etude.Ang"});
}

TEST(EcritureSure, TexteEnUtf8OuEnLatin1)
{
    EXPECT_EQ(TexteUtf8OuLatin1("Espa\xC3\xB1ol"), QStringLiteral("Español"));
    EXPECT_EQ(TexteUtf8OuLatin1("Espa\xF1ol"), QStringLiteral("Español"));
    EXPECT_EQ(TexteUtf8OuLatin1("\xEF\xBB\xBF\xEF\xBB\xBF" "English"), QStringLiteral("English"));
}

// A save killed at its commit (between the flushed temporary and its renaming): the old
// file is whole; the next save of that file leaves it alone in its folder, without the
// temporary; the user's own hidden files beside it, however like a temporary their names
// (".<name>.XXXXXX"), stay byte for byte.
TEST(EcritureSure, UneSauvegardeTueeASaValidationNeLaissePasDeTemporaire)
{
    QTemporaryDir d;
    const QString chemin = d.filePath("etude.Ang");
    QString detail;
    ASSERT_EQ(EcritFichierEntier(chemin, "ancien", detail), EchecEcriture::Aucun);
    EcritFichier(d.filePath("autre.Ang"), "autre");

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        EssaisEcriture::AvantValidation = [] { ::raise(SIGKILL); };
        QString raison;
        EcritFichierEntier(chemin, "nouveau", raison);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
    EXPECT_EQ(LitFichier(chemin), QByteArray("ancien"));
    // The killed save's temporary and its record are there, hidden.
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    const QStringList caches{".etude.Ang.backup", ".etude.Ang.k3Xq9Z", ".etude.Ang.Lmi.orig01", ".etude.Ang~"};
    for (const QString& c : caches)
        EcritFichier(d.filePath(c), "a l'utilisateur " + c.toUtf8());

    ASSERT_EQ(EcritFichierEntier(chemin, "nouveau", detail), EchecEcriture::Aucun);
    EXPECT_EQ(LitFichier(chemin), QByteArray("nouveau"));
    QStringList presents = QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList attendus = QStringList({"autre.Ang", "etude.Ang"}) + caches;
    presents.sort();
    attendus.sort();
    EXPECT_EQ(presents, attendus);
    for (const QString& c : caches)
        EXPECT_EQ(LitFichier(d.filePath(c)), "a l'utilisateur " + c.toUtf8());
}

// A read-only file is kept, reached by its name or through a link, even by the
// administrator whose rights would pass over its mode; a loop of links is refused rather
// than replaced by a plain file; nothing is left beside either.
TEST(EcritureSure, UnFichierEnLectureSeuleEtUneBoucleDeLiensSontRefuses)
{
    QTemporaryDir d;
    const QString fini = d.filePath("fini.Ang");
    QString detail;
    ASSERT_EQ(EcritFichierEntier(fini, "fini", detail), EchecEcriture::Aucun);
    ASSERT_TRUE(QFile::setPermissions(fini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::link(fini, d.filePath("lien.Ang")));
    for (const char* nom : {"fini.Ang", "lien.Ang"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(EcritFichierEntier(d.filePath(nom), "nouveau", detail), EchecEcriture::LectureSeule);
        EXPECT_FALSE(detail.isEmpty());
        EXPECT_EQ(LitFichier(fini), QByteArray("fini"));
    }
    EXPECT_TRUE(QFileInfo(d.filePath("lien.Ang")).isSymLink());

    ASSERT_TRUE(QFile::link(d.filePath("b.Ang"), d.filePath("a.Ang")));
    ASSERT_TRUE(QFile::link(d.filePath("a.Ang"), d.filePath("b.Ang")));
    EXPECT_EQ(EcritFichierEntier(d.filePath("a.Ang"), "x", detail), EchecEcriture::BoucleLiens);
    EXPECT_TRUE(QFileInfo(d.filePath("a.Ang")).isSymLink());
    EXPECT_TRUE(QFileInfo(d.filePath("b.Ang")).isSymLink());
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
    QFile::setPermissions(fini, QFile::ReadOwner | QFile::WriteOwner);
}

// Files written as one: a file refused (read-only) or a renaming refused half way through
// the commit leaves every file as it was, the ones already renamed put back; a commit
// killed half way is completed by the next look at the folder; nothing of ours stays.
TEST(EcritureSure, DesFichiersEcritsEnsembleSontTousAnciensOuTousNouveaux)
{
    QTemporaryDir d;
    const QString loi = d.filePath("e.Ang.Lmi"), etude = d.filePath("e.Ang"), neuf = d.filePath("e.Ang.Lmi.Empreinte");
    EcritFichier(loi, "loi ancienne");
    EcritFichier(etude, "etude ancienne");
    const std::vector<FichierAEcrire> nouveaux = {{loi, "loi nouvelle"}, {etude, "etude nouvelle"}, {neuf, "releve"}};
    const auto fichiers = [&] { return QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    QString detail;
    size_t fautif = 9;

    ASSERT_TRUE(QFile::setPermissions(etude, QFile::ReadOwner));
    EXPECT_EQ(EcritFichiersEnsemble(nouveaux, detail, fautif), EchecEcriture::LectureSeule);
    EXPECT_EQ(fautif, 1u);
    ASSERT_TRUE(QFile::setPermissions(etude, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(LitFichier(loi), QByteArray("loi ancienne"));
    EXPECT_EQ(fichiers(), (QStringList{"e.Ang", "e.Ang.Lmi"}));

    // The study's name taken by a folder once the law has its new contents: the law gets
    // its old contents back, the record that was not there is not there.
    static QString bloque;
    bloque = etude;
    EssaisEcriture::EntreRenommages = [] {
        static bool fait = false;
        if (fait)
            return;
        fait = true;
        QFile::remove(bloque);
        QDir().mkpath(bloque + QStringLiteral("/dedans"));
    };
    EXPECT_NE(EcritFichiersEnsemble(nouveaux, detail, fautif), EchecEcriture::Aucun);
    EssaisEcriture::EntreRenommages = nullptr;
    EXPECT_EQ(fautif, 1u);
    EXPECT_EQ(LitFichier(loi), QByteArray("loi ancienne"));
    EXPECT_EQ(fichiers(), QStringList{"e.Ang.Lmi"});
    QDir(etude).removeRecursively();
    EcritFichier(etude, "etude ancienne");

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        EssaisEcriture::EntreRenommages = [] { ::raise(SIGKILL); };
        QString raison;
        size_t f = 0;
        EcritFichiersEnsemble(nouveaux, raison, f);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(LitFichier(loi), QByteArray("loi nouvelle"));
    EXPECT_EQ(LitFichier(etude), QByteArray("etude ancienne"));
    RangeDossier(d.path());
    EXPECT_EQ(LitFichier(etude), QByteArray("etude nouvelle"));
    EXPECT_EQ(LitFichier(neuf), QByteArray("releve"));
    EXPECT_EQ(fichiers(), (QStringList{"e.Ang", "e.Ang.Lmi", "e.Ang.Lmi.Empreinte"}));
}

// A study saved through a link into another folder: its law and record would go beside the
// link, the study where the link leads; two folders cannot be committed as one. Refused,
// naming the link and where it leads, nothing written in either folder; a link within the
// folder saves as one.
TEST(EcritureSure, UnePaireQuUnLienPartageEntreDeuxDossiersEstRefusee)
{
    QTemporaryDir ici, ailleurs;
    const QString cible = ailleurs.filePath("e.Ang"), lien = ici.filePath("e.Ang");
    EcritFichier(cible, "etude ancienne");
    ASSERT_TRUE(QFile::link(cible, lien));
    const auto liste = [](const QTemporaryDir& d) { return QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    for (const bool memeDossier : {false, true}) {
        SCOPED_TRACE(memeDossier ? "lien dans le dossier" : "lien vers un autre dossier");
        const QString etude = memeDossier ? ici.filePath("l.Ang") : lien;
        if (memeDossier) {
            EcritFichier(ici.filePath("vraie.Ang"), "etude ancienne");
            ASSERT_TRUE(QFile::link(ici.filePath("vraie.Ang"), etude));
        }
        const std::vector<FichierAEcrire> paire = {
            {etude + ".Lmi", "loi"}, {etude, "etude nouvelle"}, {etude + ".Lmi.Empreinte", "releve"}};
        QString detail;
        size_t fautif = 9;
        const EchecEcriture echec = EcritFichiersEnsemble(paire, detail, fautif);
        if (memeDossier) {
            EXPECT_EQ(echec, EchecEcriture::Aucun);
            EXPECT_EQ(LitFichier(ici.filePath("vraie.Ang")), QByteArray("etude nouvelle"));
            EXPECT_TRUE(QFileInfo(etude).isSymLink());
            continue;
        }
        EXPECT_EQ(echec, EchecEcriture::DossiersSepares);
        EXPECT_EQ(fautif, 1u);
        EXPECT_EQ(detail, QFileInfo(cible).absoluteFilePath());
        EXPECT_EQ(LitFichier(cible), QByteArray("etude ancienne"));
        EXPECT_EQ(liste(ici), QStringList{"e.Ang"});
        EXPECT_EQ(liste(ailleurs), QStringList{"e.Ang"});
        const QString message = MessageEchecEcriture(paire[fautif].chemin, echec, detail, true);
        EXPECT_TRUE(message.contains(lien) && message.contains(detail)) << message.toStdString();
    }
}

// A renaming refused half way, and then the system refusing to put back a file renamed
// already: that file is named with where its old contents are (kept, with the record, for
// the next look at the folder, which puts them back); a file that was not there before is
// named as left with the new contents. Each put-back refused in turn.
int RenommagesVus = 0, RetoursVus = 0, RetourRefuse = 0;

TEST(EcritureSure, UnRetourRefuseNommeLeFichierEtOuEstSonAncienContenu)
{
    for (const int refuse : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "put-back " << refuse << " refused");
        QTemporaryDir d;
        const QString loi = d.filePath("e.Ang.Lmi"), etude = d.filePath("e.Ang"), releve = d.filePath("e.Ang.Lmi.Empreinte");
        EcritFichier(etude, "etude ancienne");
        EcritFichier(releve, "releve ancien");
        const std::vector<FichierAEcrire> nouveaux = {{loi, "loi nouvelle"}, {etude, "etude nouvelle"}, {releve, "releve nouveau"}};
        RenommagesVus = RetoursVus = 0;
        RetourRefuse = refuse;
        // The third renaming refused; then the put-back chosen.
        EssaisEcriture::Etape = [](EtapeSauvegarde e) {
            if (e == EtapeSauvegarde::Renommage)
                return ++RenommagesVus == 3 ? EIO : 0;
            if (e == EtapeSauvegarde::Retour)
                return ++RetoursVus == RetourRefuse ? EIO : 0;
            return 0;
        };
        QString detail;
        size_t fautif = 9;
        std::vector<FichierNonRemis> nonRemis;
        const EchecEcriture echec = EcritFichiersEnsemble(nouveaux, detail, fautif, &nonRemis);
        EssaisEcriture::Etape = nullptr;
        EXPECT_NE(echec, EchecEcriture::Aucun);
        EXPECT_EQ(fautif, 2u);
        EXPECT_EQ(RetoursVus, 2);
        ASSERT_EQ(nonRemis.size(), 1u);
        if (refuse == 1) {
            // The law was not there: it is left with its new contents, the study put back.
            EXPECT_EQ(nonRemis[0].fichier, QFileInfo(loi).absoluteFilePath());
            EXPECT_TRUE(nonRemis[0].ancien.isEmpty());
            EXPECT_EQ(LitFichier(loi), QByteArray("loi nouvelle"));
            EXPECT_EQ(LitFichier(etude), QByteArray("etude ancienne"));
        } else {
            EXPECT_EQ(nonRemis[0].fichier, QFileInfo(etude).absoluteFilePath());
            EXPECT_EQ(LitFichier(etude), QByteArray("etude nouvelle"));
            EXPECT_EQ(LitFichier(nonRemis[0].ancien), QByteArray("etude ancienne"));
            EXPECT_FALSE(QFile::exists(loi));
            // The next look at the folder puts the study back and leaves nothing of ours.
            RangeDossier(d.path());
            EXPECT_EQ(LitFichier(etude), QByteArray("etude ancienne"));
        }
        EXPECT_EQ(LitFichier(releve), QByteArray("releve ancien"));
        RangeDossier(d.path());
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression("^\\.")),
                  QStringList());
    }
}

// A file grown past the per-file size limit (ulimit -f, a quota, a container): the signal
// the system sends then ends a program that has not set it aside, in the middle of its
// save; once the start-up has set it aside, the write fails as a write, the save is
// refused as a file too large and the program and the old file live on. Each in a child
// process, as the limit and the signal are the process's own.
TEST(EcritureSure, UneLimiteDeTailleParFichierEstUnRefusPasLaFinDuProgramme)
{
    QTemporaryDir d;
    const QString chemin = d.filePath("etude.Ang");
    QString detail;
    ASSERT_EQ(EcritFichierEntier(chemin, "ancien", detail), EchecEcriture::Aucun);
    const QByteArray grand(64 * 1024, 'x');
    for (const bool demarrage : {false, true}) {
        SCOPED_TRACE(demarrage ? "the start-up done" : "without the start-up");
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            if (demarrage)
                PrepareProgramme();
            const rlimit limite{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
                ::_exit(3);
            QString raison;
            const EchecEcriture echec = EcritFichierEntier(chemin, grand, raison);
            // Refused as the system's limit of one file's size (no full disk), with its reason.
            ::_exit(echec == EchecEcriture::TailleLimitee && raison == QString::fromLocal8Bit(std::strerror(EFBIG)) ? 0 : 1);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        if (demarrage)
            EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
        else
            EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGXFSZ) << statut;
        EXPECT_EQ(LitFichier(chemin), QByteArray("ancien"));
        // Without the start-up the killed save's record and temporary wait for the next look
        // at the folder; once refused, nothing of the save is left.
        if (demarrage)
            EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"etude.Ang"});
        RangeDossier(d.path());
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"etude.Ang"});
    }
}

// Another program holds the folder's lock (stopped in a debugger in the middle of a save):
// the save waits a bounded time under the busy pointer, then is refused, saying that
// another program is saving in that folder; the old file and the folder are as they were,
// and once the lock is let go the save goes through.
namespace {
// Texts of one language column of the delivered table (2: French, 3: English, 4: Spanish).
std::map<int, QString> TextesLivres;
QString TexteLivre(int n) { return TextesLivres.count(n) ? TextesLivres[n] : QString(); }
void ChargeColonne(int colonne)
{
    TextesLivres.clear();
    const QStringList lignes = QString::fromUtf8(LitFichier(QStringLiteral(TORNAVEL_SOURCES "/data/Idiomas.tsv"))).split('\n');
    for (const QString& l : lignes.mid(1)) {
        const QStringList c = l.split('\t');
        if (c.size() > colonne)
            TextesLivres[c[0].toInt()] = c[colonne];
    }
}
} // namespace

// Three limits of the system, each said as what it is, in every language and at every step
// of a save where the system can give it: a full disk (ENOSPC), the user's used-up quota
// (EDQUOT: the disk has room, the user's share has none) and a per-file size limit (EFBIG:
// neither frees with space). None is said as another, and the old file stays whole.
TEST(EcritureSure, DisquePleinQuotaEtTailleLimiteeSontDitsChacunCommeIlsSont)
{
    QString detail;
    const struct {
        int erreur;
        EchecEcriture echec;
        int texte;
    } cas[] = {{EFBIG, EchecEcriture::TailleLimitee, 985},
               {ENOSPC, EchecEcriture::DisquePlein, 781},
               {EDQUOT, EchecEcriture::QuotaEpuise, 2070}};
    const int textes[] = {781, 985, 2070};
    QTemporaryDir d;
    const QString chemin = d.filePath("etude.Ang");
    ASSERT_EQ(EcritFichierEntier(chemin, "ancien", detail), EchecEcriture::Aucun);
    auto* ancien = TexteNumerote;
    for (int colonne : {2, 3, 4}) {
        ChargeColonne(colonne);
        TexteNumerote = TexteLivre;
        for (const auto& c : cas)
            for (const EtapeSauvegarde etape : {EtapeSauvegarde::Projet, EtapeSauvegarde::Temporaire,
                                                EtapeSauvegarde::Validation}) {
                SCOPED_TRACE(::testing::Message() << colonne << " errno " << c.erreur << " step " << int(etape));
                ASSERT_FALSE(TexteLivre(c.texte).isEmpty());
                static int erreur = 0;
                static EtapeSauvegarde fautive;
                erreur = c.erreur;
                fautive = etape;
                EssaisEcriture::Etape = [](EtapeSauvegarde e) { return e == fautive ? erreur : 0; };
                const EchecEcriture echec = EcritFichierEntier(chemin, "nouveau", detail);
                EssaisEcriture::Etape = nullptr;
                ASSERT_EQ(echec, c.echec);
                EXPECT_EQ(detail, QString::fromLocal8Bit(std::strerror(c.erreur)));
                const QString message = MessageEchecEcriture(chemin, echec, detail, true);
                for (int t : textes)
                    EXPECT_EQ(message.contains(TexteLivre(t)), t == c.texte) << t << ' ' << message.toStdString();
                EXPECT_EQ(LitFichier(chemin), QByteArray("ancien"));
                EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"etude.Ang"});
            }
    }
    TexteNumerote = ancien;
}

TEST(EcritureSure, UnVerrouTenuEstUneAttenteBorneePuisUnRefus)
{
    TextesNumerotes(1900);
    PrepareProgramme();
    QTemporaryDir d;
    const QString chemin = d.filePath("etude.Ang");
    QString detail;
    ASSERT_EQ(EcritFichierEntier(chemin, "ancien", detail), EchecEcriture::Aucun);
    const int autre = ::open(QFile::encodeName(d.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(autre, 0);
    ASSERT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);

    const int delai = EssaisEcriture::DelaiVerrou;
    EssaisEcriture::DelaiVerrou = 300;
    static Qt::CursorShape pointeur;
    pointeur = Qt::ArrowCursor;
    EssaisEcriture::AttenteVerrou = [] {
        if (const QCursor* c = QApplication::overrideCursor())
            pointeur = c->shape();
    };
    QElapsedTimer chrono;
    chrono.start();
    const EchecEcriture echec = EcritFichierEntier(chemin, "nouveau", detail);
    const qint64 attendu = chrono.elapsed();
    EssaisEcriture::AttenteVerrou = nullptr;
    EXPECT_EQ(echec, EchecEcriture::DossierOccupe);
    EXPECT_GE(attendu, 300);
    EXPECT_LT(attendu, 5000);
    EXPECT_EQ(pointeur, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QString message = MessageEchecEcriture(chemin, echec, detail, true);
    EXPECT_EQ(message, QStringLiteral("T780\r\n") + chemin + QStringLiteral("\r\nT1853 (")
                           + QFileInfo(d.path()).absoluteFilePath() + ')');
    EXPECT_EQ(LitFichier(chemin), QByteArray("ancien"));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"etude.Ang"});

    ::close(autre); // the other program ends its save
    EXPECT_EQ(EcritFichierEntier(chemin, "nouveau", detail), EchecEcriture::Aucun);
    EXPECT_EQ(LitFichier(chemin), QByteArray("nouveau"));
    EssaisEcriture::DelaiVerrou = delai;
}

// What is no regular file is never replaced, by either writer: a pipe, a device and a link
// to either, alone or in a save of several files, named first or last. Each is refused with
// the readers' reason (text 1340) and stays what it was; the other file of the save keeps
// its bytes; nothing is left beside them, nor in the device's folder.
TEST(EcritureSure, CeQuiNEstPasUnFichierOrdinaireNEstJamaisRemplace)
{
    const struct {
        const char* nom;
        // The failure and its message, writing `cible` (with `etude` beside it).
        std::function<std::pair<EchecEcriture, QString>(const QString& cible, const QString& etude)> ecrit;
    } ecrivains[] = {
        {"one file",
         [](const QString& c, const QString&) {
             QString detail;
             const EchecEcriture e = EcritFichierEntier(c, "nouveau", detail);
             return std::pair{e, MessageEchecEcriture(c, e, detail, false)};
         }},
        {"a study, then its law",
         [](const QString& c, const QString& etude) {
             QString detail;
             size_t fautif = 9;
             const EchecEcriture e = EcritFichiersEnsemble({{etude, "etude nouvelle"}, {c, "loi"}}, detail, fautif);
             EXPECT_EQ(fautif, 1u);
             return std::pair{e, MessageEchecEcriture(c, e, detail, false)};
         }},
        {"a law, then its study",
         [](const QString& c, const QString& etude) {
             QString detail;
             size_t fautif = 9;
             const EchecEcriture e = EcritFichiersEnsemble({{c, "loi"}, {etude, "etude nouvelle"}}, detail, fautif);
             EXPECT_EQ(fautif, 0u);
             return std::pair{e, MessageEchecEcriture(c, e, detail, false)};
         }},
        // What the callers use (point files, scripts, law files, configuration files; a study
        // and its law): the failure raised as the command's message, "nothing was saved".
        {"EcritFichierSur",
         [](const QString& c, const QString&) {
             try {
                 EcritFichierSur(c, "nouveau");
             } catch (const ErreurExecution& e) {
                 EXPECT_TRUE(e.Message().startsWith(QStringLiteral("T816"))) << e.Message().toStdString();
                 return std::pair{EchecEcriture::PasFichierOrdinaire, e.Message()};
             }
             return std::pair{EchecEcriture::Aucun, QString()};
         }},
        {"EcritFichiersSurs",
         [](const QString& c, const QString& etude) {
             try {
                 EcritFichiersSurs({{etude, "etude nouvelle"}, {c, "loi"}});
             } catch (const ErreurExecution& e) {
                 EXPECT_TRUE(e.Message().startsWith(QStringLiteral("T816"))) << e.Message().toStdString();
                 return std::pair{EchecEcriture::PasFichierOrdinaire, e.Message()};
             }
             return std::pair{EchecEcriture::Aucun, QString()};
         }},
    };
    const QStringList avantDev = TemporairesEcriture(QStringLiteral("/dev"));
    for (const auto& w : ecrivains)
        for (const PasFichier p : PasFichiers) {
            SCOPED_TRACE(::testing::Message() << w.nom << ", " << NomPasFichier(p));
            QTemporaryDir d;
            const QString cible = d.filePath("e.Ang.Lmi"), etude = d.filePath("e.Ang");
            FaitPasFichier(cible, p);
            EcritFichier(etude, "etude ancienne");
            const auto tout = [&d] {
                return QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            };
            const QStringList avant = tout();
            const auto [echec, message] = w.ecrit(cible, etude);
            EXPECT_EQ(echec, EchecEcriture::PasFichierOrdinaire);
            EXPECT_TRUE(message.contains(QStringLiteral("T1340"))) << message.toStdString();
            EXPECT_TRUE(message.contains(cible));
            VerifiePasFichier(cible, p);
            EXPECT_EQ(LitFichier(etude), QByteArray("etude ancienne"));
            EXPECT_EQ(tout(), avant);
            EXPECT_EQ(TemporairesEcriture(QStringLiteral("/dev")), avantDev);
        }
}
