/*
 * Checks a sheet's label counts and works out label cell sizes and positions in millimetres from
 * the paper size, margins and gaps. CheckLabelCells throws SheetLayoutError, whose message names
 * the sheet and its counts, whenever HasLabelCells is false.
 */
#include "sheet_info.h"

SheetLayoutError::SheetLayoutError(const TmcSheetInfo& info)
    : std::runtime_error(QStringLiteral("라벨 용지 '%1'의 라벨 수가 잘못되었습니다 (가로 %2개, 세로 %3개). "
                                        "가로와 세로 라벨 수는 1 이상, 한 장의 라벨 수는 %4개 이하여야 합니다")
                             .arg(info.LabelName)
                             .arg(info.LabelRows)
                             .arg(info.LabelCols)
                             .arg(MostLabelsOnASheet)
                             .toStdString())
{
}

bool HasLabelCells(const TmcSheetInfo& info)
{
    // The product is taken in 64 bits so huge counts cannot overflow int before the comparison; 3
    // across by 7 down gives 21 and passes, 30 by 20 gives 600 and fails.
    return info.LabelRows >= 1 && info.LabelCols >= 1 &&
           qint64{info.LabelRows} * info.LabelCols <= MostLabelsOnASheet;
}

void CheckLabelCells(const TmcSheetInfo& info)
{
    if (!HasLabelCells(info))
        throw SheetLayoutError(info);
}

long double LabelCellWidth(const TmcSheetInfo& info)
{
    if (info.LabelRows < 1)
        return 0;
    // For example width 210, margins 5 and 5, 3 labels across with a gap of 2: (210 - 10 - 2 * 2)
    // / 3 = 65.33.
    return (info.SheetWidth - info.LeftMargin - info.RightMargin - (info.LabelRows - 1) * info.DistRows) /
           info.LabelRows;
}

long double LabelCellHeight(const TmcSheetInfo& info)
{
    if (info.LabelCols < 1)
        return 0;
    return (info.SheetHeight - info.TopMargin - info.BottomMargin - (info.LabelCols - 1) * info.DistCols) /
           info.LabelCols;
}

MMPoint LabelCellOrigin(const TmcSheetInfo& info, int across, int down)
{
    // With the example above, across 1 gives X = 5 + 1 * (65.33 + 2) = 72.33; across and down are
    // not checked against the counts.
    return {info.LeftMargin + across * (LabelCellWidth(info) + info.DistRows),
            info.TopMargin + down * (LabelCellHeight(info) + info.DistCols)};
}
