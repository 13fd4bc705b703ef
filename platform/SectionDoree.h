// The least of a function between two bounds, by golden section: the refinement of an
// extreme between two sampled rows, which every calculation that tabulates a motion needs.
#pragma once

#include <cmath>

struct EncadrementMinimum {
    double a = 0, b = 0; // the bracket left
    double valeur = 0;   // the least value met at its two inner points
    double x = 0;        // where it was met
};

// Narrows [a, b] around the least of f while `large(a, b)`, `passes` times at most; f is
// taken to have one least value there.
template <class F, class Large>
EncadrementMinimum MinimumSectionDoree(F&& f, double a, double b, int passes, Large&& large)
{
    const double r = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - r * (b - a), x2 = a + r * (b - a);
    double f1 = f(x1), f2 = f(x2);
    for (int n = 0; n < passes && large(a, b); ++n) {
        if (f1 <= f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - r * (b - a);
            f1 = f(x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + r * (b - a);
            f2 = f(x2);
        }
    }
    return {a, b, f1 < f2 ? f1 : f2, f1 < f2 ? x1 : x2};
}
