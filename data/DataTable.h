// SPDX-License-Identifier: MIT
#pragma once
// What a data source gives a report: named, typed columns and rows of values,
// read once. A null is its own value (std::monostate), never an empty text or 0.
#include "data/Decimal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace leaves {

/// The type of a column: from the source (SQL types), declared by the
/// program, or, for CSV and JSON, recognised from the values.
enum class TDataType { dtText, dtInteger, dtDecimal, dtReal, dtDate, dtDateTime, dtBoolean };

/// One value of a row. Alternatives in the order of TDataType, after null.
using TDataValue = std::variant<std::monostate, QString, std::int64_t, TDecimal, double, QDate, QDateTime, bool>;

struct TDataColumn {
    QString Name;
    TDataType Type = TDataType::dtText;
};

struct TDataTable {
    std::vector<TDataColumn> Columns;
    std::vector<std::vector<TDataValue>> Rows;

    /// The index of the column named Name (exact match), or -1.
    int ColumnIndex(QStringView name) const;
};

/// True for the null value.
inline bool IsNull(const TDataValue& value) { return std::holds_alternative<std::monostate>(value); }

/// The type's name as the report-program format spells it: "text", "integer",
/// "decimal", "real", "date", "datetime", "boolean".
QString DataTypeName(TDataType type);

}  // namespace leaves
