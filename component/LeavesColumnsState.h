// SPDX-License-Identifier: MIT
#pragma once
// The columns and the heading rows drawn above them.
#include <leaves/Leaves.h>
#include <vector>

namespace leaves {

struct TColumnsState {
    std::vector<TColumnRec> List;
    std::vector<TColumnHeaderRow> HeaderRows;
    bool HeaderDone = false;
    bool HeadersUnfit = false;  ///< the heading rows do not fit on a fresh page
    bool NegsToParentheses = false;
};

}  // namespace leaves
