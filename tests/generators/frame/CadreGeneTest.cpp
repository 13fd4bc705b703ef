// Zezarododod's start-up on a program folder of its own, its main window's commands,
// the chooser and its sketches.
#include "frame/Configuration.h"
#include "generators/frame/ConfigurationGene.h"
#include "generators/frame/DemarrageGene.h"
#include "generators/frame/ImageDessin.h"
#include "generators/frame/MdiGene.h"
#include "generators/frame/Miniatures.h"
#include "generators/frame/QuelGene.h"
#include "generators/frame/ServicesGene.h"
#include "frame/Divers.h"
#include "localisation/Persona.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"
#include "platform/Minuterie.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/PasFichiers.h"
#include "support/Support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class CadreGene : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier = std::make_unique<DossierProgramme>();
    }
    void TearDown() override
    {
        Zezarododod::ArreteProgramme();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dossier.reset();
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
    }
    QString Cfg() { return dossier->Fichier(QStringLiteral("Gene.cfg")); }
    std::unique_ptr<DossierProgramme> dossier;
    // What the closers and openers of a test record; they outlive the test body.
    QStringList journal;
    int fermetures = 0;
};

// The number File > Languages gives French (from 1), or -1 when it lists no French.
int EntreeDuFrancais(MdiGene* f)
{
    const QList<QAction*> langues = f->ElementsLangues();
    for (int k = 0; k < langues.size(); ++k)
        if (langues[k]->isVisible() && langues[k]->text() == QStringLiteral("Français"))
            return k + 1;
    return -1;
}

TEST_F(CadreGene, GeneCfgChoisitLaLangueDeTravailEtSonAide)
{
    EcritFichier(Cfg(), QStringLiteral("Español\r\n").toUtf8());
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Español"));
    EXPECT_EQ(FichierAide(), dossier->Fichier(QStringLiteral("CamesEs.chm")));
    MdiGene* f = Zezarododod::FenetrePrincipale();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isVisible());
    EXPECT_GT(Etat.Lois->NbLois, 0);
    Zezarododod::FinDemarrage();
    EXPECT_EQ(f->windowTitle(), Texte(TexteTitreZezarododod));
    EXPECT_EQ(f->Bouton(13)->toolTip(), Texte(51));
    EXPECT_EQ(f->ElementDeroulant(10)->text(), Texte(501));
    EXPECT_EQ(f->FicImprimer()->text(), Texte(34));
    // Save reads in the working language too, as Tornavel's does.
    QAction* sauver = f->findChild<QAction*>(QStringLiteral("FicSauver"));
    ASSERT_NE(sauver, nullptr);
    EXPECT_EQ(sauver->text(), Texte(20));
    EXPECT_TRUE(f->ElementsLangues()[0]->isVisible());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

TEST_F(CadreGene, SansGeneCfgLaLangueDeRepliSeChargeEtAucunFichierNEstEcrit)
{
    for (const QByteArray& contenu : {QByteArray(), QByteArray("Klingon\r\n")}) {
        if (contenu.isEmpty())
            QFile::remove(Cfg());
        else
            EcritFichier(Cfg(), contenu);
        ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
        EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
        EXPECT_EQ(QFile::exists(Cfg()), !contenu.isEmpty());
        EXPECT_FALSE(Texte(82).isEmpty());
    }
}

// Gene.cfg as CameAng.cfg: only a regular file of a sane size; a pipe (read in a child
// that a watchdog ends should it wait), a link to a device or a file far too large start
// Zezarododod in its fallback language, and it says so.
TEST_F(CadreGene, UnGeneCfgQuiNEstPasUnFichierSenseDemarreEnLangueDeRepliEtLeDit)
{
    const QByteArray nom = QFile::encodeName(Cfg());
    QFile::remove(Cfg());
    ASSERT_EQ(::mkfifo(nom.constData(), 0600), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ::alarm(60);
        Libelle refus;
        const QString langue = LitLangueGene(Cfg(), &refus);
        ::_exit(langue.isEmpty() && !refus.Vide() ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    QByteArray grand("Español\r\n");
    while (grand.size() <= TailleMaxiConfiguration)
        grand += "Español\r\n";
    for (const bool lien : {true, false}) {
        SCOPED_TRACE(lien ? "link to /dev/null" : "too large");
        QFile::remove(Cfg());
        if (lien)
            ASSERT_EQ(::symlink("/dev/null", nom.constData()), 0);
        else
            EcritFichier(Cfg(), grand);
        DialoguesScriptes::Efface();
        ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
        EXPECT_EQ(Etat.LangueTravail, QStringLiteral("English"));
        const auto& m = DialoguesScriptes::Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m.front().icone, Icone::Exclamation);
        EXPECT_TRUE(m.front().texte.contains(Cfg()));
        EXPECT_TRUE(m.front().texte.contains(lien ? Texte(1340) : Texte(TexteConfigurationTropGrande)))
            << m.front().texte.toStdString();
        Zezarododod::ArreteProgramme();
    }
    // At the bound it is read.
    QFile::remove(Cfg());
    QByteArray juste("Espa\xc3\xb1ol\r\n");
    juste += QByteArray(TailleMaxiConfiguration - juste.size(), ' ');
    EcritFichier(Cfg(), juste);
    Libelle refus;
    EXPECT_EQ(LitLangueGene(Cfg(), &refus), QStringLiteral("Español"));
    EXPECT_TRUE(refus.Vide());
}

TEST_F(CadreGene, UneBaseEnServiceArreteLeDemarrageAvantTouteFenetre)
{
    dossier->OuvreBase(); // held open, as a running Tornavel holds it
    EXPECT_FALSE(Zezarododod::Demarrage(dossier->Chemin()));
    EXPECT_EQ(Zezarododod::FenetrePrincipale(), nullptr);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
    EXPECT_FALSE(DialoguesScriptes::Messages()[0].texte.isEmpty());
}

// Zezarododod checks its tables as well: the texts and the laws, damaged or missing,
// stop the start with the database's path and the fault.
TEST_F(CadreGene, UneCopieEndommageeDeLaBaseEstRefuseeAvecSonCheminEtLeDefaut)
{
    struct Cas {
        const char* sql;
        const char* langue;
        const char* attendu;
    } cas[] = {
        {"DROP TABLE \"Idiomas\"", "Español", "Falta la tabla «Idiomas»"},
        {"DROP TABLE \"Lois\"", "Français", "La table « Lois » est absente"},
        {"ALTER TABLE \"Lois\" DROP COLUMN \"Ca\"", "English", "The column \"Ca\" of the table \"Lois\""},
        {"DELETE FROM \"Lois\"", "English", "The table \"Lois\" is empty"},
        {"UPDATE \"Lois\" SET \"NomLoi\" = ''", "English", "NomLoi"},
        {"ALTER TABLE \"Idiomas\" DROP COLUMN \"English\"", "English", "The column \"English\" of the table \"Idiomas\""},
        {"DELETE FROM \"Idiomas\" WHERE \"Numero\" BETWEEN 500 AND 600", "Español",
         "Falta el texto n.º 500 de la tabla «Idiomas»"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.sql);
        dossier.reset(); // the old folder first: it ends the scripted dialogs
        dossier = std::make_unique<DossierProgramme>();
        DialoguesScriptes::Efface();
        const QString chemin = dossier->Fichier(QStringLiteral("BaseDatos.Mdb"));
        Base::Ouvre(chemin)->Execute(QString::fromUtf8(k.sql));
        EcritFichier(Cfg(), QByteArray(k.langue) + "\r\n");
        EXPECT_FALSE(Zezarododod::Demarrage(dossier->Chemin()));
        EXPECT_EQ(Zezarododod::FenetrePrincipale(), nullptr);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString message = DialoguesScriptes::Messages()[0].texte;
        EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
        EXPECT_TRUE(message.contains(chemin)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(k.attendu))) << message.toStdString();
    }
    // An empty file stays empty.
    dossier.reset();
    dossier = std::make_unique<DossierProgramme>();
    DialoguesScriptes::Efface();
    EcritFichier(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")), QByteArray());
    EXPECT_FALSE(Zezarododod::Demarrage(dossier->Chemin()));
    EXPECT_EQ(LitFichier(dossier->Fichier(QStringLiteral("BaseDatos.Mdb"))), QByteArray());
}

// Gene.cfg written by an older version in the single-byte form reads as well.
TEST_F(CadreGene, GeneCfgALaFormeAUnOctetSeLit)
{
    EcritFichier(Cfg(), QByteArray("Espa\xF1ol\r\n"));
    EXPECT_EQ(LitLangueGene(Cfg()), QStringLiteral("Español"));
    EcritLangueGene(Cfg(), QStringLiteral("Español"));
    EXPECT_EQ(LitFichier(Cfg()), QStringLiteral("Español\r\n").toUtf8());
}

// A window closer that fails while a language is chosen ends that command with its
// message: the language, Gene.cfg and the windows after it stay as they were.
TEST_F(CadreGene, UneFermetureQuiEchoueGardeLaLangueEtLeDit)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    MdiGene* f = Zezarododod::FenetrePrincipale();
    bool echoue = true;
    Services.FermeturesFenetres.push_back([&echoue] {
        if (echoue)
            throw ErreurExecution(QStringLiteral("The window could not close."));
    });
    Services.FermeturesFenetres.push_back([this] { ++fermetures; });
    const QString avant = Etat.LangueTravail;
    const QByteArray cfg = LitFichier(Cfg());
    const QList<QAction*> langues = f->ElementsLangues();
    int autre = -1;
    for (int k = 0; k < langues.size(); ++k)
        if (langues[k]->isVisible() && langues[k]->text() != avant && !langues[k]->text().isEmpty())
            autre = k + 1;
    ASSERT_GT(autre, 0);
    DialoguesScriptes::Efface();
    f->FichierLanguesDisponibles_Click(autre);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, QStringLiteral("The window could not close."));
    EXPECT_EQ(Etat.LangueTravail, avant);
    EXPECT_EQ(LitFichier(Cfg()), cfg);
    EXPECT_EQ(fermetures, 0);
    echoue = false; // the program's own end closes as usual
}

// Gene.cfg that is no regular file (a pipe, a device, a link to either) stays what it is
// when a language is chosen: the choice says once, with the readers' reason, that the file
// cannot be written, and the language chosen is the working one.
TEST_F(CadreGene, UnGeneCfgQuiNEstPasUnFichierNEstJamaisRemplace)
{
    for (const PasFichier p : PasFichiers) {
        SCOPED_TRACE(NomPasFichier(p));
        for (const QString& n : QDir(dossier->Chemin()).entryList({QStringLiteral("Gene.cfg*")}, QDir::System))
            QFile::remove(dossier->Fichier(n));
        FaitPasFichier(Cfg(), p);
        ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
        MdiGene* f = Zezarododod::FenetrePrincipale();
        const int francais = EntreeDuFrancais(f);
        ASSERT_GT(francais, 0);
        DialoguesScriptes::Efface();
        f->FichierLanguesDisponibles_Click(francais);
        EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Français"));
        const auto& m = DialoguesScriptes::Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m.front().texte.contains(Cfg()));
        EXPECT_FALSE(Texte(1340).isEmpty());
        EXPECT_TRUE(m.front().texte.contains(Texte(1340))) << m.front().texte.toStdString();
        VerifiePasFichier(Cfg(), p);
        EXPECT_EQ(TemporairesEcriture(dossier->Chemin()), QStringList());
        Zezarododod::ArreteProgramme();
    }
}

TEST_F(CadreGene, ChoisirUneLangueEcritGeneCfgEtFermeLesFenetres)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    MdiGene* f = Zezarododod::FenetrePrincipale();
    Services.FermeturesFenetres.push_back([this] { ++fermetures; });
    const int francais = EntreeDuFrancais(f);
    ASSERT_GT(francais, 0);
    f->FichierLanguesDisponibles_Click(francais);
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Français"));
    EXPECT_EQ(LitFichier(Cfg()), QStringLiteral("Français\r\n").toUtf8());
    EXPECT_EQ(LitLangueGene(Cfg()), QStringLiteral("Français"));
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(f->Bouton(2)->toolTip(), Texte(62));
    EXPECT_EQ(FichierAide(), dossier->Fichier(QStringLiteral("CamesFr.chm")));
}

// The linkage program's title bar never carries the cam program's title, at start-up
// nor after a change of language.
TEST_F(CadreGene, LaBarreDeTitreNePortePasLeTitreDeTornavel)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    Zezarododod::FinDemarrage();
    MdiGene* f = Zezarododod::FenetrePrincipale();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->windowTitle(), Texte(82));
    const QList<QAction*> langues = f->ElementsLangues();
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        int element = -1;
        for (int k = 0; k < langues.size(); ++k)
            if (langues[k]->isVisible() && langues[k]->text() == langue)
                element = k + 1;
        ASSERT_GT(element, 0);
        f->FichierLanguesDisponibles_Click(element);
        EXPECT_FALSE(f->windowTitle().isEmpty());
        EXPECT_NE(f->windowTitle(), Texte(82));
        EXPECT_EQ(f->windowTitle(), Texte(TexteTitreZezarododod));
    }
}

TEST_F(CadreGene, LaBoiteAProposPorteLeTitreDeZezarodododSansLigneDeCames)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    MdiGene* f = Zezarododod::FenetrePrincipale();
    QString titre, ligne;
    bool vue = false;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = true;
        titre = boite->windowTitle();
        ligne = boite->findChild<QLabel*>(QStringLiteral("Label12"))->text();
        boite->accept();
    });
    f->Toolbar1_ButtonClick(QStringLiteral("Propos"));
    ASSERT_TRUE(vue);
    EXPECT_EQ(titre, Texte(62));
    EXPECT_NE(ligne, Texte(422));
}

TEST_F(CadreGene, ImprimerEtEnregistrerSansDestinataireAffichentLeurTexte)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    MdiGene* f = Zezarododod::FenetrePrincipale();
    f->Toolbar1_ButtonClick(QStringLiteral("Imprime"));
    f->FicSauver_Click();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 2u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(24));
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Information);
    EXPECT_EQ(DialoguesScriptes::Messages()[1].texte, Texte(23));
    // A window in front with work of its own is asked; closed by its title bar, it takes
    // its commands with it and the next Print and Save route nowhere.
    DialoguesScriptes::Efface();
    int imprime = 0, enregistre = 0;
    Zezarododod::FinDemarrage();
    MontreActive(f);
    QPointer<QWidget> fenetre = new QWidget;
    SuitTravail(fenetre, {[] { return true; }, {}, [&imprime](const OptionsImpression&) { ++imprime; }, [&enregistre] { ++enregistre; }, {}});
    f->AfficheFenetre(fenetre);
    f->Toolbar1_ButtonClick(QStringLiteral("Imprime"));
    f->FicSauver_Click();
    EXPECT_EQ(imprime, 1);
    EXPECT_EQ(enregistre, 1);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    fenetre->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(fenetre.isNull());
    f->Toolbar1_ButtonClick(QStringLiteral("Imprime"));
    f->FicSauver_Click();
    EXPECT_EQ(imprime, 1);
    EXPECT_EQ(enregistre, 1);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 2u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(24));
    EXPECT_EQ(DialoguesScriptes::Messages()[1].texte, Texte(23));
}

TEST_F(CadreGene, LaBarreOuvreUnMecanismeApresAvoirFermeLesAutresEtFermeActiveLImpression)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    MdiGene* f = Zezarododod::FenetrePrincipale();
    Services.FermeturesFenetres.push_back([this] { journal << QStringLiteral("ferme"); });
    ServicesGene.Ouvertures[QStringLiteral("Glissiere")] = [this] { journal << QStringLiteral("Glissiere"); };
    f->ActualiseBoutonsMecanismes();
    EXPECT_TRUE(f->Bouton(11)->isEnabled());
    EXPECT_FALSE(f->Bouton(6)->isEnabled()); // no slider-crank window registered here
    f->FicImprimer()->setEnabled(false);
    f->Bouton(13)->setEnabled(false);
    f->Toolbar1_ButtonClick(QStringLiteral("Glissiere"));
    EXPECT_EQ(journal, (QStringList{QStringLiteral("ferme"), QStringLiteral("Glissiere")}));
    EXPECT_TRUE(f->FicImprimer()->isEnabled());
    EXPECT_TRUE(f->Bouton(13)->isEnabled());
    f->Toolbar1_ButtonMenuClick(QStringLiteral("Glissiere"));
    EXPECT_EQ(journal.size(), 4);
}

TEST_F(CadreGene, LeChoixSAnimeSurSaMinuterieEtGardeSonAngle)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    QuelGene::AngleGlobal = 0;
    QuelGene q;
    EXPECT_EQ(q.windowTitle(), Texte(425));
    EXPECT_TRUE(q.Timer1->EstActive());
    EXPECT_EQ(q.Timer1->Intervalle(), 50);
    for (const char* image : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture9"})
        EXPECT_FALSE(q.Miniature(QString::fromLatin1(image))->Vierge()) << image;
    // Angles 0, 12, ..., 360, then 0 again: 31 poses a cycle.
    std::vector<int> angles;
    std::vector<int> cellules;
    for (int i = 0; i < 32; ++i) {
        angles.push_back(QuelGene::AngleGlobal);
        q.Timer1->Declenche();
        cellules.push_back(q.ImageCourante());
    }
    EXPECT_EQ(angles[30], 360);
    EXPECT_EQ(angles[31], 0);
    EXPECT_EQ((std::vector<int>(cellules.begin(), cellules.begin() + 7)), (std::vector<int>{2, 3, 4, 5, 0, 1, 2}));
    // Standing still: the sketches do not change, the angle runs on.
    const QImage avant = q.Miniature(QStringLiteral("Picture2"))->Image();
    q.Timer1->Declenche();
    EXPECT_EQ(q.Miniature(QStringLiteral("Picture2"))->Image(), avant);
    q.Bouge_Click();
    EXPECT_TRUE(q.EnMouvement());
    EXPECT_TRUE(q.Arret->isVisibleTo(&q));
    EXPECT_FALSE(q.Bouge->isVisibleTo(&q));
    q.Timer1->Declenche();
    EXPECT_NE(q.Miniature(QStringLiteral("Picture2"))->Image(), avant);
    q.Arret_Click();
    EXPECT_FALSE(q.EnMouvement());
    const int angle = QuelGene::AngleGlobal;
    QuelGene autre;
    EXPECT_EQ(QuelGene::AngleGlobal, angle);
    EXPECT_EQ(autre.ImageCourante(), 1);
}

TEST_F(CadreGene, UnClicSurUneMiniatureFermeLeChoixEtOuvreSaFenetre)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    EnregistreQuelGene();
    ServicesGene.Ouvertures[QStringLiteral("BielPist")] = [this] { journal << QStringLiteral("BielPist"); };
    AfficheQuelGene();
    QuelGene* q = FenetreQuelGene();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->isVisible());
    q->Bouge_Click();
    q->Picture_Click(QStringLiteral("Picture2"));
    EXPECT_EQ(journal, QStringList{QStringLiteral("BielPist")});
    EXPECT_EQ(FenetreQuelGene(), nullptr);
    EXPECT_FALSE(q->isVisible());
}

// Pixels of a sketch are compared between poses: equal poses give equal pictures.
QImage Dessin(const std::function<void(ImageDessin&)>& routine)
{
    ImageDessin p(CoteMiniature, CoteMiniature, 6, QColor(64, 64, 64));
    routine(p);
    return p.Image();
}

TEST_F(CadreGene, PosesDesMiniaturesAuBord)
{
    // Geneva wheel: at rest at 45 and 135 exactly, turned at 46.
    const QImage malte45 = Dessin([](ImageDessin& p) { DessinCroixMalte(p, 3, 6, 45); });
    {
        // A point of the first slot at rest, halfway along it from the wheel centre.
        const double kx = CoteMiniature / 2 + 1.5, ky = CoteMiniature - 4 - 6 + 2.6;
        for (double angle : {45.0, 135.0, 0.0}) {
            ImageDessin p(CoteMiniature, CoteMiniature, 6, QColor(64, 64, 64));
            DessinCroixMalte(p, 3, 6, angle);
            EXPECT_EQ(p.Pixel(kx, ky), CouleurPalette(12)) << angle;
        }
        ImageDessin p(CoteMiniature, CoteMiniature, 6, QColor(64, 64, 64));
        DessinCroixMalte(p, 3, 6, 46);
        EXPECT_NE(p.Pixel(kx, ky), CouleurPalette(12));
    }
    const QImage malte46 = Dessin([](ImageDessin& p) { DessinCroixMalte(p, 3, 6, 46); });
    EXPECT_NE(malte45, malte46);
    // Turret: the pose at 90 is the pose at 0.
    EXPECT_EQ(Dessin([](ImageDessin& p) { DessinIndexeur(p, 90); }), Dessin([](ImageDessin& p) { DessinIndexeur(p, 0); }));
    EXPECT_NE(Dessin([](ImageDessin& p) { DessinIndexeur(p, 30); }), Dessin([](ImageDessin& p) { DessinIndexeur(p, 0); }));
    // Slider-crank at chooser angle 0: the slider joint 4 above the crank centre, its rod
    // in light blue above it; at 180 the joint is 8 above.
    ImageDessin bp(CoteMiniature, CoteMiniature, 6, QColor(64, 64, 64));
    DessinBiellePiston(bp, 2, 6, 0, -1);
    const double cx = CoteMiniature / 2, cy = CoteMiniature - 5;
    EXPECT_EQ(bp.Pixel(cx, cy - 4 - 3), CouleurPalette(9));
    EXPECT_EQ(bp.DrawWidth(), 1);
    // Shaper lever with cos a exactly 0: the lever hangs vertically, 12 below its pivot.
    ImageDessin el(CoteMiniature, CoteMiniature, 6, QColor(64, 64, 64));
    DessinEtauLimeur(el, 90);
    EXPECT_EQ(el.Pixel(cx, cy - 8 + 10), CouleurPalette(14));
    for (int angle : {0, 90, 180, 270})
        for (const char* image : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture9"}) {
            ImageDessin p(CoteMiniature, CoteMiniature, 6, QColor(64, 64, 64));
            DessineMiniature(p, QString::fromLatin1(image), angle);
            EXPECT_FALSE(p.Vierge()) << image << ' ' << angle;
        }
}

// The language editor, opened from Zezarododod, closes the chooser; its "<< Back" leads
// back to the chooser instead of leaving an empty main window.
TEST_F(CadreGene, LeRetourDeLEditeurDeLanguesRameneAuChoixDuMecanisme)
{
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    EnregistrePersona();
    EnregistreQuelGene();
    Zezarododod::FinDemarrage();
    MdiGene* f = Zezarododod::FenetrePrincipale();
    AfficheQuelGene();
    ASSERT_NE(FenetreQuelGene(), nullptr);
    f->FichierLanguesModification_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FenetreQuelGene(), nullptr);
    QPointer<QWidget> editeur;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Persona") && w->isVisible())
            editeur = w;
    ASSERT_NE(editeur, nullptr);
    auto* retour = editeur->findChild<QPushButton*>(QStringLiteral("Retour"));
    ASSERT_NE(retour, nullptr);
    EXPECT_EQ(retour->text(), QStringLiteral("<< ") + Texte(308));
    QTest::mouseClick(retour, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!editeur || !editeur->isVisible());
    ASSERT_NE(FenetreQuelGene(), nullptr);
    EXPECT_TRUE(FenetreQuelGene()->isVisible());
}

// The folder both programs save in, as Zezarododod's start leaves it: made when missing,
// so that its save dialog opens there; what saves killed there left settled (a pair half
// renamed completed, its temporaries and record gone), a user's file that merely looks like
// a temporary kept; a plain file named so said, with its path.
TEST_F(CadreGene, LeDemarrageRangeLeDossierProfils)
{
    const QString profils = dossier->Fichier(QStringLiteral("Profils"));
    const auto caches = [&] { return QDir(profils).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden); };

    SCOPED_TRACE("missing");
    ASSERT_TRUE(QDir(profils).removeRecursively());
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    EXPECT_TRUE(QFileInfo(profils).isDir());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    Zezarododod::ArreteProgramme();

    SCOPED_TRACE("a save killed between its renames");
    const QString table = profils + QStringLiteral("/bielle.Txt");
    EcritFichier(table, "ancienne");
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        EssaisEcriture::EntreRenommages = [] { ::raise(SIGKILL); };
        QString detail;
        size_t fautif = 0;
        EcritFichiersEnsemble({{table + QStringLiteral(".Lmi"), "loi"}, {table, "nouvelle"}}, detail, fautif);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut));
    EcritFichier(profils + QStringLiteral("/.0123abcd~k3Xq9Z"), "a l'utilisateur");
    ASSERT_EQ(caches().size(), 4) << caches().join(' ').toStdString(); // two temporaries, a backup, the record
    EXPECT_EQ(LitFichier(table), QByteArray("ancienne"));
    DialoguesScriptes::Efface();
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    EXPECT_EQ(caches(), QStringList{QStringLiteral(".0123abcd~k3Xq9Z")}) << caches().join(' ').toStdString();
    EXPECT_EQ(LitFichier(table), QByteArray("nouvelle"));
    EXPECT_EQ(LitFichier(table + QStringLiteral(".Lmi")), QByteArray("loi"));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    Zezarododod::ArreteProgramme();

    SCOPED_TRACE("a file named Profils");
    ASSERT_TRUE(QDir(profils).removeRecursively());
    EcritFichier(profils, "not a folder");
    DialoguesScriptes::Efface();
    ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
    const auto& m = DialoguesScriptes::Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.front().icone, Icone::Exclamation);
    EXPECT_EQ(m.front().texte, Texte(783) + QStringLiteral("\n") + profils);
    EXPECT_FALSE(Texte(783).isEmpty());
    EXPECT_EQ(LitFichier(profils), QByteArray("not a folder"));
}

} // namespace

// Zezarododod's "Gene.cfg" holds the language on its first line, whole: a name with a
// comma keeps all of it, with or without its line end, in UTF-8 or in the 8-bit code page
// of older files; what the writer writes reads back the same.
TEST(ConfigurationGene, LaLangueSeLitEntiereAvecSaVirgule)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(FichierConfigurationGene());
    const struct {
        QByteArray contenu;
        const char* langue;
    } cas[] = {
        {"Breton, L\xC3\xA9on\r\n", "Breton, Léon"},
        {"Breton, L\xC3\xA9on", "Breton, Léon"},
        {"Breton, L\xE9on\r\n", "Breton, Léon"},
        {"  Galego, norte \nEnglish\r\n", "Galego, norte"},
        {",\r\n", ","},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu.toStdString());
        EcritFichier(chemin, c.contenu);
        EXPECT_EQ(LitLangueGene(chemin), QString::fromUtf8(c.langue));
        EcritLangueGene(chemin, QString::fromUtf8(c.langue));
        EXPECT_EQ(LitLangueGene(chemin), QString::fromUtf8(c.langue));
    }
}
