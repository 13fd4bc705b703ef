// The maxima of a computed cam are the mechanism's own, not its largest row: each is held
// against the peak of the motion worked out here from the law's closed form (a cycloidal
// rise: position x - sin(2 pi x) / 2 pi, velocity 1 - cos(2 pi x), acceleration
// 2 pi sin(2 pi x)) and the mechanism's geometry, found on a fine scan then refined here,
// with the cam angle where it stands; and, for the figures whose closed form is long, against
// themselves at every step: the mechanism does not change with the number of points.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "platform/Nombres.h"
#include "support/CamesEnValeur.h"
#include "support/Support.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

const double Pi = std::numbers::pi;
const double g = 9.81;

struct Crete {
    double valeur = -INFINITY;
    double x = 0;
};

// The largest of f over [a, b]: a scan of 4000 steps, then golden sections about the best.
Crete Plus(const std::function<double(double)>& f, double a, double b)
{
    const int n = 4000;
    Crete c;
    for (int i = 0; i <= n; ++i) {
        const double x = a + (b - a) * i / n, v = f(x);
        if (v > c.valeur)
            c = {v, x};
    }
    double gauche = std::max(a, c.x - (b - a) / n), droite = std::min(b, c.x + (b - a) / n);
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200 && droite - gauche > 1e-15 * (b - a); ++i) {
        const double x1 = droite - r * (droite - gauche), x2 = gauche + r * (droite - gauche);
        if (f(x1) >= f(x2))
            droite = x2;
        else
            gauche = x1;
    }
    const double x = (gauche + droite) / 2;
    if (f(x) > c.valeur)
        c = {f(x), x};
    return c;
}

// Cycloidal law, normalised.
double PositionCyc(double x) { return x - std::sin(2 * Pi * x) / (2 * Pi); }
double VitesseCyc(double x) { return 1 - std::cos(2 * Pi * x); }
double AccelerationCyc(double x) { return 2 * Pi * std::sin(2 * Pi * x); }

class Extremes : public ::testing::Test {
protected:
    DossierProgramme dossier;
    // The study each test computes.
    CameDeTest came = NouvelleCame();

    void SetUp() override
    {
        TextesNumerotes(1300, QStringLiteral("<%1>"));
    }

    SegmentLoi Segment(double debut, double fin, double duree, const QString& loi, double c = 0.5) const
    {
        return SegmentCame(came, debut, fin, duree, loi, c);
    }
    void Segments(std::vector<SegmentLoi> liste) { DonneSegments(came, std::move(liste)); }

    // The largest |value| of the rows.
    double LignesPlus(const std::function<double(int)>& valeur)
    {
        double m = 0;
        for (int i = 0; i <= came.NbPoints; ++i)
            m = std::max(m, std::fabs(valeur(i)));
        return m;
    }
};

// Translating follower, cycloidal rise 20 -> 60 mm over 30 degrees at 100 rpm (0.05 s), one
// point per degree, a slower return over 40 degrees: the peak acceleration
// 2 pi x 0.04 / 0.05^2 = 100.531 m/s^2 stands at 7.5 degrees, between the rows (the largest
// of which is 99.98). The pressure angle, the
// contact force and the cam torque of every point come from the motion's derivatives:
// tan(pressure angle) = r' / r, force = load sqrt(r^2 + r'^2) / r, torque = load r'; their
// maxima and the smallest radius of curvature are those of the motion between the rows.
TEST_F(Extremes, PoussoirCycloideLesCretesDeLaLoi)
{
    came.VitesseCame = 100;
    came.PointsParDegre = 1;
    came.RayonGalet = 8;
    came.MasseExterieure = 3;
    came.AngleMontage = 270;
    came.ForceExterieureY = 0;
    came.EpaisseurCame = 10;
    Segments({Segment(20, 60, 30, "CYC"), Segment(60, 60, 150, "CYC"), Segment(60, 20, 40, "CYC"),
              Segment(20, 20, 140, "CYC")});
    const IssueCame issue = CalculeLineaire(came);
    ASSERT_TRUE(issue.Reussi);

    const double T = 0.05, h = 0.04, beta = Pi / 6;
    EXPECT_NEAR(came.VitesseMaxi, 2 * h / T, 1e-9 * 2 * h / T);
    EXPECT_EQ(came.PositionVitesseMaxi, 15);
    const double aPic = 2 * Pi * h / (T * T);
    EXPECT_NEAR(aPic, 100.531, 1e-3);
    EXPECT_NEAR(came.AccelerationMaxi, aPic, 1e-9 * aPic);
    EXPECT_LE(std::fabs(came.PositionAccelerationMaxi - 7.5), 0.5);
    // The rows fall short of it by more than the digits shown.
    EXPECT_LT(LignesPlus([&](int i) { return came.PointsLoi[static_cast<size_t>(i)].Acceleration; }), aPic - 0.5);

    // The motion of the cam at angle phi (degrees), from the segments' closed forms.
    struct Instant {
        double r, dr, acceleration, d2r; // mm, mm per radian, m/s^2, mm per radian^2
    };
    const auto etat = [&](double phi) -> Instant {
        if (phi <= 30) {
            const double x = phi / 30;
            return {20 + 40 * PositionCyc(x), 40 * VitesseCyc(x) / beta, h * AccelerationCyc(x) / (T * T),
                    40 * AccelerationCyc(x) / (beta * beta)};
        }
        if (phi <= 180)
            return {60, 0, 0, 0};
        if (phi <= 220) {
            // The slower return: 40 degrees, 1/15 s.
            const double x = (phi - 180) / 40, T3 = 1.0 / 15, b3 = beta * 4 / 3;
            return {60 - 40 * PositionCyc(x), -40 * VitesseCyc(x) / b3, -h * AccelerationCyc(x) / (T3 * T3),
                    -40 * AccelerationCyc(x) / (b3 * b3)};
        }
        return {20, 0, 0, 0};
    };
    const double poids = 3 * g * std::sin(270 * Pi / 180);
    const auto charge = [&](const Instant& e) { return 1.4 * 3 * e.acceleration - poids; };
    const auto force = [&](double phi) {
        const Instant e = etat(phi);
        return charge(e) * std::hypot(e.r, e.dr) / e.r;
    };
    const auto couple = [&](double phi) {
        const Instant e = etat(phi);
        return charge(e) * e.dr / 1000;
    };
    const auto pression = [&](double phi) {
        const Instant e = etat(phi);
        return std::atan(std::fabs(e.dr) / e.r);
    };
    // Every row: pressure angle, force and torque of the motion at its cam angle.
    double forcePic = 0, couplePic = 0;
    for (int i = 0; i <= came.NbPoints; ++i) {
        const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
        const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
        const double phi = pl.AngleCame;
        forcePic = std::max(forcePic, std::fabs(force(phi)));
        couplePic = std::max(couplePic, std::fabs(couple(phi)));
        EXPECT_NEAR(std::fabs(pp.AnglePression - Pi / 2), pression(phi), 1e-12) << i;
        EXPECT_NEAR(pl.Force, force(phi), 1e-9 * std::fabs(force(phi))) << i;
        EXPECT_NEAR(pl.Couple, couple(phi), 1e-9 * couplePic + 1e-12) << i;
    }
    // The maxima: between the rows, over the whole turn.
    const Crete pressionMaxi = Plus(pression, 0, 360);
    EXPECT_NEAR(std::fabs(came.AnglePressionMaxi - Pi / 2), pressionMaxi.valeur, 1e-9);
    const Crete forceMaxi = Plus([&](double phi) { return std::fabs(force(phi)); }, 0, 360);
    EXPECT_NEAR(came.ForceMaxi, forceMaxi.valeur, 1e-9 * forceMaxi.valeur);
    EXPECT_LE(std::fabs(came.PositionForceMaxi - forceMaxi.x), 0.5);
    const Crete coupleMaxi = Plus([&](double phi) { return std::fabs(couple(phi)); }, 0, 360);
    EXPECT_NEAR(came.CoupleMaxi, coupleMaxi.valeur, 1e-9 * coupleMaxi.valeur);
    EXPECT_LE(std::fabs(came.PositionCoupleMaxi - coupleMaxi.x), 0.5);
    EXPECT_GT(came.ForceMaxi, forcePic);
    EXPECT_GT(came.CoupleMaxi, couplePic);
    // The smallest radius of curvature of the roller centre's path, a polar curve r(phi):
    // (r^2 + r'^2)^1.5 / (r^2 + 2 r'^2 - r r'').
    const Crete courbure = Plus([&](double phi) {
        const Instant e = etat(phi);
        const double n = e.r * e.r + e.dr * e.dr;
        return -std::fabs(n * std::sqrt(n) / (n + e.dr * e.dr - e.r * e.d2r));
    }, 0, 360);
    EXPECT_NEAR(came.RayonCourbureMini, -courbure.valeur, 1e-9 * -courbure.valeur);
    // The roller rolls without slip along the roller-centre curve, which runs at
    // sqrt(r^2 + r'^2) per radian of the cam, and its pin turns against the cam at the cam's
    // speed: N (sqrt(r^2 + r'^2) / Rg - 1) rpm, at its peak between the rows, and its mean
    // over the turn, in whole rpm.
    const auto galet = [&](double phi) {
        const Instant e = etat(phi);
        return 100 * std::fabs(std::hypot(e.r, e.dr) / 8 - 1);
    };
    const Crete galetMaxi = Plus(galet, 0, 360);
    EXPECT_GT(galetMaxi.valeur, (60.0 - 8) * 100 / 8 * 1.5);
    EXPECT_EQ(came.VitesseGaletMaxi, std::floor(galetMaxi.valeur));
    // The figure shown is the peak itself, rounded where it is shown, not its whole rpm.
    EXPECT_NEAR(came.VitesseGaletMaxiExacte, galetMaxi.valeur, 1e-9 * galetMaxi.valeur);
    EXPECT_EQ(NombreEcran(came.VitesseGaletMaxiExacte, QStringLiteral("###.##")),
              NombreEcran(galetMaxi.valeur, QStringLiteral("###.##")));
    double somme = 0;
    for (int k = 0; k < 36000; ++k)
        somme += galet((k + 0.5) / 100);
    EXPECT_NEAR(came.VitesseGaletMoyenne, std::floor(somme / 36000), 1);
    EXPECT_NEAR(came.VitesseGaletMoyenneExacte, somme / 36000, 1e-3 * somme / 36000);
}

// Every cam type, a cycloidal rise over 40 degrees and a dissymmetric cycloidal return
// (C = 0.3) over 50 degrees at 60 rpm, at one point per degree: the follower's and the
// arm's peaks from the closed forms, with their cam angles. The return's acceleration
// peak (2 pi / 0.6 over its time squared) passes the rise's and stands at 187.5 degrees.
struct CasType {
    const char* type;
    IssueCame (*calcule)(CameDeTest&);
    double debut, course; // mm, or degrees of arm
};

class ExtremesTypes : public Extremes, public ::testing::WithParamInterface<CasType> {};

TEST_P(ExtremesTypes, CretesDuMouvementEtLeurAngle)
{
    const CasType c = GetParam();
    came.VitesseCame = 60;
    came.PointsParDegre = 1;
    came.RayonGalet = 8;
    came.PivotX = 120;
    came.PivotY = 30;
    came.LongueurBras = 80;
    came.LongueurBrasA = 90;
    came.AnglePO1A = 0;
    came.DiametreCylindre = 100;
    came.MasseExterieure = 2;
    came.MasseBras = came.MasseBrasA = 0.5;
    came.InertieO1 = 0.02;
    came.CoupleO1 = 3;
    came.EpaisseurCame = 10;
    came.AngleMontage = 270;
    const double a = c.debut, b = c.debut + c.course;
    Segments({Segment(a, b, 40, "CYC"), Segment(b, b, 140, "CYC"), Segment(b, a, 50, "CYC", 0.3), Segment(a, a, 130, "CYC")});
    const IssueCame issue = c.calcule(came);
    ASSERT_TRUE(issue.Reussi) << (issue.Messages.empty() ? std::string() : issue.Messages.back().Texte().toStdString());

    const double T1 = 40.0 / 360, T3 = 50.0 / 360;
    const bool bras = std::string(c.type) == "Angulaire" || std::string(c.type) == "Oscillation";
    // The law's own motion of the follower coordinate (mm or degrees) at cam angle phi.
    struct Loi {
        double position, vitesse, acceleration; // per second, per second squared
    };
    const auto loi = [&](double phi) -> Loi {
        if (phi <= 40) {
            const double x = phi / 40;
            return {a + c.course * PositionCyc(x), c.course * VitesseCyc(x) / T1, c.course * AccelerationCyc(x) / (T1 * T1)};
        }
        if (phi <= 180)
            return {b, 0, 0};
        if (phi <= 230) {
            // Dissymmetric: the law's first half over 0.3 of the span, its second over 0.7.
            const double x = (phi - 180) / 50, d = 0.3;
            const double u = x <= d ? x / (2 * d) : 0.5 + (x - d) / (2 * (1 - d));
            const double k = x <= d ? 2 * d : 2 * (1 - d);
            const double p = x <= d ? 2 * d * PositionCyc(u) : d + 2 * (1 - d) * (PositionCyc(u) - 0.5);
            return {b - c.course * p, -c.course * VitesseCyc(u) / T3, -c.course * AccelerationCyc(u) / k / (T3 * T3)};
        }
        return {a, 0, 0};
    };
    std::function<double(double)> vitesse, acceleration;
    const double radian = Pi / 180;
    if (!bras) {
        vitesse = [&](double phi) { return std::fabs(loi(phi).vitesse) / 1000; };
        acceleration = [&](double phi) { return std::fabs(loi(phi).acceleration) / 1000; };
    } else {
        const Crete omega = Plus([&](double phi) { return std::fabs(loi(phi).vitesse * radian); }, 0, 360);
        const Crete alpha = Plus([&](double phi) { return std::fabs(loi(phi).acceleration * radian); }, 0, 360);
        EXPECT_NEAR(omega.valeur, 2 * c.course * radian / T1, 1e-9 * omega.valeur);
        EXPECT_NEAR(alpha.valeur, 2 * Pi / 0.6 * c.course * radian / (T3 * T3), 1e-9 * alpha.valeur);
        EXPECT_NEAR(came.VitesseAngulaireMaxi, omega.valeur, 1e-9 * omega.valeur);
        EXPECT_EQ(came.PositionVitesseAngulaireMaxi, 20);
        EXPECT_NEAR(came.AccelerationAngulaireMaxi, alpha.valeur, 1e-9 * alpha.valeur);
        EXPECT_LE(std::fabs(came.PositionAccelerationAngulaireMaxi - 187.5), 0.5 + 1e-6);
        if (std::string(c.type) == "Oscillation") {
            // The roller centre runs L sin(theta) along the axis.
            const double L = came.LongueurBras / 1000;
            vitesse = [&, L](double phi) {
                const Loi l = loi(phi);
                return std::fabs(L * l.vitesse * radian * std::cos(l.position * radian));
            };
            acceleration = [&, L](double phi) {
                const Loi l = loi(phi);
                const double t = l.position * radian, w = l.vitesse * radian, al = l.acceleration * radian;
                return std::fabs(L * (al * std::cos(t) - w * w * std::sin(t)));
            };
        } else {
            // The roller centre at distance R(t) = |pivot - L (cos t, sin t)| from the cam
            // centre: R' = L (px sin t - py cos t) / R, R'' = (L (px cos t + py sin t) - R'^2) / R.
            const double px = 120, py = 30, L = 80;
            const auto derivees = [=](double t, double& R, double& R1, double& R2) {
                R = std::sqrt(px * px + py * py + L * L - 2 * L * (px * std::cos(t) + py * std::sin(t)));
                R1 = L * (px * std::sin(t) - py * std::cos(t)) / R;
                R2 = (L * (px * std::cos(t) + py * std::sin(t)) - R1 * R1) / R;
            };
            vitesse = [&, derivees](double phi) {
                const Loi l = loi(phi);
                double R, R1, R2;
                derivees(l.position * radian, R, R1, R2);
                return std::fabs(R1 * l.vitesse * radian / 1000);
            };
            acceleration = [&, derivees](double phi) {
                const Loi l = loi(phi);
                double R, R1, R2;
                derivees(l.position * radian, R, R1, R2);
                const double w = l.vitesse * radian;
                return std::fabs((R2 * w * w + R1 * l.acceleration * radian) / 1000);
            };
            const Crete rayonMaxi = Plus([&](double phi) {
                double R, R1, R2;
                derivees(loi(phi).position * radian, R, R1, R2);
                return R;
            }, 0, 360);
            EXPECT_NEAR(came.RayonMaxi, rayonMaxi.valeur, 1e-9 * rayonMaxi.valeur);
        }
    }
    // A disc's largest pressure angle, shown as its size wherever it stands: the angle between the roller's motion and the normal of
    // the roller-centre curve on the cam, whose tangent is v' + J v for the centre v seen
    // from the cam centre (arm) or r' along and r across the radius (translating follower).
    if (std::string(c.type) == "Angulaire" || std::string(c.type) == "Lineaire") {
        const double w = 2 * Pi; // the cam's rad/s at 60 rpm
        const auto pression = [&](double phi) {
            const Loi l = loi(phi);
            if (!bras)
                return std::atan(std::fabs(l.vitesse / w) / l.position) * 180 / Pi;
            const double t = l.position * radian, d1 = l.vitesse * radian / w;
            const double vx = 80 * std::cos(t) - 120, vy = 80 * std::sin(t) - 30;
            const double tx = -vy - 80 * d1 * std::sin(t), ty = vx + 80 * d1 * std::cos(t);
            const double ux = -std::sin(t), uy = std::cos(t);
            return std::acos(std::min(1.0, std::fabs(tx * uy - ty * ux) / std::hypot(tx, ty))) * 180 / Pi;
        };
        const Crete p = Plus(pression, 0, 360);
        const TypeCame type = *TypeCameDeNom(QString::fromLatin1(c.type));
        EXPECT_NEAR(AnglePressionMaxiMontre(type, came.AnglePressionMaxi), p.valeur, 1e-7);
    }
    const Crete v = Plus(vitesse, 0, 360), acc = Plus(acceleration, 0, 360);
    EXPECT_NEAR(came.VitesseMaxi, v.valeur, 1e-9 * v.valeur);
    EXPECT_LE(std::fabs(came.PositionVitesseMaxi - v.x), 0.5);
    EXPECT_NEAR(came.AccelerationMaxi, acc.valeur, 1e-9 * acc.valeur);
    EXPECT_LE(std::fabs(came.PositionAccelerationMaxi - acc.x), 0.5 + 1e-6);
    if (!bras) {
        EXPECT_NEAR(v.valeur, 2 * c.course / 1000 / T1, 1e-9);
        EXPECT_LE(std::fabs(acc.x - 187.5), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ExtremesTypes,
                         ::testing::Values(CasType{"Angulaire", CalculeAngulaire, 20, 30},
                                           CasType{"Lineaire", CalculeLineaire, 40, 25},
                                           CasType{"Cylindrique", CalculeCylindrique, 0, 30},
                                           CasType{"Oscillation", CalculeOscillation, 0, 30}),
                         [&](const auto& info) { return std::string(info.param.type); });

// An arm of 80 mm pivoted at (120, -30) on a disc at 60 rpm, a cycloidal swing of 30 degrees
// over 40 and back over 50: its largest pressure angle stands where the angle read with its
// sign is negative, and is shown as its size, the largest angle between the roller's motion
// (square to the arm) and the normal of the roller-centre curve on the cam (tangent v' + J v
// for the centre v seen from the cam centre).
TEST_F(Extremes, BrasSurDisqueAnglePressionMaxiEnGrandeur)
{
    came.VitesseCame = 60;
    came.PointsParDegre = 1;
    came.RayonGalet = 8;
    came.PivotX = 120;
    came.PivotY = -30;
    came.LongueurBras = 80;
    came.LongueurBrasA = 90;
    came.MasseExterieure = 2;
    came.MasseBras = came.MasseBrasA = 0.5;
    came.InertieO1 = 0.02;
    came.EpaisseurCame = 10;
    Segments({Segment(20, 50, 40, "CYC"), Segment(50, 50, 140, "CYC"), Segment(50, 20, 50, "CYC"), Segment(20, 20, 130, "CYC")});
    ASSERT_TRUE(CalculeAngulaire(came).Reussi);
    const double radian = Pi / 180;
    const auto pression = [&](double phi) {
        // The arm's angle (degrees, then radians) and its derivative per radian of the cam.
        double t = 20, d1 = 0;
        if (phi <= 40) {
            t = 20 + 30 * PositionCyc(phi / 40);
            d1 = 30 * VitesseCyc(phi / 40) / 40;
        } else if (phi <= 180) {
            t = 50;
        } else if (phi <= 230) {
            t = 50 - 30 * PositionCyc((phi - 180) / 50);
            d1 = -30 * VitesseCyc((phi - 180) / 50) / 50;
        }
        t *= radian;
        const double vx = 80 * std::cos(t) - 120, vy = 80 * std::sin(t) + 30;
        const double tx = -vy - 80 * d1 * std::sin(t), ty = vx + 80 * d1 * std::cos(t);
        return std::acos(std::min(1.0, std::fabs(tx * std::cos(t) + ty * std::sin(t)) / std::hypot(tx, ty))) * 180 / Pi;
    };
    const Crete p = Plus(pression, 0, 360);
    EXPECT_LT(AnglePressionMontre(TypeCame::Angulaire, came.AnglePressionMaxi), 0);
    EXPECT_NEAR(AnglePressionMaxiMontre(TypeCame::Angulaire, came.AnglePressionMaxi), p.valeur, 1e-7);
}

// The mechanism does not change with the number of points: every maximum, and its cam
// angle, is the same at 1, 2 and 10 points per degree (a special law, a modified sine, a
// dissymmetric cycloid), and never below the rows.
TEST_P(ExtremesTypes, LesMaximaNeDependentPasDuPas)
{
    const CasType c = GetParam();
    came.VitesseCame = 90;
    came.RayonGalet = 8;
    came.PivotX = 110;
    came.PivotY = -25;
    came.LongueurBras = 75;
    came.LongueurBrasA = 90;
    came.AnglePO1A = 15;
    came.DiametreCylindre = 120;
    came.MasseExterieure = 2;
    came.MasseBras = came.MasseBrasA = 0.5;
    came.ForceExterieureX = 20;
    came.ForceExterieureY = -15;
    came.InertieO1 = 0.02;
    came.CoupleO1 = 3;
    came.EpaisseurCame = 10;
    came.AngleMontage = 240;
    const double a = c.debut, b = c.debut + c.course;
    struct Maxima {
        std::vector<double> valeurs, lignes;
        std::vector<double> positions;
    };
    std::vector<Maxima> parPas;
    for (int pas : {1, 2, 10}) {
        SCOPED_TRACE(pas);
        came.PointsParDegre = pas;
        const double milieu = (a + b) / 2;
        Segments({Segment(a, b, 47, "MS_Spe_ 25"), Segment(b, b, 73, "CYC"), Segment(b, milieu, 60, "MS"),
                  Segment(milieu, a, 61, "CYC", 0.35), Segment(a, a, 119, "CYC")});
        const IssueCame issue = c.calcule(came);
        ASSERT_TRUE(issue.Reussi) << (issue.Messages.empty() ? std::string() : issue.Messages.back().Texte().toStdString());
        Maxima m;
        const auto loi = [&](double PointLoi::*champ) {
            return LignesPlus([this, champ](int i) { return came.PointsLoi[static_cast<size_t>(i)].*champ; });
        };
        m.valeurs = {came.VitesseMaxi, came.AccelerationMaxi, came.ForceMaxi, came.CoupleMaxi,
                     came.AnglePressionMaxi, came.VitesseAngulaireMaxi, came.AccelerationAngulaireMaxi,
                     came.RayonCourbureMini};
        m.lignes = {loi(&PointLoi::Vitesse), loi(&PointLoi::Acceleration), loi(&PointLoi::Force), loi(&PointLoi::Couple)};
        m.positions = {came.PositionVitesseMaxi, came.PositionAccelerationMaxi, came.PositionForceMaxi,
                       came.PositionCoupleMaxi};
        for (size_t i = 0; i < m.lignes.size(); ++i)
            EXPECT_GE(m.valeurs[i], m.lignes[i] * (1 - 1e-12)) << i;
        if (std::string(c.type) != "Oscillation") {
            m.valeurs.push_back(came.RayonMaxi);
            m.valeurs.push_back(came.RayonMini);
        }
        parPas.push_back(m);
    }
    for (size_t p = 1; p < parPas.size(); ++p) {
        for (size_t i = 0; i < parPas[0].valeurs.size(); ++i)
            EXPECT_NEAR(parPas[p].valeurs[i], parPas[0].valeurs[i], 1e-8 * std::max(1.0, std::fabs(parPas[0].valeurs[i])))
                << p << " " << i;
        for (size_t i = 0; i < parPas[0].positions.size(); ++i)
            EXPECT_LE(std::fabs(parPas[p].positions[i] - parPas[0].positions[i]), 1) << p << " " << i;
    }
}

} // namespace

namespace {

// A conjugate pair (arms 90 and 95 mm at 70 degrees, rollers of 8 mm, a cycloidal rise and
// a modified-sine return of 25 degrees, 6 N·m at O1): its largest contact force and torque,
// the arm's peaks and each cam's pressure angle are the same at 1, 2 and 10 points per
// degree, and never below the rows; the roller named for the force carries it there, and
// so is each roller's own largest force.
TEST_F(Extremes, PaireConjugueeLesMaximaNeDependentPasDuPas)
{
    BrasConjuguesDecales(came);
    came.VitesseCame = 120;
    came.InertieO1 = 0.05;
    came.CoupleO1 = 6;
    std::vector<std::vector<double>> parPas;
    for (int pas : {1, 2, 10}) {
        SCOPED_TRACE(pas);
        came.PointsParDegre = pas;
        Segments({Segment(20, 45, 120, "CYC"), Segment(45, 45, 60, "CYC"), Segment(45, 20, 120, "MS"),
                  Segment(20, 20, 60, "CYC")});
        came.SegmentsConjugues = came.Segments;
        const CalculConjugue calcul = CalculeConjuguees(came);
        ASSERT_TRUE(calcul.Reussi) << (calcul.Messages.empty() ? std::string() : calcul.Messages.back().Texte().toStdString());
        double force = 0, couple = 0;
        for (int i = 0; i <= came.NbPoints; ++i) {
            force = std::max(force, std::fabs(came.PointsLoi[static_cast<size_t>(i)].Force));
            couple = std::max(couple, std::fabs(came.PointsLoi[static_cast<size_t>(i)].Couple));
        }
        EXPECT_GE(came.ForceMaxi, force * (1 - 1e-12));
        EXPECT_GE(came.CoupleMaxi, couple * (1 - 1e-12));
        // Each roller's own largest force, over the points it carries.
        double parGalet[3] = {0, 0, 0};
        for (int i = 0; i <= came.NbPoints; ++i) {
            const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
            const int g = pl.ForceSuiveur != 0 ? 2 : 1;
            parGalet[g] = std::max(parGalet[g], std::fabs(g == 2 ? pl.ForceSuiveur : pl.ForceGuide));
        }
        const ForceGalet g1 = ForceMaxiGalet(came, 1), g2 = ForceMaxiGalet(came, 2);
        ASSERT_TRUE(g1.porte && g2.porte);
        EXPECT_GE(g1.force, parGalet[1] * (1 - 1e-12));
        EXPECT_GE(g2.force, parGalet[2] * (1 - 1e-12));
        parPas.push_back({came.ForceMaxi, came.CoupleMaxi, came.VitesseAngulaireMaxi,
                          came.AccelerationAngulaireMaxi, came.AnglePressionMaxiGuide,
                          came.AnglePressionMaxiSuiveuse, static_cast<double>(came.GaletForceMaxi),
                          g1.force, g2.force});
    }
    for (size_t p = 1; p < parPas.size(); ++p)
        for (size_t i = 0; i < parPas[0].size(); ++i)
            EXPECT_NEAR(parPas[p][i], parPas[0][i], 1e-8 * std::max(1.0, std::fabs(parPas[0][i]))) << p << " " << i;
}

} // namespace

namespace {

// Speed of the roller on its pin, rolling without slip: its centre runs along its path on
// the cam at |q'| per radian of the cam, q worked out here from the mechanism's geometry in
// the cam's frame (by central differences of the closed-form motion); the pin turns against
// the cam at `pin` radians per radian of the cam. rpm, at cam speed N.
double TourParMinute(double N, double q1, double Rg, double pin) { return N * std::fabs(q1 / Rg - pin); }

struct CasGalet {
    const char* nom;
    IssueCame (*calcule)(CameDeTest&);
    std::function<void(CameDeTest&)> mecanisme;
    // The roller's speed on its pin at cam angle phi (degrees), from the geometry.
    std::function<double(double)> galet;
};

} // namespace

// A peak at a segment's very end, past its last row but one: a fast harmonic rise of 2 mm
// from radius 100, then a dwell, at 100 rpm, the dial turned so that the weight adds to the
// deceleration. The contact force peaks where the rise ends, 1.4 M h pi^2 / (2 T^2) + M g
// along the motion (the pressure angle is nil there), and stands at the rise's last angle;
// the row there holds the dwell's force, the row before falls short. A short rise is searched
// on its exact samples, a long one on its rows.
TEST_F(Extremes, CreteAuBoutDuSegment)
{
    const struct {
        const char* nom;
        int pointsParDegre;
        double montee; // degrees
    } cas[] = {{"short: exact samples", 1, 20}, {"long: rows", 10, 60}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        came = NouvelleCame();
        came.VitesseCame = 100;
        came.PointsParDegre = c.pointsParDegre;
        came.RayonGalet = 8;
        came.MasseExterieure = 3;
        came.AngleMontage = 90;
        came.EpaisseurCame = 10;
        Segments({Segment(100, 102, c.montee, "SHM"), Segment(102, 102, 180 - c.montee, "SHM"),
                  Segment(102, 100, 150, "SHM"), Segment(100, 100, 30, "SHM")});
        ASSERT_TRUE(CalculeLineaire(came).Reussi);
        const double T = c.montee / 600, h = 0.002, M = 3;
        const double crete = 1.4 * M * h * Pi * Pi / (2 * T * T) + M * g;
        EXPECT_NEAR(came.ForceMaxi, crete, 1e-9 * crete);
        EXPECT_NEAR(came.PositionForceMaxi, c.montee, 1e-9);
        EXPECT_LT(LignesPlus([&](int i) { return came.PointsLoi[static_cast<size_t>(i)].Force; }), crete * (1 - 1e-7));
    }
}

// Every cam type, a cycloidal rise and return: the largest roller speed is the peak of the
// rolling motion between the rows, and its mean that over the turn. The translating disc is
// the one from radius 40 rising 22 mm over 30 degrees at 150 rpm with a roller 8: 1697 rpm
// at 15.5 degrees, where (R - Rg) N / Rg, exact on a dwell only, gives 1012.
TEST_F(Extremes, VitesseGaletRoulementSansGlissement)
{
    const double h = 1e-4; // radians, for the central differences
    const auto derivee = [h](const std::function<double(double)>& f, double phi) {
        return (f(phi + h * 180 / Pi) - f(phi - h * 180 / Pi)) / (2 * h);
    };
    // Cycloid 0 -> 1 over [0, a] and back over [b, b + a], angle phi in degrees.
    const auto loi = [](double a, double b) {
        return [a, b](double phi) {
            if (phi <= a)
                return PositionCyc(std::max(0.0, phi) / a);
            if (phi < b)
                return 1.0;
            return 1 - PositionCyc(std::min(1.0, (phi - b) / a));
        };
    };
    const auto disque = loi(30, 180), bras = loi(60, 180), tambour = loi(90, 180);
    const std::vector<CasGalet> cas = {
        {"translating_disc", CalculeLineaire,
         [&](CameDeTest& c) {
             c.VitesseCame = 150;
             c.RayonGalet = 8;
             c.PointsParDegre = 1;
             DonneSegments(c, {SegmentCame(c, 40, 62, 30, "CYC"), SegmentCame(c, 62, 62, 150, "CYC"),
                               SegmentCame(c, 62, 40, 30, "CYC"), SegmentCame(c, 40, 40, 150, "CYC")});
         },
         [&](double phi) {
             const auto r = [&](double p) { return 40 + 22 * disque(p); };
             return TourParMinute(150, std::hypot(r(phi), derivee(r, phi)), 8, 1);
         }},
        {"arm_on_disc", CalculeAngulaire,
         [&](CameDeTest& c) {
             c.VitesseCame = 100;
             c.RayonGalet = 10;
             c.PointsParDegre = 2;
             c.PivotX = 120;
             c.PivotY = 30;
             c.LongueurBras = 80;
             c.LongueurBrasA = 100;
             c.AnglePO1A = 10;
             DonneSegments(c, {SegmentCame(c, 20, 50, 60, "CYC"), SegmentCame(c, 50, 50, 120, "CYC"),
                               SegmentCame(c, 50, 20, 60, "CYC"), SegmentCame(c, 20, 20, 120, "CYC")});
         },
         [&](double phi) {
             // The roller centre v = L (cos t, sin t) - pivot, t = 10 + arm angle, turned
             // with the cam: q = Rot(phi) v; the pin turns with the arm, 1 + t' against the cam.
             const auto t = [&](double p) { return (10 + 20 + 30 * bras(p)) * Pi / 180; };
             const auto qx = [&](double p) {
                 const double a = p * Pi / 180, vx = 80 * std::cos(t(p)) - 120, vy = 80 * std::sin(t(p)) - 30;
                 return vx * std::cos(a) - vy * std::sin(a);
             };
             const auto qy = [&](double p) {
                 const double a = p * Pi / 180, vx = 80 * std::cos(t(p)) - 120, vy = 80 * std::sin(t(p)) - 30;
                 return vx * std::sin(a) + vy * std::cos(a);
             };
             return TourParMinute(100, std::hypot(derivee(qx, phi), derivee(qy, phi)), 10, 1 + derivee(t, phi));
         }},
        {"translating_drum", CalculeCylindrique,
         [&](CameDeTest& c) {
             c.VitesseCame = 60;
             c.RayonGalet = 8;
             c.PointsParDegre = 1;
             c.DiametreCylindre = 100;
             DonneSegments(c, {SegmentCame(c, 0, 40, 90, "CYC"), SegmentCame(c, 40, 40, 90, "CYC"),
                               SegmentCame(c, 40, 0, 90, "CYC"), SegmentCame(c, 0, 0, 90, "CYC")});
         },
         [&](double phi) {
             // Round the drum R phi, along it s(phi); its turning is square to the pin's axis.
             const auto s = [&](double p) { return 40 * tambour(p); };
             return TourParMinute(60, std::hypot(50.0, derivee(s, phi)), 8, 0);
         }},
        {"oscillating_drum", CalculeOscillation,
         [&](CameDeTest& c) {
             c.VitesseCame = 60;
             c.RayonGalet = 8;
             c.PointsParDegre = 1;
             c.DiametreCylindre = 100;
             c.PivotX = 110;
             c.LongueurBras = 120;
             c.InertieO1 = 0.01;
             c.CoupleO1 = 0.3;
             DonneSegments(c, {SegmentCame(c, -20, 25, 90, "CYC"), SegmentCame(c, 25, 25, 90, "CYC"),
                               SegmentCame(c, 25, -20, 90, "CYC"), SegmentCame(c, -20, -20, 90, "CYC")});
         },
         [&](double phi) {
             // On the drum's surface the centre runs R phi + L cos(beta) round it and
             // L sin(beta) along it. The wall pushes the roller square to that path, as hard
             // as gives the arm its torque 1.4 I beta'' w^2 - C (w = 2 pi rad/s); the roller
             // touches the wall on the far side of its centre from that push and rolls on it
             // without slip; the arm turns about an axis parallel to the pin's. Where nothing
             // pushes, either wall may drive it: the faster.
             const auto beta = [&](double p) { return (-20 + 45 * tambour(p)) * Pi / 180; };
             const auto x = [&](double p) { return 50 * p * Pi / 180 + 120 * std::cos(beta(p)); };
             const auto y = [&](double p) { return 120 * std::sin(beta(p)); };
             const double x1 = derivee(x, phi), y1 = derivee(y, phi), q1 = std::hypot(x1, y1);
             const double b1 = derivee(beta, phi);
             const double b2 = derivee([&](double p) { return derivee(beta, p); }, phi);
             const double M = 1.4 * 0.01 * b2 * 4 * Pi * Pi - 0.3;
             if (M == 0)
                 return 60 * (q1 / 8 + std::fabs(b1));
             const double nx = -y1 / q1, ny = x1 / q1;
             const double ex = -std::sin(beta(phi)), ey = std::cos(beta(phi));
             const double pousse = M / (0.12 * (nx * ex + ny * ey)) > 0 ? 1 : -1;
             // Contact point from the centre, r = -Rg F/|F|; no slip: q' + W J r = 0.
             const double rx = -8 * pousse * nx, ry = -8 * pousse * ny;
             const double W = -(x1 * -ry + y1 * rx) / 64;
             return 60 * std::fabs(W - b1);
         }},
    };
    for (const CasGalet& c : cas) {
        SCOPED_TRACE(c.nom);
        CameDeTest etude = NouvelleCame();
        c.mecanisme(etude);
        ASSERT_TRUE(c.calcule(etude).Reussi);
        const Crete pic = Plus(c.galet, 0, 360);
        EXPECT_NEAR(etude.VitesseGaletMaxi, std::floor(pic.valeur), 1);
        EXPECT_LE(etude.VitesseGaletMaxi, pic.valeur);
        EXPECT_NEAR(etude.VitesseGaletMaxiExacte, pic.valeur, 0.005);
        double somme = 0;
        for (int k = 0; k < 36000; ++k)
            somme += c.galet((k + 0.5) / 100);
        EXPECT_NEAR(etude.VitesseGaletMoyenne, somme / 36000, 1 + 2e-3 * somme / 36000);
        if (std::string(c.nom) == "translating_disc") {
            EXPECT_NEAR(pic.valeur, 1697, 1);
            EXPECT_NEAR(pic.x, 15.5, 0.5);
        }
    }
}

namespace {

// A drum with an arm of 120 mm pivoted 110 mm off the generatrix, drum 100 mm at 60 rpm,
// roller 8, arm inertia 0: the load on the groove's wall is the constant torque at O1 alone,
// so one wall bears all along (by its sign) or, with no torque, neither. The arm swings
// 10 degrees out fast (50 degrees of cam) and back slowly (130 degrees).
struct CasFlanc {
    const char* nom;
    double couple; // N·m at O1
};

class FlancsTambourBras : public Extremes, public ::testing::WithParamInterface<CasFlanc> {};

// The roller's speed on its pin, from the geometry: on the drum's surface its centre runs
// R phi + L cos(beta) round and L sin(beta) along; the wall pushes square to that path, on
// the side the arm's torque needs (the arm takes the push's share along (-sin, cos)); the
// roller touches the wall on the far side from the push and rolls on it without slip, the
// arm turning about an axis parallel to the pin's. With nothing pushing either wall may
// drive it: the faster. rpm at 60 rpm of the cam (phi in degrees).
TEST_P(FlancsTambourBras, VitesseGaletDuFlancQuiPorte)
{
    const CasFlanc c = GetParam();
    came.VitesseCame = 60;
    came.RayonGalet = 8;
    came.PointsParDegre = 1;
    came.DiametreCylindre = 100;
    came.PivotX = 110;
    came.LongueurBras = 120;
    came.InertieO1 = 0;
    came.CoupleO1 = c.couple;
    Segments({Segment(0, 10, 50, "CYC"), Segment(10, 10, 90, "CYC"), Segment(10, 0, 130, "CYC"),
              Segment(0, 0, 90, "CYC")});
    ASSERT_TRUE(CalculeOscillation(came).Reussi);

    const auto beta = [](double phi) {
        if (phi <= 50)
            return 10 * PositionCyc(std::max(0.0, phi) / 50) * Pi / 180;
        if (phi <= 140)
            return 10 * Pi / 180;
        if (phi <= 270)
            return 10 * (1 - PositionCyc((phi - 140) / 130)) * Pi / 180;
        return 0.0;
    };
    const double h = 1e-4;
    const auto derivee = [h](const std::function<double(double)>& f, double phi) {
        return (f(phi + h * 180 / Pi) - f(phi - h * 180 / Pi)) / (2 * h);
    };
    const auto galet = [&](double phi) {
        const auto x = [&](double p) { return 50 * p * Pi / 180 + 120 * std::cos(beta(p)); };
        const auto y = [&](double p) { return 120 * std::sin(beta(p)); };
        const double x1 = derivee(x, phi), y1 = derivee(y, phi), q1 = std::hypot(x1, y1);
        const double b1 = derivee(beta, phi);
        const double M = -c.couple;
        if (M == 0)
            return 60 * std::max(std::fabs(q1 / 8 + b1), std::fabs(q1 / 8 - b1));
        const double nx = -y1 / q1, ny = x1 / q1;
        const double pousse = M / (0.12 * (nx * -std::sin(beta(phi)) + ny * std::cos(beta(phi)))) > 0 ? 1 : -1;
        const double rx = -8 * pousse * nx, ry = -8 * pousse * ny;
        const double W = -(x1 * -ry + y1 * rx) / 64;
        return 60 * std::fabs(W - b1);
    };
    // Every row, in whole rpm; the largest, between the rows.
    for (int i = 0; i <= came.NbPoints; ++i) {
        const double phi = came.PointsLoi[static_cast<size_t>(i)].AngleCame;
        const double attendu = galet(phi);
        // A row a hair from a whole rpm may fall either side with the differences' round-off.
        if (std::fabs(attendu - std::round(attendu)) > 1e-4)
            EXPECT_EQ(came.PointsLoi[static_cast<size_t>(i)].VitesseGalet, std::floor(attendu)) << i;
    }
    const Crete pic = Plus(galet, 0, 360);
    EXPECT_EQ(came.VitesseGaletMaxi, std::floor(pic.valeur)) << pic.valeur << " at " << pic.x;
}

INSTANTIATE_TEST_SUITE_P(Flancs, FlancsTambourBras,
                         ::testing::Values(CasFlanc{"aucun", 0}, CasFlanc{"negatif", 0.3}, CasFlanc{"positif", -0.3}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
