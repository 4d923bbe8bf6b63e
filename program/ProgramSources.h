// SPDX-License-Identifier: MIT
#pragma once
// The data a program declares: its "locale", its "parameters" (typed, with
// defaults, given on the command line or by the caller) and its "sources"
// (CSV, JSON, SQLite, PostgreSQL), each read once, before anything is laid out.
#include "ProgramArguments.h"
#include "ProgramData.h"
#include "data/ColumnTypes.h"
#include <optional>

namespace leaves {

// The values of a document's data keys, each absent when the document has none.
struct TDataKeys {
    std::optional<TJsonValue> Locale, Parameters, Sources;
    TSourcePos DocumentPos;  // where a given parameter the program lacks is reported
};

// Reads Keys into Data: the locale, then each parameter's value (Given's, or
// its default), then each source's table with the parameters bound to its
// query. Throws TProgramError at the entry at fault.
void ReadProgramData(const TDataKeys& keys, TReaderContext& context, const TGivenParameters& given, TProgramData& data);
// The locale and the parameters alone, the first part of ReadProgramData.
void ReadProgramParameters(const TDataKeys& keys, TReaderContext& context, const TGivenParameters& given,
                           TProgramData& data);

// Throws the TProgramError "FILE:LINE:COLUMN: what" at Pos of the context's file.
[[noreturn]] void FailAt(const TReaderContext& context, TSourcePos pos, const QString& what);

// A JSON value of Text as a cell, its number as written; empty for an array or object.
std::optional<TRawCell> JsonCell(const QByteArray& text, const TJsonValue& v);

}  // namespace leaves
