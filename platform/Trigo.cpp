#include "Trigo.h"

namespace trigo {

namespace {

// The same operations as SinCos and Atan2 in Trigo.h, in the same order, with every branch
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

bool AvecAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// True when some value is one SinCos or Atan2 hands to the library.
[[gnu::target("avx2")]] bool SinCosAvx2(const double* __restrict x, double* __restrict s, double* __restrict c,
                                        std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        SinCosSansBranche(x[i], s[i], c[i]);
    long horsReduction = 0;
    for (std::size_t i = 0; i < n; ++i)
        horsReduction += std::fabs(x[i]) < LimiteReduction ? 0 : 1;
    return horsReduction > 0;
}

[[gnu::target("avx2")]] bool Atan2Avx2(const double* __restrict y, const double* __restrict x,
                                       double* __restrict a, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        a[i] = Atan2SansBranche(y[i], x[i]);
    long speciaux = 0;
    for (std::size_t i = 0; i < n; ++i)
        speciaux += etapes::Atan2Particulier(std::fabs(x[i]), std::fabs(y[i])) ? 1 : 0;
    return speciaux > 0;
}

} // namespace

void SinCosLot(const double* x, double* s, double* c, std::size_t n)
{
    if (!AvecAvx2()) {
        for (std::size_t i = 0; i < n; ++i)
            SinCos(x[i], s[i], c[i]);
        return;
    }
    if (!SinCosAvx2(x, s, c, n))
        return;
    for (std::size_t i = 0; i < n; ++i)
        if (!(std::fabs(x[i]) < LimiteReduction))
            SinCos(x[i], s[i], c[i]);
}

void Atan2Lot(const double* y, const double* x, double* a, std::size_t n)
{
    if (!AvecAvx2()) {
        for (std::size_t i = 0; i < n; ++i)
            a[i] = Atan2(y[i], x[i]);
        return;
    }
    if (!Atan2Avx2(y, x, a, n))
        return;
    for (std::size_t i = 0; i < n; ++i)
        if (etapes::Atan2Particulier(std::fabs(x[i]), std::fabs(y[i])))
            a[i] = std::atan2(y[i], x[i]);
}

} // namespace trigo
