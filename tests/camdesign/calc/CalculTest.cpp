// The cam calculation on a study value: mechanisms with hand-checked extremes, the
// refusals, the checks, the law point file and the true profile of the oscillating
// follower.
#include "camdesign/calc/MoteurCame.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "camdesign/calc/Geometrie.h"
#include "laws/Lois.h"
#include "platform/Avis.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "support/CamesEnValeur.h"
#include "support/Support.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>

namespace {

const double Pi = std::numbers::pi;

class Came : public ::testing::Test, protected DitsDuCalcul {
protected:
    DossierProgramme dossier;
    // The study each test computes.
    CameDeTest came = NouvelleCame();

    void SetUp() override
    {
        // Each text is its own number, so a test sees which text was shown.
        TextesNumerotes(1500, QStringLiteral("<%1>"));
        came.VitesseCame = 60;
        came.PointsParDegre = 1;
    }

    SegmentLoi Segment(double debut, double fin, double duree, const QString& loi, double c = 0.5) const
    {
        return SegmentCame(came, debut, fin, duree, loi, c);
    }
    void Segments(std::vector<SegmentLoi> liste) { DonneSegments(came, std::move(liste)); }

    static double RayonAttendu(double angle)
    {
        const double t = angle * Pi / 180;
        return std::sqrt(120.0 * 120 + 80 * 80 - 2 * 120 * 80 * std::cos(t));
    }

    // The study's segments, which a calculation only reads: the spans in points are its own.
    std::vector<SegmentLoi> SegmentsDeLEtude() const { return came.Segments; }


    bool MessageMontre(int texte) const
    {
        EXPECT_FALSE(Texte(texte).isEmpty()) << "text " << texte << " has no words here: any message holds it";
        for (const auto& m : releve.Liste())
            if (m.Texte().contains(Texte(texte)))
                return true;
        return false;
    }
};

// --- Arm geometry -----------------------------------------------------------------------

TEST_F(Came, RayonBrasDistanceEtPositionInaccessible)
{
    EXPECT_NEAR(RayonBrasAtteint(0, 100, 80, 90, 0).value(), 20, 1e-12);
    EXPECT_NEAR(RayonBrasAtteint(100, 0, 100, 0, 0).value(), 0, 1e-12);
    EXPECT_FALSE(RayonBrasAtteint(100, 0, -50, 0, 0));
    // An arm of length 0 is reported like an unreachable point, never divided by.
    EXPECT_FALSE(RayonBrasAtteint(100, 0, 0, 0, 0));
}

// One segment over the whole turn: the motion closes it when it ends where it started. A law
// of the table ends at its end angle; a law point file ends where its last row does.
TEST_F(Came, UnTourFermeSelonLaFinDeLaLoi)
{
    const struct {
        const char* nom;
        const char* loi;
        double derniere; // the file's last position
        std::optional<double> ecartMm;
    } cas[] = {{"law of the table", "MS", 0, 2 * 120 * std::sin(Pi * 15 / 360)},
               {"out-and-back file", "Fichier", 0, std::nullopt},
               {"rise-only file", "Fichier", 1, 2 * 120 * std::sin(Pi * 15 / 360)},
               {"file back halfway", "Fichier", 0.5, 2 * 120 * std::sin(Pi * 7.5 / 360)}};
    // The warning's values, apart: the span, the degrees short of a turn, the millimetres.
    ASSERT_EQ(Texte(807), QStringLiteral("<807>"));
    DonneTexte(807, QStringLiteral("%1|%2|%3"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CameDeTest etude = NouvelleCame();
        etude.LongueurBras = 120;
        etude.NbSegments = 1;
        SegmentLoi s;
        s.AngleDebut = 40;
        s.AngleFin = 55;
        s.Duree = 360;
        s.NomLoi = QString::fromLatin1(c.loi);
        etude.Segments = {SegmentLoi{}, s};
        etude.PointsLoiFichier.assign(721, PointCinematique{});
        for (int i = 0; i <= 720; ++i)
            etude.PointsLoiFichier[i].Position = i <= 360 ? i / 360.0 : 1 + (c.derniere - 1) * (i - 360) / 360.0;
        const std::optional<Libelle> avertissement = AvertissementTourOuvert(etude, TypeCame::Angulaire);
        ASSERT_EQ(avertissement.has_value(), c.ecartMm.has_value());
        if (c.ecartMm)
            EXPECT_EQ(avertissement->Redige(), QStringLiteral("360|0|") + TexteNombre(std::round(*c.ecartMm * 1000) / 1000));
    }
}

// A law point file that rises and comes back (a cosine out and back) on the first half
// turn, then a dwell. The dwell starts where the follower really is after the file's last
// row, back at the start: such a study computes, its follower never jumping; one whose
// dwell starts at the stroke's end the file names is refused with the jump it would make,
// for every cam type, by the calculation every path runs.
TEST_F(Came, ApresUnFichierAllerRetourLeSegmentSuivantPartDuDepart)
{
    came.PointsLoiFichier.assign(721, PointCinematique{});
    for (int i = 0; i <= 720; ++i) {
        const double x = i / 720.0;
        came.PointsLoiFichier[static_cast<size_t>(i)] = {(1 - std::cos(2 * Pi * x)) / 2,
                                                               std::fabs(Pi * std::sin(2 * Pi * x)),
                                                               std::fabs(2 * Pi * Pi * std::cos(2 * Pi * x))};
    }
    came.PivotX = 120;
    came.PivotY = 0;
    came.LongueurBras = 80;
    came.LongueurBrasA = 100;
    came.AnglePO1A = 0;
    came.RayonGalet = 5;
    came.DiametreCylindre = 200;
    came.InertieO1 = 0.01;
    // The jump's values, apart.
    DonneTexte(850, QStringLiteral("%1|%2|%3|%4"));
    const struct {
        const char* type;
        double depart, course;
        const char* unite;
    } types[] = {{"Lineaire", 60, 10, " mm"}, {"Cylindrique", 0, 20, " mm"}, {"Angulaire", 20, 10, "°"},
                 {"Oscillation", -10, 20, "°"}};
    for (const auto& t : types) {
        const bool angles = std::strcmp(t.unite, "°") == 0;
        for (const bool saut : {false, true}) {
            SCOPED_TRACE(std::string(t.type) + (saut ? " stepped" : " continuous"));
            releve.Prend();
            const double reprise = saut ? t.depart + t.course : t.depart;
            Segments({Segment(t.depart, t.depart + t.course, 180, "Fichier"), Segment(reprise, reprise, 180, "CYC")});
            came.Type = *TypeCameDeNom(QString::fromLatin1(t.type));
            CameDeTest c = came;
            const IssueCame issue = CalculeSelonType(c);
            Dit(issue.Messages);
            const QString attendu = Texte(187) + QStringLiteral(" 2") + Texte(808) + QStringLiteral(" ")
                                    + Texte(850).arg(TexteNombre(reprise) + t.unite, QStringLiteral("1"),
                                                     TexteNombre(t.depart) + t.unite,
                                                     TexteNombre(t.course) + t.unite);
            if (saut) {
                EXPECT_FALSE(issue.Reussi);
                ASSERT_FALSE(releve.Liste().empty());
                EXPECT_EQ(releve.Liste().back().Texte(), attendu);
                continue;
            }
            ASSERT_TRUE(issue.Reussi) << (releve.Liste().empty() ? std::string() : releve.Liste().back().Texte().toStdString());
            EXPECT_FALSE(MessageMontre(850));
            // The follower out and back, then still at its start: the closed form at every point.
            ASSERT_EQ(c.NbPoints, 360);
            for (int i = 0; i <= 360; ++i) {
                const double u = std::min(i, 180) / 180.0;
                const double attenduPoint = t.depart + t.course * (1 - std::cos(2 * Pi * u)) / 2;
                const double v = angles ? c.PointsAngulaires[static_cast<size_t>(i)].Position
                                        : c.PointsLoi[static_cast<size_t>(i)].Position;
                ASSERT_NEAR(v, attenduPoint, 1e-9) << "point " << i;
            }
        }
    }
}

TEST_F(Came, EcartJonctionDonneFinMoinsDebut)
{
    const double cas[][3] = {{30, 10, -20}, {-10, 20, 30}, {-20, -5, 15}, {0, 7, 7}, {7, 0, -7}, {12, 12, 0}, {-5, -20, -15}};
    for (const auto& c : cas)
        EXPECT_EQ(EcartJonction(c[0], c[1]), c[2]) << c[0] << " -> " << c[1];
}

// The proposed 'a' of a drum cam's arm: the roller runs round the drum by L cos(theta) - a,
// as far one way as the other over the whole swing, whichever end angles make it.
TEST_F(Came, CoteACentreeCentreLeDebattementDuGalet)
{
    struct Cas {
        double L, angleA, angleB, attendu;
    };
    const Cas cas[] = {
        {130, -30, 10, 121.29}, {130, 10, -30, 121.29}, {100, 0, 30, 93.30}, {100, -30, 0, 93.30},
        {100, 20, 50, 79.12},   {100, -50, -20, 79.12}, {100, 0, 0, 100},    {100, -120, 200, 0},
        {100, 170, 190, -99.24},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.L << " " << c.angleA << ".." << c.angleB);
        const double a = CoteACentree(c.L, c.angleA, c.angleB);
        EXPECT_NEAR(a, c.attendu, 0.005);
        double plus = -1e9, moins = 1e9;
        const double mini = std::min(c.angleA, c.angleB), maxi = std::max(c.angleA, c.angleB);
        for (int k = 0; k <= 4000; ++k) {
            const double ecart = c.L * std::cos((mini + (maxi - mini) * k / 4000) * std::numbers::pi / 180) - a;
            plus = std::max(plus, ecart);
            moins = std::min(moins, ecart);
        }
        EXPECT_NEAR(plus, -moins, 1e-9);
    }
}

// --- Disc cam, oscillating follower ------------------------------------------------------

TEST_F(Came, AngulaireExtremesVerifiesALaMain)
{
    MecanismeAngulaire(came);
    came.MasseBras = 1;
    came.MasseExterieure = 2;
    const auto avant = SegmentsDeLEtude();
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    EXPECT_EQ(SegmentsDeLEtude(), avant);
    EXPECT_EQ(came.NbPoints, 360);
    ASSERT_EQ(came.PointsLoi.size(), 361u);

    EXPECT_NEAR(came.RayonMini, RayonAttendu(20), 1e-9);
    EXPECT_NEAR(came.RayonMaxi, RayonAttendu(50), 1e-9);
    EXPECT_DOUBLE_EQ(came.DeplacementAngulaireMaxi, 50);
    // Cycloidal rise: 30 degrees in 100/360 s, Cv 2, Ca 2 pi.
    const double T = 100.0 / 360;
    EXPECT_NEAR(came.VitesseAngulaireMaxi, Pi * 30 / 180 * 2 / T, 1e-9);
    EXPECT_EQ(came.PositionVitesseAngulaireMaxi, 50);
    EXPECT_NEAR(came.AccelerationAngulaireMaxi, Pi * 30 / 180 * 2 * Pi / (T * T), 1e-6);
    EXPECT_EQ(came.PositionAccelerationAngulaireMaxi, 25);
    // At least that of the dwell at the largest radius, where the arm stands still.
    EXPECT_GE(came.VitesseGaletMaxi, std::floor((RayonAttendu(50) - 10) * 60 / 10));
    for (int j : {0, 50, 100, 180, 230, 280, 360})
        EXPECT_NEAR(came.PointsLoi[j].Position, RayonAttendu(came.PointsLoi[j].AngleBras), 1e-9) << j;
    EXPECT_NEAR(came.PointsAngulaires[50].Position, 35, 1e-12);
    EXPECT_NEAR(came.PointsAngulaires[230].Position, 35, 1e-12);
    // Forces computed: the dwell at 20 degrees carries the roller arm's weight only.
    EXPECT_GT(came.ForceMaxi, 0);
}

// The oscillating follower with the other kinds of law: a special law built from its
// parameter is the table law of the same share, a dissymmetric segment has covered C of
// its swing at C of its span, at its peak speed, and a law point file drives the arm over
// the whole turn.
TEST_F(Came, AngulaireLoiSpecialeDissymetriqueEtFichier)
{
    MecanismeAngulaire(came);
    Segments({Segment(20, 50, 100, "MSC25"), Segment(50, 50, 80, "CYC"), Segment(50, 20, 100, "MS", 0.3),
              Segment(20, 20, 80, "CYC")});
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    const auto table = came.PointsAngulaires;
    // 30 % of the return swing at 30 % of its 100 degrees, where the modified sine peaks.
    EXPECT_NEAR(came.PointsAngulaires[180 + 30].Position, 50 - 0.3 * 30, 1e-9);
    double cvMS = 0;
    for (int k = 1; k <= NombreLois(came); ++k)
        if (TableLois(came)[static_cast<size_t>(k)].NomLoi == QStringLiteral("MS"))
            cvMS = TableLois(came)[static_cast<size_t>(k)].Cv;
    EXPECT_NEAR(cvMS, 1.76, 1e-3);
    const double pointe = Pi * 30 / 180 * cvMS / (100.0 / 360);
    EXPECT_NEAR(came.PointsAngulaires[180 + 30].Vitesse, -pointe, 1e-9);
    for (int j = 180; j <= 280; ++j)
        EXPECT_LE(std::abs(came.PointsAngulaires[j].Vitesse), pointe + 1e-9) << j;
    EXPECT_NEAR(came.RayonMaxi, RayonAttendu(50), 1e-9);
    EXPECT_NEAR(came.RayonMini, RayonAttendu(20), 1e-9);

    came.Segments[1].NomLoi = QStringLiteral("MS_Spe_ 25");
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    for (int j = 0; j <= 100; j += 5) {
        EXPECT_NEAR(came.PointsAngulaires[j].Position, table[j].Position, 1e-12) << j;
        EXPECT_NEAR(came.PointsAngulaires[j].Vitesse, table[j].Vitesse, 1e-9) << j;
        EXPECT_NEAR(came.PointsAngulaires[j].Acceleration, table[j].Acceleration, 1e-6) << j;
    }

    // A cycloidal rise of 30 degrees over one second read from a law point file.
    ASSERT_EQ(ChargeFichierLoi(came, FichierTest("camdesign/calc/Cycloide.Lmi")), QString());
    EtudeFichierLoi(came, Segment(20, 50, 0, "CYC"));
    came.Segments[1].Temps = 360 / came.VitesseCame / 6;
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    EXPECT_NEAR(came.PointsAngulaires[180].Position, 35, 1e-9);
    EXPECT_NEAR(came.PointsAngulaires[360].Position, 50, 1e-9);
    EXPECT_NEAR(came.VitesseAngulaireMaxi, Pi * 30 / 180 * 2, 1e-4);
    EXPECT_EQ(came.PositionVitesseAngulaireMaxi, 180);
    EXPECT_NEAR(came.RayonMaxi, RayonAttendu(50), 1e-9);
}

TEST_F(Came, AngulaireDeuxCalculsDonnentLeMemeResultat)
{
    MecanismeAngulaire(came);
    came.PointsParDegre = 5;
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    const double force = came.ForceMaxi, vitesse = came.VitesseMaxi;
    EXPECT_EQ(came.NbPoints, 1800);
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    EXPECT_EQ(came.NbPoints, 1800);
    EXPECT_EQ(came.ForceMaxi, force);
    EXPECT_EQ(came.VitesseMaxi, vitesse);
    EXPECT_EQ(came.Segments[1].Duree, 100);
}

// The arm's cosine and sine, the roller's direction and its polar angle on the cam are
// worked out once and kept with each point for every later reader.
TEST_F(Came, AngulaireGardeDirectionEtAnglePolaireAvecLePoint)
{
    MecanismeAngulaire(came);
    came.PivotY = 40;
    came.AnglePO1A = 25;
    came.RayonGalet = 8;
    came.PointsParDegre = 2;
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    const PointProfil& p0 = came.PointsProfil[0];
    for (int i = 0; i <= came.NbPoints; ++i) {
        SCOPED_TRACE(i);
        const PointLoi& point = came.PointsLoi[i];
        const PointProfil& p = came.PointsProfil[i];
        const double bras = point.AngleBras + came.AnglePO1A;
        EXPECT_NEAR(p.CosBras, std::cos(bras * Pi / 180), 1e-15);
        EXPECT_NEAR(p.SinBras, std::sin(bras * Pi / 180), 1e-15);
        EXPECT_EQ(p.DirectionGalet, DirectionGalet(came.PivotX, came.PivotY, came.LongueurBras, bras));
        // The polar angle is the cam angle plus the roller's turn since point 0, with no
        // jump of a turn from one point to the next; the roller centre lies on it.
        EXPECT_NEAR(std::remainder(p.AnglePolaire - point.AngleCame * Pi / 180 - (p.DirectionGalet - p0.DirectionGalet),
                                   2 * Pi),
                    0, 1e-12);
        if (i > 0)
            EXPECT_LT(std::fabs(p.AnglePolaire - came.PointsProfil[i - 1].AnglePolaire), 0.05);
        const double xc = (p.XInterieur + p.XExterieur) / 2, yc = (p.YInterieur + p.YExterieur) / 2;
        EXPECT_NEAR(xc, point.Position * std::cos(p.AnglePolaire), 1e-9);
        EXPECT_NEAR(yc, point.Position * std::sin(p.AnglePolaire), 1e-9);
    }
}

// The cam turns uniformly by its angle and the arm follows the law: turned back by
// psi = cam angle - phi(0), each roller centre falls where the arm puts it.
TEST_F(Came, AngulaireProfilVraiSuitLeBras)
{
    MecanismeAngulaire(came);
    came.PivotY = 40;
    came.RayonGalet = 8;
    came.PointsParDegre = 2;
    Segments({Segment(20, 45, 150, "CYC"), Segment(45, 45, 30, "CYC"), Segment(45, 20, 150, "MS"),
              Segment(20, 20, 30, "CYC")});
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    ASSERT_TRUE(releve.Liste().empty()); // no undercut: the offsets are clean
    const double phi0 = DirectionGalet(came.PivotX, came.PivotY, came.LongueurBras, came.PointsLoi[0].AngleBras);
    double ecartMaxiNaif = 0;
    for (int i = 0; i <= came.NbPoints; ++i) {
        const PointProfil& p = came.PointsProfil[i];
        const double xc = (p.XInterieur + p.XExterieur) / 2, yc = (p.YInterieur + p.YExterieur) / 2;
        const double psi = came.PointsLoi[i].AngleCame * Pi / 180 - phi0;
        const double x = xc * std::cos(psi) + yc * std::sin(psi);
        const double y = -xc * std::sin(psi) + yc * std::cos(psi);
        EXPECT_NEAR(std::hypot(x + came.PivotX, y + came.PivotY), came.LongueurBras, 1e-9) << i;
        const double phi = DirectionGalet(came.PivotX, came.PivotY, came.LongueurBras, came.PointsLoi[i].AngleBras);
        EXPECT_NEAR(std::remainder(std::atan2(y, x) - phi, 2 * Pi), 0, 1e-9) << i;
        EXPECT_NEAR(std::hypot(p.XInterieur - xc, p.YInterieur - yc), came.RayonGalet, 1e-9);
        // The old placement (polar angle = cam angle) is not what is built.
        const double naif = std::remainder(std::atan2(yc, xc) - came.PointsLoi[i].AngleCame * Pi / 180, 2 * Pi);
        ecartMaxiNaif = std::max(ecartMaxiNaif, std::fabs(naif));
    }
    EXPECT_GT(ecartMaxiNaif, 0.1);

    // Each profile lies at the roller radius from the roller-centre curve, not only from
    // its own centre point.
    std::vector<std::pair<double, double>> centres;
    for (const PointProfil& p : came.PointsProfil)
        centres.push_back({(p.XInterieur + p.XExterieur) / 2, (p.YInterieur + p.YExterieur) / 2});
    for (int i = 0; i < came.NbPoints; i += 7) {
        for (bool interieur : {true, false}) {
            const double px = interieur ? came.PointsProfil[i].XInterieur : came.PointsProfil[i].XExterieur;
            const double py = interieur ? came.PointsProfil[i].YInterieur : came.PointsProfil[i].YExterieur;
            double mini = 1e9;
            for (size_t k = 0; k + 1 < centres.size(); ++k) {
                const double ax = centres[k].first, ay = centres[k].second;
                const double bx = centres[k + 1].first, by = centres[k + 1].second;
                const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
                double t = l2 > 0 ? ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / l2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                mini = std::min(mini, std::hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay)));
            }
            EXPECT_NEAR(mini, came.RayonGalet, 0.01) << i << (interieur ? " inner" : " outer");
        }
    }
}

TEST_F(Came, AngulaireBaseCirculaire)
{
    MecanismeAngulaire(came);
    Segments({Segment(20, 20, 360, "CYC")});
    Dit(CalculeAngulaire(came));
    ASSERT_FALSE(Refusee);
    const double r = RayonAttendu(20);
    EXPECT_NEAR(came.RayonCourbureMini, r, r * 1e-4);
    // The contact normal lies along the radius; the roller centre moves perpendicular to
    // the arm: the pressure angle is the angle C of the triangle cam centre - pivot -
    // roller centre less 90 degrees (r 52.516, cos C = (r² + 80² - 120²) / (2 · r · 80),
    // C = 128.60 degrees: 38.60 degrees).
    const double C = std::acos((r * r + 80 * 80 - 120 * 120) / (2 * r * 80));
    EXPECT_NEAR(C * 180 / Pi, 128.60, 0.01);
    EXPECT_NEAR(std::fabs(came.AnglePressionMaxi - Pi / 2), C - Pi / 2, 1e-9);
    for (int i : {0, 90, 359}) {
        EXPECT_NEAR(std::hypot(came.PointsProfil[i].XInterieur, came.PointsProfil[i].YInterieur), r - 10, 1e-9);
        EXPECT_NEAR(came.PointsProfil[i].AnglePression, came.AnglePressionMaxi, 1e-9);
    }
    // Arm at rest: the roller arm's weight only, at half its length (gravity straight
    // down), carried at the pressure angle: 9.81 · 0.5 · cos 20° / cos 38.60° = 5.897 N,
    // pushing the roller onto the cam.
    // The normal passes through the cam axis: no torque.
    came.MasseBras = 1;
    Dit(CalculeAngulaire(came));
    EXPECT_NEAR(came.ForceMaxi, 9.81 * 0.5 * std::cos(20 * Pi / 180) / std::cos(C - Pi / 2), 1e-9);
    EXPECT_NEAR(came.ForceMaxi, 5.897, 1e-3);
    EXPECT_NEAR(came.PointsLoi[100].Force, came.ForceMaxi, 1e-9);
    EXPECT_NEAR(came.CoupleMaxi, 0, 1e-12);
}

// The roller arm's weight about the pivot, for the direction of gravity the dial shows.
// Pivot at a = 120, b = 60, arm at 0 degrees: the window draws the arm level, from the
// pivot to the roller below and left of the cam centre (-40, -60). Gravity along the arm
// gives no torque; straight down it pulls the roller off the cam, up it presses it on.
TEST_F(Came, AngulairePoidsDuBrasSelonLaPesanteur)
{
    MecanismeAngulaire(came);
    came.PivotY = 60;
    came.MasseBras = 1;
    Segments({Segment(0, 0, 360, "CYC")});
    // Motion perpendicular to the arm against the radius to (40, 60): cos = 60 / 72.11.
    const double cosinus = 60 / std::hypot(40.0, 60.0);
    const double F = 9.81 * 0.5 / cosinus; // weight at half the arm, over the arm, at the pressure angle
    const double cas[][2] = {{0, 0}, {180, 0}, {270, -F}, {90, F}, {225, -F * std::sqrt(0.5)}};
    for (const auto& c : cas) {
        came.AngleMontage = c[0];
        Dit(CalculeAngulaire(came));
        ASSERT_FALSE(Refusee);
        EXPECT_NEAR(came.PointsLoi[100].Force, c[1], 1e-9) << c[0];
        EXPECT_NEAR(came.PointsLoi[100].Couple, 0, 1e-12) << c[0];
    }
}

TEST_F(Came, AngulaireBrasQuiCroiseLaLigneDuPivot)
{
    MecanismeAngulaire(came);
    Segments({Segment(10, -10, 180, "CYC"), Segment(-10, 10, 180, "CYC")});
    came.ForceMaxi = 123;
    Dit(CalculeAngulaire(came));
    EXPECT_TRUE(Refusee);
    EXPECT_TRUE(MessageMontre(427));
    EXPECT_EQ(came.ForceMaxi, 123); // stopped before the forces
    EXPECT_EQ(came.Segments[1].Duree, 180);

    // Wherever the pivot lies: the roller centre reaches the line pivot - cam centre and
    // passes it.
    const struct {
        const char* nom;
        double pivotX, pivotY, debut, milieu;
    } cas[] = {
        {"pivot on the negative x side", -100, 0, 170, 190},
        {"pivot straight below the centre", 0, -100, 260, 280},
        {"pivot straight above the centre", 0, 100, 80, 100},
        {"pivot down and left", -70, -70, 215, 235},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        releve.Prend();
        came.PivotX = c.pivotX;
        came.PivotY = c.pivotY;
        came.LongueurBras = 80;
        came.RayonGalet = 5;
        Segments({Segment(c.debut, c.milieu, 180, "MS"), Segment(c.milieu, c.debut, 180, "MS")});
        Dit(CalculeAngulaire(came));
        EXPECT_TRUE(Refusee);
        EXPECT_TRUE(MessageMontre(427));
        // The same arm kept on one side of the line passes.
        releve.Prend();
        Segments({Segment(c.debut - 15, c.debut - 5, 180, "MS"), Segment(c.debut - 5, c.debut - 15, 180, "MS")});
        Dit(CalculeAngulaire(came));
        EXPECT_FALSE(MessageMontre(427));
    }
    MecanismeAngulaire(came);

    // An arm that reaches the line without crossing it passes this check; there its
    // roller moves square to the profile normal, and the forces refuse the study.
    releve.Prend();
    Segments({Segment(0, 20, 180, "CYC"), Segment(20, 0, 180, "CYC")});
    Dit(CalculeAngulaire(came));
    EXPECT_FALSE(MessageMontre(427));
    EXPECT_TRUE(Refusee);
    EXPECT_TRUE(MessageMontre(825));
}

// An out-and-back law point file over 179 points: its top, at file row 360, falls halfway
// between the rows at 89 and 90 degrees, where the file gives at most cos^2(pi / 360) of the
// stroke. An arm from 170 degrees, its pivot on the negative x side (the line at 180): a
// stroke that passes the line only at the top is refused; one that stops short of it is not.
TEST_F(Came, AngulaireBrasQuiCroiseLaLigneEntreDeuxPoints)
{
    MecanismeAngulaire(came);
    came.PivotX = -100;
    came.PivotY = 0;
    came.LongueurBras = 80;
    came.RayonGalet = 5;
    came.AnglePO1A = 0;
    came.PointsParDegre = 1;
    came.PointsLoiFichier.assign(721, PointCinematique{});
    for (int i = 0; i <= 720; ++i) {
        const double x = i / 720.0;
        came.PointsLoiFichier[static_cast<size_t>(i)] = {(1 - std::cos(2 * Pi * x)) / 2, Pi * std::sin(2 * Pi * x),
                                                               2 * Pi * Pi * std::cos(2 * Pi * x)};
    }
    const double lignes = std::pow(std::cos(Pi / 360), 2); // the rows' largest share of the stroke
    const double passe = 10 / ((1 + lignes) / 2);           // the top past the line, the rows short of it
    ASSERT_LT(170 + passe * lignes, 180);
    ASSERT_GT(170 + passe, 180);
    for (const double course : {passe, 10 - (passe - 10)}) {
        SCOPED_TRACE(course);
        releve.Prend();
        Segments({Segment(170, 170 + course, 179, "Fichier"), Segment(170, 170, 181, "CYC")});
        Dit(CalculeAngulaire(came));
        for (int i = 0; i <= came.NbPoints; ++i)
            ASSERT_LT(came.PointsAngulaires[static_cast<size_t>(i)].Position, 180 - 1e-6) << i;
        EXPECT_EQ(MessageMontre(427), course > 10);
        if (course > 10)
            EXPECT_TRUE(Refusee);
    }
}

TEST_F(Came, AngulairePetitRayonSignaleEtContinue)
{
    MecanismeAngulaire(came);
    came.RayonGalet = 30;
    Segments({Segment(20, 20, 360, "CYC")});
    Dit(CalculeAngulaire(came));
    EXPECT_FALSE(Refusee);
    ASSERT_TRUE(MessageMontre(432));
    EXPECT_TRUE(releve.Liste().front().Texte().startsWith(Texte(432) + " ; 0 ; 1 ; 2"));
}

// --- Disc cam, translating follower ------------------------------------------------------

struct CasLineaire {
    const char* nom;
    int pointsParDegre;
    std::vector<SegmentLoi> segments;
    double vitesseMaxi;
    double positionVitesse; // cam angle of the peak, degrees
    double accelerationMaxi;
    double positionAcceleration;
};

TEST_F(Came, LineaireTableDeMecanismes)
{
    came.RayonGalet = 10;
    const auto S = [&](double a, double b, double d, const char* loi, double c = 0.5) {
        return Segment(a, b, d, loi, c);
    };
    const double T120 = 1.0 / 3, T100 = 100.0 / 360;
    const std::vector<CasLineaire> cas = {
        {"rise dwell return dwell, table law", 1,
         {S(50, 70, 120, "CYC"), S(70, 70, 60, "CYC"), S(70, 50, 120, "CYC"), S(50, 50, 60, "CYC")},
         0.02 * 2 / T120, 60, 0.02 * 2 * Pi / (T120 * T120), 30},
        {"special law, C = 25", 8, {S(50, 70, 120, "MS_Spe_ 25"), S(70, 50, 240, "CYC")},
         0.02 * 1.4787815 / T120, 45, 0.02 * 6.1943056 / (T120 * T120), 11.25},
        {"dissymmetric segment, C = 0.3", 1, {S(50, 70, 100, "CYC", 0.3), S(70, 50, 260, "SHM")},
         0.02 * 2 / T100, 30, 0.02 * (2 * Pi / 0.6) / (T100 * T100), 15},
    };
    for (const CasLineaire& c : cas) {
        SCOPED_TRACE(c.nom);
        came.PointsParDegre = c.pointsParDegre;
        Segments(c.segments);
        Dit(CalculeLineaire(came));
        ASSERT_FALSE(Refusee);
        EXPECT_NEAR(came.VitesseMaxi, c.vitesseMaxi, 1e-6);
        EXPECT_NEAR(came.PositionVitesseMaxi, c.positionVitesse, 1e-6);
        EXPECT_NEAR(came.AccelerationMaxi, c.accelerationMaxi, 1e-5);
        EXPECT_NEAR(came.PositionAccelerationMaxi, c.positionAcceleration, 1e-6);
        EXPECT_DOUBLE_EQ(came.RayonMini, 50);
        EXPECT_DOUBLE_EQ(came.RayonMaxi, 70);
        EXPECT_DOUBLE_EQ(came.PointsLoi[came.NbPoints].Position, 50);
    }
    // The dissymmetric segment is at its own abscissa C when the cam has turned C of it.
    EXPECT_NEAR(came.PointsLoi[30].Position, 56, 1e-9);
}

// At the edges of the ranges the windows accept (10 000 rpm, a 0.5 mm roller, 10 m of
// stroke, the largest masses and forces), every result stays a finite number and the roller
// speeds stay whole numbers well inside the integers: nothing shows inf, NaN or an overflow.
TEST_F(Came, BornesDesPlagesDonnentDesResultatsFinis)
{
    came.VitesseCame = 10000;
    came.RayonGalet = 0.5;
    came.EpaisseurCame = 10000;
    came.MasseExterieure = 100000;
    came.ForceExterieureY = -10000000;
    came.AngleMontage = 270;
    came.PointsParDegre = 1;
    Segments({Segment(1, 10000, 180, "CYC"), Segment(10000, 1, 180, "MS")});
    Dit(CalculeLineaire(came));
    ASSERT_FALSE(Refusee);
    for (double v : {came.VitesseMaxi, came.AccelerationMaxi, came.ForceMaxi, came.RayonMaxi, came.RayonMini,
                     came.VitesseGaletMaxi, came.VitesseGaletMoyenne, came.MasseCame, came.AnglePressionMaxi})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_GT(came.VitesseGaletMoyenne, 0);
    EXPECT_LT(came.VitesseGaletMaxi, 2147483647.0 / 2);
    for (int i = 0; i <= came.NbPoints; i += 7) {
        EXPECT_TRUE(std::isfinite(came.PointsLoi[i].Force)) << i;
        EXPECT_LT(std::fabs(came.PointsLoi[i].VitesseGalet), 2147483647.0 / 2) << i;
    }
}

TEST_F(Came, LineaireAnglePressionDuCoteLePlusRaide)
{
    came.RayonGalet = 10;
    // Steep rise, gentle return: the largest pressure angle is on the rise.
    Segments({Segment(50, 70, 60, "CYC"), Segment(70, 50, 300, "CYC")});
    came.PointsParDegre = 10;
    Dit(CalculeLineaire(came));
    ASSERT_FALSE(Refusee);
    EXPECT_LT(came.AnglePressionMaxi, Pi / 2);
    EXPECT_NEAR(came.AnglePressionMaxi, Pi / 2 - std::atan(20 * 2 / (Pi / 3) / 60), 0.01);
}

TEST_F(Came, MoyenneEtPositionsDesExtremes)
{
    came.RayonGalet = 10;
    came.VitesseCame = 600;
    Segments({Segment(50, 70, 120, "CYC"), Segment(70, 50, 240, "CYC")});
    Dit(CalculeLineaire(came));
    ASSERT_FALSE(Refusee);
    EXPECT_NE(came.PositionVitesseMaxi, 0);
    // Base circle: every point turns the roller at the same speed, and so does the mean.
    Segments({Segment(50, 50, 360, "CYC")});
    Dit(CalculeLineaire(came));
    ASSERT_FALSE(Refusee);
    EXPECT_EQ(came.VitesseGaletMaxi, 2400);
    EXPECT_EQ(came.VitesseGaletMoyenne, 2400);
    EXPECT_EQ(came.PositionVitesseMaxi, 0);
    EXPECT_EQ(came.PositionAccelerationMaxi, 0);
}

TEST_F(Came, GraviteSelonLAngleDeMontage)
{
    came.RayonGalet = 10;
    came.MasseExterieure = 1;
    Segments({Segment(50, 50, 360, "CYC")});
    // The follower rises along +y of the dial: gravity down (270) presses it on the cam,
    // across it (0, 180) it adds no load, at 45 degrees its share is cos 45.
    const double cas[][2] = {{0, 0}, {90, -1}, {180, 0}, {270, 1}, {45, -std::sqrt(0.5)}};
    for (const auto& c : cas) {
        came.AngleMontage = c[0];
        Dit(CalculeLineaire(came));
        ASSERT_FALSE(Refusee);
        EXPECT_NEAR(came.PointsLoi[100].Force, 9.81 * c[1], 1e-9) << c[0];
        EXPECT_NEAR(came.PointsLoi[100].Couple, 0, 1e-12);
    }
}

// --- Durations ----------------------------------------------------------------------------

// Spans typed in decimals that are whole numbers of points at the step (100.3 and 2.3 degrees
// at 10 points a degree) are computed over the span typed: each segment ends on its own
// point, at its own angle, and the law is the cycloid of that span, its velocity that of the
// span's time.
TEST_F(Came, DureesDecimalesCalculeesSurLEtendueTapee)
{
    came.RayonGalet = 10;
    came.PointsParDegre = 10;
    Segments({Segment(20, 50, 100.3, "CYC"), Segment(50, 50, 2.3, "CYC"), Segment(50, 20, 100, "CYC"),
              Segment(20, 20, 157.4, "CYC")});
    const auto avant = SegmentsDeLEtude();
    Dit(CalculeLineaire(came));
    ASSERT_FALSE(Refusee);
    EXPECT_EQ(came.NbPoints, 1003 + 23 + 1000 + 1574);
    const double T = 100.3 / (6 * came.VitesseCame);
    for (int j = 0; j <= 1003; ++j) {
        const double x = j / 1003.0;
        ASSERT_NEAR(came.PointsLoi[j].AngleCame, j / 10.0, 1e-9) << j;
        ASSERT_NEAR(came.PointsLoi[j].Position, 20 + 30 * (x - std::sin(2 * Pi * x) / (2 * Pi)), 1e-9) << j;
        ASSERT_NEAR(came.PointsLoi[j].Vitesse, 0.030 * (1 - std::cos(2 * Pi * x)) / T, 1e-9) << j;
    }
    // The rise ends at 100.3 degrees, the dwell of 2.3 degrees holds 23 points, the return
    // starts at 102.6 and ends at 202.6.
    EXPECT_DOUBLE_EQ(came.PointsLoi[1003].Position, 50);
    EXPECT_LT(came.PointsLoi[1002].Position, 50);
    EXPECT_DOUBLE_EQ(came.PointsLoi[1026].Position, 50);
    EXPECT_NEAR(came.PointsLoi[1026].AngleCame, 102.6, 1e-9);
    EXPECT_LT(came.PointsLoi[1027].Position, 50);
    EXPECT_DOUBLE_EQ(came.PointsLoi[2026].Position, 20);
    EXPECT_NEAR(came.PointsLoi[3600].AngleCame, 360, 1e-9);
    EXPECT_EQ(SegmentsDeLEtude(), avant);
    // The fastest is the return, over 100 degrees.
    EXPECT_NEAR(came.VitesseMaxi, 0.030 * 2 / (100 / (6 * came.VitesseCame)), 1e-9);
}

namespace {
// The conjugate pair of the study's arm, roller and segments: both arms alike, 70 degrees apart.
IssueCame CalculePaireSurLeBras(CameDeTest& c)
{
    c.LongueurBrasGuide = c.LongueurBrasSuiveur = c.LongueurBras;
    c.RayonGaletGuide = c.RayonGaletSuiveur = c.RayonGalet;
    c.AngleBrasConjugues = 70;
    c.SegmentsConjugues = c.Segments;
    return IssueCame(CalculeConjuguees(c));
}
} // namespace

// A span that is no whole number of points at the step would end its segment, and every
// one after it, on another point (100.3 degrees at 1 point a degree on 100): refused by
// every entry, naming the segment, the span, the step, the spans that are whole and the
// least step that takes it whole, the study untouched. Below half a point it gives none.
TEST_F(Came, EtendueHorsDesPointsRefuseeEnNommantSesValeurs)
{
    DonneTexte(2260, QStringLiteral("[2260 %1|%2|%3|%4]"));
    DonneTexte(2261, QStringLiteral("%1/%2"));
    DonneTexte(2263, QStringLiteral("[2263 %1]"));
    DonneTexte(851, QStringLiteral("[851 %1|%2]"));
    const struct Entree {
        const char* nom;
        std::function<IssueCame(CameDeTest&)> calcule;
    } entrees[] = {
        {"disc cam", CalculeAngulaire},
        {"translating", CalculeLineaire},
        {"drum", CalculeCylindrique},
        {"conjugate pair", CalculePaireSurLeBras},
    };
    const QString segment2 = Texte(187) + QStringLiteral(" 2") + Texte(808) + QStringLiteral(" ");
    const struct Cas {
        double dwell; // segment 2; segment 4 takes the rest of the turn
        int pas;
        QString attendu; // empty: computed
    } cas[] = {
        {80.3, 1, segment2 + QStringLiteral("[2260 80.3|1|1|80/81][2263 10]")},
        {80.25, 2, segment2 + QStringLiteral("[2260 80.25|2|0.5|80/80.5][2263 4]")},
        {80.125, 4, segment2 + QStringLiteral("[2260 80.125|4|0.25|80/80.25][2263 8]")},
        {80.5, 5, segment2 + QStringLiteral("[2260 80.5|5|0.2|80.4/80.6][2263 2]")},
        {80.05, 10, segment2 + QStringLiteral("[2260 80.05|10|0.1|80/80.1]")},
        {0.7, 1, segment2 + QStringLiteral("[2260 0.7|1|1|1°][2263 10]")},
        {0.4, 1, segment2 + QStringLiteral("[851 0.4|1]")},
        {80.3, 10, QString()},
        {80.25, 4, QString()},
        {80, 1, QString()},
    };
    for (const Entree& e : entrees)
        for (const Cas& k : cas) {
            SCOPED_TRACE(std::string(e.nom) + ", " + std::to_string(k.dwell) + " at " + std::to_string(k.pas));
            CameDeTest c = came;
            MecanismeAngulaire(c);
            c.PointsParDegre = k.pas;
            c.VitesseCame = 60;
            c.DiametreCylindre = 100;
            c.Segments[2] = SegmentCame(c, 50, 50, k.dwell, "CYC");
            c.Segments[4] = SegmentCame(c, 20, 20, 160 - k.dwell, "CYC");
            const std::vector<SegmentLoi> avant = c.Segments;
            const IssueCame issue = e.calcule(c);
            if (std::string(e.nom) != "conjugate pair")
                EXPECT_EQ(c.Segments, avant);
            if (k.attendu.isEmpty()) {
                for (const Avis& m : issue.Messages)
                    EXPECT_FALSE(m.Texte().contains(QStringLiteral("[2260"))) << m.Texte().toStdString();
                continue;
            }
            EXPECT_FALSE(issue.Reussi);
            ASSERT_EQ(issue.Messages.size(), 1u);
            EXPECT_EQ(issue.Messages[0].Texte(), k.attendu);
            EXPECT_EQ(issue.Messages[0].icone, Icone::Exclamation);
        }
}

// --- Refusals -------------------------------------------------------------------------------

struct Refus {
    const char* nom;
    std::function<void()> modifie;
    IssueCame (*entree)(CameDeTest&);
    int texte;
    int segment = 0; // the segment the message names first, if any
};

TEST_F(Came, RefusAvantToutCalcul)
{
    const std::vector<Refus> cas = {
        {"speed 0", [&] { came.VitesseCame = 0; }, CalculeAngulaire, 69},
        {"arm 0", [&] { came.LongueurBras = 0; }, CalculeAngulaire, 69},
        {"roller 0", [&] { came.RayonGalet = 0; }, CalculeAngulaire, 69},
        {"pivot on the cam centre", [&] { came.PivotX = came.PivotY = 0; }, CalculeAngulaire, 657},
        {"step 3", [&] { came.PointsParDegre = 3; }, CalculeAngulaire, 519},
        {"no segment", [&] { came.NbSegments = 0; }, CalculeAngulaire, 69},
        {"segment of no time", [&] { came.Segments[2].Temps = 0; }, CalculeAngulaire, 69},
        {"segment of 0 degrees", [&] { came.Segments[2].Duree = 0; }, CalculeAngulaire, 69},
        {"span below half a point", [&] { came.Segments[2].Duree = 0.4; }, CalculeAngulaire, 851},
        {"beyond a 16-bit count",
         [&] {
             came.PointsParDegre = 10;
             for (auto& s : came.Segments)
                 s.Duree *= 10, s.Temps *= 10;
         },
         CalculeAngulaire, 693},
        {"roller centre on the cam centre",
         [&] {
             came.PivotX = 80;
             Segments({Segment(30, 0, 180, "CYC"), Segment(0, 30, 180, "CYC")});
         },
         CalculeAngulaire, 75},
        {"file law without a file", [&] { came.Segments[4].NomLoi = "Fichier"; }, CalculeAngulaire, 521},
        {"unknown law", [&] { came.Segments[3].NomLoi = "XYZ"; }, CalculeAngulaire, 521},
        // A dwell takes nothing from its law, yet its law is checked.
        {"unknown law on a dwell", [&] { came.Segments[2].NomLoi = "XYZ"; }, CalculeAngulaire, 521},
        {"unknown law on a dwell of a translating follower", [&] { came.Segments[2].NomLoi = "XYZ"; },
         CalculeLineaire, 521},
        {"symmetry coefficient 1 on a dwell", [&] { came.Segments[2].CoefS = 1; }, CalculeAngulaire, 779},
        {"translating follower at radius 0", [&] { came.Segments[4].PositionFin = 0; }, CalculeLineaire, 75, 4},
        {"cylinder of diameter 0", [&] { came.DiametreCylindre = 0; }, CalculeCylindrique, 69},
        {"oscillating arm 0 on a cylinder", [&] { came.LongueurBras = 0; }, CalculeOscillation, 69},
        {"speed 0 on a cylinder", [&] { came.VitesseCame = 0; }, CalculeOscillation, 69},
    };
    for (const Refus& c : cas) {
        SCOPED_TRACE(c.nom);
        MecanismeAngulaire(came);
        came.PointsParDegre = 1;
        came.VitesseCame = 60;
        came.DiametreCylindre = 100;
        c.modifie();
        const auto avant = SegmentsDeLEtude();
        releve.Prend();
        Dit(c.entree(came));
        EXPECT_TRUE(Refusee);
        EXPECT_TRUE(MessageMontre(c.texte));
        if (c.segment > 0) {
            ASSERT_FALSE(releve.Liste().empty());
            EXPECT_TRUE(releve.Liste().back().Texte().startsWith(Texte(187) + QStringLiteral(" %1").arg(c.segment) + Texte(808) + QStringLiteral(" ")))
                << releve.Liste().back().Texte().toStdString();
        }
        EXPECT_EQ(SegmentsDeLEtude(), avant);
    }
}

// Spans that cannot be counted in points are refused with the segment, its span and the
// step named, or the step that makes too many points, whichever entry computes the study,
// in the words the cam-file reader uses.
TEST_F(Came, EtendueSansPointOuTropDePointsRefuseeEnNommantSesValeurs)
{
    const auto redige = [](int n) {
        const int valeurs = n == 851 ? 2 : n == 693 ? 1 : 0;
        QString forme = QStringLiteral("[") + QString::number(n);
        for (int k = 1; k <= valeurs; ++k)
            forme += QStringLiteral(" %") + QString::number(k);
        return forme + QStringLiteral("]");
    };
    const struct Entree {
        const char* nom;
        std::function<IssueCame(CameDeTest&)> calcule;
    } entrees[] = {
        {"disc cam", CalculeAngulaire},
        {"drum", CalculeCylindrique},
        {"conjugate pair", CalculePaireSurLeBras},
    };
    const struct Cas {
        const char* nom;
        std::function<void(CameDeTest&)> modifie;
        const char* attendu;
    } cas[] = {
        {"a span of 0.2 degree at 1 point a degree", [](CameDeTest& c) { c.Segments[2].Duree = 0.2; }, "[187] 2[808] [851 0.2 1]"},
        {"3600 degrees at 10 points a degree",
         [](CameDeTest& c) {
             c.PointsParDegre = 10;
             for (SegmentLoi& s : c.Segments)
                 s.Duree *= 10, s.Temps *= 10;
         },
         "[693 10]"},
    };
    for (const Entree& e : entrees)
        for (const Cas& k : cas) {
            SCOPED_TRACE(std::string(e.nom) + ", " + k.nom);
            CameDeTest c = came;
            MecanismeAngulaire(c);
            c.PointsParDegre = 1;
            c.VitesseCame = 60;
            c.DiametreCylindre = 100;
            k.modifie(c);
            const std::vector<SegmentLoi> avant = c.Segments;
            const IssueCame issue = e.calcule(c);
            EXPECT_FALSE(issue.Reussi);
            ASSERT_EQ(issue.Messages.size(), 1u);
            EXPECT_EQ(issue.Messages[0].texte.Redige(redige), QString::fromUtf8(k.attendu));
            EXPECT_EQ(issue.Messages[0].icone, Icone::Exclamation);
            if (std::string(e.nom) != "conjugate pair")
                EXPECT_EQ(c.Segments, avant);
        }
}

// The point count and the positions are 16-bit numbers in the files and on paper: a turn of
// exactly 32,767 points computes, one point more is refused naming the step.
TEST_F(Came, TrenteDeuxMilleSeptCentSoixanteSeptPointsAuPlus)
{
    came.PointsParDegre = 10;
    came.RayonGalet = 5;
    DonneTexte(693, QStringLiteral("[693 %1]"));
    for (const double dernier : {838.4, 838.5}) {
        SCOPED_TRACE(dernier);
        Segments({Segment(40, 50, 800, "CYC"), Segment(50, 50, 838.3, "CYC"), Segment(50, 40, 800, "CYC"),
                  Segment(40, 40, dernier, "CYC")});
        const IssueCame issue = CalculeLineaire(came);
        // 8000 + 8383 + 8000 + 8384 points, or one more.
        EXPECT_EQ(issue.Reussi, dernier < 838.45);
        if (issue.Reussi) {
            EXPECT_EQ(came.NbPoints, 32767);
            EXPECT_EQ(came.PointsLoi.size(), 32768u);
            EXPECT_NEAR(came.PointsLoi.back().AngleCame, 3276.7, 1e-9);
        } else {
            ASSERT_FALSE(issue.Messages.empty());
            EXPECT_EQ(issue.Messages.back().Texte(), QStringLiteral("[693 10]"));
        }
    }
}

// The pressure angle shown reads positive on a rise and negative on a return for a
// translating follower as for a groove: atan(r' / r) of the polar curve, in degrees.
TEST_F(Came, AnglePressionMontrePositifALaMontee)
{
    came.RayonGalet = 5;
    came.DiametreCylindre = 100;
    Segments({Segment(40, 60, 90, "CYC"), Segment(60, 60, 90, "CYC"), Segment(60, 40, 90, "CYC"), Segment(40, 40, 90, "CYC")});
    const double beta = Pi / 2;
    for (const TypeCame type : {TypeCame::Lineaire, TypeCame::Cylindrique}) {
        SCOPED_TRACE(NomTypeCame(type).toStdString());
        ASSERT_TRUE((type == TypeCame::Lineaire ? CalculeLineaire(came) : CalculeCylindrique(came)).Reussi);
        // Mid-rise (45) and mid-return (225): r = 50, r' = +-20 x 2 / beta per radian.
        for (const int i : {45, 225}) {
            const double d1 = (i == 45 ? 1 : -1) * 20 * 2 / beta;
            const double attendu = (type == TypeCame::Lineaire ? std::atan(d1 / 50) : std::atan(d1 / 50)) * 180 / Pi;
            EXPECT_NEAR(AnglePressionMontre(type, came.PointsProfil[static_cast<size_t>(i)].AnglePression), attendu, 1e-9)
                << i;
        }
    }
}

// --- Cylindrical cams ------------------------------------------------------------------------

TEST_F(Came, CylindriqueVitessesEtGalet)
{
    came.DiametreCylindre = 100;
    came.RayonGalet = 7;
    Segments({Segment(0, 50, 180, "CYC"), Segment(50, 0, 180, "CYC")});
    Dit(CalculeCylindrique(came));
    ASSERT_FALSE(Refusee);
    // 50 mm in 0.5 s: v0 = 0.1 m/s, Cv 2.
    EXPECT_NEAR(came.VitesseMaxi, 0.2, 1e-12);
    EXPECT_EQ(came.PositionVitesseMaxi, 90);
    // At rest on a cylinder of 100 mm at 60 rpm a roller of 7 mm turns at 428 rpm.
    EXPECT_EQ(came.PointsLoi[180].VitesseGalet, 428);
    Segments({Segment(20, 20, 360, "CYC")});
    Dit(CalculeCylindrique(came));
    ASSERT_FALSE(Refusee);
    EXPECT_EQ(came.VitesseGaletMaxi, 428);
    EXPECT_EQ(came.VitesseGaletMoyenne, 428);
    EXPECT_EQ(came.AnglePressionMaxi, 0);
    EXPECT_EQ(came.RayonCourbureMini, 1E+99);
    EXPECT_EQ(came.PointsLoi[0].Force, 0);
}

TEST_F(Came, CylindriqueAnglePressionDuDernierPoint)
{
    came.DiametreCylindre = 100;
    came.RayonGalet = 7;
    Segments({Segment(0, 0, 180, "CYC"), Segment(0, 50, 180, "SHM")});
    Dit(CalculeCylindrique(came));
    ASSERT_FALSE(Refusee);
    const double s = (Pi / 180) * 50;
    // The harmonic rise ends with zero slope; just before, the groove still climbs.
    EXPECT_GT(came.PointsProfil[359].AnglePression, 0);
    // The groove's slope is the motion's own: the follower's speed against the drum's
    // surface speed, 0 where the rise ends (a chord back over a step would still climb).
    const double Vt = 2 * Pi * 0.05; // m/s at 60 rpm on Ø 100 mm
    EXPECT_NEAR(came.PointsProfil[360].AnglePression, std::atan(came.PointsLoi[360].Vitesse / Vt), 1e-12);
    EXPECT_NEAR(came.PointsProfil[360].AnglePression, 0, 1e-9);
    EXPECT_LT(came.PointsProfil[360].AnglePression,
              std::atan((came.PointsLoi[360].Position - came.PointsLoi[359].Position) / s));
    EXPECT_GE(came.PointsProfil[360].AnglePression, -1e-12);
}

// A rise of 606 mm over 2 degrees of a Ø 40 mm drum (cycloidal): at its middle point the
// groove stands at atan(2 x 606 / (Pi x 40 x 2 / 360)) = 89.967 degrees to the
// circumference, and the follower jams. A chord over the two steps about that point sees
// only half the slope (89.934 degrees) and let it through. Half the rise is a steep but
// workable groove.
TEST_F(Came, CylindriqueRainurePresqueDroiteBloque)
{
    // Two points per degree: the fewest that give each quarter-wave of a 2-degree cycloid
    // an interval; point 360 is the cam's 180 degrees.
    came.PointsParDegre = 2;
    came.DiametreCylindre = 40;
    came.RayonGalet = 5;
    came.MasseExterieure = 1;
    came.ForceExterieureY = 0;
    came.AngleMontage = 0;
    const auto rainure = [&](double course) {
        Segments({Segment(10, 10, 179, "CYC"), Segment(10, 10 + course, 2, "CYC"),
                  Segment(10 + course, 10 + course, 177, "CYC"), Segment(10 + course, 10, 2, "CYC")});
        releve.Prend();
        Dit(CalculeCylindrique(came));
    };
    rainure(606);
    EXPECT_TRUE(Refusee);
    ASSERT_TRUE(MessageMontre(825));
    const double arc = Pi * 40 * 2 / 360;
    EXPECT_NEAR(came.PointsProfil[360].AnglePression, std::atan(2 * 606 / arc), 1e-9);
    EXPECT_NEAR(came.PointsProfil[360].AnglePression * 180 / Pi, 89.967, 1e-3);
    QString dit;
    for (const auto& m : releve.Liste())
        dit += m.Texte();
    EXPECT_TRUE(dit.contains(QStringLiteral("<815> 180.0 <173> : <135> 89.97 <173>"))) << dit.toStdString();

    rainure(300);
    EXPECT_FALSE(Refusee);
    EXPECT_FALSE(MessageMontre(825));
    EXPECT_NEAR(came.PointsProfil[360].AnglePression, std::atan(2 * 300 / arc), 1e-9);
}

// A groove whose pressure angle comes to the jam limit (a cosine of 1e-3) only between two
// rows jams as one that comes to it on a row: a cycloidal rise of h over 3.5 degrees at two
// points per degree on a drum of radius 10 has its steepest slope 2 h / beta at mid-rise,
// half a point from the rows either side (which reach 1 - cos(2 pi 3/7) of it). The rise
// at which it reaches the limit is worked out here; just under it computes, just over it
// is refused, naming the place, though no row reaches the limit.
TEST_F(Came, CylindriqueBloqueEntreLesLignes)
{
    came.PointsParDegre = 2;
    came.DiametreCylindre = 20;
    came.RayonGalet = 1;
    came.MasseExterieure = 1;
    came.ForceExterieureY = 0;
    came.AngleMontage = 0;
    const double beta = 3.5 * Pi / 180, limite = std::tan(std::acos(1e-3));
    const double hLimite = limite * 10 * beta / 2;
    for (const double part : {0.99, 1.02}) {
        SCOPED_TRACE(part);
        const double h = part * hLimite;
        Segments({Segment(10, 10, 178, "CYC"), Segment(10, 10 + h, 3.5, "CYC"), Segment(10 + h, 10 + h, 175, "CYC"),
                  Segment(10 + h, 10, 3.5, "CYC")});
        releve.Prend();
        Dit(CalculeCylindrique(came));
        EXPECT_EQ(Refusee, part > 1);
        EXPECT_EQ(MessageMontre(825), part > 1);
        // No row comes to the limit.
        for (int i = 0; i <= came.NbPoints; ++i)
            ASSERT_LT(std::tan(std::fabs(came.PointsProfil[static_cast<size_t>(i)].AnglePression)), limite) << i;
        if (part > 1) {
            QString dit;
            for (const auto& m : releve.Liste())
                dit += m.Texte();
            // At mid-rise, 179.75 degrees.
            EXPECT_TRUE(dit.contains(QStringLiteral("<815> 179.8 <173>")) || dit.contains(QStringLiteral("<815> 179.7 <173>")))
                << dit.toStdString();
        }
    }
}

// A translating follower that jams is refused with what it has to change: neither pivot
// nor arms, which only an arm's message speaks of.
TEST_F(Came, UnPoussoirBloqueNeParleNiDePivotNiDeBras)
{
    came.PointsParDegre = 2; // the fewest a 2-degree cycloid takes
    came.DiametreCylindre = 40;
    came.RayonGalet = 5;
    came.MasseExterieure = 1;
    came.AngleMontage = 0;
    // The disc's follower rises 9999 mm in 2 degrees from 1 mm: at 179.1 degrees (a twentieth
    // of the rise) its radius is 9.19 mm and grows by 14 020 mm per radian, a pressure angle
    // of 89.96 degrees, within the 0.06 degree where it jams.
    const struct {
        const char* nom;
        IssueCame (*calcule)(CameDeTest&);
        double depart, course;
        int pointsParDegre, texte;
    } cas[] = {{"drum", CalculeCylindrique, 10, 606, 2, 1000}, {"disc", CalculeLineaire, 1, 9999, 10, 1001}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        came.PointsParDegre = c.pointsParDegre;
        const double d = c.depart, f = c.depart + c.course;
        Segments({Segment(d, d, 179, "CYC"), Segment(d, f, 2, "CYC"), Segment(f, f, 177, "CYC"), Segment(f, d, 2, "CYC")});
        releve.Prend();
        Dit(c.calcule(came));
        EXPECT_TRUE(Refusee);
        ASSERT_TRUE(MessageMontre(825));
        EXPECT_TRUE(MessageMontre(c.texte));
        EXPECT_FALSE(MessageMontre(826));
    }
}

// A law point file is its rows, straight between them: one that goes beyond its end, below
// its start or out and back swings the arm, and sizes the drum, as far as its rows go, the
// segment after it starting where it left the arm.
TEST_F(Came, OscillationLongueurDuCylindreDUnFichierQuiDepasseSesExtremites)
{
    came.DiametreCylindre = 100;
    came.LongueurBras = 100;
    came.RayonGalet = 10;
    came.InertieO1 = 0.01;
    came.PointsParDegre = 4; // a row on every row of the file
    const auto loi = [](auto position, auto vitesse, auto acceleration) {
        std::vector<PointCinematique> p(721);
        for (int i = 0; i <= 720; ++i) {
            const double x = i / 720.0;
            p[static_cast<size_t>(i)] = {position(x), vitesse(x), acceleration(x)};
        }
        return p;
    };
    // Out and back to 1.5 times the stroke; a rise that dips below its start and passes its end.
    const auto allerRetour = loi([](double x) { return 0.75 * (1 - std::cos(2 * Pi * x)); },
                                 [](double x) { return 1.5 * Pi * std::sin(2 * Pi * x); },
                                 [](double x) { return 3 * Pi * Pi * std::cos(2 * Pi * x); });
    const auto depasse = loi([](double x) { return x - 0.5 * std::sin(2 * Pi * x); },
                             [](double x) { return 1 - Pi * std::cos(2 * Pi * x); },
                             [](double x) { return 2 * Pi * Pi * std::sin(2 * Pi * x); });
    const struct {
        const char* nom;
        const std::vector<PointCinematique>* fichier;
        std::vector<SegmentLoi> segments;
        double course; // the file segment's typed swing, from 0
    } cas[] = {
        {"out and back", &allerRetour, {Segment(0, 20, 180, "Fichier"), Segment(0, 0, 180, "CYC")}, 20},
        {"beyond both ends", &depasse, {Segment(0, 30, 180, "Fichier"), Segment(30, 0, 180, "CYC")}, 30},
        {"beyond both ends, downwards", &depasse, {Segment(0, -25, 180, "Fichier"), Segment(-25, 0, 180, "CYC")}, -25},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        came.PointsLoiFichier = *c.fichier;
        Segments(c.segments);
        double bas = 0, haut = 0;
        for (const PointCinematique& p : *c.fichier) {
            bas = std::min(bas, c.course * p.Position);
            haut = std::max(haut, c.course * p.Position);
        }
        Dit(CalculeOscillation(came));
        ASSERT_FALSE(Refusee);
        EXPECT_DOUBLE_EQ(came.DeplacementAngulaireMaxi, haut);
        EXPECT_DOUBLE_EQ(came.DeplacementAngulaireMini, bas);
        // The rows the calculation walked lie within, and reach, what the drum is sized for.
        double rangBas = 0, rangHaut = 0;
        for (const PointLoi& p : came.PointsLoi) {
            rangBas = std::min(rangBas, p.AngleBras);
            rangHaut = std::max(rangHaut, p.AngleBras);
        }
        EXPECT_NEAR(rangHaut, haut, 1e-9);
        EXPECT_NEAR(rangBas, bas, 1e-9);
        const double epaisseur = std::round((100 * (std::sin(haut * Pi / 180) - std::sin(bas * Pi / 180)) + 30) * 100) / 100;
        EXPECT_NEAR(came.EpaisseurCalculee, epaisseur, 1e-9);
    }
}

TEST_F(Came, OscillationLongueurDuCylindre)
{
    came.DiametreCylindre = 100;
    came.LongueurBras = 100;
    came.RayonGalet = 10;
    came.InertieO1 = 0.01;
    const struct {
        std::vector<SegmentLoi> segments;
        double maxi, mini, epaisseur;
    } cas[] = {
        {{Segment(0, 30, 180, "CYC"), Segment(30, 0, 180, "CYC")}, 30, 0, 80},
        {{Segment(0, 20, 120, "CYC"), Segment(20, -15, 120, "CYC"), Segment(-15, 0, 120, "CYC")}, 20, -15,
         std::round((100 * (std::sin(20 * Pi / 180) + std::sin(15 * Pi / 180)) + 30) * 100) / 100},
        {{Segment(10, 40, 180, "CYC"), Segment(40, 10, 180, "CYC")}, 40, 0,
         std::round((100 * std::sin(40 * Pi / 180) + 30) * 100) / 100},
    };
    for (const auto& c : cas) {
        Segments(c.segments);
        Dit(CalculeOscillation(came));
        ASSERT_FALSE(Refusee);
        EXPECT_DOUBLE_EQ(came.DeplacementAngulaireMaxi, c.maxi);
        EXPECT_DOUBLE_EQ(came.DeplacementAngulaireMini, c.mini);
        EXPECT_DOUBLE_EQ(came.EpaisseurCalculee, c.epaisseur);
        EXPECT_DOUBLE_EQ(came.RayonMaxi, c.epaisseur);
    }
    // Arm angular velocity: 30 degrees in 0.5 s with Cv 2.
    Segments(cas[0].segments);
    Dit(CalculeOscillation(came));
    EXPECT_NEAR(came.VitesseAngulaireMaxi, Pi * 30 / 180 * 2 / 0.5, 1e-12);
    // The axial speed L·ω·cos θ: at the peak of ω the arm is at 15 degrees; the axial
    // peak lies a little before, where the arm is still closer to the axis' normal.
    EXPECT_NEAR(came.PointsLoi[90].Vitesse, 100 * came.VitesseAngulaireMaxi * std::cos(Pi / 12) / 1000, 1e-12);
    EXPECT_GT(came.VitesseMaxi, came.PointsLoi[90].Vitesse);
    EXPECT_LT(came.VitesseMaxi, 100 * came.VitesseAngulaireMaxi / 1000);
    EXPECT_GT(came.ForceMaxi, 0);
}

struct CasRainure {
    const char* nom;
    std::vector<double> positions; // segment end positions, one turn each
    double rayonGalet;
    bool refusee;
};

TEST_F(Came, ControleRainureDeuxTours)
{
    came.DiametreCylindre = 100;
    const std::vector<CasRainure> cas = {
        {"rising spiral with room", {0, 30, 60}, 10, false},
        {"rising spiral, roller too large", {0, 30, 60}, 16, true},
        {"falling spiral with room", {60, 30, 0}, 10, false},
        {"one turn", {0, 30}, 100, false},
    };
    for (const CasRainure& c : cas) {
        SCOPED_TRACE(c.nom);
        came.RayonGalet = c.rayonGalet;
        std::vector<SegmentLoi> segments;
        for (size_t k = 1; k < c.positions.size(); ++k)
            segments.push_back(Segment(c.positions[k - 1], c.positions[k], 360, "CYC"));
        Segments(segments);
        releve.Prend();
        came.ForceMaxi = -1;
        Dit(CalculeCylindrique(came));
        EXPECT_EQ(Refusee, c.refusee);
        EXPECT_EQ(MessageMontre(430), c.refusee);
        EXPECT_EQ(came.ForceMaxi == -1, c.refusee); // no forces after a refusal
    }
}

// Two turns at one point per degree: the first rises 40 mm over 90 degrees, the second
// stays 40 mm above it until its own 4-degree rise of 40 mm starts at 20 degrees. The
// second rise starts slower than the first runs: between the rows at 20 and 21 degrees the
// wall between the turns is thinner than at either. The roller fills the groove there by
// a part of the difference and is refused; just under the continuous wall it passes.
TEST_F(Came, RainureQuiEmpieteEntreDeuxPoints)
{
    came.DiametreCylindre = 100;
    came.PointsParDegre = 1;
    const auto cyc = [](double x) { return x - std::sin(2 * Pi * x) / (2 * Pi); };
    const auto ecart = [&](double t) {
        const double premier = 40 * cyc(std::min(t, 90.0) / 90);
        const double second = 40 + 40 * cyc(std::clamp((t - 20) / 4, 0.0, 1.0));
        return second - premier;
    };
    double lignes = INFINITY, continu = INFINITY, angle = 0;
    for (int i = 0; i < 360; ++i)
        lignes = std::min(lignes, ecart(i));
    for (int k = 0; k <= 360000; ++k)
        if (const double e = ecart(k / 1000.0); e < continu) {
            continu = e;
            angle = k / 1000.0;
        }
    ASSERT_GT(lignes - continu, 0.01);
    ASSERT_GT(angle, 20);
    ASSERT_LT(angle, 21);
    DonneTexte(1790, QStringLiteral("<1790>"));
    DonneTexte(1791, QStringLiteral("<1791> %1"));
    const struct {
        const char* nom;
        double diametre;
        bool refusee;
        int texte;
    } cas[] = {
        {"just under the thinnest wall", continu - 0.001, false, 0},
        {"between the rows only", continu + 0.3 * (lignes - continu), true, 1790},
        {"on a row", lignes + 0.001, true, 430},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        came.RayonGalet = c.diametre / 2;
        Segments({Segment(0, 40, 90, "CYC"), Segment(40, 40, 270, "CYC"), Segment(40, 40, 20, "CYC"),
                  Segment(40, 80, 4, "CYC"), Segment(80, 80, 336, "CYC")});
        releve.Prend();
        Dit(CalculeCylindrique(came));
        EXPECT_EQ(Refusee, c.refusee);
        EXPECT_EQ(MessageMontre(431), c.refusee);
        if (!c.refusee)
            continue;
        EXPECT_TRUE(MessageMontre(c.texte));
        EXPECT_FALSE(MessageMontre(c.texte == 430 ? 1790 : 430));
        // The thinnest wall and where it lies, on the motion itself.
        QString dit;
        for (const auto& m : releve.Liste())
            dit += m.Texte();
        EXPECT_TRUE(dit.contains(QStringLiteral("<815> %1 <173>").arg(angle, 0, 'f', 1))) << dit.toStdString();
        EXPECT_TRUE(dit.contains(QStringLiteral("<1791> %1").arg(continu - c.diametre, 0, 'f', 3))) << dit.toStdString();
    }
}

// An open spiral of two turns whose second rises more or less than the first: the wall
// between them, 40 + (h2 - 40) cyc(t / 360) mm less the roller, is thinnest at the first
// place the search walks (t = 0) or at its last (t = 359: point 360 closes the groove on
// point 0). A roller just wider than that is refused with the wall and its place; one just
// narrower passes.
TEST_F(Came, RainureLaPlusMinceAuxBoutsDesPlaces)
{
    came.DiametreCylindre = 100;
    const auto cyc = [](double x) { return x - std::sin(2 * Pi * x) / (2 * Pi); };
    DonneTexte(1791, QStringLiteral("<1791> %1"));
    const struct {
        const char* nom;
        double seconde; // the second turn's rise, mm
        double angle;   // where the wall is thinnest
    } cas[] = {{"first place", 45, 0}, {"last place", 35, 359}};
    for (const auto& c : cas) {
        const double paroi = 40 + (c.seconde - 40) * cyc(c.angle / 360);
        for (const double diametre : {paroi - 0.001, paroi + 0.5}) {
            SCOPED_TRACE(std::string(c.nom) + (diametre < paroi ? ", roller narrower" : ", roller wider"));
            came.RayonGalet = diametre / 2;
            Segments({Segment(0, 40, 360, "CYC"), Segment(40, 40 + c.seconde, 360, "CYC")});
            releve.Prend();
            Dit(CalculeCylindrique(came));
            EXPECT_EQ(Refusee, diametre > paroi);
            if (!Refusee)
                continue;
            QString dit;
            for (const auto& m : releve.Liste())
                dit += m.Texte();
            EXPECT_TRUE(dit.contains(QStringLiteral("<815> %1 <173>").arg(c.angle, 0, 'f', 1))) << dit.toStdString();
            EXPECT_TRUE(dit.contains(QStringLiteral("<1791> %1").arg(paroi - diametre, 0, 'f', 3))) << dit.toStdString();
        }
    }
}

// --- Curvature check ---------------------------------------------------------------------------

// Rows the check is given alone (no walk of the motion): one row or two side by side below
// the roller are one stretch, told once.
TEST_F(Came, UnSeulPointDeContreDepouilleEstSignale)
{
    came.Type = TypeCame::Cylindrique;
    came.PointsParDegre = 1;
    came.NbPoints = 4;
    came.RayonGalet = 5;
    DonneTexte(1604, QStringLiteral("<1604> %1"));
    for (int points : {1, 2}) {
        came.PointsLoi.assign(5, PointLoi{});
        for (int i = 0; i <= 4; ++i)
            came.PointsLoi[static_cast<size_t>(i)].AngleCame = i;
        came.PointsProfil.assign(5, PointProfil{});
        for (int k = 0; k < points; ++k)
            came.PointsProfil[1 + k].D2Position = 1; // radius 1 < roller 5
        releve.Prend();
        CalculCame calcul(came, came.Lois, came);
        // The check only informs: the study goes on.
        EXPECT_TRUE(calcul.ControleCourbure());
        Dit(calcul.PrendAvis());
        EXPECT_DOUBLE_EQ(calcul.Resultats().RayonCourbureMini, 1);
        EXPECT_EQ(calcul.ContreDepouilles(), 1);
        ASSERT_EQ(releve.Liste().size(), 1u) << points;
        const QString texte = releve.Liste().front().Texte();
        EXPECT_TRUE(texte.startsWith(Texte(1604).arg(1))) << texte.toStdString();
        EXPECT_EQ(texte.count(Texte(631)), 1);
    }
}

// The count is of stretches, and each is named once: of the two flanks only the one on the
// side of the centre of curvature can cusp. Here a concave curve of a disc (radius -3, the
// roller 5) at rows 1, 2 and 4: its outer flank (radius 2, turning the other way) cusps, its
// inner one (radius 8, hollow to the roller) takes the roller. Rows whose radius this
// calculation did not work out (a curve of no length) are not read, whatever they hold.
TEST_F(Came, ContreDepouilleCompteLesEtenduesPasLesLignes)
{
    came.Type = TypeCame::Lineaire;
    came.PointsParDegre = 1;
    came.NbPoints = 6;
    came.RayonGalet = 5;
    DonneTexte(1604, QStringLiteral("<1604> %1"));
    came.PointsLoi.assign(7, PointLoi{});
    came.PointsProfil.assign(7, PointProfil{});
    for (int i = 0; i <= 6; ++i) {
        came.PointsLoi[static_cast<size_t>(i)].AngleCame = i;
        // A stale radius below the roller, from no calculation of this one.
        came.PointsProfil[static_cast<size_t>(i)].RayonCourbure = 1;
    }
    // r = 1, r' = 0: rho = r^3 / (r^2 - r r'') = -3 for r'' = 4/3.
    for (int i : {1, 2, 4}) {
        came.PointsLoi[static_cast<size_t>(i)].Position = 1;
        came.PointsProfil[static_cast<size_t>(i)].D2Position = 4.0 / 3;
    }
    releve.Prend();
    CalculCame calcul(came, came.Lois, came);
    EXPECT_TRUE(calcul.ControleCourbure());
    Dit(calcul.PrendAvis());
    EXPECT_NEAR(calcul.Resultats().PointsProfil[1].RayonCourbure, -3, 1e-12);
    ASSERT_EQ(releve.Liste().size(), 1u);
    const QString texte = releve.Liste().front().Texte();
    EXPECT_TRUE(texte.startsWith(Texte(1604).arg(2))) << texte.toStdString();
    EXPECT_EQ(texte.count(Texte(632)), 0);
    EXPECT_EQ(texte.count(Texte(633)), 2);
    EXPECT_EQ(calcul.ContreDepouilles(), 2);
}

TEST_F(Came, UneLongueListeDEtenduesNommeLesPremieresEtCompteLesAutres)
{
    came.Type = TypeCame::Cylindrique;
    came.PointsParDegre = 1;
    came.NbPoints = 200;
    came.RayonGalet = 5;
    DonneTexte(1604, QStringLiteral("<1604> %1"));
    for (int etendues : {12, 13, 84}) {
        came.PointsLoi.assign(201, PointLoi{});
        came.PointsProfil.assign(201, PointProfil{});
        // Every other row below the roller, the rows between straight: one stretch each.
        for (int k = 0; k < etendues; ++k) {
            came.PointsProfil[1 + 2 * k].D2Position = 1;
            came.PointsLoi[1 + 2 * k].AngleCame = 1 + 2 * k;
        }
        releve.Prend();
        CalculCame calcul(came, came.Lois, came);
        EXPECT_TRUE(calcul.ControleCourbure());
        Dit(calcul.PrendAvis());
        ASSERT_EQ(releve.Liste().size(), 1u) << etendues;
        const QString texte = releve.Liste().front().Texte();
        // The count names them all; the list names the first twelve and counts the rest.
        EXPECT_TRUE(texte.startsWith(Texte(1604).arg(etendues))) << etendues;
        EXPECT_EQ(texte.count(Texte(631)), std::min(etendues, 12)) << etendues;
        EXPECT_EQ(texte.contains(Texte(729) + " " + QString::number(etendues - 12)), etendues > 12) << etendues;
        EXPECT_LE(texte.count('\n'), 16) << etendues;
        // It ends with what to do.
        EXPECT_TRUE(texte.endsWith(Texte(434))) << etendues;
    }
}

// A point where two segments join is one point of the cam: named once and counted once,
// whichever follower, however many segments.
TEST_F(Came, PetitsRayonsChaquePointUneFois)
{
    const struct Cas {
        const char* nom;
        std::function<IssueCame(CameDeTest&)> calcule;
        std::vector<SegmentLoi> (*segments)(const CameDeTest&);
    } cas[] = {
        {"swinging arm, four dwells", CalculeAngulaire,
         [](const CameDeTest& c) {
             return std::vector<SegmentLoi>{{}, SegmentCame(c, 20, 20, 10, "CYC"), SegmentCame(c, 20, 20, 10, "CYC"),
                                            SegmentCame(c, 20, 20, 10, "CYC"), SegmentCame(c, 20, 20, 330, "CYC")};
         }},
        {"translating follower, four dwells", CalculeLineaire,
         [](const CameDeTest& c) {
             return std::vector<SegmentLoi>{{}, SegmentCame(c, 40, 40, 10, "CYC"), SegmentCame(c, 40, 40, 10, "CYC"),
                                            SegmentCame(c, 40, 40, 10, "CYC"), SegmentCame(c, 40, 40, 330, "CYC")};
         }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        MecanismeAngulaire(came);
        came.RayonGalet = 30;
        came.Segments = k.segments(came);
        came.NbSegments = 4;
        releve.Prend();
        Dit(k.calcule(came));
        EXPECT_FALSE(Refusee);
        ASSERT_TRUE(MessageMontre(432));
        // Every one of the 361 points lies within the roller diameter: the first 24 named,
        // in order, each once (the joints at 10, 20 and 30 among them), the other 337 counted.
        const QString ligne = releve.Liste().front().Texte().section('\n', 0, 0);
        QString attendus = Texte(432);
        for (int j = 0; j < 24; ++j)
            attendus += QStringLiteral(" ; ") + QString::number(j);
        EXPECT_EQ(ligne.trimmed().toStdString(),
                  (attendus + QStringLiteral(" ; … ") + Texte(729) + QStringLiteral(" 337")).trimmed().toStdString());
    }
}

TEST_F(Came, UneLongueListeDePetitsRayonsTientSurUneLigneCourte)
{
    MecanismeAngulaire(came);
    came.RayonGalet = 30;
    Segments({Segment(20, 20, 360, "CYC")});
    Dit(CalculeAngulaire(came));
    ASSERT_TRUE(MessageMontre(432));
    const QString texte = releve.Liste().front().Texte();
    const QString ligne = texte.section('\n', 0, 0);
    EXPECT_EQ(ligne.count(QStringLiteral(" ; ")), 25) << ligne.toStdString();
    const QRegularExpression reste(QRegularExpression::escape(" ; … " + Texte(729) + " ") + "([0-9]+)$");
    const auto m = reste.match(ligne.trimmed());
    ASSERT_TRUE(m.hasMatch()) << ligne.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
}

// --- Law point file ----------------------------------------------------------------------------

// Values that are no number or absurd for a normalised law refuse the file with the line
// and the column, and the law held before stays.
TEST_F(Came, FichierLoiAuxValeursAbsurdesRefuse)
{
    ASSERT_EQ(ChargeFichierLoi(came, FichierTest("camdesign/calc/Cycloide.Lmi")), QString());
    const auto tenu = came.PointsLoiFichier;
    const QList<QByteArray> lignes = LitFichier(FichierTest("camdesign/calc/Cycloide.Lmi")).split('\n');
    DonneTexte(2071, QStringLiteral("L%1 C%2 (%3):"));
    for (int k = 1; k <= 3; ++k)
        DonneTexte(2071 + k, QStringLiteral("c%1").arg(k));
    const struct {
        const char* ligne;
        int colonne;
    } cas[] = {{"nan;0.2;0.3\r", 1},  {"0.1;inf;0.3\r", 2},   {"0.1;0.2;1e400\r", 3},
               {"abc;0.2;0.3\r", 1},  {"0.1;1e20;0.3\r", 2},  {"-1e308;0.2;0.3\r", 1}};
    for (const auto& [ligne, colonne] : cas) {
        SCOPED_TRACE(ligne);
        QList<QByteArray> abimees = lignes;
        abimees[100] = ligne;
        const QString chemin = dossier.Fichier("Absurde.Lmi");
        EcritFichier(chemin, abimees.join('\n'));
        const QString raison = ChargeFichierLoi(came, chemin);
        // The line and the column named, then why.
        EXPECT_TRUE(raison.contains(QStringLiteral("L101 C%1 (c%1): ").arg(colonne) + Texte(712))) << raison.toStdString();
        EXPECT_EQ(came.PointsLoiFichier[100].Vitesse, tenu[100].Vitesse);
    }
}

// The narrowest stretch of one sign of the file's acceleration, as a fraction of the file:
// a cycloid over w rows changes sign every w / 2 rows, wherever the rows read between the
// file's rows (straight lines) cross zero; round-off about zero is no change of sign.
TEST(FichierLoiZoneEtroite, MoitieDeCycloideOuRien)
{
    const double pi = std::numbers::pi;
    // A cycloid over w rows from row `debut`, dwells about it; `bruit` added to the dwells'
    // acceleration, alternately signed.
    const auto cycloide = [pi](int debut, int w, double bruit) {
        std::vector<PointCinematique> f(DerniereLigneFichierLoi + 1);
        for (int r = 0; r <= DerniereLigneFichierLoi; ++r) {
            const double u = std::clamp((r - debut) / static_cast<double>(w), 0.0, 1.0);
            f[static_cast<size_t>(r)].Position = u - std::sin(2 * pi * u) / (2 * pi);
            f[static_cast<size_t>(r)].Acceleration =
                u > 0 && u < 1 ? std::sin(2 * pi * u) : (r % 2 ? bruit : -bruit);
        }
        return f;
    };
    struct Cas {
        const char* nom;
        std::vector<PointCinematique> fichier;
        double largeur; // in rows
    };
    std::vector<PointCinematique> palier(DerniereLigneFichierLoi + 1);
    // Accelerating over rows 0..99, braking from 100: the straight line between rows 99 and
    // 100 (a = 1, then -3) crosses zero a quarter of the way.
    std::vector<PointCinematique> marche(DerniereLigneFichierLoi + 1);
    for (int r = 0; r <= DerniereLigneFichierLoi; ++r)
        marche[static_cast<size_t>(r)].Acceleration = r < 100 ? 1 : -3;
    const Cas cas[] = {
        {"cycloide_48", cycloide(300, 48, 0), 24},
        {"cycloide_3", cycloide(300, 3, 0), 1.5},
        {"cycloide_48_bruit", cycloide(300, 48, 1e-17), 24},
        {"tour_entier", cycloide(0, 720, 0), 360},
        {"marche", marche, 100 - 1 + 0.25},
        {"palier", palier, 0},
        {"incomplet", std::vector<PointCinematique>(DerniereLigneFichierLoi), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_NEAR(ZoneEtroiteFichierLoi(c.fichier) * DerniereLigneFichierLoi, c.largeur, 1e-9);
    }
    // The cycloid file kept with the tests: two half-waves of half a turn each.
    std::vector<PointCinematique> lus;
    DefinitionLoi loi;
    ASSERT_FALSE(ChargeFichierLoi(FichierTest("camdesign/calc/Cycloide.Lmi"), lus, loi));
    EXPECT_NEAR(ZoneEtroiteFichierLoi(lus), 0.5, 1e-9);
}

TEST_F(Came, FichierLoiQuelQueSoitLePas)
{
    ASSERT_EQ(ChargeFichierLoi(came, FichierTest("camdesign/calc/Cycloide.Lmi")), QString());
    came.DiametreCylindre = 100;
    came.RayonGalet = 7;
    SegmentLoi modele = Segment(0, 50, 0, "CYC");
    EtudeFichierLoi(came, modele);
    came.Segments[1].Temps = 360 / came.VitesseCame / 6;
    ASSERT_EQ(came.NbSegments, 1);
    for (int pas : {1, 2, 5, 10}) {
        SCOPED_TRACE(pas);
        came.PointsParDegre = pas;
        Dit(CalculeCylindrique(came));
        ASSERT_FALSE(Refusee);
        EXPECT_EQ(came.NbPoints, 360 * pas);
        EXPECT_EQ(came.Segments[1].Duree, 360);
        // 50 mm in one second with Cv 2; the whole turn is read, whatever the step.
        EXPECT_NEAR(came.VitesseMaxi, 0.1, 1e-4);
        EXPECT_NEAR(came.PointsLoi[90 * pas].Position, 50 * (0.25 - 1 / (2 * Pi)), 1e-9);
        EXPECT_NEAR(came.PointsLoi[came.NbPoints].Position, 50, 1e-9);
        EXPECT_LT(came.PointsLoi[270 * pas].Acceleration, 0);
    }
}

// --- Conjugate pair entry --------------------------------------------------------------------

TEST_F(Came, ForcesConjugueesNeRemettentPasLesExtremes)
{
    came.NbPoints = 1;
    came.PointsLoi.assign(2, PointLoi{});
    came.PointsProfil.assign(2, PointProfil{});
    came.PointsAngulairesConjugues.assign(2, PointCinematique{});
    came.LongueurBrasGuide = 100;
    came.InertieO1 = 0.5;
    came.PointsLoi[1].AngleCame = 1;
    // The arm at rest, its roller 50 mm below the cam centre: it moves along the radius.
    came.PivotX = 100;
    came.PivotY = -50;
    for (PointLoi& p : came.PointsLoi)
        p.Position = p.RayonGuide = 50;
    came.PointsProfil[0].AnglePressionGuide = came.PointsProfil[1].AnglePressionGuide = Pi / 2;
    came.PointsAngulairesConjugues[1].Acceleration = 2;
    came.ForceMaxi = came.CoupleMaxi = 0.1;
    CalculCame calcul(came, came.Lois, came);
    const ResultatsCame& r = calcul.Resultats();
    calcul.ForcesConjuguees(0);
    EXPECT_EQ(r.ForceMaxi, 0.1);
    calcul.ForcesConjuguees(1);
    EXPECT_NEAR(r.PointsLoi[1].Force, 1.4 * 0.5 * 2 / 0.1, 1e-12);
    EXPECT_NEAR(r.ForceMaxi, 14, 1e-12);
    EXPECT_EQ(r.PositionForceMaxi, 1);
}

} // namespace

// A segment with the file law ends where the file's last row leaves the follower: the end
// of the stroke after a rise, the start again after an out-and-back law (whose last row
// holds only a round-off of 0); other segments, and a file not whole, as typed.
TEST(SegmentFichier, LaFinEstCelleOuLeFichierLaisseLeSuiveur)
{
    const double pi = std::numbers::pi;
    auto loi = [&](auto position) {
        std::vector<PointCinematique> p(721);
        for (int i = 0; i <= 720; ++i)
            p[static_cast<size_t>(i)].Position = position(i / 720.0);
        return p;
    };
    const auto montee = loi([pi](double x) { return x - std::sin(2 * pi * x) / (2 * pi); });
    const auto allerRetour = loi([pi](double x) { return (1 - std::cos(2 * pi * x)) / 2; });
    // As a law window writes it: the last row with the round-off of its sums.
    auto arrondi = allerRetour;
    arrondi[720].Position = -3.65263375101677E-14;
    SegmentLoi s;
    s.NomLoi = QStringLiteral("Fichier");
    s.AngleDebut = 20;
    s.AngleFin = 40;
    s.PositionDebut = 50;
    s.PositionFin = 62;
    const struct {
        const char* nom;
        const std::vector<PointCinematique>* fichier;
        double angleFin, positionFin;
    } cas[] = {{"Fichier", &montee, 40, 62}, {"Fichier", &allerRetour, 20, 50}, {"Fichier", &arrondi, 20, 50}, {"MS", &allerRetour, 40, 62}};
    for (const auto& c : cas) {
        SegmentLoi t = s;
        t.NomLoi = QString::fromLatin1(c.nom);
        const SegmentLoi r = SegmentParcouru(t, *c.fichier);
        EXPECT_EQ(r.AngleFin, c.angleFin) << c.nom;
        EXPECT_EQ(r.PositionFin, c.positionFin) << c.nom;
        EXPECT_EQ(r.AngleDebut, 20);
        EXPECT_EQ(r.PositionDebut, 50);
    }
    std::vector<PointCinematique> court(allerRetour.begin(), allerRetour.begin() + 10);
    EXPECT_EQ(SegmentParcouru(s, court).AngleFin, 40);
}

// A file's last row that ends within one unit of the last decimal the file is written with
// (its own precision, read from its rows) ends at the stroke's end; one a few units off, or
// the same value in a file written finer, ends where it reads, or is refused at a column
// where its rows disagree beyond their digits and step. Through the reader: rows written as
// text with d decimals. The expectation from d: |1 - last| against 10^-d (and never above
// 1e-6).
TEST(SegmentFichier, LaFinSuitLaPrecisionEcriteDuFichier)
{
    const double pi = std::numbers::pi;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("loi.Lmi"));
    const struct {
        int decimales;
        double derniere; // the last row's position as written
    } cas[] = {{8, 1 - 1e-8}, {8, 1 - 3e-8}, {7, 1 - 1e-7}, {7, 1 - 2e-7}, {12, 1 - 1e-8}, {12, 1 - 1e-12}, {10, 1 + 1e-10}};
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.decimales << " decimals, last row " << c.derniere);
        QByteArray texte;
        for (int i = 0; i <= 720; ++i) {
            const double x = i / 720.0;
            const double position = i == 720 ? c.derniere : x - std::sin(2 * pi * x) / (2 * pi);
            const double vitesse = 1 - std::cos(2 * pi * x), acceleration = 2 * pi * std::sin(2 * pi * x);
            texte += (QString::number(position, 'f', c.decimales) + ';' + QString::number(vitesse, 'f', c.decimales) + ';' +
                      QString::number(acceleration, 'f', c.decimales) + QStringLiteral("\r\n"))
                         .toLatin1();
        }
        EcritFichier(chemin, texte);
        std::vector<PointCinematique> points;
        DefinitionLoi loi;
        const double ecrite = QString::number(c.derniere, 'f', c.decimales).toDouble();
        const double unite = std::pow(10.0, -c.decimales);
        const bool auBout = std::fabs(ecrite - 1) <= std::min(unite * (1 + 1e-6), 1e-6);
        if (const std::optional<Avis> refus = ChargeFichierLoi(chemin, points, loi)) {
            // A last row within a unit of the end is the law's; one further off may disagree
            // with the velocities that bring the follower to rest there.
            ASSERT_FALSE(auBout) << refus->Texte().toStdString();
            const std::vector<int> n = refus->texte.Numeros();
            EXPECT_TRUE(std::any_of(n.begin(), n.end(), [](int t) {
                return t == TexteLoiPositionDiscordante || t == TexteLoiVitesseDiscordante;
            }));
            continue;
        }
        const double lue = points[720].Position;
        SegmentLoi s;
        s.NomLoi = QStringLiteral("Fichier");
        s.AngleDebut = 20;
        s.AngleFin = 40;
        s.PositionDebut = 50;
        s.PositionFin = 62;
        const SegmentLoi r = SegmentParcouru(s, points);
        if (auBout) {
            EXPECT_EQ(r.AngleFin, 40);
            EXPECT_EQ(r.PositionFin, 62);
        } else {
            EXPECT_NE(r.AngleFin, 40);
            EXPECT_DOUBLE_EQ(r.AngleFin, 20 + lue * 20);
            EXPECT_DOUBLE_EQ(r.PositionFin, 50 + lue * 12);
        }
    }
}

// The search between the rows looks at each segment's highest row: its four walks side by
// side find the row one walk keeping the first strictly higher row finds, on rows with
// ties, numbers below zero, infinities and rows that are no number, of every length.
TEST(PlusHauteLigne, TrouveLaLigneQuUneSeuleMarcheTrouve)
{
    const double nan = std::nan(""), inf = INFINITY;
    const std::vector<std::vector<double>> cas = {
        {1},
        {-inf},
        {nan, 5, 7},
        {2, nan, 7, nan, 7, 1},
        {-1e99, -1e99, -1e99, -1e99, -1e99},
        {0.0, -0.0, 0.0, 3, 3, 3, 3, 3, 3},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
        {5, 1, 1, 1, 1, 1, 1, 1, 1, 5, 9, 9, 2},
        {1, inf, 3, inf, nan, -inf, 2},
        {-3, nan, nan, nan, nan, nan, nan, nan, -2},
    };
    std::vector<std::vector<double>> tous = cas;
    // Rows drawn from a few values, so that ties fall in every lane.
    unsigned graine = 12345;
    for (int n = 1; n <= 40; ++n) {
        std::vector<double> v(static_cast<size_t>(n));
        for (double& x : v) {
            graine = graine * 1103515245u + 12345u;
            const unsigned d = (graine >> 16) % 7;
            x = d == 6 ? nan : static_cast<double>(d % 4) - 1;
        }
        tous.push_back(v);
    }
    for (const auto& v : tous) {
        const int n = static_cast<int>(v.size());
        int attendue = 0;
        for (int r = 1; r < n; ++r)
            if (v[static_cast<size_t>(r)] > v[static_cast<size_t>(attendue)])
                attendue = r;
        const auto [ligne, valeur] =
            moteurcame::PlusHauteLigne(n, [&](int r) { return v[static_cast<size_t>(r)]; });
        EXPECT_EQ(ligne, attendue) << testing::PrintToString(v);
        const double a = v[static_cast<size_t>(attendue)];
        EXPECT_TRUE(std::isnan(a) ? std::isnan(valeur) : std::memcmp(&a, &valeur, sizeof a) == 0)
            << testing::PrintToString(v);
    }
}
