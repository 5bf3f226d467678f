/*
 * Checks that the drawing toolbar built over a designer offers one action per drawing tag. Tools
 * the canvas can't make yet are hidden or left out. Triggering an action sets the designer's draw
 * type, and the toolbar checks the edit action again when the designer reports a tool change.
 */
#include "tests/qt_printers.h"

#include "app/drawing_toolbar.h"
#include "designer/mc_designer.h"

#include <QAction>

#include <utility>

#include <gtest/gtest.h>

namespace {

TEST(DrawingToolbarTest, OffersTheToolsTheCanvasCanMakeAndFollowsItsToolChanges)
{
    TmcDesigner designer;
    DrawingToolbar toolbar(designer);

    QAction* edit = toolbar.ActionForTag(100);
    QAction* label = toolbar.ActionForTag(101);
    // ASSERT stops the test here, so a null action is never read from below.
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("문자열"));
    EXPECT_EQ(label->objectName(), QStringLiteral("MCLabelCmd"));
    EXPECT_TRUE(edit->isChecked());
    QAction* memo = toolbar.ActionForTag(102);
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->isVisible()) << "the text-box tool is hidden";
    // The shapes are offered; the kinds still to come are not.
    const std::pair<int, const char*> shapeTools[] = {{103, "MCLineCmd"},   {104, "MCArrowCmd"},
                                                      {105, "MCRectCmd"},   {106, "MCCircleCmd"},
                                                      {114, "MCRoundRectCmd"}, {115, "MCGradRectCmd"}};
    for (const auto& [tag, name] : shapeTools) {
        QAction* action = toolbar.ActionForTag(tag);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), QString::fromLatin1(name));
        EXPECT_TRUE(action->isVisible());
    }
    // Each of these tags must give null; a non-null action is reported by its object name so the
    // stray tool can be found.
    for (const int tag : {107, 108, 109, 110, 111, 112, 113, 116}) {
        if (QAction* action = toolbar.ActionForTag(tag))
            ADD_FAILURE() << action->objectName().toStdString() << " is offered before its kind exists";
    }
    toolbar.ActionForTag(114)->trigger();
    EXPECT_EQ(designer.DrawObjectType, otRoundRect);

    label->trigger();
    EXPECT_EQ(designer.DrawObjectType, otLabel);

    designer.DrawObjectType = otNone;  // single-draw mode ends the tool
    // The toolbar follows the change notice, not the field itself, so the notice must come after
    // the field is reset for the edit action to be checked again.
    designer.DoDrawObjectTypeChange();
    EXPECT_TRUE(edit->isChecked());
}

}  // namespace
