// Writes what the cam calculation gives for a set of studies, so that two builds (a change
// meant to leave the results alone, and the tree before it) can be compared byte for byte
// (tools/memes_points.sh): for each study its point file and scripts as the program writes
// them, and every field of every point and every extreme with 17 digits, with the notices.
//   points_etudes <folder>
// The studies: the reference study of each cam type (tests/results/FichiersCameEtudes.h) at
// its own step and at 10 points per degree, and the benchmark's arm disc with the pivot in
// other places and an outside force, a roller too large and flanks steep.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Avis.h"
#include "platform/Dialogues.h"
#include "results/FichiersCame.h"
#include "state/Etat.h"
#include "study/CalculEtat.h"
#include "study/LoisEtat.h"
#include "support/Support.h"
#include "bench/EtudeAngulaire.h"
// Its names meet the benchmark's: in a namespace of its own (the headers it includes are
// included above).
namespace references {
#include "results/FichiersCameEtudes.h"
}
using references::ChargeEtude;
using references::ChargeTextesEtudes;
using references::EtudeCame;
using references::EtudesCame;

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>
#include <string>

namespace {

QString Dossier;
int Ecrits = 0;

void Ecrit(const QString& nom, const QByteArray& contenu)
{
    QFile f(Dossier + QLatin1Char('/') + nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenu) != contenu.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++Ecrits;
}

QByteArray Nombre(double v) { return QByteArray::number(v, 'g', 17); }

// Every field of the results, each on its line: the extremes, then the points.
QByteArray Figures(const ResultatsCame& r, const std::vector<Avis>& avis, bool reussi)
{
    QByteArray t = "reussi " + QByteArray::number(reussi) + "\nNbPoints " + QByteArray::number(r.NbPoints) + "\n";
    for (const Avis& a : avis)
        t += "avis " + a.texte.Redige().toUtf8() + "\n";
#define CHAMP(c) t += #c " " + Nombre(r.c) + "\n";
    CHAMP(VitesseMaxi) CHAMP(AccelerationMaxi) CHAMP(PositionVitesseMaxi) CHAMP(PositionAccelerationMaxi)
    CHAMP(RayonMaxi) CHAMP(RayonMini) CHAMP(RayonMaxiGuide) CHAMP(RayonMaxiSuiveuse) CHAMP(RayonMiniGuide)
    CHAMP(RayonMiniSuiveuse) CHAMP(RayonCourbureMini) CHAMP(VitesseGaletMaxi) CHAMP(VitesseGaletMoyenne)
    CHAMP(VitesseGaletGuideMaxi) CHAMP(VitesseGaletSuiveurMaxi) CHAMP(VitesseGaletGuideMoyenne)
    CHAMP(VitesseGaletSuiveurMoyenne) CHAMP(VitesseGaletMaxiExacte) CHAMP(VitesseGaletMoyenneExacte)
    CHAMP(VitesseGaletGuideMaxiExacte) CHAMP(VitesseGaletSuiveurMaxiExacte) CHAMP(VitesseGaletGuideMoyenneExacte)
    CHAMP(VitesseGaletSuiveurMoyenneExacte) CHAMP(DeplacementAngulaireMaxi) CHAMP(DeplacementAngulaireMini)
    CHAMP(VitesseAngulaireMaxi) CHAMP(AccelerationAngulaireMaxi) CHAMP(PositionVitesseAngulaireMaxi)
    CHAMP(PositionAccelerationAngulaireMaxi) CHAMP(ForceMaxi) CHAMP(CoupleMaxi) CHAMP(PositionForceMaxi)
    CHAMP(PositionCoupleMaxi) CHAMP(GaletForceMaxi) CHAMP(ForceMaxiParGalet[1]) CHAMP(ForceMaxiParGalet[2])
    CHAMP(PositionForceMaxiParGalet[1]) CHAMP(PositionForceMaxiParGalet[2]) CHAMP(ForceMaxiSousDepart)
    CHAMP(PositionForceMaxiSousDepart) CHAMP(CoupleMaxiSousDepart) CHAMP(PositionCoupleMaxiSousDepart)
    CHAMP(AnglePressionMaxi) CHAMP(AnglePressionMaxiGuide) CHAMP(AnglePressionMaxiSuiveuse) CHAMP(MasseCame)
    CHAMP(InertieCame) CHAMP(InertieBras) CHAMP(CoupleMiseEnVitesse) CHAMP(AngleMiseEnVitesse) CHAMP(RotationProfil)
    CHAMP(RotationGuide) CHAMP(RotationSuiveuse) CHAMP(EpaisseurCalculee) CHAMP(InertieO1Calculee)
#undef CHAMP
    // Each record as the doubles it is made of.
    const auto tableau = [&t](const char* nom, const auto& points) {
        for (size_t i = 0; i < points.size(); ++i) {
            const double* v = reinterpret_cast<const double*>(&points[i]);
            t += nom + QByteArray::number(static_cast<qulonglong>(i));
            for (size_t k = 0; k < sizeof(points[i]) / sizeof(double); ++k)
                t += ' ' + Nombre(v[k]);
            t += '\n';
        }
    };
    tableau("loi", r.PointsLoi);
    tableau("profil", r.PointsProfil);
    tableau("bras", r.PointsAngulaires);
    tableau("conjugues", r.PointsAngulairesConjugues);
    return t;
}

// The study in the state computed by its type's entry, then its files and its figures.
void Calcule(const QString& nom)
{
    const TypeCame type = Etat.Came->Type;
    std::vector<Avis> avis;
    bool reussi = false;
    if (type == TypeCame::ConjuguesOscillation) {
        CalculConjugue c = CalculeCamesConjuguees();
        avis = c.Messages;
        reussi = c.Reussi;
    } else {
        IssueCame c = type == TypeCame::Angulaire     ? CalculeCameAngulaire()
                      : type == TypeCame::Lineaire    ? CalculeCameLineaire()
                      : type == TypeCame::Cylindrique ? CalculeCameCylindrique()
                                                      : CalculeCameOscillation();
        avis = c.Messages;
        reussi = c.Reussi;
    }
    Ecrit(nom + QStringLiteral(".figures"), Figures(*Etat.Came, avis, reussi));
    if (!reussi)
        return;
    Ecrit(nom + QStringLiteral(".Pnt"), ContenuFichierPoints());
    if (type == TypeCame::ConjuguesOscillation) {
        const auto scripts = ContenuScriptsConjugues();
        for (size_t k = 0; k < scripts.size(); ++k)
            Ecrit(nom + QStringLiteral("_%1.Scr").arg(k), scripts[k]);
    } else {
        Ecrit(nom + QStringLiteral("_Ext.Scr"), ContenuScriptExterieur());
        Ecrit(nom + QStringLiteral("_Int.Scr"), ContenuScriptInterieur());
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: points_etudes <folder>\n");
        return 2;
    }
    Dossier = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(Dossier);
    for (const int pas : {0, 10}) {
        for (const EtudeCame& e : EtudesCame()) {
            // Its own program folder and database, the state as new.
            DossierProgramme dossier;
            ChargeTextesEtudes();
            dossier.OuvreBase();
            ChargeLois();
            ChargeEtude(e);
            if (pas != 0)
                Etat.Came->PointsParDegre = pas;
            Calcule(QStringLiteral("%1_%2").arg(QLatin1String(e.type)).arg(Etat.Came->PointsParDegre));
        }
    }
    DialoguesScriptes::Active();
    // The benchmark's arm disc, and the same with the pivot elsewhere, the arms at an angle
    // and an outside force, at several steps.
    struct Bras {
        const char* nom;
        double pivotX, pivotY, bras, po1a, fx, fy, galet;
    };
    // The last two roll a roller too large for the profile's tightest turns (the undercut
    // notice) and swing the arm nearly along the radius (steep flanks).
    const Bras bras[] = {{"banc", 120, 0, 80, 0, 0, 0, 10},         {"decale", -90, 70, 70, 20, 15, -40, 10},
                         {"haut", 0, 110, 75, -30, 0, 25, 10},      {"galet_large", 120, 0, 80, 0, 0, 0, 48},
                         {"raide", 60, 0, 58, 0, 0, 0, 10}};
    for (const Bras& b : bras) {
        for (const int pas : {1, 4, 10}) {
            PrepareEtudeAngulaire();
            Etat.Came->Type = TypeCame::Angulaire;
            TextesNumerotes(1500, QStringLiteral("<%1>"));
            MecanismeEtude(b.pivotX, b.pivotY, b.bras, b.po1a, pas);
            Etat.Came->ForceExterieureX = b.fx;
            Etat.Came->ForceExterieureY = b.fy;
            Etat.Came->RayonGalet = b.galet;
            Calcule(QStringLiteral("bras_%1_%2").arg(QLatin1String(b.nom)).arg(pas));
        }
    }
    DialoguesScriptes::Desactive();
    std::printf("%d files in %s\n", Ecrits, qPrintable(Dossier));
    return 0;
}
