// SPDX-License-Identifier: MIT
#pragma once
// A page image's state, shared by the files that define TMetafile's members
// (Metafile.cpp, and CountToken.cpp for the page count).
#include <leaves/Metafile.h>

namespace leaves {

// An image's size, content and the stamp of its state.
class TMetafilePrivate {
public:
    int Width = 0;
    int Height = 0;
    TRecording Content;
    TContentStamp Stamp;
};

}  // namespace leaves
