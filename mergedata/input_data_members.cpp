#include "input_data_window.h"

#include "address_member_dialog.h"
#include "data_schema.h"
#include "member_grid.h"
#include "member_grid_model.h"
#include "record_member_dialog.h"

#include "platform/abort.h"
#include "platform/dataset_conflicts.h"
#include "platform/modal_dialog.h"

#include <QCheckBox>

// The member dialogs of the full data window.

namespace {

const QString postalCodeSuffix = QStringLiteral("우편번호");

// An empty edit stores no value.
QVariant storedText(const QVariant& text)
{
    return text.toString().isEmpty() ? QVariant() : text;
}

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
    QVariant key;
    MemberValues shown;
    if (newMember) {
        dialog->cbMultipleAdd->setChecked(false);
        dialog->AutoSyncPending = true;
    } else {
        key = tables_.CurrentMemberKey();
        for (const QString& field : tables_.DataFields())
            shown.insert(field, tables_.tbMember.FieldValue(field));
        dialog->SetFieldValues(shown);
        dialog->cbMultipleAdd->hide();
        dialog->cbMultipleAdd->setChecked(false);
        dialog->AutoSyncPending = false;
    }
    dialog->StoreMember = [this, key, shown](TfmAddMember& member) {
        if (!member.cbMultipleAdd->isHidden())
            return AppendAddressMember(member.FieldValues());
        // Only what differs from the member as read is written, so that a
        // value another copy stored meanwhile is kept unless it was changed
        // here too.
        const MemberValues typed = member.FieldValues();
        MemberValues changed;
        for (auto value = typed.begin(); value != typed.end(); ++value) {
            const QVariant text = storedText(value.value());
            if (text != storedText(shown.value(value.key())))
                changed.insert(value.key(), text);
        }
        const auto outcome =
            platform::WriteResolvingConflicts(&member, [&] { tables_.UpdateMember(key, changed); });
        // A member gone meanwhile keeps the dialog open with what was typed.
        if (outcome == platform::WriteOutcome::NotStored)
            throw platform::Abort();
    };
    RunModal(*dialog);
    dgMember->setFocus();
}

void TfmInputData::AppendAddressMember(const MemberValues& values)
{
    MemberValues stored;
    for (auto value = values.begin(); value != values.end(); ++value)
        stored.insert(value.key(), storedText(value.value()));
    tables_.AppendMember(stored);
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
    // was typed on screen. The row goes in one write, outside any
    // transaction, since a value another copy changed meanwhile is settled
    // with the user; a member another copy deleted leaves nothing to edit.
    QVariant member = tables_.CurrentMemberKey();
    dialog.PostRow = [&] {
        if (!dialog.Post()) {
            if (!tables_.LocateMember(member))
                dialog.reject();
            throw platform::Abort();
        }
        pending = QVariant();
    };
    dialog.AppendRow = [&] {
        member = pending = tables_.AppendMember();
        return tables_.tbMember.RecNo();
    };
    dialog.SetCurrentRow(tables_.tbMember.RecNo());
    if (RunModal(dialog) != Accepted && !pending.isNull())
        Run([&] { tables_.DeleteMember(pending); });
    dgMember->setFocus();
}
