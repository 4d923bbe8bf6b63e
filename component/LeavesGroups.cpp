// SPDX-License-Identifier: MIT
// Keep-together groups: while a group is open, output is recorded on its page
// from where the group began, in coordinates from the group's top. Ending the
// group moves what it recorded down to where it began: nothing is copied.
// When a page break comes first, the group is taken off its page into a
// buffer and placed on the next page.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <type_traits>
#include <variant>

namespace leaves {

namespace {
// The rows an operation covers, its top included and its bottom not; a text
// covers a line of its font.
struct TSpan {
    int64_t Top, Bottom;
};

TSpan RowsOf(const TRect& r) { return {std::min(r.Top, r.Bottom), std::max(r.Top, r.Bottom)}; }

TSpan SpanOf(const TRecording& rec, const TDrawOp& op) {
    return std::visit(
        [&](const auto& o) -> TSpan {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TTextOp>) {
                const TFontFace* face = rec.Fonts[o.FontIndex].Face.get();
                const TTextMetrics m = face ? face->Metrics() : TTextMetrics{};
                return {o.Y, int64_t{o.Y} + m.Height + m.InternalLeading + m.ExternalLeading};
            } else if constexpr (std::is_same_v<T, TTextRectOp>) {
                return RowsOf(o.Clip);
            } else if constexpr (std::is_same_v<T, TLineOp>) {
                const int half = o.Pen.Width / 2;
                return {int64_t{std::min(o.Y1, o.Y2)} - half, int64_t{std::max(o.Y1, o.Y2)} + o.Pen.Width - half};
            } else if constexpr (std::is_same_v<T, TPolygonOp>) {
                TSpan s{INT64_MAX, INT64_MIN};
                for (const QPoint& p : rec.PointsOf(o))
                    s = {std::min<int64_t>(s.Top, p.y()), std::max<int64_t>(s.Bottom, p.y())};
                return s.Top <= s.Bottom ? s : TSpan{0, 0};
            } else if constexpr (std::is_same_v<T, TImageOp>) {
                return RowsOf(o.Dest);
            } else {
                return RowsOf(o.Rect);
            }
        },
        op);
}
}  // namespace

void TLeaves::BeginGroup() {
    d->RequireDocument();
    if (!d->Cursor.PageBegun) return;  // nothing on the page yet: there is nothing to keep apart from
    if (d->Group.Metafile) throw Exception(QCoreApplication::translate("Leaves", "Group already started!"));
    if (!d->LinesFit(2)) {
        // Too little room for a group here: start it on the next page instead,
        // unless this page is fresh and the next would be no roomier.
        if (d->BelowBodyTop()) d->BreakPage();
        return;
    }
    d->Group.Limit = SaturateInt(int64_t{d->ContentLimit()} - d->Cursor.YPos);
    d->Group.HasColumns = false;
    d->Group.HasColumnHeader = false;
    // The buffer of the group before, unless a page break carried it off.
    d->Group.Metafile = d->Group.SpareMetafile ? std::move(d->Group.SpareMetafile) : std::make_unique<TMetafile>();
    d->Group.Metafile->SetWidth(d->Device.Metrics.PageWidth);
    d->Group.Metafile->SetHeight(SaturateInt(int64_t{d->Group.Limit} + d->Device.Metrics.OffsetY));
    d->RenewPageCanvas();
    d->Group.Start = d->Pages.Canvas->Mark();
    d->Group.Top = d->Cursor.YPos;
    d->Cursor.YPos = 0;
}

void TLeaves::EndGroup() {
    if (!d->Group.Metafile) return;
    d->Pages.Canvas->MoveSince(d->Group.Start, 0, d->Group.Top);
    d->Group.SpareMetafile = std::move(d->Group.Metafile);  // still empty: only a carried group fills it
    d->RenewPageCanvas();
    d->ListHeldUnknownWords();
    d->Cursor.YPos = SaturateInt(int64_t{d->Cursor.YPos} + d->Group.Top);
}

bool TLeaves::GroupOpen() const { return d->Group.Metafile != nullptr; }

void TLeavesPrivate::TakeGroupOffPage() {
    TakeGroupMarks(Group.Start.Ops);
    Group.Metafile->SetContent(Pages.Canvas->TakeSince(Group.Start));
    RenewPageCanvas();
}

void TLeavesPrivate::PlaceCarriedGroup(TMetafile& group, int height, bool headingsCurrent) {
    // Rows of the group get this page's column headings above them, unless
    // the group brought its own; a row added since they were drawn makes
    // them due again below the group.
    BeginCarriedGroupPage(Group.HasColumnHeader);
    if (Group.HasColumns && Group.HasColumnHeader) Columns.HeaderDone = headingsCurrent;
    if (int64_t{Cursor.YPos} + height < ContentLimit()) {
        const size_t at = Pages.Canvas->Mark().Ops;
        Pages.Canvas->Draw(0, Cursor.YPos, group);
        PlaceGroupMarks(at, group.Ops().size());
        Cursor.YPos = SaturateInt(int64_t{Cursor.YPos} + height);
        ListHeldUnknownWords();
        return;
    }
    FlowCarriedGroup(group.TakeContent(), height);
}

void TLeavesPrivate::BeginCarriedGroupPage(bool headingsDrawn) {
    if (!Cursor.PageBegun) DrawPageHeader();  // unless a handler of the new page has drawn it
    if (Group.HasColumns && !headingsDrawn && !Columns.HeaderDone && !Columns.HeadersUnfit) DrawColumnHeaders();
}

void TLeavesPrivate::FlowCarriedGroup(TRecording rest, int height) {
    // The room shrank after the group began (taller margins, header or
    // footer): its operations go on from the first with ordinary page
    // breaks, so that none passes the limit of content. One that begins at
    // the top of a page's body fits on no page better and stays.
    int64_t bodyTop = Cursor.YPos;
    int64_t dy = bodyTop;  // from the group's coordinates to this page's
    for (bool first = true;; first = false) {
        const int64_t limit = ContentLimit();
        size_t fit = 0;
        for (; fit < rest.Ops.size(); ++fit) {
            const TSpan s = SpanOf(rest, rest.Ops[fit]);
            if (s.Bottom + dy >= limit && s.Top + dy > bodyTop) break;
        }
        TRecording tail = fit < rest.Ops.size() ? rest.TakeSince(rest.MarkAt(fit)) : TRecording{};
        TMetafile part;
        part.SetContent(std::move(rest));
        const size_t at = Pages.Canvas->Mark().Ops;
        Pages.Canvas->Draw(0, SaturateInt(dy), part);
        PlaceGroupMarks(at, fit);
        // The group's words go with the page it lands on first.
        if (first) ListHeldUnknownWords();
        if (tail.Ops.empty()) break;
        rest = std::move(tail);
        BreakPage();
        BeginCarriedGroupPage(false);
        bodyTop = Cursor.YPos;
        dy = bodyTop - SpanOf(rest, rest.Ops.front()).Top;
    }
    // Below the group's last line, and never above this page's body.
    Cursor.YPos = SaturateInt(std::max(dy + height, bodyTop));
}

}  // namespace leaves
