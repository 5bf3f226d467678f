#pragma once

#include "table_list.h"

#include <QPoint>

#include <functional>

class PageDevice;

// Millimetres as pixels where a table is drawn.
using TableLength = std::function<int(long double mm)>;

// Draws a table's grid with its top-left corner at `origin`: the device's
// brush under the whole grid, then the colours of the opaque columns and
// rows (rows over columns), then in the device's pen the frame and the inner
// rules. Sizes add up in millimetres and each edge is converted by itself,
// so rounding never accumulates along a row. One routine for the table on
// screen, in thumbnails and on the page.
void DrawTableGrid(PageDevice& device, QPoint origin, const TmcTableList& lines, const TableLineLayout& rows,
                   const TableLineLayout& columns, const TableLength& pixels);
