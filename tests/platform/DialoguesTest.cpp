#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Sablier.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct Scriptes {
    Scriptes() { DialoguesScriptes::Active(); }
    ~Scriptes() { DialoguesScriptes::Desactive(); }
};

} // namespace

// A run-time error inside a command is shown and ends that command only; the hourglass
// it left is taken down.
TEST(ExecuteCommande, UneErreurEstMontreeEtNeFinitQueLaCommande)
{
    Scriptes s;
    struct Cas {
        std::function<void()> commande;
        bool reussie;
        const char* message;
    } cas[] = {
        {[] {}, true, nullptr},
        {[] { throw ErreurExecution(QStringLiteral("Disk full")); }, false, "Disk full"},
        {[] { throw std::runtime_error("bad value"); }, false, "bad value"},
        {[] {
             Sablier sablier;
             throw ErreurExecution(QStringLiteral("During a print"));
         },
         false, "During a print"},
    };
    for (const Cas& c : cas) {
        DialoguesScriptes::Efface();
        EXPECT_EQ(ExecuteCommande(c.commande), c.reussie);
        if (c.message) {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, QString::fromLatin1(c.message));
            EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
        } else {
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(DialoguesScriptes, ReponsesEnFileEtValeursParDefaut)
{
    Scriptes s;
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    EXPECT_EQ(MsgBox(QStringLiteral("Overwrite?"), Icone::Question, Boutons::OuiNon), Reponse::Non);
    EXPECT_EQ(MsgBox(QStringLiteral("Overwrite?"), Icone::Question, Boutons::OuiNon), Reponse::Oui);
    EXPECT_FALSE(InputBox(QStringLiteral("Title")).has_value());
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Essai"));
    EXPECT_EQ(InputBox(QStringLiteral("Title")).value_or(QString()), QStringLiteral("Essai"));
    EXPECT_TRUE(DialogueOuvrir(QStringLiteral("Open"), QString(), QString()).isEmpty());
    DialoguesScriptes::AjouteFichier(QStringLiteral("/tmp/a.Ang"));
    EXPECT_EQ(DialogueOuvrir(QStringLiteral("Open"), QString(), QString()), QStringLiteral("/tmp/a.Ang"));
    EXPECT_EQ(DialoguesScriptes::Messages().size(), 4u);
}

// A question nothing was queued for is answered as Enter answers it, its stated default: a
// test that means another answer has to say so, and a default changed to one that loses
// work fails the test that relied on it.
TEST(DialoguesScriptes, UneQuestionSansReponseEnFilePrendSonDefaut)
{
    Scriptes s;
    const struct {
        Boutons boutons;
        Reponse defaut;
    } cas[] = {{Boutons::OuiNon, Reponse::Non},       {Boutons::OuiNon, Reponse::Oui},
               {Boutons::OuiNonAnnuler, Reponse::Annuler}, {Boutons::OuiNonAnnuler, Reponse::Non},
               {Boutons::OkAnnuler, Reponse::Annuler},     {Boutons::OkAnnuler, Reponse::Ok}};
    for (const auto& c : cas) {
        EXPECT_EQ(Question(QStringLiteral("Close?"), c.boutons, c.defaut), c.defaut);
        // A queued answer still comes first.
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        EXPECT_EQ(Question(QStringLiteral("Close?"), c.boutons, c.defaut), Reponse::Oui);
    }
}

// What waits for the end of a command runs once, when the outermost command ends,
// also after an error; outside any command nothing is kept.
TEST(ExecuteCommande, LaFinAttendLaCommandeLaPlusExterieure)
{
    Scriptes s;
    EXPECT_FALSE(ALaFinDeLaCommande([] {}));
    int fins = 0;
    ExecuteCommande([&] {
        EXPECT_TRUE(ALaFinDeLaCommande([&] { ++fins; }));
        ExecuteCommande([&] { EXPECT_TRUE(ALaFinDeLaCommande([&] { ++fins; })); });
        EXPECT_EQ(fins, 0);
    });
    EXPECT_EQ(fins, 2);
    ExecuteCommande([&] {
        ALaFinDeLaCommande([&] { fins += 10; });
        throw ErreurExecution(QStringLiteral("Disk full"));
    });
    EXPECT_EQ(fins, 12);
    ExecuteCommande([] {});
    EXPECT_EQ(fins, 12);

    // A command run from a dialog's own loop inside another command ends on its own.
    ExecuteCommande([&] {
        QEventLoop boucle;
        QTimer::singleShot(0, [&] {
            ExecuteCommande([&] { ALaFinDeLaCommande([&] { fins += 100; }); });
            EXPECT_EQ(fins, 112);
            boucle.quit();
        });
        boucle.exec();
    });
    EXPECT_EQ(fins, 112);
}

// What a calculation told inside a command and nobody took is shown before the command
// ends, and before the error that ended it; what a relevé took is not shown twice.
TEST(ExecuteCommande, LesAvisNonRelevesSontMontresAvantLErreur)
{
    Scriptes s;
    const auto textes = [] {
        std::vector<QString> t;
        for (const auto& m : DialoguesScriptes::Messages())
            t.push_back(m.texte);
        return t;
    };
    EXPECT_FALSE(ExecuteCommande([] {
        {
            ReleveAvis releve;
            Signale({QStringLiteral("taken"), Icone::Information});
            MontreAvis(releve.Prend());
        }
        {
            // Ended untaken: its notices go to the one around it, here none.
            ReleveAvis releve;
            Signale({QStringLiteral("small radius"), Icone::Information});
        }
        Signale({QStringLiteral("curvature"), Icone::Critique, QStringLiteral("Check")});
        throw ErreurExecution(QStringLiteral("Overflow"));
    }));
    EXPECT_EQ(textes(), (std::vector<QString>{"taken", "small radius", "curvature", "Overflow"}));
    EXPECT_EQ(DialoguesScriptes::Messages()[2].icone, Icone::Critique);
    EXPECT_EQ(DialoguesScriptes::Messages()[2].titre, QStringLiteral("Check"));
    DialoguesScriptes::Efface();
    EXPECT_TRUE(ExecuteCommande([] { Signale({QStringLiteral("done"), Icone::Information}); }));
    EXPECT_EQ(textes(), std::vector<QString>{"done"});
    EXPECT_TRUE(PrendAvisNonReleves().empty());
}

// The save dialog proposes the name under the extension of the filter shown, and checks
// the name that will really be written: typed without its extension over an existing file,
// the user is asked about that file; No brings the dialog back.
TEST(DialogueEnregistrerSous, ProposeLExtensionDuFiltreEtDemandeSousLeNomEcrit)
{
    Scriptes s;
    const struct {
        const char* propose;
        const char* extension;
        const char* attendu;
    } noms[] = {{"etude", "Ang", "etude.Ang"}, {"old.Txt", "Lmi", "old.Lmi"}, {"old.Lmi", "Lmi", "old.Lmi"},
                {"etude_Ext", "Scr", "etude_Ext.Scr"}, {"v1.2", "Ang", "v1.2.Ang"}, {"", "Ang", ""}};
    for (const auto& n : noms) {
        SCOPED_TRACE(n.propose);
        DialoguesScriptes::Efface();
        DialogueEnregistrerSous(QStringLiteral("T"), QStringLiteral("/tmp"), QStringLiteral("Loi"),
                                QString::fromLatin1(n.extension), QString::fromLatin1(n.propose));
        ASSERT_EQ(DialoguesScriptes::Enregistrements().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Enregistrements()[0].nomPropose, QString::fromLatin1(n.attendu));
        EXPECT_EQ(DialoguesScriptes::Enregistrements()[0].filtre, QStringLiteral("Loi (*.") + n.extension + ')');
    }

    QTemporaryDir d;
    const QString ancien = d.filePath(QStringLiteral("old.Txt"));
    QFile f(ancien);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // No, then another name typed.
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteFichier(d.filePath(QStringLiteral("old")));
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    DialoguesScriptes::AjouteFichier(d.filePath(QStringLiteral("neuf")));
    EXPECT_EQ(DialogueEnregistrerSous(QStringLiteral("T"), d.path(), QStringLiteral("Table"), QStringLiteral("Txt")),
              d.filePath(QStringLiteral("neuf.Txt")));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.endsWith(ancien));
    ASSERT_EQ(DialoguesScriptes::Enregistrements().size(), 2u);
    EXPECT_EQ(DialoguesScriptes::Enregistrements()[1].nomPropose, QStringLiteral("old.Txt"));
    // Yes: that name.
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteFichier(d.filePath(QStringLiteral("old")));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    EXPECT_EQ(DialogueEnregistrerSous(QStringLiteral("T"), d.path(), QStringLiteral("Table"), QStringLiteral("Txt")),
              ancien);
    EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
}

// The file written carries the extension of what is written: a name typed with another
// kind's extension is part of the name, so no study, law or script of another kind is
// replaced; the replace question names the file that will really be written.
TEST(DialogueEnregistrerSous, LeFichierEcritPorteLExtensionDeCeQuIlContient)
{
    Scriptes s;
    QTemporaryDir d;
    const struct {
        const char* tape;
        const char* extension;
        const char* ecrit;
    } noms[] = {{"victim", "Cjg", "victim.Cjg"},         {"victim.Cjg", "Cjg", "victim.Cjg"},
                {"victim.cjg", "Cjg", "victim.cjg"},     {"victim.Osc", "Cjg", "victim.Osc.Cjg"},
                {"wrong.Ang", "Osc", "wrong.Ang.Osc"},   {"etude.Ang", "Pnt", "etude.Ang.Pnt"},
                {"etude.Cyl", "Scr", "etude.Cyl.Scr"},   {"loi.Txt", "Lmi", "loi.Txt.Lmi"},
                {"v1.2", "Ang", "v1.2.Ang"},             {"table.Lmi", "Txt", "table.Lmi.Txt"}};
    for (const auto& n : noms) {
        SCOPED_TRACE(n.tape);
        // A file of the typed name is there: it is not the one written, so nothing is asked.
        const QString tape = d.filePath(QString::fromLatin1(n.tape));
        QFile ancien(tape);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.close();
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteFichier(tape);
        // When it is the one written, replacing it is asked, and allowed.
        if (QLatin1String(n.tape) == QLatin1String(n.ecrit))
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
        const QString ecrit = DialogueEnregistrerSous(QStringLiteral("T"), d.path(), QStringLiteral("F"),
                                                      QString::fromLatin1(n.extension));
        EXPECT_EQ(ecrit, d.filePath(QString::fromLatin1(n.ecrit)));
        EXPECT_EQ(DialoguesScriptes::Messages().size(), ecrit == tape ? 1u : 0u);
        if (ecrit != tape) {
            // Once that file is there too, the question names it.
            QFile f(ecrit);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.close();
            DialoguesScriptes::Efface();
            DialoguesScriptes::AjouteFichier(tape);
            DialoguesScriptes::AjouteReponse(Reponse::Non);
            EXPECT_EQ(DialogueEnregistrerSous(QStringLiteral("T"), d.path(), QStringLiteral("F"),
                                              QString::fromLatin1(n.extension)),
                      QString());
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.endsWith(QLatin1Char('\n') + ecrit));
            QFile::remove(ecrit);
        }
        QFile::remove(tape);
    }
}

// The name typed in the real dialog is the name written: double quotes are part of it, not
// a list of names.
TEST(DialogueEnregistrerSous, DesGuillemetsTapesRestentDansLeNom)
{
    ASSERT_FALSE(DialoguesScriptes::EstActif());
    QTemporaryDir d;
    const struct {
        QString tape, ecrit;
    } noms[] = {
        {QStringLiteral("it's \"\u00e9t\u00e9 \u00e0\" ; $(id) -rf"), QStringLiteral("it's \"\u00e9t\u00e9 \u00e0\" ; $(id) -rf.Txt")},
        {QStringLiteral("\"a\" \"b\""), QStringLiteral("\"a\" \"b\".Txt")},
        {QStringLiteral("simple"), QStringLiteral("simple.Txt")},
    };
    for (const auto& n : noms) {
        SCOPED_TRACE(n.tape.toStdString());
        bool tape = false;
        QTimer minuterie;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogue)
                return;
            auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!saisie)
                return;
            minuterie.stop();
            saisie->setFocus();
            saisie->selectAll();
            // Key by key, accented letters included, as a keyboard sends them.
            for (const QChar c : n.tape) {
                QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(saisie, &appui);
                QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(saisie, &relache);
            }
            QTest::keyClick(saisie, Qt::Key_Return);
            tape = true;
            if (dialogue->isVisible())
                dialogue->reject();
        });
        minuterie.start(5);
        const QString ecrit =
            DialogueEnregistrerSous(QStringLiteral("T"), d.path(), QStringLiteral("Table"), QStringLiteral("Txt"));
        ASSERT_TRUE(tape);
        EXPECT_EQ(ecrit, d.filePath(n.ecrit));
    }
}
