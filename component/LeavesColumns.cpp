// Columns and their heading rows.
#include "Leaves.h"

void TLeaves::ClearColumnHeaders() {
    FColumnHeaderList.clear();
}

void TLeaves::ClearColumns() {
    FColumnList.clear();
    ClearColumnHeaders();
}
