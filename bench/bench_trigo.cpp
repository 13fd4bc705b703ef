// The calculation's sine, cosine and arc tangent side by side with the C library's and,
// where the machine has it, SLEEF's (its variants that give the same bits on every
// processor: the portable C one value at a time, the SSE2 one two at a time). Each is timed
// over 4096 angles (or vectors) of the range a cam meets; at the end, the largest error of
// each in units of the last place, against long double, over that range and up to 1e6.
//   bench_trigo [benchmark flags]
#include "platform/Trigo.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#ifdef AVEC_SLEEF
#include <sleef.h>
#endif

namespace {

constexpr std::size_t N = 4096;

struct Donnees {
    std::vector<double> x, y, s, c, a;
    explicit Donnees(double etendue)
        : x(N), y(N), s(N), c(N), a(N)
    {
        std::mt19937_64 alea(3);
        std::uniform_real_distribution<double> tirage(-etendue, etendue), unite(-1, 1);
        for (std::size_t i = 0; i < N; ++i) {
            x[i] = tirage(alea);
            y[i] = unite(alea) * 100;
        }
    }
};

const Donnees& Tour()
{
    static const Donnees d(7);
    return d;
}

template <class F>
void MesureSinCos(benchmark::State& etat, F f)
{
    Donnees d = Tour();
    for (auto _ : etat) {
        f(d);
        benchmark::DoNotOptimize(d.s.data());
        benchmark::DoNotOptimize(d.c.data());
        benchmark::ClobberMemory();
    }
    etat.counters["par_valeur"] =
        benchmark::Counter(N, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class F>
void MesureAtan2(benchmark::State& etat, F f)
{
    Donnees d = Tour();
    for (auto _ : etat) {
        f(d);
        benchmark::DoNotOptimize(d.a.data());
        benchmark::ClobberMemory();
    }
    etat.counters["par_valeur"] =
        benchmark::Counter(N, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One value at a time, as the calculation calls them outside its arrays.
void SinCosBibliotheque(Donnees& d)
{
    for (std::size_t i = 0; i < N; ++i) {
        d.s[i] = std::sin(d.x[i]);
        d.c[i] = std::cos(d.x[i]);
    }
}
void SinCosTrigo(Donnees& d)
{
    for (std::size_t i = 0; i < N; ++i)
        trigo::SinCos(d.x[i], d.s[i], d.c[i]);
}
void SinCosTrigoLot(Donnees& d) { trigo::SinCosLot(d.x.data(), d.s.data(), d.c.data(), N); }

void Atan2Bibliotheque(Donnees& d)
{
    for (std::size_t i = 0; i < N; ++i)
        d.a[i] = std::atan2(d.y[i], d.x[i]);
}
void Atan2Trigo(Donnees& d)
{
    for (std::size_t i = 0; i < N; ++i)
        d.a[i] = trigo::Atan2(d.y[i], d.x[i]);
}
void Atan2TrigoLot(Donnees& d) { trigo::Atan2Lot(d.y.data(), d.x.data(), d.a.data(), N); }

#ifdef AVEC_SLEEF
void SinCosSleef(Donnees& d)
{
    for (std::size_t i = 0; i < N; ++i) {
        const Sleef_double_2 r = Sleef_sincosd1_u10purec(d.x[i]);
        d.s[i] = r.x;
        d.c[i] = r.y;
    }
}
void SinCosSleefDeux(Donnees& d)
{
    for (std::size_t i = 0; i < N; i += 2) {
        const Sleef___m128d_2 r = Sleef_cinz_sincosd2_u10sse2(_mm_loadu_pd(&d.x[i]));
        _mm_storeu_pd(&d.s[i], r.x);
        _mm_storeu_pd(&d.c[i], r.y);
    }
}
void Atan2Sleef(Donnees& d)
{
    for (std::size_t i = 0; i < N; ++i)
        d.a[i] = Sleef_atan2d1_u10purec(d.y[i], d.x[i]);
}
void Atan2SleefDeux(Donnees& d)
{
    for (std::size_t i = 0; i < N; i += 2)
        _mm_storeu_pd(&d.a[i], Sleef_cinz_atan2d2_u10sse2(_mm_loadu_pd(&d.y[i]), _mm_loadu_pd(&d.x[i])));
}
#endif

BENCHMARK_CAPTURE(MesureSinCos, Bibliotheque, SinCosBibliotheque);
BENCHMARK_CAPTURE(MesureSinCos, TrigoUneValeur, SinCosTrigo);
BENCHMARK_CAPTURE(MesureSinCos, TrigoLot, SinCosTrigoLot);
BENCHMARK_CAPTURE(MesureAtan2, Bibliotheque, Atan2Bibliotheque);
BENCHMARK_CAPTURE(MesureAtan2, TrigoUneValeur, Atan2Trigo);
BENCHMARK_CAPTURE(MesureAtan2, TrigoLot, Atan2TrigoLot);
#ifdef AVEC_SLEEF
BENCHMARK_CAPTURE(MesureSinCos, SleefUneValeur, SinCosSleef);
BENCHMARK_CAPTURE(MesureSinCos, SleefDeuxADeux, SinCosSleefDeux);
BENCHMARK_CAPTURE(MesureAtan2, SleefUneValeur, Atan2Sleef);
BENCHMARK_CAPTURE(MesureAtan2, SleefDeuxADeux, Atan2SleefDeux);
#endif

// Error in units of the last place of the double nearest the long double reference.
double Unites(double v, long double ref)
{
    const double r = static_cast<double>(ref);
    const double unite = std::nextafter(std::fabs(r), INFINITY) - std::fabs(r);
    return static_cast<double>(std::fabs(static_cast<long double>(v) - ref) / unite);
}

void Precision(const char* nom, double etendue, void (*sincos)(Donnees&), void (*atan2)(Donnees&))
{
    double pireS = 0, pireA = 0;
    for (int tour = 0; tour < 50; ++tour) {
        Donnees d(etendue);
        std::mt19937_64 alea(100 + tour);
        std::uniform_real_distribution<double> tirage(-etendue, etendue);
        for (double& x : d.x)
            x = tirage(alea);
        sincos(d);
        atan2(d);
        for (std::size_t i = 0; i < N; ++i) {
            const long double x = d.x[i];
            pireS = std::max({pireS, Unites(d.s[i], sinl(x)), Unites(d.c[i], cosl(x))});
            pireA = std::max(pireA, Unites(d.a[i], atan2l(d.y[i], x)));
        }
    }
    std::printf("%-16s |x| < %-7g  sin, cos %.3f ULP   atan2 %.3f ULP\n", nom, etendue, pireS, pireA);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nlargest error against long double (over 204800 values):\n");
    for (double etendue : {7.0, 1e6}) {
        Precision("Bibliotheque", etendue, SinCosBibliotheque, Atan2Bibliotheque);
        Precision("TrigoUneValeur", etendue, SinCosTrigo, Atan2Trigo);
        Precision("TrigoLot", etendue, SinCosTrigoLot, Atan2TrigoLot);
#ifdef AVEC_SLEEF
        Precision("SleefUneValeur", etendue, SinCosSleef, Atan2Sleef);
        Precision("SleefDeuxADeux", etendue, SinCosSleefDeux, Atan2SleefDeux);
#endif
    }
}
