// SPDX-License-Identifier: MIT
#pragma once
// A table from a Qt item model, for a report a C++ program feeds with rows
// it already holds (a QStandardItemModel, a QSqlQueryModel, its own model).
#include "data/DataTable.h"
#include <map>

class QAbstractItemModel;

namespace leaves {

// The rows of Model's top level, read once: column names from the
// horizontal header, values from the edit role (the display role where that
// is empty). A column's type is Declared's for its name, or else that of its
// first value that is not null: whole numbers, reals, dates, date-times,
// booleans, and text for any other. A declared decimal reads a number or its
// text exactly ("12.50"). Throws Exception naming the row and column of a
// value that does not read as its column's type.
TDataTable TableFromModel(const QAbstractItemModel& model, const std::map<QString, TDataType>& declared = {});

}  // namespace leaves
