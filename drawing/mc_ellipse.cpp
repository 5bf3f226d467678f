/*
 * Draws, hit-tests and prints an ellipse object, building on TMCGraphic's geometry. Screen
 * painting and scaled drawing both wrap the QPainter in a PageDevice, select the look from the
 * object's pen and brush, and draw into a box. Hit testing, band selection and the drag frame use
 * ellipse-shaped areas instead of the base class's rectangles. Printing first sets the canvas pen
 * and brush in the base class, then draws a clipped ellipse.
 */
#include "mc_ellipse.h"

#include "mc_canvas.h"
#include "shape_outline.h"
#include "shape_paint.h"
#include "shape_properties.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QPainter>

namespace {

void drawEllipse(PageDevice& device, const QRect& box)
{
    // The device takes right and bottom edges, so they are formed as left plus width and top plus
    // height.
    device.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
}

}  // namespace

TMCEllipse::TMCEllipse(TMCGraphicHost& designer) : TMCGraphic(designer)
{
    setObjectType(otEllipse);
    setDisplayName(QStringLiteral("원"));
    SetBrush({Brush().Color, bsClear});
}

void TMCEllipse::Paint(QPainter& painter) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    SelectShapeLook(device, Pen(), Brush(), Pen().Width);
    drawEllipse(device, OutlineBox(QSize(Width(), Height()), Pen().Width));
    painter.restore();
}

void TMCEllipse::DrawTo(QPainter& painter, long double scale) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    // Scaled drawing derives the pen from the millimetre width times the scale, while Paint uses
    // the zoomed pixel width.
    SelectShapeLook(device, Pen(), Brush(), platform::roundHalfEvenToInt(scale * PenWidthMM()));
    drawEllipse(device, ScaledBox(scale));
    painter.restore();
}

bool TMCEllipse::HitTest(int x, int y) const
{
    return AreaHolds(FigureHitArea(FigureKind::Ellipse, BoundsRect(), {}, Brush().Style == bsClear), x, y);
}

bool TMCEllipse::IntersectsRect(QRect band, bool partial) const
{
    // Full containment needs no ellipse shape, so the base class's rectangle test is reused.
    if (!partial)
        return TMCGraphic::IntersectsRect(band, partial);
    // Width and height grow by one so the area takes in the right and bottom pixel rows, as in the
    // base class.
    const QRect own(Left(), Top(), Width() + 1, Height() + 1);
    return AreaTouches(FigureArea(FigureKind::Ellipse, own), NormalizeRect(band));
}

void TMCEllipse::DrawDragFrame(QRect rect)
{
    Designer().ToggleDragFrame(FigureFrame(FigureKind::Ellipse, NormalizeRect(rect)));
}

bool TMCEllipse::EditProperties(TEditMode mode)
{
    if (mode != TEditMode::Edit)
        return true;
    ShapeProperties properties = ShapePropertiesOf(*this, PropertyCaption(DisplayName()));
    if (ShapeDialogs::EditShape(properties))
        ApplyShapeLook(*this, properties);
    return true;
}

void TMCEllipse::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                       long double clipAdjustY) const
{
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    canvas.ClippedEllipse(PrintBox(offsetX, offsetY), CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY), false);
}
