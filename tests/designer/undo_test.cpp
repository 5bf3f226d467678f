// Undo steps: what records them, what undo gives back, and that no step
// outlives the objects it names.

#include "tests/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "drawing/mc_label.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture with a designer whose level is set to 100 steps. counts gathers, in order, every count
// that AfterUndoInfoChange reports, so tests can check both when the event fires and how many
// steps stood each time.
class UndoTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A canvas whose level was never set keeps no step (see the UndoLevel test), so the level
        // has to be set before anything is recorded.
        designer.Design().SetMaxUndoLevel(100);
        QObject::connect(&designer, &TmcDesigner::AfterUndoInfoChange,
                         [this](const std::vector<TUndoList>&, int count) { counts.push_back(count); });
    }

    // Creates, attaches and places a rectangle in millimetres without going through the mouse.
    // This records no step: the per-operation test clears the stack before two of these calls and
    // then finds only the step its operation pushed.
    TMCGraphic& rect(long double left, long double top, long double width = 10, long double height = 10)
    {
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(otRect));
        object.SetObjectBounds(left, top, width, height);
        return object;
    }
    // Same as rect for a label, with a caption and fixed 31 x 3.5 mm bounds. dynamic_cast to a
    // reference throws std::bad_cast if the created object is not a TMCLabel.
    TMCLabel& label(long double left, long double top)
    {
        auto& text = dynamic_cast<TMCLabel&>(designer.AttachObject(designer.CreateObject(otLabel)));
        text.SetCaption(QStringLiteral("가나다"));
        text.SetObjectBounds(left, top, 31, 3.5L);
        return text;
    }
    // Draws with the rectangle tool: a click gives the default 20 x 20 mm.
    TMCGraphic& draw(QPoint at)
    {
        designer.DrawObjectType = otRect;
        // Down and up at the same point with no move in between make the click that draws at the
        // default size and pushes a Creation step.
        designer.HandleMouseDown(at, otDesigner, Qt::LeftButton, Qt::NoModifier);
        designer.HandleMouseUp(at, otDesigner, Qt::LeftButton, Qt::NoModifier);
        // The object just drawn is taken as the last one in the object list.
        return designer.Object(designer.GetObjectCount() - 1);
    }
    // From equal to to gives a plain click, which only selects and records nothing (see
    // ClicksRecordNothingAndLockedNudgesRecordAStep).
    void drag(QPoint from, QPoint to)
    {
        designer.HandleMouseDown(from, otDesigner, Qt::LeftButton, Qt::NoModifier);
        designer.HandleMouseMove(to, otDesigner);
        designer.HandleMouseUp(to, otDesigner, Qt::LeftButton, Qt::NoModifier);
    }
    // Sends a key press straight to KeyDown. In these tests Ctrl+X cuts, Ctrl+Z undoes and the
    // arrows nudge the selection.
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, code, modifiers);
        designer.KeyDown(event);
    }
    // Serialises every object through WriteAllObjects into bytes, so two states of the design can
    // be compared byte for byte. An empty design still gives 2 bytes.
    QByteArray wholeDesign() const
    {
        QByteArray bytes;
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        designer.WriteAllObjects(stream);
        return bytes;
    }

    TmcDesigner designer;
    std::vector<int> counts;
};

// The steps named in the comments, in millimetres at zoom 100 and 96 ppi.
TEST_F(UndoTest, DrawMoveDeleteAndThreeUndos)
{
    TMCGraphic& drawn = draw({38, 38});  // 10 mm
    // 38 px at 96 ppi is 38 / (96 / 25.4) ≈ 10.05 mm. The comparison is exact, so the drawn left
    // edge takes the pixel conversion without rounding.
    EXPECT_EQ(drawn.LeftMM(), 38 / (96 / 25.4L));
    const long double left = drawn.LeftMM();
    // (50, 50) lies inside the rectangle just drawn, which starts at 38 px and is 20 mm (about 76
    // px) wide, so the press grabs it and the drag moves it.
    drag({50, 50}, {88, 50});  // 38 px = 10.05 mm to the right
    const long double moved = drawn.LeftMM();
    EXPECT_GT(moved, left);
    designer.DeleteSelection();
    EXPECT_EQ(designer.GetObjectCount(), 0);
    // Draw, drag and delete each push one step, so the event reports 1, 2 and 3.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));

    designer.Undo();
    ASSERT_EQ(designer.GetObjectCount(), 1);
    // The restored object is reached through the object list rather than through drawn, because
    // deleting freed the original.
    TMCGraphic& restored = designer.Object(0);
    EXPECT_EQ(restored.LeftMM(), moved);
    // Undoing a deletion also selects what came back: one item that points at the restored object.
    ASSERT_EQ(designer.Selection().size(), 1u);
    EXPECT_EQ(designer.Selection()[0].Object, &restored);
    designer.Undo();
    EXPECT_EQ(restored.LeftMM(), left) << "the older step acts on the restored object";
    designer.Undo();
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_TRUE(designer.Selection().empty());
    designer.Undo();  // nothing left: nothing happens, nothing fires
    // Each undo reports the new count (2, 1, 0). The fourth undo, on an empty stack, adds nothing.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 2, 1, 0}));
    // Undoing back to an empty stack does not clear the modified flag.
    EXPECT_TRUE(designer.Modified());
}

// Each operation records its kind of step, and undo puts the design back
// byte for byte.
TEST_F(UndoTest, EveryRecordedOperationTakesBackToTheSameDesign)
{
    // One operation under test: a trace name, the step kind it must push, and the action that
    // performs it.
    struct Case {
        const char* Name;
        TUndoKind Kind;
        std::function<void()> Act;
    };
    // a and b are set anew on each pass, because every pass deletes all objects and makes fresh
    // ones. The lambdas capture them by reference, so each action sees the current pair.
    TMCGraphic* a = nullptr;
    TMCGraphic* b = nullptr;
    const auto selectA = [&] {
        designer.ClearSelection();
        designer.SelectObject(*a);
    };
    const std::vector<Case> cases = {
        {"drawing", TUndoKind::Creation, [&] { draw({300, 300}); }},
        {"deleting the top object", TUndoKind::Snapshot, [&] {
             designer.ClearSelection();
             designer.SelectObject(*b);
             designer.DeleteSelection();
         }},
        {"cutting", TUndoKind::Snapshot, [&] {
             QByteArray clipboard;
             // The cut writes into this local array, not the system clipboard. The pointer is
             // reset before clipboard goes out of scope at the end of the lambda.
             designer.ClipboardStream = &clipboard;
             designer.ClearSelection();
             designer.SelectObject(*b);
             key(Qt::Key_X, Qt::ControlModifier);
             designer.ClipboardStream = nullptr;
         }},
        {"arrow key", TUndoKind::Geometry, [&] { selectA(); key(Qt::Key_Right, Qt::ControlModifier); }},
        {"shift arrow key", TUndoKind::Geometry, [&] { selectA(); key(Qt::Key_Down, Qt::ShiftModifier); }},
        {"dragging", TUndoKind::Geometry, [&] { selectA(); drag({40, 40}, {77, 61}); }},
        {"resizing from a handle", TUndoKind::Geometry, [&] {
             selectA();
             // The handle is looked up one pixel past the bottom-right corner of a's select
             // bounds.
             auto [handles, position] = designer.GrabHandleAt(a->GetSelectBounds().bottomRight() + QPoint(1, 1));
             ASSERT_NE(handles, nullptr);
             // A full handle drag from (76, 76) to (95, 90) px: begin, track and end push a single
             // Geometry step.
             designer.BeginHandleDrag(*handles, position, {76, 76});
             designer.TrackHandleDrag({95, 90});
             designer.EndHandleDrag({95, 90});
         }},
        {"aligning", TUndoKind::Geometry, [&] {
             selectA();
             designer.SelectObject(*b);
             designer.AlignSelection(AlignMode::DownCentre);
         }},
        {"filling", TUndoKind::Attribute, [&] {
             selectA();
             // The step is pushed before the brush and pen change, so it holds the old values. The
             // setters push nothing, because the stack still holds exactly one step afterwards.
             designer.PushAttributeUndo(uaFill);
             a->SetBrush({0x0000FF, bsClear});
             a->SetPen({0x00FF00});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each pass starts from an empty canvas and an empty stack, so the one step checked below
        // belongs to this operation alone.
        designer.DeleteAllObjects();
        designer.Design().ClearUndo();
        a = &rect(10, 10, 10, 10);
        // b has fractional bounds, so a byte-for-byte match after undo also needs those exact
        // millimetres back.
        b = &rect(30.3L, 20.7L, 12.1L, 5);
        const QByteArray before = wholeDesign();
        // Modified is cleared here and again before the undo, so the final check sees only what
        // the undo itself sets.
        designer.SetModified(false);
        c.Act();
        ASSERT_EQ(designer.Design().UndoStack().size(), 1u);
        EXPECT_EQ(designer.Design().UndoStack()[0].Kind, c.Kind);
        // The action must change the serialised design, or the match after undo would prove
        // nothing.
        EXPECT_NE(wholeDesign(), before);
        designer.SetModified(false);
        // Ctrl+Z through KeyDown takes back the single step and leaves the stack empty.
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(designer.Design().UndoStack().empty());
        EXPECT_TRUE(designer.Modified());
        EXPECT_EQ(wholeDesign(), before);
    }
}

// A press without a drag only selects; a locked object nudged by the keys
// stays but still records its step.
TEST_F(UndoTest, ClicksRecordNothingAndLockedNudgesRecordAStep)
{
    TMCGraphic& a = rect(10, 10);
    // At (40, 40) px the press lands on a, which spans about 38 to 76 px, so a is selected and
    // stays selected for the arrow key.
    drag({40, 40}, {40, 40});
    EXPECT_TRUE(designer.Design().UndoStack().empty());
    a.Locked = true;
    key(Qt::Key_Left);
    // The locked rectangle keeps its 10 mm left edge, but the nudge still pushes one step.
    EXPECT_EQ(a.LeftMM(), 10);
    EXPECT_EQ(designer.Design().UndoStack().size(), 1u);
}

// Code is passed to PushAttributeUndo. Entries is the number of objects the resulting step must
// hold.
struct AttributeCase {
    int Code;
    std::size_t Entries;  // for a text label and a rectangle selected together
};

// A format command's step holds an entry for each object its code applies
// to; undo gives those objects their values back.
TEST_F(UndoTest, AttributeStepsByCodeAndKind)
{
    TMCLabel& text = label(10, 10);
    TMCGraphic& box = rect(10, 20);
    text.SetColor(0x112233);
    box.SetBrush({0x445566, bsClear});
    box.SetPen({0x778899});
    designer.SelectObject(text);
    designer.SelectObject(box);
    // Gathers every attribute any of the codes might save, on both objects, into one tuple, so a
    // single comparison covers them all.
    const auto look = [&] {
        return std::make_tuple(text.Font(), text.Alignment(), text.Layout(), text.Transparent(), text.Color(),
                               text.Brush(), text.Pen().Color, box.Brush(), box.Pen().Color);
    };
    const auto before = look();
    // Font, alignment, layout and font colour apply only to the label, giving one entry. Fill and
    // line apply to the label and the rectangle, giving two.
    const AttributeCase cases[] = {{uaFont, 1}, {uaAlignment, 1}, {uaLayout, 1}, {uaFontColor, 1},
                                   {uaFill, 2}, {uaLine, 2}};
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.Code);
        // The stack is not cleared between passes, so each check reads the newest step with
        // back(). With a level of 100, the six steps all stay.
        designer.PushAttributeUndo(c.Code);
        ASSERT_EQ(designer.Design().UndoStack().back().Entries.size(), c.Entries);
        // Every attribute is changed whatever the code, so any value the step did not save stays
        // changed after undo and has to be restored by hand.
        TFont font = text.Font();
        font.Name = QStringLiteral("돋움");
        font.Size = 20;
        font.Color = 0xFF;
        text.SetFont(font);
        text.SetAlignment(taRightJustify);
        text.SetLayout(tlBottom);
        text.SetTransparent(false);
        text.SetColor(0xABCDEF);
        text.SetBrush({0xABCDEF, bsSolid});
        text.SetPen({0xABCDEF});
        box.SetBrush({0xFEDCBA, bsSolid});
        box.SetPen({0xFEDCBA});
        designer.Undo();
        // Only what the code saved comes back: put the rest back by hand and
        // compare the whole look.
        if (c.Code != uaFont && c.Code != uaFontColor)
            text.SetFont(std::get<0>(before));
        // The font-colour code gives back only the font's colour. That colour is checked on its
        // own, and then the rest of the font (name, size) is restored.
        if (c.Code == uaFontColor) {
            EXPECT_EQ(text.Font().Color, std::get<0>(before).Color);
            text.SetFont(std::get<0>(before));
        }
        if (c.Code != uaAlignment)
            text.SetAlignment(std::get<1>(before));
        if (c.Code != uaLayout)
            text.SetLayout(std::get<2>(before));
        // These conditions show what each code restores: on the label, fill brings back
        // transparency and colour and line brings back brush and pen; on the rectangle, either
        // code brings back brush and pen.
        if (c.Code != uaFill) {
            text.SetTransparent(std::get<3>(before));
            text.SetColor(std::get<4>(before));
        }
        if (c.Code != uaLine) {
            text.SetBrush(std::get<5>(before));
            text.SetPen({std::get<6>(before)});
        }
        if (c.Code != uaFill && c.Code != uaLine) {
            box.SetBrush(std::get<7>(before));
            box.SetPen({std::get<8>(before)});
        }
        EXPECT_EQ(look(), before);
    }
}

// The font colour on a rectangle alone saves nothing, yet the step is
// there: it fires the event, and its undo marks the design modified.
TEST_F(UndoTest, AStepWithoutEntriesStillCounts)
{
    // A lone rectangle has nothing for the font-colour code to save, which gives a step with no
    // entries.
    designer.SelectObject(rect(10, 10));
    designer.PushAttributeUndo(uaFontColor);
    ASSERT_EQ(designer.Design().UndoStack().size(), 1u);
    EXPECT_TRUE(designer.Design().UndoStack()[0].Entries.empty());
    designer.SetModified(false);
    designer.Undo();
    EXPECT_TRUE(designer.Modified());
    // One firing for the push and one for the undo, even though the step holds no entry.
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
}

TEST_F(UndoTest, TheLevelBoundsTheSteps)
{
    TMCGraphic& a = rect(10, 10);
    designer.SelectObject(a);
    // The level is lowered to 2 before any step exists, so the third nudge drops the first.
    designer.Design().SetMaxUndoLevel(2);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);  // three steps, the oldest dropped
    EXPECT_EQ(designer.Design().UndoStack().size(), 2u);
    const long double third = a.LeftMM();
    for (int i = 0; i < 3; ++i)
        designer.Undo();
    EXPECT_LT(a.LeftMM(), third);
    // Undoing the two held steps leaves the rectangle one nudge right of 10 mm. The third undo
    // finds an empty stack.
    EXPECT_GT(a.LeftMM(), 10) << "the first nudge is no longer held";
    // Reported counts: 1 and 2 for the first two nudges, 2 again when the third push drops the
    // oldest, then 1 and 0 for the undos. The undo on an empty stack fires nothing.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 1, 0}));

    key(Qt::Key_Right);
    key(Qt::Key_Right);
    counts.clear();
    designer.Design().SetMaxUndoLevel(1);
    // Lowering the level to 1 while two steps are held drops one and fires once with the new
    // count.
    EXPECT_EQ(counts, std::vector<int>{1}) << "trimming tells the watchers";
}

// Until its owner sets a level, a canvas keeps no step; every push still
// fires the event.
TEST(UndoLevel, ACanvasWhoseLevelWasNeverSetKeepsNothing)
{
    TmcDesigner designer;
    std::vector<int> counts;
    QObject::connect(&designer, &TmcDesigner::AfterUndoInfoChange,
                     [&](const std::vector<TUndoList>&, int count) { counts.push_back(count); });
    // A freshly built designer has level 0.
    EXPECT_EQ(designer.Design().MaxUndoLevel(), 0);
    TMCGraphic& a = designer.AttachObject(designer.CreateObject(otRect));
    a.SetObjectBounds(10, 10, 10, 10);
    designer.SelectObject(a);
    // The move and the delete each fire with count 0, and neither is kept.
    designer.MoveSelectionBy(5, 0);
    designer.DeleteSelection();
    EXPECT_TRUE(designer.Design().UndoStack().empty());
    // Undo on the empty stack does nothing: the deleted rectangle stays gone and no third firing
    // is added.
    designer.Undo();
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_EQ(counts, (std::vector<int>{0, 0}));
}

TEST_F(UndoTest, AnUndoneGroupDeletionComesBackAsOneSelectedGroupWithANewId)
{
    TMCGraphic& a = rect(10, 10);
    TMCGraphic& b = rect(30, 10);
    // A third, ungrouped rectangle stays in place, so the restored pair comes back after it in the
    // object list.
    rect(50, 10);
    designer.SelectObject(a);
    designer.SelectObject(b);
    designer.GroupSelection();
    designer.DeleteSelection();
    EXPECT_EQ(designer.Groups().Count(), 0);
    // The counter is read after the deletion, so the check below shows that undo takes the next
    // id, not the old one.
    const int counter = designer.Design().GroupCounter;

    designer.Undo();
    ASSERT_EQ(designer.GetObjectCount(), 3);
    ASSERT_EQ(designer.Groups().Count(), 1);
    const TGroupInfo& group = designer.Groups().Item(0);
    EXPECT_EQ(group.Id, counter + 1);
    // The selection is a single item that names only the group, with no object.
    EXPECT_EQ(designer.Selection(), (std::vector<SelectionItem>{{nullptr, const_cast<TGroupInfo*>(&group)}}));
    EXPECT_EQ(group.GetMembers(), (std::vector<TMCGraphic*>{&designer.Object(2), &designer.Object(1)}))
        << "on top of the drawing order";
}

// The restored objects stand in for the deleted ones in older steps,
// whatever order the stream holds them in: the group bound b before a
// expands to a, b, its restored copy (members in drawing order) to b, a.
TEST_F(UndoTest, OlderStepsActOnRestoredObjects)
{
    TMCGraphic& a = rect(10, 10, 10, 10);
    TMCGraphic& b = rect(40, 30, 20, 5);
    designer.SelectObject(b);
    designer.SelectObject(a);
    designer.GroupSelection();
    // Grouping pushes no step, so the three undos below take back the deletion and then both keyed
    // nudges.
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    designer.DeleteSelection();

    designer.Undo();
    designer.Undo();
    designer.Undo();
    ASSERT_EQ(designer.GetObjectCount(), 2);
    TMCGraphic& restoredA = designer.Object(0);
    TMCGraphic& restoredB = designer.Object(1);
    // Each nudge's entry lands on the right restored rectangle: a is back at 10 x 10 mm from (10,
    // 10), b at a left of 40 with height 5.
    EXPECT_EQ(restoredA.LeftMM(), 10);
    EXPECT_EQ(restoredA.TopMM(), 10);
    EXPECT_EQ(restoredA.WidthMM(), 10);
    EXPECT_EQ(restoredB.LeftMM(), 40);
    EXPECT_EQ(restoredB.HeightMM(), 5);
}

// Millimetres go into a step as they are: inches on the rulers round
// nothing.
TEST_F(UndoTest, AnUndoUnderInchesRestoresTheExactMillimetres)
{
    designer.SetRulerUnit(ruInch);
    TMCGraphic& a = rect(10.3L, 7.77L, 12.345L, 6.1L);
    designer.SelectObject(a);
    // The drag and the shifted nudge push two steps, and the two undos take both back.
    drag({50, 35}, {71, 49});
    key(Qt::Key_Right, Qt::ShiftModifier);
    designer.Undo();
    designer.Undo();
    // Exact equality on values that are whole in neither millimetres nor inches shows that no
    // conversion happened on the way through the steps.
    EXPECT_EQ(a.LeftMM(), 10.3L);
    EXPECT_EQ(a.TopMM(), 7.77L);
    EXPECT_EQ(a.WidthMM(), 12.345L);
    EXPECT_EQ(a.HeightMM(), 6.1L);
}

// Undoing a creation frees the object like any deletion: out of its group
// (a group left empty goes too), and nothing reaches it afterwards.
TEST_F(UndoTest, AnUndoneCreationLeavesItsGroup)
{
    TMCGraphic& a = draw({38, 38});
    draw({150, 38});
    designer.SelectAll();
    // Grouping pushes no step, so the first undo below takes back the second drawing.
    designer.GroupSelection();

    designer.Undo();
    ASSERT_EQ(designer.GetObjectCount(), 1);
    ASSERT_EQ(designer.Groups().Count(), 1);
    const TGroupInfo& group = designer.Groups().Item(0);
    EXPECT_EQ(group.GetMembers(), std::vector<TMCGraphic*>{&a});
    EXPECT_EQ(designer.Groups().FindGroupOf(a), &group);
    // With one member left, the group's bounds shrink to that member's select bounds.
    EXPECT_EQ(group.Bounds(), a.GetSelectBounds());
    designer.SelectAll();
    EXPECT_EQ(designer.Selection().size(), 1u);
    EXPECT_FALSE(wholeDesign().isEmpty());

    // Taking back the first creation removes the group's last member, and the group goes with it.
    designer.Undo();
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_EQ(designer.Groups().Count(), 0) << "a group with no member is no group";
    designer.SelectAll();
    EXPECT_TRUE(designer.Selection().empty());
    EXPECT_EQ(wholeDesign().size(), 2) << "the version word alone";
}

// Emptying the canvas (another design, another label position) or a read
// that fails leaves no step, selection or drag entry on a freed object.
TEST_F(UndoTest, NothingFollowsAStepIntoFreedObjects)
{
    ScriptedMessages messages;
    TMCGraphic& a = draw({38, 38});
    TMCGraphic& b = rect(40, 10);
    designer.SelectObject(a);
    designer.SelectObject(b);
    // One nudge step for both selected objects, followed by a line step.
    key(Qt::Key_Right);
    designer.PushAttributeUndo(uaLine);
    designer.HandleMouseDown({40, 40}, otDesigner, Qt::LeftButton, Qt::NoModifier);
    designer.HandleMouseMove({60, 60}, otDesigner);  // a drag under way

    // Clearing the canvas empties both the drag list and the selection while the mouse is still
    // down.
    designer.DeleteAllObjects();
    EXPECT_TRUE(designer.DragList().empty());
    EXPECT_TRUE(designer.Selection().empty());
    designer.HandleMouseUp({60, 60}, otDesigner, Qt::LeftButton, Qt::NoModifier);
    // The creation, the nudge and the line step make three. The release after the clearing adds
    // nothing, since the drag's objects are gone.
    EXPECT_EQ(designer.Design().UndoStack().size(), 3u) << "the drag ended with the objects it moved";

    // A short broken stream that makes ReadObjects throw partway through.
    QByteArray broken = QByteArray::fromHex("dc00") + QByteArray(1, char(otRect)) + QByteArray(7, '\0');
    QBuffer stream(&broken);
    stream.open(QIODevice::ReadOnly);
    EXPECT_ANY_THROW(designer.ReadObjects(stream, true));
    TMCGraphic& c = rect(10, 10);
    const TBrush brush = c.Brush();
    // None of the older steps may reach c, which was created after them: it keeps its place, its
    // brush, and stays the only object.
    while (!designer.Design().UndoStack().empty())
        designer.Undo();
    ASSERT_EQ(designer.GetObjectCount(), 1);
    EXPECT_EQ(c.LeftMM(), 10);
    EXPECT_EQ(c.Brush(), brush);
}

TEST_F(UndoTest, OpeningADesignStartsWithoutSteps)
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("d.dgn"));
    designer.Design().SheetInfo.LabelRows = 2;
    designer.Design().SheetInfo.LabelCols = 8;
    designer.Design().SheetInfo.SheetWidth = 210;
    designer.Design().SheetInfo.SheetHeight = 297;
    designer.SelectObject(rect(10, 10));
    key(Qt::Key_Right);
    ASSERT_TRUE(designer.SaveDesignFile(file));
    counts.clear();
    // Loading empties the stack, so the event fires once, with 0.
    ASSERT_TRUE(designer.LoadDesignFile(file));
    EXPECT_TRUE(designer.Design().UndoStack().empty());
    EXPECT_EQ(counts, std::vector<int>{0});
    designer.SelectObject(designer.Object(0));
    key(Qt::Key_Right);
    // A step pushed after loading is also dropped when the design is cleared.
    designer.ClearDesign();
    EXPECT_TRUE(designer.Design().UndoStack().empty());
}

// A deleted object comes back on the layer its record holds (a common
// object stays common); pasted objects join the shown layer.
TEST_F(UndoTest, AnUndoneDeletionKeepsTheStoredLayer)
{
    QByteArray clipboard;
    designer.ClipboardStream = &clipboard;
    TMCGraphic& common = rect(10, 10);
    common.LayerId = 1;
    // The shown layer is 10001, so layer 1 on the cut object is distinct from it.
    EXPECT_EQ(designer.Design().LoadLayer, 10001);
    designer.SelectObject(common);
    designer.CutToClipboard();
    designer.Undo();
    ASSERT_EQ(designer.GetObjectCount(), 1);
    // The restored object takes its layer from the stream record, not from the shown layer.
    EXPECT_EQ(designer.Object(0).LayerId, 1);

    designer.PasteFromClipboard(true);
    ASSERT_EQ(designer.GetObjectCount(), 2);
    EXPECT_EQ(designer.Object(1).LayerId, 10001);
    // The undo of the cut removed that step, and the paste added none, so the stack is empty.
    EXPECT_EQ(designer.Design().UndoStack().size(), 0u) << "pasting records no step";
}

}  // namespace
