/*
 * Fills s and c with SinCos(x) and a with Atan2(y, x), index by index; y, s, c and a must be at
 * least as long as x. The second copy is compiled for processors with fma.
 */
#include "TrigoAutresOptions.h"

#include "platform/Trigo.h"

namespace {

inline void UneParUne(ValeursTrigo& v)
{
    for (size_t i = 0; i < v.x.size(); ++i) {
        trigo::SinCos(v.x[i], v.s[i], v.c[i]);
        v.a[i] = trigo::Atan2(v.y[i], v.x[i]);
    }
}

} // namespace

void TrigoUneParUne(ValeursTrigo& v) { UneParUne(v); }

[[gnu::target("fma")]] void TrigoUneParUneAvecFma(ValeursTrigo& v)
{
    for (size_t i = 0; i < v.x.size(); ++i) {
        trigo::SinCos(v.x[i], v.s[i], v.c[i]);
        v.a[i] = trigo::Atan2(v.y[i], v.x[i]);
    }
}
