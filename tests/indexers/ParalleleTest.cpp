// The parallel-shaft indexer's law, geometry, limits and capacity, against hand-worked values.
#include "Outils.h"

#include "indexers/calc/DonneesIndexeurs.h"
#include "indexers/calc/GeometrieIndexeur.h"
#include "platform/Nombres.h"
#include "indexers/calc/LoiIndexeur.h"
#include "support/Derivees.h"

#include <algorithm>
#include <tuple>

#include <cmath>
#include <numbers>

namespace {

// A refusal's words with each value in sight: the track, then the values, as its text
// names them ("*" for text 1289, a track beyond E).
QStringList ValeursRefus(const Avis& refus)
{
    const auto gabarit = [](int n) { return n == 1289 ? QStringLiteral("*") : QStringLiteral("%1|%2|%3|%4|%5|%6|%7"); };
    QStringList valeurs = refus.texte.Redige(+gabarit).split(QLatin1Char('|'));
    while (!valeurs.isEmpty() && valeurs.back().startsWith(QLatin1Char('%')))
        valeurs.removeLast();
    return valeurs;
}

class Parallele : public ::testing::Test {
protected:
    LoiIndexeur loi;
    void SetUp() override { ReinitialiseEtat(); }
    void Fqq(double N, double A, double theta, double W, double Cvu, double& p, double& v, double& a)
    {
        loi.Remplit(N, A, W, Cvu);
        loi.Fqq(A, theta, Cvu, p, v, a);
    }
};

TEST_F(Parallele, LeSinusModifieVaDeZeroAUnPas)
{
    struct Cas {
        double N, A, W, theta, phi;
    } cas[] = {{4, 90, 0, 0, 0}, {4, 90, 0, 45, std::numbers::pi / 4}, {4, 90, 0, 90, std::numbers::pi / 2}, {8, 120, 0.2, 120, std::numbers::pi / 4},
               {8, 120, 0.2, 60, std::numbers::pi / 8}, {6, 180, 0.4, 0, 0}, {6, 180, 0.4, 180, std::numbers::pi / 3},
               // The end of the index where rounding puts the normalised time a hair past 1.
               {4, 7, 0.05, 7, std::numbers::pi / 2}, {6, 23, 0.05, 23, std::numbers::pi / 3}, {8, 3, 0.05, 3, std::numbers::pi / 4}};
    for (const Cas& k : cas) {
        double p, v, a;
        Fqq(k.N, k.A, k.theta, k.W, 1.76, p, v, a);
        EXPECT_NEAR(p, k.phi, 1e-9) << k.N << " " << k.A << " " << k.theta;
    }
}

TEST_F(Parallele, VitesseDeCreteEtPartieConstante)
{
    double p, v, a;
    Fqq(4, 90, 45, 0, 1.76, p, v, a);
    EXPECT_NEAR(v, 4 * loi.K.VitesseSinus, 1e-12);
    EXPECT_NEAR(v, 4 * std::numbers::pi / (4 + std::numbers::pi) * loi.K.RotationAcceleration / loi.K.AngleAcceleration, 1e-12);
    EXPECT_NEAR(a, 0, 1e-12);
    // W = 0.2: the constant part holds its velocity, its ends within 0.03 % of it.
    Fqq(8, 120, 60, 0.2, 1.76, p, v, a);
    EXPECT_DOUBLE_EQ(v, loi.K.VitesseConstante);
    for (double bout : {loi.K.AngleAcceleration, loi.K.AngleAcceleration + loi.K.AngleConstant + 1e-9}) {
        loi.Vafyyo(120, bout, 1.76, v, a);
        EXPECT_NEAR(v / loi.K.VitesseConstante, 1, 3e-4) << bout;
    }
    // The trapezoid's peak velocity is twice the mean speed of the basic law.
    Fqq(4, 90, 45, 0, 2, p, v, a);
    EXPECT_NEAR(v, loi.K.VitesseTrapeze * (std::numbers::pi + 2), 1e-12);
    EXPECT_NEAR(v, 2 * loi.K.EchelleVitesse, 1e-12);
}

TEST_F(Parallele, LeDeplacementTrapezeVientDuMoteurDeLois)
{
    const double mt = LoiIndexeur::CoefVitesse(true);
    double p, v, a;
    struct Cas {
        double N, A, W, theta, phi;
    } cas[] = {{4, 90, 0, 0, 0}, {4, 90, 0, 45, std::numbers::pi / 4}, {4, 90, 0, 90, std::numbers::pi / 2}, {8, 120, 0.2, 60, std::numbers::pi / 8},
               {8, 120, 0.2, 120, std::numbers::pi / 4}, {6, 180, 0.4, 180, std::numbers::pi / 3}};
    for (const Cas& k : cas) {
        Fqq(k.N, k.A, k.theta, k.W, mt, p, v, a);
        EXPECT_NEAR(p, k.phi, 1e-9) << k.N << " " << k.A << " " << k.theta;
    }
    Fqq(4, 90, 10, 0, mt, p, v, a);
    EXPECT_GT(p, 0);
    EXPECT_LT(p, std::numbers::pi / 4);
}

TEST_F(Parallele, VitesseEtAccelerationSontLesDeriveesDeLAngleDeSortie)
{
    // Every law and share the window offers, a tenth of a degree apart.
    for (bool trapeze : {false, true}) {
        for (double W : {0.0, 0.3, 0.6}) {
            SCOPED_TRACE(testing::Message() << (trapeze ? "MT" : "MS") << " W " << W);
            const double Cvu = LoiIndexeur::CoefVitesse(trapeze);
            loi.Remplit(6, 120, W, Cvu);
            std::vector<double> phi, v, a;
            for (int i = 0; i <= 1200; ++i) {
                double p, vd, ad;
                loi.Fqq(120, i / 10.0, Cvu, p, vd, ad);
                phi.push_back(p);
                v.push_back(vd);
                a.push_back(ad);
            }
            EXPECT_NEAR(phi.back(), std::numbers::pi / 3, 1e-9);
            EXPECT_LT(EcartDerivee(phi, v, 0.1), 1e-3);
            EXPECT_LT(EcartDerivee(v, a, 0.1), 1e-2);
            // No velocity step where the constant part starts and ends.
            double pas = 0;
            for (size_t i = 1; i < v.size(); ++i)
                pas = std::max(pas, std::fabs(v[i] - v[i - 1]));
            EXPECT_LT(pas, 0.01 * *std::max_element(v.begin(), v.end()));
            if (W > 0) {
                double vd, ad;
                loi.Vafyyo(120, loi.K.AngleAcceleration, Cvu, vd, ad);
                EXPECT_NEAR(vd, loi.K.VitesseConstante, 1e-12);
            }
        }
    }
}

TEST_F(Parallele, LoiDesCosinusEtFacteurDeService)
{
    double s, angle;
    Sss(100, 40, 0, std::numbers::pi / 2, s, angle);
    EXPECT_NEAR(s, std::sqrt(100 * 100 + 40 * 40), 1e-12);
    EXPECT_NEAR(angle, 180 / std::numbers::pi * std::atan(-40.0 / 100), 1e-12);
    // N = 4, A = 90: (45/1440 + 0.5^(10/3) * (315 + 45) / 1440)^-0.3
    EXPECT_NEAR(Fu(8, 4, 90), std::pow(45.0 / 1440 + std::pow(0.5, 10.0 / 3) * 360 / 1440, -0.3), 1e-12);
    // N = 6 takes half the stops and twice the angle.
    EXPECT_NEAR(Fu(8, 6, 90), std::pow(90.0 / 1080 + std::pow(0.5, 10.0 / 3) * (270 + 45) / 1080, -0.3), 1e-12);
}

TEST_F(Parallele, CoupleDInertiePropreSelonLaLoiEnService)
{
    struct Turret {
        double Q, M, R, J;
    } tourelles[] = {{100, 6, 30, 0.0024}, {100, 8, 42, 0.006}, {160, 10, 99, 0.0896}, {40, 6, 1, 0.000043},
                     {100, 6, 31, 0}, {90, 6, 30, 0}};
    for (const Turret& t : tourelles)
        EXPECT_DOUBLE_EQ(InertieTourelle(t.Q, t.M, t.R), t.J) << t.Q << " " << t.M << " " << t.R;
    // Q 125, 8 rollers on 56 mm follows its neighbours (6 rollers 0.0196, 10 rollers 0.0267).
    const double j = InertieTourelle(125, 8, 56);
    EXPECT_NEAR(j, 0.02096, 1e-5);
    EXPECT_GT(j, InertieTourelle(125, 6, 56));
    EXPECT_LT(j, InertieTourelle(125, 10, 56));

    // Modified sine without constant part: J Ca (2 pi / N) (w_in / beta)², Ca = 4 pi² / (4 + pi).
    const double Ca = 4 * std::numbers::pi * std::numbers::pi / (4 + std::numbers::pi);
    for (const auto& [N, A, n] : std::vector<std::tuple<double, double, double>>{{4, 90, 200}, {6, 60, 150}, {3, 120, 50}}) {
        loi.Remplit(N, A, 0, LoiIndexeur::CoefVitesse(false));
        const double w = 2 * std::numbers::pi * n / 60, beta = A * std::numbers::pi / 180;
        EXPECT_NEAR(Eig_mom(8, 42, 100, loi.AccelerationMaxi(1.7), n), 0.006 * Ca * (2 * std::numbers::pi / N) * std::pow(w / beta, 2),
                    1e-9)
            << N << " " << A;
    }
    // Q 100, 8 rollers on 33 mm, 4 stops over 90 degrees, MS with W 0.5 at 500 indexes a
    // minute: 47.54 Nm (the table's factor gave 32.82).
    loi.Remplit(4, 90, 0.5, LoiIndexeur::CoefVitesse(false));
    EXPECT_NEAR(Eig_mom(8, 33, 100, loi.AccelerationMaxi(1.7), 500), 47.54, 0.01);
    // With a constant-velocity share the peak is that of the stretched law: the largest
    // second difference of the output angle over time.
    for (bool trapeze : {false, true}) {
        const double Cvu = LoiIndexeur::CoefVitesse(trapeze);
        loi.Remplit(4, 90, 0.5, Cvu);
        const double n = 500, dt = 0.01 / (6 * n); // a hundredth of a degree, in seconds
        double pic = 0, p0, p1, p2, v, a;
        for (int i = 1; i < 9000; ++i) {
            loi.Fqq(90, (i - 1) / 100.0, Cvu, p0, v, a);
            loi.Fqq(90, i / 100.0, Cvu, p1, v, a);
            loi.Fqq(90, (i + 1) / 100.0, Cvu, p2, v, a);
            pic = std::max(pic, std::fabs(p2 - 2 * p1 + p0) / (dt * dt));
        }
        EXPECT_NEAR(Eig_mom(8, 42, 100, loi.AccelerationMaxi(Cvu), n) / (0.006 * pic), 1, 1e-3) << trapeze;
    }
}

TEST_F(Parallele, LesTauxDeCapaciteSuiventLEntraxe)
{
    DonneesParallele d{160, 59, 8, 4, 90, 0, 1.76, 100, 26, 12, 4900, 7100, 13000};
    for (const auto& [Q, rates] : std::vector<std::pair<double, std::vector<double>>>{
             {160, {25, 50, 100, 150, 200, 250, 300}}, {159.9, {50, 100, 200, 300, 400, 500}}}) {
        d.Q = Q;
        CalculParallele c(d, loi);
        c.Prepare();
        c.GeometrieArret();
        c.GeometrieT();
        c.Limites();
        const auto lignes = c.TableCapacites();
        ASSERT_EQ(lignes.size(), rates.size());
        for (size_t i = 0; i < rates.size(); ++i) {
            EXPECT_EQ(lignes[i].i, rates[i]);
            EXPECT_LE(lignes[i].ancien, lignes[i].RC60T);
            EXPECT_LE(lignes[i].ancien, lignes[i].TB50);
            EXPECT_DOUBLE_EQ(lignes[i].nouveau, std::max(0.0, lignes[i].ancien - lignes[i].propre));
        }
    }
}

TEST_F(Parallele, UneCapaciteNEstJamaisNegative)
{
    // Q 125, 8 rollers on 56 mm: the own torque stays below the catalogue torque at 200/min,
    // and where a turret's inertia takes it all the capacity is 0, not negative.
    DonneesParallele d{125, 56, 8, 4, 90, 0, LoiIndexeur::CoefVitesse(false), 200, 26, 12, 4900, 7100, 13000};
    CalculParallele c(d, loi);
    c.Prepare();
    c.GeometrieArret();
    c.GeometrieT();
    c.Limites();
    const auto lignes = c.TableCapacites();
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[2].i, 200);
    EXPECT_LT(lignes[2].propre, lignes[2].ancien);
    for (const LigneCapacite& l : lignes) {
        EXPECT_GE(l.nouveau, 0) << l.i;
        EXPECT_DOUBLE_EQ(l.nouveau, std::max(0.0, l.ancien - l.propre)) << l.i;
    }
    DonneesParallele lourd = d;
    lourd.Q = 315;
    lourd.R = 142;
    lourd.M = 10;
    lourd.A = 30;
    CalculParallele c2(lourd, loi);
    c2.Prepare();
    c2.GeometrieArret();
    c2.GeometrieT();
    c2.Limites();
    const auto l2 = c2.TableCapacites();
    EXPECT_GT(l2.back().propre, l2.back().ancien);
    EXPECT_EQ(l2.back().nouveau, 0);
}

TEST_F(Parallele, GeometrieDArretEtLimitesALaMain)
{
    // Q 100, R 40, 8 rollers, 4 stops over 90 degrees, roller 20 x 10.
    DonneesParallele d{100, 40, 8, 4, 90, 0, 1.76, 60, 20, 10, 5000, 6000, 13000};
    CalculParallele c(d, loi);
    c.Prepare();
    EXPECT_EQ(c.NbPistes(), 2);
    c.GeometrieArret();
    c.GeometrieT();
    c.Limites();
    const ResultatsParallele& r = c.Resultats();
    const double a = std::numbers::pi / 8;
    EXPECT_NEAR(r.PAD, 180 / std::numbers::pi * std::atan((100 * std::cos(a) - 40) / (100 * std::sin(a))), 1e-12);
    EXPECT_NEAR(r.RSD, std::sqrt(10000 + 1600 - 8000 * std::cos(a)) - 10, 1e-12);
    EXPECT_NEAR(r.SR, 2 * r.RSD / 20, 1e-12);
    EXPECT_NEAR(r.T, 11.25, 1e-12);
    const double Cs = 15173803.37 * 0.02 * 0.01 * 0.04;
    EXPECT_NEAR(r.Cs, Cs, 1e-3);
    EXPECT_NEAR(r.RC60Arret, 1.25 * Cs * std::cos(r.PAD * std::numbers::pi / 180), 1e-3);
    EXPECT_NEAR(r.LimiteStatique, 6000 * 40 / 1000.0 * std::cos(r.PAD * std::numbers::pi / 180), 1e-9);
    const double f1 = std::pow(16.0, 0.3), f2 = std::pow(3 * r.SR * 60 / 100, 0.3);
    EXPECT_NEAR(r.TB10, 5000 * r.FU / f1 / f2 * 40 * std::cos(r.PA * std::numbers::pi / 180) * 1e-3, 1e-9);
    EXPECT_NEAR(r.TB50, r.TB10 * std::pow(4.0, 0.3), 1e-9);
}

// The looping check reads the motion between the whole degrees. Rollers of 30 mm radius,
// 6 on the turret, 4 stops over 90 degrees (modified sine, Cvu 1.76): the least B over the
// stretch checked (the first track, δ from -t2 to t1 about the line of centres), found here
// on a scan every ten-thousandth of a degree, is 0 at the centre distance Q0 solved for by
// halving. Just below Q0 the path loops back between two whole degrees, every whole degree
// keeping B above 0, and is refused at the angle where B reaches 0; just above, it passes.
TEST_F(Parallele, LeLoopingEntreDeuxDegresEstRefuse)
{
    const double R = 30, A = 90, psi = std::numbers::pi / 6;
    struct Moindre {
        double B, theta;
        bool degresPositifs; // B above 0 at every whole degree of the stretch
    };
    const auto moindre = [&](double Q) {
        Moindre m{INFINITY, 0, true};
        loi.Remplit(4, A, 0, 1.76);
        for (int i = 0; i <= 900000; ++i) {
            const double theta = i * A / 900000;
            double phi, v, w;
            loi.Fqq(A, theta, 1.76, phi, v, w);
            v *= 180 / std::numbers::pi;
            const double delta = psi - phi, t1 = w <= 0 ? 0.02 : 0.1, t2 = w <= 0 ? 0.1 : 0.2;
            if (delta <= -t2)
                break;
            if (delta > t1)
                continue;
            const double c = std::cos(delta), B = (Q * Q - Q * R * c) + (R * R - Q * R * c) * (1 + v);
            if (B < m.B)
                m = {B, theta, m.degresPositifs};
            if (i % 10000 == 0 && !(B > 0))
                m.degresPositifs = false;
        }
        return m;
    };
    double boucle = 60, libre = 90;
    ASSERT_LE(moindre(boucle).B, 0);
    ASSERT_GT(moindre(libre).B, 0);
    for (int n = 0; n < 30; ++n) {
        const double Q = (boucle + libre) / 2;
        (moindre(Q).B <= 0 ? boucle : libre) = Q;
    }
    const Moindre limite = moindre(boucle);
    ASSERT_TRUE(limite.degresPositifs) << "the least B stands on a whole degree: " << limite.theta;
    EXPECT_NE(limite.theta, std::round(limite.theta));
    for (const auto& [Q, refuse] : {std::pair{boucle - 1e-5, true}, std::pair{libre + 1e-5, false}}) {
        SCOPED_TRACE(Q);
        CalculParallele c({Q, R, 6, 4, A, 0, 1.76, 60, 16, 10, 5000, 6000, 1e6}, loi);
        c.Prepare();
        const auto refus = c.ControleLooping();
        ASSERT_EQ(refus.has_value(), refuse);
        if (!refus)
            continue;
        EXPECT_EQ(refus->Numero(), 1286);
        const QStringList valeurs = ValeursRefus(*refus);
        ASSERT_EQ(valeurs.size(), 3);
        EXPECT_EQ(valeurs[0], "B");
        // The angle named is where B comes down to 0, next to the least found here.
        const double nomme = valeurs[2].toDouble();
        EXPECT_NEAR(nomme, limite.theta, 0.05);
        const auto B = [&](double t) {
            double phi, v, w;
            loi.Fqq(A, t, 1.76, phi, v, w);
            v *= 180 / std::numbers::pi;
            const double c = std::cos(psi - phi);
            return (Q * Q - Q * R * c) + (R * R - Q * R * c) * (1 + v);
        };
        EXPECT_GT(B(nomme - 0.0006), 0);
        EXPECT_LE(B(nomme + 0.0006), 0);
    }
}

TEST_F(Parallele, LesControlesArretentSurBoucleDegagementEtVitesseDeGalet)
{
    // Rollers far out on a turret close to the cam: the first track's path loops back.
    DonneesParallele boucle{60, 30, 6, 4, 90, 0, 1.76, 60, 16, 10, 5000, 6000, 1e6};
    CalculParallele l(boucle, loi);
    l.Prepare();
    const auto boucleRefus = l.ControleLooping();
    ASSERT_TRUE(boucleRefus);
    EXPECT_EQ(boucleRefus->Numero(), 1286);
    const QStringList bouclee = ValeursRefus(*boucleRefus);
    ASSERT_EQ(bouclee.size(), 3);
    EXPECT_EQ(bouclee[0], "B");
    EXPECT_EQ(bouclee[1], "1.5"); // 6 rollers over 4 stops
    {
        // The input angle named (to a thousandth) is where the first track (ψ = π/6) is first
        // seen looping back: B is below 0 from there on, and just before it either B is above
        // 0 or the roller is not yet within the stretch checked (δ above t1).
        const double theta = bouclee[2].toDouble();
        const auto B = [&](double t, bool& avant) {
            double phi, v, w;
            Fqq(4, 90, t, 0, 1.76, phi, v, w);
            v *= 180 / std::numbers::pi;
            const double delta = std::numbers::pi / 6 - phi;
            avant = delta > (w <= 0 ? 0.02 : 0.1);
            const double c = std::cos(delta);
            return (60 * 60 - 60 * 30 * c) + (30 * 30 - 60 * 30 * c) * (1 + v);
        };
        bool avant = false;
        EXPECT_LE(B(theta + 0.0006, avant), 0) << theta;
        EXPECT_FALSE(avant);
        EXPECT_TRUE(B(theta - 0.0006, avant) > 0 || avant) << theta;
    }
    // A large roller on a small turret cannot follow the path: undercut on track B.
    DonneesParallele gros{60, 20, 8, 4, 90, 0, 1.76, 60, 40, 10, 5000, 6000, 1e6};
    CalculParallele c(gros, loi);
    c.Prepare();
    EXPECT_FALSE(c.ControleLooping());
    const auto usinage = c.ControleCourbure();
    ASSERT_TRUE(usinage);
    EXPECT_EQ(usinage->Numero(), 1287);
    const QStringList courbure = ValeursRefus(*usinage);
    ASSERT_EQ(courbure.size(), 6);
    EXPECT_EQ(courbure[0], "B");
    EXPECT_EQ(courbure[1], "1"); // part 1
    EXPECT_EQ(courbure[2], "2"); // 8 rollers over 4 stops
    // The radius named is within 0.127 mm of the 20 mm roller radius, or below it.
    EXPECT_LE(courbure[4].toDouble() - 20, 0.127);
    EXPECT_EQ(courbure[5], "20");
    DonneesParallele fin = gros;
    fin.D = 16;
    CalculParallele c2(fin, loi);
    c2.Prepare();
    EXPECT_FALSE(c2.ControleCourbure());
    EXPECT_LT(c2.Resultats().rhoMin, c2.Resultats().rhoMax);
    // A roller speed limit below SR * n.
    DonneesParallele lent{100, 40, 8, 4, 90, 0, 1.76, 60, 20, 10, 5000, 6000, 10};
    CalculParallele v(lent, loi);
    v.Prepare();
    v.GeometrieArret();
    const auto vitesse = v.ControleVitesseGalets();
    ASSERT_TRUE(vitesse);
    EXPECT_EQ(vitesse->Numero(), 1288);
    // SR = 2·RSD / D with RSD from the dwell geometry, n = 60 indexes per minute for 4 stops.
    const double rsd = std::sqrt(100 * 100 + 40 * 40 - 2 * 100 * 40 * std::cos(std::numbers::pi / 8)) - 10;
    EXPECT_NEAR(v.Resultats().SR, 2 * rsd / 20, 1e-12);
    EXPECT_EQ(v.Resultats().n, 60);
    // The speed limit names no track: roller speed, ratio, input speed and limit, to 3 decimals.
    EXPECT_EQ(ValeursRefus(*vitesse), QStringList({TexteNombre(ArrondiPair(2 * rsd / 20 * 60, 3)),
                                                   TexteNombre(ArrondiPair(2 * rsd / 20, 3)), "60", "10"}));
    // Zero divisors are refused before any formula runs.
    for (auto change : {+[](DonneesParallele& d) { d.M = 0; }, +[](DonneesParallele& d) { d.N = 0; },
                        +[](DonneesParallele& d) { d.A = 0; }, +[](DonneesParallele& d) { d.D = 0; },
                        +[](DonneesParallele& d) { d.W = 1; }}) {
        DonneesParallele d = lent;
        change(d);
        EXPECT_FALSE(CalculParallele::DonneesValides(d));
    }
    EXPECT_TRUE(CalculParallele::DonneesValides(lent));
}


// The modified sine without constant-velocity share, in closed form: the output angle
// phi (rad) of an index of P radians over A degrees of cam turn, and its first and second
// derivatives with respect to the cam angle in radians.
struct SinusModifie {
    double P, A;
    void operator()(double thetaDeg, double& phi, double& v, double& w) const
    {
        const double pi = std::numbers::pi, x = thetaDeg / A, beta = A * pi / 180, k = P / (4 + pi);
        double s, s1, s2;
        if (x <= 0.125) {
            s = pi * x - 0.25 * std::sin(4 * pi * x);
            s1 = pi - pi * std::cos(4 * pi * x);
            s2 = 4 * pi * pi * std::sin(4 * pi * x);
        } else if (x <= 0.875) {
            s = 2 + pi * x - 2.25 * std::sin(pi / 3 + 4 * pi * x / 3);
            s1 = pi - 3 * pi * std::cos(pi / 3 + 4 * pi * x / 3);
            s2 = 4 * pi * pi * std::sin(pi / 3 + 4 * pi * x / 3);
        } else {
            s = 4 + pi * x - 0.25 * std::sin(4 * pi * x);
            s1 = pi - pi * std::cos(4 * pi * x);
            s2 = 4 * pi * pi * std::sin(4 * pi * x);
        }
        phi = k * s;
        v = k * s1 / beta;
        w = k * s2 / (beta * beta);
    }
};

// The roller centre of one track seen from the cam, which turns against the turret as a
// pair of gears: its radius of curvature, signed (positive where the path bends towards the
// cam's axis), from the plane curve's own derivatives. The roller stands at delta from the
// line of centres, delta' = -phi', delta'' = -phi''.
double RayonCourbureCentreGalet(double Q, double R, double delta, double v, double w)
{
    const double c = std::cos(delta), s = std::sin(delta);
    // Fixed frame: cam axis at the origin, turret axis at (Q, 0).
    const double px = Q - R * c, py = R * s;
    const double d1 = -v, d2 = -w;
    const double p1x = R * s * d1, p1y = R * c * d1;
    const double p2x = R * c * d1 * d1 + R * s * d2, p2y = -R * s * d1 * d1 + R * c * d2;
    // In the cam's frame (the cam turning by -theta): a = P' + J P, b = P'' + 2 J P' - P.
    const double ax = p1x - py, ay = p1y + px;
    const double bx = p2x - 2 * p1y - px, by = p2y + 2 * p1x - py;
    const double vitesse = std::hypot(ax, ay);
    const double sensPolaire = px * ay - py * ax; // the polar angle's rate, times r²
    return (sensPolaire > 0 ? 1 : -1) * vitesse * vitesse * vitesse / (ax * by - ay * bx);
}

// The radii of curvature of the roller-centre paths, their extremes and the smallest one
// before the path turns concave (PMIN), against the plane curve worked out above on the
// modified sine in closed form. PMIN: every track a degree apart while the roller comes up to
// the line of centres, the smallest radius between the degrees as well. The extremes: each
// track's whole path up to the line of centres, a thousandth of a degree apart and at the
// line itself; a path whose bend changes side is straight there and has no largest radius.
TEST_F(Parallele, RayonsDeCourbureEtPminDesPistesEnFormeFermee)
{
    struct Cas {
        double Q, R;
        int M;
        double N, A, D;
    } cas[] = {{200, 80, 8, 4, 180, 20}, {60, 20, 8, 4, 90, 16}, {125, 56, 8, 4, 120, 26}, {100, 60, 6, 3, 120, 10},
               {160, 72, 10, 5, 90, 10}, {125, 40, 8, 8, 120, 20}, {100, 20, 8, 4, 90, 26}};
    int concaves = 0, bornes = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "Q " << k.Q << " R " << k.R << " M " << k.M << " N " << k.N);
        DonneesParallele d{k.Q, k.R, k.M, k.N, k.A, 0, LoiIndexeur::CoefVitesse(false), 60, k.D, 10, 5000, 6000, 1e6};
        CalculParallele c(d, loi);
        c.Prepare();
        ASSERT_FALSE(c.ControleCourbure());
        const ResultatsParallele& r = c.Resultats();
        const SinusModifie loiFermee{2 * std::numbers::pi / k.N, k.A};
        double pmin = k.Q + k.R;
        // The extremes of the radius by its size, each with its sign.
        double plusPetit = 0, plusGrand = 0;
        bool premier = true, droite = false, concave = false;
        int points = 0;
        const double pistes = static_cast<double>(k.M) / k.N;
        for (int piste = 1; piste <= pistes; ++piste) {
            const double psi = std::numbers::pi / k.M * (2 * piste - 1);
            int dernier = -1;
            for (int theta = 0; theta <= k.A; ++theta) {
                double phi, v, w;
                loiFermee(theta, phi, v, w);
                if (psi - phi <= 0)
                    break; // the roller has reached the line of centres
                const double rho = RayonCourbureCentreGalet(k.Q, k.R, psi - phi, v, w);
                ++points;
                if (rho < 0)
                    break; // concave from here: PMIN is the convex part's
                dernier = theta;
                pmin = std::min(pmin, rho);
                if (rho > k.Q + k.R)
                    break;
            }
            // The smallest radius is the path's own, between the whole degrees too: the
            // convex stretch checked, a thousandth of a degree apart.
            for (int m = 0; m <= 1000 * dernier; ++m) {
                double phi, v, w;
                loiFermee(m / 1000.0, phi, v, w);
                if (const double rho = RayonCourbureCentreGalet(k.Q, k.R, psi - phi, v, w); rho > 0 && psi - phi > 0)
                    pmin = std::min(pmin, rho);
            }
            // The whole path: up to the line of centres (found by halving), or the index's end.
            double fin = k.A;
            {
                double phi, v, w;
                loiFermee(k.A, phi, v, w);
                if (psi - phi <= 0) {
                    double a = 0, b = k.A;
                    for (int n = 0; n < 100; ++n) {
                        const double m = (a + b) / 2;
                        loiFermee(m, phi, v, w);
                        (psi - phi > 0 ? a : b) = m;
                    }
                    fin = a;
                }
            }
            double avant = 0;
            const int pas = static_cast<int>(std::floor(1000 * fin));
            for (int m = 0; m <= pas + 1; ++m) {
                const double theta = m <= pas ? m / 1000.0 : fin;
                double phi, v, w;
                loiFermee(theta, phi, v, w);
                const double rho = RayonCourbureCentreGalet(k.Q, k.R, psi - phi, v, w);
                if (m > 0 && (rho > 0) != (avant > 0))
                    droite = true;
                concave = concave || rho < 0;
                avant = rho;
                if (premier || std::fabs(rho) < std::fabs(plusPetit))
                    plusPetit = rho;
                if (premier || std::fabs(rho) > std::fabs(plusGrand))
                    plusGrand = rho;
                premier = false;
            }
        }
        concaves += concave;
        bornes += !droite;
        EXPECT_EQ(r.PointsCourbure, points);
        EXPECT_NEAR(r.PMIN, pmin, 1e-6 * pmin);
        EXPECT_GT(r.PMIN, 0);
        // Both printed to two decimals.
        EXPECT_NEAR(r.rhoMin, plusPetit, 0.005);
        EXPECT_EQ(r.rhoMaxInfini, droite);
        if (!droite) {
            EXPECT_NEAR(r.rhoMax, plusGrand, 0.005);
            EXPECT_LE(r.PMIN, r.rhoMax);
        }
    }
    // Both kinds of path met: some bend away from the cam's axis somewhere (Q 60, R 20:
    // its convex part no tighter than 15.81 mm), one keeps its side up to the line of
    // centres (Q 125, R 40, 8 stops: 232.14 mm there, beyond the Q + R where the check stops).
    EXPECT_GT(concaves, 0);
    EXPECT_LT(concaves, static_cast<int>(std::size(cas)));
    EXPECT_EQ(bornes, 1);
}

// The pressure angle and the cam radius at T, an eighth of the index (the peak of the
// modified sine's acceleration), for the roller that has passed the line of centres by
// pi/M + phi(T): the angle between the contact normal (normal to the roller-centre path seen
// from the cam) and the roller's own velocity, and the distance from the cam's axis.
TEST_F(Parallele, AngleDePressionEtRayonEnTEnFormeFermee)
{
    struct Cas {
        double Q, R;
        int M;
        double N, A;
    } cas[] = {{100, 40, 8, 4, 90}, {125, 56, 8, 4, 120}, {160, 72, 10, 5, 90}, {100, 60, 6, 3, 60}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "Q " << k.Q << " R " << k.R << " M " << k.M << " N " << k.N);
        DonneesParallele d{k.Q, k.R, k.M, k.N, k.A, 0, LoiIndexeur::CoefVitesse(false), 60, 20, 10, 5000, 6000, 1e6};
        CalculParallele c(d, loi);
        c.Prepare();
        c.GeometrieT();
        const ResultatsParallele& r = c.Resultats();
        // T = A/8: x = 1/8, s = (pi/8 - 1/4)/(4 + pi) of the index, s' = pi/(4 + pi).
        const double pi = std::numbers::pi, P = 2 * pi / k.N, beta = k.A * pi / 180;
        EXPECT_NEAR(r.T, k.A / 8, 1e-12);
        const double phi = P * (pi / 8 - 0.25) / (4 + pi), v = P * pi / (4 + pi) / beta;
        const double g = pi / k.M + phi;
        // The roller below the line of centres, its arm turning as the turret (delta' = v),
        // the cam turning against it.
        const double cg = std::cos(g), sg = std::sin(g);
        const double px = k.Q - k.R * cg, py = -k.R * sg;
        const double tx = k.R * sg * v - py, ty = -k.R * cg * v + px; // P' + J P
        const double ux = sg, uy = -cg;                               // the roller's velocity
        const double rx = cg, ry = sg;                                // along its arm
        const double attendu = std::atan(-(tx * ux + ty * uy) / (tx * rx + ty * ry)) * 180 / pi;
        EXPECT_NEAR(r.PA, attendu, 1e-9);
        EXPECT_NEAR(r.RCF, std::hypot(px, py), 1e-9);
        // The same at the dwell, where the turret stands still (v = 0).
        c.GeometrieArret();
        const double a = pi / k.M;
        const double qx = k.Q - k.R * std::cos(a), qy = -k.R * std::sin(a);
        const double t0x = -qy, t0y = qx;
        EXPECT_NEAR(c.Resultats().PAD,
                    std::atan(-(t0x * std::sin(a) - t0y * std::cos(a)) / (t0x * std::cos(a) + t0y * std::sin(a))) * 180 / pi,
                    1e-9);
    }
}

} // namespace
