/*
 * Tests the binary object records of a design file: how each kind of object record, the group
 * record and the sheet header are written and read, byte for byte and across the stream versions
 * whose layouts drop fields. written() captures what a writer callback emits, Input owns the bytes
 * behind a reader so a test can check the position afterwards, and readTagged reads a tag byte and
 * then the record it starts. The sample builders give one record per kind, with fields set away
 * from their defaults. The hostile tests spoil single fields and check that reading throws
 * StreamReadError or a RecordFormatError whose message names the record and the field.
 */
#include "tests/qt_printers.h"

#include "designer/mc_designer.h"
#include "designer/object_records.h"
#include "designer/record_mapping.h"
#include "designer/stored_object.h"
#include "drawing/mc_label.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>

using platform::BinaryReader;
using platform::BinaryWriter;

// Failure messages show records as the bytes they are written as. Static and
// global, so that GoogleTest finds them next to the record types.
static void PrintTo(const ObjectRecord& record, std::ostream* out);
static void PrintTo(const SheetHeaderRecord& header, std::ostream* out);

using platform::StreamReadError;

namespace {

// Long double NaN and infinity, written into extended fields to check that the reader refuses
// them.
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Inf = std::numeric_limits<long double>::infinity();

// Runs the callback against a BinaryWriter on a write-only QBuffer over a fresh byte array, and
// returns the bytes that array received.
QByteArray written(const std::function<void(BinaryWriter&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryWriter writer(buffer);
    write(writer);
    return bytes;
}

// A whole record as WriteObjectRecord emits it, tag byte first; label::bytes begins with the tag
// too.
QByteArray recordBytes(const ObjectRecord& record)
{
    return written([&](BinaryWriter& w) { WriteObjectRecord(w, record); });
}

// Adjacent string literals at the call sites join into one hex text before it is turned into
// bytes.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// A reader over bytes that it owns, so a test can look at the position after
// a read.
class Input {
public:
    // Member order matters: bytes_ comes before buffer_, which points into it, and reader_ is
    // declared last so that it is built over an existing buffer_.
    explicit Input(QByteArray bytes) : bytes_(std::move(bytes)), buffer_(&bytes_)
    {
        buffer_.open(QIODevice::ReadOnly);
    }
    BinaryReader& reader() { return reader_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    BinaryReader reader_{buffer_};
};

// Reads a tag byte and the record it starts, as the object stream reader does.
ObjectRecord readTagged(Input& input, int version)
{
    // The tag is consumed here, so ReadObjectRecord starts at the record's header.
    const std::uint8_t tag = input.reader().readByte();
    return ReadObjectRecord(input.reader(), tag, version);
}

// --- sample records, every field away from its default ----------------------

ObjectHeader sampleHeader()
{
    // Every header field differs from its default, including the gated ones (Reserved and Locked,
    // and LayerId), so a gate that drops a field shows up as a mismatch.
    ObjectHeader header;
    header.Left = 12.5L;
    header.Top = 7.25L;
    header.Width = 30.1L;
    header.Height = 15.75L;
    header.Brush = {clSilver, 1};
    header.Pen = {clNavy, 3, 0.35L};
    header.MatchBrushColor = true;
    header.GroupId = 4;
    header.Reserved = -9;
    header.Locked = true;
    header.LayerId = 10001;
    return header;
}

TFont sampleFont()
{
    // Size 200 fits the one-byte size field, and style 0x0B lies within the 0..15 that the reader
    // accepts.
    return {QStringLiteral("굴림체"), 200, clMaroon, 0x0B};
}

TextBlockRecord sampleText()
{
    // Alignment 2 and Layout 1 are inside the ranges the enumeration test allows; the line-spacing
    // fields are away from their defaults so that the 220 gate is visible.
    TextBlockRecord text;
    text.AutoSize = true;
    text.WordWrap = true;
    text.Alignment = 2;
    text.Transparent = false;
    text.Color = clYellow;
    text.Layout = 1;
    text.WordWrapGubun = true;
    text.WordWrapBase = 2;
    text.RowDist = 1.5L;
    text.Font = sampleFont();
    return text;
}

// The bytes are "BM", then the length as four little-endian bytes, then filler i*7 from offset 6
// on. For size 16: 10 00 00 00, then 2a 31 38 3f 46 4d 54 5b 62 69, as the bitmap layout case
// spells out. The reader takes the bitmap's length from its header.
QByteArray bitmapFile(int size)
{
    QByteArray bytes(size, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (int i = 0; i < 4; ++i)
        bytes[2 + i] = static_cast<char>(size >> (8 * i));
    for (int i = 6; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7);
    return bytes;
}

// An icon of two images whose directory lists the image that ends last first,
// so its length is the largest end, not the end of the last entry.
QByteArray iconFile()
{
    // Six header bytes give the image count 2; each directory entry is 16 bytes. The directory
    // ends at 6 + 2 * 16 = 38, where the 8x8 image's 20 bytes start; the 16x16 image runs 58..98.
    QByteArray bytes = hex(
        "0000" "0100" "0200"
        "10100000" "01002000" "28000000" "3a000000"   // 16x16: 40 bytes at 58
        "08080000" "01002000" "14000000" "26000000");  // 8x8: 20 bytes at 38
    // Pads to 98 bytes, each byte equal to its offset, so the data ends exactly where the first
    // entry's image ends.
    while (bytes.size() < 98)
        bytes.append(static_cast<char>(bytes.size()));
    return bytes;
}

// Kind 0 leaves Data empty, and only kind 4 carries JpegOptions. Kinds 1 to 5 are the bitmap,
// icon, metafile, JPEG and GIF samples of kindSamples.
PictureRecord samplePicture(std::uint8_t kind)
{
    PictureRecord picture;
    picture.Kind = kind;
    picture.SizingMode = 2;
    picture.ClipArt = true;
    switch (kind) {
    case 1:
        picture.Data = bitmapFile(62);
        break;
    case 2:
        picture.Data = iconFile();
        break;
    case 3:
        picture.Data = hex("d7cdc69a0000" "00000000" "ffff0102");
        break;
    case 4:
        picture.Data = hex("ffd8ffe0" "00104a46" "00" "ffd9");
        picture.JpegOptions = {1, 0, 1, 3, 1};
        break;
    case 5:
        picture.Data = QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x00;");
        break;
    default:
        break;
    }
    return picture;
}

// Symbologies 0, 1 and 2 are PDF417, MicroPDF417 and Data Matrix; any other value is set up as
// MaxiCode. Format 33 and 30 and encoding 5 are the highest values the enumeration test accepts.
Barcode2DRecord sample2D(std::uint8_t symbology)
{
    Barcode2DRecord code;
    code.D2DataGubun = 1;
    code.DataField = QStringLiteral("상품");
    code.Symbology = symbology;
    code.Code = QStringLiteral("2차원 데이터 ~d065");
    code.BackColor = clYellow;
    code.BarColor = clNavy;
    // Only the symbology's own fields are stored; the rest keep defaults.
    switch (symbology) {
    case 0:
        code.PDFMode = 2;
        code.PDFECLevel = 5;
        code.PDFTruncated = true;
        code.PDFRows = 12;
        code.PDFColumns = 4;
        code.BarWidthPixels = 2;
        code.BarHeightPixels = 6;
        break;
    case 1:
        code.PDFMode = 1;
        code.PreferredFormat = 33;
        code.BarWidthPixels = 3;
        code.BarHeightPixels = 9;
        break;
    case 2:
        code.ProcessTilde = true;
        code.Encoding = 5;
        code.PreferredFormat = 30;
        code.PixelsDot = 4;
        code.Margin = 2;
        break;
    default:
        code.MaxiMode = 2;
        code.MaxiResolution = 300;
        code.MaxiNumberOfCodes = 3;
        code.MaxiPositionOfCode = 2;
        code.MaxiTilde = true;
        break;
    }
    return code;
}

// Three rows and two columns, each entry holding a flag, a size, a flag and a colour. The hostile
// tests spoil Rows[2] and Columns[0].
TableRecord sampleTable()
{
    TableRecord table;
    table.Rows = {{true, 8.5L, false, clAqua}, {false, 0, true, clWhite}, {true, 12.25L, true, clRed}};
    table.Columns = {{false, 40, false, clGray}, {true, 22.5L, false, clLime}};
    return table;
}

// A named sample and the tag that RecordTag must give for its body.
struct Sample {
    const char* name;
    ObjectRecord record;
    TObjectType tag;
};

// Twenty-two samples: one for each kind, six picture variants and one for each 2-D symbology.
// Every call builds them anew, so a test may change its copy freely.
std::vector<Sample> kindSamples()
{
    const ObjectHeader h = sampleHeader();
    BarcodeRecord barcode;
    barcode.DataGubun = 2;
    barcode.DataField = QStringLiteral("코드");
    // 31 is the highest barcode symbology the reader accepts.
    barcode.Symbology = 31;
    barcode.BarcodeData = QStringLiteral("8801234567893");
    barcode.ShowLabels = false;
    barcode.BarTransparent = true;
    barcode.BackgroundColor = clAqua;
    barcode.LinesColor = clNavy;
    barcode.Font = sampleFont();
    barcode.SerialStart = 100;
    barcode.SerialEnd = 250.5L;
    barcode.SerialStep = 2;
    barcode.Prefix = QStringLiteral("A-");
    barcode.Suffix = QStringLiteral("-끝");
    barcode.NumberWidth = 6;
    barcode.ZeroPad = true;

    WordArtRecord art;
    art.WordartType = 1;
    art.Text = QStringLiteral("원형 글자");
    art.AutoSize = true;
    art.WordWrap = true;
    art.Alignment = 1;
    art.Transparent = false;
    art.Color = clSilver;
    art.Layout = 2;
    art.Font = sampleFont();
    art.Angle = 270;
    art.RotateAngle = -15;
    art.ArcDirection = 1;
    art.ShowGuide = true;
    art.ShowShadow = true;
    art.ShadowColor = clTeal;
    art.ShadowAngle = 45;
    art.ShadowDistance = 0.8L;
    art.Shadow3D = true;
    art.Shadow3DColor = clPurple;
    art.Total3DStep = 12;

    return {
        {"text label", {h, LabelRecord{QStringLiteral("품명: 사과\r\n둘째 줄"), sampleText()}}, otLabel},
        {"text box", {h, MemoRecord{}}, otMemo},
        {"line", {h, LineRecord{1, 2, 3.5L, 5, 0.75L}}, otLine},
        {"rectangle", {h, RectRecord{2.5L, 1.25L}}, otRect},
        {"ellipse", {h, EllipseRecord{}}, otEllipse},
        {"merge field", {h, DataRecord{QStringLiteral("주소"), sampleText()}}, otData},
        {"1-D barcode", {h, barcode}, otBarcode},
        {"postal barcode",
         {h, ZipBarcodeRecord{1, QStringLiteral("우편번호"), QStringLiteral("123456"), true, clYellow, clMaroon}},
         otZipBarcode},
        {"no picture", {h, PictureRecord{0, 1, false, {}, {}}}, otImage},
        {"bitmap", {h, samplePicture(1)}, otImage},
        {"icon", {h, samplePicture(2)}, otImage},
        {"metafile", {h, samplePicture(3)}, otImage},
        {"JPEG", {h, samplePicture(4)}, otImage},
        {"GIF", {h, samplePicture(5)}, otImage},
        {"word art", {h, art}, otWordArt},
        {"user-defined string",
         {h, FxLabelRecord{sampleText(), QStringLiteral("No. {N}"), 5, 500, 5, 0x7FFFFFFF, 0xAB}},
         otFxLabel},
        {"gradient", {h, GradRectRecord{clRed, clBlue, 3, 64, true}}, otGradRect},
        {"table", {h, sampleTable()}, otTable},
        {"PDF417", {h, sample2D(0)}, ot2DBarcode},
        {"MicroPDF417", {h, sample2D(1)}, ot2DBarcode},
        {"Data Matrix", {h, sample2D(2)}, ot2DBarcode},
        {"MaxiCode", {h, sample2D(3)}, ot2DBarcode},
    };
}

template <typename Body>
Body& body(ObjectRecord& record)
{
    // std::get throws std::bad_variant_access if the record holds another kind of body.
    return std::get<Body>(record.Body);
}

ObjectRecord sampleOf(const char* name)
{
    // A linear search by name. An unknown name records a test failure and returns a default record
    // instead of stopping the test.
    for (const Sample& sample : kindSamples())
        if (std::string(sample.name) == name)
            return sample.record;
    ADD_FAILURE() << "no sample " << name;
    return {};
}

// --- byte-exact layouts -------------------------------------------------------

// A text label cut into the pieces that the version gates add or drop.
namespace label {
// Tag 0, the text label, as the version-gate test shows by reading these bytes into a LabelRecord.
const char* const Tag = "00";
// Sixty-five bytes: four 10-byte extended lengths, brush colour and style (5), pen colour, style
// and width (15), the match-brush flag (1) and the group (4).
const char* const HeaderCore =
    "00000000000000a00240"  // left 10
    "00000000000000a00340"  // top 20
    "00000000000000a00440"  // width 40
    "00000000000000a00140"  // height 5
    "ffff0000" "01"         // brush yellow, style 1
    "ff000000" "02" "0000000000000080fe3f"  // pen red, style 2, 0.5 mm
    "01"                    // pen follows fill
    "07000000";             // group 7
const char* const ReservedAndLocked = "04030201" "01";
const char* const Layer = "03000000";
// The count is in bytes, not characters: two characters take three bytes.
const char* const Caption = "03000000" "b0a141";  // "가A" in code page 949
// AutoSize, WordWrap, Alignment, Transparent, colour and Layout, in the order record() sets them.
const char* const TextCore = "01" "00" "02" "00" "00ffff00" "01";
const char* const LineSpacing = "01" "02000000" "00000000000000a00040";  // by word, fixed, 2.5 mm
// Name count 5 and its bytes, a one-byte size of 12, a four-byte colour and the style byte. This
// puts the size six bytes before the end, which the font size test relies on.
const char* const Font = "05000000" "417269616c" "0c" "0000ff00" "05";  // Arial 12 blue, bold underline

ObjectRecord record()
{
    ObjectRecord record;
    record.Header.Left = 10;
    record.Header.Top = 20;
    record.Header.Width = 40;
    record.Header.Height = 5;
    record.Header.Brush = {clYellow, 1};
    record.Header.Pen = {clRed, 2, 0.5L};
    record.Header.MatchBrushColor = true;
    record.Header.GroupId = 7;
    record.Header.Reserved = 0x01020304;
    record.Header.Locked = true;
    record.Header.LayerId = 3;
    LabelRecord body;
    body.Caption = QStringLiteral("가A");
    body.Text.AutoSize = true;
    body.Text.WordWrap = false;
    body.Text.Alignment = 2;
    body.Text.Transparent = false;
    body.Text.Color = clAqua;
    body.Text.Layout = 1;
    body.Text.WordWrapGubun = true;
    body.Text.WordWrapBase = 2;
    body.Text.RowDist = 2.5L;
    body.Text.Font = {QStringLiteral("Arial"), 12, clBlue, 5};
    record.Body = body;
    return record;
}

// Builds the label as a writer of a given version would, leaving out the gated pieces whose flags
// are false.
QByteArray bytes(bool reservedAndLocked, bool layer, bool lineSpacing)
{
    QByteArray all = hex(Tag) + hex(HeaderCore);
    if (reservedAndLocked)
        all += hex(ReservedAndLocked);
    if (layer)
        all += hex(Layer);
    all += hex(Caption) + hex(TextCore);
    if (lineSpacing)
        all += hex(LineSpacing);
    return all + hex(Font);
}
}  // namespace label

TEST(ObjectRecordLayout, TextLabelIsWrittenByteForByte)
{
    // All gates open is the layout WriteObjectRecord writes now.
    EXPECT_EQ(recordBytes(label::record()), label::bytes(true, true, true));
}

// Each stream version reads exactly the fields its layout holds and leaves the
// others at the values the program gives them.
TEST(ObjectRecordLayout, TextLabelVersionGates)
{
    struct Case {
        int version;
        bool reservedAndLocked, layer, lineSpacing;
    };
    // Pairs at each gate: reserved and locked appear above 142, the layer from 200 and line
    // spacing from 220.
    const Case cases[] = {
        {142, false, false, false}, {143, true, false, false}, {150, true, false, false},
        {199, true, false, false},  {200, true, true, false},  {219, true, true, false},
        {220, true, true, true},
    };
    for (const Case& c : cases) {
        ObjectRecord expected = label::record();
        if (!c.reservedAndLocked) {
            expected.Header.Reserved = 0;
            expected.Header.Locked = false;
        }
        if (!c.layer)
            expected.Header.LayerId = 0;
        if (!c.lineSpacing) {
            // A layout without line spacing reads back with the defaults of a fresh
            // TextBlockRecord.
            const TextBlockRecord defaults;
            body<LabelRecord>(expected).Text.WordWrapGubun = defaults.WordWrapGubun;
            body<LabelRecord>(expected).Text.WordWrapBase = defaults.WordWrapBase;
            body<LabelRecord>(expected).Text.RowDist = defaults.RowDist;
        }
        Input input(label::bytes(c.reservedAndLocked, c.layer, c.lineSpacing));
        EXPECT_EQ(readTagged(input, c.version), expected) << "version " << c.version;
        // Ending exactly at the end shows the reader took neither more nor fewer bytes than the
        // layout holds.
        EXPECT_TRUE(input.reader().atEnd()) << "version " << c.version;
    }
}

// Stored booleans come from writers that put any non-zero value for true.
TEST(ObjectRecordLayout, AnyNonZeroBooleanByteReadsTrueAndIsWrittenAsOne)
{
    QByteArray bytes = label::bytes(true, true, true);
    // Offset 61: tag 1, lengths 40, brush 5, pen colour and style 5, pen width 10. Locked is at 61
    // + 1 + 4 (group) + 4 (reserved) = 70.
    const int matchBrushColor = 1 + 4 * 10 + 5 + 5 + 10;
    const int locked = matchBrushColor + 1 + 4 + 4;
    ASSERT_EQ(bytes[matchBrushColor], '\x01');
    ASSERT_EQ(bytes[locked], '\x01');
    bytes[matchBrushColor] = '\x02';
    bytes[locked] = '\xff';
    Input input(bytes);
    const ObjectRecord record = readTagged(input, CurrentStreamVersion);
    EXPECT_EQ(record, label::record());
    // The stray values 2 and 0xff come back as true and are written out again as 1, so the bytes
    // match the originals.
    EXPECT_EQ(recordBytes(record), label::bytes(true, true, true));
}

// The font size takes one byte; a size beyond 0..255 is written as its low
// byte, so such a font saves as it always has.
TEST(ObjectRecordLayout, FontSizeIsWrittenAsItsLowByte)
{
    // The low byte is kept: 256 gives 0x00, 300 gives 300 - 256 = 44 = 0x2c, and -1 gives 0xff.
    const std::pair<int, char> cases[] = {{0, '\x00'}, {255, '\xff'}, {256, '\x00'}, {300, '\x2c'}, {-1, '\xff'}};
    for (const auto& [size, byte] : cases) {
        ObjectRecord record = label::record();
        body<LabelRecord>(record).Text.Font.Size = size;
        QByteArray expected = label::bytes(true, true, true);
        // Size 1 byte, colour 4 and style 1 end the record, so the size sits at size() - 6.
        expected[expected.size() - 6] = byte;  // before the colour and the style
        EXPECT_EQ(recordBytes(record), expected) << "size " << size;
    }
}

// Bodies after a header, where counts, option order and reserved slots matter.
TEST(ObjectRecordLayout, BodiesAreWrittenByteForByte)
{
    // The current header without its tag. Each case below gives its tag and body, and the header
    // is spliced in after the first byte.
    const QByteArray header = hex(label::HeaderCore) + hex(label::ReservedAndLocked) + hex(label::Layer);
    const ObjectHeader h = label::record().Header;
    Barcode2DRecord maxi;
    maxi.Symbology = 3;
    maxi.Code = QStringLiteral("AB");
    maxi.MaxiMode = 2;
    maxi.MaxiResolution = 300;
    maxi.MaxiNumberOfCodes = 3;
    maxi.MaxiPositionOfCode = 2;
    maxi.MaxiTilde = true;
    maxi.BackColor = clYellow;
    maxi.BarColor = clNavy;
    PictureRecord jpeg{4, 1, false, hex("ffd8ffd9"), {1, 0, 1, 3, 1}};
    PictureRecord bitmap{1, 2, true, bitmapFile(16), {}};
    struct Case {
        const char* name;
        ObjectRecord record;
        const char* tagAndBody;
    };
    // MaxiCode writes only its own fields after data source, field name, symbology and code. The
    // JPEG has a byte count and trailing options; the bitmap has no count. Lines interleave style
    // and size, and the table writes both counts before any entry.
    const Case cases[] = {
        {"MaxiCode", {h, maxi},
         "10" "00" "00000000" "03" "02000000" "4142"
         "000000000000000000000000"  // country, postal code, service class
         "02000000" "2c010000" "03000000" "02000000" "01" "ffff0000" "00008000"},
        {"JPEG", {h, jpeg}, "09" "04" "01000000" "00" "04000000" "ffd8ffd9" "0100010301"},
        {"bitmap", {h, bitmap}, "09" "01" "02000000" "01" "424d10000000" "2a31383f464d545b6269"},
        {"line", {h, LineRecord{3, 1, 2.5L, 4, 1}},
         "02" "03" "01" "00000000000000a00040" "04" "0000000000000080ff3f"},
        {"table", {h, TableRecord{{{true, 1, false, clRed}}, {}}},
         "0f" "01000000" "00000000" "01" "0000000000000080ff3f" "00" "ff000000"},
    };
    for (const Case& c : cases) {
        const QByteArray tagAndBody = hex(c.tagAndBody);
        const QByteArray expected = tagAndBody.left(1) + header + tagAndBody.mid(1);
        EXPECT_EQ(recordBytes(c.record), expected) << c.name;
        Input input(expected);
        EXPECT_EQ(readTagged(input, CurrentStreamVersion), c.record) << c.name;
        EXPECT_TRUE(input.reader().atEnd()) << c.name;
    }
}

TEST(ObjectRecordLayout, MaxiCodeReservedSlotsAreSkippedWhateverTheyHold)
{
    ObjectRecord record = sampleOf("MaxiCode");
    QByteArray bytes = recordBytes(record);
    const QByteArray code = written([&](BinaryWriter& w) { w.writeString(body<Barcode2DRecord>(record).Code); });
    // The 12 reserved bytes follow the stored code string; the ASSERT checks they were written as
    // zeros.
    const qsizetype reserved = bytes.indexOf(code) + code.size();
    ASSERT_EQ(bytes.mid(reserved, 12), QByteArray(12, '\0'));
    bytes.replace(reserved, 12, hex("020000004b52000031000000"));
    Input input(bytes);
    // The reserved bytes are replaced with non-zero content, yet the record reads back unchanged:
    // the reader skips them without keeping them.
    EXPECT_EQ(readTagged(input, CurrentStreamVersion), record);
    EXPECT_TRUE(input.reader().atEnd());
}

TEST(ObjectRecordTags, TagsOfRecordsAndKinds)
{
    // Fourteen tags are readable; every other value from 0 to 255, 3 and 19 among them, must be
    // rejected by IsObjectRecordTag.
    const std::vector<int> recordTags = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16};
    for (int tag = 0; tag < 256; ++tag) {
        const bool expected = std::find(recordTags.begin(), recordTags.end(), tag) != recordTags.end();
        EXPECT_EQ(IsObjectRecordTag(static_cast<std::uint8_t>(tag)), expected) << tag;
    }
    for (const Sample& sample : kindSamples())
        EXPECT_EQ(RecordTag(sample.record.Body), sample.tag) << sample.name;
}

// --- round trips ---------------------------------------------------------------

// All records go into one stream, so a reader that takes a byte too many or
// too few (a bitmap or icon without a count) misreads the record after it.
TEST(ObjectRecordRoundTrip, EveryKindReadsBackEqualFromOneStream)
{
    const std::vector<Sample> samples = kindSamples();
    // All 22 records are written back to back into one stream.
    const QByteArray stream = written([&](BinaryWriter& w) {
        for (const Sample& sample : samples)
            WriteObjectRecord(w, sample.record);
    });
    Input input(stream);
    for (const Sample& sample : samples) {
        const std::uint8_t tag = input.reader().readByte();
        // The tag is checked before each record is read, so a reader that overran or stopped short
        // fails at the first misplaced record.
        ASSERT_EQ(tag, sample.tag) << sample.name;
        EXPECT_EQ(ReadObjectRecord(input.reader(), tag, CurrentStreamVersion), sample.record) << sample.name;
    }
    EXPECT_TRUE(input.reader().atEnd());
}

TEST(ObjectRecordRoundTrip, ExtremeValuesSurvive)
{
    ObjectRecord record = sampleOf("text label");
    // Values far outside double's usual span of sizes, together with a zero pen, the lowest group
    // id and layer -1, must round trip exactly through the 10-byte extended and int32 fields.
    record.Header.Left = -1e300L;
    record.Header.Width = 1e-300L;
    record.Header.Pen.WidthMM = 0;
    record.Header.GroupId = std::numeric_limits<std::int32_t>::min();
    record.Header.LayerId = -1;
    record.Header.Brush.Color = static_cast<TColor>(0x80000005u);  // an old writer's system colour
    body<LabelRecord>(record).Caption.clear();
    // 255 is the largest font size that one byte holds unchanged; the empty caption and font name
    // check zero-length strings.
    body<LabelRecord>(record).Text.Font.Size = 255;
    body<LabelRecord>(record).Text.Font.Name.clear();
    Input input(recordBytes(record));
    EXPECT_EQ(readTagged(input, CurrentStreamVersion), record);
}

TEST(ObjectRecordRoundTrip, GroupRecords)
{
    const std::vector<std::vector<GroupPair>> cases = {
        {},
        {{5, 0}},
        {{7, 6}, {8, 6}, {6, 3}, {3, 0}},
    };
    for (const auto& groups : cases) {
        const QByteArray bytes = written([&](BinaryWriter& w) { WriteGroupRecord(w, groups); });
        // A group record is a four-byte count and eight bytes per pair: 4 for no groups, 36 for
        // four.
        EXPECT_EQ(bytes.size(), 4 + 8 * static_cast<qsizetype>(groups.size()));
        Input input(bytes);
        EXPECT_EQ(ReadGroupRecord(input.reader()), groups);
        EXPECT_TRUE(input.reader().atEnd());
    }
    // Count 2, then each pair's two int32 values in turn.
    EXPECT_EQ(written([](BinaryWriter& w) { WriteGroupRecord(w, {{7, 6}, {6, 0}}); }),
              hex("02000000" "07000000" "06000000" "06000000" "00000000"));
}

// --- older layouts ----------------------------------------------------------------

// A header as a writer of `version` laid it out: reserved and locked above
// 142, the layer from 200.
void writeOldHeader(BinaryWriter& w, const ObjectHeader& h, int version)
{
    // Also used with CurrentStreamVersion to build the current header in the hostile tests.
    for (const long double length : {h.Left, h.Top, h.Width, h.Height})
        w.writeExtended(length);
    w.writeInt32(h.Brush.Color);
    w.writeByte(h.Brush.Style);
    w.writeInt32(h.Pen.Color);
    w.writeByte(h.Pen.Style);
    w.writeExtended(h.Pen.WidthMM);
    w.writeBoolean(h.MatchBrushColor);
    w.writeInt32(h.GroupId);
    if (version > 142) {
        w.writeInt32(h.Reserved);
        w.writeBoolean(h.Locked);
    }
    if (version >= 200)
        w.writeInt32(h.LayerId);
}

ObjectHeader headerAsRead(ObjectHeader h, int version)
{
    // Mirrors writeOldHeader's gates, with zero for each field the version leaves out.
    if (version <= 142) {
        h.Reserved = 0;
        h.Locked = false;
    }
    if (version < 200)
        h.LayerId = 0;
    return h;
}

// A 1-D barcode record as a writer of `version` laid it out.
QByteArray oldBarcodeBytes(const ObjectRecord& sample, int version)
{
    const BarcodeRecord& b = std::get<BarcodeRecord>(sample.Body);
    return written([&](BinaryWriter& w) {
        // Tag, header, and a body with the serial fields only from version 110.
        w.writeByte(otBarcode);
        writeOldHeader(w, sample.Header, version);
        w.writeByte(b.DataGubun);
        w.writeString(b.DataField);
        w.writeByte(b.Symbology);
        w.writeString(b.BarcodeData);
        w.writeBoolean(b.ShowLabels);
        w.writeBoolean(b.BarTransparent);
        w.writeInt32(b.BackgroundColor);
        w.writeInt32(b.LinesColor);
        w.writeString(b.Font.Name);
        w.writeByte(b.Font.Size);
        w.writeInt32(b.Font.Color);
        w.writeByte(b.Font.StyleBits);
        if (version >= 110) {
            w.writeExtended(b.SerialStart);
            w.writeExtended(b.SerialEnd);
            w.writeExtended(b.SerialStep);
            w.writeString(b.Prefix);
            w.writeString(b.Suffix);
            w.writeInt32(b.NumberWidth);
            w.writeBoolean(b.ZeroPad);
        }
    });
}

// What a new 1-D barcode has in the fields that came with version 110: serial
// range and step 1, number width 1, no prefix, suffix or padding.
void setNewBarcodeSerial(BarcodeRecord& b)
{
    // The values that FieldsAGateLeavesOutKeepTheValuesOfANewObject compares against a read old
    // barcode.
    b.SerialStart = b.SerialEnd = b.SerialStep = 1;
    b.Prefix.clear();
    b.Suffix.clear();
    b.NumberWidth = 1;
    b.ZeroPad = false;
}

TEST(ObjectRecordOldLayout, BarcodeSerialFieldsFromVersion110)
{
    const ObjectRecord sample = sampleOf("1-D barcode");
    // 100 and 109 lie before the serial gate; 142 also lacks the reserved and locked fields, whose
    // gate is above 142.
    for (const int version : {100, 109, 110, 142}) {
        ObjectRecord expected{headerAsRead(sample.Header, version), sample.Body};
        if (version < 110)
            setNewBarcodeSerial(body<BarcodeRecord>(expected));
        Input input(oldBarcodeBytes(sample, version));
        EXPECT_EQ(readTagged(input, version), expected) << "version " << version;
        EXPECT_TRUE(input.reader().atEnd()) << "version " << version;
    }
}

// A field that an older layout leaves out comes back as a new object of its
// kind has it, so that saving the object writes that value and not a zero;
// the line spacing of text alone is set as older programs wrapped.
TEST(ObjectRecordOldLayout, FieldsAGateLeavesOutKeepTheValuesOfANewObject)
{
    TmcDesigner designer;
    // A freshly made label gives the header values a new object has; the gated fields of an old
    // header must come back equal to them.
    const TMCLabel made(designer);
    const ObjectRecord newLabel = RecordOf(made);
    BarcodeRecord newBarcode;
    setNewBarcodeSerial(newBarcode);

    struct Case {
        const char* gate;
        int version;  // the last version before the gate
        QByteArray bytes;
        std::function<void(const ObjectRecord& read)> check;
    };
    const Case cases[] = {
        {"reserved and locked", 142, label::bytes(false, false, false),
         [&](const ObjectRecord& read) {
             EXPECT_EQ(read.Header.Reserved, newLabel.Header.Reserved);
             EXPECT_EQ(read.Header.Locked, newLabel.Header.Locked);
         }},
        {"line spacing", 219, label::bytes(true, true, false),
         [](const ObjectRecord& read) {
             const TextBlockRecord& text = std::get<LabelRecord>(read.Body).Text;
             EXPECT_FALSE(text.WordWrapGubun) << "by character";
             EXPECT_EQ(text.WordWrapBase, 1) << "minimum pitch";
             EXPECT_EQ(text.RowDist, 0);
         }},
        {"barcode serial", 109, oldBarcodeBytes(sampleOf("1-D barcode"), 109),
         [&](const ObjectRecord& read) {
             const BarcodeRecord& b = std::get<BarcodeRecord>(read.Body);
             EXPECT_EQ(b.SerialStart, newBarcode.SerialStart);
             EXPECT_EQ(b.SerialEnd, newBarcode.SerialEnd);
             EXPECT_EQ(b.SerialStep, newBarcode.SerialStep);
             EXPECT_EQ(b.NumberWidth, newBarcode.NumberWidth);
             EXPECT_EQ(b.Prefix, newBarcode.Prefix);
             EXPECT_EQ(b.ZeroPad, newBarcode.ZeroPad);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gate);
        Input input(c.bytes);
        c.check(readTagged(input, c.version));
    }
}

// The old picture layout: an absolute end position before the header; the
// metafile and JPEG run up to it without a count, the JPEG options follow it.
// The stream starts with a version and the tag, so an end position taken as
// relative to the record would be off by three.
TEST(ObjectRecordOldLayout, PictureBodiesUpToVersion130)
{
    struct Case {
        const char* name;
        int version;
        PictureRecord picture;
        bool clipArtByte;
    };
    const auto picture = [](std::uint8_t kind, bool clipArt) {
        PictureRecord p = samplePicture(kind);
        p.ClipArt = clipArt;
        return p;
    };
    const Case cases[] = {
        {"metafile at 130", 130, picture(3, true), true},
        {"JPEG at 125", 125, picture(4, true), true},
        {"bitmap at 120", 120, picture(1, true), true},
        {"bitmap at 119", 119, picture(1, false), false},
        {"icon at 110", 110, picture(2, false), false},
        {"icon at 128", 128, picture(2, false), true},
        {"no picture at 130", 130, PictureRecord{0, 1, true, {}, {}}, true},
    };
    const ObjectHeader h = sampleHeader();
    for (const Case& c : cases) {
        const QByteArray recordHeader = written([&](BinaryWriter& w) { writeOldHeader(w, h, c.version); });
        // The end position counts from the start of the stream: two bytes of version, then the tag
        // at offset 2.
        const qint64 start = 2 + 1;  // stream version and tag
        // The end lies past the end-position field (4), header, kind (1), sizing (4), the clip-art
        // byte when present, and the data. For the metafile at 130: 3 + 4 + 65 + 1 + 4 + 1 + 14 =
        // 92.
        const qint64 endPosition =
            start + 4 + recordHeader.size() + 1 + 4 + (c.clipArtByte ? 1 : 0) + c.picture.Data.size();
        const bool jpeg = c.picture.Kind == 4;
        const QByteArray stream = written([&](BinaryWriter& w) {
            w.writeInt16(static_cast<std::int16_t>(c.version));
            w.writeByte(otImage);
            w.writeInt32(static_cast<std::int32_t>(endPosition));
            w.writeBytes(recordHeader);
            w.writeByte(c.picture.Kind);
            w.writeInt32(c.picture.SizingMode);
            // The clip-art byte appears from version 120 in these cases. Without it ClipArt reads
            // false, as the bitmap at 119 and the icon at 110 expect.
            if (c.clipArtByte)
                w.writeBoolean(c.picture.ClipArt);
            w.writeBytes(c.picture.Data);
            // The JPEG's five option bytes follow its end position, so the reader must finish five
            // bytes past it.
            if (jpeg)
                for (const std::uint8_t option : c.picture.JpegOptions)
                    w.writeByte(option);
            // A trailing byte, 19, stands for the next record. One byte left over shows the reader
            // stopped exactly before it.
            w.writeByte(0x13);  // the next record's tag
        });
        Input input(stream);
        const int version = input.reader().readInt16();
        const ObjectRecord record = readTagged(input, version);
        EXPECT_EQ(record, (ObjectRecord{headerAsRead(h, c.version), c.picture})) << c.name;
        EXPECT_EQ(input.reader().position(), endPosition + (jpeg ? 5 : 0)) << c.name;
        EXPECT_EQ(input.reader().remaining(), 1) << c.name;
    }
}

// --- hostile input -------------------------------------------------------------------

template <typename Error>
::testing::AssertionResult throwsOn(const std::function<void()>& read)
{
    // Success only when the expected error type is thrown; another std::exception or no exception
    // at all is a failure saying which.
    try {
        read();
    } catch (const Error&) {
        return ::testing::AssertionSuccess();
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << "threw another error: " << other.what();
    }
    return ::testing::AssertionFailure() << "was accepted";
}

// What `read` is refused with: the message of its RecordFormatError, or
// what happened instead.
QString refusalOf(const std::function<void()>& read)
{
    // Turns the outcome into text, so a test can compare the exact refusal message, or see
    // "(accepted)" or another error's message instead.
    try {
        read();
    } catch (const RecordFormatError& error) {
        return QString::fromUtf8(error.what());
    } catch (const std::exception& other) {
        return QStringLiteral("(another error) ") + QString::fromUtf8(other.what());
    }
    return QStringLiteral("(accepted)");
}

QString recordRefusal(const QByteArray& bytes, int version = CurrentStreamVersion)
{
    // The bytes are read as one record starting with its tag, at CurrentStreamVersion unless a
    // version is given.
    return refusalOf([&] {
        Input input(bytes);
        readTagged(input, version);
    });
}

// The whole message for content that cannot be right, `detail` saying what.
QString refused(const QString& detail)
{
    return QStringLiteral("디자인 파일의 내용이 올바르지 않습니다: ") + detail;
}

// The same for a record whose tag is the stream's first byte.
QString refusedRecord(TObjectType kind, const QString& detail)
{
    // Records in these tests begin at offset 0, and their refusal names that position as 1. With a
    // two-byte version before the tag, OldPictureEndPositionOutsideTheRecord expects 3.
    return refused(QStringLiteral("%1 개체(1번째 바이트): %2").arg(KindDisplayName(kind), detail));
}

// A record cut anywhere ends in a read error, never in a record built from
// the bytes that happen to be there.
TEST(ObjectRecordHostile, EveryTruncationIsAReadError)
{
    for (const Sample& sample : kindSamples()) {
        const QByteArray full = recordBytes(sample.record);
        // Every cut from 1 byte to one byte short of the record must throw StreamReadError, not
        // return a record.
        for (qsizetype length = 1; length < full.size(); ++length) {
            EXPECT_TRUE(throwsOn<StreamReadError>([&] {
                Input input(full.left(length));
                readTagged(input, CurrentStreamVersion);
            })) << sample.name << " cut to " << length << " of " << full.size();
        }
    }
}

// Each extended field that holds a length or size refuses NaN and either infinity when read. The
// writer still writes them, so the bytes can be produced.
TEST(ObjectRecordHostile, LengthsMustBeFinite)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(ObjectRecord&)> spoil;
        const char* field;  // as the refusal names it
    };
    const Case cases[] = {
        {"left NaN", "ellipse", [](ObjectRecord& r) { r.Header.Left = NaN; }, "왼쪽"},
        {"top infinite", "ellipse", [](ObjectRecord& r) { r.Header.Top = Inf; }, "위쪽"},
        {"width minus infinite", "ellipse", [](ObjectRecord& r) { r.Header.Width = -Inf; }, "너비"},
        {"height NaN", "ellipse", [](ObjectRecord& r) { r.Header.Height = NaN; }, "높이"},
        {"pen width", "text box", [](ObjectRecord& r) { r.Header.Pen.WidthMM = Inf; }, "선 굵기"},
        {"start arrow size", "line", [](ObjectRecord& r) { body<LineRecord>(r).StartArrowSize = NaN; }, "시작 화살표 크기"},
        {"end arrow size", "line", [](ObjectRecord& r) { body<LineRecord>(r).EndArrowSize = Inf; }, "끝 화살표 크기"},
        {"corner width", "rectangle", [](ObjectRecord& r) { body<RectRecord>(r).RoundWidth = NaN; }, "모서리 너비"},
        {"corner height", "rectangle", [](ObjectRecord& r) { body<RectRecord>(r).RoundHeight = -Inf; }, "모서리 높이"},
        {"row distance", "merge field", [](ObjectRecord& r) { body<DataRecord>(r).Text.RowDist = NaN; }, "줄 간격"},
        {"serial start", "1-D barcode", [](ObjectRecord& r) { body<BarcodeRecord>(r).SerialStart = Inf; }, "일련번호 시작"},
        {"serial end", "1-D barcode", [](ObjectRecord& r) { body<BarcodeRecord>(r).SerialEnd = NaN; }, "일련번호 끝"},
        {"serial step", "1-D barcode", [](ObjectRecord& r) { body<BarcodeRecord>(r).SerialStep = NaN; }, "일련번호 증가"},
        {"shadow distance", "word art", [](ObjectRecord& r) { body<WordArtRecord>(r).ShadowDistance = Inf; }, "그림자 거리"},
        {"row size", "table", [](ObjectRecord& r) { body<TableRecord>(r).Rows[2].Size = NaN; }, "표 줄 크기"},
        {"column size", "table", [](ObjectRecord& r) { body<TableRecord>(r).Columns[0].Size = Inf; }, "표 줄 크기"},
    };
    for (const Case& c : cases) {
        ObjectRecord record = sampleOf(c.sample);
        c.spoil(record);
        // The refusal names the field; table rows and columns share one name.
        EXPECT_EQ(recordRefusal(recordBytes(record)),
                  refusedRecord(RecordTag(record.Body), QString::fromUtf8(c.field) + QStringLiteral(" 값이 수가 아닙니다")))
            << c.name;
    }
}

// An x87 pattern without its integer bit is no number either.
TEST(ObjectRecordHostile, UnnormalExtendedIsRefused)
{
    QByteArray bytes = label::bytes(true, true, true);
    // Offset 8 is the top byte of the left value's 64-bit mantissa, whose high bit is the x87
    // explicit integer bit. Going from 0xa0 to 0x20 clears only that bit.
    bytes[1 + 7] = '\x20';  // left 10 with the integer bit cleared
    EXPECT_EQ(recordRefusal(bytes), refusedRecord(otLabel, QStringLiteral("왼쪽 값이 수가 아닙니다")));
}

// Each enumeration byte is accepted up to its last value and refused beyond.
TEST(ObjectRecordHostile, EnumerationBytesOutsideTheirValues)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(ObjectRecord&, std::uint8_t)> set;
        std::uint8_t last;
        const char* field;  // as the refusal names it
    };
    const Case cases[] = {
        {"brush style", "ellipse", [](ObjectRecord& r, std::uint8_t v) { r.Header.Brush.Style = v; }, 7, "채우기 모양"},
        {"pen style", "ellipse", [](ObjectRecord& r, std::uint8_t v) { r.Header.Pen.Style = v; }, 6, "선 모양"},
        {"font style", "text label",
         [](ObjectRecord& r, std::uint8_t v) { body<LabelRecord>(r).Text.Font.StyleBits = v; }, 15, "글꼴 모양"},
        {"alignment", "text label", [](ObjectRecord& r, std::uint8_t v) { body<LabelRecord>(r).Text.Alignment = v; },
         2, "맞춤"},
        {"layout", "user-defined string",
         [](ObjectRecord& r, std::uint8_t v) { body<FxLabelRecord>(r).Text.Layout = v; }, 2, "세로 맞춤"},
        {"line direction", "line",
         [](ObjectRecord& r, std::uint8_t v) { body<LineRecord>(r).LineDirection = v; }, 4, "선 방향"},
        {"start arrow", "line",
         [](ObjectRecord& r, std::uint8_t v) { body<LineRecord>(r).StartArrowStyle = v; }, 5, "시작 화살표 모양"},
        {"end arrow", "line",
         [](ObjectRecord& r, std::uint8_t v) { body<LineRecord>(r).EndArrowStyle = v; }, 5, "끝 화살표 모양"},
        {"barcode data source", "1-D barcode",
         [](ObjectRecord& r, std::uint8_t v) { body<BarcodeRecord>(r).DataGubun = v; }, 2, "바코드 자료 종류"},
        {"barcode symbology", "1-D barcode",
         [](ObjectRecord& r, std::uint8_t v) { body<BarcodeRecord>(r).Symbology = v; }, 31, "바코드 종류"},
        {"postal data source", "postal barcode",
         [](ObjectRecord& r, std::uint8_t v) { body<ZipBarcodeRecord>(r).DataGubun = v; }, 2, "우편 바코드 자료 종류"},
        {"picture kind", "no picture",
         [](ObjectRecord& r, std::uint8_t v) { body<PictureRecord>(r).Kind = v; }, 5, "그림 종류"},
        {"word art type", "word art", [](ObjectRecord& r, std::uint8_t v) { body<WordArtRecord>(r).WordartType = v; },
         1, "워드아트 종류"},
        {"word art alignment", "word art",
         [](ObjectRecord& r, std::uint8_t v) { body<WordArtRecord>(r).Alignment = v; }, 2, "맞춤"},
        {"word art layout", "word art",
         [](ObjectRecord& r, std::uint8_t v) { body<WordArtRecord>(r).Layout = v; }, 2, "세로 맞춤"},
        {"arc direction", "word art",
         [](ObjectRecord& r, std::uint8_t v) { body<WordArtRecord>(r).ArcDirection = v; }, 1, "호 방향"},
        {"gradient direction", "gradient",
         [](ObjectRecord& r, std::uint8_t v) { body<GradRectRecord>(r).Direction = v; }, 3, "그라데이션 방향"},
        {"2-D data source", "PDF417",
         [](ObjectRecord& r, std::uint8_t v) { body<Barcode2DRecord>(r).D2DataGubun = v; }, 2, "2차원 바코드 자료 종류"},
        {"2-D symbology", "MaxiCode", [](ObjectRecord& r, std::uint8_t v) { body<Barcode2DRecord>(r).Symbology = v; },
         3, "2차원 바코드 종류"},
        {"PDF417 mode", "PDF417",
         [](ObjectRecord& r, std::uint8_t v) { body<Barcode2DRecord>(r).PDFMode = v; }, 2, "PDF417 압축 방식"},
        {"MicroPDF417 mode", "MicroPDF417",
         [](ObjectRecord& r, std::uint8_t v) { body<Barcode2DRecord>(r).PDFMode = v; }, 2, "MicroPDF417 압축 방식"},
        {"MicroPDF417 format", "MicroPDF417",
         [](ObjectRecord& r, std::uint8_t v) { body<Barcode2DRecord>(r).PreferredFormat = v; }, 33, "MicroPDF417 크기"},
        {"Data Matrix encoding", "Data Matrix",
         [](ObjectRecord& r, std::uint8_t v) { body<Barcode2DRecord>(r).Encoding = v; }, 5, "Datamatrix 인코딩"},
        {"Data Matrix format", "Data Matrix",
         [](ObjectRecord& r, std::uint8_t v) { body<Barcode2DRecord>(r).PreferredFormat = v; }, 30, "Datamatrix 크기"},
    };
    // The last value must read back unchanged. last + 1 and 255 are computed as int before the
    // cast to a byte, and each must be refused with a message naming the field, the value and the
    // range 0..last.
    for (const Case& c : cases) {
        ObjectRecord last = sampleOf(c.sample);
        c.set(last, c.last);
        Input input(recordBytes(last));
        EXPECT_EQ(readTagged(input, CurrentStreamVersion), last) << c.name << " " << int{c.last};
        for (const int bad : {c.last + 1, 255}) {
            ObjectRecord record = sampleOf(c.sample);
            c.set(record, static_cast<std::uint8_t>(bad));
            EXPECT_EQ(recordRefusal(recordBytes(record)),
                      refusedRecord(RecordTag(record.Body), QStringLiteral("%1 %2: 0에서 %3 사이가 아닙니다")
                                                                 .arg(QString::fromUtf8(c.field))
                                                                 .arg(bad)
                                                                 .arg(c.last)))
                << c.name << " " << bad;
        }
    }
}

// Counts, sizes and end positions that cannot fit what the stream holds.
TEST(ObjectRecordHostile, CountsAndPositionsThatDoNotFit)
{
    const ObjectHeader h = sampleHeader();
    const QByteArray header = written([&](BinaryWriter& w) { writeOldHeader(w, h, CurrentStreamVersion); });
    const auto record = [&](std::uint8_t tag, const QByteArray& body) {
        return QByteArray(1, static_cast<char>(tag)) + header + body;
    };
    // A picture body here is the kind, four bytes of sizing, a clip-art byte and then the data.
    const auto picture = [&](std::uint8_t kind, const QByteArray& data) {
        return record(otImage, QByteArray(1, static_cast<char>(kind)) + hex("00000000" "00") + data);
    };
    // A 40-byte bitmap whose stored size claims 41 bytes, one more than remain. The second claims
    // 13, one less than the 14-byte file header.
    QByteArray oversizedBitmap = bitmapFile(40);
    oversizedBitmap[2] = 41;
    QByteArray undersizedBitmap = bitmapFile(40);
    undersizedBitmap[2] = 13;
    QByteArray iconPastTheEnd = iconFile();
    // Offset 14 is the low byte of the first entry's size. 41 bytes at 58 would end at 99, with 98
    // present.
    iconPastTheEnd[6 + 8] = 41;  // first image 41 bytes at 58: ends at 99 of 98
    QByteArray iconDirectoryPastTheEnd = iconFile();
    // Seven entries need 6 + 7 * 16 = 118 bytes. The message counts the 92 that remain after the
    // six-byte header.
    iconDirectoryPastTheEnd[4] = 7;  // seven entries need 118 bytes
    const QString table = QStringLiteral("표 %1행 %2열: 행과 열은 0에서 1000 사이여야 합니다");
    const QString tableShort = QStringLiteral("표 %1행 %2열: 남은 31바이트에 들지 않습니다");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString told;
    };
    // Each table entry is 1 + 10 + 1 + 4 = 16 bytes, so 31 bytes hold one entry but not two.
    // Counts beyond 0..1000, negative ones included, are refused before any entry is read.
    const Case cases[] = {
        {"huge row count", record(otTable, hex("ffffff7f" "01000000") + QByteArray(64, '\0')),
         refusedRecord(otTable, table.arg(2147483647).arg(1))},
        {"million columns", record(otTable, hex("00000000" "40420f00") + QByteArray(64, '\0')),
         refusedRecord(otTable, table.arg(0).arg(1000000))},
        {"rows one entry short", record(otTable, hex("02000000" "00000000") + QByteArray(31, '\0')),
         refusedRecord(otTable, tableShort.arg(2).arg(0))},
        {"columns one entry short", record(otTable, hex("01000000" "01000000") + QByteArray(31, '\0')),
         refusedRecord(otTable, tableShort.arg(1).arg(1))},
        {"negative row count", record(otTable, hex("ffffffff" "00000000")),
         refusedRecord(otTable, table.arg(-1).arg(0))},
        {"negative column count", record(otTable, hex("00000000" "00000080")),
         refusedRecord(otTable, table.arg(0).arg(-2147483648LL))},
        {"bitmap size past the end", picture(1, oversizedBitmap),
         refusedRecord(otImage, QStringLiteral("비트맵 크기 41바이트: 남은 40바이트에 들지 않습니다"))},
        {"bitmap size below its header", picture(1, undersizedBitmap),
         refusedRecord(otImage, QStringLiteral("비트맵 크기 13바이트: 파일 헤더 14바이트보다 작습니다"))},
        {"icon image past the end", picture(2, iconPastTheEnd),
         refusedRecord(otImage, QStringLiteral("아이콘 99바이트: 남은 98바이트에 들지 않습니다"))},
        {"icon directory past the end", picture(2, iconDirectoryPastTheEnd),
         refusedRecord(otImage, QStringLiteral("아이콘 이미지 목록 7개: 남은 92바이트에 들지 않습니다"))},
        {"negative metafile count", picture(3, hex("ffffffff" "00")),
         refusedRecord(otImage, QStringLiteral("메타파일 -1바이트: 남은 1바이트에 들지 않습니다"))},
        {"metafile count past the end", picture(3, hex("05000000" "01020304")),
         refusedRecord(otImage, QStringLiteral("메타파일 5바이트: 남은 4바이트에 들지 않습니다"))},
        {"JPEG count past the end", picture(4, hex("00000080" "ffd8")),
         refusedRecord(otImage, QStringLiteral("JPEG -2147483648바이트: 남은 2바이트에 들지 않습니다"))},
        {"tag 3 (arrow tool)", record(3, {}), refused(QStringLiteral("3번 종류: 읽을 수 있는 개체가 아닙니다"))},
        {"tag 19 (group record)", record(19, {}), refused(QStringLiteral("19번 종류: 읽을 수 있는 개체가 아닙니다"))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordRefusal(c.bytes), c.told) << c.name;
}

TEST(ObjectRecordHostile, OldPictureEndPositionOutsideTheRecord)
{
    const ObjectHeader h = sampleHeader();
    const QByteArray header = written([&](BinaryWriter& w) { writeOldHeader(w, h, 130); });
    // Stream: version, tag, end position at 3, header at 7, kind, sizing,
    // clip art, then eight metafile bytes.
    const qint64 headerStart = 7;
    // At version 130 the header has no reserved, locked or layer fields and is 65 bytes, so the
    // data starts at 7 + 65 + 1 + 4 + 1 = 78 and the eight bytes end at 86.
    const qint64 dataStart = headerStart + header.size() + 1 + 4 + 1;
    const auto stream = [&](qint64 endPosition) {
        return written([&](BinaryWriter& w) {
            w.writeInt16(130);
            w.writeByte(otImage);
            w.writeInt32(static_cast<std::int32_t>(endPosition));
            w.writeBytes(header);
            w.writeByte(3);
            w.writeInt32(0);
            w.writeByte(0);
            w.writeBytes(QByteArray(8, '\x5a'));
        });
    };
    const auto read = [](const QByteArray& bytes) {
        Input input(bytes);
        const int version = input.reader().readInt16();
        return readTagged(input, version);
    };
    const QString outside = QStringLiteral("이미지 개체(3번째 바이트): 그림 끝 위치 %1: %2에서 %3 사이가 아닙니다");
    const QString inside = QStringLiteral("이미지 개체(3번째 바이트): 그림 끝 위치 %1: 그림 자료가 시작하는 %2번째 바이트보다 "
                                          "앞입니다");
    struct Case {
        const char* name;
        qint64 endPosition;
        bool inside;  // between the end position field and the picture's bytes
    };
    // An end before 7 or past 86 is outside the record. Between 7 and 77 it lies before the
    // picture's data: end 17 inside the header and 77 just before the data are refused as being
    // ahead of 78.
    const Case cases[] = {
        {"before the end position field", 2, false},
        {"before the header", headerStart - 1, false},
        {"inside the header", headerStart + 10, true},
        {"inside the picture header", dataStart - 1, true},
        {"past the end of the stream", dataStart + 9, false},
        {"negative", -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusalOf([&] { read(stream(c.endPosition)); }),
                  refused(c.inside ? inside.arg(c.endPosition).arg(dataStart)
                                   : outside.arg(c.endPosition).arg(headerStart).arg(dataStart + 8)))
            << c.name;
    }
    // The two ends that are allowed: the whole metafile, and none of it.
    ObjectRecord whole = read(stream(dataStart + 8));
    EXPECT_EQ(body<PictureRecord>(whole).Data, QByteArray(8, '\x5a'));
    ObjectRecord empty = read(stream(dataStart));
    EXPECT_TRUE(body<PictureRecord>(empty).Data.isEmpty());
}

TEST(ObjectRecordHostile, GroupCountsThatDoNotFit)
{
    // Two pairs need 16 bytes, but 12 remain. A negative count is refused against the 0 bytes left
    // after it.
    const std::pair<QByteArray, const char*> cases[] = {
        {hex("ffffffff"), "그룹 -1개: 남은 0바이트에 들지 않습니다"},
        {hex("00000080"), "그룹 -2147483648개: 남은 0바이트에 들지 않습니다"},
        {hex("ffffff7f" "0100000000000000"), "그룹 2147483647개: 남은 8바이트에 들지 않습니다"},
        {hex("02000000" "0100000000000000" "02000000"), "그룹 2개: 남은 12바이트에 들지 않습니다"},
    };
    for (const auto& [bytes, detail] : cases) {
        EXPECT_EQ(refusalOf([&] {
                      Input input(bytes);
                      ReadGroupRecord(input.reader());
                  }),
                  refused(QStringLiteral("그룹(0번째 바이트): ") + QString::fromUtf8(detail)))
            << bytes.toHex().toStdString();
    }
    // Three bytes cannot even hold the count, so this is a plain read error, not a format refusal.
    EXPECT_TRUE(throwsOn<StreamReadError>([] {
        Input input(hex("010000"));
        ReadGroupRecord(input.reader());
    }));
}

TEST(ObjectRecordHostile, ErrorMessageIsForTheUser)
{
    ObjectRecord record = sampleOf("ellipse");
    record.Header.Top = NaN;
    try {
        Input input(recordBytes(record));
        readTagged(input, CurrentStreamVersion);
        FAIL() << "accepted";
    } catch (const RecordFormatError& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.startsWith(QStringLiteral("디자인 파일의 내용이 올바르지 않습니다: "))) << error.what();
        EXPECT_TRUE(message.contains(QStringLiteral("위쪽 값이 수가 아닙니다"))) << error.what();
    }
}

// --- sheet header and signature --------------------------------------------------------

SheetHeaderRecord sampleSheetHeader()
{
    // Every field is set away from its default, including those behind the 130 and 150 gates, so a
    // dropped gate shows as a mismatch.
    SheetHeaderRecord h;
    h.MakerName = QStringLiteral("케스트린");
    h.TypeName = QStringLiteral("주소 라벨");
    h.Sheet.LabelName = QStringLiteral("KQ-2108");
    h.Sheet.LabelDescription = QStringLiteral("16칸 (2 x 8)");
    h.Sheet.LabelStyle = stEllipse;
    h.Sheet.LabelGubun = QStringLiteral("CD");
    h.Sheet.SheetCode = QStringLiteral("A4");
    h.Sheet.SheetWidth = 210;
    h.Sheet.SheetHeight = 297;
    h.Sheet.RoundWidth = 2.5L;
    h.Sheet.RoundHeight = 3.5L;
    h.Sheet.SheetColor = clSilver;
    h.Sheet.LabelColor = clYellow;
    h.Sheet.LabelRows = 2;
    h.Sheet.LabelCols = 8;
    h.Sheet.LeftMargin = 4.5L;
    h.Sheet.TopMargin = 13.1L;
    h.Sheet.RightMargin = 4.5L;
    h.Sheet.BottomMargin = 12.9L;
    h.Sheet.DistRows = 2;
    h.Sheet.DistCols = 0.25L;
    h.Sheet.ImagePath = QStringLiteral("C:\\라벨\\sheet.bmp");
    h.Sheet.HoleStyle = hsEllipse;
    h.Sheet.HoleLeft = 30;
    h.Sheet.HoleTop = 31;
    h.Sheet.HoleWidth = 15;
    h.Sheet.HoleHeight = 16;
    h.Sheet.HoleRoundWidth = 7.5L;
    h.Sheet.HoleRoundHeight = 8;
    h.HasClipAdjust = true;
    h.Sheet.ClipAdjustX = -0.5L;
    h.Sheet.ClipAdjustY = 0.75L;
    h.Sheet.ProtectCode = QStringLiteral("0123456789");
    h.Landscape = 1;
    h.DataKind = QStringLiteral("DM_ADDRESS");
    h.DataFile = QStringLiteral("주소록.db");
    h.FilterMode = 2;
    h.GroupNo = 17;
    h.IndexFields = QStringLiteral("이름;주소");
    return h;
}

// The sheet header as a writer of `version` laid it out.
QByteArray oldSheetHeader(const SheetHeaderRecord& h, int version)
{
    return written([&](BinaryWriter& w) {
        w.writeString(h.MakerName);
        w.writeString(h.TypeName);
        w.writeString(h.Sheet.LabelName);
        w.writeString(h.Sheet.LabelDescription);
        w.writeByte(h.Sheet.LabelStyle);
        // LabelGubun is written from version 150; the clip adjustment and protect code from 130.
        // HasClipAdjust itself is never written: the reader sets it from the version.
        if (version >= 150)
            w.writeString(h.Sheet.LabelGubun);
        w.writeString(h.Sheet.SheetCode);
        for (const long double v : {h.Sheet.SheetWidth, h.Sheet.SheetHeight, h.Sheet.RoundWidth, h.Sheet.RoundHeight})
            w.writeExtended(v);
        for (const std::int32_t v : {h.Sheet.SheetColor, h.Sheet.LabelColor, h.Sheet.LabelRows, h.Sheet.LabelCols})
            w.writeInt32(v);
        for (const long double v : {h.Sheet.LeftMargin, h.Sheet.TopMargin, h.Sheet.RightMargin, h.Sheet.BottomMargin, h.Sheet.DistRows, h.Sheet.DistCols})
            w.writeExtended(v);
        w.writeString(h.Sheet.ImagePath);
        w.writeByte(h.Sheet.HoleStyle);
        for (const long double v :
             {h.Sheet.HoleLeft, h.Sheet.HoleTop, h.Sheet.HoleWidth, h.Sheet.HoleHeight, h.Sheet.HoleRoundWidth, h.Sheet.HoleRoundHeight})
            w.writeExtended(v);
        if (version >= 130) {
            w.writeExtended(h.Sheet.ClipAdjustX);
            w.writeExtended(h.Sheet.ClipAdjustY);
            w.writeString(h.Sheet.ProtectCode);
        }
        w.writeByte(h.Landscape);
        w.writeString(h.DataKind);
        w.writeString(h.DataFile);
        w.writeInt32(h.FilterMode);
        w.writeInt32(h.GroupNo);
        w.writeString(h.IndexFields);
    });
}

TEST(SheetHeaderRecordTest, RoundTripIsTheNewestLayout)
{
    const SheetHeaderRecord h = sampleSheetHeader();
    const QByteArray bytes = written([&](BinaryWriter& w) { WriteSheetHeader(w, h); });
    // At the current version the old layout is exactly what WriteSheetHeader writes.
    EXPECT_EQ(bytes, oldSheetHeader(h, CurrentStreamVersion));
    Input input(bytes);
    EXPECT_EQ(ReadSheetHeader(input.reader(), CurrentStreamVersion), h);
    EXPECT_TRUE(input.reader().atEnd());
}

TEST(SheetHeaderRecordTest, VersionGates)
{
    for (const int version : {100, 129, 130, 149, 150, 220}) {
        SheetHeaderRecord expected = sampleSheetHeader();
        // A header without LabelGubun reads it as "Labels"; one before 130 reads without clip
        // adjustment and with an empty protect code.
        if (version < 150)
            expected.Sheet.LabelGubun = QStringLiteral("Labels");
        if (version < 130) {
            expected.HasClipAdjust = false;
            expected.Sheet.ClipAdjustX = 0;
            expected.Sheet.ClipAdjustY = 0;
            expected.Sheet.ProtectCode.clear();
        }
        Input input(oldSheetHeader(sampleSheetHeader(), version));
        EXPECT_EQ(ReadSheetHeader(input.reader(), version), expected) << "version " << version;
        EXPECT_TRUE(input.reader().atEnd()) << "version " << version;
    }
}

TEST(SheetHeaderRecordTest, HostileHeadersAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(SheetHeaderRecord&)> spoil;
        const char* detail;  // after the sheet header's name
    };
    const Case cases[] = {
        {"sheet width", [](SheetHeaderRecord& h) { h.Sheet.SheetWidth = NaN; }, "용지 너비 값이 수가 아닙니다"},
        {"round height", [](SheetHeaderRecord& h) { h.Sheet.RoundHeight = Inf; }, "라벨 모서리 높이 값이 수가 아닙니다"},
        {"left margin", [](SheetHeaderRecord& h) { h.Sheet.LeftMargin = -Inf; }, "왼쪽 여백 값이 수가 아닙니다"},
        {"gap down", [](SheetHeaderRecord& h) { h.Sheet.DistCols = NaN; }, "세로 간격 값이 수가 아닙니다"},
        {"hole round height", [](SheetHeaderRecord& h) { h.Sheet.HoleRoundHeight = NaN; },
         "구멍 모서리 높이 값이 수가 아닙니다"},
        {"clip adjust down", [](SheetHeaderRecord& h) { h.Sheet.ClipAdjustY = Inf; }, "세로 인쇄 보정 값이 수가 아닙니다"},
        {"label style", [](SheetHeaderRecord& h) { h.Sheet.LabelStyle = static_cast<TmcSheetStyle>(3); },
         "라벨 모양 3: 0에서 2 사이가 아닙니다"},
        {"hole style", [](SheetHeaderRecord& h) { h.Sheet.HoleStyle = static_cast<TmcHoleStyle>(3); },
         "구멍 모양 3: 0에서 2 사이가 아닙니다"},
    };
    for (const Case& c : cases) {
        SheetHeaderRecord h = sampleSheetHeader();
        c.spoil(h);
        const QByteArray bytes = written([&](BinaryWriter& w) { WriteSheetHeader(w, h); });
        EXPECT_EQ(refusalOf([&] {
                      Input input(bytes);
                      ReadSheetHeader(input.reader(), CurrentStreamVersion);
                  }),
                  refused(QStringLiteral("용지 정보: ") + QString::fromUtf8(c.detail)))
            << c.name;
    }
    const QByteArray full = written([](BinaryWriter& w) { WriteSheetHeader(w, sampleSheetHeader()); });
    // Cuts start at length 0 here, since the sheet header has no tag byte before it.
    for (qsizetype length = 0; length < full.size(); ++length) {
        EXPECT_TRUE(throwsOn<StreamReadError>([&] {
            Input input(full.left(length));
            ReadSheetHeader(input.reader(), CurrentStreamVersion);
        })) << "cut to " << length;
    }
}

TEST(SheetHeaderRecordTest, DesignFileSignature)
{
    const QByteArray signature = DesignFileSignature();
    // 48 bytes, ending in CR LF.
    EXPECT_EQ(signature.size(), 48);
    EXPECT_EQ(signature, QByteArray("Kestrin Quill Mark 6 Design File              \r\n"));
}

}  // namespace

// Defined after the unnamed namespace closes, and uses written() from it in the same file. The
// record is shown as space-separated hex.
static void PrintTo(const ObjectRecord& record, std::ostream* out)
{
    *out << "record " << written([&](BinaryWriter& w) { WriteObjectRecord(w, record); }).toHex(' ').toStdString();
}

static void PrintTo(const SheetHeaderRecord& header, std::ostream* out)
{
    *out << "sheet header " << written([&](BinaryWriter& w) { WriteSheetHeader(w, header); }).toHex(' ').toStdString();
}

namespace {

// A refusal says which record and which field could not be read, whatever
// the primitive that ran out.
TEST(ObjectRecordRefusals, NameTheRecordAndTheField)
{
    const QByteArray label = label::bytes(true, true, true);
    // Tag 1, lengths 40, brush 5, pen 15, match flag 1, group 4, reserved and locked 5, layer 4:
    // the caption's count starts at 75.
    const qsizetype caption = 1 + 4 * 10 + 5 + 15 + 1 + 4 + 5 + 4;  // tag, header
    ASSERT_EQ(label.mid(caption, 4), QByteArray::fromHex("03000000"));
    const auto withCount = [&](std::int32_t count) {
        QByteArray bytes = label;
        bytes.replace(caption, 4, written([&](BinaryWriter& w) { w.writeInt32(count); }));
        return bytes;
    };
    const QString cut = QStringLiteral("%1: 파일이 잘렸거나 손상되었습니다: %2번째 바이트에서 %3바이트가 필요한데 %4바이트가 "
                                       "남았습니다");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString detail;  // after the record's name
    };
    // Positions in these messages are offsets from the record's first byte. The caption's bytes
    // start at 79; the font colour starts five bytes from the end and keeps only 2 of its 4 bytes
    // after a three-byte cut; and top starts at 11, where a 12-byte cut leaves 1 of its 10 bytes.
    const Case cases[] = {
        {"a huge caption count", withCount(0x7FFFFFFF),
         cut.arg(QStringLiteral("글자")).arg(caption + 4).arg(0x7FFFFFFF).arg(label.size() - caption - 4)},
        {"a negative caption length", withCount(-5),
         QStringLiteral("글자: 파일이 잘렸거나 손상되었습니다: %1번째 바이트에서 -5바이트를 읽으라고 합니다").arg(caption + 4)},
        {"a record cut in its font", label.left(label.size() - 3),
         cut.arg(QStringLiteral("글꼴 색")).arg(label.size() - 5).arg(4).arg(2)},
        {"a record cut in its header", label.left(12), cut.arg(QStringLiteral("위쪽")).arg(11).arg(10).arg(1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordRefusal(c.bytes), refusedRecord(otLabel, c.detail)) << c.name;
    }
}

}  // namespace
