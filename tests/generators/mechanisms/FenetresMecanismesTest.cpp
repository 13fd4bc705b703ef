// The linkage windows offscreen: a calculation, its refusals, the animation, the grid,
// the motion table through the save command and the report through the recording printer.
#include "FenetreOuverte.h"
#include "state/SaisieNotee.h"
#include "generators/frame/ImageDessin.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/calc/Cinematique.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "platform/EcritureSure.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FenetresMecanismes : public FenetreOuverteTest {};

// The shown window with the keyboard and the mouse: the first field waits cyan, each
// field is cyan only while it has the focus, Enter walks the fields to Calculer and
// a further Enter computes.
TEST_F(FenetresMecanismes, LaBielleManivelleAuClavier)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    QLineEdit* text1 = f->Champ(QStringLiteral("Text1"));
    QLineEdit* text2 = f->Champ(QStringLiteral("Text2"));
    const QColor cyan(0, 255, 255), blanc(255, 255, 255);
    ASSERT_EQ(Focus(), text1);
    EXPECT_EQ(FondAffiche(text1), cyan);
    Clique(text2);
    EXPECT_EQ(FondAffiche(text1), blanc);
    EXPECT_EQ(FondAffiche(text2), cyan);
    Clique(text1);
    EXPECT_EQ(FondAffiche(text2), blanc);

    Tape(QStringLiteral("50"));
    Entree();
    EXPECT_EQ(Focus(), text2);
    Tape(QStringLiteral("200"));
    Entree();
    Tape(QStringLiteral("1000"));
    Entree();
    EXPECT_EQ(Focus(), f->Calculer);
    EXPECT_EQ(FondAffiche(f->Champ(QStringLiteral("Text3"))), blanc);
    Entree();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(Label(f, "Label14"), QStringLiteral("5.4"));
    EXPECT_TRUE(f->Imprimer->isEnabled());
    f->FinitAnimation();
}

TEST_F(FenetresMecanismes, LaBielleManivelleCalculeAnimeEtOffreSesResultats)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), Texte(55));
    // File > Print and File > Save in front of it reach it.
    EXPECT_TRUE(TravailDe(f));
    EXPECT_FALSE(ficImprimer);
    EXPECT_FALSE(bouton13);
    EXPECT_FALSE(f->Imprimer->isEnabled());
    EXPECT_FALSE(f->Image1->Vierge()); // the sketch at rest

    Saisit(f, {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}});
    f->Calculer_Click();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(Label(f, "Label14"), QStringLiteral("5.4"));
    EXPECT_EQ(Label(f, "Label19"), QStringLiteral("-5.4"));
    EXPECT_EQ(Label(f, "Label15"), QStringLiteral("411.23"));
    EXPECT_EQ(Label(f, "Label17"), QStringLiteral("-685.39"));
    EXPECT_TRUE(TravailHorsFichierDansUneFenetre());
    EXPECT_TRUE(bouton13);
    EXPECT_FALSE(ficImprimer);
    EXPECT_TRUE(f->Imprimer->isEnabled());
    // The animation runs on the timer, never blocking the window.
    EXPECT_TRUE(f->AnimationEnCours());
    f->FinitAnimation();
    EXPECT_FALSE(f->AnimationEnCours());
    // Position curve: at -90 degrees (row 270) x = 8, at 90 degrees (row 90, full scale) x = 53.
    EXPECT_EQ(f->Image2->Pixel(8, 30 - 25 * 150.0 / 250), QColor(0, 0, 0));
    EXPECT_EQ(f->Image2->Pixel(53.1, 5.1), QColor(0, 0, 0));
    EXPECT_FALSE(f->Image1->Vierge());

    f->Valeurs_Click();
    EXPECT_EQ(f->Grille1->Rows(), 362);
    // Each row under its crank angle.
    EXPECT_EQ(f->Grille1->TextMatrix(1, 0), QStringLiteral("-90"));
    EXPECT_EQ(f->Grille1->TextMatrix(1, 1), QStringLiteral("150"));        // crank at -90: row 270
    EXPECT_EQ(f->Grille1->TextMatrix(91, 0), QStringLiteral("0"));
    EXPECT_EQ(f->Grille1->TextMatrix(91, 1), QStringLiteral("193.6"));     // crank at 0: row 360
    EXPECT_EQ(f->Grille1->TextMatrix(361, 0), QStringLiteral("270"));
    EXPECT_TRUE(f->Schema->isVisibleTo(f));
    EXPECT_FALSE(f->Image1->isVisibleTo(f));
    f->Schema_Click();
    EXPECT_TRUE(f->Image1->isVisibleTo(f));

    f->Quitter_Click();
    EXPECT_TRUE(ficImprimer);
    EXPECT_FALSE(TravailCalculeDansUneFenetre());
    EXPECT_EQ(FenetreOuverte(QStringLiteral("BielPist")), nullptr);
}

// The grid of values is wider than the sketch it replaces: the curves beside it move right,
// and the window in its frame grows so that they and their print button stay whole.
TEST_F(FenetresMecanismes, LaGrilleDesValeursGardeLesCourbesEtLeurBoutonDImpressionDansLaFenetre)
{
    auto zone = std::make_unique<QMdiArea>();
    zone->resize(1200, 900);
    zone->show();
    ServicesGene.AfficheFenetre = [&zone](QWidget* w) {
        QMdiSubWindow* cadre = zone->addSubWindow(w);
        w->show();
        cadre->show();
    };
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(f->parentWidget()), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(zone.get()));
    const std::pair<const char*, const char*> saisies[] = {{"Text1", "100"}, {"Text2", "200"}, {"Text3", "1000"}};
    for (const auto& [champ, texte] : saisies) {
        QLineEdit* c = f->Champ(QString::fromLatin1(champ));
        QTest::mouseClick(c, Qt::LeftButton);
        QTest::keyClicks(c, QString::fromLatin1(texte));
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty());
    f->FinitAnimation();
    const QRect avant = f->Imprimer->visibleRegion().boundingRect();
    EXPECT_EQ(avant, f->Imprimer->rect());
    QTest::mouseClick(f->Valeurs, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->Grille1->isVisible());
    EXPECT_GT(f->Grille1->width(), f->Image1->width());
    EXPECT_EQ(f->Imprimer->visibleRegion().boundingRect(), f->Imprimer->rect());
    EXPECT_EQ(f->Image2->visibleRegion().boundingRect(), f->Image2->rect());
    // Calculate from the table: back to the sketch, with the button that shows the table.
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    f->FinitAnimation();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Image1->isVisible());
    EXPECT_TRUE(f->Valeurs->isVisible());
    EXPECT_FALSE(f->Grille1->isVisible());
    EXPECT_FALSE(f->Schema->isVisible());
    f->Quitter_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FenetresMecanismes, LesEntreesRefuseesMontrentLeurTexteEtGardentLesResultatsPrecedents)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    Saisit(f, {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}});
    f->Calculer_Click();
    f->FinitAnimation();
    const struct {
        const char *r, *l, *n;
        QString texte;
    } cas[] = {{"0", "200", "1000", MessagePlage(QStringLiteral("0"), GrandeurPhysique::Longueur)},
               {"", "200", "1000", Texte(TexteDonneeVide)},
               {"50", "200", "0", MessagePlage(QStringLiteral("0"), GrandeurPhysique::VitesseRotation)},
               {"50", "50", "1000", Texte(70)},
               {"60", "50", "1000", Texte(70)}};
    for (const auto& c : cas) {
        DialoguesScriptes::Efface();
        Saisit(f, {{"Text1", c.r}, {"Text2", c.l}, {"Text3", c.n}});
        f->Calculer_Click();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString dit = DialoguesScriptes::Messages()[0].texte;
        EXPECT_TRUE(dit.contains(c.texte) || dit.contains(SuiteApresDeuxPoints(c.texte))) << dit.toStdString();
        EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Exclamation);
        EXPECT_EQ(Label(f, "Label15"), QStringLiteral("411.23"));
        EXPECT_TRUE(f->Imprimer->isEnabled());
    }
}

TEST_F(FenetresMecanismes, LEnregistrementEcritLaTableDeMouvementAvecLesChampsTelsQueSaisis)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    Saisit(f, {{"Text1", "50.0"}, {"Text2", "200"}, {"Text3", "1000"}});
    f->Calculer_Click();
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/bp.txt"));
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
    // The dialog names what it saves: a motion table, not a law.
    ASSERT_FALSE(DialoguesScriptes::Enregistrements().empty());
    EXPECT_EQ(DialoguesScriptes::Enregistrements().back().titre, Texte(763));
    EXPECT_EQ(DialoguesScriptes::Enregistrements().back().filtre, Texte(762) + QStringLiteral(" (*.Txt)"));
    const QStringList lignes = TexteUtf8OuLatin1(LitFichier(chemin)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 366);
    EXPECT_EQ(lignes[0], Texte(210) + QStringLiteral(" = 50.0 mm"));
    EXPECT_EQ(lignes[1], Texte(178) + QStringLiteral(" = 200 mm"));
    EXPECT_EQ(lignes[2], Texte(172) + QStringLiteral(" = 1000 ") + Texte(401));
    EXPECT_TRUE(lignes[3].isEmpty());
    EXPECT_EQ(lignes[94], QStringLiteral(" 0;193.649;5.23599;141.57338")); // the crank at 0
    // Cancelled: nothing is written.
    QFile::remove(chemin);
    DialoguesScriptes::AjouteFichier(QString());
    f->Sauvegarde_Click();
    EXPECT_FALSE(QFile::exists(chemin));
}

TEST_F(FenetresMecanismes, LeRapportBielleManivelleEstUnDocumentDUnePageDeGraphiqueEtSixPagesDeTable)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    Saisit(f, {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}});
    f->Calculer_Click();
    f->Imprimer_Click();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 7u);
    const auto premiere = pages[0].Lignes();
    bool rayon = false, vitesseMax = false;
    for (const LigneImprimee& l : premiere) {
        if (l.texte.startsWith(QString(10, ' ') + (Texte(389) + QString(35, ' ')).left(35) + QStringLiteral(" 50 ")))
            rayon = true;
        if (l.texte.contains((Texte(222) + QString(35, ' ')).left(35) + QStringLiteral(" : 5.4")))
            vitesseMax = true;
    }
    EXPECT_TRUE(rayon);
    EXPECT_TRUE(vitesseMax);
    // The curves: 361 points of each of the three.
    int points = 0;
    for (const OperationImprimee& o : pages[0].operations)
        if (o.genre == OperationImprimee::Point && o.largeur == 5)
            ++points;
    EXPECT_EQ(points, 3 * 361);
    // Table pages: 63 rows each, a footer with the page number, the last ends the table.
    auto rangees = [](const PageImprimee& p) {
        int n = 0;
        for (const LigneImprimee& l : p.Lignes())
            if (l.texte.startsWith(QString(10, ' '))
                && (l.texte.trimmed().at(0).isDigit() || l.texte.trimmed().startsWith(QLatin1Char('-'))))
                ++n;
        return n;
    };
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(rangees(pages[i]), 63) << i;
        EXPECT_TRUE(pages[i].Lignes().back().texte.contains(Texte(413) + QStringLiteral("  %1 ").arg(i))) << i;
    }
    EXPECT_EQ(rangees(pages[6]), 46);
    EXPECT_TRUE(pages[6].Lignes().back().texte.endsWith(Texte(400)));
}

struct CasFenetre {
    const char* nom;
    const char* cle;
    std::vector<std::pair<const char*, const char*>> saisie;
    std::vector<std::pair<const char*, const char*>> extremes;
    int pages;
};

TEST_F(FenetresMecanismes, ChaqueFenetreDeMecanismeCalculeDessineEtImprime)
{
    const std::vector<CasFenetre> cas = {
        {"Glissiere", "Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "1000"}},
         {{"Label24", "50"}, {"Label25", "-50"}, {"Label14", "5.88"}, {"Label26", "-5.88"}, {"Label15", "822.47"},
          {"Label16", "-416.13"}}, 7},
        {"Etaulim", "EtauLimeur", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "60"}},
         {{"Label14", "1.57"}, {"Label26", "-3.14"}, {"Label24", "19.47"}, {"Label25", "-19.47"}}, 7},
        {"Excentr", "Excentrique", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}},
         {{"Label14", "1.08"}, {"Label16", "-137.08"}, {"Label24", "50"}, {"Label25", "30"}}, 7},
    };
    for (const CasFenetre& c : cas) {
        SCOPED_TRACE(c.nom);
        ImprimanteScriptee::Efface();
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->Image1->Vierge());
        Saisit(f, c.saisie);
        f->Calculer_Click();
        EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        for (const auto& [label, texte] : c.extremes)
            EXPECT_EQ(Label(f, label), QString::fromLatin1(texte)) << label;
        f->FinitAnimation();
        EXPECT_FALSE(f->Image1->Vierge());
        f->Imprimer_Click();
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
        EXPECT_EQ(static_cast<int>(ImprimanteScriptee::Documents()[0].pages.size()), c.pages);
        // The only window open: opening the next one closes this one.
    }
    EXPECT_EQ(FenetreOuverte(QStringLiteral("Glissiere")), nullptr);
}

TEST_F(FenetresMecanismes, UneFenetreRouverteGardeSonDernierCalculPourLEnregistrement)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Excentr"));
    Saisit(f, {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}});
    f->Calculer_Click();
    FermeZezarodododAdmis(); // closed from outside: the linkage is gone, nothing left to save
    EXPECT_FALSE(TravailCalculeDansUneFenetre());
    f = Ouvre(QStringLiteral("Excentr"));
    EXPECT_DOUBLE_EQ(f->EtatFenetre().resultat.PositionMax, 50);
    // The sketch keeps the typed proportions: e + R + r draws as 25 mm above the axis.
    EXPECT_DOUBLE_EQ(f->EtatFenetre().entreesCalculees[1], 30);
}

// What a user does: types in a field, clicks a button of the shown window.
void Tape(FenetreMecanisme* f, const char* champ, const char* texte)
{
    QLineEdit* c = f->Champ(QString::fromLatin1(champ));
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, QString::fromLatin1(texte));
}

TEST_F(FenetresMecanismes, EnregistrerDepuisUneFenetreSansCalculEstRefuse)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    ASSERT_TRUE(f->isVisible());
    // This window has nothing to write, whatever reaches its save.
    Tape(f, "Text1", "50");
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/vide.txt"));
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteFichier(chemin);
    EnregistreDevant(f);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(23));
    EXPECT_FALSE(QFile::exists(chemin));
    // Nor is there a report to print.
    DialoguesScriptes::Efface();
    f->Imprimer_Click();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(24));
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
}

TEST_F(FenetresMecanismes, ApresUnRefusRapportEtTableMontrentLesEntreesDeLeursResultats)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    Tape(f, "Text1", "50");
    Tape(f, "Text2", "200");
    Tape(f, "Text3", "1000");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    f->FinitAnimation();
    ASSERT_TRUE(f->Imprimer->isEnabled());
    // Refused (rod shorter than the crank): the results of 50 / 200 stay.
    DialoguesScriptes::Efface();
    Tape(f, "Text1", "300");
    Tape(f, "Text3", "7");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(SuiteApresDeuxPoints(Texte(70))));
    // The results on show are of other values than the fields': neither printed nor saved.
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/bp.txt"));
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Imprimer, Qt::LeftButton);
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
    EXPECT_FALSE(QFile::exists(chemin));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 2u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(TexteCalculerDAbord));
    EXPECT_EQ(DialoguesScriptes::Messages()[1].texte, Texte(TexteCalculerDAbord));
    // The fields typed back as computed, in another form: the paper and the table are of them.
    Tape(f, "Text1", "50.0");
    Tape(f, "Text3", "1e3");
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Imprimer, Qt::LeftButton);
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    QStringList premiere;
    for (const LigneImprimee& l : ImprimanteScriptee::Documents()[0].pages[0].Lignes())
        premiere << l.texte;
    auto cadre = [](int t) { return QString(10, ' ') + (Texte(t) + QString(35, ' ')).left(35); };
    EXPECT_TRUE(premiere.contains(cadre(389) + QStringLiteral(" 50  mm"))) << premiere.join('\n').toStdString();
    EXPECT_TRUE(premiere.contains(cadre(172) + QStringLiteral(" 1000  ") + Texte(401)));
    EXPECT_FALSE(premiere.join('\n').contains(QStringLiteral(" 300 ")));
    // The motion table names the inputs of its rows, as they were typed for them.
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
    const QStringList lignes = TexteUtf8OuLatin1(LitFichier(chemin)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 366);
    EXPECT_EQ(lignes[0], Texte(210) + QStringLiteral(" = 50 mm"));
    EXPECT_EQ(lignes[2], Texte(172) + QStringLiteral(" = 1000 ") + Texte(401));
    EXPECT_EQ(lignes[94], QStringLiteral(" 0;193.649;5.23599;141.57338")); // the crank at 0
}

TEST_F(FenetresMecanismes, ChaqueRefusNommeSonChampEtYMetLeFocus)
{
    // Text 70, then the rule the lengths break.
    const QString geometrie = Texte(70) + ' ' + Texte(TexteRegleNonTenue).section(QLatin1Char('%'), 0, 0);
    const struct {
        const char* fenetre;
        std::vector<std::pair<const char*, const char*>> saisies;
        const char* champ; // the field the refusal names
        QString message;   // its beginning
    } cas[] = {
        // A value out of its range is refused as its field is left (typed last here, left by
        // the click on Calculate), once.
        {"BielPist", {{"Text1", "10"}, {"Text3", "100"}, {"Text2", "-3"}}, "Text2",
         MessagePlage(QStringLiteral("-3"), GrandeurPhysique::Longueur)},
        {"BielPist", {{"Text1", "10"}, {"Text2", "5"}, {"Text3", "100"}}, "Text2", geometrie + QStringLiteral("L > R")},
        {"Bielcre", {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "30"}, {"Text5", "100"}}, "Text4",
         geometrie + QStringLiteral("C > R + L")},
        {"Croixmal", {{"Text1", "50"}, {"Text2", ""}, {"Text3", "60"}}, "Text2", Texte(TexteDonneeVide)},
        {"Croixmal", {{"Text2", "4"}, {"Text3", "60"}, {"Text1", "-50"}}, "Text1",
         MessagePlage(QStringLiteral("-50"), GrandeurPhysique::Longueur)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.fenetre << ' ' << c.champ);
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.fenetre));
        ASSERT_NE(f, nullptr);
        MontreActive(f);
        for (const auto& [nom, texte] : c.saisies) {
            QLineEdit* champ = f->Champ(QString::fromLatin1(nom));
            Clique(champ);
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            Tape(QString::fromLatin1(texte));
        }
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString recu = DialoguesScriptes::Messages()[0].texte;
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        const QString attendu = LegendeChamp(champ) + Texte(808) + ' ';
        EXPECT_TRUE(recu.startsWith(attendu + SuiteApresDeuxPoints(c.message))) << recu.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), champ);
        FermeZezarodododAdmis(); // the values refused go with the window
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FenetresMecanismes, LaTableDeMouvementRecoitLExtensionDuFiltre)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
    ASSERT_NE(f, nullptr);
    MontreActive(f);
    for (const auto& [nom, texte] : {std::pair{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}) {
        Clique(f->Champ(QString::fromLatin1(nom)));
        Tape(QString::fromLatin1(texte));
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    f->FinitAnimation();
    // A name typed with an extension of its own still gets the table's: what is written is a table.
    const struct {
        const char *tape, *ecrit;
    } cas[] = {{"Profils/bielle", "Profils/bielle.Txt"}, {"Profils/autre.csv", "Profils/autre.csv.Txt"}};
    for (const auto& c : cas) {
        DialoguesScriptes::AjouteFichier(dossier->Fichier(QString::fromLatin1(c.tape)));
        EnregistreDevant(f);
        EXPECT_TRUE(QFile::exists(dossier->Fichier(QString::fromLatin1(c.ecrit)))) << c.ecrit;
    }
    EXPECT_FALSE(QFile::exists(dossier->Fichier(QStringLiteral("Profils/bielle"))));
}

} // namespace

// Absurd values typed into each linkage window are refused with their range by Calculer,
// and nothing is computed.
TEST_F(FenetresMecanismes, LesValeursAbsurdesSontRefuseesAvecLeurPlage)
{
    const struct {
        const char* fenetre;
        std::vector<std::pair<const char*, const char*>> valides;
        const char* champ;
        const char* texte;
        GrandeurPhysique grandeur;
    } cas[] = {
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}, "Text3", "1e308",
         GrandeurPhysique::VitesseRotation},
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}, "Text3", "nan",
         GrandeurPhysique::VitesseRotation},
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}, "Text1", "1e20",
         GrandeurPhysique::Longueur},
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}, "Text2", "abc",
         GrandeurPhysique::Longueur},
        {"Croixmal", {{"Text1", "100"}, {"Text2", "4"}, {"Text3", "60"}}, "Text2", "1e20",
         GrandeurPhysique::ArretsCroixMalte},
        {"Croixmal", {{"Text1", "100"}, {"Text2", "4"}, {"Text3", "60"}}, "Text1", "-1e308",
         GrandeurPhysique::Longueur},
        {"Bielcre", {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}}, "Text5", "inf",
         GrandeurPhysique::VitesseRotation},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.fenetre) + " " + c.champ + " = " + c.texte);
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.fenetre));
        ASSERT_NE(f, nullptr);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        Saisit(f, c.valides);
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        champ->setFocus();
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      MessagePlage(QString::fromLatin1(c.texte), c.grandeur), champ, &raison))
            << raison.toStdString();
        EXPECT_FALSE(f->Imprimer->isEnabled());
        FermeZezarodododAdmis(); // the values refused go with the window
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The captions of the extremes speak the working language: no French "Maxi"/"Mini" nor
// English "Max"/"Min" left in a Spanish window.
TEST_F(FenetresMecanismes, LesExtremesSontNommesDansLaLangueDeTravail)
{
    const struct {
        const char* fenetre;
        const char *max, *min;
    } cas[] = {{"Excentr", "Label11", "Label22"}, {"Glissiere", "Label11", "Label22"}, {"BielPist", "Label12", "Label18"}};
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        Etat.LangueTravail = langue;
        ChargeTextes();
        for (const auto& c : cas) {
            SCOPED_TRACE(langue.toStdString() + " " + c.fenetre);
            FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.fenetre));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(Label(f, c.max), Texte(TexteMaxi));
            EXPECT_EQ(Label(f, c.min), Texte(TexteMini));
            if (langue == QStringLiteral("Español")) {
                EXPECT_EQ(Label(f, c.max), QStringLiteral("Máx"));
                EXPECT_EQ(Label(f, c.min), QStringLiteral("Mín"));
            }
            FermeZezarododod();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A zero is named by the field that holds it, the focus on it; a geometry that cannot
// close names every field with its value.
TEST_F(FenetresMecanismes, LesRefusDuCalculNommentLeursChamps)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Bielcre"));
    ASSERT_NE(f, nullptr);
    MontreActive(f);
    Saisit(f, {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}});
    QLineEdit* bielle = f->Champ(QStringLiteral("Text2"));
    bielle->setFocus();
    bielle->selectAll();
    QTest::keyClick(bielle, Qt::Key_Delete);
    QTest::keyClicks(bielle, QStringLiteral("0"));
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                  MessagePlage(QStringLiteral("0"), GrandeurPhysique::Longueur), bielle, &raison))
        << raison.toStdString();

    QTest::keyClick(bielle, Qt::Key_Backspace);
    QTest::keyClicks(bielle, QStringLiteral("20"));
    QLineEdit* entraxe = f->Champ(QStringLiteral("Text4"));
    entraxe->setFocus();
    entraxe->selectAll();
    QTest::keyClick(entraxe, Qt::Key_Delete);
    QTest::keyClicks(entraxe, QStringLiteral("30"));
    // Left for Calculer, the rule is said as the field is left, and the press goes no further;
    // Calculer then refuses it in the same words.
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    const QString ditEnQuittant = DialoguesScriptes::Messages()[0].texte;
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    const QString m = DialoguesScriptes::Messages()[0].texte;
    EXPECT_EQ(m, ditEnQuittant);
    EXPECT_TRUE(m.startsWith(MessageDuChamp(LegendeChamp(entraxe), Texte(70) + QLatin1Char(' ')))) << m.toStdString();
    for (const char* valeur : {" = 10", " = 20", " = 30"})
        EXPECT_TRUE(m.contains(QString::fromLatin1(valeur))) << valeur;
    // The speed is no length of the geometry.
    EXPECT_FALSE(m.contains(LegendeChamp(f->Champ(QStringLiteral("Text5"))) + QStringLiteral(" = "))) << m.toStdString();
    // The centre distance is the field to change.
    EXPECT_EQ(QApplication::focusWidget(), entraxe);
    FermeZezarododod();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A value refused as it is left is said once, by every path (Tab, Enter, a click on another
// field, a click on Calculer): Tab again goes on, unsaid; Calculer refuses it in the same
// words, computing nothing; typed right it computes (1.57 at 60 rpm).
TEST_F(FenetresMecanismes, UnRefusDeSortieEstDitUneFoisPuisCalculerLeRefuse)
{
    for (const char* chemin : {"Tab", "Entree", "ClicChamp", "ClicCalculer"}) {
        SCOPED_TRACE(chemin);
        FenetreMecanisme* f = Ouvre(QStringLiteral("Etaulim"));
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        Tape(f, "Text1", "50");
        Tape(f, "Text4", "150");
        Tape(f, "Text5", "1x0");
        QLineEdit* vitesse = f->Champ(QStringLiteral("Text5"));
        DialoguesScriptes::Efface();
        const std::string c = chemin;
        if (c == "Tab")
            QTest::keyClick(vitesse, Qt::Key_Tab);
        else if (c == "Entree")
            QTest::keyClick(vitesse, Qt::Key_Return);
        else if (c == "ClicChamp")
            QTest::mouseClick(f->Champ(QStringLiteral("Text1")), Qt::LeftButton);
        else
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(QStringLiteral("\"1x0\"")))
            << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), vitesse);
        EXPECT_EQ(vitesse->selectedText(), QStringLiteral("1x0"));
        EXPECT_TRUE(Label(f, "Label14").isEmpty());
        const QString dit = DialoguesScriptes::Messages()[0].texte;
        DialoguesScriptes::Efface();
        QTest::keyClick(vitesse, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_NE(QApplication::focusWidget(), vitesse);
        // Calculer, a command, refuses it in the same words, gives it the keys back, selected,
        // and computes nothing.
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, dit);
        EXPECT_EQ(QApplication::focusWidget(), vitesse);
        EXPECT_EQ(vitesse->selectedText(), QStringLiteral("1x0"));
        EXPECT_TRUE(Label(f, "Label14").isEmpty());
        DialoguesScriptes::Efface();
        Tape(f, "Text5", "60");
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_EQ(Label(f, "Label14"), QStringLiteral("1.57"));
        f->FinitAnimation();
        FermeZezarodododAdmis();
    }
}

// The rule between the lengths of each linkage (L > R, Rg > R, C > R, e < R + r, four bars
// that close into a crank-rocker, C > R + L), by real keys and clicks: said once, in the words
// Calculer says it and after the caption of the field it names, as a field it names is left
// with all of them typed. It holds no one: Tab goes on; a click on the field that mends it
// takes the keys there, its text selected, so that the value typed at once replaces it.
// Calculer refuses until it holds, the keys on that field, which left again unchanged says
// nothing; mended, the linkage computes.
TEST_F(FenetresMecanismes, UneRegleEntreLesLongueursEstDiteAuChampQuitteEtNeRetientPersonne)
{
    const struct {
        const char* fenetre;
        std::vector<std::pair<const char*, const char*>> saisies; // in order; the last one breaks the rule
        const char* champRegle; // the field the rule is said on
        const char* remede;     // another field, which mends it
        const char* valeur;     // typed there
    } cas[] = {
        {"BielPist", {{"Text3", "100"}, {"Text1", "50"}, {"Text2", "40"}}, "Text2", "Text1", "20"},
        {"Glissiere", {{"Text3", "100"}, {"Text2", "40"}, {"Text1", "50"}}, "Text2", "Text2", "60"},
        {"Etaulim", {{"Text5", "60"}, {"Text4", "100"}, {"Text1", "150"}}, "Text4", "Text4", "200"},
        {"Excentr", {{"Text5", "60"}, {"Text2", "20"}, {"Text3", "10"}, {"Text1", "40"}}, "Text1", "Text2", "50"},
        // Four bars that do not close: the longest; no crank-rocker: the crank, not the shortest.
        {"ManBiMan", {{"Text5", "60"}, {"Text1", "10"}, {"Text3", "20"}, {"Text4", "30"}, {"Text2", "100"}}, "Text2",
         "Text4", "95"},
        {"ManBiMan", {{"Text5", "60"}, {"Text2", "45"}, {"Text3", "30"}, {"Text4", "50"}, {"Text1", "35"}}, "Text1",
         "Text3", "45"},
        {"Bielcre", {{"Text5", "100"}, {"Text1", "10"}, {"Text2", "20"}, {"Text4", "30"}}, "Text4", "Text1", "5"},
    };
    for (const auto& c : cas)
        for (const bool parTab : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.fenetre << ' ' << c.saisies.back().first << (parTab ? " Tab" : " click"));
            FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.fenetre));
            ASSERT_NE(f, nullptr);
            MontreActive(f->window());
            for (const auto& [nom, texte] : c.saisies)
                Tape(f, nom, texte);
            QLineEdit* quitte = f->Champ(QString::fromLatin1(c.saisies.back().first));
            QLineEdit* regle = f->Champ(QString::fromLatin1(c.champRegle));
            QLineEdit* remede = f->Champ(QString::fromLatin1(c.remede));
            ASSERT_TRUE(quitte && regle && remede);
            ASSERT_EQ(Focus(), quitte);
            DialoguesScriptes::Efface();
            if (parTab)
                QTest::keyClick(quitte, Qt::Key_Tab);
            else
                Clique(remede);
            QApplication::processEvents();
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << "the rule said once as the field is left";
            const QString dit = DialoguesScriptes::Messages()[0].texte;
            EXPECT_TRUE(dit.startsWith(LegendeChamp(regle) + Texte(808) + ' ')) << dit.toStdString();
            auto* ou = qobject_cast<QLineEdit*>(Focus());
            ASSERT_NE(ou, nullptr);
            EXPECT_NE(ou, quitte) << "held in the field left";
            EXPECT_EQ(ou->selectedText(), ou->text()) << ou->objectName().toStdString();
            DialoguesScriptes::Efface();
            if (!parTab) {
                // The click reached the field that mends it: what is typed at once replaces it.
                ASSERT_EQ(ou, remede);
                Tape(QString::fromLatin1(c.valeur));
                EXPECT_EQ(remede->text(), QString::fromLatin1(c.valeur));
            } else {
                // Calculer refuses in the same words, the keys on the field the rule names.
                QTest::mouseClick(f->Calculer, Qt::LeftButton);
                QApplication::processEvents();
                ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
                EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, dit);
                EXPECT_EQ(Focus(), regle);
                EXPECT_FALSE(f->Imprimer->isEnabled());
                DialoguesScriptes::Efface();
                QTest::keyClick(regle, Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << "said again by its field left unchanged";
                Tape(f, c.remede, c.valeur);
            }
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
            EXPECT_TRUE(f->Imprimer->isEnabled()) << "mended, it computes";
            f->FinitAnimation();
            FermeZezarodododAdmis();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// The rule said on the real box as its field is left by a click on Calculer (the press goes
// no further) or on Quit: once the box is answered, the field left has the keys back, its
// text selected, so that a digit typed at once into the window replaces it.
TEST_F(FenetresMecanismes, UneRegleDiteEnQuittantPourUnBoutonRendLeChampSelectionne)
{
    for (const char* bouton : {"Calculer", "Quitter"}) {
        SCOPED_TRACE(bouton);
        FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        Tape(f, "Text1", "50");
        Tape(f, "Text3", "100");
        Tape(f, "Text2", "30");
        QLineEdit* bielle = f->Champ(QStringLiteral("Text2"));
        auto* cible = f->findChild<QPushButton*>(QString::fromLatin1(bouton));
        ASSERT_NE(cible, nullptr);
        const QStringList textes = CliqueRapideAvecBoites(cible);
        ASSERT_EQ(textes.size(), 1) << textes.join(" | ").toStdString();
        EXPECT_TRUE(textes[0].startsWith(LegendeChamp(bielle) + Texte(808) + ' ' + SuiteApresDeuxPoints(Texte(70)))) << textes[0].toStdString();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Focus(), bielle);
        EXPECT_EQ(bielle->selectedText(), QStringLiteral("30"));
        QTest::keyClick(f->window()->windowHandle(), '7');
        QApplication::processEvents();
        EXPECT_EQ(bielle->text(), QStringLiteral("7"));
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every field of every linkage, by real keys and clicks: a value out of its range (a zero
// length or speed, a negative) is refused as the field is left, by Tab or by a click on another
// field, once, after the field's caption and with its range, the keys back on it with its text
// selected; left again unchanged it lets the person go; Calculer refuses it in the same words,
// the keys back on it, so that a digit typed at once replaces it. An empty field waits and is
// asked for by Calculer.
TEST_F(FenetresMecanismes, UneValeurHorsDeSaPlageEstDiteEnQuittantSonChampPuisParCalculer)
{
    const struct {
        const char* fenetre;
        std::vector<std::pair<const char*, const char*>> valides;
    } liaisons[] = {
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}},
        {"Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "1000"}}},
        {"Etaulim", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "60"}}},
        {"Excentr", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}}},
        {"Croixmal", {{"Text1", "50"}, {"Text2", "4"}, {"Text3", "60"}}},
        {"ManBiMan", {{"Text1", "10"}, {"Text2", "50"}, {"Text3", "40"}, {"Text4", "45"}, {"Text5", "60"}}},
        {"Bielcre", {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}}},
    };
    for (const auto& l : liaisons)
        for (size_t i = 0; i < l.valides.size(); ++i)
            for (const auto& [valeur, parClic] : {std::pair{"0", false}, {"-0.0", true}, {"-5", true}, {"", false}}) {
                    SCOPED_TRACE(testing::Message() << l.fenetre << ' ' << l.valides[i].first << " = \"" << valeur
                                                    << (parClic ? "\", left by a click" : "\", left by Tab"));
                    FenetreMecanisme* f = Ouvre(QString::fromLatin1(l.fenetre));
                    ASSERT_NE(f, nullptr);
                    MontreActive(f->window());
                    for (const auto& [nom, texte] : l.valides)
                        Tape(f, nom, texte);
                    QLineEdit* champ = f->Champ(QString::fromLatin1(l.valides[i].first));
                    QLineEdit* autre = f->Champ(QString::fromLatin1(l.valides[(i + 1) % l.valides.size()].first));
                    Tape(f, l.valides[i].first, valeur);
                    const bool vide = *valeur == '\0';
                    const QString attendu = MessageDuChamp(
                        LegendeChamp(champ),
                        vide ? Texte(TexteDonneeVide) : MessagePlage(QString::fromLatin1(valeur), f->Description().champs[i].grandeur));
                    const bool clic = parClic;
                    auto quitte = [&] {
                        if (clic)
                            QTest::mouseClick(autre, Qt::LeftButton);
                        else
                            QTest::keyClick(champ, Qt::Key_Tab);
                        QApplication::processEvents();
                    };
                    DialoguesScriptes::Efface();
                    quitte();
                    if (vide) {
                        EXPECT_TRUE(DialoguesScriptes::Messages().empty())
                            << DialoguesScriptes::Messages()[0].texte.toStdString();
                    } else {
                        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
                        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, attendu);
                        EXPECT_EQ(Focus(), champ);
                        EXPECT_EQ(champ->selectedText(), QString::fromLatin1(valeur));
                        // Left again unchanged: it lets the person go, unsaid.
                        DialoguesScriptes::Efface();
                        quitte();
                        EXPECT_TRUE(DialoguesScriptes::Messages().empty())
                            << DialoguesScriptes::Messages()[0].texte.toStdString();
                        EXPECT_NE(Focus(), champ);
                    }
                    DialoguesScriptes::Efface();
                    QTest::mouseClick(f->Calculer, Qt::LeftButton);
                    QApplication::processEvents();
                    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
                    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, attendu);
                    EXPECT_FALSE(f->Imprimer->isEnabled());
                    EXPECT_EQ(Focus(), champ);
                    QTest::keyClick(f->window()->windowHandle(), '7');
                    QApplication::processEvents();
                    EXPECT_EQ(champ->text(), QStringLiteral("7"));
                    FermeZezarodododAdmis();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }
}
