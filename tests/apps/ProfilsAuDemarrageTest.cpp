// The folder both programs save in, settled by either at its start: a motion table whose
// save was killed once committed is there after the restart, unless a file was put under
// its name meanwhile, which is then left as it was.
#include "ProgrammesLances.h"

#include "generators/mechanisms/ModeleMecanisme.h"
#include "platform/EcritureSure.h"
#include "support/Evenements.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ProfilsAuDemarrage : public ZezarodododLance<::testing::Test> {};

QStringList Caches(const QString& dossier)
{
    return QDir(dossier).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
}

TEST_F(ProfilsAuDemarrage, UneTableValideeAvantSaFinEstLaApresLeRedemarrage)
{
    const QString profils = dossier->Fichier(QStringLiteral("Profils"));
    ASSERT_TRUE(QDir().mkpath(profils));
    const QString table = profils + QStringLiteral("/mouvement.Txt");
    const QByteArray aLUtilisateur = "le fichier mis la entre-temps";
    const struct {
        const char* cas;
        bool tornavel;     // the program started next
        bool entretemps;   // a file put under the table's name before it
    } cas[] = {
        {"Zezarododod", false, false},
        {"Zezarododod, a file put there meanwhile", false, true},
        {"Tornavel", true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QFile::remove(table);
        ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
        FenetreMecanisme* f = FenetreOuverte(QStringLiteral("BielPist"));
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        for (const auto& [champ, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}})
            Saisit(f->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
        Clique(f->Calculer);
        f->FinitAnimation();
        // The table the save writes, saved whole under another name first.
        const QString reference = profils + QStringLiteral("/reference.Txt");
        DialoguesScriptes::AjouteFichier(reference);
        ExecuteCommande([f] { f->Sauvegarde_Click(); });
        const QByteArray attendue = LitFichier(reference);
        ASSERT_FALSE(attendue.isEmpty());
        QFile::remove(reference);

        // Killed once its record says committed, before the table has its name.
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::alarm(30); // a child that waited for ever would end, and the test say so
            EssaisEcriture::Etape = [](EtapeSauvegarde e) {
                if (e == EtapeSauvegarde::Renommage)
                    ::raise(SIGKILL);
                return 0;
            };
            DialoguesScriptes::AjouteFichier(table);
            ExecuteCommande([f] { f->Sauvegarde_Click(); });
            ::_exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
        EXPECT_FALSE(QFile::exists(table));
        EXPECT_FALSE(Caches(profils).isEmpty()); // its record and its temporary wait
        if (c.entretemps)
            EcritFichier(table, aLUtilisateur);

        // The program ends as the killed one did not, and a program starts again.
        FermeZezarodododAdmis();
        Zezarododod::ArreteProgramme();
        if (c.tornavel) {
            ASSERT_TRUE(Demarrage(dossier->Chemin()));
        } else {
            ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
            EnregistreMecanismes();
        }
        EXPECT_EQ(LitFichier(table), c.entretemps ? aLUtilisateur : attendue);
        EXPECT_EQ(Caches(profils), QStringList());
        if (c.tornavel) {
            ArreteProgramme();
            ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
            EnregistreMecanismes();
        }
        Zezarododod::FinDemarrage();
    }
}

} // namespace
