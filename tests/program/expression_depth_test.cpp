// SPDX-License-Identifier: MIT
// Expressions nest at most 64 levels deep, each parenthesis and each unary
// minus a level: deeper nesting, however deep, is refused at the character
// that opens the 65th level, in a value and inside a format text alike,
// instead of overflowing the parser's stack.
#include "ProgramTestSupport.h"
#include <gtest/gtest.h>

namespace {

QString Repeated(const char* text, int times) { return QString::fromLatin1(text).repeated(times); }

TEST(ExpressionDepth, NestingPast64LevelsIsRefusedWhereItBegins) {
    const struct {
        const char* Name;
        QString Expression;
        bool InFormat;        // inside "{...}" of a format text, else the "y" of SetYPos
        qsizetype RefusedAt;  // the offending character's index in the expression; -1: it reads
    } cases[] = {
        {"64 parentheses", Repeated("(", 64) + "1" + Repeated(")", 64), false, -1},
        {"65 parentheses", Repeated("(", 65) + "1" + Repeated(")", 65), false, 64},
        {"20,000 parentheses", Repeated("(", 20000) + "1" + Repeated(")", 20000), false, 64},
        {"64 minus signs", Repeated("-", 64) + "1", false, -1},
        {"100,000 minus signs", Repeated("-", 100000) + "1", false, 64},
        {"a minus inside 64 parentheses", Repeated("(", 64) + "-1" + Repeated(")", 64), false, 64},
        {"minus and parentheses with blanks", Repeated("- (", 33) + "1" + Repeated(")", 33), false, 96},
        {"a thousand groups side by side", Repeated("((1))+", 1000) + "1", false, -1},
        {"64 parentheses in a format text", Repeated("(", 64) + "1" + Repeated(")", 64), true, -1},
        {"20,000 parentheses in a format text", Repeated("(", 20000) + "1" + Repeated(")", 20000), true, 64},
        {"100,000 minus signs in a format text", Repeated("-", 100000) + "1", true, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString prefix = c.InFormat
                                   ? QStringLiteral(R"({"calls": [{"call": "WriteText", "format": true, "text": "{)")
                                   : QStringLiteral(R"({"calls": [{"call": "SetYPos", "y": ")");
        const QString text = prefix + c.Expression + (c.InFormat ? "}" : "") + R"("}]})";
        const QString error = ReadError(text.toUtf8());
        if (c.RefusedAt < 0) {
            EXPECT_EQ(error.toStdString(), "");
            continue;
        }
        EXPECT_EQ(error,
                  QStringLiteral("r.json:1:%1: call 1 (%2): \"%3\": the expression is nested deeper than 64 levels")
                      .arg(prefix.size() + c.RefusedAt + 1)
                      .arg(c.InFormat ? "WriteText" : "SetYPos", c.InFormat ? "text" : "y"));
    }
}

}  // namespace
