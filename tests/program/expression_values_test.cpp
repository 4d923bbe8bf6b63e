// SPDX-License-Identifier: MIT
// Expressions over typed values: whole numbers as before, decimals exact,
// texts, comparisons and logic, null through arithmetic and comparisons, and
// the operand types that do not go together.
#include "Expression.h"
#include "data/ValueFormat.h"
#include <leaves/Exception.h>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// Text's value, shown as a format text shows it; "!message" when it fails.
QString Value(const char* text) {
    const std::set<QString> known{"y"};
    TExpression e;
    TExpression::TParseError error;
    if (!e.Parse(QString::fromUtf8(text), known, error)) return "!" + error.Message;
    try {
        const TDataValue v = e.Evaluate({{"y", 7}});
        if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        return IsNull(v) ? "null" : FormatDataValue(v, QString(), QLocale::c());
    } catch (const Exception& x) {
        return "!" + x.Message();
    }
}

TEST(ExpressionValues, TypedArithmeticComparisonAndLogic) {
    const struct {
        const char* Text;
        const char* Value;
    } cases[] = {
        {"y * 2 + 1", "15"},
        {"y / 2", "3"},  // whole numbers divide toward zero, as before
        {"-y / 2", "-3"},
        {"0.10 + 0.20", "0.30"},  // exact, not 0.30000000000000004
        {"1.5 * 2", "3.0"},
        {"10.00 / 3", "3.33"},
        {"1 / 0.25", "4.00"},  // to the larger scale of the two
        {"'a' + 'b'", "ab"},
        {"'it''s'", "it's"},
        {"1 < 1.5 and 1.50 == 1.5", "true"},
        {"'b' > 'a' or 1 > 2", "true"},
        {"not y == 7", "false"},
        {"null + 1", "null"},
        {"null == null", "false"},
        {"null != 1", "false"},
        {"true and null", "false"},
        {"9223372036854775807 + 1", "!the expression's value is out of range"},
        {"1.5 / 0", "!division by zero"},
        {"'a' - 1", "!'-' does not apply to text and integer"},
        {"'a' < 1", "!cannot compare text with integer"},
        {"1 and true", "!expected true or false, not integer"},
        {"y = 1", "!expected an operator"},
        {"sum(y)", "!\"sum\" counts the rows of a loop: use it inside ForEachRow"},
        {"z", "!\"z\" is not a value stored by an earlier call"},
    };
    for (const auto& c : cases) EXPECT_EQ(Value(c.Text), QString::fromUtf8(c.Value)) << c.Text;
}

TEST(FormatDataValue, ByTypeAndByLocale) {
    const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English, QLocale::UnitedStates);
    const struct {
        TDataValue Value;
        const char* Format;
        QLocale Locale;
        const char* Text;
    } cases[] = {
        {std::int64_t{1234567}, "", german, "1.234.567"},
        {TDecimal(-123456789, 3), "", german, "-123.456,789"},
        {TDecimal(123456, 2), "money", german, "1.234,56"},
        {TDecimal(-1234567891, 3), "money", german, "(1.234.567,89)"},
        {TDecimal(5, 3), "money", english, "0.01"},  // half away from zero
        {TDecimal(-5, 3), "money", english, "(0.01)"},
        {std::int64_t{-1234}, "money", english, "(1,234.00)"},
        {TDecimal(1234567, 1), "number", english, "123,456.7"},
        {std::int64_t{999}, "number", german, "999"},
        {0.1, "", english, "0.1"},
        {QDate(2024, 3, 31), "", german, "2024-03-31"},
        {QDate(2024, 3, 31), "date", german, "31.03.24"},
        {TDataValue{}, "money", german, ""},
        {true, "", english, "true"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDataValue(c.Value, QString::fromLatin1(c.Format), c.Locale), QString::fromUtf8(c.Text)) << c.Text;
}

}  // namespace
