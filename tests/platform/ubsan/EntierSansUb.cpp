// Int() on values beyond int, built with the undefined-behaviour sanitizer set to stop at
// the first report: a float-to-int conversion out of range would end the run.
#include "platform/Nombres.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(IntSansComportementIndefini, ValeursHorsDesEntiers)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {inf, -inf, std::nan(""), 1e308, -1e308, 1e20, -1e20, 2147483648.0, -2147483649.0})
        EXPECT_GE(Int(v), std::numeric_limits<int>::min()) << v; // reaching this line is the test
    EXPECT_EQ(Int(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Int(std::nan("")), 0);
}
