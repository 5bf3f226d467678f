/*
 * Tests TmcPvLabel, the picture of a label sheet: how it fits the paper into the control and finds
 * the label under a point, how it draws holes, and, through a fixture bound to a per-label
 * TmcDesigner, how clicks, drags and the popup menu act on labels and their stored files. The
 * fixture sends mouse events straight to the picture at the centres of the cells from Geometry,
 * and records every AfterLabelChange. The last test checks the TfmPreviewLabel window's title, the
 * view size it gives the canvas and when it may close.
 */
#include "tests/support/scripted_messages.h"

#include "quillnotes/preview_label_window.h"
#include "quillnotes/pv_label.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LabelSheetGeometryTest, FitsThePaperAndFindsLabelsByPoint)
{
    TmcPvLabel picture;  // its default sheet: A4, 2 x 8
    struct Case {
        QSize control;
        QRect paper;
        long double scale;
    };
    // In these cases the paper gets 3 pixels less than the control each way: 213 x 300 fits 210 x
    // 297 at scale 1; 300 x 300 centres 210 in 297 at 43; 258 x 365 scales by 255/210, bound by
    // width, since 297 times that is about 361.
    const Case cases[] = {
        {{213, 300}, {0, 0, 210, 297}, 1.0L},
        {{300, 300}, {43, 0, 210, 297}, 1.0L},
        {{258, 365}, {0, 0, 255, 362}, 255 / 210.0L},
    };
    for (const Case& c : cases) {
        const LabelSheetGeometry geometry = LayOutLabelSheet(picture.SheetInfo, c.control);
        EXPECT_EQ(geometry.Paper, c.paper) << c.control.width();
        EXPECT_EQ(geometry.Scale, c.scale) << c.control.width();
    }
    // Geometry for the picture's own size: 16 cells for the 2 x 8 sheet.
    const LabelSheetGeometry geometry = picture.Geometry();
    ASSERT_EQ(geometry.Cells.size(), 16u);
    EXPECT_EQ(geometry.Cells[1].topLeft(), QPoint(106, 14));
    EXPECT_EQ(geometry.Cells[2].top(), 48);
    // Positions count from 1, so Cells[1] is label 2 and holds (110, 20); (2, 2) is on no label;
    // (10, 48) is on label 3's top, which label 1's bottom shares.
    const std::pair<QPoint, int> points[] = {
        {{110, 20}, 2}, {{10, 60}, 3}, {{2, 2}, -1}, {{10, 48}, 1},  // a shared edge goes to the earlier label
    };
    for (const auto& [point, position] : points)
        EXPECT_EQ(picture.LabelAtPoint(point), position) << point.x() << "," << point.y();
}

// Every label shows its hole in the label's outline colour, in its shape.
TEST(LabelSheetPictureTest, LabelsShowTheirHoles)
{
    // A 10 x 10 hole at (10, 10): (10, 15) is the middle of its left side, on an ellipse; (10, 12)
    // is on a rectangle's side; (10, 10), the box's corner, is off the ellipse.
    const struct {
        TmcHoleStyle Style;
        QPoint Edge;  // on the hole's outline, from the first cell's corner
        bool Drawn;
    } cases[] = {
        {hsEllipse, {10, 15}, true},
        {hsRectangle, {10, 12}, true},
        {hsNone, {10, 15}, false},
        {hsEllipse, {10, 10}, false},  // the ellipse leaves its box's corner
    };
    for (const auto& c : cases) {
        TmcPvLabel picture;
        picture.SheetInfo.SheetColor = clWhite;
        picture.SheetInfo.HoleStyle = c.Style;
        picture.SheetInfo.HoleLeft = 10;
        picture.SheetInfo.HoleTop = 10;
        picture.SheetInfo.HoleWidth = 10;
        picture.SheetInfo.HoleHeight = 10;
        // grab renders the widget into a pixmap without showing it.
        const QImage image = picture.grab().toImage();
        const QPoint at = picture.Geometry().Cells.front().topLeft() + c.Edge;
        EXPECT_EQ(image.pixelColor(at) == QColor(Qt::black), c.Drawn) << int(c.Style) << " " << c.Edge.y();
    }
}

// A per-label canvas on the 2 x 8 sheet with the picture bound to it.
class PvLabelTest : public testing::Test {
protected:
    // The design gets the picture's sheet before SetDesigner and SyncLabelSheet, so the picture
    // reads back the same sheet; thumbnails are on so stored labels get images, and label files go
    // to the temporary folder.
    void SetUp() override
    {
        designer.TempFolder = folder.path();
        TmcDesign& design = designer.Design();
        design.DocumentMode = TDocumentMode::PerLabel;
        design.ThumbnailsEnabled = true;
        design.SheetInfo = picture.SheetInfo;
        designer.Sheet().SetVisible(true);
        designer.SetLandscape(0);
        designer.SetLabelViewSize(210, 297);
        picture.SetDesigner(&designer);
        picture.SyncLabelSheet();
        connect();
    }
    void connect()
    {
        QObject::connect(&picture, &TmcPvLabel::AfterLabelChange, [this](int label) { changes.push_back(label); });
    }

    void draw(int position)
    {
        // Selecting first puts the rectangle on that label; its left edge equals the position, so
        // each label's content differs.
        picture.SelectLabel(position);
        TMCGraphic& object = designer.AttachObject(designer.CreateObject(otRect));
        object.SetObjectBounds(position, 2, 10, 5);
    }

    // The middle of a label; without label cells, where the first one was.
    QPoint centre(int position)
    {
        const std::vector<QRect> cells = picture.Geometry().Cells;
        // After Clear there are no cells, so clicks land where label 1 was.
        return cells.empty() ? QPoint(10, 20) : cells.at(static_cast<std::size_t>(position - 1)).center();
    }

    void mouse(QEvent::Type type, int position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        const QPointF at = centre(position);
        // A press or move holds the button and a release holds none; a move reports no button of
        // its own, as in a real drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, picture.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, modifiers);
        QApplication::sendEvent(&picture, &event);
    }
    void drag(int from, int to, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseMove, to, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, modifiers);
    }
    void rightClick(int position)
    {
        mouse(QEvent::MouseButtonPress, position, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, position, Qt::RightButton);
        // Tests read only MenuState, so the menu is hidden after each right click.
        picture.PopupMenu()->hide();
    }

    QByteArray bytesOf(int position)
    {
        QFile file(designer.LabelFileName(position));
        // An empty array for a missing file, so two labels never stored compare equal.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::vector<int> flags() const
    {
        std::vector<int> set;
        // Scans from 0 to 16 inclusive, so content on position 0 would show as well.
        for (int position = 0; position <= 16; ++position)
            if (designer.Design().HasContent(position))
                set.push_back(position);
        return set;
    }

    QTemporaryDir folder;
    ScriptedMessages messages;
    TmcDesigner designer;
    TmcPvLabel picture;
    std::vector<int> changes;
};

TEST_F(PvLabelTest, ClickingALabelShowsItOnTheCanvas)
{
    // Leaving label 1 for 4 stores 1 (its flag set, its thumbnail made), and the canvas shows the
    // empty label 4.
    draw(1);
    mouse(QEvent::MouseButtonPress, 4, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 4, Qt::LeftButton);
    EXPECT_EQ(designer.Design().CurrentLabel, 4);
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_EQ(flags(), (std::vector<int>{1}));
    EXPECT_FALSE(designer.Thumbnails().Image(1).isNull());
    EXPECT_EQ(changes.back(), 4);

    // Clear drops the sheet and reports -1; with no cells, the click below selects nothing.
    picture.Clear();
    EXPECT_EQ(changes.back(), -1);
    EXPECT_FALSE(picture.AcceptLabelChange());
    mouse(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 1, Qt::LeftButton);
    EXPECT_EQ(designer.Design().CurrentLabel, 4) << "clicks are ignored without a sheet";
}

TEST_F(PvLabelTest, DraggingMovesOrCopiesALabel)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool targetFull;
        std::deque<MessageAnswer> answers;
        std::vector<int> flags;
    };
    // A plain drag moves 1 to 5 and Ctrl copies it; onto a label with content, No keeps both
    // labels unchanged and Yes overwrites 5 and empties 1.
    const Case cases[] = {
        {Qt::NoModifier, false, {}, {5}},
        {Qt::ControlModifier, false, {}, {1, 5}},
        {Qt::NoModifier, true, {MessageAnswer::No}, {1, 5}},
        {Qt::NoModifier, true, {MessageAnswer::Yes}, {5}},
    };
    for (const Case& c : cases) {
        designer.ClearDesign();
        designer.Sheet().SetVisible(true);
        draw(1);
        if (c.targetFull)
            draw(5);  // drawn and not yet stored
        // The canvas shows label 2, neither end of the drag.
        picture.SelectLabel(2);
        designer.SetModified(false);
        const QByteArray source = bytesOf(1);
        const QByteArray target = bytesOf(5);
        messages.Shown.clear();
        messages.Answers = c.answers;
        drag(1, 5, c.modifiers);
        EXPECT_EQ(flags(), c.flags);
        EXPECT_EQ(messages.Shown.size(), c.answers.size());
        // Only a No leaves the target's bytes and the unmodified design as they were.
        const bool copied = c.answers.empty() || c.answers.front() == MessageAnswer::Yes;
        EXPECT_EQ(bytesOf(5), copied ? source : target);
        EXPECT_EQ(designer.Modified(), copied);
    }
    EXPECT_EQ(messages.Shown.front().Text,
              QStringLiteral("복사하고자 하는 위치에 편집내용이 있습니다.\n기존내용을 무시하고 덮어쓰시겠습니까?"));
}

TEST_F(PvLabelTest, PopUpMenuCutsCopiesPastesAndDeletes)
{
    draw(1);
    draw(3);
    rightClick(1);
    // MenuState differs for a label with content, an empty one, and an empty one once a copy is
    // marked.
    EXPECT_EQ(picture.MenuState, 13);
    rightClick(4);
    EXPECT_EQ(picture.MenuState, 0);
    // Setting ContextPosition marks which label the menu acts on.
    picture.ContextPosition = 3;
    picture.MarkCopy();
    rightClick(4);
    EXPECT_EQ(picture.MenuState, 2);

    // Cut 1, paste on 4 and again on 6: the second copies from 4.
    picture.ContextPosition = 1;
    picture.MarkCut();
    picture.ContextPosition = 4;
    picture.PasteLabel();
    picture.ContextPosition = 6;
    picture.PasteLabel();
    // The cut emptied 1, so 3 and both pastes remain.
    EXPECT_EQ(flags(), (std::vector<int>{3, 4, 6}));

    // Paste to all from 3: every position 3's bytes, 3's file intact.
    const QByteArray third = bytesOf(3);
    picture.ContextPosition = 3;
    picture.MarkCopy();
    // One Yes answers the confirmation before pasting everywhere.
    messages.Answers = {MessageAnswer::Yes};
    picture.PasteToAllLabels();
    for (int position = 1; position <= 16; ++position)
        EXPECT_EQ(bytesOf(position), third) << position;

    // Deleting the shown label empties it, keeps its file, marks the design.
    designer.SetModified(false);
    // Deletes the label currently on the canvas.
    picture.ContextPosition = designer.Design().CurrentLabel;
    messages.Answers = {MessageAnswer::Yes};
    picture.DeleteLabel();
    EXPECT_FALSE(designer.Design().HasContent(picture.ContextPosition));
    EXPECT_TRUE(QFile::exists(designer.LabelFileName(picture.ContextPosition)));
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_TRUE(designer.Modified());
}

TEST_F(PvLabelTest, WindowNamesTheSheetAndGivesTheCanvasItsViewSize)
{
    designer.Design().ProductCode = QStringLiteral("QS-3216");
    designer.SetLabelViewSize(100, 100);
    TfmPreviewLabel window(nullptr, designer);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("라벨용지 [A4, QS-3216]"));
    // The window replaces the 100 x 100 view size with 255 x 362 at 255/210, as in the last
    // geometry case.
    EXPECT_EQ(designer.Thumbnails().ViewSize, QSize(255, 362));
    EXPECT_EQ(designer.Thumbnails().Scale, 255 / 210.0L);

    // The window may close only while the main window's view command is on.
    bool enabled = false;
    // Closing is refused while the callback returns false.
    window.ViewCommandEnabled = [&] { return enabled; };
    window.show();
    EXPECT_FALSE(window.close());
    enabled = true;
    EXPECT_TRUE(window.close());

    // Hiding the sheet and syncing drops the bracketed sheet and product names from the title.
    designer.Sheet().SetVisible(false);
    window.PreviewLabel()->SyncLabelSheet();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("라벨용지"));
}

}  // namespace
