// Where the cam design windows live: children of the main window when there is one
// (Services.AfficheFenetreEtude), top-level windows otherwise (tests, no frame). Hiding
// and closing act on the window's frame, so a hidden study leaves no empty frame behind.
#pragma once

#include "state/Services.h" // FermeFenetres, ControleAnimation

class QWidget;

void MontreFenetreEtude(QWidget* fenetre);
void CacheFenetreEtude(QWidget* fenetre);
void FermeFenetreEtude(QWidget* fenetre);
bool FenetreEtudeVisible(const QWidget* fenetre);
