/*
 * Draws, hit-tests, edits and prints a rectangle graphic whose corners are square only while both
 * radii are 0. Screen painting, scaled drawing, hit testing and the drag frame each pick the plain
 * or the round figure through SquareCorners, and each treats the corner ellipse as twice each
 * radius, so screen and print corners match. EditProperties fills a property set from the object
 * and copies it back only when the shape dialog is accepted.
 */
#include "mc_rect.h"

#include "mc_canvas.h"
#include "shape_outline.h"
#include "shape_paint.h"
#include "shape_properties.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QPainter>

TMCRect::TMCRect(TMCGraphicHost& designer) : TMCGraphic(designer)
{
    setObjectType(otRect);
    setDisplayName(QStringLiteral("사각형"));
    // Keeps the brush colour but sets a clear style, so the object starts hollow and HitTest
    // builds its hit area for a hollow figure.
    SetBrush({Brush().Color, bsClear});
}

QSize TMCRect::screenCorner() const
{
    // Each radius is rounded to pixels before it is doubled, so the screen ellipse is always an
    // even number of pixels across.
    return QSize(2 * MMToPixels(RoundWidth), 2 * MMToPixels(RoundHeight));
}

void TMCRect::drawFigure(PageDevice& device, const QRect& box, QSize corner) const
{
    // RoundRect takes a right and bottom one past the box's last pixel, since QRect::right() is
    // left() + width() - 1.
    if (SquareCorners())
        device.Rectangle(box);
    else
        device.RoundRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), corner.width(),
                         corner.height());
}

void TMCRect::Paint(QPainter& painter) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    SelectShapeLook(device, Pen(), Brush(), Pen().Width);
    drawFigure(device, OutlineBox(QSize(Width(), Height()), Pen().Width), screenCorner());
    painter.restore();
}

void TMCRect::DrawTo(QPainter& painter, long double scale) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    // Here the pen and corners come from millimetres times `scale`, rounded half to even after
    // doubling; at a scale of 4, a 1.5 mm radius gives a 12-pixel corner.
    SelectShapeLook(device, Pen(), Brush(), platform::roundHalfEvenToInt(scale * PenWidthMM()));
    drawFigure(device, ScaledBox(scale),
               QSize(platform::roundHalfEvenToInt(scale * RoundWidth * 2), platform::roundHalfEvenToInt(scale * RoundHeight * 2)));
    painter.restore();
}

bool TMCRect::HitTest(int x, int y) const
{
    const FigureKind kind = SquareCorners() ? FigureKind::Rectangle : FigureKind::RoundRect;
    return AreaHolds(FigureHitArea(kind, BoundsRect(), screenCorner(), Brush().Style == bsClear), x, y);
}

bool TMCRect::IntersectsRect(QRect band, bool partial) const
{
    // A partial hit on rounded corners tests the real shape, so a band that touches only a
    // cut-away corner does not select it.
    if (SquareCorners() || !partial)
        return TMCGraphic::IntersectsRect(band, partial);
    // Width and height grow by one so the right and bottom edge pixels count.
    const QRect own(Left(), Top(), Width() + 1, Height() + 1);
    return AreaTouches(FigureArea(FigureKind::RoundRect, own, screenCorner()), NormalizeRect(band));
}

void TMCRect::DrawDragFrame(QRect rect)
{
    const FigureKind kind = SquareCorners() ? FigureKind::Rectangle : FigureKind::RoundRect;
    Designer().ToggleDragFrame(FigureFrame(kind, NormalizeRect(rect), screenCorner()));
}

bool TMCRect::EditProperties(TEditMode mode)
{
    // Only Edit shows the dialog; every other mode just keeps the object.
    if (mode != TEditMode::Edit)
        return true;
    const bool rounded = RoundWidth > 0 && RoundHeight > 0;
    ShapeProperties properties =
        ShapePropertiesOf(*this, PropertyCaption(rounded ? QStringLiteral("둥근사각형") : DisplayName()));
    properties.HasCorners = true;
    properties.RoundWidth = RoundWidth;
    properties.RoundHeight = RoundHeight;
    if (ShapeDialogs::EditShape(properties)) {
        RoundWidth = properties.RoundWidth;
        RoundHeight = properties.RoundHeight;
        // Radii and look change only on acceptance; Cancel leaves both as they were.
        ApplyShapeLook(*this, properties);
    }
    return true;
}

void TMCRect::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                    long double clipAdjustY) const
{
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    const TmcCellClip clip = CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY);
    if (SquareCorners()) {
        canvas.ClippedRectangle(PrintBox(offsetX, offsetY), clip);
        return;
    }
    // The page draws a round rectangle by its corner ellipse, twice the
    // radii, as the screen does.
    canvas.ClippedRoundRect(PrintBox(offsetX, offsetY), 2 * RoundWidth, 2 * RoundHeight, clip, false);
}
