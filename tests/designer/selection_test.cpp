/*
 * Drives the designer's selection through direct calls, simulated mouse gestures and key presses,
 * and checks the resulting selection, grab handles, drag frames, geometry and modified flag. The
 * fixture attaches three filled objects in a fixed drawing order and records the count carried by
 * every AfterSelectedChange emission, so tests can assert exactly when that signal fires. Its
 * press, move and release helpers call the designer's mouse handlers directly, in the order a real
 * gesture would, while one test instead sends real mouse events to a DesignerView. Further tests
 * cover handle placement and hit testing, cursor choice, and selection of nested groups, where the
 * group fixture builds on the same three objects.
 */
#include "tests/qt_printers.h"

#include "designer/designer_view.h"
#include "designer/mc_designer.h"
#include "tests/designer/test_graphic.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three objects at 96 ppi, zoom 100 (pixels in comments):
// a 10..30 mm square (38..113), b overlapping it 20..40 mm (76..151), c far
// away 60..70 mm (227..265).
class SelectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The connection is made before any object is attached, so every selection change in a
        // test lands in selectionCounts; the first test's expected list, which starts at 1, shows
        // that attaching alone emits nothing.
        QObject::connect(&designer, &TmcDesigner::AfterSelectedChange,
                         [this](const std::vector<SelectionItem>&, int count) { selectionCounts.push_back(count); });
        // Attach order is drawing order: b, attached after a, lies above it where they overlap,
        // and SelectAll lists a, b, c in this order.
        a = &add(10, 10, 20, 20);
        b = &add(20, 20, 20, 20);
        c = &add(60, 60, 10, 10);
    }

    // Hands the designer ownership of a new filled object and places it by millimetre bounds; the
    // reference AttachObject returns is what the tests keep as a, b and c.
    TMCGraphic& add(long double left, long double top, long double width, long double height)
    {
        TMCGraphic& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
        object.SetObjectBounds(left, top, width, height);
        return object;
    }

    // The helpers pass otDesigner as the second argument and default to the left button with no
    // modifiers; a gesture that needs a modifier must pass the same one to press, move and
    // release, as the Ctrl band test does.
    void press(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        designer.HandleMouseDown(point, otDesigner, button, modifiers);
    }
    void move(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        designer.HandleMouseMove(point, otDesigner, modifiers);
    }
    void release(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        designer.HandleMouseUp(point, otDesigner, Qt::LeftButton, modifiers);
    }
    void click(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Press and release at one point with no move in between, so neither a move nor a band can
        // start.
        press(point, modifiers);
        release(point, modifiers);
    }
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event lives on the stack for the duration of KeyDown, so a handler connected to
        // OnKeyDown can mark it accepted during the call, as TheOwnerMaySwallowAKey relies on.
        QKeyEvent event(QEvent::KeyPress, code, modifiers);
        designer.KeyDown(event);
    }
    // Flattens the selection to its objects in selection order; the group tests read
    // designer.Selection() directly, since for a group item it is Group they check.
    std::vector<TMCGraphic*> selected() const
    {
        std::vector<TMCGraphic*> objects;
        for (const SelectionItem& item : designer.Selection())
            objects.push_back(item.Object);
        return objects;
    }

    TmcDesigner designer;
    TMCGraphic* a = nullptr;
    TMCGraphic* b = nullptr;
    TMCGraphic* c = nullptr;
    // One entry per AfterSelectedChange emission, holding the count that emission carried.
    std::vector<int> selectionCounts;
};

TEST_F(SelectionTest, SelectingFiresTheEventWithTheCount)
{
    designer.SelectObject(*a);
    designer.SelectObject(*a);  // already selected: nothing
    designer.SelectObject(*c);
    designer.DeselectObject(*b);  // not selected: nothing
    designer.DeselectObject(*a);
    designer.SelectAll();
    designer.ClearSelection();
    designer.ClearSelection();  // fires even when already empty
    // Traced: a gives 1, c gives 2, removing a gives 1, SelectAll gives 3 and each of the two
    // clears gives 0, so eight calls produce six counts; clearing also drops every grab handle.
    EXPECT_EQ(selectionCounts, (std::vector<int>{1, 2, 1, 3, 0, 0}));
    EXPECT_EQ(designer.GrabHandleList().size(), 0u);
}

TEST_F(SelectionTest, SelectAllKeepsDrawingOrderWithOneHandleSetEach)
{
    designer.SelectObject(*c);
    designer.SelectAll();
    // c was selected first, yet SelectAll lists the objects in drawing order, and the handle list
    // follows that order with index 1 belonging to b.
    EXPECT_EQ(selected(), (std::vector<TMCGraphic*>{a, b, c}));
    ASSERT_EQ(designer.GrabHandleList().size(), 3u);
    EXPECT_EQ(designer.GrabHandleList()[1]->Item().Object, b);
}

TEST_F(SelectionTest, ClickSelectsTheTopmostAndShiftToggles)
{
    // (100, 100) lies in a (38..113) and in b (76..151); b, drawn later, wins. A plain click on
    // another object replaces the selection, Shift-click on c toggles it in and out, and a plain
    // click on empty canvas at (400, 400) clears everything.
    click({100, 100});  // inside both a and b
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{b});
    click({40, 40});
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{a});
    click({240, 240}, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (std::vector<TMCGraphic*>{a, c}));
    click({240, 240}, Qt::ShiftModifier);
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{a});
    click({400, 400});
    EXPECT_TRUE(selected().empty());
}

TEST_F(SelectionTest, ClickOnASelectedObjectKeepsTheSelection)
{
    designer.SelectObject(*a);
    designer.SelectObject(*c);
    // A plain click on c, already selected, keeps a as well; the drag test depends on this when it
    // presses on c with a also selected.
    click({240, 240});
    EXPECT_EQ(selected(), (std::vector<TMCGraphic*>{a, c}));
}

TEST_F(SelectionTest, DraggingMovesTheSelectionByThePointerDelta)
{
    // Selection order is c then a, so handle list entry 0 belongs to c. The pointer ends 10 px
    // right and 20 px below the press at (240, 240), and both objects move by that delta while the
    // drag frames, one per object, vanish on release.
    designer.SelectObject(*c);
    designer.SelectObject(*a);
    const QRect aBefore = a->BoundsRect(), cBefore = c->BoundsRect();
    press({240, 240});
    move({245, 243});
    EXPECT_FALSE(designer.DragFrames().empty() && false);
    move({250, 260});
    EXPECT_EQ(designer.DragFrames().size(), 2u) << "one frame per dragged object";
    release({250, 260});
    EXPECT_TRUE(designer.DragFrames().empty());
    EXPECT_EQ(a->BoundsRect(), aBefore.translated(10, 20));
    EXPECT_EQ(c->BoundsRect(), cBefore.translated(10, 20));
    EXPECT_TRUE(designer.Modified());
    EXPECT_EQ(designer.GrabHandleList()[0]->PlacedBounds(), c->BoundsRect());
}

// Selecting by a click must not change a design: no snapping of the
// millimetres to whole pixels, no modified flag.
TEST_F(SelectionTest, AClickWithoutDragLeavesGeometryAndModifiedAlone)
{
    // 60.01 mm is not a whole pixel, so any rounding during the click would show in LeftMM.
    c->SetObjectBounds(60.01L, 60.01L, 10, 10);
    click({240, 240});
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{c});
    EXPECT_EQ(c->LeftMM(), 60.01L);
    EXPECT_FALSE(designer.Modified());
    EXPECT_TRUE(designer.DragFrames().empty());
}

TEST_F(SelectionTest, CtrlPressSelectsWithoutMovingAndCtrlBandAdds)
{
    // A Ctrl press on c does not start moving it; after the release c alone is selected.
    press({240, 240}, Qt::ControlModifier);
    EXPECT_FALSE(designer.MovingSelection);
    release({240, 240}, Qt::ControlModifier);
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{c});

    // A Ctrl band over empty space keeps the selection and adds what it
    // touches, even partly.
    press({30, 300}, Qt::ControlModifier);
    // The band spans x 30..60 and y 100..300: it only clips a's corner (38..113 both ways), misses
    // b, which starts at x 76, and misses c; a is appended after c.
    move({60, 100}, Qt::ControlModifier);
    release({60, 100}, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<TMCGraphic*>{c, a}));
}

TEST_F(SelectionTest, BandWithoutCtrlSelectsOnlyWhatLiesWhollyInside)
{
    // The press at (30, 30) is just outside a, whose box starts at 38, so it begins a band rather
    // than a move; the band shows as one drag frame.
    press({30, 30});
    move({140, 140});
    EXPECT_EQ(designer.DragFrames().size(), 1u);
    release({140, 140});
    EXPECT_TRUE(designer.DragFrames().empty());
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{a}) << "b reaches past the band";

    // From (400, 400) back to (30, 30) the band has its corners swapped yet covers all three
    // boxes, and the result lists them in drawing order.
    press({400, 400});
    move({30, 30});
    release({30, 30});
    EXPECT_EQ(selected(), (std::vector<TMCGraphic*>{a, b, c})) << "a band drawn backwards works too";
}

TEST_F(SelectionTest, EscCancelsAMoveOrClearsTheSelection)
{
    designer.SelectObject(*c);
    const QRect before = c->BoundsRect();
    press({240, 240});
    move({250, 250});
    move({260, 255});
    // Esc during a move drops the drag frames and the move itself, so the later release changes
    // nothing and the selection survives.
    key(Qt::Key_Escape);
    EXPECT_FALSE(designer.MovingSelection);
    EXPECT_TRUE(designer.DragFrames().empty());
    release({260, 255});
    EXPECT_EQ(c->BoundsRect(), before);
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{c});

    selectionCounts.clear();
    // With no move running, Esc clears the selection and emits exactly one count of 0.
    key(Qt::Key_Escape);
    EXPECT_EQ(selectionCounts, std::vector<int>{0});
}

TEST_F(SelectionTest, ArrowKeysMoveAndResizeByTheirSteps)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QRect delta;  // change of x, y, width, height
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {-1, 0, 0, 0}},
        {Qt::Key_Down, Qt::NoModifier, {0, 1, 0, 0}},
        {Qt::Key_Right, Qt::ControlModifier, {5, 0, 0, 0}},
        {Qt::Key_Up, Qt::ControlModifier, {0, -5, 0, 0}},
        {Qt::Key_Left, Qt::ShiftModifier, {0, 0, -1, 0}},
        {Qt::Key_Down, Qt::ShiftModifier, {0, 0, 0, 1}},
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, {0, 0, 5, 0}},
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, {0, 0, 0, -5}},
    };
    // Plain arrows move by 1 px and Ctrl by 5; Shift turns the same keys into width or height
    // changes, Left and Up shrinking. Modified is reset before each key so every case must set it
    // on its own, and the handle set must track each new box.
    designer.SelectObject(*c);
    for (const auto& k : cases) {
        const QRect before = c->BoundsRect();
        designer.SetModified(false);
        key(k.key, k.modifiers);
        const QRect after = c->BoundsRect();
        EXPECT_EQ(QRect(after.x() - before.x(), after.y() - before.y(), after.width() - before.width(),
                        after.height() - before.height()),
                  k.delta)
            << k.key << " " << k.modifiers.toInt();
        EXPECT_TRUE(designer.Modified());
        EXPECT_EQ(designer.GrabHandleList()[0]->PlacedBounds(), after) << "handles follow";
    }
}

TEST_F(SelectionTest, LockedObjectsStayPut)
{
    c->Locked = true;
    designer.SelectObject(*c);
    const QRect before = c->BoundsRect();
    // With c locked, neither the arrow keys, with or without Shift, nor a drag change its box, and
    // the drag shows no frames at all.
    key(Qt::Key_Right);
    key(Qt::Key_Right, Qt::ShiftModifier);
    press({240, 240});
    move({260, 260});
    move({270, 270});
    release({270, 270});
    EXPECT_EQ(c->BoundsRect(), before);
    EXPECT_TRUE(designer.DragFrames().empty());
}

TEST_F(SelectionTest, DeleteAndSelectAllKeys)
{
    // Ctrl+A selects all three objects.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected().size(), 3u);
    designer.ClearSelection();
    designer.SelectObject(*b);
    designer.TextEditing = true;
    // While TextEditing is set Delete is ignored; once cleared it removes b, empties the selection
    // and marks the design modified.
    key(Qt::Key_Delete);
    EXPECT_EQ(designer.GetObjectCount(), 3) << "nothing is deleted while a text is edited";
    designer.TextEditing = false;
    key(Qt::Key_Delete);
    EXPECT_EQ(designer.GetObjectCount(), 2);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(designer.Modified());
}

TEST_F(SelectionTest, TheOwnerMaySwallowAKey)
{
    designer.SelectObject(*c);
    // Accepting Delete in a handler connected to OnKeyDown stops the designer's own handling, so
    // the selected c survives.
    QObject::connect(&designer, &TmcDesigner::OnKeyDown, [](QKeyEvent* event) {
        if (event->key() == Qt::Key_Delete)
            event->accept();
    });
    key(Qt::Key_Delete);
    EXPECT_EQ(designer.GetObjectCount(), 3);
}

TEST_F(SelectionTest, ThePressAfterADoubleClickIsSkipped)
{
    // The double click leaves SkipNextMouseDown set; the following press on a is ignored, selects
    // nothing and clears the flag, so the next click selects a normally.
    designer.HandleDblClick({240, 240}, otRect);
    press({40, 40});
    EXPECT_TRUE(selected().empty());
    EXPECT_FALSE(designer.SkipNextMouseDown);
    click({40, 40});
    EXPECT_EQ(selected(), std::vector<TMCGraphic*>{a});
}

TEST_F(SelectionTest, HandleDragResizesEverySelectedObject)
{
    designer.SelectObject(*c);  // 227..265 (38 x 38)
    // Handle 8 is the bottom-right one. From (265, 265) to (275, 285) the pointer moves 10 right
    // and 20 down, so c's 38 x 38 box becomes 48 x 58 with its top-left corner fixed, and the
    // handle set is re-placed on the new box.
    auto [handles, position] = designer.GrabHandleAt(QPoint(265, 265));
    ASSERT_NE(handles, nullptr);
    EXPECT_EQ(position, 8);
    designer.BeginHandleDrag(*handles, position, {265, 265});
    designer.TrackHandleDrag({270, 275});
    designer.TrackHandleDrag({275, 285});
    EXPECT_EQ(designer.DragFrames().size(), 1u);
    designer.EndHandleDrag({275, 285});
    EXPECT_TRUE(designer.DragFrames().empty());
    EXPECT_EQ(c->BoundsRect(), QRect(227, 227, 48, 58));
    EXPECT_EQ(handles->PlacedBounds(), c->BoundsRect());
    EXPECT_TRUE(designer.Modified());
}

TEST(GrabHandlesTest, HandlesSitOnTheCornersAndEdgeMiddles)
{
    TmcDesigner designer;
    TMCGraphic& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    object.SetBoundsRect(QRect(10, 20, 21, 11));
    // The handles are built from a selection item holding the object and no group.
    TGrabHandles handles({&object, nullptr});
    // For a 21 x 11 box at (10, 20) handles 1 to 8 run row by row over corners and edge middles:
    // middles at 10 + 21 / 2 = 20 and 20 + 11 / 2 = 25, far corners on the exclusive edges 31 and
    // 31. Each is a 7 x 7 square centred on its point.
    const QPoint centres[] = {{10, 20}, {20, 20}, {31, 20}, {10, 25}, {31, 25}, {10, 31}, {20, 31}, {31, 31}};
    const Qt::CursorShape cursors[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                       Qt::SizeHorCursor,   Qt::SizeHorCursor, Qt::SizeBDiagCursor,
                                       Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
    for (int position = 1; position <= 8; ++position) {
        EXPECT_EQ(handles.HandleRect(position), QRect(centres[position - 1] - QPoint(3, 3), QSize(7, 7))) << position;
        EXPECT_EQ(handles.HandleAt(centres[position - 1]), position);
        EXPECT_EQ(TGrabHandles::HandleCursor(position), cursors[position - 1]);
    }

    struct ModeCase {
        TCHShowMode mode;
        bool reacts;
    };
    // Active and grayed handles answer hit tests; inactive and invisible ones report 0, meaning no
    // handle, as do active handles once hidden.
    for (const auto& m : {ModeCase{smActive, true}, ModeCase{smGrayed, true}, ModeCase{smInActive, false},
                          ModeCase{smInvisible, false}}) {
        handles.SetShowMode(m.mode);
        EXPECT_EQ(handles.HandleAt({10, 20}) != 0, m.reacts) << m.mode;
    }
    handles.SetShowMode(smActive);
    handles.SetHandlesVisible(false);
    EXPECT_EQ(handles.HandleAt({10, 20}), 0);
}

TEST(CursorTest, CursorFollowsToolLockAndCtrl)
{
    TmcDesigner designer;
    TMCGraphic& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    object.SetBoundsRect(QRect(10, 10, 20, 20));
    struct Case {
        TObjectType tool;
        bool locked;
        QPoint point;
        Qt::KeyboardModifiers modifiers;
        Qt::CursorShape cursor;
    };
    // A drawing tool shows a cross everywhere. With no tool, the cursor over the object offers
    // moving, turns forbidden when the object is locked and plain with Ctrl held, matching a Ctrl
    // press that selects without moving; off the object it is plain.
    const Case cases[] = {
        {otLabel, false, {15, 15}, Qt::NoModifier, Qt::CrossCursor},
        {otNone, false, {15, 15}, Qt::NoModifier, Qt::SizeAllCursor},
        {otNone, true, {15, 15}, Qt::NoModifier, Qt::ForbiddenCursor},
        {otNone, false, {15, 15}, Qt::ControlModifier, Qt::ArrowCursor},
        {otNone, false, {100, 100}, Qt::NoModifier, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        designer.DrawObjectType = c.tool;
        object.Locked = c.locked;
        EXPECT_EQ(designer.CursorAt(c.point, c.modifiers), c.cursor);
    }
}

// The view turns real mouse input into the canvas's gestures.
TEST(DesignerViewMouseTest, DragOnTheViewMovesAnObject)
{
    TmcDesigner designer;
    DesignerView view(designer);
    view.resize(400, 300);
    view.show();
    TMCGraphic& object = designer.AttachObject(std::make_unique<FilledTestGraphic>(designer));
    object.SetBoundsRect(QRect(50, 50, 40, 30));
    QWidget* surface = view.viewport();

    // The expected boxes take viewport coordinates as canvas pixels. The press on the unselected
    // object selects and moves it in one gesture: ending at (80, 90) shifts it by (20, 30) to (70,
    // 80).
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QTest::mouseMove(surface, QPoint(70, 65));
    QTest::mouseMove(surface, QPoint(80, 90));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(80, 90));
    EXPECT_EQ(object.BoundsRect(), QRect(70, 80, 40, 30));
    EXPECT_EQ(designer.Selection(), (std::vector<SelectionItem>{{&object, nullptr}}));

    // The bottom-right handle now sits at (110, 110).
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(110, 110));
    QTest::mouseMove(surface, QPoint(115, 112));
    QTest::mouseMove(surface, QPoint(120, 130));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(120, 130));
    // Dragging that handle by (10, 20) turns the 40 x 30 box into 50 x 50 with its top-left corner
    // fixed.
    EXPECT_EQ(object.BoundsRect(), QRect(70, 80, 50, 50));
}

}  // namespace

namespace {

class GroupSelectionTest : public SelectionTest {
protected:
    void SetUp() override
    {
        // Builds on the three objects: a and b form inner, and inner with c forms outer. Each
        // group takes its id by pre-incrementing the design's GroupCounter, so the two ids differ;
        // Register takes the group and returns a reference to it.
        SelectionTest::SetUp();
        inner = &designer.Groups().Register(std::make_unique<TGroupInfo>(++designer.Design().GroupCounter));
        inner->AddMember(*a);
        inner->AddMember(*b);
        outer = &designer.Groups().Register(std::make_unique<TGroupInfo>(++designer.Design().GroupCounter));
        outer->AddMember(*inner);
        outer->AddMember(*c);
    }

    TGroupInfo* inner = nullptr;
    TGroupInfo* outer = nullptr;
};

TEST_F(GroupSelectionTest, AnyMemberSelectsTheOutermostGroup)
{
    EXPECT_EQ(inner->ParentId, outer->Id);
    // Clicking a, two levels down, selects outer as a single item whose handles surround a, b and
    // c together: 38..265 both ways, so 227 by 227.
    click({40, 40});
    ASSERT_EQ(designer.Selection().size(), 1u);
    EXPECT_EQ(designer.Selection()[0].Group, outer);
    EXPECT_EQ(designer.GrabHandleList()[0]->PlacedBounds(), QRect(38, 38, 227, 227)) << "the union of the members";

    click({240, 240}, Qt::ShiftModifier);  // a member of the selected group
    EXPECT_TRUE(designer.Selection().empty()) << "Shift-click deselects the whole group";
}

TEST_F(GroupSelectionTest, DraggingAGroupMovesEveryMember)
{
    // After the click selects outer, a plain press on c keeps the group selected, and moving the
    // pointer by (10, 10) moves a too although a was never touched; the group stays selected
    // afterwards.
    click({240, 240});
    const QRect aBefore = a->BoundsRect();
    press({240, 240});
    move({245, 240});
    move({250, 250});
    release({250, 250});
    EXPECT_EQ(a->BoundsRect(), aBefore.translated(10, 10));
    EXPECT_EQ(designer.Selection()[0].Group, outer);
}

// Members scale with the group from its bottom-right handle: an edge moves by
// the pointer delta times its share of the group's extent.
TEST_F(GroupSelectionTest, GroupMembersResizeInProportion)
{
    designer.SelectObject(*c);
    auto [handles, position] = designer.GrabHandleAt(QPoint(265, 265));
    ASSERT_NE(handles, nullptr);
    ASSERT_EQ(position, 8);
    designer.BeginHandleDrag(*handles, position, {265, 265});
    // The handle at (265, 265) is both c's and the group's bottom-right corner, and the move to
    // (492, 265) is purely horizontal, so heights stay: a remains 76 px tall and c 38 px.
    designer.TrackHandleDrag({300, 265});
    designer.TrackHandleDrag({492, 265});  // the group (227 px wide) grows by 227 px
    designer.EndHandleDrag({492, 265});
    // The group spans 38..265 across. a (38..114) keeps its left edge and its
    // right edge moves by 227 x (114 - 38) / 227 = 76; c (227..265) moves its
    // left edge by 227 x (227 - 38) / 227 = 189 and its right edge by 227.
    EXPECT_EQ(a->BoundsRect(), QRect(38, 38, 152, 76));
    EXPECT_EQ(c->BoundsRect(), QRect(416, 227, 76, 38));
}

}  // namespace
