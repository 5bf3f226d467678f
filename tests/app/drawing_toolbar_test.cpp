#include "tests/qt_printers.h"

#include "app/drawing_toolbar.h"
#include "designer/mc_designer.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

TEST(DrawingToolbarTest, OffersTheToolsTheCanvasCanMakeAndFollowsItsToolChanges)
{
    TmcDesigner designer;
    DrawingToolbar toolbar(designer);

    QAction* edit = toolbar.ActionForTag(100);
    QAction* label = toolbar.ActionForTag(101);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("문자열"));
    EXPECT_EQ(label->objectName(), QStringLiteral("MCLabelCmd"));
    EXPECT_TRUE(edit->isChecked());
    QAction* memo = toolbar.ActionForTag(102);
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->isVisible()) << "the text-box tool is hidden";
    for (int tag = 103; tag <= 116; ++tag) {
        if (QAction* action = toolbar.ActionForTag(tag))
            ADD_FAILURE() << action->objectName().toStdString() << " is offered before its kind exists";
    }

    label->trigger();
    EXPECT_EQ(designer.DrawObjectType, otLabel);

    designer.DrawObjectType = otNone;  // single-draw mode ends the tool
    designer.DoDrawObjectTypeChange();
    EXPECT_TRUE(edit->isChecked());
}

}  // namespace
