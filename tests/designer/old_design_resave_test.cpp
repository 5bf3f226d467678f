// Design files of the older 5.0 program hold values the current format
// cannot: every one of them is refused, naming what was wrong, or opens as
// a design that the program's own writer saves and its reader opens again
// with the same objects.

#include "tests/designer/old_design_writer.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/line_geometry.h"
#include "drawing/mc_image.h"
#include "drawing/mc_line.h"
#include "drawing/mc_preview.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace old_design;

enum class Outcome {
    Refused,   // the file is not opened; the design on the canvas stays
    Whole,     // opened without a word
    Stopped,   // opened up to the record named, which is refused
    Adjusted,  // opened whole, values brought into range and named
};

struct Case {
    const char* name;
    QByteArray file;
    Outcome outcome;
    QStringList said;  // what the one message names
    int objects = 0;   // the objects the design opens with
};

// Group ids are handed out anew on every open: two designs group alike when
// the same objects share a group.
bool groupedAlike(const TmcDesigner& a, const TmcDesigner& b)
{
    for (int i = 0; i < a.GetObjectCount(); ++i) {
        for (int j = 0; j < a.GetObjectCount(); ++j) {
            const bool together = a.Object(i).GroupId() != 0 && a.Object(i).GroupId() == a.Object(j).GroupId();
            const bool stillTogether = b.Object(i).GroupId() != 0 && b.Object(i).GroupId() == b.Object(j).GroupId();
            if (together != stillTogether)
                return false;
        }
    }
    return a.Design().Groups.Count() == b.Design().Groups.Count();
}

ObjectRecord withoutGroup(ObjectRecord record)
{
    record.Header.GroupId = 0;
    return record;
}

class OldDesignResave : public testing::Test {
protected:
    void SetUp() override
    {
        presenter.Told = [this](const QString&, const QString& text) { messages << text; };
    }

    QString write(const QByteArray& bytes)
    {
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
        messages.clear();
        TmcDesigner reopened;
        ASSERT_TRUE(reopened.LoadDesignFile(saved)) << name << ": " << messages.join('\n').toStdString();
        EXPECT_TRUE(messages.isEmpty()) << name;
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
        designer.AttachObject(designer.CreateObject(otMemo)).SetObjectBounds(1, 2, 3, 4);
        messages.clear();
        const bool opened = designer.LoadDesignFile(write(c.file));
        ASSERT_EQ(opened, c.outcome != Outcome::Refused) << c.name << ": " << messages.join('\n').toStdString();
        ASSERT_EQ(messages.size(), c.outcome == Outcome::Whole ? 0 : 1) << c.name;
        for (const QString& part : c.said)
            EXPECT_TRUE(messages[0].contains(part)) << c.name << ": " << messages[0].toStdString();
        if (!opened) {
            ASSERT_EQ(designer.GetObjectCount(), 1) << c.name;
            EXPECT_EQ(designer.Object(0).ObjectType(), otMemo) << c.name << ": the design stays";
            return;
        }
        EXPECT_EQ(designer.GetObjectCount(), c.objects) << c.name;
        expectSavedAndReopened(designer, c.name);
    }

    QTemporaryDir folder;
    MessageHooks presenter;
    QStringList messages;
};

Sheet sheetWith(void (*change)(Sheet&))
{
    Sheet sheet;
    change(sheet);
    return sheet;
}

// "<record> at byte <n>" of a record that follows one rectangle.
QString afterRectangle(const char* record)
{
    return QStringLiteral("%1 at byte %2").arg(QLatin1String(record)).arg(header({}).size() + shape({}).size());
}

QByteArray withBox(QByteArray record, Box box)
{
    return record.replace(0, 16, Bytes().i32(box.Left).i32(box.Top).i32(box.Right).i32(box.Bottom).data);
}

TEST_F(OldDesignResave, SheetsBeyondTheCurrentFormatAreRefused)
{
    const Case cases[] = {
        {"-2^31 labels across", header(sheetWith([](Sheet& s) { s.Across = INT_MIN; })), Outcome::Refused,
         {"가로 -2147483648개"}},
        {"-2^31 labels down", header(sheetWith([](Sheet& s) { s.Down = INT_MIN; })), Outcome::Refused,
         {"세로 -2147483648개"}},
        {"2^31 - 1 labels across", header(sheetWith([](Sheet& s) { s.Across = INT_MAX; })), Outcome::Refused,
         {"가로 2147483647개"}},
        {"501 labels", header(sheetWith([](Sheet& s) { s.Across = 3, s.Down = 167; })), Outcome::Refused,
         {"가로 3개, 세로 167개"}},
        {"labels 214 km wide", header(sheetWith([](Sheet& s) { s.LabelWidth = INT_MAX; })), Outcome::Refused,
         {"sheet header", "right margin"}},
        {"labels 0.9 mm wide", header(sheetWith([](Sheet& s) { s.LabelWidth = 9; })), Outcome::Refused,
         {"sheet header", "smaller than 1 mm"}},
        {"labels of negative height", header(sheetWith([](Sheet& s) { s.LabelHeight = -381; })), Outcome::Refused,
         {"sheet header", "smaller than 1 mm"}},
        {"left margin of 200 km", header(sheetWith([](Sheet& s) { s.Left = 2000000000; })), Outcome::Refused,
         {"sheet header", "left margin"}},
        {"label corners of 214 km", header(sheetWith([](Sheet& s) { s.Corner = INT_MAX; })), Outcome::Refused,
         {"sheet header", "label corner width"}},
        {"holes of -214 km", header(sheetWith([](Sheet& s) { s.Hole = INT_MIN; })), Outcome::Refused,
         {"sheet header", "hole left"}},
        {"one label of 1 mm",
         header(sheetWith([](Sheet& s) {
             s.Across = s.Down = 1, s.LabelWidth = s.LabelHeight = 10, s.Left = s.Top = 0;
         })),
         Outcome::Whole, {}, 0},
        {"500 labels",
         header(sheetWith([](Sheet& s) {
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
    const QByteArray lead = header({}) + shape({});
    const Case cases[] = {
        {"text label of negative width", lead + withBox(label({}), {100, 100, 50, 200}), Outcome::Stopped,
         {afterRectangle("text label record"), "width -5 mm is not a size"}, 1},
        {"merge field of negative height", lead + mergeField({}, {100, 400, 600, 300}), Outcome::Stopped,
         {afterRectangle("field record"), "height -10 mm is not a size"}, 1},
        {"field barcode of negative width", lead + fieldBarcode({}, {700, 500, 100, 800}), Outcome::Stopped,
         {afterRectangle("field record"), "width -60 mm is not a size"}, 1},
        {"fixed barcode 214 km to the left", lead + fixedBarcode({}, {INT_MIN, 500, 700, 800}), Outcome::Stopped,
         {afterRectangle("barcode record"), "left -2.14748e+08 mm is beyond"}, 1},
        {"rectangle of a negative pen", lead + shape({.PenWidth = -5}), Outcome::Stopped,
         {afterRectangle("rectangle record"), "pen width -0.5 mm"}, 1},
        {"rounded corners of 107 km", lead + shape({.Kind = 7, .CornerWidth = INT_MAX}), Outcome::Stopped,
         {afterRectangle("rounded rectangle record"), "corner width"}, 1},
        {"ellipse of negative height", lead + withBox(shape({.Kind = 8}), {0, 300, 100, 0}), Outcome::Stopped,
         {afterRectangle("ellipse record"), "height -30 mm"}, 1},
        {"picture of negative width", lead + picture(102, bitmap2x2(), {500, 300, 300, 500}), Outcome::Stopped,
         {afterRectangle("picture record"), "width -20 mm"}, 1},
        {"line of a negative pen", lead + lines({{0, 0}, {100, 100}}, false, -10), Outcome::Stopped,
         {afterRectangle("polyline record"), "pen width -1 mm"}, 1},
        {"polyline of a negative pen", lead + lines({{0, 0}, {100, 100}, {200, 0}}, false, -10), Outcome::Stopped,
         {afterRectangle("polyline record"), "pen width -1 mm"}, 1},
        {"line 214 km long", lead + lines({{0, 0}, {INT_MAX, 0}}, false), Outcome::Stopped,
         {afterRectangle("polyline record"), "width 2.14748e+08 mm is beyond"}, 1},
        {"polygon 214 km high", lead + lines({{0, 0}, {100, INT_MIN}, {200, 0}}, true), Outcome::Stopped,
         {afterRectangle("polygon record"), "top -2.14748e+08 mm is beyond"}, 1},
        {"a kind no reader takes", lead + record(0, 0, 10, 10, 11).zeros(40).data, Outcome::Stopped,
         {afterRectangle("record of kind 11"), "no reader"}, 1},
        {"a group never completed", lead + group(4) + shape({}), Outcome::Stopped,
         {afterRectangle("group record"), "1 of 4 members read"}, 2},
        {"groups eleven deep", lead + group(1).repeated(11) + shape({}), Outcome::Stopped,
         {QStringLiteral("group record at byte %1").arg(lead.size() + 10 * group(1).size()), "deeper than 10 levels"},
         1},
        {"text cut short", lead + label({}).chopped(3), Outcome::Stopped, {afterRectangle("text label record")}, 1},
    };
    for (const Case& c : cases)
        run(c);
}

TEST_F(OldDesignResave, FontsBeyondAByteAreTakenAsTheLargestSize)
{
    const QByteArray lead = header({}) + shape({});
    const auto labelOf = [](std::int32_t height) {
        Label l;
        l.F.Height = height;
        return label(l);
    };
    const Case cases[] = {
        {"label of 255 points", lead + labelOf(255), Outcome::Whole, {}, 2},
        {"label of 256 points", lead + labelOf(-256), Outcome::Adjusted,
         {afterRectangle("text label record") + QStringLiteral(": font size 256 taken as 255")}, 2},
        {"label of 300 points", lead + labelOf(300), Outcome::Adjusted,
         {afterRectangle("text label record") + QStringLiteral(": font size 300 taken as 255")}, 2},
        {"merge field of height -2^31", lead + mergeField({.F = {.Height = INT_MIN}}), Outcome::Adjusted,
         {afterRectangle("field record") + QStringLiteral(": font size 2147483647 taken as 255")}, 2},
        {"field barcode of 70,000 points", lead + fieldBarcode({.F = {.Height = 70000}}), Outcome::Adjusted,
         {afterRectangle("field record") + QStringLiteral(": font size 70000 taken as 255")}, 2},
        {"fixed barcode of 1,000 points", lead + fixedBarcode({.F = {.Height = 1000}}), Outcome::Adjusted,
         {afterRectangle("barcode record") + QStringLiteral(": font size 1000 taken as 255")}, 2},
    };
    for (const Case& c : cases) {
        run(c);
        TmcDesigner designer;
        ASSERT_TRUE(designer.LoadDesignFile(write(c.file)));
        const ObjectRecord made = RecordOf(designer.Object(1));
        if (const auto* text = std::get_if<LabelRecord>(&made.Body))
            EXPECT_EQ(text->Text.Font.Size, 255) << c.name;
        else if (const auto* field = std::get_if<DataRecord>(&made.Body))
            EXPECT_EQ(field->Text.Font.Size, 255) << c.name;
        else
            EXPECT_EQ(std::get<BarcodeRecord>(made.Body).Font.Size, 255) << c.name;
    }

    // Ten are named; the rest are counted.
    const QByteArray twelve = header({}) + labelOf(300).repeated(12);
    run({"twelve labels of 300 points", twelve, Outcome::Adjusted, {QStringLiteral("그 밖에 2개")}, 12});
    TmcDesigner designer;
    messages.clear();
    ASSERT_TRUE(designer.LoadDesignFile(write(twelve)));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].count(QStringLiteral("taken as 255")), 10);
}

TEST_F(OldDesignResave, EveryKindOfRecordSavesAndOpensAgain)
{
    Label korean;
    korean.Text = QStringLiteral("홍길동 님 귀하");
    korean.Alignment = 16;
    korean.F = {.Height = -16, .Weight = 700, .Face = QStringLiteral("바탕")};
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
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        return designer.LoadDesignFile(file.fileName());
    }

    // Lays one sheet, or its first label alone, onto `preview`'s page,
    // without header or footer; with `outlines` the labels' outlines too.
    static void layOut(TmcDesigner& designer, TmcPreview& preview, TPrintUnit unit, bool outlines)
    {
        preview.Header().SetVisible(false);
        preview.Footer().SetVisible(false);
        designer.Design().PrintUnit = unit;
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
    for (int i = 0; i < 100000; ++i)
        points.push_back({i % 900, (i * 7) % 350});
    TmcDesigner designer;
    ASSERT_TRUE(open(designer, header({}) + lines(points, false) + lines(points, true)));
    ASSERT_EQ(designer.GetObjectCount(), 2);
    EXPECT_EQ(designer.Object(0).ObjectType(), otImage);
    EXPECT_EQ(designer.Design().Groups.Count(), 0);
    EXPECT_LT(std::get<PictureRecord>(RecordOf(designer.Object(0)).Body).Data.size(), 6400 * 8 + 200);
    TmcPreview preview;
    layOut(designer, preview, TPrintUnit::Sheets, false);
    ASSERT_EQ(preview.PageCount(), 1);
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
    const Case cases[] = {{"polyline of 0.5 mm", false, 5}, {"polygon of 1.2 mm", true, 12}, {"hairline", false, 0}};
    const auto firstLabel = [](TmcDesigner& designer) {
        TmcPreview preview;
        layOut(designer, preview, TPrintUnit::Labels, false);
        constexpr int dpi = 300;
        QImage image(dpi * 110 * 10 / 254, dpi * 60 * 10 / 254, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PageDevice device(painter, dpi);
        preview.DrawPage(device, preview.GetPage(1), false);
        return image;
    };
    // Red ink with a pixel of leeway: a rasteriser may put a one-pixel line
    // on either side of a pixel's edge.
    const auto red = [](const QImage& image, int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return qRed(pixel) > 200 && qGreen(pixel) < 100;
    };
    const auto redNear = [&red](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(x + dx, y + dy) && red(image, x + dx, y + dy))
                    return true;
        return false;
    };
    for (const Case& c : cases) {
        const QByteArray bytes = header({}) + lines(points, c.closed, c.penWidth);
        TmcDesigner imported;
        ASSERT_TRUE(open(imported, bytes)) << c.name;
        ASSERT_EQ(imported.GetObjectCount(), 1) << c.name;

        // The same sheet with the lines drawn one by one, each in the box of
        // its ends grown by 5 mm.
        TmcDesigner drawn;
        ASSERT_TRUE(open(drawn, bytes)) << c.name;
        drawn.DeleteAllObjects();
        std::vector<Point> ends = points;
        if (c.closed)
            ends.push_back(points.front());
        for (std::size_t i = 1; i < ends.size(); ++i) {
            const QPoint from(ends[i - 1].X, ends[i - 1].Y), to(ends[i].X, ends[i].Y);
            auto& line = dynamic_cast<TMCLine&>(drawn.AttachObject(drawn.CreateObject(otLine)));
            line.LineDirection = LineDirectionOfDrag(from, to);
            line.SetObjectBounds(std::min(from.x(), to.x()) / 10.0L - 5, std::min(from.y(), to.y()) / 10.0L - 5,
                                 std::abs(to.x() - from.x()) / 10.0L + 10, std::abs(to.y() - from.y()) / 10.0L + 10);
            line.SetPen({clRed, psSolid, pmCopy, 1});
            line.SetPenWidth(c.penWidth / 10.0L);
        }

        const QImage picture = firstLabel(imported);
        const QImage expected = firstLabel(drawn);
        int inked = 0, unmatched = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                inked += red(expected, x, y) ? 1 : 0;
                unmatched += (red(expected, x, y) && !redNear(picture, x, y)) ? 1 : 0;
                unmatched += (red(picture, x, y) && !redNear(expected, x, y)) ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 1000) << c.name;
        EXPECT_EQ(unmatched, 0) << c.name << ": " << unmatched << " of " << inked;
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
        preview.resize(600, 800);
        preview.show();
        layOut(designer, preview, TPrintUnit::Labels, true);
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

