// SPDX-License-Identifier: MIT
#pragma once
// The open keep-together group.
#include <leaves/Metafile.h>
#include <memory>

namespace leaves {

struct TGroupState {
    /// The open group's buffer, assigned exactly while a group is open; the
    /// group is recorded on its page from Start, and goes into the buffer
    /// only when a page break carries it to the next page.
    std::unique_ptr<TMetafile> Metafile;
    TRecordingMark Start;
    std::unique_ptr<TMetafile> SpareMetafile;  ///< an ended group's empty buffer, for the next group
    bool HasColumnHeader = false;
    bool HasColumns = false;
    int Limit = 0;
    int Top = 0;
};

}  // namespace leaves
