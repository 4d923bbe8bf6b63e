// SPDX-License-Identifier: MIT
#include "data/Decimal.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <array>
#include <limits>

namespace leaves {

namespace {

using Wide = __int128;

// Does decimal arithmetic on 64-bit units, with every intermediate result in 128 bits. Operands of
// different scales are first brought to the larger one by Align, digits are dropped only through
// DivideRounded, and Narrow takes each result back to 64 bits or throws. Powers holds the factors
// for moving between scales, so an index into it must stay within 0 to MaxScale, which the
// constructor and the methods that take a scale check.
constexpr std::array<std::int64_t, TDecimal::MaxScale + 1> Powers = [] {
    std::array<std::int64_t, TDecimal::MaxScale + 1> p{};
    p[0] = 1;
    // 10^18 is the largest power of ten that a signed 64-bit integer holds, so MaxScale cannot
    // grow without a wider type here.
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

[[noreturn]] void TooLarge() {
    throw Exception(QCoreApplication::translate("LeavesData", "A decimal result is too large: it has more than 18 digits."));
}

std::int64_t Narrow(Wide value) {
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min()) TooLarge();
    return static_cast<std::int64_t>(value);
}

// value / divisor, rounded half away from zero.
Wide DivideRounded(Wide value, Wide divisor) {
    // With the divisor made positive, only the value's sign matters below. The sign is taken from
    // value, not from quotient, which may be 0: -6 / 10 has quotient 0 and gives -1, and -15 / 10
    // gives -2.
    if (divisor < 0) value = -value, divisor = -divisor;
    const Wide quotient = value / divisor, remainder = value % divisor;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice >= divisor) return quotient + (value < 0 ? -1 : 1);
    return quotient;
}

// Both values in units of the larger scale; wide, so the scaling never overflows.
struct TAligned {
    Wide A, B;
    int Scale;
};
TAligned Align(const TDecimal& a, const TDecimal& b) {
    const int scale = std::max(a.Scale(), b.Scale());
    return {Wide(a.Units()) * Powers[std::size_t(scale - a.Scale())], Wide(b.Units()) * Powers[std::size_t(scale - b.Scale())],
            scale};
}

}  // namespace

TDecimal::TDecimal(std::int64_t units, int scale) : FUnits(units), FScale(scale) {
    if (scale < 0 || scale > MaxScale) TooLarge();
}

std::optional<TDecimal> TDecimal::Parse(QStringView text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    // The negative side reaches one unit further than the positive. Checking after each digit also
    // keeps units far from the 128-bit limit, however long the text is.
    const Wide limit = negative ? -Wide(std::numeric_limits<std::int64_t>::min()) : std::numeric_limits<std::int64_t>::max();
    Wide units = 0;
    int scale = 0, digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            // A nineteenth digit after the point is refused even when it is a zero; nothing is
            // rounded here.
            if (point && ++scale > MaxScale) return std::nullopt;
            units = units * 10 + (c - u'0');
            if (units > limit) return std::nullopt;
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text, a lone sign and a lone point, while "5." passes with scale 0.
    if (digits == 0) return std::nullopt;
    return TDecimal(static_cast<std::int64_t>(negative ? -units : units), scale);
}

QString TDecimal::ToString() const {
    const Wide units = FUnits;
    // Negated in 128 bits, since the smallest 64-bit value has no positive counterpart in its own
    // type.
    const Wide magnitude = units < 0 ? -units : units;
    QString digits = QString::number(static_cast<unsigned long long>(magnitude));
    if (FScale > 0) {
        // Pads so that a digit stands before the point: 5 units at scale 2 become "005", then
        // "0.05".
        if (digits.size() <= FScale) digits = QString(FScale - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - FScale, u'.');
    }
    return units < 0 ? u'-' + digits : digits;
}

// Units beyond 2^53 are rounded on the way to double, so the result is not for exact sums.
double TDecimal::ToDouble() const { return double(FUnits) / double(Powers[std::size_t(FScale)]); }

TDecimal TDecimal::Rescaled(int scale) const {
    if (scale < 0 || scale > MaxScale) TooLarge();
    if (scale >= FScale) return TDecimal(Narrow(Wide(FUnits) * Powers[std::size_t(scale - FScale)]), scale);
    return TDecimal(Narrow(DivideRounded(FUnits, Powers[std::size_t(FScale - scale)])), scale);
}

TDecimal operator+(const TDecimal& a, const TDecimal& b) {
    // The sum takes the larger scale: 0.1 + 0.25 is 10 + 25 = 35 units at scale 2. A fine scale
    // leaves little room: 10 plus a value of scale 18 already throws.
    const TAligned x = Align(a, b);
    return TDecimal(Narrow(x.A + x.B), x.Scale);
}

TDecimal operator-(const TDecimal& a, const TDecimal& b) {
    const TAligned x = Align(a, b);
    return TDecimal(Narrow(x.A - x.B), x.Scale);
}

TDecimal TDecimal::operator-() const { return TDecimal(Narrow(-Wide(FUnits)), FScale); }

TDecimal operator*(const TDecimal& a, const TDecimal& b) {
    Wide product = Wide(a.Units()) * Wide(b.Units());
    int scale = a.Scale() + b.Scale();
    if (scale > TDecimal::MaxScale) {
        // Two scales add up to 36 at most, so the index stays within Powers.
        product = DivideRounded(product, Powers[std::size_t(scale - TDecimal::MaxScale)]);
        scale = TDecimal::MaxScale;
    }
    return TDecimal(Narrow(product), scale);
}

TDecimal TDecimal::DividedBy(std::int64_t divisor, int scale) const {
    if (divisor == 0) throw Exception(QCoreApplication::translate("LeavesData", "A decimal is divided by zero."));
    if (scale < 0 || scale > MaxScale) TooLarge();
    // One rounding only: the units are scaled up, or the divisor is, to reach
    // the target scale (a 128-bit product holds either).
    Wide units = FUnits, by = divisor;
    // For example 0.98 / 2 at scale 0 is 98 / 200, which rounds to 0; rounding 0.98 to 1 first
    // would give 0.5 and then 1.
    if (scale >= FScale) units *= Powers[std::size_t(scale - FScale)];
    else by *= Powers[std::size_t(FScale - scale)];
    return TDecimal(Narrow(DivideRounded(units, by)), scale);
}

std::strong_ordering operator<=>(const TDecimal& a, const TDecimal& b) {
    // Compared without Narrow, so a comparison never throws, however far apart the scales are.
    const TAligned x = Align(a, b);
    return x.A <=> x.B;
}

}  // namespace leaves
