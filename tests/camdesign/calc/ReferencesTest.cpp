// Whole cam calculations against the points they gave when the references were written
// (references/*.tsv, every value with 17 digits), so that a change meant to leave the
// results alone (speed, layout of the code) proves it does: the same studies give the same
// points to 1e-12 of each quantity's largest size over the cam. Differences of the profile
// weigh the last bits of its points more: the profile's tangent comes from the chord
// between two radii that differ little, the first differences are divided by the step
// (1/573 radian at 10 points per degree), the curvature radii by its square. A change of
// the last bits of the trigonometry alone (a different sine, still within two units in
// the last place) moves the first differences by 3e-11 of their largest size and the
// curvature radii by 1e-8 (5886.09579 mm against 5886.09571 mm on a nearly flat stretch):
// they are held to 1e-9 and 1e-6.
// TORNAVEL_ECRIT_REFERENCES=1 writes the files again from the calculation at hand.
#include "camdesign/calc/Calcul.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "bench/EtudeAngulaire.h"
#include "support/Support.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Grandeur {
    const char* nom;
    std::function<double(size_t)> valeur;
    double tolerance = 1e-12;
};

std::vector<Grandeur> Grandeurs()
{
    auto loi = [](double PointLoi::*m) { return [m](size_t i) { return Etat.PointsLoi[i].*m; }; };
    auto profil = [](double PointProfil::*m) { return [m](size_t i) { return Etat.PointsProfil[i].*m; }; };
    auto bras = [](double PointCinematique::*m) {
        return [m](size_t i) { return i < Etat.PointsAngulaires.size() ? Etat.PointsAngulaires[i].*m : 0.0; };
    };
    return {{"AngleCame", loi(&PointLoi::AngleCame)},
            {"Position", loi(&PointLoi::Position)},
            {"Vitesse", loi(&PointLoi::Vitesse)},
            {"Acceleration", loi(&PointLoi::Acceleration)},
            {"AngleBras", loi(&PointLoi::AngleBras)},
            {"VitesseGalet", loi(&PointLoi::VitesseGalet)},
            {"Force", loi(&PointLoi::Force)},
            {"Couple", loi(&PointLoi::Couple)},
            {"BrasPosition", bras(&PointCinematique::Position)},
            {"BrasVitesse", bras(&PointCinematique::Vitesse)},
            {"BrasAcceleration", bras(&PointCinematique::Acceleration)},
            {"XInterieur", profil(&PointProfil::XInterieur)},
            {"YInterieur", profil(&PointProfil::YInterieur)},
            {"XExterieur", profil(&PointProfil::XExterieur)},
            {"YExterieur", profil(&PointProfil::YExterieur)},
            {"AnglePression", profil(&PointProfil::AnglePression)},
            {"AnglePolaire", profil(&PointProfil::AnglePolaire)},
            {"DirectionGalet", profil(&PointProfil::DirectionGalet)},
            {"AngleMouvement", profil(&PointProfil::AngleMouvement)},
            {"CosBras", profil(&PointProfil::CosBras)},
            {"SinBras", profil(&PointProfil::SinBras)},
            {"DXExterieur", profil(&PointProfil::DXExterieur), 1e-9},
            {"DYInterieur", profil(&PointProfil::DYInterieur), 1e-9},
            {"RayonCourbure", profil(&PointProfil::RayonCourbure), 1e-6},
            {"RayonCourbureInterieur", profil(&PointProfil::RayonCourbureInterieur), 1e-6},
            {"RayonCourbureExterieur", profil(&PointProfil::RayonCourbureExterieur), 1e-6}};
}

SegmentLoi Segment(double debut, double fin, double duree, const char* loi)
{
    SegmentLoi s;
    s.AngleDebut = s.PositionDebut = debut;
    s.AngleFin = s.PositionFin = fin;
    s.Duree = duree;
    s.Temps = duree / Etat.VitesseCame / 6;
    s.NomLoi = QString::fromLatin1(loi);
    s.CoefS = 0.5;
    s.SegmentValide = true;
    return s;
}

struct Etude {
    const char* nom;
    std::function<void()> prepare;
    std::vector<Avis> (*calcule)();
    size_t pas = 1; // every point, or one in `pas` kept in the file
};

// The benchmark's mechanism, loaded by an outside force as well.
void Mecanisme(double pivotX, double pivotY, double bras, double po1a, int pointsParDegre)
{
    MecanismeEtude(pivotX, pivotY, bras, po1a, pointsParDegre);
    Etat.ForceExterieureX = 15;
    Etat.ForceExterieureY = -40;
}

void Segments(std::vector<SegmentLoi> liste)
{
    liste.insert(liste.begin(), SegmentLoi{});
    Etat.Segments = liste;
    Etat.NbSegments = static_cast<int>(liste.size()) - 1;
}

const Etude Etudes[] = {
    // The benchmark's study: an arm over one turn at 10 points per degree.
    {"bras_banc",
     [] {
         Mecanisme(120, 0, 80, 0, 10);
         Segments({Segment(20, 50, 100, "CYC"), Segment(50, 50, 80, "CYC"), Segment(50, 20, 100, "MS"),
                   Segment(20, 20, 80, "CYC")});
     },
     CalculeCameAngulaire, 4},
    // The pivot in another quadrant, the arms at an angle, 4 points per degree.
    {"bras_decale",
     [] {
         Mecanisme(-90, 70, 70, 20, 4);
         Segments({Segment(10, 40, 120, "CYC"), Segment(40, 40, 60, "CYC"), Segment(40, 10, 120, "MS"),
                   Segment(10, 10, 60, "CYC")});
     },
     CalculeCameAngulaire, 2},
    // A translating follower, 2 points per degree.
    {"poussoir",
     [] {
         Mecanisme(0, 0, 0, 0, 2);
         Segments({Segment(40, 60, 150, "CYC"), Segment(60, 60, 30, "CYC"), Segment(60, 40, 150, "MS"),
                   Segment(40, 40, 30, "CYC")});
     },
     CalculeCameLineaire},
};

class References : public ::testing::TestWithParam<Etude> {
protected:
    void SetUp() override
    {
        // The benchmark's state and its two laws (cycloidal, modified sine) by their zone
        // widths; each study sets its mechanism and segments over it.
        PrepareEtudeAngulaire();
        TextesNumerotes(800, QStringLiteral("<%1>"));
        DialoguesScriptes::Active();
    }
    void TearDown() override { DialoguesScriptes::Desactive(); }
};

QString Fichier(const char* nom)
{
    return QStringLiteral(TORNAVEL_SOURCES "/tests/camdesign/calc/references/%1.tsv").arg(QLatin1String(nom));
}

TEST_P(References, LesPointsSontCeuxDAvant)
{
    const Etude& etude = GetParam();
    etude.prepare();
    const std::vector<Avis> dits = etude.calcule();
    ASSERT_FALSE(Etat.Erreur);
    ASSERT_TRUE(dits.empty());
    const std::vector<Grandeur> grandeurs = Grandeurs();
    const size_t n = static_cast<size_t>(Etat.NbPoints) / etude.pas + 1; // points 0, pas, 2 pas...
    const size_t pas = etude.pas;

    if (qEnvironmentVariableIsSet("TORNAVEL_ECRIT_REFERENCES")) {
        QFile f(Fichier(etude.nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream s(&f);
        for (const Grandeur& g : grandeurs)
            s << g.nom << (&g == &grandeurs.back() ? "\n" : "\t");
        for (size_t i = 0; i < n; ++i)
            for (const Grandeur& g : grandeurs)
                s << QString::number(g.valeur(i * pas), 'g', 17) << (&g == &grandeurs.back() ? "\n" : "\t");
        return;
    }

    QFile f(Fichier(etude.nom));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QStringList lignes = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(static_cast<size_t>(lignes.size()), n + 1);
    const QStringList noms = lignes.takeFirst().split(QLatin1Char('\t'));
    ASSERT_EQ(static_cast<size_t>(noms.size()), grandeurs.size());
    std::vector<std::vector<double>> avant(grandeurs.size(), std::vector<double>(n));
    for (size_t i = 0; i < n; ++i) {
        const QStringList champs = lignes[static_cast<qsizetype>(i)].split(QLatin1Char('\t'));
        ASSERT_EQ(static_cast<size_t>(champs.size()), grandeurs.size());
        for (size_t k = 0; k < grandeurs.size(); ++k)
            avant[k][i] = champs[static_cast<qsizetype>(k)].toDouble();
    }
    for (size_t k = 0; k < grandeurs.size(); ++k) {
        const Grandeur& g = grandeurs[k];
        EXPECT_EQ(noms[static_cast<qsizetype>(k)], QLatin1String(g.nom));
        double echelle = 0;
        for (double v : avant[k])
            echelle = std::max(echelle, std::fabs(v));
        double pire = 0;
        size_t ou = 0;
        for (size_t i = 0; i < n; ++i) {
            const double ecart = std::fabs(g.valeur(i * pas) - avant[k][i]);
            if (!(ecart <= pire)) {
                pire = ecart;
                ou = i;
            }
        }
        EXPECT_LE(pire, g.tolerance * echelle)
            << g.nom << " at point " << ou * pas << ": " << g.valeur(ou * pas) << " against " << avant[k][ou];
    }
}

INSTANTIATE_TEST_SUITE_P(Etudes, References, ::testing::ValuesIn(Etudes),
                         [](const ::testing::TestParamInfo<Etude>& info) { return std::string(info.param.nom); });

} // namespace
