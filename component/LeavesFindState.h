// SPDX-License-Identifier: MIT
#pragma once
// Finding text: the pages' text index and the last search's matches.
#include "component/PageTextIndex.h"
#include <leaves/Leaves.h>
#include <memory>
#include <vector>

namespace leaves {

struct TFindState {
    /// Read from the pages at the first search of a document.
    std::unique_ptr<TPageTextIndex> TextIndex;
    std::vector<TFindMatch> Matches;
    int CurrentMatch = -1;
};

}  // namespace leaves
