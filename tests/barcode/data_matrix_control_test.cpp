/*
 * Drives TDatamatrix through paintBarcode and Paint on gray QImage canvases. It then checks the
 * control's state flags, its reported right and bottom edges, sampled pixel colours, and what
 * DecodeImage reads back from the drawing. A null painter builds the symbol without drawing, which
 * clears rebuild and fills CalculatedFormat. A changed Code is encoded only once rebuild is set
 * again, and until then the previous symbol is painted.
 */
#include "barcode/data_matrix_control.h"

#include "pattern_decoding.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

namespace {

// Gray marks pixels the control never painted, so they can be told apart from its white background
// and its dark modules.
QImage Canvas(int width = 200, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// The decoder looks for symbols of a useful size in the picture, so a
// small symbol is read from the part of the canvas it was drawn in.
std::string Read(const QImage& image, const TDatamatrix& control)
{
    // Crops from the origin to the symbol's far edges plus one margin, so the quiet zone is kept
    // on every side. For example, offsets 5 and 7, margin 30 and a 10x10 symbol of 4-pixel modules
    // give CurrentX 75 and CurrentY 77, so the crop is 105 by 107.
    const QImage drawn = image.copy(0, 0, control.CurrentX() + control.Margin, control.CurrentY() + control.Margin);
    return DecodeImage(drawn, ZXing::BarcodeFormat::DataMatrix);
}

TEST(DatamatrixControl, StartsWithTheDefaultsAndBuildsTheDefaultText)
{
    TDatamatrix control;
    EXPECT_EQ(control.Encoding, E_ASCII);
    EXPECT_EQ(control.PreferredFormat, TFormat::Auto);
    EXPECT_EQ(control.CalculatedFormat(), TFormat::Auto);
    EXPECT_TRUE(control.rebuild);
    EXPECT_TRUE(control.Display.AutoFit);
    EXPECT_EQ(control.Display.Width, 200);

    // A null painter still builds the symbol: rebuild is cleared, and the default text takes
    // 26x26, the size its 40 ASCII codewords need.
    control.paintBarcode(nullptr);
    EXPECT_FALSE(control.rebuild);
    EXPECT_EQ(control.CalculatedFormat(), TFormat::C26X26);
}

TEST(DatamatrixControl, DrawsAtMarginAndOffsetAndReportsTheEdges)
{
    TDatamatrix control;
    control.Code = "123456";
    control.Display.offsetX = 5;
    control.Display.offsetY = 7;
    control.Display.BarColor = clBlue;
    QImage image = Canvas();
    QPainter painter(&image);
    control.paintBarcode(&painter);
    painter.end();

    // 10 x 10 modules of 4 pixels at margin 30 plus the offsets.
    EXPECT_EQ(control.CurrentX(), 4 * 10 + 30 + 5);
    EXPECT_EQ(control.CurrentY(), 4 * 10 + 30 + 7);
    // The background rectangle starts at the offsets (5,7), so (4,6) stays gray. Modules start at
    // offset plus margin, (35,37), and 35+5 falls inside the second 4-pixel module of the top
    // clock row.
    EXPECT_EQ(image.pixelColor(4, 6), QColor(Qt::gray));             // outside the offset rectangle
    EXPECT_EQ(image.pixelColor(5, 7), QColor(Qt::white));            // background from the offsets on
    EXPECT_EQ(image.pixelColor(35 + 1, 37 + 1), QColor(Qt::blue));   // finder column, top-left module
    EXPECT_EQ(image.pixelColor(35 + 5, 37 + 1), QColor(Qt::white));  // clock row alternates
    EXPECT_EQ(Read(image, control), "123456");
}

TEST(DatamatrixControl, ChangingCodeNeedsRebuild)
{
    TDatamatrix control;
    control.Code = "first";
    control.paintBarcode(nullptr);
    control.Code = "second";

    QImage stale = Canvas();
    QPainter stalePainter(&stale);
    control.paintBarcode(&stalePainter);
    stalePainter.end();
    // The old symbol is still drawn, because assigning Code alone does not cause re-encoding.
    EXPECT_EQ(Read(stale, control), "first");

    // Setting rebuild makes the next paint encode the current Code.
    control.rebuild = true;
    QImage fresh = Canvas();
    QPainter freshPainter(&fresh);
    control.paintBarcode(&freshPainter);
    freshPainter.end();
    EXPECT_EQ(Read(fresh, control), "second");
}

TEST(DatamatrixControl, OnScreenPaintingStretchesOrDrawsAtSize)
{
    for (const bool autoFit : {true, false}) {
        SCOPED_TRACE(autoFit);
        TDatamatrix control;
        control.Display.AutoFit = autoFit;
        // Non-ASCII text with automatic encodation; CodeText below must return the same string
        // that SetCodeText was given.
        control.SetCodeText(QStringLiteral("라벨 ABC"));
        control.Encoding = E_AUTO;
        control.rebuild = true;
        QImage image = Canvas();
        QPainter painter(&image);
        control.Paint(painter);
        painter.end();
        // A stretched symbol covers the canvas and is read whole; drawn at size, it is cropped
        // like in the other tests.
        const std::string read =
            autoFit ? DecodeImage(image, ZXing::BarcodeFormat::DataMatrix) : Read(image, control);
        EXPECT_FALSE(read.empty());
        // Stretched, the symbol's last module row reaches far past its own
        // drawn size; at size, the area below it stays background.
        const int bottom = control.CurrentY();
        EXPECT_EQ(image.pixelColor(100, bottom + 10) == QColor(Qt::white), !autoFit);
        EXPECT_EQ(control.CodeText(), QStringLiteral("라벨 ABC"));
    }
}

TEST(DatamatrixControl, BadDataDrawsOnlyTheBackground)
{
    struct Case {
        const char* name;
        QByteArray code;
        TEncoding encoding;
    };
    // Empty data, 3200 bytes (more than the 1558 codewords the largest symbol holds), and a zero
    // byte given as a raw codeword with E_NONE each fail to build.
    const Case cases[] = {
        {"empty", "", E_ASCII},
        {"too long", QByteArray(3200, 'x'), E_ASCII},
        {"raw zero codeword", QByteArray("ab\0c", 4), E_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDatamatrix control;
        control.Code = c.code;
        control.Encoding = c.encoding;
        QImage image = Canvas();
        QPainter painter(&image);
        control.paintBarcode(&painter);
        painter.end();
        EXPECT_FALSE(control.SymbolBuilt());
        EXPECT_EQ(control.CalculatedFormat(), TFormat::Auto);
        // Every seventh pixel in both directions must be white, so the background is painted over
        // the canvas even though no symbol exists.
        for (int y = 0; y < 200; y += 7)
            for (int x = 0; x < 200; x += 7)
                ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
}

TEST(DatamatrixControl, RawCodewordsWithinRangeBuild)
{
    TDatamatrix control;
    // Bytes 1, 255 and 0x42 are all accepted as raw codewords, and three codewords exactly fill a
    // 10x10.
    control.Code = "\x01\xff\x42";
    control.Encoding = E_NONE;
    control.paintBarcode(nullptr);
    EXPECT_TRUE(control.SymbolBuilt());
    EXPECT_EQ(control.CalculatedFormat(), TFormat::C10X10);
}

} // namespace
