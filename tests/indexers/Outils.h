// What the indexer tests share: a program folder with its database, texts that name
// their own number, a recording printer.
#pragma once

#include "indexers/GrilleIndexeur.h"
#include "indexers/calc/CalculIndexeur.h"
#include "platform/Base.h"
#include "platform/Grille.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

class IndexeurTest : public ::testing::Test {
protected:
    std::unique_ptr<DossierProgramme> dossier;
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        TextesNumerotes();
        ImprimanteScriptee::Enregistre();
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        ImprimanteScriptee::Desactive();
        dossier.reset();
    }
    static std::vector<QString> Messages()
    {
        std::vector<QString> m;
        for (const auto& x : DialoguesScriptes::Messages())
            m.push_back(x.texte);
        return m;
    }
    static QString DernierMessage()
    {
        const auto& m = DialoguesScriptes::Messages();
        return m.empty() ? QString() : m.back().texte;
    }
};

// The drum indexer's steps on the program state's mechanism and roller, the pressure angle
// aside: the data checked, the law of the table, the grid as the window fills it; the band
// becomes twice the largest offset. Returns that offset.
inline double CalculeGrilleIndexeur(ModeleGrille& grille, int cote)
{
    MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
    const Galet& g = Etat.Indexeurs->GaletChoisi;
    EXPECT_FALSE(ControleDonneesIndexeur(d, g));
    LoiTambour loi;
    EXPECT_FALSE(PrepareLoiStandard(d, {}, *Etat.Lois, loi));
    Etat.Indexeurs->PointsLoiCylindrique = loi.ParDegre;
    const PositionsGalets p = CalculePositionsGalets(d, g, loi, cote);
    RemplitGrilleIndexeur(grille, p, d.NbGaletsUtilises);
    d.LargeurBande = 2 * p.OrdonneeMaxi;
    return p.OrdonneeMaxi;
}

// Two neighbouring rollers built in space, standing radially on a turret of radius R a pitch
// of 360°/n apart (the turret's plane is xz, the bisector of the two rollers x), as solid
// cylinders of diameter D and height H. The least distance between them: the first one's
// whole surface sampled, each point measured exactly to the second solid; a point inside it
// counts its depth below 0.
inline double EcartGaletsDansLEspace(double R, int n, double D, double H)
{
    const double a = std::acos(-1.0) / n, r = D / 2;
    const double ua[3] = {std::cos(a), 0, std::sin(a)}, ub[3] = {std::cos(a), 0, -std::sin(a)};
    const double v1[3] = {-std::sin(a), 0, std::cos(a)}, v2[3] = {0, 1, 0};
    const auto distance = [&](const double p[3]) {
        double axe = 0;
        for (int k = 0; k < 3; ++k)
            axe += (p[k] - R * ub[k]) * ub[k];
        double w2 = 0;
        for (int k = 0; k < 3; ++k) {
            const double w = p[k] - R * ub[k] - axe * ub[k];
            w2 += w * w;
        }
        const double hors = std::max(std::fabs(axe) - H / 2, 0.0), loin = std::max(std::sqrt(w2) - r, 0.0);
        if (hors > 0 || loin > 0)
            return std::hypot(hors, loin);
        return -std::min(H / 2 - std::fabs(axe), r - std::sqrt(w2));
    };
    double mini = 1e300;
    const auto point = [&](double le, double rayon, double phi) {
        double p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = (R + le) * ua[k] + rayon * (std::cos(phi) * v1[k] + std::sin(phi) * v2[k]);
        mini = std::min(mini, distance(p));
    };
    const int tours = 1440, hauteurs = 200, rayons = 40;
    for (int t = 0; t < tours; ++t) {
        const double phi = 2 * std::acos(-1.0) * t / tours;
        for (int h = 0; h <= hauteurs; ++h)
            point(-H / 2 + H * h / hauteurs, r, phi);
        for (int k = 0; k < rayons; ++k)
            for (double le : {-H / 2, H / 2})
                point(le, r * k / rayons, phi);
    }
    return mini;
}

// The same two rollers' inner rims where they face each other: their distance along the
// cam's axis (z), below 0 where they overlap.
inline double EcartBoutsInterieurs(double R, int n, double D, double H)
{
    const double a = std::acos(-1.0) / n;
    // The rim point of the first roller nearest the bisector: (R − H/2)·ua − r·v1, its z.
    const double z = (R - H / 2) * std::sin(a) - D / 2 * std::cos(a);
    return 2 * z;
}

// The rib a drum cam keeps between the grooves of two rollers, built in space by brute force.
// The cam's axis is y, the turret's axis is parallel to z through (Q, 0, 0); a roller at
// turret angle t is the solid cylinder of diameter D and height H whose axis runs from the
// turret's axis along (−cos t, sin t, 0), centred R from it. The cam section at hand stands
// in the plane z = 0 now; when the cam has turned a further psi it stands at angle psi, and
// its point at depth rho and height y is at (rho cos psi, y, rho sin psi). `angle(j, psi)`
// gives roller j's turret angle then. At each depth the upper roller's lowest point and the
// lower roller's highest over every psi the section meets them, found along the line by a
// search for a point inside and bisection to its edge; the rib is their difference, least
// over the depths from the cam's surface Dc / 2 down to where either groove ends.
template<class Angle>
double NervureBalayee(Angle angle, int haut, double Q, double R, double Dc, double D, double H)
{
    const double r = D / 2;
    const auto dedans = [&](double t, double rho, double psi, double y) {
        const double c[3] = {Q - R * std::cos(t), R * std::sin(t), 0};
        const double u[3] = {-std::cos(t), std::sin(t), 0};
        const double p[3] = {rho * std::cos(psi) - c[0], y - c[1], rho * std::sin(psi) - c[2]};
        const double long_ = p[0] * u[0] + p[1] * u[1] + p[2] * u[2];
        const double n2 = p[0] * p[0] + p[1] * p[1] + p[2] * p[2] - long_ * long_;
        return std::fabs(long_) <= H / 2 && n2 <= r * r;
    };
    // The extreme y inside roller j at (rho, psi): dessous its lowest, else its highest.
    const auto bord = [&](int j, double rho, double psi, bool dessous, double& y) {
        const double t = angle(j, psi);
        const double yc = R * std::sin(t), portee = H / 2 + r;
        double interieur = 0;
        bool trouve = false;
        for (int k = 0; k <= 40 && !trouve; ++k) {
            const double essai = yc - portee + 2 * portee * k / 40;
            if (dedans(t, rho, psi, essai)) {
                interieur = essai;
                trouve = true;
            }
        }
        if (!trouve)
            return false;
        double in = interieur, out = dessous ? yc - 2 * portee : yc + 2 * portee;
        // From the first point met, the lowest is below it; the highest lies past the last one.
        if (!dessous)
            for (int k = 40; k >= 0; --k) {
                const double essai = yc - portee + 2 * portee * k / 40;
                if (dedans(t, rho, psi, essai)) {
                    in = essai;
                    break;
                }
            }
        for (int n = 0; n < 40; ++n) {
            const double m = (in + out) / 2;
            (dedans(t, rho, psi, m) ? in : out) = m;
        }
        y = in;
        return true;
    };
    const auto nervure = [&](double rho) {
        const double zMax = std::min(r, rho);
        double bas = 1e300, hautB = -1e300;
        for (int k = 0; k <= 60; ++k) {
            const double psi = std::asin(zMax / rho * (-1 + 2.0 * k / 60));
            double y;
            if (bord(haut, rho, psi, true, y))
                bas = std::min(bas, y);
            if (bord(haut + 1, rho, psi, false, y))
                hautB = std::max(hautB, y);
        }
        return bas > 1e299 || hautB < -1e299 ? 1e300 : bas - hautB;
    };
    const double rhoBas = std::max(0.5, Q - std::hypot(R + H / 2, r)), rhoHaut = Dc / 2;
    double mince = 1e300, rhoMince = rhoHaut;
    for (int k = 0; k <= 40; ++k) {
        const double rho = rhoBas + (rhoHaut - rhoBas) * k / 40;
        const double e = nervure(rho);
        if (e < mince) {
            mince = e;
            rhoMince = rho;
        }
    }
    // Between the depths around the thinnest.
    const double pas = (rhoHaut - rhoBas) / 40;
    double a = std::max(rhoBas, rhoMince - pas), b = std::min(rhoHaut, rhoMince + pas);
    for (int n = 0; n < 20; ++n) {
        const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        if (nervure(m1) < nervure(m2))
            b = m2;
        else
            a = m1;
    }
    return std::min(mince, nervure((a + b) / 2));
}
