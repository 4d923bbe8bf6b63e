// SPDX-License-Identifier: MIT
#pragma once
// The file structure of a PDF document: numbered objects written in any
// order, stream data deflated, then the cross-reference table and trailer.
// Streams are deflated on worker threads while the caller goes on; objects
// reach the file in the order they were begun, whichever stream is done
// first, so a document's bytes never depend on the timing. Output collects
// in a buffer that goes to the device in large pieces; a write the device
// refuses throws Exception with the device's reason.
#include "pdf/PdfSyntax.h"
#include <QByteArray>
#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace leaves {

class TDeflateWorkers;

class TPdfDocument {
public:
    // Writes the header; Out must stay open while the document lives.
    explicit TPdfDocument(QIODevice& out);
    ~TPdfDocument();
    TPdfDocument(const TPdfDocument&) = delete;
    TPdfDocument& operator=(const TPdfDocument&) = delete;

    // A number for an object written later.
    int ReserveObject();
    // Starts object Number; append its body to the array returned, then EndObject().
    QByteArray& BeginObject(int number);
    void EndObject();
    // Object Number, a small one that is no stream, packed with others into
    // a deflated object stream (PDF 1.5; the cross-reference table is then a
    // stream too): append its body to the array returned, then EndPacked().
    TByteWriter& BeginPacked(int number);
    void EndPacked();
    // Object Number as a stream: Dictionary holds the entries besides the
    // length and filter ("/Type /XObject ..."); Data is deflated.
    // Fast: deflated at the fastest level.
    void WriteStream(int number, const QByteArray& dictionary, const QByteArray& data, bool fast = false);
    // The file needs PDF 1.Minor at least (1.4 unless raised): the header
    // names it, and the catalog's /Version too when the header went out before.
    void RequireVersion(int minor) { FMinorVersion = std::max(FMinorVersion, minor); }
    // "/Version /1.6 " for the catalog when the file needs more than 1.4, else empty.
    QByteArray CatalogVersion() const;
    // The cross-reference table and the trailer naming the catalog and the
    // information dictionary; every reserved object must have been written.
    void Finish(int catalog, int info);

private:
    // An object begun and not yet in the buffer.
    struct TPiece {
        int Number = 0;
        QByteArray Text;                                  // the object's body; a stream's dictionary entries
        std::optional<std::future<QByteArray>> Deflated;  // a stream's data, deflated
    };
    // Moves the pieces at the front into the buffer: those done, or all when
    // All is set or too many wait.
    void WritePieces(bool all);
    void WritePiece(TPiece& piece);
    // Writes the objects packed so far as one object stream.
    void WritePacked();
    void WriteCrossReferenceStream(int catalog, int info);
    void FlushIfLarge();
    void Flush();

    QIODevice& FOut;
    QByteArray FBuffer;
    qint64 FFlushed = 0;  // bytes already on the device
    int FMinorVersion = 4;
    std::vector<qint64> FOffsets;  // of each object, by number - 1; -1 until written
    std::deque<TPiece> FPieces;    // in the order begun
    TPiece FDirect;                // an object begun with no piece waiting, written at its end
    bool FDirectOpen = false;
    // Objects packed and not yet written: their numbers, and their bodies
    // each followed by a line end.
    std::vector<int> FPackedNumbers;
    TByteWriter FPackedBodies;
    std::vector<qsizetype> FPackedStarts;  // of each body in FPackedBodies
    // Where a packed object went: its object stream and its index there; by number - 1.
    struct TPackedPlace {
        int Stream = 0;
        int Index = 0;
    };
    std::vector<TPackedPlace> FPackedPlaces;
    std::unique_ptr<TDeflateWorkers> FWorkers;
};

}  // namespace leaves
