// SPDX-License-Identifier: MIT
#pragma once
// The library's own warnings (a font that stands in for another, one that
// cannot be embedded) go out under the logging category "leaves", so that
// a program can tell them from Qt's.
#include <QLoggingCategory>

namespace leaves {

Q_DECLARE_LOGGING_CATEGORY(LeavesLog)

}  // namespace leaves
