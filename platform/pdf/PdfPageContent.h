#pragma once
// A recorded page as a PDF content stream: the operators that draw what
// TMetafile::Play draws, op for op, in the recording's device pixels (the
// page's matrix maps them to points). Text stays text: one text object per
// run, its glyphs placed by the font's widths, justification as adjustments
// after the spaces. Fonts and images are registered with the resources.
#include <QByteArray>

namespace leaves {

struct TPdfResources;
struct TRecording;

QByteArray PdfPageContent(const TRecording& page, TPdfResources& resources);

}  // namespace leaves
