#include "input_data_window.h"

#include "address_member_dialog.h"
#include "data_schema.h"
#include "member_grid.h"
#include "member_grid_model.h"
#include "record_member_dialog.h"

#include "platform/abort.h"
#include "platform/modal_dialog.h"

#include <QCheckBox>

// The member dialogs of the full data window.

namespace {

const QString postalCodeSuffix = QStringLiteral("우편번호");

}  // namespace

void TfmInputData::EditMember(bool fromGrid)
{
    if (!tables_.tbMember.Active() || !memberModel_)
        return;
    if (fromGrid) {
        const QString field = memberModel_->FieldOf(dgMember->currentIndex().column());
        if (tables_.FieldType(field) == DataFieldType::Memo)
            return;
        if (tables_.tbMember.IsEmpty()) {
            fromGrid = false;
        } else if (field.endsWith(postalCodeSuffix)) {
            PostalCodeEntry();
            return;
        }
    }
    if (tables_.IsAddressBook())
        EditAddressMember(!fromGrid);
    else
        EditDataMember(!fromGrid);
}

void TfmInputData::EditAddressMember(bool newMember)
{
    // The dialog frees itself when it closes; it stores through the window
    // while it is open.
    auto* dialog = new TfmAddMember(this);
    dialog->SearchZipCode = [this](QWidget* owner, int mode) { return host_.SearchZipCode(owner, mode); };
    if (newMember) {
        dialog->cbMultipleAdd->setChecked(false);
        dialog->AutoSyncPending = true;
    } else {
        MemberValues values;
        for (const QString& field : tables_.DataFields())
            values.insert(field, tables_.tbMember.FieldValue(field));
        dialog->SetFieldValues(values);
        dialog->cbMultipleAdd->hide();
        dialog->cbMultipleAdd->setChecked(false);
        dialog->AutoSyncPending = false;
    }
    dialog->StoreMember = [this](TfmAddMember& member) {
        StoreAddressMember(member.FieldValues(), !member.cbMultipleAdd->isHidden());
    };
    RunModal(*dialog);
    dgMember->setFocus();
}

void TfmInputData::StoreAddressMember(const MemberValues& values, bool append)
{
    // An empty edit stores no value.
    MemberValues stored;
    for (auto value = values.begin(); value != values.end(); ++value)
        stored.insert(value.key(), value.value().toString().isEmpty() ? QVariant() : value.value());
    if (append)
        tables_.AppendMember(stored);
    else
        tables_.UpdateMember(stored);
}

void TfmInputData::EditDataMember(bool newMember)
{
    // A new member is a row of its own from the start; it is kept only when
    // the dialog posts it.
    QVariant pending;
    Run([&] {
        if (newMember)
            pending = tables_.AppendMember();
    });
    if (tables_.tbMember.IsEmpty() || (newMember && pending.isNull()))
        return;
    QList<RecordField> fields;
    for (const QString& field : tables_.DataFields())
        fields.append({field, memberModel_->ColumnOf(field), tables_.FieldType(field)});
    TfmAddMember2 dialog(*memberModel_, fields, this);
    dialog.SearchZipCode = [this](QWidget* owner, int mode) { return host_.SearchZipCode(owner, mode); };
    dialog.cbMultipleAdd->setVisible(newMember);
    dialog.cbMultipleAdd->setChecked(false);
    // The dialog posts before it closes, so that a refused row keeps what
    // was typed on screen.
    dialog.PostRow = [&] {
        tables_.WriteMembers([&] {
            if (!dialog.Post())
                throw platform::Abort();
        });
        pending = QVariant();
    };
    dialog.AppendRow = [&] {
        pending = tables_.AppendMember();
        return tables_.tbMember.RecNo();
    };
    dialog.SetCurrentRow(tables_.tbMember.RecNo());
    if (RunModal(dialog) != Accepted && !pending.isNull())
        Run([&] { tables_.DeleteMember(pending); });
    dgMember->setFocus();
}
