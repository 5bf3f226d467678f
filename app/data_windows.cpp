#include "data_windows.h"

#include "data_structure_windows.h"
#include "field_placement_command.h"
#include "main_window.h"

#include "mergedata/data_module.h"
#include "mergedata/input_data_window.h"
#include "platform/modal_dialog.h"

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
    if (seams.PersonalFolder.isEmpty())
        seams.PersonalFolder = main.Environment().PersonalFolder;

    const auto showFullWindow = [&main, &dm, seams](const DataWindowChoice& start) {
        TfmInputData window(dm, seams, &main);
        window.GroupNo = start.GroupNo;
        window.RangeMode = start.RangeMode;
        if (!start.IndexFieldNames.isEmpty())
            window.SetIndexFieldNames(start.IndexFieldNames);
        RunModal(window);
        return window.Choice();
    };
    dm.Seams.RunDataWindow = [showFullWindow](DataWindowKind kind) {
        return kind == DataWindowKind::Full ? showFullWindow(DataWindowChoice{}) : DataWindowChoice{};
    };
    ConnectDataStructureWindows(main, dm);
    main.Data().Seams.ReopenDataWindow = [showFullWindow](DataWindowKind kind, const DataWindowChoice& start) {
        return kind == DataWindowKind::Full ? showFullWindow(start) : start;
    };
}
