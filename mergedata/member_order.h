#pragma once

#include "shell/data_link.h"

#include <QString>
#include <QStringList>

namespace platform {
class DataSet;
}

// The stored sort order of a member table ("[이름];[주소]" as a title click
// leaves it, or bare names) as the names that are columns of the table, in
// order. Design files keep the order, so it is outside input: anything but
// column names is dropped.
QStringList MemberSortFields(const QString& indexFieldNames, const platform::DataSet& table);

// Narrows an open member table to a range: the members marked as selected,
// those of group `groupNo`, or all of them.
void FilterMemberRange(platform::DataSet& table, MemberRange range, int groupNo);
