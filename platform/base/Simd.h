// SPDX-License-Identifier: MIT
// The hand-vectorised scans of UTF-16 text, each beside a plain version that
// gives the same results: the plain one serves where SSE2 is not available,
// and the tests hold the two to each other. Always inlined, as they were in
// their callers: these run on short runs, where a call and its register
// saves would be a good part of the work.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace leaves {

/// Where a line ends: at the first CR, LF or NUL, or at the text's end; and
/// whether the line holds a '<', which every page token begins with.
struct TLineEnd {
    qsizetype End;
    bool HasLess;
};

/// What narrowing UTF-16 to bytes found: whether every unit was ASCII (only
/// then are the bytes the text), and whether a unit was '<'.
struct TNarrowed {
    bool Ascii;
    bool HasLess;
};

Q_ALWAYS_INLINE TLineEnd FindLineEndScalar(const char16_t* units, qsizetype n, qsizetype from) {
    bool less = false;
    for (qsizetype i = from; i < n; ++i) {
        if (units[i] == u'\r' || units[i] == u'\n' || units[i] == 0) return {i, less};
        less = less || units[i] == u'<';
    }
    return {n, less};
}

Q_ALWAYS_INLINE TNarrowed NarrowAsciiScalar(const char16_t* from, qsizetype n, char* to) {
    char16_t all = 0;
    bool less = false;
    for (qsizetype i = 0; i < n; ++i) {
        all |= from[i];
        less = less || from[i] == u'<';
        to[i] = static_cast<char>(from[i]);
    }
    return {all < 0x80, less};
}

Q_ALWAYS_INLINE int CountSpacesScalar(const char16_t* units, qsizetype n) {
    int64_t spaces = 0;
    for (qsizetype i = 0; i < n; ++i) spaces += units[i] == u' ';
    return static_cast<int>(std::min<int64_t>(spaces, INT_MAX));
}

#ifdef __SSE2__
namespace simd {

// What narrowing blocks of UTF-16 to bytes has seen: the OR of the units (any
// of 0x80 or more shows in it) and of the packed bytes' comparisons with '<'
// (a wider unit packs to 0x00 or 0xff, never to '<'). Passed by value, so
// that it stays in registers while the bytes are stored.
struct TSeen {
    __m128i Wide = _mm_setzero_si128();
    __m128i Less = _mm_setzero_si128();
};

Q_ALWAYS_INLINE TSeen Noted(TSeen seen, __m128i wide, __m128i bytes) {
    return {_mm_or_si128(seen.Wide, wide), _mm_or_si128(seen.Less, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')))};
}

Q_ALWAYS_INLINE TSeen NarrowSixteen(const char16_t* from, char* to, TSeen seen) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 8));
    const __m128i bytes = _mm_packus_epi16(low, high);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
    return Noted(seen, _mm_or_si128(low, high), bytes);
}

Q_ALWAYS_INLINE TSeen NarrowEight(const char16_t* from, char* to, TSeen seen) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i bytes = _mm_packus_epi16(v, v);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), bytes);
    return Noted(seen, v, bytes);
}

Q_ALWAYS_INLINE TSeen NarrowFour(const char16_t* from, char* to, TSeen seen) {
    // The upper four lanes load as zero: neither 0x80 nor '<'.
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    const __m128i bytes = _mm_packus_epi16(v, v);
    const int four = _mm_cvtsi128_si32(bytes);
    std::memcpy(to, &four, 4);
    return Noted(seen, v, bytes);
}

}  // namespace simd
#endif

/// Where the line that starts at From ends, eight units compared at a time.
Q_ALWAYS_INLINE TLineEnd FindLineEnd(const char16_t* units, qsizetype n, qsizetype from) {
#ifdef __SSE2__
    qsizetype i = from;
    const __m128i cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n'), nul = _mm_setzero_si128();
    const __m128i angle = _mm_set1_epi16(u'<');
    __m128i lessSeen = _mm_setzero_si128();  // the '<' of the blocks passed, lane by lane
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)), _mm_cmpeq_epi16(v, nul));
        const __m128i lessHere = _mm_cmpeq_epi16(v, angle);
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit))) {
            const int at = std::countr_zero(mask);  // two mask bits a unit
            const unsigned lessMask = static_cast<unsigned>(_mm_movemask_epi8(lessHere));
            return {i + at / 2, _mm_movemask_epi8(lessSeen) != 0 || (lessMask & ((1u << at) - 1)) != 0};
        }
        lessSeen = _mm_or_si128(lessSeen, lessHere);
    }
    const TLineEnd tail = FindLineEndScalar(units, n, i);
    return {tail.End, tail.HasLess || _mm_movemask_epi8(lessSeen) != 0};
#else
    return FindLineEndScalar(units, n, from);
#endif
}

/// Narrows N units at From to N bytes at To (each unit's low byte; the text
/// itself when every unit is ASCII), sixteen units at a time (eight or four
/// in a short run).
Q_ALWAYS_INLINE TNarrowed NarrowAscii(const char16_t* from, qsizetype n, char* to) {
#ifdef __SSE2__
    // The last block overlaps the one before it rather than leaving a tail,
    // rewriting bytes with the same values; a run of fewer than four units
    // is copied unit by unit.
    simd::TSeen seen;
    qsizetype i = 0;
    if (n >= 16) {
        for (qsizetype at = 0;; at += 16) {
            at = std::min(at, n - 16);
            seen = simd::NarrowSixteen(from + at, to + at, seen);
            if (at + 16 == n) break;
        }
        i = n;
    } else if (n >= 8) {
        seen = simd::NarrowEight(from + n - 8, to + n - 8, simd::NarrowEight(from, to, seen));
        i = n;
    } else if (n >= 4) {
        seen = simd::NarrowFour(from + n - 4, to + n - 4, simd::NarrowFour(from, to, seen));
        i = n;
    }
    const bool ascii = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(seen.Wide, _mm_set1_epi16(-0x80)),
                                                         _mm_setzero_si128())) == 0xffff;
    const bool less = _mm_movemask_epi8(seen.Less) != 0;
    const TNarrowed tail = NarrowAsciiScalar(from + i, n - i, to + i);
    return {ascii && tail.Ascii, less || tail.HasLess};
#else
    return NarrowAsciiScalar(from, n, to);
#endif
}

/// The spaces among N units, eight units compared at a time.
Q_ALWAYS_INLINE int CountSpaces(const char16_t* units, qsizetype n) {
#ifdef __SSE2__
    int64_t spaces = 0;
    qsizetype i = 0;
    const __m128i space = _mm_set1_epi16(u' ');
    while (i + 8 <= n) {
        // Each of the eight lanes counts the spaces in its column, summed
        // before a lane could count past 16 bits.
        __m128i lanes = _mm_setzero_si128();
        const qsizetype stop = i + 8 * std::min<qsizetype>((n - i) / 8, 0xffff);
        for (; i < stop; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
            lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(v, space));  // a match is -1
        }
        alignas(16) uint16_t counts[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(counts), lanes);
        for (const uint16_t c : counts) spaces += c;
    }
    return static_cast<int>(std::min<int64_t>(spaces + CountSpacesScalar(units + i, n - i), INT_MAX));
#else
    return CountSpacesScalar(units, n);
#endif
}

}  // namespace leaves
