// The shipped language table: every text number present and worded in the three
// built-in languages, within its own Longueur and the widths that printouts and grids
// give it.
#include "support/Support.h"

#include "platform/Base.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The highest text number the programs use.
constexpr int DernierTexte = 708;
const QStringList Langues = {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")};

struct Ligne {
    int longueur = -1;
    QStringList textes;
};

std::map<int, Ligne> LitTable(Base* base)
{
    std::map<int, Ligne> lignes;
    Recordset* rs = base->OuvreTable(QStringLiteral("Idiomas"));
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        Ligne l;
        l.longueur = rs->Champ(QStringLiteral("Longueur")).toString().toInt();
        for (const QString& langue : Langues) {
            const QVariant v = rs->Champ(langue);
            l.textes << (v.isNull() ? QString() : v.toString());
        }
        const int n = rs->Champ(QStringLiteral("Numero")).toInt();
        EXPECT_EQ(lignes.count(n), 0u) << "number " << n << " twice";
        lignes[n] = l;
    }
    return lignes;
}

class TextesDonnees : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = dossier.OuvreBase();
        lignes = LitTable(base);
    }
    DossierProgramme dossier;
    Base* base = nullptr;
    std::map<int, Ligne> lignes;
};

TEST_F(TextesDonnees, ColonnesIntegrees)
{
    const QStringList colonnes = base->Colonnes(QStringLiteral("Idiomas"));
    ASSERT_GE(colonnes.size(), 5);
    EXPECT_EQ(colonnes[0], QStringLiteral("Numero"));
    EXPECT_EQ(colonnes[1], QStringLiteral("Longueur"));
    // The fourth column is the fallback language.
    EXPECT_EQ(colonnes[3], QStringLiteral("English"));
    for (const QString& langue : Langues)
        EXPECT_TRUE(colonnes.contains(langue)) << langue.toStdString();
}

TEST_F(TextesDonnees, ChaqueNumeroUneFoisSansTrou)
{
    EXPECT_EQ(lignes.size(), static_cast<size_t>(DernierTexte));
    for (int n = 1; n <= DernierTexte; ++n)
        EXPECT_EQ(lignes.count(n), 1u) << "number " << n << " missing";
    EXPECT_EQ(lignes.begin()->first, 1);
    EXPECT_EQ(lignes.rbegin()->first, DernierTexte);
}

TEST_F(TextesDonnees, TextesPresentsEtDansLeurLongueur)
{
    const QRegularExpression chiffres(QStringLiteral("^\\s*[0-9]+\\s*$"));
    const QRegularExpression generique(QStringLiteral("^\\s*Text(e|o)?\\s*[0-9]+\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const auto& [n, l] : lignes) {
        for (int i = 0; i < Langues.size(); ++i) {
            const QString& t = l.textes[i];
            const std::string ou = "text " + std::to_string(n) + " in " + Langues[i].toStdString();
            EXPECT_FALSE(t.trimmed().isEmpty()) << ou << " is empty";
            EXPECT_LE(t.size(), l.longueur) << ou << " is longer than its Longueur " << l.longueur;
            EXPECT_FALSE(chiffres.match(t).hasMatch()) << ou << " is only digits";
            EXPECT_FALSE(generique.match(t).hasMatch()) << ou << " is a placeholder: " << t.toStdString();
        }
    }
}

// Texts that a printout cuts or pads to a column, or a grid heading of fixed width.
struct Largeur {
    int numero;
    int maxi;
};

class LargeursImposees : public TextesDonnees, public ::testing::WithParamInterface<Largeur> {};

TEST_P(LargeursImposees, TientDansSaColonne)
{
    const Largeur l = GetParam();
    ASSERT_EQ(lignes.count(l.numero), 1u);
    for (int i = 0; i < Langues.size(); ++i)
        EXPECT_LE(lignes[l.numero].textes[i].size(), l.maxi)
            << "text " << l.numero << " in " << Langues[i].toStdString() << ": "
            << lignes[l.numero].textes[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Feuilles, LargeursImposees,
    ::testing::Values(
        // degree unit beside the angle lines of the data sheets
        Largeur{173, 6},
        // headings of the conjugate-cam value grid and the segment table of the data sheets
        Largeur{155, 7}, Largeur{240, 10}, Largeur{157, 10}, Largeur{158, 10}, Largeur{242, 10}, Largeur{77, 10},
        Largeur{403, 6}, Largeur{457, 8}, Largeur{458, 5}, Largeur{459, 10}, Largeur{460, 10}, Largeur{197, 11},
        Largeur{461, 10}, Largeur{462, 11}, Largeur{103, 8},
        // value lines of the data sheets (roller radius also takes " G1 ")
        Largeur{199, 18}, Largeur{203, 22}, Largeur{204, 22}, Largeur{205, 22}, Largeur{206, 22}, Largeur{643, 22},
        Largeur{644, 22}, Largeur{645, 22}, Largeur{649, 22}, Largeur{110, 20}, Largeur{219, 20}, Largeur{234, 20},
        Largeur{299, 20}, Largeur{300, 20}, Largeur{452, 20}, Largeur{453, 22}, Largeur{454, 22}, Largeur{523, 20},
        Largeur{524, 20},
        // remarkable-points sheet
        Largeur{222, 18}, Largeur{469, 18}, Largeur{471, 28}, Largeur{475, 28}, Largeur{477, 33}, Largeur{479, 32},
        Largeur{482, 31}, Largeur{483, 31}, Largeur{485, 36}, Largeur{487, 29},
        // mechanism reports
        Largeur{396, 25}, Largeur{397, 25}, Largeur{398, 25}, Largeur{399, 25}, Largeur{223, 25}, Largeur{172, 35}));

// Angle and speed lines of the data sheets put the label, the unit and the value in
// 24 columns: label plus unit must fit.
TEST_F(TextesDonnees, LignesAngleEtVitesseDesFiches)
{
    for (int i = 0; i < Langues.size(); ++i) {
        const int degres = lignes[173].textes[i].trimmed().size();
        const int tours = lignes[401].textes[i].trimmed().size();
        EXPECT_LE(lignes[207].textes[i].size() + degres, 24) << Langues[i].toStdString();
        EXPECT_LE(lignes[646].textes[i].size() + degres, 24) << Langues[i].toStdString();
        EXPECT_LE(lignes[74].textes[i].size() + tours, 24) << Langues[i].toStdString();
    }
}

// Texts joined into a file name must not bring a path separator or a character that
// file systems refuse.
TEST_F(TextesDonnees, SuffixesDeNomsDeFichiers)
{
    const QRegularExpression interdits(QStringLiteral("[/\\\\:*?\"<>|]"));
    for (int n : {563, 647, 648})
        for (int i = 0; i < Langues.size(); ++i)
            EXPECT_FALSE(interdits.match(lignes[n].textes[i]).hasMatch()) << n << " " << Langues[i].toStdString();
}

} // namespace
