// SPDX-License-Identifier: MIT
#include "data/ValueFormat.h"
#include "data/DataError.h"
#include <QCoreApplication>

namespace leaves {

namespace {

// Splits a format name into kind and argument, then prints a data value by the result.
// ParseValueFormat does all the checking of names; FormatDataValue answers null itself and hands
// other values to the printer of the format's kind, which throws TDataError through CannotPrint
// for a type it does not handle. Money is number text with the minus sign turned into parentheses.
// The overload taking a name parses on each call, so a caller with many values can parse once and
// pass the TValueFormat.
constexpr int MaxDigits = TDecimal::MaxScale;

// A decimal with its scale's digits, in Locale: the whole part grouped as the
// locale groups, then its decimal point and the digits after it.
QString DecimalText(const TDecimal& value, const QLocale& locale) {
    // Works on the text so that no digit passes through a double. For "-1234.50" the point is at
    // 5, so the whole part is the 4 characters from index 1, "1234", and "50" follows the point.
    const QString digits = value.ToString();  // "-1234.50"
    const bool negative = digits.startsWith(u'-');
    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole =
        QStringView(digits).sliced(negative ? 1 : 0, (point < 0 ? digits.size() : point) - (negative ? 1 : 0));
    // The whole part of a 64-bit count of units always fits a qulonglong.
    QString text = locale.toString(whole.toULongLong());
    // The whole part was read without its sign, so the sign is put back here. Reading it as a
    // signed number would lose the minus of "-0.50", whose whole part is 0.
    if (negative) text.prepend(locale.negativeSign());
    if (point >= 0) {
        text += locale.decimalPoint();
        // Each digit in the locale's own digits, as the whole part has them.
        for (const QChar digit : QStringView(digits).sliced(point + 1)) text += locale.toString(digit.unicode() - u'0');
    }
    return text;
}

// The variant's index less one is taken as the TDataType, so the alternatives of TDataValue after
// the null must stay in the order of that enumeration.
[[noreturn]] void CannotPrint(const TDataValue& value, const QString& kind) {
    // Never null: a null prints as nothing before any format is asked.
    const auto type = static_cast<TDataType>(value.index() - 1);
    throw TDataError(QCoreApplication::translate("LeavesData", "a value of type %1 cannot be printed as %2")
                         .arg(DataTypeName(type), kind));
}

// Negative digits keep the value's own. A whole number with digits asked for goes through TDecimal
// rather than double, which holds whole numbers exactly only up to 2^53; 5 with two digits becomes
// 5.00.
QString NumberText(const TDataValue& value, int digits, const QLocale& locale, const QString& kind) {
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return digits < 0 ? locale.toString(qlonglong(*i))
                          : DecimalText(TDecimal::FromInteger(*i).Rescaled(digits), locale);
    if (const auto* d = std::get_if<TDecimal>(&value))
        return DecimalText(digits < 0 ? *d : d->Rescaled(digits), locale);
    // The shortest form has just the digits needed to read back the same double, and 'f' keeps an
    // exponent out.
    if (const auto* r = std::get_if<double>(&value))
        return digits < 0 ? locale.toString(*r, 'f', QLocale::FloatingPointShortest) : locale.toString(*r, 'f', digits);
    CannotPrint(value, kind);
}

QString DateText(const TDataValue& value, const QString& pattern, const QLocale& locale) {
    if (const auto* d = std::get_if<QDate>(&value))
        return pattern.isEmpty() ? locale.toString(*d, QLocale::ShortFormat) : locale.toString(*d, pattern);
    if (const auto* t = std::get_if<QDateTime>(&value))
        return pattern.isEmpty() ? locale.toString(*t, QLocale::ShortFormat) : locale.toString(*t, pattern);
    CannotPrint(value, QStringLiteral("date"));
}

// Reals use 'g' here, so a very large or small one may show an exponent, which "number" never
// gives. Dates and booleans ignore the locale.
QString PlainText(const TDataValue& value, const QLocale& locale) {
    struct TVisit {
        const QLocale& Locale;
        QString operator()(std::monostate) const { return {}; }
        QString operator()(const QString& v) const { return v; }
        QString operator()(std::int64_t v) const { return Locale.toString(qlonglong(v)); }
        QString operator()(const TDecimal& v) const { return DecimalText(v, Locale); }
        QString operator()(double v) const { return Locale.toString(v, 'g', QLocale::FloatingPointShortest); }
        QString operator()(const QDate& v) const { return v.toString(Qt::ISODate); }
        QString operator()(const QDateTime& v) const { return v.toString(Qt::ISODate); }
        QString operator()(bool v) const { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    };
    return std::visit(TVisit{locale}, value);
}

}  // namespace

std::optional<TValueFormat> ParseValueFormat(const QString& name, QString* error) {
    // Only the first colon splits, so a pattern may hold colons itself: "date:hh:mm" gives the
    // kind "date" and the argument "hh:mm".
    const qsizetype colon = name.indexOf(u':');
    const QString kind = colon < 0 ? name : name.left(colon);
    const QString argument = colon < 0 ? QString() : name.mid(colon + 1);
    const auto fail = [&](const QString& why) -> std::optional<TValueFormat> {
        if (error) *error = why;
        return std::nullopt;
    };
    TValueFormat format;
    if (kind.isEmpty() || kind == QStringLiteral("text")) {
        // Tests the colon, not the argument, so "text:" and ":" are refused too.
        if (colon >= 0) return fail(QCoreApplication::translate("LeavesData", "the format \"text\" takes no argument"));
        return format;
    }
    if (kind == QStringLiteral("number") || kind == QStringLiteral("money")) {
        format.Kind = kind == QStringLiteral("number") ? TValueFormat::TKind::Number : TValueFormat::TKind::Money;
        format.Digits = format.Kind == TValueFormat::TKind::Money ? 2 : -1;
        if (colon >= 0) {
            bool ok = false;
            const int digits = argument.toInt(&ok);
            // An empty argument, as in "number:", fails in toInt. A leading plus would pass it, so
            // "number:+2" is turned away separately.
            if (!ok || digits < 0 || digits > MaxDigits || argument.startsWith(u'+'))
                return fail(
                    QCoreApplication::translate("LeavesData", "\"%1\": the digits after the point must be 0 to %2")
                        .arg(name)
                        .arg(MaxDigits));
            format.Digits = digits;
        }
        return format;
    }
    if (kind == QStringLiteral("date")) {
        format.Kind = TValueFormat::TKind::Date;
        // An empty pattern means the locale's short format to DateText, so "date:" is refused here
        // instead of passing for plain "date".
        if (colon >= 0 && argument.isEmpty())
            return fail(QCoreApplication::translate("LeavesData", "\"%1\": the date pattern is empty").arg(name));
        format.Pattern = argument;
        return format;
    }
    return fail(QCoreApplication::translate("LeavesData",
                                            "unknown format \"%1\"; known are text, number, number:N, money, "
                                            "money:N, date, date:PATTERN")
                    .arg(name));
}

QString FormatDataValue(const TDataValue& value, const TValueFormat& format, const QLocale& locale) {
    // Comes before the switch so that a null prints as nothing under whichever format, and
    // CannotPrint never meets one.
    if (IsNull(value)) return {};
    switch (format.Kind) {
        case TValueFormat::TKind::Text: return PlainText(value, locale);
        case TValueFormat::TKind::Number: return NumberText(value, format.Digits, locale, QStringLiteral("number"));
        case TValueFormat::TKind::Money: {
            // A negative amount in parentheses, as accounts print it: "(1,234.50)".
            const QString text = NumberText(value, format.Digits, locale, QStringLiteral("money"));
            const QString minus = locale.negativeSign();
            // The locale's minus sign may be longer than one character, so its own size is cut
            // off.
            return text.startsWith(minus) ? u'(' + text.mid(minus.size()) + u')' : text;
        }
        case TValueFormat::TKind::Date: return DateText(value, format.Pattern, locale);
    }
    return {};
}

QString FormatDataValue(const TDataValue& value, const QString& format, const QLocale& locale) {
    QString error;
    const std::optional<TValueFormat> parsed = ParseValueFormat(format, &error);
    if (!parsed) throw TDataError(error);
    return FormatDataValue(value, *parsed, locale);
}

}  // namespace leaves
