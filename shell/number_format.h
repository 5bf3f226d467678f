#pragma once

#include <QString>

// A length or amount the way the windows show it: Korean digit grouping and
// a fixed number of decimals ("1,234.50"), whatever the user's own locale.
QString FormatNumber(double value, int decimals);
