#include "Font.h"
#include "Rounding.h"

int TFont::Height() const { return -MulDiv(FSize, FPixelsPerInch, 72); }
