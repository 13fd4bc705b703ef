// Every window of both programs opens with its keys in its first field: the field has the
// focus, it alone is marked, and a digit typed at once (sent to the window as the display
// sends it) replaces its text. And what the activation given back covers besides: the close
// box clicked once more after a question closed by Escape, the pointer not moved, asks again.
#include "ChampsFenetres.h"
#include "EtudesTapees.h"
#include "LangueDeTravail.h"
#include "ProgrammesLances.h"

#include "camdesign/DatoCama.h"
#include "frame/MdiCamA.h"
#include "generators/frame/MdiGene.h"
#include "indexers/CylindriqueIndexeur.h"
#include "inertia/Images.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/LangueRetablie.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>

namespace {

const QColor Cyan(0, 255, 255);

// The window just opened: its keys go to a field of it, the one marked, and a digit replaces
// what it holds.
void VerifiePremierChamp(QWidget* fenetre)
{
    ASSERT_NE(fenetre, nullptr);
    QApplication::processEvents();
    const std::vector<QWidget*> champs = ChampsSaisie(fenetre);
    ASSERT_FALSE(champs.empty());
    QWidget* focus = Focus();
    ASSERT_NE(focus, nullptr) << "the keys go nowhere";
    QWidget* champ = nullptr;
    for (QWidget* c : champs)
        if (c == focus || c->isAncestorOf(focus))
            champ = c;
    ASSERT_NE(champ, nullptr) << "the keys go to " << focus->metaObject()->className() << " "
                              << focus->objectName().toStdString();
    int marques = 0;
    for (QWidget* c : champs)
        marques += CouleurChamp(c) == Cyan;
    EXPECT_EQ(CouleurChamp(champ), Cyan) << champ->objectName().toStdString();
    EXPECT_EQ(marques, 1);
    QTest::keyClick(fenetre->window()->windowHandle(), '5');
    QApplication::processEvents();
    EXPECT_EQ(TexteDe(champ), QStringLiteral("5")) << champ->objectName().toStdString();
}

class PremierChampTornavel : public TornavelLance<::testing::Test> {};
class PremierChampZezarododod : public ZezarodododLance<::testing::Test> {};
// In each working language: the windows' first fields and their keys are the language's.
class PremierChampTornavelLangue : public TornavelLance<::testing::TestWithParam<const char*>> {};
class PremierChampZezarodododLangue : public ZezarodododLance<::testing::TestWithParam<const char*>> {};
const char* const Langues[] = {"English", "Français", "Español"};
std::string NomLangue(const ::testing::TestParamInfo<const char*>& i)
{
    return QString::fromUtf8(i.param).left(2).toLower().toStdString();
}

struct FenetreAOuvrir {
    const char* nom;
    std::function<void()> ouvre;
};

// Every study window of Tornavel, as its command opens it.
std::vector<FenetreAOuvrir> FenetresTornavel(MdiCamA* principale)
{
    const auto type = [](const char* t) { return [t] { Services.ChoixCameType(QString::fromLatin1(t)); }; };
    const auto action = [principale](const char* a) {
        return [principale, a] { principale->findChild<QAction*>(QString::fromLatin1(a))->trigger(); };
    };
    return {
        {"arm disc cam", type("Angulaire")},
        {"translating disc cam", type("Lineaire")},
        {"translating cylinder cam", type("Cylindrique")},
        {"drum with an arm", type("Oscillation")},
        {"oscillating conjugate pair", type("ConjuguesOscillation")},
        {"drum indexer", type("CylindriqueIndexeur")},
        {"globoidal indexer", action("NouveauGlobiqueIndexeur")},
        {"globoidal oscillator", action("NouveauGlobiqueOscillateur")},
        {"standard law 1", &QuelLoi::Image1_Click},
        {"standard law 2", &QuelLoi::Image2_Click},
        {"standard law 3", &QuelLoi::Image3_Click},
        {"standard law 6", &QuelLoi::Image6_Click},
        {"standard law 7", &QuelLoi::Image7_Click},
        {"standard law 8", &QuelLoi::Image8_Click},
        {"standard law 9", &QuelLoi::Image9_Click},
        {"standard law 10", &QuelLoi::Image10_Click},
        {"standard law 11", &QuelLoi::Image11_Click},
        {"standard law 13", &QuelLoi::Image13_Click},
        {"personalised law", &QuelLoi::Image15_Click},
        {"fast advance law", &QuelLoiSpe::Image1_Click},
        {"liquid law", &QuelLoiSpe::Image2_Click},
        {"special law 3", &QuelLoiSpe::Image3_Click},
        {"special law 4", &QuelLoiSpe::Image4_Click},
        {"special law 5", &QuelLoiSpe::Image5_Click},
        {"special law 6", &QuelLoiSpe::Image6_Click},
        {"asymmetric MSH law", &QuelLoiSpe::Image7_Click},
        {"Hesser law", &QuelLoiSpe::Image10_Click},
    };
}

// "1x0" typed key by key into every field of a window, a click bringing the keys to it: each
// key only types, whatever the field will make of the value. No refusal while it is typed, no
// text refused, cut or rewritten under the keys, the keys staying in the field. The field's
// text is then put back as it was, so that leaving it asks nothing.
void VerifieFrappeLibre(QWidget* fenetre)
{
    ASSERT_NE(fenetre, nullptr);
    QApplication::processEvents();
    const std::vector<QWidget*> champs = ChampsSaisie(fenetre);
    ASSERT_FALSE(champs.empty());
    for (QWidget* champ : champs) {
        if (!champ->isVisible() || !champ->isEnabled())
            continue;
        auto* ligne = qobject_cast<QLineEdit*>(champ);
        if (!ligne)
            if (auto* liste = qobject_cast<QComboBox*>(champ))
                ligne = liste->lineEdit();
        if (!ligne || ligne->isReadOnly())
            continue;
        SCOPED_TRACE(champ->objectName().toStdString());
        const QString avant = ligne->text();
        Clique(ligne);
        ligne->selectAll();
        DialoguesScriptes::Efface();
        QString tape;
        for (const char touche : {'1', 'x', '0'}) {
            QTest::keyClick(fenetre->window()->windowHandle(), touche);
            QApplication::processEvents();
            tape += QLatin1Char(touche);
            EXPECT_EQ(ligne->text(), tape);
            EXPECT_TRUE(DialoguesScriptes::Messages().empty())
                << "at \"" << tape.toStdString() << "\": " << DialoguesScriptes::Messages()[0].texte.toStdString();
            EXPECT_TRUE(Focus() == ligne || champ->isAncestorOf(Focus()));
        }
        ligne->setText(avant);
        QApplication::processEvents();
    }
    DialoguesScriptes::Efface();
}

// Each study window of Tornavel opened by its command, shown active, `verifie` given it, then closed.
void ChaqueFenetreTornavel(MdiCamA* principale, const std::function<void(QWidget*)>& verifie)
{
    for (const auto& f : FenetresTornavel(principale)) {
        SCOPED_TRACE(f.nom);
        MontreActive(principale);
        f.ouvre();
        QApplication::processEvents();
        QWidget* fenetre = FenetreEtude(principale->Zone());
        ASSERT_NE(fenetre, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre->window()));
        verifie(fenetre);
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The same for every linkage window of Zezarododod.
void ChaqueFenetreZezarododod(MdiGene* principale, const std::function<void(QWidget*)>& verifie)
{
    std::vector<QString> cles;
    for (const auto& [cle, ouvre] : ServicesGene.Ouvertures)
        cles.push_back(cle);
    ASSERT_FALSE(cles.empty());
    for (const QString& cle : cles) {
        SCOPED_TRACE(cle.toStdString());
        MontreActive(principale);
        ServicesGene.Ouvertures[cle]();
        QApplication::processEvents();
        QWidget* fenetre = FenetreEtude(principale->Zone());
        ASSERT_NE(fenetre, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre->window()));
        verifie(fenetre);
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST_P(PremierChampTornavelLangue, ChaqueFenetreSOuvreSurSonPremierChamp)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    LangueRetablie retablie;
    ASSERT_TRUE(ChoisitLangueDeTravail(principale, QString::fromUtf8(GetParam())));
    ChaqueFenetreTornavel(principale, [](QWidget* fenetre) { VerifiePremierChamp(fenetre); });
}

// The inertia calculator, modal, opened by the main window's button as a person opens it.
TEST_F(PremierChampTornavel, LeCalculateurDInertiesSOuvreSurSonPremierChamp)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    MontreActive(principale);
    QWidget* bouton = nullptr;
    for (QAction* a : principale->Toolbar1()->actions())
        if (a->objectName() == QLatin1String("Inerties"))
            bouton = principale->Toolbar1()->widgetForAction(a);
    ASSERT_NE(bouton, nullptr);
    bool vu = false;
    Modale([bouton] { Clique(bouton); }, [&vu](QDialog* d) {
        auto* f = qobject_cast<Inerties*>(d);
        ASSERT_NE(f, nullptr);
        vu = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        VerifiePremierChamp(f);
        EXPECT_EQ(Focus(), f->Text1);
        // The digit typed is the quantity, read as typed.
        EXPECT_EQ(f->Text2->text(), QStringLiteral("1"));
        DialoguesScriptes::AjouteReponse(Reponse::Ok); // the quantity typed is let go
    });
    EXPECT_TRUE(vu);
}

TEST_P(PremierChampZezarodododLangue, ChaqueFenetreSOuvreSurSonPremierChamp)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    LangueRetablie retablie;
    ASSERT_TRUE(ChoisitLangueDeTravail(principale, QString::fromUtf8(GetParam())));
    ChaqueFenetreZezarododod(principale, [](QWidget* fenetre) { VerifiePremierChamp(fenetre); });
}

INSTANTIATE_TEST_SUITE_P(Langues, PremierChampTornavelLangue, ::testing::ValuesIn(Langues), NomLangue);
INSTANTIATE_TEST_SUITE_P(Langues, PremierChampZezarodododLangue, ::testing::ValuesIn(Langues), NomLangue);

namespace {
// The centre of the close box in the title bar of a window's frame.
QPoint CaseFermeture(QMdiSubWindow* cadre) { return CaseFermetureDuCadre(cadre).center(); }

// Runs `commande`; whether a question opened meanwhile, answered by Escape.
bool QuestionEchappee(QMdiSubWindow* cadre, const std::function<void()>& commande)
{
    bool posee = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&posee, cadre] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        posee = true;
        // The box takes the pointer: the display tells the frame it left.
        QEvent depart(QEvent::Leave);
        QApplication::sendEvent(cadre, &depart);
        QTest::keyClick(boite, Qt::Key_Escape);
    });
    guet.start(5);
    commande();
    guet.stop();
    QApplication::processEvents();
    return posee;
}

// The close box clicked with the pointer resting on it (a press and a release, no move
// between): whether the close question opened, answered by Escape.
bool QuestionALaFermeture(QMdiSubWindow* cadre, const QPoint& bouton)
{
    return QuestionEchappee(cadre, [cadre, bouton] {
        QTest::mousePress(cadre, Qt::LeftButton, {}, bouton);
        QTest::mouseRelease(cadre, Qt::LeftButton, {}, bouton);
    });
}

// The frame placed where a person sees its close box: at the area's top left (a law window
// opens to the right of the area), shifted left as far as the box needs to be on the screen.
// The test display may be narrower than the main window, and a point off every screen is
// under no window: the pointer put there would rest on nothing.
void MetLaCaseALEcran(QMdiSubWindow* cadre)
{
    cadre->move(0, 0);
    QApplication::processEvents();
    const QRect ecran = cadre->screen()->geometry();
    const QRect boite = CaseFermetureDuCadre(cadre);
    const QPoint coin = cadre->mapToGlobal(boite.bottomRight());
    cadre->move(std::min(0, ecran.right() - coin.x()), std::min(0, ecran.bottom() - coin.y()));
    QApplication::processEvents();
    const QPoint centre = cadre->mapToGlobal(CaseFermeture(cadre));
    ASSERT_TRUE(ecran.contains(centre)) << "the close box is off the screen";
    ASSERT_EQ(QApplication::widgetAt(centre), cadre) << "the close box is under another window";
}

// The pointer comes to the close box from inside the frame and rests there.
void PointeurSurLaCase(QMdiSubWindow* cadre, const QPoint& bouton)
{
    QTest::mouseMove(cadre, cadre->rect().center());
    QTest::mouseMove(cadre, bouton);
    QCursor::setPos(cadre->mapToGlobal(bouton));
}

// An entry of the main window's File menu chosen with the mouse: the bar clicked, then the
// entry in the menu that opens.
void ChoisitDansFichier(QMainWindow* principale, const char* entree)
{
    QMenuBar* barre = principale->menuBar();
    QAction* fichier = barre->actions().value(0);
    ASSERT_NE(fichier, nullptr);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fichier).center());
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    auto* action = principale->findChild<QAction*>(QString::fromLatin1(entree));
    ASSERT_NE(action, nullptr) << entree;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// The File menu opened by its letter with Alt, and its last entry (Quit) chosen with Up and
// Enter.
void QuitteAuClavier(QMainWindow* principale)
{
    QAction* fichier = principale->menuBar()->actions().value(0);
    ASSERT_NE(fichier, nullptr);
    const qsizetype et = fichier->text().indexOf(QLatin1Char('&'));
    ASSERT_GE(et, 0) << "the File menu has no letter";
    const QChar lettre = fichier->text().at(et + 1).toUpper();
    QTest::keyClick(principale->windowHandle(), static_cast<Qt::Key>(lettre.unicode()), Qt::AltModifier);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
}
// The window `ouvre` opens, a figure typed in it, asked to close three ways, each answered
// by Escape; then its close box clicked once, the pointer resting on it, asks again.
void CellulesCaseFermeture(QMainWindow* principale, QMdiArea* zone, const std::function<void()>& ouvre,
                           const std::function<void()>& fermeTout)
{
    const struct {
        const char* nom;
        std::function<void()> demande;
        bool pointeurPose; // the pointer rests on the close box as the question is asked
    } premieres[] = {
        {"the close box", nullptr, true},
        {"File > Quit with the keys", [principale] { QuitteAuClavier(principale); }, true},
        {"File > Quit chosen with the mouse", [principale] { ChoisitDansFichier(principale, "FichierQuitte"); }, false},
    };
    for (const auto& premiere : premieres) {
        SCOPED_TRACE(std::string("first asked by ") + premiere.nom);
        MontreActive(principale);
        ouvre();
        QApplication::processEvents();
        QWidget* f = FenetreEtude(zone);
        ASSERT_NE(f, nullptr);
        auto* champ = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(champ, nullptr);
        Saisit(champ, QStringLiteral("7"));
        auto* cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        ASSERT_NE(cadre, nullptr);
        cadre->showNormal();
        ASSERT_NO_FATAL_FAILURE(MetLaCaseALEcran(cadre));
        const QPoint bouton = CaseFermeture(cadre);
        DialoguesScriptes::Desactive();
        if (premiere.pointeurPose)
            PointeurSurLaCase(cadre, bouton);
        if (!premiere.demande)
            EXPECT_TRUE(QuestionALaFermeture(cadre, bouton));
        else
            EXPECT_TRUE(QuestionEchappee(cadre, premiere.demande));
        EXPECT_TRUE(f->isVisible());
        {
            // After the question, a digit typed at once (no Tab first) replaces what the field
            // the person was in holds; undone then, as a person would.
            SCOPED_TRACE("a digit at once after the question");
            QApplication::processEvents();
            QTest::keyClick(f->window()->windowHandle(), '5');
            QApplication::processEvents();
            EXPECT_EQ(champ->text(), QStringLiteral("5")) << "the keys are in " << (Focus() ? Focus()->objectName().toStdString() : "none");
            QTest::keyClick(f->window()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(champ->text(), QStringLiteral("7"));
        }
        if (!premiere.pointeurPose)
            PointeurSurLaCase(cadre, bouton);
        EXPECT_TRUE(QuestionALaFermeture(cadre, bouton)) << "the first click did nothing";
        DialoguesScriptes::Active();
        EXPECT_TRUE(f->isVisible());
        fermeTout();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
} // namespace

// A window with typed work asks before it closes; Escape keeps it. The close box clicked
// then, the pointer resting on it, asks again at the first click: after the close box's own
// question (clicked again at once, the pointer unmoved), after the question of File > Quit
// chosen with the keys while the pointer rests on the box, and after the one of File > Quit
// chosen with the mouse (the pointer brought to the box after it).
TEST_F(PremierChampTornavel, LaCaseDeFermetureMarcheDesLePremierClicApresEchap)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    for (const auto& fenetre : FenetresTornavel(principale)) {
        SCOPED_TRACE(fenetre.nom);
        CellulesCaseFermeture(principale, principale->Zone(), fenetre.ouvre, [] { FermeFenetresAdmises(); });
    }
}

TEST_F(PremierChampZezarododod, LaCaseDeFermetureMarcheDesLePremierClicApresEchap)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    for (const auto& [cle, ouvre] : ServicesGene.Ouvertures) {
        SCOPED_TRACE(cle.toStdString());
        CellulesCaseFermeture(principale, principale->Zone(), ouvre, [] { FermeZezarodododAdmis(); });
    }
}

// While the save panel is open, its name field is the one mark on the screen: the field of
// the results window under it is white until the panel goes, and then marked again.
TEST_F(PremierChampTornavel, LePanneauDEnregistrementPorteLaSeuleMarque)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    MontreActive(principale);
    Services.ChoixCameType(QStringLiteral("Angulaire"));
    QApplication::processEvents();
    auto* donnees = qobject_cast<DatoCama*>(FenetreEtude(principale->Zone()));
    ASSERT_NE(donnees, nullptr);
    CalculeDisqueAuClavier(donnees);
    QWidget* resultats = Resultat::Instance();
    ASSERT_NE(resultats, nullptr);
    MontreActive(resultats->window());
    auto* champ = resultats->findChild<QLineEdit*>(QStringLiteral("Text5"));
    ASSERT_NE(champ, nullptr);
    Clique(champ);
    ASSERT_EQ(CouleurChamp(champ), Cyan);
    const auto marques = [] {
        std::vector<QWidget*> m;
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && CouleurChamp(w) == Cyan)
                m.push_back(w);
        return m;
    };
    bool vu = false;
    DialoguesScriptes::Desactive();
    Modale([principale] { principale->findChild<QAction*>(QStringLiteral("FichierSauvegarde"))->trigger(); },
           [&](QDialog* d) {
               auto* panneau = qobject_cast<SeleSauv*>(d);
               ASSERT_NE(panneau, nullptr);
               vu = true;
               QApplication::processEvents();
               EXPECT_EQ(marques(), std::vector<QWidget*>{panneau->Text1});
           });
    DialoguesScriptes::Active();
    EXPECT_TRUE(vu);
    QApplication::processEvents();
    EXPECT_EQ(marques(), std::vector<QWidget*>{champ});
}

// A catalogue list is marked as any field, its box; the list it opens keeps a list's ground.
TEST_F(PremierChampTornavel, UneListeDeCatalogueEstMarqueeCommeUnChamp)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    MontreActive(principale);
    Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
    QApplication::processEvents();
    auto* f = qobject_cast<CylindriqueIndexeur*>(FenetreEtude(principale->Zone()));
    ASSERT_NE(f, nullptr);
    for (QComboBox* liste : {f->DerouleModeles, f->DerouleGalets}) {
        SCOPED_TRACE(liste->objectName().toStdString());
        Clique(liste);
        EXPECT_EQ(CouleurChamp(liste), Cyan);
        EXPECT_EQ(liste->view()->palette().color(QPalette::Base), QColor(255, 255, 255));
        Clique(f->Text7);
        EXPECT_EQ(CouleurChamp(liste), QColor(255, 255, 255));
    }
}

// Nothing is judged while it is typed, in any field of any window of either program: "1x0"
// typed key by key goes in as typed, unsaid, and stays in its field.
TEST_F(PremierChampTornavel, RienNEstJugePendantLaFrappe)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    ChaqueFenetreTornavel(principale, [](QWidget* fenetre) { VerifieFrappeLibre(fenetre); });
    // The inertia calculator, on a kind with two tied dimensions (the torus's D and d).
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    Inerties inerties;
    MontreActive(&inerties);
    inerties.ChoixSolide(20);
    VerifieFrappeLibre(&inerties);
}

TEST_F(PremierChampZezarododod, RienNEstJugePendantLaFrappe)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    ChaqueFenetreZezarododod(principale, [](QWidget* fenetre) { VerifieFrappeLibre(fenetre); });
}
