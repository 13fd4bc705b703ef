// Start-up on a program folder of its own: the database, the law table, the
// configuration file, the texts, the help file and the main window.
#include "camdesign/calc/EtudeCame.h"
#include "frame/Configuration.h"
#include "frame/ControleBase.h"
#include "frame/Demarrage.h"
#include "frame/Divers.h"
#include "frame/MdiCamA.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/EcritureSure.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/PasFichiers.h"
#include "support/Support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>

namespace {

class DemarrageProgramme : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        dossier = std::make_unique<DossierProgramme>();
    }
    void TearDown() override
    {
        ArreteProgramme();
        dossier.reset();
        Services = ServicesProgramme{};
    }
    void Configuration(const QByteArray& contenu) { EcritFichier(dossier->Fichier(QStringLiteral("CameAng.cfg")), contenu); }
    bool Demarre() { return Demarrage(dossier->Chemin()); }
    OptionsImpression Options() { return FenetrePrincipale()->Options(); }
    std::unique_ptr<DossierProgramme> dossier;
};

bool MessageCritique()
{
    const auto& m = DialoguesScriptes::Messages();
    return m.size() == 1 && m.front().icone == Icone::Critique && !m.front().texte.isEmpty();
}

TEST_F(DemarrageProgramme, SansConfigurationToutesLesOptionsSontDecocheesEtLaLangueDeRepliSeCharge)
{
    ASSERT_TRUE(Demarre());
    ASSERT_NE(FenetrePrincipale(), nullptr);
    EXPECT_FALSE(FenetrePrincipale()->isVisible()); // shown only by FinDemarrage
    EXPECT_EQ(Options(), (OptionsImpression{false, false, false, false, false, false, false}));
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
    EXPECT_EQ(FenetrePrincipale()->windowTitle(), Texte(82));
    EXPECT_FALSE(Texte(82).isEmpty());
    EXPECT_EQ(FichierAide(), dossier->Fichier(QStringLiteral("CamesUk.chm")));
    EXPECT_EQ(Etat.Came->PointsParDegre, 1);
    EXPECT_GT(Etat.Lois->NbLois, 0);
    EXPECT_EQ(Etat.CheminAppli, dossier->Chemin());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

TEST_F(DemarrageProgramme, LaConfigurationFixeOptionsLangueEtFichierDAide)
{
    Configuration("#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\nEspa\xc3\xb1ol\r\n");
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(Options(), (OptionsImpression{true, false, true, false, true, false, true}));
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Español"));
    EXPECT_EQ(FichierAide(), dossier->Fichier(QStringLiteral("CamesEs.chm")));
}

TEST_F(DemarrageProgramme, UnFichierTronqueDecocheLesOptionsQuiLuiManquent)
{
    Configuration("#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n");
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(Options(), (OptionsImpression{true, false, true, false, false, false, false}));
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
}

TEST_F(DemarrageProgramme, UneLigneIllisibleNeDecocheQueSaPropreOption)
{
    Configuration("#TRUE#\r\nvrai\r\n#TRUE#\r\n#TRUE#\r\n\r\n#TRUE#\r\n  #TRUE#\r\nFran\xc3\xa7" "ais\r\n");
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(Options(), (OptionsImpression{true, false, true, true, false, true, true}));
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Français"));
}

TEST_F(DemarrageProgramme, UnNomDeLangueAvecUneVirguleEstLuEntier)
{
    {
        std::unique_ptr<Base> base = Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")));
        base->AjouteColonneTexte(QStringLiteral("Idiomas"), QStringLiteral("Breton, Léon"));
        base->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Breton, Léon\" = \"English\""));
    }
    Configuration("#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\nBreton, L\xc3\xa9on\r\n");
    DialoguesScriptes::AjouteSaisie(QStringLiteral("U"));
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Breton, Léon"));
    // A language without its own help file: asked before the main window shows.
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_TRUE(DialoguesScriptes::Messages().front().texte.startsWith(QStringLiteral("Breton, Léon : ")));
    EXPECT_EQ(FichierAide(), dossier->Fichier(QStringLiteral("CamesUk.chm")));
    // The language menu lists it by its whole name.
    QStringList langues;
    for (QAction* a : FenetrePrincipale()->ElementsLangues())
        if (a->isVisible())
            langues << a->text();
    EXPECT_TRUE(langues.contains(QStringLiteral("Breton, Léon")));
}

TEST_F(DemarrageProgramme, UneBaseAbsenteArreteAvantTouteFenetre)
{
    QFile::remove(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")));
    EXPECT_FALSE(Demarre());
    EXPECT_EQ(FenetrePrincipale(), nullptr);
    EXPECT_EQ(Etat.BaseDonnees, nullptr);
    EXPECT_TRUE(MessageCritique());
}

TEST_F(DemarrageProgramme, UneBaseOccupeeParUnAutreProgrammeArreteAvantTouteFenetre)
{
    std::unique_ptr<Base> autre = Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")));
    EXPECT_FALSE(Demarre());
    EXPECT_EQ(FenetrePrincipale(), nullptr);
    EXPECT_TRUE(MessageCritique());
    // Once the other program has ended, the start succeeds.
    autre.reset();
    DialoguesScriptes::Efface();
    EXPECT_TRUE(Demarre());
}

// Something else than a file in the database's place (a named pipe would hold the opening
// until a program writes to it; a folder): the start says so, with the path, before any window.
TEST_F(DemarrageProgramme, UneBaseQuiNEstPasUnFichierArreteEtLeDit)
{
    const QString chemin = dossier->Fichier(QStringLiteral("BaseDatos.Mdb"));
    const struct {
        const char* nom;
        std::function<bool()> remplace;
    } cas[] = {{"tube", [&] { return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0; }},
               {"dossier", [&] { return QDir().mkdir(chemin); }}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(chemin);
        QDir(chemin).removeRecursively();
        ASSERT_TRUE(c.remplace());
        DialoguesScriptes::Efface();
        EXPECT_FALSE(Demarre());
        EXPECT_EQ(FenetrePrincipale(), nullptr);
        EXPECT_EQ(Etat.BaseDonnees, nullptr);
        ASSERT_TRUE(MessageCritique());
        const QString m = DialoguesScriptes::Messages().front().texte;
        EXPECT_TRUE(m.contains(chemin)) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("not a regular file"))) << m.toStdString();
        QDir(chemin).removeRecursively();
        QFile::remove(chemin);
    }
}

TEST_F(DemarrageProgramme, UneBaseEndommageeArreteAvantTouteFenetre)
{
    EcritFichier(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")), QByteArray(4096, 'x'));
    EXPECT_FALSE(Demarre());
    EXPECT_EQ(FenetrePrincipale(), nullptr);
    EXPECT_TRUE(MessageCritique());
}

TEST_F(DemarrageProgramme, UneTableDeLoisAbsenteArreteEtLibereLaBase)
{
    {
        std::unique_ptr<Base> base = Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")));
        base->Execute(QStringLiteral("DROP TABLE \"Lois\""));
    }
    EXPECT_FALSE(Demarre());
    EXPECT_EQ(FenetrePrincipale(), nullptr);
    EXPECT_TRUE(MessageCritique());
    EXPECT_EQ(Etat.BaseDonnees, nullptr);
    // The database is not left locked by the failed start.
    EXPECT_NO_THROW(Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb"))));
}

// A damaged copy of the database: the start stops before any window, names the file
// and what is wrong, in the configured language, and leaves the file as it was.
TEST_F(DemarrageProgramme, UneCopieEndommageeDeLaBaseEstRefuseeAvecSonCheminEtLeDefaut)
{
    struct Cas {
        const char* sql;
        const char* langue;
        const char* attendu;
    } cas[] = {
        {"DROP TABLE \"Idiomas\"", "Français", "La table « Idiomas » est absente"},
        {"ALTER TABLE \"Idiomas\" RENAME COLUMN \"Numero\" TO \"N\"", "English",
         "The column \"Numero\" of the table \"Idiomas\" is missing"},
        {"DELETE FROM \"Idiomas\"", "Español", "La tabla «Idiomas» está vacía"},
        {"DROP TABLE \"Lois\"", "English", "The table \"Lois\" is missing"},
        {"ALTER TABLE \"Lois\" DROP COLUMN \"CoefS\"", "English", "\"CoefS\""},
        {"DROP TABLE \"Table Galets\"", "Deutsch", "The table \"Table Galets\" is missing"},
        {"UPDATE \"Lois\" SET \"NomLoi\" = ''", "English", "NomLoi"},
        // A built-in language column dropped: its texts would be taken from another column.
        {"ALTER TABLE \"Idiomas\" DROP COLUMN \"English\"", "English",
         "The column \"English\" of the table \"Idiomas\" is missing"},
        {"ALTER TABLE \"Idiomas\" DROP COLUMN \"Français\"", "Español", "Falta la columna «Français» de la tabla «Idiomas»"},
        // Texts the program shows, missing: the first missing number is named, whatever the
        // working language.
        {"DELETE FROM \"Idiomas\" WHERE \"Numero\" BETWEEN 500 AND 600", "English",
         "The text number 500 of the table \"Idiomas\" is missing"},
        {"DELETE FROM \"Idiomas\" WHERE \"Numero\" = 1", "Français", "Le texte n° 1 de la table « Idiomas » est absent"},
        {"DELETE FROM \"Idiomas\" WHERE \"Numero\" IN (830, 1400)", "Deutsch",
         "The text number 830 of the table \"Idiomas\" is missing"},
        // Texts that would be blank captions, in the column that is loaded.
        {"UPDATE \"Idiomas\" SET \"English\" = NULL", "English",
         "The text number 1 of the column \"English\" of the table \"Idiomas\" is empty"},
        {"UPDATE \"Idiomas\" SET \"Français\" = NULL WHERE \"Numero\" IN (14, 230)", "Français",
         "Le texte n° 14 de la colonne « Français » de la table « Idiomas » est vide"},
        {"UPDATE \"Idiomas\" SET \"English\" = '' WHERE \"Numero\" = 230", "Deutsch",
         "The text number 230 of the column \"English\""},
        // A text stored as binary data would show as garbage; a row numbered with no whole
        // number would be dropped: both refused in the same way.
        {"UPDATE \"Idiomas\" SET \"English\" = CAST('File' AS BLOB) WHERE \"Numero\" = 7", "English",
         "The text number 7 of the column \"English\" of the table \"Idiomas\" is not text"},
        {"UPDATE \"Idiomas\" SET \"Español\" = X'00FF01' WHERE \"Numero\" = 3", "Español",
         "El texto n.º 3 de la columna «Español» de la tabla «Idiomas» no es texto"},
        {"ALTER TABLE \"Idiomas\" RENAME TO \"I0\";\n"
         "CREATE TABLE \"Idiomas\" (\"Numero\", \"Longueur\" INTEGER, \"Français\" TEXT, \"English\" TEXT, \"Español\" TEXT);\n"
         "INSERT INTO \"Idiomas\" SELECT * FROM \"I0\";\n"
         "DROP TABLE \"I0\";\n"
         "UPDATE \"Idiomas\" SET \"Numero\" = 'douze' WHERE \"Numero\" = 12",
         "English", "A row of the table \"Idiomas\" has the number \"douze\", which is not a whole number"},
        {"ALTER TABLE \"Idiomas\" RENAME TO \"I0\";\n"
         "CREATE TABLE \"Idiomas\" (\"Numero\", \"Longueur\" INTEGER, \"Français\" TEXT, \"English\" TEXT, \"Español\" TEXT);\n"
         "INSERT INTO \"Idiomas\" SELECT * FROM \"I0\";\n"
         "DROP TABLE \"I0\";\n"
         "UPDATE \"Idiomas\" SET \"Numero\" = 12.5 WHERE \"Numero\" = 12",
         "Français", "Une ligne de la table « Idiomas » a pour numéro « 12.5 »"},
        // Two rows for one number: either could be loaded; the number is named.
        {"ALTER TABLE \"Idiomas\" RENAME TO \"I0\";\n"
         "CREATE TABLE \"Idiomas\" (\"Numero\", \"Longueur\" INTEGER, \"Français\" TEXT, \"English\" TEXT, \"Español\" TEXT);\n"
         "INSERT INTO \"Idiomas\" SELECT * FROM \"I0\";\n"
         "DROP TABLE \"I0\";\n"
         "INSERT INTO \"Idiomas\" VALUES (230, 10, 'bis', 'twice', 'dos veces')",
         "English", "The text number 230 of the table \"Idiomas\" is there twice"},
        {"ALTER TABLE \"Idiomas\" RENAME TO \"I0\";\n"
         "CREATE TABLE \"Idiomas\" (\"Numero\", \"Longueur\" INTEGER, \"Français\" TEXT, \"English\" TEXT, \"Español\" TEXT);\n"
         "INSERT INTO \"Idiomas\" SELECT * FROM \"I0\";\n"
         "DROP TABLE \"I0\";\n"
         "INSERT INTO \"Idiomas\" VALUES (1, 10, 'un', 'one', 'uno')",
         "Español", "El texto n.º 1 de la tabla «Idiomas» figura dos veces"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.sql);
        dossier.reset(); // the old folder first: it ends the scripted dialogs
        dossier = std::make_unique<DossierProgramme>();
        DialoguesScriptes::Efface();
        const QString chemin = dossier->Fichier(QStringLiteral("BaseDatos.Mdb"));
        {
            const auto base = Base::Ouvre(chemin);
            for (const QString& instruction : QString::fromUtf8(k.sql).split(QStringLiteral(";\n")))
                base->Execute(instruction);
        }
        Configuration(QByteArray("#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n") + k.langue
                      + "\r\n");
        const QByteArray avant = LitFichier(chemin);
        EXPECT_FALSE(Demarre());
        EXPECT_EQ(FenetrePrincipale(), nullptr);
        ASSERT_TRUE(MessageCritique());
        const QString message = DialoguesScriptes::Messages().front().texte;
        EXPECT_TRUE(message.contains(chemin)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(k.attendu))) << message.toStdString();
        EXPECT_EQ(LitFichier(chemin), avant);
        EXPECT_EQ(Etat.BaseDonnees, nullptr);
    }
}

// The message shown before any text is read has its buttons in the configured language
// too, not Qt's English.
TEST_F(DemarrageProgramme, LeMessageDAvantLesTextesAUnBoutonDansLaLangueConfiguree)
{
    const struct {
        const char* langue;
        const char* ok;
    } cas[] = {{"Español", "Aceptar"}, {"English", "OK"}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.langue);
        dossier.reset();
        dossier = std::make_unique<DossierProgramme>();
        Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")))->Execute(QStringLiteral("DELETE FROM \"Idiomas\""));
        Configuration(QByteArray("#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n") + k.langue + "\r\n");
        DialoguesScriptes::Desactive();
        QStringList boutons;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            for (QAbstractButton* b : boite->buttons())
                boutons << b->text().remove(QLatin1Char('&'));
            boite->done(QMessageBox::Ok);
        });
        guet.start(10);
        EXPECT_FALSE(Demarre());
        guet.stop();
        DialoguesScriptes::Active();
        EXPECT_EQ(boutons, QStringList{QString::fromUtf8(k.ok)});
    }
    ChargeTraductionsQt(QString());
}

// A language column left incomplete (one being written in the text editor) stops
// nothing while another language is the working one.
TEST_F(DemarrageProgramme, UneAutreLangueIncompleteNArretePasLeDemarrage)
{
    Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")))
        ->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Español\" = NULL WHERE \"Numero\" = 5"));
    Configuration("#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\nFrançais\r\n");
    EXPECT_TRUE(Demarre());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Français"));
}

TEST_F(DemarrageProgramme, UneBaseVideOuAbsenteNEstJamaisCreee)
{
    const QString chemin = dossier->Fichier(QStringLiteral("BaseDatos.Mdb"));
    EcritFichier(chemin, QByteArray());
    EXPECT_FALSE(Demarre());
    ASSERT_TRUE(MessageCritique());
    EXPECT_TRUE(DialoguesScriptes::Messages().front().texte.contains(chemin));
    EXPECT_TRUE(DialoguesScriptes::Messages().front().texte.contains(QStringLiteral("0 bytes")));
    EXPECT_EQ(QFileInfo(chemin).size(), 0);

    QFile::remove(chemin);
    DialoguesScriptes::Efface();
    EXPECT_FALSE(Demarre());
    ASSERT_TRUE(MessageCritique());
    EXPECT_TRUE(DialoguesScriptes::Messages().front().texte.contains(chemin));
    EXPECT_FALSE(QFile::exists(chemin));
}

TEST_F(DemarrageProgramme, UnFichierNommeProfilsEstSignale)
{
    const QString profils = dossier->Fichier(QStringLiteral("Profils"));
    QDir(profils).removeRecursively();
    EcritFichier(profils, "not a folder");
    ASSERT_TRUE(Demarre());
    const auto& m = DialoguesScriptes::Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.front().texte, Texte(783) + QStringLiteral("\n") + profils);
    EXPECT_FALSE(Texte(783).isEmpty());
}

// A configuration file that is no regular file of a sane size (a link to a device, one far
// too large): the program starts with the defaults and says so, with the file and why.
TEST_F(DemarrageProgramme, UneConfigurationQuiNEstPasUnFichierSenseDemarreAuxReglagesParDefautEtLeDit)
{
    const QString chemin = dossier->Fichier(QStringLiteral("CameAng.cfg"));
    QByteArray grand;
    while (grand.size() <= TailleMaxiConfiguration)
        grand += "#TRUE#\r\n";
    for (const bool lien : {true, false}) {
        SCOPED_TRACE(lien ? "link to /dev/null" : "too large");
        QFile::remove(chemin);
        if (lien)
            ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(chemin).constData()), 0);
        else
            EcritFichier(chemin, grand);
        DialoguesScriptes::Efface();
        ASSERT_TRUE(Demarre());
        EXPECT_EQ(Options(), (OptionsImpression{false, false, false, false, false, false, false}));
        EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
        const auto& m = DialoguesScriptes::Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m.front().icone, Icone::Exclamation);
        EXPECT_TRUE(m.front().texte.startsWith(Texte(TexteConfigurationNonLue).section(QStringLiteral("%1"), 0, 0)));
        EXPECT_TRUE(m.front().texte.contains(chemin));
        EXPECT_TRUE(m.front().texte.contains(lien ? Texte(1340) : Texte(TexteConfigurationTropGrande)))
            << m.front().texte.toStdString();
        ArreteProgramme();
    }
}

// CameAng.cfg that is no regular file (a pipe, a device, a link to either) is refused at
// the start and stays what it is through every path that writes it: "save the print
// options" and a change of language. Each says so once, with the readers' reason, and the
// program goes on with its options and language in memory.
TEST_F(DemarrageProgramme, UneConfigurationQuiNEstPasUnFichierNEstJamaisRemplacee)
{
    const QString chemin = dossier->Fichier(QStringLiteral("CameAng.cfg"));
    const struct {
        const char* nom;
        std::function<void(MdiCamA*)> ecrit;
    } chemins[] = {
        {"save the print options",
         [](MdiCamA* f) { f->findChild<QAction*>(QStringLiteral("FicImprimerSauveImpre"))->trigger(); }},
        {"a change of language",
         [](MdiCamA* f) {
             for (QAction* a : f->ElementsLangues())
                 if (a->isVisible() && a->text() == QStringLiteral("Español")) {
                     a->trigger();
                     return;
                 }
             ADD_FAILURE() << "no Spanish";
         }},
    };
    for (const auto& c : chemins)
        for (const PasFichier p : PasFichiers) {
            SCOPED_TRACE(::testing::Message() << c.nom << ", " << NomPasFichier(p));
            for (const QString& n : QDir(dossier->Chemin()).entryList({QStringLiteral("CameAng.cfg*")}, QDir::System))
                QFile::remove(dossier->Fichier(n));
            FaitPasFichier(chemin, p);
            ASSERT_TRUE(Demarre());
            DialoguesScriptes::Efface();
            c.ecrit(FenetrePrincipale());
            const auto& m = DialoguesScriptes::Messages();
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(m.front().texte.contains(chemin));
            EXPECT_FALSE(Texte(1340).isEmpty());
            EXPECT_TRUE(m.front().texte.contains(Texte(1340))) << m.front().texte.toStdString();
            VerifiePasFichier(chemin, p);
            EXPECT_EQ(TemporairesEcriture(dossier->Chemin()), QStringList());
            ArreteProgramme();
        }
}

// A damaged row of the law table stops the start in the configured language, the law and
// the field named: the texts are read before the laws.
TEST_F(DemarrageProgramme, UneLigneDeLoiEndommageeEstDiteDansLaLangueDeTravail)
{
    {
        std::unique_ptr<Base> base = Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")));
        base->Execute(QStringLiteral("UPDATE \"Lois\" SET \"CoefA\" = 7 WHERE rowid = 2"));
    }
    for (const char* langue : {"Français", "English", "Español"}) {
        SCOPED_TRACE(langue);
        Configuration("#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n" + QByteArray(langue) + "\r\n");
        DialoguesScriptes::Efface();
        EXPECT_FALSE(Demarre());
        ASSERT_TRUE(MessageCritique());
        const QString message = DialoguesScriptes::Messages().front().texte;
        // The delivered table's row, in that language, its markers apart.
        const QStringList lignes = QString::fromUtf8(LitFichier(QStringLiteral(TORNAVEL_SOURCES "/data/Idiomas.tsv"))).split('\n');
        const int colonne = QStringList{"Français", "English", "Español"}.indexOf(QString::fromUtf8(langue)) + 2;
        QString attendu;
        for (const QString& l : lignes)
            if (l.startsWith(QStringLiteral("1755\t")))
                attendu = l.split('\t')[colonne];
        ASSERT_FALSE(attendu.isEmpty());
        for (const QString& morceau : attendu.split(QRegularExpression(QStringLiteral("%[0-9]"))))
            EXPECT_TRUE(message.contains(morceau.trimmed())) << message.toStdString() << " / " << morceau.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("CoefA")));
    }
}

TEST_F(DemarrageProgramme, LesOptionsDImpressionSurviventAUnRedemarrage)
{
    ASSERT_TRUE(Demarre());
    MdiCamA* f = FenetrePrincipale();
    for (const char* nom : {"FicImprimerDonnees", "FicImprimerPointLoi", "FicImprimerProfil"})
        f->findChild<QAction*>(QString::fromLatin1(nom))->trigger();
    // Toggling changes the options in memory only.
    EXPECT_FALSE(QFile::exists(dossier->Fichier(QStringLiteral("CameAng.cfg"))));
    f->findChild<QAction*>(QStringLiteral("FicImprimerSauveImpre"))->trigger();
    const OptionsImpression sauvees = f->Options();
    EXPECT_EQ(sauvees, (OptionsImpression{true, true, false, false, false, true, false}));
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(FenetrePrincipale()->Options(), sauvees);
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
}

} // namespace

namespace {

// What saves killed in the study folder left (a pair half renamed) is gone after the next
// start: the pair completed; a file that merely looks like a temporary of ours stays.
TEST_F(DemarrageProgramme, LeDemarrageRangeCeQueDesSauvegardesTueesOntLaisse)
{
    const QString profils = dossier->Fichier(QStringLiteral("Profils"));
    const QString etude = profils + QStringLiteral("/e.Ang");
    EcritFichier(etude, "ancienne");
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        EssaisEcriture::EntreRenommages = [] { ::raise(SIGKILL); };
        QString detail;
        size_t fautif = 0;
        EcritFichiersEnsemble({{etude + QStringLiteral(".Lmi"), "loi"}, {etude, "nouvelle"}}, detail, fautif);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut));
    // And a file of the user's named like a temporary.
    EcritFichier(profils + QStringLiteral("/.0123abcd~k3Xq9Z"), "a l'utilisateur");
    const auto caches = [&] { return QDir(profils).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden); };
    ASSERT_EQ(caches().size(), 4) << caches().join(' ').toStdString(); // two temporaries, a backup, the record
    EXPECT_EQ(LitFichier(etude), QByteArray("ancienne"));

    ASSERT_TRUE(Demarre());
    EXPECT_EQ(caches(), QStringList{QStringLiteral(".0123abcd~k3Xq9Z")}) << caches().join(' ').toStdString();
    EXPECT_EQ(LitFichier(etude), QByteArray("nouvelle"));
    EXPECT_EQ(LitFichier(etude + QStringLiteral(".Lmi")), QByteArray("loi"));
}


// The highest text number missing is refused as the lowest is; a row of the user's own
// beyond the shipped numbers is no defect.
TEST_F(DemarrageProgramme, LeDernierTexteManquantEstRefuseUneLigneEnPlusNon)
{
    int dernier = 0;
    {
        const auto base = Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")));
        Recordset* rs = base->OuvreTable(QStringLiteral("Idiomas"));
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            dernier = std::max(dernier, rs->Champ(QStringLiteral("Numero")).toInt());
        base->Execute(QStringLiteral("INSERT INTO \"Idiomas\" (\"Numero\", \"Longueur\", \"Français\", \"English\", "
                                     "\"Español\") VALUES (9000, 10, 'a', 'b', 'c')"));
    }
    ASSERT_GT(dernier, 1000);
    Configuration("#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\nEnglish\r\n");
    ASSERT_TRUE(Demarre());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    ArreteProgramme();

    Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")))
        ->Execute(QStringLiteral("DELETE FROM \"Idiomas\" WHERE \"Numero\" = ?1"), {dernier});
    EXPECT_FALSE(Demarre());
    ASSERT_TRUE(MessageCritique());
    EXPECT_TRUE(DialoguesScriptes::Messages().front().texte.contains(
        QStringLiteral("The text number %1 of the table \"Idiomas\" is missing").arg(dernier)))
        << DialoguesScriptes::Messages().front().texte.toStdString();
}

// The numbers a start-up requires are those the code asks for: every text the sources name
// by its number, through Texte() or Tx(), is among them (so no hand list can fall behind).
TEST_F(DemarrageProgramme, LesTextesQueLeCodeDemandeSontExigesDeLaBase)
{
    const std::vector<int>& exiges = NumerosTextesLivres();
    ASSERT_TRUE(std::is_sorted(exiges.begin(), exiges.end()));
    const QRegularExpression appel(QStringLiteral("\\b(?:Texte|Tx)\\(([0-9]+)\\)"));
    int vus = 0;
    for (const char* dossierSources : {"apps", "camdesign", "camprint", "frame", "generators", "globoidal", "indexers",
                                       "inertia", "laweditors", "laws", "localisation", "modules", "platform", "results",
                                       "state", "study"}) {
        QDirIterator it(QStringLiteral(TORNAVEL_SOURCES "/") + QLatin1String(dossierSources),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QString texte = QString::fromUtf8(LitFichier(chemin));
            for (auto m = appel.globalMatch(texte); m.hasNext();) {
                const int n = m.next().captured(1).toInt();
                ++vus;
                EXPECT_TRUE(std::binary_search(exiges.begin(), exiges.end(), n)) << chemin.toStdString() << ": " << n;
            }
        }
    }
    EXPECT_GT(vus, 500); // the sources were found
}

} // namespace
