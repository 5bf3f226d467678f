#include "legacy_design_import.h"

#include "legacy_fields.h"
#include "merge_barcode.h"
#include "sheet_info.h"

#include "drawing/line_geometry.h"
#include "drawing/mc_graphic.h"
#include "drawing/mc_picture.h"
#include "drawing/text_block.h"

#include "platform/pen_brush.h"

#include <QBuffer>

#include <cstdlib>
#include <optional>

namespace {

using legacy::ReadOldColor;
using legacy::ReadOldFont;
using legacy::ReadZeroTerminated;
using platform::BinaryReader;

const QByteArray signature = QByteArrayLiteral("KestrinQuillMark 5.0 Design File");
constexpr qint64 sheetHeaderOffset = 37;
constexpr int mostGroupLevels = 10;
// No label of a readable sheet is smaller than this.
constexpr long double smallestLabelMM = 1;

long double tenthsToMM(std::int64_t tenths) { return static_cast<long double>(tenths) / 10; }

// A count of bytes the file says follow: refused unless they are there.
qint64 checkedLength(BinaryReader& reader, std::int64_t count, const char* what)
{
    if (count < 0 || count > reader.remaining())
        throw platform::StreamReadError(QStringLiteral("%1 of %2 bytes").arg(QLatin1String(what)).arg(count));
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
    const std::int32_t across = reader.readInt32();
    const std::int32_t down = reader.readInt32();
    const std::int64_t labelWidth = reader.readInt32();
    const std::int64_t labelHeight = reader.readInt32();
    const std::int64_t left = reader.readInt32();
    const std::int64_t top = reader.readInt32();
    const std::int64_t gapAcross = reader.readInt32();
    const std::int64_t gapDown = reader.readInt32();
    sheet.LabelRows = across;
    sheet.LabelCols = down;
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
    CheckDesignLengths(asStored);
    CheckLabelCells(sheet);
    if (labelWidth < smallestLabelMM * 10 || labelHeight < smallestLabelMM * 10)
        throw platform::StreamReadError(QStringLiteral("label of %1 x %2").arg(labelWidth).arg(labelHeight));
}

// A record kind no reader takes: the records end there.
struct UnknownKind {};

// The group levels a file opens, and the groups and lines it makes.
class RecordReader {
public:
    RecordReader(BinaryReader& reader, LegacyDesign& design, const LegacyObjectFactory& factory)
        : reader_(reader), content_(design.Content), factory_(factory)
    {
    }

    // Reads the records to the end of the file; false when they stop early.
    bool ReadAll();

private:
    struct Level {
        std::vector<GroupMember> Members;
        std::int32_t Expected = 0;
        std::int32_t Counted = 0;
    };

    // What one record gave: an object, a group, or nothing.
    using Result = std::optional<GroupMember>;

    Result readRecord(std::int32_t kind, const ObjectHeader& bounds);
    Result readText(const ObjectHeader& bounds);
    Result readLabel(const ObjectHeader& bounds);
    Result readBarcode(const ObjectHeader& bounds);
    void readBarcodeLook(BarcodeRecord& barcode);
    Result readLines(bool closed);
    Result readShape(TObjectType kind, const ObjectHeader& bounds, bool roundCorners);
    Result readPicture(const ObjectHeader& bounds);
    void skipRecord();

    ObjectRecord fresh(TObjectType kind, const ObjectHeader& bounds) const;
    TMCGraphic& make(const ObjectRecord& record) { return factory_.Make(content_, record); }
    TGroupInfo& newGroup(const std::vector<GroupMember>& members);
    void join(Result result);
    void closeLevel();

    BinaryReader& reader_;
    DesignContent& content_;
    const LegacyObjectFactory& factory_;
    std::vector<Level> levels_;
};

bool RecordReader::ReadAll()
{
    try {
        while (!reader_.atEnd()) {
            const std::int64_t left = reader_.readInt32();
            const std::int64_t top = reader_.readInt32();
            const std::int64_t right = reader_.readInt32();
            const std::int64_t bottom = reader_.readInt32();
            const std::int32_t kind = reader_.readInt32();
            ObjectHeader bounds;
            bounds.Left = tenthsToMM(left);
            bounds.Top = tenthsToMM(top);
            bounds.Width = tenthsToMM(right - left);
            bounds.Height = tenthsToMM(bottom - top);
            if (kind == 99) {
                reader_.skip(8);
                if (levels_.size() == mostGroupLevels)
                    return false;
                levels_.push_back({});
                levels_.back().Expected = reader_.readInt32();
                continue;
            }
            join(readRecord(kind, bounds));
        }
    } catch (const platform::StreamReadError&) {
        return false;
    } catch (const UnknownKind&) {
        return false;
    }
    // Levels still open never had all their members: those stay ungrouped.
    return levels_.empty();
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
        barcode.Font = ReadOldFont(reader_, barcode.Font);
        readBarcodeLook(barcode);
        reader_.skip(32 + 48 + 36);
        barcode.DataField = ReadZeroTerminated(reader_, checkedLength(reader_, nameLength + 1, "field name"));
        return GroupMember(&make(record));
    }
    ObjectRecord record = fresh(otData, bounds);
    auto& field = std::get<DataRecord>(record.Body);
    TFont font = ReadOldFont(reader_, field.Text.Font);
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
    field.DataField = ReadZeroTerminated(reader_, checkedLength(reader_, nameLength + 1, "field name"));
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
    TFont font = ReadOldFont(reader_, label.Text.Font);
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
        throw platform::StreamReadError(QStringLiteral("caption of %1 bytes").arg(length));
    label.Caption = length > 0 ? ReadZeroTerminated(reader_, checkedLength(reader_, length + 1, "caption")) : QString();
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
    barcode.Font = ReadOldFont(reader_, barcode.Font);
    ReadOldColor(reader_);  // brush colour, not used
    reader_.skip(1);
    readBarcodeLook(barcode);
    reader_.skip(32 + 48 + 16);
    reader_.skip(checkedLength(reader_, length + 1, "barcode data"));
    barcode.DataGubun = dgFixed;
    barcode.DataField.clear();
    return GroupMember(&make(record));
}

// Kinds 4 and 9: lines from point to point, closed back to the first point
// for a polygon; more than one line make a group.
RecordReader::Result RecordReader::readLines(bool closed)
{
    const TColor color = ReadOldColor(reader_);
    reader_.skip(1 + 4);
    const std::int64_t count = reader_.readInt32();
    const std::int32_t penWidth = reader_.readInt32();
    if (closed)
        reader_.skip(8);
    if (count < 0 || (count - 1) * 8 > reader_.remaining())
        throw platform::StreamReadError(QStringLiteral("%1 points").arg(count));
    auto readPoint = [this] {
        const std::int32_t x = reader_.readInt32();
        const std::int32_t y = reader_.readInt32();
        return QPoint(x, y);
    };
    const QPoint first = readPoint();
    std::vector<TMCGraphic*> lines;
    auto addLine = [&](QPoint from, QPoint to) {
        ObjectHeader box;
        const std::int64_t left = std::min(from.x(), to.x()), top = std::min(from.y(), to.y());
        box.Left = tenthsToMM(left) - 5;
        box.Top = tenthsToMM(top) - 5;
        box.Width = tenthsToMM(std::abs(static_cast<std::int64_t>(to.x()) - from.x())) + 10;
        box.Height = tenthsToMM(std::abs(static_cast<std::int64_t>(to.y()) - from.y())) + 10;
        ObjectRecord record = fresh(otLine, box);
        record.Header.Pen.Color = color;
        record.Header.Pen.WidthMM = tenthsToMM(penWidth);
        std::get<LineRecord>(record.Body).LineDirection = LineDirectionOfDrag(from, to);
        CheckDesignLengths(record);
        lines.push_back(&make(record));
    };
    QPoint previous = first;
    for (std::int64_t i = 1; i < count; ++i) {
        const QPoint next = readPoint();
        addLine(previous, next);
        previous = next;
    }
    if (closed && count >= 2)
        addLine(previous, first);
    if (lines.empty())
        return std::nullopt;
    if (lines.size() == 1)
        return GroupMember(lines.front());
    std::vector<GroupMember> members(lines.begin(), lines.end());
    return GroupMember(&newGroup(members));
}

// Kinds 6, 7 and 8.
RecordReader::Result RecordReader::readShape(TObjectType kind, const ObjectHeader& bounds, bool roundCorners)
{
    ObjectRecord record = fresh(kind, bounds);
    const legacy::OldPen pen = legacy::ReadOldPen(reader_);
    const legacy::OldBrush brush = legacy::ReadOldBrush(reader_);
    record.Header.Pen.Color = pen.Color;
    record.Header.Pen.Style = psSolid;
    record.Header.Pen.WidthMM = tenthsToMM(pen.Width);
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
    CheckDesignLengths(record);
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
    const QByteArray data = reader_.readBytes(checkedLength(reader_, length, "picture"));
    picture.Kind = gkNone;
    picture.Data.clear();
    picture.SizingMode = 2;
    if (format == 102 || format == 103) {
        picture.SizingMode = 0;
        try {
            const TmcPicture loaded = TmcPicture::FromFileBytes(format == 102 ? bitmapFileOf(data) : data);
            const bool wanted = format == 102 ? loaded.Kind() == gkBitmap : loaded.Kind() == gkMetafile;
            if (wanted && !loaded.NaturalSize().isEmpty()) {
                picture.Kind = loaded.Kind();
                picture.Data = loaded.Bytes();
                picture.SizingMode = 2;
            }
        } catch (const PictureFileError&) {
        }
    }
    CheckDesignLengths(record);
    return GroupMember(&make(record));
}

// Kind 5: a record the import does not take.
void RecordReader::skipRecord()
{
    reader_.skip(8);
    const std::int64_t count = reader_.readInt32();
    reader_.skip(checkedLength(reader_, count * 8 + 4, "skipped record"));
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

LegacyDesign ImportLegacyDesign(const QByteArray& bytes, const LegacyObjectFactory& factory)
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
    } catch (const platform::StreamReadError&) {
        throw LegacyDesignError(QStringLiteral("QuillMark 5.0 디자인 파일의 용지 정보를 읽을 수 없습니다."));
    }
    design.Complete = RecordReader(reader, design, factory).ReadAll();
    return design;
}
