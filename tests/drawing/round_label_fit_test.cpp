// Boxes fitted onto round labels: centred, inside the circle and clear of
// the hole, at their own width where a row holds it, else narrowed.

#include "drawing/round_label_fit.h"
#include "tests/support/round_label_probe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

LabelShape Circle(long double diameter)
{
    LabelShape label;
    label.Style = stEllipse;
    label.Width = label.Height = diameter;
    return label;
}

// A disc label of 117 mm with the 41 mm spindle hole in its middle.
LabelShape Disc()
{
    LabelShape label = Circle(117);
    label.HoleStyle = hsEllipse;
    label.Hole = {38, 38, 41, 41};
    return label;
}

LabelShape WithHole(LabelShape label, const TmcHoleRect& hole)
{
    label.HoleStyle = hsRectangle;
    label.Hole = hole;
    return label;
}

bool Near(long double a, long double b)
{
    return std::fabs(a - b) < 0.01L;
}

TEST(FitOnRoundLabel, CentredInsideTheCircleAndClearOfTheHole)
{
    struct Case {
        const char* what;
        LabelShape label;
        long double width, height, fromTop;
        long double top, boxWidth;  // a negative top: no room
    };
    const Case cases[] = {
        // 30 + 2 x 1 mm across needs rows within 12 mm of the middle line.
        {"the first row holding the whole width", Circle(40), 30, 3.5L, 1, 8, 30},
        {"under the chain", Circle(40), 30, 3.5L, 20, 20, 30},
        // No row from 30 mm down holds 30 mm: the field is narrowed there.
        {"narrowed near the rim", Circle(40), 30, 3.5L, 30, 30, 27.51L},
        {"no row left", Circle(40), 30, 3.5L, 35.5L, -1, 0},
        // 90 mm never fits a 40 mm circle: it goes to the first row that
        // holds a third of the label, 40 / 3 mm.
        {"wider than the label", Circle(40), 90, 7, 1, 1.53L, 13.33L},
        {"above the spindle hole", Disc(), 30, 3.5L, 10, 10, 30},
        {"past the spindle hole", Disc(), 30, 3.5L, 35, 80, 30},
        {"an address past the hole", Disc(), 90, 7, 31, 80, 90},
        {"none under the disc's rim", Disc(), 30, 3.5L, 114, -1, 0},
        // A hole off the middle leaves its rows to a box that passes beside it.
        {"beside a hole off the middle", WithHole(Circle(100), {5, 40, 10, 20}), 30, 3.5L, 45, 45, 30},
        {"narrowed beside a hole", WithHole(Circle(100), {5, 40, 10, 40}), 90, 3.5L, 45, 45, 68},
        {"under a hole that leaves too little beside it", WithHole(Circle(100), {30, 40, 10, 20}), 30, 3.5L, 45,
         61, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<LabelBox> box = FitOnRoundLabel(c.label, c.width, c.height, c.fromTop, 1);
        if (c.top < 0) {
            EXPECT_FALSE(box.has_value());
            continue;
        }
        ASSERT_TRUE(box.has_value());
        EXPECT_TRUE(Near(box->Top, c.top)) << static_cast<double>(box->Top);
        EXPECT_TRUE(Near(box->Width, c.boxWidth)) << static_cast<double>(box->Width);
        EXPECT_EQ(box->Height, c.height);
        EXPECT_TRUE(Near(box->Left + box->Width / 2, c.label.Width / 2)) << "centred across the label";
        EXPECT_TRUE(LiesInsideRoundLabel(c.label, *box));
    }
}

// Fields fitted one under another, as the placement windows do, fill the
// label without leaving it, from the top to the rim.
TEST(FitOnRoundLabel, AStackOfFieldsStaysInside)
{
    for (const LabelShape& label : {Circle(40), Disc(), WithHole(Circle(60), {20, 25, 20, 10})}) {
        long double top = 1;
        int fitted = 0;
        while (const std::optional<LabelBox> box = FitOnRoundLabel(label, 30, 3.5L, top, 1)) {
            EXPECT_TRUE(LiesInsideRoundLabel(label, *box)) << static_cast<double>(box->Top);
            EXPECT_GE(box->Top, top);
            top = box->Top + box->Height + 1;
            ++fitted;
        }
        EXPECT_GE(fitted, 5) << static_cast<double>(label.Width);
    }
}

}  // namespace
