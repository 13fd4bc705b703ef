// The number forms of the cam papers, held by the papers themselves: each figure printed
// with the decimals its window gives it, never fewer, after its caption whole, in each
// built-in language.
#include "Outils.h"

#include "camdesign/calc/EtudeCame.h"
#include "camprint/ImpressionCames.h"
#include "localisation/Textes.h"
#include "support/LangueRetablie.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double Degre = std::numbers::pi / 180;

class ChiffresDesPapiers : public ImpressionTest {
protected:
    static void Came(TypeCame type, int points = 360)
    {
        Etat.Came->Type = type;
        Etat.Came->NbSegments = 2;
        Etat.Came->Segments.assign(3, SegmentLoi{});
        for (int i = 1; i <= 2; ++i) {
            Etat.Came->Segments[i].Duree = 180;
            Etat.Came->Segments[i].NomLoi = QStringLiteral("MS");
            Etat.Came->Segments[i].CoefS = 0.5;
        }
        Etat.Came->SegmentsConjugues = Etat.Came->Segments;
        Etat.Came->PointsParDegre = 1;
        Etat.Came->NbPoints = points;
        Etat.Came->PointsLoi.assign(points + 1, PointLoi{});
        Etat.Came->PointsProfil.assign(points + 1, PointProfil{});
        Etat.Came->PointsAngulaires.assign(points + 1, PointCinematique{});
        Etat.Came->PointsAngulairesConjugues.assign(points + 1, PointCinematique{});
        for (int i = 0; i <= points; ++i)
            Etat.Came->PointsLoi[i].AngleCame = i;
    }
};

// One figure of a paper: its caption, the types that print it, how the study holds it, and
// the decimals the results window shows it with.
struct Chiffre {
    int legende;
    std::vector<TypeCame> types;
    std::function<void(CameEnCalcul&, double)> donne;
    int decimales;
};

const std::vector<TypeCame> Simples = {TypeCame::Angulaire, TypeCame::Lineaire, TypeCame::Cylindrique,
                                       TypeCame::Oscillation};
const std::vector<TypeCame> Toutes = {TypeCame::Angulaire, TypeCame::Lineaire, TypeCame::Cylindrique,
                                      TypeCame::Oscillation, TypeCame::ConjuguesOscillation};

std::vector<Chiffre> ChiffresRemarquables()
{
    using E = CameEnCalcul;
    return {
        {222, Toutes,
         [](E& e, double v) { e.VitesseGaletMaxiExacte = e.VitesseGaletGuideMaxiExacte = e.VitesseGaletSuiveurMaxiExacte = v; },
         2},
        {469, Toutes,
         [](E& e, double v) {
             e.VitesseGaletMoyenneExacte = e.VitesseGaletGuideMoyenneExacte = e.VitesseGaletSuiveurMoyenneExacte = v;
         },
         2},
        {1602, {TypeCame::Angulaire, TypeCame::Lineaire, TypeCame::ConjuguesOscillation},
         [](E& e, double v) { e.RayonMaxi = e.RayonMaxiGuide = e.RayonMaxiSuiveuse = v; }, 3},
        {1603, {TypeCame::Angulaire, TypeCame::Lineaire, TypeCame::ConjuguesOscillation},
         [](E& e, double v) { e.RayonMini = e.RayonMiniGuide = e.RayonMiniSuiveuse = v; }, 3},
        {473, {TypeCame::Cylindrique}, [](E& e, double v) { e.RayonMaxi = v; }, 3},
        {474, {TypeCame::Cylindrique}, [](E& e, double v) { e.RayonMini = v; }, 3},
        {357, Simples, [](E& e, double v) { e.RayonCourbureMini = v; }, 2},
        // Stored as the study's type keeps it, so that it shows as v.
        {358, Simples,
         [](E& e, double v) {
             e.AnglePressionMaxi = std::fabs(AnglePressionMaxiMontre(e.Type, v * Degre) - v) < 1e-9 ? v * Degre
                                                                                                  : (90 + v) * Degre;
         },
         2},
        {358, {TypeCame::ConjuguesOscillation},
         [](E& e, double v) { e.AnglePressionMaxiGuide = e.AnglePressionMaxiSuiveuse = (90 + v) * Degre; }, 3},
        {477, {TypeCame::Angulaire, TypeCame::Lineaire}, [](E& e, double v) { e.VitesseMaxi = v; }, 2},
        {479, {TypeCame::Angulaire, TypeCame::Lineaire}, [](E& e, double v) { e.AccelerationMaxi = v; }, 2},
        {480, {TypeCame::Cylindrique, TypeCame::Oscillation}, [](E& e, double v) { e.VitesseMaxi = v; }, 2},
        {481, {TypeCame::Cylindrique, TypeCame::Oscillation}, [](E& e, double v) { e.AccelerationMaxi = v; }, 2},
        {482, {TypeCame::Angulaire, TypeCame::Oscillation}, [](E& e, double v) { e.VitesseAngulaireMaxi = v; }, 2},
        {483, {TypeCame::Angulaire, TypeCame::Oscillation}, [](E& e, double v) { e.AccelerationAngulaireMaxi = v; }, 2},
        {482, {TypeCame::ConjuguesOscillation}, [](E& e, double v) { e.VitesseAngulaireMaxi = v; }, 3},
        {483, {TypeCame::ConjuguesOscillation}, [](E& e, double v) { e.AccelerationAngulaireMaxi = v; }, 3},
        {484, {TypeCame::Angulaire, TypeCame::Oscillation}, [](E& e, double v) { e.ForceMaxi = v; }, 2},
        {486, {TypeCame::Lineaire, TypeCame::Cylindrique}, [](E& e, double v) { e.ForceMaxi = v; }, 2},
        {485, Simples, [](E& e, double v) { e.CoupleMaxi = v; }, 2},
        {487, {TypeCame::Cylindrique}, [](E& e, double v) { e.CoupleMiseEnVitesse = v; }, 2},
        {394, {TypeCame::Cylindrique}, [](E& e, double v) { e.AngleMiseEnVitesse = v; }, 2},
        // Every cam angle of a peak, to the hundredth of a degree.
        {478, Simples,
         [](E& e, double v) {
             e.PositionVitesseMaxi = e.PositionAccelerationMaxi = e.PositionVitesseAngulaireMaxi =
                 e.PositionAccelerationAngulaireMaxi = e.PositionForceMaxi = e.PositionCoupleMaxi = v;
         },
         2},
    };
}

// The figure at the end of a line: after its last colon, whole.
QString FinDeLigne(const QString& ligne) { return ligne.section(QLatin1Char(':'), -1).trimmed(); }

bool AuxDecimales(const QString& texte, double valeur, int decimales)
{
    static const QRegularExpression nombre(QStringLiteral("^-?[0-9]+(\\.([0-9]+))?$"));
    const auto m = nombre.match(texte);
    return m.hasMatch() && m.captured(2).size() == decimales
           && std::fabs(texte.toDouble() - valeur) <= 0.5 * std::pow(10.0, -decimales) + 1e-12;
}

} // namespace

// Every figure of the key points, set with digits beyond any mask (12.345678 mm, N, m/s...,
// 123.456789 degrees), prints its whole caption and its window's decimals, for each cam type
// that prints it, in each language: a mask with fewer decimals, or a caption field cut
// shorter, is seen here.
TEST_F(ChiffresDesPapiers, LesPointsRemarquablesGardentLesDecimalesDeLaFenetre)
{
    const LangueRetablie retour;
    DossierProgramme dossier;
    dossier.OuvreBase();
    for (const char* langue : {"Français", "English", "Español"}) {
        Etat.LangueTravail = QString::fromUtf8(langue);
        ChargeTextes();
        for (const TypeCame type : Toutes) {
            SCOPED_TRACE(std::string(langue) + " " + NomTypeCame(type).toStdString());
            Came(type);
            const std::vector<Chiffre> chiffres = ChiffresRemarquables();
            for (const Chiffre& c : chiffres)
                if (std::count(c.types.begin(), c.types.end(), type))
                    c.donne(*Etat.Came, c.legende == 478 ? 123.456789 : 12.345678);
            ImprimanteScriptee::Efface();
            Etat.LigneImpression = 0;
            ImprimePointsRemarquables();
            ASSERT_EQ(Documents().size(), 1u);
            QStringList lignes;
            for (const PageImprimee& p : Documents()[0].pages)
                lignes += Lignes(p);
            for (const Chiffre& c : chiffres) {
                if (!std::count(c.types.begin(), c.types.end(), type))
                    continue;
                const double valeur = c.legende == 478 ? 123.456789 : 12.345678;
                int vues = 0;
                for (const QString& l : lignes)
                    if (l.contains(Texte(c.legende))) {
                        ++vues;
                        EXPECT_TRUE(AuxDecimales(FinDeLigne(l), valeur, c.decimales))
                            << c.legende << " to " << c.decimales << " decimals: " << l.toStdString();
                    }
                EXPECT_GT(vues, 0) << "caption " << c.legende << " cut or missing: " << Texte(c.legende).toStdString()
                                   << "\n" << lignes.join('\n').toStdString();
            }
        }
    }
}

// The segment table of each data sheet: the follower's start and end (mm, or the arm's
// degrees on the drum with an arm) to the hundredth, as the results window's table gives
// them, whatever digits the study holds.
TEST_F(ChiffresDesPapiers, LesSegmentsDesFichesGardentLesDecimalesDeLaFenetre)
{
    const struct {
        TypeCame type;
        void (*imprime)();
    } fiches[] = {{TypeCame::Angulaire, ImprimeDonneesAngulaire},
                  {TypeCame::Lineaire, ImprimeDonneesLineaire},
                  {TypeCame::Cylindrique, ImprimeDonneesCylindrique},
                  {TypeCame::Oscillation, ImprimeDonneesOscillation}};
    for (const auto& fiche : fiches) {
        SCOPED_TRACE(NomTypeCame(fiche.type).toStdString());
        Came(fiche.type);
        SegmentLoi& s = Etat.Came->Segments[1];
        s.AngleDebut = s.PositionDebut = 12.345678;
        s.AngleFin = s.PositionFin = 23.456789;
        Etat.Came->Segments[2].AngleDebut = Etat.Came->Segments[2].PositionDebut = 23.456789;
        Etat.Came->Segments[2].AngleFin = Etat.Came->Segments[2].PositionFin = 12.345678;
        ImprimanteScriptee::Efface();
        Etat.LigneImpression = 0;
        fiche.imprime();
        ASSERT_GE(Documents().size(), 1u);
        const QStringList l = Lignes(Documents()[0].pages[0]);
        const QRegularExpression rangee(QStringLiteral("^\\s+1\\s"));
        qsizetype r = -1;
        for (qsizetype i = 0; i < l.size() && r < 0; ++i)
            if (rangee.match(l[i]).hasMatch())
                r = i;
        ASSERT_GE(r, 0) << l.join('\n').toStdString();
        const QStringList mots = l[r].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_TRUE(mots.contains(QStringLiteral("12.35"))) << l[r].toStdString();
        EXPECT_TRUE(mots.contains(QStringLiteral("23.46"))) << l[r].toStdString();
    }
}

// The angular graph's extremes under the arm's scale: to the hundredth for a single arm, to
// the thousandth for a conjugate pair, as their windows give them.
TEST_F(ChiffresDesPapiers, LesExtremesDuGrapheAngulaireGardentLesDecimalesDeLaFenetre)
{
    for (const auto& [type, decimales] : {std::pair{TypeCame::Angulaire, 2}, std::pair{TypeCame::ConjuguesOscillation, 3}}) {
        SCOPED_TRACE(NomTypeCame(type).toStdString());
        Came(type);
        Etat.Came->VitesseAngulaireMaxi = 12.345678;
        Etat.Came->AccelerationAngulaireMaxi = 23.456789;
        ImprimanteScriptee::Efface();
        Etat.LigneImpression = 0;
        ImprimeGraphAngulaire();
        ASSERT_EQ(Documents().size(), 1u);
        const QStringList l = Lignes(Documents()[0].pages[0]);
        for (const auto& [texte, valeur, unite] : {std::tuple{443, 12.345678, "rad/s"}, std::tuple{444, 23.456789, "rad/s²"}}) {
            const QString attendu = QString::number(valeur, 'f', decimales) + QLatin1Char(' ') + QString::fromUtf8(unite);
            qsizetype r = -1;
            for (qsizetype i = 0; i < l.size() && r < 0; ++i)
                if (l[i].startsWith(Texte(texte) + QLatin1Char(' ')))
                    r = i;
            ASSERT_GE(r, 0) << l.join('\n').toStdString();
            EXPECT_TRUE(l[r].endsWith(QLatin1Char(' ') + attendu)) << l[r].toStdString() << " / " << attendu.toStdString();
        }
    }
}

// A drum cam of two turns: each turn's band on the developed profile names its height to
// the hundredth.
TEST_F(ChiffresDesPapiers, LesToursDuProfilDeveloppeDonnentLeurHauteurAuCentieme)
{
    Came(TypeCame::Cylindrique, 720);
    Etat.Came->RayonGalet = 10;
    Etat.Came->DiametreCylindre = 120;
    for (PointLoi& p : Etat.Came->PointsLoi)
        p.Position = 12.345678;
    ImprimanteScriptee::Efface();
    Etat.LigneImpression = 0;
    ImprimeProfilDeveloppe();
    ASSERT_GE(Documents().size(), 1u);
    QStringList l;
    for (const PageImprimee& p : Documents()[0].pages)
        l += Lignes(p);
    // Each turn's caption: the turn, then the height.
    const QRegularExpression legende(QRegularExpression::escape(Texte(489)) + QStringLiteral("\\s+([0-9]+), ")
                                     + QRegularExpression::escape(Texte(244)) + QStringLiteral(" (-?[0-9.]+)"));
    int tours = 0;
    for (auto it = legende.globalMatch(l.join(QLatin1Char('\n'))); it.hasNext(); ++tours) {
        const auto m = it.next();
        EXPECT_EQ(m.captured(1).toInt(), tours);
        EXPECT_EQ(m.captured(2), QStringLiteral("12.35")) << m.captured(0).toStdString();
    }
    EXPECT_EQ(tours, 2) << l.join('\n').toStdString();
}
