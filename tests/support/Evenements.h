// Driving a shown window as a person does: real mouse clicks and keys through the
// platform, so the focus moves (and the widgets react) exactly as they do on screen.
#pragma once

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

// Shows the window and waits until it is the active one (focus events need it).
void MontreActive(QWidget* fenetre);
// A left click in the middle of a widget.
void Clique(QWidget* w);
// Opens the combo's list with the mouse and clicks the entry `texte` in it.
void ChoisitALaSouris(QComboBox* liste, const QString& texte);
// Clicks the entry `texte` of a list box.
void CliqueElement(QListWidget* liste, const QString& texte);
// Keys to the widget that has the focus now.
void Tape(const QString& texte);
void Entree();
void Tab();
// The widget that has the focus now (null when none).
QWidget* Focus();
