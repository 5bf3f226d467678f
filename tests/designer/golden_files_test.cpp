// Design, template and clip files written by hand from the stored layouts
// (tests/fixtures/make_design_fixtures.py): each must open with every field
// where the layout puts it, and the files of the current layout must come
// out of a save byte for byte as they went in.

#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/mc_label.h"
#include "platform/binary_writer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Joins the fixture folder, fixed at compile time, with a file name.
QString fixturePath(const QString& name)
{
    return QStringLiteral(QUILL_FIXTURES) + u'/' + name;
}

QByteArray fixtureBytes(const QString& name)
{
    // Returns an empty array when the file cannot be opened. Callers assert that the result is not
    // empty, so a missing fixture fails loudly instead of being compared against nothing.
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray hex(const char* text)
{
    // Turns an inline hex string into raw bytes, so expected picture data can be written in the
    // test.
    return QByteArray::fromHex(QByteArray(text));
}

// A record as the bytes it is written as, for failure messages.
std::string recordHex(const ObjectRecord& record)
{
    // Writes the record through the same WriteObjectRecord used for files, into an in-memory
    // buffer. It returns the bytes as space-separated hex, so a failure shows where two records
    // differ byte by byte.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::BinaryWriter writer(buffer);
    WriteObjectRecord(writer, record);
    return bytes.toHex(' ').toStdString();
}

// The pictures inside the fixtures, as their generator builds them.
const QByteArray tinyBmp = hex(
    "424d460000000000000036000000280000000200000002000000010018000000000010000000130b0000130b0000000000000000"
    "00000000ff00ff000000ff0000ffffff0000");
const QByteArray tinyGif = hex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
const QByteArray tinyIcon = hex(
    "000001000100010100000100200030000000160000002800000001000000020000000100200000000000080000000000000000"
    "00000000000000000000003366ccff00000000");
// These payloads are compared byte for byte with the picture data each loaded record holds.
const QByteArray jpegFrame = hex("ffd8fffe00077175696c6cffd9");

// System colours as older writers stored them: kept exactly as read.
constexpr TColor oldWindow = static_cast<TColor>(0x80000005u);
// Used as the colour of the objects.dgn text label, so the record comparison fails if a loader
// turns such stored values into anything else.
constexpr TColor oldBtnFace = static_cast<TColor>(0x8000000Fu);

// The brush shared by most fixture objects: white, style 1.
constexpr BrushRecord clearWhite{clWhite, 1};
// A black pen of style 0 and 0.2 mm width, shared by most fixture objects.
const PenRecord thinBlack{clBlack, 0, 0.2L};

// Every object header the tests expect is built here. Group, reserved value and lock default to
// zero or false. The layer is forced to 10001 whatever the arguments are.
ObjectHeader head(long double left, long double top, long double width, long double height, BrushRecord brush,
                  PenRecord pen, bool match = false, std::int32_t group = 0, std::int32_t reserved = 0,
                  bool locked = false)
{
    ObjectHeader header;
    header.Left = left;
    header.Top = top;
    header.Width = width;
    header.Height = height;
    header.Brush = brush;
    header.Pen = pen;
    header.MatchBrushColor = match;
    header.GroupId = group;
    header.Reserved = reserved;
    header.Locked = locked;
    header.LayerId = 10001;  // every loaded object sits on a design's own layer
    return header;
}

TextBlockRecord textBlock(bool autoSize, bool wordWrap, std::uint8_t alignment, bool transparent, TColor color,
                          std::uint8_t layout, bool byWord, std::int32_t wrapBase, long double rowDist,
                          TFont font)
{
    // A brace list initialises TextBlockRecord's fields in declaration order, so the parameters
    // must stay in that same order.
    return {autoSize, wordWrap, alignment, transparent, color, layout, byWord, wrapBase, rowDist, std::move(font)};
}

// The label the plain fixtures use.
TextBlockRecord plainText()
{
    // Not auto-sized, no wrap, alignment 0, transparent, wrap base 1, no extra row spacing,
    // 10-point font.
    return textBlock(false, false, 0, true, clWindow, 0, true, 1, 0, {QStringLiteral("굴림"), 10, clWindowText, 0});
}

PictureRecord picture(std::uint8_t kind, std::int32_t sizing, bool clipArt, const QByteArray& data,
                      std::array<std::uint8_t, 5> jpegOptions = {})
{
    // jpegOptions defaults to all zeros for pictures that carry no JPEG settings.
    return {kind, sizing, clipArt, data, jpegOptions};
}

// An A4 sheet of 2 labels across and 5 down, 95 x 54 mm each.
TmcSheetInfo addressSheet()
{
    // Width is (210 − 7.5 − 7.5 − 5 gap) / 2 = 95 mm, using DistRows as the gap between the two
    // labels across. Height is (297 − 13.5 − 13.5) / 5 = 54 mm with no gap. The tests below read
    // 95 x 54 back from the sheet.
    TmcSheetInfo info;
    info.LabelName = QStringLiteral("QL-3110");
    info.LabelDescription = QStringLiteral("주소용 10칸 (95 x 54 mm)");
    info.LabelStyle = stRectangle;
    info.LabelGubun = QStringLiteral("Labels");
    info.SheetCode = QStringLiteral("A4");
    info.SheetWidth = 210;
    info.SheetHeight = 297;
    info.RoundWidth = 3.5L;
    info.RoundHeight = 2.5L;
    info.SheetColor = clWhite;
    info.LabelColor = 0xE0F0FF;
    info.LabelRows = 2;
    info.LabelCols = 5;
    info.LeftMargin = 7.5L;
    info.TopMargin = 13.5L;
    info.RightMargin = 7.5L;
    info.BottomMargin = 13.5L;
    info.DistRows = 5;
    info.DistCols = 0;
    info.HoleStyle = hsNone;
    // The nonzero clipping adjustments let the older-file tests tell values read from a file apart
    // from values left in place.
    info.ClipAdjustX = 0.2L;
    info.ClipAdjustY = -0.3L;
    return info;
}

void expectSheet(const TmcSheetInfo& actual, const TmcSheetInfo& expected)
{
    // Compared field by field so that a failure names the field. Long doubles are compared
    // exactly, so each stored value must come back without rounding.
    EXPECT_EQ(actual.LabelName, expected.LabelName);
    EXPECT_EQ(actual.LabelDescription, expected.LabelDescription);
    EXPECT_EQ(actual.LabelStyle, expected.LabelStyle);
    EXPECT_EQ(actual.LabelGubun, expected.LabelGubun);
    EXPECT_EQ(actual.SheetCode, expected.SheetCode);
    EXPECT_EQ(actual.SheetWidth, expected.SheetWidth);
    EXPECT_EQ(actual.SheetHeight, expected.SheetHeight);
    EXPECT_EQ(actual.RoundWidth, expected.RoundWidth);
    EXPECT_EQ(actual.RoundHeight, expected.RoundHeight);
    EXPECT_EQ(actual.SheetColor, expected.SheetColor);
    EXPECT_EQ(actual.LabelColor, expected.LabelColor);
    EXPECT_EQ(actual.LabelRows, expected.LabelRows);
    EXPECT_EQ(actual.LabelCols, expected.LabelCols);
    EXPECT_EQ(actual.LeftMargin, expected.LeftMargin);
    EXPECT_EQ(actual.TopMargin, expected.TopMargin);
    EXPECT_EQ(actual.RightMargin, expected.RightMargin);
    EXPECT_EQ(actual.BottomMargin, expected.BottomMargin);
    EXPECT_EQ(actual.DistRows, expected.DistRows);
    EXPECT_EQ(actual.DistCols, expected.DistCols);
    EXPECT_EQ(actual.ImagePath, expected.ImagePath);
    EXPECT_EQ(actual.HoleStyle, expected.HoleStyle);
    EXPECT_EQ(actual.HoleLeft, expected.HoleLeft);
    EXPECT_EQ(actual.HoleTop, expected.HoleTop);
    EXPECT_EQ(actual.HoleWidth, expected.HoleWidth);
    EXPECT_EQ(actual.HoleHeight, expected.HoleHeight);
    EXPECT_EQ(actual.HoleRoundWidth, expected.HoleRoundWidth);
    EXPECT_EQ(actual.HoleRoundHeight, expected.HoleRoundHeight);
    EXPECT_EQ(actual.ClipAdjustX, expected.ClipAdjustX);
    EXPECT_EQ(actual.ClipAdjustY, expected.ClipAdjustY);
    EXPECT_EQ(actual.ProtectCode, expected.ProtectCode);
}

// Default-constructed, it means no linked data at all: empty strings and zero mode and group.
struct DataLink {
    QString Kind, File, IndexFields;
    int FilterMode = 0, GroupNo = 0;
};

void expectDataLink(const TmcDesigner& designer, const DataLink& expected)
{
    EXPECT_EQ(designer.Design().LinkedDataKind, expected.Kind);
    EXPECT_EQ(designer.Design().LinkedDataFile, expected.File);
    EXPECT_EQ(designer.Design().LinkedIndexFields, expected.IndexFields);
    EXPECT_EQ(designer.Design().LinkedFilterMode, expected.FilterMode);
    EXPECT_EQ(designer.Design().LinkedGroupNo, expected.GroupNo);
}

// Collects each object's record in drawing order, for comparing two designers object by object.
std::vector<ObjectRecord> recordsOf(const TmcDesigner& designer)
{
    std::vector<ObjectRecord> records;
    for (int i = 0; i < designer.GetObjectCount(); ++i)
        records.push_back(RecordOf(designer.Object(i)));
    return records;
}

// Each object's record, and its kind and the name users see, one by one so
// that a failure names the object.
void expectObjects(const TmcDesigner& designer, const std::vector<ObjectRecord>& expected,
                   const std::vector<QString>& displayNames)
{
    // Checked first with ASSERT, so the loop below never indexes past the designer's objects or
    // the name list.
    ASSERT_EQ(designer.GetObjectCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TMCGraphic& object = designer.Object(static_cast<int>(i));
        const ObjectRecord actual = RecordOf(object);
        // On a mismatch both records are printed as the bytes they would be written as.
        EXPECT_TRUE(actual == expected[i]) << "object " << i << "\n  read:     " << recordHex(actual)
                                           << "\n  expected: " << recordHex(expected[i]);
        // The object's kind must match the kind of record body it was loaded from.
        EXPECT_EQ(object.ObjectType(), RecordTag(expected[i].Body)) << "object " << i;
        EXPECT_EQ(object.DisplayName(), displayNames[i]) << "object " << i;
        // The header lands in the object itself, not only in its record.
        const ObjectHeader& h = expected[i].Header;
        // The header values must also appear in the object's own millimetre, brush, pen, lock and
        // layer properties, not only in the record built back from them.
        EXPECT_EQ(object.LeftMM(), h.Left) << "object " << i;
        EXPECT_EQ(object.TopMM(), h.Top) << "object " << i;
        EXPECT_EQ(object.WidthMM(), h.Width) << "object " << i;
        EXPECT_EQ(object.HeightMM(), h.Height) << "object " << i;
        EXPECT_EQ(object.PenWidthMM(), h.Pen.WidthMM) << "object " << i;
        EXPECT_EQ(object.Brush(), (TBrush{h.Brush.Color, static_cast<TBrushStyle>(h.Brush.Style)})) << i;
        EXPECT_EQ(object.Pen().Color, h.Pen.Color) << "object " << i;
        EXPECT_EQ(object.Pen().Style, h.Pen.Style) << "object " << i;
        EXPECT_EQ(object.Locked, h.Locked) << "object " << i;
        // Whatever the file holds, every loaded object ends up on layer 10001.
        EXPECT_EQ(object.LayerId, 10001) << "object " << i;
        EXPECT_TRUE(object.Visible()) << "object " << i;
    }
}

class GoldenFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every message and question is recorded. Questions are answered yes, so a question does
        // not stop a load but still fails the empty-messages check.
        presenter.Told = [this](const QString& caption, const QString& text) { messages << caption + u'|' + text; };
        presenter.Asked = [this](const QString& question) {
            messages << u'?' + question;
            return true;
        };
    }

    // Opens a file; nothing may be said or asked on the way.
    void openFile(TmcDesigner& d, const QString& path)
    {
        // The recorded messages are printed on failure, since a refused load usually says why.
        ASSERT_TRUE(d.LoadDesignFile(path)) << messages.join('\n').toStdString();
        // Any message at all, even on a successful load, counts as a failure.
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }
    void open(TmcDesigner& d, const QString& name) { openFile(d, fixturePath(name)); }

    QByteArray savedBytes(TmcDesigner& d, const QString& name)
    {
        // Saves into the temporary folder and reads the file back. An unreadable result comes back
        // empty, which then fails the byte comparison.
        const QString path = folder.filePath(name);
        EXPECT_TRUE(d.SaveDesignFile(path));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    QTemporaryDir folder;
    MessageHooks presenter;
    TmcDesigner designer;
    QStringList messages;
};

TEST_F(GoldenFilesTest, FilesOfTheCurrentLayoutSaveBackByteForByte)
{
    // Each file in the current layout must load with exactly one load event, come back unmodified
    // and in single-design mode, and save to the same bytes.
    for (const char* name :
         {"empty.dgn", "objects.dgn", "group.dgn", "template.dgt", "deep_groups.dgn", "long_caption.dgn"}) {
        SCOPED_TRACE(name);
        const QByteArray original = fixtureBytes(QString::fromLatin1(name));
        ASSERT_FALSE(original.isEmpty());
        // A new designer for each file, so nothing from the previous file can reach the save.
        TmcDesigner fresh;
        int loadEvents = 0;
        QObject::connect(&fresh, &TmcDesigner::AfterLoadFromFile, [&] { ++loadEvents; });
        open(fresh, QString::fromLatin1(name));
        EXPECT_EQ(loadEvents, 1);
        EXPECT_FALSE(fresh.Modified());
        EXPECT_EQ(fresh.Design().DocumentMode, TDocumentMode::SingleDesign);
        EXPECT_EQ(savedBytes(fresh, QString::fromLatin1(name)), original);
    }
}

TEST_F(GoldenFilesTest, AnEmptyDesignHoldsItsSheetAndNothingElse)
{
    open(designer, QStringLiteral("empty.dgn"));
    // The sheet holds addressSheet's values, so the 95 x 54 mm label size comes from that
    // arithmetic.
    expectSheet(designer.Design().SheetInfo, addressSheet());
    EXPECT_EQ(designer.Sheet().MakerName, QStringLiteral("퀼라벨"));
    EXPECT_EQ(designer.Sheet().TypeName, QStringLiteral("주소 라벨"));
    EXPECT_EQ(designer.Sheet().ProductCode, QStringLiteral("QL-3110"));
    EXPECT_EQ(designer.Landscape(), 0);
    EXPECT_TRUE(designer.Sheet().Visible());
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), 95);
    EXPECT_EQ(designer.Sheet().LabelHeightMM(), 54);
    EXPECT_EQ(designer.Sheet().RoundWidthMM(), 3.5L);
    EXPECT_EQ(designer.Sheet().Brush().Color, 0xE0F0FF);
    // An empty design has no data link.
    expectDataLink(designer, {});
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_EQ(designer.Groups().Count(), 0);
}

TEST_F(GoldenFilesTest, ADesignWithEveryKindOfObject)
{
    open(designer, QStringLiteral("objects.dgn"));

    TmcSheetInfo sheet = addressSheet();
    // This fixture differs from addressSheet only in its elliptical hole.
    sheet.HoleStyle = hsEllipse;
    sheet.HoleLeft = 6;
    sheet.HoleTop = 23;
    sheet.HoleWidth = 8;
    sheet.HoleHeight = 8;
    sheet.HoleRoundWidth = 1;
    sheet.HoleRoundHeight = 0.5L;
    expectSheet(designer.Design().SheetInfo, sheet);
    EXPECT_EQ(designer.Sheet().HoleStyle, hsEllipse);
    // Kind, an empty file name, the index fields, filter mode 2 and group 7.
    expectDataLink(designer, {QStringLiteral("DM_ADDRESS"), {}, QStringLiteral("이름;주소"), 2, 7});

    BarcodeRecord barcode;
    barcode.DataGubun = 2;
    barcode.DataField = QStringLiteral("상품코드");
    // Symbology 9 and DataGubun 2 are compared as stored numbers. The serial fields after them are
    // filled in so that every one of them is checked.
    barcode.Symbology = 9;
    barcode.BarcodeData = QStringLiteral("8801234567893");
    barcode.ShowLabels = false;
    barcode.BarTransparent = true;
    barcode.BackgroundColor = 0xF0F0F0;
    barcode.LinesColor = 0x202020;
    barcode.Font = {QStringLiteral("Arial"), 8, clBlack, 1};
    barcode.SerialStart = 1000;
    barcode.SerialEnd = 9999;
    barcode.SerialStep = 10;
    barcode.Prefix = QStringLiteral("SN-");
    barcode.Suffix = QStringLiteral("-가");
    barcode.NumberWidth = 6;
    barcode.ZeroPad = true;

    WordArtRecord art;
    art.WordartType = 1;
    art.Text = QStringLiteral("축 발송");
    art.AutoSize = true;
    art.WordWrap = true;
    art.Alignment = 2;
    art.Transparent = false;
    art.Color = 0xCCFFCC;
    art.Layout = 1;
    art.Font = {QStringLiteral("궁서"), 20, clPurple, 3};
    art.Angle = 120;
    art.RotateAngle = -15;
    art.ArcDirection = 1;
    art.ShowGuide = true;
    art.ShowShadow = true;
    art.ShadowColor = 0x404040;
    art.ShadowAngle = 45;
    art.ShadowDistance = 1.5L;
    art.Shadow3D = true;
    art.Shadow3DColor = clGray;
    art.Total3DStep = 5;

    TableRecord table;
    table.Rows = {{true, 8.5L, false, 0xF0F0F0}, {false, 10, true, clWhite}};
    table.Columns = {{true, 20, true, clWhite}, {false, 30.25L, false, 0xDDEEFF}, {true, 40, true, clWhite}};

    Barcode2DRecord matrix;
    matrix.D2DataGubun = 1;
    matrix.DataField = QStringLiteral("송장번호");
    matrix.Symbology = 2;
    matrix.Code = QStringLiteral("QUILL-2024-0001");
    matrix.ProcessTilde = true;
    matrix.Encoding = 3;
    matrix.PreferredFormat = 12;
    matrix.PixelsDot = 4;
    matrix.Margin = 2;
    matrix.BackColor = 0xFAFAFA;
    matrix.BarColor = 0x101010;

    // Its values map onto the label's properties as the checks below show: alignment 2 is
    // taCenter, layout 1 is tlCenter, byWord false turns WordWrapGubun off, and wrap base 2 is
    // wwbFixed.
    const TextBlockRecord labelText = textBlock(false, true, 2, false, oldBtnFace, 1, false, 2, 0.2L,
                                                {QStringLiteral("맑은 고딕"), 14, clNavy, 0x0B});
    // One record of each kind, in file order. The list of names that follows must have the same
    // order.
    const std::vector<ObjectRecord> expected = {
        {head(12.7L, 3.25L, 40.5L, 8.75L, {clYellow, 1}, {clRed, 2, 0.35L}, true, 0, 12345, true),
         LabelRecord{QStringLiteral("똠방각하 홍길동 귀하"), labelText}},
        {head(60, 5, 30, 20, {0xC0FFFF, 0}, {clGray, 0, 0.1L}), MemoRecord{}},
        {head(5, 30, 80, 0.5L, clearWhite, {clBlue, 3, 0.5L}), LineRecord{1, 2, 2.5L, 5, 3}},
        {head(2, 2, 91, 50, clearWhite, {clBlack, 0, 0.3L}, false, 0, -1), RectRecord{4, 3}},
        {head(70, 30, 15, 15, {clRed, 0}, {clMaroon, 4, 1}, false, 0, 0, true), EllipseRecord{}},
        {head(5, 12, 60, 10, clearWhite, {clBlack, 5, 0.2L}),
         DataRecord{QStringLiteral("주소"), textBlock(true, true, 1, true, clWhite, 2, true, 1, 1.25L,
                                                      {QStringLiteral("굴림체"), 9, clBlack, 4})}},
        {head(10, 36, 50, 15, {clWhite, 0}, thinBlack), barcode},
        {head(62, 46, 30, 6, {clWhite, 0}, thinBlack),
         ZipBarcodeRecord{1, QStringLiteral("우편번호"), QStringLiteral("135080"), true, 0xEEEEEE, 0x333333}},
        {head(75, 2, 18, 18, clearWhite, {clBlack, 5, 0.2L}), picture(1, 1, false, tinyBmp)},
        {head(20, 20, 50, 12, clearWhite, thinBlack), art},
        {head(5, 46, 40, 6, clearWhite, thinBlack),
         FxLabelRecord{textBlock(true, false, 0, true, clWindow, 0, true, 2, 0.75L,
                                 {QStringLiteral("돋움"), 11, clGreen, 2}),
                       QStringLiteral("접수번호 ####"), 1, 500, 5, 7, 3}},
        {head(0, 0, 95, 10, {clWhite, 0}, {clBlack, 5, 0}), GradRectRecord{clBlue, clAqua, 2, 64, true}},
        {head(2, 15, 90, 18.5L, clearWhite, {clBlack, 0, 0.25L}), table},
        {head(78, 36, 14, 14, {clWhite, 0}, {clBlack, 5, 0.2L}), matrix},
    };
    // The name users see for each object, matched by index to the list above.
    expectObjects(designer, expected,
                  {QStringLiteral("문자열"), QStringLiteral("메모"), QStringLiteral("선"), QStringLiteral("사각형"),
                   QStringLiteral("원"), QStringLiteral("필드"), QStringLiteral("바코드"),
                   QStringLiteral("우편번호 바코드"), QStringLiteral("이미지"), QStringLiteral("워드아트"),
                   QStringLiteral("사용자정의 문자열"), QStringLiteral("그라데이션"), QStringLiteral("표"),
                   QStringLiteral("2차원 바코드")});

    // The text label is a live label, its text block in its own properties.
    auto* label = dynamic_cast<TMCLabel*>(&designer.Object(0));
    // ASSERT keeps the dereferences below from running on a failed cast.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), QStringLiteral("똠방각하 홍길동 귀하"));
    EXPECT_FALSE(label->AutoSize());
    EXPECT_TRUE(label->WordWrap());
    EXPECT_EQ(label->Alignment(), taCenter);
    EXPECT_FALSE(label->Transparent());
    EXPECT_EQ(label->Color(), oldBtnFace);
    EXPECT_EQ(label->Layout(), tlCenter);
    EXPECT_FALSE(label->WordWrapGubun());
    EXPECT_EQ(label->WordWrapBase(), wwbFixed);
    EXPECT_EQ(label->RowDist(), 0.2L);
    EXPECT_EQ(label->Font(), (TFont{QStringLiteral("맑은 고딕"), 14, clNavy, 0x0B}));
    EXPECT_TRUE(label->MatchBrushColor);
    // The reserved value from the header, 12345, reaches the object itself.
    EXPECT_EQ(label->Reserved, 12345);
    // Loading must wrap the caption to the label's width, not just store the text.
    EXPECT_FALSE(label->DisplayLines().isEmpty()) << "a loaded label is wrapped for its width";
    EXPECT_EQ(designer.Object(1).ObjectType(), otMemo);
    // Reserved keeps its sign: the rectangle's header stores −1.
    EXPECT_EQ(designer.Object(3).Reserved, -1);
}

TEST_F(GoldenFilesTest, ADesignWithAGroupOfTwoLabels)
{
    // With the counter at zero, the group read from the file is checked to carry id 1, the id
    // stored in the file.
    designer.Design().GroupCounter = 0;
    open(designer, QStringLiteral("group.dgn"));
    expectSheet(designer.Design().SheetInfo, addressSheet());

    const QString names = QStringLiteral("문자열");
    // Objects 0 and 2 belong to group 1, and object 1 belongs to no group.
    expectObjects(designer,
                  {{head(5, 5, 30, 6, clearWhite, thinBlack, false, 1),
                    LabelRecord{QStringLiteral("가나다"), plainText()}},
                   {head(5, 15, 30, 6, clearWhite, thinBlack), LabelRecord{QStringLiteral("라마바"), plainText()}},
                   {head(40, 5, 30, 6, clearWhite, thinBlack, false, 1),
                    LabelRecord{QStringLiteral("사아자"), plainText()}}},
                  {names, names, names});

    ASSERT_EQ(designer.Groups().Count(), 1);
    const TGroupInfo& group = designer.Groups().Item(0);
    EXPECT_EQ(group.Id, 1);
    EXPECT_EQ(group.ParentId, 0);
    // Members come last to first.
    EXPECT_EQ(group.GetMembers(), (std::vector<TMCGraphic*>{&designer.Object(2), &designer.Object(0)}));
    EXPECT_EQ(designer.Object(1).GroupId(), 0);
    // Looking up a member must return the same group object the list holds, not a copy.
    EXPECT_EQ(designer.Groups().FindGroupOf(designer.Object(2)), &group);
}

TEST_F(GoldenFilesTest, ATemplateOfALandscapePictureCard)
{
    open(designer, QStringLiteral("template.dgt"));

    // The card is (182 − 6 − 6) = 170 mm wide and (257 − 78.5 − 78.5) = 100 mm tall. Landscape
    // then swaps the width and height the sheet reports.
    TmcSheetInfo sheet = addressSheet();
    sheet.LabelName = QStringLiteral("QC-100");
    sheet.LabelDescription = QStringLiteral("초대장 1칸");
    sheet.LabelStyle = stImage;
    sheet.LabelGubun = QStringLiteral("Cards");
    sheet.SheetCode = QStringLiteral("B5");
    sheet.SheetWidth = 182;
    sheet.SheetHeight = 257;
    sheet.RoundWidth = 0;
    sheet.RoundHeight = 0;
    sheet.LabelColor = 0xFFF8F0;
    sheet.LabelRows = 1;
    sheet.LabelCols = 1;
    sheet.LeftMargin = 6;
    sheet.TopMargin = 78.5L;
    sheet.RightMargin = 6;
    sheet.BottomMargin = 78.5L;
    sheet.DistRows = 0;
    sheet.ImagePath = QStringLiteral("C:\\QuillMark\\Sheets\\QC-100.bmp");
    sheet.HoleStyle = hsRectangle;
    sheet.HoleLeft = 10;
    sheet.HoleTop = 40;
    sheet.HoleWidth = 5;
    sheet.HoleHeight = 20;
    sheet.ClipAdjustX = 0;
    sheet.ClipAdjustY = 0;
    sheet.ProtectCode = QStringLiteral("QK-77");
    expectSheet(designer.Design().SheetInfo, sheet);
    EXPECT_EQ(designer.Sheet().MakerName, QStringLiteral("퀼카드"));
    EXPECT_EQ(designer.Sheet().TypeName, QStringLiteral("초대장"));
    EXPECT_EQ(designer.Sheet().ProductCode, QStringLiteral("QC-100"));
    EXPECT_EQ(designer.Sheet().Style(), stImage);
    // A 170 x 100 mm card turned on its side.
    EXPECT_EQ(designer.Landscape(), 1);
    EXPECT_EQ(designer.Sheet().LabelWidthMM(), 100);
    EXPECT_EQ(designer.Sheet().LabelHeightMM(), 170);
    // Data kind DM_DATA, no file, no index fields, filter mode 1 and group 0.
    expectDataLink(designer, {QStringLiteral("DM_DATA"), {}, {}, 1, 0});

    // Symbology is left at its default here. The micro and maxi records set their own.
    Barcode2DRecord pdf;
    pdf.Code = QStringLiteral("초대 코드 A-17");
    pdf.PDFMode = 1;
    pdf.PDFECLevel = 5;
    pdf.PDFTruncated = true;
    pdf.PDFRows = 6;
    pdf.PDFColumns = 4;
    pdf.BarWidthPixels = 2;
    pdf.BarHeightPixels = 6;

    Barcode2DRecord micro;
    micro.D2DataGubun = 1;
    micro.DataField = QStringLiteral("좌석");
    micro.Symbology = 1;
    micro.PDFMode = 2;
    micro.PreferredFormat = 17;
    micro.BarWidthPixels = 1;
    micro.BarHeightPixels = 3;
    micro.BackColor = 0xF0F0F0;
    micro.BarColor = clNavy;

    Barcode2DRecord maxi;
    maxi.Symbology = 3;
    // The literal is split after each hex escape, because a hex escape runs on over every
    // following hex digit. Without the split, \x1e01 would be read as one character.
    maxi.Code = QStringLiteral("[)>\x1e" "01\x1d" "96");
    maxi.MaxiMode = 2;
    maxi.MaxiResolution = 300;
    maxi.MaxiNumberOfCodes = 1;
    maxi.MaxiPositionOfCode = 1;
    maxi.MaxiTilde = true;

    // The display name follows the picture's clip-art flag: kind 5 with the flag set reads as clip
    // art, and kind 4 without it reads as an image.
    expectObjects(designer,
                  {{head(10, 10, 80, 12, clearWhite, thinBlack),
                    LabelRecord{QStringLiteral("초대합니다"),
                                textBlock(false, true, 2, true, clWindow, 1, true, 1, 1.5L,
                                          {QStringLiteral("바탕"), 24, clMaroon, 1})}},
                   {head(10, 30, 40, 15, clearWhite, thinBlack), pdf},
                   {head(55, 30, 30, 10, clearWhite, thinBlack), micro},
                   {head(90, 30, 28, 27, clearWhite, thinBlack), maxi},
                   {head(120, 10, 40, 40, clearWhite, thinBlack), picture(5, 2, true, tinyGif)},
                   {head(120, 55, 40, 30, clearWhite, thinBlack), picture(4, 0, false, jpegFrame, {1, 0, 1, 2, 0})}},
                  {QStringLiteral("문자열"), QStringLiteral("2차원 바코드"), QStringLiteral("2차원 바코드"),
                   QStringLiteral("2차원 바코드"), QStringLiteral("클립아트"), QStringLiteral("이미지")});
}

TEST_F(GoldenFilesTest, AClipFileReadsAsTheSelectionAndWritesBackByteForByte)
{
    const QByteArray original = fixtureBytes(QStringLiteral("selection.clp"));
    ASSERT_FALSE(original.isEmpty());
    // QBuffer needs a non-const array, so a copy is read and the original is kept for the
    // comparisons at the end.
    QByteArray bytes = original;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    // True asks for the objects read to be selected. Unlike opening a design, adding objects this
    // way leaves the designer modified.
    ASSERT_TRUE(designer.ReadObjects(in, true));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(designer.Modified());

    expectObjects(designer,
                  {{head(5, 5, 40, 0, clearWhite, thinBlack, false, 1), LineRecord{0, 0, 1, 1, 2}},
                   {head(5, 8, 40, 12, clearWhite, thinBlack, false, 1), RectRecord{0, 0}},
                   {head(8, 10, 34, 6, clearWhite, thinBlack, false, 2),
                    LabelRecord{QStringLiteral("선택 영역"), plainText()}},
                   {head(50, 5, 10, 10, clearWhite, thinBlack), picture(2, 0, false, tinyIcon)}},
                  {QStringLiteral("선"), QStringLiteral("사각형"), QStringLiteral("문자열"), QStringLiteral("이미지")});

    // The line and the rectangle form a group nested in the label's group.
    ASSERT_EQ(designer.Groups().Count(), 2);
    const TGroupInfo& inner = designer.Groups().Item(0);
    const TGroupInfo& outer = designer.Groups().Item(1);
    EXPECT_EQ(inner.Id, 1);
    EXPECT_EQ(inner.ParentId, outer.Id);
    EXPECT_EQ(outer.ParentId, 0);
    // Group members are listed last to first, as in the group fixture.
    EXPECT_EQ(inner.GetMembers(), (std::vector<TMCGraphic*>{&designer.Object(1), &designer.Object(0)}));
    EXPECT_EQ(outer.GetMembers().size(), 3u);
    // The outer group's three members are the label plus the line and rectangle reached through
    // the inner group, which is also listed as its only nested group.
    EXPECT_EQ(outer.GetNestedGroups(), (std::vector<TGroupInfo*>{&designer.Groups().Item(0)}));

    // Read with selecting: the outer group and the loose icon.
    ASSERT_EQ(designer.Selection().size(), 2u);
    // A selection entry holds either a group or a single object. Selecting a nested group's
    // objects selects only its top-level group.
    EXPECT_EQ(designer.Selection()[0].Group, &outer);
    EXPECT_EQ(designer.Selection()[1].Object, &designer.Object(3));

    QByteArray selection;
    QBuffer selectionOut(&selection);
    selectionOut.open(QIODevice::WriteOnly);
    designer.WriteSelection(selectionOut);
    // Writing the selection alone, writing all objects, and saving a clip file must each give back
    // the original bytes.
    EXPECT_EQ(selection, original);

    QByteArray all;
    QBuffer allOut(&all);
    allOut.open(QIODevice::WriteOnly);
    designer.WriteAllObjects(allOut);
    EXPECT_EQ(all, original);

    designer.SaveClipFile(folder.filePath(QStringLiteral("again.clp")));
    QFile again(folder.filePath(QStringLiteral("again.clp")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), original);
}

// Pasting a clip file into a design that already handed out group ids.
TEST_F(GoldenFilesTest, AClipFileAddsToTheDesignWithFreshGroupIds)
{
    // The memo takes index 0, so the four pasted objects are 1..4. With the counter at 5, the two
    // pasted groups get 6 and 7 in the order they are read, and the inner group's parent becomes
    // 7.
    designer.AttachObject(designer.CreateObject(otMemo));
    designer.Design().GroupCounter = 5;
    designer.Design().LoadLayer = 1;
    // False loads without selecting, so the selection stays empty afterwards.
    ASSERT_TRUE(designer.LoadClipFile(fixturePath(QStringLiteral("selection.clp")), false));
    ASSERT_EQ(designer.GetObjectCount(), 5);
    EXPECT_TRUE(designer.Selection().empty());
    ASSERT_EQ(designer.Groups().Count(), 2);
    EXPECT_EQ(designer.Groups().Item(0).Id, 6);
    EXPECT_EQ(designer.Groups().Item(0).ParentId, 7);
    EXPECT_EQ(designer.Groups().Item(1).Id, 7);
    EXPECT_EQ(designer.Object(1).GroupId(), 6);
    EXPECT_EQ(designer.Object(3).GroupId(), 7);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(designer.Object(i).LayerId, 1) << "pasted objects go on the load layer";
}

// --- files of older layouts ----------------------------------------------------

TEST_F(GoldenFilesTest, AVersion150FileHasNoModeLayersOrLineSpacing)
{
    open(designer, QStringLiteral("v150.dgn"));
    // A file without a mode field loads as a single design.
    EXPECT_EQ(designer.Design().DocumentMode, TDocumentMode::SingleDesign);
    TmcSheetInfo sheet = addressSheet();
    sheet.LabelGubun = QStringLiteral("Cards");
    expectSheet(designer.Design().SheetInfo, sheet);
    expectDataLink(designer, {QStringLiteral("DM_ADDRESS"), QStringLiteral("C:\\주소록\\회원.mdb"),
                              QStringLiteral("이름"), 0, 0});

    // Saved auto-sized, the label comes back at its stored size with auto
    // size off, wrapping by character at the minimum pitch.
    expectObjects(designer,
                  {{head(10, 10, 50, 7.5L, clearWhite, thinBlack, false, 0, 99, true),
                    LabelRecord{QStringLiteral("옛 라벨"), textBlock(false, true, 2, true, oldWindow, 0, false, 1, 0,
                                                                   {QStringLiteral("굴림"), 12, clBlack, 1})}},
                   {head(60, 10, 30, 15, {0xC0FFFF, 0}, {clGray, 0, 0.1L}), MemoRecord{}}},
                  {QStringLiteral("문자열"), QStringLiteral("메모")});
    // The label is checked through its own properties too. Wrap base 1 reads as wwbMinimum and
    // there is no row spacing.
    const auto& label = dynamic_cast<const TMCLabel&>(designer.Object(0));
    EXPECT_FALSE(label.AutoSize());
    EXPECT_FALSE(label.WordWrapGubun());
    EXPECT_EQ(label.WordWrapBase(), wwbMinimum);
    EXPECT_EQ(label.RowDist(), 0);
}

TEST_F(GoldenFilesTest, AVersion129FileHasTheOldPictureLayoutAndNoClippingAdjustment)
{
    // Not in a file this old: the values in use stay.
    designer.Design().SheetInfo.LabelGubun = QStringLiteral("Cards");
    designer.Design().SheetInfo.ClipAdjustX = 1.25L;
    designer.Design().SheetInfo.ClipAdjustY = -0.5L;
    designer.Design().SheetInfo.ProtectCode = QStringLiteral("KEEP");
    open(designer, QStringLiteral("v129.dgn"));

    TmcSheetInfo sheet = addressSheet();
    sheet.ClipAdjustX = 1.25L;
    sheet.ClipAdjustY = -0.5L;
    sheet.ProtectCode = QStringLiteral("KEEP");
    // The three preset values come back unchanged while the rest come from the file.
    expectSheet(designer.Design().SheetInfo, sheet);  // the kind string is "Labels"

    BarcodeRecord barcode;
    barcode.Symbology = 3;
    barcode.BarcodeData = QStringLiteral("12345670");
    barcode.Font = {QStringLiteral("Arial"), 9, clBlack, 0};
    barcode.SerialStart = 1;
    barcode.SerialEnd = 100;
    barcode.SerialStep = 1;
    barcode.NumberWidth = 3;
    expectObjects(designer,
                  {{head(5, 5, 40, 8, clearWhite, thinBlack),
                    LabelRecord{QStringLiteral("오래된 파일"), textBlock(false, false, 1, true, oldWindow, 2, false, 1,
                                                                       0, {QStringLiteral("돋움"), 10, clBlack, 0})}},
                   {head(50, 5, 30, 20, clearWhite, thinBlack), picture(4, 1, true, jpegFrame, {2, 1, 0, 3, 1})},
                   {head(5, 20, 50, 15, clearWhite, thinBlack), barcode}},
                  {QStringLiteral("문자열"), QStringLiteral("클립아트"), QStringLiteral("바코드")});
}

TEST_F(GoldenFilesTest, AFileWithoutAVersionWordIsOlderThanEveryLayoutChange)
{
    // The clipping adjustments are zero because this designer is new and the file carries none.
    open(designer, QStringLiteral("noversion.dgn"));
    TmcSheetInfo sheet = addressSheet();
    sheet.ClipAdjustX = 0;  // a new canvas's values: not in the file
    sheet.ClipAdjustY = 0;
    expectSheet(designer.Design().SheetInfo, sheet);
    // The maker name is still read from a file this old.
    EXPECT_EQ(designer.Sheet().MakerName, QStringLiteral("퀼"));

    BarcodeRecord barcode;  // no serial numbering in a stream this old
    barcode.DataGubun = 1;
    barcode.DataField = QStringLiteral("코드");
    barcode.Symbology = 2;
    barcode.Font = {QStringLiteral("Arial"), 9, clBlack, 0};
    expectObjects(designer,
                  {{head(5, 5, 50, 15, clearWhite, thinBlack), barcode},
                   {head(60, 5, 20, 20, clearWhite, thinBlack), picture(1, 2, false, tinyBmp)}},
                  {QStringLiteral("바코드"), QStringLiteral("이미지")});
}

// Serial numbering came with version 110: an older serial barcode opens with
// the serial values a new barcode has, and keeps them through a save.
TEST_F(GoldenFilesTest, AVersion109SerialBarcodeOpensAndSavesWithTheNewBarcodesSerialValues)
{
    open(designer, QStringLiteral("v109.dgn"));
    // The saved copy is reopened, so the serial values are checked both after loading and after a
    // save in the current layout.
    savedBytes(designer, QStringLiteral("v109-saved.dgn"));
    TmcDesigner reopened;
    openFile(reopened, folder.filePath(QStringLiteral("v109-saved.dgn")));
    for (const TmcDesigner* d : {&designer, &reopened}) {
        ASSERT_EQ(d->GetObjectCount(), 1);
        // std::get throws if the body is not a barcode, and the test then fails on that exception.
        const BarcodeRecord barcode = std::get<BarcodeRecord>(RecordOf(d->Object(0)).Body);
        // DataGubun stays 2, the serial kind, and every serial field gets the value a new barcode
        // has, so each comes out 1 and ZeroPad is off.
        EXPECT_EQ(barcode.DataGubun, 2) << "serial";
        EXPECT_EQ(barcode.SerialStart, 1);
        EXPECT_EQ(barcode.SerialEnd, 1);
        EXPECT_EQ(barcode.SerialStep, 1);
        EXPECT_EQ(barcode.NumberWidth, 1);
        EXPECT_FALSE(barcode.ZeroPad);
    }
}

TEST_F(GoldenFilesTest, OldFilesSaveInTheCurrentLayoutAndReopenUnchanged)
{
    for (const char* name : {"v150.dgn", "v129.dgn", "v109.dgn", "noversion.dgn"}) {
        SCOPED_TRACE(name);
        TmcDesigner old;
        open(old, QString::fromLatin1(name));
        const QByteArray saved = savedBytes(old, QStringLiteral("saved.dgn"));
        // The three bytes at offset 48 hold the layout version and design count. Every old file
        // must be written in the current layout, not its own.
        EXPECT_EQ(saved.mid(48, 3).toHex(), QByteArray("dc0001")) << "version 220, one design";

        TmcDesigner reopened;
        openFile(reopened, folder.filePath(QStringLiteral("saved.dgn")));
        // Each object reopened from the current-layout save must equal the object first loaded
        // from the old file.
        const std::vector<ObjectRecord> before = recordsOf(old), after = recordsOf(reopened);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(after[i] == before[i]) << "object " << i << "\n  reopened: " << recordHex(after[i])
                                               << "\n  loaded:   " << recordHex(before[i]);
        expectSheet(reopened.Design().SheetInfo, old.Design().SheetInfo);
        EXPECT_EQ(reopened.Sheet().MakerName, old.Sheet().MakerName);
        EXPECT_EQ(reopened.Design().LinkedDataKind, old.Design().LinkedDataKind);
        // A second save of the reopened design must match the first byte for byte, so the
        // conversion is stable once done.
        EXPECT_EQ(savedBytes(reopened, QStringLiteral("again.dgn")), saved);
    }
}

}  // namespace
