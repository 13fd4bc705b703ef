// The cam type as a value: its names where a study is read or written, and the engine's
// refusal of a type it does not compute as a single cam, whichever entry the study takes.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/MoteurCame.h"

#include <gtest/gtest.h>
#include <type_traits>

// The entries take the study as a const value, and the run reads it only as one: a
// calculation that wrote an input would not compile.
static_assert(std::is_same_v<decltype(static_cast<IssueCame (*)(const DonneesEtudeCame&, const CatalogueLois&, TypeCame,
                                                                ResultatsCame)>(&CalculeEtude)),
                             IssueCame (*)(const DonneesEtudeCame&, const CatalogueLois&, TypeCame, ResultatsCame)>);
static_assert(std::is_same_v<decltype(static_cast<IssueCame (*)(const DonneesEtudeCame&, const CatalogueLois&)>(&CalculeEtude)),
                             IssueCame (*)(const DonneesEtudeCame&, const CatalogueLois&)>);
static_assert(std::is_same_v<decltype(&CalculeEtudeConjuguee),
                             CalculConjugue (*)(const DonneesEtudeCame&, const CatalogueLois&, ResultatsCame)>);
static_assert(std::is_same_v<decltype(std::declval<const CalculCame&>().Etude()), const DonneesEtudeCame&>);
static_assert(std::is_constructible_v<CalculCame, const DonneesEtudeCame&, const CatalogueLois&>);
// The results are the result value's, apart from the study: no input among them.
static_assert(!std::is_base_of_v<DonneesEtudeCame, ResultatsCame> && !std::is_base_of_v<DonneesEtudeCame, IssueCame>);

namespace {

// Text n as "[n %1]": the refusal's numbers and values, whatever the working language.
QString Numerote(int n) { return QStringLiteral("[") + QString::number(n) + QStringLiteral(" %1]"); }

} // namespace

TEST(TypeCame, ChaqueNomRelitSonType)
{
    const TypeCame types[] = {TypeCame::Angulaire, TypeCame::Lineaire, TypeCame::Cylindrique, TypeCame::Oscillation,
                              TypeCame::ConjuguesOscillation};
    for (TypeCame t : types) {
        const QString nom = NomTypeCame(t);
        ASSERT_FALSE(nom.isEmpty());
        EXPECT_EQ(TypeCameDeNom(nom), t) << nom.toStdString();
    }
    EXPECT_EQ(NomTypeCame(TypeCame::Oscillation), QStringLiteral("Oscillation"));
    EXPECT_EQ(NomTypeCame(TypeCame::ConjuguesOscillation), QStringLiteral("ConjuguesOscillation"));
    // Names are case-sensitive as the files write them; nothing else is a type.
    for (const char* autre : {"", "angulaire", "Spherique", "GlobiqueIndexeur", "Angulaire "})
        EXPECT_FALSE(TypeCameDeNom(QString::fromLatin1(autre)).has_value()) << autre;
}

// A study whose type is no single cam is refused with the type named, never computed as
// nothing and taken for a success; whichever way it enters the engine.
TEST(TypeCame, UnTypeQueLeCalculNeTraitePasEstRefuse)
{
    struct Cas {
        const char* chemin;
        TypeCame type;
        IssueCame (*calcule)(CameEnCalcul&);
        const char* nom;
    };
    const Cas cas[] = {
        {"the study's own type, none chosen", TypeCame::Aucun, [](CameEnCalcul& c) { return CalculeEtude(c, CatalogueLois{}); }, ""},
        {"the study's own type, a pair", TypeCame::ConjuguesOscillation,
         [](CameEnCalcul& c) { return CalculeEtude(c, CatalogueLois{}); }, "ConjuguesOscillation"},
        {"a type given to the entry", TypeCame::Angulaire,
         [](CameEnCalcul& c) { return CalculeEtude(c, CatalogueLois{}, TypeCame::ConjuguesOscillation); }, "ConjuguesOscillation"},
        {"a type given to the entry, none", TypeCame::Lineaire,
         [](CameEnCalcul& c) { return CalculeEtude(c, CatalogueLois{}, TypeCame::Aucun); }, ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.chemin);
        CameEnCalcul c;
        c.Type = k.type;
        const IssueCame issue = k.calcule(c);
        EXPECT_FALSE(issue.Reussi);
        const std::vector<Avis>& avis = issue.Messages;
        ASSERT_EQ(avis.size(), 1u);
        EXPECT_EQ(avis[0].texte.Numeros(), std::vector<int>{1360});
        EXPECT_EQ(avis[0].texte.Redige(&Numerote), QStringLiteral("[1360 %1]").arg(QString::fromLatin1(k.nom)));
        EXPECT_EQ(avis[0].icone, Icone::Exclamation);
        EXPECT_TRUE(c.PointsLoi.empty());
    }
}
