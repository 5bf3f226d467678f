/*
 * Shows tbMember as an editable grid: column 0 is the selection field, drawn as a check box that
 * only InvertMark changes, and the data fields follow. setData checks a cell's choices, then its
 * field type, and emits valueRefused on either failure; rows the base class writes go to
 * DataWindowTables::UpdateMemberAt.
 */
#include "member_grid_model.h"

#include "data_schema.h"
#include "data_window_tables.h"
#include "sending_fields.h"
#include "typed_field_value.h"

#include "platform/data_grid_delegate.h"
#include "platform/message_helpers.h"

namespace {

QList<platform::DataSetColumn> gridColumns(const DataWindowTables& tables)
{
    // Column 0 must be the selection field, since data(), flags() and InvertMark all treat column
    // 0 as the mark.
    QList<platform::DataSetColumn> columns{{kSelectionField, kSelectionField}};
    for (const QString& field : tables.DataFields())
        columns.append({field, field});
    return columns;
}

}  // namespace

MemberGridModel::MemberGridModel(DataWindowTables& tables, QObject* parent)
    : platform::DataSetModel(tables.tbMember, gridColumns(tables), parent), tables_(tables)
{
    SetEditable(true);
}

int MemberGridModel::ColumnOf(const QString& field) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (FieldOf(column).compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QVariant MemberGridModel::data(const QModelIndex& index, int role) const
{
    if (role == platform::kCellChoicesRole) {
        // Only an address book's sending-type field has choices; elsewhere the null variant gives
        // setData an empty list, which skips its choice check.
        const bool sendingType = tables_.IsAddressBook() && FieldOf(index.column()) == kSendingType;
        return sendingType ? QVariant(SendingTypes()) : QVariant();
    }
    if (index.column() != 0)
        return platform::DataSetModel::data(index, role);
    // The mark's display role stays empty, so no true/false text is drawn beside the check box.
    const bool marked = platform::DataSetModel::data(index, Qt::EditRole).toBool();
    switch (role) {
    case Qt::CheckStateRole:
        return marked ? Qt::Checked : Qt::Unchecked;
    case Qt::EditRole:
        return marked;
    default:
        return {};
    }
}

Qt::ItemFlags MemberGridModel::flags(const QModelIndex& index) const
{
    // The mark changes by a press on its cell, not by an editor.
    Qt::ItemFlags flags = platform::DataSetModel::flags(index);
    if (index.column() == 0)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

bool MemberGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QString field = FieldOf(index.column());
    const QStringList choices = data(index, platform::kCellChoicesRole).toStringList();
    // With choices A and B, the value C is refused with a box listing 'A', 'B', and nothing is
    // stored.
    if (!choices.isEmpty() && !choices.contains(value.toString())) {
        ShowErrorBox(nullptr, QStringLiteral("'%1' 필드에는 '%2' 중 하나만 넣을 수 있습니다.")
                                  .arg(field, choices.join(QStringLiteral("', '"))));
        emit valueRefused(index, value);
        return false;
    }
    const auto typed = TypedCellValue(field, tables_.FieldType(field), value);
    // An empty result means the field's type cannot hold the text; this branch refuses without a
    // box of its own.
    if (!typed) {
        emit valueRefused(index, value);
        return false;
    }
    return platform::DataSetModel::setData(index, *typed, role);
}

void MemberGridModel::WriteRow(int row, const platform::DataSet::FieldValues& values)
{
    MemberValues member;
    for (const auto& [field, value] : values)
        member.insert(field, value);
    tables_.UpdateMemberAt(row, member);
}

bool MemberGridModel::InvertMark(int row)
{
    const QModelIndex mark = index(row, 0);
    if (!mark.isValid())
        return false;
    // The base setData is called directly, which skips this class's choice and type checks.
    return platform::DataSetModel::setData(mark, !data(mark, Qt::EditRole).toBool(), Qt::EditRole);
}
