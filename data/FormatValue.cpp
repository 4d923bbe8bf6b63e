// SPDX-License-Identifier: MIT
#include "data/FormatValue.h"

namespace leaves {

namespace {

// The digits of a decimal's text ("-1234567.50") in Locale: the whole part
// grouped in threes, the locale's point and minus sign.
QString Localised(const TDecimal& value, const QLocale& locale) {
    // Turns one value into the text a report shows. FormatValue sends whole numbers and decimals
    // through AsDecimal to Localised, which groups the exact digits as text and so never passes
    // through double, and leaves reals and dates to the locale. Plain serves nulls, an empty
    // format and any value its format does not suit.
    const QString plain = value.ToString();
    const bool negative = plain.startsWith(u'-');
    const QStringView digits = QStringView(plain).mid(negative ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole = point < 0 ? digits : digits.left(point);
    QString out = negative ? locale.negativeSign() : QString();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A separator goes wherever a multiple of three digits is left: in "1234567" before the 2
        // and the 5, giving 1,234,567 in an English locale.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += locale.groupSeparator();
        out += whole[i];
    }
    if (point >= 0) out += locale.decimalPoint() + digits.mid(point + 1).toString();
    return out;
}

// A real gives nothing, so FormatValue formats it as a double instead.
std::optional<TDecimal> AsDecimal(const TDataValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return TDecimal::FromInteger(*i);
    if (const auto* d = std::get_if<TDecimal>(&value)) return *d;
    return std::nullopt;
}

QString Plain(const TDataValue& value) {
    struct {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(const QString& s) const { return s; }
        QString operator()(std::int64_t i) const { return QString::number(i); }
        QString operator()(const TDecimal& d) const { return d.ToString(); }
        QString operator()(double r) const { return QString::number(r, 'g', QLocale::FloatingPointShortest); }
        QString operator()(const QDate& d) const { return d.toString(Qt::ISODate); }
        QString operator()(const QDateTime& t) const { return t.toString(Qt::ISODate); }
        QString operator()(bool b) const { return b ? QStringLiteral("true") : QStringLiteral("false"); }
    } visit;
    return std::visit(visit, value);
}

}  // namespace

// Keep these names in step with FormatValue, which does not reject an unknown format but falls
// back to Plain.
bool IsValueFormat(QStringView format) {
    return format.isEmpty() || format == u"number" || format == u"money" || format == u"date";
}

QString FormatValue(const TDataValue& value, QStringView format, const QLocale& locale) {
    if (IsNull(value) || format.isEmpty()) return Plain(value);
    const std::optional<TDecimal> exact = AsDecimal(value);
    const double* real = std::get_if<double>(&value);
    if (format == u"number") {
        if (exact) return Localised(*exact, locale);
        if (real) return locale.toString(*real, 'g', QLocale::FloatingPointShortest);
    } else if (format == u"money") {
        // 2.345 becomes 2.35. Widening to two decimals multiplies the units, so a whole number
        // beyond about 9.2 x 10^16 throws here.
        if (exact) return Localised(exact->Rescaled(2), locale);
        if (real) return locale.toString(*real, 'f', 2);
    } else if (format == u"date") {
        if (const auto* d = std::get_if<QDate>(&value)) return locale.toString(*d, QLocale::ShortFormat);
        if (const auto* t = std::get_if<QDateTime>(&value)) return locale.toString(t->date(), QLocale::ShortFormat);
    }
    // A format that does not fit the type is no error: a text under "money" appears as it is.
    return Plain(value);
}

}  // namespace leaves
