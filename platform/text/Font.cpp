// SPDX-License-Identifier: MIT
#include "base/Rounding.h"
#include <leaves/Font.h>

namespace leaves {

int TFont::Height() const { return -MulDiv(FSize, FPixelsPerInch, 72); }

}  // namespace leaves
