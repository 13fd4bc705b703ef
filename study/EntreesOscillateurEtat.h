// The globoidal oscillator's inputs as its window leaves them in the program state.
#pragma once

#include "globoidal/calc/CalculGlobique.h"

// DonneesOscillateurGlobique, GaletChoisi, Precontrainte, LoiEdition(1) and (2) and
// PointsFichierOscillateur, as one value for CalculeOscillateur.
EntreesOscillateur EntreesOscillateurDeEtat();
