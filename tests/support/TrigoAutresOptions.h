// Sines, cosines and arc tangents worked out in a unit built with other options than the
// trigonometry's own: optimised, contractions into fused multiply-adds allowed.
#pragma once

#include <vector>

struct ValeursTrigo {
    std::vector<double> x, y, s, c, a;
};

// s, c = SinCos(x), a = Atan2(y, x), one value at a time; the second form is built for
// processors that have fused multiply-adds (to call only where __builtin_cpu_supports("fma")).
void TrigoUneParUne(ValeursTrigo& v);
void TrigoUneParUneAvecFma(ValeursTrigo& v);
