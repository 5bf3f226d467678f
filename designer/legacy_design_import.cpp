#include "legacy_design_import.h"

#include "design_lines.h"
#include "legacy_fields.h"
#include "merge_barcode.h"
#include "record_fields.h"
#include "sheet_info.h"

#include "drawing/line_geometry.h"
#include "drawing/mc_graphic.h"
#include "drawing/mc_image.h"
#include "drawing/mc_picture.h"
#include "drawing/polyline_metafile.h"
#include "drawing/text_block.h"

#include "platform/pen_brush.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace {

using legacy::ReadOldColor;
using legacy::ReadOldFont;
using legacy::ReadZeroTerminated;
using platform::BinaryReader;

// Every value the import takes is one the current format stores and its
// reader takes back, so that an imported design, once saved, opens again.
// What becomes of an old value outside that range:
//
//   old field                             current field             outside the range
//   labels across and down                label rows and columns    the file is refused
//   label size, margins, gaps, corners    the sheet's lengths       the file is refused
//   a record's box, corner ellipses       the object's lengths      the record is refused
//   pen widths                            pen width, line pen       the record is refused
//   font heights                          font size (one byte)      taken as 1 to 255 points
//   lines of a polyline or polygon        a polyline picture        any number fits
//   texts, names, data                    counted strings           any length fits
//   colours, kinds, alignments, styles    through the tables        always in range
//
// Files and records are refused by the current reader's own checks
// (CheckDesignSheet, CheckDesignLengths), and a refused record ends the
// import there as a damaged one does. Only a font size is brought into
// range: the text stays, only smaller, and the user is told. The lines of
// the design's polylines and pictures together are then bounded as those
// of every design are (BoundDesignLines).

const QByteArray signature = QByteArrayLiteral("KestrinQuillMark 5.0 Design File");
constexpr qint64 sheetHeaderOffset = 37;
constexpr int mostGroupLevels = 10;
// Lines are stored between the corners of a box grown by 5 mm every way.
constexpr std::int32_t lineMarginTenths = 50;

long double tenthsToMM(std::int64_t tenths) { return static_cast<long double>(tenths) / 10; }

// What a refusal says, without the sentence that introduces it.
QString detailOf(const platform::StreamReadError& error)
{
    if (const auto* format = dynamic_cast<const RecordFormatError*>(&error))
        return format->Detail();
    return QString::fromUtf8(error.what());
}

// A pen width of the file, refused as the current reader refuses it.
long double penWidthMM(std::int32_t tenths)
{
    const long double mm = tenthsToMM(tenths);
    record_fields::checkLength(mm, "선 굵기");
    record_fields::checkSize(mm, "선 굵기", true);
    return mm;
}

// A count of bytes the file says follow: refused unless they are there.
qint64 checkedLength(BinaryReader& reader, std::int64_t count, const char* what)
{
    if (count < 0 || count > reader.remaining())
        throw platform::StreamReadError(QStringLiteral("%1 %2바이트: 남은 %3바이트에 들지 않습니다")
                                            .arg(QString::fromUtf8(what))
                                            .arg(count)
                                            .arg(reader.remaining()));
    return count;
}

// The sheet header, applied to the fixed A4 sheet.
void readSheetHeader(BinaryReader& reader, LegacyDesign& design)
{
    DesignContent& content = design.Content;
    if (reader.readInt32() != 0) {
        content.LinkedDataFile = legacy::ReadOldString(reader);
        legacy::ReadOldString(reader);  // a second name, not used
        reader.skip(5);
        content.LinkedDataKind = QStringLiteral("일반자료");
    } else {
        content.LinkedFilterMode = 1;
        content.LinkedGroupNo = 0;
    }
    TmcSheetInfo& sheet = content.SheetInfo;
    design.MakerName = QStringLiteral("Kestrin");
    design.TypeName = legacy::ReadOldString(reader);
    design.ProductCode = legacy::ReadOldString(reader);
    sheet.LabelName = design.ProductCode;
    sheet.LabelGubun = QStringLiteral("Labels");
    sheet.LabelStyle = stRectangle;
    sheet.SheetCode = QStringLiteral("A4");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    const std::int64_t across = reader.readInt32();
    const std::int64_t down = reader.readInt32();
    const std::int64_t labelWidth = reader.readInt32();
    const std::int64_t labelHeight = reader.readInt32();
    const std::int64_t left = reader.readInt32();
    const std::int64_t top = reader.readInt32();
    const std::int64_t gapAcross = reader.readInt32();
    const std::int64_t gapDown = reader.readInt32();
    sheet.LabelRows = static_cast<int>(across);
    sheet.LabelCols = static_cast<int>(down);
    // Refused before the counts take part in any sum.
    CheckLabelCells(sheet);
    sheet.LeftMargin = tenthsToMM(left);
    sheet.TopMargin = tenthsToMM(top);
    sheet.DistRows = tenthsToMM(gapAcross);
    sheet.DistCols = tenthsToMM(gapDown);
    // Worked out in tenths, which hold every stored length exactly, so the
    // label cell comes back at the stored label size.
    sheet.RightMargin = tenthsToMM(2100 - left - across * labelWidth - (across - 1) * gapAcross);
    sheet.BottomMargin = tenthsToMM(2970 - top - down * labelHeight - (down - 1) * gapDown);
    sheet.RoundWidth = sheet.RoundHeight = tenthsToMM(reader.readInt32());
    std::array<std::uint8_t, 3> rgb{};
    for (std::uint8_t& part : rgb)
        part = static_cast<std::uint8_t>(reader.readInt32() & 0xFF);
    sheet.SheetColor = sheet.LabelColor = static_cast<TColor>(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
    sheet.HoleStyle = hsRectangle;
    sheet.HoleLeft = sheet.HoleTop = sheet.HoleWidth = sheet.HoleHeight = tenthsToMM(reader.readInt32());
    reader.skip(3 * 4);
    sheet.HoleRoundWidth = sheet.HoleRoundHeight = tenthsToMM(reader.readInt32());
    sheet.LabelDescription = legacy::ReadOldString(reader);
    content.Landscape = reader.readInt32() != 0 ? 1 : 0;
    sheet.ClipAdjustX = sheet.ClipAdjustY = 0;
    sheet.ProtectCode = QStringLiteral("0000000000");

    SheetHeaderRecord asStored;
    asStored.Sheet = sheet;
    CheckDesignSheet(asStored);
}

// A record kind no reader takes: the records end there.
struct UnknownKind {};

// The name a message gives a record of the file.
QString recordName(std::optional<std::int32_t> kind)
{
    if (!kind)
        return QStringLiteral("개체");
    switch (*kind) {
    case 1: return QStringLiteral("필드 개체");
    case 2: return QStringLiteral("글상자 개체");
    case 3: return QStringLiteral("바코드 개체");
    case 4: return QStringLiteral("꺾은선 개체");
    case 6: return QStringLiteral("사각형 개체");
    case 7: return QStringLiteral("둥근 사각형 개체");
    case 8: return QStringLiteral("타원 개체");
    case 9: return QStringLiteral("다각형 개체");
    case 10: return QStringLiteral("그림 개체");
    case 99: return QStringLiteral("그룹");
    default: return QStringLiteral("%1번 종류의 개체").arg(*kind);
    }
}

// The group levels a file opens, and the groups and lines it makes.
class RecordReader {
public:
    RecordReader(BinaryReader& reader, LegacyDesign& design, const LegacyObjectFactory& factory)
        : reader_(reader), design_(design), content_(design.Content), factory_(factory)
    {
    }

    // Reads the records to the end of the file; false when they stop early,
    // with the reason in the design.
    bool ReadAll();
    // The name a message gives the record an object was read from.
    QString NameOf(const TMCGraphic& object) const { return names_.at(&object); }

private:
    struct Level {
        std::vector<GroupMember> Members;
        std::int32_t Expected = 0;
        std::int32_t Counted = 0;
        qint64 Start = 0;  // of its group record
    };

    // What one record gave: an object, a group, or nothing.
    using Result = std::optional<GroupMember>;

    void openLevel();
    Result readRecord(std::int32_t kind, const ObjectHeader& bounds);
    Result readText(const ObjectHeader& bounds);
    Result readLabel(const ObjectHeader& bounds);
    Result readBarcode(const ObjectHeader& bounds);
    void readBarcodeLook(BarcodeRecord& barcode);
    TFont readFont(const TFont& font);
    Result readLines(bool closed);
    Result readShape(TObjectType kind, const ObjectHeader& bounds, bool roundCorners);
    Result readPicture(const ObjectHeader& bounds);
    void skipRecord();

    // Stops the records with `reason`, said of the record being read.
    bool stop(const QString& reason);
    QString current() const;

    ObjectRecord fresh(TObjectType kind, const ObjectHeader& bounds) const;
    TMCGraphic& make(const ObjectRecord& record);
    TGroupInfo& newGroup(const std::vector<GroupMember>& members);
    void join(Result result);
    void closeLevel();

    BinaryReader& reader_;
    LegacyDesign& design_;
    DesignContent& content_;
    const LegacyObjectFactory& factory_;
    std::vector<Level> levels_;
    // The record being read: its kind, once read, and its first byte.
    std::optional<std::int32_t> kind_;
    qint64 start_ = 0;
    std::unordered_map<const TMCGraphic*, QString> names_;
};

bool RecordReader::ReadAll()
{
    while (!reader_.atEnd()) {
        kind_.reset();
        start_ = reader_.position();
        try {
            const std::int64_t left = reader_.readInt32();
            const std::int64_t top = reader_.readInt32();
            const std::int64_t right = reader_.readInt32();
            const std::int64_t bottom = reader_.readInt32();
            kind_ = reader_.readInt32();
            if (*kind_ == 99) {
                if (levels_.size() == mostGroupLevels)
                    return stop(QStringLiteral("그룹이 %1단계보다 깊이 들어 있습니다").arg(mostGroupLevels));
                openLevel();
                continue;
            }
            ObjectHeader bounds;
            bounds.Left = tenthsToMM(left);
            bounds.Top = tenthsToMM(top);
            bounds.Width = tenthsToMM(right - left);
            bounds.Height = tenthsToMM(bottom - top);
            join(readRecord(*kind_, bounds));
        } catch (const platform::StreamReadError& error) {
            return stop(detailOf(error));
        } catch (const UnknownKind&) {
            return stop(QStringLiteral("읽을 수 없는 종류입니다"));
        }
    }
    // Levels still open never had all their members: those stay ungrouped.
    if (levels_.empty())
        return true;
    const Level& open = levels_.back();
    kind_ = 99;
    start_ = open.Start;
    return stop(QStringLiteral("구성 개체 %2개 가운데 %1개만 있습니다").arg(open.Counted).arg(open.Expected));
}

bool RecordReader::stop(const QString& reason)
{
    design_.StopReason = current() + QStringLiteral(": ") + reason;
    return false;
}

QString RecordReader::current() const
{
    return QStringLiteral("%1(%2번째 바이트)").arg(recordName(kind_)).arg(start_);
}

void RecordReader::openLevel()
{
    reader_.skip(8);
    Level level;
    level.Start = start_;
    level.Expected = reader_.readInt32();
    levels_.push_back(std::move(level));
}

RecordReader::Result RecordReader::readRecord(std::int32_t kind, const ObjectHeader& bounds)
{
    switch (kind) {
    case 1: return readText(bounds);
    case 2: return readLabel(bounds);
    case 3: return readBarcode(bounds);
    case 4: return readLines(false);
    case 5: skipRecord(); return std::nullopt;
    case 6: return readShape(otRect, bounds, false);
    case 7: return readShape(otRect, bounds, true);
    case 8: return readShape(otEllipse, bounds, false);
    case 9: return readLines(true);
    case 10: return readPicture(bounds);
    default: throw UnknownKind{};
    }
}

ObjectRecord RecordReader::fresh(TObjectType kind, const ObjectHeader& bounds) const
{
    ObjectRecord record = factory_.Fresh(kind);
    record.Header.Left = bounds.Left;
    record.Header.Top = bounds.Top;
    record.Header.Width = bounds.Width;
    record.Header.Height = bounds.Height;
    record.Header.GroupId = 0;
    return record;
}

// Every record is held to what the current reader takes before it becomes
// an object.
TMCGraphic& RecordReader::make(const ObjectRecord& record)
{
    CheckDesignLengths(record);
    TMCGraphic& object = factory_.Make(content_, record);
    names_[&object] = current();
    return object;
}

// A font of the file, its size brought within what a design stores.
TFont RecordReader::readFont(const TFont& font)
{
    std::int32_t height = 0;
    TFont read = ReadOldFont(reader_, font, height);
    if (const int storable = StorableFontSize(read.Size); storable != read.Size) {
        design_.Adjusted << QStringLiteral("%1: 글꼴 높이 %2을(를) %3포인트로 바꾸었습니다")
                                .arg(current())
                                .arg(height)
                                .arg(storable);
        read.Size = storable;
    }
    return read;
}

// The symbology, colours and data both barcode records hold alike.
void RecordReader::readBarcodeLook(BarcodeRecord& barcode)
{
    barcode.Symbology = legacy::SymbologyOfOldKind(reader_.readInt32());
    reader_.skip(12);
    barcode.ShowLabels = reader_.readInt32() == 0;
    reader_.skip(24);
    barcode.LinesColor = ReadOldColor(reader_);
    reader_.skip(1);
    barcode.BackgroundColor = ReadOldColor(reader_);
    reader_.skip(1 + 4);
    barcode.BarcodeData = ReadZeroTerminated(reader_, 48);
}

// Kind 1: a merge field, or a barcode bound to a field.
RecordReader::Result RecordReader::readText(const ObjectHeader& bounds)
{
    const TColor color = ReadOldColor(reader_);
    reader_.skip(1);
    reader_.readInt32();
    reader_.skip(4);
    const std::int64_t nameLength = reader_.readInt32();
    const std::int32_t subkind = reader_.readInt32();
    if (subkind == 1) {
        ObjectRecord record = fresh(otBarcode, bounds);
        auto& barcode = std::get<BarcodeRecord>(record.Body);
        barcode.DataGubun = dgField;
        barcode.Font = readFont(barcode.Font);
        readBarcodeLook(barcode);
        reader_.skip(32 + 48 + 36);
        barcode.DataField = ReadZeroTerminated(reader_, checkedLength(reader_, nameLength + 1, "필드 이름"));
        return GroupMember(&make(record));
    }
    ObjectRecord record = fresh(otData, bounds);
    auto& field = std::get<DataRecord>(record.Body);
    TFont font = readFont(field.Text.Font);
    font.Color = color;
    field.Text.Font = font;
    reader_.skip(192);
    field.Text.Color = ReadOldColor(reader_);
    field.Text.Transparent = legacy::IsTransparentFlag(reader_.readByte());
    reader_.skip(8);
    switch (reader_.readInt32()) {
    case 0: field.Text.Alignment = taLeftJustify; break;
    case 10: field.Text.AutoSize = true; break;
    case 11: field.Text.Alignment = taCenter; break;
    case 12: field.Text.Alignment = taRightJustify; break;
    default: break;
    }
    reader_.skip(12);
    field.DataField = ReadZeroTerminated(reader_, checkedLength(reader_, nameLength + 1, "필드 이름"));
    return GroupMember(&make(record));
}

// Kind 2: a text label.
RecordReader::Result RecordReader::readLabel(const ObjectHeader& bounds)
{
    ObjectRecord record = fresh(otLabel, bounds);
    auto& label = std::get<LabelRecord>(record.Body);
    const TColor color = ReadOldColor(reader_);
    reader_.skip(5);
    const std::int64_t length = reader_.readInt32();
    TFont font = readFont(label.Text.Font);
    font.Color = color;
    label.Text.Font = font;
    label.Text.Color = ReadOldColor(reader_);
    label.Text.Transparent = legacy::IsTransparentFlag(reader_.readByte());
    reader_.skip(8);
    switch (reader_.readInt32()) {
    case 0: label.Text.Alignment = taLeftJustify; break;
    case 2: label.Text.Alignment = taRightJustify; break;
    case 16: label.Text.Alignment = taCenter; break;
    default: break;
    }
    reader_.skip(8);
    if (length < 0)
        throw platform::StreamReadError(QStringLiteral("글자 %1바이트: 크기가 될 수 없습니다").arg(length));
    label.Caption = length > 0 ? ReadZeroTerminated(reader_, checkedLength(reader_, length + 1, "글자")) : QString();
    label.Text.AutoSize = false;
    label.Text.WordWrap = true;
    label.Text.Layout = 0;  // top
    return GroupMember(&make(record));
}

// Kind 3: a barcode with fixed data.
RecordReader::Result RecordReader::readBarcode(const ObjectHeader& bounds)
{
    ObjectRecord record = fresh(otBarcode, bounds);
    auto& barcode = std::get<BarcodeRecord>(record.Body);
    reader_.skip(8);
    const std::int64_t length = reader_.readInt32();
    barcode.Font = readFont(barcode.Font);
    ReadOldColor(reader_);  // brush colour, not used
    reader_.skip(1);
    readBarcodeLook(barcode);
    reader_.skip(32 + 48 + 16);
    reader_.skip(checkedLength(reader_, length + 1, "바코드 자료"));
    barcode.DataGubun = dgFixed;
    barcode.DataField.clear();
    return GroupMember(&make(record));
}

// The box of `points` grown by the margin of a line's box, millimetres.
ObjectHeader lineBoxAround(const std::vector<QPoint>& points)
{
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPoint a, QPoint b) { return a.y() < b.y(); });
    ObjectHeader box;
    box.Left = tenthsToMM(std::int64_t{left->x()} - lineMarginTenths);
    box.Top = tenthsToMM(std::int64_t{top->y()} - lineMarginTenths);
    box.Width = tenthsToMM(std::int64_t{right->x()} - left->x() + 2 * lineMarginTenths);
    box.Height = tenthsToMM(std::int64_t{bottom->y()} - top->y() + 2 * lineMarginTenths);
    return box;
}

// Kinds 4 and 9: lines from point to point, closed back to the first point
// for a polygon. A single line is a line object; more are one picture of
// them all, drawn alike, which the design stores and every page lays out as
// one object however many points the file holds.
RecordReader::Result RecordReader::readLines(bool closed)
{
    const TColor color = ReadOldColor(reader_);
    reader_.skip(1 + 4);
    const std::int64_t count = reader_.readInt32();
    const std::int32_t penWidth = reader_.readInt32();
    if (closed)
        reader_.skip(8);
    if (count < 0 || (count - 1) * 8 > reader_.remaining())
        throw platform::StreamReadError(QStringLiteral("점 %1개: 남은 %2바이트에 들지 않습니다").arg(count).arg(reader_.remaining()));
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 1) + 1));
    do {
        const std::int32_t x = reader_.readInt32();
        const std::int32_t y = reader_.readInt32();
        points.emplace_back(x, y);
    } while (static_cast<std::int64_t>(points.size()) < count);
    if (closed && count >= 2)
        points.push_back(points.front());
    if (points.size() < 2)
        return std::nullopt;
    const long double penMM = penWidthMM(penWidth);
    if (points.size() == 2) {
        ObjectRecord record = fresh(otLine, lineBoxAround(points));
        record.Header.Pen.Color = color;
        record.Header.Pen.WidthMM = penMM;
        std::get<LineRecord>(record.Body).LineDirection = LineDirectionOfDrag(points[0], points[1]);
        return GroupMember(&make(record));
    }
    ObjectRecord record = fresh(otImage, lineBoxAround(points));
    auto& picture = std::get<PictureRecord>(record.Body);
    picture.Kind = gkMetafile;
    picture.SizingMode = isFreeBox;
    picture.Data = PolylineMetafile(points, color, penWidth, lineMarginTenths);
    return GroupMember(&make(record));
}

// Kinds 6, 7 and 8.
RecordReader::Result RecordReader::readShape(TObjectType kind, const ObjectHeader& bounds, bool roundCorners)
{
    ObjectRecord record = fresh(kind, bounds);
    const legacy::OldPen pen = legacy::ReadOldPen(reader_);
    const legacy::OldBrush brush = legacy::ReadOldBrush(reader_);
    record.Header.Pen.Color = pen.Color;
    record.Header.Pen.Style = psSolid;
    record.Header.Pen.WidthMM = penWidthMM(pen.Width);
    if (brush.Clear) {
        record.Header.Brush.Style = bsClear;
    } else if (brush.Style != 0) {
        // Filled with the pen colour, as the old program drew them.
        record.Header.Brush.Color = pen.Color;
        record.Header.Brush.Style = brush.Style > 1 && brush.Style <= bsDiagCross ? static_cast<std::uint8_t>(brush.Style)
                                                                                   : static_cast<std::uint8_t>(bsSolid);
    }
    if (roundCorners) {
        // The file holds the corner ellipse, the object its radii.
        auto& rect = std::get<RectRecord>(record.Body);
        rect.RoundWidth = tenthsToMM(reader_.readInt32()) / 2;
        rect.RoundHeight = tenthsToMM(reader_.readInt32()) / 2;
    }
    return GroupMember(&make(record));
}

// A bitmap stored without its file header: the header is made from the
// bitmap's own, so the pixels are read where it keeps them.
QByteArray bitmapFileOf(const QByteArray& dib)
{
    if (dib.size() < 16)
        return {};
    auto int32At = [&dib](qsizetype at) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(dib[at]) |
                                          (static_cast<std::uint8_t>(dib[at + 1]) << 8) |
                                          (static_cast<std::uint8_t>(dib[at + 2]) << 16) |
                                          (static_cast<std::uint32_t>(static_cast<std::uint8_t>(dib[at + 3])) << 24));
    };
    auto int16At = [&dib](qsizetype at) {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(dib[at]) | (static_cast<std::uint8_t>(dib[at + 1]) << 8));
    };
    const std::uint32_t headerSize = int32At(0);
    std::uint64_t colors = 0;
    std::uint64_t masks = 0;
    if (headerSize == 12) {  // the OS/2 core header: three-byte palette entries
        const std::uint16_t bits = int16At(10);
        colors = bits <= 8 ? (std::uint64_t{1} << bits) * 3 : 0;
    } else if (headerSize >= 40 && dib.size() >= 40) {
        const std::uint16_t bits = int16At(14);
        const std::uint32_t compression = int32At(16);
        const std::uint32_t used = int32At(32);
        colors = 4 * static_cast<std::uint64_t>(used != 0 ? used : (bits <= 8 ? (1u << bits) : 0));
        if (headerSize == 40 && (compression == 3 || compression == 6))
            masks = compression == 3 ? 12 : 16;
    } else {
        return {};
    }
    const std::uint64_t offset = 14 + std::uint64_t{headerSize} + colors + masks;
    const std::uint64_t size = 14 + static_cast<std::uint64_t>(dib.size());
    if (offset > size)
        return {};
    QByteArray file("BM");
    auto put32 = [&file](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put32(static_cast<std::uint32_t>(size));
    put32(0);
    put32(static_cast<std::uint32_t>(offset));
    return file + dib;
}

// Kind 10: a picture.
RecordReader::Result RecordReader::readPicture(const ObjectHeader& bounds)
{
    ObjectRecord record = fresh(otImage, bounds);
    auto& picture = std::get<PictureRecord>(record.Body);
    reader_.skip(4);
    const std::uint8_t format = reader_.readByte();
    reader_.skip(1);
    reader_.readByte();  // the old sizing mode, not used
    reader_.skip(1 + 4);
    const std::int64_t length = reader_.readInt32();
    reader_.skip(4);
    const QByteArray data = reader_.readBytes(checkedLength(reader_, length, "그림"));
    picture.Kind = gkNone;
    picture.Data.clear();
    picture.SizingMode = isFreeBox;
    if (format == 102 || format == 103) {
        picture.SizingMode = isNaturalSize;
        try {
            const TmcPicture loaded = TmcPicture::FromFileBytes(format == 102 ? bitmapFileOf(data) : data);
            const bool wanted = format == 102 ? loaded.Kind() == gkBitmap : loaded.Kind() == gkMetafile;
            if (wanted && !loaded.NaturalSize().isEmpty()) {
                picture.Kind = loaded.Kind();
                picture.Data = loaded.Bytes();
                picture.SizingMode = isFreeBox;
            }
        } catch (const PictureFileError&) {
        }
    }
    return GroupMember(&make(record));
}

// Kind 5: a record the import does not take.
void RecordReader::skipRecord()
{
    reader_.skip(8);
    const std::int64_t count = reader_.readInt32();
    reader_.skip(checkedLength(reader_, count * 8 + 4, "건너뛰는 개체"));
}

TGroupInfo& RecordReader::newGroup(const std::vector<GroupMember>& members)
{
    auto group = std::make_unique<TGroupInfo>(++content_.GroupCounter);
    for (const GroupMember& member : members)
        std::visit([&group](auto* item) { group->AddMember(*item); }, member);
    return content_.Groups.Register(std::move(group));
}

void RecordReader::join(Result result)
{
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (result)
        level.Members.push_back(*result);
    ++level.Counted;
    if (level.Counted == level.Expected)
        closeLevel();
}

// Closes the innermost level as a group, which joins the level around it;
// a level that thereby completes closes too.
void RecordReader::closeLevel()
{
    const Level closing = std::move(levels_.back());
    levels_.pop_back();
    Result group;
    if (!closing.Members.empty())
        group = GroupMember(&newGroup(closing.Members));
    join(group);
}

}  // namespace

bool IsLegacyDesignFile(const QByteArray& bytes)
{
    return bytes.startsWith(signature);
}

LegacyDesign ImportOldDesignFile(const QByteArray& bytes, const LegacyObjectFactory& factory)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    BinaryReader reader(buffer);

    LegacyDesign design;
    design.Content.DocumentMode = TDocumentMode::SingleDesign;
    design.Content.ImportedOldFile = true;
    try {
        reader.seek(sheetHeaderOffset);
        readSheetHeader(reader, design);
        reader.skip(2 * 4);
    } catch (const SheetLayoutError& error) {
        throw LegacyDesignError(QString::fromUtf8(error.what()));
    } catch (const platform::StreamReadError& error) {
        throw LegacyDesignError(QStringLiteral("QuillMark 5.0 디자인 파일의 용지 정보를 읽을 수 없습니다.\n") +
                                detailOf(error));
    }
    RecordReader records(reader, design, factory);
    design.Complete = records.ReadAll();
    const std::vector<std::unique_ptr<TMCGraphic>>& objects = design.Content.Objects;
    design.LinesKept = DesignLineBudget(design.Content.SheetInfo);
    design.LinesLeftOut = BoundDesignLines(objects, design.LinesKept,
                                           [&](std::size_t i) { return records.NameOf(*objects[i]); });
    return design;
}
