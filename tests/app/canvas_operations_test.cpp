// The main window's group, alignment, order, lock, fit and undo commands on
// its canvas.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/scripted_messages.h"

#include "app/font_toolbar.h"
#include "drawing/mc_label.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CanvasOperations : public testing::Test {
protected:
    void SetUp() override
    {
        window = account.Start();
        window->Document().StartNewDesign();
    }
    TMCGraphic& rect(long double left, long double top)
    {
        TMCGraphic& object = designer().AttachObject(designer().CreateObject(otRect));
        object.SetObjectBounds(left, top, 10, 10);
        return object;
    }
    TmcDesigner& designer() { return window->Designer; }
    void trigger(const char* name)
    {
        QAction* command = NamedCommand(*window, name);
        ASSERT_TRUE(command->isEnabled()) << name;
        command->trigger();
    }

    Account account;
    ScriptedMessages messages;
    std::unique_ptr<TfmMain> window;
};

TEST_F(CanvasOperations, GroupAlignOrderAndLockCommandsReachTheCanvas)
{
    TMCGraphic& a = rect(10, 10);
    TMCGraphic& b = rect(30, 20);
    TMCGraphic& c = rect(50, 30);
    TMCGraphic& d = rect(70, 40);
    designer().SelectObject(a);
    designer().SelectObject(b);
    trigger("BindGroupCmd");
    ASSERT_EQ(designer().Groups().Count(), 1);
    EXPECT_TRUE(window->Command("ReleaseGroupCmd")->isEnabled());

    designer().SelectObject(c);
    trigger("AlignObjVertTop");
    EXPECT_EQ(c.TopMM(), 20) << "the group's last member leads";
    EXPECT_EQ(a.TopMM(), 20);
    trigger("BringToFrontCmd");
    EXPECT_EQ(&designer().Object(0), &d) << "the whole selection came forward together";
    trigger("LockCmd");
    EXPECT_TRUE(a.Locked && b.Locked && c.Locked);

    designer().ClearSelection();
    designer().SelectObject(a);
    trigger("ReleaseGroupCmd");
    EXPECT_EQ(designer().Groups().Count(), 0);
    EXPECT_EQ(designer().Selection().size(), 2u);
}

// The undo command follows the canvas's steps, and the canvas keeps as many
// steps as the settings say.
TEST_F(CanvasOperations, UndoIsOfferedWhileThereIsAStep)
{
    EXPECT_EQ(designer().Design().MaxUndoLevel(), window->Settings.MaxUndoLevel);
    QAction* undo = window->Command("EditUndoCmd");
    EXPECT_FALSE(undo->isEnabled());
    TMCGraphic& a = rect(10, 10);
    designer().SelectObject(a);
    window->Command("N118")->trigger();  // centre on the label
    EXPECT_NE(a.LeftMM(), 10);
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(a.LeftMM(), 10);
    EXPECT_FALSE(undo->isEnabled());
}

// A font size from the font bar records the text's font first; undo gives
// it back.
TEST_F(CanvasOperations, AFontChangeIsTakenBack)
{
    auto& text = dynamic_cast<TMCLabel&>(designer().AttachObject(designer().CreateObject(otLabel)));
    text.SetObjectBounds(5, 5, 40, 8);
    designer().SelectObject(text);
    designer().SelectObject(rect(10, 20));
    const TFont before = text.Font();
    QComboBox& size = window->FontBar().SizeBox();
    size.setEditText(QStringLiteral("22"));
    QTest::keyClick(size.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(text.Font().Size, 22);
    ASSERT_EQ(designer().Design().UndoStack().size(), 1u);
    EXPECT_EQ(designer().Design().UndoStack()[0].Entries.size(), 1u) << "the rectangle has no font";
    trigger("EditUndoCmd");
    EXPECT_EQ(text.Font(), before);
}

}  // namespace
