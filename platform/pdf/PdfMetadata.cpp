// SPDX-License-Identifier: MIT
#include "pdf/PdfMetadata.h"

#include "pdf/PdfSyntax.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdlib>

namespace leaves {

namespace {

// The zone of When after its time: "Z" for UTC, else the offset's hours and
// minutes after a sign, each followed by its separator ("+01'00'", "+01:00").
QByteArray Zone(const QDateTime& when, const char* afterHours, const char* afterMinutes) {
    // offsetFromUtc() counts seconds, so this is whole minutes, negative west of Greenwich: 3600
    // gives 60 and "+01'00'", -12600 gives -210 and "-03'30'".
    const int offset = when.offsetFromUtc() / 60;
    if (offset == 0) return "Z";
    // The sign is written apart, so hours and minutes are split from the positive value: 210 / 60
    // is 3 and 210 % 60 is 30, where -210 would put a minus into both parts.
    const int minutes = std::abs(offset);
    const auto twoDigits = [](int n) { return QByteArray::number(n).rightJustified(2, '0'); };
    return (offset < 0 ? "-" : "+") + twoDigits(minutes / 60) + afterHours + twoDigits(minutes % 60) + afterMinutes;
}

// "D:20260105143000+01'00'".
QByteArray PdfDate(const QDateTime& when) {
    // The digits are the clock time in the zone When itself carries, so the offset has to be taken
    // from the same value, not from the local zone.
    return "D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + Zone(when, "'", "'");
}

// "2026-01-05T14:30:00+01:00", the same moment in the same zone.
QByteArray XmpDate(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + Zone(when, ":", "");
}

// "/Key <text> ", nothing for an empty value.
void AppendEntry(QByteArray& out, const char* key, const QString& value) {
    // Key comes with its slash and its trailing space, as only the value is added after it.
    if (value.isEmpty()) return;
    out.append(key);
    AppendTextString(out, value);
    out.append(' ');
}

// The value as XML character data; characters XML cannot hold are left out.
QByteArray XmlText(const QString& value) {
    // Filtering goes by UTF-16 unit. Both halves of a surrogate pair are above 0x20, so characters
    // outside the basic plane pass whole; of the control codes below 0x20 just tab, line feed and
    // carriage return stay, since XML 1.0 forbids the rest even as character references.
    QString kept;
    for (const QChar c : value)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') kept.append(c);
    return kept.toHtmlEscaped().toUtf8();
}

// Property goes into both tags unescaped, so it must be a plain qualified name whose prefix
// XmpPacket declares; only the value is escaped.
void AppendProperty(QByteArray& out, const char* property, const QString& value) {
    if (value.isEmpty()) return;
    out += QByteArray("   <") + property + '>' + XmlText(value) + "</" + property + ">\n";
}

// A language alternative of one default entry (dc:title, dc:description).
void AppendAlternative(QByteArray& out, const char* property, const QString& value) {
    if (value.isEmpty()) return;
    out += QByteArray("   <") + property + "><rdf:Alt><rdf:li xml:lang=\"x-default\">" + XmlText(value) +
           "</rdf:li></rdf:Alt></" + property + ">\n";
}

}  // namespace

QByteArray InfoDictionary(const TPdfMetadata& metadata) {
    QByteArray info("<<");
    AppendEntry(info, "/Title ", metadata.Title);
    AppendEntry(info, "/Author ", metadata.Author);
    AppendEntry(info, "/Subject ", metadata.Subject);
    AppendEntry(info, "/Keywords ", metadata.Keywords);
    // A PDF date holds digits, a sign, apostrophes or letters, but no parenthesis or backslash, so
    // it can stand in a literal string without escaping.
    if (metadata.Created.isValid()) info.append("/CreationDate (" + PdfDate(metadata.Created) + ") ");
    // Creator and Producer are both written from the one Creator value and without a test for
    // emptiness, unlike the entries above.
    info.append("/Creator ");
    AppendTextString(info, metadata.Creator);
    info.append(" /Producer ");
    AppendTextString(info, metadata.Creator);
    info.append(">>");
    return info;
}

QByteArray XmpPacket(const TPdfMetadata& metadata) {
    // The begin attribute holds the three bytes of the UTF-8 byte order mark, which tell a scanner
    // the packet's encoding. The start tag of rdf:Description is left open here, so that a further
    // namespace can still be added.
    QByteArray xmp(
        "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"");
    // The prefix has to be declared before the tag closes on the next line; the pdfaid elements
    // further down hang on the same flag.
    if (metadata.PdfA2b) xmp += "\n    xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"";
    xmp += ">\n   <dc:format>application/pdf</dc:format>\n";
    AppendAlternative(xmp, "dc:title", metadata.Title);
    // The author is an ordered list in Dublin Core. The whole string becomes its single item, so
    // "A, B" is not split into two.
    if (!metadata.Author.isEmpty())
        xmp += "   <dc:creator><rdf:Seq><rdf:li>" + XmlText(metadata.Author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    AppendAlternative(xmp, "dc:description", metadata.Subject);
    AppendProperty(xmp, "pdf:Keywords", metadata.Keywords);
    AppendProperty(xmp, "pdf:Producer", metadata.Creator);
    AppendProperty(xmp, "xmp:CreatorTool", metadata.Creator);
    // The same moment as the dictionary's CreationDate, to the second; like there, a null date
    // leaves the entry out.
    if (metadata.Created.isValid()) xmp += "   <xmp:CreateDate>" + XmpDate(metadata.Created) + "</xmp:CreateDate>\n";
    if (metadata.PdfA2b) xmp += "   <pdfaid:part>2</pdfaid:part>\n   <pdfaid:conformance>B</pdfaid:conformance>\n";
    // The closing "r" marks the packet as read-only, so no padding for editing in place is needed
    // before it.
    xmp += "  </rdf:Description>\n </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"r\"?>";
    return xmp;
}

QByteArray SrgbProfile() {
    // icc-profiles-free's and colord-data's.
    const QStringList paths{QStringLiteral("/usr/share/color/icc/sRGB.icc"),
                            QStringLiteral("/usr/share/color/icc/colord/sRGB.icc")};
    // The order of the paths is the order of preference: the first usable file wins, and one that
    // cannot be opened or is too short passes the turn to the next.
    for (const QString& path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray profile = file.readAll();
            // An ICC profile starts with a header of 128 bytes, so a file no longer than that has
            // no profile data after it.
            if (profile.size() > 128) return profile;
        }
    }
    //: %1 lists the files looked for.
    throw Exception(QCoreApplication::translate("LeavesPlatform",
                                                "PDF/A needs the sRGB colour profile, and none is installed (looked "
                                                "for %1; the package icc-profiles-free provides it)")
                        .arg(paths.join(QStringLiteral(", "))));
}

}  // namespace leaves
