#include "Outils.h"

#include "inertia/Enregistrement.h"
#include "inertia/Inerties.h"
#include "inertia/Solides.h"
#include "inertia/TraduitInerties.h"
#include "localisation/Textes.h"
#include "platform/Grille.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "support/LangueRetablie.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <cmath>
#include <numbers>
#include <functional>
#include <QKeyEvent>
#include "platform/Champs.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"
#include "state/CalculGarde.h"
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <tuple>
#include <vector>

namespace {

class Fenetre : public InertieTest {
protected:
    // Types a text into a field as the user does: each key pressed and released.
    static void Tape(QLineEdit* champ, const QString& texte)
    {
        champ->setFocus();
        champ->clear();
        for (QChar ch : texte) {
            QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(champ, &appui);
            QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(champ, &relache);
        }
    }
    static void Entree(QWidget* champ)
    {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(champ, &appui);
    }
};

TEST_F(Fenetre, SOuvreDansLaLangueDeTravailAvecSaBarreEtSesGrilles)
{
    Inerties f;
    EXPECT_EQ(f.windowTitle(), "T314");
    EXPECT_EQ(f.Ok->text(), "T14");
    EXPECT_EQ(f.Label1->text(), "T192");
    EXPECT_EQ(f.findChild<QMenu*>("M_ObjetExcentre")->title(), "T327");
    EXPECT_EQ(f.findChild<QAction*>("M_ObjetExcentreSphere")->text(), "T325");
    EXPECT_EQ(f.findChild<QAction*>("M_ObjetCentreSphere")->text(), "T325");
    // Thirty buttons, tooltips by position, blanks and separators without any.
    ASSERT_EQ(f.Toolbar2->actions().size(), 30);
    EXPECT_EQ(f.Bouton(6)->toolTip(), "T361");
    EXPECT_EQ(f.Bouton(30)->toolTip(), "T382");
    EXPECT_EQ(f.Bouton(24)->objectName(), "MasseDese");
    for (int p : {1, 27, 29}) {
        EXPECT_FALSE(f.Bouton(p)->isEnabled()) << p;
        EXPECT_TRUE(f.Bouton(p)->objectName().isEmpty()) << p;
    }
    for (int p : {5, 26})
        EXPECT_TRUE(f.Bouton(p)->isSeparator()) << p;
    for (int p = 2; p <= 30; ++p)
        if (!f.Bouton(p)->isSeparator() && f.Bouton(p)->isEnabled())
            EXPECT_FALSE(f.Bouton(p)->icon().isNull()) << p;
    for (int p = 6; p <= 25; ++p)
        EXPECT_EQ(f.Bouton(p)->isVisible(), p <= 15) << p;
    // Grids: headings and hidden columns.
    EXPECT_EQ(f.Grille1->Rows(), 1);
    EXPECT_EQ(f.Grille1->TextMatrix(0, 1), "T192");
    EXPECT_EQ(f.Grille1->TextMatrix(0, 6), "T494");
    EXPECT_EQ(f.Grille1->TextMatrix(0, 7), "T495");
    EXPECT_EQ(f.Grille1->TextMatrix(0, 3), "T344");
    EXPECT_LT(f.Grille1->ColWidth(8), 15); // hidden
    EXPECT_NEAR(f.Grille1->ColWidth(10), 545, 15);
    EXPECT_EQ(f.Grille2->TextMatrix(0, 0), "T1121");
    EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "");
    EXPECT_FALSE(f.MasseTotal->isChecked());
    EXPECT_FALSE(f.MasseSpecifique->isChecked());
}

TEST_F(Fenetre, GroupesEtGenresDeLaBarreAgissentCommeLesMenus)
{
    Inerties f;
    f.Toolbar2_ButtonClick(4); // "DiversInertie"
    for (int p = 6; p <= 25; ++p)
        EXPECT_EQ(f.Bouton(p)->isVisible(), p >= 23) << p;
    f.Toolbar2_ButtonClick(1); // a blank does nothing
    f.Toolbar2_ButtonClick(5);
    EXPECT_EQ(Etat.TypeObjet, 0);
    f.Toolbar2_ButtonClick(25); // "Convoyeur"
    EXPECT_EQ(Etat.TypeObjet, 18);
    const QString parBarre = f.Label1->text();
    const QPixmap iconeBarre = f.Image3->pixmap();
    f.findChild<QAction*>("M_ObjetCentrePlateau")->trigger();
    EXPECT_EQ(Etat.TypeObjet, 1);
    f.findChild<QAction*>("M_ObjetDiversConvoyeur")->trigger();
    EXPECT_EQ(f.Label1->text(), parBarre);
    EXPECT_EQ(f.Image3->pixmap().toImage(), iconeBarre.toImage());
    EXPECT_EQ(parBarre, "T354");
    EXPECT_TRUE(f.Text5->isHidden());
    EXPECT_FALSE(f.Text6->isHidden());
    EXPECT_FALSE(f.Label20->isHidden());
    // Each row's unit is that of what it holds: the rotating mass in kg, the friction
    // coefficient none.
    EXPECT_EQ(f.Label20->text(), "kg");
    EXPECT_EQ(f.Label25->text(), "");
    EXPECT_EQ(f.Label19->text(), "mm");
    EXPECT_TRUE(f.MasseSpecifique->isHidden());
    EXPECT_FALSE(f.Image1->pixmap().isNull());
}

TEST_F(Fenetre, LesLignesDuPanneauRestentEnPlaceQuelQueSoitLeGenrePrecedent)
{
    Inerties f;
    f.show();
    QApplication::processEvents();
    // The same kind, reached from kinds with more and fewer rows, lays out the same.
    std::vector<std::vector<int>> places;
    for (const char* avant : {"M_ObjetCentrePlateau", "M_ObjetDiversDesequilibre", "M_ObjetCentreBras",
                              "M_ObjetExcentreCouronne"}) {
        f.findChild<QAction*>(avant)->trigger();
        QApplication::processEvents();
        f.findChild<QAction*>("M_ObjetCentreCouronne")->trigger();
        QApplication::processEvents();
        places.push_back({f.Text1->y(), f.Text3->y(), f.Text5->y(), f.Text6->y(), f.Text7->y(), f.Text8->y()});
    }
    for (size_t k = 1; k < places.size(); ++k)
        EXPECT_EQ(places[k], places[0]) << k;
}

TEST_F(Fenetre, SaisieAjoutEtRetraitParLesControles)
{
    Inerties f;
    f.show();
    f.ChoixSolide(1);
    f.MasseSpecifique->click();
    EXPECT_EQ(f.Text3->text(), "7850");
    EXPECT_EQ(f.Label6->text(), QStringLiteral("kg/m³"));
    Tape(f.Text6, "400");
    Tape(f.Text8, "50");
    EXPECT_EQ(f.Label14->text(), "49.32");
    EXPECT_EQ(f.Label17->text(), "0.986");
    // Enter runs along the visible fields: Text3 skips the hidden Text5.
    f.Text3->setFocus();
    Entree(f.Text3);
    EXPECT_EQ(f.focusWidget(), f.Text6);
    Entree(f.Text8);
    EXPECT_EQ(f.focusWidget(), f.Plus);
    f.Plus->click();
    ASSERT_EQ(f.Grille1->Rows(), 2);
    EXPECT_EQ(f.Grille1->TextMatrix(1, 1), "49.32"); // as the label shows it
    EXPECT_EQ(f.Grille1->TextMatrix(1, 2), "0.986");
    EXPECT_EQ(f.Grille1->TextMatrix(1, 3), "0");
    EXPECT_EQ(f.Grille1->TextMatrix(1, 14), "1");
    EXPECT_TRUE(f.Grille1->indexWidget(f.Grille1->Modele()->index(1, 0)));
    EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "49.32");
    EXPECT_EQ(f.Text6->text(), "");
    // Double click on the row takes it back.
    f.Grille1->setRow(1);
    f.Grille1_DblClick();
    EXPECT_EQ(f.Grille1->Rows(), 1);
    EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "0");
    EXPECT_EQ(f.Text6->text(), "400");
    EXPECT_TRUE(f.MasseSpecifique->isChecked());
    EXPECT_EQ(f.Label14->text(), "49.32");
}

// The ratio is what the tooltip and the help say it is: i = shaft speed / the solid's speed.
// A full cylinder (D 400, H 50, steel) turning at a quarter of the shaft's speed is typed 4,
// one turning four times as fast 0.25; its inertia reduced to the shaft, from the kinetic
// energy J w_solid^2 = J_shaft w_shaft^2, is J (w_solid / w_shaft)^2.
TEST_F(Fenetre, LeRapportEstLaVitesseDeLArbreSurCelleDuSolide)
{
    DonneTexte(TexteDefinitionRapport, QStringLiteral("i = shaft / solid"));
    Inerties f;
    f.show();
    EXPECT_EQ(f.Label2->toolTip(), QStringLiteral("i = shaft / solid"));
    EXPECT_EQ(f.Text2->toolTip(), QStringLiteral("i = shaft / solid"));
    f.ChoixSolide(1);
    f.MasseSpecifique->click();
    Tape(f.Text6, "400");
    Tape(f.Text8, "50");
    const double pi = std::numbers::pi;
    const double masse = 7850 * pi * 0.2 * 0.2 * 0.05, J = masse * 0.2 * 0.2 / 2;
    for (const auto& [vitesseSolide, texte] : {std::pair{0.25, "4"}, {4.0, "0.25"}, {1.0, "1"}}) {
        SCOPED_TRACE(texte);
        const double i = 1 / vitesseSolide; // shaft speed 1
        EXPECT_DOUBLE_EQ(i, Val(QString::fromLatin1(texte)));
        Tape(f.Text2, QString::fromLatin1(texte));
        const double reduite = J * vitesseSolide * vitesseSolide;
        EXPECT_NEAR(Val(f.Label17->text()), reduite, 0.0006 * std::max(1.0, reduite)) << f.Label17->text().toStdString();
    }
}

// The shown window with the keyboard: Enter walks the fields to Plus and a further
// Enter adds the solid; a torus refused while typing is refused once, also when the
// message is closed with Enter (whose release then reaches the field).
TEST_F(Fenetre, LeClavierAjouteEtRefuseUnToreUneFois)
{
    Inerties f;
    MontreActive(&f);
    f.ChoixSolide(1);
    f.MasseSpecifique->click();
    Clique(f.Text6);
    ::Tape(QStringLiteral("400"));
    EXPECT_EQ(CouleurChamp(f.Text6), QColor(0, 255, 255));
    Clique(f.Text8);
    EXPECT_EQ(CouleurChamp(f.Text6), QColor(255, 255, 255));
    ::Tape(QStringLiteral("50"));
    EXPECT_EQ(f.Label14->text(), "49.32");
    ::Entree();
    ASSERT_EQ(Focus(), f.Plus);
    ::Entree();
    ASSERT_EQ(f.Grille1->Rows(), 2);
    EXPECT_EQ(f.Grille1->TextMatrix(1, 1), "49.32");

    f.ChoixSolide(20);
    Clique(f.Text6);
    ::Tape(QStringLiteral("400"));
    Clique(f.Text7);
    {
        // Typed, nothing is said nor cut; "+" refuses the torus once, naming D.
        BoitesAuClavier boites;
        ::Tape(QStringLiteral("500"));
        QApplication::processEvents();
        EXPECT_EQ(boites.Textes().size(), 0) << boites.Textes().join(" | ").toStdString();
        Clique(f.Plus);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
        EXPECT_TRUE(boites.Textes()[0].contains("400"));
    }
    EXPECT_EQ(f.Text6->text(), "400");
    EXPECT_EQ(f.Text7->text(), "500");
}

// A torus is refused as the field its refusal names (D) is left, never while typing: no key
// of any field is cut, and "+" after it adds nothing and cuts nothing. A centre circle as
// large as the section is a torus (D < d is refused, D = d is not).
TEST_F(Fenetre, LeRefusDuToreNeCoupeRien)
{
    const struct {
        const char* nom;
        const char* premier; // Text6 or Text7, typed first
        const char* texte1;
        const char* texte2; // the other field, typed next, then Tab
        bool refuse;
    } cas[] = {
        {"D typed after d", "Text7", "250", "100", true},
        {"D far below d", "Text7", "2500", "100", true},
        {"D reaches d", "Text7", "100", "100", false},
        {"D one below d", "Text7", "61", "60", true},
        {"D one above d", "Text7", "59", "60", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Inerties f;
        MontreActive(&f);
        f.ChoixSolide(20);
        ::Saisit(f.Text1, "1");
        ::Saisit(f.Text2, "1");
        ::Saisit(f.Text3, "10");
        QLineEdit* premier = QString::fromLatin1(c.premier) == "Text6" ? f.Text6 : f.Text7;
        QLineEdit* second = premier == f.Text6 ? f.Text7 : f.Text6;
        ::Saisit(premier, c.texte1);
        {
            BoitesAuClavier boites;
            ::Saisit(second, c.texte2);
            QApplication::processEvents();
            EXPECT_EQ(boites.Textes().size(), 0) << boites.Textes().join(" | ").toStdString();
            QTest::keyClick(second, Qt::Key_Tab);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(boites.Textes().size(), c.refuse ? 1 : 0) << boites.Textes().join(" | ").toStdString();
        }
        EXPECT_EQ(premier->text(), c.texte1);
        EXPECT_EQ(second->text(), c.texte2);
        {
            BoitesAuClavier boites(Qt::Key_Escape);
            Clique(f.Plus);
            QApplication::processEvents();
        }
        EXPECT_EQ(f.Grille1->Rows(), c.refuse ? 1 : 2);
        if (c.refuse) {
            EXPECT_EQ(premier->text(), c.texte1);
            EXPECT_EQ(second->text(), c.texte2);
        } else {
            EXPECT_EQ(f.Grille1->TextMatrix(1, 11), c.texte2);
            EXPECT_EQ(f.Grille1->TextMatrix(1, 12), c.texte1);
        }
    }
}

// Absurd values typed in the panel: "+" refuses them with their range, the list and its
// totals stay as they were.
TEST_F(Fenetre, LesValeursAbsurdesSontRefuseesParPlus)
{
    Inerties f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const struct {
        int solide;
        bool masse; // mass option, else density
        QLineEdit* champ;
        const char* texte;
        QString message;
    } cas[] = {{1, false, f.Text3, "nan", Texte(712)},  {1, false, f.Text3, "inf", Texte(712)},
               {1, false, f.Text3, "abc", Texte(712)},  {1, false, f.Text6, "1e20", Texte(712)},
               {1, false, f.Text8, "-50", Texte(712)},  {1, false, f.Text1, "1e20", Texte(714)},
               {1, false, f.Text1, "2.5", Texte(714)},  {1, false, f.Text2, "-3", Texte(712)},
               {16, true, f.Text3, "1e308", Texte(803)}, {17, true, f.Text6, "inf", Texte(712)},
               // A quantity, a density or a ratio of 0 adds nothing: refused with their ranges.
               {1, false, f.Text1, "0", Texte(714)},    {1, false, f.Text3, "0", Texte(712)},
               {1, false, f.Text2, "0", Texte(712)},    {1, false, f.Text6, "1e-300", Texte(712)}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        f.ChoixSolide(c.solide);
        if (c.masse)
            f.MasseTotal->click();
        else
            f.MasseSpecifique->click();
        for (QLineEdit* champ : {f.Text5, f.Text6, f.Text7, f.Text8})
            if (champ->isVisible())
                Tape(champ, "50");
        Tape(f.Text3, "10");
        c.champ->setFocus();
        c.champ->selectAll();
        QTest::keyClick(c.champ, Qt::Key_Delete);
        QTest::keyClicks(c.champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u);
        // Named by its caption, the focus back on the field.
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0].texte, c.message, c.champ, &raison)) << raison.toStdString();
        EXPECT_EQ(f.Grille1->Rows(), 1);
        EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "");
        EXPECT_EQ(f.focusWidget(), c.champ);
    }
}

void Frappe(QLineEdit* champ, const QString& texte);

// A toolbar button pressed with the mouse.
void CliqueBarre(Inerties& f, int position)
{
    QWidget* w = f.Toolbar2->widgetForAction(f.Bouton(position));
    ASSERT_NE(w, nullptr) << position;
    QTest::mouseClick(w, Qt::LeftButton);
}

// A hollow kind whose bore is not smaller than its outside: "+" says so and adds nothing.
TEST_F(Fenetre, PlusRefuseUnAlesageAussiLargeQueLExterieur)
{
    Inerties f;
    MontreActive(&f);
    const struct {
        int solide;
        const char* D;
        const char* d;
    } cas[] = {{2, "200", "200"}, {2, "200", "250"}, {4, "100", "120"}, {11, "80", "80"}, {13, "60", "90"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.solide);
        f.ChoixSolide(c.solide);
        f.MasseTotal->click();
        Frappe(f.Text3, "10");
        if (f.Text5->isVisible())
            Frappe(f.Text5, "300");
        Frappe(f.Text6, c.D);
        Frappe(f.Text7, c.d);
        Frappe(f.Text8, "50");
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        ASSERT_EQ(Messages().size(), 1u);
        // After the caption of the bore.
        EXPECT_TRUE(Messages()[0].texte.endsWith(Texte(808) + QLatin1Char(' ') + Texte(778))) << Messages()[0].texte.toStdString();
        EXPECT_EQ(f.Grille1->Rows(), 1);
        EXPECT_EQ(f.focusWidget(), f.Text7);
        // A bore made smaller is then added.
        Frappe(f.Text7, "10");
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(f.Grille1->Rows(), 2);
        f.Grille1->setRow(1);
        f.Grille1_DblClick();
    }
}

// Tab walks the fields from top to bottom, then to "+".
TEST_F(Fenetre, TabDescendLesChampsDeHautEnBas)
{
    Inerties f;
    MontreActive(&f);
    const struct {
        int solide;
        std::vector<QWidget*> suite;
    } cas[] = {{1, {f.Text1, f.Text2, f.Text3, f.Text6, f.Text8, f.Plus}},
               {11, {f.Text1, f.Text2, f.Text3, f.Text5, f.Text6, f.Text7, f.Text8, f.Plus}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.solide);
        f.ChoixSolide(c.solide);
        f.MasseSpecifique->click();
        Clique(c.suite[0]);
        for (size_t k = 1; k < c.suite.size(); ++k) {
            ::Tab();
            EXPECT_EQ(Focus(), c.suite[k]) << k;
        }
    }
}

// What the dimension rows show: letters, fields and units with their places.
static std::vector<std::tuple<QString, bool, int, QString>> RangeesMontrees(Inerties& f)
{
    QApplication::processEvents();
    std::vector<std::tuple<QString, bool, int, QString>> r;
    for (QLabel* l : {f.Label7, f.Label8, f.Label9, f.Label10, f.Label4, f.Label19, f.Label20, f.Label25}) {
        const bool vue = l->isVisible() && !l->text().isEmpty();
        r.emplace_back(l->objectName(), vue, l->y(), vue ? l->text() : QString());
    }
    for (QLineEdit* c : {f.Text5, f.Text6, f.Text7, f.Text8})
        r.emplace_back(c->objectName(), c->isVisible(), c->y(), QString());
    return r;
}

// After "+" and after taking a solid back the panel shows its rows as when the kind is picked.
TEST_F(Fenetre, RangeesEtUnitesRestentApresAjoutEtReprise)
{
    Inerties f;
    MontreActive(&f);
    for (int solide : {1, 2, 10}) {
        SCOPED_TRACE(solide);
        f.ChoixSolide(solide);
        f.MasseSpecifique->click();
        const auto choisi = RangeesMontrees(f);
        EXPECT_EQ(f.Label19->text(), "mm");
        EXPECT_TRUE(f.Label19->isVisible());
        for (QLineEdit* c : {f.Text5, f.Text6, f.Text7, f.Text8})
            if (c->isVisible())
                Frappe(c, "50");
        Frappe(f.Text6, "400");
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        ASSERT_EQ(f.Grille1->Rows(), 2);
        EXPECT_EQ(RangeesMontrees(f), choisi);
        // Taken back while another kind is chosen, with rows of its own.
        for (int autre = 1; autre <= 20; ++autre) {
            SCOPED_TRACE(autre);
            f.ChoixSolide(autre);
            f.Grille1->setRow(1);
            f.Grille1_DblClick();
            ASSERT_EQ(f.Grille1->Rows(), 1);
            EXPECT_EQ(f.Text6->text(), "400");
            EXPECT_EQ(RangeesMontrees(f), choisi);
            QTest::mouseClick(f.Plus, Qt::LeftButton);
            ASSERT_EQ(f.Grille1->Rows(), 2);
        }
        f.Grille1->setRow(1);
        f.Grille1_DblClick();
    }
}

TEST_F(Fenetre, LesClicsDeGrilleAlignentLesCinqPremieresColonnes)
{
    Inerties f;
    f.Grille1->setColWidth(2, 900);
    f.Grille1_Click();
    EXPECT_EQ(f.Grille2->ColWidth(2), 900);
    f.Grille2->setColWidth(3, 300);
    f.Grille2_Click();
    EXPECT_EQ(f.Grille1->ColWidth(3), 300);
    EXPECT_NEAR(f.Grille1->ColWidth(10), 545, 15);
}

TEST_F(Fenetre, UneImageAbsenteNArreteQueCetteCommande)
{
    Inerties f;
    f.ChoixSolide(9);
    ASSERT_TRUE(QFile::remove(dossier->Fichier("Polygone.bmp")));
    f.ChoixSolide(8);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icone, Icone::Critique);
    EXPECT_EQ(Etat.TypeObjet, 9);
    f.ChoixSolide(20);
    EXPECT_EQ(Etat.TypeObjet, 20);
}

TEST_F(Fenetre, OuverteModaleParLaFenetrePrincipaleNeuveAChaqueFois)
{
    EnregistreInerties();
    ASSERT_TRUE(Services.AfficheInerties);
    int lignes = -1;
    for (int fois = 0; fois < 2; ++fois) {
        QTimer::singleShot(0, [&] {
            Inerties* f = Inerties::Ouverte();
            ASSERT_TRUE(f);
            EXPECT_TRUE(f->isModal());
            lignes = f->Grille1->Rows();
            f->ChoixSolide(16);
            f->Text3->setText("5");
            f->Text5->setText("400");
            f->Etats().Panneau.Text3.texte = "5";
            f->Etats().Panneau.Dimensions[0].texte = "400";
            f->Etats().CalculeObjet();
            f->Plus_Click();
            EXPECT_EQ(f->Grille1->Rows(), 2);
            DialoguesScriptes::AjouteReponse(Reponse::Oui); // the list is let go
            f->Ok->click();
        });
        Services.AfficheInerties();
        EXPECT_EQ(lignes, 1) << fois;
        EXPECT_FALSE(Inerties::Ouverte());
    }
    // The kind chosen last stays after closing.
    EXPECT_EQ(Etat.TypeObjet, 16);
    Services.AfficheInerties = nullptr;
}

TEST_F(Fenetre, LaCommandeImprimerImprimeLaListe)
{
    Inerties f;
    f.Toolbar2_ButtonClick(28);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte, "T360");
    f.ChoixSolide(6);
    f.Etats().Panneau.Text3.texte = "6";
    f.Etats().Panneau.Dimensions[1].texte = "500";
    f.Etats().CalculeObjet();
    f.Text3->setText("6");
    f.Text6->setText("500");
    f.Plus_Click();
    f.Toolbar2_ButtonClick(28);
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
}

// Types into a field of the shown window with real key events (each key pressed and released).
void Frappe(QLineEdit* champ, const QString& texte)
{
    QTest::mouseClick(champ, Qt::LeftButton);
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Backspace);
    QTest::keyClicks(champ, texte);
}

TEST_F(Fenetre, AvantToutGenreUneMasseSaisieMontreMasseFoisQuantite)
{
    Etat.TypeObjet = 0;
    Inerties f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_FALSE(f.MasseTotal->isChecked());
    Frappe(f.Text1, "3");
    Frappe(f.Text3, "12");
    EXPECT_EQ(f.Label14->text(), "36");
    // The inertia and the torques depend on the shape: no figure, not a zero, until it is known.
    for (const QLabel* l : {f.Label17, f.Label21, f.Label22})
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    // With no kind "+" adds nothing and says the kind is missing.
    DonneTexte(2290, QStringLiteral("T2290")); // beyond the numbered texts of the fixture
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    EXPECT_EQ(f.Grille1->Rows(), 1);
    EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "");
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, "T2290");
    // A kind chosen, the same mass gives every figure (the quantity typed, 3, kept).
    f.ChoixSolide(16);
    Frappe(f.Text3, "12");
    Frappe(f.Text5, "100");
    EXPECT_EQ(f.Label14->text(), "36");
    EXPECT_EQ(f.Label17->text(), "0.36");
}

// The quantity, the ratio and the mass typed before any kind stay when the first kind is picked
// on the toolbar; a kind asking for a density shows its density, the quantity and ratio kept.
TEST_F(Fenetre, LePremierGenreChoisiGardeCeQuiEtaitSaisi)
{
    const struct {
        int position, code;
        const char* masse;
    } cas[] = {{6, 1, "12"}, {13, 8, "7850"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        Etat.TypeObjet = 0;
        Inerties f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        Frappe(f.Text1, "3");
        Frappe(f.Text2, "2");
        Frappe(f.Text3, "12");
        QTest::keyClick(f.Text3, Qt::Key_Tab);
        ASSERT_EQ(f.Label14->text(), "36");
        CliqueBarre(f, c.position);
        ASSERT_EQ(Etat.TypeObjet, c.code);
        EXPECT_EQ(f.Text1->text(), "3");
        EXPECT_EQ(f.Text2->text(), "2");
        EXPECT_EQ(f.Text3->text(), c.masse);
        // The keys on the quantity, its text selected: a digit replaces it.
        EXPECT_EQ(f.focusWidget(), f.Text1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        EXPECT_EQ(f.Text1->text(), "4");
    }
}

TEST_F(Fenetre, EtiquetteListeTotauxEtFeuilleMontrentUneMemeValeur)
{
    Inerties f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.ChoixSolide(1);
    ASSERT_TRUE(f.MasseTotal->isChecked());
    // Ten discs of 0.6 kg and 100 mm: 0.00075 kg·m² each.
    for (int n = 0; n < 10; ++n) {
        Frappe(f.Text3, "0.6");
        Frappe(f.Text6, "100");
        EXPECT_EQ(f.Label14->text(), "0.6");
        EXPECT_EQ(f.Label17->text(), "0.00075");
        QTest::mouseClick(f.Plus, Qt::LeftButton);
    }
    ASSERT_EQ(f.Grille1->Rows(), 11);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(f.Grille1->TextMatrix(r, 1), "0.6") << r;
        EXPECT_EQ(f.Grille1->TextMatrix(r, 2), "0.00075") << r;
    }
    EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "6");
    // Ten times 0.00075 is 0.0075, not 0.01.
    EXPECT_EQ(f.Grille2->TextMatrix(0, 2), "0.0075");
    // One row taken back: the totals drop by its value.
    QTest::mouseClick(f.Moins, Qt::LeftButton);
    EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "5.4");
    EXPECT_EQ(f.Grille2->TextMatrix(0, 2), "0.00675");
    EXPECT_EQ(f.Label14->text(), "0.6");
    // The sheet lists the value the window shows.
    f.Toolbar2_ButtonClick(28);
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    QString feuille;
    for (const PageImprimee& p : ImprimanteScriptee::Documents()[0].pages)
        for (const LigneImprimee& l : p.Lignes())
            feuille += l.texte + '\n';
    EXPECT_TRUE(feuille.contains(QStringLiteral(" 0.6 "))) << feuille.toStdString();
    EXPECT_TRUE(feuille.contains(QStringLiteral("0.00075"))) << feuille.toStdString();
    EXPECT_TRUE(feuille.contains(QStringLiteral(" =  5.4 kg"))) << feuille.toStdString();
    EXPECT_TRUE(feuille.contains(QStringLiteral(" =  0.00675 kg·m²"))) << feuille.toStdString();
}

// Through the window, both orders: a driving working torque (-10 N·m) and a friction
// torque or a conveyor are each listed, and the totals are the signed sums.
TEST_F(Fenetre, UnCoupleMoteurNegatifEtUnFrottementSontListesDansLesDeuxOrdres)
{
    struct Ligne {
        const char* menu;
        const char* masse;
        std::vector<std::pair<int, const char*>> champs; // Text5..Text8 as 5..8
    };
    // Given values: Text5 inertia, Text6 friction, Text7 working torque. Conveyor: 100 kg on
    // a 200 mm drum, turning parts 20 kg, friction coefficient 0.1.
    const Ligne moteur{"M_ObjetDiversDivers", "1", {{5, "0"}, {6, "0"}, {7, "-10"}}};
    const Ligne frottement{"M_ObjetDiversDivers", "1", {{5, "0"}, {6, "2"}, {7, "0"}}};
    const Ligne convoyeur{"M_ObjetDiversConvoyeur", "100", {{6, "200"}, {7, "20"}, {8, "0.1"}}};
    const std::vector<std::vector<Ligne>> ordres = {
        {moteur, frottement}, {frottement, moteur}, {moteur, convoyeur}, {convoyeur, moteur}};
    for (const auto& ordre : ordres) {
        SCOPED_TRACE(std::string(ordre[0].menu) + (ordre[0].champs.back().second[0] == '-' ? " driving first" : " driving last"));
        Inerties f;
        MontreActive(&f);
        QLineEdit* champs[9] = {nullptr, nullptr, nullptr, nullptr, nullptr, f.Text5, f.Text6, f.Text7, f.Text8};
        DialoguesScriptes::Efface();
        for (const Ligne& l : ordre) {
            f.findChild<QAction*>(QString::fromLatin1(l.menu))->trigger();
            f.MasseTotal->click();
            Frappe(f.Text3, QString::fromLatin1(l.masse));
            for (const auto& [n, texte] : l.champs)
                Frappe(champs[n], QString::fromLatin1(texte));
            QTest::mouseClick(f.Plus, Qt::LeftButton);
        }
        EXPECT_TRUE(Messages().empty()) << Messages()[0].texte.toStdString();
        ASSERT_EQ(f.Grille1->Rows(), 3);
        // The totals are the rows' sums, the working one below zero.
        for (int c = 1; c <= 4; ++c)
            EXPECT_NEAR(Val(f.Grille2->TextMatrix(0, c)),
                        Val(f.Grille1->TextMatrix(1, c)) + Val(f.Grille1->TextMatrix(2, c)), 1e-9)
                << c;
        EXPECT_EQ(Val(f.Grille2->TextMatrix(0, 4)), -10);
        EXPECT_GT(Val(f.Grille2->TextMatrix(0, 3)), 0);
    }
}

// One unit for one quantity, and the totals row's caption, in every working language: on
// the window and on its sheet.
TEST_F(Fenetre, UnitesEtTotauxDansLesTroisLangues)
{
    const LangueRetablie retour;
    // The fixture's folder closed first: closing it afterwards would reset the state
    // (program folder, scripted boxes) the new one set.
    dossier.reset();
    dossier = std::make_unique<DossierProgramme>();
    dossier->OuvreBase();
    ASSERT_TRUE(PoseImagesSolides(Etat.CheminAppli));
    for (const char* langue : {"Français", "English", "Español"}) {
        SCOPED_TRACE(langue);
        Etat.LangueTravail = QString::fromUtf8(langue);
        ChargeTextes();
        ImprimanteScriptee::Efface();
        Inerties f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.ChoixSolide(17); // inertia and torques typed as such
        for (QLabel* l : {f.Label4, f.Label18})
            EXPECT_EQ(l->text(), QStringLiteral("kg·m²")) << l->objectName().toStdString();
        for (QLabel* l : {f.Label19, f.Label20, f.Label23, f.Label24})
            EXPECT_EQ(l->text(), QStringLiteral("N·m")) << l->objectName().toStdString();
        Frappe(f.Text3, "2");
        Frappe(f.Text5, "0.5");
        Frappe(f.Text6, "3");
        Frappe(f.Text7, "4");
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        ASSERT_EQ(f.Grille1->Rows(), 2);
        EXPECT_EQ(f.Grille2->TextMatrix(0, 0), QStringLiteral("Total"));
        f.Toolbar2_ButtonClick(28);
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
        QString feuille;
        for (const PageImprimee& p : ImprimanteScriptee::Documents()[0].pages)
            for (const LigneImprimee& l : p.Lignes())
                feuille += l.texte + '\n';
        EXPECT_TRUE(feuille.contains(QStringLiteral(" =  0.5 kg·m²"))) << feuille.toStdString();
        EXPECT_TRUE(feuille.contains(QStringLiteral(" =  3 N·m"))) << feuille.toStdString();
        EXPECT_TRUE(feuille.contains(QStringLiteral("kg      kg·m²    N·m       N·m"))) << feuille.toStdString();
        EXPECT_FALSE(feuille.contains(QStringLiteral("kgm²")) || feuille.contains(QStringLiteral("Nm")))
            << feuille.toStdString();
    }
}

// Each field of the panel knows its own caption, the label of its row, whatever kind and
// language, and it shows whole beside its box, never over it (a Spanish friction
// coefficient was refused as "Masa en rotación", the caption above, when its own
// overflowed). The refusals that name it: ChaqueRangeeRefuseHorsDeSaPlagePhysique.
TEST_F(Fenetre, ChaqueChampASaLegendeQuiTientASaPlaceDansLesTroisLangues)
{
    const LangueRetablie retour;
    // The fixture's folder closed first: closing it afterwards would reset the state
    // (program folder, scripted boxes) the new one set.
    dossier.reset();
    dossier = std::make_unique<DossierProgramme>();
    dossier->OuvreBase();
    ASSERT_TRUE(PoseImagesSolides(Etat.CheminAppli));
    for (const char* langue : {"Français", "English", "Español"}) {
        SCOPED_TRACE(langue);
        Etat.LangueTravail = QString::fromUtf8(langue);
        ChargeTextes();
        Inerties f;
        MontreActive(&f);
        for (int genre = 1; genre <= 20; ++genre) {
            SCOPED_TRACE(genre);
            f.ChoixSolide(genre);
            for (QRadioButton* mode : {f.MasseTotal, f.MasseSpecifique}) {
                if (!mode->isVisible())
                    continue;
                mode->click();
                for (QLineEdit* champ : {f.Text1, f.Text2, f.Text3, f.Text5, f.Text6, f.Text7, f.Text8}) {
                    if (!champ->isVisible())
                        continue;
                    SCOPED_TRACE(champ->objectName().toStdString());
                    const QLabel* legende = nullptr;
                    for (const QLabel* l : f.findChildren<QLabel*>())
                        if (l->buddy() == champ)
                            legende = l;
                    ASSERT_NE(legende, nullptr);
                    ASSERT_TRUE(legende->isVisible());
                    EXPECT_FALSE(legende->text().trimmed().isEmpty());
                    EXPECT_EQ(LegendeChamp(champ), legende->text().trimmed());
                    // Whole in its own box, and that box left of the field, on its row.
                    const int besoin = legende->fontMetrics().horizontalAdvance(legende->text());
                    EXPECT_LE(besoin, legende->contentsRect().width() + 1) << legende->text().toStdString();
                    const QRect l(legende->mapTo(&f, QPoint(0, 0)), legende->size());
                    const QRect c(champ->mapTo(&f, QPoint(0, 0)), champ->size());
                    EXPECT_LE(l.right(), c.left()) << legende->text().toStdString();
                    EXPECT_TRUE(l.center().y() >= c.top() && l.center().y() <= c.bottom());
                }
            }
        }
    }
}

TEST_F(Fenetre, RetirerUnGenreAMasseSeuleRetablitSesLegendesDeMasse)
{
    // The arm, chosen with its button: a kind given by its mass.
    Inerties f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    CliqueBarre(f, 2);
    CliqueBarre(f, 11);
    ASSERT_EQ(Etat.TypeObjet, 6);
    Frappe(f.Text3, "6");
    Frappe(f.Text6, "500");
    ASSERT_EQ(f.Label17->text(), "0.5");
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(f.Grille1->Rows(), 2);
    QTest::mouseClick(f.Moins, Qt::LeftButton);
    EXPECT_EQ(f.Grille1->Rows(), 1);
    EXPECT_TRUE(f.MasseTotal->isChecked());
    EXPECT_FALSE(f.MasseSpecifique->isChecked());
    EXPECT_EQ(f.Label1->text(), "T192");
    EXPECT_EQ(f.Label6->text(), "kg");
    EXPECT_EQ(f.Text3->text(), "6");
    EXPECT_EQ(f.Label17->text(), "0.5");
}

} // namespace

// The sheet printed from the window reads the window's values: the list's row as the
// grid shows it, the totals as the totals grid shows them.
TEST_F(Fenetre, LaFeuilleImprimeLesValeursQueMontreLaFenetre)
{
    Inerties f;
    f.show();
    f.ChoixSolide(1);
    f.MasseSpecifique->click();
    Tape(f.Text6, "400");
    Tape(f.Text8, "50");
    f.Plus->click();
    ASSERT_EQ(f.Grille1->Rows(), 2);
    ImpressionPdf pdf;
    f.M_InertieImprime_Click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    // The table row: quantity, ratio, then the window's mass and inertia cells.
    const QString masse = f.Grille1->TextMatrix(1, 1), inertie = f.Grille1->TextMatrix(1, 2);
    const int rangee = LigneAvec(lignes, {QStringLiteral(" ") + masse + QStringLiteral(" "), QStringLiteral(" ") + inertie});
    ASSERT_GE(rangee, 0) << lignes.join('\n').toStdString();
    EXPECT_TRUE(lignes[rangee].trimmed().endsWith(inertie)) << lignes[rangee].toStdString();
    // The totals: the window's totals grid, to the sheet's two decimals.
    for (const auto& [texte, colonne] : {std::pair{337, 1}, std::pair{492, 2}}) {
        const int l = LigneAvec(lignes, {Texte(texte), QStringLiteral("=")});
        ASSERT_GE(l, 0) << texte;
        const QString valeur = lignes[l].section('=', 1).simplified().section(' ', 0, 0);
        EXPECT_NEAR(valeur.toDouble(), f.Grille2->TextMatrix(0, colonne).toDouble(), 0.005 + 1e-9) << lignes[l].toStdString();
        EXPECT_FALSE(valeur.startsWith('.')) << lignes[l].toStdString();
    }
}

// Every cell of the list shown whole: the results and the dimensions as typed.
TEST_F(Fenetre, ChaqueCelluleDeLaListeSeLitEntiere)
{
    Inerties f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.ChoixSolide(1);
    Frappe(f.Text3, "0.9");
    Frappe(f.Text6, "1000");
    Frappe(f.Text8, "123.456");
    EXPECT_EQ(f.Label17->text(), "0.113");
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(f.Grille1->Rows(), 2);
    const QFontMetrics fm = f.Grille1->fontMetrics();
    for (int c = 1; c < ColonnesListe; ++c) {
        if (f.Grille1->columnWidth(c) <= 1)
            continue; // hidden
        const QString t = f.Grille1->TextMatrix(1, c);
        EXPECT_LE(fm.horizontalAdvance(t) + 6, f.Grille1->columnWidth(c)) << c << " " << t.toStdString();
    }
}

namespace {

// The context menu of a field opened with the right button, and one of its entries
// ("Delete", "Paste") clicked in it.
void MenuContextuel(QLineEdit* champ, const char* entree)
{
    const QPoint centre = champ->rect().center();
    QContextMenuEvent evenement(QContextMenuEvent::Mouse, centre, champ->mapToGlobal(centre));
    QApplication::sendEvent(champ, &evenement);
    QApplication::processEvents();
    QMenu* menu = nullptr;
    for (QMenu* m : champ->findChildren<QMenu*>())
        if (m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String(entree)) {
            ASSERT_TRUE(a->isEnabled()) << entree;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            QApplication::processEvents();
            return;
        }
    QStringList noms;
    for (QAction* a : menu->actions())
        noms << a->objectName() + "=" + a->text();
    menu->close();
    FAIL() << entree << " " << noms.join(", ").toStdString();
}

} // namespace

// However the text of H changes (the context menu's Delete or Paste, Ctrl+V, the middle
// button, the program), the mass and inertia shown are those of the new H, or the 49.32 kg
// of H = 50 greyed with the note that they are of other values: never blank, never shown
// as current beside another H.
TEST_F(Fenetre, ToutChangementDuTexteDUnChampRefaitLeCalcul)
{
    Inerties f;
    MontreActive(&f);
    const struct {
        const char* chemin;
        std::function<void(QLineEdit*)> change;
        const char* masse; // shown after, for H as it then reads
    } cas[] = {
        {"menu Delete",
         [](QLineEdit* c) {
             c->selectAll();
             MenuContextuel(c, "Delete");
         },
         "49.32"},
        {"menu Paste",
         [](QLineEdit* c) {
             QApplication::clipboard()->setText(QStringLiteral("400"));
             c->selectAll();
             MenuContextuel(c, "Paste");
         },
         "394.58"},
        {"Ctrl+V",
         [](QLineEdit* c) {
             QApplication::clipboard()->setText(QStringLiteral("400"));
             c->selectAll();
             QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
         },
         "394.58"},
        {"middle button",
         [](QLineEdit* c) {
             if (!QApplication::clipboard()->supportsSelection()) {
                 c->setText(QStringLiteral("400"));
                 return;
             }
             QApplication::clipboard()->setText(QStringLiteral("0"), QClipboard::Selection);
             c->setCursorPosition(c->text().size());
             QTest::mouseClick(c, Qt::MiddleButton, {}, c->rect().center());
         },
         "394.58"},
        {"program", [](QLineEdit* c) { c->setText(QStringLiteral("400")); }, "394.58"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        f.ChoixSolide(1);
        f.MasseSpecifique->click();
        Frappe(f.Text6, "400");
        Frappe(f.Text8, "50");
        ASSERT_EQ(f.Label14->text(), "49.32");
        f.Text8->setFocus();
        c.change(f.Text8);
        ASSERT_NE(f.Text8->text(), "50");
        EXPECT_EQ(f.Label14->text(), QString::fromLatin1(c.masse));
        const bool nouveau = f.Label14->text() != QLatin1String("49.32");
        // 400 mm, 400 or 50 thick: 394.58 kg and 7.89 kgm², or 49.32 kg and 0.986 kgm².
        EXPECT_EQ(f.Label17->text().left(4), nouveau ? "7.89" : "0.98");
        EXPECT_EQ(f.Label14->isEnabled(), nouveau);
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("NotePerimes"))->isVisible(), !nouveau);
    }
}

// A text that is no number of its range sits in a field (1e999 pasted by Ctrl+V or the
// context menu, 50x0 typed, 1e999 dropped in by the middle button): the last results stay
// on show, greyed with the note, never blank nor inf or NaN; typed back, they are current.
TEST_F(Fenetre, UnTexteHorsPlageLaisseLesResultatsGrisesPasVides)
{
    Inerties f;
    MontreActive(&f);
    QLabel* note = f.findChild<QLabel*>(QStringLiteral("NotePerimes"));
    ASSERT_NE(note, nullptr);
    const struct {
        const char* chemin;
        std::function<void(QLineEdit*)> change;
    } cas[] = {
        {"Ctrl+V",
         [](QLineEdit* c) {
             QApplication::clipboard()->setText(QStringLiteral("1e999"));
             c->selectAll();
             QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
         }},
        {"menu Paste",
         [](QLineEdit* c) {
             QApplication::clipboard()->setText(QStringLiteral("1e999"));
             c->selectAll();
             MenuContextuel(c, "Paste");
         }},
        {"keys",
         [](QLineEdit* c) {
             c->setCursorPosition(c->text().size());
             QTest::keyClicks(c, QStringLiteral("x0"));
         }},
        {"middle button",
         [](QLineEdit* c) {
             if (!QApplication::clipboard()->supportsSelection()) {
                 c->setText(QStringLiteral("50e999"));
                 return;
             }
             QApplication::clipboard()->setText(QStringLiteral("e999"), QClipboard::Selection);
             c->setCursorPosition(c->text().size());
             QTest::mouseClick(c, Qt::MiddleButton, {}, c->rect().center());
         }},
    };
    QLabel* const resultats[] = {f.Label14, f.Label17, f.Label21, f.Label22};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        f.ChoixSolide(1);
        f.MasseSpecifique->click();
        Frappe(f.Text6, "400");
        Frappe(f.Text8, "50");
        // A steel disc of 400 mm, 50 thick: m = 7850 pi 0.2² 0.05 = 49.32 kg, J = m 0.2² / 2.
        const double m = 7850 * M_PI * 0.04 * 0.05;
        ASSERT_EQ(f.Label14->text(), QString::number(m, 'f', 2));
        ASSERT_FALSE(note->isVisible());
        const std::array<QString, 4> avant = {f.Label14->text(), f.Label17->text(), f.Label21->text(),
                                              f.Label22->text()};
        f.Text8->setFocus();
        c.change(f.Text8);
        ASSERT_FALSE(LitGrandeur(f.Text8->text(), GrandeurPhysique::Longueur)) << f.Text8->text().toStdString();
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(resultats[k]->text(), avant[k]) << k;
            EXPECT_FALSE(resultats[k]->isEnabled()) << k;
            EXPECT_FALSE(resultats[k]->text().contains(QLatin1String("inf"), Qt::CaseInsensitive)) << k;
            EXPECT_FALSE(resultats[k]->text().contains(QLatin1String("nan"), Qt::CaseInsensitive)) << k;
        }
        EXPECT_FALSE(f.Label14->text().isEmpty());
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), Texte(TexteResultatsPerimes));
        // Greyed in the window's grey, not the results' dark text.
        EXPECT_EQ(f.Label14->palette().color(QPalette::Disabled, QPalette::WindowText),
                  f.palette().color(QPalette::Disabled, QPalette::WindowText));
        EXPECT_TRUE(Messages().empty());
        // Typed back to a value: its results, current again (H = 100 doubles the mass).
        f.Text8->selectAll();
        QTest::keyClicks(f.Text8, QStringLiteral("100"));
        EXPECT_EQ(f.Label14->text(), QString::number(2 * m, 'f', 2));
        EXPECT_TRUE(f.Label14->isEnabled());
        EXPECT_FALSE(note->isVisible());
        DialoguesScriptes::Efface();
    }
}

// "+" is this window's calculation: for fields that stop it, it says which field and why
// (never "calculate first", there is no Calculate); a side count the window itself set
// to 3 is computed and then added.
TEST_F(Fenetre, PlusDitCeQuiManqueEtCalculeApresUneCorrection)
{
    Inerties f;
    MontreActive(&f);
    // H emptied with the context menu after a calculation.
    f.ChoixSolide(1);
    f.MasseSpecifique->click();
    Frappe(f.Text6, "400");
    Frappe(f.Text8, "50");
    f.Text8->selectAll();
    MenuContextuel(f.Text8, "Delete");
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(Messages()[0].texte, MessagePlage(QString(), GrandeurPhysique::Longueur), f.Text8, &raison))
        << raison.toStdString();
    EXPECT_EQ(f.Grille1->Rows(), 1);

    // A torus whose centre circle is smaller than its section, written by the program.
    f.ChoixSolide(20);
    f.MasseTotal->click();
    Frappe(f.Text3, "10");
    f.Text7->setText(QStringLiteral("250"));
    f.Text6->setText(QStringLiteral("100"));
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    // After the caption of the dimension it names.
    EXPECT_TRUE(Messages()[0].texte.contains(Texte(808) + QLatin1Char(' ') + Texte(351))) << Messages()[0].texte.toStdString();
    EXPECT_NE(Messages()[0].texte, Texte(TexteCalculerDAbord));
    EXPECT_EQ(f.Grille1->Rows(), 1);

    // Two sides typed: nothing said while typing, the "2" kept; "+" refuses it once, and
    // three sides typed over it are computed and added.
    f.ChoixSolide(8);
    f.MasseTotal->click();
    Frappe(f.Text3, "10");
    Frappe(f.Text6, "100");
    DialoguesScriptes::Efface();
    Frappe(f.Text5, "2");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f.Text5->text(), "2");
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].texte.endsWith(Texte(350))) << Messages()[0].texte.toStdString();
    EXPECT_EQ(f.Text5->text(), "2");
    EXPECT_EQ(f.Grille1->Rows(), 1);
    DialoguesScriptes::Efface();
    Frappe(f.Text5, "3");
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    EXPECT_TRUE(Messages().empty()) << Messages()[0].texte.toStdString();
    EXPECT_EQ(f.Grille1->Rows(), 2);
}

// What is typed is what is read: a prism's sides typed digit by digit ("12": its "1" is
// fewer than three on the way) give the 12-sided prism, never a text the window rewrote; a
// count refused is said once as it is left, by every path, its text kept and selected; left
// again it lets the person go, unsaid, and "+" refuses it in the same words.
TEST_F(Fenetre, LesCotesTapesSontLusEtLeRefusEstDitALaSortie)
{
    // A steel prism inscribed in 200 mm, 50 mm high: its mass is the density times the height
    // times the polygon's area, N/2 R² sin(2π/N).
    const auto masse = [](int n) {
        return 7850 * 0.05 * (n / 2.0) * 0.1 * 0.1 * std::sin(2 * std::numbers::pi / n);
    };
    // A steel polygon 200 mm across, 50 mm thick, by its density, before its sides are typed.
    const auto prepare = [](Inerties& f) {
        MontreActive(&f);
        f.ChoixSolide(8);
        f.MasseSpecifique->click();
        Frappe(f.Text6, "200");
        Frappe(f.Text8, "50");
        DialoguesScriptes::Efface();
    };
    for (const char* cotes : {"3", "10", "12", "29"}) {
        SCOPED_TRACE(cotes);
        Inerties f;
        prepare(f);
        Frappe(f.Text5, cotes);
        EXPECT_EQ(f.Text5->text(), cotes);
        QTest::keyClick(f.Text5, Qt::Key_Tab);
        EXPECT_TRUE(Messages().empty()) << Messages()[0].texte.toStdString();
        EXPECT_NEAR(f.Label14->text().toDouble(), masse(QString::fromLatin1(cotes).toInt()), 0.01);
    }
    for (const char* chemin : {"Tab", "Entree", "ClicChamp", "Plus"}) {
        for (const char* cotes : {"1", "2"}) {
            SCOPED_TRACE(std::string(chemin) + " " + cotes);
            Inerties f;
            prepare(f);
            Frappe(f.Text5, cotes);
            EXPECT_TRUE(Messages().empty());
            const auto quitte = [&] {
                const std::string c = chemin;
                if (c == "Tab")
                    QTest::keyClick(f.Text5, Qt::Key_Tab);
                else if (c == "Entree")
                    QTest::keyClick(f.Text5, Qt::Key_Return);
                else if (c == "ClicChamp")
                    QTest::mouseClick(f.Text8, Qt::LeftButton);
                else
                    QTest::mouseClick(f.Plus, Qt::LeftButton);
                QApplication::processEvents();
            };
            quitte();
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(Messages()[0].texte.endsWith(Texte(350))) << Messages()[0].texte.toStdString();
            EXPECT_EQ(f.Text5->text(), cotes);
            EXPECT_EQ(QApplication::focusWidget(), f.Text5);
            EXPECT_EQ(f.Text5->selectedText(), cotes);
            EXPECT_EQ(f.Grille1->Rows(), 1);
            // Left again unchanged: not said again, the person goes on, to the next field.
            const QString dit = Messages()[0].texte;
            DialoguesScriptes::Efface();
            QTest::keyClick(f.Text5, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(Messages().empty()) << Messages()[0].texte.toStdString();
            EXPECT_NE(QApplication::focusWidget(), f.Text5);
            // "+" uses it: refused in the same words (its own box names no caption), the keys
            // back on it, selected.
            QTest::mouseClick(f.Plus, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_FALSE(Messages().empty());
            EXPECT_TRUE(Messages()[0].texte.endsWith(Texte(350))) << Messages()[0].texte.toStdString();
            EXPECT_TRUE(dit.endsWith(Messages()[0].texte)) << dit.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), f.Text5);
            EXPECT_EQ(f.Text5->selectedText(), cotes);
            EXPECT_EQ(f.Grille1->Rows(), 1);
        }
    }
}

// A field refused by "+" behind a real message box, closed with Enter: the focus is back
// on it, shown in the entry colour as any focused field.
TEST_F(Fenetre, LeChampRefuseParPlusReprendLeFocusEnCyan)
{
    Inerties f;
    MontreActive(&f);
    f.ChoixSolide(1);
    f.MasseSpecifique->click();
    Frappe(f.Text6, "400");
    Frappe(f.Text8, "50");
    f.Text8->selectAll();
    MenuContextuel(f.Text8, "Delete");
    {
        BoitesAuClavier boites;
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 1);
    }
    QApplication::processEvents();
    EXPECT_EQ(Focus(), f.Text8);
    EXPECT_EQ(CouleurChamp(f.Text8), QColor(0, 255, 255));
    EXPECT_EQ(CouleurChamp(f.Text6), QColor(255, 255, 255));
}

// A kind given by its mass with the mass left empty: "+" names the mass, said empty, not a
// size the kind does not need with a mass (a disc's thickness) nor one typed; a mass typed 0
// leaves every result zero: "+" names the mass, said to need a value other than zero.
TEST_F(Fenetre, PlusSansMasseNommeLaMasse)
{
    Inerties f;
    MontreActive(&f);
    const struct {
        int code;
        std::vector<std::pair<QLineEdit*, const char*>> champs;
    } cas[] = {
        {1, {{f.Text6, "60"}}},                  // disc: D alone, no H with a mass
        {9, {{f.Text6, "60"}}},                  // sphere
        {16, {{f.Text5, "100"}}},                // point mass at R
        {19, {{f.Text5, "100"}, {f.Text8, "30"}}}, // out-of-balance mass
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        f.ChoixSolide(c.code);
        ASSERT_TRUE(f.MasseTotal->isChecked());
        for (const auto& [champ, texte] : c.champs)
            Frappe(champ, QString::fromLatin1(texte));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        ASSERT_EQ(Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(Messages()[0].texte, Texte(TexteDonneeVide), f.Text3, &raison))
            << raison.toStdString();
        Frappe(f.Text3, QStringLiteral("0"));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(RefusNommeLeChamp(Messages()[0].texte, Texte(69), f.Text3, &raison)) << raison.toStdString();
        EXPECT_EQ(f.Grille1->Rows(), 1);
    }
}

// After a solid is added its fields are empty again: a second "+" says what is missing,
// the field named, instead of doing nothing in silence.
TEST_F(Fenetre, PlusApresUnAjoutDitQueLaMasseManque)
{
    Inerties f;
    MontreActive(&f);
    // The given values: a mass alone is a solid of that kind.
    CliqueBarre(f, 4);
    CliqueBarre(f, 23);
    Frappe(f.Text3, "10");
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(f.Grille1->Rows(), 2);
    Frappe(f.Text1, "3");
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    QString raison;
    // The kind's first row, empty again, is what is missing first.
    EXPECT_TRUE(RefusNommeLeChamp(Messages()[0].texte, MessagePlage(QString(), GrandeurPhysique::Inertie), f.Text5,
                                  &raison))
        << raison.toStdString();
    EXPECT_EQ(f.Grille1->Rows(), 2);
}

// Rows that are no lengths hold each their own quantity: typed through the keyboard and
// "+" clicked, a value outside its physical range is refused with that range, named by
// its field, and nothing is added; the lower bound itself is a value.
TEST_F(Fenetre, ChaqueRangeeRefuseHorsDeSaPlagePhysique)
{
    // Forms that show the range, so that the bounds read back are the ones checked.
    Etat.Textes[712] = QStringLiteral("refused \"%1\": from %2 to %3");
    Etat.Textes[803] = QStringLiteral("refused \"%1\": 0 or from %2 to %3");
    Etat.Textes[714] = QStringLiteral("refused \"%1\": a whole number from %2 to %3");
    Inerties f;
    MontreActive(&f);
    struct Cas {
        const char* menu;
        const char* masse;
        std::vector<std::pair<QLineEdit*, const char*>> champs; // typed in this order
        QLineEdit* refuse;                                       // null: the row is added
        QString message;
    };
    auto plage = [](const char* t, const char* mini, const char* maxi) {
        return QStringLiteral("refused \"%1\": from %2 to %3").arg(QString::fromLatin1(t), mini, maxi);
    };
    const Cas cas[] = {
        // Given values: an inertia is not negative, nor a friction torque; a working torque
        // may drive as well as brake.
        {"M_ObjetDiversDivers", "1", {{f.Text5, "-2"}, {f.Text6, "1"}, {f.Text7, "1"}}, f.Text5, plage("-2", "0", "1000000")},
        {"M_ObjetDiversDivers", "1", {{f.Text5, "2"}, {f.Text6, "-4"}, {f.Text7, "1"}}, f.Text6, plage("-4", "0", "10000000")},
        {"M_ObjetDiversDivers", "1", {{f.Text5, "0"}, {f.Text6, "0"}, {f.Text7, "-3"}}, nullptr, {}},
        // Conveyor: the turning parts weigh 0 or more, the friction coefficient is 0 to 3.
        {"M_ObjetDiversConvoyeur", "100", {{f.Text6, "200"}, {f.Text7, "-20"}, {f.Text8, "0.1"}}, f.Text7,
         QStringLiteral("refused \"-20\": 0 or from 0.0001 to 100000")},
        {"M_ObjetDiversConvoyeur", "100", {{f.Text6, "200"}, {f.Text7, "20"}, {f.Text8, "-0.1"}}, f.Text8, plage("-0.1", "0", "3")},
        {"M_ObjetDiversConvoyeur", "100", {{f.Text6, "200"}, {f.Text7, "20"}, {f.Text8, "3.5"}}, f.Text8, plage("3.5", "0", "3")},
        {"M_ObjetDiversConvoyeur", "100", {{f.Text6, "200"}, {f.Text7, "0"}, {f.Text8, "0"}}, nullptr, {}},
        // Unbalanced mass: its angle within one turn either way.
        {"M_ObjetDiversDesequilibre", "5", {{f.Text5, "200"}, {f.Text8, "400"}}, f.Text8, plage("400", "-360", "360")},
        // A prism's sides are a count, never negative, never a fraction.
        {"M_ObjetCentrePolygone", "10", {{f.Text5, "-4"}, {f.Text6, "100"}}, f.Text5,
         QStringLiteral("refused \"-4\": a whole number from 0 to 1000")},
        {"M_ObjetCentrePolygone", "10", {{f.Text5, "3.5"}, {f.Text6, "100"}}, f.Text5,
         QStringLiteral("refused \"3.5\": a whole number from 0 to 1000")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.champs.back().second);
        f.findChild<QAction*>(QString::fromLatin1(c.menu))->trigger();
        f.MasseTotal->click();
        Frappe(f.Text3, QString::fromLatin1(c.masse));
        for (const auto& [champ, texte] : c.champs)
            Frappe(champ, QString::fromLatin1(texte));
        const int lignes = f.Grille1->Rows();
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        if (!c.refuse) {
            EXPECT_TRUE(Messages().empty()) << Messages()[0].texte.toStdString();
            EXPECT_EQ(f.Grille1->Rows(), lignes + 1);
            continue;
        }
        ASSERT_EQ(Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(Messages()[0].texte, c.message, c.refuse, &raison)) << raison.toStdString();
        EXPECT_EQ(f.Grille1->Rows(), lignes);
        // The value stays for correction, and no result of it is on show: none, or those of
        // an earlier value greyed.
        for (const auto& [champ, texte] : c.champs)
            if (champ == c.refuse)
                EXPECT_EQ(champ->text(), QString::fromLatin1(texte));
        EXPECT_TRUE(f.Label17->text().isEmpty() || !f.Label17->isEnabled()) << f.Label17->text().toStdString();
    }
    // The lists of the two accepted rows: given values add their torque alone, the conveyor
    // without friction and turning parts carries 100 kg on a 0.2 m drum: 100 x 0.1² = 1 kg·m².
    ASSERT_EQ(f.Grille1->Rows(), 3);
    EXPECT_EQ(Val(f.Grille1->TextMatrix(1, 2)), 0);
    EXPECT_EQ(Val(f.Grille1->TextMatrix(1, 4)), -3);
    EXPECT_EQ(Val(f.Grille1->TextMatrix(2, 1)), 100);
    EXPECT_EQ(Val(f.Grille1->TextMatrix(2, 2)), 1);
    EXPECT_EQ(Val(f.Grille1->TextMatrix(2, 3)), 0);
}

// In Spanish, the longest captions of the panel: a friction coefficient of 4 on the conveyor
// is refused under its own caption, whole beside its field, never under the rotating mass
// above it; the focus is back on it and it alone is marked.
TEST_F(Fenetre, LeCoefficientDeFrottementRefuseSeNommeEnEspagnol)
{
    const LangueRetablie retour;
    // The fixture's folder closed first: closing it afterwards would reset the state
    // (program folder, scripted boxes) the new one set.
    dossier.reset();
    dossier = std::make_unique<DossierProgramme>();
    dossier->OuvreBase();
    ASSERT_TRUE(PoseImagesSolides(Etat.CheminAppli));
    // The folder replaced, its boxes answered by script again.
    DialoguesScriptes::Active();
    Etat.LangueTravail = QStringLiteral("Español");
    ChargeTextes();
    ASSERT_EQ(Texte(356), QStringLiteral("Coeficiente de rozamiento"));
    Inerties f;
    MontreActive(&f);
    f.findChild<QAction*>(QStringLiteral("M_ObjetDiversConvoyeur"))->trigger();
    f.MasseTotal->click();
    Frappe(f.Text3, QStringLiteral("100"));
    Frappe(f.Text6, QStringLiteral("200"));
    Frappe(f.Text7, QStringLiteral("20"));
    Frappe(f.Text8, QStringLiteral("4"));
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    const QString recu = Messages()[0].texte;
    EXPECT_EQ(recu, Texte(356) + Texte(808) + QLatin1Char(' ')
                        + SuiteApresDeuxPoints(Texte(712).arg(QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("3"))));
    EXPECT_FALSE(recu.contains(Texte(355))) << recu.toStdString();
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(recu, Texte(712).arg(QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("3")),
                                  f.Text8, &raison))
        << raison.toStdString();
    EXPECT_EQ(f.Grille1->Rows(), 1);
    QApplication::processEvents();
    EXPECT_EQ(f.focusWidget(), f.Text8);
    EXPECT_EQ(f.Text8->selectedText(), QStringLiteral("4"));
    for (QLineEdit* champ : {f.Text1, f.Text2, f.Text3, f.Text5, f.Text6, f.Text7, f.Text8})
        if (champ->isVisible())
            EXPECT_EQ(CouleurChamp(champ), champ == f.Text8 ? QColor(0, 255, 255) : QColor(255, 255, 255))
                << champ->objectName().toStdString();
    // Its caption beside it, whole.
    const QLabel* legende = nullptr;
    for (const QLabel* l : f.findChildren<QLabel*>())
        if (l->buddy() == f.Text8)
            legende = l;
    ASSERT_NE(legende, nullptr);
    EXPECT_EQ(legende->text(), Texte(356));
    EXPECT_GE(legende->width(), legende->sizeHint().width());
}

// A density is never a mass. With no kind chosen the mass field is a mass and "+" adds
// nothing, asking for the kind; a kind given by its mass (arm, out-of-balance mass, given values,
// out-of-balance load, conveyor) offers no density, before "+" and after it, and the
// conveyor's field keeps its caption: 7850 never becomes a 7850 kg solid.
TEST_F(Fenetre, UneDensiteNEstJamaisUneMasse)
{
    Inerties f;
    MontreActive(&f);
    EXPECT_FALSE(f.MasseSpecifique->isVisible());
    Frappe(f.Text3, "7850");
    DonneTexte(2290, QStringLiteral("T2290"));
    DialoguesScriptes::Efface();
    QTest::mouseClick(f.Plus, Qt::LeftButton);
    EXPECT_EQ(f.Grille1->Rows(), 1);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, "T2290");
    EXPECT_EQ(f.Grille2->TextMatrix(0, 1), "");

    const struct {
        int groupe, bouton, code;
        std::vector<std::pair<QLineEdit*, const char*>> champs;
        double masse; // kg, worked from what is typed
    } cas[] = {
        {2, 11, 6, {{f.Text3, "3"}, {f.Text6, "200"}}, 3},
        {3, 22, 16, {{f.Text3, "2"}, {f.Text5, "100"}}, 2},
        {4, 23, 17, {{f.Text3, "2"}, {f.Text5, "0.5"}, {f.Text6, "3"}, {f.Text7, "4"}}, 2},
        {4, 24, 19, {{f.Text3, "2"}, {f.Text5, "100"}, {f.Text8, "30"}}, 2},
        {4, 25, 18, {{f.Text3, "20"}, {f.Text6, "200"}, {f.Text7, "10"}, {f.Text8, "0.1"}}, 30},
    };
    int lignes = 1;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        CliqueBarre(f, c.groupe);
        CliqueBarre(f, c.bouton);
        ASSERT_EQ(Etat.TypeObjet, c.code);
        const QString legende = Texte(c.code == 18 ? 354 : 192);
        // Twice: the second solid is typed on the panel "+" left ready.
        for (int fois = 0; fois < 2; ++fois) {
            EXPECT_FALSE(f.MasseSpecifique->isVisible());
            EXPECT_TRUE(f.MasseTotal->isChecked());
            EXPECT_EQ(f.Label1->text().trimmed(), legende);
            for (const auto& [champ, texte] : c.champs)
                Frappe(champ, texte);
            DialoguesScriptes::Efface();
            QTest::mouseClick(f.Plus, Qt::LeftButton);
            ASSERT_EQ(f.Grille1->Rows(), ++lignes);
            EXPECT_NEAR(Val(f.Grille1->TextMatrix(lignes - 1, 1)), c.masse, 1e-9);
        }
        EXPECT_FALSE(f.MasseSpecifique->isVisible());
        EXPECT_EQ(f.Label1->text().trimmed(), legende);
    }
    // A kind with a volume offers it again.
    CliqueBarre(f, 2);
    CliqueBarre(f, 6);
    EXPECT_TRUE(f.MasseSpecifique->isVisible());
}

// The sheet's table headings, printed to PDF and read back in the three languages: no two
// run together ("FrottementCouple de travail", "Cant.Relación"), and the given values'
// headings stand over their values.
TEST_F(Fenetre, LesEntetesDeLaFeuilleNeSeCollentDansAucuneLangue)
{
    const LangueRetablie retour;
    // The fixture's folder closed first: closing it afterwards would reset the state
    // (program folder, scripted boxes) the new one set.
    dossier.reset();
    dossier = std::make_unique<DossierProgramme>();
    dossier->OuvreBase();
    ASSERT_TRUE(PoseImagesSolides(Etat.CheminAppli));
    for (const char* langue : {"Français", "English", "Español"}) {
        SCOPED_TRACE(langue);
        Etat.LangueTravail = QString::fromUtf8(langue);
        ChargeTextes();
        ImpressionPdf pdf;
        Inerties f;
        MontreActive(&f);
        CliqueBarre(f, 4);
        CliqueBarre(f, 23);
        Frappe(f.Text3, "2");
        Frappe(f.Text5, "0.5");
        Frappe(f.Text6, "3");
        Frappe(f.Text7, "4");
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        CliqueBarre(f, 25);
        Frappe(f.Text3, "20");
        Frappe(f.Text6, "200");
        Frappe(f.Text7, "10");
        Frappe(f.Text8, "0.1");
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        CliqueBarre(f, 2);
        CliqueBarre(f, 6);
        Frappe(f.Text3, "12");
        Frappe(f.Text6, "200");
        Frappe(f.Text8, "30");
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        ASSERT_EQ(f.Grille1->Rows(), 4);
        CliqueBarre(f, 28);
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int titres[] = {494, 495, 192, 343, 344, 345, 772, 773};
        for (const QString& l : lignes)
            for (int a : titres)
                for (int b : titres)
                    EXPECT_FALSE(a != b && l.contains(Texte(a) + Texte(b))) << l.toStdString();
        // The given values' table: its heading line, and the row under it.
        int entete = -1;
        for (int i = 0; i < lignes.size() && entete < 0; ++i)
            if (lignes[i].contains(Texte(345)) && lignes[i].contains(Texte(344)))
                entete = i;
        ASSERT_GE(entete, 0);
        int ligne = -1;
        for (int i = entete + 1; i < lignes.size() && ligne < 0; ++i)
            if (lignes[i].contains(QStringLiteral("0.5")))
                ligne = i;
        ASSERT_GT(ligne, entete);
        const QString& t = lignes[entete];
        const QString& v = lignes[ligne];
        const struct {
            int texte;
            const char* valeur;
        } colonnes[] = {{343, "0.5"}, {344, " 3 "}, {345, " 4"}};
        for (const auto& c : colonnes) {
            SCOPED_TRACE(c.texte);
            const int h = static_cast<int>(t.indexOf(Texte(c.texte)));
            int x = static_cast<int>(v.indexOf(QString::fromLatin1(c.valeur)));
            if (QString::fromLatin1(c.valeur).startsWith(' '))
                ++x;
            ASSERT_GE(h, 0) << t.toStdString();
            // Over its value (the working torque's heading, pushed one blank right of a
            // friction heading as long as its field, is only kept apart from it).
            if (c.texte != 345)
                EXPECT_LE(std::abs(h - x), 1) << t.toStdString() << "\n" << v.toStdString();
            // A word of its own: a blank before it.
            EXPECT_EQ(t[h - 1], QLatin1Char(' ')) << t.toStdString();
        }
    }
}

// A value no number of its range, pasted (1e999) or typed (1x0): said with its range as the
// field is left, once, the focus back on it with its text selected; the press on "+" that
// left it adds nothing.
TEST_F(Fenetre, UneValeurColleeHorsPlageEstRefuseeEnQuittantLeChamp)
{
    Etat.TypeObjet = 0;
    Inerties f;
    MontreActive(&f);
    f.ChoixSolide(1);
    for (const char* texte : {"1e999", "1x0"}) {
        SCOPED_TRACE(texte);
        for (QLineEdit* champ : {f.Text5, f.Text6, f.Text7, f.Text8})
            if (champ->isVisible())
                Frappe(champ, "50");
        Frappe(f.Text3, "10");
        const int lignes = f.Grille1->Rows();
        Clique(f.Text6);
        f.Text6->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(texte));
        QTest::keyClick(f.Text6, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(f.Text6->text(), QString::fromLatin1(texte));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(Messages()[0].texte, MessagePlage(QString::fromLatin1(texte), f.Etats().GrandeurLigne(1)),
                                      f.Text6, &raison))
            << raison.toStdString();
        EXPECT_EQ(f.Text6->selectedText(), QString::fromLatin1(texte));
        EXPECT_EQ(f.Grille1->Rows(), lignes);
    }
}

// A kind chosen (from the ratio field, where the keys were), the quantity takes the keys,
// its text selected: "12" typed at once reads 12 there, and the ratio keeps its 1.
TEST_F(Fenetre, ChoisirUnGenreDonneLesTouchesALaQuantite)
{
    for (const int genre : {1, 6, 9, 16, 20}) {
        SCOPED_TRACE(genre);
        Inerties f;
        MontreActive(&f);
        Clique(f.Text2);
        ASSERT_EQ(QApplication::focusWidget(), f.Text2);
        f.ChoixSolide(genre);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.Text1);
        QTest::keyClick(f.windowHandle(), '1');
        QTest::keyClick(f.windowHandle(), '2');
        QApplication::processEvents();
        EXPECT_EQ(f.Text1->text(), QStringLiteral("12"));
        EXPECT_EQ(f.Text2->text(), QStringLiteral("1"));
    }
}

// A rule between two dimensions (a torus's circle above its section, a cone's large diameter
// above its small one, a bore below the outside, an out-of-balance mass's angle and radius of
// one sign) is told as the field that breaks it is left,
// whichever of the two that is: once, the person free to go where they went (the other
// field mends it), unsaid when it is left again unchanged. Both sides of each boundary.
TEST_F(Fenetre, UneRegleEntreDeuxCotesEstDiteParLeChampQuiLaRompt)
{
    const auto tore = [](const char* D, const char* d) {
        return Texte(351) + ' ' + QString::fromLatin1(D) + ' ' + Texte(352) + QStringLiteral("\r\n") + Texte(353) + ' '
               + QString::fromLatin1(d) + QStringLiteral("\r\n");
    };
    const QString cone = QStringLiteral("Ø ") + Texte(348) + QStringLiteral(" > Ø ") + Texte(349);
    const QString alesage = Texte(778);
    DonneTexte(2010, QStringLiteral("T2010")); // beyond the numbered texts of the fixture
    const QString signes = Texte(2010);
    ASSERT_FALSE(signes.isEmpty());
    const struct {
        const char* nom;
        int genre;
        std::vector<std::pair<const char*, const char*>> avant; // other fields the kind needs
        const char *D, *d;
        bool dDernier;   // d typed and left after D, else D after d
        QString refus;   // empty: accepted
        const char* nomD = "Text6"; // the fields of the two ("D" and "d": R and β for the
        const char* nomd = "Text7"; // out-of-balance mass)
    } cas[] = {
        {"torus, d left above D", 20, {}, "100", "101", true, tore("100", "101")},
        {"torus, d left at D", 20, {}, "100", "100", true, {}},
        {"torus, D left below d", 20, {}, "99", "100", false, tore("99", "100")},
        {"torus, D left at d", 20, {}, "100", "100", false, {}},
        {"cone, d left at D", 5, {{"Text8", "50"}}, "100", "100", true, cone},
        {"cone, d left below D", 5, {{"Text8", "50"}}, "100", "99", true, {}},
        {"cone, D left at d", 5, {{"Text8", "50"}}, "100", "100", false, cone},
        {"cone, D left above d", 5, {{"Text8", "50"}}, "101", "100", false, {}},
        {"ring, d left at D", 2, {{"Text8", "50"}}, "400", "400", true, alesage},
        {"ring, d left below D", 2, {{"Text8", "50"}}, "400", "399", true, {}},
        {"ring, D left at d", 2, {{"Text8", "50"}}, "400", "400", false, alesage},
        {"ring, D left above d", 2, {{"Text8", "50"}}, "401", "400", false, {}},
        {"tube across, d left above D", 4, {{"Text8", "50"}}, "400", "401", true, alesage},
        {"eccentric ring, D left at d", 11, {{"Text5", "300"}, {"Text8", "50"}}, "400", "400", false, alesage},
        {"eccentric tube across, d left below D", 13, {{"Text5", "300"}, {"Text8", "50"}}, "400", "399", true, {}},
        {"unbalanced mass, beta left below 0", 19, {}, "200", "-0.01", true, signes, "Text5", "Text8"},
        {"unbalanced mass, beta left at 0", 19, {}, "200", "0", true, {}, "Text5", "Text8"},
        {"unbalanced mass, R left against beta", 19, {}, "200", "-30", false, signes, "Text5", "Text8"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Inerties f;
        MontreActive(&f);
        f.ChoixSolide(c.genre);
        QApplication::processEvents();
        ::SaisitEtQuitte({{f.Text1, "1"}, {f.Text2, "1"}, {f.Text3, "10"}});
        for (const auto& [nom, texte] : c.avant)
            ::SaisitEtQuitte(f.findChild<QLineEdit*>(QString::fromLatin1(nom)), QString::fromLatin1(texte));
        QLineEdit* D = f.findChild<QLineEdit*>(QString::fromLatin1(c.nomD));
        QLineEdit* d = f.findChild<QLineEdit*>(QString::fromLatin1(c.nomd));
        QLineEdit* premier = c.dDernier ? D : d;
        QLineEdit* dernier = c.dDernier ? d : D;
        // Where Tab goes from the last field: a field, or a button, which gives the keys
        // back to the field marked last once the question is closed.
        QWidget* suite = dernier->nextInFocusChain();
        while (suite && suite != dernier
               && !((suite->focusPolicy() & Qt::TabFocus) && suite->isEnabled() && suite->isVisible()))
            suite = suite->nextInFocusChain();
        const bool versUnBouton = qobject_cast<QAbstractButton*>(suite) != nullptr;
        {
            BoitesAuClavier boites;
            ::SaisitEtQuitte(premier, QString::fromLatin1(c.dDernier ? c.D : c.d));
            ::Saisit(dernier, QString::fromLatin1(c.dDernier ? c.d : c.D));
            QApplication::processEvents();
            // Typed, nothing is said.
            EXPECT_EQ(boites.Textes().size(), 0) << boites.Textes().join(" | ").toStdString();
            QTest::keyClick(dernier, Qt::Key_Tab);
            QApplication::processEvents();
            QApplication::processEvents();
            if (c.refus.isEmpty()) {
                EXPECT_EQ(boites.Textes().size(), 0) << boites.Textes().join(" | ").toStdString();
                EXPECT_NE(Focus(), dernier);
                continue;
            }
            if (boites.Textes().size() != 1) {
                ADD_FAILURE() << "said " << boites.Textes().size() << " times";
                continue;
            }
            EXPECT_EQ(boites.Textes()[0].toStdString(), MessageDuChamp(LegendeChamp(dernier), c.refus).toStdString());
        }
        QApplication::processEvents();
        // A rule between two fields never holds the person: Tab went on to the next field;
        // towards a button, the question closed, the keys are the marked field's again.
        if (versUnBouton) {
            EXPECT_EQ(Focus(), dernier);
            // Its text selected: a digit typed at once retypes it.
            EXPECT_EQ(dernier->selectedText(), dernier->text());
        } else {
            EXPECT_EQ(Focus(), suite);
        }
        EXPECT_EQ(dernier->text(), QString::fromLatin1(c.dDernier ? c.d : c.D));
        EXPECT_EQ(premier->text(), QString::fromLatin1(c.dDernier ? c.D : c.d));
        // Back in it and left unchanged for the other field, which mends it: not said again,
        // and a digit typed at once goes there.
        {
            BoitesAuClavier boites;
            Clique(dernier);
            Clique(premier);
            QApplication::processEvents();
            EXPECT_EQ(boites.Textes().size(), 0) << boites.Textes().join(" | ").toStdString();
        }
        EXPECT_EQ(Focus(), premier);
        QTest::keyClick(Focus(), Qt::Key_7);
        EXPECT_TRUE(premier->text().contains(QLatin1Char('7')));
        EXPECT_EQ(dernier->text(), QString::fromLatin1(c.dDernier ? c.d : c.D));
    }
}
