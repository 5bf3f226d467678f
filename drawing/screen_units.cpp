/*
 * Converts millimetres to screen pixels at a zoom percentage, using the screen's pixels per inch,
 * and converts millimetres to and from the ruler's inches.
 */
#include "screen_units.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

namespace {
constexpr long double mmPerInch = 25.4L;
}

long double screenPixelsPerMM(int zoom)
{
    return static_cast<long double>(platform::ScreenMetrics::pixelsPerInch()) / mmPerInch * zoom / 100;
}

int mmToScreenPixels(long double mm, int zoom)
{
    // At 96 pixels per inch and zoom 100, 10 mm gives 37.8, which rounds to 38.
    return platform::roundHalfEvenToInt(mm * screenPixelsPerMM(zoom));
}

long double screenPixelsToMM(int pixels, int zoom)
{
    return pixels / screenPixelsPerMM(zoom);
}

long double mmToRulerUnit(long double mm, TRulerUnit unit)
{
    return unit == ruInch ? mm / mmPerInch : mm;
}

long double rulerUnitToMM(long double value, TRulerUnit unit)
{
    return unit == ruInch ? value * mmPerInch : value;
}
