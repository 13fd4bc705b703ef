// The results window opened on cams computed by the calculation entries, checked
// against the program state: labels, fields, grids, drawings, the point scroll bar,
// the animation and the recalculation.
#include "state/ControlesChamps.h"
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "camprint/ImpressionCames.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "platform/Plages.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "results/DessinsResultat.h"
#include "results/Resultat.h"
#include "results/SurfaceDessin.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "support/Support.h"
#include "study/CalculEtat.h"
#include "study/FichierLoiEtat.h"
#include "study/LoisEtat.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

using namespace Resultats;

namespace {

SegmentLoi Segment(double debut, double fin, double duree, const QString& loi)
{
    SegmentLoi s;
    s.AngleDebut = s.PositionDebut = debut;
    s.AngleFin = s.PositionFin = fin;
    s.Duree = duree;
    s.Temps = duree / Etat.Came->VitesseCame / 6;
    s.NomLoi = loi;
    s.CoefS = 0.5;
    s.SegmentValide = true;
    return s;
}

void Segments(std::vector<SegmentLoi> liste)
{
    liste.insert(liste.begin(), SegmentLoi{});
    Etat.Came->Segments = liste;
    Etat.Came->NbSegments = static_cast<int>(liste.size()) - 1;
}

// One study of each type, as its data window would leave the state.
void EtudeAngulaire()
{
    Etat.Came->PivotX = 120;
    Etat.Came->PivotY = 0;
    Etat.Came->LongueurBras = 80;
    Etat.Came->LongueurBrasA = 100;
    Etat.Came->AnglePO1A = 0;
    Etat.Came->RayonGalet = 10;
    Etat.Came->AngleMontage = 270;
    Etat.Came->MasseBras = 1.5;
    Etat.Came->MasseBrasA = 0.5;
    Etat.Came->EpaisseurCame = 12;
    Etat.Came->MasseExterieure = 2;
    Etat.Came->ForceExterieureX = 5;
    Etat.Came->ForceExterieureY = -3;
    Segments({Segment(20, 50, 100, "CYC"), Segment(50, 50, 80, "CYC"), Segment(50, 20, 100, "MS"),
              Segment(20, 20, 80, "CYC")});
}

void EtudeLineaire()
{
    Etat.Came->RayonGalet = 10;
    Etat.Came->AngleMontage = 270;
    Etat.Came->EpaisseurCame = 10;
    Etat.Came->MasseExterieure = 1.25;
    Etat.Came->ForceExterieureY = 10;
    Segments({Segment(50, 70, 120, "CYC"), Segment(70, 50, 240, "CYC")});
}

// One turn up and down, or a rising spiral of two turns.
void EtudeCylindrique(int tours = 1)
{
    Etat.Came->DiametreCylindre = 100;
    Etat.Came->RayonGalet = 7;
    Etat.Came->AngleMontage = 270;
    Etat.Came->MasseExterieure = 1;
    if (tours == 1)
        Segments({Segment(0, 50, 180, "CYC"), Segment(50, 0, 180, "CYC")});
    else
        Segments({Segment(0, 30, 360, "CYC"), Segment(30, 60, 360, "CYC")});
}

void EtudeOscillation(double degres = 360)
{
    Etat.Came->DiametreCylindre = 100;
    Etat.Came->LongueurBras = 100;
    Etat.Came->PivotX = 60;
    Etat.Came->RayonGalet = 10;
    Etat.Came->InertieO1 = 0.01;
    Etat.Came->CoupleO1 = 0.5;
    Segments({Segment(0, 30, degres / 2, "CYC"), Segment(30, 0, degres / 2, "CYC")});
}

struct TypeEtude {
    const char* type;
    std::function<void()> etude;
    std::function<IssueCame()> calcule;
};

const TypeEtude Types[] = {
    {"Angulaire", EtudeAngulaire, CalculeCameAngulaire},
    {"Lineaire", EtudeLineaire, CalculeCameLineaire},
    {"Cylindrique", [] { EtudeCylindrique(); }, CalculeCameCylindrique},
    {"Oscillation", [] { EtudeOscillation(); }, CalculeCameOscillation},
};

bool MessageMontre(int texte)
{
    for (const auto& m : DialoguesScriptes::Messages())
        if (m.texte.contains(Texte(texte)))
            return true;
    return false;
}

class FenetreResultat : public ::testing::Test {
protected:
    DossierProgramme dossier;
    ServicesProgramme servicesAvant;

    void SetUp() override
    {
        servicesAvant = Services;
        Services.FermeturesFenetres.clear();
        Services.MontreAnimationEnCours.clear();
        EnregistreResultat();
        dossier.OuvreBase();
        ChargeLois();
        // Each text is its own number, so a test sees which text was placed.
        TextesNumerotes(1500, QStringLiteral("<%1>"));
        Etat.Came->VitesseCame = 60;
        Etat.Came->PointsParDegre = 1;
    }

    void TearDown() override
    {
        if (Resultat* f = Resultat::Instance())
            f->Decharge();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = servicesAvant;
    }

    // Computes the study and shows the window as a data window would.
    Resultat& Ouvre(const TypeEtude& t, int ppd = 1)
    {
        t.etude();
        Etat.Came->PointsParDegre = ppd;
        EXPECT_TRUE(t.calcule().Reussi) << t.type;
        Services.AfficheResultat();
        Resultat* f = Resultat::Instance();
        EXPECT_NE(f, nullptr);
        return *f;
    }

    static QString L(Resultat& f, int n) { return f.Etiquette(n)->text(); }
    static QString Cellule(Resultat& f, const char* grille, int r, int c)
    {
        return f.GrilleNommee(QLatin1String(grille))->TextMatrix(r, c);
    }
    static double AnglePressionAffiche(int i)
    {
        // A translating follower's rise reads positive, as every other cam's.
        const double d = Etat.Came->PointsProfil[i].AnglePression * 180 / std::numbers::pi;
        if (Etat.Came->Type == TypeCame::Lineaire)
            return 90 - d;
        return Etat.Came->Type == TypeCame::Angulaire ? d - 90 : d;
    }
};

} // namespace

TEST_F(FenetreResultat, ValeursEtLegendesSelonLeType)
{
    for (const TypeEtude& t : Types) {
        SCOPED_TRACE(t.type);
        Resultat& f = Ouvre(t);
        EXPECT_EQ(f.windowTitle(), Texte(215));
        EXPECT_EQ(f.Onglets()->tabText(4), Texte(292));
        EXPECT_EQ(L(f, 14), NombreEcran(Etat.Came->VitesseMaxi, "##.##"));
        EXPECT_EQ(L(f, 15), NombreEcran(Etat.Came->AccelerationMaxi, "##.##"));
        EXPECT_EQ(L(f, 34), NombreEcran(Etat.Came->PositionVitesseMaxi, MasquePosition));
        // The largest force and torque with the sign of the largest rows, as the Forces tab.
        const auto signee = [](double PointLoi::*champ, double taille) {
            double v = 0;
            for (int i = 0; i <= Etat.Came->NbPoints; ++i)
                if (std::fabs(Etat.Came->PointsLoi[static_cast<size_t>(i)].*champ) > std::fabs(v))
                    v = Etat.Came->PointsLoi[static_cast<size_t>(i)].*champ;
            return std::copysign(taille, v);
        };
        EXPECT_EQ(L(f, 21), NombreEcran(signee(&PointLoi::Force, Etat.Came->ForceMaxi), "####.##"));
        EXPECT_EQ(L(f, 38), NombreEcran(Etat.Came->PositionForceMaxi, MasquePosition));
        EXPECT_EQ(L(f, 22), NombreEcran(signee(&PointLoi::Couple, Etat.Came->CoupleMaxi), "###.##"));
        // Captions that say whose force and torque these are.
        EXPECT_EQ(L(f, 19), Texte(710));
        EXPECT_EQ(L(f, 20), Texte(485));
        EXPECT_EQ(L(f, 107), Texte(358));
        // The roller's speeds as they are, rounded by the mask (its whole rpm is the rows').
        EXPECT_EQ(L(f, 46), NombreEcran(Etat.Came->VitesseGaletMoyenneExacte, "###.##"));
        EXPECT_EQ(L(f, 49), NombreEcran(Etat.Came->VitesseGaletMaxiExacte, "###.##"));
        EXPECT_NEAR(Etat.Came->VitesseGaletMaxiExacte, Etat.Came->VitesseGaletMaxi + 0.5, 0.5);
        EXPECT_EQ(L(f, 104), NombreEcran(Etat.Came->RayonCourbureMini, "##.##"));
        // The cam's inertia with the digits its data sheet prints, one rule for both.
        if (t.type != QLatin1String("Oscillation")) {
            ImpressionPdf pdf;
            Etat.NomFichier = QStringLiteral("Essai");
            const QString type = QLatin1String(t.type);
            (type == "Angulaire" ? ImprimeDonneesAngulaire
                                 : type == "Cylindrique" ? ImprimeDonneesCylindrique : ImprimeDonneesLineaire)();
            ASSERT_EQ(pdf.Fichiers().size(), 1);
            QString imprime;
            for (const QString& l : LignesLues(pdf.Fichiers()[0]))
                if (l.contains(Texte(234)))
                    imprime = l.section(QLatin1Char(':'), -1).trimmed();
            EXPECT_EQ(L(f, 91), imprime) << Etat.Came->InertieCame;
            EXPECT_NEAR(Val(L(f, 91)), Etat.Came->InertieCame, 0.000005 + 1e-12);
        }
        EXPECT_EQ(L(f, 39), "0");
        const bool disque = Etat.Came->Type == TypeCame::Angulaire || Etat.Came->Type == TypeCame::Lineaire;
        // The tangent from the radius vector, a quarter turn up on a disc; a translating
        // follower's rise reads positive, as every other cam's.
        const double champ = Etat.Came->AnglePressionMaxi * 180 / std::numbers::pi;
        const double pression = Etat.Came->Type == TypeCame::Lineaire ? 90 - champ : champ - (disque ? 90 : 0);
        // The largest shown as its size, wherever it stands.
        EXPECT_EQ(L(f, 105), NombreEcran(std::fabs(pression), "##.##"));
        // One form for the pressure-angle label, at load as after the point moves.
        EXPECT_EQ(L(f, 42), NombreEcran(AnglePressionAffiche(0), "0.00"));
        // The fields read back exactly the values of the state.
        EXPECT_EQ(Val(f.Champ(5)->text()), Etat.Came->RayonGalet);
        EXPECT_EQ(Val(f.Champ(6)->text()), Etat.Came->VitesseCame);
        EXPECT_EQ(Val(f.Champ(2)->text()), Etat.Came->MasseExterieure);
        EXPECT_EQ(Val(f.Champ(4)->text()), Etat.Came->ForceExterieureY);
        // 15 significant digits, as the fields are written.
        // An arm disc's inertia about O1 is its load's, computed.
        const double inertieO1 =
            Etat.Came->Type == TypeCame::Angulaire ? Etat.Came->InertieO1Calculee : Etat.Came->InertieO1;
        EXPECT_NEAR(Val(f.Champ(7)->text()), inertieO1, std::fabs(inertieO1) * 1e-14);
        EXPECT_NEAR(Val(f.Champ(8)->text()), Etat.Came->CoupleO1, std::fabs(Etat.Came->CoupleO1) * 1e-14);

        const bool ang = t.type == QLatin1String("Angulaire"), osc = t.type == QLatin1String("Oscillation"),
                   cyl = t.type == QLatin1String("Cylindrique");
        EXPECT_EQ(!f.findChild<QWidget*>("Frame3")->isHidden(), ang);
        EXPECT_EQ(!f.findChild<QWidget*>("Frame2")->isHidden(), ang || osc);
        EXPECT_EQ(!f.findChild<QWidget*>("Frame5")->isHidden(), cyl);
        EXPECT_EQ(!f.findChild<QWidget*>("Frame6")->isHidden(), osc);
        EXPECT_EQ(!f.findChild<QWidget*>("Picture8")->isHidden(), osc);
        EXPECT_EQ(!f.Champ(3)->isHidden(), ang);
        if (ang) {
            EXPECT_EQ(L(f, 16), "120");
            EXPECT_EQ(L(f, 86), "80");
            EXPECT_EQ(L(f, 90), "1.5");
            EXPECT_EQ(L(f, 93), "270");
            EXPECT_EQ(Val(f.Champ(3)->text()), Etat.Came->ForceExterieureX);
            EXPECT_EQ(L(f, 60), NombreEcran(Etat.Came->VitesseAngulaireMaxi, "##.##"));
        }
        if (cyl) {
            EXPECT_EQ(L(f, 27), Texte(65));
            EXPECT_EQ(L(f, 28), Texte(6));
            EXPECT_EQ(L(f, 95), NombreEcran(Etat.Came->CoupleMiseEnVitesse, "###.##"));
            EXPECT_EQ(L(f, 112), NombreEcran(Etat.Came->AngleMiseEnVitesse, "###.##"));
            // By hand: a steel drum 100 mm across, as long as its groove (the 50 mm stroke,
            // the roller across and 5 mm beyond it at each end), J = m r² / 2, brought to
            // 60 rpm in a quarter of a second over 45 degrees.
            const double longueur = 50 + 2 * Etat.Came->RayonGalet + 10;
            const double J = 7.8e-6 * longueur * std::numbers::pi * 50 * 50 * 0.05 * 0.05 / 2;
            EXPECT_EQ(L(f, 95), NombreEcran(J * 2 * std::numbers::pi / 0.25, "###.##"));
            EXPECT_EQ(L(f, 112), "45");
            // One turn and a roller radius on each side fill the width.
            EXPECT_EQ(f.Champ(1)->text(), Format(EchelleProfilCyl(f.Image(6)->LargeurMm()), "0.000"));
        } else {
            EXPECT_EQ(L(f, 27), Texte(294));
        }
        if (osc) {
            EXPECT_EQ(L(f, 92), Texte(110));
            EXPECT_EQ(L(f, 93), TexteNombre(Etat.Came->EpaisseurCalculee));
            EXPECT_EQ(L(f, 94), "mm");
        } else {
            EXPECT_EQ(L(f, 31), NombreEcran(Etat.Came->RayonMini, "###.###"));
            EXPECT_EQ(L(f, 32), NombreEcran(Etat.Came->RayonMaxi, "###.###"));
        }
        if (disque) {
            const double w = f.Image(6)->LargeurMm();
            // The usual scale, unless the arm pivot would then fall outside the picture.
            const double usuelle = (w - 2) / (Etat.Came->RayonMaxi + Etat.Came->RayonGalet + 10) / 2;
            EXPECT_EQ(f.Champ(1)->text(), Format(std::min(usuelle, EchelleCameAjustee(w)), "0.00"));
        }
        f.Decharge();
    }
}

TEST_F(FenetreResultat, GrillesSelonLEtat)
{
    for (const TypeEtude& t : Types) {
        SCOPED_TRACE(t.type);
        Resultat& f = Ouvre(t, 2);
        const bool ang = t.type == QLatin1String("Angulaire"), osc = t.type == QLatin1String("Oscillation");
        Grille* segments = f.GrilleNommee("Grille");
        ASSERT_EQ(segments->Rows(), Etat.Came->NbSegments + 1);
        EXPECT_EQ(segments->TextMatrix(0, 0), Texte(403));
        EXPECT_EQ(segments->TextMatrix(0, 6), Texte(103));
        for (int i = 1; i <= Etat.Came->NbSegments; ++i) {
            EXPECT_EQ(segments->TextMatrix(i, 0), QString::number(i));
            EXPECT_EQ(segments->TextMatrix(i, 3), QString::number(Etat.Came->Segments[i].Duree));
            EXPECT_EQ(segments->TextMatrix(i, 4), NombreColonne(Etat.Came->Segments[i].PositionDebut, "###.##"));
            EXPECT_EQ(segments->TextMatrix(i, 6), Etat.Came->Segments[i].NomLoi);
            EXPECT_EQ(segments->TextMatrix(i, 7), "0.5");
        }
        EXPECT_EQ(segments->ColWidth(1) == 0, !ang && !osc);
        EXPECT_EQ(segments->ColWidth(4) == 0, osc);
        EXPECT_GT(segments->ColWidth(6), 0);

        for (const char* nom : {"Grille1", "Grille3", "Grille5"})
            ASSERT_EQ(f.GrilleNommee(nom)->Rows(), Etat.Came->NbPoints + 2) << nom;
        for (int i : {0, 1, 137, Etat.Came->NbPoints / 2, Etat.Came->NbPoints}) {
            const PointLoi& p = Etat.Came->PointsLoi[i];
            EXPECT_EQ(Cellule(f, "Grille1", i + 1, 0), QString::number(p.AngleCame, 'g', 15));
            EXPECT_EQ(Cellule(f, "Grille1", i + 1, 1), NombreColonne(p.Position, "##.###"));
            EXPECT_EQ(Cellule(f, "Grille1", i + 1, 2), NombreColonne(p.Vitesse, "###.###"));
            EXPECT_EQ(Cellule(f, "Grille1", i + 1, 3), NombreColonne(p.Acceleration, "###.###"));
            EXPECT_EQ(Cellule(f, "Grille3", i + 1, 1), NombreColonne(AnglePressionAffiche(i), "###.###"));
            EXPECT_EQ(Cellule(f, "Grille5", i + 1, 1), NombreColonne(p.Force, "###.##"));
            EXPECT_EQ(Cellule(f, "Grille5", i + 1, 2), NombreColonne(p.Couple, "###.##"));
        }
        // Cam angles, not point numbers, at 2 points per degree.
        EXPECT_EQ(Cellule(f, "Grille1", 2, 0), "0.5");
        Grille* bras = f.GrilleNommee("Grille2");
        EXPECT_EQ(bras->TextMatrix(0, 1), Texte(osc ? 246 : 76));
        if (ang || osc) {
            ASSERT_EQ(bras->Rows(), Etat.Came->NbPoints + 2);
            EXPECT_EQ(bras->TextMatrix(101, 1), NombreColonne(Etat.Came->PointsAngulaires[100].Position, "###.##"));
            EXPECT_EQ(bras->TextMatrix(101, 3), NombreColonne(Etat.Came->PointsAngulaires[100].Acceleration, "###.###"));
        } else {
            EXPECT_EQ(bras->Rows(), 2); // untouched
        }
        f.Decharge();
    }
}

// A segment whose law is a law point file reads as the data window's list names that law,
// in the working language, not by the name the study keeps it under.
TEST_F(FenetreResultat, LaLoiFichierSeLitCommeDansLaFenetreDeDonnees)
{
    EtudeAngulaire();
    ASSERT_EQ(ChargeFichierLoi(FichierTest(QStringLiteral("camdesign/calc/Cycloide.Lmi"))), QString());
    SegmentLoi s;
    s.AngleDebut = 20;
    s.AngleFin = 50;
    s.NomLoi = QStringLiteral("Fichier");
    s.CoefS = 0.5;
    s.SegmentValide = true;
    EtudeFichierLoi(s);
    Etat.Came->Segments[1].Temps = 360 / Etat.Came->VitesseCame / 6;
    ASSERT_TRUE(CalculeCameAngulaire().Reussi);
    Services.AfficheResultat();
    Resultat* f = Resultat::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GrilleNommee("Grille")->TextMatrix(1, 6), Texte(755));
}

// The point grids head their first column, the cam's angle, with a word of the working
// language (it read "E" whatever the language).
TEST_F(FenetreResultat, LaPremiereColonneDesGrillesDePointsEstLAngleDeLaCame)
{
    for (const TypeEtude& t : Types) {
        SCOPED_TRACE(t.type);
        Resultat& f = Ouvre(t, 2);
        for (const char* nom : {"Grille1", "Grille2", "Grille3", "Grille5"}) {
            Grille* g = f.GrilleNommee(nom);
            EXPECT_EQ(g->TextMatrix(0, 0), Texte(TexteAngleCame)) << nom;
        }
        EXPECT_EQ(Cellule(f, "Grille1", 2, 0), QString::number(Etat.Came->PointsLoi[1].AngleCame, 'g', 15));
        f.Decharge();
    }
}

// The parameter fields write a value below 1 with its leading zero, as the labels beside
// them and the paper do.
TEST_F(FenetreResultat, ChampsAvecLeZeroDevantLePoint)
{
    const TypeEtude& t = Types[0];
    t.etude();
    t.calcule();
    Etat.Came->MasseExterieure = 0.5;
    // An arm disc shows its load's inertia about O1, computed.
    Etat.Came->InertieO1Calculee = 0.004;
    Etat.Came->CoupleO1 = -0.25;
    Services.AfficheResultat();
    ASSERT_NE(Resultat::Instance(), nullptr);
    Resultat& f = *Resultat::Instance();
    EXPECT_EQ(f.Champ(2)->text(), "0.5");
    EXPECT_EQ(f.Champ(7)->text(), "0.004");
    EXPECT_EQ(f.Champ(8)->text(), "-0.25");
    f.Decharge();
}

// Every cell of a point grid is its value rounded to its column's decimals, as the
// printed tables show it: a residue near zero reads 0, never "4.68e-05".
TEST_F(FenetreResultat, LesGrillesSuiventLesDecimalesDeLeurColonne)
{
    for (const TypeEtude& t : Types) {
        SCOPED_TRACE(t.type);
        // Residues of a computation, as a law's flat ends leave them.
        t.etude();
        Etat.Came->PointsParDegre = 2;
        t.calcule();
        Etat.Came->PointsLoi[3].Vitesse = 4.68e-5;
        Etat.Came->PointsLoi[4].Acceleration = -0.000187;
        Services.AfficheResultat();
        ASSERT_NE(Resultat::Instance(), nullptr);
        Resultat& f = *Resultat::Instance();
        EXPECT_EQ(Cellule(f, "Grille1", 4, 2), "0");
        EXPECT_EQ(Cellule(f, "Grille1", 5, 3), "0");
        const bool bras = t.type == QLatin1String("Angulaire") || t.type == QLatin1String("Oscillation");
        struct Colonne {
            const char* grille;
            int colonne;
            int decimales;
            std::function<double(int)> valeur;
        };
        const std::vector<Colonne> colonnes = {
            {"Grille1", 1, 3, [](int i) { return Etat.Came->PointsLoi[i].Position; }},
            {"Grille1", 2, 3, [](int i) { return Etat.Came->PointsLoi[i].Vitesse; }},
            {"Grille1", 3, 3, [](int i) { return Etat.Came->PointsLoi[i].Acceleration; }},
            {"Grille3", 1, 3, [](int i) { return AnglePressionAffiche(i); }},
            {"Grille5", 1, 2, [](int i) { return Etat.Came->PointsLoi[i].Force; }},
            {"Grille5", 2, 2, [](int i) { return Etat.Came->PointsLoi[i].Couple; }},
            {"Grille2", 1, 2, [](int i) { return Etat.Came->PointsAngulaires[i].Position; }},
            {"Grille2", 2, 3, [](int i) { return Etat.Came->PointsAngulaires[i].Vitesse; }},
            {"Grille2", 3, 3, [](int i) { return Etat.Came->PointsAngulaires[i].Acceleration; }},
        };
        for (const Colonne& c : colonnes) {
            if (QLatin1String(c.grille) == QLatin1String("Grille2") && !bras)
                continue;
            for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
                const QString texte = Cellule(f, c.grille, i + 1, c.colonne);
                const double v = c.valeur(i);
                const int point = static_cast<int>(texte.indexOf('.'));
                ASSERT_FALSE(texte.contains('e')) << c.grille << " " << i << " " << texte.toStdString();
                ASSERT_LE(point < 0 ? 0 : texte.size() - point - 1, c.decimales)
                    << c.grille << " " << i << " " << texte.toStdString();
                ASSERT_LE(std::fabs(Val(texte) - v), 0.5 * std::pow(10.0, -c.decimales) + 1e-9)
                    << c.grille << " " << i << " " << texte.toStdString();
            }
        }
        f.Decharge();
    }
}

// A small speed is written with its significant digits ("0.000123", "3.58e-05"): its
// column widens for it rather than cut it to "0.000...".
TEST_F(FenetreResultat, ChaqueValeurDesGrillesDePointsTientDansSaColonne)
{
    for (const TypeEtude& t : Types) {
        SCOPED_TRACE(t.type);
        Resultat& f = Ouvre(t, 2);
        for (const char* nom : {"Grille1", "Grille2", "Grille3", "Grille5"}) {
            Grille* g = f.GrilleNommee(nom);
            const QFontMetrics fm(g->font());
            for (int c = 0; c < g->Cols(); ++c) {
                if (g->ColWidth(c) == 0)
                    continue;
                int plusLarge = 0;
                QString texte;
                for (int r = g->FixedRows(); r < g->Rows(); ++r)
                    if (const int px = fm.horizontalAdvance(g->TextMatrix(r, c)); px > plusLarge) {
                        plusLarge = px;
                        texte = g->TextMatrix(r, c);
                    }
                EXPECT_LE(plusLarge + 6, g->ColWidth(c) / 15) << nom << " column " << c << " \"" << texte.toStdString() << '"';
            }
        }
        f.Decharge();
    }
}

TEST_F(FenetreResultat, LeDessinDeLaCameGranditAvecLaFenetre)
{
    Resultat& f = Ouvre(Types[1], 2);
    f.show();
    f.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(4);
    f.resize(700, 560);
    QApplication::processEvents();
    auto* dessin = f.findChild<QWidget*>(QStringLiteral("Picture6"));
    ASSERT_NE(dessin, nullptr);
    const QSize avant = dessin->size();
    f.resize(1400, 1000);
    QApplication::processEvents();
    EXPECT_GT(dessin->width(), avant.width() + 200);
    EXPECT_GT(dessin->height(), avant.height() + 200);
    f.Decharge();
}

TEST_F(FenetreResultat, DefilementMontreLePointDeLAngle)
{
    Resultat& f = Ouvre(Types[1], 2);
    EXPECT_EQ(f.Defilement()->maximum(), 360);
    f.Defilement()->setValue(90);
    EXPECT_EQ(L(f, 39), "90");
    EXPECT_EQ(L(f, 42), NombreEcran(AnglePressionAffiche(180), "0.00"));
    // The drawing shows the roller of point 180 above the cam centre.
    const Dessin& d = f.Image(6)->Contenu();
    const double e = f.Echelle(), c = f.Image(6)->LargeurMm() / 2;
    ASSERT_FALSE(d.traits.empty());
    EXPECT_NEAR(d.traits[0].points[0].y(), c - e * Etat.Came->PointsLoi[180].Position, 1e-9);
    EXPECT_DOUBLE_EQ(Etat.Came->RotationProfil, -std::numbers::pi / 2);
}

TEST_F(FenetreResultat, GaletAngulaireSurLeProfilCalcule)
{
    Resultat& f = Ouvre(Types[0], 2);
    EXPECT_NEAR(Etat.Came->RotationProfil, -DirectionGalet(0), 1e-12);
    const double e = f.Echelle();
    for (int angle : {0, 40, 100, 150, 200, 275, 330}) {
        SCOPED_TRACE(angle);
        f.Defilement()->setValue(angle);
        const Dessin& d = f.Image(6)->Contenu();
        QPointF galet;
        const std::vector<QPointF>* interieur = nullptr;
        for (const Trait& t : d.traits) {
            if (t.genre == Trait::Cercle && t.couleur == 4)
                galet = t.points[0];
            if (t.genre == Trait::Polyligne && !interieur)
                interieur = &t.points;
        }
        ASSERT_NE(interieur, nullptr);
        double mini = 1e300;
        for (const QPointF& p : *interieur)
            mini = std::min(mini, std::hypot(p.x() - galet.x(), p.y() - galet.y()));
        EXPECT_NEAR(mini, e * Etat.Came->RayonGalet, e * 0.05);
    }
}

// An empty scale is refused, said empty, as 0 is with its range, and left as typed: the drawing
// keeps the last scale it had.
TEST_F(FenetreResultat, EchelleVideRefuseeAvecSaPlageEtNeRedessinePas)
{
    DonneTexte(1920, QStringLiteral("<empty>"));
    Resultat& f = Ouvre(Types[1]);
    f.Defilement()->setValue(120);
    f.Champ(1)->setText("0.5");
    f.Text1_LostFocus();
    // Redrawn at angle 0 with the new scale; the angle label keeps the scroll position.
    EXPECT_EQ(L(f, 39), "120");
    const Dessin& d = f.Image(6)->Contenu();
    EXPECT_NEAR(d.traits[0].points[0].y(), f.Image(6)->LargeurMm() / 2 - 0.5 * Etat.Came->PointsLoi[0].Position, 1e-9);
    const size_t avant = d.traits.size();
    f.Champ(1)->setText("");
    DialoguesScriptes::Efface();
    f.Text1_LostFocus();
    EXPECT_EQ(f.Champ(1)->text(), "");
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(SuiteApresDeuxPoints(MessagePlage(QString(), GrandeurPhysique::EchelleDessin))))
        << DialoguesScriptes::Messages()[0].texte.toStdString();
    EXPECT_EQ(f.Image(6)->Contenu().traits.size(), avant);
    EXPECT_NEAR(f.Image(6)->Contenu().traits[0].points[0].y(),
                f.Image(6)->LargeurMm() / 2 - 0.5 * Etat.Came->PointsLoi[0].Position, 1e-9);
}

TEST_F(FenetreResultat, CylindriqueDUnTourSansAnimation)
{
    const struct {
        int tours;
        bool tourne;
    } cas[] = {{1, false}, {2, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tours);
        Resultat& f = Ouvre({"Cylindrique", [&] { EtudeCylindrique(c.tours); }, CalculeCameCylindrique});
        EXPECT_EQ(!f.findChild<QWidget*>("Tourner")->isHidden(), c.tourne);
        EXPECT_EQ(!f.Defilement()->isHidden(), c.tourne);
        EXPECT_TRUE(f.findChild<QWidget*>("Arret")->isHidden());
        EXPECT_EQ(Etat.Came->RotationProfil, 0);
        f.Decharge();
    }
}

TEST_F(FenetreResultat, AnimationTourneEtSArrete)
{
    Resultat& f = Ouvre(Types[1]);
    // The steps' clock is the test's: each redraw takes 30 ms of it.
    AnimationCame& a = f.Animation();
    qint64 maintenant = 1000;
    a.Horloge = [&] { return maintenant; };
    QObject::connect(f.Defilement(), &QScrollBar::valueChanged, &f, [&] { maintenant += 30; });
    f.Defilement()->setValue(40);
    f.Tourner_Click();
    EXPECT_TRUE(Etat.AnimationEnCours);
    EXPECT_TRUE(f.AnimationLancee());
    EXPECT_EQ(f.Defilement()->value(), 360);
    EXPECT_EQ(L(f, 39), "360");
    EXPECT_TRUE(f.Defilement()->isHidden());
    EXPECT_FALSE(f.Vitesse()->isHidden());
    EXPECT_FALSE(f.findChild<QWidget*>("Arret")->isHidden());
    EXPECT_TRUE(f.findChild<QWidget*>("Tourner")->isHidden());
    EXPECT_EQ(f.DelaiPas(), 0);
    ASSERT_TRUE(a.PasArme());
    EXPECT_EQ(a.AttentePas(), 0);

    // A tenth of a second between steps, so that each one is seen; the wait counts from
    // the start of the previous step, its drawing included.
    f.Vitesse()->setValue(9);
    EXPECT_DOUBLE_EQ(f.DelaiPas(), 0.1);
    // Trigonometric: 360, then 0 and 10 in one step, then 20.
    a.DeclenchePas();
    EXPECT_EQ(f.Defilement()->value(), 10);
    ASSERT_TRUE(a.PasArme());
    EXPECT_EQ(a.AttentePas(), 100 - 2 * 30);
    a.DeclenchePas();
    EXPECT_EQ(f.Defilement()->value(), 20);
    EXPECT_EQ(a.AttentePas(), 100 - 30);

    // Slider at its left end: one second between steps.
    f.Vitesse()->setValue(0);
    EXPECT_DOUBLE_EQ(f.DelaiPas(), 1.0);
    a.DeclenchePas();
    EXPECT_EQ(f.Defilement()->value(), 30);
    EXPECT_EQ(a.AttentePas(), 1000 - 30);
    f.Vitesse()->setValue(10);
    EXPECT_DOUBLE_EQ(f.DelaiPas(), 0);
    f.Vitesse()->setValue(9);

    // Clockwise from the next step on.
    f.Toolbar1_ButtonClick("SensHorloge");
    EXPECT_FALSE(f.SensTrigonometrique());
    const int v = f.Defilement()->value();
    a.DeclenchePas();
    EXPECT_EQ(f.Defilement()->value(), v - 10);

    f.Arret_Click();
    EXPECT_FALSE(Etat.AnimationEnCours);
    EXPECT_FALSE(f.AnimationLancee());
    EXPECT_FALSE(f.Defilement()->isHidden());
    EXPECT_TRUE(f.Vitesse()->isHidden());
    EXPECT_TRUE(f.findChild<QWidget*>("Arret")->isHidden());
    // No step left armed.
    EXPECT_FALSE(a.PasArme());
    const int arretee = f.Defilement()->value();
    a.DeclenchePas();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Defilement()->value(), arretee);
}

TEST_F(FenetreResultat, PasDAnimationDansLesDeuxSens)
{
    Resultat& f = Ouvre(Types[1]);
    f.Tourner_Click();
    f.Toolbar1_ButtonClick("SensHorloge");
    f.Defilement()->setValue(0);
    f.PasAnimation();
    EXPECT_EQ(f.Defilement()->value(), 350); // the maximum, then 10 less
    f.PasAnimation();
    EXPECT_EQ(f.Defilement()->value(), 340);
    f.Toolbar1_ButtonClick("SensTrigo");
    f.Defilement()->setValue(355);
    f.PasAnimation();
    EXPECT_EQ(f.Defilement()->value(), 10);
    f.Toolbar1_ButtonClick("Autre");
    EXPECT_TRUE(f.SensTrigonometrique());
    f.Arret_Click();
}

TEST_F(FenetreResultat, AnimationDUneCameCourteEtSansResultats)
{
    Resultat& f = Ouvre({"Oscillation", [] { EtudeOscillation(270); }, CalculeCameOscillation});
    EXPECT_EQ(f.Defilement()->maximum(), 270);
    f.Tourner_Click();
    EXPECT_EQ(f.Defilement()->value(), 270);
    f.PasAnimation();
    EXPECT_EQ(f.Defilement()->value(), 10);
    f.Arret_Click();
    f.Decharge();

    // A window loaded without computed points: nothing to turn.
    ReinitialiseEtat();
    Etat.Came->Type = TypeCame::Lineaire;
    Services.TitreResultat("x");
    Resultat* vide = Resultat::Instance();
    ASSERT_NE(vide, nullptr);
    EXPECT_EQ(vide->GrilleNommee("Grille1")->Rows(), 1);
    vide->Tourner_Click();
    EXPECT_FALSE(Etat.AnimationEnCours);
    EXPECT_FALSE(vide->AnimationLancee());
}

TEST_F(FenetreResultat, QuitterRetourneALaFenetreDeDonnees)
{
    int montree = 0;
    Services.AfficheDatoCama = [&] { ++montree; };
    Resultat* f = &Ouvre(Types[0]);
    Etat.Document->NoteCalcul();
    f->Quitter_Click();
    EXPECT_EQ(montree, 1);
    EXPECT_EQ(Resultat::Instance(), nullptr);
    // The results are let go with their window; the data window keeps what was typed.
    EXPECT_FALSE(Etat.Document->Calculee());
    EXPECT_FALSE(Etat.Document->ModifieeDepuisEnregistrement());

    // Opened from a cam data file of its own type: back to the bare main window, also
    // after a recalculation.
    f = &Ouvre(Types[0]);
    Services.TitreResultat(Texte(118) + " came.aNg");
    f->Recalcul_Click();
    EXPECT_EQ(f->windowTitle(), Texte(118) + " came.aNg");
    f->Quitter_Click();
    EXPECT_EQ(montree, 1);
    EXPECT_EQ(Resultat::Instance(), nullptr);
}

TEST_F(FenetreResultat, QuitterRefusePendantLAnimation)
{
    Resultat& f = Ouvre(Types[1]);
    f.Tourner_Click();
    f.Onglets()->setCurrentIndex(0);
    DialoguesScriptes::Efface();
    f.Quitter_Click();
    EXPECT_EQ(Resultat::Instance(), &f);
    EXPECT_TRUE(MessageMontre(435));
    EXPECT_EQ(f.Onglets()->currentIndex(), 4);
    // Closing for another study ends the animation with the window.
    for (const auto& ferme : Services.FermeturesFenetres)
        ferme();
    EXPECT_EQ(Resultat::Instance(), nullptr);
    EXPECT_FALSE(Etat.AnimationEnCours);
}

TEST_F(FenetreResultat, RecalculAccepteLesNouvellesValeurs)
{
    Resultat& f = Ouvre(Types[1]);
    const double rayonAvant = Etat.Came->RayonMini;
    f.Champ(5)->setText("8");
    f.Champ(6)->setText("120");
    f.Champ(2)->setText("3.5");
    f.Recalcul_Click();
    EXPECT_EQ(Etat.Came->RayonGalet, 8);
    EXPECT_EQ(Etat.Came->VitesseCame, 120);
    EXPECT_EQ(Etat.Came->MasseExterieure, 3.5);
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[1].Temps, 120.0 / 120 / 6);
    EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement());
    EXPECT_TRUE(Etat.Document->ResultatsCourants());
    EXPECT_EQ(L(f, 8), "120");
    EXPECT_EQ(L(f, 14), NombreEcran(Etat.Came->VitesseMaxi, "##.##"));
    EXPECT_EQ(L(f, 31), NombreEcran(rayonAvant, "###.###"));
    EXPECT_EQ(f.windowTitle(), Texte(215));
}

// Recalculer runs the calculation every path runs: a span off the point grid (120.5 degrees
// at one point per degree) is refused there too, naming it, the study left as it was.
TEST_F(FenetreResultat, RecalculRefuseLEtendueHorsDesPoints)
{
    DonneTexte(2260, QStringLiteral("[2260 %1|%2|%3|%4]"));
    DonneTexte(2261, QStringLiteral("%1/%2"));
    DonneTexte(2263, QStringLiteral("[2263 %1]"));
    EtudeLineaire();
    Etat.Came->PointsParDegre = 1;
    ASSERT_TRUE(CalculeCameLineaire().Reussi);
    Services.AfficheResultat();
    Resultat* f = Resultat::Instance();
    ASSERT_NE(f, nullptr);
    Etat.Came->Segments[1].Duree = 120.5;
    Etat.Came->Segments[2].Duree = 239.5;
    DialoguesScriptes::Efface();
    f->Recalcul_Click();
    QString dit;
    for (const auto& m : DialoguesScriptes::Messages())
        if (m.texte.contains(QStringLiteral("[2260")))
            dit = m.texte;
    // Said in the calculation's words, then as every refused recalculation ends.
    EXPECT_TRUE(dit.startsWith(Texte(187) + " 1" + Texte(808) + " [2260 120.5|1|1|120/121][2263 2]")) << dit.toStdString();
    EXPECT_EQ(Etat.Came->Segments[1].Duree, 120.5);
}

TEST_F(FenetreResultat, RecalculRefuseGardeLesResultatsPrecedents)
{
    const struct {
        const char* nom;
        TypeEtude type;
        const char* rayonGalet;
        int message; // the refusal's own message
    } cas[] = {
        // (A negative roller is refused by its range before the calculation: see below.)
        {"roller too large for the groove", {"Cylindrique", [] { EtudeCylindrique(2); }, CalculeCameCylindrique}, "16",
         430},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Resultat& f = Ouvre(c.type, 2);
        const CameEnCalcul avant = *Etat.Came;
        const bool aSauverAvant = Etat.Document->ModifieeDepuisEnregistrement();
        const QString vitesseMaxi = L(f, 14);
        const QString rangee = Cellule(f, "Grille1", 200, 1);
        f.Champ(5)->setText(c.rayonGalet);
        f.Champ(2)->setText("9");
        DialoguesScriptes::Efface();
        f.Recalcul_Click();
        if (c.message > 0)
            EXPECT_TRUE(MessageMontre(c.message));
        // Refused in the check's own words, not as a roller that cannot reach its position.
        EXPECT_FALSE(MessageMontre(75));
        EXPECT_TRUE(MessageMontre(509));
        // Refused, the study is the one shown before: saved or not as it was.
        EXPECT_EQ(Etat.Document->ModifieeDepuisEnregistrement(), aSauverAvant);
        EXPECT_EQ(Etat.Came->RayonGalet, avant.RayonGalet);
        EXPECT_EQ(Etat.Came->MasseExterieure, avant.MasseExterieure);
        EXPECT_EQ(Etat.Came->NbPoints, avant.NbPoints);
        ASSERT_EQ(Etat.Came->PointsLoi.size(), avant.PointsLoi.size());
        for (size_t i = 0; i < Etat.Came->PointsLoi.size(); i += 37) {
            EXPECT_EQ(Etat.Came->PointsLoi[i].Position, avant.PointsLoi[i].Position);
            EXPECT_EQ(Etat.Came->PointsLoi[i].Force, avant.PointsLoi[i].Force);
            EXPECT_EQ(Etat.Came->PointsProfil[i].XInterieur, avant.PointsProfil[i].XInterieur);
        }
        EXPECT_EQ(Etat.Came->ForceMaxi, avant.ForceMaxi);
        EXPECT_EQ(Etat.Came->Segments[1].Duree, avant.Segments[1].Duree);
        EXPECT_EQ(Etat.Came->Segments[1].Temps, avant.Segments[1].Temps);
        // The fields keep what was typed, for correction; the results are still those of
        // the study before.
        EXPECT_EQ(f.Champ(5)->text(), QString::fromLatin1(c.rayonGalet));
        EXPECT_EQ(f.Champ(2)->text(), QStringLiteral("9"));
        EXPECT_EQ(L(f, 14), vitesseMaxi);
        EXPECT_EQ(Cellule(f, "Grille1", 200, 1), rangee);
        f.Decharge();
    }
}

// Absurd new values are refused with their range before anything is recomputed: the
// study and its results stay as they were.
TEST_F(FenetreResultat, RecalculRefuseLesValeursAbsurdes)
{
    DonneTexte(TexteDonneeVide, QStringLiteral("<vide>"));
    const struct {
        int champ;
        const char* texte;
        QString message;
    } cas[] = {{5, "-5", Texte(712)},     {6, "1e308", Texte(712)}, {6, "nan", Texte(712)}, {2, "inf", Texte(803)},
               {3, "abc", Texte(712)},    {4, "1e20", Texte(712)},  {5, "0", Texte(712)},
               // A zero speed, however written, is named as the speed's.
               {6, "-0", Texte(69)},      {6, "0", Texte(69)},      {6, "-0.0", Texte(69)},
               // An empty one is said to be empty.
               {6, "", Texte(TexteDonneeVide)}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Resultat& f = Ouvre(Types[1], 2);
        const CameEnCalcul avant = *Etat.Came;
        const QString vitesseMaxi = L(f, 14);
        f.Champ(c.champ)->setText(QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Recalcul")), Qt::LeftButton);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        // After the field's caption.
        const QString m = DialoguesScriptes::Messages()[0].texte;
        EXPECT_TRUE(m.endsWith(Texte(808) + QLatin1Char(' ') + c.message) && !m.startsWith(Texte(808))) << m.toStdString();
        EXPECT_EQ(Etat.Came->RayonGalet, avant.RayonGalet);
        EXPECT_EQ(Etat.Came->VitesseCame, avant.VitesseCame);
        EXPECT_EQ(Etat.Came->MasseExterieure, avant.MasseExterieure);
        EXPECT_EQ(Etat.Came->ForceMaxi, avant.ForceMaxi);
        EXPECT_EQ(Etat.Came->VitesseGaletMoyenne, avant.VitesseGaletMoyenne);
        EXPECT_EQ(L(f, 14), vitesseMaxi);
        f.Decharge();
    }
}

TEST_F(FenetreResultat, RecalculSansVitesseNeFaitRien)
{
    DonneTexte(TexteDonneeVide, QStringLiteral("<vide>"));
    Resultat& f = Ouvre(Types[3]);
    const double vitesse = Etat.Came->VitesseCame, inertie = Etat.Came->InertieO1;
    const double forceMaxi = Etat.Came->ForceMaxi;
    const bool aSauverAvant = Etat.Document->ModifieeDepuisEnregistrement();
    f.Champ(6)->setText("");
    f.Champ(7)->setText("5");
    DialoguesScriptes::Efface();
    f.Recalcul_Click();
    // Refused with the speed named and said empty; the results on show are marked as those of
    // other values.
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    const QString m = DialoguesScriptes::Messages()[0].texte;
    EXPECT_TRUE(m.endsWith(Texte(808) + QLatin1Char(' ') + Texte(TexteDonneeVide)) && !m.startsWith(Texte(808)))
        << m.toStdString();
    EXPECT_FALSE(f.Onglets()->widget(1)->isEnabled());
    EXPECT_EQ(Etat.Came->VitesseCame, vitesse);
    EXPECT_EQ(Etat.Came->InertieO1, inertie);
    EXPECT_EQ(Etat.Came->ForceMaxi, forceMaxi);
    EXPECT_EQ(Etat.Document->ModifieeDepuisEnregistrement(), aSauverAvant);
    EXPECT_EQ(f.Champ(6)->text(), ""); // the field keeps what was typed
}

namespace {
// Pixels drawn in a colour (not a grey) in a picture of the widget.
int PixelsEnCouleur(QWidget* w)
{
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24)
                ++n;
        }
    return n;
}
} // namespace

// Results not those of the fields have one look: the curves and the cam drawing grey as
// the grids and labels do; on the data tab the cam's inertia, a result, greys while the
// arm masses and the other inputs keep the inputs' look.
TEST_F(FenetreResultat, DesResultatsPerimesOntUnSeulAspect)
{
    Resultat& f = Ouvre(Types[0]);
    MontreActive(f.window());
    for (int n : {1, 5, 6})
        ASSERT_GT(PixelsEnCouleur(f.Image(n)), 0) << "picture " << n;
    // A speed typed with keys: the fields now differ from the results.
    QLineEdit* vitesse = f.Champ(6);
    vitesse->setFocus();
    QTest::keyClick(vitesse, Qt::Key_End);
    QTest::keyClicks(vitesse, QStringLiteral("1"));
    ASSERT_FALSE(f.Onglets()->widget(1)->isEnabled());
    for (int n : {1, 5, 6})
        EXPECT_EQ(PixelsEnCouleur(f.Image(n)), 0) << "picture " << n;
    EXPECT_FALSE(f.Etiquette(91)->isEnabled());
    for (int n : {16, 70, 85, 86, 87, 89, 90, 93})
        EXPECT_EQ(f.Etiquette(n)->isEnabled(), f.Champ(2)->isEnabled()) << "label " << n;
    // Computed again: the colours come back.
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Recalcul")), Qt::LeftButton);
    ASSERT_TRUE(f.Onglets()->widget(1)->isEnabled());
    EXPECT_TRUE(f.Etiquette(91)->isEnabled());
    for (int n : {1, 5, 6})
        EXPECT_GT(PixelsEnCouleur(f.Image(n)), 0) << "picture " << n;
}

// The drum with an oscillating arm shows its thickness where the others show the mounting
// angle: a result (the swing L (sin max - sin min), two roller radii and 10 mm), greyed
// with the inertia while another roller is typed, and the new thickness once computed.
TEST_F(FenetreResultat, LEpaisseurDuCylindreOscillantGriseCommeLInertie)
{
    Resultat& f = Ouvre(Types[3]);
    MontreActive(f.window());
    const double course = 100 * std::sin(30 * std::numbers::pi / 180);
    ASSERT_EQ(L(f, 93), NombreEcran(course + 2 * 10 + 10));
    QLineEdit* galet = f.Champ(5);
    galet->setFocus();
    QTest::keyClick(galet, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(galet, QStringLiteral("12"));
    ASSERT_FALSE(f.Onglets()->widget(1)->isEnabled());
    EXPECT_FALSE(f.Etiquette(91)->isEnabled());
    EXPECT_FALSE(f.Etiquette(93)->isEnabled());
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Recalcul")), Qt::LeftButton);
    ASSERT_TRUE(f.Onglets()->widget(1)->isEnabled());
    EXPECT_TRUE(f.Etiquette(91)->isEnabled());
    EXPECT_TRUE(f.Etiquette(93)->isEnabled());
    EXPECT_EQ(L(f, 93), NombreEcran(course + 2 * 12 + 10));
}

// Greyed results say why on whichever tab the user looks at, not on the data tab alone.
TEST_F(FenetreResultat, LaNoteDesResultatsPerimesSeVoitSurChaqueOnglet)
{
    Resultat& f = Ouvre(Types[0]);
    MontreActive(f.window());
    f.Champ(6)->setText("");
    DialoguesScriptes::Efface();
    f.Recalcul_Click();
    ASSERT_FALSE(f.Onglets()->widget(1)->isEnabled());
    const QLabel* note = f.findChild<QLabel*>(QStringLiteral("NotePerimes"));
    ASSERT_NE(note, nullptr);
    for (int onglet = 0; onglet < f.Onglets()->count(); ++onglet) {
        f.Onglets()->setCurrentIndex(onglet);
        QApplication::processEvents();
        EXPECT_TRUE(note->isVisible()) << "tab " << onglet;
        EXPECT_EQ(note->text(), Texte(801));
    }
}

// The note comes and goes in a place kept for it: no button moves under the pointer.
TEST_F(FenetreResultat, LaNoteDesResultatsPerimesNeDeplaceAucunBouton)
{
    Resultat& f = Ouvre(Types[0]);
    MontreActive(f.window());
    QApplication::processEvents();
    const QLabel* note = f.findChild<QLabel*>(QStringLiteral("NotePerimes"));
    ASSERT_NE(note, nullptr);
    ASSERT_FALSE(note->isVisible());
    std::vector<std::pair<QPushButton*, QPoint>> boutons;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->isVisible())
            boutons.emplace_back(b, b->mapTo(&f, QPoint(0, 0)));
    ASSERT_FALSE(boutons.empty());
    // A speed typed with keys: the fields now differ from the results.
    QLineEdit* vitesse = f.Champ(6);
    vitesse->setFocus();
    QTest::keyClick(vitesse, Qt::Key_End);
    QTest::keyClicks(vitesse, QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_TRUE(note->isVisible());
    for (const auto& [b, position] : boutons)
        EXPECT_EQ(b->mapTo(&f, QPoint(0, 0)), position) << b->objectName().toStdString();
}

TEST_F(FenetreResultat, FenetreFilleDeLaZoneDEtudes)
{
    QMdiArea zone;
    zone.resize(1400, 1000);
    zone.show();
    Services.AfficheFenetreEtude = [&zone](QWidget* w) { zone.addSubWindow(w)->show(); };
    Resultat& f = Ouvre(Types[1]);
    QPointer<QMdiSubWindow> cadre = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    ASSERT_FALSE(cadre.isNull());
    EXPECT_EQ(zone.subWindowList().size(), 1);
    // A second calculation reloads the same window in the same frame.
    Services.AfficheResultat();
    EXPECT_EQ(zone.subWindowList().size(), 1);
    EXPECT_EQ(Resultat::Instance(), &f);
    // The frame's close button closes as Quitter does.
    int montree = 0;
    Services.AfficheDoProfil = [&] { ++montree; };
    cadre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(montree, 1);
    EXPECT_EQ(Resultat::Instance(), nullptr);
    EXPECT_TRUE(cadre.isNull());
    EXPECT_TRUE(zone.subWindowList().isEmpty());
}

namespace {
// The way a drawn cam turned between two drawings on screen: the largest polyline (the
// profile), its first point seen from its mean point; +1 clockwise, -1 the other way.
int SensAEcran(const Dessin& avant, const Dessin& apres)
{
    auto profil = [](const Dessin& d) -> const std::vector<QPointF>* {
        const std::vector<QPointF>* plus = nullptr;
        for (const Trait& t : d.traits)
            if (t.genre == Trait::Polyligne && (!plus || t.points.size() > plus->size()))
                plus = &t.points;
        return plus;
    };
    const auto* a = profil(avant);
    const auto* b = profil(apres);
    if (!a || !b || a->size() != b->size() || a->empty())
        return 0;
    auto vecteur = [](const std::vector<QPointF>& p) {
        QPointF moyen;
        for (const QPointF& q : p)
            moyen += q;
        moyen /= static_cast<double>(p.size());
        return p[p.size() / 3] - moyen;
    };
    const QPointF u = vecteur(*a), v = vecteur(*b);
    // Screen y runs downward: a positive cross product is a clockwise turn as seen.
    const double produit = u.x() * v.y() - u.y() * v.x();
    return produit > 0 ? 1 : produit < 0 ? -1 : 0;
}
} // namespace

// The shown window: the sense button with "↻" makes the drawn disc cam turn clockwise
// on screen, the one with "↺" counter-clockwise.
TEST_F(FenetreResultat, LesFlechesDeSensMontrentLeSensALEcran)
{
    for (const TypeEtude& t : {Types[0], Types[1]}) {
        Resultat& f = Ouvre(t);
        MontreActive(&f);
        auto* barre = f.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        auto* dessin = f.findChild<Resultats::SurfaceDessin*>(QStringLiteral("Picture6"));
        ASSERT_TRUE(barre && dessin) << t.type;
        Clique(f.findChild<QPushButton*>(QStringLiteral("Tourner")));
        ASSERT_TRUE(f.AnimationLancee()) << t.type;
        for (const auto& [fleche, sens] : {std::pair{"↻", 1}, {"↺", -1}}) {
            QAction* bouton = nullptr;
            for (QAction* a : barre->actions())
                if (a->text() == QString::fromUtf8(fleche))
                    bouton = a;
            ASSERT_TRUE(bouton) << fleche;
            Clique(barre->widgetForAction(bouton));
            f.Defilement()->setValue(100);
            const Dessin avant = dessin->Contenu();
            f.PasAnimation();
            EXPECT_EQ(SensAEcran(avant, dessin->Contenu()), sens) << t.type << " " << fleche;
        }
        Clique(f.findChild<QPushButton*>(QStringLiteral("Arret")));
        f.Decharge();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One study of each single cam type: the remarkable points printed read the values the
// results window shows (the same masks), their positions to the paper's degree.
TEST_F(FenetreResultat, PointsRemarquablesImprimesCommeLaFenetreLesMontre)
{
    // A disc cam's radii are the roller centre's (pitch) radii, captioned so as on screen,
    // and so is the smallest radius of curvature.
    DonneTexte(1602, QStringLiteral("<1602>"));
    DonneTexte(1603, QStringLiteral("<1603>"));
    const std::map<int, int> valeurs = {{222, 49}, {469, 46}, {1602, 32}, {1603, 31}, {473, 32}, {474, 31},
                                        {357, 104}, {358, 105}, {477, 14}, {480, 14}, {479, 15}, {481, 15},
                                        {482, 60}, {483, 61}, {484, 21}, {486, 21}, {485, 22}};
    const std::map<int, int> positions = {{477, 34}, {480, 34}, {479, 36}, {481, 36}, {482, 35},
                                          {483, 17}, {484, 38}, {486, 38}, {485, 109}};
    const QRegularExpression libelle(QStringLiteral("^\\s*<(\\d+)>.*:(.*)$"));
    for (const TypeEtude& t : Types) {
        SCOPED_TRACE(t.type);
        Etat.Came->Type = *TypeCameDeNom(QString::fromLatin1(t.type));
        Resultat& f = Ouvre(t);
        ImpressionPdf pdf;
        Etat.LigneImpression = 0;
        ImprimePointsRemarquables();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        int comparees = 0, positionsLues = 0, precedent = 0;
        for (const QString& l : LignesLues(pdf.Fichiers()[0])) {
            const auto m = libelle.match(l);
            if (!m.hasMatch())
                continue;
            const int n = m.captured(1).toInt();
            const QString lu = m.captured(2).trimmed();
            EXPECT_FALSE(lu.isEmpty()) << l.toStdString();
            if (n == 478 && positions.count(precedent)) {
                EXPECT_NEAR(lu.toDouble(), L(f, positions.at(precedent)).toDouble(), 0.5) << l.toStdString();
                ++positionsLues;
            } else if (valeurs.count(n)) {
                EXPECT_EQ(lu, L(f, valeurs.at(n))) << l.toStdString();
                ++comparees;
            }
            precedent = n;
        }
        EXPECT_GE(comparees, 9);
        EXPECT_GE(positionsLues, 4);
        f.Decharge();
    }
}

// The drum with an oscillating arm: its smallest radius of curvature, on screen and on
// paper, is that of the roller centre's own path on the developed drum, the arm swinging
// L cos(theta) across the generatrix as it runs L sin(theta) along the axis (cycloidal
// 0 -> 30 -> 0 degrees, half a turn each), worked out here from the closed form.
TEST_F(FenetreResultat, LeRayonDeCourbureDuTambourOscillantSuitLeBras)
{
    const double pi = std::numbers::pi, bras0 = 100, R = 50; // arm, drum radius
    const auto bras = [&](double phi) { // arm angle (radians) at cam angle phi (radians)
        const double u = std::fmod(phi, pi) / pi;
        const double s = u - std::sin(2 * pi * u) / (2 * pi);
        return (phi < pi ? s : 1 - s) * 30 * pi / 180;
    };
    // Between the whole degrees as well: the path's own smallest radius (60.169 mm, where the
    // whole degrees give 60.182).
    double mini = 1e99;
    for (int i = 1; i < 7200; ++i) {
        if (i == 3600)
            continue;
        const double phi = i * pi / 3600, h = 1e-4;
        const auto point = [&](double d) {
            return std::pair{R * d + bras0 * (std::cos(bras(phi + d)) - std::cos(bras(phi))),
                             bras0 * (std::sin(bras(phi + d)) - std::sin(bras(phi)))};
        };
        const auto [xa, ya] = point(-h);
        const auto [xb, yb] = point(h);
        const double x1 = (xb - xa) / (2 * h), y1 = (yb - ya) / (2 * h);
        const double x2 = (xb + xa) / (h * h), y2 = (yb + ya) / (h * h);
        mini = std::min(mini, std::fabs(std::pow(x1 * x1 + y1 * y1, 1.5) / (x1 * y2 - y1 * x2)));
    }
    Resultat& f = Ouvre(Types[3]);
    EXPECT_NEAR(Etat.Came->RayonCourbureMini, mini, 1e-6 * mini);
    EXPECT_EQ(L(f, 104), NombreEcran(mini, "##.##"));
    ImpressionPdf pdf;
    Etat.LigneImpression = 0;
    ImprimePointsRemarquables();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    QString imprime;
    for (const QString& l : LignesLues(pdf.Fichiers()[0]))
        if (l.contains(QStringLiteral("<357>")))
            imprime = l.section(QLatin1Char(':'), -1).trimmed();
    EXPECT_EQ(imprime, NombreEcran(mini, "##.##"));
}

// A study printed with all its options in one command: the law table that follows the
// force graph (its last stroke a coloured curve) prints its headings in black.
TEST_F(FenetreResultat, TableauApresUnGrapheEnCouleurImprimeEnNoir)
{
    Etat.Came->Type = TypeCame::Lineaire;
    Resultat& f = Ouvre(Types[1]);
    ImpressionPdf pdf;
    ImprimeGraphForces();
    Etat.LigneImpression = 0;
    ImprimePointsLoi();
    ASSERT_EQ(pdf.Fichiers().size(), 2);
    const QString tableau = pdf.Fichiers()[1];
    const int dpi = 300;
    const QImage page = ImagePdf(tableau, 1, dpi);
    int entetes = 0;
    for (const MotPdf& m : MotsPdf(tableau, 1)) {
        if (m.texte != QStringLiteral("<155>") && m.texte != QStringLiteral("<157>"))
            continue;
        ++entetes;
        const QColor encre = EncreDans(page, m.boite, dpi);
        EXPECT_LT(encre.red() + encre.green() + encre.blue(), 3 * 60) << encre.name().toStdString();
        EXPECT_LE(std::abs(encre.red() - encre.blue()), 10) << m.texte.toStdString() << " " << encre.name().toStdString();
    }
    EXPECT_EQ(entetes, 2);
    f.Decharge();
}

// Translating follower, cycloidal rise 20 -> 60 mm over 30 degrees at 100 rpm, one point
// per degree: the follower's peaks are 2 x 0.04 / 0.05 = 1.6 m/s at 15 degrees and
// 2 pi x 0.04 / 0.05^2 = 100.53 m/s^2 at 7.5 degrees, between two rows (99.98). The window,
// the remarkable points and the motion graph's caption all give the peak, not the row.
TEST_F(FenetreResultat, LesMaximaSontCeuxDuMouvementALEcranEtSurLePapier)
{
    const double pi = std::numbers::pi;
    const double vitesse = 2 * 0.04 / 0.05, acceleration = 2 * pi * 0.04 / (0.05 * 0.05);
    const auto deuxDecimales = [](double v) { return QString::number(std::round(v * 100) / 100, 'f', 2); };
    ASSERT_EQ(deuxDecimales(acceleration), QStringLiteral("100.53"));
    const TypeEtude t{"Lineaire",
                      [] {
                          Etat.Came->VitesseCame = 100;
                          Etat.Came->RayonGalet = 8;
                          Etat.Came->AngleMontage = 270;
                          Etat.Came->EpaisseurCame = 10;
                          Etat.Came->MasseExterieure = 3;
                          Etat.Came->ForceExterieureY = 0;
                          Segments({Segment(20, 60, 30, "CYC"), Segment(60, 60, 150, "CYC"), Segment(60, 20, 40, "CYC"),
                                    Segment(20, 20, 140, "CYC")});
                      },
                      CalculeCameLineaire};
    Etat.Came->Type = TypeCame::Lineaire;
    Resultat& f = Ouvre(t);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_NEAR(L(f, 14).toDouble(), vitesse, 1e-9);
    EXPECT_EQ(L(f, 34), QStringLiteral("15"));
    EXPECT_EQ(L(f, 15), QStringLiteral("100.53"));
    // The acceleration peaks a quarter into the rise, between two rows: its angle to the hundredth.
    EXPECT_EQ(L(f, 36), QStringLiteral("7.5"));

    // The remarkable points: the acceleration line and the position under it.
    {
        ImpressionPdf pdf;
        Etat.LigneImpression = 0;
        ImprimePointsRemarquables();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QRegularExpression libelle(QStringLiteral("^\\s*<(\\d+)>.*:(.*)$"));
        int precedent = 0;
        bool lue = false, positionLue = false;
        for (const QString& l : LignesLues(pdf.Fichiers()[0])) {
            const auto m = libelle.match(l);
            if (!m.hasMatch())
                continue;
            const int n = m.captured(1).toInt();
            if (n == 479 || n == 481) {
                EXPECT_EQ(m.captured(2).trimmed(), QStringLiteral("100.53")) << l.toStdString();
                lue = true;
            } else if (n == 478 && (precedent == 479 || precedent == 481)) {
                EXPECT_EQ(m.captured(2).trimmed(), QStringLiteral("7.5")) << l.toStdString();
                positionLue = true;
            }
            precedent = n;
        }
        EXPECT_TRUE(lue);
        EXPECT_TRUE(positionLue);
    }
    // The motion graph's caption.
    {
        ImpressionPdf pdf;
        Etat.LigneImpression = 0;
        ImprimeGraphMouvement();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        bool lue = false;
        for (const QString& l : LignesLues(pdf.Fichiers()[0]))
            if (l.contains(QStringLiteral("<444>"))) {
                EXPECT_TRUE(l.contains(QStringLiteral("<442> 100.53 m/s"))) << l.toStdString();
                lue = true;
            }
        EXPECT_TRUE(lue);
    }
    f.Decharge();
}
