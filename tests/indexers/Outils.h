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
