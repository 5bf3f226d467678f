#include "object_records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

using platform::BinaryReader;
using platform::BinaryWriter;

RecordFormatError::RecordFormatError(const QString& what)
    : detail_(what), message_((QStringLiteral("디자인 파일의 내용이 올바르지 않습니다: ") + what).toStdString())
{
}

namespace {

// Layout gates: the stream version from which a field is in the record.
constexpr int ReservedAndLockedFrom = 143;
constexpr int LayerFrom = 200;
constexpr int TextLineSpacingFrom = 220;
constexpr int BarcodeSerialFrom = 110;
constexpr int PictureNewLayoutFrom = 131;
constexpr int OldPictureClipArtFrom = 120;
constexpr int SheetLabelGubunFrom = 150;
constexpr int SheetClipAdjustFrom = 130;

// Largest value of each enumeration byte whose values the program knows.
constexpr std::uint8_t MaxBrushStyle = 7;     // bsSolid .. bsDiagCross
constexpr std::uint8_t MaxPenStyle = 6;       // psSolid .. psInsideFrame
constexpr std::uint8_t MaxFontStyleSet = 0x0F;  // bold, italic, underline, strike-out
constexpr std::uint8_t MaxAlignment = 2;
constexpr std::uint8_t MaxLayout = 2;
constexpr std::uint8_t MaxLineDirection = 4;  // ldLTRB .. ldNone
constexpr std::uint8_t MaxArrowStyle = 5;     // asNone .. asEllipse
constexpr std::uint8_t MaxDataGubun = 2;      // fixed, field, serial
constexpr std::uint8_t MaxLinearSymbology = 31;
constexpr std::uint8_t MaxPictureKind = 5;
constexpr std::uint8_t MaxWordArtType = 1;    // straight, arc
constexpr std::uint8_t MaxArcDirection = 1;   // clockwise, counter-clockwise
constexpr std::uint8_t MaxGradDirection = 3;  // left-right, right-left, top-bottom, bottom-top
constexpr std::uint8_t Max2DSymbology = 3;
constexpr std::uint8_t MaxPdfMode = 2;        // binary, text, numeric (PDF417 and MicroPDF417)
constexpr std::uint8_t MaxMicroPdfFormat = 33;  // FORMAT_1X11 .. FORMAT_4X44
constexpr std::uint8_t MaxDataMatrixEncoding = 5;  // ASCII .. AUTO
constexpr std::uint8_t MaxDataMatrixFormat = 30;   // AUTO, then 30 sizes
constexpr std::uint8_t MaxSheetStyle = 2;     // rectangle, ellipse, image
constexpr std::uint8_t MaxHoleStyle = 2;      // rectangle, ellipse, none
constexpr std::uint8_t MaxOrientation = 1;    // portrait, landscape

enum : std::uint8_t {
    PictureNone = 0,
    PictureBitmap = 1,
    PictureIcon = 2,
    PictureMetafile = 3,
    PictureJpeg = 4,
    PictureGif = 5,
};

enum : std::uint8_t { Symbology2DPdf417 = 0, Symbology2DMicroPdf417 = 1, Symbology2DDataMatrix = 2, Symbology2DMaxiCode = 3 };

// Ten times what the table dialog offers: rows a tenth of a millimetre high
// on a label of 100 mm, more than any printer can tell apart.
constexpr std::int32_t MostTableLines = 1000;

constexpr qint64 BitmapFileHeaderSize = 14;
constexpr qint64 IconHeaderSize = 6;
constexpr qint64 IconEntrySize = 16;
constexpr qint64 TableEntrySize = 1 + 10 + 1 + 4;
constexpr qint64 GroupPairSize = 8;

[[noreturn]] void fail(const QString& detail)
{
    throw RecordFormatError(detail);
}

// Runs `read` and names `what` was being read in any refusal.
template <class Read>
auto within(const QString& what, Read read)
{
    try {
        return read();
    } catch (const RecordFormatError& error) {
        fail(what + QStringLiteral(": ") + error.Detail());
    }
}

QString recordName(std::uint8_t tag)
{
    static const char* const names[] = {
        "text label", "memo", "line", "arrow", "rectangle", "ellipse", "merge field", "1-D barcode",
        "postal barcode", "picture", "word art", "user-defined string", "clip art", "rounded rectangle",
        "gradient rectangle", "table", "2-D barcode",
    };
    return tag < std::size(names) ? QString::fromLatin1(names[tag]) + QStringLiteral(" record")
                                  : QStringLiteral("record of tag %1").arg(int{tag});
}

// --- reading primitives with the checks the stored values need -------------

// A read that runs past the end of the stream says which field it was.
template <class Read>
auto field(const char* name, Read read)
{
    try {
        return read();
    } catch (const RecordFormatError&) {
        throw;
    } catch (const platform::StreamReadError& error) {
        fail(QStringLiteral("%1: %2").arg(QLatin1String(name), QString::fromUtf8(error.what())));
    }
}

template <class T>
T field(BinaryReader& reader, const char* name, T (BinaryReader::*read)())
{
    return field(name, [&] { return (reader.*read)(); });
}

long double readNumber(BinaryReader& reader, const char* name)
{
    const long double value = field(reader, name, &BinaryReader::readExtended);
    if (!std::isfinite(value))
        fail(QStringLiteral("%1 is not a finite number").arg(QLatin1String(name)));
    return value;
}

long double readLength(BinaryReader& reader, const char* name)
{
    return readNumber(reader, name);
}

// A design's lengths, in millimetres, are within the farthest a design
// reaches, so that no pixel or hundredth made of them overflows. Zero and
// negative positions, corners and arrows stay: painting handles them; sizes
// are held by checkSize.
void checkLength(long double mm, const char* name)
{
    if (std::fabs(mm) > FarthestLengthMM)
        fail(QStringLiteral("%1 %2 mm is beyond %3 mm")
                 .arg(QLatin1String(name))
                 .arg(static_cast<double>(mm), 0, 'g', 6)
                 .arg(static_cast<double>(FarthestLengthMM), 0, 'f', 0));
}

// A size that must be above zero, or at least zero where `zeroAllowed`.
void checkSize(long double mm, const char* name, bool zeroAllowed)
{
    if (mm < 0 || (mm == 0 && !zeroAllowed))
        fail(QStringLiteral("%1 %2 mm is not a size").arg(QLatin1String(name)).arg(static_cast<double>(mm), 0, 'g', 6));
}

// Text is drawn at one point or more; a size of 0 has no glyphs to measure.
void checkFont(const TFont& font)
{
    if (font.Size < 1)
        fail(QStringLiteral("font size %1 is not a size").arg(font.Size));
}

void checkBodyLengths(const TextBlockRecord& text)
{
    checkLength(text.RowDist, "row distance");
    checkFont(text.Font);
}
void checkBodyLengths(const LabelRecord& label) { checkBodyLengths(label.Text); }
void checkBodyLengths(const DataRecord& data) { checkBodyLengths(data.Text); }
void checkBodyLengths(const FxLabelRecord& fx) { checkBodyLengths(fx.Text); }
void checkBodyLengths(const BarcodeRecord& barcode) { checkFont(barcode.Font); }
void checkBodyLengths(const LineRecord& line)
{
    checkLength(line.StartArrowSize, "start arrow size");
    checkLength(line.EndArrowSize, "end arrow size");
}
void checkBodyLengths(const RectRecord& rect)
{
    checkLength(rect.RoundWidth, "corner width");
    checkLength(rect.RoundHeight, "corner height");
}
void checkBodyLengths(const WordArtRecord& art)
{
    checkLength(art.ShadowDistance, "shadow distance");
    checkFont(art.Font);
}
// A fixed row or column is as wide as its size, which may be 0 (the table
// dialog offers it); the others share what is left and their stored size
// means nothing.
void checkBodyLengths(const TableRecord& table)
{
    for (const auto* lines : {&table.Rows, &table.Columns}) {
        for (const TableLineRecord& line : *lines) {
            checkLength(line.Size, "table line size");
            if (line.FixedSize)
                checkSize(line.Size, "fixed table line size", true);
        }
    }
}
// The other kinds store no length in their body.
template <class Body>
void checkBodyLengths(const Body&)
{
}

std::uint8_t readEnum(BinaryReader& reader, std::uint8_t max, const char* name)
{
    const std::uint8_t value = field(reader, name, &BinaryReader::readByte);
    if (value > max)
        fail(QStringLiteral("%1 %2 is out of range 0..%3").arg(QLatin1String(name)).arg(int{value}).arg(int{max}));
    return value;
}

// The size takes one byte in a record, 0..255 points; a size beyond that
// is written as its low byte.
TFont readFont(BinaryReader& reader)
{
    TFont font;
    font.Name = field(reader, "font name", &BinaryReader::readString);
    font.Size = field(reader, "font size", &BinaryReader::readByte);
    font.Color = field(reader, "font colour", &BinaryReader::readInt32);
    font.StyleBits = readEnum(reader, MaxFontStyleSet, "font style");
    return font;
}

void writeFont(BinaryWriter& writer, const TFont& font)
{
    writer.writeString(font.Name);
    writer.writeByte(static_cast<std::uint8_t>(font.Size));
    writer.writeInt32(font.Color);
    writer.writeByte(font.StyleBits);
}

ObjectHeader readHeader(BinaryReader& reader, int version)
{
    ObjectHeader header;
    header.Left = readLength(reader, "left");
    header.Top = readLength(reader, "top");
    header.Width = readLength(reader, "width");
    header.Height = readLength(reader, "height");
    header.Brush.Color = field(reader, "Color", &BinaryReader::readInt32);
    header.Brush.Style = readEnum(reader, MaxBrushStyle, "brush style");
    header.Pen.Color = field(reader, "Color", &BinaryReader::readInt32);
    header.Pen.Style = readEnum(reader, MaxPenStyle, "pen style");
    header.Pen.WidthMM = readLength(reader, "pen width");
    header.MatchBrushColor = field(reader, "MatchBrushColor", &BinaryReader::readBoolean);
    header.GroupId = field(reader, "GroupId", &BinaryReader::readInt32);
    if (version >= ReservedAndLockedFrom) {
        header.Reserved = field(reader, "Reserved", &BinaryReader::readInt32);
        header.Locked = field(reader, "Locked", &BinaryReader::readBoolean);
    }
    if (version >= LayerFrom)
        header.LayerId = field(reader, "LayerId", &BinaryReader::readInt32);
    return header;
}

void writeHeader(BinaryWriter& writer, const ObjectHeader& header)
{
    writer.writeExtended(header.Left);
    writer.writeExtended(header.Top);
    writer.writeExtended(header.Width);
    writer.writeExtended(header.Height);
    writer.writeInt32(header.Brush.Color);
    writer.writeByte(header.Brush.Style);
    writer.writeInt32(header.Pen.Color);
    writer.writeByte(header.Pen.Style);
    writer.writeExtended(header.Pen.WidthMM);
    writer.writeBoolean(header.MatchBrushColor);
    writer.writeInt32(header.GroupId);
    writer.writeInt32(header.Reserved);
    writer.writeBoolean(header.Locked);
    writer.writeInt32(header.LayerId);
}

TextBlockRecord readTextBlock(BinaryReader& reader, int version)
{
    TextBlockRecord text;
    text.AutoSize = field(reader, "AutoSize", &BinaryReader::readBoolean);
    text.WordWrap = field(reader, "WordWrap", &BinaryReader::readBoolean);
    text.Alignment = readEnum(reader, MaxAlignment, "alignment");
    text.Transparent = field(reader, "Transparent", &BinaryReader::readBoolean);
    text.Color = field(reader, "Color", &BinaryReader::readInt32);
    text.Layout = readEnum(reader, MaxLayout, "layout");
    if (version >= TextLineSpacingFrom) {
        text.WordWrapGubun = field(reader, "WordWrapGubun", &BinaryReader::readBoolean);
        text.WordWrapBase = field(reader, "WordWrapBase", &BinaryReader::readInt32);
        text.RowDist = readLength(reader, "row distance");
    }
    text.Font = readFont(reader);
    return text;
}

void writeTextBlock(BinaryWriter& writer, const TextBlockRecord& text)
{
    writer.writeBoolean(text.AutoSize);
    writer.writeBoolean(text.WordWrap);
    writer.writeByte(text.Alignment);
    writer.writeBoolean(text.Transparent);
    writer.writeInt32(text.Color);
    writer.writeByte(text.Layout);
    writer.writeBoolean(text.WordWrapGubun);
    writer.writeInt32(text.WordWrapBase);
    writer.writeExtended(text.RowDist);
    writeFont(writer, text.Font);
}

// --- bodies ----------------------------------------------------------------

LabelRecord readLabel(BinaryReader& reader, int version)
{
    LabelRecord label;
    label.Caption = field(reader, "Caption", &BinaryReader::readString);
    label.Text = readTextBlock(reader, version);
    return label;
}

LineRecord readLine(BinaryReader& reader)
{
    LineRecord line;
    line.LineDirection = readEnum(reader, MaxLineDirection, "line direction");
    line.StartArrowStyle = readEnum(reader, MaxArrowStyle, "start arrow style");
    line.StartArrowSize = readLength(reader, "start arrow size");
    line.EndArrowStyle = readEnum(reader, MaxArrowStyle, "end arrow style");
    line.EndArrowSize = readLength(reader, "end arrow size");
    return line;
}

RectRecord readRect(BinaryReader& reader)
{
    RectRecord rect;
    rect.RoundWidth = readLength(reader, "corner width");
    rect.RoundHeight = readLength(reader, "corner height");
    return rect;
}

DataRecord readData(BinaryReader& reader, int version)
{
    DataRecord data;
    data.DataField = field(reader, "DataField", &BinaryReader::readString);
    data.Text = readTextBlock(reader, version);
    return data;
}

BarcodeRecord readBarcode(BinaryReader& reader, int version)
{
    BarcodeRecord barcode;
    barcode.DataGubun = readEnum(reader, MaxDataGubun, "barcode data source");
    barcode.DataField = field(reader, "DataField", &BinaryReader::readString);
    barcode.Symbology = readEnum(reader, MaxLinearSymbology, "barcode symbology");
    barcode.BarcodeData = field(reader, "BarcodeData", &BinaryReader::readString);
    barcode.ShowLabels = field(reader, "ShowLabels", &BinaryReader::readBoolean);
    barcode.BarTransparent = field(reader, "BarTransparent", &BinaryReader::readBoolean);
    barcode.BackgroundColor = field(reader, "BackgroundColor", &BinaryReader::readInt32);
    barcode.LinesColor = field(reader, "LinesColor", &BinaryReader::readInt32);
    barcode.Font = readFont(reader);
    if (version >= BarcodeSerialFrom) {
        barcode.SerialStart = readNumber(reader, "serial start");
        barcode.SerialEnd = readNumber(reader, "serial end");
        barcode.SerialStep = readNumber(reader, "serial step");
        barcode.Prefix = field(reader, "Prefix", &BinaryReader::readString);
        barcode.Suffix = field(reader, "Suffix", &BinaryReader::readString);
        barcode.NumberWidth = field(reader, "NumberWidth", &BinaryReader::readInt32);
        barcode.ZeroPad = field(reader, "ZeroPad", &BinaryReader::readBoolean);
    }
    return barcode;
}

ZipBarcodeRecord readZipBarcode(BinaryReader& reader)
{
    ZipBarcodeRecord zip;
    zip.DataGubun = readEnum(reader, MaxDataGubun, "postal barcode data source");
    zip.DataField = field(reader, "DataField", &BinaryReader::readString);
    zip.ZipCode = field(reader, "ZipCode", &BinaryReader::readString);
    zip.Transparent = field(reader, "Transparent", &BinaryReader::readBoolean);
    zip.BackColor = field(reader, "BackColor", &BinaryReader::readInt32);
    zip.BarColor = field(reader, "BarColor", &BinaryReader::readInt32);
    return zip;
}

std::uint32_t littleEndian32(const QByteArray& bytes, qsizetype at)
{
    return std::uint32_t{static_cast<std::uint8_t>(bytes[at])} |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 1])} << 8) |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 2])} << 16) |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 3])} << 24);
}

std::uint16_t littleEndian16(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Bitmaps and icons are stored in their file form without a count, so their
// own headers say how far they reach. The headers are looked at first and the
// whole picture taken only once its length is known to fit.
QByteArray readBitmapFile(BinaryReader& reader)
{
    const qint64 start = reader.position();
    const QByteArray fileHeader = field("bitmap file header", [&] { return reader.readBytes(BitmapFileHeaderSize); });
    const qint64 size = littleEndian32(fileHeader, 2);
    if (size < BitmapFileHeaderSize)
        fail(QStringLiteral("bitmap size %1 is smaller than its header").arg(size));
    reader.seek(start);
    if (size > reader.remaining())
        fail(QStringLiteral("bitmap size %1 runs past the end of the stream").arg(size));
    return reader.readBytes(size);
}

QByteArray readIconFile(BinaryReader& reader)
{
    const qint64 start = reader.position();
    const QByteArray iconHeader = field("icon header", [&] { return reader.readBytes(IconHeaderSize); });
    const qint64 count = littleEndian16(iconHeader, 4);
    const qint64 directoryEnd = IconHeaderSize + count * IconEntrySize;
    if (directoryEnd - IconHeaderSize > reader.remaining())
        fail(QStringLiteral("icon directory of %1 images runs past the end of the stream").arg(count));
    const QByteArray directory = reader.readBytes(count * IconEntrySize);
    qint64 size = directoryEnd;
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype entry = static_cast<qsizetype>(i * IconEntrySize);
        const qint64 imageBytes = littleEndian32(directory, entry + 8);
        const qint64 imageOffset = littleEndian32(directory, entry + 12);
        size = std::max(size, imageOffset + imageBytes);  // both below 2^32: no overflow
    }
    reader.seek(start);
    if (size > reader.remaining())
        fail(QStringLiteral("icon of %1 bytes runs past the end of the stream").arg(size));
    return reader.readBytes(size);
}

QByteArray readCountedBytes(BinaryReader& reader, const char* name)
{
    const std::int32_t count = field(reader, name, &BinaryReader::readInt32);
    if (count < 0 || count > reader.remaining())
        fail(QStringLiteral("%1 byte count %2 does not fit the stream").arg(QLatin1String(name)).arg(count));
    return reader.readBytes(count);
}

std::array<std::uint8_t, 5> readJpegOptions(BinaryReader& reader)
{
    std::array<std::uint8_t, 5> options{};
    for (auto& option : options)
        option = field(reader, "JPEG options", &BinaryReader::readByte);
    return options;
}

PictureRecord readPicture(BinaryReader& reader)
{
    PictureRecord picture;
    picture.Kind = readEnum(reader, MaxPictureKind, "picture kind");
    picture.SizingMode = field(reader, "SizingMode", &BinaryReader::readInt32);
    picture.ClipArt = field(reader, "ClipArt", &BinaryReader::readBoolean);
    switch (picture.Kind) {
    case PictureBitmap:
        picture.Data = readBitmapFile(reader);
        break;
    case PictureIcon:
        picture.Data = readIconFile(reader);
        break;
    case PictureMetafile:
        picture.Data = readCountedBytes(reader, "metafile");
        break;
    case PictureJpeg:
        picture.Data = readCountedBytes(reader, "JPEG");
        picture.JpegOptions = readJpegOptions(reader);
        break;
    case PictureGif:
        picture.Data = readCountedBytes(reader, "GIF");
        break;
    default:
        break;
    }
    return picture;
}

// The old picture layout puts the end of the record before the header, and
// metafiles and JPEG files run up to it without a count of their own.
ObjectRecord readOldPictureRecord(BinaryReader& reader, int version)
{
    const qint64 endPosition = field(reader, "picture end position", &BinaryReader::readInt32);
    if (endPosition < reader.position() || endPosition > reader.position() + reader.remaining())
        fail(QStringLiteral("picture end position %1 is outside %2..%3")
                 .arg(endPosition)
                 .arg(reader.position())
                 .arg(reader.position() + reader.remaining()));
    ObjectRecord record;
    record.Header = readHeader(reader, version);
    PictureRecord picture;
    picture.Kind = readEnum(reader, MaxPictureKind, "picture kind");
    picture.SizingMode = field(reader, "SizingMode", &BinaryReader::readInt32);
    if (version >= OldPictureClipArtFrom)
        picture.ClipArt = field(reader, "ClipArt", &BinaryReader::readBoolean);
    const auto bytesUpToEnd = [&] {
        const qint64 count = endPosition - reader.position();
        if (count < 0)
            fail(QStringLiteral("picture end position %1 lies inside the picture header").arg(endPosition));
        return reader.readBytes(count);
    };
    switch (picture.Kind) {
    case PictureBitmap:
        picture.Data = readBitmapFile(reader);
        break;
    case PictureIcon:
        picture.Data = readIconFile(reader);
        break;
    case PictureMetafile:
    case PictureGif:  // no layout of its own here: the end position bounds it like a metafile
        picture.Data = bytesUpToEnd();
        break;
    case PictureJpeg:
        picture.Data = bytesUpToEnd();
        picture.JpegOptions = readJpegOptions(reader);
        break;
    default:
        break;
    }
    record.Body = std::move(picture);
    return record;
}

void writePicture(BinaryWriter& writer, const PictureRecord& picture)
{
    writer.writeByte(picture.Kind);
    writer.writeInt32(picture.SizingMode);
    writer.writeBoolean(picture.ClipArt);
    const auto writeCounted = [&] {
        if (picture.Data.size() > std::numeric_limits<std::int32_t>::max())
            throw platform::StreamWriteError();
        writer.writeInt32(static_cast<std::int32_t>(picture.Data.size()));
        writer.writeBytes(picture.Data);
    };
    switch (picture.Kind) {
    case PictureBitmap:
    case PictureIcon:
        writer.writeBytes(picture.Data);
        break;
    case PictureMetafile:
    case PictureGif:
        writeCounted();
        break;
    case PictureJpeg:
        writeCounted();
        for (const std::uint8_t option : picture.JpegOptions)
            writer.writeByte(option);
        break;
    default:
        break;
    }
}

WordArtRecord readWordArt(BinaryReader& reader)
{
    WordArtRecord art;
    art.WordartType = readEnum(reader, MaxWordArtType, "word art type");
    art.Text = field(reader, "Text", &BinaryReader::readString);
    art.AutoSize = field(reader, "AutoSize", &BinaryReader::readBoolean);
    art.WordWrap = field(reader, "WordWrap", &BinaryReader::readBoolean);
    art.Alignment = readEnum(reader, MaxAlignment, "alignment");
    art.Transparent = field(reader, "Transparent", &BinaryReader::readBoolean);
    art.Color = field(reader, "Color", &BinaryReader::readInt32);
    art.Layout = readEnum(reader, MaxLayout, "layout");
    art.Font = readFont(reader);
    art.Angle = field(reader, "Angle", &BinaryReader::readInt32);
    art.RotateAngle = field(reader, "RotateAngle", &BinaryReader::readInt32);
    art.ArcDirection = readEnum(reader, MaxArcDirection, "arc direction");
    art.ShowGuide = field(reader, "ShowGuide", &BinaryReader::readBoolean);
    art.ShowShadow = field(reader, "ShowShadow", &BinaryReader::readBoolean);
    art.ShadowColor = field(reader, "ShadowColor", &BinaryReader::readInt32);
    art.ShadowAngle = field(reader, "ShadowAngle", &BinaryReader::readInt32);
    art.ShadowDistance = readLength(reader, "shadow distance");
    art.Shadow3D = field(reader, "Shadow3D", &BinaryReader::readBoolean);
    art.Shadow3DColor = field(reader, "Shadow3DColor", &BinaryReader::readInt32);
    art.Total3DStep = field(reader, "Total3DStep", &BinaryReader::readInt32);
    return art;
}

void writeWordArt(BinaryWriter& writer, const WordArtRecord& art)
{
    writer.writeByte(art.WordartType);
    writer.writeString(art.Text);
    writer.writeBoolean(art.AutoSize);
    writer.writeBoolean(art.WordWrap);
    writer.writeByte(art.Alignment);
    writer.writeBoolean(art.Transparent);
    writer.writeInt32(art.Color);
    writer.writeByte(art.Layout);
    writeFont(writer, art.Font);
    writer.writeInt32(art.Angle);
    writer.writeInt32(art.RotateAngle);
    writer.writeByte(art.ArcDirection);
    writer.writeBoolean(art.ShowGuide);
    writer.writeBoolean(art.ShowShadow);
    writer.writeInt32(art.ShadowColor);
    writer.writeInt32(art.ShadowAngle);
    writer.writeExtended(art.ShadowDistance);
    writer.writeBoolean(art.Shadow3D);
    writer.writeInt32(art.Shadow3DColor);
    writer.writeInt32(art.Total3DStep);
}

FxLabelRecord readFxLabel(BinaryReader& reader, int version)
{
    FxLabelRecord fx;
    fx.Text = readTextBlock(reader, version);
    fx.Template = field(reader, "Template", &BinaryReader::readString);
    fx.StartNo = field(reader, "StartNo", &BinaryReader::readInt32);
    fx.EndNo = field(reader, "EndNo", &BinaryReader::readInt32);
    fx.StepNo = field(reader, "StepNo", &BinaryReader::readInt32);
    fx.ReservedInt = field(reader, "ReservedInt", &BinaryReader::readInt32);
    fx.ReservedByte = field(reader, "ReservedByte", &BinaryReader::readByte);
    return fx;
}

GradRectRecord readGradRect(BinaryReader& reader)
{
    GradRectRecord grad;
    grad.StartColor = field(reader, "StartColor", &BinaryReader::readInt32);
    grad.EndColor = field(reader, "EndColor", &BinaryReader::readInt32);
    grad.Direction = readEnum(reader, MaxGradDirection, "gradient direction");
    grad.Precision = field(reader, "Precision", &BinaryReader::readInt32);
    grad.ShowFrame = field(reader, "ShowFrame", &BinaryReader::readBoolean);
    return grad;
}

TableRecord readTable(BinaryReader& reader)
{
    const std::int32_t rows = field(reader, "table rows", &BinaryReader::readInt32);
    const std::int32_t columns = field(reader, "table columns", &BinaryReader::readInt32);
    if (rows < 0 || columns < 0 || rows > MostTableLines || columns > MostTableLines)
        fail(QStringLiteral("table of %1 rows and %2 columns is outside 0..%3 a side")
                 .arg(rows)
                 .arg(columns)
                 .arg(MostTableLines));
    // Checked before anything is allocated, so a corrupt count cannot ask for
    // gigabytes.
    if ((qint64{rows} + columns) * TableEntrySize > reader.remaining())
        fail(QStringLiteral("table of %1 rows and %2 columns runs past the end of the stream").arg(rows).arg(columns));
    const auto readLines = [&](std::int32_t count) {
        std::vector<TableLineRecord> lines(static_cast<std::size_t>(count));
        for (auto& line : lines) {
            line.FixedSize = field(reader, "FixedSize", &BinaryReader::readBoolean);
            line.Size = readLength(reader, "table line size");
            line.Transparent = field(reader, "Transparent", &BinaryReader::readBoolean);
            line.BackgroundColor = field(reader, "BackgroundColor", &BinaryReader::readInt32);
        }
        return lines;
    };
    TableRecord table;
    table.Rows = readLines(rows);
    table.Columns = readLines(columns);
    return table;
}

void writeTable(BinaryWriter& writer, const TableRecord& table)
{
    if (table.Rows.size() > std::numeric_limits<std::int32_t>::max() ||
        table.Columns.size() > std::numeric_limits<std::int32_t>::max())
        throw platform::StreamWriteError();
    writer.writeInt32(static_cast<std::int32_t>(table.Rows.size()));
    writer.writeInt32(static_cast<std::int32_t>(table.Columns.size()));
    for (const auto* lines : {&table.Rows, &table.Columns}) {
        for (const TableLineRecord& line : *lines) {
            writer.writeBoolean(line.FixedSize);
            writer.writeExtended(line.Size);
            writer.writeBoolean(line.Transparent);
            writer.writeInt32(line.BackgroundColor);
        }
    }
}

Barcode2DRecord read2DBarcode(BinaryReader& reader)
{
    Barcode2DRecord code;
    code.D2DataGubun = readEnum(reader, MaxDataGubun, "2-D barcode data source");
    code.DataField = field(reader, "DataField", &BinaryReader::readString);
    code.Symbology = readEnum(reader, Max2DSymbology, "2-D symbology");
    code.Code = field(reader, "Code", &BinaryReader::readString);
    switch (code.Symbology) {
    case Symbology2DPdf417:
        code.PDFMode = readEnum(reader, MaxPdfMode, "PDF417 mode");
        code.PDFECLevel = field(reader, "PDFECLevel", &BinaryReader::readInt32);
        code.PDFTruncated = field(reader, "PDFTruncated", &BinaryReader::readBoolean);
        code.PDFRows = field(reader, "PDFRows", &BinaryReader::readInt32);
        code.PDFColumns = field(reader, "PDFColumns", &BinaryReader::readInt32);
        code.BarWidthPixels = field(reader, "BarWidthPixels", &BinaryReader::readInt32);
        code.BarHeightPixels = field(reader, "BarHeightPixels", &BinaryReader::readInt32);
        break;
    case Symbology2DMicroPdf417:
        code.PDFMode = readEnum(reader, MaxPdfMode, "MicroPDF417 mode");
        code.PreferredFormat = readEnum(reader, MaxMicroPdfFormat, "MicroPDF417 format");
        code.BarWidthPixels = field(reader, "BarWidthPixels", &BinaryReader::readInt32);
        code.BarHeightPixels = field(reader, "BarHeightPixels", &BinaryReader::readInt32);
        break;
    case Symbology2DDataMatrix:
        code.ProcessTilde = field(reader, "ProcessTilde", &BinaryReader::readBoolean);
        code.Encoding = readEnum(reader, MaxDataMatrixEncoding, "Data Matrix encoding");
        code.PreferredFormat = readEnum(reader, MaxDataMatrixFormat, "Data Matrix format");
        code.PixelsDot = field(reader, "PixelsDot", &BinaryReader::readInt32);
        code.Margin = field(reader, "Margin", &BinaryReader::readInt32);
        break;
    default:  // MaxiCode
        reader.skip(3 * 4);  // country, postal code and service class are not kept
        code.MaxiMode = field(reader, "MaxiMode", &BinaryReader::readInt32);
        code.MaxiResolution = field(reader, "MaxiResolution", &BinaryReader::readInt32);
        code.MaxiNumberOfCodes = field(reader, "MaxiNumberOfCodes", &BinaryReader::readInt32);
        code.MaxiPositionOfCode = field(reader, "MaxiPositionOfCode", &BinaryReader::readInt32);
        code.MaxiTilde = field(reader, "MaxiTilde", &BinaryReader::readBoolean);
        break;
    }
    code.BackColor = field(reader, "BackColor", &BinaryReader::readInt32);
    code.BarColor = field(reader, "BarColor", &BinaryReader::readInt32);
    return code;
}

void write2DBarcode(BinaryWriter& writer, const Barcode2DRecord& code)
{
    writer.writeByte(code.D2DataGubun);
    writer.writeString(code.DataField);
    writer.writeByte(code.Symbology);
    writer.writeString(code.Code);
    switch (code.Symbology) {
    case Symbology2DPdf417:
        writer.writeByte(code.PDFMode);
        writer.writeInt32(code.PDFECLevel);
        writer.writeBoolean(code.PDFTruncated);
        writer.writeInt32(code.PDFRows);
        writer.writeInt32(code.PDFColumns);
        writer.writeInt32(code.BarWidthPixels);
        writer.writeInt32(code.BarHeightPixels);
        break;
    case Symbology2DMicroPdf417:
        writer.writeByte(code.PDFMode);
        writer.writeByte(code.PreferredFormat);
        writer.writeInt32(code.BarWidthPixels);
        writer.writeInt32(code.BarHeightPixels);
        break;
    case Symbology2DDataMatrix:
        writer.writeBoolean(code.ProcessTilde);
        writer.writeByte(code.Encoding);
        writer.writeByte(code.PreferredFormat);
        writer.writeInt32(code.PixelsDot);
        writer.writeInt32(code.Margin);
        break;
    default:
        for (int slot = 0; slot < 3; ++slot)
            writer.writeInt32(0);
        writer.writeInt32(code.MaxiMode);
        writer.writeInt32(code.MaxiResolution);
        writer.writeInt32(code.MaxiNumberOfCodes);
        writer.writeInt32(code.MaxiPositionOfCode);
        writer.writeBoolean(code.MaxiTilde);
        break;
    }
    writer.writeInt32(code.BackColor);
    writer.writeInt32(code.BarColor);
}

void writeBody(BinaryWriter& writer, const LabelRecord& label)
{
    writer.writeString(label.Caption);
    writeTextBlock(writer, label.Text);
}
void writeBody(BinaryWriter&, const MemoRecord&) {}
void writeBody(BinaryWriter& writer, const LineRecord& line)
{
    writer.writeByte(line.LineDirection);
    writer.writeByte(line.StartArrowStyle);
    writer.writeExtended(line.StartArrowSize);
    writer.writeByte(line.EndArrowStyle);
    writer.writeExtended(line.EndArrowSize);
}
void writeBody(BinaryWriter& writer, const RectRecord& rect)
{
    writer.writeExtended(rect.RoundWidth);
    writer.writeExtended(rect.RoundHeight);
}
void writeBody(BinaryWriter&, const EllipseRecord&) {}
void writeBody(BinaryWriter& writer, const DataRecord& data)
{
    writer.writeString(data.DataField);
    writeTextBlock(writer, data.Text);
}
void writeBody(BinaryWriter& writer, const BarcodeRecord& barcode)
{
    writer.writeByte(barcode.DataGubun);
    writer.writeString(barcode.DataField);
    writer.writeByte(barcode.Symbology);
    writer.writeString(barcode.BarcodeData);
    writer.writeBoolean(barcode.ShowLabels);
    writer.writeBoolean(barcode.BarTransparent);
    writer.writeInt32(barcode.BackgroundColor);
    writer.writeInt32(barcode.LinesColor);
    writeFont(writer, barcode.Font);
    writer.writeExtended(barcode.SerialStart);
    writer.writeExtended(barcode.SerialEnd);
    writer.writeExtended(barcode.SerialStep);
    writer.writeString(barcode.Prefix);
    writer.writeString(barcode.Suffix);
    writer.writeInt32(barcode.NumberWidth);
    writer.writeBoolean(barcode.ZeroPad);
}
void writeBody(BinaryWriter& writer, const ZipBarcodeRecord& zip)
{
    writer.writeByte(zip.DataGubun);
    writer.writeString(zip.DataField);
    writer.writeString(zip.ZipCode);
    writer.writeBoolean(zip.Transparent);
    writer.writeInt32(zip.BackColor);
    writer.writeInt32(zip.BarColor);
}
void writeBody(BinaryWriter& writer, const PictureRecord& picture)
{
    writePicture(writer, picture);
}
void writeBody(BinaryWriter& writer, const WordArtRecord& art)
{
    writeWordArt(writer, art);
}
void writeBody(BinaryWriter& writer, const FxLabelRecord& fx)
{
    writeTextBlock(writer, fx.Text);
    writer.writeString(fx.Template);
    writer.writeInt32(fx.StartNo);
    writer.writeInt32(fx.EndNo);
    writer.writeInt32(fx.StepNo);
    writer.writeInt32(fx.ReservedInt);
    writer.writeByte(fx.ReservedByte);
}
void writeBody(BinaryWriter& writer, const GradRectRecord& grad)
{
    writer.writeInt32(grad.StartColor);
    writer.writeInt32(grad.EndColor);
    writer.writeByte(grad.Direction);
    writer.writeInt32(grad.Precision);
    writer.writeBoolean(grad.ShowFrame);
}
void writeBody(BinaryWriter& writer, const TableRecord& table)
{
    writeTable(writer, table);
}
void writeBody(BinaryWriter& writer, const Barcode2DRecord& code)
{
    write2DBarcode(writer, code);
}

ObjectBody readBody(BinaryReader& reader, std::uint8_t tag, int version)
{
    switch (tag) {
    case otLabel:
        return readLabel(reader, version);
    case otMemo:
        return MemoRecord{};
    case otLine:
        return readLine(reader);
    case otRect:
        return readRect(reader);
    case otEllipse:
        return EllipseRecord{};
    case otData:
        return readData(reader, version);
    case otBarcode:
        return readBarcode(reader, version);
    case otZipBarcode:
        return readZipBarcode(reader);
    case otImage:
        return readPicture(reader);
    case otWordArt:
        return readWordArt(reader);
    case otFxLabel:
        return readFxLabel(reader, version);
    case otGradRect:
        return readGradRect(reader);
    case otTable:
        return readTable(reader);
    default:  // ot2DBarcode; the caller checked the tag
        return read2DBarcode(reader);
    }
}

}  // namespace

TObjectType RecordTag(const ObjectBody& body)
{
    return std::visit(
        [](const auto& record) -> TObjectType {
            using T = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<T, LabelRecord>)
                return otLabel;
            else if constexpr (std::is_same_v<T, MemoRecord>)
                return otMemo;
            else if constexpr (std::is_same_v<T, LineRecord>)
                return otLine;
            else if constexpr (std::is_same_v<T, RectRecord>)
                return otRect;
            else if constexpr (std::is_same_v<T, EllipseRecord>)
                return otEllipse;
            else if constexpr (std::is_same_v<T, DataRecord>)
                return otData;
            else if constexpr (std::is_same_v<T, BarcodeRecord>)
                return otBarcode;
            else if constexpr (std::is_same_v<T, ZipBarcodeRecord>)
                return otZipBarcode;
            else if constexpr (std::is_same_v<T, PictureRecord>)
                return otImage;
            else if constexpr (std::is_same_v<T, WordArtRecord>)
                return otWordArt;
            else if constexpr (std::is_same_v<T, FxLabelRecord>)
                return otFxLabel;
            else if constexpr (std::is_same_v<T, GradRectRecord>)
                return otGradRect;
            else if constexpr (std::is_same_v<T, TableRecord>)
                return otTable;
            else {
                static_assert(std::is_same_v<T, Barcode2DRecord>);
                return ot2DBarcode;
            }
        },
        body);
}

bool IsObjectRecordTag(std::uint8_t tag)
{
    switch (tag) {
    case otLabel:
    case otMemo:
    case otLine:
    case otRect:
    case otEllipse:
    case otData:
    case otBarcode:
    case otZipBarcode:
    case otImage:
    case otWordArt:
    case otFxLabel:
    case otGradRect:
    case otTable:
    case ot2DBarcode:
        return true;
    default:
        return false;
    }
}

namespace {

ObjectRecord readRecord(BinaryReader& reader, std::uint8_t tag, int streamVersion, bool checkLengths)
{
    if (!IsObjectRecordTag(tag))
        fail(QStringLiteral("tag %1 does not start an object record").arg(int{tag}));
    const qint64 start = reader.position();
    return within(QStringLiteral("%1 at byte %2").arg(recordName(tag)).arg(start), [&] {
        ObjectRecord record;
        if (tag == otImage && streamVersion < PictureNewLayoutFrom) {
            record = readOldPictureRecord(reader, streamVersion);
        } else {
            record.Header = readHeader(reader, streamVersion);
            record.Body = readBody(reader, tag, streamVersion);
        }
        if (checkLengths)
            CheckDesignLengths(record);
        return record;
    });
}

}  // namespace

ObjectRecord ReadObjectRecord(BinaryReader& reader, std::uint8_t tag, int streamVersion)
{
    return readRecord(reader, tag, streamVersion, false);
}

ObjectRecord ReadDesignObjectRecord(BinaryReader& reader, std::uint8_t tag, int streamVersion)
{
    return readRecord(reader, tag, streamVersion, true);
}

void WriteObjectRecord(BinaryWriter& writer, const ObjectRecord& record)
{
    writer.writeByte(RecordTag(record.Body));
    writeHeader(writer, record.Header);
    std::visit([&writer](const auto& body) { writeBody(writer, body); }, record.Body);
}

std::vector<GroupPair> ReadGroupRecord(BinaryReader& reader)
{
    return within(QStringLiteral("group record at byte %1").arg(reader.position()), [&] {
        const std::int32_t count = field(reader, "group count", &BinaryReader::readInt32);
        if (count < 0 || qint64{count} * GroupPairSize > reader.remaining())
            fail(QStringLiteral("%1 groups do not fit the stream").arg(count));
        std::vector<GroupPair> groups(static_cast<std::size_t>(count));
        for (GroupPair& group : groups) {
            group.Id = field(reader, "group id", &BinaryReader::readInt32);
            group.ParentId = field(reader, "container id", &BinaryReader::readInt32);
        }
        return groups;
    });
}

void WriteGroupRecord(BinaryWriter& writer, const std::vector<GroupPair>& groups)
{
    if (groups.size() > std::numeric_limits<std::int32_t>::max())
        throw platform::StreamWriteError();
    writer.writeInt32(static_cast<std::int32_t>(groups.size()));
    for (const GroupPair& group : groups) {
        writer.writeInt32(group.Id);
        writer.writeInt32(group.ParentId);
    }
}

SheetHeaderRecord ReadSheetHeader(BinaryReader& reader, int fileVersion)
{
    return within(QStringLiteral("sheet header"), [&] {
        SheetHeaderRecord header;
        header.MakerName = field(reader, "MakerName", &BinaryReader::readString);
        header.TypeName = field(reader, "TypeName", &BinaryReader::readString);
        header.Sheet.LabelName = field(reader, "LabelName", &BinaryReader::readString);
        header.Sheet.LabelDescription = field(reader, "LabelDescription", &BinaryReader::readString);
        header.Sheet.LabelStyle = static_cast<TmcSheetStyle>(readEnum(reader, MaxSheetStyle, "label style"));
        if (fileVersion >= SheetLabelGubunFrom)
            header.Sheet.LabelGubun = field(reader, "LabelGubun", &BinaryReader::readString);
        header.Sheet.SheetCode = field(reader, "SheetCode", &BinaryReader::readString);
        header.Sheet.SheetWidth = readLength(reader, "sheet width");
        header.Sheet.SheetHeight = readLength(reader, "sheet height");
        header.Sheet.RoundWidth = readLength(reader, "label corner width");
        header.Sheet.RoundHeight = readLength(reader, "label corner height");
        header.Sheet.SheetColor = field(reader, "SheetColor", &BinaryReader::readInt32);
        header.Sheet.LabelColor = field(reader, "LabelColor", &BinaryReader::readInt32);
        header.Sheet.LabelRows = field(reader, "LabelRows", &BinaryReader::readInt32);
        header.Sheet.LabelCols = field(reader, "LabelCols", &BinaryReader::readInt32);
        header.Sheet.LeftMargin = readLength(reader, "left margin");
        header.Sheet.TopMargin = readLength(reader, "top margin");
        header.Sheet.RightMargin = readLength(reader, "right margin");
        header.Sheet.BottomMargin = readLength(reader, "bottom margin");
        header.Sheet.DistRows = readLength(reader, "gap across");
        header.Sheet.DistCols = readLength(reader, "gap down");
        header.Sheet.ImagePath = field(reader, "ImagePath", &BinaryReader::readString);
        header.Sheet.HoleStyle = static_cast<TmcHoleStyle>(readEnum(reader, MaxHoleStyle, "hole style"));
        header.Sheet.HoleLeft = readLength(reader, "hole left");
        header.Sheet.HoleTop = readLength(reader, "hole top");
        header.Sheet.HoleWidth = readLength(reader, "hole width");
        header.Sheet.HoleHeight = readLength(reader, "hole height");
        header.Sheet.HoleRoundWidth = readLength(reader, "hole corner width");
        header.Sheet.HoleRoundHeight = readLength(reader, "hole corner height");
        header.HasClipAdjust = fileVersion >= SheetClipAdjustFrom;
        if (header.HasClipAdjust) {
            header.Sheet.ClipAdjustX = readLength(reader, "clip adjustment across");
            header.Sheet.ClipAdjustY = readLength(reader, "clip adjustment down");
            header.Sheet.ProtectCode = field(reader, "ProtectCode", &BinaryReader::readString);
        }
        header.Landscape = readEnum(reader, MaxOrientation, "orientation");
        header.DataKind = field(reader, "DataKind", &BinaryReader::readString);
        header.DataFile = field(reader, "DataFile", &BinaryReader::readString);
        header.FilterMode = field(reader, "FilterMode", &BinaryReader::readInt32);
        header.GroupNo = field(reader, "GroupNo", &BinaryReader::readInt32);
        header.IndexFields = field(reader, "IndexFields", &BinaryReader::readString);
        return header;
    });
}

void WriteSheetHeader(BinaryWriter& writer, const SheetHeaderRecord& header)
{
    writer.writeString(header.MakerName);
    writer.writeString(header.TypeName);
    writer.writeString(header.Sheet.LabelName);
    writer.writeString(header.Sheet.LabelDescription);
    writer.writeByte(header.Sheet.LabelStyle);
    writer.writeString(header.Sheet.LabelGubun);
    writer.writeString(header.Sheet.SheetCode);
    for (const long double length : {header.Sheet.SheetWidth, header.Sheet.SheetHeight, header.Sheet.RoundWidth, header.Sheet.RoundHeight})
        writer.writeExtended(length);
    writer.writeInt32(header.Sheet.SheetColor);
    writer.writeInt32(header.Sheet.LabelColor);
    writer.writeInt32(header.Sheet.LabelRows);
    writer.writeInt32(header.Sheet.LabelCols);
    for (const long double length : {header.Sheet.LeftMargin, header.Sheet.TopMargin, header.Sheet.RightMargin, header.Sheet.BottomMargin,
                                     header.Sheet.DistRows, header.Sheet.DistCols})
        writer.writeExtended(length);
    writer.writeString(header.Sheet.ImagePath);
    writer.writeByte(header.Sheet.HoleStyle);
    for (const long double length : {header.Sheet.HoleLeft, header.Sheet.HoleTop, header.Sheet.HoleWidth, header.Sheet.HoleHeight,
                                     header.Sheet.HoleRoundWidth, header.Sheet.HoleRoundHeight})
        writer.writeExtended(length);
    writer.writeExtended(header.Sheet.ClipAdjustX);
    writer.writeExtended(header.Sheet.ClipAdjustY);
    writer.writeString(header.Sheet.ProtectCode);
    writer.writeByte(header.Landscape);
    writer.writeString(header.DataKind);
    writer.writeString(header.DataFile);
    writer.writeInt32(header.FilterMode);
    writer.writeInt32(header.GroupNo);
    writer.writeString(header.IndexFields);
}

void CheckDesignLengths(const ObjectRecord& record)
{
    const ObjectHeader& header = record.Header;
    checkLength(header.Left, "left");
    checkLength(header.Top, "top");
    checkLength(header.Width, "width");
    checkLength(header.Height, "height");
    checkLength(header.Pen.WidthMM, "pen width");
    // A box may be empty: a level line has no height, and an object never
    // sized on the canvas is written with none.
    checkSize(header.Width, "width", true);
    checkSize(header.Height, "height", true);
    checkSize(header.Pen.WidthMM, "pen width", true);
    std::visit([](const auto& body) { checkBodyLengths(body); }, record.Body);
}

void CheckDesignLengths(const SheetHeaderRecord& header)
{
    const TmcSheetInfo& s = header.Sheet;
    const std::pair<long double, const char*> lengths[] = {
        {s.SheetWidth, "sheet width"},       {s.SheetHeight, "sheet height"},
        {s.RoundWidth, "label corner width"}, {s.RoundHeight, "label corner height"},
        {s.LeftMargin, "left margin"},       {s.TopMargin, "top margin"},
        {s.RightMargin, "right margin"},     {s.BottomMargin, "bottom margin"},
        {s.DistRows, "gap across"},          {s.DistCols, "gap down"},
        {s.HoleLeft, "hole left"},           {s.HoleTop, "hole top"},
        {s.HoleWidth, "hole width"},         {s.HoleHeight, "hole height"},
        {s.HoleRoundWidth, "hole corner width"}, {s.HoleRoundHeight, "hole corner height"},
        {s.ClipAdjustX, "clip adjustment across"}, {s.ClipAdjustY, "clip adjustment down"},
    };
    for (const auto& [length, name] : lengths)
        checkLength(length, name);
}

QByteArray DesignFileSignature()
{
    return QByteArrayLiteral("Kestrin Quill Mark 6 Design File") + QByteArray(14, ' ') + QByteArrayLiteral("\r\n");
}
