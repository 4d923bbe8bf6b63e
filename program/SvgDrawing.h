// SPDX-License-Identifier: MIT
#pragma once
// An SVG drawing recorded as vector operations of a page image: every filled
// or stroked shape becomes a polygon (curves flattened at the device's pixel
// size), embedded pictures become images. Clip paths and gradients are not
// kept: a gradient is filled with its first colour.
#include <leaves/Geometry.h>
#include <leaves/MetafileCanvas.h>

class QSvgRenderer;

namespace leaves {

// Draws Svg stretched into Rect (device pixels) on Canvas; the canvas's pen
// and brush are left as they were.
void DrawSvgOnCanvas(TMetafileCanvas& canvas, const TRect& rect, QSvgRenderer& svg);

}  // namespace leaves
