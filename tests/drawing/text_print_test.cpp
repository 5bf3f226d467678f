#include "tests/qt_printers.h"

#include "drawing/mc_canvas.h"
#include "drawing/mc_label.h"
#include "drawing/mc_memo.h"
#include "drawing/page_objects.h"
#include "drawing/page_sink.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/object_test_support.h"
#include "tests/support/pdf_pages.h"

#include "drawing/page_device.h"
#include "platform/font_substitution.h"

#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// Printed text reads back from a PDF exactly as typed, blanks and Korean
// included, in every face that stands in for a Windows font, whether the
// text is a plain line (text strings, word art) or wrapped in a box. Some
// of those faces map the control characters to their blank, which once
// made every printed blank read back as U+0001.
TEST(PrintedTextLayer, ReadsBackAsTypedInEveryStandInFace)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QStringList faces;
    for (const char* windows : {"굴림", "굴림체", "바탕", "Arial", "Times New Roman", "Courier New"})
        for (const QString& face : platform::fontStandIns(QString::fromUtf8(windows)))
            if (!faces.contains(face))
                faces << face;
    const QString typed = QStringLiteral("홍길동 귀하 서울 중구 세종대로 110 No. 7");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("text.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(300);
    QStringList expected;
    {
        QPainter painter(&printer);
        PageDevice device(painter, 300);
        std::int32_t top = 1000;
        for (const QString& face : faces) {
            TmcTextObject line;
            line.Font = TFont{face, 10};
            line.Brush.Style = bsClear;
            line.Text = typed;
            line.Left = 1000;
            line.Top = top;
            line.Draw(device, nullptr);
            TmcTextBoxObject box;
            box.Font = line.Font;
            box.Brush.Style = bsClear;
            box.Text = typed;
            box.Left = 1000;
            box.Top = top + 600;
            box.Right = 19000;
            box.Bottom = top + 1100;
            box.Alignment = taCenter;
            box.Draw(device, nullptr);
            expected << typed << typed;
            top += 1300;
        }
    }
    QStringList lines = PdfText(pdf).split(u'\n', Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("\f"));
    EXPECT_EQ(lines, expected) << faces.join(u',').toStdString();
}

}  // namespace
