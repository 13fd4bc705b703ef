// Sines, cosines and arc tangents worked out in a unit built with other options than the
// trigonometry's own (optimised, fused multiply-adds allowed, a function built for
// processors that have them) must still be the bits of the array forms, which every
// processor computes alike.
#include "platform/Trigo.h"
#include "support/TrigoAutresOptions.h"

#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <vector>

namespace {

bool MemesBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(TrigonometrieAutresOptions, LesMemesBitsQueLesLots)
{
    std::mt19937_64 alea(13);
    std::uniform_real_distribution<double> tirage(-7, 7);
    ValeursTrigo v;
    for (int i = 0; i < 20000; ++i) {
        v.x.push_back(tirage(alea));
        v.y.push_back(tirage(alea));
    }
    const size_t n = v.x.size();
    std::vector<double> s(n), c(n), a(n);
    trigo::SinCosLot(v.x.data(), s.data(), c.data(), n);
    trigo::Atan2Lot(v.y.data(), v.x.data(), a.data(), n);
    const bool fma = __builtin_cpu_supports("fma");
    for (bool avecFma : {false, true}) {
        if (avecFma && !fma)
            continue; // this processor cannot run the unit built for them
        v.s.assign(n, 0);
        v.c.assign(n, 0);
        v.a.assign(n, 0);
        avecFma ? TrigoUneParUneAvecFma(v) : TrigoUneParUne(v);
        size_t ecarts = 0;
        for (size_t i = 0; i < n; ++i)
            ecarts += !MemesBits(v.s[i], s[i]) + !MemesBits(v.c[i], c[i]) + !MemesBits(v.a[i], a[i]);
        EXPECT_EQ(ecarts, 0u) << (avecFma ? "with" : "without") << " fused multiply-adds";
    }
}

} // namespace
