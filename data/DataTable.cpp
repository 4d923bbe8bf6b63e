// SPDX-License-Identifier: MIT
#include "data/DataTable.h"

namespace leaves {

// Finds a column by its exact name, the first one where a name occurs twice, and gives each column
// type its name in the report format.
int TDataTable::ColumnIndex(QStringView name) const {
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i].Name == name) return static_cast<int>(i);
    return -1;
}

QString DataTypeName(TDataType type) {
    switch (type) {
    case TDataType::dtText: return QStringLiteral("text");
    case TDataType::dtInteger: return QStringLiteral("integer");
    case TDataType::dtDecimal: return QStringLiteral("decimal");
    case TDataType::dtReal: return QStringLiteral("real");
    case TDataType::dtDate: return QStringLiteral("date");
    case TDataType::dtDateTime: return QStringLiteral("datetime");
    case TDataType::dtBoolean: return QStringLiteral("boolean");
    }
    // Reached only by a value outside the enumeration; with no default above, a compiler can warn
    // of a type left without a name.
    return {};
}

}  // namespace leaves
