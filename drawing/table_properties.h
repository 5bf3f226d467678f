#pragma once

#include "dialog_seam.h"
#include "table_list.h"

#include "platform/pen_brush.h"

#include <QString>

// What the table dialog works on: a copy of the table's rows and columns
// (its row and column pages write the records at once), the row and column
// counts of its spins, and the fill and line of the table. The table takes
// all of it back only after OK.
struct TableProperties {
    QString Caption;
    TmcTableList Lines;
    double Rows = 0, Cols = 0;
    long double PenWidthMM = 0.2L;
    TPen Pen;
    TBrush Brush;
    bool MatchBrushColor = false;
};
using TableDialog = DialogSeam<TableProperties>;
