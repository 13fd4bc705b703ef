// The texts' numbers stop at NumeroTexteMaxi: a text numbered at the limit is loaded and
// counted, one numbered past it is no text, whatever the table holds; a table with such a
// row numbers no language as complete. Both sides of the limit, from a table made here.
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "state/Etat.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
Recordset Table(const std::vector<qlonglong>& numeros)
{
    const QStringList colonnes{QStringLiteral("Numero"), QStringLiteral("Longueur"), LangueSecours()};
    std::vector<std::vector<QVariant>> valeurs;
    for (const qlonglong n : numeros)
        valeurs.push_back({QVariant::fromValue(n), QVariant::fromValue(qlonglong{10}), QStringLiteral("texte %1").arg(n)});
    return Recordset(QStringLiteral("Idiomas"), colonnes, std::move(valeurs));
}
} // namespace

TEST(LimiteNumerosTextes, LeDernierNumeroEstUnTexteLeSuivantNon)
{
    const struct {
        std::vector<qlonglong> numeros;
        int nbTextes;        // the highest number loaded
        bool langueComplete; // every number within 1..limit, once
    } cas[] = {
        {{1, NumeroTexteMaxi - 1}, NumeroTexteMaxi - 1, true},
        {{1, NumeroTexteMaxi}, NumeroTexteMaxi, true},
        {{1, NumeroTexteMaxi + 1}, 1, false},
        {{1, NumeroTexteMaxi, NumeroTexteMaxi + 1}, NumeroTexteMaxi, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.numeros.back());
        Recordset table = Table(c.numeros);
        Etat.LangueTravail = LangueSecours();
        ChargeTextes(table);
        EXPECT_EQ(Etat.NbTextes, c.nbTextes);
        ASSERT_EQ(Etat.Textes.size(), static_cast<qsizetype>(c.nbTextes) + 1);
        EXPECT_EQ(Etat.Textes[c.nbTextes], QStringLiteral("texte %1").arg(c.nbTextes));
        EXPECT_EQ(LanguesCompletes().contains(LangueSecours()), c.langueComplete);
        Etat.RecordsetIdiomas = nullptr;
    }
}
