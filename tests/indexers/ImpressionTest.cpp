// The drum-cam printout through the recording printer.
#include "Outils.h"

#include "indexers/CalculIndexeur.h"
#include "indexers/ImpressionIndexeur.h"
#include "laws/Lois.h"
#include "platform/Grille.h"

#include <cmath>

namespace {

class Impression : public IndexeurTest {
protected:
    ModeleGrille grille;
    double ordonneeMaxi = 0;
    QString designation;
    void SetUp() override
    {
        IndexeurTest::SetUp();
        ChargeLois();
        Etat.GaletChoisi = Galet{QStringLiteral("R20"), 20, 10, 1000, 1000, 0};
        MecanismeIndexeurCylindrique& d = Etat.DonneesIndexeurCylindrique;
        d.Modele = QStringLiteral("M");
        d.Entraxe = d.RayonTourelle = d.CapaciteArbreEntree = d.CameDiam = d.CameMaxLarg = 100;
        d.InertieTourelle = 0.01;
        d.NbArrets = d.NbGalets = 8;
        d.DureeLoi = 90;
        d.NomLoi = QStringLiteral("MS");
        d.CoefS = 0.5;
        ASSERT_FALSE(ControleDonneesIndexeur());
        ASSERT_TRUE(PrepareLoiStandard({}));
        ordonneeMaxi = CalculePositionsGalets(grille, 1);
        EpaisseurProfil(grille, 1);
    }
    static const std::vector<DocumentImprime>& Documents() { return ImprimanteScriptee::Documents(); }
    static int Rangees(const DocumentImprime& d)
    {
        int n = 0;
        for (const PageImprimee& p : d.pages)
            for (const LigneImprimee& l : p.Lignes()) {
                bool lettre = false, chiffre = false;
                for (QChar c : l.texte) {
                    lettre |= c.isLetter();
                    chiffre |= c.isDigit();
                }
                n += chiffre && !lettre;
            }
        return n;
    }
};

TEST_F(Impression, DrawingPageThenTableOnYes)
{
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Came . . . "));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Printer().FontName(QStringLiteral("Arial"));
    Printer().FontSize(10);
    ImprimeIndexeurCylindrique(grille, ordonneeMaxi, true, designation);
    EXPECT_EQ(designation, "Came . . . ");
    ASSERT_EQ(Documents().size(), 2u);
    const PageImprimee& page = Documents()[0].pages[0];
    EXPECT_EQ(page.orientation, OrientationPage::Paysage);
    QStringList texte;
    for (const LigneImprimee& l : page.Lignes())
        texte << l.texte;
    EXPECT_TRUE(texte.join('|').contains("Came . . . ")) << texte.join('|').toStdString();
    EXPECT_TRUE(texte.contains("Came à droite"));
    EXPECT_TRUE(texte.join('|').contains("Sens de rotation de la came <<<-----------"));

    // The cam edges: the outer edges of the two rollers at rest, k * 48.268 from the centre line.
    const double Wd = page.taille.width(), Hd = page.taille.height(), m = Hd / 2;
    const double k = std::min((Wd - 4) / 360, (Hd - 4) / (2 * ordonneeMaxi));
    std::vector<double> bords;
    for (const OperationImprimee& op : page.operations)
        if (op.genre == OperationImprimee::Trait && op.largeur == 3 && op.couleur == Imprimante::Couleur(4))
            bords.push_back(op.a.y());
    ASSERT_EQ(bords.size(), 2u);
    EXPECT_NEAR(std::fabs(bords[0] - m), k * (100 * std::sin(M_PI / 8) + 10), 1e-6);
    EXPECT_NEAR(std::fabs(bords[1] - m), k * (100 * std::sin(M_PI / 8) + 10), 1e-6);

    // The table: 91 rows of the indexing phase on one portrait page (3 rollers in mesh).
    EXPECT_EQ(Documents()[1].pages[0].orientation, OrientationPage::Portrait);
    EXPECT_EQ(Rangees(Documents()[1]), 91);
    EXPECT_EQ(Printer().FontName(), "Arial");
    EXPECT_EQ(Printer().FontSize(), 10);
}

TEST_F(Impression, SevenRollersInMeshPrintLandscapePagesOf64Rows)
{
    Etat.DonneesIndexeurCylindrique.NbGaletsUtilises = 7;
    Etat.LigneImpression = 0;
    ImprimeTableau(grille, QStringLiteral("Essai"));
    Printer().EndDoc();
    ASSERT_EQ(Documents().size(), 2u);
    EXPECT_EQ(Documents()[0].pages[0].orientation, OrientationPage::Paysage);
    EXPECT_EQ(Documents()[1].pages[0].orientation, OrientationPage::Paysage);
    EXPECT_EQ(Rangees(Documents()[0]), 64);
    EXPECT_EQ(Rangees(Documents()[1]), 27);
}

TEST_F(Impression, FullLastPageLeavesNoHeadingAlone)
{
    Etat.DonneesIndexeurCylindrique.NbGaletsUtilises = 7;
    Etat.DonneesIndexeurCylindrique.DureeLoi = 63; // 64 rows: exactly one landscape page
    ImprimeTableau(grille, QStringLiteral("Essai"));
    Printer().EndDoc();
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_EQ(Rangees(Documents()[0]), 64);
}

TEST_F(Impression, EmptyDesignationPrintsNothing)
{
    for (std::optional<QString> saisie : {std::optional<QString>(QString()), std::optional<QString>()}) {
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteSaisie(saisie);
        ImprimeIndexeurCylindrique(grille, ordonneeMaxi, true, designation);
        EXPECT_TRUE(Documents().empty());
        EXPECT_EQ(DernierMessage(), Texte(674) + '\n' + Texte(675));
    }
}

TEST_F(Impression, NoOnTheQuestionPrintsTheDrawingOnly)
{
    DialoguesScriptes::AjouteSaisie(QStringLiteral("D1"));
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    ImprimeIndexeurCylindrique(grille, ordonneeMaxi, false, designation);
    ASSERT_EQ(Documents().size(), 1u);
    QStringList texte;
    for (const LigneImprimee& l : Documents()[0].pages[0].Lignes())
        texte << l.texte;
    EXPECT_TRUE(texte.contains("Came à gauche"));
}

} // namespace
