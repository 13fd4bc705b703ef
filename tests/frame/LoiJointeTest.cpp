// A study whose law is a law point file and that law stay a pair on the disk: a save that
// is refused, fails or is killed leaves both files as they were or both new, and nothing
// of ours in the folder after the next start; a law beside a study that is not the one
// it was saved with is named before it is used; only a regular file of a law's size is
// read as a law.
#include "results/FichiersCameEtudes.h"

#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "frame/OuvertureCame.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "platform/EcritureSure.h"
#include "results/FichiersCame.h"
#include "results/SeleSauv.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "study/CalculEtat.h"
#include "study/FichierLoiEtat.h"
#include "study/LoisEtat.h"
#include "support/Evenements.h"
#include "support/PasFichiers.h"
#include "support/Support.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <numbers>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QDate DateEtude(2026, 6, 20);

// The simple harmonic rise, rows 0..720, worked out here.
QByteArray LoiHarmonique()
{
    QByteArray b;
    for (int i = 0; i <= 720; ++i) {
        const double t = i / 720.0, pi = std::numbers::pi;
        b += QString::number((1 - std::cos(pi * t)) / 2, 'g', 17).toLatin1() + ';'
             + QString::number(pi / 2 * std::sin(pi * t), 'g', 17).toLatin1() + ';'
             + QString::number(pi * pi / 2 * std::cos(pi * t), 'g', 17).toLatin1() + "\r\n";
    }
    return b;
}

// The arm a quarter of the turn in, for a rise of 20 to 50 degrees: the cycloid's or the
// harmonic rise's, worked out here. Half way the two meet; a quarter in they do not.
double BrasAuQuart(bool cycloide, double angleFin = 50)
{
    const double t = 0.25, pi = std::numbers::pi;
    return 20 + (angleFin - 20) * (cycloide ? t - std::sin(2 * pi * t) / (2 * pi) : (1 - std::cos(pi * t)) / 2);
}

class LoiJointe : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier.OuvreBase();
        ChargeLois();
        ChargeTextesEtudes();
        Services.AfficheResultat = [] {};
        Services.TitreResultat = [](const QString&) {};
        harmonique = Profil(QStringLiteral("harmonique.Lmi"));
        EcritFichier(harmonique, LoiHarmonique());
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        Services = ServicesProgramme{};
        EssaisEcriture::AvantValidation = nullptr;
        EssaisEcriture::EntreRenommages = nullptr;
        EssaisEcriture::EchecTemporaire = nullptr;
    }

    QString Profil(const QString& nom) const { return dossier.Fichier(QStringLiteral("Profils/") + nom); }

    // A disc cam with one 360-degree segment whose law is the file given, computed.
    void EtudeAvecLoi(const QString& loi, double angleFin = 50)
    {
        ChargeEtude(EtudesCame()[0]);
        ASSERT_EQ(ChargeFichierLoi(loi), QString());
        SegmentLoi s;
        s.AngleDebut = 20;
        s.AngleFin = angleFin;
        s.NomLoi = QStringLiteral("Fichier");
        s.CoefS = 0.5;
        s.SegmentValide = true;
        EtudeFichierLoi(s);
        Etat.Came->Segments[1].Temps = 360 / Etat.Came->VitesseCame / 6;
        const IssueCame issue = CalculeCameAngulaire();
        ASSERT_TRUE(issue.Reussi);
    }
    QString Cycloide() const { return FichierTest(QStringLiteral("camdesign/calc/Cycloide.Lmi")); }

    // The study file through the save dialog's own writer, its Save As answered with `etude`.
    void Enregistre(const QString& etude)
    {
        DialoguesScriptes::AjouteFichier(etude);
        // An older file of the study is replaced.
        if (QFile::exists(etude))
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
        DonneesDepart(QFileInfo(etude).completeBaseName());
    }

    // Opened by its path as File > Open opens it; the arm a quarter of the turn in.
    double BrasOuvert(const QString& etude)
    {
        if (!OuvreCame(etude))
            return std::nan("");
        return Etat.Came->PointsAngulaires[static_cast<size_t>(90 * Etat.Came->PointsParDegre)].Position;
    }

    // Hidden files of the study folder: what a save left of its own.
    QStringList Caches() const
    {
        return QDir(Profil(QString())).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    }

    DossierProgramme dossier;
    QString harmonique;
};

// What the program said, but the Save As dialog's question before it replaces a file and
// the calculation's note that the rise of these studies does not come back to its start.
std::vector<DialoguesScriptes::Message> Dits()
{
    std::vector<DialoguesScriptes::Message> dits;
    for (const auto& m : DialoguesScriptes::Messages())
        if (!m.texte.startsWith(Texte(807)) && !m.texte.startsWith(Texte(833)))
            dits.push_back(m);
    return dits;
}

// A save refused for one file of the pair writes none: the read-only study keeps the law
// it was saved with, whichever file is the read-only one.
TEST_F(LoiJointe, UnEnregistrementRefuseLaisseLaPaireTelleQuelle)
{
    const struct {
        const char* cas;
        const char* fichier; // made read-only
    } cas[] = {{"etude en lecture seule", "ro.Ang"}, {"loi en lecture seule", "ro.Ang.Lmi"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const QString etude = Profil(QStringLiteral("ro.Ang"));
        for (const QString& f : {etude, FichierLoiJoint(etude), EmpreinteLoiJointe(etude)}) {
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(f);
        }
        EtudeAvecLoi(Cycloide());
        Enregistre(etude);
        ASSERT_TRUE(QFile::exists(FichierLoiJoint(etude)));
        const QByteArray etudeAvant = LitFichier(etude), loiAvant = LitFichier(FichierLoiJoint(etude));
        const QString seule = Profil(QString::fromLatin1(c.fichier));
        ASSERT_TRUE(QFile::setPermissions(seule, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        EtudeAvecLoi(harmonique, 45);
        DialoguesScriptes::Efface();
        Enregistre(etude);
        ASSERT_EQ(Dits().size(), 1u);
        EXPECT_EQ(Dits()[0].icone, Icone::Critique);
        EXPECT_TRUE(Dits()[0].texte.contains(seule));
        EXPECT_TRUE(Dits()[0].texte.contains(Texte(831)));
        EXPECT_EQ(LitFichier(etude), etudeAvant);
        EXPECT_EQ(LitFichier(FichierLoiJoint(etude)), loiAvant) << "the law beside the study was replaced";
        EXPECT_TRUE(Caches().isEmpty()) << Caches().join(' ').toStdString();

        // Reopened, it computes with the law it was saved with, without a word.
        DialoguesScriptes::Efface();
        EXPECT_NEAR(BrasOuvert(etude), BrasAuQuart(true), 1e-9);
        EXPECT_TRUE(Dits().empty());
        QFile::setPermissions(seule, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// A study saved over what is no regular file (a pipe, a device, a link to either), as the
// study or as the law beside it: refused with the readers' reason, the pipe or link as it
// was, the other file of the pair not written, nothing left beside them.
TEST_F(LoiJointe, UnEnregistrementSurCeQuiNEstPasUnFichierEstRefuse)
{
    for (const bool loi : {false, true})
        for (const PasFichier p : PasFichiers) {
            SCOPED_TRACE(::testing::Message() << (loi ? "the law" : "the study") << ", " << NomPasFichier(p));
            const QString etude = Profil(QStringLiteral("tube.Ang"));
            for (const QString& n : QDir(Profil(QString())).entryList({QStringLiteral("tube.Ang*")}, QDir::AllEntries | QDir::System))
                QFile::remove(Profil(n));
            const QString cible = loi ? FichierLoiJoint(etude) : etude;
            FaitPasFichier(cible, p);
            EtudeAvecLoi(Cycloide());
            DialoguesScriptes::Efface();
            DialoguesScriptes::AjouteFichier(etude);
            DialoguesScriptes::AjouteReponse(Reponse::Oui); // replace what is there, if asked
            DonneesDepart(QFileInfo(etude).completeBaseName());
            ASSERT_EQ(Dits().size(), 1u);
            EXPECT_TRUE(Dits()[0].texte.contains(cible)) << Dits()[0].texte.toStdString();
            EXPECT_TRUE(Dits()[0].texte.contains(Texte(1340))) << Dits()[0].texte.toStdString();
            VerifiePasFichier(cible, p);
            EXPECT_FALSE(QFileInfo(loi ? etude : FichierLoiJoint(etude)).isFile());
            EXPECT_TRUE(Caches().isEmpty()) << Caches().join(' ').toStdString();
        }
}

// The writer killed at each step of its commit, or failing half way: the pair on the disk
// is the old one or the new one, never one of each; the next start completes or removes
// what the killed save left, and the study opens with its own law without a question.
TEST_F(LoiJointe, UnEnregistrementTueOuEchoueLaisseLaPaireAncienneOuNouvelle)
{
    const QString etude = Profil(QStringLiteral("paire.Ang"));
    EtudeAvecLoi(Cycloide());
    EcritFichierCame(etude, DateEtude);
    const QByteArray etudeAncienne = LitFichier(etude), loiAncienne = LitFichier(FichierLoiJoint(etude));
    // Another study as well as another law: a study file beside the other's law is seen.
    EtudeAvecLoi(harmonique, 45);
    const QByteArray etudeNouvelle = ContenuFichierCame(DateEtude);
    ASSERT_NE(etudeNouvelle, etudeAncienne);
    const QByteArray loiNouvelle = ContenuFichierLoiJoint(Etat.Came->PointsLoiFichier);
    ASSERT_NE(loiNouvelle, loiAncienne);

    static std::atomic<int> appels{0}, tueA{0};
    const auto tue = [] {
        if (++appels == tueA)
            ::raise(SIGKILL);
    };
    const struct {
        const char* cas;
        int etape;          // the commit's hook call at which the writer dies
        bool entreRenommages;
    } cas[] = {{"tue avant la validation", 1, false},
               {"tue au deuxieme renommage d'une ecriture fichier par fichier", 2, false},
               {"tue entre deux renommages", 1, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EcritFichier(etude, etudeAncienne);
        EcritFichier(FichierLoiJoint(etude), loiAncienne);
        EcritFichier(EmpreinteLoiJointe(etude), ContenuEmpreinteLoiJointe(etudeAncienne, loiAncienne));
        EtudeAvecLoi(harmonique, 45); // the study reopened last is the old one
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            appels = 0;
            tueA = c.etape;
            (c.entreRenommages ? EssaisEcriture::EntreRenommages : EssaisEcriture::AvantValidation) = tue;
            try {
                EcritFichierCame(etude, DateEtude);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        const bool tueVraiment = WIFSIGNALED(statut);
        ASSERT_TRUE(tueVraiment || (WIFEXITED(statut) && WEXITSTATUS(statut) == 0));
        // As the next start finds the folder.
        RangeDossier(Profil(QString()));
        const QByteArray e = LitFichier(etude), l = LitFichier(FichierLoiJoint(etude));
        const bool ancienne = e == etudeAncienne && l == loiAncienne;
        const bool nouvelle = e == etudeNouvelle && l == loiNouvelle;
        EXPECT_TRUE(ancienne || nouvelle) << "a study beside another study's law (killed: " << tueVraiment << ")";
        EXPECT_TRUE(Caches().isEmpty()) << Caches().join(' ').toStdString();
        DialoguesScriptes::Efface();
        EXPECT_NEAR(BrasOuvert(etude), ancienne ? BrasAuQuart(true) : BrasAuQuart(false, 45), 1e-9);
        EXPECT_TRUE(Dits().empty());
    }

    // A write that fails after the law's temporary was written (the study's, on a full
    // disk): neither file changes, and no temporary stays.
    EcritFichier(etude, etudeAncienne);
    EcritFichier(FichierLoiJoint(etude), loiAncienne);
    EtudeAvecLoi(harmonique, 45);
    EssaisEcriture::EchecTemporaire = [](const QString& chemin) { return chemin.endsWith(".Ang") ? ENOSPC : 0; };
    DialoguesScriptes::Efface();
    Enregistre(etude);
    EssaisEcriture::EchecTemporaire = nullptr;
    ASSERT_EQ(Dits().size(), 1u);
    EXPECT_TRUE(Dits()[0].texte.contains(etude));
    EXPECT_EQ(LitFichier(etude), etudeAncienne);
    EXPECT_EQ(LitFichier(FichierLoiJoint(etude)), loiAncienne);
    EXPECT_TRUE(Caches().isEmpty()) << Caches().join(' ').toStdString();
}

// A commit a killed save left half made is settled by the next save in that folder,
// whatever file it saves; a hidden file that is not ours stays, even one named like a
// temporary of ours that no save is known to have made.
TEST_F(LoiJointe, LaSauvegardeSuivanteDansLeDossierRangeCeQueLesAutresOntLaisse)
{
    const QString etude = Profil(QStringLiteral("a.Ang"));
    EcritFichier(etude, "ancienne");
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        EssaisEcriture::EntreRenommages = [] { ::raise(SIGKILL); };
        QString detail;
        size_t fautif = 0;
        EcritFichiersEnsemble({{etude + QStringLiteral(".Lmi"), "loi"}, {etude, "nouvelle"}}, detail, fautif);
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(LitFichier(etude), QByteArray("ancienne"));
    EXPECT_FALSE(Caches().isEmpty());
    EcritFichier(Profil(QStringLiteral(".a l'utilisateur~abcdef")), "a lui");
    EcritFichier(Profil(QStringLiteral(".0123abcd~k3Xq9Z")), "a lui aussi");

    EtudeAvecLoi(Cycloide());
    EcritFichierPoints(Profil(QStringLiteral("autre.Pnt")));
    EXPECT_EQ(LitFichier(etude), QByteArray("nouvelle"));
    EXPECT_EQ(LitFichier(etude + QStringLiteral(".Lmi")), QByteArray("loi"));
    EXPECT_EQ(Caches(), (QStringList{QStringLiteral(".0123abcd~k3Xq9Z"), QStringLiteral(".a l'utilisateur~abcdef")}));
}

// Another study's law copied beside a study, or another study copied over it, is named
// through File > Open and used only when the user says so; a study saved without the
// record (an older file) opens as before.
TEST_F(LoiJointe, UneLoiQuiNEstPasCelleDeLEtudeEstNommee)
{
    const QString a = Profil(QStringLiteral("a.Ang")), b = Profil(QStringLiteral("b.Ang"));
    EtudeAvecLoi(harmonique, 45);
    EcritFichierCame(b, DateEtude);
    EtudeAvecLoi(Cycloide());
    EcritFichierCame(a, DateEtude);
    const QByteArray etudeA = LitFichier(a), loiA = LitFichier(FichierLoiJoint(a));
    const QByteArray empreinteA = LitFichier(EmpreinteLoiJointe(a));

    const struct {
        const char* cas;
        std::function<void()> change;
        int texte;       // what the question says; 0: no question
        QString nomme;   // the file it names
        bool cycloide;   // the law the study computes with when opened
    } cas[] = {
        {"la loi d'une autre etude copiee a cote", [&] { EcritFichier(FichierLoiJoint(a), LitFichier(FichierLoiJoint(b))); },
         1342, FichierLoiJoint(a), false},
        {"la loi et son releve copies a cote", [&] {
             EcritFichier(FichierLoiJoint(a), LitFichier(FichierLoiJoint(b)));
             EcritFichier(EmpreinteLoiJointe(a), LitFichier(EmpreinteLoiJointe(b)));
         }, 1343, FichierLoiJoint(a), false},
        {"un releve abime", [&] { EcritFichier(EmpreinteLoiJointe(a), "Tornavel\r\n"); }, 1345, EmpreinteLoiJointe(a), true},
        {"un releve qui est un dossier", [&] {
             QFile::remove(EmpreinteLoiJointe(a));
             QDir().mkdir(EmpreinteLoiJointe(a));
         }, 1345, EmpreinteLoiJointe(a), true},
        {"une etude d'avant les releves", [&] { QFile::remove(EmpreinteLoiJointe(a)); }, 0, QString(), true},
        {"la paire telle qu'enregistree", [] {}, 0, QString(), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
            QDir().rmdir(EmpreinteLoiJointe(a));
            EcritFichier(a, etudeA);
            EcritFichier(FichierLoiJoint(a), loiA);
            EcritFichier(EmpreinteLoiJointe(a), empreinteA);
            c.change();
            const QByteArray loiVue = LitFichier(FichierLoiJoint(a));
            Etat.Document->Ferme();
            DialoguesScriptes::Efface();
            DialoguesScriptes::AjouteFichier(a);
            DialoguesScriptes::AjouteReponse(reponse);
            const bool ouverte = OuvreFichierCame();
            if (c.texte == 0) {
                EXPECT_TRUE(ouverte);
                EXPECT_TRUE(Dits().empty());
                break;
            }
            ASSERT_EQ(Dits().size(), 1u);
            const QString dit = Dits()[0].texte;
            EXPECT_TRUE(dit.contains(a + QStringLiteral("\r\n")));
            EXPECT_TRUE(dit.contains(Texte(c.texte)));
            EXPECT_TRUE(dit.contains(c.nomme));
            EXPECT_TRUE(dit.contains(Texte(1344)));
            EXPECT_EQ(ouverte, reponse == Reponse::Oui);
            EXPECT_EQ(Etat.Document->Calculee(), ouverte);
            // Nothing of either file changed by the question.
            EXPECT_EQ(LitFichier(FichierLoiJoint(a)), loiVue);
        }
        ASSERT_TRUE(Etat.Document->Calculee());
        EXPECT_NEAR(Etat.Came->PointsAngulaires[static_cast<size_t>(90 * Etat.Came->PointsParDegre)].Position,
                    BrasAuQuart(c.cycloide), 1e-9);
    }
}

// The question met in a real box, answered with Enter: nothing is computed with a law the
// study was not saved with, and the study is not opened.
TEST_F(LoiJointe, EntreeNeCalculePasAvecUneLoiEtrangere)
{
    const QString a = Profil(QStringLiteral("a.Ang")), b = Profil(QStringLiteral("b.Ang"));
    EtudeAvecLoi(harmonique, 45);
    EcritFichierCame(b, DateEtude);
    EtudeAvecLoi(Cycloide());
    EcritFichierCame(a, DateEtude);
    EcritFichier(FichierLoiJoint(a), LitFichier(FichierLoiJoint(b)));
    Etat.Document->Ferme();
    bool ouverte = true;
    {
        BoitesAuClavier boites(Qt::Key_Return);
        boites.AjouteFichier(a);
        ouverte = OuvreFichierCame();
        ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
        EXPECT_TRUE(boites.Textes()[0].contains(Texte(1344)));
    }
    EXPECT_FALSE(ouverte);
    EXPECT_FALSE(Etat.Document->Calculee());
}

// Only a regular file no larger than the largest law is read as a law: a pipe (which would
// keep File > Open waiting for a writer) and a file far too large are refused at once, with
// the path and the reason, by the law import of the data window and by File > Open.
TEST_F(LoiJointe, UnTubeEtUnFichierTropGrosSontRefusesAussitot)
{
    const QString etude = Profil(QStringLiteral("e.Ang"));
    EtudeAvecLoi(Cycloide());
    EcritFichierCame(etude, DateEtude);
    QFile::remove(EmpreinteLoiJointe(etude));
    const QString loi = FichierLoiJoint(etude);
    const QByteArray harmoniqueOctets = LoiHarmonique();
    // A law of exactly the largest size a law can have: its rows, then a line the reader
    // passes over.
    const qint64 plusGrande = 32768 * (3 * 24 + 2 + 2);
    QByteArray aLaBorne = harmoniqueOctets + QByteArray(plusGrande - harmoniqueOctets.size() - 2, '0') + "\r\n";

    const struct {
        const char* cas;
        std::function<void()> fait;
        int texte; // 0: read
    } cas[] = {
        {"un tube", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(loi).constData(), 0600), 0); }, 1340},
        {"un fichier d'une ligne trop grande", [&] { EcritFichier(loi, QByteArray(plusGrande + 1, '7')); }, 1341},
        {"une loi d'un octet de trop", [&] { EcritFichier(loi, aLaBorne + "0"); }, 1341},
        {"une loi de la plus grande taille", [&] { EcritFichier(loi, aLaBorne); }, 0},
    };
    const struct {
        const char* chemin;
        std::function<QString()> lit;
    } lecteurs[] = {
        {"la fenetre de donnees", [&] { return ChargeFichierLoi(loi); }},
        {"Fichier > Ouvrir", [&] {
             DialoguesScriptes::Efface();
             DialoguesScriptes::AjouteFichier(etude);
             OuvreFichierCame();
             return Dits().empty() ? QString() : Dits()[0].texte;
         }},
    };
    for (const auto& c : cas) {
        for (const auto& l : lecteurs) {
            SCOPED_TRACE(std::string(c.cas) + ", " + l.chemin);
            QFile::remove(loi);
            c.fait();
            // A reader that waits on the pipe is let go after a while, so the test ends.
            std::atomic<bool> fini{false};
            std::thread ecrivain([&] {
                QElapsedTimer t;
                t.start();
                while (!fini && t.elapsed() < 3000)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (fini)
                    return;
                const int fd = ::open(QFile::encodeName(loi).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            });
            QElapsedTimer duree;
            duree.start();
            const QString dit = l.lit();
            const qint64 ms = duree.elapsed();
            fini = true;
            ecrivain.join();
            EXPECT_LT(ms, 2000) << "the reader waited";
            if (c.texte == 0) {
                EXPECT_TRUE(dit.isEmpty()) << dit.toStdString();
                continue;
            }
            EXPECT_TRUE(dit.contains(loi)) << dit.toStdString();
            EXPECT_TRUE(dit.contains(Texte(c.texte))) << dit.toStdString();
        }
    }
    QFile::remove(loi);
}

} // namespace
