// Two canvases on one design and a plain watcher: each hears what changed,
// by the signal that names it.

#include "designer/mc_designer.h"

#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Writes down, one word a signal, what the design told it.
class Watcher : public QObject {
public:
    explicit Watcher(TmcDesign& design)
    {
        // Builds one slot per signal word; the word is a string literal, so the captured pointer
        // outlives the connection.
        const auto note = [this](const char* word) {
            return [this, word](const std::vector<TMCGraphic*>& objects) {
                Heard << QString::fromLatin1(word);
                // Objects from every signal pile up in arrival order, so one object told by two
                // signals appears twice until the test collapses it.
                Objects.insert(Objects.end(), objects.begin(), objects.end());
            };
        };
        connect(&design, &TmcDesign::ObjectsAdded, this, note("added"));
        connect(&design, &TmcDesign::ObjectsRemoved, this, note("removed"));
        connect(&design, &TmcDesign::ObjectsChanged, this, note("changed"));
        connect(&design, &TmcDesign::ObjectsReordered, this, note("reordered"));
        connect(&design, &TmcDesign::SheetChanged, this, [this] { Heard << QStringLiteral("sheet"); });
        connect(&design, &TmcDesign::ModifiedChanged, this, [this] { Heard << QStringLiteral("modified"); });
        connect(&design, &TmcDesign::Replaced, this, [this] { Heard << QStringLiteral("replaced"); });
    }

    // Each kind once, in the order first heard.
    QStringList Kinds() const
    {
        // removeDuplicates keeps the first occurrence of each word, so Kinds gives the order in
        // which kinds were first heard, not a count.
        QStringList kinds = Heard;
        kinds.removeDuplicates();
        return kinds;
    }
    // Clears both records so that signals sent while the fixture is rebuilt are not charged to the
    // next change.
    void Forget()
    {
        Heard.clear();
        Objects.clear();
    }

    QStringList Heard;
    std::vector<TMCGraphic*> Objects;
};

// Two rows by five columns; the test below asserts that the label comes out wider than tall in
// portrait.
TmcSheetInfo addressSheet()
{
    TmcSheetInfo info;
    info.SheetWidth = 210;
    info.SheetHeight = 297;
    info.LabelRows = 2;
    info.LabelCols = 5;
    info.LeftMargin = info.RightMargin = 7.5L;
    info.TopMargin = info.BottomMargin = 13.5L;
    info.DistRows = 5;
    return info;
}

class SharedDesign : public testing::Test {
protected:
    void SetUp() override { fill(); }

    // A fresh address sheet with two rectangles, as saved, selected nowhere.
    void fill()
    {
        // Clears the other canvas's selection as well as the objects, so no case starts with an
        // object selected by an earlier case.
        owner.DeleteAllObjects();
        second.ClearSelection();
        owner.PutSheet(addressSheet(), 0, QStringLiteral("퀼"), QStringLiteral("주소"), QStringLiteral("QL-1"));
        for (int i = 0; i < 2; ++i)
            owner.AttachObject(owner.CreateObject(otRect)).SetObjectBounds(5 + 30 * i, 5, 20, 10);
        // Resetting the modified flag lets a later change be heard as "modified" only if that
        // change itself sets it.
        owner.SetModified(false);
        watcher.Forget();
    }

    // Declaration order matters: owner is built first, so second and watcher can take
    // owner.Design() when they are constructed.
    TmcDesigner owner;
    TmcDesigner second{owner.Design()};
    Watcher watcher{owner.Design()};
};

TEST_F(SharedDesign, EachChangeIsToldByTheSignalThatNamesIt)
{
    struct Case {
        const char* name;
        std::function<void(TmcDesigner& first, TmcDesigner& other)> change;
        QStringList kinds;
        // Positions are turned into object pointers before the change runs, because deleting or
        // reordering shifts what each position holds.
        std::vector<int> objects;  // drawing positions before the change
    };
    const std::vector<Case> cases = {
        {"an object moved on one canvas",
         [](TmcDesigner& first, TmcDesigner&) { first.Object(1).SetObjectBounds(50, 20, 20, 10); },
         {"changed"}, {1}},
        {"the sheet turned", [](TmcDesigner& first, TmcDesigner&) { first.SetLandscape(1); }, {"sheet"}, {}},
        {"an object drawn",
         [](TmcDesigner& first, TmcDesigner&) { first.AttachObject(first.CreateObject(otEllipse)); },
         {"added"}, {}},
        {"objects aligned from the other canvas",
         [](TmcDesigner&, TmcDesigner& other) {
             other.SelectAll();
             other.AlignSelection(AlignMode::DownBottom);
         },
         {"changed", "modified"}, {1, 1}},
        {"an object brought to the front",
         [](TmcDesigner& first, TmcDesigner&) {
             first.SelectObject(first.Object(0));
             first.BringToFront();
         },
         {"modified", "reordered"}, {0}},
        {"an object deleted", [](TmcDesigner& first, TmcDesigner&) { first.DeleteObject(first.Object(0)); },
         {"removed"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        // Resolved after fill and before the change, since a deleted object can no longer be
        // looked up by position.
        std::vector<TMCGraphic*> concerned;
        for (int position : c.objects)
            concerned.push_back(&owner.Object(position));
        QSignalSpy ownerRepaints(&owner, &TmcDesigner::RepaintRequested);
        QSignalSpy secondRepaints(&second, &TmcDesigner::RepaintRequested);

        c.change(owner, second);

        EXPECT_EQ(watcher.Kinds(), c.kinds);
        std::vector<TMCGraphic*> heard = watcher.Objects;
        // std::unique only merges neighbours, so an object told by consecutive signals counts
        // once, but repeats separated by other objects stay.
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        // An added object had no position before the change, so it is compared with the last
        // object drawn afterwards.
        if (c.kinds.contains(QStringLiteral("added")))
            EXPECT_EQ(heard, std::vector<TMCGraphic*>{&owner.Object(owner.GetObjectCount() - 1)});
        else
            EXPECT_EQ(heard, std::vector<TMCGraphic*>(concerned.begin(), std::unique(concerned.begin(), concerned.end())));
        // Both canvases, not only the one the change went through, must ask to repaint.
        EXPECT_GT(ownerRepaints.count(), 0);
        EXPECT_GT(secondRepaints.count(), 0);
    }
}

// The other canvas turns its label background with the design's sheet.
TEST_F(SharedDesign, TheOtherCanvasShowsTheSheetTheDesignTakes)
{
    // Taken before turning the sheet so the swap can be checked against the portrait sizes.
    const long double width = second.Sheet().LabelWidthMM();
    const long double height = second.Sheet().LabelHeightMM();
    ASSERT_GT(width, height);
    EXPECT_EQ(second.Sheet().ProductCode, QStringLiteral("QL-1"));
    owner.SetLandscape(1);
    EXPECT_EQ(second.Sheet().LabelWidthMM(), height);
    EXPECT_EQ(second.Sheet().LabelHeightMM(), width);
    EXPECT_EQ(second.Landscape(), 1);
}

// An object deleted through one canvas leaves the other canvas's selection
// before it is freed; the design never hands out a freed object.
TEST_F(SharedDesign, AnObjectDeletedOnOneCanvasLeavesTheOthersSelection)
{
    // Held by reference; after deletion, position 0 holds the former object 1.
    TMCGraphic& doomed = owner.Object(0);
    second.SelectObject(doomed);
    second.SelectObject(owner.Object(1));
    QSignalSpy selection(&second, &TmcDesigner::AfterSelectedChange);
    owner.DeleteObject(doomed);
    ASSERT_EQ(second.Selection().size(), 1u);
    // The surviving selection entry must point at the rectangle that moved to position 0.
    EXPECT_EQ(second.Selection()[0].Object, &owner.Object(0));
    EXPECT_EQ(second.GrabHandleList().size(), 1u);
    EXPECT_GT(selection.count(), 0);
}

}  // namespace
