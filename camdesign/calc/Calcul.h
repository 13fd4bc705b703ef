// The calculation of a single cam on a study value (DonneesEtudeCame): follower kinematics,
// profile, checks, forces. No window, no program state: a calculation (CalculCame) holds
// its study and what passes from one step to the next (the spans in points, the points
// that jam, the contact directions the profile leaves for the forces, the notices told so
// far), so two studies computed side by side share nothing. What it tells the caller, a
// refusal or a failed check among it, is a list of numbered messages, with whether the
// study computed: the caller shows the messages, then the results when it did.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "platform/Avis.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// What a calculation has to tell, in order (a refusal, failed checks, warnings), and
// whether it computed the study: false when it refused it or a check failed, the last
// message saying why.
// Resultats: what the calculation left, refused or not (a study refused before its points
// were sized leaves the arrays as they started).
struct IssueCame {
    std::vector<Avis> Messages;
    bool Reussi = false;
    ResultatsCame Resultats;
};

// Whole calculation of a single cam of type `typeCame` (Angulaire, Lineaire, Cylindrique,
// Oscillation); without it, of the study's own type. Any other type (a conjugate pair,
// none) is refused. The study is only read; the results start from `depart` (the memory
// of earlier arrays, or the results the caller keeps where the calculation writes none).
IssueCame CalculeEtude(const DonneesEtudeCame& c, const CatalogueLois& lois, TypeCame typeCame,
                       ResultatsCame depart = {});
IssueCame CalculeEtude(const DonneesEtudeCame& c, const CatalogueLois& lois);

// A copy of what results hold but their points (`r` is left as it was).
ResultatsCame ResultatsSansPoints(ResultatsCame& r);

// The point arrays of results no longer kept (replaced by newer ones): the next
// calculation on this thread that has none of its own writes into them rather than into
// fresh pages. What they hold is never read: a calculation writes every field of every
// record of the arrays it makes.
void GardeTableauxPoints(ResultatsCame&& anciens);

// Checks the study before anything is sized: step, segment count, spans (`segments`, the
// study's own or those a pass walks), times, a law point file when a segment uses one, and
// the values the type divides by. The refusal, if any.
std::optional<Avis> RefusEtude(const DonneesEtudeCame& c, TypeCame typeCame, const std::vector<SegmentLoi>& segments);
inline std::optional<Avis> RefusEtude(const DonneesEtudeCame& c, TypeCame typeCame)
{
    return RefusEtude(c, typeCame, c.Segments);
}

// The segments (spans in degrees) read as one turn of the cam: the warning that names how
// far they are from closing it, in degrees of cam rotation and in millimetres of the
// roller's travel from the last end back to the first start; none when they close it.
std::optional<Libelle> AvertissementTourOuvert(const DonneesEtudeCame& c, TypeCame typeCame,
                                               const std::vector<SegmentLoi>& segments);
inline std::optional<Libelle> AvertissementTourOuvert(const DonneesEtudeCame& c, TypeCame typeCame)
{
    return AvertissementTourOuvert(c, typeCame, c.Segments);
}


// A study's segments 1..nbSegments (spans in degrees) as a calculation walks them: their
// spans in points (degrees times pointsParDegre, each a whole number: RefusRotationHorsPoints)
// and the points of the turn; or the refusal, when a span rounds to no point, is not a whole
// number of points, or the sum passes a 16-bit count.
struct SegmentsEnPoints {
    std::vector<SegmentLoi> Segments;
    int NbPoints = 0;
    std::optional<Avis> Refus;
};
SegmentsEnPoints EnPoints(const std::vector<SegmentLoi>& segments, int nbSegments, int pointsParDegre);

// A calculation under way on one study, its steps one by one: the engine's own (its files
// and their tests, camdesign/calc/MoteurCame.h).
class CalculCame;
