#pragma once

#include "mc_graphic.h"
#include "table_list.h"

// A ruled grid of rows and columns, each fixed in millimetres or sharing
// what the fixed ones leave of the box, with background colours per row
// and per column.
class TMCTable : public TMCGraphic {
public:
    explicit TMCTable(TMCGraphicHost& designer);

    TmcTableList Lines;
    int GetRowCount() const { return Lines.RowCount(); }
    int GetColCount() const { return Lines.ColCount(); }
    // Change the list only when the count differs.
    void SetRowCount(int count);
    void SetColCount(int count);

    // The rows (columns) laid out over `available` pixels at the object's
    // zoom: the automatic ones share what the fixed ones leave, and get 0
    // when the fixed ones already fill it.
    TableLineLayout RowLayout(int available) const;
    TableLineLayout ColLayout(int available) const;

    // The whole grid grown by 4 pixels counts, whatever the brush.
    bool HitTest(int x, int y) const override;
    void DrawDragFrame(QRect rect) override;
    // Just drawn or edited: the table dialog on a copy of the rows and
    // columns, taken back only after OK; Cancel drops a new table.
    bool EditProperties(TEditMode mode) override;
    void Paint(QPainter& painter) const override;
    void DrawTo(QPainter& painter, long double scale) const override;
    // The page keeps its own copy of the rows and columns.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;

private:
    TableLineLayout Layout(const std::vector<TmcTableLine>& lines, int available) const;
};
