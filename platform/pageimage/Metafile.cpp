// SPDX-License-Identifier: MIT
#include "base/Rounding.h"
#include "pageimage/MetafilePrivate.h"
#include "pageimage/RecordingPlayer.h"
#include <leaves/Metafile.h>
#include <algorithm>
#include <atomic>
#include <span>

namespace leaves {

// A linear search that matches the face by pointer and the logical font by value; a repeat gets
// the index it already has. New entries go only to the end, so indexes held by earlier operations
// stay good and the table stays in order of first use, which MarkAt depends on.
unsigned short TRecording::AddFont(const TLogFont& font, const std::shared_ptr<const TFontFace>& face) {
    for (size_t i = 0; i < Fonts.size(); ++i)
        if (Fonts[i].Face == face && Fonts[i].Font == font) return static_cast<unsigned short>(i);
    Fonts.push_back({font, face});
    return static_cast<unsigned short>(Fonts.size() - 1);
}

// Identity is the cacheKey, not the pixels: copies of one QImage share an entry, while two images
// built separately with equal pixels get one each.
unsigned TRecording::AddImage(const QImage& image) {
    const qint64 key = image.cacheKey();
    for (size_t i = 0; i < Images.size(); ++i)
        if (Images[i].cacheKey() == key) return static_cast<unsigned>(i);
    Images.push_back(image);
    return static_cast<unsigned>(Images.size() - 1);
}

namespace {

// Moves an operation by (Dx, Dy), or only down when not MovesX (a group
// placed where it began); a polygon's corners move in Points, the pool of its
// recording. Coordinates saturate: content recorded far outside the sheet
// stays there.
template <bool MovesX>
void Move(TDrawOp& op, std::vector<QPoint>& points, int dx, int dy) {
    const auto x = [&](int& v) {  // uses Dx only when it moves X
        // The sum is taken in 64 bits because it could overflow an int before it is clamped:
        // 2147483000 + 1000 ends at 2147483647.
        if constexpr (MovesX) v = SaturateInt(int64_t{v} + dx);
    };
    const auto y = [dy](int& v) { v = SaturateInt(int64_t{v} + dy); };
    // Both edges of an axis shift by the same amount, so size is kept and a reversed edge stays
    // reversed, short of saturation.
    const auto rect = [&](TRect& r) {
        x(r.Left);
        y(r.Top);
        x(r.Right);
        y(r.Bottom);
    };
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TTextOp>) {
                x(o.X);
                y(o.Y);
            } else if constexpr (std::is_same_v<T, TLineOp>) {
                x(o.X1);
                y(o.Y1);
                x(o.X2);
                y(o.Y2);
            } else if constexpr (std::is_same_v<T, TPolygonOp>) {
                // The corners lie in the pool, not in the operation, so PointStart must already
                // index this very pool when Move runs.
                for (QPoint& p : std::span(points).subspan(o.PointStart, o.PointCount)) {
                    x(p.rx());
                    y(p.ry());
                }
            } else if constexpr (std::is_same_v<T, TTextRectOp>) {
                rect(o.Clip);
                x(o.X);
                y(o.Y);
            } else if constexpr (std::is_same_v<T, TImageOp>) {
                rect(o.Dest);
            } else {
                // Takes the outlined and the filled rectangle, which both have a Rect. A new
                // operation type without that member fails to compile here.
                rect(o.Rect);
            }
        },
        op);
}

// Points an operation that changes recordings at its text, corners, font and
// image there: its text moves by TextShift bytes and its corners by
// PointShift points in their pools, FontAt and ImageAt give the new table
// entries of the old ones.
template <typename TFontAt, typename TImageAt>
void Rehome(TDrawOp& op, int64_t textShift, int64_t pointShift, const TFontAt& fontAt, const TImageAt& imageAt) {
    // Lines and rectangles refer to no pool or table and pass through unchanged. A new operation
    // type that does hold an index needs its own branch, as nothing here would fail to compile
    // without it.
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TTextOp> || std::is_same_v<T, TTextRectOp>) {
                // The shift may be negative: with 100 bytes left behind, a text at 130 starts at
                // 30 in its new pool.
                o.TextStart = static_cast<unsigned>(o.TextStart + textShift);
                o.FontIndex = fontAt(o.FontIndex);
            } else if constexpr (std::is_same_v<T, TPolygonOp>) {
                o.PointStart = static_cast<unsigned>(o.PointStart + pointShift);
            } else if constexpr (std::is_same_v<T, TImageOp>) {
                o.ImageIndex = imageAt(o.ImageIndex);
            }
        },
        op);
}

}  // namespace

void TRecording::Append(const TRecording& other, int dx, int dy) {
    // The base is read before the pool grows: with 40 bytes already here, a text at 5 in Other is
    // found at 45. The point pool is treated alike.
    const qsizetype textBase = TextPool.size();
    TextPool.append(other.TextPool);
    MayHoldPageCount = MayHoldPageCount || other.MayHoldPageCount;
    const size_t pointBase = PointPool.size();
    PointPool.insert(PointPool.end(), other.PointPool.begin(), other.PointPool.end());
    std::vector<unsigned> imageMap;
    imageMap.reserve(other.Images.size());
    for (const QImage& image : other.Images) imageMap.push_back(AddImage(image));
    // Maps Other's indexes to this table's: if this one holds B, C and Other holds A, B, the map
    // becomes {2, 0}.
    std::vector<unsigned short> fontMap;
    fontMap.reserve(other.Fonts.size());
    for (const TRecordedFont& f : other.Fonts) fontMap.push_back(AddFont(f.Font, f.Face));
    // Grown geometrically: appending group after group to one page stays in
    // proportion to what is appended.
    const size_t needed = Ops.size() + other.Ops.size();
    // With a capacity of 100, a need of 130 reserves 200 and a need of 500 reserves 500. Reserving
    // just the need could reallocate on each call.
    if (needed > Ops.capacity()) Ops.reserve(std::max(needed, 2 * Ops.capacity()));
    for (const TDrawOp& from : other.Ops) {
        TDrawOp& op = Ops.emplace_back(from);
        // Must come before Move, which follows PointStart into this pool: with Other's old index
        // it would shift corners of polygons already here.
        Rehome(
            op, textBase, static_cast<int64_t>(pointBase), [&](unsigned short i) { return fontMap[i]; },
            [&](unsigned i) { return imageMap[i]; });
        Move<true>(op, PointPool, dx, dy);
    }
}

// Rebuilds a mark after the fact by scanning the operations on both sides of Op. Op may equal the
// number of operations but not exceed it.
TRecordingMark TRecording::MarkAt(size_t op) const {
    // The pools start at their full size, which stands when no text or no polygon follows Op; the
    // tables start at 0 and are raised by use.
    TRecordingMark mark{op, TextPool.size(), PointPool.size(), 0, 0};
    // The tables up to the last entry used before Op: entries come first used first.
    for (size_t i = 0; i < op; ++i)
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TTextOp> || std::is_same_v<T, TTextRectOp>)
                    mark.Fonts = std::max<size_t>(mark.Fonts, size_t{o.FontIndex} + 1);
                else if constexpr (std::is_same_v<T, TImageOp>)
                    mark.Images = std::max<size_t>(mark.Images, size_t{o.ImageIndex} + 1);
            },
            Ops[i]);
    // The pools up to the first text and the first corner from Op on.
    bool textFound = false, pointFound = false;
    for (size_t i = op; i < Ops.size() && !(textFound && pointFound); ++i)
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TTextOp> || std::is_same_v<T, TTextRectOp>) {
                    // The exchange yields the old flag, so only the first text from Op on sets the
                    // mark.
                    if (!std::exchange(textFound, true)) mark.Pool = o.TextStart;
                } else if constexpr (std::is_same_v<T, TPolygonOp>) {
                    if (!std::exchange(pointFound, true)) mark.Points = o.PointStart;
                }
            },
            Ops[i]);
    return mark;
}

// Only the operation count of Mark is used; polygon corners are reached through their operations.
void TRecording::MoveSince(const TRecordingMark& mark, int dx, int dy) {
    for (size_t i = mark.Ops; i < Ops.size(); ++i)
        if (dx == 0)
            Move<false>(Ops[i], PointPool, dx, dy);
        else
            Move<true>(Ops[i], PointPool, dx, dy);
}

// Mark must lie within the recording as it now stands. The tail is copied before each pool is cut,
// and the tables are cut last because Rehome still reads the old entries.
TRecording TRecording::TakeSince(const TRecordingMark& mark) {
    TRecording taken;
    taken.MayHoldPageCount = MayHoldPageCount;
    taken.TextPool = TextPool.sliced(mark.Pool);
    TextPool.truncate(mark.Pool);
    const auto firstPoint = PointPool.begin() + static_cast<std::ptrdiff_t>(mark.Points);
    taken.PointPool.assign(firstPoint, PointPool.end());
    PointPool.erase(firstPoint, PointPool.end());
    const auto first = Ops.begin() + static_cast<std::ptrdiff_t>(mark.Ops);
    taken.Ops.assign(first, Ops.end());
    Ops.erase(first, Ops.end());
    for (TDrawOp& op : taken.Ops)
        Rehome(
            op, -int64_t{mark.Pool}, -static_cast<int64_t>(mark.Points),
            [&](unsigned short i) { return taken.AddFont(Fonts[i].Font, Fonts[i].Face); },
            [&](unsigned i) { return taken.AddImage(Images[i]); });
    Fonts.erase(Fonts.begin() + static_cast<std::ptrdiff_t>(mark.Fonts), Fonts.end());
    Images.erase(Images.begin() + static_cast<std::ptrdiff_t>(mark.Images), Images.end());
    return taken;
}

size_t TRecording::MemoryBytes(std::unordered_set<qint64>* countedImages) const {
    size_t bytes = sizeof(*this) + Ops.capacity() * sizeof(TDrawOp) + static_cast<size_t>(TextPool.capacity()) +
                   PointPool.capacity() * sizeof(QPoint) + Fonts.capacity() * sizeof(TRecordedFont) +
                   Images.capacity() * sizeof(QImage);
    for (const QImage& img : Images)
        if (!countedImages || countedImages->insert(img.cacheKey()).second)
            bytes += static_cast<size_t>(img.sizeInBytes());
    return bytes;
}

uint64_t TContentStamp::Next() {
    static std::atomic<uint64_t> last{0};
    // Numbers start at 1. Relaxed order is enough, since the counter only has to give distinct
    // values and guards no other data.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

TMetafile::TMetafile() : FPrivate(std::make_unique<TMetafilePrivate>()) {}
TMetafile::TMetafile(int width, int height) : TMetafile() {
    FPrivate->Width = width;
    FPrivate->Height = height;
}
TMetafile::~TMetafile() = default;
TMetafile::TMetafile(const TMetafile& other) : FPrivate(std::make_unique<TMetafilePrivate>(*other.FPrivate)) {}
TMetafile& TMetafile::operator=(const TMetafile& other) {
    if (this != &other) *FPrivate = *other.FPrivate;
    return *this;
}
// Delegates to the default constructor first, as the assignment writes through FPrivate.
TMetafile::TMetafile(TMetafile&& other) noexcept : TMetafile() { *this = std::move(other); }
// Moves the content rather than the pointer, so Other keeps a working state and its size.
// TakeContent and SetContent renew the two stamps.
TMetafile& TMetafile::operator=(TMetafile&& other) noexcept {
    if (this == &other) return *this;
    FPrivate->Width = other.FPrivate->Width;
    FPrivate->Height = other.FPrivate->Height;
    SetContent(other.TakeContent());
    return *this;
}

int TMetafile::Width() const { return FPrivate->Width; }
int TMetafile::Height() const { return FPrivate->Height; }
void TMetafile::SetWidth(int w) {
    FPrivate->Width = w;
    FPrivate->Stamp.Renew();
}
void TMetafile::SetHeight(int h) {
    FPrivate->Height = h;
    FPrivate->Stamp.Renew();
}
uint64_t TMetafile::Stamp() const { return FPrivate->Stamp.Value(); }
const TRecording& TMetafile::Content() const { return FPrivate->Content; }
void TMetafile::SetContent(TRecording content) {
    FPrivate->Content = std::move(content);
    FPrivate->Stamp.Renew();
}
TRecording TMetafile::TakeContent() {
    FPrivate->Stamp.Renew();
    return std::exchange(FPrivate->Content, {});
}
const std::vector<TDrawOp>& TMetafile::Ops() const { return FPrivate->Content.Ops; }
// The reference points into the content and ends with it; the operation's index is not checked
// against the table.
const TRecordedFont& TMetafile::FontOf(const TTextOp& op) const { return FPrivate->Content.Fonts[op.FontIndex]; }
std::span<const QPoint> TMetafile::PointsOf(const TPolygonOp& op) const { return FPrivate->Content.PointsOf(op); }

// The stamp stays, as nothing drawn changes, but references and spans from Ops, FontOf or PointsOf
// may dangle after the buffers are reallocated.
void TMetafile::Squeeze() {
    FPrivate->Content.Ops.shrink_to_fit();
    FPrivate->Content.TextPool.squeeze();
    FPrivate->Content.PointPool.shrink_to_fit();
    FPrivate->Content.Fonts.shrink_to_fit();
}

// Decodes the pool afresh and gives a page-count token as recorded; DrawnRun gives the text with
// the number in it.
QString TMetafile::TextOf(const TTextOp& op) const { return FPrivate->Content.PoolText(op.TextStart, op.TextLength); }

QString TMetafile::TextOf(const TTextRectOp& op) const {
    return FPrivate->Content.PoolText(op.TextStart, op.TextLength);
}

void TMetafile::Play(QPainter& painter, int x, int y) const { PlayRecording(painter, FPrivate->Content, x, y); }

void TMetafile::PlayScaled(QPainter& painter, const QRectF& dest, bool clip) const {
    PlayRecordingScaled(painter, FPrivate->Content, QSize(FPrivate->Width, FPrivate->Height), dest, clip, nullptr);
}

}  // namespace leaves
