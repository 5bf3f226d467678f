#pragma once

#include <QString>

// How many fields a data file's members may have: as many as every window
// that shows them can read (the limit an import keeps to as well).

// Why the member table cannot be given `fields` fields of its own, beside
// its bookkeeping columns: the structure editor's refusal, in Korean.
// Empty when it can.
QString MemberFieldCountRefusal(int fields);
