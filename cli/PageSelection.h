// SPDX-License-Identifier: MIT
#pragma once
// The --pages option: numbers and ranges, "2-5,9", "7-" for 7 to the end.
// The text is checked when the command line is read; the pages it names are
// checked against the report once it is laid out.
#include <QString>
#include <optional>
#include <vector>

namespace leaves {

struct TPageSpan {
    int First;
    int Last;  // 0: to the last page
};

// Returns the spans, or nullopt with Error set.
std::optional<std::vector<TPageSpan>> ParsePageSelection(const QString& text, QString& error);
// The page numbers the spans name in a report of PageCount pages (all pages
// when Spans is empty), or nullopt with Error set for a page past the end or
// one named twice.
std::optional<std::vector<int>> SelectPages(const std::vector<TPageSpan>& spans, int pageCount, QString& error);

}  // namespace leaves
