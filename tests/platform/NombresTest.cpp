/*
 * Table-driven checks of how numbers are read from text and turned back into text for files,
 * screen, paper, fields and table columns, plus the rounding, saturating and date helpers. Each
 * test builds an array of cases, loops over it, and streams the inputs into the failure message so
 * a failing row names itself. The locale test changes the process-wide default QLocale and
 * restores it at its end, because the other expectations assume the '.' separator.
 */
#include "platform/Erreurs.h"
#include "platform/Nombres.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// One row for Val: the raw UTF-8 text and the double it must yield.
struct CasVal {
    const char* texte;
    double attendu;
};

TEST(Val, LitLeNombreDeTeteAvecLePointDecimal)
{
    // Val keeps only the longest leading number: "12,5" stops at the comma (12), "0.1.2" at the
    // second point (0.1), "1e" drops the exponent without digits (1), and text with no digits, or
    // a lone sign, reads 0.
    const CasVal cas[] = {
        {"", 0},         {"   ", 0},        {"12", 12},       {" 12.5", 12.5},  {"12,5", 12},
        {"-3.25", -3.25}, {"+4", 4},         {".5", 0.5},      {"5.", 5},        {"12abc", 12},
        {"abc", 0},      {"1e3", 1000},     {"1e", 1},        {"2.5E-1", 0.25}, {"-", 0},
        {"0.1.2", 0.1},  {"  -.75mm", -0.75},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

struct CasFormat {
    double valeur;
    const char* masque;
    const char* attendu;
};

TEST(Format, MasquesFixes)
{
    // '#' positions drop the leading zero and keep the point even with no decimals (30 gives
    // "30.", 0 gives "."); values round to the mask's decimals, so 0.004 and -0.001 become "."
    // with no sign, while '0' positions force digits (3 with "0.00" gives "3.00").
    const CasFormat cas[] = {
        {30, "###.##", "30."},       {0, "###.##", "."},           {0.25, "###.##", ".25"},
        {12.345, "###.##", "12.35"}, {-3.5, "###.##", "-3.5"},     {1234.5, "###.##", "1234.5"},
        {100, "####.##", "100."},    {0.004, "###.##", "."},       {2.5, "###.###", "2.5"},
        {0.1234, "###.###", ".123"}, {3, "0.00", "3.00"},          {0.5, "0.00", "0.50"},
        {-0.001, "###.##", "."},     {7, "##", "7"},               {0, "0.00", "0.00"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Format(c.valeur, QString::fromUtf8(c.masque)), QString::fromUtf8(c.attendu))
            << c.valeur << " " << c.masque;
}

TEST(Format, RelectureExacteGardeLaValeurTapee)
{
    // With Relecture::Exacte the digits past the mask survive: 0.004 stays ".004" where the plain
    // mask gave ".".
    const CasFormat cas[] = {
        {0.004, "###.##", ".004"}, {12.5, "###.##", "12.5"}, {0, "###.##", "."}, {150, "###.##", "150."},
        
    };
    for (const auto& c : cas)
        EXPECT_EQ(Format(c.valeur, QString::fromUtf8(c.masque), Relecture::Exacte), QString::fromUtf8(c.attendu))
            << c.valeur << " " << c.masque;
}

// The screen and the paper read the same readable form; only files keep the masks.
TEST(NombreEcran, LisibleSansPerdreLesPetitesValeurs)
{
    // Every row is checked on both NombreEcran and NombrePapier, so screen and paper must agree;
    // the mask sets the decimals only until it would leave fewer than two significant digits.
    const CasFormat cas[] = {
        {30, "###.##", "30"},        {0, "###.##", "0"},          {0.25, "###.##", "0.25"},
        {-0.25, "###.##", "-0.25"},  {12.345, "###.##", "12.35"}, {0.002, "###.##", "0.002"},
        {-0.00123456, "###.##", "-0.00123"}, {3, "0.00", "3.00"}, {0.99, "###.##", "0.99"},
        {2e-9, "###.##", "0.000000002"}, {-1.2e-15, "###.##", "0"}, {150, "###.##", "150"},
        // A small value keeps three significant digits where the mask would leave fewer
        // than two: ten rows of 0.00075 total 0.0075, not 0.01; never an exponent.
        {0.0075, "####.##", "0.0075"}, {0.00481, "#.##", "0.00481"}, {0.0062, "#.##", "0.0062"},
        {0.052, "##.##", "0.052"},  {0.45, "##.##", "0.45"},     {4.68e-5, "###.###", "0.0000468"},
        {0.4, "###", "0.4"},        {7.3, "###", "7"},
        // Mandatory digits stay: a fixed-width field keeps its form.
        {0, "0.00", "0.00"},        {0, "00.00", "00.00"},       {5.3, "00.00", "05.30"},
        {0.5, "####.00", "0.50"},   {1, "0.##", "1"},            {0.25, "0.##", "0.25"},
        // Without a mask, the shortest exact form with its leading zero.
        {0, "", "0"},               {0.25, "", "0.25"},          {-150, "", "-150"},
        {1.0 / 3, "", "0.333333333333333"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NombreEcran(c.valeur, QString::fromUtf8(c.masque)), QString::fromUtf8(c.attendu))
            << c.valeur << " " << c.masque;
        EXPECT_EQ(NombrePapier(c.valeur, QString::fromUtf8(c.masque)), QString::fromUtf8(c.attendu))
            << c.valeur << " " << c.masque;
    }
    // NaN is shown as a dash instead of a number.
    EXPECT_EQ(NombreEcran(std::nan(""), QStringLiteral("###.##")), "-");
}

TEST(NombreEcran, SeparateurDeLUtilisateurSaufDansLesChamps)
{
    // Kept so the default locale can be put back at the end; without that, later tests would see
    // the French comma.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(NombreEcran(0.25, QStringLiteral("###.##")), "0,25");
    EXPECT_EQ(NombrePapier(1234.5), "1234,5");
    // Fields and file masks ignore the locale and always use '.', unlike screen and paper.
    EXPECT_EQ(NombreChamp(0.25, QStringLiteral("###.##")), "0.25");
    EXPECT_EQ(NombreChamp(0.25), "0.25");
    EXPECT_EQ(Format(0.25, QStringLiteral("###.##")), ".25");
    QLocale::setDefault(avant);
}

// A field keeps the leading zero its label and the paper show.
TEST(NombreChamp, ZeroDevantLePoint)
{
    // No mask: always a leading zero and never an exponent, so 1e-7 is written out as "0.0000001".
    const std::pair<double, const char*> cas[] = {{0.5, "0.5"}, {0.004, "0.004"}, {-0.5, "-0.5"}, {12, "12"},
                                                  {1e-7, "0.0000001"}};
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(NombreChamp(valeur), QString::fromUtf8(attendu)) << valeur;
}

// A cell of a column of values follows the column's decimals: a residue reads 0.
TEST(NombreColonne, DecimalesDeLaColonne)
{
    // Unlike NombreEcran, a column rounds to the mask's decimals even if nothing is left: 4.68e-5
    // with "###.###" reads "0", and 0.0006 rounds up to "0.001".
    const CasFormat cas[] = {
        {4.68e-5, "###.###", "0"},  {0.000187, "###.###", "0"}, {-0.0004, "###.###", "0"},
        {0.0006, "###.###", "0.001"}, {1835.68068, "####.000", "1835.681"}, {-962.82, "###.000", "-962.820"},
        {0.004, "###.00", "0.00"},  {12.5, "###.##", "12.5"},    {-0.25, "###.##", "-0.25"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NombreColonne(c.valeur, QString::fromUtf8(c.masque)), QString::fromUtf8(c.attendu))
            << c.valeur << " " << c.masque;
    EXPECT_EQ(NombreColonne(std::nan(""), QStringLiteral("###.##")), "-");
}

TEST(CInt, ArrondiAuPairEtDepassement)
{
    // Halves go to the even neighbour: 0.5 to 0, 2.5 to 2, -2.5 to -2.
    EXPECT_EQ(CInt(0.5), 0);
    EXPECT_EQ(CInt(1.5), 2);
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(2.6), 3);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768), -32768);
    // 32767.5 rounds to 32768, just past the signed 16-bit range, so it throws; infinity throws
    // too.
    EXPECT_THROW(CInt(32767.5), ErreurExecution);
    EXPECT_THROW(CInt(-32769), ErreurExecution);
    EXPECT_THROW(CInt(1e300 * 1e300), ErreurExecution);
}

TEST(Str, BlancDevantLesPositifs)
{
    // Str reserves a blank for the sign of positives and drops the leading zero (0.25 gives "
    // .25").
    EXPECT_EQ(Str(25), " 25");
    EXPECT_EQ(Str(12.5), " 12.5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(Str(0.25), " .25");
    // Int rounds down, not toward zero: -0.5 gives -1.
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(2.9), 2);
}

// A message shows a person the number as the fields take it ("-0.771"); the stored files
// and law names keep their own form (".5").
TEST(TexteNombre, ZeroDevantLaVirguleSaufDansLesFichiers)
{
    struct Cas {
        double valeur;
        const char* message;
        const char* fichier;
    };
    for (const Cas& c : {Cas{-0.771, "-0.771", "-.771"}, Cas{0.5, "0.5", ".5"}, Cas{12.25, "12.25", "12.25"},
                         Cas{0, "0", "0"}, Cas{-3, "-3", "-3"}}) {
        EXPECT_EQ(TexteNombre(c.valeur), QString::fromLatin1(c.message)) << c.valeur;
        EXPECT_EQ(TexteNombreFichier(c.valeur), QString::fromLatin1(c.fichier)) << c.valeur;
    }
}

// An infinite or NaN value once came out as -2147483648 ("Mean roller speed").
TEST(Int, SatureAuLieuDeDeborder)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        double valeur;
        int attendu;
    };
    // Out-of-range and infinite values clamp to the int limits and NaN gives 0; 2147483647.5
    // rounds down to the maximum instead of overflowing.
    for (const Cas& c : {Cas{inf, std::numeric_limits<int>::max()}, Cas{-inf, std::numeric_limits<int>::min()},
                         Cas{std::nan(""), 0}, Cas{1e308, std::numeric_limits<int>::max()},
                         Cas{-1e308, std::numeric_limits<int>::min()}, Cas{2147483647.5, 2147483647},
                         Cas{-2147483648.0, std::numeric_limits<int>::min()}, Cas{3e9, std::numeric_limits<int>::max()}})
        EXPECT_EQ(Int(c.valeur), c.attendu) << c.valeur;
}

TEST(Dates, FormesFichierEtImprimee)
{
    const QDate d(2026, 3, 7);
    // The file form is day, month, year as two-digit day and month and four-digit year, separated
    // by spaces; the long form takes the month name from the language name passed.
    EXPECT_EQ(DateFichier(d), "07 03 2026");
    EXPECT_EQ(DateLongue(d, QStringLiteral("English")), "07 March 2026");
    EXPECT_EQ(DateLongue(d, QStringLiteral("Français")), "07 mars 2026");
    EXPECT_EQ(DateLongue(d, QStringLiteral("Español")), "07 marzo 2026");
}
