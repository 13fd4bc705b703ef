// Run-time messages of the lower layers (numbers, motion laws) are said in the working
// language, as the windows are.
#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Runs the command and returns the message of the ErreurExecution it throws, or a fixed marker
// when it throws none; other exception types are not caught.
QString MessageDe(const std::function<void()>& commande)
{
    try {
        commande();
    } catch (const ErreurExecution& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

class MessagesNumerotes : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        dossier = std::make_unique<DossierProgramme>();
        base = dossier->OuvreBase();
        // The language is set before the texts and laws load, so each instance checks the messages
        // in its own language.
        Etat.LangueTravail = QString::fromUtf8(GetParam());
        ChargeTextes();
        ChargeLois();
    }
    // Replaces the catalogue with an empty one, so the laws loaded here do not reach later tests
    // through the shared Etat.
    void TearDown() override { Etat.Lois = std::make_shared<const CatalogueLois>(); }
    std::unique_ptr<DossierProgramme> dossier;
    Base* base = nullptr;
};

TEST_P(MessagesNumerotes, DepassementsEtErreursDeLoiSontFormules)
{
    ASSERT_EQ(Etat.LangueTravail, QString::fromUtf8(GetParam()));
    ASSERT_FALSE(Texte(718).isEmpty());
    // A large finite value and infinity must both raise the same overflow text, 718.
    EXPECT_EQ(MessageDe([] { CInt(1e9); }), Texte(718));
    EXPECT_EQ(MessageDe([] { CInt(std::numeric_limits<double>::infinity()); }), Texte(718));
    DefinitionLoi loi;
    // Number 999 is expected to be absent from the catalogue; the notice carries that number
    // through arg.
    const std::optional<Avis> inexistante = LoiPreparee(*Etat.Lois, 999, loi);
    ASSERT_TRUE(inexistante);
    EXPECT_EQ(inexistante->Texte(), Texte(720).arg(999));
    std::vector<PointCinematique> points;
    const std::optional<Avis> sansPoint = CalculeLoiEdition(DefinitionLoi{}, 0, points);
    ASSERT_TRUE(sansPoint);
    EXPECT_EQ(sansPoint->Texte(), Texte(726));

    // Emptying the table and rereading its recordset leaves ChargeLois no law to load, which
    // raises text 722.
    base->Execute(QStringLiteral("DELETE FROM \"Lois\""));
    Etat.RecordsetLois->Relit();
    EXPECT_EQ(MessageDe([] { ChargeLois(); }), Texte(722));
}

INSTANTIATE_TEST_SUITE_P(Langues, MessagesNumerotes, ::testing::Values("Français", "English", "Español"));

} // namespace
