// SPDX-License-Identifier: MIT
// Finding text on every page of a finished document, and the marks the
// preview paints over the matches.
#include "base/Rounding.h"
#include "component/PageTextIndex.h"
#include "component/PreviewBox.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QPainter>

namespace leaves {

namespace {
const QColor kMatchColour(255, 220, 0, 90);
const QColor kCurrentMatchColour(255, 140, 0, 130);
const QColor kCurrentMatchEdge(200, 90, 0);

// Centres the span [Start, End) in a view of Size at Position when it does
// not already lie wholly inside it.
int Reveal(int position, int size, double start, double end) {
    if (start >= position && end <= position + size) return position;
    return static_cast<int>((start + end - size) / 2);
}
}  // namespace

const std::vector<TFindMatch>& TLeaves::FindText(const QString& text, const TFindOptions& options) {
    if (FPageCanvas)
        throw Exception(QStringLiteral("Cannot search a document that is being written: call EndDoc first."));
    if (!FTextIndex) {
        FTextIndex = std::make_unique<TPageTextIndex>();
        FTextIndex->Build(FPageList);
    }
    FMatches = FTextIndex->Find(text, options);
    FCurrentMatch = -1;
    FPreviewBox->update();
    return FMatches;
}

bool TLeaves::ShowMatch(int index) {
    if (index < 0 || static_cast<size_t>(index) >= FMatches.size()) return false;
    FCurrentMatch = index;
    const TFindMatch& match = FMatches[static_cast<size_t>(index)];
    SetPreviewPage(match.Page);
    // The sheet's place in the scrolled area, as PositionPreviewBox puts it.
    const int w = FPreviewBox->width(), h = FPreviewBox->height();
    const double sx = (w - 20.0) / FPageWidth, sy = (h - 20.0) / FPageHeight;
    const int left = Max((ClientWidth() - w) / 2, 0), top = Max((ClientHeight() - h) / 2, 0);
    const QRectF r = match.Rect.ToQRectF();
    HorzScrollBar().SetPosition(
        Reveal(HorzScrollBar().Position(), ClientWidth(), left + 10 + r.left() * sx, left + 10 + r.right() * sx));
    VertScrollBar().SetPosition(
        Reveal(VertScrollBar().Position(), ClientHeight(), top + 10 + r.top() * sy, top + 10 + r.bottom() * sy));
    FPreviewBox->update();
    return true;
}

void TLeaves::ClearMatches() {
    FMatches.clear();
    FCurrentMatch = -1;
    if (FPreviewBox) FPreviewBox->update();
}

void TLeaves::PaintMatches(QPainter& painter, const QRect& sheet) const {
    if (FMatches.empty() || FPageWidth <= 0 || FPageHeight <= 0) return;
    const double sx = static_cast<double>(sheet.width()) / FPageWidth;
    const double sy = static_cast<double>(sheet.height()) / FPageHeight;
    const auto onSheet = [&](const TRect& r) {
        const QRectF f = r.ToQRectF();
        return QRectF(sheet.left() + f.left() * sx, sheet.top() + f.top() * sy, f.width() * sx, f.height() * sy);
    };
    painter.save();
    for (size_t i = 0; i < FMatches.size(); ++i)
        if (FMatches[i].Page == FPreviewPage && static_cast<int>(i) != FCurrentMatch)
            painter.fillRect(onSheet(FMatches[i].Rect), kMatchColour);
    if (FCurrentMatch >= 0 && FMatches[static_cast<size_t>(FCurrentMatch)].Page == FPreviewPage) {
        const QRectF r = onSheet(FMatches[static_cast<size_t>(FCurrentMatch)].Rect);
        painter.fillRect(r, kCurrentMatchColour);
        painter.setPen(QPen(kCurrentMatchEdge, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
    painter.restore();
}

}  // namespace leaves
