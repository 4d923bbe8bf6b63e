// SPDX-License-Identifier: MIT
#pragma once
// File permissions checked as an ordinary user, on this thread, while the
// object lives: a test run as root would otherwise write wherever it likes.
// As root, the thread's file-system user and group become nobody's
// (setfsuid, which also sets aside root's power over permissions, and gives
// it back when switched back); any other user meets the permissions already.
#include <sys/fsuid.h>
#include <unistd.h>

class TFileAccessAsUser {
public:
    static constexpr uid_t kNobody = 65534;

    TFileAccessAsUser() {
        if (::geteuid() != 0) return;
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
        FSwitched = true;
        // An id of -1 changes nothing and answers the current one.
        FTaken = ::setfsuid(static_cast<uid_t>(-1)) == kNobody;
    }
    ~TFileAccessAsUser() {
        if (!FSwitched) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    TFileAccessAsUser(const TFileAccessAsUser&) = delete;
    TFileAccessAsUser& operator=(const TFileAccessAsUser&) = delete;

    // False when this process may not switch (root without the capability).
    bool Taken() const { return FTaken; }

private:
    bool FSwitched = false;
    bool FTaken = true;
};
