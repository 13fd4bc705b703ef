#include "platform/Libelle.h"

#include <gtest/gtest.h>

namespace {

// Two languages of a few texts, one with markers.
QString Francais(int n)
{
    switch (n) {
    case 1: return QStringLiteral("Segment");
    case 2: return QStringLiteral("de %1 à %2 (%3)");
    case 3: return QStringLiteral("degrés");
    default: return QStringLiteral("<%1>").arg(n);
    }
}
QString Anglais(int n)
{
    switch (n) {
    case 1: return QStringLiteral("Segment");
    case 2: return QStringLiteral("from %1 to %2 (%3)");
    case 3: return QStringLiteral("degrees");
    default: return QStringLiteral("[%1]").arg(n);
    }
}

} // namespace

// A message worded later reads as the same QString composition worded at once, in each
// language: concatenation, one marker at a time, several at once, markers of a whole
// sentence, and values holding a '%'.
TEST(Libelle, RedigeCommeLaCompositionImmediate)
{
    struct Cas {
        Libelle libelle;
        QString (*compose)(QString (*)(int));
    };
    const Cas cas[] = {
        {Tx(1) + " 3: " + Tx(3), [](QString (*t)(int)) { return t(1) + " 3: " + t(3); }},
        {Tx(2).arg({"10", Tx(3), "%1"}),
         [](QString (*t)(int)) { return t(2).arg(QStringLiteral("10"), t(3), QStringLiteral("%1")); }},
        {Tx(2).arg(4).arg(Tx(3)).arg("x"),
         [](QString (*t)(int)) { return t(2).arg(4).arg(t(3)).arg(QStringLiteral("x")); }},
        {(Tx(1) + " %1 " + Tx(3)).arg(7), [](QString (*t)(int)) { return (t(1) + " %1 " + t(3)).arg(7); }},
        {Libelle("%1 %") + Tx(9), [](QString (*t)(int)) { return QStringLiteral("%1 %") + t(9); }},
        {Libelle(), [](QString (*)(int)) { return QString(); }},
    };
    for (const Cas& c : cas)
        for (QString (*langue)(int) : {&Francais, &Anglais})
            EXPECT_EQ(c.libelle.Redige(langue), c.compose(langue)) << c.compose(langue).toStdString();
}

TEST(Libelle, NommeSesTextesDansLOrdre)
{
    const Libelle l = Tx(5) + Tx(2).arg({Tx(7), "1"}) + (Tx(8) + "x").arg(Tx(9));
    EXPECT_EQ(l.Numeros(), (std::vector<int>{5, 2, 7, 8, 9}));
    EXPECT_TRUE(Libelle("").Vide());
    EXPECT_FALSE(Tx(1).Vide());
}
