#pragma once
// Integer rectangle and point. Right and bottom are exclusive, as in the
// platform the component was first written for (unlike QRect::right()).
#include <leaves/Export.h>
#include <QRect>

namespace leaves {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    /// In doubles: the width and height of a rectangle over saturated edges do not fit an int.
    QRectF ToQRectF() const {
        return QRectF(Left, Top, static_cast<double>(Right) - Left, static_cast<double>(Bottom) - Top);
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace leaves
