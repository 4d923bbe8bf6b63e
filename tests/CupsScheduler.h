// SPDX-License-Identifier: MIT
#pragma once
// A private CUPS scheduler for tests: each case starts its own cupsd on a Unix
// socket in a temporary directory, with one queue whose PPD the test writes, so
// the machine's own CUPS, queues and settings stay untouched. A machine without
// cupsd or lpadmin skips these cases.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <vector>

// The test queue and its sheet.
namespace TestQueue {
inline constexpr auto QueueName = "LeavesTest";
inline constexpr int Dpi = 600;
// The queue's A4 sheet and its unprintable margins, in points; every margin
// differs so that a mixed-up side shows.
inline constexpr double A4Width = 595.28, A4Height = 841.89;
inline constexpr double LeftMargin = 18, BottomMargin = 36, RightMargin = 30, TopMargin = 24;
// Qt keeps page sizes in whole points: up to half a point off the PPD's sheet.
inline constexpr int Tolerance = (Dpi + 143) / 144;

inline int Pixels(double points) { return qRound(points * Dpi / 72); }
}  // namespace TestQueue

// Sets an environment variable, or removes it for a null value, until destroyed.
class TEnvOverride {
public:
    TEnvOverride(const char* name, const QString& value) : FName(name) {
        if (qEnvironmentVariableIsSet(name)) FOld = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    ~TEnvOverride() {
        if (FOld)
            qputenv(FName, *FOld);
        else
            qunsetenv(FName);
    }
    TEnvOverride(const TEnvOverride&) = delete;
    TEnvOverride& operator=(const TEnvOverride&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FOld;
};

struct TRun {
    bool Ok;
    QString Output;
};

// Starts a private cupsd with the queue LeavesTest (the PPD's A4 sheet, default
// queue) and points this process's CUPS clients at it; skips the case when CUPS
// is not installed.
class CupsScheduler : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool Write(const QString& name, const QString& text) {
        QSaveFile file(FDir->filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
    }

    // Runs a CUPS tool with a bounded wait.
    static TRun Run(const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(1000);
            return {false, program + " timed out"};
        }
        return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, QString::fromLocal8Bit(p.readAll())};
    }

    QString SchedulerLog() {
        QFile log(FDir->filePath("log/error_log"));
        QString text = QString::fromLocal8Bit(FCupsd.readAll());
        if (log.open(QIODevice::ReadOnly)) text += QString::fromLocal8Bit(log.readAll().right(2000));
        return text;
    }

    // Waits up to 10 s until the scheduler has finished `count` jobs, and returns
    // the completed jobs as lpstat lists them.
    QStringList CompletedJobs(qsizetype count) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const TRun jobs = Run(FLpstat, {"-h", FSocket, "-W", "completed", "-o", TestQueue::QueueName});
            const QStringList lines = jobs.Output.split('\n', Qt::SkipEmptyParts);
            if ((jobs.Ok && lines.size() >= count && PageLog().size() >= count) || clock.hasExpired(10000))
                return lines;
            QThread::msleep(50);
        }
    }

    // One line per finished job: "id|name|media|copies|sides|collation|priority".
    QStringList PageLog() {
        QFile log(FDir->filePath("log/page_log"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The document of a job as the scheduler spooled it.
    QByteArray Spooled(int job) {
        QFile file(FDir->filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QChar('0'))));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The largest file the scheduler may write, set before SetUp: a spool
    // disk that fills up (its logs are written within it too).
    std::optional<rlim_t> FSchedulerFileSizeLimit;
    QString FLpadmin, FLpstat, FSocket;
    std::optional<QTemporaryDir> FDir;
    std::vector<std::unique_ptr<TEnvOverride>> FEnv;
    QProcess FCupsd;
};
