// SPDX-License-Identifier: MIT
#include <leaves/Printer.h>

namespace leaves {

// What every printer keeps whatever its kind: the options of the next job.
class TPrinterPrivate {
public:
    TJobOptions JobOptions;
};

TPrinter::TPrinter() : FPrivate(std::make_unique<TPrinterPrivate>()) {}
TPrinter::~TPrinter() = default;

const TJobOptions& TPrinter::JobOptions() const { return FPrivate->JobOptions; }
void TPrinter::SetJobOptions(const TJobOptions& options) { FPrivate->JobOptions = options; }

}  // namespace leaves
