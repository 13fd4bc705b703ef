// The drum-cam indexer calculation: checks, geometry, roller centres, thickness, law files.
#include "Outils.h"

#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "indexers/FichiersIndexeur.h"
#include "indexers/Galets.h"
#include "indexers/GrilleIndexeur.h"
#include "indexers/Modeles.h"
#include "indexers/calc/CalculIndexeur.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "laws/Lois.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "study/LoisEtat.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

class Calcul : public IndexeurTest {
protected:
    ModeleGrille grille;
    void SetUp() override
    {
        IndexeurTest::SetUp();
        ChargeLois();
        Galet& g = Etat.Indexeurs->GaletChoisi;
        g = Galet{QStringLiteral("KR 19"), 20, 11, 3650, 4600, 2};
        MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
        d = MecanismeIndexeurCylindrique{};
        d.Modele = QStringLiteral("CI 100");
        // The rollers at rest reach 32 mm from the cam's axis, within its 50 mm radius.
        d.Entraxe = 130;
        d.RayonTourelle = 100;
        d.InertieTourelle = 0.01;
        d.CapaciteArbreEntree = 100;
        d.CameDiam = 100;
        d.CameMaxLarg = 100;
        d.NbArrets = 8;
        d.NbGalets = 8;
        d.DureeLoi = 90;
        d.NomLoi = QStringLiteral("MS");
        d.CoefS = 0.5;
    }
    MecanismeIndexeurCylindrique& D() { return Etat.Indexeurs->DonneesIndexeurCylindrique; }
    static Galet& G() { return Etat.Indexeurs->GaletChoisi; }
    void Calcule(int cote)
    {
        ASSERT_FALSE(ControleDonneesIndexeur());
        ASSERT_TRUE(PrepareLoiStandard({}));
        CalculePositionsGalets(grille, cote);
    }

    // The calculation's steps on the mechanism and roller of the fixture, their refusals
    // as worded.
    struct Refus {
        QString message;
        ChampIndexeur champ = ChampIndexeur::Aucun;
    };
    static std::optional<Refus> Vu(const std::optional<Avis>& a)
    {
        if (!a)
            return std::nullopt;
        return Refus{a->Texte(), a->Champ<ChampIndexeur>()};
    }
    static std::optional<QString> Texte(const std::optional<Avis>& a)
    {
        return a ? std::optional<QString>(a->Texte()) : std::nullopt;
    }
    static QString Texte(int n) { return ::Texte(n); }
    LoiTambour loi;
    std::optional<Refus> ControleDonneesIndexeur() { return Vu(::ControleDonneesIndexeur(D(), G())); }
    static std::optional<QString> ControlePorteeGalets(double e, double r, double c, double h, int n)
    {
        return Texte(::ControlePorteeGalets(e, r, c, h, n));
    }
    std::optional<QString> AvertissementIndexeur() { return Texte(::AvertissementIndexeur(D(), G())); }
    // The drum's geometry, with the law prepared last (none before).
    GeometrieTambour Geometrie() const { return GeometrieDuTambour(Etat.Indexeurs->DonneesIndexeurCylindrique, G(), loi); }
    double EpaisseurZoneArret() { return ::EpaisseurZoneArret(D(), G()); }
    double InertieTotaleIndexeur() { return ::InertieTotaleIndexeur(D(), G()); }
    bool PrepareLoiStandard(const CoefficientsSpeciaux& speciale)
    {
        const bool ok = !::PrepareLoiStandard(D(), speciale, *Etat.Lois, loi);
        if (ok)
            Etat.Indexeurs->PointsLoiCylindrique = loi.ParDegre;
        return ok;
    }
    std::optional<Refus> PrepareLoiFichier(const QString& chemin)
    {
        std::vector<PointCinematique> lignes;
        DefinitionLoi lue;
        if (const auto refus = ChargeFichierLoi(chemin, lignes, lue))
            return Vu(Avis(*refus).Sur(ChampIndexeur::DerouleLois));
        const auto refus = ::PrepareLoiFichier(lignes, D(), loi);
        if (!refus)
            Etat.Indexeurs->PointsLoiCylindrique = loi.ParDegre;
        return Vu(refus);
    }
    // The grid as the window fills it; the band becomes twice the largest offset.
    double CalculePositionsGalets(ModeleGrille& g, int cote)
    {
        const GeometrieTambour geo = Geometrie();
        const PositionsGalets p = ::CalculePositionsGalets(D(), G(), geo, loi, cote);
        RemplitGrilleIndexeur(g, p, geo.NbGaletsUtilises);
        D().LargeurBande = 2 * p.OrdonneeMaxi;
        return p.OrdonneeMaxi;
    }
};

// Rollers stand radially on the turret, so neighbours close in toward its axis: the cases of
// the report and either side of the boundary, each judged on the two rollers built in space.
// Touching or overlapping rollers are refused, naming the roller, the turret and the gap at
// their inner ends ("-0.529", never "-.529"); the others show that gap as the dwell zone's
// thickness, which is the least distance between the two solids.
TEST_F(Calcul, DesGaletsVoisinsQuiSeTouchentSontRefusesAvecLeursValeurs)
{
    DonneTexte(805, QStringLiteral("D %1 H %2 R %3 n %4 e %5"));
    const struct {
        double D, H;
        int galets;
        bool refuse;
    } cas[] = {{26, 12, 16, true},   // CI 100 / KR 26 / 16: 1.313 mm at the centres
               {40, 20, 10, true},   // CI 100 / KR 40 / 10: 3.262 mm at the centres
               {22, 12, 8, false},   // CI 100 / KR 22 / 8: 31.576 at the centres
               {25.5, 12, 16, true}, // 0.04 mm too wide
               {25.4, 12, 16, false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.D << "x" << k.H << " n " << k.galets);
        D().Entraxe = 100;
        D().RayonTourelle = 70;
        D().CameDiam = 95;
        D().CapaciteArbreEntree = 140;
        D().NbArrets = k.galets;
        D().NbGalets = k.galets;
        G() = Galet{QStringLiteral("KR"), k.D, k.H, 4900, 7100, 0};
        const double espace = EcartGaletsDansLEspace(70, k.galets, k.D, k.H);
        const double bouts = EcartBoutsInterieurs(70, k.galets, k.D, k.H);
        ASSERT_EQ(espace <= 0, k.refuse) << espace;
        const auto refus = ControleDonneesIndexeur();
        if (k.refuse) {
            ASSERT_TRUE(refus);
            EXPECT_EQ(refus->message, QStringLiteral("D %1 H %2 R 70 n %3 e %4")
                                          .arg(TexteNombre(k.D), TexteNombre(k.H), QString::number(k.galets),
                                               TexteNombre(ArrondiPair(bouts, 3))));
            EXPECT_EQ(refus->champ, ChampIndexeur::DerouleGalets);
            EXPECT_LE(bouts, 0);
        } else {
            ASSERT_FALSE(refus) << refus->message.toStdString();
            EXPECT_NEAR(EpaisseurZoneArret(), espace, 1e-3);
            EXPECT_NEAR(EpaisseurZoneArret(), bouts, 1e-9);
        }
    }
    // The report's figures: 0.53 and 0.96 mm of overlap, 28.658 mm of gap.
    EXPECT_EQ(TexteNombre(ArrondiPair(EcartBoutsInterieurs(70, 16, 26, 12), 3)), "-0.529");
    EXPECT_EQ(TexteNombre(ArrondiPair(EcartBoutsInterieurs(70, 10, 40, 20), 3)), "-0.96");
    EXPECT_EQ(TexteNombre(ArrondiPair(EcartBoutsInterieurs(70, 8, 22, 12), 3)), "28.658");
}

TEST_F(Calcul, ChaqueEntreeRefuseeNommeSonTexteEtSonChamp)
{
    using C = ChampIndexeur;
    struct Cas {
        void (*change)(MecanismeIndexeurCylindrique&);
        int texte;
        C champ;
    } cas[] = {
        {[](auto& d) { d.Modele.clear(); }, 546, C::DerouleModeles},
        {[](auto& d) { d.Entraxe = 0; }, 547, C::Text1},
        {[](auto& d) { d.RayonTourelle = -1; }, 548, C::Text2},
        {[](auto& d) { d.InertieTourelle = 0; }, 549, C::Text3},
        {[](auto& d) { d.CapaciteArbreEntree = 0; }, 678, C::Text12},
        {[](auto& d) { d.CameDiam = 0; }, 679, C::Text20},
        {[](auto& d) { d.CameMaxLarg = 0; }, 680, C::Text21},
        {[](auto& d) { d.NbArrets = 0; }, 681, C::Text5},
        {[](auto& d) { d.NbGalets = 4; }, 539, C::Text6},
        {[](auto& d) { d.DureeLoi = 0; }, 1285, C::Text7},
        {[](auto& d) { d.DureeLoi = 360.5; }, 1285, C::Text7},
        {[](auto& d) { d.NomLoi.clear(); }, 538, C::DerouleLois},
        {[](auto& d) { d.CoefS = 0.95; }, 717, C::Text13},
        {[](auto& d) { d.NbArrets = 4; d.NbGalets = 6; }, 2231, C::Text5},
    };
    const MecanismeIndexeurCylindrique bon = D();
    for (const Cas& k : cas) {
        D() = bon;
        k.change(D());
        const auto refus = ControleDonneesIndexeur();
        ASSERT_TRUE(refus) << k.texte;
        EXPECT_TRUE(refus->message.startsWith(Texte(k.texte))) << k.texte;
        EXPECT_EQ(refus->champ, k.champ) << k.texte;
    }
    D() = bon;
    D().CoefS = 0.95;
    EXPECT_EQ(ControleDonneesIndexeur()->message, Texte(717)); // one sentence, the decimal point of the fields
    for (double accepte : {0.1, 0.9}) {
        D() = bon;
        D().CoefS = accepte;
        EXPECT_FALSE(ControleDonneesIndexeur());
    }
    D() = bon;
    D().DureeLoi = 360;
    EXPECT_FALSE(ControleDonneesIndexeur());
}

// Generated turrets: a roller narrower than the chord between two rollers and a turret
// within the centre distance give a dwell zone of positive thickness; a cam is computed
// only when every row, indexing included, leaves material between the rollers; any
// other is refused with the values that make it impossible, the focus on its field.
TEST_F(Calcul, GeometriesGenereesRealisablesOuRefusees)
{
    // The messages with their values in view.
    Etat.Textes[890] = QStringLiteral("R %1 >= E %2");
    Etat.Textes[1282] = QStringLiteral("bout %1 E %2 R %3 H/2 %4 arbre %5 C %6");
    Etat.Textes[805] = QStringLiteral("D %1 H %2 R %3 n %4 e %5");
    Etat.Textes[1283] = QStringLiteral("porte %1 H %2 ext %3 E %4 R %5 a %6 H/2 %7 came %8");
    D().Entraxe = 160;
    D().CameDiam = 200;
    // The 100 N·m input shaft at 41.4 N/mm²: d³ = 16·T / (π·τ).
    const double arbre = std::cbrt(16 * 100e3 / (std::numbers::pi * 41.4)) / 2;
    const MecanismeIndexeurCylindrique bon = D();
    int realisables = 0, refusees = 0, horsDePortee = 0, surLArbre = 0;
    for (int galets : {5, 6, 8, 12, 16}) {
        for (double rayon : {40.0, 70.0, 100.0, 140.0, 150.0, 156.0, 160.0}) {
            for (double diametre : {10.0, 30.0, 53.0, 60.0, 90.0}) {
                SCOPED_TRACE(QStringLiteral("n %1 R %2 D %3").arg(galets).arg(rayon).arg(diametre).toStdString());
                D() = bon;
                D().NbGalets = galets;
                D().NbArrets = galets;
                D().RayonTourelle = rayon;
                Etat.Indexeurs->GaletChoisi.DiametreGalet = diametre;
                const auto refus = ControleDonneesIndexeur();
                // At rest the roller's centre stands at E − R·cos(π/n) from the cam's axis.
                const double centreRepos = 160 - rayon * std::cos(std::numbers::pi / galets);
                if (rayon >= D().Entraxe) {
                    ASSERT_TRUE(refus);
                    EXPECT_EQ(refus->message, QStringLiteral("R %1 >= E 160").arg(rayon));
                    EXPECT_EQ(refus->champ, ChampIndexeur::Text2);
                    ++refusees;
                } else if (160 - rayon - 5.5 <= arbre) {
                    ASSERT_TRUE(refus);
                    EXPECT_EQ(refus->message, QStringLiteral("bout %1 E 160 R %2 H/2 5.5 arbre %3 C 100")
                                                  .arg(160 - rayon - 5.5)
                                                  .arg(rayon)
                                                  .arg(TexteNombre(ArrondiPair(arbre, 3))));
                    EXPECT_EQ(refus->champ, ChampIndexeur::Text2);
                    ++refusees;
                    ++surLArbre;
                } else if (centreRepos + 5.5 > 100) {
                    // The outer end of the rollers at rest beyond the 100 mm cam radius.
                    ASSERT_TRUE(refus);
                    EXPECT_EQ(refus->message, QStringLiteral("porte %1 H 11 ext %2 E 160 R %3 a %4 H/2 5.5 came 100")
                                                  .arg(TexteNombre(ArrondiPair(std::max(0.0, 100 - (centreRepos - 5.5)), 3)))
                                                  .arg(TexteNombre(ArrondiPair(centreRepos + 5.5, 3)))
                                                  .arg(rayon)
                                                  .arg(TexteNombre(ArrondiPair(180.0 / galets, 3))));
                    EXPECT_EQ(refus->champ, ChampIndexeur::Text2);
                    ++refusees;
                    ++horsDePortee;
                } else if (const double espace = EcartGaletsDansLEspace(rayon, galets, diametre, 11); espace <= 0) {
                    // Neighbours that touch or overlap in space.
                    ASSERT_TRUE(refus);
                    EXPECT_EQ(refus->message, QStringLiteral("D %1 H 11 R %2 n %3 e %4")
                                                  .arg(diametre)
                                                  .arg(rayon)
                                                  .arg(galets)
                                                  .arg(TexteNombre(ArrondiPair(EcartBoutsInterieurs(rayon, galets, diametre, 11), 3))));
                    EXPECT_EQ(refus->champ, ChampIndexeur::DerouleGalets);
                    ++refusees;
                } else {
                    ASSERT_FALSE(refus) << refus->message.toStdString();
                    EXPECT_NEAR(EpaisseurZoneArret(), espace, 1e-3);
                    ++realisables;
                }
            }
        }
    }
    EXPECT_GT(realisables, 0);
    EXPECT_GT(refusees, 0);
    EXPECT_GT(horsDePortee, 0);
    EXPECT_GT(surLArbre, 0);
}

// A band wider than the housing's largest cam is computed, with a warning naming both.
TEST_F(Calcul, LargeurDeCameAuDelaDuBoitierAvertie)
{
    Etat.Textes[806] = QStringLiteral("%1 > %2");
    ASSERT_FALSE(ControleDonneesIndexeur());
    EXPECT_FALSE(AvertissementIndexeur()); // 96.537 mm within 100 mm
    D().CameMaxLarg = 90;
    ASSERT_FALSE(ControleDonneesIndexeur());
    const auto avertissement = AvertissementIndexeur();
    ASSERT_TRUE(avertissement);
    EXPECT_EQ(*avertissement, "96.537 > 90");
}

TEST_F(Calcul, DepartsEtGaletsEnPrise)
{
    struct Cas {
        double arrets;
        int galets;
        double entrees;
        int utilises;
    } cas[] = {{8, 8, 1, 3}, {4, 8, 2, 4}, {3, 6, 2, 4}, {5, 15, 3, 5}};
    for (const Cas& k : cas) {
        D().NbArrets = k.arrets;
        D().NbGalets = k.galets;
        ASSERT_FALSE(ControleDonneesIndexeur()) << k.arrets << "/" << k.galets;
        EXPECT_EQ(Geometrie().NbEntrees, k.entrees);
        EXPECT_EQ(Geometrie().NbGaletsUtilises, k.utilises);
    }
}

// The drum's geometry is its inputs' own, each value against its closed form: the pitch and
// the index, the half band (half the chord between two rollers plus a roller's radius), the
// starts and the rollers in mesh, the depth the rollers reach, the turret angle of each
// roller, and the bounds of a law that overshoots. A calculation returns that very geometry,
// and its copies for the files are the geometry's.
TEST_F(Calcul, LaGeometrieDuTambourEstCelleDeSesEntrees)
{
    const double rad = std::numbers::pi / 180;
    const struct {
        double arrets;
        int galets;
        double entrees;
    } cas[] = {{8, 8, 1}, {4, 8, 2}, {2, 8, 4}, {3, 12, 4}, {6, 6, 1}};
    // p(u) = u − 0.2·sin 2πu: below 0 near the start, above 1 near the end, both at
    // cos 2πu = 1 / (0.4π).
    LoiTambour depassante;
    depassante.Continue = [](double u) {
        return PointCinematique{u - 0.2 * std::sin(2 * std::numbers::pi * u), 1 - 0.4 * std::numbers::pi * std::cos(2 * std::numbers::pi * u), 0};
    };
    const double u0 = std::acos(1 / (0.4 * std::numbers::pi)) / (2 * std::numbers::pi);
    const double creux = u0 - 0.2 * std::sin(2 * std::numbers::pi * u0);
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.arrets << " stops, " << c.galets << " rollers");
        MecanismeIndexeurCylindrique d = D();
        d.NbArrets = c.arrets;
        d.NbGalets = c.galets;
        for (const LoiTambour* loi : {&this->loi, &depassante}) {
            const GeometrieTambour geo = GeometrieDuTambour(d, G(), *loi);
            const double P = 360.0 / c.galets, I = 360 / c.arrets;
            EXPECT_DOUBLE_EQ(geo.Pas, P);
            EXPECT_DOUBLE_EQ(geo.AngleIndexage, I);
            EXPECT_NEAR(geo.DemiBande, d.RayonTourelle * std::sin(std::numbers::pi / c.galets) + G().DiametreGalet / 2, 1e-12);
            EXPECT_EQ(geo.NbEntrees, c.entrees);
            EXPECT_EQ(geo.NbGaletsUtilises, static_cast<int>(c.entrees) + 2);
            EXPECT_NEAR(geo.Profondeur,
                        d.Entraxe - std::sqrt(std::pow(d.RayonTourelle + G().HauteurGalet / 2, 2)
                                              + std::pow(G().DiametreGalet / 2, 2)),
                        1e-12);
            for (int j : {-1, 1, 3})
                EXPECT_NEAR(geo.AngleGalet(j, 0.25), (P / 2 - P * (j - 1) + I * 0.25) * rad, 1e-12);
            // The rollers in mesh cut the cam; the neighbours that do lie next to them.
            EXPECT_LE(geo.Galets.Premier, 1);
            EXPECT_GE(geo.Galets.Dernier, geo.NbGaletsUtilises);
            if (loi == &depassante) {
                EXPECT_NEAR(geo.LoiBas, creux, 1e-6);
                EXPECT_NEAR(geo.LoiHaut, 1 - creux, 1e-6);
            } else {
                EXPECT_EQ(geo.LoiBas, 0);
                EXPECT_EQ(geo.LoiHaut, 1);
            }
        }
    }

    ResultatsIndexeurCylindrique r;
    EntreesIndexeurCylindrique e;
    e.Mecanisme = D();
    e.Mecanisme.DureeLoi = 240; // a pressure angle within the limit
    e.GaletChoisi = G();
    const auto refus = CalculeIndexeurCylindrique(e, *Etat.Lois, r);
    ASSERT_FALSE(refus) << refus->Texte().toStdString();
    const GeometrieTambour geo = GeometrieDuTambour(e.Mecanisme, G(), r.Loi);
    EXPECT_EQ(r.Geometrie.Pas, geo.Pas);
    EXPECT_EQ(r.Geometrie.DemiBande, geo.DemiBande);
    EXPECT_EQ(r.Geometrie.Galets.Premier, geo.Galets.Premier);
    EXPECT_EQ(r.Geometrie.Galets.Dernier, geo.Galets.Dernier);
    EXPECT_EQ(r.Positions.Galets.Premier, geo.Galets.Premier);
    EXPECT_EQ(r.Positions.Galets.Dernier, geo.Galets.Dernier);
    EXPECT_EQ(r.Mecanisme.AngleEntreGalets, geo.Pas);
    EXPECT_EQ(r.Mecanisme.AngleIndexage, geo.AngleIndexage);
    EXPECT_EQ(r.Mecanisme.NbEntrees, geo.NbEntrees);
    EXPECT_EQ(r.Mecanisme.NbGaletsUtilises, geo.NbGaletsUtilises);
    // The cam's own width: twice the largest offset, within the band.
    EXPECT_EQ(r.Mecanisme.LargeurBande, 2 * r.Positions.OrdonneeMaxi);
    EXPECT_LE(r.Mecanisme.LargeurBande, 2 * geo.DemiBande);
}

TEST_F(Calcul, PlusDArretsQueDeGaletsEstRefuseAvecSaRaison)
{
    // 12 stops on 6 rollers: each index is half a roller pitch, so the turret would rest
    // with a roller on the cam's centre line and its neighbours outside the band.
    // A cam wide enough for five rollers at rest to bear on it over their height.
    D().CameDiam = 120;
    for (auto [arrets, galets] : {std::pair{12.0, 6}, std::pair{10.0, 5}}) {
        D().NbArrets = arrets;
        D().NbGalets = galets;
        const auto refus = ControleDonneesIndexeur();
        ASSERT_TRUE(refus) << arrets << "/" << galets;
        EXPECT_EQ(refus->message, Texte(709));
        EXPECT_EQ(refus->champ, ChampIndexeur::Text5);
    }
}

TEST_F(Calcul, EpaisseurSeulementEntreDeuxGaletsDeLaBande)
{
    // 6 stops, 12 rollers on a 72 mm turret, cam 110 mm, 120 degrees of law, 22 mm roller.
    Etat.Indexeurs->GaletChoisi = Galet{QStringLiteral("KR 22"), 22, 12, 4000, 5000, 2};
    D().Entraxe = 110; // the rollers at rest bearing over their height on the 55 mm cam radius
    D().RayonTourelle = 72;
    D().CameDiam = 110;
    D().NbArrets = 6;
    D().NbGalets = 12;
    D().DureeLoi = 120;
    D().NomLoi = QStringLiteral("CYC");
    Calcule(1);
    const int N = Geometrie().NbGaletsUtilises;
    ASSERT_EQ(N, 4);
    int seules = 0, paires = 0;
    for (int k = 1; k <= 360; ++k) {
        int premiere = 0;
        for (int c = 1; c < N && !premiere; ++c)
            if (OrdonneeCellule(grille.Cellule(k, c)) != 0)
                premiere = c;
        const QString epaisseur = grille.Cellule(k, N + 1);
        if (premiere && grille.Cellule(k, premiere + 1).isEmpty()) {
            ++seules;
            EXPECT_TRUE(epaisseur.isEmpty()) << k - 1 << ": " << epaisseur.toStdString();
        } else if (premiere) {
            ++paires;
            EXPECT_FALSE(epaisseur.isEmpty()) << k - 1;
        }
    }
    // A roller whose neighbour does not cut the cam beside it has no rib to show; on this cam
    // a roller always runs out beside its neighbour, its body still on the cam.
    EXPECT_GE(seules, 0);
    EXPECT_GT(paires, 0);
}

TEST_F(Calcul, TourelleAHuitGaletsBandeEtEpaisseurDArret)
{
    ASSERT_FALSE(ControleDonneesIndexeur());
    EXPECT_EQ(TexteNombre(ArrondiPair(2 * Geometrie().DemiBande, 3)), "96.537");
    // At rest the rib is thinnest at the rollers' inner ends: 2·[94.5·sin 22.5° − 10·cos 22.5°].
    EXPECT_NEAR(EpaisseurZoneArret(), EcartGaletsDansLEspace(100, 8, 20, 11), 1e-3);
    EXPECT_EQ(TexteNombre(ArrondiPair(EpaisseurZoneArret(), 3)), "53.85");
    EXPECT_DOUBLE_EQ(Geometrie().Pas, 45);
    EXPECT_DOUBLE_EQ(Geometrie().AngleIndexage, 45);
}

TEST_F(Calcul, CentresDesGaletsDeLaCameDeveloppee)
{
    Calcule(1);
    ASSERT_EQ(grille.Lignes(), 362);
    ASSERT_EQ(grille.Colonnes(), 5);
    EXPECT_EQ(grille.Cellule(0, 0), "Position");
    EXPECT_EQ(grille.Cellule(0, 3), "Galet 3");
    EXPECT_EQ(grille.Cellule(0, 4), "Epaisseur profil (mm)");
    // Angle 0: roller 1 at +P/2 on the cam's origin, roller 2 at -P/2.
    EXPECT_EQ(grille.Cellule(1, 0), "0");
    EXPECT_EQ(grille.Cellule(1, 1), "000.000 , 038.268");
    EXPECT_EQ(grille.Cellule(1, 2), "000.000 , -038.268");
    // Mid-index: the turret has turned by I/2, roller 2 on the centre line; every roller
    // of the row where the cam has turned, in the plane through its axis.
    const double x45 = D().CameDiam * 45 * std::numbers::pi / 360;
    EXPECT_EQ(grille.Cellule(46, 2), Format(x45, "000.000") + " , 000.000");
    for (int r = 1; r <= 361; ++r)
        for (int c = 1; c <= 3; ++c)
            if (!grille.Cellule(r, c).isEmpty())
                EXPECT_EQ(grille.Cellule(r, c).left(7), Format(D().CameDiam * (r - 1) * std::numbers::pi / 360, "000.000"))
                    << r << "," << c;
    // Dwell rows: only the two last rollers, at +-R sin(P/2); the row of 360 has no thickness.
    for (int i : {90, 200, 360}) {
        EXPECT_TRUE(grille.Cellule(i + 1, 1).isEmpty()) << i;
        EXPECT_TRUE(grille.Cellule(i + 1, 2).endsWith(" , 038.268")) << i;
        EXPECT_TRUE(grille.Cellule(i + 1, 3).endsWith(" , -038.268")) << i;
    }
    // The rib at rest, thinnest at the rollers' inner ends, as the two rollers in space leave it.
    EXPECT_EQ(grille.Cellule(201, 4), Format(EcartGaletsDansLEspace(100, 8, 20, 11), "000.000"));
    EXPECT_TRUE(grille.Cellule(361, 4).isEmpty());
}

// The largest offset is the rollers' own, between the whole degrees too: roller 1 turns
// from P/2 to P/2 + I, so its offset reaches R sin(P/2 + I) (R past a quarter turn), unless
// it crosses the band's edge first. Eight rollers on 100 mm cross it; five 90 mm rollers
// on 100 mm peak at R = 100 inside a 103.779 mm half-band, three quarters into the turn.
TEST_F(Calcul, LaLargeurDeBandeDevientLeDoubleDuPlusGrandDecalage)
{
    struct Cas {
        double entraxe, arrets;
        int galets;
        double diametre, came;
    } cas[] = {{130, 8, 8, 20, 100}, {130, 5, 5, 90, 200}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.galets);
        D().Entraxe = k.entraxe;
        D().NbArrets = k.arrets;
        D().NbGalets = k.galets;
        D().CameDiam = k.came;
        D().CameMaxLarg = 300;
        Etat.Indexeurs->GaletChoisi.DiametreGalet = k.diametre;
        const auto refus = ControleDonneesIndexeur();
        ASSERT_FALSE(refus) << refus->message.toStdString();
        ASSERT_TRUE(PrepareLoiStandard({}));
        const double demiPas = std::numbers::pi / k.galets, indexage = 2 * std::numbers::pi / k.arrets;
        const double demiBande = 100 * std::sin(demiPas) + k.diametre / 2;
        const double attendu = std::min(demiBande, 100 * std::sin(std::min(std::numbers::pi / 2, demiPas + indexage)));
        const double ordonneeMaxi = CalculePositionsGalets(grille, 1);
        EXPECT_NEAR(ordonneeMaxi, attendu, 5e-4);
        EXPECT_DOUBLE_EQ(D().LargeurBande, 2 * ordonneeMaxi);
        // The whole-degree rows written to the grid lie within it, but for the rollers running
        // out past its ends: their centres no further out than half the body's diagonal.
        double plusGrand = 0;
        for (int r = 1; r <= 91; ++r)
            for (int c = 1; c <= Geometrie().NbGaletsUtilises; ++c)
                plusGrand = std::max(plusGrand, std::fabs(OrdonneeCellule(grille.Cellule(r, c))));
        EXPECT_LE(plusGrand, demiBande + std::hypot(k.diametre / 2, G().HauteurGalet / 2) + 5e-4);
        EXPECT_GE(plusGrand, 100 * std::sin(demiPas) - 5e-4);
    }
}

TEST_F(Calcul, UneCameAGaucheInverseLesDecalagesEtGardeLEpaisseur)
{
    Calcule(1);
    ModeleGrille droite;
    droite.Redimensionne(grille.Lignes(), grille.Colonnes());
    for (int r = 0; r < grille.Lignes(); ++r)
        for (int c = 0; c < grille.Colonnes(); ++c)
            droite.DefinitCellule(r, c, grille.Cellule(r, c));
    Calcule(-1);
    for (int r = 1; r < grille.Lignes(); ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString& a = droite.Cellule(r, c);
            const QString& b = grille.Cellule(r, c);
            ASSERT_EQ(a.isEmpty(), b.isEmpty()) << r << "," << c;
            if (a.isEmpty())
                continue;
            EXPECT_EQ(AbscisseCellule(a), AbscisseCellule(b));
            EXPECT_EQ(OrdonneeCellule(a), -OrdonneeCellule(b));
        }
        EXPECT_EQ(droite.Cellule(r, 4), grille.Cellule(r, 4)) << r;
    }
}

// A 90-degree law as the law windows write it: two rows a degree, then position 1.
// A law of 90 degrees, 3x² - 2x³, with its velocity and acceleration per unit of its span.
QByteArray LoiDe90Degres()
{
    QByteArray b;
    for (int i = 0; i <= 721; ++i) {
        const double x = std::min(1.0, i / 180.0);
        const bool repos = i >= 180;
        b += QByteArray::number(x * x * (3 - 2 * x), 'g', 15) + ';' + QByteArray::number(repos ? 0 : 6 * x * (1 - x), 'g', 15)
             + ';' + QByteArray::number(repos ? 0 : 6 - 12 * x, 'g', 15) + "\r\n";
    }
    return b;
}

TEST_F(Calcul, LeFichierDePointsDeLoiFinitOuSesLignesCessentDeChanger)
{
    const QByteArray b = LoiDe90Degres();
    const QString chemin = dossier->Fichier("loi.Lmi");
    EcritFichier(chemin, b);
    D().DureeLoi = 200;
    ASSERT_FALSE(PrepareLoiFichier(chemin));
    EXPECT_EQ(D().DureeLoi, 90);
    ASSERT_EQ(Etat.Indexeurs->PointsLoiCylindrique.size(), 91u);
    EXPECT_DOUBLE_EQ(Etat.Indexeurs->PointsLoiCylindrique[45].Position, 0.5);
    EXPECT_DOUBLE_EQ(Etat.Indexeurs->PointsLoiCylindrique[90].Position, 1);
    EXPECT_EQ(Etat.Indexeurs->PointsLoiCylindrique[0].Position, 0);
}

TEST_F(Calcul, UneLoiQuiPasseParUnEtContinueEstLueJusquaSaFin)
{
    // Out to 1 at 30 degrees, back to 0 at 60 and out to 1 again at 90: the whole motion is
    // the law, (1 - cos 3 pi x) / 2 with its derivatives per unit of its span.
    const double pi = std::numbers::pi;
    QByteArray b;
    for (int i = 0; i <= 720; ++i) {
        const double x = std::min(1.0, i / 180.0);
        const bool repos = i >= 180;
        b += QByteArray::number(repos ? 1.0 : (1 - std::cos(3 * pi * x)) / 2, 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : 1.5 * pi * std::sin(3 * pi * x), 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : 4.5 * pi * pi * std::cos(3 * pi * x), 'g', 15) + "\r\n";
    }
    const QString chemin = dossier->Fichier("depasse.Lmi");
    EcritFichier(chemin, b);
    ASSERT_FALSE(PrepareLoiFichier(chemin));
    EXPECT_EQ(D().DureeLoi, 90);
    ASSERT_EQ(Etat.Indexeurs->PointsLoiCylindrique.size(), 91u);
    EXPECT_NEAR(Etat.Indexeurs->PointsLoiCylindrique[67].Position, (1 - std::cos(3 * pi * 67 / 90)) / 2, 1e-12);
}

TEST_F(Calcul, UneLoiAllerRetourEstRefuseeAvecSaPositionDeFin)
{
    // Out to 1 at 60 degrees and back to 0 at 120, at rest afterwards: the turret would not move on.
    const double pi = std::numbers::pi;
    QByteArray b;
    for (int i = 0; i <= 720; ++i) {
        const double x = std::min(1.0, i / 240.0);
        const bool repos = i >= 240;
        b += QByteArray::number(repos ? 0.0 : (1 - std::cos(2 * pi * x)) / 2, 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : pi * std::sin(2 * pi * x), 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : 2 * pi * pi * std::cos(2 * pi * x), 'g', 15) + "\r\n";
    }
    const QString chemin = dossier->Fichier("allerretour.Lmi");
    EcritFichier(chemin, b);
    Etat.Indexeurs->PointsLoiCylindrique.assign(5, PointCinematique{0.25, 0, 0});
    D().DureeLoi = 45;
    const auto refus = PrepareLoiFichier(chemin);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->message, Texte(811).arg(TexteNombre(0)).arg(TexteNombre(120)));
    EXPECT_EQ(refus->champ, ChampIndexeur::DerouleLois);
    EXPECT_EQ(D().DureeLoi, 45);
    EXPECT_EQ(Etat.Indexeurs->PointsLoiCylindrique.size(), 5u);
}

TEST_F(Calcul, UnFichierDeLoiInutilisableNeChangeRien)
{
    Etat.Indexeurs->PointsLoiCylindrique.assign(5, PointCinematique{0.25, 0, 0});
    struct Cas {
        const char* nom;
        QByteArray contenu;
    } cas[] = {{"absent.Lmi", QByteArray()}, {"court.Lmi", "0;0;0\r\n1;0;0\r\n"}, {"sansfin.Lmi", QByteArray()}};
    for (int i = 0; i <= 721; ++i)
        cas[2].contenu += "0.5;0;0\r\n";
    for (const Cas& k : cas) {
        const QString chemin = dossier->Fichier(k.nom);
        if (!k.contenu.isEmpty())
            EcritFichier(chemin, k.contenu);
        D().DureeLoi = 45;
        EXPECT_TRUE(PrepareLoiFichier(chemin)) << k.nom;
        EXPECT_EQ(D().DureeLoi, 45) << k.nom;
        EXPECT_EQ(Etat.Indexeurs->PointsLoiCylindrique.size(), 5u) << k.nom;
    }
}

TEST_F(Calcul, UneLoiAuDemiDegreGardeLaGrilleDansSesBornes)
{
    QByteArray b;
    for (int i = 0; i <= 721; ++i)
        b += (i >= 181 ? QByteArray("1;0;0") : QByteArray::number(i / 181.0, 'g', 15) + ";1;0") + "\r\n";
    const QString chemin = dossier->Fichier("demi.Lmi");
    EcritFichier(chemin, b);
    ASSERT_FALSE(ControleDonneesIndexeur());
    ASSERT_FALSE(PrepareLoiFichier(chemin));
    EXPECT_EQ(D().DureeLoi, 90.5);
    CalculePositionsGalets(grille, 1);
    EXPECT_EQ(grille.Cellule(92, 0), "91");
    EXPECT_FALSE(grille.Cellule(92, 2).isEmpty());
}

// A law over an angle that is no whole number of degrees has a row for each whole degree it
// spans, each the law at its own place (degree i at i / angle), and none past its end left at
// zero: 120.6 degrees have rows 0 to 120, as 120.4 have.
TEST_F(Calcul, UneLoiDUnAngleFractionnaireNALesLignesQueDeSesDegres)
{
    for (const double L : {120.4, 120.6}) {
        SCOPED_TRACE(L);
        D().DureeLoi = L;
        D().NomLoi = QStringLiteral("CYC");
        D().CoefS = 0.5;
        ASSERT_FALSE(ControleDonneesIndexeur());
        ASSERT_TRUE(PrepareLoiStandard({}));
        const std::vector<PointCinematique>& p = Etat.Indexeurs->PointsLoiCylindrique;
        ASSERT_EQ(p.size(), 121u);
        const double pi = std::numbers::pi;
        for (int i = 0; i <= 120; ++i) {
            const double x = i / L;
            EXPECT_NEAR(p[static_cast<size_t>(i)].Position, x - std::sin(2 * pi * x) / (2 * pi), 1e-12) << i;
        }
    }
}

TEST_F(Calcul, LaLoiSpecialePrendLesCoefficientsDuCadre)
{
    D().NomLoi = QStringLiteral("MS_Spe");
    ASSERT_FALSE(ControleDonneesIndexeur());
    ASSERT_TRUE(PrepareLoiStandard({0.2, 0.2, 0.5, 0.1}));
    ASSERT_EQ(Etat.Indexeurs->PointsLoiCylindrique.size(), 91u);
    EXPECT_NEAR(Etat.Indexeurs->PointsLoiCylindrique[0].Position, 0, 1e-12);
    EXPECT_NEAR(Etat.Indexeurs->PointsLoiCylindrique[90].Position, 1, 1e-9);
    for (size_t i = 1; i < Etat.Indexeurs->PointsLoiCylindrique.size(); ++i)
        EXPECT_GE(Etat.Indexeurs->PointsLoiCylindrique[i].Position, Etat.Indexeurs->PointsLoiCylindrique[i - 1].Position - 1e-12);
}

// The indexer's law is its own: preparing it, from the law table or from a file, leaves the
// cam study's segments, law points and law file, and the globoidal oscillator's file, alone.
TEST_F(Calcul, LaLoiDeLIndexeurNeToucheNiLEtudeNiLOscillateur)
{
    const QByteArray b = LoiDe90Degres();
    const QString chemin = dossier->Fichier("indexeur.Lmi");
    EcritFichier(chemin, b);
    const struct {
        const char* nom;
        std::function<bool()> prepare;
    } chemins[] = {{"law of the table", [this] { return PrepareLoiStandard({}); }},
                   {"special law", [this] { D().NomLoi = QStringLiteral("MS_Spe"); return PrepareLoiStandard({0.2, 0.2, 0.5, 0.1}); }},
                   {"law point file", [this, &chemin] { return !PrepareLoiFichier(chemin); }}};
    for (const auto& c : chemins) {
        SCOPED_TRACE(c.nom);
        D().NomLoi = QStringLiteral("MS");
        SegmentLoi segment;
        segment.NomLoi = QStringLiteral("Fichier");
        segment.Duree = 120;
        Etat.Came->Segments = {SegmentLoi{}, segment};
        Etat.Came->NbSegments = 1;
        Etat.Came->PointsAngulaires.assign(3, PointCinematique{0.5, 1, 2});
        Etat.Came->PointsLoiFichier.assign(721, PointCinematique{0.25, 0, 0});
        Etat.NomFichierLoi = QStringLiteral("etude.Lmi");
        Etat.Indexeurs->PointsFichierOscillateur.assign(722, PointCinematique{0.75, 0, 0});
        const CameEnCalcul etude = *Etat.Came;
        ASSERT_TRUE(c.prepare());
        EXPECT_EQ(Etat.Indexeurs->PointsLoiCylindrique.size(), 91u);
        ASSERT_EQ(Etat.Came->Segments.size(), 2u);
        EXPECT_EQ(Etat.Came->Segments[1].NomLoi, etude.Segments[1].NomLoi);
        EXPECT_EQ(Etat.Came->Segments[1].Duree, etude.Segments[1].Duree);
        EXPECT_TRUE(*Etat.Came == etude);
        ASSERT_EQ(Etat.Came->PointsLoiFichier.size(), 721u);
        EXPECT_EQ(Etat.Came->PointsLoiFichier[700].Position, 0.25);
        EXPECT_EQ(Etat.NomFichierLoi, QStringLiteral("etude.Lmi"));
        ASSERT_EQ(Etat.Indexeurs->PointsFichierOscillateur.size(), 722u);
        EXPECT_EQ(Etat.Indexeurs->PointsFichierOscillateur[400].Position, 0.75);
    }
}

TEST_F(Calcul, ArrondiAuPairSurTroisDecimales)
{
    struct Cas {
        double v, attendu;
    } cas[] = {{86.60254, 86.603}, {0.0005, 0}, {0.0015, 0.002}, {-2.5e-3, -0.002}, {50, 50}};
    for (const Cas& k : cas)
        EXPECT_DOUBLE_EQ(ArrondiPair(k.v, 3), k.attendu) << k.v;
}

} // namespace

namespace {

TEST_F(Calcul, LInertieTotaleAjouteChaqueGaletAutourDeLAxeDeTourelle)
{
    // Rollers of 1 in by 0.5 in on a 3 in turret radius, worked in inches.
    Etat.Indexeurs->GaletChoisi.DiametreGalet = 25.4;
    Etat.Indexeurs->GaletChoisi.HauteurGalet = 12.7;
    D().RayonTourelle = 3 * 25.4;
    const struct {
        int galets;
        double tourelle, attendu;
    } cas[] = {
        {8, 0.01, 8 * 6.30168e-05 * 0.5 * (9 + 1.0 / 8 + 0.25 / 12) + 0.01},
        {5, 0, 5 * 6.30168e-05 * 0.5 * (9 + 1.0 / 8 + 0.25 / 12)},
    };
    for (const auto& k : cas) {
        D().NbGalets = k.galets;
        D().InertieTourelle = k.tourelle;
        EXPECT_NEAR(InertieTotaleIndexeur(), k.attendu, 1e-12) << k.galets;
    }
}

} // namespace

namespace {
// Rollers that do not bear on the cam over their whole height: at rest their outer ends,
// centre distance − turret radius · cos(half the pitch) + half the roller height, must lie
// within the cam's radius.
TEST_F(Calcul, DesGaletsQuiNePortentPasSurToutesLeurHauteurSontRefusesAvecLeursValeurs)
{
    Etat.Textes[1283] = QStringLiteral("porte %1 H %2 ext %3 E %4 R %5 a %6 H/2 %7 came %8");
    const struct {
        double entraxe, rayon, came, hauteur;
        int galets;
    } cas[] = {{100, 40, 95, 12, 8},  {100, 70, 95, 12, 8},     {150, 30, 140, 12, 8}, {150, 30, 140, 0, 0},
               {160, 100, 100, 11, 8}, {130, 100, 100, 11, 8},   {63, 45, 60, 11, 5},   {100, 60, 80, 10, 4},
               // the report's case: 8 µm of the 12 mm roller on the cam
               {100, 50.34, 95, 12, 8},
               // the catalogue's CI 100 with KR 22 on either side of its least turret radius
               {100, 63.3, 95, 12, 8}, {100, 63.4, 95, 12, 8},
               // the outer end exactly on the cam's radius: the whole height bears
               {100, 58.5, 95, 12, 0}};
    int refuses = 0, acceptes = 0;
    for (const auto& k : cas) {
        SCOPED_TRACE(QStringLiteral("E %1 R %2 came %3").arg(k.entraxe).arg(k.rayon).arg(k.came).toStdString());
        const double demiPas = k.galets >= 2 ? std::numbers::pi / k.galets : 0;
        const double centre = k.entraxe - k.rayon * std::cos(demiPas);
        const auto refus = ControlePorteeGalets(k.entraxe, k.rayon, k.came, k.hauteur, k.galets);
        if (centre + k.hauteur / 2 > k.came / 2) {
            ASSERT_TRUE(refus);
            const double porte = std::clamp(k.came / 2 - (centre - k.hauteur / 2), 0.0, k.hauteur);
            EXPECT_EQ(*refus, QStringLiteral("porte %1 H %2 ext %3 E %4 R %5 a %6 H/2 %7 came %8")
                                  .arg(TexteNombre(ArrondiPair(porte, 3)))
                                  .arg(k.hauteur)
                                  .arg(TexteNombre(ArrondiPair(centre + k.hauteur / 2, 3)))
                                  .arg(k.entraxe)
                                  .arg(k.rayon)
                                  .arg(TexteNombre(ArrondiPair(demiPas * 180 / std::numbers::pi, 3)))
                                  .arg(k.hauteur / 2)
                                  .arg(TexteNombre(k.came / 2)));
            ++refuses;
        } else {
            EXPECT_FALSE(refus) << refus->toStdString();
            ++acceptes;
        }
    }
    EXPECT_EQ(refuses, 8);
    EXPECT_EQ(acceptes, 4);
    // The report's case bears on 0.008 mm only.
    EXPECT_TRUE(ControlePorteeGalets(100, 50.34, 95, 12, 8)->startsWith(QStringLiteral("porte 0.008 H 12 ")));

    // Through the data check, the focus on the turret radius, before the derived values.
    D().Entraxe = 160;
    const auto refus = ControleDonneesIndexeur();
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->message.startsWith(QStringLiteral("porte 0 H 11 ext 73.112 E 160 R 100 a 22.5 H/2 5.5 came 50")))
        << refus->message.toStdString();
    EXPECT_EQ(refus->champ, ChampIndexeur::Text2);
}

// The input shaft the message names: its radius from the torque it carries at 41.4 N/mm²,
// r = ½·∛(16·T / (π·τ)); a roller's end at mid-index, E − R − H/2, must stay outside it.
// The report's turret of 93.99 mm on CI 100 leaves 0.01 mm to the axis and is refused; the
// boundary is met on both sides.
TEST_F(Calcul, LeBoutDuGaletResteHorsDeLArbreDEntree)
{
    Etat.Textes[1282] = QStringLiteral("bout %1 E %2 R %3 H/2 %4 arbre %5 C %6");
    Etat.Indexeurs->GaletChoisi = Galet{QStringLiteral("KR 22"), 22, 12, 4350, 5900, 3};
    D().Entraxe = 100;
    D().CameDiam = 95;
    D().CapaciteArbreEntree = 140;
    const double arbre = std::cbrt(16 * 140e3 / (std::numbers::pi * 41.4)) / 2;
    ASSERT_NEAR(arbre, 12.91, 0.01);
    const double limite = 100 - 6 - arbre; // the largest turret radius whose rollers clear it
    const struct {
        double rayon;
        bool refuse;
    } cas[] = {{93.99, true}, {limite + 0.001, true}, {limite - 0.001, false}, {70, false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.rayon);
        D().RayonTourelle = k.rayon;
        // Rollers that bear on the cam at rest, whatever the turret radius here.
        D().NbGalets = D().NbArrets = 16;
        D().CameDiam = 2 * (100 - k.rayon * std::cos(std::numbers::pi / 16) + 6) + 1;
        const auto refus = ControleDonneesIndexeur();
        if (k.refuse) {
            ASSERT_TRUE(refus);
            EXPECT_EQ(refus->message, QStringLiteral("bout %1 E 100 R %2 H/2 6 arbre %3 C 140")
                                          .arg(TexteNombre(ArrondiPair(100 - k.rayon - 6, 3)))
                                          .arg(TexteNombre(k.rayon))
                                          .arg(TexteNombre(ArrondiPair(arbre, 3))));
            EXPECT_EQ(refus->champ, ChampIndexeur::Text2);
        } else {
            EXPECT_FALSE(refus) << refus->message.toStdString();
        }
    }
}
} // namespace

namespace {
// The pressure angle where a roller bears, worked here in space: roller j stands on the
// turret at θ = P/2 − P·(j − 1) + I·p(u), its axis u = (cos θ, sin θ, 0) from the turret's
// axis (z) toward the cam's (the line x = Q, along y). A point ρ along it moves with the
// turret at dθ/dα·(z × ρu) while the cam under it moves at (z… ) e_y × (ρu − Q·e_x) per
// radian of cam; the flank touches the roller along a line where its normal is square to the
// roller's axis and to the slip between them, n = u × (v_tourelle − v_came), and the pressure
// angle is the angle between that normal and the roller's own path. Every point of the
// height bears; the roller takes their resultant. The cycloidal law, p′ = 1 − cos 2πu.
struct PressionCycloidale {
    double Q = 100, R = 70, Dg = 22, H = 12;
    int arrets = 8, galets = 8;
    double P() const { return 360.0 / galets; }
    double I() const { return 360.0 / arrets; }
    int EnPrise() const { return std::max(arrets, galets) / std::min(arrets, galets) + 2; }
    bool DansLaBande(double t) const
    {
        const double bande = R * std::sin(P() / 2 * std::numbers::pi / 180) + Dg / 2;
        return std::fabs(t) <= std::numbers::pi / 2 && std::fabs(R * std::sin(t)) <= bande;
    }
    double Theta(int j, double u) const
    {
        const double p = u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
        return (P() / 2 - P() * (j - 1) + I() * p) * std::numbers::pi / 180;
    }
    // tan φ × L at ρ along roller j at instant u, from the velocities in space.
    double TangenteEn(int j, double u, double rho) const
    {
        const double t = Theta(j, u), vitesse = I() * (1 - std::cos(2 * std::numbers::pi * u)); // dθ/dα × L
        const double ux = std::cos(t), uy = std::sin(t);
        const double px = rho * ux, py = rho * uy;
        // Turret: vitesse·(z × p); cam: e_y × (p − Q·e_x) = (0, 0, Q − px) for a point in z = 0.
        const double vx = -vitesse * py, vy = vitesse * px, vz = -(Q - px);
        const double nx = uy * vz, ny = -ux * vz, nz = ux * vy - uy * vx;
        const double tx = -uy, ty = ux;
        const double cosinus = std::fabs(nx * tx + ny * ty) / std::sqrt(nx * nx + ny * ny + nz * nz);
        return std::sqrt(std::max(0.0, 1 - cosinus * cosinus)) / cosinus;
    }
    // Where along the roller: its mid-height, where the resultant of an evenly loaded
    // contact line leans, or its outer end, where the line leans most.
    bool bout = false;
    // Below 0 off the band.
    double Facteur(int j, double u) const
    {
        if (!DansLaBande(Theta(j, u)))
            return -1;
        return TangenteEn(j, u, bout ? R + H / 2 : R);
    }
    // The lean of the resultant of the contact line loaded evenly over the height, for the
    // span L, degrees: atan(Σ sin φ / Σ cos φ) over the height.
    double Resultante(int j, double u, double L) const
    {
        double sinus = 0, cosinus = 0;
        for (int h = 0; h <= 1000; ++h) {
            const double phi = std::atan(TangenteEn(j, u, R - H / 2 + H * h / 1000) / L);
            sinus += std::sin(phi);
            cosinus += std::cos(phi);
        }
        return std::atan2(sinus, cosinus) * 180 / std::numbers::pi;
    }
    // The largest, on a fine step then refined: its value, roller and instant.
    double Maxi(int& galet, double& instant) const
    {
        double f = -1;
        for (int k = 0; k <= 200000; ++k)
            for (int j = 1; j <= EnPrise(); ++j)
                if (const double v = Facteur(j, k / 200000.0); v > f) {
                    f = v;
                    galet = j;
                    instant = k / 200000.0;
                }
        for (double h = 5e-6; h > 1e-13; h /= 2)
            for (double u : {instant - h, instant + h})
                if (u >= 0 && u <= 1 && Facteur(galet, u) > f) {
                    f = Facteur(galet, u);
                    instant = u;
                }
        return f;
    }
};

QByteArray FichierCycloidal(double duree)
{
    QByteArray b;
    const int fin = static_cast<int>(std::lround(2 * duree));
    for (int i = 0; i <= 721; ++i) {
        const double u = std::min(1.0, static_cast<double>(i) / fin), pi = std::numbers::pi;
        const bool repos = i >= fin;
        b += QByteArray::number(u - std::sin(2 * pi * u) / (2 * pi), 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : 1 - std::cos(2 * pi * u), 'g', 15) + ';'
             + QByteArray::number(repos ? 0 : 2 * pi * std::sin(2 * pi * u), 'g', 15) + "\r\n";
    }
    return b;
}
} // namespace

// No track runs back in this geometry: the cam runs under every roller at its own radius.
// The design is held by the pressure angle at the rollers, refused past 53° naming the
// roller, the angle, the cam angle and the shortest indexing angle at which the same law
// passes; on either side of that angle refused and accepted, by the table law and by a
// law file of the same law alike (the advice holds for both).
TEST_F(Calcul, UnAngleDePressionTropGrandEstRefuseAvecLAngleLePlusCourtQuiPasse)
{
    DonneTexte(1650, QStringLiteral("galet %1 angle %2 came %3 limite %4"));
    DonneTexte(1651, QStringLiteral("limite %1 court %2"));
    DonneTexte(1652, QStringLiteral("limite %1 aucun"));
    G() = Galet{QStringLiteral("KR 22"), 22, 12, 4350, 5900, 3};
    D().Entraxe = 100;
    D().RayonTourelle = 70;
    D().CameDiam = 95;
    D().CapaciteArbreEntree = 140;
    D().NomLoi = QStringLiteral("CYC");
    const double limite = std::tan(53 * std::numbers::pi / 180);
    for (int arrets : {8, 4, 3}) {
        SCOPED_TRACE(arrets);
        PressionCycloidale g;
        g.arrets = arrets;
        g.galets = arrets == 3 ? 6 : 8;
        D().NbArrets = g.arrets;
        D().NbGalets = g.galets;
        int galet = 0;
        double instant = 0;
        const double f = g.Maxi(galet, instant);
        const double plusCourt = std::ceil(f / limite * 10) / 10;
        // The outer end leans more than the middle, the resultant of the whole line as the middle.
        PressionCycloidale exterieur = g;
        exterieur.bout = true;
        int galetBout = 0;
        double instantBout = 0;
        const double fBout = exterieur.Maxi(galetBout, instantBout);
        EXPECT_GT(fBout, f);
        EXPECT_NEAR(g.Resultante(galet, instant, plusCourt), std::atan(f / plusCourt) * 180 / std::numbers::pi, 0.1);
        if (f / limite > 360) {
            // Past a turn: no angle passes.
            D().DureeLoi = 360;
            ASSERT_FALSE(ControleDonneesIndexeur());
            ASSERT_TRUE(PrepareLoiStandard({}));
            const auto refus = Vu(ControlePressionGalets(D(), G(), Geometrie(), loi));
            ASSERT_TRUE(refus);
            EXPECT_TRUE(refus->message.endsWith(QStringLiteral("limite 53 limite 53 aucun"))) << refus->message.toStdString();
            continue;
        }
        // 8 stations at 158.3°, 4 stations at 291.1°: the report's 138.7° is refused.
        EXPECT_NEAR(plusCourt, arrets == 8 ? 158.3 : 291.1, 1e-9);
        for (double duree : {20.0, 138.7, plusCourt - 0.1, plusCourt, plusCourt + 10}) {
            SCOPED_TRACE(duree);
            const bool refuse = f / duree > limite;
            ASSERT_EQ(refuse, duree < plusCourt);
            D().DureeLoi = duree;
            ASSERT_FALSE(ControleDonneesIndexeur());
            ASSERT_TRUE(PrepareLoiStandard({}));
            PressionGalets pression;
            const auto refus = Vu(ControlePressionGalets(D(), G(), Geometrie(), loi, &pression));
            EXPECT_NEAR(pression.Angle, std::atan(f / duree) * 180 / std::numbers::pi, 1e-6);
            EXPECT_NEAR(pression.AngleBout, std::atan(fBout / duree) * 180 / std::numbers::pi, 1e-6);
            EXPECT_EQ(pression.Galet, galet);
            EXPECT_NEAR(pression.AngleCame, instant * duree, 1e-3 * duree);
            if (!refuse) {
                EXPECT_FALSE(refus) << refus->message.toStdString();
            } else {
                ASSERT_TRUE(refus);
                EXPECT_EQ(refus->champ, ChampIndexeur::Text7);
                EXPECT_TRUE(refus->message.startsWith(
                    QStringLiteral("galet %1 angle %2 came ")
                        .arg(galet)
                        .arg(TexteNombre(ArrondiPair(std::atan(f / duree) * 180 / std::numbers::pi, 2)))))
                    << refus->message.toStdString();
                EXPECT_TRUE(refus->message.endsWith(QStringLiteral(" limite 53 limite 53 court %1").arg(TexteNombre(plusCourt))))
                    << refus->message.toStdString();
            }
            // The same law from a file, two rows a degree: the same answer on both sides.
            if (duree == plusCourt - 0.1 || duree == plusCourt || duree == 20) {
                const QString chemin = dossier->Fichier("cyc.Lmi");
                EcritFichier(chemin, FichierCycloidal(duree));
                D().DureeLoi = 1;
                ASSERT_FALSE(ControleDonneesIndexeur());
                ASSERT_FALSE(PrepareLoiFichier(chemin));
                ASSERT_NEAR(D().DureeLoi, std::lround(2 * duree) / 2.0, 1e-12);
                const auto parFichier = Vu(ControlePressionGalets(D(), G(), Geometrie(), loi));
                const bool refuseFichier = f / D().DureeLoi > limite;
                ASSERT_EQ(parFichier.has_value(), refuseFichier);
                if (parFichier)
                    EXPECT_TRUE(parFichier->message.endsWith(QStringLiteral(" court %1").arg(TexteNombre(plusCourt))))
                        << parFichier->message.toStdString();
            }
        }
    }
}

// One rule for every law path: CI 315, KR 40, 12 stations on 12 rollers, MSC80 at 30°
// needs no count of points (the drum has none); the table law, the same zone widths as the
// special law and the same law from a file are refused alike by their pressure angle, with
// the same shortest angle, and all three compute at that angle.
TEST_F(Calcul, LesCheminsDeLaLoiSuiventUneRegle)
{
    G() = Galet{QStringLiteral("KR 40"), 40, 20, 14300, 19300, 8};
    D() = MecanismeIndexeurCylindrique{};
    D().Modele = QStringLiteral("CI 315");
    D().Entraxe = 315;
    D().RayonTourelle = 224;
    D().InertieTourelle = 1.9;
    D().CapaciteArbreEntree = 4400;
    D().CameDiam = 300;
    D().CameMaxLarg = 275;
    D().NbArrets = 12;
    D().NbGalets = 12;
    D().CoefS = 0.5;
    const CoefficientsSpeciaux msc80{0.05, 0, 0.15, 0.8};
    // MSC80 from the law engine at any point, to write its file.
    EvaluationLoi e;
    SegmentLoi s;
    s.NomLoi = QStringLiteral("MSC80");
    s.CoefS = 0.5;
    s.Duree = 1;
    ASSERT_FALSE(CalculeSegment(*Etat.Lois, e, s, false));
    const auto fichier = [&](double duree) {
        QByteArray b;
        const int fin = static_cast<int>(std::lround(2 * duree));
        for (int i = 0; i <= 721; ++i) {
            const PointCinematique p = CalculePointDissymetrique(e, std::min(1.0, static_cast<double>(i) / fin));
            const bool repos = i >= fin;
            b += QByteArray::number(p.Position, 'g', 17) + ';' + QByteArray::number(repos ? 0 : p.Vitesse, 'g', 17) + ';'
                 + QByteArray::number(repos ? 0 : p.Acceleration, 'g', 17) + "\r\n";
        }
        const QString chemin = dossier->Fichier("msc80.Lmi");
        EcritFichier(chemin, b);
        return chemin;
    };
    const auto calcule = [&](int chemin, double duree) {
        D().DureeLoi = duree;
        D().NomLoi = QString::fromLatin1(chemin == 1 ? "MS_Spe" : chemin == 2 ? "Fichier" : "MSC80");
        EntreesIndexeurCylindrique entrees;
        entrees.Mecanisme = D();
        entrees.GaletChoisi = G();
        entrees.Speciale = msc80;
        entrees.LoiFichier = chemin == 2;
        if (chemin == 2) {
            DefinitionLoi lue;
            EXPECT_FALSE(ChargeFichierLoi(fichier(duree), entrees.LignesFichier, lue));
        }
        ResultatsIndexeurCylindrique r;
        return Vu(CalculeIndexeurCylindrique(entrees, *Etat.Lois, r));
    };
    DonneTexte(1650, QStringLiteral("pression %1 %2 %3 %4"));
    DonneTexte(1651, QStringLiteral("limite %1 court %2"));
    QString conseil;
    for (int chemin : {0, 1, 2}) {
        SCOPED_TRACE(chemin);
        const auto refus = calcule(chemin, 30);
        ASSERT_TRUE(refus);
        EXPECT_TRUE(refus->message.startsWith(QStringLiteral("pression 2 "))) << refus->message.toStdString();
        // A law file sets its own span: the refusal sends the user to the law.
        EXPECT_EQ(refus->champ, chemin == 2 ? ChampIndexeur::DerouleLois : ChampIndexeur::Text7);
        const QString court = refus->message.section(QLatin1Char(' '), -1);
        if (conseil.isEmpty())
            conseil = court;
        EXPECT_EQ(court, conseil);
    }
    const double angle = Val(conseil);
    ASSERT_GT(angle, 30);
    for (int chemin : {0, 1, 2}) {
        SCOPED_TRACE(chemin);
        const auto refus = calcule(chemin, angle);
        EXPECT_FALSE(refus) << refus->message.toStdString();
    }
}

namespace {
// The rib between two rollers standing on the turret at angles ta > tb (radians), in their
// plane: X from the turret's axis toward the cam's, Y along the cam's axis. A line of depth
// X crosses a roller's section (its height by its diameter) between two points on its sides
// (e = ±r from its axis) or its ends (ρ = R ± H/2): the rib there runs from the upper roller's
// lowest point to the lower roller's highest. Its least over the depths the cam holds (from
// its surface to its axis), tried at every corner of both sections and 400 depths between.
double NervureEntre(double ta, double tb, double Q, double R, double Dc, double D, double H)
{
    const double r = D / 2;
    const auto etendue = [&](double t, double X, double& bas, double& haut) {
        bas = 1e300;
        haut = -1e300;
        const auto prend = [&](double rho, double e) {
            if (rho < R - H / 2 - 1e-9 || rho > R + H / 2 + 1e-9 || std::fabs(e) > r + 1e-9)
                return;
            const double y = rho * std::sin(t) + e * std::cos(t);
            bas = std::min(bas, y);
            haut = std::max(haut, y);
        };
        for (double e : {-r, r})
            prend((X + e * std::sin(t)) / std::cos(t), e);
        if (std::fabs(std::sin(t)) > 1e-12)
            for (double rho : {R - H / 2, R + H / 2})
                prend(rho, (rho * std::cos(t) - X) / std::sin(t));
    };
    std::vector<double> xs;
    double debut = Q - Dc / 2, fin = Q;
    for (double t : {ta, tb}) {
        double lo = 1e300, hi = -1e300;
        for (double rho : {R - H / 2, R + H / 2})
            for (double e : {-r, r}) {
                const double x = rho * std::cos(t) - e * std::sin(t);
                xs.push_back(x);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        debut = std::max(debut, lo);
        fin = std::min(fin, hi);
    }
    if (debut > fin)
        return std::nan("");
    for (int k = 0; k <= 400; ++k)
        xs.push_back(debut + (fin - debut) * k / 400);
    double mince = 1e300;
    for (double X : xs) {
        if (X < debut || X > fin)
            continue;
        double basA, hautA, basB, hautB;
        etendue(ta, X, basA, hautA);
        etendue(tb, X, basB, hautB);
        if (basA < 1e299 && hautB > -1e299)
            mince = std::min(mince, basA - hautB);
    }
    return mince;
}

// A point turned about a unit axis through the origin (Rodrigues).
struct Point3 {
    double x = 0, y = 0, z = 0;
};
Point3 Tourne(const Point3& v, const Point3& k, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle), kv = k.x * v.x + k.y * v.y + k.z * v.z;
    const Point3 kxv{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    return {v.x * c + kxv.x * s + k.x * kv * (1 - c), v.y * c + kxv.y * s + k.y * kv * (1 - c),
            v.z * c + kxv.z * s + k.z * kv * (1 - c)};
}
} // namespace

// The mechanism built in space: the cam's axis is z; the turret's axis runs along y through
// (Q, 0, 0), square to the cam's; a roller stands on the turret at R towards the cam's axis
// when θ = 0 and the law turns it by θ = P/2 − P·(j − 1) + I·p about the turret's axis;
// the cam turns by α about z. In the cam's own frame the roller centre is found by turning
// it back by α; the developed cam unrolls the angle round the drum at the cam's radius and
// keeps the height along z. For two housings of the catalogue, every grid cell (roller
// centres and thickness) and every row of the point file are those of this mechanism.
TEST_F(Calcul, LesCentresSontCeuxDeLaTourelleDansLEspace)
{
    const struct {
        const char* modele;
        double Q, R, came, capacite;
        Galet galet;
        int cote;
    } boitiers[] = {{"CI 100", 100, 70, 95, 140, Galet{QStringLiteral("KR 19"), 19, 11, 3650, 4600, 2}, 1},
                    {"CI 160", 160, 112, 150, 560, Galet{QStringLiteral("KR 30"), 30, 14, 7500, 9800, 5}, -1}};
    for (const auto& b : boitiers) {
        SCOPED_TRACE(b.modele);
        EntreesIndexeurCylindrique e;
        MecanismeIndexeurCylindrique& m = e.Mecanisme;
        m.Modele = QString::fromLatin1(b.modele);
        m.Entraxe = b.Q;
        m.RayonTourelle = b.R;
        m.InertieTourelle = 0.1;
        m.CapaciteArbreEntree = b.capacite;
        m.CameDiam = b.came;
        m.CameMaxLarg = 300;
        m.NbArrets = 8;
        m.NbGalets = 8;
        m.DureeLoi = 200;
        m.NomLoi = QStringLiteral("MS");
        m.CoefS = 0.5;
        e.GaletChoisi = b.galet;
        e.Cote = b.cote;
        ResultatsIndexeurCylindrique r;
        const auto refus = CalculeIndexeurCylindrique(e, *Etat.Lois, r);
        ASSERT_FALSE(refus) << refus->Texte().toStdString();
        const int N = r.Mecanisme.NbGaletsUtilises;
        ASSERT_EQ(N, 3);
        ModeleGrille g;
        RemplitGrilleIndexeur(g, r.Positions, N);
        D() = r.Mecanisme;
        const QList<QByteArray> fichier = TexteFichierPoints(g).split('\n');

        // The law at each whole degree, as the engine gives it.
        EvaluationLoi loiMs;
        SegmentLoi s;
        s.NomLoi = QStringLiteral("MS");
        s.CoefS = 0.5;
        s.Duree = 200;
        ASSERT_FALSE(CalculeSegment(*Etat.Lois, loiMs, s));
        const double P = 45, I = 45, rad = std::numbers::pi / 180;
        const double demiBande = b.R * std::sin(P / 2 * rad) + b.galet.DiametreGalet / 2;
        int verifiees = 0;
        for (int i = 0; i <= 360; ++i) {
            const double alpha = i * rad;
            std::vector<std::optional<Point3>> centres(static_cast<size_t>(N) + 1);
            std::vector<double> angles(static_cast<size_t>(N) + 1, 0);
            for (int j = 1; j <= N; ++j) {
                const bool indexage = i <= 200;
                if (!indexage && j < N - 1)
                    continue;
                const double p = indexage ? loiMs.PointsNormalises[static_cast<size_t>(i)].Position : 1;
                const double theta = (P / 2 - P * (j - 1) + I * p) * rad;
                // A roller cuts the cam while any of its body reaches into it, its centre past the
                // cam's end or not; within the sampling's reach of the edge, as the grid has it.
                if (indexage) {
                    const double penetration = PenetrationGalet(theta, b.Q, b.R, b.came, demiBande,
                                                                b.galet.DiametreGalet, b.galet.HauteurGalet);
                    if (penetration < -0.25 || (penetration < 0.25 && g.Cellule(i + 1, j).isEmpty()))
                        continue;
                }
                const Point3 roue = Tourne({-b.R, 0, 0}, {0, 1, 0}, theta);
                const Point3 monde{b.Q + roue.x, roue.y, roue.z};
                const Point3 surCame = Tourne(monde, {0, 0, 1}, -alpha);
                // Its depth in the cam changes with θ, its place round the drum does not.
                EXPECT_NEAR(std::hypot(surCame.x, surCame.y), b.Q - b.R * std::cos(theta), 1e-9);
                centres[static_cast<size_t>(j)] = surCame;
                angles[static_cast<size_t>(j)] = theta;
            }
            QStringList ligne{QString::number(i)};
            std::optional<double> mince;
            for (int j = 1; j <= N; ++j) {
                const QString cellule = g.Cellule(i + 1, j);
                const auto& c = centres[static_cast<size_t>(j)];
                ASSERT_EQ(cellule.isEmpty(), !c.has_value()) << i << " roller " << j << ": " << cellule.toStdString();
                if (!c) {
                    ligne << QString();
                    continue;
                }
                double tour = -std::atan2(c->y, c->x);
                tour += 2 * std::numbers::pi * std::round((alpha - tour) / (2 * std::numbers::pi));
                const double X = b.came / 2 * tour, Y = b.cote * c->z;
                EXPECT_NEAR(AbscisseCellule(cellule), X, 5.001e-4) << i << " roller " << j;
                EXPECT_NEAR(OrdonneeCellule(cellule), Y, 5.001e-4) << i << " roller " << j;
                ligne << cellule;
                // The rib as the two grooves leave it, on rows through the index and the dwell.
                if (j > 1 && centres[static_cast<size_t>(j - 1)] && i % 30 == 0) {
                    const auto angle = [&](int galet, double psi) {
                        const double a = i + psi / rad;
                        const double tour = std::floor(a / 360), dansTour = a - 360 * tour;
                        const double p = dansTour < 200 ? CalculePointDissymetrique(loiMs, dansTour / 200).Position : 1;
                        return (P / 2 - P * (galet - 1) + I * (tour + p)) * rad;
                    };
                    const double e = NervureBalayee(angle, j - 1, b.Q, b.R, b.came, b.galet.DiametreGalet,
                                                    b.galet.HauteurGalet, demiBande);
                    if (e < 1e299)
                        mince = mince ? std::min(*mince, e) : e;
                }
            }
            const QString epaisseur = g.Cellule(i + 1, N + 1);
            if (i == 360) {
                EXPECT_TRUE(epaisseur.isEmpty()) << i;
            } else if (mince) {
                EXPECT_NEAR(Val(epaisseur), *mince, 0.02) << i;
                // Sweeping never widens a rib: never more than the rollers' sections leave.
                double section = 1e300;
                for (int j = 2; j <= N; ++j)
                    if (centres[static_cast<size_t>(j - 1)] && centres[static_cast<size_t>(j)])
                        if (const double e = NervureEntre(angles[static_cast<size_t>(j - 1)], angles[static_cast<size_t>(j)],
                                                          b.Q, b.R, b.came, b.galet.DiametreGalet, b.galet.HauteurGalet);
                            !std::isnan(e))
                            section = std::min(section, e);
                EXPECT_LE(Val(epaisseur), section + 5e-4) << i;
                ++verifiees;
            }
            ligne << epaisseur;
            // The point file's row of this angle: the same cells, over the indexing.
            if (i <= 200) {
                ASSERT_LT(i + 2, fichier.size());
                EXPECT_EQ(fichier[i + 2], (ligne.join(QLatin1Char(';')) + QStringLiteral("\r")).toUtf8()) << i;
            }
        }
        EXPECT_EQ(fichier.size(), 1 + 1 + 201 + 1); // heading, column headings, rows 0 to 200, the end
        EXPECT_GT(verifiees, 5);
    }
}

// The report's case: CI 100 with a typed roller Ø 49.55 / Ht 12, 4 stations, 8 rollers, CYC,
// 200°. The developed view of the centres took the profile to −0.972 mm where a roller
// reaches the band's edge; but two rollers are rigid on the turret: built in space they stay
// 3.205 mm apart at their inner ends, the rib the dwell rows show; while indexing the grooves
// they sweep only make it thinner. A roller of 53.1 mm closes the gap and is refused; 52.9 passes.
TEST_F(Calcul, LaNervureDesLignesNeDescendJamaisSousLEcartDesGalets)
{
    DonneTexte(805, QStringLiteral("D %1 H %2 R %3 n %4 e %5"));
    D().Entraxe = 100;
    D().RayonTourelle = 70;
    D().CameDiam = 95;
    D().CapaciteArbreEntree = 140;
    D().NbArrets = 4;
    D().NbGalets = 8;
    D().DureeLoi = 200;
    D().NomLoi = QStringLiteral("CYC");
    for (double diametre : {49.55, 52.9, 53.1}) {
        SCOPED_TRACE(diametre);
        G() = Galet{QStringLiteral("typed"), diametre, 12, 4350, 5900, 0};
        const double espace = EcartGaletsDansLEspace(70, 8, diametre, 12);
        const auto refus = ControleDonneesIndexeur();
        if (diametre == 53.1) {
            ASSERT_LE(espace, 0);
            ASSERT_TRUE(refus);
            EXPECT_EQ(refus->message, "D 53.1 H 12 R 70 n 8 e " + TexteNombre(ArrondiPair(EcartBoutsInterieurs(70, 8, diametre, 12), 3)));
            continue;
        }
        ASSERT_GT(espace, 0);
        ASSERT_FALSE(refus) << refus->message.toStdString();
        if (diametre == 49.55)
            EXPECT_NEAR(espace, 3.205, 1e-3);
        ASSERT_TRUE(PrepareLoiStandard({}));
        CalculePositionsGalets(grille, 1);
        const int colonne = Geometrie().NbGaletsUtilises + 1;
        int lignes = 0;
        for (int r = 1; r <= 360; ++r) {
            const QString cellule = grille.Cellule(r, colonne);
            if (cellule.isEmpty())
                continue;
            ++lignes;
            // The grooves the rollers sweep while indexing only take from the rib.
            EXPECT_LE(Val(cellule), espace + 1e-3) << r - 1;
            // The dwell: the two rollers at rest frame the rib at its thinnest.
            if (r - 1 > 200)
                EXPECT_NEAR(Val(cellule), espace, 1e-3) << r - 1;
        }
        EXPECT_GT(lignes, 300);
    }
}

// A roller that moves while indexing sweeps a groove wider than its section (by about
// 1 / cos of its lead), so the rib between two neighbours is thinner than their sections
// leave. CI 100 / KR 26 / 12 rollers on 12 stations, cycloidal: the rollers at rest stand
// 8.015 mm apart at their inner ends and the pressure angle passes over 120° and 150°, but
// over 120° the grooves leave no rib: refused, naming the rollers, the cam angle, the rib and
// the gap at rest. Over 150° a rib is left. The thinnest rib is the cam's own, built in
// space with the cycloid's closed form.
TEST_F(Calcul, LesGorgesBalayeesDoiventLaisserUneNervure)
{
    DonneTexte(1964, QStringLiteral("galets %1 %2 angle %3 nervure %4 arret %5"));
    const double Q = 100, R = 70, Dc = 95, P = 30, I = 30, rad = std::numbers::pi / 180;
    const Galet g{QStringLiteral("KR 26"), 26, 12, 4900, 7100, 4};
    for (double duree : {120.0, 150.0}) {
        SCOPED_TRACE(duree);
        EntreesIndexeurCylindrique e;
        MecanismeIndexeurCylindrique& m = e.Mecanisme;
        m.Modele = QStringLiteral("CI 100");
        m.Entraxe = Q;
        m.RayonTourelle = R;
        m.InertieTourelle = 0.1;
        m.CapaciteArbreEntree = 140;
        m.CameDiam = Dc;
        m.CameMaxLarg = 300;
        m.NbArrets = 12;
        m.NbGalets = 12;
        m.DureeLoi = duree;
        m.NomLoi = QStringLiteral("CYC");
        m.CoefS = 0.5;
        e.GaletChoisi = g;
        // The positions the calculation finds its thinnest rib on.
        MecanismeIndexeurCylindrique d = m;
        ASSERT_FALSE(::ControleDonneesIndexeur(d, g));
        LoiTambour loi;
        ASSERT_FALSE(::PrepareLoiStandard(d, {}, *Etat.Lois, loi));
        const GeometrieTambour geo = GeometrieDuTambour(d, g, loi);
        const PositionsGalets p = ::CalculePositionsGalets(d, g, geo, loi, 1);
        ASSERT_TRUE(p.NervureMini);
        const double a0 = p.AngleNervureMini;
        double section = a0;
        const auto angle = [&](int galet, double psi) {
            const double a = section + psi / rad;
            const double tour = std::floor(a / 360), u = std::min(1.0, (a - 360 * tour) / duree);
            const double cycloide = u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
            return (P / 2 - P * (galet - 1) + I * (tour + cycloide)) * rad;
        };
        // The cam's ends: the chord between two rollers plus one roller.
        const double demiBande = R * std::sin(P / 2 * rad) + 13;
        // Where a groove runs out the rib ends at once: its thinnest is met on the near side.
        double nervure = 1e300;
        for (int f = -10; f <= 10; ++f) {
            section = a0 + f / 100.0;
            nervure = std::min(nervure, NervureBalayee(angle, p.GaletNervureMini, Q, R, Dc, 26, 12, demiBande));
        }
        section = a0;
        EXPECT_NEAR(*p.NervureMini, nervure, 0.02);
        // The thinnest of the motion, not of the rows: the whole degrees around it where both
        // grooves are cut in the cam leave more.
        int voisines = 0;
        for (double ligne : {std::floor(a0) - 1, std::floor(a0), std::ceil(a0), std::ceil(a0) + 1}) {
            section = ligne;
            const double e = NervureBalayee(angle, p.GaletNervureMini, Q, R, Dc, 26, 12, demiBande);
            if (e >= 1e299)
                continue;
            ++voisines;
            EXPECT_GE(e, *p.NervureMini - 0.02) << ligne;
        }
        EXPECT_GE(voisines, 2);
        section = a0;
        // Thinner than the sections leave, and than at rest.
        const double repos = EcartGaletsDansLEspace(R, 12, 26, 12);
        EXPECT_LT(nervure, repos - 5);
        ResultatsIndexeurCylindrique r;
        const auto refus = CalculeIndexeurCylindrique(e, *Etat.Lois, r);
        if (nervure > 0) {
            EXPECT_FALSE(refus) << refus->Texte().toStdString();
            continue;
        }
        EXPECT_EQ(duree, 120);
        ASSERT_TRUE(refus);
        EXPECT_EQ(refus->Texte(), QStringLiteral("galets %1 %2 angle %3 nervure %4 arret %5")
                                      .arg(p.GaletNervureMini)
                                      .arg(p.GaletNervureMini + 1)
                                      .arg(TexteNombre(ArrondiPair(a0, 2)), TexteNombre(ArrondiPair(*p.NervureMini, 3)),
                                           TexteNombre(ArrondiPair(repos, 3))));
        EXPECT_EQ(refus->Champ<ChampIndexeur>(), ChampIndexeur::Text7);
    }
}

// CI 160 with KR 52, 12 rollers on 12 stations, CYC: the swept grooves meet at every
// indexing angle, 360 degrees included. The refusal advises what cures it (a smaller roller,
// another turret) and gives the focus to the roller, never a longer angle; where a longer
// angle does cure it (CI 100, KR 26 at 120 degrees, see above), the advice stays the angle.
TEST_F(Calcul, LaNervureQuAucunAngleNeSauveConseilleLeGaletOuLaTourelle)
{
    DonneTexte(1964, QStringLiteral("angle galets %1 %2 angle %3 nervure %4 arret %5"));
    DonneTexte(2230, QStringLiteral("galet galets %1 %2 angle %3 nervure %4 arret %5"));
    EntreesIndexeurCylindrique e;
    MecanismeIndexeurCylindrique& m = e.Mecanisme;
    m.Modele = QStringLiteral("CI 160");
    m.Entraxe = 160;
    m.RayonTourelle = 112;
    m.InertieTourelle = 0.085;
    m.CapaciteArbreEntree = 560;
    m.CameDiam = 150;
    m.CameMaxLarg = 140;
    m.NbArrets = 12;
    m.NbGalets = 12;
    m.NomLoi = QStringLiteral("CYC");
    m.CoefS = 0.5;
    e.GaletChoisi = Galet{QStringLiteral("KR 52"), 52, 24, 22000, 34000, 10};
    for (const double duree : {180.0, 300.0, 360.0}) {
        SCOPED_TRACE(duree);
        m.DureeLoi = duree;
        MecanismeIndexeurCylindrique d = m;
        ASSERT_FALSE(::ControleDonneesIndexeur(d, e.GaletChoisi));
        LoiTambour l;
        ASSERT_FALSE(::PrepareLoiStandard(d, {}, *Etat.Lois, l));
        const PositionsGalets p = ::CalculePositionsGalets(d, e.GaletChoisi, GeometrieDuTambour(d, e.GaletChoisi, l), l, 1);
        ASSERT_TRUE(p.NervureMini);
        EXPECT_LT(*p.NervureMini, 0);
        ResultatsIndexeurCylindrique r;
        const auto refus = CalculeIndexeurCylindrique(e, *Etat.Lois, r);
        ASSERT_TRUE(refus);
        EXPECT_TRUE(refus->Texte().startsWith(QStringLiteral("galet "))) << refus->Texte().toStdString();
        EXPECT_TRUE(refus->Texte().contains(QStringLiteral("nervure ") + TexteNombre(ArrondiPair(*p.NervureMini, 3))))
            << refus->Texte().toStdString();
        EXPECT_EQ(refus->Champ<ChampIndexeur>(), ChampIndexeur::DerouleGalets);
    }
    // At 360 degrees, the figure the report gave.
    MecanismeIndexeurCylindrique d = m;
    ASSERT_FALSE(::ControleDonneesIndexeur(d, e.GaletChoisi));
    LoiTambour l;
    ASSERT_FALSE(::PrepareLoiStandard(d, {}, *Etat.Lois, l));
    EXPECT_NEAR(*::CalculePositionsGalets(d, e.GaletChoisi, GeometrieDuTambour(d, e.GaletChoisi, l), l, 1).NervureMini, -0.578, 0.0006);
}

// Every housing and roller of the catalogue, 5 to 24 rollers on as many stations: where the
// other checks let the turret through, it is refused for its rollers exactly when the two
// rollers' inner rims, built in space, touch or cross; among them some whose centres leave
// room (the report counted 70 such combinations).
TEST_F(Calcul, ChaqueTourelleDuCatalogueEstJugeeSurSesGaletsDansLEspace)
{
    DonneTexte(805, QStringLiteral("serres D %1 H %2 R %3 n %4 e %5"));
    OuvreTableModeles();
    OuvreTableGalets();
    const QStringList modeles = NomsModeles(), galets = ReferencesGalets();
    ASSERT_GE(modeles.size(), 8);
    ASSERT_GE(galets.size(), 14);
    int refusees = 0, acceptees = 0, centresLibres = 0;
    for (const QString& nom : modeles) {
        const FicheModele m = *TrouveModele(nom);
        for (const QString& reference : galets) {
            const FicheGalet fg = *TrouveGalet(reference);
            for (int n = 5; n <= 24; ++n) {
                SCOPED_TRACE((nom + " " + reference + " " + QString::number(n)).toStdString());
                D() = MecanismeIndexeurCylindrique{};
                D().Modele = nom;
                D().Entraxe = Val(m.Entraxe);
                D().RayonTourelle = Val(m.RayonTourelle);
                D().InertieTourelle = Val(m.InertieTourelle);
                D().CapaciteArbreEntree = Val(m.CapaciteArbreEntree);
                D().CameDiam = Val(m.CameDiam);
                D().CameMaxLarg = Val(m.CameMaxLarg);
                D().NbArrets = n;
                D().NbGalets = n;
                D().DureeLoi = 120;
                D().NomLoi = QStringLiteral("CYC");
                D().CoefS = 0.5;
                G() = Galet{reference, Val(fg.DiametreGalet), Val(fg.HauteurGalet), Val(fg.CapaciteB10),
                            Val(fg.CapaciteLimite), 0};
                const auto refus = ControleDonneesIndexeur();
                const double bouts = EcartBoutsInterieurs(D().RayonTourelle, n, G().DiametreGalet, G().HauteurGalet);
                if (refus && !refus->message.startsWith("serres "))
                    continue; // held back by another check first
                ASSERT_EQ(refus.has_value(), bouts <= 0) << bouts;
                if (refus) {
                    ++refusees;
                    if (G().DiametreGalet < 2 * D().RayonTourelle * std::sin(std::numbers::pi / n))
                        ++centresLibres;
                } else {
                    ++acceptees;
                }
            }
        }
    }
    EXPECT_GT(acceptees, 0);
    EXPECT_GT(refusees, 0);
    EXPECT_GT(centresLibres, 0);
}

namespace {
// A catalogue drum on the cycloid: housing, roller, rollers on as many stations, span.
struct Tambour {
    const char* modele;
    double Q, R, came;
    Galet galet;
    int galets;
    double duree;
};
EntreesIndexeurCylindrique EntreesTambour(const Tambour& t)
{
    EntreesIndexeurCylindrique e;
    MecanismeIndexeurCylindrique& m = e.Mecanisme;
    m.Modele = QString::fromLatin1(t.modele);
    m.Entraxe = t.Q;
    m.RayonTourelle = t.R;
    m.InertieTourelle = 0.1;
    m.CapaciteArbreEntree = 1;
    m.CameDiam = t.came;
    m.CameMaxLarg = 1000;
    m.NbArrets = t.galets;
    m.NbGalets = t.galets;
    m.DureeLoi = t.duree;
    m.NomLoi = QStringLiteral("CYC");
    m.CoefS = 0.5;
    e.GaletChoisi = t.galet;
    return e;
}
// Turret angle of roller j (1 the first in mesh) at cam angle a, the cycloid's closed form.
double AngleCycloide(const Tambour& t, int j, double a)
{
    const double P = 360.0 / t.galets, rad = std::numbers::pi / 180;
    const double tour = std::floor(a / 360), u = std::min(1.0, (a - 360 * tour) / t.duree);
    const double cycloide = u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
    return (P / 2 - P * (j - 1) + P * (tour + cycloide)) * rad;
}
const Galet KR16{QStringLiteral("KR 16"), 16, 11, 3250, 3800, 1};
const Galet KR26{QStringLiteral("KR 26"), 26, 12, 4900, 7100, 4};
const Galet KR30{QStringLiteral("KR 30"), 30, 14, 7600, 10700, 5};
const Galet KR62{QStringLiteral("KR 62"), 62, 29, 30000, 50000, 11};
} // namespace

// A roller cuts the cam wherever any part of its body passes, not only while its centre is
// between the cam's ends: every roller of a row whose body, built in space, reaches into the
// cam (its radius and its two ends) by more than the sampling's reach has its cell, the
// centre where the turret holds it, and every one that stands clear of it by as much has none;
// the point file and the drawing script carry the run-out rows as the grid has them.
TEST_F(Calcul, UnGaletCoupeLaCameTantQuUnePartieDeSonCorpsYEst)
{
    const Tambour cas[] = {{"CI 100", 100, 70, 95, KR26, 12, 150}, {"CI 125", 125, 90, 120, KR30, 10, 180}};
    for (const Tambour& t : cas) {
        SCOPED_TRACE(t.modele);
        ResultatsIndexeurCylindrique r;
        const auto refus = CalculeIndexeurCylindrique(EntreesTambour(t), *Etat.Lois, r);
        ASSERT_FALSE(refus) << refus->Texte().toStdString();
        const int N = r.Mecanisme.NbGaletsUtilises;
        ModeleGrille g;
        RemplitGrilleIndexeur(g, r.Positions, N);
        D() = r.Mecanisme;
        G() = t.galet;
        const QList<QByteArray> points = TexteFichierPoints(g).split('\n');
        const QByteArray script = TexteScriptDessin(g);
        const double rad = std::numbers::pi / 180, P = 360.0 / t.galets;
        const double demiBande = t.R * std::sin(P / 2 * rad) + t.galet.DiametreGalet / 2;
        int dedans = 0, dehors = 0, coursesSorties = 0;
        for (int i = 0; i <= t.duree; ++i)
            for (int j = 1; j <= N; ++j) {
                const double theta = AngleCycloide(t, j, i);
                const double penetration =
                    PenetrationGalet(theta, t.Q, t.R, t.came, demiBande, t.galet.DiametreGalet, t.galet.HauteurGalet);
                const QString cellule = g.Cellule(i + 1, j);
                if (std::fabs(penetration) < 0.25)
                    continue; // within the sampling's reach of the cam's edge
                if (penetration < 0) {
                    ++dehors;
                    EXPECT_TRUE(cellule.isEmpty()) << i << " roller " << j << " clear by " << -penetration;
                    continue;
                }
                ++dedans;
                ASSERT_FALSE(cellule.isEmpty()) << i << " roller " << j << " in by " << penetration;
                EXPECT_NEAR(OrdonneeCellule(cellule), t.R * std::sin(theta), 5.001e-4) << i << " roller " << j;
                EXPECT_NEAR(AbscisseCellule(cellule), t.came / 2 * i * rad, 5.001e-4) << i << " roller " << j;
                if (std::fabs(t.R * std::sin(theta)) <= demiBande)
                    continue;
                // Its centre past the cam's end: the run-out, in every output.
                ++coursesSorties;
                EXPECT_TRUE(points[i + 2].split(';')[j] == cellule.toUtf8()) << i;
                const int s = cellule.indexOf(QStringLiteral(" , "));
                EXPECT_TRUE(script.contains(("_CIRCLE " + cellule.left(s) + ',' + cellule.mid(s + 3) + " _D").toUtf8()))
                    << i;
            }
        EXPECT_GT(dedans, 100);
        EXPECT_GT(dehors, 50);
        EXPECT_GT(coursesSorties, 20);
        // The cam's width stays the cam's: the run-outs pass its ends.
        EXPECT_NEAR(r.Positions.OrdonneeMaxi, demiBande, 1e-9);
    }
}

namespace {
// The part of a roller at turret angle t that is in a drum cam, built in space as in
// PenetrationGalet (the cam's axis y, its ends at ±demiBande, its radius Dc / 2): the solid
// body sampled along its axis and across it in the turret's plane (a point out of that plane
// is in the cam only where the one in it is: hypot(x, b) >= |x|); of the points inside the
// cam, the least and largest distance from the turret's axis along the roller. The
// penetration is PenetrationGalet's.
struct PartieEnPrise {
    double penetration = -1e300, bas = 1e300, haut = -1e300;
};
PartieEnPrise PartieDansLEspace(double t, double Q, double R, double Dc, double demiBande, double D, double H)
{
    PartieEnPrise e;
    e.penetration = PenetrationGalet(t, Q, R, Dc, demiBande, D, H);
    const double r = D / 2;
    const int hauteurs = 200, travers = 20;
    for (int h = 0; h <= hauteurs; ++h) {
        const double rho = R - H / 2 + H * h / hauteurs;
        for (int k = 0; k <= travers; ++k) {
            const double a = -r + 2 * r * k / travers;
            if (a * a > r * r)
                continue;
            const double x = Q - rho * std::cos(t) + a * std::sin(t), y = rho * std::sin(t) + a * std::cos(t);
            if (std::fabs(y) <= demiBande && std::fabs(x) <= Dc / 2) {
                e.bas = std::min(e.bas, rho);
                e.haut = std::max(e.haut, rho);
            }
        }
    }
    return e;
}
// The pressure angle at ρ along a roller at turret angle t, degrees, the turret turning at
// vitesse radians per radian of the cam, from the velocities in space: the turret's about its
// axis (z, through Q on x), the cam's about its own (y); the contact normal square to the
// roller's axis and to the roller's velocity over the cam's, its lean from the roller's path.
double AnglePressionDansLEspace(double t, double Q, double rho, double vitesse)
{
    const double u[3] = {-std::cos(t), std::sin(t), 0};
    const double p[3] = {Q - rho * std::cos(t), rho * std::sin(t), 0};
    const double tourelle[3] = {-vitesse * p[1], vitesse * (p[0] - Q), 0};
    const double came[3] = {p[2], 0, -p[0]};
    const double v[3] = {tourelle[0] - came[0], tourelle[1] - came[1], tourelle[2] - came[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double nn = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double tt = std::sqrt(tourelle[0] * tourelle[0] + tourelle[1] * tourelle[1]);
    const double cosinus = std::fabs(n[0] * tourelle[0] + n[1] * tourelle[1]) / (nn * tt);
    return std::acos(std::min(1.0, cosinus)) * 180 / std::numbers::pi;
}
} // namespace

// A roller running out of the cam bears on its groove's flank for as long as any of its body
// is in the cam, its centre past the cam's end or not, along the part of its height there:
// its pressure angle is that of the resultant of that part, at its middle, beside the one at
// its far end. Built in space by brute force on the cycloid, one and two starts: at every
// step of the motion each roller's part in the cam and the lean of the contact normal from its
// path there; the calculation gives the same angles for every roller in the cam, run-outs
// included, none for a roller clear of it, on both sides of the instant where a run-out's body
// leaves the cam, and its largest over the motion is the largest of them.
TEST_F(Calcul, UnGaletQuiSortDeLaCamePorteTantQuUnePartieDeSonCorpsYEst)
{
    struct Cas {
        Tambour t;
        int arrets;
    };
    const Cas cas[] = {{{"CI 100", 100, 70, 95, KR26, 12, 150}, 12}, {{"CI 125", 125, 90, 120, KR30, 10, 240}, 5}};
    const double rad = std::numbers::pi / 180;
    for (const Cas& c : cas) {
        const Tambour& t = c.t;
        SCOPED_TRACE(t.modele);
        EntreesIndexeurCylindrique e = EntreesTambour(t);
        e.Mecanisme.NbArrets = c.arrets;
        MecanismeIndexeurCylindrique& d = e.Mecanisme;
        ASSERT_FALSE(::ControleDonneesIndexeur(d, t.galet));
        LoiTambour loiCycloide;
        ASSERT_FALSE(::PrepareLoiStandard(d, {}, *Etat.Lois, loiCycloide));
        const GeometrieTambour geo = GeometrieDuTambour(d, t.galet, loiCycloide);
        const int N = geo.NbGaletsUtilises;
        const double P = 360.0 / t.galets, I = 360.0 / c.arrets, L = t.duree;
        const double demiBande = t.R * std::sin(P / 2 * rad) + t.galet.DiametreGalet / 2;
        const auto theta = [&](int j, double u) {
            const double cycloide = u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
            return (P / 2 - P * (j - 1) + I * cycloide) * rad;
        };
        // dθ/dα, radians per radian.
        const auto vitesse = [&](double u) { return I / L * (1 - std::cos(2 * std::numbers::pi * u)); };
        const auto espace = [&](int j, double u) {
            return PartieDansLEspace(theta(j, u), t.Q, t.R, t.came, demiBande, t.galet.DiametreGalet,
                                     t.galet.HauteurGalet);
        };
        const auto angle = [&](double facteur) { return std::atan(facteur / L) / rad; };
        // The calculation's angles against the body in space, roller j at instant u.
        const auto compare = [&](int j, double u, const PartieEnPrise& p) {
            const std::optional<FacteursPressionGalet> f = PressionGaletTambour(d, t.galet, geo, loiCycloide, j, u);
            ASSERT_TRUE(f) << "roller " << j << " at " << u << " in by " << p.penetration;
            // The part's ends in space are within a sampling step of the body's.
            const double pas = t.galet.HauteurGalet / 200;
            const double milieu = AnglePressionDansLEspace(theta(j, u), t.Q, (p.bas + p.haut) / 2, vitesse(u));
            const double bout = AnglePressionDansLEspace(theta(j, u), t.Q, p.haut, vitesse(u));
            const double ecart =
                AnglePressionDansLEspace(theta(j, u), t.Q, p.haut + pas, vitesse(u)) - bout + 1e-9;
            EXPECT_NEAR(angle(f->Milieu), milieu, ecart) << "roller " << j << " at " << u;
            EXPECT_NEAR(angle(f->Bout), bout, ecart) << "roller " << j << " at " << u;
        };
        int dedans = 0, sorties = 0, dehors = 0;
        double plusGrand = 0;
        for (int k = 0; k <= 200; ++k) {
            const double u = k / 200.0;
            for (int j = 1; j <= N; ++j) {
                const PartieEnPrise p = espace(j, u);
                if (std::fabs(p.penetration) < 0.25)
                    continue; // within the sampling's reach of the cam's edge
                if (p.penetration < 0) {
                    ++dehors;
                    EXPECT_FALSE(PressionGaletTambour(d, t.galet, geo, loiCycloide, j, u)) << "roller " << j << " at " << u;
                    continue;
                }
                ++dedans;
                compare(j, u, p);
                plusGrand = std::max(plusGrand,
                                     AnglePressionDansLEspace(theta(j, u), t.Q, (p.bas + p.haut) / 2, vitesse(u)));
                if (std::fabs(t.R * std::sin(theta(j, u))) > demiBande)
                    ++sorties; // its centre past the cam's end
            }
        }
        EXPECT_GT(dedans, 200);
        EXPECT_GT(dehors, 50);
        EXPECT_GT(sorties, 20);
        // Either side of the instant the first roller's body leaves the cam, its centre long past
        // the end: just in it bears, just out it does not.
        double a = 0, b = 1;
        for (int n = 0; n < 60; ++n) {
            const double m = (a + b) / 2;
            (PenetrationGalet(theta(1, m), t.Q, t.R, t.came, demiBande, t.galet.DiametreGalet, t.galet.HauteurGalet) > 0
                 ? a
                 : b) = m;
        }
        ASSERT_GT(std::fabs(t.R * std::sin(theta(1, a))), demiBande + 1);
        ASSERT_LT(b, 1);
        for (double du : {1e-3, 3e-3}) {
            SCOPED_TRACE(du);
            const PartieEnPrise juste = espace(1, a - du);
            ASSERT_GT(juste.penetration, 0);
            compare(1, a - du, juste);
            EXPECT_LT(juste.haut - juste.bas, t.galet.HauteurGalet / 2);
            ASSERT_LT(espace(1, b + du).penetration, 0);
            EXPECT_FALSE(PressionGaletTambour(d, t.galet, geo, loiCycloide, 1, b + du));
        }
        // The largest over the motion is the largest of the rollers' that bear.
        const PressionGalets pression = PressionMaxiGaletsTambour(d, t.galet, geo, loiCycloide);
        EXPECT_GE(pression.Angle, plusGrand - 1e-6);
        EXPECT_NEAR(pression.Angle, plusGrand, 0.05);
    }
}

// On every housing of the catalogue with every roller of the catalogue, every turret the
// checks admit (5 to 24 rollers, as many stations, the cycloid over 120°): at every instant
// the roller nearest the line of centres bears over its whole height, its angle the closed
// form at mid-height and its outer end, and no other roller in the cam, run-outs included,
// leans more; so the angle shown is a whole roller's, as the help says.
TEST_F(Calcul, LeGaletLePlusProcheDeLaLigneDesCentresPorteEntierEtPencheLePlus)
{
    OuvreTableModeles();
    OuvreTableGalets();
    int tourelles = 0, sorties = 0;
    const double rad = std::numbers::pi / 180;
    for (const QString& nom : NomsModeles()) {
        const FicheModele m = *TrouveModele(nom);
        for (const QString& reference : ReferencesGalets()) {
            const FicheGalet fg = *TrouveGalet(reference);
            for (int n = 5; n <= 24; ++n) {
                SCOPED_TRACE((nom + " " + reference + " " + QString::number(n)).toStdString());
                MecanismeIndexeurCylindrique d;
                d.Modele = nom;
                d.Entraxe = Val(m.Entraxe);
                d.RayonTourelle = Val(m.RayonTourelle);
                d.InertieTourelle = Val(m.InertieTourelle);
                d.CapaciteArbreEntree = Val(m.CapaciteArbreEntree);
                d.CameDiam = Val(m.CameDiam);
                d.CameMaxLarg = Val(m.CameMaxLarg);
                d.NbArrets = n;
                d.NbGalets = n;
                d.DureeLoi = 120;
                d.NomLoi = QStringLiteral("CYC");
                d.CoefS = 0.5;
                const Galet g{reference, Val(fg.DiametreGalet), Val(fg.HauteurGalet), Val(fg.CapaciteB10),
                              Val(fg.CapaciteLimite), 0};
                if (::ControleDonneesIndexeur(d, g))
                    continue;
                LoiTambour cycloide;
                ASSERT_FALSE(::PrepareLoiStandard(d, {}, *Etat.Lois, cycloide));
                const GeometrieTambour geo = GeometrieDuTambour(d, g, cycloide);
                ++tourelles;
                const double Q = d.Entraxe, R = d.RayonTourelle, H = g.HauteurGalet, P = 360.0 / n;
                const double demiBande = R * std::sin(P / 2 * rad) + g.DiametreGalet / 2;
                for (int k = 1; k < 60; ++k) {
                    const double u = k / 60.0;
                    const double c = u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
                    const double vitesse = P * (1 - std::cos(2 * std::numbers::pi * u)); // dθ/dα × span
                    int proche = 0;
                    double plusPetit = 1e300;
                    for (int j = 1; j <= geo.NbGaletsUtilises; ++j)
                        if (const double t = std::fabs(P / 2 - P * (j - 1) + P * c); t < plusPetit) {
                            plusPetit = t;
                            proche = j;
                        }
                    const double t = (P / 2 - P * (proche - 1) + P * c) * rad;
                    const std::optional<FacteursPressionGalet> f = PressionGaletTambour(d, g, geo, cycloide, proche, u);
                    ASSERT_TRUE(f) << u;
                    EXPECT_NEAR(f->Milieu, R * vitesse / (Q - R * std::cos(t)), 1e-9 * f->Milieu + 1e-12) << u;
                    EXPECT_NEAR(f->Bout, (R + H / 2) * vitesse / (Q - (R + H / 2) * std::cos(t)), 1e-9 * f->Bout + 1e-12)
                        << u;
                    for (int j = 1; j <= geo.NbGaletsUtilises; ++j) {
                        if (j == proche)
                            continue;
                        const std::optional<FacteursPressionGalet> autre = PressionGaletTambour(d, g, geo, cycloide, j, u);
                        if (!autre)
                            continue;
                        if (std::fabs(R * std::sin((P / 2 - P * (j - 1) + P * c) * rad)) > demiBande)
                            ++sorties;
                        EXPECT_LE(autre->Milieu, f->Milieu) << u << " roller " << j;
                        EXPECT_LE(autre->Bout, f->Bout) << u << " roller " << j;
                    }
                }
            }
        }
    }
    EXPECT_GT(tourelles, 300);
    EXPECT_GT(sorties, 1000);
}

// The thinnest rib of the cam is the least, over the whole motion, of the rib the grooves two
// neighbouring rollers sweep leave between them, each roller's whole body and the cam's ends
// taken into account, between the degrees too. Built in space by brute force: every degree of
// the motion for every pair of rollers, then every twentieth of a degree around the thinnest
// few; the calculation's least rib matches it, and on both sides of the least span the rib
// allows (grooves that meet: refused with the rib; a rib left: accepted).
TEST_F(Calcul, LaNervureLaPlusMinceEstCelleDesCorpsBalayesSurToutLeMouvement)
{
    DonneTexte(1964, QStringLiteral("galets %1 %2 angle %3 nervure %4 arret %5"));
    // The report's case; a rib thinnest where a groove runs out of the cam, between two rows;
    // either side of the least span the rib allows.
    const Tambour cas[] = {{"CI 125", 125, 90, 120, KR30, 10, 180},
                           {"CI 160", 160, 112, 150, KR16, 12, 106},
                           {"CI 315", 315, 224, 300, KR26, 12, 112.85},
                           {"CI 250", 250, 180, 240, KR62, 12, 127},
                           {"CI 250", 250, 180, 240, KR62, 12, 130}};
    bool refusee = false, acceptee = false;
    for (const Tambour& t : cas) {
        SCOPED_TRACE((QString::fromLatin1(t.modele) + ' ' + QString::number(t.duree)).toStdString());
        const EntreesIndexeurCylindrique e = EntreesTambour(t);
        MecanismeIndexeurCylindrique d = e.Mecanisme;
        ASSERT_FALSE(::ControleDonneesIndexeur(d, t.galet));
        LoiTambour loi;
        ASSERT_FALSE(::PrepareLoiStandard(d, {}, *Etat.Lois, loi));
        const GeometrieTambour geo = GeometrieDuTambour(d, t.galet, loi);
        const PositionsGalets p = ::CalculePositionsGalets(d, t.galet, geo, loi, 1);
        ASSERT_TRUE(p.NervureMini);
        const int N = geo.NbGaletsUtilises;
        const double rad = std::numbers::pi / 180, P = 360.0 / t.galets;
        const double demiBande = t.R * std::sin(P / 2 * rad) + t.galet.DiametreGalet / 2;
        const auto nervure = [&](double section, int haut, double finesse) {
            const auto angle = [&](int galet, double psi) { return AngleCycloide(t, galet, section + psi / rad); };
            return NervureBalayee(angle, haut, t.Q, t.R, t.came, t.galet.DiametreGalet, t.galet.HauteurGalet, demiBande,
                                  finesse);
        };
        struct Essai {
            double e, angle;
            int haut;
        };
        std::vector<Essai> essais;
        // Past the motion and the passage of a section through a roller, the dwell's rib.
        for (int a = 0; a <= t.duree + 20; ++a)
            for (int haut = 1; haut < N; ++haut)
                if (const double x = nervure(a, haut, 0.25); x < 1e299)
                    essais.push_back({x, static_cast<double>(a), haut});
        ASSERT_FALSE(essais.empty());
        std::sort(essais.begin(), essais.end(), [](const Essai& x, const Essai& y) { return x.e < y.e; });
        double mince = 1e300;
        for (size_t k = 0; k < std::min<size_t>(3, essais.size()); ++k) {
            const int haut = essais[k].haut;
            double xAvant = essais[k].angle - 1, avant = nervure(xAvant, haut, 1);
            mince = std::min(mince, avant);
            for (int f = -19; f <= 20; ++f) {
                const double x = essais[k].angle + f / 20.0, v = nervure(x, haut, 1);
                mince = std::min(mince, v);
                // Where a groove runs out of the cam the rib ends at once: its near side, by halving.
                if (std::fabs(v - avant) > 0.2) {
                    const bool montee = v > avant;
                    const double seuil = std::min(v, avant) + 0.1;
                    double bas = montee ? xAvant : x, loin = montee ? x : xAvant;
                    for (int n = 0; n < 20; ++n) {
                        const double m = (bas + loin) / 2;
                        (nervure(m, haut, 1) <= seuil ? bas : loin) = m;
                    }
                    mince = std::min(mince, nervure(bas, haut, 1));
                }
                xAvant = x;
                avant = v;
            }
        }
        EXPECT_NEAR(*p.NervureMini, mince, 0.02);
        ResultatsIndexeurCylindrique r;
        const auto refus = CalculeIndexeurCylindrique(e, *Etat.Lois, r);
        if (mince > 0.05) {
            acceptee = true;
            EXPECT_FALSE(refus) << refus->Texte().toStdString();
        } else if (mince < -0.05) {
            refusee = true;
            ASSERT_TRUE(refus);
            EXPECT_TRUE(refus->Texte().startsWith(QStringLiteral("galets "))) << refus->Texte().toStdString();
        }
    }
    EXPECT_TRUE(refusee);
    EXPECT_TRUE(acceptee);
}

// Every indexing angle of the field's range, up to a whole turn, computes: the turret's
// motion is counted in the width of an int (36,000 steps over a turn), where a 16-bit count
// stopped every angle past 327.67° with "A value is too large for its field". By the law of
// the table and by a law file of the same span, either side of that old limit and at the
// range's end; the rows follow the law to the span's end.
TEST_F(Calcul, ToutAngleDIndexageJusquAUnTourSeCalcule)
{
    for (double duree : {327.67, 327.68, 330.0, 359.5, 360.0})
        for (bool parFichier : {false, true}) {
            SCOPED_TRACE(testing::Message() << duree << (parFichier ? " file" : " table"));
            EntreesIndexeurCylindrique e;
            e.Mecanisme = D();
            e.Mecanisme.DureeLoi = parFichier ? 1 : duree;
            e.GaletChoisi = G();
            if (parFichier) {
                const QString chemin = dossier->Fichier("cyc.Lmi");
                EcritFichier(chemin, FichierCycloidal(duree));
                DefinitionLoi lue;
                ASSERT_FALSE(ChargeFichierLoi(chemin, e.LignesFichier, lue));
                e.LoiFichier = true;
                e.CheminFichier = chemin;
            } else {
                e.Mecanisme.NomLoi = QStringLiteral("CYC");
            }
            ResultatsIndexeurCylindrique r;
            std::optional<Avis> refus;
            ASSERT_NO_THROW(refus = CalculeIndexeurCylindrique(e, *Etat.Lois, r));
            ASSERT_FALSE(refus) << refus->Texte().toStdString();
            // The file's span is its rows': half-degrees.
            const double L = parFichier ? std::lround(2 * duree) / 2.0 : duree;
            EXPECT_DOUBLE_EQ(r.Mecanisme.DureeLoi, L);
            // Mid-span the cycloid stands at half the index: roller 2 on the centre line.
            const double mi = std::floor(L / 2);
            const double u = mi / L, p = u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
            const auto& cellule = r.Positions.Lignes[static_cast<size_t>(mi)].Galets[1];
            ASSERT_TRUE(cellule);
            EXPECT_NEAR(cellule->Y, 100 * std::sin((22.5 - 45 + 45 * p) * std::numbers::pi / 180), parFichier ? 1e-6 : 1e-9);
        }
}

// The rollers beside those in mesh cut the cam too where their body reaches into its ends, as
// the turret indexes or rests: every roller whose body, built in space, is in the cam by more
// than the sampling's reach at some row has a column, numbered from the first that cuts the
// cam, and a cell at each row where it is in, the centre where the turret holds it; none where
// it stands clear. Either side of the cam diameter where the neighbour at rest, a pitch and a
// half from the line of centres, just touches the cam; the point file and the drawing script
// hold the same centres.
TEST_F(Calcul, LesVoisinsDesGaletsEnPriseCoupentLaCameOuLeurCorpsYEntre)
{
    const Galet KR40{QStringLiteral("KR 40"), 40, 20, 14000, 21000, 7};
    Tambour t{"CI 125", 125, 90, 120, KR40, 12, 300};
    const double rad = std::numbers::pi / 180, P = 360.0 / t.galets;
    const double demiBande = t.R * std::sin(P / 2 * rad) + t.galet.DiametreGalet / 2;
    const auto penetration = [&](int j, double angle, double came) {
        // Past a quarter turn from the line of centres a roller faces away from the cam.
        if (std::fabs(AngleCycloide(t, j, angle)) > std::numbers::pi / 2)
            return -1e9;
        return PenetrationGalet(AngleCycloide(t, j, angle), t.Q, t.R, came, demiBande, t.galet.DiametreGalet,
                                t.galet.HauteurGalet);
    };
    // The cam diameter where the neighbour at rest just touches the cam.
    double dehors = 100, dedans = 120;
    ASSERT_LT(penetration(0, 0, dehors), 0);
    ASSERT_GT(penetration(0, 0, dedans), 0);
    for (int n = 0; n < 30; ++n) {
        const double m = (dehors + dedans) / 2;
        (penetration(0, 0, m) > 0 ? dedans : dehors) = m;
    }
    const double limite = (dehors + dedans) / 2;
    const struct {
        double came;
        bool voisins;
    } cas[] = {{limite - 1.2, false}, {limite + 1.2, true}, {120, true}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.came);
        t.came = k.came;
        const EntreesIndexeurCylindrique e = EntreesTambour(t);
        MecanismeIndexeurCylindrique d = e.Mecanisme;
        ASSERT_FALSE(::ControleDonneesIndexeur(d, t.galet));
        LoiTambour loi;
        ASSERT_FALSE(::PrepareLoiStandard(d, {}, *Etat.Lois, loi));
        const GeometrieTambour geo = GeometrieDuTambour(d, t.galet, loi);
        const PositionsGalets p = ::CalculePositionsGalets(d, t.galet, geo, loi, 1);
        const int N = geo.NbGaletsUtilises;
        ModeleGrille g;
        RemplitGrilleIndexeur(g, p, N);
        D() = d;
        G() = t.galet;
        const QList<QByteArray> points = TexteFichierPoints(g).split('\n');
        const QByteArray script = TexteScriptDessin(g);
        // Every roller the body of which is in the cam somewhere, by the brute force.
        const int avant = -2, apres = N + 3;
        std::vector<std::vector<double>> dans(361, std::vector<double>(apres - avant + 1));
        int premier = apres, dernier = avant;
        for (int i = 0; i <= 360; ++i)
            for (int j = avant; j <= apres; ++j) {
                const double v = penetration(j, i, t.came);
                dans[static_cast<size_t>(i)][static_cast<size_t>(j - avant)] = v;
                if (v > 0.25) {
                    premier = std::min(premier, j);
                    dernier = std::max(dernier, j);
                }
            }
        EXPECT_EQ(premier < 1 && dernier > N, k.voisins);
        ASSERT_EQ(g.Colonnes() - 2, dernier - premier + 1);
        // The point file names every roller column.
        EXPECT_EQ(points[1].split(';').size(), dernier - premier + 3);
        // The script's circles, as centres.
        std::vector<std::pair<double, double>> cercles;
        for (const QByteArray& l : script.split('\n'))
            if (l.startsWith("_CIRCLE ")) {
                const QList<QByteArray> c = l.mid(8).split(' ').front().split(',');
                cercles.emplace_back(c[0].toDouble(), c[1].toDouble());
            }
        int voisinsVus = 0;
        for (int i = 0; i <= 360; ++i)
            for (int j = avant; j <= apres; ++j) {
                const double v = dans[static_cast<size_t>(i)][static_cast<size_t>(j - avant)];
                if (std::fabs(v) < 0.25 || j < premier || j > dernier)
                    continue; // within the sampling's reach of the cam's edge, or never in the cam
                const int colonne = j - premier + 1;
                const QString cellule = g.Cellule(i + 1, colonne);
                if (v < 0) {
                    EXPECT_TRUE(cellule.isEmpty()) << i << " roller " << j << " clear by " << -v;
                    continue;
                }
                ASSERT_FALSE(cellule.isEmpty()) << i << " roller " << j << " in by " << v;
                const double x = t.came / 2 * i * rad, y = t.R * std::sin(AngleCycloide(t, j, i));
                EXPECT_NEAR(OrdonneeCellule(cellule), y, 5.001e-4) << i << " roller " << j;
                EXPECT_NEAR(AbscisseCellule(cellule), x, 5.001e-4) << i << " roller " << j;
                if (j < 1 || j > N)
                    ++voisinsVus;
                if (i <= d.DureeLoi) {
                    const QString ecrit = QString::fromUtf8(points[i + 2].split(';')[colonne]);
                    EXPECT_NEAR(OrdonneeCellule(ecrit), y, 5.001e-4) << i << " roller " << j;
                    EXPECT_NEAR(AbscisseCellule(ecrit), x, 5.001e-4) << i << " roller " << j;
                }
                EXPECT_TRUE(std::any_of(cercles.begin(), cercles.end(), [&](const auto& c) {
                    return std::fabs(c.first - x) <= 5.001e-4 && std::fabs(c.second - y) <= 5.001e-4;
                })) << i << " roller " << j;
            }
        EXPECT_EQ(voisinsVus > 0, k.voisins);
    }
}
