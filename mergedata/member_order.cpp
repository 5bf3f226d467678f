/*
 * Turns a stored sort order into field names, and sets a member table's filter for a range.
 */
#include "member_order.h"

#include "data_schema.h"

#include "platform/dataset.h"

QStringList MemberSortFields(const QString& indexFieldNames, const platform::DataSet& table)
{
    QStringList fields;
    for (QString name : indexFieldNames.split(u';')) {
        name = name.trimmed();
        if (name.startsWith(u'[') && name.endsWith(u']'))
            name = name.mid(1, name.size() - 2);
        // " [이름] ; 주소 ;[a]b]" gives 이름 and 주소 when both are columns; "[a]b]" still holds a bracket
        // after stripping and is dropped.
        if (name.isEmpty() || name.contains(u'[') || name.contains(u']') || !table.HasField(name))
            continue;
        fields << name;
    }
    return fields;
}

void FilterMemberRange(platform::DataSet& table, MemberRange range, int groupNo)
{
    if (range == MemberRange::Selected)
        table.SetFilter({{kSelectionField, true}});
    else if (range == MemberRange::Group)
        table.SetFilter({{kGroupKey, groupNo}});
    else
        table.SetFilter({});
}
