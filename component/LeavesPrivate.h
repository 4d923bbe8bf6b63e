// SPDX-License-Identifier: MIT
#pragma once
// TLeaves's state, grouped by concern (each struct in the header of the
// component files that own it), and the layout helpers the text path calls
// for every line, inline here so that they stay as cheap as field reads.
#include "component/LeavesColumnsState.h"
#include "component/LeavesDeviceState.h"
#include "component/LeavesEvents.h"
#include "component/LeavesFindState.h"
#include "component/LeavesGroupState.h"
#include "component/LeavesHeaderFooterState.h"
#include "component/LeavesPageFlowState.h"
#include "component/LeavesPreviewState.h"
#include "component/LeavesTextStyle.h"
#include "component/LeavesWordCheckState.h"
#include <leaves/Leaves.h>
#include <algorithm>
#include <climits>
#include <cstdint>

namespace leaves {

class TLeavesPrivate {
public:
    explicit TLeavesPrivate(TLeaves* owner) : q(owner) {}

    TLeaves* const q;
    TPageRecording Pages;
    TLayoutCursor Cursor;
    TTextStyle Style;
    TDeviceState Device;
    THeaderFooterState HeaderFooter;
    TColumnsState Columns;
    TGroupState Group;
    TWordCheckState Words;
    TPreviewState Preview;
    TFindState Find;
    TLeavesEvents Events;

    /// Calls an event's handler, when one is set, then emits its signal with
    /// the same arguments: a handler that changes an argument passed by
    /// reference (the key) is seen by the signal.
    template <class Handler, class Signal, class... Args>
    void Fire(const Handler& handler, Signal signal, Args&&... args) {
        if (handler) handler(q, args...);
        Q_EMIT(q->*signal)(args...);
    }

    /// The height of a line in the current font and line spacing. The font's
    /// base height is measured again after each font change; single spacing
    /// (and the header and footer, which have no other) returns it as it is.
    int LineHeight() {
        const bool plain = HeaderFooter.InHeaderFooter || Style.LineSpacing == TLineSpacing::lsSingle;
        return Cursor.BaseLineHeight != 0 && plain ? Cursor.BaseLineHeight : q->MeasureLineHeight();
    }
    /// The page position where the body ends and the footer's gap begins.
    int ContentLimit() const {
        // A footer reserve taller than the page would put the footer above the
        // top margin, over the header: the limit, and the footer below it, stay
        // at or below the top margin.
        const int64_t limit = std::max<int64_t>(
            int64_t{Device.Metrics.PageHeight} - Cursor.BottomMargin - HeaderFooter.FooterHeight, Cursor.TopMargin);
        return static_cast<int>(std::min<int64_t>(limit, INT_MAX));
    }
    bool LinesFit(int n) {
        const int64_t bottom = int64_t{Cursor.YPos} + int64_t{n} * LineHeight();
        // An open group counts from its top, and its limit is the room it had there.
        return bottom < (Group.Metafile ? Group.Limit : ContentLimit());
    }
    /// Begins the page if needed and breaks it when the next line does not
    /// fit; the common case, a begun page with room, is decided here.
    void EnsureLineFits() {
        if (HeaderFooter.InHeaderFooter || (Cursor.PageBegun && LinesFit(1))) return;
        q->MakeRoomForLine();
    }
    void GetTextArea(int& left, int& right) const {
        left = Cursor.LeftMargin;
        right = static_cast<int>(
            std::clamp<int64_t>(int64_t{Device.Metrics.PageWidth} - Cursor.RightMargin, INT_MIN, INT_MAX));
    }
    /// Begins the page if needed, then moves down Count lines.
    void AdvanceLines(int count) {
        // A footer's own line advances must not begin the page it finishes. The
        // header comes before the line height is read: it may change the font.
        if (!Cursor.PageBegun && !HeaderFooter.InHeaderFooter) q->DrawPageHeader();
        Cursor.YPos =
            static_cast<int>(std::clamp<int64_t>(Cursor.YPos + int64_t{count} * LineHeight(), INT_MIN, INT_MAX));
    }
};

}  // namespace leaves
