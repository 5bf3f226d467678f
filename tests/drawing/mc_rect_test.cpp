/*
 * Checks rectangles and ellipses, starting from the pixel geometry. OutlineBox and FigureFrame are
 * tested on their own. The FigureTest fixture then puts a TMCRect and a TMCEllipse on a fake host
 * and checks their defaults, painting, hit tests, rubber-band tests, thumbnails, printing to a
 * recorded page and the shape properties dialog. The printing and dialog tests install one hook
 * through the static ShapeDialogs::SetShapeDialog, which serves both figures, and clear it with
 * nullptr at the end.
 */
#include "tests/qt_printers.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_ellipse.h"
#include "drawing/mc_rect.h"
#include "drawing/shape_outline.h"
#include "drawing/shape_properties.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"
#include "tests/drawing/object_test_support.h"

#include <gtest/gtest.h>

namespace {

// Turns edge coordinates into a QRect whose right and bottom are exclusive: edges(1, 1, 49, 29) is
// QRect(1, 1, 48, 28), whose right() is 48.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

TEST(OutlineBox, KeepsTheWholeOutlineInsideTheControl)
{
    struct Case {
        int pen;
        QRect box;
    };
    // Left and top move in by half the pen rounded down, right and bottom by half of one less: a
    // 3-pixel pen gives 1 and 1, a 4-pixel pen 2 and 1, so in each case the pen stays within the
    // 50 x 30 control.
    const Case cases[] = {
        {0, edges(0, 0, 50, 30)},
        {1, edges(0, 0, 50, 30)},
        {2, edges(1, 1, 50, 30)},
        {3, edges(1, 1, 49, 29)},
        {4, edges(2, 2, 49, 29)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutlineBox(QSize(50, 30), c.pen), c.box) << c.pen << " px pen";
}

TEST(FigureFrame, RoundsTheCornersByTheCornerEllipse)
{
    const QRect box(0, 0, 60, 40);
    // At (0.5, 0.5) the square frame includes the corner point, while a 16 x 16 corner ellipse
    // cuts it off.
    EXPECT_TRUE(FigureFrame(FigureKind::Rectangle, box).contains(QPointF(0.5, 0.5)));
    EXPECT_FALSE(FigureFrame(FigureKind::RoundRect, box, QSize(16, 16)).contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(FigureFrame(FigureKind::RoundRect, box, QSize(16, 0)).contains(QPointF(0.5, 0.5)))
        << "a corner ellipse of no height leaves the corners square";
    // The ellipse's frame ends at 59 x 39, on the last pixel column and row of the 60 x 40 box,
    // not past it.
    EXPECT_EQ(FigureFrame(FigureKind::Ellipse, box).boundingRect(), QRectF(0, 0, 59, 39));
}

// Rectangles and ellipses on a canvas at 96 ppi and zoom 100, the control
// at (100, 100), 60 x 40 pixels.
class FigureTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The host label gets the same 60 x 40; the printing tests below read it in millimetres,
        // with a print offset of 100 plus 60 giving the clip's right edge of 160.
        host.label.Width = 60;
        host.label.Height = 40;
        rect.SetBoundsRect(QRect(100, 100, 60, 40));
        ellipse.SetBoundsRect(QRect(100, 100, 60, 40));
    }

    FakeHost host;
    TMCRect rect{host};
    TMCEllipse ellipse{host};
};

TEST_F(FigureTest, StartHollowUnderTheirNames)
{
    EXPECT_EQ(rect.ObjectType(), otRect);
    EXPECT_EQ(rect.DisplayName(), QStringLiteral("사각형"));
    // Both figures start with a clear brush, so they stay hollow until a brush is set.
    EXPECT_EQ(rect.Brush().Style, bsClear);
    EXPECT_TRUE(rect.SquareCorners());
    EXPECT_EQ(ellipse.ObjectType(), otEllipse);
    EXPECT_EQ(ellipse.DisplayName(), QStringLiteral("원"));
    EXPECT_EQ(ellipse.Brush().Style, bsClear);
}

TEST_F(FigureTest, AThreePixelPenDrawsTheOutlineJustInsideTheControl)
{
    rect.SetBoundsRect(QRect(20, 20, 50, 30));
    // 0.8 mm at 96 ppi is 0.8 / 25.4 * 96 = 3.02 pixels, stored as 3.
    rect.SetPenWidth(0.8L);  // 3 pixels
    ASSERT_EQ(rect.Pen().Width, 3);
    const QImage canvas = PaintedCanvas(rect, QSize(100, 80));
    // The ink's outer edge matches the control exactly, so the 3-pixel pen covers columns 20 to 22
    // and no more.
    EXPECT_EQ(Extent(canvas, IsInk), QRect(20, 20, 50, 30));
    EXPECT_EQ(At(canvas, 22, 35), QColor(Qt::black)) << "three pixels of pen";
    EXPECT_EQ(At(canvas, 23, 35), QColor(Qt::white)) << "hollow inside";
}

TEST_F(FigureTest, HollowFiguresAreHitNearTheirOutlineFilledOnesAnywhere)
{
    struct Case {
        QPoint point;
        bool rectHit, ellipseHit;
    };
    // The box covers x 100 to 159 and y 100 to 139; a hollow figure is hit up to 4 pixels on
    // either side of those outline pixels.
    const Case cases[] = {
        {{96, 120}, true, true},     // 4 pixels left of the left edge
        {{95, 120}, false, false},   // 5 pixels
        {{163, 120}, true, true},    // the right edge is left out: 4 pixels past the last column
        {{164, 120}, false, false},
        {{103, 120}, true, true},    // 4 pixels inside
        {{104, 120}, false, false},  // deeper
        {{130, 97}, true, true},     // above the top middle
        {{97, 97}, true, false},     // the box's corner lies outside the ellipse
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.HitTest(c.point.x(), c.point.y()), c.rectHit) << "rectangle " << c.point.x() << ',' << c.point.y();
        EXPECT_EQ(ellipse.HitTest(c.point.x(), c.point.y()), c.ellipseHit)
            << "ellipse " << c.point.x() << ',' << c.point.y();
    }
    // The centre (130, 120) is far from the outline, so hollow figures miss it until a brush is
    // set; the hatched bsDiagCross brush counts as filled just as bsSolid does.
    EXPECT_FALSE(rect.HitTest(130, 120));
    EXPECT_FALSE(ellipse.HitTest(130, 120));
    rect.SetBrush({clRed, bsSolid});
    ellipse.SetBrush({clRed, bsDiagCross});
    EXPECT_TRUE(rect.HitTest(130, 120));
    EXPECT_TRUE(ellipse.HitTest(130, 120));
}

TEST_F(FigureTest, RoundCornersAreMissedOutsideTheirCurve)
{
    rect.RoundWidth = rect.RoundHeight = 5;  // a corner ellipse of 38 pixels
    // (97, 97) lies outside the rounded corner, while the straight top and left sides are still
    // hit within the 4-pixel margin.
    EXPECT_FALSE(rect.HitTest(97, 97));
    EXPECT_TRUE(rect.HitTest(130, 97));
    EXPECT_TRUE(rect.HitTest(100, 120));
}

TEST_F(FigureTest, RubberBandsTouchTheCurveOfRoundFiguresAndTheBoxOfSquareOnes)
{
    const QRect atCorner(98, 98, 4, 4);  // overlaps the box at its corner pixel
    const QRect atSide(120, 95, 5, 8);
    rect.RoundWidth = rect.RoundHeight = 5;
    // With round corners the band at the corner misses the curve, while the band over the top side
    // crosses the outline.
    EXPECT_FALSE(rect.IntersectsRect(atCorner, true));
    EXPECT_TRUE(rect.IntersectsRect(atSide, true));
    EXPECT_FALSE(ellipse.IntersectsRect(atCorner, true));
    EXPECT_TRUE(ellipse.IntersectsRect(atSide, true));
    // Without Partial the band must hold the box and one pixel more.
    for (const TMCGraphic* figure : {static_cast<const TMCGraphic*>(&rect), static_cast<const TMCGraphic*>(&ellipse)}) {
        EXPECT_TRUE(figure->IntersectsRect(QRect(100, 100, 61, 41), false));
        EXPECT_FALSE(figure->IntersectsRect(QRect(100, 100, 60, 40), false));
    }
    // Radii of 0 make the rectangle square again, so the corner band now touches its box.
    rect.RoundWidth = rect.RoundHeight = 0;
    EXPECT_TRUE(rect.IntersectsRect(atCorner, true));
}

TEST_F(FigureTest, RoundCornersShowOnScreen)
{
    rect.SetBrush({clRed, bsSolid});
    // With square corners the corner pixel is black outline.
    EXPECT_EQ(At(PaintedCanvas(rect), 100, 100), QColor(Qt::black));
    rect.RoundWidth = rect.RoundHeight = 2;  // a 16-pixel corner ellipse
    const QImage canvas = PaintedCanvas(rect);
    // With a 16-pixel corner ellipse the corner pixels stay white page, the top middle still
    // carries the outline and an inner point shows the red brush.
    EXPECT_EQ(At(canvas, 100, 100), QColor(Qt::white));
    EXPECT_EQ(At(canvas, 101, 101), QColor(Qt::white));
    EXPECT_EQ(At(canvas, 130, 100), QColor(Qt::black));
    EXPECT_EQ(At(canvas, 105, 105), QColor(Qt::red));
}

TEST_F(FigureTest, EllipsesFillTheirBox)
{
    ellipse.SetBrush({clRed, bsSolid});
    const QImage canvas = PaintedCanvas(ellipse);
    EXPECT_EQ(Extent(canvas, IsInk), QRect(100, 100, 60, 40));
    EXPECT_EQ(At(canvas, 101, 101), QColor(Qt::white));
    EXPECT_EQ(At(canvas, 130, 120), QColor(Qt::red));
}

TEST_F(FigureTest, ThumbnailsDrawAtTheScale)
{
    // Bounds are in millimetres and DrawTo scales them by 1.5: vertically 5 * 1.5 = 7.5 rounds to
    // 8 and 25 * 1.5 = 37.5 rounds to 38, giving the 30-pixel height.
    rect.SetObjectBounds(5, 5, 30, 20);
    rect.RoundWidth = 2;
    rect.RoundHeight = 2;
    ellipse.SetObjectBounds(5, 5, 30, 20);
    for (const TMCGraphic* figure : {static_cast<const TMCGraphic*>(&rect), static_cast<const TMCGraphic*>(&ellipse)}) {
        QImage thumbnail = PageImage(96, 100, 60);
        QPainter painter(&thumbnail);
        figure->DrawTo(painter, 1.5L);
        painter.end();
        // 7.5 and 52.5 pixels round to the even 8 and 52.
        EXPECT_EQ(Extent(thumbnail, IsInk), QRect(8, 8, 44, 30)) << figure->DisplayName().toStdString();
        // Both figures leave (8, 8) white: the rectangle through its 2 mm radii, the ellipse
        // through its curve.
        EXPECT_EQ(At(thumbnail, 8, 8), QColor(Qt::white)) << "a round corner";
    }
}

// Only both radii 0 give square corners: a single radius is enough for a
// round rectangle, and it prints with the corners the screen shows.
TEST_F(FigureTest, RectanglesPrintSquareOrRoundAndTheirDialogNamesThem)
{
    struct Case {
        long double roundWidth, roundHeight;
        std::int32_t kind;
        std::int32_t cornerWidth, cornerHeight;  // the corner ellipse, hundredths
        const char* caption;
    };
    // Printing turns round as soon as one radius is set, but the dialog caption changes only when
    // both are set. The corner ellipse is twice each radius in hundredths of a millimetre: 2 mm
    // gives 400 and 1.5 mm gives 300.
    const Case cases[] = {
        {0, 0, pkRectangle, 0, 0, "사각형 등록정보"},
        {2, 0, pkRoundRect, 400, 0, "사각형 등록정보"},
        {0, 1.5L, pkRoundRect, 0, 300, "사각형 등록정보"},
        {2, 2, pkRoundRect, 400, 400, "둥근사각형 등록정보"},
    };
    QString caption;
    // The hook records the caption and returns false, so EditProperties below changes nothing and
    // the radii stay as each case sets them.
    ShapeDialogs::SetShapeDialog([&](ShapeProperties& properties) {
        caption = properties.Caption;
        return false;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roundWidth << " x " << c.roundHeight);
        rect.RoundWidth = c.roundWidth;
        rect.RoundHeight = c.roundHeight;
        // Bounds at 10, 20 mm printed at offset 100, 50 land at 110 and 70 mm, recorded in
        // hundredths as 11000 and 7000, with 3000 x 1500 for the 30 x 15 size.
        rect.SetObjectBounds(10, 20, 30, 15);
        RecordedPage page;
        TmcCanvas canvas(page);
        rect.Print(canvas, 100, 50, 0, 0);
        ASSERT_EQ(page.objects.size(), 1u);
        // A reference dynamic_cast throws std::bad_cast if the recorded object is not a
        // TmcSimpleShape, which fails the test.
        const auto& shape = dynamic_cast<const TmcSimpleShape&>(*page.objects[0]);
        EXPECT_EQ(shape.Kind(), c.kind);
        EXPECT_EQ(QRect(shape.Left, shape.Top, shape.Right - shape.Left, shape.Bottom - shape.Top),
                  QRect(11000, 7000, 3000, 1500));
        EXPECT_EQ(shape.Brush.Style, bsClear);
        // The clip runs from the print offset to the offset plus the 60 x 40 mm label: 100 to 160
        // across and 50 to 90 down.
        EXPECT_EQ(shape.LabelClip, (TmcClipRec{0, 100, 50, 160, 90, 0, 0}));
        EXPECT_FALSE(shape.GuideOnly);
        // Only a round rectangle carries corner sizes; for square corners the cast gives null and
        // they go unchecked.
        if (const auto* round = dynamic_cast<const TmcRoundRectShape*>(&shape)) {
            EXPECT_EQ(round->CornerWidth, c.cornerWidth);
            EXPECT_EQ(round->CornerHeight, c.cornerHeight);
        }
        rect.EditProperties(TEditMode::Edit);
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    }
    // Clearing the hook keeps later tests from calling this lambda, which refers to this test's
    // local caption.
    ShapeDialogs::SetShapeDialog(nullptr);
}

TEST_F(FigureTest, EllipsesPrintAsEllipsesInTheCell)
{
    RecordedPage page;
    TmcCanvas canvas(page);
    ellipse.SetObjectBounds(10, 20, 30, 15);
    ellipse.Print(canvas, 100, 50, 0.5L, 0);
    const auto* shape = page.Only<TmcEllipseShape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(QRect(shape->Left, shape->Top, shape->Right - shape->Left, shape->Bottom - shape->Top),
              QRect(11000, 7000, 3000, 1500));
    EXPECT_EQ(shape->LabelClip, (TmcClipRec{0, 99.5L, 50, 160.5L, 90, 0, 0}));
    EXPECT_FALSE(shape->GuideOnly);
}

TEST_F(FigureTest, TheShapeDialogEditsTheLookAndTheCorners)
{
    std::vector<ShapeProperties> shown;
    ShapeDialogs::SetShapeDialog([&](ShapeProperties& properties) {
        shown.push_back(properties);
        properties.Brush = {clYellow, bsSolid};
        properties.Pen = {clBlue, psDash, pmCopy, 1};
        properties.PenWidthMM = 0.8L;
        properties.MatchBrushColor = true;
        properties.RoundWidth = 3;
        properties.RoundHeight = 1;
        return true;
    });
    EXPECT_TRUE(rect.EditProperties(TEditMode::JustDrawn));
    EXPECT_TRUE(shown.empty()) << "a new shape opens no dialog";
    EXPECT_TRUE(rect.EditProperties(TEditMode::Edit));
    EXPECT_TRUE(ellipse.EditProperties(TEditMode::Edit));
    ShapeDialogs::SetShapeDialog(nullptr);

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].HasCorners);
    EXPECT_FALSE(shown[0].HasArrows);
    // The dialog is shown the rectangle's defaults: a 0.2 mm pen and a clear brush.
    EXPECT_EQ(shown[0].PenWidthMM, 0.2L);
    EXPECT_EQ(shown[0].Brush.Style, bsClear);
    EXPECT_EQ(rect.Brush(), (TBrush{clYellow, bsSolid}));
    EXPECT_EQ(rect.Pen().Style, psDash);
    // The pen's pixel width follows PenWidthMM, with 0.8 mm giving 3, not the width of 1 in the
    // Pen the hook set.
    EXPECT_EQ(rect.Pen().Width, 3);
    EXPECT_EQ(rect.PenWidthMM(), 0.8L);
    EXPECT_TRUE(rect.MatchBrushColor);
    EXPECT_EQ(rect.RoundWidth, 3.0L);
    EXPECT_EQ(rect.RoundHeight, 1.0L);

    EXPECT_EQ(shown[1].Caption, QStringLiteral("원 등록정보"));
    EXPECT_FALSE(shown[1].HasCorners);
    EXPECT_EQ(ellipse.Brush(), (TBrush{clYellow, bsSolid}));
    // Each accepted edit reports one modification to the host, with true.
    EXPECT_EQ(host.modifiedCalls, (std::vector<bool>{true, true}));

    // Nothing registered: nothing shown, nothing changed, the shape stays.
    EXPECT_TRUE(ellipse.EditProperties(TEditMode::Edit));
    EXPECT_EQ(host.modifiedCalls.size(), 2u);
}

}  // namespace
