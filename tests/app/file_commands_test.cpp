/*
 * Checks that a design drawn through the designer view survives being saved and opened again. A
 * label is placed by one mouse click on the view and given a caption, and FileSave writes it to a
 * temporary folder. The first designer and window live in an inner scope, so they are destroyed
 * before a second designer with its own FileCommands opens the file. The reopened design must hold
 * the same single label, caption and bounds, the sample sheet's name and a visible sheet.
 */
#include "tests/qt_printers.h"

#include "app/file_commands.h"
#include "app/sample_sheet.h"
#include "designer/designer_view.h"
#include "designer/mc_designer.h"
#include "drawing/mc_label.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a user does: draw a text string, save, close, open the file again.
TEST(FileCommandsTest, ADrawnDesignSurvivesSaveAndReopen)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("라벨.dgn"));
    {
        TmcDesigner designer;
        QMainWindow window;
        auto* view = new DesignerView(designer, &window);
        window.setCentralWidget(view);
        FileCommands files(designer, window);
        ApplySampleSheet(designer);
        window.resize(600, 400);
        window.show();

        // With otLabel as the drawing type, a single left click places a label at the clicked
        // point, which is why its bounds later start at 30, 40.
        designer.DrawObjectType = otLabel;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
        auto& label = dynamic_cast<TMCLabel&>(designer.Object(0));
        label.SetCaption(QStringLiteral("보내는 사람"));
        files.DesignFileName = fileName;
        ASSERT_TRUE(files.FileSave());
        EXPECT_FALSE(designer.Modified());
    }

    TmcDesigner designer;
    QMainWindow window;
    FileCommands files(designer, window);
    ASSERT_TRUE(files.OpenDesign(fileName));
    EXPECT_EQ(files.DesignFileName, fileName);
    ASSERT_EQ(designer.GetObjectCount(), 1);
    auto& label = dynamic_cast<TMCLabel&>(designer.Object(0));
    EXPECT_EQ(label.Caption(), QStringLiteral("보내는 사람"));
    EXPECT_EQ(label.BoundsRect(), QRect(30, 40, 117, 13));
    EXPECT_EQ(designer.SheetInfo.LabelName, SampleSheet().LabelName);
    EXPECT_TRUE(designer.Sheet().Visible());
}

}  // namespace
