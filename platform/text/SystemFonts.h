// SPDX-License-Identifier: MIT
#pragma once
// What fontconfig knows about the machine's fonts beyond the face Qt picks:
// the faces that cover a character the chosen one lacks, and a face with
// embeddable outlines for one that has none (a Type 1 file).
#include <QRawFont>
#include <QString>
#include <span>

namespace leaves {

struct TFontRequest {
    QString Family;
    bool Bold = false;
    bool Italic = false;
};

// The installed family fontconfig prefers for Family in its slant (for an
// alias such as Arial or Helvetica, what the configuration maps it to; for
// an unknown name, the default face's family): the first family of the
// fallback list Qt would sort every installed font into. Empty when
// fontconfig has no face at all.
QString PreferredFamily(const QString& family, bool italic);

// The family of the first face, in fontconfig's order of preference for
// Request, that covers every one of Chars (a character, or the letters and
// marks of a cluster); empty when no installed face does.
QString FallbackFamily(const TFontRequest& request, std::span<const char32_t> chars);

// The family of the first colour font (FC_COLOR), in fontconfig's order of
// preference for emoji, that covers every one of Chars; empty when no
// installed colour font does, or Chars is empty: then emoji are drawn as
// outlines. ColourEmojiInstalled tells whether there is any colour font.
QString ColourFamily(std::span<const char32_t> chars);
bool ColourEmojiInstalled();

// A face with TrueType or CFF outlines standing in for Request, loaded at
// PixelSize, and its file: the same family's OpenType file where the
// machine has one, else the closest face fontconfig offers. Invalid when
// there is none.
struct TStandIn {
    QRawFont Raw;
    QString File;
};
TStandIn EmbeddableStandIn(const TFontRequest& request, int pixelSize);

}  // namespace leaves
