// The committed 5.0 design files: the tests' writer still makes them byte
// for byte, and each opens with the content noted beside it
// (tests/fixtures/old_designs/CONTENTS.md).

#include "tests/designer/old_design_writer.h"
#include "tests/support/scripted_messages.h"

#include "designer/legacy_fields.h"
#include "designer/mc_designer.h"

#include <QFile>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using namespace old_design;

// Expected outcome of opening a golden file: Whole gives no message, Partly and Refused exactly
// one each, and only Refused makes LoadDesignFile return false.
enum class Opens {
    Whole,
    Partly,   // with a message naming what it changed or where it stopped
    Refused,  // with a message, the design staying as it was
};

// One committed fixture: its name under old_designs, a generator whose bytes must match the file
// exactly, and what opening it must yield.
struct Golden {
    const char* file;
    std::function<QByteArray()> bytes;
    std::vector<TObjectType> kinds;  // the objects in drawing order
    // Expected Groups.Count() after opening, where a nested group counts separately from the group
    // holding it.
    int groups;
    Opens opens;
};

// Has one record of each kind the writer makes, plus a skipped record and two groups. The second
// group is the third member of the first, which holds the open lines, a rectangle, then the round
// rectangle and ellipse. The polygon and the picture come after both groups close.
QByteArray everyKind()
{
    Sheet sheet;
    // Linked makes the header carry the data-link values, which the reader has to step over before
    // the sheet values that follow.
    sheet.Linked = true;
    Label korean;
    korean.Text = QStringLiteral("홍길동 님 귀하");
    korean.Alignment = 16;
    // A negative height is read by its magnitude, so -16 gives 12 points, and weight 700 makes it
    // bold.
    korean.F = {.Height = -16, .Weight = 700, .Face = QStringLiteral("바탕")};
    // Laid out inside the 99.1 x 38.1 mm label.
    return header(sheet) + label(korean, 20, 20) + mergeField({.Alignment = 10}, {20, 140, 420, 220}) +
           fieldBarcode({.OldKind = 9, .Data = "A-1001"}, {20, 240, 480, 370}) +
           fixedBarcode({.HideText = 1}, {500, 240, 970, 370}) + skipped(2) + group(3) +
           lines({{450, 20}, {520, 110}, {600, 20}}, false) + shape({.Kind = 6, .BrushStyle = 1}, 620, 20, 160, 100) +
           group(2) + shape({.Kind = 7, .BrushStyle = 0}, 800, 20, 170, 100) +
           shape({.Kind = 8, .BrushStyle = 6}, 800, 140, 170, 90) + lines({{450, 140}, {600, 140}, {525, 230}}, true) +
           picture(102, bitmap2x2(), {620, 140, 780, 230});
}

const std::vector<Golden>& goldens()
{
    // Built once on first use. Each entry holds a generator rather than bytes, so both tests
    // produce the same data, and list order is the order files are written and checked.
    static const std::vector<Golden> files{
        {"field.dgn", [] { return header({}) + mergeField({}) + fieldBarcode({}); }, {otData, otBarcode}, 0,
         Opens::Whole},
        {"label.dgn",
         [] {
             Label l;
             l.Text = QStringLiteral("서울특별시 종로구");
             l.Alignment = 16;
             return header({}) + label(l);
         },
         {otLabel}, 0, Opens::Whole},
        {"barcode.dgn", [] { return header({}) + fixedBarcode({}); }, {otBarcode}, 0, Opens::Whole},
        {"polyline.dgn", [] { return header({}) + lines({{0, 0}, {400, 0}, {400, 300}, {0, 300}}, false); },
         {otImage}, 0, Opens::Whole},
        {"skipped.dgn", [] { return header({}) + skipped(3) + shape({}); }, {otRect}, 0, Opens::Whole},
        {"rect.dgn", [] { return header({}) + shape({.Kind = 6, .BrushStyle = 1}); }, {otRect}, 0, Opens::Whole},
        {"round_rect.dgn", [] { return header({}) + shape({.Kind = 7}); }, {otRect}, 0, Opens::Whole},
        {"ellipse.dgn", [] { return header({}) + shape({.Kind = 8, .BrushFlag = 0x80}); }, {otEllipse}, 0,
         Opens::Whole},
        {"polygon.dgn", [] { return header({}) + lines({{0, 0}, {400, 0}, {400, 300}, {0, 300}}, true); },
         {otImage}, 0, Opens::Whole},
        {"bitmap.dgn", [] { return header({}) + picture(102, bitmap2x2()); }, {otImage}, 0, Opens::Whole},
        {"groups.dgn",
         [] { return header({}) + group(2) + shape({}) + group(2) + shape({}, 600) + skipped(1) + shape({}, 900); },
         {otRect, otRect, otRect}, 2, Opens::Whole},
        {"linked.dgn",
         [] {
             Sheet sheet;
             sheet.Linked = true;
             return header(sheet);
         },
         {}, 0, Opens::Whole},
        {"truncated.dgn",
         [] {
             // Dropping the last 5 bytes leaves the third rectangle incomplete, so only the first
             // two are kept and the open is partial.
             const QByteArray third = shape({}, 900);
             return header({}) + shape({}) + shape({}, 600) + third.left(third.size() - 5);
         },
         {otRect, otRect}, 0, Opens::Partly},
        {"label_count_min.dgn",
         [] {
             Sheet sheet;
             // INT_MIN labels across makes the sheet unusable, so nothing is read and the open is
             // refused.
             sheet.Across = INT_MIN;
             return header(sheet) + label({});
         },
         {}, 0, Opens::Refused},
        {"beyond_format.dgn",
         [] {
             // A height of 300 is above 96, so it passes through as the point size and the label
             // still opens.
             Label large;
             large.F.Height = 300;
             const QByteArray inverted = label({});
             // The second label keeps its record from byte 16 on, but its four leading 32-bit
             // values become 500, 100, 100, 200, the first larger than the third. Reading stops
             // there with one message, keeping only the large-font label.
             return header({}) + label(large) + Bytes().i32(500).i32(100).i32(100).i32(200).data + inverted.mid(16);
         },
         {otLabel}, 0, Opens::Partly},
        {"every_kind.dgn", everyKind,
         {otLabel, otData, otBarcode, otBarcode, otImage, otRect, otRect, otEllipse, otImage, otImage}, 2,
         Opens::Whole},
    };
    return files;
}

// QUILL_FIXTURES is a string-literal macro, so it joins the literal at compile time.
QString fixture(const char* name) { return QStringLiteral(QUILL_FIXTURES "/old_designs/") + QLatin1String(name); }

TEST(OldDesignGolden, TheWriterStillMakesTheCommittedFiles)
{
    // QUILL_WRITE_OLD_DESIGNS=1 writes them anew.
    const bool rewrite = qEnvironmentVariableIsSet("QUILL_WRITE_OLD_DESIGNS");
    for (const Golden& golden : goldens()) {
        QFile file(fixture(golden.file));
        // With the variable set, files are only rewritten, never compared, and the first file that
        // can't be opened for writing ends the test.
        if (rewrite) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(golden.bytes());
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << golden.file;
        // A mismatch means the writer's output and the committed file differ; the file name in the
        // failure tells which fixture.
        EXPECT_EQ(file.readAll(), golden.bytes()) << golden.file;
    }
}

TEST(OldDesignGolden, EachFileOpensWithItsNotedContent)
{
    // Messages reach the presenter's Told hook; only their text is kept, and it is cleared per
    // file so each count belongs to one open.
    MessageHooks presenter;
    QStringList messages;
    presenter.Told = [&messages](const QString&, const QString& text) { messages << text; };
    for (const Golden& golden : goldens()) {
        messages.clear();
        // A fresh designer for each file, so no objects or groups carry over from the previous
        // open.
        TmcDesigner designer;
        const bool opened = designer.LoadDesignFile(fixture(golden.file));
        EXPECT_EQ(messages.size(), golden.opens == Opens::Whole ? 0 : 1) << golden.file;
        if (golden.opens == Opens::Refused) {
            EXPECT_FALSE(opened) << golden.file;
            continue;
        }
        ASSERT_TRUE(opened) << golden.file;
        std::vector<TObjectType> kinds;
        // Objects are listed by index, which is drawing order; skipped records and group records
        // add no entry.
        for (int i = 0; i < designer.GetObjectCount(); ++i)
            kinds.push_back(designer.Object(i).ObjectType());
        EXPECT_EQ(kinds, golden.kinds) << golden.file;
        EXPECT_EQ(designer.Design().Groups.Count(), golden.groups) << golden.file;
        EXPECT_TRUE(designer.Design().ImportedOldFile) << golden.file;
        // Every file that opens uses the writer's default sheet of 2 across and 7 down, which land
        // in LabelRows and LabelCols respectively.
        EXPECT_EQ(designer.Design().SheetInfo.LabelRows, 2) << golden.file;
        EXPECT_EQ(designer.Design().SheetInfo.LabelCols, 7) << golden.file;
    }
}

// Heights map onto fixed point sizes, and the sign is ignored. A height between two steps falls to
// the lower one (47 gives 28, 48 gives 36), and 1 to 4 stay as they are. Anything above 96 passes
// through unchanged, and INT_MIN, whose magnitude doesn't fit in int, gives INT_MAX.
TEST(OldDesignFields, FontHeightsToPointSizes)
{
    const std::pair<std::int32_t, int> cases[] = {
        {0, 0},   {1, 1},   {4, 4},   {5, 4},   {6, 4},   {7, 5},   {8, 6},   {10, 7},  {11, 8},  {12, 9},
        {13, 10}, {15, 11}, {16, 12}, {-16, 12}, {18, 12}, {19, 14}, {21, 16}, {24, 18}, {27, 20}, {29, 22},
        {32, 24}, {35, 26}, {37, 28}, {47, 28}, {48, 36}, {63, 36}, {64, 48}, {95, 48}, {96, 72}, {-96, 72},
        {97, 97}, {1000, 1000}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX},
    };
    for (const auto& [height, points] : cases)
        EXPECT_EQ(legacy::PointSizeOfHeight(height), points) << height;
}

}  // namespace
