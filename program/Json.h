// SPDX-License-Identifier: MIT
#pragma once
// A small JSON reader that keeps where each value and key stands in the text
// (line and column, both from 1; columns count characters), so that errors in
// a report program can point at the offending value.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <stdexcept>
#include <vector>

namespace leaves {

struct TSourcePos {
    int Line = 1;
    int Column = 1;
};

class TJsonValue {
public:
    enum class TKind : unsigned char { Null, Bool, Number, String, Array, Object };
    struct TMember;

    TKind Kind = TKind::Null;
    TSourcePos Pos;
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

}  // namespace leaves
