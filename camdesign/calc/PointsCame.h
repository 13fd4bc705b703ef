// The points a cam calculation computes.
#pragma once

// Kinematics and loads of one computed point.
struct PointLoi {
    double AngleCame = 0;        // degrees
    double AngleBras = 0;        // degrees
    double AngleBrasGuide = 0;   // degrees
    double AngleBrasSuiveur = 0; // degrees
    double Position = 0;         // mm
    double RayonGuide = 0;       // mm
    double RayonSuiveur = 0;     // mm
    double Vitesse = 0;          // m/s
    double Acceleration = 0;     // m/s²
    double PositionLoi = 0;
    double VitesseLoi = 0;
    double AccelerationLoi = 0;
    double VitesseGalet = 0;     // rpm, whole number
    double Force = 0;            // N
    double Couple = 0;           // N·m
    // Conjugate pair: each roller's contact force (N) and the torque its cam takes (N·m).
    double ForceGuide = 0, ForceSuiveur = 0;
    double CoupleGuide = 0, CoupleSuiveur = 0;

    bool operator==(const PointLoi&) const = default;
};

// Profile geometry of one computed point (mm, radians).
struct PointProfil {
    double AnglePression = 0;
    double AnglePressionGuide = 0;
    double DPosition = 0, D2Position = 0;
    double RayonCourbure = 0;
    double XInterieur = 0, DXInterieur = 0, D2XInterieur = 0;
    double YInterieur = 0, DYInterieur = 0, D2YInterieur = 0;
    double RayonCourbureInterieur = 0;
    double XExterieur = 0, DXExterieur = 0, D2XExterieur = 0;
    double YExterieur = 0, DYExterieur = 0, D2YExterieur = 0;
    double RayonCourbureExterieur = 0;
    double XGuide = 0, YGuide = 0;
    double XSuiveur = 0, YSuiveur = 0;
    // Swinging arm. Cosine and sine of the arm's direction (AngleBras + AnglePO1A), worked
    // out once by the kinematics for every later step.
    double CosBras = 0, SinBras = 0;
    // Direction of the roller centre seen from the cam centre in the drawn frame (pivot at
    // -PivotX, -PivotY, roller at pivot + L (cos, sin) of the arm direction), in (-pi, pi].
    // The calculation's frame is turned by half a turn: there the roller centre lies in the
    // opposite direction. Only its turn since point 0 places the profile.
    double DirectionGalet = 0;
    double DirectionGaletGuide = 0, DirectionGaletSuiveur = 0; // a conjugate pair's two arms
    // Polar angle of the roller centre on the cam: cam angle + DirectionGalet - its value at
    // point 0, followed without jumps from point to point (the cam angle alone without an arm).
    double AnglePolaire = 0;
    // Angle from the roller centre's radius vector to its direction of motion (arm).
    double AngleMouvement = 0;

    bool operator==(const PointProfil&) const = default;
};
