// After any dialog a window opens over a study window (Print or Save refused with a message,
// the printer set-up cancelled, the type chooser quit), Shift+Tab then a digit, sent to the
// window as the display sends them: the digit lands in the one marked field of the window.
// No window manager gives the activation back here, as on a bare display.
#include "ChampsFenetres.h"
#include "ChiffreSansTab.h"
#include "ProgrammesLances.h"

#include "frame/MdiCamA.h"
#include "generators/frame/MdiGene.h"
#include "laweditors/Choix.h"
#include "laweditors/LoiMouv.h"
#include "laweditors/LoisParticulieres.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"
#include "support/Evenements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>
#include <functional>
#include <map>

namespace {

const QColor Cyan(0, 255, 255);

// Runs `commande` with real dialogs; each one that opens is closed as `ferme` says (a
// message box with its button, a dialog rejected).
void AvecDialogues(const std::function<void()>& commande, const std::function<void(QDialog*)>& ferme)
{
    DialoguesScriptes::Desactive();
    Modale(commande, ferme);
    DialoguesScriptes::Active();
    QTest::qWait(50);
}

void Rejette(QDialog*) {}

// "8" at once, then Shift+Tab and "7", sent to the window's platform window, as the display
// sends them (to the window's focus field, active or not); what each field holds before and
// after is compared: the one field that took each digit is marked, and it alone in its window.
void VerifieLaMarque(QWidget* fenetre)
{
    QWindow* w = fenetre->window()->windowHandle();
    ASSERT_NE(w, nullptr);
    const std::vector<QWidget*> champs = ChampsSaisie(fenetre);
    {
        SCOPED_TRACE("a digit at once");
        VerifieChiffreSansTab(fenetre, champs, '8');
    }
    std::map<QWidget*, QString> avant;
    for (QWidget* c : champs)
        avant[c] = TexteDe(c);
    QTest::keyClick(w, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(w, '7');
    QApplication::processEvents();
    QWidget* frappe = nullptr;
    int marques = 0;
    for (QWidget* c : champs) {
        if (TexteDe(c) != avant[c]) {
            EXPECT_EQ(frappe, nullptr) << "a second field changed: " << c->objectName().toStdString();
            frappe = c;
        }
        if (CouleurChamp(c) == Cyan)
            ++marques;
    }
    ASSERT_NE(frappe, nullptr) << "the digit went to no field";
    EXPECT_EQ(CouleurChamp(frappe), Cyan) << frappe->objectName().toStdString() << " took the digit unmarked";
    EXPECT_EQ(marques, 1);
    // Shift+Tab selects what it comes to: the digit replaced it.
    EXPECT_EQ(TexteDe(frappe), QStringLiteral("7")) << frappe->objectName().toStdString();
}

struct CommandeDialogue {
    const char* nom;
    std::function<void()> lance;
    std::function<void(QDialog*)> ferme;
};

// Quits a chooser by its own Quit button.
void Quitte(QDialog* d)
{
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->objectName() == QLatin1String("Quitter") && b->isVisible()) {
            b->click();
            return;
        }
}

class MarqueTornavel : public TornavelLance<::testing::Test> {};
class MarqueZezarododod : public ZezarodododLance<::testing::Test> {};

} // namespace

TEST_F(MarqueTornavel, ApresChaqueDialogueLeChiffreVaAuSeulChampMarque)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    const struct {
        const char* nom;
        std::function<void()> ouvre;
        const char* champ; // the field clicked before the dialog
    } fenetres[] = {
        {"LoiMouv", [] { QuelLoi::Image13_Click(); }, "Text1"},
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); }, "Text2"},
        {"GlobiqueIndexeur", [] { Services.ChoixCameType(QStringLiteral("GlobiqueIndexeur")); }, "Text2"},
        {"ConjuguesOscillation", [] { Services.ChoixCameType(QStringLiteral("ConjuguesOscillation")); }, "Text2"},
        {"Lineaire", [] { Services.ChoixCameType(QStringLiteral("Lineaire")); }, "Text2"},
        {"Angulaire", [] { Services.ChoixCameType(QStringLiteral("Angulaire")); }, "Text3"},
    };
    const CommandeDialogue commandes[] = {
        {"Print refused", [principale] { principale->FicImprimerImprimer_Click(); }, Rejette},
        {"Save refused", [principale] { principale->FichierSauvegarde_Click(); }, Rejette},
        {"printer set-up cancelled", [principale] { principale->FichierConfigImpresora_Click(); }, Rejette},
        {"chooser quit", [principale] { principale->FichierNouveau_Click(); }, Quitte},
    };
    for (const auto& fenetre : fenetres)
        for (const CommandeDialogue& commande : commandes) {
            SCOPED_TRACE(std::string(fenetre.nom) + ", " + commande.nom);
            fenetre.ouvre();
            QApplication::processEvents();
            QWidget* f = FenetreEtude(principale->Zone());
            ASSERT_NE(f, nullptr);
            MontreActive(principale);
            auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(fenetre.champ));
            ASSERT_NE(champ, nullptr);
            Clique(champ);
            ASSERT_EQ(Focus(), champ);
            AvecDialogues(commande.lance, commande.ferme);
            VerifieLaMarque(f);
            FermeFenetresAdmises();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

TEST_F(MarqueZezarododod, ApresChaqueDialogueLeChiffreVaAuSeulChampMarque)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    const CommandeDialogue commandes[] = {
        {"Print refused", [principale] { principale->FicImprimer_Click(); }, Rejette},
        {"Save refused", [principale] { principale->FicSauver_Click(); }, Rejette},
        {"printer set-up cancelled", [principale] { principale->FichierConfigImpresora_Click(); }, Rejette},
    };
    for (const char* cle : {"Croixmal", "ManBiMan", "BielPist", "Indexeur"})
        for (const CommandeDialogue& commande : commandes) {
            SCOPED_TRACE(std::string(cle) + ", " + commande.nom);
            ServicesGene.Ouvertures[QString::fromLatin1(cle)]();
            QApplication::processEvents();
            QWidget* f = FenetreEtude(principale->findChild<QMdiArea*>());
            ASSERT_NE(f, nullptr);
            MontreActive(principale);
            auto* champ = f->findChild<QLineEdit*>(QStringLiteral("Text2"));
            ASSERT_NE(champ, nullptr);
            Clique(champ);
            ASSERT_EQ(Focus(), champ);
            AvecDialogues(commande.lance, commande.ferme);
            VerifieLaMarque(f);
            FermeZezarodododAdmis();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// Print with no study window says there is nothing to print, as Save does; with a study
// open and nothing computed, that it is to be calculated first.
TEST_F(MarqueTornavel, ImprimerSansEtudeDitQuIlNYARienAImprimer)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    DialoguesScriptes::Efface();
    principale->FicImprimerImprimer_Click();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(1921));
    EXPECT_FALSE(Texte(1921).isEmpty());
    QuelLoi::Image13_Click();
    QApplication::processEvents();
    DialoguesScriptes::Efface();
    principale->FicImprimerImprimer_Click();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(24));
}
