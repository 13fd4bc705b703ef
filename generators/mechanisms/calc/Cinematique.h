// Kinematics of the linkages over one turn of the driving crank: position, velocity and
// acceleration of the output member for every whole degree. No window: each routine
// reads its inputs and fills a table, or refuses the inputs and leaves it untouched.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Avis.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

// Rows 0 to 370, one per whole degree of crank angle.
constexpr int DerniereLigneCinematique = 370;

struct ResultatMecanisme {
    std::vector<PointCinematique> Cinematique = std::vector<PointCinematique>(DerniereLigneCinematique + 1);
    double VitesseMax = 0, VitesseMin = 0;
    double AccelerationMax = 0, AccelerationMin = 0;
    double PositionMax = 0, PositionMin = 0;
    double EchellePosition = 0, EchelleVitesse = 0, EchelleAcceleration = 0;
    // Crank angles (degrees) where the Geneva wheel's pin enters and leaves its slot.
    double AngleEngagement = 0, AngleDegagement = 0;

    // Position, velocity and acceleration extremes of rows premiere to derniere: what the
    // table shows, whatever its sign.
    void ExtremesDesLignes(int premiere = 0, int derniere = 360);
    // The peaks of the motion over crank angles debut to fin (degrees): each extreme of the
    // rows is sought between them on the exact motion, so a peak that falls between two
    // rows is not read off the nearer row. The rows stay as they are.
    void AffineExtremes(double debut, double fin,
                        const std::function<bool(double angle, PointCinematique&)>& mouvement);
    // EchelleVitesse and EchelleAcceleration from the extremes.
    void EchellesDesExtremes();
    // Whether every value is a finite number.
    bool Fini() const;
};

// The table row of a crank angle in degrees: 0 and below take the row a turn later.
inline int LigneTable(int theta) { return theta <= 0 ? theta + 360 : theta; }

// One step of a sweep over crank angles: the angle in degrees and its table row.
struct PasAngulaire {
    double angle = 0;
    int ligne = 0;
};
// The Geneva wheel's engagement in steps of one degree from the entry angle. The rows
// follow the rounded entry angle step by step, so angles that fall on halves never
// share a row.
std::vector<PasAngulaire> PasEngagement(const ResultatMecanisme& r);

// Numbers of the texts that refuse inputs.
constexpr int TexteDonneeNulle = 69;
constexpr int TexteGeometrieImpossible = 70;
constexpr int TexteArretsInsuffisants = 71; // shown followed by " = 3"
constexpr int TexteNonManivelleBalancier = 1020; // with the values of ConditionManivelleBalancier
constexpr int TexteRegleNonTenue = 2121; // after text 70: the rule (L > R, ...) and the values that break it

// The Grashof condition of a four-bar with driving crank R, coupler L, rocker B and frame C:
// the crank turns whole turns and the rocker only swings when the crank is the shortest
// link and the shortest plus the longest are less than the other two together.
// Equal sums are refused: such a linkage (a change point) lays all four links on one line
// once a turn, where the coupler pulls along the rocker (a dead point, the rocker's speed
// 0 / 0) and the rocker may leave on either branch, so the crank no longer sets its motion.
// Sums that differ by no more than the rounding of typed lengths count as equal.
struct ConditionManivelleBalancier {
    double plusCourt = 0, plusLong = 0, sommeExtremes = 0, sommeAutres = 0;
    bool manivelleLaPlusCourte = false;
    bool PointDeChangement() const { return std::fabs(sommeAutres - sommeExtremes) <= 1e-9 * sommeAutres; }
    bool Remplie() const { return manivelleLaPlusCourte && sommeExtremes < sommeAutres && !PointDeChangement(); }
};
ConditionManivelleBalancier ExamineManivelleBalancier(double R, double L, double B, double C);

// The four inputs of a four-bar, in the order they are given (R, L, B, C): the bar a
// refusal sends its user to (Avis::Champ).
enum class BarreQuadrilatere { Aucune, Manivelle, Bielle, Balancier, Entraxe };
constexpr int TexteQuadrilatereOuvert = 2120; // the bar, its length, the three others and their sum
// Four bars close into a loop only when each is shorter than the sum of the other three:
// the longest (the first of the longest, in input order) against the others' sum. A
// loop laid flat (equal within the rounding of typed lengths) closes at no angle.
struct FermetureQuadrilatere {
    BarreQuadrilatere plusLongue = BarreQuadrilatere::Aucune;
    double longueur = 0, sommeAutres = 0;
    bool Fermee() const { return longueur < sommeAutres && sommeAutres - longueur > 1e-9 * sommeAutres; }
};
FermetureQuadrilatere ExamineFermeture(double R, double L, double B, double C);
// The bar to change when a four-bar is no crank-rocker: the crank while it is not the
// shortest (the first rule it breaks; a crank short enough mends it whenever the other
// three make a triangle), else the longest, which mends it alone once shortened to the
// second longest (shortest + second < the other two, the crank being the shortest).
BarreQuadrilatere BarreAReprendre(double R, double L, double B, double C);

// The rule between the lengths of each linkage, which its calculation applies too: its
// refusal (text 70 and the rule with its values; the crank-rocker's on the bar to change),
// or nothing when the lengths keep it. For positive lengths: a zero or a negative one has
// a refusal of its own.
std::optional<Avis> RegleBiellePiston(double R, double L);
std::optional<Avis> RegleGlissiere(double R, double Rg);
std::optional<Avis> RegleEtauLimeur(double R, double d);
std::optional<Avis> RegleExcentrique(double e, double R, double rg);
std::optional<Avis> RegleManivelleBielleManivelle(double R, double L, double B, double C);
std::optional<Avis> RegleBielleCremaillere(double R, double L, double C);

// Each routine returns its refusal when the inputs are refused (the table is then left as
// it was), nothing when it computed. Lengths in mm, speed in rpm.

// Slider-crank: crank radius R, rod length L; slider position (mm), m/s, m/s².
std::optional<Avis> CalculeBiellePiston(double R, double L, double N, ResultatMecanisme& r);
// Crank with slotted guide: crank-pin radius R, guide radius Rg; position of the top of
// the guide (mm), m/s, m/s²; rows for 0 to 360 degrees.
std::optional<Avis> CalculeGlissiere(double R, double Rg, double N, ResultatMecanisme& r);
// Shaper lever: crank radius R, centre distance d; lever angle (degrees), rad/s, rad/s².
std::optional<Avis> CalculeEtauLimeur(double R, double d, double N, ResultatMecanisme& r);
// Eccentric with roller: eccentricity e, disc radius R, roller radius r; roller height
// above the axis (mm), m/s, m/s².
std::optional<Avis> CalculeExcentrique(double e, double R, double rg, double N, ResultatMecanisme& r);
// Geneva wheel: driving radius R, number of stops N (at least 3, need not be whole);
// over the engagement only: wheel angle (degrees), rad/s, rad/s².
std::optional<Avis> CalculeCroixMalte(double R, double N, double n, ResultatMecanisme& r);
// Centre distance of a Geneva wheel: R / sin(pi / N); 0 when N is 0.
double EntraxeCroixMalte(double R, double N);
// Crank-rocker: driving crank R, coupler L, rocker B, centre distance C; rocker angle
// (degrees), rad/s, rad/s². Refused with text 70 when the coupler cannot join the
// crank and the rocker at some crank angle, or at a dead point; before that with
// TexteQuadrilatereOuvert when the four bars cannot close at all and with
// TexteNonManivelleBalancier when it is no crank-rocker (its crank cannot turn whole
// turns, or it is a drag-link or a change point), each on the bar to change.
std::optional<Avis> CalculeManivelleBielleManivelle(double R, double L, double B, double C, double N, ResultatMecanisme& r);
// Crank, rod and rack: crank radius R, pinion pitch radius L, centre distance C (more
// than R + L); pinion angle (degrees, from its place with the crank at 0), rad/s, rad/s².
// EchellePosition is the larger magnitude of the position extremes.
std::optional<Avis> CalculeBielleCremaillere(double R, double L, double C, double N, ResultatMecanisme& r);
