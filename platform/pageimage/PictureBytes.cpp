// SPDX-License-Identifier: MIT
// The picture is a QImage over pixels it does not own, whose clean-up frees
// them with the file's bytes: the bytes live exactly as long as some copy of
// the picture. They are found by cache key, which a change to the pixels
// (detaching or writing through bits()) replaces.
#include <leaves/PictureBytes.h>

#include <QColorSpace>
#include <map>
#include <mutex>

namespace leaves {

namespace {

struct THeld {
    QImage Pixels;
    qint64 Key = 0;
};

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<qint64, QByteArray>& Registry() {
    static std::map<qint64, QByteArray> registry;
    return registry;
}

void Release(void* info) {
    auto* held = static_cast<THeld*>(info);
    {
        const std::lock_guard lock(RegistryMutex());
        Registry().erase(held->Key);
    }
    delete held;
}

}  // namespace

QImage PictureWithFileBytes(const QImage& decoded, const QByteArray& fileBytes) {
    if (decoded.isNull()) return decoded;
    // A shared handle: constBits() never detaches it, and a change through
    // another handle of Decoded detaches that one.
    auto* held = new THeld{decoded, 0};
    const QImage& pixels = held->Pixels;
    QImage picture(const_cast<uchar*>(pixels.constBits()), pixels.width(), pixels.height(), pixels.bytesPerLine(),
                   pixels.format(), Release, held);
    picture.setColorTable(pixels.colorTable());
    picture.setDotsPerMeterX(pixels.dotsPerMeterX());
    picture.setDotsPerMeterY(pixels.dotsPerMeterY());
    picture.setColorSpace(pixels.colorSpace());
    held->Key = picture.cacheKey();
    const std::lock_guard lock(RegistryMutex());
    Registry().emplace(held->Key, fileBytes);
    return picture;
}

QByteArray PictureFileBytes(const QImage& image) {
    if (image.isNull()) return {};
    const std::lock_guard lock(RegistryMutex());
    const auto found = Registry().find(image.cacheKey());
    return found == Registry().end() ? QByteArray() : found->second;
}

}  // namespace leaves
