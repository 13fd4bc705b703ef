// The activation given back on a real X display with no window manager, when the help
// viewer's program ends however it ends: the display, not the program, decides who has the
// keys there, and the offscreen platform of the other tests always says yes. The program
// starts its own Xvfb (skipped where there is none) and plays the viewer itself: run as
// "xchm", it shows a window that takes the keys, as the viewer does.
#include "platform/Activation.h"
#include "platform/Dialogues.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ProgrammeDeTest;

// The viewer's stand-in: a window of another program that asks for the keys once shown.
int Visionneur(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("visionneur"));
    fenetre.resize(300, 200);
    fenetre.show();
    fenetre.activateWindow();
    return app.exec();
}

// The window the person is in: two fields, the second one with the keys.
struct Etude {
    QWidget fenetre;
    QLineEdit* vitesse = new QLineEdit(QStringLiteral("70"), &fenetre);
    QLineEdit* galets = new QLineEdit(QStringLiteral("8"), &fenetre);
    Etude()
    {
        auto* l = new QVBoxLayout(&fenetre);
        l->addWidget(vitesse);
        l->addWidget(galets);
        fenetre.setWindowTitle(QStringLiteral("etude"));
        fenetre.move(400, 300);
    }
};

// How the viewer's program ends: stopped, killed, crashed.
struct Fin {
    const char* nom;
    int signal;
};

class ActivationEcran : public ::testing::TestWithParam<Fin> {};

TEST_P(ActivationEcran, LaFinDuVisionneurRendLeClavierAuChampMarque)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X display to start";
    SuitActivation();
    DialoguesScriptes::Desactive();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString xchm = dossier.filePath(QStringLiteral("xchm"));
    ASSERT_TRUE(QFile::link(QString::fromStdString(ProgrammeDeTest), xchm));
    const QByteArray chemins = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dossier.path()) + ':' + chemins);

    Etude e;
    e.fenetre.show();
    e.fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e.fenetre));
    e.galets->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.galets->hasFocus(); }));

    const bool ouverte = OuvreAide(dossier.filePath(QStringLiteral("aide.chm")), QStringLiteral("page.html"));
    qputenv("PATH", chemins);
    ASSERT_TRUE(ouverte);
    QProcess* visionneur = nullptr;
    for (QProcess* p : qApp->findChildren<QProcess*>())
        if (p->state() == QProcess::Running)
            visionneur = p;
    ASSERT_NE(visionneur, nullptr);
    // The viewer has the keys: the window the person was in is no longer active.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 10000));

    const Fin fin = GetParam();
    ::kill(static_cast<pid_t>(visionneur->processId()), fin.signal);

    EXPECT_TRUE(QTest::qWaitForWindowActive(&e.fenetre, 10000));
    EXPECT_EQ(QApplication::activeWindow(), &e.fenetre);
    EXPECT_EQ(QApplication::focusWidget(), e.galets);
    EXPECT_EQ(e.galets->selectedText(), QStringLiteral("8"));
    // Shift+Tab selects the field before, a digit replaces it.
    QTest::keyClick(e.fenetre.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(e.fenetre.windowHandle(), '3');
    EXPECT_EQ(e.vitesse->text(), QStringLiteral("3"));
    EXPECT_EQ(e.galets->text(), QStringLiteral("8"));
}

INSTANTIATE_TEST_SUITE_P(Fins, ActivationEcran,
                         ::testing::Values(Fin{"SIGTERM", SIGTERM}, Fin{"SIGKILL", SIGKILL}, Fin{"SIGSEGV", SIGSEGV}),
                         [](const ::testing::TestParamInfo<Fin>& i) { return std::string(i.param.nom); });

// An Xvfb of our own, on the display it chooses; its pid, or 0 when none could start.
pid_t LanceXvfb()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return 0;
    int tube[2];
    if (pipe(tube) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        const std::string fd = std::to_string(tube[1]);
        const QByteArray programme = QFile::encodeName(xvfb);
        execl(programme.constData(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tube[1]);
    // The number and its line end come in two writes: read to the line end, or the server
    // dies writing the second to a closed pipe.
    char numero[32] = {};
    ssize_t n = 0;
    while (pid > 0 && n < static_cast<ssize_t>(sizeof numero) - 1 && !std::memchr(numero, '\n', static_cast<size_t>(n))) {
        const ssize_t lus = read(tube[0], numero + n, sizeof numero - 1 - static_cast<size_t>(n));
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus <= 0)
            break;
        n += lus;
    }
    close(tube[0]);
    if (n <= 0) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return 0;
    }
    const std::string affichage = ":" + std::string(numero, static_cast<size_t>(n));
    setenv("DISPLAY", affichage.substr(0, affichage.find('\n')).c_str(), 1);
    return pid;
}

} // namespace

int main(int argc, char** argv)
{
    if (QFileInfo(QFile::decodeName(argv[0])).fileName() == QLatin1String("xchm"))
        return Visionneur(argc, argv);
    ProgrammeDeTest = QFileInfo(QFile::decodeName(argv[0])).absoluteFilePath().toStdString();
    const pid_t xvfb = LanceXvfb();
    setenv("QT_QPA_PLATFORM", xvfb ? "xcb" : "offscreen", 1);
    int resultat = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        resultat = RUN_ALL_TESTS();
    }
    if (xvfb) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return resultat;
}
