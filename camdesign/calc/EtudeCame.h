// A cam study as one value: what a calculation reads (DonneesEtudeCame) and what it leaves
// (ResultatsCame). The cam engine reads the first, const, with the law catalogue it is
// given, returns the second, and reads no program state.
#pragma once

#include "camdesign/calc/PointsCame.h"
#include "laws/Lois.h"
#include "platform/Plages.h"

#include <QString>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

// The cam a study computes: a disc cam with a swinging arm or a translating follower, a drum
// with a translating follower or a swinging arm, a pair of conjugate disc cams on one rocker.
// Aucun: a study whose type is not chosen yet.
enum class TypeCame { Aucun, Angulaire, Lineaire, Cylindrique, Oscillation, ConjuguesOscillation };

// The name a cam type goes by where a study is read or written ("Angulaire", "Lineaire",
// "Cylindrique", "Oscillation", "ConjuguesOscillation"; empty for Aucun), and back: none for
// any other name.
struct NomTypeCameFichier {
    TypeCame type;
    const char* nom;
};
inline constexpr NomTypeCameFichier NomsTypesCame[] = {{TypeCame::Angulaire, "Angulaire"},
                                                       {TypeCame::Lineaire, "Lineaire"},
                                                       {TypeCame::Cylindrique, "Cylindrique"},
                                                       {TypeCame::Oscillation, "Oscillation"},
                                                       {TypeCame::ConjuguesOscillation, "ConjuguesOscillation"}};
inline QString NomTypeCame(TypeCame type)
{
    for (const NomTypeCameFichier& n : NomsTypesCame)
        if (n.type == type)
            return QString::fromLatin1(n.nom);
    return QString();
}
inline std::optional<TypeCame> TypeCameDeNom(const QString& nom)
{
    for (const NomTypeCameFichier& n : NomsTypesCame)
        if (nom == QLatin1String(n.nom))
            return n.type;
    return std::nullopt;
}

// A single cam's pressure angle as it is shown, in degrees, from its stored field (radians):
// a disc cam stores the roller-centre curve's tangent from the radius vector, a quarter
// turn up. A translating follower's tangent leans forward on a rise, where the arm's leans
// back from its motion: turned so that every cam reads positive on a rise, as the drums do.
inline double AnglePressionMontre(TypeCame type, double anglePression)
{
    const double d = anglePression * 180 / std::numbers::pi;
    if (type == TypeCame::Lineaire)
        return 90 - d;
    return type == TypeCame::Angulaire ? d - 90 : d;
}
// The largest pressure angle as shown: its size, whichever way the follower moves there, so
// that every cam type reads it alike (a row keeps its sign).
inline double AnglePressionMaxiMontre(TypeCame type, double anglePressionMaxi)
{
    return std::fabs(AnglePressionMontre(type, anglePressionMaxi));
}

// The cam angle where a maximum stands, as the window and the paper give it: to the
// hundredth of a degree it was found at between the rows, not the nearest row's.
inline const QString MasquePosition = QStringLiteral("##0.##");

// The inputs of a single or conjugate cam calculation. Segments 1..NbSegments hold the spans
// in degrees; the law point file is that of a segment whose law is "Fichier".
struct DonneesEtudeCame {
    TypeCame Type = TypeCame::Aucun;
    int PointsParDegre = 0;
    int NbSegments = 0;
    std::vector<SegmentLoi> Segments;
    std::vector<SegmentLoi> SegmentsConjugues;
    double PivotX = 0;
    double PivotY = 0;
    double LongueurBrasA = 0;
    double LongueurBras = 0;
    double LongueurBrasGuide = 0;
    double LongueurBrasSuiveur = 0;
    double AnglePO1A = 0;
    double AngleBrasConjugues = 0;
    double RayonGalet = 0;
    double RayonGaletGuide = 0;
    double RayonGaletSuiveur = 0;
    double VitesseCame = 0;
    double AngleMontage = 0;
    double MasseBrasA = 0;
    double MasseBras = 0;
    double DiametreCylindre = 0;
    double MasseExterieure = 0;
    double ForceExterieureX = 0;
    double ForceExterieureY = 0;
    double EpaisseurCame = 0;
    double InertieO1 = 0;
    double CoupleO1 = 0;
    std::vector<PointCinematique> PointsLoiFichier;

    bool operator==(const DonneesEtudeCame&) const = default;
};

// The quantity of a cam parameter (the cam windows and the cam files name their values by
// these members): its physical range.
GrandeurPhysique GrandeurDe(double DonneesEtudeCame::*variable);

// What a calculation leaves: the points 0..NbPoints and their extremes.
struct ResultatsCame {
    int NbPoints = 0;
    std::vector<PointLoi> PointsLoi;
    std::vector<PointProfil> PointsProfil;
    std::vector<PointCinematique> PointsAngulaires;
    std::vector<PointCinematique> PointsAngulairesConjugues;
    double VitesseMaxi = 0;
    double AccelerationMaxi = 0;
    // The cam angle (degrees) where each maximum stands, on the motion itself.
    double PositionVitesseMaxi = 0;
    double PositionAccelerationMaxi = 0;
    double RayonMaxi = 0;
    double RayonMini = 0;
    double RayonMaxiGuide = 0;
    double RayonMaxiSuiveuse = 0;
    double RayonMiniGuide = 0;
    double RayonMiniSuiveuse = 0;
    double RayonCourbureMini = 0;
    double VitesseGaletMaxi = 0;
    double VitesseGaletMoyenne = 0;
    double VitesseGaletGuideMaxi = 0;
    double VitesseGaletSuiveurMaxi = 0;
    double VitesseGaletGuideMoyenne = 0;
    double VitesseGaletSuiveurMoyenne = 0;
    // The roller speeds above as they are, before the whole rpm the rows keep: the figures
    // a window or a paper shows, rounded there as every figure is.
    double VitesseGaletMaxiExacte = 0;
    double VitesseGaletMoyenneExacte = 0;
    double VitesseGaletGuideMaxiExacte = 0;
    double VitesseGaletSuiveurMaxiExacte = 0;
    double VitesseGaletGuideMoyenneExacte = 0;
    double VitesseGaletSuiveurMoyenneExacte = 0;
    double DeplacementAngulaireMaxi = 0;
    double DeplacementAngulaireMini = 0;
    double VitesseAngulaireMaxi = 0;
    double AccelerationAngulaireMaxi = 0;
    double PositionVitesseAngulaireMaxi = 0;
    double PositionAccelerationAngulaireMaxi = 0;
    double ForceMaxi = 0;
    double CoupleMaxi = 0;
    double PositionForceMaxi = 0;
    double PositionCoupleMaxi = 0;
    int GaletForceMaxi = 1;
    // Conjugate pair: the largest force each roller carries between the rows (index 1 G1, 2
    // G2) and its cam angle; 0 where the rows' own is the largest.
    double ForceMaxiParGalet[3] = {0, 0, 0};
    double PositionForceMaxiParGalet[3] = {0, 0, 0};
    // Conjugate pair: its largest force and torque between the rows where they stay under
    // the starting value ForceMaxi and CoupleMaxi keep for the curves; 0 otherwise.
    double ForceMaxiSousDepart = 0, PositionForceMaxiSousDepart = 0;
    double CoupleMaxiSousDepart = 0, PositionCoupleMaxiSousDepart = 0;
    double AnglePressionMaxi = 0;
    double AnglePressionMaxiGuide = 0;
    double AnglePressionMaxiSuiveuse = 0;
    double MasseCame = 0;
    double InertieCame = 0;
    double InertieBras = 0;
    double CoupleMiseEnVitesse = 0;
    double AngleMiseEnVitesse = 0;
    double RotationProfil = 0;
    double RotationGuide = 0;
    double RotationSuiveuse = 0;
    // What the study does not give for its type: a drum's length (its follower's axial
    // travel, the roller and a margin), an arm disc's inertia of the driven load about O1
    // (kg m2).
    double EpaisseurCalculee = 0;
    double InertieO1Calculee = 0;
    // Conjugate pair: the follower's law (the angles less AngleBrasConjugues, spans in
    // degrees), segments 1..NbSegments.
    std::vector<SegmentLoi> SegmentsSuiveur;

    bool operator==(const ResultatsCame&) const = default;
};

// f(a's array, b's array) for each point array of two results, the same array of each.
template <class F>
void PourChaqueTableauPoints(ResultatsCame& a, ResultatsCame& b, F f)
{
    f(a.PointsLoi, b.PointsLoi);
    f(a.PointsProfil, b.PointsProfil);
    f(a.PointsAngulaires, b.PointsAngulaires);
    f(a.PointsAngulairesConjugues, b.PointsAngulairesConjugues);
}

// A study and what its calculation left, as the program keeps them side by side: the
// calculation reads the first and returns the second.
struct CameEnCalcul : DonneesEtudeCame, ResultatsCame {
    bool operator==(const CameEnCalcul&) const = default;
};

// Where the roller centre of point i of a cylindrical cam stands round the drum, in
// degrees from the generatrix of cam angle 0: its cam angle, plus for an oscillating arm
// the arc L cos(theta) - a by which the roller stands off that generatrix, as the groove
// is cut. The point file writes it and the developed profile prints it; none without a
// drum or without the point.
std::optional<double> AngleGaletAutourTambour(const CameEnCalcul& came, int i);

// Segment k's span of `degres` at p points per degree when it is not a whole number of
// points (a segment would end between two points, and all after it with it): the refusal's
// words, as the calculation, the data windows and the study reader say them; none when it is
// whole, to the round-off of its decimals.
std::optional<Libelle> RefusRotationHorsPoints(int k, double degres, int p);
