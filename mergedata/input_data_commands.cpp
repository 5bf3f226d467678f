#include "input_data_window.h"

#include "data_module.h"
#include "data_range_dialog.h"
#include "group_name_dialogs.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QLineEdit>
#include <QTableView>

// The full data window's own commands and its road to label work.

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

bool TfmInputData::AskRange()
{
    TfmDataRange dialog(this);
    dialog.SetRangeMode(dm_.Link.DataRangeMode);
    dialog.ChooseSheet = [this] { host_.ChooseSheet(); };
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

void TfmInputData::InsertRow()
{
    if (lastGrid_ != dgGroup)
        return DataManagerWindow::InsertRow();
    Run([&] { tables_.AppendGroup({}); });
}

void TfmInputData::DeleteRow()
{
    if (lastGrid_ != dgGroup)
        return DataManagerWindow::DeleteRow();
    if (tables_.GroupCount() == 0)
        return;
    if (tables_.GroupCount() == 1)
        return ShowInfoBox(this, QStringLiteral("그룹은 최소한 1개 이상이어야 하므로 삭제할 수 없습니다."));
    if (AskYesNo(this, QStringLiteral("해당그룹과 소속구성원을 정말 삭제하시겠습니까?")))
        Run([&] { tables_.DeleteCurrentGroup(); });
}

void TfmInputData::GoOnToLabelWork()
{
    if (!RangeChosen && !AskRange())
        return;
    bool sheetChosenNow = false;
    if (!host_.CanvasHasSheet()) {
        if (!host_.ChooseSheet())
            return;
        sheetChosenNow = true;
    }
    host_.RunFieldPlacement(*this, sheetChosenNow);
}
