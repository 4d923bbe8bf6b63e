#pragma once
// The lexical pieces of a PDF file, appended to a byte buffer: numbers written
// short (a page of text is mostly numbers), strings and names.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace leaves {

// An integer in decimal.
void AppendInt(QByteArray& out, int64_t value);
// A number rounded to three decimals, trailing zeros left out ("12.5", "-3").
void AppendNumber(QByteArray& out, double value);
// A number followed by one space.
inline void AppendNumberSp(QByteArray& out, double value) {
    AppendNumber(out, value);
    out.append(' ');
}
// Bytes as a literal string, "(...)", escaping what would end or bend it.
void AppendLiteralString(QByteArray& out, const char* bytes, qsizetype size);
// Text as a UTF-16BE string with its byte-order mark, in hexadecimal.
void AppendTextString(QByteArray& out, const QString& text);
// The sRGB components of a colour as three numbers in 0..1, each followed by a space.
void AppendRgb(QByteArray& out, uint32_t rgb);
// An indirect reference "n 0 R".
void AppendRef(QByteArray& out, int object);

}  // namespace leaves
