// Whole calculation of a disc cam with oscillating follower: four segments over one turn
// at 10 points per degree (3601 points), side by side with the same calculation as it
// stood before its loops were fused (CameReference.cpp) and, when it is given, a numpy
// script of the same pipeline. Reports the time per point (par_point) of each and, at the
// end, how many times faster the calculation is than the other two, and the largest gap
// between its points and those of the calculation before.
//   bench_came [--numpy=script.py] [--python=python3] [benchmark flags]
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "CameReference.h"
#include "EtudeAngulaire.h"
#include "study/CalculEtat.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <type_traits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::string ScriptNumpy, Python = "python3";

// Seconds of calculation per point (the rate of points, inverted).
void CompteParPoint(benchmark::State& etat, double points)
{
    etat.counters["points"] = points;
    etat.counters["par_point"] =
        benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The landed calculation returns its notices; the frozen copy shows them.
template <class Calcul>
void Mesure(benchmark::State& etat, Calcul calcule)
{
    DialoguesScriptes::Active();
    PrepareEtudeAngulaire();
    bool propre = false;
    if constexpr (std::is_same_v<decltype(calcule()), bool>) {
        propre = calcule();
    } else {
        const auto issue = calcule();
        propre = issue.Reussi && issue.Messages.empty();
    }
    if (!propre || !DialoguesScriptes::Messages().empty()) {
        etat.SkipWithError("the study does not compute cleanly");
        DialoguesScriptes::Desactive();
        return;
    }
    for (auto _ : etat) {
        calcule();
        benchmark::DoNotOptimize(Etat.Came->ForceMaxi);
    }
    CompteParPoint(etat, Etat.Came->NbPoints + 1);
    DialoguesScriptes::Desactive();
}

// Largest gap between the points of the calculation and those of the one before, over
// every field of the law, profile and arm points, as a share of that field's largest size
// over the cam (the points hold doubles only). Both run on the benchmark's study.
template <typename Point>
double EcartChamps(const std::vector<Point>& avant, const std::vector<Point>& apres)
{
    static_assert(sizeof(Point) % sizeof(double) == 0);
    constexpr size_t champs = sizeof(Point) / sizeof(double);
    if (avant.size() != apres.size())
        return INFINITY;
    double pire = 0;
    for (size_t c = 0; c < champs; ++c) {
        double echelle = 0, ecart = 0;
        for (size_t i = 0; i < avant.size(); ++i) {
            double a, b;
            std::memcpy(&a, reinterpret_cast<const char*>(&avant[i]) + c * sizeof(double), sizeof a);
            std::memcpy(&b, reinterpret_cast<const char*>(&apres[i]) + c * sizeof(double), sizeof b);
            echelle = std::max(echelle, std::fabs(a));
            ecart = std::max(ecart, std::fabs(a - b));
        }
        if (ecart > 0)
            pire = std::max(pire, echelle > 0 ? ecart / echelle : INFINITY);
    }
    return pire;
}

double EcartAvecAvant()
{
    DialoguesScriptes::Active();
    PrepareEtudeAngulaire();
    reference::CalculeCameAngulaire();
    const auto loi = Etat.Came->PointsLoi;
    const auto profil = Etat.Came->PointsProfil;
    const auto bras = Etat.Came->PointsAngulaires;
    CalculeCameAngulaire();
    DialoguesScriptes::Desactive();
    return std::max({EcartChamps(loi, Etat.Came->PointsLoi), EcartChamps(profil, Etat.Came->PointsProfil),
                     EcartChamps(bras, Etat.Came->PointsAngulaires)});
}

// On a shared machine the quickest of repeated runs (--benchmark_repetitions) is the
// nearest to the time the calculation takes alone.
double Plus(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

void CalculeCameAngulaireComplete(benchmark::State& etat) { Mesure(etat, CalculeCameAngulaire); }
BENCHMARK(CalculeCameAngulaireComplete)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Plus);

void CalculeCameAngulaireAvant(benchmark::State& etat) { Mesure(etat, reference::CalculeCameAngulaire); }
BENCHMARK(CalculeCameAngulaireAvant)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Plus);

// The script times its own loop of cams and prints "... 3601 points: X ms per cam ...".
void ScriptNumpyComplet(benchmark::State& etat)
{
    if (ScriptNumpy.empty()) {
        etat.SkipWithError("no numpy script given (--numpy=script.py)");
        return;
    }
    int points = 0;
    double ms = 0;
    for (auto _ : etat) {
        const std::string commande = Python + " '" + ScriptNumpy + "'";
        FILE* p = popen(commande.c_str(), "r");
        char ligne[512] = {};
        const bool lu = p && std::fgets(ligne, sizeof ligne, p);
        if (p)
            pclose(p);
        const char* chiffres = lu ? std::strstr(ligne, "points:") : nullptr;
        const char* nombre = lu ? std::strstr(ligne, ", ") : nullptr;
        if (!chiffres || !nombre || std::sscanf(nombre + 2, "%d", &points) != 1
            || std::sscanf(chiffres + 7, "%lf", &ms) != 1 || !(ms > 0)) {
            etat.SkipWithError(("the script printed no time: " + std::string(ligne)).c_str());
            return;
        }
        etat.SetIterationTime(ms / 1000);
    }
    CompteParPoint(etat, points);
}
BENCHMARK(ScriptNumpyComplet)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(1)
    ->ComputeStatistics("min", Plus);

// The console report, and the time per point of each benchmark (the quickest when repeated).
class Rapport : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> parPoint;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const auto c = r.counters.find("par_point");
            if (r.error_occurred || c == r.counters.end())
                continue;
            const std::string nom = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration ? !parPoint.count(nom) : r.aggregate_name == "min")
                parPoint[nom] = c->second.value;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> restants;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--numpy=", 8) == 0)
            ScriptNumpy = argv[i] + 8;
        else if (std::strncmp(argv[i], "--python=", 9) == 0)
            Python = argv[i] + 9;
        else
            restants.push_back(argv[i]);
    }
    int n = static_cast<int>(restants.size());
    benchmark::Initialize(&n, restants.data());
    if (benchmark::ReportUnrecognizedArguments(n, restants.data()))
        return 1;
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();

    const auto ns = [&](const char* nom) {
        const auto t = rapport.parPoint.find(nom);
        return t == rapport.parPoint.end() ? 0.0 : t->second * 1e9;
    };
    const double nouveau = ns("CalculeCameAngulaireComplete"), avant = ns("CalculeCameAngulaireAvant"),
                 numpy = ns("ScriptNumpyComplet");
    std::printf("\nlargest gap to the points before: %.3g of the field's largest size\n", EcartAvecAvant());
    if (nouveau > 0) {
        std::printf("per point: %.1f ns now", nouveau);
        if (avant > 0)
            std::printf(", %.1f ns before (%.2fx faster)", avant, avant / nouveau);
        if (numpy > 0)
            std::printf(", %.1f ns numpy (%.2fx faster)", numpy, numpy / nouveau);
        std::printf("\n");
    }
    return 0;
}
