// Enhanced metafile records.

#include "metafile_players.h"

#include "byte_view.h"
#include "metafile_playback.h"

#include "platform/cp949.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace metafile;

namespace {

// Record type numbers that play recognises; a record of any other type is passed over.
enum : std::uint32_t {
    EmrPolyBezier = 2, EmrPolygon = 3, EmrPolyline = 4, EmrPolyBezierTo = 5, EmrPolylineTo = 6,
    EmrPolyPolyline = 7, EmrPolyPolygon = 8, EmrSetWindowExtEx = 9, EmrSetWindowOrgEx = 10,
    EmrSetViewportExtEx = 11, EmrSetViewportOrgEx = 12, EmrEof = 14, EmrSetMapMode = 17, EmrSetBkMode = 18,
    EmrSetPolyFillMode = 19, EmrSetTextAlign = 22, EmrSetTextColor = 24, EmrSetBkColor = 25, EmrMoveToEx = 27,
    EmrExcludeClipRect = 29, EmrIntersectClipRect = 30, EmrScaleViewportExtEx = 31, EmrScaleWindowExtEx = 32,
    EmrSaveDc = 33, EmrRestoreDc = 34, EmrSetWorldTransform = 35, EmrModifyWorldTransform = 36,
    EmrSelectObject = 37, EmrCreatePen = 38, EmrCreateBrushIndirect = 39, EmrDeleteObject = 40,
    EmrEllipse = 42, EmrRectangle = 43, EmrRoundRect = 44, EmrArc = 45, EmrChord = 46, EmrPie = 47,
    EmrCreatePalette = 49, EmrLineTo = 54, EmrArcTo = 55, EmrSetArcDirection = 57, EmrBeginPath = 59,
    EmrEndPath = 60, EmrCloseFigure = 61, EmrFillPath = 62, EmrStrokeAndFillPath = 63, EmrStrokePath = 64,
    EmrSelectClipPath = 67, EmrAbortPath = 68, EmrExtSelectClipRgn = 75, EmrBitBlt = 76, EmrStretchBlt = 77,
    EmrStretchDiBits = 81, EmrExtCreateFontIndirectW = 82, EmrExtTextOutA = 83, EmrExtTextOutW = 84,
    EmrPolyBezier16 = 85, EmrPolygon16 = 86, EmrPolyline16 = 87, EmrPolyBezierTo16 = 88, EmrPolylineTo16 = 89,
    EmrPolyPolyline16 = 90, EmrPolyPolygon16 = 91, EmrCreateMonoBrush = 93, EmrCreateDibPatternBrushPt = 94,
    EmrExtCreatePen = 95,
};

// Option bit of a text record asking for its rectangle to be filled behind the text.
constexpr std::uint32_t EtoOpaque = 0x2;
// Upper bound on the rectangles taken from one clip region record, however many it claims.
constexpr qint64 MaxClipRects = 4096;

// Reads the fields of one record and turns them into calls on the playback. Offsets count from the
// record's start, where the type and size take bytes 0 to 7, so fields begin at 8.
class EnhancedRecords {
public:
    EnhancedRecords(Playback& playback, const ByteView& record) : dc_(playback), r_(record) {}

    void play(std::uint32_t type);

private:
    // Each reader goes through ByteView, so a field past the record's end reads as 0 rather than
    // outside it.
    qint32 i32(qint64 at) const { return r_.at<std::int32_t>(at); }
    std::uint32_t u32(qint64 at) const { return r_.at<std::uint32_t>(at); }
    QPointF point(qint64 at) const { return QPointF(i32(at), i32(at + 4)); }
    QRectF box(qint64 at) const { return QRectF(point(at), point(at + 8)); }

    // `count` points from `at`, each of two Int32 or, with `small`, two
    // Int16; none when they do not all lie in the record.
    std::vector<QPointF> points(qint64 at, qint64 count, bool small) const
    {
        // Three Int16 points need 12 bytes and three Int32 points need 24. The whole run is
        // checked at once, so a short record gives no points instead of a partial list.
        const qint64 size = small ? 4 : 8;
        if (count < 0 || !r_.has(at, count * size))
            return {};
        std::vector<QPointF> result;
        result.reserve(static_cast<std::size_t>(count));
        for (qint64 i = 0; i < count; ++i) {
            const qint64 p = at + i * size;
            result.emplace_back(small ? QPointF(r_.at<std::int16_t>(p), r_.at<std::int16_t>(p + 2)) : point(p));
        }
        return result;
    }

    void poly(std::uint32_t kind, bool small);
    void polyPoly(bool closed, bool small);
    void text(bool wide);
    void blit(std::uint32_t type);
    void clipRegion();
    void extPen();

    Playback& dc_;
    ByteView r_;
};

// Cubic Bezier pieces after a start point: three points each.
void addBeziers(QPainterPath& path, const std::vector<QPointF>& points, std::size_t from)
{
    // Pieces are taken three points at a time, and leftovers are dropped: seven points from index
    // 1 give two pieces (1-3 and 4-6).
    for (std::size_t i = from; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
}

void EnhancedRecords::poly(std::uint32_t kind, bool small)
{
    // The point count sits at 24, after the bounding box at 8, and the points follow at 28. An
    // empty or short list draws nothing.
    const std::vector<QPointF> list = points(28, u32(24), small);
    if (list.empty())
        return;
    switch (kind) {
    case EmrPolygon:
        dc_.Figure(dc_.Lines(list, true), true, true);
        break;
    case EmrPolyline:
        dc_.Figure(dc_.Lines(list, false), false, true);
        break;
    case EmrPolyBezier: {
        QPainterPath path(list.front());
        addBeziers(path, list, 1);
        dc_.Figure(path, false, true);
        break;
    }
    case EmrPolylineTo:
        for (const QPointF& p : list)
            dc_.LineTo(p);
        break;
    case EmrPolyBezierTo: {
        // The "To" variant starts at the current position and moves it to the last piece's end, so
        // later LineTo records continue from there.
        QPainterPath path(dc_.Dc().Current);
        addBeziers(path, list, 0);
        dc_.Figure(path, false, true);
        dc_.Dc().Current = path.currentPosition();
        break;
    }
    default:
        break;
    }
}

void EnhancedRecords::polyPoly(bool closed, bool small)
{
    // The layout is the polygon count at 24, the total point count at 28, one count per polygon
    // from 32, then all the points after that table.
    const qint64 polygons = u32(24);
    const qint64 total = u32(28);
    if (!r_.has(32, polygons * 4))
        return;
    const std::vector<QPointF> list = points(32 + polygons * 4, total, small);
    // Every promised point must be present before any polygon is built.
    if (static_cast<qint64>(list.size()) != total)
        return;
    QPainterPath path;
    qint64 next = 0;
    for (qint64 i = 0; i < polygons; ++i) {
        const qint64 count = u32(32 + i * 4);
        // A polygon claiming more points than remain ends the loop, and the figure is still drawn
        // with the polygons already gathered.
        if (count > total - next)
            break;
        const std::vector<QPointF> piece(list.begin() + next, list.begin() + next + count);
        path.addPath(dc_.Lines(piece, closed));
        next += count;
    }
    dc_.Figure(path, closed, true);
}

void EnhancedRecords::text(bool wide)
{
    // The reference point is at 36, the character count at 44, the string's offset at 48 (from the
    // record's start) and the options at 52. The opaque rectangle follows at 56.
    const QPointF reference = point(36);
    const qint64 chars = u32(44);
    const qint64 at = u32(48);
    const std::uint32_t options = u32(52);
    QString string;
    if (wide) {
        if (!r_.has(at, chars * 2))
            return;
        string.resize(static_cast<qsizetype>(chars));
        for (qint64 i = 0; i < chars; ++i)
            string[static_cast<qsizetype>(i)] = QChar(r_.at<std::uint16_t>(at + 2 * i));
    } else {
        if (!r_.has(at, chars))
            return;
        // Narrow strings are decoded as CP949.
        string = platform::fromCp949(r_.part(at, chars).bytes());
    }
    const QRectF opaque = box(56);
    dc_.Text(reference, string, (options & EtoOpaque) ? &opaque : nullptr);
}

void EnhancedRecords::blit(std::uint32_t type)
{
    QRectF destination, source;
    std::uint32_t infoAt = 0, infoSize = 0, bitsAt = 0, bitsSize = 0;
    // StretchDIBits keeps the destination's origin at 24 and its size at 72, and the full source
    // rectangle at 32. The blit records keep the destination as x, y, width, height from 24 and
    // the source origin at 44, with the bitmap fields from 84. StretchBlt adds its own source size
    // at 100.
    if (type == EmrStretchDiBits) {
        destination = QRectF(i32(24), i32(28), i32(72), i32(76));
        source = QRectF(i32(32), i32(36), i32(40), i32(44));
        infoAt = u32(48), infoSize = u32(52), bitsAt = u32(56), bitsSize = u32(60);
    } else {
        destination = QRectF(i32(24), i32(28), i32(32), i32(36));
        source = QRectF(i32(44), i32(48), destination.width(), destination.height());
        infoAt = u32(84), infoSize = u32(88), bitsAt = u32(92), bitsSize = u32(96);
        if (type == EmrStretchBlt)
            source.setSize(QSizeF(i32(100), i32(104)));
    }
    // Without bitmap information, the destination is filled with the pattern alone.
    if (infoSize == 0) {
        dc_.PatternFill(destination);
        return;
    }
    const QImage image = DecodeDib(r_.part(infoAt, infoSize), r_.part(bitsAt, bitsSize));
    if (image.isNull())
        return;
    // Device-independent bitmaps count their rows from the bottom unless
    // their height is negative.
    if (type == EmrStretchDiBits && r_.at<std::int32_t>(infoAt + 8) > 0 && r_.at<std::uint32_t>(infoAt) != 12)
        source.moveTop(image.height() - source.top() - source.height());
    dc_.Image(destination, image, source);
}

void EnhancedRecords::clipRegion()
{
    // The region data begins at 16 with a 32-byte header holding the rectangle count at 24, and
    // the 16-byte rectangles follow from 48. The count is limited to what fits: a size of 96
    // allows (96 - 32) / 16 = 4.
    const qint64 size = u32(8);
    const int mode = static_cast<int>(u32(12));
    std::vector<QRectF> rects;
    if (size >= 32 && r_.has(16, size)) {
        const qint64 count = std::min<qint64>(u32(16 + 8), (size - 32) / 16);
        for (qint64 i = 0; i < std::min(count, MaxClipRects); ++i)
            rects.push_back(box(48 + i * 16));
    }
    // A region too short to hold its header still reaches ClipRegion, with no rectangles and the
    // record's mode.
    dc_.ClipRegion(rects, mode);
}


// The style is at 28, the width at 32, the brush style at 36 and the colour at 40. The pen is
// stored under the handle at 8.
void EnhancedRecords::extPen()
{
    Pen pen;
    pen.Style = static_cast<int>(u32(28));
    pen.Width = u32(32);
    pen.Null = u32(36) == 1;  // a hollow brush draws no line
    pen.Color = ColorRef(u32(40));
    dc_.Store(u32(8), pen);
}

void EnhancedRecords::play(std::uint32_t type)
{
    // Most setters below write straight into the current state through this reference.
    State& s = dc_.Dc();
    switch (type) {
    case EmrPolyBezier: case EmrPolygon: case EmrPolyline: case EmrPolyBezierTo: case EmrPolylineTo:
        poly(type, false);
        break;
    case EmrPolyBezier16: case EmrPolygon16: case EmrPolyline16: case EmrPolyBezierTo16: case EmrPolylineTo16:
        // The 16-bit kinds are numbered in the same order as the 32-bit ones, 83 higher, so
        // Polyline16 (87) plays as Polyline (4).
        poly(type - (EmrPolyBezier16 - EmrPolyBezier), true);
        break;
    case EmrPolyPolyline: polyPoly(false, false); break;
    case EmrPolyPolygon: polyPoly(true, false); break;
    case EmrPolyPolyline16: polyPoly(false, true); break;
    case EmrPolyPolygon16: polyPoly(true, true); break;
    case EmrSetWindowExtEx: dc_.SetWindowExt(QSizeF(i32(8), i32(12))); break;
    case EmrSetWindowOrgEx: dc_.SetWindowOrg(point(8)); break;
    case EmrSetViewportExtEx: dc_.SetViewportExt(QSizeF(i32(8), i32(12))); break;
    case EmrSetViewportOrgEx: dc_.SetViewportOrg(point(8)); break;
    case EmrScaleWindowExtEx:
    case EmrScaleViewportExtEx: {
        // A zero denominator leaves the extent unchanged. Otherwise each axis becomes old times
        // numerator over denominator: 1000 scaled by 1/2 gives 500.
        if (i32(12) == 0 || i32(20) == 0)
            break;
        const QSizeF old = type == EmrScaleWindowExtEx ? s.WindowExt : s.ViewportExt;
        const QSizeF scaled(old.width() * i32(8) / i32(12), old.height() * i32(16) / i32(20));
        type == EmrScaleWindowExtEx ? dc_.SetWindowExt(scaled) : dc_.SetViewportExt(scaled);
        break;
    }
    case EmrSetMapMode: dc_.SetMapMode(i32(8)); break;
    // Mode 2 is opaque and anything else transparent. Below, fill mode 2 is winding and arc
    // direction 2 clockwise.
    case EmrSetBkMode: s.OpaqueBack = u32(8) == 2; break;
    case EmrSetPolyFillMode: s.FillRule = u32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
    case EmrSetTextAlign: s.TextAlign = static_cast<int>(u32(8)); break;
    case EmrSetTextColor: s.TextColor = ColorRef(u32(8)); break;
    case EmrSetBkColor: s.BackColor = ColorRef(u32(8)); break;
    case EmrSetArcDirection: s.Clockwise = u32(8) == 2; break;
    case EmrMoveToEx: dc_.MoveTo(point(8)); break;
    case EmrLineTo: dc_.LineTo(point(8)); break;
    case EmrExcludeClipRect: dc_.ExcludeClip(box(8)); break;
    case EmrIntersectClipRect: dc_.IntersectClip(box(8)); break;
    case EmrSaveDc: dc_.Save(); break;
    case EmrRestoreDc: dc_.Restore(i32(8)); break;
    case EmrSetWorldTransform:
    case EmrModifyWorldTransform: {
        // Six floats at 8 form the matrix. Mode 1 resets it, 2 applies the new one before the
        // current, 3 after it, and 4 replaces it. SetWorldTransform has no mode field and always
        // replaces. An unknown mode changes nothing.
        const auto f = [&](qint64 at) { return static_cast<qreal>(r_.at<float>(at)); };
        const QTransform xform(f(8), f(12), f(16), f(20), f(24), f(28));
        const std::uint32_t mode = type == EmrSetWorldTransform ? 4 : u32(32);
        if (mode == 1)
            s.World = QTransform();
        else if (mode == 2)
            s.World = xform * s.World;
        else if (mode == 3)
            s.World = s.World * xform;
        else if (mode == 4)
            s.World = xform;
        break;
    }
    case EmrSelectObject: dc_.Select(u32(8)); break;
    case EmrDeleteObject: dc_.Delete(u32(8)); break;
    case EmrCreatePen:
        // The style is at 12, the width at 16 and the colour at 24. This pen always draws.
        dc_.Store(u32(8), Pen{false, ColorRef(u32(24)), static_cast<int>(u32(12)), static_cast<qreal>(i32(16))});
        break;
    case EmrExtCreatePen: extPen(); break;
    case EmrCreateBrushIndirect: {
        const std::uint32_t style = u32(12);
        // Style 1 is hollow, and style 2 is hatched with its hatch index at 20. Other styles get
        // -1.
        Brush brush{style == 1, ColorRef(u32(16)), style == 2 ? static_cast<int>(u32(20)) : -1};
        dc_.Store(u32(8), brush);
        break;
    }
    case EmrCreatePalette: case EmrCreateMonoBrush: case EmrCreateDibPatternBrushPt:
        // These objects are not drawn with, but storing an entry fills their handle, so later
        // selections and deletions of that handle find one.
        dc_.Store(u32(8), Other{});
        break;
    case EmrExtCreateFontIndirectW: dc_.Store(u32(8), ReadLogFont(r_, 12, true)); break;
    case EmrEllipse: dc_.Ellipse(box(8)); break;
    case EmrRectangle: dc_.Rectangle(box(8)); break;
    case EmrRoundRect: dc_.RoundRect(box(8), QSizeF(i32(24), i32(28))); break;
    case EmrArc: dc_.Arc(box(8), point(24), point(32), false, false); break;
    case EmrArcTo: dc_.Arc(box(8), point(24), point(32), false, false, true); break;
    case EmrChord: dc_.Arc(box(8), point(24), point(32), true, false); break;
    case EmrPie: dc_.Arc(box(8), point(24), point(32), false, true); break;
    case EmrBeginPath: dc_.BeginPath(); break;
    case EmrEndPath: dc_.EndPath(); break;
    case EmrCloseFigure: dc_.CloseFigure(); break;
    case EmrFillPath: dc_.FillPath(false); break;
    case EmrStrokeAndFillPath: dc_.FillPath(true); break;
    case EmrStrokePath: dc_.StrokePath(); break;
    case EmrSelectClipPath: dc_.SelectClipPath(i32(8)); break;
    case EmrAbortPath: dc_.AbortPath(); break;
    case EmrExtSelectClipRgn: clipRegion(); break;
    case EmrBitBlt: case EmrStretchBlt: case EmrStretchDiBits: blit(type); break;
    case EmrExtTextOutA: text(false); break;
    case EmrExtTextOutW: text(true); break;
    default:
        break;
    }
}

}  // namespace

// The header's device pixels per millimetre give the scale, with 96 / 25.4 (about 3.78) when its
// sizes are not positive. The vertical scale falls back to the horizontal one.
void PlayEnhancedRecords(QPainter& painter, const ByteView& file, const MetafileHeader& header, const QRectF& target)
{
    // The frame, in hundredths of a millimetre, is where the picture lies on
    // its reference device; the target receives the frame.
    const qreal perMM = header.DeviceMillimetres.width() > 0 && header.DevicePixels.width() > 0
                            ? static_cast<qreal>(header.DevicePixels.width()) / header.DeviceMillimetres.width()
                            : 96 / 25.4;
    const qreal perMMDown = header.DeviceMillimetres.height() > 0 && header.DevicePixels.height() > 0
                                ? static_cast<qreal>(header.DevicePixels.height()) / header.DeviceMillimetres.height()
                                : perMM;
    // The frame is in hundredths of a millimetre. A frame 2540 wide at 96 / 25.4 becomes 96
    // reference pixels.
    QRectF frame(header.Frame.left() * perMM / 100, header.Frame.top() * perMMDown / 100,
                 (qreal(header.Frame.right()) - header.Frame.left()) * perMM / 100,
                 (qreal(header.Frame.bottom()) - header.Frame.top()) * perMMDown / 100);
    // Bounds are inclusive, hence the added pixel.
    if (!(frame.width() > 0) || !(frame.height() > 0))
        frame = QRectF(header.Bounds.left(), header.Bounds.top(), qreal(header.Bounds.right()) - header.Bounds.left() + 1,
                       qreal(header.Bounds.bottom()) - header.Bounds.top() + 1);
    if (!(frame.width() > 0) || !(frame.height() > 0) || target.isEmpty())
        return;
    // Moves the frame's corner to the origin, scales it to the target's size, then moves it onto
    // the target.
    const QTransform referenceToTarget = QTransform::fromTranslate(-frame.left(), -frame.top()) *
                                         QTransform::fromScale(target.width() / frame.width(),
                                                               target.height() / frame.height()) *
                                         QTransform::fromTranslate(target.left(), target.top());
    Playback playback(painter, referenceToTarget, perMM, static_cast<int>(header.Handles));
    qint64 at = 0;
    // Each played record spends one unit, and playback stops once Spent reports true.
    while (!playback.Spent() && file.has(at, 8)) {
        const std::uint32_t type = file.at<std::uint32_t>(at);
        const std::uint32_t size = file.at<std::uint32_t>(at + 4);
        // A size under 8 would never move `at` forward.
        if (size < 8 || !file.has(at, size))
            break;  // a record that does not fit: the rest cannot be trusted
        // End-of-file ends playback even when bytes remain after it.
        if (type == EmrEof)
            break;
        EnhancedRecords(playback, file.part(at, size)).play(type);
        playback.Spend(1);
        at += size;
    }
}
