// Every point table of both programs' papers printed in each built-in language, read
// back from its PDF as a person reads it: each row shows each of its source values
// whole, to the decimals printed (no digit cut by a column, no exponent form).
#include "camprint/ImpressionCames.h"
#include "laweditors/ImpressionLoi.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "support/Pdf.h"
#include "support/Support.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QStringList Langues = {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")};

// Values wide and narrow: thousands, hundreds below zero, residues near zero.
double Valeur(int i, int colonne)
{
    static const double modeles[] = {1835.68068, -962.82, 3123.04651, -12345.678, 4.68e-5, -0.000187, 0.5, 99.995};
    return modeles[(i * 3 + colonne) % 8] * (colonne % 2 ? -1 : 1);
}

// A point table of `n` rows for a cam of this type.
void PointsDeCame(const QString& type, int n)
{
    Etat.TypeCame = type;
    Etat.NbPoints = n;
    Etat.PointsLoi.assign(n + 1, PointLoi{});
    Etat.PointsAngulaires.assign(n + 1, PointCinematique{});
    Etat.PointsAngulairesConjugues.assign(n + 1, PointCinematique{});
    for (int i = 0; i <= n; ++i) {
        PointLoi& p = Etat.PointsLoi[i];
        p.AngleCame = i;
        p.Position = Valeur(i, 0);
        p.Vitesse = Valeur(i, 1);
        p.Acceleration = Valeur(i, 2);
        p.Force = Valeur(i, 3) * 100;
        p.Couple = Valeur(i, 4);
        p.RayonGuide = Valeur(i, 5) + 50;
        p.RayonSuiveur = Valeur(i, 6);
        Etat.PointsAngulaires[i] = {Valeur(i, 7), Valeur(i, 8), Valeur(i, 9)};
        Etat.PointsAngulairesConjugues[i] = {Valeur(i, 10), Valeur(i, 11), Valeur(i, 12)};
    }
}

// One paper: how to print it and, row by row, the source values its table shows.
struct Papier {
    const char* nom;
    std::function<void()> imprime;
    std::function<std::vector<std::vector<double>>()> rangees;
};

std::vector<std::vector<double>> RangeesLoiDeCame(bool angulaire, bool oscillation)
{
    std::vector<std::vector<double>> r;
    for (int i = 1; i <= Etat.NbPoints; ++i) {
        const PointLoi& p = Etat.PointsLoi[i];
        const PointCinematique& a = Etat.PointsAngulaires[i];
        std::vector<double> l = {p.AngleCame};
        if (oscillation)
            l.insert(l.end(), {a.Position, a.Vitesse, a.Acceleration});
        else
            l.insert(l.end(), {p.Position, p.Vitesse, p.Acceleration});
        if (angulaire)
            l.insert(l.end(), {a.Position, a.Vitesse, a.Acceleration});
        r.push_back(l);
    }
    return r;
}

std::vector<std::vector<double>> RangeesForces()
{
    std::vector<std::vector<double>> r;
    for (int i = 1; i <= Etat.NbPoints; ++i)
        r.push_back({Etat.PointsLoi[i].AngleCame, Etat.PointsLoi[i].Force, Etat.PointsLoi[i].Couple});
    return r;
}

std::vector<Papier> Papiers()
{
    std::vector<Papier> papiers;
    for (const char* type : {"Angulaire", "Lineaire", "Cylindrique", "Oscillation"}) {
        const QString t = QString::fromLatin1(type);
        papiers.push_back({type, [t] { PointsDeCame(t, 30); ImprimePointsLoi(); },
                           [t] { return RangeesLoiDeCame(t == "Angulaire", t == "Oscillation"); }});
        papiers.push_back({type, [t] { PointsDeCame(t, 30); ImprimePointsForces(); }, RangeesForces});
    }
    papiers.push_back({"ConjuguesOscillation",
                       [] {
                           PointsDeCame(QStringLiteral("ConjuguesOscillation"), 30);
                           ImprimePointsLoiConjuguees();
                       },
                       [] {
                           std::vector<std::vector<double>> r;
                           for (int i = 1; i <= Etat.NbPoints; ++i) {
                               const PointCinematique& a = Etat.PointsAngulairesConjugues[i];
                               const PointLoi& p = Etat.PointsLoi[i];
                               r.push_back({static_cast<double>(i), a.Position, a.Vitesse, a.Acceleration,
                                            p.RayonGuide, p.RayonSuiveur});
                           }
                           return r;
                       }});
    // The law listing: a fast advance whose values pass 1000 and -100.
    papiers.push_back({"Loi",
                       [] {
                           Etat.PointsParDegre = 1;
                           Etat.NbPoints = 120;
                           Etat.PointsLoi.assign(121, PointLoi{});
                           for (int i = 0; i <= 120; ++i) {
                               PointLoi& p = Etat.PointsLoi[i];
                               p.PositionLoi = Valeur(i, 0);
                               p.VitesseLoi = Valeur(i, 1);
                               p.AccelerationLoi = Valeur(i, 2);
                           }
                           DocumentLoi d;
                           d.titre = QStringLiteral("MS");
                           ImprimeLoi(d);
                       },
                       [] {
                           std::vector<std::vector<double>> r;
                           for (int i = 1; i <= Etat.NbPoints; ++i) {
                               const PointLoi& p = Etat.PointsLoi[i];
                               r.push_back({static_cast<double>(i), p.PositionLoi, p.VitesseLoi, p.AccelerationLoi});
                           }
                           return r;
                       }});
    return papiers;
}

// Decimals printed in a number token.
int Decimales(const QString& jeton)
{
    const int point = static_cast<int>(jeton.indexOf(QLatin1Char('.')));
    return point < 0 ? 0 : static_cast<int>(jeton.size()) - point - 1;
}

bool EstNombre(const QString& jeton)
{
    static const QRegularExpression nombre(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return nombre.match(jeton).hasMatch();
}

// Whether a printed line shows exactly these values, in order, each to its decimals.
bool Montre(const QStringList& jetons, const std::vector<double>& valeurs)
{
    if (jetons.size() != static_cast<qsizetype>(valeurs.size()))
        return false;
    for (size_t k = 0; k < valeurs.size(); ++k) {
        const QString& j = jetons[static_cast<qsizetype>(k)];
        if (!EstNombre(j))
            return false;
        const double ecart = std::fabs(j.toDouble() - valeurs[k]);
        if (ecart > 0.5 * std::pow(10.0, -Decimales(j)) * (1 + 1e-9) + 1e-12)
            return false;
    }
    return true;
}

class ChiffresImprimes : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ReinitialiseEtat();
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        Etat.LangueTravail = GetParam();
        ChargeTextes();
        Etat.NomFichier = QStringLiteral("Essai");
        DialoguesScriptes::Active();
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        DialoguesScriptes::Desactive();
        dossier.reset();
    }
    std::unique_ptr<DossierProgramme> dossier;
};

} // namespace

TEST_P(ChiffresImprimes, ChaqueValeurDesTablesEstImprimeeEntiere)
{
    for (const Papier& papier : Papiers()) {
        SCOPED_TRACE(papier.nom);
        ImpressionPdf pdf;
        papier.imprime();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        // No number anywhere in an exponent form.
        static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
        for (const QString& l : lignes)
            EXPECT_FALSE(l.contains(exposant)) << l.toStdString();
        std::vector<QStringList> jetons;
        for (const QString& l : lignes)
            jetons.push_back(l.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // Each source row is one printed line, in order.
        size_t depuis = 0;
        for (const std::vector<double>& rangee : papier.rangees()) {
            size_t i = depuis;
            while (i < jetons.size() && !Montre(jetons[i], rangee))
                ++i;
            if (i == jetons.size()) {
                QString attendu;
                for (double v : rangee)
                    attendu += QString::number(v, 'g', 10) + QLatin1Char(' ');
                ADD_FAILURE() << "row not printed whole: " << attendu.toStdString() << "\nnear: "
                              << (depuis < jetons.size() ? lignes[static_cast<qsizetype>(depuis)].toStdString()
                                                         : std::string());
                break;
            }
            depuis = i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, ChiffresImprimes, ::testing::ValuesIn(Langues.begin(), Langues.end()));
