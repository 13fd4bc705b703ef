// The printed globoidal study: one document of three plain-text sheets (data, geometry,
// capacity tables) in "Courier New", made of what the window shows and keeps.
#pragma once

#include "globoidal/calc/CalculGlobique.h"
#include "indexers/calc/DonneesIndexeurs.h"

#include <QString>
#include <functional>

struct FeuilleGlobique {
    bool oscillateur = false;
    QString Modele, Loi, Loi2, Galet; // list texts (Loi2: the oscillator's zone-C law)
    QString Text4, Text13, Text18, Text19; // field texts
    QString FichierLoi; // name of the law point file, for the law "Fichier"
    double RayonPrimitif = 0; // of the rollers, mm, as the calculation took it
    // Indexer record and law coefficients.
    MecanismeIndexeurGlobique indexeur;
    double CoefLoiA = 0, CoefLoiB = 0, CoefLoiC = 0, CoefLoiD = 0;
    // Oscillator record and the coefficients its last calculation kept.
    MecanismeOscillateurGlobique oscillateurFiche;
    double CoefA1 = 0, CoefB1 = 0, CoefC1 = 0, CoefD1 = 0, CoefS1 = 0;
    double CoefA2 = 0, CoefB2 = 0, CoefC2 = 0, CoefD2 = 0, CoefS2 = 0;
    ::Galet galet;
    // Caption and colour of a result label.
    std::function<QString(const QString&)> legende;
    std::function<bool(const QString&)> rouge;
};

void ImprimeDonnees(const FeuilleGlobique& f);
void ImprimeGeometrie(const FeuilleGlobique& f);
void ImprimeCapaCalcules(const FeuilleGlobique& f);
// The whole document; the printer's font name and size come back afterwards.
void ImprimeCapacitesGlobique(const FeuilleGlobique& f);
