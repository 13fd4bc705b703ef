/*
 * Checks the files a cam study writes against the reference files under results/golden/: the data
 * file, the point file and the drawing scripts. It also drives the SeleSauv save dialog, feeding
 * it file names and answers queued in DialoguesScriptes. The FichiersCame fixture loads the study
 * texts in SetUp, and in TearDown resets Services and the default locale. Tests fill Etat.Came in
 * one of two ways: from a study, through ChargeEtude, or by hand, through ChargePointsLineaire and
 * ChargePointsConjugues. Some tests first open the base, load the laws and compute a profile, then
 * read the point file back and check it against the geometry. Dialog tests queue their answers
 * before clicking, then inspect the messages and save dialogs DialoguesScriptes recorded.
 */
#include "FichiersCameEtudes.h"

#include "camdesign/calc/Calcul.h"
#include "laws/Lois.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "results/FichiersCame.h"
#include "results/SeleSauv.h"
#include "localisation/Textes.h"
#include "support/DisquePlein.h"
#include "support/LangueRetablie.h"
#include "support/ScriptCao.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "study/CalculEtat.h"
#include "study/LoisEtat.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Resolves a reference file name through FichierTest, under the results/golden/ folder.
QString Golden(const QString& nom) { return FichierTest(QStringLiteral("results/golden/") + nom); }

class FichiersCame : public ::testing::Test {
protected:
    void SetUp() override { ChargeTextesEtudes(); }
    // Tests change Services and the default locale (the French-comma test does), so both are put
    // back here to keep one test from altering the next.
    void TearDown() override
    {
        Services = ServicesProgramme{};
        QLocale::setDefault(QLocale::c());
    }
    // The program folder of each test. Computing tests call its OuvreBase, and DialogueSauvegarde
    // builds paths under its Profils folder.
    DossierProgramme dossier;
};

// A single cam with four hand-set points: the point file and the scripts are then
// fixed by the layout alone.
void ChargePointsLineaire()
{
    Etat.Came->Type = TypeCame::Lineaire;
    Etat.Came->RayonGalet = 10;
    // A quarter turn is left in RotationProfil. The oscillating-cam test later reuses these points
    // and expects this rotation not to move them.
    Etat.Came->RotationProfil = -std::numbers::pi / 2;
    // Point arrays hold NbPoints + 1 entries, so NbPoints 3 means indices 0 to 3.
    Etat.Came->NbPoints = 3;
    Etat.Came->PointsLoi.assign(4, PointLoi{});
    Etat.Came->PointsProfil.assign(4, PointProfil{});
    // The last position has seven decimals, so the six-decimal rounding of the point file shows in
    // the reference.
    const double positions[] = {50, 50.5, 51.25, 52.1234567};
    const double ext[][2] = {{60, 0}, {0, 60.5}, {-61.25, 0}, {0, -62.5}};
    const double inte[][2] = {{40, 0}, {0, 40.5}, {-41.25, 0}, {0, -42.5}};
    for (int i = 0; i < 4; ++i) {
        Etat.Came->PointsLoi[i].AngleCame = i;
        Etat.Came->PointsLoi[i].Position = positions[i];
        Etat.Came->PointsProfil[i].XExterieur = ext[i][0];
        Etat.Came->PointsProfil[i].YExterieur = ext[i][1];
        Etat.Came->PointsProfil[i].XInterieur = inte[i][0];
        Etat.Came->PointsProfil[i].YInterieur = inte[i][1];
    }
}

void ChargePointsConjugues()
{
    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    Etat.Came->PivotX = 80;
    Etat.Came->PivotY = 40;
    Etat.Came->LongueurBrasGuide = 60;
    Etat.Came->LongueurBrasSuiveur = 60;
    Etat.Came->AngleBrasConjugues = 90;
    Etat.Came->RayonGaletGuide = 10;
    // The two rollers differ (10 and 12), so the mechanism test can tell their circles apart by
    // diameter: 20 and 24.
    Etat.Came->RayonGaletSuiveur = 12;
    Etat.Came->RotationGuide = 0;
    Etat.Came->RotationSuiveuse = std::numbers::pi;
    Etat.Came->NbSegments = 1;
    // One segment takes two slots, since slot 0 stays unused as in ChargeEtude.
    Etat.Came->SegmentsConjugues.assign(2, SegmentLoi{});
    Etat.Came->NbPoints = 1;
    Etat.Came->PointsLoi.assign(2, PointLoi{});
    Etat.Came->PointsProfil.assign(2, PointProfil{});
    for (int i = 0; i < 2; ++i) {
        Etat.Came->PointsLoi[i].AngleCame = i;
        Etat.Came->PointsLoi[i].RayonGuide = 50 + i;
        Etat.Came->PointsLoi[i].RayonSuiveur = 60 + i;
        Etat.Came->PointsLoi[i].AngleBrasGuide = 10;
        Etat.Came->PointsLoi[i].AngleBrasSuiveur = -80;
    }
    // Only one coordinate per point and per cam is non-zero, which keeps each script's numbers
    // easy to tell apart.
    Etat.Came->PointsProfil[0].XGuide = 30;
    Etat.Came->PointsProfil[1].YGuide = 31;
    Etat.Came->PointsProfil[0].XSuiveur = 35;
    Etat.Came->PointsProfil[1].YSuiveur = 36;
}

TEST_F(FichiersCame, ChaqueEtudeReproduitSonFichierDeReference)
{
    // ChargeEtude sets only the fields a study lists. Within this loop, each study therefore also
    // carries the fields set by earlier studies and not listed in its own.
    for (const EtudeCame& e : EtudesCame()) {
        SCOPED_TRACE(e.type);
        ChargeEtude(e);
        EXPECT_EQ(ContenuFichierCame(DateEtudes), LitFichier(Golden(QString::fromLatin1(e.fichier))));
    }
}

TEST_F(FichiersCame, LaVirguleDuSystemeNeChangeRien)
{
    // French formats decimals with a comma. The data and point files must still match the
    // references, which were written with points.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ChargeEtude(EtudesCame()[1]);
    EXPECT_EQ(ContenuFichierCame(DateEtudes), LitFichier(Golden(QStringLiteral("etude.Lin"))));
    ChargePointsLineaire();
    EXPECT_EQ(ContenuFichierPoints(), LitFichier(Golden(QStringLiteral("lineaire.Pnt"))));
}

TEST_F(FichiersCame, LesMasquesGardentLaValeurSaisie)
{
    struct Cas {
        double valeur;
        const char* masque;
        const char* attendu;
    };
    // Each case must round-trip exactly through Val. Whole numbers end in a point ("30."), a
    // leading zero is dropped (".25"), and zero becomes ".". Decimals beyond the mask are kept
    // ("12.345678"), and the smallest values switch to an exponent with 17 significant digits,
    // while 1e-7 still prints plainly.
    const Cas cas[] = {
        {12.5, "###.##", "12.5"},      {30, "###.##", "30."},         {0.25, "###.##", ".25"},
        {0, "###.##", "."},            {1500, "###.##", "1500."},     {-3.5, "###.##", "-3.5"},
        {12.35, "###.##", "12.35"},    {0.004, "###.##", ".004"},     {12.345678, "###.##", "12.345678"},
        {0.0125, "###.###", ".0125"},  {-50.125, "####.##", "-50.125"}, {2, "####.###", "2."},
        {1e-7, "###.##", ".0000001"},
        {1.1111111111111111e-07, "###.##", "1.1111111111111111e-07"},
        {-2.2222222222222224e-12, "####.###", "-2.2222222222222224e-12"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        const QString t = Format(c.valeur, QLatin1String(c.masque), Relecture::Exacte);
        EXPECT_EQ(t, QLatin1String(c.attendu));
        // Exact equality, not a tolerance: the text written must read back as the very same
        // double.
        EXPECT_EQ(Val(t), c.valeur);
    }
}

TEST_F(FichiersCame, FichierPointsEtScriptsDUneCameSimple)
{
    ChargePointsLineaire();
    EXPECT_EQ(ContenuFichierPoints(), LitFichier(Golden(QStringLiteral("lineaire.Pnt"))));
    EXPECT_EQ(ContenuScriptExterieur(), LitFichier(Golden(QStringLiteral("lineaire_Ext.Scr"))));
    EXPECT_EQ(ContenuScriptInterieur(), LitFichier(Golden(QStringLiteral("lineaire_Int.Scr"))));
}

TEST_F(FichiersCame, ScriptInterieurAngulaireAvecLeBras)
{
    Etat.Came->Type = TypeCame::Angulaire;
    Etat.Came->PivotX = 100;
    Etat.Came->PivotY = 0;
    Etat.Came->LongueurBras = 80;
    Etat.Came->AnglePO1A = 0;
    Etat.Came->RayonGalet = 10;
    Etat.Came->RotationProfil = 0;
    // One segment whose start angle is 90, and two inner-profile coordinates. Every other value is
    // default-built, and the reference script holds those too.
    Etat.Came->NbSegments = 1;
    Etat.Came->Segments.assign(2, SegmentLoi{});
    Etat.Came->Segments[1].AngleDebut = 90;
    Etat.Came->NbPoints = 1;
    Etat.Came->PointsLoi.assign(2, PointLoi{});
    Etat.Came->PointsProfil.assign(2, PointProfil{});
    Etat.Came->PointsProfil[0].XInterieur = 30;
    Etat.Came->PointsProfil[1].YInterieur = 31;
    EXPECT_EQ(ContenuScriptInterieur(), LitFichier(Golden(QStringLiteral("angulaire_Int.Scr"))));
}

TEST_F(FichiersCame, ScriptsEtPointsDesCamesConjuguees)
{
    ChargePointsConjugues();
    // Three scripts, in the order of the reference names: mechanism, guide cam, follower cam.
    const auto scripts = ContenuScriptsConjugues();
    EXPECT_EQ(scripts[0], LitFichier(Golden(QStringLiteral("conjuguees_mecanisme.Scr"))));
    EXPECT_EQ(scripts[1], LitFichier(Golden(QStringLiteral("conjuguees_guide.Scr"))));
    EXPECT_EQ(scripts[2], LitFichier(Golden(QStringLiteral("conjuguees_suiveuse.Scr"))));
    EXPECT_EQ(ContenuFichierPoints(), LitFichier(Golden(QStringLiteral("conjuguees.Pnt"))));
    // Its headings are UTF-8, as the program's other text files: a reader set to UTF-8 sees "à".
    const QList<QByteArray> lignes = ContenuFichierPoints().split('\n');
    // Lines end with CR LF, so splitting on '\n' leaves the '\r' at the end of the heading.
    EXPECT_EQ(lignes[1], QStringLiteral("Point à point came guide\r").toUtf8());
}

// Every script of a disc cam and of a conjugate pair, read as a CAD program in any language
// reads it: international command names, each command ended, every point drawn.
TEST_F(FichiersCame, ChaqueScriptSeLitDansToutesLesLanguesDeLaCao)
{
    ChargePointsLineaire();
    // NbPoints 3 gives four profile points, each of which a polyline must hold.
    const int n = Etat.Came->NbPoints + 1;
    for (const auto& [nom, script] : {std::pair{"outer", ContenuScriptExterieur()}, {"inner", ContenuScriptInterieur()}}) {
        SCOPED_TRACE(nom);
        const DessinScript d = LitScriptCao(script);
        EXPECT_TRUE(d.erreur.isEmpty()) << d.erreur.toStdString();
        EXPECT_EQ(d.polylignes, 1);
        EXPECT_GE(d.points, n);
    }
    ChargePointsConjugues();
    const auto scripts = ContenuScriptsConjugues();
    for (const QByteArray& s : scripts) {
        const DessinScript d = LitScriptCao(s);
        EXPECT_TRUE(d.erreur.isEmpty()) << d.erreur.toStdString() << "\n" << s.toStdString();
    }
    // The mechanism: its two rollers, by centre and diameter.
    const DessinScript m = LitScriptCao(scripts[0]);
    // Each circle is a centre and a diameter, so the second value is twice the roller radius.
    ASSERT_EQ(m.cercles.size(), 2u);
    EXPECT_EQ(m.cercles[0].second, 2 * Etat.Came->RayonGaletGuide);
    EXPECT_EQ(m.cercles[1].second, 2 * Etat.Came->RayonGaletSuiveur);
    // The parser refuses the French names the scripts wrote.
    EXPECT_FALSE(LitScriptCao("CERCLE 0,0 d 20\r\n").erreur.isEmpty());
    EXPECT_FALSE(LitScriptCao("_cercle 0,0 d 20\r\n").erreur.isEmpty());
    EXPECT_FALSE(LitScriptCao("LIGNE 0,0 1,1\r\n\r\n").erreur.isEmpty());
}

TEST_F(FichiersCame, LesScriptsDUneCameOscillanteNeSontPasTournes)
{
    ChargePointsLineaire();
    Etat.Came->Type = TypeCame::Oscillation;
    // "_LINE 0,0 60,0" and "0,60.5" are ext[0] and ext[1] exactly as ChargePointsLineaire set
    // them. So for an oscillating cam this rotation of 1.0 must change nothing.
    Etat.Came->RotationProfil = 1.0; // left by an earlier study
    const QList<QByteArray> lignes = ContenuScriptExterieur().split('\n');
    EXPECT_EQ(lignes[4], QByteArray("_LINE 0,0 60,0\r"));
    EXPECT_EQ(lignes[8], QByteArray("0,60.5\r"));
}

// The computed profile of an oscillating arm: each (angle, radius) pair of the point
// file, as polar coordinates, is the roller centre midway between the two profiles.
void VerifiePairesSurLaCourbeDuGalet(bool angleDeCameSeul)
{
    const QList<QByteArray> lignes = ContenuFichierPoints().split('\n');
    // NbPoints + 1 point lines, plus the heading, plus the empty element after the final '\n': 3
    // lines beyond NbPoints.
    ASSERT_EQ(lignes.size(), Etat.Came->NbPoints + 3); // heading, points, the end of the last line
    double ecartAngleMaxi = 0;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const QList<QByteArray> paire = lignes[i + 1].trimmed().split(',');
        ASSERT_EQ(paire.size(), 2);
        // The file gives angles in degrees. They are turned into radians here so that r·cos a and
        // r·sin a give the roller centre.
        const double a = Val(QString::fromLatin1(paire[0])) * std::numbers::pi / 180;
        const double r = Val(QString::fromLatin1(paire[1]));
        const PointProfil& p = Etat.Came->PointsProfil[i];
        // The 2e-5 tolerance leaves room for the rounding of both the angle and the radius in the
        // file.
        EXPECT_NEAR(r * std::cos(a), (p.XInterieur + p.XExterieur) / 2, 2e-5) << "point " << i;
        EXPECT_NEAR(r * std::sin(a), (p.YInterieur + p.YExterieur) / 2, 2e-5) << "point " << i;
        // This tracks how far the file's angle strays from the cam angle of the same point.
        ecartAngleMaxi = std::max(ecartAngleMaxi, std::fabs(Val(QString::fromLatin1(paire[0])) - Etat.Came->PointsLoi[i].AngleCame));
    }
    // A translated roller must give the cam angle exactly, and an oscillating arm must stray by
    // more than one degree.
    if (angleDeCameSeul)
        EXPECT_EQ(ecartAngleMaxi, 0);
    else
        EXPECT_GT(ecartAngleMaxi, 1); // the arm's swing turns the roller centre
}

TEST_F(FichiersCame, PointsDUneCameABrasOscillantSurLeProfilCalcule)
{
    // The base and the laws are loaded before ChargeEtude and the computation, which must report
    // Reussi before its points are checked.
    dossier.OuvreBase();
    ChargeLois();
    ChargeEtude(EtudesCame()[0]);
    ASSERT_TRUE(CalculeCameAngulaire().Reussi);
    VerifiePairesSurLaCourbeDuGalet(false);
}

TEST_F(FichiersCame, PointsDUneCameAGaletTranslateALAngleDeCame)
{
    dossier.OuvreBase();
    ChargeLois();
    ChargeEtude(EtudesCame()[1]);
    ASSERT_TRUE(CalculeCameLineaire().Reussi);
    VerifiePairesSurLaCourbeDuGalet(true);
}

// A point file as a spreadsheet or a machining program reads it: each line angle, comma,
// value; a number is digits with at most one point and at least one digit before it.
struct PointLu {
    double angle, valeur;
};

bool NombreStrict(const QByteArray& t, double& v)
{
    static const QRegularExpression forme(QStringLiteral("^-?[0-9]+(\\.[0-9]*)?$"));
    if (!forme.match(QString::fromLatin1(t)).hasMatch())
        return false;
    bool ok = false;
    v = QString::fromLatin1(t).toDouble(&ok);
    return ok;
}

std::vector<PointLu> LitPointsStrict(const QByteArray& contenu)
{
    std::vector<PointLu> points;
    const QList<QByteArray> lignes = contenu.split('\n');
    // The heading comes first. Because the content ends with '\n', the last element is empty and
    // is not read as a point.
    EXPECT_TRUE(lignes.front().startsWith("Rayon du galet ,"));
    EXPECT_TRUE(lignes.back().isEmpty()); // every line ends with CR LF
    for (qsizetype k = 1; k + 1 < lignes.size(); ++k) {
        EXPECT_TRUE(lignes[k].endsWith('\r')) << "line " << k + 1;
        const QList<QByteArray> paire = lignes[k].chopped(1).split(',');
        PointLu p{};
        if (paire.size() != 2 || !NombreStrict(paire[0], p.angle) || !NombreStrict(paire[1], p.valeur)) {
            ADD_FAILURE() << "line " << k + 1 << " is not two numbers: " << lignes[k].toStdString();
            continue;
        }
        points.push_back(p);
    }
    return points;
}

TEST_F(FichiersCame, LeFichierDePointsEcritChaqueNombreAvecSonZero)
{
    struct Cas {
        double position;
        const char* texte;
    };
    // 4e-7 and -4e-7 both round to zero at six decimals and must print "0.", never "-0.".
    // 52.1234567 rounds to 52.123457.
    const Cas cas[] = {{0, "0."},          {1e-6, "0.000001"}, {-1e-6, "-0.000001"}, {0.25, "0.25"},
                       {-0.25, "-0.25"},   {4e-7, "0."},       {-4e-7, "0."},        {30, "30."},
                       {52.1234567, "52.123457"}, {-120.5, "-120.5"}};
    // Ten cases give NbPoints 9 and ten entries in each point array.
    const int n = static_cast<int>(std::size(cas));
    Etat.Came->Type = TypeCame::Lineaire;
    Etat.Came->RayonGalet = 10;
    Etat.Came->NbPoints = n - 1;
    Etat.Came->PointsLoi.assign(n, PointLoi{});
    Etat.Came->PointsProfil.assign(n, PointProfil{});
    for (int i = 0; i < n; ++i) {
        Etat.Came->PointsLoi[i].AngleCame = i * 0.5;
        Etat.Came->PointsLoi[i].Position = cas[i].position;
    }
    const QByteArray contenu = ContenuFichierPoints();
    const QList<QByteArray> lignes = contenu.split('\n');
    const std::vector<PointLu> lus = LitPointsStrict(contenu);
    ASSERT_EQ(lus.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cas[i].texte);
        EXPECT_EQ(lignes[i + 1], QByteArray(Chiffres(i * 0.5).toLatin1() + ',' + cas[i].texte + '\r'));
        EXPECT_EQ(lus[i].angle, i * 0.5);
        // For 52.1234567: ×1e6 gives 52123456.7, rounded to 52123457, ÷1e6 gives 52.123457, the
        // value the file must hold.
        EXPECT_EQ(lus[i].valeur, std::round(cas[i].position * 1e6) / 1e6);
    }
}

// The roller of a drum cam's arm runs round the drum too: the file gives its centre's angle
// round the drum, so that on the developed drum it stands at L from the pivot O1, which
// lies 'a' behind the generatrix under the cam angle, and on the groove's centre line.
TEST_F(FichiersCame, PointsDUneCameCylindriqueOscillanteAutourDuTambour)
{
    dossier.OuvreBase();
    ChargeLois();
    ChargeEtude(EtudesCame()[3]);
    // Three pivot distances are tried on the same study. PivotX is overwritten each time, so the
    // study's own 100 serves only as the first case.
    for (const double a : {100.0, 96.59, 80.0}) {
        SCOPED_TRACE(a);
        Etat.Came->PivotX = a;
        ASSERT_TRUE(CalculeCameOscillation().Reussi);
        const std::vector<PointLu> lus = LitPointsStrict(ContenuFichierPoints());
        ASSERT_EQ(lus.size(), static_cast<size_t>(Etat.Came->NbPoints) + 1);
        // With the study's diameter of 120, R is 60. One degree of drum then spans π/180 × 60 ≈
        // 1.047 mm on the developed drum.
        const double R = Etat.Came->DiametreCylindre / 2, parDegre = std::numbers::pi / 180 * R;
        double ecartMaxi = 0;
        for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
            const double x = lus[i].angle * parDegre, z = lus[i].valeur;
            // On the developed drum, the pivot O1 lies at the cam angle's arc length minus a.
            const double xO1 = Etat.Came->PointsLoi[i].AngleCame * parDegre - a;
            // The roller centre must stand at the arm length L (100) from O1.
            EXPECT_NEAR(std::hypot(x - xO1, z), Etat.Came->LongueurBras, 2e-6) << "point " << i;
            const PointProfil& p = Etat.Came->PointsProfil[i];
            EXPECT_NEAR(x, (p.XInterieur + p.XExterieur) / 2, 1e-9) << "point " << i;
            EXPECT_NEAR(z, (p.YInterieur + p.YExterieur) / 2, 1e-6) << "point " << i;
            ecartMaxi = std::max(ecartMaxi, std::fabs(lus[i].angle - Etat.Came->PointsLoi[i].AngleCame));
        }
        EXPECT_GT(ecartMaxi, 1.5); // 3.4 mm round a drum of 60 mm radius at least
    }
}

TEST_F(FichiersCame, UneEcritureRateeNommeLeFichierEtGardeLAncien)
{
    QTemporaryDir d;
    const QString cible = d.filePath(QStringLiteral("etude.Lin"));
    EcritFichier(cible, "ancien");

    ChargeEtude(EtudesCame()[1]);
    // Zero segments makes the write fail with text 23. The file already there must keep "ancien".
    Etat.Came->NbSegments = 0; // nothing sound to write
    try {
        EcritFichierCame(cible);
        ADD_FAILURE() << "a study without segments was written";
    } catch (const ErreurExecution& e) {
        EXPECT_EQ(e.Message(), Texte(23));
    }
    EXPECT_EQ(LitFichier(cible), QByteArray("ancien"));

    const QString ailleurs = d.filePath(QStringLiteral("absent/etude.Lin"));
    // Reloading the study restores its segment count. This second failure comes only from the
    // missing folder, and its message must name the full path.
    ChargeEtude(EtudesCame()[1]);
    try {
        EcritFichierCame(ailleurs);
        ADD_FAILURE() << "written into a missing folder";
    } catch (const ErreurExecution& e) {
        EXPECT_TRUE(e.Message().contains(ailleurs));
    }

    // The same target, once writable content is given, must equal the reference byte for byte.
    EcritFichierCame(cible, DateEtudes);
    EXPECT_EQ(LitFichier(cible), LitFichier(Golden(QStringLiteral("etude.Lin"))));
}

// The save dialog, driven as a user would with scripted file dialogs.
class DialogueSauvegarde : public FichiersCame {
protected:
    // Files of the save dialog go under the Profils folder of the test's program folder.
    QString Chemin(const QString& nom) const { return dossier.Fichier(QStringLiteral("Profils/") + nom); }
};

TEST_F(DialogueSauvegarde, TextesEtAide)
{
    SeleSauv d;
    EXPECT_EQ(d.windowTitle(), Texte(50));
    EXPECT_EQ(d.Label1->text(), Texte(511));
    EXPECT_EQ(d.Check2->text(), Texte(216));
    EXPECT_EQ(d.Quitter->text(), QStringLiteral("<< ") + Texte(515));
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_FALSE(d.Check2->isChecked());
    EXPECT_FALSE(d.Check3->isChecked());
    // The dialog opens short. Moving over Check2 makes it tall, shows the help panel and fills
    // Label2 and Label4; moving over the form makes it short again.
    EXPECT_EQ(d.height(), SeleSauv::HauteurCourte);
    // The help panel below the short window shows only with the tall one.
    d.show();
    EXPECT_FALSE(d.Picture1->isVisible());
    d.Check2_MouseMove();
    EXPECT_EQ(d.Label2->text(), Texte(755));
    EXPECT_EQ(d.Label4->text(), Texte(757));
    EXPECT_EQ(d.height(), SeleSauv::HauteurHaute);
    EXPECT_TRUE(d.Picture1->isVisible());
    d.Form_MouseMove();
    EXPECT_EQ(d.height(), SeleSauv::HauteurCourte);
    EXPECT_FALSE(d.Picture1->isVisible());
}

TEST_F(DialogueSauvegarde, RefusDuNomVideEtDeLaCaseDonneesDecochee)
{
    // The empty name is refused first, with one message. Then an unchecked data box is refused,
    // with a second message.
    ChargeEtude(EtudesCame()[1]);
    SeleSauv d;
    d.Sauvegarde->click();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    // Each refusal names its field first.
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, MessageDuChamp(LegendeChamp(d.Text1), Texte(518)));
    EXPECT_FALSE(LegendeChamp(d.Text1).isEmpty());
    EXPECT_EQ(d.result(), QDialog::Rejected);

    d.Text1->setText(QStringLiteral("came"));
    d.Check1->setChecked(false);
    d.Sauvegarde->click();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 2u);
    EXPECT_EQ(DialoguesScriptes::Messages()[1].texte, MessageDuChamp(LegendeChamp(d.Check1), Texte(517)));
    EXPECT_FALSE(LegendeChamp(d.Check1).isEmpty());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // The name typed is kept in Etat.NomFichier even though the save was refused.
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("came"));
}

TEST_F(DialogueSauvegarde, LesCasesDeChaqueSauvegardeDecident)
{
    ChargeEtude(EtudesCame()[1]);
    ChargePointsLineaire();
    {
        SeleSauv d;
        d.Text1->setText(QStringLiteral("came"));
        d.Check2->setChecked(true);
        // Points and scripts are checked, so the dialog asks for four files in turn: data, points,
        // outer script, inner script.
        d.Check3->setChecked(true);
        // Names typed without extension get the extension of their file type.
        for (const char* nom : {"came", "came", "came_Ext", "came_Int"})
            DialoguesScriptes::AjouteFichier(Chemin(QString::fromLatin1(nom)));
        d.Sauvegarde->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(QFile::exists(Chemin(QStringLiteral("came.Lin"))));
    EXPECT_EQ(LitFichier(Chemin(QStringLiteral("came.Pnt"))), ContenuFichierPoints());
    EXPECT_EQ(LitFichier(Chemin(QStringLiteral("came_Ext.Scr"))), ContenuScriptExterieur());
    EXPECT_EQ(LitFichier(Chemin(QStringLiteral("came_Int.Scr"))), ContenuScriptInterieur());

    // The next save without the point-file box offers no point file.
    SeleSauv d;
    d.Text1->setText(QStringLiteral("seconde"));
    DialoguesScriptes::AjouteFichier(Chemin(QStringLiteral("seconde.Lin")));
    DialoguesScriptes::AjouteFichier(Chemin(QStringLiteral("seconde.Pnt")));
    d.Sauvegarde->click();
    EXPECT_FALSE(Etat.SauvePoints);
    EXPECT_FALSE(Etat.SauveScripts);
    EXPECT_TRUE(QFile::exists(Chemin(QStringLiteral("seconde.Lin"))));
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("seconde.Pnt"))));
}

// A save refused by the disk: the message tells that the old file stays as it was only
// when there was one, under a title of its own (not the dialog's words).
TEST_F(DialogueSauvegarde, UneSauvegardeRefuseeDitSIlYAvaitUnAncienFichier)
{
    const struct {
        const char* cas;
        bool ancien;
        int entete, autre;
    } cas[] = {{"sans ancien fichier", false, 816, 780}, {"avec un ancien fichier", true, 780, 816}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ChargeEtude(EtudesCame()[1]);
        DisquePlein disque;
        // Mounting the small file system needs root, so without it the whole test is skipped.
        if (!disque.Monte())
            GTEST_SKIP() << "needs root to mount a small file system";
        const QString chemin = disque.Fichier(QStringLiteral("came.Lin"));
        if (c.ancien)
            EcritFichier(chemin, "ancien");
        disque.Remplit();
        DialoguesScriptes::Efface();
        SeleSauv d;
        d.Text1->setText(QStringLiteral("came"));
        DialoguesScriptes::AjouteFichier(chemin);
        if (c.ancien)
            DialoguesScriptes::AjouteReponse(Reponse::Oui);
        d.Sauvegarde->click();
        // The old file is first asked about (and replacing it allowed).
        ASSERT_EQ(DialoguesScriptes::Messages().size(), c.ancien ? 2u : 1u);
        if (c.ancien)
            EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(833) + QLatin1Char('\n') + chemin);
        const auto& m = DialoguesScriptes::Messages().back();
        EXPECT_EQ(m.titre, Texte(817));
        EXPECT_TRUE(m.texte.startsWith(Texte(c.entete) + QStringLiteral("\r\n") + chemin)) << m.texte.toStdString();
        EXPECT_FALSE(m.texte.contains(Texte(c.autre)));
        // After the refused write, a file remains only where one was there before.
        EXPECT_EQ(QFile::exists(chemin), c.ancien);
    }
}

// A save refused by the folder names the real cause: a folder that is missing, one that
// is there but takes no new file, one on a read-only disk.
TEST_F(DialogueSauvegarde, UneSauvegardeRefuseeNommeLaVraieCause)
{
    QTemporaryDir d;
    const QString lecture = d.filePath(QStringLiteral("lecture"));
    ASSERT_TRUE(QDir().mkpath(lecture));
    // The read-only case needs a tmpfs mounted read-only, which only root can do. Without it, that
    // case alone is skipped.
    const bool monte = ::geteuid() == 0
                       && ::mount("tmpfs", QFile::encodeName(lecture).constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
    const struct {
        const char* cas;
        QString dossier;
        int dit, pasDit;
    } cas[] = {
        {"dossier absent", d.filePath(QStringLiteral("absent")), 987, 1061},
        // There, but the system answers "no such file" to a new file: writing is refused.
        {"dossier qui ne prend aucun fichier", QStringLiteral("/proc/self"), 782, 987},
        {"disque en lecture seule", lecture, 983, 987},
    };
    // Each case expects one message titled 817 that names the path, gives its own cause text and
    // omits the cause text of the contrasting case.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        if (c.dossier == lecture && !monte)
            continue;
        ChargeEtude(EtudesCame()[1]);
        DialoguesScriptes::Efface();
        const QString chemin = c.dossier + QStringLiteral("/came.Lin");
        SeleSauv dialogue;
        dialogue.Text1->setText(QStringLiteral("came"));
        DialoguesScriptes::AjouteFichier(chemin);
        dialogue.Sauvegarde->click();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString& m = DialoguesScriptes::Messages()[0].texte;
        EXPECT_EQ(DialoguesScriptes::Messages()[0].titre, Texte(817));
        EXPECT_TRUE(m.contains(chemin)) << m.toStdString();
        EXPECT_TRUE(m.contains(Texte(c.dit))) << m.toStdString();
        EXPECT_FALSE(m.contains(Texte(c.pasDit))) << m.toStdString();
    }
    if (monte)
        ::umount2(QFile::encodeName(lecture).constData(), MNT_DETACH);
}

TEST_F(DialogueSauvegarde, UnDialogueAnnuleSauteSeulementSonFichier)
{
    ChargeEtude(EtudesCame()[1]);
    ChargePointsLineaire();
    Etat.SauvePoints = true;
    Etat.SauveScripts = true;
    // Answers are taken in the order data, points, outer script, inner script. An empty name
    // cancels only that file's dialog.
    DialoguesScriptes::AjouteFichier(QString());                          // data file cancelled
    DialoguesScriptes::AjouteFichier(Chemin(QStringLiteral("b.Pnt")));
    DialoguesScriptes::AjouteFichier(QString());                          // outer script cancelled
    DialoguesScriptes::AjouteFichier(Chemin(QStringLiteral("b_Int.Scr")));
    EcritFichiers(QStringLiteral("b"));
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("b.Lin"))));
    EXPECT_TRUE(QFile::exists(Chemin(QStringLiteral("b.Pnt"))));
    EXPECT_TRUE(QFile::exists(Chemin(QStringLiteral("b_Int.Scr"))));
}

TEST_F(DialogueSauvegarde, TroisScriptsPourLesCamesConjuguees)
{
    ChargeEtude(EtudesCame()[4]);
    ChargePointsConjugues();
    Etat.SauveScripts = true;
    // For conjugate cams, one data file is followed by three scripts, each checked against
    // ContenuScriptsConjugues.
    DialoguesScriptes::AjouteFichier(Chemin(QStringLiteral("c.Cjg")));
    for (const char* nom : {"c_1.Scr", "c_2.Scr", "c_3.Scr"})
        DialoguesScriptes::AjouteFichier(Chemin(QString::fromLatin1(nom)));
    EcritFichiers(QStringLiteral("c"));
    const auto scripts = ContenuScriptsConjugues();
    EXPECT_EQ(LitFichier(Chemin(QStringLiteral("c_1.Scr"))), scripts[0]);
    EXPECT_EQ(LitFichier(Chemin(QStringLiteral("c_2.Scr"))), scripts[1]);
    EXPECT_EQ(LitFichier(Chemin(QStringLiteral("c_3.Scr"))), scripts[2]);
}

// Every Save As dialog of a save bears the title of the study's own cam type, whichever
// file it asks for and whatever an earlier save of another type showed.
TEST_F(DialogueSauvegarde, ChaqueDialogueEstTitreDuTypeDeSonEtude)
{
    const std::map<QString, int> titres = {{QStringLiteral("Angulaire"), 121},   {QStringLiteral("Lineaire"), 122},
                                           {QStringLiteral("Cylindrique"), 80},  {QStringLiteral("Oscillation"), 532},
                                           {QStringLiteral("ConjuguesOscillation"), 642}};
    const std::vector<EtudeCame>& etudes = EtudesCame();
    for (size_t i = 0; i < etudes.size(); ++i) {
        // A save of another type first, its dialog cancelled.
        ChargeEtude(etudes[(i + 1) % etudes.size()]);
        DialoguesScriptes::Efface();
        DonneesDepart(QStringLiteral("avant"));
        ChargeEtude(etudes[i]);
        SCOPED_TRACE(NomTypeCame(Etat.Came->Type).toStdString());
        ASSERT_EQ(titres.count(NomTypeCame(Etat.Came->Type)), 1u);
        // The expected title is text 120, a space, and the text of the study's own type.
        const QString titre = Texte(120) + ' ' + Texte(titres.at(NomTypeCame(Etat.Came->Type)));
        Etat.SauvePoints = true;
        Etat.SauveScripts = true;
        // All three ways of saving must title every dialog they open the same way.
        for (const auto& enregistre : std::vector<std::function<void()>>{
                 [] { FichiersPoints(QStringLiteral("x")); }, [] { FichiersScripts(QStringLiteral("x")); },
                 [] { EcritFichiers(QStringLiteral("x")); }}) {
            DialoguesScriptes::Efface();
            enregistre();
            ASSERT_FALSE(DialoguesScriptes::Enregistrements().empty());
            for (const auto& e : DialoguesScriptes::Enregistrements())
                EXPECT_EQ(e.titre.toStdString(), titre.toStdString()) << e.nomPropose.toStdString();
        }
    }
}

TEST_F(DialogueSauvegarde, ChaqueFiltreNommeSonTypeDeFichier)
{
    // Data file of each cam type: the filter names that cam type.
    const std::map<QString, int> attendus = {{QStringLiteral("Angulaire"), 85},   {QStringLiteral("Lineaire"), 86},
                                             {QStringLiteral("Cylindrique"), 87}, {QStringLiteral("Oscillation"), 527},
                                             {QStringLiteral("ConjuguesOscillation"), 642}};
    for (const EtudeCame& e : EtudesCame()) {
        ChargeEtude(e);
        SCOPED_TRACE(NomTypeCame(Etat.Came->Type).toStdString());
        ASSERT_EQ(attendus.count(NomTypeCame(Etat.Came->Type)), 1u);
        DialoguesScriptes::Efface();
        // The empty answer cancels the dialog, yet it is still recorded with its filter.
        DialoguesScriptes::AjouteFichier(QString());
        DonneesDepart(QStringLiteral("x"));
        ASSERT_EQ(DialoguesScriptes::Enregistrements().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Enregistrements()[0].filtre,
                  Texte(attendus.at(NomTypeCame(Etat.Came->Type))) + QStringLiteral(" (*.") + ExtensionFichierCame(Etat.Came->Type) + ')');
    }
    // The three scripts of conjugate cams are drawing scripts, none an outer profile.
    ChargeEtude(EtudesCame()[4]);
    ChargePointsConjugues();
    Etat.SauveScripts = true;
    DialoguesScriptes::Efface();
    EcritFichiers(QStringLiteral("c"));
    // Four dialogs are recorded: the data file first, then the three scripts.
    ASSERT_EQ(DialoguesScriptes::Enregistrements().size(), 4u);
    // Named by the texts of the rollers and of each cam (here "Texte 563" ...).
    const char* noms[] = {"", "c_Texte563.Scr", "c_Texte647.Scr", "c_Texte648.Scr"};
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(DialoguesScriptes::Enregistrements()[k].filtre, Texte(513) + QStringLiteral(" (*.Scr)"));
        EXPECT_EQ(DialoguesScriptes::Enregistrements()[k].nomPropose, QString::fromLatin1(noms[k]));
    }
}

// The three conjugate scripts are offered under names in the working language, plain
// enough for a drawing program's command line, and each file written is its script.
TEST_F(DialogueSauvegarde, LesScriptsConjuguesSeNommentDansLaLangueDeTravail)
{
    // Retour lasts to the end of the test. Each case sets LangueTravail and reloads the texts with
    // ChargeTextes.
    const LangueRetablie retour;
    dossier.OuvreBase();
    const struct {
        const char* langue;
        const char* noms[3];
    } cas[] = {{"English", {"c_Rollers.Scr", "c_GuideCam.Scr", "c_FollowerCam.Scr"}},
               {"Español", {"c_Rodillos.Scr", "c_LevaGuia.Scr", "c_LevaSeguidora.Scr"}},
               {"Français", {"c_Galets.Scr", "c_CameGuide.Scr", "c_CameSuiveuse.Scr"}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        Etat.LangueTravail = QString::fromUtf8(c.langue);
        ChargeTextes();
        ChargeEtude(EtudesCame()[4]);
        ChargePointsConjugues();
        Etat.SauveScripts = true;
        DialoguesScriptes::Efface();
        DialoguesScriptes::AjouteFichier(QString()); // the data file: not this test's
        for (const char* nom : c.noms)
            DialoguesScriptes::AjouteFichier(Chemin(QString::fromUtf8(nom)));
        EcritFichiers(QStringLiteral("c"));
        // The cancelled data dialog still counts, so the scripts are recordings 1 to 3.
        ASSERT_EQ(DialoguesScriptes::Enregistrements().size(), 4u);
        const auto scripts = ContenuScriptsConjugues();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(DialoguesScriptes::Enregistrements()[k + 1].nomPropose, QString::fromUtf8(c.noms[k]));
            EXPECT_EQ(LitFichier(Chemin(QString::fromUtf8(c.noms[k]))), scripts[k]) << c.noms[k];
        }
    }
}

TEST(NomDeFichierSimple, MotsJointsSansAccentsNiSignes)
{
    // Words are joined and each is capitalised. Accents are dropped ("guía" gives "Guia", "à"
    // gives "A"), while spaces, hyphens and signs go and digits stay. "¿?" leaves nothing.
    const std::pair<const char*, const char*> cas[] = {
        {"Came guide", "CameGuide"}, {"Leva guía", "LevaGuia"}, {"Follower cam", "FollowerCam"},
        {"  rodillos ", "Rodillos"}, {"Kurven-Scheibe 2", "KurvenScheibe2"}, {"Rouleaux à gorge", "RouleauxAGorge"},
        {"¿?", ""}};
    for (const auto& [texte, nom] : cas)
        EXPECT_EQ(NomDeFichierSimple(QString::fromUtf8(texte)), QString::fromUtf8(nom)) << texte;
}

// A window in front that writes its own files (the drum-cam indexer) as the panel opens
// writes them instead of the cam study's; the panel's boxes still decide.
TEST_F(DialogueSauvegarde, LaFenetreDevantQuiEcritSesFichiersSauveALaPlace)
{
    ChargeEtude(EtudesCame()[1]);
    bool sauve = false;
    QWidget devant;
    // Of the five entries, the first always answers true and the fifth records that the window in
    // front saved.
    SuitTravail(&devant, {[] { return true; }, {}, {}, {}, [&] { sauve = true; }});
    MontreActive(&devant);
    SeleSauv d;
    d.Text1->setText(QStringLiteral("tambour"));
    d.Check3->setChecked(true);
    DialoguesScriptes::AjouteFichier(Chemin(QStringLiteral("tambour.Lin")));
    d.Sauvegarde->click();
    EXPECT_TRUE(sauve);
    // Only the scripts box was checked, so SauveScripts is set and SauvePoints is not.
    EXPECT_TRUE(Etat.SauveScripts);
    EXPECT_FALSE(Etat.SauvePoints);
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("tambour"));
    // The queued .Lin name goes unused: the window in front saved instead of the study.
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("tambour.Lin"))));
}

} // namespace
