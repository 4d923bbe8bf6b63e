// SPDX-License-Identifier: MIT
// Finding text on every page of a finished document, and the marks the
// preview paints over the matches.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "component/PageTextIndex.h"
#include "component/PreviewBox.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QPainter>

namespace leaves {

namespace {
// Searches go through a text index that is built from the finished pages once and then reused. The
// matches and the current one's index are shared state: searching fills it, ShowMatch selects and
// scrolls to a match, and painting tints those on the previewed page. Rectangles stay in page
// device pixels and are scaled at each use, so zooming needs no new search.
const QColor kMatchColour(255, 220, 0, 90);
const QColor kCurrentMatchColour(255, 140, 0, 130);
const QColor kCurrentMatchEdge(200, 90, 0);

// Centres the span [Start, End) in a view of Size at Position when it does
// not already lie wholly inside it.
int Reveal(int position, int size, double start, double end) {
    // With a view of 400 at 0, the span 500 to 520 gives (1020 - 400) / 2 = 310, which puts its
    // middle, 510, at the view's middle.
    if (start >= position && end <= position + size) return position;
    return static_cast<int>((start + end - size) / 2);
}
}  // namespace

const std::vector<TFindMatch>& TLeaves::FindText(const QString& text, const TFindOptions& options) {
    if (d->Pages.Canvas)
        throw Exception(QCoreApplication::translate(
            "Leaves", "Cannot search a document that is being written: call EndDoc first."));
    // An existing index is reused as it is, so it has to be reset whenever the pages change.
    if (!d->Find.TextIndex) {
        d->Find.TextIndex = std::make_unique<TPageTextIndex>();
        d->Find.TextIndex->Build(d->Pages.List);
    }
    d->Find.Matches = d->Find.TextIndex->Find(text, options);
    // The old index pointed into the list just replaced.
    d->Find.CurrentMatch = -1;
    d->Preview.Box->update();
    return d->Find.Matches;
}

bool TLeaves::ShowMatch(int index) {
    if (index < 0 || static_cast<size_t>(index) >= d->Find.Matches.size()) return false;
    d->Find.CurrentMatch = index;
    const TFindMatch& match = d->Find.Matches[static_cast<size_t>(index)];
    SetPreviewPage(match.Page);
    // The sheet's place in the scrolled area, as PositionPreviewBox puts it.
    const int w = d->Preview.Box->width(), h = d->Preview.Box->height();
    // The sheet is inset 10 pixels on each side of the box: a box 820 wide and a page of 2400 give
    // a scale of 800 / 2400, so page x 300 lands 110 from the box's left edge.
    const double sx = (w - 20.0) / d->Device.Metrics.PageWidth, sy = (h - 20.0) / d->Device.Metrics.PageHeight;
    const int left = Max((ClientWidth() - w) / 2, 0), top = Max((ClientHeight() - h) / 2, 0);
    const QRectF r = match.Rect.ToQRectF();
    HorzScrollBar().SetPosition(
        Reveal(HorzScrollBar().Position(), ClientWidth(), left + 10 + r.left() * sx, left + 10 + r.right() * sx));
    VertScrollBar().SetPosition(
        Reveal(VertScrollBar().Position(), ClientHeight(), top + 10 + r.top() * sy, top + 10 + r.bottom() * sy));
    d->Preview.Box->update();
    return true;
}

void TLeaves::ClearMatches() {
    d->Find.Matches.clear();
    d->Find.CurrentMatch = -1;
    if (d->Preview.Box) d->Preview.Box->update();
}

void TLeavesPrivate::PaintMatches(QPainter& painter, const QRect& sheet) const {
    // Page sizes of zero would divide by zero below.
    if (Find.Matches.empty() || Device.Metrics.PageWidth <= 0 || Device.Metrics.PageHeight <= 0) return;
    const double sx = static_cast<double>(sheet.width()) / Device.Metrics.PageWidth;
    const double sy = static_cast<double>(sheet.height()) / Device.Metrics.PageHeight;
    const auto onSheet = [&](const TRect& r) {
        const QRectF f = r.ToQRectF();
        return QRectF(sheet.left() + f.left() * sx, sheet.top() + f.top() * sy, f.width() * sx, f.height() * sy);
    };
    painter.save();
    // The current match is skipped here and painted last, so its colour is not mixed with this one
    // and lies on top of overlapping matches.
    for (size_t i = 0; i < Find.Matches.size(); ++i)
        if (Find.Matches[i].Page == Preview.Page && static_cast<int>(i) != Find.CurrentMatch)
            painter.fillRect(onSheet(Find.Matches[i].Rect), kMatchColour);
    // No upper bound is checked: this relies on CurrentMatch going back to -1 whenever the list
    // changes.
    if (Find.CurrentMatch >= 0 && Find.Matches[static_cast<size_t>(Find.CurrentMatch)].Page == Preview.Page) {
        const QRectF r = onSheet(Find.Matches[static_cast<size_t>(Find.CurrentMatch)].Rect);
        painter.fillRect(r, kCurrentMatchColour);
        painter.setPen(QPen(kCurrentMatchEdge, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
    painter.restore();
}

const std::vector<TFindMatch>& TLeaves::Matches() const { return d->Find.Matches; }
int TLeaves::CurrentMatch() const { return d->Find.CurrentMatch; }

}  // namespace leaves
