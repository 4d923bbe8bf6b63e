// SPDX-License-Identifier: MIT
#include "pdf/PdfFontSubset.h"

#include <leaves/Exception.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <memory>

namespace leaves {

namespace {

// The tables a font program for a PDF can use. QRawFont answers tables by
// tag only, so the file is put together from these before the subsetter reads it.
constexpr const char* kTags[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm",
                                 "prep", "CFF ", "VORG", "cmap", "name", "OS/2", "post", "fvar",
                                 "gvar", "avar", "HVAR", "MVAR", "STAT", "vhea", "vmtx"};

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
    unsigned size = sizeof buffer;
    hb_ot_name_get_utf8(face, id, HB_LANGUAGE_INVALID, &size, buffer);
    return QString::fromUtf8(buffer, static_cast<qsizetype>(size));
}

// Pins every axis of a variable font: at the named instance called
// StyleName, else at the axis defaults, so the subset is a static font
// whose outlines are the ones drawn.
void PinAxes(hb_subset_input_t* input, hb_face_t* face, const QString& styleName) {
    const unsigned axes = hb_ot_var_get_axis_count(face);
    if (axes == 0) return;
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
    for (unsigned i = 0; i < count; ++i) hb_subset_input_pin_axis_location(input, face, info[i].tag, coords[i]);
}

}  // namespace

TOutlineKind OutlinesOf(const TFontTableSource& tables) {
    if (!tables("glyf").isEmpty() && !tables("loca").isEmpty()) return TOutlineKind::okTrueType;
    if (!tables("CFF ").isEmpty()) return TOutlineKind::okCff;
    return TOutlineKind::okNone;
}

TFontSubset SubsetFont(const TFontTableSource& tables, const std::vector<uint16_t>& used, const QString& styleName) {
    const TOutlineKind kind = OutlinesOf(tables);
    std::map<QByteArray, QByteArray> present;
    for (const char* tag : kTags) {
        QByteArray data = tables(tag);
        if (!data.isEmpty()) present[tag] = std::move(data);
    }
    const QByteArray file = AssembleSfnt(kind == TOutlineKind::okCff ? 0x4f54544f : 0x00010000, std::move(present));
    const TBlob blob(hb_blob_create(file.constData(), static_cast<unsigned>(file.size()), HB_MEMORY_MODE_READONLY,
                                    nullptr, nullptr));
    const TFace face(hb_face_create(blob.get(), 0));
    const TInput input(hb_subset_input_create_or_fail());
    const QString failure = QStringLiteral("its outlines cannot be subset");
    if (kind == TOutlineKind::okNone || !input) throw Exception(failure);
    hb_set_t* glyphs = hb_subset_input_glyph_set(input.get());
    hb_set_add(glyphs, 0);
    for (const uint16_t glyph : used) hb_set_add(glyphs, glyph);
    hb_set_t* drop = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "DSIG"})
        hb_set_add(drop, HB_TAG(tag[0], tag[1], tag[2], tag[3]));
    // Without subroutines a few glyphs of a CFF font take a few kilobytes, not its shared routines.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_DESUBROUTINIZE);
    PinAxes(input.get(), face.get(), styleName);
    const TPlan plan(hb_subset_plan_create_or_fail(face.get(), input.get()));
    if (!plan) throw Exception(failure);
    const TFace subset(hb_subset_plan_execute_or_fail(plan.get()));
    if (!subset) throw Exception(failure);
    const TBlob out(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(out.get(), &length);
    if (length == 0) throw Exception(failure);
    TFontSubset result{QByteArray(data, static_cast<qsizetype>(length)), {}};
    const hb_map_t* newIds = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    result.NewIds.reserve(used.size());
    for (const uint16_t glyph : used) {
        const hb_codepoint_t id = hb_map_get(newIds, glyph);
        if (id == HB_MAP_VALUE_INVALID || id > 0xffff) throw Exception(failure);
        result.NewIds.push_back(static_cast<uint16_t>(id));
    }
    return result;
}

}  // namespace leaves
