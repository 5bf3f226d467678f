/*
 * Checks the gradient rectangle against rendered pixels. Each test sets properties on one object
 * placed at (10, 10) and renders it into a 60 x 30 image. It then reads colours or the extent of
 * matching pixels. The tests cover the defaults, how the band count and the direction spread the
 * colours, the frame, and the shape that Print records, which must redraw the same pixels. They
 * also cover the property dialog round trip and drawing at a thumbnail scale.
 */
#include "tests/qt_printers.h"
#include "drawing/mc_canvas.h"
#include "drawing/mc_grad_rect.h"
#include "drawing/page_device.h"
#include "drawing/shape_properties.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"
#include "tests/drawing/object_test_support.h"

#include <gtest/gtest.h>

namespace {

// A gradient at (10, 10), 40 x 10 pixels on a canvas at 96 ppi and zoom 100;
// its 1-pixel pen leaves the whole control to the bands.
class GradRectTest : public testing::Test {
protected:
    void SetUp() override { grad.SetBoundsRect(QRect(10, 10, 40, 10)); }

    // Renders afresh on each call, so every image reflects the properties set just before it.
    QImage canvas() const { return PaintedCanvas(grad, QSize(60, 30)); }

    FakeHost host;
    // Declared after host so that host is built before the object that takes it by reference.
    TMCGradRect grad{host};
};

TEST_F(GradRectTest, StartsBlackToWhiteInAHundredBands)
{
    EXPECT_EQ(grad.ObjectType(), otGradRect);
    EXPECT_EQ(grad.DisplayName(), QStringLiteral("그라데이션"));
    EXPECT_EQ(grad.Brush().Style, bsSolid);
    EXPECT_EQ(grad.StartColor(), clBlack);
    EXPECT_EQ(grad.EndColor(), clWhite);
    EXPECT_EQ(grad.Direction(), gdLeftToRight);
    EXPECT_EQ(grad.Precision(), 100);
    EXPECT_FALSE(grad.ShowFrame());
}

TEST_F(GradRectTest, MoreBandsThanPixelsGiveOneBandAPixel)
{
    const QImage image = canvas();
    for (int band = 0; band < 40; ++band) {
        // With 100 bands over 40 pixel columns, each column gets its own band, and the 0..255
        // range is spread over columns 0..39. For example, band 1 gives mulDiv(1, 255, 39), about
        // 6.54, which the check at column 11 reads as 7.
        const int level = platform::mulDiv(band, 255, 39);
        EXPECT_EQ(At(image, 10 + band, 15), QColor(level, level, level)) << "band " << band;
    }
    EXPECT_EQ(At(image, 11, 10), QColor(7, 7, 7));
    // The inked extent is one column short of the 40-pixel control because column 49 holds pure
    // white.
    EXPECT_EQ(Extent(image, IsInk), QRect(10, 10, 39, 10)) << "the last band is white";
}

TEST_F(GradRectTest, FewBandsAndReversedDirections)
{
    struct Case {
        const char* what;
        int precision;
        TGradDirection direction;
        QRect black;  // where the black lies
    };
    const Case cases[] = {
        {"one band is a plain fill of the start colour", 1, gdRightToLeft, QRect(10, 10, 40, 10)},
        {"two bands are two halves", 2, gdLeftToRight, QRect(10, 10, 20, 10)},
        {"right to left starts white on the left", 2, gdRightToLeft, QRect(30, 10, 20, 10)},
        {"bottom to top", 2, gdBottomToTop, QRect(10, 15, 40, 5)},
    };
    // Every case reuses the same object, so each one sets both precision and direction. With one
    // band the start colour fills everything whatever the direction. Bottom-to-top puts the black
    // half in rows 15..19.
    for (const Case& c : cases) {
        grad.SetPrecision(c.precision);
        grad.SetDirection(c.direction);
        const QImage image = canvas();
        EXPECT_EQ(Extent(image, Is(Qt::black)), c.black) << c.what;
    }
    // With full precision reversed, the first column (10) is white and the last column (49) is
    // black.
    grad.SetDirection(gdRightToLeft);
    grad.SetPrecision(100);
    const QImage image = canvas();
    EXPECT_EQ(At(image, 10, 15), QColor(Qt::white));
    EXPECT_EQ(At(image, 49, 15), QColor(Qt::black));
}

TEST_F(GradRectTest, AFrameIsDrawnInThePenOverTheBands)
{
    grad.SetPen({clRed, psSolid, pmCopy, 1});
    grad.SetShowFrame(true);
    const QImage image = canvas();
    EXPECT_EQ(At(image, 10, 15), QColor(Qt::red));
    EXPECT_EQ(At(image, 30, 19), QColor(Qt::red));
    // The one-pixel frame covers only the border, so column 11 keeps band 1's grey of 7.
    EXPECT_EQ(At(image, 11, 15), QColor(7, 7, 7));
    // The red pixels reach all four edges of the 40 x 10 bounds.
    EXPECT_EQ(Extent(image, Is(Qt::red)), QRect(10, 10, 40, 10));
}

// Screen and page fill with the same function: the recorded gradient
// shows the very same bands.
TEST_F(GradRectTest, PrintsAGradientThatDrawsTheSameBands)
{
    grad.SetStartColor(clBlue);
    grad.SetEndColor(clYellow);
    grad.SetPrecision(7);
    grad.SetDirection(gdRightToLeft);
    grad.SetShowFrame(true);
    // The page records the shapes that Print emits through the canvas. Only returns the single
    // shape of the given type, or null.
    RecordedPage page;
    TmcCanvas canvas(page);
    grad.Print(canvas, 0, 0, 0, 0);
    const auto* recorded = page.Only<TmcGradRectShape>();
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->StartColor, clBlue);
    EXPECT_EQ(recorded->EndColor, clYellow);
    EXPECT_EQ(recorded->Precision, 7);
    EXPECT_EQ(recorded->Direction, gdRightToLeft);
    EXPECT_TRUE(recorded->ShowFrame);

    // Redraws the recorded shape at 96 ppi on an image the size of the test canvas. The format
    // conversion makes the pixel-for-pixel comparison with the screen rendering meaningful.
    QImage printed = PageImage(96, 60, 30);
    QPainter painter(&printed);
    PageDevice device(painter, 96);
    recorded->Draw(device, nullptr);
    painter.end();
    EXPECT_EQ(printed, this->canvas().convertToFormat(printed.format()));
}

TEST_F(GradRectTest, TheGradientDialogEditsColoursBandsFrameAndDirection)
{
    GradientProperties shown;
    // The hook copies the properties it is shown and then overwrites them as if the user had
    // edited and accepted.
    ShapeDialogs::SetGradientDialog([&](GradientProperties& properties) {
        shown = properties;
        properties.StartColor = clRed;
        properties.EndColor = clBlue;
        properties.Precision = 12;
        properties.ShowFrame = true;
        properties.FrameColor = clGreen;
        properties.FrameWidthMM = 0.8L;
        properties.Direction = gdTopToBottom;
        return true;
    });
    // A just-drawn gradient returns true without calling the dialog, so shown keeps its default
    // empty caption.
    EXPECT_TRUE(grad.EditProperties(TEditMode::JustDrawn));
    EXPECT_TRUE(shown.Caption.isEmpty()) << "a new gradient opens no dialog";
    grad.SetPen({clMaroon, psSolid, pmCopy, 1});
    EXPECT_TRUE(grad.EditProperties(TEditMode::Edit));
    ShapeDialogs::SetGradientDialog(nullptr);

    EXPECT_EQ(shown.Caption, QStringLiteral("그라데이션 등록정보"));
    EXPECT_EQ(shown.StartColor, clBlack);
    EXPECT_EQ(shown.EndColor, clWhite);
    EXPECT_EQ(shown.Precision, 100);
    EXPECT_FALSE(shown.ShowFrame);
    // The frame colour offered comes from the current pen colour, and the width from the default
    // 0.2 mm pen.
    EXPECT_EQ(shown.FrameColor, clMaroon);
    EXPECT_EQ(shown.FrameWidthMM, 0.2L);
    EXPECT_EQ(shown.Direction, gdLeftToRight);

    EXPECT_EQ(grad.StartColor(), clRed);
    EXPECT_EQ(grad.EndColor(), clBlue);
    EXPECT_EQ(grad.Precision(), 12);
    EXPECT_TRUE(grad.ShowFrame());
    EXPECT_EQ(grad.Pen().Color, clGreen);
    EXPECT_EQ(grad.PenWidthMM(), 0.8L);
    // 0.8 mm at 96 ppi is 3.02 px, which becomes a 3-pixel pen.
    EXPECT_EQ(grad.Pen().Width, 3);
    EXPECT_EQ(grad.Direction(), gdTopToBottom);
    // Only the Edit call reports a modification, once and with true.
    EXPECT_EQ(host.modifiedCalls, std::vector<bool>{true});
}

TEST_F(GradRectTest, ThumbnailsLayTheBandsOverTheScaledBox)
{
    // Five, five, 20 and 10 mm at a DrawTo scale of 2 give the box (10, 10, 40, 20) in pixels, so
    // two bands leave the black left half 20 x 20.
    grad.SetObjectBounds(5, 5, 20, 10);
    grad.SetPrecision(2);
    QImage thumbnail = PageImage(96, 80, 40);
    QPainter painter(&thumbnail);
    grad.DrawTo(painter, 2);
    painter.end();
    EXPECT_EQ(Extent(thumbnail, Is(Qt::black)), QRect(10, 10, 20, 20));
    EXPECT_EQ(grad.Brush().Style, bsSolid);
}

}  // namespace
