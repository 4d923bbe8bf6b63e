// SPDX-License-Identifier: MIT
#pragma once
// Whole-number expressions over named values that earlier calls stored (the
// current position, the paper's size): "top + 32", "paper.X / 2 - 60".
// Operators + - * / (division truncates toward zero) and parentheses; names
// are letters, digits, '_' and '.', starting with a letter or '_'.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace leaves {

using TProgramValues = std::map<QString, int64_t>;

class TExpression {
public:
    struct TParseError {
        qsizetype Offset;  // into the text
        QString Message;
    };

    // Parses Text; every name must be in Known, and parentheses and unary
    // minus signs nest at most 64 levels deep. Returns false with Error set
    // when it cannot.
    bool Parse(QStringView text, const std::set<QString>& known, TParseError& error);
    // Throws Exception on division by zero or a value beyond 64 bits.
    int64_t Evaluate(const TProgramValues& values) const;

    // The postfix code the parser emits.
    enum class TOp : unsigned char { Number, Name, Add, Subtract, Multiply, Divide, Negate };
    struct TToken {
        TOp Op;
        int64_t Number = 0;
        QString Name;
    };

private:
    std::vector<TToken> FCode;
};

}  // namespace leaves
