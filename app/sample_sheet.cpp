#include "sample_sheet.h"

#include "designer/mc_designer.h"

TmcSheetInfo SampleSheet()
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("QS-2010");
    sheet.LabelDescription = QStringLiteral("A4 10칸 둥근 모서리 라벨");
    sheet.LabelStyle = stRectangle;
    sheet.LabelGubun = QStringLiteral("Labels");
    sheet.SheetCode = QStringLiteral("A4");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.RoundWidth = 4;
    sheet.RoundHeight = 4;
    sheet.SheetColor = clInfoBk;
    sheet.LabelColor = clWhite;
    sheet.LabelRows = 2;
    sheet.LabelCols = 5;
    sheet.LeftMargin = 7;
    sheet.TopMargin = 13.5L;
    sheet.RightMargin = 7;
    sheet.BottomMargin = 13.5L;
    sheet.DistRows = 4;
    sheet.DistCols = 0;
    sheet.HoleStyle = hsEllipse;
    sheet.HoleLeft = 6;
    sheet.HoleTop = 23;
    sheet.HoleWidth = 8;
    sheet.HoleHeight = 8;
    return sheet;
}

void ApplySampleSheet(TmcDesigner& designer)
{
    const TmcSheetInfo sheet = SampleSheet();
    designer.PutSheet(sheet, 0, QStringLiteral("Quill"), QStringLiteral("주소 라벨"), sheet.LabelName);
}
