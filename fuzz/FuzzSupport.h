// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets share: the application object Qt needs, and a reader
// that takes numbers and text from the front of the input.
#include <QApplication>
#include <QString>
#include <cstdint>
#include <cstring>

namespace leaves::fuzz {

// One offscreen application for the whole run.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Numbers from the front of the input; zero once it is used up.
struct TReader {
    const uint8_t* Data;
    size_t Size;
    int Int() {
        int32_t v = 0;
        const size_t n = Size < sizeof v ? Size : sizeof v;
        if (n > 0) std::memcpy(&v, Data, n);  // an empty input has no data at all
        Data += n;
        Size -= n;
        return v;
    }
    uint8_t Byte() {
        if (Size == 0) return 0;
        --Size;
        return *Data++;
    }
    bool Empty() const { return Size == 0; }
    // Up to MaxUnits UTF-16 code units as they come, lone surrogates and NULs included.
    QString Utf16(size_t maxUnits) {
        const size_t units = std::min(maxUnits, Size / 2);
        QString s(static_cast<qsizetype>(units), Qt::Uninitialized);
        if (units > 0) std::memcpy(s.data(), Data, units * 2);
        Data += units * 2;
        Size -= units * 2;
        return s;
    }
    // Up to MaxBytes bytes read as UTF-8 (invalid sequences become U+FFFD).
    QString Utf8(size_t maxBytes) {
        const size_t n = std::min(maxBytes, Size);
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(n));
        Data += n;
        Size -= n;
        return s;
    }
};

}  // namespace leaves::fuzz
