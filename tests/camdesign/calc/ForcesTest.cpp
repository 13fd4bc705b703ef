// Forces, torques and pressure angles of every cam type checked against mechanics, over
// every point of studies with external loads and a tilted gravity: the cam torque times
// the cam speed is the useful load times the follower speed (zero on dwells), the contact
// force's share along the roller centre's motion is the useful load, and the pressure
// angle is the angle between the profile normal and that motion, both taken from the
// geometry here. The kinematics are checked against central differences of the positions.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/MoteurCame.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "support/CamesEnValeur.h"
#include "support/Support.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

const double Pi = std::numbers::pi;
const double g = 9.81;

struct Vecteur {
    double x = 0, y = 0;
};
Vecteur operator-(Vecteur a, Vecteur b) { return {a.x - b.x, a.y - b.y}; }
Vecteur operator*(double k, Vecteur a) { return {k * a.x, k * a.y}; }
double Scalaire(Vecteur a, Vecteur b) { return a.x * b.x + a.y * b.y; }
double Norme(Vecteur a) { return std::hypot(a.x, a.y); }
Vecteur Tourne(Vecteur a, double t) { return {a.x * std::cos(t) - a.y * std::sin(t), a.x * std::sin(t) + a.y * std::cos(t)}; }

class Forces : public ::testing::Test {
protected:
    DossierProgramme dossier;
    // The study each test computes.
    CameDeTest came = NouvelleCame();

    void SetUp() override
    {
        TextesNumerotes(800, QStringLiteral("<%1>"));
        came.VitesseCame = 120;
    }

    // The conjugate pair of the force tests: arms 90 and 95 mm at 70 degrees, rollers of 8 mm, a rise
    // and a return of 25 degrees, 6 N·m at O1.
    void PaireConjuguee(double inertie, int pointsParDegre, const char* loiRetour)
    {
        BrasConjuguesDecales(came);
        came.InertieO1 = inertie;
        came.CoupleO1 = 6;
        came.PointsParDegre = pointsParDegre;
        Segments({Segment(20, 45, 120, "CYC"), Segment(45, 45, 60, "CYC"), Segment(45, 20, 120, loiRetour),
                  Segment(20, 20, 60, "CYC")});
    }

    SegmentLoi Segment(double debut, double fin, double duree, const QString& loi) const
    {
        return SegmentCame(came, debut, fin, duree, loi);
    }

    // The same law for a single cam and for a conjugate pair.
    void Segments(std::vector<SegmentLoi> liste)
    {
        DonneSegments(came, std::move(liste));
        came.SegmentsConjugues = came.Segments;
    }

    double Omega() { return came.VitesseCame * 2 * Pi / 60; }
    double PasTemps() { return 1.0 / (came.PointsParDegre * 6 * came.VitesseCame); }

    // Points strictly inside a dwell (the law does not move there nor at its neighbours).
    bool EnArret(const std::function<double(int)>& position, int i)
    {
        const int n = came.NbPoints;
        if (i < 1 || i >= n)
            return false;
        return position(i - 1) == position(i) && position(i + 1) == position(i);
    }

    // The checks every cam type shares: power balance (relative to the peak power) and the
    // contact force's share along the motion. Where the balance is held to 2e-4 of the peak
    // power, a torque a thousandth off at the peak is seen.
    struct Point {
        double charge;    // useful load along the follower's coordinate (N or N m)
        double vitesse;   // follower speed along it (m/s or rad/s)
        double cosinus;   // |cos| of the pressure angle from the geometry
        double levier;    // metres from the load's coordinate to the roller (1 for a slide)
    };
    void Bilan(const std::function<Point(int)>& point, const std::function<double(int)>& position,
                      int premier, double tolerance)
    {
        const int n = came.NbPoints;
        double puissanceMaxi = 0;
        for (int i = premier; i <= n; ++i) {
            const Point p = point(i);
            puissanceMaxi = std::max(puissanceMaxi, std::fabs(p.charge * p.vitesse));
        }
        ASSERT_GT(puissanceMaxi, 0);
        int arrets = 0;
        for (int i = premier; i <= n; ++i) {
            const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
            const Point p = point(i);
            ASSERT_TRUE(std::isfinite(pl.Force) && std::isfinite(pl.Couple)) << i;
            ASSERT_NEAR(pl.Couple * Omega(), p.charge * p.vitesse, tolerance * puissanceMaxi) << i;
            ASSERT_NEAR(std::fabs(pl.Force) * p.cosinus, std::fabs(p.charge / p.levier),
                        1e-6 * std::max(1.0, std::fabs(p.charge / p.levier)))
                << i;
            if (EnArret(position, i)) {
                ++arrets;
                ASSERT_NEAR(pl.Couple, 0, 1e-9 * puissanceMaxi) << i;
            }
        }
        EXPECT_GT(arrets, 0);
    }

    // The law's motion and the arm's, each against the derivatives of its position.
    void DeriveesLoi()
    {
        Derivees([&](int i) { return came.PointsLoi[static_cast<size_t>(i)].Position; },
                 [&](int i) { return came.PointsLoi[static_cast<size_t>(i)].Vitesse; },
                 [&](int i) { return came.PointsLoi[static_cast<size_t>(i)].Acceleration; }, 1.0 / 1000, 0.005);
    }
    void DeriveesBras()
    {
        Derivees([&](int i) { return came.PointsAngulaires[static_cast<size_t>(i)].Position; },
                 [&](int i) { return came.PointsAngulaires[static_cast<size_t>(i)].Vitesse; },
                 [&](int i) { return came.PointsAngulaires[static_cast<size_t>(i)].Acceleration; }, Pi / 180, 0.005);
    }

    // Velocity and acceleration against central differences of position and velocity,
    // relative to their peaks, away from the joints of the segments.
    void Derivees(const std::function<double(int)>& position, const std::function<double(int)>& vitesse,
                         const std::function<double(int)>& acceleration, double echelle, double tolerance)
    {
        const int n = came.NbPoints;
        const double dt = PasTemps();
        double vMaxi = 0, aMaxi = 0;
        for (int i = 0; i <= n; ++i) {
            vMaxi = std::max(vMaxi, std::fabs(vitesse(i)));
            aMaxi = std::max(aMaxi, std::fabs(acceleration(i)));
        }
        ASSERT_GT(vMaxi, 0);
        ASSERT_GT(aMaxi, 0);
        // The joints of the segments, where a law may start with a step of jerk.
        std::vector<bool> joint(static_cast<size_t>(n) + 1, false);
        double fin = 0;
        for (int k = 1; k <= came.NbSegments; ++k) {
            fin += came.Segments[static_cast<size_t>(k)].Duree * came.PointsParDegre;
            const int j = static_cast<int>(std::lround(fin));
            for (int d = -1; d <= 1; ++d)
                if (j + d >= 0 && j + d <= n)
                    joint[static_cast<size_t>(j + d)] = true;
        }
        for (int i = 1; i < n; ++i) {
            if (joint[static_cast<size_t>(i)])
                continue;
            const double v = (position(i + 1) - position(i - 1)) * echelle / (2 * dt);
            const double a = (vitesse(i + 1) - vitesse(i - 1)) / (2 * dt);
            ASSERT_NEAR(vitesse(i), v, tolerance * vMaxi) << i;
            ASSERT_NEAR(acceleration(i), a, tolerance * aMaxi) << i;
        }
    }

    // Disc cam with an oscillating arm: roller centre at pivot - L (cos t, sin t).
    Vecteur CentreGalet(double L, double tDegres)
    {
        const double t = tDegres * Pi / 180;
        return {came.PivotX - L * std::cos(t), came.PivotY - L * std::sin(t)};
    }

    // |cos| of the pressure angle of a disc cam from its geometry: the profile normal is
    // the direction from the profile point to the roller centre on the cam (the roller
    // centre placed on the cam by turning the fixed-frame centre with the cam), the
    // motion the perpendicular to the arm turned the same way.
    double CosinusDisque(int i, Vecteur centreFixe, Vecteur mouvementFixe, Vecteur centreCame,
                                Vecteur profil, double rayonGalet)
    {
        const Vecteur normale = (1 / rayonGalet) * (centreCame - profil);
        EXPECT_NEAR(Norme(normale), 1, 1e-6) << i;
        const double tour = std::atan2(centreCame.y, centreCame.x) - std::atan2(centreFixe.y, centreFixe.x);
        return std::fabs(Scalaire(normale, Tourne(mouvementFixe, tour)));
    }
    // A swinging arm's roller on its disc cam, row after row, from the geometry alone: its
    // centre placed on the cam (the fixed-frame centre turned with the cam), the curve's
    // tangent by differences of those places (the curve closes on itself), the normal
    // out of the cam the tangent turned clockwise (the curve winds once, anticlockwise, round
    // the cam it encloses), and the arm's motion for a growing arm angle turned the same way.
    struct ContactGeometrique {
        double cosinus; // the outer normal's share along the motion, signed
        double polaire; // the roller centre's polar angle on the cam (radians, followed)
    };
    std::vector<ContactGeometrique> ContactsDuBras(double L, const std::function<double(int)>& brasDegres)
    {
        const int n = came.NbPoints;
        std::vector<Vecteur> q(static_cast<size_t>(n) + 1);
        std::vector<ContactGeometrique> c(static_cast<size_t>(n) + 1);
        std::vector<double> tour(static_cast<size_t>(n) + 1);
        const double phi0 = std::atan2(CentreGalet(L, brasDegres(0)).y, CentreGalet(L, brasDegres(0)).x);
        double phi = phi0;
        for (int i = 0; i <= n; ++i) {
            const Vecteur fixe = CentreGalet(L, brasDegres(i));
            const double direction = std::atan2(fixe.y, fixe.x);
            phi += std::remainder(direction - phi, 2 * Pi);
            const double psi = came.PointsLoi[static_cast<size_t>(i)].AngleCame * Pi / 180 + phi - phi0;
            c[static_cast<size_t>(i)].polaire = psi;
            tour[static_cast<size_t>(i)] = psi - direction;
            q[static_cast<size_t>(i)] = Tourne(fixe, tour[static_cast<size_t>(i)]);
        }
        double aire = 0;
        for (int i = 0; i < n; ++i)
            aire += q[static_cast<size_t>(i)].x * q[static_cast<size_t>(i) + 1].y - q[static_cast<size_t>(i) + 1].x * q[static_cast<size_t>(i)].y;
        EXPECT_GT(aire, 0);
        // The five-point difference: point n is point 0 again.
        const auto place = [&](int j) { return q[static_cast<size_t>(((j % n) + n) % n)]; };
        for (int i = 0; i <= n; ++i) {
            const Vecteur t = 8 * (place(i + 1) - place(i - 1)) - (place(i + 2) - place(i - 2));
            const Vecteur normale = (1 / Norme(t)) * Vecteur{t.y, -t.x};
            const double a = brasDegres(i) * Pi / 180;
            c[static_cast<size_t>(i)].cosinus = Scalaire(normale, Tourne({std::sin(a), -std::cos(a)}, tour[static_cast<size_t>(i)]));
        }
        return c;
    }
    // Whether the polar angle turns back over some stretch: the curve runs backwards there.
    static bool Recule(const std::vector<ContactGeometrique>& c)
    {
        for (size_t i = 1; i < c.size(); ++i)
            if (c[i].polaire < c[i - 1].polaire - 1e-9)
                return true;
        return false;
    }
    // The largest pressure angle of the rows (degrees): between the normal and the motion.
    static double PressionMaxi(const std::vector<ContactGeometrique>& c)
    {
        double maxi = 0;
        for (const ContactGeometrique& k : c)
            maxi = std::max(maxi, std::acos(std::min(1.0, std::fabs(k.cosinus))) * 180 / Pi);
        return maxi;
    }
};

// --- Disc cam, oscillating arm -------------------------------------------------------------

struct EtudeAngulaire {
    const char* nom;
    double pivotX, pivotY, L, LA, po1a, montage, fx, fy;
    std::vector<std::array<double, 3>> segments; // start, end, span
};

TEST_F(Forces, AngulaireBilanDePuissanceEtAngleDePression)
{
    const std::vector<EtudeAngulaire> etudes = {
        {"pivot right, gravity down and left", 120, 0, 80, 100, 0, 225, 30, -20,
         {{20, 50, 100}, {50, 50, 80}, {50, 20, 100}, {20, 20, 80}}},
        {"pivot above, arms apart, gravity sideways", 30, 110, 75, 60, 40, 0, -15, 25,
         {{-30, -5, 120}, {-5, -5, 60}, {-5, -30, 120}, {-30, -30, 60}}},
        {"pivot left", -110, -20, 70, 80, 180, 300, 10, 40, {{-30, -5, 90}, {-5, -5, 90}, {-5, -30, 120}, {-30, -30, 60}}},
    };
    came.PointsParDegre = 4;
    came.RayonGalet = 8;
    came.MasseBras = 1.2;
    came.MasseBrasA = 0.7;
    came.MasseExterieure = 2.5;
    came.EpaisseurCame = 10;
    for (const EtudeAngulaire& e : etudes) {
        SCOPED_TRACE(e.nom);
        came.PivotX = e.pivotX;
        came.PivotY = e.pivotY;
        came.LongueurBras = e.L;
        came.LongueurBrasA = e.LA;
        came.AnglePO1A = e.po1a;
        came.AngleMontage = e.montage;
        came.ForceExterieureX = e.fx;
        came.ForceExterieureY = e.fy;
        std::vector<SegmentLoi> s;
        for (const auto& d : e.segments)
            s.push_back(Segment(d[0], d[1], d[2], d[0] < d[1] ? "CYC" : "MS"));
        Segments(s);
        const IssueCame issue = CalculeAngulaire(came);
        const std::vector<Avis>& dits = issue.Messages;
        ASSERT_TRUE(issue.Reussi) << (dits.empty() ? std::string() : dits.back().Texte().toStdString());

        const double L = e.L / 1000, LA = e.LA / 1000;
        // The window shows the mechanism turned by half a turn (pivot at -a, -b): gravity
        // and the forces along x and y turn back with it.
        const Vecteur gravite{-g * std::cos(e.montage * Pi / 180), -g * std::sin(e.montage * Pi / 180)};
        const Vecteur force{-e.fx, -e.fy};
        const double J = LA * LA * came.MasseBrasA / 3 + L * L * came.MasseBras / 3 + LA * LA * came.MasseExterieure;
        // Potential and external work as functions of the arm angle, differentiated here.
        const auto travail = [&](double a) {
            const Vecteur milieuP = (1.0 / 1000) * CentreGalet(e.L / 2, a + e.po1a);
            const Vecteur A = (1.0 / 1000) * CentreGalet(e.LA, a);
            const Vecteur milieuA = (1.0 / 1000) * CentreGalet(e.LA / 2, a);
            return came.MasseBras * Scalaire(gravite, milieuP) + came.MasseBrasA * Scalaire(gravite, milieuA)
                   + came.MasseExterieure * Scalaire(gravite, A) + Scalaire(force, A);
        };
        const auto point = [&](int i) {
            const PointCinematique& bras = came.PointsAngulaires[static_cast<size_t>(i)];
            const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
            const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
            const double h = 1e-4; // degrees
            const double parRadian = (travail(bras.Position + h) - travail(bras.Position - h)) / (2 * h * Pi / 180);
            const double t = (bras.Position + e.po1a) * Pi / 180;
            const Vecteur centreCame{(pp.XInterieur + pp.XExterieur) / 2, (pp.YInterieur + pp.YExterieur) / 2};
            EXPECT_NEAR(Norme(centreCame), pl.Position, 1e-9);
            const double c = CosinusDisque(i, CentreGalet(e.L, bras.Position + e.po1a), {std::sin(t), -std::cos(t)},
                                           centreCame, {pp.XInterieur, pp.YInterieur}, came.RayonGalet);
            // The stored pressure angle is a quarter turn up from the angle shown.
            EXPECT_NEAR(std::sin(pp.AnglePression), c, 1e-9) << i;
            return Point{1.4 * J * bras.Acceleration - parRadian, bras.Vitesse, c, L};
        };
        const auto position = [&](int i) { return came.PointsAngulaires[static_cast<size_t>(i)].Position; };
        Bilan(point, position, 0, 2e-4);
        DeriveesLoi();
        DeriveesBras();
    }
}

// Layouts whose roller path runs backwards round the cam over a stretch of the rise (its
// polar angle on the cam decreasing): the normal keeps its side of the arm's motion there,
// so the contact force keeps the sign of the load, F = load / (L cos) along the motion, the
// power the cam gives (torque x cam speed = load x arm speed) passing through it; the
// pressure angle is that between the normal and the motion, far from a right angle, and
// the study runs.
TEST_F(Forces, AngulaireCheminQuiReculeLaForceGardeLeSigneDeLaCharge)
{
    const struct {
        double a, b, L, po1a, course;
    } cas[] = {{120, 40, 100, 25, 35}, {120, 40, 110, 20, 30}, {130, 30, 120, 15, 30}};
    came.VitesseCame = 100;
    came.PointsParDegre = 2;
    came.RayonGalet = 10;
    came.LongueurBrasA = 110;
    came.MasseBras = 0.5;
    came.MasseBrasA = 0.5;
    came.MasseExterieure = 1;
    came.EpaisseurCame = 10;
    came.AngleMontage = 270;
    came.ForceExterieureX = came.ForceExterieureY = 0;
    for (const auto& e : cas) {
        SCOPED_TRACE(testing::Message() << e.a << "/" << e.b << "/" << e.L << "/" << e.po1a);
        came.PivotX = e.a;
        came.PivotY = e.b;
        came.LongueurBras = e.L;
        came.AnglePO1A = e.po1a;
        Segments({Segment(0, e.course, 60, "CYC"), Segment(e.course, e.course, 60, "CYC"), Segment(e.course, 0, 120, "CYC"),
                  Segment(0, 0, 120, "CYC")});
        const IssueCame issue = CalculeAngulaire(came);
        ASSERT_TRUE(issue.Reussi) << (issue.Messages.empty() ? std::string() : issue.Messages.back().Texte().toStdString());
        const auto bras = [&](int i) { return came.PointsAngulaires[static_cast<size_t>(i)].Position + e.po1a; };
        const std::vector<ContactGeometrique> contacts = ContactsDuBras(e.L, bras);
        ASSERT_TRUE(Recule(contacts));
        const double L = e.L / 1000, LA = came.LongueurBrasA / 1000;
        const double J = LA * LA * came.MasseBrasA / 3 + L * L * came.MasseBras / 3 + LA * LA * came.MasseExterieure;
        // The weights' work as a function of the arm angle (gravity turned with the dial).
        const Vecteur gravite{-g * std::cos(came.AngleMontage * Pi / 180), -g * std::sin(came.AngleMontage * Pi / 180)};
        const auto travail = [&](double a) {
            return came.MasseBras * Scalaire(gravite, (1.0 / 1000) * CentreGalet(e.L / 2, a + e.po1a))
                   + came.MasseBrasA * Scalaire(gravite, (1.0 / 1000) * CentreGalet(came.LongueurBrasA / 2, a))
                   + came.MasseExterieure * Scalaire(gravite, (1.0 / 1000) * CentreGalet(came.LongueurBrasA, a));
        };
        double puissanceMaxi = 0;
        for (int i = 0; i <= came.NbPoints; ++i)
            puissanceMaxi = std::max(puissanceMaxi, std::fabs(came.PointsLoi[static_cast<size_t>(i)].Couple * Omega()));
        int tractions = 0;
        for (int i = 0; i <= came.NbPoints; ++i) {
            const PointCinematique& b = came.PointsAngulaires[static_cast<size_t>(i)];
            const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
            const double h = 1e-4;
            const double charge = 1.4 * J * b.Acceleration
                                  - (travail(b.Position + h) - travail(b.Position - h)) / (2 * h * Pi / 180);
            const double c = contacts[static_cast<size_t>(i)].cosinus;
            ASSERT_GT(std::fabs(c), 0.1) << i;
            const double attendue = charge / L / c;
            ASSERT_NEAR(pl.Force, attendue, 2e-3 * std::max(1.0, std::fabs(attendue))) << i << " at " << pl.AngleCame;
            // The cam's power goes to the arm through the force: F (n . v) = torque x Omega.
            ASSERT_NEAR(pl.Force * c * L * b.Vitesse, pl.Couple * Omega(), 1e-3 * puissanceMaxi) << i;
            tractions += pl.Force < 0;
        }
        // The deceleration's lift-off is the load's own: there is one, where the load pulls.
        EXPECT_GT(tractions, 0);
        const double pression = AnglePressionMaxiMontre(TypeCame::Angulaire, came.AnglePressionMaxi);
        EXPECT_GE(pression, PressionMaxi(contacts) - 1e-3);
        EXPECT_LT(pression, PressionMaxi(contacts) + 0.05);
        EXPECT_LT(pression, 85);
    }
}

// --- Disc cam, translating follower --------------------------------------------------------

TEST_F(Forces, LineaireBilanDePuissanceEtAngleDePression)
{
    const struct {
        double montage, fy;
        int pointsParDegre;
    } cas[] = {{270, 40, 4}, {30, -25, 2}, {180, 0, 10}};
    came.RayonGalet = 10;
    came.MasseExterieure = 3;
    came.EpaisseurCame = 12;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.montage);
        came.AngleMontage = c.montage;
        came.ForceExterieureY = c.fy;
        came.PointsParDegre = c.pointsParDegre;
        Segments({Segment(50, 75, 100, "CYC"), Segment(75, 75, 60, "CYC"), Segment(75, 50, 120, "MS"),
                  Segment(50, 50, 80, "CYC")});
        ASSERT_TRUE(CalculeLineaire(came).Reussi);
        // The follower rises along +y of the dial: the weight's share along it.
        const double poids = came.MasseExterieure * g * std::sin(c.montage * Pi / 180);
        const auto point = [&](int i) {
            const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
            const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
            const Vecteur centre{(pp.XInterieur + pp.XExterieur) / 2, (pp.YInterieur + pp.YExterieur) / 2};
            const Vecteur normale = (1 / came.RayonGalet) * (centre - Vecteur{pp.XInterieur, pp.YInterieur});
            const double cosinus = std::fabs(Scalaire(normale, (1 / Norme(centre)) * centre));
            EXPECT_NEAR(std::sin(pp.AnglePression), cosinus, 1e-9) << i;
            return Point{came.MasseExterieure * 1.4 * pl.Acceleration - poids - c.fy, pl.Vitesse, cosinus, 1};
        };
        const auto position = [&](int i) { return came.PointsLoi[static_cast<size_t>(i)].Position; };
        Bilan(point, position, 0, 2e-4);
        DeriveesLoi();
    }
}

// Gravity loads a translating follower only by its share along the follower's line.
TEST_F(Forces, PesanteurSelonLaLigneDuPoussoir)
{
    came.RayonGalet = 10;
    came.MasseExterieure = 1;
    came.DiametreCylindre = 80;
    came.PointsParDegre = 1;
    Segments({Segment(50, 50, 360, "CYC")});
    const double r = std::sqrt(0.5);
    // mounting angle, load on the disc cam's follower, on the cylinder's follower (g = 1):
    // both move along +y of the dial
    const double cas[][3] = {{0, 0, 0}, {180, 0, 0}, {90, -1, -1}, {270, 1, 1}, {45, -r, -r}, {135, -r, -r}, {315, r, r}};
    for (const auto& c : cas) {
        came.AngleMontage = c[0];
        ASSERT_TRUE(CalculeLineaire(came).Reussi);
        EXPECT_NEAR(came.PointsLoi[100].Force, g * c[1], 1e-9) << c[0];
        EXPECT_NEAR(came.PointsLoi[100].Couple, 0, 1e-12);
        const IssueCame issue = CalculeCylindrique(came);
        const std::vector<Avis>& dits = issue.Messages;
        ASSERT_TRUE(issue.Reussi) << (dits.empty() ? std::string() : dits.back().Texte().toStdString());
        EXPECT_NEAR(came.PointsLoi[100].Force, g * c[2], 1e-9) << c[0];
        EXPECT_NEAR(came.PointsLoi[100].Couple, 0, 1e-12);
    }
}

// --- Cylindrical cams -----------------------------------------------------------------------------

TEST_F(Forces, CylindriqueBilanDePuissanceEtAngleDePression)
{
    came.RayonGalet = 8;
    came.MasseExterieure = 4;
    came.DiametreCylindre = 90;
    // A coarse step too: the groove's slope must not lag the motion.
    for (const auto& [montage, pointsParDegre] : {std::pair{270.0, 4}, std::pair{20.0, 1}}) {
        SCOPED_TRACE(montage);
        came.AngleMontage = montage;
        came.ForceExterieureY = 35;
        came.PointsParDegre = pointsParDegre;
        Segments({Segment(0, 40, 120, "CYC"), Segment(40, 40, 60, "CYC"), Segment(40, 0, 120, "MS"),
                  Segment(0, 0, 60, "CYC")});
        ASSERT_TRUE(CalculeCylindrique(came).Reussi);
        // The follower moves along +y of the dial: the weight's share along it.
        const double poids = came.MasseExterieure * g * std::sin(montage * Pi / 180);
        const auto point = [&](int i) {
            const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
            const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
            // Normal of the groove wall on the developed surface; the follower moves along the axis.
            const double ny = (pp.YExterieur - pp.YInterieur) / (2 * came.RayonGalet);
            EXPECT_NEAR(std::cos(pp.AnglePression), ny, 1e-9);
            return Point{came.MasseExterieure * 1.4 * pl.Acceleration - poids - 35, pl.Vitesse, std::fabs(ny), 1};
        };
        const auto position = [&](int i) { return came.PointsLoi[static_cast<size_t>(i)].Position; };
        // Point 0 carries its load as every other: that of point 360, the same place.
        Bilan(point, position, 0, 2e-4);
        EXPECT_NEAR(came.PointsLoi[0].Force, came.PointsLoi[static_cast<size_t>(came.NbPoints)].Force, 1e-9);
        EXPECT_NE(came.PointsLoi[0].Force, 0);
        DeriveesLoi();
    }
}

TEST_F(Forces, OscillationBilanDePuissanceEtAngleDePression)
{
    came.RayonGalet = 8;
    came.DiametreCylindre = 120;
    came.LongueurBras = 90;
    came.PivotX = 160;
    came.InertieO1 = 0.03;
    came.CoupleO1 = 4;
    for (const double depart : {0.0, 30.0, -20.0}) {
        SCOPED_TRACE(depart);
        came.PointsParDegre = depart < 0 ? 1 : 4;
        Segments({Segment(depart, depart + 25, 120, "CYC"), Segment(depart + 25, depart + 25, 60, "CYC"),
                  Segment(depart + 25, depart, 120, "MS"), Segment(depart, depart, 60, "CYC")});
        ASSERT_TRUE(CalculeOscillation(came).Reussi);
        const double L = came.LongueurBras / 1000;
        const double pas = Pi / 180 * came.DiametreCylindre / 2 / came.PointsParDegre;
        const auto point = [&](int i) {
            const PointCinematique& bras = came.PointsAngulaires[static_cast<size_t>(i)];
            const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
            // The arm swings in the plane tangent to the drum: the roller centre, on the
            // developed surface, lies at L from the pivot O1, itself 'a' across the
            // generatrix the roller tracks (the surface moved on by the cam's turn).
            const double theta = bras.Position * Pi / 180;
            const double autour = (pp.XInterieur + pp.XExterieur) / 2 - i * pas;
            const double axial = (pp.YInterieur + pp.YExterieur) / 2;
            EXPECT_NEAR(std::hypot(autour + came.PivotX, axial), came.LongueurBras, 1e-9) << i;
            // The wall's normal lies in the surface; the roller centre moves on the arm's
            // circle: round the drum -sin(theta), along the axis cos(theta).
            const double ny = (pp.YExterieur - pp.YInterieur) / (2 * came.RayonGalet);
            const double nx = (pp.XExterieur - pp.XInterieur) / (2 * came.RayonGalet);
            const double cosinus = std::fabs(-nx * std::sin(theta) + ny * std::cos(theta));
            EXPECT_NEAR(std::cos(pp.AnglePression), cosinus, 1e-9) << i;
            return Point{1.4 * came.InertieO1 * bras.Acceleration - came.CoupleO1, bras.Vitesse, cosinus, L};
        };
        const auto angle = [&](int i) { return came.PointsAngulaires[static_cast<size_t>(i)].Position; };
        // Point 0 carries its load as every other: that of point 360, the same place.
        Bilan(point, angle, 0, 2e-4);
        EXPECT_NEAR(came.PointsLoi[0].Force, came.PointsLoi[static_cast<size_t>(came.NbPoints)].Force, 1e-9);
        EXPECT_NEAR(came.PointsLoi[0].Couple, came.PointsLoi[static_cast<size_t>(came.NbPoints)].Couple, 1e-12);
        EXPECT_NE(came.PointsLoi[0].Force, 0);
        DeriveesLoi();
        DeriveesBras();
    }
}

// On a dwell with the arm at 30 degrees the roller moves at 30 degrees to the axis while
// the wall's normal lies along it.
TEST_F(Forces, OscillationArretBrasIncline)
{
    came.RayonGalet = 8;
    came.DiametreCylindre = 120;
    came.LongueurBras = 100;
    came.PivotX = 160;
    came.InertieO1 = 0;
    came.CoupleO1 = 5;
    came.PointsParDegre = 1;
    Segments({Segment(0, 30, 90, "CYC"), Segment(30, 30, 90, "CYC"), Segment(30, 0, 90, "CYC"), Segment(0, 0, 90, "CYC")});
    ASSERT_TRUE(CalculeOscillation(came).Reussi);
    EXPECT_NEAR(came.PointsProfil[135].AnglePression, Pi / 6, 1e-12);
    // -5 N m over 0.1 m, carried at 30 degrees: -57.735 N, and no torque on the cam.
    EXPECT_NEAR(came.PointsLoi[135].Force, -5 / 0.1 / std::cos(Pi / 6), 1e-9);
    EXPECT_NEAR(came.PointsLoi[135].Couple, 0, 1e-12);
    // The axial position L sin(theta) and its derivative: at mid-rise (15 degrees) the
    // arm turns at its peak 2 x 30 degrees / 0.125 s.
    const double omega = 2 * (Pi / 6) / 0.125;
    EXPECT_NEAR(came.PointsAngulaires[45].Vitesse, omega, 1e-9);
    EXPECT_NEAR(came.PointsLoi[45].Position, 100 * std::sin(Pi / 12), 1e-9);
    EXPECT_NEAR(came.PointsLoi[45].Vitesse, 0.1 * omega * std::cos(Pi / 12), 1e-9);
    EXPECT_NEAR(came.PointsLoi[45].Acceleration, -0.1 * omega * omega * std::sin(Pi / 12), 1e-9);
}

// --- The cam itself -------------------------------------------------------------------------------

// The cam as a steel body of 7.8 kg/dm³, worked by hand: a disc cam is a disc reaching the
// roller's far side at the largest radius, a drum a cylinder as long as the stroke (the
// swing and the margins for an arm's). Inertia m r² / 2. A drum with a translating
// follower also names the torque that brings it to speed in a quarter of a second,
// J ω / 0.25, and the turn it makes meanwhile, ω · 0.25 / 2.
TEST_F(Forces, MasseEtInertieDeLaCameALaMain)
{
    came.VitesseCame = 600; // 20 pi rad/s
    came.PointsParDegre = 1;
    came.RayonGalet = 10;
    came.EpaisseurCame = 12;
    came.DiametreCylindre = 100;
    came.MasseExterieure = 1;
    struct Cas {
        const char* nom;
        std::function<IssueCame(CameDeTest&)> calcule;
        std::vector<SegmentLoi> segments;
        double masse, rayon; // kg, m
    };
    const double rCercle = (2 * 10 + 70) / 1000.0;         // largest radius 70, roller 10
    const double arm = 100 * std::sin(30 * Pi / 180);       // the arm's swing along the axis, mm
    const std::vector<Cas> cas = {
        {"disc, translating", CalculeLineaire, {Segment(50, 70, 180, "CYC"), Segment(70, 50, 180, "CYC")},
         7.8e-6 * 12 * Pi * 90 * 90, rCercle},
        // The drum as long as its groove: the 50 mm stroke, the roller across (20) and
        // 5 mm beyond it at each end, not the stroke alone.
        {"drum, translating", CalculeCylindrique, {Segment(0, 50, 180, "CYC"), Segment(50, 0, 180, "CYC")},
         7.8e-6 * (50 + 2 * 10 + 10) * Pi * 50 * 50, 0.05},
        {"drum, arm", CalculeOscillation, {Segment(0, 30, 180, "CYC"), Segment(30, 0, 180, "CYC")},
         7.8e-6 * (arm + 2 * 10 + 10) * Pi * 50 * 50, 0.05},
    };
    came.LongueurBras = 100;
    came.PivotX = 160;
    came.InertieO1 = 0.01;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Segments(c.segments);
        ASSERT_TRUE(c.calcule(came).Reussi);
        EXPECT_NEAR(came.MasseCame, c.masse, 1e-9 * c.masse);
        const double J = c.masse * c.rayon * c.rayon / 2;
        EXPECT_NEAR(came.InertieCame, J, 1e-9 * J);
        if (std::string(c.nom) == "drum, translating") {
            EXPECT_NEAR(came.EpaisseurCalculee, 50 + 2 * 10 + 10, 1e-9); // the length its sheet prints
            // 4.901 kg, 6.126e-3 kg m², 62.83 rad/s: 1.540 N m over 7.85 rad (450 degrees),
            // where a drum as long as the stroke gave 0.962 N m.
            EXPECT_NEAR(came.CoupleMiseEnVitesse, J * 20 * Pi / 0.25, 1e-9);
            EXPECT_NEAR(came.CoupleMiseEnVitesse, 1.5397, 1e-4);
            EXPECT_NEAR(came.AngleMiseEnVitesse, 450, 1e-9);
        }
    }
    // The disc cam with an arm: the same disc, its largest radius the arm's farthest reach.
    came.PivotX = 120;
    came.PivotY = 0;
    came.LongueurBras = 80;
    came.LongueurBrasA = 100;
    came.EpaisseurCame = 12; // the drum with an arm wrote its own
    Segments({Segment(20, 50, 180, "CYC"), Segment(50, 20, 180, "CYC")});
    ASSERT_TRUE(CalculeAngulaire(came).Reussi);
    const double R = std::sqrt(120.0 * 120 + 80 * 80 - 2 * 120 * 80 * std::cos(50 * Pi / 180)) + 20;
    const double m = 7.8e-6 * 12 * Pi * R * R;
    EXPECT_NEAR(came.MasseCame, m, 1e-9 * m);
    EXPECT_NEAR(came.InertieCame, m * R * R * 1e-6 / 2, 1e-9 * m * R * R * 1e-6);
}

// --- Conjugate pair ------------------------------------------------------------------------------------

TEST_F(Forces, ConjuguesBilanDePuissanceEtAngleDePression)
{
    PaireConjuguee(0.05, 4, "MS");
    const CalculConjugue calcul = CalculeConjuguees(came);
    ASSERT_TRUE(calcul.Reussi) << (calcul.Messages.empty() ? std::string() : calcul.Messages.back().Texte().toStdString());
    // Each roller against the geometry of its own cam: the one that pushes carries the load.
    const double phi0[3] = {0, std::atan2(CentreGalet(90, 20).y, CentreGalet(90, 20).x),
                            std::atan2(CentreGalet(95, -50).y, CentreGalet(95, -50).x)};
    const auto point = [&](int i) {
        const PointCinematique& bras = came.PointsAngulairesConjugues[static_cast<size_t>(i)];
        const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
        const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
        const int g = pl.ForceSuiveur > 0 ? 2 : 1;
        const double longueur = g == 1 ? 90 : 95, bras_ = g == 1 ? pl.AngleBrasGuide : pl.AngleBrasSuiveur;
        const double rayon = g == 1 ? pl.RayonGuide : pl.RayonSuiveur;
        const Vecteur fixe = CentreGalet(longueur, bras_);
        // On the cam the roller centre turns by the cam angle plus its own turn about the
        // cam centre since point 0.
        const double psi = pl.AngleCame * Pi / 180 + std::atan2(fixe.y, fixe.x) - phi0[g];
        const Vecteur surLaCame{rayon * std::cos(psi), rayon * std::sin(psi)};
        const double t = bras_ * Pi / 180;
        const Vecteur profil = g == 1 ? Vecteur{pp.XGuide, pp.YGuide} : Vecteur{pp.XSuiveur, pp.YSuiveur};
        const double c = CosinusDisque(i, fixe, {std::sin(t), -std::cos(t)}, surLaCame, profil, 8);
        EXPECT_NEAR(std::fabs(std::sin(g == 1 ? pp.AnglePressionGuide : pp.AnglePression)), c, 1e-9) << i;
        EXPECT_GE(pl.Force, 0) << i;
        return Point{1.4 * came.InertieO1 * bras.Acceleration - came.CoupleO1, bras.Vitesse, c, longueur / 1000};
    };
    const auto angle = [&](int i) { return came.PointsAngulairesConjugues[static_cast<size_t>(i)].Position; };
    Bilan(point, angle, 0, 2e-4);
    // Each roller's balance against its own peak power, over the points where it carries:
    // the guide roller carries where the power is low, and a thousandth off its own torque
    // would hide under the pair's peak.
    double puissanceMaxi[3] = {0, 0, 0};
    const auto galet = [&](int i) { return came.PointsLoi[static_cast<size_t>(i)].ForceSuiveur > 0 ? 2 : 1; };
    for (int i = 0; i <= came.NbPoints; ++i) {
        const Point p = point(i);
        puissanceMaxi[galet(i)] = std::max(puissanceMaxi[galet(i)], std::fabs(p.charge * p.vitesse));
    }
    ASSERT_GT(puissanceMaxi[1], 0);
    ASSERT_GT(puissanceMaxi[2], 0);
    for (int i = 0; i <= came.NbPoints; ++i) {
        const Point p = point(i);
        const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
        ASSERT_EQ(pl.Couple, galet(i) == 2 ? pl.CoupleSuiveur : pl.CoupleGuide) << i;
        ASSERT_NEAR(pl.Couple * Omega(), p.charge * p.vitesse, 2e-4 * puissanceMaxi[galet(i)]) << i;
    }
    // The durations are back in degrees: the joints are found from them.
    Derivees(angle, [&](int i) { return came.PointsAngulairesConjugues[static_cast<size_t>(i)].Vitesse; },
             [&](int i) { return came.PointsAngulairesConjugues[static_cast<size_t>(i)].Acceleration; }, Pi / 180,
             0.005);
}

// A pair whose guide roller's path runs backwards round its cam: each roller's normal keeps
// its side of the arm's motion, so the roller that pushes carries the load (F = load / (L
// cos) > 0, its own geometry), the other nothing, and the pair runs; each cam's largest
// pressure angle is that between its normal and its roller's motion.
TEST_F(Forces, ConjuguesCheminQuiReculeLeGaletQuiPoussePorte)
{
    came.Type = TypeCame::ConjuguesOscillation;
    came.VitesseCame = 100;
    came.PointsParDegre = 2;
    came.PivotX = 150;
    came.PivotY = 0;
    came.LongueurBrasGuide = 140;
    came.LongueurBrasSuiveur = 120;
    came.RayonGaletGuide = came.RayonGaletSuiveur = 5;
    came.AngleBrasConjugues = 100;
    came.InertieO1 = 0.05;
    came.CoupleO1 = 3;
    Segments({Segment(3, 33, 90, "CYC"), Segment(33, 33, 90, "CYC"), Segment(33, 3, 90, "CYC"), Segment(3, 3, 90, "CYC")});
    const CalculConjugue calcul = CalculeConjuguees(came);
    ASSERT_TRUE(calcul.Reussi) << (calcul.Messages.empty() ? std::string() : calcul.Messages.back().Texte().toStdString());
    const std::vector<ContactGeometrique> g1 =
        ContactsDuBras(140, [&](int i) { return came.PointsLoi[static_cast<size_t>(i)].AngleBrasGuide; });
    const std::vector<ContactGeometrique> g2 =
        ContactsDuBras(120, [&](int i) { return came.PointsLoi[static_cast<size_t>(i)].AngleBrasSuiveur; });
    ASSERT_TRUE(Recule(g1));
    int parG2 = 0;
    for (int i = 0; i <= came.NbPoints; ++i) {
        const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
        const double charge = 1.4 * came.InertieO1 * came.PointsAngulairesConjugues[static_cast<size_t>(i)].Acceleration - 3;
        const double f1 = charge / 0.14 / g1[static_cast<size_t>(i)].cosinus, f2 = charge / 0.12 / g2[static_cast<size_t>(i)].cosinus;
        const bool deuxieme = pl.ForceSuiveur != 0;
        parG2 += deuxieme;
        const double f = deuxieme ? f2 : f1;
        ASSERT_GE(f, -1e-6) << i;
        ASSERT_NEAR(deuxieme ? pl.ForceSuiveur : pl.ForceGuide, f, 1e-3 * std::max(1.0, f)) << i;
        ASSERT_EQ(deuxieme ? pl.ForceGuide : pl.ForceSuiveur, 0) << i;
        // G2 carries only where G1 would pull.
        if (deuxieme)
            ASSERT_LT(f1, 1e-6) << i;
    }
    EXPECT_GT(parG2, 0);
    const auto montre = [](double a) { return std::fabs(a * 180 / Pi - 90); };
    EXPECT_GE(montre(came.AnglePressionMaxiGuide), PressionMaxi(g1) - 1e-3);
    EXPECT_LT(montre(came.AnglePressionMaxiGuide), PressionMaxi(g1) + 0.05);
    EXPECT_GE(montre(came.AnglePressionMaxiSuiveuse), PressionMaxi(g2) - 1e-3);
    EXPECT_LT(montre(came.AnglePressionMaxiSuiveuse), PressionMaxi(g2) + 0.05);
}

} // namespace

namespace {

// A pair driven against a constant torque at O1: the guide roller would have to pull at
// almost every point, so the follower roller G2 carries the load there.
TEST_F(Forces, ConjuguesLeGaletQuiPoussePorteLaCharge)
{
    PaireConjuguee(0.001, 2, "CYC");
    ASSERT_TRUE(CalculeConjuguees(came).Reussi);
    const int n = came.NbPoints;
    double plusGrande = 0;
    int galetPlusGrande = 0, parG2 = 0;
    // Each roller's power balance is held to its own peak power, over the points where it
    // carries: the guide roller carries only where the power is low, and a thousandth off
    // its own torque is seen there.
    double puissanceMaxi[3] = {0, 0, 0};
    for (int i = 0; i <= n; ++i) {
        const PointCinematique& bras = came.PointsAngulairesConjugues[static_cast<size_t>(i)];
        const int g = came.PointsLoi[static_cast<size_t>(i)].ForceSuiveur > 0 ? 2 : 1;
        puissanceMaxi[g] =
            std::max(puissanceMaxi[g], std::fabs((1.4 * came.InertieO1 * bras.Acceleration - 6) * bras.Vitesse));
    }
    const double plancher = 1e-9 * std::max(puissanceMaxi[1], puissanceMaxi[2]);
    for (int i = 0; i <= n; ++i) {
        SCOPED_TRACE(i);
        const PointLoi& pl = came.PointsLoi[static_cast<size_t>(i)];
        const PointProfil& pp = came.PointsProfil[static_cast<size_t>(i)];
        const PointCinematique& bras = came.PointsAngulairesConjugues[static_cast<size_t>(i)];
        const double charge = 1.4 * came.InertieO1 * bras.Acceleration - came.CoupleO1;
        // A cam only pushes; one roller carries the whole load, the other nothing.
        ASSERT_GE(pl.Force, 0);
        ASSERT_TRUE(pl.ForceGuide == 0 || pl.ForceSuiveur == 0);
        const bool g2 = pl.ForceSuiveur > 0;
        parG2 += g2;
        EXPECT_EQ(pl.Force, g2 ? pl.ForceSuiveur : pl.ForceGuide);
        // The carrying roller's force holds the lever: F |cos(pressure angle)| L = |load torque|.
        const double cosinus = std::fabs(std::sin(g2 ? pp.AnglePression : pp.AnglePressionGuide));
        const double L = (g2 ? came.LongueurBrasSuiveur : came.LongueurBrasGuide) / 1000;
        EXPECT_NEAR(pl.Force * cosinus * L, std::fabs(charge), 1e-6 * std::fabs(charge));
        // The cam shaft gives the power the lever takes, through the roller that carries.
        EXPECT_NEAR(pl.Couple * Omega(), charge * bras.Vitesse, 2e-4 * puissanceMaxi[g2 ? 2 : 1] + plancher);
        EXPECT_EQ(pl.Couple, g2 ? pl.CoupleSuiveur : pl.CoupleGuide);
        if (pl.Force > plusGrande) {
            plusGrande = pl.Force;
            galetPlusGrande = g2 ? 2 : 1;
        }
    }
    EXPECT_GT(parG2, n / 2);
    // The largest force is the motion's own, between the rows: at or above the largest row.
    EXPECT_GE(came.ForceMaxi, plusGrande);
    EXPECT_LT(came.ForceMaxi, plusGrande * 1.001);
    EXPECT_EQ(came.GaletForceMaxi, galetPlusGrande);
    EXPECT_EQ(came.GaletForceMaxi, 2);
}

} // namespace

namespace {

// Pivot 100 mm on the x axis, arms 60/80 mm, roller 5 mm, unit masses, no outer force:
// an arm that swings through 0 degrees puts its roller on the line of centres.
void BrasSurLaLigneDesCentres(CameDeTest& came, int pointsParDegre)
{
    came.PivotX = 100;
    came.PivotY = 0;
    came.LongueurBras = 60;
    came.LongueurBrasA = 80;
    came.AnglePO1A = 0;
    came.RayonGalet = 5;
    came.MasseBras = came.MasseBrasA = came.MasseExterieure = 1;
    came.EpaisseurCame = 10;
    came.AngleMontage = 0;
    came.ForceExterieureX = came.ForceExterieureY = 0;
    came.PointsParDegre = pointsParDegre;
}

// Studies whose loaded roller passes a point where it moves square to the profile normal:
// there the contact force cannot move the follower at all. The study is refused with the
// cam angle and the pressure angle named; nothing of it is left to show or print.
TEST_F(Forces, SuiveurBloqueEtudeRefusee)
{
    struct Cas {
        const char* nom;
        std::function<IssueCame(CameDeTest&)> calcule;
        std::function<void()> prepare;
        const char* angleCame; // a cam angle the refusal names
    };
    const std::vector<Cas> cas = {
        // Pivot 100 mm, arms 60/80, roller 5: on the first dwell the roller sits on the line of centres
        // and the cam's circular profile pushes square to the arm's motion.
        {"disc cam, oscillating arm", CalculeAngulaire,
         [&] {
             BrasSurLaLigneDesCentres(came, 1);
             Segments({Segment(0, 0, 60, "CYC"), Segment(0, 20, 120, "CYC"), Segment(20, 20, 60, "CYC"),
                       Segment(20, 0, 120, "CYC")});
         },
         "5.0"},
        // The arm stands square to the drum's axis on the dwell at 90 degrees: the groove
        // wall's normal runs along the axis, the roller round the drum.
        {"cylindrical cam, oscillating arm", CalculeOscillation,
         [&] {
             came.RayonGalet = 4;
             came.DiametreCylindre = 120;
             came.LongueurBras = 90;
             came.PivotX = 160;
             came.InertieO1 = 0.03;
             came.CoupleO1 = 4;
             came.PointsParDegre = 1;
             Segments({Segment(60, 90, 120, "CYC"), Segment(90, 90, 60, "CYC"), Segment(90, 60, 120, "MS"),
                       Segment(60, 60, 60, "CYC")});
         },
         "120.0"},
        // The torque at O1 drives the arm the way G1 pushes it: G2 would have to pull, and
        // G1 cannot move the arm on that dwell.
        {"conjugate pair, guide roller on the line of centres",
         [](CameDeTest& c) {
             const CalculConjugue paire = CalculeConjuguees(c);
             return IssueCame{paire.Messages, paire.Reussi};
         },
         [&] {
             PaireConjuguee(0.05, 1, "CYC");
             came.CoupleO1 = -6;
             came.PivotX = 100;
             came.PivotY = 0;
             came.LongueurBrasGuide = 60;
             came.RayonGaletGuide = came.RayonGaletSuiveur = 5;
             Segments({Segment(0, 0, 60, "CYC"), Segment(0, 20, 120, "CYC"), Segment(20, 20, 60, "CYC"),
                       Segment(20, 0, 120, "CYC")});
         },
         "0.0"},
    };
    TextesNumerotes(830, QStringLiteral("<%1>"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.prepare();
        const IssueCame issue = c.calcule(came);
        const std::vector<Avis>& dits = issue.Messages;
        EXPECT_FALSE(issue.Reussi);
        QString tout;
        for (const Avis& a : dits)
            tout += a.Texte() + QStringLiteral("\n");
        EXPECT_TRUE(tout.contains(QStringLiteral("<825>"))) << tout.toStdString();
        EXPECT_TRUE(tout.contains(QStringLiteral("<815> ") + QString::fromLatin1(c.angleCame) + QStringLiteral(" <173> : <135> 90.00")))
            << tout.toStdString();
    }
}

// At ten points a degree many points stand just under a right angle before the worst
// ones: the refusal names the worst first, so the 90 degrees it speaks of is in its list.
TEST_F(Forces, SuiveurBloqueLesPiresPointsNommesDAbord)
{
    BrasSurLaLigneDesCentres(came, 10);
    Segments({Segment(20, 0, 180, "CYC"), Segment(0, 20, 180, "CYC")});
    TextesNumerotes(830, QStringLiteral("<%1>"));
    const IssueCame issue = CalculeAngulaire(came);
    const std::vector<Avis>& dits = issue.Messages;
    ASSERT_FALSE(issue.Reussi);
    ASSERT_FALSE(dits.empty());
    const QStringList lignes = dits.back().Texte().split(QRegularExpression(QStringLiteral("[\\r\\n]+")));
    const auto premiere = std::find_if(lignes.begin(), lignes.end(),
                                       [&](const QString& l) { return l.startsWith(QStringLiteral("<815> ")); });
    ASSERT_NE(premiere, lignes.end()) << dits.back().Texte().toStdString();
    EXPECT_TRUE(premiere->endsWith(QStringLiteral("<135> 90.00 <173>"))) << dits.back().Texte().toStdString();
}

// The jam limit on both sides: an arm dwelling next to the line of centres, the cam's circle
// pushing along the radius, at an arm angle whose pressure angle's cosine is twice and half
// the limit the calculation refuses below (a thousandth).
TEST_F(Forces, AngulaireLimiteDeBlocageDesDeuxCotes)
{
    BrasSurLaLigneDesCentres(came, 1);
    TextesNumerotes(830, QStringLiteral("<%1>"));
    // On the circle the normal is the radius: cos = 100 sin t / |C|, C = pivot - 60 (cos t, sin t).
    const auto cosinus = [](double t) {
        const double x = 100 - 60 * std::cos(t), y = -60 * std::sin(t);
        return 100 * std::sin(t) / std::hypot(x, y);
    };
    for (const double facteur : {2.0, 0.5}) {
        SCOPED_TRACE(facteur);
        double bas = 0, haut = 0.1;
        while (haut - bas > 1e-15) {
            const double milieu = (bas + haut) / 2;
            (cosinus(milieu) < facteur * 1e-3 ? bas : haut) = milieu;
        }
        const double t = bas * 180 / Pi;
        Segments({Segment(-t, -t, 60, "CYC"), Segment(-t, -20, 120, "CYC"), Segment(-20, -20, 60, "CYC"),
                  Segment(-20, -t, 120, "CYC")});
        const IssueCame issue = CalculeAngulaire(came);
        QString tout;
        for (const Avis& a : issue.Messages)
            tout += a.Texte();
        EXPECT_EQ(issue.Reussi, facteur > 1) << tout.toStdString();
        EXPECT_EQ(tout.contains(QStringLiteral("<825>")), facteur < 1) << tout.toStdString();
        if (issue.Reussi)
            EXPECT_NEAR(AnglePressionMaxiMontre(TypeCame::Angulaire, came.AnglePressionMaxi),
                        std::acos(facteur * 1e-3) * 180 / Pi, 1e-6);
    }
}

// A contact square to the follower's motion, as each cam type's directions give it: the
// translating disc's profile tangent along the motion, the arm's (the arm disc's and the
// conjugate pair's rollers) along the arm's path, the translating drum's groove along the
// circumference, the oscillating drum's wall square to the arm's path. The force is the load
// over a cosine kept 1e-9 from zero, huge and never infinite; just past square it keeps the
// side's sign, so the force keeps the load's sign times the side's.
TEST(ContactDEquerre, LaForceEstGrandeEtFinieAvecLeSigneDeSonCote)
{
    using namespace moteurcame;
    RainureBras paroi{0.4, 0, 12, 0.3}, paroiPassee{0.4, -1e-12, 12, 0.3};
    const struct {
        const char* nom;
        Directions d;
        double cote; // the side of square the contact stands on
    } cas[] = {
        {"translating disc, square", DirectionsDisque(0.3, 0.3), 1},
        {"translating disc, just past", DirectionsDisque(0.3 - 1e-12, 0.3), -1},
        {"arm, square", DirectionsBras({0, 1}, {0, 1}, 0, 0), 1},
        {"arm, just past", DirectionsBras({1e-12, 1}, {0, 1}, 0, 0), -1},
        {"translating drum, square", DirectionsRainure(Pi / 2), 1},
        {"translating drum, just past", DirectionsRainure(Pi / 2 + 1e-12), -1},
        {"oscillating drum, square", DirectionsParoiBras(paroi), 1},
        {"oscillating drum, just past", DirectionsParoiBras(paroiPassee), -1},
    };
    for (const auto& c : cas)
        for (const double charge : {5.0, -5.0}) {
            SCOPED_TRACE(std::string(c.nom) + (charge > 0 ? ", pushed" : ", pulled"));
            const Contact k = ContactDe(charge, c.d, 0.05);
            ASSERT_TRUE(std::isfinite(k.force) && std::isfinite(k.couple));
            EXPECT_DOUBLE_EQ(k.cosPression, c.cote * 1e-9);
            EXPECT_DOUBLE_EQ(k.force, charge * c.cote * 1e9);
        }
}

} // namespace
