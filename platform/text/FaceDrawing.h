// SPDX-License-Identifier: MIT
#pragma once
// Helpers shared by the font faces for drawing a measured run.
#include <leaves/Export.h>
#include <leaves/FontEngine.h>
#include <QPainter>

namespace leaves {

// Sets up the painter so that (0, 0) is the run's top-left corner, turned
// counter-clockwise by Escapement tenths of a degree, the turned frame
// stretched along the device's x axis by Aspect (a device x distance d is
// d / Aspect in it); restores on destruction.
class TRunTransform {
public:
    TRunTransform(QPainter& painter, int x, int y, int escapement, double aspect) : FPainter(painter) {
        FPainter.save();
        FPainter.translate(x, y);
        if (aspect != 1) FPainter.scale(aspect, 1);
        if (escapement != 0) FPainter.rotate(-escapement / 10.0);
    }
    ~TRunTransform() { FPainter.restore(); }
    TRunTransform(const TRunTransform&) = delete;
    TRunTransform& operator=(const TRunTransform&) = delete;

private:
    QPainter& FPainter;
};

// Underline and strike-out across a run of Width pixels whose baseline is at Baseline.
// Exported for the deterministic engine of the testing library.
LEAVES_EXPORT void DrawDecorations(QPainter& painter, TFontStyles style, int baseline, double width, int ascent,
                                   const TDecorationMetrics& lines);

}  // namespace leaves
