// The one writer: a rewritten file keeps its permissions, a failed write leaves the old
// file and nothing beside it, and the text of small files reads in either encoding.
#include "platform/EcritureSure.h"
#include "support/Support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(EcritureSure, LeFichierRecritGardeSesDroitsEtUnEchecNeLaisseRien)
{
    QTemporaryDir d;
    const QString chemin = d.filePath("etude.Ang");
    QString detail;
    ASSERT_EQ(EcritFichierEntier(chemin, "un", detail), EchecEcriture::Aucun);
    ASSERT_TRUE(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(EcritFichierEntier(chemin, "deux", detail), EchecEcriture::Aucun);
    EXPECT_EQ(LitFichier(chemin), QByteArray("deux"));
    EXPECT_EQ(QFile::permissions(chemin) & (QFile::Permissions(0x7000) | QFile::Permissions(0x0077)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    // A folder where the file should be, and a missing folder: refused, with a reason.
    QDir(d.path()).mkdir("dossier");
    EXPECT_NE(EcritFichierEntier(d.filePath("dossier"), "x", detail), EchecEcriture::Aucun);
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_NE(EcritFichierEntier(d.filePath("absent/x.Ang"), "x", detail), EchecEcriture::Aucun);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"etude.Ang"});
}

TEST(EcritureSure, TexteEnUtf8OuEnLatin1)
{
    EXPECT_EQ(TexteUtf8OuLatin1("Espa\xC3\xB1ol"), QStringLiteral("Español"));
    EXPECT_EQ(TexteUtf8OuLatin1("Espa\xF1ol"), QStringLiteral("Español"));
    EXPECT_EQ(TexteUtf8OuLatin1("\xEF\xBB\xBF\xEF\xBB\xBF" "English"), QStringLiteral("English"));
}
