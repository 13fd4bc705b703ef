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
    const GeometrieTambour geo = GeometrieDuTambour(d, g, loi);
    const PositionsGalets p = CalculePositionsGalets(d, g, geo, loi, cote);
    RemplitGrilleIndexeur(grille, p, geo.NbGaletsUtilises);
    d.AngleEntreGalets = geo.Pas;
    d.NbGaletsUtilises = geo.NbGaletsUtilises;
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
    const auto point = [&](double le, double rayon, double cosinus, double sinus) {
        double p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = (R + le) * ua[k] + rayon * (cosinus * v1[k] + sinus * v2[k]);
        mini = std::min(mini, distance(p));
    };
    // The second roller is the first's mirror across z = 0, so it lies below the height
    // opposite the first's lowest point, and no point of the first is nearer to it than its
    // height above that. A circle of the surface whose lowest point stands farther above it
    // than the least distance found holds no nearer point: skipped, the least stays the same.
    // The circles facing the second roller come first, so the least is found early.
    const double plusHautB = -((R - H / 2) * std::sin(a) - r * std::cos(a));
    const int tours = 1440, hauteurs = 200, rayons = 40;
    for (int i = 0; i < tours; ++i) {
        const int t = (tours / 2 + (i % 2 ? (i + 1) / 2 : tours - i / 2)) % tours;
        const double phi = 2 * std::acos(-1.0) * t / tours;
        const double cosinus = std::cos(phi), sinus = std::sin(phi);
        const double plusBas = (R - H / 2) * std::sin(a) + std::min(0.0, r * cosinus * std::cos(a));
        if (plusBas - plusHautB > mini + 1e-6)
            continue;
        for (int h = 0; h <= hauteurs; ++h)
            point(-H / 2 + H * h / hauteurs, r, cosinus, sinus);
        for (int k = 0; k < rayons; ++k)
            for (double le : {-H / 2, H / 2})
                point(le, r * k / rayons, cosinus, sinus);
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
// lower roller's highest over every psi the section meets them, where the section's line
// along y meets the solid; the rib is their difference, least over the depths from the
// cam's surface Dc / 2 down to where either groove ends.
// A groove whose facing edge lies past the cam's end (demiBande from its middle) at a depth
// is not cut there: no rib at that depth. `finesse` multiplies the number of depths and of
// cam turns tried at each.
template<class Angle>
double NervureBalayee(Angle angle, int haut, double Q, double R, double Dc, double D, double H,
                      double demiBande = 1e300, double finesse = 1)
{
    const int tours = std::max(4, static_cast<int>(60 * finesse)), profondeurs = std::max(4, static_cast<int>(40 * finesse));
    const double r = D / 2;
    // The extreme y inside roller j at (rho, psi): dessous its lowest, else its highest. The
    // line of the section's points along y meets the solid cylinder where it lies within the
    // two end planes (linear in y) and within the radius of the axis (quadratic in y).
    const auto bord = [&](int j, double rho, double psi, bool dessous, double& y) {
        const double t = angle(j, psi);
        const double c[3] = {Q - R * std::cos(t), R * std::sin(t), 0};
        const double u[3] = {-std::cos(t), std::sin(t), 0};
        const double a[3] = {rho * std::cos(psi) - c[0], -c[1], rho * std::sin(psi) - c[2]};
        const double au = a[0] * u[0] + a[1] * u[1] + a[2] * u[2], aa = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
        double lo = -1e300, hi = 1e300;
        if (std::fabs(u[1]) > 1e-12) {
            lo = (-H / 2 - au) / u[1];
            hi = (H / 2 - au) / u[1];
            if (lo > hi)
                std::swap(lo, hi);
        } else if (std::fabs(au) > H / 2) {
            return false;
        }
        const double qa = 1 - u[1] * u[1], qb = 2 * (a[1] - au * u[1]), qc = aa - au * au - r * r;
        if (qa < 1e-12) {
            if (qc > 0)
                return false;
        } else {
            const double disc = qb * qb - 4 * qa * qc;
            if (disc < 0)
                return false;
            lo = std::max(lo, (-qb - std::sqrt(disc)) / (2 * qa));
            hi = std::min(hi, (-qb + std::sqrt(disc)) / (2 * qa));
        }
        if (lo > hi)
            return false;
        y = dessous ? lo : hi;
        return true;
    };
    const auto nervure = [&](double rho) {
        const double zMax = std::min(r, rho);
        double bas = 1e300, hautB = -1e300;
        for (int k = 0; k <= tours; ++k) {
            const double psi = std::asin(zMax / rho * (-1 + 2.0 * k / tours));
            double y;
            if (bord(haut, rho, psi, true, y))
                bas = std::min(bas, y);
            if (bord(haut + 1, rho, psi, false, y))
                hautB = std::max(hautB, y);
        }
        return bas > 1e299 || hautB < -1e299 || bas > demiBande || hautB < -demiBande ? 1e300 : bas - hautB;
    };
    const double rhoBas = std::max(0.5, Q - std::hypot(R + H / 2, r)), rhoHaut = Dc / 2;
    double mince = 1e300, rhoMince = rhoHaut;
    double rhoAvant = rhoBas, eAvant = 1e300;
    for (int k = 0; k <= profondeurs; ++k) {
        const double rho = rhoBas + (rhoHaut - rhoBas) * k / profondeurs;
        const double e = nervure(rho);
        if (e < mince) {
            mince = e;
            rhoMince = rho;
        }
        // A groove leaving the cam's end at some depth between two tried: that depth, by halving.
        if (k > 0 && (e >= 1e300) != (eAvant >= 1e300)) {
            double dedans = e < 1e300 ? rho : rhoAvant, dehors = e < 1e300 ? rhoAvant : rho;
            for (int n = 0; n < 30; ++n) {
                const double m = (dedans + dehors) / 2;
                (nervure(m) < 1e300 ? dedans : dehors) = m;
            }
            mince = std::min(mince, nervure(dedans));
        }
        rhoAvant = rho;
        eAvant = e;
    }
    if (mince >= 1e300)
        return mince;
    // Between the depths around the thinnest.
    const double pas = (rhoHaut - rhoBas) / profondeurs;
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

// How far a roller at turret angle t reaches into a drum cam at that instant, built in space
// as in NervureBalayee (the cam's axis y, its ends at ±demiBande, its radius Dc / 2): the most,
// over the roller's solid body, of the least of the point's distances inside the cam's ends and
// inside its radius; above 0 it cuts the cam, below it stands clear. Sampled through the body
// along its axis and across it in the turret's plane, so within about 0.2 mm: a point out of
// that plane by b stands where the one in it does along the cam's axis and farther from it
// (hypot(x, b) >= |x|), so it never reaches deeper and the plane's points give the most.
inline double PenetrationGalet(double t, double Q, double R, double Dc, double demiBande, double D, double H)
{
    const double r = D / 2;
    const double c[2] = {Q - R * std::cos(t), R * std::sin(t)};
    const double u[2] = {-std::cos(t), std::sin(t)}, v1[2] = {std::sin(t), std::cos(t)};
    double plus = -1e300;
    const int hauteurs = 160, travers = 80;
    for (int h = 0; h <= hauteurs; ++h) {
        const double l = -H / 2 + H * h / hauteurs;
        for (int k = 0; k <= travers; ++k) {
            const double a = -r + 2 * r * k / travers;
            if (a * a > r * r)
                continue;
            const double x = c[0] + l * u[0] + a * v1[0], y = c[1] + l * u[1] + a * v1[1];
            plus = std::max(plus, std::min(demiBande - std::fabs(y), Dc / 2 - std::fabs(x)));
        }
    }
    return plus;
}
