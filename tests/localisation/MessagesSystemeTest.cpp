// A refusal of the system (a read-only disk, a database that takes no write) said in the
// working language: no English words of the system inside a French or Spanish message.
#include "support/Evenements.h"
#include "support/Support.h"

#include "localisation/Persona.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/EcritureFichier.h"
#include "state/Etat.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const char* const Langues[] = {"Français", "Español", "English"};

// Words of the system's own messages that must not reach a user of another language.
void SansMotsDuSysteme(const QString& message)
{
    for (const char* mot : {"read-only file system", "readonly", "Database error:", "attempt to write"})
        EXPECT_FALSE(message.contains(QLatin1String(mot), Qt::CaseInsensitive)) << message.toStdString();
}

class MessagesSysteme : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        base = dossier.OuvreBase();
        Etat.LangueTravail = QString::fromUtf8(GetParam());
        ChargeTextes();
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        Etat.LangueTravail = QStringLiteral("English");
        ChargeTextes();
    }

    DossierProgramme dossier;
    Base* base = nullptr;
};

// The language editor saving a text into a database that takes no write.
TEST_P(MessagesSysteme, BaseEnLectureSeule)
{
    auto fenetre = std::make_unique<Persona>();
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    fenetre->Text3->setFocus();
    QTest::keyClicks(fenetre->Text3, QStringLiteral("Deutsch"));
    QTest::keyClick(fenetre->Text3, Qt::Key_Return);
    ASSERT_TRUE(fenetre->Text4->isEnabled());
    base->Execute(QStringLiteral("PRAGMA query_only = ON"));
    const size_t avant = DialoguesScriptes::Messages().size();
    fenetre->Text4->setFocus();
    QTest::keyClicks(fenetre->Text4, QStringLiteral("Sprache"));
    QTest::mouseClick(fenetre->Sauver, Qt::LeftButton);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), avant + 1);
    const QString message = DialoguesScriptes::Messages().back().texte;
    EXPECT_EQ(message, Texte(TexteBaseRefuse) + QStringLiteral("\n") + Texte(980));
    EXPECT_FALSE(Texte(980).isEmpty());
    SansMotsDuSysteme(message);
    base->Execute(QStringLiteral("PRAGMA query_only = OFF"));
}

// A file written on a disk mounted read-only: the reason in the working language.
TEST_P(MessagesSysteme, DisqueEnLectureSeule)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a read-only file system";
    QTemporaryDir dossierMonte;
    ASSERT_TRUE(dossierMonte.isValid());
    const QByteArray cible = QFile::encodeName(dossierMonte.path());
    if (::mount("tmpfs", cible.constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a file system here";
    QString message;
    try {
        EcritFichierSur(dossierMonte.filePath(QStringLiteral("etude.Ang")), QByteArray("1\r\n"));
    } catch (const ErreurExecution& e) {
        message = e.Message();
    }
    ::umount(cible.constData());
    ASSERT_FALSE(message.isEmpty());
    EXPECT_TRUE(message.startsWith(Texte(816))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(Texte(782) + QStringLiteral(" (") + Texte(983) + QLatin1Char(')')))
        << message.toStdString();
    SansMotsDuSysteme(message);
}

// A study or law file the system will not open: the reason in the working language; the
// system's words only for a reason we have no text for, and then after ours.
TEST_P(MessagesSysteme, LectureRefusee)
{
    const struct {
        int erreur;
        int texte;
    } cas[] = {{EACCES, 990}, {EPERM, 990}, {ENOENT, 728}, {EISDIR, 986}};
    for (const auto& c : cas) {
        const QString systeme = QString::fromLocal8Bit(std::strerror(c.erreur));
        EXPECT_EQ(RaisonLecture(systeme), Texte(c.texte)) << systeme.toStdString();
        if (QString::fromUtf8(GetParam()) != QLatin1String("English"))
            EXPECT_FALSE(RaisonLecture(systeme).contains(systeme));
    }
    const QString inconnue = QString::fromLocal8Bit(std::strerror(EIO));
    EXPECT_EQ(RaisonLecture(inconnue), Texte(991) + QStringLiteral(" (") + inconnue + QLatin1Char(')'));
}

INSTANTIATE_TEST_SUITE_P(Langues, MessagesSysteme, ::testing::ValuesIn(Langues));

} // namespace
