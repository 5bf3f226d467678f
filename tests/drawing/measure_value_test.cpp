/*
 * Tests TmcValue, which holds a length as a 32-bit count of hundredths of a millimetre, along with
 * the free ToHundredths conversion and TmcUnits::FromHundredths. A parameterised suite calls each
 * unit setter through a member pointer. It checks the stored hundredths and that OnChange fires
 * exactly once, after the value is stored, with the value itself as sender. Other tests show that
 * assigning Value directly fires nothing, and that the unit views and Pixels read the screen
 * resolution that ScreenMetrics reports or is overridden to.
 */
#include "tests/qt_printers.h"
#include "drawing/measure_value.h"

#include "platform/screen_metrics.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One setter call: the member to call, its argument in that setter's unit, and the hundredths it
// must leave in Value. The name only labels the case in test output.
struct SetterCase {
    const char* name;
    void (TmcValue::*setter)(long double);
    long double argument;
    std::int32_t stored;
};

// gtest picks up this overload to print a failing parameter as setter(argument), for example
// SetInch(8.5).
void PrintTo(const SetterCase& c, std::ostream* out)
{
    *out << c.name << '(' << static_cast<double>(c.argument) << ')';
}

class TmcValueSetterTest : public testing::TestWithParam<SetterCase> {};

TEST_P(TmcValueSetterTest, StoresRoundedHundredthsAndTellsTheListener)
{
    const SetterCase& c = GetParam();
    TmcValue value;
    int calls = 0;
    const TmcValue* sender = nullptr;
    // The expectation inside the listener fails if OnChange runs before Value is written, so a
    // listener can rely on reading the new length from its argument.
    value.OnChange = [&](TmcValue& from) {
        ++calls;
        sender = &from;
        EXPECT_EQ(from.Value, c.stored) << "fired before the value was stored";
    };
    (value.*c.setter)(c.argument);
    EXPECT_EQ(value.Value, c.stored);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, &value);
}

// Worked values: 0.125 mm is 12.5 hundredths, giving 12; 0.375 mm is 37.5, giving 38; -0.5 cm is
// -500; 8.5 inches times 2540 is 21590. 1e12 mm would be 1e14 hundredths, far above 2147483647, so
// it clamps.
INSTANTIATE_TEST_SUITE_P(
    Setters, TmcValueSetterTest,
    testing::Values(
        // Halves go to the even neighbour.
        SetterCase{"SetMM", &TmcValue::SetMM, 0.125L, 12}, SetterCase{"SetMM", &TmcValue::SetMM, 0.375L, 38},
        SetterCase{"SetMM", &TmcValue::SetMM, -0.125L, -12}, SetterCase{"SetMM", &TmcValue::SetMM, 210, 21000},
        SetterCase{"SetCM", &TmcValue::SetCM, -0.5L, -500}, SetterCase{"SetCM", &TmcValue::SetCM, 2.97L, 2970},
        SetterCase{"SetInch", &TmcValue::SetInch, 1, 2540}, SetterCase{"SetInch", &TmcValue::SetInch, 8.5L, 21590},
        SetterCase{"SetInch", &TmcValue::SetInch, 11, 27940},
        // Beyond the 32-bit range a length stays at the limit.
        SetterCase{"SetMM", &TmcValue::SetMM, 1e12L, 2147483647}));

TEST(TmcValue, WritingTheValueDirectlyFiresNothing)
{
    TmcValue value;
    int calls = 0;
    value.OnChange = [&](TmcValue&) { ++calls; };
    // Value is a plain field, so this assignment bypasses OnChange. The later SetMM(5) stores the
    // same 500 but still notifies.
    value.Value = 500;
    EXPECT_EQ(calls, 0);
    value.SetMM(5);  // the same value through a setter still tells
    EXPECT_EQ(calls, 1);
}

TEST(TmcValue, ViewsShowTheHundredthsInEveryUnit)
{
    TmcValue value;
    value.Value = 2540;
    EXPECT_DOUBLE_EQ(static_cast<double>(value.MM()), 25.4);
    EXPECT_DOUBLE_EQ(static_cast<double>(value.CM()), 2.54);
    EXPECT_DOUBLE_EQ(static_cast<double>(value.Inch()), 1.0);
    EXPECT_EQ(value.Pixels(), 96);  // the screen is pinned at 96 pixels per inch

    // 1500 hundredths are 56.69 screen pixels; 1905 are exactly 72.
    value.Value = 1500;
    EXPECT_EQ(value.Pixels(), 57);
    value.Value = 1905;
    EXPECT_EQ(value.Pixels(), 72);
    // -1500 gives -57, the mirror of 57, so negative lengths round away from zero just as positive
    // ones do.
    value.Value = -1500;
    EXPECT_EQ(value.Pixels(), -57);
}

TEST(TmcValue, PixelsFollowTheScreenResolution)
{
    // The override is process-wide, so the test sets it back to 96 at the end; the other tests
    // here assume 96. EXPECT failures do not return early, so the reset still runs.
    platform::ScreenMetrics::overridePixelsPerInch(120);
    TmcValue value;
    // 2540 x 120 / 2540 = 120; 127 hundredths are 6.0 pixels, 2 are 0.0945.
    value.Value = 2540;
    EXPECT_EQ(value.Pixels(), 120);
    value.Value = 127;
    // 127 times 120 divided by 2540 is exactly 6, so no rounding is involved.
    EXPECT_EQ(value.Pixels(), 6);
    platform::ScreenMetrics::overridePixelsPerInch(96);
}

// A units code, a number in that unit, and the hundredths ToHundredths must return for it.
struct UnitsCase {
    std::uint8_t units;
    long double x;
    std::int32_t hundredths;
};

void PrintTo(const UnitsCase& c, std::ostream* out)
{
    *out << "units " << int(c.units) << ", " << static_cast<double>(c.x);
}

class ToHundredthsTest : public testing::TestWithParam<UnitsCase> {};

TEST_P(ToHundredthsTest, ConvertsByTheUnitsCode)
{
    EXPECT_EQ(ToHundredths(GetParam().units, GetParam().x), GetParam().hundredths);
}

// 12.5 and 13.5 taken as hundredths round to the even neighbours 12 and 14. The unknown code 255
// with 2.5 follows the same rule and gives 2.
INSTANTIATE_TEST_SUITE_P(Codes, ToHundredthsTest,
                         testing::Values(UnitsCase{muHundredths, 12.5L, 12}, UnitsCase{muHundredths, 13.5L, 14},
                                         UnitsCase{muMM, 0.375L, 38}, UnitsCase{muCM, 21, 21000},
                                         UnitsCase{muInch, 8.5L, 21590},
                                         // An unknown code takes the number as hundredths.
                                         UnitsCase{7, 3.0L, 3}, UnitsCase{255, 2.5L, 2}));

// 2540 hundredths are 25.4 mm, 2.54 cm and one inch, and Hundredths keeps the input unchanged.
TEST(TmcUnits, FillsEveryUnitFromHundredths)
{
    const TmcUnits units = TmcUnits::FromHundredths(2540);
    EXPECT_EQ(units.Hundredths, 2540);
    EXPECT_DOUBLE_EQ(static_cast<double>(units.MM), 25.4);
    EXPECT_DOUBLE_EQ(static_cast<double>(units.CM), 2.54);
    EXPECT_DOUBLE_EQ(static_cast<double>(units.Inch), 1.0);
}

}  // namespace
