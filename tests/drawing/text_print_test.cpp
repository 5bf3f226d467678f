#include "tests/qt_printers.h"

#include "drawing/mc_canvas.h"
#include "drawing/mc_label.h"
#include "drawing/mc_memo.h"
#include "drawing/page_objects.h"
#include "drawing/page_sink.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/object_test_support.h"

#include <gtest/gtest.h>

namespace {

class TextPrintTest : public testing::Test {
protected:
    void SetUp() override
    {
        host.label.Style = stEllipse;
        host.label.Width = 60;
        host.label.Height = 40;
        host.label.HoleStyle = hsRectangle;
        host.label.Hole = {5, 6, 8, 4, 1, 1};
    }

    FakeHost host;
    RecordedPage page;
    TmcCanvas canvas{page};
};

// A text string records one text box at its place in the label cell, in
// hundredths, with the cell's label and hole clips and its own text style.
TEST_F(TextPrintTest, ALabelRecordsItsCaptionAsATextBoxInTheCell)
{
    TMCLabel label(host);
    label.SetCaption(QStringLiteral("받는 사람"));
    label.SetObjectBounds(10, 5, 31, 3.5L);
    label.SetAlignment(taCenter);
    label.SetWordWrapBase(2);
    label.SetRowDist(1.25L);
    label.SetPenWidth(0.5L);

    label.Print(canvas, 100, 50, 0.5L, 0.25L);
    ASSERT_EQ(page.objects.size(), 1u);
    const auto* box = dynamic_cast<const TmcTextBoxObject*>(page.objects[0].get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text, QStringLiteral("받는 사람"));
    EXPECT_EQ(QRect(box->Left, box->Top, box->Right - box->Left, box->Bottom - box->Top),
              QRect(11000, 5500, 3100, 350));
    EXPECT_EQ(box->Alignment, taCenter);
    EXPECT_EQ(box->WordWrapBase, 2);
    EXPECT_EQ(box->RowDist, 1.25L);
    EXPECT_EQ(box->Brush.Style, bsClear) << "a transparent label leaves the background";
    EXPECT_EQ(box->Font.Name, QStringLiteral("굴림"));
    EXPECT_EQ(box->LabelClip, (TmcClipRec{1, 99.5L, 49.75L, 160.5L, 90.25L, 0, 0}));
    EXPECT_EQ(box->HoleClip, (TmcClipRec{0, 105.5L, 56.25L, 112.5L, 59.75L, 1, 1}));
    EXPECT_EQ(canvas.PenWidth, 0.5L);
    EXPECT_EQ(canvas.Pen.Width, 2) << "0.5 mm at 96 ppi, whatever the zoom";
}

TEST_F(TextPrintTest, AnOpaqueLabelFillsWithItsColour)
{
    TMCLabel label(host);
    label.SetTransparent(false);
    label.SetColor(clYellow);
    label.Print(canvas, 0, 0, 0, 0);
    ASSERT_EQ(page.objects.size(), 1u);
    const auto* box = dynamic_cast<const TmcTextBoxObject*>(page.objects[0].get());
    EXPECT_EQ(box->Brush.Style, bsSolid);
    EXPECT_EQ(box->Brush.Color, clYellow);
}

TEST_F(TextPrintTest, NotesNeverPrint)
{
    TMCMemo memo(host);
    memo.Print(canvas, 0, 0, 0, 0);
    EXPECT_TRUE(page.objects.empty());
}

}  // namespace
