#include "tests/qt_printers.h"
#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct HalfEvenCase {
    long double value;
    std::int64_t expected;
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const HalfEvenCase cases[] = {
        {0.5L, 0},   {1.5L, 2},   {2.5L, 2},   {3.5L, 4},   {-0.5L, 0},  {-1.5L, -2}, {-2.5L, -2},
        {0.49L, 0},  {0.51L, 1},  {2.4999L, 2}, {-2.51L, -3}, {7.0L, 7},  {-7.0L, -7}, {0.0L, 0},
        // 10 mm at 96 ppi: 37.795... px; 1.27 mm -> 4.8 px.
        {10.0L * 96 / 25.4L, 38}, {1.27L * 96 / 25.4L, 5},
        {1234567.5L, 1234568},    {1234568.5L, 1234568},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::roundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(RoundHalfEven, NonFiniteAndHugeValuesAreSafe)
{
    EXPECT_EQ(platform::roundHalfEven(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(platform::roundHalfEven(std::numeric_limits<long double>::infinity()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(platform::roundHalfEven(-1e30L), std::numeric_limits<std::int64_t>::lowest());
}

struct MulDivCase {
    std::int32_t number, numerator, denominator, expected;
};

TEST(MulDiv, RoundsHalvesAwayFromZeroLikeWindows)
{
    const MulDivCase cases[] = {
        {1, 1, 2, 1},     {3, 1, 2, 2},      {5, 1, 2, 3},     {-1, 1, 2, -1},    {-3, 1, 2, -2},
        {1, -1, 2, -1},   {1, 1, -2, -1},    {-1, 1, -2, 1},   {2, 1, 3, 1},      {1, 1, 3, 0},
        {100, 5, 100, 5}, {2970, 25, 1000, 74}, {1000000, 1000000, 1000000, 1000000},
        {7, 0, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::mulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(MulDiv, ZeroDenominatorAndOverflowGiveMinusOne)
{
    EXPECT_EQ(platform::mulDiv(5, 3, 0), -1);
    EXPECT_EQ(platform::mulDiv(std::numeric_limits<std::int32_t>::max(), 4, 2), -1);
}

}  // namespace
