#pragma once

#include <QString>

namespace platform {
class DataSet;
}

// How many fields a data file's members may have: as many as every window
// that shows them can read (the limit an import keeps to as well).

// Why the member table cannot be given `fields` fields of its own, beside
// its bookkeeping columns: the structure editor's refusal, in Korean.
// Empty when it can.
QString MemberFieldCountRefusal(int fields);

// What the user is told of a member table opened without its last fields
// (one made wider than the limit): how many it has, which are not shown and
// how to see them. Empty when every field is shown.
QString LeftOutFieldsNotice(const platform::DataSet& members);
