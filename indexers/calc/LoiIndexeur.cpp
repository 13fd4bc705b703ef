#include "indexers/calc/LoiIndexeur.h"

#include "laws/Lois.h"

#include <QLocale>
#include <cmath>
#include <numbers>

void LoiIndexeur::Ecrit(const QString& ligne)
{
    if (EcritFenetre)
        EcritFenetre(ligne);
}

void LoiIndexeur::Remplit(double N, double A, double W, double Cvu)
{
    const double pi = std::numbers::pi;
    const double P = 2 * pi / N;
    K[1] = pi / (4 + pi);
    K[2] = 1 / (4 * pi);
    K[3] = 4 * pi;
    K[4] = 2 / pi;
    K[5] = 9 * K[2];
    K[6] = pi / 3;
    K[7] = K[3] / 3;
    K[8] = 4 / pi;
    K[11] = 2 * pi;
    K[12] = 2 / (pi + 2);
    K[13] = (P * (1 - W) / 2) / (W * Cvu + 1 - W);
    K[14] = P - 2 * K[13];
    K[15] = (1 - W) / 2;
    K[16] = (1 + W) / 2;
    K[17] = K[15] * A;
    K[18] = W * A;
    K[21] = 2 * K[17];
    K[22] = 2 * K[13];
    K[23] = K[13] / K[17];
    K[24] = K[23] / K[17];
    K[25] = K[12] * K[23];
    K[26] = K[11] * K[12] * K[24];
    K[27] = 1 - pi / 2;
    K[28] = pi + 1;
    K[29] = K[1] * K[23];
    K[30] = K[11] * K[1] * K[24];
    K[31] = 2 * K[6];
    K[32] = 180 / pi;
    K[33] = K[32] * K[32];
    if (K[18] != 0)
        K[34] = K[14] / K[18];
    K[35] = 1.5 * pi + 1;
}

double LoiIndexeur::CoefVitesse(bool trapeze)
{
    // The peak of the basic law's normalised velocity: 4 pi / (4 + pi) for the modified
    // sine, 2 for the modified trapezoid; the constant-velocity part joins it exactly.
    const double pi = std::numbers::pi;
    return trapeze ? 2 : 4 * pi / (4 + pi);
}

double LoiIndexeur::AccelerationMaxi(double Cvu) const
{
    return Cvu >= 2 ? K[26] : K[30];
}

double LoiIndexeur::Trapeze(double z) const
{
    // The modified trapezoid of the law engine (zones 1/8, 1/4, 1/8 of each half), whose
    // derivatives are those of Vafyyo.
    return K[22] * PointLoiLargeurs(0.25, 0.5, 0.25, 0, z).Position;
}

double LoiIndexeur::Fyyo(double, double A, double theta, double, double Cvu)
{
    const double r = theta / A;
    if (r <= K[15])
        return Cvu < 2 ? Ams1(theta) : Trapeze(theta / K[21]);
    if (r > K[16]) {
        const double t = theta - K[17] - K[18];
        return K[13] + K[14] + (Cvu < 2 ? Dms1(t) : Trapeze((t + K[17]) / K[21]) - K[22] / 2);
    }
    return K[13] + K[14] * (theta - K[17]) / K[18];
}

double LoiIndexeur::Ams1(double theta)
{
    const double z = theta / K[21];
    double s;
    if (z >= 0 && z <= 0.125)
        s = K[1] * (z - K[2] * std::sin(K[3] * z));
    else if (z >= 0.125 && z <= 0.5)
        s = K[1] * (K[4] + z - K[5] * std::sin(K[6] + K[7] * z));
    else {
        Ecrit(QStringLiteral("  "));
        Ecrit(QStringLiteral("Message from function AMS1 :"));
        Ecrit(QStringLiteral("Z not in the range 0<= Z <=0.5"));
        Ecrit(QStringLiteral("\"Z = \",DDDD.DD ") + QLocale().toString(z, 'f', 2));
        return 0;
    }
    return K[22] * s;
}

double LoiIndexeur::Dms1(double t)
{
    const double z = (t + K[17]) / K[21];
    double s;
    if (z >= 0.5 && z <= 0.875)
        s = K[1] * (K[4] + z - K[5] * std::sin(K[6] + K[7] * z));
    else if (z >= 0.875 && z <= 1)
        s = K[1] * (K[8] + z - K[2] * std::sin(K[3] * z));
    else {
        Ecrit(QStringLiteral("  "));
        Ecrit(QStringLiteral("Message from FUNCTION DMS1 :"));
        Ecrit(QStringLiteral("Z not in the range 0.5 <= Z <= 1"));
        Ecrit(QStringLiteral("\"Z = \",DDDD.DD ") + QLocale().toString(z, 'f', 2));
        return 0;
    }
    return K[22] * (s - 0.5);
}

void LoiIndexeur::Vafyyo(double, double A, double theta, double, double Cvu, double& v, double& a)
{
    const double r = theta / A;
    const bool trapeze = Cvu >= 2;
    if (r <= K[15]) {
        const double u1 = theta / K[17];
        const double f1 = K[11] * u1;
        if (trapeze) {
            if (u1 <= 0.25) {
                v = K[25] * (1 - std::cos(f1));
                a = K[26] * std::sin(f1);
            } else if (u1 <= 0.75) {
                v = K[25] * (f1 + K[27]);
                a = K[26];
            } else {
                v = K[25] * (K[28] + std::cos(f1));
                a = -K[26] * std::sin(f1);
            }
        } else if (u1 <= 0.25) {
            v = K[29] * (1 - std::cos(f1));
            a = K[30] * std::sin(f1);
        } else {
            v = K[29] * (1 + 3 * std::cos(K[31] * (1 - u1)));
            a = K[30] * std::sin(K[31] * (1 - u1));
        }
        return;
    }
    if (r <= K[16]) {
        v = K[34];
        a = 0;
        return;
    }
    const double u2 = (theta - K[17] - K[18]) / K[17];
    const double f2 = K[11] * u2;
    if (trapeze) {
        if (u2 < 0.25) {
            v = K[25] * (K[28] + std::cos(f2));
            a = -K[26] * std::sin(f2);
        } else if (u2 <= 0.75) {
            v = K[25] * (K[35] - f2);
            a = -K[26];
        } else {
            v = K[25] * (1 - std::cos(f2));
            a = K[26] * std::sin(f2);
        }
    } else if (u2 <= 0.75) {
        v = K[29] * (1 + 3 * std::cos(f2 / 3));
        a = -K[30] * std::sin(f2 / 3);
    } else {
        v = K[29] * (1 - std::cos(f2));
        a = K[30] * std::sin(f2);
    }
}

void LoiIndexeur::Fqq(double P, double A, double theta, double W, double Cvu, double& phi, double& v, double& a)
{
    phi = Fyyo(P, A, theta, W, Cvu);
    Vafyyo(P, A, theta, W, Cvu, v, a);
}
