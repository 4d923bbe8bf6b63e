// SPDX-License-Identifier: MIT
#include "pdf/PdfDocument.h"

#include "pdf/Deflate.h"
#include "pdf/PdfSyntax.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QIODevice>
#include <thread>

namespace leaves {

namespace {
constexpr qsizetype kFlushSize = 1 << 18;
constexpr qsizetype kVersionDigit = 7;  // "%PDF-1.4": the minor version's place
// libdeflate's level 4 deflates a ledger's page in two thirds of level 6's
// time for 2-3 % more bytes; 1 is faster still but up to a third larger, 7 and
// up much slower for 1 % less (table in docs/ARCHITECTURE.md).
constexpr int kDeflateLevel = 4;
// Objects that may wait behind a stream still being deflated (so many pages'
// content at most is held twice).
constexpr size_t kMaxPieces = 16;
// Objects in one object stream: a reader unpacks a stream whole to find one.
constexpr size_t kMaxPacked = 256;
// An offset in a packed object's cross-reference entry is never negative:
// a written object has one, a packed one is found through FPackedPlaces.
constexpr qint64 kPacked = -2;

// Workers beside the calling thread, which makes the page content meanwhile:
// two keep up with it (deflating a page takes about as long as making it), and
// each more would cost a compressor's memory and start for little.
int DeflateThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 2);
}
}  // namespace

TPdfDocument::TPdfDocument(QIODevice& out)
    : FOut(out), FWorkers(std::make_unique<TDeflateWorkers>(kDeflateLevel, DeflateThreads())) {
    FBuffer.reserve(kFlushSize + (1 << 16));
    // The comment of high bytes tells transfer programs the file is binary.
    FBuffer.append("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
}

TPdfDocument::~TPdfDocument() = default;

int TPdfDocument::ReserveObject() {
    FOffsets.push_back(-1);
    return static_cast<int>(FOffsets.size());
}

QByteArray& TPdfDocument::BeginObject(int number) {
    // With nothing waiting the object goes out at its end: its body is made
    // in one buffer kept for the next, not in a piece of its own (a tagged
    // document's structure is many small objects).
    if (FPieces.empty()) {
        FDirect.Number = number;
        FDirect.Text.resize(0);
        FDirectOpen = true;
        return FDirect.Text;
    }
    FPieces.push_back({number, QByteArray(), std::nullopt});
    return FPieces.back().Text;
}

void TPdfDocument::EndObject() {
    if (FDirectOpen) {
        FDirectOpen = false;
        WritePiece(FDirect);
        return;
    }
    WritePieces(false);
}

TByteWriter& TPdfDocument::BeginPacked(int number) {
    RequireVersion(5);  // before the catalog, which says so
    FPackedNumbers.push_back(number);
    FPackedStarts.push_back(FPackedBodies.size());
    return FPackedBodies;
}

void TPdfDocument::EndPacked() {
    FPackedBodies.append('\n');
    if (FPackedNumbers.size() >= kMaxPacked) WritePacked();
}

void TPdfDocument::WritePacked() {
    if (FPackedNumbers.empty()) return;
    const int stream = ReserveObject();
    // The stream's first part pairs each object's number with its body's offset.
    QByteArray data;
    if (FPackedPlaces.size() < FOffsets.size()) FPackedPlaces.resize(FOffsets.size());
    for (size_t i = 0; i < FPackedNumbers.size(); ++i) {
        const size_t number = static_cast<size_t>(FPackedNumbers[i]);
        AppendInt(data, FPackedNumbers[i]);
        data.append(' ');
        AppendInt(data, FPackedStarts[i]);
        data.append(' ');
        FOffsets[number - 1] = kPacked;
        FPackedPlaces[number - 1] = {stream, static_cast<int>(i)};
    }
    data.append('\n');
    QByteArray dictionary("/Type /ObjStm /N ");
    AppendInt(dictionary, static_cast<int64_t>(FPackedNumbers.size()));
    dictionary.append(" /First ");
    AppendInt(dictionary, data.size());
    data.append(FPackedBodies.Take());
    FPackedNumbers.clear();
    FPackedStarts.clear();
    // A structure's many small objects: the fastest level packs them nearly as small.
    WriteStream(stream, dictionary, data, true);
}

void TPdfDocument::WriteStream(int number, const QByteArray& dictionary, const QByteArray& data, bool fast) {
    FPieces.push_back({number, dictionary, FWorkers->Compress(data, fast)});
    WritePieces(false);
}

void TPdfDocument::WritePieces(bool all) {
    while (!FPieces.empty()) {
        TPiece& piece = FPieces.front();
        const bool waiting =
            piece.Deflated && piece.Deflated->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        if (waiting && !all && FPieces.size() <= kMaxPieces) return;
        WritePiece(piece);
        FPieces.pop_front();
    }
}

void TPdfDocument::WritePiece(TPiece& piece) {
    FOffsets[static_cast<size_t>(piece.Number - 1)] = FFlushed + FBuffer.size();
    AppendInt(FBuffer, piece.Number);
    FBuffer.append(" 0 obj\n");
    if (piece.Deflated) {
        const QByteArray data = piece.Deflated->get();
        FBuffer.append("<<");
        FBuffer.append(piece.Text);
        FBuffer.append(" /Filter /FlateDecode /Length ");
        AppendInt(FBuffer, data.size());
        FBuffer.append(">>\nstream\n");
        FBuffer.append(data);
        FBuffer.append("\nendstream");
    } else {
        FBuffer.append(piece.Text);
    }
    FBuffer.append("\nendobj\n");
    FlushIfLarge();
}

QByteArray TPdfDocument::CatalogVersion() const {
    if (FMinorVersion <= 4) return QByteArray();
    return "/Version /1." + QByteArray::number(FMinorVersion) + ' ';
}

void TPdfDocument::Finish(int catalog, int info) {
    WritePacked();
    WritePieces(true);
    // The header went out before the fonts were known: it is mended in the
    // buffer, or on a device that can seek back; the catalog says it anyway.
    const char digit = static_cast<char>('0' + FMinorVersion);
    if (FFlushed == 0) {
        FBuffer[kVersionDigit] = digit;
    } else if (!FOut.isSequential()) {
        const qint64 end = FOut.pos();
        if (!FOut.seek(kVersionDigit) || FOut.write(&digit, 1) != 1 || !FOut.seek(end))
            throw Exception(FOut.errorString());
    }
    if (!FPackedPlaces.empty()) return WriteCrossReferenceStream(catalog, info);
    const qint64 xref = FFlushed + FBuffer.size();
    FBuffer.append("xref\n0 ");
    AppendInt(FBuffer, static_cast<int64_t>(FOffsets.size()) + 1);
    FBuffer.append("\n0000000000 65535 f \n");
    for (const qint64 offset : FOffsets) {
        if (offset < 0)
            throw Exception(
                QCoreApplication::translate("LeavesPlatform", "an object of the document was never written"));
        // Ten digits, zero-padded: every entry is 20 bytes.
        char entry[] = "0000000000 00000 n \n";
        qint64 rest = offset;
        for (int i = 9; i >= 0; --i, rest /= 10) entry[i] = static_cast<char>('0' + rest % 10);
        FBuffer.append(entry, 20);
    }
    FBuffer.append("trailer\n<</Size ");
    AppendInt(FBuffer, static_cast<int64_t>(FOffsets.size()) + 1);
    FBuffer.append(" /Root ");
    AppendRef(FBuffer, catalog);
    FBuffer.append(" /Info ");
    AppendRef(FBuffer, info);
    FBuffer.append(">>\nstartxref\n");
    AppendInt(FBuffer, xref);
    FBuffer.append("\n%%EOF\n");
    Flush();
}

void TPdfDocument::WriteCrossReferenceStream(int catalog, int info) {
    // Itself the last object; each entry a type byte, eight bytes of offset
    // (or the object stream's number), two of generation (or index).
    const int number = ReserveObject();
    const qint64 offset = FFlushed + FBuffer.size();
    FOffsets.back() = offset;
    FPackedPlaces.resize(FOffsets.size());
    QByteArray entries;
    const auto entry = [&](char type, uint64_t field, unsigned index) {
        entries.append(type);
        for (int shift = 56; shift >= 0; shift -= 8) entries.append(static_cast<char>((field >> shift) & 0xff));
        entries.append(static_cast<char>((index >> 8) & 0xff));
        entries.append(static_cast<char>(index & 0xff));
    };
    entry(0, 0, 0xffff);
    for (size_t i = 0; i < FOffsets.size(); ++i) {
        const qint64 at = FOffsets[i];
        if (at == kPacked)
            entry(2, static_cast<uint64_t>(FPackedPlaces[i].Stream), static_cast<unsigned>(FPackedPlaces[i].Index));
        else if (at >= 0)
            entry(1, static_cast<uint64_t>(at), 0);
        else
            throw Exception(
                QCoreApplication::translate("LeavesPlatform", "an object of the document was never written"));
    }
    QByteArray dictionary("/Type /XRef /Size ");
    AppendInt(dictionary, static_cast<int64_t>(FOffsets.size()) + 1);
    dictionary.append(" /W [1 8 2] /Root ");
    AppendRef(dictionary, catalog);
    dictionary.append(" /Info ");
    AppendRef(dictionary, info);
    WriteStream(number, dictionary, entries);
    WritePieces(true);
    FBuffer.append("startxref\n");
    AppendInt(FBuffer, offset);
    FBuffer.append("\n%%EOF\n");
    Flush();
}

void TPdfDocument::FlushIfLarge() {
    if (FBuffer.size() >= kFlushSize) Flush();
}

void TPdfDocument::Flush() {
    if (FOut.write(FBuffer) != FBuffer.size()) throw Exception(FOut.errorString());
    FFlushed += FBuffer.size();
    FBuffer.resize(0);  // keeps the room for the next piece
}

}  // namespace leaves
