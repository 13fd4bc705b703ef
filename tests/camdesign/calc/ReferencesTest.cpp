// Whole cam calculations against the points they gave when the references were written
// (references/*.tsv, every value with 17 digits), so that a change meant to leave the
// results alone (speed, layout of the code) proves it does. Each point is held to its own
// size: a relative tolerance, and an absolute floor for the values that pass near zero
// (a torque changing sign, a coordinate crossing an axis), where the rounding of the larger
// terms they come from is what moves. The tolerances are four to nine times the largest
// change the calculation's own sine, cosine and arc tangent made to any point (within two
// units in the last place of the library's): a few units in the last place for what comes
// straight from the laws and the arm, 1e-12 for the profile, 2e-10 to 5e-10 for its first
// differences (divided by the step, 1/573 radian at 10 points per degree), 2e-8 to 1e-7 for
// the curvature radii (divided by its square).
// TORNAVEL_ECRIT_REFERENCES=1 writes the files again from the calculation at hand.
#include "camdesign/calc/Calcul.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "camdesign/calc/EtudeCame.h"
#include "bench/EtudeAngulaire.h"
#include "support/CamesEnValeur.h"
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
    double relative;  // of the point's own value
    double plancher;  // in the quantity's unit, for the values near zero
};

// The quantities of the study's results.
std::vector<Grandeur> Grandeurs(const CameDeTest& c)
{
    auto loi = [&c](double PointLoi::*m) { return [&c, m](size_t i) { return c.PointsLoi[i].*m; }; };
    auto profil = [&c](double PointProfil::*m) { return [&c, m](size_t i) { return c.PointsProfil[i].*m; }; };
    auto bras = [&c](double PointCinematique::*m) {
        return [&c, m](size_t i) { return i < c.PointsAngulaires.size() ? c.PointsAngulaires[i].*m : 0.0; };
    };
    return {{"AngleCame", loi(&PointLoi::AngleCame), 2e-15, 1e-13},
            {"Position", loi(&PointLoi::Position), 5e-15, 1e-13},
            {"Vitesse", loi(&PointLoi::Vitesse), 5e-14, 1e-16},
            {"Acceleration", loi(&PointLoi::Acceleration), 5e-14, 5e-15},
            {"AngleBras", loi(&PointLoi::AngleBras), 2e-15, 1e-13},
            {"VitesseGalet", loi(&PointLoi::VitesseGalet), 2e-15, 1e-12},
            {"Force", loi(&PointLoi::Force), 2e-12, 1e-12},
            {"Couple", loi(&PointLoi::Couple), 2e-11, 5e-12},
            {"BrasPosition", bras(&PointCinematique::Position), 2e-15, 1e-13},
            {"BrasVitesse", bras(&PointCinematique::Vitesse), 5e-14, 1e-15},
            {"BrasAcceleration", bras(&PointCinematique::Acceleration), 1e-13, 1e-14},
            {"XInterieur", profil(&PointProfil::XInterieur), 1e-12, 1e-11},
            {"YInterieur", profil(&PointProfil::YInterieur), 1e-11, 5e-12},
            {"XExterieur", profil(&PointProfil::XExterieur), 1e-12, 1e-11},
            {"YExterieur", profil(&PointProfil::YExterieur), 5e-12, 1e-12},
            {"AnglePression", profil(&PointProfil::AnglePression), 1e-12, 1e-15},
            {"AnglePolaire", profil(&PointProfil::AnglePolaire), 1e-14, 2e-15},
            {"DirectionGalet", profil(&PointProfil::DirectionGalet), 1e-14, 1e-15},
            {"AngleMouvement", profil(&PointProfil::AngleMouvement), 1e-13, 2e-15},
            {"CosBras", profil(&PointProfil::CosBras), 5e-15, 1e-16},
            {"SinBras", profil(&PointProfil::SinBras), 2e-15, 1e-16},
            {"DXExterieur", profil(&PointProfil::DXExterieur), 5e-10, 5e-10},
            {"DYInterieur", profil(&PointProfil::DYInterieur), 2e-10, 1e-10},
            {"RayonCourbure", profil(&PointProfil::RayonCourbure), 2e-8, 1e-9},
            {"RayonCourbureInterieur", profil(&PointProfil::RayonCourbureInterieur), 1e-7, 1e-9},
            {"RayonCourbureExterieur", profil(&PointProfil::RayonCourbureExterieur), 2e-8, 1e-9}};
}

// The point most outside its tolerance, as its gap over its tolerance (at most 1 when every
// point holds).
struct Ecart {
    double rapport = 0;
    size_t point = 0;
};

Ecart PireEcart(const std::vector<double>& valeurs, const std::vector<double>& avant, double relative,
                double plancher)
{
    Ecart pire;
    for (size_t i = 0; i < avant.size(); ++i) {
        const double tolerance = std::max(relative * std::fabs(avant[i]), plancher);
        double rapport = std::fabs(valeurs[i] - avant[i]) / tolerance;
        if (std::isnan(rapport))
            rapport = INFINITY; // a value that is no number is as far as can be
        if (rapport > pire.rapport) {
            pire.rapport = rapport;
            pire.point = i;
        }
    }
    return pire;
}

// A small radius of curvature on a cam whose largest is a hundred and seventy times larger
// is held to its own size: 0.0059 mm on 34.5 mm is seen, not hidden under the large one.
TEST(EcartsDesReferences, ChaquePointATenirASaPropreTaille)
{
    const std::vector<double> avant = {5886.09579, 34.5, -0.0001, 0};
    const struct {
        const char* cas;
        std::vector<double> valeurs;
        bool tient;
        size_t point;
    } cas[] = {
        {"the same", avant, true, 0},
        {"the large radius by 5e-8 of its size", {5886.09579 * (1 + 5e-8), 34.5, -0.0001, 0}, true, 0},
        {"the small radius by 0.0059 mm", {5886.09579, 34.5059, -0.0001, 0}, false, 1},
        {"the small radius by 1e-6 of its size", {5886.09579, 34.5 * (1 + 1e-6), -0.0001, 0}, false, 1},
        {"a value near zero within the floor", {5886.09579, 34.5, -0.0001 + 5e-10, 5e-10}, true, 0},
        {"a value near zero beyond the floor", {5886.09579, 34.5, -0.0001, 3e-9}, false, 3},
        {"a value that is not a number", {5886.09579, std::nan(""), -0.0001, 0}, false, 1},
    };
    for (const auto& c : cas) {
        const Ecart e = PireEcart(c.valeurs, avant, 1e-7, 1e-9);
        EXPECT_EQ(e.rapport <= 1, c.tient) << c.cas << ": " << e.rapport;
        if (!c.tient)
            EXPECT_EQ(e.point, c.point) << c.cas;
    }
}

struct Etude {
    const char* nom;
    std::function<void(CameDeTest&)> prepare;
    IssueCame (*calcule)(CameDeTest&);
    size_t pas = 1; // every point, or one in `pas` kept in the file
};

// The benchmark's mechanism (pivot, arm and angle P-O1-A as given, the rest fixed) and its
// two laws (cycloidal, modified sine) by their zone widths, loaded by an outside force as well.
void Mecanisme(CameDeTest& c, double pivotX, double pivotY, double bras, double po1a, int pointsParDegre)
{
    DonneLois(c, {DefinitionLoi{}, LoiEtude("CYC", 0.5, 0, 0.5, 0), LoiEtude("MS", 0.25, 0, 0.75, 0)});
    c.PivotX = pivotX;
    c.PivotY = pivotY;
    c.LongueurBras = bras;
    c.LongueurBrasA = 100;
    c.AnglePO1A = po1a;
    c.RayonGalet = 10;
    c.VitesseCame = 60;
    c.AngleMontage = 270;
    c.MasseBrasA = 1;
    c.MasseBras = 1;
    c.EpaisseurCame = 20;
    c.MasseExterieure = 2;
    c.PointsParDegre = pointsParDegre;
    c.ForceExterieureX = 15;
    c.ForceExterieureY = -40;
}

const Etude Etudes[] = {
    // The benchmark's study: an arm over one turn at 10 points per degree.
    {"bras_banc",
     [](CameDeTest& c) {
         Mecanisme(c, 120, 0, 80, 0, 10);
         DonneSegments(c, {SegmentCame(c, 20, 50, 100, "CYC"), SegmentCame(c, 50, 50, 80, "CYC"),
                           SegmentCame(c, 50, 20, 100, "MS"), SegmentCame(c, 20, 20, 80, "CYC")});
     },
     CalculeAngulaire, 4},
    // The pivot in another quadrant, the arms at an angle, 4 points per degree.
    {"bras_decale",
     [](CameDeTest& c) {
         Mecanisme(c, -90, 70, 70, 20, 4);
         DonneSegments(c, {SegmentCame(c, 10, 40, 120, "CYC"), SegmentCame(c, 40, 40, 60, "CYC"),
                           SegmentCame(c, 40, 10, 120, "MS"), SegmentCame(c, 10, 10, 60, "CYC")});
     },
     CalculeAngulaire, 2},
    // A translating follower, 2 points per degree.
    {"poussoir",
     [](CameDeTest& c) {
         Mecanisme(c, 0, 0, 0, 0, 2);
         DonneSegments(c, {SegmentCame(c, 40, 60, 150, "CYC"), SegmentCame(c, 60, 60, 30, "CYC"),
                           SegmentCame(c, 60, 40, 150, "MS"), SegmentCame(c, 40, 40, 30, "CYC")});
     },
     CalculeLineaire},
};

class References : public ::testing::TestWithParam<Etude> {
protected:
    void SetUp() override
    {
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
    // A new study: each sets its mechanism, its laws and its segments.
    CameDeTest came = NouvelleCame();
    etude.prepare(came);
    const IssueCame issue = etude.calcule(came);
    const std::vector<Avis>& dits = issue.Messages;
    ASSERT_TRUE(issue.Reussi);
    ASSERT_TRUE(dits.empty());
    const std::vector<Grandeur> grandeurs = Grandeurs(came);
    const size_t n = static_cast<size_t>(came.NbPoints) / etude.pas + 1; // points 0, pas, 2 pas...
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
        std::vector<double> valeurs(n);
        for (size_t i = 0; i < n; ++i)
            valeurs[i] = g.valeur(i * pas);
        const Ecart e = PireEcart(valeurs, avant[k], g.relative, g.plancher);
        EXPECT_LE(e.rapport, 1.0) << g.nom << " at point " << e.point * pas << ": " << valeurs[e.point]
                                  << " against " << avant[k][e.point] << " (" << e.rapport
                                  << " times its tolerance)";
    }
}

INSTANTIATE_TEST_SUITE_P(Etudes, References, ::testing::ValuesIn(Etudes),
                         [](const ::testing::TestParamInfo<Etude>& info) { return std::string(info.param.nom); });

} // namespace
