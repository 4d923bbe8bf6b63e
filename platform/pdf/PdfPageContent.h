// SPDX-License-Identifier: MIT
#pragma once
// A recorded page as a PDF content stream: the operators that draw what
// TMetafile::Play draws, op for op, in the recording's device pixels (the
// page's matrix maps them to points). Text stays text: runs that follow one
// another share a text object, each level run moved from the one before
// (Td), the font set only where it changes; glyphs are placed by the font's
// widths, justification as adjustments after the spaces, rounded to within a
// sixteenth of a pixel. Fonts and images are registered with the resources.
// Tagged, each stretch of operations a mark names is a marked-content
// sequence: an element's, numbered (MCID), or an artifact's.
#include "pdf/PdfStructure.h"
#include <QByteArray>
#include <vector>

namespace leaves {

struct TPdfResources;
struct TRecording;

// What a tagged page's content is, and, filled in, the element of each of its MCIDs.
struct TPdfPageTags {
    const TStructMarks& Marks;
    const std::vector<TStructElement>& Elements;
    std::vector<int>& McidElements;
};

// Untagged without Tags.
QByteArray PdfPageContent(const TRecording& page, TPdfResources& resources, TPdfPageTags* tags = nullptr);

}  // namespace leaves
