// The law point file and the law table against files written by hand from their layout.
#include "Outils.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "laweditors/FichiersLoi.h"
#include "platform/Erreurs.h"
#include "platform/Plages.h"
#include "state/Etat.h"
#include "study/FichierLoiEtat.h"

#include <gtest/gtest.h>

namespace {
std::vector<PointCinematique> TroisPoints()
{
    return {{0, 0, 0}, {0.5, -0.25, 1.2246063538223773e-16}, {1, 0, -5.25}};
}

int Lignes(const QByteArray& b) { return static_cast<int>(b.count("\r\n")); }
} // namespace

TEST(FichiersLoi, PointsCommeLeFichierDeReference)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("Profils/trois.Lmi"));
    EcritFichierLoi(chemin, TroisPoints(), 2);
    EXPECT_EQ(LitFichier(chemin), LitFichier(FichierTest(QStringLiteral("laweditors/golden/TroisPoints.Lmi"))));

    // The cam side reads it back, and says that these three points are no one motion: the
    // positions rise where the velocity of line 2 is below zero.
    // The slope there, (1 - 0) over two half-spans, is 1; the span runs over lines 1 to 3.
    DonneTexte(TexteLoiVitesseDiscordante, QStringLiteral("T2142 %1 %2 %3 %4"));
    const QString refus = ChargeFichierLoi(chemin);
    EXPECT_EQ(refus, chemin + QStringLiteral("\r\nT2142 2 -0.25 1 3"));
}

// The largest law point file a law window writes (the most points a law takes, every
// number of the longest form) is read back by the cam side: the readers' bound on the
// size of a law refuses no law there is.
TEST(FichiersLoi, LaPlusGrandeLoiQuUneFenetreEcritSeRelit)
{
    DossierProgramme dossier(false);
    const int nbPoints = static_cast<int>(PlageDe(GrandeurPhysique::DureeSegment).max);
    const double longue = -1.23456789012345e-300;
    const std::vector<PointCinematique> p(static_cast<size_t>(nbPoints) + 1, PointCinematique{longue, longue, longue});
    ASSERT_EQ(RefusFichierLoi(p, nbPoints), QString());
    const QString chemin = dossier.Fichier(QStringLiteral("Profils/longue.Lmi"));
    EcritFichierLoi(chemin, p, nbPoints);
    // Each row: three numbers of 22 characters, two ";" and CR LF.
    EXPECT_EQ(LitFichier(chemin).size(), (nbPoints + 1) * (3 * 22 + 2 + 2));
    EXPECT_LE(LitFichier(chemin).size(), TailleMaxiFichierLoi);
    ASSERT_EQ(ChargeFichierLoi(chemin), QString());
    EXPECT_EQ(Etat.Came->PointsLoiFichier[720].Position, longue);
}

TEST(FichiersLoi, NombreDeLignes)
{
    const struct {
        int nbPoints, lignes, remplissage;
    } cas[] = {{240, 721, 480}, {720, 721, 0}, {800, 801, 0}, {2, 721, 718}};
    for (const auto& c : cas) {
        std::vector<PointCinematique> p(static_cast<size_t>(c.nbPoints) + 1, PointCinematique{0.25, 0.5, 0.75});
        const QByteArray b = ContenuFichierLoi(p, c.nbPoints);
        EXPECT_EQ(Lignes(b), c.lignes) << c.nbPoints;
        // The rows after the law repeat its last position, at rest.
        EXPECT_EQ(static_cast<int>(b.count("\n.25;0;0\r\n")), c.remplissage) << c.nbPoints;
        EXPECT_TRUE(b.startsWith(".25;.5;.75\r\n"));
    }
    // A count beyond the points held writes the points held and fills the rest.
    EXPECT_EQ(Lignes(ContenuFichierLoi(TroisPoints(), 10)), 721);
}

TEST(FichiersLoi, UnAllerRetourResteAuDepartApresSonMouvement)
{
    // Out to 1 and back to 0 over 4 rows: the rest of the turn stays at 0, no jump to 1.
    const std::vector<PointCinematique> p = {{0, 0, 0}, {0.5, 1, 0}, {1, 0, -2}, {0.5, -1, 0}, {0, 0, 2}};
    const QList<QByteArray> lignes = ContenuFichierLoi(p, 4).split('\n');
    ASSERT_GE(lignes.size(), 721);
    EXPECT_EQ(lignes[4], "0;0;2\r");
    for (int i = 5; i <= 720; ++i)
        ASSERT_EQ(lignes[i], "0;0;0\r") << i;
}

// The rows after the law hold the law's exact end, 1 after a rise or 0 after an
// out-and-back motion, never the round-off its last computed row carries; that row itself
// is written as computed.
TEST(FichiersLoi, LesLignesDeRemplissagePortentLaFinExacte)
{
    const struct {
        double derniere;
        const char* ligneLoi;
        const char* remplissage;
    } cas[] = {{0.999999999999991, ".999999999999991;0;0\r", "1;0;0\r"},
               {-3.65263375101677E-14, "-3.65263375101677E-14;0;0\r", "0;0;0\r"},
               {1.0000000000000002, "1;0;0\r", "1;0;0\r"},
               {2.2e-16, "2.2E-16;0;0\r", "0;0;0\r"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.derniere);
        const std::vector<PointCinematique> p = {{0, 0, 0}, {0.5, 1, 0}, {c.derniere, 0, 0}};
        const QList<QByteArray> lignes = ContenuFichierLoi(p, 2).split('\n');
        ASSERT_GE(lignes.size(), 721);
        EXPECT_EQ(lignes[2], c.ligneLoi);
        for (int i = 3; i <= 720; ++i)
            ASSERT_EQ(lignes[i], c.remplissage) << i;
    }
}

TEST(FichiersLoi, TableCommeLeFichierDeReference)
{
    DossierProgramme dossier(false);
    std::vector<PointLoi> p(3);
    p[1].PositionLoi = 12.34567;
    p[1].VitesseLoi = -0.1234567;
    p[1].AccelerationLoi = 3.000001;
    p[2].PositionLoi = -1;
    p[2].AccelerationLoi = -1234.5;
    const QString chemin = dossier.Fichier(QStringLiteral("Profils/trois.Txt"));
    EcritTableauLoi(chemin, p, 2, 2);
    EXPECT_EQ(LitFichier(chemin), LitFichier(FichierTest(QStringLiteral("laweditors/golden/TroisPoints.Txt"))));

    std::vector<PointLoi> q(5);
    const QList<QByteArray> lignes = ContenuTableauLoi(q, 4, 2).split('\n');
    EXPECT_TRUE(lignes[3].startsWith("1.5;")) << lignes[3].toStdString();
}

TEST(FichiersLoi, EcritureImpossible)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("absent/loi.Lmi"));
    EXPECT_THROW(EcritFichierLoi(chemin, TroisPoints(), 2), ErreurExecution);
    EXPECT_THROW(EcritTableauLoi(chemin, {PointLoi{}}, 0, 1), ErreurExecution);
}
