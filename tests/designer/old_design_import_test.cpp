// Design files of the older 5.0 program, made by the tests' own writer from
// the byte layouts, opened through the design-file command.

#include "tests/designer/barcode_fixture.h"
#include "tests/designer/old_design_writer.h"
#include "tests/barcode/symbol_reading.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/mc_data.h"
#include "drawing/mc_image.h"
#include "drawing/mc_label.h"
#include "drawing/mc_line.h"
#include "drawing/mc_rect.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace old_design;

// Each test writes bytes into a temporary folder, opens them through LoadDesignFile, and then
// inspects the objects made and the messages the presenter collected.
class OldDesignImport : public testing::Test {
protected:
    void SetUp() override
    {
        // The title argument is ignored; only the message text is collected.
        presenter.Told = [this](const QString&, const QString& text) { messages << text; };
    }

    // Overwrites the named file in the temporary folder and returns its full path, so repeated
    // opens reuse the same old.dgn.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("old.dgn"))
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // Opens a file of the default sheet and the given records.
    bool open(const QByteArray& records, const Sheet& sheet = {})
    {
        // Cleared before each open so message checks see only this load's output.
        messages.clear();
        return designer.LoadDesignFile(write(header(sheet) + records));
    }

    template <typename T>
    T& object(int index)
    {
        // A dynamic_cast to a reference throws std::bad_cast when the object at this index is
        // another class, so a wrong kind fails the test instead of being misread.
        return dynamic_cast<T&>(designer.Object(index));
    }

    QTemporaryDir folder;
    TmcDesigner designer;
    MessageHooks presenter;
    QStringList messages;
};

TEST_F(OldDesignImport, MarginsGiveBackTheStoredLabelSize)
{
    // Stored sheet values are tenths of a millimetre; right and bottom are the margins the A4
    // sheet leaves once labels and the gaps between neighbours are placed.
    struct Case {
        std::int32_t across, down, width, height, left, top, gapAcross, gapDown;
        long double right, bottom;
    };
    // First case: 4.7 + 2 × 99.1 + 2.5 = 205.4 across, so 210 − 205.4 = 4.6 right, and 15 + 7 ×
    // 38.1 = 281.7 down, so 297 − 281.7 = 15.3 bottom. Gaps count across − 1 and down − 1 times:
    // in the last case 6 + 4 × 48 + 3 × 2 = 204 leaves 6. A single sheet-sized label leaves no
    // margin.
    const Case cases[] = {
        {2, 7, 991, 381, 47, 150, 25, 0, 4.6L, 15.3L},
        {1, 1, 2100, 2970, 0, 0, 0, 0, 0, 0},
        {3, 8, 635, 339, 72, 130, 25, 0, 7.3L, 12.8L},
        {4, 10, 480, 250, 60, 90, 20, 30, 6.0L, 11.0L},
    };
    for (const Case& c : cases) {
        Sheet sheet;
        sheet.Across = c.across;
        sheet.Down = c.down;
        sheet.LabelWidth = c.width;
        sheet.LabelHeight = c.height;
        sheet.Left = c.left;
        sheet.Top = c.top;
        sheet.GapAcross = c.gapAcross;
        sheet.GapDown = c.gapDown;
        // The messages are joined into the failure text so a rejected sheet shows why.
        ASSERT_TRUE(open({}, sheet)) << messages.join('\n').toStdString();
        const TmcSheetInfo& info = designer.Design().SheetInfo;
        // The across count lands in LabelRows and the down count in LabelCols.
        EXPECT_EQ(info.LabelRows, c.across);
        EXPECT_EQ(info.LabelCols, c.down);
        EXPECT_NEAR(static_cast<double>(info.RightMargin), static_cast<double>(c.right), 1e-9) << c.across;
        EXPECT_NEAR(static_cast<double>(info.BottomMargin), static_cast<double>(c.bottom), 1e-9) << c.down;
        // The cell size worked back from the margins must equal the stored width and height within
        // 1e-9.
        EXPECT_NEAR(static_cast<double>(LabelCellWidth(info)), c.width / 10.0, 1e-9);
        EXPECT_NEAR(static_cast<double>(LabelCellHeight(info)), c.height / 10.0, 1e-9);
        // None of these sheets is unusual enough to be reported.
        EXPECT_TRUE(messages.isEmpty());
    }
}

// Only hole, hole corner and orientation differ from the writer's defaults. The hole values are
// tenths of a millimetre (40 gives 4 mm, 10 gives 1 mm), and the sheet comes out as A4, 210 by
// 297.
TEST_F(OldDesignImport, TheSheetIsTheFixedA4OneWithTheStoredValues)
{
    Sheet sheet;
    sheet.Hole = 40;
    sheet.HoleCorner = 10;
    sheet.Orientation = 1;
    ASSERT_TRUE(open({}, sheet));
    const TmcSheetInfo& info = designer.Design().SheetInfo;
    EXPECT_EQ(designer.Sheet().MakerName, QStringLiteral("Kestrin"));
    EXPECT_EQ(designer.Sheet().TypeName, QStringLiteral("주소 라벨"));
    EXPECT_EQ(designer.Sheet().ProductCode, QStringLiteral("QL-3014"));
    EXPECT_EQ(info.LabelName, QStringLiteral("QL-3014"));
    EXPECT_EQ(info.LabelDescription, QStringLiteral("주소용 14칸"));
    EXPECT_EQ(info.SheetCode, QStringLiteral("A4"));
    EXPECT_EQ(info.SheetWidth, 210);
    EXPECT_EQ(info.SheetHeight, 297);
    EXPECT_EQ(info.LeftMargin, 4.7L);
    EXPECT_EQ(info.TopMargin, 15);
    EXPECT_EQ(info.DistRows, 2.5L);
    EXPECT_EQ(info.RoundWidth, 3);
    EXPECT_EQ(info.RoundHeight, 3);
    EXPECT_EQ(info.LabelColor, 0xF0FAFF);
    EXPECT_EQ(info.SheetColor, 0xF0FAFF);
    EXPECT_EQ(info.HoleStyle, hsRectangle);
    EXPECT_EQ(info.HoleWidth, 4);
    EXPECT_EQ(info.HoleTop, 4);
    EXPECT_EQ(info.HoleRoundHeight, 1);
    EXPECT_EQ(info.ProtectCode, QStringLiteral("0000000000"));
    // Orientation 1 reads as landscape.
    EXPECT_EQ(designer.Landscape(), 1);
}

// With Linked set, the link's data kind and file are read, while filter mode and group number keep
// DesignContent's defaults, which the unlinked open shows are 1 and 0.
TEST_F(OldDesignImport, DataLinkWithAndWithoutTheFlag)
{
    Sheet linked;
    linked.Linked = true;
    ASSERT_TRUE(open({}, linked));
    EXPECT_EQ(designer.Design().LinkedDataKind, QStringLiteral("일반자료"));
    EXPECT_EQ(designer.Design().LinkedDataFile, QStringLiteral("C:\\자료\\주소록.mdb"));
    EXPECT_EQ(designer.Design().LinkedFilterMode, DesignContent{}.LinkedFilterMode);
    EXPECT_EQ(designer.Design().LinkedGroupNo, DesignContent{}.LinkedGroupNo);
    EXPECT_EQ(designer.Design().SheetInfo.LabelRows, 2) << "the header reads on after the link";

    ASSERT_TRUE(open({}));
    EXPECT_TRUE(designer.Design().LinkedDataKind.isEmpty());
    EXPECT_TRUE(designer.Design().LinkedDataFile.isEmpty());
    EXPECT_EQ(designer.Design().LinkedFilterMode, 1);
    EXPECT_EQ(designer.Design().LinkedGroupNo, 0);
}

TEST_F(OldDesignImport, AnImportIsUnmodifiedMarkedAndAnnounced)
{
    // Set beforehand so the test shows that a successful import clears it.
    designer.SetModified(true);
    // AfterLoadFromFile must fire exactly once for one successful import.
    QSignalSpy loaded(&designer, &TmcDesigner::AfterLoadFromFile);
    ASSERT_TRUE(open(label({})));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_FALSE(designer.Modified());
    EXPECT_TRUE(designer.Design().ImportedOldFile);
    EXPECT_TRUE(messages.isEmpty()) << "a complete file opens without a message";
}

TEST_F(OldDesignImport, FontsFollowTheHeightTableAndTheStyleBytes)
{
    // Height, weight, italic and underline are the stored font values; size and style are the
    // expected result.
    struct Case {
        std::int32_t height, weight;
        std::uint8_t italic, underline;
        int size;
        std::uint8_t style;
    };
    // The italic byte 2 in the third case sets no italic, so only 1 is shown to switch a style on.
    const Case cases[] = {
        {-16, 700, 1, 0, 12, TFont::fsBold | TFont::fsItalic},
        {4, 400, 0, 1, 4, TFont::fsUnderline},
        {5, 600, 2, 0, 4, 0},
        {47, 600, 1, 0, 28, TFont::fsItalic},
        {48, 700, 0, 0, 36, TFont::fsBold},
        {96, 400, 0, 0, 72, 0},
        {97, 400, 0, 0, 97, 0},
    };
    // Bold bit of a newly created label, the baseline kept for weights other than 400 and 700.
    const std::uint8_t freshBold = dynamic_cast<TMCLabel&>(*designer.CreateObject(otLabel)).Font().StyleBits & TFont::fsBold;
    for (const Case& c : cases) {
        Label l;
        l.F = {.Height = c.height, .Weight = c.weight, .Italic = c.italic, .Underline = c.underline,
               .Face = QStringLiteral("궁서체")};
        ASSERT_TRUE(open(label(l)));
        const TFont& font = object<TMCLabel>(0).Font();
        EXPECT_EQ(font.Size, c.size) << c.height;
        // Weights other than 400 and 700 leave a new label's bold as it is.
        const bool boldKept = c.weight != 400 && c.weight != 700;
        EXPECT_EQ(font.StyleBits, boldKept ? (c.style | freshBold) : c.style) << c.height;
        EXPECT_EQ(font.Name, QStringLiteral("궁서체"));
        EXPECT_EQ(font.Color, 0x332211) << "the text colour";
    }
    // Height 0 doesn't take the table's 0 but keeps a newly created label's size.
    Label zero;
    zero.F.Height = 0;
    ASSERT_TRUE(open(label(zero)));
    EXPECT_EQ(object<TMCLabel>(0).Font().Size,
              dynamic_cast<TMCLabel&>(*designer.CreateObject(otLabel)).Font().Size) << "0 keeps the default size";
}

TEST_F(OldDesignImport, TextLabelsAndMergeFields)
{
    // Alignment 16 gives centre, 2 right, and an unlisted 5 the default left. A Flag byte with
    // 0x80 set makes a label transparent, while 0x7F doesn't.
    Label centred;
    centred.Text = QStringLiteral("서울시 강남구 테헤란로 123");
    centred.Alignment = 16;
    Label right;
    right.Alignment = 2;
    right.Flag = 0x81;  // any byte with 0x80 set is transparent
    Label other;
    other.Alignment = 5;
    other.Flag = 0x7F;
    Label empty;
    empty.Text.clear();
    // For merge fields, alignment 10 gives an auto-sized transparent field, and 11 with a zero
    // flag gives a centred, fixed-size, opaque one.
    ASSERT_TRUE(open(label(centred) + label(right) + label(other) + label(empty) + mergeField({.Alignment = 10}) +
                     mergeField({.Name = "ADDR", .Alignment = 11, .Flag = 0})));
    ASSERT_EQ(designer.GetObjectCount(), 6);
    auto& first = object<TMCLabel>(0);
    EXPECT_EQ(first.Caption(), QStringLiteral("서울시 강남구 테헤란로 123"));
    EXPECT_EQ(first.Alignment(), taCenter);
    EXPECT_FALSE(first.AutoSize());
    EXPECT_TRUE(first.WordWrap());
    EXPECT_EQ(first.Layout(), tlTop);
    EXPECT_FALSE(first.Transparent());
    EXPECT_EQ(first.Color(), 0xD0E0F0);
    EXPECT_EQ(first.LeftMM(), 10);
    EXPECT_EQ(first.TopMM(), 10);
    EXPECT_EQ(first.WidthMM(), 40);
    EXPECT_EQ(first.HeightMM(), 10);
    EXPECT_EQ(object<TMCLabel>(1).Alignment(), taRightJustify);
    EXPECT_TRUE(object<TMCLabel>(1).Transparent());
    EXPECT_EQ(object<TMCLabel>(2).Alignment(), taLeftJustify) << "unknown values keep the default";
    EXPECT_FALSE(object<TMCLabel>(2).Transparent());
    // Clearing the text gives an empty caption, not a failed record.
    EXPECT_TRUE(object<TMCLabel>(3).Caption().isEmpty());

    // The field written without a name binds to NAME.
    auto& autoSized = object<TMCData>(4);
    EXPECT_EQ(autoSized.GetDataField(), QStringLiteral("NAME"));
    EXPECT_TRUE(autoSized.AutoSize());
    EXPECT_TRUE(autoSized.Transparent());
    EXPECT_EQ(autoSized.Font().Color, 0xFF0000) << "the record's colour";
    auto& centredField = object<TMCData>(5);
    EXPECT_EQ(centredField.GetDataField(), QStringLiteral("ADDR"));
    EXPECT_EQ(centredField.Alignment(), taCenter);
    EXPECT_FALSE(centredField.AutoSize());
    EXPECT_FALSE(centredField.Transparent());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(OldDesignImport, LinesPolylinesAndPolygons)
{
    // Points are tenths of a millimetre, and the box grows 5 mm on every side. 10 to 30 mm across
    // becomes left 5, width 30, and 10 to 20 mm down becomes top 5, height 20.
    ASSERT_TRUE(open(lines({{100, 100}, {300, 200}}, false)));
    ASSERT_EQ(designer.GetObjectCount(), 1);
    auto& segment = object<TMCLine>(0);
    EXPECT_EQ(segment.LeftMM(), 5);
    EXPECT_EQ(segment.TopMM(), 5);
    EXPECT_EQ(segment.WidthMM(), 30);
    EXPECT_EQ(segment.HeightMM(), 20);
    // The second point lies right of and below the first, so the line runs top left to bottom
    // right.
    EXPECT_EQ(segment.LineDirection, ldLTRB);
    EXPECT_EQ(segment.Pen().Color, clRed);
    EXPECT_EQ(segment.PenWidthMM(), 0.5L);
    EXPECT_EQ(designer.Design().Groups.Count(), 0) << "one line is no group";

    // More lines are one picture of them all, in the box of their points
    // grown by 5 mm as each line's is; a polygon's last line closes it.
    for (const bool closed : {false, true}) {
        // The lone-point record yields no object, so the four-point outline alone forms the
        // picture. Its 0–40 by 0–30 mm box grows to left −5, top −5, 50 by 40.
        ASSERT_TRUE(open(lines({{100, 100}}, closed) + lines({{0, 0}, {400, 0}, {400, 300}, {0, 300}}, closed)));
        ASSERT_EQ(designer.GetObjectCount(), 1) << "a single point gives nothing";
        EXPECT_EQ(designer.Design().Groups.Count(), 0);
        auto& picture = object<TMCImage>(0);
        EXPECT_EQ(picture.Picture().Kind(), gkMetafile);
        EXPECT_EQ(picture.SizingMode, isFreeBox);
        EXPECT_EQ(picture.LeftMM(), -5);
        EXPECT_EQ(picture.TopMM(), -5);
        EXPECT_EQ(picture.WidthMM(), 50);
        EXPECT_EQ(picture.HeightMM(), 40);
        // 50 mm × 96 / 25.4 ≈ 188.98 rounds to 189, and 40 mm ≈ 151.18 gives 151.
        EXPECT_EQ(picture.Picture().NaturalSize(), QSize(189, 151)) << "the box at 96 pixels an inch";
    }
}

TEST_F(OldDesignImport, RectanglesEllipsesAndTheirBrushes)
{
    struct Case {
        Shape shape;
        TBrushStyle style;
        TColor color;  // of a filled brush
    };
    const TBrush fresh = designer.CreateObject(otRect)->Brush();
    // Kinds 6 and 7 make rectangles and 8 an ellipse. Brush style 0 keeps a new rectangle's brush;
    // 1, 2 and 6 give solid, horizontal and cross, and an unlisted 9 falls back to solid. Flag
    // 0x80 clears the brush whatever the style.
    const Case cases[] = {
        {{.Kind = 6, .BrushStyle = 0}, fresh.Style, fresh.Color},
        {{.Kind = 6, .BrushStyle = 1}, bsSolid, 0x008000},
        {{.Kind = 8, .BrushStyle = 6}, bsCross, 0x008000},
        {{.Kind = 8, .BrushStyle = 9}, bsSolid, 0x008000},
        {{.Kind = 6, .BrushFlag = 0x80, .BrushStyle = 6}, bsClear, fresh.Color},
        {{.Kind = 7, .BrushStyle = 2}, bsHorizontal, 0x008000},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open(shape(c.shape)));
        const TMCGraphic& made = designer.Object(0);
        EXPECT_EQ(made.ObjectType(), c.shape.Kind == 8 ? otEllipse : otRect);
        EXPECT_EQ(made.Brush().Style, c.style) << c.shape.BrushStyle;
        if (c.style != bsClear) {
            EXPECT_EQ(made.Brush().Color, c.color) << "filled with the pen colour";
        }
        EXPECT_EQ(made.Pen().Color, 0x008000);
        EXPECT_EQ(made.Pen().Style, psSolid);
        EXPECT_EQ(made.PenWidthMM(), 0.3L);
        EXPECT_EQ(made.LeftMM(), 20);
        EXPECT_EQ(made.WidthMM(), 30);
    }
    // Corner sizes come out at a twentieth of the stored values: 40 gives 2 and 60 gives 3.
    ASSERT_TRUE(open(shape({.Kind = 7, .CornerWidth = 40, .CornerHeight = 60})));
    EXPECT_EQ(object<TMCRect>(0).RoundWidth, 2);
    EXPECT_EQ(object<TMCRect>(0).RoundHeight, 3);
}

TEST_F(OldDesignImport, BarcodeKindsAndBindings)
{
    // 39, 77 and −1 all give EAN-13 like 0, so kinds outside the table fall back to it.
    const std::pair<std::int32_t, TTypBarCode> kinds[] = {
        {0, bcEan13}, {1, bcEan8}, {4, bcUPCA}, {9, bcCode128}, {10, bcEan128}, {16, bcCodabar},
        {28, bcPostNet}, {36, bcCode93Standard}, {37, bcCode93Full}, {38, bcISBN}, {39, bcEan13}, {77, bcEan13},
        {-1, bcEan13},
    };
    for (const auto& [oldKind, symbology] : kinds) {
        ASSERT_TRUE(open(fixedBarcode({.OldKind = oldKind, .Data = "9780306406157"})));
        ASSERT_EQ(designer.GetObjectCount(), 1) << oldKind;
        EXPECT_EQ(object<TMCBarcode>(0).Symbology, symbology) << oldKind;
    }

    // HideText 1 switches the printed text off. The fixed barcode, written without data, reads
    // QUILL-128 with no field, and the field barcode binds to CODE with black bars on white.
    ASSERT_TRUE(open(fixedBarcode({.HideText = 1}) + fieldBarcode({.OldKind = 10, .Data = "(01)123"})));
    auto& fixed = object<TMCBarcode>(0);
    EXPECT_EQ(fixed.DataGubun, dgFixed);
    EXPECT_EQ(fixed.BarcodeData(), QStringLiteral("QUILL-128"));
    EXPECT_TRUE(fixed.DataField().isEmpty());
    EXPECT_FALSE(fixed.ShowLabels);
    EXPECT_EQ(fixed.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(fixed.Font().Size, 8);
    auto& bound = object<TMCBarcode>(1);
    EXPECT_EQ(bound.DataGubun, dgField);
    EXPECT_EQ(bound.DataField(), QStringLiteral("CODE"));
    EXPECT_EQ(bound.Symbology, bcEan128);
    EXPECT_TRUE(bound.ShowLabels);
    EXPECT_EQ(bound.LinesColor, clBlack);
    EXPECT_EQ(bound.BackgroundColor, clWhite);
    EXPECT_EQ(bound.LeftMM(), 10);
    EXPECT_EQ(bound.WidthMM(), 60);

    // Data that fills its whole 48-byte field, with no zero byte.
    const QByteArray full(48, '7');
    // The reader must stop at the field's 48 bytes rather than look for a terminator, so all 48
    // characters come back.
    ASSERT_TRUE(open(fixedBarcode({.Data = full})));
    EXPECT_EQ(object<TMCBarcode>(0).BarcodeData(), QString::fromLatin1(full));
}

TEST_F(OldDesignImport, GroupsCloseWithTheCounterAndInCascade)
{
    // Three members: a polyline of three points and two rectangles.
    ASSERT_TRUE(open(group(3) + lines({{0, 0}, {100, 0}, {100, 100}}, false) + shape({}) + shape({})));
    // The records after group(3) fill its three member slots in order; the three-point polyline is
    // one member even though it becomes a picture.
    const TGroups& groups = designer.Design().Groups;
    ASSERT_EQ(groups.Count(), 1);
    const TGroupInfo& outer = groups.Item(0);
    EXPECT_EQ(outer.Id, 1);
    ASSERT_EQ(outer.Members.size(), 3u);
    EXPECT_EQ(std::get<TMCGraphic*>(outer.Members[0]), &designer.Object(0)) << "the polyline's picture";
    EXPECT_EQ(designer.Object(0).ObjectType(), otImage);
    // One closed group leaves the counter at 1.
    EXPECT_EQ(designer.Design().GroupCounter, 1);
    EXPECT_TRUE(messages.isEmpty());

    // A skipped record counts as a member without adding one.
    ASSERT_TRUE(open(group(2) + skipped(3) + shape({})));
    ASSERT_EQ(designer.GetObjectCount(), 1);
    ASSERT_EQ(designer.Design().Groups.Count(), 1);
    EXPECT_EQ(designer.Design().Groups.Item(0).Members.size(), 1u);
    EXPECT_EQ(designer.Object(0).GroupId(), 1);

    // Outer of two: a rectangle, then an inner group of one, which closes
    // the outer one with it.
    ASSERT_TRUE(open(group(2) + shape({}) + group(1) + shape({}, 600) + shape({}, 900)));
    ASSERT_EQ(designer.GetObjectCount(), 3);
    ASSERT_EQ(designer.Design().Groups.Count(), 2);
    const TGroupInfo& inner = designer.Design().Groups.Item(0);
    const TGroupInfo& container = designer.Design().Groups.Item(1);
    EXPECT_EQ(inner.Id, 1);
    EXPECT_EQ(container.Id, 2);
    EXPECT_EQ(inner.ParentId, 2);
    EXPECT_EQ(designer.Object(0).GroupId(), 2);
    EXPECT_EQ(designer.Object(1).GroupId(), 1);
    // The third rectangle comes after both groups closed, so its group id is 0.
    EXPECT_EQ(designer.Object(2).GroupId(), 0) << "after the groups closed";
}

TEST_F(OldDesignImport, PicturesByFormat)
{
    // Format 102 holds a bitmap. The rectangle after it shows the reader resumes at the right byte
    // past the picture data.
    ASSERT_TRUE(open(picture(102, bitmap2x2()) + shape({})));
    auto& image = object<TMCImage>(0);
    ASSERT_EQ(image.Picture().NaturalSize(), QSize(2, 2));
    const QImage pixels = image.Picture().Image();
    EXPECT_EQ(pixels.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(pixels.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(pixels.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(pixels.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.SizingMode, 2);
    EXPECT_EQ(image.LeftMM(), 30);
    EXPECT_EQ(image.WidthMM(), 20);

    // Saved in the current format and opened again: the picture and the
    // object after it come back.
    const QString saved = folder.filePath(QStringLiteral("saved.dgn"));
    // A round trip through the current format must give back the same pixels and, compared through
    // RecordOf, the same fields for the following object.
    ASSERT_TRUE(designer.SaveDesignFile(saved));
    TmcDesigner reopened;
    ASSERT_TRUE(reopened.LoadDesignFile(saved));
    ASSERT_EQ(reopened.GetObjectCount(), 2);
    EXPECT_EQ(dynamic_cast<TMCImage&>(reopened.Object(0)).Picture().Image(), pixels);
    EXPECT_EQ(RecordOf(reopened.Object(1)), RecordOf(designer.Object(1)));

    struct Case {
        std::uint8_t format;
        QByteArray data;
        int mode;
    };
    // Pictures that fail to decode open empty and without a message. With bad data, the two known
    // formats get sizing mode 0, while format 77 keeps 2.
    const Case failing[] = {
        {102, QByteArray("not a bitmap at all, just some bytes"), 0},
        {103, QByteArray("not a metafile either"), 0},
        {77, bitmap2x2(), 2},
    };
    for (const Case& c : failing) {
        ASSERT_TRUE(open(picture(c.format, c.data)));
        EXPECT_TRUE(object<TMCImage>(0).Picture().IsEmpty()) << int(c.format);
        EXPECT_EQ(object<TMCImage>(0).SizingMode, c.mode) << int(c.format);
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(OldDesignImport, DamagedRecordsKeepWhatWasReadAndSaySo)
{
    // Each case keeps a label and a rectangle, then damages what follows. The message must name
    // the damaged record's kind and the byte where that record starts.
    const QByteArray two = label({}) + shape({});
    const QByteArray third = shape({}, 500);
    Bytes badKind = record(0, 0, 10, 10, 11);
    // Offset just past the two good records, where most cases stop.
    const qsizetype afterTwo = header({}).size() + two.size();
    struct Case {
        const char* name;
        QByteArray records;
        QString stoppedAt;  // the record the message names, and its first byte
    };
    // Builds the expected message prefix: the record's name, then its starting byte in
    // parentheses.
    const auto at = [](const char* record, qsizetype byte) {
        return QStringLiteral("%1(%2번째 바이트): ").arg(QString::fromUtf8(record)).arg(byte);
    };
    // Eleven nested groups fail at the eleventh, which starts ten group records after the good
    // two, so ten levels are accepted. group(4) followed by only two records never fills and is
    // named at its own start, right after the header. The patched cases overwrite a length or
    // count with a value the rest of the file can't satisfy.
    const Case cases[] = {
        {"cut inside the third record", two + third.left(third.size() - 3), at("사각형 개체", afterTwo)},
        {"third record of kind 11", two + badKind.zeros(40).data, at("11번 종류의 개체", afterTwo)},
        {"eleventh group level", two + group(2).repeated(11) + third,
         at("그룹", afterTwo + 10 * group(2).size())},
        {"group never completed", group(4) + two, at("그룹", header({}).size())},
        {"caption longer than the file", two + label({}).replace(20 + 3 + 5, 4, Bytes().i32(100000).data),
         at("글상자 개체", afterTwo)},
        {"negative caption length", two + label({}).replace(20 + 3 + 5, 4, Bytes().i32(-5).data),
         at("글상자 개체", afterTwo)},
        {"picture of more bytes than remain", two + picture(102, bitmap2x2()).left(20 + 4 + 3 + 5 + 4 + 4 + 10),
         at("그림 개체", afterTwo)},
        {"points past the end", two + lines({{0, 0}, {1, 1}}, false).replace(20 + 8, 4, Bytes().i32(1 << 30).data),
         at("꺾은선 개체", afterTwo)},
        {"skip count past the end", two + skipped(1).replace(20 + 8, 4, Bytes().i32(0x7FFFFFFF).data),
         at("5번 종류의 개체", afterTwo)},
        {"a box beyond 100 m", two + shape({}, 2000000000), at("사각형 개체", afterTwo)},
    };
    for (const Case& c : cases) {
        // Set before each open to show that even a partial import ends unmodified.
        designer.SetModified(true);
        ASSERT_TRUE(open(c.records)) << c.name;
        EXPECT_EQ(designer.GetObjectCount(), 2) << c.name;
        EXPECT_FALSE(designer.Modified()) << c.name;
        ASSERT_EQ(messages.size(), 1) << c.name;
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("디자인 파일의 일부만 읽었습니다. 읽은 부분까지 열었습니다.\n") +
                                           c.stoppedAt))
            << c.name << ": " << messages[0].toStdString();
    }
}

// A header that can't be used refuses the file before anything is replaced: the label and
// rectangle opened first, and the modified flag, remain.
TEST_F(OldDesignImport, AnUnusableSheetLeavesTheDesignAsItWas)
{
    ASSERT_TRUE(open(label({}) + shape({})));
    designer.SetModified(true);
    const QByteArray whole = header({});
    Sheet noneAcross;
    noneAcross.Across = 0;
    Sheet tinyLabels;
    tinyLabels.LabelWidth = 5;
    Sheet badString;
    badString.TypeName = QStringLiteral("x");
    QByteArray negative = header(badString);
    // A one-character type name fixes where the string lengths fall, so this patch sets one of
    // them to −3.
    negative.replace(37 + 4, 4, Bytes().i32(-3).data);
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut inside the sheet header", whole.left(whole.size() - 20)},
        {"signature only", whole.left(32)},
        {"no labels across", header(noneAcross)},
        {"labels below 1 mm", header(tinyLabels)},
        {"negative string length", negative},
    };
    for (const auto& [name, bytes] : cases) {
        messages.clear();
        // LoadDesignFile is called directly because open() would always prepend a complete header.
        EXPECT_FALSE(designer.LoadDesignFile(write(bytes))) << name;
        EXPECT_EQ(messages.size(), 1) << name;
        EXPECT_EQ(designer.GetObjectCount(), 2) << name;
        EXPECT_TRUE(designer.Modified()) << name;
        EXPECT_EQ(designer.GetObjectCount() > 0 && designer.Object(0).ObjectType() == otLabel, true) << name;
    }
}

// The imported barcode renders through its engine: its printed symbol
// reads back as its data.
using OldDesignBarcode = BarcodeCanvas;

// This fixture isn't OldDesignImport, so it writes its own file; stored kind 9 is Code 128 (see
// BarcodeKindsAndBindings).
TEST_F(OldDesignBarcode, AnImportedCode128PrintsItsData)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("old.dgn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header({}) + fixedBarcode({.OldKind = 9, .Data = "QUILL-128", .HideText = 1}));
    file.close();
    ASSERT_TRUE(designer.LoadDesignFile(file.fileName()));
    // Rendering the labels must produce exactly one picture, the barcode, and its printed area
    // must decode as Code 128 to the stored text.
    Generate(TPrintUnit::Labels);
    const std::vector<const TmcGraphicObject*> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    const ZXing::Result read = ReadSymbol(PrintedArea(*pictures.front()), ZXing::BarcodeFormat::Code128);
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.text(), "QUILL-128");
}

}  // namespace
