// SPDX-License-Identifier: MIT
#pragma once
// The unknown-word check: the caller's lists and the words held back.
#include <leaves/StringList.h>
#include <QString>
#include <vector>

namespace leaves {

struct TWordCheckState {
    bool Check = false;
    TStringList* Unknown = nullptr;     ///< not owned
    TStringList* Dictionary = nullptr;  ///< not owned
    /// Found inside the open group, or in a header that may yet be refused:
    /// listed with the page they land on.
    std::vector<QString> Held;
    bool Hold = false;  ///< a header is being drawn
};

}  // namespace leaves
