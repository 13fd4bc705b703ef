// Motion-law engine: the evaluation of one law segment into its normalised points, on the
// law catalogue (rows of the table "Lois") read as it is, and the modified sine-harmonic
// rise and return. The engine reads no program state, no database and no window.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Avis.h"

#include <QString>
#include <span>
#include <optional>
#include <vector>

// What one evaluation leaves, the evaluating run's own: the law it prepared (a row of the
// catalogue, or the law built for a special or rise-and-return name), the segment's
// dissymmetry and its points.
struct EvaluationLoi {
    DefinitionLoi Loi;
    double Dissymetrie = 0;
    double ComplementDissymetrie = 0;
    std::vector<PointCinematique> PointsNormalises;
};

// Where a segment stands, for the words of a refusal: its number in the motion (0: none to
// name) and the points per degree its span was counted with (0: not known).
struct RepereSegment {
    int Numero = 0;
    int PointsParDegre = 0;
};

// Fills e.PointsNormalises, rows 0 to the whole intervals of Duree (row i at i / Duree),
// for one segment of a law of `lois`. An unknown law name,
// a bad special-law parameter, a symmetry coefficient outside 0 < C < 1, a span that is
// not positive or a moving segment with fewer intervals than its law needs
// (IntervallesMinimaux) is refused: the refusal is returned, the points are left at zero.
// Without `evalue` the segment is checked the same way, but for its count of points, and
// its points are left at zero: a segment that does not move (a dwell) takes nothing from
// its law.
std::optional<Avis> CalculeSegment(const CatalogueLois& lois, EvaluationLoi& e, const SegmentLoi& segment,
                                   bool evalue = true, RepereSegment repere = {});
// The fewest point intervals a segment of this law (zone widths CoefA to CoefD) needs with
// symmetry coefficient d: each zone over which the acceleration rises or falls along a
// sine (zones 1 and 3, on either half, stretched by d and 1 - d) spans at least one
// interval, so that every rise and fall of the acceleration has a point of its own and the
// forces and torques taken point by point see the law's shape. Constant zones need none.
int IntervallesMinimaux(const DefinitionLoi& loi, double d);
// The fewest point intervals of a span (abscissa 0 to 1) that give a zone of this width one
// interval of its own: the rule of every law whose acceleration rises or falls by zones.
int IntervallesPourLargeur(double largeur);
// The fewest intervals of a modified sine-harmonic rise and return (widths CoefA to CoefC
// as CalculeLoiEdition reads them): one for each zone of the rise where the acceleration
// rises or falls, the rise taking half the span; and an even count, whose middle point is
// the top of the stroke.
int IntervallesAllerRetour(const DefinitionLoi& loi);
// A law named `nom` that has `duree` intervals where it needs `besoin`: the refusal's words,
// with the shortest span at the points per degree of `r` when known.
Libelle MessagePointsInsuffisants(const Libelle& nom, double duree, int besoin, const RepereSegment& r);
// Its advice line: the shortest span that gives `besoin` intervals at the points per degree
// of `r` (empty when they are not known).
Libelle ConseilPointsInsuffisants(int besoin, const RepereSegment& r);
// A span of `degres` at `parDegre` points per degree as a whole number of point
// intervals, or none when it is not one (its degrees are no multiple of 1 / parDegre). The
// round-off a decimal or a sum of them leaves in the product is no fraction.
std::optional<double> PointsEntiers(double degres, int parDegre);
// The words that refuse such a span: text `texte` with the degrees (%1), the points per
// degree (%2), the step 1 / parDegre (%3) and the nearest whole spans (%4); then, when
// one of `pas` takes it whole, the least of them.
Libelle MessagePointsNonEntiers(int texte, double degres, int parDegre, std::span<const int> pas);
// A row of the law table against the physical range of each of its columns: Ca at least 4
// and Cv at least 1 (a rise from rest to rest over its span cannot peak below the constant
// acceleration of its two halves, nor below its mean speed), both within the range of a
// law value; each zone width CoefA to CoefD from 0 to 1, the four adding up to 1; CoefS
// strictly between 0 and 1. The first column out of its range, or the widths' sum.
struct ColonneLoiHorsPlage {
    QString Colonne; // "Ca", "Cv", "CoefA"…"CoefD", "CoefS"; empty: the four widths' sum
    double Valeur = 0, Min = 0, Max = 0;
    bool Exclus = false; // Min and Max themselves are out of the range
};
std::optional<ColonneLoiHorsPlage> ControleLigneLoi(const DefinitionLoi& loi);

// Working widths, zone constants, Ca and Cv of a law, from its zone widths. A law with no
// zone widths is refused, naming it.
std::optional<Avis> PrepareLoi(DefinitionLoi& loi);
// Row `ligne` of the catalogue so prepared, into `loi`; a row that does not exist, or that
// PrepareLoi refuses, is refused and `loi` left as it was.
std::optional<Avis> LoiPreparee(const CatalogueLois& lois, int ligne, DefinitionLoi& loi);
// The evaluation's law at x, with its segment's dissymmetry.
PointCinematique CalculePointDissymetrique(const EvaluationLoi& e, double x);
// A prepared law at x, symmetric.
PointCinematique CalculePointLoi(const DefinitionLoi& loi, double x);
// One zone formula of a prepared law at x.
PointCinematique CalculeZone3(const DefinitionLoi& loi, double x);
PointCinematique CalculeZone4(const DefinitionLoi& loi, double x);
// Row `ligne` of the catalogue (1 to NbLois) with its own symmetry coefficient over n
// intervals, as CalculeSegment gives it, into `points` (rows 0 to n).
// The refusal, with the points untouched, for a row or a count that does not exist (with
// nothing to say: Muet) or a law the engine refuses (as CalculeSegment refuses it).
std::optional<Avis> EvalueLoiTable(const CatalogueLois& lois, int ligne, int n, std::vector<PointCinematique>& points);
// The modified sine-harmonic rise and return of `loi` over nbPoints intervals, into
// `points` (rows 0 to nbPoints). No interval, fewer than IntervallesAllerRetour or an odd
// count (no point on the top) is refused, the points left at zero; `repere` gives the
// points per degree the count was made with, for the spans that would pass.
std::optional<Avis> CalculeLoiEdition(const DefinitionLoi& loi, int nbPoints, std::vector<PointCinematique>& points,
                                      RepereSegment repere = {});

// The symmetric law of zone widths a, b, c, d at x (0 to 1), on its own constants. A law
// with no zone widths gives a point at zero.
PointCinematique PointLoiLargeurs(double a, double b, double c, double d, double x);

// Widths of the special law with a constant-velocity share of c percent.
struct LargeursLoi {
    double A = 0, B = 0, C = 0, D = 0;
};
LargeursLoi LargeursSpeciales(double c);

// The sine-harmonic laws ("MSH", "MSHC20"…) rise and return in one segment, from the zone
// widths of their own row: in a cam segment they would compute as MS, so a cam refuses them.
inline bool LoiAllerRetour(const QString& nom) { return nom.startsWith(QLatin1String("MSH")); }
// That refusal: the law's name and why.
inline Libelle RefusLoiAllerRetour(const QString& nom)
{
    return Tx(103) + Libelle(QStringLiteral(" ' ") + nom + QStringLiteral(" ' ")) + Tx(820);
}
// The share c of a special law name ("MS_Spe_ 25", "MS_Spe_12.5"): the whole text after
// "Spe_". False when the name carries no "Spe_" or c is not from 0 (the plain modified sine) to below 100.
bool LitParametreSpecial(const QString& nom, double& c);
