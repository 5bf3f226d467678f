/*
 * Leaves the three bookkeeping columns out by case-insensitive name, keeping the data set's order
 * for every other field.
 */
#include "member_columns.h"

#include "platform/dataset.h"

bool IsBookkeepingColumn(const QString& name)
{
    static const QStringList columns{QStringLiteral("선택"), QStringLiteral("그룹일련번호"),
                                     QStringLiteral("구성원일련번호")};
    return columns.contains(name, Qt::CaseInsensitive);
}

QStringList UserFieldNames(const platform::DataSet& dataSet)
{
    QStringList names;
    if (!dataSet.Active())
        return names;
    for (const QString& name : dataSet.FieldNames()) {
        if (!IsBookkeepingColumn(name))
            names << name;
    }
    return names;
}
