/*
 * Base drawing object for the label designer. It keeps each object's position, size and pen width
 * in millimetres and mirrors them as the pixel rectangle bounds_ at the current zoom and scroll,
 * asking the host to repaint after changes. Ruler-unit setters convert to millimetres first, and
 * UpdateBounds rebuilds pixels from millimetres, while SetBoundsRect, MoveBy and ResizeBy convert
 * pixels back. Moves and resizes follow a Begin, Track, then End or Cancel sequence that shares
 * DragStart, DragLast and NoFrameShown. The drag frame toggles, so it must be drawn again to erase
 * it. Printing and scaled drawing work from millimetres, not bounds_.
 */
#include "mc_graphic.h"

#include "mc_canvas.h"

#include "platform/keyboard_state.h"
#include "platform/rounding.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace {

// A rectangle from its four edges, right and bottom exclusive.
QRect fromEdges(int left, int top, int right, int bottom)
{
    // Width and height are right minus left, so fromEdges(10, 5, 30, 25) gives QRect(10, 5, 20,
    // 20).
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

QRect NormalizeRect(QRect rect)
{
    // A rectangle dragged leftwards has a negative width: x 50 and width -20 give left 50 and
    // right 30, which are swapped to left 30, right 50.
    int left = rect.x(), right = rect.x() + rect.width();
    int top = rect.y(), bottom = rect.y() + rect.height();
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return fromEdges(left, top, right, bottom);
}

TMCGraphic::TMCGraphic(TMCGraphicHost& designer) : designer_(designer), rulerUnit_(designer.GetRulerUnit())
{
    LayerId = designer.CurrentLoadLayer();
    // SetPenWidth also fills pen_.Width in pixels from the zoom in effect.
    SetPenWidth(0.2L);
    // Nothing is on the screen yet; ending or cancelling a gesture that never
    // began (a locked object among the dragged ones) must not toggle a frame.
    NoFrameShown = true;
}

int TMCGraphic::MMToPixels(long double mm) const
{
    return mmToScreenPixels(mm, zoom_);
}

long double TMCGraphic::PixelsToMM(int pixels) const
{
    return screenPixelsToMM(pixels, zoom_);
}

void TMCGraphic::SetPenWidth(long double mm)
{
    // The millimetre width is the lasting value; pen_.Width derives from it and is recomputed by
    // UpdateBounds when the zoom changes.
    penWidthMM_ = mm;
    pen_.Width = MMToPixels(mm);
}

long double TMCGraphic::ObjectLeft() const
{
    // Reads convert to the host's current ruler unit on every call, not to rulerUnit_.
    return mmToRulerUnit(leftMM_, designer_.GetRulerUnit());
}

long double TMCGraphic::ObjectTop() const
{
    return mmToRulerUnit(topMM_, designer_.GetRulerUnit());
}

long double TMCGraphic::ObjectWidth() const
{
    return mmToRulerUnit(widthMM_, designer_.GetRulerUnit());
}

long double TMCGraphic::ObjectHeight() const
{
    return mmToRulerUnit(heightMM_, designer_.GetRulerUnit());
}

long double TMCGraphic::PenWidth() const
{
    return mmToRulerUnit(penWidthMM_, designer_.GetRulerUnit());
}

void TMCGraphic::SetObjectLeft(long double value)
{
    leftMM_ = rulerUnitToMM(value, designer_.GetRulerUnit());
    // The screen position is the zoomed millimetre position less the scroll offset, so bounds_ is
    // in view coordinates.
    bounds_.moveLeft(MMToPixels(leftMM_) - designer_.HorzScrollPos());
    Invalidate();
}

void TMCGraphic::SetObjectTop(long double value)
{
    topMM_ = rulerUnitToMM(value, designer_.GetRulerUnit());
    bounds_.moveTop(MMToPixels(topMM_) - designer_.VertScrollPos());
    Invalidate();
}

void TMCGraphic::SetObjectWidth(long double value)
{
    widthMM_ = rulerUnitToMM(value, designer_.GetRulerUnit());
    // Width is rounded on its own, matching UpdateBounds.
    bounds_.setWidth(MMToPixels(widthMM_));
    Invalidate();
}

void TMCGraphic::SetObjectHeight(long double value)
{
    heightMM_ = rulerUnitToMM(value, designer_.GetRulerUnit());
    bounds_.setHeight(MMToPixels(heightMM_));
    Invalidate();
}

void TMCGraphic::SetPenWidthView(long double value)
{
    SetPenWidth(rulerUnitToMM(value, designer_.GetRulerUnit()));
    Invalidate();
}

void TMCGraphic::SetZoom(int zoom)
{
    // The millimetre values stay as they are; bounds_ and the pixel pen width are rebuilt from
    // them.
    zoom_ = zoom;
    UpdateBounds();
}

void TMCGraphic::SetRulerUnit(TRulerUnit unit)
{
    if (unit == rulerUnit_)
        return;
    // The getters and setters in this file read the host's unit; this setter just records the unit
    // and repaints.
    rulerUnit_ = unit;
    Invalidate();
}

void TMCGraphic::SetPen(const TPen& pen)
{
    pen_ = pen;
    // Pen and brush changes both go through StyleChanged, which here just repaints.
    StyleChanged();
}

void TMCGraphic::SetBrush(const TBrush& brush)
{
    brush_ = brush;
    StyleChanged();
}

void TMCGraphic::StyleChanged()
{
    Invalidate();
}

void TMCGraphic::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    Invalidate();
}

void TMCGraphic::Invalidate()
{
    designer_.InvalidateObject(*this);
}

bool TMCGraphic::HitTest(int x, int y) const
{
    // Four pixels of slack on each side make thin objects easy to pick, and every edge test is
    // inclusive.
    constexpr int slack = 4;
    return x >= Left() - slack && x <= Left() + Width() + slack && y >= Top() - slack &&
           y <= Top() + Height() + slack;
}

void TMCGraphic::UpdateBounds()
{
    // The pixel pen width follows the zoom along with the rectangle.
    pen_.Width = MMToPixels(penWidthMM_);
    // Width and height are rounded on their own, not as the difference of
    // two rounded edges, so an object keeps its size wherever it lies.
    bounds_ = QRect(MMToPixels(leftMM_) - designer_.HorzScrollPos(), MMToPixels(topMM_) - designer_.VertScrollPos(),
                    MMToPixels(widthMM_), MMToPixels(heightMM_));
    Invalidate();
}

void TMCGraphic::SetBoundsRect(QRect rect)
{
    // Normalizing first means a rectangle dragged in any direction stores a non-negative width and
    // height.
    rect = NormalizeRect(rect);
    // Scroll offsets are added back so the millimetres are page positions, whatever part of the
    // page is in view.
    leftMM_ = PixelsToMM(designer_.HorzScrollPos() + rect.x());
    topMM_ = PixelsToMM(designer_.VertScrollPos() + rect.y());
    widthMM_ = PixelsToMM(rect.width());
    heightMM_ = PixelsToMM(rect.height());
    UpdateBounds();
}

void TMCGraphic::SetObjectBounds(long double left, long double top, long double width, long double height)
{
    // These values are millimetres, unlike the ruler-unit setters above.
    leftMM_ = left;
    topMM_ = top;
    widthMM_ = width;
    heightMM_ = height;
    UpdateBounds();
}

bool TMCGraphic::EditProperties(TEditMode)
{
    // Base objects have no dialog and are kept in every mode.
    return true;
}

bool TMCGraphic::ApplyStyle(const TMCGraphic& source, int mask)
{
    TBrush brush = brush_;
    TPen pen = pen_;
    // Each mask bit takes one style part from source: 1 brush colour, 2 brush style, 4 pen colour,
    // 8 pen mode, 16 pen style, 32 pen width. Mask 5, for example, copies both colours only.
    if (mask & 1)
        brush.Color = source.brush_.Color;
    if (mask & 2)
        brush.Style = source.brush_.Style;
    if (mask & 4)
        pen.Color = source.pen_.Color;
    if (mask & 8)
        pen.Mode = source.pen_.Mode;
    if (mask & 16)
        pen.Style = source.pen_.Style;
    if (mask & 32)
        pen.Width = source.pen_.Width;
    brush_ = brush;
    pen_ = pen;
    StyleChanged();
    return true;
}

void TMCGraphic::DrawTo(QPainter& painter, long double scale) const
{
    TPen pen = pen_;
    // With scale 4 and a 0.2 mm pen, 0.8 rounds half-to-even to a width of 1.
    pen.Width = platform::roundHalfEvenToInt(scale * penWidthMM_);
    painter.save();
    painter.setPen(platform::toQPen(pen));
    painter.setBrush(platform::toQBrush(brush_));
    // The box shrinks by one on the right and bottom so the outline stays within ScaledBox.
    painter.drawRect(ScaledBox(scale).adjusted(0, 0, -1, -1));
    painter.restore();
}

QRect TMCGraphic::ScaledBox(long double scale) const
{
    const auto scaled = [scale](long double mm) { return platform::roundHalfEvenToInt(scale * mm); };
    // Edges are rounded and the size follows from them: with scale 3, left 1.1 mm and width 2.2
    // mm, the edges 3.3 and 9.9 round to 3 and 10, a width of 7.
    return fromEdges(scaled(leftMM_), scaled(topMM_), scaled(leftMM_ + widthMM_), scaled(topMM_ + heightMM_));
}

QRect TMCGraphic::GetSelectBounds() const
{
    return bounds_;
}

void TMCGraphic::DrawDragFrame(QRect rect)
{
    // The outline covers the pixels from the left edge to one short of the
    // right edge, as a rectangle drawn with a one-pixel pen does.
    const QRect box = NormalizeRect(rect);
    QPainterPath frame;
    frame.addRect(QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1));
    designer_.ToggleDragFrame(frame);
}

QRect TMCGraphic::offsetBounds(QPoint delta) const
{
    return bounds_.translated(delta);
}

void TMCGraphic::BeginMove(int x, int y)
{
    if (Locked)
        return;
    // With the flag reset, the next frame drawn erases nothing first.
    NoFrameShown = true;
    DragStart = DragLast = QPoint(x, y);
}

void TMCGraphic::TrackMove(int x, int y)
{
    if (Locked)
        return;
    const QPoint point(x, y);
    // The first Track after Begin only records the point. For example, begin at (10,10), then
    // track (15,10), which draws nothing, then (20,10), which draws the frame shifted by (10,0);
    // later calls erase the old frame before drawing the new one.
    if (DragLast != DragStart || !NoFrameShown) {
        if (!NoFrameShown)
            DrawDragFrame(offsetBounds(DragLast - DragStart));
        NoFrameShown = false;
        DrawDragFrame(offsetBounds(point - DragStart));
    }
    DragLast = point;
}

void TMCGraphic::EndMove(int x, int y)
{
    if (Locked)
        return;
    // Only a frame that is on the screen is drawn again to take it off; a
    // press without a drag leaves nothing behind.
    if (!NoFrameShown)
        DrawDragFrame(offsetBounds(DragLast - DragStart));
    NoFrameShown = true;
    // The object lands at its bounds shifted by the whole drag, converted back to millimetres by
    // SetBoundsRect.
    SetBoundsRect(offsetBounds(QPoint(x, y) - DragStart));
}

void TMCGraphic::CancelMove()
{
    if (Locked)
        return;
    if (!NoFrameShown)
        DrawDragFrame(offsetBounds(DragLast - DragStart));
    NoFrameShown = true;
}

void TMCGraphic::ConstrainSquare(int& x, int& y) const
{
    if (!platform::KeyboardState::shiftHeld())
        return;
    // With Shift held the shorter offset wins: start (0,0) and pointer (10,4) give dx 10 and dy 4,
    // so x becomes 4 and the target is (4,4).
    const int dx = std::abs(x - DragStart.x());
    const int dy = std::abs(y - DragStart.y());
    if (dx < dy)
        y = y >= DragStart.y() ? DragStart.y() + dx : DragStart.y() - dx;
    else
        x = x >= DragStart.x() ? DragStart.x() + dy : DragStart.x() - dy;
}

void TMCGraphic::BeginResize(int x, int y, int handle)
{
    if (Locked)
        return;
    NoFrameShown = true;
    ResizeHandle = handle;
    DragStart = DragLast = QPoint(x, y);

    // The factors are fixed at the press from the current bounds and group rectangle, so every
    // tracked point scales the same way.
    ResizeFactors = resizeFactorsFor(bounds_);
}

TMCGraphic::Factors TMCGraphic::resizeFactorsFor(const QRect& box) const
{
    Factors factors{1, 1, 0, 0};
    const long double groupWidth = GroupRect.width();
    const long double groupHeight = GroupRect.height();
    // A group of no width or height cannot share the pointer delta out; its
    // members then resize like single objects.
    if (groupId_ != 0 && groupWidth != 0 && groupHeight != 0) {
        const int groupRight = GroupRect.x() + GroupRect.width();
        const int groupBottom = GroupRect.y() + GroupRect.height();
        factors.Left = (groupRight - box.x()) / groupWidth;
        factors.Top = (groupBottom - box.y()) / groupHeight;
        factors.Right = (groupRight - box.x() - box.width()) / groupWidth;
        factors.Bottom = (groupBottom - box.y() - box.height()) / groupHeight;
    }
    // Handles 3, 5 and 8 measure from the other side, so each factor becomes one minus itself; the
    // example's 0.8 and 0.5 turn into 0.2 and 0.5.
    if (ResizeHandle == 3 || ResizeHandle == 5 || ResizeHandle == 8) {
        factors.Left = 1 - factors.Left;
        factors.Right = 1 - factors.Right;
    }
    if (ResizeHandle == 6 || ResizeHandle == 7 || ResizeHandle == 8) {
        factors.Top = 1 - factors.Top;
        factors.Bottom = 1 - factors.Bottom;
    }
    return factors;
}

// The pointer as a resize uses it: corners constrained to a square while
// Shift is held.
QPoint TMCGraphic::resizeTarget(int x, int y) const
{
    // Only handles 1, 3, 6 and 8 are held to a square.
    if (ResizeHandle == 1 || ResizeHandle == 3 || ResizeHandle == 6 || ResizeHandle == 8)
        ConstrainSquare(x, y);
    return QPoint(x, y);
}

QRect TMCGraphic::resizedBounds(QPoint point) const
{
    int dx = point.x() - DragStart.x();
    int dy = point.y() - DragStart.y();
    // Handles 2 and 7 drop horizontal motion and handles 4 and 5 drop vertical motion, so each of
    // them moves one axis.
    if (ResizeHandle == 2 || ResizeHandle == 7)
        dx = 0;
    if (ResizeHandle == 4 || ResizeHandle == 5)
        dy = 0;
    // Each edge moves by the delta times its factor, rounded half to even; with Left 0.8 and dx
    // 10, the left edge moves 8 pixels.
    return fromEdges(Left() + platform::roundHalfEvenToInt(dx * ResizeFactors.Left), Top() + platform::roundHalfEvenToInt(dy * ResizeFactors.Top),
                     Left() + Width() + platform::roundHalfEvenToInt(dx * ResizeFactors.Right),
                     Top() + Height() + platform::roundHalfEvenToInt(dy * ResizeFactors.Bottom));
}

void TMCGraphic::TrackResize(int x, int y)
{
    if (Locked)
        return;
    const QPoint point = resizeTarget(x, y);
    // Handle 0 draws no frame while tracking.
    if ((DragLast != DragStart || !NoFrameShown) && ResizeHandle != 0) {
        if (!NoFrameShown)
            DrawDragFrame(resizedBounds(DragLast));
        NoFrameShown = false;
        DrawDragFrame(resizedBounds(point));
    }
    DragLast = point;
}

void TMCGraphic::EndResize(int x, int y)
{
    if (Locked)
        return;
    if (!NoFrameShown)
        DrawDragFrame(resizedBounds(DragLast));
    // With handle 0 a release leaves the bounds unchanged.
    if (ResizeHandle != 0)
        SetBoundsRect(resizedBounds(resizeTarget(x, y)));
    NoFrameShown = true;
}

void TMCGraphic::CancelResize()
{
    if (!NoFrameShown)
        DrawDragFrame(resizedBounds(DragLast));
    NoFrameShown = true;
}

bool TMCGraphic::IntersectsRect(QRect band, bool partial) const
{
    // One pixel is added to each side so that an object of zero size still forms a non-empty
    // rectangle to test.
    const QRect own(Left(), Top(), Width() + 1, Height() + 1);
    const QRect common = own.intersected(NormalizeRect(band));
    if (partial)
        return !common.isEmpty();
    // Full selection needs the band to cover the whole enlarged rectangle.
    return common == own;
}

bool TMCGraphic::ResizeBy(int dx, int dy)
{
    if (Locked || (dx == 0 && dy == 0))
        return false;
    // A change that would make either size negative is refused; zero is allowed.
    if (Width() + dx < 0 || Height() + dy < 0)
        return false;
    // Only the size changes, so the left and top millimetres stay as they were.
    bounds_.setSize(QSize(Width() + dx, Height() + dy));
    widthMM_ = PixelsToMM(Width());
    heightMM_ = PixelsToMM(Height());
    Invalidate();
    return true;
}

void TMCGraphic::MoveBy(int dx, int dy)
{
    if (Locked || (dx == 0 && dy == 0))
        return;
    // The moved pixel position plus scroll gives the millimetres, the inverse of the mapping in
    // UpdateBounds.
    leftMM_ = PixelsToMM(Left() + dx + designer_.HorzScrollPos());
    topMM_ = PixelsToMM(Top() + dy + designer_.VertScrollPos());
    bounds_.translate(dx, dy);
    Invalidate();
}

void TMCGraphic::Print(TmcCanvas& canvas, long double, long double, long double, long double) const
{
    // Nothing is drawn here; the canvas pen and brush are set for the shape that a subclass draws
    // next.
    canvas.Brush = brush_;
    canvas.Pen = pen_;
    // The pen's pixels at the screen resolution, whatever the zoom.
    canvas.Pen.Width = platform::roundHalfEvenToInt(screenPixelsPerMM(100) * penWidthMM_);
    // The millimetre width travels alongside the pixel width.
    canvas.PenWidth = penWidthMM_;
}

TmcUnitsRect TMCGraphic::PrintBox(long double offsetX, long double offsetY) const
{
    // Offsets in millimetres add to the stored page position, so offset 5 and left 10 give x1 15.
    const long double x1 = offsetX + leftMM_;
    const long double y1 = offsetY + topMM_;
    return {muMM, x1, y1, x1 + widthMM_, y1 + heightMM_};
}

TmcCellClip TMCGraphic::CellClip(long double offsetX, long double offsetY, long double clipAdjustX,
                                 long double clipAdjustY) const
{
    TmcCellClip clip;
    // The clip comes from the host's label shape, shifted by the same offsets plus the clip
    // adjustments.
    BuildClipRecords(designer_.GetLabelShape(), clip.Label, clip.Hole, offsetX, offsetY, clipAdjustX, clipAdjustY);
    return clip;
}

// Base objects keep no sequence, so a reset does nothing.
void TMCGraphic::ResetSequence() {}

void TMCGraphic::FitToSheet()
{
    const LabelShape label = designer_.GetLabelShape();
    // The object fills the whole label from its top-left corner, in millimetres.
    SetObjectBounds(0, 0, label.Width, label.Height);
    designer_.UpdateGrabHandles(*this);
}

void TMCGraphic::CenterOnSheet()
{
    const LabelShape label = designer_.GetLabelShape();
    // An object larger than the label gets a negative position: label width 50 and object width 60
    // give left -5.
    SetObjectBounds((label.Width - widthMM_) / 2, (label.Height - heightMM_) / 2, widthMM_, heightMM_);
    designer_.UpdateGrabHandles(*this);
}

// Base objects paint nothing on screen.
void TMCGraphic::Paint(QPainter&) const {}
