// SPDX-License-Identifier: MIT
#pragma once
// Reading and assembling the tables of an sfnt font program (TrueType or
// OpenType). Every read is checked against the table's length: a table that
// is cut short or points outside itself throws Exception naming the table.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <map>

namespace leaves {

// The tables of a font program by tag ("glyf"); empty when the font has none.
using TFontTableSource = std::function<QByteArray(const char* tag)>;

class TFontTable {
public:
    TFontTable(const char* tag, QByteArray data) : FTag(tag), FData(std::move(data)) {}

    const char* Tag() const { return FTag; }
    const QByteArray& Data() const { return FData; }
    qsizetype Size() const { return FData.size(); }
    bool Empty() const { return FData.isEmpty(); }
    uint16_t U16(qsizetype offset) const;
    int16_t I16(qsizetype offset) const { return static_cast<int16_t>(U16(offset)); }
    uint32_t U32(qsizetype offset) const;
    // Throws unless Length bytes from Offset lie inside the table.
    void Require(qsizetype offset, qsizetype length) const;
    // The error for this table's content.
    [[noreturn]] void Malformed() const;

private:
    const char* FTag;
    QByteArray FData;
};

// Big-endian stores into a table being rebuilt; the caller keeps them in range.
void PutU16(QByteArray& data, qsizetype offset, uint16_t value);
void PutU32(QByteArray& data, qsizetype offset, uint32_t value);
void AppendU16(QByteArray& data, uint16_t value);
void AppendU32(QByteArray& data, uint32_t value);

// A font file of the given tables (tag to data), with the table directory,
// checksums and the head table's checksum adjustment. Version is 0x00010000
// for TrueType outlines, 'OTTO' for CFF ones.
QByteArray AssembleSfnt(uint32_t version, std::map<QByteArray, QByteArray> tables);

}  // namespace leaves
