// SPDX-License-Identifier: MIT
#pragma once
// The lexical pieces of a PDF file, appended to a byte buffer (a QByteArray,
// or a TByteWriter where much is written in small pieces): numbers written
// short (a page of text is mostly numbers), strings and names.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace leaves {

// A growing byte buffer whose appends are a bounds check and a copy: the
// content of a page is written in pieces of a few bytes.
class TByteWriter {
public:
    explicit TByteWriter(qsizetype reserve = 1 << 15) { Grow(reserve); }

    void append(const char* bytes, qsizetype size) {
        if (FEnd - FAt < size) Grow(size);
        std::memcpy(FAt, bytes, static_cast<size_t>(size));
        FAt += size;
    }
    void append(const char* text) { append(text, static_cast<qsizetype>(std::strlen(text))); }
    void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }
    void append(char c) {
        if (FAt == FEnd) Grow(1);
        *FAt++ = c;
    }
    qsizetype size() const { return FAt ? FAt - FBytes.constData() : 0; }
    // The bytes written; the writer is empty after.
    QByteArray Take();

private:
    void Grow(qsizetype more);

    QByteArray FBytes;  // sized to its capacity: the bytes up to FAt are written
    char* FAt = nullptr;
    char* FEnd = nullptr;
};

// The digits of a number written backwards, ending before End (room for 32
// bytes); each returns where they begin. A number is rounded to three
// decimals, trailing zeros left out ("12.5", "-3").
char* FormatInt(char* end, int64_t value);
char* FormatNumber(char* end, double value);

// An integer in decimal.
template <class TOut>
void AppendInt(TOut& out, int64_t value) {
    char text[32];
    const char* begin = FormatInt(text + sizeof text, value);
    out.append(begin, text + sizeof text - begin);
}
// A number rounded to three decimals.
template <class TOut>
void AppendNumber(TOut& out, double value) {
    char text[32];
    const char* begin = FormatNumber(text + sizeof text, value);
    out.append(begin, text + sizeof text - begin);
}
// A number followed by one space.
template <class TOut>
void AppendNumberSp(TOut& out, double value) {
    char text[33];
    text[32] = ' ';
    const char* begin = FormatNumber(text + 32, value);
    out.append(begin, text + sizeof text - begin);
}
// Writes one byte of a literal string's body at At, escaped where it would
// end or bend the string (at most two bytes); returns where the next goes.
inline char* PutStringByte(char* at, char c) {
    // A reader turns a raw line end into LF; the others would end the string or escape.
    switch (c) {
        case '(':
        case ')':
        case '\\':
            *at++ = '\\';
            *at++ = c;
            return at;
        case '\r':
            *at++ = '\\';
            *at++ = 'r';
            return at;
        case '\n':
            *at++ = '\\';
            *at++ = 'n';
            return at;
        default: *at++ = c; return at;
    }
}
// Text as a UTF-16BE string with its byte-order mark, in hexadecimal.
template <class TOut>
void AppendTextString(TOut& out, const QString& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.append("<FEFF", 5);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char digits[4] = {kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15], kHex[u & 15]};
        out.append(digits, 4);
    }
    out.append('>');
}
// The sRGB components of a colour as three numbers in 0..1, each followed by a space.
template <class TOut>
void AppendRgb(TOut& out, uint32_t rgb) {
    for (const int shift : {16, 8, 0}) AppendNumberSp(out, ((rgb >> shift) & 0xff) / 255.0);
}
// An indirect reference "n 0 R".
template <class TOut>
void AppendRef(TOut& out, int object) {
    AppendInt(out, object);
    out.append(" 0 R", 4);
}

}  // namespace leaves
