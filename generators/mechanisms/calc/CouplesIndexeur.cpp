#include "CouplesIndexeur.h"

#include "laws/Lois.h"
#include "platform/SectionDoree.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <numbers>

namespace {

constexpr double InertieAjoutee = 0.01;     // kgm² of the drive's own output
constexpr double CoefficientTorsion = 1.4;  // margin on the inertia torque
constexpr double DemarragesReference = 50;
constexpr double ExposantFatigue = 0.3;
constexpr int IntervallesLoi = 720;

// The largest |f| over 0 to 1: the n + 1 evenly spaced points, then each point that stands
// above its neighbours, within a tenth of the largest, searched between them (golden
// section), for a peak seldom falls on a point.
double SommetAbsolu(const std::function<double(double)>& f, int n)
{
    std::vector<double> v(static_cast<size_t>(n) + 1);
    for (int j = 0; j <= n; ++j)
        v[static_cast<size_t>(j)] = std::fabs(f(static_cast<double>(j) / n));
    double maxi = *std::max_element(v.begin(), v.end());
    for (int j = 0; j <= n; ++j) {
        const size_t k = static_cast<size_t>(j);
        if (v[k] < 0.9 * maxi || (j > 0 && v[k] < v[k - 1]) || (j < n && v[k] < v[k + 1]))
            continue;
        const double a = static_cast<double>(std::max(j - 1, 0)) / n, b = static_cast<double>(std::min(j + 1, n)) / n;
        const EncadrementMinimum e = MinimumSectionDoree([&f](double x) { return -std::fabs(f(x)); }, a, b, 80,
                                                         [](double u, double w) { return w - u > 1e-13; });
        maxi = std::max(maxi, -e.valeur);
    }
    return maxi;
}
} // namespace

LoiCouples LoiCouplesDePoints(const QString& nom, std::vector<PointCinematique> points)
{
    LoiCouples l;
    l.NomLoi = nom;
    for (const PointCinematique& p : points) {
        l.Ca = std::max(l.Ca, std::fabs(p.Acceleration));
        l.Cv = std::max(l.Cv, std::fabs(p.Vitesse));
    }
    l.Points = std::move(points);
    return l;
}

std::optional<Avis> LoiCouplesDessinee(const CatalogueLois& lois, LoiCouples& loi)
{
    std::vector<PointCinematique> points;
    if (lois.NbLois < 3)
        return Avis(Libelle());
    if (auto refus = EvalueLoiTable(lois, 3, IntervallesLoi, points))
        return refus;
    // The same law as a function, for the figures taken between the points.
    SegmentLoi segment;
    segment.Duree = 1;
    segment.NomLoi = lois.TableLois[3].NomLoi;
    segment.CoefS = lois.TableLois[3].CoefS;
    auto e = std::make_shared<EvaluationLoi>();
    if (auto refus = CalculeSegment(lois, *e, segment, false))
        return refus;
    LoiCouples l = LoiCouplesDePoints(lois.TableLois[3].NomLoi, std::move(points));
    l.Continue = [e](double x) { return CalculePointDissymetrique(*e, x); };
    // Its peaks from the law itself, not only at the points.
    l.Ca = SommetAbsolu([&l](double x) { return l.Continue(x).Acceleration; }, IntervallesLoi);
    l.Cv = SommetAbsolu([&l](double x) { return l.Continue(x).Vitesse; }, IntervallesLoi);
    loi = std::move(l);
    return std::nullopt;
}

namespace {

// The mean of |f| over 0 to 1, f smooth but for the kinks of the law's zones: Gauss-Legendre
// on fine intervals, each cut where f changes sign (|f| has a corner there).
double MoyenneAbsolue(const std::function<double(double)>& f)
{
    constexpr int Intervalles = 2048;
    static constexpr double noeuds[] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831,
                                        0.9061798459386640};
    static constexpr double poids[] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                       0.4786286704993665, 0.2369268850561891};
    const auto gauss = [&f](double a, double b) {
        double s = 0;
        for (int i = 0; i < 5; ++i)
            s += poids[i] * std::fabs(f((a + b) / 2 + (b - a) / 2 * noeuds[i]));
        return s * (b - a) / 2;
    };
    double somme = 0, a = 0, fa = f(0);
    for (int i = 1; i <= Intervalles; ++i) {
        const double b = static_cast<double>(i) / Intervalles, fb = f(b);
        if (fa * fb < 0) {
            double g = a, d = b, fg = fa;
            for (int k = 0; k < 60 && d - g > 1e-15; ++k) {
                const double m = (g + d) / 2, fm = f(m);
                if ((fm < 0) == (fg < 0)) {
                    g = m;
                    fg = fm;
                } else {
                    d = m;
                }
            }
            const double zero = (g + d) / 2;
            somme += gauss(a, zero) + gauss(zero, b);
        } else {
            somme += gauss(a, b);
        }
        a = b;
        fa = fb;
    }
    return somme;
}

// A law known by its points only: straight lines between them.
PointCinematique PointEntreLignes(const std::vector<PointCinematique>& points, double x)
{
    const int n = static_cast<int>(points.size()) - 1;
    const double u = std::clamp(x, 0.0, 1.0) * n;
    const int j = std::min(static_cast<int>(u), n - 1);
    const double r = u - j;
    const PointCinematique& p = points[static_cast<size_t>(j)];
    const PointCinematique& q = points[static_cast<size_t>(j) + 1];
    return {p.Position + r * (q.Position - p.Position), p.Vitesse + r * (q.Vitesse - p.Vitesse),
            p.Acceleration + r * (q.Acceleration - p.Acceleration)};
}

} // namespace

std::optional<Avis> CalculeCouplesIndexeur(const DonneesIndexeur& d, const LoiCouples& loi, CouplesIndexeur& resultat)
{
    const double t = d.TempsIndexage, S = d.NombreStops;
    if (!(t * S > 0) || d.AngleIndexageCame == 0 || !(d.FacteurTypeCame > 0))
        return Avis(Tx(69));
    if (d.DemarragesMinute < 0 || loi.Points.size() < 2 || !(loi.Ca > 0))
        return Avis(Tx(70));
    // The speed follows from the time: a speed field not yet rewritten is not the input's.
    const double vitesse = VitesseDeTempsIndexage(d.AngleIndexageCame, t, d.FacteurTypeCame);
    if (d.DemarragesMinute > DemarragesMaxiIndexeur(d))
        return Avis(Tx(98) + Libelle(" ") + Tx(99));
    CouplesIndexeur c;
    c.VitesseEntreeTrMin = vitesse;
    const double pas = 2 * std::numbers::pi / S; // output rotation of one index, rad
    const double J = d.MomentInertie + InertieAjoutee;
    c.VitesseEntree = d.AngleIndexageCame / d.FacteurTypeCame * std::numbers::pi / 180 / t;
    c.CoupleInertie = J * loi.Ca * pas / (t * t);
    // The input torque from the power balance at every point of the law: friction and work
    // resist the motion, the inertia torque follows the output's acceleration.
    const int n = static_cast<int>(loi.Points.size()) - 1;
    c.Points.reserve(loi.Points.size());
    for (int j = 0; j <= n; ++j) {
        const PointCinematique& p = loi.Points[static_cast<size_t>(j)];
        PointCouples q;
        q.Temps = t * j / n;
        q.VitesseSortie = pas * p.Vitesse / t;
        q.CoupleSortie = d.CoupleFriction + d.CoupleTravail + CoefficientTorsion * J * pas * p.Acceleration / (t * t);
        q.CoupleEntree = q.CoupleSortie * q.VitesseSortie / c.VitesseEntree;
        c.Points.push_back(q);
    }
    // The peak and mean power are those of the indexing time, from the law between the
    // points too (half the peak is no mean of any law); the peak input torque is the peak
    // power over the input's steady speed.
    const auto point = [&loi](double x) { return loi.Continue ? loi.Continue(x) : PointEntreLignes(loi.Points, x); };
    const auto puissanceEn = [&](double x) {
        const PointCinematique p = point(x);
        const double couple = d.CoupleFriction + d.CoupleTravail + CoefficientTorsion * J * pas * p.Acceleration / (t * t);
        return couple * pas * p.Vitesse / t;
    };
    const double puissance = SommetAbsolu(puissanceEn, n);
    // The output carries the largest |torque| of the index: a work torque that helps the load
    // (Ct < 0) does not lessen the braking torque, it adds to it.
    c.CoupleSortie = SommetAbsolu(
        [&](double x) {
            return d.CoupleFriction + d.CoupleTravail + CoefficientTorsion * J * pas * point(x).Acceleration / (t * t);
        },
        n);
    c.CoupleEntree = puissance / c.VitesseEntree;
    c.PuissancePointe = puissance / 1000;
    c.PuissanceMoyenne = MoyenneAbsolue(puissanceEn) / 1000;
    // The life ratio for 8000 hours is 1.
    c.CoupleFatigue = c.CoupleSortie * std::pow(1.0, ExposantFatigue) *
                      std::pow(d.DemarragesMinute / DemarragesReference, ExposantFatigue);
    for (double v : {c.CoupleInertie, c.CoupleSortie, c.CoupleEntree, c.PuissancePointe, c.PuissanceMoyenne, c.CoupleFatigue})
        if (!std::isfinite(v))
            return Avis(Tx(70));
    resultat = std::move(c);
    return std::nullopt;
}

double DemarragesMaxiIndexeur(const DonneesIndexeur& d)
{
    const double vitesse = VitesseDeTempsIndexage(d.AngleIndexageCame, d.TempsIndexage, d.FacteurTypeCame);
    const double n = vitesse > 0 ? vitesse : std::max(d.VitesseEntreeIndexeur, 0.0);
    return d.FacteurTypeCame > 0 ? d.FacteurTypeCame * n : 0;
}

double TempsIndexageDeVitesse(double angle, double vitesse, double type)
{
    return type * vitesse * angle > 0 ? angle / 6 / vitesse / type : 0;
}

double VitesseDeTempsIndexage(double angle, double temps, double type)
{
    return type * temps * angle > 0 ? angle / 6 / temps / type : 0;
}

std::optional<Avis> CalculeLoiIndexeur(const CatalogueLois& lois, double angle, LoiEntrainement& loi)
{
    if (!std::isfinite(angle) || std::nearbyint(angle) < 1 || std::nearbyint(angle) > 32767)
        return Avis(Libelle());
    if (lois.NbLois < 3 || lois.TableLois.size() < 4)
        return Avis(Libelle());
    const int n = static_cast<int>(std::nearbyint(angle));
    SegmentLoi segment;
    segment.Duree = n;
    segment.NomLoi = lois.TableLois[3].NomLoi;
    segment.CoefS = lois.TableLois[3].CoefS;
    EvaluationLoi m;
    if (auto refus = CalculeSegment(lois, m, segment))
        return refus;
    if (static_cast<int>(m.PointsNormalises.size()) < n + 1)
        return Avis(Libelle());
    LoiEntrainement l;
    l.NbPointsLoi = n;
    l.Points = std::move(m.PointsNormalises);
    for (int i = 1; i <= n; ++i) {
        const PointCinematique& p = l.Points[static_cast<size_t>(i)];
        if (p.Position > l.PositionLoiMaxi)
            l.PositionLoiMaxi = p.Position;
        if (std::fabs(p.Vitesse) > l.VitesseLoiMaxi)
            l.VitesseLoiMaxi = std::fabs(p.Vitesse);
        if (std::fabs(p.Acceleration) > l.AccelerationLoiMaxi)
            l.AccelerationLoiMaxi = std::fabs(p.Acceleration);
    }
    loi = l;
    return std::nullopt;
}
