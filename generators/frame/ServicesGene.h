// What the windows of Zezarododod offer one another: the mechanism windows register how
// they open (how they print and save, each window tells itself: SuitTravail); the main
// window offers its print switches and its workspace. Entries are filled at start-up, so
// the libraries need not link each other.
#pragma once

#include <QString>
#include <functional>
#include <map>

class QWidget;

struct ServicesGenerateurs {
    // Opening a mechanism window by its name ("BielPist", "Croixmal", ...). The caller has
    // already closed the other generator windows.
    std::map<QString, std::function<void()>> Ouvertures;

    // The main window's print menu item and toolbar button 13.
    std::function<void(bool)> ActiveFicImprimer;
    std::function<void(bool)> ActiveBoutonImprime;
    // Shows a window as a child of the main window.
    std::function<void(QWidget*)> AfficheFenetre;
};

inline ServicesGenerateurs ServicesGene;

// The print switches, through the main window when there is one.
void ActiveFicImprimer(bool actif);
void ActiveBoutonImprime(bool actif);
// Shows a mechanism window inside the main window (alone when there is none).
void AfficheFenetreGenerateur(QWidget* fenetre);

// Closes every generator window, the language editor and the chooser, once typed work in
// a window and a computed linkage not saved have been asked about (AccepteFermetureEtude);
// false, and nothing closed, when the user keeps either. Each closing step is guarded, the
// print switches are enabled again, and nothing is left to save.
bool FermeZezarododod();
// The same without a question: the caller has asked, or the program stops.
void FermeZezarodododAdmis();
// Closes the generator windows, then opens the mechanism window of this name; false
// when that window is not part of this program or the open linkage was kept.
bool OuvreMecanisme(const QString& nom);
