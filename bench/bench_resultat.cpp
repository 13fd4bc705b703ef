// The results window on a disc cam with oscillating follower computed over one turn at
// 10 points per degree (3601 points in every grid): opening it (loading, grids, curves,
// drawing, first paint) and one animation step (new position, drawing, repaint).
#include "camdesign/calc/Calcul.h"
#include "platform/Dialogues.h"
#include "results/Resultat.h"
#include "results/SurfaceDessin.h"
#include "state/Etat.h"
#include "EtudeAngulaire.h"
#include "state/Services.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

bool CalculeEtude()
{
    PrepareEtudeAngulaire();
    for (int n = 0; n <= 700; ++n)
        Etat.Textes << QStringLiteral("Texte %1").arg(n);
    Etat.NbTextes = 700;
    CalculeCameAngulaire();
    return !Etat.Erreur && Etat.NbPoints == 3600;
}

void FermeResultat()
{
    if (Resultat* f = Resultat::Instance())
        f->Decharge();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OuvreResultat(benchmark::State& etat)
{
    for (auto _ : etat) {
        Services.AfficheResultat();
        QCoreApplication::processEvents(); // first layout and paint
        etat.PauseTiming();
        FermeResultat();
        etat.ResumeTiming();
    }
}
BENCHMARK(OuvreResultat)->Unit(benchmark::kMillisecond);

void PasAnimation(benchmark::State& etat)
{
    Services.AfficheResultat();
    Resultat* f = Resultat::Instance();
    f->Onglets()->setCurrentIndex(4);
    QCoreApplication::processEvents();
    if (!f->Image(6)->isVisible()) {
        etat.SkipWithError("the cam drawing is not shown");
        return;
    }
    f->Tourner_Click();
    for (auto _ : etat) {
        f->PasAnimation();
        f->Image(6)->repaint();
    }
    f->Arret_Click();
    FermeResultat();
}
BENCHMARK(PasAnimation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    DialoguesScriptes::Active();
    EnregistreResultat();
    if (!CalculeEtude()) {
        std::fprintf(stderr, "the study could not be computed\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
