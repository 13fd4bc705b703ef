// The indexer's calculation against values worked out by hand.
#include "globoidal/calc/CalculGlobique.h"
#include "globoidal/FenetreGlobique.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "support/EtudesGlobiques.h"
#include "support/Support.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {


// The fields the window shows the results in.
ResultatsGlobiques Champs(const ResultatIndexeur& r) { return ChampsResultats(r.resultats); }
double Nombre(const ResultatIndexeur& r, const char* nom) { return Champs(r).at(QString::fromLatin1(nom)).texte.toDouble(); }
std::string Message(const ResultatIndexeur& r) { return TexteRefus(r.refus).toStdString(); }

} // namespace

TEST(Arrondi, DemiVersLePair)
{
    EXPECT_DOUBLE_EQ(ArrondiGlobique(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(ArrondiGlobique(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(ArrondiGlobique(3.5, 0), 4);
}

TEST(Arrondi, TexteDesResultats)
{
    const struct {
        double valeur;
        int decimales;
        bool zeroLu;
        const char* texte;
    } cas[] = {
        {-0.0, 2, false, "0"},          {4.055 * 25.4, DecimalesNonArrondi, false, "102.997"},
        {0.125, 2, false, "0.12"},      {0.135, 2, false, "0.14"},
        {0.0636, 5, false, "0.0636"},   {12.5, 3, false, "12.5"},
        {1.7e15, 2, false, "1700000000000000"},
        // A small value keeps its digits, unless its colour reads the text back.
        {0.00004, 3, false, "0.00004"}, {0.0004, 3, true, "0"},  {-0.0004, 3, true, "0"},
        {0.0012, 2, false, "0.0012"},   {-4.4364, 3, true, "-4.436"},
        // Beside 0.00481, a capacity of 0.0062 is not shown 0.01.
        {0.00481, 2, false, "0.00481"}, {0.0062, 2, false, "0.0062"}, {0.075, 2, false, "0.075"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(TexteResultat(k.valeur, k.decimales, k.zeroLu), QString::fromLatin1(k.texte)) << k.valeur;
}

TEST(LoiIndexeurGlobique, ConstantesEtExtremites)
{
    // MS: the table's Ca 5.52796 and Cv 1.75960 come back from the widths alone.
    LoiIndexeurGlobique loi;
    loi.w1 = 0.25;
    loi.w3 = 0.75;
    ASSERT_TRUE(loi.Prepare());
    EXPECT_NEAR(loi.Ca, 5.52796, 1e-5);
    EXPECT_NEAR(loi.Cv, 1.75960, 1e-5);
    const struct {
        double c, x, s, v;
    } cas[] = {{0.5, 0, 0, 0}, {0.5, 0.5, 0.5, 1.75960}, {0.5, 1, 1, 0}, {0.3, 0.3, 0.3, 1.75960}, {0.7, 0.7, 0.7, 1.75960}};
    for (const auto& k : cas) {
        loi.c = k.c;
        const LigneLoiGlobique r = loi.Evalue(k.x);
        EXPECT_NEAR(r.s, k.s, 1e-9) << k.c << " " << k.x;
        EXPECT_NEAR(r.v, k.v, 1e-5) << k.c << " " << k.x;
    }
    // No zone 3 (w3 = 0): no division by it at the zone boundary.
    LoiIndexeurGlobique mt;
    mt.w1 = 0.5;
    mt.w2 = 0.5;
    ASSERT_TRUE(mt.Prepare());
    EXPECT_TRUE(std::isfinite(mt.Evalue(0.5).a));
    // All widths zero: no law, refused rather than divided by zero.
    LoiIndexeurGlobique vide;
    EXPECT_FALSE(vide.Prepare());
}

TEST(CalculIndexeur, EnveloppeRayonPrimitifEtInertie)
{
    TravailIndexeur t;
    const ResultatIndexeur r = CalculaCapaciteIndexador(IndexeurReference(), t);
    ASSERT_TRUE(r.accepte) << Message(r);
    // The rollers' mid-height at the pitch radius 90 + 12/2 = 96 mm for every figure: the
    // inner corner at 90 mm, 13 mm off the roller's axis, ri = sqrt(13² + 90²), 8 rollers
    // 45 degrees apart: 2 (125 - ri cos(45 deg - atan(13/90))) = 104.336 (the turret radius
    // taken as the mid-height gave 112.820).
    const double deg = std::numbers::pi / 180;
    const double diametre = 2 * (125 - std::hypot(13, 90) * std::cos(45 * deg - std::atan(13.0 / 90)));
    EXPECT_NEAR(Nombre(r, "Label16"), diametre, 0.0005);
    // Gap at the pitch radius: 2 (96 sin 22.5 - 13 cos 22.5) = 49.454.
    const double ecart = 2 * (96 * std::sin(22.5 * deg) - 13 * std::cos(22.5 * deg));
    EXPECT_NEAR(Nombre(r, "Label52"), ecart, 0.0005);
    EXPECT_NEAR(Nombre(r, "Text17"), 96, 1e-9);
    EXPECT_DOUBLE_EQ(r.resultats.RayonPrimitif, 96);
    EXPECT_NEAR(r.resultats.EcartPrimitif, ecart, 1e-9);
    EXPECT_NEAR(r.resultats.DiametreCame.valeur, diametre, 1e-9);
    // 8 x 6.30168e-5 x D^2 H (rp^2 + D^2/8 + H^2/12) + 0.06, in inches.
    EXPECT_NEAR(Nombre(r, "Text18"), 0.0636, 1e-9);
    EXPECT_EQ(Champs(r).at(QStringLiteral("Label53")).texte, QStringLiteral("1"));
    EXPECT_EQ(Champs(r).at(QStringLiteral("Label73")).texte, QStringLiteral("1"));
    // Input shaft at 0 % inertia, as output torque: 0.9 x 120/360 x 8 / Cv x 200 Nm.
    EXPECT_NEAR(Nombre(r, "Label119"), 0.9 * 120 / 360 * 8 / 1.759603 * 200, 0.005);
}

TEST(CalculIndexeur, TypeDeCameEtPassages)
{
    const struct {
        double arrets, galets;
        const char* type;
        const char* passages;
    } cas[] = {{4, 8, "1", "2"}, {24, 8, "3", "1"}, {16, 8, "2", "1"}, {8, 8, "1", "1"}};
    for (const auto& k : cas) {
        EntreesIndexeur e = IndexeurReference();
        e.NbArrets = k.arrets;
        e.NbGalets = k.galets;
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        ASSERT_TRUE(r.accepte) << k.arrets;
        EXPECT_EQ(Champs(r).at(QStringLiteral("Label53")).texte, QString::fromLatin1(k.type));
        EXPECT_EQ(Champs(r).at(QStringLiteral("Label73")).texte, QString::fromLatin1(k.passages));
    }
}

// The pitch radius by the housing's rules. Housing 5's own radius of 103 mm (4.055 in) is
// that of its 80 mm by 35 mm roller, known by its size: the same roller under another name
// gets it, another roller on the same housing does not (its mid-height half its height out).
TEST(CalculIndexeur, RayonPrimitifSelonBoitier)
{
    const struct {
        int boitier;
        double D, H; // the roller, mm
        double arrets, galets, angle, rp; // rp in mm
    } cas[] = {{4, 26, 12, 8, 8, 120, 96},         {7, 26, 12, 8, 8, 120, 90},
               {0, 26, 12, 8, 8, 120, 90},         {5, 80, 35, 6, 6, 120, 4.055 * 25.4},
               {5, 80, 34, 6, 6, 120, 103 + 17},   {5, 79, 35, 6, 6, 120, 103 + 17.5},
               {5, 26, 12, 8, 8, 120, 96},         {13, 26, 12, 8, 8, 150, 7.5 * 25.4 + 6},
               {13, 26, 12, 8, 8, 120, 96},        {13, 26, 12, 16, 8, 300, 96},
               {13, 26, 12, 16, 8, 280, 7.5 * 25.4 + 6}, {13, 26, 12, 8, 8, 210, 96}};
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.boitier << " " << k.D << "x" << k.H << " " << k.angle);
        EntreesIndexeur e = IndexeurReference();
        e.Boitier = k.boitier;
        e.DiametreGalet = k.D;
        e.HauteurGalet = k.H;
        e.NbArrets = k.arrets;
        e.NbGalets = k.galets;
        e.AngleIndexage = k.angle;
        if (k.boitier == 13)
            e.Entraxe = 260;
        if (k.D == 80 || k.D == 79) {
            // GLB 180 R103.
            e.Entraxe = 180;
            e.RayonTourelle = 103;
            e.CapaciteB10 = 45000;
            e.CapaciteLimite = 81000;
            e.CapaciteArbreEntree = 420;
        }
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        ASSERT_TRUE(r.accepte) << (r.refus ? r.refus->Texte().toStdString() : std::string());
        EXPECT_NEAR(Nombre(r, "Text17"), ArrondiGlobique(k.rp, 3), 1e-9);
    }
}

TEST(CalculIndexeur, NiveauxInertieEtLimites)
{
    TravailIndexeur t;
    const ResultatIndexeur r = CalculaCapaciteIndexador(IndexeurReference(), t);
    ASSERT_TRUE(r.accepte);
    for (int l = 0; l < NbNiveaux; ++l) {
        const CapacitesNiveau& T = t.Capacites[l];
        EXPECT_EQ(T.PartInertie, l * 25.0);
        // Combination: the mechanism is never stronger than its weakest part.
        EXPECT_LE(T.LimiteTrempee, T.parties.LimiteGalet);
        EXPECT_LE(T.LimiteTrempee, T.parties.LimiteCameTrempee);
        EXPECT_LE(T.DureeTrempee, T.parties.DureeGalet);
        EXPECT_LE(T.DureeTrempee, T.parties.DureeCameTrempee);
        EXPECT_LE(T.LimiteNitruree, T.parties.LimiteGalet);
        EXPECT_GT(T.parties.DureeGalet, 0);
        EXPECT_LT(T.parties.DureeGalet, DepartMinimum);
        // The nitrided limit sits between the nitrided and hardened cam limits.
        EXPECT_LE(T.parties.LimiteCameNitruree, T.parties.LimiteCameTrempee);
    }
    // 0 %: a constant torque; the roller's peak force is the same whatever the law's acceleration.
    EXPECT_GT(t.Facteurs[0], 0);
}

TEST(CalculIndexeur, DiviseursNulsRefuses)
{
    TextesNumerotes(800);
    const struct {
        const char* quoi;
        void (*change)(EntreesIndexeur&);
        EntreeGlobique entree;
    } cas[] = {{"hauteur 0", [](EntreesIndexeur& e) { e.HauteurGalet = 0; }, EntreeGlobique::HauteurGalet},
               {"diametre 0", [](EntreesIndexeur& e) { e.DiametreGalet = 0; }, EntreeGlobique::DiametreGalet},
               {"arrets 0", [](EntreesIndexeur& e) { e.NbArrets = 0; }, EntreeGlobique::NbArrets},
               {"loi inconnue", [](EntreesIndexeur& e) { e.CoefsTable.reset(); }, EntreeGlobique::Loi},
               {"MS_Spe sans largeurs",
                [](EntreesIndexeur& e) {
                    e.NomLoi = QStringLiteral("MS_Spe");
                    e.CoefSpeA = e.CoefSpeB = e.CoefSpeC = 0;
                    e.CoefSpeC = 0;
                },
                EntreeGlobique::Loi},
               {"fichier absent", [](EntreesIndexeur& e) { e.NomLoi = QStringLiteral("Fichier"); }, EntreeGlobique::Aucune}};
    for (const auto& k : cas) {
        EntreesIndexeur e = IndexeurReference();
        k.change(e);
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        EXPECT_FALSE(r.accepte) << k.quoi;
        EXPECT_FALSE(TexteRefus(r.refus).isEmpty()) << k.quoi;
        EXPECT_EQ(ChampRefus<EntreeGlobique>(r.refus), k.entree) << k.quoi;
    }
}

TEST(CalculIndexeur, FichierDeLoi)
{
    // A cycloidal rise written over 120 degrees (rows 0..240), then "1;0;0"; and one over
    // 120.5 (rows 0..241), whose angle is its own, not a whole degree.
    for (const int fin : {240, 241}) {
        SCOPED_TRACE(fin);
        EntreesIndexeur e = IndexeurReference();
        e.NomLoi = QStringLiteral("Fichier");
        e.Fichier.resize(721);
        const double pi = std::numbers::pi;
        for (int r = 0; r <= 720; ++r) {
            if (r < fin) {
                const double x = static_cast<double>(r) / fin;
                e.Fichier[r] = {x - std::sin(2 * pi * x) / (2 * pi), 1 - std::cos(2 * pi * x),
                                2 * pi * std::sin(2 * pi * x)};
            } else {
                e.Fichier[r] = {1, 0, 0};
            }
        }
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        ASSERT_TRUE(r.accepte) << Message(r);
        ASSERT_TRUE(r.AngleFichier);
        EXPECT_EQ(*r.AngleFichier, fin / 2.0);
        EXPECT_EQ(r.resultats.AngleIndexage, fin / 2.0);
        // The peak velocity is the law's, between the rows: an odd count of rows puts the
        // cycloid's peak of 2 between two of them, which read 1 + cos(pi / fin).
        EXPECT_NEAR(t.Cv, 2, 1e-6);
        EXPECT_NEAR(t.Ca, 2 * pi, 1e-3);
        // The same cam as with the analytic cycloid over the file's angle: the same shaft
        // limit at 0 %.
        EXPECT_NEAR(Nombre(r, "Label119"), 0.9 * (fin / 2.0) / 360 * 8 / 2 * 200, 0.005);
    }
}

// A result that overflows is reported as such, not as a turret too large for its centre
// distance; stops and lengths beyond their ranges are refused with the range.
TEST(CalculIndexeur, ResultatNonFiniEtPlages)
{
    TextesNumerotes(1000);
    const struct {
        const char* quoi;
        void (*change)(EntreesIndexeur&);
        QString refus;
    } cas[] = {
        {"couple d'entree infini", [](EntreesIndexeur& e) { e.CapaciteArbreEntree = 1e308; }, Texte(715)},
        {"1001 arrets", [](EntreesIndexeur& e) { e.NbArrets = 1001; }, Texte(714)},
        {"entraxe negatif", [](EntreesIndexeur& e) { e.Entraxe = -125; }, Texte(712)},
        {"rayon negatif", [](EntreesIndexeur& e) { e.RayonTourelle = -90; }, Texte(712)},
        {"entraxe nul", [](EntreesIndexeur& e) { e.Entraxe = 0; }, Texte(69)},
    };
    for (const auto& k : cas) {
        EntreesIndexeur e = IndexeurReference();
        k.change(e);
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        EXPECT_FALSE(r.accepte) << k.quoi;
        EXPECT_EQ(TexteRefus(r.refus), k.refus) << k.quoi;
        EXPECT_NE(NumeroRefus(r.refus), 535) << k.quoi;
    }
}

// The rollers' count out of its range, and a law point file whose motion ends on its
// second row (half a degree, an indexing angle of 0 once rounded), are refused by the
// calculation itself with the input at fault.
TEST(CalculIndexeur, GaletsHorsPlageEtFichierDUnDemiDegreRefuses)
{
    const struct {
        const char* quoi;
        void (*change)(EntreesIndexeur&);
        int texte;
        EntreeGlobique entree;
    } cas[] = {{"4 galets", [](EntreesIndexeur& e) { e.NbGalets = 4; }, 537, EntreeGlobique::NbGalets},
               {"101 galets", [](EntreesIndexeur& e) { e.NbGalets = 101; }, 537, EntreeGlobique::NbGalets},
               {"fichier d'un demi-degre",
                [](EntreesIndexeur& e) {
                    e.NomLoi = QStringLiteral("Fichier");
                    e.Fichier.assign(721, LigneLoiGlobique{1, 0, 0});
                    e.Fichier[0] = {0.5, 1, 1};
                },
                69, EntreeGlobique::AngleIndexage}};
    for (const auto& k : cas) {
        EntreesIndexeur e = IndexeurReference();
        k.change(e);
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        EXPECT_FALSE(r.accepte) << k.quoi;
        ASSERT_TRUE(r.refus) << k.quoi;
        EXPECT_EQ(r.refus->texte, Tx(k.texte)) << k.quoi;
        EXPECT_EQ(ChampRefus<EntreeGlobique>(r.refus), k.entree) << k.quoi;
    }
}

// One station would turn the turret a whole turn per index, back where it started: the
// indexer takes two stations at least, and says so with its range.
TEST(CalculIndexeur, DeuxArretsAuMoins)
{
    Etat.Textes[714] = QStringLiteral("%1 hors de %2 a %3");
    for (const auto& [arrets, accepte] : {std::pair{1.0, false}, std::pair{2.0, true}, std::pair{4.0, true}}) {
        EntreesIndexeur e = IndexeurReference();
        e.NbArrets = arrets;
        e.NbGalets = 8;
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        EXPECT_EQ(r.accepte, accepte) << arrets;
        if (!accepte) {
            EXPECT_EQ(TexteRefus(r.refus), QStringLiteral("1 hors de 2 a 1000"));
            EXPECT_EQ(ChampRefus<EntreeGlobique>(r.refus), EntreeGlobique::NbArrets);
        }
    }
}

// The globoidal law file: a value that is no number or absurd refuses it, with the line.
TEST(FichierLoiGlobique, ValeursAbsurdesRefusees)
{
    TextesNumerotes(1000);
    DossierProgramme dossier(false);
    QByteArray sain;
    for (int i = 0; i <= 720; ++i)
        sain += QByteArray::number(i / 720.0, 'g', 12) + ";1;0\r\n";
    const QString chemin = dossier.Fichier("Loi.Lmi");
    std::vector<LigneLoiGlobique> lignes;
    EcritFichier(chemin, sain);
    ASSERT_FALSE(LitFichierLoiGlobique(chemin, lignes));
    DonneTexte(2071, QStringLiteral("Ligne %1 colonne %2 (%3):"));
    for (int k = 1; k <= 3; ++k)
        DonneTexte(2071 + k, QStringLiteral("c%1").arg(k));
    const struct {
        const char* ligne;
        int colonne;
    } cas[] = {{"nan;1;0", 1}, {"0.5;inf;0", 2}, {"0.5;1;abc", 3}, {"0.5;1e20;0", 2}};
    for (const auto& [ligne, colonne] : cas) {
        SCOPED_TRACE(ligne);
        QList<QByteArray> l = sain.split('\n');
        l[10] = QByteArray(ligne) + '\r';
        EcritFichier(chemin, l.join('\n'));
        lignes.clear();
        const auto refus = LitFichierLoiGlobique(chemin, lignes);
        ASSERT_TRUE(refus);
        EXPECT_EQ(refus->Numero(), 2071);
        const QString raison = refus->Texte();
        EXPECT_TRUE(raison.contains(QStringLiteral("Ligne 11 colonne %1 (c%1): ").arg(colonne) + Texte(712)))
            << raison.toStdString();
        EXPECT_TRUE(lignes.empty());
    }
}

namespace {

// A catalogue housing (centre distance, turret radius, mm; turret inertia, kgm²; input
// shaft, N·m; its code) and a catalogue roller (diameter, height, mm; B10 and limit
// capacities, N; its code).
struct BoitierCatalogue {
    double entraxe, rayon, inertie, arbre;
    int code;
};
struct GaletCatalogue {
    double D, H, b10, limite;
    int code;
};

// The reference study on that housing and roller, with its stops and rollers.
EntreesIndexeur IndexeurSur(const BoitierCatalogue& b, const GaletCatalogue& g, double arrets, double galets)
{
    EntreesIndexeur e = IndexeurReference();
    e.Entraxe = b.entraxe;
    e.RayonTourelle = b.rayon;
    e.InertieTourelle = b.inertie;
    e.CapaciteArbreEntree = b.arbre;
    e.Boitier = b.code;
    e.DiametreGalet = g.D;
    e.HauteurGalet = g.H;
    e.CapaciteB10 = g.b10;
    e.CapaciteLimite = g.limite;
    e.NbArrets = arrets;
    e.NbGalets = galets;
    return e;
}

// GLB 250 (250 / 185 mm, 1.1 kgm², a 1550 N·m input shaft), roller KR 47, 16 stops on
// 8 rollers: the cam moves the turret on by one roller over 2 stops.
EntreesIndexeur Glb250Kr47() { return IndexeurSur({250, 185, 1.1, 1550, 10}, {47, 24, 20500, 30500, 9}, 16, 8); }

// A cycloidal rise over `angle` degrees as a law point file: rows half a degree apart,
// then at rest at 1.
std::vector<LigneLoiGlobique> CycloideEnFichier(int angle)
{
    const double pi = std::numbers::pi;
    const int n = 2 * angle;
    std::vector<LigneLoiGlobique> lignes(721, LigneLoiGlobique{1, 0, 0});
    for (int r = 0; r < n; ++r) {
        const double x = static_cast<double>(r) / n;
        lignes[r] = {x - std::sin(2 * pi * x) / (2 * pi), 1 - std::cos(2 * pi * x), 2 * pi * std::sin(2 * pi * x)};
    }
    return lignes;
}

} // namespace

// A law read from a file and the same law from the table make the same cam: the indexing
// angle shown is the one the capacities were worked from, and the input shaft's limit is
// its power balance at the law's peak speed ratio.
TEST(CalculIndexeur, AngleReelEtArbreDUneLoiFichier)
{
    TextesNumerotes(1300);
    EntreesIndexeur table = Glb250Kr47();
    table.NomLoi = QStringLiteral("CYC");
    table.CoefsTable = std::array<double, 3>{0.5, 0, 0.5};
    table.AngleIndexage = 240; // over 2 stops: 120 degrees of cam turn per stop
    EntreesIndexeur fichier = Glb250Kr47();
    fichier.NomLoi = QStringLiteral("Fichier");
    fichier.Fichier = CycloideEnFichier(120);

    // Output torque x output speed = 0.9 x input torque x input speed at the peak ratio:
    // the turret turns 360/Na degrees while the cam turns beta, at up to Cv = 2 times the mean.
    const double beta = 120, Na = 16, Cv = 2;
    const double arbre = 0.9 * 1550 * beta / (360 / Na) / Cv; // 3720 N·m
    ASSERT_NEAR(arbre, 3720, 1e-9);

    for (const EntreesIndexeur* e : {&table, &fichier}) {
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(*e, t);
        ASSERT_TRUE(r.accepte) << Message(r);
        EXPECT_EQ(Champs(r).at(QStringLiteral("Text19")).texte, QStringLiteral("120")) << e->NomLoi.toStdString();
        EXPECT_NEAR(Nombre(r, "Label119"), arbre, 0.005) << e->NomLoi.toStdString();
    }
    // Every capacity of the two paths alike, to the sampling of the law (1/60 of the
    // motion from the table, 1/180 from the file).
    TravailIndexeur tt, tf;
    const ResultatIndexeur rt = CalculaCapaciteIndexador(table, tt);
    const ResultatIndexeur rf = CalculaCapaciteIndexador(fichier, tf);
    for (int premier : {41, 46, 159, 164, 74, 79, 91, 119, 96, 126})
        for (int l = 0; l < NbNiveaux; ++l) {
            const QString nom = QStringLiteral("Label%1").arg(premier + l);
            const double a = Val(Champs(rt).at(nom).texte), b = Val(Champs(rf).at(nom).texte);
            EXPECT_NEAR(a, b, 0.01 * a) << nom.toStdString();
        }
}

// GLB 160, KR 30, 15 % preload, 4 stops on 8 rollers over 120 degrees, cycloidal law: the
// nitrided cam's own limit is its layer's held between its contact limit and the hardened
// cam's, shown so and marked where the bound governs; its B10 torque is the same share of
// that limit as the hardened cam's of its own (38.5 %, one stop per roller), at every share
// of inertia, unless the roller's own B10 torque is lower. The roller's B10 torque goes
// with its B10 capacity: a roller 100 times as strong as KR 30 leaves the cam's share in
// force at every level, one of 1/100 governs at every level. And no limit of the mechanism
// is above the limit of the cam it is made of.
TEST(CalculIndexeur, CameNitrureeUneRegleATousLesNiveaux)
{
    TextesNumerotes(1300);
    struct Cas {
        double b10;
        bool galetGouverne;
    };
    std::array<double, NbNiveaux> dureeGalet760000{};
    for (const Cas cas : {Cas{760000, false}, Cas{76, true}}) {
        SCOPED_TRACE(cas.b10);
        EntreesIndexeur e = IndexeurSur({160, 118, 0.18, 480, 6}, {30, 14, cas.b10, 10700, 5}, 4, 8);
        e.AngleIndexage = 120;
        e.NomLoi = QStringLiteral("CYC");
        e.CoefsTable = std::array<double, 3>{0.5, 0, 0.5};
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        ASSERT_TRUE(r.accepte) << Message(r);
        const ResultatsGlobiques c = Champs(r);
        bool bornee = false;
        for (int l = 0; l < NbNiveaux; ++l) {
            const CapacitesNiveau& T = t.Capacites[l];
            const CapacitesPasse& p = T.parties;
            const double X = std::clamp(p.CoucheNitruree, p.LimiteCameNitruree, p.LimiteCameTrempee);
            // The cam's B10 share of its limit: 38.5 % (fewer stops than rollers: no gain).
            EXPECT_NEAR(p.DureeCameTrempee / p.LimiteCameTrempee, 0.385, 1e-12) << l;
            const double cameNitruree = 0.385 * X;
            // The roller's B10 torque is its capacity's share: 10000 times less for a capacity
            // 10000 times less, on the same cam.
            if (cas.galetGouverne)
                EXPECT_NEAR(p.DureeGalet, dureeGalet760000[static_cast<size_t>(l)] * 76 / 760000,
                            1e-12 * p.DureeGalet) << l;
            else
                dureeGalet760000[static_cast<size_t>(l)] = p.DureeGalet;
            // Each side of the bound in turn, the figure itself never capped here.
            ASSERT_EQ(p.DureeGalet < cameNitruree, cas.galetGouverne) << l << " " << p.DureeGalet << " " << cameNitruree;
            EXPECT_NEAR(T.DureeNitruree, cas.galetGouverne ? p.DureeGalet : cameNitruree, 1e-9 * cameNitruree) << l;
            // The details row: the nitrided cam's limit, marked where its layer's figure is not it.
            const QString detail = c.at(QStringLiteral("Label%1").arg(126 + l)).texte;
            const bool marque = detail.endsWith(MarqueCoucheBornee);
            EXPECT_EQ(marque, X != p.CoucheNitruree) << l;
            bornee = bornee || marque;
            const double montre = Val(marque ? detail.chopped(1) : detail);
            EXPECT_NEAR(montre, X * NmParLbfPouceGlobique, 0.005 + 1e-9 * X) << l;
            // The mechanism's nitrided limit is no more than its cam's, nor its B10 than its limit.
            const double limite = Val(c.at(QStringLiteral("Label%1").arg(164 + l)).texte);
            EXPECT_LE(limite, montre + 0.005) << l;
            QString duree = c.at(QStringLiteral("Label%1").arg(159 + l)).texte;
            if (duree.endsWith(QLatin1Char('*')))
                duree.chop(1);
            EXPECT_LE(Val(duree), limite + 0.005) << l;
        }
        EXPECT_EQ(c.at(QStringLiteral("NoteCouche")).texte.isEmpty(), !bornee);
    }
}

// Rollers standing radially on the turret come closest at their roots, half their height
// inside the pitch radius. Built in space: the two roots' rim points facing each other,
// (rp − H/2)·u ∓ r·v with u the roller's axis and v square to it in the turret's plane; their
// distance across the rollers' bisector. GLB 180 R103 with KR 80 (its pitch radius 103 mm):
// 8 rollers overlap by 8.474 mm and are refused, naming the values; 6 leave 16.2 mm.
TEST(CalculIndexeur, DesGaletsQuiSeChevauchentAuPiedSontRefuses)
{
    DonneTexte(1816, QStringLiteral("pied %1 psi %2 D %3 e %4 n %5"));
    for (int galets : {8, 6}) {
        SCOPED_TRACE(galets);
        EntreesIndexeur e = IndexeurReference();
        e.Entraxe = 180;
        e.RayonTourelle = 103;
        e.InertieTourelle = 0.12;
        e.CapaciteArbreEntree = 420;
        e.Boitier = 5;
        e.DiametreGalet = 80;
        e.HauteurGalet = 35;
        e.CapaciteB10 = 45000;
        e.CapaciteLimite = 81000;
        e.NbArrets = galets;
        e.NbGalets = galets;
        const double rp = 4.055 * 25.4, pied = rp - 35.0 / 2, a = std::numbers::pi / galets;
        // The first roller's axis at +a from the bisector, the second's at −a; the rim point
        // of each root nearest the bisector, and their distance across it.
        // Both at the same depth, pied·cos a + 40·sin a, mirror images across the bisector.
        const double ya = pied * std::sin(a) - 40 * std::cos(a), yb = -ya;
        const double ecart = ya - yb;
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
        if (galets == 8) {
            EXPECT_NEAR(ecart, -8.474, 1e-3);
            ASSERT_FALSE(r.accepte);
            ASSERT_TRUE(r.refus);
            EXPECT_EQ(r.refus->Texte(), QStringLiteral("pied %1 psi 45 D 80 e %2 n 8")
                                             .arg(TexteNombre(ArrondiGlobique(pied, 3)), TexteNombre(ArrondiGlobique(ecart, 3))));
            EXPECT_EQ(r.refus->Champ<EntreeGlobique>(), EntreeGlobique::DiametreGalet);
        } else {
            ASSERT_GT(ecart, 0);
            ASSERT_TRUE(r.accepte) << r.refus->Texte().toStdString();
            EXPECT_NEAR(r.resultats.EcartPied, ecart, 1e-9);
        }
    }
}

// A globoidal cam exists only when its motion repeats every cam turn: the stops a whole
// number of rollers (the cam type) or the rollers a whole number of stops (the passes).
// Any other pair is refused naming both counts, on the stops, whatever the law.
TEST(CalculIndexeur, ArretsEtGaletsEnRapportEntier)
{
    DonneTexte(TexteRapportArretsGalets, QStringLiteral("arrets %1 galets %2"));
    const struct {
        double arrets, galets;
        bool cam;
        double lambda, passes; // of a cam that exists
    } cas[] = {{10, 8, false}, {8, 10, false}, {12, 8, false}, {4, 10, false}, {9, 6, false},
               {16, 8, true, 2, 1}, {8, 16, true, 1, 2}, {8, 8, true, 1, 1}, {4, 8, true, 1, 2}, {24, 8, true, 3, 1}};
    for (const auto& k : cas) {
        for (const char* loi : {"MS", "Fichier"}) {
            SCOPED_TRACE(testing::Message() << k.arrets << " / " << k.galets << " " << loi);
            EntreesIndexeur e = IndexeurReference();
            e.NbArrets = k.arrets;
            e.NbGalets = k.galets;
            e.AngleIndexage = 120 * std::max(1.0, k.arrets / k.galets);
            if (QString::fromLatin1(loi) == QStringLiteral("Fichier")) {
                e.NomLoi = QStringLiteral("Fichier");
                e.Fichier.assign(721, LigneLoiGlobique{1, 0, 0});
                for (int r = 0; r < 240; ++r) {
                    const double x = r / 240.0, pi = std::numbers::pi;
                    e.Fichier[r] = {x - std::sin(2 * pi * x) / (2 * pi), 1 - std::cos(2 * pi * x),
                                    2 * pi * std::sin(2 * pi * x)};
                }
            }
            TravailIndexeur t;
            const ResultatIndexeur r = CalculaCapaciteIndexador(e, t);
            if (!k.cam) {
                ASSERT_FALSE(r.accepte);
                EXPECT_EQ(TexteRefus(r.refus),
                          QStringLiteral("arrets %1 galets %2").arg(k.arrets).arg(k.galets));
                EXPECT_EQ(ChampRefus<EntreeGlobique>(r.refus), EntreeGlobique::NbArrets);
                continue;
            }
            ASSERT_TRUE(r.accepte) << Message(r);
            EXPECT_EQ(r.resultats.Type, k.lambda);
            EXPECT_EQ(r.resultats.Passages, k.passes);
        }
    }
}
