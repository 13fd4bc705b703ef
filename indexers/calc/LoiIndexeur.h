// The motion law of the parallel-shaft indexer: a modified sine (or modified trapezoid)
// whose middle may be stretched by a share W of constant velocity, in closed form.
// Input angles in degrees, output angles in radians.
#pragma once

#include <QString>
#include <array>
#include <functional>

class LoiIndexeur {
public:
    // ConstantesLoi: slots 0 to 50.
    std::array<double, 51> K{};
    // Where the law writes its notes (range messages): the window.
    std::function<void(const QString&)> EcritFenetre;

    // The constants for N stops, indexing angle A, constant-velocity share W and speed
    // coefficient Cvu (below 2 modified sine, 2 modified trapezoid).
    void Remplit(double N, double A, double W, double Cvu);
    // The law's own speed coefficient: the peak normalised velocity of the basic law.
    static double CoefVitesse(bool trapeze);
    // Largest |phi''| of the law as filled, rad/deg².
    double AccelerationMaxi(double Cvu) const;

    double Fyyo(double P, double A, double theta, double W, double Cvu);
    double Ams1(double theta);
    double Dms1(double t);
    void Vafyyo(double P, double A, double theta, double W, double Cvu, double& vitesse, double& acceleration);
    // phi, phi' (rad/deg) and phi'' (rad/deg²) at theta.
    void Fqq(double P, double A, double theta, double W, double Cvu, double& phi, double& vitesse,
             double& acceleration);

private:
    void Ecrit(const QString& ligne);
    // Output angle of the basic modified trapezoid at its normalised time z (0 to 1).
    double Trapeze(double z) const;
};
