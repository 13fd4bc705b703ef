// Studies that cannot be made, each entered by every road that reaches its calculation:
// the data window typed with real keys, File > Open of its cam data file, and the results
// window's Recalcul. Each is refused or warned about with the values that make it
// impossible; the sound study beside it computes with none of those words.
#include "EtudesTapees.h"
#include "support/QuestionEnregistrer.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/DoCyl.h"
#include "camdesign/Enregistrement.h"
#include "camdesign/calc/Calcul.h"
#include "camprint/Enregistrement.h"
#include "frame/OuvertureCame.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "results/FichiersCame.h"
#include "results/SeleSauv.h"
#include "results/Resultat.h"
#include "state/CalculCame.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <memory>
#include <vector>

namespace {

// One segment as the file and the window take it: start, end, cam rotation, law.
struct Page {
    const char *debut, *fin, *duree, *loi;
};

// A study: its type, the header values in the order of its cam data file, its segments
// and its step.
struct Etude {
    const char* type; // "Angulaire", "Cylindrique", "ConjuguesOscillation"
    std::vector<const char*> entete;
    std::vector<Page> pages;
    const char* pas = "1";
};

enum class Chemin { Fenetre, Fichier, Recalcul };
enum class Issue {
    Refusee,  // nothing computed; the words said
    Averti,   // computed, with the words said
    Reprise,  // Recalcul refused: the words said, the value typed kept, the results before greyed
};

struct Cas {
    const char* nom;
    Chemin chemin;
    Etude etude;
    Issue issue;
    std::vector<int> textes; // texts the user is told (the part before any value)
    QStringList valeurs;     // values those messages name
    Etude voisine;           // the sound study beside it: none of the words
    // Recalcul: the study computed first (the sound one when none), the results field
    // typed (Text1..Text8), its text, and the text that keeps the study sound.
    const Etude* depart = nullptr;
    int champ = 0;
    const char* texte = "";
    const char* texteSain = "";
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

QString Mot(int n) { return Texte(n).section(QLatin1Char('%'), 0, 0).trimmed(); }

// Disc cam: pivot 100 mm away, arms 60 and 80 mm, roller 10 mm, 60 rpm.
std::vector<const char*> Disque(const char* galet = "10")
{
    return {"100", "0", "60", "80", "0", galet, "60", "0", "2", "1", "20", "1", "0", "0"};
}
const Etude DisqueSain{"Angulaire", Disque(), {{"5", "25", "180", "MS"}, {"25", "5", "180", "MS"}}};
const Etude DisqueFin{"Angulaire", Disque(), {{"5", "25", "180", "MS"}, {"25", "5", "180", "MS"}}, "10"};

// Conjugate pair: pivot 100 mm away, both arms 60 mm with 5 mm rollers, 3 N·m at O1.
std::vector<const char*> Paire(const char* angle) { return {"100", "0", "60", "5", "60", "5", angle, "60", "0.01", "3"}; }

// Cylinder Ø 40 mm, roller 5 mm: a rise over 2 degrees whose middle point climbs at
// `pente` (the motion's derivative) against the drum's surface; at 2 points per degree,
// the fewest that give each quarter-wave of the cycloid's acceleration an interval.
Etude Rainure(const char* course)
{
    return {"Cylindrique",
            {"5", "60", "0", "40", "1", "0"},
            {{"10", "10", "179", "CYC"}, {"10", course, "2", "CYC"}, {course, course, "177", "CYC"}, {course, "10", "2", "CYC"}},
            "2"};
}

QStringList LignesFichier(const Etude& e)
{
    QStringList l{QStringLiteral("Essai"), QStringLiteral("01/01/2026")};
    for (const char* v : e.entete)
        l << QString::fromLatin1(v);
    l << QString::number(e.pages.size());
    int k = 0;
    for (const Page& p : e.pages)
        l << QStringLiteral("Segment %1").arg(++k) << QString::fromLatin1(p.debut) << QString::fromLatin1(p.fin)
          << QString::fromLatin1(p.duree) << QString::fromLatin1(p.loi) << QStringLiteral("0.5");
    l << QString::fromLatin1(e.pas);
    return l;
}

// The step typed, then Tab as the user leaves the list.
void SaisitPas(QComboBox* pas, const char* texte)
{
    SaisitListe(pas, QString::fromLatin1(texte));
    QTest::keyClick(pas, Qt::Key_Tab);
}

// The study's segments as its window's pages take them (each page's start is the end of
// the one before).
std::vector<std::array<const char*, 3>> Pages(const Etude& e)
{
    std::vector<std::array<const char*, 3>> pages;
    for (const Page& p : e.pages)
        pages.push_back({p.fin, p.duree, p.loi});
    return pages;
}

// The number of segments typed, then Tab.
void SaisitNombre(QLineEdit* champ, const Etude& e) { SaisitEtQuitte(champ, QString::number(e.pages.size())); }

// The study typed in its data window, then Calculer.
void CalculeDansLaFenetre(const Etude& e)
{
    Etat.Came->Type = *TypeCameDeNom(QString::fromLatin1(e.type));
    Etat.NomFichier = QStringLiteral("Essai");
    const auto& v = e.entete;
    if (Etat.Came->Type == TypeCame::Angulaire) {
        DatoCama* f = DatoCama::Instance();
        MontreActive(f);
        QLineEdit* champs[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text18,
                               nullptr,  f->Text7, f->Text8, f->Text9, f->Text10, f->Text11, f->Text12};
        for (size_t i = 0; i < v.size(); ++i)
            if (champs[i])
                Saisit(champs[i], QString::fromLatin1(v[i]));
        SaisitNombre(f->Text13, e);
        SaisitPas(f->Combo2, e.pas);
        TapePages(f, Pages(e), e.pages.front().debut);
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
    } else if (Etat.Came->Type == TypeCame::Cylindrique) {
        DoCyl* f = DoCyl::Instance();
        MontreActive(f);
        QLineEdit* champs[] = {f->Text2, f->Text1, nullptr, f->Text10, f->Text3, f->Text4};
        for (size_t i = 0; i < v.size(); ++i)
            if (champs[i])
                SaisitEtQuitte(champs[i], QString::fromLatin1(v[i]));
        SaisitNombre(f->Text6, e);
        SaisitPas(f->Combo2, e.pas);
        TapePages(f, Pages(e), e.pages.front().debut);
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
    } else {
        Services.AfficheCamesConjuguees();
        CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
        MontreActive(f);
        QLineEdit* champs[] = {f->Text1, f->Text15, f->Text2, f->Text3, f->Text4,
                               f->Text5, f->Text6,  f->Text7, f->Text13, f->Text16};
        for (size_t i = 0; i < v.size(); ++i)
            SaisitEtQuitte(champs[i], QString::fromLatin1(v[i]));
        SaisitNombre(f->Text8, e);
        SaisitPas(f->Combo2, e.pas);
        TapePages(f->Text9, f->Text10, f->Text11, f->Combo1, f->Text12, f->Suivante, Pages(e), e.pages.front().debut);
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
    }
    QApplication::processEvents();
}

void OuvreLeFichier(const Etude& e, const QString& dossier)
{
    const QString extension = QString::fromLatin1(e.type);
    Etat.Came->Type = *TypeCameDeNom(extension);
    const QString chemin = dossier + QStringLiteral("Profils/etude.")
                           + (extension == QLatin1String("Angulaire")     ? QStringLiteral("Ang")
                              : extension == QLatin1String("Cylindrique") ? QStringLiteral("Cyl")
                                                                          : QStringLiteral("Cjg"));
    EcritFichier(chemin, (LignesFichier(e).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    DialoguesScriptes::Efface();
    OuvreCame(chemin);
    QApplication::processEvents();
}

bool Calculee(const Etude& e)
{
    if (QLatin1String(e.type) == QLatin1String("ConjuguesOscillation"))
        return Etat.Document->Calculee() && CamesConjugeesOscillation::Instance()->CamesCalculees() == 2;
    return Etat.Document->Calculee() && Resultat::Instance() && Resultat::Instance()->isVisible()
           && Resultat::Instance()->Onglets()->widget(1)->isEnabled();
}

class EtudesImpossibles : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        ChargeTextes();
        ChargeLois();
        EnregistreCamDesign();
        EnregistreResultat();
        EnregistreFichiersCame();
        EnregistreImpressionCame();
        EnregistreCamesConjuguees();
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        DatoCama::Decharge();
        DoCyl::Decharge();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = ServicesProgramme{};
        dossier.reset();
    }
    void Entre(const Cas& c, const Etude& e, bool saine = false)
    {
        switch (c.chemin) {
        case Chemin::Fenetre:
            CalculeDansLaFenetre(e);
            break;
        case Chemin::Fichier:
            OuvreLeFichier(e, dossier->Chemin());
            break;
        case Chemin::Recalcul: {
            // A study computed in its window, then a results field typed and Recalcul.
            const Etude& depart = saine || !c.depart ? c.voisine : *c.depart;
            CalculeDansLaFenetre(depart);
            ASSERT_TRUE(Calculee(depart)) << TexteDesMessages().toStdString();
            MontreActive(Resultat::Instance());
            Saisit(Resultat::Instance()->Champ(c.champ), QString::fromLatin1(saine ? c.texteSain : c.texte));
            DialoguesScriptes::Efface();
            Clique(Resultat::Instance()->findChild<QPushButton*>(QStringLiteral("Recalcul")));
            QApplication::processEvents();
            break;
        }
        }
    }
    std::unique_ptr<DossierProgramme> dossier;
};

TEST_P(EtudesImpossibles, RefuseeOuSignaleeParChaqueChemin)
{
    const Cas& c = GetParam();
    Entre(c, c.etude);
    if (HasFatalFailure())
        return;
    const QString dits = TexteDesMessages();
    for (int n : c.textes)
        EXPECT_TRUE(dits.contains(Mot(n))) << "text " << n << " not said:\n" << dits.toStdString();
    for (const QString& v : c.valeurs)
        EXPECT_TRUE(dits.contains(v)) << v.toStdString() << " not named:\n" << dits.toStdString();
    switch (c.issue) {
    case Issue::Refusee:
        EXPECT_FALSE(Calculee(c.etude)) << "computed all the same";
        break;
    case Issue::Averti:
        EXPECT_TRUE(Calculee(c.etude)) << dits.toStdString();
        break;
    case Issue::Reprise: {
        // The value typed stays in its field for correction; the results shown are still
        // those of the study before, which the program keeps, greyed as not the field's:
        // Print and Save refuse them ("calculate first") while the field differs.
        Resultat* r = Resultat::Instance();
        ASSERT_TRUE(r);
        const Etude& avant = c.depart ? *c.depart : c.voisine;
        const QString galetAvant = QString::fromLatin1(avant.entete[QLatin1String(avant.type) == QLatin1String("Angulaire") ? 5 : 0]);
        EXPECT_EQ(r->Champ(c.champ)->text(), QString::fromLatin1(c.texte));
        EXPECT_EQ(Etat.Came->RayonGalet, galetAvant.toDouble());
        EXPECT_FALSE(CalculCameCourant());
        EXPECT_FALSE(r->Onglets()->widget(1)->isEnabled());
        // Nothing said of a roller that cannot reach its position: that is not the reason.
        EXPECT_FALSE(dits.contains(Mot(75))) << dits.toStdString();
        break;
    }
    }
}

TEST_P(EtudesImpossibles, LaVoisineSaineSeCalculeSansCesMots)
{
    const Cas& c = GetParam();
    DialoguesScriptes::Efface();
    Entre(c, c.voisine, true);
    if (HasFatalFailure())
        return;
    const QString dits = TexteDesMessages();
    for (int n : c.textes)
        EXPECT_FALSE(dits.contains(Mot(n))) << "text " << n << " said:\n" << dits.toStdString();
    EXPECT_TRUE(Calculee(c.voisine)) << dits.toStdString();
}

const Etude TourOuvert{"Angulaire", Disque(), {{"5", "25", "170", "MS"}, {"25", "5", "170", "MS"}}};
const Etude SautDe15{"Angulaire", Disque(), {{"5", "25", "180", "MS"}, {"40", "20", "180", "MS"}}};
const Etude RotationInfime{
    "Angulaire", Disque(), {{"5", "25", "180", "MS"}, {"25", "25", "1e-300", "MS"}, {"25", "5", "180", "MS"}}};
// Arm R1 crosses the line from the pivot to the cam centre (0 degrees) between two points:
// neither roller holds the arm from there to the way back.
const Etude PaireCroisee{"ConjuguesOscillation", Paire("-100"), {{"-10", "10.3", "180", "CYC"}, {"10.3", "-10", "180", "CYC"}}};
const Etude PaireSaine{"ConjuguesOscillation", Paire("-100"), {{"-30", "-10.3", "180", "CYC"}, {"-10.3", "-30", "180", "CYC"}}};
const Etude RainureRaide = Rainure("616");
const Etude RainureSaine = Rainure("300");
// Cylinder Ø 100 mm, a groove rising 30 mm a turn over two turns, the roller given.
Etude RainureDeuxTours(const char* galet)
{
    return {"Cylindrique", {galet, "60", "0", "100", "1", "0"}, {{"0", "30", "360", "CYC"}, {"30", "60", "360", "CYC"}}};
}
// Cylinder Ø 100 mm at one point per degree, two turns: the first rises 40 mm over 90
// degrees, the second stays 40 mm above it until its own 4-degree rise of 40 mm starts at
// 20 degrees, slower than the first runs. Between the rows at 20 and 21 degrees the wall
// between the turns is thinner than at either: the narrowest gap on the rows and on the
// motion itself, each cycloid in closed form.
struct EcartsRainure {
    double lignes = INFINITY, continu = INFINITY;
};
EcartsRainure EcartsEntreTours()
{
    const double pi = 3.14159265358979323846;
    const auto cyc = [pi](double x) { return x - std::sin(2 * pi * x) / (2 * pi); };
    const auto ecart = [&](double t) {
        return 40 + 40 * cyc(std::clamp((t - 20) / 4, 0.0, 1.0)) - 40 * cyc(std::min(t, 90.0) / 90);
    };
    EcartsRainure e;
    for (int i = 0; i < 360; ++i)
        e.lignes = std::min(e.lignes, ecart(i));
    for (int k = 0; k <= 360000; ++k)
        e.continu = std::min(e.continu, ecart(k / 1000.0));
    return e;
}
const EcartsRainure Ecarts = EcartsEntreTours();
// A roller that fills the gap only between the rows (30 % of the way from the narrowest
// gap on the motion to that on the rows), and one just under the narrowest gap.
const std::string GaletEntreDeuxPoints = QString::number((Ecarts.continu + 0.3 * (Ecarts.lignes - Ecarts.continu)) / 2, 'f', 4).toStdString();
const std::string GaletQuiPasse = QString::number(Ecarts.continu / 2 - 0.002, 'f', 4).toStdString();
Etude RainureEntreDeuxPoints(const std::string& galet)
{
    return {"Cylindrique",
            {galet.c_str(), "60", "0", "100", "1", "0"},
            {{"0", "40", "90", "CYC"}, {"40", "40", "270", "CYC"}, {"40", "40", "20", "CYC"}, {"40", "80", "4", "CYC"},
             {"80", "80", "336", "CYC"}}};
}
const Etude RainureEmpiete = RainureEntreDeuxPoints(GaletEntreDeuxPoints);
const Etude RainureQuiPasse = RainureEntreDeuxPoints(GaletQuiPasse);
// The thinnest wall the refusal names: the narrowest gap less the roller's diameter.
const QString ParoiEntreDeuxPoints =
    QString::number(Ecarts.continu - 2 * QString::fromStdString(GaletEntreDeuxPoints).toDouble(), 'f', 3);
const Etude DisqueGalet40{"Angulaire", Disque("40"), {{"5", "25", "180", "MS"}, {"25", "5", "180", "MS"}}, "10"};

// A 0.5 degree swing of the arm over 1 degree of cam at 2 points per degree: two intervals
// on a cycloid, whose four quarter-waves of acceleration need one each.
const Etude PasCourt{"Angulaire", Disque(), {{"5", "25", "180", "MS"}, {"25", "5.5", "179", "MS"}, {"5.5", "5", "1", "CYC"}}, "2"};
const Etude PasSuffisant{"Angulaire", Disque(), {{"5", "25", "180", "MS"}, {"25", "5.5", "179", "MS"}, {"5.5", "5", "1", "CYC"}}, "4"};

const Cas TousLesCas[] = {
    // A turn of 340 degrees: the profile would not close.
    {"tour_de_340_fenetre", Chemin::Fenetre, TourOuvert, Issue::Averti, {807}, {QStringLiteral("340")}, DisqueSain},
    {"tour_de_340_fichier", Chemin::Fichier, TourOuvert, Issue::Averti, {807}, {QStringLiteral("340")}, DisqueSain},
    {"tour_de_340_recalcul", Chemin::Recalcul, TourOuvert, Issue::Averti, {807}, {QStringLiteral("340")}, DisqueSain,
     &TourOuvert, 6, "61", "61"},
    // The second segment starts 15 degrees from where the first ended (a window cannot
    // type it: each of its pages starts where the one before ended).
    {"saut_de_15_fichier", Chemin::Fichier, SautDe15, Issue::Refusee, {685, 850},
     {QStringLiteral("40°"), QStringLiteral("25°"), QStringLiteral("15°")}, DisqueSain},
    // A segment of 1e-300 degrees gives no point to compute.
    {"rotation_infime_fichier", Chemin::Fichier, RotationInfime, Issue::Refusee, {685, 851},
     {QStringLiteral("1e-300")}, DisqueSain},
    // The conjugate pair of arms that cross the line of centres between two points.
    {"paire_croisee_fenetre", Chemin::Fenetre, PaireCroisee, Issue::Refusee, {825, 852}, {}, PaireSaine},
    {"paire_croisee_fichier", Chemin::Fichier, PaireCroisee, Issue::Refusee, {825, 852}, {}, PaireSaine},
    // A groove at 89.967 degrees to the circumference at its steepest point.
    {"rainure_raide_fenetre", Chemin::Fenetre, RainureRaide, Issue::Refusee, {825}, {QStringLiteral("89.97")},
     RainureSaine},
    {"rainure_raide_fichier", Chemin::Fichier, RainureRaide, Issue::Refusee, {825}, {QStringLiteral("89.97")},
     RainureSaine},
    // Roller 40 on a disc cam at 10 points per degree: the profile loops. The list of the
    // points informs, as the window and the file do; the loads are computed.
    {"galet_40_recalcul", Chemin::Recalcul, DisqueGalet40, Issue::Averti, {1604}, {}, DisqueFin, nullptr, 5, "40",
     "12"},
    {"galet_40_recalcul_sur_un_tour_ouvert", Chemin::Recalcul, DisqueGalet40, Issue::Averti, {1604}, {},
     DisqueFin, &TourOuvert, 5, "40", "12"},
    // A groove of two turns 30 mm apart: a roller of 16 does not pass between them, by
    // every road; refused in the recalculation, the roller typed stays in its field.
    {"galet_16_rainure_fichier", Chemin::Fichier, RainureDeuxTours("16"), Issue::Refusee, {430, 509}, {},
     RainureDeuxTours("10")},
    {"galet_16_rainure_fenetre", Chemin::Fenetre, RainureDeuxTours("16"), Issue::Refusee, {430}, {},
     RainureDeuxTours("10")},
    {"galet_16_rainure_recalcul", Chemin::Recalcul, RainureDeuxTours("16"), Issue::Reprise, {430, 509}, {},
     RainureDeuxTours("10"), nullptr, 5, "16", "10"},
    // A roller that passes the groove's next turn on every row and runs into it only between
    // two: refused with the same words by every road, the thinnest wall named; refused in the
    // recalculation, the roller typed stays in its field. Just under it, it computes.
    {"rainure_entre_deux_points_fenetre", Chemin::Fenetre, RainureEmpiete, Issue::Refusee, {1790, 1791},
     {ParoiEntreDeuxPoints}, RainureQuiPasse},
    {"rainure_entre_deux_points_fichier", Chemin::Fichier, RainureEmpiete, Issue::Refusee, {1790, 1791, 509},
     {ParoiEntreDeuxPoints}, RainureQuiPasse},
    {"rainure_entre_deux_points_recalcul", Chemin::Recalcul, RainureEmpiete, Issue::Reprise, {1790, 1791, 509},
     {ParoiEntreDeuxPoints}, RainureQuiPasse, nullptr, 5, GaletEntreDeuxPoints.c_str(), GaletQuiPasse.c_str()},
    {"galet_40_fenetre", Chemin::Fenetre, DisqueGalet40, Issue::Averti, {1604}, {}, DisqueFin},
    {"galet_40_fichier", Chemin::Fichier, DisqueGalet40, Issue::Averti, {1604}, {}, DisqueFin},
    // A segment too short for its points: refused by the law engine, segment 3, its law and
    // the fewest intervals (4) named; at 4 points per degree it computes.
    {"segment_trop_court_fenetre", Chemin::Fenetre, PasCourt, Issue::Refusee, {1200},
     {QStringLiteral("3"), QStringLiteral("CYC"), QStringLiteral("4")}, PasSuffisant},
    {"segment_trop_court_fichier", Chemin::Fichier, PasCourt, Issue::Refusee, {1200},
     {QStringLiteral("3"), QStringLiteral("CYC"), QStringLiteral("4")}, PasSuffisant},
};

INSTANTIATE_TEST_SUITE_P(Etudes, EtudesImpossibles, ::testing::ValuesIn(TousLesCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
