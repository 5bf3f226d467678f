#pragma once

#include <QString>

// The number a serial barcode carries on one label, as text: a whole
// number in its plain digits; a fraction with at most 15 significant digits
// and no trailing zeros, so that steps of 0.1 print 1.1, 1.2, 1.3 and never
// the binary noise of the sum. Never an exponent form.
QString SerialNumberText(long double number);

// The data of a serial barcode: prefix, number and suffix. With `zeroPad`
// the number is brought to `width` characters with leading zeros; a longer
// number is kept whole, as cutting it would give different labels the same
// data.
QString SerialBarcodeData(const QString& prefix, long double number, const QString& suffix, bool zeroPad,
                          int width);
