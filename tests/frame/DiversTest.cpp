// Closing the study windows, the animation guard and the help file.
#include "frame/Demarrage.h"
#include "frame/Divers.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Support.h"
#include "support/TravailFactice.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

class DiversCadre : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        EnregistreFrame();
    }
    void TearDown() override { Services = ServicesProgramme{}; }
    DossierProgramme dossier{false};
};

TEST_F(DiversCadre, LeFichierDAideSuitLaLangueDeTravail)
{
    const struct {
        const char* langue;
        std::optional<std::optional<QString>> reponse; // none: no question expected
        const char* fichier;
    } cas[] = {
        {"Français", std::nullopt, "CamesFr.chm"},
        {"Español", std::nullopt, "CamesEs.chm"},
        {"English", std::nullopt, "CamesUk.chm"},
        {"Deutsch", std::optional<QString>(QStringLiteral("U")), "CamesUk.chm"},
        {"Deutsch", std::optional<QString>(QStringLiteral("E")), "CamesEs.chm"},
        {"Deutsch", std::optional<QString>(QStringLiteral("F")), "CamesFr.chm"},
        {"Deutsch", std::optional<QString>(QStringLiteral("u")), "CamesFr.chm"},
        {"Deutsch", std::optional<QString>(QStringLiteral("")), "CamesFr.chm"},
        {"english", std::optional<QString>(), "CamesFr.chm"}, // cancelled
    };
    for (const auto& c : cas) {
        // The guard reads the inner answer only when a question is expected and the answer was not
        // cancelled, so cancelled and no-question cases get an empty trace suffix.
        SCOPED_TRACE(std::string(c.langue) + " " + (c.reponse && *c.reponse ? c.reponse->value().toStdString() : ""));
        // Scripted dialogs are cleared each round, so the message count below covers this case
        // alone.
        DialoguesScriptes::Efface();
        Etat.LangueTravail = QString::fromUtf8(c.langue);
        // An empty inner optional is queued as a cancelled entry; the table shows a cancelled
        // question falling back to the French file.
        if (c.reponse)
            DialoguesScriptes::AjouteSaisie(*c.reponse);
        ChoisitAide();
        // The chosen file is always looked up in the program folder, whatever the language. Only
        // exact names skip the question, so "english" in lower case is asked. Among answers, only
        // upper-case U, E and F pick a file; "u" or an empty answer gives French.
        EXPECT_EQ(FichierAide(), dossier.Fichier(QString::fromLatin1(c.fichier)));
        const auto& m = DialoguesScriptes::Messages();
        if (!c.reponse) {
            EXPECT_TRUE(m.empty());
        } else {
            // Exactly one question is shown. It starts with the working language and " : ", then
            // offers all three choices.
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(m[0].texte.startsWith(QString::fromUtf8(c.langue) + QStringLiteral(" : ")));
            for (const char* ligne : {"E para tener ayuda en Español", "F pour avoir l'aide en Français",
                                      "U for help on English"})
                EXPECT_TRUE(m[0].texte.contains(QString::fromUtf8(ligne)));
        }
    }
}

// With no file at the help path, the key shows an exclamation starting with text 699 and naming
// the path, and opens no help. Once a file exists, it opens that file with no page and says
// nothing.
TEST_F(DiversCadre, LaToucheDAideOuvreLeFichierChoisiOuNommeLAbsent)
{
    Etat.LangueTravail = QStringLiteral("Español");
    ChoisitAide();
    AfficheAide();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Exclamation);
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(FichierAide()));
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.startsWith(Texte(699)));
    EXPECT_TRUE(DialoguesScriptes::Aides().empty());

    DialoguesScriptes::Efface();
    // A file is created at the chosen path, so the second call below finds it.
    EcritFichier(FichierAide(), "ITSF");
    AfficheAide();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    ASSERT_EQ(DialoguesScriptes::Aides().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Aides()[0].fichier, FichierAide());
    EXPECT_EQ(DialoguesScriptes::Aides()[0].page, QString());
}


TEST_F(DiversCadre, UneFenetreAbsenteDeLaConstructionEstAnnonceeDansLaLangueDeTravail)
{
    TextesNumerotes(800, QStringLiteral("<%1>"));
    // An empty command is refused with text 703 as information. A real command runs, returns true
    // and adds no message, so the count stays at one.
    EXPECT_FALSE(AppelleService(Commande{}));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(703));
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Information);
    // A service of this build runs, and says so.
    bool appele = false;
    EXPECT_TRUE(AppelleService([&] { appele = true; }));
    EXPECT_TRUE(appele);
    EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);

    DialoguesScriptes::Efface();
    Etat.LangueTravail = QStringLiteral("English");
    ChoisitAide();
    AfficheAide();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    // The missing help message is exactly text 699, a newline, then the full path.
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(699) + QStringLiteral("\n") + FichierAide());
}

TEST_F(DiversCadre, LesFichiersDAideConstruitsSontDeLAideCompilee)
{
    for (const char* nom : {"CamesFr.chm", "CamesEs.chm", "CamesUk.chm"}) {
        SCOPED_TRACE(nom);
        // These are the help files in the program folder given at build time. The size floor rules
        // out a file holding little more than the four-byte signature, like the one written in the
        // test above.
        const QByteArray chm = LitFichier(QStringLiteral(TORNAVEL_DOSSIER_PROGRAMME "/") + QString::fromLatin1(nom));
        EXPECT_TRUE(chm.startsWith("ITSF"));
        EXPECT_GT(chm.size(), 4000);
    }
}

TEST_F(DiversCadre, LaFermetureAppelleChaqueFermeurEtOublieLaFenetreDeLoi)
{
    std::vector<int> fermes;
    // The null closer is passed over without stopping the rest, so only 1 and 5 are recorded.
    const std::vector<Commande> fermetures = {
        [&] { fermes.push_back(1); },
        nullptr,
        [&] { fermes.push_back(5); },
    };
    // The windows' closers registered after the frame's, as the program does.
    Services.FermeturesFenetres.insert(Services.FermeturesFenetres.end(), fermetures.begin(), fermetures.end());
    // A law computed and saved since its calculation: nothing to ask about it.
    TravailFactice loi;
    loi.calcule = true;
    // Globoidal results on show are kept in no file: they are asked about, and let go.
    QWidget globoide;
    SuitResultatsSansFichier(&globoide, [] { return true; });
    globoide.show();
    // The single Yes answers the question about the globoidal results on show. That question, text
    // 1400, is the only message expected.
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    EXPECT_TRUE(FermeFenetres());
    EXPECT_EQ(fermes, (std::vector<int>{1, 5}));
    // After a confirmed close, no window is reported as holding work kept in no file.
    EXPECT_FALSE(TravailHorsFichierDansUneFenetre());
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(1400));
}

// A closer that fails ends the command with its message, whatever it throws: the closers
// after it do not run and the study is not taken as dropped.
TEST_F(DiversCadre, UnFermeurQuiEchoueArreteLaFermetureAvecSonMessage)
{
    const struct {
        const char* nom;
        Commande echoue;
        QString message;
    } cas[] = {
        {"erreur d'execution", [] { throw ErreurExecution(QStringLiteral("cannot close")); }, QStringLiteral("cannot close")},
        {"autre exception", [] { throw std::runtime_error("neither"); }, QStringLiteral("neither")},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        std::vector<int> fermes;
        Services.FermeturesFenetres = {[&] { fermes.push_back(1); }, k.echoue, [&] { fermes.push_back(3); }};
        TravailFactice loi; // computed and saved: the closers are reached without a question
        loi.calcule = true;
        DialoguesScriptes::Efface();
        // ExecuteCommande returns false when the command throws and shows the exception's own
        // text. Here the second closer throws, so only 1 is recorded and closer 3 never runs.
        EXPECT_FALSE(ExecuteCommande([] { FermeFenetres(); }));
        EXPECT_EQ(fermes, (std::vector<int>{1}));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, k.message);
    }
}

// A window that fails to come forward while its animation runs says so, and the guard
// tries the next one; the command is still refused.
TEST_F(DiversCadre, UneFenetreDAnimationQuiEchoueLeDit)
{
    TextesNumerotes(1200, QStringLiteral("<%1>"));
    DialoguesScriptes::Efface();
    std::vector<int> essayees;
    Services.MontreAnimationEnCours = {
        [&]() -> bool { essayees.push_back(1); throw ErreurExecution(QStringLiteral("The window is gone.")); },
        [&]() -> bool { essayees.push_back(2); throw std::runtime_error("no window"); },
        [&] { essayees.push_back(3); return true; },
    };
    // The flag is reset right after the call, before any ASSERT below can end the test early, so
    // it cannot leak into later tests.
    Etat.AnimationEnCours = true;
    const bool passe = ControleAnimation();
    Etat.AnimationEnCours = false;
    EXPECT_FALSE(passe);
    EXPECT_EQ(essayees, (std::vector<int>{1, 2, 3}));
    const auto& m = DialoguesScriptes::Messages();
    ASSERT_EQ(m.size(), 3u);
    // Under this setup each numbered text reads as its number in angle brackets. The refusal
    // notice 435 comes first; each window that throws then adds text 1143, a newline and the
    // exception's text. The third window is still tried, yet the command is refused.
    EXPECT_EQ(m[0].texte, QStringLiteral("<435>"));
    EXPECT_EQ(m[1].texte, QStringLiteral("<1143>\nThe window is gone."));
    EXPECT_EQ(m[2].texte, QStringLiteral("<1143>\nno window"));
    EXPECT_EQ(m[1].icone, Icone::Exclamation);
}

// A start-up step that fails says which step and why, and start-up goes on.
TEST_F(DiversCadre, UneEtapeDuDemarrageQuiEchoueLeDit)
{
    TextesNumerotes(1200, QStringLiteral("<%1>"));
    DialoguesScriptes::Efface();
    const struct {
        int texte;
        std::function<void()> etape;
        const char* message;
    } cas[] = {
        {TexteMenuLanguesEchoue, [] { throw ErreurExecution(QStringLiteral("The table is locked.")); },
         "<1140>\nThe table is locked."},
        {TexteTraductionEchouee, [] { throw std::out_of_range("text 900"); }, "<1141>\ntext 900"},
        {TexteAideEchouee, [] { throw std::runtime_error("no folder"); }, "<1142>\nno folder"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.message);
        DialoguesScriptes::Efface();
        bool suite = false;
        // The flag is set only if SansErreur returns instead of throwing, showing that start-up
        // would go on. Each failure reads as the step's text, a newline, then what().
        SansErreur(k.texte, k.etape);
        suite = true;
        EXPECT_TRUE(suite);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, QString::fromUtf8(k.message));
    }
    // A step that passes says nothing.
    DialoguesScriptes::Efface();
    SansErreur(TexteAideEchouee, [] {});
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

TEST_F(DiversCadre, LaGardeDAnimationLaissePasserLesCommandesQuandRienNeTourne)
{
    bool montre = false;
    // With no animation running, the guard lets the command pass and never calls the show
    // callbacks. Once the flag is set, it calls them, refuses the command and shows one
    // information message.
    Services.MontreAnimationEnCours = {[&] { montre = true; return true; }};
    EXPECT_TRUE(ControleAnimation());
    EXPECT_FALSE(montre);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());

    Etat.AnimationEnCours = true;
    EXPECT_FALSE(ControleAnimation());
    EXPECT_TRUE(montre);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Information);
}

} // namespace
