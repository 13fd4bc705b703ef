// Rebuilding the database from data/ keeps what the users added to the one in the
// program folder: their languages and the rollers and housing models they recorded.
#include "platform/Base.h"
#include "support/Support.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the database builder with the output path first, then the schema and data files, and
// returns its exit code; a crash returns -1 instead.
int Construit(const QString& sortie, const QStringList& fichiers)
{
    QProcess p;
    p.start(QStringLiteral(CONSTRUIT_BASE), QStringList{sortie} + fichiers);
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(ConstruitBase, UneReconstructionGardeLesAjoutsDesUtilisateurs)
{
    QTemporaryDir dossier;
    const QString schema = dossier.filePath(QStringLiteral("schema.sql"));
    // A minimal schema: Idiomas with one language column, a roller table, and Lois, which has no
    // data file and stays empty.
    EcritFichier(schema,
                 "CREATE TABLE \"Idiomas\" (\"Numero\" INTEGER PRIMARY KEY, \"Longueur\" INTEGER, \"English\" TEXT);\n"
                 "CREATE TABLE \"Table Galets\" (\"ReferenceGalet\" TEXT, \"DiametreGalet\" REAL);\n"
                 "CREATE TABLE \"Lois\" (\"NomLoi\" TEXT);\n");
    const QString idiomas = dossier.filePath(QStringLiteral("Idiomas.tsv"));
    EcritFichier(idiomas, "Numero\tLongueur\tEnglish\n1\t10\tFile\n2\t10\tSave\n");
    const QString galets = dossier.filePath(QStringLiteral("Table Galets.tsv"));
    EcritFichier(galets, "ReferenceGalet\tDiametreGalet\nKR 16\t16\n");
    const QString base = dossier.filePath(QStringLiteral("BaseDatos.Mdb"));
    // The first build from the shipped files gives two texts and one roller.
    ASSERT_EQ(Construit(base, {schema, idiomas, galets}), 0);

    {
        // Acts as the user: adds a German column with one text and a roller of their own. The
        // block ends before the rebuild, so b is released by then.
        auto b = Base::Ouvre(base);
        b->AjouteColonneTexte(QStringLiteral("Idiomas"), QStringLiteral("Deutsch"));
        b->Execute(QStringLiteral("UPDATE \"Idiomas\" SET \"Deutsch\" = 'Datei' WHERE \"Numero\" = 1"));
        b->Execute(QStringLiteral("INSERT INTO \"Table Galets\" VALUES ('Mine 20', 20)"));
    }
    // The shipped texts change; the users' language and roller stay.
    EcritFichier(idiomas, "Numero\tLongueur\tEnglish\n1\t10\tFile\n2\t10\tSave as\n");
    ASSERT_EQ(Construit(base, {schema, idiomas, galets}), 0);

    auto b = Base::Ouvre(base);
    // The user's column is kept after the shipped ones. Text 1 keeps its German value, while text
    // 2 takes the new shipped wording.
    EXPECT_EQ(b->Colonnes(QStringLiteral("Idiomas")),
              QStringList({QStringLiteral("Numero"), QStringLiteral("Longueur"), QStringLiteral("English"),
                           QStringLiteral("Deutsch")}));
    Recordset* textes = b->OuvreTable(QStringLiteral("Idiomas"));
    textes->SetIndex(QStringLiteral("Numero"));
    textes->Seek(QStringLiteral("="), 1);
    EXPECT_EQ(textes->Champ(QStringLiteral("Deutsch")).toString(), QStringLiteral("Datei"));
    textes->Seek(QStringLiteral("="), 2);
    EXPECT_EQ(textes->Champ(QStringLiteral("English")).toString(), QStringLiteral("Save as"));
    // Two rollers: the shipped KR 16 and the user's Mine 20.
    EXPECT_EQ(b->OuvreTable(QStringLiteral("Table Galets"))->RecordCount(), 2);

    // A database held by a running program is not replaced.
    ASSERT_NE(Construit(base, {schema, idiomas, galets}), 0);
    // The open handle still sees both rollers after the refused build.
    EXPECT_EQ(b->OuvreTable(QStringLiteral("Table Galets"))->RecordCount(), 2);
}
