// CalculeSegment over a whole turn at 10 points per degree (3,600 intervals, 3,601
// points), for a few kinds of law; the "temps/point" counter is the time per point.
#include "laws/Lois.h"

#include <benchmark/benchmark.h>

namespace {

// Five laws sit at indices 1 to NbLois. Index 0 stays a default DefinitionLoi, so TableLois holds
// NbLois + 1 entries.
CatalogueLois PrepareTable()
{
    struct Ligne {
        const char* nom;
        double a, b, c, d;
    };
    const Ligne lignes[] = {{"CYC", 0.5, 0, 0.5, 0},
                            {"SHM", 0, 0, 1, 0},
                            {"MT", 0.25, 0.5, 0.25, 0},
                            {"MS", 0.25, 0, 0.75, 0},
                            {"MSC50", 0.125, 0, 0.375, 0.5}};
    CatalogueLois m;
    m.NbLois = static_cast<int>(std::size(lignes));
    m.TableLois.assign(static_cast<size_t>(m.NbLois) + 1, DefinitionLoi{});
    for (int k = 1; k <= m.NbLois; ++k) {
        const Ligne& l = lignes[k - 1];
        DefinitionLoi& d = m.TableLois[static_cast<size_t>(k)];
        d.NomLoi = l.nom;
        d.CoefA = l.a;
        d.CoefB = l.b;
        d.CoefC = l.c;
        d.CoefD = l.d;
        d.CoefS = 0.5;
    }
    return m;
}

// A Duree of 3600 intervals should give 3601 normalised points; the check after the loop relies on
// that.
void Segment(benchmark::State& state, const char* nom, double s)
{
    const CatalogueLois lois = PrepareTable();
    EvaluationLoi m;
    SegmentLoi segment;
    segment.NomLoi = nom;
    segment.Duree = 360 * 10;
    segment.CoefS = s;
    bool evalue = true;
    for (auto _ : state) {
        // The call comes before the && so it runs on every iteration. A nonzero return in any
        // iteration clears evalue for good.
        evalue = !CalculeSegment(lois, m, segment) && evalue;
        // These keep the computed points observable, so the compiler cannot drop the evaluation as
        // unused.
        benchmark::DoNotOptimize(m.PointsNormalises.data());
        benchmark::ClobberMemory();
    }
    // Checked after timing, so a failure still spends the run but marks it as an error.
    if (!evalue || m.PointsNormalises.size() != 3601)
        state.SkipWithError("the segment was not evaluated");
    const double points = static_cast<double>(m.PointsNormalises.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points));
    // The rate multiplies points by iterations and divides by time, and kInvert turns it into
    // seconds per point. For example, 3601 points in 36 µs gives about 10 ns per point.
    state.counters["temps/point"] =
        benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CalculeSegment_MS(benchmark::State& state) { Segment(state, "MS", 0.5); }
void BM_CalculeSegment_MS_Dissymetrique(benchmark::State& state) { Segment(state, "MS", 0.3); }
void BM_CalculeSegment_CYC(benchmark::State& state) { Segment(state, "CYC", 0.5); }
void BM_CalculeSegment_MT(benchmark::State& state) { Segment(state, "MT", 0.5); }
void BM_CalculeSegment_Speciale(benchmark::State& state) { Segment(state, "MS_Spe_ 25", 0.5); }
// MSC50 is the last row of the catalogue (k = 5), here with an asymmetric s of 0.6.
void BM_CalculeSegment_DerniereLigne(benchmark::State& state) { Segment(state, "MSC50", 0.6); }

} // namespace

BENCHMARK(BM_CalculeSegment_MS);
BENCHMARK(BM_CalculeSegment_MS_Dissymetrique);
BENCHMARK(BM_CalculeSegment_CYC);
BENCHMARK(BM_CalculeSegment_MT);
BENCHMARK(BM_CalculeSegment_Speciale);
BENCHMARK(BM_CalculeSegment_DerniereLigne);

BENCHMARK_MAIN();
