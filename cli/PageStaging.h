// SPDX-License-Identifier: MIT
#pragma once
// The hidden folder PNG pages are written into before they are moved beside
// each other at once: ".leaves-PID-XXXXXX" in the target folder, removed with
// what is left in it when the object goes, and when the process is ended by
// SIGINT, SIGTERM or SIGHUP meanwhile. A folder of this kind left by a
// process that died otherwise (SIGKILL, a crash) is removed by the next run
// into the same target: one whose process is gone and that no process holds
// locked, owned by this user, holding only pages.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

namespace leaves {

class TPageStaging {
public:
    // Makes the folder in Target for files named Names; throws Exception
    // when it cannot be made.
    TPageStaging(const QDir& target, const QStringList& names);
    ~TPageStaging();
    TPageStaging(const TPageStaging&) = delete;
    TPageStaging& operator=(const TPageStaging&) = delete;

    QString FilePath(const QString& name) const { return FFolder.filePath(name); }

    struct TSignalCleanup;  // what the signal handler removes

private:
    QTemporaryDir FFolder;
    int FLock = -1;  // the folder, locked while it is in use
    std::unique_ptr<TSignalCleanup> FCleanup;
};

// Holds back SIGINT, SIGTERM and SIGHUP from this thread while it lives;
// one that came meanwhile takes effect as it goes.
class TSignalsHeld {
public:
    TSignalsHeld();
    ~TSignalsHeld();
    TSignalsHeld(const TSignalsHeld&) = delete;
    TSignalsHeld& operator=(const TSignalsHeld&) = delete;

private:
    sigset_t FPrevious;
};

// Removes the stale staging folders in Target (see above).
void RemoveStaleStaging(const QDir& target);

}  // namespace leaves
