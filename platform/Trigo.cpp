#include "Trigo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace trigo {

// x reduced by a whole number q of quarter turns, the quarter turn in three parts whose
// products with q are exact for |q| < 2^20 (Cody and Waite).
inline constexpr double DeuxSurPi = 0.63661977236758134308;
inline constexpr double QuartTour1 = 1.57079632673412561417e+00;
inline constexpr double QuartTour2 = 6.07710050630396597660e-11;
inline constexpr double QuartTour3 = 2.02226624879595063154e-21;

// What the one-value and the array forms share, step by step.
namespace etapes {

// The nearest whole number q of quarter turns to x (by the 2^52 + 2^51 shift: no library
// call, ties to even), and the rest r = x - q pi/2.
inline void Quarts(double x, double& q, double& r)
{
    constexpr double Decalage = 6755399441055744.0;
    q = (x * DeuxSurPi + Decalage) - Decalage;
    r = ((x - q * QuartTour1) - q * QuartTour2) - q * QuartTour3;
}

// Sine and cosine of r in [-pi/4, pi/4] (Moshier's polynomials).
inline void SinCosReduits(double r, double& s, double& c)
{
    const double z = r * r;
    s = r
        + r * z
              * ((((((1.58962301576546568060E-10 * z - 2.50507477628578072866E-8) * z + 2.75573136213857245213E-6) * z
                    - 1.98412698295895385996E-4)
                       * z
                   + 8.33333333332211858878E-3)
                  * z)
                 - 1.66666666666666307295E-1);
    c = 1.0 - 0.5 * z
        + z * z
              * (((((-1.13585365213876817300E-11 * z + 2.08757008419747316778E-9) * z - 2.75573141792967388112E-7) * z
                   + 2.48015872888517045348E-5)
                      * z
                  - 1.38888888888730564116E-3)
                     * z
                 + 4.16666666666665929218E-2);
}

// The part of pi/4 a double leaves out.
inline constexpr double ResteQuart = 3.061616997868382943065E-17;
inline constexpr double PiSur4 = std::numbers::pi / 4, PiSur2 = std::numbers::pi / 2, Pi = std::numbers::pi;

// Arc tangent of z in [0, 1] when `grand` (z above 0.66) is false, else of the z0 that
// gave z = (z0 - 1) / (z0 + 1): a rational approximation in z^2 (Moshier's).
inline double ArcTangenteReduite(double z, bool grand)
{
    constexpr double P0 = -8.750608600031904122785E-1, P1 = -1.615753718733365076637E1,
                     P2 = -7.500855792314704667340E1, P3 = -1.228866684490136173410E2,
                     P4 = -6.485021904942025371773E1;
    constexpr double Q0 = 2.485846490142306297962E1, Q1 = 1.650270098316988542046E2,
                     Q2 = 4.328810604912902668951E2, Q3 = 4.853903996359136964868E2,
                     Q4 = 1.945506571482613964425E2;
    const double z2 = z * z;
    const double p = z2 * ((((P0 * z2 + P1) * z2 + P2) * z2 + P3) * z2 + P4)
                     / (((((z2 + Q0) * z2 + Q1) * z2 + Q2) * z2 + Q3) * z2 + Q4);
    return (grand ? PiSur4 : 0.0) + (z * p + z + (grand ? ResteQuart : 0.0));
}

// The arc tangent of the smaller over the larger of |y|, |x| (`echange` when |y| is the
// larger) carried into the quadrant of (x, y).
inline double Quadrant(double a, bool echange, double x, double y)
{
    a = echange ? (PiSur2 - a) + 2 * ResteQuart : a;
    a = x < 0 ? (Pi - a) + 4 * ResteQuart : a;
    return std::copysign(a, y);
}

// The angles SinCos hands to the library: those the reduction cannot take, and the zeros,
// whose sign the sine keeps.
inline bool SinCosParticulier(double x)
{
    return !(std::fabs(x) < LimiteReduction) || x == 0;
}

// The vectors Atan2 hands to the library: a zero vector, or one with a part that is not
// finite.
inline bool Atan2Particulier(double ax, double ay)
{
    return !(ax > 0 || ay > 0) || !(ax < INFINITY && ay < INFINITY);
}

} // namespace etapes

namespace {

// The same operations as SinCos and Atan2 below, in the same order, with every branch
// turned into a choice between two values, so that the compiler can work on four values
// at once; the values SinCos and Atan2 hand to the library are done again one by one.

[[gnu::always_inline]] inline void SinCosSansBranche(double x, double& s, double& c)
{
    double q, r, sp, cp;
    etapes::Quarts(x, q, r);
    etapes::SinCosReduits(r, sp, cp);
    // The quarter turn q modulo 4, 0 to 3, as a double.
    const double quart = q - 4.0 * std::floor(q * 0.25);
    const bool impair = quart == 1.0 || quart == 3.0;
    const double sq = impair ? cp : sp, cq = impair ? sp : cp;
    s = quart >= 2.0 ? -sq : sq;
    c = (quart == 1.0 || quart == 2.0) ? -cq : cq;
}

// Both reductions are worked out and one is kept.
[[gnu::always_inline]] inline double Atan2SansBranche(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool echange = ay > ax;
    const double z0 = (echange ? ax : ay) / (echange ? ay : ax);
    const bool grand = z0 > 0.66;
    const double zr = (z0 - 1) / (z0 + 1);
    return etapes::Quadrant(etapes::ArcTangenteReduite(grand ? zr : z0, grand), echange, x, y);
}

// The widest vectors the processor has: eight doubles (AVX-512), four (AVX2) or one. The
// environment's TORNAVEL_VOIES_TRIGO, 1 or 4, read once, can only narrow them: a benchmark
// then measures a narrower processor's width on a wider one (every width gives the same bits).
int VoiesProcesseur()
{
    static const int voies = [] {
        const int materiel = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") ? 8
                             : __builtin_cpu_supports("avx2")                                      ? 4
                                                                                                   : 1;
        const char* limite = std::getenv("TORNAVEL_VOIES_TRIGO");
        const int demandees = limite == nullptr            ? materiel
                              : std::strcmp(limite, "1") == 0 ? 1
                              : std::strcmp(limite, "4") == 0 ? 4
                                                              : materiel;
        return std::min(materiel, demandees);
    }();
    return voies;
}

// The loops of the array forms, compiled once per vector width. True when some value is
// one SinCos or Atan2 hands to the library.
[[gnu::always_inline]] inline bool SinCosVecteurs(const double* __restrict x, double* __restrict s,
                                                  double* __restrict c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        SinCosSansBranche(x[i], s[i], c[i]);
    long horsReduction = 0;
    for (std::size_t i = 0; i < n; ++i)
        horsReduction += etapes::SinCosParticulier(x[i]) ? 1 : 0;
    return horsReduction > 0;
}

[[gnu::always_inline]] inline bool Atan2Vecteurs(const double* __restrict y, const double* __restrict x,
                                                 double* __restrict a, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        a[i] = Atan2SansBranche(y[i], x[i]);
    long speciaux = 0;
    for (std::size_t i = 0; i < n; ++i)
        speciaux += etapes::Atan2Particulier(std::fabs(x[i]), std::fabs(y[i])) ? 1 : 0;
    return speciaux > 0;
}

[[gnu::target("avx2")]] bool SinCosAvx2(const double* __restrict x, double* __restrict s, double* __restrict c,
                                        std::size_t n)
{
    return SinCosVecteurs(x, s, c, n);
}

[[gnu::target("avx2")]] bool Atan2Avx2(const double* __restrict y, const double* __restrict x,
                                       double* __restrict a, std::size_t n)
{
    return Atan2Vecteurs(y, x, a, n);
}

// The 512-bit registers, not only the instructions: by default the compiler keeps to 256.
#if defined(__clang__)
#define CIBLE_AVX512 [[gnu::target("avx512f,avx512dq"), clang::min_vector_width(512)]]
#else
#define CIBLE_AVX512 [[gnu::target("avx512f,avx512dq,prefer-vector-width=512")]]
#endif
CIBLE_AVX512 bool SinCosAvx512(const double* __restrict x,
                                                                               double* __restrict s,
                                                                               double* __restrict c, std::size_t n)
{
    return SinCosVecteurs(x, s, c, n);
}

CIBLE_AVX512 bool Atan2Avx512(const double* __restrict y,
                                                                              const double* __restrict x,
                                                                              double* __restrict a, std::size_t n)
{
    return Atan2Vecteurs(y, x, a, n);
}

} // namespace

void SinCos(double x, double& s, double& c)
{
    if (etapes::SinCosParticulier(x)) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    double q, r, sp, cp;
    etapes::Quarts(x, q, r);
    etapes::SinCosReduits(r, sp, cp);
    const long quart = static_cast<long>(q) & 3;
    const double sq = (quart & 1) ? cp : sp, cq = (quart & 1) ? sp : cp;
    s = (quart & 2) ? -sq : sq;
    c = ((quart + 1) & 2) ? -cq : cq;
}

double Atan2(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    // Zeros and what is not finite keep the library's signs and limits.
    if (etapes::Atan2Particulier(ax, ay))
        return std::atan2(y, x);
    // Along an axis (a radius that does not change, over a dwell).
    if (ax == 0)
        return std::copysign(etapes::PiSur2, y);
    // z in [0, 1], brought near 0 above 0.66 by atan z = pi/4 + atan((z - 1) / (z + 1)).
    const bool echange = ay > ax;
    double z = echange ? ax / ay : ay / ax;
    const bool grand = z > 0.66;
    if (grand)
        z = (z - 1) / (z + 1);
    return etapes::Quadrant(etapes::ArcTangenteReduite(z, grand), echange, x, y);
}

int VoiesLots() { return VoiesProcesseur(); }

bool SinCosLotEn(int voies, const double* x, double* s, double* c, std::size_t n)
{
    if (!(voies == 1 || voies == 4 || voies == 8) || voies > VoiesProcesseur())
        return false;
    if (voies == 1) {
        for (std::size_t i = 0; i < n; ++i)
            SinCos(x[i], s[i], c[i]);
        return true;
    }
    const bool particuliers = voies == 8 ? SinCosAvx512(x, s, c, n) : SinCosAvx2(x, s, c, n);
    for (std::size_t i = 0; particuliers && i < n; ++i)
        if (etapes::SinCosParticulier(x[i]))
            SinCos(x[i], s[i], c[i]);
    return true;
}

bool Atan2LotEn(int voies, const double* y, const double* x, double* a, std::size_t n)
{
    if (!(voies == 1 || voies == 4 || voies == 8) || voies > VoiesProcesseur())
        return false;
    if (voies == 1) {
        for (std::size_t i = 0; i < n; ++i)
            a[i] = Atan2(y[i], x[i]);
        return true;
    }
    const bool particuliers = voies == 8 ? Atan2Avx512(y, x, a, n) : Atan2Avx2(y, x, a, n);
    for (std::size_t i = 0; particuliers && i < n; ++i)
        if (etapes::Atan2Particulier(std::fabs(x[i]), std::fabs(y[i])))
            a[i] = std::atan2(y[i], x[i]);
    return true;
}

void SinCosLot(const double* x, double* s, double* c, std::size_t n) { SinCosLotEn(VoiesProcesseur(), x, s, c, n); }

void Atan2Lot(const double* y, const double* x, double* a, std::size_t n) { Atan2LotEn(VoiesProcesseur(), y, x, a, n); }

} // namespace trigo
