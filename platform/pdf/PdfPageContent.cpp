// SPDX-License-Identifier: MIT
#include "pdf/PdfPageContent.h"

#include "pdf/PdfResources.h"
#include "pdf/PdfStructureTree.h"
#include "pdf/PdfSyntax.h"
#include "text/ColourGlyphs.h"
#include "text/LoadedSize.h"
#include <leaves/Metafile.h>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace leaves {

namespace {

constexpr qsizetype kMaxStringBytes = 16384;

// Text with its code points in the opposite order.
QString Reversed(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype i = codes.size(); i > 0; --i)
        reversed.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&codes[i - 1]), 1));
    return reversed;
}

// What a position adjustment in TJ is rounded to, in thousandths of the
// size: the coarsest power of ten that keeps the glyphs within a sixteenth
// of a pixel of where they belong, for a size of Pixels (horizontal).
double AdjustmentStep(double pixels) {
    double step = 1;
    while (step > 0.001 && step * pixels / 1000 > 2.0 / 16) step /= 10;
    return step;
}

// Whether the character at I of Text is a combining mark, which belongs to
// the cluster of the character before it.
bool IsMarkAt(QStringView text, qsizetype i) {
    if (i < 0 || i >= text.size()) return false;
    char32_t ch = text[i].unicode();
    if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
    const auto category = QChar::category(ch);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The glyphs from First shown for one cluster, as text taken from the page
// wants it: those drawn for the same characters, and those of the marks on
// the characters next to them (in either order: right to left a base
// follows its marks). Their characters are Text's units [Lo, Hi).
const TRunGlyph* ClusterEnd(QStringView text, const TRunGlyph* first, const TRunGlyph* last, qsizetype& lo,
                            qsizetype& hi) {
    lo = first->First;
    hi = first->First + first->Count;
    const TRunGlyph* end = first + 1;
    for (; end != last; ++end) {
        if (end->First == first->First || (end->First >= lo && end->First + end->Count <= hi)) continue;
        if (end->First == hi && IsMarkAt(text, hi)) {
            hi += end->Count;
        } else if (end->First + end->Count == lo && IsMarkAt(text, lo)) {
            lo = end->First;
        } else {
            break;
        }
    }
    return end;
}

// The id a glyph is shown with: glyph 0, the missing-glyph box, past the two bytes a code holds.
uint16_t GlyphId(const TRunGlyph& glyph) { return glyph.Glyph > 0xffff ? 0 : static_cast<uint16_t>(glyph.Glyph); }

// V rounded to an integer, halves away from zero, without a call to the
// library; V is far inside the range of int64_t (a move within a run).
double RoundHalfAway(double v) { return double(static_cast<int64_t>(v + (v < 0 ? -0.5 : 0.5))); }

// The part of the graphics state the content sets, to leave out what is set already.
struct TGraphicsState {
    QRgb Fill = 0xff000000;  // the reader's initial state: opaque black, 1 wide, solid
    QRgb Stroke = 0xff000000;
    int Width = 1;
    TPenStyle Dash = TPenStyle::psSolid;
    const TPdfFont* Font = nullptr;  // of Tf; none at first
    double Rise = 0;
};

// Writes the shows of a run: glyph strings in TJ arrays, with position
// adjustments, text rise for marks set above or below the baseline, and
// marked actual text.
class TGlyphWriter {
public:
    TGlyphWriter(TByteWriter& out, double& rise) : FOut(out), FRise(rise) {}

    void Glyph(uint16_t glyph) {
        OpenArray();
        // Readers may limit a string to 32767 bytes.
        if (FAt - FString >= kMaxStringBytes) Flush();
        FAt = PutStringByte(FAt, static_cast<char>(glyph >> 8));
        FAt = PutStringByte(FAt, static_cast<char>(glyph & 0xff));
    }
    // Moves the next glyph by Shift thousandths of the size, leftwards.
    void Adjust(double shift) {
        OpenArray();
        Flush();
        AppendNumber(FOut, shift);
    }
    void SetRise(double rise) {
        if (std::fabs(rise - FRise) < 0.001) return;
        CloseArray();
        AppendNumberSp(FOut, rise);
        FOut.append("Ts ");
        FRise = rise;
    }
    // Character spacing: after the next glyphs the pen moves on Spacing
    // further (text space units), as if they were as much wider.
    void SetSpacing(double spacing) {
        CloseArray();
        AppendNumberSp(FOut, spacing);
        FOut.append("Tc ");
    }
    void BeginActualText(QStringView text) {
        CloseArray();
        FOut.append("/Span <</ActualText ");
        AppendTextString(FOut, text.toString());
        FOut.append(">> BDC ");
    }
    void EndActualText() {
        CloseArray();
        FOut.append("EMC ");
    }
    void CloseArray() {
        if (!FOpen) return;
        Flush();
        FOut.append("] TJ\n");
        FOpen = false;
    }

private:
    void OpenArray() {
        if (FOpen) return;
        FOut.append('[');
        FOpen = true;
    }
    void Flush() {
        if (FAt == FString) return;
        FOut.append('(');
        FOut.append(FString, FAt - FString);
        FOut.append(')');
        FAt = FString;
    }

    TByteWriter& FOut;
    double& FRise;                      // the graphics state's
    char FString[kMaxStringBytes + 4];  // a string's body, escaped; a glyph takes up to four bytes
    char* FAt = FString;
    bool FOpen = false;
};

class TPageContent {
public:
    TPageContent(const TRecording& page, TPdfResources& resources) : FPage(page), FResources(resources) {
        // Qt limits a miter to twice the pen width from the join point; PDF
        // measures the whole miter against the width.
        FOut.append("4 M\n");
    }

    QByteArray Take() {
        EndMarked();
        return FOut.Take();
    }

    // From here on the content is what Mark says: the sequence before ends
    // (and any text object in it first, so that neither crosses the other)
    // and the mark's begins, unless it names what is being marked already.
    void Mark(const TStructMark& mark, TPdfPageTags& tags) {
        if (FMarked && mark.Element == FMark.Element && (mark.Element != kArtifact || mark.Artifact == FMark.Artifact))
            return;
        EndMarked();
        FMarked = true;
        FMark = mark;
        if (mark.Element == kArtifact) {
            static constexpr const char* kArtifacts[] = {"/Artifact <</Type /Layout>> BDC\n",
                                                         "/Artifact <</Type /Pagination>> BDC\n",
                                                         "/Artifact <</Type /Pagination /Subtype /Header>> BDC\n",
                                                         "/Artifact <</Type /Pagination /Subtype /Footer>> BDC\n"};
            FOut.append(kArtifacts[static_cast<size_t>(mark.Artifact)]);
            return;
        }
        FOut.append('/');
        FOut.append(StructTypeName(tags.Elements[static_cast<size_t>(mark.Element)].Type));
        FOut.append(" <</MCID ");
        AppendInt(FOut, static_cast<int64_t>(tags.McidElements.size()));
        FOut.append(">> BDC\n");
        tags.McidElements.push_back(mark.Element);
    }

    void operator()(const TTextOp& op) {
        const TRecordedFont& font = FPage.Fonts[op.FontIndex];
        const TDrawnRun run = DrawnRun(FPage, op);
        if (op.Opaque) {
            // A negative width (justification taking pixels away) fills leftwards, as Qt does.
            const double width = double(font.Face->TextWidth(run.Text)) + run.JustifyExtra;
            Fill(QRectF(run.X, op.Y, width, font.Face->Metrics().Height), op.BackColor);
        }
        Text(font, run.X, op.Y, run.Text, op.Color, run.JustifyExtra, op.JustifyCount);
    }

    void operator()(const TTextRectOp& op) {
        if (op.Clip.Right <= op.Clip.Left || op.Clip.Bottom <= op.Clip.Top) return;
        const QRectF clip(QPointF(op.Clip.Left, op.Clip.Top), QPointF(op.Clip.Right, op.Clip.Bottom));
        EndText();
        Save();
        Rect(clip);
        FOut.append("W n\n");
        if (op.Filled) Fill(clip, op.FillColor);
        Text(FPage.Fonts[op.FontIndex], op.X, op.Y, FPage.PoolText(op.TextStart, op.TextLength), op.Color, 0, 0);
        Restore();
    }

    void operator()(const TLineOp& op) {
        if (!SetPen(op.Pen)) return;
        EndText();
        Point(op.X1, op.Y1);
        FOut.append("m ");
        Point(op.X2, op.Y2);
        FOut.append("l S\n");
    }

    void operator()(const TPolygonOp& op) {
        const std::span<const QPoint> points = FPage.PointsOf(op);
        if (points.size() < 2) return;
        const bool stroke = SetPen(op.Pen), fill = SetBrush(op.Brush);
        if (!stroke && !fill) return;
        EndText();
        Point(points[0].x(), points[0].y());
        FOut.append("m ");
        for (size_t i = 1; i < points.size(); ++i) {
            Point(points[i].x(), points[i].y());
            FOut.append("l ");
        }
        // Qt fills polygons by the odd-even rule.
        FOut.append(stroke && fill ? "b*\n" : fill ? "f*\n" : "s\n");
    }

    void operator()(const TRectangleOp& op) {
        const bool stroke = SetPen(op.Pen), fill = SetBrush(op.Brush);
        if (!stroke && !fill) return;
        EndText();
        // The outline runs along the inside of the exclusive rectangle.
        const double inset = op.Pen.Style == TPenStyle::psClear ? 0 : op.Pen.Width / 2.0;
        Rect(op.Rect.ToQRectF().adjusted(inset, inset, -inset, -inset));
        FOut.append(stroke && fill ? "B\n" : fill ? "f\n" : "S\n");
    }

    void operator()(const TFillRectOp& op) {
        if (op.Brush.Style != TBrushStyle::bsClear) Fill(op.Rect.ToQRectF(), op.Brush.Color);
    }

    void operator()(const TImageOp& op) {
        const QRectF dest = op.Dest.ToQRectF();
        if (dest.width() == 0 || dest.height() == 0) return;
        const QByteArray name = FResources.Images.For(FPage.Images[op.ImageIndex], FResources.Document);
        // The fill opacity applies to images too; replay draws them as they are.
        SetFill(FState.Fill | 0xff000000);
        EndText();
        // The image's first row is at the top edge: the unit square's top
        // (y = 1) maps to Top, so a reversed rectangle mirrors it.
        FOut.append("q ");
        AppendNumberSp(FOut, dest.width());
        FOut.append("0 0 ");
        AppendNumberSp(FOut, -dest.height());
        AppendNumberSp(FOut, dest.left());
        AppendNumberSp(FOut, dest.bottom());
        FOut.append("cm /");
        FOut.append(name);
        FOut.append(" Do Q\n");
    }

private:
    // A run as the face draws it: glyphs from (X, Y), the top-left corner of
    // the first character cell, turned counter-clockwise by the escapement
    // and stretched along the page's x axis by the face's aspect, then
    // underline and strike-out.
    void Text(const TRecordedFont& recorded, int x, int y, const QString& text, QRgb color, int extra, int count) {
        const TFontFace& face = *recorded.Face;
        const TRunLayout run = face.LayOutRun(text, extra, count);
        const double angle = recorded.Font.Escapement / 10.0 * std::numbers::pi / 180;
        const double c = recorded.Font.Escapement ? std::cos(angle) : 1,
                     s = recorded.Font.Escapement ? std::sin(angle) : 0;
        const int ascent = face.Metrics().Ascent;
        if (HasGlyphs(face.GlyphFont(0))) Glyphs(face, text, run, x, y, c, s, ascent, color);

        const TFontStyles style = recorded.Font.Style;
        const bool underline = HasStyle(style, TFontStyle::fsUnderline),
                   strike = HasStyle(style, TFontStyle::fsStrikeOut);
        if (!underline && !strike) return;
        const TDecorationMetrics lines = face.Decorations();
        const double thickness = std::max(1.0, lines.Thickness);
        SetFill(color);
        // The run's own frame: its top-left corner at the origin, turned, then
        // stretched: a page x distance d is d / aspect in it.
        const double aspect = face.Aspect();
        const bool framed = recorded.Font.Escapement != 0 || aspect != 1;
        EndText();
        if (framed) {
            FOut.append("q ");
            RunFrame(x, y, aspect, c, s);
            FOut.append("cm\n");
        }
        const double left = framed ? 0 : x, top = framed ? 0 : y, length = run.Width / aspect;
        if (underline) Rect(QRectF(left, top + ascent + lines.UnderlineOffset, length, thickness));
        if (strike) Rect(QRectF(left, top + ascent - ascent * 0.3, length, thickness));
        FOut.append(framed ? "f Q\n" : "f\n");
    }

    void Glyphs(const TFontFace& face, const QString& text, const TRunLayout& run, int x, int y, double c, double s,
                int ascent, QRgb color) {
        // Control characters advance but show nothing; spaces are written,
        // so that text taken from the page has its word gaps.
        if (std::none_of(run.Glyphs.begin(), run.Glyphs.end(), [](const TRunGlyph& g) { return g.Code > 32; })) return;
        SetFill(color);
        const double aspect = face.Aspect();
        MoveTo(x + aspect * ascent * s, y + ascent * c, aspect, c, s);
        TGlyphWriter writer(FOut, FState.Rise);
        const TPdfFont* shown = nullptr;  // the font of the glyphs written so far
        TPdfFont* font = nullptr;
        int fontIndex = -1;
        double perPixel = 0, perStep = 1;
        double pen = 0;  // where the widths put the next glyph, thousandths of the size
        const TColourGlyphs* colour = nullptr;  // the bitmaps of the glyphs' font, when they are those
        std::vector<TColourBitmap> bitmaps;
        const TRunGlyph* const last = run.Glyphs.data() + run.Glyphs.size();
        // Selects the font of a glyph, and shows it from now on. A colour
        // font's glyphs are drawn as images over invisible glyphs of the
        // face's own font program, which give their characters back.
        const auto select = [&](int index) {
            if (index != fontIndex) {
                fontIndex = index;
                colour = TColourGlyphs::Of(face.GlyphFont(fontIndex));
                font = colour ? &FResources.Fonts.InvisibleFor(face, fontIndex, FResources.Document)
                              : &FResources.Fonts.For(face, fontIndex, FResources.Document);
                perPixel = 1000.0 / (font->Size() * aspect);
                perStep = 1 / AdjustmentStep(font->Size() * aspect);
            }
            if (font != shown) {
                writer.CloseArray();
                SetFont(*font);
                shown = font;
            }
        };
        for (const TRunGlyph* first = run.Glyphs.data(); first != last;) {
            if (first->Code < 32) {
                const TRunGlyph* end = first + 1;
                while (end != last && end->First == first->First) ++end;
                first = end;
                continue;
            }
            qsizetype lo, hi;
            const TRunGlyph* const end = ClusterEnd(text, first, last, lo, hi);
            select(first->Font);
            // The page holds glyphs in the order they are shown, and so does
            // the text of each: a right-to-left cluster's characters reversed.
            QStringView characters(text.constData() + lo, hi - lo);
            if (first->RightToLeft && characters.size() > 1) characters = FReversed = Reversed(characters.toString());
            if (colour) {
                const double shift = RoundHalfAway((pen - first->X * perPixel) * perStep) / perStep;
                pen -= shift;
                pen += InvisibleGlyph(writer, *font, shift, first->Advance, characters);
                for (const TRunGlyph* g = first; g != end; ++g) {
                    if (g->Font != fontIndex) continue;  // a mark of an outline font is not shown
                    const QImage image = colour->Image(g->Glyph);
                    if (!image.isNull()) bitmaps.push_back({colour->Box(g->X, g->Advance, face.Em(), aspect), image});
                }
                first = end;
                continue;
            }
            // One glyph for several characters maps back through the Unicode
            // map; several glyphs for them (a base and its marks too), or a
            // glyph the map gives other characters for, carry the characters
            // as their actual text.
            bool mapped = true;
            for (const TRunGlyph* g = first; g != end; ++g) {
                // The map gets each glyph's own characters, with the first
                // glyph drawn for them.
                QStringView own;
                if (g == first || g->First != g[-1].First) {
                    own = QStringView(text).mid(g->First, g->Count);
                    if (g->RightToLeft && own.size() > 1) own = FOwnReversed = Reversed(own.toString());
                }
                TPdfFont& its = g->Font == fontIndex ? *font : FResources.Fonts.For(face, g->Font, FResources.Document);
                mapped = its.Use(GlyphId(*g), g->Advance, own) && mapped;
            }
            const bool actual = end - first > 1 || !mapped;
            if (actual) writer.BeginActualText(characters);
            // A reader puts the actual text over the cluster from where its
            // first glyph begins to where its last one ends: the base goes
            // first, and the last mark, set over its base, ends where the
            // cluster does (character spacing for it alone).
            FCluster.assign(first, end);
            std::stable_partition(FCluster.begin(), FCluster.end(),
                                  [&](const TRunGlyph& g) { return !IsMarkAt(text, g.First); });
            double clusterEnd = 0;
            for (const TRunGlyph& g : FCluster) clusterEnd = std::max(clusterEnd, g.X + g.Advance);
            const TRunGlyph* const lastMark =
                FCluster.size() > 1 && IsMarkAt(text, FCluster.back().First) ? &FCluster.back() : nullptr;
            for (const TRunGlyph* g = FCluster.data(); g != FCluster.data() + FCluster.size(); ++g) {
                select(g->Font);
                writer.SetRise(-g->Y);
                // The pen follows the rounded moves, so their error never adds up.
                const double shift = RoundHalfAway((pen - g->X * perPixel) * perStep) / perStep;
                if (shift != 0) {
                    writer.Adjust(shift);
                    pen -= shift;
                }
                const uint16_t id = GlyphId(*g);
                const double reach = g == lastMark ? clusterEnd * perPixel - pen - font->Width(id) : 0;
                if (reach > 1) writer.SetSpacing(reach * font->Size() / 1000);
                writer.Glyph(id);
                pen += font->Width(id);
                if (reach > 1) {
                    writer.SetSpacing(0);
                    pen += reach;
                }
            }
            if (actual) writer.EndActualText();
            first = end;
        }
        writer.CloseArray();
        if (!bitmaps.empty()) Bitmaps(bitmaps, x, y, ascent, aspect, c, s);
    }

    // The missing glyph, not drawn (render mode 3), Shift thousandths of
    // the size after the pen, that stands for Characters, a colour glyph:
    // text taken from the page gets them from its actual text. Returns its
    // width.
    double InvisibleGlyph(TGlyphWriter& writer, TPdfFont& font, double shift, double advance, QStringView characters) {
        font.Use(0, advance, characters);
        writer.BeginActualText(characters);
        FOut.append("3 Tr ");
        if (shift != 0) writer.Adjust(shift);
        writer.Glyph(0);
        writer.EndActualText();
        FOut.append("0 Tr ");
        return font.Width(0);
    }

    struct TColourBitmap {
        QRectF Box;  // in the run's frame, from its baseline
        QImage Image;
    };
    // The colour glyphs of a run as images, in the frame of a run whose
    // cell's top-left corner is at (X, Y). Drawn opaque, as replay draws them.
    void Bitmaps(const std::vector<TColourBitmap>& bitmaps, int x, int y, int ascent, double aspect, double c,
                 double s) {
        EndText();
        SetFill(FState.Fill | 0xff000000);
        const bool framed = s != 0 || c != 1 || aspect != 1;
        for (const TColourBitmap& bitmap : bitmaps) {
            const QByteArray name = FResources.Images.For(bitmap.Image, FResources.Document);
            const QRectF box = bitmap.Box.translated(framed ? 0 : x, (framed ? 0 : y) + ascent);
            FOut.append("q ");
            if (framed) {
                RunFrame(x, y, aspect, c, s);
                FOut.append("cm ");
            }
            // The image's first row at the top edge, as TImageOp's.
            AppendNumberSp(FOut, box.width());
            FOut.append("0 0 ");
            AppendNumberSp(FOut, -box.height());
            AppendNumberSp(FOut, box.left());
            AppendNumberSp(FOut, box.bottom());
            FOut.append("cm /");
            FOut.append(name);
            FOut.append(" Do Q\n");
        }
    }

    // The operands of cm for the frame of a run whose cell's top-left corner
    // is at (X, Y): its origin there, turned, then stretched (a page x
    // distance d is d / aspect in it).
    void RunFrame(int x, int y, double aspect, double c, double s) {
        for (const double v : {aspect * c, -s, aspect * s, c}) AppendNumberSp(FOut, v);
        Point(x, y);
    }

    // Moves the text origin to (X, Y), where the run's baseline starts, in
    // the text object the page keeps open while text follows text. Text space
    // is y-up, the page's pixels y-down: the matrix turns it over, and
    // stretches the turned run along the page's x axis by the aspect (the
    // widths are the advances before the stretch). A level run after a level
    // run moves relatively.
    void MoveTo(double x, double y, double aspect, double c, double s) {
        const bool level = s == 0 && c == 1 && aspect == 1;
        if (!FInText) {
            FOut.append("BT ");
            FInText = true;
        } else if (level && FLevel) {
            if (x == FLineX && y == FLineY) return;
            AppendNumberSp(FOut, x - FLineX);
            AppendNumberSp(FOut, FLineY - y);
            FOut.append("Td\n");
            FLineX = x;
            FLineY = y;
            return;
        }
        if (level) {
            FOut.append("1 0 0 -1 ");
        } else {
            for (const double v : {aspect * c, -s, -aspect * s, -c}) AppendNumberSp(FOut, v);
        }
        AppendNumberSp(FOut, x);
        AppendNumberSp(FOut, y);
        FOut.append("Tm\n");
        FLevel = level;
        FLineX = x;
        FLineY = y;
    }

    void SetFont(const TPdfFont& font) {
        if (FState.Font == &font) return;
        FOut.append('/');
        FOut.append(font.ResourceName());
        FOut.append(' ');
        AppendInt(FOut, font.Size());
        FOut.append(" Tf ");
        FState.Font = &font;
    }

    void EndText() {
        if (!FInText) return;
        FOut.append("ET\n");
        FInText = false;
    }

    void EndMarked() {
        EndText();
        if (!FMarked) return;
        FOut.append("EMC\n");
        FMarked = false;
    }

    void Point(double x, double y) {
        AppendNumberSp(FOut, x);
        AppendNumberSp(FOut, y);
    }

    void Rect(const QRectF& r) {
        Point(r.left(), r.top());
        Point(r.width(), r.height());
        FOut.append("re ");
    }

    void Fill(const QRectF& r, QRgb color) {
        SetFill(color);
        EndText();
        Rect(r);
        FOut.append("f\n");
    }

    // Sets the stroke for a pen; false for a clear pen, which draws nothing.
    bool SetPen(const TPenSpec& pen) {
        if (pen.Style == TPenStyle::psClear) return false;
        SetColor(pen.Color, FState.Stroke, "RG ", "G ", "/A", FResources.StrokeAlphas);
        const int width = std::max(0, pen.Width);  // 0 is the thinnest line the device draws
        if (width != FState.Width) {
            AppendInt(FOut, width);
            FOut.append(" w ");
            FState.Width = width;
        }
        if (pen.Style != FState.Dash) {
            // Qt's dash patterns, in pen widths: dashes 4 on 2 off, dots 1 on 2 off.
            const int unit = std::max(1, width);
            FOut.append('[');
            if (pen.Style == TPenStyle::psDash) {
                AppendInt(FOut, 4 * unit);
                FOut.append(' ');
                AppendInt(FOut, 2 * unit);
            } else if (pen.Style == TPenStyle::psDot) {
                AppendInt(FOut, unit);
                FOut.append(' ');
                AppendInt(FOut, 2 * unit);
            }
            FOut.append("] 0 d ");
            FState.Dash = pen.Style;
        }
        return true;
    }

    bool SetBrush(const TBrushSpec& brush) {
        if (brush.Style == TBrushStyle::bsClear) return false;
        SetFill(brush.Color);
        return true;
    }

    void SetFill(QRgb color) { SetColor(color, FState.Fill, "rg ", "g ", "/a", FResources.FillAlphas); }

    // Sets a colour and its opacity where they differ from the current ones.
    void SetColor(QRgb color, QRgb& current, const char* rgbOperator, const char* grayOperator, const char* alphaPrefix,
                  std::set<int>& alphas) {
        if (qAlpha(color) != qAlpha(current)) {
            alphas.insert(qAlpha(color));
            FOut.append(alphaPrefix);
            AppendInt(FOut, qAlpha(color));
            FOut.append(" gs ");
        }
        if ((color & 0xffffff) != (current & 0xffffff)) {
            if (qRed(color) == qGreen(color) && qGreen(color) == qBlue(color)) {
                AppendNumberSp(FOut, qRed(color) / 255.0);
                FOut.append(grayOperator);
            } else {
                AppendRgb(FOut, color);
                FOut.append(rgbOperator);
            }
        }
        current = color;
    }

    void Save() {
        FOut.append("q\n");
        FSaved = FState;
    }

    void Restore() {
        EndText();
        FOut.append("Q\n");
        FState = FSaved;
    }

    const TRecording& FPage;
    TPdfResources& FResources;
    TByteWriter FOut;
    TGraphicsState FState;
    TGraphicsState FSaved;  // one level: saves do not nest
    bool FInText = false;   // in a text object (BT), its line starting at (FLineX, FLineY)
    bool FLevel = false;    // the line's matrix turns the y axis over, no more
    double FLineX = 0, FLineY = 0;
    QString FReversed;                // the characters of a right-to-left cluster, in the order shown
    QString FOwnReversed;             // those of one of its glyphs
    std::vector<TRunGlyph> FCluster;  // its glyphs in the order they are written
    bool FMarked = false;  // in a marked-content sequence of FMark's
    TStructMark FMark;
};

}  // namespace

QByteArray PdfPageContent(const TRecording& page, TPdfResources& resources, TPdfPageTags* tags) {
    TPageContent content(page, resources);
    if (!tags) {
        for (const TDrawOp& op : page.Ops) std::visit(content, op);
        return content.Take();
    }
    // Operations before the first mark are artifacts; where several marks
    // name one operation, the last holds.
    const TStructMarks& marks = tags->Marks;
    size_t next = 0;
    for (size_t i = 0; i < page.Ops.size(); ++i) {
        const size_t from = next;
        while (next < marks.size() && marks[next].Op <= i) ++next;
        if (next != from)
            content.Mark(marks[next - 1], *tags);
        else if (i == 0)
            content.Mark(TStructMark{}, *tags);
        std::visit(content, page.Ops[i]);
    }
    return content.Take();
}

}  // namespace leaves
