#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "platform/Plages.h"
#include "support/Support.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {
struct CasNombre {
    const char* texte;
    std::optional<double> attendu;
};
} // namespace

// A field holds a number only when the whole text is one, and a finite one.
TEST(Plages, NombreStrict)
{
    const CasNombre cas[] = {{"12", 12},         {" 1.5 ", 1.5},      {".5", 0.5},          {"5.", 5},
                             {"-1e3", -1000},    {"+2E-2", 0.02},     {"1e400", std::nullopt}, {"nan", std::nullopt},
                             {"inf", std::nullopt}, {"-inf", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
                             {"1,5", std::nullopt}, {"", std::nullopt},  {"1e", std::nullopt},  {".", std::nullopt}};
    for (const CasNombre& c : cas)
        EXPECT_EQ(NombreStrict(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
}

// A file line keeps the reading of the files (the leading number), but a line with no
// number or beyond a double is none.
TEST(Plages, NombreDeTete)
{
    const CasNombre cas[] = {{"10,5", 10},  {".", 0},    {"", 0},           {"-.", 0},          {" 60.\r", 60},
                             {"1e", 1},     {"1e3x", 1000}, {"nan", std::nullopt}, {"inf", std::nullopt},
                             {"1e400", std::nullopt}, {"abc", std::nullopt}, {"Segment : 1", std::nullopt}};
    for (const CasNombre& c : cas)
        EXPECT_EQ(NombreDeTete(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
}

TEST(Plages, BornesEtZeroLaisse)
{
    using G = GrandeurPhysique;
    EXPECT_TRUE(DansPlage(10000, PlageDe(G::VitesseRotation)));
    EXPECT_FALSE(DansPlage(10000.5, PlageDe(G::VitesseRotation)));
    EXPECT_FALSE(DansPlage(-1, PlageDe(G::VitesseRotation)));
    EXPECT_TRUE(DansPlage(0, PlageDe(G::VitesseRotation))); // its own refusal follows
    EXPECT_FALSE(DansPlage(0, PlageDe(G::LongueurNonNulle)));
    EXPECT_FALSE(DansPlage(2.5, PlageDe(G::NbArrets)));
    EXPECT_FALSE(DansPlage(1001, PlageDe(G::NbArrets)));
    EXPECT_TRUE(DansPlage(1000, PlageDe(G::NbArrets)));
    EXPECT_FALSE(DansPlage(std::numeric_limits<double>::quiet_NaN(), PlageDe(G::Couple)));
    EXPECT_FALSE(DansPlage(std::numeric_limits<double>::infinity(), PlageDe(G::Couple)));
    EXPECT_EQ(GrandeurDe(&DonneesEtudeCame::EpaisseurCame), G::LongueurNonNulle);
    EXPECT_EQ(GrandeurDe(&DonneesEtudeCame::VitesseCame), G::VitesseRotation);
    EXPECT_EQ(GrandeurDe(&DonneesEtudeCame::PivotY), G::Coordonnee);
    // An empty field reads 0, as the windows read it.
    EXPECT_EQ(LitGrandeur(QString(), G::Masse), 0.0);
    EXPECT_FALSE(LitGrandeur(QStringLiteral("nan"), G::Masse));
}

// The message names the text and the range in the working language's form.
TEST(Plages, MessageNommeLaValeurEtLaPlage)
{
    Etat.Textes.clear();
    for (int n = 0; n <= 1920; ++n)
        Etat.Textes << QStringLiteral("%1 [%2|%3]");
    Etat.Textes[1920] = QStringLiteral("EMPTY");
    Etat.NbTextes = 1920;
    EXPECT_EQ(MessagePlage(QStringLiteral(" 1e308 "), GrandeurPhysique::VitesseRotation), "1e308 [0.01|10000]");
    // An empty field is said to be empty: neither quoted as "" nor shown as the 0 it reads as.
    EXPECT_EQ(MessagePlage(QString(), GrandeurPhysique::LongueurNonNulle), "EMPTY");
    EXPECT_EQ(MessagePlage(QStringLiteral("  "), GrandeurPhysique::LongueurNonNulle), "EMPTY");
    EXPECT_EQ(MessagePlage(QStringLiteral("x"), GrandeurPhysique::Force), "x [-10000000|10000000]");
    // A bound is written as a person writes it, as the help states it: no exponent.
    EXPECT_EQ(MessagePlage(QStringLiteral("0"), GrandeurPhysique::RapportReduction), "0 [0.000001|1000000]");
}

// A number typed with a decimal comma is refused with its range and the word that the
// decimal separator is the point; any other text that is no number, with its range alone.
TEST(Plages, UneVirguleDecimaleDitQueLeSeparateurEstLePoint)
{
    Etat.Textes.clear();
    for (int n = 0; n <= 2000; ++n)
        Etat.Textes << QStringLiteral("%1 [%2|%3]");
    Etat.Textes[1963] = QStringLiteral("POINT");
    Etat.NbTextes = 2000;
    const struct {
        const char* texte;
        bool note;
    } cas[] = {{"3,5", true}, {" 0,25 ", true}, {",5", true}, {"-1,5e3", true}, {"3.5", false}, {"abc", false},
               {"1,2,3", false}, {"3.5,1", false}, {"3,5x", false}, {",", false}};
    for (const auto& c : cas) {
        const QString m = MessagePlage(QString::fromLatin1(c.texte), GrandeurPhysique::Longueur);
        EXPECT_EQ(m.endsWith(QStringLiteral(" POINT")), c.note) << c.texte << " -> " << m.toStdString();
        EXPECT_TRUE(m.startsWith(QString::fromLatin1(c.texte).trimmed() + QStringLiteral(" [0.01|10000]"))) << c.texte;
    }
}

// A value that passes "greater than 0" but describes no machine (a speed of 1e-300 rpm, an
// arm of 1e-300 mm) is out of its range; the smallest sound values and a zero that keeps
// its own refusal or means "none" pass.
TEST(Plages, BornesBassesPhysiques)
{
    using G = GrandeurPhysique;
    const struct {
        G grandeur;
        double valeur;
        bool admise;
    } cas[] = {{G::VitesseRotation, 1e-300, false}, {G::VitesseRotation, 0.001, false}, {G::VitesseRotation, 0.01, true},
               {G::VitesseRotation, 0, true},       {G::Longueur, 1e-300, false},       {G::Longueur, 0.001, false},
               {G::Longueur, 0.01, true},           {G::Longueur, 0, true},             {G::Masse, 1e-300, false},
               {G::Masse, 0.0001, true},            {G::Masse, 0, true},                {G::Temps, 1e-300, false},
               {G::Temps, 0.001, true},             {G::Quantite, 0, false},            {G::Quantite, 1, true},
               {G::MasseVolumique, 0, false},       {G::MasseVolumique, 1e-300, false}, {G::MasseVolumique, 7850, true},
               {G::RapportReduction, 0, false},     {G::RapportReduction, 1e-300, false}, {G::RapportReduction, 0.5, true},
               {G::LongueurNonNulle, 1e-300, false}};
    for (const auto& c : cas)
        EXPECT_EQ(DansPlage(c.valeur, PlageDe(c.grandeur)), c.admise)
            << static_cast<int>(c.grandeur) << " " << c.valeur;
    // A diameter, an arm: every cam length not named otherwise is a length with its bound.
    EXPECT_EQ(GrandeurDe(&DonneesEtudeCame::DiametreCylindre), G::Longueur);
    EXPECT_EQ(GrandeurDe(&DonneesEtudeCame::LongueurBras), G::Longueur);
}

// Where a zero is a value of its own (no mass), the message says so.
TEST(Plages, MessageDUneGrandeurQuiPeutEtreNulle)
{
    TextesNumerotes(1000, QStringLiteral("T%1 %2 %3 %4"));
    EXPECT_EQ(MessagePlage(QStringLiteral("1e-300"), GrandeurPhysique::Masse), "T803 1e-300 0.0001 100000");
    EXPECT_EQ(MessagePlage(QStringLiteral("1e-300"), GrandeurPhysique::VitesseRotation), "T712 1e-300 0.01 10000");
}
