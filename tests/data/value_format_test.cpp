// SPDX-License-Identifier: MIT
#include "data/DataError.h"
#include "data/ValueFormat.h"
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// Takes the parsed value without a check, so the texts given to it must be valid decimals.
TDataValue Dec(const char16_t* text) { return *TDecimal::Parse(QStringView(text)); }

}  // namespace

TEST(ValueFormat, NumbersMoneyAndDatesInTheLocale) {
    // The locales are named variables because the cases hold references to them; a temporary in
    // the table would be gone before the loop reads it.
    const QLocale c = QLocale::c(), de(QStringLiteral("de_DE")), en(QStringLiteral("en_US"));
    struct TCase {
        TDataValue Value;
        const char* Format;
        const QLocale& Locale;
        const char* Printed;
    };
    // Without an argument, "number" keeps the decimal's own count of digits, while "money" uses
    // two: 1234.5 becomes 1,234.50. Negative money stands in parentheses instead of taking a minus
    // sign, and a null prints as nothing.
    const TCase cases[] = {
        {Dec(u"1234.56"), "number", de, "1.234,56"},
        {Dec(u"1234.56"), "number", en, "1,234.56"},
        {Dec(u"1234.56"), "number", c, "1234.56"},
        {Dec(u"-0.50"), "number", de, "-0,50"},  // the sign of a value under one
        {Dec(u"2.005"), "number:2", c, "2.01"},  // half away from zero, from the digits
        {Dec(u"-2.005"), "number:2", c, "-2.01"},
        {Dec(u"7"), "number:3", de, "7,000"},
        {Dec(u"-9223372036854775808"), "number", en, "-9,223,372,036,854,775,808"},
        {Dec(u"-92233720368547758.08"), "number", c, "-92233720368547758.08"},
        {std::int64_t{1234567}, "number", de, "1.234.567"},
        {std::int64_t{-3}, "number:2", c, "-3.00"},
        {2.5, "number:1", de, "2,5"},
        {Dec(u"-1234.5"), "money", de, "(1.234,50)"},
        {Dec(u"1234.5"), "money", en, "1,234.50"},
        {Dec(u"-0.001"), "money", c, "0.00"},  // rounds to no amount: no parentheses
        {std::int64_t{-12}, "money:0", c, "(12)"},
        {QDate(2024, 3, 9), "date:yyyy-MM-dd", de, "2024-03-09"},
        {QDate(2024, 3, 9), "date", de, "09.03.24"},
        {QDate(2024, 3, 9), "date:d. MMMM yyyy", de, "9. März 2024"},
        {QDateTime(QDate(2024, 3, 9), QTime(14, 5)), "date:dd.MM.yyyy HH:mm", de, "09.03.2024 14:05"},
        {QDate(2024, 3, 9), "", de, "2024-03-09"},
        {Dec(u"1234.50"), "text", de, "1.234,50"},
        {QString(QStringLiteral("x")), "", c, "x"},
        {true, "", c, "true"},
        {std::monostate(), "money", de, ""},
    };
    // Both sides are compared as UTF-8 bytes, which matters for the "ä" of the German month name.
    for (const TCase& t : cases)
        EXPECT_EQ(FormatDataValue(t.Value, QString::fromLatin1(t.Format), t.Locale).toStdString(), t.Printed)
            << t.Format << " " << t.Printed;
}

// Decimals print from their digits exactly as Qt prints the same number, in
// any locale's separators, grouping and digits.
TEST(ValueFormat, DecimalsMatchTheLocalesOwnNumbers) {
    for (const char* name : {"de_DE", "en_US", "fr_FR", "de_CH", "hi_IN", "ar_EG", "fa_IR"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const char16_t* text : {u"1234567.25", u"-0.50", u"1234.05", u"-98765432.10", u"0.00"}) {
            const TDecimal d = *TDecimal::Parse(QStringView(text));
            // The expected text is asked of Qt rather than written down, so it follows the locale
            // data of the Qt in use. Going through a double is harmless here: these values have at
            // most ten digits, and a double carries 15.
            EXPECT_EQ(FormatDataValue(d, QStringLiteral("number:2"), locale), locale.toString(d.ToDouble(), 'f', 2))
                << name << " " << QString::fromUtf16(text).toStdString();
        }
    }
}

TEST(ValueFormat, FaultsAreNamed) {
    const std::pair<const char*, const char*> names[] = {
        {"numbr", "unknown format \"numbr\"; known are text, number, number:N, money, money:N, date, date:PATTERN"},
        {"number:x", "\"number:x\": the digits after the point must be 0 to 18"},
        {"money:19", "\"money:19\": the digits after the point must be 0 to 18"},
        {"date:", "\"date:\": the date pattern is empty"},
        {"text:5", "the format \"text\" takes no argument"},
    };
    // A faulty name gives an empty result and puts the reason into the string passed by pointer.
    for (const auto& [name, message] : names) {
        QString error;
        EXPECT_FALSE(ParseValueFormat(QString::fromLatin1(name), &error)) << name;
        EXPECT_EQ(error.toStdString(), message);
    }
    // Returns the error's message, or "(printed)" when the value was formatted after all, so a
    // missing error is readable in the failure.
    const auto fails = [](const TDataValue& v, const char* format) {
        try {
            FormatDataValue(v, QString::fromLatin1(format), QLocale::c());
        } catch (const Exception& e) {  // a decimal too large is the decimal's own error
            return e.Message().toStdString();
        }
        return std::string("(printed)");
    };
    EXPECT_EQ(fails(QString(QStringLiteral("abc")), "number"), "a value of type text cannot be printed as number");
    EXPECT_EQ(fails(std::int64_t{3}, "date"), "a value of type integer cannot be printed as date");
    // The value is stored as 9223372036854775807 with two digits after the point; a third digit
    // would need ten times that, beyond 64 bits.
    EXPECT_EQ(fails(Dec(u"92233720368547758.07"), "number:3"),
              "A decimal result is too large: it has more than 18 digits.");
}
