// SPDX-License-Identifier: MIT
// The vectorised text scans against their plain versions, on random text of
// every kind of unit.
#include "base/Simd.h"
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace leaves;

namespace {

// Units of each kind the scans treat apart, or that pack to bytes apart:
// ASCII and its edges, the line ends and '<', Latin-1, wider BMP units (some
// with their low byte '<', a line end or 0x80), surrogates, U+FFFF.
constexpr std::array<char16_t, 24> kOddUnits = {u'<',   u'\r',  u'\n',  0,      u'\t',  u' ',   0x7f,   0x80,
                                                0xa0,   0xbc,   0xff,   0x100,  0x13c,  0x20d,  0x30a,  0x4e2d,
                                                0x7fff, 0x8000, 0xd800, 0xdbff, 0xdc00, 0xdfff, 0xfffd, 0xffff};

// Texts of 0 to 100 units, most of them printable ASCII with odd units mixed
// in at a density that differs from text to text (none at all in a quarter).
class TRandomTexts {
public:
    std::u16string Next() {
        const size_t n = std::uniform_int_distribution<size_t>(0, 100)(FRandom);
        const double density = std::array{0.0, 0.01, 0.1, 0.6}[FRandom() % 4];
        std::bernoulli_distribution odd(density);
        std::u16string text(n, u'a');
        for (char16_t& c : text)
            c = odd(FRandom) ? kOddUnits[FRandom() % kOddUnits.size()]
                             : static_cast<char16_t>(std::uniform_int_distribution<int>(0x20, 0x7e)(FRandom));
        return text;
    }
    size_t Below(size_t n) { return n == 0 ? 0 : FRandom() % (n + 1); }

private:
    std::mt19937 FRandom{20240};
};

constexpr int kTexts = 20000;

}  // namespace

TEST(Simd, LineEndMatchesPlainScanFromEveryStart) {
    TRandomTexts texts;
    for (int t = 0; t < kTexts; ++t) {
        const std::u16string text = texts.Next();
        const auto n = static_cast<qsizetype>(text.size());
        const auto from = static_cast<qsizetype>(texts.Below(text.size()));
        const TLineEnd fast = FindLineEnd(text.data(), n, from), plain = FindLineEndScalar(text.data(), n, from);
        ASSERT_EQ(fast.End, plain.End) << t;
        ASSERT_EQ(fast.HasLess, plain.HasLess) << t;
    }
}

TEST(Simd, LineEndFindsTheFirstEndAndOnlyTheLessBeforeIt) {
    // The end in the second block of eight, a '<' after it; and a '<' in the
    // block before the one that ends the line.
    const std::u16string after = u"abcdefghij\nk<", before = u"ab<defghijklm\r";
    EXPECT_EQ(FindLineEnd(after.data(), qsizetype(after.size()), 0).End, 10);
    EXPECT_FALSE(FindLineEnd(after.data(), qsizetype(after.size()), 0).HasLess);
    EXPECT_EQ(FindLineEnd(before.data(), qsizetype(before.size()), 0).End, 13);
    EXPECT_TRUE(FindLineEnd(before.data(), qsizetype(before.size()), 0).HasLess);
}

TEST(Simd, NarrowingMatchesPlainCopyAndWritesOnlyItsBytes) {
    TRandomTexts texts;
    constexpr char kGuard = '\x5a';
    for (int t = 0; t < kTexts; ++t) {
        const std::u16string text = texts.Next();
        const auto n = static_cast<qsizetype>(text.size());
        // Unaligned source and target, with guard bytes either side.
        std::u16string source = u"x" + text;
        std::vector<char> fast(text.size() + 34, kGuard), plain(text.size() + 34, kGuard);
        const TNarrowed f = NarrowAscii(source.data() + 1, n, fast.data() + 17);
        const TNarrowed p = NarrowAsciiScalar(source.data() + 1, n, plain.data() + 17);
        ASSERT_EQ(f.Ascii, p.Ascii) << t;
        ASSERT_EQ(f.HasLess, p.HasLess) << t;
        for (size_t k = 0; k < 17; ++k) {
            ASSERT_EQ(fast[k], kGuard) << t;
            ASSERT_EQ(fast[fast.size() - 1 - k], kGuard) << t;
        }
        // Only ASCII text is kept as it was narrowed.
        if (f.Ascii) {
            ASSERT_EQ(fast, plain) << t;
        }
    }
}

TEST(Simd, NarrowingSeesOneOddUnitAnywhere) {
    // A single wide unit or '<' at each place of each short and long length,
    // where the blocks of four, eight and sixteen overlap.
    for (const qsizetype n : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33}) {
        for (qsizetype at = 0; at < n; ++at) {
            for (const char16_t odd : {char16_t(0x80), char16_t(0x100), char16_t(0xd800), char16_t(u'<')}) {
                std::u16string text(size_t(n), u'a');
                text[size_t(at)] = odd;
                std::vector<char> out(static_cast<size_t>(n));
                const TNarrowed r = NarrowAscii(text.data(), n, out.data());
                EXPECT_EQ(r.Ascii, odd == u'<') << n << ' ' << at << ' ' << int(odd);
                EXPECT_EQ(r.HasLess, odd == u'<') << n << ' ' << at << ' ' << int(odd);
            }
        }
    }
}

TEST(Simd, SpacesMatchPlainCountIncludingPastALanesRange) {
    TRandomTexts texts;
    for (int t = 0; t < kTexts; ++t) {
        const std::u16string text = texts.Next();
        ASSERT_EQ(CountSpaces(text.data(), qsizetype(text.size())),
                  CountSpacesScalar(text.data(), qsizetype(text.size())))
            << t;
    }
    // More spaces in each lane than sixteen bits can count.
    const std::u16string spaces(8 * 0x10000 + 5, u' ');
    EXPECT_EQ(CountSpaces(spaces.data(), qsizetype(spaces.size())), int(spaces.size()));
}
