// SPDX-License-Identifier: MIT
#pragma once
// Integer rectangle and point. Right and bottom are exclusive, as in the
// platform the component was first written for (unlike QRect::right()).
#include <leaves/Export.h>
#include <QRect>

namespace leaves {

/// A point in integer coordinates (device pixels or millimetres, as the call says).
struct TPoint {
    int X = 0;                                                       ///< Horizontal, growing to the right.
    int Y = 0;                                                       ///< Vertical, growing downwards.
    friend bool operator==(const TPoint&, const TPoint&) = default;  ///< Member-wise comparison.
};

/// An integer rectangle. Right and Bottom are exclusive, unlike QRect::right().
struct TRect {
    int Left = 0;    ///< The first column.
    int Top = 0;     ///< The first row.
    int Right = 0;   ///< One past the last column.
    int Bottom = 0;  ///< One past the last row.
    /// Right - Left.
    int Width() const { return Right - Left; }
    /// Bottom - Top.
    int Height() const { return Bottom - Top; }
    /// The same rectangle as a QRect.
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    /// In doubles: the width and height of a rectangle over saturated edges do not fit an int.
    QRectF ToQRectF() const {
        return QRectF(Left, Top, static_cast<double>(Right) - Left, static_cast<double>(Bottom) - Top);
    }
    friend bool operator==(const TRect&, const TRect&) = default;  ///< Member-wise comparison.
};

}  // namespace leaves
