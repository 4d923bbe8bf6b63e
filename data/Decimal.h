// SPDX-License-Identifier: MIT
#pragma once
// An exact decimal number: a 64-bit count of units of 10^-Scale. Sums of
// money stay exact to the cent however many rows are added; any result that
// does not fit raises an Exception rather than wrapping or rounding silently.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace leaves {

class TDecimal {
public:
    /// The most digits after the point a decimal keeps.
    static constexpr int MaxScale = 18;

    /// Zero.
    TDecimal() = default;
    /// Units x 10^-Scale; Scale from 0 to MaxScale.
    TDecimal(std::int64_t units, int scale);
    /// A whole number.
    static TDecimal FromInteger(std::int64_t value) { return TDecimal(value, 0); }
    /// "-1234.50", "+0.01", "12", ".5": an optional sign, digits with at most
    /// one point, at most MaxScale digits after it; the scale is the number of
    /// digits written after the point. Empty when the text is not such a number
    /// or does not fit.
    static std::optional<TDecimal> Parse(QStringView text);

    std::int64_t Units() const { return FUnits; }
    int Scale() const { return FScale; }
    /// The value with its scale's digits after the point: "-1234.50", "0.05", "12".
    QString ToString() const;
    double ToDouble() const;
    /// The same value with Scale digits after the point, rounded half away
    /// from zero when digits are dropped.
    TDecimal Rescaled(int scale) const;

    friend TDecimal operator+(const TDecimal& a, const TDecimal& b);
    friend TDecimal operator-(const TDecimal& a, const TDecimal& b);
    TDecimal operator-() const;
    TDecimal& operator+=(const TDecimal& b) { return *this = *this + b; }
    /// The exact product; its scale is the sum of both scales, rounded to MaxScale.
    friend TDecimal operator*(const TDecimal& a, const TDecimal& b);
    /// This divided by a whole number (an average), rounded half away from
    /// zero to Scale digits after the point.
    TDecimal DividedBy(std::int64_t divisor, int scale) const;

    /// Compare by value: 1.5 equals 1.50.
    friend std::strong_ordering operator<=>(const TDecimal& a, const TDecimal& b);
    friend bool operator==(const TDecimal& a, const TDecimal& b) { return (a <=> b) == 0; }

private:
    std::int64_t FUnits = 0;
    int FScale = 0;
};

}  // namespace leaves
