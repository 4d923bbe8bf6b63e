// SPDX-License-Identifier: MIT
#include "data/Decimal.h"
#include <leaves/Exception.h>
#include <gtest/gtest.h>
#include <limits>

using leaves::TDecimal;

// Printing gives back the digits as parsed: "-1234.50" keeps its last zero, so a value remembers
// how many digits follow the point. A text that is refused yields an empty result, not a zero.
TEST(Decimal, ParsesAndPrintsAsWritten) {
    struct TCase {
        const char16_t* Text;
        const char* Printed;  // nullptr: refused
    };
    const TCase cases[] = {
        {u"0", "0"},           {u"-1234.50", "-1234.50"}, {u"+0.01", "0.01"}, {u".5", "0.5"},
        {u"-0.05", "-0.05"},   {u"12.", "12"},            {u"", nullptr},     {u"-", nullptr},
        {u".", nullptr},       {u"1.2.3", nullptr},       {u"1e3", nullptr},  {u" 1", nullptr},
        {u"0.1234567890123456789", nullptr},  // 19 digits after the point
        {u"9223372036854775807", "9223372036854775807"},
        {u"9223372036854775808", nullptr},
        {u"-9223372036854775808", "-9223372036854775808"},
    };
    for (const TCase& c : cases) {
        const auto value = TDecimal::Parse(QStringView(c.Text));
        if (!c.Printed) {
            EXPECT_FALSE(value) << QString::fromUtf16(c.Text).toStdString();
        } else {
            // Stops the test here on a refused text, because the next line reads the result.
            ASSERT_TRUE(value) << c.Printed;
            EXPECT_EQ(value->ToString().toStdString(), c.Printed);
        }
    }
}

TEST(Decimal, AMillionCentsSumExactly) {
    TDecimal sum;
    const TDecimal cent = *TDecimal::Parse(u"0.01");
    for (int i = 0; i < 1'000'000; ++i) sum += cent;
    EXPECT_EQ(sum.ToString(), "10000.00");
    // Equality compares amounts, not digits: 10000.00 equals 10000.
    EXPECT_EQ(sum, TDecimal::FromInteger(10000));
}

TEST(Decimal, ArithmeticAlignsScalesAndRoundsOnce) {
    const auto d = [](const char16_t* t) { return *TDecimal::Parse(QStringView(t)); };
    EXPECT_EQ((d(u"1.5") + d(u"0.25")).ToString(), "1.75");
    EXPECT_EQ((d(u"1.5") - d(u"2.25")).ToString(), "-0.75");
    EXPECT_EQ((d(u"1.25") * d(u"-3")).ToString(), "-3.75");
    // Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(d(u"2.5").Rescaled(0).ToString(), "3");
    EXPECT_EQ(d(u"-2.5").Rescaled(0).ToString(), "-3");
    EXPECT_EQ(d(u"2.49").Rescaled(1).ToString(), "2.5");
    // 1.05 / 2 = 0.525 -> 0.53, not 0.52 from rounding 1.05 to 1.1 / 1.0 first.
    EXPECT_EQ(d(u"1.05").DividedBy(2, 2).ToString(), "0.53");
    // The double nearest to 1.005 lies just below it and would round to 1.00; the decimal digits
    // give 1.01.
    EXPECT_EQ(d(u"1.005").DividedBy(1, 2).ToString(), "1.01");
    EXPECT_EQ(d(u"10").DividedBy(3, 4).ToString(), "3.3333");
    EXPECT_TRUE(d(u"1.5") == d(u"1.50"));
    EXPECT_TRUE(d(u"-0.01") < d(u"0"));
    // Written with 18 digits after the point, the left value would need 37 digits, far beyond 64
    // bits, yet the comparison must still answer.
    EXPECT_TRUE(d(u"9223372036854775807") > d(u"0.000000000000000001"));
}

TEST(Decimal, ResultsThatDoNotFitAreRefused) {
    const TDecimal big(std::numeric_limits<std::int64_t>::max(), 0);
    const TDecimal least(std::numeric_limits<std::int64_t>::min(), 0);
    EXPECT_THROW(big + TDecimal::FromInteger(1), leaves::Exception);
    // The negated minimum is one more than the 64-bit maximum.
    EXPECT_THROW(-least, leaves::Exception);
    EXPECT_THROW(big * TDecimal::FromInteger(2), leaves::Exception);
    // One more digit after the point means ten times the stored integer, which overflows.
    EXPECT_THROW(big.Rescaled(1), leaves::Exception);
    EXPECT_THROW(big.DividedBy(0, 0), leaves::Exception);
    // Operands of opposite sign cannot overflow, so even the two extremes add up.
    EXPECT_EQ((big + least).ToString(), "-1");
}
