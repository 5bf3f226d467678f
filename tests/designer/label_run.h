#pragma once

#include "designer/mc_designer.h"
#include "drawing/mc_preview.h"
#include "drawing/page_objects.h"

#include <QStringList>

// A portrait A4 sheet of two rows by eight columns, shown, for print runs.
inline void UseTwoByEightSheet(TmcDesigner& designer)
{
    TmcSheetInfo& sheet = designer.Design().SheetInfo;
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;
    sheet.LabelCols = 8;
    designer.Sheet().SetVisible(true);
    designer.SetLandscape(0);
}

// The texts recorded on every page of a preview, in order.
inline QStringList PrintedTexts(TmcPreview& preview)
{
    QStringList texts;
    for (int n = 1; n <= preview.PageCount(); ++n)
        for (const auto& object : preview.GetPage(n).Objects())
            if (const auto* text = dynamic_cast<const TmcTextObject*>(object.get()))
                texts << text->Text;
    return texts;
}
