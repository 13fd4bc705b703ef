// A field counts by its value: a number written otherwise is the same input, any other text
// is its text, and an empty field is no zero.
#include "state/CalculGarde.h"

#include <gtest/gtest.h>

TEST(ValeurChamp, UnNombreCompteParSaValeur)
{
    const struct {
        const char *a, *b;
        bool meme;
    } cas[] = {{"1", "1.0", true},   {"1", " 1 ", true},   {"1", "1e0", true},     {"0.5", ".5", true},
               {"120", "120.", true}, {"-0", "0", true},    {"1", "2", false},      {"1", "1.0000001", false},
               {"", "0", false},      {"", "", true},       {"abc", "abc", true},   {"abc", "ABC", false},
               {"1", "1x", false},    {"MS", "MS ", false}, {"1e400", "1e400", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const ValeurChamp a{QString::fromLatin1(c.a)}, b{QString::fromLatin1(c.b)};
        EXPECT_EQ(a == b, c.meme);
        EXPECT_EQ(b == a, c.meme);
    }
}

TEST(CalculGarde, DesChampsEcritsAutrementRestentCeuxDuCalcul)
{
    CalculGarde<EntreesChamps, int> garde;
    garde.Garde({{"90"}, {"MS"}}, 7);
    EXPECT_TRUE(garde.Pour(EntreesChamps{{"90.0"}, {"MS"}}));
    EXPECT_FALSE(garde.Pour(EntreesChamps{{"120"}, {"MS"}}));
    EXPECT_FALSE(garde.Pour(EntreesChamps{{"90"}, {"MSH"}}));
    EXPECT_FALSE(garde.Pour(EntreesChamps{{"90"}}));
}
