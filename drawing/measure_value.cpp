/*
 * Keeps a length as whole hundredths of a millimetre: the getters divide, and the setters
 * multiply, round half to even, clamp to 32 bits, store and then fire OnChange. ToHundredths uses
 * a throwaway value, so no callback fires.
 */
#include "measure_value.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <algorithm>
#include <limits>

long double TmcValue::MM() const
{
    return Value / 100.0L;
}

long double TmcValue::CM() const
{
    return Value / 100.0L / 10.0L;
}

long double TmcValue::Inch() const
{
    return Value / 100.0L / 25.4L;
}

// 2540 hundredths make an inch: a Value of 2540 at 96 ppi gives 96 pixels.
int TmcValue::Pixels() const
{
    return static_cast<int>(
        platform::roundHalfEven(Value / 2540.0L * platform::ScreenMetrics::pixelsPerInch()));
}

void TmcValue::SetMM(long double mm)
{
    store(mm * 100.0L);
}

void TmcValue::SetCM(long double cm)
{
    store(cm * 100.0L * 10.0L);
}

void TmcValue::SetInch(long double inches)
{
    store(inches * 100.0L * 25.4L);
}

namespace {

// A length beyond the 32-bit range is no page length at all; keeping it at
// the limit beats wrapping round to the other sign.
std::int32_t roundToInt32(long double value)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::lowest();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // Clamped before narrowing, so 3e9 hundredths is kept as 2147483647 rather than turning
    // negative.
    return static_cast<std::int32_t>(std::clamp(platform::roundHalfEven(value), lowest, highest));
}

}  // namespace

void TmcValue::store(long double hundredths)
{
    Value = roundToInt32(hundredths);
    if (OnChange)
        OnChange(*this);
}

std::int32_t ToHundredths(std::uint8_t units, long double x)
{
    TmcValue value;
    switch (units) {
    case muMM:
        value.SetMM(x);
        break;
    case muCM:
        value.SetCM(x);
        break;
    case muInch:
        value.SetInch(x);
        break;
    default:
        // An unknown code rounds `x` itself, as hundredths already.
        return roundToInt32(x);
    }
    return value.Value;
}

TmcUnits TmcUnits::FromHundredths(std::int32_t hundredths)
{
    TmcUnits units;
    units.Hundredths = hundredths;
    // No rounding here: 2540 gives 25.4 mm, 2.54 cm and 1 inch.
    units.MM = hundredths / 100.0L;
    units.CM = hundredths / 1000.0L;
    units.Inch = hundredths / 100.0L / 25.4L;
    return units;
}
