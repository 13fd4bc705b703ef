// Helpers of the whole program: closing the study windows before another study,
// the guard against a new study while an animation runs, and the help file.
#pragma once

#include "state/Services.h" // FermeFenetres, ControleAnimation

#include <QString>
#include <exception>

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

// Start-up steps shared by the two programs.
// The program folder as CheminAppli keeps it ("/" separators, a final "/"); the
// executable's folder when dossier is empty.
QString CheminProgramme(const QString& dossier);
// From the configuration file on, a failing step is skipped and start-up goes on.
template <class F>
void SansErreur(F&& etape)
{
    try {
        etape();
    } catch (const std::exception&) {
    }
}
