// Calculations of the globoidal mechanisms: the indexer (one stop per index) and the
// oscillator (swing out and back over four zones of one cam turn). Both rate the roller,
// the cam (hardened or nitrided) and the input shaft at five shares of inertia torque and
// give their results as the texts and colours of the windows' result fields. No widget
// here: each calculation is handed its inputs and keeps its tables in its own work structure.
#pragma once

#include "state/Etat.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <map>
#include <optional>
#include <vector>
#include <numbers>

// Inch, pound-force and torque conversions of the globoidal calculations.
inline constexpr double PouceMm = 25.4;
inline constexpr double NewtonParLbf = 4.44822;
inline constexpr double LbfPoucesParNm = 8.85;
inline constexpr double NmParLbfPouceGlobique = 0.112985;
inline constexpr double DepartMinimum = 387420489.0; // 9^9: no capacity found yet

// A result field: its text and whether it is shown in red (out of its limit).
struct ChampResultat {
    QString texte;
    bool rouge = false;
};
using ResultatsGlobiques = std::map<QString, ChampResultat>;

// Rounded to n decimals, an exact half to the even digit.
double ArrondiGlobique(double valeur, int decimales);
// A result as the windows show it, "." as decimal point: rounded to `decimales` (halves to
// even), no trailing zeros, a leading zero kept. A value the rounding takes to zero keeps
// its first digits, unless `zeroLu` (a field whose colour reads its own text back shows 0).
QString TexteResultat(double valeur, int decimales, bool zeroLu = false);
// Decimals of a value shown without rounding of its own.
inline constexpr int DecimalesNonArrondi = 6;

// A law point file row: position, velocity and acceleration, signs kept.
struct LigneLoiGlobique {
    double s = 0, v = 0, a = 0;
};
// Reads rows 0 to 720 of a law point file ("s;v;a", "." as decimal point). False with the
// reason to show when the file is missing, shorter or has a row without two ";".
bool LitFichierLoiGlobique(const QString& chemin, std::vector<LigneLoiGlobique>& lignes, QString& raison);

// Messages of refusals that have no numbered text.
QString MessageFichierInconnu();
QString MessageFichierIncomplet();

// The zone widths of a modified-sine law (zones 1 to 4 of a half motion) and the constants
// the indexer's law and the oscillator's standard laws both draw from them.
struct ZonesSinusModifie {
    double w1 = 0, w2 = 0, w3 = 0, w4 = 0;
    double K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0;
    void CalculeConstantes();
};

// ---------------------------------------------------------------------------------------
// What the indexer and the oscillator share

inline constexpr double DegresParRadian = 180 / std::numbers::pi;
// Surface capacities of the cams (hardened, nitrided) and of the nitrided layer.
inline constexpr double CapaciteCameTrempee = 17000;
inline constexpr double CapaciteCameNitruree = 3000;
inline constexpr double CapaciteCoucheNitruree = 75200;

// What both calculations are handed: the mechanism, its roller and the preload.
struct EntreesGlobiques {
    double Entraxe = 0, RayonTourelle = 0, InertieTourelle = 0; // mm, mm, kgm²
    double Precontrainte = 0;                                   // %
    double DiametreGalet = 0, HauteurGalet = 0;                 // mm
    double CapaciteB10 = 0, CapaciteLimite = 0;                 // N
    double CapaciteArbreEntree = 0;                             // Nm
    int Boitier = 0;                                            // housing code of the model
    int CodeGalet = 0;                                          // roller code
};

// The extremes of the sweep: 1 to 3 rib thicknesses (tip, root, pitch), 4 and 6 the smallest
// convex radii (pitch, tip), 5 the largest pressure angle, 8 and 9 the smallest radii.
void PrepareExtremesGeometrie(std::array<double, 10>& EG);

// The loads one roller's pass puts on the cam at one share of inertia torque.
struct ChargesPassage {
    double pression = 0; // peak pressure index
    double effort = 0;   // peak roller load
    double indice = 0;   // peak index of the nitrided layer
    double cycles = 0;   // sum of load^(10/3) times roller turns
};

// One point of a roller's sweep, as the load of each share of inertia torque sees it.
struct PointBalayage {
    bool flancRecul = false, flancAvance = false; // flanks in contact: pushed back, pushed forward
    double courbureMilieu = 0, courbureSommet = 0; // cam flank curvatures at pitch and tip
    double rayon = 0;       // pitch radius of the rollers
    double cosPression = 1; // cosine of the pressure angle
    double distance = 0;    // cam axis to the roller centre, in the cam's plane
    double pasCame = 0;     // cam turn since the last point, radians
};

// How the two mechanisms read a flank's radii: the indexer takes a flank as convex when the
// cam's radius is positive, the oscillator when its curvature is; the oscillator keeps the
// smallest radii of the points where both flanks bear only.
struct RegleRayons {
    bool convexeSelonRayonCame = false;
    bool plusPetitsRayonsDeuxFlancs = false;
};

// A flank's curvature: the turret's tangential acceleration per law unit at the radius is
// `accRayon` / `diviseur` (kept as two factors so that each mechanism keeps the rounding of
// its own formula); `distance` and `pression` at that radius, `sinGalet` the sine of the
// roller's angle. Never zero (1e-5 instead), the radii divide by it.
double CourbureFlanc(double accRayon, double diviseur, double distance, double pression, double sinGalet);

// Adds the point's load `charge` (per cent of the torque) with the preload to `c` and
// the radii it meets to EG.
void ChargeAuPoint(const PointBalayage& p, double charge, double precontrainte, double D, double H,
                   const RegleRayons& regle, ChargesPassage& c, std::array<double, 10>& EG);

// Capacities of a pass (rows 6 to 12: roller life, cam life hardened and nitrided, roller
// limit, cam limit hardened and nitrided, nitrided layer) from its loads (zeros taken as
// 1e-9). `diviseurCycles` spreads the cycles over the stops, `facteurB10` and `lambda`
// are the indexer's gains when the cam moves the turret on over several stops.
std::array<double, 7> CapacitesPassage(ChargesPassage& c, double b10Galet, double limiteGalet, double diviseurCycles,
                                       double facteurB10, double lambda);

// Rows 14 to 17 of a level (life and limit, hardened and nitrided cam) from rows 6 to 12
// and 18 (input shaft). `arbreNulIgnore`: a zero shaft capacity means the shaft does not
// limit (indexer); otherwise it limits to zero (oscillator).
void CapacitesMecanisme(std::array<double, 19>& T, bool arbreNulIgnore);

// Inertia of the turret: its rollers about the turret axis plus the housing's own.
double InertieTourelleGlobique(double nbGalets, double D, double H, double rayon, double inertieBoitier);

// Writes the result fields, noting any value that is not finite.
class EcritureResultats {
public:
    explicit EcritureResultats(ResultatsGlobiques& champs) : champs(champs) {}
    void Ecrit(const QString& nom, double valeur, int decimales, bool rouge = false);
    // Rib thicknesses, pressure angle and the radii less the roller's (red at or below 0).
    void Geometrie(const std::array<double, 10>& EG, double D);
    // For each (premier, rangee): fields Label<premier> to Label<premier + 4>, the torques of
    // row `rangee` of the capacity table at the five levels, Nm.
    void Couples(std::initializer_list<std::pair<int, int>> champs,
                 const std::function<double(int rangee, int niveau)>& capacite);
    bool NonFini() const { return nonFini; }

private:
    ResultatsGlobiques& champs;
    bool nonFini = false;
};

QString MessageGeometrieGlobique();
// The turret within the centre distance as each mechanism needs it: the indexer refuses a
// radius of twice the centre distance or more, the oscillator one of the centre distance
// or more. The refusal (texts 535 and 536), or empty.
QString RefusRayonTourelle(bool oscillateur, double entraxe, double rayon);
// A roller's capacities: a B10 or limit capacity of 0 (an empty field) rates nothing. The
// refusal naming the field's range and the field ("Text10" or "Text11"), or empty.
std::pair<QString, QString> RefusCapacitesGalet(double b10, double limite);

// ---------------------------------------------------------------------------------------
// Indexer

// The numbers of the indexer window's fields and what the window found in the database.
struct EntreesIndexeur : EntreesGlobiques {
    double NbArrets = 0, NbGalets = 0, AngleIndexage = 0;       // Text5, Text6, Text7 (degrees)
    double Symetrie = 0;                                        // Text13
    double CoefSpeA = 0, CoefSpeB = 0, CoefSpeC = 0;            // Text14 to Text16 (law "MS_Spe")
    QString NomLoi;                                             // "MS_Spe", "Fichier" or a law of "Lois"
    // A law of table "Lois": its widths; no value when the table does not hold the name.
    std::optional<std::array<double, 3>> CoefsTable;
    // "Fichier": rows 0..720 of the law point file.
    std::vector<LigneLoiGlobique> Fichier;
    // The model's limits when the model is in the table; no value for a Null limit.
    bool ModeleTrouve = false;
    std::optional<double> CameMaxDiam, CameMaxLong;
};

// What the indexer window keeps from one calculation to the next.
struct TravailIndexeur {
    double CoefLoiA = 0, CoefLoiB = 0, CoefLoiC = 0, CoefLoiD = 0; // zone widths of the law in use
    std::array<double, 10> FacteursLoi{};
    std::array<double, 10> ExtremesGeometrie{};
    std::array<std::array<double, 19>, 6> TableCapacites{};
    double Ca = 0, Cv = 0;
};

struct ResultatIndexeur {
    bool accepte = false;
    QString refus;           // message of a refused calculation
    int focus = 0;           // field number (Text n) to take the focus after a refusal
    ResultatsGlobiques champs; // Text17, Text18, Text19, Label16 ... Label168
    // With a law point file: the indexing angle found (Text7) and its whole value.
    std::optional<QString> TexteAngleFichier;
    std::optional<int> AngleIndexageFichier;
};

// The indexer's calculation: inputs, law, cam sweep, capacities and result fields.
ResultatIndexeur CalculaCapaciteIndexador(const EntreesIndexeur& e, TravailIndexeur& t);

// The zone law of the indexer on its own widths, with its symmetry coefficient.
struct LoiIndexeurGlobique : ZonesSinusModifie {
    double c = 0.5;
    double Ca = 0, Cv = 0;
    // Constants from the widths; false when they give no finite peak acceleration.
    bool Prepare();
    LigneLoiGlobique Evalue(double x) const;

private:
    LigneLoiGlobique Zone(double y) const;
};

// ---------------------------------------------------------------------------------------
// Oscillator

// What the oscillator window keeps from one calculation to the next.
struct TravailOscillateur {
    // Law 0 (zone A) and 1 (zone C), law code 0..12, column 0..9.
    std::array<std::array<std::array<double, 10>, 13>, 2> TableLoisZones{};
    std::array<std::array<std::array<double, 3>, 61>, 2> EchantillonsLois{};
    std::array<double, 10> ExtremesGeometrie{};
    std::array<std::array<double, 6>, 19> TableCapacites{};
    // Coefficients of the two laws as the data sheet prints them.
    double CoefA1 = 0, CoefB1 = 0, CoefC1 = 0, CoefD1 = 0, CoefS1 = 0;
    double CoefA2 = 0, CoefB2 = 0, CoefC2 = 0, CoefD2 = 0, CoefS2 = 0;
};

struct ResultatOscillateur {
    bool accepte = false;
    QString refus;
    QString focus;             // control to take the focus after a refusal
    ResultatsGlobiques champs; // Text18, Label16 ... Label148
};

// The oscillator's inputs: the mechanism, its two laws and, for a law point file, its
// rows 0..721 (signs kept).
struct EntreesOscillateur : EntreesGlobiques {
    int NbGalets = 0, AngleEntreGalets = 0, AngleSortie = 0; // degrees
    int AngleA = 0, AngleB = 0, AngleC = 0, AngleD = 0;      // degrees of cam rotation
    bool LoisDefinies = false;                               // both laws given
    DefinitionLoi LoiA, LoiC;
    std::vector<PointCinematique> Points;
};

// The inputs as the window leaves them in the state: DonneesOscillateurGlobique,
// GaletChoisi, Precontrainte, LoiEdition(1) and (2), PointsNormalises.
EntreesOscillateur EntreesOscillateurDeEtat();

ResultatOscillateur CalculeOscillateur(const EntreesOscillateur& e, TravailOscillateur& t);

// The zones a law point file moves over, in whole degrees of cam rotation: the swing out
// (A), the dwell at its end (B) and the return (C), each boundary at the nearest degree.
struct ZonesLoiFichier {
    int A = 0, B = 0, C = 0;
    int Fin() const { return A + B + C; }
};
// Rows are half degrees apart; the motion ends where the rows settle at the last row's
// position. Fin() is 0 when the file does not move.
ZonesLoiFichier ZonesDUneLoiFichier(const std::vector<PointCinematique>& points);

// One zone law of the oscillator (codes 0 to 8 standard, 9 to 12 the second family).
struct LoiZoneOscillateur : ZonesSinusModifie {
    int code = 0;
    int zone = 0;          // 0 = A, 1 = C
    bool miroirB = false;  // second family evaluated backwards (no dwell after it)
    double CoefS = 0.5, Complement = 0.5;
    double H1 = 0, H2 = 0, H3 = 0, Cd = 0;
    double AccMax = 0, Cv = 0;
    bool Prepare();
    LigneLoiGlobique Evalue(double x) const;
    // The largest |acceleration| of the law as evaluated: a dissymmetric first-family law
    // peaks in its shorter part, AccMax / (2 min(CoefS, Complement)).
    double PicAcceleration() const;

private:
    LigneLoiGlobique Zones(double x) const;
    LigneLoiGlobique FamilleB(double x) const;
};
