// The two indexer windows, offscreen: wiring of their controls to the calculations.
#include "Outils.h"

#include "indexers/calc/CalculIndexeur.h"
#include "camdesign/calc/FichierLoi.h"
#include "support/TravailFactice.h"
#include "support/Support.h"
#include "indexers/CamesConjugueesIndexeur.h"
#include "support/EtudeTambour.h"
#include "support/Pdf.h"
#include "indexers/CylindriqueIndexeur.h"
#include "indexers/DessinDeveloppee.h"
#include "indexers/Enregistrement.h"
#include "indexers/FichiersIndexeur.h"
#include "indexers/Galets.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "platform/Champs.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/Services.h"
#include "platform/Placement.h"
#include "support/ZoneDeTravail.h"
#include "support/Evenements.h"

#include "indexers/Modeles.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QTimer>
#include <algorithm>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <initializer_list>
#include <utility>
#include <numbers>

namespace {

// A refusal's own words, after the caption of the field it names (every refusal names one).
QString ApresLaLegende(const QString& message)
{
    const QString deuxPoints = Texte(808) + QLatin1Char(' ');
    const qsizetype i = message.indexOf(deuxPoints);
    return i < 0 ? message : message.mid(i + deuxPoints.size());
}

class Fenetres : public IndexeurTest {
protected:
    void SetUp() override
    {
        IndexeurTest::SetUp();
        ChargeLois();
        Services = ServicesProgramme{};
        EnregistreIndexeurs();
    }
    void TearDown() override
    {
        FermeFenetresAdmises(); // what a test left open goes, unasked
        Services = ServicesProgramme{};
        IndexeurTest::TearDown();
    }
};

TEST_F(Fenetres, IndexeurATambourDuCatalogueALImpressionEtALEnregistrement)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), Texte(664));
    EXPECT_EQ(f->SSTab1->tabText(2), Texte(665));
    // The law-file entry in the working language, its key kept.
    EXPECT_EQ(f->DerouleLois->itemText(f->DerouleLois->count() - 1), Texte(755));
    EXPECT_EQ(f->DerouleLois->itemData(f->DerouleLois->count() - 1).toString(), "Fichier");
    EXPECT_EQ(f->DerouleLois->findText("MSH"), -1);
    EXPECT_TRUE(f->CameDroite->isChecked());

    // Tabbing through the model box does nothing until the list was clicked.
    f->DerouleModeles->setEditText("CI 100");
    f->DerouleModeles_LostFocus();
    EXPECT_TRUE(f->Text1->text().isEmpty());
    f->DerouleModeles_Click();
    f->DerouleModeles_LostFocus();
    EXPECT_EQ(f->Text1->text(), "100");
    EXPECT_EQ(f->Text2->text(), "70");
    f->DerouleGalets->setEditText("KR 19");
    f->DerouleGalets_LostFocus();
    EXPECT_EQ(f->Text8->text(), "19");
    f->Text5->setText("8");
    f->Text6->setText("8");
    f->Text7->setText("150");

    f->Calculer_Click(); // no law chosen: said empty, its list named
    EXPECT_EQ(DernierMessage(), MessageDuChamp(LegendeChamp(f->DerouleLois), Texte(1920)));
    EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));

    f->DerouleLois->setCurrentText("MS");
    f->DerouleLois_LostFocus();
    EXPECT_FALSE(f->LoiSpeciale->isVisibleTo(f));
    f->Calculer_Click();
    ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
    // Computed, and in no file yet: Print and Save reach it, closing asks.
    EXPECT_TRUE(TravailCalculeDansUneFenetre() && TravailHorsFichierDansUneFenetre());
    EXPECT_TRUE(f->Frame8->isEnabled());
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(f->Label16->text(), "3");
    // Total inertia: 8 rollers of 19 x 11 mm at 70 mm with the turret's 0.011 kg·m².
    EXPECT_EQ(f->Text18->text(), "0.01194");
    EXPECT_EQ(f->Grille1->Rows(), 362);
    // The rib at rest: the two rollers in space, 19 by 11 mm, 45° apart on 70 mm.
    EXPECT_EQ(f->Grille1->TextMatrix(201, 4), Format(EcartGaletsDansLEspace(70, 8, 19, 11), "000.000"));
    // Headings in the working language, each column wide enough for its heading.
    EXPECT_EQ(f->Grille1->TextMatrix(0, 0), Texte(770));
    EXPECT_EQ(f->Grille1->TextMatrix(0, 1), Texte(289) + " 1");
    EXPECT_EQ(f->Grille1->TextMatrix(0, 4), Texte(771) + " (mm)");
    EXPECT_GE(f->Grille1->ColWidth(4) / 15, f->Grille1->fontMetrics().horizontalAdvance(Texte(771) + " (mm)"));
    // The drawing holds the turret in red on the picture.
    const QImage& image = f->Graphe->Image();
    ASSERT_FALSE(image.isNull());
    bool rouge = false;
    for (int y = 0; y < image.height() && !rouge; ++y)
        for (int x = 0; x < image.width() && !rouge; ++x)
            rouge = image.pixelColor(x, y) == Imprimante::Couleur(4);
    EXPECT_TRUE(rouge);

    // Print and save through the main window's services.
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Came essai"));
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    Services.ImprimeCylindriqueIndexeur();
    EXPECT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    Etat.SauvePoints = true;
    Etat.SauveScripts = false;
    DialoguesScriptes::AjouteFichier(dossier->Fichier("essai.Tam"));
    DialoguesScriptes::AjouteFichier(dossier->Fichier("essai.Pnt"));
    Services.SauvegardeCylindriqueIndexeur();
    EXPECT_TRUE(LitFichier(dossier->Fichier("essai.Tam")).contains("T554 : CI 100\r\n"));
    EXPECT_FALSE(TravailHorsFichierDansUneFenetre());
    // The point file is headed as the window's grid is, in the working language.
    EXPECT_TRUE(LitFichier(dossier->Fichier("essai.Pnt")).startsWith("T669\r\nT770;T289 1;T289 2;T289 3;T771 (mm)\r\n"));

    // A refused input changes nothing computed: the grid and the study to save stay.
    f->Text6->setText("6");
    f->Text5->setText("4");
    f->Calculer_Click();
    EXPECT_TRUE(DernierMessage().endsWith(Texte(808) + ' ' + Texte(2231) + '\n' + Texte(509))) << DernierMessage().toStdString();
    EXPECT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
    // Still the results its file holds: nothing new to ask about, still to print and save.
    EXPECT_TRUE(TravailCalculeDansUneFenetre());
    EXPECT_FALSE(TravailHorsFichierDansUneFenetre());
    EXPECT_EQ(f->Grille1->Rows(), 362);

    // The special law holds Calculer back until its coefficients pass.
    f->DerouleLois->setCurrentText("MS_Spe");
    f->DerouleLois_LostFocus();
    EXPECT_FALSE(f->Calculer->isEnabled());
    // The catalogue buttons grey with the frames whose values they would save.
    ASSERT_TRUE(f->Frame8->isEnabled());
    EXPECT_FALSE(f->GardeModele->isEnabled());
    EXPECT_FALSE(f->GardeGalets->isEnabled());
    f->Text14->setText("0.4");
    f->Text15->setText("0.4");
    f->Text16->setText("0.4");
    f->Ok_Click();
    EXPECT_TRUE(DernierMessage().endsWith(Texte(808) + QLatin1Char(' ') + Texte(551))) << DernierMessage().toStdString();
    EXPECT_FALSE(f->Calculer->isEnabled());
    f->Text16->setText("0.1");
    f->Ok_Click();
    EXPECT_TRUE(f->Calculer->isEnabled());
    EXPECT_TRUE(f->GardeModele->isEnabled());
    EXPECT_TRUE(f->GardeGalets->isEnabled());

    DialoguesScriptes::AjouteReponse(Reponse::Ok); // the values typed are let go
    FermeFenetres();
    EXPECT_FALSE(CylindriqueIndexeur::Chargee());
}

// The drum-cam window shown, with the model CI 100, the roller KR 19 and the law MS.
CylindriqueIndexeur* TambourMontre()
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    if (!f)
        return nullptr;
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        return nullptr;
    f->DerouleModeles->setEditText("CI 100");
    f->DerouleModeles_Click();
    f->DerouleModeles_LostFocus();
    f->DerouleGalets->setEditText("KR 19");
    f->DerouleGalets_LostFocus();
    f->DerouleLois->setCurrentText("MS");
    f->DerouleLois_LostFocus();
    return f;
}

// Types over a field's text with the mouse and the keys.
void TapeDans(QLineEdit* champ, const char* texte)
{
    QTest::mouseClick(champ, Qt::LeftButton);
    champ->selectAll();
    QTest::keyClicks(champ, QString::fromLatin1(texte));
}

// The drum typed and computed with real events: a housing and a roller picked with the mouse,
// 12 stops and rollers, the indexing angle, the cycloid.
CylindriqueIndexeur* TambourTapeEtCalcule(const char* modele, const char* galet, const char* angle)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    if (!f) {
        ADD_FAILURE() << "no drum window";
        return nullptr;
    }
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, QString::fromLatin1(modele));
    ChoisitALaSouris(f->DerouleGalets, QString::fromLatin1(galet));
    TapeDans(f->Text5, "12");
    TapeDans(f->Text6, "12");
    TapeDans(f->Text7, angle);
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("CYC"));
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    const auto& dits = DialoguesScriptes::Messages();
    EXPECT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee())) << (dits.empty() ? std::string() : dits.back().texte.toStdString());
    return f;
}

// The computed drum's point file and script written as `nom`, read back as written, and its
// sheet printed to PDF through `pdf` (kept by the caller with what it recorded): the printed
// rows by their cam angle, every page of the table.
void EcritEtImprimeTambour(DossierProgramme& dossier, const char* nom, ImpressionPdf& pdf, QStringList& pnt,
                           QString& scr, std::map<int, QString>& imprimees)
{
    const QString base = QString::fromLatin1(nom);
    Etat.SauvePoints = Etat.SauveScripts = true;
    for (const char* extension : {".Tam", ".Pnt", ".Scr"})
        DialoguesScriptes::AjouteFichier(dossier.Fichier(base + QLatin1String(extension)));
    Services.SauvegardeCylindriqueIndexeur();
    pnt = QString::fromUtf8(LitFichier(dossier.Fichier(base + QStringLiteral(".Pnt")))).split("\r\n");
    scr = QString::fromUtf8(LitFichier(dossier.Fichier(base + QStringLiteral(".Scr"))));

    DialoguesScriptes::AjouteSaisie(base);
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Services.ImprimeCylindriqueIndexeur();
    QApplication::processEvents();
    ASSERT_FALSE(pdf.Fichiers().isEmpty());
    for (const QString& fichier : pdf.Fichiers())
        for (const QStringList& page : PagesLues(fichier))
            for (const QString& ligne : page) {
                const QStringList mots = ligne.simplified().split(' ');
                bool nombre = false;
                const int angle = mots.value(0).toInt(&nombre);
                if (nombre && ligne.contains(QStringLiteral(" , ")))
                    imprimees[angle] = ligne.simplified();
            }
}

TEST_F(Fenetres, IndexeurATambourRefusePlusDArretsQueDeGaletsEtDitPourquoi)
{
    CylindriqueIndexeur* f = TambourMontre();
    ASSERT_TRUE(f);
    TapeDans(f->Text5, "12");
    TapeDans(f->Text6, "6");
    TapeDans(f->Text7, "120");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_TRUE(RefusNommeLeChamp(DernierMessage(), Texte(709), Focus())) << DernierMessage().toStdString();
    EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));
    EXPECT_EQ(QApplication::focusWidget(), f->Text5);
}

// 12 rollers on 8 stations: 1.5 starts. The refusal names both counts and their ratio and
// gives the stations field the keys, its text selected: a digit typed at once replaces it.
TEST_F(Fenetres, IndexeurATambourRefuseDesEntreesNonEntieresEnNommantLesDeuxNombres)
{
    DonneTexte(2231, QStringLiteral("entrees arrets %1 galets %2 rapport %3"));
    CylindriqueIndexeur* f = TambourMontre();
    ASSERT_TRUE(f);
    TapeDans(f->Text5, "8");
    TapeDans(f->Text6, "12");
    TapeDans(f->Text7, "120");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_TRUE(RefusNommeLeChamp(DernierMessage(), QStringLiteral("entrees arrets 8 galets 12 rapport 1.5\n") + Texte(509),
                                  Focus()))
        << DernierMessage().toStdString();
    EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));
    EXPECT_EQ(QApplication::focusWidget(), f->Text5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
    EXPECT_EQ(f->Text5->text(), QStringLiteral("6"));
}

// A roller running out of the cam, judged by the calculation while any of its body is in it,
// is in every paper and file the window writes: the drum typed and computed with real events
// (CI 100, KR 26, 12 stops and rollers, 150°, the cycloid), the point file and the drawing
// script read back as written, the printed table read back from its PDF, the printed
// development's circles. Every roller of every row whose body, built in space, reaches into
// the cam has its centre in the point file where the turret holds it, a circle in the script
// and its cell on its printed row; every one that stands clear has none; the rows are the
// rollers the pressure angle is searched at; the development draws every centre of the rows.
TEST_F(Fenetres, IndexeurATambourLesGaletsQuiSortentSontDansChaqueFichierEtSurLePapier)
{
    CylindriqueIndexeur* f = TambourTapeEtCalcule("CI 100", "KR 26", "150");
    ASSERT_TRUE(f && TravailCalcule(CylindriqueIndexeur::Chargee()));
    const MecanismeIndexeurCylindrique d = Etat.Indexeurs->DonneesIndexeurCylindrique;
    const Galet g = Etat.Indexeurs->GaletChoisi;
    ASSERT_EQ(d.Entraxe, 100);
    ASSERT_EQ(d.RayonTourelle, 70);
    ASSERT_EQ(d.CameDiam, 95);
    ASSERT_EQ(g.DiametreGalet, 26);
    ASSERT_EQ(g.HauteurGalet, 12);
    const int N = d.NbGaletsUtilises;
    ASSERT_EQ(N, 3);

    ImpressionPdf pdf;
    QStringList pnt;
    QString scr;
    std::map<int, QString> imprimees;
    ASSERT_NO_FATAL_FAILURE(EcritEtImprimeTambour(*dossier, "sortie", pdf, pnt, scr, imprimees));
    ASSERT_GE(pnt.size(), 2 + 151);

    LoiTambour loi;
    MecanismeIndexeurCylindrique c = d;
    ASSERT_FALSE(ControleDonneesIndexeur(c, g));
    ASSERT_FALSE(PrepareLoiStandard(c, {}, *Etat.Lois, loi));
    const GeometrieTambour geo = GeometrieDuTambour(c, g, loi);
    const double rad = std::numbers::pi / 180, P = 30, L = 150;
    const double demiBande = 70 * std::sin(P / 2 * rad) + 13;
    int dedans = 0, dehors = 0, sorties = 0;
    for (int i = 0; i <= 150; ++i) {
        const QStringList cellules = pnt[i + 2].split(';');
        ASSERT_EQ(cellules.size(), N + 2) << i;
        ASSERT_EQ(cellules[0], QString::number(i));
        const double u = i / L;
        const double cycloide = u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
        int pleines = 0;
        for (int j = 1; j <= N; ++j) {
            const QString& cellule = cellules[j];
            // The rollers the calculation judges: those its pressure-angle search weighs.
            EXPECT_EQ(!cellule.isEmpty(), PressionGaletTambour(c, g, geo, loi, j, u).has_value()) << i << " roller " << j;
            if (!cellule.isEmpty())
                ++pleines;
            const double theta = (P / 2 - P * (j - 1) + P * cycloide) * rad;
            const double penetration = PenetrationGalet(theta, 100, 70, 95, demiBande, 26, 12);
            if (std::fabs(penetration) < 0.25)
                continue; // within the sampling's reach of the cam's edge
            if (penetration < 0) {
                ++dehors;
                EXPECT_TRUE(cellule.isEmpty()) << i << " roller " << j << " clear by " << -penetration;
                continue;
            }
            ++dedans;
            ASSERT_FALSE(cellule.isEmpty()) << i << " roller " << j << " in by " << penetration;
            const QStringList xy = cellule.split(QStringLiteral(" , "));
            ASSERT_EQ(xy.size(), 2) << cellule.toStdString();
            EXPECT_NEAR(xy[0].toDouble(), 95.0 / 2 * i * rad, 5.001e-4) << i << " roller " << j;
            EXPECT_NEAR(xy[1].toDouble(), 70 * std::sin(theta), 5.001e-4) << i << " roller " << j;
            EXPECT_TRUE(scr.contains(QStringLiteral("_CIRCLE ") + xy[0] + ',' + xy[1] + QStringLiteral(" _D")))
                << i << " roller " << j;
            EXPECT_TRUE(imprimees[i].contains(cellule)) << i << " roller " << j << ": " << imprimees[i].toStdString();
            if (std::fabs(70 * std::sin(theta)) > demiBande)
                ++sorties; // its centre past the cam's end
        }
        // The printed row holds as many centres as the file's.
        EXPECT_EQ(imprimees[i].count(QStringLiteral(" , ")), pleines) << i << ": " << imprimees[i].toStdString();
    }
    EXPECT_GT(dedans, 200);
    EXPECT_GT(dehors, 50);
    EXPECT_GT(sorties, 20);
    // The file's rows are the window's, and the printed development draws a circle in its
    // roller's colour for every centre of the window's rows, the dwell's included.
    for (int i = 0; i <= 150; ++i)
        for (int j = 1; j <= N; ++j)
            EXPECT_EQ(pnt[i + 2].split(';')[j], f->Grille1->TextMatrix(i + 1, j)) << i << " roller " << j;
    ASSERT_FALSE(ImprimanteScriptee::Documents().empty());
    const PageImprimee& dessin = ImprimanteScriptee::Documents()[0].pages[0];
    for (int j = 1; j <= N; ++j) {
        int centres = 0, cercles = 0;
        for (int r = 1; r < f->Grille1->Rows(); ++r)
            if (f->Grille1->TextMatrix(r, j).contains(','))
                ++centres;
        for (const OperationImprimee& op : dessin.operations)
            if (op.genre == OperationImprimee::Ellipse && op.largeur == 1 && op.couleur == CouleurDeveloppee(j - 1))
                ++cercles;
        EXPECT_EQ(cercles, centres) << "roller " << j;
        EXPECT_GT(centres, 100) << "roller " << j;
    }
}

// The rollers beside those in mesh, whose body reaches into the cam's ends, are in every
// paper and file the window writes: CI 125, KR 40, 12 stops and rollers, 300°, the cycloid,
// typed and computed with real events. Every roller whose body, built in space, is in the cam
// at some row has a column, numbered from the first that cuts it; at each row where it is in,
// its centre is in the point file where the turret holds it, a circle in the script and its
// cell on the printed row.
TEST_F(Fenetres, IndexeurATambourLesVoisinsDesGaletsEnPriseSontDansChaqueFichierEtSurLePapier)
{
    CylindriqueIndexeur* f = TambourTapeEtCalcule("CI 125", "KR 40", "300");
    ASSERT_TRUE(f && TravailCalcule(CylindriqueIndexeur::Chargee()));
    const MecanismeIndexeurCylindrique d = Etat.Indexeurs->DonneesIndexeurCylindrique;
    const Galet g = Etat.Indexeurs->GaletChoisi;
    ASSERT_EQ(d.Entraxe, 125);
    ASSERT_EQ(d.RayonTourelle, 90);
    ASSERT_EQ(d.CameDiam, 120);
    ASSERT_EQ(g.DiametreGalet, 40);
    ASSERT_EQ(g.HauteurGalet, 20);
    const int N = d.NbGaletsUtilises;
    ASSERT_EQ(N, 3);

    ImpressionPdf pdf;
    QStringList pnt;
    QString scr;
    std::map<int, QString> imprimees;
    ASSERT_NO_FATAL_FAILURE(EcritEtImprimeTambour(*dossier, "voisins", pdf, pnt, scr, imprimees));
    ASSERT_GE(pnt.size(), 2 + 301);

    const double rad = std::numbers::pi / 180, P = 30, L = 300;
    const double demiBande = 90 * std::sin(P / 2 * rad) + 20;
    const auto angle = [&](int j, int i) {
        const double u = std::min(1.0, i / L);
        return (P / 2 - P * (j - 1) + P * (u - std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi))) * rad;
    };
    const auto penetration = [&](int j, int i) {
        const double theta = angle(j, i);
        return std::fabs(theta) > std::numbers::pi / 2 ? -1e9 : PenetrationGalet(theta, 125, 90, 120, demiBande, 40, 20);
    };
    // The rollers whose body is in the cam at some row of the file.
    int premier = N, dernier = 1;
    for (int i = 0; i <= L; ++i)
        for (int j = -2; j <= N + 3; ++j)
            if (penetration(j, i) > 0.25) {
                premier = std::min(premier, j);
                dernier = std::max(dernier, j);
            }
    ASSERT_LT(premier, 1);
    ASSERT_GT(dernier, N);
    int voisins = 0;
    for (int i = 0; i <= L; ++i) {
        const QStringList cellules = pnt[i + 2].split(';');
        ASSERT_EQ(cellules.size(), dernier - premier + 3) << i;
        ASSERT_EQ(cellules[0], QString::number(i));
        for (int j = premier; j <= dernier; ++j) {
            const QString& cellule = cellules[j - premier + 1];
            const double v = penetration(j, i);
            if (std::fabs(v) < 0.25)
                continue; // within the sampling's reach of the cam's edge
            if (v < 0) {
                EXPECT_TRUE(cellule.isEmpty()) << i << " roller " << j << " clear by " << -v;
                continue;
            }
            ASSERT_FALSE(cellule.isEmpty()) << i << " roller " << j << " in by " << v;
            const QStringList xy = cellule.split(QStringLiteral(" , "));
            ASSERT_EQ(xy.size(), 2) << cellule.toStdString();
            EXPECT_NEAR(xy[0].toDouble(), 120.0 / 2 * i * rad, 5.001e-4) << i << " roller " << j;
            EXPECT_NEAR(xy[1].toDouble(), 90 * std::sin(angle(j, i)), 5.001e-4) << i << " roller " << j;
            EXPECT_TRUE(scr.contains(QStringLiteral("_CIRCLE ") + xy[0] + ',' + xy[1] + QStringLiteral(" _D")))
                << i << " roller " << j;
            EXPECT_TRUE(imprimees[i].contains(cellule)) << i << " roller " << j << ": " << imprimees[i].toStdString();
            if (j < 1 || j > N)
                ++voisins;
        }
    }
    EXPECT_GT(voisins, 5);
}

// The shown window with the mouse: a model picked in its list right after the law box
// had the focus brings that model's own dimensions, which the calculation then uses.
// Every indexing angle the field admits computes, typed and calculated with real events:
// either side of 327.67° (past which a 16-bit count stopped the study with "A value is too
// large for its field", naming no field) and the range's end, a whole turn.
TEST_F(Fenetres, IndexeurATambourToutAngleDuChampSeCalcule)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    TambourTape(f);
    for (const char* angle : {"327.67", "327.68", "330", "360"}) {
        SCOPED_TRACE(angle);
        DialoguesScriptes::Efface();
        Saisit(f->Text7, QString::fromLatin1(angle));
        Clique(f->Calculer);
        for (const QString& m : Messages())
            EXPECT_FALSE(m.contains(Texte(718))) << m.toStdString();
        ASSERT_TRUE(TravailCourant(f));
        EXPECT_EQ(f->Grille1->Modele()->Cellule(362 - 1, 0), QStringLiteral("360"));
    }
}

TEST_F(Fenetres, IndexeurATambourModeleChoisiALaSouris)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 100");
    EXPECT_EQ(f->Text1->text(), "100");
    EXPECT_EQ(Focus(), f->Text5);
    ChoisitALaSouris(f->DerouleGalets, "KR 19");
    EXPECT_EQ(f->Text8->text(), "19");
    EXPECT_EQ(Focus(), f->DerouleLois);
    ChoisitALaSouris(f->DerouleLois, "MS");
    EXPECT_EQ(Focus(), f->Text13);

    // The law box has the focus again, then the model list is used.
    f->DerouleLois->setFocus(Qt::TabFocusReason);
    ChoisitALaSouris(f->DerouleModeles, "CI 125");
    EXPECT_EQ(f->Text1->text(), "125");
    EXPECT_EQ(f->Text2->text(), "90");
    EXPECT_EQ(f->Text3->text(), "0.03");
    EXPECT_EQ(f->Text12->text(), "280");
    for (auto [champ, valeur] : {std::pair{f->Text5, "8"}, {f->Text6, "8"}, {f->Text7, "160"}}) {
        Clique(champ);
        champ->selectAll();
        Tape(valeur);
    }
    Clique(f->Calculer);
    ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
    EXPECT_EQ(Etat.Indexeurs->DonneesIndexeurCylindrique.Entraxe, 125);

    // A name typed in the box and left with Tab is looked up the same way.
    Clique(f->DerouleModeles);
    f->DerouleModeles->lineEdit()->selectAll();
    Tape("CI 100");
    Tab();
    EXPECT_EQ(f->Text1->text(), "100");
    EXPECT_EQ(f->Text3->text(), "0.011");
}

// Print as the main window runs it, the questions answered with the keyboard: the
// printer is asked for once, for both documents of the command. Enter on "print the table
// as well?" prints nothing more; Yes, by its letter, prints it.
TEST_F(Fenetres, IndexeurATambourLImpressionDemandeLImprimanteUneFois)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    TambourCalcule(f);
    ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
    ImprimanteScriptee::Efface();
    {
        BoitesAuClavier boites(Qt::Key_Y);
        boites.AjouteSaisie(QStringLiteral("Came essai"));
        ExecuteCommande([] { Services.ImprimeCylindriqueIndexeur(); });
        EXPECT_EQ(boites.Textes().size(), 2) << boites.Textes().join(" | ").toStdString();
    }
    EXPECT_EQ(ImprimanteScriptee::Documents().size(), 2u);
    EXPECT_EQ(ImprimanteScriptee::Questions(), 1);
    // The next command asks again.
    {
        BoitesAuClavier boites(Qt::Key_Y);
        boites.AjouteSaisie(QStringLiteral("Came essai"));
        ExecuteCommande([] { Services.ImprimeCylindriqueIndexeur(); });
    }
    EXPECT_EQ(ImprimanteScriptee::Questions(), 2);
    // Enter: the developed cam only.
    ImprimanteScriptee::Efface();
    {
        BoitesAuClavier boites;
        boites.AjouteSaisie(QStringLiteral("Came essai"));
        ExecuteCommande([] { Services.ImprimeCylindriqueIndexeur(); });
        EXPECT_EQ(boites.Textes().size(), 2) << boites.Textes().join(" | ").toStdString();
    }
    EXPECT_EQ(ImprimanteScriptee::Documents().size(), 1u);
}

// Print, then the designation box left with Escape or its Cancel button: nothing prints and
// nothing more is said; OK with the box left empty says that nothing is printed.
TEST_F(Fenetres, IndexeurATambourLaDesignationAnnuleeNImprimeRienSansRienDire)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    TambourCalcule(f);
    ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
    enum class Fin { Echap, Annuler, OkVide };
    for (const Fin fin : {Fin::Echap, Fin::Annuler, Fin::OkVide}) {
        SCOPED_TRACE(static_cast<int>(fin));
        ImprimanteScriptee::Efface();
        bool boiteVue = false;
        QStringList dits;
        {
            BoitesAuClavier boites;
            // The designation box answered as a person does, once it is up.
            QTimer guet;
            guet.setInterval(1);
            QObject::connect(&guet, &QTimer::timeout, [&] {
                auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                if (!boite || !boite->isVisible())
                    return;
                guet.stop();
                boiteVue = true;
                auto* saisie = boite->findChild<QLineEdit*>();
                if (fin == Fin::Annuler)
                    QTest::mouseClick(boite->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                      Qt::LeftButton);
                else if (fin == Fin::Echap)
                    QTest::keyClick(saisie, Qt::Key_Escape);
                else {
                    // The box offers a designation to start from: cleared, then OK.
                    saisie->selectAll();
                    QTest::keyClick(saisie, Qt::Key_Delete);
                    QTest::keyClick(saisie, Qt::Key_Return);
                }
            });
            guet.start();
            ExecuteCommande([] { Services.ImprimeCylindriqueIndexeur(); });
            dits = boites.Textes();
        }
        EXPECT_TRUE(boiteVue);
        EXPECT_TRUE(ImprimanteScriptee::Documents().empty());
        if (fin == Fin::OkVide)
            EXPECT_EQ(dits, QStringList{Texte(674) + '\n' + Texte(675)});
        else
            EXPECT_TRUE(dits.isEmpty()) << dits.join(" | ").toStdString();
    }
}

TEST_F(Fenetres, IndexeurParalleleRapportLigneParLigne)
{
    Etat.LangueTravail = QStringLiteral("Français");
    ChargeTextes();
    auto* f = CamesConjugueesIndexeur::Instance();
    EXPECT_EQ(f->Combo2->count(), 2);
    EXPECT_FALSE(f->GardeGalet->isVisibleTo(f));
    f->Combo1->setEditText("kr 26");
    EXPECT_FALSE(f->Combo1_LostFocus());
    EXPECT_TRUE(f->GardeGalet->isVisibleTo(f));
    f->Combo1->setEditText("KR 26");
    EXPECT_TRUE(f->Combo1_LostFocus());
    EXPECT_EQ(f->Text6->text(), "26");
    EXPECT_FALSE(f->Text6->isEnabled());

    f->Text1->setText("100");
    f->Text2->setText("20");
    f->Text3->setText("4");
    f->Text4->setText("90");
    f->Text5->setText("8");
    f->Text11->setText("0");
    f->Text12->setText("60");
    ASSERT_TRUE(f->Calculer_Click()) << DernierMessage().toStdString();
    EXPECT_EQ(f->Grille1->TextMatrix(1, 0), "1");
    EXPECT_EQ(f->Grille1->TextMatrix(1, 1), "Entraxe                      (Q) =100 mm");
    EXPECT_EQ(f->Grille1->TextMatrix(9, 1), "Coefficient de vitesse       (Cvu) =2");
    // A fixed-pitch font, so that the report's columns stand under their headings as on paper.
    EXPECT_TRUE(QFontInfo(f->Grille1->font()).fixedPitch());
    EXPECT_EQ(QFontMetrics(f->Grille1->font()).horizontalAdvance(QStringLiteral("iiiii")),
              QFontMetrics(f->Grille1->font()).horizontalAdvance(QStringLiteral("MMMMM")));
    const int premier = f->NumeroLigne;
    // The capacity table ends the report: six rates below 160 mm, 50 to 500, under "per min".
    EXPECT_TRUE(f->Grille1->TextMatrix(premier - 5, 1).startsWith(QString(8, ' ') + "50 "));
    EXPECT_TRUE(f->Grille1->TextMatrix(premier, 1).startsWith(QString(7, ' ') + "500 "));
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);

    f->Combo2->setCurrentText("MS");
    f->Calculer_Click();
    EXPECT_EQ(f->Grille1->TextMatrix(premier + 1, 0), QString::number(premier + 1));
    EXPECT_EQ(f->Grille1->TextMatrix(premier + 9, 1), "Coefficient de vitesse       (Cvu) =1.76");
}

// The parallel indexer with cam KR 26 and a study that computes, as typed in its fields.
static CamesConjugueesIndexeur* CalculeIndexeurParalleleKR26()
{
    auto* f = CamesConjugueesIndexeur::Instance();
    f->Combo1->setEditText("KR 26");
    f->Combo1_LostFocus();
    const std::pair<QLineEdit*, const char*> saisie[] = {{f->Text1, "100"}, {f->Text2, "20"}, {f->Text3, "4"},
                                                         {f->Text4, "90"},  {f->Text5, "8"},  {f->Text11, "0"},
                                                         {f->Text12, "60"}};
    for (const auto& [champ, texte] : saisie)
        champ->setText(QString::fromLatin1(texte));
    DialoguesScriptes::Efface();
    f->Calculer->click();
    return f;
}

// The radii of curvature on the window and on paper are the paths' own: with the modified
// sine, Q 100, R 20, 8 rollers, 4 stops over 90°, both tracks bend through an inflection
// (no largest radius) and are tightest at -51.22 mm, as the closed-form table of the
// calculation's tests has it; no cut-off number stands for the largest.
TEST_F(Fenetres, IndexeurParalleleRayonsDeCourbureDeLaTrajectoire)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        CamesConjugueesIndexeur::Decharge();
        ImpressionPdf pdf;
        auto* f = CamesConjugueesIndexeur::Instance();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        QTest::mouseClick(f->Combo1->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(f->Combo1->lineEdit(), "KR 26");
        QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Return);
        for (const auto& [champ, texte] : {std::pair{f->Text1, "100"}, std::pair{f->Text2, "20"}, std::pair{f->Text3, "4"},
                                           std::pair{f->Text4, "90"}, std::pair{f->Text5, "8"}, std::pair{f->Text11, "0"},
                                           std::pair{f->Text12, "60"}}) {
            QTest::mouseClick(champ, Qt::LeftButton);
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, QString::fromLatin1(texte));
        }
        f->Combo2->setCurrentIndex(f->Combo2->findText("MS"));
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(Messages().empty()) << DernierMessage().toStdString();
        const QString attendue = Texte(1160).arg(Texte(1290), "-51.22");
        QStringList fenetre;
        for (int r = 1; r <= f->NumeroLigne; ++r)
            fenetre << f->Grille1->TextMatrix(r, 1);
        EXPECT_TRUE(fenetre.contains(attendue)) << fenetre.join('\n').toStdString();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        QStringList papier;
        for (const QString& l : LignesLues(pdf.Fichiers()[0]))
            papier << l.simplified();
        EXPECT_TRUE(papier.contains(attendue.simplified())) << papier.join('\n').toStdString();
    }
}

// The parallel indexer's report on paper is the window's list, line for line, and the
// values of its angle table stand under their headings.
TEST_F(Fenetres, IndexeurParalleleImprimeCeQueListeSaFenetre)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    ImpressionPdf pdf;
    auto* f = CalculeIndexeurParalleleKR26();
    ASSERT_TRUE(Messages().empty()) << DernierMessage().toStdString();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    QStringList papier;
    for (const QString& l : LignesLues(pdf.Fichiers()[0]))
        if (!l.trimmed().isEmpty())
            papier << l.simplified();
    QStringList fenetre;
    for (int r = 1; r <= f->NumeroLigne; ++r)
        if (!f->Grille1->TextMatrix(r, 1).trimmed().isEmpty())
            fenetre << f->Grille1->TextMatrix(r, 1).simplified();
    EXPECT_EQ(papier, fenetre);

    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    const int entete = LigneAvec(lignes, {QStringLiteral("PAD"), QStringLiteral("RDS"), QStringLiteral("BLR")});
    ASSERT_GE(entete, 0);
    ASSERT_LT(entete + 1, lignes.size());
    const QString& titres = lignes[entete];
    const QString& valeurs = lignes[entete + 1];
    int depuis = 0;
    int k = 0;
    for (const char* titre : {"PAD", "RDS", "PA ", "RCF", "SR ", "FU ", "BLR"}) {
        const int colonne = static_cast<int>(titres.indexOf(QLatin1String(titre), depuis));
        ASSERT_GE(colonne, 0) << titre;
        depuis = colonne + 3;
        EXPECT_NEAR(ColonneChamp(valeurs, k++), colonne, 1) << titre << "\n" << titres.toStdString() << "\n"
                                                           << valeurs.toStdString();
    }
    // The capacity table: every number ends where its unit heading ends.
    const int unites = LigneAvec(lignes, {QStringLiteral("[N·m]"), QStringLiteral("[N·m]"), QStringLiteral("[N·m]")});
    ASSERT_GE(unites, 0);
    std::vector<int> fins;
    for (int p = static_cast<int>(lignes[unites].indexOf("[N·m]")); p >= 0;
         p = static_cast<int>(lignes[unites].indexOf("[N·m]", p + 5)))
        fins.push_back(p + 5);
    ASSERT_EQ(fins.size(), 6u);
    int rangees = 0;
    for (int i = unites + 1; i < lignes.size() && !lignes[i].trimmed().isEmpty(); ++i, ++rangees) {
        const QStringList nombres = lignes[i].simplified().split(' ');
        ASSERT_EQ(nombres.size(), 7) << lignes[i].toStdString();
        for (int n = 1; n < 7; ++n)
            EXPECT_NEAR(ColonneChamp(lignes[i], n) + nombres[n].size(), fins[n - 1], 1) << lignes[i].toStdString();
    }
    EXPECT_EQ(rangees, 6);

    // Both surface limits, at dwell and at the extreme acceleration, with their unit.
    for (const char* limite : {"RC55", "RC60"}) {
        const int l = LigneAvec(lignes, {QStringLiteral("CAM SURFACE LIMIT @ ") + QLatin1String(limite)});
        ASSERT_GE(l, 0) << limite;
        ASSERT_LT(l + 1, lignes.size());
        for (int i : {l, l + 1})
            EXPECT_TRUE(lignes[i].trimmed().endsWith(" N·m")) << lignes[i].toStdString();
    }
    // The English explanations as written.
    const QString tout = lignes.join('\n');
    EXPECT_TRUE(tout.contains("Explanation of values below")) << tout.toStdString();
    EXPECT_TRUE(tout.contains("Radius from center of the cam"));
    for (const char* faute : {"belows", "fron "})
        EXPECT_FALSE(tout.contains(QLatin1String(faute))) << faute;
}

// In every language the paper holds the whole report, word for word as the window lists
// it: a line wider than the page goes on below rather than being cut at the edge.
TEST_F(Fenetres, IndexeurParalleleRienNeSortDuPapier)
{
    for (const QString langue : {QStringLiteral("Español"), QStringLiteral("Français"), QStringLiteral("English")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        CamesConjugueesIndexeur::Decharge();
        ImpressionPdf pdf;
        auto* f = CalculeIndexeurParalleleKR26();
        ASSERT_TRUE(Messages().empty()) << DernierMessage().toStdString();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        QStringList fenetre;
        for (int r = 1; r <= f->NumeroLigne; ++r)
            fenetre << f->Grille1->TextMatrix(r, 1);
        const QString mots = fenetre.join(' ').simplified();
        const QString papier = LignesLues(pdf.Fichiers()[0]).join(' ').simplified();
        EXPECT_EQ(papier, mots);
    }
}

TEST_F(Fenetres, IndexeurParalleleTrapezeEtAvisQuandAucunePisteNEstCochee)
{
    Etat.LangueTravail = QStringLiteral("Français");
    ChargeTextes();
    ASSERT_FALSE(Texte(711).isEmpty());
    auto* f = CamesConjugueesIndexeur::Instance();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // Typed as a user types: a click in the field, its keys one by one.
    auto frappe = [](QWidget* champ, const QString& texte) {
        QTest::mouseClick(champ, Qt::LeftButton);
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(champ, Qt::Key_Backspace);
        QTest::keyClicks(champ, texte);
    };
    frappe(f->Combo1->lineEdit(), "KR 26");
    QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(f->Text6->text(), "26");
    const std::pair<QLineEdit*, const char*> champs[] = {{f->Text1, "100"}, {f->Text2, "20"}, {f->Text3, "4"},
                                                        {f->Text4, "90"},  {f->Text5, "8"},  {f->Text11, "0.2"},
                                                        {f->Text12, "60"}};
    for (const auto& [champ, texte] : champs)
        frappe(champ, QString::fromLatin1(texte));
    f->Combo2->setCurrentIndex(f->Combo2->findText("MT"));
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(Messages().empty()) << DernierMessage().toStdString();
    // The trapezoid's displacement is computed: radii reported.
    EXPECT_TRUE(f->Grille1->TextMatrix(11, 1).startsWith("Rayon de courbure maxi :")) << f->Grille1->TextMatrix(11, 1).toStdString();
    EXPECT_FALSE(f->Grille1->TextMatrix(11, 1).contains("1000000"));

    // Three rollers for four stops: no track lies within one pitch.
    const int avant = f->NumeroLigne;
    frappe(f->Text5, "3");
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(Messages().empty()) << DernierMessage().toStdString();
    EXPECT_EQ(f->Grille1->TextMatrix(avant + 11, 1), Texte(711));
    for (int l = avant + 1; l <= f->NumeroLigne; ++l)
        EXPECT_FALSE(f->Grille1->TextMatrix(l, 1).contains("1000000")) << l;
}

// The report speaks the working language: each input named as its field names it, then
// the legend, the limits and the capacity table's headings, all from the text table.
TEST_F(Fenetres, IndexeurParalleleRapportDansLaLangueDeTravail)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        CamesConjugueesIndexeur::Decharge();
        auto* f = CamesConjugueesIndexeur::Instance();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        QTest::mouseClick(f->Combo1->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(f->Combo1->lineEdit(), "KR 26");
        QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(f->Text6->text(), "26");
        for (const auto& [champ, texte] : {std::pair{f->Text1, "100"}, std::pair{f->Text2, "20"}, std::pair{f->Text3, "4"},
                                           std::pair{f->Text4, "90"}, std::pair{f->Text5, "8"}, std::pair{f->Text11, "0"},
                                           std::pair{f->Text12, "60"}}) {
            QTest::mouseClick(champ, Qt::LeftButton);
            QTest::keyClicks(champ, QString::fromLatin1(texte));
        }
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(Messages().empty()) << DernierMessage().toStdString();
        QStringList lignes;
        for (int r = 1; r <= f->NumeroLigne; ++r)
            lignes << f->Grille1->TextMatrix(r, 1);
        ASSERT_GT(lignes.size(), 11);
        EXPECT_EQ(lignes[0], Texte(171).leftJustified(29) + "(Q) =100 mm");
        EXPECT_EQ(lignes[4], Texte(270).leftJustified(29) + "(A) =90 " + Texte(173));
        EXPECT_TRUE(lignes[6].startsWith(Texte(744).leftJustified(29) + "(F) =")) << lignes[6].toStdString();
        // A caption longer than the column keeps a blank before its symbol.
        EXPECT_EQ(lignes[7], Texte(788) + " (W) =0");
        EXPECT_TRUE(lignes[10].startsWith(Texte(1160).section(QStringLiteral("%1"), 0, 0))) << lignes[10].toStdString();
        for (const QString& attendue :
             {Texte(1161), " T   = " + Texte(1162), " PAD = " + Texte(1163), " BLR = " + Texte(1169), Texte(1170),
              " " + Texte(1175).arg("8000", "60"), " " + Texte(1176).arg("8000", "2000"), QString(14, ' ') + Texte(1177),
              QString(3, ' ') + Texte(1178), QString(3, ' ') + Texte(1179)})
            EXPECT_TRUE(lignes.contains(attendue)) << attendue.toStdString();
        for (const int texte : {1173, 1174})
            EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const QString& l) { return l.startsWith(Texte(texte) + " :"); }))
                << texte;
        // Each surface limit at the dwell, then at the extreme acceleration: the two colons
        // one above the other, whatever the language's lengths.
        for (const char* durete : {"RC55", "RC60"}) {
            const auto l = std::find_if(lignes.begin(), lignes.end(), [&](const QString& x) {
                return x.startsWith(Texte(1171).arg(QLatin1String(durete)));
            });
            ASSERT_NE(l, lignes.end()) << durete;
            ASSERT_NE(l + 1, lignes.end());
            EXPECT_EQ((l + 1)->trimmed().left(Texte(1172).size()), Texte(1172));
            EXPECT_EQ(l->lastIndexOf(':'), (l + 1)->lastIndexOf(':')) << l->toStdString() << "\n" << (l + 1)->toStdString();
        }
    }
}

} // namespace

namespace {
void TapeAbsurde(QLineEdit* champ, const char* texte)
{
    champ->setEnabled(true);
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, QString::fromLatin1(texte));
}

struct CasAbsurde {
    QLineEdit* champ;
    const char* texte;
    QString message;
};

void Remplit(std::initializer_list<std::pair<QLineEdit*, const char*>> champs)
{
    for (const auto& [champ, texte] : champs)
        champ->setText(QString::fromLatin1(texte));
}

// Each absurd value typed in turn, then Calculer clicked: its message alone, and what
// `rienCalcule` checks; the field is put back as it was.
template <std::size_t N>
void RefuseChaqueCas(QPushButton* calculer, const CasAbsurde (&cas)[N], const std::function<void()>& avantClic,
                     const std::function<void()>& rienCalcule, const std::function<std::vector<QString>()>& messages)
{
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const QString avant = c.champ->text();
        const bool actif = c.champ->isEnabled();
        TapeAbsurde(c.champ, c.texte);
        DialoguesScriptes::Efface();
        avantClic();
        QTest::mouseClick(calculer, Qt::LeftButton);
        // Named by the field's caption, the focus back on the field.
        const std::vector<QString> m = messages();
        ASSERT_EQ(m.size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], c.message, c.champ, &raison)) << raison.toStdString();
        rienCalcule();
        c.champ->setText(avant);
        c.champ->setEnabled(actif);
    }
}
} // namespace

// Absurd values typed into the drum-cam indexer: refused with their range, nothing computed.
TEST_F(Fenetres, IndexeurATambourRefuseLesValeursAbsurdes)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    TambourRempli(f);
    const CasAbsurde cas[] = {{f->Text1, "1e20", Texte(712)}, {f->Text2, "-70", Texte(712)},  {f->Text3, "nan", Texte(712)},
               {f->Text5, "1e20", Texte(714)}, {f->Text5, "-8", Texte(714)},   {f->Text6, "1e20", Texte(714)},
               {f->Text6, "abc", Texte(714)},  {f->Text7, "inf", Texte(712)},  {f->Text8, "-19", Texte(712)},
               {f->Text10, "inf", Texte(712)}, {f->Text12, "1e308", Texte(712)}, {f->Text13, "nan", Texte(712)}};
    RefuseChaqueCas(f->Calculer, cas, [] {}, [] { EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee())); }, Messages);
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
}

// "Save the rollers" stores no roller a catalogue cannot hold: a negative or absurd measure
// is refused with its caption and range, the focus on it, and the catalogue keeps no row.
TEST_F(Fenetres, EnregistrerLesGaletsRefuseUneMesureHorsPlage)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    const CasAbsurde cas[] = {{f->Text9, "-11", Texte(712)}, {f->Text8, "-20", Texte(712)},
                              {f->Text9, "1e-300", Texte(712)}, {f->Text10, "-3000", Texte(712)},
                              {f->Text11, "abc", Texte(712)}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        f->DerouleGalets->setEditText(QStringLiteral("KR 99"));
        Remplit({{f->Text8, "20"}, {f->Text9, "11"}, {f->Text10, "3000"}, {f->Text11, "4000"}});
        TapeAbsurde(c.champ, c.texte);
        DialoguesScriptes::Efface();
        // The button lies on the results tab, open once a cam is computed: its command.
        f->GardeGalets_Click();
        const std::vector<QString> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], c.message, c.champ, &raison)) << raison.toStdString();
        EXPECT_FALSE(TrouveGalet(QStringLiteral("KR 99")));
    }
}

// The parallel-shaft indexer's "incorrect data" refusals are a numbered text: a new roller
// with a zero characteristic, and a zero centre distance.
TEST_F(Fenetres, IndexeurParalleleDitDonneesIncorrectesDansSaLangue)
{
    auto* f = CamesConjugueesIndexeur::Instance();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->Combo1->setEditText("kr 99");
    f->Combo1_LostFocus();
    ASSERT_TRUE(f->GardeGalet->isVisibleTo(f));
    Remplit({{f->Text6, "26"}, {f->Text7, "0"}, {f->Text8, "5000"}, {f->Text9, "7000"}, {f->Text10, "3"}});
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->GardeGalet, Qt::LeftButton);
    // The zero characteristic named, the keys on it.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(RefusNommeLeChamp(Messages()[0], Texte(69), f->Text7));
    EXPECT_EQ(QApplication::focusWidget(), f->Text7);

    f->Combo1->setEditText("KR 26");
    f->Combo1_LostFocus();
    Remplit({{f->Text1, "0"}, {f->Text2, "20"}, {f->Text3, "4"}, {f->Text4, "90"}, {f->Text5, "8"},
             {f->Text11, "0"}, {f->Text12, "60"}});
    DialoguesScriptes::Efface();
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(RefusNommeLeChamp(Messages()[0], Texte(69), f->Text1));
}

// The parallel-shaft indexer's "save the roller" takes the steps of every catalogue save, by
// keys and clicks: no name; a name of two lines, refused once as the list is left (left again
// unchanged it goes) and again by the save; a name the table holds in other capitals, said as
// the drum says it; each writing nothing, the figures kept. A new name is written with its
// figures, listed and said.
TEST_F(Fenetres, IndexeurParalleleGardeSonGaletCommeToutCatalogue)
{
    for (const int n : {509, 541, 673, 799, 893, 2212})
        DonneTexte(n, QStringLiteral("T") + QString::number(n) + QStringLiteral(" %1"));
    auto* f = CamesConjugueesIndexeur::Instance();
    MontreActive(f);
    Recordset* r = Etat.RecordsetGaletsParalleles;
    ASSERT_TRUE(r && r->RecordCount() > 0);
    r->MoveFirst();
    const QString tenu = r->Champ(QStringLiteral("ReferenceGalet")).toString();
    ASSERT_NE(tenu.toLower(), tenu);
    const auto lignes = [r](const QString& nom) {
        int n = 0;
        for (r->MoveFirst(); !r->Eof(); r->MoveNext())
            n += QString::compare(r->Champ(QStringLiteral("ReferenceGalet")).toString(), nom, Qt::CaseInsensitive) == 0;
        return n;
    };
    const std::vector<std::pair<QLineEdit*, const char*>> figures = {
        {f->Text6, "26"}, {f->Text7, "12"}, {f->Text8, "5000"}, {f->Text9, "7000"}, {f->Text10, "3"}};
    const auto nomme = [f](const QString& nom) {
        Clique(f->Combo1);
        f->Combo1->lineEdit()->selectAll();
        if (nom.isEmpty())
            QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Delete);
        else
            Tape(nom);
        Tab();
    };
    const struct {
        const char* cas;
        QString nom;
        bool colle; // pasted, with its line break
        QString dit;
        bool garde;
    } cas[] = {
        {"no name", QString(), false, Texte(541), false},
        {"two lines", QStringLiteral("PR\n7"), true, Texte(2212), false},
        {"held in other capitals", tenu.toLower(), false, MessageGaletExistant(), false},
        {"a new one", QStringLiteral("PR 7"), false, Texte(893).arg(QStringLiteral("PR 7")), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const int entrees = f->Combo1->count(), total = r->RecordCount();
        // A roller the table does not hold: its figures to type, the save offered.
        nomme(QStringLiteral("PR 0"));
        DialoguesScriptes::Efface();
        if (!c.colle)
            nomme(c.nom);
        ASSERT_EQ(Messages(), std::vector<QString>(c.colle ? 0 : 1, Texte(799)));
        ASSERT_TRUE(f->GardeGalet->isVisible());
        for (const auto& [champ, texte] : figures)
            Saisit(champ, QString::fromLatin1(texte));
        if (c.colle) {
            QApplication::clipboard()->setText(c.nom);
            Clique(f->Combo1);
            f->Combo1->lineEdit()->selectAll();
            QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(f->Combo1->currentText(), c.nom) << "the paste took no line break";
            DialoguesScriptes::Efface();
            Clique(f->Text7);
            EXPECT_EQ(Messages(), std::vector<QString>{MessageDuChamp(LegendeChamp(f->Combo1), Texte(2212))});
            EXPECT_TRUE(Focus() == f->Combo1 || Focus() == f->Combo1->lineEdit()) << Focus()->objectName().toStdString();
            DialoguesScriptes::Efface();
            Clique(f->Text7);
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(Focus(), f->Text7);
        }
        DialoguesScriptes::Efface();
        Clique(f->GardeGalet);
        const std::vector<QString> dits = Messages();
        EXPECT_EQ(dits.size(), 1u);
        EXPECT_TRUE(!dits.empty() && dits[0].contains(c.dit)) << (dits.empty() ? "unsaid" : dits[0].toStdString());
        EXPECT_EQ(r->RecordCount(), total + (c.garde ? 1 : 0));
        EXPECT_EQ(f->Combo1->count(), entrees + (c.garde ? 1 : 0));
        EXPECT_EQ(f->GardeGalet->isVisible(), !c.garde);
        if (!c.garde) {
            for (const auto& [champ, texte] : figures)
                EXPECT_EQ(champ->text(), QString::fromLatin1(texte));
            if (!c.nom.isEmpty())
                EXPECT_EQ(lignes(c.nom), c.nom == tenu.toLower() ? 1 : 0);
            if (c.nom.isEmpty() || c.colle)
                EXPECT_TRUE(Focus() == f->Combo1 || Focus() == f->Combo1->lineEdit());
            continue;
        }
        ASSERT_EQ(lignes(c.nom), 1);
        for (r->MoveFirst(); r->Champ(QStringLiteral("ReferenceGalet")).toString() != c.nom; r->MoveNext()) {
        }
        const char* const colonnes[] = {"DiametreGalet", "HauteurGalet", "CapaciteB10", "CapaciteLimite", "VitesseGraise"};
        for (size_t i = 0; i < figures.size(); ++i)
            EXPECT_DOUBLE_EQ(r->Champ(QString::fromLatin1(colonnes[i])).toDouble(), Val(QString::fromLatin1(figures[i].second)));
        EXPECT_NE(f->Combo1->findText(c.nom), -1);
    }
}

// The parallel indexer's share of the indexing angle at constant velocity, typed then left
// by Tab, then computed: at least 0 (the basic law alone) and less than 1 (no angle left to
// accelerate in), one range said the same way at Tab and at Calculate.
TEST_F(Fenetres, IndexeurParallelePartConstanteUneSeulePlage)
{
    DonneTexte(1981, QStringLiteral("T1981 %1 %2 %3"));
    auto* f = CamesConjugueesIndexeur::Instance();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->Combo1->setEditText("KR 26");
    f->Combo1_LostFocus();
    Remplit({{f->Text1, "100"}, {f->Text2, "20"}, {f->Text3, "4"}, {f->Text4, "90"}, {f->Text5, "8"},
             {f->Text12, "60"}});
    const struct {
        const char* w;
        bool acceptee;
    } cas[] = {{"0", true}, {"0.5", true}, {"0.99", true}, {"1", false}, {"-0.01", false}, {"1.5", false}, {"1x0", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.w);
        QTest::mouseClick(f->Text11, Qt::LeftButton);
        f->Text11->selectAll();
        QTest::keyClick(f->Text11, Qt::Key_Backspace);
        QTest::keyClicks(f->Text11, QString::fromLatin1(c.w));
        DialoguesScriptes::Efface();
        QTest::keyClick(f->Text11, Qt::Key_Tab);
        QCoreApplication::processEvents();
        const QString refus = Texte(1981).arg(QString::fromLatin1(c.w), "0", "1");
        QString raison;
        if (c.acceptee)
            EXPECT_TRUE(Messages().empty()) << DernierMessage().toStdString();
        else {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(RefusNommeLeChamp(Messages()[0], refus, f->Text11, &raison)) << raison.toStdString();
            EXPECT_EQ(f->Text11->selectedText(), QString::fromLatin1(c.w));
        }
        DialoguesScriptes::Efface();
        f->Grille1->setRows(1);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        if (c.acceptee) {
            // The report runs past its data lines, "(W)" among them.
            EXPECT_GT(f->Grille1->Rows(), 10);
            const std::vector<QString> m = Messages();
            EXPECT_EQ(std::count(m.begin(), m.end(), Texte(775)), 0);
        } else {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(RefusNommeLeChamp(Messages()[0], refus, f->Text11, &raison)) << raison.toStdString();
            EXPECT_LE(f->Grille1->Rows(), 2);
        }
    }
}

// The same in the parallel-shaft indexer, whose report must not start.
TEST_F(Fenetres, IndexeurParalleleRefuseLesValeursAbsurdes)
{
    DonneTexte(1981, QStringLiteral("T1981 %1 %2 %3"));
    auto* f = CamesConjugueesIndexeur::Instance();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->Combo1->setEditText("KR 26");
    f->Combo1_LostFocus();
    Remplit({{f->Text1, "100"}, {f->Text2, "20"}, {f->Text3, "4"}, {f->Text4, "90"}, {f->Text5, "8"},
             {f->Text11, "0"}, {f->Text12, "60"}});
    const CasAbsurde cas[] = {{f->Text1, "-100", Texte(712)}, {f->Text2, "1e20", Texte(712)}, {f->Text3, "1e20", Texte(714)},
               {f->Text4, "nan", Texte(712)},  {f->Text5, "1e20", Texte(714)}, {f->Text11, "inf", Texte(1981).arg("inf", "0", "1")},
               {f->Text12, "1e308", Texte(712)}, {f->Text6, "-26", Texte(712)}, {f->Text10, "abc", Texte(712)}};
    RefuseChaqueCas(
        f->Calculer, cas, [f] { f->Grille1->setRows(1); },
        [f] {
            EXPECT_LE(f->Grille1->Rows(), 2); // no report line
        },
        Messages);
}


namespace {
// A law point file as the law windows write it: a cycloidal rise over 90 degrees, then at rest.
// A cycloidal law point file over `duree` whole degrees, two rows a degree.
void EcritLoiCycloidale(const QString& chemin, int duree = 90)
{
    QByteArray loi;
    for (int r = 0; r <= 720; ++r) {
        const double x = std::min(r / (2.0 * duree), 1.0), pi = std::numbers::pi;
        const bool repos = r >= 2 * duree;
        loi += QByteArray::number(repos ? 1 : x - std::sin(2 * pi * x) / (2 * pi), 'g', 15) + ';'
               + QByteArray::number(repos ? 0 : 1 - std::cos(2 * pi * x), 'g', 15) + ';'
               + QByteArray::number(repos ? 0 : 2 * pi * std::sin(2 * pi * x), 'g', 15) + "\r\n";
    }
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(loi);
}
// The drum indexer's Back after a calculation saved, the fields unchanged, asks nothing; a
// field changed since asks whether to drop it, and Cancel keeps the window with the value typed.
TEST_F(Fenetres, IndexeurATambourRetourDemandeSeulementPourUneValeurNonCalculee)
{
    for (bool change : {true, false}) {
        SCOPED_TRACE(change ? "changed" : "unchanged");
        Services.AfficheCylindriqueIndexeur();
        QPointer<CylindriqueIndexeur> f = CylindriqueIndexeur::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        TambourRempli(f);
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(Messages().empty()) << Messages()[0].toStdString();
        ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
        TambourEnregistre(f, dossier->Fichier(change ? "change.Tam" : "inchange.Tam"));
        ASSERT_FALSE(TravailHorsFichierDansUneFenetre());
        if (change) {
            f->Text7->setText(QStringLiteral("100"));
            DialoguesScriptes::AjouteReponse(Reponse::Annuler);
        }
        QTest::mouseClick(f->Quitter, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto m = Messages();
        if (change) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0], Texte(1500));
            ASSERT_EQ(CylindriqueIndexeur::Chargee(), f.data());
            EXPECT_EQ(f->Text7->text(), QStringLiteral("100"));
        } else {
            EXPECT_TRUE(m.empty()) << m[0].toStdString();
            EXPECT_EQ(CylindriqueIndexeur::Chargee(), nullptr);
        }
        DialoguesScriptes::Efface();
        FermeFenetresAdmises();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A law point file as a sheet writes it, 8 decimals a value: a cycloid over `duree` degrees
// scaled to end at `fin` of the stroke, at rest there after.
QByteArray LoiHuitDecimales(int duree, double fin)
{
    const double pi = std::numbers::pi;
    QByteArray loi;
    for (int r = 0; r <= 720; ++r) {
        const double x = std::min(r / (2.0 * duree), 1.0);
        const bool mouvement = r < 2 * duree;
        const double s = mouvement ? fin * (x - std::sin(2 * pi * x) / (2 * pi)) : fin;
        const double v = mouvement ? fin * (1 - std::cos(2 * pi * x)) : 0;
        const double a = mouvement ? fin * 2 * pi * std::sin(2 * pi * x) : 0;
        loi += QByteArray::number(s, 'f', 8) + ';' + QByteArray::number(v, 'f', 8) + ';' + QByteArray::number(a, 'f', 8)
               + "\r\n";
    }
    return loi;
}

} // namespace

// Rollers standing radially close in toward the turret's axis. On CI 100 (70 mm) with 16
// rollers of 12 mm height, a 25.4 mm roller leaves 0.06 mm of cam at their inner ends and a
// 25.5 mm one overlaps its neighbour by 0.04 mm, though both leave 1.8 mm at their centres.
// Judged on the rollers built in space, by every path: the table's law, a law file, saving
// the model and saving the roller. The refusal names the values and sends the user to the
// field to mend; what passes is computed and shows that gap as the dwell zone's thickness.
TEST_F(Fenetres, IndexeurATambourRefuseDesGaletsQuiSeTouchentParChaqueChemin)
{
    Etat.Textes[805] = QStringLiteral("D %1 H %2 R %3 n %4 e %5");
    Etat.Textes[892] = QStringLiteral("garde %1");
    Etat.Textes[893] = QStringLiteral("garde galet %1");
    DonneTexte(1964, QStringLiteral("nervure %1 %2 a %3 e %4 arret %5"));
    DonneTexte(2230, QStringLiteral("galet nervure %1 %2 a %3 e %4 arret %5"));
    const QString loi = dossier->Fichier("Profils/cyclo120.Lmi");
    EcritLoiCycloidale(loi, 120);
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 100");
    ChoisitALaSouris(f->DerouleGalets, "KR 26");
    ASSERT_EQ(f->Text9->text(), "12");
    TapeDans(f->Text5, "16");
    TapeDans(f->Text6, "16");
    TapeDans(f->Text7, "120");
    enum Chemin { LoiDeLaTable, FichierDeLoi, Modele, Galet };
    int n = 0;
    for (const char* diametre : {"26", "25.5", "25.4"}) {
        const double espace = EcartGaletsDansLEspace(70, 16, Val(diametre), 12);
        const bool refuse = espace <= 0;
        ASSERT_EQ(refuse, QString::fromLatin1(diametre) != "25.4") << espace;
        const QString attendu = QStringLiteral("D %1 H 12 R 70 n 16 e %2")
                                    .arg(QString::fromLatin1(diametre),
                                         TexteNombre(ArrondiPair(EcartBoutsInterieurs(70, 16, Val(diametre), 12), 3)));
        for (Chemin chemin : {LoiDeLaTable, FichierDeLoi, Modele, Galet}) {
            SCOPED_TRACE(std::string(diametre) + " chemin " + std::to_string(chemin));
            TapeDans(f->Text8, diametre);
            TapeDans(f->Text7, "120");
            DialoguesScriptes::Efface();
            const QString nom = QStringLiteral("Serre %1").arg(++n);
            if (chemin == Modele) {
                // The catalogue buttons wait for a first calculation: pressed as the window's own.
                f->DerouleModeles->setEditText(nom);
                f->GardeModele_Click();
            } else if (chemin == Galet) {
                f->DerouleGalets->setEditText(nom);
                f->GardeGalets_Click();
            } else {
                ChoisitALaSouris(f->DerouleLois, chemin == FichierDeLoi ? Texte(755) : QStringLiteral("CYC"));
                if (chemin == FichierDeLoi && !refuse)
                    DialoguesScriptes::AjouteFichier(loi);
                Clique(f->Calculer);
            }
            const std::vector<QString> m = Messages();
            const bool garde = chemin == Modele ? ModeleExiste(nom) : chemin == Galet ? GaletExiste(nom) : false;
            if (!refuse) {
                if (chemin == Modele || chemin == Galet) {
                    ASSERT_EQ(m.size(), 1u);
                    EXPECT_EQ(m[0], (chemin == Modele ? "garde " : "garde galet ") + nom);
                    EXPECT_TRUE(garde);
                } else {
                    // 0.06 mm apart at rest, the grooves the rollers sweep over 120° leave no
                    // rib between them, nor over any angle up to 360°: the calculation refuses
                    // the motion advising the roller (a law file, its file), the catalogue
                    // keeps the turret and the roller.
                    ASSERT_EQ(m.size(), 1u);
                    EXPECT_TRUE(ApresLaLegende(m[0]).startsWith(chemin == FichierDeLoi ? QStringLiteral("nervure ")
                                                                                   : QStringLiteral("galet nervure ")))
                        << m[0].toStdString();
                    EXPECT_TRUE(m[0].endsWith(QStringLiteral(" arret ") + TexteNombre(ArrondiPair(espace, 3))))
                        << m[0].toStdString();
                    EXPECT_EQ(Focus(), chemin == FichierDeLoi ? static_cast<QWidget*>(f->DerouleLois)
                                                              : static_cast<QWidget*>(f->DerouleGalets));
                    EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));
                }
            } else {
                ASSERT_EQ(m.size(), 1u);
                QString raison;
                // Every path names the field the refusal gives the keys to.
                QWidget* champ = chemin == Modele ? static_cast<QWidget*>(f->Text2)
                                 : chemin == Galet ? static_cast<QWidget*>(f->Text8)
                                                   : Focus();
                EXPECT_TRUE(RefusNommeLeChamp(m[0], attendu, champ, &raison)) << raison.toStdString();
                if (chemin == Modele || chemin == Galet)
                    EXPECT_EQ(Focus(), champ);
                else
                    EXPECT_EQ(Focus(), f->DerouleGalets);
                EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));
                EXPECT_FALSE(garde);
            }
            f->DerouleModeles->setEditText("CI 100");
            f->DerouleGalets->setEditText("KR 26");
        }
    }
}

// A law point file that ends within its own digits of the stroke (0.99999999, 8 decimals)
// indexes the turret; one that ends at 0.9 of it is refused with where it ends, naming the
// file, by the window and by the calculation alike.
TEST_F(Fenetres, IndexeurATambourFinDeLoiDansLesChiffresDuFichier)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 160");
    // A roller that leaves a rib between the grooves it sweeps.
    ChoisitALaSouris(f->DerouleGalets, "KR 16");
    TapeDans(f->Text2, "120");
    TapeDans(f->Text5, "16");
    TapeDans(f->Text6, "16");
    TapeDans(f->Text7, "90");
    const struct {
        double fin;
        bool accepte;
    } cas[] = {{0.9, false}, {1 - 1e-8, true}, {1, true}, {1 - 1e-7, false}, {0.9, false}};
    int n = 0;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.fin);
        // A file of its own each time: a refusal names the file read, not the last one that passed.
        const QString loi = dossier->Fichier(QStringLiteral("Profils/huit%1.Lmi").arg(++n));
        const QByteArray contenu = LoiHuitDecimales(150, k.fin);
        EcritFichier(loi, contenu);
        ASSERT_TRUE(contenu.contains(QByteArray::number(k.fin, 'f', 8) + ";0.00000000;0.00000000"));
        // The calculation, as File > Open hands it the rows read.
        std::vector<PointCinematique> lignes;
        DefinitionLoi lue;
        ASSERT_FALSE(ChargeFichierLoi(loi, lignes, lue));
        MecanismeIndexeurCylindrique d = Etat.Indexeurs->DonneesIndexeurCylindrique;
        LoiTambour tambour;
        const auto calcul = PrepareLoiFichier(lignes, d, tambour, loi);
        EXPECT_EQ(!calcul.has_value(), k.accepte);
        // The window; its positions as they were before, to tell a calculation refused.
        const auto positions = [f] {
            QStringList p;
            for (int r = 0; r < f->Grille1->Rows(); ++r)
                for (int c = 0; c < f->Grille1->Cols(); ++c)
                    p << f->Grille1->TextMatrix(r, c);
            return p;
        };
        const QStringList avant = positions();
        DialoguesScriptes::Efface();
        ChoisitALaSouris(f->DerouleLois, Texte(755));
        DialoguesScriptes::AjouteFichier(loi);
        Clique(f->Calculer);
        const std::vector<QString> m = Messages();
        if (k.accepte) {
            EXPECT_TRUE(m.empty()) << m[0].toStdString();
            EXPECT_TRUE(TravailCourant(CylindriqueIndexeur::Chargee()));
            EXPECT_EQ(f->Text7->text(), "150");
            EXPECT_NEAR(d.DureeLoi, 150, 1e-12);
            EXPECT_DOUBLE_EQ(tambour.Continue(1).Position, 1);
            continue;
        }
        const QString attendu = Texte(811).arg(TexteNombre(std::stod(QByteArray::number(k.fin, 'f', 8).toStdString())))
                                    .arg(TexteNombre(150));
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].startsWith(loi)) << m[0].toStdString();
        EXPECT_TRUE(m[0].endsWith(attendu)) << m[0].toStdString();
        ASSERT_TRUE(calcul);
        EXPECT_TRUE(calcul->Texte().startsWith(loi));
        EXPECT_TRUE(calcul->Texte().endsWith(attendu));
        // Nothing computed: the positions on show are those of the earlier calculation.
        EXPECT_EQ(positions(), avant);
    }
}

// Turrets that cannot be made, on CI 160 with the roller KR 40 (Ø 40, 20 high): at mid-index
// a roller's end reaches the input shaft or the turret reaches the cam's axis. Entered by
// every way into the drum indexer: typed and computed with a law of the table, computed with
// a law point file, saved as a model of the catalogue. Each is refused naming its values,
// the focus on the turret radius; the catalogue turret beside them computes and saves.
TEST_F(Fenetres, IndexeurATambourRefuseUneTourelleQuiAtteintLArbreParChaqueChemin)
{
    Etat.Textes[890] = QStringLiteral("R %1 >= E %2");
    Etat.Textes[1282] = QStringLiteral("bout %1 E %2 R %3 H/2 %4 arbre %5 C %6");
    Etat.Textes[892] = QStringLiteral("garde %1");
    // 12 stations on 12 rollers over 300°: within the pressure angle at every radius below, and
    // the grooves the rollers sweep leave a rib between them.
    const QString loi = dossier->Fichier("Profils/cyclo300.Lmi");
    EcritLoiCycloidale(loi, 300);
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 160");
    ASSERT_EQ(f->Text1->text(), "160");
    ChoisitALaSouris(f->DerouleGalets, "KR 40");
    ASSERT_EQ(f->Text9->text(), "20");
    TapeDans(f->Text5, "12");
    TapeDans(f->Text6, "12");
    TapeDans(f->Text7, "300");
    // CI 160's input shaft carries 560 N·m: at 41.4 N/mm² its radius is ½·∛(16·T / (π·τ)).
    const QString arbre = TexteNombre(ArrondiPair(std::cbrt(16 * 560e3 / (std::numbers::pi * 41.4)) / 2, 3));
    ASSERT_EQ(arbre, "20.497");
    const struct {
        const char* rayon;
        QString message; // empty: computed
    } cas[] = {{"160", "R 160 >= E 160"},
               {"200", "R 200 >= E 160"},
               {"152", "bout -2 E 160 R 152 H/2 10 arbre " + arbre + " C 560"},
               {"150", "bout 0 E 160 R 150 H/2 10 arbre " + arbre + " C 560"},
               // 20 mm from the axis: clear of the axis, not of the shaft
               {"130", "bout 20 E 160 R 130 H/2 10 arbre " + arbre + " C 560"},
               {"129", QString()},
               {"112", QString()},
               {"120", QString()}};
    enum Chemin { LoiDeLaTable, FichierDeLoi, Catalogue };
    for (const auto& k : cas) {
        for (Chemin chemin : {LoiDeLaTable, FichierDeLoi, Catalogue}) {
            SCOPED_TRACE(std::string(k.rayon) + " chemin " + std::to_string(chemin));
            TapeDans(f->Text2, k.rayon);
            DialoguesScriptes::Efface();
            const QString modele = QStringLiteral("R%1 %2").arg(QString::fromLatin1(k.rayon)).arg(chemin);
            if (chemin == Catalogue) {
                f->DerouleModeles->setEditText(modele);
                f->GardeModele_Click();
                f->DerouleModeles->setEditText("CI 160");
            } else {
                ChoisitALaSouris(f->DerouleLois, chemin == FichierDeLoi ? Texte(755) : QStringLiteral("MS"));
                // The file is asked for only once the mechanism can be made.
                if (chemin == FichierDeLoi && k.message.isEmpty())
                    DialoguesScriptes::AjouteFichier(loi);
                // Were it asked first, the unanswered dialog would be a cancel and say nothing.
                Clique(f->Calculer);
            }
            const std::vector<QString> m = Messages();
            if (k.message.isEmpty()) {
                if (chemin == Catalogue) {
                    ASSERT_EQ(m.size(), 1u);
                    EXPECT_EQ(m[0], "garde " + modele);
                    EXPECT_TRUE(ModeleExiste(modele));
                } else {
                    EXPECT_TRUE(m.empty()) << m[0].toStdString();
                    EXPECT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
                    EXPECT_EQ(f->Text7->text(), "300");
                }
                continue;
            }
            // The catalogue keeps only what computes: the shaft rule in the calculation's words.
            ASSERT_EQ(m.size(), 1u);
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(m[0], k.message, f->Text2, &raison)) << raison.toStdString();
            EXPECT_EQ(Focus(), f->Text2);
            EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));
            EXPECT_FALSE(ModeleExiste(modele));
        }
    }
}

namespace {
// The outer end of a roller at rest, from the cam's axis: centre distance − turret radius ·
// cos(half the pitch) + half the roller's height.
double BoutExterieurDuGalet(double entraxe, double rayon, int galets, double hauteur)
{
    return entraxe - rayon * std::cos(std::numbers::pi / galets) + hauteur / 2;
}
} // namespace

// Turrets whose rollers do not bear on the cam over their whole height, entered by every
// way into the drum indexer: computed with a law of the table, computed with a law point
// file (refused before the file is asked for), saved as a model of the catalogue. Each is
// refused with its values, the focus on the turret radius, nothing computed or saved; the
// catalogue's own CI 100 beside them computes and saves, and so does the least turret
// radius whose KR 22 rollers bear whole (63.4 mm; 63.3 leaves 0.02 mm of roller off the cam).
TEST_F(Fenetres, IndexeurATambourRefuseDesGaletsQuiNePortentPasSurToutesLeurHauteurParChaqueChemin)
{
    Etat.Textes[1283] = QStringLiteral("porte %1 H %2 ext %3 E %4 R %5 a %6 H/2 %7 came %8");
    Etat.Textes[892] = QStringLiteral("garde %1");
    // Over 180°, within the pressure angle on CI 100 (from 158.3°).
    const QString loi = dossier->Fichier("Profils/cyclo180.Lmi");
    EcritLoiCycloidale(loi, 180);
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 100");
    ChoisitALaSouris(f->DerouleGalets, "KR 22");
    ASSERT_EQ(f->Text9->text(), "12");
    TapeDans(f->Text5, "8");
    TapeDans(f->Text6, "8");
    const struct {
        const char *entraxe, *rayon, *came;
        bool refuse;
    } cas[] = {{"100", "40", "95", true},     // 69.045 mm against 47.5
               {"150", "30", "140", true},    // 128.284 against 70
               {"100", "70", "95", false},    // the catalogue's CI 100: 41.328
               {"100", "63.4", "95", false},  // 47.426, just within
               {"100", "63.3", "95", true},   // 47.519
               {"100", "50.34", "95", true}}; // the report's: 8 µm of the roller on the cam
    enum Chemin { LoiDeLaTable, FichierDeLoi, Catalogue };
    int n = 0;
    for (const auto& k : cas) {
        const double exterieur = BoutExterieurDuGalet(Val(k.entraxe), Val(k.rayon), 8, 12);
        ASSERT_EQ(k.refuse, exterieur > Val(k.came) / 2) << k.rayon;
        const double porte = std::clamp(Val(k.came) / 2 - (exterieur - 12), 0.0, 12.0);
        const QString attendu = QStringLiteral("porte %1 H 12 ext %2 E %3 R %4 a 22.5 H/2 6 came %5")
                                    .arg(TexteNombre(ArrondiPair(porte, 3)), TexteNombre(ArrondiPair(exterieur, 3)),
                                         QString::fromLatin1(k.entraxe), QString::fromLatin1(k.rayon),
                                         TexteNombre(Val(k.came) / 2));
        for (Chemin chemin : {LoiDeLaTable, FichierDeLoi, Catalogue}) {
            SCOPED_TRACE(std::string(k.entraxe) + "/" + k.rayon + " chemin " + std::to_string(chemin));
            TapeDans(f->Text1, k.entraxe);
            TapeDans(f->Text2, k.rayon);
            TapeDans(f->Text20, k.came);
            TapeDans(f->Text7, "180");
            DialoguesScriptes::Efface();
            const QString modele = QStringLiteral("Petit %1").arg(++n);
            if (chemin == Catalogue) {
                // The catalogue buttons wait for a first calculation: pressed as the window's own.
                f->DerouleModeles->setEditText(modele);
                f->GardeModele_Click();
            } else {
                ChoisitALaSouris(f->DerouleLois, chemin == FichierDeLoi ? Texte(755) : QStringLiteral("MS"));
                if (chemin == FichierDeLoi && !k.refuse)
                    DialoguesScriptes::AjouteFichier(loi);
                // Were it asked first, the unanswered dialog would be a cancel and say nothing.
                Clique(f->Calculer);
            }
            const std::vector<QString> m = Messages();
            if (!k.refuse) {
                if (chemin == Catalogue) {
                    ASSERT_EQ(m.size(), 1u);
                    EXPECT_EQ(m[0], "garde " + modele);
                    EXPECT_TRUE(ModeleExiste(modele));
                    f->DerouleModeles->setEditText("CI 100");
                } else {
                    EXPECT_TRUE(m.empty()) << m[0].toStdString();
                    EXPECT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
                }
                continue;
            }
            ASSERT_EQ(m.size(), 1u);
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(m[0], attendu, f->Text2, &raison)) << raison.toStdString();
            EXPECT_EQ(Focus(), f->Text2);
            EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));
            EXPECT_FALSE(ModeleExiste(modele));
            f->DerouleModeles->setEditText("CI 100");
        }
    }
}

// The drawing page carries the cam width and the dwell-zone thickness the results tab
// shows, named as the window names them, in each language: CI 100 (8 rollers on 70 mm),
// roller KR 19: 2·70·sin 22.5° + 19 and 2·70·sin 22.5° − 19.
TEST_F(Fenetres, IndexeurATambourLaFeuillePorteLaLargeurEtLEpaisseurDArret)
{
    const double corde = 2 * 70 * std::sin(std::numbers::pi / 8);
    const double espace = EcartGaletsDansLEspace(70, 8, 19, 11);
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        CylindriqueIndexeur* f = TambourMontre();
        ASSERT_TRUE(f);
        f->Text5->setText("8");
        f->Text6->setText("8");
        f->Text7->setText("150");
        Clique(f->Calculer);
        ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
        const QString largeur = TexteNombre(ArrondiPair(corde + 19, 3)), epaisseur = TexteNombre(ArrondiPair(espace, 3));
        ASSERT_EQ(f->Label15->text(), largeur);
        ASSERT_EQ(f->Label21->text(), epaisseur);
        ImpressionPdf pdf;
        DialoguesScriptes::AjouteSaisie(QStringLiteral("Came essai"));
        DialoguesScriptes::AjouteReponse(Reponse::Non);
        Services.ImprimeCylindriqueIndexeur();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        EXPECT_GE(LigneAvec(lignes, {Texte(576) + ": " + largeur + " mm"}), 0) << lignes.join('\n').toStdString();
        EXPECT_GE(LigneAvec(lignes, {Texte(597) + ": " + epaisseur + " mm"}), 0) << lignes.join('\n').toStdString();
        // The largest pressure angles as the results tab shows them, beside the limit, on a
        // line of their own; the description saved carries the same.
        const MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
        ASSERT_GT(d.AnglePressionBout, d.AnglePressionMaxi);
        ASSERT_LE(d.AnglePressionMaxi, 53);
        EXPECT_EQ(f->Label117->text(), TexteAnglePression(d.AnglePressionMaxi, d.AnglePressionBout));
        EXPECT_TRUE(f->Label117->text().contains(TexteNombre(ArrondiPair(d.AnglePressionMaxi, 2)) + "°"));
        EXPECT_TRUE(f->Label117->text().contains("53°"));
        const int ligne = LigneAvec(lignes, {Texte(1814) + ": " + f->Label117->text()});
        EXPECT_GE(ligne, 0)
            << lignes.join('\n').toStdString();
        const QString tam = dossier->Fichier(langue.left(2) + QStringLiteral(".Tam"));
        Etat.SauvePoints = Etat.SauveScripts = false;
        DialoguesScriptes::AjouteFichier(tam);
        f->Sauvegarde_Click();
        EXPECT_TRUE(QString::fromUtf8(LitFichier(tam)).endsWith(Texte(1814) + " : " + f->Label117->text() + "\r\n"))
            << QString::fromUtf8(LitFichier(tam)).toStdString();
        FermeFenetres();
    }
}

// A housing model stepped to with the arrow keys in the closed box fills its fields at
// once, the box keeping the focus for the next key; the models in catalogue order.
TEST_F(Fenetres, IndexeurATambourModeleChoisiAuxFleches)
{
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 080");
    ASSERT_EQ(f->Text1->text(), "80");
    f->DerouleModeles->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key touche;
        const char *modele, *entraxe, *rayon, *came;
    } pas[] = {{Qt::Key_Down, "CI 100", "100", "70", "95"},
               {Qt::Key_Down, "CI 125", "125", "90", "120"},
               {Qt::Key_Up, "CI 100", "100", "70", "95"}};
    for (const auto& p : pas) {
        SCOPED_TRACE(p.modele);
        QTest::keyClick(f->DerouleModeles, p.touche);
        ASSERT_EQ(f->DerouleModeles->currentText(), p.modele);
        EXPECT_EQ(f->Text1->text(), p.entraxe);
        EXPECT_EQ(f->Text2->text(), p.rayon);
        EXPECT_EQ(f->Text20->text(), p.came);
        EXPECT_EQ(Focus(), f->DerouleModeles);
    }
    // Leaving the box then runs the lookup as for any choice: the focus to the stops.
    Tab();
    EXPECT_EQ(Focus(), f->Text5);
    EXPECT_EQ(f->Text1->text(), "100");
}

// The special-law panel opened with the mouse, in each language, the window hosted in a
// work area as the program hosts it (a frame that keeps its size unless the window asks
// for more): the window makes room for it, every field and caption still shows whole (the
// catalogue's 0.011, 3650, 4600 and the coefficients typed in the panel).
TEST_F(Fenetres, IndexeurATambourLePanneauDeLoiSpecialeNEcraseRien)
{
    QMdiArea zone;
    HebergeLesEtudesDans(zone);
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        Services.AfficheCylindriqueIndexeur();
        CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
        ASSERT_TRUE(f);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        ChoisitALaSouris(f->DerouleModeles, "CI 100");
        ChoisitALaSouris(f->DerouleGalets, "KR 22");
        TapeDans(f->Text5, "8");
        TapeDans(f->Text6, "8");
        TapeDans(f->Text7, "150");
        QApplication::processEvents();
        ASSERT_EQ(ControlesCoupes(f).join(" | ").toStdString(), "");
        ChoisitALaSouris(f->DerouleLois, "MS_Spe");
        ASSERT_TRUE(f->LoiSpeciale->isVisible());
        for (QLineEdit* c : {f->Text14, f->Text15, f->Text16})
            TapeDans(c, "0.25");
        QApplication::processEvents();
        EXPECT_EQ(ControlesCoupes(f).join(" | ").toStdString(), "");
        FermeFenetresAdmises(); // the values typed go with the window, unasked
        QApplication::processEvents();
    }
}

// The drum indexer's catalogue saves that the database refuses (read-only, full): the model
// or roller is named with the database and the reason, and neither listed nor added.
TEST_F(Fenetres, IndexeurATambourUnCatalogueQuiNePeutEcrireNommeLaBase)
{
    Etat.Textes[1082] = QStringLiteral("not added: %1 | %2");
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 100");
    ASSERT_EQ(f->Text1->text(), "100");
    ChoisitALaSouris(f->DerouleGalets, "KR 19");
    ASSERT_EQ(f->Text8->text(), "19");
    f->Text5->setText("8");
    f->Text6->setText("8");
    f->Text7->setText("150");
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("MS"));
    Clique(f->Calculer);
    ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
    ASSERT_TRUE(f->GardeModele->isEnabled());
    Base* base = Etat.BaseDonnees;
    int n = 0;
    for (const bool galet : {false, true}) {
        for (const bool pleine : {false, true}) {
            SCOPED_TRACE(std::string(galet ? "roller" : "model") + (pleine ? " full" : " read-only"));
            // Long enough to need a page of its own, which a full database has not.
            const QString nom = QStringLiteral("Essai %1 ").arg(++n) + QString(9000, QLatin1Char('x'));
            QComboBox* liste = galet ? f->DerouleGalets : f->DerouleModeles;
            const int entrees = liste->count();
            base->Execute(pleine ? QStringLiteral("PRAGMA max_page_count = 1") : QStringLiteral("PRAGMA query_only = 1"));
            DialoguesScriptes::Efface();
            liste->setEditText(nom);
            Clique(galet ? f->GardeGalets : f->GardeModele);
            base->Execute(QStringLiteral("PRAGMA query_only = 0"));
            base->Execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(DernierMessage(), QStringLiteral("not added: ") + nom + QStringLiteral(" | ") + base->Chemin()
                                            + QStringLiteral("\r\n") + Texte(pleine ? 781 : 980));
            EXPECT_EQ(liste->count(), entrees);
            EXPECT_FALSE(galet ? GaletExiste(nom) : ModeleExiste(nom));
        }
    }
}

// The special-law panel opened and closed with the mouse, the window hosted in a work area
// as the program hosts it: once the panel is closed (by its Ok, or by choosing another law)
// the window takes back its size and place, and every field is where it was before, under
// the pointer that aims at it.
TEST_F(Fenetres, IndexeurATambourLePanneauFermeRendSaPlaceAuxChamps)
{
    QMdiArea zone;
    HebergeLesEtudesDans(zone);
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // A large font, as on a screen of many dots per inch: the fields alone fill the window,
    // and the panel needs room of its own.
    QFont grande = f->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    f->setFont(grande);
    AgranditAuBesoin(f);
    QApplication::processEvents();
    ChoisitALaSouris(f->DerouleModeles, "CI 100");
    ChoisitALaSouris(f->DerouleGalets, "KR 22");
    TapeDans(f->Text5, "8");
    TapeDans(f->Text6, "8");
    TapeDans(f->Text7, "150");
    ChoisitALaSouris(f->DerouleLois, "MS");
    QApplication::processEvents();
    auto* cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_TRUE(cadre);
    const QList<QWidget*> champs = {f->Text1, f->Text5, f->Text7, f->Text8, f->Text13, f->DerouleLois, f->Calculer};
    const auto places = [&] {
        QList<QPoint> p;
        for (QWidget* w : champs)
            p << w->mapTo(&zone, QPoint(0, 0));
        return p;
    };
    const QRect avant = cadre->geometry();
    const QList<QPoint> placesAvant = places();
    for (const bool parOk : {true, false}) {
        SCOPED_TRACE(parOk ? "Ok" : "another law");
        ChoisitALaSouris(f->DerouleLois, "MS_Spe");
        QApplication::processEvents();
        ASSERT_TRUE(f->LoiSpeciale->isVisible());
        EXPECT_GT(cadre->width(), avant.width()); // the room made for the panel
        if (parOk) {
            TapeDans(f->Text14, "0.2");
            TapeDans(f->Text15, "0.2");
            TapeDans(f->Text16, "0.5");
            QTest::mouseClick(f->Ok, Qt::LeftButton);
        } else {
            ChoisitALaSouris(f->DerouleLois, "MS");
        }
        QApplication::processEvents();
        ASSERT_FALSE(f->LoiSpeciale->isVisible());
        EXPECT_EQ(cadre->geometry(), avant);
        EXPECT_EQ(places(), placesAvant);
        // Where the pointer aims at the indexing angle, the indexing angle takes the click.
        const QPoint visee = f->Text7->mapTo(&zone, f->Text7->rect().center());
        EXPECT_EQ(zone.childAt(visee) == f->Text7 || f->Text7->isAncestorOf(zone.childAt(visee)), true);
    }
    // The special law computes with its coefficients kept.
    ChoisitALaSouris(f->DerouleLois, "MS_Spe");
    QTest::mouseClick(f->Ok, Qt::LeftButton);
    Clique(f->Calculer);
    EXPECT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee())) << (Messages().empty() ? std::string() : Messages().back().toStdString());
    FermeFenetres();
}

// The report's design (CI 100, KR 22, 4 stations, 8 rollers, cycloidal) entered by every way
// into the calculation: the catalogue's model with the law of the table, the same housing
// typed under a new name, a law point file of the same law over 90°. At 20° (and 90° from
// the file) roller 2 bears past the 53° pressure angle: refused naming it and the shortest
// angle that passes (291.1°: R·I·p′/(Q − R·cos θ) peaks at 386.29 for this turret), the focus
// on the indexing angle, nothing computed; 291.1° computes.
TEST_F(Fenetres, IndexeurATambourRefuseUnePisteQuiReculeParChaqueChemin)
{
    DonneTexte(1650, QStringLiteral("galet %1 angle %2 came %3 limite %4"));
    DonneTexte(1651, QStringLiteral("limite %1 court %2"));
    const QString loi = dossier->Fichier("Profils/cyclo90.Lmi");
    EcritLoiCycloidale(loi);
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleGalets, "KR 22");
    TapeDans(f->Text5, "4");
    TapeDans(f->Text6, "8");
    enum Chemin { Catalogue, Tape, FichierDeLoi };
    for (Chemin chemin : {Catalogue, Tape, FichierDeLoi}) {
        for (const char* angle : {"20", "291.1"}) {
            SCOPED_TRACE(std::to_string(chemin) + " " + angle);
            if (chemin == Catalogue) {
                ChoisitALaSouris(f->DerouleModeles, "CI 100");
                ASSERT_EQ(f->Text2->text(), "70");
            } else {
                f->DerouleModeles->setEditText(QStringLiteral("Tapé"));
                for (const auto& [champ, texte] : {std::pair{f->Text1, "100"}, std::pair{f->Text2, "70"},
                                                   std::pair{f->Text3, "0.011"}, std::pair{f->Text12, "140"},
                                                   std::pair{f->Text20, "95"}, std::pair{f->Text21, "88"}})
                    TapeDans(champ, texte);
            }
            TapeDans(f->Text7, angle);
            DialoguesScriptes::Efface();
            const bool fichier = chemin == FichierDeLoi;
            ChoisitALaSouris(f->DerouleLois, fichier ? Texte(755) : QStringLiteral("CYC"));
            if (fichier)
                DialoguesScriptes::AjouteFichier(loi);
            Clique(f->Calculer);
            const std::vector<QString> m = Messages();
            if (!fichier && QString::fromLatin1(angle) == "291.1") {
                EXPECT_TRUE(m.empty()) << m[0].toStdString();
                EXPECT_TRUE(TravailCourant(CylindriqueIndexeur::Chargee()));
                continue;
            }
            ASSERT_EQ(m.size(), 1u);
            // Rollers 2 and 3 bear alike either side of mid-index: the law is symmetric.
            EXPECT_TRUE(ApresLaLegende(m[0]).startsWith("galet 2 angle ") || (fichier && ApresLaLegende(m[0]).startsWith("galet 3 angle ")))
                << m[0].toStdString();
            // A file's rows give the same law between them: the same advice.
            EXPECT_TRUE(m[0].endsWith(" limite 53 court 291.1")) << m[0].toStdString();
            // A law file sets its own span: the focus goes to the law, the angle field cannot change it.
            EXPECT_EQ(Focus(), fichier ? static_cast<QWidget*>(f->DerouleLois) : f->Text7);
            EXPECT_FALSE(TravailCourant(CylindriqueIndexeur::Chargee()));
            if (fichier)
                break; // the file sets its own 90°
        }
    }
}

// The description of a special-law cam records its coefficients, and every line of the
// description and of the point file reads in the working language (French and Spanish),
// read back from the files as written.
TEST_F(Fenetres, IndexeurATambourLaDescriptionSpecialeSeRelitDansLaLangue)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        Services.AfficheCylindriqueIndexeur();
        CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        ChoisitALaSouris(f->DerouleModeles, "CI 100");
        ChoisitALaSouris(f->DerouleGalets, "KR 22");
        TapeDans(f->Text5, "8");
        TapeDans(f->Text6, "8");
        TapeDans(f->Text7, "150");
        ChoisitALaSouris(f->DerouleLois, "MS_Spe");
        TapeDans(f->Text14, "0.2");
        TapeDans(f->Text15, "0.2");
        TapeDans(f->Text16, "0.5");
        QTest::mouseClick(f->Ok, Qt::LeftButton);
        QTest::mouseClick(f->CameGauche, Qt::LeftButton);
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee())) << (Messages().empty() ? "" : Messages()[0].toStdString());
        Etat.SauvePoints = true;
        Etat.SauveScripts = false;
        const QString nom = QStringLiteral("spe") + langue.left(2);
        DialoguesScriptes::AjouteFichier(dossier->Fichier(nom + ".Tam"));
        DialoguesScriptes::AjouteFichier(dossier->Fichier(nom + ".Pnt"));
        Services.SauvegardeCylindriqueIndexeur();
        // UTF-8 in every language, as the programs' other text files.
        const QStringList tam = QString::fromUtf8(LitFichier(dossier->Fichier(nom + ".Tam"))).split("\r\n");
        ASSERT_GE(tam.size(), 23);
        EXPECT_EQ(tam[0], Texte(664));
        const auto ligne = [&](const QString& etiquette) {
            for (const QString& l : tam)
                if (l.startsWith(etiquette + " : "))
                    return l.mid(etiquette.size() + 3);
            return QStringLiteral("(none)");
        };
        EXPECT_EQ(ligne(Texte(105)), "MS_Spe");
        EXPECT_EQ(ligne(Texte(568)), "0.2");
        EXPECT_EQ(ligne(Texte(569)), "0.2");
        EXPECT_EQ(ligne(Texte(570)), "0.5");
        EXPECT_EQ(ligne(Texte(744) + " (" + Texte(289) + ")"), "12");
        EXPECT_EQ(ligne(Texte(79)), Texte(672));
        // None of the French words of the old description in a Spanish one.
        if (langue == QStringLiteral("Español"))
            for (const char* mot : {"Came", "Hauteur", "gauche", "Type"})
                EXPECT_FALSE(tam.join('\n').contains(QString::fromLatin1(mot))) << mot;
        const QStringList pnt = QString::fromUtf8(LitFichier(dossier->Fichier(nom + ".Pnt"))).split("\r\n");
        ASSERT_GE(pnt.size(), 3);
        EXPECT_EQ(pnt[0], Texte(669));
        EXPECT_EQ(pnt[1], Texte(770) + ";" + Texte(289) + " 1;" + Texte(289) + " 2;" + Texte(289) + " 3;" + Texte(771) + " (mm)");
        FermeFenetres();
    }
}

// The parallel indexer's three stops, driven through its window in English and Spanish:
// the path that loops (Q 60, R 30, 6 rollers), the undercut (Q 60, R 20, a 40 mm roller)
// and the roller speed limit (Q 100, R 20, a limit of 1 rpm) each say so in the working language with
// their track and values, and no French sentence of old.
TEST_F(Fenetres, IndexeurParalleleSesArretsParlentLaLangueDeTravail)
{
    struct Cas {
        const char *q, *r, *galets, *diametre, *vitesse;
        int texte;
    } cas[] = {{"60", "30", "6", "16", "10000", 1286}, {"60", "20", "8", "40", "10000", 1287},
               {"100", "20", "8", "26", "1", 1288}};
    for (const QString langue : {QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        for (const Cas& k : cas) {
            SCOPED_TRACE(k.texte);
            CamesConjugueesIndexeur::Decharge();
            auto* f = CamesConjugueesIndexeur::Instance();
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            // A roller typed whole, as a new one.
            QTest::mouseClick(f->Combo1->lineEdit(), Qt::LeftButton);
            QTest::keyClicks(f->Combo1->lineEdit(), "Essai");
            QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Return);
            ASSERT_TRUE(f->Text6->isEnabled());
            ChoisitALaSouris(f->Combo2, QStringLiteral("MS"));
            for (const auto& [champ, texte] :
                 {std::pair{f->Text1, k.q}, std::pair{f->Text2, k.r}, std::pair{f->Text3, "4"}, std::pair{f->Text4, "90"},
                  std::pair{f->Text5, k.galets}, std::pair{f->Text11, "0"}, std::pair{f->Text12, "60"},
                  std::pair{f->Text6, k.diametre}, std::pair{f->Text7, "10"}, std::pair{f->Text8, "5000"},
                  std::pair{f->Text9, "6000"}, std::pair{f->Text10, k.vitesse}}) {
                QTest::mouseClick(champ, Qt::LeftButton);
                champ->selectAll();
                QTest::keyClicks(champ, QString::fromLatin1(texte));
            }
            DialoguesScriptes::Efface();
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
            const std::vector<QString> m = Messages();
            ASSERT_FALSE(m.empty());
            const QString& dit = m.back();
            const QString debut = Texte(k.texte).section(QStringLiteral("%1"), 0, 0);
            EXPECT_TRUE(dit.startsWith(debut)) << dit.toStdString();
            EXPECT_FALSE(dit.contains('%')) << dit.toStdString();
            if (k.texte != 1288)
                EXPECT_TRUE(dit.contains(QStringLiteral(" B ")) || dit.contains(QStringLiteral(" B,"))) << dit.toStdString();
            for (const char* francais : {"Problemes", "looping", "Usinage", "VITESSE", "piste", "Diminuer"})
                EXPECT_FALSE(dit.contains(QString::fromLatin1(francais), Qt::CaseInsensitive)) << francais;
        }
    }
    CamesConjugueesIndexeur::Decharge();
}

namespace {

// The modified sine's slope, position per unit of its span, from its closed form: sine
// acceleration over the first and last eighths, a wider sine between them.
double PenteSinusModifie(double x)
{
    constexpr double pi = std::numbers::pi;
    const double k = 1 / (4 + pi);
    if (x <= 0.125 || x >= 0.875)
        return k * (pi - pi * std::cos(4 * pi * x));
    return k * (pi - 3 * pi * std::cos(pi / 3 + 4 * pi * x / 3));
}

double PositionSinusModifie(double x)
{
    constexpr double pi = std::numbers::pi;
    const double k = 1 / (4 + pi);
    if (x <= 0.125)
        return k * (pi * x - std::sin(4 * pi * x) / 4);
    if (x >= 0.875)
        return k * (4 + pi * x - std::sin(4 * pi * x) / 4);
    return k * (2 + pi * x - 2.25 * std::sin(pi / 3 + 4 * pi * x / 3));
}

} // namespace

// After the pressure-angle refusal the indexing angle holds the focus with its text selected,
// so the angle typed next replaces the refused one; the angle advised passes and a tenth
// below it is refused again. CI 100 (Q 100, R 70), KR 19, 8 stations and 8 rollers, MS: the
// pressure angle tan φ = R·θ′/(Q − R·cos θ) at each of the three rollers in mesh while it lies
// in the band, swept here over 10^5 steps of the law's closed form.
TEST_F(Fenetres, IndexeurATambourApresLeRefusDeLAngleDePressionLAngleSeRetape)
{
    DonneTexte(1650, QStringLiteral("galet %1 angle %2 came %3 limite %4"));
    DonneTexte(1651, QStringLiteral("limite %1 court %2"));
    constexpr double pi = std::numbers::pi, rad = pi / 180;
    const double Q = 100, R = 70, P = 45, I = 45;
    const double demiBande = R * std::sin(P / 2 * rad) + 19.0 / 2;
    double facteur = 0; // largest tan φ × span, degrees
    int galet = 0;
    for (int j = 1; j <= 3; ++j)
        for (int k = 0; k <= 100000; ++k) {
            const double x = k / 100000.0;
            const double theta = rad * (P / 2 - P * (j - 1) + I * PositionSinusModifie(x));
            if (std::fabs(theta) > pi / 2 || std::fabs(R * std::sin(theta)) > demiBande)
                continue;
            const double f = R * I * PenteSinusModifie(x) / (Q - R * std::cos(theta));
            if (f > facteur) {
                facteur = f;
                galet = j;
            }
        }
    const double limite = std::tan(53 * rad);
    const double court = std::ceil(facteur / limite * 10) / 10;
    ASSERT_GT(facteur / (court - 0.1), limite);
    ASSERT_LE(facteur / court, limite);
    const QString angle90 = TexteNombre(ArrondiPair(std::atan(facteur / 90) / rad, 2));

    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 100");
    ChoisitALaSouris(f->DerouleGalets, "KR 19");
    TapeDans(f->Text5, "8");
    TapeDans(f->Text6, "8");
    TapeDans(f->Text7, "90");
    ChoisitALaSouris(f->DerouleLois, "MS");
    const QString refuse = TexteNombre(court - 0.1), passe = TexteNombre(court);
    for (const QString& tape : {QString(), refuse, passe}) {
        SCOPED_TRACE(tape.toStdString());
        if (!tape.isEmpty()) {
            // Typed straight after the refusal: the keys replace the selected angle.
            ASSERT_EQ(Focus(), f->Text7);
            QTest::keyClicks(f->Text7, tape);
            EXPECT_EQ(f->Text7->text(), tape);
        }
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        const std::vector<QString> m = Messages();
        if (tape == passe) {
            EXPECT_TRUE(m.empty()) << m[0].toStdString();
            EXPECT_TRUE(TravailCourant(CylindriqueIndexeur::Chargee()));
            continue;
        }
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(ApresLaLegende(m[0]).startsWith(QStringLiteral("galet %1 angle ").arg(galet))) << m[0].toStdString();
        if (tape.isEmpty())
            EXPECT_TRUE(m[0].contains(QStringLiteral(" angle ") + angle90 + QStringLiteral(" came "))) << m[0].toStdString();
        EXPECT_TRUE(m[0].endsWith(QStringLiteral(" limite 53 court ") + passe)) << m[0].toStdString();
        EXPECT_EQ(Focus(), f->Text7);
        EXPECT_EQ(f->Text7->selectedText(), f->Text7->text());
        // Only the refused field is marked.
        for (QLineEdit* champ : f->findChildren<QLineEdit*>())
            EXPECT_EQ(CouleurChamp(champ) == QColor(0, 255, 255), champ == f->Text7) << champ->objectName().toStdString();
    }
}

// The .Tam names the housing and the roller whose figures were computed: the catalogue's name
// while the fields hold its figures, "edited from" it once a figure was changed, and a No to
// another model's figures keeps the name of those the fields hold (CI 100 edited, CI 125
// refused: never CI 125 over CI 100's figures).
TEST_F(Fenetres, IndexeurATambourLeFichierNommeCeQuiFutCalcule)
{
    DonneTexte(2080, QStringLiteral("modifie de %1"));
    DonneTexte(1880, QStringLiteral("remplacer par %1 ?"));
    enum class Chemin { Catalogue, Modifie, NonAUnAutre, GaletModifie };
    const struct {
        Chemin chemin;
        const char *modele, *galet;
    } cas[] = {
        {Chemin::Catalogue, "CI 100", "KR 19"},
        {Chemin::Modifie, "modifie de CI 100", "KR 19"},
        {Chemin::NonAUnAutre, "modifie de CI 100", "KR 19"},
        {Chemin::GaletModifie, "CI 100", "modifie de KR 19"},
    };
    int n = 0;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.modele + std::string(" ") + k.galet);
        Services.AfficheCylindriqueIndexeur();
        QPointer<CylindriqueIndexeur> f = CylindriqueIndexeur::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        TambourRempli(f);
        if (k.chemin == Chemin::Modifie || k.chemin == Chemin::NonAUnAutre)
            TapeDans(f->Text3, "0.012");
        if (k.chemin == Chemin::GaletModifie)
            TapeDans(f->Text10, "3000");
        if (k.chemin == Chemin::NonAUnAutre) {
            DialoguesScriptes::Efface();
            DialoguesScriptes::AjouteReponse(Reponse::Non);
            f->DerouleModeles->setEditText(QStringLiteral("CI 125"));
            f->DerouleModeles_Click();
            f->DerouleModeles_LostFocus();
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, QStringLiteral("remplacer par CI 125 ?"));
            EXPECT_EQ(f->DerouleModeles->currentText(), QStringLiteral("CI 100"));
            EXPECT_EQ(f->Text1->text(), QStringLiteral("100"));
        }
        DialoguesScriptes::Efface();
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(Messages().empty()) << Messages()[0].toStdString();
        ASSERT_TRUE(TravailCourant(f));
        const QString chemin = dossier->Fichier(QStringLiteral("nom%1.Tam").arg(++n));
        TambourEnregistre(f, chemin);
        const QByteArray tam = LitFichier(chemin);
        EXPECT_TRUE(tam.contains("T554 : " + QByteArray(k.modele) + "\r\n")) << tam.toStdString();
        EXPECT_TRUE(tam.contains("T595 : " + QByteArray(k.galet) + "\r\n")) << tam.toStdString();
        FermeFenetres(); // saved: nothing to ask
        DialoguesScriptes::Efface();
    }
}

// Wherever the window itself moves the focus on (a law chosen by keys or with the mouse, the
// special law's Ok, a model found or not, a roller the catalogue does not hold, a No to the
// catalogue's figures), the field reached has its text selected: the next keys replace it. Before,
// "4" typed after the law made the coefficient "0.54", which was computed.
TEST_F(Fenetres, IndexeurATambourLeChampOuLaFenetreMeneSeRetape)
{
    DonneTexte(1880, QStringLiteral("remplacer par %1 ?"));
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, "CI 100");
    SaisitEtQuitte({{f->Text5, "8"}, {f->Text6, "8"}, {f->Text7, "90"}});
    ChoisitALaSouris(f->DerouleGalets, "KR 19");
    const struct {
        const char* chemin;
        std::function<void()> geste;
        QLineEdit* CylindriqueIndexeur::*champ;
        const char *avant, *tape;
    } cas[] = {
        {"loi au clavier",
         [f] {
             f->DerouleLois->setFocus(Qt::TabFocusReason);
             Tape(QStringLiteral("CYC"));
             Entree();
         },
         &CylindriqueIndexeur::Text13, "0.5", "0.4"},
        {"loi a la souris", [f] { ChoisitALaSouris(f->DerouleLois, "SHM"); }, &CylindriqueIndexeur::Text13, "0.4", "0.6"},
        {"loi speciale", [f] { ChoisitALaSouris(f->DerouleLois, "MS_Spe"); }, &CylindriqueIndexeur::Text14, nullptr,
         "0.2"},
        {"Ok de la loi speciale",
         [f] {
             SaisitEtQuitte({{f->Text15, "0.2"}, {f->Text16, "0.5"}});
             Clique(f->Ok);
         },
         &CylindriqueIndexeur::Text13, "0.6", "0.4"},
        {"loi speciale rouverte", [f] { ChoisitALaSouris(f->DerouleLois, "MS_Spe"); }, &CylindriqueIndexeur::Text14,
         "0.2", "0.1"},
        {"modele trouve au clavier",
         [f] {
             Clique(f->Ok);
             SaisitListe(f->DerouleModeles, QStringLiteral("CI 125"));
             Entree();
         },
         &CylindriqueIndexeur::Text5, "8", "10"},
        {"modele hors catalogue",
         [f] {
             SaisitListe(f->DerouleModeles, QStringLiteral("Mon boitier"));
             Entree();
         },
         &CylindriqueIndexeur::Text1, "125", "130"},
        {"non aux chiffres du catalogue",
         [f] {
             DialoguesScriptes::AjouteReponse(Reponse::Non);
             SaisitListe(f->DerouleModeles, QStringLiteral("CI 100"));
             Entree();
         },
         &CylindriqueIndexeur::Text1, "130", "135"},
        {"galet hors catalogue",
         [f] {
             SaisitListe(f->DerouleGalets, QStringLiteral("Mon galet"));
             Entree();
         },
         &CylindriqueIndexeur::Text8, "19", "20"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin);
        DialoguesScriptes::Efface();
        k.geste();
        QLineEdit* champ = f->*k.champ;
        ASSERT_EQ(Focus(), champ);
        if (k.avant)
            EXPECT_EQ(champ->text(), QString::fromLatin1(k.avant));
        Tape(QString::fromLatin1(k.tape));
        EXPECT_EQ(champ->text(), QString::fromLatin1(k.tape));
    }
}
