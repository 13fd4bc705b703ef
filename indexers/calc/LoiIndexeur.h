// The motion law of the parallel-shaft indexer: a modified sine (or modified trapezoid)
// whose middle may be stretched by a share W of constant velocity, in closed form.
// Input angles in degrees, output angles in radians.
#pragma once

// The law's values for one calculation: the three parts of the index (acceleration,
// constant velocity, deceleration) and the scales of its derivatives.
struct ConstantesLoi {
    double RotationAcceleration = 0; // output rotation of the acceleration part, rad
    double RotationConstante = 0;    // output rotation of the constant-velocity part, rad
    double FinAcceleration = 0;      // end of the acceleration part, share of A
    double DebutDeceleration = 0;    // start of the deceleration part, share of A
    double AngleAcceleration = 0;    // input angle of the acceleration part, deg
    double AngleConstant = 0;        // input angle of the constant-velocity part, deg
    double AngleBase = 0;            // input angle of the unstretched law, deg
    double RotationBase = 0;         // output rotation of the unstretched law, rad
    double EchelleVitesse = 0;       // rad/deg
    double EchelleAcceleration = 0;  // rad/deg²
    double VitesseTrapeze = 0;       // modified trapezoid's velocity factor, rad/deg
    double AccelerationTrapeze = 0;  // modified trapezoid's peak acceleration, rad/deg²
    double VitesseSinus = 0;         // modified sine's velocity factor, rad/deg
    double AccelerationSinus = 0;    // modified sine's peak acceleration, rad/deg²
    double VitesseConstante = 0;     // velocity of the constant-velocity part, rad/deg
};

class LoiIndexeur {
public:
    ConstantesLoi K;

    // The constants for N stops, indexing angle A, constant-velocity share W and speed
    // coefficient Cvu (below 2 modified sine, 2 modified trapezoid).
    void Remplit(double N, double A, double W, double Cvu);
    // The law's own speed coefficient: the peak normalised velocity of the basic law.
    static double CoefVitesse(bool trapeze);
    // Largest |phi''| of the law as filled, rad/deg².
    double AccelerationMaxi(double Cvu) const;

    // The pitch and the constant-velocity share act through the constants alone: the law
    // reads only the indexing angle A, theta and the speed coefficient that picks the law.
    double Fyyo(double A, double theta, double Cvu) const;
    void Vafyyo(double A, double theta, double Cvu, double& vitesse, double& acceleration) const;
    // phi, phi' (rad/deg) and phi'' (rad/deg²) at theta.
    void Fqq(double A, double theta, double Cvu, double& phi, double& vitesse, double& acceleration) const;

private:
    // Output angle of the modified sine in the acceleration part, and the angle gained in
    // the deceleration part t degrees after its start.
    double Ams1(double theta) const;
    double Dms1(double t) const;
    // Output angle of the basic modified trapezoid at its normalised time z (0 to 1).
    double Trapeze(double z) const;
};
