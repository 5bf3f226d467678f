/*
 * Draws a straight line whose box reaches endInsetMM beyond its ends on every side, so the ends
 * always come from the box, LineDirection and that inset. SetBoundsRect takes the rectangle
 * spanned by the ends and widens it by the inset; StartPoint, EndPoint, GetSelectBounds and
 * innerBox shrink it back. Moves, resizes and nudges work on that inner span, a finished resize
 * recomputes the direction from it, and hit tests measure the distance to the segment itself.
 */
#include "mc_line.h"

#include "line_geometry.h"
#include "mc_canvas.h"
#include "shape_outline.h"
#include "shape_paint.h"
#include "shape_properties.h"

#include "platform/keyboard_state.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// How far the ends sit inside the line's box, millimetres.
constexpr long double endInsetMM = 5;
// Half the width of the band round a line that a rubber band must touch.
constexpr int bandReach = 2;

// Right and bottom are exclusive: the width is right - left, like GroupRect's x + width edge.
QRect fromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

TMCLine::TMCLine(TMCGraphicHost& designer) : TMCGraphic(designer)
{
    setObjectType(otLine);
    setDisplayName(QStringLiteral("선"));
    SetBrush({clWhite, bsClear});
}

void TMCLine::SetArrows(std::uint8_t startStyle, std::uint8_t endStyle, long double startSize, long double endSize)
{
    startArrowStyle_ = startStyle;
    endArrowStyle_ = endStyle;
    startArrowSize_ = startSize;
    endArrowSize_ = endSize;
    Invalidate();
}

QPoint TMCLine::StartPoint() const
{
    // LineEndsInBox gives the ends relative to the box; adding the control's top-left makes them
    // canvas client pixels.
    const auto ends = LineEndsInBox(LineDirection, Width(), Height(), MMToPixels(endInsetMM));
    return QPoint(Left() + ends.StartX, Top() + ends.StartY);
}

QPoint TMCLine::EndPoint() const
{
    const auto ends = LineEndsInBox(LineDirection, Width(), Height(), MMToPixels(endInsetMM));
    return QPoint(Left() + ends.EndX, Top() + ends.EndY);
}

QRect TMCLine::innerBox(const QRect& box) const
{
    // The span of the ends: the box shrunk by the inset on each side. With an inset of 19 pixels,
    // a 100x60 box at (0,0) gives a 62x22 span at (19,19).
    const int inset = MMToPixels(endInsetMM);
    return fromEdges(box.x() + inset, box.y() + inset, box.x() + box.width() - inset, box.y() + box.height() - inset);
}

void TMCLine::Paint(QPainter& painter) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    SelectShapeLook(device, Pen(), Brush(), Pen().Width);
    const QPoint origin(Left(), Top());
    // The painter's origin is the object's top-left, so the ends go back to local pixels.
    const QPoint start = StartPoint() - origin;
    const QPoint end = EndPoint() - origin;
    device.Line(start, end);
    DrawArrowHeads(device, start, end, LineDirection, {startArrowStyle_, MMToPixels(startArrowSize_)},
                   {endArrowStyle_, MMToPixels(endArrowSize_)}, ArrowPoints);
    painter.restore();
}

void TMCLine::DrawTo(QPainter& painter, long double scale) const
{
    // The ends and pen width are worked in millimetres and each coordinate scaled and rounded on
    // its own, so the thumbnail does not depend on the screen bounds.
    const auto ends = LineEndsInBox(LineDirection, WidthMM(), HeightMM(), endInsetMM);
    const auto scaled = [scale](long double mm) { return platform::roundHalfEvenToInt(scale * mm); };
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    SelectShapeLook(device, Pen(), Brush(), scaled(PenWidthMM()));
    device.Line(QPoint(scaled(LeftMM() + ends.StartX), scaled(TopMM() + ends.StartY)),
                QPoint(scaled(LeftMM() + ends.EndX), scaled(TopMM() + ends.EndY)));
    painter.restore();
}

void TMCLine::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                    long double clipAdjustY) const
{
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    const TmcCellClip clip = CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY);
    const auto ends = LineEndsInBox(LineDirection, WidthMM(), HeightMM(), endInsetMM);
    // Page millimetres: the cell's offset, plus the object's position, plus each end's place in
    // its box.
    const long double x = offsetX + LeftMM(), y = offsetY + TopMM();
    const TmcUnitsRect points{muMM, x + ends.StartX, y + ends.StartY, x + ends.EndX, y + ends.EndY};
    if (!HasArrows()) {
        canvas.ClippedLine(points, clip);
        return;
    }
    canvas.ClippedArrow(points, {startArrowStyle_, startArrowSize_}, {endArrowStyle_, endArrowSize_}, LineDirection,
                        clip);
}

bool TMCLine::HitTest(int x, int y) const
{
    const QPoint start = StartPoint(), end = EndPoint();
    // A line with both ends on one pixel is never hit.
    if (start == end)
        return false;
    // Half the pen width in pixels plus 4; both the box test and the distance test use it.
    const int reach = MMToPixels(PenWidthMM() / 2) + 4;
    if (x <= std::min(start.x(), end.x()) - reach || x >= std::max(start.x(), end.x()) + reach ||
        y <= std::min(start.y(), end.y()) - reach || y >= std::max(start.y(), end.y()) + reach)
        return false;
    const long double dx = end.x() - start.x(), dy = end.y() - start.y();
    // The cross product over the length is the perpendicular distance: for ends (0,0) and (100,0)
    // with reach 4, the point (50,3) gives 300/100 = 3 and hits.
    const long double cross = dx * (y - start.y()) - dy * (x - start.x());
    return std::fabs(cross) / std::hypot(dx, dy) <= reach;
}

void TMCLine::SetBoundsRect(QRect rect)
{
    // Set only once, from the drag's raw corners before normalising, so the sense of the first
    // drag picks the direction; later calls keep it.
    if (LineDirection == ldNone)
        LineDirection = LineDirectionOfDrag(rect.topLeft(), QPoint(rect.x() + rect.width(), rect.y() + rect.height()));
    rect = NormalizeRect(rect);
    // The rectangle is taken as the ends' span; adding the scroll position makes it
    // canvas-absolute before the inset widens it on each side.
    SetObjectBounds(PixelsToMM(Designer().HorzScrollPos() + rect.x()) - endInsetMM,
                    PixelsToMM(Designer().VertScrollPos() + rect.y()) - endInsetMM,
                    PixelsToMM(rect.width()) + 2 * endInsetMM, PixelsToMM(rect.height()) + 2 * endInsetMM);
}

QRect TMCLine::GetSelectBounds() const
{
    const int inset = MMToPixels(endInsetMM);
    const int insets = MMToPixels(2 * endInsetMM);
    return QRect(Left() + inset, Top() + inset, Width() - insets, Height() - insets);
}

void TMCLine::DrawDragFrame(QRect rect)
{
    // The frame's edges come as the gesture made them: a side dragged past
    // the other shows the line already mirrored.
    const auto ends = LineEndsInBox(LineDirection, rect.width(), rect.height(), MMToPixels(endInsetMM));
    QPainterPath path;
    path.moveTo(rect.x() + ends.StartX, rect.y() + ends.StartY);
    path.lineTo(rect.x() + ends.EndX, rect.y() + ends.EndY);
    Designer().ToggleDragFrame(path);
}

void TMCLine::EndMove(int x, int y)
{
    if (Locked)
        return;
    if (!NoFrameShown)
        DrawDragFrame(offsetBounds(DragLast - DragStart));
    NoFrameShown = true;
    MoveBy(x - DragStart.x(), y - DragStart.y());
}

void TMCLine::MoveBy(int dx, int dy)
{
    if (Locked || (dx == 0 && dy == 0))
        return;
    // The millimetres move by the delta, not to the rounded new position,
    // and the control by exactly the delta.
    const QRect moved = BoundsRect().translated(dx, dy);
    SetObjectBounds(LeftMM() + PixelsToMM(dx), TopMM() + PixelsToMM(dy), WidthMM(), HeightMM());
    SetControlBounds(moved);
}

void TMCLine::ConstrainSquare(int& x, int& y) const
{
    if (!platform::KeyboardState::shiftHeld())
        return;
    // With Shift the axis the pointer moved less along snaps back to the press, leaving the line
    // level or upright: a move of 30 across and 10 down keeps only the 30; equal moves snap y.
    if (std::abs(x - DragStart.x()) < std::abs(y - DragStart.y()))
        x = DragStart.x();
    else
        y = DragStart.y();
}

void TMCLine::BeginResize(int x, int y, int handle)
{
    TMCGraphic::BeginResize(x, y, handle);
    // The base sets the gesture up first; a locked line goes no further.
    if (Locked)
        return;
    // A line scales in its group by where its ends lie, not its margins.
    ResizeFactors = resizeFactorsFor(innerBox(BoundsRect()));
}

void TMCLine::EndResize(int x, int y)
{
    if (Locked)
        return;
    if (!NoFrameShown)
        DrawDragFrame(resizedBounds(DragLast));
    if (ResizeHandle != 0) {
        // The edges may have crossed, so the spans' sizes can be negative; the direction is
        // recomputed from them, and SetBoundsRect then normalises the rectangle while keeping that
        // direction.
        const QRect before = innerBox(BoundsRect());
        const QRect after = innerBox(resizedBounds(resizeTarget(x, y)));
        LineDirection = LineDirectionAfterResize(LineDirection, before.size(), after.size());
        SetBoundsRect(after);
    }
    NoFrameShown = true;
}

bool TMCLine::IntersectsRect(QRect band, bool partial) const
{
    band = NormalizeRect(band);
    if (partial) {
        // A band round the line, as wide on every slope.
        QPainterPath line;
        line.moveTo(StartPoint());
        line.lineTo(EndPoint());
        QPainterPathStroker stroker;
        // Twice bandReach wide with square caps, so a band within 2 pixels of the line, past its
        // ends as well, touches it.
        stroker.setWidth(2 * bandReach);
        stroker.setCapStyle(Qt::SquareCap);
        return AreaTouches(stroker.createStroke(line), band);
    }
    const QRect select = GetSelectBounds();
    // Negative sizes count as 0 and one pixel is added, so a level or upright line still has an
    // area that must lie wholly inside the band.
    const QRect own(select.x(), select.y(), std::max(0, select.width()) + 1, std::max(0, select.height()) + 1);
    return own.intersected(band) == own;
}

bool TMCLine::ResizeBy(int dx, int dy)
{
    if (Locked || (dx == 0 && dy == 0))
        return false;
    // The box may not shrink below twice the inset, which would leave the ends' span negative.
    const int smallest = MMToPixels(2 * endInsetMM);
    if (Width() + dx < smallest || Height() + dy < smallest)
        return false;
    return TMCGraphic::ResizeBy(dx, dy);
}

void TMCLine::FitToSheet()
{
    const LabelShape label = Designer().GetLabelShape();
    // The box sits an inset beyond the label on every side, so the ends' span covers the label;
    // the direction stays.
    SetObjectBounds(-endInsetMM, -endInsetMM, label.Width + 2 * endInsetMM, label.Height + 2 * endInsetMM);
    Designer().UpdateGrabHandles(*this);
}

bool TMCLine::EditProperties(TEditMode mode)
{
    // Only Edit shows the dialog; a just-drawn or in-place line is kept, and a cancelled dialog
    // also returns true.
    if (mode != TEditMode::Edit)
        return true;
    ShapeProperties properties =
        ShapePropertiesOf(*this, PropertyCaption(HasArrows() ? QStringLiteral("화살표") : DisplayName()));
    // Set for every line, whether or not it has arrow heads.
    properties.HasArrows = true;
    properties.StartArrowStyle = startArrowStyle_;
    properties.EndArrowStyle = endArrowStyle_;
    properties.StartArrowSize = startArrowSize_;
    properties.EndArrowSize = endArrowSize_;
    if (ShapeDialogs::EditShape(properties)) {
        SetArrows(properties.StartArrowStyle, properties.EndArrowStyle, properties.StartArrowSize,
                  properties.EndArrowSize);
        ApplyShapeLook(*this, properties);
    }
    return true;
}
