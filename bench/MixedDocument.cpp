// SPDX-License-Identifier: MIT
#include "MixedDocument.h"

#include "BenchSupport.h"
#include "LedgerContent.h"
#include "ReportContent.h"
#include <vector>

using namespace leaves;

void WriteMixedDocument(TLeaves& l, int pages) {
    constexpr int kEntriesPerSection = 8;
    UseProseFont(l);
    l.BeginDoc();
    report::BeginReportPages(l);
    ledger::AddLedgerColumns(l);
    std::vector<report::TItem> section;
    int64_t balance = 0;
    // A section and its entries are less than a page: the last one begins page Pages.
    for (int s = 0, entry = 0; l.PageCount() < pages; ++s) {
        section.clear();
        report::AddSection(section, s);
        for (const report::TItem& item : section) report::WriteItem(l, item);
        l.Font().SetStyle(0);
        for (int e = 0; e < kEntriesPerSection; ++e) ledger::WriteEntry(l, ledger::MakeEntry(entry++, balance));
    }
    l.EndDoc();
}
