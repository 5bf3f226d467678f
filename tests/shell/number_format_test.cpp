/*
 * Checks that FormatNumber groups thousands with commas and uses a point for decimals, rounding to
 * the given number of places, whatever the default locale is.
 */
#include "shell/number_format.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(NumberFormat, KoreanGroupingWithFixedDecimalsWhateverTheUsersLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "1.234,5" there
    const struct {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {
        {210, 1, "210.0"},           {1234.5, 1, "1,234.5"},     {1234567.891, 2, "1,234,567.89"},
        {8.5, 2, "8.50"},            {0, 1, "0.0"},              {-2540, 1, "-2,540.0"},
        {63.4999, 2, "63.50"},       {999.96, 1, "1,000.0"},
    };
    // Rounding can carry: 999.96 at one place becomes 1,000.0 and gains a group separator.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.shown) << c.value;
    QLocale::setDefault(before);
}

}  // namespace
