// The shipped language table: every text number present and worded in the three
// built-in languages, within its own Longueur and the widths that printouts and grids
// give it.
#include "support/Support.h"

#include "platform/Base.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The highest text number the programs use.
// Texts 1 to 827 follow one another; later ones come in blocks, with gaps between them.
constexpr int DernierTexteContinu = 827;
constexpr int DernierTexte = 2343;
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
    for (int n = 1; n <= DernierTexteContinu; ++n)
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

// Texts that a printout cuts or pads to a column, or a grid heading of fixed width. For
// a printed column the limit is its room less one, so that at least one blank stays
// before whatever the line prints next.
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
        // headings of the conjugate-cam value grid (cut to 7 and 10)
        Largeur{155, 7}, Largeur{240, 10}, Largeur{157, 10}, Largeur{158, 10}, Largeur{242, 10}, Largeur{77, 10},
        // segment table of the data sheets, narrowest column of each heading
        Largeur{403, 5}, Largeur{457, 7}, Largeur{458, 4}, Largeur{459, 9}, Largeur{460, 9}, Largeur{197, 10},
        Largeur{461, 9}, Largeur{462, 10}, Largeur{103, 8},
        // column headings of the law-point and force-point tables: point 6 (conjugate
        // cams), radius 5, velocity 7, acceleration 16, angle 6 (8 for the drum cam with
        // oscillating arm), height 5, force 10; the arm heading starts in column 60 of
        // an 81-column line
        Largeur{439, 6}, Largeur{76, 5}, Largeur{157, 7}, Largeur{241, 16}, Largeur{246, 6}, Largeur{244, 5},
        Largeur{438, 20},
        // value lines of the data sheets (roller radius also takes " G1 ")
        Largeur{199, 18}, Largeur{203, 21}, Largeur{204, 21}, Largeur{205, 21}, Largeur{206, 21}, Largeur{643, 21},
        Largeur{644, 21}, Largeur{645, 21}, Largeur{649, 21}, Largeur{110, 20}, Largeur{219, 20}, Largeur{234, 19},
        Largeur{299, 20}, Largeur{300, 20}, Largeur{452, 20}, Largeur{453, 22}, Largeur{454, 22}, Largeur{523, 20},
        Largeur{524, 20},
        // remarkable-points sheet
        Largeur{222, 17}, Largeur{469, 17}, Largeur{471, 27}, Largeur{472, 27}, Largeur{473, 27}, Largeur{474, 27},
        Largeur{475, 27}, Largeur{477, 32}, Largeur{479, 31}, Largeur{480, 32}, Largeur{481, 31}, Largeur{482, 30},
        Largeur{483, 30}, Largeur{484, 36}, Largeur{485, 35}, Largeur{486, 36}, Largeur{487, 28},
        // inertia sheet: the friction column of the "various" table (columns 33 to 43)
        Largeur{344, 10},
        // inertia sheet: the two masses of the conveyor table, each with a blank after it
        Largeur{773, 9}, Largeur{772, 7},
        // mechanism reports
        Largeur{396, 25}, Largeur{397, 25}, Largeur{398, 25}, Largeur{399, 25}, Largeur{223, 25}, Largeur{172, 35}));

// The results window's "minimum radius of curvature" is that of the roller centre's
// path: its caption says so in every language.
TEST_F(TextesDonnees, LeRayonDeCourbureMiniDeLaFenetreEstCeluiDuCentreDuGalet)
{
    const QStringList centre = {QStringLiteral("centre galet"), QStringLiteral("roller centre"),
                                QStringLiteral("centro rodillo")};
    for (int i = 0; i < Langues.size(); ++i)
        EXPECT_TRUE(lignes[357].textes[i].contains(centre[i])) << lignes[357].textes[i].toStdString();
}

// Angle and speed lines of the data sheets put the label, the unit and the value in
// 24 columns: label plus unit must fit with a blank between them.
TEST_F(TextesDonnees, LignesAngleEtVitesseDesFiches)
{
    for (int i = 0; i < Langues.size(); ++i) {
        const int degres = lignes[173].textes[i].trimmed().size();
        const int tours = lignes[401].textes[i].trimmed().size();
        EXPECT_LE(lignes[207].textes[i].size() + degres, 23) << Langues[i].toStdString();
        EXPECT_LE(lignes[646].textes[i].size() + degres, 23) << Langues[i].toStdString();
        EXPECT_LE(lignes[74].textes[i].size() + tours, 23) << Langues[i].toStdString();
        // the angle line cuts its label at 18
        EXPECT_LE(lignes[207].textes[i].size(), 18) << Langues[i].toStdString();
        EXPECT_LE(lignes[646].textes[i].size(), 18) << Langues[i].toStdString();
    }
}

// Padded lines of the remarkable-points sheet: label and degree unit within 30 (41 for
// the start-up angle), with a blank left between them.
TEST_F(TextesDonnees, LignesCompleteesDesPointsRemarquables)
{
    for (int i = 0; i < Langues.size(); ++i) {
        const int degres = lignes[173].textes[i].trimmed().size();
        EXPECT_LE(lignes[358].textes[i].trimmed().size() + degres, 29) << Langues[i].toStdString();
        EXPECT_LE(lignes[394].textes[i].trimmed().size() + degres, 40) << Langues[i].toStdString();
        // the start-up torque label is followed by " 0.25 sec" in a field of 38
        EXPECT_LE(lignes[487].textes[i].size() + 9, 37) << Langues[i].toStdString();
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

// A count put in before a plural noun reads wrong at 1 ("at 1 points per degree", "1
// segments"): the noun comes first ("points per degree: 1"), or the unit's sign ("1°").
// Left: the counts that are never 1 where their text is said, and rows no code says.
TEST_F(TextesDonnees, AucunNombreNeSePlaceDevantUnNomAuPluriel)
{
    const QRegularExpression nombreDevantNom(
        QStringLiteral("%[0-9]+ (points|segments|lines|intervals|rollers|stations|stops|tracks|degrees|lignes|"
                       "intervalles|galets|arrêts|pistes|degrés|puntos|segmentos|líneas|intervalos|rodillos|"
                       "estaciones|paradas|pistas|grados)\\b"));
    const std::map<int, const char*> jamaisUn = {
        {687, "the lines of a study's head"},
        {689, "the lines of a head and its segments (the count of segments comes first)"},
        {805, "neighbouring rollers: a single roller has none"},
        {822, "no code says it"},
        {852, "no code says it"},
        {1601, "no code says it"},
        {1816, "a globoidal turret holds two rollers or more"},
        {2171, "a globoidal indexer has two stops or more, and two rollers or more"},
        {2263, "a step that makes whole what the refused step does not is never 1"},
    };
    for (const auto& [n, l] : lignes) {
        if (jamaisUn.count(n))
            continue;
        for (int i = 0; i < Langues.size(); ++i)
            EXPECT_FALSE(nombreDevantNom.match(l.textes[i]).hasMatch())
                << "text " << n << " in " << Langues[i].toStdString() << ": " << l.textes[i].toStdString();
    }
}

} // namespace
