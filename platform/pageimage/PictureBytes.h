// SPDX-License-Identifier: MIT
#pragma once
/// \file
/// A decoded picture that keeps the file it was decoded from, so that a writer
/// that can take the file as it is (a JPEG in a PDF) need not encode the pixels
/// again.
#include <leaves/Export.h>
#include <QByteArray>
#include <QImage>

namespace leaves {

/// Decoded, the picture FileBytes holds (Decoded must be what decoding them
/// gave), kept with those bytes: copies share both, and PDF export embeds a
/// JPEG drawn unchanged with `DrawBitmap` as the file's own bytes. A change to
/// the picture's pixels leaves the bytes behind. A null Decoded is returned as
/// it is.
LEAVES_EXPORT QImage PictureWithFileBytes(const QImage& decoded, const QByteArray& fileBytes);

/// The file Image was decoded from, when it came from PictureWithFileBytes
/// and its pixels are unchanged since; empty otherwise.
LEAVES_EXPORT QByteArray PictureFileBytes(const QImage& image);

}  // namespace leaves
