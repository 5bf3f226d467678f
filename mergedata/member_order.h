#pragma once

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
