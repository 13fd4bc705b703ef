// The conjugate-cam window: a study typed, computed, drawn and animated offscreen; the
// refusals of the entry; a study filled in by the cam-file reader; and the drawings, where
// each roller must touch its own cam at every angle.
#include "Outils.h"
#include "camdesign/calc/EtudeCame.h"
#include "support/Evenements.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/CamesConjugueesAffichage.h"
#include "camdesign/CamesConjugeesDessin.h"
#include "camdesign/Fenetres.h"
#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/Geometrie.h"
#include "camprint/ImpressionCames.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "camdesign/Traces.h"
#include "support/Pdf.h"
#include "study/CalculEtat.h"

#include <QGroupBox>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>
#include <numbers>

namespace {

const double Pi = std::numbers::pi;

// The largest contact force over the points, whichever roller carries it, and that roller.
double PlusGrandeForce()
{
    double f = 0;
    for (const PointLoi& p : Etat.Came->PointsLoi)
        f = std::max({f, p.ForceGuide, p.ForceSuiveur});
    return f;
}
QString RouleauDeLaPlusGrandeForce()
{
    for (const PointLoi& p : Etat.Came->PointsLoi)
        if (p.ForceSuiveur == PlusGrandeForce())
            return QStringLiteral("G2");
    return QStringLiteral("G1");
}

class FenetreConjuguee : public FenetresCame {
protected:
    void SetUp() override
    {
        FenetresCame::SetUp();
        EnregistreCamesConjuguees();
    }
    void TearDown() override
    {
        if (auto* f = CamesConjugeesOscillation::Instance())
            f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FenetresCame::TearDown();
    }

    // The chooser's road: an empty window.
    static CamesConjugeesOscillation* Ouvre()
    {
        Etat.NomFichier.clear();
        Etat.Came->Type = TypeCame::ConjuguesOscillation;
        Services.AfficheCamesConjuguees();
        return CamesConjugeesOscillation::Instance();
    }

    // Pivot 120 mm left of the cam centre, both arms 90 mm with 10 mm rollers, 70 degrees
    // apart, 60 rpm, 0.2 kgm², 3 Nm.
    static void TapeMecanisme(CamesConjugeesOscillation* f)
    {
        const std::pair<QLineEdit*, const char*> champs[] = {
            {f->Text1, "120"}, {f->Text15, "0"}, {f->Text2, "90"}, {f->Text3, "10"}, {f->Text4, "90"},
            {f->Text5, "10"},  {f->Text6, "70"}, {f->Text7, "60"}, {f->Text13, "0.2"}, {f->Text16, "3"}};
        for (const auto& [champ, texte] : champs)
            Tape(champ, QString::fromLatin1(texte));
        f->Control2();
    }

    static void TapePage(CamesConjugeesOscillation* f, const char* fin, const char* loi = "CYC", const char* c = "0.5")
    {
        f->Text10->setText(QString::fromLatin1(fin));
        f->Text11->setText(QStringLiteral("180"));
        f->Combo1->setEditText(QString::fromLatin1(loi));
        f->Text12->setText(QString::fromLatin1(c));
        f->Suivante->click();
    }

    // The whole study: R1 swings 20 -> 50 -> 20 degrees, 180 degrees of cam each way.
    static void TapeEtude(CamesConjugeesOscillation* f)
    {
        TapeMecanisme(f);
        f->Text8->setText(QStringLiteral("2"));
        f->Text8_LostFocus();
        f->Text9->setText(QStringLiteral("20"));
        TapePage(f, "50");
        TapePage(f, "20");
    }

    static bool Visible(QWidget* w) { return w->isVisibleTo(w->window()); }

    // Runs the animation's armed steps as its timer would, without waiting for it, until
    // `fini` (at most `n` steps).
    static void FaitTourner(CamesConjugeesOscillation* f, int n, const std::function<bool()>& fini)
    {
        for (int i = 0; i < n && !fini() && f->Animation().PasArme(); ++i)
            f->Animation().DeclenchePas();
    }
};

TEST_F(FenetreConjuguee, EtudeSaisieCalculeeDessineeEtAnimee)
{
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Picture5->isEnabled());
    EXPECT_FALSE(f->Calculer->isEnabled());
    EXPECT_EQ(f->windowTitle(), T(642));
    EXPECT_EQ(f->Suivante->text(), T(193) + " >>");
    EXPECT_EQ(f->Grille1->TextMatrix(0, 1), " " + T(240) + QString(10 - T(240).size(), ' '));

    TapeMecanisme(f);
    EXPECT_TRUE(f->Picture5->isEnabled());
    EXPECT_EQ(Etat.Came->LongueurBrasSuiveur, 90);
    EXPECT_EQ(Etat.Came->CoupleO1, 3);

    f->Text8->setText(QStringLiteral("2"));
    f->Text8_LostFocus();
    EXPECT_EQ(Etat.Came->NbSegments, 2);
    EXPECT_EQ(f->Frame1->title(), T(187) + " 1");
    EXPECT_EQ(f->Grille->Rows(), 3);
    f->Text9->setText(QStringLiteral("20"));
    TapePage(f, "50");
    EXPECT_EQ(Etat.SegmentCourant, 2);
    EXPECT_FALSE(f->Text9->isEnabled());
    EXPECT_EQ(f->Text9->text(), "50");
    EXPECT_EQ(f->Frame1->title(), T(187) + " 2");
    EXPECT_EQ(f->Grille->TextMatrix(1, 3), "CYC");
    EXPECT_EQ(Etat.Came->SegmentsConjugues[1].AngleFin, 50);
    TapePage(f, "20");
    EXPECT_TRUE(f->Calculer->isEnabled());
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_TRUE(Messages().empty());

    f->Calculer->click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f->CamesCalculees(), 2);
    EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement());
    EXPECT_TRUE(Etat.Document->ResultatsCourants());
    EXPECT_EQ(f->SSTab1->currentIndex(), 3);
    EXPECT_EQ(f->Grille1->Rows(), 362);
    EXPECT_EQ(f->Grille1->TextMatrix(91, 0), "90");
    EXPECT_EQ(f->Grille1->TextMatrix(91, 1), "35");
    EXPECT_EQ(f->Grille3->Rows(), 362);
    EXPECT_EQ(f->HScroll1->maximum(), 360);
    // The largest contact force of either roller, named by the roller that carries it.
    EXPECT_EQ(f->Label(93)->text(), Texte(710) + " " + RouleauDeLaPlusGrandeForce());
    EXPECT_EQ(f->Label(92)->text(), Conjuguees::EcranArrondi(PlusGrandeForce(), 2));
    EXPECT_EQ(f->Label(67)->text(), T(485));
    EXPECT_EQ(f->findChild<QLabel*>("LegendeForce")->text(), T(136) + " G1 / G2");
    EXPECT_EQ(f->findChild<QLabel*>("LegendeCouple")->text(), T(78));
    // Scale: 160 mm of picture over (largest radius 92.821 + roller 10 + 10) · 2.
    EXPECT_EQ(f->Text14->text(), "0.71");
    EXPECT_EQ(f->Label(24)->text(), "0");
    EXPECT_NEAR(Etat.Came->RotationGuide, -std::atan2(90 * std::sin(Pi / 9), 90 * std::cos(Pi / 9) - 120), 1e-12);
    EXPECT_NEAR(Etat.Came->RotationSuiveuse,
                -std::atan2(90 * std::sin(-50 * Pi / 180), 90 * std::cos(-50 * Pi / 180) - 120), 1e-12);
    // The follower's law is the guide's turned back by the angle between the arms.
    EXPECT_EQ(Etat.Came->SegmentsSuiveur[1].AngleDebut, -50);
    EXPECT_EQ(Etat.Came->SegmentsSuiveur[1].Duree, 180);

    // Only the angle 0 stores the rotations.
    Etat.Came->RotationGuide = 7;
    f->HScroll1->setValue(40);
    EXPECT_EQ(f->Label(24)->text(), "40");
    EXPECT_EQ(Etat.Came->RotationGuide, 7);
    f->HScroll1->setValue(0);
    EXPECT_NE(Etat.Came->RotationGuide, 7);

    // The animation starts at a full turn and steps by 10 degrees while the event loop turns.
    f->Tourner->click();
    EXPECT_TRUE(Etat.AnimationEnCours);
    EXPECT_TRUE(f->AnimationLancee());
    EXPECT_TRUE(Visible(f->Arret));
    EXPECT_FALSE(Visible(f->Tourner));
    EXPECT_FALSE(Visible(f->HScroll1));
    EXPECT_TRUE(Visible(f->Slider1));
    EXPECT_EQ(f->HScroll1->value(), 360);
    std::set<int> vus;
    QObject::connect(f->HScroll1, &QScrollBar::valueChanged, f, [&vus](int v) { vus.insert(v); });
    FaitTourner(f, 10, [&] { return vus.size() >= 4; });
    ASSERT_GE(vus.size(), 4u);
    for (int v : vus)
        EXPECT_TRUE(v >= 0 && v <= 360 && v % 10 == 0) << v;
    EXPECT_TRUE(vus.count(0) && vus.count(10)) << "a full turn wraps to 0";

    // Another study or Quitter is refused while it runs; the guard brings this window forward.
    EXPECT_FALSE(ControleAnimation());
    f->SSTab1->setCurrentIndex(0);
    f->Quitter->click();
    EXPECT_EQ(CamesConjugeesOscillation::Instance(), f);
    EXPECT_EQ(f->SSTab1->currentIndex(), 3);
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), T(435));

    f->Arret->click();
    EXPECT_FALSE(Etat.AnimationEnCours);
    EXPECT_TRUE(Visible(f->Tourner));
    EXPECT_TRUE(Visible(f->HScroll1));
    const int arret = f->HScroll1->value();
    EXPECT_FALSE(f->Animation().PasArme());
    f->Animation().DeclenchePas();
    QApplication::processEvents();
    EXPECT_EQ(f->HScroll1->value(), arret);

    f->Quitter->click();
    EXPECT_EQ(CamesConjugeesOscillation::Instance(), nullptr);
    EXPECT_FALSE(Etat.Document->ModifieeDepuisEnregistrement());
    EXPECT_FALSE(Etat.Document->Calculee());
}

// The remarkable points of the pair, printed, read as the window shows them: the
// pressure angles from the arm's normal, and a position 0 printed as 0.
TEST_F(FenetreConjuguee, PointsRemarquablesImprimesCommeLaFenetreLesMontre)
{
    ImpressionPdf pdf;
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_NE(f, nullptr);
    TapeEtude(f);
    f->Calculer->click();
    ASSERT_TRUE(Messages().empty());
    Etat.Came->PositionForceMaxi = 0;
    ImprimePointsRemarquables();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    auto valeur = [](const QString& l) { return l.mid(l.lastIndexOf(QLatin1Char(':')) + 1).trimmed(); };
    QStringList pressions;
    for (const QString& l : lignes)
        if (l.contains(QStringLiteral("T358")))
            pressions << valeur(l);
    ASSERT_EQ(pressions.size(), 2);
    EXPECT_EQ(pressions[0], f->Label(105)->text());
    EXPECT_EQ(pressions[1], f->Label(74)->text());
    EXPECT_LT(std::fabs(pressions[0].toDouble()), 90);
    // Positions: every one printed, 0 included.
    int positions = 0;
    for (const QString& l : lignes)
        if (l.contains(QStringLiteral("T478"))) {
            ++positions;
            EXPECT_FALSE(valeur(l).isEmpty()) << l.toStdString();
        }
    EXPECT_EQ(positions, 5); // the other roller's largest force has its angle too
    // The largest force, printed with its roller as the window shows it, then the other
    // roller's own largest.
    QStringList forces;
    for (const QString& l : lignes)
        if (l.contains(QStringLiteral("T484")))
            forces << l;
    ASSERT_EQ(forces.size(), 2) << lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(forces[0].contains(QStringLiteral("T484 ") + RouleauDeLaPlusGrandeForce())) << forces[0].toStdString();
    EXPECT_EQ(valeur(forces[0]).toDouble(), f->Label(92)->text().toDouble()) << forces[0].toStdString();
    EXPECT_TRUE(forces[1].contains(f->Label(130)->text().replace(T(710), T(484)))) << forces[1].toStdString();
    EXPECT_EQ(valeur(forces[1]).toDouble(), f->Label(131)->text().toDouble()) << forces[1].toStdString();
    // The arm's extremes with the window's own digits.
    for (int n : {63, 64}) {
        const QString ecran = f->Label(n)->text();
        EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const QString& l) { return valeur(l) == ecran; }))
            << n << " " << ecran.toStdString();
    }
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const QString& l) {
        return l.contains(QStringLiteral("T478")) && valeur(l) == QStringLiteral("0");
    }));
    // Other values the window shows are printed to the paper's decimals (two).
    for (int n : {63, 64, 77, 80, 68, 92})
        EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(),
                                [&](const QString& l) {
                                    bool ok = false;
                                    const double v = valeur(l).toDouble(&ok);
                                    return ok && std::fabs(v - f->Label(n)->text().toDouble()) <= 0.005 + 1e-9;
                                }))
            << n << " " << f->Label(n)->text().toStdString();
}

// The cam angles of the arm's peaks come from the motion between the rows, to the hundredth:
// a cycloidal rise of R1 over 175 degrees (then back over 185) peaks in speed at half its
// span, 87.5, and in acceleration at a quarter or three quarters, 43.75 or 131.25, between
// the whole degrees the rows stand at. The paper prints every angle as the window shows it.
TEST_F(FenetreConjuguee, LesAnglesDesExtremesSontCeuxDuMouvementAuCentieme)
{
    ImpressionPdf pdf;
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_NE(f, nullptr);
    TapeMecanisme(f);
    f->Text8->setText(QStringLiteral("2"));
    f->Text8_LostFocus();
    f->Text9->setText(QStringLiteral("20"));
    const double montee = 175, retour = 185;
    for (const auto& [fin, duree] : {std::pair{"50", montee}, std::pair{"20", retour}}) {
        f->Text10->setText(QString::fromLatin1(fin));
        f->Text11->setText(QString::number(duree));
        f->Combo1->setEditText(QStringLiteral("CYC"));
        f->Text12->setText(QStringLiteral("0.5"));
        f->Suivante->click();
    }
    f->Calculer->click();
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(Etat.Came->PointsParDegre, 1);
    // Cycloidal: w = (h / b)(1 - cos 2 pi x), a = (2 pi h / b²) sin 2 pi x, x = angle / b; the
    // shorter rise is the faster one.
    const auto texte = [](double angle) { return QString::number(angle, 'g', 6); };
    EXPECT_EQ(f->Label(59)->text(), texte(montee / 2));
    EXPECT_EQ(f->Label(59)->text(), QStringLiteral("87.5"));
    const QString acceleration = f->Label(58)->text();
    EXPECT_TRUE(acceleration == texte(montee / 4) || acceleration == texte(3 * montee / 4)) << acceleration.toStdString();
    // The loads' angles: to the hundredth too, never a row's whole degree where the peak lies
    // between rows.
    for (int n : {109, 95, 134}) {
        const QString t = f->Label(n)->text();
        const int point = static_cast<int>(t.indexOf(QLatin1Char('.')));
        EXPECT_TRUE(point < 0 || t.size() - point - 1 <= 2) << n << " " << t.toStdString();
    }
    ImprimePointsRemarquables();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    QStringList papier;
    for (const QString& l : lignes)
        if (l.contains(QStringLiteral("T478")))
            papier << l.mid(l.lastIndexOf(QLatin1Char(':')) + 1).trimmed();
    // Arm speed, arm acceleration, the largest force, the other roller's, the torque.
    const QStringList fenetre = {f->Label(59)->text(), f->Label(58)->text(), f->Label(95)->text(),
                                 f->Label(134)->text(), f->Label(109)->text()};
    EXPECT_EQ(papier, fenetre);
}

// Each point of the value grid names the roller that carries it, each roller's own largest
// force is given with the cam angle where it occurs (the pair's largest named by its roller,
// the other's below it), the speed reads as in the other cam windows, and at the size the
// window opens every caption stands whole and no scroll bar hides a column of the grid.
TEST_F(FenetreConjuguee, ChaqueGaletASonEffortMaxiEtChaquePointSonGalet)
{
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_NE(f, nullptr);
    TapeEtude(f);
    f->Calculer->click();
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(f->CamesCalculees(), 2);
    QApplication::processEvents();
    EXPECT_EQ(f->Grille1->TextMatrix(0, 6).trimmed(), T(123));
    struct Maxi {
        double force = -1;
        double angle = 0;
    } maxi[2];
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const PointLoi& p = Etat.Came->PointsLoi[static_cast<size_t>(i)];
        const bool g2 = p.ForceSuiveur != 0;
        EXPECT_EQ(f->Grille1->TextMatrix(i + 1, 6), g2 ? QStringLiteral("G2") : QStringLiteral("G1")) << i;
        const double force = std::fabs(g2 ? p.ForceSuiveur : p.ForceGuide);
        Maxi& m = maxi[g2 ? 1 : 0];
        if (force > m.force) {
            m.force = force;
            m.angle = p.AngleCame;
        }
    }
    ASSERT_GE(maxi[0].force, 0) << "G1 carries some points";
    ASSERT_GE(maxi[1].force, 0) << "G2 carries some points";
    // The two rows, each named by its roller, together give both rollers' own maxima.
    for (const auto& [legende, valeur, position] : {std::tuple{93, 92, 95}, std::tuple{130, 131, 134}}) {
        const QString nom = f->Label(legende)->text();
        ASSERT_TRUE(nom == T(710) + " G1" || nom == T(710) + " G2") << nom.toStdString();
        const Maxi& m = maxi[nom.endsWith("G2") ? 1 : 0];
        EXPECT_EQ(f->Label(valeur)->text(), Conjuguees::EcranArrondi(m.force, 2)) << nom.toStdString();
        // The row's, or the motion's own peak within a row of it, to the whole degree.
        EXPECT_LE(std::fabs(f->Label(position)->text().toDouble() - m.angle), 0.5 + 1.0 / Etat.Came->PointsParDegre)
            << nom.toStdString();
    }
    EXPECT_NE(f->Label(93)->text(), f->Label(130)->text());
    EXPECT_EQ(f->Label(30)->text(), T(74));

    // As the window opens: captions whole, the grid's columns clear of its scroll bar.
    for (int n : {30, 93, 130, 67, 66, 65}) {
        QLabel* l = f->Label(n);
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
            << n << " \"" << l->text().toStdString() << "\" cut";
    }
    for (::Grille* g : {f->Grille1, f->Grille3}) {
        int largeur = 0;
        for (int c = 0; c < g->Cols(); ++c)
            largeur += g->columnWidth(c);
        EXPECT_LE(largeur, g->viewport()->width()) << g->objectName().toStdString();
    }
}

// With no load anywhere (no inertia at O1, no torque) the pair carries nothing: the window
// and its paper show the 0 computed, at no cam angle, never a starting value of the search.
TEST_F(FenetreConjuguee, SansChargeLesExtremesSontZeroSansAngle)
{
    ImpressionPdf pdf;
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_NE(f, nullptr);
    TapeEtude(f);
    Tape(f->Text13, QStringLiteral("0"));
    Tape(f->Text16, QStringLiteral("0"));
    f->Control2();
    f->Calculer->click();
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(f->CamesCalculees(), 2);
    for (const PointLoi& p : Etat.Came->PointsLoi) {
        ASSERT_EQ(p.Force, 0);
        ASSERT_EQ(p.Couple, 0);
    }
    const QString zero = Conjuguees::EcranArrondi(0, 2);
    // Torque, the pair's force, the other roller's force: 0, and no "at cam angle".
    for (const auto& [valeur, legende, angle] : {std::tuple{68, 108, 109}, std::tuple{92, 94, 95}, std::tuple{131, 133, 134}}) {
        SCOPED_TRACE(valeur);
        EXPECT_EQ(f->Label(valeur)->text(), zero);
        EXPECT_TRUE(f->Label(legende)->isHidden());
        EXPECT_TRUE(f->Label(angle)->text().isEmpty());
    }
    ImprimePointsRemarquables();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    auto valeur = [](const QString& l) { return l.mid(l.lastIndexOf(QLatin1Char(':')) + 1).trimmed(); };
    int forces = 0, couples = 0, positions = 0;
    for (const QString& l : lignes) {
        if (l.contains(QStringLiteral("T484"))) {
            ++forces;
            EXPECT_EQ(valeur(l).toDouble(), 0) << l.toStdString();
        }
        if (l.contains(QStringLiteral("T485"))) {
            ++couples;
            EXPECT_EQ(valeur(l).toDouble(), 0) << l.toStdString();
        }
        positions += l.contains(QStringLiteral("T478"));
    }
    EXPECT_EQ(forces, 2);
    EXPECT_EQ(couples, 1);
    EXPECT_EQ(positions, 2) << lignes.join(QLatin1Char('\n')).toStdString(); // the arm's speed and acceleration only

    // A load again: the extremes and their angles come back.
    Tape(f->Text16, QStringLiteral("3"));
    f->Control2();
    f->Calculer->click();
    ASSERT_TRUE(Messages().empty());
    ASSERT_NE(Etat.Came->CoupleMaxi, 0.1);
    for (int legende : {108, 94})
        EXPECT_FALSE(f->Label(legende)->isHidden()) << legende << " " << f->Label(68)->text().toStdString();
    EXPECT_FALSE(f->Label(109)->text().isEmpty());
}

// The force table on paper names the roller that carries each point, as the window's
// grid does.
TEST_F(FenetreConjuguee, LaTableDesEffortsImprimeeNommeSonGalet)
{
    ImpressionPdf pdf;
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_NE(f, nullptr);
    TapeEtude(f);
    f->Calculer->click();
    ASSERT_TRUE(Messages().empty());
    ImprimePointsForces();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [](const QString& l) {
        return l.contains(QRegularExpression(QStringLiteral("T155\\s+T77\\s+T242\\s+T123")));
    })) << lignes.join(QLatin1Char('\n')).toStdString();
    // Each printed row: cam angle, force, torque, roller; the roller that of the grid.
    const QRegularExpression rangee(QStringLiteral("^\\s*(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(G[12])\\s*$"));
    int lues = 0;
    std::set<QString> galets;
    for (const QString& l : lignes) {
        const QRegularExpressionMatch m = rangee.match(l);
        if (!m.hasMatch())
            continue;
        const int i = static_cast<int>(std::lround(m.captured(1).toDouble() * Etat.Came->PointsParDegre));
        ASSERT_GE(i, 1);
        ASSERT_LE(i, Etat.Came->NbPoints);
        EXPECT_EQ(m.captured(4), f->Grille1->TextMatrix(i + 1, 6)) << l.toStdString();
        EXPECT_NEAR(m.captured(2).toDouble(), Etat.Came->PointsLoi[static_cast<size_t>(i)].Force, 0.005 + 1e-9);
        galets.insert(m.captured(4));
        ++lues;
    }
    EXPECT_EQ(lues, Etat.Came->NbPoints);
    EXPECT_EQ(galets.size(), 2u);
}

// The value grid's first column holds the point's number, and says so; the angular graph
// plots the guide's arm, labelled and scaled by that arm's own largest angle (50 degrees
// here), not by an extreme of the follower's pass.
TEST_F(FenetreConjuguee, LaGrilleNommeSesPointsEtLeGrapheAngulaireSuitLeBrasGuide)
{
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_NE(f, nullptr);
    TapeEtude(f);
    f->Calculer->click();
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(f->CamesCalculees(), 2);
    EXPECT_EQ(f->Grille1->TextMatrix(0, 0).trimmed(), T(439));
    for (int r : {1, 2, 181, 361})
        EXPECT_EQ(f->Grille1->TextMatrix(r, 0), QString::number(r - 1));

    double maxi = 0;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        maxi = std::max(maxi, std::fabs(Etat.Came->PointsAngulairesConjugues[static_cast<size_t>(i)].Position));
    ASSERT_NEAR(maxi, 50, 1e-6);
    ImpressionPdf pdf;
    ImprimeGraphAngulaire();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QString texte = LignesLues(pdf.Fichiers()[0]).join(QLatin1Char('\n'));
    const QRegularExpression etiquette(QStringLiteral("T441\\s+T442\\s+(-?[0-9.]+)"));
    const QRegularExpressionMatch m = etiquette.match(texte);
    ASSERT_TRUE(m.hasMatch()) << texte.toStdString();
    EXPECT_EQ(m.captured(1), QStringLiteral("50"));
}

TEST_F(FenetreConjuguee, SensHoraireEtDepartBorne)
{
    CamesConjugeesOscillation* f = Ouvre();
    TapeMecanisme(f);
    f->Text8->setText(QStringLiteral("2"));
    f->Text8_LostFocus();
    f->Text9->setText(QStringLiteral("20"));
    // Turned clockwise, the animation starts at the last angle computed.
    f->Text10->setText("50");
    f->Text11->setText("180");
    f->Combo1->setEditText("CYC");
    f->Suivante->click();
    f->Text10->setText("20");
    f->Text11->setText("180");
    f->Combo1->setEditText("CYC");
    f->Suivante->click();
    f->Calculer->click();
    ASSERT_EQ(f->HScroll1->maximum(), 360);
    f->Toolbar1_ButtonClick("SensHorloge");
    f->Slider1->setValue(f->Slider1->maximum());
    std::vector<int> suite;
    QObject::connect(f->HScroll1, &QScrollBar::valueChanged, f, [&suite](int v) { suite.push_back(v); });
    f->Tourner->click();
    FaitTourner(f, 10, [&] { return suite.size() >= 3; });
    f->Arret->click();
    ASSERT_GE(suite.size(), 3u);
    EXPECT_EQ(suite[0], 360);
    EXPECT_EQ(suite[1], 350);
    EXPECT_EQ(suite[2], 340);
}

// The shown window: the sense button with "↻" makes the drawn guide cam turn clockwise
// on screen, the one with "↺" counter-clockwise.
TEST_F(FenetreConjuguee, LesFlechesDeSensMontrentLeSensALEcran)
{
    CamesConjugeesOscillation* f = Ouvre();
    TapeEtude(f);
    f->Calculer->click();
    ASSERT_GE(f->CamesCalculees(), 1);
    MontreActive(f->window());
    f->Slider1->setValue(f->Slider1->maximum());
    for (const auto& [fleche, sens] : {std::pair{"↻", 1}, {"↺", -1}}) {
        QAction* bouton = nullptr;
        for (QAction* a : f->Toolbar1->actions())
            if (a->text() == QString::fromUtf8(fleche))
                bouton = a;
        ASSERT_TRUE(bouton) << fleche;
        Clique(f->Toolbar1->widgetForAction(bouton));
        std::vector<std::vector<QPointF>> profils; // the guide cam after each step
        const auto suivi = QObject::connect(f->HScroll1, &QScrollBar::valueChanged, f, [&] {
            profils.push_back(f->Picture3->Contenu().traits.front().points);
        });
        Clique(f->Tourner);
        FaitTourner(f, 10, [&] { return profils.size() >= 3; });
        Clique(f->Arret);
        QObject::disconnect(suivi);
        ASSERT_GE(profils.size(), 3u) << fleche;
        // Seen from the profile's mean point, one of its points; screen y runs downward,
        // so a positive cross product is a clockwise turn as seen.
        auto vecteur = [](const std::vector<QPointF>& p) {
            QPointF moyen;
            for (const QPointF& q : p)
                moyen += q;
            return p[p.size() / 3] - moyen / static_cast<double>(p.size());
        };
        const QPointF u = vecteur(profils[1]), v = vecteur(profils[2]);
        const double produit = u.x() * v.y() - u.y() * v.x();
        EXPECT_EQ(produit > 0 ? 1 : -1, sens) << fleche;
    }
}

// The shown window: a step picked with the mouse moves on to the first field of the
// segment at once, as leaving the box does.
TEST_F(FenetreConjuguee, PasChoisiALaSouris)
{
    CamesConjugeesOscillation* f = Ouvre();
    TapeMecanisme(f);
    MontreActive(f->window());
    Clique(f->Text8);
    ::Tape(QStringLiteral("2"));
    Tab();
    ASSERT_EQ(Focus(), f->Combo2);
    ChoisitALaSouris(f->Combo2, QStringLiteral("2"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(f->Frame1->isEnabled());
    EXPECT_EQ(Focus(), f->Text9);
    EXPECT_TRUE(Messages().empty());
}

// The shown window with the keyboard only: whether the number of segments is left with
// Enter or Tab, the step box offers its "1" whole, so each key lands in its own field.
TEST_F(FenetreConjuguee, AuClavierChaqueValeurVaDansSonChamp)
{
    for (const Qt::Key quitte : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
        SCOPED_TRACE(static_cast<int>(quitte));
        CamesConjugeesOscillation* f = Ouvre();
        TapeMecanisme(f);
        MontreActive(f->window());
        Clique(f->Text8);
        QTest::keyClicks(Focus(), QStringLiteral("2"));
        QTest::keyClick(Focus(), quitte);
        ASSERT_EQ(Focus(), f->Combo2);
        QTest::keyClicks(Focus(), QStringLiteral("2"));
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        ASSERT_EQ(Focus(), f->Text9);
        // The first segment's start, end and rotation, each with Enter.
        const std::pair<QLineEdit*, const char*> segment[] = {{f->Text9, "20"}, {f->Text10, "50"}, {f->Text11, "180"}};
        for (const auto& [champ, texte] : segment) {
            ASSERT_EQ(Focus(), champ);
            QTest::keyClicks(Focus(), QString::fromLatin1(texte));
            QTest::keyClick(Focus(), Qt::Key_Return);
            EXPECT_EQ(champ->text(), QString::fromLatin1(texte));
        }
        EXPECT_EQ(f->Text8->text(), QStringLiteral("2"));
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2"));
        EXPECT_TRUE(Messages().empty());
        f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The page with Tab only: start, end, rotation, law and C in the order they show, so a
// law typed after Tab lands in the law box and C after the next Tab.
TEST_F(FenetreConjuguee, TabParcourtLaPageDansLOrdreAffiche)
{
    CamesConjugeesOscillation* f = Ouvre();
    TapeMecanisme(f);
    MontreActive(f->window());
    Clique(f->Text8);
    ::Tape(QStringLiteral("2"));
    Entree();
    ASSERT_EQ(Focus(), f->Combo2);
    Entree();
    const std::pair<QLineEdit*, const char*> champs[] = {{f->Text9, "20"}, {f->Text10, "50"}, {f->Text11, "180"}};
    for (const auto& [champ, texte] : champs) {
        ASSERT_EQ(Focus(), champ);
        ::Tape(QString::fromLatin1(texte));
        Tab();
    }
    ASSERT_EQ(Focus(), f->Combo1);
    f->Combo1->lineEdit()->selectAll();
    ::Tape(QStringLiteral("CYC"));
    Tab();
    ASSERT_EQ(Focus(), f->Text12);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("CYC"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("0.5"));
    Tab();
    EXPECT_EQ(Focus(), f->Suivante);
    EXPECT_TRUE(Messages().empty());
}

struct Refus {
    const char* cas;
    std::function<void(CamesConjugeesOscillation*)> action;
    int texte; // the message shown, 0 for none
    std::function<bool(CamesConjugeesOscillation*)> ensuite;
};

TEST_F(FenetreConjuguee, RefusDeLaSaisie)
{
    const Refus refus[] = {
        {"distances a and b both 0",
         [](auto* f) {
             TapeMecanisme(f);
             f->Text1->setText("0");
             f->Control2();
         },
         657, [](auto* f) { return !f->Picture5->isEnabled(); }},
        {"distance a alone may be 0",
         [](auto* f) {
             TapeMecanisme(f);
             f->Text1->setText("0");
             f->Text15->setText("50");
             f->Control2();
         },
         0, [](auto* f) { return f->Picture5->isEnabled(); }},
        {"a negative roller radius",
         [](auto* f) {
             TapeMecanisme(f);
             f->Text3->setText("-10");
             f->Control2();
         },
         0, [](auto* f) { return !f->Picture5->isEnabled(); }},
        {"two negative factors",
         [](auto* f) {
             TapeMecanisme(f);
             f->Text3->setText("-10");
             f->Text5->setText("-10");
             f->Control2();
         },
         0, [](auto* f) { return f->Picture5->isEnabled(); }},
        {"no segment",
         [](auto* f) {
             TapeMecanisme(f);
             f->Text8->setText("0");
             f->Text8_LostFocus();
         },
         72, [](auto* f) { return !f->Suivante->isEnabled(); }},
        {"a law the table lacks",
         [](auto* f) {
             TapeMecanisme(f);
             f->Text8->setText("2");
             f->Text8_LostFocus();
             f->Text9->setText("20");
             TapePage(f, "50", "Inconnue");
         },
         2190, [](auto*) { return Etat.SegmentCourant == 1; }},
        {"a special law with its share out of range",
         [](auto* f) {
             TapeMecanisme(f);
             f->Text8->setText("2");
             f->Text8_LostFocus();
             f->Text9->setText("20");
             DialoguesScriptes::AjouteSaisie(QStringLiteral("150"));
             TapePage(f, "50", "MS_Spe");
         },
         416, [](auto*) { return Etat.SegmentCourant == 1; }},
        {"step 3",
         [](auto* f) {
             TapeEtude(f);
             f->Combo2->setEditText("3");
             f->Calculer->click();
         },
         519, [](auto* f) { return f->CamesCalculees() == 0 && !Etat.Document->Calculee(); }},
        {"nothing computed yet: no animation",
         [](auto* f) {
             TapeEtude(f);
             f->Tourner_Click();
         },
         0, [](auto* f) { return !Etat.AnimationEnCours && !f->AnimationLancee(); }},
        {"a curvature failure of the guide cam",
         [](auto* f) {
             TapeEtude(f);
             f->Text3->setText("60");
             f->Calculer->click();
         },
         655, [](auto* f) {
             return f->CamesCalculees() == 1 && !Etat.Document->Calculee() && !Etat.Document->ModifieeDepuisEnregistrement()
                    && f->Grille1->Rows() == 362 && f->Grille3->TextMatrix(2, 2).isEmpty();
         }},
    };
    for (const Refus& r : refus) {
        CamesConjugeesOscillation* f = Ouvre();
        Messages();
        r.action(f);
        const auto m = Messages();
        if (r.texte > 0) {
            bool vu = false;
            for (const QString& t : m)
                vu = vu || t.contains(T(r.texte));
            EXPECT_TRUE(vu) << r.cas;
        } else {
            EXPECT_TRUE(m.empty()) << r.cas;
        }
        EXPECT_TRUE(r.ensuite(f)) << r.cas;
        f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Absurd values typed into the mechanism of a whole study: Calculer refuses them with
// their range and computes no cam.
TEST_F(FenetreConjuguee, ValeursAbsurdesRefuseesParCalculer)
{
    const struct {
        const char* champ;
        const char* texte;
        QString message;
    } cas[] = {{"Text7", "1e308", Texte(712)}, {"Text7", "nan", Texte(712)},  {"Text1", "1e20", Texte(712)},
               {"Text15", "-1e308", Texte(712)}, {"Text2", "-90", Texte(712)}, {"Text3", "0", Texte(712)},
               {"Text6", "inf", Texte(712)},  {"Text13", "abc", Texte(712)}, {"Text16", "1e300", Texte(712)},
               {"Text8", "2.5", Texte(714)}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.texte);
        CamesConjugeesOscillation* f = Ouvre();
        ASSERT_TRUE(f);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        TapeEtude(f);
        ASSERT_TRUE(f->Calculer->isEnabled());
        Messages();
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(c.champ));
        ASSERT_NE(champ, nullptr);
        champ->setFocus();
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QString::fromLatin1(c.texte));
        Etat.Document->Ferme();
        if (f->Calculer->isEnabled())
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
        std::vector<QString> m = Messages();
        if (m.empty()) {
            // Leaving a mechanism field may restart the entry: the next page meets the check.
            f->Text9->setText(QStringLiteral("20"));
            TapePage(f, "50");
            m = Messages();
        }
        ASSERT_FALSE(m.empty());
        // Named by the field's caption.
        EXPECT_TRUE(m.front().endsWith(Texte(808) + QLatin1Char(' ') + c.message) && !m.front().startsWith(Texte(808)))
            << m.front().toStdString();
        EXPECT_EQ(f->CamesCalculees(), 0);
        EXPECT_FALSE(Etat.Document->Calculee());
        f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An arm or the speed set to zero on a computed pair: refused at its field, by its caption,
// before anything is computed; the pair on show stays, marked as not the fields'.
TEST_F(FenetreConjuguee, UnZeroSurUnePaireCalculeeEstRefuseSansEffacerSesResultats)
{
    for (const char* nom : {"Text2", "Text4", "Text7"}) {
        SCOPED_TRACE(nom);
        CamesConjugeesOscillation* f = Ouvre();
        ASSERT_TRUE(f);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        TapeEtude(f);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_EQ(f->CamesCalculees(), 2);
        ASSERT_TRUE(Messages().empty());
        const QString premiereLigne = f->Grille1->TextMatrix(1, 1);
        ASSERT_FALSE(premiereLigne.isEmpty());

        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
        ASSERT_NE(champ, nullptr);
        champ->setFocus();
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QStringLiteral("0"));
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        const std::vector<QString> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m.front().endsWith(Texte(808) + QLatin1Char(' ') + Texte(69)) && !m.front().startsWith(Texte(808)))
            << m.front().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), champ);
        EXPECT_EQ(f->CamesCalculees(), 2);
        EXPECT_EQ(f->Grille1->TextMatrix(1, 1), premiereLigne);
        EXPECT_TRUE(f->notePerimes->isVisible());
        f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The drawing's scale typed with a decimal comma, as a French user may: it is refused with
// the number's form, named by its field, and the drawing keeps the scale it had, also when
// the angle moves; the same scale typed with a point draws the cams to it.
TEST_F(FenetreConjuguee, UneEchelleQuiNEstPasUnNombreEstRefusee)
{
    Etat.Textes[713] = QStringLiteral("refused \"%1\": above %2, at most %3");
    struct LocaleRetablie {
        ~LocaleRetablie() { QLocale::setDefault(QLocale::c()); }
    } retour;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CamesConjugeesOscillation* f = Ouvre();
    ASSERT_TRUE(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    TapeEtude(f);
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_EQ(f->CamesCalculees(), 2);
    Messages();
    // Pivot and cam centre are the drawing's two small circles: their distance is the
    // scale times the 120 mm between them.
    auto ecart = [f] {
        std::vector<QPointF> centres;
        for (const Traces::Trait& t : f->Picture3->Contenu().traits)
            if (t.genre == Traces::Trait::Cercle && std::fabs(t.rayon - 0.6) < 1e-12)
                centres.push_back(t.points[0]);
        return centres.size() == 2 ? std::hypot(centres[0].x() - centres[1].x(), centres[0].y() - centres[1].y())
                                   : std::nan("");
    };
    const double echelle = Val(f->Text14->text());
    ASSERT_GT(echelle, 0);
    EXPECT_NEAR(ecart(), echelle * 120, 1e-9);
    const double avant = ecart();
    const size_t traits = f->Picture3->Contenu().traits.size();

    QTest::mouseClick(f->Text14, Qt::LeftButton);
    f->Text14->selectAll();
    QTest::keyClicks(f->Text14, QStringLiteral("0,4"));
    QTest::keyClick(f->Text14, Qt::Key_Return);
    std::vector<QString> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    // The range, and that the decimal separator is the point.
    EXPECT_TRUE(m[0].endsWith(Texte(808) + QStringLiteral(" refused \"0,4\": above 0, at most 100 ") + Texte(1963)))
        << m[0].toStdString();
    EXPECT_FALSE(m[0].startsWith(Texte(808)));
    EXPECT_EQ(QApplication::focusWidget(), f->Text14);
    EXPECT_EQ(f->Picture3->Contenu().traits.size(), traits);
    EXPECT_DOUBLE_EQ(ecart(), avant);
    f->HScroll1->setValue(40);
    EXPECT_EQ(f->Picture3->Contenu().traits.size(), traits);
    EXPECT_DOUBLE_EQ(ecart(), avant);

    f->Text14->selectAll();
    QTest::keyClicks(f->Text14, QStringLiteral("0.4"));
    QTest::keyClick(f->Text14, Qt::Key_Return);
    EXPECT_TRUE(Messages().empty());
    EXPECT_NEAR(ecart(), 0.4 * 120, 1e-9);
}

// After a conjugate study, File > New and a translating disc cam: its window shows no row
// of the conjugate study while its fields are typed key by key, its grid has one empty row
// until its own count is given, and the rows it then shows are its own pages.
TEST_F(FenetreConjuguee, UnDisqueTranslateNeufNeMontreRienDeLEtudeConjuguee)
{
    CamesConjugeesOscillation* c = Ouvre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    TapeEtude(c);
    QTest::mouseClick(c->Calculer, Qt::LeftButton);
    ASSERT_EQ(c->CamesCalculees(), 2);
    ASSERT_EQ(Etat.Came->NbSegments, 2);
    // The study closed without saving, the chooser's road to the translating disc cam.
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    ChoixCameType(QStringLiteral("Lineaire"));
    Messages();
    DoProfil* f = DoProfil::Chargee();
    ASSERT_TRUE(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    auto lignesVides = [f] {
        for (int r = 1; r < f->Grille->Rows(); ++r)
            for (int col = 0; col < f->Grille->Cols(); ++col)
                if (!f->Grille->TextMatrix(r, col).isEmpty())
                    return false;
        return true;
    };
    for (const auto& [champ, texte] : {std::pair{f->Text1, "60"}, std::pair{f->Text2, "10"}, std::pair{f->Text10, "20"},
                                       std::pair{f->Text4, "1"}}) {
        QTest::mouseClick(champ, Qt::LeftButton);
        QTest::keyClicks(champ, QString::fromLatin1(texte));
        EXPECT_TRUE(lignesVides()) << texte;
        EXPECT_EQ(f->Grille->Rows(), 2) << texte;
    }
    // Its own one page, typed: that row alone, in millimetres of stroke.
    QTest::mouseClick(f->Text6, Qt::LeftButton);
    QTest::keyClicks(f->Text6, QStringLiteral("1"));
    QTest::keyClick(f->Text6, Qt::Key_Return);
    ASSERT_EQ(f->Grille->Rows(), 2);
    EXPECT_TRUE(lignesVides());
    f->Text7->setText(QStringLiteral("40"));
    f->Text8->setText(QStringLiteral("40"));
    f->Text9->setText(QStringLiteral("360"));
    f->Combo1->setEditText(QStringLiteral("MS"));
    f->Text11->setText(QStringLiteral("0.5"));
    QTest::mouseClick(f->Suivante, Qt::LeftButton);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f->Grille->TextMatrix(1, 0), QStringLiteral("40"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 2), QStringLiteral("360"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 3), QStringLiteral("MS"));
}

TEST_F(FenetreConjuguee, CoefficientRefuseNommeSonChamp)
{
    CamesConjugeesOscillation* f = Ouvre();
    TapeMecanisme(f);
    f->Text8->setText("1");
    f->Text8_LostFocus();
    f->Text9->setText("20");
    DialoguesScriptes::Efface();
    // 0 and 1 are refused, as the caption "0 < C < 1" says.
    for (const char* c : {"0", "1", "1.5"}) {
        DialoguesScriptes::Efface();
        TapePage(f, "50", "CYC", c);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << c;
        // Its field named first, in the words its leaving says.
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.endsWith(T(808) + QLatin1Char(' ') + T(779)))
            << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_EQ(Etat.SegmentCourant, 1) << c;
        EXPECT_FALSE(f->Calculer->isEnabled()) << c;
    }
    // A special law keeps its share in both lists.
    DialoguesScriptes::AjouteSaisie(QStringLiteral("50"));
    TapePage(f, "50", "MS_Spe", "0.5");
    EXPECT_EQ(Etat.Came->Segments[1].NomLoi, "MS_Spe_ 50");
    EXPECT_EQ(Etat.Came->SegmentsConjugues[1].NomLoi, "MS_Spe_ 50");
    EXPECT_TRUE(f->Calculer->isEnabled());
}

TEST_F(FenetreConjuguee, EtudeLueDansUnFichier)
{
    // What the cam-file reader leaves in the state before it calls the window.
    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    Etat.NomFichier = "Essai.Cjg";
    Etat.Came->PivotX = 120;
    Etat.Came->PivotY = 0;
    Etat.Came->LongueurBrasGuide = 90;
    Etat.Came->RayonGaletGuide = 10;
    Etat.Came->LongueurBrasSuiveur = 90;
    Etat.Came->RayonGaletSuiveur = 10;
    Etat.Came->AngleBrasConjugues = 70;
    Etat.Came->VitesseCame = 60;
    Etat.Came->InertieO1 = 0.2;
    Etat.Came->CoupleO1 = 3;
    Etat.Came->NbSegments = 2;
    Etat.Came->PointsParDegre = 2;
    SegmentLoi a;
    a.AngleDebut = 20;
    a.AngleFin = 50;
    a.Duree = 180;
    a.NomLoi = "CYC";
    a.CoefS = 0.5;
    SegmentLoi b = a;
    b.AngleDebut = 50;
    b.AngleFin = 20;
    Etat.Came->Segments = {SegmentLoi{}, a, b};
    Etat.Came->SegmentsConjugues = Etat.Came->Segments;

    Services.AfficheCamesConjuguees();
    CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Text1->text(), "120");
    EXPECT_EQ(f->Text13->text(), "0.2"); // field form: the zero before the point kept
    EXPECT_EQ(f->Text8->text(), "2");
    EXPECT_EQ(f->Combo2->currentText(), "2");
    EXPECT_EQ(f->Grille->Rows(), 3);
    EXPECT_EQ(f->Grille->TextMatrix(2, 0), "50");
    EXPECT_EQ(f->Grille->TextMatrix(2, 3), "CYC");
    EXPECT_TRUE(f->Calculer->isEnabled());
    EXPECT_TRUE(f->Picture5->isEnabled());
    EXPECT_FALSE(f->Suivante->isEnabled());
    EXPECT_EQ(f->CamesCalculees(), 2);
    EXPECT_EQ(Etat.Came->NbPoints, 720);
    EXPECT_EQ(f->HScroll1->maximum(), 360);

    // Closing the study windows unloads it and forgets the file.
    FermeFenetres();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CamesConjugeesOscillation::Instance(), nullptr);
    // The chooser's new study opens empty.
    CamesConjugeesOscillation* g = Ouvre();
    EXPECT_TRUE(g->Text1->text().isEmpty());
    EXPECT_FALSE(g->Calculer->isEnabled());
}

// --- Drawings ----------------------------------------------------------------------------------

class DessinsConjugues : public FenetreConjuguee {
protected:
    void SetUp() override
    {
        FenetreConjuguee::SetUp();
        Etat.Came->PivotX = 120;
        Etat.Came->PivotY = 30;
        Etat.Came->LongueurBrasGuide = 90;
        Etat.Came->RayonGaletGuide = 10;
        Etat.Came->LongueurBrasSuiveur = 100;
        Etat.Came->RayonGaletSuiveur = 12;
        Etat.Came->AngleBrasConjugues = 70;
        Etat.Came->VitesseCame = 60;
        Etat.Came->InertieO1 = 0.2;
        Etat.Came->CoupleO1 = 3;
        Etat.Came->PointsParDegre = 2;
        SegmentLoi a;
        a.AngleDebut = 20;
        a.AngleFin = 50;
        a.Duree = 120;
        a.NomLoi = "CYC";
        a.CoefS = 0.5;
        SegmentLoi pause = a;
        pause.AngleDebut = pause.AngleFin = 50;
        pause.Duree = 60;
        SegmentLoi retour = a;
        retour.AngleDebut = 50;
        retour.AngleFin = 20;
        retour.Duree = 180;
        Etat.Came->SegmentsConjugues = {SegmentLoi{}, a, pause, retour};
        Etat.Came->Segments = Etat.Came->SegmentsConjugues;
        Etat.Came->NbSegments = 3;
    }

    // The circles of a drawing, or its other strokes, in drawing order.
    static std::vector<const Conjuguees::Trait*> Traits(const Conjuguees::Dessin& d, bool cercles)
    {
        std::vector<const Conjuguees::Trait*> r;
        for (const auto& t : d.traits)
            if ((t.genre == Conjuguees::Trait::Cercle) == cercles)
                r.push_back(&t);
        return r;
    }

    // Smallest distance from a point to the vertices of a polyline.
    static double Distance(const QPointF& c, const std::vector<QPointF>& ligne)
    {
        double d = 1e99;
        for (const QPointF& p : ligne)
            d = std::min(d, std::hypot(p.x() - c.x(), p.y() - c.y()));
        return d;
    }
};

TEST_F(DessinsConjugues, ChaqueGaletToucheSaCameAChaqueAngle)
{
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    const double E = 1.5;
    for (int p = 0; p <= 360; p += 5) {
        const Conjuguees::Dessin d = Conjuguees::DessinCames(p, E, 160, 120, 2);
        const auto traits = Traits(d, false), cercles = Traits(d, true);
        // Profiles first (guide, follower), each followed by its arm; rollers then pivot and centre.
        ASSERT_EQ(traits.size(), 6u);
        ASSERT_EQ(cercles.size(), 4u);
        const std::vector<QPointF>& guide = traits[0]->points;
        const std::vector<QPointF>& suiveuse = traits[2]->points;
        EXPECT_EQ(traits[0]->couleur, 9);
        EXPECT_EQ(traits[2]->couleur, 4);
        // The roller centre at the arm's end lies one roller radius from its own profile.
        const QPointF g1 = traits[1]->points.back(), g2 = traits[3]->points.back();
        ASSERT_NEAR(Distance(g1, guide), E * 10, E * 0.2) << p;
        ASSERT_NEAR(Distance(g2, suiveuse), E * 12, E * 0.2) << p;
        EXPECT_NEAR(cercles[0]->rayon, E * 9.5, 1e-12);
        EXPECT_NEAR(cercles[1]->rayon, E * 11.5, 1e-12);
        // The arm end is where the arm angle puts it, from the pivot at (-PivotX, -PivotY).
        const double a = Etat.Came->PointsLoi[static_cast<size_t>(2 * p)].AngleBrasGuide * Pi / 180;
        // The far pivot does not fit around the middle at this scale: the whole is centred.
        const QPointF c = Conjuguees::CentreCames(E, 160, 120, 2);
        EXPECT_NEAR(g1.x(), c.x() + E * (-120 + 90 * std::cos(a)), 1e-9);
        EXPECT_NEAR(g1.y(), c.y() - E * (-30 + 90 * std::sin(a)), 1e-9);
    }
}

TEST_F(DessinsConjugues, EchelleAjusteeGardePivotEtBrasDansLImage)
{
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    const double E = Conjuguees::EchelleCamesAjustee(160, 120, 2);
    ASSERT_GT(E, 0);
    for (int p = 0; p <= 360; p += 30) {
        const Conjuguees::Dessin t = Conjuguees::DessinCames(p, E, 160, 120, 2);
        for (const auto& trait : t.traits)
            for (const QPointF& q : trait.points) {
                EXPECT_GE(q.x(), -1e-6);
                EXPECT_LE(q.x(), 160 + 1e-6);
                EXPECT_GE(q.y(), -1e-6);
                EXPECT_LE(q.y(), 120 + 1e-6);
            }
    }
}

TEST_F(DessinsConjugues, EchelleNulleEtAngleHorsDesPoints)
{
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi);
    // An empty scale collapses the drawing onto the centre.
    for (const auto& trait : Conjuguees::DessinCames(90, 0, 160, 120, 2).traits)
        for (const QPointF& p : trait.points)
            if (trait.points.size() > 2)
                ASSERT_EQ(p, QPointF(80, 60));
    // An angle past the computed points draws the centre and the pivot only.
    const auto t = Conjuguees::DessinCames(400, 1, 160, 120, 2);
    EXPECT_EQ(Traits(t, true).size(), 2u);
    EXPECT_EQ(Traits(t, false).size(), 2u);
}

TEST_F(DessinsConjugues, ChaqueCourbeASonPropreMaximum)
{
    // The follower's angles reach 80 degrees, the guide's only 50: the guide's curve still
    // fills its share of the picture.
    Etat.Came->AngleBrasConjugues = 130;
    Etat.Came->InertieO1 = 0; // the constant torque alone loads the rocker
    ASSERT_TRUE(CalculeCamesConjuguees().Reussi) << DialoguesScriptes::Messages().back().texte.toStdString();
    ASSERT_GT(Etat.Came->DeplacementAngulaireMaxi, 50);
    const double W = 600, H = 250, ymid = H / 2;
    const auto ecartMaxi = [&](const std::vector<QPointF>& c) {
        double e = 0;
        for (const QPointF& p : c)
            e = std::max(e, std::fabs(p.y() - ymid));
        return e;
    };
    const Conjuguees::Dessin bras = Conjuguees::CourbesBras(W, H);
    ASSERT_EQ(bras.traits.size(), 5u); // two axes, three curves
    EXPECT_NEAR(ecartMaxi(bras.traits[2].points), ymid / 1.2, 1e-9);
    EXPECT_NEAR(ecartMaxi(bras.traits[3].points), ymid / 1.5, 1e-9);
    EXPECT_NEAR(ecartMaxi(bras.traits[4].points), ymid / 1.8, 1e-9);
    EXPECT_EQ(bras.traits[2].points.size(), static_cast<size_t>(Etat.Came->NbPoints));
    EXPECT_NEAR(bras.traits[2].points.back().x(), W - 2.5, 1e-9);

    const Conjuguees::Dessin forces = Conjuguees::CourbesForces(W, H);
    ASSERT_EQ(forces.traits.size(), 4u);
    // Torque and force each reach their own share, whatever their sizes.
    ASSERT_GT(Etat.Came->ForceMaxi, 10 * Etat.Came->CoupleMaxi);
    EXPECT_NEAR(ecartMaxi(forces.traits[2].points), ymid / 1.2, 1e-9);
    EXPECT_NEAR(ecartMaxi(forces.traits[3].points), ymid / 1.5, 1e-9);
}

} // namespace

// The count of segments, with one page accepted or both: clicked into and out of, passed
// by Tab from the torque field, raised or lowered. No accepted page goes unasked, and the
// question's default (Enter on the real box) keeps them all.
TEST_F(FenetreConjuguee, LeNombreDeSegmentsGardeLesPagesAcceptees)
{
    enum class Geste { CliqueDedansDehors, TabDepuisLeCouple, PlusGrand, PlusPetitEntree, PlusPetitOk };
    struct Cas {
        const char* nom;
        Geste geste;
        int nbApres;
    };
    const Cas cas[] = {
        {"clicked in and out", Geste::CliqueDedansDehors, 2},
        {"Tab from the torque", Geste::TabDepuisLeCouple, 2},
        {"3", Geste::PlusGrand, 3},
        {"1, Enter on the question", Geste::PlusPetitEntree, 2},
        {"1, OK", Geste::PlusPetitOk, 1},
    };
    const char* fins[] = {"50", "20"};
    for (const int acceptees : {1, 2})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::to_string(acceptees) + " accepted, " + c.nom);
            CamesConjugeesOscillation* f = Ouvre();
            TapeMecanisme(f);
            MontreActive(f->window());
            f->Text8->setText(QStringLiteral("2"));
            f->Text8_LostFocus();
            f->Text9->setText(QStringLiteral("20"));
            for (int k = 0; k < acceptees; ++k)
                TapePage(f, fins[k]);
            Messages();
            switch (c.geste) {
            case Geste::CliqueDedansDehors:
                Clique(f->Text8);
                Clique(f->Text1);
                EXPECT_EQ(Focus(), f->Text1);
                break;
            case Geste::TabDepuisLeCouple:
                Clique(f->Text16);
                Tab();
                Tab();
                break;
            case Geste::PlusGrand:
                Saisit(f->Text8, QStringLiteral("3"));
                Tab();
                break;
            case Geste::PlusPetitEntree: {
                BoitesAuClavier boites(Qt::Key_Return);
                Saisit(f->Text8, QStringLiteral("1"));
                Tab();
                EXPECT_EQ(boites.Textes().size(), acceptees > 1 ? 1 : 0);
                EXPECT_EQ(Focus(), acceptees > 1 ? static_cast<QWidget*>(f->Text8) : Focus());
                break;
            }
            case Geste::PlusPetitOk:
                DialoguesScriptes::AjouteReponse(Reponse::Ok);
                Saisit(f->Text8, QStringLiteral("1"));
                Tab();
                break;
            }
            // With one page accepted, "1" removes none: nothing to ask, the count follows.
            const int nbApres = c.geste == Geste::PlusPetitEntree && acceptees == 1 ? 1 : c.nbApres;
            const std::vector<QString> vus = Messages();
            EXPECT_EQ(std::count(vus.begin(), vus.end(), T(1470)), c.geste == Geste::PlusPetitOk && acceptees > 1 ? 1 : 0);
            EXPECT_EQ(Etat.Came->NbSegments, nbApres);
            EXPECT_EQ(f->Text8->text().toInt(), nbApres);
            const int gardees = std::min(acceptees, nbApres);
            for (int k = 1; k <= gardees; ++k) {
                EXPECT_TRUE(Etat.Came->Segments[static_cast<size_t>(k)].SegmentValide) << k;
                EXPECT_EQ(Etat.Came->SegmentsConjugues[static_cast<size_t>(k)].AngleFin, QString::fromLatin1(fins[k - 1]).toDouble()) << k;
                EXPECT_EQ(f->Grille->TextMatrix(k, 1), QString::fromLatin1(fins[k - 1])) << k;
            }
            EXPECT_EQ(f->Grille->Rows(), std::max(2, nbApres + 1));
            const bool finie = gardees == nbApres;
            EXPECT_EQ(f->Calculer->isEnabled(), finie);
            if (!finie) {
                EXPECT_TRUE(f->Frame1->isEnabled());
                EXPECT_EQ(Etat.SegmentCourant, gardees + 1);
                EXPECT_EQ(f->Frame1->title(), T(187) + QLatin1Char(' ') + QString::number(gardees + 1));
                EXPECT_EQ(f->Text9->text(), QString::fromLatin1(fins[gardees - 1]));
            }
            f->Decharge();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// A computed pair whose segments then no longer close the turn (one page left of two, or a
// third that brings them to 580°): Calculate is refused with that reason alone, before any
// other check of the motion, and the pair on show stays exactly as it was, marked stale:
// every value, both grids, the curves and both cams; the state keeps its results too.
TEST_F(FenetreConjuguee, UnCalculRefuseGardeLaPaireAfficheeEtDitLeTourOuvert)
{
    Etat.Textes[807] = QStringLiteral("open %1 gap %2 mm %3");
    struct Cas {
        const char* nom;
        std::function<void(CamesConjugeesOscillation*)> modifie;
        QString refus;
    };
    // R1 swings 20 -> 50 degrees on a 90 mm arm: the roller ends 2 R1 sin(15°) from its start.
    const double corde = std::round(2 * 90 * std::sin(15 * std::numbers::pi / 180) * 1000) / 1000;
    const Cas cas[] = {
        {"one segment",
         [](CamesConjugeesOscillation* f) {
             DialoguesScriptes::AjouteReponse(Reponse::Ok);
             Saisit(f->Text8, QStringLiteral("1"));
             Tab();
         },
         QStringLiteral("open 180 gap 180 mm ") + QString::number(corde)},
        {"580 degrees",
         [](CamesConjugeesOscillation* f) {
             Saisit(f->Text8, QStringLiteral("3"));
             Tab();
             for (const auto& [champ, texte] : {std::pair{f->Text10, "20"}, {f->Text11, "220"}})
                 SaisitEtQuitte(champ, QString::fromLatin1(texte));
             SaisitListe(f->Combo1, QStringLiteral("CYC"));
             Clique(f->Suivante);
         },
         QStringLiteral("open 580 gap -220 mm 0")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CamesConjugeesOscillation* f = Ouvre();
        TapeMecanisme(f);
        MontreActive(f->window());
        f->Text8->setText(QStringLiteral("2"));
        f->Text8_LostFocus();
        f->Text9->setText(QStringLiteral("20"));
        TapePage(f, "50");
        TapePage(f, "20");
        Clique(f->Calculer);
        ASSERT_EQ(f->CamesCalculees(), 2);
        ASSERT_TRUE(Messages().empty());
        const double vitesseGuide = Etat.Came->VitesseGaletGuideMoyenne;
        const double vitesseSuiveur = Etat.Came->VitesseGaletSuiveurMoyenne;
        const int points = Etat.Came->NbPoints;

        c.modifie(f);
        QApplication::processEvents();
        ASSERT_TRUE(f->notePerimes->isVisible());
        ASSERT_TRUE(f->Calculer->isEnabled());
        Messages();
        // What the window shows, taken as the pair is stale and before Calculate.
        const auto affiche = [f] {
            QStringList textes;
            for (const QLabel* l : f->findChildren<QLabel*>())
                textes << l->objectName() + QLatin1Char('=') + l->text();
            textes.sort();
            for (::Grille* g : {f->Grille1, f->Grille3})
                for (int r = 0; r < g->Rows(); ++r)
                    for (int k = 0; k < g->Cols(); ++k)
                        textes << g->TextMatrix(r, k);
            std::vector<QImage> images;
            for (int onglet : {2, 3}) {
                f->SSTab1->setCurrentIndex(onglet);
                QApplication::processEvents();
                for (QWidget* w : {static_cast<QWidget*>(f->Picture1), static_cast<QWidget*>(f->Picture2),
                                   static_cast<QWidget*>(f->Picture3)})
                    if (w->isVisible())
                        images.push_back(w->grab().toImage());
            }
            f->SSTab1->setCurrentIndex(0);
            return std::pair{textes, images};
        };
        const auto avant = affiche();
        ASSERT_EQ(avant.second.size(), 3u);

        Clique(f->Calculer);
        QApplication::processEvents();
        const std::vector<QString> dits = Messages();
        ASSERT_EQ(dits.size(), 1u);
        EXPECT_EQ(dits[0].toStdString(), c.refus.toStdString());
        const auto apres = affiche();
        EXPECT_EQ(apres.first.join(QStringLiteral(" | ")).toStdString(), avant.first.join(QStringLiteral(" | ")).toStdString());
        ASSERT_EQ(apres.second.size(), avant.second.size());
        for (size_t i = 0; i < avant.second.size(); ++i)
            EXPECT_TRUE(apres.second[i] == avant.second[i]) << "picture " << i;
        EXPECT_EQ(f->CamesCalculees(), 2);
        EXPECT_TRUE(f->notePerimes->isVisible());
        EXPECT_EQ(Etat.Came->VitesseGaletGuideMoyenne, vitesseGuide);
        EXPECT_EQ(Etat.Came->VitesseGaletSuiveurMoyenne, vitesseSuiveur);
        EXPECT_EQ(Etat.Came->NbPoints, points);
        EXPECT_FALSE(Etat.Document->ResultatsCourants());
        f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Distances a and b both zero: told as the one of them that makes it so is left, once; the
// person then goes where they went (Tab, or a click on a, which mends it) and a digit typed
// at once lands there. Not said while another field is left, nor while the other waits empty.
TEST_F(FenetreConjuguee, AEtBNulsSontDitsParLeChampQuiRompLaRegle)
{
    const QString refus = Texte(657);
    const struct {
        const char* nom;
        const char *a, *b; // typed in that order, b then left with Tab (empty: not typed)
        bool refuse;
    } cas[] = {
        {"b left at zero, a zero", "0", "0", true},
        {"b left at zero, a empty", "", "0", false},
        {"b left non-zero, a zero", "0", "0.01", false},
        {"b left at zero, a non-zero", "-0.01", "0", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CamesConjugeesOscillation* f = Ouvre();
        ASSERT_NE(f, nullptr);
        MontreActive(f->window());
        DialoguesScriptes::Efface();
        // Another field left with a and b not given says nothing.
        SaisitEtQuitte(f->Text2, QStringLiteral("90"));
        EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        if (*c.a)
            SaisitEtQuitte(f->Text1, QString::fromLatin1(c.a));
        EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        Saisit(f->Text15, QString::fromLatin1(c.b));
        Tab();
        QApplication::processEvents();
        if (!c.refuse) {
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        } else {
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, refus);
            // Never held: Tab went on to the next field.
            EXPECT_EQ(Focus(), f->Text2);
            // Back in b and left unchanged for a: not said again, and a has the keys.
            Clique(f->Text15);
            Clique(f->Text1);
            QApplication::processEvents();
            EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
            EXPECT_EQ(Focus(), f->Text1);
            ::Tape(QStringLiteral("5"));
            EXPECT_EQ(f->Text15->text(), QStringLiteral("0"));
            EXPECT_TRUE(f->Text1->text().contains(QLatin1Char('5')));
            Tab();
            QApplication::processEvents();
            EXPECT_EQ(DialoguesScriptes::Messages().size(), 1u);
        }
        f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
