// Points rounded to cents without the maths library: the same as std::round
// and std::llround on every kind of value points can take.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/util/rounding.h"

TEST(RoundToWhole, AgreesWithStdRound)
{
    const double edges[] = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                            4503599627370495.5, 4503599627370496.0, 9007199254740993.0, 1e11 + 0.5, 12.345 * 100,
                            0.1 * 3 * 100, 1e15 + 0.25};
    for (const double x : edges)
        EXPECT_EQ(RoundToWhole(x), std::round(x)) << x;
    std::mt19937_64 random(20261226);
    std::uniform_real_distribution<double> points(0, 1e9);
    for (int i = 0; i < 100000; ++i) {
        const double p = points(random);
        const double cents = p * 100;
        ASSERT_EQ(RoundToWhole(cents), std::round(cents)) << p;
        ASSERT_EQ(Cents(p), std::llround(cents)) << p;
        // Points with two decimals, the halves above all.
        const double twoDecimals = std::floor(p) + (i % 200) / 200.0;
        ASSERT_EQ(Cents(twoDecimals), std::llround(twoDecimals * 100)) << twoDecimals;
    }
}
