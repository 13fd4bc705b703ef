/*
 * Tests how ImprimeFeuilleInerties prints a solids list, by reading what the scripted printer
 * recorded: text lines, strokes, ellipses and bold captions. The fixture builds lists whose rows
 * all carry the same typed values and differ only in their kind code. Its helpers pick out of a
 * page the text lines, the horizontal frame sides and the figure captions. The tests cover the
 * refusal of empty lists, figure order, frame layout, the tables of each kind, page breaks, how
 * sketches sit in their frames, and real PDF output. Recordings build up until
 * ImprimanteScriptee::Efface, so tests that print more than once clear them between runs.
 */
#include "Outils.h"

#include "inertia/Croquis.h"
#include "inertia/ImprimeInerties.h"
#include "platform/Nombres.h"

#include <QDir>
#include <cmath>
#include <QTemporaryDir>
#include <numbers>

namespace {

class Feuille : public InertieTest {
protected:
    // A list whose rows carry the given kinds, each with typed values.
    static ListeSolides ListeDe(std::initializer_list<int> codes)
    {
        // Tests read the first pushed row as Lignes[1], so the list a Calculateur starts with
        // holds one entry before the rows added here.
        Calculateur c;
        for (int code : codes) {
            LigneListe l;
            // Cell 1 prints as the mass (12.) and cell 2 as the inertia (.46). Cell 6 is the first
            // table column, and cells 10 to 13 appear in the tables as R, D, d and H (50, 200,
            // 100, 30).
            l[1] = "12.";
            l[2] = ".46";
            l[3] = "0";
            l[4] = "0";
            l[5] = "True";
            l[6] = "1";
            l[7] = "1";
            l[8] = "12";
            l[9] = "1";
            l[10] = "50";
            l[11] = "200";
            l[12] = "100";
            l[13] = "30";
            // Cell 14 holds the kind code that picks the sketch and the table layout.
            l[14] = QString::number(code);
            c.Liste.Lignes.push_back(l);
            c.Liste.Icones.push_back(4);
        }
        // After the label key come mass, inertia and two torques, printed in that order against
        // T337, T492, T491 and T268.
        c.Liste.Totaux = {"T1121", "12", "0.46", "0", "0"};
        return c.Liste;
    }
    // These are all the documents recorded since the last Efface, so index 0 is the only one after
    // a single print.
    static const std::vector<DocumentImprime>& Documents() { return ImprimanteScriptee::Documents(); }
    static QStringList Lignes(const PageImprimee& p)
    {
        QStringList l;
        for (const LigneImprimee& ligne : p.Lignes())
            l << ligne.texte;
        return l;
    }
    static std::vector<OperationImprimee> Cadres(const PageImprimee& p)
    {
        // The frames: four strokes of exactly 50 and 38 mm drawn by the rectangle operation.
        std::vector<OperationImprimee> r;
        // A stroke is kept only if it is horizontal and exactly 50 mm long from a to b. Each frame
        // therefore gives its top and bottom sides and never its 38 mm verticals.
        for (const OperationImprimee& op : p.operations)
            if (op.genre == OperationImprimee::Trait && std::abs(op.b.x() - op.a.x() - 50) < 1e-9
                && std::abs(op.b.y() - op.a.y()) < 1e-9)
                r.push_back(op);
        return r;
    }
    // The box captions, bold, in drawing order.
    static QStringList Figures(const PageImprimee& p)
    {
        QStringList f;
        for (const OperationImprimee& op : p.operations)
            if (op.genre == OperationImprimee::Texte && op.gras && op.texte.startsWith("Fig"))
                f << op.texte;
        return f;
    }
    // Gives the first index at or after depuis whose text, with its margin trimmed off, starts
    // with debut, or -1 if none does.
    static int Indice(const QStringList& lignes, const QString& debut, int depuis = 0)
    {
        for (int i = depuis; i < lignes.size(); ++i)
            if (lignes[i].trimmed().startsWith(debut))
                return i;
        return -1;
    }
    // Ten spaces, expected at the start of every printed text line.
    const QString marge = QString(10, ' ');
};

TEST_F(Feuille, UneListeVideEstRefuseeSansTravailDImpression)
{
    Calculateur c;
    ImprimeFeuilleInerties(c.Liste);
    // A row whose kind cell is empty counts for nothing.
    ListeSolides l = ListeDe({1});
    l.Lignes[1][14] = "";
    ImprimeFeuilleInerties(l);
    // One message for each refused call: an empty list, and a list whose only row has no kind.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].texte, "T360");
    EXPECT_EQ(Messages()[0].icone, Icone::Exclamation);
    EXPECT_TRUE(Documents().empty());
}

TEST_F(Feuille, GenresPresentsDansLOrdreDeLeurPremiereLigne)
{
    // Each kind is listed at its first appearance, so the repeated 7 adds nothing.
    EXPECT_EQ(SolidesPresents(ListeDe({7, 1, 7, 3})), (std::vector<int>{7, 1, 3}));
}

TEST_F(Feuille, UnConeDonneUnCadreLesTotauxEtUneTable)
{
    ImprimeFeuilleInerties(ListeDe({5}));
    ASSERT_EQ(Documents().size(), 1u);
    ASSERT_EQ(Documents()[0].pages.size(), 1u);
    const PageImprimee& p = Documents()[0].pages[0];
    const auto cadres = Cadres(p);
    ASSERT_GE(cadres.size(), 1u);
    // The first frame's top-left corner sits 10 mm in from the page's left and top edges.
    EXPECT_EQ(cadres[0].a, QPointF(10, 10));
    const QStringList l = Lignes(p);
    // Heading: title, date, page number.
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l[0].startsWith(marge + "T437"));
    // The heading ends with the page label, the page number and a trailing space.
    EXPECT_TRUE(l[0].endsWith("T413  1 "));
    EXPECT_EQ(Figures(p), QStringList{"Fig 1"});
    const int totaux = Indice(l, "T490");
    ASSERT_GE(totaux, 0);
    // Labels are padded to 30 characters: the 4 characters of T337 plus 26 spaces, then " = " and
    // the value with its unit.
    const QString libelle = QStringLiteral("T337") + QString(26, ' ');
    EXPECT_EQ(l[Indice(l, "T337")], marge + libelle + " =  12 kg");
    EXPECT_EQ(l[Indice(l, "T492")], marge + "T492" + QString(26, ' ') + " =  0.46 kg·m²");
    // A torque total the window shows as 0 is printed 0, not 0.00.
    EXPECT_EQ(l[Indice(l, "T491")], marge + "T491" + QString(26, ' ') + " =  0 N·m");
    // The figure tables follow the totals block.
    const int titre = Indice(l, "T493");
    ASSERT_GT(titre, totaux);
    EXPECT_EQ(l[titre], marge + "T493  1");
    // Table of kind 5: quantity field closed at 5.
    EXPECT_EQ(l[titre + 1], marge + "T494 T495       T192    D      d      H    T343");
    EXPECT_EQ(l[titre + 2], marge + "     T496         kg    mm     mm     mm     kg·m²");
    EXPECT_EQ(l[titre + 3], marge + " 1   1          12.    200    100     30    .46");
}

TEST_F(Feuille, LesNumerosDeFigureSuiventLaPremiereLigneDeChaqueGenre)
{
    ImprimeFeuilleInerties(ListeDe({7, 1, 7, 3}));
    const QStringList l = Lignes(Documents()[0].pages[0]);
    EXPECT_EQ(Figures(Documents()[0].pages[0]), (QStringList{"Fig 1", "Fig 2", "Fig 3"}));
    // Each table title carries the figure number of its kind, so the tables come in figure order.
    const int t1 = Indice(l, "T493  1"), t2 = Indice(l, "T493  2"), t3 = Indice(l, "T493  3");
    ASSERT_TRUE(t1 > 0 && t2 > t1 && t3 > t2);
    // Table 1 is kind 7 (two solids), 2 kind 1, 3 kind 3.
    // Title, two heading lines, the rows (empty lines carry no text).
    EXPECT_EQ(t2 - t1, 3 + 2);
    EXPECT_EQ(t3 - t2, 3 + 1);
    // Kind 7 has D, d and H columns, and kind 1 only D and H.
    EXPECT_TRUE(l[t1 + 1].contains("D      d      H    T343"));
    EXPECT_TRUE(l[t2 + 1].contains("D      H    T343"));
}

TEST_F(Feuille, CadresParTroisSurUneLigne)
{
    ImprimeFeuilleInerties(ListeDe({1, 2, 3, 4}));
    const PageImprimee& p = Documents()[0].pages[0];
    std::vector<QPointF> coins;
    for (const OperationImprimee& op : Cadres(p))
        if (op.largeur == 1)
            coins.push_back(op.a);
    // Frames are 50 mm wide and start 65 mm apart: x = 10, 75, 140. The fourth wraps to y = 58,
    // which is 10 + 38 + 10 below the first row.
    const std::vector<QPointF> attendus = {{10, 10}, {75, 10}, {140, 10}, {10, 58}};
    // The top side of each frame, in drawing order (the sketches draw no 50 mm strokes).
    std::vector<QPointF> hauts;
    for (const QPointF& c : coins)
        if (std::find(attendus.begin(), attendus.end(), c) != attendus.end())
            hauts.push_back(c);
    EXPECT_EQ(hauts, attendus);
    // The totals come two lines under the fourth box, whose bottom is at 96 mm.
    for (const LigneImprimee& l : p.Lignes())
        if (l.texte.contains("T490")) {
            EXPECT_GT(l.y, 96);
            EXPECT_LT(l.y, 96 + 6 * 5.5);
        }
}

TEST_F(Feuille, FormatDesTotauxEtLargeurDesLegendes)
{
    ListeSolides l = ListeDe({9});
    l.Totaux = {"T1121", "250", "0.5", "1E-05", "-3"};
    // A 42-character label is printed cut to its first 30 characters.
    Etat.Textes[491] = QStringLiteral("A label much longer than thirty characters");
    ImprimeFeuilleInerties(l);
    const QStringList lignes = Lignes(Documents()[0].pages[0]);
    EXPECT_GE(lignes.indexOf(marge + "T337" + QString(26, ' ') + " =  250 kg"), 0);
    EXPECT_GE(lignes.indexOf(marge + "T492" + QString(26, ' ') + " =  0.5 kg·m²"), 0);
    // Each total as the window shows it: its own digits, never an exponent.
    EXPECT_GE(lignes.indexOf(marge + "A label much longer than thirt =  0.00001 N·m"), 0);
    EXPECT_GE(lignes.indexOf(marge + "T268" + QString(26, ' ') + " =  -3 N·m"), 0);
}

TEST_F(Feuille, TablesDeChaqueFamille)
{
    const struct {
        int code;
        const char* entete1;
        const char* entete2;
        const char* ligne;
    } cas[] = {
        {6, "T494 T495       T192    D      T343", "     T496         kg    mm       kg·m²",
         " 1     1      12.    200      .46"},
        {1, "T494 T495       T192    D      H    T343", "     T496         kg    mm     mm     kg·m²",
         " 1     1         12.    200    30     .46"},
        {20, "T494 T495       T192    D      d      T343", "     T496         kg    mm     mm      kg·m²",
         " 1   1          12.    200    100     .46"},
        {8, "T494 T495       T192    D      H       N   T343", "     T496         kg    mm     mm    T436   kg·m²",
         " 1     1      12.    200    30      50    .46"},
        {16, "T494 T495       T192    R      T343", "     T496         kg    mm      kg·m²",
         " 1     1      12.    50       .46"},
        {14, "T494 T495       T192    R      D    T343", "     T496         kg    mm     mm    kg·m²",
         " 1     1      12.    50     200     .46"},
        {10, "T494 T495       T192    R      D      H    T343", "     T496         kg    mm     mm     mm    kg·m²",
         " 1     1      12.    50     200    30    .46"},
        {11, "T494 T495       T192  R      D      d      H    T343", "     T496         kg    mm     mm     mm     mm     kg·m²",
         " 1     1      12.    50     200    100   30      .46"},
        {19, "T494 T495       T192    R      ß    T343", "     T496         kg    mm     T208    kg·m²",
         " 1     1      12.    50     30      .46"},
        {18, "T494 T495       T773      T772    f      D     T343", "     T496         kg       kg           mm      kg·m²",
         " 1   1          12       100   30     200     .46"},
        {17, "T494 T495       T192    T343     T344      T345", "     T496       kg      kg·m²    N·m       N·m",
         " 1     1        12.     .46      0         0"},
    };
    for (const auto& k : cas) {
        // Clearing before each case makes Documents()[0] the document of that kind alone.
        ImprimanteScriptee::Efface();
        ImprimeFeuilleInerties(ListeDe({k.code}));
        const QStringList l = Lignes(Documents()[0].pages[0]);
        const int t = Indice(l, "T493  1");
        // The kind code is streamed so that a failure names the case.
        ASSERT_GT(t, 0) << k.code;
        EXPECT_EQ(l[t + 1], marge + QString::fromUtf8(k.entete1)) << k.code;
        EXPECT_EQ(l[t + 2], marge + QString::fromUtf8(k.entete2)) << k.code;
        EXPECT_EQ(l[t + 3], marge + QString::fromUtf8(k.ligne)) << k.code;
    }
}

// A value longer than its field is printed whole and pushes the next one, one blank
// apart; the following fields line up again.
TEST_F(Feuille, LesValeursLonguesNeSontJamaisCoupees)
{
    ListeSolides l = ListeDe({2});
    // Cell 6 fills the first column, and six digits overflow its field.
    l.Lignes[1][6] = "123456";
    ImprimeFeuilleInerties(l);
    const QStringList lignes = Lignes(Documents()[0].pages[0]);
    const int t = Indice(lignes, "T493  1");
    EXPECT_EQ(lignes[t + 3], marge + " 123456 1       12.    200    100     30    .46");
}

TEST_F(Feuille, LaMasseEnTranslationDuConvoyeurEstCelleSaisie)
{
    // Three conveyors of 100 kg carried and 20.5 kg turning, listed through the panel.
    Calculateur c;
    // The conveyor is entered through the calculator's own panel, not through ListeDe.
    c.ChoisitSolide(18);
    Saisit(c, "3", "1", "100", {"", "200", "20.5", "0.1"});
    c.AjouteObjet();
    ASSERT_EQ(c.Liste.Lignes.size(), 2u);
    ImprimeFeuilleInerties(c.Liste);
    const QStringList lignes = Lignes(Documents()[0].pages[0]);
    // The row shows the values typed in (3, 1, 100, 20.5, 0.1, 200) and the inertia 3.308 computed
    // from them.
    EXPECT_EQ(lignes[Indice(lignes, "T493  1") + 3], marge + " 3   1          100      20.5  0.1    200     3.308");
}

TEST_F(Feuille, UneLigneQuiOuvreUnePageEstSuivieDeLEntete)
{
    // ListeDe with no codes gives the list with only its leading entry, so the rows added next
    // start at index 1.
    ListeSolides l = ListeDe({});
    for (int i = 0; i < 80; ++i)
        l = [&] {
            ListeSolides m = ListeDe({4});
            l.Lignes.push_back(m.Lignes[1]);
            l.Icones.push_back(4);
            return l;
        }();
    ImprimeFeuilleInerties(l);
    ASSERT_EQ(Documents().size(), 1u);
    const auto& pages = Documents()[0].pages;
    ASSERT_GE(pages.size(), 2u);
    const QStringList deux = Lignes(pages[1]);
    // The line that did not fit comes first, then the heading with the new number.
    ASSERT_GE(deux.size(), 3);
    // The row that crossed the page end is printed first on page 2, before the heading.
    EXPECT_TRUE(deux[0].startsWith(marge + " 1   1"));
    EXPECT_TRUE(deux[1].startsWith(marge + "T437"));
    EXPECT_TRUE(deux[1].endsWith("T413  2 "));
    int rangees = 0;
    for (const auto& p : pages)
        for (const QString& s : Lignes(p))
            rangees += s.startsWith(marge + " 1   1 ");
    EXPECT_EQ(rangees, 80);
}

TEST_F(Feuille, ImprimanteLaisseeDansLEtatDeLaFeuille)
{
    ImprimeFeuilleInerties(ListeDe({19, 17}));
    // The font and stroke width stay as the sheet set them.
    EXPECT_EQ(Printer().FontName(), "Courier New");
    EXPECT_EQ(Printer().FontSize(), 11);
    EXPECT_FALSE(Printer().FontBold());
    EXPECT_FALSE(Printer().FontUnderline());
    EXPECT_EQ(Printer().DrawWidth(), 1);
    // The document ended: the printer is back to its start values for the next one.
    EXPECT_EQ(Printer().ScaleMode(), EchelleImpression::Twips);
    EXPECT_FALSE(Printer().DocumentEnCours());
}

// The drawing operations that the sketch of one kind puts on the page, box at (10, 10).
std::vector<OperationImprimee> OperationsCroquis(int code)
{
    // Clears the recordings, draws in millimetres at width 1, and sets the box globals that
    // DessineCroquis reads. It ends the document so the page's operations can be read back.
    ImprimanteScriptee::Efface();
    Printer().ScaleMode(EchelleImpression::Millimetres);
    Printer().DrawWidth(1);
    XCroquis = 10;
    YCroquis = 10;
    LargeurCroquis = 50;
    HauteurCroquis = 38;
    {
        // The surface is current only inside this block, so the sketch is drawn onto the printer.
        SurfaceCourante s(SurfaceImprimante());
        DessineCroquis(code);
    }
    // Every sketch must leave the stroke width at 1, whatever widths it uses inside.
    EXPECT_EQ(Printer().DrawWidth(), 1) << code;
    Printer().EndDoc();
    return ImprimanteScriptee::Documents().at(0).pages.at(0).operations;
}

TEST_F(Feuille, ChaqueCroquisResteDansSonCadre)
{
    for (int code = 1; code <= 20; ++code) {
        // Kinds 6 to 9 and 20 keep 2 mm from the edges, the eccentric kinds 1 mm.
        const double marge = (code >= 6 && code <= 9) || code == 20 ? 2 : (code >= 10 && code <= 16 ? 1 : 0);
        // The frame is shrunk by the kind's margin, then widened by 1e-9 on each side so that
        // points lying exactly on the edge pass.
        const QRectF boite = QRectF(10, 10, 50, 38).adjusted(marge - 1e-9, marge - 1e-9, 1e-9 - marge, 1e-9 - marge);
        const auto ops = OperationsCroquis(code);
        ASSERT_GT(ops.size(), 8u) << code;
        auto dedans = [&](const QPointF& p) { return boite.contains(p); };
        for (const OperationImprimee& op : ops) {
            if (op.genre == OperationImprimee::Trait) {
                EXPECT_TRUE(boite.contains(op.a) && boite.contains(op.b)) << code;
            } else if (op.genre == OperationImprimee::Ellipse && !op.arc) {
                // A full ellipse has centre a and radii b, so its bounding box runs from a - b to
                // a + b.
                EXPECT_TRUE(dedans(op.a - op.b) && dedans(op.a + op.b)) << code;
            } else if (op.genre == OperationImprimee::Ellipse) {
                // An arc: points along it, counter-clockwise from its start.
                double etendue = op.fin - op.debut;
                // An arc that crosses angle zero has fin below debut. For example, debut 3π/2 and
                // fin π/2 give -π, corrected to π.
                if (etendue <= 0)
                    etendue += 2 * std::numbers::pi;
                for (int k = 0; k <= 32; ++k) {
                    const double a = op.debut + etendue * k / 32;
                    // The sine is negated because page y grows downward while the arc's angles run
                    // counter-clockwise.
                    EXPECT_TRUE(dedans(op.a + QPointF(op.b.x() * std::cos(a), -op.b.y() * std::sin(a)))) << code;
                }
            } else {
                EXPECT_TRUE(boite.contains(op.a)) << code; // letters and their dots
            }
        }
    }
}

TEST_F(Feuille, LesCroquisNeDependentPasDesSolides)
{
    ImprimeFeuilleInerties(ListeDe({8, 1}));
    const auto premiere = Documents()[0].pages[0].operations;
    ImprimanteScriptee::Efface();
    ListeSolides l = ListeDe({8, 1, 8});
    // Every row gets other dimensions, so any drawing that depended on them would differ.
    for (int r = 1; r <= 3; ++r) {
        l.Lignes[r][10] = "12";
        l.Lignes[r][11] = "500";
        l.Lignes[r][13] = "2";
    }
    ImprimeFeuilleInerties(l);
    const auto seconde = Documents()[0].pages[0].operations;
    auto dessins = [](const std::vector<OperationImprimee>& ops) {
        std::vector<std::pair<QPointF, QPointF>> r;
        for (const auto& op : ops)
            if (op.genre != OperationImprimee::Texte)
                r.push_back({op.a, op.b});
        return r;
    };
    EXPECT_EQ(dessins(premiere), dessins(seconde));
}

TEST_F(Feuille, LeTubeContientToutLeCylindreEtSonAlesageDansLaFaceFrontale)
{
    const auto cylindre = OperationsCroquis(3);
    const auto tube = OperationsCroquis(4);
    ASSERT_GT(tube.size(), cylindre.size());
    // The tube starts with exactly the cylinder's drawing, same points and widths, in the same
    // order.
    for (size_t i = 0; i < cylindre.size(); ++i) {
        EXPECT_EQ(tube[i].a, cylindre[i].a) << i;
        EXPECT_EQ(tube[i].b, cylindre[i].b) << i;
        EXPECT_EQ(tube[i].largeur, cylindre[i].largeur) << i;
    }
    const OperationImprimee& face = cylindre[0];
    // The one operation after the shared part is the bore: an ellipse on the front face's centre
    // with radii 2 × 5, inside the face's 3.2 × 8.
    const OperationImprimee& alesage = tube[cylindre.size()];
    ASSERT_EQ(alesage.genre, OperationImprimee::Ellipse);
    EXPECT_EQ(alesage.a, face.a);
    EXPECT_NEAR(alesage.b.x(), 2, 1e-9);
    EXPECT_NEAR(alesage.b.y(), 5, 1e-9);
    EXPECT_NEAR(face.b.x(), 3.2, 1e-9);
    EXPECT_NEAR(face.b.y(), 8, 1e-9);
}

TEST_F(Feuille, PointesDeFlecheEtSymboleDeRotation)
{
    ImprimanteScriptee::Efface();
    Printer().ScaleMode(EchelleImpression::Millimetres);
    Printer().DrawWidth(4);
    {
        SurfaceCourante s(SurfaceImprimante());
        FlecheGauche(10, 20);
        FlecheBas(10, 20);
        FlecheRotation(35, 15);
    }
    // The rotation symbol leaves the width at 1, even though it was 4 before the call.
    EXPECT_EQ(Printer().DrawWidth(), 1);
    Printer().EndDoc();
    const auto& ops = Documents()[0].pages[0].operations;
    ASSERT_EQ(ops.size(), 8u);
    // Each head has two 2 mm strokes 0.5 mm either side of the tip. The down arrow's strokes go up
    // toward y = 18 because page y grows downward.
    const std::pair<QPointF, QPointF> traits[] = {{{10, 20}, {12, 20.5}}, {{10, 20}, {12, 19.5}},
                                                  {{10, 20}, {10.5, 18}}, {{10, 20}, {9.5, 18}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ops[i].a, traits[i].first);
        EXPECT_EQ(ops[i].b, traits[i].second);
        EXPECT_EQ(ops[i].largeur, 4); // the heads keep the width they find
    }
    // The rotation symbol is a flat arc with radii 4 and 0.8, and it ends with a 6 mm vertical
    // stroke at width 1.
    EXPECT_EQ(ops[4].genre, OperationImprimee::Ellipse);
    EXPECT_TRUE(ops[4].arc);
    EXPECT_NEAR(ops[4].b.x(), 4, 1e-9);
    EXPECT_NEAR(ops[4].b.y(), 0.8, 1e-9);
    EXPECT_EQ(ops[7].a, QPointF(35, 12));
    EXPECT_EQ(ops[7].b, QPointF(35, 18));
    EXPECT_EQ(ops[7].largeur, 1);
}

TEST_F(Feuille, VraiPdfDUneFeuilleAvecChaqueGenre)
{
    QTemporaryDir sortie;
    // Output goes to a temporary directory that is removed when sortie goes out of scope.
    ImprimanteScriptee::VersPdf(sortie.path());
    ListeSolides l = ListeDe({});
    // One row of each kind 1 to 20, all in a single list.
    for (int code = 1; code <= 20; ++code) {
        ListeSolides m = ListeDe({code});
        l.Lignes.push_back(m.Lignes[1]);
        l.Icones.push_back(4);
    }
    ImprimeFeuilleInerties(l);
    const QStringList fichiers = ImprimanteScriptee::FichiersPdf();
    ASSERT_EQ(fichiers.size(), 1);
    const QByteArray pdf = LitFichier(fichiers[0]);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 5000);
    // Twenty boxes need seven rows: the last ones go to a second page.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}

} // namespace
