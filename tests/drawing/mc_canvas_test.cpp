/*
 * Tests TmcCanvas, which records each drawing call as a page object in hundredths of a millimetre,
 * hands it to a TmcPageSink and then tells the sink the canvas changed. One table of every
 * operation runs across four units codes. It checks the object's kind, box, clip records and
 * GuideOnly flag, and whether the call lets queued events run. A second table checks that the
 * brush, pen, width and font are captured as they stand at the call. Further tests cover values
 * particular to some objects, text measured through ByteMeasurer, picture copies, and a label
 * played back through PageDevice at screen and printer resolution.
 */
#include "tests/qt_printers.h"

#include "drawing/mc_canvas.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "drawing/page_sink.h"
#include "drawing/shape_styles.h"
#include "drawing/text_block.h"
#include "drawing/text_measurer.h"
#include "tests/drawing/byte_measurer.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"

#include "platform/font.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// The current page of a preview, as a list, and the changes it was told of.
class FakeSink : public TmcPageSink {
public:
    // The page number the canvas reads into text objects; 3 unless a test changes it.
    int pageNumber = 3;
    // Owns the recorded objects in the order they were added.
    std::vector<std::unique_ptr<TmcBaseObject>> objects;
    // For every change: the canvas that fired it and how many objects the
    // page held by then.
    std::vector<const TmcCanvas*> senders;
    std::vector<std::size_t> objectsAtChange;

    // Takes ownership of each object the canvas records; nothing else is done with it here.
    void AddToCurrentPage(std::unique_ptr<TmcBaseObject> object) override { objects.push_back(std::move(object)); }
    int CurrentPageNumber() const override { return pageNumber; }
    // Saving the object count at each notice lets a test check that the notice came after
    // AddToCurrentPage.
    void CanvasChanged(TmcCanvas& canvas) override
    {
        senders.push_back(&canvas);
        objectsAtChange.push_back(objects.size());
    }
};

// Pins the screen resolution measurements use for the life of a test.
class ScreenPpi {
public:
    // Overrides the screen resolution used by text measurement; the destructor puts back 96, which
    // the other tests assume.
    explicit ScreenPpi(int ppi) { platform::ScreenMetrics::overridePixelsPerInch(ppi); }
    ~ScreenPpi() { platform::ScreenMetrics::overridePixelsPerInch(96); }
    ScreenPpi(const ScreenPpi&) = delete;
    ScreenPpi& operator=(const ScreenPpi&) = delete;
};

// A clip record with every field set, so a copy that drops one shows.
const TmcClipRec labelClip{0, 1.25L, 2.5L, 51.75L, 32.5L, 3.5L, 4.25L};
// The hole record uses shape 1 and its own corner sizes, so it cannot be mistaken for the label
// record.
const TmcClipRec holeClip{1, 20.5L, 10.25L, 30.75L, 20.5L, 0.5L, 0.75L};
// The label record followed by the hole record: the pair each clipped operation takes.
const TmcCellClip cellClip{labelClip, holeClip};

// The box every operation of the table records, in the caller's units.
constexpr long double X1 = 1.5L, Y1 = 2.5L, X2 = 3.25L, Y2 = 4.75L;

// A text label's layout that wraps from the top, the simplest there is.
const TmcTextLayout wrapping{.Layout = tlTop, .WordWrap = true};

// The same four numbers in whichever units the case names, so one table checks the conversion for
// every units code.
constexpr TmcUnitsRect TableBox(std::uint8_t units)
{
    return {units, X1, Y1, X2, Y2};
}

// The recorded box (Left, Top, Right, Bottom); TextOut has only a corner.
std::optional<std::array<std::int32_t, 4>> BoxOf(const TmcBaseObject& object)
{
    auto box = [&](const auto& o) { return std::array<std::int32_t, 4>{o.Left, o.Top, o.Right, o.Bottom}; };
    // Each object class with a full box is tried in turn. TextOut's text object matches none of
    // them and yields nullopt, which the corner check requires.
    if (const auto* o = dynamic_cast<const TmcLineObject*>(&object))
        return box(*o);
    if (const auto* o = dynamic_cast<const TmcSimpleShape*>(&object))
        return box(*o);
    if (const auto* o = dynamic_cast<const TmcTextBoxObject*>(&object))
        return box(*o);
    if (const auto* o = dynamic_cast<const TmcWordArtObject*>(&object))
        return box(*o);
    if (const auto* o = dynamic_cast<const TmcGraphicObject*>(&object))
        return box(*o);
    return std::nullopt;
}

// The style fields the object's class has.
struct RecordedStyle {
    std::optional<TmcBrushRec> brush;
    std::optional<TmcPenRec> pen;
    std::optional<long double> penWidth;
    std::optional<TFont> font;
};

RecordedStyle StyleOf(const TmcBaseObject& object)
{
    // The casts are not chained with else, so an object matching several of these classes fills
    // each field any of them provides.
    RecordedStyle style;
    if (const auto* o = dynamic_cast<const TmcTextObject*>(&object)) {
        style.brush = o->Brush;
        style.font = o->Font;
    }
    if (const auto* o = dynamic_cast<const TmcTextBoxObject*>(&object))
        style.pen = o->Pen;
    if (const auto* o = dynamic_cast<const TmcWordArtObject*>(&object))
        style.pen = o->Pen;
    if (const auto* o = dynamic_cast<const TmcLineObject*>(&object)) {
        style.pen = o->Pen;
        style.penWidth = o->PenWidth;
    }
    if (const auto* o = dynamic_cast<const TmcSimpleShape*>(&object)) {
        style.brush = o->Brush;
        style.pen = o->Pen;
        style.penWidth = o->PenWidth;
    }
    return style;
}

// ---- Every operation of the canvas ------------------------------------------

enum Takes : unsigned { takesBrush = 1, takesPen = 2, takesWidth = 4, takesFont = 8 };

enum class BoxCheck {
    whole,     // all four edges from the coordinates
    noBottom,  // the bottom follows the text
    corner,    // a point only
};

struct OperationCase {
    const char* name;
    // The Kind() the recorded object must report.
    std::int32_t kind;
    // Calls the operation on the table's box in `units`, with the two clip
    // records where it takes them and GuideOnly set where it has one.
    std::function<void(TmcCanvas&, std::uint8_t units)> call;
    // A combination of Takes bits; 0 for pictures, which copy no style.
    unsigned takes;
    // True when the call passes cellClip; otherwise both of the object's records must be shape 2.
    bool clipped = false;
    // The GuideOnly value the object must carry; each operation with that parameter passes true.
    bool guide = false;
    BoxCheck box = BoxCheck::whole;
    // True for a call that takes bare coordinates with no units code, which the object reads as
    // millimetres; only the postal barcode does this.
    bool alwaysMillimetres = false;
    // Lets pending events run: the calls a long page generation makes most.
    bool yields = false;
};

// Names the operation in GoogleTest's parameter output.
void PrintTo(const OperationCase& c, std::ostream* out)
{
    *out << c.name;
}

const QImage& SmallImage()
{
    // Built once on first use and shared by the picture cases; a 2 x 2 red image, so a recorded
    // copy is never empty.
    static const QImage image = [] {
        QImage i(2, 2, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    }();
    return image;
}

// The smallest table the ClippedTable cases use: two rows and one column, with default lines.
TmcTableList TwoByOne()
{
    TmcTableList lines;
    lines.SetRowCount(2);
    lines.SetColCount(1);
    return lines;
}

// The trailing fields are positional: takes, clipped, guide, box, alwaysMillimetres, yields.
// ClippedRectangle, for example, is clipped, not a guide, checks the whole box, uses the given
// units and lets events run. The vector is built once because both suites read it when they are
// instantiated.
const std::vector<OperationCase>& Operations()
{
    static const std::vector<OperationCase> cases{
        {"Ellipse", pkEllipse, [](TmcCanvas& c, std::uint8_t u) { c.Ellipse(TableBox(u), true); },
         takesBrush | takesPen | takesWidth, false, true},
        {"ClippedEllipse", pkEllipse,
         [](TmcCanvas& c, std::uint8_t u) { c.ClippedEllipse(TableBox(u), cellClip, true); },
         takesBrush | takesPen | takesWidth, true, true},
        {"Line", pkLine, [](TmcCanvas& c, std::uint8_t u) { c.Line(TableBox(u)); }, takesPen | takesWidth},
        {"ClippedLine", pkLine,
         [](TmcCanvas& c, std::uint8_t u) { c.ClippedLine(TableBox(u), cellClip); },
         takesPen | takesWidth, true},
        {"ClippedArrow", pkArrow,
         [](TmcCanvas& c, std::uint8_t u) {
             // A start arrow of size 1 and an end diamond of size 2 running ldRBLT; only the kind,
             // box, clips and style are checked here.
             c.ClippedArrow(TableBox(u), {asArrow, 1}, {asDiamond, 2}, ldRBLT, cellClip);
         },
         takesPen | takesWidth, true},
        {"ClippedRectangle", pkRectangle,
         [](TmcCanvas& c, std::uint8_t u) { c.ClippedRectangle(TableBox(u), cellClip); },
         takesBrush | takesPen | takesWidth, true, false, BoxCheck::whole, false, true},
        {"RoundRect", pkRoundRect, [](TmcCanvas& c, std::uint8_t u) { c.RoundRect(TableBox(u), 1, 1, true); },
         takesBrush | takesPen | takesWidth, false, true},
        {"ClippedRoundRect", pkRoundRect,
         [](TmcCanvas& c, std::uint8_t u) {
             c.ClippedRoundRect(TableBox(u), 1, 1, cellClip, true);
         },
         takesBrush | takesPen | takesWidth, true, true},
        {"ClippedGradRect", pkGradRect,
         [](TmcCanvas& c, std::uint8_t u) {
             // The gradient's own values are checked separately; here it only has to record a
             // pkGradRect box.
             c.ClippedGradRect(TableBox(u),
                               {.StartColor = clRed, .EndColor = clBlue, .Direction = gdTopToBottom, .Precision = 16,
                                .ShowFrame = true},
                               cellClip);
         },
         takesBrush | takesPen | takesWidth, true, false, BoxCheck::whole, false, true},
        {"ClippedTable", pkTable,
         [](TmcCanvas& c, std::uint8_t u) { c.ClippedTable(TwoByOne(), TableBox(u), cellClip); },
         takesBrush | takesPen | takesWidth, true, false, BoxCheck::whole, false, true},
        {"ClippedZipBarcode", pkZipBarcode,
         [](TmcCanvas& c, std::uint8_t) {
             // The barcode takes no units code, so the expected box is the millimetre row whatever
             // units the case names.
             c.ClippedZipBarcode({QStringLiteral("0123"), clBlack, clWhite, false}, X1, Y1, X2, Y2, cellClip);
         },
         takesBrush | takesPen, true, false, BoxCheck::whole, true},
        {"StretchDraw", pkGraphic,
         [](TmcCanvas& c, std::uint8_t u) { c.StretchDraw(SmallImage(), TableBox(u), true); }, 0, false,
         true},
        {"ClippedStretchDraw", pkGraphic,
         [](TmcCanvas& c, std::uint8_t u) {
             c.ClippedStretchDraw(SmallImage(), TableBox(u), cellClip, true);
         },
         0, true, true},
        {"TextOut", pkText, [](TmcCanvas& c, std::uint8_t u) { c.TextOut(QStringLiteral("abc"), u, X1, Y1); },
         takesBrush | takesFont, false, false, BoxCheck::corner},
        {"TextBox", pkTextBox,
         [](TmcCanvas& c, std::uint8_t u) { c.TextBox(QStringLiteral("abc"), 0, TableBox(u), true); },
         takesBrush | takesPen | takesFont, false, false, BoxCheck::noBottom},
        {"ClippedTextBox", pkTextBox,
         [](TmcCanvas& c, std::uint8_t u) {
             // Passes the simplest wrapping layout, and true so that the object is added to the
             // page and not only measured.
             c.ClippedTextBox(QStringLiteral("abc"), 0, TableBox(u), wrapping, true, cellClip);
         },
         takesBrush | takesPen | takesFont, true},
        {"ClippedWordArt", pkWordArt,
         [](TmcCanvas& c, std::uint8_t u) {
             c.ClippedWordArt(QStringLiteral("abc"), WordArtStyle{}, TableBox(u), cellClip);
         },
         takesBrush | takesPen | takesFont, true},
    };
    return cases;
}

// The table's box in hundredths for each units code; the hundredths case
// shows halves going to the even neighbour.
struct UnitsCase {
    std::uint8_t units;
    std::array<std::int32_t, 4> box;
};

void PrintTo(const UnitsCase& c, std::ostream* out)
{
    *out << "units " << int(c.units);
}

// Worked values for the box: 1.5 mm is 150 hundredths, 1.5 cm is 1500, and 1.5 in is 1.5 × 2540 =
// 3810. In hundredths, 1.5 and 2.5 both round to 2, and 3.25 and 4.75 become 3 and 5.
constexpr std::array<UnitsCase, 4> unitsCases{{
    {muHundredths, {2, 2, 3, 5}},
    {muMM, {150, 250, 325, 475}},
    {muCM, {1500, 2500, 3250, 4750}},
    {muInch, {3810, 6350, 8255, 12065}},
}};

// The sink is declared before the canvas bound to it, so the sink is built first and outlives the
// canvas.
class CanvasOperationTest : public testing::TestWithParam<std::tuple<OperationCase, UnitsCase>> {
protected:
    FakeSink sink;
    TmcCanvas canvas{sink};
};

TEST_P(CanvasOperationTest, RecordsOneObjectOfItsKindInHundredthsAndTellsThePage)
{
    const auto& [op, units] = GetParam();
    // An event posted now runs only if the operation lets events through.
    bool eventRan = false;
    // Queued on the application object, the lambda runs only when some code processes events; the
    // operation is the only code that runs before the check.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { eventRan = true; }, Qt::QueuedConnection);

    op.call(canvas, units.units);

    ASSERT_EQ(sink.objects.size(), 1u);
    const TmcBaseObject& object = *sink.objects.front();
    EXPECT_EQ(object.Kind(), op.kind);

    // unitsCases is indexed by units code, which relies on each code equalling its row's position;
    // unitsCases[muMM] is the millimetre row.
    const auto expected = op.alwaysMillimetres ? unitsCases[muMM].box : units.box;
    const auto box = BoxOf(object);
    switch (op.box) {
    case BoxCheck::whole:
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, expected);
        break;
    // The text box's bottom follows its measured text, so only left, top and right are compared.
    case BoxCheck::noBottom:
        ASSERT_TRUE(box);
        EXPECT_EQ((*box)[0], expected[0]);
        EXPECT_EQ((*box)[1], expected[1]);
        EXPECT_EQ((*box)[2], expected[2]);
        break;
    // TextOut has no box class, so only the base object's Left and Top are checked against the
    // first corner.
    case BoxCheck::corner:
        EXPECT_FALSE(box);
        EXPECT_EQ(object.Left, expected[0]);
        EXPECT_EQ(object.Top, expected[1]);
        break;
    }

    if (op.clipped) {
        EXPECT_EQ(object.LabelClip, labelClip);
        EXPECT_EQ(object.HoleClip, holeClip);
    } else {
        // Objects drawn without clips carry shape 2 in both records.
        EXPECT_EQ(object.LabelClip.Shape, 2);
        EXPECT_EQ(object.HoleClip.Shape, 2);
    }
    EXPECT_EQ(object.GuideOnly, op.guide);

    // Exactly one notice, and it comes from this canvas.
    EXPECT_EQ(sink.senders, std::vector<const TmcCanvas*>{&canvas});
    EXPECT_EQ(sink.objectsAtChange, std::vector<std::size_t>{1}) << "told after the object is on the page";
    EXPECT_EQ(eventRan, op.yields);
    // Runs the queued lambda now, while eventRan is still alive, so it cannot run during a later
    // test.
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasOperationTest,
                         testing::Combine(testing::ValuesIn(Operations()), testing::ValuesIn(unitsCases)),
                         [](const testing::TestParamInfo<std::tuple<OperationCase, UnitsCase>>& info) {
                             // Produces names such as "Ellipse_units1", one for each pairing of
                             // operation and units code.
                             return std::string(std::get<0>(info.param).name) + "_units" +
                                    std::to_string(std::get<1>(info.param).units);
                         });

class CanvasStyleTest : public testing::TestWithParam<OperationCase> {
protected:
    FakeSink sink;
    TmcCanvas canvas{sink};

    // Sets every style field the table checks from one colour; the pen mode is always pmCopy and
    // the pen's pixel width is `penPixels`.
    void setStyle(TColor color, TBrushStyle brushStyle, TPenStyle penStyle, int penPixels, long double penWidth,
                  const QString& fontName, int fontSize)
    {
        canvas.Brush = {color, brushStyle};
        canvas.Pen = {color, penStyle, pmCopy, penPixels};
        canvas.PenWidth = penWidth;
        canvas.Font.Name = fontName;
        canvas.Font.Size = fontSize;
        canvas.Font.Color = color;
        canvas.Font.StyleBits = TFont::fsBold | TFont::fsUnderline;
    }

    // The object records the canvas style of its call in what its kind
    // takes, and keeps the creation values in the rest.
    void expectStyle(const TmcBaseObject& object, const TmcCanvas& styleAtCall, unsigned takes)
    {
        const RecordedStyle recorded = StyleOf(object);
        // A field the kind does not take is expected at its creation default: empty brush and pen
        // records, a width of 0, and a font with no name and size 0.
        const TmcBrushRec brush =
            (takes & takesBrush) ? TmcBrushRec{styleAtCall.Brush.Color, styleAtCall.Brush.Style} : TmcBrushRec{};
        const TmcPenRec pen = (takes & takesPen)
                                  ? TmcPenRec{styleAtCall.Pen.Color, styleAtCall.Pen.Style, styleAtCall.Pen.Width}
                                  : TmcPenRec{};
        const long double penWidth = (takes & takesWidth) ? styleAtCall.PenWidth : 0;
        const TFont font = (takes & takesFont) ? styleAtCall.Font : TFont{.Name = {}, .Size = 0};
        // A field the object's class lacks is allowed only when the kind does not take it.
        if (recorded.brush)
            EXPECT_EQ(*recorded.brush, brush);
        else
            EXPECT_FALSE(takes & takesBrush);
        if (recorded.pen)
            EXPECT_EQ(*recorded.pen, pen);
        else
            EXPECT_FALSE(takes & takesPen);
        if (recorded.penWidth)
            EXPECT_EQ(*recorded.penWidth, penWidth);
        else
            EXPECT_FALSE(takes & takesWidth);
        if (recorded.font)
            EXPECT_EQ(*recorded.font, font);
        else
            EXPECT_FALSE(takes & takesFont);
    }
};

TEST_P(CanvasStyleTest, TakesTheStyleAsItIsAtTheCall)
{
    const OperationCase& op = GetParam();
    FakeSink firstStyleSink;
    TmcCanvas firstStyle(firstStyleSink);  // only holds the first call's style
    setStyle(clRed, bsDiagCross, psDash, 3, 0.75L, QStringLiteral("굴림"), 11);
    // Copies the first style into a second canvas so it can be compared after `canvas` has moved
    // on to the second style.
    firstStyle.Brush = canvas.Brush;
    firstStyle.Pen = canvas.Pen;
    firstStyle.PenWidth = canvas.PenWidth;
    firstStyle.Font = canvas.Font;
    op.call(canvas, muMM);
    // Changing the canvas after the first call must leave the first object untouched, which shows
    // it copied the values.
    setStyle(clBlue, bsClear, psDot, 5, 1.5L, QStringLiteral("바탕"), 20);
    op.call(canvas, muMM);

    ASSERT_EQ(sink.objects.size(), 2u);
    {
        SCOPED_TRACE("first call, after the canvas style changed");
        expectStyle(*sink.objects[0], firstStyle, op.takes);
    }
    {
        SCOPED_TRACE("second call");
        expectStyle(*sink.objects[1], canvas, op.takes);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasStyleTest, testing::ValuesIn(Operations()),
                         [](const testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

// ---- Values of their own -------------------------------------------------------

class CanvasTest : public testing::Test {
protected:
    FakeSink sink;
    TmcCanvas canvas{sink};

    template <typename Object>
    const Object& recorded(std::size_t index = 0) const
    {
        // Throws instead of returning a bad reference when the object is of another class; `at`
        // throws on an index past the end.
        const auto* object = dynamic_cast<const Object*>(sink.objects.at(index).get());
        if (object == nullptr)
            throw std::logic_error("recorded object of another kind");
        return *object;
    }
};

TEST_F(CanvasTest, HeadSizesAndCornersAreLengthsInTheCallersUnits)
{
    for (const UnitsCase& units : unitsCases) {
        SCOPED_TRACE(int(units.units));
        // Cleared on each round so that indexes 0 and 1 refer to this round's two objects.
        sink.objects.clear();
        // X1 and Y2 go in as head sizes and Y1 and X2 as corners, so each converts like the
        // matching box coordinate. In inches X1 becomes 3810, for example.
        canvas.ClippedArrow(TableBox(units.units), {asSolidArrow, X1}, {asEllipse, Y2}, ldLBRT, cellClip);
        canvas.RoundRect(TableBox(units.units), Y1, X2, false);
        const auto& arrow = recorded<TmcArrowObject>(0);
        EXPECT_EQ(arrow.StartStyle, asSolidArrow);
        EXPECT_EQ(arrow.StartSize.Value, units.box[0]);
        EXPECT_EQ(arrow.EndStyle, asEllipse);
        EXPECT_EQ(arrow.EndSize.Value, units.box[3]);
        EXPECT_EQ(arrow.Direction, ldLBRT);
        const auto& shape = recorded<TmcRoundRectShape>(1);
        EXPECT_EQ(shape.CornerWidth, units.box[1]);
        EXPECT_EQ(shape.CornerHeight, units.box[2]);
    }
}

TEST_F(CanvasTest, GradientTableAndPostalBarcodeKeepTheirOwnValues)
{
    canvas.ClippedGradRect({muMM, 0, 0, 10, 10},
                           {.StartColor = clYellow, .EndColor = clNavy, .Direction = gdBottomToTop, .Precision = 24,
                            .ShowFrame = true},
                           cellClip);
    const auto& gradient = recorded<TmcGradRectShape>(0);
    EXPECT_EQ(gradient.StartColor, clYellow);
    EXPECT_EQ(gradient.EndColor, clNavy);
    EXPECT_EQ(gradient.Direction, gdBottomToTop);
    EXPECT_EQ(gradient.Precision, 24);
    EXPECT_TRUE(gradient.ShowFrame);

    TmcTableList lines;
    lines.SetRowCount(3);
    lines.SetColCount(2);
    lines.Row(1) = {true, 7.5L, false, clAqua};
    lines.Col(0) = {true, 12.25L, true, clRed};
    lines.Col(1) = {false, 0, false, clLime};
    canvas.ClippedTable(lines, {muMM, 0, 0, 10, 10}, cellClip);
    const TmcTableList copied = recorded<TmcTableShape>(1).Lines;
    // Changed after the call: the recorded copy must still say clAqua, which shows the table was
    // copied.
    lines.Row(1).Color = clBlack;  // the page keeps the table as it was
    EXPECT_EQ(copied.RowCount(), 3);
    EXPECT_EQ(copied.ColCount(), 2);
    EXPECT_EQ(copied.Row(1), (TmcTableLine{true, 7.5L, false, clAqua}));
    EXPECT_EQ(copied.Col(0), (TmcTableLine{true, 12.25L, true, clRed}));
    EXPECT_EQ(copied.Col(1), (TmcTableLine{false, 0, false, clLime}));
    // Row 0 was never set and keeps a default line.
    EXPECT_EQ(copied.Row(0), TmcTableLine{});

    canvas.ClippedZipBarcode({QStringLiteral("13579"), clMaroon, clSilver, true}, 0, 0, 10, 10, cellClip);
    const auto& barcode = recorded<TmcZipBarcode>(2);
    EXPECT_EQ(barcode.Bars, QStringLiteral("13579"));
    EXPECT_EQ(barcode.BarColor, clMaroon);
    EXPECT_EQ(barcode.BackColor, clSilver);
    EXPECT_TRUE(barcode.Transparent);
}

TEST_F(CanvasTest, WordArtKeepsItsValuesAndTakesTheTopForAnEmptyTextWithoutBottom)
{
    const WordArtStyle style{.Type = wtArc,
                             .Angle = 15,
                             .RotateAngle = -30,
                             .ArcDirection = adCCW,
                             .ShowShadow = true,
                             .ShadowColor = clGray,
                             .ShadowAngle = 45,
                             .ShadowDistance = 1.25L,
                             .Shadow3D = true,
                             .Shadow3DColor = clTeal,
                             .Total3DStep = 7};
    canvas.ClippedWordArt(QStringLiteral("{PAGE}쪽"), style, {muMM, 10, 20, 50, 60}, cellClip);
    const auto& art = recorded<TmcWordArtObject>(0);
    EXPECT_EQ(art.Text, QStringLiteral("{PAGE}쪽"));
    // The page number comes from the sink's default of 3, because WordArt text can carry {PAGE}.
    EXPECT_EQ(art.PageNumber, 3);
    EXPECT_EQ(art.WordartType, wtArc);
    EXPECT_EQ(art.Angle, 15);
    EXPECT_EQ(art.RotateAngle, -30);
    EXPECT_EQ(art.ArcDirection, adCCW);
    EXPECT_TRUE(art.ShowShadow);
    EXPECT_EQ(art.ShadowColor, clGray);
    EXPECT_EQ(art.ShadowAngle, 45);
    EXPECT_EQ(art.ShadowDistance, 1.25L) << "millimetres, not converted";
    EXPECT_TRUE(art.Shadow3D);
    EXPECT_EQ(art.Shadow3DColor, clTeal);
    EXPECT_EQ(art.Total3DStep, 7);

    // An empty text with a zero bottom records its top, 20 mm or 2000 hundredths, as its bottom.
    canvas.ClippedWordArt(QString(), {.Type = wtLine, .ShadowColor = clGray, .Shadow3DColor = clTeal},
                          {muMM, 10, 20, 50, 0}, cellClip);
    EXPECT_EQ(recorded<TmcWordArtObject>(1).Bottom, 2000);
}

TEST_F(CanvasTest, TextsCarryTheCurrentPageNumberAndOtherObjectsNone)
{
    sink.pageNumber = 7;
    canvas.TextOut(QStringLiteral("{PAGE}"), muMM, 10, 10);
    sink.pageNumber = 8;
    canvas.TextBox(QStringLiteral("x"), 0, {muMM, 0, 0, 10, 10}, true);
    sink.pageNumber = 9;
    canvas.ClippedTextBox(QStringLiteral("x"), 0, {muMM, 0, 0, 10, 10}, wrapping, true, cellClip);
    canvas.ClippedRectangle({muMM, 0, 0, 10, 10}, cellClip);
    EXPECT_EQ(sink.objects[0]->PageNumber, 7);
    EXPECT_EQ(recorded<TmcTextObject>(0).Text, QStringLiteral("{PAGE}")) << "macros are filled in when drawn";
    EXPECT_EQ(sink.objects[1]->PageNumber, 8);
    EXPECT_EQ(sink.objects[2]->PageNumber, 9);
    // A rectangle records page 0 even though the sink is on page 9.
    EXPECT_EQ(sink.objects[3]->PageNumber, 0);
}

TEST_F(CanvasTest, FontIsArial14UntilACallerSetsOne)
{
    canvas.TextOut(QStringLiteral("x"), muMM, 0, 0);
    const TFont& font = recorded<TmcTextObject>(0).Font;
    EXPECT_EQ(font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(font.Size, 14);
}

TEST_F(CanvasTest, ClippedTextBoxKeepsTheLabelsLayoutValues)
{
    const TmcTextLayout layout{
        .Layout = tlBottom, .WordWrap = false, .WordWrapGubun = 1, .WordWrapBase = wwbFixed, .RowDist = 2.5L};
    canvas.ClippedTextBox(QStringLiteral("가나"), taCenter, {muMM, 0, 0, 10, 10}, layout, true, cellClip);
    const auto& box = recorded<TmcTextBoxObject>(0);
    EXPECT_EQ(box.Alignment, taCenter);
    EXPECT_EQ(box.Layout, tlBottom);
    EXPECT_FALSE(box.WordWrap);
    EXPECT_EQ(box.WordWrapGubun, 1);
    EXPECT_FALSE(box.WholeWords) << "a label breaks a word too wide for it";
    EXPECT_EQ(box.WordWrapBase, wwbFixed);
    EXPECT_EQ(box.RowDist, 2.5L) << "millimetres, not converted";

    // TextBox has no such values: it always wraps, from the top, at blanks
    // with every word whole, with no row distance.
    canvas.TextBox(QStringLiteral("가나"), taRightJustify, {muMM, 0, 0, 10, 10}, true);
    const auto& plain = recorded<TmcTextBoxObject>(1);
    EXPECT_EQ(plain.Alignment, taRightJustify);
    EXPECT_EQ(plain.Layout, tlTop);
    EXPECT_TRUE(plain.WordWrap);
    EXPECT_EQ(plain.WordWrapGubun, 1);
    EXPECT_TRUE(plain.WholeWords);
    EXPECT_EQ(plain.WordWrapBase, 0);
    EXPECT_EQ(plain.RowDist, 0);
}

// ---- Text measurement ----------------------------------------------------------

// Text widths of 8 screen pixels a byte, so a box one inch (96 pixels) wide
// takes 12 bytes a line, and lines a quarter inch (635 hundredths) high.
class CanvasTextTest : public CanvasTest {
protected:
    CanvasTextTest()
    {
        // 8 pixels a byte and a 24-pixel line: 12 bytes fit in a 96-pixel inch, and a line is a
        // quarter inch high.
        measurer.pixelsPerByte = 8;
        measurer.lineHeight = 24;
    }

    CountingMeasurer measurer;
    // Declared after the measurer, so the measurer exists when it is installed and outlives its
    // removal in the destructor.
    MeasurerInUse inUse{measurer};
};

struct TextBoxCase {
    const char* name;
    const char* text;
    std::uint8_t units;
    // The box's left edge is always 0; `y2` of zero or less means the box has no bottom.
    long double top, right, y2;  // in `units`; the box starts at the left edge
    std::int32_t bottom;         // hundredths
    long double height;          // in `units`
};

void PrintTo(const TextBoxCase& c, std::ostream* out)
{
    *out << c.name;
}

// Boxes one inch down and one inch wide.
constexpr TextBoxCase textBoxCases[] = {
    // A box that holds its text keeps its bottom: the measured bottom is
    // compared in hundredths (3175), not as a pixel count taken for
    // millimetres (120 mm).
    {"RoomyBoxKeepsItsBottom", "hello", muMM, 25.4L, 25.4L, 50.8L, 5080, 6.35L},
    {"RoomyBoxInCentimetres", "hello", muCM, 2.54L, 2.54L, 5.08L, 5080, 0.635L},
    {"RoomyBoxInInches", "hello", muInch, 1, 1, 2, 5080, 0.25L},
    // A box too low for its text grows to the text's bottom.
    {"LowBoxGrowsToItsText", "aaaa bbbb cccc dddd eeee", muMM, 25.4L, 25.4L, 30, 4445, 19.05L},
    {"LowBoxInHundredths", "aaaa bbbb cccc dddd eeee", muHundredths, 2540, 2540, 3000, 4445, 1905},
    // Without a bottom the box ends with its text.
    {"NoBottomEndsWithTheText", "aaaa bbbb cccc dddd", muMM, 25.4L, 25.4L, 0, 3810, 12.7L},
    {"NegativeBottomCountsAsNone", "hello", muMM, 25.4L, 25.4L, -5, 3175, 6.35L},
    // An empty text is one blank: one line.
    {"EmptyTextWithoutBottomTakesOneLine", "", muMM, 25.4L, 25.4L, 0, 3175, 6.35L},
    {"EmptyTextKeepsAGivenBottom", "", muMM, 25.4L, 25.4L, 50.8L, 5080, 6.35L},
    // Breaks come at blanks; a word wider than the box runs past its edge
    // rather than being split.
    {"LongWordIsNotSplit", "abcdefghijklmnopq", muMM, 25.4L, 25.4L, 0, 3175, 6.35L},
    {"LongWordThenShortOnes", "ab abcdefghijklmnopq cd", muMM, 25.4L, 25.4L, 0, 4445, 19.05L},
    {"BlanksAtABreakTakeNoLine", "aaaa bbbb cc        ", muMM, 25.4L, 25.4L, 0, 3175, 6.35L},
    // Line breaks end lines; empty lines count, a final break adds none.
    {"LineBreaks", "a\r\n\r\nb\nc\r\n", muMM, 25.4L, 25.4L, 0, 5080, 25.4L},
    // Hangul syllables take two bytes: "가나다 라마 " fills the line.
    {"Hangul", "가나다 라마 바사", muMM, 25.4L, 25.4L, 0, 3810, 12.7L},
    // The box's width is counted in screen pixels from its rounded edges:
    // 12.7 mm (48 pixels) takes six bytes a line.
    {"NarrowBox", "abc def ghi", muMM, 25.4L, 12.7L, 0, 4445, 19.05L},
};

class TextBoxTest : public CanvasTextTest, public testing::WithParamInterface<TextBoxCase> {};

TEST_P(TextBoxTest, RecordsTheBottomAndReturnsTheTextHeight)
{
    const TextBoxCase& c = GetParam();
    // Worked case: "aaaa bbbb cccc dddd eeee" at 12 bytes a line breaks after "bbbb " and after
    // "dddd ", giving three lines. That is 72 pixels, 0.75 in or 19.05 mm, so the bottom is 2540 +
    // 1905 = 4445. "hello" fits on one line and ends at 3175, above a given bottom of 5080, which
    // is kept.
    const long double height = canvas.TextBox(QString::fromUtf8(c.text), 0, {c.units, 0, c.top, c.right, c.y2}, true);
    EXPECT_DOUBLE_EQ(static_cast<double>(height), static_cast<double>(c.height));
    const auto& box = recorded<TmcTextBoxObject>();
    // The box starts one inch down in each case, so its top is 2540 in every units.
    EXPECT_EQ(box.Top, 2540);
    EXPECT_EQ(box.Bottom, c.bottom);
    // An empty text is recorded as a single blank.
    EXPECT_EQ(box.Text, c.text[0] == '\0' ? QStringLiteral(" ") : QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBoxTest, testing::ValuesIn(textBoxCases),
                         [](const testing::TestParamInfo<TextBoxCase>& info) { return info.param.name; });

// Measuring the whole rest of a text for every line makes ten times the text
// a hundred times the measuring.
TEST_F(CanvasTextTest, TenTimesTheTextIsAtMostAboutTenTimesTheMeasuring)
{
    struct GrowthCase {
        const char16_t* piece;  // repeated into texts of 200 and 2000 pieces
        long double right;      // millimetres
    };
    const GrowthCase cases[] = {
        {u"lorem ipsum dolor ", 25.4L},
        {u"가나다 라마바사아자 ", 25.4L},
        // Words wider than the box, one a line.
        {u"abcdefghijklmnopq ", 12.7L},
        {u"ab ", 0.3L},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.piece).toStdString());
        const auto unitsHanded = [&](int pieces) {
            measurer.unitsHanded = 0;
            // Passing false only measures, so nothing is recorded and each round counts only the
            // measuring.
            canvas.TextBox(QString::fromUtf16(c.piece).repeated(pieces), 0, {muMM, 0, 25.4L, c.right, 0}, false);
            return measurer.unitsHanded;
        };
        const long long shortText = unitsHanded(200), longText = unitsHanded(2000);
        ASSERT_GT(shortText, 0);
        // Ten times the text may cost at most eleven times the short text's units; measuring the
        // rest of the text at each line would come nearer a hundred times.
        EXPECT_LE(longText, 11 * shortText) << shortText << " units for the short text";
    }
}

TEST_F(CanvasTextTest, TextBoxWithoutAddOnlyMeasures)
{
    const long double height =
        canvas.TextBox(QStringLiteral("aaaa bbbb cccc dddd"), 0, {muMM, 0, 25.4L, 25.4L, 0}, false);
    // Four words take two lines, 48 pixels, which is half an inch or 12.7 mm.
    EXPECT_DOUBLE_EQ(static_cast<double>(height), 12.7);
    // Without the add flag, no object reaches the page and the sink gets no notice.
    EXPECT_TRUE(sink.objects.empty());
    EXPECT_TRUE(sink.senders.empty());

    const long double clippedHeight = canvas.ClippedTextBox(QStringLiteral("aaaa bbbb cccc dddd"), 0,
                                                            {muMM, 0, 25.4L, 25.4L, 0}, wrapping, false,
                                                            cellClip);
    EXPECT_DOUBLE_EQ(static_cast<double>(clippedHeight), 12.7);
    EXPECT_TRUE(sink.objects.empty());
    EXPECT_TRUE(sink.senders.empty());
}

TEST_F(CanvasTextTest, ClippedTextBoxKeepsAGivenBottomEvenWhenTheTextIsTaller)
{
    const QString text = QStringLiteral("aaaa bbbb cccc dddd eeee");  // three lines
    // The three lines measure 19.05 mm, but the given bottom of 30 mm is recorded as it is.
    EXPECT_DOUBLE_EQ(static_cast<double>(canvas.ClippedTextBox(text, 0, {muMM, 0, 25.4L, 25.4L, 30}, wrapping, true,
                                                               cellClip)),
                     19.05);
    EXPECT_EQ(recorded<TmcTextBoxObject>(0).Bottom, 3000);

    EXPECT_DOUBLE_EQ(static_cast<double>(canvas.ClippedTextBox(text, 0, {muMM, 0, 25.4L, 25.4L, 0}, wrapping, true,
                                                               cellClip)),
                     19.05);
    EXPECT_EQ(recorded<TmcTextBoxObject>(1).Bottom, 4445);

    // A roomy given bottom is kept just the same.
    canvas.ClippedTextBox(text, 0, {muMM, 0, 25.4L, 25.4L, 80}, wrapping, true, cellClip);
    EXPECT_EQ(recorded<TmcTextBoxObject>(2).Bottom, 8000);

    // An empty text is one blank line below its top.
    canvas.ClippedTextBox(QString(), 0, {muMM, 0, 25.4L, 25.4L, 0}, wrapping, true, cellClip);
    // An empty text measures as one line from the 25.4 mm top: 2540 + 635.
    EXPECT_EQ(recorded<TmcTextBoxObject>(3).Bottom, 3175);
    EXPECT_EQ(recorded<TmcTextBoxObject>(3).Text, QStringLiteral(" "));
}

TEST_F(CanvasTextTest, MeasuresAtScreenPixelsFromRoundedEdges)
{
    // At 96 pixels an inch a top of 10 mm is pixel 38 (37.8); the text ends
    // a line (24 pixels) below it, at 62 pixels: 1640.4 hundredths.
    const long double height = canvas.TextBox(QStringLiteral("x"), 0, {muMM, 0, 10, 20, 0}, true);
    EXPECT_EQ(recorded<TmcTextBoxObject>().Bottom, 1640);
    // 16.40 mm at the bottom minus the 10 mm top gives 6.40 mm.
    EXPECT_DOUBLE_EQ(static_cast<double>(height), 6.40);
}

struct TextHeightCase {
    int ppi;
    int points;
    std::int32_t hundredths;
};

void PrintTo(const TextHeightCase& c, std::ostream* out)
{
    *out << c.points << " pt at " << c.ppi << " ppi";
}

class TextHeightTest : public CanvasTest, public testing::WithParamInterface<TextHeightCase> {};

// Line heights equal to the font's pixel size: the result follows the
// canvas font at the screen's resolution, turned back into hundredths.
TEST_P(TextHeightTest, IsOneLineOfTheCanvasFontInEveryUnit)
{
    const TextHeightCase& c = GetParam();
    ByteMeasurer measurer;
    measurer.scaleWithFont = true;
    MeasurerInUse inUse(measurer);
    ScreenPpi screen(c.ppi);
    canvas.Font.Size = c.points;
    // ByteMeasurer's line height depends only on the font, so the text passed in has no effect on
    // the result.
    const TmcUnits height = canvas.TextHeight(QStringLiteral("{PAGE}쪽"));
    EXPECT_EQ(height.Hundredths, c.hundredths);
    // Worked case: 18 pt at 120 ppi is 30 pixels, and 30 × 2540 / 120 gives 635 hundredths, which
    // is 6.35 mm, 0.635 cm and 0.25 in.
    EXPECT_DOUBLE_EQ(static_cast<double>(height.MM), c.hundredths / 100.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(height.CM), c.hundredths / 1000.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(height.Inch), c.hundredths / 2540.0);
    // Shows the measurer was handed the canvas font scaled to the screen: points × ppi / 72
    // pixels.
    EXPECT_EQ(measurer.lastPixelSize, platform::mulDiv(c.points, c.ppi, 72));
    EXPECT_TRUE(sink.objects.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextHeightTest,
                         testing::Values(TextHeightCase{96, 18, 635},   // 24 pixels
                                         TextHeightCase{120, 18, 635},  // 30 pixels
                                         TextHeightCase{96, 14, 503},   // 19 pixels: 502.7
                                         TextHeightCase{96, 9, 318}));  // 12 pixels: 317.5, half to even

TEST_F(CanvasTest, TextHeightUsesTheFontsRealLineHeight)
{
    // No test measurer is installed here, so the canvas uses the Qt measurer, and the expectation
    // measures the same font at 96 ppi directly.
    const int pixels = QtTextMeasurer().TextHeight(platform::toQFont(canvas.Font, 14, 96));
    EXPECT_EQ(canvas.TextHeight(QStringLiteral("Ag")).Hundredths,
              platform::roundHalfEven(static_cast<long double>(pixels) * 2540 / 96));
}

// ---- Pictures ------------------------------------------------------------------

TEST_F(CanvasTest, BitmapIsCopiedSoTheCallersPictureMayChange)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    canvas.ClippedStretchDraw(image, {muMM, 0, 0, 10, 10}, cellClip, false);
    // The caller's image is repainted after the call; the recorded copy must stay green.
    image.fill(Qt::blue);
    {
        QPainter painter(&image);
        painter.fillRect(0, 0, 4, 3, Qt::black);
    }
    const auto* copy = std::get_if<QImage>(&recorded<TmcGraphicObject>().Picture);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->size(), QSize(4, 3));
    EXPECT_EQ(copy->pixelColor(3, 2), QColor(Qt::green));
}

TEST_F(CanvasTest, MetafileStaysAMetafileOfItsOwn)
{
    TmcMetafile metafile;
    metafile.Width = 10;
    metafile.Height = 20;
    {
        QPainter recorder(&metafile.Picture);
        recorder.fillRect(QRect(0, 0, 10, 20), Qt::blue);
    }
    canvas.StretchDraw(metafile, {muMM, 0, 0, 10, 20}, true);
    // A byte snapshot of the picture as it was at the call.
    const QByteArray before(metafile.Picture.data(), static_cast<qsizetype>(metafile.Picture.size()));
    {
        QPainter recorder(&metafile.Picture);  // the caller records anew
        recorder.drawLine(0, 0, 5, 5);
        recorder.drawEllipse(1, 1, 8, 8);
    }
    const auto* copy = std::get_if<TmcMetafile>(&recorded<TmcGraphicObject>().Picture);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Width, 10);
    EXPECT_EQ(copy->Height, 20);
    // The recorded metafile keeps the bytes from the call, while the caller's picture now holds
    // new recording.
    EXPECT_EQ(QByteArray(copy->Picture.data(), static_cast<qsizetype>(copy->Picture.size())), before);
    EXPECT_NE(QByteArray(metafile.Picture.data(), static_cast<qsizetype>(metafile.Picture.size())), before);
}

TEST_F(CanvasTest, IconBecomesABitmapOfItsSize)
{
    QPixmap large(32, 24);
    large.fill(Qt::red);
    QPixmap small(16, 12);
    small.fill(Qt::blue);
    QIcon icon;
    icon.addPixmap(small);
    icon.addPixmap(large);
    // The recorded bitmap is 32 x 24 and red, from the larger of the icon's two pixmaps.
    canvas.StretchDraw(icon, {muMM, 0, 0, 10, 10}, true);
    const auto* bitmap = std::get_if<QImage>(&recorded<TmcGraphicObject>().Picture);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(32, 24));
    EXPECT_EQ(bitmap->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(bitmap->pixelColor(31, 23), QColor(Qt::red));

    // An icon with no image records no picture, but still its box.
    canvas.StretchDraw(QIcon(), {muMM, 0, 0, 10, 10}, true);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(recorded<TmcGraphicObject>(1).Picture));
    // The box is still recorded: its right edge at 10 mm is 1000 hundredths.
    EXPECT_EQ(recorded<TmcGraphicObject>(1).Right, 1000);
}

// ---- From the canvas to the page ---------------------------------------------

// A label drawn through the canvas, played back at screen and printer
// resolution: the recorded objects land where the caller put them in
// millimetres, whatever the device.
class CanvasPlaybackTest : public testing::TestWithParam<Device> {
protected:
    int dpi() const { return GetParam().dpi; }
    // Device pixels for a page position: hundredths at the device's dpi, minus the device's offset
    // on that axis.
    int x(std::int32_t hundredths) const { return px(hundredths) - GetParam().offset.x(); }
    int y(std::int32_t hundredths) const { return px(hundredths) - GetParam().offset.y(); }
    int px(std::int32_t hundredths) const
    {
        // Hundredths to pixels with halves to even; at 600 dpi, 1000 hundredths is 236.2, which
        // becomes 236.
        return platform::roundHalfEvenToInt(static_cast<long double>(hundredths) * dpi() / 2540);
    }

    FakeSink sink;
    TmcCanvas canvas{sink};
    FakePreview preview;
};

INSTANTIATE_TEST_SUITE_P(Devices, CanvasPlaybackTest,
                         testing::Values(Device{96, QPoint(5, 7)}, Device{600, QPoint(31, 43)}),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.dpi) + "dpi";
                         });

TEST_P(CanvasPlaybackTest, LabelLandsWhereItWasRecorded)
{
    // A 50 x 30 mm label with 5 mm corner radii at (10, 10) mm.
    const TmcClipRec label{0, 10, 10, 60, 40, 5, 5};
    const TmcClipRec noHole;
    canvas.Brush = {clRed, bsSolid};
    canvas.Pen = {clBlue, psSolid, pmCopy, 1};  // not dark: only the text is
    canvas.PenWidth = 0;
    // The label clip's 5 mm corners, not the shape's own corners, decide what shows at the
    // corners.
    canvas.ClippedRoundRect({muMM, 10, 10, 60, 40}, 10, 10, {label, noHole}, false);
    canvas.Brush = {clWhite, bsClear};
    canvas.Font.Color = clBlack;
    // No bottom is given, so the canvas measures the text and records where it ends.
    const long double height = canvas.ClippedTextBox(QStringLiteral("{PAGE} 쪽 ABC"), taLeftJustify,
                                                     {muMM, 15, 15, 55, 0}, wrapping, true, {label, noHole});
    ASSERT_EQ(sink.objects.size(), 2u);
    const auto& box = dynamic_cast<const TmcTextBoxObject&>(*sink.objects[1]);
    EXPECT_GT(box.Bottom, 1500);
    // The returned height is the recorded bottom minus the 15 mm top, in millimetres.
    EXPECT_DOUBLE_EQ(static_cast<double>(height), (box.Bottom - 1500) / 100.0);

    // Large enough for a 70 x 50 mm page area at this device's dpi and offset.
    QImage image = PageImage(dpi(), x(7000), y(5000));
    {
        QPainter painter(&image);
        PageDevice device(painter, DeviceResolution(image), GetParam().offset);
        for (const auto& object : sink.objects) {
            // Each object's clip is selected on the device before the object is drawn, so its own
            // label and hole clip apply to it.
            SelectObjectClip(device, *object, true, true);
            object->Draw(device, &preview);
        }
    }

    // The rounded rectangle: outline on its edges, red inside, the page
    // white beyond its corners.
    EXPECT_EQ(Extent(image, IsInk), QRect(QPoint(x(1000), y(1000)), QPoint(x(6000) - 1, y(4000) - 1)));
    // Blue at the middle of the top edge and of the left edge shows the outline runs along the
    // clip's edges.
    EXPECT_EQ(At(image, x(3500), y(1000)), QColor(Qt::blue));
    EXPECT_EQ(At(image, x(1000), y(2500)), QColor(Qt::blue));
    EXPECT_EQ(At(image, x(5000), y(3500)), QColor(Qt::red));
    EXPECT_EQ(At(image, x(1000) + 1, y(1000) + 1), QColor(Qt::white)) << "outside the rounded corner";

    // The text: dark, starting at the box's top-left corner and ending above
    // the bottom the canvas measured.
    const QRect text = Extent(image, IsDark);
    ASSERT_FALSE(text.isNull());
    const int slack = px(100);  // a millimetre of side bearing and leading
    EXPECT_GE(text.left(), x(1500));
    EXPECT_LE(text.left(), x(1500) + slack);
    EXPECT_GE(text.top(), y(1500));
    EXPECT_LE(text.top(), y(1500) + slack);
    // The drawn text must end above the bottom the canvas measured for it.
    EXPECT_LE(text.bottom(), y(box.Bottom));
    EXPECT_LE(text.right(), x(5500));
    // Wider than 5 mm, so the line is drawn and not cut off near its start.
    EXPECT_GT(text.width(), px(500)) << "the whole line shows";
}

}  // namespace
