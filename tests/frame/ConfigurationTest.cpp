// "CameAng.cfg": the writer reproduces the reference file byte for byte and the reader
// loads it back.
#include "frame/Configuration.h"
#include "platform/Erreurs.h"
#include "support/Support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const OptionsImpression Reference{false, true, true, false, false, true, true};

TEST(Configuration, LEcritureReproduitLeFichierDeReference)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("CameAng.cfg"));
    EcritConfiguration(chemin, Reference, QStringLiteral("Español"));
    EXPECT_EQ(LitFichier(chemin), LitFichier(FichierTest(QStringLiteral("frame/CameAng.cfg"))));
}

TEST(Configuration, LaLectureChargeLeFichierDeReference)
{
    const Configuration c = LitConfiguration(FichierTest(QStringLiteral("frame/CameAng.cfg")));
    EXPECT_EQ(c.Options, Reference);
    EXPECT_EQ(c.Langue, QStringLiteral("Español"));
}

// A file written in the single-byte form (older versions) reads as well; the writer
// always writes UTF-8.
TEST(Configuration, LaFormeAUnOctetSeLitAussi)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("CameAng.cfg"));
    QByteArray latin1 = LitFichier(FichierTest(QStringLiteral("frame/CameAng.cfg")));
    latin1.replace("Espa\xC3\xB1ol", "Espa\xF1ol");
    ASSERT_TRUE(latin1.contains("Espa\xF1ol"));
    EcritFichier(chemin, latin1);
    const Configuration c = LitConfiguration(chemin);
    EXPECT_EQ(c.Options, Reference);
    EXPECT_EQ(c.Langue, QStringLiteral("Español"));
    EcritConfiguration(chemin, c.Options, c.Langue);
    EXPECT_EQ(LitFichier(chemin), LitFichier(FichierTest(QStringLiteral("frame/CameAng.cfg"))));
}

TEST(Configuration, AllerRetourDeChaqueOptionSeule)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("CameAng.cfg"));
    for (int i = 0; i < 7; ++i) {
        OptionsImpression o{false, false, false, false, false, false, false};
        bool* champs[] = {&o.Profil, &o.Donnees, &o.GraphForces, &o.GraphMouvement, &o.PointForces, &o.PointLoi,
                          &o.PointsRemarq};
        *champs[i] = true;
        EcritConfiguration(chemin, o, QStringLiteral("Breton, Léon"));
        const Configuration c = LitConfiguration(chemin);
        EXPECT_EQ(c.Options, o) << "option " << i;
        EXPECT_EQ(c.Langue, QStringLiteral("Breton, Léon"));
    }
}

TEST(Configuration, UnFichierAbsentOuCourtSeLitEnOptionsDecochees)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("CameAng.cfg"));
    const Configuration absente = LitConfiguration(chemin);
    EXPECT_EQ(absente.Options, (OptionsImpression{false, false, false, false, false, false, false}));
    EXPECT_TRUE(absente.Langue.isEmpty());
    // Unix line ends and a field followed by a comma read as well.
    EcritFichier(chemin, "#TRUE#,x\n#TRUE#\n");
    const Configuration courte = LitConfiguration(chemin);
    EXPECT_EQ(courte.Options, (OptionsImpression{true, true, false, false, false, false, false}));
    EXPECT_TRUE(courte.Langue.isEmpty());
}

// Only a regular file of a sane size is read: a pipe (which would hold the start-up with
// no window), a device (a link to /dev/zero grows memory without end), a file larger than
// the bound give the defaults of a missing file and the reason; a file at the bound reads.
// Each read in a child process, which a watchdog ends should the reader wait or grow.
TEST(Configuration, SeulUnFichierOrdinaireDeTailleSenseeEstLu)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("CameAng.cfg"));
    const QByteArray ligne = "#TRUE#\r\n";
    QByteArray plein;
    while (plein.size() + ligne.size() <= TailleMaxiConfiguration)
        plein += ligne;
    plein += QByteArray(TailleMaxiConfiguration - plein.size(), ' ');
    ASSERT_EQ(plein.size(), TailleMaxiConfiguration);
    enum Genre { Tube, LienZero, LienDossier, Ordinaire };
    const struct {
        const char* cas;
        Genre genre;
        QByteArray contenu;
        bool lu;
    } cas[] = {{"pipe", Tube, {}, false},
               {"link to /dev/zero", LienZero, {}, false},
               {"link to a folder", LienDossier, {}, false},
               {"one byte over the bound", Ordinaire, plein + ' ', false},
               {"at the bound", Ordinaire, plein, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QFile::remove(chemin);
        const QByteArray nom = QFile::encodeName(chemin);
        switch (c.genre) {
        case Tube: ASSERT_EQ(::mkfifo(nom.constData(), 0600), 0); break;
        case LienZero: ASSERT_EQ(::symlink("/dev/zero", nom.constData()), 0); break;
        case LienDossier: ASSERT_EQ(::symlink(QFile::encodeName(dossier.Chemin()).constData(), nom.constData()), 0); break;
        case Ordinaire: EcritFichier(chemin, c.contenu); break;
        }
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::alarm(60);
#ifndef __SANITIZE_ADDRESS__
            // The address sanitizer reserves far more address space than this for itself.
            const rlimit memoire{1ull << 31, 1ull << 31};
            ::setrlimit(RLIMIT_AS, &memoire);
#endif
            const Configuration lue = LitConfiguration(chemin);
            const bool decochees = lue.Options == OptionsImpression{false, false, false, false, false, false, false};
            const bool attendu = c.lu ? lue.Options == OptionsImpression{true, true, true, true, true, true, true} &&
                                            lue.Refus.Vide()
                                      : decochees && lue.Langue.isEmpty() && !lue.Refus.Vide() &&
                                            (c.genre != Ordinaire || lue.Refus == Tx(TexteConfigurationTropGrande));
            ::_exit(attendu ? 0 : 1);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    }
    QFile::remove(chemin);
    // No file at all is no fault: nothing to say.
    EXPECT_TRUE(LitConfiguration(chemin).Refus.Vide());
}

// A file whose last line has no line end (edited by hand, cut short) reads that line all
// the same: the language of the reference without its final CR LF, and the seventh option
// when the file stops there.
TEST(Configuration, LaDerniereLigneSansFinDeLigneSeLit)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("CameAng.cfg"));
    const QByteArray reference = LitFichier(FichierTest(QStringLiteral("frame/CameAng.cfg")));
    ASSERT_TRUE(reference.endsWith("Espa\xC3\xB1ol\r\n"));
    EcritFichier(chemin, reference.chopped(2));
    const Configuration sansFin = LitConfiguration(chemin);
    EXPECT_EQ(sansFin.Options, Reference);
    EXPECT_EQ(sansFin.Langue, QStringLiteral("Español"));
    // The seven options alone, the last one unterminated.
    const qsizetype septieme = reference.indexOf("Espa");
    ASSERT_TRUE(Reference.PointsRemarq);
    EcritFichier(chemin, reference.left(septieme - 2));
    const Configuration options = LitConfiguration(chemin);
    EXPECT_EQ(options.Options, Reference);
    EXPECT_TRUE(options.Langue.isEmpty());
}

TEST(Configuration, UnDossierInterditEnEcritureGardeLAncienFichier)
{
    DossierProgramme dossier(false);
    const QString chemin = dossier.Fichier(QStringLiteral("CameAng.cfg"));
    EcritConfiguration(chemin, Reference, QStringLiteral("English"));
    const QByteArray avant = LitFichier(chemin);
    // A folder in place of the file cannot be replaced.
    const QString bloque = dossier.Fichier(QStringLiteral("Bloque.cfg"));
    QDir().mkpath(bloque);
    EXPECT_THROW(EcritConfiguration(bloque, Reference, QStringLiteral("English")), ErreurExecution);
    EXPECT_EQ(LitFichier(chemin), avant);
}

} // namespace
