#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The 10-byte little-endian x87 extended float that stored files use for every
// length: 64-bit significand with an explicit integer bit, 15-bit exponent
// biased by 16383, sign in the top bit. The codec does the arithmetic itself,
// so it does not depend on how the compiler lays out long double.
using ExtendedBytes = std::array<std::uint8_t, 10>;

ExtendedBytes encodeExtended(long double value);

// Infinities and NaNs decode as such (unnormal encodings, which the FPU
// rejects, decode as NaN); callers that need a finite length test the result
// with std::isfinite.
long double decodeExtended(const ExtendedBytes& bytes);

}  // namespace platform
