// SPDX-License-Identifier: MIT
#include "base/LeavesLog.h"

namespace leaves {

Q_LOGGING_CATEGORY(LeavesLog, "leaves")

}  // namespace leaves
