#include "tests/qt_printers.h"
#include "drawing/custom_page.h"
#include "drawing/preview_error.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"
#include "tests/support/scripted_messages.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TmcMargins, StartAsTheDefaultGuide)
{
    const TmcMargins margins;
    EXPECT_EQ(margins.Bottom.Value, 2500);
    EXPECT_EQ(margins.Left.Value, 1500);
    EXPECT_EQ(margins.Right.Value, 1500);
    EXPECT_EQ(margins.Top.Value, 2000);
    EXPECT_EQ(margins.Pen().Color, clSilver);
    EXPECT_EQ(margins.Pen().Style, psDot);
    EXPECT_TRUE(margins.Visible());
    EXPECT_EQ(margins.Page(), nullptr);
}

TEST(TmcCustomPage, LinksItsMarginsForItsLifeOnly)
{
    TmcMargins margins;
    {
        TmcCustomPage page(nullptr, &margins);
        EXPECT_EQ(margins.Page(), &page);
        EXPECT_EQ(page.Border(), 0);
        EXPECT_EQ(page.Shadow().Width(), 3);
        EXPECT_EQ(page.Shadow().Color(), clBlack);
        EXPECT_TRUE(page.Shadow().Visible());
        EXPECT_TRUE(page.Metafile().IsEmpty());
    }
    EXPECT_EQ(margins.Page(), nullptr);
}

// A 200 x 150 page image with a 20-pixel border, its shadow in red and its
// frame in black, as the preview shows it at 20 %.
class CustomPagePaintTest : public testing::Test {
protected:
    void SetUp() override
    {
        preview.zoom = 20;
        page = std::make_unique<TmcCustomPage>(&preview, &margins);
        page->resize(200, 150);
        page->SetBorder(20);
        page->SetBorderColor(clBlack);
        page->Shadow().SetColor(clRed);
    }

    QImage grab() const { return page->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    FakePreview preview;
    TmcMargins margins;
    std::unique_ptr<TmcCustomPage> page;
};

TEST_F(CustomPagePaintTest, FramesTheWhitePageInsideTheBorder)
{
    const QImage image = grab();
    // The page ends 3 pixels (the shadow) short of the control; its frame
    // runs from (20, 20) to one short of (200 - 3 - 20 - 1, 150 - 3 - 20 - 1).
    EXPECT_EQ(Extent(image, Is(Qt::black)), QRect(QPoint(20, 20), QPoint(175, 125)));
    EXPECT_EQ(At(image, 21, 21), QColor(Qt::white));
    EXPECT_EQ(At(image, 174, 124), QColor(Qt::white));
    EXPECT_NE(At(image, 19, 19), QColor(Qt::white)) << "the control's own background";
}

TEST_F(CustomPagePaintTest, CastsTheShadowAlongTheRightAndBottomEdges)
{
    const QImage image = grab();
    // Right strip: x 176 to 178 from y 24 down to 128; bottom strip: y 126 to
    // 128 from x 24 to 175.
    EXPECT_EQ(Extent(image, Is(Qt::red)), QRect(QPoint(24, 24), QPoint(178, 128)));
    EXPECT_EQ(At(image, 177, 24), QColor(Qt::red));
    EXPECT_EQ(At(image, 177, 23), At(image, 5, 5)) << "above the right strip";
    EXPECT_EQ(At(image, 24, 127), QColor(Qt::red));
    EXPECT_EQ(At(image, 23, 127), At(image, 5, 5)) << "left of the bottom strip";
    EXPECT_EQ(Count(image, QRect(24, 24, 152, 102), Is(Qt::red)), 0) << "nothing on the page";
}

TEST_F(CustomPagePaintTest, AnInvisibleOrEmptyShadowCastsNothingButKeepsItsRoom)
{
    page->Shadow().SetVisible(false);
    QImage image = grab();
    EXPECT_EQ(Count(image, image.rect(), Is(Qt::red)), 0);
    EXPECT_EQ(Extent(image, Is(Qt::black)), QRect(QPoint(20, 20), QPoint(175, 125)));

    page->Shadow().SetVisible(true);
    page->Shadow().SetWidth(0);
    image = grab();
    EXPECT_EQ(Count(image, image.rect(), Is(Qt::red)), 0);
    EXPECT_EQ(Extent(image, Is(Qt::black)), QRect(QPoint(20, 20), QPoint(178, 128)));
}

TEST_F(CustomPagePaintTest, DrawsTheMarginGuideAtThePreviewZoom)
{
    // At 20 %: left 15 mm = 57 px -> 11, top 20 mm = 76 -> 15, right 57 ->
    // 11, bottom 25 mm = 94 -> 19; 20 pixels in from the control's edges and
    // clear of the shadow: (31, 35) to one short of (166, 108).
    const QImage image = grab();
    const auto silver = Is(QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(Extent(image, silver), QRect(QPoint(31, 35), QPoint(165, 107)));
    // Dotted along the top.
    const int dots = Count(image, QRect(31, 35, 135, 1), silver);
    EXPECT_GT(dots, 135 / 4);
    EXPECT_LT(dots, 135);

    // At 100 % the guide's bottom (150 - 94 - 3 - 20 = 33) lies above its top
    // (76 + 20 = 96) on this small control; it is drawn between the two.
    preview.zoom = 100;
    EXPECT_EQ(Extent(grab(), silver), QRect(QPoint(77, 33), QPoint(119, 95)));
}

TEST_F(CustomPagePaintTest, HidesTheGuideWhenTheMarginsAreHiddenOrMissing)
{
    margins.SetVisible(false);
    EXPECT_EQ(Count(grab(), QRect(0, 0, 200, 150), Is(QColor(0xC0, 0xC0, 0xC0))), 0);

    TmcCustomPage bare(&preview, nullptr);
    bare.resize(200, 150);
    bare.SetBorder(20);
    const QImage image = bare.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Count(image, image.rect(), Is(QColor(0xC0, 0xC0, 0xC0))), 0);
}

TEST_F(CustomPagePaintTest, StretchesThePagePictureInsideTheFrame)
{
    TmcMetafile metafile;
    metafile.Width = 20;
    metafile.Height = 10;
    {
        QPainter recorder(&metafile.Picture);
        recorder.fillRect(QRect(0, 0, 10, 10), Qt::blue);
    }
    page->SetMetafile(metafile);
    EXPECT_FALSE(page->Metafile().IsEmpty());
    const QImage image = grab();
    // The picture spans 21..175 by 21..125, over the frame's right and
    // bottom lines: its left half is blue.
    EXPECT_EQ(Extent(image, Is(Qt::blue)), QRect(QPoint(21, 21), QPoint(98, 125)));
}

TEST(PreviewError, NamesTheSendersClassAboveTheMessage)
{
    ScriptedMessages messages;
    const TmcCustomPage sender(nullptr, nullptr);
    ShowPreviewError(sender, QStringLiteral("Page is out of range."));
    ASSERT_EQ(messages.Shown.size(), 1u);
    const ShownMessage& box = messages.Shown.front();
    // The text's carriage returns show as line breaks.
    EXPECT_EQ(box.Text, QStringLiteral("TmcCustomPage Error...\n\nPage is out of range."));
    EXPECT_EQ(box.Caption, QStringLiteral("Information"));
    EXPECT_EQ(box.Icon, MessageIcon::Information);
    EXPECT_EQ(box.Buttons, MessageButtons::Ok);
    EXPECT_EQ(PreviewErrorText(QObject(), QStringLiteral("x")), QStringLiteral("QObject Error...\r\rx"));
}

}  // namespace
