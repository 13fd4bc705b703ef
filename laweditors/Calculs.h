// The computations of the law windows, apart from any widget and from the program state:
// each window reads its fields (and the law table), hands them to one of these, and shows
// what comes back. A refused input comes back as its refusal (Avis); an accepted one as a LoiCalculee
// that the window keeps as its own law: its grid, curves, save and paper read it.
#pragma once

#include "camdesign/calc/PointsCame.h"
#include "laws/TypesLois.h"
#include "platform/Avis.h"
#include "platform/Dialogues.h"
#include "platform/Textes.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// The field a refusal gives the focus to (Avis::champ): the window's Text0 to Text5; none
// when the focus stays where it is.
enum class ChampLoi { Aucun, Text0, Text1, Text2, Text3, Text4, Text5 };
// Its object name in the law windows; empty for none.
QString NomChampLoi(const Avis& refus);

// Rounding to n decimals, halves to the even neighbour.
double Arrondi(double valeur, int decimales);
// A cell of the law grid (row 0 angle, 1 position, 2 velocity, 3 acceleration): the
// position rounded to 3 decimals, velocity and acceleration to 5, shown with those masks.
QString TexteGrille(int ligne, double valeur);
// A number as the law files hold it: "." as decimal point, no 0 before it, "-" for a
// negative value, up to 15 significant digits, exponent as "E-16".
QString TexteInvariant(double valeur);
// Points per degree from the step list's text: rounded, halves to even; below 1 gives 1.
int PointsParDegreChoisi(const QString& texteCombo);
// An angle that fills the table at `ppd` points per degree and is no whole number of rows
// (17.3 degrees at 1 a degree): the refusal's words, with the angles that are; empty when
// it is whole.
Libelle MessageAngleHorsPoints(double angle, int ppd);
// The steps the law windows offer, points per degree, finest last: advice names one of them.
inline constexpr std::array<int, 5> PasPointsParDegre{1, 2, 4, 5, 10};

// A law computed by one window.
struct LoiCalculee {
    int PointsParDegre = 1;
    int NbPoints = 0;
    std::vector<PointCinematique> Normalises; // 0..NbPoints
    std::vector<PointLoi> Points;             // 0..NbPoints
    // Curve scales (the standard window: its largest position, speed and acceleration).
    double PositionLoiMaxi = 0, VitesseLoiMaxi = 0, AccelerationLoiMaxi = 0;
    double CoefVitesseMaxi = 0, CoefAccelerationMaxi = 0;
};

// ---- Hesser law -------------------------------------------------------------------
double CoefAccelerationHesser(); // 400π² / D, about 5.0394673
double CoefVitesseHesser();      // about 1.5777614
PointCinematique PointHesser(double x);

struct SaisieHesser {
    QString Text1, Text2, Text4, Combo;
    bool SortieEnDegres = true;
};
// The indexing angle, the output angle and the speed: checked, then the law.
std::optional<Avis> CalculeHesser(const SaisieHesser& saisie, LoiCalculee& loi);

// ---- Liquid law -------------------------------------------------------------------
struct LoiLiquide {
    double w1 = 0, w2 = 0, w3 = 0, w4 = 0, b1 = 0, b2 = 0, b3 = 0;
    double A1 = 0, A2 = 0, V = 0;
    double G = 0, H = 0, K3 = 0, K4 = 0;
};
// Zone widths and peaks for an eccentricity e (w1 = e / 2).
LoiLiquide PrepareLiquide(double e);
PointCinematique PointLiquide(const LoiLiquide& loi, double x);

struct SaisieLiquide {
    QString Text1, Text2, Text3, Text4, Combo;
    bool SortieEnDegres = true;
};
struct ResultatLiquide {
    double CoefVitesse = 0, CoefAcceleration = 0, Vitesse = 0, Acceleration1 = 0, Acceleration2 = 0;
};
// The liquid law's eccentricity e, from 0.2 to 0.8 (the range its zones are drawn for): the
// same refusal as the field is left and at Calculate, an empty text said to be empty.
inline constexpr double ExcentriciteLiquideMini = 0.2, ExcentriciteLiquideMaxi = 0.8;
std::optional<Avis> RefusExcentriciteLiquide(const QString& texte);
std::optional<Avis> CalculeLiquide(const SaisieLiquide& saisie, LoiCalculee& loi, ResultatLiquide& resultat);

// ---- Dissymmetric modified sine-harmonic out-and-back law ------------------------------
struct SaisieMSHDis {
    QString Text1, Text2, Text3, Text4, Combo;
    bool SortieEnDegres = true;
};
// Zone 1 larger than zone 2: the values were exchanged (message text 630 shown, the
// fields to be rewritten with them).
struct ResultatMSHDis {
    bool Echange = false;
    double Zone1 = 0, Zone2 = 0;
};
// Rows 0..nbPoints of the normalised law for zone angles z1 < z2 at ppd points per
// degree (the return can always be built then). Rows no zone claims stay zero; no row
// outside 0..nbPoints is written. vitesseRetour: the magnitude of the return's constant
// speed per unit of u, its fastest.
// The width w of the return's last zone (its share of zone 2's abscissa, the narrowest of
// the return's zones, W3 = 3w and W1 = 4w) for k = zone 2 / zone 1.
double LargeurFinRetourMSHDis(double k);
void NormaliseMSHDis(double z1, double z2, int ppd, int nbPoints, std::vector<PointCinematique>& points,
                     double& ca, double& cv, double* vitesseRetour = nullptr);
std::optional<Avis> CalculeMSHDis(const SaisieMSHDis& saisie, LoiCalculee& loi, ResultatMSHDis& resultat);

// ---- Fast advance, slow approach ---------------------------------------------------------
struct LoiAvanceRapide {
    double q = 0, r = 0, w = 0, h = 0, z = 0;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0;
    double A1 = 0, A2 = 0, A3 = 0, V1 = 0, V2 = 0, P5 = 0, K = 0;
    bool Compatible = false;
};
// q: share of the indexing angle, r: share of the stroke covered by the fast advance.
LoiAvanceRapide PrepareAvanceRapide(double q, double r);
PointCinematique PointAvanceRapide(const LoiAvanceRapide& loi, double x);

struct SaisieAvanceRapide {
    QString Text1, Text2, Text3, Text4, Text5, Combo;
    bool SortieEnDegres = true;
};
struct ResultatAvanceRapide {
    double VitesseMaxiAvance = 0, VitesseApproche = 0;
    double AccelerationAvance1 = 0, AccelerationAvance2 = 0, AccelerationApproche = 0;
};
std::optional<Avis> CalculeAvanceRapide(const SaisieAvanceRapide& saisie, LoiCalculee& loi,
                                         ResultatAvanceRapide& resultat);

// ---- Standard laws of the law table ------------------------------------------------------
struct CoefsLoi {
    double A = 0, B = 0, C = 0, Ca = 0, Cv = 0;
};
// The modified sine law with a constant-velocity share of p percent.
CoefsLoi CoefsVitesseConstante(double p);
// Ca and Cv of a law of the modified sine family from its widths.
CoefsLoi CoefsDepuisLargeurs(double a, double b, double c);

// Index of the chosen law in the law table, rows 1..nbLois (every row compared, the last
// match kept); 0 for "MS_Spe" and for a name the table does not hold.
int IndiceLoiNommee(const QString& nom, const std::vector<DefinitionLoi>& table, int nbLois);
// The law the window edits as it opens on the chosen law (row `indice` of the table).
DefinitionLoi PrepareLoiEdition(const QString& nomChoisi, int indice, const std::vector<DefinitionLoi>& table);
// For "MS_Spe": the name "MS_Spe_" + share and the widths and coefficients of the share.
void CalculeCoefs(const QString& nomChoisi, const QString& texte5, DefinitionLoi& edition);

// The symmetry coefficient C of a law window, which lies strictly between 0 and 1: a text
// that is no such number is refused with that range and the text typed.
std::optional<Avis> RefusCoefficientC(const QString& texte);
// The constant-velocity share of the personalised modified sine, in percent: 0 is the plain
// modified sine, 100 would leave no zone to start or stop in, so at least 0 and less than
// 100. Refused the same way as the field is left and at Calculate; an empty text is refused
// as empty.
std::optional<Avis> RefusPartVitesseConstante(const QString& texte);
inline constexpr int TexteAuMoinsEtInferieur = 1981;

struct SaisieLoiMouv {
    QString Text0, Text1, Text2, Text3, Text4, Text5, Combo;
    bool Text5Visible = false;
    bool Millimetres = true;
    QString NomChoisi;
    int Indice = 0;
    // The law catalogue (read, never written) and the law the window edits.
    std::shared_ptr<const CatalogueLois> Lois = std::make_shared<const CatalogueLois>();
    DefinitionLoi LoiEdition;
};
// The law's extremes; the edited law as the calculation left it (share, table widths).
struct ResultatLoiMouv {
    double RayonMaxi = 0, VitesseMaxi = 0, AccelerationMaxi = 0;
    double VitesseAffichee = 0, AccelerationAffichee = 0; // rounded to 3 decimals
    // The coefficients of the law as computed: a dissymmetric C steepens the acceleration.
    double Ca = 0, Cv = 0;
    DefinitionLoi LoiEdition;
    // Refused for a zero or negative angle, speed or share: the program's error flag.
    bool Erreur = false;
};
std::optional<Avis> CalculeLoiMouv(const SaisieLoiMouv& saisie, LoiCalculee& loi, ResultatLoiMouv& resultat);
