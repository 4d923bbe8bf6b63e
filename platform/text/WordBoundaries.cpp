// SPDX-License-Identifier: MIT
#include "text/WordBoundaries.h"

#include <climits>
#include <memory>
#include <unicode/ubrk.h>

namespace leaves {

namespace {

struct TCloseBreakIterator {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using TBreakIterator = std::unique_ptr<UBreakIterator, TCloseBreakIterator>;

// One iterator a thread, made once: opening one reads its rules and
// dictionaries, setting a text on it costs nothing.
UBreakIterator* WordIterator() {
    thread_local const TBreakIterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        TBreakIterator it(ubrk_open(UBRK_WORD, "", nullptr, 0, &status));
        return U_SUCCESS(status) ? std::move(it) : TBreakIterator();
    }();
    return iterator.get();
}

}  // namespace

std::vector<qsizetype> WordBoundaries(QStringView text) {
    std::vector<qsizetype> boundaries{0};
    UBreakIterator* it = WordIterator();
    UErrorCode status = U_ZERO_ERROR;
    // ICU counts a text's units in an int32_t: a longer one is one word.
    if (it && text.size() <= INT32_MAX) {
        ubrk_setText(it, text.utf16(), static_cast<int32_t>(text.size()), &status);
        if (U_SUCCESS(status)) {
            for (int32_t at = ubrk_next(it); at != UBRK_DONE; at = ubrk_next(it)) boundaries.push_back(at);
            // The iterator keeps no pointer into a text that goes away.
            ubrk_setText(it, nullptr, 0, &status);
            return boundaries;
        }
    }
    if (!text.isEmpty()) boundaries.push_back(text.size());
    return boundaries;
}

}  // namespace leaves
