#include "table_grid.h"

#include "page_device.h"

void DrawTableGrid(PageDevice& device, QPoint origin, const TmcTableList& lines, const TableLineLayout& rows,
                   const TableLineLayout& columns, const TableLength& pixels)
{
    const TBrush brush = device.Brush();
    const int x = origin.x(), y = origin.y();
    const int width = pixels(columns.Total), height = pixels(rows.Total);
    device.FillRect(QRect(x, y, width, height));

    long double sum = 0;
    for (const TmcTableLine& column : lines.Cols()) {
        const int from = pixels(sum);
        sum += columns.SizeOf(column);
        if (column.Transparent)
            continue;
        device.SelectBrush(column.Color, bsSolid);
        device.FillRect(QRect(x + from, y, pixels(sum) - from, height));
    }
    // Rows after columns: where both have a colour, the row's shows.
    sum = 0;
    for (const TmcTableLine& row : lines.Rows()) {
        const int from = pixels(sum);
        sum += rows.SizeOf(row);
        if (row.Transparent)
            continue;
        device.SelectBrush(row.Color, bsSolid);
        device.FillRect(QRect(x, y + from, width, pixels(sum) - from));
    }

    device.SelectBrush(brush.Color, bsClear);
    device.Rectangle(x, y, x + width, y + height);
    // The rules run from the frame's line on one side to its line on the
    // other, which lies a pixel inside the grid's right and bottom edges:
    // run to the edges themselves, a wide pen's round end would stand out
    // past the frame.
    const int right = x + width - 1, bottom = y + height - 1;
    sum = 0;
    for (int i = 0; i + 1 < lines.RowCount(); ++i) {
        sum += rows.SizeOf(lines.Row(i));
        const int at = y + pixels(sum);
        device.Line(QPoint(x, at), QPoint(right, at));
    }
    sum = 0;
    for (int i = 0; i + 1 < lines.ColCount(); ++i) {
        sum += columns.SizeOf(lines.Col(i));
        const int at = x + pixels(sum);
        device.Line(QPoint(at, y), QPoint(at, bottom));
    }
}
