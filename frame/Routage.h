// Where the main window's commands go: Save and Print to whichever study is open, and
// the study commands to the windows that do the work (through Services).
#pragma once

#include "Configuration.h"
#include "state/Services.h"

#include <QString>
#include <functional>

// File > Sauvegarder: text 23 when there is nothing to save; otherwise the open law
// window's save, or the cam save dialog.
void RouteSauvegarde();

// Before a command that ends the open study: AccepteAbandonEtude (state/Services.h),
// which FermeFenetres asks itself.

// File > Imprimer: text 24 when there is nothing to print; otherwise the first window
// whose calculation flag is set prints itself, or the cam of the current study is
// printed item by item as the options select.
void RouteImpression(const OptionsImpression& options);

// File > Ouvrir: a cam data file of any type; the study is then ready to print, not to save.
void RouteOuvrir();

// The toolbar's drop-down entries, by key; any other key does nothing.
void RouteElementMenu(const QString& cle);

// The study commands of the menus and toolbar buttons.
void RouteNouveau();                  // File > Nouveau: the cam type chooser
void RouteLoisStandard(bool modal);   // the standard-law chooser
void RouteLoisSpeciales();            // the special-law chooser
void RouteInerties();                 // the inertia calculator
void RoutePersona();                  // the language text editor
