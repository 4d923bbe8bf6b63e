// SPDX-License-Identifier: MIT
#include "PageSelection.h"

#include <QCoreApplication>
#include <QStringList>
#include <set>

namespace leaves {

namespace {

// A page number of one to nine digits, at least 1.
std::optional<int> Number(const QString& text) {
    // Nine digits reach 999999999 at most, which an int holds, so toInt cannot overflow. "0" comes
    // through as 0, and ParsePageSelection gives it an error of its own.
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    // Refuses signs and inner spaces, and digits of other scripts as well.
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    return text.toInt();
}

}  // namespace

std::optional<std::vector<TPageSpan>> ParsePageSelection(const QString& text, QString& error) {
    std::vector<TPageSpan> spans;
    // Splitting keeps empty parts, so "", "3," and "2,,5" all end in the error for an empty part.
    for (const QString& raw : text.split(u',')) {
        const QString part = raw.trimmed();
        if (part.isEmpty()) {
            error = QCoreApplication::translate("LeavesCommand", "--pages \"%1\" has an empty part").arg(text);
            return std::nullopt;
        }
        // The first dash divides the part: "2-3-4" leaves "3-4" as its end and "-5" an empty
        // start, and Number refuses both.
        const qsizetype dash = part.indexOf(u'-');
        const std::optional<int> first = Number(dash < 0 ? part : part.left(dash).trimmed());
        const QString lastText = dash < 0 ? QString() : part.mid(dash + 1).trimmed();
        // "4" ends where it starts, "7-" gets 0 for an open end, and "2-5" ends at 5.
        const std::optional<int> last = dash < 0             ? first
                                        : lastText.isEmpty() ? std::optional<int>(0)
                                                             : Number(lastText);
        if (!first || !last) {
            error = QCoreApplication::translate("LeavesCommand",
                                                "--pages: \"%1\" is not a page number or a range such as 2-5")
                        .arg(part);
            return std::nullopt;
        }
        // A typed end of 0 must stop here: "7-0" would otherwise pass for the open range "7-".
        if (*first == 0 || (dash >= 0 && !lastText.isEmpty() && *last == 0)) {
            error = QCoreApplication::translate("LeavesCommand", "--pages: \"%1\" names page 0; pages count from 1")
                        .arg(part);
            return std::nullopt;
        }
        if (*last != 0 && *last < *first) {
            error = QCoreApplication::translate("LeavesCommand", "--pages: \"%1\" is reversed; write %2-%3")
                        .arg(part)
                        .arg(*last)
                        .arg(*first);
            return std::nullopt;
        }
        spans.push_back({*first, *last});
    }
    return spans;
}

std::optional<std::vector<int>> SelectPages(const std::vector<TPageSpan>& spans, int pageCount, QString& error) {
    std::vector<int> pages;
    if (spans.empty()) {
        for (int page = 1; page <= pageCount; ++page) pages.push_back(page);
        return pages;
    }
    std::set<int> seen;
    for (const TPageSpan& span : spans) {
        const int last = span.Last == 0 ? pageCount : span.Last;
        // First is tested as well because of open ranges: "7-" in a report of 5 pages has last 5,
        // and the loop below would quietly select nothing. The message names the larger of the
        // two, 7.
        if (span.First > pageCount || last > pageCount) {
            error = (pageCount == 1 ? QCoreApplication::translate(
                                          "LeavesCommand", "--pages: page %1 is past the end; the report has %2 page")
                                    : QCoreApplication::translate(
                                          "LeavesCommand", "--pages: page %1 is past the end; the report has %2 pages"))
                        .arg(std::max(span.First, last))
                        .arg(pageCount);
            return std::nullopt;
        }
        for (int page = span.First; page <= last; ++page) {
            // The set spans all parts, so "2-5,4" fails at the second 4. The result keeps the
            // order as written: "5,2" gives 5, then 2.
            if (!seen.insert(page).second) {
                error = QCoreApplication::translate("LeavesCommand", "--pages: page %1 is named twice").arg(page);
                return std::nullopt;
            }
            pages.push_back(page);
        }
    }
    return pages;
}

}  // namespace leaves
