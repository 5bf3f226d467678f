#include "number_format.h"

#include <QLocale>

// Formats through one static Korean locale, ignoring the user's locale.
QString FormatNumber(double value, int decimals)
{
    static const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    return korean.toString(value, 'f', decimals);
}
