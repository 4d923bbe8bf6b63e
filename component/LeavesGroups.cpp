// SPDX-License-Identifier: MIT
// Keep-together groups: while a group is open, output is recorded on its page
// from where the group began, in coordinates from the group's top. Ending the
// group moves what it recorded down to where it began: nothing is copied.
// When a page break comes first, the group is taken off its page into a
// buffer and placed on the next page.
#include "base/Rounding.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>

namespace leaves {

void TLeaves::BeginGroup() {
    RequireDocument();
    if (!FPageBegun) return;  // nothing on the page yet: there is nothing to keep apart from
    if (FGroupMetafile) throw Exception(QStringLiteral("Group already started!"));
    if (!LinesFit(2)) {
        // Too little room for a group here: start it on the next page instead,
        // unless this page is fresh and the next would be no roomier.
        if (BelowBodyTop()) BreakPage();
        return;
    }
    FGroupLimit = SaturateInt(int64_t{ContentLimit()} - FYPos);
    FGroupHasColumns = false;
    FGroupHasColumnHeader = false;
    // The buffer of the group before, unless a page break carried it off.
    FGroupMetafile = FSpareGroupMetafile ? std::move(FSpareGroupMetafile) : std::make_unique<TMetafile>();
    FGroupMetafile->SetWidth(FPageWidth);
    FGroupMetafile->SetHeight(SaturateInt(int64_t{FGroupLimit} + FOffsetY));
    RenewPageCanvas();
    FGroupStart = FPageCanvas->Mark();
    FGroupTop = FYPos;
    FYPos = 0;
}

void TLeaves::EndGroup() {
    if (!FGroupMetafile) return;
    FPageCanvas->MoveSince(FGroupStart, 0, FGroupTop);
    FSpareGroupMetafile = std::move(FGroupMetafile);  // still empty: only a carried group fills it
    RenewPageCanvas();
    ListHeldUnknownWords();
    FYPos = SaturateInt(int64_t{FYPos} + FGroupTop);
}

void TLeaves::TakeGroupOffPage() {
    FGroupMetafile->SetContent(FPageCanvas->TakeSince(FGroupStart));
    RenewPageCanvas();
}

void TLeaves::PlaceCarriedGroup(const TMetafile& group, int height) {
    if (!FPageBegun) DrawPageHeader();  // unless a handler of the new page has drawn it
    // Rows of the group get this page's column headings above them, unless
    // the group brought its own.
    if (FGroupHasColumns) {
        if (FGroupHasColumnHeader)
            FColumnHeaderDone = true;
        else if (!FColumnHeaderDone && !FColumnHeadersUnfit)
            DrawColumnHeaders();
    }
    FPageCanvas->Draw(0, FYPos, group);
    FYPos = SaturateInt(int64_t{FYPos} + height);
    ListHeldUnknownWords();
}

}  // namespace leaves
