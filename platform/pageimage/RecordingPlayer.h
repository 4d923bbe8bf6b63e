// SPDX-License-Identifier: MIT
#pragma once
// Replaying a recording onto a painter: each operation drawn as recorded,
// the text runs either laid out as they are drawn or taken from runs laid
// out beforehand (a page painted again and again).
#include <leaves/Metafile.h>
#include <QRectF>
#include <memory>
#include <vector>

namespace leaves {

/// A text operation (TTextOp or TTextRectOp) ready to draw: the background a
/// TTextOp fills when opaque, and its glyphs laid out.
struct TReadyText {
    QRectF Background;
    std::unique_ptr<const TRunDrawing> Drawing;
};

/// The text operations of Rec made ready to draw at its own origin, in the
/// order of its operations. They stay right while Rec is as it is now.
std::vector<TReadyText> ReadyTexts(const TRecording& rec);

/// Replays Rec one to one with its origin at (Dx, Dy), laying out each text as it is drawn.
void PlayRecording(QPainter& painter, const TRecording& rec, int dx, int dy);

/// Replays the Width by Height image Rec scaled into Dest (clipped to it when
/// Clip), its texts drawn from Ready (ReadyTexts of Rec as it is) or, when
/// that is null, laid out as they are drawn.
void PlayRecordingScaled(QPainter& painter, const TRecording& rec, QSize size, const QRectF& dest, bool clip,
                         const std::vector<TReadyText>* ready);

}  // namespace leaves
