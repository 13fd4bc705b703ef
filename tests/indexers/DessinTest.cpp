// The developed cam's framing: the page and the window's picture hold the whole drawing.
#include "Outils.h"

#include "indexers/DessinDeveloppee.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "laws/Lois.h"
#include "platform/Grille.h"
#include "state/Etat.h"
#include "study/LoisEtat.h"

#include <algorithm>
#include <vector>

namespace {

// Records the circles drawn on a surface of a given size.
class SurfaceRelevee : public SurfaceDeveloppee {
public:
    SurfaceRelevee(double l, double h) : l(l), h(h) {}
    double Largeur() const override { return l; }
    double Hauteur() const override { return h; }
    void Trait(double, double, double, double, const QColor&, int) override {}
    void Cercle(double x, double y, double rayon, const QColor&, int) override { cercles.push_back({x, y, rayon}); }
    struct C {
        double x, y, r;
    };
    std::vector<C> cercles;

private:
    double l, h;
};

class Dessin : public IndexeurTest {
protected:
    ModeleGrille grille;
    double ordonneeMaxi = 0;
    void Calcule(double diametreCame, int cote)
    {
        ChargeLois();
        Etat.Indexeurs->GaletChoisi = Galet{QStringLiteral("R20"), 20, 10, 1000, 1000, 0};
        MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
        d.Modele = QStringLiteral("M");
        d.Entraxe = d.RayonTourelle = d.CapaciteArbreEntree = d.CameMaxLarg = 100;
        // The rollers' ends clear of the 100 N·m shaft (radius 11.54) at mid-index, and at
        // rest bearing over their whole height on every cam drawn, down to Ø 60.
        d.Entraxe = 117;
        d.CameDiam = diametreCame;
        d.InertieTourelle = 0.01;
        d.NbArrets = d.NbGalets = 8;
        d.DureeLoi = 90;
        d.NomLoi = QStringLiteral("MS");
        d.CoefS = 0.5;
        ordonneeMaxi = CalculeGrilleIndexeur(grille, cote);
    }
};

TEST_F(Dessin, LImageTientToutLeDessinEtRemplitUnCote)
{
    const struct {
        double came;
        int cote;
        double largeur, hauteur;
    } cas[] = {{100, 1, 160, 80}, {100, -1, 160, 80}, {300, 1, 160, 110}, {60, 1, 80, 160}};
    for (const auto& k : cas) {
        Calcule(k.came, k.cote);
        SurfaceRelevee s(k.largeur, k.hauteur);
        DessineDeveloppee(s, grille, ordonneeMaxi, false);
        ASSERT_GT(s.cercles.size(), 3u);
        double gauche = 1e9, droite = -1e9, haut = 1e9, bas = -1e9;
        for (const auto& c : s.cercles) {
            gauche = std::min(gauche, c.x - c.r);
            droite = std::max(droite, c.x + c.r);
            haut = std::min(haut, c.y - c.r);
            bas = std::max(bas, c.y + c.r);
        }
        EXPECT_GE(gauche, -1e-9) << k.came;
        EXPECT_LE(droite, k.largeur + 1e-9) << k.came;
        EXPECT_GE(haut, -1e-9) << k.came;
        EXPECT_LE(bas, k.hauteur + 1e-9) << k.came;
        // Fitted, not merely inside: the drawing spans the picture less its margins one way.
        EXPECT_TRUE(std::fabs((droite - gauche) - (k.largeur - 4)) < 1e-6 || std::fabs((bas - haut) - (k.hauteur - 4)) < 1e-6)
            << k.came << " " << droite - gauche << " x " << bas - haut;
    }
}

// The page is fitted as the picture is, above the band of its legend: the whole turret
// on the page, none of the drawing in the band.
TEST_F(Dessin, LaPageTientTouteLaTourelleAuDessusDeSaLegende)
{
    Calcule(100, 1);
    const double l = 277, h = 190;
    SurfaceRelevee s(l, h);
    DessineDeveloppee(s, grille, ordonneeMaxi, true);
    ASSERT_FALSE(s.cercles.empty());
    const CadreDeveloppee c = CadreEcran(l, h - LegendePageMm, grille, GeometrieCalcul(ordonneeMaxi));
    // The turret first, folded into the development with its rollers at rest on the origin
    // line (its axis R·cos 22.5° before it), then every circle inside the page.
    EXPECT_DOUBLE_EQ(s.cercles[0].x, c.origine - c.echelle * 100 * std::cos(std::numbers::pi / 8));
    EXPECT_DOUBLE_EQ(s.cercles[0].y, c.milieu);
    EXPECT_DOUBLE_EQ(s.cercles[0].r, c.echelle * 100);
    for (const auto& k : s.cercles) {
        EXPECT_GE(k.x - k.r, -1e-9);
        EXPECT_LE(k.x + k.r, l + 1e-9);
        EXPECT_GE(k.y - k.r, -1e-9);
        EXPECT_LE(k.y + k.r, h - LegendePageMm + 1e-9);
    }
}

} // namespace
