// What the indexer windows and their calculations work on: the mechanism of each kind of
// indexer, as read from its catalogue or typed, and the roller chosen for it.
#pragma once

#include "laws/TypesLois.h"

#include <QString>
#include <vector>

// A roller (cam follower) of table "Table Galets", chosen for an indexer.
struct Galet {
    QString ReferenceGalet;
    double DiametreGalet = 0;  // mm
    double HauteurGalet = 0;   // mm
    double CapaciteB10 = 0;    // N
    double CapaciteLimite = 0; // N
    int codemi = 0;            // roller code of the globoidal calculations
};

// Inputs of the drum-cam indexer, then the results of its calculation.
struct MecanismeIndexeurCylindrique {
    QString Modele;
    double CameDiam = 0;            // mm
    double CameMaxLarg = 0;         // mm
    double Entraxe = 0;             // mm
    double RayonTourelle = 0;       // mm
    double InertieTourelle = 0;     // kgm²
    double NbArrets = 0;
    int NbGalets = 0;
    double DureeLoi = 0;            // degrees of cam rotation
    QString NomLoi;
    double CoefS = 0;
    double CapaciteArbreEntree = 0; // Nm
    // Results, written only by the calculation into the mechanism it returns: the derived
    // values are the drum's geometry's (GeometrieDuTambour), copied for the files and papers.
    double LargeurBande = 0;        // mm: twice the largest roller offset on the developed cam
    double NbEntrees = 0;           // starts of the cam, whole
    double AngleEntreGalets = 0;    // degrees
    double AngleIndexage = 0;       // degrees
    int NbGaletsUtilises = 0;
    // The largest pressure angles at the rollers' mid-height (the limit's) and at their outer
    // end, degrees.
    double AnglePressionMaxi = 0, AnglePressionBout = 0;
};

// Inputs of the globoidal indexer.
struct MecanismeIndexeurGlobique {
    QString Modele;
    int Boitier = 0;                // housing code
    double Entraxe = 0;             // mm
    double RayonTourelle = 0;       // mm
    double InertieTourelle = 0;     // kgm²
    int NbGalets = 0;
    int NbArrets = 0;
    double AngleIndexage = 0;       // degrees, as typed
    double CapaciteArbreEntree = 0; // Nm
    double CameMaxDiam = 0;         // mm
    double CameMaxLong = 0;         // mm
};

// Inputs of the globoidal oscillator.
struct MecanismeOscillateurGlobique {
    QString Modele;
    int Boitier = 0;
    double CameMaxDiam = 0, CameMaxLong = 0;       // mm
    double Entraxe = 0, RayonTourelle = 0;         // mm
    double InertieTourelle = 0;                    // kgm²
    int NbGalets = 0;
    // Angles as typed, fractions kept.
    double AngleEntreGalets = 0;                   // degrees
    double AngleSortie = 0;                        // degrees
    double AngleA = 0, AngleB = 0, AngleC = 0, AngleD = 0; // degrees of cam rotation
    double CapaciteArbreEntree = 0;                // Nm
};

// The indexers' inputs the program keeps.
struct DonneesIndexeurs {
    double Precontrainte = 0; // globoidal rollers' preload, %
    Galet GaletChoisi;
    MecanismeIndexeurCylindrique DonneesIndexeurCylindrique;
    MecanismeIndexeurGlobique DonneesIndexeurGlobique;
    MecanismeOscillateurGlobique DonneesOscillateurGlobique;
    // The drum indexer's law, one point a degree of its span (rows 0 to DureeLoi).
    std::vector<PointCinematique> PointsLoiCylindrique;
    // The globoidal oscillator's law point file as read, rows 0 to 721, signs kept.
    std::vector<PointCinematique> PointsFichierOscillateur;
};

// Rounded to n decimals, halves to the even neighbour.
double ArrondiPair(double valeur, int decimales);
