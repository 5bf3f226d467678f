/*
 * Opens the member table on a connection for a report, narrowed to a range and sorted, and reads
 * the current record's fields as text.
 */
#include "report_members.h"

#include "data_schema.h"
#include "member_order.h"

#include "platform/field_value_text.h"

ReportMembers::ReportMembers(const QString& connection)
{
    table_.SetConnection(connection);
    table_.SetTableName(kMemberTable);
}

void ReportMembers::Open(MemberRange range, int groupNo, const QString& indexFieldNames)
{
    // Filter and order are cleared before reopening, so an earlier range or sort cannot carry
    // over.
    table_.Close();
    table_.SetFilter({});
    table_.SetOrder({});
    table_.Open();
    FilterMemberRange(table_, range, groupNo);
    table_.SetOrder(MemberSortFields(indexFieldNames, table_));
}

QString ReportMembers::FieldText(const QString& field) const
{
    // One look-up of the name; an unknown one reads as null, so as "".
    return platform::FieldValueText(table_.FieldValueAt(table_.FieldIndex(field)));
}
