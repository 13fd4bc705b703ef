// Program-wide state shared by every window and calculation module.
// One object, `Etat`, that a test can put back to its start values with ReinitialiseEtat().
#pragma once

#include <QString>
#include <QStringList>
#include <numbers>
#include <vector>

class Base;
class Recordset;

// One segment of the motion of a cam.
struct SegmentLoi {
    double AngleDebut = 0;    // degrees, arm angle at segment start
    double AngleFin = 0;      // degrees (law windows: stroke)
    double Duree = 0;         // degrees of cam rotation; point intervals while a calculation runs
    double Temps = 0;         // seconds = Duree / VitesseCame / 6
    double PositionDebut = 0; // mm
    double PositionFin = 0;   // mm
    QString NomLoi;
    double CoefS = 0;         // symmetry coefficient C, 0.5 symmetric
    bool SegmentValide = false;
};

// One motion law of the law table.
struct DefinitionLoi {
    QString NomLoi;
    double Ca = 0, Cv = 0;
    double CoefA = 0, CoefB = 0, CoefC = 0, CoefD = 0;             // zone widths as loaded
    double LargeurA = 0, LargeurB = 0, LargeurC = 0, LargeurD = 0; // working widths
    double K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0;
    double CoefS = 0;
    int CodeMan = 0;
    // pi over the working widths A and C (0 for a zone of no width), and C over pi: the
    // evaluation multiplies where it would divide at every point.
    double PiSurA = 0, PiSurC = 0, CSurPi = 0;
};

// A value with its first two derivatives.
struct PointCinematique {
    double Position = 0;
    double Vitesse = 0;
    double Acceleration = 0;
};

// Kinematics and loads of one computed point.
struct PointLoi {
    double AngleCame = 0;        // degrees
    double AngleBras = 0;        // degrees
    double AngleBrasGuide = 0;   // degrees
    double AngleBrasSuiveur = 0; // degrees
    double Position = 0;         // mm
    double RayonGuide = 0;       // mm
    double RayonSuiveur = 0;     // mm
    double Vitesse = 0;          // m/s
    double Acceleration = 0;     // m/s²
    double PositionLoi = 0;
    double VitesseLoi = 0;
    double AccelerationLoi = 0;
    double VitesseGalet = 0;     // rpm, whole number
    double Force = 0;            // N
    double Couple = 0;           // N·m
    // Conjugate pair: each roller's contact force (N) and the torque its cam takes (N·m).
    double ForceGuide = 0, ForceSuiveur = 0;
    double CoupleGuide = 0, CoupleSuiveur = 0;
};

// Profile geometry of one computed point (mm, radians).
struct PointProfil {
    double AnglePression = 0;
    double AnglePressionGuide = 0;
    double DPosition = 0, D2Position = 0;
    double RayonCourbure = 0;
    double XInterieur = 0, DXInterieur = 0, D2XInterieur = 0;
    double YInterieur = 0, DYInterieur = 0, D2YInterieur = 0;
    double RayonCourbureInterieur = 0;
    double XExterieur = 0, DXExterieur = 0, D2XExterieur = 0;
    double YExterieur = 0, DYExterieur = 0, D2YExterieur = 0;
    double RayonCourbureExterieur = 0;
    double XGuide = 0, YGuide = 0;
    double XSuiveur = 0, YSuiveur = 0;
    // Swinging arm. Cosine and sine of the arm's direction (AngleBras + AnglePO1A), worked
    // out once by the kinematics for every later step.
    double CosBras = 0, SinBras = 0;
    // Direction of the roller centre seen from the cam centre in the drawn frame (pivot at
    // -PivotX, -PivotY, roller at pivot + L (cos, sin) of the arm direction), in (-pi, pi].
    // The calculation's frame is turned by half a turn: there the roller centre lies in the
    // opposite direction. Only its turn since point 0 places the profile.
    double DirectionGalet = 0;
    double DirectionGaletGuide = 0, DirectionGaletSuiveur = 0; // a conjugate pair's two arms
    // Polar angle of the roller centre on the cam: cam angle + DirectionGalet - its value at
    // point 0, followed without jumps from point to point (the cam angle alone without an arm).
    double AnglePolaire = 0;
    // Angle from the roller centre's radius vector to its direction of motion (arm).
    double AngleMouvement = 0;
};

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

    // Constants and folders. Pi and DegresParRadian are the cam calculation's until it takes
    // std::numbers::pi as everything else does; never zero, start-up or not.
    double Pi = std::numbers::pi;
    double DegresParRadian = 180 / std::numbers::pi;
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

// Text number n of the working language; empty when n is out of range.
QString Texte(int n);
