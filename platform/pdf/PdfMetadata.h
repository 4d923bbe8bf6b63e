// SPDX-License-Identifier: MIT
#pragma once
// What a PDF document says of itself: title, author, subject, keywords and
// creation date, in the information dictionary and, where asked, the same in
// an XMP packet; and for PDF/A-2b the packet's identification and the sRGB
// profile of the output intent.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace leaves {

struct TPdfMetadata {
    QString Title, Author, Subject, Keywords;  // empty ones are left out, the title too
    QDateTime Created;                         // left out when null
    QString Creator;                           // the program that made the document
    bool Xmp = false;                          // an XMP packet too
    bool PdfA2b = false;                       // PDF/A-2b: the packet (always) names the part and level
};

// The information dictionary ("<</Title ... /Producer ...>>").
QByteArray InfoDictionary(const TPdfMetadata& metadata);
// The XMP packet, in UTF-8, with the same values as the dictionary.
QByteArray XmpPacket(const TPdfMetadata& metadata);
// The sRGB ICC profile of the colour management packages; throws Exception
// naming the files looked for when none is installed.
QByteArray SrgbProfile();

}  // namespace leaves
