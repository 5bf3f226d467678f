#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class DataSet;
}

// The bookkeeping columns of a member table: the selection flag 선택, the
// group key 그룹일련번호 and the member key 구성원일련번호. The program keeps
// them for itself; grids hide them and lists of fields to merge leave them
// out. Names compare without regard to case, as the database does.
bool IsBookkeepingColumn(const QString& name);

// The fields of a data set in their order, without the bookkeeping columns;
// none while the set is closed.
QStringList UserFieldNames(const platform::DataSet& dataSet);
