// The position palette: the geometry of the one selected object, the
// alignment buttons, its undo key, closing, its place, and snapping.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/scripted_messages.h"

#include "app/position_palette.h"
#include "drawing/mc_graphic.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Canvas right edge is 500 and the palette is 100 wide, so a left of 400 puts the two right edges
// together. Case 390 leaves them 10 px apart and snaps, while 385 leaves exactly 15 px and stays
// free, so a snap needs a gap under 15. The bottom case is 348 + 60 = 408, 8 px past 400, so it
// snaps to 340. The work area's right case is 1170 + 100 = 1270, 10 px short of 1280, so it snaps
// to 1180.
TEST(PaletteSnap, EdgesSnapWithinFifteenPixelsAndLetGoFurther)
{
    const QRect work(0, 0, 1280, 1000);
    const QRect canvas(100, 100, 400, 300);  // right edge at 500
    // The cursor's offset inside the palette; SnapPaletteRect takes it to tell where the cursor
    // alone would place the palette.
    const QPoint grab(20, 5);
    const QSize palette(100, 60);
    struct Case {
        int left, top;  // where the cursor would put the palette
        QPoint expected;
    };
    const Case cases[] = {
        {390, 200, {400, 200}},  // right edge 10 px inside the canvas's: snaps
        {385, 200, {385, 200}},  // 15 px: free
        {410, 200, {400, 200}},  // 10 px outside: snaps too
        {370, 200, {370, 200}},  // dragged 20 px further: leaves the edge
        {108, 150, {100, 150}},  // left edge
        {250, 92, {250, 100}},   // top edge
        {250, 348, {250, 340}},  // bottom edge at 400
        {5, 500, {0, 500}},      // the work area's left
        {1170, 500, {1180, 500}},  // and its right
        {600, 500, {600, 500}},
    };
    for (const Case& c : cases) {
        const QRect proposed(QPoint(c.left, c.top), palette);
        // Here the cursor always agrees with the proposed rect, so only edge distance decides each
        // case.
        const QPoint cursor = proposed.topLeft() + grab;
        EXPECT_EQ(SnapPaletteRect(proposed, cursor, grab, work, canvas).topLeft(), c.expected)
            << c.left << "," << c.top;
    }
    // A window kept on an edge by the system lets go once the cursor is
    // more than 15 px from where the grab would put it.
    const QRect heldOnEdge(QPoint(400, 200), palette);
    // The rect proposed is already on the edge, but cursor minus grab is (350, 200), whose right
    // edge at 450 is 50 px from the canvas's 500, so the result follows the cursor instead of the
    // held rect.
    EXPECT_EQ(SnapPaletteRect(heldOnEdge, QPoint(370, 205), grab, work, canvas).topLeft(), QPoint(350, 200));
}

// Runs against a started main window with a new design; alignment is rerouted so each click
// records its mode as an int in `aligned` instead of moving objects.
class PaletteWindow : public testing::Test {
protected:
    void SetUp() override
    {
        window = account.Start();
        window->Document().StartNewDesign();
        window->Operations.AlignSelection = [this](AlignMode mode) { aligned << static_cast<int>(mode); };
    }
    // Creates and attaches a rectangle with the given bounds but does not select it; the fields
    // below read that selection.
    TMCGraphic& addRect(long double left, long double top, long double width, long double height)
    {
        TMCGraphic& rect = window->Designer.AttachObject(window->Designer.CreateObject(otRect));
        rect.SetObjectBounds(left, top, width, height);
        return rect;
    }
    QString field(const char* name)
    {
        // Returns the spin box's shown text, so the expected strings carry its three-decimal
        // formatting.
        return window->Position().findChild<QDoubleSpinBox*>(QString::fromLatin1(name))->text();
    }
    // Only seLeft is probed; the test treats it as standing for all four geometry fields.
    bool fieldEnabled() { return window->Position().findChild<QDoubleSpinBox*>("seLeft")->isEnabled(); }
    // One '1' or '0' per alignment button, in a fixed order: the four horizontal (left, centre,
    // right, equal) and then the four vertical (top, centre, bottom, equal).
    QString enabledButtons()
    {
        QString marks;
        for (const char* name : {"tbHorzLeft", "tbHorzCenter", "tbHorzRight", "tbHorzEqual", "tbVertTop",
                                 "tbVertCenter", "tbVertBottom", "tbVertEqual"})
            marks += window->Position().findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled() ? u'1' : u'0';
        return marks;
    }

    Account account;
    ScriptedMessages messages;
    std::unique_ptr<TfmMain> window;
    QList<int> aligned;
};

TEST_F(PaletteWindow, ShowsTheOneSelectedObjectInTheRulerUnit)
{
    TMCGraphic& first = addRect(10, 20.5L, 30.25L, 5);
    window->Designer.SelectObject(first);
    EXPECT_TRUE(fieldEnabled());
    EXPECT_EQ(field("seLeft"), QStringLiteral("10.000"));
    EXPECT_EQ(field("seTop"), QStringLiteral("20.500"));
    EXPECT_EQ(field("seWidth"), QStringLiteral("30.250"));
    EXPECT_EQ(field("seHeight"), QStringLiteral("5.000"));

    // SelectObject adds to the selection, so two objects are now selected; the fields go disabled
    // and show 0.000.
    TMCGraphic& second = addRect(25.4L, 30, 10, 10);
    window->Designer.SelectObject(second);
    EXPECT_FALSE(fieldEnabled());
    EXPECT_EQ(field("seLeft"), QStringLiteral("0.000"));

    // 25.4 reads 1.000 once inches are chosen. The selection is cleared and redone so that only
    // the second rectangle is selected when the fields are read again.
    window->Command("MMUnitInch")->trigger();
    window->Designer.ClearSelection();
    window->Designer.SelectObject(second);
    EXPECT_EQ(field("seLeft"), QStringLiteral("1.000"));
}

TEST_F(PaletteWindow, AlignmentButtonsByTheNumberSelectedAndTheirTags)
{
    EXPECT_EQ(enabledButtons(), QStringLiteral("00000000"));
    window->Designer.SelectObject(addRect(10, 10, 10, 10));
    window->Designer.SelectObject(addRect(30, 10, 10, 10));
    // With two objects selected, the "equal" buttons stay off and only left/centre/right and
    // top/centre/bottom work; a third object enables them.
    EXPECT_EQ(enabledButtons(), QStringLiteral("11101110"));
    window->Designer.SelectObject(addRect(50, 10, 10, 10));
    EXPECT_EQ(enabledButtons(), QStringLiteral("11111111"));
    for (const char* name : {"tbHorzLeft", "tbHorzCenter", "tbHorzRight", "tbHorzEqual", "tbVertTop", "tbVertCenter",
                             "tbVertBottom", "tbVertEqual"})
        window->Position().findChild<QToolButton*>(QString::fromLatin1(name))->click();
    // Tags run 11–14 for the horizontal buttons and 21–24 for the vertical ones, in the order
    // clicked.
    EXPECT_EQ(aligned, (QList<int>{11, 12, 13, 14, 21, 22, 23, 24}));
}

TEST_F(PaletteWindow, UndoesOnceClosesUntickedAndComesBackBesideTheCanvas)
{
    int undone = 0;
    window->Operations.Undo = [&] { ++undone; };
    window->show();
    // Ticked first so the two triggers below go through a close and a reopen rather than the other
    // way round.
    window->Command("ShowPositionWindowCmd")->setChecked(true);
    window->Command("ShowPositionWindowCmd")->trigger();  // unticks: closed
    window->Command("ShowPositionWindowCmd")->trigger();  // ticks: shown
    TfmPosition& palette = window->Position();
    ASSERT_TRUE(palette.isVisible());
    // The key clicks go to the palette only once it is the active window, hence the wait.
    palette.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&palette));
    QTest::keyClick(&palette, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone, 1);
    QTest::keyClick(&palette, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(undone, 1) << "Ctrl+Z is its only key";

    // Closing the palette by hand must untick the command that shows it.
    palette.close();
    EXPECT_FALSE(window->Command("ShowPositionWindowCmd")->isChecked());

    // Left far off the desktop, it comes back at the canvas's top-right.
    palette.move(-5000, -5000);
    palette.show();
    const QRect canvas = palette.CanvasRect();
    // With a canvas at x 100 and width 400 and a palette 100 wide, this is 395: 5 px inside the
    // canvas's right edge, level with its top.
    EXPECT_EQ(palette.pos(), QPoint(canvas.x() + canvas.width() - palette.width() - 5, canvas.y()));
}

// Judged by halves: at x -40 a 100-wide rect keeps 60 px on screen and counts as on, while at -60
// it keeps 40 and counts as off. At y -31 a 60-high rect keeps 29 px, under half; at (900, 760) it
// keeps 100 of 100 across and 40 of 60 down, so it stays.
TEST(PaletteSnap, MostlyOffTheScreenIsJudgedByHalves)
{
    const QRect screen(0, 0, 1000, 800);
    EXPECT_FALSE(MostlyOffScreen(QRect(-40, 10, 100, 60), screen));
    EXPECT_TRUE(MostlyOffScreen(QRect(-60, 10, 100, 60), screen));
    EXPECT_TRUE(MostlyOffScreen(QRect(960, 10, 100, 60), screen));
    EXPECT_TRUE(MostlyOffScreen(QRect(100, -31, 100, 60), screen));
    EXPECT_FALSE(MostlyOffScreen(QRect(900, 760, 100, 60), screen));
}

}  // namespace
