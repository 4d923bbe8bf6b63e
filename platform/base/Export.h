// SPDX-License-Identifier: MIT
#pragma once
// Marks what the shared library exports. Everything else is built with hidden
// visibility, so the library's symbol table is its public interface.
#if defined(__GNUC__)
#define LEAVES_EXPORT __attribute__((visibility("default")))
#else
#define LEAVES_EXPORT
#endif
