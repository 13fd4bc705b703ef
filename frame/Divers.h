// Helpers of the whole program: closing the study windows before another study,
// the guard against a new study while an animation runs, and the help file.
#pragma once

#include "state/Services.h" // FermeFenetres, ControleAnimation

#include <QString>

// Clears the flags that only an open study window may hold, so that Save and Print never
// reach a closed window: the indexers keep theirs when they are closed from outside, and
// a later cam study would then print as that indexer. The frame registers it as a closer.
void EffaceDrapeauxFenetres();

// Chooses the help file from LangueTravail (asks for a language without its own file).
void ChoisitAide();
// The help file chosen last: CheminAppli and the file name.
QString FichierAide();
// Opens the help file with the desktop's viewer; a clear message when it cannot.
void AfficheAide();
