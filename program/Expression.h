// SPDX-License-Identifier: MIT
#pragma once
// Expressions over named values that earlier calls stored (the current
// position, the paper's size) and, inside a loop over a data source, over the
// row's fields and the totals of its group and of the whole report:
// "top + 32", "paper.X / 2 - 60", "amount * 2", "sum(amount)",
// "region == 'North' and amount > 100".
// Operators + - * / (whole numbers: division truncates toward zero; decimals
// stay exact), comparisons == != < <= > >=, and, or, not, and parentheses;
// literals are whole numbers, decimals (12.50), 'texts' ('' for a quote),
// true, false and null. Names are letters, digits, '_' and '.', starting with
// a letter or '_'.
#include "data/DataTable.h"
#include <QString>
#include <QStringView>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace leaves {

using TProgramValues = std::map<QString, int64_t>;

// What a total counts over the rows of its scope.
enum class TAggregate : unsigned char { Sum, Count, Avg, Min, Max, Running };

// The loops a call runs inside, for the names an expression may use besides
// the stored values: each loop's table (its columns), outermost first.
struct TExpressionNames {
    const std::set<QString>& Stored;
    std::vector<const TDataTable*> Loops;
    bool Totals = true;  // the loops' totals may be used
};

// What an expression reads of the loops it runs inside while it is evaluated.
class TExpressionScope {
public:
    virtual ~TExpressionScope() = default;
    // The field Column of the current row of loop Loop (0: the outermost).
    virtual const TDataValue& Field(int loop, int column) const = 0;
    // Fn over Column (-1 for count of rows) of loop Loop, over the innermost
    // group the call runs in, or over all the loop's rows when WholeReport.
    virtual TDataValue Total(TAggregate fn, int loop, int column, bool wholeReport) const = 0;
};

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
    // The same with the fields and totals of the loops in Names.
    bool Parse(QStringView text, const TExpressionNames& names, TParseError& error);
    // Throws Exception on division by zero, a value beyond 64 bits, or
    // operands of types that do not go together. Scope is the loops' state;
    // it may be null only when the expression names no field or total.
    TDataValue Evaluate(const TProgramValues& values, const TExpressionScope* scope = nullptr) const;
    // The value as a whole number; throws Exception when it is none.
    int64_t EvaluateWhole(const TProgramValues& values, const TExpressionScope* scope = nullptr) const;
    // Whether it names nothing (no stored value, field or total): its value is known as it is read.
    bool IsConstant() const;

    // The postfix code the parser emits.
    enum class TOp : unsigned char {
        Number,
        Name,
        Constant,  // a decimal, text, boolean or null literal
        Field,
        Total,
        Add,
        Subtract,
        Multiply,
        Divide,
        Negate,
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        And,
        Or,
        Not,
    };
    struct TToken {
        TOp Op;
        int64_t Number = 0;
        QString Name;
        TDataValue Constant{};
        int Loop = 0, Column = 0;  // Field, Total
        TAggregate Fn = TAggregate::Sum;
        bool WholeReport = false;
    };

private:
    std::vector<TToken> FCode;
};

}  // namespace leaves
