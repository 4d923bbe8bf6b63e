// SPDX-License-Identifier: MIT
#pragma once
// The data a program runs over, read once before anything is laid out: each
// declared parameter's value and each data source's table, by name (ordered
// maps, so nothing about the output depends on hashing).
#include "data/DataTable.h"
#include <QString>
#include <map>

namespace leaves {

struct TProgramData {
    std::map<QString, TDataValue> Parameters;
    std::map<QString, TDataTable> Sources;
};

}  // namespace leaves
