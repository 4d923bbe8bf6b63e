// SPDX-License-Identifier: MIT
#pragma once
// The operations and properties a report program may name, each with the
// builder that reads its arguments and returns what the call does.
#include "ProgramArguments.h"
#include <map>

namespace leaves {

using TCallRun = std::function<void(TLeaves&, TProgramState&)>;
using TCallBuilder = TCallRun (*)(TArgumentReader&);

// By name, in name order.
const std::map<QString, TCallBuilder>& CallCatalog();
const std::map<QString, TCallBuilder>& PropertyCatalog();

// One checked call: what it does, and where messages place it.
struct TProgramCall {
    QString Number;  // from 1, in file order; "3.calls[2]" for a call inside call 3
    QString Name;    // the operation or property
    TSourcePos Pos;  // of the call's object
    TCallRun Run;
};

// Reads Item, call Number, in Context: its name, its arguments, what it does.
TProgramCall ReadCall(const TJsonValue& item, const QString& number, TReaderContext& context);

// Runs Call, an Exception it raises coming out as a TProgramError naming it.
void RunCall(const TProgramCall& call, const QString& fileName, TLeaves& leaves, TProgramState& state);

// ForEachRow, which reads the calls it runs.
TCallRun ReadForEachRow(TArgumentReader& r);

// Millimetres an argument may give: ten metres either way.
inline constexpr int MaxMm = 10000;

}  // namespace leaves
