// The calculation of a single cam on a study value (CameEnCalcul): follower kinematics,
// profile, checks, forces. No window, no program state: results go to the value; a refusal
// or a failed check is told to the caller (Signale: its numbered message) and leaves the
// value's Erreur true. The caller shows what was told, then the results when Erreur is
// false afterwards. The whole calculations have a form without the value that runs them
// on the program state's study (Etat.Came).
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "platform/Avis.h"

#include <QString>
#include <optional>
#include <vector>

// Whole calculation of one cam type ("Angulaire", "Lineaire", "Cylindrique", "Oscillation").
// Segments 1..NbSegments hold their spans in degrees before and after the call, on every exit.
// Returns what the calculation has to tell the user (refusal, failed checks), in order.
std::vector<Avis> CalculeEtudeAngulaire(CameEnCalcul& c);
std::vector<Avis> CalculeEtudeLineaire(CameEnCalcul& c);
std::vector<Avis> CalculeEtudeCylindrique(CameEnCalcul& c);
std::vector<Avis> CalculeEtudeOscillation(CameEnCalcul& c);
// A copy of the program state's study and its law engine, with the extremes of its
// results but none of its points (a calculation writes them afresh), Erreur clear.
CameEnCalcul CameDeLEtat();
// A computed study back into the program state: its inputs and what it computed; the point
// arrays it did not write (a study refused before they were sized) stay as they were.
void RendALEtat(CameEnCalcul&& c);
// The same on the program state's study: computed on CameDeLEtat, given back by RendALEtat.
// What it has to tell, and whether the study computed (false: refused or a check failed).
struct IssueCalcul {
    std::vector<Avis> Messages;
    bool Reussi = false;
};
IssueCalcul CalculeCameAngulaire();
IssueCalcul CalculeCameLineaire();
IssueCalcul CalculeCameCylindrique();
IssueCalcul CalculeCameOscillation();

// Checks the study before anything is sized: step, segment count, spans, times, a law
// point file when a segment uses one, and the values the type divides by
// ("Angulaire", "Lineaire", "Cylindrique", "Oscillation", "ConjuguesOscillation").
// A refusal tells its message, sets Erreur and returns false.
bool ControleEtude(CameEnCalcul& c, const QString& typeCame);

// The study's segments (spans in degrees) read as one turn of the cam: the warning that
// names how far they are from closing it, in degrees of cam rotation and in millimetres of
// the roller's travel from the last end back to the first start; none when they close it.
std::optional<QString> AvertissementTourOuvert(CameEnCalcul& c, const QString& typeCame);
// Tells that warning, if any. Every calculation entry (and the conjugate pair) calls it
// once the study is computed: the window, the file and the recalculation all get it.
void SignaleTourOuvert(CameEnCalcul& c, const QString& typeCame);

// While it lives, segments 1..nbSegments hold their spans in points (degrees times
// pointsParDegre, rounded to whole points) and nbPoints their sum; the degrees and times
// come back exactly when it ends, whatever the exit. Valide() is false (message told)
// when a span rounds to no point or the sum passes a 16-bit count; nothing was changed then.
class DureesEnPoints {
public:
    DureesEnPoints(std::vector<SegmentLoi>& segments, int nbSegments, int pointsParDegre, int& nbPoints);
    explicit DureesEnPoints(CameEnCalcul& c) : DureesEnPoints(c.Segments, c.NbSegments, c.PointsParDegre, c.NbPoints) {}
    ~DureesEnPoints();
    DureesEnPoints(const DureesEnPoints&) = delete;
    DureesEnPoints& operator=(const DureesEnPoints&) = delete;
    bool Valide() const { return valide; }

private:
    std::vector<SegmentLoi>* segments;
    bool valide = false;
    std::vector<double> durees, temps;
};

// Steps. The durations must be in points and the point arrays sized 0..NbPoints.
// The kinematics stop with a message told and Erreur on a law that cannot be evaluated or a
// roller position that cannot be reached.
void CinematiqueAngulaire(CameEnCalcul& c);
void CinematiqueLineaire(CameEnCalcul& c);
void CinematiqueCylindrique(CameEnCalcul& c);
void CinematiqueOscillation(CameEnCalcul& c);

// Disc-cam profile from PointsLoi. For an oscillating arm (TypeCame "Angulaire" or
// "ConjuguesOscillation") the roller centre of point i lies at the polar angle
// cam angle + phi(i) - phi(0): the cam turns uniformly and the arm follows the law. phi is
// PointProfil::DirectionGalet, the roller centre's direction from the cam centre in the
// drawn frame (pivot at -PivotX, -PivotY); in the calculation's frame the roller lies the
// opposite way, which the difference phi(i) - phi(0) does not see. Stores the direction,
// the polar angle and, for an arm, the direction of motion with each point. Needs the
// kinematics' arm cosines and sines. Refuses a roller centre on the cam centre.
void ProfilPlan(CameEnCalcul& c);
// Developed groove of a cylindrical cam.
void ProfilCylindrique(CameEnCalcul& c);

void ControleBras(CameEnCalcul& c);
// Only informs: the study goes on.
void ControleCourbure(CameEnCalcul& c);
// The lines ControleCourbure lists for the study's profile: points where the
// roller cannot follow it (0 when it can everywhere).
int PointsContreDepouille(CameEnCalcul& c);
void ControleRainure(CameEnCalcul& c);

void ForcesAngulaire(CameEnCalcul& c);
void ForcesLineaire(CameEnCalcul& c);
void ForcesCylindrique(CameEnCalcul& c);
void ForcesOscillation(CameEnCalcul& c);
// One point of the guide cam of a conjugate pair; the extremes are not reset.
void ForcesConjuguees(CameEnCalcul& c, int i);
// One point of the follower cam of a conjugate pair, after ForcesConjuguees(i): the roller
// G2 carries the load where G1 would have to pull. Force and Couple become those of the
// roller that carries it; the extremes are not reset, GaletForceMaxi names their roller.
void ForcesConjugueesSuiveur(CameEnCalcul& c, int i);
// Tells the points the force procedures found since the last call where the follower
// jams (pressure angle of a right angle: the contact force cannot move it), and forgets
// them; true when there was one. The single-cam procedures call it themselves and then
// leave Erreur true: their study is refused.

bool SignaleBlocages();
