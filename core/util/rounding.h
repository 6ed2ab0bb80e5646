#ifndef TELK_UTIL_ROUNDING_H
#define TELK_UTIL_ROUNDING_H

// Rounding of points to cents, done here in plain arithmetic so that
// telk-cli needs nothing of the maths library (not mapping it keeps a short
// run's start shorter).

// x rounded to the nearest whole number, halves away from zero: what
// std::round gives, for every x points can reach (below 2^63 in size).
inline double RoundToWhole(double x)
{
    constexpr double kAllWhole = 4503599627370496.0; // 2^52: from here on every double is whole
    if (!(x > -kAllWhole && x < kAllWhole))
        return x;
    const double whole = static_cast<double>(static_cast<long long>(x)); // toward zero
    const double rest = x - whole;                                       // exact below 2^52
    if (rest >= 0.5)
        return whole + 1;
    if (rest <= -0.5)
        return whole - 1;
    return whole;
}

// Points as a whole number of cents, as std::llround(points * 100).
inline long long Cents(double points) { return static_cast<long long>(RoundToWhole(points * 100)); }

#endif
