// SPDX-License-Identifier: MIT
#pragma once
// Turns the cells a CSV or JSON source gives into typed columns: each column's
// type is declared, or else recognised from its values (whole numbers,
// decimals, ISO 8601 dates and date-times, booleans, text), and every value is
// read as that type exactly: decimals from their digits, never through double.
#include "data/DataTable.h"
#include <map>
#include <optional>

namespace leaves {

// A value as a text source wrote it.
struct TRawCell {
    enum class TKind : unsigned char {
        Missing,  // an empty CSV field, a JSON null or a member left out: null
        Field,    // a CSV field: a number, a date or text
        String,   // a JSON string: a date or text
        Number,   // a JSON number, as written
        Boolean,  // a JSON true or false, "true" or "false"
    };
    TKind Kind = TKind::Missing;
    QString Text;
    int Line = 0;    // in the source, from 1
    int Column = 0;  // 0: the line alone places it
};

struct TRawTable {
    QString File;  // names the source in messages
    std::vector<QString> Columns;
    std::vector<std::vector<TRawCell>> Rows;  // each as long as Columns
};

// The type a format name gives: "text", "integer", "decimal", "real", "date",
// "datetime", "boolean".
std::optional<TDataType> DataTypeByName(QStringView name);
// Those names, for messages: "text, integer, ...".
QString DataTypeNames();

// Text read as a value of Type: an integer of 64 bits, a decimal of at most 18
// digits after the point, a real, an ISO 8601 date (2024-03-31) or date-time
// (2024-03-31T14:05:00, with an offset or Z as written), true or false, or any text.
std::optional<TDataValue> ValueFromText(QStringView text, TDataType type);

// Cell read as a value of Type; empty when it does not read as one. A JSON
// boolean reads only as a boolean or text, a JSON number never as a boolean.
std::optional<TDataValue> CellValue(const TRawCell& cell, TDataType type);

// The typed table of Raw. Declared gives some columns' types by name; the rest
// are recognised. Throws TDataError naming the file, line (and column) of a
// value that does not read as its column's type.
TDataTable TypeColumns(const TRawTable& raw, const std::map<QString, TDataType>& declared);

}  // namespace leaves
