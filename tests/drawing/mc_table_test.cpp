/*
 * Checks TMCTable: its default 3 x 3 grid, how fixed and automatic rows share the box, changing
 * and deleting rows, cell colours on screen, hit tests on the grid, that a printed table keeps its
 * own copy of the lines, and that the properties dialog works on a copy the table takes back only
 * on OK.
 */
#include "drawing/mc_canvas.h"
#include "drawing/mc_table.h"
#include "drawing/table_properties.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/object_test_support.h"
#include "tests/drawing/page_test_support.h"

#include <gtest/gtest.h>

namespace {

// Builds a line fixed at the given size in millimetres, coloured white.
TmcTableLine fixedAt(long double mm)
{
    return {true, mm, true, clWhite};
}

TEST(Table, StartsWithThreeAutomaticRowsAndColumnsSharingTheBox)
{
    FakeHost host;
    TMCTable table(host);
    EXPECT_EQ(table.ObjectType(), otTable);
    EXPECT_EQ(table.DisplayName(), QStringLiteral("표"));
    EXPECT_EQ(table.GetRowCount(), 3);
    EXPECT_EQ(table.GetColCount(), 3);
    table.SetObjectBounds(0, 0, 60, 30);
    const TableLineLayout rows = table.RowLayout(table.Height());
    // Three automatic rows split the 30 mm height, about 10 mm each.
    EXPECT_NEAR(static_cast<double>(rows.AutoSize), 10, 0.2);
}

TEST(Table, FixedRowsThatFillTheBoxLeaveTheAutomaticOneNothing)
{
    FakeHost host;
    TMCTable table(host);
    table.Lines.SetRowCount(3);
    table.Lines.Row(0) = fixedAt(20);
    table.Lines.Row(1) = fixedAt(15);
    table.SetObjectBounds(0, 0, 50, 30);
    // Fixed rows of 20 and 15 mm already pass the 30 mm box, so the automatic third row gets 0 and
    // the grid ends at 35 mm; 35 / 25.4 * 96 = 132.3 gives 132 pixels.
    const TableLineLayout rows = table.RowLayout(table.Height());
    EXPECT_EQ(rows.AutoSize, 0);
    EXPECT_EQ(rows.Total, 35) << "the grid runs past its 30 mm box";
    EXPECT_EQ(table.MMToPixels(rows.Total), 132);
}

TEST(Table, CountsChangeAtTheEndAndDeleteTakesTheLastForALargeIndex)
{
    FakeHost host;
    TMCTable table(host);
    table.Lines.Row(2).Fixed = true;
    // Shrinking drops rows from the end: the fixed row 2 goes, and row 0 keeps its automatic
    // setting.
    table.SetRowCount(1);
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_FALSE(table.Lines.Row(0).Fixed);
    table.SetRowCount(5);
    EXPECT_EQ(table.Lines.Row(4), TmcTableLine()) << "new rows are automatic, transparent and white";
    table.Lines.Row(3).Size = 7;
    // An index past the end deletes the last row, row 4, so row 3 and its size of 7 survive.
    table.Lines.DeleteRow(999);
    ASSERT_EQ(table.GetRowCount(), 4);
    EXPECT_EQ(table.Lines.Row(3).Size, 7);
}

TEST(Table, ARowColourCoversAColumnColour)
{
    FakeHost host;
    TMCTable table(host);
    table.SetBoundsRect(QRect(0, 0, 90, 60));
    table.Lines.Row(1) = {false, 0, false, clRed};
    table.Lines.Col(1) = {false, 0, false, clBlue};
    // A 90 x 60 box with three rows and three columns gives 30 x 20-pixel cells: row 1 covers y 20
    // to 39 and column 1 covers x 30 to 59, and where they cross the row's red is drawn.
    const QImage painted = PaintedCanvas(table, QSize(100, 70));
    EXPECT_EQ(painted.pixelColor(45, 30), QColor(Qt::red)) << "where both meet";
    EXPECT_EQ(painted.pixelColor(45, 10), QColor(Qt::blue));
    EXPECT_EQ(painted.pixelColor(15, 30), QColor(Qt::red));
    EXPECT_EQ(painted.pixelColor(15, 10), QColor(Qt::white));
    EXPECT_EQ(painted.pixelColor(30, 10), QColor(Qt::black)) << "the rule between the first two columns";
}

TEST(Table, TheWholeGridGrownByFourPixelsIsHit)
{
    FakeHost host;
    TMCTable table(host);
    table.SetBoundsRect(QRect(100, 100, 60, 40));
    EXPECT_TRUE(table.HitTest(100 + 30, 100 + 20)) << "inside, though the brush is clear";
    EXPECT_TRUE(table.HitTest(96, 120));
    EXPECT_FALSE(table.HitTest(95, 120));
    // Fixed rows past the box: the grid, not the box, counts.
    table.Lines.Row(0) = fixedAt(20);
    table.Lines.Row(1) = fixedAt(15);
    // The grid's bottom is taken from the row layout, not the 40-pixel box, and the 4-pixel margin
    // is measured from it.
    const int bottom = 100 + table.MMToPixels(35 + table.RowLayout(40).AutoSize);
    EXPECT_TRUE(table.HitTest(130, bottom + 4));
    EXPECT_FALSE(table.HitTest(130, bottom + 5));
    // The band spans y 145 to 184, below the box's last row at 139, so it misses even though it
    // crosses the grid.
    EXPECT_FALSE(table.IntersectsRect(QRect(120, 145, 10, 40), true)) << "the rubber band goes by the box";
}

TEST(Table, TheRecordedPageKeepsItsOwnCopy)
{
    FakeHost host;
    TMCTable table(host);
    table.SetObjectBounds(0, 0, 60, 30);
    table.Lines.Row(0) = {true, 12, false, clRed};
    RecordedPage page;
    TmcCanvas canvas(page);
    table.Print(canvas, 0, 0, 0, 0);
    // These changes come after Print, and the recorded shape still has three rows and a red first
    // row.
    table.Lines.Row(0).Color = clBlue;
    table.SetRowCount(1);
    const auto* recorded = page.Only<TmcTableShape>();
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->Lines.RowCount(), 3);
    EXPECT_EQ(recorded->Lines.Row(0).Color, clRed);
}

TEST(Table, TheDialogWorksOnACopyTakenBackOnlyAfterOk)
{
    FakeHost host;
    TMCTable table(host);
    bool ok = false;
    TableDialog::Set([&](TableProperties& p) {
        EXPECT_EQ(p.Caption, QStringLiteral("표 등록정보"));
        p.Lines.Row(0) = {true, 9, false, clRed};  // the row page writes at once
        p.Lines.SetRowCount(5);
        p.Rows = 4.8;
        p.Cols = 2;
        p.PenWidthMM = 0.5L;
        return ok;
    });
    // Cancel on a freshly drawn table returns false and drops the copy the hook changed.
    EXPECT_FALSE(table.EditProperties(TEditMode::JustDrawn));
    EXPECT_EQ(table.Lines.Row(0), TmcTableLine()) << "Cancel keeps the rows as they were";
    EXPECT_EQ(table.GetRowCount(), 3);
    ok = true;
    EXPECT_TRUE(table.EditProperties(TEditMode::Edit));
    // A Rows value of 4.8 is cut to 4 on OK, and that count wins over the 5 rows the hook set in
    // p.Lines.
    EXPECT_EQ(table.GetRowCount(), 4);
    EXPECT_EQ(table.GetColCount(), 2);
    EXPECT_EQ(table.Lines.Row(0).Size, 9);
    EXPECT_EQ(table.PenWidthMM(), 0.5L);
    // InPlace returns false even though the hook answers OK.
    EXPECT_FALSE(table.EditProperties(TEditMode::InPlace));
    TableDialog::Set({});
}

}  // namespace
