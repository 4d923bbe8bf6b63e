// SPDX-License-Identifier: MIT
#include "Expression.h"

#include <leaves/Exception.h>
#include <QCoreApplication>

namespace leaves {

namespace {

struct TFail {
    qsizetype Offset;
    QString Message;
};

// Each parenthesis and each unary minus is a level of the parser's recursion:
// far more than any expression needs, and little of the stack.
constexpr int MaxDepth = 64;

bool IsNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.'; }

}  // namespace

// Recursive descent over the text, emitting postfix code.
class TExpressionParser {
public:
    TExpressionParser(QStringView text, const std::set<QString>& known, std::vector<TExpression::TToken>& code)
        : FText(text), FKnown(known), FCode(code) {}

    void Whole() {
        Sum();
        Blanks();
        if (FAt < FText.size()) throw TFail{FAt, QCoreApplication::translate("ReportProgram", "expected an operator")};
    }

private:
    using TOp = TExpression::TOp;
    void Blanks() {
        while (FAt < FText.size() && FText[FAt].isSpace()) ++FAt;
    }
    bool Take(QChar c) {
        Blanks();
        if (FAt < FText.size() && FText[FAt] == c) {
            ++FAt;
            return true;
        }
        return false;
    }
    void Emit(TOp op) { FCode.push_back({op, 0, {}}); }
    // Enters the level that the character just taken opens.
    void Deeper() {
        if (++FDepth > MaxDepth)
            throw TFail{FAt - 1,
                        QCoreApplication::translate("ReportProgram", "the expression is nested deeper than %1 levels")
                            .arg(MaxDepth)};
    }

    void Sum() {
        Product();
        for (;;) {
            if (Take(u'+'))
                Product(), Emit(TOp::Add);
            else if (Take(u'-'))
                Product(), Emit(TOp::Subtract);
            else
                return;
        }
    }
    void Product() {
        Unary();
        for (;;) {
            if (Take(u'*'))
                Unary(), Emit(TOp::Multiply);
            else if (Take(u'/'))
                Unary(), Emit(TOp::Divide);
            else
                return;
        }
    }
    void Unary() {
        if (Take(u'-')) {
            Deeper();
            Unary();
            --FDepth;
            Emit(TOp::Negate);
            return;
        }
        Atom();
    }
    void Atom() {
        Blanks();
        if (FAt >= FText.size())
            throw TFail{FAt, QCoreApplication::translate("ReportProgram", "expected a number or a name")};
        if (Take(u'(')) {
            Deeper();
            Sum();
            --FDepth;
            if (!Take(u')')) throw TFail{FAt, QCoreApplication::translate("ReportProgram", "expected ')'")};
            return;
        }
        const qsizetype start = FAt;
        if (FText[FAt].isDigit()) {
            int64_t value = 0;
            while (FAt < FText.size() && FText[FAt].isDigit()) {
                const int digit = FText[FAt].digitValue();
                if (value > (INT64_MAX - digit) / 10)
                    throw TFail{start, QCoreApplication::translate("ReportProgram", "the number is too large")};
                value = value * 10 + digit;
                ++FAt;
            }
            FCode.push_back({TOp::Number, value, {}});
            return;
        }
        if (IsNameStart(FText[FAt])) {
            while (FAt < FText.size() && IsNamePart(FText[FAt])) ++FAt;
            QString name = FText.mid(start, FAt - start).toString();
            if (!FKnown.count(name))
                throw TFail{start, QCoreApplication::translate("ReportProgram",
                                                               "\"%1\" is not a value stored by an earlier call")
                                       .arg(name)};
            FCode.push_back({TOp::Name, 0, std::move(name)});
            return;
        }
        throw TFail{FAt, QCoreApplication::translate("ReportProgram", "expected a number or a name")};
    }

    QStringView FText;
    const std::set<QString>& FKnown;
    std::vector<TExpression::TToken>& FCode;
    qsizetype FAt = 0;
    int FDepth = 0;  // parentheses and unary minus signs open at FAt
};

bool TExpression::Parse(QStringView text, const std::set<QString>& known, TParseError& error) {
    FCode.clear();
    try {
        TExpressionParser(text, known, FCode).Whole();
        return true;
    } catch (const TFail& f) {
        error = {f.Offset, f.Message};
        return false;
    }
}

int64_t TExpression::Evaluate(const TProgramValues& values) const {
    std::vector<int64_t> stack;
    const auto overflow = [] {
        return Exception(QCoreApplication::translate("ReportProgram", "the expression's value is out of range"));
    };
    for (const TToken& t : FCode) {
        if (t.Op == TOp::Number) {
            stack.push_back(t.Number);
            continue;
        }
        if (t.Op == TOp::Name) {
            stack.push_back(values.at(t.Name));
            continue;
        }
        if (t.Op == TOp::Negate) {
            if (stack.back() == INT64_MIN) throw overflow();
            stack.back() = -stack.back();
            continue;
        }
        const int64_t b = stack.back();
        stack.pop_back();
        int64_t& a = stack.back();
        int64_t r = 0;
        switch (t.Op) {
            case TOp::Add:
                if (__builtin_add_overflow(a, b, &r)) throw overflow();
                break;
            case TOp::Subtract:
                if (__builtin_sub_overflow(a, b, &r)) throw overflow();
                break;
            case TOp::Multiply:
                if (__builtin_mul_overflow(a, b, &r)) throw overflow();
                break;
            default:
                if (b == 0) throw Exception(QCoreApplication::translate("ReportProgram", "division by zero"));
                if (a == INT64_MIN && b == -1) throw overflow();
                r = a / b;
        }
        a = r;
    }
    return stack.back();
}

}  // namespace leaves
