/*
 * Implements the DataManagerWindow commands that act on many members at once, plus the CSV export,
 * the switch to label design and the navigator's insert and delete. Each command first gathers its
 * input, from a dialog or from the grid's columns. It then does the work on tables_ inside Run, so
 * a platform::Abort ends it quietly and any other std::exception shows an error box. Commands that
 * can reorder or reselect members call ShowSortMark afterwards, so the grid's sort arrow matches
 * the tables.
 */
#include "data_manager_window.h"

#include "csv_export.h"
#include "data_module.h"
#include "data_schema.h"
#include "find_select_dialog.h"
#include "group_merge_dialog.h"
#include "member_commands.h"
#include "member_grid_model.h"
#include "select_progress_window.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"
#include "shell/path_helpers.h"

// The commands both data windows offer on many members at once, the
// export, and the member rows of the navigator.

namespace {

// A progress window over the data window while a bulk command runs.
class ShownProgress {
public:
    // The progress window opens with the object and closes in the destructor, so it also goes away
    // when the command inside Run throws.
    explicit ShownProgress(QWidget* owner) : window_(owner) { window_.show(); }
    ~ShownProgress() { window_.close(); }
    SelectProgress& Progress() { return window_; }

private:
    TfmSelectProgress window_;
};

}  // namespace

void DataManagerWindow::SelectAllMemberCmd()
{
    Run([&] {
        ShownProgress progress(this);
        ToggleGroupMembers(tables_, progress.Progress());
    });
    // Called outside Run, so the sort mark is refreshed even after a failed or aborted command.
    ShowSortMark();
}

void DataManagerWindow::SelectAllGroupCmd()
{
    Run([&] {
        ShownProgress progress(this);
        ToggleAllGroups(tables_, progress.Progress());
    });
    ShowSortMark();
}

void DataManagerWindow::GroupMergeCmd()
{
    TfmGroupMerge dialog(this);
    QStringList names;
    QList<int> numbers;
    // Names and keys are appended together, so the two lists pair up by position.
    for (int row = 0; row < tables_.tbGroup.RecordCount(); ++row) {
        names << tables_.tbGroup.RecordValue(row, kGroupName).toString();
        numbers << tables_.tbGroup.RecordValue(row, kGroupKey).toInt();
    }
    dialog.SetGroups(names, numbers);
    // A negative target means no group was picked, and nothing is changed.
    if (RunModal(dialog) != Accepted || dialog.TargetGroupNo() < 0)
        return;
    Run([&] {
        // A move gets no progress window and takes the dialog's unselect choice; only the copy
        // shows progress.
        if (dialog.Operation() == int(MergeOperation::Move)) {
            MoveSelectedMembers(tables_, dialog.TargetGroupNo(), dialog.Unselect());
        } else {
            ShownProgress progress(this);
            CopySelectedMembers(tables_, dialog.TargetGroupNo(), progress.Progress());
        }
    });
}

void DataManagerWindow::FindMemberCmd()
{
    TfmFindSelect dialog(this);
    dialog.SetFieldNames(tables_.DataFields());
    if (RunModal(dialog) != Accepted)
        return;
    Run([&] {
        // SelectRange 1 becomes true, and SelectGubun is cast straight to FindChoice, so the
        // dialog's numbering must follow that enum's order.
        FindAndSelect(tables_, dialog.FieldName(), dialog.Keyword(), dialog.SelectRange() == 1,
                      static_cast<FindChoice>(dialog.SelectGubun()), foundOrder_);
    });
    ShowSortMark();
}

void DataManagerWindow::DataPrintCmd()
{
    host_.RunDataListReport(*this);
}

void DataManagerWindow::LabelDesignClick()
{
    // With GoToLabelWork already 1, the CloseQuery reached through close() skips its label-work
    // question.
    GoToLabelWork = 1;
    close();
}

void DataManagerWindow::ExportToCsvClick()
{
    if (!memberModel_)
        return;
    // Takes every model column in grid order and uses the field name for both entries of each
    // column.
    CsvGrid grid{&tables_.tbMember, {}, CsvValueRule::Tidied};
    for (int column = 0; column < memberModel_->columnCount(); ++column)
        grid.columns.append({memberModel_->FieldOf(column), memberModel_->FieldOf(column)});
    // The suggested file name is the data file's name without its extension, offered in the
    // personal folder, with the file dialog and a header row both on.
    Run([&] { dm_.ExportGridToCsv(grid, FileNameNoExt(dm_.Link.DataFileName), true, host_.PersonalFolder(), true); });
}

void DataManagerWindow::InsertRow()
{
    Run([&] {
        // A closed member table ignores the click.
        if (tables_.tbMember.Active())
            tables_.AppendMember();
    });
}

void DataManagerWindow::DeleteRow()
{
    // Returns before asking when there is no open member to delete.
    if (!tables_.tbMember.Active() || tables_.tbMember.IsEmpty())
        return;
    if (AskYesNo(this, QStringLiteral("해당 구성원 자료를 정말 삭제하시겠습니까?")))
        Run([&] { tables_.DeleteMember(tables_.CurrentMemberKey()); });
}
