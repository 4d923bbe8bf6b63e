// SPDX-License-Identifier: MIT
#include "ValueOps.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <cmath>

namespace leaves {

namespace {

// Computes with, compares and sorts dynamically typed values. Calculate and CompareValues both
// settle nulls first, then sort the operands into the number kinds below and work in the widest
// one present: two integers stay integers, a real makes both real, and what remains is decimal.
// Values that are not numbers come last, where texts can be joined and values of one type
// compared. SortOrder builds on CompareValues and fills the cases it leaves open, so that sorting
// gets an answer for every pair. Nothing here keeps state between calls; failures are thrown as
// Exception.
enum class TNumberKind { None, Integer, Decimal, Real };

TNumberKind NumberKind(const TDataValue& v) {
    if (std::holds_alternative<std::int64_t>(v)) return TNumberKind::Integer;
    if (std::holds_alternative<TDecimal>(v)) return TNumberKind::Decimal;
    if (std::holds_alternative<double>(v)) return TNumberKind::Real;
    return TNumberKind::None;
}

// Takes an integer or a decimal; a real makes std::get throw, so callers handle reals before
// coming here.
TDecimal AsDecimal(const TDataValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return TDecimal::FromInteger(*i);
    return std::get<TDecimal>(v);
}

// An integer beyond 2^53 may lose its last digits here, which is why two integers are never sent
// through this function.
double AsReal(const TDataValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return double(*i);
    if (const auto* d = std::get_if<TDecimal>(&v)) return d->ToDouble();
    return std::get<double>(v);
}

// Builds the exception without throwing it; the throw stays at the call, where the compiler can
// see that the path ends.
Exception OutOfRange() {
    return Exception(QCoreApplication::translate("ReportProgram", "the expression's value is out of range"));
}
Exception DivisionByZero() { return Exception(QCoreApplication::translate("ReportProgram", "division by zero")); }

const char16_t* Symbol(TArithmetic op) {
    switch (op) {
        case TArithmetic::Add: return u"+";
        case TArithmetic::Subtract: return u"-";
        case TArithmetic::Multiply: return u"*";
        case TArithmetic::Divide: return u"/";
    }
    return u"";
}

// The builtins report overflow instead of running into signed overflow, which is undefined.
// Division drops the fraction towards zero: 7 / 2 gives 3 and -7 / 2 gives -3.
std::int64_t WholeResult(TArithmetic op, std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    switch (op) {
        case TArithmetic::Add:
            if (__builtin_add_overflow(a, b, &r)) throw OutOfRange();
            return r;
        case TArithmetic::Subtract:
            if (__builtin_sub_overflow(a, b, &r)) throw OutOfRange();
            return r;
        case TArithmetic::Multiply:
            if (__builtin_mul_overflow(a, b, &r)) throw OutOfRange();
            return r;
        case TArithmetic::Divide:
            if (b == 0) throw DivisionByZero();
            // The one quotient that does not fit: the negated minimum is one more than the largest
            // 64-bit value.
            if (a == INT64_MIN && b == -1) throw OutOfRange();
            return a / b;
    }
    return r;
}

// A / B exactly scaled: A x 10^(B's scale) over B's units, rounded half away
// from zero to the larger of the two scales.
TDecimal DecimalQuotient(const TDecimal& a, const TDecimal& b) {
    if (b.Units() == 0) throw DivisionByZero();
    std::int64_t power = 1;
    // Moves B's scale over to A so that the divisor is a plain integer. For 1.50 / 0.5, B has 5
    // units at scale 1, so the power is 10 and 15.00 / 5 gives 3.00.
    for (int i = 0; i < b.Scale(); ++i) power *= 10;
    return (a * TDecimal::FromInteger(power)).DividedBy(b.Units(), std::max(a.Scale(), b.Scale()));
}

// Derives a three-way result from operator< alone, for the date types; neither being less counts
// as equivalent.
template <class T>
std::partial_ordering Order(const T& a, const T& b) {
    return a < b   ? std::partial_ordering::less
           : b < a ? std::partial_ordering::greater
                   : std::partial_ordering::equivalent;
}

}  // namespace

QString ValueTypeName(const TDataValue& value) {
    if (IsNull(value)) return QStringLiteral("null");
    // Relies on null being the variant's first alternative and the others following in TDataType's
    // order, hence the minus one. A new type has to be added at the same place in both.
    return DataTypeName(static_cast<TDataType>(value.index() - 1));
}

TDataValue Calculate(TArithmetic op, const TDataValue& a, const TDataValue& b) {
    // Comes before the type and zero checks, so null / 0 and null plus a date give null rather
    // than an exception.
    if (IsNull(a) || IsNull(b)) return {};
    const TNumberKind x = NumberKind(a), y = NumberKind(b);
    if (x != TNumberKind::None && y != TNumberKind::None) {
        if (x == TNumberKind::Integer && y == TNumberKind::Integer)
            return WholeResult(op, std::get<std::int64_t>(a), std::get<std::int64_t>(b));
        // One real operand is enough to make the result real, even when the other is a decimal.
        if (x == TNumberKind::Real || y == TNumberKind::Real) {
            const double p = AsReal(a), q = AsReal(b);
            switch (op) {
                case TArithmetic::Add: return p + q;
                case TArithmetic::Subtract: return p - q;
                case TArithmetic::Multiply: return p * q;
                case TArithmetic::Divide:
                    if (q == 0) throw DivisionByZero();
                    return p / q;
            }
        }
        // Here at least one operand is a decimal and neither is real, so AsDecimal accepts both.
        const TDecimal p = AsDecimal(a), q = AsDecimal(b);
        switch (op) {
            case TArithmetic::Add: return p + q;
            case TArithmetic::Subtract: return p - q;
            case TArithmetic::Multiply: return p * q;
            case TArithmetic::Divide: return DecimalQuotient(p, q);
        }
    }
    const auto* s = std::get_if<QString>(&a);
    const auto* t = std::get_if<QString>(&b);
    if (op == TArithmetic::Add && s && t) return *s + *t;
    throw Exception(QCoreApplication::translate("ReportProgram", "'%1' does not apply to %2 and %3")
                        .arg(QStringView(Symbol(op)), ValueTypeName(a), ValueTypeName(b)));
}

TDataValue Negated(const TDataValue& value) {
    if (IsNull(value)) return {};
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
        if (*i == INT64_MIN) throw OutOfRange();
        return -*i;
    }
    if (const auto* d = std::get_if<TDecimal>(&value)) return -*d;
    if (const auto* r = std::get_if<double>(&value)) return -*r;
    throw Exception(QCoreApplication::translate("ReportProgram", "'-' does not apply to %1").arg(ValueTypeName(value)));
}

std::optional<std::partial_ordering> CompareValues(const TDataValue& a, const TDataValue& b, bool* kindsDiffer) {
    // Cleared up front, so an empty result with the flag false means a null operand, and with the
    // flag true two kinds that cannot be compared.
    if (kindsDiffer) *kindsDiffer = false;
    if (IsNull(a) || IsNull(b)) return std::nullopt;
    const TNumberKind x = NumberKind(a), y = NumberKind(b);
    if (x != TNumberKind::None && y != TNumberKind::None) {
        // Compared as integers because, as doubles, 9007199254740992 and 9007199254740993 would
        // come out equal.
        if (x == TNumberKind::Integer && y == TNumberKind::Integer)
            return std::get<std::int64_t>(a) <=> std::get<std::int64_t>(b);
        if (x == TNumberKind::Real || y == TNumberKind::Real) return AsReal(a) <=> AsReal(b);
        return AsDecimal(a) <=> AsDecimal(b);
    }
    if (a.index() != b.index()) {
        if (kindsDiffer) *kindsDiffer = true;
        return std::nullopt;
    }
    // Compares by character code, with case and without regard to the locale: "Z" comes before
    // "a".
    if (const auto* s = std::get_if<QString>(&a)) return QString::compare(*s, std::get<QString>(b)) <=> 0;
    if (const auto* d = std::get_if<QDate>(&a)) return Order(*d, std::get<QDate>(b));
    if (const auto* t = std::get_if<QDateTime>(&a)) return Order(*t, std::get<QDateTime>(b));
    return std::get<bool>(a) <=> std::get<bool>(b);
}

std::weak_ordering SortOrder(const TDataValue& a, const TDataValue& b) {
    // The operands are swapped on purpose: with A null and B not, this is false <=> true, which is
    // less, so the null goes first. Two nulls are equivalent.
    if (IsNull(a) || IsNull(b)) return IsNull(b) <=> IsNull(a);
    const std::optional<std::partial_ordering> order = CompareValues(a, b);
    if (!order || *order == std::partial_ordering::unordered) {
        // A real that is not a number sorts after every other number.
        if (NumberKind(a) != TNumberKind::None && NumberKind(b) != TNumberKind::None)
            return std::isnan(AsReal(a)) <=> std::isnan(AsReal(b));
        // Neither is null here, so an empty order means different kinds; their position in the
        // variant decides.
        return a.index() <=> b.index();
    }
    // A partial ordering does not convert to a weak one, so the three remaining results are
    // translated by hand.
    if (*order == std::partial_ordering::less) return std::weak_ordering::less;
    if (*order == std::partial_ordering::greater) return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

}  // namespace leaves
