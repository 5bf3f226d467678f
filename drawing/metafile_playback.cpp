/*
 * Plays metafile drawing calls onto a QPainter, after free helpers read a LOGFONT, a COLORREF and
 * device-independent bitmaps, the bitmaps wrapped in an in-memory BMP file for QImage. Playback
 * keeps a graphics state (map mode, window and viewport, world transform, pen, brush, font, clip,
 * current point), a table of created objects and a stack of saved states. Every drawing call maps
 * logical units to target units through LogicalToTarget and composes that with the painter's own
 * world transform. Figures drawn between BeginPath and the path's use go into path_ instead of to
 * the painter. The constructor's painter save is the level ApplyClip returns to each time the clip
 * changes, and the destructor restores it.
 */
#include "metafile_playback.h"

#include "byte_view.h"

#include "platform/cp949.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace metafile {

namespace {

// Map modes are numbered 1 to 8 in this order; SetMapMode rejects values outside that range.
enum : int { MmText = 1, MmLoMetric, MmHiMetric, MmLoEnglish, MmHiEnglish, MmTwips, MmIsotropic, MmAnisotropic };
// Only the low four bits of a pen's style select one of these; QtPen masks them out.
enum : int { PsSolid = 0, PsDash, PsDot, PsDashDot, PsDashDotDot, PsNull, PsInsideFrame };
// Region combine modes 1 to 5; CombineClip ignores any other value.
enum : int { RgnAnd = 1, RgnOr, RgnXor, RgnDiff, RgnCopy };
// TaCenter includes TaRight's bit and TaBaseline includes TaBottom's bit, so Text tests the wider
// value by equality first.
enum : int { TaUpdateCp = 1, TaRight = 2, TaCenter = 6, TaBottom = 8, TaBaseline = 24 };
// The high bit of an object index selects a stock object in Select rather than a slot of the
// table.
constexpr std::uint32_t StockObject = 0x80000000;
// A BMP file header: "BM", file size, four reserved bytes and the offset to the pixels.
constexpr qint64 BitmapFileHeaderSize = 14;

// Millimetres per logical unit of the fixed map modes.
qreal millimetresPerUnit(int mode)
{
    // Zero for text, isotropic and anisotropic modes tells LogicalToTarget to use its other
    // branches; MmTwips gives 25.4 / 1440, about 0.0176 mm per unit.
    switch (mode) {
    case MmLoMetric: return 0.1;
    case MmHiMetric: return 0.01;
    case MmLoEnglish: return 0.254;
    case MmHiEnglish: return 0.0254;
    case MmTwips: return 25.4 / 1440;
    default: return 0;
    }
}

// DrawPath, Text, Image, PatternFill and the clip calls skip their work when any of the nine
// entries is infinite or NaN.
bool finite(const QTransform& t)
{
    return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21()) && std::isfinite(t.m22()) &&
           std::isfinite(t.dx()) && std::isfinite(t.dy()) && std::isfinite(t.m13()) && std::isfinite(t.m23()) &&
           std::isfinite(t.m33());
}

// Bytes of the colour table after an info header of `headerSize` bytes.
qint64 colourTableBytes(const ByteView& info, std::uint32_t headerSize)
{
    // A core header keeps its bit count at offset 10; 8 bits gives 3 * 256 = 768 bytes, and more
    // than 8 bits gives no table.
    if (headerSize == 12)  // core header: three-byte entries, 2^bits of them
        return info.at<std::uint16_t>(10) <= 8 ? 3 * (qint64{1} << info.at<std::uint16_t>(10)) : 0;
    // An info header keeps the bit count at 14, the compression at 16 and the count of colours
    // used at 32.
    const int bits = info.at<std::uint16_t>(14);
    const std::uint32_t compression = info.at<std::uint32_t>(16);
    const std::uint32_t used = info.at<std::uint32_t>(32);
    // A nonzero count of colours used wins; otherwise 2^bits entries up to 8 bits, so 4 bits and
    // no count gives 16 entries, 64 bytes.
    qint64 entries = used != 0 ? qint64{used} : (bits <= 8 ? qint64{1} << bits : 0);
    // At most 256 entries, so a huge count of colours used cannot demand more than 1024 bytes of
    // table.
    qint64 bytes = 4 * std::min<qint64>(entries, 256);
    // Compression 3 with a 40-byte header puts three four-byte masks between the header and the
    // table.
    if (headerSize == 40 && compression == 3)  // bit fields: three masks after the header
        bytes += 12;
    return bytes;
}

}  // namespace

// Reads a LOGFONT at `at`: enhanced records use 32-bit numbers and a UTF-16 face, others 16-bit
// numbers and a byte face read as CP949. Only fields 0, 2 and 4 are read, as height, escapement
// and weight; the italic, underline and strike-out bytes follow the fifth field, and the face
// starts eight bytes past them, up to 32 characters or the first zero. With at = 0 the flags sit
// at 20 and the face at 28 when enhanced, and at 10 and 18 otherwise.
Font ReadLogFont(const ByteView& record, qint64 at, bool enhanced)
{
    const qint64 field = enhanced ? 4 : 2;
    const auto number = [&](int n) {
        return enhanced ? record.at<std::int32_t>(at + n * field) : record.at<std::int16_t>(at + n * field);
    };
    Font font;
    font.Height = number(0);
    font.Escapement = number(2);
    font.Weight = number(4);
    const qint64 flags = at + 5 * field;
    font.Italic = record.at<std::uint8_t>(flags) != 0;
    font.Underline = record.at<std::uint8_t>(flags + 1) != 0;
    font.StrikeOut = record.at<std::uint8_t>(flags + 2) != 0;
    const qint64 face = flags + 8;
    if (enhanced) {
        for (qint64 i = 0; i < 32; ++i) {
            const char16_t c = record.at<std::uint16_t>(face + 2 * i);
            if (c == 0)
                break;
            font.Face.append(QChar(c));
        }
    } else {
        QByteArray bytes;
        for (qint64 i = 0; i < 32; ++i) {
            const char c = static_cast<char>(record.at<std::uint8_t>(face + i));
            if (c == 0)
                break;
            bytes.append(c);
        }
        font.Face = platform::fromCp949(bytes);
    }
    return font;
}

// The low byte is red, then green, then blue; the top byte is ignored, so 0x00FF8000 gives red 0,
// green 0x80, blue 0xFF.
QColor ColorRef(std::uint32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Checks the header, builds a BMP file from the info header, its colour table and the pixel bytes,
// and lets Qt decode it; any failed check gives a null image.
QImage DecodeDib(const ByteView& info, const ByteView& bits)
{
    const std::uint32_t headerSize = info.at<std::uint32_t>(0);
    // Accepts the 12-byte core header or an info header of 40 to 124 bytes.
    if (headerSize != 12 && (headerSize < 40 || headerSize > 124))
        return {};
    qint64 width = 0, height = 0;
    if (headerSize == 12) {
        width = info.at<std::uint16_t>(4);
        height = info.at<std::uint16_t>(6);
    } else {
        width = info.at<std::int32_t>(4);
        // A negative height marks a top-down bitmap; the magnitude is used for the size check
        // only, and the header goes to Qt with its sign intact.
        height = std::abs(qint64{info.at<std::int32_t>(8)});
    }
    // Both sides are at most 2^31, so the product fits in qint64 before it is compared with
    // MaxBitmapPixels.
    if (width <= 0 || height <= 0 || width * height > MaxBitmapPixels)
        return {};
    const qint64 headerAndTable = headerSize + colourTableBytes(info, headerSize);
    // The header and colour table must lie inside `info`; the pixels come from the separate `bits`
    // view.
    if (!info.has(0, headerAndTable))
        return {};
    // The bitmap as a BMP file, which Qt reads with its own checks.
    QByteArray file;
    const qint64 total = BitmapFileHeaderSize + headerAndTable + bits.size();
    // The file size is written as a 32-bit field, so larger totals are refused.
    if (total > INT32_MAX)
        return {};
    file.reserve(static_cast<qsizetype>(total));
    file.append("BM", 2);
    const auto append32 = [&file](std::uint32_t value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    append32(static_cast<std::uint32_t>(total));
    append32(0);
    // The pixel offset is 14 + header + table, where the pixel bytes are placed right after.
    append32(static_cast<std::uint32_t>(BitmapFileHeaderSize + headerAndTable));
    file.append(info.data(), static_cast<qsizetype>(headerAndTable));
    file.append(bits.data(), bits.size());
    return QImage::fromData(file, "BMP");
}

// A packed DIB has header, colour table and pixels in one run, so it is split at the end of the
// table and both views go to DecodeDib.
QImage DecodePackedDib(const ByteView& dib)
{
    const std::uint32_t headerSize = dib.at<std::uint32_t>(0);
    if (headerSize != 12 && (headerSize < 40 || headerSize > 124))
        return {};
    const qint64 headerAndTable = headerSize + colourTableBytes(dib, headerSize);
    if (!dib.has(0, headerAndTable))
        return {};
    return DecodeDib(dib, dib.part(headerAndTable, dib.size() - headerAndTable));
}

// Captures the caller's world and device transforms before any drawing changes them; a resolution
// that is not a positive finite number falls back to 96 pixels per inch, and the object table gets
// between 0 and MaxObjects slots.
Playback::Playback(QPainter& painter, const QTransform& referenceToTarget, qreal pixelsPerMM, int objectSlots)
    : painter_(painter), base_(painter.worldTransform()), baseToDevice_(painter.deviceTransform()),
      referenceToTarget_(referenceToTarget),
      pixelsPerMM_(pixelsPerMM > 0 && std::isfinite(pixelsPerMM) ? pixelsPerMM : 96 / 25.4),
      objects_(static_cast<std::size_t>(std::clamp(objectSlots, 0, MaxObjects)))
{
    painter_.save();
}

Playback::~Playback()
{
    painter_.restore();
}

// An index past the table is ignored.
void Playback::Store(std::uint32_t index, Object object)
{
    if (index < objects_.size())
        objects_[index] = std::move(object);
}

// Fills the lowest free slot: freed_ is a min-heap of deleted indices, whose entries may have been
// filled again through Store or appear twice, so those are popped until the top is free. Without
// one, neverUsed_ scans upward past slots Store filled; a full table drops the object. With slots
// 0 to 3 used and 1 and 3 deleted, the next objects go to 1, then 3, then 4.
void Playback::StoreInFreeSlot(Object object)
{
    const auto isFree = [this](std::uint32_t slot) { return std::holds_alternative<std::monostate>(objects_[slot]); };
    while (!freed_.empty() && !isFree(freed_.front())) {
        std::pop_heap(freed_.begin(), freed_.end(), std::greater<>());
        freed_.pop_back();
    }
    if (!freed_.empty()) {
        objects_[freed_.front()] = std::move(object);
        std::pop_heap(freed_.begin(), freed_.end(), std::greater<>());
        freed_.pop_back();
        return;
    }
    while (neverUsed_ < objects_.size() && !isFree(neverUsed_))
        ++neverUsed_;
    if (neverUsed_ < objects_.size())
        objects_[neverUsed_++] = std::move(object);
}

// Stock indices 0 to 4 are solid brushes from white through grays to black, 5 the null brush, 6
// and 7 white and black pens of width 0, 8 the null pen, and 10 to 14, 16 and 17 reset the font;
// any other stock index changes nothing. A hatch of -1 is a solid brush in QtBrush.
void Playback::Select(std::uint32_t index)
{
    if (index & StockObject) {
        const auto gray = [](int level) { return QColor(level, level, level); };
        switch (index & ~StockObject) {
        case 0: state_.CurrentBrush = Brush{false, Qt::white, -1}; break;
        case 1: state_.CurrentBrush = Brush{false, gray(0xC0), -1}; break;
        case 2: state_.CurrentBrush = Brush{false, gray(0x80), -1}; break;
        case 3: state_.CurrentBrush = Brush{false, gray(0x40), -1}; break;
        case 4: state_.CurrentBrush = Brush{false, Qt::black, -1}; break;
        case 5: state_.CurrentBrush = Brush{true}; break;
        case 6: state_.CurrentPen = Pen{false, Qt::white, PsSolid, 0}; break;
        case 7: state_.CurrentPen = Pen{false, Qt::black, PsSolid, 0}; break;
        case 8: state_.CurrentPen = Pen{true}; break;
        case 10: case 11: case 12: case 13: case 14: case 16: case 17: state_.CurrentFont = Font{}; break;
        default: break;
        }
        return;
    }
    // Out-of-range indices, empty slots and objects of another kind leave the state as it was.
    if (index >= objects_.size())
        return;
    const Object& object = objects_[index];
    if (const auto* pen = std::get_if<Pen>(&object))
        state_.CurrentPen = *pen;
    else if (const auto* brush = std::get_if<Brush>(&object))
        state_.CurrentBrush = *brush;
    else if (const auto* font = std::get_if<Font>(&object))
        state_.CurrentFont = *font;
}

// Only indices below neverUsed_ go on the heap; those above it are found by the scan in
// StoreInFreeSlot. An empty slot is ignored, so deleting twice pushes nothing.
void Playback::Delete(std::uint32_t index)
{
    if (index >= objects_.size() || std::holds_alternative<std::monostate>(objects_[index]))
        return;
    objects_[index] = std::monostate{};
    if (index < neverUsed_) {
        freed_.push_back(index);
        std::push_heap(freed_.begin(), freed_.end(), std::greater<>());
    }
}

void Playback::Save()
{
    // Saves past MaxSavedStates are dropped, so their restores reach an earlier state.
    if (saved_.size() < MaxSavedStates)
        saved_.push_back(state_);
}

// A negative count goes back from the latest save and a positive one is a 1-based position; with
// three saved, -2 and 2 both restore saved_[1] and leave one entry. The clip is part of the state,
// hence ApplyClip.
void Playback::Restore(int which)
{
    if (saved_.empty())
        return;
    std::size_t keep = 0;
    if (which < 0) {
        // Negating through qint64 keeps INT_MIN from overflowing.
        if (static_cast<std::size_t>(-static_cast<qint64>(which)) > saved_.size())
            return;
        keep = saved_.size() - static_cast<std::size_t>(-static_cast<qint64>(which));
    } else {
        if (which == 0 || static_cast<std::size_t>(which) > saved_.size())
            return;
        keep = static_cast<std::size_t>(which) - 1;
    }
    state_ = saved_[keep];
    saved_.resize(keep);
    ApplyClip();
}

void Playback::SetMapMode(int mode)
{
    if (mode >= MmText && mode <= MmAnisotropic)
        state_.MapMode = mode;
}

void Playback::SetWindowExt(QSizeF extent)
{
    // A window of no extent maps nothing anywhere; Windows refuses it too.
    if (extent.width() != 0 && extent.height() != 0)
        state_.WindowExt = extent;
}

// A zero viewport extent would scale every point to the viewport origin, so it is refused like a
// zero window.
void Playback::SetViewportExt(QSizeF extent)
{
    if (extent.width() != 0 && extent.height() != 0)
        state_.ViewportExt = extent;
}

// Applies the world transform first, then window to viewport, then the reference-to-target
// mapping, as Qt products apply left to right. Fixed modes scale by millimetres per unit times
// pixels per millimetre: MmLoMetric at 96 per inch gives 0.1 * 3.78 = 0.378 and y flipped.
// Isotropic keeps each sign but uses the smaller magnitude: viewport 200 by -100 over window 100
// by 100 gives 2 and -1, then 1 and -1.
QTransform Playback::LogicalToTarget() const
{
    qreal sx = 1, sy = 1;
    if (const qreal mm = millimetresPerUnit(state_.MapMode); mm > 0) {
        sx = mm * pixelsPerMM_;
        sy = -sx;  // the metric and English modes count upwards
    } else if (state_.MapMode == MmIsotropic || state_.MapMode == MmAnisotropic) {
        sx = state_.ViewportExt.width() / state_.WindowExt.width();
        sy = state_.ViewportExt.height() / state_.WindowExt.height();
        if (state_.MapMode == MmIsotropic) {
            const qreal scale = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(scale, sx);
            sy = std::copysign(scale, sy);
        }
    }
    // The window origin moves to zero, the scale applies, then the result moves to the viewport
    // origin.
    const QTransform windowToViewport = QTransform::fromTranslate(-state_.WindowOrg.x(), -state_.WindowOrg.y()) *
                                        QTransform::fromScale(sx, sy) *
                                        QTransform::fromTranslate(state_.ViewportOrg.x(), state_.ViewportOrg.y());
    return state_.World * windowToViewport * referenceToTarget_;
}

// The metafile mapping goes before the caller's transform, so drawing lands where the caller
// placed the picture.
void Playback::UseTransform(const QTransform& transform)
{
    painter_.setWorldTransform(transform * base_);
}

// Judges the pen's device width by its width times the square root of the mapping's area scale.
// Pens of at most one pixel are drawn as one-pixel cosmetic lines with their dash pattern, styles
// above PsDashDotDot as solid. Wider pens take their width in logical units, since the painter
// already maps those, with caps from bits 0x0F00 and joins from 0xF000, round by default. Width 3
// in MmLoMetric at 96 per inch is 1.13 pixels, so it stays 3 units wide.
QPen Playback::QtPen() const
{
    const Pen& pen = state_.CurrentPen;
    const int style = pen.Style & 0x0F;
    if (pen.Null || style == PsNull)
        return Qt::NoPen;
    QPen result(pen.Color);
    const QTransform t = LogicalToTarget();
    const qreal scale = std::sqrt(std::abs(t.determinant()));
    const qreal deviceWidth = pen.Width * scale;
    // Windows draws patterned lines only one pixel wide; wider pens are
    // solid.
    if (pen.Width <= 0 || deviceWidth <= 1 || !std::isfinite(deviceWidth)) {
        result.setCosmetic(true);
        result.setWidth(1);
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine};
        result.setStyle(style <= PsDashDotDot ? styles[style] : Qt::SolidLine);
        return result;
    }
    result.setWidthF(pen.Width);
    const int cap = pen.Style & 0x0F00;
    const int join = pen.Style & 0xF000;
    result.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
    result.setJoinStyle(join == 0x1000 ? Qt::BevelJoin : join == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
    return result;
}

// Hatches 0 to 5 become Qt patterns; any other hatch value gives a solid brush.
QBrush Playback::QtBrush() const
{
    const Brush& brush = state_.CurrentBrush;
    if (brush.Null)
        return Qt::NoBrush;
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (brush.Hatch >= 0 && brush.Hatch < 6)
        return QBrush(brush.Color, hatches[brush.Hatch]);
    return QBrush(brush.Color);
}

// The path is copied so the current fill rule can be set; the fill goes first so the stroke lies
// over it.
void Playback::DrawPath(const QPainterPath& path, bool fill, bool stroke)
{
    const QTransform transform = LogicalToTarget();
    if (!finite(transform) || Spent())
        return;
    UseTransform(transform);
    QPainterPath filled = path;
    filled.setFillRule(state_.FillRule);
    if (fill)
        painter_.fillPath(filled, QtBrush());
    if (stroke)
        strokeInPieces(filled, QtPen());
}

// Strokes in one call when the pen is not alike, the path has at most 33 elements, or any element
// is a curve.
void Playback::strokeInPieces(const QPainterPath& path, const QPen& pen)
{
    // A solid pen that is round where lines meet and where they end draws
    // a line's ink the same whether it is stroked with the lines before it
    // or on its own; the pieces keep each stroke small, which every device,
    // and whatever later reads a printed file, draws in time linear in the
    // lines where one long crossing path takes far longer.
    constexpr int mostLines = 32;
    const bool alike = pen.style() == Qt::SolidLine &&
                       (pen.isCosmetic() || (pen.capStyle() == Qt::RoundCap && pen.joinStyle() == Qt::RoundJoin));
    if (!alike || path.elementCount() <= mostLines + 1) {
        painter_.strokePath(path, pen);
        return;
    }
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isCurveTo()) {
            painter_.strokePath(path, pen);
            return;
        }
    }
    QPainterPath piece;
    int lines = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // A piece that already holds 32 lines is drawn, and the next piece starts where it ended,
        // so a 100-line polyline draws as 32, 32, 32 and 4 lines joined end to end.
        if (element.isMoveTo() || lines == mostLines) {
            if (lines > 0)
                painter_.strokePath(piece, pen);
            const QPointF from = element.isMoveTo() ? QPointF(element) : piece.currentPosition();
            piece = QPainterPath(from);
            lines = 0;
            if (element.isMoveTo())
                continue;
        }
        piece.lineTo(element);
        ++lines;
    }
    if (lines > 0)
        painter_.strokePath(piece, pen);
}

namespace {

// How far `point` lies from the line from `from` to `to`, squared.
qreal squaredDistance(QPointF point, QPointF from, QPointF to)
{
    // The projection is clamped to [0, 1], so the distance is to the segment's nearest point, and
    // a zero-length segment measures from `from`.
    const QPointF along = to - from, off = point - from;
    const qreal length = QPointF::dotProduct(along, along);
    const qreal t = length > 0 ? std::clamp(QPointF::dotProduct(off, along) / length, qreal{0}, qreal{1}) : 0;
    const QPointF gap = off - t * along;
    return QPointF::dotProduct(gap, gap);
}

}  // namespace

QPainterPath Playback::Lines(const std::vector<QPointF>& points, bool closed) const
{
    QPainterPath path;
    if (points.empty())
        return path;
    // The most a logical unit stretches to, in target units and in device
    // pixels (the Frobenius norm bounds every direction's stretch).
    const auto stretch = [](const QTransform& t) {
        return std::sqrt(t.m11() * t.m11() + t.m12() * t.m12() + t.m21() * t.m21() + t.m22() * t.m22());
    };
    const QTransform toTarget = LogicalToTarget();
    const qreal pixels = std::max(stretch(toTarget), stretch(toTarget * baseToDevice_));
    // A quarter pixel in logical units under the larger stretch: 4 pixels per unit gives 0.0625
    // units. An infinite or zero stretch gives zero, which still drops points that lie exactly on
    // a line.
    const qreal least = std::isfinite(pixels) && pixels > 0 ? 0.25 / pixels : 0;
    const qreal leastSquared = least * least;
    // From each point kept, the line runs to the farthest of the next few
    // points that leaves every point between within the tolerance: the
    // path drawn then lies within it of every point, and every point of
    // the path drawn within it of the lines given. The few bound the work
    // of each point kept, so thinning stays linear in the points.
    constexpr std::size_t reach = 32;
    // The reservation is capped at 2^20 elements however many points come.
    path.reserve(static_cast<int>(std::min<std::size_t>(points.size(), 1 << 20)));
    path.moveTo(points.front());
    std::size_t kept = 0;
    // Each step moves at least one point, and the last point is always reached, so the first and
    // last points are always kept.
    while (kept + 1 < points.size()) {
        std::size_t end = kept + 1;
        for (std::size_t next = end + 1; next < points.size() && next - kept <= reach; ++next) {
            bool near = true;
            for (std::size_t between = kept + 1; between < next && near; ++between)
                near = squaredDistance(points[between], points[kept], points[next]) <= leastSquared;
            if (!near)
                break;
            end = next;
        }
        path.lineTo(points[end]);
        kept = end;
    }
    if (closed)
        path.closeSubpath();
    return path;
}

void Playback::Figure(const QPainterPath& figure, bool fill, bool stroke)
{
    // The figure's elements are charged through Spend even when it joins the open path instead of
    // being drawn.
    Spend(figure.elementCount());
    if (inPath_) {
        path_.addPath(figure);
        return;
    }
    DrawPath(figure, fill, stroke);
}

void Playback::Rectangle(const QRectF& box)
{
    QPainterPath path;
    // Normalized so a box given with swapped corners draws the same shape.
    path.addRect(box.normalized());
    Figure(path, true, true);
}

void Playback::Ellipse(const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box.normalized());
    Figure(path, true, true);
}

void Playback::RoundRect(const QRectF& box, QSizeF corner)
{
    QPainterPath path;
    // The corner size is the full width and height of the corner ellipse, while Qt takes radii,
    // hence the halves.
    path.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    Figure(path, true, true);
}

void Playback::MoveTo(QPointF point)
{
    state_.Current = point;
    // Inside a path the move starts a new subpath.
    if (inPath_)
        path_.moveTo(point);
}

void Playback::LineTo(QPointF point)
{
    Spend(1);
    if (inPath_) {
        // The first line of an empty path starts from the current point.
        if (path_.elementCount() == 0)
            path_.moveTo(state_.Current);
        path_.lineTo(point);
    } else {
        QPainterPath line(state_.Current);
        line.lineTo(point);
        DrawPath(line, false, true);
    }
    state_.Current = point;
}

void Playback::Arc(const QRectF& box, QPointF start, QPointF end, bool chord, bool pie, bool fromCurrent)
{
    const QRectF r = box.normalized();
    if (r.isEmpty())
        return;
    const QPointF c = r.center();
    // Angles as Qt counts them: anticlockwise on the screen, y downwards.
    const auto angle = [&](QPointF p) {
        // Dividing by the box's sides measures each point's direction on the ellipse stretched to
        // a circle, so the angle is where the ray from the centre meets the arc.
        return std::atan2(-(p.y() - c.y()) / r.height(), (p.x() - c.x()) / r.width()) * 180 / std::numbers::pi;
    };
    const qreal from = angle(start);
    // The sweep is forced into (0, 360] anticlockwise or [-360, 0) clockwise; from 0 to 90 degrees
    // that is 90 or -270, and equal ends draw the whole ellipse.
    qreal sweep = angle(end) - from;
    if (state_.Clockwise) {
        if (sweep >= 0)
            sweep -= 360;
    } else if (sweep <= 0) {
        sweep += 360;
    }
    QPainterPath figure;
    if (pie) {
        // A pie starts at the centre, so arcTo adds the radius to the arc's start and closing adds
        // the radius back.
        figure.moveTo(c);
        figure.arcTo(r, from, sweep);
        figure.closeSubpath();
    } else {
        figure.arcMoveTo(r, from);
        // A figure drawn from the current point gets a line from that point to the arc's start,
        // and the current point moves to the arc's end.
        if (fromCurrent) {
            const QPointF arcStart = figure.currentPosition();
            figure = QPainterPath(state_.Current);
            figure.lineTo(arcStart);
        }
        figure.arcTo(r, from, sweep);
        if (chord)
            figure.closeSubpath();
    }
    if (fromCurrent)
        state_.Current = figure.currentPosition();
    // Only chords and pies are filled; plain arcs are stroked.
    Figure(figure, chord || pie, true);
}

void Playback::Text(QPointF reference, const QString& text, const QRectF* opaqueBox)
{
    const QTransform transform = LogicalToTarget();
    if (!finite(transform) || Spent())
        return;
    // Characters are charged even when only the opaque box is drawn.
    Spend(text.size() * CharacterWork);
    if (opaqueBox != nullptr) {
        UseTransform(transform);
        // The opaque box is filled in logical units under the mapping, before the painter's
        // transform is reset for the text.
        painter_.fillRect(*opaqueBox, state_.BackColor);
    }
    if (text.isEmpty())
        return;
    const bool fromCurrent = state_.TextAlign & TaUpdateCp;
    const QPointF at = transform.map(fromCurrent ? state_.Current : reference);
    // How many target pixels a logical unit is, across and down.
    const qreal down = std::hypot(transform.m21(), transform.m22());
    const qreal across = std::hypot(transform.m11(), transform.m12());
    const Font& font = state_.CurrentFont;
    // A zero height uses 16 logical units.
    const qreal height = font.Height != 0 ? std::abs(font.Height) : 16;
    qreal pixels = height * down;
    // Written with `!` so a NaN size also draws nothing, as does one under a pixel.
    if (!(pixels >= 1) || !std::isfinite(pixels) || down <= 0)
        return;
    pixels = std::min(pixels, MaxFontPixels);
    QFont qfont(font.Face);
    // No face, or one Qt reads as no family (blanks, commas alone), which Qt
    // could not record into a picture: the metafile's usual default.
    if (qfont.families().isEmpty())
        qfont.setFamilies({QStringLiteral("Arial")});
    qfont.setPixelSize(std::max(1, qRound(pixels)));
    // Qt sizes fonts by the character, so the size is scaled by the cell's share: 20 pixels whose
    // cell measures 23 becomes round(400 / 23) = 17.
    if (font.Height > 0) {
        // A positive height is the cell; the character is what is left of
        // it less the internal leading.
        const QFontMetricsF cell(qfont, painter_.device());
        if (cell.height() > 0)
            qfont.setPixelSize(std::max(1, qRound(pixels * pixels / cell.height())));
    }
    // Weights of 600 and above are drawn bold.
    qfont.setBold(font.Weight >= 600);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    const QFontMetricsF metrics(qfont, painter_.device());
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = 0;
    // Centre is tested first by equality since TaCenter holds TaRight's bit.
    if ((state_.TextAlign & TaCenter) == TaCenter)
        x = -width / 2;
    else if (state_.TextAlign & TaRight)
        x = -width;
    // By default the reference point is the top of the text, so the baseline lies an ascent below;
    // bottom alignment raises it by the descent.
    qreal baseline = metrics.ascent();
    if ((state_.TextAlign & TaBaseline) == TaBaseline)
        baseline = 0;
    else if (state_.TextAlign & TaBottom)
        baseline = -metrics.descent();

    // Text is drawn in target units, so only the reference point goes through the mapping; the
    // escapement, in tenths of a degree, is negated because Qt rotates clockwise on a y-down
    // surface.
    painter_.setWorldTransform(base_);
    painter_.translate(at);
    painter_.rotate(-font.Escapement / 10.0);
    // A mapping wider across than down stretches glyphs only horizontally, by a ratio clamped to
    // 0.01 to 100.
    if (down > 0 && std::isfinite(across / down))
        painter_.scale(std::clamp(across / down, 0.01, 100.0), 1);
    painter_.setFont(qfont);
    // The background behind the text is filled only when no opaque box was given.
    if (state_.OpaqueBack && opaqueBox == nullptr)
        painter_.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), state_.BackColor);
    painter_.setPen(state_.TextColor);
    painter_.drawText(QPointF(x, baseline), text);
    // The advance in pixels is turned back to logical units: 50 pixels with across and down both 2
    // moves the current point 25 units.
    if (fromCurrent && across > 0)
        state_.Current.rx() += width * (across / down) / across;
}

void Playback::Image(const QRectF& destination, const QImage& image, const QRectF& source)
{
    const QTransform transform = LogicalToTarget();
    // A zero source side would divide by zero in the scale below.
    if (image.isNull() || source.width() == 0 || source.height() == 0 || !finite(transform) || Spent())
        return;
    // Images cost by their rows.
    Spend(image.height());
    UseTransform(transform);
    painter_.translate(destination.topLeft());
    // Source pixels are scaled to fill the destination box in logical units.
    painter_.scale(destination.width() / source.width(), destination.height() / source.height());
    painter_.drawImage(QPointF(0, 0), image, source);
}

void Playback::PatternFill(const QRectF& destination)
{
    const QTransform transform = LogicalToTarget();
    if (!finite(transform) || Spent())
        return;
    UseTransform(transform);
    painter_.fillRect(destination.normalized(), QtBrush());
}

// The clip is kept in target units, which each caller maps to before combining.
void Playback::CombineClip(const QPainterPath& area, int mode)
{
    // Combining areas costs by their edges; a picture that keeps piling up
    // clip regions runs out of work like one that keeps drawing.
    Spend(area.elementCount() + state_.Clip.elementCount());
    if (Spent())
        return;
    // With no clip yet, every mode acts as a copy except the difference, which subtracts from a
    // square 2e7 wide around the origin taken as the whole surface.
    if (mode == RgnCopy || !state_.Clipped) {
        if (mode == RgnDiff) {
            // What is left of the whole surface.
            QPainterPath whole;
            whole.addRect(QRectF(-1e7, -1e7, 2e7, 2e7));
            state_.Clip = whole.subtracted(area);
        } else {
            state_.Clip = area;
        }
    } else if (mode == RgnAnd) {
        state_.Clip = state_.Clip.intersected(area);
    } else if (mode == RgnOr) {
        state_.Clip = state_.Clip.united(area);
    } else if (mode == RgnXor) {
        // Exclusive or is the union less the overlap.
        state_.Clip = state_.Clip.united(area).subtracted(state_.Clip.intersected(area));
    } else if (mode == RgnDiff) {
        state_.Clip = state_.Clip.subtracted(area);
    } else {
        return;
    }
    state_.Clipped = true;
    ApplyClip();
}

// Returning to the constructor's saved level drops the previous clip; the clip is set under the
// caller's transform because it is in target units, and intersecting keeps any clip the caller
// set.
void Playback::ApplyClip()
{
    painter_.restore();
    painter_.save();
    if (state_.Clipped) {
        painter_.setWorldTransform(base_);
        painter_.setClipPath(state_.Clip, Qt::IntersectClip);
    }
}

void Playback::ClipRect(const QRectF& rect, int mode)
{
    const QTransform transform = LogicalToTarget();
    if (!finite(transform))
        return;
    QPainterPath area;
    area.addRect(rect.normalized());
    // The rectangle goes through the full logical mapping, so a rotated world gives a rotated
    // clip.
    CombineClip(transform.map(area), mode);
}

void Playback::IntersectClip(const QRectF& rect)
{
    ClipRect(rect, RgnAnd);
}

void Playback::ExcludeClip(const QRectF& rect)
{
    ClipRect(rect, RgnDiff);
}

void Playback::ClipRegion(const std::vector<QRectF>& rects, int mode)
{
    // An empty region copied in removes the clip altogether.
    if (rects.empty() && mode == RgnCopy) {
        state_.Clipped = false;
        state_.Clip = QPainterPath();
        ApplyClip();
        return;
    }
    QPainterPath area;
    for (const QRectF& rect : rects)
        area.addRect(rect.normalized());
    // Region rectangles are in reference units and so take only the reference-to-target mapping;
    // simplifying merges overlapping rectangles into one outline.
    CombineClip(referenceToTarget_.map(area.simplified()), mode);
}

void Playback::SelectClipPath(int mode)
{
    const QTransform transform = LogicalToTarget();
    // The path is used whether or not it was closed off, then always discarded.
    if (pathDone_ && finite(transform)) {
        QPainterPath area = path_;
        area.setFillRule(state_.FillRule);
        CombineClip(transform.map(area), mode);
    }
    AbortPath();
}

void Playback::BeginPath()
{
    path_ = QPainterPath();
    inPath_ = true;
    // FillPath and StrokePath draw only once inPath_ is cleared while pathDone_ still holds;
    // AbortPath clears both.
    pathDone_ = true;
}

void Playback::CloseFigure()
{
    if (inPath_)
        path_.closeSubpath();
}

void Playback::AbortPath()
{
    path_ = QPainterPath();
    inPath_ = false;
    pathDone_ = false;
}

void Playback::FillPath(bool stroke)
{
    // The path is drawn filled, stroked too when asked, then discarded either way.
    if (pathDone_ && !inPath_)
        DrawPath(path_, true, stroke);
    AbortPath();
}

void Playback::StrokePath()
{
    if (pathDone_ && !inPath_)
        DrawPath(path_, false, true);
    AbortPath();
}

}  // namespace metafile
