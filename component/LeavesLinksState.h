// SPDX-License-Identifier: MIT
#pragma once
// Outline entries and links: places on the pages, kept beside the pages'
// drawing operations (so that the pages themselves are unchanged), which
// export writes as the PDF's outline and link annotations and the preview
// makes clickable.
#include <leaves/Geometry.h>
#include <QString>
#include <vector>

namespace leaves {

/// A place on a page, device pixels. While a keep-together group is open its
/// places are Pending, in the group's coordinates, and go with the group to
/// the page it lands on.
struct TPagePlace {
    int Page = 0;  ///< index into the pages
    TRect Rect;
    bool Pending = false;
};

struct TBookmark {
    QString Title;
    int Level = 1;
    TPagePlace At;  ///< Rect.Top is the height the entry opens its page at
};

struct TLink {
    TPagePlace At;
    QString Url;         ///< empty: a link into the document
    int TargetPage = 0;  ///< 1-based, when Url is empty
    int TargetY = 0;     ///< device pixels from the target page's top
};

struct TLinksState {
    std::vector<TBookmark> Bookmarks;
    std::vector<TLink> Links;
    bool HeadingBookmarks = false;  ///< headings written add their own entries
};

}  // namespace leaves
