// SPDX-License-Identifier: MIT
#pragma once
// The content of the ledger: four columns (date, text, quantity, amount), a
// bold heading row repeated on every page, and entries of three rows kept
// together, every third entry's amount negative.
#include <leaves/Leaves.h>
#include <QStringList>
#include <vector>

namespace ledger {

constexpr int kColumns = 4;
// Column edges in millimetres from the sheet's left edge.
constexpr int kEdges[kColumns + 1] = {10, 35, 130, 160, 200};
constexpr leaves::TColumnKind kKinds[kColumns] = {leaves::TColumnKind::ckLeft, leaves::TColumnKind::ckLeft,
                                                  leaves::TColumnKind::ckRight, leaves::TColumnKind::ckCurrency};
extern const QStringList kHeadings;

using TRow = QStringList;
struct TEntry {
    TRow Rows[3];
};

// Entry I of the ledger: a posting, its reference and the running balance.
TEntry MakeEntry(int i, int64_t& balance);
std::vector<TEntry> MakeLedger(int entries);
// Defines the columns and the heading row in a begun document, negative
// amounts in parentheses.
void AddLedgerColumns(leaves::TLeaves& l);
// The entry's rows as one group: an entry that does not fit moves whole to
// the next page.
void WriteEntry(leaves::TLeaves& l, const TEntry& entry);

}  // namespace ledger
