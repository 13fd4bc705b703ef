// The numbered texts of the working language, for every layer: the program state loads
// them and installs its reader in TexteNumerote; a calculation words its refusals with them
// without reaching the state.
#pragma once

#include "platform/Erreurs.h"

#include <QString>

// Text number n of the working language; empty when n is out of range or no texts are loaded.
inline QString Texte(int n) { return TexteNumerote ? TexteNumerote(n) : QString(); }
