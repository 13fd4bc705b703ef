// Drum-cam indexer calculation: input checks, the turret geometry, the normalised law (law
// table or law point file), the roller centres on the developed cam, the pressure angle at
// the rollers and the profile thickness. A function of its inputs: it reads no window, no
// grid and no program state, and says a refusal as an Avis naming the input at fault.
//
// The mechanism: the turret's axis is square to the cam's and passes at the centre
// distance Q from it; the rollers stand radially on the turret at radius R, in the plane
// through the cam's axis. A roller at turret angle θ (0 on the line of centres) has its
// centre at Q − R·cos θ from the cam's axis and R·sin θ along it, always in that plane:
// on the developed cam every roller of a row stands at the cam's own arc, x = D·α/2.
#pragma once

#include "indexers/calc/DonneesIndexeurs.h"
#include "laws/TypesLois.h"
#include "platform/Avis.h"

#include <functional>
#include <optional>
#include <vector>

// The input a refusal sends its user back to (Avis::Champ).
enum class ChampIndexeur {
    Aucun, // the focus stays where it is
    DerouleModeles, Text1, Text2, Text3, Text12, Text20, Text21, Text5, Text6, Text7, DerouleLois, Text13,
    DerouleGalets
};

// The zone widths a, b, c, d of the special law "MS_Spe".
struct CoefficientsSpeciaux {
    double a = 0, b = 0, c = 0, d = 0;
};

// The drum's law: one point a degree of its span (rows 0 to DureeLoi), and the law itself
// at any fraction u of the span, its position and slope (position per unit of the span).
struct LoiTambour {
    std::vector<PointCinematique> ParDegre;
    std::function<PointCinematique(double)> Continue;
};

// The largest pressure angle at a roller while it bears, degrees: above it the drive
// pushes the rollers more across than round. The globoidal indexers hold the same limit.
inline constexpr double AnglePressionLimite = 53;

// Roller check: refused when the reference is empty (text 682) or the product of the
// measures is not positive (text 683).
std::optional<Avis> ControleGaletChoisi(const Galet& g);

// Data check of the mechanism as read from the window; its derived values are the
// geometry's (GeometrieDuTambour). Starts that are not whole are refused, and more stops
// than rollers: the turret would come to rest between two poses; so are a turret radius
// not below the centre distance, a roller whose end reaches the input shaft or does not
// bear on the cam over its whole height, and rollers that touch or overlap their
// neighbours (ControleEcartGalets), each with its values.
std::optional<Avis> ControleDonneesIndexeur(const MecanismeIndexeurCylindrique& d, const Galet& g);

// The rollers at rest hold the dwell and stand farthest from the cam's axis of any roller
// that holds the turret, at centre distance − turret radius·cos(half the pitch): a roller
// bears over its whole height only when its outer end, half its height further out, lies
// within the cam's radius (text 1283, naming the height that bears and every value).
// Fewer than two rollers: the roller at mid-index is taken.
std::optional<Avis> ControlePorteeGalets(double entraxe, double rayonTourelle, double cameDiam,
                                         double hauteurGalet, int nbGalets);
// A roller square to the cam's axis on the line of centres, at mid-index, has its inner end
// at centre distance − turret radius − half its height: it must stay clear of the input
// shaft, as thick as the torque it carries needs (text 1282).
std::optional<Avis> ControleArbreEntree(double entraxe, double rayonTourelle, double hauteurGalet,
                                        double capaciteArbre);

// After ControleDonneesIndexeur: the catalogue limit the mechanism passes (a band wider
// than the housing's maximum cam width), to be said before the results.
std::optional<Avis> AvertissementIndexeur(const MecanismeIndexeurCylindrique& d, const Galet& g);

// The least gap between two neighbouring rollers, mm. They stand radially on the turret, a
// pitch P apart, so their facing sides converge toward the turret's axis and come closest
// at the rollers' inner ends: 2·[(R − H/2)·sin(P/2) − r·cos(P/2)], r the roller's radius.
// Below 0 they overlap. The turret is rigid: the gap is the same at every instant.
double EcartGalets(double rayonTourelle, int nbGalets, const Galet& g);
// Refused (text 805, naming the roller, the turret and the gap) when neighbouring rollers
// touch or overlap: no cam passes between them.
std::optional<Avis> ControleEcartGalets(double rayonTourelle, int nbGalets, const Galet& g);
// Thickness of the dwell zone between two rollers at rest, mm: the rib between them is
// thinnest at their inner ends, where it is the gap between them.
double EpaisseurZoneArret(const MecanismeIndexeurCylindrique& d, const Galet& g);
// The turret's motion over any number of cam turns: at cam angle a (degrees) it has turned
// through Tours(a) indexes, the law's positions between its points of a degree included.
struct GeometrieTambour;
struct MouvementTourelle {
    MouvementTourelle(const MecanismeIndexeurCylindrique& d, const LoiTambour& loi);
    double Tours(double angleCame) const;
    // Turret angle of roller j (1 for the first in mesh), radians.
    double AngleGalet(const GeometrieTambour& geo, int j, double angleCame) const;
    double Duree = 0, Pas = 1;
    std::vector<double> Positions;
};
// The rib of cam between the grooves of rollers j and j + 1 in the section of the cam that
// stands in the rollers' plane at cam angle angleCame (degrees). A roller cuts that section
// for as long as the section passes within its radius of the rollers' plane, and while it
// indexes the turret turns meanwhile: the groove it sweeps is wider than its section, by
// about 1 / cos of the groove's lead where it moves. The rib's thickness along the cam's
// axis at equal depth, the least over the depths both grooves reach within the cam, its
// radius and its ends (mm); none when no depth holds both. A roller cuts with its whole
// body: its centre may be past the cam's end.
std::optional<double> EpaisseurNervure(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                       const GeometrieTambour& geo, const MouvementTourelle& m, double angleCame,
                                       int j);

// Inertia of the turret with its rollers, kgm²: the turret inertia typed plus every roller
// about the turret axis at the turret radius, as the globoidal indexers count it.
double InertieTotaleIndexeur(const MecanismeIndexeurCylindrique& d, const Galet& g);

// The chosen law of the law table over DureeLoi degrees ("MS_Spe" with the zone widths of
// the special-law frame). The law's own closed form: no count of points bounds it, the
// pressure angle does.
std::optional<Avis> PrepareLoiStandard(const MecanismeIndexeurCylindrique& d, const CoefficientsSpeciaux& speciale,
                                       const CatalogueLois& lois, LoiTambour& loi);

// A law point file as read (two rows a degree): its rows up to where they stop changing
// become the law, DureeLoi = half that row's index (written into d); between the rows the
// law runs on the cubic through the four nearest. Refused (nothing changes) when it ends
// beyond one turn or does not end at 1, within the digits the file was written with; the
// refusal names the file `chemin` first, as its reader does.
std::optional<Avis> PrepareLoiFichier(const std::vector<PointCinematique>& lignes, MecanismeIndexeurCylindrique& d,
                                      LoiTambour& loi, const QString& chemin = QString());

// The rollers whose body cuts the cam somewhere over the turn (GeometrieTambour::Galets), by
// their number j along the turret (1 for the first in mesh, NbGaletsUtilises for the last): those in mesh, and their
// neighbours before the first or after the last while any of their body reaches into the
// cam's ends, as the turret indexes or rests. A row, a file or a sheet numbers them from 1 in
// that order: roller j is column j − Premier + 1.
struct GaletsCoupants {
    int Premier = 1, Dernier = 0;
    int Nombre() const { return Dernier - Premier + 1; }
    int Colonne(int j) const { return j - Premier + 1; }
};

// The drum's geometry: every value the checks and searches derive from the mechanism, its
// roller and its law, computed once from them (GeometrieDuTambour) and read by every
// search (pressure, rows, rib, script, development).
struct GeometrieTambour {
    double Pas = 0;            // roller pitch, degrees: 360 / rollers
    double AngleIndexage = 0;  // degrees: 360 / stops
    // Half the band the rollers bear in: half the chord between two rollers plus a roller's
    // radius, mm. A roller beyond it is off the cam's ends.
    double DemiBande = 0;
    double NbEntrees = 0;      // starts: stops over rollers, or its inverse below 1
    int NbGaletsUtilises = 0;  // rollers in mesh: the starts + 2
    // The law's lowest and highest positions over its span (a law may overshoot); 0 and 1
    // without a law.
    double LoiBas = 0, LoiHaut = 1;
    // The least distance from the cam's axis a roller reaches: its outer corner on the line
    // of centres, mm.
    double Profondeur = 0;
    // The rollers whose body cuts the cam somewhere over the turn.
    GaletsCoupants Galets;
    // Turret angle of roller j (1 for the first in mesh) at law position p, radians.
    double AngleGalet(int j, double p) const;
};
// The rollers are found with the law's bounds; without a law (no Continue) those are 0 and 1.
GeometrieTambour GeometrieDuTambour(const MecanismeIndexeurCylindrique& d, const Galet& g, const LoiTambour& loi);

// The pressure angle at roller j (any roller of GaletsCoupantLaCame) while any of its body is in the cam,
// its centre past the cam's end or not. The roller bears on its flank along the part of its
// height in the cam: at a point ρ from the turret's axis the contact normal leans from the
// roller's path by tan φ = ρ·dθ/dα / (Q − ρ·cos θ), the turret's speed there over the cam's,
// growing outward. The roller takes the resultant of that line, which leans as its middle
// does: the limit holds at the middle of the part that bears (ρ = R while the whole height
// does); the part's far end, deepest in the groove, leans more and is shown beside it.
// tan φ × the span at the fraction u of the span, at the middle and at the far end of the
// part in the cam; none while the roller is clear of the cam.
struct FacteursPressionGalet {
    double Milieu = 0, Bout = 0;
};
std::optional<FacteursPressionGalet> PressionGaletTambour(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                                         const GeometrieTambour& geo, const LoiTambour& loi, int j,
                                                         double u);
struct PressionGalets {
    double Angle = 0;      // largest at the middle of the part that bears, degrees: the one the limit holds
    double AngleBout = 0;  // largest at that part's far end, degrees
    int Galet = 0;         // the roller where the middle's is (its j along the turret)
    double AngleCame = 0;  // cam angle, degrees
    double Facteur = 0;    // largest R·I·p′/(Q − R·cos θ): tan φ × indexing angle
};
PressionGalets PressionMaxiGaletsTambour(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                         const GeometrieTambour& geo, const LoiTambour& loi);
// Refused (text 1650, then 1651 with the shortest indexing angle that passes, or 1652)
// when the largest pressure angle at the middle of the rollers' part that bears is over the limit.
std::optional<Avis> ControlePressionGalets(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                           const GeometrieTambour& geo, const LoiTambour& loi,
                                           PressionGalets* pression = nullptr);

// A roller centre on the developed cam, mm.
struct CentreGalet {
    double X = 0, Y = 0;
};
// One row of the development: cam angle i degrees, the roller centres of the rollers whose
// body cuts the cam then (one column for each roller of GaletsCoupantLaCame, the first in
// mesh's neighbours included where they reach the cam; a roller running out past the cam's
// end keeps its cell while any of it is on the cam) and the thinnest rib between two
// neighbours' grooves in the row's section (EpaisseurNervure).
struct LigneDeveloppee {
    int Angle = 0;
    std::vector<std::optional<CentreGalet>> Galets;
    std::optional<double> Epaisseur;
};
// The rows 0 to 360, cote 1 for a right-hand cam and -1 for a left-hand one; the largest
// roller offset of the indexing phase within the cam's ends (the cam's half width), its
// own between the degrees too.
struct PositionsGalets {
    std::vector<LigneDeveloppee> Lignes;
    GaletsCoupants Galets; // the rollers of the columns
    double OrdonneeMaxi = 0;
    // The thinnest rib over the turn, between the rows too (around every row thinner than
    // its neighbours): its cam angle (degrees) and the first of its two rollers (j).
    std::optional<double> NervureMini;
    double AngleNervureMini = 0;
    int GaletNervureMini = 0;
};
// Refused (text 1964, naming the rollers, the cam angle, the rib and the gap the rollers
// leave at rest) when the grooves two rollers sweep while indexing leave no rib between
// them: at that instant they lose their cam over part of their height. Text 2230, with the
// roller's field, where no indexing angle up to 360 degrees leaves one (`angleSansRemede`).
std::optional<Avis> ControleNervures(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                     const PositionsGalets& positions, bool angleSansRemede = false);
PositionsGalets CalculePositionsGalets(const MecanismeIndexeurCylindrique& d, const Galet& g,
                                       const GeometrieTambour& geo, const LoiTambour& loi, int cote);

// The whole calculation, from the mechanism as read from the window.
struct EntreesIndexeurCylindrique {
    MecanismeIndexeurCylindrique Mecanisme;
    Galet GaletChoisi;
    int Cote = 1;
    CoefficientsSpeciaux Speciale;
    bool LoiFichier = false;
    std::vector<PointCinematique> LignesFichier; // the law point file as read
    QString CheminFichier;                       // and its name
};
struct ResultatsIndexeurCylindrique {
    MecanismeIndexeurCylindrique Mecanisme; // with its derived values, the geometry's
    GeometrieTambour Geometrie;
    LoiTambour Loi;
    PositionsGalets Positions;
    PressionGalets Pression;
    std::optional<Avis> Avertissement;
};
std::optional<Avis> CalculeIndexeurCylindrique(const EntreesIndexeurCylindrique& e, const CatalogueLois& lois,
                                               ResultatsIndexeurCylindrique& r);
