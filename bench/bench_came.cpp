// Whole calculation of a disc cam with oscillating follower: four segments over one turn
// at 10 points per degree (3601 points). Reports the time per point (par_point).
#include "camdesign/calc/Calcul.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "EtudeAngulaire.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void CalculeCameAngulaireComplete(benchmark::State& etat)
{
    DialoguesScriptes::Active();
    PrepareEtudeAngulaire();
    CalculeCameAngulaire();
    if (Etat.Erreur || !DialoguesScriptes::Messages().empty()) {
        etat.SkipWithError("the study does not compute cleanly");
        return;
    }
    for (auto _ : etat) {
        CalculeCameAngulaire();
        benchmark::DoNotOptimize(Etat.ForceMaxi);
    }
    const double points = Etat.NbPoints + 1;
    etat.counters["points"] = points;
    // Seconds of calculation per point (the rate of points, inverted).
    etat.counters["par_point"] =
        benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    DialoguesScriptes::Desactive();
}
BENCHMARK(CalculeCameAngulaireComplete)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
