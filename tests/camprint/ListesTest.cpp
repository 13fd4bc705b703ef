/*
 * Tests the printed point lists: the law table, the forces table and the conjugate table of a cam.
 * Each test fills `Etat.Came` through `Points`, runs one print routine, then reads the pages
 * recorded by the scripted printer through the fixture's readers. Together they check how many
 * pages a table takes, the footers, the per-type column headers and how the numeric columns line
 * up. They also check that a page break outside a table carries no table header over.
 */
#include "Outils.h"
#include "camdesign/calc/EtudeCame.h"

#include <QRegularExpression>

#include "camprint/ImpressionCames.h"

namespace {

// Fixture adding a cam builder and the expected footer text to the shared printout fixture.
class Listes : public ImpressionTest {
protected:
    // A cam of `n` points whose values tell their index.
    static void Points(int n, const QString& type)
    {
        Etat.Came->Type = *TypeCameDeNom(QString(type));
        Etat.Came->NbPoints = n;
        // Each array holds n + 1 entries because the loop fills indices 0 through n; the totals
        // test still finds only n printed rows.
        Etat.Came->PointsLoi.assign(n + 1, PointLoi{});
        Etat.Came->PointsAngulaires.assign(n + 1, PointCinematique{});
        Etat.Came->PointsAngulairesConjugues.assign(n + 1, PointCinematique{});
        for (int i = 0; i <= n; ++i) {
            Etat.Came->PointsLoi[i].AngleCame = i;
            // The values trace back to their row: point 25 has position 52.5 and force 2500.
            Etat.Came->PointsLoi[i].Position = 50 + i / 10.0;
            Etat.Came->PointsLoi[i].Force = 100 * i;
        }
    }
    static QString Pied(int page, int total)
    {
        // The footer is 40 blanks, the numbered text, then page and total with a trailing blank,
        // e.g. Pied(2, 6) gives "T413 2  /  6 ".
        return B(40) + QStringLiteral("T413 %1  /  %2 ").arg(page).arg(total);
    }
};

TEST_F(Listes, PagesCompteesDepuisLesVraisSauts)
{
    struct Cas {
        int depart, lignes, entete, pages;
    };
    // These counts match the real split of the 360-row print below: 55 rows on the first page and
    // 62 on each later one. A row that exactly fills a page still opens the next page, so 55 rows
    // already give two pages and 117 = 55 + 62 give three. For 3600 rows: 3600 − 55 = 62 × 57 +
    // 11, giving 59 pages.
    const Cas cas[] = {
        {10, 0, 3, 1},   {10, 10, 3, 1},  {10, 54, 3, 1},  {10, 55, 3, 2},  {10, 56, 3, 2},
        {10, 116, 3, 2}, {10, 117, 3, 3}, {10, 360, 3, 6}, {10, 720, 3, 12}, {10, 3600, 3, 59},
        {7, 10, 0, 1},   {7, 58, 0, 2},   {7, 122, 0, 2},  {7, 123, 0, 3},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PagesTableau(c.depart, c.lignes, c.entete), c.pages)
            << c.depart << " " << c.lignes << " " << c.entete;
}

TEST_F(Listes, UneTableDeLoiDe360LignesRemplitSixPagesAvecLeursPiedsDePage)
{
    Points(360, QStringLiteral("Lineaire"));
    ImprimePointsLoi();
    ASSERT_EQ(Documents().size(), 1u);
    const DocumentImprime& d = Documents()[0];
    ASSERT_EQ(d.pages.size(), 6u);
    // 55 + 4 × 62 + 57 = 360 rows.
    const int rangees[] = {55, 62, 62, 62, 62, 57};
    for (int p = 0; p < 6; ++p) {
        const QStringList l = Lignes(d.pages[p]);
        EXPECT_EQ(Rangees(l), rangees[p]) << "page " << p + 1;
        EXPECT_EQ(l.last(), Pied(p + 1, 6)) << "page " << p + 1;
        // Everything printed fits the page: no page was started by the printer itself.
        const auto lignes = d.pages[p].Lignes();
        // An 11-point line (the size SetUp sets) is 11 × 25.4 / 72 ≈ 3.88 mm tall, so the bottom
        // of the last line must lie within the page height.
        EXPECT_LE(lignes.back().y + 11 * 25.4 / 72, d.pages[p].taille.height());
    }
    EXPECT_EQ(Etat.NbPagesImpression, 6);
    // The state is left on the last page, numbered one below the page count.
    EXPECT_EQ(Etat.PageImpression, 5);
    EXPECT_EQ(Etat.TableauImpression, 1);
}

TEST_F(Listes, LesTotauxTiennentPour720LignesEtLesTablesCourtes)
{
    struct Cas {
        int points;
        bool forces;
        int pages;
    };
    for (const Cas c : {Cas{720, false, 12}, Cas{720, true, 12}, Cas{10, false, 1}, Cas{10, true, 1},
                        Cas{55, false, 2}, Cas{117, true, 3}}) {
        // Clearing the recorded documents keeps each case's print at index 0.
        ImprimanteScriptee::Efface();
        Points(c.points, QStringLiteral("Cylindrique"));
        // Each case restarts at the top of a page, as the first print does.
        Etat.LigneImpression = 0;
        c.forces ? ImprimePointsForces() : ImprimePointsLoi();
        ASSERT_EQ(Documents().size(), 1u);
        const DocumentImprime& d = Documents()[0];
        ASSERT_EQ(static_cast<int>(d.pages.size()), c.pages) << c.points;
        for (int p = 0; p < c.pages; ++p)
            EXPECT_EQ(Lignes(d.pages[p]).last(), Pied(p + 1, c.pages)) << c.points << " page " << p + 1;
        // Summing the figure-only lines of all pages checks that no row is lost or printed twice
        // at a page break.
        int total = 0;
        for (const PageImprimee& p : d.pages)
            total += Rangees(Lignes(p));
        EXPECT_EQ(total, c.points);
    }
}

TEST_F(Listes, UneDerniereLigneQuiFinitUnePageNeLaisseQueLEnTeteEtLePiedDePage)
{
    Points(55, QStringLiteral("Lineaire"));
    ImprimePointsLoi();
    const DocumentImprime& d = Documents()[0];
    ASSERT_EQ(d.pages.size(), 2u);
    const QStringList l = Lignes(d.pages[1]);
    // The page a full 55-row page opens repeats the three header lines and carries the footer,
    // with no row left to print.
    EXPECT_EQ(l, QStringList({B(10) + "T147" + B(12) + "T289", B(10) + "T155      T76     T157      T241",
                              B(10) + "T173" + B(7) + "mm      m/s       m/s²", Pied(2, 2)}));
}

TEST_F(Listes, EntetePuisEnTeteDeChaqueTypeDeCame)
{
    struct Cas {
        QString type;
        QStringList entete;
    };
    const Cas cas[] = {
        // A single cam's first column is its angle: "cam", "angle", degrees, one above the
        // other; the conjugate table's is the point's number, its last two the distances
        // from the cam centre to each roller, as the window's grid heads them.
        {"Angulaire",
         {B(10) + "T147" + B(12) + "T289" + B(30) + "T438",
          B(10) + "T155" + B(6) + "T76" + B(3) + "T157" + B(4) + "T241" + B(10) + "T246" + B(6) + "T157" + B(5)
              + "T241",
          B(10) + "T173" + B(7) + "mm    m/s     m/s²           T173    rad/s    rad/s²"}},
        {"Lineaire",
         {B(10) + "T147" + B(12) + "T289", B(10) + "T155      T76     T157      T241",
          B(10) + "T173" + B(7) + "mm      m/s       m/s²"}},
        {"Cylindrique",
         {B(10) + "T147" + B(12) + "T289", B(10) + "T155      T244  T157    T241",
          B(10) + "T173" + B(7) + "mm    m/s     m/s²"}},
        {"Oscillation",
         {B(10) + "T147" + B(12) + "T438", B(10) + "T155      T246     T157    T241",
          B(10) + "T173" + B(5) + "T173      rad/s    rad/s²"}},
        {"ConjuguesOscillation",
         {B(28) + "T438" + B(28) + "T147",
          B(10) + "T439   T246     T157      T241" + B(10) + "R G1" + B(9) + "R G2",
          B(16) + "T173      rad/s       rad/s²           mm        mm"}},
    };
    for (const Cas& c : cas) {
        ImprimanteScriptee::Efface();
        Points(3, c.type);
        // Only the conjugate type has its own print routine; every other type goes through the law
        // table.
        c.type == "ConjuguesOscillation" ? ImprimePointsLoiConjuguees() : ImprimePointsLoi();
        const QStringList l = Lignes(Documents()[0].pages[0]);
        ASSERT_GE(l.size(), 6) << c.type.toStdString();
        // The first line begins the same way as in the page-header test: 30 blanks, the file name
        // set in SetUp, 5 blanks, then a numbered text.
        EXPECT_TRUE(l[0].startsWith(B(30) + "Essai.Lin" + B(5) + "T383  ")) << l[0].toStdString();
        EXPECT_EQ(l[1], B(20) + "T466");
        EXPECT_EQ(l.mid(2, 3), c.entete) << c.type.toStdString() << "\n" << l.mid(2, 3).join('|').toStdString();
    }
}

TEST_F(Listes, LEnteteNeMetQueLeNomDEtudeEnGrasSouligne)
{
    EntetePage(QStringLiteral("Titre"));
    // Ending the document is what makes the page appear in `Documents()`.
    Printer().EndDoc();
    const PageImprimee& p = Documents()[0].pages[0];
    std::vector<OperationImprimee> textes = Operations(p, OperationImprimee::Texte);
    ASSERT_EQ(textes.size(), 5u);
    // The third text is left unchecked.
    EXPECT_TRUE(textes[0].gras && !textes[0].souligne && textes[0].taille == 12); // 30 blanks
    EXPECT_TRUE(textes[1].gras && textes[1].souligne && textes[1].texte == "Essai.Lin");
    EXPECT_TRUE(!textes[3].gras && !textes[3].souligne && textes[3].taille == 12); // the date
    EXPECT_TRUE(textes[4].gras && textes[4].texte == B(20) + "Titre");
    // The header occupies four lines; printing it leaves the font at the 11 points SetUp chose.
    EXPECT_EQ(Etat.LigneImpression, 4);
    EXPECT_EQ(Printer().FontSize(), 11);
}

TEST_F(Listes, LesLignesAlignentLeursCasesADroite)
{
    Points(1, QStringLiteral("Angulaire"));
    PointLoi& p = Etat.Came->PointsLoi[1];
    p.AngleCame = 12.5;
    p.Position = -3.5;
    p.Vitesse = 0;
    p.Acceleration = 1234.567;
    p.Force = 12345.678;
    p.Couple = -7;
    Etat.Came->PointsAngulaires[1] = {5, -0.25, 123456.7};
    ImprimePointsLoi();
    Etat.LigneImpression = 0;
    ImprimePointsForces();
    ASSERT_EQ(Documents().size(), 2u);
    // Columns after the 7-blank margin are 8, 10, 8, 8, 15, 9 and 10 wide, each value
    // right-aligned with two decimals. For example, 1234.567 prints as " 1234.57".
    const QString loi = B(7) + "   12.50" + "     -3.50" + "    0.00" + " 1234.57" + B(11) + "5.00" + "    -0.25"
        + " 123456.70";
    EXPECT_TRUE(Lignes(Documents()[0].pages[0]).contains(loi));
    // In the forces table the columns are angle 8, force 15 and torque 8 wide.
    const QString force = B(7) + "   12.50" + "       12345.68" + "   -7.00";
    EXPECT_TRUE(Lignes(Documents()[1].pages[0]).contains(force));
}

// A value wider than its column is printed whole: it takes the blanks before it, one
// blank at least from its neighbour, and the next columns line up again.
TEST_F(Listes, UneValeurTropLargeNEstJamaisCoupee)
{
    Points(2, QStringLiteral("Angulaire"));
    PointLoi& p = Etat.Came->PointsLoi[1];
    p = PointLoi{};
    p.AngleCame = 1;
    p.Position = 1835.68068;
    p.Vitesse = -1234.5;
    p.Acceleration = -12345.678;
    p.Force = -1234567.891;
    p.Couple = -12345.678;
    Etat.Came->PointsAngulaires[1] = {-962.82, -0.25, 3123.04651};
    // Point 2 takes the same wide values as point 1 but gets its own angle and small angular
    // values, so it serves as the ordinary row that follows.
    Etat.Came->PointsLoi[2] = p;
    Etat.Came->PointsLoi[2].AngleCame = 2;
    Etat.Came->PointsAngulaires[2] = {5, 1, 2};
    ImprimePointsLoi();
    Etat.LigneImpression = 0;
    ImprimePointsForces();
    ASSERT_EQ(Documents().size(), 2u);
    const QStringList loi = {"1.00", "1835.68", "-1234.50", "-12345.68", "-962.82", "-0.25", "3123.05"};
    const QStringList force = {"1.00", "-1234567.89", "-12345.68"};
    for (const auto& [document, attendu] : {std::pair{0, loi}, std::pair{1, force}}) {
        const QStringList lignes = Lignes(Documents()[document].pages[0]);
        // The wide row is the one whose first cell is 1.00 after leading blanks.
        const int i = static_cast<int>(lignes.indexOf(QRegularExpression(QStringLiteral("^ +1\\.00 .*"))));
        ASSERT_GE(i, 0) << lignes.join('\n').toStdString();
        // Splitting on blanks yields each value whole, so a cell wider than its column was neither
        // cut nor run into its neighbour.
        EXPECT_EQ(lignes[i].split(' ', Qt::SkipEmptyParts), attendu) << lignes[i].toStdString();
        // The next row is back in its columns: the right ends are those of an ordinary row.
        if (document == 0) {
            const QString suivante = lignes[i + 1];
            // 7 + 8 + 10 + 8 + 8 + 15 = 56 is where the fifth column ends in an ordinary row; the
            // 5.00 of point 2 must end there.
            EXPECT_EQ(suivante.indexOf(QStringLiteral("5.00")) + 4, 7 + 8 + 10 + 8 + 8 + 15) << suivante.toStdString();
        }
    }

    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    // Three entries cover points 0 through 2, the same range `Points(2, …)` gave the other arrays.
    Etat.Came->PointsAngulairesConjugues.assign(3, PointCinematique{});
    Etat.Came->PointsAngulairesConjugues[1] = {1835.68068, -962.82, -12345.678};
    Etat.Came->PointsLoi[1].RayonGuide = 1234567.891;
    Etat.Came->PointsLoi[1].RayonSuiveur = 50;
    ImprimanteScriptee::Efface();
    ImprimePointsLoiConjuguees();
    const QStringList lignes = Lignes(Documents()[0].pages[0]);
    const int i = static_cast<int>(lignes.indexOf(QRegularExpression(QStringLiteral("^ +1 .*"))));
    ASSERT_GE(i, 0);
    // The conjugate table prints the point number as an integer and every value with three
    // decimals.
    EXPECT_EQ(lignes[i].split(' ', Qt::SkipEmptyParts),
              QStringList({"1", "1835.681", "-962.820", "-12345.678", "1234567.891", "50.000"}))
        << lignes[i].toStdString();
}

TEST_F(Listes, LesLignesConjugueesAlignentLeursChampsAGauche)
{
    Points(3, QStringLiteral("ConjuguesOscillation"));
    Etat.Came->PointsAngulairesConjugues[3] = {12.3456, -1.5, 0};
    Etat.Came->PointsLoi[3].RayonGuide = 45.5;
    Etat.Came->PointsLoi[3].RayonSuiveur = 50;
    ImprimePointsLoiConjuguees();
    // Each value opens its field and blanks pad its right side. For example, 12.3456 is rounded to
    // "12.346" and then followed by 3 blanks.
    const QString ligne = B(10) + "3" + B(6) + "12.346" + B(3) + "-1.500" + B(4) + "0.000" + B(12) + "45.500" + B(4)
        + "50.000";
    EXPECT_TRUE(Lignes(Documents()[0].pages[0]).contains(ligne));
}

TEST_F(Listes, UneFinDePageHorsTableNeRepeteAucunEnTeteDUneTablePrecedente)
{
    Points(360, QStringLiteral("Lineaire"));
    ImprimePointsLoi();
    // A data sheet long enough to need a second page.
    Etat.Came->NbSegments = 60;
    // Index 0 stays unused; segments 1 to 60 hold the data.
    Etat.Came->Segments.assign(61, SegmentLoi{});
    for (int i = 1; i <= 60; ++i) {
        Etat.Came->Segments[i].Duree = 6;
        Etat.Came->Segments[i].NomLoi = QStringLiteral("MS");
    }
    Etat.LigneImpression = 0;
    ImprimeDonneesLineaire();
    ASSERT_EQ(Documents().size(), 2u);
    const DocumentImprime& fiche = Documents()[1];
    ASSERT_EQ(fiche.pages.size(), 2u);
    const QStringList page1 = Lignes(fiche.pages[0]);
    // The data sheet's footer carries the page number but no total.
    EXPECT_EQ(page1.last(), B(40) + "T413 1 ");
    const QStringList page2 = Lignes(fiche.pages[1]);
    for (const QString& l : page2) {
        EXPECT_FALSE(l.contains("T289") || l.contains("T439") || l.contains("m/s")) << l.toStdString();
        EXPECT_FALSE(l.contains("T413")) << l.toStdString();
    }
    // No table is open once the data sheet has printed.
    EXPECT_EQ(Etat.TableauImpression, 0);
}

} // namespace
