/*
 * Converts a long double to and from the ten stored bytes of the extended format. encodeExtended
 * splits a value into sign, biased exponent and a 64-bit significand that carries its integer bit,
 * rounding half to even in toSignificand, and pack lays those parts out low byte first.
 * decodeExtended reads the same layout back and rebuilds the value with ldexp. Where long double
 * already is the little-endian 64-bit-significand format, encoding copies its bytes instead.
 */
#include "extended_float.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr int exponentBias = 16383;
constexpr int maxBiasedExponent = 0x7FFF;
constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

// Bytes 0 to 7 hold the significand, low byte first; bytes 8 and 9 hold the 15-bit exponent, with
// the sign as the top bit of that pair.
ExtendedBytes pack(bool negative, int biasedExponent, std::uint64_t significand)
{
    ExtendedBytes bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const unsigned top = (negative ? 0x8000u : 0u) | static_cast<unsigned>(biasedExponent);
    bytes[8] = static_cast<std::uint8_t>(top);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

// Scales a magnitude in [2^63, 2^64) to an integer, rounding half to even
// when long double carries more than 64 significant bits.
std::uint64_t toSignificand(long double scaled)
{
    long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L))
        whole += 1.0L;
    if (whole >= std::ldexp(1.0L, 64))
        return 0;  // carried out of the significand; caller renormalises
    return static_cast<std::uint64_t>(whole);
}

}  // namespace

ExtendedBytes encodeExtended(long double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return pack(negative, maxBiasedExponent, integerBit | (std::uint64_t{1} << 62));
    if constexpr (std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little) {
        // The machine's long double is this very format: its first ten
        // bytes are the stored value, bit for bit.
        ExtendedBytes bytes{};
        std::memcpy(bytes.data(), &value, bytes.size());
        return bytes;
    }
    if (std::isinf(value))
        return pack(negative, maxBiasedExponent, integerBit);
    if (value == 0.0L)
        return pack(negative, 0, 0);

    const long double magnitude = std::fabs(value);
    int exponent = 0;
    // frexp gives magnitude = fraction * 2^exponent. The stored form is 1.x * 2^(exponent - 1),
    // hence the -1: for 1.0, frexp gives 0.5 and exponent 1, so biased is 16383.
    const long double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
    int biased = exponent - 1 + exponentBias;

    // Too large for a 15-bit exponent: stored as infinity with the value's sign.
    if (biased >= maxBiasedExponent)
        return pack(negative, maxBiasedExponent, integerBit);

    if (biased <= 0) {
        // Denormal: the exponent field is 0 and the significand is scaled by
        // 2^(1 - bias - 63).
        const long double scaled = std::ldexp(magnitude, exponentBias - 1 + 63);
        return pack(negative, 0, toSignificand(scaled));
    }

    // fraction * 2^64 lies in [2^63, 2^64), so the integer bit comes out set. For 1.0, 0.5 * 2^64
    // = 2^63, so the significand has only the integer bit.
    std::uint64_t significand = toSignificand(std::ldexp(fraction, 64));
    if (significand == 0) {  // rounding carried to the next power of two
        significand = integerBit;
        // A significand of 2^64 is the same value as 2^63 with the exponent one higher.
        ++biased;
        if (biased >= maxBiasedExponent)
            return pack(negative, maxBiasedExponent, integerBit);
    }
    return pack(negative, biased, significand);
}

long double decodeExtended(const ExtendedBytes& bytes)
{
    std::uint64_t significand = 0;
    // Rebuilds the significand from byte 7 down to byte 0, the reverse of pack.
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | bytes[i];
    const unsigned top = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int biased = static_cast<int>(top & 0x7FFFu);

    long double magnitude = 0.0L;
    if (biased == maxBiasedExponent) {
        // With the exponent all ones, a zero fraction (the integer bit ignored) is infinity; any
        // other fraction is NaN.
        if ((significand & ~integerBit) == 0)
            magnitude = std::numeric_limits<long double>::infinity();
        else
            magnitude = std::numeric_limits<long double>::quiet_NaN();
    } else if (biased == 0) {
        // Exponent 0 has no integer bit implied: the value is significand * 2^(1 - 16383 - 63).
        magnitude = std::ldexp(static_cast<long double>(significand), 1 - exponentBias - 63);
    } else if ((significand & integerBit) == 0) {
        magnitude = std::numeric_limits<long double>::quiet_NaN();
    } else {
        // The significand is read as a whole number, so the exponent is lowered by 63: biased
        // 16383 with significand 2^63 gives 2^63 * 2^-63 = 1.
        magnitude = std::ldexp(static_cast<long double>(significand), biased - exponentBias - 63);
    }
    // The sign is applied last, so negative zero and negative infinity keep it.
    return negative ? -magnitude : magnitude;
}

}  // namespace platform
