#include "input_data_window.h"

#include "csv_export.h"
#include "data_module.h"
#include "data_range_dialog.h"
#include "find_select_dialog.h"
#include "group_merge_dialog.h"
#include "group_name_dialogs.h"
#include "member_commands.h"
#include "member_grid_model.h"
#include "select_progress_window.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"
#include "shell/path_helpers.h"

#include <QLineEdit>
#include <QPushButton>

// The commands of the data window's top panel and navigator, and its
// closing towards label work.

namespace {

// A progress window over the data window while a bulk command runs.
class ShownProgress {
public:
    explicit ShownProgress(QWidget* owner) : window_(owner) { window_.show(); }
    ~ShownProgress() { window_.close(); }
    SelectProgress& Progress() { return window_; }

private:
    TfmSelectProgress window_;
};

}  // namespace

void TfmInputData::AddMemberCmd()
{
    EditMember(false);
}

void TfmInputData::AddGroupCmd()
{
    TfmAddGroup dialog(this);
    dialog.GroupNames = dm_.Link.GroupNames;
    if (RunModal(dialog) != Accepted)
        return;
    const QString name = dialog.edGroup->text().trimmed();
    if (!name.isEmpty())
        Run([&] { tables_.AppendGroup(name); });
}

void TfmInputData::SelectAllMemberCmd()
{
    Run([&] {
        ShownProgress progress(this);
        ToggleGroupMembers(tables_, progress.Progress());
    });
    ShowSortMark();
}

void TfmInputData::SelectAllGroupCmd()
{
    Run([&] {
        ShownProgress progress(this);
        ToggleAllGroups(tables_, progress.Progress());
    });
    ShowSortMark();
}

void TfmInputData::GroupMergeCmd()
{
    TfmGroupMerge dialog(this);
    QStringList names;
    QList<int> numbers;
    for (int row = 0; row < tables_.tbGroup.RecordCount(); ++row) {
        names << tables_.tbGroup.RecordValue(row, kGroupName).toString();
        numbers << tables_.tbGroup.RecordValue(row, kGroupKey).toInt();
    }
    dialog.SetGroups(names, numbers);
    if (RunModal(dialog) != Accepted || dialog.TargetGroupNo() < 0)
        return;
    Run([&] {
        if (dialog.Operation() == int(MergeOperation::Move)) {
            MoveSelectedMembers(tables_, dialog.TargetGroupNo(), dialog.Unselect());
        } else {
            ShownProgress progress(this);
            CopySelectedMembers(tables_, dialog.TargetGroupNo(), progress.Progress());
        }
    });
}

void TfmInputData::FindMemberCmd()
{
    TfmFindSelect dialog(this);
    dialog.SetFieldNames(tables_.DataFields());
    if (RunModal(dialog) != Accepted)
        return;
    Run([&] {
        FindAndSelect(tables_, dialog.FieldName(), dialog.Keyword(), dialog.SelectRange() == 1,
                      static_cast<FindChoice>(dialog.SelectGubun()));
    });
    ShowSortMark();
}

bool TfmInputData::AskRange()
{
    TfmDataRange dialog(this);
    dialog.SetRangeMode(dm_.Link.DataRangeMode);
    dialog.ChooseSheet = [this] {
        if (seams_.ChooseSheet)
            seams_.ChooseSheet();
    };
    if (RunModal(dialog) != Accepted)
        return false;
    RangeMode = dialog.RangeMode();
    GroupNo = tables_.CurrentGroupNo();
    return true;
}

void TfmInputData::DataRangeCmd()
{
    if (AskRange())
        RangeChosen = true;
}

void TfmInputData::DataPrintCmd()
{
    if (seams_.RunDataListReport)
        seams_.RunDataListReport(*this);
}

void TfmInputData::LabelDesignClick()
{
    GoToLabelWork = 1;
    close();
}

void TfmInputData::ExportToCsvClick()
{
    if (!memberModel_)
        return;
    CsvGrid grid{&tables_.tbMember, {}, CsvValueRule::Tidied};
    for (int column = 0; column < memberModel_->columnCount(); ++column)
        grid.columns.append({memberModel_->FieldOf(column), memberModel_->FieldOf(column)});
    Run([&] { dm_.ExportGridToCsv(grid, FileNameNoExt(dm_.Link.DataFileName), true, seams_.PersonalFolder, true); });
}

void TfmInputData::InsertRow()
{
    Run([&] {
        if (lastGrid_ == dgGroup)
            tables_.AppendGroup({});
        else if (tables_.tbMember.Active())
            tables_.AppendMember();
    });
}

void TfmInputData::DeleteRow()
{
    if (lastGrid_ == dgGroup) {
        if (tables_.GroupCount() == 0)
            return;
        if (tables_.GroupCount() == 1)
            return ShowInfoBox(this, QStringLiteral("그룹은 최소한 1개 이상이어야 하므로 삭제할 수 없습니다."));
        if (AskYesNo(this, QStringLiteral("해당그룹과 소속구성원을 정말 삭제하시겠습니까?")))
            Run([&] { tables_.DeleteCurrentGroup(); });
        return;
    }
    if (!tables_.tbMember.Active() || tables_.tbMember.IsEmpty())
        return;
    if (AskYesNo(this, QStringLiteral("해당 구성원 자료를 정말 삭제하시겠습니까?")))
        Run([&] { tables_.DeleteMember(tables_.CurrentMemberKey()); });
}

bool TfmInputData::CloseQuery()
{
    if (GoToLabelWork == 0 && OfferLabelWork) {
        switch (AskYesNoCancel(this, QStringLiteral("라벨 작업을 하지 않고 자료입력창을 종료하시겠습니까?"))) {
        case 1:
            // Without label work the data file is let go.
            tables_.Close();
            dm_.CloseDataConnection(TfmDM::connData1);
            return true;
        case 2:
            GoToLabelWork = 1;
            break;
        default:
            return false;
        }
    }
    GroupNo = tables_.CurrentGroupNo();
    if (OfferLabelWork) {
        hide();
        GoOnToLabelWork();
    }
    return true;
}

void TfmInputData::GoOnToLabelWork()
{
    if (!RangeChosen && !AskRange())
        return;
    bool sheetChosenNow = false;
    if (seams_.CanvasHasSheet && !seams_.CanvasHasSheet()) {
        if (!seams_.ChooseSheet || !seams_.ChooseSheet())
            return;
        sheetChosenNow = true;
    }
    if (seams_.RunFieldPlacement)
        seams_.RunFieldPlacement(*this, sheetChosenNow);
}

void TfmInputData::done(int result)
{
    if (CloseQuery())
        QDialog::done(result);
}
