// Where the cam design windows live: children of the main window when there is one
// (Services.AfficheFenetreEtude), top-level windows otherwise (tests, no frame). Hiding
// and closing act on the window's frame, so a hidden study leaves no empty frame behind.
#pragma once

class QWidget;

void MontreFenetreEtude(QWidget* fenetre);
void CacheFenetreEtude(QWidget* fenetre);
void FermeFenetreEtude(QWidget* fenetre);
bool FenetreEtudeVisible(const QWidget* fenetre);

// Every study window closed through the closers registered in Services; a closer that
// fails is skipped. The main program's own closing does the same and also clears the
// flags of the law and indexer windows; this library does not link the frame.
void FermeFenetres();

// Erreur false when no animation runs; otherwise text 435, the animated window brought
// forward, and Erreur true.
void ControleAnimation();
