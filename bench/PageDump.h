// SPDX-License-Identifier: MIT
#pragma once
// A plain-text listing of every recorded page of a document: each operation
// with all its fields, the text pool byte for byte and the font table. With
// LEAVES_BENCH_PAGES set to a folder, the benchmarks write one listing per
// document there, so two builds' pages can be compared with diff.
#include <leaves/Leaves.h>

// Writes Leaves' pages to $LEAVES_BENCH_PAGES/Name.txt; does nothing when the
// variable is unset.
void DumpPagesIfAsked(const leaves::TLeaves& leaves, const char* name);
