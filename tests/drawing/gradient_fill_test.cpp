/*
 * Checks BlendColor, which gives the colour of one step between two colours, and FillGradient,
 * which paints a rectangle in bands along one of four directions. The blend cases run as a
 * parameterised table. The fill cases paint a 40 x 10 page image through a QPainter and read the
 * pixels back with the shared page helpers. Together they cover more bands than pixels, reversed
 * directions, a single step, a one-pixel-wide rectangle and empty rectangles.
 */
#include "tests/qt_printers.h"
#include "drawing/gradient_fill.h"
#include "drawing/shape_styles.h"
#include "tests/drawing/page_test_support.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One blend: the colour expected at step k of `steps` from `from` towards `to`; steps out of range
// clamp to the end colours in the cases below.
struct BlendCase {
    TColor from, to;
    int steps, k;
    TColor expected;
};

// Labels a failing parameter by its step and step count in GoogleTest's output.
void PrintTo(const BlendCase& c, std::ostream* out)
{
    *out << "step " << c.k << " of " << c.steps;
}

class BlendColorTest : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendColorTest, MovesEachChannelItsShareOfTheWay)
{
    const BlendCase& c = GetParam();
    EXPECT_EQ(BlendColor(c.from, c.to, c.steps, c.k), c.expected);
}

// The expectations move each channel k/steps of the way, rounding halves away from zero. From
// 0x102030 to 0x403020 at 2 of 3, 0x10 gains 32 to reach 0x30, 0x20 gains 10.67 to reach 0x2B, and
// 0x30 loses as much to reach 0x25. Black to white at 2 of 4 is 127.5, which becomes 0x80. A step
// of 1 or less gives the first colour, and one at or past `steps` gives the last.
INSTANTIATE_TEST_SUITE_P(
    Steps, BlendColorTest,
    testing::Values(BlendCase{clBlack, clWhite, 1, 1, clBlack},       // one step: the first colour
                    BlendCase{clBlack, clWhite, 4, 0, clBlack},       // before the first step
                    BlendCase{clBlack, clWhite, 4, 1, clBlack},       // the first step
                    BlendCase{clBlack, clWhite, 4, 4, clWhite},       // the last step
                    BlendCase{clBlack, clWhite, 4, 9, clWhite},       // beyond it
                    BlendCase{clBlack, clWhite, 4, 2, 0x808080},      // 127.5 rounds away from zero
                    BlendCase{clRed, clBlue, 4, 3, 0xBF0040},         // red 64, blue 191
                    BlendCase{0x102030, 0x403020, 3, 2, 0x302B25}));  // each channel its own way

// Gradients on a 40 x 10 image, the rectangle (0, 0)-(40, 10).
QImage gradient(TColor start, TColor end, std::uint8_t direction, int steps, QRect rect = QRect(0, 0, 40, 10))
{
    QImage image = PageImage(96, 40, 10);
    QPainter painter(&image);
    FillGradient(painter, rect, start, end, direction, steps);
    return image;
}

// 100 bands on 40 columns: each column gets a shade of its own, column x at mulDiv(x, 255, 39), so
// column 0 is black and column 39 white.
TEST(FillGradient, LaysOneBandAPixelWhenAskedForMoreBandsThanPixels)
{
    const QImage image = gradient(clBlack, clWhite, gdLeftToRight, 100);
    for (int x = 0; x < 40; ++x) {
        const int expected = platform::mulDiv(x, 255, 39);
        EXPECT_EQ(At(image, x, 5), QColor(expected, expected, expected)) << "column " << x;
    }
    EXPECT_EQ(At(image, 0, 0), QColor(Qt::black));
    EXPECT_EQ(At(image, 39, 9), QColor(Qt::white));
}

// Two steps split the 40 columns into 20 red columns and then 20 blue ones, each band a flat
// colour.
TEST(FillGradient, TwoStepsGiveTwoHalves)
{
    const QImage image = gradient(clRed, clBlue, gdLeftToRight, 2);
    EXPECT_EQ(Extent(image, Is(Qt::red)), QRect(0, 0, 20, 10));
    EXPECT_EQ(Extent(image, Is(Qt::blue)), QRect(20, 0, 20, 10));
}

TEST(FillGradient, ReversedDirectionsSwapTheColours)
{
    const QImage across = gradient(clBlack, clWhite, gdRightToLeft, 2);
    EXPECT_EQ(At(across, 0, 5), QColor(Qt::white));
    EXPECT_EQ(At(across, 39, 5), QColor(Qt::black));

    // Top to bottom puts the start colour in rows 0 to 4, and bottom to top puts it in rows 5 to
    // 9.
    const QImage down = gradient(clBlack, clWhite, gdTopToBottom, 2);
    EXPECT_EQ(Extent(down, Is(Qt::black)), QRect(0, 0, 40, 5));
    const QImage up = gradient(clBlack, clWhite, gdBottomToTop, 2);
    EXPECT_EQ(Extent(up, Is(Qt::black)), QRect(0, 5, 40, 5));
}

TEST(FillGradient, OneStepIsAPlainFillOfTheStartColour)
{
    // Also for a reversed direction: nothing is swapped then.
    const QImage image = gradient(clRed, clBlue, gdRightToLeft, 1);
    EXPECT_EQ(Extent(image, Is(Qt::red)), QRect(0, 0, 40, 10));
}

// With 50 steps asked for on a single column, the column ends up blue, the end colour, not red.
TEST(FillGradient, AOnePixelWideGradientStillHasTwoBandsAndShowsTheLast)
{
    const QImage image = gradient(clRed, clBlue, gdLeftToRight, 50, QRect(5, 0, 1, 10));
    EXPECT_EQ(Extent(image, IsInk), QRect(5, 0, 1, 10));
    EXPECT_EQ(At(image, 5, 3), QColor(Qt::blue));
}

// A zero width and a negative height both leave the image without ink, so no band is painted and
// no colour is read.
TEST(FillGradient, AnEmptyRectangleIsLeftAlone)
{
    EXPECT_TRUE(Extent(gradient(clRed, clBlue, gdLeftToRight, 5, QRect(5, 0, 0, 10)), IsInk).isNull());
    EXPECT_TRUE(Extent(gradient(clRed, clBlue, gdLeftToRight, 1, QRect(5, 5, 10, -3)), IsInk).isNull());
}

}  // namespace
