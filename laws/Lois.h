// Motion-law engine: the law table of the database, the evaluation of one law segment
// into Etat.PointsNormalises, and the modified sine-harmonic rise and return.
// Works on the program state only; no window.
#pragma once

#include "state/Etat.h"

#include <QString>
#include <vector>

// Loads table "Lois" of Etat.BaseDonnees into Etat.TableLois (rows 1 to Etat.NbLois,
// row 0 left empty) and keeps the recordset in Etat.RecordsetLois. A missing or empty
// table, an empty or unreadable value raises ErreurExecution.
void ChargeLois();

// Fills Etat.PointsNormalises, rows 0 to Duree rounded, for Etat.Segments[iSeg].
// An unknown law name, a bad special-law parameter, a symmetry coefficient outside
// 0 < C < 1 or a span that is not positive sets Etat.Erreur, is told to the caller
// (Signale) and leaves the points at zero. Without `evalue` the segment is checked the
// same way and its points are left at zero: a segment that does not move (a dwell) takes
// nothing from its law.
void CalculeSegment(int iSeg, bool evalue = true);

// Working widths, zone constants, Ca and Cv of one row of Etat.TableLois.
void PrepareLoi(int ligne);

// The symmetric law of zone widths a, b, c, d at x (0 to 1), on its own constants: the
// program's law table and law state are left as they are. A law with no zone widths
// raises ErreurExecution.
PointCinematique PointLoiLargeurs(double a, double b, double c, double d, double x);

// The law of row Etat.IndiceLoi at x: its position, velocity and acceleration, with the
// segment's dissymmetry (Etat.Dissymetrie), or symmetric.
PointCinematique CalculePointDissymetrique(double x);
PointCinematique CalculePointLoi(double x);

// One zone formula of row Etat.IndiceLoi at x.
PointCinematique CalculeZone1(double x);
PointCinematique CalculeZone2(double x);
PointCinematique CalculeZone3(double x);
PointCinematique CalculeZone4(double x);

// Row `ligne` of the law table (1 to Etat.NbLois) with its own symmetry coefficient over
// n intervals, as CalculeSegment gives it, into `points` (rows 0 to n). The program's law
// state (segments, normalised points, current law) is left as it was. False, with the
// points untouched, for a row or a count that does not exist or a law the engine refuses
// (told as CalculeSegment tells it).
bool EvalueLoiTable(int ligne, int n, std::vector<PointCinematique>& points);

// The modified sine-harmonic rise and return of Etat.LoiEdition[0] over Etat.NbPoints
// intervals, into Etat.PointsNormalises.
void CalculeLoiEdition();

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
