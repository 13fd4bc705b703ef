// Sine, cosine and arc tangent for the cam calculation's inner loops: every point of a cam
// needs several, and the C library's calls were half the calculation's time. One value at
// a time, and over arrays (SinCosLot, Atan2Lot), four or eight values at a time where the
// processor has AVX2 or AVX-512, to the same bits as one at a time. All of them are
// compiled in Trigo.cpp alone, under its options (no fused multiply-add), never inlined
// into a unit built with other ones: the bits are the same on every processor. Largest errors measured against long
// double over 61 million random values: sine and cosine 1.56 units in the last place for
// |x| < 7 (the angles a cam meets), 2.42 out to 1e6; arc tangent 1.66. Beyond 1e6 (or for
// infinities, NaN) the library's own functions answer.
#pragma once

#include <cstddef>

namespace trigo {

// Beyond it the reduction by quarter turns is no longer exact: the library answers.
inline constexpr double LimiteReduction = 1.0e6;

// Sine and cosine of x (radians); a zero keeps its sign in the sine.
void SinCos(double x, double& s, double& c);

// Angle of the vector (x, y) from the x axis, in [-pi, pi], as std::atan2.
double Atan2(double y, double x);

// s[i], c[i] = SinCos(x[i]) for i < n; Atan2Lot: a[i] = Atan2(y[i], x[i]). The arrays do
// not overlap.
void SinCosLot(const double* x, double* s, double* c, std::size_t n);
void Atan2Lot(const double* y, const double* x, double* a, std::size_t n);

// The array forms at a given width of vectors, in doubles: 1, 4 (AVX2) or 8 (AVX-512);
// false, nothing written, for a width wider than VoiesLots(): the processor's widest,
// which the environment's TORNAVEL_VOIES_TRIGO (1 or 4) can only narrow (for the
// benchmarks). The forms above use VoiesLots(). For the tests, which hold every width to
// the same bits.
int VoiesLots();
bool SinCosLotEn(int voies, const double* x, double* s, double* c, std::size_t n);
bool Atan2LotEn(int voies, const double* y, const double* x, double* a, std::size_t n);

} // namespace trigo
