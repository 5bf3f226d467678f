/*
 * Places the paper and every label cell of a sheet inside a control, and finds the cell under a
 * point by scanning them.
 */
#include "label_sheet_geometry.h"

#include "designer/pv_sheet.h"

int LabelSheetGeometry::LabelAt(QPoint point) const
{
    // Scans in position order, so a point on a shared edge goes to the earlier cell; the result is
    // 1-based.
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (Cells[i].contains(point))
            return static_cast<int>(i) + 1;
    }
    return -1;
}

LabelSheetGeometry LayOutLabelSheet(const TmcSheetInfo& sheet, QSize control)
{
    const SheetPlacement placement = PlaceSheet(sheet, control);
    LabelSheetGeometry geometry;
    geometry.Paper = placement.Paper;
    geometry.Scale = placement.Scale;
    // Without a placement or label cells, Cells stays empty and LabelAt answers -1 everywhere.
    if (placement.IsEmpty() || !HasLabelCells(sheet))
        return geometry;
    for (int down = 0; down < sheet.LabelCols; ++down) {
        for (int across = 0; across < sheet.LabelRows; ++across)
            geometry.Cells.push_back(PlacedLabelBox(sheet, placement, across, down));
    }
    return geometry;
}
