// Tornavel's start-up: the state, the exclusive database, the law table, the
// configuration file, the texts, then the main window.
#pragma once

#include <QString>

class MdiCamA;

// Prepares everything up to the main window, which is built but not shown. When the
// database or the law table cannot be loaded, shows why and returns false: the program
// must then end, no window having been shown. `dossier` replaces the program's own
// folder (tests).
bool Demarrage(const QString& dossier = QString());

// Shows the main window with no study open.
void FinDemarrage();

// The main window; null before Demarrage.
MdiCamA* FenetrePrincipale();

// What the frame offers the other modules (the main window as parent of study windows).
void EnregistreFrame();

// Closes the main window and the database (end of the program, and between tests).
void ArreteProgramme();
