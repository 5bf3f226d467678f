/*
 * Works out where each label cell of a sheet lies on the page and steps through the cells in print
 * order. SheetWalk keeps a row and a walked column over the sheet info it borrows. Advance moves
 * that position and wraps it, AtSheetStart reports a return to the first cell, and CellOrigin
 * passes the current position to SheetCellOrigin.
 */
#include "sheet_walk.h"

MMPoint SheetCellOrigin(const TmcSheetInfo& info, bool landscape, long double pageHeight, int row, int column,
                        long double offsetAcross, long double offsetDown)
{
    const long double width = LabelCellWidth(info);
    const long double height = LabelCellHeight(info);
    if (!landscape)
        return {info.LeftMargin + offsetAcross + column * (width + info.DistRows),
                info.TopMargin + offsetDown + row * (height + info.DistCols)};
    // In landscape the row moves along x and the walked column moves along y. y starts at
    // pageHeight - SheetWidth + RightMargin, and the across offset is subtracted.
    return {info.TopMargin + offsetDown + row * (height + info.DistCols),
            (pageHeight - info.SheetWidth) + info.RightMargin - offsetAcross + column * (width + info.DistRows)};
}

// Only a reference to info is kept, so info must outlive the walk. In landscape the start column
// is mirrored: with LabelRows 3, start column 0 becomes walked column 2.
SheetWalk::SheetWalk(const TmcSheetInfo& info, bool landscape, int startRow, int startCol)
    : info_(info), landscape_(landscape), row_(startRow), column_(landscape ? info.LabelRows - startCol - 1 : startCol)
{
}

MMPoint SheetWalk::CellOrigin(long double pageHeight, long double offsetAcross, long double offsetDown) const
{
    return SheetCellOrigin(info_, landscape_, pageHeight, row_, column_, offsetAcross, offsetDown);
}

void SheetWalk::Advance()
{
    if (!landscape_) {
        if (++column_ >= info_.LabelRows) {
            column_ = 0;
            ++row_;
        }
    } else if (--column_ < 0) {
        column_ = info_.LabelRows - 1;
        ++row_;
    }
    // Past the last row the walk goes back to row 0, which AtSheetStart takes as the start of a
    // new sheet.
    if (row_ >= info_.LabelCols)
        row_ = 0;
}

bool SheetWalk::AtSheetStart() const
{
    return row_ == 0 && column_ == (landscape_ ? info_.LabelRows - 1 : 0);
}
