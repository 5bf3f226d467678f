// The postal-code barcode's bar string and digit patterns.

#include "drawing/postal_bars.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The check digit brings the six digits' sum up to a multiple of ten: 4+1+5+0+7+0 = 17 gives check
// 3, and the empty text sums to 0 with check 0.
TEST(PostalBars, TheBarStringShowsTheDigitsLastFirstThenTheCheckDigit)
{
    struct Case {
        QString text;
        QString bars;
        QString code;
    };
    const std::vector<Case> cases = {
        {"123-456", "6543219", "123456"},  // sum 21: check 9
        {"12", "0000217", "120000"},       // completed with zeros
        {"1234567", "6543219", "123456"},  // the first six digits
        {"", "0000000", "000000"},
        {"415-070", "0705143", "415070"},
        {"우편 1 2 3 4 5 5", "5543210", "123455"},  // other characters dropped; sum 20: check 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // ZipCodeOf reads the bar string back, so each case tests the round trip from text to bars
        // to code.
        const QString bars = postal_bars::BarString(c.text);
        EXPECT_EQ(bars, c.bars);
        EXPECT_EQ(postal_bars::ZipCodeOf(bars), c.code);
    }
}

TEST(PostalBars, EachDigitHasItsSixPlacePattern)
{
    // Every pattern sets exactly four of its six places.
    const char* patterns[10] = {"111001", "001111", "010111", "100111", "011011",
                                "101011", "110011", "011101", "101101", "110101"};
    for (int digit = 0; digit < 10; ++digit) {
        QString places;
        for (int place = 0; place < postal_bars::PlacesPerDigit; ++place)
            places += postal_bars::HasBar(digit, place) ? u'1' : u'0';
        EXPECT_EQ(places, patterns[digit]) << digit;
    }
    // A digit above 9 or a place past the sixth reports no bar.
    EXPECT_FALSE(postal_bars::HasBar(10, 0));
    EXPECT_FALSE(postal_bars::HasBar(0, 6));
}

}  // namespace
