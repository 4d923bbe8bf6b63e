// SPDX-License-Identifier: MIT
#include "Expression.h"
#include "ValueOps.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <algorithm>

namespace leaves {

namespace {

// Compiles an expression's text into a flat list of postfix tokens, then runs that list on a stack
// of values. Parse hands the text to TExpressionParser, whose methods call one another from the
// loosest operator to the tightest and append to FCode as they go; a TFail thrown on the way ends
// the parse and becomes its error. Names are resolved while parsing, to a stored name or to a loop
// and column, so Evaluate does not search the loops. The values and scope given to Evaluate must
// match the names given to Parse.
struct TFail {
    qsizetype Offset;
    QString Message;
};

// Each parenthesis, unary minus and "not" is a level of the parser's
// recursion: far more than any expression needs, and little of the stack.
constexpr int MaxDepth = 64;

bool IsNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.'; }

struct TFunction {
    QStringView Name;
    TAggregate Fn;
};
constexpr TFunction Functions[] = {
    {u"sum", TAggregate::Sum}, {u"count", TAggregate::Count}, {u"avg", TAggregate::Avg},
    {u"min", TAggregate::Min}, {u"max", TAggregate::Max},     {u"running", TAggregate::Running},
};

bool IsNumberType(TDataType t) {
    return t == TDataType::dtInteger || t == TDataType::dtDecimal || t == TDataType::dtReal;
}

}  // namespace

// Recursive descent over the text, emitting postfix code.
class TExpressionParser {
public:
    TExpressionParser(QStringView text, const TExpressionNames& names, std::vector<TExpression::TToken>& code)
        : FText(text), FNames(names), FCode(code) {}

    // Or stops at the first thing it cannot continue with, so text left over here is an error. In
    // "1 < 2 < 3" the first comparison ends after the 2, and the second '<' is reported at offset
    // 6.
    void Whole() {
        Or();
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
    bool Take(QStringView symbol) {
        Blanks();
        if (!FText.mid(FAt).startsWith(symbol)) return false;
        FAt += symbol.size();
        return true;
    }
    // A word operator ("and"), whole: not the start of a longer name.
    bool TakeWord(QStringView word) {
        Blanks();
        const qsizetype end = FAt + word.size();
        if (!FText.mid(FAt).startsWith(word) || (end < FText.size() && IsNamePart(FText[end]))) return false;
        FAt = end;
        return true;
    }
    void Emit(TOp op) { FCode.push_back(Token(op)); }
    static TExpression::TToken Token(TOp op) {
        TExpression::TToken t{};
        t.Op = op;
        return t;
    }
    void EmitConstant(TDataValue value) {
        TExpression::TToken t = Token(TOp::Constant);
        t.Constant = std::move(value);
        FCode.push_back(std::move(t));
    }
    // Enters the level that the character just taken opens.
    void Deeper() {
        // The 64th open level passes and the 65th throws. Each caller lowers FDepth again after
        // its operand, so the count is of levels open at once, not of all in the text. After a
        // throw it is not restored, as the parser is dropped with the failed parse.
        if (++FDepth > MaxDepth)
            throw TFail{FAt - 1,
                        QCoreApplication::translate("ReportProgram", "the expression is nested deeper than %1 levels")
                            .arg(MaxDepth)};
    }

    // Lowest precedence: its operands are whole And chains. An operator is emitted after both
    // operands, so "a or b and c" becomes a b c and or.
    void Or() {
        And();
        while (TakeWord(u"or")) And(), Emit(TOp::Or);
    }
    void And() {
        Not();
        while (TakeWord(u"and")) Not(), Emit(TOp::And);
    }
    // Sits between And and Comparison, so "not a == b" negates the comparison's result, not a.
    void Not() {
        const qsizetype start = FAt;
        // A stored value called "not" takes precedence over the operator. TakeWord has moved FAt
        // by then, so the reset below lets Comparison read the word again as a name.
        if (TakeWord(u"not") && !IsKnownName(u"not")) {
            Deeper();
            Not();
            --FDepth;
            Emit(TOp::Not);
            return;
        }
        FAt = start;
        Comparison();
    }
    void Comparison() {
        Sum();
        // Tried in order, so the two-character symbols must stand before "<" and ">": with "<"
        // first, "a <= b" would lose its '<' and fail at the '='.
        static const struct {
            QStringView Symbol;
            TOp Op;
        } comparisons[] = {{u"==", TOp::Equal},        {u"!=", TOp::NotEqual}, {u"<=", TOp::LessEqual},
                           {u">=", TOp::GreaterEqual}, {u"<", TOp::Less},      {u">", TOp::Greater}};
        for (const auto& c : comparisons)
            if (Take(c.Symbol)) {
                Sum();
                Emit(c.Op);
                return;
            }
    }
    // Emitting inside the loop makes the operators group from the left: "10 - 4 - 3" becomes 10 4
    // - 3 - and gives 3. Recursing on the right side would give 9.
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
    // A minus binds tighter than '*' and is an operation of its own, not part of a literal: "-5"
    // emits 5, then Negate. The recursion accepts "--5", at one level for each sign.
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
            Or();
            --FDepth;
            if (!Take(u')')) throw TFail{FAt, QCoreApplication::translate("ReportProgram", "expected ')'")};
            return;
        }
        if (FText[FAt].isDigit()) return NumberLiteral();
        if (FText[FAt] == u'\'') return TextLiteral();
        if (IsNameStart(FText[FAt])) return NameOrCall();
        throw TFail{FAt, QCoreApplication::translate("ReportProgram", "expected a number or a name")};
    }
    void NumberLiteral() {
        const qsizetype start = FAt;
        int64_t value = 0;
        while (FAt < FText.size() && FText[FAt].isDigit()) {
            const int digit = FText[FAt].digitValue();
            // Tests before multiplying, since signed overflow is undefined. With value
            // 922337203685477580, a next digit 7 passes and gives INT64_MAX; for 8 the limit drops
            // to 922337203685477579 and the literal is refused.
            if (value > (INT64_MAX - digit) / 10)
                throw TFail{start, QCoreApplication::translate("ReportProgram", "the number is too large")};
            value = value * 10 + digit;
            ++FAt;
        }
        // A dot counts as a decimal point only with a digit after it; otherwise it stays unread,
        // as in "5.", and ends the number. The digits before the dot have already passed the
        // 64-bit check above, so it bounds a decimal's whole part too.
        if (FAt + 1 < FText.size() && FText[FAt] == u'.' && FText[FAt + 1].isDigit()) {
            for (++FAt; FAt < FText.size() && FText[FAt].isDigit();) ++FAt;
            const std::optional<TDecimal> d = TDecimal::Parse(FText.mid(start, FAt - start));
            if (!d) throw TFail{start, QCoreApplication::translate("ReportProgram", "the number is too large")};
            EmitConstant(*d);
            return;
        }
        TExpression::TToken t = Token(TOp::Number);
        t.Number = value;
        FCode.push_back(std::move(t));
    }
    void TextLiteral() {
        const qsizetype start = FAt++;
        QString text;
        for (;;) {
            if (FAt >= FText.size())
                throw TFail{start, QCoreApplication::translate("ReportProgram", "a text without its closing quote")};
            const QChar c = FText[FAt++];
            if (c != u'\'') {
                text += c;
            } else if (FAt < FText.size() && FText[FAt] == u'\'') {
                // Two quotes in a row stand for one: 'it''s' yields it's. The second is stepped
                // over so that it cannot end the text.
                text += c;
                ++FAt;
            } else {
                break;
            }
        }
        EmitConstant(std::move(text));
    }
    bool IsKnownName(QStringView name) const { return FNames.Stored.count(name.toString()) > 0; }
    // The loop whose column Name is, innermost first ("row." names the innermost).
    bool FindField(QStringView name, int& loop, int& column) const {
        // With the prefix only the innermost loop is searched: a column missing there is not
        // looked for in outer loops. Outside a loop the prefix has no meaning here, and the full
        // name is left to the stored values.
        if (name.startsWith(u"row.") && !FNames.Loops.empty()) {
            loop = static_cast<int>(FNames.Loops.size()) - 1;
            column = FNames.Loops.back()->ColumnIndex(name.mid(4));
            return column >= 0;
        }
        for (int i = static_cast<int>(FNames.Loops.size()) - 1; i >= 0; --i)
            if ((column = FNames.Loops[size_t(i)]->ColumnIndex(name)) >= 0) {
                loop = i;
                return true;
            }
        return false;
    }
    void NameOrCall() {
        const qsizetype start = FAt;
        while (FAt < FText.size() && IsNamePart(FText[FAt])) ++FAt;
        const QStringView name = FText.mid(start, FAt - start);
        const qsizetype after = FAt;
        if (Take(u'(')) return Total(name, start);
        FAt = after;
        int loop = 0, column = 0;
        // The order settles clashes: a field hides a stored value of the same name, and both hide
        // the words true, false and null.
        if (FindField(name, loop, column)) {
            TExpression::TToken t = Token(TOp::Field);
            t.Loop = loop;
            t.Column = column;
            FCode.push_back(std::move(t));
            return;
        }
        if (IsKnownName(name)) {
            TExpression::TToken t = Token(TOp::Name);
            t.Name = name.toString();
            FCode.push_back(std::move(t));
            return;
        }
        if (name == u"true" || name == u"false") {
            EmitConstant(name == u"true");
            return;
        }
        if (name == u"null") {
            EmitConstant({});
            return;
        }
        throw TFail{
            start, FNames.Loops.empty()
                       ? QCoreApplication::translate("ReportProgram", "\"%1\" is not a value stored by an earlier call")
                             .arg(name)
                       : QCoreApplication::translate("ReportProgram",
                                                     "\"%1\" is neither a field of the rows nor a stored value")
                             .arg(name)};
    }
    // sum(field), count(), count(field), avg, min, max, running; with
    // "report." before the name, over all the loop's rows.
    void Total(QStringView name, qsizetype start) {
        const bool whole = name.startsWith(u"report.");
        const QStringView bare = whole ? name.mid(7) : name;
        const TFunction* function = nullptr;
        for (const TFunction& f : Functions)
            if (f.Name == bare) function = &f;
        if (!function)
            throw TFail{start,
                        QCoreApplication::translate(
                            "ReportProgram", "unknown function \"%1\"; known are sum, count, avg, min, max, running")
                            .arg(name)};
        if (FNames.Loops.empty())
            throw TFail{start, QCoreApplication::translate("ReportProgram",
                                                           "\"%1\" counts the rows of a loop: use it inside ForEachRow")
                                   .arg(name)};
        if (!FNames.Totals)
            throw TFail{start,
                        QCoreApplication::translate(
                            "ReportProgram", "\"%1\" cannot be used here: a row is tested before the totals are known")
                            .arg(name)};
        TExpression::TToken token = Token(TOp::Total);
        token.Fn = function->Fn;
        token.WholeReport = whole;
        // The innermost loop and column -1 stand as they are for count(). With a field, FindField
        // overwrites both, so a total over an outer loop's column belongs to that outer loop.
        token.Loop = static_cast<int>(FNames.Loops.size()) - 1;
        token.Column = -1;
        Blanks();
        // Only count may go without a field. For the other functions the && stops before Take, so
        // an empty pair of parentheses fails below as a missing field.
        if (!(function->Fn == TAggregate::Count && Take(u')'))) {
            const qsizetype fieldAt = FAt;
            while (FAt < FText.size() && IsNamePart(FText[FAt])) ++FAt;
            const QStringView field = FText.mid(fieldAt, FAt - fieldAt);
            if (field.isEmpty() || !FindField(field, token.Loop, token.Column))
                throw TFail{fieldAt, QCoreApplication::translate("ReportProgram", "expected a field of the rows")};
            const TDataType type = FNames.Loops[size_t(token.Loop)]->Columns[size_t(token.Column)].Type;
            const bool numeric = function->Fn == TAggregate::Sum || function->Fn == TAggregate::Avg ||
                                 function->Fn == TAggregate::Running;
            if (numeric && !IsNumberType(type))
                throw TFail{fieldAt, QCoreApplication::translate("ReportProgram", "\"%1\" adds numbers; \"%2\" is %3")
                                         .arg(bare, field, DataTypeName(type))};
            if (!Take(u')')) throw TFail{FAt, QCoreApplication::translate("ReportProgram", "expected ')'")};
        }
        FCode.push_back(std::move(token));
    }

    QStringView FText;
    const TExpressionNames& FNames;
    std::vector<TExpression::TToken>& FCode;
    qsizetype FAt = 0;
    int FDepth = 0;  // parentheses, unary minus signs and "not"s open at FAt
};

bool TExpression::Parse(QStringView text, const std::set<QString>& known, TParseError& error) {
    return Parse(text, TExpressionNames{known, {}}, error);
}

bool TExpression::Parse(QStringView text, const TExpressionNames& names, TParseError& error) {
    // A failed parse leaves the tokens emitted so far in FCode, so the object may be evaluated
    // only after a parse that returned true.
    FCode.clear();
    try {
        TExpressionParser(text, names, FCode).Whole();
        return true;
    } catch (const TFail& f) {
        error = {f.Offset, f.Message};
        return false;
    }
}

namespace {

// A comparison's or a logical operator's operand: null is false.
bool Truth(const TDataValue& v) {
    if (IsNull(v)) return false;
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    throw Exception(
        QCoreApplication::translate("ReportProgram", "expected true or false, not %1").arg(ValueTypeName(v)));
}

// Since a comparison with null gives plain false, x == null and x != null are both false, while
// not (x == null) is true.
bool Compared(TExpression::TOp op, const TDataValue& a, const TDataValue& b) {
    using TOp = TExpression::TOp;
    bool kindsDiffer = false;
    const std::optional<std::partial_ordering> order = CompareValues(a, b, &kindsDiffer);
    if (kindsDiffer)
        throw Exception(QCoreApplication::translate("ReportProgram", "cannot compare %1 with %2")
                            .arg(ValueTypeName(a), ValueTypeName(b)));
    // A null is equal to nothing, not even to null, and unequal to nothing.
    if (!order) return false;
    switch (op) {
        case TOp::Equal: return std::is_eq(*order);
        case TOp::NotEqual: return std::is_neq(*order);
        case TOp::Less: return std::is_lt(*order);
        case TOp::LessEqual: return std::is_lteq(*order);
        case TOp::Greater: return std::is_gt(*order);
        default: return std::is_gteq(*order);
    }
}

}  // namespace

// Literals and names push a value and operators replace their operands by the result, so one value
// remains at the end. For "paper.X / 2 - 60" with paper.X at 800 the stack runs 800; 800 2; 400;
// 400 60; 340.
TDataValue TExpression::Evaluate(const TProgramValues& values, const TExpressionScope* scope) const {
    std::vector<TDataValue> stack;
    for (const TToken& t : FCode) {
        switch (t.Op) {
            case TOp::Number: stack.emplace_back(t.Number); continue;
            // at() throws std::out_of_range for a missing name, so values must hold every stored
            // name that the expression uses.
            case TOp::Name: stack.emplace_back(values.at(t.Name)); continue;
            case TOp::Constant: stack.push_back(t.Constant); continue;
            case TOp::Field: stack.push_back(scope->Field(t.Loop, t.Column)); continue;
            case TOp::Total: stack.push_back(scope->Total(t.Fn, t.Loop, t.Column, t.WholeReport)); continue;
            case TOp::Negate: stack.back() = Negated(stack.back()); continue;
            case TOp::Not: stack.back() = !Truth(stack.back()); continue;
            default: break;
        }
        // The right operand was pushed last, so it comes off first; the order matters for
        // Subtract, Divide and the comparisons. The result is written over the left operand in
        // place.
        const TDataValue b = std::move(stack.back());
        stack.pop_back();
        TDataValue& a = stack.back();
        switch (t.Op) {
            case TOp::Add: a = Calculate(TArithmetic::Add, a, b); break;
            case TOp::Subtract: a = Calculate(TArithmetic::Subtract, a, b); break;
            case TOp::Multiply: a = Calculate(TArithmetic::Multiply, a, b); break;
            case TOp::Divide: a = Calculate(TArithmetic::Divide, a, b); break;
            // Both sides have been computed by now, so an error in the right one, such as a
            // division by zero, is thrown even when the left decides. Only the type test is
            // skipped: when a is false, b need not be a boolean.
            case TOp::And: a = Truth(a) && Truth(b); break;
            case TOp::Or: a = Truth(a) || Truth(b); break;
            default: a = Compared(t.Op, a, b);
        }
    }
    return stack.back();
}

// True for "2 * 3", false for "count()". Code without tokens also gives true, since none_of holds
// for an empty range.
bool TExpression::IsConstant() const {
    return std::none_of(FCode.begin(), FCode.end(),
                        [](const TToken& t) { return t.Op == TOp::Name || t.Op == TOp::Field || t.Op == TOp::Total; });
}

int64_t TExpression::EvaluateWhole(const TProgramValues& values, const TExpressionScope* scope) const {
    const TDataValue v = Evaluate(values, scope);
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    // A decimal passes when dropping to no decimal places keeps its value: 12.00 gives 12, while
    // 12.50 differs from its rescaled form and falls through to the exception.
    if (const auto* d = std::get_if<TDecimal>(&v); d && d->Rescaled(0) == *d) return d->Rescaled(0).Units();
    throw Exception(
        QCoreApplication::translate("ReportProgram", "expected a whole number, not %1").arg(ValueTypeName(v)));
}

}  // namespace leaves
