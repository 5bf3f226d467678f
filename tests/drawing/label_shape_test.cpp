/*
 * Checks BuildClipRecords, which turns a label's shape and hole into two clip records for one cell
 * at an offset on the page. The label record is the cell widened by the horizontal and vertical
 * adjustments. The hole record is the hole moved by its position in the cell and shrunk by the
 * same adjustments. Shape codes are 0 for a rectangle, 1 for an ellipse and 2 for no hole. The
 * tests try each sheet and hole style, reuse records across cells and keep the two adjustment axes
 * apart.
 */
#include "tests/qt_printers.h"
#include "drawing/label_shape.h"

#include <gtest/gtest.h>

#include <ostream>

// Prints a clip record field by field, with the long doubles shown as double, so a mismatched edge
// can be read in the failure message.
void PrintTo(const TmcClipRec& clip, std::ostream* out)
{
    *out << "{shape " << int(clip.Shape) << ", " << static_cast<double>(clip.Left) << ", "
         << static_cast<double>(clip.Top) << ", " << static_cast<double>(clip.Right) << ", "
         << static_cast<double>(clip.Bottom) << ", corners " << static_cast<double>(clip.CornerWidth) << " x "
         << static_cast<double>(clip.CornerHeight) << '}';
}

namespace {

// All lengths are binary fractions, so the sums below are exact.
constexpr long double offsetX = 12.5L, offsetY = 20.25L;
constexpr long double adjustX = 0.5L, adjustY = 0.25L;

LabelShape sampleLabel(TmcSheetStyle style, TmcHoleStyle holeStyle)
{
    LabelShape label;
    label.Style = style;
    label.Width = 60;
    label.Height = 40;
    label.RoundWidth = 3;
    label.RoundHeight = 2;
    label.HoleStyle = holeStyle;
    label.Hole = {5, 6, 10, 8, 1, 1.5L};
    return label;
}

// The label cell at (12.5, 20.25) widened by 0.5 and 0.25 on every side.
TmcClipRec expectedLabelClip(std::uint8_t shape)
{
    // Left 12.5 - 0.5 = 12, top 20.25 - 0.25 = 20, right 12.5 + 60 + 0.5 = 73, bottom 20.25 + 40 +
    // 0.25 = 60.5; the corner sizes pass through unchanged.
    return {shape, 12.0L, 20.0L, 73.0L, 60.5L, 3, 2};
}

// The hole at (12.5 + 5, 20.25 + 6), 10 x 8, shrunk by 0.5 and 0.25 on every side.
TmcClipRec expectedHoleClip(std::uint8_t shape)
{
    // Left 17.5 + 0.5 = 18, top 26.25 + 0.25 = 26.5, right 27.5 - 0.5 = 27, bottom 34.25 - 0.25 =
    // 34; the hole's corners are kept as given.
    return {shape, 18.0L, 26.5L, 27.0L, 34.0L, 1, 1.5L};
}

struct ClipCase {
    const char* name;
    TmcSheetStyle style;
    TmcHoleStyle holeStyle;
    std::uint8_t labelShape;
    std::uint8_t holeShape;  // 2: no hole
};

// An image label has no clip shape of its own and clips as a rectangle, while its hole keeps the
// round shape of hsEllipse.
TEST(BuildClipRecords, LabelWidenedAndHoleShrunkForEveryShape)
{
    const ClipCase cases[] = {
        {"rectangle, rectangular hole", stRectangle, hsRectangle, 0, 0},
        {"rectangle, round hole", stRectangle, hsEllipse, 0, 1},
        {"rectangle, no hole", stRectangle, hsNone, 0, 2},
        {"ellipse, rectangular hole", stEllipse, hsRectangle, 1, 0},
        {"ellipse, round hole", stEllipse, hsEllipse, 1, 1},
        {"ellipse, no hole", stEllipse, hsNone, 1, 2},
        {"image label clips as a rectangle", stImage, hsEllipse, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TmcClipRec labelClip, holeClip;
        BuildClipRecords(sampleLabel(c.style, c.holeStyle), labelClip, holeClip, offsetX, offsetY, adjustX, adjustY);
        EXPECT_EQ(labelClip, expectedLabelClip(c.labelShape));
        // When there is no hole, only the shape code is checked; the hole record's edges are left
        // unspecified.
        if (c.holeShape == 2)
            EXPECT_EQ(holeClip.Shape, 2);
        else
            EXPECT_EQ(holeClip, expectedHoleClip(c.holeShape));
    }
}

// Records are reused cell after cell on a page: every call must overwrite what
// the previous cell left, including a hole that is no longer there.
TEST(BuildClipRecords, OverwritesRecordsOfAPreviousCell)
{
    TmcClipRec labelClip, holeClip;
    // An earlier cell with a round hole at another offset fills every field first, so a stale
    // value would show in the next call.
    BuildClipRecords(sampleLabel(stEllipse, hsEllipse), labelClip, holeClip, 100, 200, 1, 1);
    ASSERT_EQ(holeClip.Shape, 1);

    // The next label has no hole: the record must change to shape 2 and must not keep the previous
    // round hole.
    BuildClipRecords(sampleLabel(stRectangle, hsNone), labelClip, holeClip, offsetX, offsetY, adjustX, adjustY);
    EXPECT_EQ(labelClip, expectedLabelClip(0));
    EXPECT_EQ(holeClip.Shape, 2);

    // A rectangular hole comes back with every field rewritten from this cell.
    BuildClipRecords(sampleLabel(stRectangle, hsRectangle), labelClip, holeClip, offsetX, offsetY, adjustX, adjustY);
    EXPECT_EQ(holeClip, expectedHoleClip(0));
}

TEST(BuildClipRecords, WithoutAdjustmentsTheClipsAreTheLabelAndTheHole)
{
    TmcClipRec labelClip, holeClip;
    // With zero offsets and adjustments, the label clip is (0, 0)-(60, 40) and the hole clip is
    // (5, 6)-(15, 14).
    BuildClipRecords(sampleLabel(stRectangle, hsRectangle), labelClip, holeClip, 0, 0, 0, 0);
    EXPECT_EQ(labelClip, (TmcClipRec{0, 0, 0, 60, 40, 3, 2}));
    EXPECT_EQ(holeClip, (TmcClipRec{0, 5, 6, 15, 14, 1, 1.5L}));
}

// The horizontal and vertical adjustments are kept apart (page generation
// swaps them for a landscape sheet).
TEST(BuildClipRecords, HorizontalAndVerticalAdjustmentsApplyToTheirOwnAxis)
{
    TmcClipRec labelClip, holeClip;
    // A horizontal adjustment of 1 moves the label's sides out to -1 and 61 and the hole's sides
    // in to 6 and 14; the tops and bottoms stay where they were.
    BuildClipRecords(sampleLabel(stRectangle, hsRectangle), labelClip, holeClip, 0, 0, 1, 0);
    EXPECT_EQ(labelClip, (TmcClipRec{0, -1, 0, 61, 40, 3, 2}));
    EXPECT_EQ(holeClip, (TmcClipRec{0, 6, 6, 14, 14, 1, 1.5L}));

    // A vertical adjustment of 2 widens the label to -2..42 and narrows the hole to 8..12, leaving
    // both left and right edges alone.
    BuildClipRecords(sampleLabel(stRectangle, hsRectangle), labelClip, holeClip, 0, 0, 0, 2);
    EXPECT_EQ(labelClip, (TmcClipRec{0, 0, -2, 60, 42, 3, 2}));
    EXPECT_EQ(holeClip, (TmcClipRec{0, 5, 8, 15, 12, 1, 1.5L}));
}

}  // namespace
