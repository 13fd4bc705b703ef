// The results window on a disc cam with oscillating follower computed over one turn at
// 10 points per degree (3601 points in every grid): opening it (loading, grids, curves,
// drawing, first paint) and one animation step (new position, drawing, repaint). The
// opening is measured with the window's own widening of the grid columns, and beside it
// with every cell measured (the routine it replaced) and with no widening at all (the
// window before its columns widened). The study is recorded with the results keeper as a
// data window records it, so every benchmark measures a window of current results; one
// that finds them greyed stops with an error.
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "results/Resultat.h"
#include "results/ResultatAffichage.h"
#include "results/SurfaceDessin.h"
#include "state/Etat.h"
#include "EtudeAngulaire.h"
#include "state/Services.h"
#include "study/CalculEtat.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

bool CalculeEtude()
{
    PrepareEtudeAngulaire();
    for (int n = 0; n <= 700; ++n)
        Etat.Textes << QStringLiteral("Texte %1").arg(n);
    Etat.NbTextes = 700;
    if (!CalculeCameAngulaire().Reussi || Etat.Came->NbPoints != 3600)
        return false;
    return true;
}

// The window shows current results: its pictures in colour, not greyed.
bool Courant(Resultat* f) { return f && f->Image(6)->isEnabled() && f->Image(1)->isEnabled(); }

void FermeResultat()
{
    if (Resultat* f = Resultat::Instance())
        f->Decharge();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every cell of the column measured.
int ToutesLesCellules(const ModeleGrille& m, int colonne, const QFontMetrics& fm, int premiere, int fin, bool sansBlancs)
{
    if (fin < 0 || fin > m.Lignes())
        fin = m.Lignes();
    int large = 0;
    for (int r = premiere; r < fin; ++r)
        large = std::max(large, fm.horizontalAdvance(sansBlancs ? m.Cellule(r, colonne).trimmed() : m.Cellule(r, colonne)));
    return large;
}

int AucuneMesure(const ModeleGrille&, int, const QFontMetrics&, int, int, bool) { return 0; }

void OuvreResultat(benchmark::State& etat, int (*mesure)(const ModeleGrille&, int, const QFontMetrics&, int, int, bool))
{
    Resultats::MesureColonne = mesure;
    for (auto _ : etat) {
        Services.AfficheResultat();
        QCoreApplication::processEvents(); // first layout and paint
        etat.PauseTiming();
        const bool courant = Courant(Resultat::Instance());
        FermeResultat();
        etat.ResumeTiming();
        if (!courant) {
            etat.SkipWithError("the window shows stale results");
            break;
        }
    }
    Resultats::MesureColonne = LargeurTexteMaxi;
}
BENCHMARK_CAPTURE(OuvreResultat, formes, LargeurTexteMaxi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OuvreResultat, toutes_les_cellules, ToutesLesCellules)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OuvreResultat, sans_elargir, AucuneMesure)->Unit(benchmark::kMillisecond);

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
    if (!Courant(f)) {
        etat.SkipWithError("the window shows stale results");
        FermeResultat();
        return;
    }
    f->Tourner_Click();
    if (!f->AnimationLancee()) {
        etat.SkipWithError("the animation did not start");
        FermeResultat();
        return;
    }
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
