#include "active_members.h"

#include "designer/design_document.h"
#include "drawing/member_columns.h"
#include "mergedata/data_search_dialog.h"
#include "mergedata/sending_fields.h"
#include "mergedata/typed_field_value.h"
#include "platform/modal_dialog.h"

#include <QSqlDatabase>

namespace {

const QString memberTable = QStringLiteral("구성원");
const QString groupKey = QStringLiteral("그룹일련번호");

}  // namespace

ActiveMembers::ActiveMembers(const QString& connectionName)
{
    table_.SetConnection(connectionName);
    table_.SetTableName(memberTable);
    source_.SetDataSet(&table_);
}

int ActiveMembers::CurrentGroupNo() const
{
    if (!table_.Active() || table_.IsEmpty() || !table_.HasField(groupKey))
        return -1;
    const QVariant group = table_.FieldValue(groupKey);
    return group.isNull() ? -1 : group.toInt();
}

int MemberDisplayWidth(const QString& field, int size)
{
    if (size <= 20)
        return size;
    return field.contains(QStringLiteral("주소")) ? 50 : 15;
}

void ActiveMembers::Open(MemberRange range, int groupNo, const QString& indexFieldNames)
{
    table_.Close();
    // The filter and order are set again below; kept from before they could
    // name a column the table no longer has (a structure change drops it).
    table_.SetFilter({});
    table_.SetOrder({});
    table_.Open();
    FilterMemberRange(table_, range, groupNo);
    applyOrder(indexFieldNames);
}

void ActiveMembers::Close()
{
    table_.Close();
}

void ActiveMembers::SortBy(const QString& field)
{
    applyOrder(u'[' + field + u']');
}

void ActiveMembers::applyOrder(const QString& indexFieldNames)
{
    QStringList fields = MemberSortFields(indexFieldNames, table_);
    if (fields.isEmpty()) {
        fields << groupKey;
        indexFieldNames_ = groupKey;
    } else {
        indexFieldNames_ = u'[' + fields.join(QStringLiteral("];[")) + u']';
    }
    table_.SetOrder(fields);
}

QStringList ActiveMembers::SearchableFields() const
{
    return UserFieldNames(table_);
}

bool ActiveMembers::FindFirst(const QString& field, const QString& keyword)
{
    if (!table_.Active() || !table_.HasField(field))
        return false;
    return table_.Locate({field}, {keyword}, platform::DataSet::PartialKey);
}

bool ActiveMembers::RunDataSearch(QWidget* owner)
{
    TfmDataSearch dialog(owner);
    dialog.SetFieldNames(SearchableFields());
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    return FindFirst(dialog.FieldName(), dialog.Keyword());
}

QString ActiveMembers::CounterText() const
{
    return QStringLiteral("현재자료: %1 / %2").arg(RecordNumber()).arg(RecordCount());
}

void ActiveMembers::FollowPrintUnit(TmcDesign& design, bool open)
{
    if (open)
        design.PrintUnit = TPrintUnit::DataRecords;
    else if (design.PrintUnit == TPrintUnit::DataRecords)
        design.PrintUnit = TPrintUnit::Labels;
}

ActiveMemberModel::ActiveMemberModel(platform::DataSet& members, QList<platform::DataSetColumn> columns,
                                     std::function<bool()> addressBook)
    : platform::DataSetModel(members, std::move(columns)),
      addressBook_(std::move(addressBook)),
      types_(DeclaredFieldTypes(QSqlDatabase::database(members.ConnectionName(), false), members.TableName()))
{
}

bool ActiveMemberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QString field = FieldOf(index.column());
    const auto typed = TypedCellValue(field, types_.value(field.toLower(), DataFieldType::Other), value);
    return typed && platform::DataSetModel::setData(index, *typed, role);
}

void ActiveMemberModel::WriteRow(int row, const platform::DataSet::FieldValues& values)
{
    WriteMemberValues(Set(), row, values, addressBook_ && addressBook_());
}
