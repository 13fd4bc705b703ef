// Calculations of the globoidal mechanisms: the indexer (one stop per index) and the
// oscillator (swing out and back over four zones of one cam turn). Both rate the roller,
// the cam (hardened or nitrided) and the input shaft at five shares of inertia torque.
// They give named quantities, or a refusal with the values it names: the windows choose
// the fields and word the messages. No widget here: each calculation is handed its inputs
// and keeps its tables in its own work structure.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Avis.h"
#include "platform/Plages.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <optional>
#include <vector>
#include <numbers>

// Inch, pound-force and torque conversions of the globoidal calculations.
inline constexpr double PouceMm = 25.4;
inline constexpr double NewtonParLbf = 4.44822;
inline constexpr double NmParLbfPouceGlobique = 0.112985;
inline constexpr double DepartMinimum = 387420489.0; // 9^9: no capacity found yet

// A result and whether it is beyond its limit (shown in red).
struct GrandeurLimitee {
    double valeur = 0;
    bool horsLimite = false;
};

// The inputs a refusal can send the user back to.
enum class EntreeGlobique {
    Aucune,
    Entraxe,
    RayonTourelle,
    NbArrets,
    NbGalets,
    AngleIndexage,
    AngleSortie,
    AngleA, // zone A of the oscillator's cam turn
    DiametreGalet,
    HauteurGalet,
    CapaciteB10,
    CapaciteLimite,
    Loi,  // the indexer's law (its symmetry field)
    LoiA, // the oscillator's law of zone A, or the law point file
    LoiC, // the oscillator's law of zone C
};

// The refusals of a calculation or a law file (Avis), the input at fault as their champ.
// A numbered text alone.
Avis RefusGlobique(int texte, EntreeGlobique entree);
// `valeur` outside the range of `grandeur`.
Avis RefusPlageGlobique(double valeur, GrandeurPhysique grandeur, EntreeGlobique entree);
// The turret does not fit within the centre distance.
Avis RefusGeometrieGlobique(EntreeGlobique entree = EntreeGlobique::Aucune);
// A law point file refused for `raison`: its path first, when it is known.
Avis RefusFichierGlobique(const QString& chemin, const Libelle& raison, EntreeGlobique entree);

// Texts of the law file refusals.
inline constexpr int TexteFichierLoiIllisible = 704;
inline constexpr int TexteFichierLoiCourt = 705;
inline constexpr int TexteFichierInconnu = 728;
inline constexpr int TexteFichierLoiPasTexte = 950;
inline constexpr int TexteFichierLoiSansRetour = 1080;
inline constexpr int TexteFichierLoiSansMouvement = 1081;
// `lignes` rows where 721 are needed.
Libelle FichierLoiCourt(int lignes);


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
// Reads rows 0 to 720 of a law point file ("s;v;a", "." as decimal point, one byte per
// character). The refusal, its path named, when the file is missing or unreadable, is no
// text of that encoding, is shorter, or has a row without two ";" or a value out of range.
std::optional<Avis> LitFichierLoiGlobique(const QString& chemin, std::vector<LigneLoiGlobique>& lignes);
// The law of a point file between its rows, at the fractional row `rang` of rows 0..dernier,
// `pas` the law's abscissa per row: the position and the velocity by their own slopes (the
// velocity, the acceleration) at both rows, the acceleration through the four rows around.
// At a whole row, that row.
LigneLoiGlobique EntreLignesFichier(const std::function<LigneLoiGlobique(int)>& ligne, int dernier, double rang,
                                    double pas);

// A law point file's velocities and accelerations are per unit of the law's span: x runs
// from 0 at row 0 to 1 at the row `fin` where the motion ends. RapportEchelleFichier gives
// what the velocities of rows 0..fin integrate to, per unit of the positions' travel: 1 on
// that scale. A file off it by more than EcartEchelleFichier is refused, naming the ratio.
inline constexpr int TexteFichierLoiEchelle = 1700;
inline constexpr double EcartEchelleFichier = 0.01;
double RapportEchelleFichier(const std::function<LigneLoiGlobique(int)>& ligne, int fin);
std::optional<Avis> RefusEchelleFichier(const std::function<LigneLoiGlobique(int)>& ligne, int fin,
                                        const QString& chemin, EntreeGlobique entree);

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
    // The housing's own pitch-radius rules hold: its turret radius is the model's own.
    bool ReglesPropresBoitier = true;
    QString CheminFichier; // the law point file of "Fichier", that its refusals name
};

// The extremes of the sweep, inches and radians: what the cam's geometry is judged by.
// "Sommet" and "Pied" are the roller's tip and root: the roller's tip runs at the bottom
// of the cam's groove, its root at the cam's outside.
struct ExtremesGeometrie {
    // Rib thickness between two rollers, at the roller's tip, root and pitch radius.
    double EpaisseurSommet = 9, EpaisseurPied = 9, EpaisseurPrimitive = 9;
    // The smallest convex radii of the flank, at the pitch radius and at the roller's tip.
    double RayonConvexePrimitif = 100, RayonConvexeSommet = 100;
    double AnglePressionMaxi = 0;
    // The smallest radii of the flank, at the pitch radius and at the roller's tip.
    double RayonMiniPrimitif = 100, RayonMiniSommet = 100;
};

// The fields of the extremes, each with whether its largest value counts (the pressure
// angle) or its smallest (thicknesses and radii).
inline constexpr int NbChampsExtremes = 8;
inline constexpr std::array<std::pair<double ExtremesGeometrie::*, bool>, NbChampsExtremes> ChampsExtremes{{
    {&ExtremesGeometrie::EpaisseurSommet, false},
    {&ExtremesGeometrie::EpaisseurPied, false},
    {&ExtremesGeometrie::EpaisseurPrimitive, false},
    {&ExtremesGeometrie::RayonConvexePrimitif, false},
    {&ExtremesGeometrie::RayonConvexeSommet, false},
    {&ExtremesGeometrie::AnglePressionMaxi, true},
    {&ExtremesGeometrie::RayonMiniPrimitif, false},
    {&ExtremesGeometrie::RayonMiniSommet, false},
}};

// The sampled points where each extreme was met, best first, so that the sweep can look
// between its samples: the geometry's own extreme lies between two rows, not on one.
// `Cle` says where the point is in the sweep.
template <class Cle>
class CandidatsExtremes {
public:
    // Merges one point's extremes (met alone, from ExtremesGeometrie{}) into `EG`, noting where.
    void Note(const ExtremesGeometrie& point, const Cle& cle, ExtremesGeometrie& EG)
    {
        static const ExtremesGeometrie rien{};
        for (int i = 0; i < NbChampsExtremes; ++i) {
            const auto [champ, plusGrand] = ChampsExtremes[i];
            const double v = point.*champ;
            if (v == rien.*champ)
                continue; // the point does not reach this extreme
            if (plusGrand ? v > EG.*champ : v < EG.*champ)
                EG.*champ = v;
            auto& liste = meilleurs[i];
            liste.emplace_back(plusGrand ? -v : v, cle);
            if (liste.size() > 2 * NbRetenus) {
                std::nth_element(liste.begin(), liste.begin() + NbRetenus, liste.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                liste.resize(NbRetenus);
            }
        }
    }
    // The few best sampled points of field `i`: a close second may hide the true extreme.
    std::vector<Cle> Meilleurs(int i) const
    {
        auto liste = meilleurs[i];
        std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Cle> cles;
        for (std::size_t k = 0; k < liste.size() && k < NbRetenus; ++k)
            cles.push_back(liste[k].second);
        return cles;
    }

private:
    static constexpr std::size_t NbRetenus = 4;
    std::array<std::vector<std::pair<double, Cle>>, NbChampsExtremes> meilleurs;
};

// The most extreme value of `g` over [debut, fin] (the largest if `plusGrand`): a scan,
// then a golden-section search around its best point; never less extreme than the ends.
double ExtremeAffine(const std::function<double(double)>& g, double debut, double fin, bool plusGrand);
// The peak of `g` over [debut, fin]: g at n + 1 even points, then refined between the
// neighbours of its best few. What a figure sized from a motion takes, not its sampled rows.
double PicEntre(const std::function<double(double)>& g, double debut, double fin, int n);
// The input shaft's load per unit of the law's at the share f of inertia torque, at its peak
// over [debut, fin] (n even points, then between them): |v| (1 - f) + f v a / picAcc, `loi`
// giving v and a. The constant share resists the motion whichever way it runs (|v|), the
// inertia share takes power v a. Never below 0: a factor that never rises leaves its zone out.
double PicFacteur(const std::function<std::pair<double, double>(double)>& loi, double f, double picAcc,
                  double debut, double fin, int n);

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
// the radii it meets to EG. True when the roller bears a load there.
bool ChargeAuPoint(const PointBalayage& p, double charge, double precontrainte, double D, double H,
                   const RegleRayons& regle, ChargesPassage& c, ExtremesGeometrie& EG);

// The pressure angle that counts is a roller's, at its pitch radius, while it bears a load:
// between two rollers, or at a roller its neighbours carry, no flank is pushed.
inline void NotePression(bool porte, double pression, ExtremesGeometrie& EG)
{
    if (porte && std::fabs(pression) > EG.AnglePressionMaxi)
        EG.AnglePressionMaxi = std::fabs(pression);
}

// The capacities of a pass, lbf·in: each part's life and limit.
struct CapacitesPasse {
    double DureeGalet = 0, DureeCameTrempee = 0, DureeCameNitruree = 0;
    double LimiteGalet = 0, LimiteCameTrempee = 0, LimiteCameNitruree = 0;
    double CoucheNitruree = 0;
    // Each capacity at the lesser of its own and `autre`'s.
    void GardePlusFaibles(const CapacitesPasse& autre);
};

// Capacities of a pass from its loads (zeros taken as 1e-9, the loads only read). `diviseurCycles` spreads the
// cycles over the stops, `facteurB10` and `lambda` are the indexer's gains when the cam
// moves the turret on over several stops.
CapacitesPasse CapacitesPassage(const ChargesPassage& c, double b10Galet, double limiteGalet, double diviseurCycles,
                                double facteurB10, double lambda);

// The five shares of inertia torque the capacities are rated at: 0, 25, 50, 75, 100 %.
inline constexpr int NbNiveaux = 5;
inline constexpr double PartInertieNiveau(int niveau) { return niveau * 25.0; }

// The capacities at one share of inertia torque, lbf·in.
struct CapacitesNiveau {
    double PartInertie = 0; // per cent of the torque
    CapacitesPasse parties; // the weakest pass of the rollers
    double ArbreEntree = 0;
    // The nitrided cam's own limit: its layer's, held between its contact limit and the
    // hardened cam's; `CoucheBornee` when the layer's own figure lies outside and the bound governs.
    double CameNitruree = 0;
    bool CoucheBornee = false;
    // The mechanism, hardened or nitrided cam: life and limit.
    double DureeTrempee = 0, DureeNitruree = 0, LimiteTrempee = 0, LimiteNitruree = 0;
};

// The mechanism's life and limit from its parts and input shaft. `arbreNulIgnore`: a zero
// shaft capacity means the shaft does not limit (indexer); otherwise it limits to zero
// (oscillator).
void CapacitesMecanisme(CapacitesNiveau& T, bool arbreNulIgnore);

// Inertia of the turret: its rollers about the turret axis plus the housing's own.
double InertieTourelleGlobique(double nbGalets, double D, double H, double rayon, double inertieBoitier);

// The torques of one capacity at the five shares of inertia torque, Nm.
using CouplesNiveaux = std::array<double, NbNiveaux>;

// What both mechanisms show of their capacities and of their cam's geometry.
struct ResultatsCommunsGlobiques {
    // Rib thickness at the roller's root, pitch radius and tip, mm (beyond the limit below a
    // quarter of the roller's diameter or a floor of its own).
    GrandeurLimitee EpaisseurPied, EpaisseurPrimitive, EpaisseurSommet;
    GrandeurLimitee AnglePression; // the largest, degrees (beyond 53)
    // The smallest flank radius less the roller's, at the pitch radius and the roller's
    // tip, mm (at the limit when it shows 0 or less).
    GrandeurLimitee RayonPrimitifMoinsGalet, RayonSommetMoinsGalet;
    // The capacities of the parts and of the mechanism, Nm.
    CouplesNiveaux DureeGalet{}, DureeCameTrempee{}, LimiteGalet{}, LimiteCameTrempee{}, LimiteCameNitruree{};
    CouplesNiveaux ArbreEntree{};
    CouplesNiveaux DureeMecanismeTrempee{}, DureeMecanismeNitruree{};
    CouplesNiveaux LimiteMecanismeTrempee{}, LimiteMecanismeNitruree{};
    // A B10 rating beyond the mechanism's limit torque is no torque it can carry: the
    // mechanism's B10 rows hold the limit there, and these say where.
    std::array<bool, NbNiveaux> DureeTrempeeBornee{}, DureeNitrureeBornee{};
    bool DureesBornees() const;
    // The nitrided cam's limit where its layer's own figure lies beyond the cam's bounds.
    std::array<bool, NbNiveaux> CoucheBornee{};
    bool CouchesBornees() const;
    // Geometry from the extremes (inches) and a roller of diameter D, torques from the levels.
    void Remplit(const ExtremesGeometrie& EG, double D, const std::array<CapacitesNiveau, NbNiveaux>& niveaux);
    bool Finis() const;
};

// How a housing reads its turret radius: to the rollers' mid-height, the pitch radius itself
// (a housing of no catalogue code, and two of the indexer's), or to the rollers' base, the
// pitch radius lying half a roller's height further out.
bool RayonTourelleAuMilieuDesGalets(bool oscillateur, int boitier);
// An indexer housing with pitch radii of its own for some rollers or divisions.
bool BoitierAReglesPropres(int boitier);

// The turret within the centre distance as each mechanism needs it: the indexer refuses a
// radius of twice the centre distance or more, the oscillator one of the centre distance
// or more.
bool TourelleTropGrande(bool oscillateur, double entraxe, double rayon);
// A roller's capacities: a B10 or limit capacity of 0 (an empty field) rates nothing.
std::optional<Avis> RefusCapacitesGalet(double b10, double limite);
// The housing as each calculation takes it: centre distance and turret radius within
// their range and not 0, the turret within the centre distance. The catalogue keeps only
// a housing this accepts, in these words.
std::optional<Avis> RefusBoitierGlobique(bool oscillateur, double entraxe, double rayon);
// The gap between two neighbouring rollers `angle` degrees apart at `rayon` from the turret's
// axis, D their diameter (mm): negative where they overlap.
double EcartEntreGalets(double rayon, double angle, double D);
// Refused (text 1816, naming the roots' radius, the angle, the roller, the gap and the count)
// when two neighbouring rollers on the pitch radius `rayonPrimitif` (mm), `angle` degrees
// apart, touch or overlap at their roots (the rollers' base, `hauteur` / 2 inside the pitch
// radius, where they come closest): no cam passes between them. Both mechanisms apply it.
std::optional<Avis> RefusGaletsSeTouchent(double rayonPrimitif, double angle, double diametre, double hauteur,
                                          double nbGalets);
// Refused (text 2040, naming the thinnest rib in mm, its height and `angle`, the degrees
// between neighbouring rollers) when the rib between two neighbouring grooves is nil or
// negative at the rollers' middle or root: the grooves meet where the rollers run, no cam
// can be cut. A thin rib that is still there is only beyond its limit. Both mechanisms
// apply it to their sweep's extremes.
std::optional<Avis> RefusNervuresSeRejoignent(const ExtremesGeometrie& EG, double angle);
// The roller as both calculations take it: a diameter, a height and its two capacities.
std::optional<Avis> RefusGaletGlobique(double diametre, double hauteur, double b10, double limite);

// ---------------------------------------------------------------------------------------
// Indexer

// The indexer's inputs and what the window found in the database.
struct EntreesIndexeur : EntreesGlobiques {
    double NbArrets = 0, NbGalets = 0, AngleIndexage = 0;       // indexing angle in degrees
    double Symetrie = 0;                                        // of the law, 0 to 1
    double CoefSpeA = 0, CoefSpeB = 0, CoefSpeC = 0;            // zone widths of law "MS_Spe"
    QString NomLoi;                                             // "MS_Spe", "Fichier" or a law of "Lois"
    // A law of table "Lois": its widths; no value when the table does not hold the name.
    std::optional<std::array<double, 3>> CoefsTable;
    // "Fichier": rows 0..720 of the law point file.
    std::vector<LigneLoiGlobique> Fichier;
    // The housing's limits on the cam, mm, as the window holds them; no value, no limit.
    std::optional<double> CameMaxDiam, CameMaxLong;
};

// The input shaft's load per unit of the law's at each share f of inertia torque: the
// peak of v (1 - f + f a / peak a). The first (f = 0) is the law's peak velocity.
using FacteursArbre = std::array<double, NbNiveaux>;

// What the indexer window keeps from one calculation to the next.
struct TravailIndexeur {
    double CoefLoiA = 0, CoefLoiB = 0, CoefLoiC = 0, CoefLoiD = 0; // zone widths of the law in use
    FacteursArbre Facteurs{};
    ExtremesGeometrie Extremes;
    std::array<CapacitesNiveau, NbNiveaux> Capacites{};
    double Ca = 0, Cv = 0;
};

struct ResultatsIndexeurGlobique : ResultatsCommunsGlobiques {
    double RayonPrimitif = 0; // of the rollers, mm
    double Inertie = 0;       // of the turret, kgm²
    double AngleIndexage = 0; // degrees of cam turn per index
    double Type = 0;          // stops per roller moved on (1: a roller each stop)
    double Passages = 0;      // passes of the rollers through the cam per stop
    GrandeurLimitee DiametreCame, LongueurCame; // mm, beyond the model's limits
    // The gap between two rollers at their root, pitch and tip, mm.
    double EcartPied = 0, EcartPrimitif = 0, EcartSommet = 0;
    bool Finis() const;
};

// Refused (text 1816, naming the roots' radius, the pitch, the roller, the gap and the count)
// when two neighbouring rollers of the indexer, on the pitch radius the housing gives them,
// touch or overlap at their roots: no cam passes between them. The calculation and the
// catalogue's "Save the rollers" apply it alike.
std::optional<Avis> RefusEcartPiedGlobique(const EntreesIndexeur& e);

struct ResultatIndexeur {
    bool accepte = false;
    std::optional<Avis> refus;
    ResultatsIndexeurGlobique resultats;
    // With a law point file: the indexing angle found, degrees.
    std::optional<double> AngleFichier;
};

// The turret's speed is the groove's at the cam's angle, so the motion repeats every cam
// turn only when the stops are a whole number of rollers (stops per roller, the cam type)
// or the rollers a whole number of stops (passes): any other pair is no cam that can be
// cut. Refused naming both counts (text 2171), on the stops.
inline constexpr int TexteRapportArretsGalets = 2171;
std::optional<Avis> RefusRapportArretsGalets(double arrets, double galets);

// The indexer's calculation: inputs, law, cam sweep, capacities and results.
ResultatIndexeur CalculaCapaciteIndexador(const EntreesIndexeur& e, TravailIndexeur& t);
// The study the window shows: the calculation, then its cam judged as it is cut (grooves
// that meet are refused). Every path into the window (typed, opened, catalogue) comes here.
ResultatIndexeur EtudieIndexeurGlobique(const EntreesIndexeur& e, TravailIndexeur& t);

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

// A zone law of the oscillator as the calculation uses it: its symmetry and widths, and
// the input shaft's factors it gives.
struct LoiZoneTable {
    double CoefS = 0, CoefA = 0, CoefB = 0, CoefC = 0, CoefD = 0;
    FacteursArbre Facteurs{};
};

// What the oscillator window keeps from one calculation to the next.
struct TravailOscillateur {
    // Zone A (0) and C (1), by law code 0..12 (a law point file takes code 0).
    std::array<std::array<LoiZoneTable, 13>, 2> TableLoisZones{};
    // Each zone's law at 61 points of its span (zone C's coming back).
    std::array<std::array<LigneLoiGlobique, 61>, 2> EchantillonsLois{};
    ExtremesGeometrie Extremes;
    std::array<CapacitesNiveau, NbNiveaux> Capacites{};
    // The input shaft's capacity per unit of its own at each level: the lesser zone's
    // 0.9 zone angle / swing angle / factor.
    std::array<double, NbNiveaux> RapportArbre{};
    // Coefficients of the two laws as the data sheet prints them.
    double CoefA1 = 0, CoefB1 = 0, CoefC1 = 0, CoefD1 = 0, CoefS1 = 0;
    double CoefA2 = 0, CoefB2 = 0, CoefC2 = 0, CoefD2 = 0, CoefS2 = 0;
};

struct ResultatsOscillateurGlobique : ResultatsCommunsGlobiques {
    double Inertie = 0; // of the turret, kgm²
    double RayonPrimitif = 0; // of the rollers, mm
    // The cam's diameter and width, whole and trimmed to the least, mm.
    double DiametreCame = 0, DiametreMiniRogne = 0, LargeurCame = 0, LargeurMiniRognee = 0;
    bool Finis() const;
};

struct ResultatOscillateur {
    bool accepte = false;
    std::optional<Avis> refus;
    ResultatsOscillateurGlobique resultats;
};

// The oscillator's inputs: the mechanism, its two laws and, for a law point file, its
// rows 0..721 (signs kept).
struct EntreesOscillateur : EntreesGlobiques {
    int NbGalets = 0;
    double AngleEntreGalets = 0, AngleSortie = 0;                // degrees, as typed
    double AngleA = 0, AngleB = 0, AngleC = 0, AngleD = 0;       // degrees of cam rotation, as typed
    bool LoisDefinies = false;                               // both laws given
    DefinitionLoi LoiA, LoiC;
    std::vector<PointCinematique> Points;
};


ResultatOscillateur CalculeOscillateur(const EntreesOscillateur& e, TravailOscillateur& t);
// The study the window shows: the calculation, then its cam judged as it is cut (grooves
// that meet are refused), as the indexer's.
ResultatOscillateur EtudieOscillateurGlobique(const EntreesOscillateur& e, TravailOscillateur& t);

// The zones a law point file moves over, in degrees of cam rotation: the swing out (A), the
// dwell at its end (B) and the return (C), each boundary on the file's own half-degree row.
struct ZonesLoiFichier {
    double A = 0, B = 0, C = 0;
    double Fin() const { return A + B + C; }
};
// Rows are half degrees apart; the motion ends where the rows settle at the last row's
// position, at rest within the digits each column was written with. Fin() is 0 when the
// file does not move.
ZonesLoiFichier ZonesDUneLoiFichier(const std::vector<PointCinematique>& points);
// A law file's zones differ from those typed: refused, naming both (text 2170), on zone A.
inline constexpr int TexteZonesFichier = 2170;
std::optional<Avis> RefusZonesFichier(const ZonesLoiFichier& fichier, const EntreesOscillateur& e);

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
