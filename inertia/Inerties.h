// The inertia calculator window: toolbar and menus of kinds and commands, the kind's
// picture, the input panel, the results with the add and take-back buttons, and the
// list of solids with its totals. Its state and commands live in Calculateur; the
// window shows that state and passes its events on.
#pragma once

#include "Calculateur.h"
#include "state/ControlesChamps.h"
#include "state/SaisieNotee.h"

#include <QDialog>
#include <map>

class Grille;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolBar;

class Inerties : public QDialog {
    Q_OBJECT
public:
    explicit Inerties(QWidget* parent = nullptr);
    ~Inerties() override;
    // The window while it is open; null otherwise.
    static Inerties* Ouverte();

    Calculateur& Etats() { return calc; }

    // Commands, as the menus, the toolbar and the buttons run them.
    void M_InertieSolidesCentres_Click();
    void M_InertieSolidesEscentres_Click();
    void M_InertieSolidesDivers_Click();
    void M_InertieImprime_Click();
    // Quit, Escape and the close box ask before a list of solids is dropped.
    void M_InertieFinCalcul_Click();
    void Ok_Click();
    void reject() override;
    void Plus_Click();
    void Moins_Click();
    void Toolbar2_ButtonClick(int position);
    // A kind's menu item (code 1 to 20).
    void ChoixSolide(int code);
    void MasseTotal_Click();
    void MasseSpecifique_Click();
    void Grille1_Click();
    void Grille2_Click();
    void Grille1_DblClick();

    // The toolbar's buttons in position order (separators included).
    QAction* Bouton(int position) const { return boutons.at(position - 1); }

    // A kind's menu item (code 1 to 20).
    QAction* MenuSolide(int code) const { return menusSolides.at(code); }

    QMenu *M_Inertie, *M_ObjetCentre, *M_ObjetExcentre, *M_ObjetDivers;
    QAction *M_InertieSolidesCentres, *M_InertieSolidesEscentres, *M_InertieSolidesDivers, *M_InertieImprime,
        *M_InertieFinCalcul;
    QToolBar* Toolbar2;
    QLabel *Image1, *Image2, *Image3;
    QLineEdit *Text1, *Text2, *Text3, *Text5, *Text6, *Text7, *Text8;
    QRadioButton *MasseTotal, *MasseSpecifique;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
    QLabel *Label21, *Label22, *Label23, *Label24, *Label25;
    QPushButton *Plus, *Moins, *Ok;
    Grille *Grille1, *Grille2;

private:
    // True when the window may close: an empty list and no solid typed and left out of it,
    // or the user lets them go.
    bool AccepteFermeture();
    // The window's parts, made from their descriptions.
    void ConstruitMenus(QMenuBar* barreMenus);
    void ConstruitBarre();
    QFrame* ConstruitSaisie();
    QFrame* ConstruitResultats();
    void BrancheChamps();
    void ElargitLegendes(QFrame* Picture3);
    // Runs a command on the state: reads the fields first, shows the state after; a
    // run-time error ends that command alone.
    void Commande(const std::function<void()>& commande);
    RegleEntreChamps regleSolide; // the dimensions of the solid between them
    bool enCommande = false; // a command runs or the state is shown: fields written are no new input
    void LitChamps();
    void Montre();
    void MontreListe();
    void ElargitColonnes();
    void MontreGroupe(int premier, int dernier);
    void AligneGrilles(Grille* source, Grille* cible);

    Calculateur calc;
    // The fields as opened, as a kind chose them or as "+" left them for the next solid.
    SaisieNotee saisie;
    std::vector<QAction*> boutons;
    std::map<int, QAction*> menusSolides;
    int iconeMontree = -1;
};

// The main window's inertia command: the calculator, modal and fresh.
void AfficheInerties();
