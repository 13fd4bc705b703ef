// The indexing drive: torques and powers against hand-checked values, the tie between
// time and speed, the law curve, and its window offscreen (typing, the starts check,
// the curve with the turret, the report).
#include "support/Support.h"
#include "FenetreOuverte.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "platform/Nombres.h"
#include "generators/frame/ImageDessin.h"
#include "generators/mechanisms/calc/CouplesIndexeur.h"
#include "generators/mechanisms/Indexeur.h"
#include "generators/frame/MdiGene.h"
#include "laws/Lois.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "study/LoisEtat.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

DonneesIndexeur Exemple()
{
    DonneesIndexeur d;
    d.MomentInertie = 0.5;
    d.CoupleFriction = 10;
    d.CoupleTravail = 20;
    d.NombreStops = 8;
    d.AngleIndexageCame = 120;
    d.FacteurTypeCame = 1;
    d.TempsIndexage = 0.5;
    d.VitesseEntreeIndexeur = 40;
    d.DemarragesMinute = 30;
    return d;
}

// The modified trapezoid, the third law of the delivered table, over 720 intervals.
LoiCouples Trapeze()
{
    std::vector<PointCinematique> points;
    for (int j = 0; j <= 720; ++j)
        points.push_back(PointLoiLargeurs(0.25, 0.5, 0.25, 0, j / 720.0));
    return LoiCouplesDePoints(QStringLiteral("MT"), points);
}

// The modified trapezoid in closed form: acceleration Ca g(x), g a sine quarter up over
// 1/8, 1 up to 3/8, a sine half down to -1 at 5/8, -1 to 7/8, a sine quarter back to 0;
// Ca = 1 / (1/(4 pi) + 1/8) makes the rise 1.
PointCinematique TrapezeFerme(double x)
{
    const double pi = std::numbers::pi, ca = 1 / (1 / (4 * pi) + 0.125);
    const bool retour = x > 0.5;
    const double u = retour ? 1 - x : x;
    double g = 0, v = 0;
    if (u <= 0.125) {
        g = std::sin(4 * pi * u);
        v = (1 - std::cos(4 * pi * u)) / (4 * pi);
    } else if (u <= 0.375) {
        g = 1;
        v = 1 / (4 * pi) + (u - 0.125);
    } else {
        g = std::cos(4 * pi * (u - 0.375));
        v = 1 / (4 * pi) + 0.25 + std::sin(4 * pi * (u - 0.375)) / (4 * pi);
    }
    return {0, ca * v, ca * (retour ? -g : g)};
}

PointCinematique CycloideFermee(double x)
{
    const double pi = std::numbers::pi;
    return {0, 1 - std::cos(2 * pi * x), 2 * pi * std::sin(2 * pi * x)};
}

// The mean of |output torque x output speed| over the indexing time, in kW, by a fine
// midpoint sum of the law in closed form: the output turns 2 pi / S, the load J + 0.01
// with the torsional 1.4 on its inertia torque.
double MoyennePuissance(const DonneesIndexeur& d, PointCinematique (*loi)(double))
{
    const double pi = std::numbers::pi, t = d.TempsIndexage, pas = 2 * pi / d.NombreStops;
    const int n = 400000;
    double somme = 0;
    for (int i = 0; i < n; ++i) {
        const PointCinematique p = loi((i + 0.5) / n);
        const double couple = d.CoupleFriction + d.CoupleTravail + 1.4 * (d.MomentInertie + 0.01) * pas * p.Acceleration / (t * t);
        somme += std::fabs(couple * pas * p.Vitesse / t);
    }
    return somme / n / 1000;
}
double MoyenneTrapeze(const DonneesIndexeur& d) { return MoyennePuissance(d, TrapezeFerme); }

TEST(CouplesDeLIndexeur, CouplesEtPuissancesDeLExempleVerifieALaMain)
{
    const LoiCouples loi = Trapeze();
    EXPECT_NEAR(loi.Ca, 4.888124, 1e-6);
    EXPECT_NEAR(loi.Cv, 2, 1e-9);
    CouplesIndexeur c;
    ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(Exemple(), loi, c)), 0);
    const double pi = std::numbers::pi;
    // J Ca (2 pi / S) / t², with the drawn law's Ca.
    EXPECT_NEAR(c.CoupleInertie, 0.51 * loi.Ca * (2 * pi / 8) / 0.25, 1e-12);
    EXPECT_NEAR(c.CoupleInertie, 7.832, 1e-3);
    EXPECT_NEAR(c.CoupleSortie, 30 + 1.4 * c.CoupleInertie, 1e-12);
    EXPECT_NEAR(c.CoupleSortie, 40.964, 1e-3);
    EXPECT_NEAR(c.CoupleEntree, 26.816, 1e-3);
    EXPECT_NEAR(c.PuissancePointe, 0.1123, 1e-4);
    // The mean of |power| over the index, below half the peak for this law.
    EXPECT_NEAR(c.PuissanceMoyenne, MoyenneTrapeze(Exemple()), 1e-6 * c.PuissanceMoyenne);
    EXPECT_LT(c.PuissanceMoyenne, c.PuissancePointe / 2);
    EXPECT_NEAR(c.CoupleFatigue, c.CoupleSortie * std::pow(0.6, 0.3), 1e-12);
    // The speed the torques come from, in rpm: theta / (6 t k).
    EXPECT_NEAR(c.VitesseEntreeTrMin, 120 / (6 * 0.5), 1e-12);
    EXPECT_NEAR(c.VitesseEntreeTrMin * 2 * pi / 60, c.VitesseEntree, 1e-12);
    // A second cam type doubles the input torque.
    DonneesIndexeur d = Exemple();
    d.FacteurTypeCame = 2;
    d.DemarragesMinute = 20; // the input turns at 20 rpm
    CouplesIndexeur c2;
    ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, c2)), 0);
    EXPECT_NEAR(c2.CoupleEntree, 2 * c.CoupleEntree, 1e-12);
    // 50 starts a minute is the fatigue torque's reference (80 rpm: 120 degrees in 0.25 s).
    d.FacteurTypeCame = 1;
    d.TempsIndexage = 0.25;
    d.DemarragesMinute = 50;
    ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, c2)), 0);
    EXPECT_NEAR(c2.CoupleFatigue, c2.CoupleSortie, 1e-12);
}

// The output torque is the largest |torque| the output carries over the index: with a work
// torque that helps the load (Ct < 0) the braking end of the law governs, not Cf + Ct +
// 1.4 Ti. The expectation sweeps the law in closed form; both signs, and the fatigue torque
// that follows from it.
TEST(CouplesDeLIndexeur, LeCoupleDeSortieEstLePlusGrandDeLIndexageQuelQueSoitSonSigne)
{
    const double pi = std::numbers::pi;
    LoiCouples loi = Trapeze();
    loi.Continue = TrapezeFerme;
    for (const double Ct : {-50.0, 50.0, -3.0, 0.0}) {
        SCOPED_TRACE(Ct);
        DonneesIndexeur d;
        d.MomentInertie = 0.8;
        d.CoupleFriction = 3;
        d.CoupleTravail = Ct;
        d.NombreStops = 6;
        d.AngleIndexageCame = 90;
        d.TempsIndexage = 0.3;
        d.DemarragesMinute = 30;
        const double pas = 2 * pi / 6, t = 0.3, J = 0.81;
        double sortie = 0, signee = 0;
        for (int i = 0; i <= 200000; ++i) {
            const double couple = 3 + Ct + 1.4 * J * pas * TrapezeFerme(i / 200000.0).Acceleration / (t * t);
            if (std::fabs(couple) > sortie)
                sortie = std::fabs(couple), signee = couple;
        }
        CouplesIndexeur c;
        ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, c)), 0);
        EXPECT_NEAR(c.CoupleSortie, sortie, 1e-6 * sortie);
        EXPECT_NEAR(c.CoupleFatigue, sortie * std::pow(30.0 / 50, 0.3), 1e-6 * sortie);
        if (Ct == -50) {
            // Braking: 111.50 N·m, where the sum of the three gives 17.50.
            EXPECT_LT(signee, 0);
            EXPECT_NEAR(c.CoupleSortie, 111.497, 1e-3);
            EXPECT_NEAR(c.CoupleFatigue, 95.655, 1e-3);
            EXPECT_GT(c.CoupleSortie, 6 * (3 + Ct + 1.4 * c.CoupleInertie));
        }
        if (Ct == 50)
            EXPECT_NEAR(c.CoupleSortie, 3 + Ct + 1.4 * c.CoupleInertie, 1e-6 * c.CoupleSortie);
        // The input torque of the same index, from the power balance, bounds |Ts x output speed|.
        EXPECT_GE(c.CoupleEntree * c.VitesseEntree * (1 + 1e-9),
                  std::fabs(c.Points[360].CoupleSortie * c.Points[360].VitesseSortie));
    }
}

TEST(CouplesDeLIndexeur, CoupleDEntreeParLeBilanDePuissanceEnChaquePoint)
{
    const double pi = std::numbers::pi;
    const LoiCouples loi = Trapeze();
    struct Cas {
        double J, Cf, Ct, S, angle, k, t;
    } cas[] = {{0.5, 10, 20, 8, 120, 1, 0.5}, {0, 25, 0, 6, 90, 1, 0.3}, {2, 0, 0, 4, 150, 2, 0.8},
               {0.1, 5, 3, 12, 60, 1, 0.2}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.J << ' ' << k.Cf << ' ' << k.S);
        DonneesIndexeur d = Exemple();
        d.MomentInertie = k.J;
        d.CoupleFriction = k.Cf;
        d.CoupleTravail = k.Ct;
        d.NombreStops = k.S;
        d.AngleIndexageCame = k.angle;
        d.FacteurTypeCame = k.k;
        d.TempsIndexage = k.t;
        d.DemarragesMinute = 10;
        CouplesIndexeur c;
        ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, c)), 0);
        ASSERT_EQ(c.Points.size(), loi.Points.size());
        // The input turns theta / k during the indexing time.
        const double beta = k.angle / k.k * pi / 180;
        EXPECT_NEAR(c.VitesseEntree, beta / k.t, 1e-12);
        // Peak output acceleration Ca (2 pi / S) (w_in / beta)².
        const double alpha = loi.Ca * (2 * pi / k.S) * std::pow(c.VitesseEntree / beta, 2);
        EXPECT_NEAR(c.CoupleInertie, (k.J + 0.01) * alpha, 1e-9 * alpha);
        double te = 0, puissance = 0;
        for (size_t j = 0; j < c.Points.size(); ++j) {
            const PointCouples& p = c.Points[j];
            const double sortie = p.CoupleSortie * p.VitesseSortie;
            EXPECT_NEAR(p.CoupleEntree * c.VitesseEntree, sortie, 1e-9 * (1 + std::fabs(sortie))) << j;
            te = std::max(te, std::fabs(p.CoupleEntree));
            puissance = std::max(puissance, std::fabs(sortie));
        }
        EXPECT_DOUBLE_EQ(c.CoupleEntree, te);
        EXPECT_DOUBLE_EQ(c.PuissancePointe, puissance / 1000);
    }
    // Friction alone: Cf Cv 360 k / (S theta), the law's own Cv (2 for the trapezoid).
    DonneesIndexeur d = Exemple();
    d.MomentInertie = -0.01;
    d.CoupleTravail = 0;
    CouplesIndexeur c;
    ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, c)), 0);
    EXPECT_NEAR(c.CoupleEntree, 10 * 2 * 360.0 / (8 * 120), 1e-9);
}

TEST(CouplesDeLIndexeur, RefuseLesDiviseursNulsEtLesDepartsNegatifs)
{
    const struct {
        double temps, stops, angle, demarrages;
        int texte;
    } cas[] = {{0, 8, 120, 30, 69}, {0.5, 0, 120, 30, 69}, {-0.5, 8, 120, 30, 69}, {0.5, 8, 0, 30, 69},
               {0.5, 8, 120, -1, 70},
               // 120 / (6 x 0.5) = 40 rpm: 41 starts a minute leave no whole turn per index.
               {0.5, 8, 120, 41, 98}, {0.5, 8, 90, 30.5, 98}};
    for (const auto& k : cas) {
        DonneesIndexeur d = Exemple();
        d.TempsIndexage = k.temps;
        d.NombreStops = k.stops;
        d.AngleIndexageCame = k.angle;
        d.DemarragesMinute = k.demarrages;
        CouplesIndexeur c;
        c.CoupleSortie = 7;
        EXPECT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, Trapeze(), c)), k.texte) << k.temps << ' ' << k.stops << ' ' << k.angle;
        EXPECT_EQ(c.CoupleSortie, 7);
    }
}

// The cam type k is the number of indexes per turn of the input: with t = theta / (6 N k)
// the input turns theta / k degrees during one index, and one cycle (index and dwell) is
// 1/k of a turn, so the drive makes at most k N starts a minute, whatever k. Both sides of
// that limit, with N computed here from the time; the speed field left stale (0) to show
// the limit is the time's.
TEST(CouplesDeLIndexeur, LesDepartsParMinuteVontJusquAKFoisLaVitesseDEntree)
{
    const LoiCouples loi = Trapeze();
    const struct {
        double angle, t, k;
    } cas[] = {{90, 0.3, 2}, {300, 1, 0.5}, {120, 0.5, 1}, {120, 0.5, 2}, {120, 0.5, 0.5}, {45, 0.2, 2}, {200, 2, 0.5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.angle << " deg, " << c.t << " s, k = " << c.k);
        const double n = c.angle / (6 * c.t * c.k); // rpm, from t = theta / (6 N k)
        const double limite = c.k * n;               // indexes a minute
        for (const double vitessePerimee : {0.0, n}) {
            DonneesIndexeur d = Exemple();
            d.AngleIndexageCame = c.angle;
            d.TempsIndexage = c.t;
            d.FacteurTypeCame = c.k;
            d.VitesseEntreeIndexeur = vitessePerimee;
            EXPECT_NEAR(DemarragesMaxiIndexeur(d), limite, 1e-12 * limite);
            for (const auto& [z, texte] : {std::pair{limite * (1 - 1e-6), 0}, {limite * (1 + 1e-6), 98}}) {
                d.DemarragesMinute = z;
                CouplesIndexeur r;
                EXPECT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, r)), texte) << z;
                if (texte != 0)
                    continue;
                // The input runs at N, and turns theta / k during the index's time t.
                EXPECT_NEAR(r.VitesseEntreeTrMin, n, 1e-12 * n);
                EXPECT_NEAR(r.VitesseEntree, n * 2 * std::numbers::pi / 60, 1e-12 * n);
                EXPECT_NEAR(r.VitesseEntree * c.t, c.angle / c.k * std::numbers::pi / 180, 1e-12 * c.angle);
            }
        }
    }
    // A sound drive at k = 2 (90 deg, 0.3 s: 25 rpm, 30 a minute) is computed; one at
    // k = 0.5 whose index (1 s) outlasts its cycle at 100 a minute (0.6 s) is refused.
    DonneesIndexeur d = Exemple();
    d.AngleIndexageCame = 90, d.TempsIndexage = 0.3, d.FacteurTypeCame = 2, d.DemarragesMinute = 30;
    CouplesIndexeur r;
    EXPECT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, r)), 0);
    d.AngleIndexageCame = 300, d.TempsIndexage = 1, d.FacteurTypeCame = 0.5, d.DemarragesMinute = 100;
    EXPECT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, r)), 98);
    // With no time, the typed speed's k N.
    d.TempsIndexage = 0, d.VitesseEntreeIndexeur = 30, d.FacteurTypeCame = 2;
    EXPECT_DOUBLE_EQ(DemarragesMaxiIndexeur(d), 60);
}

// The speed field may still hold what it held before the angle, the cam type or the time
// changed: the speed the drive is sized and checked with is the time's, theta / (6 t k),
// whatever the field says, above or below it.
TEST(CouplesDeLIndexeur, LaVitesseUtiliseeEstCelleDuTempsPasUneVitessePerimee)
{
    const double pi = std::numbers::pi;
    const LoiCouples loi = Trapeze();
    const struct {
        double angle, k, t, vitessePerimee, demarrages;
        int texte;
    } cas[] = {// 90 / (6 x 0.5) = 30 rpm with 40 still in the field: 35 starts exceed it.
               {90, 1, 0.5, 40, 35, 98},
               {90, 1, 0.5, 40, 29, 0},
               // 120 / (6 x 0.25 x 2) = 40 rpm with 20 left from before: 30 starts fit.
               {120, 2, 0.25, 20, 30, 0},
               {150, 1, 0.6, 0, 41, 0},
               {150, 1, 0.6, 1000, 42, 98}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.angle << ' ' << c.k << ' ' << c.t << ' ' << c.vitessePerimee);
        DonneesIndexeur d = Exemple();
        d.AngleIndexageCame = c.angle;
        d.FacteurTypeCame = c.k;
        d.TempsIndexage = c.t;
        d.VitesseEntreeIndexeur = c.vitessePerimee;
        d.DemarragesMinute = c.demarrages;
        CouplesIndexeur r;
        ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, r)), c.texte);
        if (c.texte)
            continue;
        const double n = c.angle / (6 * c.t * c.k); // rpm
        EXPECT_NEAR(r.VitesseEntreeTrMin, n, 1e-12 * n);
        EXPECT_NEAR(r.VitesseEntree, n * 2 * pi / 60, 1e-12 * n);
        // The same drive with the field in step gives the same torques and powers.
        DonneesIndexeur a = d;
        a.VitesseEntreeIndexeur = n;
        CouplesIndexeur attendu;
        ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(a, loi, attendu)), 0);
        EXPECT_DOUBLE_EQ(r.CoupleEntree, attendu.CoupleEntree);
        EXPECT_DOUBLE_EQ(r.PuissancePointe, attendu.PuissancePointe);
        // Input power = output power at the peak: Te at the law's own speed.
        double sortie = 0;
        for (const PointCouples& p : r.Points)
            sortie = std::max(sortie, std::fabs(p.CoupleSortie * p.VitesseSortie));
        EXPECT_NEAR(r.PuissancePointe * 1000, sortie, 1e-9 * sortie);
        double entree = 0;
        for (const PointCouples& p : r.Points)
            entree = std::max(entree, std::fabs(p.CoupleEntree) * n * 2 * pi / 60);
        EXPECT_NEAR(entree, sortie, 1e-9 * sortie);
    }
}

TEST(CouplesDeLIndexeur, TempsEtVitesseSontLiesParLAngleEtLeTypeDeCame)
{
    EXPECT_DOUBLE_EQ(VitesseDeTempsIndexage(120, 0.5, 1), 40);
    EXPECT_DOUBLE_EQ(TempsIndexageDeVitesse(120, 40, 1), 0.5);
    EXPECT_DOUBLE_EQ(VitesseDeTempsIndexage(120, 0.5, 2), 20);
    EXPECT_EQ(VitesseDeTempsIndexage(0, 0.5, 1), 0);
    EXPECT_EQ(TempsIndexageDeVitesse(120, 0, 1), 0);
}

class LoiDeLIndexeur : public FenetreOuverteTest {
protected:
    void SetUp() override
    {
        FenetreOuverteTest::SetUp();
        ChargeLois();
    }
};

TEST_F(LoiDeLIndexeur, LaTroisiemeLoiSurLAngleDIndexage)
{
    const struct {
        double angle;
        int points;
    } cas[] = {{120, 120}, {90.5, 90}, {91.5, 92}, {8, 8}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.angle);
        LoiEntrainement l;
        ASSERT_FALSE(CalculeLoiIndexeur(*Etat.Lois, c.angle, l));
        EXPECT_EQ(l.NbPointsLoi, c.points);
        ASSERT_EQ(static_cast<int>(l.Points.size()), c.points + 1);
        EXPECT_NEAR(l.Points[0].Position, 0, 1e-9);
        EXPECT_NEAR(l.Points[static_cast<size_t>(c.points)].Position, 1, 1e-9);
        // The law is the drive's own: the open cam study is left alone.
        EXPECT_TRUE(*Etat.Came == CameEnCalcul{});
        EXPECT_NEAR(l.PositionLoiMaxi, 1, 1e-9);
        if (c.points > 1) {
            EXPECT_GT(l.VitesseLoiMaxi, 1);
            EXPECT_GT(l.AccelerationLoiMaxi, 0);
        }
    }
    // Less than one point, or no angle at all: nothing is evaluated.
    // Fewer intervals than the law of row 3 (MT: four quarter-waves of acceleration of
    // 1/8 of the span each) needs, 8: refused by the law engine rather than sized from rows
    // that miss its peak.
    for (double angle : {0.4, 0.0, -30.0, 7.0, 1.0}) {
        LoiEntrainement l;
        l.NbPointsLoi = 7;
        EXPECT_TRUE(CalculeLoiIndexeur(*Etat.Lois, angle, l)) << angle;
        EXPECT_EQ(l.NbPointsLoi, 7);
    }
}

// The drive's laws come from the catalogue it is given, whatever the program state holds:
// the same points from a copy of the program's catalogue once the program has none, and the
// law of row 3 of the catalogue given.
TEST_F(LoiDeLIndexeur, LaLoiVientDeLaTableDonnee)
{
    CatalogueLois lois = *Etat.Lois;
    LoiEntrainement avant;
    ASSERT_FALSE(CalculeLoiIndexeur(lois, 120, avant));
    LoiCouples couplesAvant;
    ASSERT_FALSE(LoiCouplesDessinee(lois, couplesAvant));
    Etat.Lois = std::make_shared<const CatalogueLois>();

    LoiEntrainement l;
    ASSERT_FALSE(CalculeLoiIndexeur(lois, 120, l));
    ASSERT_EQ(l.Points.size(), avant.Points.size());
    for (size_t i = 0; i < l.Points.size(); ++i)
        EXPECT_EQ(l.Points[i].Acceleration, avant.Points[i].Acceleration) << i;
    LoiCouples couples;
    ASSERT_FALSE(LoiCouplesDessinee(lois, couples));
    EXPECT_EQ(couples.NomLoi, lois.TableLois[3].NomLoi);
    EXPECT_EQ(couples.Ca, couplesAvant.Ca);
    EXPECT_EQ(couples.Cv, couplesAvant.Cv);

    // Another law in row 3 of the table given: its own name and peaks.
    const std::vector<DefinitionLoi>::const_iterator cyc = std::find_if(
        lois.TableLois.begin() + 1, lois.TableLois.end(), [](const DefinitionLoi& d) { return d.NomLoi == "CYC"; });
    ASSERT_NE(cyc, lois.TableLois.end());
    ASSERT_NE(lois.TableLois[3].NomLoi, QStringLiteral("CYC"));
    lois.TableLois[3] = *cyc;
    ASSERT_FALSE(LoiCouplesDessinee(lois, couples));
    EXPECT_EQ(couples.NomLoi, QStringLiteral("CYC"));
    // The cycloid's peaks: 2 pi in acceleration, 2 in velocity.
    EXPECT_NEAR(couples.Ca, 2 * std::numbers::pi, 1e-4);
    EXPECT_NEAR(couples.Cv, 2, 1e-4);
}

// The mean power is the mean of |power| over the indexing time, taken from the law itself
// (between its points too), against the law in closed form: the modified trapezoid the
// program draws and the cycloid put in its place; studies where the output torque changes
// sign on the braking half (a heavy load, little friction) and where it does not.
TEST_F(LoiDeLIndexeur, LaPuissanceMoyenneEstLaMoyenneDeLaPuissanceSurLIndexage)
{
    CatalogueLois lois = *Etat.Lois;
    const auto cyc = std::find_if(lois.TableLois.begin() + 1, lois.TableLois.end(),
                                  [](const DefinitionLoi& d) { return d.NomLoi == "CYC"; });
    ASSERT_NE(cyc, lois.TableLois.end());
    CatalogueLois cycloide = lois;
    cycloide.TableLois[3] = *cyc;
    struct Loi {
        const CatalogueLois* lois;
        PointCinematique (*ferme)(double);
    };
    struct Etude {
        double J, Cf, Ct, S, angle, k, t;
    } etudes[] = {{0.5, 2, 3, 8, 120, 1, 120 / 6.0 / 60}, // 60 rpm
                  {0.5, 10, 20, 8, 120, 1, 0.5},
                  {2, 0, 0, 4, 150, 2, 0.8},
                  {0, 25, 0, 6, 90, 1, 0.3}};
    for (const Loi& l : {Loi{&lois, TrapezeFerme}, Loi{&cycloide, CycloideFermee}}) {
        LoiCouples loi;
        ASSERT_FALSE(LoiCouplesDessinee(*l.lois, loi));
        SCOPED_TRACE(loi.NomLoi.toStdString());
        // The law is the one its points sample.
        ASSERT_TRUE(loi.Continue);
        for (size_t j = 0; j < loi.Points.size(); j += 37) {
            const PointCinematique p = loi.Continue(static_cast<double>(j) / (loi.Points.size() - 1));
            const PointCinematique q = l.ferme(static_cast<double>(j) / (loi.Points.size() - 1));
            EXPECT_NEAR(p.Vitesse, q.Vitesse, 1e-9) << j;
            EXPECT_NEAR(p.Acceleration, q.Acceleration, 1e-9) << j;
        }
        for (const Etude& e : etudes) {
            SCOPED_TRACE(testing::Message() << e.J << ' ' << e.Cf << ' ' << e.Ct << ' ' << e.t);
            DonneesIndexeur d = Exemple();
            d.MomentInertie = e.J;
            d.CoupleFriction = e.Cf;
            d.CoupleTravail = e.Ct;
            d.NombreStops = e.S;
            d.AngleIndexageCame = e.angle;
            d.FacteurTypeCame = e.k;
            d.TempsIndexage = e.t;
            d.DemarragesMinute = 0;
            CouplesIndexeur c;
            ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, c)), 0);
            const double attendu = MoyennePuissance(d, l.ferme);
            EXPECT_NEAR(c.PuissanceMoyenne, attendu, 1e-7 * attendu);
            // The energy of one index over its time is no more than the peak.
            EXPECT_LE(c.PuissanceMoyenne, c.PuissancePointe);
        }
    }
    // The drive's own example: 0.5 kgm², 2 + 3 N·m, 8 stops, 120 degrees at 60 rpm.
    Etude e = etudes[0];
    DonneesIndexeur d = Exemple();
    d.MomentInertie = e.J;
    d.CoupleFriction = e.Cf;
    d.CoupleTravail = e.Ct;
    d.TempsIndexage = e.t;
    EXPECT_NEAR(MoyenneTrapeze(d), 0.0479, 5e-5);
}

// The 3-4-5 polynomial: its peaks fall at irrational x, never on a point of the law.
PointCinematique Polynome345(double x)
{
    return {x * x * x * (10 - 15 * x + 6 * x * x), 30 * x * x * (1 - x) * (1 - x), 60 * x * (1 - x) * (1 - 2 * x)};
}

TEST(CouplesDeLIndexeur, LaPuissanceDePointeEstCelleDeLaLoiEntreSesPoints)
{
    constexpr int n = 720;
    std::vector<PointCinematique> points;
    for (int j = 0; j <= n; ++j)
        points.push_back(Polynome345(static_cast<double>(j) / n));
    LoiCouples loi = LoiCouplesDePoints(QStringLiteral("345"), points);
    loi.Continue = Polynome345;
    loi.Ca = 10 / std::sqrt(3.0);
    DonneesIndexeur d = Exemple();
    d.MomentInertie = 0.5;
    d.CoupleFriction = 2;
    d.CoupleTravail = 3;
    d.DemarragesMinute = 0;
    CouplesIndexeur c;
    ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, loi, c)), 0);
    // The power balance at x, and its peak by a fine sweep refined by halving steps.
    const double pi = std::numbers::pi, t = d.TempsIndexage, pas = 2 * pi / d.NombreStops;
    const double J = d.MomentInertie + 0.01;
    const auto puissance = [&](double x) {
        const PointCinematique p = Polynome345(x);
        return std::fabs((d.CoupleFriction + d.CoupleTravail + 1.4 * J * pas * p.Acceleration / (t * t)) * pas
                         * p.Vitesse / t);
    };
    double xm = 0, pm = 0;
    for (int i = 0; i <= 1000000; ++i)
        if (const double x = i / 1e6; puissance(x) > pm)
            pm = puissance(x), xm = x;
    for (double h = 1e-6; h > 1e-15; h /= 2)
        for (double x : {xm - h, xm + h})
            if (puissance(x) > pm)
                pm = puissance(x), xm = x;
    double lignes = 0;
    for (int j = 0; j <= n; ++j)
        lignes = std::max(lignes, puissance(static_cast<double>(j) / n));
    // The points alone fall measurably short: the figure must come from between them.
    ASSERT_LT(lignes, pm * (1 - 1e-8));
    EXPECT_NEAR(c.PuissancePointe, pm / 1000, 1e-10 * pm / 1000);
    EXPECT_NEAR(c.CoupleEntree * c.VitesseEntree, pm, 1e-10 * pm);
}

class IndexeurFenetre : public LoiDeLIndexeur {
protected:
    Indexeur* OuvreIndexeur()
    {
        // A drive computed by the case before is let go unasked: each case starts afresh.
        FermeZezarodododAdmis();
        EXPECT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
        return IndexeurOuvert();
    }
    // A whole value given to a field and read, as leaving it reads it (without the check of
    // its leaving, which the cases that leave by real keys prove).
    static void Tape(Indexeur* f, const char* champ, const char* texte)
    {
        QLineEdit* c = f->Champ(QString::fromLatin1(champ));
        c->setText(QString::fromLatin1(texte));
        c->setModified(true); // as typed
        f->LitChamp(c->objectName());
    }
    static QString Valeur(Indexeur* f, const char* label) { return f->Label(QString::fromLatin1(label))->text(); }
    // Results greyed: of other values than the fields show.
    static bool Grise(Indexeur* f, const char* label) { return !f->Label(QString::fromLatin1(label))->isEnabled(); }
    void Remplit(Indexeur* f)
    {
        for (const auto& [champ, texte] : {std::pair{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"},
                                           {"Text5", "120"}, {"Text6", "0.5"}, {"Text8", "30"}})
            Tape(f, champ, texte);
    }
};

TEST_F(IndexeurFenetre, LesResultatsSuiventLaSaisie)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), Texte(144));
    EXPECT_FALSE(ficImprimer);
    EXPECT_FALSE(bouton13);
    EXPECT_EQ(f->Champ(QStringLiteral("Text9"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->Imprimer->isEnabled());
    EXPECT_FALSE(f->Picture1->isVisibleTo(f));
    // The drive is sized with the law it draws, the table's third: its name and coefficients.
    EXPECT_EQ(Valeur(f, "Label42"), Etat.Lois->TableLois[3].NomLoi);
    EXPECT_EQ(Valeur(f, "Label42"), QStringLiteral("MT"));
    EXPECT_EQ(Valeur(f, "Label22"), QStringLiteral("4.888"));
    EXPECT_EQ(Valeur(f, "Label23"), QStringLiteral("2"));

    Tape(f, "Text1", "0.5");
    Tape(f, "Text2", "10");
    Tape(f, "Text3", "20");
    Tape(f, "Text4", "8");
    EXPECT_TRUE(f->Picture1->isVisibleTo(f)); // the turret with its eight slots
    EXPECT_FALSE(f->Picture1->Vierge());
    EXPECT_TRUE(Valeur(f, "Label26").isEmpty()); // no time yet
    Tape(f, "Text5", "120");
    Tape(f, "Text6", "0.5");
    EXPECT_EQ(f->Champ(QStringLiteral("Text7"))->text(), QStringLiteral("40"));
    EXPECT_EQ(Valeur(f, "Label26"), QStringLiteral("40.96"));
    EXPECT_EQ(Valeur(f, "Label28"), QStringLiteral("26.82"));
    EXPECT_FALSE(f->Imprimer->isEnabled()); // no starts per minute yet
    Tape(f, "Text8", "30");
    EXPECT_EQ(Valeur(f, "Label30"), QStringLiteral("35.14"));
    EXPECT_EQ(Valeur(f, "Label34"), QStringLiteral("0.11"));
    // The mean of |power| over the index, as the law runs (half the peak would show 0.0562).
    EXPECT_NEAR(Val(Valeur(f, "Label37")), MoyenneTrapeze(Exemple()), 5e-5);
    EXPECT_NE(Valeur(f, "Label37"), QStringLiteral("0.0562"));
    EXPECT_TRUE(f->Imprimer->isEnabled());
    EXPECT_TRUE(bouton13);

    // The speed rewrites the time; the cam type keeps the time typed and rewrites the speed.
    Tape(f, "Text7", "40");
    EXPECT_EQ(f->Champ(QStringLiteral("Text6"))->text(), QStringLiteral("0.5"));
    Tape(f, "Text6", "0.5");
    // 20 starts a minute, within the speed the second cam type halves.
    Tape(f, "Text8", "20");
    Tape(f, "Text9", "2");
    EXPECT_EQ(f->Champ(QStringLiteral("Text7"))->text(), QStringLiteral("20"));
    EXPECT_EQ(f->Champ(QStringLiteral("Text6"))->text(), QStringLiteral("0.5"));
    EXPECT_EQ(Valeur(f, "Label28"), QStringLiteral("53.63"));
    // No stops typed as 0: no stops kept (nothing hidden behind the field), its results no longer
    // show as current beside the field, nor can they be printed; the stops typed back bring them back.
    Tape(f, "Text4", "0");
    EXPECT_DOUBLE_EQ(f->Donnees().NombreStops, 0);
    EXPECT_TRUE(Grise(f, "Label26") || Valeur(f, "Label26").isEmpty());
    EXPECT_FALSE(f->Imprimer->isEnabled());
    Tape(f, "Text4", "8");
    EXPECT_EQ(Valeur(f, "Label28"), QStringLiteral("53.63"));
    EXPECT_TRUE(f->Imprimer->isEnabled());
    // A time of 0 computes nothing: the results go at once, print with them.
    Tape(f, "Text6", "0");
    EXPECT_TRUE(Grise(f, "Label26"));
    EXPECT_FALSE(f->Imprimer->isEnabled());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());

    DialoguesScriptes::AjouteReponse(Reponse::Ok); // the time typed, not computed, is let go
    f->Quitter_Click();
    EXPECT_TRUE(ficImprimer);
    EXPECT_EQ(IndexeurOuvert(), nullptr);
}

// 1e999 pasted with Ctrl+V into any field: the results of the values before stay on show,
// greyed, never blank nor inf or NaN, and do not print; the value typed back brings them back.
TEST_F(IndexeurFenetre, UnNombreHorsPlageCollePerimeLesResultatsSansLesVider)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Remplit(f);
    const char* const resultats[] = {"Label26", "Label28", "Label30", "Label34"};
    std::vector<QString> avant;
    for (const char* r : resultats)
        avant.push_back(Valeur(f, r));
    ASSERT_FALSE(avant[0].isEmpty());
    for (const char* champ : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8"}) {
        SCOPED_TRACE(champ);
        QLineEdit* c = f->Champ(QString::fromLatin1(champ));
        const QString tape = c->text();
        c->setFocus();
        c->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("1e999"));
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(c->text(), QStringLiteral("1e999"));
        for (size_t k = 0; k < std::size(resultats); ++k) {
            EXPECT_EQ(Valeur(f, resultats[k]), avant[k]) << resultats[k];
            EXPECT_TRUE(Grise(f, resultats[k])) << resultats[k];
        }
        EXPECT_FALSE(f->Imprimer->isEnabled());
        Tape(f, champ, tape.toLatin1().constData());
        EXPECT_EQ(Valeur(f, "Label26"), avant[0]);
        EXPECT_FALSE(Grise(f, "Label26"));
        EXPECT_TRUE(f->Imprimer->isEnabled());
    }
    DialoguesScriptes::Efface();
}

// A field changed without a key (the context menu's Delete, or the program): the results
// of the value before do not stay on show, nor can they be printed.
TEST_F(IndexeurFenetre, UnChampChangeSansToucheEffaceLesResultats)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Remplit(f);
    ASSERT_FALSE(Valeur(f, "Label26").isEmpty());
    ASSERT_TRUE(f->Imprimer->isEnabled());
    QLineEdit* vitesse = f->Champ(QStringLiteral("Text5"));
    vitesse->selectAll();
    const QPoint centre = vitesse->rect().center();
    QContextMenuEvent evenement(QContextMenuEvent::Mouse, centre, vitesse->mapToGlobal(centre));
    QApplication::sendEvent(vitesse, &evenement);
    QApplication::processEvents();
    QMenu* menu = nullptr;
    for (QMenu* m : vitesse->findChildren<QMenu*>())
        if (m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String("Delete"))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    QApplication::processEvents();
    ASSERT_TRUE(vitesse->text().isEmpty());
    EXPECT_TRUE(Grise(f, "Label26"));
    EXPECT_TRUE(Grise(f, "Label30"));
    EXPECT_FALSE(f->Imprimer->isEnabled());
    Tape(f, "Text5", "120");
    ASSERT_FALSE(Valeur(f, "Label26").isEmpty());
    f->Champ(QStringLiteral("Text8"))->setText(QStringLiteral("60"));
    EXPECT_TRUE(Grise(f, "Label30"));
    EXPECT_FALSE(f->Imprimer->isEnabled());
    f->Quitter_Click();
}

TEST_F(IndexeurFenetre, PlusDeDepartsQueLaVitesseDEntreeEstSignaleEnQuittantLeChamp)
{
    Indexeur* f = OuvreIndexeur();
    MontreActive(f->window());
    Remplit(f);
    Tape(f, "Text7", "30");
    // Left with Tab, as a person leaves it.
    ::Saisit(f->Champ(QStringLiteral("Text8")), QStringLiteral("31"));
    DialoguesScriptes::Efface();
    Tab();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(98) + '\n' + Texte(99) + '\n' + Texte(100));
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
    EXPECT_FALSE(Valeur(f, "Label26").isEmpty()); // the results stay
    // A rule between fields holds nobody: Tab went on.
    EXPECT_NE(Focus(), f->Champ(QStringLiteral("Text8")));
    ::Saisit(f->Champ(QStringLiteral("Text8")), QStringLiteral("30"));
    DialoguesScriptes::Efface();
    Tab();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

// The same limit on leaving the starts-per-minute field: k N, N from the typed time, for
// k = 0.5, 1 and 2, just below (no message) and just above (the message, the focus back).
TEST_F(IndexeurFenetre, LaLimiteDesDepartsSuitLeTypeDeCame)
{
    const struct {
        const char *angle, *k, *t;
        double angleV, kV, tV;
    } cas[] = {{"90", "2", "0.3", 90, 2, 0.3}, {"300", "0.5", "1", 300, 0.5, 1}, {"120", "1", "0.5", 120, 1, 0.5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.k);
        const double limite = c.kV * (c.angleV / (6 * c.tV * c.kV));
        for (const auto& [z, refuse] : {std::pair{limite - 0.01, false}, {limite + 0.01, true}}) {
            Indexeur* f = OuvreIndexeur();
            MontreActive(f->window());
            Remplit(f);
            Tape(f, "Text5", c.angle);
            Tape(f, "Text9", c.k);
            Tape(f, "Text6", c.t);
            ::Saisit(f->Champ(QStringLiteral("Text8")), QString::number(z, 'f', 2));
            DialoguesScriptes::Efface();
            Tab();
            if (!refuse) {
                EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << z;
                EXPECT_FALSE(Valeur(f, "Label30").isEmpty());
                continue;
            }
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << z;
            EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(98) + '\n' + Texte(99) + '\n' + Texte(100));
            EXPECT_NE(Focus(), f->Champ(QStringLiteral("Text8")));
        }
    }
}

// The starts a minute against k N is a rule between fields: broken by the time (k 2, 90
// degrees, 0.3 s, 50 a minute; the time then 0.4 s: k N 37.5), it is said once as the time is
// left, and the person goes where they went: a click on the starts, or Tab to the speed, which
// mend it, gives that field the keys, its text selected, so that a digit typed at once replaces
// it and the time keeps what was typed; mended so, nothing more is said.
TEST_F(IndexeurFenetre, LaRegleDesDepartsLaisseAllerAuChampQuiLaRepare)
{
    const QString refus = Texte(98) + '\n' + Texte(99) + '\n' + Texte(100);
    for (const char* chemin : {"click on the starts", "Tab to the speed"}) {
        SCOPED_TRACE(chemin);
        const bool clic = std::string(chemin).starts_with("click");
        Indexeur* f = OuvreIndexeur();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        Remplit(f);
        Tape(f, "Text5", "90");
        Tape(f, "Text9", "2");
        Tape(f, "Text6", "0.3");
        Tape(f, "Text8", "50");
        QLineEdit* temps = f->Champ(QStringLiteral("Text6"));
        QLineEdit* remede = f->Champ(QString::fromLatin1(clic ? "Text8" : "Text7"));
        DialoguesScriptes::Efface();
        ::Saisit(temps, QStringLiteral("0.4"));
        if (clic)
            Clique(remede);
        else
            Tab();
        QApplication::processEvents();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, refus);
        EXPECT_EQ(Focus(), remede);
        EXPECT_EQ(remede->selectedText(), remede->text());
        // Fewer starts, or more speed: typed at once, it replaces what the field held.
        const QString chiffres = clic ? QStringLiteral("3") : QStringLiteral("90");
        ::Tape(chiffres);
        EXPECT_EQ(remede->text(), chiffres);
        EXPECT_EQ(temps->text(), QStringLiteral("0.4"));
        Tab();
        QApplication::processEvents();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        FermeZezarodododAdmis();
    }
}

TEST_F(IndexeurFenetre, LaCourbeDeLoiSeDerouleQuandLaTourelleTourneDUnPas)
{
    Indexeur* f = OuvreIndexeur();
    // Without a speed the button does nothing.
    Tape(f, "Text4", "8");
    Tape(f, "Text5", "120");
    f->Dessin_Click();
    EXPECT_FALSE(f->AnimationEnCours());
    EXPECT_TRUE(f->Picture2->Vierge());
    Remplit(f);
    f->Dessin_Click();
    EXPECT_EQ(f->Loi().NbPointsLoi, 120);
    EXPECT_TRUE(f->AnimationEnCours());
    EXPECT_FALSE(f->Dessin->isVisibleTo(f));
    f->FinitAnimation();
    EXPECT_FALSE(f->AnimationEnCours());
    EXPECT_TRUE(f->Dessin->isVisibleTo(f));
    // Position curve: from the axis (position 0) to the top edge at the last point,
    // a third of the width plus 2 mm.
    const double W = f->Picture2->ScaleWidth(), H = f->Picture2->ScaleHeight();
    const double xFin = 2 + 120 * W / 360;
    EXPECT_EQ(f->Picture2->Pixel(xFin, 0.1), QColor(0, 0, 0));
    EXPECT_EQ(f->Picture2->Pixel(xFin + 3, 0.1), QColor(255, 255, 255));
    EXPECT_EQ(f->Picture2->Pixel(W - 1, H / 2), QColor(0, 0, 0)); // the axis
    EXPECT_TRUE(f->Picture1->isVisibleTo(f));
    EXPECT_FALSE(f->Picture1->Vierge());
}

TEST_F(IndexeurFenetre, LeRapportListeLesChampsTelsQueSaisisEtLesResultatsTelsQueMontres)
{
    Indexeur* f = OuvreIndexeur();
    Remplit(f);
    // The main window's print command reaches the window in front.
    ImprimeDevant(f);
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<QString> lignes = Textes(pages[0]);
    auto ligne = [](int texte, const QString& reste) {
        return QString(10, ' ') + Cadre(texte, 35) + QStringLiteral(" : ") + reste;
    };
    EXPECT_TRUE(Contient(lignes, ligne(266, QStringLiteral("0.5 kg·m²"))));
    EXPECT_TRUE(Contient(lignes, ligne(269, QStringLiteral("8"))));
    EXPECT_TRUE(Contient(lignes, ligne(270, QStringLiteral("120 ") + Texte(173))));
    // The speed the window worked out from the time, marked so.
    EXPECT_TRUE(Contient(lignes, ligne(273, QStringLiteral("40 ") + Texte(401) + ' ' + Texte(1100))));
    EXPECT_TRUE(Contient(lignes, ligne(272, QStringLiteral("0.5 ") + Texte(287))));
    EXPECT_TRUE(Contient(lignes, ligne(275, QStringLiteral("40.96 N·m"))));
    EXPECT_TRUE(Contient(lignes, ligne(236, QStringLiteral("35.14 N·m"))));
    // The mean of |power| over the index, as the window shows it, captioned as over the index.
    EXPECT_NEAR(Val(Valeur(f, "Label37")), MoyenneTrapeze(Exemple()), 5e-5);
    EXPECT_TRUE(Contient(lignes, ligne(1870, Valeur(f, "Label37") + QStringLiteral(" kW"))));
    for (const QString& l : lignes)
        if (l.contains(QStringLiteral(" : ")))
            EXPECT_EQ(l.indexOf(QStringLiteral(" : ")), 45) << l.toStdString();
    // The title is bold and underlined, the rest plain.
    bool titre = false;
    for (const OperationImprimee& o : pages[0].operations)
        if (o.genre == OperationImprimee::Texte && o.texte.contains(Texte(141)))
            titre = o.gras && o.souligne;
    EXPECT_TRUE(titre);
    // Nothing to save: the window tells of no save.
    const std::optional<TravailSuivi> travail = TravailDe(f);
    ASSERT_TRUE(travail);
    EXPECT_FALSE(travail->enregistre);
}

} // namespace

namespace {

using EnregistrementIndexeur = FenetreOuverteTest;

TEST_F(EnregistrementIndexeur, ChaqueMecanismeDeLaBarreOuvreSaFenetre)
{
    for (const CleMecanisme& m : ClesMecanismes()) {
        const QString fenetre = QString::fromLatin1(m.fenetre);
        SCOPED_TRACE(fenetre.toStdString());
        ASSERT_EQ(ServicesGene.Ouvertures.count(fenetre), 1u);
        ASSERT_TRUE(OuvreMecanisme(fenetre));
        // The window that opened tells print how to reach it.
        QWidget* ouverte = fenetre == QLatin1String("Indexeur") ? static_cast<QWidget*>(IndexeurOuvert())
                                                                : FenetreOuverte(fenetre);
        const std::optional<TravailSuivi> travail = TravailDe(ouverte);
        EXPECT_TRUE(travail && travail->imprime);
    }
}

} // namespace

// The shown window: the first field waits cyan with the focus and turns white when the
// user leaves it (no style sheet outlives the focus).
TEST_F(IndexeurFenetre, PremierChampCyanSeulementAvecLeFocus)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    QLineEdit* text1 = f->Champ(QStringLiteral("Text1"));
    ASSERT_EQ(Focus(), text1);
    EXPECT_EQ(FondAffiche(text1), QColor(0, 255, 255));
    Clique(f->Champ(QStringLiteral("Text2")));
    EXPECT_EQ(FondAffiche(text1), QColor(255, 255, 255));
    EXPECT_EQ(FondAffiche(f->Champ(QStringLiteral("Text2"))), QColor(0, 255, 255));
}

// Absurd values typed into the indexing drive change no result; the drawing and the
// printout refuse them with their range.
TEST_F(IndexeurFenetre, LesValeursAbsurdesSontRefuseesAvecLeurPlage)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    Remplit(f);
    ASSERT_FALSE(Valeur(f, "Label28").isEmpty());
    const struct {
        const char* champ;
        const char* texte;
        GrandeurPhysique grandeur;
    } cas[] = {{"Text1", "nan", GrandeurPhysique::Inertie},  {"Text2", "inf", GrandeurPhysique::CoupleCapacite},
               {"Text4", "1e20", GrandeurPhysique::NbArrets}, {"Text5", "1e9", GrandeurPhysique::AngleIndexage},
               {"Text6", "-0.5", GrandeurPhysique::Temps},   {"Text8", "abc", GrandeurPhysique::VitesseRotation}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.texte);
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        const QString avant = champ->text();
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        // Results come only from numbers of the range: never inf, NaN or an overflow.
        for (const char* label : {"Label26", "Label28", "Label30", "Label34", "Label37"}) {
            const QString t = Valeur(f, label);
            EXPECT_TRUE(t.isEmpty() || (NombreStrict(t) && std::fabs(*NombreStrict(t)) < 1e9)) << label << " " << t.toStdString();
        }
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Dessin, Qt::LeftButton);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      MessagePlage(QString::fromLatin1(c.texte), c.grandeur), champ, &raison))
            << raison.toStdString();
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(QString::fromLatin1(c.texte)));
        EXPECT_FALSE(f->Picture2->isVisibleTo(f) && f->Dessin->isHidden());
        champ->setText(avant);
    }
}

// A value refused is named, with its range, as the user leaves its field for another one;
// a time or speed the window wrote from a value since refused does not stay.
TEST_F(IndexeurFenetre, UnChampRefuseEstNommeQuandOnLeQuitte)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Remplit(f);
    ASSERT_FALSE(Valeur(f, "Label26").isEmpty());
    const struct {
        const char* champ;
        const char* texte;
        GrandeurPhysique grandeur;
        const char* associe; // the field the window wrote from it, emptied
    } cas[] = {// The time was typed, not worked out from the speed: it stays.
               {"Text7", "1e-300", GrandeurPhysique::VitesseRotation, nullptr},
               {"Text4", "abc", GrandeurPhysique::NbArrets, nullptr},
               {"Text6", "1e-9", GrandeurPhysique::Temps, "Text7"},
               {"Text1", "-2", GrandeurPhysique::Inertie, nullptr},
               // Friction only ever holds the table back: it has no sign to give.
               {"Text2", "-3", GrandeurPhysique::CoupleCapacite, nullptr}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.texte);
        Remplit(f);
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        Clique(champ);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        Clique(f->Champ(qstrcmp(c.champ, "Text1") == 0 ? QStringLiteral("Text2") : QStringLiteral("Text1")));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      MessagePlage(QString::fromLatin1(c.texte), c.grandeur), champ, &raison))
            << raison.toStdString();
        EXPECT_TRUE(Grise(f, "Label26"));
        if (c.associe)
            EXPECT_TRUE(f->Champ(QString::fromLatin1(c.associe))->text().isEmpty())
                << f->Champ(QString::fromLatin1(c.associe))->text().toStdString();
        else
            EXPECT_EQ(f->Champ(QStringLiteral("Text6"))->text(), QStringLiteral("0.5"));
    }
}

// Without starts per minute there is no fatigue torque: none is shown, and print names the
// field; the inertia of the drive's own output added to the load is written out.
TEST_F(IndexeurFenetre, SansDepartsParMinuteNiCoupleDeFatigueNiImpression)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Remplit(f);
    EXPECT_EQ(Valeur(f, "Label30"), QStringLiteral("35.14"));
    QLineEdit* departs = f->Champ(QStringLiteral("Text8"));
    Clique(departs);
    departs->selectAll();
    QTest::keyClick(departs, Qt::Key_Delete);
    // Not read while typed: the results of 30 stay, greyed, until the value is used.
    EXPECT_EQ(Valeur(f, "Label30"), QStringLiteral("35.14"));
    EXPECT_TRUE(Grise(f, "Label30"));
    DialoguesScriptes::Efface();
    ImprimeDevant(f);
    EXPECT_TRUE(Valeur(f, "Label30").isEmpty()) << Valeur(f, "Label30").toStdString();
    EXPECT_EQ(Valeur(f, "Label26"), QStringLiteral("40.96"));
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                  MessagePlage(QString(), GrandeurPhysique::VitesseRotation), departs, &raison))
        << raison.toStdString();

    // The added inertia, on screen and on paper.
    const QString ajout = Texte(821);
    bool montre = false;
    for (QLabel* l : f->findChildren<QLabel*>())
        montre = montre || (l->isVisible() && l->text() == ajout);
    EXPECT_TRUE(montre);
    Tape(f, "Text8", "30");
    DialoguesScriptes::Efface();
    ImprimeDevant(f);
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    EXPECT_TRUE(Contient(Textes(ImprimanteScriptee::Documents()[0].pages[0]), QString(10, ' ') + ajout));
}

// A time or a cam type of 0 is no value the drive can take: leaving the field refuses it
// with its range, as "abc" or 1e12 are, and the focus stays on it; a print asked while the
// results are missing names the field that keeps them away, never "calculate first" in a
// window without Calculate.
TEST_F(IndexeurFenetre, UnTempsOuUnTypeDeCameNulEstRefuseAvecSaPlage)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    const struct {
        const char* champ;
        const char* texte;
        GrandeurPhysique grandeur;
    } cas[] = {{"Text6", "0", GrandeurPhysique::Temps},     {"Text6", "0.000", GrandeurPhysique::Temps},
               {"Text9", "0", GrandeurPhysique::TypeCame},  {"Text9", "", GrandeurPhysique::TypeCame},
               {"Text9", "-1", GrandeurPhysique::TypeCame}, {"Text9", "abc", GrandeurPhysique::TypeCame}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = \"" + c.texte + "\"");
        Remplit(f);
        Tape(f, "Text9", "1");
        ASSERT_FALSE(Valeur(f, "Label26").isEmpty());
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        Clique(champ);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        Clique(f->Champ(QStringLiteral("Text7")));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      MessagePlage(QString::fromLatin1(c.texte), c.grandeur), champ, &raison))
            << raison.toStdString();
        EXPECT_EQ(Focus(), champ);
        EXPECT_TRUE(Grise(f, "Label26") || Valeur(f, "Label26").isEmpty());
        // The printout says the same of the same field.
        DialoguesScriptes::Efface();
        ImprimeDevant(f);
        EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      MessagePlage(QString::fromLatin1(c.texte), c.grandeur), champ, &raison))
            << raison.toStdString();
    }
    // An empty time waits for the speed to give it; left so, print names it with its range.
    Remplit(f);
    Tape(f, "Text9", "1");
    QLineEdit* temps = f->Champ(QStringLiteral("Text6"));
    Clique(temps);
    temps->selectAll();
    QTest::keyClick(temps, Qt::Key_Delete);
    DialoguesScriptes::Efface();
    Clique(f->Champ(QStringLiteral("Text8")));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    ImprimeDevant(f);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                  MessagePlage(QString(), GrandeurPhysique::Temps), temps, &raison))
        << raison.toStdString();
    EXPECT_NE(DialoguesScriptes::Messages()[0].texte, Texte(TexteCalculerDAbord));
    EXPECT_EQ(Focus(), temps);
    // The speed typed and left gives the time back, and the results with it.
    QLineEdit* vitesse = f->Champ(QStringLiteral("Text7"));
    Clique(vitesse);
    vitesse->selectAll();
    QTest::keyClicks(vitesse, QStringLiteral("40"));
    EXPECT_TRUE(temps->text().isEmpty());
    QTest::keyClick(vitesse, Qt::Key_Tab);
    EXPECT_EQ(temps->text(), QStringLiteral("0.5"));
    EXPECT_EQ(Valeur(f, "Label26"), QStringLiteral("40.96"));
}

// The drive sizes and draws with its own law, from the program's catalogue: the open cam
// study, whatever it holds, is left as it was, whole.
TEST_F(IndexeurFenetre, LaLoiDeLEntrainementLaisseLEtudeDeCameTelleQuelle)
{
    Etat.Came->Type = TypeCame::Lineaire;
    Etat.Came->PointsParDegre = 3;
    Etat.Came->NbSegments = 1;
    Etat.Came->Segments.assign(2, SegmentLoi{});
    Etat.Came->Segments[1].NomLoi = QStringLiteral("CYC");
    Etat.Came->Segments[1].Duree = 90;
    Etat.Came->PointsAngulaires.assign(3, PointCinematique{0.25, 0.5, 0.75});
    const CameEnCalcul avant = *Etat.Came;
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    Remplit(f);
    QTest::mouseClick(f->Dessin, Qt::LeftButton);
    f->FinitAnimation();
    ASSERT_EQ(f->Loi().NbPointsLoi, 120);
    EXPECT_EQ(Valeur(f, "Label42"), QStringLiteral("MT"));
    EXPECT_TRUE(*Etat.Came == avant);
}

// The law curve keeps every point in its picture: the modified trapezoid's acceleration
// stays on its negative plateau along the bottom row, never one pixel below it.
TEST_F(IndexeurFenetre, LaCourbeDeLoiResteDansSonImage)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    Remplit(f);
    ASSERT_EQ(Etat.Lois->TableLois[3].NomLoi, QStringLiteral("MT"));
    f->Dessin_Click();
    f->FinitAnimation();
    const ImageDessin& p = *f->Picture2;
    const QImage& image = p.Image();
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    const double pixel = H / image.height();
    int basses = 0;
    for (int i = 1; i <= f->Loi().NbPointsLoi; ++i) {
        const double x = i * W / 360 + 2;
        const double a = f->Loi().Points[static_cast<size_t>(i)].Acceleration / f->Loi().AccelerationLoiMaxi;
        // Where the curve should stand, and a red point in its column within a pixel of it.
        const double y = std::clamp(H / 2 - a * H / 2, 0.0, H - pixel);
        bool vu = false;
        for (double dy : {-pixel, 0.0, pixel})
            vu = vu || (y + dy >= 0 && y + dy < H && p.Pixel(x, y + dy) == QColor(255, 0, 0));
        EXPECT_TRUE(vu) << "point " << i << " acceleration " << a;
        if (a < -1 + 1e-9) {
            ++basses;
            EXPECT_EQ(p.Pixel(x, H - pixel / 2), QColor(255, 0, 0)) << "point " << i;
        }
    }
    EXPECT_GT(basses, 0);
}

namespace {

// Fields typed as a person types them: a click, the text selected, the keys, then Tab.
void Saisie(Indexeur* f, const std::vector<std::pair<const char*, const char*>>& valeurs)
{
    for (const auto& [champ, texte] : valeurs)
        ::SaisitEtQuitte(f->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
}

} // namespace

// A new angle keeps the time and rewrites the speed: the speed on screen, the one the
// starts per minute are checked against and the one on paper are those of the torques.
TEST_F(IndexeurFenetre, LaVitesseMontreeVerifieeEtImprimeeEstCelleDesCouples)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Saisie(f, {{"Text1", "1.2"}, {"Text2", "4"}, {"Text3", "9"}, {"Text4", "12"}, {"Text5", "150"}, {"Text6", "0.6"}});
    QLineEdit* vitesse = f->Champ(QStringLiteral("Text7"));
    EXPECT_EQ(vitesse->text(), QStringLiteral("41.67"));
    Saisie(f, {{"Text5", "120"}});
    const double n = 120 / (6 * 0.6); // rpm, the cam turning 120 degrees in 0.6 s
    EXPECT_EQ(vitesse->text(), QStringLiteral("33.33"));
    EXPECT_NEAR(f->Couples().VitesseEntreeTrMin, n, 1e-9);
    // Peak power is the largest input torque times the input speed shown.
    const double pi = std::numbers::pi;
    const double p = f->Couples().CoupleEntree * Val(vitesse->text()) * 2 * pi / 60 / 1000;
    EXPECT_NEAR(p, f->Couples().PuissancePointe, 5e-4 * f->Couples().PuissancePointe);
    // 40 starts a minute lie between the speed shown before (41.67) and the real one.
    QLineEdit* departs = f->Champ(QStringLiteral("Text8"));
    ::Saisit(departs, QStringLiteral("40"));
    DialoguesScriptes::Efface();
    Tab();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(98) + '\n' + Texte(99) + '\n' + Texte(100));
    EXPECT_NE(Focus(), departs);
    EXPECT_FALSE(f->Imprimer->isEnabled());
    ::SaisitEtQuitte(departs, QStringLiteral("30"));
    ASSERT_TRUE(f->Imprimer->isEnabled());
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Imprimer, Qt::LeftButton);
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    auto ligne = [](int texte, const QString& reste) {
        return QString(10, ' ') + Cadre(texte, 35) + QStringLiteral(" : ") + reste;
    };
    const std::vector<QString> lignes = Textes(ImprimanteScriptee::Documents()[0].pages[0]);
    EXPECT_TRUE(Contient(lignes, ligne(273, QStringLiteral("33.33 ") + Texte(401) + ' ' + Texte(1100))));
    EXPECT_TRUE(Contient(lignes, ligne(272, QStringLiteral("0.6 ") + Texte(287))));
}

// A value the drive cannot take is refused as the user leaves its field by the keyboard,
// also for the last field (whose Enter goes to Quitter): named with its range, the focus
// back on it, the results greyed and not printable.
TEST_F(IndexeurFenetre, UnChampQuitteAuClavierEstRefuseAvecSaPlage)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    const struct {
        const char* champ;
        const char* texte;
        bool entree; // left with Enter, else Tab
        GrandeurPhysique grandeur;
    } cas[] = {{"Text8", "-5", true, GrandeurPhysique::VitesseRotation},
               {"Text8", "-5", false, GrandeurPhysique::VitesseRotation},
               {"Text4", "0", false, GrandeurPhysique::NbArrets},
               {"Text4", "0", true, GrandeurPhysique::NbArrets},
               {"Text5", "0", true, GrandeurPhysique::AngleIndexage},
               {"Text5", "0.3", false, GrandeurPhysique::AngleIndexage},
               {"Text5", "-10", false, GrandeurPhysique::AngleIndexage}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.texte + (c.entree ? " Enter" : " Tab"));
        Remplit(f);
        ASSERT_TRUE(f->Imprimer->isEnabled());
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        ::Saisit(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        if (c.entree)
            Entree();
        else
            Tab();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      MessagePlage(QString::fromLatin1(c.texte), c.grandeur), champ, &raison))
            << raison.toStdString();
        EXPECT_EQ(Focus(), champ);
        // No results shown as current: greyed, or withdrawn with the value.
        EXPECT_TRUE(Grise(f, "Label26") || Valeur(f, "Label26").isEmpty());
        EXPECT_FALSE(f->Imprimer->isEnabled());
        // Nothing is computed from it, nor from the value the field held before: a refused
        // number of stops or angle is no value at all.
        EXPECT_NE(f->Donnees().DemarragesMinute, Val(QString::fromLatin1(c.texte)));
        EXPECT_EQ(f->Donnees().NombreStops, std::string(c.champ) == "Text4" ? 0 : 8);
        EXPECT_EQ(f->Donnees().AngleIndexageCame, std::string(c.champ) == "Text5" ? 0 : 120);
    }
}

// After a refusal said on Enter, the next Enter on the unchanged value says nothing more and
// goes where Enter goes over a value taken: on to the next field, its text selected; from the
// last field it stays, its text selected, never moving on to Quitter (whose Enter would close
// the drive). Tab moves on, unsaid.
TEST_F(IndexeurFenetre, LEntreeApresUnRefusVaOuLEntreeVaSurUneValeurPrise)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    for (const char* nom : {"Text8", "Text5"}) {
        SCOPED_TRACE(nom);
        Remplit(f);
        QLineEdit* champ = f->Champ(QString::fromLatin1(nom));
        ::Saisit(champ, QStringLiteral("-5"));
        DialoguesScriptes::Efface();
        Entree();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        ASSERT_EQ(Focus(), champ);
        Entree();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const bool dernier = QLatin1String(nom) == QLatin1String("Text8");
        if (dernier) {
            EXPECT_EQ(Focus(), champ);
            EXPECT_EQ(champ->selectedText(), QStringLiteral("-5"));
        } else {
            // The cam type follows the angle.
            EXPECT_EQ(Focus(), f->Champ(QStringLiteral("Text9")));
            EXPECT_EQ(f->Champ(QStringLiteral("Text9"))->selectedText(), f->Champ(QStringLiteral("Text9"))->text());
        }
        EXPECT_NE(Focus(), f->findChild<QWidget*>(QStringLiteral("Quitter")));
        // A value taken: 30 starts, or 120 degrees (30 would bring k N under the 30 starts).
        const QString pris = dernier ? QStringLiteral("30") : QStringLiteral("120");
        ::Saisit(champ, pris);
        EXPECT_EQ(champ->text(), pris);
        Entree();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        // Taken, Enter moves on; from the last field it has nowhere to go but stays.
        if (QLatin1String(nom) == QLatin1String("Text8"))
            EXPECT_EQ(Focus(), champ);
        else
            EXPECT_NE(Focus(), champ);
        // Refused again, then left by Tab: said once; the next Tab goes on, unsaid.
        champ->setFocus(Qt::OtherFocusReason);
        ::Saisit(champ, QStringLiteral("-5"));
        DialoguesScriptes::Efface();
        Tab();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        ASSERT_EQ(Focus(), champ);
        Tab();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_NE(Focus(), champ);
    }
}

// More starts per minute than the input speed is a refused value: nothing is computed from
// it, Print is not offered, and the main window's print says why and prints nothing.
TEST_F(IndexeurFenetre, DesDepartsAuDelaDeLaVitesseNeSontNiCalculesNiImprimes)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Remplit(f);
    Saisie(f, {{"Text7", "30"}});
    ASSERT_EQ(f->Champ(QStringLiteral("Text6"))->text(), QStringLiteral("0.67"));
    ASSERT_TRUE(f->Imprimer->isEnabled());
    Saisie(f, {{"Text8", "50"}});
    EXPECT_FALSE(f->Imprimer->isEnabled());
    EXPECT_TRUE(Grise(f, "Label30"));
    DialoguesScriptes::Efface();
    ImprimeDevant(f);
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    // Said after the caption of the field that mends it, the keys on it.
    EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte, Texte(98) + '\n' + Texte(99) + '\n' + Texte(100),
                                  f->Champ(QStringLiteral("Text8"))));
    EXPECT_EQ(Focus(), f->Champ(QStringLiteral("Text8")));
    // Within the speed again: current, printable, the fatigue torque of the value shown.
    Saisie(f, {{"Text8", "30"}});
    EXPECT_TRUE(f->Imprimer->isEnabled());
    EXPECT_NEAR(f->Couples().CoupleFatigue, f->Couples().CoupleSortie * std::pow(30.0 / 50, 0.3), 1e-9);
}

// The law curve with an angle of less than one law point refuses it by name, and draws
// nothing; the torques are not computed from it either.
TEST_F(IndexeurFenetre, LaCourbeRefuseUnAngleDeMoinsDUnPoint)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Remplit(f);
    for (const char* angle : {"0.3", "0.5"}) {
        SCOPED_TRACE(angle);
        QLineEdit* champ = f->Champ(QStringLiteral("Text5"));
        ::Saisit(champ, QString::fromLatin1(angle));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Dessin, Qt::LeftButton);
        // Read as the curve uses it: neither the angle typed nor the one before it, no angle.
        EXPECT_DOUBLE_EQ(f->Donnees().AngleIndexageCame, 0);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      MessagePlage(QString::fromLatin1(angle), GrandeurPhysique::AngleIndexage), champ,
                                      &raison))
            << raison.toStdString();
        EXPECT_FALSE(f->AnimationEnCours());
        EXPECT_TRUE(f->Picture2->Vierge());
    }
}

// After a refusal shown in a real message box, only the field that has the focus is cyan.
TEST_F(IndexeurFenetre, ApresUnRefusSeulLeChampDuFocusEstCyan)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    const QColor cyan(0, 255, 255);
    const struct {
        const char* champ;
        const char* texte;
        bool entree;
    } cas[] = {{"Text6", "0", false}, {"Text1", "-2", true}, {"Text4", "0", false}, {"Text8", "-5", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.texte);
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        // The field the focus was going to holds a value refused too: the focus sent back
        // passing through it is no leaving of it, and brings no second refusal.
        f->Champ(QStringLiteral("Text5"))->setText(QStringLiteral("0"));
        {
            BoitesAuClavier boites;
            ::Saisit(champ, QString::fromLatin1(c.texte));
            if (c.entree)
                Entree();
            else
                Tab();
            QApplication::processEvents();
            EXPECT_EQ(boites.Textes().size(), 1);
        }
        QApplication::processEvents();
        EXPECT_EQ(Focus(), champ);
        for (const char* nom : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text9", "Text6", "Text7", "Text8"}) {
            QLineEdit* autre = f->Champ(QString::fromLatin1(nom));
            EXPECT_EQ(FondAffiche(autre) == cyan, autre == champ) << nom;
        }
        ::Saisit(champ, QStringLiteral("1"));
        f->Champ(QStringLiteral("Text5"))->clear();
    }
}

// The paper read alone: the law and the assumptions the torques were computed with, every
// typed input as typed, a worked-out time to the digits a designer reads and marked so,
// the window's unit words; in the three languages.
TEST_F(IndexeurFenetre, LeRapportPorteLaLoiLesSaisiesTellesQuellesEtLesValeursCalculeesMarquees)
{
    for (const QString langue : {QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        ImpressionPdf pdf;
        Indexeur* f = OuvreIndexeur();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        // The speed typed: the time is worked out, 150 / (6 x 37) = 0.675675... s.
        Saisie(f, {{"Text1", "1.20"}, {"Text2", "4"}, {"Text3", "9.0"}, {"Text4", "12"}, {"Text5", "150"},
                   {"Text7", "37"}, {"Text8", "20"}});
        ASSERT_TRUE(f->Imprimer->isEnabled());
        QTest::mouseClick(f->Imprimer, Qt::LeftButton);
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        QStringList lignes;
        for (const QString& l : LignesLues(pdf.Fichiers()[0]))
            lignes << l.simplified();
        auto ligne = [&lignes](int texte, const QString& valeur) {
            const QString debut = Texte(texte).left(35).simplified();
            for (const QString& l : lignes)
                if (l.startsWith(debut) && l.contains(QStringLiteral(" : ")))
                    return l.section(QStringLiteral(" : "), 1).trimmed() == valeur;
            return false;
        };
        const double t = 150.0 / (6 * 37);
        EXPECT_TRUE(ligne(266, QStringLiteral("1.20 kg·m²"))) << lignes.join('\n').toStdString();
        EXPECT_TRUE(ligne(268, QStringLiteral("9.0 N·m")));
        EXPECT_TRUE(ligne(273, QStringLiteral("37 ") + Texte(401)));
        const QString temps = QString::number(t, 'f', 4);
        EXPECT_EQ(temps, QStringLiteral("0.6757"));
        EXPECT_TRUE(ligne(272, temps + ' ' + Texte(287) + ' ' + Texte(1100))) << lignes.join('\n').toStdString();
        EXPECT_FALSE(lignes.join('\n').contains(QStringLiteral("Sec")));
        EXPECT_FALSE(lignes.join('\n').contains(QStringLiteral("0.675675")));
        // The law and its assumptions, as the window states them.
        EXPECT_TRUE(ligne(279, Etat.Lois->TableLois[3].NomLoi));
        EXPECT_TRUE(ligne(280, NombrePapier(f->LoiDimensionnement().Ca, QStringLiteral("##.###"))));
        EXPECT_TRUE(ligne(281, NombrePapier(f->LoiDimensionnement().Cv, QStringLiteral("##.###"))));
        EXPECT_TRUE(ligne(282, QStringLiteral("1.4")));
        for (int texte : {265, 283, 284, 821})
            EXPECT_TRUE(lignes.contains(Texte(texte).simplified())) << texte;
        // The results are those of the unrounded time.
        EXPECT_NEAR(f->Couples().CoupleInertie, 1.21 * f->LoiDimensionnement().Ca * (2 * std::numbers::pi / 12) / (t * t),
                    1e-9);
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The law's coefficients on the sheet to the thousandth, as the window gives them: with a
// simple harmonic motion in the drive's row of the law table, Ca = pi^2/2 and Cv = pi/2
// print 4.935 and 1.571 (a coefficient of three decimals is never rounded further).
TEST_F(IndexeurFenetre, LaFicheDonneLesCoefficientsDeLaLoiAuMillieme)
{
    CatalogueLois lois = *Etat.Lois;
    ASSERT_GE(lois.NbLois, 3);
    const auto shm = std::find_if(lois.TableLois.begin(), lois.TableLois.end(),
                                  [](const DefinitionLoi& l) { return l.NomLoi == QStringLiteral("SHM"); });
    ASSERT_NE(shm, lois.TableLois.end());
    lois.TableLois[3] = *shm;
    const auto garde = Etat.Lois;
    Etat.Lois = std::make_shared<const CatalogueLois>(lois);
    const double pi = std::numbers::pi;
    const QString ca = QString::number(pi * pi / 2, 'f', 3), cv = QString::number(pi / 2, 'f', 3);
    ASSERT_EQ(ca, QStringLiteral("4.935"));
    ASSERT_EQ(cv, QStringLiteral("1.571"));
    ImpressionPdf pdf;
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Saisie(f, {{"Text1", "1.20"}, {"Text2", "4"}, {"Text3", "9.0"}, {"Text4", "12"}, {"Text5", "150"},
               {"Text7", "37"}, {"Text8", "20"}});
    EXPECT_EQ(f->Label(QStringLiteral("Label22"))->text(), ca);
    EXPECT_EQ(f->Label(QStringLiteral("Label23"))->text(), cv);
    ASSERT_TRUE(f->Imprimer->isEnabled());
    QTest::mouseClick(f->Imprimer, Qt::LeftButton);
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    for (const auto& [texte, attendu] : {std::pair{280, ca}, std::pair{281, cv}}) {
        const QString debut = Texte(texte).left(35).simplified();
        QString lu;
        for (const QString& l : lignes)
            if (l.simplified().startsWith(debut) && l.contains(QStringLiteral(" : ")))
                lu = l.section(QStringLiteral(" : "), 1).trimmed();
        EXPECT_EQ(lu, attendu) << Texte(texte).toStdString() << "\n" << lignes.join('\n').toStdString();
    }
    FermeZezarododod();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Etat.Lois = garde;
}

// A work torque that helps the load: the output torque on screen and on paper, in each
// language, is the braking torque of the law swept here, and the fatigue torque follows.
TEST_F(IndexeurFenetre, UnCoupleDeTravailNegatifDonneLeCoupleDeFreinageEcranEtPapier)
{
    const double pi = std::numbers::pi, pas = pi / 3, t = 0.3, J = 0.81;
    double sortie = 0;
    for (int i = 0; i <= 200000; ++i)
        sortie = std::max(sortie, std::fabs(3 - 50 + 1.4 * J * pas * TrapezeFerme(i / 200000.0).Acceleration / (t * t)));
    const double fatigue = sortie * std::pow(30.0 / 50, 0.3);
    for (const QString langue : {QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        ImpressionPdf pdf;
        Indexeur* f = OuvreIndexeur();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        Saisie(f, {{"Text1", "0.8"}, {"Text2", "3"}, {"Text3", "-50"}, {"Text4", "6"}, {"Text5", "90"},
                   {"Text6", "0.3"}, {"Text8", "30"}});
        EXPECT_NEAR(Val(Valeur(f, "Label26")), sortie, 0.005 + 1e-9);
        EXPECT_NEAR(Val(Valeur(f, "Label30")), fatigue, 0.005 + 1e-9);
        EXPECT_EQ(Valeur(f, "Label26"), QStringLiteral("111.5"));
        ASSERT_TRUE(f->Imprimer->isEnabled());
        QTest::mouseClick(f->Imprimer, Qt::LeftButton);
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        QStringList lignes;
        for (const QString& l : LignesLues(pdf.Fichiers()[0]))
            lignes << l.simplified();
        auto valeur = [&lignes](int texte) {
            const QString debut = Texte(texte).left(35).simplified();
            for (const QString& l : lignes)
                if (l.startsWith(debut) && l.contains(QStringLiteral(" : ")))
                    return Val(l.section(QStringLiteral(" : "), 1).trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
            return -1.0;
        };
        EXPECT_NEAR(valeur(275), sortie, 0.005 + 1e-9) << lignes.join('\n').toStdString();
        EXPECT_NEAR(valeur(236), fatigue, 0.005 + 1e-9);
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// The fields that show cyan now.
QStringList ChampsCyan(Indexeur* f)
{
    QStringList cyan;
    for (const char* nom : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text9", "Text6", "Text7", "Text8"})
        if (FondAffiche(f->Champ(QString::fromLatin1(nom))) == QColor(0, 255, 255))
            cyan << QString::fromLatin1(nom);
    return cyan;
}

} // namespace

// Too many starts a minute, the message OK'd with Enter, then a negative number typed and
// Enter: refused with its range, the focus kept, the window open, one field cyan at a time.
TEST_F(IndexeurFenetre, ApresLeMessageDesDepartsUnNombreNegatifEstRefuseEtLaFenetreReste)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    // 120 degrees in 0.6 s: 33.33 rpm.
    Saisie(f, {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "120"}, {"Text6", "0.6"}});
    ASSERT_EQ(f->Champ(QStringLiteral("Text7"))->text(), QStringLiteral("33.33"));
    QLineEdit* departs = f->Champ(QStringLiteral("Text8"));
    QPointer<Indexeur> fenetre(f);
    {
        BoitesAuClavier boites;
        ::Saisit(departs, QStringLiteral("50"));
        Entree();
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
        EXPECT_EQ(boites.Textes()[0], Texte(98) + '\n' + Texte(99) + '\n' + Texte(100));
    }
    QApplication::processEvents();
    EXPECT_EQ(Focus(), departs);
    EXPECT_EQ(ChampsCyan(f), QStringList{QStringLiteral("Text8")});
    QString message;
    {
        BoitesAuClavier boites;
        ::Saisit(departs, QStringLiteral("-5"));
        Entree();
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
        message = boites.Textes()[0];
    }
    QApplication::processEvents();
    ASSERT_FALSE(fenetre.isNull());
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(message, MessagePlage(QStringLiteral("-5"), GrandeurPhysique::VitesseRotation), departs,
                                  &raison))
        << raison.toStdString();
    EXPECT_EQ(Focus(), departs);
    EXPECT_EQ(ChampsCyan(f), QStringList{QStringLiteral("Text8")});
    // The next Enter does not close the window with everything typed.
    {
        BoitesAuClavier boites;
        Entree();
        QApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(fenetre.isNull());
    EXPECT_EQ(f->Champ(QStringLiteral("Text5"))->text(), QStringLiteral("120"));
    EXPECT_FALSE(f->Imprimer->isEnabled());
}

// A new angle keeps what the user typed and works out the other: a typed speed stays and
// the worked-out time follows; a typed time stays and the speed follows.
TEST_F(IndexeurFenetre, UnNouvelAngleGardeCeQueLUtilisateurATape)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    QLineEdit* temps = f->Champ(QStringLiteral("Text6"));
    QLineEdit* vitesse = f->Champ(QStringLiteral("Text7"));
    Saisie(f, {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "60"}, {"Text7", "20"},
               {"Text8", "10"}});
    ASSERT_EQ(temps->text(), QStringLiteral("0.5")); // 60 / (6 x 20)
    Saisie(f, {{"Text5", "100"}});
    EXPECT_EQ(vitesse->text(), QStringLiteral("20"));
    const double t = 100.0 / (6 * 20);
    EXPECT_EQ(temps->text(), QStringLiteral("0.83"));
    EXPECT_NEAR(f->Donnees().TempsIndexage, t, 1e-12);
    EXPECT_NEAR(f->Couples().VitesseEntreeTrMin, 20, 1e-12);
    // The same through the cam type: the typed speed stays.
    Saisie(f, {{"Text9", "2"}});
    EXPECT_EQ(vitesse->text(), QStringLiteral("20"));
    EXPECT_NEAR(f->Donnees().TempsIndexage, 100.0 / (6 * 20 * 2), 1e-12);
    Saisie(f, {{"Text9", "1"}});
    // Now the time typed: a new angle keeps it and works out the speed.
    Saisie(f, {{"Text6", "0.5"}, {"Text5", "90"}});
    EXPECT_EQ(temps->text(), QStringLiteral("0.5"));
    EXPECT_EQ(vitesse->text(), QStringLiteral("30"));
    EXPECT_NEAR(f->Couples().VitesseEntreeTrMin, 90 / (6 * 0.5), 1e-12);
}

// An angle that leaves the speed below the starts a minute: the window says why its results
// went, where it happens, instead of greying them without a word.
TEST_F(IndexeurFenetre, DesResultatsRetiresDisentPourquoi)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Saisie(f, {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "90"}, {"Text6", "0.5"},
               {"Text8", "20"}});
    ASSERT_TRUE(f->Imprimer->isEnabled());
    QLabel* note = f->Label(QStringLiteral("LabelRefus"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisibleTo(f));
    // 30 degrees in 0.5 s: 10 rpm, under the 20 starts a minute.
    Saisie(f, {{"Text5", "30"}});
    EXPECT_FALSE(f->Imprimer->isEnabled());
    EXPECT_TRUE(note->isVisibleTo(f));
    EXPECT_TRUE(note->text().contains(Texte(98))) << note->text().toStdString();
    // Back within the speed: the results, no note.
    Saisie(f, {{"Text5", "90"}});
    EXPECT_TRUE(f->Imprimer->isEnabled());
    EXPECT_FALSE(note->isVisibleTo(f));
}

// A refused angle keeps no hidden value: neither the worked-out time nor the results come
// from an angle the field no longer shows.
TEST_F(IndexeurFenetre, UnAngleRefuseNeLaisseAucuneValeurCachee)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    QLineEdit* angle = f->Champ(QStringLiteral("Text5"));
    QLineEdit* temps = f->Champ(QStringLiteral("Text6"));
    Saisie(f, {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text7", "40"}, {"Text8", "10"}});
    {
        BoitesAuClavier boites;
        ::Saisit(angle, QStringLiteral("20120"));
        Tab();
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
    }
    QApplication::processEvents();
    EXPECT_EQ(Focus(), angle);
    // Nothing worked out from 201 degrees.
    EXPECT_TRUE(temps->text().isEmpty()) << temps->text().toStdString();
    EXPECT_EQ(f->Donnees().AngleIndexageCame, 0);
    EXPECT_FALSE(f->Imprimer->isEnabled());
    ::SaisitEtQuitte(angle, QString());
    EXPECT_TRUE(temps->text().isEmpty()) << temps->text().toStdString();
    EXPECT_EQ(f->Donnees().AngleIndexageCame, 0);
    EXPECT_TRUE(f->Label(QStringLiteral("Label26"))->text().isEmpty() || Grise(f, "Label26"));
    // An angle the field takes works the time out again.
    ::SaisitEtQuitte(angle, QStringLiteral("120"));
    EXPECT_EQ(temps->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(f->Imprimer->isEnabled());
}

// Leaving a field, however it is left: a value out of its range is refused once, the
// refused field keeps the focus with its text selected (a key typed next replaces it), and
// an empty field waits for what needs it. Every box is a real one answered with Enter.
TEST_F(IndexeurFenetre, UnRefusDeSortieEstDitUneFoisLeTexteSelectionneEtUnChampVideAttend)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    QLineEdit* departs = f->Champ(QStringLiteral("Text8"));
    QLineEdit* inertie = f->Champ(QStringLiteral("Text1"));
    const struct {
        const char* nom;
        QLineEdit* champ;
        const char* texte;
        std::function<void()> quitte;
        int boites;
    } cas[] = {
        {"negatif, Entree", departs, "-5", [] { Entree(); }, 1},
        {"negatif, Tab", departs, "-5", [] { Tab(); }, 1},
        {"negatif, clic sur un autre champ", departs, "-5", [f] { Clique(f->Champ(QStringLiteral("Text2"))); }, 1},
        {"vide, Entree", departs, "", [] { Entree(); }, 0},
        {"vide, Tab", departs, "", [] { Tab(); }, 0},
        {"vide, clic sur un autre champ", departs, "", [f] { Clique(f->Champ(QStringLiteral("Text2"))); }, 0},
        {"inertie negative, Entree", inertie, "-2", [] { Entree(); }, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Saisie(f, {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "120"},
                   {"Text6", "0.5"}, {"Text8", "30"}});
        {
            BoitesAuClavier boites;
            ::Saisit(c.champ, QString::fromLatin1(c.texte));
            c.quitte();
            QApplication::processEvents();
            ASSERT_EQ(boites.Textes().size(), c.boites) << boites.Textes().join(" | ").toStdString();
        }
        QApplication::processEvents();
        if (c.boites == 0)
            continue;
        EXPECT_EQ(Focus(), c.champ);
        EXPECT_EQ(c.champ->selectedText(), QString::fromLatin1(c.texte));
        EXPECT_EQ(ChampsCyan(f), QStringList{c.champ->objectName()});
        // Left again as it stands: the person goes on, the refusal not said twice.
        {
            BoitesAuClavier boites;
            Tab();
            QApplication::processEvents();
            EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
        }
        EXPECT_NE(Focus(), c.champ);
        // Typed again, refused again; the key after the refusal retypes the value.
        {
            BoitesAuClavier boites;
            ::Saisit(c.champ, QString::fromLatin1(c.texte));
            Tab();
            QApplication::processEvents();
            EXPECT_EQ(boites.Textes().size(), 1);
        }
        QApplication::processEvents();
        QTest::keyClick(Focus(), Qt::Key_7);
        EXPECT_EQ(c.champ->text(), QStringLiteral("7"));
    }
}

// A value out of its range left by the mouse for a button greys the results, and the window
// says why where they were; Quit then asks before the typed values go (Enter keeps them).
TEST_F(IndexeurFenetre, DesResultatsGrisParUneValeurRefuseeDisentPourquoiEtQuitterDemande)
{
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    Saisie(f, {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "120"}, {"Text6", "0.5"},
               {"Text8", "30"}});
    QLabel* note = f->Label(QStringLiteral("LabelRefus"));
    ASSERT_FALSE(note->isVisibleTo(f));
    QLineEdit* departs = f->Champ(QStringLiteral("Text8"));
    ::Saisit(departs, QStringLiteral("-5"));
    // Typed, not yet read: the results are greyed, and nothing is said while it is typed.
    EXPECT_TRUE(Grise(f, "Label26"));
    EXPECT_FALSE(note->isVisibleTo(f));
    QPointer<Indexeur> fenetre(f);
    {
        BoitesAuClavier boites;
        QTest::mouseClick(f->Quitter, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
        EXPECT_EQ(boites.Textes()[0], Texte(1500));
    }
    // Left for the button, it was read: the red line says why the results went.
    EXPECT_TRUE(Grise(f, "Label26"));
    EXPECT_TRUE(note->isVisibleTo(f));
    EXPECT_EQ(note->text(), MessageDuChamp(LegendeChamp(departs),
                                           MessagePlage(QStringLiteral("-5"), GrandeurPhysique::VitesseRotation)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(fenetre.isNull());
    EXPECT_EQ(departs->text(), QStringLiteral("-5"));
    EXPECT_EQ(f->Champ(QStringLiteral("Text5"))->text(), QStringLiteral("120"));
    // Values that gave the results on show: the drive computed, which no file keeps, is
    // asked about once more; Yes closes.
    Saisie(f, {{"Text8", "30"}});
    EXPECT_FALSE(note->isVisibleTo(f));
    {
        BoitesAuClavier boites;
        QTest::mouseClick(f->Quitter, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
        EXPECT_EQ(boites.Textes()[0], Texte(1400));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(fenetre.isNull());
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    QTest::mouseClick(f->Quitter, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenetre.isNull());
}

// A computed drive is kept in no file: Quit, the close box of its frame and the commands
// that close every window ask before it goes, Enter and Escape keeping it; Escape in the
// window closes nothing, and Enter run down the fields stops in the last one, never on Quit.
TEST_F(IndexeurFenetre, UnEntrainementCalculeNeSePerdPasSansQuestion)
{
    QMdiArea zone;
    zone.resize(1300, 900);
    zone.show();
    ServicesGene.AfficheFenetre = [&zone](QWidget* w) {
        auto* cadre = zone.addSubWindow(w);
        w->show();
        cadre->show();
    };
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    QPointer<Indexeur> fenetre(f);
    MontreActive(f);
    Saisie(f, {{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}, {"Text4", "8"}, {"Text5", "120"}, {"Text6", "0.5"},
               {"Text8", "30"}});
    const QString couple = Valeur(f, "Label26");
    ASSERT_FALSE(couple.isEmpty());
    ASSERT_FALSE(Grise(f, "Label26"));

    // Enter from the first field through every one: the focus ends in the last field.
    DialoguesScriptes::Efface();
    Clique(f->Champ(QStringLiteral("Text1")));
    for (int i = 0; i < 12; ++i) {
        Entree();
        QApplication::processEvents();
        ASSERT_FALSE(fenetre.isNull());
        EXPECT_NE(Focus(), f->Quitter);
    }
    EXPECT_EQ(Focus(), f->Champ(QStringLiteral("Text8")));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    QTest::keyClick(Focus(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(fenetre.isNull());

    const std::pair<const char*, std::function<void()>> commandes[] = {
        {"Quit", [&] { QTest::mouseClick(f->Quitter, Qt::LeftButton); }},
        {"the frame's close box", [&] { CliqueCaseFermeture(f); }},
        {"another mechanism", [] { OuvreMecanisme(QStringLiteral("BielPist")); }},
    };
    for (const auto& [nom, commande] : commandes)
        for (int touche : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            SCOPED_TRACE(std::string(nom) + (touche == Qt::Key_Return ? " Enter" : " Escape"));
            {
                BoitesAuClavier boites(touche);
                commande();
                QApplication::processEvents();
                ASSERT_EQ(boites.Textes().size(), 1);
                EXPECT_EQ(boites.Textes()[0], Texte(1400));
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(fenetre.isNull());
            EXPECT_EQ(IndexeurOuvert(), f);
            EXPECT_EQ(Valeur(f, "Label26"), couple);
        }
    // Values typed that gave no results yet are asked about as such by the close box.
    Indexeur* g = nullptr;
    {
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        CliqueCaseFermeture(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(fenetre.isNull());
            EXPECT_TRUE(ficImprimer);
        g = OuvreIndexeur();
        ASSERT_NE(g, nullptr);
        MontreActive(g);
        Saisie(g, {{"Text1", "0.5"}});
    }
    QPointer<Indexeur> autre(g);
    {
        BoitesAuClavier boites(Qt::Key_Return);
        CliqueCaseFermeture(g);
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
        EXPECT_EQ(boites.Textes()[0], Texte(1500));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(autre.isNull());
    DialoguesScriptes::Efface();
    FermeZezarodododAdmis();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ServicesGene.AfficheFenetre = nullptr;
}

// Results withdrawn because a required value was emptied (the stations, the angle, the
// time) say which, on the red line, for as long as it stays empty; a value not typed yet
// in a window that has shown nothing is only not given, and says nothing.
TEST_F(IndexeurFenetre, UnChampVideApresDesResultatsDitPourquoiIlsSontGrises)
{
    for (const char* vide : {"Text4", "Text5"}) {
        SCOPED_TRACE(vide);
        Indexeur* f = OuvreIndexeur();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        QLabel* note = f->Label(QStringLiteral("LabelRefus"));
        ASSERT_NE(note, nullptr);
        // Nothing shown yet: the empty fields say nothing.
        for (const auto& [champ, texte] : {std::pair{"Text1", "0.5"}, {"Text2", "10"}, {"Text3", "20"}})
            Tape(f, champ, texte);
        EXPECT_FALSE(note->isVisibleTo(f));
        Remplit(f);
        ASSERT_FALSE(Grise(f, "Label26"));
        ASSERT_FALSE(note->isVisibleTo(f));
        QLineEdit* champ = f->Champ(QString::fromLatin1(vide));
        const QString avant = champ->text();
        ::SaisitEtQuitte(champ, QString());
        ASSERT_TRUE(champ->text().isEmpty());
        EXPECT_TRUE(Grise(f, "Label26"));
        EXPECT_TRUE(note->isVisibleTo(f));
        EXPECT_EQ(note->text(), MessageDuChamp(LegendeChamp(champ), Texte(TexteDonneeVide))) << note->text().toStdString();
        // A key in another field: still empty, still said.
        Tape(f, "Text1", "0.6");
        EXPECT_TRUE(note->isVisibleTo(f));
        ::SaisitEtQuitte(champ, avant);
        EXPECT_FALSE(Grise(f, "Label26"));
        EXPECT_FALSE(note->isVisibleTo(f));
        DialoguesScriptes::Efface();
    }
}

// What is typed is what is read: the stations typed key by key are read only as the field
// is left or its value used. "1x0" passes through "1" and "1x": neither computes, greys the
// results of a value of its own, nor says anything on the red line; left, it is refused
// once, the red line says it, and left again it is held unsaid. "12" typed is then read as
// 12, never 1, and the results are those of 12 stations.
TEST_F(IndexeurFenetre, UneValeurEstLueQuandOnQuitteLeChampJamaisPendantQuOnLaTape)
{
    const double pi = std::numbers::pi;
    // The output torque of the example with S stations, from the modified trapezoid's peak
    // acceleration Ca = 1 / (1/(4 pi) + 1/8), the 0.01 kg·m² of the drive and the 1.4.
    const auto coupleSortie = [pi](double arrets) {
        const double ca = 1 / (1 / (4 * pi) + 0.125);
        return 10 + 20 + 1.4 * ca * 2 * pi * (0.5 + 0.01) / (arrets * 0.5 * 0.5);
    };
    const struct {
        const char* nom;
        std::function<void(Indexeur*)> quitte;
        bool imprime; // the value used by the print command, which prints
    } voies[] = {
        {"Tab", [](Indexeur*) { Tab(); }, false},
        {"Enter", [](Indexeur*) { Entree(); }, false},
        {"click on another field", [](Indexeur* f) { Clique(f->Champ(QStringLiteral("Text2"))); }, false},
        {"click on the curve's button", [](Indexeur* f) { Clique(f->Dessin); }, false},
        {"the main window's print command",
         [](Indexeur* f) { ImprimeDevant(f); }, true},
    };
    for (const auto& voie : voies) {
        SCOPED_TRACE(voie.nom);
        Indexeur* f = OuvreIndexeur();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        Remplit(f);
        QLabel* note = f->Label(QStringLiteral("LabelRefus"));
        const QString avant = Valeur(f, "Label26");
        ASSERT_EQ(avant, QStringLiteral("40.96"));
        ASSERT_NEAR(Val(avant), coupleSortie(8), 0.005);
        QLineEdit* arrets = f->Champ(QStringLiteral("Text4"));
        Clique(arrets);
        arrets->selectAll();
        DialoguesScriptes::Efface();
        ImprimanteScriptee::Efface();
        for (const char touche : {'1', 'x', '0'}) {
            QTest::keyClick(arrets, touche);
            QApplication::processEvents();
            EXPECT_DOUBLE_EQ(f->Donnees().NombreStops, 8) << arrets->text().toStdString();
            EXPECT_EQ(Valeur(f, "Label26"), avant);
            EXPECT_FALSE(note->isVisibleTo(f)) << note->text().toStdString();
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        }
        ASSERT_EQ(arrets->text(), QStringLiteral("1x0"));
        voie.quitte(f);
        QApplication::processEvents();
        const QString refus = MessagePlage(QStringLiteral("1x0"), GrandeurPhysique::NbArrets);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte, refus, arrets, &raison))
            << raison.toStdString();
        EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
        EXPECT_EQ(Focus(), arrets);
        EXPECT_TRUE(Grise(f, "Label26"));
        EXPECT_TRUE(note->isVisibleTo(f));
        EXPECT_EQ(note->text(), MessageDuChamp(LegendeChamp(arrets), refus));
        // Left again unchanged: the person goes on, not said again; back in it, all selected.
        Tab();
        QApplication::processEvents();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_NE(Focus(), arrets);
        QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(Focus(), arrets);
        EXPECT_EQ(arrets->selectedText(), QStringLiteral("1x0"));
        // "12" typed over it: nothing read at "1", 12 read as it is left or used.
        DialoguesScriptes::Efface();
        QTest::keyClick(arrets, '1');
        QApplication::processEvents();
        EXPECT_NE(f->Donnees().NombreStops, 1);
        QTest::keyClick(arrets, '2');
        QApplication::processEvents();
        EXPECT_NE(f->Donnees().NombreStops, 12);
        voie.quitte(f);
        QApplication::processEvents();
        EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        EXPECT_EQ(arrets->text(), QStringLiteral("12"));
        EXPECT_DOUBLE_EQ(f->Donnees().NombreStops, 12);
        EXPECT_FALSE(Grise(f, "Label26"));
        EXPECT_FALSE(note->isVisibleTo(f));
        EXPECT_NEAR(Val(Valeur(f, "Label26")), coupleSortie(12), 0.005);
        if (voie.imprime) {
            ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
            EXPECT_TRUE(Contient(Textes(ImprimanteScriptee::Documents()[0].pages[0]),
                                 QString(10, ' ') + Cadre(269, 35) + QStringLiteral(" : 12")));
        }
    }
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    FermeZezarodododAdmis();
}

// The starts a minute may be no more than k N: a speed, a time or an angle that brings k N
// under the starts typed is told as that field is left, once, the focus going on; just
// within the limit nothing is said (the time typed, k N = angle / 6 t whatever the cam type).
// With no time nor speed yet the limit waits.
TEST_F(IndexeurFenetre, LaLimiteDesDepartsEstDiteParLeChampQuiLaRompt)
{
    const QString refus = Texte(98) + '\n' + Texte(99) + '\n' + Texte(100);
    // The example: 120 degrees, k 1, 0.5 s (N 40 rpm), 30 starts a minute.
    const struct {
        const char* nom;
        const char* champ;
        const char* texte;
        bool refuse;
    } cas[] = {
        {"speed under the starts", "Text7", "29.9", true},
        {"speed at the starts", "Text7", "30", false},
        {"time that brings N under them", "Text6", "0.67", true}, // N = 120 / (6 0.67) = 29.85
        {"time that keeps N at them", "Text6", "0.6", false},      // N = 33.3
        {"angle that brings N under them", "Text5", "89", true},   // N = 89 / 3 = 29.67
        {"angle that keeps N above them", "Text5", "91", false},   // N = 30.33
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Indexeur* f = OuvreIndexeur();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        Remplit(f);
        ASSERT_FALSE(Grise(f, "Label26"));
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        DialoguesScriptes::Efface();
        ::Saisit(champ, QString::fromLatin1(c.texte));
        EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        Tab();
        QApplication::processEvents();
        if (!c.refuse) {
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
            EXPECT_FALSE(Grise(f, "Label26"));
            continue;
        }
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, refus);
        EXPECT_NE(Focus(), champ);
        // Back in it and left again unchanged: not said twice, never held.
        Clique(champ);
        Tab();
        QApplication::processEvents();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_NE(Focus(), champ);
    }
    // The starts typed before any time or speed: nothing to hold them against yet.
    Indexeur* f = OuvreIndexeur();
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    DialoguesScriptes::Efface();
    ::SaisitEtQuitte(f->Champ(QStringLiteral("Text8")), QStringLiteral("30"));
    ::SaisitEtQuitte(f->Champ(QStringLiteral("Text5")), QStringLiteral("120"));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    FermeZezarodododAdmis();
}
