// Motion-law engine: the law table of the database, the evaluation of one law segment
// into its normalised points, and the modified sine-harmonic rise and return.
// The engine works on a value (MoteurLois) and reads no program state; the forms without
// one, further down, run it on the program state's law fields. No window.
#pragma once

#include "laws/TypesLois.h"
#include "state/Textes.h"

#include <QString>
#include <vector>

class Recordset;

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

// The table "Lois" of an open recordset, rows 1 to its record count (row 0 left empty).
// A missing or empty table, an empty or unreadable value raises ErreurExecution.
std::vector<DefinitionLoi> LitTableLois(Recordset* rs);

// Fills m.PointsNormalises, rows 0 to Duree rounded, for one segment. An unknown law name,
// a bad special-law parameter, a symmetry coefficient outside 0 < C < 1 or a span that is
// not positive is told to the caller (Signale), leaves the points at zero and returns
// false. Without `evalue` the segment is checked the same way and its points are left at
// zero: a segment that does not move (a dwell) takes nothing from its law.
bool CalculeSegment(MoteurLois& m, const SegmentLoi& segment, bool evalue = true);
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
// False, with the points untouched, for a row or a count that does not exist or a law the
// engine refuses (told as CalculeSegment tells it).
bool EvalueLoiTable(const MoteurLois& m, int ligne, int n, std::vector<PointCinematique>& points);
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
inline QString RefusLoiAllerRetour(const QString& nom)
{
    return Texte(103) + QStringLiteral(" ' ") + nom + QStringLiteral(" ' ") + Texte(820);
}
// The share c of a special law name ("MS_Spe_ 25", "MS_Spe_12.5"): the whole text after
// "Spe_". False when the name carries no "Spe_" or c is not strictly between 0 and 100.
bool LitParametreSpecial(const QString& nom, double& c);

// ---------------------------------------------------------------------------------------
// The same on the program state's law fields (Etat.Came->NbLois, TableLois, IndiceLoi,
// Dissymetrie, ComplementDissymetrie, PointsNormalises, Segments, LoiEdition, NbPoints).

// Loads table "Lois" of Etat.BaseDonnees into Etat.Came->TableLois and keeps the recordset in
// Etat.RecordsetLois; the state changes only once the whole table has been read.
void ChargeLois();
// Etat.Came->Segments[iSeg] into Etat.Came->PointsNormalises; false when refused.
bool CalculeSegment(int iSeg, bool evalue = true);
void PrepareLoi(int ligne);
PointCinematique CalculePointDissymetrique(double x);
PointCinematique CalculePointLoi(double x);
PointCinematique CalculeZone3(double x);
PointCinematique CalculeZone4(double x);
// Etat.LoiEdition[0] over Etat.Came->NbPoints intervals, into Etat.Came->PointsNormalises.
void CalculeLoiEdition();
