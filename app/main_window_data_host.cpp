/*
 * Answers the data windows' requests by passing each one to the main window, its designer,
 * document, printing and environment, or to the sheet selection. Both the main window and the
 * sheet selection are held by reference, so they must outlive the host. The postal-code search
 * goes through a window pointer that is set after construction and may stay null.
 */
#include "main_window_data_host.h"

#include "easy_data_layout.h"
#include "field_placement_command.h"
#include "main_window.h"
#include "print_commands.h"
#include "print_data_range_window.h"

#include "mergedata/input_data_window.h"
#include "mergedata/zip_code_window.h"
#include "platform/modal_dialog.h"

MainWindowDataHost::MainWindowDataHost(TfmMain& main, SheetSelection& sheets) : main_(main), sheets_(sheets) {}

std::optional<ZipSearchResult> MainWindowDataHost::SearchZipCode(QWidget* /*owner*/, int mode)
{
    // With no postal-code window given, a search returns an empty result instead of failing.
    if (zipCode_ == nullptr)
        return std::nullopt;
    return zipCode_->Ask(mode);
}

bool MainWindowDataHost::CanvasHasSheet()
{
    return main_.Designer.Sheet().Visible();
}

bool MainWindowDataHost::ChooseSheet()
{
    // A cancelled sheet choice leaves the design as it was and reports false.
    if (!sheets_.ShowForNewDesign())
        return false;
    // Without a design the chosen sheet starts one, so that the main
    // window's design commands follow it.
    if (main_.Document().DesignFileName.isEmpty())
        main_.Document().StartNewDesign();
    else
        sheets_.ApplySheetToDesigner(main_.Designer);
    return true;
}

void MainWindowDataHost::RunFieldPlacement(TfmInputData& window, bool sheetChosenNow)
{
    ::RunFieldPlacement(main_, sheets_, window.Tables().tbMember, sheetChosenNow, &window);
}

void MainWindowDataHost::RunDataListReport(DataManagerWindow& window)
{
    // The printer is prepared before the report window is built on it.
    main_.Printing().PreparePrinter();
    TfmPrintDataRange report(window, main_.Environment().BaseFolder + QStringLiteral("Template/"),
                             &main_.Printing().Printer());
    RunModal(report);
}

bool MainWindowDataHost::DesignModified()
{
    return main_.Designer.Modified();
}

bool MainWindowDataHost::SaveDesign()
{
    return main_.Document().FileSave();
}

void MainWindowDataHost::ClearDesign()
{
    // The save question was asked already: the design goes as it is.
    main_.Designer.SetModified(false);
    main_.Document().FileClose();
}

void MainWindowDataHost::PlaceEasyDataFields(const QStringList& fields)
{
    // The designer's data source points at the member source before the fields are placed.
    // Afterwards the document is told that field placement replaced the design.
    main_.Designer.SetDataSource(&main_.Members.Source());
    ::PlaceEasyDataFields(main_.Designer, fields);
    main_.Document().AfterDesignReplaced(TDesignReplacer::FieldPlacement);
}

QString MainWindowDataHost::PersonalFolder() const
{
    return main_.Environment().PersonalFolder;
}
