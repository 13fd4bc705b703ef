// The run of one cam calculation, shared by the files of the engine only: the helpers of
// its steps and the state one step leaves for the next.
#pragma once

#include "Calcul.h"

#include "FichierLoi.h"
#include "Geometrie.h"
#include "platform/Trigo.h"
#include "laws/Lois.h"
#include "platform/Avis.h"
#include "platform/Nombres.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <algorithm>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace moteurcame {

inline const QString FinLigne = QStringLiteral("\r\n");

// The same double to the bit (a signed zero is not the other zero): a value met again
// whose functions need not be worked out again.
inline bool MemesBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Two doubles in the processor's two lanes: each operation on them rounds each lane as the
// same operation on one double would.
using DeuxDoubles = double __attribute__((vector_size(16)));

// Two quotients a / b and c / d, and two square roots, each rounded as alone: in one
// instruction where the processor divides two lanes at once for the time of one.
struct Paire {
    double premier, second;
};
inline Paire DeuxQuotients(double a, double b, double c, double d)
{
#if defined(__SSE2__)
    const __m128d q = _mm_div_pd(_mm_set_pd(c, a), _mm_set_pd(d, b));
    return {_mm_cvtsd_f64(q), _mm_cvtsd_f64(_mm_unpackhi_pd(q, q))};
#else
    return {a / b, c / d};
#endif
}
// Two lanes' square roots, each rounded as alone.
inline DeuxDoubles Racines(DeuxDoubles x)
{
#if defined(__SSE2__)
    return _mm_sqrt_pd(x);
#else
    return DeuxDoubles{std::sqrt(x[0]), std::sqrt(x[1])};
#endif
}
inline Paire DeuxRacines(double a, double b)
{
    const DeuxDoubles r = Racines(DeuxDoubles{a, b});
    return {r[0], r[1]};
}

inline bool Positif(double valeur) { return std::isfinite(valeur) && valeur > 0; }

inline bool EstOscillant(TypeCame typeCame)
{
    return typeCame == TypeCame::Angulaire || typeCame == TypeCame::ConjuguesOscillation;
}

// Nearest whole number, halves to the even neighbour, without the 16-bit limit.
inline double ArrondiPair(double valeur) { return std::nearbyint(valeur); }

inline void Eleve(double valeur, double& maxi, double& position, double angleCame)
{
    if (std::fabs(valeur) > maxi) {
        maxi = std::fabs(valeur);
        position = angleCame;
    }
}

// The largest magnitude of a quantity and the cam angle where it was met first, counted in
// registers along a loop and given back to the state when the loop stops.
struct Extreme {
    double& maxiEtat;
    double& positionEtat;
    double maxi = maxiEtat;
    double angle = 0;
    bool eleve = false;
    void Eleve(double valeur, double angleCame)
    {
        if (std::fabs(valeur) > maxi) {
            maxi = std::fabs(valeur);
            angle = angleCame;
            eleve = true;
        }
    }
    void Rend()
    {
        maxiEtat = maxi;
        if (eleve)
            positionEtat = angle;
    }
};

// The fields of a point record no step of a single cam computes: a conjugate pair's two
// arms, the law's own values (the law editors'). A single cam writes them zero on every
// row, for the records it writes over may hold another calculation's.
inline void RemetChampsHorsCame(PointLoi& p)
{
    p.AngleBrasGuide = p.AngleBrasSuiveur = 0;
    p.RayonGuide = p.RayonSuiveur = 0;
    p.PositionLoi = p.VitesseLoi = p.AccelerationLoi = 0;
    p.ForceGuide = p.ForceSuiveur = 0;
    p.CoupleGuide = p.CoupleSuiveur = 0;
}
inline void RemetChampsHorsCame(PointProfil& p)
{
    p.AnglePressionGuide = 0;
    p.XGuide = p.YGuide = p.XSuiveur = p.YSuiveur = 0;
    p.DirectionGaletGuide = p.DirectionGaletSuiveur = 0;
}
// Nor, without an arm on a disc, the arm's direction and the roller's about the cam.
inline void RemetChampsBras(PointProfil& p)
{
    p.CosBras = p.SinBras = 0;
    p.DirectionGalet = p.AngleMouvement = 0;
}

// The walks that work out a function of many points at once (trigo's arrays) go through
// the points by blocks of this many, their working arrays on the stack: the points of a
// block are still in the cache when the walk comes back to them.
constexpr int PointsParBloc = 256;

// The array forms of the trigonometry over rows whose values repeat the row before where
// the follower dwells: each run of rows that differ from the one before, to the bit, is
// worked out in one go, and a repeated row takes the answer before it, the same bits as its
// own (the array forms answer each value as one at a time).
// lot(first row, count) works out a run; reprend(row, first, end) gives rows first..end-1
// the answers of that row.
template <class Meme, class Lot, class Reprend>
void ParPlagesNouvelles(int n, Meme meme, Lot lot, Reprend reprend)
{
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && !meme(j))
            ++j;
        lot(i, j - i);
        const int debut = j;
        while (j < n && meme(j))
            ++j;
        if (j > debut)
            reprend(debut - 1, debut, j);
        i = j;
    }
}
inline void SinCosSansRepetes(const double* x, double* s, double* c, int n)
{
    ParPlagesNouvelles(
        n, [x](int i) { return MemesBits(x[i], x[i - 1]); },
        [&](int i, int m) { trigo::SinCosLot(x + i, s + i, c + i, static_cast<size_t>(m)); },
        [&](int k, int debut, int fin) {
            std::fill(s + debut, s + fin, s[k]);
            std::fill(c + debut, c + fin, c[k]);
        });
}
inline void Atan2SansRepetes(const double* y, const double* x, double* a, int n)
{
    ParPlagesNouvelles(
        n, [x, y](int i) { return MemesBits(x[i], x[i - 1]) && MemesBits(y[i], y[i - 1]); },
        [&](int i, int m) { trigo::Atan2Lot(y + i, x + i, a + i, static_cast<size_t>(m)); },
        [a](int k, int debut, int fin) { std::fill(a + debut, a + fin, a[k]); });
}

// A message names this many points at most and counts the others, so that its box,
// one line per point or all on one line, always fits the screen.
constexpr int PointsNommes = 12;
constexpr int PointsNommesEnLigne = 24;

// Points where the roller centre comes closer to the cam centre than the roller diameter.
// The walk meets a point where two segments join twice, as the last row of one and the
// first of the next: it is one point, named and counted once.
struct PetitsRayons {
    QString liste;
    int nombre = 0;
    double diametre;
    int dernier = -1;
    explicit PetitsRayons(double rayonGalet) : diametre(2 * rayonGalet) {}
    // Once a point, in the kinematics' own loop: the text is written out of it.
    [[gnu::always_inline]] void Controle(double rayon, int j)
    {
        if (j == dernier)
            return;
        dernier = j;
        if (diametre > rayon) [[unlikely]]
            Note(j);
    }
    [[gnu::noinline]] void Note(int j)
    {
        if (++nombre <= PointsNommesEnLigne)
            liste += QStringLiteral(" ; ") + Format(j, QStringLiteral("##0"));
    }
    void Dit(std::vector<Avis>& avis) const
    {
        if (nombre == 0)
            return;
        Libelle points = liste;
        if (nombre > PointsNommesEnLigne)
            points += QStringLiteral(" ; … ") + Tx(729) + QStringLiteral(" ") + QString::number(nombre - PointsNommesEnLigne);
        avis.push_back({Tx(432) + points + FinLigne + FinLigne + Tx(433) + FinLigne + FinLigne + Tx(434),
                        Icone::Information});
    }
};

// A plane vector.
struct Vecteur {
    double x, y;
};

// The angle itself within half a turn either side (exactly what remainder gives there,
// without its cost), else folded into [-pi, pi].
inline double DansUnTour(double angle)
{
    return std::fabs(angle) < std::numbers::pi ? angle : std::remainder(angle, 2 * std::numbers::pi);
}

// Folds an angle into (0, pi]: a direction of motion and its opposite are one line.
inline double PlieDemiTour(double angle)
{
    double a = DansUnTour(angle);
    if (a <= 0)
        a += std::numbers::pi;
    return a;
}

// Contact of a roller on a disc cam. The roller centre is at `rayon` (m) from the cam
// axis; the tangent of its curve on the cam makes `tangente` (0..pi) with the radius
// vector, its direction of motion makes `mouvement` with the same radius vector, and the
// load the follower needs along that direction of motion is `charge` (N). The contact
// force acts along the profile normal: its share along the motion carries the load
// (force = load / cos(pressure angle)); its moment about the cam axis is the torque the
// cam needs, positive when the cam drives (torque x cam speed = load x follower speed).
struct Contact {
    double force = 0, couple = 0;
    double cosPression = 1;
};

// Points where the follower jams: the pressure angle is a right angle to within 0.06
// degree, where even a rolling friction of 0.001 holds the roller and the contact force
// would pass a thousand times the load. Such a study is not computed as if it worked.
constexpr double CosinusBlocage = 1e-3;
struct Blocages {
    // Cam angle and pressure angle of each point that jams.
    std::vector<std::pair<double, double>> points;
    // Cam angle, force (N) and roller (1 G1, 2 G2) of each point where the roller that
    // carries the load would have to pull it onto its cam.
    struct Traction {
        double angleCame, force;
        int galet;
    };
    std::vector<Traction> tractions;
    // The point before, for the roller `cle` names: a pressure angle that passes a right
    // angle between two points jams as surely as one that stops on it.
    double cosAvant = std::nan(""), angleAvant = 0;
    int cleAvant = -1;
    // A conjugate pair's point before: both rollers' cosines and the roller that carried.
    struct PaireAvant {
        double cosGalet[3] = {0, 0, 0};
        int porteur = 1;
        double angleCame = 0;
    } paire;
    // Once a point: in the force walks' own loop.
    [[gnu::always_inline]] void Controle(double cosPression, double force, double angleCame, int cle = 0)
    {
        if (cle == cleAvant && Passe(cosAvant, cosPression)) [[unlikely]]
            NotePassage(angleAvant, angleCame);
        cosAvant = cosPression;
        angleAvant = angleCame;
        cleAvant = cle;
        if (std::fabs(cosPression) >= CosinusBlocage && std::isfinite(force)) [[likely]]
            return;
        Note(cosPression, angleCame);
    }
    // The cosine changes sign between two points, through zero: the cosine is the normal's
    // share along the motion, continuous along a sound contact (DirectionsBras), so a change
    // of sign is a right angle passed, however far from it the two points stand. Where
    // either point stands on the right angle itself, that point is named already.
    static bool Passe(double avant, double apres)
    {
        return ((avant < 0 && apres > 0) || (avant > 0 && apres < 0)) && std::fabs(avant) >= CosinusBlocage
               && std::fabs(apres) >= CosinusBlocage;
    }
    [[gnu::noinline]] void Note(double cosPression, double angleCame)
    {
        points.emplace_back(angleCame, std::acos(std::min(1.0, std::fabs(cosPression))) * 180 / std::numbers::pi);
    }
    // A right angle between two points: named halfway.
    [[gnu::noinline]] void NotePassage(double angleAvant, double angleApres) { points.emplace_back((angleAvant + angleApres) / 2, 90.0); }
    void NoteTraction(double angleCame, double force, int galet) { tractions.push_back({angleCame, force, galet}); }
};

inline Libelle LigneAngleCame(double angleCame)
{
    return Tx(815) + QStringLiteral(" ") + Format(angleCame, QStringLiteral("0.0")) + QStringLiteral(" ") + Tx(173)
           + QStringLiteral(" : ");
}

inline Libelle AutresPoints(int nombre)
{
    return nombre > PointsNommes ? QStringLiteral("… ") + Tx(729) + QStringLiteral(" ")
                                       + QString::number(nombre - PointsNommes) + FinLigne
                                 : Libelle();
}

// The two cosines of a contact that do not depend on the load: of the pressure angle
// (signed, kept 1e-9 away from zero by CosinusGarde) and the share of the contact normal
// that turns the cam (on a disc, the cosine of the tangent's angle to the radius vector).
struct Directions {
    double cosPression = 1, cosTangente = 0;
};
// The cosine of a pressure angle the force is divided by, kept 1e-9 away from zero with its
// sign: a contact square to the motion gives a force huge, never infinite.
inline double CosinusGarde(double c) { return std::fabs(c) < 1e-9 ? std::copysign(1e-9, c) : c; }
[[gnu::always_inline]] inline Directions DirectionsDisque(double tangente, double mouvement)
{
    // The cosine of the pressure angle, signed.
    return {CosinusGarde(std::sin(tangente - mouvement)), std::cos(tangente)};
}
// The same for a roller whose curve on the cam may run backwards round it, from the unit
// tangent along the way the curve is run (cos, sin of its angle to the radius vector, not
// folded; (0, 0) where the chord has no length) and the unit vector of the follower's
// motion, both in the frame of the radius vector. The curve winds once round the cam the
// way its polar angle grows, so the cam lies on its left: the normal out of the cam is the
// tangent turned a quarter turn clockwise. Its share along the motion, sin(tangent -
// motion), keeps one sign while the contact is sound, wherever the polar angle turns back,
// and passes zero only where the follower truly moves square to the normal. Where either
// vector has no length, the angles the profile measured are all there is.
[[gnu::always_inline]] inline Directions DirectionsBras(Vecteur tangente, Vecteur mouvementUnite, double anglePression,
                                                        double mouvement)
{
    if ((tangente.x == 0 && tangente.y == 0) || (mouvementUnite.x == 0 && mouvementUnite.y == 0))
        return DirectionsDisque(PlieDemiTour(anglePression + mouvement), mouvement);
    return {CosinusGarde(tangente.y * mouvementUnite.x - tangente.x * mouvementUnite.y), tangente.x};
}
// A groove's wall on a drum whose follower moves along the axis, the groove at `pente` to
// the circumference: the wall's normal has cos(pente) along the axis and sin(pente) round
// the drum.
inline Directions DirectionsRainure(double pente) { return {CosinusGarde(std::cos(pente)), std::sin(pente)}; }
// A contact from its directions: the force whose share along the motion is the load, and
// its moment about the cam axis. Every cam type's forces, on the rows and between them.
inline Contact ContactDe(double charge, const Directions& d, double rayon)
{
    Contact contact;
    contact.cosPression = d.cosPression;
    contact.force = charge / d.cosPression;
    contact.couple = contact.force * rayon * d.cosTangente;
    return contact;
}
inline Contact ContactDisque(double charge, double tangente, double mouvement, double rayon)
{
    return ContactDe(charge, DirectionsDisque(tangente, mouvement), rayon);
}

// The roller of an oscillating arm on a drum: the arm swings in the plane tangent to the
// drum, about a pivot O1 on a radius of the drum, at distance 'a' from the generatrix the
// roller tracks. Its centre runs L sin(theta) along the axis and L cos(theta) - a across
// that generatrix, round the drum. Relative to the drum's surface it moves along
// (R Omega - L w sin(theta), L w cos(theta)) (around, along the axis); the groove wall's
// normal is square to that, and the arm takes its share along (-sin(theta), cos(theta)).
struct RainureBras {
    double pente;         // groove direction to the circumference, from the motion's derivative
    double cosPression;   // cosine of the angle between the wall's normal and the roller's path
    double decalage;      // L cos(theta) - a, mm
    double cosTour;       // share of the wall's normal round the drum, L w cos(theta) / |path|
};
// The contact's directions on that wall: its cosine kept from zero as every cam type's.
inline Directions DirectionsParoiBras(const RainureBras& r) { return {CosinusGarde(r.cosPression), r.cosTour}; }

// The undercut check where the roller-centre curve has the signed radius rho: text 631 on a
// stretch that turns towards the cam (or up the groove), 632 or 633 on one that turns away,
// naming the flank; 0 where the roller follows. The two flanks lie one roller radius either
// side of the curve: the one on the side of its centre of curvature has the radius
// |rho| - Rg and cusps once |rho| < Rg; the other is hollow to the roller with the radius
// |rho| + Rg, which always takes it. So at most one flank fails at a place, whichever way
// the curve turns, and a cam of one flank (a conjugate cam) has nothing to fail where its
// curve turns away. A disc's inner flank lies on the side its curve turns to when rho is
// positive, a drum's inner flank on the other.
inline int TexteContreDepouille(double rho, double Rg, bool cylindre, bool conjugues)
{
    if (!(std::fabs(rho) < Rg))
        return 0;
    if (rho > 0)
        return 631;
    if (rho < 0 && !conjugues)
        return cylindre ? 632 : 633;
    return 0;
}

// Radius of curvature N / D of the roller-centre curve at point i (mm), its sign that of
// the curve turning towards the cam axis (a disc) or of the groove bending up (a drum),
// from the motion's derivatives at the point per radian of cam rotation; N = X^1.5.
struct Courbure {
    double X = 0, D = 0;
};
// The roller centre of an arm L pivoted at (pivotX, pivotY) on a disc, in the fixed frame
// v = L (cos t, sin t) - pivot, turned with the cam: q = Rot(cam angle) v. Then
// q' = Rot (Jv + v'), q'' = Rot (-v + 2Jv' + v''), J the quarter turn; w the cam's speed.
// Written once for a point (T = double) and for two points in the processor's two lanes
// (T = DeuxDoubles), from the arm's speed and acceleration per radian of cam rotation.
template <class T>
[[gnu::always_inline]] inline void CourbureBrasDe(double L, double pivotX, double pivotY, T c, T sn, T d1, T d2, T& X, T& D)
{
    const T vx = L * c - pivotX, vy = L * sn - pivotY;
    const T v1x = -L * d1 * sn, v1y = L * d1 * c;
    const T v2x = -L * d2 * sn - L * d1 * d1 * c, v2y = L * d2 * c - L * d1 * d1 * sn;
    const T ax = -vy + v1x, ay = vx + v1y;
    const T bx = -vx - 2.0 * v1y + v2x, by = -vy + 2.0 * v1x + v2y;
    X = ax * ax + ay * ay;
    D = ax * by - ay * bx;
}
inline Courbure CourbureBras(double L, double pivotX, double pivotY, const PointProfil& pp, const PointCinematique& b,
                             double w, double w2)
{
    const auto [d1, d2] = DeuxQuotients(b.Vitesse, w, b.Acceleration, w2);
    Courbure k;
    CourbureBrasDe(L, pivotX, pivotY, pp.CosBras, pp.SinBras, d1, d2, k.X, k.D);
    return k;
}
// The curve it is worked out on: an arm's roller on a drum, a translating follower's groove,
// an arm's roller on a disc, a translating follower on a disc.
enum class FormeCourbure { Tambour, Cylindre, Bras, Poussoir };

// The largest value of f between a and c, f(b) = fb being above f(a) and f(c): Brent's
// search, parabolas through the best three points while they close in, golden sections
// where they do not (a peak whose curvature changes at its top, as at the joint of two
// zones of a law). Stops when the place is known to a hundred-thousandth of the interval,
// or a parabola moves it by less.
template <class F>
std::pair<double, double> MaximumBrent(double a, double b, double c, double fa, double fb, double fc, F f)
{
    constexpr double OrSur = 0.3819660112501051;
    const double tol1 = 1e-5 * (c - a), tol2 = 2 * tol1;
    // Started on the parabola through the three points known.
    const bool gaucheMieux = fa >= fc;
    double x = b, w = gaucheMieux ? a : c, v = gaucheMieux ? c : a;
    double fx = -fb, fw = -(gaucheMieux ? fa : fc), fv = -(gaucheMieux ? fc : fa), d = 0, e = c - a;
    for (int iteration = 0; iteration < 60; ++iteration) {
        const double xm = 0.5 * (a + c);
        if (std::fabs(x - xm) <= tol2 - 0.5 * (c - a))
            break;
        bool parabole = false;
        if (std::fabs(e) > tol1) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            const double avant = e;
            e = d;
            if (std::fabs(p) < std::fabs(0.5 * q * avant) && p > q * (a - x) && p < q * (c - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || c - u < tol2)
                    d = std::copysign(tol1, xm - x);
                parabole = true;
            }
        }
        if (!parabole) {
            e = x >= xm ? a - x : c - x;
            d = OrSur * e;
        }
        const double u = std::fabs(d) >= tol1 ? x + d : x + std::copysign(tol1, d);
        const double fu = -f(u);
        if (fu <= fx) {
            (u >= x ? a : c) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : c) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
        // A parabola that moves the top by less than the tolerance has found it.
        if (parabole && std::fabs(d) <= tol1)
            break;
    }
    return {x, -fx};
}

// Every search between the rows is one walk: samples of the motion in order (a segment's
// rows, or its exact motion where they are too few to place its turns), each sample that
// stands out from its neighbours refined between them on the exact motion (MaximumBrent,
// MoindreEntre), and a place where a condition turns between two samples found by halving.
constexpr int EchantillonsSegmentCourt = 32;

// The samples a search takes of a moving segment, in order, as prend(x, r): every `pas`-th
// row r at x = r / duree, then its last row at x = 1; or, where the rows are too few, the
// exact motion at EchantillonsSegmentCourt equal steps (r = -1).
template <class Segment, class Prend>
void EchantillonneSegment(const Segment& s, int pas, Prend prend)
{
    const int dernier = s.lignes - 1;
    if (dernier < 1 || !(s.duree > 0))
        return;
    if (dernier < EchantillonsSegmentCourt) {
        for (int q = 0; q <= EchantillonsSegmentCourt; ++q)
            prend(static_cast<double>(q) / EchantillonsSegmentCourt, -1);
        return;
    }
    for (int q = 0, nombre = dernier / pas; q < nombre; ++q)
        prend(q * pas / s.duree, q * pas);
    prend(1.0, dernier);
}

// The walk over samples 0..n of values v(q): each that stands out (above the one before, not
// below the one after; an end, against its one neighbour) goes to affine(q); a search for the
// least walks minus its sizes. entre(q) looks first between q and the next, and takes q when
// a condition turns there.
template <class Valeur, class Affine, class Entre = decltype([](int) { return false; })>
void Saillants(int n, Valeur v, Affine affine, Entre entre = {})
{
    for (int q = 0; q <= n; ++q) {
        if (q < n && entre(q))
            continue;
        if ((q == 0 || v(q) > v(q - 1)) && (q == n || v(q) >= v(q + 1)))
            affine(q);
    }
}

// The first of rows 0..n-1 (n >= 1) whose value v(r) is the highest, and that value, as a
// walk keeping the first row strictly above those before it finds them (a row that is no
// number is passed over; one at row 0 keeps row 0). Four such walks side by side, over
// every fourth row each: their chains of comparisons do not wait on one another.
template <class Valeur>
std::pair<int, double> PlusHauteLigne(int n, Valeur v)
{
    double valeurs[4] = {v(0), -INFINITY, -INFINITY, -INFINITY};
    int lignes[4] = {0, -1, -1, -1};
    int r = 1;
    for (; r < 4 && r < n; ++r)
        if (const double x = v(r); x > valeurs[r])
            valeurs[r] = x, lignes[r] = r;
    for (; r + 4 <= n; r += 4) {
        for (int k = 0; k < 4; ++k) {
            const double x = v(r + k);
            if (x > valeurs[k])
                valeurs[k] = x, lignes[k] = r + k;
        }
    }
    for (; r < n; ++r)
        if (const double x = v(r); x > valeurs[r % 4])
            valeurs[r % 4] = x, lignes[r % 4] = r;
    int haute = lignes[0];
    double valeur = valeurs[0];
    for (int k = 1; k < 4; ++k)
        if (lignes[k] >= 0 && (valeurs[k] > valeur || (valeurs[k] == valeur && lignes[k] < haute)))
            haute = lignes[k], valeur = valeurs[k];
    return {haute, valeur};
}

// PlusHauteLigne of N quantities at once over rows 0..n-1 (n >= 1), each by the walk that
// keeps the first row strictly above those before it: v(r, valeurs) gives row r's N values,
// so that the walk reads each row once for all of them.
template <int N, class Valeurs>
void PlusHautesLignes(int n, Valeurs v, int (&lignes)[N])
{
    double hautes[N];
    v(0, hautes);
    for (int k = 0; k < N; ++k)
        lignes[k] = 0;
    for (int r = 1; r < n; ++r) {
        double x[N];
        v(r, x);
        for (int k = 0; k < N; ++k)
            if (x[k] > hautes[k])
                hautes[k] = x[k], lignes[k] = r;
    }
}

// The least size `taille` takes between xa and xc, about xb whose size b is below a and c
// (the sizes at xa and xc): where, and the size.
template <class F>
std::pair<double, double> MoindreEntre(double xa, double xb, double xc, double a, double b, double c, F taille)
{
    const auto [x, f] = MaximumBrent(xa, xb, xc, -a, -b, -c, [&](double u) { return -taille(u); });
    return {x, -f};
}

// Narrows [a, b] about where a condition turns, by halving while `large(a, b)` (`passes`
// times at most): a midpoint where `commeA` holds replaces a, else b.
template <class CommeA, class Large>
void Moitie(double& a, double& b, CommeA commeA, Large large, int passes = 1 << 30)
{
    for (int n = 0; n < passes && large(a, b); ++n) {
        const double m = (a + b) / 2;
        (commeA(m) ? a : b) = m;
    }
}

} // namespace moteurcame

// A calculation under way on one study: its steps, in the order the entries run them,
// share what one leaves for the next (the spans in points, the contact directions, the
// points that jam) in the calculation, never outside it. What the steps tell is kept here,
// in order. Each step reads `came` (the study, const) and the run's segments, writes `res`
// only, and returns false when it refused the study, having told why: the steps after it
// are not run.
class CalculCame {
    using Blocages = moteurcame::Blocages;
    using Directions = moteurcame::Directions;
    using Vecteur = moteurcame::Vecteur;
    using RainureBras = moteurcame::RainureBras;
    using Courbure = moteurcame::Courbure;
    using FormeCourbure = moteurcame::FormeCourbure;

public:
    // `depart`: the results the calculation starts from (the arrays' memory, and what a
    // study refused before it wrote them keeps).
    CalculCame(const DonneesEtudeCame& etude, const CatalogueLois& lois, ResultatsCame depart = {});
    ~CalculCame();
    CalculCame(const CalculCame&) = delete;
    CalculCame& operator=(const CalculCame&) = delete;

    // The study, read only, and what the calculation has left so far.
    const DonneesEtudeCame& Etude() const { return *came; }
    ResultatsCame& Resultats() { return res; }
    ResultatsCame PrendResultats() { return std::move(res); }

    // What one pass of the calculation reads of the mechanism where it is not the study's
    // own: a conjugate pair computes each cam on its own arm and roller, on segments
    // turned back by the angle between the arms, with no arm offset and no external force.
    struct Passe {
        double LongueurBras, RayonGalet, AnglePO1A, ForceExterieureX, ForceExterieureY;
        const std::vector<SegmentLoi>* Segments;
    };
    // The type the run computes and the mechanism of its pass, given before its steps.
    void PrendPasse(TypeCame type, const Passe& p)
    {
        typeCalcul = type;
        passe = p;
    }
    // A notice of the caller's own, after those the steps told.
    void Dit(Avis a) { avis.push_back(std::move(a)); }
    // What the calculation told since the last call, in order; taken.
    std::vector<Avis> PrendAvis() { return std::exchange(avis, {}); }

    // The whole calculation of a single cam of type `typeCame`, which becomes the study's,
    // from preparing the study to the open-turn warning; another type is refused. False
    // when the study was refused or a check failed.
    [[nodiscard]] bool Calcule(TypeCame typeCame);

    // What the entries do before their steps: sets the run's type, checks the study, takes its
    // segments with their spans in points and sizes the arrays (the arm's too when
    // `angulaires`). False on a refusal, told.
    [[nodiscard]] bool PrepareCame(TypeCame type, bool angulaires);
    // The point arrays sized 0..NbPoints (the arm's when `angulaires`, the second arm's too
    // for a conjugate pair), in the memory the results started with or, lacking it, that of
    // GardeTableauxPoints. A single cam's steps write every field of every record, so its
    // records are not cleared first; a conjugate pair's are (its two passes share each
    // record), and so are all after RemetPointsAZero.
    void DimensionnePoints(bool angulaires, bool conjugues = false);
    void RemetPointsAZero() { pointsAZero = true; }
    // Whether the arrays were sized over records an earlier calculation left.
    bool EnregistrementsRepris() const { return enregistrementsRepris; }
    // RefusEtude told: false on a refusal.
    [[nodiscard]] bool ControleEtude(TypeCame typeCame);
    // The study's segments as this run walks them (spans in points) and its count of
    // points, taken again from the study; false when EnPoints refuses them (told).
    [[nodiscard]] bool PrendSegments();
    // Tells AvertissementTourOuvert, if any. Every calculation entry (and the conjugate
    // pair) calls it once the study is computed: the window, the file and the
    // recalculation all get it.
    void SignaleTourOuvert(TypeCame typeCame);

    // Steps, after PrepareCame (or PrendSegments and the arrays sized 0..NbPoints).
    // The kinematics refuse, told, a law that cannot be evaluated or a roller position
    // that cannot be reached.
    [[nodiscard]] bool CinematiqueAngulaire();
    [[nodiscard]] bool CinematiqueLineaire();
    [[nodiscard]] bool CinematiqueCylindrique();
    [[nodiscard]] bool CinematiqueOscillation();

    // Disc-cam profile from PointsLoi. For an oscillating arm (TypeCame "Angulaire" or
    // "ConjuguesOscillation") the roller centre of point i lies at the polar angle
    // cam angle + phi(i) - phi(0): the cam turns uniformly and the arm follows the law. phi
    // is PointProfil::DirectionGalet, the roller centre's direction from the cam centre in
    // the drawn frame (pivot at -PivotX, -PivotY); in the calculation's frame the roller
    // lies the opposite way, which the difference phi(i) - phi(0) does not see. Stores the
    // direction, the polar angle and, for an arm, the direction of motion with each point,
    // and leaves the contact directions of an arm's cam to ForcesAngulaire. Needs the
    // kinematics' arm cosines and sines. Refuses a roller centre on the cam centre.
    [[nodiscard]] bool ProfilPlan();
    // Developed groove of a cylindrical cam.
    [[nodiscard]] bool ProfilCylindrique();

    [[nodiscard]] bool ControleBras();
    // Only informs: the study goes on, it always returns true.
    [[nodiscard]] bool ControleCourbure();
    // The stretches of cam rotation the last ControleCourbure listed (0 when the roller
    // follows its profile everywhere).
    int ContreDepouilles() const { return contreDepouilles; }
    [[nodiscard]] bool ControleRainure();

    // ForcesAngulaire needs the ProfilPlan of this calculation. A point where the follower
    // jams refuses the study.
    [[nodiscard]] bool ForcesAngulaire();
    [[nodiscard]] bool ForcesLineaire();
    [[nodiscard]] bool ForcesCylindrique();
    [[nodiscard]] bool ForcesOscillation();
    // One point of the guide cam of a conjugate pair; the extremes are not reset.
    void ForcesConjuguees(int i);
    // One point of the follower cam of a conjugate pair, after ForcesConjuguees(i): the
    // roller G2 carries the load where G1 would have to pull. Force and Couple become those
    // of the roller that carries it; the extremes are not reset, GaletForceMaxi names their
    // roller. Point 0 starts this calculation's list of points that jam afresh.
    void ForcesConjugueesSuiveur(int i);
    // After the pass of cam 1 or 2 of a conjugate pair: ForceMaxi, CoupleMaxi, their
    // positions and GaletForceMaxi raised to the peaks of the exact motion between the rows.
    void AffineForcesConjuguees(int passe);
    // Tells the points this calculation's force steps found since the last call where the
    // follower jams (pressure angle of a right angle: the contact force cannot move it), and
    // forgets them; true when there was one. `quoiChanger`: the closing text, naming what
    // the user can change on this mechanism. The single-cam force steps call it themselves:
    // their study is refused then.
    bool SignaleBlocages(int quoiChanger = 826);

private:
    // The study: the calculation reads it and never writes it.
    const DonneesEtudeCame* const came;
    // The law catalogue the segments name, read only.
    const CatalogueLois& lois;
    // What the calculation leaves: the caller takes it.
    ResultatsCame res;
    bool pointsAZero = false, enregistrementsRepris = false;
    TypeCame typeCalcul;
    Passe passe;
    // The study's segments as this run walks them: spans in points. The study's own keep
    // their degrees.
    std::vector<SegmentLoi> segments;
    // The law of the segment being walked and its normalised points: this run's own.
    EvaluationLoi evaluation;
    // What the calculation told, in order.
    std::vector<Avis> avis;
    // The points the force steps found where the follower jams, until they are told.
    Blocages blocages;
    // The cosine of the profile's pressure angle and the cam angle where it peaks between the
    // rows, when it reaches the jam limit there (AffinePression).
    std::optional<std::pair<double, double>> pressionBlocage;
    int contreDepouilles = 0;
    // The contact directions of each point of a swinging arm's cam, left by the profile for
    // the forces of the same calculation.
    std::vector<Directions> contactsBras;

    bool Refuse(const Libelle& message, Icone icone = Icone::Exclamation, const Libelle& titre = {});

    class ParcoursSegments;

    double VitesseAngulaireCame() const;
    bool LoiDuSegment(int k, bool immobile);
    int IndicePoint(double n, int i) const;
    void RemetExtremesCinematique();
    void RemetExtremesAngulaires();
    void MoyenneGalet();
    bool FinCinematique(const ParcoursSegments& parcours);
    double GraviteX() const;
    double GraviteY() const;
    Vecteur VecteurMouvementBras(double L, double c, double s) const;
    Vecteur TangenteCentre(int i, double parW, bool oscillant) const;
    // The walk of PlaceGaletsBras from one block of points to the next.
    struct SuiviGaletsBras {
        double phi0 = 0, phi = 0, precedent = 0, mouvement = 0;
        double cosAvant = std::nan(""), sinAvant = std::nan("");
    };
    void PlaceGaletsBras(int debut, int fin, SuiviGaletsBras& suivi);
    void PlaceGaletsRadiaux();
    bool FinForces();
    Vecteur UniteMouvementBras(double L, double c, double s, double r) const;
    void RemetExtremesForces();
    void EleveForces(const PointLoi& point);
    template <typename Ecart>
    void Derivees(Ecart ecart);
    void EleveCinematique(const PointLoi& point);
    void EleveBras(const PointCinematique& bras, double angleCame);
    double VitessePeripherique() const;
    double PasDeveloppe() const;
    double PenteRainure(int i) const;
    RainureBras RainureOscillante(int i) const;
    Courbure CourbureCentre(int i, FormeCourbure forme, double w, double w2) const;

    // The extremes between the rows. Each moving segment as the kinematics walked it: its
    // law alone (row 0 of its own table, as the engine prepared it) or the law point file,
    // the points before it, its span and its rows.
    struct SegmentParcouru {
        int k = 0;
        double debut = 0, duree = 0;
        int premier = 0, lignes = 0;
        bool fichier = false;
        EvaluationLoi loi;
    };
    std::vector<SegmentParcouru> parcourus;
    // The motion of a point anywhere on a segment (x from 0 to 1), by the kinematics' formulas.
    struct MouvementExact {
        PointCinematique bras;
        double position = 0, vitesse = 0, acceleration = 0;
        double cosBras = 1, sinBras = 0;
    };
    // And the tangent of a disc cam's roller-centre curve there, as the profile takes it.
    struct TangenteExacte {
        double anglePression = 0, angle = 0, cosA = 0, sinA = 1, mouvement = 0, dr = 0, rdt = 0;
    };
    struct Sommet {
        double valeur, x;
        const SegmentParcouru* segment;
    };
    // The motion of row j as the kinematics left it in the arrays.
    MouvementExact MouvementLigne(int j) const;
    // How fast the roller turns on its pin (rpm, not rounded), rolling without slip on its
    // cam: its centre runs along the roller-centre curve on the cam at |q'| w, so it turns
    // at |q'| w / Rg against the cam; the pin's own turning against the cam is taken off.
    // `flanc`: on a drum with an arm, the sign of the load on the groove's wall (which flank
    // bears); 0 where it is not known or nothing bears.
    double VitesseGaletDe(const MouvementExact& m, int flanc = 0) const;
    double VitesseGaletLigne(int j) const
    {
        return VitesseGaletDe(MouvementLigne(j),
                              static_cast<size_t>(j) < flancsGalet.size() ? flancsGalet[static_cast<size_t>(j)] : 0);
    }
    // The flank that bears at each row, once the forces know it (a drum with an arm).
    std::vector<int> flancsGalet;
    // A drum with an arm: the directions of the wall's contact and the moment M (N m) the
    // arm needs at O1, for an arm in the motion `bras`.
    struct ChargeParoi {
        Directions d;
        double M;
    };
    ChargeParoi ChargeParoiBras(const PointCinematique& bras) const;
    // The sign of the wall's force on a drum with an arm, from the load the arm needs.
    int FlancRainureBras(const PointCinematique& bras) const;
    // The rows' roller speeds, not made whole (MoyenneGalet), for the search between them.
    std::vector<double> vitessesGalet;
    // Each row's signed radius of curvature, for the undercut check between the rows.
    std::vector<double> rayonsLignes;
    void NoteSegment(int k, double debut, double duree, int premier, int lignes);
    PointCinematique LoiExacte(const SegmentParcouru& s, double x) const;
    MouvementExact Mouvement(const SegmentParcouru& s, double x) const;
    // An arm of length L whose angle is the segment's plus `decalage` degrees.
    MouvementExact MouvementBras(const SegmentParcouru& s, double x, double L, double decalage) const;
    TangenteExacte TangenteMouvement(const MouvementExact& m) const { return TangenteMouvement(m, passe.LongueurBras); }
    TangenteExacte TangenteMouvement(const MouvementExact& m, double L) const;
    // The contact's directions there, as the profile takes them at a row (DirectionsBras).
    static Directions DirectionsExactes(const TangenteExacte& t)
    {
        const Vecteur tangente = t.dr != 0 || t.rdt != 0 ? Vecteur{t.cosA, t.sinA} : Vecteur{0, 0};
        return moteurcame::DirectionsBras(tangente, {std::cos(t.mouvement), std::sin(t.mouvement)}, t.anglePression, t.mouvement);
    }
    // A conjugate pair's roller G1 or G2 at row i: its contact's directions from its arm's
    // motion at the row, as the rows hold it after the roller's pass.
    Directions DirectionsGalet(int i, int galet) const
    {
        const size_t j = static_cast<size_t>(i);
        const PointLoi& p = res.PointsLoi[j];
        const bool g2 = galet == 2;
        MouvementExact m;
        m.bras = g2 ? res.PointsAngulaires[j] : res.PointsAngulairesConjugues[j];
        const double t = (g2 ? p.AngleBrasSuiveur : p.AngleBrasGuide) * std::numbers::pi / 180;
        m.cosBras = std::cos(t);
        m.sinBras = std::sin(t);
        m.position = g2 ? p.RayonSuiveur : p.RayonGuide;
        const double L = g2 ? came->LongueurBrasSuiveur : came->LongueurBrasGuide;
        // The roller's radial speed (m/s), as the kinematics gives it.
        m.vitesse = -(L / m.position) * (came->PivotY * m.cosBras - came->PivotX * m.sinBras) / 1000 * m.bras.Vitesse;
        return DirectionsExactes(TangenteMouvement(m, L));
    }

    double RayonCourbureExact(const SegmentParcouru& s, double x) const;
    // The stretches of cam rotation (degrees) where the roller cannot follow its flank (the
    // undercut rule of ContreDepouille on the continuous roller-centre curve), with the text
    // that names the flank; `rayons` holds the rows' signed radii, infinite where none.
    struct EtendueContreDepouille {
        double debut, fin;
        int texte;
    };
    std::vector<EtendueContreDepouille> EtenduesContreDepouille(const std::vector<double>& rayons) const;

    // The smallest radius of curvature of the roller-centre curve between the rows: after
    // the curvature check, before the loads (every single cam type's forces step starts with it).
    void AffineCourbure();

    double AngleCameExact(const SegmentParcouru& s, double x) const { return (s.debut + x * s.duree) / came->PointsParDegre; }
    // A quantity at row j, ligne(j), and on a segment's exact motion at x (0 to 1),
    // exacte(segment, x): one search for every quantity, made for each where it is called,
    // so that the walks over the rows call nothing.
    // `hautes`, when given: each segment's highest row (PlusHauteLigne over rows 0 to its
    // last but one), by segment of `parcourus`, found beforehand.
    template <class Ligne, class Exacte>
    std::optional<Sommet> SommetEntreLignes(double maxi, Ligne ligne, Exacte exacte, const int* hautes = nullptr) const;
    template <class Ligne, class Exacte>
    bool AffineMaxi(double& maxi, double& position, Ligne ligne, Exacte exacte, const int* hautes = nullptr);
    template <class ForceCouple>
    void AffineForces(ForceCouple forceCouple);
    void AffineCinematique();
    void AffinePression();
    RainureBras RainureOscillanteDe(const PointCinematique& bras) const;
    std::optional<std::pair<double, double>> ParoiEntreTours() const;
};

// ---------------------------------------------------------------------------------------
// Extremes between the rows

// The highest peak of a quantity above `maxi` (the rows' largest), by score (the quantity
// or its size). Each sample that stands above its neighbours, within a tenth of the largest,
// has its peak estimated by the parabola through it and them; the peak the parabola puts
// highest is searched on the exact motion `exacte(segment, x)`, then every other whose
// estimate comes within 2 % of it. A later peak must pass the earlier by more than
// round-off: on a tie the earliest keeps it.
template <class Ligne, class Exacte>
std::optional<CalculCame::Sommet> CalculCame::SommetEntreLignes(double maxi, Ligne ligne, Exacte exacte,
                                                                const int* hautes) const
{
    using namespace moteurcame;
    constexpr int Echantillons = EchantillonsSegmentCourt;
    struct Candidat {
        const SegmentParcouru* segment;
        double a, b, c, fa, fb, fc, estime;
    };
    std::vector<Candidat> candidats;
    const double seuil = maxi - 0.1 * std::fabs(maxi);
    for (const SegmentParcouru& s : parcourus) {
        const int dernier = s.lignes - 1;
        const auto xLigne = [&](int r) { return r >= s.duree ? 1.0 : r / s.duree; };
        // The arrays hold the next segment's value at a shared last point: good enough to
        // look for peaks, not to search one.
        const auto rangee = [&](int r) { return static_cast<double>(ligne(s.premier + r)); };
        std::optional<double> fin;
        const auto propre = [&](int r) {
            if (r < dernier)
                return rangee(r);
            if (!fin)
                fin = exacte(s, xLigne(r));
            return *fin;
        };
        // Point i of points 0..n (places X, values F) about a peak: with its two neighbours,
        // or at an end with its one and the exact motion halfway (unless both ends of that
        // stretch fall below the threshold).
        const auto candidat = [&](int i, int n, auto X, auto F) {
            Candidat k{&s, 0, 0, 0, 0, 0, 0, 0};
            if (i == 0 || i == n) {
                const int gauche = i == 0 ? 0 : n - 1;
                k.a = X(gauche), k.c = X(gauche + 1);
                k.fa = F(gauche), k.fc = F(gauche + 1);
                if (std::max(k.fa, k.fc) < seuil)
                    return;
                k.b = (k.a + k.c) / 2;
                k.fb = exacte(s, k.b);
            } else {
                k.a = X(i - 1), k.b = X(i), k.c = X(i + 1);
                k.fa = F(i - 1), k.fb = F(i), k.fc = F(i + 1);
            }
            k.estime = std::max({k.fa, k.fb, k.fc});
            if (k.fb >= k.fa && k.fb >= k.fc) {
                // The parabola's top.
                const double d1 = k.b - k.a, d2 = k.b - k.c, e1 = k.fb - k.fc, e2 = k.fb - k.fa;
                const double den = d1 * e1 - d2 * e2;
                if (den != 0) {
                    const double x = k.b - 0.5 * (d1 * d1 * e1 - d2 * d2 * e2) / den;
                    const double la = (x - k.b) * (x - k.c) / ((k.a - k.b) * (k.a - k.c));
                    const double lb = (x - k.a) * (x - k.c) / ((k.b - k.a) * (k.b - k.c));
                    const double lc = (x - k.a) * (x - k.b) / ((k.c - k.a) * (k.c - k.b));
                    const double sommet = k.fa * la + k.fb * lb + k.fc * lc;
                    if (std::isfinite(sommet))
                        k.estime = std::max(k.estime, sommet);
                }
            }
            candidats.push_back(k);
        };
        // Every pas-th row (32 to 63 of them), a peak among them climbed to its own row; or
        // the exact samples of a short segment.
        double xs[Echantillons * 2 + 2], vs[Echantillons * 2 + 2];
        int rs[Echantillons * 2 + 2], nombre = -1;
        EchantillonneSegment(s, std::max(1, dernier / Echantillons), [&](double x, int r) {
            xs[++nombre] = x;
            vs[nombre] = r >= 0 ? rangee(r) : exacte(s, x);
            rs[nombre] = r;
        });
        int rAvant = -1;
        int lignesVues[Echantillons * 2 + 2], nombreVues = 0;
        Saillants(nombre, [&](int q) { return vs[q]; }, [&](int q) {
            if (!(vs[q] >= seuil))
                return;
            if (rs[q] < 0)
                return candidat(q, nombre, [&](int i) { return xs[i]; }, [&](int i) { return vs[i]; });
            int r = rs[q];
            while (r < dernier && rangee(r + 1) > rangee(r))
                ++r;
            while (r > 0 && rangee(r - 1) > rangee(r))
                --r;
            if (r != rAvant) {
                candidat(r, dernier, xLigne, propre);
                lignesVues[nombreVues++] = r;
            }
            rAvant = r;
        });
        // The segment's highest row too, wherever the samples stood: a peak narrower than
        // their step shows on its rows alone, the samples about it far below it.
        if (dernier >= 1) {
            auto [haute, valeurHaute] = hautes ? std::pair{hautes[&s - parcourus.data()], 0.0} : PlusHauteLigne(dernier, rangee);
            if (hautes)
                valeurHaute = rangee(haute);
            if (propre(dernier) > valeurHaute) {
                valeurHaute = propre(dernier);
                haute = dernier;
            }
            if (valeurHaute >= seuil && std::find(lignesVues, lignesVues + nombreVues, haute) == lignesVues + nombreVues)
                candidat(haute, dernier, xLigne, propre);
        }
    }
    if (candidats.empty())
        return std::nullopt;
    const auto cherche = [&](const Candidat& k) {
        Sommet m{k.fb, k.b, k.segment};
        if (k.fa > m.valeur)
            m = {k.fa, k.a, k.segment};
        if (k.fc > m.valeur)
            m = {k.fc, k.c, k.segment};
        if (k.fb >= k.fa && k.fb >= k.fc) {
            const auto [x, fx] =
                MaximumBrent(k.a, k.b, k.c, k.fa, k.fb, k.fc, [&](double u) { return exacte(*k.segment, u); });
            if (fx > m.valeur)
                m = {fx, x, k.segment};
        }
        return m;
    };
    const auto plusHaut = std::max_element(candidats.begin(), candidats.end(),
                                           [](const Candidat& u, const Candidat& v) { return u.estime < v.estime; });
    const Sommet premier = cherche(*plusHaut);
    std::optional<Sommet> meilleur;
    double haut = maxi;
    for (auto k = candidats.begin(); k != candidats.end(); ++k) {
        if (k != plusHaut && !(k->estime > premier.valeur * 0.98))
            continue;
        const Sommet m = k == plusHaut ? premier : cherche(*k);
        if (m.valeur > haut + 1e-12 * std::fabs(haut)) {
            haut = m.valeur;
            meilleur = m;
        }
    }
    return meilleur;
}

// Raises maxi (and its position, the cam angle where it stands) to the peak between the rows.
template <class Ligne, class Exacte>
bool CalculCame::AffineMaxi(double& maxi, double& position, Ligne ligne, Exacte exacte, const int* hautes)
{
    const std::optional<Sommet> sommet = SommetEntreLignes(maxi, ligne, exacte, hautes);
    if (!sommet)
        return false;
    maxi = sommet->valeur;
    position = AngleCameExact(*sommet->segment, sommet->x);
    return true;
}

// The largest contact force and cam torque between the rows: `forceCouple(segment, x)`
// gives both by the force step's own formulas.
template <class ForceCouple>
void CalculCame::AffineForces(ForceCouple forceCouple)
{
    if (parcourus.empty())
        return;
    const PointLoi* loi = res.PointsLoi.data();
    // Each segment's highest row of both, in one walk over its rows.
    const size_t nombre = parcourus.size();
    std::vector<int> hautes(2 * nombre, 0);
    for (size_t i = 0; i < nombre; ++i) {
        const SegmentParcouru& s = parcourus[i];
        if (s.lignes - 1 < 1)
            continue;
        int lignes[2];
        moteurcame::PlusHautesLignes(s.lignes - 1, [&](int r, double (&v)[2]) {
            v[0] = std::fabs(loi[s.premier + r].Force);
            v[1] = std::fabs(loi[s.premier + r].Couple);
        }, lignes);
        hautes[i] = lignes[0];
        hautes[nombre + i] = lignes[1];
    }
    AffineMaxi(res.ForceMaxi, res.PositionForceMaxi, [loi](int j) { return std::fabs(loi[j].Force); },
               [&](const SegmentParcouru& s, double x) { return std::fabs(forceCouple(s, x).first); }, hautes.data());
    AffineMaxi(res.CoupleMaxi, res.PositionCoupleMaxi, [loi](int j) { return std::fabs(loi[j].Couple); },
               [&](const SegmentParcouru& s, double x) { return std::fabs(forceCouple(s, x).second); },
               hautes.data() + nombre);
}

// The small helpers the steps of several files call in their loops.

// The cam's turning speed (rad/s): the cam turns uniformly, so a derivative in time over
// it is the derivative per radian of cam rotation.
inline double CalculCame::VitesseAngulaireCame() const { return came->VitesseCame * std::numbers::pi / 30; }

// Point index of row i of a segment starting at offset n (a fraction only when the spans
// were not made whole); -1 beyond the arrays.
inline int CalculCame::IndicePoint(double n, int i) const
{
    const double j = moteurcame::ArrondiPair(n + i);
    return j <= res.NbPoints ? static_cast<int>(j) : -1;
}

// Gravity along the dial's direction (AngleMontage, degrees, counter-clockwise from +x,
// y up), 9.81 m/s^2: its x and y components.
inline double CalculCame::GraviteX() const { return 9.81 * std::cos(came->AngleMontage * std::numbers::pi / 180); }
inline double CalculCame::GraviteY() const { return 9.81 * std::sin(came->AngleMontage * std::numbers::pi / 180); }

// The direction the roller centre moves when the arm angle grows (perpendicular to the
// arm), seen from the roller centre's radius vector, for an arm of length L (mm) pivoted at
// (PivotX, PivotY) whose direction t (AnglePO1A included) has the cosine c and sine s: the
// roller centre lies at pivot - L (cos t, sin t). The angle's cosine and sine times one length.
inline moteurcame::Vecteur CalculCame::VecteurMouvementBras(double L, double c, double s) const
{
    const double cx = came->PivotX - L * c, cy = came->PivotY - L * s;
    const double mx = s, my = -c;
    return {mx * cx + my * cy, -mx * cy + my * cx};
}

// The tangent of the roller-centre curve on the cam at point i, from the motion itself:
// the change of radius and the arc r dt the centre sweeps per radian of cam rotation, both
// times r (only their direction is wanted). `parW` is the inverse of the cam's speed
// (rad/s). A swinging arm's centre also turns about the cam centre as the arm swings: with v
// its place seen from the cam centre (arm L at pivot), v' = L dtheta (-sin, cos), the
// radius changes by v.v'/r and the arc by (r^2 + v x v')/r.
inline moteurcame::Vecteur CalculCame::TangenteCentre(int i, double parW, bool oscillant) const
{
    const PointLoi& point = res.PointsLoi[static_cast<size_t>(i)];
    const double r = point.Position, dr = point.Vitesse * 1000 * parW;
    if (!oscillant)
        return {dr, r};
    const PointProfil& pp = res.PointsProfil[static_cast<size_t>(i)];
    const double L = passe.LongueurBras, c = pp.CosBras, s = pp.SinBras;
    const double dtheta = res.PointsAngulaires[static_cast<size_t>(i)].Vitesse * parW;
    return {dr * r, r * r + L * dtheta * (L - came->PivotX * c - came->PivotY * s)};
}

// The unit vector of a swinging arm's roller motion: VecteurMouvementBras over its
// length, which is the roller centre's distance r from the cam centre (the motion's unit
// direction turned into the frame of the radius vector).
inline moteurcame::Vecteur CalculCame::UniteMouvementBras(double L, double c, double s, double r) const
{
    const Vecteur m = VecteurMouvementBras(L, c, s);
    const double ir = 1 / r;
    return {m.x * ir, m.y * ir};
}

inline void CalculCame::EleveForces(const PointLoi& point)
{
    moteurcame::Eleve(point.Force, res.ForceMaxi, res.PositionForceMaxi, point.AngleCame);
    moteurcame::Eleve(point.Couple, res.CoupleMaxi, res.PositionCoupleMaxi, point.AngleCame);
}

// The extremes every kinematics counts, point after point as the walk goes.
inline void CalculCame::EleveCinematique(const PointLoi& point)
{
    moteurcame::Eleve(point.Vitesse, res.VitesseMaxi, res.PositionVitesseMaxi, point.AngleCame);
    moteurcame::Eleve(point.Acceleration, res.AccelerationMaxi, res.PositionAccelerationMaxi, point.AngleCame);
}

inline void CalculCame::EleveBras(const PointCinematique& bras, double angleCame)
{
    moteurcame::Eleve(bras.Vitesse, res.VitesseAngulaireMaxi, res.PositionVitesseAngulaireMaxi, angleCame);
    moteurcame::Eleve(bras.Acceleration, res.AccelerationAngulaireMaxi, res.PositionAccelerationAngulaireMaxi, angleCame);
}

inline double CalculCame::VitessePeripherique() const { return 2 * came->VitesseCame * std::numbers::pi / 60 * came->DiametreCylindre / 2 / 1000; }

inline moteurcame::RainureBras CalculCame::RainureOscillante(int i) const
{
    return RainureOscillanteDe(res.PointsAngulaires[static_cast<size_t>(i)]);
}

inline moteurcame::RainureBras CalculCame::RainureOscillanteDe(const PointCinematique& bras) const
{
    const double theta = bras.Position * std::numbers::pi / 180;
    const double L = passe.LongueurBras;
    const double RO = came->DiametreCylindre / 2 * came->VitesseCame * 2 * std::numbers::pi / 60; // mm/s
    const double autour = RO - L * bras.Vitesse * std::sin(theta);
    const double axial = L * bras.Vitesse * std::cos(theta);
    const double v = std::hypot(autour, axial);
    return {std::atan2(axial, autour), v > 0 ? RO * std::cos(theta) / v : std::cos(theta),
            L * std::cos(theta) - came->PivotX, v > 0 ? axial / v : 0};
}
