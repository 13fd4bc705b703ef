// Every window of both programs against every command that may close it, move in it or
// interrupt it, with real keys and clicks: nothing typed, computed or stored is dropped or
// changed unasked; a question's default (the scripted answer when none is queued) keeps
// the work; after any dialog, Shift+Tab then a digit lands in the one marked field.
// A row is a window; its cells are the commands that apply to it.
#include "ChampsFenetres.h"
#include "ChiffreSansTab.h"
#include "EtudesTapees.h"
#include "LangueDeTravail.h"
#include "ProgrammesLances.h"

#include "camdesign/CameType.h"
#include "camdesign/Fenetres.h"
#include "frame/MdiCamA.h"
#include "generators/frame/MdiGene.h"
#include "generators/mechanisms/Indexeur.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "inertia/Images.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "laweditors/LoiMouv.h"
#include "laweditors/LoisParticulieres.h"
#include "localisation/ChampTraduction.h"
#include "localisation/Persona.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "results/Resultat.h"
#include "state/FenetresEtude.h"
#include "state/SaisieNotee.h"
#include "support/EtudeTambour.h"
#include "support/Evenements.h"
#include "support/LangueRetablie.h"
#include "support/QuestionEnregistrer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace {

const QColor Cyan(0, 255, 255);

// Runs `commande` with real dialogs; each one that opens (a question, then the printer's,
// say) is closed as `ferme` says, or rejected.
// Counts the windows shown while it lives: dialogs, menus, another program's window.
class FenetresMontrees : public QObject {
public:
    FenetresMontrees() { qApp->installEventFilter(this); }
    ~FenetresMontrees() override { qApp->removeEventFilter(this); }
    int n = 0;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Show)
            return false;
        if (auto* w = qobject_cast<QWidget*>(objet)) {
            if (w->isWindow() && w->windowType() != Qt::ToolTip)
                ++n;
        } else if (auto* fenetre = qobject_cast<QWindow*>(objet);
                   fenetre && QByteArray(fenetre->metaObject()->className()) != "QWidgetWindow") {
            ++n;
        }
        return false;
    }
};

bool AvecDialogues(const std::function<void()>& commande, const std::function<void(QDialog*)>& ferme)
{
    FenetresMontrees montrees;
    DialoguesScriptes::Desactive();
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&ferme] {
        QPointer<QDialog> boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        ferme(boite);
        if (boite && boite->isVisible())
            boite->reject();
    });
    minuterie.start(5);
    commande();
    minuterie.stop();
    DialoguesScriptes::Active();
    QTest::qWait(50);
    return montrees.n > 0;
}

void Rejette(QDialog*) {}

// Quits a chooser by its own Quit button, clicked.
void Quitte(QDialog* d)
{
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->objectName() == QLatin1String("Quitter") && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "the chooser has no Quit";
}

// What a widget is, for a failure: its class and name.
std::string Nom(const QWidget* w)
{
    if (!w)
        return "none";
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \""
           + w->windowTitle().toStdString() + "\"";
}

// A digit at once (when a window opened over it: a command that opened nothing gives nothing
// back), then Shift+Tab and another digit, sent to the window's platform window as the display
// sends them: the one field that took each digit is marked, and it alone in its window.
void VerifieLaMarque(QWidget* fenetre, char chiffre, bool fenetreOuverte = true)
{
    QWindow* w = fenetre->window()->windowHandle();
    ASSERT_NE(w, nullptr);
    // The window the person was in is active again, given back by the program: the keys
    // of an inactive window move the focus but select nothing, and a digit appends.
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre->window()));
    EXPECT_EQ(QApplication::activeWindow(), fenetre->window()) << Nom(QApplication::activeWindow());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stays open";
    const std::vector<QWidget*> champs = ChampsSaisie(fenetre);
    if (fenetreOuverte) {
        SCOPED_TRACE("a digit at once");
        VerifieChiffreSansTab(fenetre, champs, chiffre);
    }
    std::map<QWidget*, QString> avant;
    for (QWidget* c : champs)
        avant[c] = TexteDe(c);
    QTest::keyClick(w, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(w, chiffre);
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
    if (!frappe) {
        // Shift+Tab came to no field (a tab bar, a button): the digit went into none, and
        // no field is marked.
        ASSERT_NE(Focus(), nullptr) << "the focus went nowhere";
        EXPECT_TRUE(fenetre->isAncestorOf(Focus())) << Focus()->objectName().toStdString();
        EXPECT_EQ(std::count(champs.begin(), champs.end(), Focus()), 0);
        EXPECT_EQ(marques, 0);
        return;
    }
    EXPECT_EQ(CouleurChamp(frappe), Cyan) << frappe->objectName().toStdString() << " took the digit unmarked";
    EXPECT_EQ(marques, 1);
    // Shift+Tab selects what it comes to: the digit replaced it.
    EXPECT_EQ(TexteDe(frappe), QString(QLatin1Char(chiffre))) << frappe->objectName().toStdString();
}

// What a window holds that the rule protects: what its fields read, and whether the study
// is still to be saved.
struct Contenu {
    std::string champs;
    std::string resultats; // the captions that show figures, as shown
    bool aEnregistrer;
    bool operator==(const Contenu&) const = default;
};
std::string Resultats(QWidget* f)
{
    QStringList r;
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->isVisible() && l->text().contains(QRegularExpression(QStringLiteral("\\d"))))
            r << l->objectName() + QLatin1Char('=') + l->text();
    return r.join(QLatin1Char(' ')).toStdString();
}
Contenu Releve(QWidget* f)
{
    return {SaisieNotee::Lit(f).join(QLatin1Char(' ')).toStdString(), Resultats(f), EtudeAEnregistrer()};
}

// The fields of `avant` that held something ("Text1=100"), absent from `apres` as they were.
std::vector<std::string> Perdus(const std::string& avant, const std::string& apres)
{
    std::vector<std::string> perdus;
    const QStringList tenus = QString::fromStdString(apres).split(QLatin1Char(' '));
    for (const QString& c : QString::fromStdString(avant).split(QLatin1Char(' ')))
        if (!c.endsWith(QLatin1Char('=')) && !tenus.contains(c))
            perdus.push_back(c.toStdString());
    return perdus;
}

// Fresh queues: every question takes its stated default.
void ReponsesParDefaut()
{
    DialoguesScriptes::Efface();
    DialoguesScriptes::Active();
}

// After a command answered by the defaults: the window is there, shown, holding all it held.
void VerifieGarde(const QPointer<QWidget>& f, const Contenu& avant)
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(f) << "the window was closed";
    EXPECT_TRUE(f->isVisible());
    const Contenu apres = Releve(f);
    EXPECT_EQ(apres.champs, avant.champs);
    EXPECT_EQ(apres.resultats, avant.resultats);
    EXPECT_EQ(apres.aEnregistrer, avant.aEnregistrer);
}

// A window's own button by its name.
std::function<QPushButton*(QWidget*)> Bouton(const char* nom)
{
    return [nom](QWidget* f) { return f->findChild<QPushButton*>(QString::fromLatin1(nom)); };
}

QLineEdit* Ligne(QWidget* f, const char* nom)
{
    auto* l = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
    EXPECT_NE(l, nullptr) << nom;
    return l;
}

// The commands that close a window, as a person gives them: its own Quit or Back, the close
// box of its frame, Escape in the field that has the focus.
using Sortie = std::function<QPushButton*(QWidget*)>;

void CellulesFermeture(QWidget* fenetre, const Sortie& quitter, bool caseCadre)
{
    QPointer<QWidget> f = fenetre;
    const Contenu avant = Releve(f);
    if (quitter) {
        SCOPED_TRACE("Quit / Back");
        QPushButton* b = quitter(f);
        ASSERT_NE(b, nullptr);
        ReponsesParDefaut();
        QTest::mouseClick(b, Qt::LeftButton);
        VerifieGarde(f, avant);
        if (!f)
            return;
    }
    {
        SCOPED_TRACE("close box");
        ReponsesParDefaut();
        if (caseCadre)
            CliqueCaseFermeture(f);
        else
            f->close();
        VerifieGarde(f, avant);
        if (!f)
            return;
    }
    {
        SCOPED_TRACE("Escape");
        MontreActive(f->window());
        ReponsesParDefaut();
        QTest::keyClick(Focus() ? Focus() : f.data(), Qt::Key_Escape);
        VerifieGarde(f, avant);
    }
}

// Enter from the first field down the window's fields: it never lands on Quit or Back nor
// closes, and nothing typed changes.
void CelluleEntree(QWidget* fenetre, QWidget* premier, const Sortie& quitter)
{
    SCOPED_TRACE("Enter chain");
    QPointer<QWidget> f = fenetre;
    MontreActive(f->window());
    const Contenu avant = Releve(f);
    QWidget* sortie = quitter ? quitter(f) : nullptr;
    Clique(premier);
    const size_t n = ChampsSaisie(f).size() + 3;
    ReponsesParDefaut();
    for (size_t i = 0; i < n && f; ++i) {
        QTest::keyClick(Focus() ? Focus() : f.data(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(!sortie || Focus() != sortie) << "Enter " << i + 1 << " lands on Quit";
    }
    // The chain may end on Calculate: computed fields fill, nothing typed changes.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(f) << "the window was closed";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Perdus(avant.champs, Releve(f).champs), std::vector<std::string>{});
    EXPECT_TRUE(!avant.aEnregistrer || EtudeAEnregistrer());
}

// A dialog over the window, then Shift+Tab and a digit: the window and what it held are
// there, and the digit goes to the one marked field.
struct CommandeDialogue {
    const char* nom;
    std::function<void()> lance;
    std::function<void(QDialog*)> ferme;
    bool enregistre = false; // the study is saved by it: no longer to be saved after
};

// A question answered by the letter its button shows underlined in the working language
// ("&Oui", "&Sí", "&Yes"), clicked when it has none.
void ReponseParSaLettre(QMessageBox* boite, QAbstractButton* bouton)
{
    const QString texte = bouton->text();
    const qsizetype et = texte.indexOf(QLatin1Char('&'));
    if (et < 0 || et + 1 >= texte.size()) {
        QTest::mouseClick(bouton, Qt::LeftButton);
        return;
    }
    QTest::keyClicks(boite, texte.mid(et + 1, 1).toLower());
}

// The save dialog given the name of a file that exists, of the kind its filter asks, typed
// and Enter; the question Replace? answered by a click on `reponse`. Back in the dialog
// after No, it is cancelled.
std::function<void(QDialog*)> RemplaceExistant(QMessageBox::StandardButton reponse)
{
    auto donne = std::make_shared<bool>(false);
    return [reponse, donne](QDialog* d) {
        if (auto* dialogue = qobject_cast<QFileDialog*>(d)) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(dialogue->selectedNameFilter());
            if (*donne || !m.hasMatch() || dialogue->acceptMode() != QFileDialog::AcceptSave)
                return;
            *donne = true;
            const QString chemin = QDir(Etat.CheminAppli).filePath(QStringLiteral("existant.") + m.captured(1));
            if (!QFileInfo::exists(chemin))
                EcritFichier(chemin, "x");
            auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            // In the folder of the file, its name typed over the one proposed.
            dialogue->setDirectory(QFileInfo(chemin).absolutePath());
            QApplication::processEvents();
            nom->selectAll();
            QTest::keyClicks(nom, QFileInfo(chemin).fileName());
            // The completer's list, open over the name as it was typed, closed by Escape; then
            // the dialog's Save clicked (Enter would go to the list).
            if (QWidget* liste = QApplication::activePopupWidget())
                QTest::keyClick(liste, Qt::Key_Escape);
            ASSERT_TRUE(dialogue->isVisible());
            auto* boutons = dialogue->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(boutons, nullptr);
            QPushButton* enregistrer = boutons->button(QDialogButtonBox::Save);
            ASSERT_NE(enregistrer, nullptr);
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            return;
        }
        if (auto* boite = qobject_cast<QMessageBox*>(d))
            if (QAbstractButton* b = boite->button(reponse))
                ReponseParSaLettre(boite, b);
    };
}

// F1 pressed in the window in front, the help viewer started (a stand-in: a program that
// runs until its input closes) and its window taking the activation as a viewer's does on
// the screen; then the viewer closed (`tue`: killed): its window goes and its program ends.
void AideFinie(bool tue)
{
    QTemporaryDir programmes;
    ASSERT_TRUE(programmes.isValid());
    const QString script = programmes.filePath(QStringLiteral("xchm"));
    EcritFichier(script, "#!/bin/sh\nexec cat >/dev/null\n");
    QFile(script).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char* aide : {"CamesFr.chm", "CamesUk.chm", "CamesEs.chm"})
        EcritFichier(QDir(Etat.CheminAppli).filePath(QString::fromLatin1(aide)), "ITSF");
    const QByteArray chemins = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(programmes.path()) + ':' + chemins);
    struct Remet {
        QByteArray chemins;
        ~Remet() { qputenv("PATH", chemins); }
    } remet{chemins};
    QWidget* devant = QApplication::activeWindow();
    ASSERT_NE(devant, nullptr);
    QTest::keyClick(devant->windowHandle(), Qt::Key_F1);
    QProcess* visionneur = nullptr;
    for (QProcess* p : qApp->findChildren<QProcess*>())
        if (p->state() != QProcess::NotRunning)
            visionneur = p;
    ASSERT_NE(visionneur, nullptr) << "no help viewer runs";
    {
        QWindow sienne;
        sienne.show();
        sienne.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sienne));
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
    }
    QSignalSpy fin(visionneur, &QProcess::finished);
    if (tue)
        visionneur->kill();
    else
        visionneur->closeWriteChannel();
    ASSERT_TRUE(fin.wait());
    QApplication::processEvents();
}

void AideFermee() { AideFinie(false); }
void AideTuee() { AideFinie(true); }

// The File menu opened with a click on the menu bar, and a greyed entry of it clicked (the
// menu's title clicked again when none is greyed).
void MenuFichierGrise(QMenuBar* barre)
{
    ASSERT_NE(barre, nullptr);
    QAction* fichier = barre->actions().value(0);
    ASSERT_NE(fichier, nullptr);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fichier).center());
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    QAction* grise = nullptr;
    for (QAction* a : menu->actions())
        if (!grise && a->isVisible() && !a->isSeparator() && !a->isEnabled())
            grise = a;
    if (grise)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(grise).center());
    else
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fichier).center());
    QApplication::processEvents();
}

void CellulesMarque(QWidget* fenetre, QWidget* principale, QLineEdit* champ, const std::vector<CommandeDialogue>& commandes)
{
    QPointer<QWidget> f = fenetre;
    int k = 0;
    for (const CommandeDialogue& c : commandes) {
        // Another digit each time, so that the field it lands in changes.
        const char chiffre = static_cast<char>('7' + k++ % 3);
        SCOPED_TRACE(std::string(c.nom) + ", then Shift+Tab and a digit");
        ASSERT_TRUE(f);
        MontreActive(principale);
        MontrePageDe(champ);
        ASSERT_TRUE(champ->isVisible());
        Clique(champ);
        ASSERT_EQ(Focus(), champ) << Nom(Focus()) << " in " << Nom(QApplication::activeWindow());
        const Contenu avant = Releve(f);
        const bool ouverte = AvecDialogues(c.lance, c.ferme);
        if (c.enregistre)
            EXPECT_EQ(Releve(f).champs, avant.champs);
        else
            VerifieGarde(f, avant);
        if (!f)
            return;
        VerifieLaMarque(f, chiffre, ouverte);
    }
}

// A segment count clicked into and out of, entered unchanged, and a field after it tabbed
// past: every accepted page stays, and the study stays ready to compute.
void CelluleSegments(FenetreDonnees* f, QLineEdit* ailleurs)
{
    SCOPED_TRACE("segment count");
    auto lignes = [f] {
        QStringList l;
        for (int k = 1; k < f->Grille->Rows(); ++k)
            l << f->Grille->TextMatrix(k, 1) + QLatin1Char('|') + f->Grille->TextMatrix(k, 3);
        return l;
    };
    const QStringList avant = lignes();
    ASSERT_FALSE(avant.isEmpty());
    ASSERT_TRUE(f->Calculer->isEnabled());
    const Contenu contenu = Releve(f);
    QLineEdit* nb = f->ChampNbSegments();
    ReponsesParDefaut();
    Clique(nb);
    Clique(ailleurs);
    EXPECT_EQ(Focus(), ailleurs);
    Clique(nb);
    Entree();
    Clique(nb);
    Tab();
    Tab();
    QApplication::processEvents();
    EXPECT_EQ(lignes(), avant);
    EXPECT_TRUE(f->Calculer->isEnabled());
    EXPECT_EQ(Releve(f), contenu);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
}

// A housing or roller name the catalogue does not hold, typed over figures typed by hand,
// then a click on another field (and once more corrected with Enter): every figure stays,
// the click lands, nothing is asked.
void CelluleCatalogue(QComboBox* liste, const std::vector<std::pair<QLineEdit*, const char*>>& champs,
                      const char* nouveau, QLineEdit* ailleurs)
{
    SCOPED_TRACE(std::string("new catalogue name ") + nouveau);
    for (const auto& [champ, texte] : champs)
        Saisit(champ, QString::fromLatin1(texte));
    auto gardes = [&champs] {
        for (const auto& [champ, texte] : champs)
            if (champ->text() != QString::fromLatin1(texte))
                return false;
        return true;
    };
    ReponsesParDefaut();
    Clique(liste);
    liste->lineEdit()->selectAll();
    Tape(QString::fromLatin1(nouveau));
    Clique(ailleurs);
    EXPECT_TRUE(gardes());
    EXPECT_EQ(Focus(), ailleurs);
    EXPECT_EQ(liste->currentText(), QString::fromLatin1(nouveau));
    Clique(liste);
    QTest::keyClick(liste->lineEdit(), Qt::Key_End);
    Tape(QStringLiteral("2"));
    Entree();
    EXPECT_TRUE(gardes());
    EXPECT_EQ(liste->currentText(), QString::fromLatin1(nouveau) + QLatin1Char('2'));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
}

// ---- Tornavel ---------------------------------------------------------------------------

template <class Base>
class CommandesTornavel : public TornavelLance<Base> {
public:
    MdiCamA* Principale() { return FenetrePrincipale(); }
    QWidget* Ouverte() { return FenetreEtude(Principale()->Zone()); }
    // A study window opened from the type chooser's own entry, shown and active.
    QWidget* Ouvre(const char* type)
    {
        Services.ChoixCameType(QString::fromLatin1(type));
        QApplication::processEvents();
        QWidget* f = Ouverte();
        if (f)
            MontreActive(f->window());
        return f;
    }
    QWidget* OuvreLoi(void (*clic)())
    {
        clic();
        QApplication::processEvents();
        QWidget* f = Ouverte();
        if (f)
            MontreActive(f->window());
        return f;
    }
    QWidget* BoutonBarre(const char* cle)
    {
        for (QAction* a : Principale()->Toolbar1()->actions())
            if (a->objectName() == QLatin1String(cle))
                return Principale()->Toolbar1()->widgetForAction(a);
        ADD_FAILURE() << "no toolbar button " << cle;
        return nullptr;
    }
    QAction* Menu(const char* nom) { return FenetrePrincipale()->findChild<QAction*>(QString::fromLatin1(nom)); }
    // The commands that open a dialog over the study, as a person gives them: the toolbar's
    // Print and Save clicked, the menu's printer set-up and New chosen.
    std::vector<CommandeDialogue> Dialogues()
    {
        return {
            {"toolbar Print, refused or cancelled", [this] { Clique(BoutonBarre("Imprime")); }, Rejette},
            {"toolbar Save, refused or cancelled", [this] { Clique(BoutonBarre("Sauve")); }, Rejette},
            {"File > printer set-up cancelled", [this] { Menu("FichierConfigImpresora")->trigger(); }, Rejette},
            {"File > New, the type chooser quit", [this] { Menu("FichierNouveau")->trigger(); }, Quitte},
            {"File > Open cancelled", [this] { Menu("FichierOuvrir")->trigger(); }, Rejette},
            {"toolbar Save over a file, Replace? No", [this] { Clique(BoutonBarre("Sauve")); },
             RemplaceExistant(QMessageBox::No)},
            {"F1, the help viewer closed", AideFermee, Rejette},
            {"F1, the help viewer killed", AideTuee, Rejette},
            {"File menu, a greyed entry clicked", [this] { MenuFichierGrise(Principale()->menuBar()); }, Rejette},
            {"toolbar Save over a file, Replace? Yes", [this] { Clique(BoutonBarre("Sauve")); },
             RemplaceExistant(QMessageBox::Yes), true},
        };
    }
};

// A row of the table and the working language it runs in. The dialogs' cells run in every
// language (their buttons and letters are the language's); the others, whose path no word
// changes, in English only.
using LigneEtLangue = std::tuple<int, const char*>;
const char* const Langues[] = {"English", "Français", "Español"};
std::string NomLangue(const char* langue)
{
    return QString::fromUtf8(langue).left(2).toLower().toStdString();
}
bool EnAnglais(const char* langue) { return std::string(langue) == "English"; }

class FenetresCommandesTornavel : public CommandesTornavel<::testing::TestWithParam<LigneEtLangue>> {};
class AutresFenetresTornavel : public CommandesTornavel<::testing::Test> {};

// The type chooser opened by File > New and quit by its own button changes nothing: the
// window, what it holds, the study's type and whether it is to be saved.
void CelluleQuitterSelecteur(MdiCamA* principale, QWidget* fenetre)
{
    SCOPED_TRACE("the chooser's Quit");
    QPointer<QWidget> f = fenetre;
    const Contenu avant = Releve(f);
    const TypeCame type = Etat.Came->Type;
    const QString fichier = Etat.NomFichier;
    ReponsesParDefaut();
    Modale([principale] { principale->findChild<QAction*>(QStringLiteral("FichierNouveau"))->trigger(); },
           [](QDialog* d) {
               if (auto* c = qobject_cast<CameType*>(d))
                   QTest::mouseClick(c->Quitter, Qt::LeftButton);
           });
    VerifieGarde(f, avant);
    EXPECT_EQ(Etat.Came->Type, type);
    EXPECT_EQ(Etat.NomFichier, fichier);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
}

struct LigneTornavel {
    const char* nom;
    // Opens the window, types (or computes) its work, and returns it shown.
    std::function<QWidget*(FenetresCommandesTornavel&)> ouvre;
    std::function<QPushButton*(QWidget*)> quitter; // its own Quit or Back
    const char* premier;   // the field the Enter chain starts in
    const char* marque;    // the field clicked before a dialog
    // The row's own cells (segments, catalogue), run first.
    std::function<void(FenetresCommandesTornavel&, QWidget*)> propres = nullptr;
};

// A data window typed page by page with real keys: the mechanism, the count, each page.
void TapeDonnees(FenetreDonnees* f, const std::vector<std::pair<const char*, const char*>>& mecanisme, QLineEdit* nb,
                 const std::vector<std::array<const char*, 3>>& pages, const char* depart)
{
    for (const auto& [nom, texte] : mecanisme)
        SaisitEtQuitte(Ligne(f, nom), QString::fromLatin1(texte));
    SaisitEtQuitte(nb, QString::number(pages.size()));
    TapePages(f, pages, depart);
}

QWidget* DonneesTapees(FenetresCommandesTornavel& t, const char* type,
                       const std::vector<std::pair<const char*, const char*>>& mecanisme,
                       const std::vector<std::array<const char*, 3>>& pages, const char* depart)
{
    auto* f = static_cast<FenetreDonnees*>(t.Ouvre(type));
    if (!f)
        return nullptr;
    TapeDonnees(f, mecanisme, f->ChampNbSegments(), pages, depart);
    return f;
}

QPushButton* RetourLoi(QWidget* f) { return static_cast<ModeleFenetreLoi*>(f)->Retour; }

void SegmentsDonnees(FenetresCommandesTornavel&, QWidget* f)
{
    CelluleSegments(static_cast<FenetreDonnees*>(f), Ligne(f, "Text1"));
}

const LigneTornavel LignesTornavel[] = {
    {"arm disc cam data",
     [](FenetresCommandesTornavel& t) {
         return DonneesTapees(t, "Angulaire",
                              {{"Text1", "100"}, {"Text2", "0"}, {"Text3", "60"}, {"Text4", "80"}, {"Text5", "0"},
                               {"Text6", "10"}, {"Text18", "60"}, {"Text7", "2"}, {"Text8", "1"}, {"Text9", "20"},
                               {"Text10", "1"}, {"Text11", "0"}, {"Text12", "0"}},
                              {{"25", "180", "MS"}, {"5", "180", "MS"}}, "5");
     },
     Bouton("Retour"), "Text1", "Text2", SegmentsDonnees},
    {"translating disc cam data",
     [](FenetresCommandesTornavel& t) {
         return DonneesTapees(t, "Lineaire", {{"Text1", "60"}, {"Text2", "10"}, {"Text10", "20"}, {"Text4", "1"}},
                              {{"60", "180", "MS"}, {"40", "180", "CYC"}}, "40");
     },
     Bouton("Retour"), "Text1", "Text2", SegmentsDonnees},
    {"translating cylinder cam data",
     [](FenetresCommandesTornavel& t) {
         return DonneesTapees(t, "Cylindrique", {{"Text1", "60"}, {"Text2", "7"}, {"Text10", "100"}, {"Text4", "1"}},
                              {{"30", "180", "MS"}, {"0", "180", "CYC"}}, "0");
     },
     Bouton("Retour"), "Text1", "Text2", SegmentsDonnees},
    {"drum with an arm data",
     [](FenetresCommandesTornavel& t) {
         return DonneesTapees(t, "Oscillation",
                              {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "100"}, {"Text4", "60"}, {"Text5", "10"},
                               {"Text6", "0.1"}, {"Text7", "0"}},
                              {{"20", "180", "MS"}, {"0", "180", "CYC"}}, "0");
     },
     Bouton("Retour"), "Text1", "Text2", SegmentsDonnees},
    {"oscillating conjugate pair",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         auto* f = static_cast<CamesConjugeesOscillation*>(t.Ouvre("ConjuguesOscillation"));
         if (!f)
             return nullptr;
         TapeMecanismeConjuguees(f);
         TapePagesConjuguees(f);
         return f;
     },
     Bouton("Quitter"), "Text1", "Text4",
     [](FenetresCommandesTornavel&, QWidget* w) {
         auto* f = static_cast<CamesConjugeesOscillation*>(w);
         SCOPED_TRACE("segment count");
         ASSERT_TRUE(f->Calculer->isEnabled());
         const Contenu avant = Releve(f);
         ReponsesParDefaut();
         // The count clicked into and out of, and the torque field tabbed past.
         Clique(f->Text8);
         Clique(f->Text1);
         Clique(f->Text13);
         Tab();
         Tab();
         EXPECT_TRUE(f->Calculer->isEnabled());
         EXPECT_EQ(Releve(f), avant);
         EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
     }},
    {"results",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         Etat.NomFichier = QStringLiteral("Essai");
         auto* d = static_cast<DatoCama*>(t.Ouvre("Angulaire"));
         if (!d)
             return nullptr;
         CalculeDisqueAuClavier(d);
         QWidget* f = Resultat::Instance();
         if (f)
             MontreActive(f->window());
         EXPECT_TRUE(EtudeAEnregistrer());
         return f;
     },
     Bouton("Quitter"), "Text5", "Text5"},
    {"cycloidal law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoi::Image1_Click);
         SaisitEtQuitte(Ligne(f, "Text1"), QStringLiteral("40"));
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"personalised law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoi::Image15_Click);
         SaisitEtQuitte(Ligne(f, "Text1"), QStringLiteral("40"));
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"trapezoidal law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoi::Image3_Click);
         SaisitEtQuitte(Ligne(f, "Text1"), QStringLiteral("40"));
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"MSHC 20 law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoiSpe::Image4_Click);
         SaisitEtQuitte(Ligne(f, "Text1"), QStringLiteral("40"));
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"Hesser law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoiSpe::Image10_Click);
         SaisitEtQuitte({{Ligne(f, "Text1"), "90"}, {Ligne(f, "Text2"), "45"}});
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"liquid law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoiSpe::Image2_Click);
         SaisitEtQuitte(Ligne(f, "Text1"), QStringLiteral("90"));
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"fast advance law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoiSpe::Image1_Click);
         SaisitEtQuitte(Ligne(f, "Text1"), QStringLiteral("90"));
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"asymmetric MSH law", [](FenetresCommandesTornavel& t) {
         QWidget* f = t.OuvreLoi(&QuelLoiSpe::Image7_Click);
         SaisitEtQuitte(Ligne(f, "Text1"), QStringLiteral("90"));
         return f;
     }, RetourLoi, "Text1", "Text2"},
    {"drum indexer",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         auto* f = static_cast<CylindriqueIndexeur*>(t.Ouvre("CylindriqueIndexeur"));
         if (f)
             SaisitEtQuitte(f->Text7, QStringLiteral("8"));
         return f;
     },
     Bouton("Quitter"), "Text1", "Text2",
     [](FenetresCommandesTornavel&, QWidget* w) {
         auto* f = static_cast<CylindriqueIndexeur*>(w);
         CelluleCatalogue(f->DerouleModeles,
                          {{f->Text1, "110"}, {f->Text2, "75"}, {f->Text3, "0.02"}, {f->Text12, "150"},
                           {f->Text20, "100"}, {f->Text21, "90"}},
                          "CI 110 maison", f->Text7);
         CelluleCatalogue(f->DerouleGalets, {{f->Text8, "21"}, {f->Text9, "12"}, {f->Text10, "4000"}, {f->Text11, "5000"}},
                          "KR 21 maison", f->Text7);
     }},
    {"globoidal indexer",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         t.Principale()->findChild<QAction*>(QStringLiteral("NouveauGlobiqueIndexeur"))->trigger();
         QApplication::processEvents();
         auto* f = GlobiqueIndexeur::Chargee();
         if (!f)
             return nullptr;
         MontreActive(f->window());
         SaisitEtQuitte({{f->Text5, "8"}, {f->Text6, "8"}});
         return f;
     },
     Bouton("Quitter"), "Text1", "Text2",
     [](FenetresCommandesTornavel&, QWidget* w) {
         auto* f = static_cast<FenetreGlobique*>(w);
         CelluleCatalogue(f->DerouleModeles, {{f->Text1, "118"}, {f->Text2, "83"}, {f->Text3, "0.05"}}, "GLB 118 maison",
                          f->Text12);
         CelluleCatalogue(f->DerouleGalets, {{f->Text8, "27"}, {f->Text9, "14"}, {f->Text10, "6000"}, {f->Text11, "7000"}},
                          "KR 27 maison", f->Text12);
     }},
    {"globoidal oscillator",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         t.Principale()->findChild<QAction*>(QStringLiteral("NouveauGlobiqueOscillateur"))->trigger();
         QApplication::processEvents();
         auto* f = GlobiqueOscillateur::Chargee();
         if (!f)
             return nullptr;
         MontreActive(f->window());
         SaisitEtQuitte({{f->Text7, "120"}, {f->Text19, "60"}});
         return f;
     },
     Bouton("Quitter"), "Text1", "Text2",
     [](FenetresCommandesTornavel&, QWidget* w) {
         auto* f = static_cast<FenetreGlobique*>(w);
         CelluleCatalogue(f->DerouleModeles, {{f->Text1, "160"}, {f->Text2, "83"}, {f->Text3, "0.05"}}, "GLO 160 maison",
                          f->Text12);
         CelluleCatalogue(f->DerouleGalets, {{f->Text8, "27"}, {f->Text9, "14"}, {f->Text10, "6000"}, {f->Text11, "7000"}},
                          "KR 27 maison", f->Text12);
     }},
    {"drum indexer, computed",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         auto* f = static_cast<CylindriqueIndexeur*>(t.Ouvre("CylindriqueIndexeur"));
         if (!f)
             return nullptr;
         TambourTape(f);
         DialoguesScriptes::Efface();
         Clique(f->Calculer);
         EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
         return f;
     },
     Bouton("Quitter"), "Text1", "Text2"},
    {"globoidal indexer, computed",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         t.Principale()->findChild<QAction*>(QStringLiteral("NouveauGlobiqueIndexeur"))->trigger();
         QApplication::processEvents();
         auto* f = GlobiqueIndexeur::Chargee();
         if (!f)
             return nullptr;
         MontreActive(f->window());
         TapeIndexeurGlobique(f);
         DialoguesScriptes::Efface();
         Clique(f->Calculer);
         EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
         EXPECT_FALSE(f->Legende(QStringLiteral("Label16")).isEmpty());
         return f;
     },
     Bouton("Quitter"), "Text5", "Text6"},
    {"globoidal oscillator, computed",
     [](FenetresCommandesTornavel& t) -> QWidget* {
         t.Principale()->findChild<QAction*>(QStringLiteral("NouveauGlobiqueOscillateur"))->trigger();
         QApplication::processEvents();
         auto* f = GlobiqueOscillateur::Chargee();
         if (!f)
             return nullptr;
         MontreActive(f->window());
         TapeOscillateurGlobique(f);
         DialoguesScriptes::Efface();
         Clique(f->Calculer);
         EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
         EXPECT_FALSE(f->Legende(QStringLiteral("Label16")).isEmpty());
         return f;
     },
     Bouton("Quitter"), "Text5", "Text6"},
    {"Hesser law, computed", [](FenetresCommandesTornavel& t) {
         auto* f = static_cast<LoiHes*>(t.OuvreLoi(&QuelLoiSpe::Image10_Click));
         Saisit(f->Text1, QStringLiteral("90"));
         Saisit(f->Text2, QStringLiteral("45"));
         Saisit(f->Text4, QStringLiteral("60"));
         DialoguesScriptes::Efface();
         Clique(f->Calculer);
         EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
         return static_cast<QWidget*>(f);
     }, RetourLoi, "Text1", "Text2"},
};

TEST_P(FenetresCommandesTornavel, RienNeSePerdNiNeChangeSansQuestion)
{
    const auto [ligne, langue] = GetParam();
    const LigneTornavel& l = LignesTornavel[ligne];
    SCOPED_TRACE(std::string(l.nom) + " in " + langue);
    LangueRetablie retablie;
    ASSERT_TRUE(ChoisitLangueDeTravail(Principale(), QString::fromUtf8(langue)));
    MontreActive(Principale());
    QPointer<QWidget> f = l.ouvre(*this);
    ASSERT_TRUE(f);
    QApplication::processEvents();
    if (EnAnglais(langue)) {
        if (l.propres)
            l.propres(*this, f);
        ASSERT_TRUE(f);
        CellulesFermeture(f, l.quitter, true);
        ASSERT_TRUE(f);
        CelluleEntree(f, Ligne(f, l.premier), l.quitter);
        ASSERT_TRUE(f);
        CelluleQuitterSelecteur(Principale(), f);
    }
    ASSERT_TRUE(f);
    CellulesMarque(f, Principale(), Ligne(f, l.marque), Dialogues());
    EtudeCommeEnregistree();
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FenetresCommandesTornavel,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(LignesTornavel))),
                                            ::testing::ValuesIn(Langues)),
                         [](const ::testing::TestParamInfo<LigneEtLangue>& i) {
                             return std::to_string(std::get<0>(i.param)) + "_" + NomLangue(std::get<1>(i.param));
                         });

// The inertia calculator is modal: its cells run inside its own loop. A solid listed with
// "+" and a figure typed after it are kept by Escape, Quit, the menu's Quit, the close box
// and Enter run down the fields, each question answered by its default.
TEST_F(AutresFenetresTornavel, CalculateurDInerties)
{
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    MontreActive(Principale());
    bool vu = false;
    QWidget* bouton = nullptr;
    for (QAction* a : Principale()->Toolbar1()->actions())
        if (a->objectName() == QLatin1String("Inerties"))
            bouton = Principale()->Toolbar1()->widgetForAction(a);
    ASSERT_NE(bouton, nullptr);
    Modale([bouton] { Clique(bouton); }, [&vu](QDialog* d) {
        auto* f = qobject_cast<Inerties*>(d);
        ASSERT_NE(f, nullptr);
        vu = true;
        // A disc of steel, 400 by 50 mm, listed with "+"; then 60 typed for the next.
        f->MenuSolide(1)->trigger();
        QTest::mouseClick(f->MasseSpecifique, Qt::LeftButton, {}, QPoint(8, f->MasseSpecifique->height() / 2));
        Saisit(f->Text3, QStringLiteral("7850"));
        Saisit(f->Text6, QStringLiteral("400"));
        Saisit(f->Text8, QStringLiteral("50"));
        Clique(f->Plus);
        ASSERT_EQ(f->Etats().Liste.Lignes.size(), 2u);
        SaisitEtQuitte(f->Text6, QStringLiteral("60"));
        const size_t lignes = f->Etats().Liste.Lignes.size();
        const std::pair<const char*, std::function<void()>> fermetures[] = {
            {"Escape", [f] { QTest::keyClick(Focus() ? Focus() : f, Qt::Key_Escape); }},
            {"Quit", [f] { Clique(f->Ok); }},
            {"the menu's Quit", [f] { f->M_InertieFinCalcul->trigger(); }},
            {"close box", [f] { f->close(); }},
        };
        for (const auto& [nom, ferme] : fermetures) {
            SCOPED_TRACE(nom);
            const QStringList avant = SaisieNotee::Lit(f);
            ReponsesParDefaut();
            ferme();
            QApplication::processEvents();
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(SaisieNotee::Lit(f), avant);
            EXPECT_EQ(f->Etats().Liste.Lignes.size(), lignes);
        }
        {
            SCOPED_TRACE("Enter chain");
            const QStringList avant = SaisieNotee::Lit(f);
            Clique(f->Text3);
            ReponsesParDefaut();
            for (size_t i = 0; i < ChampsSaisie(f).size() + 3; ++i) {
                QTest::keyClick(Focus() ? Focus() : f, Qt::Key_Return);
                QApplication::processEvents();
                ASSERT_TRUE(f->isVisible());
                EXPECT_NE(Focus(), f->Ok);
            }
            EXPECT_EQ(SaisieNotee::Lit(f), avant);
            EXPECT_EQ(f->Etats().Liste.Lignes.size(), lignes);
        }
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        f->close();
    });
    EXPECT_TRUE(vu);
}

// The language editor: a translation typed and not stored is kept by the bar's arrow, the
// wheel, another language picked, Back, the close box and Escape (kept on screen or
// stored), each question answered by its default.
void LigneEditeurLangues(const std::function<void()>& ouvre)
{
    auto editeur = [] () -> Persona* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Persona*>(w); p && p->isVisible())
                return p;
        return nullptr;
    };
    ouvre();
    QApplication::processEvents();
    QPointer<Persona> f = editeur();
    ASSERT_TRUE(f);
    MontreActive(f);
    // A language of the designer's, named with keys.
    Clique(f->Text3);
    f->Text3->selectAll();
    Tape(QStringLiteral("Deutsch"));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Tab();
    QApplication::processEvents();
    ASSERT_EQ(f->LangueEditee(), QStringLiteral("Deutsch"));
    int n = 0;
    auto tape = [&](const QString& texte) {
        Clique(f->Text4);
        f->Text4->selectAll();
        Tape(texte);
    };
    // The translation shown at the text the bar is at, once moved away and back.
    auto revient = [&](int valeur) {
        f->HScroll1->setValue(valeur == f->HScroll1->minimum() ? valeur + 1 : valeur - 1);
        QApplication::processEvents();
        f->HScroll1->setValue(valeur);
        QApplication::processEvents();
        return f->Text4->text();
    };
    QScrollBar* barre = f->HScroll1;
    const std::pair<const char*, std::function<void()>> defilements[] = {
        {"the bar's right arrow",
         [&] { QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, QPoint(barre->width() - 4, barre->height() / 2)); }},
        {"the wheel over the bar",
         [&] {
             const QPointF ici(barre->width() / 2.0, barre->height() / 2.0);
             QWheelEvent roue(ici, barre->mapToGlobal(ici), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
             QApplication::sendEvent(barre, &roue);
         }},
        {"another language picked", [&] { CliqueElement(f->List2, QStringLiteral("English")); }},
    };
    for (const auto& [nom, bouge] : defilements) {
        SCOPED_TRACE(std::string("scroll: ") + nom);
        if (f->LangueEditee() != QLatin1String("Deutsch"))
            CliqueElement(f->List2, QStringLiteral("Deutsch"));
        const int ici = f->HScroll1->value();
        const QString texte = QStringLiteral("Uebersetzung %1").arg(++n);
        tape(texte);
        ReponsesParDefaut();
        bouge();
        QApplication::processEvents();
        ASSERT_TRUE(f);
        if (f->LangueEditee() != QLatin1String("Deutsch"))
            CliqueElement(f->List2, QStringLiteral("Deutsch"));
        EXPECT_EQ(revient(ici), texte);
    }
    const std::pair<const char*, std::function<void()>> fermetures[] = {
        {"Back", [&] { Clique(f->Retour); }},
        {"close box", [&] { f->close(); }},
        {"Escape", [&] { QTest::keyClick(Focus() ? Focus() : f.data(), Qt::Key_Escape); }},
    };
    for (const auto& [nom, ferme] : fermetures) {
        SCOPED_TRACE(nom);
        if (!f) {
            ouvre();
            QApplication::processEvents();
            f = editeur();
            ASSERT_TRUE(f);
            MontreActive(f);
            CliqueElement(f->List2, QStringLiteral("Deutsch"));
        }
        const int ici = f->HScroll1->value();
        const QString texte = QStringLiteral("Uebersetzung %1").arg(++n);
        tape(texte);
        ReponsesParDefaut();
        ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (f && f->isVisible()) {
            EXPECT_EQ(f->Text4->text(), texte);
            continue;
        }
        // Closed: then it was stored.
        ouvre();
        QApplication::processEvents();
        f = editeur();
        ASSERT_TRUE(f);
        MontreActive(f);
        CliqueElement(f->List2, QStringLiteral("Deutsch"));
        f->HScroll1->setValue(ici);
        QApplication::processEvents();
        EXPECT_EQ(f->Text4->text(), texte);
    }
    if (f)
        f->close();
}

TEST_F(AutresFenetresTornavel, EditeurDeLangues)
{
    MontreActive(Principale());
    LigneEditeurLangues([this] { Principale()->findChild<QAction*>(QStringLiteral("FichierLanguesModification"))->trigger(); });
}

// ---- Zezarododod ------------------------------------------------------------------------

class FenetresCommandesZezarododod : public ZezarodododLance<::testing::TestWithParam<LigneEtLangue>> {};
class AutresFenetresZezarododod : public ZezarodododLance<::testing::Test> {};

struct LigneZezarododod {
    const char* cle;
    std::vector<std::pair<const char*, const char*>> champs; // typed, each left with Tab
    bool calcule = false; // then Calculate clicked (the drive computes as it is typed)
    const char* nom = nullptr;
};

const LigneZezarododod LignesZezarododod[] = {
    {"BielPist", {{"Text1", "50"}, {"Text2", "200"}}},
    {"Glissiere", {{"Text1", "50"}}},
    {"Etaulim", {{"Text1", "50"}}},
    {"Excentr", {{"Text1", "50"}}},
    {"Croixmal", {{"Text1", "100"}, {"Text2", "6"}}},
    {"ManBiMan", {{"Text1", "35"}}},
    {"Bielcre", {{"Text1", "50"}}},
    {"Indexeur", {{"Text1", "0.5"}, {"Text2", "10"}}},
    {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}, true, "BielPistCalcule"},
    {"Croixmal", {{"Text1", "100"}, {"Text2", "6"}, {"Text3", "60"}}, true, "CroixmalCalcule"},
    {"Indexeur",
     {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "120"}, {"Text6", "0.5"}, {"Text8", "30"}},
     false, "IndexeurCalcule"},
};

TEST_P(FenetresCommandesZezarododod, RienNeSePerdNiNeChangeSansQuestion)
{
    const auto [ligne, langue] = GetParam();
    const LigneZezarododod& l = LignesZezarododod[ligne];
    SCOPED_TRACE(std::string(l.cle) + " in " + langue);
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    LangueRetablie retablie;
    ASSERT_TRUE(ChoisitLangueDeTravail(principale, QString::fromUtf8(langue)));
    MontreActive(principale);
    ServicesGene.Ouvertures[QString::fromLatin1(l.cle)]();
    QApplication::processEvents();
    QPointer<QWidget> f = FenetreEtude(principale->findChild<QMdiArea*>());
    ASSERT_TRUE(f);
    MontreActive(f->window());
    for (const auto& [nom, texte] : l.champs)
        SaisitEtQuitte(Ligne(f, nom), QString::fromLatin1(texte));
    if (l.calcule) {
        auto* m = qobject_cast<FenetreMecanisme*>(f);
        ASSERT_NE(m, nullptr);
        DialoguesScriptes::Efface();
        QTest::mouseClick(m->Calculer, Qt::LeftButton);
        m->FinitAnimation();
        ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
        ASSERT_TRUE(EtudeAEnregistrer());
    }
    if (EnAnglais(langue)) {
        CellulesFermeture(f, Bouton("Quitter"), true);
        ASSERT_TRUE(f);
        CelluleEntree(f, Ligne(f, "Text1"), Bouton("Quitter"));
    }
    ASSERT_TRUE(f);
    // The field after the first: Shift+Tab comes back to a field.
    Clique(Ligne(f, "Text1"));
    Tab();
    auto* marque = qobject_cast<QLineEdit*>(Focus());
    ASSERT_NE(marque, nullptr);
    CellulesMarque(f, principale, marque,
                   {{"File > Print, refused or cancelled", [principale] {
                         // The menu's Print or the toolbar's, whichever the linkage's state offers
                         // (both greyed while nothing is computed: then no one can give it).
                         QAction* a = principale->FicImprimer()->isEnabled() ? principale->FicImprimer()
                                                                             : principale->Bouton(13);
                         a->trigger();
                     }, Rejette},
                    {"File > Save, refused or cancelled", [principale] { principale->FicSauver->trigger(); }, Rejette},
                    {"File > printer set-up cancelled", [principale] { principale->FichierConfigImpresora->trigger(); },
                     Rejette},
                    {"File > Save over a file, Replace? No", [principale] { principale->FicSauver->trigger(); },
                     RemplaceExistant(QMessageBox::No)},
                    {"F1, the help viewer closed", AideFermee, Rejette},
                    {"F1, the help viewer killed", AideTuee, Rejette},
                    {"File > Save over a file, Replace? Yes", [principale] { principale->FicSauver->trigger(); },
                     RemplaceExistant(QMessageBox::Yes), true}});
    FermeZezarodododAdmis();
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FenetresCommandesZezarododod,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(LignesZezarododod))),
                                            ::testing::ValuesIn(Langues)),
                         [](const ::testing::TestParamInfo<LigneEtLangue>& i) {
                             const LigneZezarododod& l = LignesZezarododod[std::get<0>(i.param)];
                             return std::string(l.nom ? l.nom : l.cle) + "_" + NomLangue(std::get<1>(i.param));
                         });

TEST_F(AutresFenetresZezarododod, EditeurDeLangues)
{
    MontreActive(Zezarododod::FenetrePrincipale());
    LigneEditeurLangues([] { Zezarododod::FenetrePrincipale()->FichierLanguesModification->trigger(); });
}

} // namespace
