// The cam calculations run on the open study (Etat.Came): on a copy of its inputs, handed
// back once they have run, with the program's flags of a computed study.
#pragma once

#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Avis.h"

#include <vector>

// A copy of the program state's study, with the extremes of its results but none of its
// points (a calculation writes them afresh).
CameEnCalcul CameDeLEtat();
// A computed study back into the program state: its inputs and what it computed; the point
// arrays it did not write (a study refused before they were sized) stay as they were.
void RendALEtat(CameEnCalcul&& c);
// A caller's study value computed: the calculation reads its inputs, then its results
// (started from those it held) and its type become those of the calculation.
IssueCame CalculeEnPlace(CameEnCalcul& c, const CatalogueLois& lois, TypeCame type);
IssueCame CalculeEnPlace(CameEnCalcul& c, const CatalogueLois& lois);
CalculConjugue CalculeConjugueeEnPlace(CameEnCalcul& c, const CatalogueLois& lois);
// The same on the program state's study: computed on CameDeLEtat with the program's law
// catalogue (Etat.Lois), given back by RendALEtat.
// What it has to tell, and whether the study computed (false: refused or a check failed).
IssueCame CalculeCameAngulaire();
IssueCame CalculeCameLineaire();
IssueCame CalculeCameCylindrique();
IssueCame CalculeCameOscillation();
// The conjugate pair on the program state; the study's document notes it computed only
// when Reussi.
CalculConjugue CalculeCamesConjuguees();
