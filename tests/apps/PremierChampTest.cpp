// Every window of both programs opens with its keys in its first field: the field has the
// focus, it alone is marked, and a digit typed at once (sent to the window as the display
// sends it) replaces its text. And what the activation given back covers besides: the close
// box clicked once more after a question closed by Escape, the pointer not moved, asks again.
#include "ChampsFenetres.h"
#include "EtudesTapees.h"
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

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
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

} // namespace

TEST_F(PremierChampTornavel, ChaqueFenetreSOuvreSurSonPremierChamp)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    for (const auto& f : FenetresTornavel(principale)) {
        SCOPED_TRACE(f.nom);
        MontreActive(principale);
        f.ouvre();
        QApplication::processEvents();
        QWidget* fenetre = FenetreEtude(principale->Zone());
        ASSERT_NE(fenetre, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre->window()));
        VerifiePremierChamp(fenetre);
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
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

TEST_F(PremierChampZezarododod, ChaqueFenetreSOuvreSurSonPremierChamp)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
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
        VerifiePremierChamp(fenetre);
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
// The centre of the close box in the title bar of a window's frame.
QPoint CaseFermeture(QMdiSubWindow* cadre) { return CaseFermetureDuCadre(cadre).center(); }

// The close box clicked with the pointer resting on it (a press and a release, no move
// between): whether the close question opened, answered by Escape.
bool QuestionALaFermeture(QMdiSubWindow* cadre, const QPoint& bouton)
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
    QTest::mousePress(cadre, Qt::LeftButton, {}, bouton);
    QTest::mouseRelease(cadre, Qt::LeftButton, {}, bouton);
    guet.stop();
    QApplication::processEvents();
    return posee;
}
} // namespace

// A window with typed work asks before it closes; Escape keeps it. The close box clicked
// again at once, the pointer where it was, asks again: the first click works.
TEST_F(PremierChampTornavel, LaCaseDeFermetureMarcheDesLePremierClicApresEchap)
{
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    const struct {
        const char* nom;
        std::function<void()> ouvre;
    } fenetres[] = {
        {"drum indexer", [] { Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur")); }},
        {"oscillating conjugate pair", [] { Services.ChoixCameType(QStringLiteral("ConjuguesOscillation")); }},
    };
    for (const auto& fenetre : fenetres) {
        SCOPED_TRACE(fenetre.nom);
        MontreActive(principale);
        fenetre.ouvre();
        QApplication::processEvents();
        QWidget* f = FenetreEtude(principale->Zone());
        ASSERT_NE(f, nullptr);
        auto* champ = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(champ, nullptr);
        Saisit(champ, QStringLiteral("7"));
        auto* cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        ASSERT_NE(cadre, nullptr);
        cadre->showNormal();
        const QPoint bouton = CaseFermeture(cadre);
        // The pointer comes to the box from inside the frame and rests there.
        QTest::mouseMove(cadre, cadre->rect().center());
        QTest::mouseMove(cadre, bouton);
        QCursor::setPos(cadre->mapToGlobal(bouton));
        DialoguesScriptes::Desactive();
        EXPECT_TRUE(QuestionALaFermeture(cadre, bouton));
        EXPECT_TRUE(QuestionALaFermeture(cadre, bouton)) << "the second click did nothing";
        DialoguesScriptes::Active();
        EXPECT_TRUE(f->isVisible());
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    for (const auto& f : FenetresTornavel(principale)) {
        SCOPED_TRACE(f.nom);
        MontreActive(principale);
        f.ouvre();
        QApplication::processEvents();
        QWidget* fenetre = FenetreEtude(principale->Zone());
        ASSERT_NE(fenetre, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre->window()));
        VerifieFrappeLibre(fenetre);
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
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
    std::vector<QString> cles;
    for (const auto& [cle, ouvre] : ServicesGene.Ouvertures)
        cles.push_back(cle);
    for (const QString& cle : cles) {
        SCOPED_TRACE(cle.toStdString());
        MontreActive(principale);
        ServicesGene.Ouvertures[cle]();
        QApplication::processEvents();
        QWidget* fenetre = FenetreEtude(principale->Zone());
        ASSERT_NE(fenetre, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre->window()));
        VerifieFrappeLibre(fenetre);
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
