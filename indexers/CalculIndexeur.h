// Drum-cam indexer calculation: input checks, the turret geometry, the normalised law
// (law table or law point file), the roller centres on the developed cam and the profile
// thickness. Works on Etat.Indexeurs->DonneesIndexeurCylindrique, Etat.Indexeurs->GaletChoisi and the result
// grid's cells; no window.
#pragma once

#include "indexers/calc/DonneesIndexeurs.h"

#include <QString>
#include <optional>

class ModeleGrille;

// The field a refused input sends the user back to.
enum class ChampIndexeur {
    Aucun, // the focus stays where it is
    DerouleModeles, Text1, Text2, Text3, Text12, Text20, Text21, Text5, Text6, Text7, DerouleLois, Text13,
    DerouleGalets
};

struct RefusIndexeur {
    QString message;
    ChampIndexeur champ = ChampIndexeur::Aucun;
};

// Roller check: GaletChoisi holds the reference and the four measures; refused when the
// reference is empty (text 682) or the product of the measures is not positive (text 683).
std::optional<RefusIndexeur> ControleGaletChoisi();

// Data check of DonneesIndexeurCylindrique (fields as read from the window), then the
// derived values: roller pitch, indexing angle, band width, starts, rollers in mesh.
// More stops than rollers is refused: the turret would come to rest between two poses; so
// are a turret radius not below the centre distance, a roller (GaletChoisi) whose end
// reaches the input shaft (its radius from the torque it carries), a roller that does not
// bear on the cam over its whole height and a roller as wide as the chord between two
// rollers, each with its values.
std::optional<RefusIndexeur> ControleDonneesIndexeur();

// The rollers at rest hold the dwell and stand farthest from the cam's axis of any roller
// that holds the turret, at centre distance − turret radius·cos(half the pitch): a roller
// bears over its whole height only when its outer end, half its height further out, lies
// within the cam's radius. Refused (text 1283, naming the height that bears and every
// value) when it does not. Fewer than two rollers: the roller at mid-index is taken.
std::optional<QString> ControlePorteeGalets(double entraxe, double rayonTourelle, double cameDiam,
                                            double hauteurGalet, int nbGalets);

// After the law is prepared: every roller in mesh must run forward along the developed cam
// at every instant of the indexing. A track that runs back over itself is refused (texts
// 1280, 1284 or 1281) naming the roller, the cam angle where it turns back and the shortest
// indexing angle at which this law lets every roller advance, when one within a turn does.
std::optional<RefusIndexeur> ControleAvanceGalets();

// After ControleDonneesIndexeur: the catalogue limit the mechanism passes (a band wider
// than the housing's maximum cam width), to be said before the results; none when within.
std::optional<QString> AvertissementIndexeur();

// Thickness of the dwell zone between two rollers at rest, mm.
double EpaisseurZoneArret();

// Inertia of the turret with its rollers, kgm²: the turret inertia typed plus every roller
// of the turret (GaletChoisi) about the turret axis at the turret radius, as the globoidal
// indexers count it.
double InertieTotaleIndexeur();

// The chosen law of the law table over DureeLoi degrees into PointsLoiCylindrique, one point
// per degree. "MS_Spe" is evaluated with the zone widths a, b, c, d of the special-law frame.
// False when the law engine refused the law (it has said why).
struct CoefficientsSpeciaux {
    double a = 0, b = 0, c = 0, d = 0;
};
bool PrepareLoiStandard(const CoefficientsSpeciaux& speciale);

// The law point file: its rows up to the first of position 1 become the law, two rows a
// degree; DureeLoi = half that row's index. Nothing changes when the file cannot be read
// or its law does not end within one turn: the reason is returned.
std::optional<RefusIndexeur> PrepareLoiFichier(const QString& chemin);

// Lays out the grid and writes the roller centres on the developed cam ("x , y", mm) for
// every degree; cote is 1 for a right-hand cam, -1 for a left-hand one. Returns the
// largest roller offset of the indexing phase, and sets LargeurBande to twice it.
double CalculePositionsGalets(ModeleGrille& grille, int cote);

// Fills the last column with the profile thickness between the two rollers in mesh.
void EpaisseurProfil(ModeleGrille& grille, int cote);

// The thinnest profile of every row, indexing and dwell alike: refused (text 822, naming
// the thickness, its cam angle, the roller, the turret radius and the roller count) when
// it leaves no material between two rollers.
std::optional<RefusIndexeur> ControleEpaisseurProfil(const ModeleGrille& grille);

// The "x , y" of a roller cell: x before the first comma, y after it (0 for an empty cell).
double AbscisseCellule(const QString& cellule);
double OrdonneeCellule(const QString& cellule);

