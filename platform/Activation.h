// The activation given back. Whatever window the program opens over the one the person is
// in (a question, the save panel, a file or printer dialog, a chooser, a menu) and whatever
// program it starts over it (the help viewer), once it goes the window the person was in is
// active again and its focus field has the keys with its text selected: Shift+Tab, Tab or a
// digit then do what they do in that window. No window manager may do it (a bare display
// leaves the keyboard on the root window), and keys reaching an inactive window select
// nothing, so they would append.
#pragma once

class QProcess;
class QWidget;

// Starts watching every top-level window of the program: done by the field marks the
// first time a field is marked (Champs.cpp), before any window that holds one shows.
void SuitActivation();

// A program started over the windows (the help viewer): when it ends, the window that was
// active as it started (or the one the person was in last) is given the activation back.
void RendActivationALaFin(QProcess* programme);

// The window the person was in last (the active one, else the last active one still shown).
QWidget* FenetreDeLaPersonne();
