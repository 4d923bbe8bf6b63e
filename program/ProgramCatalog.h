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

// Millimetres an argument may give: ten metres either way.
inline constexpr int MaxMm = 10000;

}  // namespace leaves
