// The calculation of a single cam on a study value (CameEnCalcul): follower kinematics,
// profile, checks, forces. No window, no program state: a calculation (CalculCame) holds
// its study and what passes from one step to the next (the points that jam, the contact
// directions the profile leaves for the forces, the notices told so far), so two studies
// computed side by side share nothing. A refusal or a failed check is told to the caller
// (the calculation's notices: their numbered message) and leaves the value's Erreur true.
// The caller shows what was told, then the results when Erreur is false afterwards.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "platform/Avis.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// Whole calculation of one cam type ("Angulaire", "Lineaire", "Cylindrique", "Oscillation"),
// its segments' laws read from `lois`.
// Segments 1..NbSegments hold their spans in degrees before and after the call, on every exit.
// Returns what the calculation has to tell the user (refusal, failed checks), in order.
std::vector<Avis> CalculeEtudeAngulaire(CameEnCalcul& c, const CatalogueLois& lois);
std::vector<Avis> CalculeEtudeLineaire(CameEnCalcul& c, const CatalogueLois& lois);
std::vector<Avis> CalculeEtudeCylindrique(CameEnCalcul& c, const CatalogueLois& lois);
std::vector<Avis> CalculeEtudeOscillation(CameEnCalcul& c, const CatalogueLois& lois);
// The one of the four its TypeCame names; nothing for another type.
std::vector<Avis> CalculeEtude(CameEnCalcul& c, const CatalogueLois& lois);

// Checks the study before anything is sized: step, segment count, spans, times, a law
// point file when a segment uses one, and the values the type divides by
// ("Angulaire", "Lineaire", "Cylindrique", "Oscillation", "ConjuguesOscillation").
// The refusal, if any.
std::optional<Avis> RefusEtude(const CameEnCalcul& c, const QString& typeCame);

// The study's segments (spans in degrees) read as one turn of the cam: the warning that
// names how far they are from closing it, in degrees of cam rotation and in millimetres of
// the roller's travel from the last end back to the first start; none when they close it.
std::optional<QString> AvertissementTourOuvert(const CameEnCalcul& c, const QString& typeCame);

// While it lives, segments 1..nbSegments hold their spans in points (degrees times
// pointsParDegre, rounded to whole points) and nbPoints their sum; the degrees and times
// come back exactly when it ends, whatever the exit. Valide() is false when a span rounds
// to no point or the sum passes a 16-bit count (Refus() says it); nothing was changed then.
class DureesEnPoints {
public:
    DureesEnPoints(std::vector<SegmentLoi>& segments, int nbSegments, int pointsParDegre, int& nbPoints);
    explicit DureesEnPoints(CameEnCalcul& c) : DureesEnPoints(c.Segments, c.NbSegments, c.PointsParDegre, c.NbPoints) {}
    ~DureesEnPoints();
    DureesEnPoints(const DureesEnPoints&) = delete;
    DureesEnPoints& operator=(const DureesEnPoints&) = delete;
    bool Valide() const { return valide; }
    // Why the spans were refused (none while Valide()).
    const std::optional<Avis>& Refus() const { return refus; }

private:
    std::vector<SegmentLoi>* segments;
    bool valide = false;
    std::optional<Avis> refus;
    std::vector<double> durees, temps;
};

// A calculation under way on one study: its steps, in the order the entries run them,
// share what one leaves for the next (the contact directions, the points that jam) in the
// calculation, never outside it. What the steps tell is kept here, in order.
class CalculCame {
public:
    // The catalogue is read, never written, and must outlive the calculation.
    CalculCame(CameEnCalcul& came, const CatalogueLois& lois);
    ~CalculCame();
    CalculCame(const CalculCame&) = delete;
    CalculCame& operator=(const CalculCame&) = delete;

    CameEnCalcul& Came() const { return came; }
    // A notice of the caller's own, after those the steps told.
    void Dit(Avis avis);
    // What the calculation told since the last call, in order; taken.
    std::vector<Avis> PrendAvis();

    // The whole calculation of one cam type: CalculeEtudeAngulaire and the others.
    void Angulaire();
    void Lineaire();
    void Cylindrique();
    void Oscillation();

    // RefusEtude told: sets Erreur and returns false on a refusal.
    bool ControleEtude(const QString& typeCame);
    // Tells AvertissementTourOuvert, if any. Every calculation entry (and the conjugate
    // pair) calls it once the study is computed: the window, the file and the
    // recalculation all get it.
    void SignaleTourOuvert(const QString& typeCame);

    // Steps. The durations must be in points and the point arrays sized 0..NbPoints.
    // The kinematics stop with a message told and Erreur on a law that cannot be evaluated
    // or a roller position that cannot be reached.
    void CinematiqueAngulaire();
    void CinematiqueLineaire();
    void CinematiqueCylindrique();
    void CinematiqueOscillation();

    // Disc-cam profile from PointsLoi. For an oscillating arm (TypeCame "Angulaire" or
    // "ConjuguesOscillation") the roller centre of point i lies at the polar angle
    // cam angle + phi(i) - phi(0): the cam turns uniformly and the arm follows the law. phi
    // is PointProfil::DirectionGalet, the roller centre's direction from the cam centre in
    // the drawn frame (pivot at -PivotX, -PivotY); in the calculation's frame the roller
    // lies the opposite way, which the difference phi(i) - phi(0) does not see. Stores the
    // direction, the polar angle and, for an arm, the direction of motion with each point,
    // and leaves the contact directions of an arm's cam to ForcesAngulaire. Needs the
    // kinematics' arm cosines and sines. Refuses a roller centre on the cam centre.
    void ProfilPlan();
    // Developed groove of a cylindrical cam.
    void ProfilCylindrique();

    void ControleBras();
    // Only informs: the study goes on.
    void ControleCourbure();
    void ControleRainure();

    // ForcesAngulaire needs the ProfilPlan of this calculation.
    void ForcesAngulaire();
    void ForcesLineaire();
    void ForcesCylindrique();
    void ForcesOscillation();
    // One point of the guide cam of a conjugate pair; the extremes are not reset.
    void ForcesConjuguees(int i);
    // One point of the follower cam of a conjugate pair, after ForcesConjuguees(i): the
    // roller G2 carries the load where G1 would have to pull. Force and Couple become those
    // of the roller that carries it; the extremes are not reset, GaletForceMaxi names their
    // roller. Point 0 starts this calculation's list of points that jam afresh.
    void ForcesConjugueesSuiveur(int i);
    // After the follower's pass of a conjugate pair: ForceMaxi, CoupleMaxi, their positions
    // and GaletForceMaxi raised to the peaks of the exact motion between the rows.
    void AffineForcesConjuguees();
    // Tells the points this calculation's force steps found since the last call where the
    // follower jams (pressure angle of a right angle: the contact force cannot move it), and
    // forgets them; true when there was one. The single-cam force steps call it themselves
    // and then leave Erreur true: their study is refused.
    bool SignaleBlocages();

private:
    class Moteur;
    CameEnCalcul& came;
    std::unique_ptr<Moteur> moteur;
};

// The lines ControleCourbure lists for the study's profile: points where the
// roller cannot follow it (0 when it can everywhere).
int PointsContreDepouille(const CameEnCalcul& c);
