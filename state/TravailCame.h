// The open cam study as each of its windows tells it to File > Print and File > Save (the data
// windows, the results, the conjugate pair): one study, its document (state/DocumentCame.h) and
// the results on show (state/CalculCame.h) answer, whichever of its windows is in front.
#pragma once

class QWidget;

// The window `fenetre` is one of the cam study's, for as long as it lives: Print prints the
// items ticked in the Print menu of the study computed, Save opens the save panel; both refuse
// results that are not those of the study typed (calculate first).
void SuitTravailCame(const QWidget* fenetre);
