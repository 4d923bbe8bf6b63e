// SPDX-License-Identifier: MIT
#include "BatchWorker.h"

#include "BatchJobs.h"
#include "LineChannel.h"
#include "RunCommand.h"
#include <csignal>
#include <sys/prctl.h>

namespace leaves {

int RunBatchWorker(const TCommandLine& line, TFontWarmup& fonts) {
    // A batch that is ended takes its workers with it (a SIGTERM, so that a
    // report being written leaves nothing behind).
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    TLineChannel channel(BatchChannel);
    for (;;) {
        const std::optional<QByteArray> text = channel.TakeLine();
        if (!text) {
            if (!channel.Receive()) return 0;
            continue;
        }
        const std::optional<TBatchJob> job = ReadJobLine(*text);
        if (!job) return 1;
        TCommandLine one = line;
        one.Program = job->Program;
        one.Programs = {job->Program};
        one.Output = job->Output;
        one.OutputDir.clear();
        one.Quiet = true;
        for (const auto& [name, value] : job->Parameters) one.Parameters[name] = value;
        TBatchResult result;
        {
            TRun run;
            result.Status =
                RunCommand(one, fonts, run, [&](const QString& message) { result.Messages.append(message); });
        }
        if (!channel.Send(ResultLine(result))) return 1;
    }
}

}  // namespace leaves
