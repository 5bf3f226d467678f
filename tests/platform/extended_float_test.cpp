/*
 * Checks that encodeExtended and decodeExtended convert between long double and a ten-byte
 * extended-precision form in both directions, using fixed byte pairs, random finite bit patterns,
 * limit values, infinities and NaNs. The random test builds the layout as a little-endian 64-bit
 * significand whose top bit is the explicit integer bit, then a 15-bit exponent in bytes 8 and 9
 * with the sign in the top bit of byte 9. Decoding any such finite pattern and encoding it again
 * must give back the same bytes.
 */
#include "tests/qt_printers.h"
#include "platform/extended_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using platform::decodeExtended;
using platform::encodeExtended;
using platform::ExtendedBytes;

namespace {

// Pairs a value with the exact bytes that encodeExtended must produce for it and that
// decodeExtended must read back to it.
struct GoldenCase {
    long double value;
    ExtendedBytes bytes;
};

const GoldenCase goldenCases[] = {
    {0.2L, {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFC, 0x3F}},
    {1.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}},
    {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {-0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
    {-1.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xBF}},
    {2.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x40}},
    {210.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD2, 0x06, 0x40}},
    {0.5L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFE, 0x3F}},
};

TEST(ExtendedFloat, GoldenBytes)
{
    for (const auto& c : goldenCases) {
        // The value is cast to double only so that the failure message can print it.
        EXPECT_EQ(encodeExtended(c.value), c.bytes) << static_cast<double>(c.value);
        const long double decoded = decodeExtended(c.bytes);
        EXPECT_EQ(decoded, c.value);
        // This check is needed because 0.0 and -0.0 compare equal, so only the sign bit tells
        // those two cases apart.
        EXPECT_EQ(std::signbit(decoded), std::signbit(c.value));
    }
}

// Every finite value, normal or denormal, comes back bit for bit.
TEST(ExtendedFloat, RandomFiniteEncodingsRoundTripExactly)
{
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t significand = random();
        const auto exponent = static_cast<unsigned>(random() % 0x7FFF);  // excludes 0x7FFF
        ExtendedBytes bytes{};
        std::memcpy(bytes.data(), &significand, 8);
        // Exponent 0 with the integer bit clear gives denormals, and every other exponent gets the
        // bit set, so no pattern is an unnormal, which the last test expects to decode as NaN.
        bytes[7] = exponent == 0 ? (bytes[7] & 0x7F) : (bytes[7] | 0x80);  // valid integer bit
        bytes[8] = static_cast<std::uint8_t>(exponent);
        // The shift keeps the exponent's high seven bits and a random sign is added above them;
        // for exponent 0x4001, byte 8 becomes 0x01 and byte 9 becomes 0x40 or 0xC0.
        bytes[9] = static_cast<std::uint8_t>((exponent >> 8) | ((random() & 1) ? 0x80 : 0));

        const long double value = decodeExtended(bytes);
        ASSERT_TRUE(std::isfinite(value));
        ASSERT_EQ(encodeExtended(value), bytes) << "case " << i;
    }
}

TEST(ExtendedFloat, ExtremeFiniteValuesRoundTrip)
{
    const long double values[] = {
        std::numeric_limits<long double>::max(),        std::numeric_limits<long double>::lowest(),
        std::numeric_limits<long double>::min(),        std::numeric_limits<long double>::denorm_min(),
        std::numeric_limits<long double>::epsilon(),    297.0L / 25.4L,
        -12345.678901234567890L,
    };
    for (const long double v : values)
        EXPECT_EQ(decodeExtended(encodeExtended(v)), v) << static_cast<double>(v);
}

TEST(ExtendedFloat, InfinitiesAndNansAreDetectable)
{
    const ExtendedBytes plusInfinity = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
    const ExtendedBytes minusInfinity = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF};
    const ExtendedBytes quietNan = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
    const ExtendedBytes unnormal = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};  // integer bit missing

    EXPECT_TRUE(std::isinf(decodeExtended(plusInfinity)) && decodeExtended(plusInfinity) > 0);
    EXPECT_TRUE(std::isinf(decodeExtended(minusInfinity)) && decodeExtended(minusInfinity) < 0);
    EXPECT_TRUE(std::isnan(decodeExtended(quietNan)));
    // An unnormal has a nonzero exponent but no integer bit, and it must decode as NaN.
    EXPECT_TRUE(std::isnan(decodeExtended(unnormal)));

    EXPECT_EQ(encodeExtended(std::numeric_limits<long double>::infinity()), plusInfinity);
    // After the NaN round trip, only the NaN result is checked, not the encoded bytes.
    EXPECT_TRUE(std::isnan(decodeExtended(encodeExtended(std::numeric_limits<long double>::quiet_NaN()))));
}

}  // namespace
