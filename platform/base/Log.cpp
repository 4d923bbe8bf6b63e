// SPDX-License-Identifier: MIT
#include "base/Log.h"

namespace leaves {

Q_LOGGING_CATEGORY(LeavesLog, "leaves")

}  // namespace leaves
