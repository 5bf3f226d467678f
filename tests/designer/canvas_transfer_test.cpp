// What one canvas hands to another: its sheet, and copies of its objects
// that leave the shared clipboard alone.

#include "tests/qt_printers.h"

#include "designer/canvas_transfer.h"
#include "designer/mc_designer.h"
#include "drawing/mc_label.h"

#include <gtest/gtest.h>

namespace {

// Gives many sheet fields distinct values, so the equality check after CopySheet notices any field
// that is lost on the way.
TmcSheetInfo WideLabels()
{
    TmcSheetInfo sheet;
    sheet.LabelName = QStringLiteral("W-4");
    sheet.LabelStyle = stEllipse;
    sheet.SheetCode = QStringLiteral("A4");
    sheet.SheetWidth = 200;
    sheet.SheetHeight = 120;
    sheet.LabelRows = 2;
    sheet.LabelCols = 4;
    sheet.LabelColor = 0x80FF80;
    sheet.PrintPosition = QPoint(1, 2);
    return sheet;
}

TEST(CanvasTransfer, TheSheetGoesOverTurnedColouredAndNamed)
{
    TmcDesigner from, to;
    // The 1 is the landscape flag that is read back through Landscape(). The three strings are the
    // maker, type and product names checked on `to`.
    from.PutSheet(WideLabels(), 1, QStringLiteral("Kestrin"), QStringLiteral("원형 라벨"), QStringLiteral("W-4"));
    // The brush colour differs from LabelColor in SheetInfo, so the check can tell the copied
    // brush apart from one rebuilt from the sheet's catalogue data.
    from.Sheet().SetBrush({0x4040FF, bsSolid});
    CopySheet(from, to);
    EXPECT_EQ(to.Design().SheetInfo, WideLabels());
    EXPECT_EQ(to.Landscape(), 1);
    EXPECT_EQ(to.Sheet().LabelWidthMM(), 30) << "turned: the 100 x 30 mm label lies on its side";
    EXPECT_EQ(to.Sheet().LabelHeightMM(), 100);
    EXPECT_EQ(to.Sheet().Style(), stEllipse);
    EXPECT_TRUE(to.Sheet().Visible());
    EXPECT_EQ(to.Sheet().Brush().Color, 0x4040FFu) << "the colour shown, not the catalogue's";
    EXPECT_EQ(to.Sheet().MakerName, QStringLiteral("Kestrin"));
    EXPECT_EQ(to.Sheet().TypeName, QStringLiteral("원형 라벨"));
    EXPECT_EQ(to.Sheet().ProductCode, QStringLiteral("W-4"));

    // A hidden sheet stays hidden.
    from.Sheet().SetVisible(false);
    // A second copy into the same target overwrites the visibility it set the first time.
    CopySheet(from, to);
    EXPECT_FALSE(to.Sheet().Visible());
}

TEST(CanvasTransfer, ObjectsGoOverAndTheClipboardKeepsItsContent)
{
    TmcDesigner from, to;
    QByteArray clipboard;
    // Both canvases write to one buffer, so any clipboard write during CopyAllObjects would show
    // as a change from `before`.
    from.ClipboardStream = to.ClipboardStream = &clipboard;
    // `to` already holds one selected label, and that label is on the clipboard. The two copies
    // are appended after it, which gives a count of 3 and indexes 1 and 2.
    auto& copied = dynamic_cast<TMCLabel&>(to.AttachObject(to.CreateObject(otLabel)));
    copied.SetCaption(QStringLiteral("복사한 글"));
    to.SelectObject(copied);
    to.CopyToClipboard();
    const QByteArray before = clipboard;

    for (const char* text : {"하나", "둘"}) {
        auto& label = dynamic_cast<TMCLabel&>(from.AttachObject(from.CreateObject(otLabel)));
        label.SetCaption(QString::fromUtf8(text));
        label.SetObjectBounds(5, 7, 20, 4);
    }
    // Cleared here so that a true Modified afterwards can only come from CopyAllObjects.
    to.SetModified(false);
    CopyAllObjects(from, to);
    ASSERT_EQ(to.GetObjectCount(), 3);
    EXPECT_EQ(dynamic_cast<const TMCLabel&>(to.Object(1)).Caption(), QStringLiteral("하나"));
    EXPECT_EQ(dynamic_cast<const TMCLabel&>(to.Object(2)).Caption(), QStringLiteral("둘"));
    EXPECT_EQ(to.Object(2).TopMM(), 7);
    EXPECT_EQ(to.Selection().size(), 1u) << "the copies are not selected";
    EXPECT_TRUE(to.Modified());
    // The source keeps both of its objects, because they are copied and not moved.
    EXPECT_EQ(from.GetObjectCount(), 2);
    EXPECT_EQ(clipboard, before);
}

}  // namespace
