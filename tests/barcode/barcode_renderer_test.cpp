/*
 * Tests the renderer on its own: DrawBarcode paints a BarcodeDrawing (symbology, module pattern,
 * text, fonts, colours, angle, captions) into a box on a QPainter and reports a
 * BarcodePaintResult. Most tests paint into a filled QImage through RenderInto and then judge the
 * pixels: zxing decoding, counts of dark runs along a row, dark pixels in an area, or exact colour
 * counts. The rest check the sizing helpers BarcodePictureSize and BarcodeSymbolFrame, the
 * QPicture from BarcodePicture, and export through SaveBarcodeImage compared against BarcodeImage.
 * All row numbers assume a 129-pixel box painted as 128 rows, because the box is centred with even
 * half-heights.
 */
#include "barcode/barcode_renderer.h"

#include "barcode/ean_upc_encoders.h"
#include "barcode/other_encoders.h"
#include "pattern_decoding.h"
#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImageReader>
#include <QTemporaryDir>

#include <string>

namespace {

// Default fill for rendered images, so pixels the renderer leaves untouched read as white and not
// dark.
constexpr QRgb White = 0xFFFFFFFF;

// The pattern is encoded with the labels flag because it changes the pattern's length: the tests
// below find 95 modules without digits and 103 with them.
BarcodeDrawing Ean13Drawing(bool showLabels)
{
    BarcodeDrawing d;
    d.Symbology = bcEan13;
    d.Pattern = EncodeEan13("9771210107001", showLabels);
    d.Text = QStringLiteral("9771210107001");
    d.ShowLabels = showLabels;
    d.Font.Size = 10;
    d.Font.Color = clBlack;
    return d;
}

// Only the colour is set on the font, so the size stays at BarcodeDrawing's default unless a test
// sets it.
BarcodeDrawing Drawing(TTypBarCode symbology, const ModulePattern& pattern, const QString& text)
{
    BarcodeDrawing d;
    d.Symbology = symbology;
    d.Pattern = pattern;
    d.Text = text;
    d.Font.Color = clBlack;
    return d;
}

// A white image with the symbol in `box`, so that zxing finds quiet zones
// on every side.
QImage RenderInto(const BarcodeDrawing& d, QSize imageSize, const QRect& box,
                  BarcodePaintResult* result = nullptr, bool onPrinter = false, QRgb fill = White)
{
    // RGB32 keeps alpha at 255, so pixel() compares exactly with qRgb values in the checks below.
    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    // The result is taken before painter.end(), and the painter is ended before the image is
    // returned so that all painting has reached it.
    const BarcodePaintResult r = DrawBarcode(painter, box, d, onPrinter);
    painter.end();
    if (result)
        *result = r;
    return image;
}

bool IsDark(QRgb pixel)
{
    // Mid-grey splits anti-aliased edge pixels between dark and light, so counts stay stable.
    return qGray(pixel) < 128;
}

// Dark runs along one row, from x0 to x1 (exclusive).
int DarkRuns(const QImage& image, int y, int x0, int x1)
{
    // Counts changes from light to dark, so a row reading light, dark, dark, light, dark gives 2
    // runs and a run touching x0 counts too.
    int runs = 0;
    bool inRun = false;
    for (int x = x0; x < x1; ++x) {
        const bool dark = IsDark(image.pixel(x, y));
        if (dark && !inRun)
            ++runs;
        inRun = dark;
    }
    return runs;
}

int DarkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // QRect's right() and bottom() are inclusive, hence the <= bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += IsDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The digit line's height as the renderer measures it on this device.
int TextHeight(const BarcodeDrawing& d, const QImage& device)
{
    // The metrics are bound to the image, so the height follows that device's logical DPI and not
    // the screen's.
    return QFontMetrics(platform::toQFont(d.Font, d.Font.Size, device.logicalDpiY()), &device).height();
}

// One symbol to decode at each quarter turn; width is the box's long side, which becomes its
// height when turned.
struct DecodeCase {
    const char* name;
    BarcodeDrawing drawing;
    ZXing::BarcodeFormat format;
    std::string scanned;
    int width;  // box width at 0 degrees
};

TEST(BarcodeRendererTest, RenderedSymbolsDecodeAtEveryQuarterTurn)
{
    using ZXing::BarcodeFormat;
    BarcodeDrawing ean13NoLabels = Ean13Drawing(false);
    BarcodeDrawing code39 = Drawing(bcCode39Standard, EncodeCode39("CODE39"), QStringLiteral("CODE39"));
    BarcodeDrawing code128 = Drawing(bcCode128, EncodeCode128("Hello128", bcCode128), QStringLiteral("Hello128"));
    BarcodeDrawing upca = Drawing(bcUPCA, EncodeUpcA("036000291452", true), QStringLiteral("036000291452"));
    BarcodeDrawing ean8 = Drawing(bcEan8, EncodeEan8("96385074"), QStringLiteral("96385074"));
    // The two EAN 13 widths with digits test the picture width and a width of 3 pixels per module
    // of the 103-module pattern.
    const DecodeCase cases[] = {
        {"EAN 13 with digits, picture width", Ean13Drawing(true), BarcodeFormat::EAN13, "9771210107001", 268},
        {"EAN 13 with digits, 3 px modules", Ean13Drawing(true), BarcodeFormat::EAN13, "9771210107001", 309},
        {"EAN 13 without digits", ean13NoLabels, BarcodeFormat::EAN13, "9771210107001", 268},
        {"Code 39", code39, BarcodeFormat::Code39, "CODE39", 268},
        {"Code 128", code128, BarcodeFormat::Code128, "Hello128", 268},
        {"UPC-A", upca, BarcodeFormat::UPCA, "036000291452", 268},
        {"EAN 8", ean8, BarcodeFormat::EAN8, "96385074", 268},
    };
    for (const DecodeCase& c : cases) {
        for (const int degrees : {0, 90, 180, 270}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(degrees));
            BarcodeDrawing d = c.drawing;
            d.Angle = degrees;
            const bool upright = degrees % 180 == 0;
            // For 90 and 270 degrees the box is swapped, so the bars still run along its long
            // side.
            const QSize box = upright ? QSize(c.width, 129) : QSize(129, c.width);
            BarcodePaintResult result{};
            // The 40-pixel margin on each side gives zxing white quiet zones around the box.
            const QImage image = RenderInto(d, box + QSize(80, 80), QRect(QPoint(40, 40), box), &result);
            EXPECT_EQ(result, BarcodePaintResult::Ok);
            EXPECT_EQ(DecodeImage(image, c.format), c.scanned);
        }
    }
}

// A quarter turn of the drawing lands on exactly the pixels of the upright
// drawing turned afterwards.
TEST(BarcodeRendererTest, QuarterTurnsMatchTurnedUprightSymbol)
{
    BarcodeDrawing d = Ean13Drawing(false);
    const QImage upright = RenderInto(d, QSize(268, 129), QRect(0, 0, 268, 129));
    for (const int degrees : {90, 180, 270}) {
        SCOPED_TRACE(degrees);
        d.Angle = degrees;
        // Quarter turns need an image of swapped sides; a half turn keeps the upright shape.
        const QSize size = degrees == 180 ? QSize(268, 129) : QSize(129, 268);
        const QImage turned = RenderInto(d, size, QRect(QPoint(0, 0), size));
        // The symbol's box is 268 x 128 (even half-heights about the centre),
        // so compare the painted area only.
        const QImage expected = upright.copy(0, 0, 268, 128).transformed(QTransform().rotate(-degrees));
        const QRect painted = degrees == 180 ? QRect(0, 0, 268, 128) : QRect(0, 0, 128, 268);
        // Exact pixel equality: bars must land on the same pixels, not only in roughly the same
        // place.
        EXPECT_EQ(turned.copy(painted), expected);
    }
}

// Digits turn with the bars: they stay in the same place relative to the
// symbol. Glyph edges may be smoothed differently once turned, so a few
// pixels may differ (about 65 here); text turned the wrong way differs in
// about 450.
TEST(BarcodeRendererTest, DigitsTurnWithTheSymbol)
{
    BarcodeDrawing d = Ean13Drawing(true);
    // A larger font gives the digits enough pixels for a wrong orientation to show well above the
    // threshold.
    d.Font.Size = 12;
    const QImage upright = RenderInto(d, QSize(268, 129), QRect(0, 0, 268, 129));
    for (const int degrees : {90, 180, 270}) {
        SCOPED_TRACE(degrees);
        d.Angle = degrees;
        const QSize size = degrees == 180 ? QSize(268, 129) : QSize(129, 268);
        const QImage turned = RenderInto(d, size, QRect(QPoint(0, 0), size));
        const QImage expected = upright.copy(0, 0, 268, 128).transformed(QTransform().rotate(-degrees));
        const QImage actual = turned.copy(degrees == 180 ? QRect(0, 0, 268, 128) : QRect(0, 0, 128, 268));
        ASSERT_EQ(actual.size(), expected.size());
        int different = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                different += IsDark(actual.pixel(x, y)) != IsDark(expected.pixel(x, y)) ? 1 : 0;
        // 150 lies between the roughly 65 pixels of smoothing and the roughly 450 of wrongly
        // turned text.
        EXPECT_LT(different, 150);
    }
}

// With an automatic size the six digits of the left group are fitted to 90 %
// of its width, whatever the font size given, and the data bars end where
// the fitted digit line begins.
TEST(BarcodeRendererTest, FontAutoSizeFitsTheDigitsToTheirGroup)
{
    // Sizes far below and far above the fitted size must both end at the same fitted digit line.
    for (const int points : {6, 10, 40}) {
        SCOPED_TRACE(points);
        BarcodeDrawing d = Ean13Drawing(true);
        d.Font.Size = points;
        d.FontAutoSize = true;
        // Two pixels per module, so pattern positions convert to pixel offsets by doubling.
        const int width = 2 * d.Pattern.Length();  // 2 pixels per module
        const QImage image = RenderInto(d, QSize(width, 129), QRect(0, 0, width, 129));
        // The pattern values are taken less one and doubled to give pixel offsets; p2 - p1 is the
        // span the six digits must fill.
        const int p1 = 2 * (d.Pattern.P(1) - 1);
        const int p2 = 2 * (d.Pattern.P(2) - 1);
        const QFont given = platform::toQFont(d.Font, points, image.logicalDpiY());
        const int advance = QFontMetrics(given, &image).horizontalAdvance(QStringLiteral("771210"));
        BarcodeDrawing fitted = d;
        // Scales the given size by 90 % of the span over the digits' advance and truncates; for
        // example 10 points, a 60-pixel advance and an 84-pixel span give 10 x 0.9 x 84 / 60 =
        // 12.6, so 12 points.
        fitted.Font.Size = static_cast<int>(points * 0.9 * (p2 - p1) / advance);
        const int h = TextHeight(fitted, image);
        // A data bar: the left group's first bar module.
        const int module = static_cast<int>(d.Pattern.Modules.indexOf('1', d.Pattern.P(1) - 1));
        ASSERT_GE(module, 0);
        const int x = 2 * module;
        // Row 128 is the box's last painted row, so 128 - h is the top of the digit line: the bar
        // is still dark just above it and gone just inside it.
        EXPECT_TRUE(IsDark(image.pixel(x, 128 - h - 1)));
        EXPECT_FALSE(IsDark(image.pixel(x, 128 - h + 1)));
    }
}

TEST(BarcodeRendererTest, GuardBarsReachBelowDataBarsOnlyWithStartStopLines)
{
    struct Case {
        bool showLabels;
        bool startStopLines;
        int runsOnLastRow;
    };
    // EAN 13 has 30 bars, six of them in the three guard patterns.
    const Case cases[] = {{true, true, 6}, {true, false, 0}, {false, true, 30}, {false, false, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "labels " << c.showLabels << " guards " << c.startStopLines);
        BarcodeDrawing d = Ean13Drawing(c.showLabels);
        d.StartStopLines = c.startStopLines;
        const QImage image = RenderInto(d, QSize(268, 129), QRect(0, 0, 268, 129));
        // Row 0 crosses every bar of the symbol whatever the flags.
        EXPECT_EQ(DarkRuns(image, 0, 0, 268), 30);
        // Row 127 is the last painted row: only guards reach it with digits and start-stop lines,
        // and every bar reaches it without digits.
        EXPECT_EQ(DarkRuns(image, 127, 0, 268), c.runsOnLastRow);
    }
}

TEST(BarcodeRendererTest, BarLengthsBySymbology)
{
    struct Case {
        const char* name;
        BarcodeDrawing drawing;
        int rowFromBottom;  // 1 = last row of the box
        int runs;
    };
    BarcodeDrawing upca = Drawing(bcUPCA, EncodeUpcA("036000291452", true), QStringLiteral("036000291452"));
    upca.Font.Size = 10;
    // With the text cleared nothing covers the bottom rows, so the probe sees only bars.
    BarcodeDrawing upcaBarsOnly = upca;  // no digits in the way of the probe
    upcaBarsOnly.Text.clear();
    // A one-pixel image serves only as a device for font metrics at its DPI.
    QImage probe(1, 1, QImage::Format_RGB32);
    const int h = TextHeight(upca, probe);
    // Half the digit line rounded half to even; a height of 15 gives 7.5 and so 8.
    const int halfH = platform::roundHalfEvenToInt(h / 2.0);
    BarcodeDrawing postnet = Drawing(bcPostNet, EncodePostNet("12345"), QStringLiteral("12345"));
    BarcodeDrawing itf = Drawing(bcITF, EncodeInterleaved("12345678"), QStringLiteral("12345678"));
    // No digits, so no text band sits at the bottom and the lower bearer reaches the last row.
    itf.ShowLabels = false;
    const Case cases[] = {
        // UPC guards (with the bars of the first and last digit: 6 + 2 + 2)
        // stop half a digit line above the bottom.
        {"UPC-A guards end half a line up", upcaBarsOnly, halfH + 1, 10},
        {"UPC-A guards end half a line up", upcaBarsOnly, halfH, 0},
        {"UPC-A nothing on the last row", upca, 1, 0},
        // Frame bars and two of every five bars are tall: 2 + 6 x 2.
        {"PostNet all bars reach the bottom", postnet, 1, 32},
        {"PostNet tall bars", postnet, 128, 14},
        // The top bearer joins every bar into one run.
        {"ITF bearer on the first row", itf, 128, 1},
        {"ITF bearer on the last row", itf, 1, 1},
        // Four digit pairs of five bars, two start and two stop bars.
        {"ITF bars between the bearers", itf, 64, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = RenderInto(c.drawing, QSize(268, 129), QRect(0, 0, 268, 129));
        // rowFromBottom 1 maps to row 127 and 128 to row 0.
        EXPECT_EQ(DarkRuns(image, 128 - c.rowFromBottom, 0, 268), c.runs);
    }
}

TEST(BarcodeRendererTest, DigitsStandInTheTextBandBelowTheBars)
{
    for (const bool withText : {true, false}) {
        SCOPED_TRACE(withText);
        BarcodeDrawing d = Ean13Drawing(true);
        if (!withText)
            d.Text.clear();
        const QImage image = RenderInto(d, QSize(268, 129), QRect(0, 0, 268, 129));
        const int h = TextHeight(d, image);
        // A line of at least five pixels keeps the two probe areas tall enough for the thresholds
        // below.
        ASSERT_GT(h, 4);
        // The leading digit sits left of the guards, in the room the eight
        // blank modules leave (8 of 103 modules: 20 pixels).
        const QRect leadingDigit(0, 128 - h, 18, h);
        // Between left and centre guard, where the data bars end above the band.
        const QRect leftGroup(40, 128 - h, 80, h);
        // A handful of dark pixels is enough to tell drawn digits from a blank band.
        EXPECT_EQ(DarkPixels(image, leadingDigit) > 5, withText);
        EXPECT_EQ(DarkPixels(image, leftGroup) > 20, withText);
        // Row just above the band: every bar still there.
        EXPECT_EQ(DarkRuns(image, 128 - h - 1, 0, 268), 30);
    }
}

TEST(BarcodeRendererTest, SupplementBarsStartLowerWithAddUp)
{
    BarcodeDrawing d = Ean13Drawing(true);
    // The space separates the main data from the two-digit add-on "12".
    d.Pattern = EncodeEan13("9771210107001 12", true);
    d.Text = QStringLiteral("9771210107001 12");
    // The first 'X' in the modules is taken as where the supplement starts; it must exist and not
    // be at 0.
    const int markerModule = static_cast<int>(d.Pattern.Modules.indexOf('X'));
    ASSERT_GT(markerModule, 0);
    // The box is exactly two pixels per module, so module numbers map to x by doubling.
    const int width = 2 * d.Pattern.Length();  // 2 pixels per module exactly
    const int supplementX = 2 * markerModule;
    for (const bool addUp : {true, false}) {
        SCOPED_TRACE(addUp);
        d.Ean13AddUp = addUp;
        const QImage image = RenderInto(d, QSize(width, 129), QRect(0, 0, width, 129));
        const int h = TextHeight(d, image);
        // Top row: the main symbol always; the supplement's bars only without add-up.
        EXPECT_EQ(DarkRuns(image, 0, 0, supplementX), 30);
        // The two-digit add-on has seven bars.
        EXPECT_EQ(DarkRuns(image, 0, supplementX, width), addUp ? 0 : 7);
        // Row h + 1 lies below a digit line's height from the top, where the supplement's bars are
        // present in both modes.
        EXPECT_EQ(DarkRuns(image, h + 1, supplementX, width), 7);
        // The supplement's digits stand above its bars with add-up, else on
        // the digit line.
        if (addUp) {
            EXPECT_GT(DarkPixels(image, QRect(supplementX, 0, width - supplementX, h)), 5);
        }
        // With add-up the supplement's digits are above, so its part of the bottom band must be
        // blank.
        EXPECT_EQ(DarkPixels(image, QRect(supplementX, 128 - h, width - supplementX, h)) > 0, !addUp);
    }
}

TEST(BarcodeRendererTest, ModuleScaling)
{
    struct Case {
        const char* name;
        bool security;
        int boxWidth;
        int usedWidth;
    };
    // 95 modules in 190 pixels is exactly two per module; in 200 pixels security keeps two whole
    // pixels each and leaves 10 pixels of background, and without security the modules are
    // stretched.
    const Case cases[] = {
        {"stretched to exactly two pixels", false, 190, 190},
        {"whole pixels, rest stays background", true, 200, 190},
        {"whole pixels in an exact box", true, 190, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarcodeDrawing d = Ean13Drawing(false);
        ASSERT_EQ(d.Pattern.Length(), 95);
        d.Security = c.security;
        const QImage image = RenderInto(d, QSize(c.boxWidth, 60), QRect(0, 0, c.boxWidth, 60));
        for (int x = 0; x < c.boxWidth; ++x) {
            // Pixel x belongs to module x / 2; anything past the used width must stay background.
            const bool bar = x < c.usedWidth && d.Pattern.Modules.at(x / 2) != '0';
            ASSERT_EQ(IsDark(image.pixel(x, 10)), bar) << "x = " << x;
        }
    }
}

TEST(BarcodeRendererTest, StretchingSpreadsTheRemainderOverTheModules)
{
    BarcodeDrawing d = Drawing(bcCode39Standard, EncodeCode39("A"), QStringLiteral("A"));
    d.ShowLabels = false;
    const int n = d.Pattern.Length();
    // An even width: the box is centred with half-widths, so an odd width
    // loses a pixel.
    const int w = (2 * n + n / 2 + 1) / 2 * 2;
    ASSERT_NE(w % n, 0);
    const QImage image = RenderInto(d, QSize(w, 40), QRect(0, 0, w, 40));
    // Module i covers pixels ceil((i - 1) w / n) .. ceil(i w / n) - 1.
    for (int i = 1; i <= n; ++i) {
        // Integer ceilings; with 50 modules in 126 pixels module 1 covers x = 0 to 2, since (126 +
        // 49) / 50 = 3.
        const int first = ((i - 1) * w + n - 1) / n;
        const int end = (i * w + n - 1) / n;
        for (int x = first; x < end; ++x)
            ASSERT_EQ(IsDark(image.pixel(x, 5)), d.Pattern.Modules.at(i - 1) != '0') << "module " << i;
    }
}

TEST(BarcodeRendererTest, FailuresShowAHatchOnScreenAndNothingOnPaper)
{
    struct Case {
        const char* name;
        BarcodeDrawing drawing;
        int boxWidth;
        BarcodePaintResult expected;
    };
    BarcodeDrawing invalid = Ean13Drawing(false);
    // An empty pattern with the text kept stands for data the symbology cannot encode.
    invalid.Pattern = ModulePattern{};
    BarcodeDrawing empty = invalid;
    // Clearing the text as well gives the empty case.
    empty.Text.clear();
    const Case cases[] = {
        {"95 modules in 94 pixels", Ean13Drawing(false), 94, BarcodePaintResult::SmallPaintBox},
        {"with digits 103 modules in 102 pixels", Ean13Drawing(true), 102, BarcodePaintResult::SmallPaintBox},
        {"no pattern for the data", invalid, 200, BarcodePaintResult::InvalidData},
        {"no data", empty, 200, BarcodePaintResult::Empty},
    };
    const QRgb red = qRgb(255, 0, 0);
    for (const Case& c : cases) {
        for (const bool onPrinter : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (onPrinter ? " printer" : " screen"));
            BarcodePaintResult result{};
            const QImage image = RenderInto(c.drawing, QSize(c.boxWidth, 50), QRect(0, 0, c.boxWidth, 50), &result,
                                            onPrinter, qRgb(0, 128, 0));
            EXPECT_EQ(result, c.expected);
            // Only the screen shows the hatch, and never for empty data; on paper nothing is
            // drawn.
            const bool hatch = !onPrinter && c.expected != BarcodePaintResult::Empty;
            EXPECT_EQ(CountColour(image, red) > 0, hatch);
            // Without a hatch every pixel must still be green, so the box is left untouched.
            EXPECT_EQ(CountColour(image, qRgb(0, 128, 0)) == c.boxWidth * 50, !hatch);
        }
    }
}

TEST(BarcodeRendererTest, ColoursAndTransparency)
{
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        BarcodeDrawing d = Ean13Drawing(false);
        d.LinesColor = clBlue;
        d.BackgroundColor = clYellow;
        d.Transparent = transparent;
        const QRgb under = qRgb(0, 128, 0);
        const QImage image = RenderInto(d, QSize(190, 40), QRect(0, 0, 190, 40), nullptr, false, under);
        // Module 1 is a bar, module 4 a space (EAN 13 starts "101").
        EXPECT_EQ(image.pixel(0, 5), qRgb(0, 0, 255));
        // Spaces show the image beneath when transparent and the yellow background otherwise.
        EXPECT_EQ(image.pixel(2, 5), transparent ? under : qRgb(255, 255, 0));
    }
}

TEST(BarcodeRendererTest, CaptionsTakeTheirBandsOffTheSymbol)
{
    BarcodeDrawing d = Ean13Drawing(false);
    d.UpperCaption.Visible = true;
    // Mixed Hangul and Latin text checks that the caption draws with glyphs beyond ASCII.
    d.UpperCaption.Text = QStringLiteral("상품 WWW");
    d.UpperCaption.Font.Color = clRed;
    d.UpperCaption.Alignment = BarcodeCaptionDrawing::Center;
    d.LowerCaption = d.UpperCaption;
    d.LowerCaption.Font.Color = clBlue;
    const QImage image = RenderInto(d, QSize(190, 129), QRect(0, 0, 190, 129));
    // Each caption's band is its font's pixel size times 1.2, rounded half to even.
    const int band = static_cast<int>(
        platform::roundHalfEven(platform::fontPixelSize(d.UpperCaption.Font.Size, image.logicalDpiY()) * 1.2));
    // The bars begin on the first row below the upper band.
    const int barsTop = band + 1;
    const int barsBottom = 128 - band;  // exclusive
    // The first module is a bar: it runs exactly between the two bands.
    EXPECT_EQ(image.pixel(0, barsTop - 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, barsTop), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, barsBottom - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, barsBottom), qRgb(255, 255, 255));
    // Each caption is written in its colour inside its band.
    int redAbove = 0, blueBelow = 0, misplaced = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            const bool reddish = colour.red() > 160 && colour.green() < 100 && colour.blue() < 100;
            const bool bluish = colour.blue() > 160 && colour.red() < 100 && colour.green() < 100;
            // Each caption must stay in its own band; any reddish or bluish pixel elsewhere counts
            // as misplaced.
            if (reddish && y < barsTop)
                ++redAbove;
            else if (bluish && y >= barsBottom)
                ++blueBelow;
            else if (reddish || bluish)
                ++misplaced;
        }
    EXPECT_GT(redAbove, 10);
    EXPECT_GT(blueBelow, 10);
    EXPECT_EQ(misplaced, 0);
}

TEST(BarcodeRendererTest, LabelMaskReplacesCharactersWithoutLengthening)
{
    BarcodeDrawing masked = Drawing(bcCode39Standard, EncodeCode39("123456"), QStringLiteral("123456"));
    // The mask is two characters longer than the data, yet the rendering must equal plain text
    // "12345X".
    masked.LabelMask = QStringLiteral("_____X__");
    BarcodeDrawing plain = masked;
    plain.LabelMask.clear();
    plain.Text = QStringLiteral("12345X");
    BarcodeDrawing unmasked = plain;
    unmasked.Text = QStringLiteral("123456");
    const QImage a = RenderInto(masked, QSize(268, 129), QRect(0, 0, 268, 129));
    EXPECT_EQ(a, RenderInto(plain, QSize(268, 129), QRect(0, 0, 268, 129)));
    // The unmasked text must differ, proving the mask replaced the sixth character.
    EXPECT_NE(a, RenderInto(unmasked, QSize(268, 129), QRect(0, 0, 268, 129)));
}

TEST(BarcodeRendererTest, HorizontalLinesCrossTheBox)
{
    BarcodeDrawing d = Ean13Drawing(false);
    d.HorzLinesCount = 3;
    d.HorzLinesPen.Color = clRed;
    // An image 81 high gives an 80-pixel box, split in quarters by three lines.
    const QImage image = RenderInto(d, QSize(190, 81), QRect(0, 0, 190, 81));
    // Box height 80 (even half-heights): lines at 20, 40, 60.
    for (const int y : {20, 40, 60})
        EXPECT_EQ(image.pixel(150, y), qRgb(255, 0, 0)) << y;
    // Exactly 3 x 190 red pixels: each line is one pixel thick, spans the full width and has no
    // anti-aliased edge.
    EXPECT_EQ(CountColour(image, qRgb(255, 0, 0)), 3 * 190);
}

TEST(BarcodeRendererTest, PictureSizes)
{
    struct Case {
        TTypBarCode symbology;
        QByteArray data;
        QSize size;
    };
    // Only Code 128 and UCC/EAN 128 of more than 20 characters widen to 654; spaces around the
    // data do not count, and Code 39 of 30 characters stays at 268.
    const Case cases[] = {
        {bcCode128, QByteArray(21, 'A'), {654, 129}},
        {bcCode128, QByteArray(20, 'A'), {268, 129}},
        {bcEan128, QByteArray(21, '1'), {654, 129}},
        {bcCode128, "  " + QByteArray(20, 'A') + "  ", {268, 129}},
        {bcCode39Standard, QByteArray(30, 'A'), {268, 129}},
        {bcEan13, "9771210107001", {268, 129}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarcodePictureSize(c.symbology, c.data), c.size) << c.data.constData();
}

// A picture of whole-pixel modules is cut to the part the symbol fills, so
// that stretched over its object the symbol spans the object's width.
TEST(BarcodeRendererTest, SymbolFrameHoldsWholeModulesOnly)
{
    struct Case {
        const char* name;
        int modules;
        bool security;
        int angle;
        QSize size, frame;
    };
    // 95 modules fit twice in 268 (190); 167 fit once and are made even (168); 40 modules turned a
    // quarter take 3 pixels of the height 129 (120); 201 loses a pixel to 200, so 67 modules get 2
    // each (134); without security, at 45 degrees or with too many modules the frame stays the
    // full size.
    const Case cases[] = {
        {"95 modules twice over", 95, true, 0, {268, 129}, {190, 129}},
        {"167 modules once, kept even", 167, true, 0, {268, 129}, {168, 129}},
        {"half turned", 95, true, 180, {268, 129}, {190, 129}},
        {"quarter turned: the height", 40, true, 90, {268, 129}, {268, 120}},
        {"an odd side loses its last pixel", 67, true, 0, {201, 129}, {134, 129}},
        {"stretched without security", 95, false, 0, {268, 129}, {268, 129}},
        {"wider than the picture", 300, true, 0, {268, 129}, {268, 129}},
        {"turned at an angle", 95, true, 45, {268, 129}, {268, 129}},
    };
    for (const Case& c : cases) {
        BarcodeDrawing d;
        // Only the module count, security and angle matter to the frame, so a pattern of bars
        // suffices.
        d.Pattern.Modules = QByteArray(c.modules, '1');
        d.Security = c.security;
        d.Angle = c.angle;
        EXPECT_EQ(BarcodeSymbolFrame(d, c.size), c.frame) << c.name;
    }
}

TEST(BarcodeRendererTest, PictureHoldsTheSymbolAtItsLogicalSize)
{
    // 24 characters exceed 20, so the picture takes the wide 654-pixel size.
    const QByteArray data(24, 'K');
    BarcodeDrawing d = Drawing(bcCode128, EncodeCode128(data, bcCode128), QString::fromLatin1(data));
    const QSize size = BarcodePictureSize(bcCode128, data);
    const QPicture picture = BarcodePicture(d, size);
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 654, 129));

    QImage image(size + QSize(80, 80), QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    // Drawn at a 40-pixel offset in a larger image, so the picture decodes with quiet zones around
    // it.
    painter.drawPicture(40, 40, picture);
    painter.end();
    EXPECT_EQ(DecodeImage(image, ZXing::BarcodeFormat::Code128), data.toStdString());
}

TEST(BarcodeRendererTest, ExportWritesReadableBitmaps)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const BarcodeDrawing d = Ean13Drawing(true);
    const QSize size(268, 129);
    // The upper-case name checks that the extension is recognised regardless of case.
    for (const char* name : {"symbol.png", "symbol.bmp", "SYMBOL.BMP"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(SaveBarcodeImage(d, size, path));
        QImageReader reader(path);
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(read.size(), size);
        // The file read back must match BarcodeImage's rendering of the same drawing and size
        // pixel for pixel.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), BarcodeImage(d, size));
    }
    // A format the export does not accept fails and leaves no file behind.
    EXPECT_FALSE(SaveBarcodeImage(d, size, dir.filePath(QStringLiteral("symbol.wmf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("symbol.wmf"))));
}

}  // namespace
