/*
 * Gathers every cam input from the program state into one value that can be compared, or one text,
 * and holds the single registration of the window showing the state's results. That registration
 * is a function-local static, so a new one replaces the last.
 */
#include "CalculCame.h"

#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include <algorithm>

namespace {

// The window is only compared, never used; an empty function means no window is registered.
struct Montre {
    const QObject* fenetre = nullptr;
    std::function<bool()> courant;
};

Montre& Fenetre()
{
    static Montre m;
    return m;
}

} // namespace

EntreesCame EntreesCameEtat()
{
    const DonneesEtudeCame& e = *Etat.Came;
    EntreesCame r;
    r.type = e.Type;
    r.valeurs = {e.PivotX,           e.PivotY,          e.LongueurBrasA,      e.LongueurBras,
                 e.LongueurBrasGuide, e.LongueurBrasSuiveur, e.AnglePO1A,      e.AngleBrasConjugues,
                 e.RayonGalet,       e.RayonGaletGuide, e.RayonGaletSuiveur,  e.VitesseCame,
                 e.AngleMontage,     e.MasseBrasA,      e.MasseBras,          e.DiametreCylindre,
                 e.MasseExterieure,  e.ForceExterieureX, e.ForceExterieureY,  e.EpaisseurCame,
                 e.InertieO1,        e.CoupleO1,        static_cast<double>(e.PointsParDegre),
                 static_cast<double>(e.NbSegments)};
    // The segments the calculation reads, both lists of a conjugate pair.
    for (const std::vector<SegmentLoi>* liste : {&e.Segments, &e.SegmentsConjugues}) {
        // Element 0 is not read, so at most size − 1 segments: a list of 4 with NbSegments 5 gives
        // 3. An empty list gives −1, and no segment is read.
        const int n = std::min(e.NbSegments, static_cast<int>(liste->size()) - 1);
        for (int k = 1; k <= n; ++k) {
            const SegmentLoi& s = (*liste)[static_cast<size_t>(k)];
            r.valeurs.insert(r.valeurs.end(), {s.AngleDebut, s.AngleFin, s.Duree, s.PositionDebut, s.PositionFin,
                                               s.CoefS});
            r.lois << s.NomLoi;
        }
    }
    // The law file name comes last, after every segment's law name.
    r.lois << Etat.NomFichierLoi;
    return r;
}

QString TexteEntreesCameEtat()
{
    const EntreesCame e = EntreesCameEtat();
    QStringList t{NomTypeCame(e.type)};
    for (double v : e.valeurs)
        t << QString::number(v, 'g', 17);
    return (t + e.lois).join(QLatin1Char('\n'));
}

void MontreCalculCame(const QObject* fenetre, std::function<bool()> courant)
{
    Fenetre() = {fenetre, std::move(courant)};
}

void OublieCalculCame(const QObject* fenetre)
{
    // Only the registered window can clear itself; a later window's registration stays.
    if (Fenetre().fenetre == fenetre)
        Fenetre() = {};
}

bool CalculCameCourant() { return Fenetre().courant && Fenetre().courant(); }

bool CalculCameMontre() { return static_cast<bool>(Fenetre().courant); }
