// The globoidal oscillator's inputs as its window reads them and the program state keeps
// them once a calculation has taken them.
#pragma once

#include "globoidal/calc/CalculGlobique.h"
#include "indexers/calc/DonneesIndexeurs.h"

#include <vector>

// What the window reads from its fields, as one value: the state is written from it only
// with the results it gives, so a refusal leaves the last calculation's inputs there.
struct SaisieOscillateur {
    MecanismeOscillateurGlobique Mecanisme;
    Galet GaletChoisi;
    double Precontrainte = 0;
    bool LoisDefinies = false; // both zone laws chosen
    DefinitionLoi LoiA, LoiC;
    std::vector<PointCinematique> Points; // the law point file's rows, for "Fichier"
};

// DonneesOscillateurGlobique, GaletChoisi, Precontrainte, LoiEdition(1) and (2) and
// PointsFichierOscillateur, as the state holds them.
SaisieOscillateur SaisieOscillateurDeEtat();
// The inputs written back to the state, after the calculation that took them.
void GardeSaisieOscillateur(const SaisieOscillateur& s);
// The value CalculeOscillateur takes.
EntreesOscillateur EntreesOscillateurDe(const SaisieOscillateur& s);
inline EntreesOscillateur EntreesOscillateurDeEtat() { return EntreesOscillateurDe(SaisieOscillateurDeEtat()); }
