/*
 * Draws the line, arrow, ellipse, rectangle, rounded rectangle, gradient, table and postal bar
 * page objects on a PageDevice, turning their hundredths-of-a-millimetre geometry into device
 * pixels through the device's conversions. Each filled shape selects its brush and then its pen
 * through SelectPenAndBrush, and every recorded pen goes through selectRecordedPen, so its width
 * follows the device's resolution. The arrow reuses the line's drawing and then adds its heads.
 */
#include "page_objects.h"

#include "arrow_head.h"
#include "gradient_fill.h"
#include "page_device.h"
#include "postal_bars.h"
#include "table_grid.h"

#include "platform/rounding.h"

#include <algorithm>

namespace {

// A solid pen keeps its width in millimetres at every resolution, at least
// one pixel; a patterned pen stays one pixel wide, as only thin lines can
// show their pattern.
void selectRecordedPen(PageDevice& device, const TmcPenRec& pen, long double widthMM)
{
    // A solid pen whose millimetre width comes to 0 pixels on a coarse device still draws 1 pixel
    // wide; any other style ignores widthMM.
    const int width = pen.Style == psSolid ? std::max(1, device.LengthMM(widthMM)) : 1;
    device.SelectPen(pen.Color, pen.Style, width);
}

}  // namespace

void TmcLineObject::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    selectRecordedPen(device, Pen, PenWidth);
    device.SelectBrush(clWhite, bsClear);
    device.Line(QPoint(device.X(Left), device.Y(Top)), QPoint(device.X(Right), device.Y(Bottom)));
}

void TmcArrowObject::Draw(PageDevice& device, const TmcPreviewHost* preview) const
{
    // The line goes down first, so the heads are drawn over its ends; drawing also refreshes the
    // mutable ArrowPoints, although Draw is const.
    TmcLineObject::Draw(device, preview);
    const auto pixels = [&](const TmcValue& size) {
        // Head sizes are inches times the device resolution, with halves rounded to even: 2.5
        // pixels becomes 2 and 3.5 becomes 4.
        return platform::roundHalfEvenToInt(device.Resolution() * size.Inch());
    };
    DrawArrowHeads(device, QPoint(device.X(Left), device.Y(Top)), QPoint(device.X(Right), device.Y(Bottom)), Direction,
                   {StartStyle, pixels(StartSize)}, {EndStyle, pixels(EndSize)}, ArrowPoints);
}

void TmcSimpleShape::SelectPenAndBrush(PageDevice& device) const
{
    device.SelectBrush(Brush.Color, Brush.Style);
    selectRecordedPen(device, Pen, PenWidth);
}

void TmcEllipseShape::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    SelectPenAndBrush(device);
    const QRect box = device.Box(Left, Top, Right, Bottom);
    // Right and bottom are passed as left plus width, one past QRect's own right(): a box from x
    // 10 that is 20 wide passes 30, while box.right() is 29.
    device.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
}

void TmcRectangleShape::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    SelectPenAndBrush(device);
    device.Rectangle(device.Box(Left, Top, Right, Bottom));
}

void TmcRoundRectShape::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    SelectPenAndBrush(device);
    const QRect box = device.Box(Left, Top, Right, Bottom);
    device.RoundRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(),
                     device.Length(CornerWidth), device.Length(CornerHeight));
}

void TmcGradRectShape::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    SelectPenAndBrush(device);
    const QRect box = device.Box(Left, Top, Right, Bottom);
    // The bands are painted straight onto the painter, not with the selected brush; the frame then
    // uses a clear brush so that it leaves them visible.
    FillGradient(device.Painter(), box, StartColor, EndColor, Direction, Precision);
    if (ShowFrame) {
        device.SelectBrush(Brush.Color, bsClear);
        device.Rectangle(box);
    }
}

void TmcTableShape::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    SelectPenAndBrush(device);
    // Table extents are handed over in millimetres: a width of 2550 hundredths lays out over 25.5
    // mm.
    const TableLineLayout columns = LayoutTableLines(Lines.Cols(), (Right - Left) / 100.0L);
    const TableLineLayout rows = LayoutTableLines(Lines.Rows(), (Bottom - Top) / 100.0L);
    DrawTableGrid(device, QPoint(device.X(Left), device.Y(Top)), Lines, rows, columns,
                  [&device](long double mm) { return device.LengthMM(mm); });
}

void TmcZipBarcode::Draw(PageDevice& device, const TmcPreviewHost*) const
{
    using namespace postal_bars;
    const int top = device.Y(Top);
    const int height = device.LengthMM(BarHeight);
    const long double left = Left / 100.0L;
    if (!Transparent) {
        // From the first bar's left edge to the last bar's right edge.
        const long double width = Pitch * PlacesPerDigit * DigitsPerCode - (Pitch - BarWidth);
        const int x = device.X(Left);
        device.SelectBrush(BackColor, bsSolid);
        // The outline takes the background colour, so the pen draws no border of another colour.
        device.SelectPen(BackColor, psSolid, 0);
        device.Rectangle(x, top, x + device.LengthMM(width), top + height);
    }
    device.SelectBrush(BarColor, bsSolid);
    device.SelectPen(BarColor, psSolid, 0);
    // Every bar the same number of pixels wide, wherever it starts.
    const int width = device.LengthMM(BarWidth);
    ForEachBar(Bars, [&](long double offset) {
        // Each bar's start is rounded on its own from its position in millimetres, so rounding
        // errors do not add up along the code.
        const int x = device.XMM(left + offset);
        device.Rectangle(x, top, x + width, top + height);
    });
}
