// F1 pressed in every window of both programs, modal ones included, as a person presses it:
// the help file of the working language is asked for, at the page of the window in front.
#include "frame/Demarrage.h"
#include "frame/Divers.h"
#include "frame/MdiCamA.h"
#include "frame/Routage.h"
#include "generators/frame/DemarrageGene.h"
#include "generators/frame/MdiGene.h"
#include "generators/frame/QuelGene.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "indexers/CamesConjugueesIndexeur.h"
#include "inertia/Inerties.h"
#include "laweditors/ModeleFenetreLoi.h"
#include "localisation/Persona.h"
#include "modules/Modules.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "ProgrammesLances.h"
#include "support/Evenements.h"
#include "support/Support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace {

// A working language as the language menu writes it (nom, matched against each item's text) and
// the help file that language's F1 must ask for (fichier).
struct Langue {
    const char* nom;
    const char* fichier;
};
const Langue Langues[] = {{"Français", "CamesFr.chm"}, {"English", "CamesUk.chm"}, {"Español", "CamesEs.chm"}};

// Gives each parameterised run the help file's name in gtest's output, so a failure shows which
// language it came from.
void PrintTo(const Langue& l, std::ostream* os) { *os << l.fichier; }

// The item of the working-language menu that names the language, from 1; -1 when none.
int ElementLangue(const QList<QAction*>& elements, const Langue& langue)
{
    // Items are counted from 1, as FichierLanguesDisponibles_Click takes them: with the menu
    // Français, English, Español, English gives 2.
    for (int k = 0; k < elements.size(); ++k)
        if (elements[k]->text() == QString::fromUtf8(langue.nom))
            return k + 1;
    // No item carries the name, and the test's ASSERT_GT stops the run at once.
    return -1;
}

// F1 pressed in a window (in its control that has the focus, when it has one): what the
// help was asked to open, "-" when nothing.
std::string F1(QWidget* fenetre, const QString& fichierAttendu)
{
    // Clears the scripted dialogs so that Aides() holds only what this press asked for.
    DialoguesScriptes::Efface();
    // The key goes where a person's press would land, the control with the focus; a window with no
    // focused control gets it itself.
    QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
    QTest::keyClick(cible, Qt::Key_F1);
    QApplication::processEvents();
    const auto& aides = DialoguesScriptes::Aides();
    // Exactly one help request counts; none or several give "-", which no expected page equals, so
    // the caller's check fails.
    if (aides.size() != 1)
        return "-";
    // The file is checked here against the working language's file; only the page goes back for
    // the caller to compare.
    EXPECT_EQ(aides[0].fichier.toStdString(), fichierAttendu.toStdString());
    return aides[0].page.toStdString();
}

// The window of the study in front of the work area.
QWidget* EtudeDevant(QMdiArea* zone)
{
    // Pending events are run first, so a window a command has just opened is the active subwindow
    // before it is read.
    QApplication::processEvents();
    QMdiSubWindow* cadre = zone->activeSubWindow();
    // Null when no subwindow is active; every caller asserts against that.
    return cadre ? cadre->widget() : nullptr;
}

// Writes the help files of all three languages into the program's folder, whatever language the
// run tests.
void EcritAides(const DossierProgramme& dossier)
{
    for (const Langue& l : Langues)
        EcritFichier(dossier.Fichier(QString::fromLatin1(l.fichier)), "ITSF");
}

class ToucheAideTornavel : public TornavelLance<::testing::TestWithParam<Langue>> {
protected:
    // The files are written only when the launch in the base SetUp met no fatal failure.
    void SetUp() override
    {
        TornavelLance::SetUp();
        if (!this->HasFatalFailure())
            EcritAides(*this->dossier);
    }
};

TEST_P(ToucheAideTornavel, F1DepuisChaqueFenetreOuvreLAideDeLaLangueALaPageDeLaFenetre)
{
    const Langue langue = GetParam();
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    // The language is picked through the menu handler, as a person picks it, and the switch is
    // asserted before any F1.
    const int element = ElementLangue(principale->ElementsLangues(), langue);
    ASSERT_GT(element, 0);
    principale->FichierLanguesDisponibles_Click(element);
    ASSERT_EQ(Etat.LangueTravail, QString::fromUtf8(langue.nom));
    const QString fichier = dossier->Fichier(QString::fromLatin1(langue.fichier));

    EXPECT_EQ(F1(principale, fichier), "etude-fenetre.html");

    // The study windows, each as its command opens it; from the main window's toolbar,
    // the study in front.
    const struct {
        const char* choix;
        const char* page;
    } etudes[] = {
        {"Angulaire", "came_disque-oscillant.html"},
        {"Lineaire", "came_disque-poussoir.html"},
        {"Cylindrique", "came_cylindrique-poussoir.html"},
        {"Oscillation", "came_cylindrique-oscillant.html"},
        {"ConjuguesOscillation", "conjuguees.html"},
        {"GlobiqueIndexeur", "globiques-indexeur.html"},
        {"GlobiqueOscillateur", "globiques-oscillateur.html"},
        {"CylindriqueIndexeur", "tambour.html"},
    };
    // Each study type opens through its command; F1 in the study's window and F1 in the main
    // toolbar must both give that study's page. Closing the windows and flushing deferred deletes
    // before the next pass keeps EtudeDevant from finding the window just left.
    for (const auto& e : etudes) {
        SCOPED_TRACE(e.choix);
        Services.ChoixCameType(QString::fromLatin1(e.choix));
        QWidget* devant = EtudeDevant(principale->Zone());
        ASSERT_NE(devant, nullptr);
        EXPECT_EQ(F1(devant, fichier), std::string(e.page));
        EXPECT_EQ(F1(principale->findChild<QToolBar*>(), fichier), std::string(e.page));
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const struct {
        std::function<void()> ouvre;
        const char* page;
    } lois[] = {
        {[] { Services.ChoixQuelLoi(QStringLiteral("Cycloide")); }, "lois-fenetre.html"},
        {[] { Services.ChoixQuelLoiSpe(QStringLiteral("AvanceRapide")); }, "lois_particulieres-spe.html"},
        {[] { Services.ChoixQuelLoiSpe(QStringLiteral("Liquides")); }, "lois_particulieres-liq.html"},
        // The sine-harmonic laws open in the standard law window, with the page of theirs.
        {[] { Services.ChoixQuelLoiSpe(QStringLiteral("MSH")); }, "lois_particulieres-msh.html"},
        {[] { Services.ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); }, "lois_particulieres-mshdis.html"},
        {[] { Services.ChoixQuelLoiSpe(QStringLiteral("Hesser")); }, "lois_particulieres-hes.html"},
    };
    // Law windows get the same check as the studies, but without the toolbar.
    for (const auto& l : lois) {
        SCOPED_TRACE(l.page);
        l.ouvre();
        QWidget* devant = EtudeDevant(principale->Zone());
        ASSERT_NE(devant, nullptr);
        EXPECT_EQ(F1(devant, fichier), std::string(l.page));
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A refusal's box over a window: the page of the window the box belongs to, a study's
    // window or a modal one.
    {
        // The Hesser window's Text1 field is where the refusal below is typed.
        Services.ChoixQuelLoiSpe(QStringLiteral("Hesser"));
        auto* hesser = qobject_cast<ModeleFenetreLoi*>(EtudeDevant(principale->Zone()));
        ASSERT_NE(hesser, nullptr);
        auto* champ = hesser->findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(champ, nullptr);
        // F1 in the box the command shows, as the box shows it.
        auto f1DansLaBoite = [&](const std::function<void()>& refus) {
            std::string vue = "(no box)";
            DialoguesScriptes::Desactive();
            Modale(refus, [&](QDialog* boite) {
                DialoguesScriptes::Active();
                vue = F1(boite, fichier);
                DialoguesScriptes::Desactive();
            });
            DialoguesScriptes::Active();
            return vue;
        };
        // Letters typed into a number field and Calculer pressed: the refusal's box must carry the
        // Hesser window's page.
        EXPECT_EQ(f1DansLaBoite([&] {
                      hesser->SSTab1->setCurrentIndex(0);
                      champ->setFocus();
                      champ->selectAll();
                      QTest::keyClicks(champ, QStringLiteral("abc"));
                      QTest::mouseClick(hesser->Calculer, Qt::LeftButton);
                  }),
                  "lois_particulieres-hes.html");
        std::string vue = "(not shown)";
        // The same refusal inside the modal Inerties dialog: its box must carry the dialog's page,
        // not that of the window behind.
        Modale([] { Services.AfficheInerties(); },
               [&](QDialog* d) {
                   auto* inerties = qobject_cast<Inerties*>(d);
                   ASSERT_NE(inerties, nullptr);
                   // A kind chosen: without one "+" adds nothing and says nothing.
                   inerties->ChoixSolide(1);
                   vue = f1DansLaBoite([&] {
                       inerties->Text1->setFocus();
                       inerties->Text1->selectAll();
                       QTest::keyClicks(inerties->Text1, QStringLiteral("abc"));
                       QTest::mouseClick(inerties->Plus, Qt::LeftButton);
                   });
                   // The answer queued here is for the question asked when the dialog closes
                   // holding a typed value.
                   DialoguesScriptes::AjouteReponse(Reponse::Ok); // the value typed goes with the window
               });
        EXPECT_EQ(vue, "inerties.html");
        FermeFenetresAdmises(); // the values typed go with the windows, unasked
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A study read from its file: the results window in front, then the save dialog over it.
    const QString copie = dossier->Fichier(QStringLiteral("Profils/etude.Ang"));
    // The study is copied into the program's folder, and the scripted file dialog hands that copy
    // to File > Open, which leaves the results window in front.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORNAVEL_SOURCES "/tests/results/golden/etude.Ang"), copie));
    DialoguesScriptes::AjouteFichier(copie);
    RouteOuvrir();
    QWidget* resultat = EtudeDevant(principale->Zone());
    ASSERT_NE(resultat, nullptr);
    EXPECT_EQ(F1(resultat, fichier), "resultats.html");
    std::string page;
    // The save dialog opens modal over the results window and must carry a page of its own.
    Modale([] { Services.AfficheSeleSauv(); }, [&](QDialog* d) { page = F1(d, fichier); });
    EXPECT_EQ(page, "resultats-enregistrer.html");
    FermeFenetres();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The modal windows: the main window's shortcuts do not reach them.
    const struct {
        std::function<void()> ouvre;
        const char* page;
    } modales[] = {
        {[] { Services.AfficheCameType(); }, "etude-type.html"},
        {[] { Services.AfficheQuelLoi(true); }, "lois-choix.html"},
        {[] { Services.AfficheQuelLoiSpe(); }, "lois_particulieres-choix.html"},
        {[] { Services.AfficheInerties(); }, "inerties.html"},
        {[principale] { principale->FichierPropos_Click(); }, "langues-propos.html"},
    };
    // Each modal window opens through Modale and gets F1 inside it; "(not shown)" stays when no
    // dialog appeared, and the check fails.
    for (const auto& m : modales) {
        SCOPED_TRACE(m.page);
        std::string vue = "(not shown)";
        Modale(m.ouvre, [&](QDialog* d) { vue = F1(d, fichier); });
        EXPECT_EQ(vue, std::string(m.page));
        FermeFenetres();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Persona is a top-level window, not a subwindow, so it is searched for by object name among
    // the visible top-level windows; when several match, the last one found is kept.
    Services.AffichePersona();
    QApplication::processEvents();
    QWidget* persona = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("Persona"))
            persona = w;
    ASSERT_NE(persona, nullptr);
    EXPECT_EQ(F1(persona, fichier), "langues-persona.html");
    FermeFenetres();

    // The indexer is shown as a standalone instance and unloaded by Decharge once checked.
    CamesConjugueesIndexeur* indexeur = CamesConjugueesIndexeur::Instance();
    indexeur->show();
    QApplication::processEvents();
    EXPECT_EQ(F1(indexeur, fichier), "arbres_paralleles.html");
    CamesConjugueesIndexeur::Decharge();
}

// Each test runs once for each entry of Langues, three runs in all.
INSTANTIATE_TEST_SUITE_P(Langues, ToucheAideTornavel, ::testing::ValuesIn(Langues));

// The second program's runs follow the same pattern as the first's: launch, then its help files
// written.
class ToucheAideZezarododod : public ZezarodododLance<::testing::TestWithParam<Langue>> {
protected:
    void SetUp() override
    {
        ZezarodododLance::SetUp();
        if (!this->HasFatalFailure())
            EcritAides(*this->dossier);
    }
};

TEST_P(ToucheAideZezarododod, F1DepuisChaqueFenetreOuvreLAideDeLaLangueALaPageDeLaFenetre)
{
    const Langue langue = GetParam();
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    const int element = ElementLangue(principale->ElementsLangues(), langue);
    ASSERT_GT(element, 0);
    principale->FichierLanguesDisponibles_Click(element);
    ASSERT_EQ(Etat.LangueTravail, QString::fromUtf8(langue.nom));
    const QString fichier = dossier->Fichier(QString::fromLatin1(langue.fichier));

    EXPECT_EQ(F1(principale, fichier), "zezarododod.html");

    const struct {
        const char* cle;
        const char* page;
    } mecanismes[] = {
        {"Indexeur", "indexeur.html"},
        {"BielPist", "mecanismes-bielpist.html"},
        {"Glissiere", "mecanismes-glissiere.html"},
        {"Etaulim", "mecanismes-etaulim.html"},
        {"Excentr", "mecanismes-excentr.html"},
        {"Croixmal", "mecanismes-croixmal.html"},
        {"ManBiMan", "mecanismes-manbiman.html"},
        {"Bielcre", "mecanismes-bielcre.html"},
    };
    // The table must match the opening commands one for one: a mechanism whose opener has no row
    // here fails, and each key must appear exactly once.
    ASSERT_EQ(ServicesGene.Ouvertures.size(), std::size(mecanismes));
    for (const auto& m : mecanismes) {
        SCOPED_TRACE(m.cle);
        ASSERT_EQ(ServicesGene.Ouvertures.count(QString::fromLatin1(m.cle)), 1u);
        ServicesGene.Ouvertures[QString::fromLatin1(m.cle)]();
        QWidget* devant = EtudeDevant(principale->Zone());
        ASSERT_NE(devant, nullptr);
        EXPECT_EQ(F1(devant, fichier), std::string(m.page));
        // The toolbar's F1 follows the mechanism window in front, as the first program's toolbar
        // follows the study in front.
        EXPECT_EQ(F1(principale->Toolbar1(), fichier), std::string(m.page));
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The chooser, modal over the whole program.
    AfficheQuelGene();
    QApplication::processEvents();
    ASSERT_NE(FenetreQuelGene(), nullptr);
    EXPECT_EQ(F1(FenetreQuelGene(), fichier), "zezarododod-choix.html");
    FermeZezarododod();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::string vue = "(not shown)";
    // The About box must carry a page of its own, the same page in both programs.
    Modale([principale] { principale->FichierPropos_Click(); }, [&](QDialog* d) { vue = F1(d, fichier); });
    EXPECT_EQ(vue, "langues-propos.html");

    // In this program, Persona opens from the language menu's modification item and is then found
    // among the visible top-level windows, as in the first program.
    principale->FichierLanguesModification_Click();
    QApplication::processEvents();
    QWidget* persona = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("Persona"))
            persona = w;
    ASSERT_NE(persona, nullptr);
    EXPECT_EQ(F1(persona, fichier), "langues-persona.html");
}

INSTANTIATE_TEST_SUITE_P(Langues, ToucheAideZezarododod, ::testing::ValuesIn(Langues));

} // namespace
