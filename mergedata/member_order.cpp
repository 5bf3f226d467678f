#include "member_order.h"

#include "platform/dataset.h"

QStringList MemberSortFields(const QString& indexFieldNames, const platform::DataSet& table)
{
    QStringList fields;
    for (QString name : indexFieldNames.split(u';')) {
        name = name.trimmed();
        if (name.startsWith(u'[') && name.endsWith(u']'))
            name = name.mid(1, name.size() - 2);
        if (name.isEmpty() || name.contains(u'[') || name.contains(u']') || !table.HasField(name))
            continue;
        fields << name;
    }
    return fields;
}
