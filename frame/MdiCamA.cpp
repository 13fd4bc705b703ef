/*
 * Builds the main window: a study area that paints its own background, the menus and the toolbar,
 * whose actions all lead to the route functions, most of them through ExecuteCommande. The print
 * options are checkable menu actions: Options reads them when printing or saving the
 * configuration, and DecocheOptions can only uncheck them. Each study window shown by
 * AfficheFenetreEtude gets a CadreEtude frame and a SuiviFenetre filter that keep frame and window
 * in step. The constructor builds the menus before the toolbar, and both must exist before
 * Options, DecocheOptions or any click handler is used.
 */
#include "MdiCamA.h"

#include "Dessins.h"
#include "Divers.h"
#include "Propos.h"
#include "Routage.h"
#include "localisation/Textes.h"
#include "TraduitCadre.h"
#include "platform/Champs.h"
#include "platform/Placement.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/ReglageImprimante.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>

// Repaints the whole viewport background on every paint, so the picture follows the area's current
// size.
void ZoneEtudes::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    DessineFond(p, viewport()->rect());
}

namespace {

// The frame of a study window. It destroys its window first, while the frame is still
// whole: the window's last events then never reach a frame half destroyed.
class CadreEtude : public QMdiSubWindow {
public:
    // With WA_DeleteOnClose, closing the frame destroys it, and its destructor then destroys the
    // study window it holds.
    CadreEtude() { setAttribute(Qt::WA_DeleteOnClose); }
    ~CadreEtude() override
    {
        // Set before the window is deleted: deleting it runs SuiviFenetre's Hide handling and its
        // destructor, and both check this flag so they neither hide nor schedule the deletion of a
        // frame already being destroyed.
        enDestruction = true;
        delete widget();
    }
    bool enDestruction = false;
};

// Hides the frame of a study window when the window closes itself, and removes the
// frame when the window is destroyed.
class SuiviFenetre : public QObject {
public:
    // Parented to the study window, so the filter dies with the window; that death is what removes
    // the frame.
    SuiviFenetre(QWidget* fenetre, CadreEtude* cadre) : QObject(fenetre), cadre(cadre) {}
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* w = static_cast<QWidget*>(objet);
        // Only a window hidden on its own counts: when the frame itself is hidden, the window gets
        // a Hide event but is still visible relative to the frame, so the frame is left alone.
        if (evenement->type() == QEvent::Hide && cadre && !cadre->enDestruction && !w->isVisibleTo(cadre))
            cadre->hide();
        // Returns false so the window still receives every event.
        return false;
    }
    ~SuiviFenetre() override
    {
        // deleteLater rather than delete, because this runs while the window is being destroyed
        // inside the frame. The call is skipped when the frame is gone or is the one doing the
        // destroying.
        if (cadre && !cadre->enDestruction)
            cadre->deleteLater();
    }

private:
    // A QPointer turns null when the frame is deleted, so neither the filter nor the destructor
    // touches a freed frame.
    QPointer<CadreEtude> cadre;
};

} // namespace

MdiCamA::MdiCamA(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MdiCamA"));
    setWindowTitle(QStringLiteral("Tornavel"));
    setWindowIcon(IconeProgramme());
    zone = new ZoneEtudes(this);
    zone->setObjectName(QStringLiteral("ZoneEtudes"));
    setCentralWidget(zone);
    ConstruitMenus();
    ConstruitBarre();

    // The help key, from any window of the program.
    InstalleToucheAide(this);

    resize(1024, 720);
    Etat.Came->PointsParDegre = 1;
}

// Stores the new menu in the given member and returns it, so one expression can both create and
// add it.
QMenu* MdiCamA::Menu(QMenu*& membre, QWidget* parent, const QString& nom, const QString& legende)
{
    auto* m = membre = new QMenu(legende, parent);
    m->setObjectName(nom);
    return m;
}

// The action is parented to the window and its triggered signal calls the given member function on
// this window. The action is also stored in the member passed by reference.
QAction* MdiCamA::Action(QAction*& membre, const QString& nom, const QString& legende, void (MdiCamA::*commande)())
{
    auto* a = membre = new QAction(legende, this);
    a->setObjectName(nom);
    connect(a, &QAction::triggered, this, [this, commande] { (this->*commande)(); });
    return a;
}

// Options start checked; since DecocheOptions only unchecks, a saved configuration can turn
// options off but never back on.
QAction* MdiCamA::Option(const QString& nom, const QString& legende)
{
    // Checking or unchecking changes the option in memory only.
    auto* a = new QAction(legende, this);
    a->setObjectName(nom);
    a->setCheckable(true);
    a->setChecked(true);
    return a;
}

void MdiCamA::ConstruitMenus()
{
    QMenu* fichier = Menu(menuFichier, menuBar(), QStringLiteral("Fichier"), QStringLiteral("&Fichier"));
    menuBar()->addMenu(fichier);
    fichier->addAction(Action(
        fichierNouveau, QStringLiteral("FichierNouveau"), QStringLiteral("&Nouveau"), &MdiCamA::FichierNouveau_Click));
    fichier->addAction(Action(
        fichierOuvrir, QStringLiteral("FichierOuvrir"), QStringLiteral("&Ouvrir"), &MdiCamA::FichierOuvrir_Click));
    fichier->addAction(Action(fichierSauvegarde, QStringLiteral("FichierSauvegarde"), QStringLiteral("&Sauvegarder"),
        &MdiCamA::FichierSauvegarde_Click));
    fichier->addSeparator();
    QMenu* langues = Menu(menuLangues, fichier, QStringLiteral("FichierLangues"), QStringLiteral("&Langues"));
    fichier->addMenu(langues);
    QMenu* travail
        = Menu(menuTravail, langues, QStringLiteral("FichierLanguesTravail"), QStringLiteral("Langue de &travail"));
    langues->addMenu(travail);
    // All NbElementsMenuLangues language entries are made here, numbered from 1. Only the first is
    // visible, with a placeholder caption; the rest stay hidden and empty. The captured index i is
    // the 1-based index that FichierLanguesDisponibles_Click checks.
    for (int i = 1; i <= NbElementsMenuLangues; ++i) {
        auto* a = new QAction(i == 1 ? QStringLiteral("Langue1") : QString(), this);
        a->setObjectName(QStringLiteral("FichierLanguesDisponibles%1").arg(i));
        a->setVisible(i == 1);
        connect(a, &QAction::triggered, this, [this, i] { FichierLanguesDisponibles_Click(i); });
        travail->addAction(a);
        languesDisponibles.append(a);
    }
    langues->addAction(Action(fichierLanguesModification, QStringLiteral("FichierLanguesModification"),
        QStringLiteral("&Modification"), &MdiCamA::FichierLanguesModification_Click));
    fichier->addAction(Action(fichierConfigImpresora, QStringLiteral("FichierConfigImpresora"),
        QStringLiteral("&Configuration de l'imprimante"), &MdiCamA::FichierConfigImpresora_Click));
    fichier->addSeparator();
    fichier->addAction(Action(
        fichierPropos, QStringLiteral("FichierPropos"), QStringLiteral("&A propos"), &MdiCamA::FichierPropos_Click));
    fichier->addSeparator();
    fichier->addAction(Action(
        fichierQuitte, QStringLiteral("FichierQuitte"), QStringLiteral("&Quitter"), &MdiCamA::FichierQuitte_Click));

    QMenu* imprimer = Menu(menuImprimer, menuBar(), QStringLiteral("FicImprimer"), QStringLiteral("&Imprimer"));
    menuBar()->addMenu(imprimer);
    ficImprimerDonnees = Option(QStringLiteral("FicImprimerDonnees"), QStringLiteral("Données"));
    ficImprimerGraphMouvement
        = Option(QStringLiteral("FicImprimerGraphMouvement"), QStringLiteral("Graphes du mouvement"));
    ficImprimerFicImprimerGraph
        = Option(QStringLiteral("FicImprimerFicImprimerGraph"), QStringLiteral("Graphe des efforts"));
    ficImprimerPointLoi = Option(QStringLiteral("FicImprimerPointLoi"), QStringLiteral("Points de la loi"));
    ficImprimerPointForces = Option(QStringLiteral("FicImprimerPointForces"), QStringLiteral("Points des efforts"));
    ficImprimerPointsRemarq = Option(QStringLiteral("FicImprimerPointsRemarq"), QStringLiteral("Points remarquables"));
    ficImprimerProfil = Option(QStringLiteral("FicImprimerProfil"), QStringLiteral("Profil"));
    imprimer->addAction(ficImprimerDonnees);
    imprimer->addSeparator();
    imprimer->addAction(ficImprimerGraphMouvement);
    imprimer->addAction(ficImprimerFicImprimerGraph);
    imprimer->addSeparator();
    imprimer->addAction(ficImprimerPointLoi);
    imprimer->addAction(ficImprimerPointForces);
    imprimer->addSeparator();
    imprimer->addAction(ficImprimerPointsRemarq);
    imprimer->addAction(ficImprimerProfil);
    imprimer->addSeparator();
    imprimer->addAction(Action(ficImprimerImprimer, QStringLiteral("FicImprimerImprimer"), QStringLiteral("&Imprimer"),
        &MdiCamA::FicImprimerImprimer_Click));
    imprimer->addSeparator();
    imprimer->addAction(Action(ficImprimerSauveImpre, QStringLiteral("FicImprimerSauveImpre"),
        QStringLiteral("Sauver les options d'impression"), &MdiCamA::FicImprimerSauveImpre_Click));

    QMenu* classiques
        = Menu(menuClassiques, menuBar(), QStringLiteral("FichierClasiques"), QStringLiteral("&Classiques"));
    menuBar()->addMenu(classiques);
    classiques->addAction(Action(fichierClasiquesLoisStad, QStringLiteral("FichierClasiquesLoisStad"),
        QStringLiteral("Lois &standard"), &MdiCamA::FichierClasiquesLoisStad_Click));
    classiques->addAction(Action(fichierClasiquesLoisSpe, QStringLiteral("FichierClasiquesLoisSpe"),
        QStringLiteral("Lois s&péciales"), &MdiCamA::FichierClasiquesLoisSpe_Click));
    classiques->addSeparator();
    classiques->addAction(Action(fichierClasiquesInerties, QStringLiteral("FichierClasiquesInerties"),
        QStringLiteral("&Inerties"), &MdiCamA::FichierClasiquesInerties_Click));
}

// A toolbar button with a drop-down menu. A "-" key in the list adds a separator. Any other key
// adds an item that calls Toolbar1_ButtonMenuClick with that key, while the button itself calls
// Toolbar1_ButtonClick with cle.
QAction* MdiCamA::BoutonDeroulant(const QString& cle, const QList<QPair<QString, QString>>& elements)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Menu") + cle);
    for (const auto& [cleElement, legende] : elements) {
        if (cleElement == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        auto* a = menu->addAction(legende);
        a->setObjectName(cleElement);
        connect(a, &QAction::triggered, this, [this, k = cleElement] { Toolbar1_ButtonMenuClick(k); });
    }
    auto* bouton = new QAction(IconeBarre(cle), cle, this);
    bouton->setObjectName(cle);
    bouton->setMenu(menu);
    connect(bouton, &QAction::triggered, this, [this, cle] { Toolbar1_ButtonClick(cle); });
    barre->addAction(bouton);
    // The tool button only exists once the action is in the toolbar. MenuButtonPopup splits it:
    // the face triggers the button's own command and the arrow opens the list.
    if (auto* b = qobject_cast<QToolButton*>(barre->widgetForAction(bouton)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    return bouton;
}

void MdiCamA::ConstruitBarre()
{
    barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("Toolbar1"));
    barre->setMovable(false);
    barre->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, barre);

    // Plain buttons: a picture from IconeBarre and a click routed through Toolbar1_ButtonClick by
    // the same key.
    auto bouton = [this](const QString& cle) {
        auto* a = new QAction(IconeBarre(cle), cle, this);
        a->setObjectName(cle);
        connect(a, &QAction::triggered, this, [this, cle] { Toolbar1_ButtonClick(cle); });
        barre->addAction(a);
    };
    // The first button carries no picture and does nothing: a margin before the others.
    auto* marge = new QWidget(barre);
    marge->setObjectName(QStringLiteral("Toolbar1Bouton1"));
    marge->setFixedWidth(6);
    barre->addWidget(marge);
    // The item keys are what RouteElementMenu receives, such as "NouveauConjug" for the conjugate
    // cams entry.
    BoutonDeroulant(QStringLiteral("Nouveau"), {{"NouveauAngulaire", "Came plate à bras oscillant"},
                                                 {"NouveauLineaire", "Came plate à poussoir"},
                                                 {"NouveauConjug", "Cames conjuguées"},
                                                 {"-", ""},
                                                 {"NouveauCylindre", "Came cylindrique à poussoir"},
                                                 {"NouveauOscillation", "Came cylindrique à bras oscillant"},
                                                 {"-", ""},
                                                 {"NouveauGlobiqueIndexeur", "Indexeur globique"},
                                                 {"NouveauGlobiqueOscillateur", "Oscillateur globique"}});
    BoutonDeroulant(QStringLiteral("Ouvre"), {{"ProfilPlatAngulaire", "Came plate à bras oscillant"},
                                               {"ProfilPlatLineaire", "Came plate à poussoir"},
                                               {"-", ""},
                                               {"ProfilCylindrique", "Came cylindrique à poussoir"},
                                               {"ProfilCylindriqueOsc", "Came cylindrique à bras oscillant"},
                                               {"-", ""},
                                               {"ProfilConjugueesOsc", "Cames conjuguées"}});
    barre->addSeparator();
    // Standard motion laws; the button's face calls RouteLoisStandard(true) in
    // Toolbar1_ButtonClick.
    BoutonDeroulant(QStringLiteral("LoisMouvement"),
                    {{"MS", "MS"},       {"MSC15", "MSC 15"},  {"MSC20", "MSC 20"}, {"MSC25", "MSC 25"},
                     {"MSC33", "MSC 33"}, {"MSC50", "MSC 50"},  {"MSC66", "MSC 66"}, {"MSC80", "MSC 80"},
                     {"-", ""},          {"MSPerso", "MS personnalisée"}, {"-", ""},
                     {"Harmonique", "Harmonique"}, {"Cycloide", "Cycloïde"}, {"-", ""},
                     {"MT", "MT"},       {"MTC50", "MTC 50"}});
    BoutonDeroulant(QStringLiteral("LoisMouvementSpe"),
                    {{"MSH", "MSH"}, {"MSHC20", "MSHC 20"}, {"MSHC33", "MSHC 33"}, {"MSHC50", "MSHC 50"},
                     {"MSHDissyme", "MSH dissymétrique"}, {"-", ""}, {"Liquides", "Liquides"},
                     {"AvanceRapide", "Avance rapide"}, {"-", ""}, {"Hesser", "Hesser"}});
    barre->addSeparator();
    bouton(QStringLiteral("Inerties"));
    barre->addSeparator();
    bouton(QStringLiteral("Sauve"));
    bouton(QStringLiteral("Imprime"));
    barre->addSeparator();
    bouton(QStringLiteral("Propos"));
    barre->addSeparator();
    bouton(QStringLiteral("Quitter"));
}

// Reads the current check marks, so a print or save always uses the choices as they stand at that
// moment.
OptionsImpression MdiCamA::Options() const
{
    OptionsImpression o;
    o.Profil = ficImprimerProfil->isChecked();
    o.Donnees = ficImprimerDonnees->isChecked();
    o.GraphForces = ficImprimerFicImprimerGraph->isChecked();
    o.GraphMouvement = ficImprimerGraphMouvement->isChecked();
    o.PointForces = ficImprimerPointForces->isChecked();
    o.PointLoi = ficImprimerPointLoi->isChecked();
    o.PointsRemarq = ficImprimerPointsRemarq->isChecked();
    return o;
}

// Unchecks each option that is false in o and leaves the others as they are. Example: with all
// seven checked and only o.Profil false, only the Profil entry ends up unchecked.
void MdiCamA::DecocheOptions(const OptionsImpression& o)
{
    if (!o.Profil) ficImprimerProfil->setChecked(false);
    if (!o.Donnees) ficImprimerDonnees->setChecked(false);
    if (!o.GraphForces) ficImprimerFicImprimerGraph->setChecked(false);
    if (!o.GraphMouvement) ficImprimerGraphMouvement->setChecked(false);
    if (!o.PointForces) ficImprimerPointForces->setChecked(false);
    if (!o.PointLoi) ficImprimerPointLoi->setChecked(false);
    if (!o.PointsRemarq) ficImprimerPointsRemarq->setChecked(false);
}

// Only ErreurExecution is caught and shown as a warning; any other exception from
// EcritConfiguration goes on to the caller.
void MdiCamA::SauveConfiguration()
{
    try {
        EcritConfiguration(Etat.CheminAppli + FichierConfiguration(), Options(), Etat.LangueTravail);
    } catch (const ErreurExecution& e) {
        MsgBox(e.Message(), Icone::Exclamation);
    }
}

// A null window is ignored. A window whose parent is already a frame in this area reuses that
// frame. Any other window gets a new CadreEtude and a SuiviFenetre, so one window never ends up
// with two frames.
void MdiCamA::AfficheFenetreEtude(QWidget* fenetre)
{
    if (!fenetre)
        return;
    auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
    if (!cadre || cadre->mdiArea() != zone) {
        auto* nouveau = new CadreEtude;
        nouveau->setWidget(fenetre);
        zone->addSubWindow(nouveau);
        fenetre->installEventFilter(new SuiviFenetre(fenetre, nouveau));
        cadre = nouveau;
    }
    // The window is shown before its frame, and both before AgranditAuBesoin, so sizes are
    // measured on visible widgets before the focus is set and the frame becomes the active one.
    fenetre->show();
    cadre->show();
    // Captions written before the window was shown may call for more room.
    AgranditAuBesoin(fenetre);
    DonneFocusAuPremierChamp(fenetre);
    zone->setActiveSubWindow(cadre);
}

void MdiCamA::FichierNouveau_Click() { ExecuteCommande(RouteNouveau); }
void MdiCamA::FichierOuvrir_Click() { ExecuteCommande(RouteOuvrir); }
void MdiCamA::FichierSauvegarde_Click() { ExecuteCommande(RouteSauvegarde); }
// The options are read inside the command, when it runs, not when the menu was built.
void MdiCamA::FicImprimerImprimer_Click() { ExecuteCommande([this] { RouteImpression(Options()); }); }
void MdiCamA::FicImprimerSauveImpre_Click() { SauveConfiguration(); }
void MdiCamA::FichierLanguesModification_Click() { ExecuteCommande(RoutePersona); }
// The menu passes false to RouteLoisStandard, while the LoisMouvement toolbar button passes true.
void MdiCamA::FichierClasiquesLoisStad_Click() { ExecuteCommande([] { RouteLoisStandard(false); }); }
void MdiCamA::FichierClasiquesLoisSpe_Click() { ExecuteCommande(RouteLoisSpeciales); }
void MdiCamA::FichierClasiquesInerties_Click() { ExecuteCommande(RouteInerties); }
void MdiCamA::FichierConfigImpresora_Click() { ExecuteCommande([] { ReglageImprimante(); }); }

void MdiCamA::FichierLanguesDisponibles_Click(int index)
{
    // The index is 1-based; any value outside 1..languesDisponibles.size() does nothing.
    if (index < 1 || index > languesDisponibles.size())
        return;
    QAction* element = languesDisponibles[index - 1];
    ExecuteCommande([this, element] {
        // The switch closes the study first: a computed one not saved is offered for saving
        // in the language it was computed in, and a study kept open keeps the language.
        if (!FermeFenetres())
            return;
        // An entry's data gives the language name when set; otherwise its visible caption is used.
        const QVariant nom = element->data();
        Etat.LangueTravail = nom.isValid() ? nom.toString() : element->text();
        // Order matters: the texts are loaded for the new language, the configuration is saved
        // with it, then the menus are retranslated, and ChoisitAide picks the help file from the
        // LangueTravail just set.
        ChargeTextes();
        SauveConfiguration();
        TraduitMdiCamA(*this);
        ChoisitAide();
    });
}

void MdiCamA::FichierPropos_Click()
{
    // The toolbar stays disabled while the modal about box is open and is enabled again once
    // ExecuteCommande returns.
    barre->setEnabled(false);
    ExecuteCommande([this] {
        Propos propos(this);
        propos.exec();
    });
    barre->setEnabled(true);
}

void MdiCamA::FichierQuitte_Click()
{
    // Typed work in a window and a computed study not saved are asked about first; then the
    // program ends at once, even from inside an animation loop. The database file is
    // consistent between commands.
    bool quitte = false;
    // quitte stays false unless the command runs and AccepteFermetureEtude accepts.
    ExecuteCommande([&quitte] { quitte = AccepteFermetureEtude(); });
    if (quitte)
        std::_Exit(0);
}

void MdiCamA::closeEvent(QCloseEvent* event)
{
    // The close is always refused; the window only goes away through the _Exit in
    // FichierQuitte_Click.
    event->ignore();
    FichierQuitte_Click();
}

// The keys are the toolbar keys from ConstruitBarre; any other key does nothing.
void MdiCamA::Toolbar1_ButtonClick(const QString& cle)
{
    if (cle == QLatin1String("Nouveau"))
        FichierNouveau_Click();
    else if (cle == QLatin1String("Ouvre"))
        FichierOuvrir_Click();
    else if (cle == QLatin1String("LoisMouvement"))
        ExecuteCommande([] { RouteLoisStandard(true); });
    else if (cle == QLatin1String("LoisMouvementSpe"))
        ExecuteCommande(RouteLoisSpeciales);
    else if (cle == QLatin1String("Inerties"))
        FichierClasiquesInerties_Click();
    else if (cle == QLatin1String("Sauve"))
        FichierSauvegarde_Click();
    else if (cle == QLatin1String("Imprime"))
        FicImprimerImprimer_Click();
    else if (cle == QLatin1String("Propos"))
        FichierPropos_Click();
    else if (cle == QLatin1String("Quitter"))
        FichierQuitte_Click();
}

void MdiCamA::Toolbar1_ButtonMenuClick(const QString& cle)
{
    // The menu item's key, as given in ConstruitBarre, is handed to RouteElementMenu unchanged.
    ExecuteCommande([&cle] { RouteElementMenu(cle); });
}
