#include "indexers/calc/LoiIndexeur.h"

#include "laws/Lois.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double deuxPi = 2 * pi;

// The modified sine over a unit time: segments of 1/8, 6/8 and 1/8.
constexpr double facteurSinus = pi / (4 + pi);
constexpr double amplitudeBouts = 1 / (4 * pi);
constexpr double frequenceBouts = 4 * pi;
constexpr double decalageMilieu = 2 / pi;
constexpr double amplitudeMilieu = 9 * amplitudeBouts;
constexpr double phaseMilieu = pi / 3;
constexpr double frequenceMilieu = frequenceBouts / 3;
constexpr double decalageFin = 4 / pi;
constexpr double deuxTiersPi = 2 * phaseMilieu;

// The modified trapezoid's velocity: its factor and the offsets of its middle segments.
constexpr double facteurTrapeze = 2 / (pi + 2);
constexpr double decalageAcceleration = 1 - pi / 2;
constexpr double decalageTroisieme = pi + 1;
constexpr double decalageDeceleration = 1.5 * pi + 1;

} // namespace

void LoiIndexeur::Remplit(double N, double A, double W, double Cvu)
{
    const double P = 2 * pi / N;
    // The acceleration part's rotation makes the stretched law's velocity continuous: the
    // basic law's peak, Cvu times the velocity scale, is the constant part's velocity.
    K.RotationAcceleration = (P * (1 - W) / 2) / (W * Cvu + 1 - W);
    K.RotationConstante = P - 2 * K.RotationAcceleration;
    K.FinAcceleration = (1 - W) / 2;
    K.DebutDeceleration = (1 + W) / 2;
    K.AngleAcceleration = K.FinAcceleration * A;
    K.AngleConstant = W * A;
    K.AngleBase = 2 * K.AngleAcceleration;
    K.RotationBase = 2 * K.RotationAcceleration;
    K.EchelleVitesse = K.RotationAcceleration / K.AngleAcceleration;
    K.EchelleAcceleration = K.EchelleVitesse / K.AngleAcceleration;
    K.VitesseTrapeze = facteurTrapeze * K.EchelleVitesse;
    K.AccelerationTrapeze = deuxPi * facteurTrapeze * K.EchelleAcceleration;
    K.VitesseSinus = facteurSinus * K.EchelleVitesse;
    K.AccelerationSinus = deuxPi * facteurSinus * K.EchelleAcceleration;
    // Without a constant part its velocity is never read.
    K.VitesseConstante = K.AngleConstant != 0 ? K.RotationConstante / K.AngleConstant : 0;
}

double LoiIndexeur::CoefVitesse(bool trapeze)
{
    // The peak of the basic law's normalised velocity: 4 pi / (4 + pi) for the modified
    // sine, 2 for the modified trapezoid; the constant-velocity part joins it exactly.
    return trapeze ? 2 : 4 * pi / (4 + pi);
}

double LoiIndexeur::AccelerationMaxi(double Cvu) const
{
    return Cvu >= 2 ? K.AccelerationTrapeze : K.AccelerationSinus;
}

double LoiIndexeur::Trapeze(double z) const
{
    // The modified trapezoid of the law engine (zones 1/8, 1/4, 1/8 of each half), whose
    // derivatives are those of Vafyyo.
    return K.RotationBase * PointLoiLargeurs(0.25, 0.5, 0.25, 0, z).Position;
}

double LoiIndexeur::Fyyo(double A, double theta, double Cvu) const
{
    const double r = theta / A;
    if (r <= K.FinAcceleration)
        return Cvu < 2 ? Ams1(theta) : Trapeze(theta / K.AngleBase);
    if (r > K.DebutDeceleration) {
        const double t = theta - K.AngleAcceleration - K.AngleConstant;
        return K.RotationAcceleration + K.RotationConstante
            + (Cvu < 2 ? Dms1(t) : Trapeze((t + K.AngleAcceleration) / K.AngleBase) - K.RotationBase / 2);
    }
    return K.RotationAcceleration + K.RotationConstante * (theta - K.AngleAcceleration) / K.AngleConstant;
}

double LoiIndexeur::Ams1(double theta) const
{
    // z runs from 0 to 0.5; rounding at the part's end only nudges it past, where the
    // middle segment still holds.
    const double z = theta / K.AngleBase;
    const double s = z <= 0.125 ? facteurSinus * (z - amplitudeBouts * std::sin(frequenceBouts * z))
                                : facteurSinus * (decalageMilieu + z - amplitudeMilieu * std::sin(phaseMilieu + frequenceMilieu * z));
    return K.RotationBase * s;
}

double LoiIndexeur::Dms1(double t) const
{
    // z runs from 0.5 to 1; at theta = A rounding may put it a hair above 1, still on the
    // last segment (the law then ends on exactly one pitch).
    const double z = (t + K.AngleAcceleration) / K.AngleBase;
    const double s = z <= 0.875 ? facteurSinus * (decalageMilieu + z - amplitudeMilieu * std::sin(phaseMilieu + frequenceMilieu * z))
                                : facteurSinus * (decalageFin + z - amplitudeBouts * std::sin(frequenceBouts * z));
    return K.RotationBase * (s - 0.5);
}

void LoiIndexeur::Vafyyo(double A, double theta, double Cvu, double& v, double& a) const
{
    const double r = theta / A;
    const bool trapeze = Cvu >= 2;
    if (r <= K.FinAcceleration) {
        const double u1 = theta / K.AngleAcceleration;
        const double f1 = deuxPi * u1;
        if (trapeze) {
            if (u1 <= 0.25) {
                v = K.VitesseTrapeze * (1 - std::cos(f1));
                a = K.AccelerationTrapeze * std::sin(f1);
            } else if (u1 <= 0.75) {
                v = K.VitesseTrapeze * (f1 + decalageAcceleration);
                a = K.AccelerationTrapeze;
            } else {
                v = K.VitesseTrapeze * (decalageTroisieme + std::cos(f1));
                a = -K.AccelerationTrapeze * std::sin(f1);
            }
        } else if (u1 <= 0.25) {
            v = K.VitesseSinus * (1 - std::cos(f1));
            a = K.AccelerationSinus * std::sin(f1);
        } else {
            v = K.VitesseSinus * (1 + 3 * std::cos(deuxTiersPi * (1 - u1)));
            a = K.AccelerationSinus * std::sin(deuxTiersPi * (1 - u1));
        }
        return;
    }
    if (r <= K.DebutDeceleration) {
        v = K.VitesseConstante;
        a = 0;
        return;
    }
    const double u2 = (theta - K.AngleAcceleration - K.AngleConstant) / K.AngleAcceleration;
    const double f2 = deuxPi * u2;
    if (trapeze) {
        if (u2 < 0.25) {
            v = K.VitesseTrapeze * (decalageTroisieme + std::cos(f2));
            a = -K.AccelerationTrapeze * std::sin(f2);
        } else if (u2 <= 0.75) {
            v = K.VitesseTrapeze * (decalageDeceleration - f2);
            a = -K.AccelerationTrapeze;
        } else {
            v = K.VitesseTrapeze * (1 - std::cos(f2));
            a = K.AccelerationTrapeze * std::sin(f2);
        }
    } else if (u2 <= 0.75) {
        v = K.VitesseSinus * (1 + 3 * std::cos(f2 / 3));
        a = -K.AccelerationSinus * std::sin(f2 / 3);
    } else {
        v = K.VitesseSinus * (1 - std::cos(f2));
        a = K.AccelerationSinus * std::sin(f2);
    }
}

void LoiIndexeur::Fqq(double A, double theta, double Cvu, double& phi, double& v, double& a) const
{
    phi = Fyyo(A, theta, Cvu);
    Vafyyo(A, theta, Cvu, v, a);
}
