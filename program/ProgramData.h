// SPDX-License-Identifier: MIT
#pragma once
// The data a program runs over, read once before anything is laid out: each
// declared parameter's value and each data source's table, by name (ordered
// maps, so nothing about the output depends on hashing).
#include "data/DataTable.h"
#include <QLocale>
#include <QString>
#include <map>

namespace leaves {

struct TProgramData {
    std::map<QString, TDataValue> Parameters;
    std::map<QString, TDataTable> Sources;
    QLocale Locale = QLocale::c();  // numbers, money and dates print in it
};

// Parameter values a caller gives a program by name: a text (as on the
// command line) is read as the parameter's declared type; any other value
// must be of that type (a whole number also serves a decimal or real).
using TGivenParameters = std::map<QString, TDataValue>;

}  // namespace leaves
