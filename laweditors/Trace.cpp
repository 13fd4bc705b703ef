/*
 * Turns a law's computed points into the segments of its curve picture, in millimetres with y
 * downwards. Each function lays its axes first, then one polyline for each of position, velocity
 * and acceleration, in palette colours 0, 9 and 12; the widget only draws the list returned.
 */
#include "Trace.h"

#include <algorithm>
#include <cmath>

namespace {
// The last point index drawn is nbPoints, capped at the last point held, or -1 with no points: 360
// steps over 100 points gives 99.
int Dernier(int nbPoints, size_t taille) { return std::min(nbPoints, static_cast<int>(taille) - 1); }
// A zero or non-finite scale becomes 1, so no division below yields infinity or NaN.
double NonNul(double s) { return s == 0 || !std::isfinite(s) ? 1 : s; }
} // namespace

std::vector<TraitCourbe> TraceCourbesSpeciales(const std::vector<PointLoi>& pts, int nb, double largeur,
                                               double hauteur, double sp, double sv, double sa, bool hesser)
{
    std::vector<TraitCourbe> t;
    const double m = 6, h = hauteur / 2, w = largeur - 6;
    t.push_back({QPointF(m, h), QPointF(m + w, h)});
    t.push_back({QPointF(m, h), QPointF(m, 1)});
    // The vertical axis runs both ways from the centre line, since negative values draw below it.
    t.push_back({QPointF(m, h), QPointF(m, 2 * h - 1)});
    const int dernier = Dernier(nb, pts.size());
    if (nb < 1 || dernier < 0)
        return t;
    const double plus = hesser ? 1 : 0;
    const struct {
        double PointLoi::*champ;
        double echelle;
        int couleur;
    } courbes[] = {{&PointLoi::PositionLoi, NonNul(sp + plus), 0},
                   {&PointLoi::VitesseLoi, NonNul(sv + plus), 9},
                   {&PointLoi::AccelerationLoi, NonNul(sa + plus), 12}};
    for (const auto& c : courbes) {
        // Each curve starts at the axes' origin, so its first segment joins (m, h) to point 0.
        QPointF plume(m, h);
        for (int i = 0; i <= dernier; ++i) {
            // Single precision, as the picture's coordinates are.
            const QPointF p(static_cast<float>(m + i * w / nb),
                            static_cast<float>(h - pts[static_cast<size_t>(i)].*(c.champ) * h / c.echelle));
            // With h = 40 and a scale of 2, a value of 1 lands at y = 40 - 1·40/2 = 20.
            t.push_back({plume, p, c.couleur});
            plume = p;
        }
    }
    return t;
}

std::vector<TraitCourbe> TraceCourbesStandard(const std::vector<PointLoi>& pts, int nb, double largeur,
                                              double hauteur, double rayonMaxi, double vitesseMaxi,
                                              double accelerationMaxi)
{
    std::vector<TraitCourbe> t;
    const double m = 2.5, h = hauteur / 2, w = largeur - 5;
    t.push_back({QPointF(m, h), QPointF(w, h)});
    t.push_back({QPointF(m, 1), QPointF(m, h)});
    const int dernier = Dernier(nb, pts.size());
    if (nb < 1 || dernier < 0)
        return t;
    // kp, kv and ka put each curve's maximum 2, 5 and 7 mm below the top: with h = 50 and
    // rayonMaxi = 10, a position of 10 lands at y = 50 - 10·48/10 = 2.
    const double s = w / nb;
    const double kp = (h - 2) / NonNul(rayonMaxi);
    const double kv = (h - 5) / NonNul(vitesseMaxi);
    const double ka = accelerationMaxi == 0 ? h - 7 : (h - 7) / NonNul(accelerationMaxi);
    const struct {
        double PointLoi::*champ;
        double k;
        int couleur;
    } courbes[] = {{&PointLoi::PositionLoi, kp, 0}, {&PointLoi::VitesseLoi, kv, 9}, {&PointLoi::AccelerationLoi, ka, 12}};
    // Each computed point joined to the next, so that a coarse step still reads as a curve.
    for (const auto& c : courbes) {
        QPointF plume;
        for (int i = 0; i <= dernier; ++i) {
            const QPointF q(m + i * s, h - pts[static_cast<size_t>(i)].*(c.champ) * c.k);
            // The first point has no segment before it; a law of a single point is drawn as a dot
            // so its curve still shows.
            if (i > 0)
                t.push_back({plume, q, c.couleur});
            else if (dernier == 0)
                t.push_back({q, {}, c.couleur, true});
            plume = q;
        }
    }
    return t;
}
