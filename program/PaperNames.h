// SPDX-License-Identifier: MIT
#pragma once
// Paper by name, as a report program's page settings and the command's
// --paper give it; names compare without case.
#include <QPageSize>
#include <QStringList>
#include <optional>

namespace leaves {

std::optional<QPageSize> PaperByName(const QString& name);
QStringList PaperNames();

}  // namespace leaves
