// The oscillator's calculation against values worked out by hand.
#include "globoidal/calc/CalculGlobique.h"
#include "globoidal/DessinsGlobiques.h"
#include "study/EntreesOscillateurEtat.h"
#include "globoidal/FenetreGlobique.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"
#include "support/EtudesGlobiques.h"
#include "support/Support.h"
#include "platform/Nombres.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

DefinitionLoi LoiMS()
{
    DefinitionLoi l;
    l.NomLoi = QStringLiteral("MS");
    l.CodeMan = 5;
    l.CoefA = 0.25;
    l.CoefC = 0.75;
    l.CoefS = 0.5;
    return l;
}

// 4 rollers 40 degrees apart, swing 60 degrees, zones 120/60/120/60, housing 3, law MS both ways.
void Prepare()
{
    OscillateurReferenceEtat(120, LoiMS(), LoiMS());
    TextesNumerotes(1100);
}

double Nombre(const ResultatOscillateur& r, const char* nom)
{
    return ChampsResultats(r.resultats).at(QString::fromLatin1(nom)).texte.toDouble();
}
std::string Message(const ResultatOscillateur& r) { return TexteRefus(r.refus).toStdString(); }

} // namespace

TEST(LoiZoneOscillateur, ConstantesDesDeuxFamilles)
{
    const struct {
        int code;
        double a, b, c, acc, cv;
    } cas[] = {{5, 0.25, 0, 0.75, 5.52796, 1.75960},   // MS
               {9, 0.25, 0, 0.75, 5.21457, 1.65985},   // MSH
               {12, 0.125, 0, 0.375, 7.84190, 1.24808}, // MSHC50
               {1, 0.5, 0, 0.5, 6.28319, 2}};           // CYC
    for (const auto& k : cas) {
        LoiZoneOscillateur l;
        l.code = k.code;
        l.w1 = k.a;
        l.w2 = k.b;
        l.w3 = k.c;
        l.w4 = 1 - k.a - k.b - k.c;
        ASSERT_TRUE(l.Prepare()) << k.code;
        EXPECT_NEAR(l.AccMax, k.acc, 1e-4) << k.code;
        EXPECT_NEAR(l.Cv, k.cv, 1e-4) << k.code;
        // The rise ends at the full swing, at rest.
        const LigneLoiGlobique fin = l.Evalue(1);
        EXPECT_NEAR(fin.s, 1, 1e-6) << k.code;
        EXPECT_NEAR(fin.v, 0, 1e-6) << k.code;
    }
}

TEST(CalculOscillateur, DimensionsDeCame)
{
    Prepare();
    TravailOscillateur t;
    const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
    ASSERT_TRUE(r.accepte) << Message(r);
    // Flank 3 = 20 + 0.75 D / RG in degrees = 29.47, to the next half degree 29.5, raised to flank 2 = 30.
    EXPECT_NEAR(Nombre(r, "Label16"), 111.62, 0.011);
    EXPECT_NEAR(Nombre(r, "Label53"), 100.68, 0.011);
    EXPECT_NEAR(r.resultats.DiametreCame, 111.62, 0.011);
    EXPECT_NEAR(r.resultats.LargeurCame, 100.68, 0.011);
    for (int l = 0; l < NbNiveaux; ++l)
        EXPECT_EQ(t.Capacites[l].PartInertie, l * 25.0);
    // Both zones with MS: 0 % shaft ratio 0.9 x 120 / 60 / Cv.
    EXPECT_NEAR(t.RapportArbre[0], 0.9 * 120 / 60 / 1.759603, 1e-5);
    EXPECT_NEAR(Nombre(r, "Label119"), 400 * 0.9 * 120 / 60 / 1.759603, 0.02);
}

TEST(CalculOscillateur, AngleEntreFlancs)
{
    const struct {
        int sortie;
        bool accepte;
    } cas[] = {{136, true}, {137, false}};  // three rollers: flank 1 = sortie / 2 whatever their angle
    for (const auto& k : cas) {
        Prepare();
        auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
        // Three rollers 40 degrees apart, clear of each other at their roots.
        d.NbGalets = 3;
        d.AngleEntreGalets = 40;
        d.AngleSortie = k.sortie; // flank 1 = sortie / 2
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        EXPECT_EQ(r.accepte, k.accepte) << k.sortie << Message(r);
        if (!k.accepte)
            EXPECT_EQ(TexteRefus(r.refus), Texte(777));
        // The printed coefficients are kept even when refused.
        EXPECT_DOUBLE_EQ(t.CoefA1, 0.25);
    }
}

TEST(CalculOscillateur, ArbreEtNiveaux)
{
    Prepare();
    TravailOscillateur t;
    ASSERT_TRUE(CalculeOscillateur(EntreesOscillateurDeEtat(), t).accepte);
    for (const CapacitesNiveau& T : t.Capacites) {
        EXPECT_LE(T.LimiteTrempee, T.ArbreEntree);
        EXPECT_LE(T.LimiteTrempee, T.parties.LimiteGalet);
        EXPECT_LE(T.LimiteNitruree, T.ArbreEntree);
        EXPECT_LE(T.DureeTrempee, T.parties.DureeGalet);
    }
    // No input-shaft capacity: the mechanism's limits drop to 0 at every level.
    Prepare();
    Etat.Indexeurs->DonneesOscillateurGlobique.CapaciteArbreEntree = 0;
    const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
    ASSERT_TRUE(r.accepte);
    for (const CapacitesNiveau& T : t.Capacites) {
        EXPECT_EQ(T.LimiteTrempee, 0);
        EXPECT_EQ(T.LimiteNitruree, 0);
    }
}

TEST(CalculOscillateur, RefusOrdonnes)
{
    const struct {
        const char* quoi;
        void (*change)();
    } cas[] = {{"zone A nulle", [] { Etat.Indexeurs->DonneesOscillateurGlobique.AngleA = 0; }},
               {"hauteur nulle", [] { Etat.Indexeurs->GaletChoisi.HauteurGalet = 0; }},
               {"largeurs nulles",
                [] {
                    Etat.LoiEdition[1].NomLoi = QStringLiteral("MS_Spe");
                    Etat.LoiEdition[1].CoefA = Etat.LoiEdition[1].CoefC = 0;
                }},
               {"fichier sans ligne active",
                [] {
                    Etat.LoiEdition[1].NomLoi = QStringLiteral("Fichier");
                    Etat.Indexeurs->PointsFichierOscillateur.assign(722, PointCinematique{});
                }}};
    for (const auto& k : cas) {
        Prepare();
        k.change();
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        EXPECT_FALSE(r.accepte) << k.quoi;
        EXPECT_FALSE(TexteRefus(r.refus).isEmpty()) << k.quoi;
    }
}

namespace {

// A law point file over 722 rows: a straight rise over 120 degrees, a dwell of 60, a
// straight return over 120; no acceleration but `acceleration1` on row 1.
std::vector<PointCinematique> AllerRetourDroit(double acceleration1)
{
    // The motion spans rows 0 to 600: a rise of 1 over 240 of them is a velocity of 2.5 per
    // unit of that span, the file's own scale.
    std::vector<PointCinematique> pts(722);
    for (int r = 0; r <= 721; ++r) {
        if (r <= 240)
            pts[r] = {r / 240.0, 2.5, 0};
        else if (r <= 360)
            pts[r] = {1, 0, 0};
        else if (r <= 600)
            pts[r] = {1 - (r - 360) / 240.0, -2.5, 0};
    }
    pts[1].Acceleration = acceleration1;
    return pts;
}

} // namespace

// Every refusal of the calculation itself, whichever caller hands the study over: what is
// wrong, with the input it sends the user back to and the values its message names.
TEST(CalculOscillateur, ChaqueRefusDuCalculNommeSonEntree)
{
    using E = EntreeGlobique;
    const auto fichier = [](EntreesOscillateur& x, std::vector<PointCinematique> pts) {
        x.LoiA.NomLoi = QStringLiteral("Fichier");
        x.Points = std::move(pts);
    };
    const struct {
        const char* quoi;
        std::function<void(EntreesOscillateur&)> change;
        QString message;
        E entree;
    } cas[] = {
        {"lois absentes", [](EntreesOscillateur& x) { x.LoisDefinies = false; }, Texte(538), E::LoiA},
        {"fichier court", [&](EntreesOscillateur& x) { fichier(x, std::vector<PointCinematique>(700)); },
         Texte(705).arg(700).arg(721), E::LoiA},
        // The file the rows came from named first, as the window hands it over.
        {"fichier court nomme",
         [&](EntreesOscillateur& x) {
             fichier(x, std::vector<PointCinematique>(700));
             x.CheminFichier = QStringLiteral("/lois/court.Lmi");
         },
         QStringLiteral("/lois/court.Lmi\r\n") + Texte(705).arg(700).arg(721), E::LoiA},
        {"fichier sans acceleration", [&](EntreesOscillateur& x) { fichier(x, AllerRetourDroit(0)); }, Texte(1081),
         E::LoiA},
        {"retour sans deceleration", [&](EntreesOscillateur& x) { fichier(x, AllerRetourDroit(1)); }, Texte(1080),
         E::LoiA},
        {"7 galets", [](EntreesOscillateur& x) { x.NbGalets = 7; }, Texte(537), E::NbGalets},
        {"sortie 400", [](EntreesOscillateur& x) { x.AngleSortie = 400; }, Texte(537), E::AngleSortie},
        {"diametre nul", [](EntreesOscillateur& x) { x.DiametreGalet = 0; }, Texte(542), E::DiametreGalet},
        {"entraxe 20 m", [](EntreesOscillateur& x) { x.Entraxe = 20000; },
         MessagePlage(QStringLiteral("20000"), GrandeurPhysique::Longueur), E::Entraxe},
        {"entraxe nul", [](EntreesOscillateur& x) { x.Entraxe = 0; }, Texte(69), E::Entraxe},
        {"tourelle a l'entraxe", [](EntreesOscillateur& x) { x.RayonTourelle = 160; },
         Texte(535) + QLatin1Char(' ') + Texte(536), E::RayonTourelle},
        {"B10 nulle", [](EntreesOscillateur& x) { x.CapaciteB10 = 0; },
         Texte(713).arg(QStringLiteral("0"), QStringLiteral("0"),
                        QString::number(PlageDe(GrandeurPhysique::Charge).max, 'g', 15)),
         E::CapaciteB10},
        {"arbre infini", [](EntreesOscillateur& x) { x.CapaciteArbreEntree = 1e308; }, Texte(715), E::Entraxe},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.quoi);
        Prepare();
        EntreesOscillateur x = EntreesOscillateurDeEtat();
        k.change(x);
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(x, t);
        EXPECT_FALSE(r.accepte);
        ASSERT_TRUE(r.refus);
        EXPECT_FALSE(k.message.isEmpty());
        EXPECT_EQ(r.refus->Texte(), k.message);
        EXPECT_EQ(r.refus->Champ<E>(), k.entree);
    }
    // The study itself computes.
    Prepare();
    TravailOscillateur t;
    EXPECT_TRUE(CalculeOscillateur(EntreesOscillateurDeEtat(), t).accepte);
}

TEST(CalculOscillateur, ZonesAuDelaDUnTourRefuseesParLeurTexte)
{
    Prepare();
    Etat.Indexeurs->DonneesOscillateurGlobique.AngleC = 200;
    Etat.Indexeurs->DonneesOscillateurGlobique.AngleD = -20;
    TravailOscillateur t;
    const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
    EXPECT_FALSE(r.accepte);
    EXPECT_EQ(TexteRefus(r.refus), Texte(776));
    EXPECT_EQ(ChampRefus<EntreeGlobique>(r.refus), EntreeGlobique::AngleA);
}

TEST(CalculOscillateur, FichierDeLoiSigne)
{
    // Rise over 120 degrees, dwell 60, return over 120, dwell 60, by half degrees, signs kept;
    // velocities per unit of the 300 degrees the file moves over.
    Prepare();
    const double pi = std::numbers::pi;
    auto& pts = Etat.Indexeurs->PointsFichierOscillateur;
    pts.assign(722, PointCinematique{});
    for (int r = 0; r <= 720; ++r) {
        const double angle = r / 2.0;
        const double k = 300.0 / 120; // law per unit of the moving part of the turn (0 to 300 degrees)
        if (angle <= 120) {
            const double x = angle / 120;
            pts[r] = {x - std::sin(2 * pi * x) / (2 * pi), k * (1 - std::cos(2 * pi * x)), k * k * 2 * pi * std::sin(2 * pi * x)};
        } else if (angle <= 180) {
            pts[r] = {1, 0, 0};
        } else if (angle <= 300) {
            const double x = (angle - 180) / 120;
            pts[r] = {1 - (x - std::sin(2 * pi * x) / (2 * pi)), -k * (1 - std::cos(2 * pi * x)),
                      -k * k * 2 * pi * std::sin(2 * pi * x)};
        }
    }
    Etat.LoiEdition[1].NomLoi = QStringLiteral("Fichier");
    Etat.LoiEdition[1].CodeMan = 13;
    TravailOscillateur t;
    const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
    ASSERT_TRUE(r.accepte) << Message(r);
    // The 0 % factor of each zone is the peak velocity of the cycloid over its zone: 2.
    EXPECT_NEAR(t.TableLoisZones[0][0].Facteurs[0], 2, 0.01);
    // The return resists its drive as the swing out does: its 0 % factor is its peak speed too.
    EXPECT_NEAR(t.TableLoisZones[1][0].Facteurs[0], 2, 0.02);
    EXPECT_GT(Nombre(r, "Label74"), 0);
}

namespace {

// A cycloidal swing out over a degrees, a dwell of b, a cycloidal return over c, then rest as
// the law windows write it: rows by half degrees, velocities per unit of the a + b + c moved over.
std::vector<PointCinematique> AllerRetourCycloidal(double a, double b, double c)
{
    const double pi = std::numbers::pi, total = a + b + c;
    std::vector<PointCinematique> pts(722);
    for (int r = 0; r <= 720; ++r) {
        const double angle = std::min(r / 2.0, total);
        if (angle <= a) {
            const double x = angle / a, k = total / a;
            pts[r] = {x - std::sin(2 * pi * x) / (2 * pi), k * (1 - std::cos(2 * pi * x)), k * k * 2 * pi * std::sin(2 * pi * x)};
        } else if (angle <= a + b) {
            pts[r] = {1, 0, 0};
        } else {
            const double x = (angle - a - b) / c, k = total / c;
            pts[r] = {1 - (x - std::sin(2 * pi * x) / (2 * pi)), -k * (1 - std::cos(2 * pi * x)),
                      -k * k * 2 * pi * std::sin(2 * pi * x)};
        }
    }
    pts[721] = {};
    return pts;
}

} // namespace

TEST(CalculOscillateur, LesZonesDUnFichierTombentAuDegreLePlusProche)
{
    const struct {
        int a, b, c;
    } cas[] = {{60, 0, 60}, {120, 60, 120}, {45, 30, 90}, {90, 0, 30}};
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.a << "/" << k.b << "/" << k.c);
        const std::vector<PointCinematique> pts = AllerRetourCycloidal(k.a, k.b, k.c);
        const ZonesLoiFichier z = ZonesDUneLoiFichier(pts);
        EXPECT_EQ(z.A, k.a);
        EXPECT_EQ(z.B, k.b);
        EXPECT_EQ(z.C, k.c);
        // Each zone's 0 % factor is its cycloid's peak velocity over the zone itself: 2.
        Prepare();
        auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
        d.AngleA = k.a;
        d.AngleB = k.b;
        d.AngleC = k.c;
        d.AngleD = 360 - k.a - k.b - k.c;
        Etat.Indexeurs->PointsFichierOscillateur = pts;
        Etat.LoiEdition[1].NomLoi = QStringLiteral("Fichier");
        Etat.LoiEdition[1].CodeMan = 13;
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        ASSERT_TRUE(r.accepte) << Message(r);
        EXPECT_NEAR(t.TableLoisZones[0][0].Facteurs[0], 2, 0.005);
        EXPECT_NEAR(t.TableLoisZones[1][0].Facteurs[0], 2, 0.005);
    }
}

namespace {

TEST(LettresZones, ChaqueLettreResteASaPlaceDansLeSchema)
{
    const QRectF zone(10, 0, 360, 80);
    const double largeur = 8;
    struct Cas {
        double A, B, C, D;
        QString lettres;
    } cas[] = {
        {0, 0, 0, 0, QStringLiteral("ABCD")},        // at opening: spread evenly
        {90, 90, 90, 90, QStringLiteral("ABCD")},
        {120, 0, 120, 120, QStringLiteral("ACD")},   // a zone of no width has no letter
        {180, 0, 180, 0, QStringLiteral("AC")},
    };
    for (const Cas& c : cas) {
        const auto l = LettresZones(zone, c.A, c.B, c.C, c.D, largeur);
        QString vues;
        for (const LettreZone& z : l) {
            vues += z.lettre;
            EXPECT_GE(z.x, zone.left());
            EXPECT_LE(z.x + largeur, zone.right()) << z.lettre.toLatin1();
        }
        EXPECT_EQ(vues, c.lettres);
        for (size_t i = 1; i < l.size(); ++i)
            EXPECT_GE(l[i].x - l[i - 1].x, largeur) << c.A << ' ' << c.B;
    }
    // Centred over their zones.
    const auto l = LettresZones(zone, 90, 90, 90, 90, largeur);
    EXPECT_DOUBLE_EQ(l[3].x, 10 + 315 - 4);
}

} // namespace

// One rule for rollers that collide, in both mechanisms: neighbours come closest at their
// roots (their base, half a roller's height inside the pitch radius), where the two rims
// facing each other stand 2 (r sin(psi / 2) - D / 2 cos(psi / 2)) apart. Built here from the
// turret: the diameter that closes that gap, and a hundredth of a millimetre on each side of
// it; the oscillator takes psi from its own angle between rollers, the indexer 360 / rollers.
TEST(CollisionDesGalets, LesDeuxMecanismesRefusentAuPiedDesDeuxCotesDeZero)
{
    const double pi = std::numbers::pi;
    const auto ecart = [pi](double pied, double psi, double D) {
        return 2 * (pied * std::sin(psi / 2 * pi / 180) - D / 2 * std::cos(psi / 2 * pi / 180));
    };
    struct Cas {
        const char* quoi;
        bool oscillateur;
        int boitier; // 0: turret radius at the rollers' mid-height; otherwise at their base
        double rayon, H, psi;
        double D; // 0: the diameter that closes the gap, plus `decalage`
        double decalage;
    };
    const Cas cas[] = {
        {"indexeur, 8 galets, juste libres", false, 4, 90, 12, 45, 0, -0.01},
        {"indexeur, 8 galets, juste en contact", false, 4, 90, 12, 45, 0, +0.01},
        {"oscillateur, 3 galets a 15, juste libres", true, 3, 112, 12, 15, 0, -0.01},
        {"oscillateur, 3 galets a 15, juste en contact", true, 3, 112, 12, 15, 0, +0.01},
        // GLO 160 (radius at mid-height) with KR 35, 18 high: 7.81 mm of overlap at the roots.
        {"oscillateur GLO 160, KR 35 a 15", true, 0, 112, 18, 15, 35, 0},
        {"oscillateur GLO 160, KR 35 a 40", true, 0, 112, 18, 40, 35, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        Prepare();
        DonneTexte(1816, QStringLiteral("pied %1 psi %2 D %3 e %4 n %5"));
        const double rp = k.boitier == 0 ? k.rayon : k.rayon + k.H / 2, pied = rp - k.H / 2;
        const double D = k.D > 0 ? k.D : 2 * pied * std::tan(k.psi / 2 * pi / 180) + k.decalage;
        const double e = ecart(pied, k.psi, D);
        const bool touche = e <= 0;
        ASSERT_NE(std::fabs(e), 0.0);
        QString refus;
        if (k.oscillateur) {
            auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
            d.Boitier = k.boitier;
            d.RayonTourelle = k.rayon;
            d.NbGalets = 3;
            d.AngleEntreGalets = static_cast<int>(k.psi);
            Etat.Indexeurs->GaletChoisi.DiametreGalet = D;
            Etat.Indexeurs->GaletChoisi.HauteurGalet = k.H;
            TravailOscillateur t;
            refus = TexteRefus(CalculeOscillateur(EntreesOscillateurDeEtat(), t).refus);
        } else {
            EntreesIndexeur e = IndexeurReference();
            e.Boitier = k.boitier;
            e.RayonTourelle = k.rayon;
            e.HauteurGalet = k.H;
            e.DiametreGalet = D;
            TravailIndexeur t;
            refus = TexteRefus(CalculaCapaciteIndexador(e, t).refus);
        }
        const QString attendu = QStringLiteral("pied %1 psi %2 D %3 e %4 n %5")
                                    .arg(TexteNombre(ArrondiGlobique(pied, 3)), TexteNombre(k.psi), TexteNombre(D),
                                         TexteNombre(ArrondiGlobique(e, 3)), QString::number(k.oscillateur ? 3 : 8));
        if (touche)
            EXPECT_EQ(refus, attendu) << e;
        else
            EXPECT_FALSE(refus.startsWith(QStringLiteral("pied "))) << refus.toStdString() << " " << e;
    }
}

// The rib between neighbouring grooves is the turret's pitch between rollers, seen square to
// the groove, less a roller's diameter: a roller wider by d takes d off every rib and changes
// nothing else the rib hangs on. From each mechanism's thinnest rib t at the middle or root
// with a diameter D, the diameter D + t leaves none; a hundredth on each side of it is a rib
// of ∓0.01 mm: refused naming it, its height and the angle between rollers, or computed with
// the thin rib beyond its limit.
TEST(NervuresEntreGorges, LesDeuxMecanismesRefusentDesGorgesQuiSeRejoignentDesDeuxCotesDeZero)
{
    const auto textes = [] {
        DonneTexte(580, QStringLiteral("milieu"));
        DonneTexte(581, QStringLiteral("pied"));
        DonneTexte(2040, QStringLiteral("nervure %1 hauteur %2 angle %3"));
    };
    textes();
    struct Mesure {
        bool accepte = false;
        QString refus;
        double milieu = 0, pied = 0; // mm, from the sweep
    };
    // The indexer: GLB 125, 12 stops, 12 rollers 30° apart, KR 26 as its size, thinnest at
    // the middle; 180 mm between axes, a 103 mm turret, a roller 35 high, 6 stops and rollers
    // 60° apart over 120°, thinnest at the root.
    const auto indexeur = [](double D) {
        EntreesIndexeur e = IndexeurReference();
        e.NbArrets = 12;
        e.NbGalets = 12;
        e.DiametreGalet = D;
        TravailIndexeur t;
        const ResultatIndexeur r = EtudieIndexeurGlobique(e, t);
        return Mesure{r.accepte, TexteRefus(r.refus), t.Extremes.EpaisseurPrimitive * 25.4,
                      t.Extremes.EpaisseurPied * 25.4};
    };
    const auto indexeurR103 = [](double D) {
        EntreesIndexeur e = IndexeurReference();
        e.Entraxe = 180;
        e.RayonTourelle = 103;
        e.Boitier = 0;
        e.HauteurGalet = 35;
        e.CapaciteB10 = 45000;
        e.CapaciteLimite = 81000;
        e.NbArrets = 6;
        e.NbGalets = 6;
        e.DiametreGalet = D;
        TravailIndexeur t;
        const ResultatIndexeur r = EtudieIndexeurGlobique(e, t);
        return Mesure{r.accepte, TexteRefus(r.refus), t.Extremes.EpaisseurPrimitive * 25.4,
                      t.Extremes.EpaisseurPied * 25.4};
    };
    // The oscillator: GLO 160 (radius at mid-height), 3 rollers 18 high, 40° apart.
    const auto oscillateur = [&textes](double D) {
        Prepare();
        textes();
        auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
        d.Boitier = 0;
        d.NbGalets = 3;
        d.AngleEntreGalets = 40;
        Etat.Indexeurs->GaletChoisi.DiametreGalet = D;
        Etat.Indexeurs->GaletChoisi.HauteurGalet = 18;
        TravailOscillateur t;
        const ResultatOscillateur r = EtudieOscillateurGlobique(EntreesOscillateurDeEtat(), t);
        return Mesure{r.accepte, TexteRefus(r.refus), t.Extremes.EpaisseurPrimitive * 25.4,
                      t.Extremes.EpaisseurPied * 25.4};
    };
    const struct {
        const char* quoi;
        std::function<Mesure(double)> etude;
        double D, angle;
        bool auPied; // the root's rib the thinner
    } cas[] = {{"indexeur", indexeur, 26, 30, false}, {"indexeur R103", indexeurR103, 60, 60, true},
               {"oscillateur", oscillateur, 35, 40, false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.quoi);
        const Mesure depart = k.etude(k.D);
        ASSERT_TRUE(depart.accepte) << depart.refus.toStdString();
        ASSERT_EQ(depart.pied < depart.milieu, k.auPied) << depart.pied << " " << depart.milieu;
        const double t = std::min(depart.milieu, depart.pied);
        ASSERT_GT(t, 0.5);
        for (double ecart : {-0.01, +0.01}) {
            SCOPED_TRACE(ecart);
            const Mesure m = k.etude(k.D + t + ecart);
            // Every rib thinner by the diameter's growth, the other height's too.
            EXPECT_NEAR(m.milieu, depart.milieu - t - ecart, 1e-6);
            EXPECT_NEAR(m.pied, depart.pied - t - ecart, 1e-6);
            if (ecart > 0) {
                EXPECT_FALSE(m.accepte);
                EXPECT_EQ(m.refus, QStringLiteral("nervure %1 hauteur %2 angle %3")
                                       .arg(TexteNombre(-ecart), k.auPied ? QStringLiteral("pied") : QStringLiteral("milieu"),
                                            TexteNombre(k.angle)));
            } else {
                EXPECT_TRUE(m.accepte) << m.refus.toStdString();
            }
        }
    }
}

namespace {

// The flank angle the cam's size follows, degrees, as the mechanism gives it: flank 1 and 2
// from the exit angle and the angle between rollers, flank 3 from the roller's width at the
// pitch radius, raised to the next half degree; the largest.
double FlancCame(int galets, double psi, double sortie, double D, double rayonGalets)
{
    const double f1 = psi * (3 - galets) / 2 + sortie / 2, f2 = psi - f1;
    double f3 = galets <= 2 ? 0 : psi / 2 + 0.75 * D / rayonGalets * 180 / std::numbers::pi;
    f3 = std::floor(2 * f3 + 1) / 2;
    return std::max({f1, f2, f3});
}

// The cam's diameter, mm, from its flank angle: 2 C - (2 RG - H + 0.063") cos - D sin.
double DiametreCame(double flanc, double C, double rayonGalets, double D, double H)
{
    const double phi = flanc * std::numbers::pi / 180;
    return 2 * C - (2 * rayonGalets - H + 0.063 * 25.4) * std::cos(phi) - D * std::sin(phi);
}

} // namespace

// Each angle is computed as typed: a fraction of a degree moves the figures it governs by
// their closed form, and the whole value gives the whole value's figures.
TEST(CalculOscillateur, LesAnglesSontCalculesTelsQueSaisis)
{
    const double cvMS = 1.759603; // the MS law's peak velocity per unit of its zone
    const double C = 160, D = 26, H = 12, RG = 112 + H / 2;
    const struct {
        const char* nom;
        double psi, sortie, A;
    } cas[] = {{"reference", 40, 60, 120},   {"entre galets 40.4", 40.4, 60, 120}, {"entre galets 40", 40, 60, 120},
               {"sortie 20.4", 40, 20.4, 120}, {"sortie 20", 40, 20, 120},          {"zone A 60.4", 40, 60, 60.4},
               {"zone A 60", 40, 60, 60}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        Prepare();
        auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
        d.AngleEntreGalets = k.psi;
        d.AngleSortie = k.sortie;
        d.AngleA = k.A;
        d.AngleD = 360 - d.AngleA - d.AngleB - d.AngleC;
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        ASSERT_TRUE(r.accepte) << Message(r);
        const double flanc = FlancCame(4, k.psi, k.sortie, D, RG);
        EXPECT_NEAR(r.resultats.DiametreCame, DiametreCame(flanc, C, RG, D, H), 1e-9);
        // The shaft at 0 % inertia: the lesser zone's 0.9 zone / swing / Cv; zone C is 120.
        EXPECT_NEAR(t.RapportArbre[0], 0.9 * std::min(k.A, 120.0) / k.sortie / cvMS, 1e-5);
    }
}

// The rollers' roots touch below 2 atan(D / 2 r): an angle between rollers just above it
// is a mechanism, just below it is refused, whatever whole degree either lies next to.
TEST(CalculOscillateur, LesGaletsSeTouchentALAngleSaisi)
{
    const double D = 38, racine = 112;
    const auto ecart = [&](double psi) {
        const double a = psi / 2 * std::numbers::pi / 180;
        return 2 * (racine * std::sin(a) - D / 2 * std::cos(a));
    };
    ASSERT_GT(ecart(19.29), 0);
    ASSERT_LT(ecart(19.2), 0);
    ASSERT_LT(ecart(19), 0); // the whole degree 19.29 used to be taken as
    const struct {
        double psi;
        bool touchent;
    } cas[] = {{19.29, false}, {19.2, true}, {20, false}, {19, true}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.psi);
        Prepare();
        Etat.Indexeurs->GaletChoisi = {QStringLiteral("KR 38"), D, 12, 4900, 7100, 4};
        Etat.Indexeurs->DonneesOscillateurGlobique.AngleEntreGalets = k.psi;
        TravailOscillateur t;
        const ResultatOscillateur r = CalculeOscillateur(EntreesOscillateurDeEtat(), t);
        const bool touchent = r.refus && r.refus->Numero() == 1816;
        EXPECT_EQ(touchent, k.touchent) << Message(r);
    }
}

// A law file's motion has its zones: a file timed on others is refused naming both; typed
// as the file has them (half degrees too), the file gives its own motion's figures.
TEST(CalculOscillateur, UnFichierDeLoiGardeSesZones)
{
    const struct {
        double a, b, c;
    } cas[] = {{50, 60, 60}, {61, 59, 60}, {60.5, 59.5, 60}, {60, 60, 60}};
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.a << "/" << k.b << "/" << k.c);
        const std::vector<PointCinematique> pts = AllerRetourCycloidal(k.a, k.b, k.c);
        const ZonesLoiFichier z = ZonesDUneLoiFichier(pts);
        EXPECT_DOUBLE_EQ(z.A, k.a);
        EXPECT_DOUBLE_EQ(z.B, k.b);
        EXPECT_DOUBLE_EQ(z.C, k.c);
        for (const bool zonesDuFichier : {false, true}) {
            Prepare();
            DonneTexte(TexteZonesFichier, QStringLiteral("fichier %1/%2/%3/%4 saisies %5/%6/%7/%8"));
            auto& d = Etat.Indexeurs->DonneesOscillateurGlobique;
            d.AngleA = zonesDuFichier ? k.a : 60;
            d.AngleB = zonesDuFichier ? k.b : 60;
            d.AngleC = zonesDuFichier ? k.c : 60;
            d.AngleD = 360 - d.AngleA - d.AngleB - d.AngleC;
            Etat.Indexeurs->PointsFichierOscillateur = pts;
            Etat.LoiEdition[1].NomLoi = QStringLiteral("Fichier");
            Etat.LoiEdition[1].CodeMan = 13;
            TravailOscillateur t;
            EntreesOscillateur e = EntreesOscillateurDeEtat();
            e.CheminFichier = QStringLiteral("/p/aller.Lmi");
            const ResultatOscillateur r = CalculeOscillateur(e, t);
            const bool memes = k.a == 60 && k.b == 60 && k.c == 60;
            if (!zonesDuFichier && !memes) {
                ASSERT_FALSE(r.accepte);
                EXPECT_EQ(ChampRefus<EntreeGlobique>(r.refus), EntreeGlobique::AngleA);
                const QString n = TexteRefus(r.refus);
                const auto N = [](double v) { return QString::number(v); };
                EXPECT_TRUE(n.startsWith(QStringLiteral("/p/aller.Lmi"))) << n.toStdString();
                EXPECT_TRUE(n.contains(QStringLiteral("fichier %1/%2/%3/%4 saisies 60/60/60/180")
                                           .arg(N(k.a), N(k.b), N(k.c), N(360 - k.a - k.b - k.c))))
                    << n.toStdString();
                continue;
            }
            ASSERT_TRUE(r.accepte) << Message(r);
            // Each zone's 0 % factor is its cycloid's peak velocity over the zone: 2; the
            // shaft is rated on the lesser zone, 0.9 zone / swing / 2.
            EXPECT_NEAR(t.TableLoisZones[0][0].Facteurs[0], 2, 0.005);
            EXPECT_NEAR(t.TableLoisZones[1][0].Facteurs[0], 2, 0.005);
            EXPECT_NEAR(t.RapportArbre[0], 0.9 * std::min(k.a, k.c) / 60 / 2, 0.9 * 60 / 60 / 2 * 0.003);
        }
    }
}
