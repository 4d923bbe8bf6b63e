// SPDX-License-Identifier: MIT
#pragma once
// A small picture of a recorded page: the whole sheet, white, scaled into
// Size pixels (its shape kept, centred), replayed as vectors.
#include <leaves/Export.h>
#include <leaves/Metafile.h>
#include <QImage>
#include <QSize>

namespace leaves {

/// A white picture of the whole page scaled into Size, in device-independent
/// pixels; the picture holds Size times Ratio pixels, for a screen of that
/// device pixel ratio.
LEAVES_EXPORT QImage DrawPageThumbnail(const TMetafile& page, QSize size, double ratio = 1);
/// The largest size of a page's shape that fits Box.
LEAVES_EXPORT QSize ThumbnailSize(const TMetafile& page, QSize box);

}  // namespace leaves
