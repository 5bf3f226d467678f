#pragma once

#include "sheet_info.h"

// The stored form of drawing objects: one record per object, a kind tag byte
// followed by the kind's body, exactly as design files, clip files, the
// in-memory clipboard and undo snapshots hold them. Values the program does
// not interpret are kept as read so that a design read and written again
// loses nothing. Writers always write the newest layout. The layout of each
// record, with the stream version from which each field is stored, is in
// record_layouts.h.

#include "drawing/object_type.h"

#include "platform/binary_reader.h"
#include "platform/binary_writer.h"
#include "platform/font.h"
#include "platform/tcolor.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

// The newest object stream and file version; every writer writes it.
inline constexpr std::int16_t CurrentStreamVersion = 220;

// A record whose content cannot be right: a length that is not a finite
// number, an enumeration byte outside its values, a count or end position
// that does not fit the stream. The message says what was wrong.
class RecordFormatError : public platform::StreamReadError {
public:
    explicit RecordFormatError(const QString& what);
    const char* what() const noexcept override { return message_.c_str(); }
    // What was wrong, without the sentence that introduces it.
    const QString& Detail() const { return detail_; }

private:
    QString detail_;
    std::string message_;
};

// No label design reaches 100 m. Lengths beyond that cannot be right, and
// their screen pixels would overflow; the design readers refuse them.
inline constexpr long double FarthestLengthMM = 100000;

struct BrushRecord {
    TColor Color = clWhite;
    std::uint8_t Style = 0;  // TBrushStyle
    bool operator==(const BrushRecord&) const = default;
};

struct PenRecord {
    TColor Color = clBlack;
    std::uint8_t Style = 0;  // TPenStyle
    long double WidthMM = 0.2L;
    bool operator==(const PenRecord&) const = default;
};

// The common header that begins every object body.
struct ObjectHeader {
    long double Left = 0, Top = 0, Width = 0, Height = 0;  // mm
    BrushRecord Brush;
    PenRecord Pen;
    bool MatchBrushColor = false;
    std::int32_t GroupId = 0;
    std::int32_t Reserved = 0;
    bool Locked = false;
    std::int32_t LayerId = 0;  // 0 = not stored
    bool operator==(const ObjectHeader&) const = default;
};

// Shared by text labels, merge fields and user-defined strings.
struct TextBlockRecord {
    bool AutoSize = false;
    bool WordWrap = false;
    std::uint8_t Alignment = 0;  // 0 left, 1 right, 2 centre
    bool Transparent = true;
    TColor Color = clWindow;
    std::uint8_t Layout = 0;      // 0 top, 1 centre, 2 bottom
    bool WordWrapGubun = false;     // layouts without it wrapped by character
    std::int32_t WordWrapBase = 1;  // 1 minimum, 2 fixed
    long double RowDist = 0;        // mm
    // Records start without a face name, unlike a font made for drawing.
    TFont Font{.Name = {}};
    bool operator==(const TextBlockRecord&) const = default;
};

struct LabelRecord {
    static constexpr TObjectType Tag = otLabel;
    QString Caption;
    TextBlockRecord Text;
    bool operator==(const LabelRecord&) const = default;
};

struct MemoRecord {  // header only
    static constexpr TObjectType Tag = otMemo;
    bool operator==(const MemoRecord&) const = default;
};

struct LineRecord {
    static constexpr TObjectType Tag = otLine;
    std::uint8_t LineDirection = 4;  // ldLTRB .. ldNone
    std::uint8_t StartArrowStyle = 0;
    long double StartArrowSize = 1;
    std::uint8_t EndArrowStyle = 0;
    long double EndArrowSize = 1;
    bool operator==(const LineRecord&) const = default;
};

struct RectRecord {
    static constexpr TObjectType Tag = otRect;
    long double RoundWidth = 0, RoundHeight = 0;
    bool operator==(const RectRecord&) const = default;
};

struct EllipseRecord {  // header only
    static constexpr TObjectType Tag = otEllipse;
    bool operator==(const EllipseRecord&) const = default;
};

struct DataRecord {
    static constexpr TObjectType Tag = otData;
    QString DataField;
    TextBlockRecord Text;
    bool operator==(const DataRecord&) const = default;
};

struct BarcodeRecord {
    static constexpr TObjectType Tag = otBarcode;
    std::uint8_t DataGubun = 0;  // 0 fixed, 1 field, 2 serial
    QString DataField;
    std::uint8_t Symbology = 0;  // TTypBarCode
    QString BarcodeData;
    bool ShowLabels = true;
    bool BarTransparent = false;
    TColor BackgroundColor = clWhite;
    TColor LinesColor = clBlack;
    TFont Font{.Name = {}};
    // Layouts without them keep the values a new barcode has.
    long double SerialStart = 1, SerialEnd = 1, SerialStep = 1;
    QString Prefix, Suffix;
    std::int32_t NumberWidth = 1;
    bool ZeroPad = false;
    bool operator==(const BarcodeRecord&) const = default;
};

struct ZipBarcodeRecord {
    static constexpr TObjectType Tag = otZipBarcode;
    std::uint8_t DataGubun = 0;
    QString DataField;
    QString ZipCode;  // six digits
    bool Transparent = false;
    TColor BackColor = clWhite;
    TColor BarColor = clBlack;
    bool operator==(const ZipBarcodeRecord&) const = default;
};

struct PictureRecord {
    static constexpr TObjectType Tag = otImage;
    std::uint8_t Kind = 0;  // 0 none, 1 bitmap, 2 icon, 3 metafile, 4 JPEG, 5 GIF
    std::int32_t SizingMode = 0;  // 0 own size, 1 keep proportions, 2 fill
    bool ClipArt = false;
    QByteArray Data;  // the picture in its file form, as stored
    std::array<std::uint8_t, 5> JpegOptions{};  // scale, smoothing, grayscale, pixel format, progressive
    bool operator==(const PictureRecord&) const = default;
};

struct WordArtRecord {
    static constexpr TObjectType Tag = otWordArt;
    std::uint8_t WordartType = 0;
    QString Text;
    bool AutoSize = false, WordWrap = false;
    std::uint8_t Alignment = 0;
    bool Transparent = true;
    TColor Color = clWindow;
    std::uint8_t Layout = 0;
    TFont Font{.Name = {}};
    std::int32_t Angle = 0, RotateAngle = 0;
    std::uint8_t ArcDirection = 0;
    bool ShowGuide = false, ShowShadow = false;
    TColor ShadowColor = clGray;
    std::int32_t ShadowAngle = 0;
    long double ShadowDistance = 0;
    bool Shadow3D = false;
    TColor Shadow3DColor = clGray;
    std::int32_t Total3DStep = 0;
    bool operator==(const WordArtRecord&) const = default;
};

struct FxLabelRecord {
    static constexpr TObjectType Tag = otFxLabel;
    TextBlockRecord Text;
    QString Template;
    std::int32_t StartNo = 0, EndNo = 0, StepNo = 0;
    std::int32_t ReservedInt = 0;
    std::uint8_t ReservedByte = 0;
    bool operator==(const FxLabelRecord&) const = default;
};

struct GradRectRecord {
    static constexpr TObjectType Tag = otGradRect;
    TColor StartColor = clBlack, EndColor = clWhite;
    std::uint8_t Direction = 0;
    std::int32_t Precision = 100;
    bool ShowFrame = false;
    bool operator==(const GradRectRecord&) const = default;
};

struct TableLineRecord {
    bool FixedSize = false;
    long double Size = 0;  // mm
    bool Transparent = true;
    TColor BackgroundColor = clWhite;
    bool operator==(const TableLineRecord&) const = default;
};

struct TableRecord {  // one entry per row, then one per column
    static constexpr TObjectType Tag = otTable;
    std::vector<TableLineRecord> Rows, Columns;
    bool operator==(const TableRecord&) const = default;
};

struct Barcode2DRecord {
    static constexpr TObjectType Tag = ot2DBarcode;
    std::uint8_t D2DataGubun = 0;
    QString DataField;
    std::uint8_t Symbology = 0;  // 0 PDF417, 1 MicroPDF417, 2 Data Matrix, 3 MaxiCode
    QString Code;                // the data of every symbology
    // PDF417 and MicroPDF417.
    std::uint8_t PDFMode = 0;
    std::int32_t PDFECLevel = 0;
    bool PDFTruncated = false;
    std::int32_t PDFRows = 0, PDFColumns = 0;
    std::uint8_t PreferredFormat = 0;  // MicroPDF417 and Data Matrix
    std::int32_t BarWidthPixels = 0, BarHeightPixels = 0;
    // Data Matrix.
    bool ProcessTilde = false;
    std::uint8_t Encoding = 0;
    std::int32_t PixelsDot = 0, Margin = 0;
    // MaxiCode (three reserved Int32 slots are written as 0 and skipped).
    std::int32_t MaxiMode = 0, MaxiResolution = 0, MaxiNumberOfCodes = 0, MaxiPositionOfCode = 0;
    bool MaxiTilde = false;
    TColor BackColor = clWhite, BarColor = clBlack;
    bool operator==(const Barcode2DRecord&) const = default;
};

using ObjectBody = std::variant<LabelRecord, MemoRecord, LineRecord, RectRecord, EllipseRecord, DataRecord,
                                BarcodeRecord, ZipBarcodeRecord, PictureRecord, WordArtRecord, FxLabelRecord,
                                GradRectRecord, TableRecord, Barcode2DRecord>;

struct ObjectRecord {
    ObjectHeader Header;
    ObjectBody Body;
    bool operator==(const ObjectRecord&) const = default;
};

// The kind tag a record is written under.
TObjectType RecordTag(const ObjectBody& body);
// Whether a tag starts an object record (0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11,
// 14, 15, 16).
bool IsObjectRecordTag(std::uint8_t tag);

// Reads the body of a record whose tag byte was just read, by the layout of
// `streamVersion`. Throws StreamReadError (RecordFormatError for content that
// cannot be right).
ObjectRecord ReadObjectRecord(platform::BinaryReader& reader, std::uint8_t tag, int streamVersion);
// ReadObjectRecord, then CheckDesignLengths: what a design's object stream
// takes. A refusal names the record as well as the field.
ObjectRecord ReadDesignObjectRecord(platform::BinaryReader& reader, std::uint8_t tag, int streamVersion);
// Writes the tag and the body in the newest layout.
void WriteObjectRecord(platform::BinaryWriter& writer, const ObjectRecord& record);

// Group record (tag 19): the nested groups of one top-level group first, the
// top-level group last; each a pair of group id and parent id (0 = top).
struct GroupPair {
    std::int32_t Id = 0;
    std::int32_t ParentId = 0;
    bool operator==(const GroupPair&) const = default;
};
// Both work on the body after the tag byte, which the stream reader and
// writer handle.
std::vector<GroupPair> ReadGroupRecord(platform::BinaryReader& reader);
void WriteGroupRecord(platform::BinaryWriter& writer, const std::vector<GroupPair>& groups);

// The design file's sheet header: the label sheet and the design's data link.
struct SheetHeaderRecord {
    QString MakerName, TypeName;
    // The sheet itself; its LabelName is the product code. Files below
    // version 150 have no label kind, which reads as "Labels".
    TmcSheetInfo Sheet = [] {
        TmcSheetInfo sheet;
        sheet.LabelGubun = QStringLiteral("Labels");
        return sheet;
    }();
    bool HasClipAdjust = true;  // false for files below version 130
    std::uint8_t Landscape = 0;
    QString DataKind, DataFile;
    std::int32_t FilterMode = 0, GroupNo = 0;
    QString IndexFields;
    bool operator==(const SheetHeaderRecord&) const = default;
};
SheetHeaderRecord ReadSheetHeader(platform::BinaryReader& reader, int fileVersion);
void WriteSheetHeader(platform::BinaryWriter& writer, const SheetHeaderRecord& header);

// Throw RecordFormatError naming the first stored length of a record or a
// sheet header that lies beyond FarthestLengthMM, or a size of a record that
// cannot be (a negative box, pen or fixed table line, a font of 0 points or
// of more than a byte holds).
void CheckDesignLengths(const ObjectRecord& record);
void CheckDesignLengths(const SheetHeaderRecord& header);
// What a sheet header must be for its design to open: its lengths as
// above, label cells (SheetLayoutError otherwise) and labels of at least a
// millimetre each way.
void CheckDesignSheet(const SheetHeaderRecord& header);

// The 48 bytes a design file starts with.
QByteArray DesignFileSignature();
