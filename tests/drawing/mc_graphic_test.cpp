/*
 * Checks the base drawable object against a fake host that counts invalidations and frame toggles,
 * keeps the drag frames currently on screen and logs grab-handle updates. The object stores its
 * geometry in millimetres and derives pixel bounds and pen width from screen ppi, zoom and the
 * host's scroll offsets. Gestures run Begin, then any Track calls, then End or Cancel. The first
 * Track only records the point; later ones toggle frames, so every drawn frame must be drawn again
 * to erase it. The tests trace rounding, ruler-unit views, normalising, hit testing, resizing
 * single and grouped objects, rubber-band selection, nudging, style copying, sheet placement and
 * scaled drawing.
 */
#include "tests/qt_printers.h"
#include "drawing/mc_graphic.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/object_test_support.h"

#include "platform/keyboard_state.h"
#include "platform/screen_metrics.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

// A rectangle from its four edges, right and bottom exclusive (the way the
// canvas and the objects think of pixel rectangles).
QRect edges(int left, int top, int right, int bottom)
{
    // Width and height go negative when an edge pair is reversed. For example, edges(200, 100, 50,
    // 300) has width -150, which the normalising cases rely on.
    return QRect(left, top, right - left, bottom - top);
}

// About 0.2646 mm. Tests multiply a pixel count by it to predict the stored millimetres.
constexpr double pixelMM = 25.4 / 96;  // one screen pixel at 96 ppi, zoom 100

using Frames = std::vector<QRect>;

// Overrides the screen ppi for one scope and puts 96 back on destruction, so one test's ppi does
// not reach the next. Copying is deleted so the restore happens once. At 127 ppi a millimetre is
// exactly 5 px, which makes halves exact.
class PixelsPerInch {
public:
    explicit PixelsPerInch(int ppi) { platform::ScreenMetrics::overridePixelsPerInch(ppi); }
    ~PixelsPerInch() { platform::ScreenMetrics::overridePixelsPerInch(96); }
    PixelsPerInch(const PixelsPerInch&) = delete;
    PixelsPerInch& operator=(const PixelsPerInch&) = delete;
};

// A shape kind with its own drag outline; it notes every frame it is asked for.
class FramedShape : public TMCGraphic {
public:
    explicit FramedShape(TMCGraphicHost& host) : TMCGraphic(host) { setObjectType(otEllipse); }
    // Records the frame instead of drawing it through the host, so gestures on this shape leave
    // the host's toggle count at zero.
    void DrawDragFrame(QRect rect) override { requested.push_back(rect); }
    Frames requested;
};

// An object placed at whole pixels on a canvas at 96 ppi, zoom 100.
class GraphicTest : public testing::Test {
protected:
    // Right and bottom edges are 160 and 140, exclusive.
    void SetUp() override { object.SetBoundsRect(QRect(100, 100, 60, 40)); }

    // Holds Shift released so ConstrainSquare leaves pointer positions as they are.
    ShiftKey shift{false};
    FakeHost host;
    // Declared after host because the object keeps a reference to it from construction.
    TMCGraphic object{host};
};

// ---------------------------------------------------------------------------
// Construction and the screen scale

TEST(TMCGraphicCreation, TakesLayerAndRulerUnitFromTheCanvas)
{
    FakeHost host;
    // Construction reads the layer and the ruler unit from the host once.
    host.loadLayer = 10001;
    host.rulerUnit = ruInch;
    TMCGraphic object(host);

    EXPECT_EQ(object.LayerId, 10001);
    EXPECT_EQ(object.RulerUnit(), ruInch);
    EXPECT_EQ(object.PenWidthMM(), 0.2L);
    EXPECT_EQ(object.Pen().Width, 1);
    EXPECT_EQ(object.Zoom(), 100);
    EXPECT_FALSE(object.Visible());
    EXPECT_FALSE(object.Locked);
    EXPECT_EQ(object.GroupId(), 0);
    EXPECT_EQ(object.ObjectType(), otNone);
    EXPECT_EQ(&object.Designer(), &host);
    // A base object that was just drawn accepts the edit without further input.
    EXPECT_TRUE(object.EditProperties(TEditMode::JustDrawn));
}

TEST(TMCGraphicScale, MillimetresToPixelsAtZoom)
{
    FakeHost host;
    TMCGraphic object(host);
    // 25.4 mm is one inch, which is 96 px. 0.2 mm is 0.756 px, which rounds to 1.
    EXPECT_EQ(object.MMToPixels(25.4L), 96);
    EXPECT_EQ(object.MMToPixels(0.2L), 1);
    EXPECT_NEAR(static_cast<double>(object.PixelsToMM(96)), 25.4, 1e-12);

    object.SetZoom(50);
    EXPECT_EQ(object.MMToPixels(25.4L), 48);
    // At zoom 50, 0.2 mm is 0.378 px, which rounds to 0, so the pen becomes zero pixels wide.
    EXPECT_EQ(object.MMToPixels(0.2L), 0);
    EXPECT_NEAR(static_cast<double>(object.PixelsToMM(48)), 25.4, 1e-12);
}

TEST(TMCGraphicScale, ExactHalvesRoundToEven)
{
    PixelsPerInch exact(127);  // 5 px per mm
    FakeHost host;
    TMCGraphic object(host);
    // At 5 px per mm, 0.5 mm is 2.5 px and goes to 2, 1.5 mm is 7.5 px and goes to 8, and -0.5 mm
    // is -2.5 px and goes to -2: halves go to the even neighbour.
    EXPECT_EQ(object.MMToPixels(0.5L), 2);
    EXPECT_EQ(object.MMToPixels(1.5L), 8);
    EXPECT_EQ(object.MMToPixels(-0.5L), -2);
    object.SetZoom(50);
    // Zoom 50 makes it 2.5 px per mm, so 1 mm is 2.5 px (giving 2) and 3 mm is 7.5 px (giving 8).
    EXPECT_EQ(object.MMToPixels(1.0L), 2);
    EXPECT_EQ(object.MMToPixels(3.0L), 8);
}

// The zoom setter re-derives the pixel geometry every time, even when the zoom
// does not change (the canvas uses it after scrolling).
TEST(TMCGraphicScale, SettingTheZoomAlwaysRederivesBounds)
{
    FakeHost host;
    TMCGraphic object(host);
    object.SetObjectBounds(25.4L, 12.7L, 50.8L, 25.4L);
    // 25.4, 12.7, 50.8 and 25.4 mm are 96, 48, 192 and 96 px at zoom 100.
    EXPECT_EQ(object.BoundsRect(), QRect(96, 48, 192, 96));

    object.SetZoom(50);
    EXPECT_EQ(object.BoundsRect(), QRect(48, 24, 96, 48));
    EXPECT_EQ(object.Pen().Width, 0);  // 0.2 mm is 0.378 px at half size

    object.SetZoom(400);
    EXPECT_EQ(object.Pen().Width, 3);  // 3.02 px

    host.horzScroll = 100;
    host.vertScroll = 50;
    // The zoom is unchanged but the scroll has moved. Left is 25.4 mm x 4 = 384 px minus 100, and
    // top is 192 minus 50.
    object.SetZoom(400);
    EXPECT_EQ(object.BoundsRect(), QRect(384 - 100, 192 - 50, 768, 384));
    // Zooming changes only pixels; the stored millimetres stay as they were.
    EXPECT_EQ(object.WidthMM(), 50.8L);
}

// ---------------------------------------------------------------------------
// Ruler-unit views

TEST(TMCGraphicViews, InchesShowTheSameMillimetres)
{
    FakeHost host;
    host.rulerUnit = ruInch;
    TMCGraphic object(host);
    EXPECT_EQ(object.PenWidthMM(), 0.2L);
    // Under inches the view divides the stored 0.2 mm by 25.4, while the stored value itself stays
    // in millimetres.
    EXPECT_NEAR(static_cast<double>(object.PenWidth()), 0.2 / 25.4, 1e-15);

    object.SetObjectBounds(50.8L, 12.7L, 25.4L, 6.35L);
    EXPECT_NEAR(static_cast<double>(object.ObjectLeft()), 2.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(object.ObjectTop()), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(object.ObjectWidth()), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(object.ObjectHeight()), 0.25, 1e-15);
    EXPECT_EQ(object.WidthMM(), 25.4L);

    // Changing the host's unit back to millimetres makes the same views return the stored values
    // unchanged.
    host.rulerUnit = ruMM;
    EXPECT_EQ(object.ObjectWidth(), 25.4L);
    EXPECT_EQ(object.ObjectLeft(), 50.8L);
    EXPECT_EQ(object.PenWidth(), 0.2L);
}

TEST(TMCGraphicViews, SettersUnderInchesStoreMillimetresAndMoveTheControl)
{
    FakeHost host;
    host.rulerUnit = ruInch;
    host.horzScroll = 10;
    host.vertScroll = 20;
    TMCGraphic object(host);

    // 2 in is 50.8 mm, which is 192 px at 96 ppi.
    object.SetObjectWidth(2);
    EXPECT_NEAR(static_cast<double>(object.WidthMM()), 50.8, 1e-12);
    EXPECT_EQ(object.Width(), 192);

    object.SetObjectHeight(0.25L);
    EXPECT_NEAR(static_cast<double>(object.HeightMM()), 6.35, 1e-12);
    EXPECT_EQ(object.Height(), 24);

    object.SetObjectLeft(1);
    EXPECT_NEAR(static_cast<double>(object.LeftMM()), 25.4, 1e-12);
    // One inch to the left is 96 px, shifted by the horizontal scroll of 10.
    EXPECT_EQ(object.Left(), 96 - 10);
    EXPECT_EQ(object.Width(), 192);  // moving keeps the size

    object.SetObjectTop(0.5L);
    EXPECT_NEAR(static_cast<double>(object.TopMM()), 12.7, 1e-12);
    EXPECT_EQ(object.Top(), 48 - 20);
    EXPECT_EQ(object.Height(), 24);

    // 0.02 in is 0.508 mm, which is 1.92 px and rounds to a 2-pixel pen.
    object.SetPenWidthView(0.02L);
    EXPECT_NEAR(static_cast<double>(object.PenWidthMM()), 0.508, 1e-12);
    EXPECT_EQ(object.Pen().Width, 2);  // 1.92 px
}

TEST(TMCGraphicViews, SettersUnderMillimetresPassValuesThrough)
{
    FakeHost host;
    TMCGraphic object(host);
    object.SetObjectLeft(12.5L);
    object.SetObjectTop(7.25L);
    object.SetObjectWidth(25.4L);
    object.SetObjectHeight(1.27L);
    object.SetPenWidthView(0.5L);
    EXPECT_EQ(object.LeftMM(), 12.5L);
    EXPECT_EQ(object.TopMM(), 7.25L);
    EXPECT_EQ(object.WidthMM(), 25.4L);
    EXPECT_EQ(object.HeightMM(), 1.27L);
    EXPECT_EQ(object.PenWidthMM(), 0.5L);
    EXPECT_EQ(object.BoundsRect(), QRect(47, 27, 96, 5));  // 47.24, 27.40, 96, 4.8 px
    EXPECT_EQ(object.Pen().Width, 2);                      // 1.89 px
}

TEST(TMCGraphicViews, RulerUnitSetterRepaintsOnlyOnChange)
{
    FakeHost host;
    TMCGraphic object(host);
    // Records the count first so any repaints during construction do not matter.
    const int before = host.invalidations;
    object.SetRulerUnit(ruInch);
    EXPECT_EQ(object.RulerUnit(), ruInch);
    EXPECT_EQ(host.invalidations, before + 1);
    // Setting the unit it already has causes no second repaint.
    object.SetRulerUnit(ruInch);
    EXPECT_EQ(host.invalidations, before + 1);
}

// ---------------------------------------------------------------------------
// Pixel bounds from millimetres and back

TEST(TMCGraphicBounds, UpdateBoundsSubtractsTheScrollPosition)
{
    FakeHost host;
    host.horzScroll = 30;
    host.vertScroll = 40;
    TMCGraphic object(host);
    // At 96 ppi, 10, 20, 30 and 40 mm become 37.80, 75.59, 113.39 and 151.18 px. The scroll
    // offsets are then subtracted from left and top only.
    object.SetObjectBounds(10, 20, 30, 40);
    // 37.80, 75.59, 113.39 and 151.18 px.
    EXPECT_EQ(object.BoundsRect(), QRect(38 - 30, 76 - 40, 113, 151));

    // A negative scroll moves the object down: 76 - (-5) = 81.
    host.horzScroll = 0;
    host.vertScroll = -5;
    object.UpdateBounds();
    EXPECT_EQ(object.BoundsRect(), QRect(38, 81, 113, 151));
}

TEST(TMCGraphicBounds, WidthAndHeightAreRoundedOnTheirOwn)
{
    PixelsPerInch exact(127);  // 5 px per mm
    FakeHost host;
    TMCGraphic object(host);
    // Left 2.5 px -> 2, width 2.5 px -> 2; the right edge at 5 px would make
    // the difference of rounded edges 3.
    object.SetObjectBounds(0.5L, 1.5L, 0.5L, 0.5L);
    EXPECT_EQ(object.BoundsRect(), QRect(2, 8, 2, 2));

    // -0.5 mm is -2.5 px, giving -2, and -1.5 mm is -7.5 px, giving -8. The width of 1.5 mm is 7.5
    // px, giving 8, and the height of 2.5 mm is 12.5 px, giving 12.
    object.SetObjectBounds(-0.5L, -1.5L, 1.5L, 2.5L);
    EXPECT_EQ(object.BoundsRect(), QRect(-2, -8, 8, 12));
}

TEST(TMCGraphicBounds, UpdateBoundsRederivesThePenWidth)
{
    FakeHost host;
    TMCGraphic object(host);
    TPen pen = object.Pen();
    pen.Width = 9;
    object.SetPen(pen);
    // UpdateBounds replaces the hand-set 9-pixel pen with the 0.2 mm width converted again, which
    // is 1 px.
    object.UpdateBounds();
    EXPECT_EQ(object.Pen().Width, 1);
}

// A pixel rectangle given by its edges in any order, and the rectangle the
// object takes from it.
struct NormaliseCase {
    const char* name;
    QRect given;
    QRect expected;
};

// Shared by the NormalizeRect and SetBoundsRect tests, so both must agree on every case.
const NormaliseCase normaliseCases[] = {
    {"already normal", edges(50, 100, 200, 300), QRect(50, 100, 150, 200)},
    {"right left of left", edges(200, 100, 50, 300), QRect(50, 100, 150, 200)},
    {"bottom above top", edges(50, 300, 200, 100), QRect(50, 100, 150, 200)},
    {"both swapped", edges(200, 300, 50, 100), QRect(50, 100, 150, 200)},
    {"zero size", edges(70, 80, 70, 80), QRect(70, 80, 0, 0)},
    {"zero width, swapped height", edges(70, 90, 70, 80), QRect(70, 80, 0, 10)},
};

TEST(NormalizeRect, SwapsEdgesSoLeftAndTopComeFirst)
{
    for (const auto& c : normaliseCases)
        EXPECT_EQ(NormalizeRect(c.given), c.expected) << c.name;
}

TEST(TMCGraphicBounds, SetBoundsRectNormalisesAndAcceptsZeroSize)
{
    for (const auto& c : normaliseCases) {
        FakeHost host;
        TMCGraphic object(host);
        // The rectangle is normalised before its millimetres are taken, so the stored size is
        // never negative.
        object.SetBoundsRect(c.given);
        EXPECT_EQ(object.BoundsRect(), c.expected) << c.name;
        EXPECT_GE(object.WidthMM(), 0) << c.name;
        EXPECT_GE(object.HeightMM(), 0) << c.name;
    }
}

TEST(TMCGraphicBounds, SetBoundsRectStoresWholePixelMillimetres)
{
    FakeHost host;
    host.horzScroll = 30;
    host.vertScroll = 40;
    TMCGraphic object(host);
    // The stored position includes the scroll: 10 + 30 px to the left and 20 + 40 px to the top,
    // each converted to millimetres.
    object.SetBoundsRect(QRect(10, 20, 96, 5));
    EXPECT_NEAR(static_cast<double>(object.LeftMM()), 40 * pixelMM, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.TopMM()), 60 * pixelMM, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.WidthMM()), 25.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.HeightMM()), 5 * pixelMM, 1e-12);
    EXPECT_EQ(object.BoundsRect(), QRect(10, 20, 96, 5));

    object.SetZoom(50);
    // At zoom 50 a screen pixel covers twice the millimetres, so a left of 10 + 30 px counts as 80
    // px at full size.
    object.SetBoundsRect(QRect(10, 20, 96, 5));
    EXPECT_NEAR(static_cast<double>(object.LeftMM()), 80 * pixelMM, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.WidthMM()), 50.8, 1e-12);
    EXPECT_EQ(object.BoundsRect(), QRect(10, 20, 96, 5));
}

TEST(TMCGraphicBounds, SetBoundsRectAtFivePixelsPerMillimetre)
{
    PixelsPerInch exact(127);
    FakeHost host;
    TMCGraphic object(host);
    // At 5 px per mm, 7 px is 1.4 mm, 12 px is 2.4 mm, 33 px is 6.6 mm and 1 px is 0.2 mm.
    object.SetBoundsRect(QRect(7, 12, 33, 1));
    EXPECT_NEAR(static_cast<double>(object.LeftMM()), 1.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.TopMM()), 2.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.WidthMM()), 6.6, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.HeightMM()), 0.2, 1e-12);
}

// ---------------------------------------------------------------------------
// Hit test

struct HitCase {
    QPoint point;
    bool hits;
};

TEST(TMCGraphicHitTest, FourPixelsAroundTheBoundsCount)
{
    FakeHost host;
    TMCGraphic object(host);
    // The hit area reaches 4 px past each edge. Columns 96..154 and rows 96..134 hit, while 95,
    // 155 and 135 miss, corners included.
    object.SetBoundsRect(QRect(100, 100, 50, 30));  // right edge 150, bottom 130
    const HitCase cases[] = {
        {{120, 115}, true},  {{96, 115}, true},   {{95, 115}, false}, {{154, 115}, true},
        {{155, 115}, false}, {{120, 96}, true},   {{120, 95}, false}, {{120, 134}, true},
        {{120, 135}, false}, {{96, 96}, true},    {{154, 134}, true}, {{155, 134}, false},
        {{154, 135}, false}, {{95, 96}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(object.HitTest(c.point.x(), c.point.y()), c.hits) << c.point.x() << ", " << c.point.y();
}

// ---------------------------------------------------------------------------
// Drag frames

TEST_F(GraphicTest, DragFrameOutlinesThePixelsOfTheRectangle)
{
    // The outline runs through the last pixel column and row, so its width and height are one less
    // than the rectangle's.
    object.DrawDragFrame(QRect(10, 20, 30, 40));
    EXPECT_EQ(host.lastFrameOutline, QRectF(10, 20, 29, 39));
    EXPECT_EQ(host.framesOnScreen, Frames{QRect(10, 20, 30, 40)});

    // The same frame given with swapped edges is normalised and drawn again, which toggles it off
    // the screen.
    object.DrawDragFrame(edges(40, 60, 10, 20));  // the same frame given backwards
    EXPECT_TRUE(host.framesOnScreen.empty());
}

// ---------------------------------------------------------------------------
// Move gesture

TEST_F(GraphicTest, FirstTrackAfterThePressOnlyRecordsThePoint)
{
    // The press point goes into both DragStart and DragLast, and no frame is shown yet.
    object.BeginMove(110, 110);
    EXPECT_TRUE(object.NoFrameShown);
    EXPECT_EQ(object.DragStart, QPoint(110, 110));
    EXPECT_EQ(object.DragLast, QPoint(110, 110));

    // The first track only moves DragLast; nothing is drawn.
    object.TrackMove(115, 112);
    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_TRUE(object.NoFrameShown);
    EXPECT_EQ(object.DragLast, QPoint(115, 112));

    // The second track draws the frame offset by (130 - 110, 125 - 110) = (20, 15) from the
    // bounds.
    object.TrackMove(130, 125);
    EXPECT_EQ(host.framesOnScreen, Frames{QRect(120, 115, 60, 40)});
    EXPECT_FALSE(object.NoFrameShown);

    // Each later track erases the old frame and draws the new one, so the toggles total draw,
    // erase, draw = 3.
    object.TrackMove(140, 90);
    EXPECT_EQ(host.framesOnScreen, Frames{QRect(130, 80, 60, 40)});
    EXPECT_EQ(host.frameToggles, 3);
    EXPECT_EQ(object.BoundsRect(), QRect(100, 100, 60, 40));  // tracking never moves the object
}

TEST_F(GraphicTest, ReturningToThePressPointKeepsExactlyOneFrame)
{
    object.BeginMove(110, 110);
    object.TrackMove(120, 120);
    object.TrackMove(130, 130);
    // Back at the press point the frame sits on the original bounds but is still shown.
    object.TrackMove(110, 110);
    EXPECT_EQ(host.framesOnScreen, Frames{QRect(100, 100, 60, 40)});
    // Back at the press point with a frame showing: the next move still
    // erases that frame before drawing the new one.
    object.TrackMove(115, 110);
    EXPECT_EQ(host.framesOnScreen, Frames{QRect(105, 100, 60, 40)});
}

TEST_F(GraphicTest, EndMoveMovesTheObjectAndLeavesNoFrame)
{
    host.horzScroll = 30;
    host.vertScroll = 40;
    object.UpdateBounds();
    const QRect start = object.BoundsRect();

    object.BeginMove(110, 110);
    object.TrackMove(120, 120);
    object.TrackMove(140, 140);
    // The release offset from the press is (35, 40). The last frame is erased and the object moves
    // by that much.
    object.EndMove(145, 150);

    EXPECT_TRUE(host.framesOnScreen.empty());
    EXPECT_EQ(object.BoundsRect(), start.translated(35, 40));
    // The new millimetres come from the moved pixel position with the scroll added back.
    EXPECT_NEAR(static_cast<double>(object.LeftMM()), (start.x() + 35 + 30) * pixelMM, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.TopMM()), (start.y() + 40 + 40) * pixelMM, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.WidthMM()), 60 * pixelMM, 1e-12);
}

TEST_F(GraphicTest, CancelMoveLeavesNoFrameAndKeepsTheObject)
{
    const long double leftMM = object.LeftMM();
    object.BeginMove(110, 110);
    object.TrackMove(120, 120);
    object.TrackMove(140, 140);
    ASSERT_EQ(host.framesOnScreen.size(), 1u);
    // Cancelling erases the frame that is showing and leaves the geometry alone.
    object.CancelMove();
    EXPECT_TRUE(host.framesOnScreen.empty());
    EXPECT_EQ(object.BoundsRect(), QRect(100, 100, 60, 40));
    EXPECT_EQ(object.LeftMM(), leftMM);
}

// The frames toggle, so ending a gesture may only redraw a frame that is
// actually on the screen; otherwise the release would leave one behind.
TEST_F(GraphicTest, GesturesWithoutAShownFrameDrawNothing)
{
    object.BeginMove(110, 110);
    object.EndMove(110, 110);
    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_EQ(object.BoundsRect(), QRect(100, 100, 60, 40));

    object.BeginMove(110, 110);
    object.CancelMove();
    EXPECT_EQ(host.frameToggles, 0);

    // One tracked point is only recorded; releasing there still moves.
    object.BeginMove(110, 110);
    // The one tracked point is only recorded. The release at (115, 120) still moves the object by
    // (5, 10).
    object.TrackMove(115, 120);
    object.EndMove(115, 120);
    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_EQ(object.BoundsRect(), QRect(105, 110, 60, 40));

    // Handle 8 drags the bottom-right corner. A release at the press point changes nothing.
    object.BeginResize(165, 150, 8);
    object.EndResize(165, 150);
    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_EQ(object.BoundsRect(), QRect(105, 110, 60, 40));

    object.BeginResize(165, 150, 8);
    object.CancelResize();
    EXPECT_EQ(host.frameToggles, 0);

    object.BeginResize(165, 150, 8);
    // The single track is recorded without a frame; the release still grows the object by (10,
    // 10).
    object.TrackResize(175, 160);
    object.EndResize(175, 160);
    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_EQ(object.BoundsRect(), QRect(105, 110, 70, 50));
    EXPECT_TRUE(host.framesOnScreen.empty());
}

// The canvas ends or cancels a gesture on every selected object, also on one
// that never began it.
TEST(TMCGraphicFrames, AFreshObjectHasNoFrameToErase)
{
    FakeHost host;
    TMCGraphic object(host);
    object.SetBoundsRect(QRect(100, 100, 60, 40));
    // None of these calls may toggle a frame, because no gesture was begun.
    object.CancelMove();
    object.CancelResize();
    object.TrackMove(0, 0);
    object.TrackResize(0, 0);
    EXPECT_EQ(host.frameToggles, 0);

    TMCGraphic other(host);
    other.SetBoundsRect(QRect(100, 100, 60, 40));
    other.EndResize(0, 0);
    other.EndMove(0, 0);
    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_TRUE(host.framesOnScreen.empty());
}

TEST_F(GraphicTest, LockedObjectRefusesEveryMoveAndResize)
{
    // Locked is a plain public field that every gesture and nudge checks.
    object.Locked = true;
    const QRect start = object.BoundsRect();
    const long double leftMM = object.LeftMM(), widthMM = object.WidthMM();

    object.BeginMove(110, 110);
    object.TrackMove(120, 120);
    object.TrackMove(130, 130);
    object.EndMove(140, 140);
    object.CancelMove();
    object.BeginResize(160, 140, 8);
    object.TrackResize(170, 150);
    object.TrackResize(180, 160);
    object.EndResize(190, 170);
    object.CancelResize();
    EXPECT_FALSE(object.ResizeBy(5, 5));
    object.MoveBy(5, 5);

    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_EQ(object.BoundsRect(), start);
    EXPECT_EQ(object.LeftMM(), leftMM);
    EXPECT_EQ(object.WidthMM(), widthMM);
    // A locked object records neither a handle nor a press point.
    EXPECT_EQ(object.ResizeHandle, 0);
    EXPECT_EQ(object.DragStart, QPoint());
}

TEST(TMCGraphicFrames, GesturesDrawTheKindsOwnFrame)
{
    ShiftKey shift(false);
    FakeHost host;
    FramedShape shape(host);
    shape.SetBoundsRect(QRect(100, 100, 60, 40));

    shape.BeginMove(110, 110);
    shape.TrackMove(111, 111);
    // The (111, 111) track is only recorded. The next track offsets by (10, 20), so both the shown
    // frame and its erasure on release are (110, 120, 60, 40).
    shape.TrackMove(120, 130);
    shape.EndMove(120, 130);
    EXPECT_EQ(shape.requested, (Frames{QRect(110, 120, 60, 40), QRect(110, 120, 60, 40)}));
    EXPECT_EQ(host.frameToggles, 0);

    shape.requested.clear();
    // After the move the shape sits at (110, 120). The bottom-right drag by (10, 5) gives a 70 x
    // 45 frame, which CancelResize draws a second time to erase it.
    shape.BeginResize(170, 160, 8);
    shape.TrackResize(171, 161);
    shape.TrackResize(180, 165);
    shape.CancelResize();
    EXPECT_EQ(shape.requested, (Frames{QRect(110, 120, 70, 45), QRect(110, 120, 70, 45)}));
}

// ---------------------------------------------------------------------------
// Resize gesture

struct ResizeCase {
    int handle;
    QPoint delta;
    QRect expected;
};

// Runs a whole resize gesture on the object and checks the frame shown while
// tracking and the bounds after the release.
void resizeAndCheck(TMCGraphic& object, FakeHost& host, int handle, QPoint delta, QRect expected)
{
    // Any press point works because only the delta from it matters.
    const QPoint start(200, 200);
    object.BeginResize(start.x(), start.y(), handle);
    // This first track is only recorded, so the second track shows the one frame checked below.
    object.TrackResize(start.x() + 1, start.y() + 1);
    object.TrackResize(start.x() + delta.x(), start.y() + delta.y());
    EXPECT_EQ(host.framesOnScreen, Frames{expected});
    object.EndResize(start.x() + delta.x(), start.y() + delta.y());
    EXPECT_TRUE(host.framesOnScreen.empty());
    EXPECT_TRUE(object.NoFrameShown);
    EXPECT_EQ(object.BoundsRect(), expected);
    EXPECT_NEAR(static_cast<double>(object.WidthMM()), expected.width() * pixelMM, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.HeightMM()), expected.height() * pixelMM, 1e-12);
}

TEST(TMCGraphicResize, EachHandleMovesItsEdges)
{
    // Handles 1..8 are top-left, top, top-right, left, right, bottom-left, bottom and
    // bottom-right, as the cases show. Dragging handle 8 by (-80, -60) puts the right edge at 80
    // and the bottom at 80. That lies past the left and top edges, so the result is normalised to
    // 80..100.
    ShiftKey shift(false);
    // The object's edges: left 100, top 100, right 160, bottom 140.
    const ResizeCase cases[] = {
        {1, {10, 20}, edges(110, 120, 160, 140)},
        {2, {10, 20}, edges(100, 120, 160, 140)},
        {3, {10, 20}, edges(100, 120, 170, 140)},
        {4, {10, 20}, edges(110, 100, 160, 140)},
        {5, {10, 20}, edges(100, 100, 170, 140)},
        {6, {10, 20}, edges(110, 100, 160, 160)},
        {7, {10, 20}, edges(100, 100, 160, 160)},
        {8, {10, 20}, edges(100, 100, 170, 160)},
        {8, {-80, -60}, edges(80, 80, 100, 100)},     // dragged past the opposite corner
        {1, {70, 50}, edges(160, 140, 170, 150)},
        {4, {-30, 99}, edges(70, 100, 160, 140)},     // a side handle ignores the other axis
        {7, {-99, -50}, edges(100, 90, 160, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "handle " << c.handle << ", delta " << c.delta.x() << ", "
                                        << c.delta.y());
        // A fresh host and object for each case, so no frame or geometry carries over.
        FakeHost host;
        TMCGraphic object(host);
        object.SetBoundsRect(QRect(100, 100, 60, 40));
        resizeAndCheck(object, host, c.handle, c.delta, c.expected);
    }
}

TEST_F(GraphicTest, HandleZeroNeitherDrawsNorResizes)
{
    // Handle 0 names no edge, so the gesture neither draws nor resizes.
    object.BeginResize(200, 200, 0);
    object.TrackResize(210, 220);
    object.TrackResize(230, 240);
    object.EndResize(230, 240);
    EXPECT_EQ(host.frameToggles, 0);
    EXPECT_EQ(object.BoundsRect(), QRect(100, 100, 60, 40));
}

TEST_F(GraphicTest, CancelResizeLeavesNoFrameAndKeepsTheObject)
{
    object.BeginResize(160, 140, 8);
    object.TrackResize(165, 145);
    object.TrackResize(180, 170);
    // The frame follows the last pointer position. (190, 150) is a delta of (30, 10), giving edges
    // 100..190 and 100..150.
    object.TrackResize(190, 150);
    EXPECT_EQ(host.framesOnScreen, Frames{edges(100, 100, 190, 150)});
    object.CancelResize();
    EXPECT_TRUE(host.framesOnScreen.empty());
    EXPECT_EQ(object.BoundsRect(), QRect(100, 100, 60, 40));
}

// ---------------------------------------------------------------------------
// Shift keeps a corner drag square

struct ConstrainCase {
    QPoint pointer;
    QPoint expected;
};

TEST(TMCGraphicConstrainSquare, ShortensTheLongerDistanceKeepingItsDirection)
{
    FakeHost host;
    TMCGraphic object(host);
    // Set directly because ConstrainSquare measures from DragStart.
    object.DragStart = QPoint(100, 100);
    const ConstrainCase cases[] = {
        {{130, 110}, {110, 110}}, {{70, 110}, {90, 110}},   {{130, 90}, {110, 90}},   {{70, 90}, {90, 90}},
        {{110, 130}, {110, 110}}, {{110, 70}, {110, 90}},   {{90, 130}, {90, 110}},   {{90, 70}, {90, 90}},
        {{120, 120}, {120, 120}}, {{80, 120}, {80, 120}},   {{100, 100}, {100, 100}}, {{100, 130}, {100, 100}},
    };
    // The shorter of |dx| and |dy| is applied to both, each keeping its own sign. (130, 110) is dx
    // 30 and dy 10, giving (110, 110). (100, 130) has dx 0, so the y offset collapses to 0 as
    // well.
    ShiftKey shift(true);
    for (const auto& c : cases) {
        int x = c.pointer.x(), y = c.pointer.y();
        object.ConstrainSquare(x, y);
        EXPECT_EQ(QPoint(x, y), c.expected) << "pointer " << c.pointer.x() << ", " << c.pointer.y();
    }
}

TEST(TMCGraphicConstrainSquare, DoesNothingWithoutShift)
{
    FakeHost host;
    TMCGraphic object(host);
    object.DragStart = QPoint(100, 100);
    ShiftKey shift(false);
    int x = 130, y = 110;
    object.ConstrainSquare(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(130, 110));
}

TEST_F(GraphicTest, ShiftMakesACornerResizeSquare)
{
    ShiftKey held(true);
    object.BeginResize(200, 200, 8);
    // Tracks store the constrained point: (215, 205) becomes (205, 205).
    object.TrackResize(215, 205);
    EXPECT_EQ(object.DragLast, QPoint(205, 205));
    object.TrackResize(230, 210);  // 30 right, 10 down
    EXPECT_EQ(object.DragLast, QPoint(210, 210));
    // The constrained delta is (10, 10), so the corner moves to (170, 150).
    EXPECT_EQ(host.framesOnScreen, Frames{edges(100, 100, 170, 150)});
    object.EndResize(230, 210);
    EXPECT_TRUE(host.framesOnScreen.empty());
    EXPECT_EQ(object.BoundsRect(), edges(100, 100, 170, 150));
}

TEST(TMCGraphicResize, ShiftConstrainsCornersOnly)
{
    ShiftKey held(true);
    // Only the corner handles 1, 3, 6 and 8 are squared. Handle 3 with (30, -10) uses 10 in each
    // axis, giving top 90 and right 170. The side handles 5 and 7 keep the raw delta along their
    // own axis.
    const ResizeCase cases[] = {
        {1, {30, 10}, edges(110, 110, 160, 140)},
        {3, {30, -10}, edges(100, 90, 170, 140)},
        {6, {-10, 30}, edges(90, 100, 160, 150)},
        {8, {30, 10}, edges(100, 100, 170, 150)},
        {5, {30, 10}, edges(100, 100, 190, 140)},
        {7, {30, 10}, edges(100, 100, 160, 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "handle " << c.handle);
        FakeHost host;
        TMCGraphic object(host);
        object.SetBoundsRect(QRect(100, 100, 60, 40));
        resizeAndCheck(object, host, c.handle, c.delta, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Members of a group scale with the group rectangle

struct GroupResizeCase {
    const char* name;
    QRect member;
    QRect group;
    int handle;
    QPoint delta;
    QRect expected;
};

TEST(TMCGraphicGroupResize, MembersScaleWithTheGroup)
{
    ShiftKey shift(false);
    // The member spans 20..60 % of the group's width and 20..40 % of its
    // height, so its edges move by those shares of the pointer delta.
    const QRect member(120, 100, 40, 20);
    const QRect group(100, 80, 100, 100);
    const GroupResizeCase cases[] = {
        {"bottom-right", member, group, 8, {50, 50}, edges(130, 110, 190, 140)},
        {"top-left", member, group, 1, {-50, -50}, edges(80, 60, 140, 90)},
        {"right", member, group, 5, {50, 50}, edges(130, 100, 190, 120)},
        {"left", member, group, 4, {-50, 50}, edges(80, 100, 140, 120)},
        {"bottom", member, group, 7, {50, 50}, edges(120, 110, 160, 140)},
        {"top", member, group, 2, {50, -50}, edges(120, 60, 160, 90)},
        {"member filling the group", group, group, 8, {10, 20}, edges(100, 80, 210, 200)},
        // 2.5 and 7.5 px: halves go to the even pixel.
        {"halves", QRect(125, 125, 50, 50), QRect(100, 100, 100, 100), 8, {10, 10}, edges(127, 127, 183, 183)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        TMCGraphic object(host);
        object.SetBoundsRect(c.member);
        // A non-zero group id together with GroupRect makes the resize share out the delta instead
        // of applying it whole.
        object.SetGroupId(7);
        object.GroupRect = c.group;
        resizeAndCheck(object, host, c.handle, c.delta, c.expected);
    }
}

TEST(TMCGraphicGroupResize, BottomRightHandleFactors)
{
    FakeHost host;
    TMCGraphic object(host);
    object.SetBoundsRect(QRect(120, 100, 40, 20));
    object.SetGroupId(7);
    object.GroupRect = QRect(100, 80, 100, 100);
    // BeginResize takes each factor as the member edge's offset over the group size: left (120 -
    // 100) / 100 = 0.2, right (160 - 100) / 100 = 0.6, top (100 - 80) / 100 = 0.2, bottom (120 -
    // 80) / 100 = 0.4.
    object.BeginResize(0, 0, 8);
    EXPECT_NEAR(static_cast<double>(object.ResizeFactors.Left), 0.2, 1e-15);
    EXPECT_NEAR(static_cast<double>(object.ResizeFactors.Right), 0.6, 1e-15);
    EXPECT_NEAR(static_cast<double>(object.ResizeFactors.Top), 0.2, 1e-15);
    EXPECT_NEAR(static_cast<double>(object.ResizeFactors.Bottom), 0.4, 1e-15);
}

// A group collapsed to a line cannot share the delta out; its members resize
// like single objects instead of dividing by zero.
TEST(TMCGraphicGroupResize, GroupWithoutWidthOrHeightResizesLikeASingleObject)
{
    ShiftKey shift(false);
    const struct {
        const char* name;
        int groupId;
        QRect group;
        int handle;
        QRect expected;
    } cases[] = {
        {"zero width, bottom-right", 7, QRect(100, 100, 0, 50), 8, edges(100, 100, 170, 160)},
        {"zero height, bottom-right", 7, QRect(100, 100, 50, 0), 8, edges(100, 100, 170, 160)},
        {"empty group rect, bottom-right", 7, QRect(0, 0, 0, 0), 8, edges(100, 100, 170, 160)},
        {"zero width, top-left", 7, QRect(100, 100, 0, 50), 1, edges(110, 120, 160, 140)},
        {"zero height, top", 7, QRect(100, 100, 50, 0), 2, edges(100, 120, 160, 140)},
        {"not grouped: group rect ignored", 0, QRect(0, 0, 400, 400), 8, edges(100, 100, 170, 160)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        TMCGraphic object(host);
        object.SetBoundsRect(QRect(100, 100, 60, 40));
        object.SetGroupId(c.groupId);
        object.GroupRect = c.group;
        // Press at (200, 200) and release at (210, 220), a delta of (10, 20) with no track. The
        // release alone resizes as for a single object.
        object.BeginResize(200, 200, c.handle);
        EXPECT_TRUE(std::isfinite(static_cast<double>(object.ResizeFactors.Left)));
        EXPECT_TRUE(std::isfinite(static_cast<double>(object.ResizeFactors.Top)));
        EXPECT_TRUE(std::isfinite(static_cast<double>(object.ResizeFactors.Right)));
        EXPECT_TRUE(std::isfinite(static_cast<double>(object.ResizeFactors.Bottom)));
        object.EndResize(210, 220);
        EXPECT_EQ(object.BoundsRect(), c.expected);
    }
}

// ---------------------------------------------------------------------------
// Rubber band

struct BandCase {
    const char* name;
    QRect band;
    bool partial;  // expected with Partial
    bool whole;    // expected without it
};

TEST(TMCGraphicIntersectsRect, PartialAndWholeSelection)
{
    FakeHost host;
    TMCGraphic object(host);
    // The object's last column and row count as inside, so a whole selection needs a band one
    // pixel wider and taller than the bounds.
    object.SetBoundsRect(QRect(100, 100, 50, 30));  // counts as 100..150 x 100..130 inclusive
    const BandCase cases[] = {
        {"band equal to the object with the extra pixel", QRect(100, 100, 51, 31), true, true},
        {"band one pixel short on the right", QRect(100, 100, 50, 31), true, false},
        {"band one pixel short at the bottom", QRect(100, 100, 51, 30), true, false},
        {"band one pixel short on the left", QRect(101, 100, 50, 31), true, false},
        {"band over the left half", QRect(80, 80, 45, 100), true, false},
        {"band over the last column only", QRect(150, 90, 10, 50), true, false},
        {"band over the last row only", QRect(90, 130, 100, 10), true, false},
        {"band right of the object", QRect(151, 90, 10, 50), false, false},
        {"band below the object", QRect(90, 131, 100, 10), false, false},
        {"band inside the object", QRect(110, 110, 5, 5), true, false},
        {"band around the object", QRect(0, 0, 500, 500), true, true},
        {"band far away", QRect(300, 300, 10, 10), false, false},
    };
    for (const auto& c : cases) {
        // Partial needs only one shared pixel, even just column 150 or row 130. Whole needs every
        // pixel of 100..150 x 100..130 inside the band.
        EXPECT_EQ(object.IntersectsRect(c.band, true), c.partial) << c.name << ", partial";
        EXPECT_EQ(object.IntersectsRect(c.band, false), c.whole) << c.name << ", whole";
    }
}

// ---------------------------------------------------------------------------
// Keyboard nudging

struct ResizeByCase {
    int dx, dy;
    bool accepted;
    QSize size;
};

TEST(TMCGraphicResizeBy, RefusesNegativeSizesAndKeepsThePosition)
{
    // 0.9 mm wide is 3.40 px: a refused resize must not snap it to 3 px.
    const ResizeByCase cases[] = {
        {-5, 0, false, {3, 20}}, {-4, 0, false, {3, 20}}, {-3, 0, true, {0, 20}},  {0, -21, false, {3, 20}},
        {0, -20, true, {3, 0}},  {0, 0, false, {3, 20}},  {5, -2, true, {8, 18}},  {2, -25, false, {3, 20}},
        {0, 1, true, {3, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ResizeBy(" << c.dx << ", " << c.dy << ")");
        FakeHost host;
        TMCGraphic object(host);
        object.SetObjectBounds(2.6L, 2.6L, 0.9L, 5.3L);
        // 2.6 mm is 9.83 px, giving 10. 0.9 mm is 3.40 px, giving 3. 5.3 mm is 20.03 px, giving
        // 20.
        ASSERT_EQ(object.BoundsRect(), QRect(10, 10, 3, 20));

        // A zero delta is refused, and so is any delta that would make a size negative. Reaching
        // exactly zero (-3 or -20) is accepted.
        EXPECT_EQ(object.ResizeBy(c.dx, c.dy), c.accepted);
        EXPECT_EQ(object.BoundsRect(), QRect(QPoint(10, 10), c.size));
        // Resizing never touches the stored position.
        EXPECT_EQ(object.LeftMM(), 2.6L);
        EXPECT_EQ(object.TopMM(), 2.6L);
        if (c.accepted) {
            // An accepted resize stores the millimetres of the new whole-pixel size.
            EXPECT_NEAR(static_cast<double>(object.WidthMM()), c.size.width() * pixelMM, 1e-12);
            EXPECT_NEAR(static_cast<double>(object.HeightMM()), c.size.height() * pixelMM, 1e-12);
        } else {
            // A refused resize keeps the millimetres exactly as they were instead of taking them
            // from pixels.
            EXPECT_EQ(object.WidthMM(), 0.9L);
            EXPECT_EQ(object.HeightMM(), 5.3L);
        }
    }
}

TEST(TMCGraphicMoveBy, ZeroDeltaChangesNothing)
{
    FakeHost host;
    TMCGraphic object(host);
    object.SetObjectBounds(10.1L, 20.2L, 15.3L, 5.5L);
    const QRect start = object.BoundsRect();
    // A zero move does not recompute the millimetres from pixels, so 10.1 and 20.2 survive
    // exactly.
    object.MoveBy(0, 0);
    EXPECT_EQ(object.LeftMM(), 10.1L);
    EXPECT_EQ(object.TopMM(), 20.2L);
    EXPECT_EQ(object.BoundsRect(), start);
}

TEST(TMCGraphicMoveBy, TakesMillimetresFromTheMovedPixels)
{
    FakeHost host;
    host.horzScroll = 30;
    host.vertScroll = 40;
    TMCGraphic object(host);
    object.SetObjectBounds(10.1L, 20.2L, 15.3L, 5.5L);  // 38.17 and 76.35 px
    ASSERT_EQ(object.BoundsRect().topLeft(), QPoint(38 - 30, 76 - 40));
    const QSize size = object.BoundsRect().size();

    // The new left is 11 px, plus the scroll of 30, which is 41 px in millimetres. The stored size
    // is untouched.
    object.MoveBy(3, -2);
    EXPECT_EQ(object.BoundsRect(), QRect(QPoint(11, 34), size));
    EXPECT_NEAR(static_cast<double>(object.LeftMM()), 41 * pixelMM, 1e-12);
    EXPECT_NEAR(static_cast<double>(object.TopMM()), 74 * pixelMM, 1e-12);
    EXPECT_EQ(object.WidthMM(), 15.3L);
    EXPECT_EQ(object.HeightMM(), 5.5L);
}

// ---------------------------------------------------------------------------
// Copying the look of another object

struct StyleCase {
    int mask;
    TPen pen;
    TBrush brush;
};

TEST(TMCGraphicApplyStyle, MaskBitsSelectTheAttributes)
{
    // The default pen is black, solid, copy mode and 1 px; the default brush is solid white.
    const TPen ownPen = {clBlack, psSolid, pmCopy, 1};
    const TBrush ownBrush = {clWhite, bsSolid};
    // Bit 1 copies the brush colour, 2 the brush style, 4 the pen colour, 8 the pen mode, 16 the
    // pen style and 32 the pen pixel width. Bit 64 copies nothing.
    const StyleCase cases[] = {
        {0, ownPen, ownBrush},
        {1, ownPen, {clBlue, bsSolid}},
        {2, ownPen, {clWhite, bsCross}},
        {4, {clRed, psSolid, pmCopy, 1}, ownBrush},
        {8, {clBlack, psSolid, pmXor, 1}, ownBrush},
        {16, {clBlack, psDot, pmCopy, 1}, ownBrush},
        {32, {clBlack, psSolid, pmCopy, 6}, ownBrush},
        {1 | 4, {clRed, psSolid, pmCopy, 1}, {clBlue, bsSolid}},
        {2 | 16 | 32, {clBlack, psDot, pmCopy, 6}, {clWhite, bsCross}},
        {63, {clRed, psDot, pmXor, 6}, {clBlue, bsCross}},
        {64, ownPen, ownBrush},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask);
        FakeHost host;
        TMCGraphic source(host);
        // 1.5 mm is 5.67 px, so the source pen is 6 px wide.
        source.SetPenWidth(1.5L);  // 5.67 px
        source.SetPen({clRed, psDot, pmXor, source.Pen().Width});
        source.SetBrush({clBlue, bsCross});
        TMCGraphic target(host);
        ASSERT_EQ(target.Pen(), ownPen);
        ASSERT_EQ(target.Brush(), ownBrush);

        EXPECT_TRUE(target.ApplyStyle(source, c.mask));
        EXPECT_EQ(target.Pen().Color, c.pen.Color);
        EXPECT_EQ(target.Pen().Style, c.pen.Style);
        EXPECT_EQ(target.Pen().Mode, c.pen.Mode);
        EXPECT_EQ(target.Pen().Width, c.pen.Width);
        EXPECT_EQ(target.Brush().Color, c.brush.Color);
        EXPECT_EQ(target.Brush().Style, c.brush.Style);
        EXPECT_EQ(target.PenWidthMM(), 0.2L);  // only the pixel width travels
    }
}

// ---------------------------------------------------------------------------
// Fitting and centring on the label

class SheetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The label size is in millimetres; the scroll offsets shift only the pixel bounds.
        host.label.Width = 60;
        host.label.Height = 40;
        host.horzScroll = 30;
        host.vertScroll = 40;
        object.SetObjectBounds(5, 5, 20, 10);
    }

    FakeHost host;
    TMCGraphic object{host};
};

TEST_F(SheetTest, FitToSheetCoversTheLabelAndReplacesGrabHandles)
{
    // The object takes the label's 60 x 40 mm at position 0. That is 227 x 151 px, placed at minus
    // the scroll.
    object.FitToSheet();
    EXPECT_EQ(object.LeftMM(), 0.0L);
    EXPECT_EQ(object.TopMM(), 0.0L);
    EXPECT_EQ(object.WidthMM(), 60.0L);
    EXPECT_EQ(object.HeightMM(), 40.0L);
    EXPECT_EQ(object.BoundsRect(), QRect(-30, -40, 227, 151));  // 226.77 and 151.18 px
    ASSERT_EQ(host.grabHandleUpdates.size(), 1u);
    EXPECT_EQ(host.grabHandleUpdates[0].object, &object);
    // The handles are updated once, after the bounds have changed.
    EXPECT_EQ(host.grabHandleUpdates[0].boundsAtCall, object.BoundsRect());
}

TEST_F(SheetTest, CenterOnSheetKeepsTheSizeAndReplacesGrabHandles)
{
    // Left is (60 - 20) / 2 = 20 mm and top is (40 - 10) / 2 = 15 mm, with the size kept.
    object.CenterOnSheet();
    EXPECT_EQ(object.LeftMM(), 20.0L);
    EXPECT_EQ(object.TopMM(), 15.0L);
    EXPECT_EQ(object.WidthMM(), 20.0L);
    EXPECT_EQ(object.HeightMM(), 10.0L);
    EXPECT_EQ(object.BoundsRect(), QRect(76 - 30, 57 - 40, 76, 38));  // 75.59, 56.69, 75.59, 37.80 px
    ASSERT_EQ(host.grabHandleUpdates.size(), 1u);
    EXPECT_EQ(host.grabHandleUpdates[0].object, &object);
    EXPECT_EQ(host.grabHandleUpdates[0].boundsAtCall, object.BoundsRect());
}

TEST_F(SheetTest, CenteringAnObjectLargerThanTheLabel)
{
    // A wider object is centred too, so its left goes negative: (60 - 80) / 2 = -10.
    object.SetObjectBounds(0, 0, 80, 50);
    object.CenterOnSheet();
    EXPECT_EQ(object.LeftMM(), -10.0L);
    EXPECT_EQ(object.TopMM(), -5.0L);
    EXPECT_EQ(object.WidthMM(), 80.0L);
}

// ---------------------------------------------------------------------------
// Drawing at a scale

class DrawToTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A white paper, so any pixel the drawing misses reads as white.
        image.fill(Qt::white);
        object.SetPen({clBlue, psSolid, pmCopy, 1});
        object.SetBrush({clRed, bsSolid});
    }

    void draw(long double scale)
    {
        QPainter painter(&image);
        // The scale is pixels per millimetre of the stored geometry, independent of zoom and
        // scroll.
        object.DrawTo(painter, scale);
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    FakeHost host;
    TMCGraphic object{host};
    QImage image{200, 200, QImage::Format_RGB32};
};

TEST_F(DrawToTest, RectangleEdgesRoundHalvesToEven)
{
    // At 5 px per mm: left 2.5 -> 2, top 7.5 -> 8, right 52.5 -> 52,
    // bottom 32.5 -> 32 (exclusive); the 0.2 mm pen is one pixel.
    object.SetObjectBounds(0.5L, 1.5L, 10, 5);
    draw(5);

    const QColor outline(Qt::blue), fill(Qt::red), paper(Qt::white);
    // Column 2 is the rounded left edge. Column 51 is the last column before the exclusive right
    // edge at 52, so it carries the outline.
    EXPECT_EQ(at(2, 20), outline);
    EXPECT_EQ(at(1, 20), paper);
    EXPECT_EQ(at(51, 20), outline);
    EXPECT_EQ(at(52, 20), paper);
    EXPECT_EQ(at(30, 8), outline);
    EXPECT_EQ(at(30, 7), paper);
    EXPECT_EQ(at(30, 31), outline);
    EXPECT_EQ(at(30, 32), paper);
    EXPECT_EQ(at(3, 9), fill);
    EXPECT_EQ(at(30, 20), fill);
    EXPECT_EQ(at(50, 30), fill);
}

TEST_F(DrawToTest, PenWidthFollowsTheScale)
{
    object.SetObjectBounds(2, 3, 5, 4);
    draw(20);  // 40..140 x 60..140, pen 0.2 mm = 4 px

    const QColor outline(Qt::blue), fill(Qt::red), paper(Qt::white);
    // The pen is four pixels wide, so columns 40 and 41 are outline, 36 lies outside and 46 is
    // already fill.
    EXPECT_EQ(at(40, 100), outline);
    EXPECT_EQ(at(41, 100), outline);
    EXPECT_EQ(at(36, 100), paper);
    EXPECT_EQ(at(46, 100), fill);
    EXPECT_EQ(at(90, 61), outline);
    EXPECT_EQ(at(90, 56), paper);
    EXPECT_EQ(at(90, 100), fill);
    EXPECT_EQ(at(145, 100), paper);
    EXPECT_EQ(object.Pen().Width, 1);  // the object's own pen is untouched
}

}  // namespace
