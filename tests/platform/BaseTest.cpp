#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "platform/Textes.h"
#include "support/Support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(Base, FichierAbsentOuDejaOuvert)
{
    DossierProgramme dossier(false);
    EXPECT_THROW(Base::Ouvre(dossier.Fichier("BaseDatos.Mdb")), ErreurExecution);

    DossierProgramme autre;
    auto premiere = Base::Ouvre(autre.Fichier("BaseDatos.Mdb"));
    try {
        Base::Ouvre(autre.Fichier("BaseDatos.Mdb"));
        FAIL() << "a second connection was accepted";
    } catch (const ErreurExecution& e) {
        EXPECT_TRUE(e.Message().contains("in use")) << e.Message().toStdString();
    }
    premiere.reset();
    EXPECT_NO_THROW(Base::Ouvre(autre.Fichier("BaseDatos.Mdb")));
}

TEST(Base, FichierQuiNEstPasUneBase)
{
    DossierProgramme dossier(false);
    EcritFichier(dossier.Fichier("BaseDatos.Mdb"), "not a database at all, just text\n");
    EXPECT_THROW(Base::Ouvre(dossier.Fichier("BaseDatos.Mdb")), ErreurExecution);
}

TEST(Recordset, IndexSeekAjoutEditionEtColonnes)
{
    DossierProgramme dossier;
    Base* base = dossier.OuvreBase();
    base->Execute("CREATE TABLE \"Essai\" (\"Nom\" TEXT, \"Valeur\" REAL)");
    Recordset* rs = base->OuvreTable("Essai");
    for (auto [nom, valeur] : {std::pair{"b", 2.0}, {"a", 1.0}, {"c", 3.0}}) {
        rs->AddNew();
        rs->SetChamp("Nom", nom);
        rs->SetChamp("Valeur", valeur);
        rs->Update();
    }
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->MoveFirst();
    EXPECT_EQ(rs->Champ("Nom").toString(), "b"); // load order without an index

    rs->SetIndex("Nom");
    rs->Seek("=", "C");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_DOUBLE_EQ(rs->Champ(1).toDouble(), 3.0);
    rs->Edit();
    rs->SetChamp("Valeur", 30.0);
    rs->Update();
    rs->Seek("=", "zz");
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_TRUE(rs->Eof());

    // A name that would break out of the quotes stays a name.
    base->AjouteColonneTexte("Essai", "x\"; DROP TABLE \"Essai");
    EXPECT_TRUE(base->Colonnes("Essai").contains("x\"; DROP TABLE \"Essai"));
    base->SupprimeColonne("Essai", "x\"; DROP TABLE \"Essai");
    EXPECT_EQ(base->Colonnes("Essai"), QStringList({"Nom", "Valeur"}));
    EXPECT_THROW(base->OuvreTable("Absente"), ErreurExecution);

    // What was written is in the file.
    dossier.FermeBase();
    base = dossier.OuvreBase();
    rs = base->OuvreTable("Essai");
    rs->SetIndex("Nom");
    rs->Seek("=", "c");
    EXPECT_DOUBLE_EQ(rs->Champ("Valeur").toDouble(), 30.0);
}

// Names that look like format markers stay names when a row is added and edited.
TEST(Recordset, NomsAvecMarquesDeFormat)
{
    DossierProgramme dossier;
    Base* base = dossier.OuvreBase();
    base->Execute("CREATE TABLE \"T%1%2\" (\"%1\" TEXT, \"Col %2\" REAL, \"%3\" INTEGER)");
    Recordset* rs = base->OuvreTable("T%1%2");
    rs->AddNew();
    rs->SetChamp("%1", "a");
    rs->SetChamp("Col %2", 1.5);
    rs->SetChamp("%3", 7);
    rs->Update();
    rs->MoveFirst();
    rs->Edit();
    rs->SetChamp("%1", "b");
    rs->SetChamp("Col %2", 2.5);
    ASSERT_NO_THROW(rs->Update());

    dossier.FermeBase();
    rs = dossier.OuvreBase()->OuvreTable("T%1%2");
    rs->MoveFirst();
    EXPECT_EQ(rs->Champ("%1").toString(), "b");
    EXPECT_DOUBLE_EQ(rs->Champ("Col %2").toDouble(), 2.5);
    EXPECT_EQ(rs->Champ("%3").toInt(), 7);
}

// Another program holding the advisory lock of the file (here the flock tool, as a
// second program would hold it) keeps the database from being opened, and an empty
// file is refused without being made into a database.
TEST(Base, UnVerrouTenuAilleursExclutEtUnFichierVideResteVide)
{
    DossierProgramme dossier(true);
    const QString chemin = dossier.Fichier("BaseDatos.Mdb");
    QProcess autre;
    // No fork: the lock is held by the process that is killed below.
    autre.start(QStringLiteral("flock"), {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"), chemin,
                                           QStringLiteral("sh"), QStringLiteral("-c"),
                                           QStringLiteral("echo pris; exec sleep 30")});
    ASSERT_TRUE(autre.waitForReadyRead(10000)) << "flock(1) is needed";
    try {
        Base::Ouvre(chemin);
        ADD_FAILURE() << "opened while another program holds it";
    } catch (const ErreurOuvertureBase& e) {
        EXPECT_EQ(e.cause, ErreurOuvertureBase::Cause::EnUsage);
        EXPECT_TRUE(e.Message().contains("in use"));
    }
    autre.kill();
    autre.waitForFinished();
    EXPECT_NO_THROW(Base::Ouvre(chemin));

    DossierProgramme vide(false);
    EcritFichier(vide.Fichier("BaseDatos.Mdb"), QByteArray());
    try {
        Base::Ouvre(vide.Fichier("BaseDatos.Mdb"));
        ADD_FAILURE() << "an empty file was opened";
    } catch (const ErreurOuvertureBase& e) {
        EXPECT_EQ(e.cause, ErreurOuvertureBase::Cause::Vide);
    }
    EXPECT_EQ(QFileInfo(vide.Fichier("BaseDatos.Mdb")).size(), 0);
    EXPECT_THROW(Base::Ouvre(vide.Fichier("Absente.Mdb")), ErreurOuvertureBase);
    EXPECT_FALSE(QFile::exists(vide.Fichier("Absente.Mdb")));
}

// In a read-only program folder (a read-only mount: root ignores the permission bits)
// the second program is refused as well.
TEST(Base, UnDossierEnLectureSeuleExclutAussi)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount the folder read-only";
    DossierProgramme dossier(true);
    QTemporaryDir vue;
    const QByteArray source = QFile::encodeName(dossier.Chemin()), cible = QFile::encodeName(vue.path());
    if (::mount(source.constData(), cible.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount here";
    const bool lectureSeule =
        ::mount(nullptr, cible.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    if (lectureSeule) {
        const QString chemin = vue.filePath("BaseDatos.Mdb");
        std::unique_ptr<Base> premiere;
        try {
            premiere = Base::Ouvre(chemin);
        } catch (const ErreurExecution&) {
        }
        if (premiere) {
            try {
                Base::Ouvre(chemin);
                ADD_FAILURE() << "a second program opened the read-only database";
            } catch (const ErreurOuvertureBase& e) {
                EXPECT_EQ(e.cause, ErreurOuvertureBase::Cause::EnUsage);
            }
        }
    }
    ::umount2(cible.constData(), MNT_DETACH);
    if (!lectureSeule)
        GTEST_SKIP() << "cannot remount read-only here";
}

// A value past the database's own bound on one value is said as that bound: not as the
// system's size limit of a file, not as a full disk, not as a bare database error.
TEST(Base, LaLimiteDUneValeurDeLaBaseEstNommeeCommeTelle)
{
    auto* textes = TexteNumerote;
    TexteNumerote = [](int n) { return QStringLiteral("T%1").arg(n); };
    DossierProgramme dossier;
    auto base = Base::Ouvre(dossier.Fichier("BaseDatos.Mdb"));
    try {
        base->Execute("SELECT zeroblob(2000000000)");
        ADD_FAILURE() << "a value past the bound was accepted";
    } catch (const ErreurExecution& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("T2252"));
    }
    TexteNumerote = textes;
}

// A write the system refuses for the size limit of one file is said as that limit, not as
// SQLite's "disk I/O error" nor as a full disk; nothing is left beside the database.
TEST(Base, LaLimiteDeTailleDUnFichierEstNommeeCommeTelle)
{
    auto* textes = TexteNumerote;
    TexteNumerote = [](int n) { return QStringLiteral("T%1").arg(n); };
    DossierProgramme dossier;
    const QString chemin = dossier.Fichier("BaseDatos.Mdb");
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // as the programs run: the write fails with EFBIG
        int code = 2;
        try {
            auto base = Base::Ouvre(chemin);
            base->Execute("CREATE TABLE \"Essai\" (\"Texte\" TEXT)");
            struct stat st {};
            ::stat(QFile::encodeName(chemin).constData(), &st);
            const rlim_t borne = static_cast<rlim_t>(st.st_size) + (1 << 16);
            const rlimit limite{borne, borne};
            if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
                ::_exit(4);
            base->Execute("INSERT INTO \"Essai\" VALUES (?1)", {QString(4 << 20, QLatin1Char('x'))});
            code = 3; // accepted past the limit
        } catch (const ErreurExecution& e) {
            code = e.Message() == QStringLiteral("T985") ? 0 : 1;
            if (code)
                std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        }
        ::_exit(code);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    TexteNumerote = textes;
    // The probe of the disk is gone; the database opens again, SQLite's journal rolled back.
    EXPECT_TRUE(QDir(dossier.Chemin()).entryList({QStringLiteral("*sonde*")}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_NO_THROW(Base::Ouvre(chemin));
}
