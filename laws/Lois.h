// Motion-law engine: the law table (rows of the table "Lois"), the evaluation of one law segment
// into its normalised points, and the modified sine-harmonic rise and return.
// The engine works on a value (MoteurLois) and reads no program state, no database and no
// window.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Avis.h"

#include <QString>
#include <optional>
#include <vector>

// The law table (rows 1 to NbLois, row 0 the working row the special laws and the
// rise-and-return laws are built in) and what the last evaluation left.
struct MoteurLois {
    int NbLois = 0;
    std::vector<DefinitionLoi> TableLois;
    double IndiceLoi = 0;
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

// Fills m.PointsNormalises, rows 0 to Duree rounded, for one segment. An unknown law name,
// a bad special-law parameter, a symmetry coefficient outside 0 < C < 1, a span that is
// not positive or a moving segment with fewer intervals than its law needs
// (IntervallesMinimaux) is refused: the refusal is returned, the points are left at zero.
// Without `evalue` the segment is checked the same way, but for its count of points, and
// its points are left at zero: a segment that does not move (a dwell) takes nothing from
// its law.
std::optional<Avis> CalculeSegment(MoteurLois& m, const SegmentLoi& segment, bool evalue = true, RepereSegment repere = {});
// The fewest point intervals a segment of this law (zone widths CoefA to CoefD) needs with
// symmetry coefficient d: each zone over which the acceleration rises or falls along a
// sine (zones 1 and 3, on either half, stretched by d and 1 - d) spans at least one
// interval, so that every rise and fall of the acceleration has a point of its own and the
// forces and torques taken point by point see the law's shape. Constant zones need none.
int IntervallesMinimaux(const DefinitionLoi& loi, double d);
// Working widths, zone constants, Ca and Cv of one row of m.TableLois.
void PrepareLoi(MoteurLois& m, int ligne);
// The law of row m.IndiceLoi at x, with the last segment's dissymmetry, or symmetric.
PointCinematique CalculePointDissymetrique(const MoteurLois& m, double x);
PointCinematique CalculePointLoi(const MoteurLois& m, double x);
// One zone formula of row m.IndiceLoi at x.
PointCinematique CalculeZone3(const MoteurLois& m, double x);
PointCinematique CalculeZone4(const MoteurLois& m, double x);
// Row `ligne` of m's table (1 to NbLois) with its own symmetry coefficient over n
// intervals, as CalculeSegment gives it, into `points` (rows 0 to n); m is left as it was.
// The refusal, with the points untouched, for a row or a count that does not exist (with
// nothing to say: Muet) or a law the engine refuses (as CalculeSegment refuses it).
std::optional<Avis> EvalueLoiTable(const MoteurLois& m, int ligne, int n, std::vector<PointCinematique>& points);
// The modified sine-harmonic rise and return of `loi` over nbPoints intervals, into
// `points` (rows 0 to nbPoints).
void CalculeLoiEdition(const DefinitionLoi& loi, int nbPoints, std::vector<PointCinematique>& points);

// The symmetric law of zone widths a, b, c, d at x (0 to 1), on its own constants. A law
// with no zone widths raises ErreurExecution.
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
// "Spe_". False when the name carries no "Spe_" or c is not strictly between 0 and 100.
bool LitParametreSpecial(const QString& nom, double& c);
