// Program-wide state shared by every window and calculation module.
// One object, `Etat`, that a test can put back to its start values with ReinitialiseEtat().
#pragma once

#include "camdesign/calc/PointsCame.h"
#include "laws/TypesLois.h"
#include "state/Textes.h"

#include <QString>
#include <QStringList>
#include <vector>

class Base;
class Recordset;

// A roller (cam follower) of table "Table Galets", chosen for an indexer.
struct Galet {
    QString ReferenceGalet;
    double DiametreGalet = 0;  // mm
    double HauteurGalet = 0;   // mm
    double CapaciteB10 = 0;    // N
    double CapaciteLimite = 0; // N
    int codemi = 0;            // roller code of the globoidal calculations
};

// Inputs and derived values of the drum-cam indexer.
struct MecanismeIndexeurCylindrique {
    QString Modele;
    double CameDiam = 0;            // mm
    double CameMaxLarg = 0;         // mm
    double LargeurBande = 0;        // mm
    double NbEntrees = 0;           // starts of the cam, whole
    double Entraxe = 0;             // mm
    double RayonTourelle = 0;       // mm
    double InertieTourelle = 0;     // kgm²
    double NbArrets = 0;
    int NbGalets = 0;
    double AngleEntreGalets = 0;    // degrees
    double AngleIndexage = 0;       // degrees
    double DureeLoi = 0;            // degrees of cam rotation
    QString NomLoi;
    double CoefS = 0;
    double CapaciteArbreEntree = 0; // Nm
    int NbGaletsUtilises = 0;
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
    int AngleIndexage = 0;          // degrees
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
    int AngleEntreGalets = 0;                      // degrees
    int AngleSortie = 0;                           // degrees
    int AngleA = 0, AngleB = 0, AngleC = 0, AngleD = 0; // degrees of cam rotation
    double CapaciteArbreEntree = 0;                // Nm
};

struct EtatProgramme {
    // Database handles (owned by the start-up; tables read through recordsets kept open).
    Base* BaseDonnees = nullptr;
    Recordset* RecordsetIdiomas = nullptr;
    Recordset* RecordsetLois = nullptr;
    Recordset* RecordsetMecanismesGlobique = nullptr;
    Recordset* RecordsetMecanismesCylindriques = nullptr;
    Recordset* RecordsetGalets = nullptr;
    Recordset* RecordsetLoisIndexeur = nullptr;
    Recordset* RecordsetGaletsParalleles = nullptr; // "Table Galets Arbres Paralleles"

    // Constants and folders.
    double MmParPouce = 0;
    QString CheminAppli; // program folder with a trailing separator

    // Language.
    QString LangueTravail;
    QStringList Textes; // element n = text number n of the working language
    int NbTextes = 0;

    // Study identity, routing and flags.
    QString TypeCame;
    QString NomFichier;
    bool DonneesASauver = false;
    bool EtudeEnregistree = false; // a file of the computed study was saved since its calculation
    bool ResultatsPrets = false;
    QString FenetreLoi;
    QString TypeMecanisme; // Zezarododod: key of the mechanism window that loaded last
    QString NomLoiChoisie;
    bool CalculMouvFait = false, CalculLiqFait = false, CalculHesFait = false,
         CalculSpeFait = false, CalculMSHDisFait = false;
    bool CalculGlobiqueIndexeurFait = false, CalculGlobiqueOscillateurFait = false;
    bool CalculCylindriqueIndexeurFait = false;
    bool FichierConjuguesCharge = false;
    bool SauvePoints = false, SauveScripts = false;
    bool Erreur = false;
    bool AnimationEnCours = false;

    // Calculation grid and segments.
    int PointsParDegre = 0;
    int NbSegments = 0;
    std::vector<SegmentLoi> Segments;          // 0..NbSegments
    std::vector<SegmentLoi> SegmentsConjugues; // 0..NbSegments
    int SegmentCourant = 0;
    int NbPoints = 0;
    std::vector<PointLoi> PointsLoi;                        // 0..NbPoints
    std::vector<PointProfil> PointsProfil;                  // 0..NbPoints
    std::vector<PointCinematique> PointsAngulaires;         // 0..NbPoints
    std::vector<PointCinematique> PointsAngulairesConjugues;// 0..NbPoints

    // Law engine.
    int NbLois = 0;
    std::vector<DefinitionLoi> TableLois; // 0..NbLois, row 0 the working row
    std::vector<DefinitionLoi> LoiEdition;
    double IndiceLoi = 0;
    double Dissymetrie = 0;
    double ComplementDissymetrie = 0;
    std::vector<PointCinematique> PointsNormalises;
    // A law point file, held apart from TableLois: rows 0..720 (half degrees, signs kept),
    // its name and its coefficients (NomLoi "Fichier", Ca, Cv). Empty while none was read.
    std::vector<PointCinematique> PointsLoiFichier;
    QString NomFichierLoi;
    DefinitionLoi LoiFichier;

    // Cam parameters.
    double PivotX = 0, PivotY = 0;
    double LongueurBrasA = 0, LongueurBras = 0;
    double LongueurBrasGuide = 0, LongueurBrasSuiveur = 0;
    double AnglePO1A = 0;
    double AngleBrasConjugues = 0;
    double RayonGalet = 0;
    double RayonGaletGuide = 0, RayonGaletSuiveur = 0;
    double VitesseCame = 0;
    double AngleMontage = 0;
    double MasseBrasA = 0, MasseBras = 0;
    double DiametreCylindre = 0;
    double MasseExterieure = 0;
    double ForceExterieureX = 0, ForceExterieureY = 0;
    double EpaisseurCame = 0;
    double InertieO1 = 0;
    double CoupleO1 = 0;

    // Results of a calculation.
    double VitesseMaxi = 0, AccelerationMaxi = 0;
    int PositionVitesseMaxi = 0, PositionAccelerationMaxi = 0;
    double RayonMaxi = 0, RayonMini = 0;
    double RayonMaxiGuide = 0, RayonMaxiSuiveuse = 0, RayonMiniGuide = 0, RayonMiniSuiveuse = 0;
    double RayonCourbureMini = 0;
    double VitesseGaletMaxi = 0, VitesseGaletMoyenne = 0;
    double VitesseGaletGuideMaxi = 0, VitesseGaletSuiveurMaxi = 0;
    double VitesseGaletGuideMoyenne = 0, VitesseGaletSuiveurMoyenne = 0;
    double DeplacementAngulaireMaxi = 0, DeplacementAngulaireMini = 0;
    double VitesseAngulaireMaxi = 0, AccelerationAngulaireMaxi = 0;
    int PositionVitesseAngulaireMaxi = 0, PositionAccelerationAngulaireMaxi = 0;
    double ForceMaxi = 0, CoupleMaxi = 0;
    int PositionForceMaxi = 0, PositionCoupleMaxi = 0;
    int GaletForceMaxi = 1; // conjugate pair: the roller of ForceMaxi, 1 (G1) or 2 (G2)
    double AnglePressionMaxi = 0, AnglePressionMaxiGuide = 0, AnglePressionMaxiSuiveuse = 0;
    double MasseCame = 0, InertieCame = 0, InertieBras = 0;
    double CoupleMiseEnVitesse = 0, AngleMiseEnVitesse = 0;
    double RotationProfil = 0, RotationGuide = 0, RotationSuiveuse = 0;

    // Law-window parameters.
    double DemiAngleIndexage = 0, AngleIndexageTotal = 0, AngleIndexageAvanceRapide = 0;
    double AngleIndexageZone1 = 0, AngleIndexageZone2 = 0;
    double AngleSortie = 0, AngleSortieAvanceRapide = 0, VitesseEntree = 0;

    // Indexer and inertia state.
    double Precontrainte = 0;
    Galet GaletChoisi;
    MecanismeIndexeurCylindrique DonneesIndexeurCylindrique;
    MecanismeIndexeurGlobique DonneesIndexeurGlobique;
    MecanismeOscillateurGlobique DonneesOscillateurGlobique;
    // Parallel-shaft conjugate-cam indexer.
    int NbGaletsTourelle = 0;
    double NbPistes = 0, DemiNbPistes = 0, PisteLooping = 0, PisteCourbure = 0;
    std::vector<QString> LettresPistes = std::vector<QString>(6); // 1..5: "B", "C", "D", "E", "A"
    int TypeObjet = 0;

    // Printing counters.
    int LigneImpression = 0;
    int PageImpression = 0;
    int NbPagesImpression = 0;
    int TableauImpression = 0;
};

inline EtatProgramme Etat;

// Back to the process-start values; the database handles are kept by the caller.
void ReinitialiseEtat();

// The state lets go of a database being closed: its handle and the tables read from it.
void OublieBase(const Base* base);

