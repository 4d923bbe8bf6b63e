// SPDX-License-Identifier: MIT
#include "PaperNames.h"

namespace leaves {

namespace {

// Turns a paper's name into a Qt page size and lists the known names, both from one table, so that
// a row added there is at once accepted and listed.
struct TPaper {
    const char* Name;
    QPageSize::PageSizeId Id;
};

constexpr TPaper Papers[] = {
    {"A3", QPageSize::A3},           {"A4", QPageSize::A4},       {"A5", QPageSize::A5},
    {"A6", QPageSize::A6},           {"B4", QPageSize::B4},       {"B5", QPageSize::B5},
    {"Letter", QPageSize::Letter},   {"Legal", QPageSize::Legal}, {"Executive", QPageSize::Executive},
    {"Tabloid", QPageSize::Tabloid},
};

}  // namespace

std::optional<QPageSize> PaperByName(const QString& name) {
    for (const TPaper& p : Papers)
        if (name.compare(QLatin1String(p.Name), Qt::CaseInsensitive) == 0) return QPageSize(p.Id);
    // An empty or unknown name ends here, so callers must test the result before using it.
    return std::nullopt;
}

QStringList PaperNames() {
    QStringList names;
    for (const TPaper& p : Papers) names.append(QLatin1String(p.Name));
    return names;
}

}  // namespace leaves
