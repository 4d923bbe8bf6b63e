#include <leaves/Font.h>
#include "base/Rounding.h"

namespace leaves {

int TFont::Height() const { return -MulDiv(FSize, FPixelsPerInch, 72); }

}  // namespace leaves
