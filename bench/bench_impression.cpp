// The point tables of a 360-degree cam at 10 points per degree (3,601 points), printed
// to PDF: the law table and the force table, each a document of its own.
#include "camdesign/calc/EtudeCame.h"
#include "camprint/ImpressionCames.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

// Fills the state with made-up tables rather than a computed cam: t = i·π/1800 runs from 0 to 2π
// as i goes 0 to 3600, and AngleCame = i/10 from 0 to 360 degrees. NbPoints is the last index, so
// each array holds 3601 points.
void PrepareCame()
{
    ReinitialiseEtat();
    for (int n = 0; n <= 700; ++n)
        Etat.Textes << QStringLiteral("Texte %1").arg(n);
    Etat.NomFichier = QStringLiteral("Banc.Ang");
    Etat.LangueTravail = QStringLiteral("English");
    Etat.Came->Type = TypeCame::Angulaire;
    Etat.Came->PointsParDegre = 10;
    Etat.Came->NbPoints = 3600;
    Etat.Came->PointsLoi.assign(3601, PointLoi{});
    Etat.Came->PointsAngulaires.assign(3601, PointCinematique{});
    for (int i = 0; i <= 3600; ++i) {
        const double t = i * std::numbers::pi / 1800;
        PointLoi& p = Etat.Came->PointsLoi[i];
        p.AngleCame = i / 10.0;
        p.Position = 60 + 20 * std::sin(t);
        p.Vitesse = 1.5 * std::cos(t);
        p.Acceleration = -30 * std::sin(t);
        p.Force = 800 * std::sin(t);
        p.Couple = 12 * std::cos(t);
        Etat.Came->PointsAngulaires[i] = {20 * std::sin(t), 2 * std::cos(t), -40 * std::sin(t)};
    }
}

void BM_TablesDePointsEnPdf(benchmark::State& state)
{
    QTemporaryDir dossier;
    PrepareCame();
    // Printing goes to PDF in the temporary folder from the start, so the first timed round
    // already writes documents.
    ImprimanteScriptee::VersPdf(dossier.path());
    for (auto _ : state) {
        // Each table starts with the print line back at zero, so the second table does not
        // continue from where the first stopped.
        Etat.LigneImpression = 0;
        ImprimePointsLoi();
        Etat.LigneImpression = 0;
        ImprimePointsForces();
        // Clearing the kept documents is left out of the time, so only the printing of the two
        // tables is measured.
        state.PauseTiming();
        ImprimanteScriptee::VersPdf(dossier.path()); // forget the documents kept so far
        state.ResumeTiming();
    }
    ImprimanteScriptee::Desactive();
}
// Each round prints thousands of rows, so at least two seconds of rounds are asked for to get a
// steady figure.
BENCHMARK(BM_TablesDePointsEnPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    // A platform already set in the environment is kept; otherwise offscreen, so no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
