#include "barcode/serial_number.h"

#include "barcode/barcode_control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// printf into a string of any length.
template <typename... Args>
QString Formatted(const char* format, Args... args)
{
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0)
        return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return QString::fromLatin1(buffer.data(), length);
}

}  // namespace

QString SerialNumberText(long double number)
{
    if (!std::isfinite(number))
        return QStringLiteral("0");
    if (number == std::truncl(number))
        return Formatted("%.0Lf", number);

    // Fifteen significant digits as "d.dddddddddddddde±x", then written out
    // in positional form without the zeros that end the fraction.
    const QString scientific = Formatted("%.14Le", std::fabs(number));
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text;
    if (exponent < 0) {
        text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        text = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    }
    return number < 0 ? u'-' + text : text;
}

QString SerialBarcodeData(const QString& prefix, long double number, const QString& suffix, bool zeroPad,
                          int width)
{
    QString text = SerialNumberText(number);
    // The dialog pads to 8 digits at most, but a design file may hold any
    // width: padding stops at the longest data a symbol can print.
    width = static_cast<int>(std::min<qsizetype>(width, MaxBarcodeDataLength + 1));
    if (zeroPad) {
        // The zeros go after a minus sign, as printf pads.
        const bool negative = text.startsWith(u'-');
        const QString digits = negative ? text.mid(1) : text;
        text = (negative ? QStringLiteral("-") : QString()) +
               digits.rightJustified(std::max(0, width - (negative ? 1 : 0)), u'0');
    }
    return prefix + text + suffix;
}
