// SPDX-License-Identifier: MIT
#include "text/SystemFonts.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace leaves {

namespace {

struct TFontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using TFontSet = std::unique_ptr<FcFontSet, TFontSetDeleter>;

// The machine's faces in the order fontconfig prefers them for a request, all
// of them: a face that adds no character to those before it may still be the
// first to cover a whole cluster. Sorted once per request: a sort takes
// milliseconds.
const FcFontSet* SortedFaces(const TFontRequest& request) {
    static std::map<std::tuple<QString, bool, bool>, TFontSet> sorted;
    // A new key gets an empty pointer here, which the lines below fill; map entries do not move,
    // so the reference and the returned set outlast later insertions.
    auto& set = sorted[{request.Family, request.Bold, request.Italic}];
    if (set) return set.get();
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = request.Family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Configuration rules, then defaults, must be applied before sorting: fontconfig expects a
    // completed pattern, and aliases are resolved here.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    set.reset(FcFontSort(nullptr, pattern, FcFalse, nullptr, &result));
    FcPatternDestroy(pattern);
    // A failed sort is stored as an empty set, so callers can loop without a null check and the
    // request is not sorted again.
    if (!set) set.reset(FcFontSetCreate());
    return set.get();
}

// The colour fonts in fontconfig's order of preference for the generic
// family "emoji". Sorted once.
struct TColourFaces {
    // Owns the patterns that Faces points to, so the two must live together; moving the struct
    // keeps the pointers valid.
    TFontSet Sorted;
    std::vector<FcPattern*> Faces;  // of Sorted
};
const std::vector<FcPattern*>& ColourFaces() {
    static const TColourFaces colour = [] {
        TColourFaces found;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("emoji"));
        FcPatternAddBool(pattern, FC_COLOR, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultMatch;
        found.Sorted.reset(FcFontSort(nullptr, pattern, FcFalse, nullptr, &result));
        FcPatternDestroy(pattern);
        for (int i = 0; found.Sorted && i < found.Sorted->nfont; ++i) {
            FcBool isColour = FcFalse;
            FcPattern* face = found.Sorted->fonts[i];
            // FC_COLOR in the request only influences the order, so faces without colour are still
            // in the list and are dropped here.
            if (FcPatternGetBool(face, FC_COLOR, 0, &isColour) == FcResultMatch && isColour)
                found.Faces.push_back(face);
        }
        return found;
    }();
    return colour.Faces;
}

// The character set belongs to the face and is not freed. A face without one covers nothing; with
// empty Chars, any face that has one passes.
bool Covers(FcPattern* face, std::span<const char32_t> chars) {
    FcCharSet* covered = nullptr;
    if (FcPatternGetCharSet(face, FC_CHARSET, 0, &covered) != FcResultMatch) return false;
    return std::all_of(chars.begin(), chars.end(), [covered](char32_t ch) { return FcCharSetHasChar(covered, ch); });
}

QString StringOf(FcPattern* face, const char* key) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(face, key, 0, &value) != FcResultMatch || !value) return QString();
    // Copies the text, which the pattern owns, so the result survives the pattern's destruction.
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

}  // namespace

QString PreferredFamily(const QString& family, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    FcPattern* face = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!face) return QString();
    const QString preferred = StringOf(face, FC_FAMILY);
    // Unlike the faces of a sorted set, a matched pattern belongs to the caller.
    FcPatternDestroy(face);
    return preferred;
}

QString FallbackFamily(const TFontRequest& request, std::span<const char32_t> chars) {
    const FcFontSet* set = SortedFaces(request);
    // One face must hold all of Chars: for a letter and its mark, a face with only the letter is
    // passed over.
    for (int i = 0; i < set->nfont; ++i)
        if (Covers(set->fonts[i], chars)) return StringOf(set->fonts[i], FC_FAMILY);
    return QString();
}

QString ColourFamily(std::span<const char32_t> chars) {
    if (chars.empty()) return QString();
    for (FcPattern* face : ColourFaces())
        if (Covers(face, chars)) return StringOf(face, FC_FAMILY);
    return QString();
}

bool ColourEmojiInstalled() { return !ColourFaces().empty(); }

TStandIn EmbeddableStandIn(const TFontRequest& request, int pixelSize) {
    const FcFontSet* set = SortedFaces(request);
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* face = set->fonts[i];
        const QString format = StringOf(face, FC_FONTFORMAT);
        // Stays 0 when the face states no index, which counts as the file's first face.
        int index = 0;
        FcPatternGetInteger(face, FC_INDEX, 0, &index);
        // QRawFont opens the first face of a file.
        if ((format != QLatin1String("TrueType") && format != QLatin1String("CFF")) || index != 0) continue;
        const QString file = StringOf(face, FC_FILE);
        QRawFont raw(file, pixelSize, QFont::PreferNoHinting);
        // A bare CFF file has no "head" table, so this check keeps only fonts in an OpenType
        // container.
        if (raw.isValid() && !raw.fontTable("head").isEmpty()) return {raw, file};
    }
    return {};
}

}  // namespace leaves
