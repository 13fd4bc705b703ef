// Where the study windows live: children of the main window when there is one
// (Services.AfficheFenetreEtude), top-level windows otherwise (tests, no frame). Hiding
// and closing act on the window's frame, so a hidden study leaves no empty frame behind.
#pragma once

class QWidget;

void MontreFenetreEtude(QWidget* fenetre);
void CacheFenetreEtude(QWidget* fenetre);
// Closes the window with its frame in the main window, both deleted.
void FermeFenetreEtude(QWidget* fenetre);
bool FenetreEtudeVisible(const QWidget* fenetre);
