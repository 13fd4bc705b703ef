#include "Outils.h"

#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/Geometrie.h"
#include "camprint/ImpressionCames.h"
#include "platform/Nombres.h"

#include <cmath>
#include <numbers>

namespace {

class Dessins : public ImpressionTest {
protected:
    // A disc cam whose roller dwells on a circle of radius R: the arm does not move,
    // so every roller centre lies at its cam angle, R from the centre.
    static void CameCercle(const QString& type, double R, double Rg, int ppd = 1)
    {
        Etat.Came->Type = *TypeCameDeNom(QString(type));
        Etat.Came->PointsParDegre = ppd;
        Etat.Came->NbPoints = 360 * ppd;
        Etat.Came->RayonGalet = Rg;
        Etat.Came->RayonMaxi = R;
        Etat.Came->PivotX = 60;
        Etat.Came->PivotY = 40;
        Etat.Came->LongueurBras = 90;
        Etat.Came->LongueurBrasA = 50;
        Etat.Came->AnglePO1A = 0;
        Etat.Came->PointsLoi.assign(Etat.Came->NbPoints + 1, PointLoi{});
        Etat.Came->PointsProfil.assign(Etat.Came->NbPoints + 1, PointProfil{});
        Etat.Came->PointsAngulaires.assign(Etat.Came->NbPoints + 1, PointCinematique{});
        // The arm angle that puts the roller centre R from the cam centre.
        double angle = 0;
        for (double a = 0; a < 180; a += 0.0001) {
            const double x = 90 * std::cos(a * std::numbers::pi / 180) - 60, y = 90 * std::sin(a * std::numbers::pi / 180) - 40;
            if (std::hypot(x, y) >= R) {
                angle = a;
                break;
            }
        }
        for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
            const double t = i * std::numbers::pi / 180 / ppd;
            PointLoi& p = Etat.Came->PointsLoi[i];
            p.AngleCame = static_cast<double>(i) / ppd;
            p.Position = R;
            p.AngleBras = angle;
            PointProfil& q = Etat.Came->PointsProfil[i];
            q.DirectionGalet = DirectionGalet(Etat.Came->PivotX, Etat.Came->PivotY, Etat.Came->LongueurBras, angle);
            q.XInterieur = (R - Rg) * std::cos(t);
            q.YInterieur = (R - Rg) * std::sin(t);
            q.XExterieur = (R + Rg) * std::cos(t);
            q.YExterieur = (R + Rg) * std::sin(t);
        }
    }
    // A conjugate pair of 5 points, the arms' pivot straight above the cam centre.
    static void PaireConjugueeSousLePivot()
    {
        Etat.Came->Type = TypeCame::ConjuguesOscillation;
        Etat.Came->NbPoints = 4;
        Etat.Came->PointsLoi.assign(5, PointLoi{});
        Etat.Came->PointsProfil.assign(5, PointProfil{});
        Etat.Came->PivotX = 0;
        Etat.Came->PivotY = -100;
    }
    static std::vector<OperationImprimee> Couleur(const PageImprimee& p, OperationImprimee::Genre g, int n)
    {
        std::vector<OperationImprimee> r;
        for (const OperationImprimee& op : Operations(p, g))
            if (op.couleur == Imprimante::Couleur(n))
                r.push_back(op);
        return r;
    }
};

TEST_F(Dessins, LeProfilDuDisqueRencontreSonGaletAuPointZero)
{
    for (const QString type : {QStringLiteral("Angulaire"), QStringLiteral("Lineaire")}) {
        ImprimanteScriptee::Efface();
        CameCercle(type, 69, 10);
        Etat.LigneImpression = 0;
        ImprimeProfil();
        ASSERT_EQ(Documents().size(), 1u);
        const PageImprimee& p = Documents()[0].pages[0];
        const double k = 79.0 / 89;
        const auto galets = Couleur(p, OperationImprimee::Ellipse, 4);
        ASSERT_EQ(galets.size(), 1u);
        EXPECT_NEAR(galets[0].b.x(), k * 10, 1e-9);
        // The first stroke of each profile is point 0: it touches the roller.
        const auto profils = Couleur(p, OperationImprimee::Trait, 9);
        ASSERT_EQ(profils.size(), 2u * 361);
        for (const OperationImprimee* debut : {&profils[0], &profils[361]}) {
            const QPointF d = debut->b - galets[0].a;
            EXPECT_NEAR(std::hypot(d.x(), d.y()), k * 10, 1e-6) << type.toStdString();
        }
        if (type == "Lineaire")
            EXPECT_NEAR(galets[0].a.y(), 120 - k * 69, 1e-9);
        const QStringList l = Lignes(p);
        EXPECT_EQ(l.last(), "T488 : 0.89");
    }
}

TEST_F(Dessins, LeCroquisAngulaireTourneLaCameSurSonGaletEtCoteLePivot)
{
    CameCercle(QStringLiteral("Angulaire"), 60, 8);
    Etat.LigneImpression = 0;
    DessinAngulaire();
    Printer().EndDoc();
    const PageImprimee& p = Documents()[0].pages[0];
    const double k = 158.0 / 78 / 2 / 1.5;
    const auto rouges = Couleur(p, OperationImprimee::Ellipse, 4);
    ASSERT_EQ(rouges.size(), 1u);
    const QPointF P = rouges[0].a;
    EXPECT_NEAR(std::hypot(P.x() - 100, P.y() - 120), k * 60, 1e-6);
    const auto profils = Couleur(p, OperationImprimee::Trait, 1);
    ASSERT_EQ(profils.size(), 2u * 361);
    const QPointF d = profils[0].b - P;
    EXPECT_NEAR(std::hypot(d.x(), d.y()), k * 8, 1e-6);
    // Dimension a: the line at mid height between O1 and O with its two arrows.
    const QPointF O1(100 - k * 60, 120 + k * 40);
    const double h = (O1.y() - 120) / 2;
    bool cote = false;
    for (const OperationImprimee& op : Operations(p, OperationImprimee::Trait))
        cote |= std::abs(op.a.x() - O1.x()) < 1e-9 && std::abs(op.a.y() - (O1.y() - h)) < 1e-9
            && std::abs(op.b.x() - 100) < 1e-9 && std::abs(op.b.y() - (120 + h)) < 1e-9;
    EXPECT_TRUE(cote);
    const QStringList l = Lignes(p);
    // The centre and the pivot are named with the letter O, never the digit zero.
    EXPECT_TRUE(l.contains("a") && l.contains("b") && l.contains("P") && l.contains("A") && l.contains("O1")
                && l.contains("O"));
    EXPECT_FALSE(l.contains("01") || l.contains("0"));
}

// The label P stands clear of its roller whichever way the roller lies; a pivot level with
// the cam centre gets "b = 0" beside it, not a flat dimension at the left of the frame.
TEST_F(Dessins, LeCroquisAngulairePoseSesEtiquettesHorsDuDessin)
{
    for (double direction : {0.0, 0.8, 2.0, 3.14159, 4.0, 5.5}) {
        for (double pivotY : {40.0, 0.0}) {
            SCOPED_TRACE(direction);
            SCOPED_TRACE(pivotY);
            ImprimanteScriptee::Efface();
            CameCercle(QStringLiteral("Angulaire"), 60, 8);
            Etat.Came->PivotY = pivotY;
            for (PointProfil& q : Etat.Came->PointsProfil)
                q.DirectionGalet = direction;
            Etat.LigneImpression = 0;
            DessinAngulaire();
            const double lh = Printer().TextHeight();
            const double lw = Printer().TextWidth(QStringLiteral("P"));
            Printer().EndDoc();
            ASSERT_EQ(Documents().size(), 1u);
            const PageImprimee& p = Documents()[0].pages[0];
            const auto rouges = Couleur(p, OperationImprimee::Ellipse, 4);
            ASSERT_EQ(rouges.size(), 1u);
            const QPointF c = rouges[0].a;
            const double r = rouges[0].b.x();
            const OperationImprimee* etiquetteP = nullptr;
            const OperationImprimee* etiquetteB = nullptr;
            // Kept: the labels point into it.
            const std::vector<OperationImprimee> textes = Operations(p, OperationImprimee::Texte);
            for (const OperationImprimee& op : textes) {
                if (op.texte == "P")
                    etiquetteP = &op;
                if (op.texte.startsWith("b"))
                    etiquetteB = &op;
            }
            ASSERT_TRUE(etiquetteP);
            // The nearest point of the label's box to the roller's centre lies outside the roller.
            const double nx = std::clamp(c.x(), etiquetteP->a.x(), etiquetteP->a.x() + lw);
            const double ny = std::clamp(c.y(), etiquetteP->a.y(), etiquetteP->a.y() + lh);
            EXPECT_GT(std::hypot(nx - c.x(), ny - c.y()), r);
            ASSERT_TRUE(etiquetteB);
            const double k = 158.0 / 78 / 2 / 1.5;
            const QPointF O1(100 - k * 60, 120 + k * pivotY);
            if (pivotY == 0) {
                EXPECT_EQ(etiquetteB->texte, "b = 0");
                EXPECT_LT(std::hypot(etiquetteB->a.x() - O1.x(), etiquetteB->a.y() - O1.y()), 20);
                // Nothing but the frame at the left edge.
                for (const OperationImprimee& op : Operations(p, OperationImprimee::Trait)) {
                    const bool cadre = (op.a.x() == 20 && op.b.x() == 20)
                        || (op.a.y() == op.b.y() && (op.a.y() == 40 || op.a.y() == 200));
                    if (std::min(op.a.x(), op.b.x()) < 30)
                        EXPECT_TRUE(cadre) << op.a.x() << " " << op.a.y() << " " << op.b.x() << " " << op.b.y();
                }
            } else {
                EXPECT_EQ(etiquetteB->texte, "b");
            }
        }
    }
}

TEST_F(Dessins, LesPointesDeFlecheSontDeuxTraitsDeDeuxMillimetres)
{
    Printer().ScaleMode(EchelleImpression::Millimetres);
    TraceFleche(50, 100, 90);
    Printer().EndDoc();
    const auto traits = Operations(Documents()[0].pages[0], OperationImprimee::Trait);
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_NEAR(traits[0].b.x(), 51.93, 0.005);
    EXPECT_NEAR(traits[0].b.y(), 100.52, 0.005);
    EXPECT_NEAR(traits[1].b.x(), 51.93, 0.005);
    EXPECT_NEAR(traits[1].b.y(), 99.48, 0.005);
}

// Each cam turned by the direction the calculation stored with point 0, as the window draws
// it: each roller circle stands where its arm puts it. The study is only read: the turns
// the drawing scripts take stay those the window stored, printed or not.
TEST_F(Dessins, LeCroquisConjugueTourneChaqueCameSansToucherLEtude)
{
    PaireConjugueeSousLePivot();
    Etat.Came->LongueurBrasGuide = 40;
    Etat.Came->LongueurBrasSuiveur = 100;
    Etat.Came->RayonMaxiGuide = 50;
    Etat.Came->RayonMaxiSuiveuse = 80;
    Etat.Came->RayonGaletGuide = 10;
    Etat.Came->RayonGaletSuiveur = 10;
    Etat.Came->PointsLoi[0].AngleBrasGuide = -90;  // guide roller 40 below the pivot: straight above C
    Etat.Came->PointsLoi[0].AngleBrasSuiveur = 180; // follower roller to the left
    Etat.Came->PointsLoi[0].RayonGuide = 60;
    Etat.Came->PointsLoi[0].RayonSuiveur = std::hypot(100, 100);
    // The directions the calculation stores with the point.
    Etat.Came->PointsProfil[0].DirectionGaletGuide = DirectionGalet(0, -100, 40, -90);
    Etat.Came->PointsProfil[0].DirectionGaletSuiveur = DirectionGalet(0, -100, 100, 180);
    Etat.Came->RotationGuide = 0.25; // left by the window at another study
    Etat.Came->RotationSuiveuse = -0.5;
    const CameEnCalcul avant = *Etat.Came;
    DessinConjuguees();
    EXPECT_TRUE(*Etat.Came == avant);
    EXPECT_EQ(Etat.Came->RotationGuide, 0.25);
    EXPECT_EQ(Etat.Came->RotationSuiveuse, -0.5);
    ASSERT_EQ(Documents().size(), 1u);
    const PageImprimee& page = Documents()[0].pages[0];
    const QStringList l = Lignes(page);
    EXPECT_TRUE(l.contains(B(25) + "T488 : 0.79")); // (160 - 2) / (80 + 10 + 10) / 2
    // The rollers: the guide's 60 straight above the centre (page x 100, y 120), the
    // follower's at (-100, 100), each of radius k (10 - 0.5).
    const double k = 0.79;
    const auto galet = Couleur(page, OperationImprimee::Ellipse, 9);
    ASSERT_EQ(galet.size(), 1u);
    EXPECT_NEAR(galet[0].a.x(), 100, 1e-9);
    EXPECT_NEAR(galet[0].a.y(), 120 - k * 60, 1e-9);
    EXPECT_NEAR(galet[0].b.x(), k * 9.5, 1e-9);
    const auto suiveur = Couleur(page, OperationImprimee::Ellipse, 4);
    ASSERT_EQ(suiveur.size(), 1u);
    EXPECT_NEAR(suiveur[0].a.x(), 100 - k * 100, 1e-9);
    EXPECT_NEAR(suiveur[0].a.y(), 120 - k * 100, 1e-9);
    // The guide cam's profile is drawn thick, the follower's thin.
    const auto guide = Couleur(page, OperationImprimee::Trait, 9);
    const auto suiveuse = Couleur(page, OperationImprimee::Trait, 4);
    EXPECT_EQ(guide.front().largeur, 4);
    EXPECT_EQ(suiveuse.front().largeur, 1);
}

// The sketch turns each cam by the turn the window gives it (RotationDepart): the rollers,
// below and left of the centre, are drawn where their arms put them.
TEST_F(Dessins, LeCroquisConjugueTourneCommeLaFenetrePourUnGaletEnBasAGauche)
{
    PaireConjugueeSousLePivot();
    Etat.Came->RayonMaxiGuide = Etat.Came->RayonMaxiSuiveuse = 50;
    Etat.Came->RayonGaletGuide = Etat.Came->RayonGaletSuiveur = 10;
    // Rollers at (-30, -20) and (20, -40) from the cam centre, below it.
    struct Galet {
        double x, y;
    } galets[] = {{-30, -20}, {20, -40}};
    double angles[2];
    for (int c = 0; c < 2; ++c) {
        const double dx = galets[c].x, dy = galets[c].y - 100;
        (c == 0 ? Etat.Came->LongueurBrasGuide : Etat.Came->LongueurBrasSuiveur) = std::hypot(dx, dy);
        angles[c] = std::atan2(dy, dx) * 180 / std::numbers::pi;
    }
    Etat.Came->PointsLoi[0].AngleBrasGuide = angles[0];
    Etat.Came->PointsLoi[0].AngleBrasSuiveur = angles[1];
    Etat.Came->PointsLoi[0].RayonGuide = std::hypot(30, 20);
    Etat.Came->PointsLoi[0].RayonSuiveur = std::hypot(20, 40);
    Etat.Came->PointsProfil[0].DirectionGaletGuide = DirectionGalet(0, -100, Etat.Came->LongueurBrasGuide, angles[0]);
    Etat.Came->PointsProfil[0].DirectionGaletSuiveur = DirectionGalet(0, -100, Etat.Came->LongueurBrasSuiveur, angles[1]);
    EXPECT_NEAR(RotationDepart(*Etat.Came, 1), -std::atan2(-20, -30), 1e-12);
    EXPECT_NEAR(RotationDepart(*Etat.Came, 2), -std::atan2(-40, 20), 1e-12);
    const CameEnCalcul avant = *Etat.Came;
    DessinConjuguees();
    EXPECT_TRUE(*Etat.Came == avant);
    ASSERT_EQ(Documents().size(), 1u);
    const PageImprimee& page = Documents()[0].pages[0];
    const double k = 158.0 / 70 / 2; // (160 - 2) / (50 + 10 + 10) / 2
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const auto galet = Couleur(page, OperationImprimee::Ellipse, c == 0 ? 9 : 4);
        ASSERT_EQ(galet.size(), 1u);
        EXPECT_NEAR(galet[0].a.x(), 100 + k * galets[c].x, 1e-9);
        EXPECT_NEAR(galet[0].a.y(), 120 - k * galets[c].y, 1e-9);
    }
}

TEST_F(Dessins, LeProfilDeveloppeDessineUnGaletTousLesDeuxDegresTourApresTour)
{
    struct Cas {
        int ppd, degres, cercles, reperes;
    };
    for (const Cas c : {Cas{1, 360, 181, 0}, Cas{10, 360, 181, 0}, Cas{2, 540, 181 + 91, 2}}) {
        ImprimanteScriptee::Efface();
        Etat.Came->Type = TypeCame::Cylindrique;
        Etat.Came->PointsParDegre = c.ppd;
        Etat.Came->NbPoints = c.degres * c.ppd;
        Etat.Came->RayonGalet = 8;
        Etat.Came->RayonMaxi = 40;
        Etat.Came->DiametreCylindre = 100;
        Etat.Came->PointsLoi.assign(Etat.Came->NbPoints + 1, PointLoi{});
        for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
            Etat.Came->PointsLoi[i].AngleCame = static_cast<double>(i) / c.ppd;
            Etat.Came->PointsLoi[i].Position = 20 + 10 * std::sin(i * std::numbers::pi / 180 / c.ppd);
        }
        ImprimeProfilDeveloppe();
        const PageImprimee& p = Documents()[0].pages[0];
        EXPECT_EQ(Couleur(p, OperationImprimee::Ellipse, 3).size(), static_cast<size_t>(c.cercles)) << c.degres;
        int reperes = 0;
        for (const QString& l : Lignes(p))
            reperes += l.startsWith("T489");
        EXPECT_EQ(reperes, c.reperes);
        // The frame holds the rollers' axial span at the drawing's scale and 10 mm either side.
        const auto cercles = Couleur(p, OperationImprimee::Ellipse, 3);
        double haut = 1e9, bas = -1e9;
        for (const OperationImprimee& op : cercles) {
            haut = std::min(haut, op.a.y() - op.b.y());
            bas = std::max(bas, op.a.y() + op.b.y());
        }
        const auto cadre = Operations(p, OperationImprimee::Trait);
        EXPECT_NEAR(haut, 60 + 10, 1e-9);
        EXPECT_NEAR(cadre[1].b.y(), bas + 10, 1e-9);
    }
}

TEST_F(Dessins, LesGraphiquesMettentLeursCourbesALEchelleDeLExtremeEtTracentPlatUnExtremeNul)
{
    Etat.Came->Type = TypeCame::Lineaire;
    Etat.Came->NbPoints = 360;
    Etat.Came->PointsLoi.assign(361, PointLoi{});
    for (int i = 0; i <= 360; ++i)
        Etat.Came->PointsLoi[i].Position = 40 + 20 * std::sin(i * std::numbers::pi / 180);
    Etat.Came->RayonMaxi = 60;
    Etat.Came->VitesseMaxi = 0;
    Etat.Came->AccelerationMaxi = 0;
    ImprimeGraphMouvement();
    const PageImprimee& p = Documents()[0].pages[0];
    const auto position = Couleur(p, OperationImprimee::Trait, 0);
    const auto vitesse = Couleur(p, OperationImprimee::Trait, 9);
    ASSERT_EQ(vitesse.size(), 360u);
    for (const OperationImprimee& op : vitesse) {
        EXPECT_EQ(op.b.y(), 150);
        EXPECT_TRUE(std::isfinite(op.b.x()));
    }
    EXPECT_NEAR(vitesse.back().b.x(), 177.5, 1e-9);
    // The largest position, 60 at 90 degrees, lies 25 mm above the zero line.
    bool sommet = false;
    for (const OperationImprimee& op : position)
        sommet |= std::abs(op.b.x() - (22.5 + 90 * 155.0 / 360)) < 1e-9 && std::abs(op.b.y() - 45) < 1e-9;
    EXPECT_TRUE(sommet);
    const QStringList l = Lignes(p);
    EXPECT_TRUE(l.contains("T441" + B(10) + "T442 60 mm"));
    EXPECT_TRUE(l.contains(B(25) + "T448"));
}

TEST_F(Dessins, LeGraphiqueDesForcesADeuxCadres)
{
    Etat.Came->Type = TypeCame::Cylindrique;
    Etat.Came->NbPoints = 10;
    Etat.Came->PointsLoi.assign(11, PointLoi{});
    Etat.Came->ForceMaxi = 100;
    Etat.Came->CoupleMaxi = 5;
    Etat.Came->PointsLoi[5].Couple = -5;
    ImprimeGraphForces();
    const PageImprimee& p = Documents()[0].pages[0];
    int cadres = 0;
    for (const OperationImprimee& op : Operations(p, OperationImprimee::Trait))
        cadres += op.largeur == 4;
    EXPECT_EQ(cadres, 2 * 4);
    bool bas = false;
    for (const OperationImprimee& op : Couleur(p, OperationImprimee::Trait, 4))
        bas |= std::abs(op.b.y() - 175) < 1e-9;
    EXPECT_TRUE(bas); // -CoupleMaxi lies 25 mm below the zero line of frame 2
}

// A conjugate pair's force and torque start at 0.1 so its curves never divide by 0: where
// every point stays below that, the labels give the largest point, not the 0.1, with its
// sign as the results window gives it.
TEST_F(Dessins, LeGraphiqueDesForcesDUnePaireDonneSesVraisMaxima)
{
    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    Etat.Came->NbPoints = 10;
    Etat.Came->PointsLoi.assign(11, PointLoi{});
    Etat.Came->ForceMaxi = Etat.Came->CoupleMaxi = 0.1;
    Etat.Came->PointsLoi[3].Force = 0.07;
    Etat.Came->PointsLoi[6].Couple = -0.04;
    ImprimeGraphForces();
    const QStringList l = Lignes(Documents()[0].pages[0]);
    EXPECT_TRUE(l.contains("T446" + B(10) + "T442 " + NombreEcran(0.07, "###.##") + " N")) << l.join('|').toStdString();
    EXPECT_TRUE(l.contains("T78" + B(10) + "T442 " + NombreEcran(-0.04, "###.##") + " N·m")) << l.join('|').toStdString();
}

} // namespace

namespace {

// The groove of the oscillating drum cam follows cam angles whatever the points per degree.
TEST_F(Dessins, LeCroquisDuTambourOscillantPrendLaRainureTousLesCinqDegresDeCame)
{
    for (int ppd : {1, 10}) {
        ImprimanteScriptee::Efface();
        Etat.Came->Type = TypeCame::Oscillation;
        Etat.Came->PointsParDegre = ppd;
        Etat.Came->NbPoints = 360 * ppd;
        Etat.Came->PointsLoi.assign(Etat.Came->NbPoints + 1, PointLoi{});
        for (int i = 0; i <= Etat.Came->NbPoints; ++i)
            Etat.Came->PointsLoi[i].Position = static_cast<double>(i) / ppd / 10; // degrees / 10
        Etat.Came->PointsAngulaires.assign(Etat.Came->NbPoints + 1, PointCinematique{});
        Etat.Came->DiametreCylindre = 100;
        Etat.Came->PivotX = 80;
        Etat.Came->RayonGalet = 10;
        Etat.Came->LongueurBras = 120;
        Etat.Came->EpaisseurCalculee = 60;
        DessinOscillation();
        Printer().EndDoc();
        const auto cercles = Couleur(Documents()[0].pages[0], OperationImprimee::Ellipse, 3);
        ASSERT_EQ(cercles.size(), 37u);
        const double k = 150.0 / (50 + 80 + 10);
        EXPECT_NEAR(cercles.front().a.x(), 100 + k * 27, 1e-9) << ppd; // cam angle 270
        EXPECT_NEAR(cercles.back().a.x(), 100 + k * 9, 1e-9) << ppd;   // cam angle 90
        EXPECT_NEAR(cercles.front().a.y(), 45 + k * 130, 1e-9);           // lower edge
        EXPECT_NEAR(cercles.back().a.y(), 45 + k * 30, 1e-9);             // upper edge
        EXPECT_EQ(Printer().DrawStyle(), StyleTrait::Plein);
    }
}

} // namespace
