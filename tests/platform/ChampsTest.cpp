// The shared manners of the input fields, driven as a person drives them: focus
// colours, the Enter chain that ends on a button, key releases, and list choices.
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "support/Evenements.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor Cyan(0, 255, 255), Blanc(255, 255, 255);

// A dialog with two fields, a pick-only list, an editable list and a button.
struct Fenetre {
    std::unique_ptr<QDialog> dialogue = std::make_unique<QDialog>();
    QLineEdit* a = new QLineEdit(dialogue.get());
    QLineEdit* b = new QLineEdit(dialogue.get());
    QComboBox* liste = new QComboBox(dialogue.get());
    QComboBox* saisie = new QComboBox(dialogue.get());
    QPushButton* bouton = new QPushButton(QStringLiteral("Calculer"), dialogue.get());
    int clics = 0;
    QStringList choix; // the text of each list when its action ran

    Fenetre()
    {
        auto* v = new QVBoxLayout(dialogue.get());
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(liste),
                           static_cast<QWidget*>(saisie), static_cast<QWidget*>(bouton)})
            v->addWidget(w);
        liste->addItems({QStringLiteral("MS"), QStringLiteral("CYC"), QStringLiteral("MSC20")});
        liste->setCurrentIndex(-1);
        saisie->setEditable(true);
        saisie->setInsertPolicy(QComboBox::NoInsert);
        saisie->addItems({QStringLiteral("CI 100"), QStringLiteral("CI 125")});
        saisie->setCurrentIndex(-1);
        QObject::connect(bouton, &QPushButton::clicked, [this] { ++clics; });
        ColoreAuFocus(a, b);
        ChaineEntree({a, b, bouton});
        SurChoix(liste, [this] { choix << liste->currentText(); });
        SurChoix(saisie, [this] { choix << saisie->currentText(); });
        a->setFocus();
        MontreActive(dialogue.get());
    }
};

} // namespace

TEST(Champs, CyanAvecLeFocusMemeDonneALOuverture)
{
    Fenetre f;
    // The focus the window gives its field as it opens shows too.
    ASSERT_EQ(Focus(), f.a);
    EXPECT_EQ(CouleurChamp(f.a), Cyan);
    EXPECT_EQ(CouleurChamp(f.b), Blanc);
    Clique(f.b);
    EXPECT_EQ(CouleurChamp(f.a), Blanc);
    EXPECT_EQ(CouleurChamp(f.b), Cyan);
    Tab();
    EXPECT_EQ(CouleurChamp(f.b), Blanc);
}

// Enter walks to the button and a further Enter presses it, once (the dialog's own
// default-button handling adds no second click).
TEST(Champs, EntreeJusquAuBoutonPuisLePresse)
{
    Fenetre f;
    Entree();
    EXPECT_EQ(Focus(), f.b);
    Entree();
    ASSERT_EQ(Focus(), f.bouton);
    EXPECT_EQ(f.clics, 0);
    Entree();
    EXPECT_EQ(f.clics, 1);
    EXPECT_TRUE(f.dialogue->isVisible());
}

// A key release counts when its key went down in the same field.
TEST(Champs, UnRelachementSansAppuiNeComptePas)
{
    Fenetre f;
    int calculs = 0;
    SurEvenement(f.b, QEvent::KeyRelease, [&] { ++calculs; });
    Clique(f.b);
    Tape(QStringLiteral("12"));
    EXPECT_EQ(calculs, 2);
    // Enter in the previous field moves the focus here before the key comes up.
    Clique(f.a);
    Entree();
    ASSERT_EQ(Focus(), f.b);
    EXPECT_EQ(calculs, 2);
    QTest::keyRelease(f.b, Qt::Key_Return);
    EXPECT_EQ(calculs, 2);
    QTest::keyClick(f.b, Qt::Key_End);
    EXPECT_EQ(calculs, 3);
}

TEST(Champs, ChoixDansLaListeOuvertePrisAussitot)
{
    Fenetre f;
    ChoisitALaSouris(f.liste, QStringLiteral("CYC"));
    EXPECT_EQ(f.choix, QStringList{QStringLiteral("CYC")});
    ChoisitALaSouris(f.saisie, QStringLiteral("CI 125"));
    EXPECT_EQ(f.choix, (QStringList{QStringLiteral("CYC"), QStringLiteral("CI 125")}));
    // Leaving without a change, and opening the list then closing it, take nothing.
    Tab();
    Clique(f.liste);
    ASSERT_TRUE(f.liste->view()->isVisible());
    QTest::keyClick(f.liste->view(), Qt::Key_Escape);
    Clique(f.a);
    EXPECT_EQ(f.choix.size(), 2);
}

TEST(Champs, ChoixAuClavierPrisEnQuittantOuParEntree)
{
    Fenetre f;
    f.liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.liste, Qt::Key_Down);
    QTest::keyClick(f.liste, Qt::Key_Down);
    EXPECT_TRUE(f.choix.isEmpty());
    Tab();
    EXPECT_EQ(f.choix, QStringList{QStringLiteral("CYC")});
    f.liste->setFocus(Qt::TabFocusReason);
    Entree();
    EXPECT_EQ(f.choix, (QStringList{QStringLiteral("CYC"), QStringLiteral("CYC")}));
    // A name typed in the editable list, then a click elsewhere.
    Clique(f.saisie);
    Tape(QStringLiteral("CI 100"));
    Clique(f.b);
    EXPECT_EQ(f.choix.last(), QStringLiteral("CI 100"));
    EXPECT_EQ(f.choix.size(), 3);
}

// A focus-out handler runs when the user leaves, not when a list opens or a message box
// takes the activation.
TEST(Champs, SortieDuChampParLUtilisateurSeulement)
{
    Fenetre f;
    int sorties = 0;
    SurEvenement(f.liste, QEvent::FocusOut, [&] { ++sorties; });
    Clique(f.liste);
    ASSERT_TRUE(f.liste->view()->isVisible());
    EXPECT_EQ(sorties, 0);
    QTest::keyClick(f.liste->view(), Qt::Key_Escape);
    EXPECT_EQ(sorties, 0);
    {
        BoitesAuClavier boites;
        MsgBox(QStringLiteral("Une question"));
        EXPECT_EQ(boites.Textes().size(), 1);
    }
    EXPECT_EQ(sorties, 0);
    Tab();
    EXPECT_EQ(sorties, 1);
}
