// A law point file says one motion: its velocity and acceleration columns are the
// derivatives of its positions per unit of the motion's span, its positions normalised
// (0 at the start, within 0..1). Both readers of such files (the one the cam
// segment, the drum and File > Open go through, and the globoidal windows') take every law
// the law windows write, and refuse the same faulty files, naming the line and the column.
#include "Outils.h"
#include "camdesign/calc/FichierLoi.h"
#include "globoidal/calc/CalculGlobique.h"
#include "laweditors/Calculs.h"
#include "laweditors/FichiersLoi.h"
#include "laws/ColonnesLoi.h"
#include "platform/Textes.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

// A cycloidal rise over the rows 0..k, then at rest at 1 up to row 720, as the law windows
// write a law of k / 2 degrees: x = row / k, velocity d/dx, acceleration d2/dx2; each
// column scaled as a faulty sheet would write it.
struct Colonnes {
    std::function<double(double)> s, v, a;
};
Colonnes Cycloide()
{
    return {[](double x) { return x - std::sin(2 * pi * x) / (2 * pi); }, [](double x) { return 1 - std::cos(2 * pi * x); },
            [](double x) { return 2 * pi * std::sin(2 * pi * x); }};
}

QByteArray Fichier(const Colonnes& c, int k, int derniere = 720)
{
    QByteArray texte;
    for (int r = 0; r <= derniere; ++r) {
        const double x = std::min(1.0, static_cast<double>(r) / k);
        const bool repos = r >= k;
        texte += QByteArray::number(c.s(x), 'g', 15) + ';' + QByteArray::number(repos ? 0.0 : c.v(x), 'g', 15) + ';'
                 + QByteArray::number(repos ? 0.0 : c.a(x), 'g', 15) + "\r\n";
    }
    return texte;
}

// The refusals of the two readers, for one file: their texts, the file's name removed.
struct Verdicts {
    QString came, globique;
};
Verdicts Lit(DossierProgramme& dossier, const QByteArray& contenu)
{
    const QString chemin = dossier.Fichier(QStringLiteral("Profils/essai.Lmi"));
    EcritFichier(chemin, contenu);
    Verdicts v;
    std::vector<PointCinematique> points;
    DefinitionLoi loi;
    if (const auto r = ChargeFichierLoi(chemin, points, loi))
        v.came = r->Texte().remove(chemin + QStringLiteral("\r\n"));
    std::vector<LigneLoiGlobique> lignes;
    if (const auto r = LitFichierLoiGlobique(chemin, lignes))
        v.globique = r->Texte().remove(chemin + QStringLiteral("\r\n"));
    return v;
}

struct ProgrammeColonnes : ProgrammeLois {
    ProgrammeColonnes()
    {
        DonneTexte(TexteLoiPositionHorsPlage, QStringLiteral("T2140 %1 %2"));
        DonneTexte(TexteLoiDebutNonNul, QStringLiteral("T2141 %1"));
        DonneTexte(TexteLoiVitesseDiscordante, QStringLiteral("T2142 %1 %2 %3 %4"));
        DonneTexte(TexteLoiAccelerationDiscordante, QStringLiteral("T2143 %1 %2 %3 %4"));
    }
};

QStringList Mots(const QString& t) { return t.split(QLatin1Char(' '), Qt::SkipEmptyParts); }
} // namespace

// Faulty sheets, each refused by both readers for its own column at the first line where
// the fault shows, the value named as the file holds it and the slope the positions give.
TEST(ColonnesLoi, UnFichierFautifEstRefuseParSaColonneEtSaLigne)
{
    ProgrammeColonnes programme;
    const Colonnes c = Cycloide();
    const int k = 180; // a rise of 90 degrees
    struct Cas {
        const char* nom;
        Colonnes colonnes;
        int texte;   // 0: taken
        int colonne; // 1 position, 2 velocity, 3 acceleration
    };
    const Cas cas[] = {
        {"as the law windows write it", c, 0, 0},
        {"velocities and accelerations per degree", {c.s, [&](double x) { return c.v(x) / 90; }, [&](double x) { return c.a(x) / 8100; }},
         TexteLoiVitesseDiscordante, 2},
        {"only the positions", {c.s, [](double) { return 0.0; }, [](double) { return 0.0; }}, TexteLoiVitesseDiscordante, 2},
        {"accelerations left empty", {c.s, c.v, [](double) { return 0.0; }}, TexteLoiAccelerationDiscordante, 3},
        {"accelerations per degree", {c.s, c.v, [&](double x) { return c.a(x) / 90; }}, TexteLoiAccelerationDiscordante, 3},
        {"positions in millimetres (a stroke of 20)",
         {[&](double x) { return 20 * c.s(x); }, [&](double x) { return 20 * c.v(x); }, [&](double x) { return 20 * c.a(x); }},
         TexteLoiPositionHorsPlage, 1},
        {"positions from 40 mm", {[&](double x) { return 40 + 20 * c.s(x); }, c.v, c.a}, TexteLoiPositionHorsPlage, 1},
        {"a fall below the start, 0 to -1",
         {[&](double x) { return -c.s(x); }, [&](double x) { return -c.v(x); }, [&](double x) { return -c.a(x); }},
         TexteLoiPositionHorsPlage, 1},
        {"a start at 0.2", {[&](double x) { return 0.2 + 0.8 * c.s(x); }, [&](double x) { return 0.8 * c.v(x); },
                            [&](double x) { return 0.8 * c.a(x); }}, TexteLoiDebutNonNul, 1},
        {"one velocity off at a row", {c.s, [&](double x) { return c.v(x) + (std::fabs(x * k - 60) < 1e-9 ? 0.5 : 0.0); }, c.a},
         TexteLoiVitesseDiscordante, 2},
        {"one acceleration off at a row", {c.s, c.v, [&](double x) { return c.a(x) + (std::fabs(x * k - 60) < 1e-9 ? 2.0 : 0.0); }},
         TexteLoiAccelerationDiscordante, 3},
        {"half the stroke, each reader says where it ends",
         {[&](double x) { return c.s(x) / 2; }, [&](double x) { return c.v(x) / 2; }, [&](double x) { return c.a(x) / 2; }},
         0, 0},
    };
    for (const Cas& e : cas) {
        SCOPED_TRACE(e.nom);
        const Verdicts v = Lit(programme.dossier, Fichier(e.colonnes, k));
        // One reader, one answer.
        EXPECT_EQ(v.came, v.globique);
        if (e.texte == 0) {
            EXPECT_EQ(v.came, QString());
            continue;
        }
        const QStringList mots = Mots(v.came);
        ASSERT_GE(mots.size(), 2);
        EXPECT_EQ(mots[0], QStringLiteral("T%1").arg(e.texte));
        if (e.colonne == 1 && e.texte == TexteLoiPositionHorsPlage) {
            // The first row whose position lies outside 0..1.
            int premiere = 0;
            while (premiere <= 720) {
                const double s = e.colonnes.s(std::min(1.0, premiere / static_cast<double>(k)));
                if (s < -1e-9 || s > 1 + 1e-9)
                    break;
                ++premiere;
            }
            EXPECT_EQ(mots[1], QString::number(premiere + 1));
        }
        if (e.colonne == 2 || e.colonne == 3) {
            ASSERT_EQ(mots.size(), 5);
            const int ligne = mots[1].toInt();
            ASSERT_GE(ligne, 1);
            const double x = std::min(1.0, (ligne - 1.0) / k);
            // The value named is the file's, the slope that of the column before it, per
            // unit of the motion's span (lines 1 to k + 1).
            const double lu = e.colonne == 2 ? e.colonnes.v(x) : e.colonnes.a(x);
            const double pente = e.colonne == 2 ? c.v(x) : c.a(x);
            EXPECT_NEAR(mots[2].toDouble(), lu, 1e-5 * std::max(1.0, std::fabs(lu)));
            EXPECT_NEAR(mots[3].toDouble(), pente, 2e-3 * std::max(1.0, std::fabs(pente)));
            EXPECT_EQ(mots[4], QString::number(k + 1));
            // Where the fault shows: the value is off the slope by far more than the rows' step.
            EXPECT_GT(std::fabs(lu - pente), 0.01 * std::max(std::fabs(pente), 1e-3));
        }
    }
}

// What every law window writes, at every span and a dissymmetric C, every reader takes;
// twice the velocity, and the same file is refused.
TEST(ColonnesLoi, ToutesLesLoisDesFenetresSeRelisent)
{
    ProgrammeColonnes programme;
    const CatalogueLois& table = *Etat.Lois;
    int lois = 0;
    for (int i = 1; i <= table.NbLois; ++i) {
        const QString nom = table.TableLois[static_cast<size_t>(i)].NomLoi;
        for (const char* angle : {"10", "90", "360"})
            for (const char* c : {"0.5", "0.3"}) {
                SCOPED_TRACE((nom + QStringLiteral(" over %1 degrees, C %2").arg(angle, c)).toStdString());
                SaisieLoiMouv s;
                s.NomChoisi = nom;
                s.Lois = Etat.Lois;
                s.Indice = i;
                s.LoiEdition = PrepareLoiEdition(nom, i, table.TableLois);
                s.Text0 = c;
                s.Text1 = angle;
                s.Text2 = "0";
                s.Text3 = "30";
                s.Text4 = "60";
                s.Combo = "2";
                LoiCalculee loi;
                ResultatLoiMouv r;
                if (CalculeLoiMouv(s, loi, r))
                    continue; // a law too steep for this span is the window's own refusal
                ++lois;
                const QByteArray ecrit = ContenuFichierLoi(loi.Normalises, loi.NbPoints);
                const Verdicts v = Lit(programme.dossier, ecrit);
                EXPECT_EQ(v.came, QString());
                EXPECT_EQ(v.globique, QString());
                // The same law with its velocities twice over (per half its span) is another motion.
                std::vector<PointCinematique> fausse = loi.Normalises;
                for (PointCinematique& p : fausse)
                    p.Vitesse *= 2;
                const Verdicts f = Lit(programme.dossier, ContenuFichierLoi(fausse, loi.NbPoints));
                // Said at the velocity column, or at the acceleration's where the rows are
                // too few for the positions to tell (the velocities' own slope does).
                EXPECT_TRUE(f.came.startsWith(QStringLiteral("T2142 ")) || f.came.startsWith(QStringLiteral("T2143 ")))
                    << f.came.toStdString();
                EXPECT_EQ(f.came, f.globique);
            }
    }
    EXPECT_GT(lois, 3 * table.NbLois);
}

// An out-and-back law over the whole turn (rows 0..720) is one motion too.
TEST(ColonnesLoi, UnAllerRetourSurLeTourSeLit)
{
    ProgrammeColonnes programme;
    const Colonnes allerRetour{[](double x) { return (1 - std::cos(2 * pi * x)) / 2; },
                               [](double x) { return pi * std::sin(2 * pi * x); },
                               [](double x) { return 2 * pi * pi * std::cos(2 * pi * x); }};
    const Verdicts v = Lit(programme.dossier, Fichier(allerRetour, 720));
    EXPECT_EQ(v.came, QString());
    EXPECT_EQ(v.globique, QString());
}

// The cam segment takes the whole turn: a file whose motion spans a quarter of it moves
// the follower four times as fast, per unit of the segment, as per unit of the motion.
TEST(ColonnesLoi, LeSegmentDeCameLitLesVitessesSurLeTour)
{
    ProgrammeColonnes programme;
    const Colonnes c = Cycloide();
    const int k = 180;
    const QString chemin = programme.dossier.Fichier(QStringLiteral("Profils/quart.Lmi"));
    EcritFichier(chemin, Fichier(c, k));
    std::vector<PointCinematique> points;
    DefinitionLoi loi;
    ASSERT_FALSE(ChargeFichierLoi(chemin, points, loi));
    std::vector<PointCinematique> segment;
    ASSERT_TRUE(PointsSegmentFichier(points, 720, segment));
    for (int i : {0, 45, 90, 135, 180, 400}) {
        const double x = std::min(1.0, i / 180.0);
        const double e = 720.0 / k;
        EXPECT_NEAR(segment[static_cast<size_t>(i)].Position, c.s(x), 1e-12) << i;
        EXPECT_NEAR(segment[static_cast<size_t>(i)].Vitesse, i >= k ? 0 : e * c.v(x), 1e-9) << i;
        EXPECT_NEAR(segment[static_cast<size_t>(i)].Acceleration, i >= k ? 0 : e * e * c.a(x), 1e-8) << i;
    }
}

// The law windows of their own (Hesser, liquid, dissymmetric MSH, quick advance) write
// files every reader takes too, at 2 points per degree as they save them.
TEST(ColonnesLoi, LesLoisDesFenetresParticulieresSeRelisent)
{
    ProgrammeColonnes programme;
    struct Cas {
        const char* nom;
        std::function<std::optional<Avis>(LoiCalculee&)> calcule;
    };
    const Cas cas[] = {
        {"Hesser", [](LoiCalculee& l) { return CalculeHesser({"120", "90", "60", "2", true}, l); }},
        {"liquid", [](LoiCalculee& l) {
             ResultatLiquide r;
             return CalculeLiquide({"120", "90", "0.5", "60", "2", true}, l, r);
         }},
        {"dissymmetric MSH", [](LoiCalculee& l) {
             ResultatMSHDis r;
             return CalculeMSHDis({"60", "120", "30", "50", "2", true}, l, r);
         }},
        {"quick advance", [](LoiCalculee& l) {
             ResultatAvanceRapide r;
             return CalculeAvanceRapide({"120", "40", "90", "60", "60", "2", true}, l, r);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        LoiCalculee loi;
        ASSERT_FALSE(c.calcule(loi));
        const Verdicts v = Lit(programme.dossier, ContenuFichierLoi(loi.Normalises, loi.NbPoints));
        EXPECT_EQ(v.came, QString());
        EXPECT_EQ(v.globique, QString());
    }
}
