#include "polyline_metafile.h"

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

constexpr std::uint32_t EmrHeader = 1;
constexpr std::uint32_t EmrPolyline = 4;
constexpr std::uint32_t EmrPolyPolyline = 7;
constexpr std::uint32_t EmrEof = 14;
constexpr std::uint32_t EmrSelectObject = 37;
constexpr std::uint32_t EmrCreatePen = 38;
constexpr std::uint32_t EnhancedSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t EnhancedVersion = 0x10000;
constexpr std::uint32_t PsSolid = 0;
constexpr std::uint32_t HeaderSize = 88;
constexpr std::uint32_t PenSlot = 1;  // slot 0 stands for the metafile itself
// The reference device: ten pixels to the millimetre across an A4 sheet.
constexpr std::int32_t PixelsPerMM = 10;
constexpr std::int32_t DeviceWidthMM = 210, DeviceHeightMM = 297;

class Records {
public:
    void u32(std::uint32_t value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        data_.append(bytes, 4);
    }
    void i32(std::int64_t value) { u32(static_cast<std::uint32_t>(value)); }
    void u16(std::uint16_t value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        data_.append(bytes, 2);
    }
    // A rectangle: left, top, right, bottom.
    void box(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
    {
        i32(left);
        i32(top);
        i32(right);
        i32(bottom);
    }
    void reserve(qsizetype size) { data_.reserve(size); }
    QByteArray& data() { return data_; }

private:
    QByteArray data_;
};

// A line between two points, the same whichever way it is drawn.
struct Line {
    QPoint From, To;

    Line(QPoint a, QPoint b) : From(a), To(b)
    {
        if (std::pair(b.x(), b.y()) < std::pair(a.x(), a.y()))
            std::swap(From, To);
    }
    bool operator==(const Line&) const = default;
};

struct LineHash {
    std::size_t operator()(const Line& line) const
    {
        const auto pack = [](QPoint p) {
            return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x())) << 32) |
                   static_cast<std::uint32_t>(p.y());
        };
        return std::hash<std::uint64_t>{}(pack(line.From) * 0x9E3779B97F4A7C15ULL ^ pack(line.To));
    }
};

using Lines = std::unordered_set<Line, LineHash>;

// Whether the line from `from` to `to` is one of length not yet in `seen`;
// it is then added.
bool addNew(Lines& seen, QPoint from, QPoint to)
{
    return from != to && seen.insert(Line(from, to)).second;
}

// The lines from point to point, each once and none of no length, as runs
// of joined points. Points that are all one give that point as a dot.
std::vector<std::vector<QPoint>> distinctPieces(const std::vector<QPoint>& points)
{
    std::vector<std::vector<QPoint>> pieces;
    Lines drawn;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint from = points[i - 1], to = points[i];
        if (!addNew(drawn, from, to))
            continue;
        if (pieces.empty() || pieces.back().back() != from)
            pieces.push_back({from});
        pieces.back().push_back(to);
    }
    if (pieces.empty() && !points.empty())
        pieces.push_back({points.front(), points.front()});
    return pieces;
}

}  // namespace

QByteArray PolylineMetafile(const std::vector<QPoint>& points, TColor color, std::int32_t penWidth,
                            std::int32_t margin)
{
    std::int64_t left = std::numeric_limits<std::int64_t>::max(), top = left;
    std::int64_t right = std::numeric_limits<std::int64_t>::min(), bottom = right;
    for (const QPoint& point : points) {
        left = std::min<std::int64_t>(left, point.x());
        top = std::min<std::int64_t>(top, point.y());
        right = std::max<std::int64_t>(right, point.x());
        bottom = std::max<std::int64_t>(bottom, point.y());
    }
    if (points.empty())
        left = top = right = bottom = 0;
    left -= margin;
    top -= margin;
    right += margin;
    bottom += margin;

    const std::vector<std::vector<QPoint>> pieces = distinctPieces(points);
    std::uint32_t kept = 0;
    for (const auto& piece : pieces)
        kept += static_cast<std::uint32_t>(piece.size());
    // One run is a polyline; more are a poly-polyline, which lists each
    // run's count before the points.
    const std::uint32_t counts = pieces.size() > 1 ? 4 + 4 * static_cast<std::uint32_t>(pieces.size()) : 0;
    const std::uint32_t polylineSize = 28 + counts + 8 * kept;
    const std::uint32_t total = HeaderSize + 28 + 12 + polylineSize + 20;
    Records out;
    out.reserve(total);
    out.u32(EmrHeader);
    out.u32(HeaderSize);
    out.box(left, top, right - 1, bottom - 1);  // device pixels, inclusive
    // Hundredths of a millimetre; the players take right minus left as the
    // width.
    constexpr std::int64_t hundredths = 100 / PixelsPerMM;
    out.box(left * hundredths, top * hundredths, right * hundredths, bottom * hundredths);
    out.u32(EnhancedSignature);
    out.u32(EnhancedVersion);
    out.u32(total);
    out.u32(5);  // records, the header and the end among them
    out.u16(PenSlot + 1);
    out.u16(0);
    out.u32(0);  // no description
    out.u32(0);
    out.u32(0);  // no palette
    out.i32(DeviceWidthMM * PixelsPerMM);
    out.i32(DeviceHeightMM * PixelsPerMM);
    out.i32(DeviceWidthMM);
    out.i32(DeviceHeightMM);

    out.u32(EmrCreatePen);
    out.u32(28);
    out.u32(PenSlot);
    out.u32(PsSolid);
    out.i32(penWidth);
    out.i32(0);
    out.u32(static_cast<std::uint32_t>(color) & 0x00FFFFFF);

    out.u32(EmrSelectObject);
    out.u32(12);
    out.u32(PenSlot);

    out.u32(counts > 0 ? EmrPolyPolyline : EmrPolyline);
    out.u32(polylineSize);
    out.box(left, top, right, bottom);
    if (counts > 0) {
        out.u32(static_cast<std::uint32_t>(pieces.size()));
        out.u32(kept);
        for (const auto& piece : pieces)
            out.u32(static_cast<std::uint32_t>(piece.size()));
    } else {
        out.u32(kept);
    }
    for (const auto& piece : pieces) {
        for (const QPoint& point : piece) {
            out.i32(point.x());
            out.i32(point.y());
        }
    }

    out.u32(EmrEof);
    out.u32(20);
    out.u32(0);   // no palette entries
    out.u32(16);  // where they would start
    out.u32(20);  // the size of this record again
    return out.data();
}
