// Keep-together groups: while a group is open, output is recorded into a
// buffer that is placed on the page when the group ends.
#include "Leaves.h"

void TLeaves::EndGroup() {
    if (!FGroupMetafile) return;
    FPageCanvas.reset();
    TMetafile& page = *FPageList.back();
    OpenPageCanvas(page);
    FPageCanvas->Draw(0, 0, page);
    FPageCanvas->Draw(0, FGroupTop, *FGroupMetafile);
    FGroupMetafile.reset();
    FYPos += FGroupTop;
}
