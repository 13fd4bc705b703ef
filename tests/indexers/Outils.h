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
