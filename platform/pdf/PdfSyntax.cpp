/*
 * Turns numbers, strings, colours and references into PDF syntax at the end of the caller's
 * buffer. AppendInt also serves AppendNumber for the whole part and AppendRef for the object
 * number. Nothing here keeps state between calls.
 */
#include "pdf/PdfSyntax.h"

#include <cmath>

namespace leaves {

void AppendInt(QByteArray& out, int64_t value) {
    char digits[24];
    int n = 0;
    // In unsigned arithmetic, so the most negative value has a magnitude too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Digits come out lowest first and are then copied in reverse; testing at the end lets zero
    // give "0".
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[n++] = '-';
    while (n > 0) out.append(digits[--n]);
}

void AppendNumber(QByteArray& out, double value) {
    // PDF has no notation for infinity or NaN.
    if (!std::isfinite(value)) value = 0;
    const double thousandths = std::round(value * 1000);
    // Past what a reader keeps anyway: the integer part is enough.
    if (std::fabs(thousandths) >= 9e15) {
        AppendInt(out, static_cast<int64_t>(std::round(value)));
        return;
    }
    const int64_t scaled = static_cast<int64_t>(thousandths);
    const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    // The sign comes from the rounded value, so -0.0004 gives "0" and not "-0", while -0.5 keeps
    // its minus although its whole part is 0.
    if (scaled < 0) out.append('-');
    AppendInt(out, static_cast<int64_t>(magnitude / 1000));
    unsigned fraction = static_cast<unsigned>(magnitude % 1000);
    if (fraction == 0) return;
    out.append('.');
    int places = 3;
    // For 12.05 the fraction 50 becomes 5 with two places left, and the loop below pads it to
    // "05".
    while (fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    char digits[3];
    for (int i = places - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out.append(digits, places);
}

void AppendLiteralString(QByteArray& out, const char* bytes, qsizetype size) {
    out.append('(');
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        // A reader turns a raw line end into LF; the others would end the string or escape.
        if (c == '(' || c == ')' || c == '\\') {
            out.append('\\');
            out.append(c);
        } else if (c == '\r') {
            out.append("\\r", 2);
        } else if (c == '\n') {
            out.append("\\n", 2);
        } else {
            out.append(c);
        }
    }
    out.append(')');
}

void AppendTextString(QByteArray& out, const QString& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Hexadecimal needs no escaping; a character beyond 16 bits goes out as its two surrogates,
    // eight digits.
    out.append("<FEFF");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char digits[4] = {kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15], kHex[u & 15]};
        out.append(digits, 4);
    }
    out.append('>');
}

void AppendRgb(QByteArray& out, uint32_t rgb) {
    for (const int shift : {16, 8, 0}) AppendNumberSp(out, ((rgb >> shift) & 0xff) / 255.0);
}

void AppendRef(QByteArray& out, int object) {
    AppendInt(out, object);
    out.append(" 0 R");
}

}  // namespace leaves
