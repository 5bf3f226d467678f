#pragma once

#include "sheet_info.h"

// Steps through the label positions of a sheet in print order, from a start
// position, and gives each cell's top-left corner on the page.
//
// Portrait: across first (column c up to LabelRows - 1), then down (row r up
// to LabelCols - 1). A sheet used in landscape lies turned on the page: its
// columns are walked mirrored (c' from LabelRows - 1 down to 0), which puts
// column 0 at the bottom of the turned page.
class SheetWalk {
public:
    SheetWalk(const TmcSheetInfo& info, bool landscape, int startRow, int startCol);

    int Row() const { return row_; }
    // The column as walked: c in portrait, the mirrored c' in landscape.
    int Column() const { return column_; }
    bool Landscape() const { return landscape_; }

    // Top-left corner of the current cell on the page, mm. The offsets are
    // the printer offsets across and down the sheet.
    MMPoint CellOrigin(long double pageHeight, long double offsetAcross, long double offsetDown) const;

    void Advance();
    // Back at the sheet's first position: a new page starts here.
    bool AtSheetStart() const;

private:
    const TmcSheetInfo& info_;
    bool landscape_;
    int row_;
    int column_;
};

// Top-left corner on the page of the cell (row, column as walked), for
// portrait or landscape use of the sheet.
MMPoint SheetCellOrigin(const TmcSheetInfo& info, bool landscape, long double pageHeight, int row, int column,
                        long double offsetAcross, long double offsetDown);
