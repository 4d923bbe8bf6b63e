// SPDX-License-Identifier: MIT
#pragma once
// A face's state: its metrics and the caches of its advances and shaped
// widths, with the measuring walks that read them. The walks sit here, beside
// the tables, so that the layout's hot loops read them with no call between.
#include <leaves/FontEngine.h>
#include <QHash>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace leaves {

/// A tab a walk passed: where it is, and the width before it. Left
/// uninitialised, so that a buffer of them costs nothing until written.
struct TTab {
    qsizetype At;  ///< its place in the text
    int64_t X;     ///< the width before it
};
/// Room for the first tabs a walk passes.
struct TTabNotes : std::array<TTab, 8> {};

/// What one walk over the leading pieces of a text that add up to at most
/// MaxWidth finds: a line break needs no second walk over the line.
struct TFit {
    qsizetype Count = 0;      ///< UTF-16 units that fit; a surrogate pair or a shaped piece is never split
    int64_t Width = 0;        ///< their width
    int Spaces = 0;           ///< the spaces among them
    qsizetype FirstTab = -1;  ///< the first tab among them, -1 when none
    int64_t TabX = 0;         ///< the width before that tab
    qsizetype TabCount = 0;   ///< the tabs among them
    /// All of them below U+0590, a glyph each, without combining marks or
    /// soft hyphens: the width of any part is the sum of its units' advances,
    /// and the line breaks at a blank.
    bool Additive = true;
};

class TFontFacePrivate {
public:
    TFontFacePrivate(const TFontFace& face, const TTextMetrics& metrics, int em, double aspect);
    /// The state of Face.
    static TFontFacePrivate& Of(const TFontFace& face) { return *face.FPrivate; }

    /// As TFontFace::Advance: a table read inline for the walks, the first
    /// measurement of a unit and the code points beyond Latin-1 out of line.
    int Advance(char32_t ch) {
        if (ch < Latin.size()) {
            const int64_t a = Latin[ch];
            if (a != kUnmeasured) [[likely]]
                return static_cast<int>(a);
        }
        return MeasuredAdvance(ch);
    }
    int TextWidth(QStringView text);
    /// The leading units of Text that fit MaxWidth, with what the walk found on
    /// the way; the first of their tabs go to Notes, when given, as many as it holds.
    TFit Fit(QStringView text, int maxWidth, TTabNotes* notes);
    /// Where a line may end inside the piece of Text that starts at From
    /// (where a fit walk stopped): of Ends (ascending, within the piece), the
    /// last at which the piece's part before it, shaped alone as the line
    /// draws it, is at most Room wide; From when none is, and for a piece
    /// that is not shaped.
    qsizetype CutPiece(QStringView text, qsizetype from, int64_t room, const std::vector<qsizetype>& ends);

    /// A piece of a text as measured: a code point, or a shaped run.
    struct TPiece {
        qsizetype First, Count;
        char32_t Code;  // the code point of a piece that is not shaped; 0 for a shaped one
        int Width;
    };
    /// The text's pieces in logical order, each with its width; notes whether
    /// any could run right to left.
    std::vector<TPiece> Pieces(QStringView text, bool& mayRunRightToLeft);

    /// Whether emoji sequences are pieces of their own, shaped as one: the
    /// face draws them from a colour emoji font.
    bool ColourEmoji = false;

    const TFontFace& Face;
    const TTextMetrics Metrics;
    const int Em;
    const double Aspect;

private:
    int MeasuredAdvance(char32_t ch);
    int OtherAdvance(char32_t ch);
    int ShapedWidth(QStringView piece);
    /// The end of the piece from First, whose first code point Ch ends at
    /// Next, as this face measures it: a shaped run, an emoji sequence the
    /// face draws in colour, or the code point alone (Next); 0 in Script for
    /// a code point alone.
    qsizetype FacePieceEnd(QStringView text, qsizetype first, qsizetype next, char32_t ch, int& script) const;
    /// About how wide the leading parts of a shaped piece are, from its
    /// glyphs' advances: entry i for its first i units.
    const std::vector<double>& LeadingWidths(QStringView piece);
    const std::vector<double>& KeepLeadingWidths(const QString& piece, const std::vector<TRunGlyph>& glyphs);

    // Advances of the code units below 256; kUnmeasured, wider than any
    // line (an int holds no wider advance), until first asked for.
    static constexpr int64_t kUnmeasured = int64_t{INT_MAX} + 1;
    std::array<int64_t, 256> Latin;
    // The same advances as the fit walk reads them: a tab stays unmeasured,
    // so that the walk's fast steps stop at it and the tab is noted. An entry
    // is copied from Latin when the walk first meets its unit.
    std::array<int64_t, 256> FitLatin;
    QHash<char32_t, int> Other;
    QHash<QString, int> Shaped;  ///< widths of shaped pieces
    QHash<QString, std::vector<double>> Leading;  ///< leading widths of shaped pieces a line was cut in
};

/// The end of the piece of Text that starts at At: a shaped run or a code point.
qsizetype PieceEnd(QStringView text, qsizetype at);

/// The fit walk of Face over Text (see TFontFacePrivate::Fit).
inline TFit FitText(const TFontFace& face, QStringView text, int maxWidth, TTabNotes* notes = nullptr) {
    return TFontFacePrivate::Of(face).Fit(text, maxWidth, notes);
}
/// Where a line may end inside the piece of Text at From (see TFontFacePrivate::CutPiece).
inline qsizetype CutPiece(const TFontFace& face, QStringView text, qsizetype from, int64_t room,
                          const std::vector<qsizetype>& ends) {
    return TFontFacePrivate::Of(face).CutPiece(text, from, room, ends);
}
/// Face's advance of Ch, inline.
inline int FaceAdvance(const TFontFace& face, char32_t ch) { return TFontFacePrivate::Of(face).Advance(ch); }

}  // namespace leaves
