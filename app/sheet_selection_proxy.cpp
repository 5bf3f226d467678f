/*
 * Passes sheet application on to the catalogue dialog; before one is set, the canvas's sheet is
 * hidden instead.
 */
#include "sheet_selection_proxy.h"

#include "designer/mc_designer.h"

void SheetSelectionProxy::ApplySheetToDesigner(TmcDesigner& designer)
{
    if (target_)
        target_->ApplySheetToDesigner(designer);
    else
        designer.Sheet().SetVisible(false);
}

bool SheetSelectionProxy::ApplyNamedSheet(TmcDesigner& designer, const QString& maker, const QString& type,
                                          const QString& productCode)
{
    if (target_)
        return target_->ApplyNamedSheet(designer, maker, type, productCode);
    // Without a target, the catalogue names are cleared too and the call reports failure.
    designer.Design().SetCatalogNames(QString(), QString(), QString());
    designer.Sheet().SetVisible(false);
    return false;
}
