#pragma once

#include <cstdint>

namespace platform {

// Nearest integer with halves to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2): the
// rule for every length that becomes pixels or hundredths of a millimetre, so
// that screen, file and printer agree to the unit. NaN gives 0; values beyond
// the 64-bit range are clamped.
std::int64_t roundHalfEven(long double value);

// The same, as the int that pixel and hundredth counts are kept in.
inline int roundHalfEvenToInt(long double value)
{
    return static_cast<int>(roundHalfEven(value));
}

// Number * numerator / denominator through a 64-bit product, rounded to the
// nearest integer with halves away from zero, as the Windows multiply-divide
// does. A zero denominator or a result outside 32 bits gives -1, as there.
std::int32_t mulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

}  // namespace platform
