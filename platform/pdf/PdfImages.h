// SPDX-License-Identifier: MIT
#pragma once
// The bitmaps of a PDF document as image objects, each written once however
// many pages show it (keyed by QImage::cacheKey, which shared handles keep):
// a JPEG file as it came (DCTDecode), grey and two-level pictures in one
// grey component, any other 8-bit RGB deflated without loss, with a soft
// mask for any transparency.
// Named and listed in the order first shown.
#include <QByteArray>
#include <QImage>
#include <unordered_map>
#include <vector>

namespace leaves {

class TPdfDocument;

class TPdfImages {
public:
    // The resource name of Image ("Im1"), writing the image the first time.
    QByteArray For(const QImage& image, TPdfDocument& document);
    // Whether readers are asked to scale pictures smoothly, as replay does
    // (the default); PDF/A forbids asking.
    void SetInterpolate(bool interpolate) { FInterpolate = interpolate; }
    // The entries of the resources' XObject dictionary.
    void AppendResources(QByteArray& out) const;

private:
    struct TEntry {
        QByteArray Name;
        int Object;
    };
    std::vector<TEntry> FImages;
    bool FInterpolate = true;
    std::unordered_map<qint64, size_t> FIndexOfKey;  // into FImages
};

}  // namespace leaves
