// SPDX-License-Identifier: MIT
#include "PageDump.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <type_traits>
#include <variant>

using namespace leaves;

namespace {

// The colour is hex in a field of eight, padded on the left with spaces, not zeros: 0xff000000
// prints as ff000000, 0x000000ff as six spaces and ff.
QString Pen(const TPenSpec& p) {
    return QStringLiteral("pen %1 %2 %3").arg(QRgb(p.Color), 8, 16).arg(p.Width).arg(int(p.Style));
}
QString Brush(const TBrushSpec& b) { return QStringLiteral("brush %1 %2").arg(QRgb(b.Color), 8, 16).arg(int(b.Style)); }
QString Rect(const TRect& r) { return QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom); }

// Picks the branch by the operation's type at compile time. The last branch takes whatever type is
// left as an image, so a new kind of operation without a branch of its own compiles only if it has
// Dest and ImageIndex.
void DumpOp(QTextStream& out, const TRecording& content, const TDrawOp& op) {
    std::visit(
        [&](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TTextOp>) {
                // The text is given as its start and length in the page's pool, whose bytes follow
                // the operations. Qt::hex stays set on the stream, so Qt::dec has to come back
                // before the next decimal number.
                out << "text " << o.X << ' ' << o.Y << " @" << o.TextStart << '+' << o.TextLength << " font "
                    << o.FontIndex << " opaque " << o.Opaque << ' ' << Qt::hex << o.Color << ' ' << o.BackColor
                    << Qt::dec << " justify " << o.JustifyExtra << '/' << o.JustifyCount << " count "
                    << int(o.CountAnchor);
                if (o.CountAnchor != TCountAnchor::caNone) out << " of " << o.PageCount;
            } else if constexpr (std::is_same_v<T, TTextRectOp>) {
                out << "textrect " << Rect(o.Clip) << ' ' << o.X << ' ' << o.Y << " @" << o.TextStart << '+'
                    << o.TextLength << " font " << o.FontIndex << " filled " << o.Filled << ' ' << Qt::hex << o.Color
                    << ' ' << o.FillColor << Qt::dec;
            } else if constexpr (std::is_same_v<T, TLineOp>) {
                out << "line " << o.X1 << ' ' << o.Y1 << ' ' << o.X2 << ' ' << o.Y2 << ' ' << Pen(o.Pen);
            } else if constexpr (std::is_same_v<T, TPolygonOp>) {
                out << "polygon";
                // The points are reached through the recording, not the operation alone, so DumpOp
                // needs both.
                for (const QPoint& p : content.PointsOf(o)) out << ' ' << p.x() << ',' << p.y();
                out << ' ' << Pen(o.Pen) << ' ' << Brush(o.Brush);
            } else if constexpr (std::is_same_v<T, TRectangleOp>) {
                out << "rectangle " << Rect(o.Rect) << ' ' << Pen(o.Pen) << ' ' << Brush(o.Brush);
            } else if constexpr (std::is_same_v<T, TFillRectOp>) {
                out << "fillrect " << Rect(o.Rect) << ' ' << Brush(o.Brush);
            } else {
                out << "image " << Rect(o.Dest) << ' ' << o.ImageIndex;
            }
        },
        op);
    out << '\n';
}

}  // namespace

void DumpPagesIfAsked(const TLeaves& leaves, const char* name) {
    const QString folder = qEnvironmentVariable("LEAVES_BENCH_PAGES");
    if (folder.isEmpty()) return;
    // The result is not looked at here: when the folder cannot be made, the open below fails and
    // qFatal ends the program.
    QDir().mkpath(folder);
    QFile file(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(file.fileName()));
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&file);
    for (int p = 0; p < leaves.PageCount(); ++p) {
        const TMetafile& page = leaves.Page(p);
        const TRecording& content = page.Content();
        out << "page " << p + 1 << ' ' << page.Width() << 'x' << page.Height() << '\n';
        for (const TRecordedFont& f : content.Fonts)
            out << "font " << f.Font.FaceName << ' ' << f.Font.Height << ' ' << f.Font.Style << ' ' << f.Font.Escapement
                << ' ' << f.Font.Orientation << ' ' << f.Font.OutPrecision << ' ' << f.Font.CharSet << ' '
                << f.Font.Pitch << ' ' << f.Font.Aspect << '\n';
        for (const QImage& image : content.Images)
            out << "imagedata " << image.width() << 'x' << image.height() << '\n';
        for (const TDrawOp& op : content.Ops) DumpOp(out, content, op);
        // Hex keeps the pool on one line of plain ASCII whatever bytes it holds: the two bytes of
        // Hi give "pool 2 4869".
        out << "pool " << content.TextPool.size() << ' ' << QString::fromLatin1(content.TextPool.toHex()) << '\n';
    }
}
