#include "field_placement_command.h"

#include "main_window.h"

#include "mergedata/field_placement_window.h"
#include "platform/modal_dialog.h"

void RunFieldPlacement(TfmMain& main, SheetSelection& sheets, platform::DataSet& members, bool sheetChosenNow,
                       QWidget* owner)
{
    MainDocument& document = main.Document();
    FieldPlacementHost host;
    host.Designer = &main.Designer;
    host.DataKind = document.Link.DataKind;
    host.SaveDesign = [&document] { return document.FileSave(); };
    host.ClearDesign = [&document] { document.ClearForReplacement(); };
    host.AfterDesignReplaced = [&document] { document.AfterDesignReplaced(TDesignReplacer::FieldPlacement); };
    host.ChooseSheet = [&main, &sheets] {
        if (!sheets.ShowForNewDesign())
            return false;
        sheets.ApplySheetToDesigner(main.Designer);
        return true;
    };
    TfmSetFieldPos window(std::move(host), owner);
    window.MemberTable = &members;
    if (sheetChosenNow)
        window.ApplyMode = DesignApply::CurrentDesign;
    RunModal(window);
}
