// Every question that could lose something, met as a person meets it: a real box, shown over
// the real window, answered with Enter. Enter is the answer that loses nothing: the list,
// the language, the file on disk, the values typed stay as they were. One row per window.
#include "EtudesTapees.h"
#include "support/QuestionEnregistrer.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/calc/EtudeCame.h"
#include "frame/MdiCamA.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "laweditors/LoiMouv.h"
#include "laweditors/LoisParticulieres.h"
#include "localisation/Persona.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "results/Resultat.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Support.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>
#include <memory>

namespace {

// "The values typed have been neither computed nor saved ... Close the window?"
constexpr int TexteSaisiePerdue = 1500;
// The language editor's: a text typed and not stored.
constexpr int TexteTraductionPerdue = 2233;

// One row of the first test, run in this order: prepare opens the window (or returns nullptr),
// demande is sent while every box is answered with Enter, the single box text must contain
// question(), and rien_perdu then checks the window against what prepare put in it.
struct Ligne {
    const char* nom;
    // Opens the window and puts in it what could be lost; the window.
    std::function<QWidget*(const QString& profils)> prepare;
    // The real key or click that asks.
    std::function<void(QWidget*)> demande;
    // The question asked (its text contains this one).
    std::function<QString()> question;
    // Nothing lost, the window as it was.
    std::function<bool(QWidget*)> rien_perdu;
};

// Declared ahead because EditeurAvecItaliano calls it before its body appears below.
bool ColonneItaliano();

// Gives the language editor an Italiano column to edit, selected in List2, so the two editor rows
// both start from the same state.
Persona* EditeurAvecItaliano()
{
    // The column is added only when missing, so the second editor row, or a row after an earlier
    // run, does not try to add it twice.
    if (!ColonneItaliano())
        Etat.BaseDonnees->AjouteColonneTexte(QStringLiteral("Idiomas"), QStringLiteral("Italiano"));
    // The table is opened and read again after the column may have been added, so Form_Load fills
    // the editor from rows that include Italiano.
    Etat.RecordsetIdiomas = Etat.BaseDonnees->OuvreTable(QStringLiteral("Idiomas"));
    Etat.RecordsetIdiomas->Relit();
    Persona* f = FenetrePersona();
    f->Form_Load();
    MontreActive(f);
    // Selecting Italiano makes it the edited language; the delete row later checks LangueEditee
    // still reads Italiano after Enter.
    CliqueElement(f->List2, QStringLiteral("Italiano"));
    QApplication::processEvents();
    return f;
}

// The delete row's proof that nothing was lost: the Idiomas table still holds a column named
// Italiano once the question has been answered.
bool ColonneItaliano() { return Etat.BaseDonnees->Colonnes(QStringLiteral("Idiomas")).contains(QStringLiteral("Italiano")); }

// The results row types into field 5 of the results window and reads it back through this same
// call, so both ends name the same field.
QLineEdit* ChampResultats(QWidget* f) { return static_cast<Resultat*>(f)->Champ(5); }

// Rows run in this order in EntreeNePerdRien, each from closed windows and a study marked saved.
const Ligne Lignes[] = {
    {"calculateur d'inerties, Echap avec une liste",
     [](const QString&) -> QWidget* {
         // Deleted on close, so a window that Enter wrongly closed is gone and the QPointer in the
         // loop turns null.
         auto* f = new Inerties;
         f->setAttribute(Qt::WA_DeleteOnClose);
         MontreActive(f);
         f->ChoixSolide(20);
         SaisitEtQuitte({{f->Text1, "1"}, {f->Text2, "1"}, {f->Text3, "10"}, {f->Text6, "100"}, {f->Text7, "25"}});
         // Plus lists the typed solid, taking the grid from 1 row to 2; Escape then asks the
         // list's own question (830), and rien_perdu wants both rows kept.
         Clique(f->Plus);
         return f;
     },
     [](QWidget* f) { QTest::keyClick(f, Qt::Key_Escape); }, [] { return Texte(830); },
     [](QWidget* f) { return f->isVisible() && static_cast<Inerties*>(f)->Grille1->Rows() == 2; }},
    {"calculateur d'inerties, Echap avec un solide tape et pas ajoute",
     [](const QString&) -> QWidget* {
         auto* f = new Inerties;
         f->setAttribute(Qt::WA_DeleteOnClose);
         MontreActive(f);
         f->ChoixSolide(20);
         SaisitEtQuitte({{f->Text1, "1"}, {f->Text2, "1"}, {f->Text3, "10"}, {f->Text6, "100"}, {f->Text7, "25"}});
         // Without Plus the solid exists only in the fields, so the question is the typed-values
         // one; one grid row and Text6 still at 100 show Enter kept it.
         return f;
     },
     [](QWidget* f) { QTest::keyClick(f, Qt::Key_Escape); }, [] { return Texte(TexteSaisiePerdue); },
     [](QWidget* f) {
         auto* i = static_cast<Inerties*>(f);
         return f->isVisible() && i->Grille1->Rows() == 1 && i->Text6->text() == QLatin1String("100");
     }},
    {"editeur de langues, Supprimer la langue",
     [](const QString&) -> QWidget* { return EditeurAvecItaliano(); },
     [](QWidget* f) { Clique(static_cast<Persona*>(f)->SupprimeLangue); }, [] { return Texte(66); },
     [](QWidget* f) { return ColonneItaliano() && static_cast<Persona*>(f)->LangueEditee() == QLatin1String("Italiano"); }},
    {"editeur de langues, Echap avec une traduction tapee",
     [](const QString&) -> QWidget* {
         // The click puts the focus in Text4 before Ciao is typed, which is why demande sends
         // Escape to the focused widget when there is one.
         Persona* f = EditeurAvecItaliano();
         Clique(f->Text4);
         QTest::keyClicks(f->Text4, QStringLiteral("Ciao"));
         return f;
     },
     // Its question speaks of the text typed, not of values to compute.
     [](QWidget* f) { QTest::keyClick(Focus() ? Focus() : f, Qt::Key_Escape); }, [] { return Texte(TexteTraductionPerdue); },
     [](QWidget* f) { return f->isVisible() && static_cast<Persona*>(f)->Text4->text() == QLatin1String("Ciao"); }},
    {"enregistrer sous, un fichier qui existe",
     [](const QString& profils) -> QWidget* {
         // Only a file is prepared here: garde.Pnt holding "garde"; the loop runs the real save-as
         // dialog for this row by its name and checks the file itself, so demande does nothing and
         // rien_perdu is always true.
         EcritFichier(profils + QStringLiteral("/garde.Pnt"), "garde");
         return nullptr;
     },
     [](QWidget*) {}, [] { return Texte(833); },
     [](QWidget*) { return true; }},
    {"cames conjuguees, Quitter avec des valeurs tapees",
     [](const QString&) -> QWidget* {
         // The file name is cleared and the conjugate oscillation kind chosen through Services
         // before Instance is asked for its window.
         Etat.NomFichier.clear();
         Services.ChoixCameType(QStringLiteral("ConjuguesOscillation"));
         CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
         MontreActive(f);
         SaisitEtQuitte(f->Text1, QStringLiteral("120"));
         return f;
     },
     [](QWidget* f) { Clique(static_cast<CamesConjugeesOscillation*>(f)->Quitter); },
     [] { return Texte(TexteSaisiePerdue); },
     [](QWidget* f) {
         return FenetreEtudeVisible(f) && static_cast<CamesConjugeesOscillation*>(f)->Text1->text() == QLatin1String("120");
     }},
    {"cames conjuguees, case du cadre, la paire calculee puis un champ change",
     [](const QString&) -> QWidget* {
         Etat.NomFichier.clear();
         Services.ChoixCameType(QStringLiteral("ConjuguesOscillation"));
         CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
         MontreActive(f);
         // Computed first and then marked as saved, so only the later change of Text2 to 95 is
         // left for the close box to ask about.
         CalculeConjugueesAuClavier(f);
         EtudeCommeEnregistree(); // saved: only the edit is at stake
         SaisitEtQuitte(f->Text2, QStringLiteral("95"));
         return f;
     },
     [](QWidget* f) { CliqueCaseFermeture(f); }, [] { return Texte(TexteSaisiePerdue); },
     [](QWidget* f) {
         return FenetreEtudeVisible(f) && static_cast<CamesConjugeesOscillation*>(f)->Text2->text() == QLatin1String("95");
     }},
    {"came disque, Retour avec des valeurs tapees",
     [](const QString&) -> QWidget* {
         // The cam type is set before Instance is called, then the window is shown as a study
         // window and made active before typing.
         Etat.Came->Type = TypeCame::Angulaire;
         DatoCama* f = DatoCama::Instance();
         MontreFenetreEtude(f);
         MontreActive(f);
         SaisitEtQuitte({{f->Text1, "100"}, {f->Text3, "60"}});
         return f;
     },
     [](QWidget* f) { Clique(static_cast<DatoCama*>(f)->Retour); }, [] { return Texte(TexteSaisiePerdue); },
     [](QWidget* f) { return FenetreEtudeVisible(f) && static_cast<DatoCama*>(f)->Text3->text() == QLatin1String("60"); }},
    {"came disque, case du cadre avec des valeurs tapees",
     [](const QString&) -> QWidget* {
         // Same preparation as the row above; only the way of asking differs, the close box
         // instead of Retour.
         Etat.Came->Type = TypeCame::Angulaire;
         DatoCama* f = DatoCama::Instance();
         MontreFenetreEtude(f);
         MontreActive(f);
         SaisitEtQuitte({{f->Text1, "100"}, {f->Text3, "60"}});
         return f;
     },
     [](QWidget* f) { CliqueCaseFermeture(f); }, [] { return Texte(TexteSaisiePerdue); },
     [](QWidget* f) { return FenetreEtudeVisible(f) && static_cast<DatoCama*>(f)->Text3->text() == QLatin1String("60"); }},
    {"resultats, case du cadre avec une valeur tapee et pas recalculee",
     [](const QString&) -> QWidget* {
         // The disk cam is computed from the keyboard, the results window opened and the study
         // marked saved, so the 12 typed into the results field is the only thing unsaved.
         Etat.Came->Type = TypeCame::Angulaire;
         DatoCama* d = DatoCama::Instance();
         MontreActive(d);
         CalculeDisqueAuClavier(d);
         Resultat* r = Resultat::Instance();
         MontreActive(r);
         EtudeCommeEnregistree();
         SaisitEtQuitte(ChampResultats(r), QStringLiteral("12"));
         return r;
     },
     // Back to the data window, which comes back without the value typed here.
     [](QWidget* f) { CliqueCaseFermeture(f); }, [] { return Texte(2340); },
     [](QWidget* f) { return FenetreEtudeVisible(f) && ChampResultats(f)->text() == QLatin1String("12"); }},
};

// The fixture's dossier member gives the Profils folder used by the save-as row.
class QuestionsAuClavier : public TornavelLance<::testing::Test> {};

TEST_F(QuestionsAuClavier, EntreeNePerdRien)
{
    // The main window is shown first, so each box has the real window to appear over.
    MontreActive(FenetrePrincipale());
    const QString profils = dossier->Fichier(QStringLiteral("Profils"));
    for (const Ligne& l : Lignes) {
        SCOPED_TRACE(l.nom);
        // Saved study, no windows, pending deletions run and scripted answers cleared: nothing
        // left by one row can answer or raise a box in the next.
        EtudeCommeEnregistree();
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DialoguesScriptes::Efface();
        // A QPointer goes null when its window is deleted, which is how a window closed by the
        // Enter answer shows up below.
        QPointer<QWidget> f = l.prepare(profils);
        // Starts non-empty so the save-as row's emptiness check fails if the dialog never returns
        // a result.
        QString rendu = QStringLiteral("?");
        {
            // Every box shown inside this scope is answered with Return and its text recorded;
            // checks on the window come only after the scope ends.
            BoitesAuClavier boites(Qt::Key_Return);
            // The save-as dialog is modal and blocks, so this row is driven here rather than
            // through its demande.
            if (std::string(l.nom) == "enregistrer sous, un fichier qui existe") {
                // The name typed in the real file dialog; once the question is answered, the
                // dialog shown again is cancelled.
                boites.AjouteFichier(profils + QStringLiteral("/garde"));
                // Every 5 ms the timer looks for a visible file dialog; it rejects one only once a
                // box text has been recorded, that is, when the dialog comes back after Enter
                // refused the overwrite, so DialogueEnregistrerSous returns an empty name.
                QTimer annule;
                QObject::connect(&annule, &QTimer::timeout, [&] {
                    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    if (d && d->isVisible() && !boites.Textes().isEmpty())
                        d->reject();
                });
                annule.start(5);
                rendu = DialogueEnregistrerSous(QStringLiteral("t"), profils, QStringLiteral("Points"),
                                                QStringLiteral("Pnt"));
            } else {
                l.demande(f);
            }
            QApplication::processEvents();
            // Exactly one box: none means nothing was asked, two means something was asked twice
            // or another question came with it.
            ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
            // contains rather than equality, since the box text may hold more than the question
            // text.
            EXPECT_TRUE(boites.Textes()[0].contains(l.question())) << boites.Textes()[0].toStdString();
        }
        // Events and deferred deletes are run after the boxes, so a window the answer closed is
        // really deleted before f is tested.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (std::string(l.nom) == "enregistrer sous, un fichier qui existe") {
            // An empty return means no file chosen, and the file on disk still holds exactly
            // "garde".
            EXPECT_TRUE(rendu.isEmpty()) << rendu.toStdString();
            EXPECT_EQ(LitFichier(profils + QStringLiteral("/garde.Pnt")), QByteArray("garde"));
            continue;
        }
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(l.rien_perdu(f));
        // The rest of the row's window goes without a word.
        DialoguesScriptes::Active();
        // The editor is allowed to close before close is called, so it leaves without asking; the
        // inertia window is deleted outright, since Enter kept it open; any other window goes with
        // FermeFenetres.
        if (auto* p = qobject_cast<Persona*>(f.data())) {
            AdmetFermeture(p);
            p->close();
        } else if (qobject_cast<Inerties*>(f.data()))
            delete f.data();
        // The study is marked saved again so FermeFenetres closes the row's windows without a box.
        EtudeCommeEnregistree();
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The law, drum and globoidal windows: Back and the close box with values typed and not
// computed ask, Enter keeps the window and what was typed; computed (or as opened) and
// unchanged, they close without a word.
TEST_F(QuestionsAuClavier, FenetresDeLoiEtIndexeursGardentLaSaisie)
{
    // The main window is shown first, so the boxes of every row open over a real window.
    MontreActive(FenetrePrincipale());
    using Valeurs = std::vector<std::pair<const char*, const char*>>;
    // retour is the object name of the row's back button; tapees are typed and must survive the
    // question; calculees, when not empty, are the inputs that let Calculer run.
    const struct {
        const char* nom;
        std::function<QWidget*()> ouvre;
        const char* retour;
        Valeurs tapees;
        // Inputs that compute (speed last); none: the window closes untouched as opened.
        Valeurs calculees;
    } lignes[] = {
        {"loi standard", [] { QuelLoi::Image13_Click(); return static_cast<QWidget*>(LoiMouv::Chargee()); }, "Quitter",
         {{"Text1", "90"}},
         {{"Text0", "0.5"}, {"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", "100"}}},
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); }, "Retour",
         {{"Text1", "90"}}, {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "100"}}},
        {"liquide", [] { QuelLoiSpe::Image2_Click(); return static_cast<QWidget*>(LoisLiq::Chargee()); }, "Retour",
         {{"Text2", "90"}}, {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "100"}}},
        {"avance rapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); }, "Retour",
         {{"Text3", "45"}}, {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}}},
        {"MSH dissymetrique", [] { QuelLoiSpe::Image7_Click(); return static_cast<QWidget*>(LoiMSHDis::Chargee()); },
         "Retour", {{"Text1", "60"}}, {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", "100"}}},
        {"indexeur a tambour",
         [] {
             Services.AfficheCylindriqueIndexeur();
             return static_cast<QWidget*>(CylindriqueIndexeur::Chargee());
         },
         "Quitter", {{"Text1", "150"}}, {}},
        {"indexeur globique",
         [] {
             Services.AfficheGlobiqueIndexeur();
             return static_cast<QWidget*>(GlobiqueIndexeur::Chargee());
         },
         "Quitter", {{"Text1", "125"}}, {}},
        {"oscillateur globique",
         [] {
             Services.AfficheGlobiqueOscillateur();
             return static_cast<QWidget*>(GlobiqueOscillateur::Chargee());
         },
         "Quitter", {{"Text1", "125"}}, {}},
    };
    // Fields are looked up by object name; a missing name gives nullptr, which the typing loop
    // asserts against.
    auto champ = [](QWidget* f, const char* nom) { return f->findChild<QLineEdit*>(QString::fromLatin1(nom)); };
    // Shared by every opening: the previous case's windows are closed unasked, then the window is
    // opened and its top-level window shown active, since the returned widget may sit inside a
    // frame.
    auto ouvre = [](const auto& l) -> QWidget* {
        // What the case before kept on screen goes, unasked.
        EtudeCommeEnregistree();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* f = l.ouvre();
        if (f)
            MontreActive(f->window());
        return f;
    };
    for (const auto& l : lignes) {
        // Each row is asked twice, once through its back button and once through the close box,
        // each time on a freshly opened window.
        for (const bool caseCadre : {false, true}) {
            SCOPED_TRACE(std::string(l.nom) + (caseCadre ? ", case du cadre" : ", Retour"));
            QPointer<QWidget> f = ouvre(l);
            ASSERT_FALSE(f.isNull());
            for (const auto& [nom, texte] : l.tapees) {
                ASSERT_NE(champ(f, nom), nullptr) << nom;
                SaisitEtQuitte(champ(f, nom), QString::fromLatin1(texte));
            }
            {
                BoitesAuClavier boites(Qt::Key_Return);
                if (caseCadre)
                    CliqueCaseFermeture(f);
                else
                    Clique(f->findChild<QPushButton*>(QString::fromLatin1(l.retour)));
                QApplication::processEvents();
                ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
                // Exact equality here: these windows ask the typed-values question and no other
                // text.
                EXPECT_EQ(boites.Textes()[0], Texte(TexteSaisiePerdue));
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Still there after deferred deletes: Enter kept the window, and the loop below checks
            // every typed field still reads what was typed.
            ASSERT_FALSE(f.isNull());
            EXPECT_TRUE(FenetreEtudeVisible(f));
            for (const auto& [nom, texte] : l.tapees)
                EXPECT_EQ(champ(f, nom)->text(), QString::fromLatin1(texte)) << nom;
        }
        // Computed, or as opened: nothing typed is at stake.
        SCOPED_TRACE(std::string(l.nom) + (l.calculees.empty() ? ", comme ouverte" : ", calculee"));
        // A third opening, either computed or left as opened, to check the path with nothing typed
        // at stake.
        QPointer<QWidget> f = ouvre(l);
        ASSERT_FALSE(f.isNull());
        // All inputs are typed and Calculer clicked; the compute itself must raise no box.
        if (!l.calculees.empty()) {
            for (const auto& [nom, texte] : l.calculees)
                SaisitEtQuitte(champ(f, nom), QString::fromLatin1(texte));
            BoitesAuClavier boites(Qt::Key_Return);
            Clique(f->findChild<QPushButton*>(QStringLiteral("Calculer")));
            QApplication::processEvents();
            EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
        }
        {
            // A law computed and not saved is still asked about, as computed work: No lets it go.
            BoitesAuClavier boites(Qt::Key_N);
            // Marked saved before the back button, so the 818 box when computed comes from the
            // computed law itself; No lets the window go, and a window as opened closes with no
            // box.
            EtudeCommeEnregistree();
            Clique(f->findChild<QPushButton*>(QString::fromLatin1(l.retour)));
            QApplication::processEvents();
            EXPECT_EQ(boites.Textes(), l.calculees.empty() ? QStringList{} : QStringList{Texte(818)})
                << boites.Textes().join(" | ").toStdString();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window has either been deleted or is no longer a visible study window.
        EXPECT_TRUE(f.isNull() || !FenetreEtudeVisible(f));
    }
    // The inertia calculator: a kind chosen and nothing typed, or a solid typed and listed
    // by "+": Escape asks nothing about the fields (the list has its own question).
    for (const bool ajoute : {false, true}) {
        SCOPED_TRACE(ajoute ? "inerties, solide ajoute" : "inerties, rien tape");
        // Deleted on close, so the QPointer turns null if Escape closes the nothing-typed window.
        QPointer<Inerties> f = new Inerties;
        f->setAttribute(Qt::WA_DeleteOnClose);
        MontreActive(f);
        f->ChoixSolide(20);
        if (ajoute) {
            // Only three fields are typed here before Plus, and the grid must reach 2 rows before
            // Escape is tried.
            SaisitEtQuitte({{f->Text3, "10"}, {f->Text6, "100"}, {f->Text7, "25"}});
            Clique(f->Plus);
            ASSERT_EQ(f->Grille1->Rows(), 2);
        }
        BoitesAuClavier boites(Qt::Key_Return);
        QTest::keyClick(f, Qt::Key_Escape);
        QApplication::processEvents();
        if (ajoute) {
            // Only the list's own question, and Enter keeps it.
            ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
            EXPECT_EQ(boites.Textes()[0], Texte(830));
            ASSERT_FALSE(f.isNull());
            // Enter kept the window with its list, so it is deleted here to leave nothing for the
            // next case.
            delete f.data();
        } else {
            EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
            // With no box, Escape closed the window; deferred deletes run before checking it is
            // gone or hidden.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(f.isNull() || !f->isVisible());
        }
    }
    // Leaves no window and no unsaved state for the next test.
    EtudeCommeEnregistree();
    FermeFenetres();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The linkage windows: Quit and the close box with values typed and not computed.
class QuestionsAuClavierZezarododod : public ZezarodododLance<::testing::Test> {};

TEST_F(QuestionsAuClavierZezarododod, EntreeGardeLesValeursTapees)
{
    const struct {
        const char* nom;
        bool caseCadre;
    } lignes[] = {{"bielle-piston, Quitter", false}, {"bielle-piston, case du cadre", true}};
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.nom);
        // The bielle-piston window is opened afresh for each row, and the QPointer tracks whether
        // the answers close it.
        ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
        QPointer<FenetreMecanisme> f = FenetreOuverte(QStringLiteral("BielPist"));
        ASSERT_FALSE(f.isNull());
        MontreActive(f->window());
        // Two values typed and not computed; only Text2's 200 is read back after Enter.
        SaisitEtQuitte({{f->Champ(QStringLiteral("Text1")), "50"}, {f->Champ(QStringLiteral("Text2")), "200"}});
        {
            BoitesAuClavier boites(Qt::Key_Return);
            if (l.caseCadre)
                CliqueCaseFermeture(f);
            else
                Clique(f->Quitter);
            QApplication::processEvents();
            ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
            EXPECT_EQ(boites.Textes()[0], Texte(TexteSaisiePerdue));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(f.isNull());
        EXPECT_EQ(f->Champ(QStringLiteral("Text2"))->text(), QStringLiteral("200"));
        // Computed: the values are those of the linkage on show, Quit asks nothing more about
        // them; the linkage no table holds is asked about, and No lets it go.
        SaisitEtQuitte(f->Champ(QStringLiteral("Text3")), QStringLiteral("1000"));
        // Text3 is added and Calculer run, so the values are those of the linkage now on show.
        Clique(f->Calculer);
        QApplication::processEvents();
        {
            BoitesAuClavier boites(Qt::Key_N);
            Clique(f->Quitter);
            QApplication::processEvents();
            // With the computed values, Quitter asks only 818, answered with No.
            EXPECT_EQ(boites.Textes(), QStringList{Texte(818)}) << boites.Textes().join(" | ").toStdString();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // No lets the window go: after deferred deletes the pointer is null.
        EXPECT_TRUE(f.isNull());
    }
}


// A linkage refused at Calculer, the box answered with Enter: the refused field has the
// focus with its text selected, it alone is marked, and the key typed next replaces the
// value ("7" typed after the refusal of 15 reads 7, not 157).
TEST_F(QuestionsAuClavierZezarododod, ApresUnRefusLeChampRefuseSeulMarqueEtSelectionne)
{
    // refuse names the one field the Calculer check is expected to refuse for that linkage's
    // values.
    const struct {
        const char* fenetre;
        std::vector<std::pair<const char*, const char*>> valeurs;
        const char* refuse;
    } lignes[] = {
        {"BielPist", {{"Text1", "50"}, {"Text2", "15"}, {"Text3", "1000"}}, "Text2"},
        {"Glissiere", {{"Text1", "50"}, {"Text2", "15"}, {"Text3", "1000"}}, "Text2"},
        {"Excentr", {{"Text1", "50"}, {"Text2", "15"}, {"Text3", "15"}, {"Text5", "1000"}}, "Text1"},
    };
    // The background colour marking a refused field; each enabled visible field is compared to it.
    const QColor cyan(0, 255, 255);
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.fenetre);
        ASSERT_TRUE(OuvreMecanisme(QString::fromLatin1(l.fenetre)));
        QPointer<FenetreMecanisme> f = FenetreOuverte(QString::fromLatin1(l.fenetre));
        ASSERT_FALSE(f.isNull());
        MontreActive(f->window());
        for (const auto& [champ, texte] : l.valeurs)
            SaisitEtQuitte(f->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
        QLineEdit* refuse = f->Champ(QString::fromLatin1(l.refuse));
        {
            BoitesAuClavier boites(Qt::Key_Return);
            Clique(f->Calculer);
            QApplication::processEvents();
            // The refusal must show exactly one box, answered with Enter.
            ASSERT_EQ(boites.Textes().size(), 1);
        }
        // Events run once more so the focus and selection set after the box are in place before
        // the checks.
        QApplication::processEvents();
        EXPECT_EQ(Focus(), refuse);
        // The whole text is selected, which is why the next key replaces the value rather than
        // appending to it.
        EXPECT_EQ(refuse->selectedText(), refuse->text());
        for (QLineEdit* c : f->findChildren<QLineEdit*>())
            if (c->isVisible() && c->isEnabled())
                EXPECT_EQ(FondAffiche(c) == cyan, c == refuse) << c->objectName().toStdString();
        // With 15 selected, typing 7 leaves 7, not 157.
        QTest::keyClick(refuse, Qt::Key_7);
        EXPECT_EQ(refuse->text(), QStringLiteral("7"));
        EtudeCommeEnregistree();
        // The study is marked saved just before, so the linkage window closes without asking about
        // the refused value.
        FermeZezarodododAdmis(); // the value refused goes with the window, unasked
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
