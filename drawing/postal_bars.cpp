/*
 * Turns a postal code into its bar string and lays out the bars. BarString orders the digits and
 * adds the check digit, ForEachBar places each bar through HasBar, and ZipCodeOf reads the digits
 * back.
 */
#include "postal_bars.h"

#include <algorithm>

namespace postal_bars {

namespace {

// Bar places of each digit, the first place in the high bit.
constexpr int digitPatterns[10] = {0b111001, 0b001111, 0b010111, 0b100111, 0b011011,
                                   0b101011, 0b110011, 0b011101, 0b101101, 0b110101};

}  // namespace

bool HasBar(int digit, int place)
{
    if (digit < 0 || digit > 9 || place < 0 || place >= PlacesPerDigit)
        return false;
    // Place 0 tests the high bit of the six, and place 2 tests 0b001000.
    return (digitPatterns[digit] & (0b100000 >> place)) != 0;
}

void ForEachBar(const QString& bars, const std::function<void(long double offset)>& bar)
{
    for (qsizetype k = 0; k < bars.size(); ++k) {
        const int digit = bars[k].unicode() - u'0';
        for (int place = 0; place < PlacesPerDigit; ++place) {
            // Each character takes six pitches, so place 2 of the second character lies 1.67 * 6 +
            // 1.67 * 2 = 13.36 mm in.
            if (HasBar(digit, place))
                bar(Pitch * PlacesPerDigit * k + Pitch * place);
        }
    }
}

QString BarString(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9' && digits.size() < 6)
            digits += c;
    }
    digits = digits.leftJustified(6, u'0');
    int sum = 0;
    for (const QChar c : digits)
        sum += c.unicode() - u'0';
    QString bars = digits;
    std::reverse(bars.begin(), bars.end());
    // The outer modulo makes a sum that is already a multiple of ten give check digit 0 rather
    // than 10.
    return bars + QChar(u'0' + (10 - sum % 10) % 10);
}

QString ZipCodeOf(const QString& bars)
{
    QString digits = bars.left(6);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace postal_bars
