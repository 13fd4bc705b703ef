// The values of the motion-law engine: a segment of a motion, a law of the table, a point.
#pragma once

#include <QString>
#include <vector>

// One segment of the motion of a cam.
struct SegmentLoi {
    double AngleDebut = 0;    // degrees, arm angle at segment start
    double AngleFin = 0;      // degrees (law windows: stroke)
    double Duree = 0;         // degrees of cam rotation; point intervals while a calculation runs
    double Temps = 0;         // seconds = Duree / VitesseCame / 6
    double PositionDebut = 0; // mm
    double PositionFin = 0;   // mm
    QString NomLoi;
    double CoefS = 0;         // symmetry coefficient C, 0.5 symmetric
    bool SegmentValide = false;

    bool operator==(const SegmentLoi&) const = default;
};

// One motion law of the law table.
struct DefinitionLoi {
    QString NomLoi;
    double Ca = 0, Cv = 0;
    double CoefA = 0, CoefB = 0, CoefC = 0, CoefD = 0;             // zone widths as loaded
    double LargeurA = 0, LargeurB = 0, LargeurC = 0, LargeurD = 0; // working widths
    double K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0;
    double CoefS = 0;
    int CodeMan = 0;
    // pi over the working widths A and C (0 for a zone of no width), and C over pi: the
    // evaluation multiplies where it would divide at every point.
    double PiSurA = 0, PiSurC = 0, CSurPi = 0;
};

// The motion laws of the table "Lois", rows 1 to NbLois (row 0 empty), as loaded: a value
// every calculation reads and none writes. A law is prepared on a copy of its row.
struct CatalogueLois {
    int NbLois = 0;
    std::vector<DefinitionLoi> TableLois;
};

// A value with its first two derivatives.
struct PointCinematique {
    double Position = 0;
    double Vitesse = 0;
    double Acceleration = 0;

    bool operator==(const PointCinematique&) const = default;
};
