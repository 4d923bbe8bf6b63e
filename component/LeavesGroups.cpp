// Keep-together groups: while a group is open, output is recorded into a
// buffer that is placed on the page when the group ends, or on the next page
// when it does not fit. Placing it appends the buffer's operations moved down;
// nothing on the page is drawn again, and the page's own content is taken
// over rather than copied, so ending a group costs in proportion to the group.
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
    FPageCanvas.reset();
    FGroupMetafile = std::make_unique<TMetafile>();
    FGroupMetafile->SetWidth(FPageWidth);
    FGroupMetafile->SetHeight(SaturateInt(int64_t{FGroupLimit} + FOffsetY));
    OpenPageCanvas(*FGroupMetafile);
    FGroupTop = FYPos;
    FYPos = 0;
}

void TLeaves::EndGroup() {
    if (!FGroupMetafile) return;
    ReopenLastPage();
    FPageCanvas->Draw(0, FGroupTop, *FGroupMetafile);
    FGroupMetafile.reset();
    AddGroupUnknownWords();
    FYPos = SaturateInt(int64_t{FYPos} + FGroupTop);
}

void TLeaves::ReopenLastPage() {
    FPageCanvas.reset();  // the buffer's recording is finished
    OpenPageCanvas(*FPageList.back(), TCanvasStart::csContinue);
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
    AddGroupUnknownWords();
}

}  // namespace leaves
