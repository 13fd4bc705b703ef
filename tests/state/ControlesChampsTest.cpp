// Every refusal of a field names it by the caption the window shows for it and gives it
// the focus back, whatever way the window lays its captions out.
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "platform/Champs.h"
#include "support/Support.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ControlesChamps : public ::testing::Test {
protected:
    void SetUp() override
    {
        TextesNumerotes(1000, QStringLiteral("T%1 %2 %3 %4"));
        Etat.Textes[808] = QStringLiteral(":");
        DialoguesScriptes::Active();
        DialoguesScriptes::Efface();
    }
    void TearDown() override { DialoguesScriptes::Desactive(); }
};

} // namespace

// Captions on the left (with a unit on the right), above, by buddy and by property: the
// message of a refused value begins with the field's own caption and the focus is on it,
// the value typed with real keys and the field left with Tab. A field the window gave no
// caption of its own is named by none, whatever label stands near it.
TEST_F(ControlesChamps, LeRefusNommeLeChampParSaLegendeEtYMetLeFocus)
{
    QWidget fenetre;
    auto* grille = new QGridLayout(&fenetre);
    auto* vitesse = new QLineEdit;
    auto* bras = new QLineEdit;
    auto* diametre = new QLineEdit;
    auto* masse = new QLineEdit;
    grille->addWidget(LieLegende(new QLabel(QStringLiteral("Cam speed:")), vitesse), 0, 0);
    grille->addWidget(vitesse, 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("rpm")), 0, 2);
    grille->addWidget(LieLegende(new QLabel(QStringLiteral("Arm &length")), bras), 1, 0);
    grille->addWidget(bras, 1, 1);
    grille->addWidget(new QLabel(QStringLiteral("mm")), 1, 2);
    grille->addWidget(LieLegende(new QLabel(QStringLiteral("Cylinder diameter")), diametre), 2, 1);
    grille->addWidget(diametre, 3, 1);
    auto* copain = new QLabel(QStringLiteral("Mass"));
    copain->setBuddy(masse);
    grille->addWidget(copain, 4, 2);
    grille->addWidget(masse, 5, 0);
    auto* autre = new QLineEdit;
    grille->addWidget(autre, 6, 0);
    // A label on its left, a long one above: neither is its caption.
    auto* sansLegende = new QLineEdit;
    grille->addWidget(new QLabel(QStringLiteral("Rotating mass")), 7, 1);
    grille->addWidget(new QLabel(QStringLiteral("Friction")), 8, 0);
    grille->addWidget(sansLegende, 8, 1);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

    const struct {
        QLineEdit* champ;
        GrandeurPhysique grandeur;
        const char* texte;
        QString message;
    } cas[] = {
        {vitesse, GrandeurPhysique::VitesseRotation, "1e-300", "Cam speed: T712 1e-300 0.01 10000"},
        {bras, GrandeurPhysique::Longueur, "-5", "Arm length: T712 -5 0.01 10000"},
        {diametre, GrandeurPhysique::Longueur, "1e-300", "Cylinder diameter: T712 1e-300 0.01 10000"},
        {masse, GrandeurPhysique::Masse, "abc", "Mass: T803 abc 0.0001 100000"},
        {sansLegende, GrandeurPhysique::Masse, "abc", "T803 abc 0.0001 100000"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        c.champ->setFocus();
        QTest::keyClicks(c.champ, QString::fromLatin1(c.texte));
        QTest::keyClick(c.champ, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), c.champ);
        DialoguesScriptes::Efface();
        EXPECT_FALSE(ControleChamp(c.champ, c.grandeur));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, c.message);
        EXPECT_EQ(QApplication::focusWidget(), c.champ);
    }
    // A caption of the window's own choosing comes first.
    autre->setProperty("legende", QStringLiteral("Exit angle"));
    autre->setText(QStringLiteral("0"));
    DialoguesScriptes::Efface();
    EXPECT_FALSE(ControleChamp(autre, GrandeurPhysique::AngleSortieGlobique));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, "Exit angle: T713 0 0 360");
    EXPECT_EQ(QApplication::focusWidget(), autre);
}

// A field refused as it is left gets the focus back and shows it as every focused field
// does: cyan, whether the window checks it on leaving or on the end of its editing, and
// the field it was left for is white again.
TEST_F(ControlesChamps, LeChampRefuseReprendLeFocusEtSaCouleur)
{
    for (const bool surFinEdition : {false, true}) {
        SCOPED_TRACE(surFinEdition);
        QWidget fenetre;
        auto* grille = new QGridLayout(&fenetre);
        auto* vitesse = new QLineEdit;
        auto* suivant = new QLineEdit;
        grille->addWidget(LieLegende(new QLabel(QStringLiteral("Cam speed:")), vitesse), 0, 0);
        grille->addWidget(vitesse, 0, 1);
        grille->addWidget(LieLegende(new QLabel(QStringLiteral("Arm length:")), suivant), 1, 0);
        grille->addWidget(suivant, 1, 1);
        ColoreAuFocus(vitesse, suivant);
        auto controle = [vitesse] { ControleChamp(vitesse, GrandeurPhysique::VitesseRotation); };
        if (surFinEdition)
            QObject::connect(vitesse, &QLineEdit::editingFinished, vitesse, controle);
        else
            SurEvenement(vitesse, QEvent::FocusOut, controle);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        QApplication::setActiveWindow(&fenetre);
        vitesse->setFocus();
        for (const char* texte : {"-5", "abc", "1e-300", "1e9"}) {
            SCOPED_TRACE(texte);
            vitesse->clear();
            QTest::keyClicks(vitesse, QString::fromLatin1(texte));
            DialoguesScriptes::Efface();
            QTest::keyClick(vitesse, Qt::Key_Tab);
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.startsWith("Cam speed: T712"));
            EXPECT_EQ(QApplication::focusWidget(), vitesse);
            EXPECT_EQ(CouleurChamp(vitesse), QColor(0, 255, 255));
            EXPECT_EQ(CouleurChamp(suivant), QColor(255, 255, 255));
        }
    }
}

// A value judged as it is left: by Tab, by Enter along the chain and by a click on the
// window's button, it is refused once with its range, the focus back on it with its text
// selected and only it marked; the click that left it runs no command. Left again unchanged,
// it lets the person go, unsaid, to the field they went to (its text selected) or the button.
TEST_F(ControlesChamps, LaValeurRefuseeALaSortieUneFoisQuelQueSoitLeChemin)
{
    for (const char* chemin : {"Tab", "Entree", "Clic"}) {
        SCOPED_TRACE(chemin);
        QWidget fenetre;
        auto* grille = new QGridLayout(&fenetre);
        auto* rayon = new QLineEdit;
        auto* suivant = new QLineEdit;
        auto* calculer = new QPushButton(QStringLiteral("Calculer"));
        grille->addWidget(LieLegende(new QLabel(QStringLiteral("Roller radius:")), rayon), 0, 0);
        grille->addWidget(rayon, 0, 1);
        grille->addWidget(LieLegende(new QLabel(QStringLiteral("Speed:")), suivant), 1, 0);
        grille->addWidget(suivant, 1, 1);
        grille->addWidget(calculer, 2, 1);
        ColoreAuFocus(rayon, suivant);
        ChaineEntree({rayon, suivant, calculer});
        ControleALaSortie({{rayon, GrandeurPhysique::Longueur}, {suivant, GrandeurPhysique::VitesseRotation}});
        int calculs = 0;
        QObject::connect(calculer, &QPushButton::clicked, [&] { ++calculs; });
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        rayon->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(rayon, QStringLiteral("1x0"));
        DialoguesScriptes::Efface();
        const auto quitte = [&] {
            if (std::string(chemin) == "Tab")
                QTest::keyClick(rayon, Qt::Key_Tab);
            else if (std::string(chemin) == "Entree")
                QTest::keyClick(rayon, Qt::Key_Return);
            else
                QTest::mouseClick(calculer, Qt::LeftButton);
            QApplication::processEvents();
        };
        quitte();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.startsWith("Roller radius: T712 1x0"))
            << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), rayon);
        EXPECT_EQ(rayon->selectedText(), QStringLiteral("1x0"));
        EXPECT_EQ(CouleurChamp(rayon), QColor(0, 255, 255));
        EXPECT_EQ(CouleurChamp(suivant), QColor(255, 255, 255));
        EXPECT_EQ(calculs, 0);
        // The next keys retype it.
        QTest::keyClicks(rayon, QStringLiteral("8"));
        EXPECT_EQ(rayon->text(), QStringLiteral("8"));
        // Refused and left again unchanged, it lets the person go, the refusal not said twice:
        // Tab, Enter and a click on another field give that field the keys, its text
        // selected; a click on a button goes to the button, whose command judges it.
        QTest::keyClick(rayon, Qt::Key_Backspace);
        QTest::keyClicks(rayon, QStringLiteral("1x0"));
        DialoguesScriptes::Efface();
        quitte();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        for (const char* seconde : {"Tab", "Entree", "ClicChamp", "ClicBouton"}) {
            SCOPED_TRACE(seconde);
            DialoguesScriptes::Efface();
            calculs = 0;
            suivant->setText(QStringLiteral("60"));
            rayon->setFocus(Qt::MouseFocusReason);
            const std::string s = seconde;
            if (s == "Tab")
                QTest::keyClick(rayon, Qt::Key_Tab);
            else if (s == "Entree")
                QTest::keyClick(rayon, Qt::Key_Return);
            else if (s == "ClicChamp")
                QTest::mouseClick(suivant, Qt::LeftButton);
            else
                QTest::mouseClick(calculer, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
            EXPECT_EQ(rayon->text(), QStringLiteral("1x0"));
            EXPECT_EQ(calculs, s == "ClicBouton" ? 1 : 0);
            if (s != "ClicBouton") {
                EXPECT_EQ(QApplication::focusWidget(), suivant);
                EXPECT_EQ(suivant->selectedText(), QStringLiteral("60"));
                EXPECT_EQ(CouleurChamp(suivant), QColor(0, 255, 255));
                EXPECT_EQ(CouleurChamp(rayon), QColor(255, 255, 255));
            }
        }
    }
}

// A list one types in, refused: its text is selected, so that the next keys retype it
// ("MSC2" refused, "MSC20" typed gives "MSC20"), and it alone is marked.
TEST_F(ControlesChamps, UneListeRefuseeSelectionneSonTexte)
{
    QWidget fenetre;
    auto* v = new QVBoxLayout(&fenetre);
    auto* loi = new QComboBox;
    loi->setEditable(true);
    loi->addItems({QStringLiteral("MS"), QStringLiteral("CYC")});
    auto* c = new QLineEdit;
    v->addWidget(LieLegende(new QLabel(QStringLiteral("Law:")), loi));
    v->addWidget(loi);
    v->addWidget(c);
    ColoreAuFocus(loi, c);
    SurEvenement(loi, QEvent::FocusOut, [loi] {
        if (loi->findText(loi->currentText()) < 0)
            RefuseChamp(loi, QStringLiteral("not found"));
    });
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    loi->setFocus(Qt::MouseFocusReason);
    loi->lineEdit()->selectAll();
    QTest::keyClicks(loi->lineEdit(), QStringLiteral("MSC2"));
    DialoguesScriptes::Efface();
    QTest::keyClick(loi, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), loi);
    EXPECT_EQ(loi->lineEdit()->selectedText(), QStringLiteral("MSC2"));
    EXPECT_EQ(CouleurChamp(loi), QColor(0, 255, 255));
    EXPECT_EQ(CouleurChamp(c), QColor(255, 255, 255));
    QTest::keyClicks(loi->lineEdit(), QStringLiteral("MSC20"));
    EXPECT_EQ(loi->currentText(), QStringLiteral("MSC20"));
}

// Whether a field's leaving is being judged, and how many refusals are being said, are the
// program's state: a reset forgets a judgement left on its way (a box a test never closed),
// and the next field left is judged again, by Tab.
TEST_F(ControlesChamps, LeJugementEnCoursEstDeLEtatEtSaRemiseAZeroLOublie)
{
    QWidget fenetre;
    auto* grille = new QGridLayout(&fenetre);
    auto* rayon = new QLineEdit;
    auto* suivant = new QLineEdit;
    grille->addWidget(LieLegende(new QLabel(QStringLiteral("Roller radius:")), rayon), 0, 0);
    grille->addWidget(rayon, 0, 1);
    grille->addWidget(suivant, 1, 1);
    ControleALaSortie({{rayon, GrandeurPhysique::Longueur}});
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    for (const bool remiseAZero : {false, true}) {
        SCOPED_TRACE(remiseAZero);
        Etat.SortieEnJugement = true;
        Etat.RefusSortieEnCours = 1;
        EXPECT_TRUE(RefusEnCours());
        if (remiseAZero) {
            const QStringList textes = Etat.Textes;
            ReinitialiseEtat();
            Etat.Textes = textes;
        }
        EXPECT_EQ(RefusEnCours(), !remiseAZero);
        rayon->setFocus(Qt::MouseFocusReason);
        rayon->clear();
        QTest::keyClicks(rayon, QStringLiteral("1x0"));
        DialoguesScriptes::Efface();
        QTest::keyClick(rayon, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), remiseAZero ? 1u : 0u);
        Etat.SortieEnJugement = false;
        Etat.RefusSortieEnCours = 0;
    }
}
