// SPDX-License-Identifier: MIT
#include "data/ColumnTypes.h"
#include "data/DataError.h"
#include <gtest/gtest.h>

using namespace leaves;
using K = TRawCell::TKind;

namespace {

// A one-column table of the cells, each on its own line from 2.
TRawTable Column(std::initializer_list<std::pair<K, const char*>> cells) {
    TRawTable raw{QStringLiteral("t.csv"), {QStringLiteral("x")}, {}};
    int line = 2;
    // The post-increment numbers the cells 2, 3, 4 and so on, which is where the "t.csv:3" of an
    // expected message comes from. The trailing 0 is the cell's column, and the messages then show
    // no column after the line.
    for (const auto& [kind, text] : cells) raw.Rows.push_back({TRawCell{kind, QString::fromUtf8(text), line++, 0}});
    return raw;
}

// Turns the outcome into one string to compare: the message of the TDataError, or "(typed)" when
// nothing was thrown. A table that is wrongly accepted thus fails with a readable difference.
// Other exceptions pass through to the test.
std::string TypeError(const TRawTable& raw, const std::map<QString, TDataType>& declared = {}) {
    try {
        TypeColumns(raw, declared);
    } catch (const TDataError& e) {
        return e.Message().toStdString();
    }
    return "(typed)";
}

}  // namespace

TEST(ColumnTypes, RecognisedFromTheValues) {
    struct TCase {
        TRawTable Raw;
        TDataType Type;
    };
    // The cell's kind matters as much as its text: "42" as a String stays text, while "1" as a
    // Field counts as an integer. One value can widen the whole column, as 2.50 does beside 1, and
    // missing cells do not affect the type unless there is nothing else.
    const TCase cases[] = {
        {Column({{K::Field, "1"}, {K::Field, "-20"}, {K::Missing, ""}}), TDataType::dtInteger},
        {Column({{K::Field, "1"}, {K::Field, "2.50"}}), TDataType::dtDecimal},
        {Column({{K::Field, "2024-02-29"}, {K::Field, "2024-03-01"}}), TDataType::dtDate},
        {Column({{K::Field, "2024-02-29T10:00:00"}}), TDataType::dtDateTime},
        {Column({{K::Field, "1"}, {K::Field, "abc"}}), TDataType::dtText},     // CSV mixes fall back to text
        {Column({{K::Field, "2024-02-30"}}), TDataType::dtText},               // no such day
        {Column({{K::Field, "1e3"}, {K::Field, "0x10"}}), TDataType::dtText},  // not decimals
        {Column({{K::String, "42"}}), TDataType::dtText},                      // a JSON string stays text
        {Column({{K::String, "2024-01-31"}}), TDataType::dtDate},
        {Column({{K::Number, "3"}, {K::Number, "0.25"}}), TDataType::dtDecimal},
        {Column({{K::Number, "1.5e3"}, {K::Number, "2"}}), TDataType::dtReal},
        {Column({{K::Boolean, "true"}, {K::Missing, ""}}), TDataType::dtBoolean},
        {Column({{K::Missing, ""}}), TDataType::dtText},
    };
    // Types are compared by name so that a failure prints words. The trace shows the first cell's
    // text, so each case needs at least one row.
    for (const TCase& c : cases)
        EXPECT_EQ(DataTypeName(TypeColumns(c.Raw, {}).Columns[0].Type), DataTypeName(c.Type))
            << c.Raw.Rows[0][0].Text.toStdString();
}

TEST(ColumnTypes, DecimalsKeepTheirDigitsAndNullsStayNull) {
    // The missing cell stands between two numbers, so the test also shows that it keeps its row
    // and does not shift the value after it.
    const TDataTable t =
        TypeColumns(Column({{K::Number, "0.10"}, {K::Missing, ""}, {K::Number, "123456789012.34"}}), {});
    ASSERT_EQ(t.Rows.size(), 3u);
    // The trailing zero is the point here: a value that had passed through a double would come
    // back as 0.1.
    EXPECT_EQ(std::get<TDecimal>(t.Rows[0][0]).ToString(), "0.10");
    EXPECT_TRUE(IsNull(t.Rows[1][0]));
    EXPECT_EQ(std::get<TDecimal>(t.Rows[2][0]).ToString(), "123456789012.34");
    // Declared text keeps a number as written.
    const TDataTable text =
        TypeColumns(Column({{K::Number, "1.50"}, {K::Boolean, "true"}}), {{QStringLiteral("x"), TDataType::dtText}});
    EXPECT_EQ(std::get<QString>(text.Rows[0][0]), "1.50");
    EXPECT_EQ(std::get<QString>(text.Rows[1][0]), "true");
}

TEST(ColumnTypes, AValueNotOfItsTypeIsNamedWithItsPlace) {
    EXPECT_EQ(
        TypeError(Column({{K::Field, "12.50"}, {K::Field, "12,5"}}), {{QStringLiteral("x"), TDataType::dtDecimal}}),
        "t.csv:3: column \"x\": \"12,5\" is not of type decimal");
    EXPECT_EQ(TypeError(Column({{K::Field, "2024-13-01"}}), {{QStringLiteral("x"), TDataType::dtDate}}),
              "t.csv:2: column \"x\": \"2024-13-01\" is not of type date");
    // This is 2^63, one more than the largest signed 64-bit integer, so the digits are well formed
    // and only the range is wrong.
    EXPECT_EQ(TypeError(Column({{K::Number, "9223372036854775808"}}), {{QStringLiteral("x"), TDataType::dtInteger}}),
              "t.csv:2: column \"x\": \"9223372036854775808\" is not of type integer");
    EXPECT_EQ(TypeError(Column({{K::Number, "1"}}), {{QStringLiteral("x"), TDataType::dtBoolean}}),
              "t.csv:2: column \"x\": \"1\" is not of type boolean");
    // JSON types that do not join, with both places.
    TRawTable mixed = Column({{K::Number, "1"}, {K::String, "a"}});
    // A nonzero column appears after the line, giving "t.csv:3:7" for this cell, while the first
    // cell keeps column 0 and is named as "t.csv:2" alone.
    mixed.Rows[1][0].Column = 7;
    EXPECT_EQ(TypeError(mixed),
              "t.csv:3:7: column \"x\" holds a value of type text here and of type integer at "
              "t.csv:2; declare its type under \"columns\"");
}
