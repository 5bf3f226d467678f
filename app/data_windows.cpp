#include "data_windows.h"

#include "data_structure_windows.h"
#include "easy_data_layout.h"
#include "field_placement_command.h"
#include "main_window.h"

#include "mergedata/data_module.h"
#include "mergedata/input_data_window.h"
#include "mergedata/input_simple_data_window.h"
#include "platform/modal_dialog.h"

#include <memory>

void ConnectDataWindows(TfmMain& main, TfmDM& dm, SheetSelection& sheets, DataWindowSeams seams)
{
    seams.CanvasHasSheet = [&main] { return main.Designer.Sheet().Visible(); };
    seams.ChooseSheet = [&main, &sheets] {
        if (!sheets.ShowForNewDesign())
            return false;
        // Without a design the chosen sheet starts one, so that the main
        // window's design commands follow it.
        if (main.Document().DesignFileName.isEmpty())
            main.Document().StartNewDesign();
        else
            sheets.ApplySheetToDesigner(main.Designer);
        return true;
    };
    if (!seams.RunFieldPlacement) {
        seams.RunFieldPlacement = [&main, &sheets](TfmInputData& window, bool sheetChosenNow) {
            RunFieldPlacement(main, sheets, window.Tables().tbMember, sheetChosenNow, &window);
        };
    }
    seams.DesignModified = [&main] { return main.Designer.Modified(); };
    seams.SaveDesign = [&main] { return main.Document().FileSave(); };
    seams.ClearDesign = [&main] {
        // The save question was asked already: the design goes as it is.
        main.Designer.SetModified(false);
        main.Document().FileClose();
    };
    seams.PlaceEasyDataFields = [&main](const QStringList& fields) {
        main.Designer.SetDataSource(&main.Members.Source());
        PlaceEasyDataFields(main.Designer, fields);
        main.Document().AfterDesignReplaced(TDesignReplacer::FieldPlacement);
    };
    if (seams.PersonalFolder.isEmpty())
        seams.PersonalFolder = main.Environment().PersonalFolder;

    const auto showWindow = [&main, &dm, seams](DataWindowKind kind, const DataWindowChoice& start) {
        std::unique_ptr<DataManagerWindow> window;
        if (kind == DataWindowKind::Easy)
            window = std::make_unique<TfmInputSimpleData>(dm, seams, &main);
        else
            window = std::make_unique<TfmInputData>(dm, seams, &main);
        window->GroupNo = start.GroupNo;
        window->RangeMode = start.RangeMode;
        if (!start.IndexFieldNames.isEmpty())
            window->SetIndexFieldNames(start.IndexFieldNames);
        RunModal(*window);
        return window->Choice();
    };
    dm.Seams.RunDataWindow = [showWindow](DataWindowKind kind) { return showWindow(kind, DataWindowChoice{}); };
    main.Data().Seams.ReopenDataWindow = showWindow;
    ConnectDataStructureWindows(main, dm);
}
