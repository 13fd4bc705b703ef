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

// Whole calculation of a single cam of type `typeCame` (Angulaire, Lineaire, Cylindrique,
// Oscillation), which becomes the study's; without it, of the study's own type. Any other
// type (a conjugate pair, none) is refused and leaves Erreur.
// Segments 1..NbSegments hold their spans in degrees before and after the call, on every exit.
// Returns what the calculation has to tell the user (refusal, failed checks), in order.
std::vector<Avis> CalculeEtude(CameEnCalcul& c, const CatalogueLois& lois, TypeCame typeCame);
std::vector<Avis> CalculeEtude(CameEnCalcul& c, const CatalogueLois& lois);

// Checks the study before anything is sized: step, segment count, spans, times, a law
// point file when a segment uses one, and the values the type divides by.
// The refusal, if any.
std::optional<Avis> RefusEtude(const CameEnCalcul& c, TypeCame typeCame);

// The study's segments (spans in degrees) read as one turn of the cam: the warning that
// names how far they are from closing it, in degrees of cam rotation and in millimetres of
// the roller's travel from the last end back to the first start; none when they close it.
std::optional<Libelle> AvertissementTourOuvert(const CameEnCalcul& c, TypeCame typeCame);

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

// A calculation under way on one study, its steps one by one: the engine's own (its files
// and their tests, camdesign/calc/MoteurCame.h).
class CalculCame;

// The lines ControleCourbure lists for the study's profile: points where the
// roller cannot follow it (0 when it can everywhere).
int PointsContreDepouille(const CameEnCalcul& c);
