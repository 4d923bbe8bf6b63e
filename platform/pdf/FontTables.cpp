// SPDX-License-Identifier: MIT
#include "pdf/FontTables.h"

#include <leaves/Exception.h>
#include <QCoreApplication>

namespace leaves {

// Reads big-endian numbers from font tables, with a bounds check before the bytes are touched, and
// joins tables into one font file. AssembleSfnt clears the adjustment in head, writes the
// directory with each table's checksum, appends the padded tables and stores the adjustment last,
// since it depends on the sum of all the rest. The Put functions overwrite bytes already there,
// while the Append functions grow the array.
uint16_t TFontTable::U16(qsizetype offset) const {
    Require(offset, 2);
    const auto* p = reinterpret_cast<const unsigned char*>(FData.constData() + offset);
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t TFontTable::U32(qsizetype offset) const {
    Require(offset, 4);
    const auto* p = reinterpret_cast<const unsigned char*>(FData.constData() + offset);
    // Widened before shifting: a high byte of 0x80 or more would not fit a signed int after 24
    // places.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

void TFontTable::Require(qsizetype offset, qsizetype length) const {
    // Compares with the bytes left instead of adding offset and length, which could overflow. In a
    // table of 10 bytes, offset 9 with length 2 throws, since 1 is left; offset 10 with length 0
    // passes.
    if (offset < 0 || length < 0 || offset > FData.size() || length > FData.size() - offset) Malformed();
}

void TFontTable::Malformed() const {
    throw Exception(QCoreApplication::translate("LeavesPlatform", "its %1 table is cut short or malformed")
                        .arg(QString::fromLatin1(FTag).trimmed()));
}

void PutU16(QByteArray& data, qsizetype offset, uint16_t value) {
    data[offset] = static_cast<char>(value >> 8);
    data[offset + 1] = static_cast<char>(value);
}

void PutU32(QByteArray& data, qsizetype offset, uint32_t value) {
    PutU16(data, offset, static_cast<uint16_t>(value >> 16));
    PutU16(data, offset + 2, static_cast<uint16_t>(value));
}

void AppendU16(QByteArray& data, uint16_t value) {
    data.append(static_cast<char>(value >> 8));
    data.append(static_cast<char>(value));
}

void AppendU32(QByteArray& data, uint32_t value) {
    AppendU16(data, static_cast<uint16_t>(value >> 16));
    AppendU16(data, static_cast<uint16_t>(value));
}

namespace {

uint32_t WordAt(const unsigned char* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }

// The sum of a block's big-endian 32-bit words, the last one padded with zeros.
// Four words a step, then the rest: a collection's glyph table runs to megabytes.
uint32_t Checksum(const char* data, qsizetype size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    uint32_t sum = 0;
    qsizetype i = 0;
    // Unsigned sums wrap modulo 2^32, as the checksum is defined, so the grouping does not change
    // the result.
    for (; size - i >= 16; i += 16) sum += WordAt(p + i) + WordAt(p + i + 4) + WordAt(p + i + 8) + WordAt(p + i + 12);
    for (; size - i >= 4; i += 4) sum += WordAt(p + i);
    uint32_t last = 0;
    // Three bytes 01 02 03 left over give 0x01020300; with none left this adds zero.
    for (qsizetype k = 0; k < 4; ++k) last = last << 8 | (i + k < size ? p[i + k] : 0u);
    return sum + last;
}

}  // namespace

QByteArray AssembleSfnt(uint32_t version, std::map<QByteArray, QByteArray> tables) {
    // The adjustment is summed as zero, then set so that the whole file sums
    // to the magic number.
    const auto head = tables.find("head");
    // The adjustment takes bytes 8 to 11, so a shorter head is left as it is.
    const bool adjust = head != tables.end() && head->second.size() >= 12;
    if (adjust) PutU32(head->second, 8, 0);
    const auto count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1, log2 = 0;
    // Finds the largest power of two not above the count: 10 tables give power 8 and log2 3, so
    // the header fields are 128, 3 and 32.
    while (power * 2 <= count) {
        power = static_cast<uint16_t>(power * 2);
        ++log2;
    }
    QByteArray file;
    AppendU32(file, version);
    AppendU16(file, count);
    AppendU16(file, static_cast<uint16_t>(power * 16));
    AppendU16(file, log2);
    AppendU16(file, static_cast<uint16_t>(count * 16 - power * 16));
    // The directory is sorted by tag, as std::map keeps it.
    qsizetype offset = 12 + 16 * qsizetype{count};
    qsizetype headOffset = -1;
    uint32_t tablesSum = 0;  // each table starts on a word and is padded with zeros
    for (const auto& [tag, data] : tables) {
        const uint32_t sum = Checksum(data.constData(), data.size());
        tablesSum += sum;
        file.append(tag.left(4));
        AppendU32(file, sum);
        AppendU32(file, static_cast<uint32_t>(offset));
        AppendU32(file, static_cast<uint32_t>(data.size()));
        if (tag == "head") headOffset = offset;
        // Rounds up to a multiple of four: 13 bytes advance the offset by 16, though the directory
        // entry keeps the length 13.
        offset += (data.size() + 3) & ~qsizetype{3};
    }
    // The header and directory are whole words too, so the partial sums add up to that of the
    // whole file.
    const uint32_t fileSum = Checksum(file.constData(), file.size()) + tablesSum;
    for (const auto& [tag, data] : tables) {
        file.append(data);
        // The outer remainder gives no padding, rather than four bytes, when the size is already a
        // multiple of four.
        file.append((4 - data.size() % 4) % 4, '\0');
    }
    if (adjust) PutU32(file, headOffset + 8, 0xB1B0AFBAu - fileSum);
    return file;
}

}  // namespace leaves
