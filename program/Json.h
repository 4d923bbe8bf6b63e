// SPDX-License-Identifier: MIT
#pragma once
// A small JSON reader that keeps where each value and key stands in the text
// (line and column, both from 1; columns count characters), so that errors in
// a report program can point at the offending value. A large document is
// checked whole without being built (CheckJson), then read a value at a time
// (TJsonCursor), so that only one piece of it is ever a tree.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>
#include <stdexcept>
#include <vector>

namespace leaves {

struct TSourcePos {
    int Line = 1;
    int Column = 1;
};

// A place in a JSON text: the offset of its byte and its position.
struct TJsonMark {
    qsizetype Offset = 0;
    TSourcePos Pos;
};

class TJsonValue {
public:
    enum class TKind : unsigned char { Null, Bool, Number, String, Array, Object };
    struct TMember;

    TKind Kind = TKind::Null;
    TSourcePos Pos;
    qsizetype Offset = 0;  // of the value's first byte in the text
    bool Bool = false;
    double Number = 0;
    QString String;
    std::vector<TJsonValue> Items;
    std::vector<TMember> Members;  // in the order written; keys are unique

    const TMember* Find(QStringView key) const;
};

struct TJsonValue::TMember {
    QString Key;
    TSourcePos KeyPos;
    TJsonValue Value;
};

class TJsonError : public std::runtime_error {
public:
    TJsonError(TSourcePos pos, const QString& message)
        : std::runtime_error(message.toStdString()), Pos(pos), Message(message) {}
    TSourcePos Pos;
    QString Message;
};

// Parses one JSON document (UTF-8, an optional byte-order mark); throws
// TJsonError at the first fault.
TJsonValue ParseJson(const QByteArray& text);
// Checks the document as ParseJson does, fault for fault, building nothing.
void CheckJson(const QByteArray& text);

// Walks a document that CheckJson found good: into objects and arrays, and
// over their members and items, each taken as a tree or skipped. Text must
// outlive the cursor.
class TJsonCursor {
public:
    // At the document's value.
    explicit TJsonCursor(const QByteArray& text);
    // At the value that starts at Mark (one Mark() gave).
    TJsonCursor(const QByteArray& text, TJsonMark mark);
    ~TJsonCursor();
    TJsonCursor(const TJsonCursor&) = delete;
    TJsonCursor& operator=(const TJsonCursor&) = delete;

    // The value at hand.
    TJsonValue::TKind Kind() const;
    TJsonMark Mark() const;
    // Steps into the object or array at hand.
    void Enter();
    // Moves to the next member of the object entered, giving its key; false
    // (and out of the object) after the last.
    bool NextMember(QString& key, TSourcePos& keyPos);
    // Moves to the next item of the array entered; false (and out) after the last.
    bool NextItem();
    // The value at hand, whole, and on past it.
    TJsonValue Take();
    void Skip();

private:
    std::unique_ptr<class TJsonParser> FParser;
    std::vector<bool> FFirst;  // per level entered: no member or item read yet
};

// Where character Index (in UTF-16 units) of the decoded string V stands in
// Text, the document V was read from: escapes count as written, a character
// of UTF-8 as one column. An index inside a surrogate pair gives the pair's.
TSourcePos StringCharPos(const QByteArray& text, const TJsonValue& v, qsizetype index);

}  // namespace leaves
