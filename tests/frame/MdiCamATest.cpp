// The main window and the about box, offscreen, on the delivered database.
#include "frame/Configuration.h"
#include "frame/Demarrage.h"
#include "frame/Divers.h"
#include "frame/MdiCamA.h"
#include "frame/OuvertureCame.h"
#include "frame/Propos.h"
#include "platform/Dialogues.h"
#include "platform/Minuterie.h"
#include "platform/ReglageImprimante.h"
#include "results/FichiersCame.h"
#include "state/CalculCame.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/DocumentCame.h"
#include "state/FenetresEtude.h"
#include "state/TravailCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/PasFichiers.h"
#include "support/Support.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextBrowser>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The state's results on show in a window of the cam study, in front in the main window, as
// the results window shows them after a calculation; closed with the study.
void MontreResultatsCame()
{
    auto* etude = new QWidget;
    SuitTravailCame(etude);
    MontreCalculCame(etude, [e = TexteEntreesCameEtat()] { return TexteEntreesCameEtat() == e; });
    MontreFenetreEtude(etude);
    Services.FermeturesFenetres.push_back([p = QPointer<QWidget>(etude)] {
        if (!p)
            return;
        OublieCalculCame(p);
        FermeFenetreEtude(p);
    });
}

class FenetreMdiCamA : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        dossier = std::make_unique<DossierProgramme>();
        QFile::copy(QStringLiteral(TORNAVEL_DOSSIER_PROGRAMME "/propos.htm"), dossier->Fichier(QStringLiteral("propos.htm")));
        ASSERT_TRUE(Demarrage(dossier->Chemin()));
        EnregistreFrame();
        // The main window in front, the parent of its questions: Save and Print ask its study.
        FinDemarrage();
        f = FenetrePrincipale();
    }
    void TearDown() override
    {
        ArreteProgramme();
        dossier.reset();
        Services = ServicesProgramme{};
    }
    QAction* Bouton(const QString& cle)
    {
        for (QAction* a : f->Toolbar1()->actions())
            if (a->objectName() == cle)
                return a;
        return nullptr;
    }
    std::unique_ptr<DossierProgramme> dossier;
    MdiCamA* f = nullptr;
};

TEST_F(FenetreMdiCamA, LaBarrePorteSesBoutonsImagesEtListes)
{
    QStringList cles;
    for (QAction* a : f->Toolbar1()->actions())
        if (!a->isSeparator() && !a->objectName().isEmpty())
            cles << a->objectName();
    EXPECT_EQ(cles, (QStringList{"Nouveau", "Ouvre", "LoisMouvement", "LoisMouvementSpe", "Inerties", "Sauve",
                                 "Imprime", "Propos", "Quitter"}));
    const struct {
        const char* cle;
        int entrees;
        int tooltip;
    } boutons[] = {{"Nouveau", 9, 49}, {"Ouvre", 7, 48}, {"LoisMouvement", 16, 61}, {"LoisMouvementSpe", 10, 603},
                   {"Inerties", 0, 53}, {"Sauve", 0, 50}, {"Imprime", 0, 64}, {"Propos", 0, 63}, {"Quitter", 0, 16}};
    for (const auto& b : boutons) {
        SCOPED_TRACE(b.cle);
        QAction* a = Bouton(QString::fromLatin1(b.cle));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->toolTip(), Texte(b.tooltip));
        // A real picture: several colours, not a blank square.
        const QImage image = a->icon().pixmap(32, 32).toImage();
        ASSERT_FALSE(image.isNull());
        QSet<QRgb> couleurs;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                couleurs.insert(image.pixel(x, y));
        EXPECT_GT(couleurs.size(), 8);
        if (b.entrees) {
            ASSERT_NE(a->menu(), nullptr);
            EXPECT_EQ(a->menu()->actions().size(), b.entrees);
            auto* bouton = qobject_cast<QToolButton*>(f->Toolbar1()->widgetForAction(a));
            ASSERT_NE(bouton, nullptr);
            EXPECT_EQ(bouton->popupMode(), QToolButton::MenuButtonPopup);
        }
    }
    // Drop-down items in the working language; "Hesser" keeps its own name.
    QAction* liquides = Bouton(QStringLiteral("LoisMouvementSpe"))->menu()->findChild<QAction*>(QStringLiteral("Liquides"));
    ASSERT_NE(liquides, nullptr);
    EXPECT_EQ(liquides->text(), Texte(611));
    EXPECT_EQ(Bouton(QStringLiteral("LoisMouvementSpe"))->menu()->actions().last()->text(), QStringLiteral("Hesser"));
}

TEST_F(FenetreMdiCamA, BoutonsEtEntreesDeLaBarreLancentLeursCommandes)
{
    QStringList journal;
    Services.AfficheCameType = [&] { journal << "CameType"; };
    Services.AfficheQuelLoi = [&](bool modal) { journal << (modal ? "QuelLoi modal" : "QuelLoi"); };
    Services.ChoixQuelLoiSpe = [&](const QString& c) { journal << "QuelLoiSpe " + c; };
    Services.AfficheSeleSauv = [&] { journal << "SeleSauv"; };
    Bouton(QStringLiteral("Nouveau"))->trigger();
    Bouton(QStringLiteral("LoisMouvement"))->trigger();
    f->findChild<QAction*>(QStringLiteral("FichierClasiquesLoisStad"))->trigger();
    Bouton(QStringLiteral("LoisMouvementSpe"))->menu()->findChild<QAction*>(QStringLiteral("Liquides"))->trigger();
    MontreResultatsCame();
    Bouton(QStringLiteral("Sauve"))->trigger();
    EXPECT_EQ(journal, (QStringList{"CameType", "QuelLoi modal", "QuelLoi", "QuelLoiSpe Liquides", "SeleSauv"}));
    // The plain first button and unknown keys do nothing.
    DialoguesScriptes::Efface();
    f->Toolbar1_ButtonClick(QString());
    f->Toolbar1_ButtonMenuClick(QStringLiteral("-"));
    EXPECT_EQ(journal.size(), 5);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

TEST_F(FenetreMdiCamA, LeReglageImprimanteMontreLeVraiDialogueParSaCouture)
{
    int appels = 0;
    DefinitDialogueReglage([&](QPrinter&) {
        ++appels;
        return true;
    });
    f->findChild<QAction*>(QStringLiteral("FichierConfigImpresora"))->trigger();
    DefinitDialogueReglage(nullptr);
    EXPECT_EQ(appels, 1);
}

TEST_F(FenetreMdiCamA, LeChangementDeLangueRechargeEnregistreFermeEtTraduit)
{
    int fermetures = 0;
    Services.FermeturesFenetres.push_back([&] { ++fermetures; });
    const QString titreAnglais = f->windowTitle();
    QAction* espagnol = nullptr;
    int index = 0;
    for (int i = 0; i < f->ElementsLangues().size(); ++i)
        if (f->ElementsLangues()[i]->isVisible() && f->ElementsLangues()[i]->text() == QStringLiteral("Español")) {
            espagnol = f->ElementsLangues()[i];
            index = i + 1;
        }
    ASSERT_NE(espagnol, nullptr);
    espagnol->trigger();
    EXPECT_EQ(Etat.LangueTravail, QStringLiteral("Español"));
    EXPECT_EQ(f->windowTitle(), Texte(82));
    EXPECT_NE(f->windowTitle(), titreAnglais);
    EXPECT_EQ(f->findChild<QMenu*>(QStringLiteral("Fichier"))->title(), Texte(3));
    EXPECT_EQ(Bouton(QStringLiteral("Quitter"))->toolTip(), Texte(16));
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(FichierAide(), dossier->Fichier(QStringLiteral("CamesEs.chm")));
    const Configuration c = LitConfiguration(dossier->Fichier(QStringLiteral("CameAng.cfg")));
    EXPECT_EQ(c.Langue, QStringLiteral("Español"));
    EXPECT_EQ(c.Options, f->Options());
    // The language items keep the language names.
    EXPECT_EQ(f->ElementsLangues()[index - 1]->text(), QStringLiteral("Español"));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

TEST_F(FenetreMdiCamA, LesFenetresDEtudeSOuvrentDansLaFenetrePrincipale)
{
    FinDemarrage();
    auto* etude = new QLabel(QStringLiteral("study"));
    Services.AfficheFenetreEtude(etude);
    ASSERT_EQ(f->Zone()->subWindowList().size(), 1);
    QMdiSubWindow* cadre = f->Zone()->subWindowList().first();
    EXPECT_EQ(cadre->widget(), etude);
    EXPECT_TRUE(cadre->isVisible());
    // A window that closes itself takes its frame along.
    etude->close();
    EXPECT_TRUE(cadre->isHidden());
    Services.AfficheFenetreEtude(etude);
    EXPECT_TRUE(cadre->isVisible());
    EXPECT_EQ(f->Zone()->subWindowList().size(), 1);
    // Destroying the window removes its frame.
    delete etude;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f->Zone()->subWindowList().isEmpty());
}

TEST_F(FenetreMdiCamA, LaBoiteAProposSAnimeMontreSaVersionSaPageEtSonLien)
{
    Propos p(f);
    EXPECT_EQ(p.windowTitle(), Texte(63));
    EXPECT_EQ(p.findChild<QLabel*>(QStringLiteral("Label10"))->text(), Texte(424));
    EXPECT_EQ(p.findChild<QLabel*>(QStringLiteral("Label12"))->text(), Texte(422));
    EXPECT_EQ(p.Label4->text(), Texte(423));
    EXPECT_EQ(p.Label4->toolTip(), Texte(701));
    EXPECT_EQ(p.Label2->text(), Texte(153) + QStringLiteral("   1.0.0"));
    EXPECT_TRUE(p.WebBrowser1->toPlainText().contains(QStringLiteral("Tornavel")));

    EXPECT_EQ(p.PicClip1.NbCellules(), 7);
    EXPECT_EQ(p.Timer1->Intervalle(), 50);
    EXPECT_TRUE(p.Timer1->EstActive());
    EXPECT_EQ(p.Cellule(), 1);
    EXPECT_EQ(p.Animation(), 1);
    std::vector<int> vues;
    for (int i = 0; i < 8; ++i) {
        p.Timer1_Timer();
        vues.push_back(p.Cellule());
    }
    EXPECT_EQ(vues, (std::vector<int>{2, 3, 4, 5, 0, 1, 2, 3}));
    // The cells differ from one another: the cam turns.
    EXPECT_NE(p.PicClip1.Cellule(0).toImage(), p.PicClip1.Cellule(2).toImage());
    EXPECT_EQ(p.Picture1->pixmap().toImage(), p.PicClip1.Cellule(3).toImage());

    p.Label4_Click();
    ASSERT_EQ(DialoguesScriptes::Ouvertures().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Ouvertures()[0], QString::fromLatin1(AdressePageProjet));
    p.Ok_Click();
    EXPECT_FALSE(p.Timer1->EstActive());
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

TEST_F(FenetreMdiCamA, LaBoiteAProposNeMontreQueLaPartieDeLaLangueDeTravail)
{
    const struct {
        const char* langue;
        const char* montre;
    } cas[] = {{"Français", "Deux programmes"}, {"Español", "Dos programas"}, {"English", "Two desktop programs"},
               {"Deutsch", "Two desktop programs"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        Etat.LangueTravail = QString::fromUtf8(c.langue);
        Propos p(f);
        const QString texte = p.WebBrowser1->toPlainText();
        int parties = 0;
        for (const char* debut : {"Deux programmes", "Dos programas", "Two desktop programs"})
            parties += texte.count(QString::fromUtf8(debut));
        EXPECT_EQ(parties, 1) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.montre)));
        EXPECT_TRUE(texte.contains(QStringLiteral("F1")));
    }
}

TEST_F(FenetreMdiCamA, UneBoiteAProposSansSaPageDitQuelFichierManque)
{
    QFile::remove(dossier->Fichier(QStringLiteral("propos.htm")));
    Propos p(f);
    EXPECT_TRUE(p.WebBrowser1->toPlainText().contains(QStringLiteral("propos.htm")));
}

// An about page that is no regular file, or far too large, is not read: the box opens at
// once (a pipe with no writer would hold it for ever) and says which file and why.
TEST_F(FenetreMdiCamA, UneBoiteAProposNeLitQuUnFichierOrdinaireDeTailleBornee)
{
    const QString page = dossier->Fichier(QStringLiteral("propos.htm"));
    const struct {
        const char* nom;
        std::function<void()> fait;
        QString raison;
    } cas[] = {
        {"a pipe", [&] { FaitPasFichier(page, PasFichier::Tube); }, Texte(1340)},
        {"a link to /dev/null", [&] { FaitPasFichier(page, PasFichier::Peripherique); }, Texte(1340)},
        {"too large",
         [&] { EcritFichier(page, "<p>" + QByteArray(TailleMaxiPropos, 'x') + "</p>"); },
         Texte(2251).arg(TailleMaxiPropos)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(page);
        c.fait();
        Propos p(f);
        const QString texte = p.WebBrowser1->toPlainText();
        EXPECT_TRUE(texte.contains(page)) << texte.toStdString();
        EXPECT_TRUE(texte.contains(Texte(2250)));
        EXPECT_FALSE(c.raison.isEmpty());
        EXPECT_TRUE(texte.contains(c.raison)) << texte.toStdString();
    }
    // At the bound it is shown.
    QFile::remove(page);
    EcritFichier(page, "<p>" + QByteArray(TailleMaxiPropos - 7, 'x') + "</p>");
    Propos p(f);
    EXPECT_FALSE(p.WebBrowser1->toPlainText().contains(page));
}

// What the user answers when a computed study would be closed unsaved, and what follows.
struct CasAbandon {
    const char* nom;
    bool calculee;               // a study computed...
    bool dejaEnregistree;        // ...and one of its files saved since
    std::optional<Reponse> reponse;
    bool enregistrementFait;     // the save dialog saves a file (else it is cancelled)
    bool poursuit;               // the command goes on
};

const CasAbandon CasAbandons[] = {
    {"rien de calcule", false, false, std::nullopt, false, true},
    {"deja enregistree", true, true, std::nullopt, false, true},
    {"annule", true, false, Reponse::Annuler, false, false},
    {"abandonnee", true, false, Reponse::Non, false, true},
    {"enregistree d'abord", true, false, Reponse::Oui, true, true},
    {"enregistrement annule", true, false, Reponse::Oui, false, false},
};

// The study as the case has it; the save dialog writes a file of the study when the case saves.
void PrepareAbandon(const CasAbandon& c, const QString& fichier, QStringList& journal)
{
    Etat.Came->Type = TypeCame::Lineaire;
    Etat.Came->NbSegments = 1;
    Etat.Came->Segments.assign(2, SegmentLoi{});
    Etat.Came->Segments[1].NomLoi = QStringLiteral("MS");
    Etat.Document->Ferme();
    if (c.calculee)
        Etat.Document->NoteCalcul();
    if (c.dejaEnregistree)
        Etat.Document->NoteEnregistrement(fichier);
    MontreResultatsCame();
    if (c.reponse)
        DialoguesScriptes::AjouteReponse(*c.reponse);
    Services.AfficheSeleSauv = [&journal, fichier, c] {
        journal << "SeleSauv";
        // The study file itself, as the save dialog's writer writes it: only that counts as saved.
        if (c.enregistrementFait)
            EcritFichierCame(fichier);
    };
}

bool QuestionPosee()
{
    const auto& m = DialoguesScriptes::Messages();
    return m.size() == 1 && m[0].texte == Texte(818) && m[0].icone == Icone::Question;
}

TEST_F(FenetreMdiCamA, LesChoixDeLoisDemandentAvantDeFermerUneEtudeCalculeeNonEnregistree)
{
    MontreActive(f);
    QStringList journal;
    Services.AfficheQuelLoi = [&](bool) { journal << "QuelLoi"; };
    Services.AfficheQuelLoiSpe = [&] { journal << "QuelLoiSpe"; };
    QWidget* boutonLois = f->Toolbar1()->widgetForAction(Bouton(QStringLiteral("LoisMouvement")));
    ASSERT_NE(boutonLois, nullptr);
    const std::pair<const char*, std::function<void()>> commandes[] = {
        {"bouton des lois", [&] { Clique(boutonLois); }},
        {"menu des lois speciales",
         [&] { f->findChild<QAction*>(QStringLiteral("FichierClasiquesLoisSpe"))->trigger(); }},
    };
    for (const auto& [commande, lance] : commandes) {
        for (const CasAbandon& c : CasAbandons) {
            SCOPED_TRACE(std::string(commande) + ": " + c.nom);
            journal.clear();
            DialoguesScriptes::Efface();
            PrepareAbandon(c, dossier->Fichier(QStringLiteral("etude.Ang")), journal);
            lance();
            EXPECT_EQ(QuestionPosee(), c.calculee && !c.dejaEnregistree);
            QStringList attendu;
            if (c.reponse == Reponse::Oui)
                attendu << "SeleSauv";
            if (c.poursuit)
                attendu << (std::string(commande) == "bouton des lois" ? "QuelLoi" : "QuelLoiSpe");
            EXPECT_EQ(journal, attendu);
            // A study kept open is still the one to save; a closed one asks nothing more.
            EXPECT_EQ(Etat.Document->ModifieeDepuisEnregistrement(), c.calculee && !c.poursuit);
        }
    }
}

// Switching the language closes the study's windows: a computed study not saved is offered
// for saving first, and a cancelled question keeps the language and the study.
TEST_F(FenetreMdiCamA, LeChangementDeLangueDemandeAvantDeFermerUneEtudeCalculeeNonEnregistree)
{
    MontreActive(f);
    QStringList journal;
    for (const CasAbandon& c : CasAbandons) {
        SCOPED_TRACE(c.nom);
        const QString avant = Etat.LangueTravail;
        QAction* autre = nullptr;
        for (QAction* a : f->ElementsLangues())
            if (a->isVisible() && a->text() != avant && !a->text().isEmpty())
                autre = a;
        ASSERT_NE(autre, nullptr);
        const QString question = Texte(818);
        journal.clear();
        DialoguesScriptes::Efface();
        PrepareAbandon(c, dossier->Fichier(QStringLiteral("etude.Ang")), journal);
        autre->trigger();
        const auto& m = DialoguesScriptes::Messages();
        EXPECT_EQ(m.size() == 1 && m[0].texte == question, c.calculee && !c.dejaEnregistree);
        EXPECT_EQ(journal, c.reponse == Reponse::Oui ? QStringList{"SeleSauv"} : QStringList{});
        EXPECT_EQ(Etat.LangueTravail != avant, c.poursuit);
        // A study kept open is still the one to save; a closed one asks nothing more.
        EXPECT_EQ(Etat.Document->ModifieeDepuisEnregistrement(), c.calculee && !c.poursuit);
    }
}

// Quitting ends the process: each case runs in a child process, which says by its exit
// code whether it ended (0) or went on after the question (3).
TEST_F(FenetreMdiCamA, QuitterDemandeAvantDAbandonnerUneEtudeCalculeeNonEnregistree)
{
    MontreActive(f);
    QWidget* quitter = f->Toolbar1()->widgetForAction(Bouton(QStringLiteral("Quitter")));
    ASSERT_NE(quitter, nullptr);
    for (const CasAbandon& c : CasAbandons) {
        SCOPED_TRACE(c.nom);
        EXPECT_EXIT(
            {
                QStringList journal;
                DialoguesScriptes::Efface();
                PrepareAbandon(c, dossier->Fichier(QStringLiteral("etude.Ang")), journal);
                Clique(quitter);
                std::_Exit(QuestionPosee() ? 3 : 4);
            },
            ::testing::ExitedWithCode(c.poursuit ? 0 : 3), "");
    }
}

// Every way to the cam-file reader gives the same answer: a file naming a law the table
// does not hold is refused with the law's line and leaves the open study as it was; a
// sound file opens, computed.
TEST_F(FenetreMdiCamA, ChaqueCheminVersLeLecteurDonneLaMemeReponse)
{
    MontreActive(f);
    EnregistreOuvertureCame();
    QAction* ouvre = Bouton(QStringLiteral("Ouvre"));
    ASSERT_NE(ouvre, nullptr);
    QWidget* boutonOuvre = f->Toolbar1()->widgetForAction(ouvre);
    ASSERT_NE(boutonOuvre, nullptr);
    QAction* poussoir = ouvre->menu()->findChild<QAction*>(QStringLiteral("ProfilPlatLineaire"));
    ASSERT_NE(poussoir, nullptr);
    QAction* menuOuvrir = f->findChild<QAction*>(QStringLiteral("FichierOuvrir"));
    ASSERT_NE(menuOuvrir, nullptr);
    const struct {
        const char* nom;
        bool dialogue; // the path asks for the file in the open dialog
        std::function<void(const QString&)> ouvre;
    } chemins[] = {
        {"menu Fichier > Ouvrir", true, [&](const QString&) { menuOuvrir->trigger(); }},
        {"bouton Ouvre", true, [&](const QString&) { Clique(boutonOuvre); }},
        {"Ouvre > came plate a poussoir", true, [&](const QString&) { poussoir->trigger(); }},
        {"le lecteur par son chemin", false, [](const QString& c) { OuvreCame(c); }},
    };

    const QByteArray sain = LitFichier(FichierTest(QStringLiteral("results/golden/etude.Lin")));
    QList<QByteArray> lignes = sain.split('\n');
    lignes[19] = "XYZ\r"; // the law of segment 2, on line 20
    const QString inconnue = dossier->Fichier(QStringLiteral("Profils/inconnue.Lin"));
    const QString etude = dossier->Fichier(QStringLiteral("Profils/etude.Lin"));
    EcritFichier(inconnue, lignes.join('\n'));
    EcritFichier(etude, sain);
    const QString refus = inconnue + QStringLiteral("\r\n") + Texte(685) + QStringLiteral(" 20") + Texte(808) + QStringLiteral(" ") + Texte(187)
                          + QStringLiteral(" 2: ") + Texte(103) + QStringLiteral(" ' XYZ ' ") + Texte(521)
                          + QStringLiteral("\r\n") + Texte(509);

    for (const auto& c : chemins) {
        SCOPED_TRACE(c.nom);
        // The study open before: none read from a file, nothing computed.
        Etat.NomFichier = QStringLiteral("avant.Ang");
        Etat.Came->Type = TypeCame::Angulaire;
        Etat.Came->NbSegments = 0;
        Etat.Document->Ferme();

        DialoguesScriptes::Efface();
        if (c.dialogue)
            DialoguesScriptes::AjouteFichier(inconnue);
        c.ouvre(inconnue);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, refus);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
        EXPECT_EQ(Etat.NomFichier, QStringLiteral("avant.Ang"));
        EXPECT_EQ(Etat.Came->Type, TypeCame::Angulaire);
        EXPECT_EQ(Etat.Came->NbSegments, 0);
        EXPECT_FALSE(Etat.Document->Calculee());

        DialoguesScriptes::Efface();
        if (c.dialogue)
            DialoguesScriptes::AjouteFichier(etude);
        c.ouvre(etude);
        for (const auto& m : DialoguesScriptes::Messages())
            EXPECT_NE(m.icone, Icone::Critique) << m.texte.toStdString();
        EXPECT_EQ(Etat.NomFichier, QStringLiteral("etude.Lin"));
        EXPECT_EQ(Etat.Came->Type, TypeCame::Lineaire);
        ASSERT_EQ(Etat.Came->NbSegments, 4);
        EXPECT_EQ(Etat.Came->Segments[3].NomLoi, QStringLiteral("MSC25"));
        EXPECT_TRUE(Etat.Document->ResultatsCourants());
        EXPECT_FALSE(Etat.Document->ModifieeDepuisEnregistrement());
        EXPECT_EQ(Etat.Document->Fichier(), etude);
    }
}

} // namespace
