// SPDX-License-Identifier: MIT
#pragma once
// Integer arithmetic with the rounding rules the layout relies on, free of
// overflow: products are formed in 64 bits.
#include <climits>
#include <cmath>
#include <cstdint>

namespace leaves {

// Nearest integer, ties to the even neighbour, saturated to the int range.
inline int RoundEven(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);  // default rounding mode: ties to even
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

// Nearest integer, halves away from zero, saturated to the int range.
inline int RoundAway(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

// Toward zero, saturated to the int range.
inline int TruncInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

inline int SaturateInt(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// a * b / c with a 64-bit product, the quotient rounded to nearest with halves
// away from zero; -1 when c is 0.
inline int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    const int64_t ac = c < 0 ? -static_cast<int64_t>(c) : c;
    const int64_t ap = p < 0 ? -p : p;
    int64_t q = (ap + ac / 2) / ac;
    if ((p < 0) != (c < 0)) q = -q;
    return SaturateInt(q);
}

inline int Max(int a, int b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }

}  // namespace leaves
