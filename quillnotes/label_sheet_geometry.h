#pragma once

#include "designer/sheet_info.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Where the label-sheet picture puts the paper and every label cell inside
// a control of a given size: placed as every sheet picture is (PlaceSheet,
// PlacedLabelBox), with the cells listed by position.
struct LabelSheetGeometry {
    QRect Paper;
    long double Scale = 0;  // pixels per millimetre
    // Cells by position (index 0 is position 1), edges inclusive.
    std::vector<QRect> Cells;

    // The position under a point, or -1; where two cells share an edge the
    // earlier position wins.
    int LabelAt(QPoint point) const;
};

LabelSheetGeometry LayOutLabelSheet(const TmcSheetInfo& sheet, QSize control);
