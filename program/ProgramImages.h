// SPDX-License-Identifier: MIT
#pragma once
// Images of a report program: PNG or JPEG pictures and SVG drawings, from a
// file (relative paths resolve against the program's folder) or inline as a
// base64 data URI. Nothing is fetched from the network: a URL is refused.
#include <leaves/Geometry.h>
#include <QImage>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace leaves {

class TLeaves;

struct TProgramImage {
    QImage Picture;                     // a PNG or JPEG
    std::shared_ptr<QSvgRenderer> Svg;  // or an SVG drawing, drawn as vectors
};

// Reads the image that Spec names; returns an error message instead when it cannot.
struct TImageRead {
    TProgramImage Image;
    QString Error;
    QString Key;  // what identifies the image: its absolute path, or the data itself
};
TImageRead ReadProgramImage(const QString& spec, const QString& baseFolder);

// Draws Image stretched into RectMm as DrawBitmap places a bitmap.
void DrawProgramImage(TLeaves& leaves, const TRect& rectMm, const TProgramImage& image, const QString& altText);

}  // namespace leaves
