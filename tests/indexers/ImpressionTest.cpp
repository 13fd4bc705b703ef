// The drum-cam printout through the recording printer.
#include "Outils.h"

#include "indexers/DessinDeveloppee.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "indexers/ImpressionIndexeur.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Grille.h"
#include "state/Etat.h"
#include "support/Pdf.h"
#include "study/LoisEtat.h"

#include <cmath>
#include <numbers>

namespace {

// Fixture that fills the grid with CalculeGrilleIndexeur from the data below. It keeps the
// returned maximum ordinate, which the drawing and its frame both take.
class Impression : public IndexeurTest {
protected:
    ModeleGrille grille;
    double ordonneeMaxi = 0;
    QString designation;
    void SetUp() override
    {
        IndexeurTest::SetUp();
        ChargeLois();
        // Roller of diameter 20; its radius of 10 is the +10 in the cam-edge check.
        Etat.Indexeurs->GaletChoisi = Galet{QStringLiteral("R20"), 20, 10, 1000, 1000, 0};
        MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
        d.Modele = QStringLiteral("M");
        // The chain sets all six fields to 100; Entraxe alone is then overridden on the next line.
        d.Entraxe = d.RayonTourelle = d.CapaciteArbreEntree = d.CameDiam = d.CameMaxLarg = 100;
        d.Entraxe = 130; // the turret within the centre distance, the rollers reaching the cam
        d.InertieTourelle = 0.01;
        // Eight rollers around the turret are 2π/8 apart, and the π/8 in the edge check is half of
        // that spacing.
        d.NbArrets = d.NbGalets = 8;
        // Positions 0 to 90 give the 91 table rows expected below.
        d.DureeLoi = 90;
        d.NomLoi = QStringLiteral("MS");
        d.CoefS = 0.5;
        ordonneeMaxi = CalculeGrilleIndexeur(grille, 1);
    }
    static const std::vector<DocumentImprime>& Documents() { return ImprimanteScriptee::Documents(); }
    // Counts table data rows as printed lines holding at least one digit and no letter. This
    // leaves out titles and headings; the bool adds 0 or 1.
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

TEST_F(Impression, PageDeDessinPuisTableSurOui)
{
    // The designation is queued first, then Oui to the question of printing the table as well.
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Came . . . "));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    // The font is set beforehand and checked after printing to be unchanged.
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
    // The legend in the working language.
    EXPECT_TRUE(texte.contains(Texte(671)));
    EXPECT_TRUE(texte.join('|').contains(Texte(670) + QStringLiteral(" <<<-----------")));

    // The cam edges: the outer edges of the two rollers at rest, k * 48.268 from the centre line.
    const double Wd = page.taille.width(), Hd = page.taille.height();
    // The frame is rebuilt from the page size minus the legend height, so milieu and echelle match
    // those of the printed drawing.
    const CadreDeveloppee cadre = CadreEcran(Wd, Hd - LegendePageMm, grille, GeometrieCalcul(ordonneeMaxi));
    const double m = cadre.milieu, k = cadre.echelle;
    std::vector<double> bords;
    for (const OperationImprimee& op : page.operations)
        if (op.genre == OperationImprimee::Trait && op.largeur == 3 && op.couleur == Imprimante::Couleur(4))
            bords.push_back(op.a.y());
    ASSERT_EQ(bords.size(), 2u);
    // sin(π/8) ≈ 0.38268, so 100·0.38268 + 10 ≈ 48.268 mm from the centre line, times the scale k.
    EXPECT_NEAR(std::fabs(bords[0] - m), k * (100 * std::sin(std::numbers::pi / 8) + 10), 1e-6);
    EXPECT_NEAR(std::fabs(bords[1] - m), k * (100 * std::sin(std::numbers::pi / 8) + 10), 1e-6);

    // The table: 91 rows of the indexing phase on one portrait page (3 rollers in mesh),
    // headed with the date and its title in the working language.
    EXPECT_EQ(Documents()[1].pages[0].orientation, OrientationPage::Portrait);
    QStringList tableau;
    for (const LigneImprimee& l : Documents()[1].pages[0].Lignes())
        tableau << l.texte;
    EXPECT_TRUE(tableau.join('|').contains(Texte(383))) << tableau.join('|').toStdString();
    EXPECT_TRUE(tableau.join('|').contains(Texte(669))) << tableau.join('|').toStdString();
    // DureeLoi 90 gives 91 rows, which fit on a single portrait page.
    EXPECT_EQ(Rangees(Documents()[1]), 91);
    EXPECT_EQ(Printer().FontName(), "Arial");
    EXPECT_EQ(Printer().FontSize(), 10);
}

// The drawing page read as printed: the whole turret on the page, and the legend (the
// designation, the hand, the sense of rotation) under the drawing, over none of its lines.
TEST_F(Impression, LaPageDeDessinGardeSaLegendeDegageeEtSaTourelleEntiere)
{
    QStringList mains;
    for (const bool droite : {true, false}) {
        SCOPED_TRACE(droite);
        ImpressionPdf pdf;
        DialoguesScriptes::AjouteSaisie(QStringLiteral("Came 12"));
        // Non, so only the drawing document is produced on each pass.
        DialoguesScriptes::AjouteReponse(Reponse::Non);
        ImprimeIndexeurCylindrique(grille, ordonneeMaxi, droite, designation);
        ASSERT_EQ(Documents().size(), 1u);
        const PageImprimee& page = Documents()[0].pages[0];
        // basDessin ends as the largest y reached by any line or circle. The y axis grows
        // downward, so every text must lie below it.
        double basDessin = 0;
        for (const OperationImprimee& op : page.operations) {
            if (op.genre == OperationImprimee::Trait)
                basDessin = std::max({basDessin, op.a.y(), op.b.y()});
            if (op.genre == OperationImprimee::Ellipse) {
                basDessin = std::max(basDessin, op.a.y() + op.b.y());
                // Ellipses are checked as centre a with radii b, so none may cross the left, right
                // or top edge of the page.
                EXPECT_GE(op.a.x() - op.b.x(), -1e-9) << "a circle cut by the left edge";
                EXPECT_LE(op.a.x() + op.b.x(), page.taille.width() + 1e-9);
                EXPECT_GE(op.a.y() - op.b.y(), -1e-9);
            }
        }
        QStringList textes;
        for (const OperationImprimee& op : page.operations)
            if (op.genre == OperationImprimee::Texte) {
                textes << op.texte;
                EXPECT_GT(op.a.y(), basDessin) << op.texte.toStdString();
                EXPECT_LE(op.ligneBase, page.taille.height());
            }
        // Four texts are expected: the hand is the second, and the third and fourth together form
        // the rotation line.
        ASSERT_EQ(textes.size(), 4);
        mains << textes[1];
        // Read back from the PDF: three legend lines at the foot of the page, in this order.
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int designationLue = LigneAvec(lignes, {QStringLiteral("Came 12")});
        ASSERT_GE(designationLue, 0);
        ASSERT_GE(lignes.size(), designationLue + 3);
        EXPECT_EQ(lignes[designationLue + 1].trimmed(), textes[1].trimmed());
        // The two rotation texts come back from the PDF as a single line.
        EXPECT_EQ(lignes[designationLue + 2].simplified(), (textes[2] + textes[3]).simplified());
    }
    ASSERT_EQ(mains.size(), 2);
    EXPECT_NE(mains[0], mains[1]); // right-hand and left-hand cams say so
}

TEST_F(Impression, SeptGaletsEnPriseImprimentDesPagesPaysageDe64Lignes)
{
    // With 7 rollers in mesh the pages are landscape with 64 rows each, so the 91 rows split into
    // 64 + 27 across two documents.
    Etat.Indexeurs->DonneesIndexeurCylindrique.NbGaletsUtilises = 7;
    // Reset before printing, since ImprimeTableau is called here on its own.
    Etat.LigneImpression = 0;
    ImprimeTableau(grille, QStringLiteral("Essai"));
    Printer().EndDoc();
    ASSERT_EQ(Documents().size(), 2u);
    EXPECT_EQ(Documents()[0].pages[0].orientation, OrientationPage::Paysage);
    EXPECT_EQ(Documents()[1].pages[0].orientation, OrientationPage::Paysage);
    EXPECT_EQ(Rangees(Documents()[0]), 64);
    EXPECT_EQ(Rangees(Documents()[1]), 27);
}

// The table's headings are printed whole in every language, the profile thickness's
// too, each over its column.
TEST_F(Impression, LesTitresDuTableauSontImprimesEntiers)
{
    // For each language the heading cells are rewritten with that language's texts. Column 0 gets
    // 770, each middle column 289 plus its index, and the last column 771 with " (mm)".
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        // Earlier languages' documents are cleared, so exactly one document is expected per pass.
        ImprimanteScriptee::Efface();
        const int colonnes = grille.Colonnes();
        ASSERT_GE(colonnes, 3);
        grille.DefinitCellule(0, 0, Texte(770));
        for (int j = 1; j + 1 < colonnes; ++j)
            grille.DefinitCellule(0, j, Texte(289) + QLatin1Char(' ') + QString::number(j));
        grille.DefinitCellule(0, colonnes - 1, Texte(771) + QStringLiteral(" (mm)"));
        Etat.LigneImpression = 0;
        ImprimeTableau(grille, QStringLiteral("Essai"));
        Printer().EndDoc();
        ASSERT_EQ(Documents().size(), 1u);
        QString entete, premiere;
        // entete keeps the heading line. premiere is the first non-blank line printed after the
        // heading.
        for (const LigneImprimee& l : Documents()[0].pages[0].Lignes()) {
            if (l.texte.contains(Texte(770)))
                entete = l.texte;
            else if (!entete.isEmpty() && premiere.isEmpty() && !l.texte.trimmed().isEmpty())
                premiere = l.texte;
        }
        ASSERT_FALSE(entete.isEmpty());
        ASSERT_FALSE(premiere.isEmpty());
        for (int j = 1; j < colonnes; ++j) {
            const QString titre = grille.Cellule(0, j);
            const qsizetype ou = entete.indexOf(titre);
            EXPECT_GE(ou, 0) << entete.toStdString() << " lacks " << titre.toStdString();
        }
        // The last column's values start under the start of its heading.
        const qsizetype titre = entete.indexOf(Texte(771));
        // The 20 characters of the first data row, starting at the thickness heading's column,
        // must not all be blank.
        const QString valeur = premiere.mid(titre, 20);
        EXPECT_FALSE(valeur.trimmed().isEmpty()) << premiere.toStdString();
    }
}

TEST_F(Impression, UneDernierePagePleineNeLaisseAucunEnteteSeul)
{
    Etat.Indexeurs->DonneesIndexeurCylindrique.NbGaletsUtilises = 7;
    Etat.Indexeurs->DonneesIndexeurCylindrique.DureeLoi = 63; // 64 rows: exactly one landscape page
    // This run must print a single document and no second one holding only headings.
    ImprimeTableau(grille, QStringLiteral("Essai"));
    Printer().EndDoc();
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_EQ(Rangees(Documents()[0]), 64);
}

// OK with no designation says that nothing is printed; Cancel only cancels.
TEST_F(Impression, UneDesignationVideNImprimeRien)
{
    // The first case is OK with nothing typed (an empty string); the second is Cancel (no value).
    for (std::optional<QString> saisie : {std::optional<QString>(QString()), std::optional<QString>()}) {
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteSaisie(saisie);
        ImprimeIndexeurCylindrique(grille, ordonneeMaxi, true, designation);
        EXPECT_TRUE(Documents().empty());
        if (saisie)
            EXPECT_EQ(DernierMessage(), Texte(674) + '\n' + Texte(675));
        else
            for (const auto& m : DialoguesScriptes::Messages())
                EXPECT_NE(m.texte, Texte(674) + '\n' + Texte(675));
    }
}

TEST_F(Impression, NonALaQuestionNImprimeQueLeDessin)
{
    DialoguesScriptes::AjouteSaisie(QStringLiteral("D1"));
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    // With droite false the legend must carry text 672, where the right-hand page carries 671.
    ImprimeIndexeurCylindrique(grille, ordonneeMaxi, false, designation);
    ASSERT_EQ(Documents().size(), 1u);
    QStringList texte;
    for (const LigneImprimee& l : Documents()[0].pages[0].Lignes())
        texte << l.texte;
    EXPECT_TRUE(texte.contains(Texte(672)));
}

} // namespace
