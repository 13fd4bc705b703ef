// Where the main window's commands go: Save and Print to the window in front, and the
// study commands to the windows that do the work (through Services).
#pragma once

#include "Configuration.h"
#include "state/Services.h"

#include <QString>
#include <functional>

// File > Sauvegarder: the window in front saves its work (a law its table, a cam study's
// window or the drum the save dialog); text 23 when it holds nothing computed to save.
void RouteSauvegarde();

// Before a command that ends the open study: AccepteAbandonEtude (state/Services.h),
// which FermeFenetres asks itself.

// File > Imprimer: the window in front prints its work (a cam study's window the study, item
// by item as the options select); text 24 when it holds nothing computed, 1921 when no study
// is open.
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
