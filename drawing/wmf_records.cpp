// Windows metafile records (16-bit coordinates, parameters in words).

#include "metafile_players.h"

#include "byte_view.h"
#include "metafile_playback.h"

#include "platform/cp949.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace metafile;

namespace {

// Record function numbers as they appear in the low word after each record's size; any function
// not listed here is skipped by play.
enum : std::uint16_t {
    MetaEof = 0x0000, MetaSaveDc = 0x001E, MetaSetBkMode = 0x0102, MetaSetMapMode = 0x0103,
    MetaSetPolyFillMode = 0x0106, MetaRestoreDc = 0x0127, MetaSelectObject = 0x012D, MetaSetTextAlign = 0x012E,
    MetaDeleteObject = 0x01F0, MetaSetBkColor = 0x0201, MetaSetTextColor = 0x0209, MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C, MetaSetViewportOrg = 0x020D, MetaSetViewportExt = 0x020E,
    MetaOffsetWindowOrg = 0x020F, MetaLineTo = 0x0213, MetaMoveTo = 0x0214, MetaExcludeClipRect = 0x0415,
    MetaIntersectClipRect = 0x0416, MetaEllipse = 0x0418, MetaRectangle = 0x041B, MetaRoundRect = 0x061C,
    MetaArc = 0x0817, MetaPie = 0x081A, MetaChord = 0x0830, MetaPolygon = 0x0324, MetaPolyline = 0x0325,
    MetaPolyPolygon = 0x0538, MetaCreatePenIndirect = 0x02FA, MetaCreateBrushIndirect = 0x02FC,
    MetaCreateFontIndirect = 0x02FB, MetaCreatePalette = 0x00F7, MetaCreatePatternBrush = 0x01F9,
    MetaDibCreatePatternBrush = 0x0142, MetaCreateRegion = 0x06FF, MetaTextOut = 0x0521,
    MetaExtTextOut = 0x0A32, MetaDibBitBlt = 0x0940, MetaDibStretchBlt = 0x0B41, MetaStretchDib = 0x0F43,
};

// Option bits of the extended text record: either bit means a rectangle comes before the string,
// but only the opaque bit passes it on to be filled.
constexpr std::uint16_t EtoOpaque = 0x2, EtoClipped = 0x4;

// Plays one record against the shared Playback; a new instance is made per record, so nothing
// carries between records except through the Playback.
class WindowsRecords {
public:
    WindowsRecords(Playback& playback, const ByteView& record) : dc_(playback), r_(record) {}

    void play(std::uint16_t function);

private:
    // The n-th word of the parameters, after the record's size and function.
    qint16 w(qint64 n) const { return r_.at<std::int16_t>(6 + 2 * n); }
    // Word n sits at byte 6 + 2n, past the 4-byte size and 2-byte function; dword reads two words
    // from there.
    std::uint16_t uw(qint64 n) const { return r_.at<std::uint16_t>(6 + 2 * n); }
    std::uint32_t dword(qint64 n) const { return r_.at<std::uint32_t>(6 + 2 * n); }
    // Rectangles are stored bottom, right, top, left from word n.
    QRectF box(qint64 n) const { return QRectF(QPointF(w(n + 3), w(n + 2)), QPointF(w(n + 1), w(n))); }

    // Reads `count` points of two words each, x before y, from word `firstWord`; a negative count
    // or one that runs past the record gives an empty list.
    std::vector<QPointF> points(qint64 firstWord, qint64 count) const
    {
        if (count < 0 || !r_.has(6 + 2 * firstWord, count * 4))
            return {};
        std::vector<QPointF> result;
        result.reserve(static_cast<std::size_t>(count));
        for (qint64 i = 0; i < count; ++i)
            result.emplace_back(w(firstWord + 2 * i), w(firstWord + 2 * i + 1));
        return result;
    }

    // An empty list draws nothing, so a truncated point array leaves no figure.
    void figure(const std::vector<QPointF>& list, bool closed);
    void polyPolygon();
    void text(QPointF at, qint64 stringAt, qint64 length, const QRectF* opaque);
    void extTextOut();
    void blit(std::uint16_t function);

    Playback& dc_;
    ByteView r_;
};

void WindowsRecords::figure(const std::vector<QPointF>& list, bool closed)
{
    if (!list.empty())
        dc_.Figure(dc_.Lines(list, closed), closed, true);
}

// Word 0 is the polygon count, then one word per polygon with its point count, then all points;
// for counts 3 and 4 the points start at word 3 and word 9.
void WindowsRecords::polyPolygon()
{
    const qint64 polygons = uw(0);
    // The count words start at byte 8 and must all be in the record before any is read.
    if (!r_.has(8, polygons * 2))
        return;
    qint64 next = 1 + polygons;
    QPainterPath path;
    for (qint64 i = 0; i < polygons; ++i) {
        const qint64 count = uw(1 + i);
        const std::vector<QPointF> list = points(next, count);
        // A zero count or points running past the record end the loop; the polygons already
        // gathered are still drawn as one path.
        if (list.empty())
            break;
        path.addPath(dc_.Lines(list, true));
        next += 2 * count;
    }
    dc_.Figure(path, true, true);
}

// Texts of Windows metafiles are in the code page of their fonts, which is
// 949 for the Korean clip art they come from.
void WindowsRecords::text(QPointF at, qint64 stringAt, qint64 length, const QRectF* opaque)
{
    // The string must lie wholly inside the record, else nothing is drawn.
    if (length < 0 || !r_.has(stringAt, length))
        return;
    dc_.Text(at, platform::fromCp949(r_.part(stringAt, length).bytes()), opaque);
}

// Coordinates are stored y first: word 0 is y, word 1 x, word 2 the length, word 3 the options.
void WindowsRecords::extTextOut()
{
    const QPointF at(w(1), w(0));
    const qint64 length = w(2);
    const std::uint16_t options = uw(3);
    qint64 stringAt = 6 + 8;
    QRectF opaque;
    // With a rectangle the string moves from byte 14 to byte 22, even when only clipping is asked
    // for.
    if (options & (EtoOpaque | EtoClipped)) {
        opaque = QRectF(QPointF(w(4), w(5)), QPointF(w(6), w(7)));
        stringAt += 8;
    }
    text(at, stringAt, length, (options & EtoOpaque) ? &opaque : nullptr);
}


// The three bitmap records place their rectangles at different words, and each stores y before x
// and height before width.
void WindowsRecords::blit(std::uint16_t function)
{
    QRectF destination, source;
    qint64 dibAt = 0;
    const qint64 bytes = r_.size();
    if (function == MetaStretchDib) {
        source = QRectF(w(6), w(5), w(4), w(3));
        destination = QRectF(w(10), w(9), w(8), w(7));
        dibAt = 6 + 22;
    } else if (function == MetaDibStretchBlt) {
        // A stretch record of exactly 28 bytes carries no bitmap and fills the destination with
        // the current brush instead.
        if (bytes == 6 + 2 * 11) {  // no bitmap: the brush over the destination
            dc_.PatternFill(QRectF(w(10), w(9), w(8), w(7)));
            return;
        }
        source = QRectF(w(5), w(4), w(3), w(2));
        destination = QRectF(w(9), w(8), w(7), w(6));
        dibAt = 6 + 20;
    } else {  // DIBBITBLT
        if (bytes == 6 + 2 * 9) {
            dc_.PatternFill(QRectF(w(8), w(7), w(6), w(5)));
            return;
        }
        destination = QRectF(w(7), w(6), w(5), w(4));
        // This record has no source extent, so the source takes the destination's size.
        source = QRectF(w(3), w(2), destination.width(), destination.height());
        dibAt = 6 + 16;
    }
    const ByteView dib = r_.part(dibAt, bytes - dibAt);
    const QImage image = DecodePackedDib(dib);
    if (image.isNull())
        return;
    // A header other than the 12-byte core one with a positive height stores rows bottom-up, so
    // the source rectangle is flipped against the image's top.
    if (dib.at<std::uint32_t>(0) != 12 && dib.at<std::int32_t>(8) > 0)
        source.moveTop(image.height() - source.top() - source.height());
    dc_.Image(destination, image, source);
}

void WindowsRecords::play(std::uint16_t function)
{
    State& s = dc_.Dc();
    switch (function) {
    case MetaSaveDc: dc_.Save(); break;
    case MetaRestoreDc: dc_.Restore(w(0)); break;
    // Only the value 2 makes the background opaque, and only 2 selects the winding fill rule
    // below.
    case MetaSetBkMode: s.OpaqueBack = uw(0) == 2; break;
    case MetaSetMapMode: dc_.SetMapMode(uw(0)); break;
    case MetaSetPolyFillMode: s.FillRule = uw(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
    case MetaSetTextAlign: s.TextAlign = uw(0); break;
    case MetaSetBkColor: s.BackColor = ColorRef(dword(0)); break;
    case MetaSetTextColor: s.TextColor = ColorRef(dword(0)); break;
    case MetaSetWindowOrg: dc_.SetWindowOrg(QPointF(w(1), w(0))); break;
    case MetaSetWindowExt: dc_.SetWindowExt(QSizeF(w(1), w(0))); break;
    // The offset is added to the window origin kept in the state, not to the viewport.
    case MetaOffsetWindowOrg: dc_.SetWindowOrg(s.WindowOrg + QPointF(w(1), w(0))); break;
    // The viewport is the target the picture is drawn over: the records
    // place the picture inside its window, the caller places the window.
    case MetaSetViewportOrg: case MetaSetViewportExt: break;
    case MetaLineTo: dc_.LineTo(QPointF(w(1), w(0))); break;
    case MetaMoveTo: dc_.MoveTo(QPointF(w(1), w(0))); break;
    case MetaExcludeClipRect: dc_.ExcludeClip(box(0)); break;
    case MetaIntersectClipRect: dc_.IntersectClip(box(0)); break;
    case MetaEllipse: dc_.Ellipse(box(0)); break;
    case MetaRectangle: dc_.Rectangle(box(0)); break;
    case MetaRoundRect: dc_.RoundRect(box(2), QSizeF(w(1), w(0))); break;
    case MetaArc: case MetaPie: case MetaChord:
        dc_.Arc(box(4), QPointF(w(3), w(2)), QPointF(w(1), w(0)), function == MetaChord, function == MetaPie);
        break;
    case MetaPolygon: figure(points(1, uw(0)), true); break;
    case MetaPolyline: figure(points(1, uw(0)), false); break;
    case MetaPolyPolygon: polyPolygon(); break;
    case MetaSelectObject: dc_.Select(uw(0)); break;
    case MetaDeleteObject: dc_.Delete(uw(0)); break;
    case MetaCreatePenIndirect:
        // The colour is read at byte 12, after the style word and the two width words; only word 1
        // gives the width.
        dc_.StoreInFreeSlot(Pen{false, ColorRef(r_.at<std::uint32_t>(12)), uw(0), static_cast<qreal>(w(1))});
        break;
    case MetaCreateBrushIndirect: {
        const std::uint16_t style = uw(0);
        // Only style 2 passes word 3 on; every other style passes -1.
        dc_.StoreInFreeSlot(Brush{style == 1, ColorRef(dword(1)), style == 2 ? static_cast<int>(uw(3)) : -1});
        break;
    }
    case MetaCreateFontIndirect: dc_.StoreInFreeSlot(ReadLogFont(r_, 6, false)); break;
    // Objects that are not played still take a slot, so the indexes that later select and delete
    // records name stay aligned with the file's own numbering.
    case MetaCreatePalette: case MetaCreatePatternBrush: case MetaDibCreatePatternBrush: case MetaCreateRegion:
        dc_.StoreInFreeSlot(Other{});
        break;
    case MetaTextOut: {
        const qint64 length = w(0);
        // The string is padded to an even length, so y and x follow it: a length of 5 pads to 6,
        // putting y at word 4 and x at word 5.
        const qint64 padded = length + (length & 1);
        if (length < 0)
            break;
        const qint64 after = 1 + padded / 2;
        text(QPointF(w(after + 1), w(after)), 8, length, nullptr);
        break;
    }
    case MetaExtTextOut: extTextOut(); break;
    case MetaDibBitBlt: case MetaDibStretchBlt: case MetaStretchDib: blit(function); break;
    default:
        break;
    }
}

}  // namespace

void PlayWindowsRecords(QPainter& painter, const ByteView& file, const MetafileHeader& header, const QRectF& target)
{
    if (target.isEmpty())
        return;
    // The picture's window is mapped onto the target: the placeable box to
    // begin with, until the records set a window of their own.
    Playback playback(painter, QTransform(), 96 / 25.4, header.Objects);
    // The window maps onto the target through the anisotropic mode, so the records' own viewport
    // records are ignored.
    playback.SetMapMode(8);  // MM_ANISOTROPIC
    playback.SetViewportOrg(target.topLeft());
    playback.SetViewportExt(target.size());
    // A placeable header with a zero-sized box leaves the window unset, since mapping from it
    // would divide by zero.
    if (header.Kind == MetafileHeader::Form::Placeable && header.Box.width() != 0 && header.Box.height() != 0) {
        playback.SetWindowOrg(header.Box.topLeft());
        playback.SetWindowExt(header.Box.size());
    }
    qint64 at = header.RecordsAt;
    while (!playback.Spent() && file.has(at, 6)) {
        // Sizes are counted in words, so they are doubled into bytes.
        const qint64 size = qint64{file.at<std::uint32_t>(at)} * 2;
        const std::uint16_t function = file.at<std::uint16_t>(at + 4);
        // A size under 6 would also stop the loop from advancing.
        if (size < 6 || !file.has(at, size))
            break;  // a record that does not fit: the rest cannot be trusted
        if (function == MetaEof)
            break;
        WindowsRecords(playback, file.part(at, size)).play(function);
        // Each record is charged one step, and the loop ends once Spent() reports true.
        playback.Spend(1);
        at += size;
    }
}
