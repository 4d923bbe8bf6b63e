// SPDX-License-Identifier: MIT
#include "text/BidiOrder.h"

#include <QChar>
#include <algorithm>
#include <fribidi.h>
#include <numeric>

namespace leaves {

// Works out, through fribidi and Qt's character data, which way text runs and in what order its
// pieces are shown. BidiLevels gives each code point a level, odd for right to left, and
// VisualOrder turns levels, one for each piece, into the logical indexes read from left to right.
// The functions keep no state between calls. A caller can skip both when the paragraph runs left
// to right and no code point passes CanRunRightToLeft.
bool CanRunRightToLeft(char32_t ch) {
    if (ch < 0x0590) return false;
    switch (QChar::direction(ch)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI: return true;
        default: return false;
    }
}

bool FirstStrongIsRightToLeft(QStringView text) {
    // Read from the start until a letter decides; what an isolate holds, up
    // to its matching PDI, is passed over.
    int isolates = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const FriBidiCharType type = fribidi_get_bidi_type(ch);
        // A PDI without an open isolate is ignored; a count below zero would keep later letters
        // from deciding.
        if (type == FRIBIDI_TYPE_PDI) {
            if (isolates > 0) --isolates;
        } else if (FRIBIDI_IS_ISOLATE(type)) {
            ++isolates;
        } else if (isolates == 0 && FRIBIDI_IS_LETTER(type)) {
            return FRIBIDI_IS_RTL(type);
        }
    }
    return false;
}

char32_t Mirrored(char32_t ch) {
    FriBidiChar mirror = ch;
    return fribidi_get_mirror_char(ch, &mirror) ? mirror : ch;
}

std::vector<uint8_t> BidiLevels(const std::vector<char32_t>& codes, bool rightToLeft) {
    const auto n = static_cast<FriBidiStrIndex>(codes.size());
    std::vector<FriBidiChar> text(codes.begin(), codes.end());
    std::vector<FriBidiCharType> types(codes.size());
    std::vector<FriBidiBracketType> brackets(codes.size());
    std::vector<FriBidiLevel> levels(codes.size());
    fribidi_get_bidi_types(text.data(), n, types.data());
    fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    const uint8_t paragraph = rightToLeft ? 1 : 0;
    std::vector<uint8_t> result(codes.size(), paragraph);
    // fribidi returns the highest level plus one, so 0 means failure, and each code point then
    // keeps the paragraph's level.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0)
        return result;
    for (size_t i = 0; i < codes.size(); ++i) result[i] = static_cast<uint8_t>(levels[i] < 0 ? 0 : levels[i]);
    // White space at the end of the line goes back to the paragraph's level.
    for (size_t i = codes.size(); i > 0 && (FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i - 1])); --i)
        result[i - 1] = paragraph;
    return result;
}

std::vector<size_t> VisualOrder(const std::vector<uint8_t>& levels) {
    std::vector<size_t> order(levels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const uint8_t highest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    // Levels 0 1 2 2 0 start as order 0 1 2 3 4; level 2 makes it 0 1 3 2 4 and level 1 makes it 0
    // 2 3 1 4, so the inner left-to-right run, reversed twice, reads forwards again. Stopping at 1
    // also keeps the unsigned counter from wrapping.
    for (uint8_t level = highest; level >= 1; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace leaves
