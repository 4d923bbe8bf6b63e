// SPDX-License-Identifier: MIT
#include "pdf/PdfFontSubset.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <hb-ot.h>
#include <hb-subset.h>
#include <memory>
#include <optional>

namespace leaves {

namespace {

// The tables a font program for a PDF can use.
constexpr const char* kTags[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm",
                                 "prep", "CFF ", "VORG", "cmap", "name", "OS/2", "post", "fvar",
                                 "gvar", "avar", "HVAR", "MVAR", "STAT", "vhea", "vmtx"};

// The destroy function is a template argument, so the deleter has no state and the pointer types
// need no function pointer at run time.
template <typename T, void (*Destroy)(T*)>
struct THbDeleter {
    void operator()(T* p) const { Destroy(p); }
};
using TBlob = std::unique_ptr<hb_blob_t, THbDeleter<hb_blob_t, hb_blob_destroy>>;
using TFace = std::unique_ptr<hb_face_t, THbDeleter<hb_face_t, hb_face_destroy>>;
using TInput = std::unique_ptr<hb_subset_input_t, THbDeleter<hb_subset_input_t, hb_subset_input_destroy>>;
using TPlan = std::unique_ptr<hb_subset_plan_t, THbDeleter<hb_subset_plan_t, hb_subset_plan_destroy>>;

QString NameOf(hb_face_t* face, hb_ot_name_id_t id) {
    char buffer[256];
    // HarfBuzz takes the size as the buffer's capacity and returns in it the length written, so a
    // longer name is cut to what fits.
    unsigned size = sizeof buffer;
    hb_ot_name_get_utf8(face, id, HB_LANGUAGE_INVALID, &size, buffer);
    return QString::fromUtf8(buffer, static_cast<qsizetype>(size));
}

struct TAxisLocation {
    hb_tag_t Tag;
    float Value, Default;
};

// Where a variable font is drawn: on each axis at the named instance called
// StyleName, else at the axis defaults. Empty for a static font.
std::vector<TAxisLocation> InstanceLocation(hb_face_t* face, const QString& styleName) {
    const unsigned axes = hb_ot_var_get_axis_count(face);
    if (axes == 0) return {};
    std::vector<hb_ot_var_axis_info_t> info(axes);
    unsigned count = axes;
    hb_ot_var_get_axis_infos(face, 0, &count, info.data());
    std::vector<float> coords(axes);
    for (unsigned i = 0; i < count; ++i) coords[i] = info[i].default_value;
    for (unsigned n = 0, instances = hb_ot_var_get_named_instance_count(face); n < instances; ++n) {
        if (NameOf(face, hb_ot_var_named_instance_get_subfamily_name_id(face, n)) != styleName) continue;
        unsigned coordCount = axes;
        hb_ot_var_named_instance_get_design_coords(face, n, &coordCount, coords.data());
        break;
    }
    std::vector<TAxisLocation> location;
    for (unsigned i = 0; i < count; ++i) location.push_back({info[i].tag, coords[i], info[i].default_value});
    return location;
}

// The file of the tables a font program for a PDF can use. QRawFont answers
// tables by tag only, so the file is put together from these.
QByteArray AssembledFile(const TFontTableSource& tables, TOutlineKind kind) {
    std::map<QByteArray, QByteArray> present;
    for (const char* tag : kTags) {
        QByteArray data = tables(tag);
        if (!data.isEmpty()) present[tag] = std::move(data);
    }
    return AssembleSfnt(kind == TOutlineKind::okCff ? 0x4f54544f : 0x00010000, std::move(present));
}

TFace FaceOf(const QByteArray& file) {
    const TBlob blob(hb_blob_create(file.constData(), static_cast<unsigned>(file.size()), HB_MEMORY_MODE_READONLY,
                                    nullptr, nullptr));
    return TFace(hb_face_create(blob.get(), 0));
}

// The subset of Used, or nothing when the subsetter gives none. Without
// KeepCmap the character map goes: the PDF names glyphs by id.
std::optional<TFontSubset> Subset(hb_face_t* face, const std::vector<uint16_t>& used, const QString& styleName,
                                  bool keepCmap) {
    const TInput input(hb_subset_input_create_or_fail());
    if (!input) return std::nullopt;
    hb_set_t* glyphs = hb_subset_input_glyph_set(input.get());
    hb_set_add(glyphs, 0);
    for (const uint16_t glyph : used) hb_set_add(glyphs, glyph);
    hb_set_t* drop = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "DSIG"})
        hb_set_add(drop, HB_TAG(tag[0], tag[1], tag[2], tag[3]));
    if (!keepCmap) hb_set_add(drop, HB_TAG('c', 'm', 'a', 'p'));
    // Without subroutines a few glyphs of a CFF font take a few kilobytes,
    // not its shared routines. The missing-glyph box keeps its outline, so a
    // character no font has shows as it does on the screen.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_DESUBROUTINIZE | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    // A static font whose outlines are the ones drawn.
    for (const TAxisLocation& axis : InstanceLocation(face, styleName))
        hb_subset_input_pin_axis_location(input.get(), face, axis.Tag, axis.Value);
    const TPlan plan(hb_subset_plan_create_or_fail(face, input.get()));
    if (!plan) return std::nullopt;
    const TFace subset(hb_subset_plan_execute_or_fail(plan.get()));
    if (!subset) return std::nullopt;
    const TBlob out(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(out.get(), &length);
    if (length == 0) return std::nullopt;
    TFontSubset result{QByteArray(data, static_cast<qsizetype>(length)), {}};
    const hb_map_t* newIds = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    result.NewIds.reserve(used.size());
    for (const uint16_t glyph : used) {
        const hb_codepoint_t id = hb_map_get(newIds, glyph);
        if (id == HB_MAP_VALUE_INVALID || id > 0xffff) return std::nullopt;
        result.NewIds.push_back(static_cast<uint16_t>(id));
    }
    return result;
}

}  // namespace

TOutlineKind OutlinesOf(const TFontTableSource& tables) {
    // glyf needs loca to find its outlines, so one without the other does not count as TrueType. A
    // font with both these tables and CFF is taken as TrueType.
    if (!tables("glyf").isEmpty() && !tables("loca").isEmpty()) return TOutlineKind::okTrueType;
    if (!tables("CFF ").isEmpty()) return TOutlineKind::okCff;
    return TOutlineKind::okNone;
}

TFontSubset SubsetFont(const TFontTableSource& tables, const std::vector<uint16_t>& used, const QString& styleName) {
    const TOutlineKind kind = OutlinesOf(tables);
    const auto failure = [] {
        return Exception(QCoreApplication::translate("LeavesPlatform", "its outlines cannot be subset"));
    };
    if (kind == TOutlineKind::okNone) throw failure();
    const QByteArray file = AssembledFile(tables, kind);
    const TFace face = FaceOf(file);
    // The subsetter gives up on a table whose subset outgrows the room it
    // allows, 16 times the table's own size. A compact character map, long
    // runs of characters a segment, does so when the characters used lie
    // scattered (every other ideograph: one segment each). Then the subset
    // is made without the map.
    for (const bool keepCmap : {true, false})
        if (std::optional<TFontSubset> subset = Subset(face.get(), used, styleName, keepCmap))
            return std::move(*subset);
    throw failure();
}

TFontSubset WholeFont(const TFontTableSource& tables, const std::vector<uint16_t>& used, const QString& styleName) {
    const TOutlineKind kind = OutlinesOf(tables);
    if (kind == TOutlineKind::okNone)
        throw Exception(QCoreApplication::translate("LeavesPlatform", "it has no outlines"));
    TFontSubset whole{AssembledFile(tables, kind), used};
    const TFace face = FaceOf(whole.File);
    for (const TAxisLocation& axis : InstanceLocation(face.get(), styleName))
        if (axis.Value != axis.Default)
            throw Exception(QCoreApplication::translate(
                                "LeavesPlatform",
                                "its outlines cannot be subset, and whole it would draw its default style, not %1")
                                .arg(styleName));
    return whole;
}

}  // namespace leaves
