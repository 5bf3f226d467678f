// Groups, alignment, drawing order, lock, and fitting objects to the label.

#include "tests/qt_printers.h"

#include "designer/mc_designer.h"
#include "tests/designer/label_run.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Position and size in millimetres, compared with LeftMM, TopMM, WidthMM and HeightMM.
struct Box {
    long double Left, Top, Width, Height;
};

class ArrangeTest : public testing::Test {
protected:
    // An undo limit is set so that geometry changes leave undo steps the tests can count.
    void SetUp() override { designer.Design().SetMaxUndoLevel(100); }

    // Creates a rectangle, hands it to the designer and sets its bounds. The returned reference
    // points at the designer's object.
    TMCGraphic& rect(const Box& box)
    {
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(otRect));
        object.SetObjectBounds(box.Left, box.Top, box.Width, box.Height);
        return object;
    }
    // Replaces the selection, selecting in the given order, which alignment uses to pick its
    // reference.
    void select(std::initializer_list<TMCGraphic*> objects)
    {
        designer.ClearSelection();
        for (TMCGraphic* object : objects)
            designer.SelectObject(*object);
    }
    // Objects by index, which is their drawing order from back to front.
    std::vector<TMCGraphic*> drawingOrder() const
    {
        std::vector<TMCGraphic*> objects;
        for (int i = 0; i < designer.GetObjectCount(); ++i)
            objects.push_back(&designer.Object(i));
        return objects;
    }

    TmcDesigner designer;
};

// Binding a group and an object nests the group; releasing the outer group
// gives back the inner one as one item, and releasing that its objects.
TEST_F(ArrangeTest, NestedGroupsBindAndReleaseWithTheirIds)
{
    TMCGraphic& a = rect({10, 10, 10, 10});
    TMCGraphic& b = rect({30, 10, 10, 10});
    TMCGraphic& c = rect({50, 10, 10, 10});

    select({&a});
    designer.GroupSelection();  // one item: nothing
    EXPECT_EQ(designer.Groups().Count(), 0);
    EXPECT_FALSE(designer.Modified());

    select({&a, &b});
    designer.GroupSelection();
    ASSERT_EQ(designer.Groups().Count(), 1);
    TGroupInfo& inner = designer.Groups().Item(0);
    EXPECT_EQ(inner.Id, 1);
    EXPECT_EQ(inner.ParentId, 0);
    EXPECT_EQ(a.GroupId(), 1);
    // After grouping, the selection holds the group as a single item rather than its objects.
    EXPECT_EQ(designer.Selection(), (std::vector<SelectionItem>{{nullptr, &inner}}));
    EXPECT_TRUE(designer.Modified()) << "a design file keeps its groups";

    designer.SelectObject(c);
    designer.GroupSelection();
    ASSERT_EQ(designer.Groups().Count(), 2);
    TGroupInfo& outer = designer.Groups().Item(1);
    EXPECT_EQ(outer.Id, 2);
    // The first group gains the new one as its parent, while its objects still point at the first
    // group.
    EXPECT_EQ(inner.ParentId, 2);
    EXPECT_EQ(c.GroupId(), 2);
    EXPECT_EQ(a.GroupId(), 1) << "an object holds its immediate group";
    EXPECT_EQ(designer.Groups().FindGroupOf(a), &outer) << "the top-level group";
    // The members include those of nested groups, listed last to first.
    EXPECT_EQ(outer.GetMembers(), (std::vector<TMCGraphic*>{&c, &b, &a})) << "last to first";
    EXPECT_EQ(outer.GetNestedGroups(), std::vector<TGroupInfo*>{&inner});
    EXPECT_EQ(designer.GrabHandleList().size(), 1u) << "one set of handles round the union";

    // Releasing the outer group makes the inner group top level again and selects the parts, the
    // inner group first and then c.
    designer.UngroupSelection();
    EXPECT_EQ(designer.Groups().Count(), 1) << "the released group is gone";
    EXPECT_EQ(inner.ParentId, 0);
    EXPECT_EQ(c.GroupId(), 0);
    EXPECT_EQ(designer.Selection(), (std::vector<SelectionItem>{{nullptr, &inner}, {&c, nullptr}}));

    designer.UngroupSelection();  // two items: nothing
    EXPECT_EQ(designer.Groups().Count(), 1);
    designer.ClearSelection();
    // Selecting b selects the inner group it belongs to, so this release frees a and b.
    designer.SelectObject(b);
    designer.UngroupSelection();
    EXPECT_EQ(designer.Groups().Count(), 0);
    EXPECT_EQ(designer.Selection(), (std::vector<SelectionItem>{{&a, nullptr}, {&b, nullptr}}));
    EXPECT_EQ(a.GroupId(), 0);

    designer.SelectObject(c);
    designer.GroupSelection();
    // Ids 1 and 2 went to the groups released earlier, so the next group gets 3.
    EXPECT_EQ(designer.Groups().Item(0).Id, 3) << "ids are never given out twice";
    EXPECT_TRUE(designer.Design().UndoStack().empty()) << "grouping records no undo step";
}

// One alignment scenario. Modes 11 to 14 align horizontally and modes 21 to 24 vertically.
struct AlignCase {
    const char* Name;
    int Mode;
    std::vector<Box> Objects;         // in selection order
    std::vector<long double> Expected;  // left (modes 11-14) or top (21-24) of each
};

// Worked from the first box, left 10 and width 20. Centres align on 20, so widths 6 and 30 give 17
// and 5; rights align on 30, giving 24 and 0. Down, top 5 and height 10 put the middle at 10 and
// the bottom at 15, so heights 4 and 8 give 8 and 6, then 11 and 7. Spreading keeps the first and
// last at 10 and 40 and places the others at 20 and 30 in selection order.
TEST_F(ArrangeTest, EveryAlignModeMovesTheOthersToTheFirst)
{
    const std::vector<Box> three{{10, 5, 20, 10}, {40, 20, 6, 4}, {60, 30, 30, 8}};
    // The first and last selected lie at 10 and 40; the others anywhere.
    const std::vector<Box> fourAcross{{10, 0, 5, 5}, {35, 0, 5, 5}, {5, 0, 5, 5}, {40, 0, 5, 5}};
    const std::vector<Box> fourDown{{0, 10, 5, 5}, {0, 35, 5, 5}, {0, 5, 5, 5}, {0, 40, 5, 5}};
    const std::vector<AlignCase> cases = {
        {"lefts", 11, three, {10, 10, 10}},
        {"centres across", 12, three, {10, 17, 5}},
        {"rights", 13, three, {10, 24, 0}},
        {"spread across", 14, fourAcross, {10, 20, 30, 40}},
        {"tops", 21, three, {5, 5, 5}},
        {"middles", 22, three, {5, 8, 6}},
        {"bottoms", 23, three, {5, 11, 7}},
        {"spread down", 24, fourDown, {10, 20, 30, 40}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing the objects and the undo stack between cases keeps each case's undo count at
        // one.
        designer.DeleteAllObjects();
        designer.Design().ClearUndo();
        std::vector<TMCGraphic*> objects;
        for (const Box& box : c.Objects) {
            objects.push_back(&rect(box));
            designer.SelectObject(*objects.back());
        }
        // The locked last object is moved regardless.
        objects.back()->Locked = true;  // aligned all the same
        designer.AlignSelection(static_cast<AlignMode>(c.Mode));
        const bool across = c.Mode < 20;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const TMCGraphic& o = *objects[i];
            EXPECT_EQ(across ? o.LeftMM() : o.TopMM(), c.Expected[i]) << "object " << i;
            // The other coordinate and the width must stay unchanged.
            EXPECT_EQ(across ? o.TopMM() : o.LeftMM(), across ? c.Objects[i].Top : c.Objects[i].Left);
            EXPECT_EQ(o.WidthMM(), c.Objects[i].Width);
        }
        EXPECT_TRUE(designer.Modified());
        // One geometry undo step holds an entry for every selected object, the unmoved reference
        // included.
        ASSERT_EQ(designer.Design().UndoStack().size(), 1u);
        EXPECT_EQ(designer.Design().UndoStack()[0].Kind, TUndoKind::Geometry);
        EXPECT_EQ(designer.Design().UndoStack()[0].Entries.size(), objects.size());
    }
}

// The first selected is the reference wherever it lies: selecting right to
// left aligns on the rightmost.
TEST_F(ArrangeTest, AlignmentFollowsTheSelectionOrder)
{
    TMCGraphic& a = rect({10, 5, 10, 10});
    TMCGraphic& b = rect({30, 20, 10, 10});
    TMCGraphic& c = rect({50, 35, 10, 10});
    select({&c, &b, &a});
    // c was selected first, so every object moves to its left edge, 50.
    designer.AlignSelection(AlignMode::AcrossLeft);
    EXPECT_EQ(a.LeftMM(), 50);
    EXPECT_EQ(b.LeftMM(), 50);
    EXPECT_EQ(c.LeftMM(), 50);
}

// A selected group is expanded from its last member, and each member moves
// on its own.
TEST_F(ArrangeTest, AGroupAlignsMemberByMemberFromItsLastMember)
{
    TMCGraphic& a = rect({10, 5, 10, 10});
    TMCGraphic& b = rect({30, 20, 4, 10});
    TMCGraphic& c = rect({50, 35, 10, 10});
    select({&a, &b});
    designer.GroupSelection();
    designer.SelectObject(c);
    // The group expands to its members with b, its last member, first. b's right edge, 34, becomes
    // the reference, so a (width 10) and c both move to 24.
    designer.AlignSelection(AlignMode::AcrossRight);
    EXPECT_EQ(b.LeftMM(), 30) << "the group's last member is the reference";
    EXPECT_EQ(a.LeftMM(), 24);
    EXPECT_EQ(c.LeftMM(), 24);
}

// Spreading needs a third object between the ends: with fewer the
// operation leaves everything as it was, whoever calls it.
TEST_F(ArrangeTest, SpreadingFewerThanThreeObjectsDoesNothing)
{
    TMCGraphic& a = rect({10, 10, 10, 10});
    TMCGraphic& b = rect({50, 40, 10, 10});
    for (AlignMode mode : {AlignMode::AcrossSpread, AlignMode::DownSpread}) {
        // Empty, single and two-object selections. Each must leave the geometry, the modified flag
        // and the undo stack untouched.
        for (const auto& chosen : {std::vector<TMCGraphic*>{}, {&a}, {&a, &b}}) {
            designer.ClearSelection();
            for (TMCGraphic* object : chosen)
                designer.SelectObject(*object);
            designer.AlignSelection(mode);
        }
    }
    // An unknown mode value is ignored in the same way.
    designer.AlignSelection(static_cast<AlignMode>(15));  // no such mode
    EXPECT_EQ(a.LeftMM(), 10);
    EXPECT_EQ(b.TopMM(), 40);
    EXPECT_FALSE(designer.Modified());
    EXPECT_TRUE(designer.Design().UndoStack().empty());
}

TEST_F(ArrangeTest, FrontAndBackKeepTheObjectsOrderAmongThemselves)
{
    TMCGraphic& a = rect({0, 0, 5, 5});
    TMCGraphic& b = rect({0, 0, 5, 5});
    TMCGraphic& c = rect({0, 0, 5, 5});
    TMCGraphic& d = rect({0, 0, 5, 5});
    select({&d, &b});
    designer.BringToFront();
    // From a, b, c, d: b and d move to the front, b before d as in the drawing order rather than
    // the selection order.
    EXPECT_EQ(drawingOrder(), (std::vector<TMCGraphic*>{&a, &c, &b, &d}));
    EXPECT_TRUE(designer.Modified());

    select({&d, &c});
    designer.SendToBack();
    // From a, c, b, d: c and d move to the back in their drawing order, c before d.
    EXPECT_EQ(drawingOrder(), (std::vector<TMCGraphic*>{&c, &d, &a, &b}));
    EXPECT_TRUE(designer.Design().UndoStack().empty()) << "the drawing order records no undo step";
}

TEST_F(ArrangeTest, LockingNeedsASelectionAndReachesEveryGroupMember)
{
    TMCGraphic& a = rect({10, 10, 10, 10});
    TMCGraphic& b = rect({30, 10, 10, 10});
    // With nothing selected, locking reports false and changes nothing.
    EXPECT_FALSE(designer.LockSelection(true));
    EXPECT_FALSE(designer.Modified());

    select({&a, &b});
    designer.GroupSelection();
    // Grouping set the modified flag, and clearing it here shows that locking sets it again.
    designer.SetModified(false);
    EXPECT_TRUE(designer.LockSelection(true));
    EXPECT_TRUE(a.Locked && b.Locked);
    EXPECT_TRUE(designer.Modified());
    // Once the objects are locked, the designer's cursor at this point is the forbidden one.
    EXPECT_EQ(designer.CursorAt(QPoint(40, 40), Qt::NoModifier), Qt::ForbiddenCursor);
    EXPECT_TRUE(designer.LockSelection(false));
    EXPECT_FALSE(a.Locked || b.Locked);
}

// The label of a two-by-eight A4 sheet is 105 x 37.125 mm.
TEST_F(ArrangeTest, FittingAndCentringOnTheLabelTakeBackInOneStep)
{
    UseTwoByEightSheet(designer);
    TMCGraphic& a = rect({10, 10, 20, 10});
    TMCGraphic& b = rect({50, 5, 30, 6});
    b.Locked = true;  // fitted all the same
    select({&a, &b});
    // Centring moves each selected object on its own, locked or not. a moves to (105 - 20) / 2 =
    // 42.5 across and (37.125 - 10) / 2 = 13.5625 down, and b to (105 - 30) / 2 = 37.5 across.
    designer.CenterOnLabel();
    EXPECT_EQ(a.LeftMM(), 42.5L);
    EXPECT_EQ(a.TopMM(), 13.5625L);
    EXPECT_EQ(b.LeftMM(), 37.5L);
    // Fitting stretches a over the whole label. Centring and fitting are one undo step each.
    designer.Design().FitToLabel(std::vector<TMCGraphic*>{&a});
    EXPECT_EQ(a.LeftMM(), 0);
    EXPECT_EQ(a.WidthMM(), 105);
    EXPECT_EQ(a.HeightMM(), 37.125L);
    ASSERT_EQ(designer.Design().UndoStack().size(), 2u);

    // Each undo takes back one step: first the fitting, then the centring of both objects.
    designer.Undo();
    EXPECT_EQ(a.LeftMM(), 42.5L);
    EXPECT_EQ(a.WidthMM(), 20);
    designer.Undo();
    EXPECT_EQ(a.LeftMM(), 10);
    EXPECT_EQ(b.LeftMM(), 50);
}

// Nested groups written into a design file come back with the same
// structure under fresh ids.
TEST_F(ArrangeTest, NestedGroupsSurviveSavingAndOpening)
{
    UseTwoByEightSheet(designer);
    TMCGraphic& a = rect({10, 10, 10, 10});
    TMCGraphic& b = rect({30, 10, 10, 10});
    TMCGraphic& c = rect({50, 10, 10, 10});
    rect({70, 10, 10, 10});
    select({&a, &b});
    designer.GroupSelection();
    designer.SelectObject(c);
    designer.GroupSelection();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("nested.dgn"));
    ASSERT_TRUE(designer.SaveDesignFile(file));

    TmcDesigner reopened;
    reopened.Design().SetMaxUndoLevel(100);
    // The counter starts at 40 so the new ids differ from the saved ones, which is why only parent
    // links are compared.
    reopened.Design().GroupCounter = 40;  // ids of the reading design follow its own counter
    ASSERT_TRUE(reopened.LoadDesignFile(file));
    ASSERT_EQ(reopened.GetObjectCount(), 4);
    ASSERT_EQ(reopened.Groups().Count(), 2);
    const TGroupInfo& inner = reopened.Groups().Item(0);
    const TGroupInfo& outer = reopened.Groups().Item(1);
    EXPECT_EQ(inner.ParentId, outer.Id);
    EXPECT_EQ(outer.ParentId, 0);
    EXPECT_EQ(outer.GetNestedGroups(), std::vector<TGroupInfo*>{const_cast<TGroupInfo*>(&inner)});
    // The inner group's members come back last to first as objects 1 and 0. Object 3 was never
    // grouped.
    EXPECT_EQ(inner.GetMembers(), (std::vector<TMCGraphic*>{&reopened.Object(1), &reopened.Object(0)}));
    EXPECT_EQ(outer.GetMembers().size(), 3u);
    EXPECT_EQ(reopened.Object(2).GroupId(), outer.Id);
    EXPECT_EQ(reopened.Object(3).GroupId(), 0);
    EXPECT_EQ(reopened.Groups().FindGroupOf(reopened.Object(0)), &outer);

    // A group read back lists its objects before its groups.
    reopened.SelectObject(reopened.Object(0));
    // Selecting object 0 selected its top-level group. Releasing that group lists object 2 before
    // the inner group.
    reopened.UngroupSelection();
    const SelectionItem innerItem{nullptr, const_cast<TGroupInfo*>(&inner)};
    EXPECT_EQ(reopened.Selection(), (std::vector<SelectionItem>{{&reopened.Object(2), nullptr}, innerItem}));
}

}  // namespace
