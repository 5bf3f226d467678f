/*
 * Models a table graphic whose grid is held in Lines: each row and column is either fixed, with a
 * size in millimetres, or automatic, sharing what space is left. Layout turns an available pixel
 * extent into that shared size and a total. Paint, DrawTo, HitTest and the drag frame all size the
 * grid from it, while printing hands Lines to the canvas. EditProperties edits a copy of Lines and
 * writes it back only on acceptance.
 */
#include "mc_table.h"

#include "mc_canvas.h"
#include "page_device.h"
#include "shape_paint.h"
#include "shape_properties.h"
#include "table_grid.h"
#include "table_properties.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

TMCTable::TMCTable(TMCGraphicHost& designer) : TMCGraphic(designer)
{
    setObjectType(otTable);
    setDisplayName(QStringLiteral("표"));
    SetBrush({Brush().Color, bsClear});
    // A new table is a 3 by 3 grid.
    Lines.SetRowCount(3);
    Lines.SetColCount(3);
}

void TMCTable::SetRowCount(int count)
{
    // An unchanged count is skipped, so Lines is left alone then.
    if (count != Lines.RowCount())
        Lines.SetRowCount(count);
}

void TMCTable::SetColCount(int count)
{
    if (count != Lines.ColCount())
        Lines.SetColCount(count);
}

TableLineLayout TMCTable::Layout(const std::vector<TmcTableLine>& lines, int available) const
{
    // Fixed lines are summed in millimetres and automatic lines counted. If `available` is 30 mm
    // in pixels, fixed lines total 10 mm and two are automatic, AutoSize is 10 and Total 30. When
    // fixed lines already fill the space, AutoSize keeps its default, and Total can exceed
    // `available`.
    TableLineLayout layout;
    long double fixed = 0;
    int automatic = 0;
    for (const TmcTableLine& line : lines) {
        if (line.Fixed)
            fixed += line.Size;
        else
            ++automatic;
    }
    if (automatic > 0 && MMToPixels(fixed) < available)
        layout.AutoSize = (PixelsToMM(available) - fixed) / automatic;
    layout.Total = fixed + automatic * layout.AutoSize;
    return layout;
}

TableLineLayout TMCTable::RowLayout(int available) const
{
    return Layout(Lines.Rows(), available);
}

TableLineLayout TMCTable::ColLayout(int available) const
{
    return Layout(Lines.Cols(), available);
}

bool TMCTable::HitTest(int x, int y) const
{
    // The hit box is the laid-out grid plus 4 pixels on every side, not Width and Height, since
    // fixed lines can make the grid larger.
    constexpr int slack = 4;
    const int width = MMToPixels(ColLayout(Width()).Total);
    const int height = MMToPixels(RowLayout(Height()).Total);
    return x >= Left() - slack && x <= Left() + width + slack && y >= Top() - slack && y <= Top() + height + slack;
}

void TMCTable::DrawDragFrame(QRect rect)
{
    rect = NormalizeRect(rect);
    const TableLineLayout rows = RowLayout(rect.height());
    const TableLineLayout columns = ColLayout(rect.width());
    const int width = MMToPixels(columns.Total), height = MMToPixels(rows.Total);
    QPainterPath frame;
    // Minus one, so the frame's right and bottom edges fall on the last pixel of the laid-out
    // size.
    frame.addRect(QRectF(rect.x(), rect.y(), width - 1, height - 1));
    long double sum = 0;
    // Only inner separators are drawn, one fewer than the lines. The running millimetre sum is
    // converted each time, so pixel rounding does not pile up across many rows.
    for (int i = 0; i + 1 < Lines.RowCount(); ++i) {
        sum += rows.SizeOf(Lines.Row(i));
        const int at = rect.y() + MMToPixels(sum);
        frame.moveTo(rect.x(), at);
        frame.lineTo(rect.x() + width - 1, at);
    }
    sum = 0;
    for (int i = 0; i + 1 < Lines.ColCount(); ++i) {
        sum += columns.SizeOf(Lines.Col(i));
        const int at = rect.x() + MMToPixels(sum);
        frame.moveTo(at, rect.y());
        frame.lineTo(at, rect.y() + height - 1);
    }
    Designer().ToggleDragFrame(frame);
}

bool TMCTable::EditProperties(TEditMode mode)
{
    // Only a freshly drawn table or an explicit edit shows the dialog; other modes and Cancel
    // return false.
    if (mode != TEditMode::JustDrawn && mode != TEditMode::Edit)
        return false;
    TableProperties properties;
    properties.Caption = PropertyCaption(DisplayName());
    properties.Lines = Lines;  // a copy: Cancel leaves the table as it was
    properties.Rows = Lines.RowCount();
    properties.Cols = Lines.ColCount();
    properties.PenWidthMM = PenWidthMM();
    properties.Pen = Pen();
    properties.Brush = Brush();
    properties.MatchBrushColor = MatchBrushColor;
    if (!TableDialog::Run(properties))
        return false;
    // Lines is replaced first, so the counts below resize the edited lines when the dialog's Rows
    // or Cols differ. Those counts are truncated toward zero, so 3.7 gives 3.
    Lines = properties.Lines;
    SetRowCount(static_cast<int>(std::trunc(properties.Rows)));
    SetColCount(static_cast<int>(std::trunc(properties.Cols)));
    SetBrush(properties.Brush);
    SetPen(properties.Pen);
    SetPenWidth(properties.PenWidthMM);
    MatchBrushColor = properties.MatchBrushColor;
    // Runs only after the brush, pen and pen width are all applied.
    StyleChanged();
    Designer().SetModified(true);
    return true;
}

void TMCTable::Paint(QPainter& painter) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    const int pen = Pen().Width;
    SelectShapeLook(device, Pen(), Brush(), pen);
    // With a pen of 3 and Width 100, columns are laid out in 98 pixels from an origin of (1, 1),
    // keeping half the pen inside. With no pen, the full 100 is used from 0.
    const int grown = pen > 0 ? 1 : 0;
    const TableLineLayout rows = RowLayout(Height() - pen + grown);
    const TableLineLayout columns = ColLayout(Width() - pen + grown);
    DrawTableGrid(device, QPoint(pen / 2, pen / 2), Lines, rows, columns,
                  [this](long double mm) { return MMToPixels(mm); });
    painter.restore();
}

void TMCTable::DrawTo(QPainter& painter, long double scale) const
{
    painter.save();
    PageDevice device(painter, platform::ScreenMetrics::pixelsPerInch());
    // The layout still comes from the on-screen size in pixels; only its millimetre results and
    // the position are converted by `scale`.
    const int pen = platform::roundHalfEvenToInt(scale * PenWidthMM());
    SelectShapeLook(device, Pen(), Brush(), pen);
    const int grown = pen > 0 ? 1 : 0;
    const TableLineLayout rows = RowLayout(Height() - pen + grown);
    const TableLineLayout columns = ColLayout(Width() - pen + grown);
    // Unlike Paint, the grid is placed at the object's page position, scaled, plus half the pen.
    const QPoint origin(platform::roundHalfEvenToInt(scale * LeftMM()) + pen / 2,
                        platform::roundHalfEvenToInt(scale * TopMM()) + pen / 2);
    DrawTableGrid(device, origin, Lines, rows, columns,
                  [scale](long double mm) { return platform::roundHalfEvenToInt(scale * mm); });
    painter.restore();
}

void TMCTable::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                     long double clipAdjustY) const
{
    // The table is drawn after the base class's printing, clipped to the label cell.
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    canvas.ClippedTable(Lines, PrintBox(offsetX, offsetY), CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY));
}
