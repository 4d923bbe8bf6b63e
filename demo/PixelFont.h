// SPDX-License-Identifier: MIT
#pragma once
// Window fonts are given by character height in pixels, as the forms were laid out.
#include <QFont>
#include <QString>

inline QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}
