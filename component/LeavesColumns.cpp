// SPDX-License-Identifier: MIT
// Columns and their heading rows: rows of texts placed in columns, clipped so
// that no text runs into the next column that holds one, headings repeated
// above the first columned line of every page, and rules under amounts; as a
// table when asked, with grid lines, a rule under the headings, shaded rows
// and padded cells.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <climits>
#include <utility>

namespace leaves {

namespace {
constexpr qsizetype kMaxHeadingTexts = 20;
// More room around a text than this is no longer a cell's padding.
constexpr int kMaxPaddingMm = 100;

// A cell's text ends at its first NUL. A cell is
// short: a plain walk beats the call into Qt's vectorised search.
QStringView CellText(QStringView value) {
    return value.left(std::find(value.begin(), value.end(), QChar(0)) - value.begin());
}

// A cell's text as shown: a currency cell's amount with a leading minus in
// parentheses instead. The parenthesised form is composed in Buffer, so that
// no string is made for a cell.
QStringView ShownCellText(QStringView text, bool parenthesise, QVarLengthArray<QChar, 64>& buffer) {
    if (!parenthesise || text.isEmpty() || text[0] != u'-') return text;
    buffer.resize(text.size() + 1);
    buffer[0] = u'(';
    std::copy(text.begin() + 1, text.end(), buffer.begin() + 1);
    buffer[text.size()] = u')';
    return QStringView(buffer.constData(), buffer.size());
}

// Draws one cell of a row whose line spans Top to Bottom, its text from
// TextTop down; Col's edges are those of the text inside the padding. ClipRight is where
// the next column holding a text begins, or the text area ends; a hanging ")"
// may reach up to NextText, where the next drawn text begins. Returns where
// this cell's drawn text begins: its X, or its rectangle's left edge where
// that cuts the text. A left-aligned text starts at its column's edge and is
// clipped, so only right-aligned ones are measured, and right-to-left ones:
// they start at their right end, and one too wide for its cell is set
// against the cell's right edge, so that its end is what is cut.
int64_t DrawCell(TMetafileCanvas& canvas, const TColumnRec& col, QStringView text, int top, int bottom, int textTop,
                 int clipRight, int64_t nextText, bool rightToLeft) {
    int64_t right = col.Right;
    int64_t x = col.Left;
    if (col.Kind == TColumnKind::ckLeft) {
        right = clipRight;
        if (rightToLeft) x = std::min<int64_t>(x, right - canvas.TextWidth(text));
    } else {
        x = col.Right - int64_t{canvas.TextWidth(text)} - 1;
        if (col.Kind == TColumnKind::ckCurrency && text.endsWith(u')')) {
            // The last digit ends where an amount without parentheses
            // ends; the ")" hangs past the column's right edge.
            const int64_t paren = canvas.TextWidth(u")");
            right = std::min(col.Right + paren, nextText);
            x += paren;
        }
    }
    DrawInDirection(canvas, rightToLeft, [&] {
        canvas.TextRect({col.Left, top, SaturateInt(right), bottom}, SaturateInt(x), textTop, text);
    });
    return std::max<int64_t>(x, col.Left);
}
}  // namespace

QString NegToParentheses(const QString& s) {
    if (s.isEmpty() || s[0] != u'-') return s;
    return u'(' + s.mid(1) + u')';
}

QString PopField(QString& row) {
    const qsizetype nul = row.indexOf(QChar(0));
    if (nul < 0) return std::exchange(row, QString());
    QString field = row.left(nul);
    row.remove(0, nul + 1);
    return field;
}

int TLeaves::AddColumn(int leftMm, int rightMm, TColumnKind kind) {
    const int left = d->MmToDeviceX(leftMm);
    const int right = d->MmToDeviceX(rightMm);
    if (!d->Columns.List.empty() && left < d->Columns.List.back().Right)
        throw Exception(QCoreApplication::translate("Leaves", "Columns overlap!"));
    d->Columns.List.push_back({left, right, kind});
    return static_cast<int>(d->Columns.List.size() - 1);
}

void TLeaves::AddColumnHeader(const QStringList& texts) {
    TColumnHeaderRow row;
    row.Style = d->EncodeStyle();
    row.BiDiMode = d->Style.BiDiMode;
    for (const QString& t : texts) {
        row.Texts += t;
        row.Texts += QChar(0);
    }
    d->Columns.HeaderRows.push_back(std::move(row));
    d->Columns.HeaderDone = false;
    d->Columns.HeadersUnfit = false;
}

void TLeaves::ClearColumnHeaders() {
    d->Columns.HeaderRows.clear();
    d->Columns.HeadersUnfit = false;
}

void TLeaves::ClearColumns() {
    d->Columns.List.clear();
    d->Columns.RowsWritten = 0;
    d->Structure.Table = -1;  // rows to come make another table
    d->Structure.TableHeadings = false;
    ClearColumnHeaders();
}

void TLeavesPrivate::GetColumn(int index, TColumnRec& rec) const {
    if (index < 0 || static_cast<size_t>(index) >= Columns.List.size()) {
        rec.Left = rec.Right = 0;
        return;
    }
    rec = Columns.List[static_cast<size_t>(index)];
}

void TLeaves::WriteColumns(const QStringList& fields) {
    d->RequireDocument();
    if (!d->BeginColumnedLine()) d->EnsureRowFits();
    if (!d->ShadeColumnRow()) return d->WriteColumnCells(fields, true);
    // The cells of a shaded row leave the fill under their texts.
    TMetafileCanvas& canvas = *d->Pages.Canvas;
    const TBrushStyle style = canvas.Brush().Style;
    canvas.Brush().Style = TBrushStyle::bsClear;
    d->WriteColumnCells(fields, true);
    canvas.Brush().Style = style;
}

void TLeaves::DrawColumnLines(bool isDouble) {
    d->RequireDocument();
    d->BeginColumnedLine();
    for (const TColumnRec& col : d->Columns.List)
        if (col.Kind == TColumnKind::ckCurrency) d->DrawRule(col.Left, col.Right, isDouble);
    NewLine();
}

TCellPadding TLeavesPrivate::CellPadding() const {
    if (Columns.PaddingMm == 0) return {};
    return {MmToDeviceX(Columns.PaddingMm), MmToDeviceY(Columns.PaddingMm)};
}

int64_t TLeavesPrivate::RowExtra() const {
    return Columns.PaddingMm == 0 ? 0 : 2 * int64_t{MmToDeviceY(Columns.PaddingMm)};
}

void TLeavesPrivate::EnsureRowFits() {
    if (Columns.PaddingMm == 0) return EnsureLineFits();
    const int64_t extra = RowExtra();
    if (HeaderFooter.InHeaderFooter || (Cursor.PageBegun && LinesFit(1, extra))) return;
    MakeRoomForLine(extra);
}

std::pair<int, int> TLeavesPrivate::ColumnsSpan() const {
    // Columns may be given in any order: only neighbours are kept apart.
    int left = INT_MAX, right = INT_MIN;
    for (const TColumnRec& col : Columns.List) {
        left = std::min(left, col.Left);
        right = std::max(right, col.Right);
    }
    return {left, right};
}

bool TLeavesPrivate::ShadeColumnRow() {
    const bool second = Columns.RowsWritten % 2 == 1;
    ++Columns.RowsWritten;
    if (!second || Columns.Shading.alpha() == 0 || Columns.List.empty()) return false;
    const auto [left, right] = ColumnsSpan();
    const int64_t bottom = int64_t{Cursor.YPos} + LineHeight() + RowExtra();
    TMetafileCanvas& canvas = *Pages.Canvas;
    const TBrushSpec brush = canvas.Brush();
    canvas.Brush() = {Columns.Shading, TBrushStyle::bsSolid};
    canvas.FillRect({left, Cursor.YPos, right, SaturateInt(bottom)});
    canvas.Brush() = brush;
    return true;
}

void TLeavesPrivate::DrawTableLine(int x1, int x2, int y, int width) {
    TMetafileCanvas& canvas = *Pages.Canvas;
    const TPenSpec pen = canvas.Pen();
    canvas.Pen().Width = width;
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
    canvas.Pen() = pen;
}

bool TLeavesPrivate::BeginColumnedLine() {
    EnsureRowFits();
    const int rows = static_cast<int>(Columns.HeaderRows.size());
    // A page that holds nothing below its body top is as empty as a page
    // gets; so is one that a break made here brought nothing but what every
    // new page gets (no group came along). Heading rows that run off such a
    // page, or leave no line on it, would fill every page they were repeated
    // on: they are drawn this once and not repeated.
    bool asEmptyAsPagesGet = false;
    const auto breakPage = [&] {
        const bool carriesGroup = Group.Metafile != nullptr;
        BreakPage();
        EnsureRowFits();  // a carried group may have left no line below it
        asEmptyAsPagesGet = !carriesGroup;
    };
    for (;;) {
        if (Columns.HeaderDone || Columns.HeadersUnfit || Columns.HeaderRows.empty() || Columns.List.empty())
            return true;
        const bool fresh = asEmptyAsPagesGet || !BelowBodyTop();
        const int64_t extra = RowExtra();
        if (!fresh && !LinesFit(rows + 2, (rows + 2) * extra)) {
            breakPage();
            continue;  // a carried group may have brought the headings along
        }
        const int start = Cursor.PageNumber;
        DrawColumnHeaders();
        if (fresh && (Cursor.PageNumber != start || !LinesFit(1, extra))) {
            Columns.HeadersUnfit = true;
            return false;
        }
        if (LinesFit(1, extra)) return true;  // a page break among the heading rows is an ordinary one
        // Heading rows taller than the room asked for left no line for the
        // row below them: it goes to the next page, under the headings there.
        breakPage();
    }
}

void TLeavesPrivate::DrawColumnHeaders() {
    if (Columns.HeaderRows.empty() || Columns.List.empty()) return;
    EnsureLineFits();
    Columns.HeaderDone = true;
    const int size = Style.Font.Size();
    const TFontStyles style = Style.Font.Style();
    const TTextAlign align = Style.TextAlign;
    const TBiDiMode direction = Style.BiDiMode;
    // The table's heading rows are tagged where they first appear; repeated
    // on a later page, they are page furniture.
    const bool repeated = Structure.Table >= 0 && Structure.TableHeadings;
    const TContentScope headings(*this, repeated ? Artifact(TArtifactKind::akPagination) : Structure.Current);
    struct TCellTagsScope {
        TCellTags& Tags;
        ~TCellTagsScope() { Tags = TCellTags::ctCells; }
    } cells{Structure.Cells};
    Structure.Cells = repeated ? TCellTags::ctArtifacts : TCellTags::ctHeadings;
    Fire(Events.StartColumnHeader, &TLeaves::startColumnHeader);
    // A copy: a page-break handler may change the heading rows meanwhile.
    const std::vector<TColumnHeaderRow> rows = Columns.HeaderRows;
    for (const TColumnHeaderRow& row : rows) {
        DecodeStyle(row.Style);
        Style.BiDiMode = row.BiDiMode;
        // The texts up to each NUL, as PopField takes them, over the copy's
        // characters rather than copies of them.
        QStringList texts;
        texts.reserve(kMaxHeadingTexts);
        for (QStringView rest = row.Texts; texts.size() < kMaxHeadingTexts && !rest.isEmpty();) {
            const qsizetype nul = rest.indexOf(QChar(0));
            const QStringView text = nul < 0 ? rest : rest.left(nul);
            texts.append(QString::fromRawData(text.data(), text.size()));
            rest = nul < 0 ? QStringView() : rest.mid(nul + 1);
        }
        WriteColumnCells(texts);
    }
    Fire(Events.EndColumnHeader, &TLeaves::endColumnHeader);
    if (Columns.HeadingRule) {
        const auto [left, right] = ColumnsSpan();
        DrawTableLine(left, right, Cursor.YPos, LinePenWidth(true));
    }
    // A grid runs on from the headings' cells into the rows' without a gap.
    if (!Columns.Grid) Cursor.YPos = SaturateInt(int64_t{Cursor.YPos} + Cursor.BaseLineHeight / 3);
    Style.Font.SetSize(size);
    Style.Font.SetStyle(style);
    Style.TextAlign = align;
    Style.BiDiMode = direction;
    // A page break among the heading rows is an ordinary one: they count as
    // drawn on the page where they end.
    Columns.HeaderDone = true;
    if (Group.Metafile) Group.HasColumnHeader = true;
    if (Structure.Table >= 0) Structure.TableHeadings = true;
}

void TLeavesPrivate::WriteColumnCells(const QStringList& fields, bool lineChecked) {
    if (!lineChecked) EnsureRowFits();
    if (Group.Metafile) Group.HasColumns = true;
    const TCellPadding pad = CellPadding();
    const int top = Cursor.YPos;
    const int textTop = SaturateInt(int64_t{top} + pad.Y);
    const int bottom = SaturateInt(int64_t{top} + LineHeight() + 2 * int64_t{pad.Y});
    int textLeft, clipRight;
    GetTextArea(textLeft, clipRight);
    int64_t nextText = INT64_MAX;
    // Right to left, so that each text knows where the next one begins.
    const qsizetype cells = std::min(fields.size(), static_cast<qsizetype>(Columns.List.size()));
    // The row's cells are elements in their columns' order, whatever order they are drawn in.
    const bool tagged = Structure.Cells != TCellTags::ctArtifacts && !InPageFurniture();
    const int firstCell = tagged ? TagRow(cells) : 0;
    const TContentScope row(*this, Structure.Current);
    QVarLengthArray<QChar, 64> shown;
    for (qsizetype i = cells - 1; i >= 0; --i) {
        const QString& field = fields[i];
        if (field.isEmpty()) continue;
        if (tagged) MarkContent({0, firstCell + static_cast<int>(i), TArtifactKind::akLayout});
        const TColumnRec& col = Columns.List[static_cast<size_t>(i)];
        if (Words.Check) CollectUnknownWords(field);
        const bool parenthesise = col.Kind == TColumnKind::ckCurrency && Columns.NegsToParentheses;
        const QStringView text = ShownCellText(CellText(field), parenthesise, shown);
        const TColumnRec inner{SaturateInt(int64_t{col.Left} + pad.X), SaturateInt(int64_t{col.Right} - pad.X),
                               col.Kind};
        // Inside a grid a text stays in its own cell.
        nextText = DrawCell(*Pages.Canvas, inner, text, top, bottom, textTop, Columns.Grid ? inner.Right : clipRight,
                            nextText, RunsRightToLeft(text));
        clipRight = SaturateInt(int64_t{col.Left} - pad.X);
    }
    if (Columns.Grid) DrawCellGrid(top, bottom);
    Cursor.YPos = bottom;  // the line advance: the page has begun, and the line is the one measured above
}

void TLeavesPrivate::DrawCellGrid(int top, int bottom) {
    // Each cell outlined whole, so that a row's grid is complete on its page;
    // lines that neighbours share are drawn over one another.
    TMetafileCanvas& canvas = *Pages.Canvas;
    const TPenSpec pen = canvas.Pen();
    const TBrushSpec brush = canvas.Brush();
    canvas.Pen().Width = LinePenWidth(false);
    canvas.Brush().Style = TBrushStyle::bsClear;
    for (const TColumnRec& col : Columns.List)
        canvas.Polygon({{col.Left, top}, {col.Right, top}, {col.Right, bottom}, {col.Left, bottom}});
    canvas.Pen() = pen;
    canvas.Brush() = brush;
}

bool TLeaves::ColumnGrid() const { return d->Columns.Grid; }
void TLeaves::SetColumnGrid(bool v) { d->Columns.Grid = v; }
bool TLeaves::ColumnHeadingRule() const { return d->Columns.HeadingRule; }
void TLeaves::SetColumnHeadingRule(bool v) { d->Columns.HeadingRule = v; }
QColor TLeaves::ColumnShading() const { return d->Columns.Shading; }
void TLeaves::SetColumnShading(const QColor& c) { d->Columns.Shading = c.isValid() ? c : QColor(Qt::transparent); }
int TLeaves::ColumnPadding() const { return d->Columns.PaddingMm; }
void TLeaves::SetColumnPadding(int mm) {
    if (mm < 0 || mm > kMaxPaddingMm)
        throw Exception(
            QCoreApplication::translate("Leaves", "The cell padding must be 0 to %1 millimetres").arg(kMaxPaddingMm));
    d->Columns.PaddingMm = mm;
}

bool TLeaves::NegsToParenthesesInCurrCols() const { return d->Columns.NegsToParentheses; }
void TLeaves::SetNegsToParenthesesInCurrCols(bool v) { d->Columns.NegsToParentheses = v; }

}  // namespace leaves
