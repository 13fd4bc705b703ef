// A cam segment whose law is a law point file, spread over too few intervals to keep
// the file's motion: refused by every road that computes it (the data window typed with
// real keys, File > Open of its cam data file, the results window's Recalcul), naming the
// segment, the law and the fewest intervals; one interval more computes.
#include "EtudesTapees.h"
#include "support/QuestionEnregistrer.h"

#include "camdesign/DatoCama.h"
#include "camdesign/Enregistrement.h"
#include "camprint/Enregistrement.h"
#include "frame/OuvertureCame.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "results/FichiersCame.h"
#include "results/SeleSauv.h"
#include "results/Resultat.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "study/FichierLoiEtat.h"
#include "study/LoisEtat.h"
#include "support/Evenements.h"
#include "support/Support.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// An out-and-back law over the file's 720 half-degree rows: a cycloidal rise over `w`
// rows from row 180, a dwell at the top, the same fall from row 540, a dwell at the start.
// Velocity and acceleration are d/dx and d2/dx2 per unit of the motion's span, x = row /
// (540 + w), as the law windows write them.
QByteArray AllerRetour(int w)
{
    const double pi = std::numbers::pi, k = (540.0 + w) / w;
    QByteArray texte;
    for (int r = 0; r <= 720; ++r) {
        double p = 0, v = 0, a = 0;
        for (const auto& [debut, sens] : {std::pair{180, 1.0}, std::pair{540, -1.0}}) {
            const double u = std::clamp((r - debut) / static_cast<double>(w), 0.0, 1.0);
            p += sens * (u - std::sin(2 * pi * u) / (2 * pi));
            if (u > 0 && u < 1) {
                v += sens * k * (1 - std::cos(2 * pi * u));
                a += sens * k * k * 2 * pi * std::sin(2 * pi * u);
            }
        }
        texte += QByteArray::number(p, 'g', 17) + ';' + QByteArray::number(v, 'g', 17) + ';'
                 + QByteArray::number(a, 'g', 17) + "\r\n";
    }
    return texte;
}

// The cycloid's acceleration keeps one sign over half its span, w / 2 rows of 720; the rows
// read, by straight lines between the file's, must put one in each half: a step of at most
// w / 2 rows, so 1440 / w intervals over the segment at least.
int Besoin(int w) { return static_cast<int>(std::ceil(1440.0 / w)); }

// Disc cam: pivot 100 mm away, arms 60 and 80 mm, roller 10 mm, 60 rpm.
const char* const Entete[] = {"100", "0", "60", "80", "0", "10", "60", "0", "2", "1", "20", "1", "0", "0"};
// The arm's swing out and back with the file: a thousandth of a degree, so that the rise
// over a degree or two of cam keeps the roller and the pressure angle sound.
const char* const Haut = "5.001";

enum class Chemin { Fenetre, Fichier, Recalcul };

struct Cas {
    const char* nom;
    Chemin chemin;
    int w;        // the file's cycloid, in rows
    int pas;      // points per degree
    int duree;    // the file's segment, in degrees (the data window takes a whole turn)
    int wDepart;  // Recalcul: the file the study is computed with before the file is read again
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

bool Calculee()
{
    return Etat.Document->Calculee() && Resultat::Instance() && Resultat::Instance()->isVisible()
           && Resultat::Instance()->Onglets()->widget(1)->isEnabled();
}

class SegmentLoiFichier : public ::testing::TestWithParam<Cas> {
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
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        DatoCama::Decharge();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = ServicesProgramme{};
        dossier.reset();
    }

    QString Loi(int w)
    {
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/loi%1.Lmi").arg(w));
        EcritFichier(chemin, AllerRetour(w));
        return chemin;
    }

    // One segment of a whole turn, the arm out to Haut and back, the file's law,
    // picked in the list as a person does; then the step typed and Calculer.
    void CalculeDansLaFenetre(int w, int pas)
    {
        Etat.Came->Type = TypeCame::Angulaire;
        Etat.NomFichier = QStringLiteral("Essai");
        DatoCama* f = DatoCama::Instance();
        MontreActive(f);
        QLineEdit* champs[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text18,
                               nullptr,  f->Text7, f->Text8, f->Text9, f->Text10, f->Text11, f->Text12};
        for (size_t i = 0; i < std::size(champs); ++i)
            if (champs[i])
                Saisit(champs[i], QString::fromLatin1(Entete[i]));
        SaisitEtQuitte(f->Text13, QStringLiteral("1"));
        DialoguesScriptes::AjouteFichier(Loi(w));
        TapePages(f, {{Haut, "360", "Fichier"}}, "5");
        ASSERT_EQ(Etat.Came->Segments[1].NomLoi, QStringLiteral("Fichier")) << TexteDesMessages().toStdString();
        SaisitListe(f->Combo2, QString::number(pas));
        QTest::keyClick(f->Combo2, Qt::Key_Tab);
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        QApplication::processEvents();
    }

    // The arm 5 -> 25 -> 5 degrees by MS, then the file's segment out to Haut and back over `duree`.
    void OuvreLeFichier(int w, int pas, int duree)
    {
        Etat.Came->Type = TypeCame::Angulaire;
        const QString chemin = dossier->Fichier(QStringLiteral("Profils/etude.Ang"));
        QStringList l{QStringLiteral("Essai"), QStringLiteral("01/01/2026")};
        for (const char* v : Entete)
            l << QString::fromLatin1(v);
        l << QStringLiteral("3");
        const QString pages[3][4] = {{"5", "25", "180", "MS"},
                                     {"25", "5", QString::number(180 - duree), "MS"},
                                     {"5", Haut, QString::number(duree), "Fichier"}};
        for (int k = 0; k < 3; ++k)
            l << QStringLiteral("Segment %1").arg(k + 1) << pages[k][0] << pages[k][1] << pages[k][2] << pages[k][3]
              << QStringLiteral("0.5");
        l << QString::number(pas);
        EcritFichier(chemin, (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        EcritFichier(FichierLoiJoint(chemin), AllerRetour(w));
        DialoguesScriptes::Efface();
        OuvreCame(chemin);
        QApplication::processEvents();
    }

    // The study computed in its window with one file, that of `w` then read in its place
    // (as the data window reads a file), and Recalcul at 30 rpm.
    void Recalcule(const Cas& c)
    {
        CalculeDansLaFenetre(c.wDepart, c.pas);
        ASSERT_TRUE(Calculee()) << TexteDesMessages().toStdString();
        ASSERT_TRUE(ChargeFichierLoi(Loi(c.w)).isEmpty());
        MontreActive(Resultat::Instance());
        Saisit(Resultat::Instance()->Champ(6), QStringLiteral("30"));
        DialoguesScriptes::Efface();
        Clique(Resultat::Instance()->findChild<QPushButton*>(QStringLiteral("Recalcul")));
        QApplication::processEvents();
    }

    std::unique_ptr<DossierProgramme> dossier;
};

TEST_P(SegmentLoiFichier, RefuseSousLeBesoinDuFichierCalculeAuDela)
{
    const Cas& c = GetParam();
    switch (c.chemin) {
    case Chemin::Fenetre:
        CalculeDansLaFenetre(c.w, c.pas);
        break;
    case Chemin::Fichier:
        OuvreLeFichier(c.w, c.pas, c.duree);
        break;
    case Chemin::Recalcul:
        Recalcule(c);
        break;
    }
    if (HasFatalFailure())
        return;
    const int intervalles = c.duree * c.pas, besoin = Besoin(c.w);
    const int segment = c.chemin == Chemin::Fichier ? 3 : 1;
    const QString dits = TexteDesMessages();
    // The law is named as the segment grid names it, never by its key.
    const QString refus = Texte(1760).arg(QString::number(segment), Texte(755),
                                          QString::number(intervalles), QString::number(besoin));
    if (intervalles < besoin) {
        EXPECT_TRUE(dits.contains(refus)) << dits.toStdString();
        if (c.chemin == Chemin::Recalcul)
            EXPECT_FALSE(Resultat::Instance()->Onglets()->widget(1)->isEnabled());
        else
            EXPECT_FALSE(Calculee()) << "computed all the same";
    } else {
        EXPECT_FALSE(dits.contains(Texte(1760).section(QLatin1Char('%'), 4).mid(1))) << dits.toStdString();
        EXPECT_TRUE(Calculee()) << dits.toStdString();
    }
}

// Each road on both sides of the file's need: 1440 / 3 = 480 intervals (a whole turn at
// 1 point per degree has 360, at 2 has 720); 1440 / 48 = 30 (a 29-degree segment at 1 point
// per degree has too few, one of 30 enough); 1440 / 4 = 360.
const Cas TousLesCas[] = {
    {"fenetre_un_point_par_degre", Chemin::Fenetre, 3, 1, 360, 0},
    {"fenetre_deux_points_par_degre", Chemin::Fenetre, 3, 2, 360, 0},
    {"fenetre_juste_assez", Chemin::Fenetre, 4, 1, 360, 0},
    {"fichier_29_degres", Chemin::Fichier, 48, 1, 29, 0},
    {"fichier_30_degres", Chemin::Fichier, 48, 1, 30, 0},
    {"fichier_15_degres_a_deux_points", Chemin::Fichier, 48, 2, 15, 0},
    {"fichier_14_degres_a_deux_points", Chemin::Fichier, 48, 2, 14, 0},
    {"recalcul_fichier_plus_fin", Chemin::Recalcul, 3, 1, 360, 4},
    {"recalcul_fichier_juste_assez", Chemin::Recalcul, 4, 1, 360, 4},
};

INSTANTIATE_TEST_SUITE_P(Chemins, SegmentLoiFichier, ::testing::ValuesIn(TousLesCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
