// SPDX-License-Identifier: MIT
#pragma once
// A value as a report prints it, by the name of a format and in the report's
// locale: "number" (the value's own digits after the point), "number:2",
// "money" (two digits, a negative amount in parentheses), "money:N",
// "date" (the locale's short date), "date:yyyy-MM-dd" (a QDate pattern), and
// "" or "text" (the value as written: numbers in the locale, dates in ISO 8601).
// Numbers are grouped as the locale groups them; decimals are printed from
// their digits, never through binary floating point.
#include "data/DataTable.h"
#include <QLocale>
#include <optional>

namespace leaves {

// A format's name checked and split: its kind and argument.
struct TValueFormat {
    enum class TKind : unsigned char { Text, Number, Money, Date };
    TKind Kind = TKind::Text;
    int Digits = -1;  // number and money: digits after the point; -1: the value's own
    QString Pattern;  // date: a QDate/QDateTime pattern; empty: the locale's short format
};

// The format Name gives; empty, with Error set, for an unknown one.
std::optional<TValueFormat> ParseValueFormat(const QString& name, QString* error = nullptr);

// Value printed by Format in Locale. Null prints as nothing. Throws TDataError
// for a value the format cannot print (a text by "number", a number by "date").
QString FormatDataValue(const TDataValue& value, const TValueFormat& format, const QLocale& locale);
// The same by the format's name; throws TDataError for an unknown name.
QString FormatDataValue(const TDataValue& value, const QString& format, const QLocale& locale);

}  // namespace leaves
