// The drum-cam indexer as one document: whether closing it asks is what its window keeps
// (the inputs of its results against those of the description last written), whatever
// happened in between. Every command that lets the study go, as a person gives it, against
// every way the study came to be.
#include "BoitesCliquees.h"
#include "ChiffreSansTab.h"
#include "ProgrammesLances.h"

#include "camdesign/CameType.h"
#include "frame/MdiCamA.h"
#include "indexers/CylindriqueIndexeur.h"
#include "platform/Grille.h"
#include "platform/Textes.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/SaisieNotee.h"
#include "support/EtudeTambour.h"
#include "support/Evenements.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int TexteEtudeNonEnregistree = 818;
constexpr int TexteSaisiePerdue = 1500;
constexpr int TexteSaisieEtEtudePerdues = 2280;
constexpr int TexteRienAEnregistrer = 23;
constexpr int TexteRienAImprimerEtude = 24;
constexpr int TexteRienAImprimer = 1921;
constexpr int TexteCalculerDAbord = 800;

// The closing questions asked since the scripted messages were last cleared, in order.
std::vector<int> QuestionsPosees()
{
    std::vector<int> vues;
    for (const auto& m : DialoguesScriptes::Messages())
        for (int texte : {TexteSaisiePerdue, TexteEtudeNonEnregistree, TexteSaisieEtEtudePerdues})
            if (m.texte == Texte(texte))
                vues.push_back(texte);
    return vues;
}

std::vector<int> MessagesVus()
{
    std::vector<int> vus;
    for (const auto& m : DialoguesScriptes::Messages())
        for (int texte : {TexteRienAEnregistrer, TexteRienAImprimerEtude, TexteRienAImprimer, TexteCalculerDAbord})
            if (m.texte == Texte(texte))
                vus.push_back(texte);
    return vus;
}

class DocumentTambour : public TornavelLance<::testing::Test> {
public:
    MdiCamA* Principale() { return FenetrePrincipale(); }
    QAction* Action(const QString& nom) { return Principale()->findChild<QAction*>(nom); }
    void SetUp() override
    {
        TornavelLance<::testing::Test>::SetUp();
        MontreActive(Principale());
    }
    // A new drum study from the type chooser, typed and computed with keys and clicks.
    CylindriqueIndexeur* Calcule()
    {
        Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
        CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
        if (!f)
            return nullptr;
        MontreActive(f);
        TambourTape(f);
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
        return f;
    }
    void Recalcule(CylindriqueIndexeur* f)
    {
        QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {}, f->SSTab1->tabBar()->tabRect(0).center());
        Clique(f->Calculer);
    }
    // File > Save: the panel filled in as a person fills it (a name, the data file ticked),
    // the description written under a name of its own.
    void Enregistre()
    {
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/tambour%1.Tam").arg(++enregistrements));
        DialoguesScriptes::AjouteFichier(chemin);
        PeutEtreModale([this] { Action(QStringLiteral("FichierSauvegarde"))->trigger(); },
                       [](QDialog* d) {
                           auto* panneau = qobject_cast<SeleSauv*>(d);
                           ASSERT_TRUE(panneau);
                           Saisit(panneau->Text1, QStringLiteral("tambour"));
                           Clique(panneau->Sauvegarde);
                       });
        EXPECT_TRUE(QFile::exists(chemin));
    }
    int enregistrements = 0;
};

// How the study came to be, and which closing question that must bring (a question about
// values typed and not computed alone is answered Ok).
struct Situation {
    const char* nom;
    std::function<void(DocumentTambour&, CylindriqueIndexeur*)> amene;
    std::vector<int> questions;
};

void Change(CylindriqueIndexeur* f, const char* texte)
{
    QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {}, f->SSTab1->tabBar()->tabRect(0).center());
    Saisit(f->Text7, QString::fromLatin1(texte));
}

const Situation Situations[] = {
    {"calculee, pas enregistree", [](DocumentTambour&, CylindriqueIndexeur*) {}, {TexteEtudeNonEnregistree}},
    {"calculee puis enregistree", [](DocumentTambour& t, CylindriqueIndexeur*) { t.Enregistre(); }, {}},
    {"enregistree, changee puis recalculee",
     [](DocumentTambour& t, CylindriqueIndexeur* f) {
         t.Enregistre();
         Change(f, "100");
         t.Recalcule(f);
     },
     {TexteEtudeNonEnregistree}},
    {"enregistree, un champ change puis retape comme avant",
     [](DocumentTambour& t, CylindriqueIndexeur* f) {
         t.Enregistre();
         Change(f, "100");
         Change(f, "90.0");
     },
     {}},
    {"enregistree, recalculee autrement puis comme avant",
     [](DocumentTambour& t, CylindriqueIndexeur* f) {
         t.Enregistre();
         Change(f, "100");
         t.Recalcule(f);
         Change(f, "90");
         t.Recalcule(f);
     },
     {}},
    {"calculee, un recalcul refuse",
     [](DocumentTambour& t, CylindriqueIndexeur* f) {
         QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {}, f->SSTab1->tabBar()->tabRect(0).center());
         Saisit(f->Text5, QStringLiteral("40")); // more stops than rollers
         t.Recalcule(f);
     },
     {TexteSaisieEtEtudePerdues}},
    {"enregistree, un recalcul refuse",
     [](DocumentTambour& t, CylindriqueIndexeur* f) {
         t.Enregistre();
         QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {}, f->SSTab1->tabBar()->tabRect(0).center());
         Saisit(f->Text5, QStringLiteral("40"));
         t.Recalcule(f);
     },
     {TexteSaisiePerdue}},
};

struct Chemin {
    const char* nom;
    std::function<void(DocumentTambour&, CylindriqueIndexeur*)> lance;
};

const Chemin Chemins[] = {
    {"case du cadre", [](DocumentTambour&, CylindriqueIndexeur* f) { CliqueCaseFermeture(f); }},
    {"bouton Quitter", [](DocumentTambour&, CylindriqueIndexeur* f) { Clique(f->Quitter); }},
    {"Fichier > Nouveau, came lineaire",
     [](DocumentTambour& t, CylindriqueIndexeur*) {
         PeutEtreModale([&t] { t.Action(QStringLiteral("FichierNouveau"))->trigger(); },
                        [](QDialog* d) {
                            if (auto* c = qobject_cast<CameType*>(d))
                                QTest::mouseClick(c->Image2, Qt::LeftButton);
                        });
     }},
};

// The study not saved is asked about, alone or with values typed over it.
bool Demande(const std::vector<int>& questions)
{
    return std::find(questions.begin(), questions.end(), TexteEtudeNonEnregistree) != questions.end()
           || std::find(questions.begin(), questions.end(), TexteSaisieEtEtudePerdues) != questions.end();
}

void RepondOkALaSaisie(const std::vector<int>& questions)
{
    DialoguesScriptes::Active(); // fresh queues: an answer no question took stays queued
    if (!questions.empty() && questions.front() == TexteSaisiePerdue)
        DialoguesScriptes::AjouteReponse(Reponse::Ok);
    // The study's own question gets its default: Cancel, which keeps it.
}

// Each way of letting the study go asks exactly when the results kept are not those the
// last description holds; the question's default (Cancel) keeps the window, its results and
// the question; with nothing to ask, the study goes.
TEST_F(DocumentTambour, FermerDemandeSeulementPourUnCalculQueSonFichierNeGardePas)
{
    for (const Chemin& c : Chemins) {
        for (const Situation& e : Situations) {
            SCOPED_TRACE(std::string(c.nom) + ": " + e.nom);
            FermeFenetresAdmises();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<CylindriqueIndexeur> f = Calcule();
            ASSERT_TRUE(f);
            e.amene(*this, f);
            const QString cellule = f->Grille1->TextMatrix(46, 2);
            ASSERT_FALSE(cellule.isEmpty());
            EXPECT_EQ(TravailHorsFichierDansUneFenetre(), Demande(e.questions));
            RepondOkALaSaisie(e.questions);
            c.lance(*this, f);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(QuestionsPosees(), e.questions);
            if (Demande(e.questions)) {
                ASSERT_TRUE(f);
                EXPECT_EQ(CylindriqueIndexeur::Chargee(), f.data());
                EXPECT_TRUE(FenetreEtudeVisible(f));
                EXPECT_EQ(f->Grille1->TextMatrix(46, 2), cellule);
                EXPECT_TRUE(TravailHorsFichierDansUneFenetre());
            } else {
                EXPECT_EQ(CylindriqueIndexeur::Chargee(), nullptr);
                EXPECT_FALSE(f && FenetreEtudeVisible(f));
                EXPECT_FALSE(TravailCalculeDansUneFenetre());
            }
        }
    }
}

// Yes to the study's question saves it through the Save panel, and only then does the
// window go: its file holds the study, nothing is asked again.
TEST_F(DocumentTambour, OuiEnregistreDAbordPuisFerme)
{
    for (const Chemin* c : {&Chemins[0], &Chemins[1]}) {
        SCOPED_TRACE(c->nom);
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<CylindriqueIndexeur> f = Calcule();
        ASSERT_TRUE(f);
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/oui%1.Tam").arg(++enregistrements));
        DialoguesScriptes::Active();
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        DialoguesScriptes::AjouteFichier(chemin);
        bool panneau = false;
        PeutEtreModale([&] { c->lance(*this, f); },
                       [&panneau](QDialog* d) {
                           auto* p = qobject_cast<SeleSauv*>(d);
                           ASSERT_TRUE(p);
                           panneau = true;
                           Saisit(p->Text1, QStringLiteral("tambour"));
                           Clique(p->Sauvegarde);
                       });
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(panneau);
        EXPECT_EQ(QuestionsPosees(), std::vector<int>{TexteEtudeNonEnregistree});
        EXPECT_TRUE(QFile::exists(chemin));
        EXPECT_EQ(CylindriqueIndexeur::Chargee(), nullptr);
        EXPECT_FALSE(f && FenetreEtudeVisible(f));
        EXPECT_FALSE(TravailCalculeDansUneFenetre());
    }
}

// The main window's close box ends the program at once when nothing is to ask; a question
// answered with its default keeps the program and the study (run in a child process, as the
// program's end cannot be undone).
TEST_F(DocumentTambour, LaFinDuProgrammeDemandeSeulementPourUnCalculQueSonFichierNeGardePas)
{
    for (const Situation& e : Situations) {
        SCOPED_TRACE(e.nom);
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<CylindriqueIndexeur> f = Calcule();
        ASSERT_TRUE(f);
        e.amene(*this, f);
        RepondOkALaSaisie(e.questions);
        const std::vector<int> attendues = e.questions;
        EXPECT_EXIT(
            {
                Principale()->close();
                const bool garde = f && FenetreEtudeVisible(f) && Principale()->isVisible();
                std::_Exit(QuestionsPosees() == attendues && garde ? 3 : 4);
            },
            ::testing::ExitedWithCode(Demande(attendues) ? 3 : 0), "");
    }
}

// Save and Print of the main window with the drum study as it stands: nothing computed says
// so, results not those of the fields are refused (calculate first), and with no study left
// there is nothing to print.
TEST_F(DocumentTambour, EnregistrerEtImprimerDisentCeQuIlManque)
{
    const auto enregistre = [this] {
        PeutEtreModale([this] { Action(QStringLiteral("FichierSauvegarde"))->trigger(); },
                       [](QDialog* d) {
                           if (auto* panneau = qobject_cast<SeleSauv*>(d)) {
                               Saisit(panneau->Text1, QStringLiteral("tambour"));
                               Clique(panneau->Sauvegarde);
                           }
                       });
    };
    const auto imprime = [this] { Action(QStringLiteral("FicImprimerImprimer"))->trigger(); };

    // Open, nothing computed.
    Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    TambourTape(f);
    DialoguesScriptes::Efface();
    enregistre();
    imprime();
    EXPECT_EQ(MessagesVus(), (std::vector<int>{TexteRienAEnregistrer, TexteRienAImprimerEtude}));

    // Computed, then a field changed: the results are those of other inputs.
    Clique(f->Calculer);
    Change(f, "100");
    DialoguesScriptes::Efface();
    enregistre();
    imprime();
    EXPECT_EQ(MessagesVus(), (std::vector<int>{TexteCalculerDAbord, TexteCalculerDAbord}));
    EXPECT_TRUE(TravailHorsFichierDansUneFenetre());

    // The study let go: nothing to save, nothing to print.
    FermeFenetresAdmises();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DialoguesScriptes::Efface();
    enregistre();
    imprime();
    EXPECT_EQ(MessagesVus(), (std::vector<int>{TexteRienAEnregistrer, TexteRienAImprimer}));
}

// The drum's own Quit and its frame's close box ask the one question of every closing
// command, each of its answers given by a click on the real box and carried out: Cancel (the
// default) keeps the window, its results and what was typed, the field marked with the keys;
// No and OK let it go, nothing saved. Values typed over a study not saved offer no save, which
// would be refused. (Yes, which saves through the save panel, is OuiEnregistreDAbordPuisFerme.)
TEST_F(DocumentTambour, SonQuitterPoseLaQuestionDontChaqueReponseSeFait)
{
    const struct {
        const char* nom;
        std::function<CylindriqueIndexeur*(DocumentTambour&)> amene;
        int question;
        QMessageBox::StandardButtons reponses;
    } etats[] = {
        {"calculee, pas enregistree", [](DocumentTambour& t) { return t.Calcule(); }, TexteEtudeNonEnregistree,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {"calculee, un recalcul refuse",
         [](DocumentTambour& t) {
             CylindriqueIndexeur* f = t.Calcule();
             if (f)
                 Situations[5].amene(t, f);
             return f;
         },
         TexteSaisieEtEtudePerdues, QMessageBox::Ok | QMessageBox::Cancel},
        {"tapee, jamais calculee",
         [](DocumentTambour&) {
             Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
             CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
             if (f) {
                 MontreActive(f);
                 TambourTape(f);
             }
             return f;
         },
         TexteSaisiePerdue, QMessageBox::Ok | QMessageBox::Cancel},
    };
    ASSERT_EQ(std::string(Situations[5].nom), "calculee, un recalcul refuse");
    for (const Chemin* c : {&Chemins[0], &Chemins[1]}) {
        for (const auto& e : etats) {
            for (const QMessageBox::StandardButton reponse : {QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel}) {
                if (!e.reponses.testFlag(reponse))
                    continue;
                SCOPED_TRACE(std::string(c->nom) + ": " + e.nom + (reponse == QMessageBox::Cancel ? ", Annuler" : ", OK ou Non"));
                FermeFenetresAdmises();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QPointer<CylindriqueIndexeur> f = e.amene(*this);
                ASSERT_TRUE(f);
                const bool calculee = e.question != TexteSaisiePerdue;
                const QString cellule = calculee ? f->Grille1->TextMatrix(46, 2) : QString();
                const QStringList champs = SaisieNotee::Lit(f);
                // The person is in a field when the command comes: the angle, on its page.
                MontrePageDe(f->Text7);
                Clique(f->Text7);
                std::vector<BoitesCliquees::Vue> vues;
                {
                    BoitesCliquees boites(reponse);
                    c->lance(*this, f);
                    QApplication::processEvents();
                    vues = boites.vues;
                }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(vues.size(), 1u);
                EXPECT_EQ(vues[0].texte, Texte(e.question));
                EXPECT_EQ(vues[0].boutons, e.reponses);
                EXPECT_EQ(vues[0].defaut, QMessageBox::Cancel);
                EXPECT_TRUE(QDir(dossier->Fichier(QStringLiteral("Profils"))).entryList({QStringLiteral("*.Tam")}).isEmpty());
                if (reponse != QMessageBox::Cancel) {
                    EXPECT_EQ(CylindriqueIndexeur::Chargee(), nullptr);
                    EXPECT_FALSE(f && FenetreEtudeVisible(f));
                    EXPECT_FALSE(TravailCalculeDansUneFenetre());
                    continue;
                }
                ASSERT_TRUE(f);
                EXPECT_TRUE(FenetreEtudeVisible(f));
                if (calculee)
                    EXPECT_EQ(f->Grille1->TextMatrix(46, 2), cellule);
                EXPECT_EQ(SaisieNotee::Lit(f), champs);
                VerifieChiffreSansTab(f, ChampsSaisie(f), '7');
            }
        }
    }
}

} // namespace
