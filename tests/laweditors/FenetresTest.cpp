// Each law window opened from its menu, computed, saved and printed, offscreen.
#include "Outils.h"
#include "state/ControlesChamps.h"
#include "laweditors/Choix.h"
#include "camdesign/calc/FichierLoi.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "laweditors/Calculs.h"
#include "laweditors/Enregistrement.h"
#include "laweditors/FichiersLoi.h"
#include "laweditors/LoiMouv.h"
#include "laweditors/LoisParticulieres.h"
#include "localisation/Textes.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Minuterie.h"
#include "platform/Nombres.h"
#include "state/CalculGarde.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "study/FichierLoiEtat.h"
#include "support/TravailFactice.h"
#include "support/Evenements.h"
#include "support/LangueRetablie.h"
#include "support/Pdf.h"

#include <map>
#include <numbers>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {
class Fenetres : public ::testing::Test {
protected:
    ProgrammeLois programme;
    void SetUp() override
    {
        Services = ServicesProgramme{};
        EnregistreEditeursLois();
        ImprimanteScriptee::Enregistre();
        ImprimanteScriptee::Efface();
    }
    void TearDown() override
    {
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        ImprimanteScriptee::Desactive();
        Services = ServicesProgramme{};
    }

    static void Entree(QWidget* w)
    {
        w->setFocus();
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
    }

    // The grid's data columns as the window shows them.
    static QStringList Ligne(const Grille* g, int r, int depuis)
    {
        QStringList t;
        for (int c = depuis; c < g->Cols(); ++c)
            t << g->TextMatrix(r, c);
        return t;
    }

    // Saves through the main window's entry into a file of the program folder.
    QByteArray Sauve(const Commande& enregistre, const QString& nom)
    {
        const QString chemin = programme.dossier.Fichier(QStringLiteral("Profils/") + nom);
        DialoguesScriptes::AjouteFichier(chemin);
        // A file of an earlier case is replaced.
        if (QFile::exists(chemin))
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
        enregistre();
        return LitFichier(chemin);
    }
};
} // namespace

// A law file named without an extension gets its filter's, so that the law import and
// the drum indexer list it.
TEST_F(Fenetres, LeFichierSansExtensionPrendCelleDuFiltre)
{
    QuelLoiSpe::Image10_Click();
    LoiHes* f = LoiHes::Chargee();
    ASSERT_TRUE(f);
    f->Text1->setText("90");
    f->Text2->setText("45");
    f->Text4->setText("60");
    f->Combo1->setCurrentText("2");
    f->Calculer->click();
    ASSERT_TRUE(TravailCalcule(LoiHes::Chargee()));
    const struct {
        QRadioButton* option;
        const char* extension;
    } cas[] = {{f->Option3, ".Lmi"}, {f->Option4, ".Txt"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.extension);
        c.option->setChecked(true);
        const QString sans = programme.dossier.Fichier(QStringLiteral("Profils/msc125"));
        DialoguesScriptes::AjouteFichier(sans);
        Services.EnregistreLoiHes();
        EXPECT_FALSE(QFileInfo::exists(sans));
        EXPECT_TRUE(QFileInfo::exists(sans + QLatin1String(c.extension)));
        // A name typed with its extension keeps it as it is.
        const QString avec = programme.dossier.Fichier(QStringLiteral("Profils/loi") + QLatin1String(c.extension));
        DialoguesScriptes::AjouteFichier(avec);
        Services.EnregistreLoiHes();
        EXPECT_TRUE(QFileInfo::exists(avec));
        EXPECT_FALSE(QFileInfo::exists(avec + QLatin1String(c.extension)));
    }
}

TEST_F(Fenetres, Hesser)
{
    QuelLoiSpe::Image10_Click();
    LoiHes* f = LoiHes::Chargee();
    ASSERT_TRUE(f);
    // File > Print and File > Save in front of it ask it.
    EXPECT_TRUE(TravailDe(f));
    EXPECT_EQ(f->windowTitle(), Texte(635));
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_EQ(f->Grille1->TextMatrix(2, 0), Texte(157));

    f->Text1->setText("90");
    f->Text2->setText("45");
    f->Text4->setText("60");
    f->Combo1->setCurrentText("2");
    f->Calculer->click();
    EXPECT_TRUE(TravailCalcule(LoiHes::Chargee()) && TravailCalculeDansUneFenetre() && TravailHorsFichierDansUneFenetre());
    EXPECT_TRUE(f->Frame1->isEnabled());
    // The save and print buttons, whenever they show, in the working language.
    EXPECT_EQ(f->findChild<QPushButton*>(QStringLiteral("Enregistrer"))->text(), Texte(50));
    EXPECT_EQ(f->findChild<QPushButton*>(QStringLiteral("Imprimer"))->text(), Texte(64));
    EXPECT_EQ(f->LoiGardee()->NbPoints, 180);
    ASSERT_EQ(f->Grille1->Cols(), 182);
    const QStringList angles = Ligne(f->Grille1, 0, 1);
    EXPECT_EQ(angles.first(), QStringLiteral("0"));
    EXPECT_EQ(angles[1], QStringLiteral("0.5"));
    EXPECT_EQ(angles.last(), QStringLiteral("90"));
    EXPECT_FALSE(f->Picture1->Vide());
    EXPECT_EQ(f->Label15->text(), NombreEcran(Arrondi(f->VitesseLoiMaxi, 5), "#.#####"));

    // A shorter law leaves no column of the longer one.
    f->Text1->setText("30");
    f->Calculer->click();
    EXPECT_EQ(f->Grille1->Cols(), 62);

    // Save the law point file at 2 points per degree; print.
    f->Option3->setChecked(true);
    const QByteArray lmi = Sauve(Services.EnregistreLoiHes, "hesser.Lmi");
    EXPECT_EQ(lmi.count("\r\n"), 721);
    Services.ImprimeLoiHes();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);

    // Millimetres: the results are cleared, what was typed stays; the law computed in
    // degrees stays for Save and Print.
    const QString tape = f->Text1->text();
    ASSERT_FALSE(tape.isEmpty());
    f->Option1->click();
    EXPECT_EQ(f->Text1->text(), tape);
    EXPECT_TRUE(f->Label15->text().isEmpty());
    EXPECT_EQ(f->Grille1->Cols(), 2);
    EXPECT_TRUE(f->Picture1->Vide());
    EXPECT_FALSE(f->SortieEnDegres);
    EXPECT_EQ(f->Label18->text(), QStringLiteral("m/s²"));
    EXPECT_EQ(f->Label2->text(), Texte(614));
    EXPECT_TRUE(TravailCalcule(LoiHes::Chargee()));
    EXPECT_EQ(f->LoiGardee()->NbPoints, 60);

    f->Retour->click();
    QApplication::processEvents();
    EXPECT_FALSE(LoiHes::Chargee());
    EXPECT_FALSE(TravailCalcule(LoiHes::Chargee()) || TravailCalculeDansUneFenetre() || TravailHorsFichierDansUneFenetre());
}

// The shown window with the keyboard: Enter walks the fields to Calculer, and a
// further Enter computes.
TEST_F(Fenetres, HesserAuClavier)
{
    QuelLoiSpe::Image10_Click();
    LoiHes* f = LoiHes::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f->window());
    Clique(f->Text1);
    for (const char* valeur : {"90", "45", "60"}) {
        ::Tape(QString::fromLatin1(valeur));
        ::Entree();
    }
    ASSERT_EQ(Focus(), f->Calculer);
    ::Entree();
    EXPECT_TRUE(TravailCalcule(LoiHes::Chargee()));
    EXPECT_EQ(f->LoiGardee()->NbPoints, 90);
}

TEST_F(Fenetres, HesserRefusNeChangeRien)
{
    QuelLoiSpe::Image10_Click();
    LoiHes* f = LoiHes::Chargee();
    f->Text1->setText("120");
    f->Text2->setText("90");
    f->Text4->setText("60");
    f->Calculer->click();
    ASSERT_TRUE(TravailCalcule(LoiHes::Chargee()));
    f->Text4->setText("0");
    f->Calculer->click();
    ASSERT_FALSE(DialoguesScriptes::Messages().empty());
    EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.endsWith(Texte(69)));
    EXPECT_EQ(f->LoiGardee()->NbPoints, 120);
    // The law of 60 is not shown as current beside a refused 0: greyed.
    EXPECT_FALSE(f->Grille1->isEnabled());
    EXPECT_FALSE(f->Picture1->isEnabled());
}

TEST_F(Fenetres, Liquide)
{
    ChoixQuelLoiSpe(QStringLiteral("Liquides"));
    LoisLiq* f = LoisLiq::Chargee();
    ASSERT_TRUE(f);
    // File > Print and File > Save in front of it ask it.
    EXPECT_TRUE(TravailDe(f));
    f->Text1->setText("120");
    f->Text2->setText("90");
    f->Text3->setText("0.5");
    f->Text4->setText("60");
    f->Calculer->click();
    EXPECT_TRUE(TravailCalcule(LoisLiq::Chargee()));
    EXPECT_EQ(f->Grille1->Cols(), 122);
    EXPECT_EQ(f->Label11->text(), QStringLiteral("1.87212"));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("83.1467"));
    EXPECT_EQ(f->Label25->text(), QStringLiteral("-83.1467"));
    // The larger acceleration peak beside its caption, in the unit of the option.
    EXPECT_EQ(f->ValeurAccelerationMaxi->text(), QStringLiteral("83.1467"));
    EXPECT_EQ(f->UniteAccelerationMaxi->text(), QStringLiteral("rad/s²"));
    // The table is the default save format.
    const QByteArray txt = Sauve(Services.EnregistreLoisLiq, "liquide.Txt");
    EXPECT_EQ(txt.count("\r\n"), 121);
    EXPECT_TRUE(txt.startsWith("0;0;0;"));
    f->Option1->click();
    EXPECT_TRUE(f->ValeurAccelerationMaxi->text().isEmpty());
    EXPECT_EQ(f->UniteAccelerationMaxi->text(), QStringLiteral("m/s²"));
}

TEST_F(Fenetres, MSHDissymetrique)
{
    ChoixQuelLoiSpe(QStringLiteral("MSHDissyme"));
    LoiMSHDis* f = LoiMSHDis::Chargee();
    ASSERT_TRUE(f);
    // File > Print and File > Save in front of it ask it.
    EXPECT_TRUE(TravailDe(f));
    f->Text1->setText("120");
    f->Text2->setText("60");
    f->Text3->setText("30");
    f->Text4->setText("50");
    f->Calculer->click();
    EXPECT_EQ(f->Text1->text(), QStringLiteral("60"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("120"));
    ASSERT_FALSE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(DialoguesScriptes::Messages().front().texte, Texte(630));
    EXPECT_TRUE(TravailCalcule(LoiMSHDis::Chargee()));
    EXPECT_EQ(f->Grille1->Cols(), 182);
    EXPECT_EQ(f->Label16->text(), QStringLiteral("68.25851"));
    // The unit change here keeps the inputs; the results, of the other unit, are greyed.
    f->Option1->click();
    EXPECT_EQ(f->Text1->text(), QStringLiteral("60"));
    EXPECT_FALSE(f->Grille1->isEnabled());
    EXPECT_FALSE(f->Label16->isEnabled());
    EXPECT_FALSE(f->SortieEnDegres);
}

// A short zone 1 peaks between the rows: the window and its paper show the law's peak
// speed, Cv h / t1 (Cv = Ca / pi, Ca worked from the profile's widths), not the largest row.
namespace {
void ChoisitPas(QComboBox* combo, const char* texte);
}

TEST_F(Fenetres, MSHDissymetriqueMontreLaVitesseDePicSurEcranEtPapier)
{
    ImpressionPdf pdf;
    ChoixQuelLoiSpe(QStringLiteral("MSHDissyme"));
    LoiMSHDis* f = LoiMSHDis::Chargee();
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // Ten points a degree: the fewest that give the return's final stop (0.12 degree) a row.
    ChoisitPas(f->Combo1, "10");
    for (const auto& [champ, texte] : {std::pair{f->Text1, "3.1"}, std::pair{f->Text2, "6"},
                                       std::pair{f->Text3, "30"}, std::pair{f->Text4, "50"}}) {
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(TravailCalcule(LoiMSHDis::Chargee()));
    const double pi = std::numbers::pi;
    const double Ca = 2 * pi * pi / (pi * 0.25 + 2 * ((1 - 0.0625) + 0.5625));
    const double h = 30 * pi / 180, t1 = 3.1 / (6 * 50);
    const double pic = Ca / pi * h / t1; // 84.10, at 1.55 degrees, between two rows
    EXPECT_NEAR(f->Label15->text().toDouble(), pic, 1e-5);
    EXPECT_NEAR(f->Label16->text().toDouble(), Ca * h / (t1 * t1), 1e-5);
    Services.ImprimeLoiMSHDis();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    const int l = LigneAvec(lignes, {Texte(222)});
    ASSERT_GE(l, 0);
    EXPECT_TRUE(lignes[l].contains(QString::number(std::floor(pic * 100) / 100, 'f', 2))) << lignes[l].toStdString();
    for (const Commande& ferme : Services.FermeturesFenetres)
        ferme();
    QApplication::processEvents();
}

// A limit that the other fields give is told as the field is left, by every path, once, in
// the words Calculate would use: the fast part's stroke must exceed the whole stroke times
// 6q / (8 - 3q), q the fast part's share of the angle (here 60 of 120). A rule between
// fields never holds the person: the focus goes where they went. Just above it the value
// goes through unsaid.
TEST_F(Fenetres, AvanceRapideLaLimiteDeLaSortieEstDiteEnQuittantLeChamp)
{
    TextesAValeurs();
    const double q = 60.0 / 120, limite = 45 * 6 * q / (8 - 3 * q);
    const QString dite = QString::number(limite, 'g', 6);
    const struct {
        const char* chemin;
        const char* valeur;
        bool refusee;
    } cas[] = {{"Tab", "-5", true},          {"Entree", "-5", true},
               {"ClicChamp", "-5", true},    {"ClicCalculer", "-5", true},
               {"Tab", "20.7", true},        {"Tab", "20.8", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.chemin) + " " + c.valeur);
        QuelLoiSpe::Image1_Click();
        LoiSpe* f = LoiSpe::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        const std::pair<QLineEdit*, const char*> avant[] = {{f->Text1, "120"}, {f->Text2, "60"}, {f->Text3, "45"}};
        for (const auto& [champ, texte] : avant)
            SaisitEtQuitte(champ, QString::fromLatin1(texte));
        Saisit(f->Text4, QString::fromLatin1(c.valeur));
        DialoguesScriptes::Efface();
        const std::string chemin = c.chemin;
        if (chemin == "Tab")
            QTest::keyClick(f->Text4, Qt::Key_Tab);
        else if (chemin == "Entree")
            QTest::keyClick(f->Text4, Qt::Key_Return);
        else if (chemin == "ClicChamp")
            QTest::mouseClick(f->Text5, Qt::LeftButton);
        else
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
        QApplication::processEvents();
        const auto& m = DialoguesScriptes::Messages();
        if (!c.refusee) {
            EXPECT_TRUE(m.empty()) << m[0].texte.toStdString();
        } else {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(m[0].texte.endsWith(Texte(1751).arg(QString::fromLatin1(c.valeur), dite))) << m[0].texte.toStdString();
            // Not held: the focus is where the person went (the speed, or Calculate, whose
            // click goes no further than the focus: it says nothing twice).
            EXPECT_EQ(QApplication::focusWidget(),
                      chemin == "ClicCalculer" ? static_cast<QWidget*>(f->Calculer) : static_cast<QWidget*>(f->Text5));
            EXPECT_EQ(f->Text4->text(), QString::fromLatin1(c.valeur));
            EXPECT_FALSE(TravailCourant(f));
            // Back in it and left again unchanged: unsaid, and the focus goes on.
            DialoguesScriptes::Efface();
            QTest::mouseClick(f->Text4, Qt::LeftButton);
            QTest::keyClick(f->Text4, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), f->Text5);
            // Calculate says it until it holds (the speed given, which it needs first).
            f->Text5->setText(QStringLiteral("50"));
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.endsWith(Texte(1751).arg(QString::fromLatin1(c.valeur), dite)));
            EXPECT_FALSE(TravailCourant(f));
        }
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        DialoguesScriptes::Efface();
    }
}

// The fast advance's angle against the whole (6 degrees, strokes 10 and 9): too large it is
// out of order, too small its waves get too few points. Either is a rule between fields:
// said once as the angle is left, and the person goes where they clicked, the whole angle
// that mends it, whose text a digit typed at once replaces. Calculate refuses until it holds.
TEST_F(Fenetres, AvanceRapideLaRegleEntreLesAnglesLaisseAllerAuTotal)
{
    TextesAValeurs();
    for (const char* avance : {"1", "7"}) {
        SCOPED_TRACE(avance);
        QuelLoiSpe::Image1_Click();
        LoiSpe* f = LoiSpe::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        for (const auto& [champ, texte] : {std::pair{f->Text1, "6"}, {f->Text3, "10"}, {f->Text4, "9"}})
            SaisitEtQuitte(champ, QString::fromLatin1(texte));
        DialoguesScriptes::Efface();
        Saisit(f->Text2, QString::fromLatin1(avance));
        QTest::mouseClick(f->Text1, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString refus = DialoguesScriptes::Messages()[0].texte;
        EXPECT_TRUE(refus.startsWith(LegendeChamp(f->Text2))) << refus.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), f->Text1);
        QTest::keyClicks(f->Text1, QStringLiteral("60"));
        EXPECT_EQ(f->Text1->text(), QStringLiteral("60"));
        EXPECT_EQ(f->Text2->text(), QString::fromLatin1(avance));
        // Put back as it was, the rule is broken again: Calculate says it, in its words.
        f->Text1->setText(QStringLiteral("6"));
        f->Text5->setText(QStringLiteral("50"));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, refus);
        EXPECT_FALSE(TravailCourant(f));
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        DialoguesScriptes::Efface();
    }
}

TEST_F(Fenetres, AvanceRapideEchecGardeLaLoiPrecedente)
{
    TextesAValeurs();
    QuelLoiSpe::Image1_Click();
    LoiSpe* f = LoiSpe::Chargee();
    ASSERT_TRUE(f);
    // File > Print and File > Save in front of it ask it.
    EXPECT_TRUE(TravailDe(f));
    const char* valeurs[] = {"120", "60", "45", "40.5", "100"};
    QLineEdit* champs[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5};
    for (int i = 0; i < 5; ++i)
        champs[i]->setText(valeurs[i]);
    f->Calculer->click();
    ASSERT_TRUE(TravailCalcule(LoiSpe::Chargee()));
    EXPECT_EQ(f->Label25->text(), QStringLiteral("56.39774"));
    const std::vector<PointLoi> avant = f->LoiGardee()->Points;
    // 9 of 45 over half the angle: a "fast" advance slower than the approach.
    f->Text4->setText("9");
    f->Calculer->click();
    EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.endsWith(Texte(1751).arg("9", "20.7692")))
        << DialoguesScriptes::Messages().back().texte.toStdString();
    ASSERT_EQ(f->LoiGardee()->Points.size(), avant.size());
    EXPECT_EQ(f->LoiGardee()->Points[60].PositionLoi, avant[60].PositionLoi);
    // Its results are not shown as current beside the refused value (greyed), nor printed.
    EXPECT_FALSE(f->Grille1->isEnabled());
    EXPECT_FALSE(f->Label25->isEnabled());
    // The printout reaches this window through its flag: once its fields are those of the law.
    Services.ImprimeLoiSpe();
    EXPECT_EQ(ImprimanteScriptee::Documents().size(), 0u);
    EXPECT_EQ(DialoguesScriptes::Messages().back().texte, Texte(800));
    f->Text4->setText("40.5");
    f->Calculer->click();
    Services.ImprimeLoiSpe();
    EXPECT_EQ(ImprimanteScriptee::Documents().size(), 1u);
}

// A dissymmetric C typed in the window: the coefficients shown are those of the law computed,
// the acceleration one matching the largest acceleration shown; 0 and 1 are refused as worded.
TEST_F(Fenetres, LoiStandardDissymetriqueMontreSesCoefficients)
{
    QuelLoi::Image13_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    const DefinitionLoi table = f->LoiEdition;
    const struct {
        const char* c;
        double facteur;
    } cas[] = {{"0.5", 1}, {"0.3", 0.5 / 0.3}, {"0.8", 0.5 / 0.2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.c);
        QLineEdit* champs[] = {f->Text0, f->Text1, f->Text2, f->Text3, f->Text4};
        const char* valeurs[] = {c.c, "90", "0", "30", "60"};
        for (int k = 0; k < 5; ++k) {
            Clique(champs[k]);
            champs[k]->selectAll();
            ::Tape(QString::fromLatin1(valeurs[k]));
        }
        Clique(f->Calculer);
        ASSERT_TRUE(TravailCalcule(LoiMouv::Chargee()));
        EXPECT_EQ(f->Label13->text(), NombreEcran(table.Ca * c.facteur, "##.####"));
        EXPECT_EQ(f->Label12->text(), NombreEcran(table.Cv, "##.####"));
        // Largest acceleration = Ca x stroke / T², 30 mm over 90 degrees at 60 rpm (T = 0.25 s),
        // within what one point per degree catches of the peak.
        const double attendue = table.Ca * c.facteur * 0.030 / (0.25 * 0.25);
        EXPECT_NEAR(Val(f->Label16->text()), attendue, 5e-3 * attendue);
    }
    // Both bounds and a value beyond are refused once, with the one range 0 < C < 1, the C
    // field named and given back.
    for (const char* c : {"0", "1", "1.5"}) {
        Clique(f->Text0);
        f->Text0->selectAll();
        ::Tape(QString::fromLatin1(c));
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << c;
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                      Texte(1922).arg(QString::fromLatin1(c), "0", "1"), f->Text0, &raison))
            << raison.toStdString();
    }
}

TEST_F(Fenetres, LoiStandardDuMenu)
{
    QuelLoi::Image13_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    EXPECT_EQ(Etat.NomLoiChoisie, QStringLiteral("MSC20"));
    EXPECT_EQ(f->windowTitle(), Texte(228) + " 20% " + Texte(213));
    // File > Print and File > Save in front of it ask it.
    EXPECT_TRUE(TravailDe(f));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(f->Text5->isHidden());
    EXPECT_EQ(f->Grille1->Row(), 3);
    EXPECT_EQ(f->Grille1->TextMatrix(3, 0), Texte(241));
    // The coefficients with four decimals at most, whatever the table holds.
    EXPECT_EQ(f->Label13->text(), NombreEcran(f->LoiEdition.Ca, "##.####"));
    EXPECT_EQ(f->Label12->text(), NombreEcran(f->LoiEdition.Cv, "##.####"));
    EXPECT_LE(f->Label13->text().section('.', 1).size(), 4);
    // The label column holds its longest caption.
    const QFontMetrics mesure(f->Grille1->font());
    for (int r = 0; r < 4; ++r)
        EXPECT_GT(f->Grille1->ColWidth(0) / 15, mesure.horizontalAdvance(f->Grille1->TextMatrix(r, 0)));

    // Enter in Text4 goes to Calculer while Text5 is hidden.
    f->show();
    QApplication::setActiveWindow(f);
    Entree(f->Text4);
    EXPECT_TRUE(f->Calculer->hasFocus());

    f->Text1->setText("90");
    f->Text2->setText("0");
    f->Text3->setText("30");
    f->Text4->setText("60");
    f->Calculer->click();
    ASSERT_TRUE(TravailCalcule(LoiMouv::Chargee()));
    EXPECT_EQ(f->LoiGardee()->NbPoints, 90); // 1 point per degree, as the step list shows
    // The point table starts at angle 0, as the table file and the paper do.
    ASSERT_EQ(f->Grille1->Cols(), 92);
    EXPECT_EQ(f->Grille1->TextMatrix(0, 1), QStringLiteral("0"));
    EXPECT_EQ(f->Grille1->TextMatrix(1, 1), QStringLiteral("0"));
    EXPECT_EQ(f->Grille1->TextMatrix(0, 2), QStringLiteral("1"));
    EXPECT_EQ(f->Grille1->TextMatrix(0, 91), QStringLiteral("90"));
    EXPECT_EQ(f->Grille1->TextMatrix(1, 91), QStringLiteral("30"));
    EXPECT_EQ(f->Label17->text(), NombreEcran(Arrondi(f->LoiGardee()->VitesseLoiMaxi, 3), "#.###"));
    // The picture keeps a blank border: nothing drawn on its edges.
    f->Picture1->resize(600, 240);
    const double l = f->Picture1->LargeurMm(), h = f->Picture1->HauteurMm(), m = SurfaceCourbes::MargeMm;
    const std::vector<TraitCourbe> traits = f->Picture1->Traits();
    ASSERT_FALSE(traits.empty());
    for (const TraitCourbe& t : traits)
        for (const QPointF& p : t.point ? std::vector<QPointF>{t.a} : std::vector<QPointF>{t.a, t.b}) {
            EXPECT_GE(p.x(), m - 1e-9);
            EXPECT_LE(p.x(), l - m + 1e-9);
            EXPECT_GE(p.y(), m - 1e-9);
            EXPECT_LE(p.y(), h - m + 1e-9);
        }
    EXPECT_NEAR(f->Grille1->ColWidth(5), 1000, 15); // fifteenths of a pixel, to the pixel

    // The law point file needs 2 points per degree.
    f->Option3->setChecked(true);
    DialoguesScriptes::Efface();
    Services.EnregistreLoiMouv();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    // The step message says what to do in every law window, without naming another mechanism.
    // Its field named first, the keys on it.
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, MessageDuChamp(LegendeChamp(f->Combo1), Texte(768)));
    EXPECT_FALSE(LegendeChamp(f->Combo1).isEmpty());

    // Choosing another law closes this window first.
    QuelLoi::Image15_Click();
    QApplication::processEvents();
    LoiMouv* g = LoiMouv::Chargee();
    ASSERT_TRUE(g);
    EXPECT_NE(g, f);
    EXPECT_FALSE(TravailCalcule(LoiMouv::Chargee()));
    EXPECT_FALSE(g->Text5->isHidden());
    EXPECT_EQ(g->windowTitle(), Texte(160) + ", " + Texte(159));
    g->show();
    QApplication::setActiveWindow(g);
    Entree(g->Text4);
    EXPECT_TRUE(g->Text5->hasFocus());
    g->Text1->setText("90");
    g->Text2->setText("0");
    g->Text3->setText("30");
    g->Text4->setText("60");
    g->Text5->setText("50");
    g->Calculer->click();
    EXPECT_TRUE(TravailCalcule(LoiMouv::Chargee()));
    EXPECT_EQ(g->windowTitle(), Texte(133) + " 50%");
    EXPECT_EQ(g->Label13->text(), QStringLiteral("8.0127"));
    EXPECT_EQ(g->Label12->text(), QStringLiteral("1.2753"));
    Services.ImprimeLoiMouv();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
}

TEST_F(Fenetres, SinusHarmoniqueDuMenuSpecial)
{
    Etat.NomLoiChoisie = QStringLiteral("MS");
    QuelLoiSpe::Image4_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    EXPECT_EQ(Etat.NomLoiChoisie, QStringLiteral("MSHC20"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MSHC 20"));
    EXPECT_FALSE(f->Text0->isEnabled());
    EXPECT_EQ(f->Text0->text(), QStringLiteral("0.5"));
    // Its coefficients are those of one half of the rise and return, and the window says so.
    EXPECT_TRUE(f->Label11->text().contains(Texte(823))) << f->Label11->text().toStdString();
    // A law with its own window leaves the chosen standard law alone.
    QuelLoiSpe::Image1_Click();
    EXPECT_EQ(Etat.NomLoiChoisie, QStringLiteral("MSHC20"));
    EXPECT_FALSE(LoiMouv::Chargee());
}

TEST_F(Fenetres, LoiStandardSansNoteDeMoitie)
{
    QuelLoi::Image13_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->Label11->text().contains(Texte(823))) << f->Label11->text().toStdString();
}

TEST_F(Fenetres, SinusHarmoniqueMontreLaVitesseDeSaCourse)
{
    // MSHC 20 from the special-law menu, 10 to 60 mm over 120 degrees at 100 rpm, typed.
    QuelLoiSpe::Image4_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (const auto& [champ, texte] : {std::pair{f->Text1, "120"}, {f->Text2, "10"}, {f->Text3, "60"}, {f->Text4, "100"}}) {
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Backspace);
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(TravailCalcule(LoiMouv::Chargee()));
    // The peak shown is that of the derivative of the positions listed (T = 0.2 s).
    double pic = 0;
    const LoiCalculee& loi = *f->LoiGardee();
    const double dt = 0.2 / loi.NbPoints;
    for (int i = 1; i < loi.NbPoints; ++i)
        pic = std::max(pic, std::fabs(loi.Points[i + 1].PositionLoi - loi.Points[i - 1].PositionLoi) / 1000 / (2 * dt));
    EXPECT_NEAR(Val(f->Label17->text()), pic, 2e-3);
    EXPECT_GT(Val(f->Label17->text()), 0.7);
    // The printout carries the window's value.
    Services.ImprimeLoiMouv();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    bool trouve = false;
    for (const LigneImprimee& l : ImprimanteScriptee::Documents()[0].pages[0].Lignes())
        if (l.texte.contains(Texte(222) + QLatin1Char(' ')))
            trouve = Val(l.texte.section(QLatin1Char(':'), 1).trimmed()) == Val(f->Label17->text());
    EXPECT_TRUE(trouve);
}

TEST_F(Fenetres, MenusEtAnimation)
{
    AfficheQuelLoi(false);
    QuelLoi* m = QuelLoi::Ouverte();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->windowTitle(), Texte(162));
    ASSERT_EQ(m->Images.size(), 13u);
    for (ImageLoi* i : m->Images)
        EXPECT_GT(i->Points().size(), 2u) << i->objectName().toStdString();
    // Pointing at the personalised law shows text 154 twice; the background clears it.
    emit m->Images.back()->Survol();
    EXPECT_EQ(m->Label15->text(), Texte(154));
    EXPECT_EQ(m->Label16->text(), Texte(154));
    EXPECT_TRUE(m->Images.back()->Bordure());
    emit m->Images.front()->Survol();
    EXPECT_EQ(m->Label15->text(), QStringLiteral("6.283"));
    EXPECT_TRUE(m->Images.back()->Bordure());
    m->Picture1_MouseMove();
    EXPECT_TRUE(m->Label15->text().isEmpty());
    EXPECT_FALSE(m->Images.front()->Bordure());

    // The picture is a drawing, not a blank.
    QImage image(m->Images.front()->size(), QImage::Format_RGB32);
    m->Images.front()->render(&image);
    bool couleur = false;
    for (int y = 0; y < image.height() && !couleur; ++y)
        for (int x = 0; x < image.width() && !couleur; ++x)
            couleur = image.pixelColor(x, y) != Qt::white;
    EXPECT_TRUE(couleur);

    // The chosen law closes the menu.
    ChoixQuelLoi(QStringLiteral("Cycloide"));
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    // The animation runs on its timer; here each step is taken by hand, so that a slow run
    // does not see the timer's own steps as well.
    EXPECT_TRUE(f->Timer1->EstActive());
    f->Timer1->Active(false);
    QApplication::processEvents();
    EXPECT_FALSE(QuelLoi::Ouverte());
    EXPECT_EQ(Etat.NomLoiChoisie, QStringLiteral("CYC"));
    EXPECT_EQ(f->CelluleAnimation, 1);
    const int suite[] = {2, 3, 4, 5, 6, 0, 1};
    for (int attendu : suite) {
        f->Timer1->Declenche();
        EXPECT_EQ(f->CelluleAnimation, attendu);
    }
    EXPECT_EQ(f->Timer1->Intervalle(), 50);
}

// The Hesser law's two coefficients are constants: choosing a unit and computing keep them
// shown, and the paper prints them on their rows. They are derived here from the law's
// definition: its acceleration's shape, a quarter sine to the peak over 0.05, the peak to
// 0.1625, a half sine down to 0 at mid-stroke, then the same turned over; the peak is what
// brings the stroke to 1, the peak velocity is at mid-stroke.
namespace {
struct CoefficientsHesser {
    double vitesse = 0, acceleration = 0;
};
CoefficientsHesser CoefficientsDeLaDefinition()
{
    const double pi = std::numbers::pi;
    const auto forme = [pi](double x) {
        const auto montee = [pi](double y) {
            if (y <= 0.05)
                return std::sin(10 * pi * y);
            if (y <= 0.1625)
                return 1.0;
            return (std::sin(pi / 0.3375 * (y + 0.00625)) + 1) / 2;
        };
        return x <= 0.5 ? montee(x) : -montee(1 - x);
    };
    // Velocity and stroke of the shape, by Simpson's rule on steps that fall on the zones' ends.
    constexpr int n = 80000;
    const double h = 1.0 / n;
    double v = 0, p = 0, vMilieu = 0;
    for (int k = 0; k < n; ++k) {
        const double x = k * h;
        const double dv = h / 6 * (forme(x) + 4 * forme(x + h / 2) + forme(x + h));
        // The velocity at the step's middle, by Simpson's rule over its first half.
        const double vDemi = v + h / 12 * (forme(x) + 4 * forme(x + h / 4) + forme(x + h / 2));
        p += h / 6 * (v + 4 * vDemi + (v + dv));
        v += dv;
        if (k + 1 == n / 2)
            vMilieu = v;
    }
    return {vMilieu / p, 1 / p};
}
} // namespace

TEST_F(Fenetres, CoefficientsHesserGardes)
{
    const CoefficientsHesser c = CoefficientsDeLaDefinition();
    const QString cv = QString::number(c.vitesse, 'f', 5), ca = QString::number(c.acceleration, 'f', 5);
    for (const bool millimetres : {true, false}) {
        SCOPED_TRACE(millimetres);
        ImpressionPdf pdf;
        QuelLoiSpe::Image10_Click();
        LoiHes* f = LoiHes::Chargee();
        ASSERT_TRUE(f);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        EXPECT_EQ(f->Label11->text(), cv);
        EXPECT_EQ(f->Label12->text(), ca);
        QTest::mouseClick(millimetres ? f->Option1 : f->Option2, Qt::LeftButton);
        EXPECT_EQ(f->Label11->text(), cv);
        EXPECT_EQ(f->Label12->text(), ca);
        for (const auto& [champ, texte] :
             {std::pair{f->Text1, "90"}, std::pair{f->Text2, "45"}, std::pair{f->Text4, "60"}}) {
            QTest::mouseClick(champ, Qt::LeftButton);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(texte));
        }
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(TravailCalcule(LoiHes::Chargee()));
        EXPECT_EQ(f->Label11->text(), cv);
        EXPECT_EQ(f->Label12->text(), ca);
        Services.ImprimeLoiHes();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        // The paper gives the window's digits.
        EXPECT_GE(LigneAvec(lignes, {Texte(281), QStringLiteral(" : ") + cv}), 0);
        EXPECT_GE(LigneAvec(lignes, {Texte(280), QStringLiteral(" : ") + ca}), 0);
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// Each law window as a person sees it, in each built-in language, in millimetres and in
// degrees: no caption cut, no control over another, every control inside the window; Enter
// leads from field to field to Calculer; the paper's parameter block, read back from its PDF,
// carries the typed values with the window's units and the window's results.
TEST_F(Fenetres, PagesLisiblesEtPapiersCommeLaFenetre)
{
    struct Champ {
        const char* nom;
        const char* valeur;
        int legendeMm, legendeDeg, suite; // the paper's caption: a text, a blank, text `suite`
        bool unite;                       // the paper repeats the unit the window shows
        int suiteMm = -1;                 // in mm, when it differs from `suite`
    };
    struct Montre {
        const char* label;
        int legende;
    };
    struct Fenetre {
        const char* nom;
        std::function<QWidget*()> ouvre;
        std::vector<Champ> champs;
        std::vector<Montre> resultats;
        Commande* imprime;
    };
    const Fenetre fenetres[] = {
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
         {{"Text1", "90", 270, 270, 0, true}, {"Text2", "45", 614, 615, 0, true}, {"Text4", "60", 172, 172, 0, true}},
         {{"Label11", 281}, {"Label12", 280}, {"Label15", 222}, {"Label16", 223}}, &Services.ImprimeLoiHes},
        {"Liquide", [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         {{"Text1", "120", 270, 270, 0, true}, {"Text2", "90", 614, 615, 0, true}, {"Text3", "0.5", 616, 616, 0, false},
          {"Text4", "60", 172, 172, 0, true}},
         {{"Label11", 281}, {"Label12", 280}, {"Label15", 222}, {"Label16", 617}, {"Label25", 618}},
         &Services.ImprimeLoisLiq},
        {"MSHDis", [] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<QWidget*>(LoiMSHDis::Chargee()); },
         {{"Text1", "60", 626, 626, 0, true}, {"Text2", "120", 627, 627, 0, true}, {"Text3", "30", 614, 615, 0, true},
          {"Text4", "50", 172, 172, 0, true}},
         {{"Label11", 281}, {"Label12", 280}, {"Label15", 222}, {"Label16", 223}}, &Services.ImprimeLoiMSHDis},
        {"AvanceRapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
         {{"Text1", "120", 270, 270, 385, true}, {"Text2", "60", 270, 270, 612, true}, {"Text3", "45", 624, 615, 385, true, 0},
          {"Text4", "40.5", 625, 615, 612, true, 0}, {"Text5", "100", 172, 172, 0, true}},
         {{"Label11", 281}, {"Label12", 280}, {"Label15", 222}, {"Label16", 223}, {"Label22", 222}, {"Label25", 223}},
         &Services.ImprimeLoiSpe},
        {"LoiMouv", [] { QuelLoi::Image13_Click(); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         {{"Text0", "0.5", 522, 522, 0, false}, {"Text1", "90", 270, 270, 0, true}, {"Text2", "0", 404, 188, 0, true},
          {"Text3", "30", 405, 189, 0, true}, {"Text4", "60", 172, 172, 0, true}},
         {{"Label12", 281}, {"Label13", 280}, {"Label17", 222}, {"Label16", 223}}, &Services.ImprimeLoiMouv},
    };
    // The label shown right of a control on its grid row (its unit), or none.
    const auto aDroite = [](QWidget* w) -> QLabel* {
        for (QGridLayout* g : w->window()->findChildren<QGridLayout*>()) {
            const int i = g->indexOf(w);
            if (i < 0)
                continue;
            int r, c, h, l;
            g->getItemPosition(i, &r, &c, &h, &l);
            QLayoutItem* voisin = g->itemAtPosition(r, c + l);
            return voisin ? qobject_cast<QLabel*>(voisin->widget()) : nullptr;
        }
        return nullptr;
    };
    // The paper's lines "<caption>   : <value> <unit>" from line `depuis` on: the value and the
    // unit of the first, and the line after it; -1 when none.
    const auto valeurImprimee = [](const QStringList& lignes, const QString& legende, int depuis, QString* valeur,
                                   QString* unite) {
        const QRegularExpression forme(QStringLiteral("^\\s*") + QRegularExpression::escape(legende)
                                       + QStringLiteral("\\s+: (\\S+)(?: (.*\\S))?\\s*$"));
        for (int i = std::max(depuis, 0); i < lignes.size(); ++i)
            if (const auto m = forme.match(lignes[i]); m.hasMatch()) {
                *valeur = m.captured(1);
                *unite = m.captured(2);
                return i + 1;
            }
        return -1;
    };
    // What each paper must say, taken from its window as it was printed.
    struct LigneAttendue {
        QString legende, valeur, unite;
        bool arrondie; // a result, rounded on paper
    };
    struct PapierAttendu {
        std::string trace;
        std::vector<LigneAttendue> lignes;
    };
    std::vector<PapierAttendu> attendus;
    ImpressionPdf pdf;
    const QString langues[] = {QStringLiteral("Français"), QStringLiteral("Español"), QStringLiteral("English")};
    for (const QString& langue : langues) {
        Etat.LangueTravail = langue;
        ChargeTextes();
        ASSERT_EQ(Etat.LangueTravail, langue);
        const bool papier = langue == langues[std::size(langues) - 1];
        for (const Fenetre& fenetre : fenetres) {
            for (const bool millimetres : {true, false}) {
                SCOPED_TRACE((langue + QLatin1Char(' ') + QLatin1String(fenetre.nom) + (millimetres ? " mm" : " degrees"))
                                 .toStdString());
                QWidget* f = fenetre.ouvre();
                ASSERT_NE(f, nullptr);
                f->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
                // Clicked on its round, where a person clicks it.
                QRadioButton* unite = f->findChild<QRadioButton*>(millimetres ? QStringLiteral("Option1")
                                                                               : QStringLiteral("Option2"));
                ASSERT_NE(unite, nullptr);
                QTest::mouseClick(unite, Qt::LeftButton, {}, QPoint(unite->height() / 2, unite->height() / 2));
                ASSERT_TRUE(unite->isChecked());
                QApplication::processEvents();

                // What shows: each control whole, inside the window, over no other.
                std::vector<QWidget*> vus;
                for (QWidget* w : f->findChildren<QWidget*>())
                    if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w)
                                           || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)))
                        vus.push_back(w);
                ASSERT_FALSE(vus.empty());
                for (QWidget* w : vus) {
                    const QString nom = w->objectName();
                    const QRect ou(w->mapTo(f, QPoint(0, 0)), w->size());
                    EXPECT_TRUE(f->rect().contains(ou)) << nom.toStdString();
                    EXPECT_EQ(w->visibleRegion(), QRegion(w->rect())) << nom.toStdString() << " partly hidden";
                    if (const QLabel* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()
                                                                      && !l->text().contains(QLatin1Char('\n')))
                        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                            << nom.toStdString() << " \"" << l->text().toStdString() << "\" cut";
                    for (QWidget* autre : vus)
                        if (autre != w && !w->isAncestorOf(autre) && !autre->isAncestorOf(w))
                            EXPECT_FALSE(ou.intersects(QRect(autre->mapTo(f, QPoint(0, 0)), autre->size())))
                                << nom.toStdString() << " over " << autre->objectName().toStdString();
                }
                if (!papier) {
                    // The same window shows the other unit next.
                    if (!millimetres) {
                        for (const Commande& ferme : Services.FermeturesFenetres)
                            ferme();
                        QApplication::processEvents();
                    }
                    continue;
                }

                // Typed as a person types, Enter after each value: the next field, then Calculer.
                for (size_t i = 0; i < fenetre.champs.size(); ++i) {
                    QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(fenetre.champs[i].nom));
                    ASSERT_NE(champ, nullptr);
                    QTest::mouseClick(champ, Qt::LeftButton);
                    champ->selectAll();
                    QTest::keyClicks(champ, QString::fromLatin1(fenetre.champs[i].valeur));
                    QTest::keyClick(champ, Qt::Key_Return);
                    const QString suivant = i + 1 < fenetre.champs.size()
                                                ? QString::fromLatin1(fenetre.champs[i + 1].nom)
                                                : QStringLiteral("Calculer");
                    ASSERT_TRUE(QApplication::focusWidget()) << fenetre.champs[i].nom;
                    EXPECT_EQ(QApplication::focusWidget()->objectName(), suivant) << fenetre.champs[i].nom;
                }
                QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
                EXPECT_TRUE(DialoguesScriptes::Messages().empty());
                (*fenetre.imprime)();
                PapierAttendu papierAttendu{(langue + QLatin1Char(' ') + QLatin1String(fenetre.nom)
                                             + (millimetres ? " mm" : " degrees"))
                                                .toStdString(),
                                            {}};
                // The typed values under the paper's captions, with the window's units.
                for (const Champ& c : fenetre.champs) {
                    QString legende = Texte(millimetres ? c.legendeMm : c.legendeDeg);
                    if (const int suite = millimetres && c.suiteMm >= 0 ? c.suiteMm : c.suite)
                        legende += QLatin1Char(' ') + Texte(suite);
                    const QLabel* u = aDroite(f->findChild<QLineEdit*>(QString::fromLatin1(c.nom)));
                    papierAttendu.lignes.push_back(
                        {legende, QString::fromLatin1(c.valeur), c.unite && u ? u->text() : QString(), false});
                }
                // The results as the window shows them, with its units, in its order.
                for (const Montre& r : fenetre.resultats) {
                    QLabel* montre = f->findChild<QLabel*>(QString::fromLatin1(r.label));
                    ASSERT_NE(montre, nullptr) << r.label;
                    const QLabel* u = aDroite(montre);
                    papierAttendu.lignes.push_back({Texte(r.legende), montre->text(), u ? u->text() : QString(), true});
                }
                attendus.push_back(papierAttendu);
                ASSERT_EQ(pdf.Fichiers().size(), static_cast<qsizetype>(attendus.size()));
                for (const Commande& ferme : Services.FermeturesFenetres)
                    ferme();
                QApplication::processEvents();
            }
        }
    }

    // The papers read back: the parameter block of each on its first page.
    const auto papiers = PapiersLus(pdf.Fichiers());
    ASSERT_EQ(papiers.size(), attendus.size());
    for (size_t n = 0; n < attendus.size(); ++n) {
        SCOPED_TRACE(attendus[n].trace);
        ASSERT_FALSE(papiers[n].empty());
        const QStringList& lignes = papiers[n][0];
        EXPECT_GE(LigneAvec(lignes, {Texte(138)}), 0);
        int depuis = 0;
        for (const LigneAttendue& l : attendus[n].lignes) {
            QString valeur, unite;
            const int trouvee = valeurImprimee(lignes, l.legende, l.arrondie ? depuis : 0, &valeur, &unite);
            ASSERT_GE(trouvee, 0) << l.legende.toStdString();
            EXPECT_EQ(unite, l.unite) << l.legende.toStdString();
            if (!l.arrondie) {
                EXPECT_EQ(valeur, l.valeur) << l.legende.toStdString();
                continue;
            }
            depuis = trouvee;
            bool nombre = false, nombreMontre = false;
            const double imprime = valeur.toDouble(&nombre), vu = l.valeur.toDouble(&nombreMontre);
            ASSERT_TRUE(nombre && nombreMontre) << valeur.toStdString() << " / " << l.valeur.toStdString();
            const int decimales = valeur.contains(QLatin1Char('.')) ? int(valeur.size() - valeur.indexOf('.') - 1) : 0;
            EXPECT_LE(std::fabs(imprime - vu), 0.5 * std::pow(10.0, -decimales) + 1e-12)
                << l.legende.toStdString() << ": " << valeur.toStdString() << " / " << l.valeur.toStdString();
            EXPECT_NE(imprime, 0) << l.legende.toStdString();
        }
    }
}

// Absurd values typed in each law window: refused with the message that names the range,
// the law not computed.
TEST_F(Fenetres, ValeursAbsurdesRefusees)
{
    struct Famille {
        const char* nom;
        std::function<QWidget*()> ouvre;
        std::vector<std::pair<const char*, const char*>> valides;
    };
    const Famille familles[] = {
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
         {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "60"}}},
        {"Liquide", [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}}},
        {"MSHDis", [] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<QWidget*>(LoiMSHDis::Chargee()); },
         {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", "50"}}},
        {"AvanceRapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
         {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}}},
        {"LoiMouv", [] { QuelLoi::Image13_Click(); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         {{"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", "60"}}},
        {"MSH", [] { ChoixQuelLoiSpe(QStringLiteral("MSH")); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         {{"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", "60"}}},
        {"MSHC20", [] { QuelLoiSpe::Image4_Click(); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         {{"Text1", "120"}, {"Text2", "10"}, {"Text3", "60"}, {"Text4", "100"}}},
    };
    const struct {
        const char* famille;
        const char* champ;
        const char* texte;
        QString message;
    } cas[] = {
        {"Hesser", "Text4", "1e308", Texte(712)},   {"Hesser", "Text4", "nan", Texte(712)},
        {"Hesser", "Text2", "1e20", Texte(712)},    {"Hesser", "Text1", "abc", Texte(713)},
        {"Liquide", "Text4", "-60", Texte(712)},    {"Liquide", "Text2", "inf", Texte(712)},
        {"MSHDis", "Text4", "1e20", Texte(712)},    {"MSHDis", "Text3", "nan", Texte(712)},
        {"MSHDis", "Text1", "1e9", Texte(712)},     {"AvanceRapide", "Text5", "1e308", Texte(712)},
        {"AvanceRapide", "Text1", "abc", Texte(712)}, {"LoiMouv", "Text4", "1e20", Texte(712)},
        {"LoiMouv", "Text3", "-1e308", Texte(712)}, {"LoiMouv", "Text1", "inf", Texte(713)},
        // A speed that only passes "greater than 0"; a rotation backwards; a C that is no number.
        {"Hesser", "Text4", "1e-300", Texte(712)},  {"LoiMouv", "Text4", "1e-300", Texte(712)},
        {"Hesser", "Text1", "-90", Texte(713)},     {"LoiMouv", "Text0", ",5", Texte(1922).arg(",5", "0", "1") + NoteVirgule(",5").Redige()},
        {"LoiMouv", "Text0", "1.5", Texte(1922).arg("1.5", "0", "1")},
        // The indexing angle: with its range, whether negative, no number or too small for a point.
        {"MSH", "Text1", "-3", Texte(713)},         {"MSH", "Text1", "abc", Texte(713)},
        {"MSH", "Text1", "1e-300", Texte(712)},     {"MSH", "Text4", "0", Texte(69)},
        // A zero speed names the speed in every window, not the indexing angle.
        {"Hesser", "Text4", "0", Texte(69)},        {"Liquide", "Text4", "0", Texte(69)},
        {"MSHDis", "Text4", "0", Texte(69)},        {"AvanceRapide", "Text5", "0", Texte(69)},
        {"Liquide", "Text2", "0", Texte(69)},       {"MSHDis", "Text3", "0", Texte(69)},
        {"AvanceRapide", "Text4", "0", Texte(69)},
        // An empty required value is said to be empty.
        {"AvanceRapide", "Text2", "", Texte(1920)}, {"Hesser", "Text4", "", Texte(1920)},
        // The fast advance: angles 0 to 360 whatever the wrong text, a stroke as a stroke.
        {"AvanceRapide", "Text1", "-3", Texte(712)}, {"AvanceRapide", "Text2", "361", Texte(712)},
        {"AvanceRapide", "Text3", "1e20", Texte(712)}, {"MSHDis", "Text2", "-3", Texte(712)},
        // A decimal comma: the range, and that the decimal separator is the point.
        {"LoiMouv", "Text4", "3,5", Texte(712) + QLatin1Char(' ') + Texte(1963)},
        {"MSHDis", "Text3", "0,5", Texte(712) + QLatin1Char(' ') + Texte(1963)},
        // The end where the motion starts: no motion, said on the end position.
        {"MSHC20", "Text3", "10", Texte(1962) + QLatin1Char('\n') + Texte(102)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.famille) + " " + c.champ + " = " + c.texte);
        const Famille* famille = nullptr;
        for (const Famille& f : familles)
            if (std::string(f.nom) == c.famille)
                famille = &f;
        ASSERT_NE(famille, nullptr);
        QWidget* f = famille->ouvre();
        ASSERT_NE(f, nullptr);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        for (const auto& [nom, valeur] : famille->valides)
            f->findChild<QLineEdit*>(QString::fromLatin1(nom))->setText(QString::fromLatin1(valeur));
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(c.champ));
        ASSERT_NE(champ, nullptr);
        champ->setFocus();
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
        ASSERT_FALSE(DialoguesScriptes::Messages().empty());
        // Named by the field's caption, the focus back on the field.
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages().front().texte, c.message, champ, &raison))
            << raison.toStdString();
        EXPECT_FALSE(TravailCourant(f));
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// Each law window's bounds, typed then left by Tab, then computed: a value is refused once
// as it is left, with the same words Calculate gives it, and a bound that holds passes both.
TEST_F(Fenetres, BornesDitesALaSortieCommeAuCalcul)
{
    struct Famille {
        std::function<QWidget*()> ouvre;
        std::vector<std::pair<const char*, const char*>> valides;
    };
    const std::map<std::string, Famille> familles = {
        {"Hesser", {[] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
                    {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "60"}}}},
        {"Liquide", {[] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
                     {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}}}},
        {"MSHDis", {[] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<QWidget*>(LoiMSHDis::Chargee()); },
                    {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", "50"}}}},
        {"AvanceRapide", {[] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
                          {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}}}},
    };
    const auto e = [](const char* t) { return Texte(712).arg(QString::fromLatin1(t), "0.2", "0.8"); };
    const struct {
        const char* famille;
        const char* champ;
        const char* texte;
        QString refus; // empty: accepted at Tab and computed
    } cas[] = {
        // The liquid law's eccentricity: 0.2 to 0.8 both ends, one range for every wrong text.
        {"Liquide", "Text3", "0.2", {}},
        {"Liquide", "Text3", "0.8", {}},
        {"Liquide", "Text3", "0.19", e("0.19")},
        {"Liquide", "Text3", "0.81", e("0.81")},
        {"Liquide", "Text3", "1.5", e("1.5")},
        {"Liquide", "Text3", "1x0", e("1x0")},
        {"Liquide", "Text1", "1x0", Texte(713).arg("1x0", "0", "32767")},
        {"Hesser", "Text1", "1x0", Texte(713).arg("1x0", "0", "32767")},
        {"Hesser", "Text4", "20000", Texte(712).arg("20000", "0.01", "10000")},
        {"MSHDis", "Text1", "361", Texte(712).arg("361", "0", "360")},
        {"MSHDis", "Text4", "1x0", Texte(712).arg("1x0", "0.01", "10000")},
        {"AvanceRapide", "Text2", "-1", Texte(712).arg("-1", "0", "360")},
        {"AvanceRapide", "Text5", "1x0", Texte(712).arg("1x0", "0.01", "10000")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.famille) + " " + c.champ + " = " + c.texte);
        const Famille& famille = familles.at(c.famille);
        QWidget* f = famille.ouvre();
        ASSERT_NE(f, nullptr);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        for (const auto& [nom, valeur] : famille.valides)
            f->findChild<QLineEdit*>(QString::fromLatin1(nom))->setText(QString::fromLatin1(valeur));
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(c.champ));
        ASSERT_NE(champ, nullptr);
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Backspace);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        QTest::keyClick(champ, Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (c.refus.isEmpty())
            EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << TexteDesMessages().toStdString();
        else {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages().front().texte, c.refus, champ, &raison))
                << raison.toStdString();
            EXPECT_EQ(champ->selectedText(), QString::fromLatin1(c.texte));
        }
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
        EXPECT_EQ(TravailCourant(f), c.refus.isEmpty());
        if (c.refus.isEmpty())
            EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << TexteDesMessages().toStdString();
        else {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages().front().texte, c.refus, champ, &raison))
                << raison.toStdString();
        }
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// An angle between two rows of the step (17.3 degrees at 1 point a degree) is said as it is
// left, once, in the words Calculate uses, the person going on; Calculate refuses it, the
// focus on it. The step made 10 takes it: said no more, and the window computes its 173 rows.
TEST_F(Fenetres, UnAngleEntreDeuxLignesDuPasEstDitEtRefuse)
{
    DonneTexte(2262, QStringLiteral("angle %1 at %2: a multiple of %3 (%4)."));
    DonneTexte(2261, QStringLiteral("%1/%2"));
    DonneTexte(2263, QStringLiteral(" At %1 it is whole."));
    struct Famille {
        std::function<ModeleFenetreLoi*()> ouvre;
        std::vector<std::pair<const char*, const char*>> valides;
    };
    const std::map<std::string, Famille> familles = {
        {"standard", {[] { QuelLoi::Image13_Click(); return static_cast<ModeleFenetreLoi*>(LoiMouv::Chargee()); },
                      {{"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", "60"}}}},
        {"Hesser", {[] { QuelLoiSpe::Image10_Click(); return static_cast<ModeleFenetreLoi*>(LoiHes::Chargee()); },
                    {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "60"}}}},
        {"Liquide", {[] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<ModeleFenetreLoi*>(LoisLiq::Chargee()); },
                     {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}}}},
        {"MSHDis", {[] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<ModeleFenetreLoi*>(LoiMSHDis::Chargee()); },
                    {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", "50"}}}},
        {"AvanceRapide", {[] { QuelLoiSpe::Image1_Click(); return static_cast<ModeleFenetreLoi*>(LoiSpe::Chargee()); },
                          {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}}}},
    };
    const struct {
        const char* famille;
        const char* champ;
        const char* texte;
        int lignes; // at 10 points a degree
    } cas[] = {
        {"standard", "Text1", "17.3", 173},  {"Hesser", "Text1", "17.3", 173}, {"Liquide", "Text1", "120.3", 1203},
        {"MSHDis", "Text1", "60.3", 1803},   {"MSHDis", "Text2", "120.7", 1807},
        {"AvanceRapide", "Text1", "120.3", 1203},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.famille) + " " + c.champ + " = " + c.texte);
        const Famille& famille = familles.at(c.famille);
        ModeleFenetreLoi* f = famille.ouvre();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        for (const auto& [nom, valeur] : famille.valides)
            f->findChild<QLineEdit*>(QString::fromLatin1(nom))->setText(QString::fromLatin1(valeur));
        ASSERT_EQ(f->Combo1->currentText(), QStringLiteral("1"));
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(c.champ));
        ASSERT_NE(champ, nullptr);
        const double angle = QString::fromLatin1(c.texte).toDouble();
        const QString refus = Texte(2262).arg(QString::fromLatin1(c.texte), QStringLiteral("1"), QStringLiteral("1"),
                                              Texte(2261).arg(QString::number(std::floor(angle)),
                                                              QString::number(std::ceil(angle))))
                              + Texte(2263).arg(10);
        Clique(champ);
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        DialoguesScriptes::Efface();
        QTest::keyClick(champ, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << TexteDesMessages().toStdString();
        EXPECT_EQ(DialoguesScriptes::Messages().front().texte, MessageDuChamp(LegendeChamp(champ), refus));
        // Not held: the person goes where they went.
        EXPECT_NE(Focus(), champ);
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_FALSE(TravailCourant(f));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << TexteDesMessages().toStdString();
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages().front().texte, refus, champ, &raison))
            << raison.toStdString();
        EXPECT_EQ(Focus(), champ);
        // The step made 10 takes it, said no more as the step is left.
        DialoguesScriptes::Efface();
        // Picked in the opened list: one step chosen, none passed through on the way.
        Clique(f->Combo1);
        QApplication::processEvents();
        ASSERT_TRUE(f->Combo1->view()->isVisible());
        for (int i = f->Combo1->currentIndex(); i < f->Combo1->findText(QStringLiteral("10")); ++i)
            QTest::keyClick(f->Combo1->view(), Qt::Key_Down);
        QTest::keyClick(f->Combo1->view(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(f->Combo1->currentText(), QStringLiteral("10"));
        Clique(champ);
        QTest::keyClick(champ, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << TexteDesMessages().toStdString();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << TexteDesMessages().toStdString();
        ASSERT_TRUE(TravailCourant(f));
        ASSERT_NE(f->LoiGardee(), nullptr);
        EXPECT_EQ(f->LoiGardee()->NbPoints, c.lignes);
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// After a field's caption and the language's colon, the message goes on in lower case, and a
// count reads right at 1 as at 10 ("points per degree: 1"): in each language, a letter typed
// as the start position and an angle between two rows of the step.
TEST_F(Fenetres, LeMessageSuitLaLegendeEnMinusculesDansChaqueLangue)
{
    const LangueRetablie retablie;
    const struct {
        const char* langue;
        const char* lettre;  // "x" as the start position, the message's first words
        const char* aUn;     // 17.3° at 1 point a degree
        const char* aDix;    // 17.35° at 10
    } langues[] = {
        {"Français", "valeur refusée : « x ».",
         "l'angle 17.3° ne fait pas un nombre entier de points (points par degré : 1) : il doit être un multiple de 1° "
         "(17° ou 18°). À 10 points par degré, le nombre de points est entier.",
         "l'angle 17.35° ne fait pas un nombre entier de points (points par degré : 10) : il doit être un multiple de "
         "0.1° (17.3° ou 17.4°)."},
        {"English", "value refused: \"x\".",
         "the angle 17.3° is not a whole number of points (points per degree: 1): it must be a multiple of 1° (17° or "
         "18°). At 10 points per degree the number of points is whole.",
         "the angle 17.35° is not a whole number of points (points per degree: 10): it must be a multiple of 0.1° "
         "(17.3° or 17.4°)."},
        {"Español", "valor rechazado: «x».",
         "el ángulo 17.3° no es un número entero de puntos (puntos por grado: 1): debe ser un múltiplo de 1° (17° o "
         "18°). A 10 puntos por grado, el número de puntos es entero.",
         "el ángulo 17.35° no es un número entero de puntos (puntos por grado: 10): debe ser un múltiplo de 0.1° "
         "(17.3° o 17.4°)."},
    };
    const auto quitte = [](QLineEdit* champ, const QString& texte) {
        Clique(champ);
        champ->selectAll();
        QTest::keyClicks(champ, texte);
        DialoguesScriptes::Efface();
        QTest::keyClick(champ, Qt::Key_Tab);
        QCoreApplication::processEvents();
        return DialoguesScriptes::Messages().size() == 1 ? DialoguesScriptes::Messages().front().texte
                                                          : TexteDesMessages();
    };
    for (const auto& l : langues) {
        SCOPED_TRACE(l.langue);
        Etat.LangueTravail = QString::fromUtf8(l.langue);
        ChargeTextes();
        QuelLoi::Image13_Click();
        LoiMouv* f = LoiMouv::Chargee();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        for (const auto& [nom, valeur] : {std::pair{"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", "60"}})
            f->findChild<QLineEdit*>(QString::fromLatin1(nom))->setText(QString::fromLatin1(valeur));
        QLineEdit* debut = f->findChild<QLineEdit*>(QStringLiteral("Text2"));
        QLineEdit* angle = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
        const QString apres = Texte(808) + QLatin1Char(' ');
        const QString lettre = quitte(debut, QStringLiteral("x"));
        EXPECT_TRUE(lettre.startsWith(Texte(404) + apres + QString::fromUtf8(l.lettre))) << lettre.toStdString();
        debut->setText(QStringLiteral("0"));
        EXPECT_EQ(quitte(angle, QStringLiteral("17.3")).toStdString(),
                  (LegendeChamp(angle) + apres + QString::fromUtf8(l.aUn)).toStdString());
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("10")));
        EXPECT_EQ(quitte(angle, QStringLiteral("17.35")).toStdString(),
                  (LegendeChamp(angle) + apres + QString::fromUtf8(l.aDix)).toStdString());
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// The printed law read back from its PDF: units after a blank, the window's peaks,
// the listing's values under their headings.
TEST_F(Fenetres, LoiImprimeeLueCommeLaFenetre)
{
    for (const bool millimetres : {true, false}) {
        SCOPED_TRACE(millimetres);
        ImpressionPdf pdf;
        QuelLoi::Image13_Click();
        LoiMouv* f = LoiMouv::Chargee();
        ASSERT_TRUE(f);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        // The unit first: choosing it starts the entry again.
        QTest::mouseClick(millimetres ? f->Option1 : f->Option2, Qt::LeftButton);
        ASSERT_TRUE((millimetres ? f->Option1 : f->Option2)->isChecked());
        for (const auto& [champ, texte] : {std::pair{f->Text1, "90"}, std::pair{f->Text2, "0"},
                                           std::pair{f->Text3, "30"}, std::pair{f->Text4, "60"}}) {
            QTest::mouseClick(champ, Qt::LeftButton);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(texte));
        }
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(TravailCalcule(LoiMouv::Chargee()));
        Services.ImprimeLoiMouv();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);

        const QRegularExpression colle(QStringLiteral("[0-9.](mm|m/s|rad/s)"));
        for (const QString& l : lignes)
            EXPECT_FALSE(colle.match(l).hasMatch()) << l.toStdString();
        const QString unite = millimetres ? QStringLiteral(" m/s") : QStringLiteral(" rad/s");
        const int vitesse = LigneAvec(lignes, {Texte(222), QStringLiteral(" : ") + f->Label17->text() + unite});
        EXPECT_GE(vitesse, 0) << f->Label17->text().toStdString();
        const int acceleration = LigneAvec(lignes, {Texte(223), QStringLiteral(" : ") + f->Label16->text() + unite});
        EXPECT_GE(acceleration, 0) << f->Label16->text().toStdString();

        // The listing: each value stands under its heading, and reads the window's grid.
        const QStringList entetes = {Texte(155), Texte(240), Texte(157), Texte(241)};
        const int entete = LigneAvec(lignes, entetes);
        ASSERT_GE(entete, 0);
        std::vector<std::pair<int, int>> titres;
        int depuis = 0;
        for (const QString& e : entetes) {
            const int p = static_cast<int>(lignes[entete].indexOf(e, depuis));
            titres.push_back({p, p + static_cast<int>(e.size())});
            depuis = titres.back().second;
        }
        int rangees = 0;
        int premierPoint = -1;
        for (int i = entete + 1; i < lignes.size() && rangees < 40; ++i) {
            const QStringList champs = lignes[i].simplified().split(' ');
            bool nombres = champs.size() == 4;
            for (const QString& c : champs) {
                bool ok = false;
                c.toDouble(&ok);
                nombres = nombres && ok;
            }
            if (!nombres)
                continue;
            for (int k = 0; k < 4; ++k) {
                const int debut = ColonneChamp(lignes[i], k), fin = debut + static_cast<int>(champs[k].size());
                EXPECT_TRUE(debut < titres[k].second && fin > titres[k].first) << lignes[i].toStdString();
            }
            const int point = CInt(champs[0].toDouble());
            if (premierPoint < 0)
                premierPoint = point;
            // The grid lists from point 0, in column 1: the paper reads it row for column.
            EXPECT_EQ(f->Grille1->TextMatrix(0, point + 1).toDouble(), champs[0].toDouble());
            for (int k = 1; k < 4; ++k) {
                const double attendu = f->Grille1->TextMatrix(k, point + 1).toDouble();
                EXPECT_NEAR(champs[k].toDouble(), attendu, 0.0005 + 1e-9) << lignes[i].toStdString();
            }
            ++rangees;
        }
        EXPECT_EQ(rangees, 40);
        // The listing starts at the first point of the law, at 0.
        EXPECT_EQ(premierPoint, 0);
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// What a law window saves as a point file, the readers read back: a fast advance 120/5/90/81
// at 2 points per degree reaches accelerations of some thousands, which the cam windows' and
// drum indexer's reader took for out of range. A law whose values leave the readers' range
// is not written: the window says which line and value, and the range.
TEST_F(Fenetres, LeFichierDeLoiEnregistreEstLuParLesLecteurs)
{
    QuelLoiSpe::Image1_Click();
    LoiSpe* f = LoiSpe::Chargee();
    ASSERT_TRUE(f);
    const char* valeurs[] = {"120", "5", "90", "81", "100"};
    QLineEdit* champs[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5};
    for (int i = 0; i < 5; ++i)
        champs[i]->setText(valeurs[i]);
    f->Combo1->setCurrentText("2");
    f->Calculer->click();
    ASSERT_TRUE(TravailCalcule(LoiSpe::Chargee())) << (DialoguesScriptes::Messages().empty() ? "" : DialoguesScriptes::Messages().back().texte.toStdString());
    double pic = 0;
    for (const PointCinematique& p : f->LoiGardee()->Normalises)
        pic = std::max(pic, std::fabs(p.Acceleration));
    EXPECT_GT(pic, 1000);
    f->Option3->setChecked(true);
    DialoguesScriptes::Efface();
    const QByteArray ecrit = Sauve(Services.EnregistreLoiSpe, QStringLiteral("avance.Lmi"));
    ASSERT_FALSE(ecrit.isEmpty());
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    // The reader of the cam windows and of the drum indexer takes it whole.
    EXPECT_EQ(ChargeFichierLoi(programme.dossier.Fichier(QStringLiteral("Profils/avance.Lmi"))), QString());

    // A law beyond the range is said at save, naming its line, value and the range.
    std::vector<PointCinematique> points(3);
    points[2].Acceleration = -2e6;
    const QString refus = RefusFichierLoi(points, 2);
    EXPECT_EQ(refus, Texte(895).arg("3", TexteInvariant(-2e6), "-1000000", "1000000"));
    points[2].Acceleration = -1e6;
    EXPECT_EQ(RefusFichierLoi(points, 2), QString());
}

namespace {

// A law window of the table below: how it opens, its inputs, its print and save services.
struct FenetreUnites {
    const char* nom;
    std::function<QWidget*()> ouvre;
    std::vector<std::pair<const char*, const char*>> champs;
    Commande* imprime;
    Commande* enregistre;
    const char* vitesse; // the label of the largest velocity
};

// vitesse: the speed typed, in rpm (a literal).
std::vector<FenetreUnites> FenetresAUnites(const char* n)
{
    return {
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
         {{"Text1", "90"}, {"Text2", "45"}, {"Text4", n}}, &Services.ImprimeLoiHes, &Services.EnregistreLoiHes,
         "Label15"},
        {"Liquide", [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", n}}, &Services.ImprimeLoisLiq,
         &Services.EnregistreLoisLiq, "Label15"},
        {"MSHDis", [] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<QWidget*>(LoiMSHDis::Chargee()); },
         {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", n}}, &Services.ImprimeLoiMSHDis,
         &Services.EnregistreLoiMSHDis, "Label15"},
        {"AvanceRapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
         {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", n}},
         &Services.ImprimeLoiSpe, &Services.EnregistreLoiSpe, "Label15"},
        {"LoiMouv", [] { QuelLoi::Image13_Click(); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         {{"Text0", "0.5"}, {"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", n}},
         &Services.ImprimeLoiMouv, &Services.EnregistreLoiMouv, "Label17"},
    };
}

void TapeChamps(QWidget* f, const std::vector<std::pair<const char*, const char*>>& champs)
{
    for (const auto& [nom, texte] : champs) {
        auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
        ASSERT_NE(champ, nullptr) << nom;
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
}

void CliqueUnite(QWidget* f, bool millimetres)
{
    auto* unite = f->findChild<QRadioButton*>(millimetres ? QStringLiteral("Option1") : QStringLiteral("Option2"));
    ASSERT_NE(unite, nullptr);
    QTest::mouseClick(unite, Qt::LeftButton, {}, QPoint(unite->height() / 2, unite->height() / 2));
    ASSERT_TRUE(unite->isChecked());
}

} // namespace

// The unit is an input: a law computed in degrees and then switched to millimetres shows no
// current result (greyed), and neither prints nor saves the degree results under the metric units; computed
// again, the paper gives the millimetre law (MSH 60/120°, stroke 30, 50 rpm: 0.249 m/s, not
// the 4.345 rad/s of the degree law) with the window's own numbers.
TEST_F(Fenetres, UnChangementDUniteRendLesResultatsPerimes)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    for (const FenetreUnites& fenetre : FenetresAUnites("50")) {
        SCOPED_TRACE(fenetre.nom);
        QWidget* f = fenetre.ouvre();
        ASSERT_NE(f, nullptr);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        CliqueUnite(f, false);
        TapeChamps(f, fenetre.champs);
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
        auto* grille = f->findChild<Grille*>(QStringLiteral("Grille"));
        ASSERT_NE(grille, nullptr);
        ASSERT_GT(grille->Cols(), 2);
        auto* vitesse = f->findChild<QLabel*>(QString::fromLatin1(fenetre.vitesse));
        ASSERT_NE(vitesse, nullptr);
        const double degres = Val(vitesse->text());
        ASSERT_GT(degres, 0);

        CliqueUnite(f, true);
        // Nothing of the degree law shows as current beside the millimetre captions.
        EXPECT_FALSE(vitesse->isEnabled());
        EXPECT_FALSE(grille->isEnabled());
        // Print and Save refuse: the results are not those of the inputs shown.
        {
            ImpressionPdf pdf;
            DialoguesScriptes::Efface();
            (*fenetre.imprime)();
            EXPECT_TRUE(pdf.Fichiers().empty());
            ASSERT_FALSE(DialoguesScriptes::Messages().empty());
            EXPECT_EQ(DialoguesScriptes::Messages().back().texte, Texte(TexteCalculerDAbord));
            DialoguesScriptes::Efface();
            const QString chemin = programme.dossier.Fichier(QStringLiteral("Profils/unites.Txt"));
            DialoguesScriptes::AjouteFichier(chemin);
            (*fenetre.enregistre)();
            EXPECT_FALSE(QFileInfo::exists(chemin));
            ASSERT_FALSE(DialoguesScriptes::Messages().empty());
            EXPECT_EQ(DialoguesScriptes::Messages().back().texte, Texte(TexteCalculerDAbord));
        }

        // Computed again in millimetres: the paper reads the window, in m/s.
        TapeChamps(f, fenetre.champs);
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
        ASSERT_FALSE(vitesse->text().isEmpty());
        const double metres = Val(vitesse->text());
        if (QLatin1String(fenetre.nom) == QLatin1String("MSHDis")) {
            EXPECT_NEAR(degres, 4.345, 0.001);
            EXPECT_NEAR(metres, 0.249, 0.001);
        }
        ImpressionPdf pdf;
        (*fenetre.imprime)();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int ligne = LigneAvec(lignes, {Texte(222), QStringLiteral(" : ")});
        ASSERT_GE(ligne, 0);
        EXPECT_TRUE(lignes[ligne].contains(QStringLiteral(" m/s"))) << lignes[ligne].toStdString();
        EXPECT_FALSE(lignes[ligne].contains(QStringLiteral("rad/s"))) << lignes[ligne].toStdString();
        const QString imprime = lignes[ligne].section(QStringLiteral(" : "), 1).trimmed().section(' ', 0, 0);
        EXPECT_NEAR(Val(imprime), metres, 0.0005 + 1e-9) << lignes[ligne].toStdString();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// Each grid cell shown whole: a column widens to its longest value, as on paper
// (10000 rpm over a short angle gives accelerations of many digits).
TEST_F(Fenetres, LaGrilleMontreChaqueValeurEntiere)
{
    for (const FenetreUnites& fenetre : FenetresAUnites("10000")) {
        SCOPED_TRACE(fenetre.nom);
        QWidget* f = fenetre.ouvre();
        ASSERT_NE(f, nullptr);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        CliqueUnite(f, true);
        TapeChamps(f, fenetre.champs);
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
        auto* grille = f->findChild<Grille*>(QStringLiteral("Grille"));
        ASSERT_NE(grille, nullptr);
        ASSERT_GT(grille->Cols(), 2);
        const QFontMetrics fm(grille->font());
        int longueur = 0;
        for (int c = 1; c < grille->Cols(); ++c)
            for (int r = 0; r < 4; ++r) {
                const QString t = grille->TextMatrix(r, c);
                longueur = std::max(longueur, static_cast<int>(t.size()));
                ASSERT_LE(fm.horizontalAdvance(t) + 6, grille->columnWidth(c))
                    << "column " << c << " row " << r << " \"" << t.toStdString() << "\" cut";
            }
        EXPECT_GE(longueur, 12); // the case is one of long numbers
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// The law sheet's date in the working language, as the cam sheets give it, whatever the
// system's language.
TEST_F(Fenetres, LaDateDuPapierEstDansLaLangueDeTravail)
{
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const QString langue : {QStringLiteral("Español"), QStringLiteral("Français")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        const FenetreUnites fenetre = FenetresAUnites("60")[0];
        QWidget* f = fenetre.ouvre();
        ASSERT_NE(f, nullptr);
        TapeChamps(f, fenetre.champs);
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
        ImpressionPdf pdf;
        (*fenetre.imprime)();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        const int ligne = LigneAvec(lignes, {Texte(383)});
        ASSERT_GE(ligne, 0);
        const int mois = QDate::currentDate().month();
        const QString attendu = (langue == QStringLiteral("Español") ? QLocale(QLocale::Spanish) : QLocale(QLocale::French))
                                    .standaloneMonthName(mois);
        EXPECT_TRUE(lignes[ligne].contains(attendu)) << lignes[ligne].toStdString() << " / " << attendu.toStdString();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
    QLocale::setDefault(avant);
}

// A law window's law is its own: computing in each of the five windows, with clicks and typed
// fields, leaves the cam study the program holds as it was (points, segments, speed, extremes)
// and the globoidal oscillator's laws; the grid, Save (both files) and Print give the law the
// window computed, not what the program holds.
TEST_F(Fenetres, LaLoiDUneFenetreEstLaSienne)
{
    // A study of three points that no law window computes.
    const auto etude = [] {
        Etat.Came->NbPoints = 3;
        Etat.Came->PointsParDegre = 4;
        Etat.Came->PointsLoi.assign(4, PointLoi{});
        Etat.Came->PointsAngulaires.assign(4, PointCinematique{});
        for (int i = 0; i <= 3; ++i) {
            Etat.Came->PointsLoi[i].PositionLoi = 1000 + i;
            Etat.Came->PointsAngulaires[i].Position = 0.125 * i;
        }
        Etat.Came->Segments.assign(2, SegmentLoi{});
        Etat.Came->Segments[0].AngleFin = 11;
        Etat.Came->Segments[1].Duree = 7;
        Etat.Came->Segments[1].NomLoi = QStringLiteral("MS");
        Etat.Came->VitesseCame = 33;
        Etat.Came->RayonMaxi = 44;
        Etat.Came->VitesseMaxi = 5;
        Etat.Came->AccelerationMaxi = 6;
        Etat.LoiEdition.assign(4, DefinitionLoi{});
        Etat.LoiEdition[1].NomLoi = QStringLiteral("MS");
        Etat.LoiEdition[2].NomLoi = QStringLiteral("MSH");
    };
    const auto intacte = [](const CameEnCalcul& posee) {
        // The whole study, and what these checks name.
        EXPECT_TRUE(*Etat.Came == posee);
        EXPECT_EQ(Etat.Came->NbPoints, 3);
        EXPECT_EQ(Etat.Came->PointsParDegre, 4);
        ASSERT_EQ(Etat.Came->PointsLoi.size(), 4u);
        ASSERT_EQ(Etat.Came->PointsAngulaires.size(), 4u);
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(Etat.Came->PointsLoi[i].PositionLoi, 1000 + i);
            EXPECT_EQ(Etat.Came->PointsAngulaires[i].Position, 0.125 * i);
        }
        ASSERT_EQ(Etat.Came->Segments.size(), 2u);
        EXPECT_EQ(Etat.Came->Segments[0].AngleFin, 11);
        EXPECT_EQ(Etat.Came->Segments[0].Duree, 0);
        EXPECT_EQ(Etat.Came->Segments[1].Duree, 7);
        EXPECT_EQ(Etat.Came->Segments[1].NomLoi, QStringLiteral("MS"));
        EXPECT_EQ(Etat.Came->VitesseCame, 33);
        EXPECT_EQ(Etat.Came->RayonMaxi, 44);
        EXPECT_EQ(Etat.Came->VitesseMaxi, 5);
        EXPECT_EQ(Etat.Came->AccelerationMaxi, 6);
        ASSERT_EQ(Etat.LoiEdition.size(), 4u);
        EXPECT_EQ(Etat.LoiEdition[1].NomLoi, QStringLiteral("MS"));
        EXPECT_EQ(Etat.LoiEdition[2].NomLoi, QStringLiteral("MSH"));
    };
    struct Cas {
        const char* nom;
        std::function<ModeleFenetreLoi*()> ouvre;
        std::vector<std::pair<const char*, const char*>> champs;
        const char* fin; // the last position, as the grid shows it
        Commande* enregistre;
        Commande* imprime;
    };
    const Cas cas[] = {
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<ModeleFenetreLoi*>(LoiHes::Chargee()); },
         {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "60"}}, "45", &Services.EnregistreLoiHes,
         &Services.ImprimeLoiHes},
        {"Liquide",
         [] {
             ChoixQuelLoiSpe(QStringLiteral("Liquides"));
             return static_cast<ModeleFenetreLoi*>(LoisLiq::Chargee());
         },
         {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}}, "90", &Services.EnregistreLoisLiq,
         &Services.ImprimeLoisLiq},
        {"MSHDis",
         [] {
             ChoixQuelLoiSpe(QStringLiteral("MSHDissyme"));
             return static_cast<ModeleFenetreLoi*>(LoiMSHDis::Chargee());
         },
         {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", "50"}}, "0", &Services.EnregistreLoiMSHDis,
         &Services.ImprimeLoiMSHDis},
        {"AvanceRapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<ModeleFenetreLoi*>(LoiSpe::Chargee()); },
         {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}}, "45",
         &Services.EnregistreLoiSpe, &Services.ImprimeLoiSpe},
        {"LoiMouv", [] { QuelLoi::Image13_Click(); return static_cast<ModeleFenetreLoi*>(LoiMouv::Chargee()); },
         {{"Text0", "0.3"}, {"Text1", "90"}, {"Text2", "10"}, {"Text3", "40"}, {"Text4", "60"}}, "40",
         &Services.EnregistreLoiMouv, &Services.ImprimeLoiMouv},
        {"LoiMouv MSHC20", [] { QuelLoiSpe::Image4_Click(); return static_cast<ModeleFenetreLoi*>(LoiMouv::Chargee()); },
         {{"Text1", "120"}, {"Text2", "10"}, {"Text3", "60"}, {"Text4", "100"}}, "10", &Services.EnregistreLoiMouv,
         &Services.ImprimeLoiMouv},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        etude();
        const CameEnCalcul posee = *Etat.Came;
        ModeleFenetreLoi* f = c.ouvre();
        ASSERT_TRUE(f);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        intacte(posee);
        // Two points per degree, the step the law point file asks for.
        f->Combo1->setCurrentText(QStringLiteral("2"));
        for (const auto& [nom, texte] : c.champs) {
            auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
            ASSERT_TRUE(champ) << nom;
            QTest::mouseClick(champ, Qt::LeftButton);
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Backspace);
            QTest::keyClicks(champ, QString::fromLatin1(texte));
        }
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(TravailCourant(f)) << (DialoguesScriptes::Messages().empty()
                                     ? std::string()
                                     : DialoguesScriptes::Messages().back().texte.toStdString());
        intacte(posee);

        const LoiCalculee* loi = f->LoiGardee();
        ASSERT_TRUE(loi);
        const int nb = loi->NbPoints;
        ASSERT_GT(nb, 3);
        EXPECT_EQ(loi->PointsParDegre, 2);
        // The grid ends on the law's last point.
        EXPECT_EQ(f->Grille1->TextMatrix(1, f->Grille1->Cols() - 1), QString::fromLatin1(c.fin));
        EXPECT_EQ(f->Grille1->TextMatrix(1, f->Grille1->Cols() - 1), TexteGrille(1, loi->Points[nb].PositionLoi));

        // Both files hold the law of the window.
        QTest::mouseClick(f->Option4, Qt::LeftButton, {}, QPoint(f->Option4->height() / 2, f->Option4->height() / 2));
        ASSERT_TRUE(f->Option4->isChecked());
        const QByteArray txt = Sauve(*c.enregistre, QStringLiteral("loi.Txt"));
        EXPECT_EQ(txt, ContenuTableauLoi(loi->Points, nb, 2));
        EXPECT_EQ(txt.count("\r\n"), nb + 1);
        QTest::mouseClick(f->Option3, Qt::LeftButton, {}, QPoint(f->Option3->height() / 2, f->Option3->height() / 2));
        ASSERT_TRUE(f->Option3->isChecked());
        const QByteArray lmi = Sauve(*c.enregistre, QStringLiteral("loi.Lmi"));
        EXPECT_EQ(lmi, ContenuFichierLoi(loi->Normalises, nb));
        EXPECT_NE(lmi, ContenuFichierLoi(Etat.Came->PointsAngulaires, Etat.Came->NbPoints));

        // The paper lists every point of the law, in order, from point 0.
        const size_t avant = ImprimanteScriptee::Documents().size();
        (*c.imprime)();
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), avant + 1);
        QStringList lignes;
        for (const PageImprimee& page : ImprimanteScriptee::Documents().back().pages)
            for (const LigneImprimee& l : page.Lignes())
                lignes << l.texte;
        int suivante = 0;
        for (const QString& l : lignes)
            if (suivante <= nb && l.trimmed() == LignePoint(*loi, suivante).trimmed())
                ++suivante;
        EXPECT_EQ(suivante, nb + 1);
        intacte(posee);

        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// The unit switch of the liquid, Hesser and fast-advance windows keeps what was typed; the
// results of the other unit go, and Calculate then computes the same inputs in the new unit.
TEST_F(Fenetres, LeChangementDUniteGardeLesValeursTapees)
{
    struct Cas {
        const char* nom;
        std::function<ModeleFenetreLoi*()> ouvre;
        std::vector<std::pair<const char*, const char*>> champs;
        std::function<bool()> calcule;
    };
    const Cas cas[] = {
        {"liquide",
         [] {
             ChoixQuelLoiSpe(QStringLiteral("Liquides"));
             return static_cast<ModeleFenetreLoi*>(LoisLiq::Chargee());
         },
         {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}},
         [] { return TravailCalcule(LoisLiq::Chargee()); }},
        {"Hesser",
         [] {
             QuelLoiSpe::Image10_Click();
             return static_cast<ModeleFenetreLoi*>(LoiHes::Chargee());
         },
         {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "60"}},
         [] { return TravailCalcule(LoiHes::Chargee()); }},
        {"avance rapide",
         [] {
             QuelLoiSpe::Image1_Click();
             return static_cast<ModeleFenetreLoi*>(LoiSpe::Chargee());
         },
         {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}},
         [] { return TravailCalcule(LoiSpe::Chargee()); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ModeleFenetreLoi* f = c.ouvre();
        ASSERT_TRUE(f);
        MontreActive(f->window());
        for (const auto& [nom, texte] : c.champs) {
            QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
            ASSERT_TRUE(champ) << nom;
            ::Saisit(champ, QString::fromLatin1(texte));
        }
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        ASSERT_TRUE(c.calcule());
        // What the first calculation said (a note on the law), said again for the same inputs.
        const size_t dits = DialoguesScriptes::Messages().size();
        DialoguesScriptes::Efface();
        for (QRadioButton* unite : {f->Option1, f->Option2}) {
            QTest::mouseClick(unite, Qt::LeftButton, {}, QPoint(unite->height() / 2, unite->height() / 2));
            ASSERT_TRUE(unite->isChecked());
            for (const auto& [nom, texte] : c.champs)
                EXPECT_EQ(f->findChild<QLineEdit*>(QString::fromLatin1(nom))->text(), QString::fromLatin1(texte))
                    << nom;
            // Calculate takes the same inputs again, in the new unit.
            DialoguesScriptes::Efface();
            Clique(f->Calculer);
            EXPECT_EQ(DialoguesScriptes::Messages().size(), dits);
            EXPECT_TRUE(c.calcule());
            EXPECT_GT(f->Grille1->Cols(), 2);
        }
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
    }
}

namespace {
// A field typed as a person types: clicked, emptied, typed.
void Tape(QLineEdit* champ, const char* texte)
{
    QTest::mouseClick(champ, Qt::LeftButton);
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Backspace);
    QTest::keyClicks(champ, QString::fromLatin1(texte));
}

// The step list moved with the keyboard to the entry `texte`.
void ChoisitPas(QComboBox* combo, const char* texte)
{
    combo->setFocus(Qt::MouseFocusReason);
    const int cible = combo->findText(QString::fromLatin1(texte));
    ASSERT_GE(cible, 0);
    while (combo->currentIndex() < cible)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > cible)
        QTest::keyClick(combo, Qt::Key_Up);
}

// The segments of one curve colour on page 1 of the last recorded document.
std::vector<const OperationImprimee*> Segments(int couleur)
{
    std::vector<const OperationImprimee*> s;
    for (const OperationImprimee& op : ImprimanteScriptee::Documents().back().pages[0].operations)
        if (op.genre == OperationImprimee::Trait && op.couleur == Imprimante::Couleur(couleur))
            s.push_back(&op);
    return s;
}
} // namespace

// Cycloidal, C 0.1, 10 degrees, 0 -> 10 mm, 60 rpm, 5 points per degree, typed: the maxima
// on screen and paper are the law's peaks 2 h / T and 2 pi x 0.5 / 0.1 x h / T², not the
// largest rows; the paper names the law as the window does, and draws from point 0.
TEST_F(Fenetres, LoiStandardMontreSesPicsEtSonNomSurEcranEtPapier)
{
    QuelLoi::Image1_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    ASSERT_EQ(Etat.NomLoiChoisie, QStringLiteral("CYC"));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ChoisitPas(f->Combo1, "5");
    Tape(f->Text0, "0.1");
    Tape(f->Text1, "10");
    Tape(f->Text2, "0");
    Tape(f->Text3, "10");
    Tape(f->Text4, "60");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(TravailCalcule(LoiMouv::Chargee()));
    ASSERT_EQ(f->LoiGardee()->NbPoints, 50);
    const double pi = std::numbers::pi, h = 0.010, T = 10.0 / 360;
    const double vitesse = 2 * h / T, acceleration = 2 * pi * (0.5 / 0.1) * h / (T * T);
    EXPECT_NEAR(acceleration, 407.150, 5e-4);
    EXPECT_EQ(f->Label16->text(), NombreEcran(Arrondi(acceleration, 3), "#.###"));
    EXPECT_EQ(f->Label17->text(), NombreEcran(Arrondi(vitesse, 3), "#.###"));
    EXPECT_EQ(f->Label13->text(), NombreEcran(2 * pi * 5, "##.####"));
    // No row is the peak at this step: what the rows give is lower.
    double rangees = 0;
    for (const PointLoi& p : f->LoiGardee()->Points)
        rangees = std::max(rangees, std::fabs(p.AccelerationLoi));
    EXPECT_LT(rangees, 0.96 * acceleration);

    {
        ImpressionPdf pdf;
        Services.ImprimeLoiMouv();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        EXPECT_GE(LigneAvec(lignes, {Texte(138) + " " + f->windowTitle()}), 0);
        EXPECT_EQ(f->windowTitle(), Texte(96));
        for (const QString& l : lignes)
            EXPECT_FALSE(l.contains(Texte(138) + " CYC")) << l.toStdString();
        const int ligne = LigneAvec(lignes, {Texte(223), QStringLiteral(" : ")});
        ASSERT_GE(ligne, 0);
        EXPECT_NEAR(Val(lignes[ligne].section(QStringLiteral(" : "), 1).trimmed()), acceleration, 5e-4)
            << lignes[ligne].toStdString();
    }
    // The recorded paper: the curves from point 0 (x 27.5) to point 50, one segment a step.
    ImprimanteScriptee::Enregistre();
    ImprimanteScriptee::Efface();
    Services.ImprimeLoiMouv();
    const auto vitesses = Segments(10);
    ASSERT_EQ(vitesses.size(), 50u);
    EXPECT_DOUBLE_EQ(vitesses.front()->a.x(), 27.5);
    EXPECT_DOUBLE_EQ(vitesses.front()->a.y(), 125);
}

// Every law window's graph starts at the law's first point, not its second.
TEST_F(Fenetres, LesCourbesImprimeesPartentDuPremierPoint)
{
    struct Fenetre {
        const char* nom;
        std::function<ModeleFenetreLoi*()> ouvre;
        std::vector<std::pair<const char*, const char*>> champs;
        Commande* imprime;
    };
    const Fenetre fenetres[] = {
        {"Liquide", [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<ModeleFenetreLoi*>(LoisLiq::Chargee()); },
         {{"Text1", "8"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}}, &Services.ImprimeLoisLiq},
        {"MSHDis", [] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<ModeleFenetreLoi*>(LoiMSHDis::Chargee()); },
         {{"Text1", "20"}, {"Text2", "24"}, {"Text3", "30"}, {"Text4", "50"}}, &Services.ImprimeLoiMSHDis},
        {"AvanceRapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<ModeleFenetreLoi*>(LoiSpe::Chargee()); },
         {{"Text1", "24"}, {"Text2", "12"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}}, &Services.ImprimeLoiSpe},
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<ModeleFenetreLoi*>(LoiHes::Chargee()); },
         {{"Text1", "20"}, {"Text2", "45"}, {"Text4", "60"}}, &Services.ImprimeLoiHes},
        {"LoiMouv", [] { QuelLoi::Image1_Click(); return static_cast<ModeleFenetreLoi*>(LoiMouv::Chargee()); },
         {{"Text1", "6"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", "60"}}, &Services.ImprimeLoiMouv},
    };
    for (const Fenetre& w : fenetres) {
        SCOPED_TRACE(w.nom);
        ModeleFenetreLoi* f = w.ouvre();
        ASSERT_TRUE(f);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        for (const auto& [nom, valeur] : w.champs)
            Tape(f->findChild<QLineEdit*>(QString::fromLatin1(nom)), valeur);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        const LoiCalculee* loi = f->LoiGardee();
        ASSERT_TRUE(loi);
        const size_t avant = ImprimanteScriptee::Documents().size();
        (*w.imprime)();
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), avant + 1);
        // One segment a step, the first from point 0 on the axis: the law starts at rest.
        for (int couleur : {10, 4}) {
            const auto s = Segments(couleur);
            ASSERT_EQ(static_cast<int>(s.size()), loi->NbPoints) << couleur;
            EXPECT_DOUBLE_EQ(s.front()->a.x(), 27.5);
            EXPECT_NEAR(s.back()->b.x(), 27.5 + 145, 1e-9);
        }
        // On the horizontal axis (y 125, lower when a long block pushes the graph down).
        double axe = -1;
        for (const OperationImprimee* op : Segments(0))
            if (op->a.x() == 27.5 && op->b.x() == 175 && op->a.y() == op->b.y())
                axe = op->a.y();
        ASSERT_GE(axe, 125);
        EXPECT_NEAR(Segments(10).front()->a.y(), axe, 1e-9);
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
    }
}

// The constant-velocity share of the personalised modified sine, typed then left by Tab,
// then computed: at least 0 (the plain modified sine) and less than 100 (no zone left to
// start or stop in), one range said the same way at Tab and at Calculate.
TEST_F(Fenetres, PartAVitesseConstanteUneSeulePlage)
{
    const double pi = std::numbers::pi;
    const struct {
        const char* part;
        bool acceptee;
        double ca; // the law's Ca when computed: 4 pi^2 / (pi + 4) for the plain modified sine
    } cas[] = {
        {"0", true, 4 * pi * pi / (pi + 4)},
        {"0.01", true, CoefsVitesseConstante(0.01).Ca},
        {"99", true, CoefsVitesseConstante(99).Ca},
        {"100", false, 0},
        {"-0.01", false, 0},
        {"100.01", false, 0},
        {"1x0", false, 0},
    };
    QuelLoi::Image15_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.part);
        Tape(f->Text1, "90");
        Tape(f->Text2, "0");
        Tape(f->Text3, "30");
        Tape(f->Text4, "60");
        ChoisitPas(f->Combo1, "10");
        Tape(f->Text5, c.part);
        DialoguesScriptes::Efface();
        QTest::keyClick(f->Text5, Qt::Key_Tab);
        const QString refus = Texte(1981).arg(QString::fromLatin1(c.part), "0", "100");
        if (c.acceptee)
            EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << TexteDesMessages().toStdString();
        else {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.endsWith(refus))
                << DialoguesScriptes::Messages()[0].texte.toStdString();
            QCoreApplication::processEvents();
            EXPECT_TRUE(f->Text5->hasFocus());
            EXPECT_EQ(f->Text5->selectedText(), QString::fromLatin1(c.part));
        }
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_EQ(TravailCourant(LoiMouv::Chargee()), c.acceptee);
        if (c.acceptee) {
            EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << TexteDesMessages().toStdString();
            EXPECT_NEAR(Val(f->Label13->text()), c.ca, 1e-4);
        } else {
            // The same words at Calculate, never "a required value is zero".
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.endsWith(refus))
                << DialoguesScriptes::Messages()[0].texte.toStdString();
            EXPECT_TRUE(f->Text5->hasFocus());
        }
    }
}

// A law too short for its points, from the window: refused with the fewest points, and
// computed once the step gives them.
TEST_F(Fenetres, LoiTropCourtePourSesPointsRefuseeDansLaFenetre)
{
    TextesAValeurs();
    QuelLoi::Image1_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ChoisitPas(f->Combo1, "2");
    Tape(f->Text1, "1");
    Tape(f->Text2, "30");
    Tape(f->Text3, "150");
    Tape(f->Text4, "60");
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_FALSE(TravailCalcule(LoiMouv::Chargee()));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    // Named on the angle, whose span holds too few points; the focus back there.
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                  Texte(1201).arg("CYC", "2", "4") + "\n" + Texte(1202).arg("2", "2"), f->Text1, &raison))
        << raison.toStdString();
    ChoisitPas(f->Combo1, "4");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(TravailCalcule(LoiMouv::Chargee()));
    // 97,716 m/s²: 2 pi x 0.12 m x 360².
    EXPECT_NEAR(f->LoiGardee()->AccelerationLoiMaxi, 2 * std::numbers::pi * 0.12 * 360 * 360, 1e-6);
}

// The coefficients the standard-law menu shows when the mouse points at a law are the law's
// peaks, Ca = 1 / (2 K7 + K4) and Cv = K4 Ca of its zone widths, to their printed digits.
TEST_F(Fenetres, LeMenuMontreLesCoefficientsDeChaqueLoi)
{
    AfficheQuelLoi(false);
    QuelLoi* m = QuelLoi::Ouverte();
    ASSERT_TRUE(m);
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    const double pi = std::numbers::pi;
    int vues = 0;
    for (ImageLoi* i : m->Images) {
        QTest::mouseMove(m->Picture1, QPoint(1, 1));
        QTest::mouseMove(i, i->rect().center());
        QApplication::processEvents();
        const QString ca = m->Label15->text(), cv = m->Label16->text();
        if (ca == Texte(154))
            continue; // the personalised law: its share is typed later
        // The law of the table whose closed-form Cv the menu shows (to its digits) and whose
        // Ca is near the one shown: that Ca must be right to its digits too.
        bool trouvee = false;
        for (int k = 1; k <= Etat.Lois->NbLois && !trouvee; ++k) {
            const DefinitionLoi& l = Etat.Lois->TableLois[static_cast<size_t>(k)];
            if (l.NomLoi.startsWith(QLatin1String("MSH")) || l.NomLoi == QLatin1String("MS_Spe"))
                continue;
            const double a = l.CoefA, b = l.CoefB, c = l.CoefC;
            const double K4 = a / pi + b / 2 + c / pi;
            const double K6 = a * a / 8 + (c * c - a * a) / (pi * pi) - (a + b) * (a + b) / 8;
            const double K7 = K6 - (a + b + c) * c / (2 * pi);
            const double Ca = 1 / (2 * K7 + K4), Cv = K4 * Ca;
            const auto demiUnite = [](const QString& t) {
                const int d = t.contains('.') ? static_cast<int>(t.section('.', 1).size()) : 0;
                return 0.5 * std::pow(10.0, -d) + 1e-12;
            };
            if (std::fabs(Cv - Val(cv)) <= demiUnite(cv) && std::fabs(Ca - Val(ca)) < 0.01) {
                trouvee = true;
                EXPECT_LE(std::fabs(Ca - Val(ca)), demiUnite(ca)) << l.NomLoi.toStdString() << " Ca " << Ca << " shown " << ca.toStdString();
            }
        }
        EXPECT_TRUE(trouvee) << i->objectName().toStdString() << " " << ca.toStdString() << " " << cv.toStdString();
        ++vues;
    }
    EXPECT_EQ(vues, 12);
}

namespace {
// A law window opened from its chooser, its fields typed as a person types them, the step
// chosen in its list and Calculer clicked. The refusals shown (none: computed).
QWidget* CalculeDansLaFenetre(const std::function<QWidget*()>& ouvre,
                              const std::vector<std::pair<const char*, QString>>& champs, const QString& pas = "1")
{
    QWidget* f = ouvre();
    if (!f)
        return nullptr;
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        return nullptr;
    auto* liste = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (liste)
        liste->setCurrentIndex(liste->findText(pas));
    for (const auto& [nom, texte] : champs) {
        auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
        if (!champ)
            return nullptr;
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, texte);
    }
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
    return f;
}

void FermeLesFenetres()
{
    for (const Commande& ferme : Services.FermeturesFenetres)
        ferme();
    QApplication::processEvents();
}

// The fewest intervals a rise and return of the table's sine-harmonic row takes, worked
// from its widths as the standard window reads them (a, b = CoefC, c = 2 CoefD): its rise
// takes half the span, and each of its zones where the acceleration rises or falls (a / 2,
// b / 2 and (2 - a - b - c) / 2 of the rise) holds one interval; an even count, so that a
// row falls on the top.
int MoinsAllerRetour(const DefinitionLoi& l)
{
    double etroite = 1e300;
    for (double w : {l.CoefA, l.CoefC, 2 - (l.CoefA + l.CoefC + 2 * l.CoefD)})
        if (w > 0)
            etroite = std::min(etroite, w / 4);
    const int n = static_cast<int>(std::ceil(1 / etroite - 1e-9));
    return n + n % 2;
}
} // namespace

// Every law with zones where its acceleration rises or falls takes at least one interval in
// each: the sine-harmonic rise and return, Hesser, the liquid law, a table law in its
// window (a cycloid at C 0.3 needs 7: 1 / (0.5 x 0.3) = 6.67) and in a cam segment. The
// fewest worked here from each law's own zones; one interval fewer is refused on the
// angle field, naming the law and the fewest; the fewest computes, and a rise and return
// reaches its whole stroke at its middle row. An odd count of a rise and return is refused.
TEST_F(Fenetres, LeMoinsDIntervallesParLoiEtParChemin)
{
    TextesAValeurs();
    const auto ligne = [](const char* nom) -> const DefinitionLoi& {
        for (int k = 1; k <= Etat.Lois->NbLois; ++k)
            if (Etat.Lois->TableLois[static_cast<size_t>(k)].NomLoi == QLatin1String(nom))
                return Etat.Lois->TableLois[static_cast<size_t>(k)];
        ADD_FAILURE() << nom;
        return Etat.Lois->TableLois[0];
    };
    struct Chemin {
        const char* nom;
        std::function<QWidget*()> ouvre; // null: a cam segment through the engine
        std::function<std::vector<std::pair<const char*, QString>>(int angle)> champs;
        int moins;
        QString loi;        // the law as the refusal names it
        bool allerRetour;   // reaches the stroke at the middle row; odd counts refused
    };
    const auto standard = [](const char* c) {
        return [c](int angle) {
            return std::vector<std::pair<const char*, QString>>{{"Text0", QString::fromLatin1(c)},
                                                                {"Text1", QString::number(angle)},
                                                                {"Text2", "0"},
                                                                {"Text3", "10"},
                                                                {"Text4", "60"}};
        };
    };
    const auto allerRetour = [](int angle) {
        return std::vector<std::pair<const char*, QString>>{
            {"Text1", QString::number(angle)}, {"Text2", "0"}, {"Text3", "10"}, {"Text4", "60"}};
    };
    const auto liquide = [](const char* e) {
        return [e](int angle) {
            return std::vector<std::pair<const char*, QString>>{{"Text1", QString::number(angle)},
                                                                {"Text2", "10"},
                                                                {"Text3", QString::fromLatin1(e)},
                                                                {"Text4", "60"}};
        };
    };
    // Liquid: zones w1 / 2, 3 w1 / 2 and twice (1 - 2 w1) / 2 of the span, w1 = e / 2.
    const auto moinsLiquide = [](double e) {
        const double w1 = e / 2, w3 = 1 - 2 * w1;
        return static_cast<int>(std::ceil(1 / (std::min(w1, w3) / 2) - 1e-9));
    };
    // Hesser: zones of 0.05, 0.1125 (constant), 0.3375, 0.3375, 0.1125 (constant), 0.05.
    const int moinsHesser = static_cast<int>(std::ceil(1 / 0.05 - 1e-9));
    const int moinsCycloide = static_cast<int>(std::ceil(1 / (ligne("CYC").CoefA * 0.3) - 1e-9));
    ASSERT_EQ(moinsCycloide, 7);
    const Chemin chemins[] = {
        {"MSH window", [] { ChoixQuelLoiSpe(QStringLiteral("MSH")); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         allerRetour, MoinsAllerRetour(ligne("MSH")), "MSH", true},
        {"MSHC50 window", [] { ChoixQuelLoiSpe(QStringLiteral("MSHC50")); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         allerRetour, MoinsAllerRetour(ligne("MSHC50")), "MSHC50", true},
        {"Hesser window", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
         [](int angle) {
             return std::vector<std::pair<const char*, QString>>{
                 {"Text1", QString::number(angle)}, {"Text2", "10"}, {"Text4", "60"}};
         },
         moinsHesser, "Hesser", false},
        {"liquid window e 0.8",
         [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         liquide("0.8"), moinsLiquide(0.8), Texte(1754).arg("0.8"), false},
        {"liquid window e 0.2",
         [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         liquide("0.2"), moinsLiquide(0.2), Texte(1754).arg("0.2"), false},
        {"cycloid window C 0.3", [] { ChoixQuelLoi(QStringLiteral("Cycloide")); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         standard("0.3"), moinsCycloide, "CYC", false},
        {"cycloid cam segment C 0.3", nullptr, nullptr, moinsCycloide, "CYC", false},
    };
    for (const Chemin& c : chemins) {
        for (const int angle : {c.moins - 1, c.moins, c.moins + 1, c.moins + 2}) {
            const bool impair = c.allerRetour && angle % 2 != 0;
            const bool refuse = angle < c.moins || impair;
            if (!c.allerRetour && angle > c.moins)
                continue;
            SCOPED_TRACE(std::string(c.nom) + " over " + std::to_string(angle) + " degrees");
            const QString attendu = angle < c.moins
                ? Texte(1201).arg(c.loi, QString::number(angle), QString::number(c.moins)) + "\n"
                    + Texte(1202).arg("1", QString::number(c.moins))
                : Texte(1752).arg(c.loi, QString::number(angle)) + "\n"
                    + Texte(1753).arg("1", QString::number(angle - 1), QString::number(angle + 1));
            if (!c.ouvre) {
                SegmentLoi s;
                s.NomLoi = c.loi;
                s.Duree = angle;
                s.CoefS = 0.3;
                EvaluationLoi e;
                const auto refus = CalculeSegment(*Etat.Lois, e, s, true, RepereSegment{0, 1});
                ASSERT_EQ(static_cast<bool>(refus), refuse);
                if (refus)
                    EXPECT_EQ(refus->Texte(), attendu);
                continue;
            }
            QWidget* f = CalculeDansLaFenetre(c.ouvre, c.champs(angle));
            ASSERT_NE(f, nullptr);
            auto* modele = dynamic_cast<ModeleFenetreLoi*>(f);
            ASSERT_NE(modele, nullptr);
            if (refuse) {
                ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
                QString raison;
                EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte, attendu,
                                              f->findChild<QLineEdit*>(QStringLiteral("Text1")), &raison))
                    << raison.toStdString();
                EXPECT_EQ(modele->LoiGardee(), nullptr);
            } else {
                EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
                ASSERT_NE(modele->LoiGardee(), nullptr);
                const LoiCalculee& l = *modele->LoiGardee();
                ASSERT_EQ(l.NbPoints, angle);
                if (c.allerRetour) {
                    EXPECT_NEAR(l.Points[static_cast<size_t>(angle / 2)].PositionLoi, 10, 1e-9);
                    EXPECT_NEAR(l.Points.back().PositionLoi, 0, 1e-9);
                }
            }
            FermeLesFenetres();
        }
    }
}

// The fast-advance window and its calculation answer alike: the same refusal on the same
// field (its caption named, the focus back on it) or the same law, whose captions show the
// fast phase's and the approach's peaks, as the rows reach them. The two boundaries: the
// overlap at q = 4/5 and equal speeds at r = 6q / (8 - 3q), both sides of each.
TEST_F(Fenetres, AvanceRapideLaFenetreRefuseCommeLeCalcul)
{
    TextesAValeurs();
    const double q = 0.5, rEgal = 6 * q / (8 - 3 * q);
    struct Cas {
        const char* nom;
        double t1, t2, t3, t4;
    };
    const Cas cas[] = {
        {"at 4/5", 100, 80, 10, 9.7},
        {"past 4/5", 100, 80.1, 10, 9.7},
        {"the reported overlap", 100, 85, 10, 9},
        {"just faster than the approach", 120, 60, 45, 45 * rEgal * 1.01},
        {"just slower than the approach", 120, 60, 45, 45 * rEgal * 0.99},
        {"the reported slow advance", 120, 60, 45, 13.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString textes[] = {QString::number(c.t1, 'g', 15), QString::number(c.t2, 'g', 15),
                                  QString::number(c.t3, 'g', 15), QString::number(c.t4, 'g', 15)};
        LoiCalculee attendue;
        ResultatAvanceRapide r;
        const auto refus = CalculeAvanceRapide({textes[0], textes[1], textes[2], textes[3], "60", "10", true}, attendue, r);
        QWidget* w = CalculeDansLaFenetre([] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
                                          {{"Text1", textes[0]}, {"Text2", textes[1]}, {"Text3", textes[2]},
                                           {"Text4", textes[3]}, {"Text5", "60"}},
                                          "10");
        auto* f = dynamic_cast<LoiSpe*>(w);
        ASSERT_NE(f, nullptr);
        if (refus) {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte, refus->Texte(),
                                          f->findChild<QLineEdit*>(NomChampLoi(*refus)), &raison))
                << raison.toStdString();
            EXPECT_EQ(f->LoiGardee(), nullptr);
        } else {
            EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
            ASSERT_NE(f->LoiGardee(), nullptr);
            EXPECT_EQ(f->LoiGardee()->Points, attendue.Points);
            EXPECT_NEAR(Val(f->Label15->text()), r.VitesseMaxiAvance, 5e-4);
            EXPECT_NEAR(Val(f->Label22->text()), r.VitesseApproche, 5e-4);
            // The fast phase's rows reach its caption and the approach's rows its own.
            const double qCas = c.t2 / c.t1;
            double rapide = 0, approche = 0;
            for (int i = 0; i <= attendue.NbPoints; ++i) {
                const double x = static_cast<double>(i) / attendue.NbPoints;
                const double v = std::abs(attendue.Points[static_cast<size_t>(i)].VitesseLoi);
                if (x <= qCas)
                    rapide = std::max(rapide, v);
                if (x >= qCas)
                    approche = std::max(approche, v);
            }
            EXPECT_NEAR(rapide, Val(f->Label15->text()), 5e-4);
            EXPECT_NEAR(approche, Val(f->Label22->text()), 5e-4);
        }
        FermeLesFenetres();
    }
}

// A paper in millimetres captions the strokes as its window does ("stroke", not "output
// angle"), in the three languages: the fast advance's two strokes, Hesser's and the liquid
// law's.
TEST_F(Fenetres, LePapierEnMillimetresDitCourseCommeLaFenetre)
{
    struct Papier {
        const char* nom;
        std::function<QWidget*()> ouvre;
        std::vector<std::pair<const char*, QString>> champs;
        Commande* imprime;
        std::vector<std::pair<const char*, const char*>> courses; // caption label, value typed
    };
    const Papier papiers[] = {
        {"fast advance", [] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
         {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", "100"}},
         &Services.ImprimeLoiSpe, {{"Label2", "45"}, {"Label6", "40.5"}}},
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
         {{"Text1", "90"}, {"Text2", "45"}, {"Text4", "60"}}, &Services.ImprimeLoiHes, {{"Label2", "45"}}},
        {"liquid", [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", "60"}}, &Services.ImprimeLoisLiq,
         {{"Label2", "90"}}},
    };
    const QString avant = Etat.LangueTravail;
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        Etat.LangueTravail = langue;
        ChargeTextes();
        for (const Papier& p : papiers) {
            SCOPED_TRACE((langue + QLatin1Char(' ') + QLatin1String(p.nom)).toStdString());
            QWidget* f = p.ouvre();
            ASSERT_NE(f, nullptr);
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            CliqueUnite(f, true);
            for (const auto& [nom, texte] : p.champs) {
                auto* champ = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
                ASSERT_NE(champ, nullptr);
                QTest::mouseClick(champ, Qt::LeftButton);
                champ->selectAll();
                QTest::keyClicks(champ, texte);
            }
            DialoguesScriptes::Efface();
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
            ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
            ImpressionPdf pdf;
            (*p.imprime)();
            ASSERT_EQ(pdf.Fichiers().size(), 1);
            const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
            for (const auto& [label, valeur] : p.courses) {
                const QString legende = f->findChild<QLabel*>(QString::fromLatin1(label))->text();
                ASSERT_FALSE(legende.isEmpty());
                EXPECT_FALSE(legende.contains(Texte(615))) << legende.toStdString();
                const QRegularExpression forme(QStringLiteral("^\\s*") + QRegularExpression::escape(legende)
                                               + QStringLiteral("\\s+: ") + QRegularExpression::escape(QString::fromLatin1(valeur))
                                               + QStringLiteral(" mm\\s*$"));
                bool trouvee = false;
                for (const QString& l : lignes)
                    trouvee = trouvee || forme.match(l).hasMatch();
                EXPECT_TRUE(trouvee) << legende.toStdString() << "\n" << lignes.join('\n').toStdString();
            }
            // No value printed under the angle's caption.
            const QRegularExpression angle(QStringLiteral("^\\s*") + QRegularExpression::escape(Texte(615))
                                           + QStringLiteral("[^:]*: "));
            for (const QString& l : lignes)
                EXPECT_FALSE(angle.match(l).hasMatch()) << l.toStdString();
            FermeLesFenetres();
        }
    }
    Etat.LangueTravail = avant;
}

// The reported fast advance (10 / 2 degrees, 10 / 9 mm, 60 rpm) from the window: at one
// point per degree its rows held no acceleration and it was saved so; now refused on the
// fast advance's angle, nothing kept to save, and computed at the fewest points per degree
// its end's quarter waves (2 / 8 = 0.25 degree) take.
TEST_F(Fenetres, AvanceRapideTropGrossiereRefuseeDansLaFenetre)
{
    TextesAValeurs();
    const double etroite = 2.0 / 8;
    const int mini = static_cast<int>(std::ceil(1 / etroite));
    for (const char* pas : {"1", "2", "4"}) {
        SCOPED_TRACE(pas);
        QWidget* w = CalculeDansLaFenetre([] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
                                          {{"Text1", "10"}, {"Text2", "2"}, {"Text3", "10"}, {"Text4", "9"}, {"Text5", "60"}},
                                          pas);
        auto* f = dynamic_cast<LoiSpe*>(w);
        ASSERT_NE(f, nullptr);
        if (std::atoi(pas) < mini) {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte,
                                          Texte(1201).arg(Texte(612), QString::number(10 * std::atoi(pas)), "40") + "\n"
                                              + Texte(1817).arg("0.25", QString::number(mini)),
                                          f->Text2, &raison))
                << raison.toStdString();
            EXPECT_EQ(f->LoiGardee(), nullptr);
            EXPECT_FALSE(TravailCalcule(LoiSpe::Chargee()));
        } else {
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
            ASSERT_NE(f->LoiGardee(), nullptr);
            double haut = 0;
            for (const PointLoi& p : f->LoiGardee()->Points)
                haut = std::max(haut, p.AccelerationLoi);
            // The advance's peak on a row, as its caption gives it.
            EXPECT_NEAR(haut, Val(f->Label16->text()), 5e-3);
        }
        FermeLesFenetres();
    }
}

// The unit options of the standard law window keep what was typed: a click on "degrees"
// then on "mm" leaves every field as typed, and the law computed in mm is saved again once
// its unit is chosen back, with no new calculation.
TEST_F(Fenetres, LoiStandardLesUnitesGardentLaSaisie)
{
    QuelLoi::Image13_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    const std::vector<std::pair<QLineEdit*, const char*>> saisie = {
        {f->Text0, "0.4"}, {f->Text1, "90"}, {f->Text2, "10"}, {f->Text3, "40"}, {f->Text4, "60"}};
    SaisitEtQuitte(saisie);
    Clique(f->Calculer);
    ASSERT_TRUE(TravailCourant(f));
    const QByteArray avant = Sauve([] { Services.EnregistreLoiMouv(); }, QStringLiteral("mm.Txt"));
    ASSERT_FALSE(avant.isEmpty());
    for (QRadioButton* unite : {f->Option2, f->Option1}) {
        QTest::mouseClick(unite, Qt::LeftButton);
        ASSERT_TRUE(unite->isChecked());
        for (const auto& [champ, texte] : saisie)
            EXPECT_EQ(champ->text(), QString::fromLatin1(texte)) << champ->objectName().toStdString();
    }
    // Back in mm: the law kept is that of the fields, saved as it was.
    DialoguesScriptes::Efface();
    EXPECT_EQ(Sauve([] { Services.EnregistreLoiMouv(); }, QStringLiteral("mm2.Txt")), avant);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

// Start and end: an empty one is said empty on its own field; a stroke below zero, -10 to
// -30, computes: 20 down, the positions from -10 to -30, the peak velocity Cv·20 mm / T.
TEST_F(Fenetres, LoiStandardPositionsVidesOuNegatives)
{
    DonneTexte(1920, QStringLiteral("T1920"));
    QuelLoi::Image13_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "90"}, {f->Text4, "60"}});
    for (QLineEdit* vide : {f->Text2, f->Text3}) {
        SCOPED_TRACE(vide->objectName().toStdString());
        SaisitEtQuitte({{f->Text2, vide == f->Text2 ? "" : "10"}, {f->Text3, vide == f->Text3 ? "" : "30"}});
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        const auto m = DialoguesScriptes::Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].texte.endsWith(QStringLiteral("T1920"))) << m[0].texte.toStdString();
        EXPECT_EQ(Focus(), vide);
        EXPECT_FALSE(TravailCourant(f));
    }
    SaisitEtQuitte({{f->Text2, "-10"}, {f->Text3, "-30"}});
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << TexteDesMessages().toStdString();
    ASSERT_TRUE(TravailCourant(f));
    const LoiCalculee* loi = f->LoiGardee();
    ASSERT_TRUE(loi);
    EXPECT_DOUBLE_EQ(loi->Points.front().PositionLoi, -10);
    EXPECT_NEAR(loi->Points[static_cast<size_t>(loi->NbPoints)].PositionLoi, -30, 1e-9);
    const double T = 90.0 / 360 / 1; // 90 degrees at 60 rpm, in seconds
    EXPECT_NEAR(Val(f->Label17->text()), Val(f->Label12->text()) * 0.020 / T, 1e-3);
    // The curve keeps within the picture.
    f->Picture1->resize(600, 240);
    const double h = f->Picture1->HauteurMm(), m = SurfaceCourbes::MargeMm;
    for (const TraitCourbe& t : f->Picture1->Traits())
        for (const QPointF& p : {t.a, t.b})
            if (!t.point || p == t.a) {
                EXPECT_GE(p.y(), m - 1e-9);
                EXPECT_LE(p.y(), h - m + 1e-9);
            }
}
