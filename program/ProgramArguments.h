// SPDX-License-Identifier: MIT
#pragma once
// Reads the arguments of one call of a report program, checking each one's
// type and range and failing with the call's number, name and the value's
// position. Whole numbers may be written as expressions over stored values;
// those are checked against their range when the call runs.
#include "Expression.h"
#include "Json.h"
#include "ProgramImages.h"
#include "ReportProgram.h"
#include <QColor>
#include <QStringList>
#include <memory>
#include <optional>
#include <set>

namespace leaves {

// What the calls of one file share while it is read: checked, or read again
// to run (Replayed set).
struct TReaderContext {
    QString FileName;
    QString BaseFolder;
    const QByteArray& Text;                   // the file, for positions inside its strings
    std::set<QString> KnownValues;            // stored by the calls read so far
    std::vector<const TDataTable*> Loops;     // the rows of the loops being read, outermost first
    const TProgramData* Data = nullptr;       // the sources loops may run over (set before any call is read)
    std::map<QString, TProgramImage> Images;  // by resolved path: one image for every use
    std::vector<TProgramImage> CallImages;    // each image call's, in call order
    const std::vector<TProgramImage>* Replayed = nullptr;  // the check's CallImages, when running
    size_t NextImage = 0;                                  // of Replayed
};

// A whole number: a constant, or an expression evaluated when the call runs.
class TIntArg {
public:
    TIntArg(int value) : FValue(value) {}
    TIntArg(QString key, std::shared_ptr<const TExpression> e, int min, int max)
        : FKey(std::move(key)), FExpression(std::move(e)), FMin(min), FMax(max) {}
    int Value(const TProgramState& state) const;

private:
    QString FKey;
    std::shared_ptr<const TExpression> FExpression;
    int FValue = 0, FMin = 0, FMax = 0;
};

// A text: literal, or with {expression} parts filled in when the call runs.
class TTextArg {
public:
    TTextArg() = default;
    explicit TTextArg(QString text) { FParts.push_back({std::move(text), nullptr}); }
    void AddLiteral(QString text) { FParts.push_back({std::move(text), nullptr}); }
    // Format as FormatValue takes it; empty: the value as its type shows it.
    void AddExpression(std::shared_ptr<const TExpression> e, QString format) {
        FParts.push_back({std::move(format), std::move(e)});
    }
    QString Value(const TProgramState& state) const;

private:
    struct TPart {
        QString Literal;  // the format of an expression
        std::shared_ptr<const TExpression> Expression;
    };
    std::vector<TPart> FParts;
};

class TArgumentReader {
public:
    // Prefix starts every message after the position: "page font".
    TArgumentReader(const TJsonValue& object, TReaderContext& context, QString prefix);
    // The reader of call Number, whose messages start "call 12 (WriteColumns)"
    // ("call 12.calls[3] (WriteText)" inside a loop); the keys "call" and "set"
    // count as read, and so does a "comment" string.
    TArgumentReader(const TJsonValue& object, TReaderContext& context, QString number, QString name);

    [[noreturn]] void Fail(TSourcePos pos, const QString& message) const;
    [[noreturn]] void Fail(const QString& message) const { Fail(FCall.Pos, message); }

    // The value of Key, marked as read; nullptr when absent.
    const TJsonValue* Take(const QString& key);
    const TJsonValue& Require(const QString& key);

    QString String(const QString& key, std::optional<QString> fallback = std::nullopt);
    // A text argument; with "format": true, {expression} parts are filled in.
    TTextArg Text(const QString& key);
    TIntArg Int(const QString& key, int min, int max, std::optional<int> fallback = std::nullopt);
    bool Bool(const QString& key, std::optional<bool> fallback = std::nullopt);
    QStringList Strings(const QString& key);
    // An array of texts, each with {expression} parts filled in under "format": true.
    std::vector<TTextArg> Texts(const QString& key);
    // An array of whole numbers, Count long (any length up to MaxCount when Count is 0).
    std::vector<TIntArg> Ints(const QString& key, size_t count, size_t maxCount, int min, int max,
                              const QString& shape);
    // The index of the value in Names.
    int Enum(const QString& key, const QStringList& names, std::optional<int> fallback = std::nullopt);
    QColor Color(const QString& key);
    // A name under which a getter stores its result ("into"), known to later calls.
    QString Into(const QStringList& suffixes);

    // An expression that filters rows: true keeps one.
    std::shared_ptr<const TExpression> Condition(const QString& key);

    TReaderContext& Context() { return FContext; }
    // The call's number as messages show it ("12", "12.calls[3]").
    const QString& Number() const { return FNumber; }
    // Refuses any key not read.
    void Finish();

private:
    // Shape completes the message for a value of the wrong type: "a whole number".
    // The string V of Key with its {expression} parts.
    TTextArg FormatText(const QString& key, const TJsonValue& v);
    TIntArg IntValue(const QString& key, const TJsonValue& v, int min, int max, const QString& shape);
    // Totals: whether it may use the loops' totals.
    std::shared_ptr<const TExpression> Expression(const QString& key, const TJsonValue& v, QStringView text,
                                                  qsizetype offset, bool totals = true);

    const TJsonValue& FCall;
    TReaderContext& FContext;
    QString FPrefix;  // or the call's name when FNumber is set
    QString FNumber;
    std::vector<QString> FRead;  // a call has a few arguments: a list is quicker than a set
};

}  // namespace leaves
