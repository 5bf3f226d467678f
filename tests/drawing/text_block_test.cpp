/*
 * Checks the height, line advance and placement of a text block for the two word-wrap bases. With
 * the minimum base each line advances by its height plus the row distance. With the fixed base
 * each line advances by the row distance alone, so lines may overlap.
 */
#include "drawing/text_block.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct BlockCase {
    int lines, lineHeight, rowDistance;
    int minimum, fixed;  // expected heights with "최소" and "고정"
};

void PrintTo(const BlockCase& c, std::ostream* out)
{
    *out << c.lines << " lines, H " << c.lineHeight << ", R " << c.rowDistance;
}

class TextBlockHeightTest : public testing::TestWithParam<BlockCase> {};

TEST_P(TextBlockHeightTest, CountsTheRowDistanceByTheBase)
{
    const BlockCase& c = GetParam();
    // Traced for 3 lines, H 13, R 2: minimum gives 3 × 13 + 2 × 2 = 43, fixed gives 13 + 2 × 2 =
    // 17.
    EXPECT_EQ(TextBlockHeight(c.lines, c.lineHeight, c.rowDistance, wwbMinimum), c.minimum);
    EXPECT_EQ(TextBlockHeight(c.lines, c.lineHeight, c.rowDistance, wwbFixed), c.fixed);
}

INSTANTIATE_TEST_SUITE_P(Heights, TextBlockHeightTest,
                         testing::Values(BlockCase{3, 13, 2, 43, 17}, BlockCase{1, 13, 2, 13, 13},
                                         // An empty text: nothing with "최소", H - R with "고정".
                                         BlockCase{0, 13, 2, 0, 11},
                                         // ... but never below zero.
                                         BlockCase{0, 13, 20, 0, 0},
                                         // "고정" with a pitch smaller than the font overlaps lines.
                                         BlockCase{3, 13, 5, 49, 23}));

TEST(TextBlockHeight, AnUnknownBaseCountsAsMinimum)
{
    // Base 0 matches neither constant and yields the minimum results: 43 high, advancing 15.
    EXPECT_EQ(TextBlockHeight(3, 13, 2, 0), 43);
    EXPECT_EQ(TextLineAdvance(13, 2, 0), 15);
}

TEST(TextLineAdvance, MovesByLineAndRowOrByRowAlone)
{
    EXPECT_EQ(TextLineAdvance(13, 2, wwbMinimum), 15);
    EXPECT_EQ(TextLineAdvance(13, 2, wwbFixed), 2);
}

struct ShiftCase {
    TTextLayout layout;
    int box, block;
    int screen, thumbnail;
};

void PrintTo(const ShiftCase& c, std::ostream* out)
{
    *out << "layout " << int(c.layout) << ", box " << c.box << ", block " << c.block;
}

class TextBlockShiftTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(TextBlockShiftTest, PlacesTheBlockInItsBox)
{
    const ShiftCase& c = GetParam();
    // For a block of 13 in a box of 40, the bottom shift is 40 - 13 = 27 and the centre shift is
    // 27 / 2 = 13. A 43 block in a 17 box gives the thumbnail (17 - 43) / 2 = -13, while the
    // screen keeps 0.
    EXPECT_EQ(TextBlockShift(c.layout, c.box, c.block, false), c.screen);
    EXPECT_EQ(TextBlockShift(c.layout, c.box, c.block, true), c.thumbnail);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextBlockShiftTest,
                         testing::Values(ShiftCase{tlTop, 40, 13, 0, 0}, ShiftCase{tlBottom, 40, 13, 27, 27},
                                         ShiftCase{tlCenter, 40, 13, 13, 13},
                                         // A taller block: on screen it stays at the top,
                                         // a thumbnail shifts it up (halves truncate toward 0).
                                         ShiftCase{tlCenter, 17, 43, 0, -13}, ShiftCase{tlCenter, 17, 44, 0, -13},
                                         ShiftCase{tlBottom, 17, 43, 0, -26}, ShiftCase{tlTop, 17, 43, 0, 0}));

}  // namespace
