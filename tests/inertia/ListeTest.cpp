/*
 * Tests of the calculator's list of solids. AjouteObjet appends the computed panel as a row and
 * adds its four results to the totals. ReprendObjet removes the row chosen by Liste.Ligne, takes
 * its values off the totals and types them back into the panel. Most tests type a kind-17 solid
 * through Donnees, whose four results are the typed values, so the totals can be checked by plain
 * addition. Row 0 is the heading row, and a last test checks TexteDouble on its own.
 */
#include "Outils.h"

#include "platform/Erreurs.h"
#include "platform/Nombres.h"

#include <QFile>

namespace {

class Liste : public InertieTest {
protected:
    // A solid of kind 17, whose four results are typed as they are.
    static void Donnees(Calculateur& c, const QString& masse, const QString& J, const QString& Tf,
                        const QString& Tw, const QString& q = "1")
    {
        c.ChoisitSolide(17);
        // The ratio is always 1 and the fourth dimension is left empty, so the results are the
        // mass and the J, Tf and Tw typed.
        Saisit(c, q, "1", masse, {J, Tf, Tw, ""});
    }
    static std::array<QString, 4> Totaux(const Calculateur& c)
    {
        // Index 0 of Totaux holds a heading text (T1121 in the first test), so only indices 1 to 4
        // are results.
        return {c.Liste.Totaux[1], c.Liste.Totaux[2], c.Liste.Totaux[3], c.Liste.Totaux[4]};
    }
};

TEST_F(Liste, SOuvreAvecLesEntetesEtDesTotauxVides)
{
    Calculateur c;
    // A fresh calculator holds only the heading row, and its totals are empty texts. A list
    // emptied by removals instead shows "0", as the totals test checks.
    ASSERT_EQ(c.Liste.Lignes.size(), 1u);
    // The shown headings are texts of the working language.
    EXPECT_EQ(c.Liste.Lignes[0][1], "T192");
    EXPECT_EQ(c.Liste.Lignes[0][6], "T494");
    EXPECT_EQ(c.Liste.Lignes[0][2], "T343");
    EXPECT_EQ(c.Liste.Lignes[0][14], "N");
    EXPECT_EQ(c.Liste.Totaux[0], "T1121");
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{}));
}

// Nothing to add leaves list and totals as they are, and "+" says what is missing: the kind
// before one is chosen, then the first field the kind needs in tab order (a disc by its mass:
// the mass, before its diameter).
TEST_F(Liste, RienAAjouterLaisseToutEtDitCeQuiManque)
{
    DonneTexte(2290, QStringLiteral("T2290")); // beyond the numbered texts of the fixture
    Calculateur c;
    c.AjouteObjet();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte, "T2290");
    c.ChoisitSolide(1);
    // The focus is cleared so the check below sees the focus that AjouteObjet itself sets.
    c.Panneau.Focus.clear();
    c.AjouteObjet();
    EXPECT_EQ(c.Panneau.Focus, "Text3");
    // Once a kind is chosen, the refusal goes to the panel rather than to a dialog, which is why
    // the message count stays at 1.
    EXPECT_FALSE(c.Panneau.Refus.isEmpty());
    EXPECT_EQ(c.Liste.Lignes.size(), 1u);
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{}));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(Liste, LAjoutEcritLaLigneEtLesTotaux)
{
    Calculateur c;
    Donnees(c, "25", "0.46", "", "");
    c.AjouteObjet();
    ASSERT_EQ(c.Liste.Lignes.size(), 2u);
    const LigneListe& l = c.Liste.Lignes[1];
    // Column 1 is the mass, 2 is J, 3 and 4 are the two torques, 5 reads "True" for a mass typed
    // as a total, 6 is the quantity and 14 is the kind.
    const LigneListe attendu = {"", "25", "0.46", "0", "0", "True", "1", "1", "25", "1", "0.46", "", "", "", "17"};
    EXPECT_EQ(l, attendu);
    EXPECT_EQ(c.Liste.Icones[1], 21);
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"25", "0.46", "0", "0"}));
    // The added row becomes the selected one, so a ReprendObjet right after it takes that row back
    // without setting Ligne.
    EXPECT_EQ(c.Liste.Ligne, 1);
    // The panel is ready for the next solid of the same kind.
    EXPECT_EQ(Etat.TypeObjet, 17);
    EXPECT_EQ(c.Panneau.Text1.texte, "1");
    EXPECT_EQ(c.Panneau.Text3.texte, "");
    EXPECT_EQ(c.Panneau.Dimensions[0].texte, "");
    EXPECT_TRUE(c.Panneau.Dimensions[0].visible);
    EXPECT_EQ(c.Panneau.Lettres[0].legende, "T343");
    EXPECT_TRUE(c.Panneau.UnitesVisibles[0]);
    EXPECT_EQ(c.Panneau.Label14, "");
}

// The totals add the rows' values, not their rounded texts: three rows of 197.886 kg and
// 0.11276 kgm², listed as 197.89 and 0.113, total 593.658 and 0.33828 (shown 593.66 and
// 0.338), where the texts would add to 593.67 and 0.339.
TEST_F(Liste, LesTotauxAdditionnentLesValeursPasLesTextes)
{
    const double m = 197.886, j = 0.11276;
    Calculateur c;
    for (int n = 0; n < 3; ++n) {
        Donnees(c, "197.886", "0.11276", "", "");
        c.AjouteObjet();
    }
    ASSERT_EQ(c.Liste.Lignes.size(), 4u);
    EXPECT_EQ(c.Liste.Lignes[1][1], "197.89");
    EXPECT_EQ(c.Liste.Lignes[1][2], "0.113");
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{QString::number(3 * m, 'f', 2), QString::number(3 * j, 'f', 3), "0", "0"}));
    EXPECT_NE(Totaux(c)[0], QString::number(3 * 197.89, 'f', 2));
    EXPECT_NE(Totaux(c)[1], QString::number(3 * 0.113, 'f', 3));
    // Removing one row takes its value off: 2 × 197.886 = 395.772 shows as 395.77, where the
    // rounded texts would give 395.78.
    c.Liste.Ligne = 1;
    c.ReprendObjet();
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{QString::number(2 * m, 'f', 2), QString::number(2 * j, 'f', 3), "0", "0"}));
    EXPECT_NE(Totaux(c)[0], QString::number(2 * 197.89, 'f', 2));
}

TEST_F(Liste, LesTotauxTraversentAjoutsEtRetraitsJusquAZero)
{
    Calculateur c;
    Donnees(c, "25", "0.46", "1.1", "");
    c.AjouteObjet();
    Donnees(c, "3", "0.99", "0.7", "2.2");
    c.AjouteObjet();
    // 25 + 3 = 28, 0.46 + 0.99 = 1.45 and 1.1 + 0.7 = 1.8, while the second row alone gives the
    // working total of 2.2.
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"28", "1.45", "1.8", "2.2"}));
    c.Liste.Ligne = 1;
    c.ReprendObjet();
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"3", "0.99", "0.7", "2.2"}));
    ASSERT_EQ(c.Liste.Lignes.size(), 2u);
    // The remaining row moves up to index 1, so the same Ligne removes it next.
    EXPECT_EQ(c.Liste.Lignes[1][1], "3");
    c.Liste.Ligne = 1;
    c.ReprendObjet();
    // Emptied by removals, the totals read "0" rather than the empty texts of a fresh list.
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(c.Liste.Lignes.size(), 1u);
}

TEST_F(Liste, PlusPuisMoinsRendLeSolideTelQueSaisi)
{
    Calculateur c;
    c.ChoisitSolide(2);
    c.SelectionneMasseSpecifique();
    Saisit(c, "2", "2", "7800", {"", "400", "200", "50"});
    const auto resultats = Resultats(c);
    c.AjouteObjet();
    // With a specific mass chosen, column 5 reads "False".
    EXPECT_EQ(c.Liste.Lignes[1][5], "False");
    // ReprendObjet restores the row's own kind, not the kind chosen since.
    c.ChoisitSolide(1); // another kind meanwhile
    c.ReprendObjet();
    EXPECT_EQ(c.Liste.Lignes.size(), 1u);
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(Etat.TypeObjet, 2);
    EXPECT_EQ(c.Panneau.Image3, 5);
    EXPECT_FALSE(c.Panneau.MasseTotal);
    EXPECT_TRUE(c.Panneau.MasseSpecifique);
    EXPECT_EQ(c.Panneau.Label6, QStringLiteral("kg/m³"));
    EXPECT_EQ(c.Panneau.Text1.texte, "2");
    EXPECT_EQ(c.Panneau.Text2.texte, "2");
    EXPECT_EQ(c.Panneau.Text3.texte, "7800");
    EXPECT_EQ(c.Panneau.Dimensions[1].texte, "400");
    EXPECT_EQ(c.Panneau.Dimensions[2].texte, "200");
    EXPECT_EQ(c.Panneau.Dimensions[3].texte, "50");
    // The result labels equal those shown before the add.
    EXPECT_EQ(Resultats(c), resultats);
}

TEST_F(Liste, ModifierUneLigneLaRetireEtLaRajouteALaFin)
{
    Calculateur c;
    c.ChoisitSolide(16);
    Saisit(c, "1", "1", "5", {"400", "", "", ""}); // J = 0.8
    c.AjouteObjet();
    c.ChoisitSolide(6);
    Saisit(c, "1", "1", "6", {"", "500", "", ""}); // J = 0.5
    c.AjouteObjet();
    c.Liste.Ligne = 1;
    c.ReprendObjet();
    EXPECT_EQ(c.Panneau.Dimensions[0].texte, "400");
    c.Panneau.Text1.texte = "2";
    c.CalculeObjet();
    c.AjouteObjet();
    ASSERT_EQ(c.Liste.Lignes.size(), 3u);
    EXPECT_EQ(c.Liste.Lignes[1][14], "6");
    EXPECT_EQ(c.Liste.Lignes[2][14], "16");
    EXPECT_EQ(c.Liste.Lignes[2][6], "2");
    // After the quantity becomes 2, the disc's row re-enters at the end: 6 + 2 × 5 = 16 kg and 0.5
    // + 2 × 0.8 = 2.1.
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"16", "2.1", "0", "0"}));
}

TEST_F(Liste, LeMemeSolideDeuxFoisEstRetireUneFois)
{
    Calculateur c;
    for (int n = 0; n < 2; ++n) {
        Donnees(c, "4", "0.5", "", "");
        c.AjouteObjet();
    }
    // Both rows are equal, yet only row 2 goes, so one set of values comes off the totals.
    c.Liste.Ligne = 2;
    c.ReprendObjet();
    EXPECT_EQ(c.Liste.Lignes.size(), 2u);
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"4", "0.5", "0", "0"}));
}

TEST_F(Liste, LaLigneDEnteteNEstJamaisRetiree)
{
    Calculateur c;
    Donnees(c, "4", "0.5", "", "");
    c.AjouteObjet();
    c.Liste.Ligne = 0;
    c.ReprendObjet();
    EXPECT_EQ(c.Liste.Lignes.size(), 2u);
    c.Liste.Ligne = 7; // past the list
    c.ReprendObjet();
    EXPECT_EQ(c.Liste.Lignes.size(), 2u);
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"4", "0.5", "0", "0"}));
}

// A working torque may drive (an overhauling load): a negative working total is a signed
// result like any other, whatever the other rows and their order. Each row's own range
// keeps mass, inertia and friction at zero or more, so no total of those goes negative.
TEST_F(Liste, UnCoupleMoteurNegatifNeBloqueAucuneLigne)
{
    struct Ligne {
        const char *masse, *J, *Tf, *Tw;
    };
    struct Cas {
        const char* nom;
        std::vector<Ligne> lignes;
    };
    const Cas cas[] = {
        {"driving load, then friction", {{"", "", "", "-10"}, {"", "", "2", ""}}},
        {"friction, then a larger driving load", {{"", "", "2", ""}, {"", "", "", "-10"}}},
        {"a solid with friction and a driving load", {{"10", "1", "2", "-3"}}},
        {"driving load, then a solid", {{"", "", "", "-10"}, {"4", "0.5", "", ""}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Calculateur c;
        // Each case makes its own calculator, but the scripted messages persist across the loop,
        // so they are cleared for each case.
        DialoguesScriptes::Efface();
        std::array<double, 4> somme{};
        for (const Ligne& l : k.lignes) {
            Donnees(c, l.masse, l.J, l.Tf, l.Tw);
            c.AjouteObjet();
            somme[0] += Val(QString::fromLatin1(l.masse));
            somme[1] += Val(QString::fromLatin1(l.J));
            somme[2] += Val(QString::fromLatin1(l.Tf));
            somme[3] += Val(QString::fromLatin1(l.Tw));
        }
        // The streamed text is evaluated only when the expectation fails, that is, only when a
        // message exists.
        EXPECT_TRUE(Messages().empty()) << Messages()[0].texte.toStdString();
        EXPECT_EQ(c.Liste.Lignes.size(), k.lignes.size() + 1);
        const std::array<QString, 4> t = Totaux(c);
        for (int n = 0; n < 4; ++n)
            EXPECT_DOUBLE_EQ(Val(t[n]), somme[n]) << n;
        // The working total is negative in every case, yet each row was listed.
        EXPECT_LT(Val(t[3]), 0);
    }
}

TEST_F(Liste, DesResultatsQuiSAnnulentRestentUnSolide)
{
    Calculateur c;
    Donnees(c, "5", "", "", "-5");
    c.AjouteObjet();
    ASSERT_EQ(c.Liste.Lignes.size(), 2u);
    // Ligne was left at 1 by the add, so this call takes the row back even though its results sum
    // to zero.
    c.ReprendObjet();
    EXPECT_EQ(c.Liste.Lignes.size(), 1u);
    EXPECT_EQ(c.Panneau.Text3.texte, "5");
}

TEST_F(Liste, UnePetiteMasseEstListeeAvecLesChiffresMontres)
{
    Calculateur c;
    Donnees(c, "0.4", "0.2", "", "");
    // Label14 shows the mass result before the add.
    EXPECT_EQ(c.Panneau.Label14, "0.4");
    c.AjouteObjet();
    EXPECT_EQ(c.Liste.Lignes[1][1], "0.4");
    EXPECT_EQ(c.Liste.Lignes[1][2], "0.2");
}

TEST_F(Liste, UnRetraitQuiNePeutMontrerSonGenreNeChangeRien)
{
    Calculateur c;
    c.ChoisitSolide(18);
    Saisit(c, "1", "1", "100", {"", "200", "20", "0.1"});
    c.AjouteObjet();
    // The kind's picture file is deleted from the program folder the fixture prepared, so the
    // removal fails when it tries to show the kind.
    ASSERT_TRUE(QFile::remove(dossier->Fichier("Convoy.bmp")));
    EXPECT_THROW(c.ReprendObjet(), ErreurExecution);
    // The throw leaves the row and the totals as they were.
    EXPECT_EQ(c.Liste.Lignes.size(), 2u);
    EXPECT_EQ(Totaux(c), (std::array<QString, 4>{"120", "1.1", "9.81", "0"}));
}

TEST(TexteDouble, TexteSimpleDUnDouble)
{
    const std::pair<double, const char*> cas[] = {
        {0, "0"}, {25, "25"}, {0.46, "0.46"}, {-1.5, "-1.5"}, {0.00001, "1E-05"}, {1e15, "1E+15"}, {123456.789, "123456.789"}};
    for (const auto& [v, t] : cas)
        EXPECT_EQ(TexteDouble(v), QString::fromLatin1(t)) << v;
}

} // namespace
