#include "input_simple_data_window.h"

#include "data_schema.h"
#include "member_grid.h"
#include "member_grid_model.h"

#include "platform/dataset_conflicts.h"
#include "platform/message_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The easy data window's entry panel: a member typed into five boxes and
// stored as a new member, or loaded from the grid, changed and stored back.

namespace {

const QString postalCodeField = QStringLiteral("우편번호");

}  // namespace

QList<std::pair<QString, QLineEdit*>> TfmInputSimpleData::EntryBoxes() const
{
    return {{QStringLiteral("이름"), txtName},
            {QStringLiteral("존칭"), txtName2},
            {QStringLiteral("우편번호"), txtPostNo},
            {QStringLiteral("주소"), txtAddr1},
            {QStringLiteral("상세주소"), txtAddr2}};
}

MemberValues TfmInputSimpleData::EntryValues() const
{
    // An empty box stores no value.
    MemberValues values;
    for (const auto& [field, box] : EntryBoxes()) {
        const QString text = box->text().trimmed();
        values.insert(field, text.isEmpty() ? QVariant() : QVariant(text));
    }
    return values;
}

void TfmInputSimpleData::ClearEntry()
{
    for (QLineEdit* box : {txtName, txtPostNo, txtAddr1, txtAddr2})
        box->clear();
}

void TfmInputSimpleData::ResetToAddMode()
{
    ClearEntry();
    txtName2->setText(QStringLiteral("귀하"));
    EnterAddMode();
}

void TfmInputSimpleData::EnterAddMode()
{
    EditMemberNo.clear();
    btnAddMember->setEnabled(true);
    btnUpdate->setEnabled(false);
    lblInfo->hide();
}

void TfmInputSimpleData::MarkPressed(int row)
{
    DataManagerWindow::MarkPressed(row);
    ResetToAddMode();
}

void TfmInputSimpleData::LoadMember(int row)
{
    const platform::DataSet& members = tables_.tbMember;
    if (!members.Active() || row < 0 || row >= members.RecordCount())
        return;
    EditMemberNo = members.RecordValue(row, kMemberKey).toString();
    for (const auto& [field, box] : EntryBoxes()) {
        box->setText(members.HasField(field) ? members.RecordValue(row, field).toString() : QString());
        // A long address shows from its beginning.
        box->setCursorPosition(0);
    }
    loadedValues_ = EntryValues();
    btnAddMember->setEnabled(false);
    btnUpdate->setEnabled(true);
    lblInfo->show();
}

void TfmInputSimpleData::AddMemberCmd()
{
    // A member is never stored without a group: a combo text that names
    // none is no group either.
    if (cmbGroup->currentText().trimmed().isEmpty() || tables_.CurrentGroupNo() < 0) {
        ShowWarningBox(this, QStringLiteral("그룹이 선택되지 않았습니다. 그룹을 선택해 주십시요."));
        txtGName->setFocus();
        return;
    }
    if (txtName->text().trimmed().isEmpty()) {
        ShowWarningBox(this, QStringLiteral("이름을 입력해 주십시요."));
        txtName->setFocus();
        return;
    }
    if (txtAddr1->text().trimmed().isEmpty()) {
        ShowWarningBox(this, QStringLiteral("주소를 입력해 주십시요."));
        txtAddr1->setFocus();
        return;
    }
    try {
        tables_.AppendMember(EntryValues());
    } catch (const std::exception& error) {
        // What was typed stays in the boxes to be stored again.
        ShowErrorBox(this, QString::fromUtf8(error.what()));
        return;
    }
    ClearEntry();
    txtName->setFocus();
}

void TfmInputSimpleData::UpdateClick()
{
    if (AskYesNo(this, QStringLiteral("해당 구성원 자료를 정말 수정하시겠습니까?"))) {
        // Only what was changed in the boxes is written, so that a value
        // another copy stored meanwhile is kept unless it was changed here too.
        const MemberValues values = EntryValues();
        MemberValues changed;
        for (auto value = values.begin(); value != values.end(); ++value) {
            if (value.value() != loadedValues_.value(value.key()))
                changed.insert(value.key(), value.value());
        }
        platform::WriteOutcome outcome = platform::WriteOutcome::NotStored;
        try {
            const QVariant current = tables_.CurrentMemberKey();
            outcome = platform::WriteResolvingConflicts(
                this, [&] { tables_.UpdateMember(EditMemberNo.toLongLong(), changed); });
            tables_.ReloadMembers(current);
        } catch (const std::exception& error) {
            // The changes stay in the boxes.
            ShowErrorBox(this, QString::fromUtf8(error.what()));
            return;
        }
        SetupMemberColumns();
        // A member gone meanwhile leaves what was typed in the boxes, to be
        // added as a new member.
        if (outcome == platform::WriteOutcome::NotStored) {
            EnterAddMode();
            txtName->setFocus();
            return;
        }
    }
    ResetToAddMode();
    txtName->setFocus();
}

void TfmInputSimpleData::ClearClick()
{
    ClearEntry();
    txtName->setFocus();
}

void TfmInputSimpleData::PostNoSearchClick()
{
    const std::optional<ZipSearchResult> found = host_.SearchZipCode(this, 1);
    if (found) {
        // The name and honorific a double click picked up come along.
        if (!CarriedName.isEmpty())
            txtName->setText(CarriedName);
        if (!CarriedHonorific.isEmpty())
            txtName2->setText(CarriedHonorific);
        txtPostNo->setText(found->ZipCode);
        txtAddr1->setText(found->Address);
        txtAddr1->setCursorPosition(0);
        txtAddr2->setFocus();
    }
    CarriedName.clear();
    CarriedHonorific.clear();
}

void TfmInputSimpleData::MemberDoubleClicked()
{
    if (!memberModel_)
        return;
    const QModelIndex current = dgMember->currentIndex();
    if (!current.isValid())
        return;
    // 이름 and 존칭 are the first two data columns of easy data.
    const QString name = memberModel_->data(memberModel_->index(current.row(), 1)).toString();
    const QString honorific = memberModel_->data(memberModel_->index(current.row(), 2)).toString();
    if (!name.isEmpty())
        CarriedName = name;
    if (!honorific.isEmpty())
        CarriedHonorific = honorific;
    if (current.column() == 3 && memberModel_->FieldOf(3).contains(postalCodeField))
        PostalCodeEntry();
}
