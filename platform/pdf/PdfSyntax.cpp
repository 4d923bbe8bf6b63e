// SPDX-License-Identifier: MIT
#include "pdf/PdfSyntax.h"

#include <algorithm>
#include <cmath>

namespace leaves {

namespace {

char* Digits(char* end, uint64_t magnitude) {
    do {
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return end;
}

}  // namespace

QByteArray TByteWriter::Take() {
    FBytes.resize(size());
    FAt = FEnd = nullptr;
    return std::move(FBytes);
}

void TByteWriter::Grow(qsizetype more) {
    const qsizetype used = size();
    FBytes.resize(std::max(used + more, 2 * FBytes.size()));
    FAt = FBytes.data() + used;
    FEnd = FBytes.data() + FBytes.size();
}

char* FormatInt(char* end, int64_t value) {
    // In unsigned arithmetic, so the most negative value has a magnitude too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* begin = Digits(end, magnitude);
    if (value < 0) *--begin = '-';
    return begin;
}

char* FormatNumber(char* end, double value) {
    if (!std::isfinite(value)) value = 0;
    const double thousandths = value * 1000;
    // Past what a reader keeps anyway: the integer part is enough (and held
    // where it converts without overflow).
    if (!(std::fabs(thousandths) < 9e15)) return FormatInt(end, static_cast<int64_t>(std::clamp(value, -9e18, 9e18)));
    // Rounded half away from zero by truncation: cheaper than a call to round.
    const int64_t scaled = static_cast<int64_t>(thousandths + (thousandths < 0 ? -0.5 : 0.5));
    const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    unsigned fraction = static_cast<unsigned>(magnitude % 1000);
    char* begin = end;
    if (fraction != 0) {
        int places = 3;
        for (; fraction % 10 == 0; --places) fraction /= 10;
        for (; places > 0; --places, fraction /= 10) *--begin = static_cast<char>('0' + fraction % 10);
        *--begin = '.';
    }
    begin = Digits(begin, magnitude / 1000);
    if (scaled < 0) *--begin = '-';
    return begin;
}

}  // namespace leaves
