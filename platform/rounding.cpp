#include "rounding.h"

#include <cmath>
#include <limits>

namespace platform {

std::int64_t roundHalfEven(long double value)
{
    if (std::isnan(value))
        return 0;
    constexpr auto lowest = std::numeric_limits<std::int64_t>::lowest();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    if (value <= static_cast<long double>(lowest))
        return lowest;
    if (value >= static_cast<long double>(highest))
        return highest;

    const long double below = std::floor(value);
    const long double fraction = value - below;
    auto result = static_cast<std::int64_t>(below);
    if (fraction > 0.5L || (fraction == 0.5L && (result % 2 != 0)))
        ++result;
    return result;
}

std::int32_t mulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    std::int64_t quotient = product / denominator;
    const std::int64_t remainder = product % denominator;
    const std::int64_t absRemainder = remainder < 0 ? -remainder : remainder;
    const std::int64_t absDenominator = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    if (2 * absRemainder >= absDenominator)
        quotient += ((product < 0) == (denominator < 0)) ? 1 : -1;
    if (quotient < std::numeric_limits<std::int32_t>::lowest() || quotient > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(quotient);
}

}  // namespace platform
