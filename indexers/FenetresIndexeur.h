// Where the indexer windows live: children of the main window when there is one
// (Services.AfficheFenetreEtude), top-level windows otherwise (tests, no frame).
#pragma once

class QWidget;

void MontreFenetreIndexeur(QWidget* fenetre);
// Closes the window with its frame in the main window, both deleted.
void FermeFenetreIndexeur(QWidget* fenetre);
