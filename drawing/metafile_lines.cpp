#include "metafile_lines.h"

#include "byte_view.h"
#include "metafile_header.h"

#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

enum : std::uint32_t {
    EmrPolyBezier = 2, EmrPolygon = 3, EmrPolyline = 4, EmrPolyBezierTo = 5, EmrPolylineTo = 6,
    EmrPolyPolyline = 7, EmrPolyPolygon = 8, EmrEof = 14, EmrLineTo = 54, EmrPolyBezier16 = 85,
    EmrPolygon16 = 86, EmrPolyline16 = 87, EmrPolyBezierTo16 = 88, EmrPolylineTo16 = 89, EmrPolyPolyline16 = 90,
    EmrPolyPolygon16 = 91,
};

enum : std::uint16_t { MetaEof = 0x0000, MetaLineTo = 0x0213, MetaPolygon = 0x0324, MetaPolyline = 0x0325,
                       MetaPolyPolygon = 0x0538 };

constexpr qint64 EmfNBytesAt = 48, EmfNRecordsAt = 52;
// The header of a Windows metafile's records: its size at 6, its largest
// record at 12, both in words.
constexpr qint64 WmfHeaderSize = 18, WmfSizeAt = 6, WmfMaxRecordAt = 12;

// How a figure's points make lines.
enum class Shape {
    Open,       // from the first point on: n points, n - 1 lines
    Closed,     // a polygon: back to the first point as well, n lines
    Continued,  // from the current position: n lines
};

// A record that draws lines from its points, and where they lie in it.
struct LineRecord {
    Shape Kind = Shape::Open;
    qint64 Step = 1;                 // Beziers are cut to whole curves of three points
    bool SeveralFigures = false;
    qint64 PointSize = 8;            // two Int32, or two Int16
    std::vector<qint64> Counts;      // the points of each figure
    qint64 PointsAt = 0;

    qint64 LinesOf(qint64 points) const { return Kind == Shape::Open ? std::max<qint64>(points - 1, 0) : points; }
    qint64 Lines() const
    {
        qint64 lines = 0;
        for (const qint64 count : Counts)
            lines += LinesOf(count);
        return lines;
    }
    // The points a figure keeps to draw `lines` of its lines.
    qint64 PointsFor(qint64 lines) const
    {
        const qint64 whole = lines - lines % Step;
        return Kind == Shape::Open ? (whole > 0 ? whole + 1 : 0) : whole;
    }
};

std::optional<LineRecord> enhancedLineRecord(std::uint32_t type)
{
    const auto make = [](Shape kind, qint64 step, bool several, bool small) {
        return LineRecord{kind, step, several, small ? 4 : 8, {}, 0};
    };
    switch (type) {
    case EmrPolyBezier: case EmrPolyBezier16: return make(Shape::Open, 3, false, type == EmrPolyBezier16);
    case EmrPolygon: case EmrPolygon16: return make(Shape::Closed, 1, false, type == EmrPolygon16);
    case EmrPolyline: case EmrPolyline16: return make(Shape::Open, 1, false, type == EmrPolyline16);
    case EmrPolyBezierTo: case EmrPolyBezierTo16: return make(Shape::Continued, 3, false, type == EmrPolyBezierTo16);
    case EmrPolylineTo: case EmrPolylineTo16: return make(Shape::Continued, 1, false, type == EmrPolylineTo16);
    case EmrPolyPolyline: case EmrPolyPolyline16: return make(Shape::Open, 1, true, type == EmrPolyPolyline16);
    case EmrPolyPolygon: case EmrPolyPolygon16: return make(Shape::Closed, 1, true, type == EmrPolyPolygon16);
    default: return std::nullopt;
    }
}

// The line record of an enhanced metafile: Int32 counts after the type,
// size and bounds, as the player reads them (none when its points do not
// fit in it).
std::optional<LineRecord> enhancedLines(const ByteView& r, std::uint32_t type)
{
    std::optional<LineRecord> line = enhancedLineRecord(type);
    if (!line)
        return std::nullopt;
    if (!line->SeveralFigures) {
        const qint64 count = r.at<std::uint32_t>(24);
        line->PointsAt = 28;
        if (!r.has(line->PointsAt, count * line->PointSize))
            return std::nullopt;
        line->Counts = {count};
        return line;
    }
    const qint64 figures = r.at<std::uint32_t>(24), total = r.at<std::uint32_t>(28);
    line->PointsAt = 32 + figures * 4;
    if (!r.has(32, figures * 4) || !r.has(line->PointsAt, total * line->PointSize))
        return std::nullopt;
    for (qint64 i = 0, next = 0; i < figures; ++i) {
        const qint64 count = r.at<std::uint32_t>(32 + i * 4);
        if (count > total - next)
            break;
        line->Counts.push_back(count);
        next += count;
    }
    return line;
}

// The line record of a Windows metafile: Int16 counts after the size and
// function, as the player reads them.
std::optional<LineRecord> windowsLines(const ByteView& r, std::uint16_t function)
{
    LineRecord line{function == MetaPolyline ? Shape::Open : Shape::Closed, 1, function == MetaPolyPolygon, 4, {}, 0};
    if (function == MetaPolyline || function == MetaPolygon) {
        const qint64 count = r.at<std::uint16_t>(6);
        line.PointsAt = 8;
        if (!r.has(line.PointsAt, count * 4))
            return std::nullopt;
        line.Counts = {count};
        return line;
    }
    if (function != MetaPolyPolygon)
        return std::nullopt;
    const qint64 figures = r.at<std::uint16_t>(6);
    line.PointsAt = 8 + figures * 2;
    if (!r.has(8, figures * 2))
        return std::nullopt;
    for (qint64 i = 0, at = line.PointsAt; i < figures; ++i) {
        const qint64 count = r.at<std::uint16_t>(8 + i * 2);
        if (count == 0 || !r.has(at, count * 4))
            break;
        line.Counts.push_back(count);
        at += count * 4;
    }
    return line;
}

void put32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray& out, std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// `r`, a line record of an enhanced metafile (`enhanced`) or a Windows one,
// cut to `lines` of its lines; empty when none of them stays.
QByteArray cutRecord(const ByteView& r, const LineRecord& line, qint64 lines, bool enhanced)
{
    const auto pointAt = [&](qint64 index) { return r.part(line.PointsAt + index * line.PointSize, line.PointSize); };
    const auto samePoints = [&](qint64 a, qint64 b) {
        return std::equal(pointAt(a).data(), pointAt(a).data() + line.PointSize, pointAt(b).data());
    };
    qint64 total = 0;
    for (const qint64 count : line.Counts)
        total += count;
    // An open figure that closes on a point closes there again once cut,
    // its closing line one of those kept: the figures of the record that
    // end where the record began, or else the one figure cut that ends where
    // it began.
    const bool open = line.Kind == Shape::Open && line.Step == 1;
    std::optional<qint64> closeOn;
    if (open && lines >= 2 && total > 2 && samePoints(0, total - 1))
        closeOn = 0;
    qint64 path = closeOn ? lines - 1 : lines;

    // The figures kept: each whole while its lines fit, then the one cut.
    std::vector<qint64> kept;
    qint64 first = 0;
    for (const qint64 count : line.Counts) {
        if (path == 0)
            break;
        if (line.LinesOf(count) <= path) {
            kept.push_back(count);
            path -= line.LinesOf(count);
            first += count;
            continue;
        }
        if (open && !closeOn && path >= 2 && count > 2 && samePoints(first, first + count - 1)) {
            closeOn = first;
            --path;
        }
        if (const qint64 points = line.PointsFor(path); points > 0)
            kept.push_back(points);
        break;
    }
    if (kept.empty())
        return {};

    QByteArray points;
    qint64 from = 0;
    for (std::size_t figure = 0; figure < kept.size(); ++figure) {
        points.append(pointAt(from).data(), kept[figure] * line.PointSize);
        from += line.Counts[figure];
    }
    if (closeOn) {
        points.append(pointAt(*closeOn).data(), line.PointSize);
        ++kept.back();
    }
    qint64 keptPoints = 0;
    for (const qint64 count : kept)
        keptPoints += count;

    // The record up to its counts as it was, then the counts and points
    // kept; its size, in bytes in enhanced records and in words in Windows
    // ones, set last.
    QByteArray out(r.data(), enhanced ? 24 : 6);
    if (enhanced) {
        if (line.SeveralFigures) {
            put32(out, static_cast<std::uint32_t>(kept.size()));
            put32(out, static_cast<std::uint32_t>(keptPoints));
            for (const qint64 count : kept)
                put32(out, static_cast<std::uint32_t>(count));
        } else {
            put32(out, static_cast<std::uint32_t>(keptPoints));
        }
    } else {
        if (line.SeveralFigures) {
            put16(out, static_cast<std::uint16_t>(kept.size()));
            for (const qint64 count : kept)
                put16(out, static_cast<std::uint16_t>(count));
        } else {
            put16(out, static_cast<std::uint16_t>(keptPoints));
        }
    }
    out += points;
    qToLittleEndian(static_cast<std::uint32_t>(enhanced ? out.size() : out.size() / 2), out.data() + (enhanced ? 4 : 0));
    return out;
}

class Lines {
public:
    // `most`: none to count only.
    Lines(const QByteArray& bytes, std::optional<std::size_t> most) : bytes_(bytes), view_(bytes), left_(most) {}

    // Every line the records draw, kept or not.
    std::size_t Counted() const { return counted_; }
    // The metafile as the lines left let it stay; the bytes themselves when
    // nothing had to go.
    QByteArray Result() const { return cut_ ? out_ : bytes_; }

    void Walk()
    {
        const std::optional<MetafileHeader> header = ReadMetafileHeader(bytes_);
        if (!header)
            return;
        if (header->Kind == MetafileHeader::Form::Enhanced)
            walkEnhanced();
        else
            walkWindows(header->RecordsAt);
    }

private:
    void walkEnhanced();
    void walkWindows(qint64 recordsAt);
    // Takes one record of `lines` lines: kept, cut or left out as the lines
    // left allow.
    void take(const ByteView& record, const std::optional<LineRecord>& line, qint64 lines, bool enhanced);

    const QByteArray& bytes_;
    ByteView view_;
    std::optional<std::size_t> left_;
    std::size_t counted_ = 0;
    QByteArray out_;
    bool cut_ = false;
    qint64 dropped_ = 0;  // records left out
    qint64 largest_ = 0;  // the largest record kept, in bytes
};

void Lines::take(const ByteView& record, const std::optional<LineRecord>& line, qint64 lines, bool enhanced)
{
    counted_ += static_cast<std::size_t>(lines);
    if (!left_)
        return;
    QByteArray cut;
    if (static_cast<std::size_t>(lines) <= *left_) {
        *left_ -= static_cast<std::size_t>(lines);
        cut = record.bytes();
    } else {
        cut_ = true;
        if (line && *left_ > 0)
            cut = cutRecord(record, *line, static_cast<qint64>(*left_), enhanced);
        *left_ = 0;
    }
    if (cut.isEmpty()) {
        ++dropped_;
        return;
    }
    out_ += cut;
    largest_ = std::max<qint64>(largest_, cut.size());
}

void Lines::walkEnhanced()
{
    qint64 at = 0;
    while (view_.has(at, 8)) {
        const std::uint32_t type = view_.at<std::uint32_t>(at);
        const std::uint32_t size = view_.at<std::uint32_t>(at + 4);
        if (size < 8 || !view_.has(at, size) || type == EmrEof)
            break;
        const ByteView record = view_.part(at, size);
        const std::optional<LineRecord> line = enhancedLines(record, type);
        take(record, line, line ? line->Lines() : type == EmrLineTo ? 1 : 0, true);
        at += size;
    }
    if (!cut_)
        return;
    // The end record and whatever follows it stay as they were.
    out_.append(view_.data() + at, view_.size() - at);
    // A header too short to hold the file's size and record count has
    // none to set.
    if (view_.at<std::uint32_t>(4) < EmfNRecordsAt + 4)
        return;
    const auto nBytes = view_.at<std::uint32_t>(EmfNBytesAt);
    const auto nRecords = view_.at<std::uint32_t>(EmfNRecordsAt);
    qToLittleEndian(static_cast<std::uint32_t>(nBytes - (bytes_.size() - out_.size())), out_.data() + EmfNBytesAt);
    qToLittleEndian(static_cast<std::uint32_t>(nRecords - dropped_), out_.data() + EmfNRecordsAt);
}

void Lines::walkWindows(qint64 recordsAt)
{
    out_.append(bytes_.constData(), recordsAt);
    qint64 at = recordsAt;
    bool ended = false;
    while (view_.has(at, 6)) {
        const qint64 size = qint64{view_.at<std::uint32_t>(at)} * 2;
        const std::uint16_t function = view_.at<std::uint16_t>(at + 4);
        if (size < 6 || !view_.has(at, size))
            break;
        if (function == MetaEof) {
            ended = true;
            largest_ = std::max(largest_, size);
            break;
        }
        const ByteView record = view_.part(at, size);
        const std::optional<LineRecord> line = windowsLines(record, function);
        take(record, line, line ? line->Lines() : function == MetaLineTo ? 1 : 0, false);
        at += size;
    }
    if (!cut_)
        return;
    out_.append(view_.data() + at, view_.size() - at);
    const qint64 header = recordsAt - WmfHeaderSize;
    const auto words = view_.at<std::uint32_t>(header + WmfSizeAt);
    qToLittleEndian(static_cast<std::uint32_t>(words - (bytes_.size() - out_.size()) / 2),
                    out_.data() + header + WmfSizeAt);
    // Past a record that does not fit nothing is known of the records.
    if (ended)
        qToLittleEndian(static_cast<std::uint32_t>(largest_ / 2), out_.data() + header + WmfMaxRecordAt);
}

}  // namespace

std::size_t MetafileLines(const QByteArray& bytes)
{
    Lines lines(bytes, std::nullopt);
    lines.Walk();
    return lines.Counted();
}

QByteArray MetafileWithinLines(const QByteArray& bytes, std::size_t most)
{
    Lines lines(bytes, most);
    lines.Walk();
    return lines.Result();
}
