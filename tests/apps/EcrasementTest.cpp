// Every writer of the programs, each reached through its own save command and dialog (or,
// for a paper, the print dialog's "print to file"): a name typed without its extension
// over an existing file is asked about under the name that will really be written; a
// read-only file, reached directly or through a link, is refused by name and kept; on a
// full disk the old file is kept and the failure said.
#include "EtudePoints.h"
#include "support/QuestionEnregistrer.h"
#include "results/FichiersCameEtudes.h"

#include "camdesign/Enregistrement.h"
#include "camdesign/calc/FichierLoi.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "indexers/FichiersIndexeur.h"
#include "laweditors/Choix.h"
#include "laweditors/Enregistrement.h"
#include "laweditors/LoisParticulieres.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/DisquePlein.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

// The small study, named as its files are.
void EtudeCalculee()
{
    ChargeEtudeEtPoints();
    Etat.NomFichier = QStringLiteral("etude");
}

// The rapid-advance law window computed at 2 points per degree, with the law file or
// the law table chosen.
LoiSpe* LoiCalculee(bool fichierLoi)
{
    QuelLoiSpe::Image1_Click();
    LoiSpe* f = LoiSpe::Chargee();
    if (!f)
        return nullptr;
    MontreActive(f->window());
    const std::pair<QLineEdit*, const char*> valeurs[] = {
        {f->Text1, "120"}, {f->Text2, "60"}, {f->Text3, "45"}, {f->Text4, "40.5"}, {f->Text5, "100"}};
    for (const auto& [champ, texte] : valeurs)
        Saisit(champ, QString::fromLatin1(texte));
    f->Combo1->setCurrentText(QStringLiteral("2"));
    Clique(f->Calculer);
    Clique(fichierLoi ? f->Option3 : f->Option4);
    return f;
}

FenetreMecanisme* BielleCalculee()
{
    if (!OuvreMecanisme(QStringLiteral("BielPist")))
        return nullptr;
    FenetreMecanisme* f = FenetreOuverte(QStringLiteral("BielPist"));
    MontreActive(f->window());
    for (const auto& [champ, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
        Saisit(f->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
    Clique(f->Calculer);
    f->FinitAnimation();
    return f;
}

struct Ecrivain {
    const char* nom;     // the file its dialog writes, the extension included
    bool dialogue;       // reached through the program's save dialog (the paper: the print dialog)
    std::function<void(const QString& tape)> sauve; // its command, the dialog answering `tape`
};

std::vector<Ecrivain> Ecrivains(ModeleGrille& grille)
{
    return {
        {"etude.Lin", true, [](const QString& t) {
             EtudeCalculee();
             DialoguesScriptes::AjouteFichier(t);
             ExecuteCommande([] { DonneesDepart(QStringLiteral("etude")); });
         }},
        {"etude.Pnt", true, [](const QString& t) {
             EtudeCalculee();
             Etat.SauvePoints = true;
             DialoguesScriptes::AjouteFichier(t);
             ExecuteCommande([] { FichiersPoints(QStringLiteral("etude")); });
         }},
        {"etude_Ext.Scr", true, [](const QString& t) {
             EtudeCalculee();
             Etat.SauveScripts = true;
             DialoguesScriptes::AjouteFichier(t);
             ExecuteCommande([] { FichiersScripts(QStringLiteral("etude")); });
         }},
        {"loi.Lmi", true, [](const QString& t) {
             LoiSpe* f = LoiCalculee(true);
             ASSERT_NE(f, nullptr);
             DialoguesScriptes::AjouteFichier(t);
             ExecuteCommande([f] { f->Enregistrer_Click(); });
         }},
        {"loi.Txt", true, [](const QString& t) {
             LoiSpe* f = LoiCalculee(false);
             ASSERT_NE(f, nullptr);
             DialoguesScriptes::AjouteFichier(t);
             ExecuteCommande([f] { f->Enregistrer_Click(); });
         }},
        {"mouvement.Txt", true, [](const QString& t) {
             FenetreMecanisme* f = BielleCalculee();
             ASSERT_NE(f, nullptr);
             DialoguesScriptes::AjouteFichier(t);
             ExecuteCommande([f] { f->Sauvegarde_Click(); });
         }},
        {"tambour.Tam", true, [&grille](const QString& t) {
             Etat.SauvePoints = Etat.SauveScripts = false;
             DialoguesScriptes::AjouteFichier(t);
             ExecuteCommande([&grille] { SauvegardeIndexeur(ChampsIndexeur{}, grille); });
         }},
        {"papier.pdf", false, [](const QString& t) {
             // The paper of one command, into the file the print dialog named.
             ImprimanteScriptee::VersFichierChoisi(t);
             ExecuteCommande([] {
                 Printer().Print(QStringLiteral("Papier neuf"));
                 Printer().EndDoc();
             });
             ImprimanteScriptee::Enregistre();
         }},
    };
}

class Ecrasement : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        ChargeTextes();
        ChargeLois();
        EnregistreMecanismes();
        EnregistreEditeursLois();
        ImprimanteScriptee::Enregistre();
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        EtudeCommeEnregistree();
        FermeZezarododod();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImprimanteScriptee::Desactive();
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier.reset();
    }
    // The message that names this file (and says `raison`), empty when none does.
    static QString MessageSur(const QString& chemin, const QString& raison = QString())
    {
        for (const auto& m : DialoguesScriptes::Messages())
            if (m.texte.contains(chemin) && m.texte.contains(raison))
                return m.texte;
        return QString();
    }
    std::unique_ptr<DossierProgramme> dossier;
};

QString SansExtension(const QString& chemin) { return chemin.left(chemin.lastIndexOf(QLatin1Char('.'))); }

TEST_F(Ecrasement, UnNomTapeSansExtensionSurUnFichierExistantEstDemande)
{
    ModeleGrille grille;
    for (const Ecrivain& k : Ecrivains(grille)) {
        if (!k.dialogue)
            continue; // the print dialog is the toolkit's, which asks by itself
        SCOPED_TRACE(k.nom);
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/") + QString::fromLatin1(k.nom));
        EcritFichier(chemin, "ancien");
        // No: the file stays, and the dialog comes back (here cancelled).
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Non);
        k.sauve(SansExtension(chemin));
        EXPECT_EQ(MessageSur(chemin), Texte(833) + QLatin1Char('\n') + chemin);
        EXPECT_EQ(LitFichier(chemin), QByteArray("ancien"));
        // Yes: replaced.
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        k.sauve(SansExtension(chemin));
        EXPECT_EQ(MessageSur(chemin), Texte(833) + QLatin1Char('\n') + chemin);
        EXPECT_NE(LitFichier(chemin), QByteArray("ancien"));
        // A new name: nothing to ask.
        DialoguesScriptes::Efface();
        const QString neuf = dossier->Fichier(QStringLiteral("Profils/neuf_") + QString::fromLatin1(k.nom));
        k.sauve(SansExtension(neuf));
        EXPECT_TRUE(MessageSur(neuf).isEmpty()) << MessageSur(neuf).toStdString();
        EXPECT_TRUE(QFile::exists(neuf));
        QFile::remove(neuf);
    }
}

TEST_F(Ecrasement, UnFichierEnLectureSeuleEstRefuseEtGarde)
{
    ModeleGrille grille;
    for (const Ecrivain& k : Ecrivains(grille)) {
        for (const bool parLien : {false, true}) {
            SCOPED_TRACE(std::string(k.nom) + (parLien ? " par un lien" : ""));
            QTemporaryDir ailleurs;
            const QString nom = QString::fromLatin1(k.nom);
            const QString fichier = (parLien ? ailleurs.path() + '/' : dossier->Fichier(QStringLiteral("Profils/"))) + nom;
            const QString chemin = dossier->Fichier(QStringLiteral("Profils/") + nom);
            QFile::remove(chemin);
            EcritFichier(fichier, "fini");
            ASSERT_TRUE(QFile::setPermissions(fichier, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            if (parLien)
                ASSERT_TRUE(QFile::link(fichier, chemin));
            DialoguesScriptes::Efface();
            // Replacing it is allowed where it is asked: the write is what refuses.
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
            k.sauve(chemin);
            const QString message = MessageSur(chemin, Texte(831));
            EXPECT_FALSE(message.isEmpty());
            EXPECT_EQ(LitFichier(fichier), QByteArray("fini"));
            EXPECT_EQ(QFileInfo(chemin).isSymLink(), parLien);
            EXPECT_EQ(QFile::permissions(fichier) & QFile::WriteOwner, QFile::Permissions{});
            QFile::setPermissions(fichier, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(chemin);
        }
    }
}

TEST_F(Ecrasement, UneBoucleDeLiensEstRefusee)
{
    ModeleGrille grille;
    for (const Ecrivain& k : Ecrivains(grille)) {
        SCOPED_TRACE(k.nom);
        const QString nom = QString::fromLatin1(k.nom);
        const QString a = dossier->Fichier(QStringLiteral("Profils/") + nom);
        const QString b = dossier->Fichier(QStringLiteral("Profils/b_") + nom);
        ASSERT_TRUE(QFile::link(b, a));
        ASSERT_TRUE(QFile::link(a, b));
        DialoguesScriptes::Efface();
        k.sauve(a);
        EXPECT_FALSE(MessageSur(a, Texte(832)).isEmpty());
        EXPECT_TRUE(QFileInfo(a).isSymLink());
        EXPECT_TRUE(QFileInfo(b).isSymLink());
        QFile::remove(a);
        QFile::remove(b);
    }
}

TEST_F(Ecrasement, UnDisquePleinGardeLAncienFichierEtLeDit)
{
    ModeleGrille grille;
    for (const Ecrivain& k : Ecrivains(grille)) {
        SCOPED_TRACE(k.nom);
        DisquePlein disque;
        if (!disque.Monte())
            GTEST_SKIP() << "needs root to mount a small file system";
        const QString chemin = disque.Fichier(QString::fromLatin1(k.nom));
        // The old file, as a save on a disk with room left wrote it.
        DialoguesScriptes::Efface();
        k.sauve(chemin);
        const QByteArray ancien = LitFichier(chemin);
        ASSERT_FALSE(ancien.isEmpty()) << MessageSur(chemin).toStdString();
        disque.Remplit();
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Oui); // replace it
        k.sauve(chemin);
        const QString message = MessageSur(chemin, Texte(781));
        EXPECT_TRUE(message.contains(Texte(780))) << message.toStdString();
        EXPECT_EQ(LitFichier(chemin), ancien);
    }
}

// Hidden files of the user's beside every file a save writes, named as a person names a
// copy (".etude.Lin.backup", ".etude.Lin.Lmi.orig01") or as a temporary of another
// program: every save leaves them byte for byte, and leaves nothing of its own beside them.
TEST_F(Ecrasement, LesFichiersCachesDeLUtilisateurSontLaissesTelsQuels)
{
    ModeleGrille grille;
    std::vector<Ecrivain> ecrivains = Ecrivains(grille);
    // A study whose law is a point file (saved with it: the law and the pair's record), and
    // a drum with its points and scripts.
    ecrivains.push_back({"paire.Lin", true, [](const QString& t) {
                             EtudeCalculee();
                             Etat.Came->Segments.at(1).NomLoi = QStringLiteral("Fichier");
                             Etat.Came->PointsLoiFichier.assign(DerniereLigneFichierLoi + 1, PointCinematique{});
                             DialoguesScriptes::AjouteFichier(t);
                             ExecuteCommande([] { DonneesDepart(QStringLiteral("etude")); });
                         }});
    ecrivains.push_back({"tambour.Tam", true, [&grille](const QString& t) {
                             Etat.SauvePoints = Etat.SauveScripts = true;
                             const QString nom = t.left(t.lastIndexOf(QLatin1Char('.')));
                             for (const char* ext : {".Tam", ".Pnt", ".Scr"})
                                 DialoguesScriptes::AjouteFichier(nom + QString::fromLatin1(ext));
                             ExecuteCommande([&grille] { SauvegardeIndexeur(ChampsIndexeur{}, grille); });
                             Etat.SauvePoints = Etat.SauveScripts = false;
                         }});
    for (const Ecrivain& k : ecrivains) {
        SCOPED_TRACE(k.nom);
        QTemporaryDir d;
        const QString chemin = d.filePath(QString::fromLatin1(k.nom));
        DialoguesScriptes::Efface();
        k.sauve(chemin);
        ASSERT_TRUE(QFile::exists(chemin)) << MessageSur(chemin).toStdString();
        // Beside each file the save wrote (a study's law, a drum's points and scripts too).
        const QStringList ecrits = QDir(d.path()).entryList(QDir::Files);
        std::vector<std::pair<QString, QByteArray>> caches;
        for (const QString& f : ecrits)
            for (const char* fin : {".backup", ".orig01", ".k3Xq9Z", ".Lmi.orig01", "~", ".swp"})
                caches.emplace_back('.' + f + QString::fromLatin1(fin), "copie de " + f.toUtf8() + fin);
        caches.emplace_back(QStringLiteral(".deadbeef~notes1"), "notes");
        for (const auto& [nom, contenu] : caches)
            EcritFichier(d.filePath(nom), contenu);

        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Oui); // replace it, where asked
        k.sauve(chemin);
        EXPECT_TRUE(MessageSur(chemin, Texte(780)).isEmpty()) << MessageSur(chemin, Texte(780)).toStdString();
        QStringList attendus;
        for (const auto& [nom, contenu] : caches) {
            EXPECT_EQ(LitFichier(d.filePath(nom)), contenu) << nom.toStdString();
            attendus << nom;
        }
        QStringList caches2 = QDir(d.path()).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        attendus.removeDuplicates(); // ".paire.Lin" + ".Lmi.orig01" is ".paire.Lin.Lmi" + ".orig01"
        attendus.sort();
        caches2.sort();
        EXPECT_EQ(caches2.join(QLatin1Char(' ')).toStdString(), attendus.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), ecrits);
    }
}

// Every writer under a per-file size limit smaller than its file (ulimit -f, a quota), the
// program started as the programs start (the signal the limit sends set aside): the save is
// refused as the system's limit of one file's size (no full disk), naming the file, the old
// file is whole, and the program lives on: once the limit is lifted the same save goes
// through. (A child process cannot show this for the windows' writers: painting there waits
// for threads a fork does not copy; the writer's own test shows in a child that without the
// start-up the signal ends the program.)
TEST_F(Ecrasement, UneLimiteDeTailleParFichierEstRefuseeEtLeProgrammeVit)
{
    PrepareProgramme();
    ModeleGrille grille;
    for (const Ecrivain& k : Ecrivains(grille)) {
        SCOPED_TRACE(k.nom);
        QTemporaryDir d;
        const QString chemin = d.filePath(QString::fromLatin1(k.nom));
        DialoguesScriptes::Efface();
        k.sauve(chemin);
        const QByteArray ancien = LitFichier(chemin);
        ASSERT_GT(ancien.size(), 2) << MessageSur(chemin).toStdString();
        rlimit limite{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
        const rlim_t sans = limite.rlim_cur;
        limite.rlim_cur = static_cast<rlim_t>(ancien.size() / 2);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        k.sauve(chemin);
        limite.rlim_cur = sans;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        // Said as the system's limit of one file's size, not as a full disk.
        const QString message = MessageSur(chemin, Texte(985));
        EXPECT_FALSE(message.isEmpty()) << MessageSur(chemin).toStdString();
        EXPECT_FALSE(message.contains(Texte(781))) << message.toStdString();
        EXPECT_EQ(LitFichier(chemin), ancien);
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        k.sauve(chemin);
        EXPECT_TRUE(MessageSur(chemin, Texte(780)).isEmpty()) << MessageSur(chemin, Texte(780)).toStdString();
        EXPECT_EQ(QDir(d.path()).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
    }
}

} // namespace
