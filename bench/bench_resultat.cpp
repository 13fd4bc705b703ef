// The results window on a disc cam with oscillating follower computed over one turn at
// 10 points per degree (3601 points in every grid): opening it (loading, grids, curves,
// drawing, first paint) and one animation step (new position, drawing, repaint).
#include "camdesign/calc/Calcul.h"
#include "platform/Dialogues.h"
#include "results/Resultat.h"
#include "results/SurfaceDessin.h"
#include "state/Etat.h"
#include "state/Services.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

bool CalculeEtude()
{
    ReinitialiseEtat();
    Etat.Pi = 4 * std::atan(1.0);
    Etat.DegresParRadian = 180 / Etat.Pi;
    for (int n = 0; n <= 700; ++n)
        Etat.Textes << QStringLiteral("Texte %1").arg(n);
    Etat.NbTextes = 700;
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
