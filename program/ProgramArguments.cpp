// SPDX-License-Identifier: MIT
#include "ProgramArguments.h"
#include "data/ValueFormat.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace leaves {

namespace {

// Turns the JSON members of one object into typed arguments and refuses wrong ones with a message
// that carries a position. The getters go through Take or Require, which note the key in FRead;
// Finish refuses what was not noted, so it has to come after them. Texts and whole numbers may
// hold expressions, parsed here against the names known so far and evaluated later, by the Value
// methods, with the state of the run. Into adds to those names, so a call that stores a value has
// to be read before those that use it.
QString Quoted(const QString& key) { return QStringLiteral("\"%1\"").arg(key); }

// Made only when a value is refused: reading a large program builds none.
// Shape is the English text of a QT_TRANSLATE_NOOP, translated only then.
QString MustBe(const QString& key, const QString& shape) {
    // Both texts go in with one arg call, so a "%2" inside the key is not taken for a place to
    // fill.
    return QCoreApplication::translate("ReportProgram", "%1 must be %2")
        .arg(Quoted(key), QCoreApplication::translate("ReportProgram", shape.toUtf8().constData()));
}

QString RangeMessage(const QString& key, int64_t min, int64_t max) {
    return QCoreApplication::translate("ReportProgram", "%1 must be from %2 to %3").arg(Quoted(key)).arg(min).arg(max);
}

}  // namespace

// A constant is returned untested, since IntValue checked it while reading. The range of an
// expression is tested on the 64-bit result, before the cast: 4294967297 cut to 32 bits would pass
// for 1.
int TIntArg::Value(const TProgramState& state) const {
    if (!FExpression) return FValue;
    const int64_t v = FExpression->EvaluateWhole(state.Values, state.Scope);
    if (v < FMin || v > FMax)
        throw Exception(RangeMessage(FKey, FMin, FMax) +
                        QCoreApplication::translate("ReportProgram", " (it is %1)").arg(v));
    return static_cast<int>(v);
}

// Joins the parts in order. Where a part has an expression, its Literal is the format and never
// appears in the text itself.
QString TTextArg::Value(const TProgramState& state) const {
    QString out;
    for (const TPart& p : FParts)
        out += p.Expression ? FormatDataValue(p.Expression->Evaluate(state.Values, state.Scope), p.Literal, state.Locale)
                            : p.Literal;
    return out;
}

// Keeps references to the object and the context, so both must outlive the reader.
TArgumentReader::TArgumentReader(const TJsonValue& object, TReaderContext& context, QString prefix)
    : FCall(object), FContext(context), FPrefix(std::move(prefix)) {}

// A non-empty number is what marks the object as a call, for the prefix Fail builds and for the
// keys Finish lets by.
TArgumentReader::TArgumentReader(const TJsonValue& object, TReaderContext& context, QString number, QString name)
    : FCall(object), FContext(context), FPrefix(std::move(name)), FNumber(std::move(number)) {}

void TArgumentReader::Fail(TSourcePos pos, const QString& message) const {
    const QString prefix = !FNumber.isEmpty()
                               ? QCoreApplication::translate("ReportProgram", "call %1 (%2)").arg(FNumber, FPrefix)
                               : FPrefix;
    throw TProgramError(ProgramMessage(FContext.FileName, pos,
                                       QCoreApplication::translate("ReportProgram", "%1: %2").arg(prefix, message)));
}

// Notes the key even when it is absent, and once however often it is asked for, as "format" is
// when a call reads several texts.
const TJsonValue* TArgumentReader::Take(const QString& key) {
    if (std::find(FRead.begin(), FRead.end(), key) == FRead.end()) FRead.push_back(key);
    const TJsonValue::TMember* m = FCall.Find(key);
    return m ? &m->Value : nullptr;
}

const TJsonValue& TArgumentReader::Require(const QString& key) {
    const TJsonValue* v = Take(key);
    // There is no value to point at, so the object's own position is given. Fail does not return,
    // hence v is set below.
    if (!v) Fail(QCoreApplication::translate("ReportProgram", "missing %1").arg(Quoted(key)));
    return *v;
}

QString TArgumentReader::String(const QString& key, std::optional<QString> fallback) {
    // Without a fallback Require throws on a missing key, so v can be null only when there is a
    // fallback to return. A JSON null is a value, not an absence, and fails the test of its kind.
    // Int, Bool and Enum work the same way.
    const TJsonValue* v = fallback ? Take(key) : &Require(key);
    if (!v) return *fallback;
    if (v->Kind != TJsonValue::TKind::String)
        Fail(v->Pos, QCoreApplication::translate("ReportProgram", "%1 must be a string").arg(Quoted(key)));
    return v->String;
}

// Offset is where text begins within the string of v; the parser counts from the start of text, so
// the two are added to place an error. In "ab{x+}" the expression begins at 3, and an error at 2
// within it stands at character 5.
std::shared_ptr<const TExpression> TArgumentReader::Expression(const QString& key, const TJsonValue& v,
                                                               QStringView text, qsizetype offset, bool totals) {
    auto e = std::make_shared<TExpression>();
    TExpression::TParseError error;
    if (!e->Parse(text, TExpressionNames{FContext.KnownValues, FContext.Loops, totals}, error))
        Fail(StringCharPos(FContext.Text, v, offset + error.Offset),
             QCoreApplication::translate("ReportProgram", "%1: %2").arg(Quoted(key), error.Message));
    return e;
}

TTextArg TArgumentReader::Text(const QString& key) {
    const QString text = String(key);
    if (!Bool(QStringLiteral("format"), false)) return TTextArg(text);
    // String has already thrown unless the key holds a string, so Find cannot give null here.
    // FormatText takes the JSON value, not the text, because it needs it to place errors.
    return FormatText(key, FCall.Find(key)->Value);
}

std::vector<TTextArg> TArgumentReader::Texts(const QString& key) {
    const QStringList texts = Strings(key);
    std::vector<TTextArg> out;
    out.reserve(static_cast<size_t>(texts.size()));
    const bool format = Bool(QStringLiteral("format"), false);
    // Strings has made sure of an array of strings, so Find succeeds and Items match texts index
    // for index.
    const TJsonValue& v = FCall.Find(key)->Value;
    for (qsizetype i = 0; i < texts.size(); ++i)
        out.push_back(format ? FormatText(key, v.Items[static_cast<size_t>(i)]) : TTextArg(texts[i]));
    return out;
}

// Gathers plain characters in literal and hands them over ahead of each expression, which keeps
// the parts in the order written. "{{a}} {sum(amount):money}!" gives the literal "{a} ", the
// expression sum(amount) with the format money, and the literal "!".
TTextArg TArgumentReader::FormatText(const QString& key, const TJsonValue& v) {
    const QString& text = v.String;
    TTextArg arg;
    QString literal;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Doubled braces must be tested first, or "{{" would open an expression. The extra step
        // skips the second brace.
        if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c) {
            literal += c;
            ++i;
        } else if (c == u'{') {
            const qsizetype end = text.indexOf(u'}', i);
            if (end < 0)
                Fail(StringCharPos(FContext.Text, v, i),
                     QCoreApplication::translate("ReportProgram", "%1: '{' without its '}'").arg(Quoted(key)));
            // Leaves literal empty for the text after the expression. An expression at the very
            // start adds an empty part, which changes nothing when joined.
            arg.AddLiteral(std::exchange(literal, QString()));
            // "{sum(amount):money}": the format follows the first colon outside a quoted text,
            // so a format may hold colons of its own ("{at:date:HH:mm}").
            qsizetype colon = -1;
            // In "{'a:b':money}" the colon at index 3 is passed over because quoted is set; the
            // one at 6 ends the search and the format is "money".
            bool quoted = false;
            for (qsizetype j = i + 1; j < end && colon < 0; ++j) {
                if (text[j] == u'\'') quoted = !quoted;
                if (text[j] == u':' && !quoted) colon = j;
            }
            const qsizetype exprEnd = colon < 0 ? end : colon;
            const QString format = colon < 0 ? QString() : text.mid(colon + 1, end - colon - 1).trimmed();
            // Comes before the expression is parsed, so if both are wrong the format is the one
            // reported.
            if (QString why; !ParseValueFormat(format, &why))
                Fail(StringCharPos(FContext.Text, v, colon + 1), QStringLiteral("%1: %2").arg(Quoted(key), why));
            arg.AddExpression(Expression(key, v, QStringView(text).mid(i + 1, exprEnd - i - 1), i + 1), format);
            // The loop's own step then moves past the closing brace, which would otherwise be
            // refused as a stray one.
            i = end;
        } else if (c == u'}') {
            Fail(StringCharPos(FContext.Text, v, i),
                 QCoreApplication::translate("ReportProgram", "%1: '}' without its '{' (write \"}}\" for one)")
                     .arg(Quoted(key)));
        } else {
            literal += c;
        }
    }
    // The text after the last expression, or all of it when there is none.
    arg.AddLiteral(literal);
    return arg;
}

std::shared_ptr<const TExpression> TArgumentReader::Condition(const QString& key) {
    const TJsonValue& v = Require(key);
    if (v.Kind != TJsonValue::TKind::String)
        Fail(v.Pos, MustBe(key, QStringLiteral(QT_TRANSLATE_NOOP("ReportProgram", "an expression in a string"))));
    // A row is kept or not before any total of the rows kept is known.
    return Expression(key, v, v.String, 0, false);
}

// A JSON string is taken as an expression even if it reads "12". Its range is left to
// TIntArg::Value, also when it is constant, whereas a JSON number is tested here at once.
TIntArg TArgumentReader::IntValue(const QString& key, const TJsonValue& v, int min, int max, const QString& shape) {
    if (v.Kind == TJsonValue::TKind::String) {
        std::shared_ptr<const TExpression> e = Expression(key, v, v.String, 0);
        // One that names nothing is refused now when it cannot give a whole number ("1.5", "7 / 0").
        if (e->IsConstant()) {
            try {
                // Run for the exception it may throw; the result is dropped. An empty set of
                // values will do, as the expression names none.
                e->EvaluateWhole({});
            } catch (const Exception& x) {
                Fail(v.Pos, QCoreApplication::translate("ReportProgram", "%1: %2").arg(Quoted(key), x.Message()));
            }
        }
        return TIntArg(key, std::move(e), min, max);
    }
    // In doubles, so that 1e2 is a whole number and a value past 64 bits is out of range.
    if (v.Kind != TJsonValue::TKind::Number || v.Number != std::floor(v.Number)) Fail(v.Pos, MustBe(key, shape));
    if (v.Number < min || v.Number > max) Fail(v.Pos, RangeMessage(key, min, max));
    // The number is whole and between two ints by now, so the cast loses nothing.
    return TIntArg(static_cast<int>(v.Number));
}

TIntArg TArgumentReader::Int(const QString& key, int min, int max, std::optional<int> fallback) {
    const TJsonValue* v = fallback ? Take(key) : &Require(key);
    // The fallback is not held against min and max, so a caller may pass one outside them.
    if (!v) return TIntArg(*fallback);
    return IntValue(key, *v, min, max, QStringLiteral(QT_TRANSLATE_NOOP("ReportProgram", "a whole number")));
}

bool TArgumentReader::Bool(const QString& key, std::optional<bool> fallback) {
    const TJsonValue* v = fallback ? Take(key) : &Require(key);
    if (!v) return *fallback;
    if (v->Kind != TJsonValue::TKind::Bool)
        Fail(v->Pos, QCoreApplication::translate("ReportProgram", "%1 must be true or false").arg(Quoted(key)));
    return v->Bool;
}

QStringList TArgumentReader::Strings(const QString& key) {
    const TJsonValue& v = Require(key);
    const auto fail = [&](TSourcePos pos) {
        Fail(pos, MustBe(key, QStringLiteral(QT_TRANSLATE_NOOP("ReportProgram", "an array of strings"))));
    };
    if (v.Kind != TJsonValue::TKind::Array) fail(v.Pos);
    QStringList out;
    out.reserve(static_cast<qsizetype>(v.Items.size()));
    // A wrong item is reported at its own position, not the array's. An empty array gives an empty
    // list.
    for (const TJsonValue& item : v.Items) {
        if (item.Kind != TJsonValue::TKind::String) fail(item.Pos);
        out.append(item.String);
    }
    return out;
}

std::vector<TIntArg> TArgumentReader::Ints(const QString& key, size_t count, size_t maxCount, int min, int max,
                                           const QString& shape) {
    const TJsonValue& v = Require(key);
    // A count of 0 turns off the test for an exact length, and an empty array then passes.
    // MaxCount applies beside a count too, so it must not be the smaller of the two.
    if (v.Kind != TJsonValue::TKind::Array || (count && v.Items.size() != count) || v.Items.size() > maxCount)
        Fail(v.Pos, MustBe(key, shape));
    std::vector<TIntArg> out;
    out.reserve(v.Items.size());
    // A wrong item is described by the shape of the whole array, but placed at the item.
    for (const TJsonValue& item : v.Items) out.push_back(IntValue(key, item, min, max, shape));
    return out;
}

int TArgumentReader::Enum(const QString& key, const QStringList& names, std::optional<int> fallback) {
    const TJsonValue* v = fallback ? Take(key) : &Require(key);
    if (!v) return *fallback;
    // A value that is not a string gets -1 like an unknown name, so one message serves both. Case
    // matters, and the order of names decides the number returned.
    const int index = v->Kind == TJsonValue::TKind::String ? static_cast<int>(names.indexOf(v->String)) : -1;
    if (index < 0)
        Fail(v->Pos, QCoreApplication::translate("ReportProgram", "%1 must be one of %2")
                         .arg(Quoted(key), names.join(QStringLiteral(", "))));
    return index;
}

QColor TArgumentReader::Color(const QString& key) {
    const TJsonValue& v = Require(key);
    // Anything but a string becomes an invalid colour, so the one test below refuses it along with
    // unknown names.
    const QColor color = v.Kind == TJsonValue::TKind::String ? QColor::fromString(v.String) : QColor();
    if (!color.isValid())
        Fail(v.Pos,
             QCoreApplication::translate("ReportProgram", "%1 must be a colour: a name such as \"red\" or \"#rrggbb\"")
                 .arg(Quoted(key)));
    return color;
}

QString TArgumentReader::Into(const QStringList& suffixes) {
    const QString key = QStringLiteral("into");
    const TJsonValue& v = Require(key);
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (v.Kind != TJsonValue::TKind::String || !name.match(v.String).hasMatch())
        Fail(v.Pos, QCoreApplication::translate("ReportProgram", "%1 must be a name of letters, digits and '_'")
                        .arg(Quoted(key)));
    // The name is known only joined to a suffix: "size" with "Width" and "Height" adds sizeWidth
    // and sizeHeight, and "size" alone needs an empty suffix. Expressions read earlier in the same
    // call do not see these names.
    for (const QString& suffix : suffixes) FContext.KnownValues.insert(v.String + suffix);
    return v.String;
}

void TArgumentReader::Finish() {
    for (const TJsonValue::TMember& m : FCall.Members) {
        // A call's own name and its remark belong to calls only, not to the page settings.
        if (!FNumber.isEmpty() && (m.Key == u"call" || m.Key == u"set")) continue;
        if (!FNumber.isEmpty() && m.Key == u"comment") {
            if (m.Value.Kind != TJsonValue::TKind::String)
                Fail(m.Value.Pos, MustBe(m.Key, QStringLiteral(QT_TRANSLATE_NOOP("ReportProgram", "a string"))));
            continue;
        }
        // A key passes once a getter has asked for it, whatever became of its value. The first
        // other key, in the order written, is reported at the key itself.
        if (std::find(FRead.begin(), FRead.end(), m.Key) == FRead.end())
            Fail(m.KeyPos, QCoreApplication::translate("ReportProgram", "unknown argument %1").arg(Quoted(m.Key)));
    }
}

}  // namespace leaves
