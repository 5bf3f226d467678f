/*
 * Makes the host and one showWindow lambda shared by two seams. The data module's RunDataWindow
 * opens a window with a default choice, and the main window's ReopenDataWindow passes in where to
 * start. The lambda captures the host object itself, which stays where it is on the heap when the
 * unique_ptr is returned.
 */
#include "data_windows.h"

#include "data_structure_windows.h"
#include "main_window.h"

#include "mergedata/data_file_conversion.h"
#include "mergedata/data_module.h"
#include "mergedata/input_data_window.h"
#include "mergedata/input_simple_data_window.h"
#include "platform/modal_dialog.h"

std::unique_ptr<MainWindowDataHost> ConnectDataWindows(TfmMain& main, TfmDM& dm, SheetSelection& sheets)
{
    auto host = std::make_unique<MainWindowDataHost>(main, sheets);
    const auto showWindow = [&main, &dm, &windowHost = *host](DataWindowKind kind, const DataWindowChoice& start) {
        std::unique_ptr<DataManagerWindow> window;
        // The easy kind gets the simple window; every other kind gets the full one.
        if (kind == DataWindowKind::Easy)
            window = std::make_unique<TfmInputSimpleData>(dm, windowHost, &main);
        else
            window = std::make_unique<TfmInputData>(dm, windowHost, &main);
        window->GroupNo = start.GroupNo;
        window->RangeMode = start.RangeMode;
        // An empty list leaves the window's own index order as it is.
        if (!start.IndexFieldNames.isEmpty())
            window->SetIndexFieldNames(start.IndexFieldNames);
        RunModal(*window);
        // The window's choice is returned whatever RunModal's result was.
        return window->Choice();
    };
    dm.Seams.RunDataWindow = [showWindow](DataWindowKind kind) { return showWindow(kind, DataWindowChoice{}); };
    dm.Seams.ConvertDataFile = ConvertDataFileWithWindows;
    main.Data().Seams.ReopenDataWindow = showWindow;
    ConnectDataStructureWindows(main, dm);
    return host;
}
