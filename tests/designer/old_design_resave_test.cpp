// Design files of the older 5.0 program hold values the current format
// cannot: every one of them is refused, naming what was wrong, or opens as
// a design that the program's own writer saves and its reader opens again
// with the same objects.

#include "tests/designer/label_run.h"
#include "tests/designer/old_design_writer.h"
#include "tests/support/red_ink.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/line_geometry.h"
#include "drawing/mc_image.h"
#include "drawing/mc_line.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace old_design;

// Read only by run: Refused expects a failed open with one message, Whole a successful open with
// none, and Stopped and Adjusted a successful open with exactly one message.
enum class Outcome {
    Refused,   // the file is not opened; the design on the canvas stays
    Whole,     // opened without a word
    Stopped,   // opened up to the record named, which is refused
    Adjusted,  // opened whole, values brought into range and named
};

// told is compared only when outcome is not Whole, and objects only when the file opened; a
// Refused case leaves objects at 0.
struct Case {
    const char* name;
    QByteArray file;
    Outcome outcome;
    QString told;     // the one message, whole
    int objects = 0;  // the objects the design opens with
};

// Group ids are handed out anew on every open: two designs group alike when
// the same objects share a group.
bool groupedAlike(const TmcDesigner& a, const TmcDesigner& b)
{
    // Pair membership is compared rather than raw ids, since ids are renumbered on each open. b is
    // indexed with a's count, so both designs must hold the same number of objects;
    // expectSavedAndReopened asserts this before calling.
    for (int i = 0; i < a.GetObjectCount(); ++i) {
        for (int j = 0; j < a.GetObjectCount(); ++j) {
            const bool together = a.Object(i).GroupId() != 0 && a.Object(i).GroupId() == a.Object(j).GroupId();
            const bool stillTogether = b.Object(i).GroupId() != 0 && b.Object(i).GroupId() == b.Object(j).GroupId();
            if (together != stillTogether)
                return false;
        }
    }
    // Equal pairings could still come from a different number of group entries, so the group
    // tables are compared as well.
    return a.Design().Groups.Count() == b.Design().Groups.Count();
}

// Clears only the group id, so record equality ignores renumbered ids; grouping is checked
// separately by groupedAlike.
ObjectRecord withoutGroup(ObjectRecord record)
{
    record.Header.GroupId = 0;
    return record;
}

class OldDesignResave : public testing::Test {
protected:
    void SetUp() override
    {
        // Only the message text is kept and the first argument is ignored, so a case's told string
        // must match the text alone.
        presenter.Told = [this](const QString&, const QString& text) { messages << text; };
    }

    QString write(const QByteArray& bytes)
    {
        // Every call writes the same path, and Truncate drops the bytes of the previous case; the
        // file closes when it goes out of scope, before the caller opens it.
        QFile file(folder.filePath(QStringLiteral("old.dgn")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return file.fileName();
    }

    // Saves `designer` through the program's writer and opens the file in a
    // designer of its own, which must take it without a word and hold the
    // same sheet and objects.
    void expectSavedAndReopened(TmcDesigner& designer, const char* name)
    {
        const QString saved = folder.filePath(QStringLiteral("saved.dgn"));
        ASSERT_TRUE(designer.SaveDesignFile(saved)) << name;
        // Cleared so that only what the reopen says is counted; the save and the first open may
        // already have left messages.
        messages.clear();
        TmcDesigner reopened;
        ASSERT_TRUE(reopened.LoadDesignFile(saved)) << name << ": " << messages.join('\n').toStdString();
        EXPECT_TRUE(messages.isEmpty()) << name;
        // Sheet data, orientation, type name and product code are compared separately from the
        // objects, because a sheet header can change without any object changing.
        EXPECT_EQ(reopened.Design().SheetInfo, designer.Design().SheetInfo) << name;
        EXPECT_EQ(reopened.Landscape(), designer.Landscape()) << name;
        EXPECT_EQ(reopened.Sheet().TypeName, designer.Sheet().TypeName) << name;
        EXPECT_EQ(reopened.Sheet().ProductCode, designer.Sheet().ProductCode) << name;
        ASSERT_EQ(reopened.GetObjectCount(), designer.GetObjectCount()) << name;
        for (int i = 0; i < designer.GetObjectCount(); ++i)
            EXPECT_EQ(withoutGroup(RecordOf(reopened.Object(i))), withoutGroup(RecordOf(designer.Object(i))))
                << name << ", object " << i;
        EXPECT_TRUE(groupedAlike(designer, reopened)) << name;
    }

    void run(const Case& c)
    {
        TmcDesigner designer;
        // The memo at bounds 1, 2, 3, 4 marks the canvas before the open, so a refused file can be
        // shown to leave it untouched.
        designer.AttachObject(designer.CreateObject(otMemo)).SetObjectBounds(1, 2, 3, 4);
        messages.clear();
        const bool opened = designer.LoadDesignFile(write(c.file));
        // The messages are joined into the failure output, so a wrong outcome shows what the user
        // was told.
        ASSERT_EQ(opened, c.outcome != Outcome::Refused) << c.name << ": " << messages.join('\n').toStdString();
        // Refused, Stopped and Adjusted each expect exactly one message; two would mean the loader
        // reported twice.
        ASSERT_EQ(messages.size(), c.outcome == Outcome::Whole ? 0 : 1) << c.name;
        if (c.outcome != Outcome::Whole) {
            EXPECT_EQ(messages[0], c.told) << c.name;
        }
        if (!opened) {
            // A refused open must leave the earlier design whole: still one object, and still the
            // memo.
            ASSERT_EQ(designer.GetObjectCount(), 1) << c.name;
            EXPECT_EQ(designer.Object(0).ObjectType(), otMemo) << c.name << ": the design stays";
            return;
        }
        // Only an opened design is saved and reopened, so a partly read or adjusted design must
        // also survive the program's own writer.
        EXPECT_EQ(designer.GetObjectCount(), c.objects) << c.name;
        expectSavedAndReopened(designer, c.name);
    }

    QTemporaryDir folder;
    MessageHooks presenter;
    QStringList messages;
};

// Starts from the default Sheet and changes it through a plain function pointer, which the
// captureless lambdas in the cases convert to.
Sheet sheetWith(void (*change)(Sheet&))
{
    Sheet sheet;
    change(sheet);
    return sheet;
}

// "<record>(<n>번째 바이트)" of a record that follows one rectangle.
QString afterRectangle(const char* record)
{
    // Offset of the second record in header({}) + shape({}): the header's length plus the 36 bytes
    // of a kind-6 rectangle (20 of rectangle and kind, then pen and brush).
    return QStringLiteral("%1(%2번째 바이트)").arg(QString::fromUtf8(record)).arg(header({}).size() + shape({}).size());
}

// What the user is told of a file refused for its sheet.
QString sheetRefused(const QString& detail)
{
    return QStringLiteral("QuillMark 5.0 디자인 파일의 용지 정보를 읽을 수 없습니다.\n용지 정보: ") + detail;
}

QString badLabelCounts(int across, int down)
{
    return QStringLiteral("라벨 용지 'QL-3014'의 라벨 수가 잘못되었습니다 (가로 %1개, 세로 %2개). 가로와 세로 라벨 수는 "
                          "1 이상, 한 장의 라벨 수는 500개 이하여야 합니다")
        .arg(across)
        .arg(down);
}

// What the user is told of a file whose records stop at `where`.
QString stoppedAt(const QString& where, const QString& reason)
{
    return QStringLiteral("디자인 파일의 일부만 읽었습니다. 읽은 부분까지 열었습니다.\n") + where + QStringLiteral(": ") +
           reason;
}

// What the user is told of values brought into range, a line each.
QString adjusted(const QStringList& lines)
{
    return (QStringList{QStringLiteral("지금의 디자인 파일에 담을 수 없는 값을 담을 수 있는 만큼으로 바꾸었습니다.")} + lines)
        .join(u'\n');
}

// Overwrites the first 16 bytes, the record's four Int32 edges. For example, label({}) becomes
// {100, 100, 50, 200}, so the width is (50 - 100) / 10 = -5 mm.
QByteArray withBox(QByteArray record, Box box)
{
    return record.replace(0, 16, Bytes().i32(box.Left).i32(box.Top).i32(box.Right).i32(box.Bottom).data);
}

TEST_F(OldDesignResave, SheetsBeyondTheCurrentFormatAreRefused)
{
    // The default sheet is 2 x 7 labels of 991 x 381 tenths of a millimetre, and each case changes
    // one or two values; "501 labels" is 3 x 167 = 501, one past the 500 allowed.
    const Case cases[] = {
        {"-2^31 labels across", header(sheetWith([](Sheet& s) { s.Across = INT_MIN; })), Outcome::Refused,
         badLabelCounts(INT_MIN, 7)},
        {"-2^31 labels down", header(sheetWith([](Sheet& s) { s.Down = INT_MIN; })), Outcome::Refused,
         badLabelCounts(2, INT_MIN)},
        {"2^31 - 1 labels across", header(sheetWith([](Sheet& s) { s.Across = INT_MAX; })), Outcome::Refused,
         badLabelCounts(INT_MAX, 7)},
        {"501 labels", header(sheetWith([](Sheet& s) { s.Across = 3, s.Down = 167; })), Outcome::Refused,
         badLabelCounts(3, 167)},
        {"labels 214 km wide", header(sheetWith([](Sheet& s) { s.LabelWidth = INT_MAX; })), Outcome::Refused,
         sheetRefused(QStringLiteral("오른쪽 여백 -429496526.6 mm: 100000 mm를 넘습니다"))},
        {"labels 0.9 mm wide", header(sheetWith([](Sheet& s) { s.LabelWidth = 9; })), Outcome::Refused,
         sheetRefused(QStringLiteral("라벨 0.9 x 38.1 mm: 1 mm보다 작습니다"))},
        {"labels of negative height", header(sheetWith([](Sheet& s) { s.LabelHeight = -381; })), Outcome::Refused,
         sheetRefused(QStringLiteral("라벨 99.1 x -38.1 mm: 1 mm보다 작습니다"))},
        {"left margin of 200 km", header(sheetWith([](Sheet& s) { s.Left = 2000000000; })), Outcome::Refused,
         sheetRefused(QStringLiteral("왼쪽 여백 200000000 mm: 100000 mm를 넘습니다"))},
        {"label corners of 214 km", header(sheetWith([](Sheet& s) { s.Corner = INT_MAX; })), Outcome::Refused,
         sheetRefused(QStringLiteral("라벨 모서리 너비 214748364.7 mm: 100000 mm를 넘습니다"))},
        {"holes of -214 km", header(sheetWith([](Sheet& s) { s.Hole = INT_MIN; })), Outcome::Refused,
         sheetRefused(QStringLiteral("구멍 왼쪽 -214748364.8 mm: 100000 mm를 넘습니다"))},
        {"one label of 1 mm",
         header(sheetWith([](Sheet& s) {
             // One label of 10 x 10 tenths, 1 x 1 mm, with no margins; the header alone holds no
             // record, so it opens with 0 objects.
             s.Across = s.Down = 1, s.LabelWidth = s.LabelHeight = 10, s.Left = s.Top = 0;
         })),
         Outcome::Whole, {}, 0},
        {"500 labels",
         header(sheetWith([](Sheet& s) {
             // 20 x 25 = 500, the largest count allowed, with gaps removed; one label record
             // follows, so 1 object.
             s.Across = 20, s.Down = 25, s.LabelWidth = 100, s.LabelHeight = 110, s.Left = 5, s.Top = 10;
             s.GapAcross = s.GapDown = 0;
         })) + label({}, 0, 0),
         Outcome::Whole, {}, 1},
    };
    for (const Case& c : cases)
        run(c);
}

TEST_F(OldDesignResave, RecordsBeyondTheCurrentFormatEndTheImportThere)
{
    // The rectangle before each bad record is read first, so a stopped case keeps it and opens
    // with 1 object.
    const QByteArray lead = header({}) + shape({});
    // Sizes trace from the boxes in tenths: a field at {100, 400, 600, 300} is (300 - 400) / 10 =
    // -10 mm high. A line from 0 to INT_MAX is expected 214748374.7 mm wide, 10 mm more than its
    // points, and the polygon's top is 5 mm above INT_MIN / 10. The group case keeps 2 objects,
    // the rectangle and the one member read.
    const Case cases[] = {
        {"text label of negative width", lead + withBox(label({}), {100, 100, 50, 200}), Outcome::Stopped,
         stoppedAt(afterRectangle("글상자 개체"), QStringLiteral("너비 -5 mm: 크기가 될 수 없습니다")), 1},
        {"merge field of negative height", lead + mergeField({}, {100, 400, 600, 300}), Outcome::Stopped,
         stoppedAt(afterRectangle("필드 개체"), QStringLiteral("높이 -10 mm: 크기가 될 수 없습니다")), 1},
        {"field barcode of negative width", lead + fieldBarcode({}, {700, 500, 100, 800}), Outcome::Stopped,
         stoppedAt(afterRectangle("필드 개체"), QStringLiteral("너비 -60 mm: 크기가 될 수 없습니다")), 1},
        {"fixed barcode 214 km to the left", lead + fixedBarcode({}, {INT_MIN, 500, 700, 800}), Outcome::Stopped,
         stoppedAt(afterRectangle("바코드 개체"), QStringLiteral("왼쪽 -214748364.8 mm: 100000 mm를 넘습니다")), 1},
        {"rectangle of a negative pen", lead + shape({.PenWidth = -5}), Outcome::Stopped,
         stoppedAt(afterRectangle("사각형 개체"), QStringLiteral("선 굵기 -0.5 mm: 크기가 될 수 없습니다")), 1},
        {"rounded corners of 107 km", lead + shape({.Kind = 7, .CornerWidth = INT_MAX}), Outcome::Stopped,
         stoppedAt(afterRectangle("둥근 사각형 개체"), QStringLiteral("모서리 너비 107374182.35 mm: 100000 mm를 넘습니다")), 1},
        {"ellipse of negative height", lead + withBox(shape({.Kind = 8}), {0, 300, 100, 0}), Outcome::Stopped,
         stoppedAt(afterRectangle("타원 개체"), QStringLiteral("높이 -30 mm: 크기가 될 수 없습니다")), 1},
        {"picture of negative width", lead + picture(102, bitmap2x2(), {500, 300, 300, 500}), Outcome::Stopped,
         stoppedAt(afterRectangle("그림 개체"), QStringLiteral("너비 -20 mm: 크기가 될 수 없습니다")), 1},
        {"line of a negative pen", lead + lines({{0, 0}, {100, 100}}, false, -10), Outcome::Stopped,
         stoppedAt(afterRectangle("꺾은선 개체"), QStringLiteral("선 굵기 -1 mm: 크기가 될 수 없습니다")), 1},
        {"polyline of a negative pen", lead + lines({{0, 0}, {100, 100}, {200, 0}}, false, -10), Outcome::Stopped,
         stoppedAt(afterRectangle("꺾은선 개체"), QStringLiteral("선 굵기 -1 mm: 크기가 될 수 없습니다")), 1},
        {"line 214 km long", lead + lines({{0, 0}, {INT_MAX, 0}}, false), Outcome::Stopped,
         stoppedAt(afterRectangle("꺾은선 개체"), QStringLiteral("너비 214748374.7 mm: 100000 mm를 넘습니다")), 1},
        {"polygon 214 km high", lead + lines({{0, 0}, {100, INT_MIN}, {200, 0}}, true), Outcome::Stopped,
         stoppedAt(afterRectangle("다각형 개체"), QStringLiteral("위쪽 -214748369.8 mm: 100000 mm를 넘습니다")), 1},
        {"a kind no reader takes", lead + record(0, 0, 10, 10, 11).zeros(40).data, Outcome::Stopped,
         stoppedAt(afterRectangle("11번 종류의 개체"), QStringLiteral("읽을 수 없는 종류입니다")), 1},
        {"a group never completed", lead + group(4) + shape({}), Outcome::Stopped,
         stoppedAt(afterRectangle("그룹"), QStringLiteral("구성 개체 4개 가운데 1개만 있습니다")), 2},
        {"groups eleven deep", lead + group(1).repeated(11) + shape({}), Outcome::Stopped,
         stoppedAt(QStringLiteral("그룹(%1번째 바이트)").arg(lead.size() + 10 * group(1).size()),
                   QStringLiteral("그룹이 10단계보다 깊이 들어 있습니다")),
         1},
        {"text cut short", lead + label({}).chopped(3), Outcome::Stopped, stoppedAt(afterRectangle("글상자 개체"), QStringLiteral("파일이 잘렸거나 손상되었습니다: 글자 5바이트: 남은 2바이트에 들지 않습니다")), 1},
    };
    // Each case runs on its own designer, so an earlier stop cannot affect a later case.
    for (const Case& c : cases)
        run(c);
}

TEST_F(OldDesignResave, FontsBeyondAByteAreTakenAsTheLargestSize)
{
    const QByteArray lead = header({}) + shape({});
    // Label of the given font height; the rest of the label keeps its defaults.
    const auto labelOf = [](std::int32_t height) {
        Label l;
        l.F.Height = height;
        return label(l);
    };
    // 255 fits in a byte and opens unchanged; -256, 300 and larger magnitudes become 255, and the
    // message names the stored value, sign included.
    const Case cases[] = {
        {"label of 255 points", lead + labelOf(255), Outcome::Whole, {}, 2},
        {"label of 256 points", lead + labelOf(-256), Outcome::Adjusted,
         adjusted({afterRectangle("글상자 개체") + QStringLiteral(": 글꼴 높이 -256을(를) 255포인트로 바꾸었습니다")}), 2},
        {"label of 300 points", lead + labelOf(300), Outcome::Adjusted,
         adjusted({afterRectangle("글상자 개체") + QStringLiteral(": 글꼴 높이 300을(를) 255포인트로 바꾸었습니다")}), 2},
        {"merge field of height -2^31", lead + mergeField({.F = {.Height = INT_MIN}}), Outcome::Adjusted,
         adjusted({afterRectangle("필드 개체") + QStringLiteral(": 글꼴 높이 -2147483648을(를) 255포인트로 바꾸었습니다")}), 2},
        {"field barcode of 70,000 points", lead + fieldBarcode({.F = {.Height = 70000}}), Outcome::Adjusted,
         adjusted({afterRectangle("필드 개체") + QStringLiteral(": 글꼴 높이 70000을(를) 255포인트로 바꾸었습니다")}), 2},
        {"fixed barcode of 1,000 points", lead + fixedBarcode({.F = {.Height = 1000}}), Outcome::Adjusted,
         adjusted({afterRectangle("바코드 개체") + QStringLiteral(": 글꼴 높이 1000을(를) 255포인트로 바꾸었습니다")}), 2},
    };
    for (const Case& c : cases) {
        // run has already checked the message and the resave; the file is opened again to inspect
        // the stored size.
        run(c);
        TmcDesigner designer;
        ASSERT_TRUE(designer.LoadDesignFile(write(c.file)));
        // Index 1 is the text object that follows the lead rectangle, so its size shows what the
        // open clamped the height to.
        const ObjectRecord made = RecordOf(designer.Object(1));
        // A kind-1 record opens as a field, both for merge fields and field barcodes, so the
        // body's type is tested instead of the case's name.
        if (const auto* text = std::get_if<LabelRecord>(&made.Body))
            EXPECT_EQ(text->Text.Font.Size, 255) << c.name;
        else if (const auto* field = std::get_if<DataRecord>(&made.Body))
            EXPECT_EQ(field->Text.Font.Size, 255) << c.name;
        else
            EXPECT_EQ(std::get<BarcodeRecord>(made.Body).Font.Size, 255) << c.name;
    }

    // Ten are named; the rest are counted.
    const QByteArray twelve = header({}) + labelOf(300).repeated(12);
    // Each of the first ten lines names its own offset: the header's length plus i label records
    // of the same length.
    QStringList named;
    for (int i = 0; i < 10; ++i)
        named << QStringLiteral("글상자 개체(%1번째 바이트): 글꼴 높이 300을(를) 255포인트로 바꾸었습니다")
                     .arg(header({}).size() + i * labelOf(300).size());
    // After ten named lines, the last line counts the two that are not named.
    run({"twelve labels of 300 points", twelve, Outcome::Adjusted, adjusted(named << QStringLiteral("그 밖에 2개")), 12});
}

TEST_F(OldDesignResave, EveryKindOfRecordSavesAndOpensAgain)
{
    Label korean;
    // Hangul text checks that the writer's CP949 bytes come back as the same characters after the
    // open and the resave.
    korean.Text = QStringLiteral("홍길동 님 귀하");
    korean.Alignment = 16;
    korean.F = {.Height = -16, .Weight = 700, .Face = QStringLiteral("바탕")};
    // 12 is the number of drawing records in the first case: four text and barcode records, four
    // shapes, three lines and polygons, and two pictures. The skipped record and the two group
    // records add no object.
    const Case cases[] = {
        {"every kind",
         header(sheetWith([](Sheet& s) { s.Orientation = 1, s.Hole = 40, s.HoleCorner = 10; })) +
             label(korean, 20, 20) + mergeField({.Alignment = 10}, {20, 140, 420, 220}) +
             fieldBarcode({.Data = "A-1001"}, {20, 240, 480, 370}) +
             fixedBarcode({.HideText = 1}, {500, 240, 970, 370}) +
             skipped(2) + group(3) + lines({{450, 20}, {520, 110}, {600, 20}}, false) +
             shape({.Kind = 6, .BrushStyle = 1}, 620, 20, 160, 100) + group(2) + shape({.Kind = 7}, 800, 20, 170, 100) +
             shape({.Kind = 8, .BrushStyle = 6}, 800, 140, 170, 90) + lines({{450, 140}, {600, 140}}, false) +
             lines({{450, 140}, {600, 140}, {525, 230}}, true, 0) + picture(102, bitmap2x2(), {620, 140, 780, 230}) +
             picture(77, bitmap2x2()),
         Outcome::Whole, {}, 12},
        {"a linked data file", header(sheetWith([](Sheet& s) { s.Linked = true; })) + mergeField({}), Outcome::Whole,
         {}, 1},
    };
    for (const Case& c : cases)
        run(c);
}

// Old designs of lines from point to point, opened and laid onto pages.
class OldDesignPolyline : public testing::Test {
protected:
    // Opens the old design `bytes` from a file of its own.
    bool open(TmcDesigner& designer, const QByteArray& bytes)
    {
        QFile file(folder.filePath(QStringLiteral("old.dgn")));
        // A failed open or a short write returns false, so the test stops at its ASSERT instead of
        // loading a partial file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
        // Closed before loading so the written bytes are flushed to disk.
        file.close();
        return designer.LoadDesignFile(file.fileName());
    }

    // Lays one sheet, or its first label alone, onto `preview`'s page,
    // without header or footer; with `outlines` the labels' outlines too.
    static void layOut(TmcDesigner& designer, TmcPreview& preview, TPrintUnit unit, bool outlines)
    {
        // Header and footer are hidden so that only the labels' own objects land on the page.
        preview.Header().SetVisible(false);
        preview.Footer().SetVisible(false);
        designer.Design().PrintUnit = unit;
        // One label and one sheet limit the output to a single page.
        designer.Design().LabelCount = 1;
        designer.Design().SheetCount = 1;
        designer.GeneratePages(preview, outlines, true, false);
    }

    MessageHooks presenter;
    QTemporaryDir folder;
};

// Lines from point to point are one picture however many points there are:
// a sheet of 14 labels lays out 14 page objects, not one per line per label.
// The points go over the same 6,300 lines again and again: the picture keeps
// each line once.
TEST_F(OldDesignPolyline, AHundredThousandPointsAreOneObjectOnEveryLabel)
{
    std::vector<Point> points;
    // x repeats every 900 points and y every 50, so the same segments come round again and again.
    for (int i = 0; i < 100000; ++i)
        points.push_back({i % 900, (i * 7) % 350});
    TmcDesigner designer;
    // The open polyline is followed by the same points as a closed polygon, giving two objects.
    ASSERT_TRUE(open(designer, header({}) + lines(points, false) + lines(points, true)));
    ASSERT_EQ(designer.GetObjectCount(), 2);
    // A polyline opens as one image object, not as separate lines gathered in a group, so there
    // are no groups.
    EXPECT_EQ(designer.Object(0).ObjectType(), otImage);
    EXPECT_EQ(designer.Design().Groups.Count(), 0);
    // The points alone take 100,000 x 8 = 800,000 bytes in the file; the picture must stay under
    // 6400 x 8 + 200 = 51,400 bytes.
    EXPECT_LT(std::get<PictureRecord>(RecordOf(designer.Object(0)).Body).Data.size(), 6400 * 8 + 200);
    TmcPreview preview;
    layOut(designer, preview, TPrintUnit::Sheets, false);
    ASSERT_EQ(preview.PageCount(), 1);
    // The default sheet is 2 x 7 = 14 labels, each carrying both pictures: 28 page objects.
    EXPECT_EQ(preview.GetPage(1).Objects().size(), 2u * 14u);
}

// The picture a polyline becomes draws as the lines it used to become: the
// same ends, pen and colour, round where they meet.
TEST_F(OldDesignPolyline, ThePictureDrawsAsItsLines)
{
    const std::vector<Point> points{{100, 100}, {600, 150}, {300, 330}, {120, 260}};
    struct Case {
        const char* name;
        bool closed;
        std::int32_t penWidth;
    };
    // Pen widths are in tenths: 5 is 0.5 mm, 12 is 1.2 mm, and 0 is the thinnest line.
    const Case cases[] = {{"polyline of 0.5 mm", false, 5}, {"polygon of 1.2 mm", true, 12}, {"hairline", false, 0}};
    for (const Case& c : cases) {
        const QByteArray bytes = header({}) + lines(points, c.closed, c.penWidth);
        TmcDesigner imported;
        ASSERT_TRUE(open(imported, bytes)) << c.name;
        ASSERT_EQ(imported.GetObjectCount(), 1) << c.name;

        // The same sheet with the lines drawn one by one, each in the box of
        // its ends grown by 5 mm.
        TmcDesigner drawn;
        // The second design is opened from the same bytes so it has the same sheet; only its
        // objects are replaced.
        ASSERT_TRUE(open(drawn, bytes)) << c.name;
        drawn.DeleteAllObjects();
        std::vector<Point> ends = points;
        // A polygon also draws the closing segment back to the first point.
        if (c.closed)
            ends.push_back(points.front());
        for (std::size_t i = 1; i < ends.size(); ++i) {
            const QPoint from(ends[i - 1].X, ends[i - 1].Y), to(ends[i].X, ends[i].Y);
            auto& line = dynamic_cast<TMCLine&>(drawn.AttachObject(drawn.CreateObject(otLine)));
            line.LineDirection = LineDirectionOfDrag(from, to);
            // Tenths become millimetres with 5 mm added on each side. For example, (100, 100) to
            // (600, 150) gives left 5, top 5, width 60 and height 15.
            line.SetObjectBounds(std::min(from.x(), to.x()) / 10.0L - 5, std::min(from.y(), to.y()) / 10.0L - 5,
                                 std::abs(to.x() - from.x()) / 10.0L + 10, std::abs(to.y() - from.y()) / 10.0L + 10);
            line.SetPen({clRed, psSolid, pmCopy, 1});
            // The pen width given in tenths is converted to millimetres, the same width the
            // imported picture uses.
            line.SetPenWidth(c.penWidth / 10.0L);
        }

        const QImage picture = FirstLabelAt300Dpi(imported);
        const QImage expected = FirstLabelAt300Dpi(drawn);
        const RedInkComparison ink = CompareRedInk(expected, picture);
        // At least 1000 inked pixels ensure both images actually drew something. No unmatched ink
        // means every red pixel of one image has its counterpart in the other.
        EXPECT_GT(ink.Inked, 1000) << c.name;
        EXPECT_EQ(ink.Unmatched, 0) << c.name << ": " << ink.Unmatched << " of " << ink.Inked;
    }
}

// The preview plays each page from a recording made on a fresh painter; a
// label whose only content is a picture still shows it, however the
// preview's page frame was painted.
TEST_F(OldDesignPolyline, APictureAloneShowsInThePreview)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"polyline", header({}) + lines({{100, 100}, {600, 150}, {300, 330}}, false, 10)},
        {"bitmap", header({}) + picture(102, bitmap2x2())},
    };
    for (const auto& [name, bytes] : cases) {
        TmcDesigner designer;
        ASSERT_TRUE(open(designer, bytes)) << name;
        TmcPreview preview;
        // The widget is shown and given a size so that grab paints it as it would appear on
        // screen.
        preview.resize(600, 800);
        preview.show();
        layOut(designer, preview, TPrintUnit::Labels, true);
        // Lets the pending show and paint events run before the grab.
        QCoreApplication::processEvents();
        const QImage shown = preview.grab().toImage();
        int coloured = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                coloured += shown.pixelColor(x, y).hsvSaturation() > 150 ? 1 : 0;
        EXPECT_GT(coloured, 50) << name;
    }
}

}  // namespace

