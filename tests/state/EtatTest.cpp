// The program state: a copy of it is a copy of everything it holds, the study and the
// indexers' inputs included, and a reset empties them.
#include "camdesign/calc/EtudeCame.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"

#include <gtest/gtest.h>

namespace {

class EtatCopie : public ::testing::Test {
protected:
    void TearDown() override { ReinitialiseEtat(); }
};

// File > Open keeps the earlier state aside and puts it back when the new study does not
// compute: the copy must not share the study with the state it was taken from.
TEST_F(EtatCopie, UneCopieGardeSaPropreEtudeEtSesIndexeurs)
{
    Etat.Came->PivotX = 120;
    Etat.Came->PointsLoi.assign(3, PointLoi{});
    Etat.Came->PointsLoi[2].Force = 7;
    Etat.Indexeurs->Precontrainte = 15;
    Etat.NomFichier = QStringLiteral("avant.Cam");
    const EtatProgramme avant = Etat;

    Etat.Came->PivotX = 80;
    Etat.Came->PointsLoi[2].Force = 9;
    Etat.Indexeurs->Precontrainte = 20;
    EXPECT_EQ(avant.Came->PivotX, 120);
    EXPECT_EQ(avant.Came->PointsLoi[2].Force, 7);
    EXPECT_EQ(avant.Indexeurs->Precontrainte, 15);

    Etat = avant;
    EXPECT_EQ(Etat.Came->PivotX, 120);
    EXPECT_EQ(Etat.Came->PointsLoi[2].Force, 7);
    EXPECT_EQ(Etat.Indexeurs->Precontrainte, 15);
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("avant.Cam"));
    // Put back as a value: changing the state again leaves the kept copy alone.
    Etat.Came->PivotX = 1;
    EXPECT_EQ(avant.Came->PivotX, 120);
    EXPECT_NE(&*Etat.Came, &*avant.Came);
}

TEST_F(EtatCopie, LaRemiseAZeroVideLEtudeEtLesIndexeurs)
{
    Etat.Came->Type = TypeCame::Angulaire;
    Etat.Came->PointsLoi.assign(5, PointLoi{});
    Etat.Indexeurs->PointsLoiCylindrique.assign(5, PointCinematique{});
    Etat.Indexeurs->GaletChoisi.DiametreGalet = 19;
    ReinitialiseEtat();
    EXPECT_TRUE(Etat.Came->Type == TypeCame::Aucun);
    EXPECT_TRUE(Etat.Came->PointsLoi.empty());
    EXPECT_TRUE(Etat.Indexeurs->PointsLoiCylindrique.empty());
    EXPECT_EQ(Etat.Indexeurs->GaletChoisi.DiametreGalet, 0);
}

} // namespace
