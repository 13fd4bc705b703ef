/*
 * Builds the main window: a QMdiArea holding the mechanism windows, a File menu, and a toolbar
 * whose mechanism buttons and drop-down entries all come from the ClesMecanismes table. Every user
 * command is wrapped in ExecuteCommande. Items and buttons are created with their keys as text;
 * TraduitMdiGene later puts translated texts and tooltips in place. It reaches buttons through
 * Bouton and ElementDeroulant, whose 1-based indices must match the slots ConstruitBarre fills.
 * Print and Save act on whatever TravailDevant reports for the window in front, and quitting first
 * goes through AccepteFermetureEtude.
 */
#include "MdiGene.h"

#include "frame/Routage.h"

#include "ConfigurationGene.h"
#include "Miniatures.h"
#include "QuelGene.h"
#include "ServicesGene.h"
#include "frame/Dessins.h"
#include "frame/Divers.h"
#include "frame/Propos.h"
#include "frame/Routage.h"
#include "localisation/Textes.h"
#include "localisation/Traducteur.h"
#include "platform/Champs.h"
#include "platform/Placement.h"
#include "platform/Dialogues.h"
#include "platform/ReglageImprimante.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"

#include <QAction>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <optional>

namespace {
// The chooser picture that stands for each mechanism window.
QString ImageDe(const QString& fenetre)
{
    // Built once. A window name not in the table gives an empty key, for which DessineMiniature
    // draws no mechanism, so the icon shows only the background.
    static const std::map<QString, QString> images = {
        {QStringLiteral("Indexeur"), QStringLiteral("Picture1")}, {QStringLiteral("BielPist"), QStringLiteral("Picture2")},
        {QStringLiteral("Croixmal"), QStringLiteral("Picture3")}, {QStringLiteral("Bielcre"), QStringLiteral("Picture4")},
        {QStringLiteral("Etaulim"), QStringLiteral("Picture5")},  {QStringLiteral("ManBiMan"), QStringLiteral("Picture6")},
        {QStringLiteral("Excentr"), QStringLiteral("Picture7")},  {QStringLiteral("Glissiere"), QStringLiteral("Picture9")}};
    const auto it = images.find(fenetre);
    return it == images.end() ? QString() : it->second;
}
} // namespace

// The order matters: entry k, counted from 0, becomes toolbar button k+4 (CroixMalte is button 4
// and Glissiere button 11) in both ConstruitBarre and ActualiseBoutonsMecanismes. Each texte
// equals the tooltip number TraduitMdiGene gives that button.
const std::vector<CleMecanisme>& ClesMecanismes()
{
    // Toolbar order (buttons 4 to 11).
    static const std::vector<CleMecanisme> cles = {
        {"CroixMalte", "Malte", "Croixmal", 58},
        {"Indexeurs", "Indexeur", "Indexeur", 144},
        {"BiellePiston", "BiellePiston", "BielPist", 55},
        {"BielleCremaillere", "BielleCremaillere", "Bielcre", 57},
        {"ManiBieMani", "ManiBieMani", "ManBiMan", 56},
        {"EtauLimeur", "EtauLimeur", "Etaulim", 59},
        {"Excentrique", "Excentrique", "Excentr", 60},
        {"Glissiere", "Glissiere", "Glissiere", 501},
    };
    return cles;
}

MdiGene::MdiGene(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MdiGene"));
    setWindowIcon(QIcon(ImageMiniature(QStringLiteral("Picture2"), 64)));
    zone = new QMdiArea(this);
    zone->setObjectName(QStringLiteral("Zone"));
    setCentralWidget(zone);
    // Menus and toolbar are filled here, so boutons and deroulant are complete before
    // TraduitMdiGene can run; it dereferences their entries without checking for null.
    ConstruitMenus();
    ConstruitBarre();
    // The help key, from any window of the program, as in Tornavel.
    InstalleToucheAide(this);
    resize(1000, 720);
}

QAction* MdiGene::Action(QMenu* menu, const QString& nom, void (MdiGene::*commande)())
{
    auto* a = menu->addAction(nom);
    a->setObjectName(nom);
    // The member-function pointer is captured by value, so each item calls its own handler on this
    // window.
    connect(a, &QAction::triggered, this, [this, commande] { (this->*commande)(); });
    return a;
}

void MdiGene::ConstruitMenus()
{
    auto* fichier = Fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->setObjectName(QStringLiteral("Fichier"));
    auto* langues = FichierLangues = fichier->addMenu(QStringLiteral("FichierLangues"));
    langues->setObjectName(QStringLiteral("FichierLangues"));
    auto* travail = FichierLanguesTravail = langues->addMenu(QStringLiteral("FichierLanguesTravail"));
    travail->setObjectName(QStringLiteral("FichierLanguesTravail"));
    // Ten language items are made up front and only the first is visible. The click handler reads
    // an item's data if set and its text otherwise, so that value is the language name the item
    // applies.
    for (int k = 1; k <= 10; ++k) {
        auto* a = travail->addAction(k == 1 ? QStringLiteral("Langue1") : QString());
        a->setObjectName(QStringLiteral("FichierLanguesDisponibles%1").arg(k));
        a->setVisible(k == 1);
        // k is captured by value, giving each item its 1-based index into languesDisponibles.
        connect(a, &QAction::triggered, this, [this, k] { FichierLanguesDisponibles_Click(k); });
        languesDisponibles << a;
    }
    FichierLanguesModification =
        Action(langues, QStringLiteral("FichierLanguesModification"), &MdiGene::FichierLanguesModification_Click);
    FichierConfigImpresora =
        Action(fichier, QStringLiteral("FichierConfigImpresora"), &MdiGene::FichierConfigImpresora_Click);
    ficImprimer = Action(fichier, QStringLiteral("FicImprimer"), &MdiGene::FicImprimer_Click);
    fichier->addSeparator();
    FicSauver = Action(fichier, QStringLiteral("FicSauver"), &MdiGene::FicSauver_Click);
    // This text holds until TraduitMdiGene puts the translated caption in place.
    FicSauver->setText(QStringLiteral("&Sauvegarder"));
    fichier->addSeparator();
    FichierPropos = Action(fichier, QStringLiteral("FichierPropos"), &MdiGene::FichierPropos_Click);
    fichier->addSeparator();
    FichierQuitte = Action(fichier, QStringLiteral("FichierQuitte"), &MdiGene::FichierQuitte_Click);
}

void MdiGene::ConstruitBarre()
{
    barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("Toolbar1"));
    barre->setMovable(false);
    barre->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, barre);
    // There are 19 slots so that indices 1 to 18 match toolbar positions; slot 0 stays null and
    // Bouton refuses it.
    boutons.assign(19, nullptr);

    auto bouton = [this](int index, const QString& cle, const QIcon& icone) {
        auto* a = new QAction(icone, cle, this);
        a->setObjectName(cle);
        connect(a, &QAction::triggered, this, [this, cle] { Toolbar1_ButtonClick(cle); });
        barre->addAction(a);
        boutons[index] = a;
    };
    // Position 1 is a separator action.
    boutons[1] = barre->addSeparator();

    // Button 2: the chooser, with the mechanisms in its drop-down menu.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuZezarododod"));
    // There are 11 slots because entry i of elements lands at i+1, which puts the two "-" items at
    // 3 and 7.
    deroulant.assign(11, nullptr);
    const QStringList elements = {QStringLiteral("Malte"),        QStringLiteral("Indexeur"),
                                  QStringLiteral("-"),            QStringLiteral("BiellePiston"),
                                  QStringLiteral("BielleCremaillere"), QStringLiteral("ManiBieMani"),
                                  QStringLiteral("-"),            QStringLiteral("EtauLimeur"),
                                  QStringLiteral("Excentrique"),  QStringLiteral("Glissiere")};
    for (int i = 0; i < elements.size(); ++i) {
        const QString cle = elements[i];
        if (cle == QLatin1String("-")) {
            deroulant[i + 1] = menu->addSeparator();
            continue;
        }
        auto* a = menu->addAction(cle);
        a->setObjectName(cle);
        connect(a, &QAction::triggered, this, [this, cle] { Toolbar1_ButtonMenuClick(cle); });
        deroulant[i + 1] = a;
    }
    bouton(2, QStringLiteral("Zezarododod"), QIcon(ImageMiniature(QStringLiteral("Picture6"), 64)));
    boutons[2]->setMenu(menu);
    // widgetForAction finds the button only once its action is on the toolbar, hence after
    // bouton(2, …). In MenuButtonPopup mode the button face sends the "Zezarododod" key and its
    // arrow opens the mechanism menu.
    if (auto* b = qobject_cast<QToolButton*>(barre->widgetForAction(boutons[2])))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    boutons[3] = barre->addSeparator();
    // The eight table entries fill positions 4 to 11; each button's key is the entry's bouton
    // text, and its icon is the miniature of its window.
    int index = 4;
    for (const CleMecanisme& m : ClesMecanismes())
        bouton(index++, QString::fromLatin1(m.bouton), QIcon(ImageMiniature(ImageDe(QString::fromLatin1(m.fenetre)), 64)));
    boutons[12] = barre->addSeparator();
    bouton(13, QStringLiteral("Imprime"), IconeBarre(QStringLiteral("Imprime")));
    bouton(14, QStringLiteral("Sauve"), IconeBarre(QStringLiteral("Sauve")));
    boutons[15] = barre->addSeparator();
    bouton(16, QStringLiteral("Propos"), IconeBarre(QStringLiteral("Propos")));
    boutons[17] = barre->addSeparator();
    bouton(18, QStringLiteral("Quitter"), IconeBarre(QStringLiteral("Quitter")));
}

QAction* MdiGene::Bouton(int index) const
{
    // Out-of-range indices give null rather than failing; separator positions return their
    // separator actions.
    return index >= 1 && index < static_cast<int>(boutons.size()) ? boutons[index] : nullptr;
}

QAction* MdiGene::ElementDeroulant(int index) const
{
    return index >= 1 && index < static_cast<int>(deroulant.size()) ? deroulant[index] : nullptr;
}

void MdiGene::ActualiseBoutonsMecanismes()
{
    int index = 4;
    for (const CleMecanisme& m : ClesMecanismes()) {
        // A mechanism counts as present when ServicesGene.Ouvertures holds its window name. index
        // walks 4 to 11 in the same table order as ConstruitBarre, and the drop-down entry whose
        // object name is the element key follows the button. Separators have no object name and
        // never match, and the null slot 0 is skipped.
        const bool present = ServicesGene.Ouvertures.count(QString::fromLatin1(m.fenetre)) > 0;
        boutons[index++]->setEnabled(present);
        for (QAction* a : deroulant)
            if (a && a->objectName() == QLatin1String(m.element))
                a->setEnabled(present);
    }
}

void MdiGene::AfficheFenetre(QWidget* fenetre)
{
    if (!fenetre)
        return;
    // A widget already framed by this area keeps its frame, and any other gets a new one that is
    // deleted with its content when closed, so showing the same window twice does not wrap it
    // twice.
    auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
    if (!cadre || cadre->mdiArea() != zone) {
        cadre = zone->addSubWindow(fenetre);
        cadre->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Both are shown before the resize and focus steps, which work on the laid-out window.
    fenetre->show();
    cadre->show();
    // Captions written before the window was shown may call for more room.
    AgranditAuBesoin(fenetre);
    DonneFocusAuPremierChamp(fenetre);
    zone->setActiveSubWindow(cadre);
}

void MdiGene::SauveConfiguration()
{
    // The file sits in the program's folder under the name FichierConfigurationGene gives, and
    // holds the working language.
    ExecuteCommande([] { EcritLangueGene(Etat.CheminAppli + FichierConfigurationGene(), Etat.LangueTravail); });
}

void MdiGene::FichierLanguesDisponibles_Click(int index)
{
    // index is 1-based, from 1 to 10; anything else is ignored.
    if (index < 1 || index > languesDisponibles.size())
        return;
    QAction* element = languesDisponibles[index - 1];
    // The item's data, when set, names the language; otherwise its visible text does.
    const QString langue = element->data().isValid() ? element->data().toString() : element->text();
    ExecuteCommande([this, langue] {
        // The switch closes the open window first: a computed linkage not saved is offered
        // for saving, and one kept open keeps the language.
        if (!FermeZezarododod())
            return;
        // The language changes only after the open window agreed to close, and texts are reloaded
        // before the window is retranslated.
        Etat.LangueTravail = langue;
        ChargeTextes();
        TraduitMdiGene(this);
        // Texts are put in place again after the configuration is written. The title is set apart
        // because TraduitMdiGene leaves it.
        SauveConfiguration();
        TraduitMdiGene(this);
        setWindowTitle(Texte(TexteTitreZezarododod));
        ChoisitAide();
    });
}

void MdiGene::FichierLanguesModification_Click()
{
    ExecuteCommande([this] {
        if (!FermeZezarododod())
            return;
        AppelleService(Services.AffichePersona);
        // Opening the editor closed the chooser: its "<< Back" leads back there, once the
        // editor has closed (kept open for a translation not stored, it keeps the keys).
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Persona") && w->isVisible())
                if (auto* retour = w->findChild<QPushButton*>(QStringLiteral("Retour")))
                    connect(retour, &QPushButton::clicked, this, [editeur = QPointer<QWidget>(w)] {
                        // The QPointer becomes null if the editor is deleted, which counts as
                        // closed. The chooser reopens only if it is not already shown.
                        if (editeur && editeur->isVisible())
                            return;
                        if (!FenetreQuelGene())
                            AfficheQuelGene();
                    });
    });
}

void MdiGene::FichierConfigImpresora_Click() { ExecuteCommande([] { ReglageImprimante(); }); }

void MdiGene::FicImprimer_Click()
{
    ExecuteCommande([] {
        // The window in front prints its own work, and says itself what it lacks.
        const std::optional<TravailSuivi> travail = TravailDevant();
        // With nothing in front, or a window with no print function, the information message is
        // shown instead.
        if (!travail || !travail->imprime) {
            MsgBox(Texte(24), Icone::Information);
            return;
        }
        // Its print menu has no items to tick: each window prints its whole paper.
        travail->imprime(OptionsImpression{});
    });
}

void MdiGene::FicSauver_Click()
{
    ExecuteCommande([] {
        // The linkage computed in the window in front, whatever its file holds already.
        const std::optional<TravailSuivi> travail = TravailDevant();
        // The checks short-circuit in order: calcule is called only when both functions exist, and
        // a linkage that calcule reports as not computed is never written.
        if (!travail || !travail->enregistre || !travail->calcule || !travail->calcule()) {
            MsgBox(Texte(23), Icone::Information, Boutons::Ok, QStringLiteral(" "));
            return;
        }
        travail->enregistre();
    });
}

void MdiGene::FichierPropos_Click()
{
    // The toolbar stays disabled while the modal dialog runs and is re-enabled after
    // ExecuteCommande returns, whatever happened inside.
    barre->setEnabled(false);
    ExecuteCommande([this] {
        Propos propos(this, Propos::Programme::Zezarododod);
        propos.exec();
    });
    barre->setEnabled(true);
}

void MdiGene::FichierQuitte_Click()
{
    // Typed work in a window and a computed linkage not saved are asked about first, as
    // every command that closes them does; then the program ends at once.
    bool quitte = false;
    // quitte is set only inside the command; if the lambda does not reach the assignment, quitte
    // stays false and the program keeps running.
    ExecuteCommande([&quitte] { quitte = AccepteFermetureEtude(); });
    // std::_Exit ends the process at once, without returning to the event loop or running
    // destructors and atexit handlers.
    if (quitte)
        std::_Exit(0);
}

void MdiGene::closeEvent(QCloseEvent* event)
{
    // Ignoring the event first means a refused quit leaves the window open; an accepted quit never
    // returns here, because the process has ended.
    event->ignore();
    FichierQuitte_Click();
}

void MdiGene::Toolbar1_ButtonClick(const QString& cle)
{
    // Keys are tried in order: the chooser, then each mechanism's toolbar key, then the fixed
    // buttons. An unknown key does nothing.
    if (cle == QLatin1String("Zezarododod")) {
        ExecuteCommande([] {
            // The chooser opens only once the current window agreed to close.
            if (FermeZezarododod())
                AfficheQuelGene();
        });
        return;
    }
    for (const CleMecanisme& m : ClesMecanismes())
        if (cle == QLatin1String(m.bouton)) {
            ExecuteCommande([nom = QString::fromLatin1(m.fenetre)] { OuvreMecanisme(nom); });
            return;
        }
    // These handlers wrap themselves in ExecuteCommande, so they are called directly.
    if (cle == QLatin1String("Propos"))
        FichierPropos_Click();
    else if (cle == QLatin1String("Imprime"))
        FicImprimer_Click();
    else if (cle == QLatin1String("Sauve"))
        FicSauver_Click();
    else if (cle == QLatin1String("Quitter"))
        FichierQuitte_Click();
}

void MdiGene::Toolbar1_ButtonMenuClick(const QString& cle)
{
    // Drop-down keys differ from toolbar keys for one entry (Malte against CroixMalte), so the
    // element field is matched here.
    for (const CleMecanisme& m : ClesMecanismes())
        if (cle == QLatin1String(m.element)) {
            ExecuteCommande([nom = QString::fromLatin1(m.fenetre)] { OuvreMecanisme(nom); });
            return;
        }
}

void TraduitMdiGene(MdiGene* f)
{
    Traducteur t(f);
    // Each number is a text identifier passed to Texte.
    t.Legendes({{f->Fichier, 3},
                {f->FichierLangues, 10},
                {f->FichierLanguesTravail, 11},
                {f->FichierLanguesModification, 12},
                {f->FichierConfigImpresora, 4},
                {f->FichierPropos, 9},
                {f->FichierQuitte, 14},
                {f->FicImprimer(), 34},
                {f->FicSauver, 20}});
    // Each pair gives a button index and its tooltip text; separator positions 1, 3, 12, 15 and 17
    // get none. Bouton's result is used without a null check, so every index here must be a slot
    // ConstruitBarre filled.
    const std::pair<int, int> bulles[] = {{2, 62},  {4, 58},  {5, 144}, {6, 55},  {7, 57},  {8, 56},
                                          {9, 59},  {10, 60}, {11, 501}, {13, 51}, {14, 50}, {16, 63}, {18, 16}};
    for (const auto& [index, texte] : bulles)
        f->Bouton(index)->setToolTip(Texte(texte));
    // Drop-down entries 3 and 7 are separators and are skipped; each text number matches the
    // tooltip of the same mechanism's toolbar button.
    const std::pair<int, int> elements[] = {{1, 58}, {2, 144}, {4, 55}, {5, 57}, {6, 56}, {8, 59}, {9, 60}, {10, 501}};
    for (const auto& [index, texte] : elements)
        f->ElementDeroulant(index)->setText(Texte(texte));
}
