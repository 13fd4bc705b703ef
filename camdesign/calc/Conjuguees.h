// A pair of conjugate disc cams on one rocker. The guide cam moves arm R1 (roller G1)
// through the law the user gave; the follower cam moves arm R2 (roller G2), fixed
// AngleBrasConjugues degrees behind R1, through the same motion. Each cam goes through the
// disc-cam pipeline of an oscillating arm in turn, and what each pass leaves is kept in
// the conjugate fields of the results. No window, no program state: refusals and
// failed checks are told to the caller with their numbered message.
#pragma once

#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Avis.h"

#include <QString>
#include <vector>

class CalculCame;

// What the two passes told, whether both cams passed every check, and how many cams have
// their results in the conjugate fields: 0, 1 (the guide) or 2.
struct CalculConjugue : IssueCame {
    int Cames = 0;
};

// The whole calculation of a study: SegmentsConjugues 1..NbSegments (the law of
// arm R1, spans in degrees), the mechanism and PointsParDegre, the laws read from `lois`.
// A conjugate study has no external force and no arm offset: the passes count none,
// whatever the study holds. The study is only read; the results (starting from `depart`,
// as for a single cam) hold the follower's law in SegmentsSuiveur (angles less
// AngleBrasConjugues, spans in degrees): the spans in points are the calculation's own.
CalculConjugue CalculeEtudeConjuguee(const DonneesEtudeCame& c, const CatalogueLois& lois, ResultatsCame depart = {});

// The results of pass `came` (1 guide, 2 follower) of the calculation's study into the
// conjugate fields, the guide's forces, then the curvature check of that cam: a profile
// that the roller cannot follow tells text 655 (guide) or 656 (follower) after the check's
// own list: false then.
bool CalculGeometrie(CalculCame& calcul, int came);

// The roller that carries the largest contact force, "G1" or "G2" (GaletForceMaxi).
QString NomGaletForceMaxi(const ResultatsCame& c);

// The step text of the window: a non-zero value found inside "1,2,4,5,8,10".
bool PasConjugueAdmis(const QString& pas);

// The turn given to a cam's profile when it is drawn at cam angle 0: minus the direction
// of its roller at point 0 (PointProfil::DirectionGaletGuide or DirectionGaletSuiveur). At cam angle p degrees the profile is turned by
// p * Pi / 180 + that value, so the drawn cam turns uniformly with the cam.
double RotationDepart(const ResultatsCame& c, int came);

// The roller that carries point i of the pair, "G1" or "G2": G2 where G1 would have to pull.
QString GaletPorteur(const ResultatsCame& c, int i);

// The largest contact force one roller carries (galet 1: G1, 2: G2), in N, and the cam angle
// where it is first met (whole degrees, as the pair's maximum); porte is false when that
// roller carries no point. The pair's ForceMaxi is the larger of the two.
struct ForceGalet {
    double force = 0;
    double angle = 0; // cam angle, degrees
    bool porte = false;
};
ForceGalet ForceMaxiGalet(const ResultatsCame& c, int galet);

// The pair's largest contact force and torque at the cam as they are to be shown: those the
// calculation kept, or, where its starting value (0.1, which the curves divide by) stands
// above every point, the largest point itself, with porte false when that is 0 (no
// angle to name then).
// Both with their sign, as ForceMaxiMontree gives it.
ForceGalet ForceMaxiAffichee(const ResultatsCame& c);
ForceGalet CoupleMaxiAffiche(const ResultatsCame& c);

// The size `taille` of a point field's largest value, found at cam angle `angle`, with the
// sign the load has there: the signed value of largest size, as the Forces tab gives it.
double ValeurSignee(const ResultatsCame& c, double PointLoi::*champ, double taille, double angle);

// The largest contact force and cam torque of any cam as the results and the papers show
// them: the signed value of largest size and its cam angle (a conjugate pair's as above).
ForceGalet ForceMaxiMontree(const CameEnCalcul& c);
ForceGalet CoupleMaxiMontre(const CameEnCalcul& c);
