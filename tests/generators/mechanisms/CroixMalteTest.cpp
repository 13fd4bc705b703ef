// The Geneva wheel: its kinematics over one engagement against hand-checked values, its
// refusals, and its window offscreen (centre distance, calculation, grid, motion table,
// report).
#include "platform/EcritureSure.h"
#include "state/SaisieNotee.h"
#include "support/Support.h"
#include "FenetreOuverte.h"
#include "generators/frame/ImageDessin.h"
#include "generators/mechanisms/calc/Cinematique.h"
#include "generators/mechanisms/TableauMouvement.h"
#include "platform/Grille.h"
#include "state/ControlesChamps.h"
#include "support/Evenements.h"

#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

namespace {

TEST(CroixMalte, QuatreArretsSuiventLaTableVerifieeALaMain)
{
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeCroixMalte(50, 4, 60, r)), 0);
    EXPECT_NEAR(EntraxeCroixMalte(50, 4), 70.71068, 1e-5);
    EXPECT_NEAR(r.AngleEngagement, 45, 1e-9);
    EXPECT_NEAR(r.AngleDegagement, 135, 1e-9);
    const struct {
        int ligne;
        double angle, vitesse, acceleration;
    } cas[] = {{45, 45, 0, -39.47842},
               {60, 42.36781, -2.56510, -92.11151},
               {90, 0, -15.16895, 0},
               {120, -42.36781, -2.56510, 92.11151},
               {135, -45, 0, 39.47842}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_NEAR(r.Cinematique[c.ligne].Position, c.angle, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Vitesse, c.vitesse, 1e-5);
        EXPECT_NEAR(r.Cinematique[c.ligne].Acceleration, c.acceleration, 1e-5);
    }
    // The wheel never turns forwards; the accelerations peak either side of the middle.
    EXPECT_DOUBLE_EQ(r.VitesseMax, 0);
    EXPECT_NEAR(r.VitesseMin, -15.16895, 1e-5);
    // The largest rows (101 and 79); the peaks lie between rows, where
    // q s² + p s - 2q = 0 (p = E² + R², q = 2 E R).
    EXPECT_NEAR(r.Cinematique[101].Acceleration, 213.18998, 1e-4);
    EXPECT_NEAR(r.Cinematique[79].Acceleration, -213.18998, 1e-4);
    {
        const double R = 50, E = R / std::sin(std::numbers::pi / 4), w = 2 * std::numbers::pi;
        const double p = E * E + R * R, q = 2 * E * R, s = (-p + std::sqrt(p * p + 8 * q * q)) / (2 * q);
        const double pic = w * w * E * R * (E * E - R * R) * std::sqrt(1 - s * s) / ((p - q * s) * (p - q * s));
        EXPECT_NEAR(r.AccelerationMax, pic, 1e-9 * pic);
        EXPECT_NEAR(r.AccelerationMin, -pic, 1e-9 * pic);
        EXPECT_GT(pic, 213.4); // a quarter of a per cent beyond the rows
    }
    EXPECT_DOUBLE_EQ(r.PositionMax, 45);
    EXPECT_DOUBLE_EQ(r.PositionMin, -45);
    EXPECT_DOUBLE_EQ(r.EchellePosition, 45);
    EXPECT_NEAR(r.EchelleVitesse, 15.16895, 1e-5);
    // Dwell: rows outside the engagement are never written.
    for (int j : {0, 44, 136, 270, 360})
        EXPECT_EQ(r.Cinematique[j].Acceleration, 0) << j;
}

TEST(CroixMalte, LEngagementDependDuNombreDArrets)
{
    const struct {
        double arrets;
        int premiere, derniere;
        double positionMax;
    } cas[] = {{6, 30, 150, 30}, {4.5, 40, 140, 40}, {3, 60, 120, 60}, {5, 36, 144, 36}, {8, 22, 157, 22.5},
               {7, 26, 154, 180.0 / 7}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arrets);
        ResultatMecanisme r;
        ASSERT_EQ(NumeroRefus(CalculeCroixMalte(50, c.arrets, 60, r)), 0);
        const std::vector<PasAngulaire> pas = PasEngagement(r);
        ASSERT_FALSE(pas.empty());
        EXPECT_EQ(pas.front().ligne, c.premiere);
        EXPECT_EQ(pas.back().ligne, c.derniere);
        EXPECT_NEAR(r.PositionMax, c.positionMax, 1e-12);
        // One row per step, never two angles on one row, every angle within the engagement.
        std::set<int> lignes;
        for (const PasAngulaire& p : pas) {
            lignes.insert(p.ligne);
            EXPECT_LE(p.angle, r.AngleDegagement);
            EXPECT_LE(std::fabs(p.angle - p.ligne), 0.5 + 1e-9);
        }
        EXPECT_EQ(lignes.size(), pas.size());
        // Entry and exit: the wheel at rest, at plus and minus half a pitch.
        EXPECT_NEAR(r.Cinematique[pas.front().ligne].Position, r.PositionMax, 1);
        EXPECT_NEAR(r.Cinematique[pas.back().ligne].Position, -r.PositionMax, 1);
    }
    ResultatMecanisme r;
    ASSERT_EQ(NumeroRefus(CalculeCroixMalte(50, 6, 60, r)), 0);
    EXPECT_NEAR(EntraxeCroixMalte(50, 6), 100, 1e-9);
    EXPECT_EQ(PasEngagement(r).size(), 121u);
}

TEST(CroixMalte, RefuseDAbordTropPeuDArretsPuisLesEntreesNulles)
{
    const struct {
        double R, N, n;
        int texte;
    } cas[] = {{50, 2, 60, 71}, {0, 2, 60, 71}, {50, 0, 60, 71}, {50, -4, 60, 71}, {50, 2.9, 60, 71},
               {0, 4, 60, 69},  {50, 4, 0, 69}, {-50, 4, 60, 70}};
    for (const auto& c : cas) {
        ResultatMecanisme r;
        r.Cinematique[60].Position = 7;
        EXPECT_EQ(NumeroRefus(CalculeCroixMalte(c.R, c.N, c.n, r)), c.texte) << c.R << ' ' << c.N << ' ' << c.n;
        EXPECT_EQ(r.Cinematique[60].Position, 7); // untouched
    }
}

TEST(CroixMalte, LaTableDeMouvementDUnEngagementEcritLAngleDeManivelleDeChaqueLigne)
{
    ResultatMecanisme r;
    r.Cinematique[54] = {36, 0, -39.478424};
    r.Cinematique[55] = {35.5, -0.25, -12.5};
    r.Cinematique[56] = {35.0004, -0.000004, 0.000001};
    const QByteArray texte = TexteTableauMouvement(
        {QStringLiteral("R = 50 mm"), QStringLiteral("N = 5 mm"), QStringLiteral("V = 60 tr/min")}, r,
        {{54, 54}, {55, 55}, {56, 56}});
    EXPECT_EQ(texte, LitFichier(FichierTest(QStringLiteral("generators/mechanisms/engagement.txt"))));
    // An engagement that starts between whole degrees: each row under its own angle.
    const QStringList lignes = QString::fromLatin1(TexteTableauMouvement({}, r, {{54.2857142, 54}, {55.2857142, 55}}))
                                   .split(QStringLiteral("\r\n"));
    EXPECT_EQ(lignes[1], QStringLiteral(" 54.286;36;0;-39.47842"));
    EXPECT_EQ(lignes[2], QStringLiteral(" 55.286;35.5;-0.25;-12.5"));
}

using CroixMalteFenetre = FenetreOuverteTest;

TEST_F(CroixMalteFenetre, LEntraxeSuitLesChamps)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Croixmal"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), Texte(58));
    EXPECT_TRUE(Label(f, "Label18").isEmpty());
    EXPECT_EQ(Label(f, "Label7"), Texte(171));
    EXPECT_FALSE(f->Image1->Vierge());
    Saisit(f, {{"Text1", "50"}, {"Text2", "4"}});
    QuitteChamp(f->Champ(QStringLiteral("Text1")));
    EXPECT_EQ(Label(f, "Label18"), QStringLiteral("70.711"));
    // Below three, or a count refused, no centre distance stays on show.
    for (const char* arrets : {"2", "1", "2.5", "99999999999"}) {
        Saisit(f, {{"Text2", "4"}});
        QuitteChamp(f->Champ(QStringLiteral("Text2")));
        Saisit(f, {{"Text2", arrets}});
        QuitteChamp(f->Champ(QStringLiteral("Text2")));
        EXPECT_TRUE(Label(f, "Label18").isEmpty()) << arrets;
    }
}

// Every count of stops the wheel cannot have is refused with one range, 3 to 1000 (an empty
// one is asked for), whether Enter or Calculer is pressed, the focus on the field and no centre distance beside it.
TEST_F(CroixMalteFenetre, ChaqueNombreDArretsRefuseDitLaMemePlage)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Croixmal"));
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    QLineEdit* arrets = f->Champ(QStringLiteral("Text2"));
    for (const char* texte : {"2", "1", "0", "", "2.5", "-4", "1001", "abc"}) {
        SCOPED_TRACE(std::string("\"") + texte + "\"");
        // An empty count is asked for, as every empty field.
        const QString attendu = *texte ? MessagePlage(QString::fromLatin1(texte), GrandeurPhysique::ArretsCroixMalte)
                                       : Texte(TexteDonneeVide);
        for (bool entree : {true, false}) {
            Saisit(f, {{"Text1", "25"}, {"Text3", "100"}});
            Clique(arrets);
            arrets->selectAll();
            QTest::keyClick(arrets, Qt::Key_Delete);
            QTest::keyClicks(arrets, QString::fromLatin1(texte));
            DialoguesScriptes::Efface();
            if (entree)
                QTest::keyClick(arrets, Qt::Key_Return);
            else
                QTest::mouseClick(f->Calculer, Qt::LeftButton);
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << (entree ? "Enter" : "Calculer");
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte, attendu, arrets, &raison))
                << raison.toStdString();
            EXPECT_EQ(Focus(), arrets);
            EXPECT_TRUE(Label(f, "Label18").isEmpty()) << Label(f, "Label18").toStdString();
        }
    }
    // Three is taken: Enter moves on and the centre distance shows.
    Clique(arrets);
    arrets->selectAll();
    QTest::keyClicks(arrets, QStringLiteral("3"));
    DialoguesScriptes::Efface();
    QTest::keyClick(arrets, Qt::Key_Return);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(Focus(), f->Champ(QStringLiteral("Text3")));
    EXPECT_EQ(Label(f, "Label18"), QStringLiteral("28.868"));
}

TEST_F(CroixMalteFenetre, CalculeAnimeTabuleEnregistreEtImprime)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Croixmal"));
    Saisit(f, {{"Text1", "50"}, {"Text2", "4"}, {"Text3", "60"}});
    f->Calculer_Click();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    // Pressing Calculer leaves the field: the centre distance shows with the results.
    EXPECT_EQ(Label(f, "Label18"), QStringLiteral("70.711"));
    const std::pair<const char*, const char*> extremes[] = {{"Label24", "45"},     {"Label25", "-45"},
                                                            {"Label14", "0"},      {"Label26", "-15.17"},
                                                            {"Label15", "213.46"}, {"Label16", "-213.46"}};
    for (const auto& [label, texte] : extremes)
        EXPECT_EQ(Label(f, label), QString::fromLatin1(texte)) << label;
    EXPECT_TRUE(bouton13);
    EXPECT_TRUE(TravailHorsFichierDansUneFenetre());
    f->FinitAnimation();
    // The engagement fills the axis: entry at x = 8 (full scale up), exit at x = 98.
    EXPECT_EQ(f->Image2->Pixel(8, 5), QColor(0, 0, 0));
    EXPECT_EQ(f->Image2->Pixel(98, 55), QColor(0, 0, 0));
    EXPECT_FALSE(f->Image1->Vierge());
    // A degree is a millimetre of the axis here: the points are joined into a line.
    for (double x = 8.5; x < 98; x += 1) {
        bool bleu = false;
        for (double y = 0; y < f->Image2->ScaleHeight() && !bleu; y += 0.25)
            bleu = f->Image2->Pixel(x, y) == QColor(0, 0, 255);
        EXPECT_TRUE(bleu) << x;
    }

    f->Valeurs_Click();
    EXPECT_EQ(f->Grille1->Rows(), 92);
    EXPECT_EQ(f->Grille1->TextMatrix(1, 0), QStringLiteral("45"));
    EXPECT_EQ(f->Grille1->TextMatrix(1, 1), QStringLiteral("45"));
    EXPECT_EQ(f->Grille1->TextMatrix(16, 0), QStringLiteral("60"));
    EXPECT_EQ(f->Grille1->TextMatrix(16, 1), QStringLiteral("42.4"));
    EXPECT_EQ(f->Grille1->TextMatrix(91, 0), QStringLiteral("135"));

    const QString chemin = dossier->Fichier(QStringLiteral("Profils/croix.txt"));
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
    const QStringList lignes = TexteUtf8OuLatin1(LitFichier(chemin)).split(QStringLiteral("\r\n"));
    // Each row under its crank angle, 45 to 135 degrees as the grid and the paper show them.
    ASSERT_EQ(lignes.size(), 4 + 91 + 1);
    EXPECT_EQ(lignes[0], Texte(426) + QStringLiteral(" = 50 mm"));
    // A number of stops has no unit.
    EXPECT_EQ(lignes[1], Texte(181) + QStringLiteral(" = 4"));
    EXPECT_EQ(f->Label(QStringLiteral("Label9"))->text(), QString());
    EXPECT_EQ(lignes[2], Texte(172) + QStringLiteral(" = 60 ") + Texte(401));
    EXPECT_EQ(lignes[3], QString());
    EXPECT_EQ(lignes[4], QStringLiteral(" 45;45;0;-39.47842"));
    EXPECT_EQ(lignes[19], QStringLiteral(" 60;42.368;-2.5651;-92.11151"));
    EXPECT_EQ(lignes[94], QStringLiteral(" 135;-45;0;39.47842"));
    for (int k = 0; k < 91; ++k)
        EXPECT_EQ(lignes[4 + k].section(';', 0, 0).trimmed(), f->Grille1->TextMatrix(k + 1, 0)) << k;

    f->Imprimer_Click();
    ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
    const auto& pages = ImprimanteScriptee::Documents()[0].pages;
    ASSERT_EQ(pages.size(), 3u); // the graph page, then 63 and 28 rows
    const std::vector<QString> premiere = Textes(pages[0]);
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(171, 35) + QStringLiteral(" 70.711 mm")));
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(181, 35) + QStringLiteral(" 4 ")));
    EXPECT_TRUE(Contient(premiere, QString(20, ' ') + Texte(402)));
    EXPECT_TRUE(Contient(premiere, QString(10, ' ') + Cadre(398, 25) + QStringLiteral("-15.17")));
    EXPECT_EQ(PointsCourbes(pages[0]), 3 * 91);
    EXPECT_TRUE(Textes(pages[2]).back().endsWith(Texte(400)));
}

TEST_F(CroixMalteFenetre, LesRefusNommentLeurChampEtGardentLesResultatsPrecedents)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Croixmal"));
    Saisit(f, {{"Text1", "50"}, {"Text2", "4"}, {"Text3", "60"}});
    f->Calculer_Click();
    // A count of stops refused says its range, a zero radius its range too, an empty value
    // that it is empty: the first refused value in the window's order, an empty field after them.
    const struct {
        const char *r, *n, *v;
        QString message;
        const char* champ; // the field named, with the focus
    } cas[] = {{"50", "2", "60", MessagePlage(QStringLiteral("2"), GrandeurPhysique::ArretsCroixMalte), "Text2"},
               {"0", "2", "60", MessagePlage(QStringLiteral("0"), GrandeurPhysique::Longueur), "Text1"},
               {"50", "", "60", Texte(TexteDonneeVide), "Text2"},
               {"0", "4", "60", MessagePlage(QStringLiteral("0"), GrandeurPhysique::Longueur), "Text1"},
               {"50", "4", "", Texte(TexteDonneeVide), "Text3"}};
    for (const auto& c : cas) {
        DialoguesScriptes::Efface();
        Saisit(f, {{"Text1", c.r}, {"Text2", c.n}, {"Text3", c.v}});
        f->Calculer_Click();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        QLineEdit* champ = f->Champ(QString::fromLatin1(c.champ));
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, MessageDuChamp(LegendeChamp(champ), c.message))
            << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Exclamation);
        EXPECT_EQ(Label(f, "Label26"), QStringLiteral("-15.17"));
        EXPECT_TRUE(f->Imprimer->isEnabled());
    }
}

TEST_F(CroixMalteFenetre, LeCroquisResteDansSonImagePourToutNombreDArrets)
{
    // The opening sketch fits where it is laid out.
    const CadrageCroixmal depart = CadreCroixmal(10, 30, 45, 45, 66);
    EXPECT_DOUBLE_EQ(depart.x, 20);
    EXPECT_DOUBLE_EQ(depart.y, 50);
    EXPECT_DOUBLE_EQ(depart.echelle, 1);
    const DescriptionMecanisme& d = DescriptionCroixmal();
    for (int arrets : {3, 4, 6, 8, 12}) {
        EtatMecanisme e;
        e.entreesCalculees = {50, static_cast<double>(arrets), 60};
        const double entree = 180.0 / arrets;
        for (double angle : {entree, 90.0, 180 - entree}) {
            ImageDessin image(45, 66, 4, Qt::black);
            d.dessine(image, e, angle);
            EXPECT_FALSE(image.Vierge()) << arrets;
            // Nothing drawn on the picture's outer half millimetre: nothing is cut.
            bool bordNoir = true;
            for (double t = 0; t <= 1; t += 0.005)
                for (QPointF q : {QPointF(t * 44.9, 0.1), QPointF(t * 44.9, 65.9), QPointF(0.1, t * 65.9),
                                  QPointF(44.9, t * 65.9)})
                    bordNoir = bordNoir && image.Pixel(q.x(), q.y()) == QColor(Qt::black);
            EXPECT_TRUE(bordNoir) << arrets << " stops at " << angle;
        }
    }
}

// The pixels of a widget as the screen shows it that have this colour.
int PixelsDeCouleur(QWidget* w, const QColor& couleur)
{
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == couleur;
    return n;
}

TEST_F(CroixMalteFenetre, UneVitesseModifieeGriseTousLesExtremesSansCacherLesCourbes)
{
    FenetreMecanisme* f = Ouvre(QStringLiteral("Croixmal"));
    ASSERT_NE(f, nullptr);
    MontreActive(f);
    for (const auto& [champ, texte] : {std::pair{"Text1", "50"}, {"Text2", "4"}, {"Text3", "60"}}) {
        Clique(f->Champ(QString::fromLatin1(champ)));
        Tape(QString::fromLatin1(texte));
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    f->FinitAnimation();
    ASSERT_EQ(Label(f, "Label26"), QStringLiteral("-15.17"));
    const QColor bleu(0, 0, 255), rouge(255, 0, 0);
    // Computed: the velocity and acceleration values in their curves' colours.
    EXPECT_GT(PixelsDeCouleur(f->Label(QStringLiteral("Label26")), bleu), 0);
    EXPECT_GT(PixelsDeCouleur(f->Label(QStringLiteral("Label15")), rouge), 0);

    // The value grid on show, its rows are results too.
    QTest::mouseClick(f->Valeurs, Qt::LeftButton);
    ASSERT_TRUE(f->Grille1->isVisible());
    EXPECT_TRUE(f->Grille1->isEnabled());
    QLineEdit* vitesse = f->Champ(QStringLiteral("Text3"));
    Clique(vitesse);
    Tape(QStringLiteral("0"));
    EXPECT_FALSE(f->Grille1->isEnabled());
    QLabel* note = f->findChild<QLabel*>(QStringLiteral("NotePerimes"));
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    const QColor gris = f->palette().color(QPalette::Disabled, QPalette::WindowText);
    for (const char* label : {"Label24", "Label25", "Label14", "Label26", "Label15", "Label16"}) {
        QLabel* l = f->Label(QString::fromLatin1(label));
        EXPECT_FALSE(l->isEnabled()) << label;
        EXPECT_EQ(PixelsDeCouleur(l, bleu) + PixelsDeCouleur(l, rouge), 0) << label;
        EXPECT_EQ(l->palette().color(QPalette::Disabled, QPalette::WindowText), gris) << label;
    }
    // The note stands clear of the curves and shows its whole text.
    const QRect courbes(f->Image2->mapTo(f, QPoint(0, 0)), f->Image2->size());
    const QRect placeNote(note->mapTo(f, QPoint(0, 0)), note->size());
    EXPECT_FALSE(courbes.intersects(placeNote));
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_TRUE(f->rect().contains(placeNote));
    // The curves are whole on screen: the upper half of the picture (the print button sits
    // at the bottom) shows exactly what is drawn in it.
    const QImage montre = f->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dessin = f->Image2->Image().convertToFormat(QImage::Format_RGB32);
    const QRect haut(0, 0, dessin.width(), dessin.height() / 2);
    EXPECT_EQ(montre.copy(haut), dessin.copy(haut));
}

} // namespace
