// The loader mechanism: each kind of control, reached by the member that holds it (toolbar buttons by key), gets its text.
#include "localisation/Traducteur.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds one control of each kind the Traducteur writes, each with an object name, in a window
// named "Essai" that error messages must quote.
struct Fenetre : QMainWindow {
    Fenetre()
    {
        setObjectName(QStringLiteral("Essai"));
        auto* menu = menuBar()->addMenu(QStringLiteral("Menu"));
        menu->setObjectName(QStringLiteral("Fichier"));
        auto* element = new QAction(QStringLiteral("Element"), this);
        element->setObjectName(QStringLiteral("FichierNouveau"));
        menu->addAction(element);
        auto* central = new QWidget(this);
        setCentralWidget(central);
        label = new QLabel(central);
        label->setObjectName(QStringLiteral("Label1"));
        bouton = new QPushButton(central);
        bouton->setObjectName(QStringLiteral("Calculer"));
        cadre = new QGroupBox(central);
        cadre->setObjectName(QStringLiteral("Frame1"));
        onglets = new QTabWidget(central);
        onglets->setObjectName(QStringLiteral("SSTab1"));
        // Exactly two tabs: index 1 is valid, while 2 and -1 lie outside the range.
        onglets->addTab(new QWidget, QStringLiteral("a"));
        onglets->addTab(new QWidget, QStringLiteral("b"));
        barre = addToolBar(QStringLiteral("barre"));
        barre->setObjectName(QStringLiteral("Toolbar1"));
        // A toolbar action that is not a child of the window, as an action group may make it.
        proprietaire = new QObject;
        auto* b = new QAction(QStringLiteral("N"), proprietaire);
        b->setObjectName(QStringLiteral("Nouveau"));
        // The drop-down menu hangs on the toolbar button "Nouveau"; its item "NouveauAngulaire" is
        // reached through the button's key, then the item's object name.
        auto* m = new QMenu(this);
        auto* e = m->addAction(QStringLiteral("x"));
        e->setObjectName(QStringLiteral("NouveauAngulaire"));
        b->setMenu(m);
        barre->addAction(b);
        bouton1 = b;
        element1 = e;
        menuFichier = menu;
        elementMenu = element;
    }
    // Deleting the owner deletes the toolbar action, which is not a Qt child of the window; the
    // menu m is a child of the window and goes with it.
    ~Fenetre() override { delete proprietaire; }
    QLabel* label;
    QPushButton* bouton;
    QGroupBox* cadre;
    QTabWidget* onglets;
    QToolBar* barre;
    QObject* proprietaire;
    QAction* bouton1;
    QAction* element1;
    QMenu* menuFichier;
    QAction* elementMenu;
};

// Neither "Ouvre" among the toolbar buttons nor "Autre" in the drop-down of "Nouveau" exists; each
// lookup must throw rather than do nothing.
TEST(Traducteur, UnBoutonOuUnElementDeBarreAbsentEstNommeDansLErreur)
{
    Fenetre f;
    Traducteur t(&f);
    const struct {
        const char* cas;
        std::function<void()> appel;
    } cas[] = {
        {"toolbar button", [&] { t.BulleBouton(f.barre, QStringLiteral("Ouvre"), QStringLiteral("x")); }},
        {"drop-down item",
         [&] { t.TexteElement(f.barre, QStringLiteral("Nouveau"), QStringLiteral("Autre"), QStringLiteral("x")); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_THROW(c.appel(), ErreurExecution);
    }
    // Repeats the call to read the message, which must name the missing key "Ouvre".
    try {
        t.BulleBouton(f.barre, QStringLiteral("Ouvre"), QStringLiteral("x"));
    } catch (const ErreurExecution& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Ouvre")));
    }
}

// Each setter returns the Traducteur so the calls chain on a temporary; Legendes takes control and
// text-number pairs and writes Texte(n) into each control.
TEST(Traducteur, EcritChaqueSorteDeControleParSonMembre)
{
    Fenetre f;
    Traducteur(&f)
        .Titre(QStringLiteral("Titre"))
        .Legende(f.menuFichier, QStringLiteral("&File"))
        .Legende(f.elementMenu, QStringLiteral("New"))
        .Legende(f.cadre, QStringLiteral("Segments"))
        .Onglet(f.onglets, 1, QStringLiteral("Curves"))
        .Legendes({{f.label, 270}, {f.bouton, 174}})
        .Bulle(f.bouton, QStringLiteral("Runs the calculation"))
        .BulleBouton(f.barre, QStringLiteral("Nouveau"), QStringLiteral("New study"))
        .TexteElement(f.barre, QStringLiteral("Nouveau"), QStringLiteral("NouveauAngulaire"),
                      QStringLiteral("Disc cam"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Titre"));
    EXPECT_EQ(f.menuFichier->title(), QStringLiteral("&File"));
    EXPECT_EQ(f.elementMenu->text(), QStringLiteral("New"));
    EXPECT_EQ(f.cadre->title(), QStringLiteral("Segments"));
    EXPECT_EQ(f.onglets->tabText(1), QStringLiteral("Curves"));
    // Only the tab at the given index is renamed; tab 0 keeps its caption.
    EXPECT_EQ(f.onglets->tabText(0), QStringLiteral("a"));
    EXPECT_EQ(f.label->text(), Texte(270));
    EXPECT_EQ(f.bouton->text(), Texte(174));
    EXPECT_EQ(f.bouton->toolTip(), QStringLiteral("Runs the calculation"));
    EXPECT_EQ(f.bouton1->toolTip(), QStringLiteral("New study"));
    EXPECT_EQ(f.element1->text(), QStringLiteral("Disc cam"));
}

// A null member, meaning a control never built, and a tab index outside 0 to 1 each throw; the
// message names the window's object name "Essai".
TEST(Traducteur, UnMembreJamaisFaitOuUnOngletAuDelaDuDernierEstUneErreur)
{
    Fenetre f;
    Traducteur t(&f);
    QLabel* jamaisFait = nullptr;
    EXPECT_THROW(t.Legende(jamaisFait, QStringLiteral("x")), ErreurExecution);
    EXPECT_THROW(t.Legendes({{jamaisFait, 270}}), ErreurExecution);
    EXPECT_THROW(t.Bulle(jamaisFait, QStringLiteral("x")), ErreurExecution);
    EXPECT_THROW(t.Onglet(f.onglets, 2, QStringLiteral("x")), ErreurExecution);
    EXPECT_THROW(t.Onglet(f.onglets, -1, QStringLiteral("x")), ErreurExecution);
    try {
        t.Legende(jamaisFait, QStringLiteral("x"));
    } catch (const ErreurExecution& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Essai")));
    }
}

} // namespace
