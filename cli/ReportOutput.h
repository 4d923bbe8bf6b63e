// SPDX-License-Identifier: MIT
#pragma once
// What the commands make of a laid-out report: a PDF file, PNG files, a print
// job, the unknown words. Each throws Exception when it cannot, leaving no
// partial output behind.
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace leaves {

class TLeaves;
class TMetafile;
class TStringList;

using TPageProgress = std::function<void(int done, int total)>;

// Writes Pages to FileName ("-": standard output).
void WritePdf(TLeaves& leaves, const std::vector<int>& pages, const QString& fileName);
// A page drawn at Dpi pixels per inch; LayoutDpi is the resolution it was
// laid out in. A null image when it would have more than 2^30 pixels, or
// there is no memory for it.
QImage RenderPage(const TMetafile& page, int layoutDpiX, int layoutDpiY, int dpi);
// Why WritePngs would refuse Pages, before it draws any: standard output
// takes one page, no page's image may exceed 2^30 pixels ("page N is too
// large at D dpi (W x H pixels)"), and no page file may be Program. Empty
// when it would not.
QString PngRefusal(const TLeaves& leaves, const std::vector<int>& pages, int layoutDpiX, int layoutDpiY, int dpi,
                   const QString& folder, const QString& program);
// Whether A and B name one existing file (the same device and inode: a
// link, another spelling of the path); "-", standard input or output, never does.
bool SameFile(const QString& a, const QString& b);
// What an output that is the report program is told.
QString OverwritesProgram(const QString& output);
// Writes one PNG a page into Folder as page-N.png, N zero-padded to the width
// of the page count ("-": the one page to standard output), once PngRefusal
// has found nothing against it. Returns the files.
QStringList WritePngs(const TLeaves& leaves, const std::vector<int>& pages, int layoutDpiX, int layoutDpiY, int dpi,
                      const QString& folder, const TPageProgress& progress);
// The unknown words on Pages, one "word<TAB>page" line each.
QStringList UnknownWordLines(const TStringList& unknownWords, const std::vector<int>& pages);

}  // namespace leaves
