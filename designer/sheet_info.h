#pragma once

#include "drawing/label_shape.h"

#include "platform/tcolor.h"

#include <QPoint>
#include <QString>

#include <stdexcept>

// A label stock sheet as the catalogue describes it. Lengths in millimetres.
// "Rows" and "Cols" read the catalogue's way round: LabelRows counts the
// labels ACROSS the sheet, LabelCols the labels DOWN; DistRows is the gap
// across and DistCols the gap down.
struct TmcSheetInfo {
    QString LabelName;         // product code
    QString LabelDescription;
    TmcSheetStyle LabelStyle = stRectangle;
    QString LabelGubun;        // "Labels" or "Cards"
    QString SheetCode;         // paper code such as "A4"
    long double SheetWidth = 0;
    long double SheetHeight = 0;
    long double RoundWidth = 0;
    long double RoundHeight = 0;
    TColor SheetColor = clWhite;
    TColor LabelColor = clWhite;
    int LabelRows = 1;
    int LabelCols = 1;
    long double LeftMargin = 0;
    long double TopMargin = 0;
    long double RightMargin = 0;
    long double BottomMargin = 0;
    long double DistRows = 0;
    long double DistCols = 0;
    QString ImagePath;
    TmcHoleStyle HoleStyle = hsNone;
    long double HoleLeft = 0;
    long double HoleTop = 0;
    long double HoleWidth = 0;
    long double HoleHeight = 0;
    long double HoleRoundWidth = 0;
    long double HoleRoundHeight = 0;
    long double ClipAdjustX = 0;
    long double ClipAdjustY = 0;
    QString ProtectCode;
    TColor ShadowColor = 0x555555;
    QPoint PrintPosition;  // start label: x across, y down, from 0
    bool operator==(const TmcSheetInfo&) const = default;
};

// The most label positions a sheet has: the per-label store keeps no more,
// and no stock sheet comes near it.
inline constexpr int MostLabelsOnASheet = 500;

// A sheet whose label counts are below one has no label cell at all, and
// one of more than MostLabelsOnASheet labels cannot be right; either is
// refused wherever a sheet is applied, with this message.
class SheetLayoutError : public std::runtime_error {
public:
    explicit SheetLayoutError(const TmcSheetInfo& info);
};

bool HasLabelCells(const TmcSheetInfo& info);
void CheckLabelCells(const TmcSheetInfo& info);  // throws SheetLayoutError

// Label cell size in millimetres, in the sheet's portrait sense; 0 for a
// sheet without label cells.
long double LabelCellWidth(const TmcSheetInfo& info);
long double LabelCellHeight(const TmcSheetInfo& info);

struct MMPoint {
    long double X = 0;
    long double Y = 0;
};

// Top-left corner on the paper of the label `across` labels from the left
// and `down` labels from the top, both from 0.
MMPoint LabelCellOrigin(const TmcSheetInfo& info, int across, int down);
