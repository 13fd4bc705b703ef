// Whole calculation of a disc cam with oscillating follower: four segments over one turn
// at 10 points per degree (3601 points).
#include "camdesign/calc/Calcul.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

DefinitionLoi Loi(const char* nom, double a, double b, double c, double d)
{
    DefinitionLoi loi;
    loi.NomLoi = QString::fromLatin1(nom);
    loi.CoefA = a;
    loi.CoefB = b;
    loi.CoefC = c;
    loi.CoefD = d;
    loi.CoefS = 0.5;
    return loi;
}

SegmentLoi Segment(double debut, double fin, double duree, const char* loi)
{
    SegmentLoi s;
    s.AngleDebut = debut;
    s.AngleFin = fin;
    s.Duree = duree;
    s.Temps = duree / Etat.VitesseCame / 6;
    s.NomLoi = QString::fromLatin1(loi);
    s.CoefS = 0.5;
    s.SegmentValide = true;
    return s;
}

void PrepareEtude()
{
    ReinitialiseEtat();
    Etat.Pi = 4 * std::atan(1.0);
    Etat.DegresParRadian = 180 / Etat.Pi;
    Etat.NbLois = 2;
    Etat.TableLois = {DefinitionLoi{}, Loi("CYC", 0.5, 0, 0.5, 0), Loi("MS", 0.25, 0, 0.75, 0)};
    Etat.PivotX = 120;
    Etat.PivotY = 0;
    Etat.LongueurBras = 80;
    Etat.LongueurBrasA = 100;
    Etat.AnglePO1A = 0;
    Etat.RayonGalet = 10;
    Etat.VitesseCame = 60;
    Etat.AngleMontage = 270;
    Etat.MasseBrasA = 1;
    Etat.MasseBras = 1;
    Etat.EpaisseurCame = 20;
    Etat.MasseExterieure = 2;
    Etat.PointsParDegre = 10;
    Etat.NbSegments = 4;
    Etat.Segments = {SegmentLoi{}, Segment(20, 50, 100, "CYC"), Segment(50, 50, 80, "CYC"),
                     Segment(50, 20, 100, "MS"), Segment(20, 20, 80, "CYC")};
}

void CalculeCameAngulaireComplete(benchmark::State& etat)
{
    DialoguesScriptes::Active();
    PrepareEtude();
    CalculeCameAngulaire();
    if (Etat.Erreur || !DialoguesScriptes::Messages().empty()) {
        etat.SkipWithError("the study does not compute cleanly");
        return;
    }
    for (auto _ : etat) {
        CalculeCameAngulaire();
        benchmark::DoNotOptimize(Etat.ForceMaxi);
    }
    etat.counters["points"] = Etat.NbPoints + 1;
    DialoguesScriptes::Desactive();
}
BENCHMARK(CalculeCameAngulaireComplete)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
