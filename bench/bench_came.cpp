// Whole calculation of a disc cam with oscillating follower: four segments over one turn
// at 10 points per degree (3601 points), side by side with the same calculation as it
// stood before its loops were fused (CameReference.cpp) and, when it is given, a numpy
// script of the same pipeline. Reports the time per point (par_point) of each, how many
// times faster the calculation is than the other two, and the width of the trigonometry's
// vectors it ran with (TORNAVEL_VOIES_TRIGO=4 in the environment: an AVX2 processor's four
// values at a time on an AVX-512 one; =1, one at a time). Then it compares the points of
// the calculation with those of the copy before, field by field, names the fields the copy
// computes another way, and fails when a compared field differs by more than its tolerance.
// When both ran, the two calculations are also timed in turns (--alternance=rounds, 40 by
// default, 0 for none): short runs of each, one after the other, so that the load of a
// shared machine falls on both alike; their ratio is then the calculation's own, where the
// benchmarks above, run one after the other, each meet the load of their own moment.
//   bench_came [--numpy=script.py] [--python=python3] [--decale=share] [--alternance=rounds]
//              [benchmark flags]
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Dialogues.h"
#include "platform/Trigo.h"
#include "state/Etat.h"
#include "CameReference.h"
#include "EcartPoints.h"
#include "EtudeAngulaire.h"
#include "study/CalculEtat.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <type_traits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::string ScriptNumpy, Python = "python3";
double Decalage = 0; // --decale=share: the check of the comparison itself
int Tours = 40;      // --alternance=rounds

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

// The fields compared with the copy before, by name. Every field of each point is listed,
// compared or left out with the reason the copy before computes it otherwise.
constexpr const char* VitesseGaletAvant =
    "the calculation rolls the roller along its path with the arm's swing; the copy before takes (R - Rg) N / Rg";
constexpr const char* PressionAvant =
    "from the pressure angle, which the calculation takes from the motion's tangent and the copy before from "
    "the chord between neighbouring rows";
constexpr const char* DeriveesAvant =
    "the calculation takes them from the law's velocity and acceleration; the copy before from differences "
    "between rows";
constexpr const char* DifferencesAvant =
    "differences between rows of profiles offset along the normal, which the copy before takes from the chord: "
    "the profiles agree to within the tolerance, a difference per radian magnifies their gap";
constexpr const char* CourbureAvant =
    "the calculation's from the pitch curve's own derivatives at every row; the copy before's from differences "
    "between rows at every degree";
constexpr const char* ConjuguesSeulement = "a conjugate pair's only; the benchmark's cam has one arm";

const std::vector<ecart::Champ<PointLoi>>& ChampsLoi()
{
    using C = ecart::Champ<PointLoi>;
    static const std::vector<C> champs{
        {"AngleCame", &PointLoi::AngleCame},
        {"AngleBras", &PointLoi::AngleBras},
        {"AngleBrasGuide", &PointLoi::AngleBrasGuide},
        {"AngleBrasSuiveur", &PointLoi::AngleBrasSuiveur},
        {"Position", &PointLoi::Position},
        {"RayonGuide", &PointLoi::RayonGuide},
        {"RayonSuiveur", &PointLoi::RayonSuiveur},
        {"Vitesse", &PointLoi::Vitesse},
        {"Acceleration", &PointLoi::Acceleration},
        {"PositionLoi", &PointLoi::PositionLoi},
        {"VitesseLoi", &PointLoi::VitesseLoi},
        {"AccelerationLoi", &PointLoi::AccelerationLoi},
        {"VitesseGalet", &PointLoi::VitesseGalet, VitesseGaletAvant},
        {"Force", &PointLoi::Force, PressionAvant},
        {"Couple", &PointLoi::Couple, PressionAvant},
        {"ForceGuide", &PointLoi::ForceGuide, ConjuguesSeulement},
        {"ForceSuiveur", &PointLoi::ForceSuiveur, ConjuguesSeulement},
        {"CoupleGuide", &PointLoi::CoupleGuide, ConjuguesSeulement},
        {"CoupleSuiveur", &PointLoi::CoupleSuiveur, ConjuguesSeulement},
    };
    static_assert(sizeof(PointLoi) == 19 * sizeof(double), "a field of PointLoi is missing from the list");
    return champs;
}

const std::vector<ecart::Champ<PointProfil>>& ChampsProfil()
{
    using C = ecart::Champ<PointProfil>;
    static const std::vector<C> champs{
        {"AnglePression", &PointProfil::AnglePression, PressionAvant},
        {"AnglePressionGuide", &PointProfil::AnglePressionGuide},
        {"DPosition", &PointProfil::DPosition, DeriveesAvant},
        {"D2Position", &PointProfil::D2Position, DeriveesAvant},
        {"RayonCourbure", &PointProfil::RayonCourbure, CourbureAvant},
        {"XInterieur", &PointProfil::XInterieur},
        {"DXInterieur", &PointProfil::DXInterieur, DifferencesAvant},
        {"D2XInterieur", &PointProfil::D2XInterieur, DifferencesAvant},
        {"YInterieur", &PointProfil::YInterieur},
        {"DYInterieur", &PointProfil::DYInterieur, DifferencesAvant},
        {"D2YInterieur", &PointProfil::D2YInterieur, DifferencesAvant},
        {"RayonCourbureInterieur", &PointProfil::RayonCourbureInterieur, CourbureAvant},
        {"XExterieur", &PointProfil::XExterieur},
        {"DXExterieur", &PointProfil::DXExterieur, DifferencesAvant},
        {"D2XExterieur", &PointProfil::D2XExterieur, DifferencesAvant},
        {"YExterieur", &PointProfil::YExterieur},
        {"DYExterieur", &PointProfil::DYExterieur, DifferencesAvant},
        {"D2YExterieur", &PointProfil::D2YExterieur, DifferencesAvant},
        {"RayonCourbureExterieur", &PointProfil::RayonCourbureExterieur, CourbureAvant},
        {"XGuide", &PointProfil::XGuide},
        {"YGuide", &PointProfil::YGuide},
        {"XSuiveur", &PointProfil::XSuiveur},
        {"YSuiveur", &PointProfil::YSuiveur},
        {"CosBras", &PointProfil::CosBras},
        {"SinBras", &PointProfil::SinBras},
        {"DirectionGalet", &PointProfil::DirectionGalet},
        {"DirectionGaletGuide", &PointProfil::DirectionGaletGuide},
        {"DirectionGaletSuiveur", &PointProfil::DirectionGaletSuiveur},
        {"AnglePolaire", &PointProfil::AnglePolaire},
        {"AngleMouvement", &PointProfil::AngleMouvement},
    };
    static_assert(sizeof(PointProfil) == 30 * sizeof(double), "a field of PointProfil is missing from the list");
    return champs;
}

const std::vector<ecart::Champ<PointCinematique>>& ChampsBras()
{
    using C = ecart::Champ<PointCinematique>;
    static const std::vector<C> champs{
        {"Position", &PointCinematique::Position},
        {"Vitesse", &PointCinematique::Vitesse},
        {"Acceleration", &PointCinematique::Acceleration},
    };
    static_assert(sizeof(PointCinematique) == 3 * sizeof(double), "a field of the arm's points is missing");
    return champs;
}

// Both run on the benchmark's study. With a shift, one point of the calculation's position
// is moved by that share of the position's largest size: the check must then refuse.
std::vector<ecart::Ecart> EcartsAvecAvant(double decalage)
{
    DialoguesScriptes::Active();
    PrepareEtudeAngulaire();
    reference::CalculeCameAngulaire();
    const auto loi = Etat.Came->PointsLoi;
    const auto profil = Etat.Came->PointsProfil;
    const auto bras = Etat.Came->PointsAngulaires;
    CalculeCameAngulaire();
    DialoguesScriptes::Desactive();
    auto& points = Etat.Came->PointsLoi;
    if (decalage != 0 && !points.empty()) {
        double taille = 0;
        for (const PointLoi& p : points)
            taille = std::max(taille, std::fabs(p.Position));
        points[points.size() / 2].Position += decalage * taille;
    }
    auto ecarts = ecart::EcartsChamps("loi", ChampsLoi(), loi, points);
    for (auto e : ecart::EcartsChamps("profil", ChampsProfil(), profil, Etat.Came->PointsProfil))
        ecarts.push_back(e);
    for (auto e : ecart::EcartsChamps("bras", ChampsBras(), bras, Etat.Came->PointsAngulaires))
        ecarts.push_back(e);
    return ecarts;
}

// Seconds per point of each calculation timed in turns: `tours` rounds, each a run of
// `appels` calculations of one then of the other (which goes first alternates), each run
// after one calculation untimed that brings its arrays back into the cache; the median run
// of each. Zero when either does not compute the study cleanly.
struct TempsAlternes {
    double nouveau = 0, avant = 0;
};
TempsAlternes EnAlternance(int tours, int appels)
{
    DialoguesScriptes::Active();
    PrepareEtudeAngulaire();
    const IssueCame issue = CalculeCameAngulaire();
    const bool propres = issue.Reussi && issue.Messages.empty() && reference::CalculeCameAngulaire()
                         && DialoguesScriptes::Messages().empty();
    std::vector<double> nouveaux, avants;
    const auto run = [&](auto calcule, std::vector<double>& temps) {
        calcule();
        const auto debut = std::chrono::steady_clock::now();
        for (int k = 0; k < appels; ++k)
            calcule();
        temps.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / appels);
    };
    for (int t = 0; propres && t < tours; ++t) {
        if (t % 2 == 0) {
            run(CalculeCameAngulaire, nouveaux);
            run(reference::CalculeCameAngulaire, avants);
        } else {
            run(reference::CalculeCameAngulaire, avants);
            run(CalculeCameAngulaire, nouveaux);
        }
    }
    const double points = Etat.Came->NbPoints + 1;
    DialoguesScriptes::Desactive();
    const auto mediane = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    return {mediane(nouveaux) / points, mediane(avants) / points};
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
        else if (std::strncmp(argv[i], "--decale=", 9) == 0)
            Decalage = std::atof(argv[i] + 9);
        else if (std::strncmp(argv[i], "--alternance=", 13) == 0)
            Tours = std::max(0, std::atoi(argv[i] + 13));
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
    if (nouveau > 0) {
        std::printf("\nper point: %.1f ns now", nouveau);
        if (avant > 0)
            std::printf(", %.1f ns before (%.2fx faster)", avant, avant / nouveau);
        if (numpy > 0)
            std::printf(", %.1f ns numpy (%.2fx faster)", numpy, numpy / nouveau);
        std::printf("\n");
    }
    // Timed in turns only where both were timed above: the comparison run alone (a test's
    // --benchmark_filter=^$) takes no time for it.
    constexpr int AppelsParRun = 5;
    if (Tours > 0 && nouveau > 0 && avant > 0) {
        const TempsAlternes alternes = EnAlternance(Tours, AppelsParRun);
        if (alternes.nouveau > 0 && alternes.avant > 0)
            std::printf("in turns (%d rounds of %d runs each, medians): %.1f ns now, %.1f ns before (%.2fx faster)\n",
                        Tours, AppelsParRun, alternes.nouveau * 1e9, alternes.avant * 1e9,
                        alternes.avant / alternes.nouveau);
        else
            std::printf("in turns: the study does not compute cleanly\n");
    }
    const int voies = trigo::VoiesLots();
    std::printf("trigonometry: %d %s at a time (%s)\n", voies, voies == 1 ? "value" : "values",
                voies == 8 ? "AVX-512" : voies == 4 ? "AVX2" : "no vector unit used");

    // The figures above are those of a calculation that still computes what it computed.
    const auto ecarts = EcartsAvecAvant(Decalage);
    const ecart::Ecart pire = ecart::PlusGrand(ecarts);
    std::printf("\ncompared with the copy before, field by field (%zu fields): largest gap %.3g of the field's "
                "largest size", ecarts.size(), pire.part);
    if (pire.part > 0)
        std::printf(", %s at point %zu", pire.champ.c_str(), pire.rang);
    std::printf(" (at most %.0e accepted)\n", ecart::Tolerance);
    std::vector<std::string> exclus = ecart::ChampsExclus("loi", ChampsLoi());
    for (const auto& l : ecart::ChampsExclus("profil", ChampsProfil()))
        exclus.push_back(l);
    for (const auto& l : ecart::ChampsExclus("bras", ChampsBras()))
        exclus.push_back(l);
    if (!exclus.empty()) {
        std::printf("left out:\n");
        for (const auto& l : exclus)
            std::printf("  %s\n", l.c_str());
    }
    if (!ecart::Accepte(ecarts)) {
        std::printf("the calculation no longer computes the points of the copy before\n");
        return 1;
    }
    return 0;
}
