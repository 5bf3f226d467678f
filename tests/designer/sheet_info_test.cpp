/*
 * Checks the label-cell geometry computed from a TmcSheetInfo: each cell's width and height, the
 * top-left origin of a given cell, and the refusal of sheets whose label counts leave no cells.
 * a4TwoByEight builds the shared sheet, and each case copies it and changes only what it tests.
 */
#include "tests/qt_printers.h"

#include "designer/sheet_info.h"

#include <gtest/gtest.h>

namespace {

// A 210 x 297 mm sheet with 2 labels across and 8 down. The margins leave 200 mm across and 273 mm
// down to share out among the cells.
TmcSheetInfo a4TwoByEight()
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("A4-16");
    sheet.SheetWidth = 210;
    sheet.SheetHeight = 297;
    sheet.LabelRows = 2;  // across
    sheet.LabelCols = 8;  // down
    sheet.LeftMargin = 5;
    sheet.TopMargin = 14;
    sheet.RightMargin = 5;
    sheet.BottomMargin = 10;
    return sheet;
}

TEST(LabelCell, SizeAndOriginFollowTheSheet)
{
    // Adds 4 mm between cells across and 2 mm between cells down. The width becomes (200 - 4) / 2
    // = 98 and the height (273 - 7 * 2) / 8 = 32.375.
    TmcSheetInfo gapped = a4TwoByEight();
    gapped.DistRows = 4;   // gap across
    gapped.DistCols = 2;   // gap down
    struct Case {
        const char* name;
        TmcSheetInfo sheet;
        long double width, height;
        int across, down;
        long double x, y;
    };
    // Without gaps each cell is 200 / 2 = 100 across and 273 / 8 = 34.125 down, so cell (1, 3)
    // starts at 5 + 100 = 105 and 14 + 3 * 34.125 = 116.375. Gapped cell (1, 2) starts at 107 and
    // 14 + 2 * 34.375 = 82.75.
    const Case cases[] = {
        {"no gaps", a4TwoByEight(), 100, 34.125L, 1, 3, 105, 116.375L},
        {"first label", a4TwoByEight(), 100, 34.125L, 0, 0, 5, 14},
        {"gaps", gapped, 98, (297 - 24 - 7 * 2) / 8.0L, 1, 2, 5 + 98 + 4, 14 + 2 * ((297 - 24 - 14) / 8.0L + 2)},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(static_cast<double>(LabelCellWidth(c.sheet)), static_cast<double>(c.width)) << c.name;
        EXPECT_DOUBLE_EQ(static_cast<double>(LabelCellHeight(c.sheet)), static_cast<double>(c.height)) << c.name;
        const MMPoint origin = LabelCellOrigin(c.sheet, c.across, c.down);
        EXPECT_DOUBLE_EQ(static_cast<double>(origin.X), static_cast<double>(c.x)) << c.name;
        EXPECT_DOUBLE_EQ(static_cast<double>(origin.Y), static_cast<double>(c.y)) << c.name;
    }
}

// Counts below one come from damaged files or catalogue rows; they must be
// refused with a message instead of dividing by zero.
TEST(LabelCell, SheetsWithoutCellsAreRefused)
{
    for (const auto& [rows, cols] : {std::pair{0, 8}, std::pair{2, 0}, std::pair{-1, 3}}) {
        TmcSheetInfo sheet = a4TwoByEight();
        sheet.LabelRows = rows;
        sheet.LabelCols = cols;
        EXPECT_FALSE(HasLabelCells(sheet));
        try {
            CheckLabelCells(sheet);
            ADD_FAILURE() << rows << " x " << cols << " was accepted";
        } catch (const SheetLayoutError& error) {
            // The error message names the sheet by its LabelName.
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("A4-16")));
        }
        // The size functions still answer for a refused sheet, and in these cases never below
        // zero.
        EXPECT_GE(LabelCellWidth(sheet), 0);
        EXPECT_GE(LabelCellHeight(sheet), 0);
    }
    EXPECT_NO_THROW(CheckLabelCells(a4TwoByEight()));
}

}  // namespace
