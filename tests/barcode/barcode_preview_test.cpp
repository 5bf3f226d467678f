// The canvas's 1-D renderer: an object pushes its settings into the preview
// control and takes a picture. The pictures are played back and decoded, so
// a wrong size, a blank or a garbled symbol fails.

#include "barcode/barcode_preview.h"
#include "barcode/barcode_renderer.h"

#include "pattern_decoding.h"
#include "picture_checks.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <string>
#include <vector>

namespace {

using F = ZXing::BarcodeFormat;

// What a barcode object pushes before it takes its picture.
struct Pushed {
    TTypBarCode symbology;
    QByteArray data;
    bool showLabels = true;
    int angle = 0;
};

QPicture Render(TBarCodePreview& preview, const Pushed& object)
{
    TCustomEAN& control = preview.eaBarCode;
    control.SetTypBarCode(object.symbology);
    control.SetBarCode(object.data);
    control.SetShowLabels(object.showLabels);
    control.SetTransparent(false);
    control.SetBackgroundColor(clWhite);
    control.SetLinesColor(clBlack);
    control.SetAngle(object.angle);
    control.SetStartStopLines(true);
    return preview.Picture().Picture;
}

TEST(BarcodePreview, ControlAsTheDialogBuildsIt)
{
    TBarCodePreview preview;
    const TCustomEAN& control = preview.eaBarCode;
    EXPECT_EQ(control.TypBarCode(), bcEan13);
    EXPECT_EQ(control.BarCode(), "9771210107001");
    EXPECT_EQ(QSize(control.Width(), control.Height()), QSize(268, 129));
    EXPECT_TRUE(control.ShowLabels());
    EXPECT_FALSE(control.StartStopLines());
    EXPECT_TRUE(control.Ean13AddUp());
    EXPECT_FALSE(control.FontAutoSize());
    EXPECT_TRUE(control.Security());
    EXPECT_TRUE(control.AutoCheckDigit());
    EXPECT_FALSE(control.Transparent());
    EXPECT_EQ(control.Font, (TFont{QStringLiteral("Arial"), 16, clWindowText, 0}));
    for (const TBarcodeCaption* caption : {&control.Caption, &control.CaptionBottom}) {
        EXPECT_TRUE(caption->Visible);
        EXPECT_TRUE(caption->Text.isEmpty());
        EXPECT_FALSE(caption->AutoSize);
        EXPECT_EQ(caption->Alignment, taLeftJustify);
        EXPECT_EQ(caption->Font, (TFont{QStringLiteral("Arial"), 10, clWindowText, 0}));
    }
    EXPECT_EQ(control.HorzLines.LinesCount, 0);
    EXPECT_TRUE(control.LabelMask().isEmpty());
}

// One preview renders object after object, as a canvas does: each picture
// has the size its own data asks for and reads back as that data, and the
// settings no object pushes keep the dialog's values throughout.
TEST(BarcodePreview, EveryPictureHasItsSizeAndDecodesToItsData)
{
    struct Case {
        const char* name;
        Pushed object;
        QSize size;
        F format;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Code 128 of 21 characters", {bcCode128, "ABCDEFGHIJKLMNOPQRSTU"}, {654, 129}, F::Code128,
         "ABCDEFGHIJKLMNOPQRSTU"},
        {"Code 128 of 20 characters", {bcCode128, "ABCDEFGHIJKLMNOPQRST"}, {268, 129}, F::Code128,
         "ABCDEFGHIJKLMNOPQRST"},
        {"Code 128 of 21 digits", {bcCode128, "123456789012345678901"}, {654, 129}, F::Code128,
         "123456789012345678901"},
        {"UCC/EAN 128 of 21 characters", {bcEan128, "ABCDEFGHIJKLMNOPQRSTU"}, {654, 129}, F::Code128,
         "ABCDEFGHIJKLMNOPQRSTU"},
        {"UCC/EAN 128 of 20 characters", {bcEan128, "ABCDEFGHIJKLMNOPQRST"}, {268, 129}, F::Code128,
         "ABCDEFGHIJKLMNOPQRST"},
        {"Code 128 short after a long one", {bcCode128, "Kestrin"}, {268, 129}, F::Code128, "Kestrin"},
        {"EAN 13 without digits", {bcEan13, "9771210107001", false}, {268, 129}, F::EAN13, "9771210107001"},
        {"Code 39 turned a quarter", {bcCode39Standard, "MORVA", true, 90}, {268, 129}, F::Code39, "MORVA"},
    };
    TBarCodePreview preview;
    for (const Case& c : cases) {
        const QPicture picture = Render(preview, c.object);
        // The picture is the part of the control's size the symbol fills.
        const QSize frame = BarcodeSymbolFrame(preview.eaBarCode.Drawing(), c.size);
        EXPECT_EQ(picture.boundingRect(), QRect(QPoint(0, 0), frame)) << c.name;
        EXPECT_GT(frame.width() + frame.height(), (c.size.width() + c.size.height()) / 2) << c.name;
        EXPECT_EQ(QSize(preview.eaBarCode.Width(), preview.eaBarCode.Height()), c.size) << c.name;
        EXPECT_EQ(preview.eaBarCode.LastPaintError(), erOK) << c.name;
        EXPECT_EQ(DecodeImage(PlayPicture(picture, 3), c.format), c.expected) << c.name;
        EXPECT_TRUE(preview.eaBarCode.Security()) << c.name;
        EXPECT_TRUE(preview.eaBarCode.AutoCheckDigit()) << c.name;
        EXPECT_FALSE(preview.eaBarCode.FontAutoSize()) << c.name;
        EXPECT_TRUE(preview.eaBarCode.Caption.Text.isEmpty()) << c.name;
    }
}

// The dialog widens the control by its list text before the symbology
// changes; when the new sample equals the old data no change follows to
// narrow it again. A render must not inherit that width.
TEST(BarcodePreview, PictureSizeDoesNotDependOnAnEarlierWidth)
{
    TBarCodePreview preview;
    preview.eaBarCode.SetTypBarCode(bcCode39Full);  // sample "Kestrin", as Code 128's
    preview.eaBarCode.SetBounds(654, 129);
    preview.eaBarCode.SetTypBarCode(bcCode128);
    ASSERT_EQ(preview.eaBarCode.Width(), 654);
    EXPECT_EQ(preview.Picture().Picture.boundingRect().size(), BarcodeSymbolFrame(preview.eaBarCode.Drawing(), {268, 129}));
}

TEST(BarcodePreview, RenderingLeavesTheSystemClipboardAlone)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    clipboard->setText(QStringLiteral("the user's copy"));
    TBarCodePreview preview;
    for (const Pushed& object : {Pushed{bcCode128, "ABCDEFGHIJKLMNOPQRSTUV"}, Pushed{bcEan13, "977121010700"},
                                 Pushed{bcCode39Standard, "TOO LONG FOR THE PREVIEW OF 268 PIXELS"}})
        Render(preview, object);
    EXPECT_EQ(clipboard->text(), QStringLiteral("the user's copy"));
}

// The preview keeps its widths: data the width cannot hold is marked with
// the red hatch rather than squeezed.
TEST(BarcodePreview, DataTooLongForThePreviewShowsTheHatch)
{
    TBarCodePreview preview;
    const QPicture picture = Render(preview, {bcCode39Standard, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    EXPECT_EQ(picture.boundingRect().size(), QSize(268, 129));
    EXPECT_EQ(preview.eaBarCode.LastPaintError(), erSmallPaintBox);
    EXPECT_GT(RedPixels(PlayPicture(picture, 1)), 1000);
}

}  // namespace
