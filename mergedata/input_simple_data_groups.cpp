#include "input_simple_data_window.h"

#include "data_module.h"
#include "data_schema.h"
#include "group_name_dialogs.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QComboBox>
#include <QLineEdit>

// The easy data window's groups: chosen by name in the combo box, added,
// renamed and deleted there, with the main window's group names following
// the combo box's items.

void TfmInputSimpleData::FillGroupNames()
{
    const QStringList names = tables_.GroupNames();
    choosingGroup_ = true;
    cmbGroup->clear();
    cmbGroup->addItems(names);
    choosingGroup_ = false;
    dm_.Link.GroupNames = names;
}

void TfmInputSimpleData::SelectGroupItem(int index)
{
    choosingGroup_ = true;
    cmbGroup->setCurrentIndex(index);
    choosingGroup_ = false;
    GroupChoice();
}

void TfmInputSimpleData::GroupChoice()
{
    // The first group of the name; a name no group has shows no members.
    const int groupNo = tables_.GroupNumberOf(cmbGroup->currentText().trimmed());
    Run([&] { tables_.ShowGroup(groupNo); });
    txtGName->setText(cmbGroup->currentText());
}

void TfmInputSimpleData::AddGroupCmd()
{
    TfmAddGroup dialog(this);
    dialog.edGroup->setText(QStringLiteral("주소록"));
    dialog.GroupNames = dm_.Link.GroupNames;
    if (RunModal(dialog) != Accepted)
        return;
    const QString name = dialog.edGroup->text().trimmed();
    if (name.isEmpty())
        return;
    try {
        tables_.AppendGroup(name);
    } catch (const std::exception& error) {
        return ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
    // The new group is current, and its members shown.
    choosingGroup_ = true;
    cmbGroup->addItem(name);
    cmbGroup->setCurrentIndex(cmbGroup->count() - 1);
    choosingGroup_ = false;
    dm_.Link.GroupNames << name;
    txtGName->setText(name);
    ClearEntry();
    txtName2->setText(QStringLiteral("귀하"));
    txtName->setFocus();
}

void TfmInputSimpleData::ChangeGroupNameClick()
{
    TfrmChangeGR dialog(this);
    dialog.txtCurrGRN->setText(txtGName->text());
    dialog.GroupNames = dm_.Link.GroupNames;
    if (RunModal(dialog) != Accepted)
        return;
    const QString typed = dialog.txtNewGRN->text();
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return;
    try {
        tables_.RenameGroups(txtGName->text().trimmed(), typed);
    } catch (const std::exception& error) {
        return ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
    FillGroupNames();
    // The last of equal names is selected; the first of them is shown.
    SelectGroupItem(static_cast<int>(dm_.Link.GroupNames.lastIndexOf(name)));
    choosingGroup_ = true;
    cmbGroup->setEditText(name);
    choosingGroup_ = false;
    txtGName->setText(name);
    txtGName->setFocus();
}

void TfmInputSimpleData::DeleteGroupClick()
{
    if (tables_.GroupCount() == 1)
        return ShowInfoBox(this, QStringLiteral("그룹은 최소한 1개 이상이어야 하므로 삭제할 수 없습니다."));
    if (!AskYesNo(this, QStringLiteral("해당그룹과 소속구성원을 정말 삭제하시겠습니까?")))
        return;
    // The group and exactly its members go by its number, in one
    // transaction, whatever blanks its stored name has.
    Run([&] { tables_.DeleteCurrentGroup(); });
    FillGroupNames();
    SelectGroupItem(0);
}

void TfmInputSimpleData::SelectAllGroupCmd()
{
    // While every member is being selected no single group is current.
    const bool selecting = !tables_.tbMember.FieldValue(kSelectionField).toBool();
    cmbGroup->setEnabled(!selecting);
    txtGName->setText(selecting ? QStringLiteral("전체그룹선택") : cmbGroup->currentText());
    DataManagerWindow::SelectAllGroupCmd();
}
