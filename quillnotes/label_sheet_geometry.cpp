#include "label_sheet_geometry.h"

#include "platform/rounding.h"

#include <cmath>

int LabelSheetGeometry::LabelAt(QPoint point) const
{
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (Cells[i].contains(point))
            return static_cast<int>(i) + 1;
    }
    return -1;
}

LabelSheetGeometry LayOutLabelSheet(const TmcSheetInfo& sheet, QSize control)
{
    LabelSheetGeometry geometry;
    if (!(sheet.SheetWidth > 0 && sheet.SheetHeight > 0))
        return geometry;
    const int roomX = control.width() - 3;
    const int roomY = control.height() - 3;
    int width = static_cast<int>(std::trunc(roomY * sheet.SheetWidth / sheet.SheetHeight));
    int height = roomY;
    if (width > roomX) {
        width = roomX;
        height = static_cast<int>(std::trunc(roomX * sheet.SheetHeight / sheet.SheetWidth));
    }
    const int left = (control.width() - width - 3) / 2;
    const int top = (control.height() - height - 3) / 2;
    geometry.Paper = QRect(left, top, width, height);
    geometry.Scale = width / sheet.SheetWidth;
    if (!HasLabelCells(sheet))
        return geometry;

    const long double labelWidth = LabelCellWidth(sheet);
    const long double labelHeight = LabelCellHeight(sheet);
    const auto pixels = [&](long double mm) { return platform::roundHalfEvenToInt(mm * geometry.Scale); };
    for (int row = 0; row < sheet.LabelCols; ++row) {
        for (int column = 0; column < sheet.LabelRows; ++column) {
            const long double x = sheet.LeftMargin + column * (labelWidth + sheet.DistRows);
            const long double y = sheet.TopMargin + row * (labelHeight + sheet.DistCols);
            // The far edges belong to the cell too.
            geometry.Cells.emplace_back(QPoint(left + pixels(x), top + pixels(y)),
                                        QPoint(left + pixels(x + labelWidth), top + pixels(y + labelHeight)));
        }
    }
    return geometry;
}
