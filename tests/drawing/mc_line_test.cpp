/*
 * Checks TMCLine from the drag that draws it through resizing, moving, hit testing, painting,
 * printing and the shape dialog. The LineTest fixture owns a FakeHost and a line bound to it. Its
 * helpers lay the line down from a drag and run a full BeginResize, TrackResize and EndResize
 * sequence. The line keeps its ends as a direction inside a box with 5 mm margins, so most
 * expectations are traced from that direction and margin. ShapeDialogInUse installs a scripted
 * shape dialog for one scope and removes it on destruction.
 */
#include "tests/qt_printers.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_line.h"
#include "drawing/shape_properties.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"
#include "tests/drawing/object_test_support.h"

#include <gtest/gtest.h>

namespace {

// Lines on a canvas at 96 ppi and zoom 100, where 5 mm is 19 pixels and
// 10 mm 38.
class LineTest : public testing::Test {
protected:
    // The line as the drawing tool makes it from a drag.
    void drawn(QPoint from, QPoint to) { line.SetBoundsRect(QRect(from, QSize(to.x() - from.x(), to.y() - from.y()))); }
    // Start and end in their roles, not sorted by position, so a reversed line compares reversed.
    QLine ends() const { return QLine(line.StartPoint(), line.EndPoint()); }

    // Drives a whole handle drag: grab at from, track once to to, and release there.
    void resize(int handle, QPoint from, QPoint to)
    {
        line.BeginResize(from.x(), from.y(), handle);
        line.TrackResize(to.x(), to.y());
        line.EndResize(to.x(), to.y());
    }

    // The fixture's shift state starts as not held. The shift test creates its own held ShiftKey.
    ShiftKey shift{false};
    FakeHost host;
    TMCLine line{host};
};

TEST_F(LineTest, StartsUndrawnAndHollow)
{
    EXPECT_EQ(line.ObjectType(), otLine);
    EXPECT_EQ(line.DisplayName(), QStringLiteral("선"));
    EXPECT_EQ(line.Brush(), (TBrush{clWhite, bsClear}));
    EXPECT_EQ(line.LineDirection, ldNone);
    EXPECT_EQ(line.StartArrowStyle(), asNone);
    EXPECT_EQ(line.EndArrowStyle(), asNone);
    EXPECT_EQ(line.StartArrowSize(), 1.0L);
    EXPECT_EQ(line.EndArrowSize(), 1.0L);
    // With no bounds yet, even a point outside everything is a miss.
    EXPECT_FALSE(line.HitTest(-1, -1)) << "an undrawn line has no length to hit";
}

TEST_F(LineTest, ADragFromBottomRightToTopLeftRunsThatWay)
{
    // The negative-size rectangle from an up-left drag keeps (100, 100) as the start and records
    // ldRBLT.
    drawn({100, 100}, {50, 50});
    EXPECT_EQ(line.LineDirection, ldRBLT);
    EXPECT_EQ(ends(), QLine(100, 100, 50, 50));
    // The box reaches 5 mm beyond the ends; the selection is the box
    // between them.
    EXPECT_NEAR(static_cast<double>(line.LeftMM()), 50 * 25.4 / 96 - 5, 1e-12);
    EXPECT_NEAR(static_cast<double>(line.WidthMM()), 50 * 25.4 / 96 + 10, 1e-12);
    // In pixels the 5 mm margin is 19: 50 - 19 = 31, and 50 + 38 = 88.
    EXPECT_EQ(line.BoundsRect(), QRect(31, 31, 88, 88));
    EXPECT_EQ(line.GetSelectBounds(), QRect(50, 50, 50, 50));
}

// The resizes that matter: the end that did not move keeps its role, so an
// arrow's head stays where it was.
TEST_F(LineTest, AResizeThatDragsOneEndPastTheOtherMirrorsTheLine)
{
    // One resize: the drag that drew the line, the handle, where it was grabbed and released, and
    // the expected direction and start-to-end line.
    struct Case {
        const char* what;
        QPoint from, to;  // the drag that drew the line
        int handle;
        QPoint grabbed, released;
        TLineDirection direction;
        QLine ends;
    };
    // In the last two cases the line runs from (50, 100) up to (110, 60). The right handle moved
    // to x 20 crosses the left end, so the end becomes (20, 60) and the direction flips to ldRBLT.
    // Moved to x 130, the direction stays ldLBRT and only the end's x changes.
    const Case cases[] = {
        {"top-left handle past the bottom-right end", {100, 100}, {50, 50}, 1, {50, 50}, {120, 130}, ldLTRB,
         {100, 100, 120, 130}},
        {"vertical arrow, top handle up", {100, 50}, {100, 150}, 2, {100, 50}, {100, 30}, ldLTRB, {100, 30, 100, 150}},
        {"vertical arrow, top handle down, not past", {100, 50}, {100, 150}, 2, {100, 50}, {100, 120}, ldLTRB,
         {100, 120, 100, 150}},
        {"vertical arrow, top handle below the bottom end", {100, 50}, {100, 150}, 2, {100, 50}, {100, 180}, ldLBRT,
         {100, 180, 100, 150}},
        {"right handle past the left end", {50, 100}, {110, 60}, 5, {110, 80}, {20, 80}, ldRBLT, {50, 100, 20, 60}},
        {"right handle pulled further out", {50, 100}, {110, 60}, 5, {110, 80}, {130, 80}, ldLBRT, {50, 100, 130, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMCLine subject(host);
        subject.SetBoundsRect(QRect(c.from, QSize(c.to.x() - c.from.x(), c.to.y() - c.from.y())));
        subject.BeginResize(c.grabbed.x(), c.grabbed.y(), c.handle);
        subject.TrackResize(c.released.x(), c.released.y());
        subject.EndResize(c.released.x(), c.released.y());
        EXPECT_EQ(subject.LineDirection, c.direction);
        EXPECT_EQ(QLine(subject.StartPoint(), subject.EndPoint()), c.ends);
    }
    // After every EndResize no resize frame is left on screen.
    EXPECT_TRUE(host.framesOnScreen.empty());
}

TEST_F(LineTest, ResizeFramesShowTheLineBetweenTheNewEnds)
{
    drawn({100, 100}, {50, 50});
    line.BeginResize(50, 50, 1);
    // The second track is the one that draws a frame.
    line.TrackResize(110, 120);  // the first step only notes the point
    line.TrackResize(120, 130);
    ASSERT_EQ(host.framesOnScreen.size(), 1u);
    // The frame already runs from the kept start (100, 100) to the new end (120, 130), 20 x 30.
    EXPECT_EQ(host.lastFrameOutline, QRectF(100, 100, 20, 30)) << "already mirrored, from the end that stays";
    // Cancelling removes the frame and restores the original direction.
    line.CancelResize();
    EXPECT_TRUE(host.framesOnScreen.empty());
    EXPECT_EQ(line.LineDirection, ldRBLT);
}

// A line in a group scales by where its ends lie: resized alone in its
// group by the group's bottom-right handle, its start stays put.
TEST_F(LineTest, InAGroupTheEndsNotTheMarginsTakeTheirShare)
{
    drawn({100, 100}, {160, 140});
    line.SetGroupId(1);
    // The group's box is the line's selection box, so the bottom-right handle moves the end at
    // (160, 140) directly.
    line.GroupRect = line.GetSelectBounds();
    resize(8, {160, 140}, {170, 150});
    EXPECT_EQ(ends(), QLine(100, 100, 170, 150));
}

TEST_F(LineTest, ShiftKeepsADraggedEndOnOneAxis)
{
    ShiftKey held(true);
    line.DragStart = {100, 100};
    int x = 130, y = 110;
    // From (100, 100) the drop at (130, 110) is mostly horizontal, so y snaps to the start's 100.
    // The drop at (90, 160) is mostly vertical, so x snaps to 100.
    line.ConstrainSquare(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(130, 100));
    x = 90;
    y = 160;
    line.ConstrainSquare(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(100, 160));
}

TEST_F(LineTest, IsHitWithinHalfItsPenAndFourPixelsStrictlyInsideItsEnds)
{
    // A vertical line: a box 10 mm wide with both ends at x = 5 mm, from
    // (57, 57) to (57, 132); a 0.2 mm pen reaches 4 pixels.
    line.LineDirection = ldLTRB;
    // Arguments are millimetres. The 10 mm width and 5 mm margins put both ends at x 15 mm, which
    // is 57 pixels.
    line.SetObjectBounds(10, 10, 10, 30);
    ASSERT_EQ(ends(), QLine(57, 57, 57, 132));
    struct Case {
        QPoint point;
        bool hit;
    };
    // Three pixels off the line, across it or beyond an end, is a hit. Four pixels off is a miss.
    const Case cases[] = {
        {{60, 90}, true},  {{54, 90}, true},  {{61, 90}, false}, {{53, 90}, false},
        {{57, 54}, true},  {{57, 53}, false}, {{57, 135}, true}, {{57, 136}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line.HitTest(c.point.x(), c.point.y()), c.hit) << c.point.x() << ',' << c.point.y();

    // The hit margin widens to 9 pixels, so 66 hits and 67 misses.
    line.SetPenWidth(3);  // 1.5 mm more reach: 6 pixels, 10 in all
    EXPECT_TRUE(line.HitTest(66, 90));
    EXPECT_FALSE(line.HitTest(67, 90));
}

TEST_F(LineTest, ASlopingLineIsHitAlongItselfNotAcrossItsBox)
{
    // At x 150 the line is at y 130. Four pixels below is only about 3.4 pixels off the sloping
    // line, so it still hits.
    drawn({100, 100}, {200, 160});
    EXPECT_TRUE(line.HitTest(150, 130));
    EXPECT_TRUE(line.HitTest(150, 134));
    EXPECT_FALSE(line.HitTest(195, 105)) << "inside the box, far from the line";
}

TEST_F(LineTest, RubberBandsTouchTheLineOrHoldItsEnds)
{
    // Running down to the right at 45 degrees.
    drawn({100, 100}, {160, 160});
    // With true, touching the line is enough. With false, the rectangle must hold both ends, and a
    // 60-wide rectangle from x 100 stops at 159, short of the end at 160.
    EXPECT_TRUE(line.IntersectsRect(QRect(128, 128, 4, 4), true)) << "across its middle";
    EXPECT_FALSE(line.IntersectsRect(QRect(140, 128, 4, 4), true)) << "six pixels beside it";
    EXPECT_FALSE(line.IntersectsRect(QRect(150, 100, 10, 10), true)) << "a corner of its box, away from it";
    EXPECT_FALSE(line.IntersectsRect(QRect(128, 128, 4, 4), false));
    EXPECT_TRUE(line.IntersectsRect(QRect(100, 100, 61, 61), false));
    EXPECT_FALSE(line.IntersectsRect(QRect(100, 100, 60, 60), false)) << "one short on the right and bottom";
}

TEST_F(LineTest, MovesByTheDeltaAndTakesItsFrameOff)
{
    line.LineDirection = ldLTRB;
    // Fractional millimetres show whether the move adds the pixel delta in millimetres or
    // re-derives the position from rounded pixels.
    line.SetObjectBounds(10.1L, 20.3L, 30, 20);
    const QRect before = line.BoundsRect();
    const QLine endsBefore = ends();

    line.BeginMove(60, 60);
    line.TrackMove(65, 58);  // the first step only notes the point
    line.TrackMove(70, 57);
    ASSERT_EQ(host.framesOnScreen.size(), 1u);
    // The move frame is the line itself, shifted by the 10, -3 delta.
    EXPECT_EQ(host.lastFrameOutline, QRectF(QLineF(endsBefore.translated(10, -3)).p1(), QLineF(endsBefore.translated(10, -3)).p2()));
    line.EndMove(70, 57);
    EXPECT_TRUE(host.framesOnScreen.empty());
    EXPECT_EQ(line.BoundsRect(), before.translated(10, -3));
    EXPECT_EQ(line.LeftMM(), 10.1L + line.PixelsToMM(10)) << "the millimetres keep their fraction";
    EXPECT_EQ(line.TopMM(), 20.3L + line.PixelsToMM(-3));

    line.Locked = true;
    // A locked line ignores MoveBy.
    line.MoveBy(5, 5);
    EXPECT_EQ(line.BoundsRect(), before.translated(10, -3));
}

TEST_F(LineTest, ResizeByRefusesABoxBelowTenMillimetres)
{
    line.LineDirection = ldLTRB;
    // 12 mm is 45 pixels. Shrinking by 8 leaves 37 pixels, about 9.8 mm, which is refused.
    // Shrinking by 7 leaves 38 pixels, about 10.05 mm, which is accepted.
    line.SetObjectBounds(10, 10, 12, 30);  // 45 x 113 pixels
    EXPECT_FALSE(line.ResizeBy(-8, 0));
    EXPECT_FALSE(line.ResizeBy(0, -76));
    EXPECT_EQ(line.WidthMM(), 12.0L);
    EXPECT_EQ(line.HeightMM(), 30.0L);
    EXPECT_FALSE(line.ResizeBy(0, 0));
    EXPECT_TRUE(line.ResizeBy(-7, 0));
    EXPECT_EQ(line.Width(), 38);
    // After an accepted resize, the millimetre width is re-derived from the new pixel width.
    EXPECT_EQ(line.WidthMM(), line.PixelsToMM(38));
    line.Locked = true;
    EXPECT_FALSE(line.ResizeBy(5, 5));
}

TEST_F(LineTest, FitsCornerToCornerOfTheLabel)
{
    host.label.Width = 60;
    host.label.Height = 40;
    drawn({100, 100}, {50, 80});
    // The ends go to the label's corners, so the box is the 60 x 40 mm label plus 5 mm on each
    // side, and the up-left direction is kept.
    line.FitToSheet();
    EXPECT_EQ(line.LeftMM(), -5.0L);
    EXPECT_EQ(line.WidthMM(), 70.0L);
    EXPECT_EQ(line.HeightMM(), 50.0L);
    EXPECT_EQ(line.LineDirection, ldRBLT);
    // 60 mm is 227 pixels and 40 mm is 151, with the start at the bottom-right corner as before.
    EXPECT_EQ(ends(), QLine(227, 151, 0, 0));
    ASSERT_EQ(host.grabHandleUpdates.size(), 1u);
}

// ---------------------------------------------------------------------------
// Painting

TEST_F(LineTest, AnEndOfStyleTwoAndOneMillimetreIsAHeadEightPixelsLongAndFourWide)
{
    drawn({40, 50}, {140, 50});
    // Only the end gets a head, at size 1.
    line.SetArrows(asNone, asSolidArrow, 1, 1);
    const QImage canvas = PaintedCanvas(line);
    const QPoint origin(line.Left(), line.Top());
    // ArrowPoints are relative to the line's top-left. The tip is at the end, and the wings are 8
    // pixels back and 2 pixels to either side.
    EXPECT_EQ(line.ArrowPoints[0] + origin, QPoint(140, 50));
    EXPECT_EQ(line.ArrowPoints[1] + origin, QPoint(132, 48));
    EXPECT_EQ(line.ArrowPoints[2] + origin, QPoint(132, 52));
    EXPECT_EQ(At(canvas, 134, 51), QColor(Qt::black)) << "inside the filled head";
    EXPECT_EQ(At(canvas, 131, 53), QColor(Qt::white)) << "beyond a wing";
    EXPECT_EQ(At(canvas, 100, 50), QColor(Qt::black)) << "the line";
    // The row just under the shaft has no ink before the head, so the pen is one pixel wide.
    EXPECT_EQ(Count(canvas, QRect(40, 51, 90, 1), IsInk), 0) << "one pixel wide before the head";
}

TEST_F(LineTest, HeadsOfVerticalLinesOpenBackAlongTheLineEitherWay)
{
    struct Case {
        QPoint from, to;
        int wingsBelowTip;  // +8 below, -8 above
    };
    // Drawn downward, the tip is at the bottom and the wings sit 8 above it. Drawn upward, they
    // sit 8 below.
    for (const Case& c : {Case{{100, 40}, {100, 140}, -8}, Case{{100, 140}, {100, 40}, 8}}) {
        TMCLine arrow(host);
        arrow.SetBoundsRect(QRect(c.from, QSize(0, c.to.y() - c.from.y())));
        arrow.SetArrows(asNone, asSolidArrow, 1, 1);
        PaintedCanvas(arrow);
        EXPECT_EQ(arrow.ArrowPoints[1].y() - arrow.ArrowPoints[0].y(), c.wingsBelowTip) << "drawn to y " << c.to.y();
        EXPECT_EQ(arrow.ArrowPoints[2].y() - arrow.ArrowPoints[0].y(), c.wingsBelowTip);
    }
}

TEST_F(LineTest, EndStylesThreeAndFourShowOnlyTheLine)
{
    drawn({40, 40}, {200, 120});
    line.SetPenWidth(0.5L);
    const QImage plain = PaintedCanvas(line);
    // These two styles paint exactly as a plain line, while the ellipse start does change the
    // image.
    for (const std::uint8_t style : {asSolidArrow2, asDiamond}) {
        line.SetArrows(style, style, 3, 3);
        EXPECT_EQ(PaintedCanvas(line), plain) << "style " << int(style);
    }
    line.SetArrows(asEllipse, asNone, 3, 3);
    EXPECT_NE(PaintedCanvas(line), plain);
}

TEST_F(LineTest, ThumbnailsDrawTheLineWithoutHeads)
{
    line.LineDirection = ldLTRB;
    line.SetObjectBounds(5, 5, 30, 20);  // ends (10, 10) and (30, 20) mm
    QImage thumbnail = PageImage(96, 100, 60);
    {
        QPainter painter(&thumbnail);
        // The extent shows 2 pixels per millimetre here: the ends land at (20, 20) and (60, 40).
        line.DrawTo(painter, 2);
    }
    EXPECT_EQ(Extent(thumbnail, IsInk), QRect(20, 20, 40, 20)) << "the last point is left out";
    line.SetArrows(asSolidArrow, asSolidArrow, 2, 2);
    QImage arrowThumbnail = PageImage(96, 100, 60);
    {
        QPainter painter(&arrowThumbnail);
        line.DrawTo(painter, 2);
    }
    // Heads set on the line do not reach the thumbnail.
    EXPECT_EQ(arrowThumbnail, thumbnail);
}

// ---------------------------------------------------------------------------
// Printing and the property dialog

TEST_F(LineTest, PrintsALineOrAnArrowBetweenItsEndsInTheCell)
{
    struct Case {
        std::uint8_t startStyle, endStyle;
        std::int32_t kind;
    };
    // Any end style, even one at the start only, makes the record an arrow. Only no style at both
    // ends records a plain line.
    for (const Case& c : {Case{asNone, asNone, pkLine}, Case{asNone, asSolidArrow, pkArrow},
                          Case{asDiamond, asNone, pkArrow}}) {
        RecordedPage page;
        TmcCanvas canvas(page);
        line.LineDirection = ldRTLB;
        // ldRTLB puts the start at the box's right-top: (35, 25) mm inside the box.
        line.SetObjectBounds(10, 20, 30, 15);  // ends (35, 25) and (15, 30) mm
        line.SetArrows(c.startStyle, c.endStyle, 1.5L, 2);
        line.Print(canvas, 100, 50, 0, 0);
        ASSERT_EQ(page.objects.size(), 1u);
        const auto& recorded = dynamic_cast<const TmcLineObject&>(*page.objects[0]);
        EXPECT_EQ(recorded.Kind(), c.kind) << int(c.startStyle) << '/' << int(c.endStyle);
        // The 100, 50 mm cell offset is added, and the record counts hundredths of a millimetre:
        // 135 mm becomes 13500.
        EXPECT_EQ(QLine(recorded.Left, recorded.Top, recorded.Right, recorded.Bottom), QLine(13500, 7500, 11500, 8000));
        EXPECT_EQ(recorded.PenWidth, 0.2L);
        if (const auto* arrow = dynamic_cast<const TmcArrowObject*>(&recorded)) {
            EXPECT_EQ(arrow->StartStyle, c.startStyle);
            EXPECT_EQ(arrow->EndStyle, c.endStyle);
            // Arrow sizes are recorded in hundredths, so 1.5 becomes 150.
            EXPECT_EQ(arrow->StartSize.Value, 150);
            EXPECT_EQ(arrow->EndSize.Value, 200);
            EXPECT_EQ(arrow->Direction, ldRTLB);
        }
    }
}

class ShapeDialogInUse {
public:
    // The hook is global, so the destructor clears it even when an assertion ends the test early.
    explicit ShapeDialogInUse(ShapeDialogs::ShapeDialog dialog) { ShapeDialogs::SetShapeDialog(std::move(dialog)); }
    ~ShapeDialogInUse() { ShapeDialogs::SetShapeDialog(nullptr); }
};

TEST_F(LineTest, OnlyEditingAnExistingLineShowsTheShapeDialog)
{
    std::vector<ShapeProperties> shown;
    bool accept = true;
    ShapeDialogInUse dialog([&](ShapeProperties& properties) {
        shown.push_back(properties);
        properties.PenWidthMM = 0.5L;
        properties.EndArrowStyle = asArrow;
        properties.EndArrowSize = 2.5L;
        return accept;
    });
    // Just-drawn and in-place edits succeed without showing the dialog.
    EXPECT_TRUE(line.EditProperties(TEditMode::JustDrawn));
    EXPECT_TRUE(line.EditProperties(TEditMode::InPlace));
    EXPECT_TRUE(shown.empty());

    EXPECT_TRUE(line.EditProperties(TEditMode::Edit));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("선 등록정보"));
    EXPECT_TRUE(shown[0].HasArrows);
    EXPECT_FALSE(shown[0].HasCorners);
    EXPECT_EQ(line.EndArrowStyle(), asArrow);
    EXPECT_EQ(line.EndArrowSize(), 2.5L);
    EXPECT_EQ(line.PenWidthMM(), 0.5L);
    // 0.5 mm at 96 ppi is about 1.9 pixels, which becomes a pen 2 pixels wide.
    EXPECT_EQ(line.Pen().Width, 2);
    EXPECT_EQ(host.modifiedCalls, std::vector<bool>{true});

    accept = false;  // Cancel changes nothing, and the line stays
    EXPECT_TRUE(line.EditProperties(TEditMode::Edit));
    // The caption changes because the first edit gave the line an end arrow.
    EXPECT_EQ(shown[1].Caption, QStringLiteral("화살표 등록정보"));
    EXPECT_EQ(line.PenWidthMM(), 0.5L);
    // A cancelled edit still returns true but reports no further modification.
    EXPECT_EQ(host.modifiedCalls.size(), 1u);
}

}  // namespace
