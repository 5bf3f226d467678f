/*
 * A gradient-filled rectangle object. Its setters store colours, direction, band count and the
 * frame flag, and repaint only on a change. drawGradient renders that state both for screen
 * painting and for scaled drawing. The property dialog edits a GradientProperties copy, which is
 * written back, including the frame pen's colour and millimetre width, only after OK. Printing
 * sets the canvas pen and brush through TMCGraphic::Print, then passes the gradient settings and
 * the cell clip to the canvas.
 */
#include "mc_grad_rect.h"

#include "gradient_fill.h"
#include "mc_canvas.h"
#include "shape_outline.h"
#include "shape_paint.h"
#include "shape_properties.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QPainter>

namespace {

// Stores a changed value and says whether it changed.
template <typename T>
bool store(T& field, T value)
{
    // T needs == and assignment; a false result lets each setter skip a needless repaint.
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

TMCGradRect::TMCGradRect(TMCGraphicHost& designer) : TMCGraphic(designer)
{
    setObjectType(otGradRect);
    setDisplayName(QStringLiteral("그라데이션"));
    SetBrush({Brush().Color, bsSolid});
}

void TMCGradRect::SetStartColor(TColor color)
{
    if (store(startColor_, color))
        Invalidate();
}

void TMCGradRect::SetEndColor(TColor color)
{
    if (store(endColor_, color))
        Invalidate();
}

void TMCGradRect::SetDirection(TGradDirection direction)
{
    if (store(direction_, direction))
        Invalidate();
}

void TMCGradRect::SetPrecision(int precision)
{
    if (store(precision_, precision))
        Invalidate();
}

void TMCGradRect::SetShowFrame(bool show)
{
    if (store(showFrame_, show))
        Invalidate();
}

void TMCGradRect::drawGradient(QPainter& painter, const QRect& box, int penWidth) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    // The selected look supplies the frame's pen; the gradient itself is filled straight onto the
    // painter.
    SelectShapeLook(device, Pen(), Brush(), penWidth);
    FillGradient(painter, box, startColor_, endColor_, direction_, precision_);
    if (showFrame_) {
        // The brush turns clear before the frame so the outline does not paint over the gradient.
        device.SelectBrush(Brush().Color, bsClear);
        device.Rectangle(box);
    }
    painter.restore();
}

void TMCGradRect::Paint(QPainter& painter) const
{
    drawGradient(painter, OutlineBox(QSize(Width(), Height()), Pen().Width), Pen().Width);
}

void TMCGradRect::DrawTo(QPainter& painter, long double scale) const
{
    drawGradient(painter, ScaledBox(scale), platform::roundHalfEvenToInt(scale * PenWidthMM()));
}

bool TMCGradRect::EditProperties(TEditMode mode)
{
    if (mode != TEditMode::Edit)
        return true;
    GradientProperties properties;
    properties.Caption = PropertyCaption(DisplayName());
    properties.StartColor = startColor_;
    properties.EndColor = endColor_;
    properties.Precision = precision_;
    properties.ShowFrame = showFrame_;
    properties.FrameColor = Pen().Color;
    properties.FrameWidthMM = PenWidthMM();
    properties.Direction = direction_;
    if (!ShapeDialogs::EditGradient(properties))
        return true;
    startColor_ = properties.StartColor;
    endColor_ = properties.EndColor;
    precision_ = properties.Precision;
    showFrame_ = properties.ShowFrame;
    TPen pen = Pen();
    pen.Color = properties.FrameColor;
    SetPen(pen);
    // Width comes after SetPen because the copied pen still carries the old pixel width;
    // SetPenWidth recomputes it from millimetres.
    SetPenWidth(properties.FrameWidthMM);
    direction_ = static_cast<TGradDirection>(properties.Direction);
    Invalidate();
    Designer().SetModified(true);
    return true;
}

void TMCGradRect::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                        long double clipAdjustY) const
{
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    canvas.ClippedGradRect(PrintBox(offsetX, offsetY),
                           {startColor_, endColor_, direction_, precision_, showFrame_},
                           CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY));
}
