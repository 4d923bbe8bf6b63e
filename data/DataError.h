// SPDX-License-Identifier: MIT
#pragma once
// A source that cannot be read, or a value that does not read as its column's
// type. The message names the place in the source ("sales.csv:17: ...") where
// there is one; the report-program reader puts the source's entry before it.
#include <leaves/Exception.h>

namespace leaves {

class TDataError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace leaves
