#pragma once

#include <QString>

#include <functional>

// The six-digit postal-code barcode: each digit, and a check digit after
// them, is a group of six bar places. The geometry is fixed in millimetres.
namespace postal_bars {

inline constexpr long double Pitch = 1.67L;      // from one bar place to the next
inline constexpr long double BarWidth = 0.55L;
inline constexpr long double BarHeight = 4.0L;
inline constexpr int PlacesPerDigit = 6;
inline constexpr int DigitsPerCode = 7;          // six digits and the check digit
// The object's size, whatever it is drawn as.
inline constexpr long double CodeWidth = 69.22L;
inline constexpr long double CodeHeight = 4.2L;

// Whether bar place `place` (0 to 5) of `digit` holds a bar.
bool HasBar(int digit, int place);

// Calls `bar` with the offset in millimetres from the code's left edge of
// every bar of a bar string; characters that are no digit have none.
void ForEachBar(const QString& bars, const std::function<void(long double offset)>& bar);

// The bars of a postal code in drawing order: the digits of the text (every
// other character dropped, the first six kept, "0" appended up to six),
// last first, then the check digit that brings their sum to a multiple of
// ten. "123-456" gives "6543219".
QString BarString(const QString& text);

// The six digits a bar string shows, first digit first.
QString ZipCodeOf(const QString& bars);

}  // namespace postal_bars
