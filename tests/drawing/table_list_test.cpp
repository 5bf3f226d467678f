/*
 * Exercises the table's row and column lists and the way space is shared among lines. Counts grow
 * with default lines and shrink from the end. A delete past the end takes the last line.
 * LayoutTableLines gives the automatic lines equal shares of what the fixed lines leave, never
 * below zero.
 */
#include "tests/qt_printers.h"
#include "drawing/table_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

TEST(TmcTableList, CountsGrowWithDefaultLinesAndShrinkFromTheEnd)
{
    TmcTableList list;
    list.SetRowCount(3);
    list.Row(0).Fixed = true;
    list.Row(2).Color = clRed;
    list.SetRowCount(1);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_TRUE(list.Row(0).Fixed);
    list.SetRowCount(3);
    // A row regrown after shrinking is a fresh default line, unfixed and white, not the red row
    // that was dropped.
    EXPECT_EQ(list.Row(2), (TmcTableLine{false, 0, true, clWhite}));
    EXPECT_EQ(list.ColCount(), 0);
    // A negative count behaves like zero.
    list.SetColCount(-1);
    EXPECT_EQ(list.ColCount(), 0);
}

TEST(TmcTableList, DeleteTakesTheLastLineForAnIndexBeyondTheEnd)
{
    TmcTableList list;
    list.DeleteRow(0);  // nothing to delete
    EXPECT_EQ(list.RowCount(), 0);
    list.AddRow();
    list.AddRow();
    list.Row(0).Color = clRed;
    // 999 is past the end, so the last row goes and red row 0 stays; -1 below deletes nothing.
    list.DeleteRow(999);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Row(0).Color, clRed);
    list.DeleteRow(-1);
    EXPECT_EQ(list.RowCount(), 1);

    list.AddCol();
    list.AddCol();
    list.Col(1).Color = clBlue;
    list.DeleteCol(0);
    ASSERT_EQ(list.ColCount(), 1);
    EXPECT_EQ(list.Col(0).Color, clBlue);
}

TEST(TmcTableList, CountsFixedAndAutomaticLines)
{
    TmcTableList list;
    // With no lines at all, both lists count as all fixed.
    EXPECT_TRUE(list.AllRowsFixed());
    EXPECT_TRUE(list.AllColsFixed());
    list.SetRowCount(3);
    list.Row(1).Fixed = true;
    EXPECT_FALSE(list.AllRowsFixed());
    EXPECT_EQ(list.AutoRowCount(), 2);
    list.Row(0).Fixed = list.Row(2).Fixed = true;
    EXPECT_TRUE(list.AllRowsFixed());
    EXPECT_EQ(list.AutoRowCount(), 0);
}

struct LayoutCase {
    const char* name;
    std::vector<TmcTableLine> lines;
    long double available;
    long double autoSize, total;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class TableLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(TableLayoutTest, AutomaticLinesShareWhatTheFixedOnesLeave)
{
    const LayoutCase& c = GetParam();
    // Traced: fixed 20 and two automatic lines in 30 leave 10, so 5 each. Fixed 20 and 15 exceed
    // 30, so automatic lines get 0 and the total is 35, beyond what is available.
    const TableLineLayout layout = LayoutTableLines(c.lines, c.available);
    EXPECT_DOUBLE_EQ(static_cast<double>(layout.AutoSize), static_cast<double>(c.autoSize));
    EXPECT_DOUBLE_EQ(static_cast<double>(layout.Total), static_cast<double>(c.total));
}

const TmcTableLine automatic{};
TmcTableLine fixedAt(long double size)
{
    return TmcTableLine{true, size, true, clWhite};
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TableLayoutTest,
    testing::Values(LayoutCase{"three automatic lines share", {automatic, automatic, automatic}, 30, 10, 30},
                    LayoutCase{"fixed lines first", {fixedAt(20), automatic, automatic}, 30, 5, 30},
                    LayoutCase{"fixed lines overflow", {fixedAt(20), fixedAt(15), automatic}, 30, 0, 35},
                    LayoutCase{"fixed lines fill exactly", {fixedAt(20), fixedAt(10), automatic}, 30, 0, 30},
                    LayoutCase{"all fixed", {fixedAt(5), fixedAt(6)}, 30, 0, 11},
                    LayoutCase{"no lines", {}, 30, 0, 0}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
        // Parameter names may not contain spaces, so each one becomes an underscore.
        std::string name = info.param.name;
        for (char& c : name)
            c = c == ' ' ? '_' : c;
        return name;
    });

}  // namespace
