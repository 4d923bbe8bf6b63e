// SPDX-License-Identifier: MIT
#pragma once
// The recorded text of a document's pages, line by line, ready to be searched:
// the text runs of a page that share a top edge (and are not turned) form one
// line, read left to right, with a blank put between two runs that a gap
// separates. Each line is kept twice, as drawn and case-folded (full Unicode
// case folding of the canonical decomposition, so "STRASSE" finds "Straße",
// "fi" finds the ligature "ﬁ" and a precomposed "é" finds "e" with a combining
// accent), with a map from folded units back to drawn ones.
#include <leaves/Leaves.h>
#include <leaves/Metafile.h>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

namespace leaves {

class TPageTextIndex {
public:
    // Reads the text of Pages (page 1 first); replaces what the index held.
    void Build(const std::vector<std::unique_ptr<TMetafile>>& pages);
    void Clear();

    // Every match of Text, in page order and, on a page, in line order; empty
    // for an empty text. Text never matches across lines.
    std::vector<TFindMatch> Find(QStringView text, const TFindOptions& options) const;

    // Case-folds Text as the index does: full folding of the canonical
    // decomposition. Map (when given) receives, for each folded unit, the
    // index of the unit of Text it comes from.
    static QString Fold(QStringView text, std::vector<int>* map = nullptr);

private:
    // A run of a line: the text operation it comes from and its place in the
    // line's drawn text.
    struct TRun {
        int Op;
        int Start;   // in the line's drawn text
        int Length;  // UTF-16 units of the run's own text
    };
    struct TLine {
        int Page;          // 0-based
        qsizetype Drawn;   // start in FDrawn
        qsizetype Folded;  // start in FFolded
        int DrawnLength;
        int FoldedLength;
        int FirstRun, RunCount;  // into FRuns
        int FoldMap;             // start in FFoldMap, or -1 when folding kept every unit in place
    };

    void AddPageLines(int page, const TMetafile& image);
    // The drawn range [Start, End) of a line as a rectangle on its page.
    TRect RangeRect(const TLine& line, int start, int end) const;
    void Search(const QString& haystack, QStringView needle, bool folded, bool wholeWords,
                std::vector<TFindMatch>& out) const;

    const std::vector<std::unique_ptr<TMetafile>>* FPages = nullptr;
    std::vector<TLine> FLines;
    std::vector<TRun> FRuns;
    std::vector<int> FFoldMap;
    QString FDrawn;   // every line as drawn, each followed by a line feed
    QString FFolded;  // the same, case-folded
};

}  // namespace leaves
