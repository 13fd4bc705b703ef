// The printer set-up of File > Configuration de l'imprimante: the system's print dialog
// on the printer settings that the program's printouts start from.
#pragma once

#include <functional>

class QPrinter;

// The printer settings chosen by the user (printer, paper, orientation), kept for the run.
QPrinter& ImprimanteReglee();

// Shows the set-up dialog; false when cancelled. In the scripted mode of the dialogs
// nothing is shown and the answer is false, unless a test installed its own dialog.
bool ReglageImprimante();

// Tests: replaces the dialog (an empty function puts the system's dialog back).
void DefinitDialogueReglage(std::function<bool(QPrinter&)> dialogue);
