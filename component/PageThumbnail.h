#pragma once
// A small picture of a recorded page: the whole sheet, white, scaled into
// Size pixels (its shape kept, centred), replayed as vectors.
#include "Metafile.h"
#include <QImage>
#include <QSize>

// Size is in device-independent pixels; the picture holds Size times Ratio
// pixels, for a screen of that device pixel ratio.
QImage DrawPageThumbnail(const TMetafile& page, QSize size, double ratio = 1);
// The largest size of a page's shape that fits Box.
QSize ThumbnailSize(const TMetafile& page, QSize box);
