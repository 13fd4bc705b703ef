// The conjugate pair the tests compute, and the ways it is refused or fails a check: the
// pair's own tests run it on a value, the state's tests through the window's path.
#pragma once

#include "camdesign/calc/EtudeCame.h"
#include "laws/TypesLois.h"

#include <QString>
#include <functional>
#include <vector>

inline SegmentLoi SegmentConjugue(double debut, double fin, double duree, const QString& loi = "CYC")
{
    SegmentLoi s;
    s.AngleDebut = debut;
    s.AngleFin = fin;
    s.Duree = duree;
    s.NomLoi = loi;
    s.CoefS = 0.5;
    return s;
}

// The law as the window or the file reader leaves it: in both lists.
inline void LoiConjuguee(CameEnCalcul& c, std::vector<SegmentLoi> liste)
{
    liste.insert(liste.begin(), SegmentLoi{});
    for (SegmentLoi& s : liste)
        s.Temps = s.Duree / c.VitesseCame / 6;
    c.Segments = liste;
    c.SegmentsConjugues = liste;
    c.NbSegments = static_cast<int>(liste.size()) - 1;
}

// Pivot O1 120 mm left of the cam centre; arm R1 90 mm swinging 20 -> 50 -> 20 degrees
// (cycloidal, 180 degrees each way); arm R2 90 mm, 70 degrees behind R1; 60 rpm.
inline void MecanismeConjugue(CameEnCalcul& c)
{
    c.Type = TypeCame::ConjuguesOscillation;
    c.PivotX = 120;
    c.PivotY = 0;
    c.LongueurBrasGuide = 90;
    c.RayonGaletGuide = 10;
    c.LongueurBrasSuiveur = 90;
    c.RayonGaletSuiveur = 10;
    c.AngleBrasConjugues = 70;
    c.VitesseCame = 60;
    c.InertieO1 = 0.2;
    c.CoupleO1 = 3;
    c.PointsParDegre = 1;
    LoiConjuguee(c, {SegmentConjugue(20, 50, 180), SegmentConjugue(50, 20, 180)});
}

// Pivot 100 mm away, arms 60 and 60 mm, 100 degrees apart, 3 N·m at O1. Arm R1 swings
// debut -> fin -> debut: from -10 to 10.3 degrees it crosses the line from the pivot to the
// cam centre between two points, where G1's pressure angle passes a right angle (no point
// stops on it), and from there G2 would have to pull its roller onto its cam: nothing
// holds the arm. The same pair swinging -30 -> -10.3 -> -30 never crosses it.
inline void PaireAngleDroitEntreDeuxPoints(CameEnCalcul& c, double debut, double fin)
{
    c.PivotX = 100;
    c.PivotY = 0;
    c.LongueurBrasGuide = c.LongueurBrasSuiveur = 60;
    c.RayonGaletGuide = c.RayonGaletSuiveur = 5;
    c.AngleBrasConjugues = -100;
    c.InertieO1 = 0.01;
    c.CoupleO1 = 3;
    LoiConjuguee(c, {SegmentConjugue(debut, fin, 180), SegmentConjugue(fin, debut, 180)});
}

// A change to MecanismeConjugue that the pair's calculation refuses or that fails a check.
struct RefusConjugue {
    const char* cas;
    std::function<void(CameEnCalcul&)> prepare;
    int texte; // message expected (0: none of its own)
    int cames; // cams whose results stand
};

inline std::vector<RefusConjugue> RefusConjugues()
{
    return {
        {"pivot on the cam centre", [](CameEnCalcul& c) { c.PivotX = c.PivotY = 0; }, 657, 0},
        {"no follower arm", [](CameEnCalcul& c) { c.LongueurBrasSuiveur = 0; }, 69, 0},
        {"no guide roller", [](CameEnCalcul& c) { c.RayonGaletGuide = 0; }, 69, 0},
        {"no speed", [](CameEnCalcul& c) { c.VitesseCame = 0; }, 69, 0},
        {"no segment", [](CameEnCalcul& c) { c.NbSegments = 0; }, 69, 0},
        {"law list shorter than the count", [](CameEnCalcul& c) { c.NbSegments = 3; }, 69, 0},
        {"a span below one point", [](CameEnCalcul& c) { c.SegmentsConjugues[2].Duree = 0.2; }, 851, 0},
        // 180 + 400 degrees: said as such, not as a roller that cannot hold the arm.
        {"segments not one closed turn", [](CameEnCalcul& c) { c.SegmentsConjugues[2].Duree = 400; }, 807, 0},
        // An arm as long as the pivot distance puts its roller on the cam centre at 0 degrees.
        {"guide roller on the cam centre",
         [](CameEnCalcul& c) {
             c.LongueurBrasGuide = 120;
             c.SegmentsConjugues[1].AngleDebut = c.SegmentsConjugues[2].AngleFin = 0;
         },
         75, 0},
        {"follower roller on the cam centre",
         [](CameEnCalcul& c) {
             c.LongueurBrasSuiveur = 120;
             c.AngleBrasConjugues = 20;
         },
         75, 0},
        {"guide roller too large for its profile", [](CameEnCalcul& c) { c.RayonGaletGuide = 60; }, 655, 1},
        {"follower roller too large for its profile", [](CameEnCalcul& c) { c.RayonGaletSuiveur = 120; }, 656, 2},
        // The follower jams: the right angle passed between two points.
        {"arm through a right angle between two points",
         [](CameEnCalcul& c) { PaireAngleDroitEntreDeuxPoints(c, -10, 10.3); }, 825, 0},
    };
}
