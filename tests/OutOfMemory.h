// SPDX-License-Identifier: MIT
#pragma once
// A program run out of memory as the system would run it out: any one
// allocation above a cap fails. AddressSanitizer reserves terabytes of
// address space at start, so a limit on the address space (ulimit -v) would
// keep the sanitizer build from starting at all; its allocator is told
// instead to fail every allocation above the cap (max_allocation_size_mb) and
// to return null rather than report it (allocator_may_return_null), which
// Qt's containers turn into std::bad_alloc. A build without the sanitizer has
// no such cap, and its cases are left out.
#include <QByteArray>
#include <QString>

#if defined(__SANITIZE_ADDRESS__)
#define LEAVES_TESTS_CAP_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAVES_TESTS_CAP_ALLOCATIONS 1
#endif
#endif

// Whether a program started from here can have its allocations capped.
inline bool AllocationsCanBeCapped() {
#ifdef LEAVES_TESTS_CAP_ALLOCATIONS
    return true;
#else
    return false;
#endif
}

// More bytes than the cap lets one allocation have.
inline constexpr qsizetype BeyondTheAllocationCap = qsizetype{12} << 20;

// The sanitizer's options of this process with the cap of 8 MB added, for
// the ASAN_OPTIONS of a program started from here.
inline QString CappedAllocationOptions() {
    QString options = qEnvironmentVariable("ASAN_OPTIONS");
    if (!options.isEmpty()) options += u':';
    return options + QStringLiteral("allocator_may_return_null=1:max_allocation_size_mb=8");
}
