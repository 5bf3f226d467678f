/*
 * Fills three seams of the main window's data commands with modal windows. The create and modify
 * seams return nullopt when their window is not accepted, and the choice made in the window
 * otherwise. The lambdas hold `main` and `dm` by reference, so both must outlive the seams.
 */
#include "data_structure_windows.h"

#include "main_window.h"

#include "mergedata/compact_db_window.h"
#include "mergedata/data_file_wizard.h"
#include "mergedata/data_module.h"
#include "mergedata/structure_editor.h"
#include "platform/modal_dialog.h"

void ConnectDataStructureWindows(TfmMain& main, TfmDM& dm)
{
    DataCommandSeams& seams = main.Data().Seams;
    seams.RunCreateDB = [&main, &dm](const QString& fileName) -> std::optional<NewDataChoice> {
        // The wizard's work type comes from the data module's link.
        TfmCreateDB wizard(dm.Link.WizardWorkType, &main);
        wizard.FileName = fileName;
        if (RunModal(wizard) != QDialog::Accepted)
            return std::nullopt;
        return NewDataChoice{wizard.FileName, wizard.Fields};
    };
    seams.RunModifyDB = [&main]() -> std::optional<StructureChange> {
        const platform::DataSet& members = main.Members.Table();
        // Every column, those too many to show among them, so that a table
        // made too wide can be narrowed here.
        TfmModifyDB editor(members.Active() ? members.FieldNames() + members.LeftOutFields() : QStringList(), &main);
        if (RunModal(editor) != QDialog::Accepted)
            return std::nullopt;
        return StructureChange{editor.AddFields, editor.DropFields};
    };
    seams.RunCompactDB = [&main](const QString& fileName) {
        TfmCompactDB window(&main);
        window.FileName = fileName;
        // The temporary folder is passed only when one is set; otherwise the window keeps its own
        // default.
        if (!main.Folders.Temp.isEmpty())
            window.TemporaryFolder = main.Folders.Temp;
        RunModal(window);
    };
}
