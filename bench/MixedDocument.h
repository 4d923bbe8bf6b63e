// SPDX-License-Identifier: MIT
#pragma once
// A document of every kind of content: report sections (headings, justified
// paragraphs, notes, tab-stopped rows, rules, totals) under a header and
// footer, each followed by ledger entries in columns with a heading row,
// kept together in groups.
#include <leaves/Leaves.h>

// Writes it until it begins page Pages, and ends the document.
void WriteMixedDocument(leaves::TLeaves& l, int pages);
