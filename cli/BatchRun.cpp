// SPDX-License-Identifier: MIT
#include "BatchRun.h"

#include "BatchJobs.h"
#include "Progress.h"
#include "RunCommand.h"
#include "WorkerProcess.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <deque>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

namespace leaves {

namespace {

// The processor cores this process may run on.
int Cores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

// Why the reports cannot be written into Folder, made when missing; empty
// when they can.
QString FolderRefusal(const QString& folder) {
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("LeavesCommand", "Cannot write %1: the folder cannot be made.").arg(folder);
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("LeavesCommand", "Cannot write %1: %2").arg(folder, qt_error_string(errno));
    return {};
}

QString Reports(qsizetype count) {
    return (count == 1 ? QCoreApplication::translate("LeavesCommand", "%1 report")
                       : QCoreApplication::translate("LeavesCommand", "%1 reports"))
        .arg(count);
}

// Jobs a worker holds at once: the one it works on and the next, waiting in
// its channel, so that it never waits for this process between two.
constexpr size_t JobsAhead = 2;

// The queue, the workers and what each is doing.
class TBatch {
public:
    TBatch(const TCommandLine& line, std::vector<TBatchJob> jobs, char** arguments)
        : FLine(line), FJobs(std::move(jobs)), FArguments(arguments), FProgress(!line.Quiet) {
        for (size_t i = 0; i < FJobs.size(); ++i) FQueue.push_back(i);
        FFailed.resize(FJobs.size());
    }

    int Run() {
        const size_t workers = std::min(FJobs.size(), static_cast<size_t>(FLine.Jobs > 0 ? FLine.Jobs : Cores()));
        while (FWorkers.size() < workers && StartWorker()) {
        }
        while (!FWorkers.empty()) Wait();
        FProgress.Clear();
        return Summary();
    }

private:
    struct TWorker {
        std::unique_ptr<TWorkerProcess> Process;
        std::deque<size_t> Jobs;  // sent and not answered yet; it works on the first
    };

    // Starts a worker and gives it jobs; false when the queue is empty or no
    // worker can be started (the jobs left then fail with the reason).
    bool StartWorker() {
        if (FQueue.empty()) return false;
        try {
            FWorkers.push_back({std::make_unique<TWorkerProcess>(FArguments), {}});
        } catch (const Exception& e) {
            if (!FWorkers.empty()) return false;  // the ones there take the queue
            while (!FQueue.empty()) {
                Fail(FQueue.front(), e.Message());
                FQueue.pop_front();
            }
            return false;
        }
        if (!Fill(FWorkers.back())) Lost(FWorkers.size() - 1);
        return true;
    }

    // Sends Worker jobs from the queue until it holds JobsAhead; false when
    // it is gone.
    bool Fill(TWorker& worker) {
        while (worker.Jobs.size() < JobsAhead && !FQueue.empty()) {
            worker.Jobs.push_back(FQueue.front());
            FQueue.pop_front();
            if (!worker.Process->Channel().Send(JobLine(FJobs[worker.Jobs.back()]))) return false;
        }
        return true;
    }

    // Waits for results or the end of a worker, and takes them in.
    void Wait() {
        std::vector<pollfd> polled;
        for (const TWorker& worker : FWorkers) polled.push_back({worker.Process->Channel().Descriptor(), POLLIN, 0});
        if (::poll(polled.data(), polled.size(), -1) < 0) return;  // EINTR: again
        // From the last, as a worker that is done leaves the list.
        for (size_t i = polled.size(); i-- > 0;) {
            if (polled[i].revents == 0) continue;
            TLineChannel& channel = FWorkers[i].Process->Channel();
            if (!channel.Receive()) {
                Lost(i);
                continue;
            }
            while (const std::optional<QByteArray> line = channel.TakeLine())
                if (!Done(i, ReadResultLine(*line))) break;
        }
    }

    // Worker I answered for its first job; it is given the next, or ends.
    // False when it is gone.
    bool Done(size_t i, const std::optional<TBatchResult>& result) {
        TWorker& worker = FWorkers[i];
        if (!result) {
            Lost(i);
            return false;
        }
        const size_t job = worker.Jobs.front();
        worker.Jobs.pop_front();
        if (result->Status != 0) Fail(job, result->Messages.join(QStringLiteral("; ")));
        Count();
        if (!Fill(worker)) {
            Lost(i);
            return false;
        }
        if (!worker.Jobs.empty()) return true;
        Retire(i);
        return false;
    }

    // Worker I ended, or broke off, amid its first job: that job fails with
    // how it ended, the ones waiting behind it go back to the queue's front,
    // and a new worker takes over.
    void Lost(size_t i) {
        std::deque<size_t> jobs = std::move(FWorkers[i].Jobs);
        const QString how = FWorkers[i].Process->Finish();
        FWorkers.erase(FWorkers.begin() + static_cast<std::ptrdiff_t>(i));
        if (!jobs.empty()) {
            Fail(jobs.front(), QCoreApplication::translate("LeavesCommand", "the worker process ended (%1)")
                                   .arg(how.isEmpty() ? QCoreApplication::translate("LeavesCommand", "exit status 0")
                                                      : how));
            Count();
            FQueue.insert(FQueue.begin(), jobs.begin() + 1, jobs.end());
        }
        StartWorker();
    }

    // Worker I has no more to do: it ends, and should end well.
    void Retire(size_t i) {
        const QString how = FWorkers[i].Process->Finish();
        FWorkers.erase(FWorkers.begin() + static_cast<std::ptrdiff_t>(i));
        if (!how.isEmpty()) {
            FProgress.Clear();
            SayOnStandardError(QCoreApplication::translate("LeavesCommand", "a worker process ended with %1").arg(how));
            FWorkerFailed = true;
        }
    }

    // The message a single run of the job's program gives, after its name.
    void Fail(size_t job, const QString& message) {
        FFailed[job] = true;
        FProgress.Clear();
        SayOnStandardError(QStringLiteral("%1: %2").arg(FJobs[job].Program, message));
    }

    void Count() {
        ++FDone;
        FProgress.Show(
            QCoreApplication::translate("LeavesCommand", "%1 of %2 reports done").arg(FDone).arg(FJobs.size()));
    }

    int Summary() {
        QStringList failed;
        for (size_t i = 0; i < FJobs.size(); ++i)
            if (FFailed[i]) failed.append(FJobs[i].Program);
        if (!failed.isEmpty()) {
            SayOnStandardError(QCoreApplication::translate("LeavesCommand", "%1 of %2 reports failed:")
                                   .arg(failed.size())
                                   .arg(FJobs.size()));
            for (const QString& program : failed) std::fprintf(stderr, "  %s\n", qPrintable(program));
            return 1;
        }
        if (!FLine.Quiet)
            SayOnStandardError(QCoreApplication::translate("LeavesCommand", "wrote %1 to %2")
                                   .arg(Reports(static_cast<qsizetype>(FJobs.size())), FLine.OutputDir));
        return FWorkerFailed ? 1 : 0;
    }

    const TCommandLine& FLine;
    const std::vector<TBatchJob> FJobs;
    char** FArguments;
    std::deque<size_t> FQueue;
    std::vector<TWorker> FWorkers;
    std::vector<bool> FFailed;
    size_t FDone = 0;
    bool FWorkerFailed = false;
    TProgress FProgress;
};

}  // namespace

int RunBatch(const TCommandLine& line, char** arguments) {
    QString error;
    std::vector<TBatchJob> jobs = ProgramFileJobs(line, error);
    if (!error.isEmpty()) {
        SayOnStandardError(error);
        return 2;
    }
    if (const QString refusal = FolderRefusal(line.OutputDir); !refusal.isEmpty()) {
        SayOnStandardError(refusal);
        return 1;
    }
    return TBatch(line, std::move(jobs), arguments).Run();
}

}  // namespace leaves
