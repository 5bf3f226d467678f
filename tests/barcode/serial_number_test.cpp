// The text of a serial barcode's number: plain digits for whole numbers,
// at most fifteen significant digits for fractions, never an exponent, and
// zero padding that never cuts.

#include "barcode/serial_number.h"

#include "barcode/barcode_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SerialNumber, TextIsPlainAndShort)
{
    struct Case {
        const char* name;
        long double number;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"one", 1, "1"},
        {"a half", 2.5L, "2.5"},
        {"ten to the seventeenth", 1e17L, "100000000000000000"},
        {"ten to the eighteenth", 1e18L, "1000000000000000000"},
        {"binary noise of a sum", 0.1L + 0.2L, "0.3"},
        {"double rounding noise", static_cast<long double>(1.3000000000000003), "1.3"},
        {"small fraction", 0.00001L, "0.00001"},
        {"fraction of a large number", 123456789.125L, "123456789.125"},
        {"negative", -2.5L, "-2.5"},
        {"zero", 0, "0"},
    };
    for (const Case& c : cases) {
        const QString text = SerialNumberText(c.number);
        EXPECT_EQ(text, c.expected) << c.name;
        EXPECT_FALSE(text.contains(u'e')) << c.name;
    }
}

TEST(SerialNumber, PaddingAddsZerosAndNeverCuts)
{
    EXPECT_EQ(SerialBarcodeData("A", 7, "Z", true, 3), "A007Z");
    EXPECT_EQ(SerialBarcodeData("A", 123, "Z", true, 2), "A123Z");
    EXPECT_EQ(SerialBarcodeData("A", 7, "Z", false, 3), "A7Z");
    EXPECT_EQ(SerialBarcodeData("", 1.5L, "", true, 5), "001.5");
    EXPECT_EQ(SerialBarcodeData("", -5, "", true, 4), "-005") << "zeros go after the sign";
    // A design file may hold any width; no symbol prints more than the
    // control's longest data.
    EXPECT_EQ(SerialBarcodeData("", 7, "", true, 2'000'000'000).size(), MaxBarcodeDataLength + 1);
}

}  // namespace
