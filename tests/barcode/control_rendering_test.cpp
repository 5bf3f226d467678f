// The control drawing itself: every symbology a scanner library can read is
// rendered through TCustomEAN (text, rotation and all) and read back, so the
// glue between the control's state and the renderer is checked end to end.

#include "barcode/barcode_control.h"

#include "pattern_decoding.h"
#include "picture_checks.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <string>
#include <vector>

namespace {

// White margins around the painted box give the decoder the quiet zones the
// box itself (filled edge to edge by the symbol) does not have.
constexpr int Margin = 80;
constexpr int Scale = 4;

struct Rendering {
    QImage image;
    BarcodePaintResult result;
};

// Paints the control into a box of `scale` times its picture size, inside a
// white image with margins.
Rendering Render(TCustomEAN& control, bool onPrinter = false, int scale = Scale)
{
    const QSize box = control.PictureSize() * scale;
    QImage image(box + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const BarcodePaintResult result = control.Paint(painter, QRect(QPoint(Margin, Margin), box), onPrinter);
    painter.end();
    return {image, result};
}

struct Reading {
    std::string text;
    int orientation = 0;  // degrees, as the decoder found the symbol turned
};

// DecodeImage with the options full-ASCII Code 39 needs and with the Codabar
// start and stop characters kept, so they can be compared too.
Reading ReadWithOrientation(const QImage& picture, ZXing::BarcodeFormat format, bool code39Extended)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryRotate(true);
    hints.setTryHarder(true);
    hints.setTryCode39ExtendedMode(code39Extended);
    hints.setReturnCodabarStartEnd(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {};
    return {result.text(), result.orientation()};
}

std::string Read(const QImage& picture, ZXing::BarcodeFormat format, bool code39Extended)
{
    return ReadWithOrientation(picture, format, code39Extended).text;
}

int CountPixels(const QImage& image, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }
bool IsNotWhite(QRgb p) { return p != qRgb(255, 255, 255); }

struct Readable {
    const char* name;
    TTypBarCode symbology;
    // Null keeps the sample the symbology loads.
    const char* data;
    ZXing::BarcodeFormat format;
    std::string expected;
    bool code39Extended = false;
    bool autoCheckDigit = true;
};

// Expected texts were worked out by hand from the check digit rules, not by
// the program's own check digit functions.
const std::vector<Readable>& ReadableCases()
{
    using F = ZXing::BarcodeFormat;
    static const std::vector<Readable> cases = {
        {"EAN 8 sample, check digit added", bcEan8, nullptr, F::EAN8, "12345670"},
        {"EAN 13 sample", bcEan13, nullptr, F::EAN13, "9771210107001"},
        {"EAN 13 wrong check digit mended", bcEan13, "4006381333936", F::EAN13, "4006381333931"},
        {"JAN8 sample", bcJAN8, nullptr, F::EAN8, "49123456"},
        {"JAN13 sample, check digit added", bcJAN13, nullptr, F::EAN13, "4912345678904"},
        {"ISBN sample drawn as EAN 13", bcISBN, nullptr, F::EAN13, "9788956743165"},
        {"ISBN without the 978 prefix", bcISBN, "89-5674-316-9", F::EAN13, "9788956743165"},
        {"ISSN sample drawn as EAN 13", bcISSN, nullptr, F::EAN13, "9771227116003"},
        {"ISSN with an X check character", bcISSN, "0000-006X", F::EAN13, "9770000006005"},
        {"ISMN sample drawn as EAN 13", bcISMN, nullptr, F::EAN13, "9798072261023"},
        {"UPC-A sample, check digit added", bcUPCA, nullptr, F::UPCA, "012345678905"},
        {"UPC-E0 sample", bcUPCE0, nullptr, F::UPCE, "01234565"},
        {"UPC-E1 sample, number system 1", bcUPCE1, nullptr, F::UPCE, "11234562"},
        {"Code 39 sample", bcCode39Standard, nullptr, F::Code39, "MORVA"},
        {"Code 39 symbols", bcCode39Standard, "CODE 39-$/+%.", F::Code39, "CODE 39-$/+%."},
        {"Code 39 full sample, lower case", bcCode39Full, nullptr, F::Code39, "Kestrin", true},
        {"Code 93 sample", bcCode93Standard, nullptr, F::Code93, "MORVA"},
        {"Code 93 full sample, lower case", bcCode93Full, nullptr, F::Code93, "Kestrin"},
        {"Code 128 sample", bcCode128, nullptr, F::Code128, "Kestrin"},
        {"Code 128 digits", bcCode128, "0123456789", F::Code128, "0123456789"},
        {"Code 128 long, wide picture", bcCode128, "Label designer 0123456789", F::Code128,
         "Label designer 0123456789"},
        {"UCC/EAN 128 sample", bcEan128, nullptr, F::Code128, "EAN 128"},
        {"UCC/EAN 128 lower case", bcEan128, "EAN 128 abc", F::Code128, "EAN 128 abc"},
        {"ITF sample, check digit added", bcITF, nullptr, F::ITF, "09771210107001"},
        {"Interleaved 2 of 5 sample", bc25Interleaved, nullptr, F::ITF, "123456"},
        {"Codabar sample with check character", bcCodabar, nullptr, F::Codabar, "A0123+-$/:68+A"},
        {"Codabar without check character", bcCodabar, nullptr, F::Codabar, "A0123+-$/:68A", false, false},
        {"Codabar own start and stop", bcCodabar, "B40156D", F::Codabar, "B40156:D"},
        {"OPC sample", bcOPC, nullptr, F::ITF, "1234567897"},
        {"UPC-Shipping sample, check digit added", bcUPCShipping, nullptr, F::ITF, "12345678901231"},
        {"PZN as Code 39 with its dash", bcPZN, nullptr, F::Code39, "-1234562"},
    };
    return cases;
}

// Switches to the symbology (loading its sample) and then to the case's data.
void Prepare(TCustomEAN& control, const Readable& c)
{
    control.SetAutoCheckDigit(c.autoCheckDigit);
    // From another symbology, so that the sample really loads.
    control.SetTypBarCode(c.symbology == bcPostNet ? bcEan13 : bcPostNet);
    control.SetTypBarCode(c.symbology);
    if (c.data != nullptr)
        control.SetBarCode(QByteArray(c.data));
}

TEST(ControlRendering, EveryReadableSymbologyDecodesAtEveryAngle)
{
    for (const Readable& c : ReadableCases()) {
        for (const int degrees : {0, 90, 180, 270}) {
            TCustomEAN control;
            Prepare(control, c);
            control.SetAngle(degrees);
            const Rendering r = Render(control);
            EXPECT_EQ(r.result, BarcodePaintResult::Ok) << c.name << " at " << degrees;
            EXPECT_EQ(control.LastPaintError(), erOK) << c.name << " at " << degrees;
            const Reading reading = ReadWithOrientation(r.image, c.format, c.code39Extended);
            EXPECT_EQ(reading.text, c.expected) << c.name << " at " << degrees;
            // The decoder measures clockwise on screen, the control turns
            // counter-clockwise: the two must cancel out.
            EXPECT_EQ((reading.orientation + degrees + 360) % 360, 0)
                << c.name << " at " << degrees << " read as turned by " << reading.orientation;
        }
    }
}

TEST(ControlRendering, PictureReplaysToAReadableSymbol)
{
    for (const Readable& c : ReadableCases()) {
        TCustomEAN control;
        Prepare(control, c);
        const QPicture picture = control.Picture();
        const QSize size = control.PictureSize();
        EXPECT_EQ(picture.boundingRect(), QRect(QPoint(0, 0), size)) << c.name;

        // The picture holds the bars exactly as painting the control at its
        // size gives them. Only the bars' upper half is compared: text in a
        // picture keeps its fractional auto-sized font, which can rasterise a
        // pixel differently from painting directly.
        QImage direct(size, QImage::Format_RGB32);
        direct.fill(Qt::white);
        QPainter directPainter(&direct);
        control.Paint(directPainter, direct.rect());
        directPainter.end();
        QImage replayed(size, QImage::Format_RGB32);
        replayed.fill(Qt::white);
        QPainter replayPainter(&replayed);
        replayPainter.drawPicture(0, 0, picture);
        replayPainter.end();
        const QRect bars(0, 0, size.width(), size.height() / 2);
        EXPECT_EQ(replayed.copy(bars), direct.copy(bars)) << c.name;

        // At the picture's own size a long Code 39 or Codabar symbol gets
        // modules of one or two pixels, which blurs its wide/narrow ratio
        // beyond what a scanner accepts; those are read at the larger size
        // above.
        if (c.format == ZXing::BarcodeFormat::Code39 || c.format == ZXing::BarcodeFormat::Codabar)
            continue;
        // Replayed enlarged, as a design zoomed in shows it.
        EXPECT_EQ(Read(PlayPicture(picture, Scale), c.format, c.code39Extended), c.expected) << c.name;
    }
}

TEST(ControlRendering, ShortDataKeepsReadableBarsAtThePictureSize)
{
    // The automatic font fits the printed text to the bars' width, which
    // for one or two characters gives digits taller than the box. In the
    // default layout, at the size a design object's picture has, the bars
    // must still scan.
    struct Case {
        TTypBarCode symbology;
        const char* data;
        ZXing::BarcodeFormat format;
        std::string expected;
    };
    using F = ZXing::BarcodeFormat;
    const Case cases[] = {
        {bcCode93Standard, "-", F::Code93, "-"},
        {bcCode128, "A", F::Code128, "A"},
        {bcCode39Standard, "A", F::Code39, "A"},
        {bcCode128, "AB", F::Code128, "AB"},
        {bcCode39Standard, "AB", F::Code39, "AB"},
        {bcEan128, "1", F::Code128, "1"},
        // Check character 15 ('+'): 16 + 1 + 16 = 33, and 33 + 15 = 48.
        {bcCodabar, "A1A", F::Codabar, "A1+A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        SCOPED_TRACE(static_cast<int>(c.symbology));
        TCustomEAN control;
        control.SetTypBarCode(c.symbology);
        control.SetBarCode(c.data);
        const Rendering r = Render(control, false, 1);
        EXPECT_EQ(r.result, BarcodePaintResult::Ok);
        EXPECT_EQ(Read(r.image, c.format, false), c.expected);
    }
}

TEST(ControlRendering, PictureSizeFollowsSymbologyAndLength)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        QByteArray data;
        QSize size;
    };
    const std::vector<Case> cases = {
        {"EAN 13", bcEan13, "9771210107001", {268, 129}},
        {"Code 128 of 20 characters", bcCode128, QByteArray(20, 'A'), {268, 129}},
        {"Code 128 of 21 characters", bcCode128, QByteArray(21, 'A'), {654, 129}},
        {"Code 128 blanks trimmed", bcCode128, "  " + QByteArray(20, 'A') + "  ", {268, 129}},
        {"UCC/EAN 128 of 21 characters", bcEan128, QByteArray(21, '1'), {654, 129}},
        {"Code 39 of 21 characters stays narrow", bcCode39Standard, QByteArray(21, 'A'), {268, 129}},
    };
    for (const Case& c : cases) {
        TCustomEAN control;
        control.SetTypBarCode(c.symbology);
        control.SetBarCode(c.data);
        EXPECT_EQ(control.PictureSize(), c.size) << c.name;
        EXPECT_EQ(control.Picture().boundingRect().size(), c.size) << c.name;
    }
}

TEST(ControlRendering, PrintedTextAndDrawnData)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        QByteArray data;
        QString text;        // the human-readable line
        QByteArray drawn;    // the data OnPaint reports
    };
    const std::vector<Case> cases = {
        {"ISBN with 978- prefix", bcISBN, "978-89-5674-316-9", "9788956743165", "89-5674-316-9"},
        {"ISBN with 978 prefix", bcISBN, "9788956743165", "9788956743165", "8956743165"},
        {"ISBN without prefix", bcISBN, "89-5674-316-9", "9788956743165", "89-5674-316-9"},
        {"ISMN keeps its data", bcISMN, "80-7226-102", "9798072261023", "80-7226-102-9"},
        {"PZN prefix", bcPZN, "123456", "PZN - 1234562", "1234562"},
        {"Code 39 as is", bcCode39Standard, "MORVA", "MORVA", "MORVA"},
        {"EAN 13 as stored", bcEan13, "977121010700", "9771210107001", "9771210107001"},
    };
    for (const Case& c : cases) {
        TCustomEAN control;
        control.SetTypBarCode(c.symbology);
        control.SetBarCode(c.data);
        EXPECT_EQ(control.Drawing().Text, c.text) << c.name;
        QRect paintedRect;
        QByteArray paintedData;
        int calls = 0;
        control.OnPaint = [&](const QRect& rect, const QByteArray& data) {
            paintedRect = rect;
            paintedData = data;
            ++calls;
        };
        const Rendering r = Render(control);
        EXPECT_EQ(r.result, BarcodePaintResult::Ok) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(paintedRect, QRect(QPoint(Margin, Margin), control.PictureSize() * Scale)) << c.name;
        EXPECT_EQ(paintedData, c.drawn) << c.name;
    }
}

TEST(ControlRendering, DrawingCarriesTheControlsOptions)
{
    TCustomEAN control;
    control.SetShowLabels(false);
    control.SetStartStopLines(false);
    control.SetEan13AddUp(false);
    control.SetSecurity(true);
    control.SetFontAutoSize(false);
    control.SetTransparent(true);
    control.SetLinesColor(clRed);
    control.SetBackgroundColor(clYellow);
    control.SetLabelMask(QStringLiteral("_X"));
    control.SetAngle(270);
    control.Caption.Text = QStringLiteral("위 캡션");
    control.Caption.Alignment = taCenter;
    control.CaptionBottom.Text = QStringLiteral("아래");
    control.CaptionBottom.Alignment = taRightJustify;
    control.CaptionBottom.AutoSize = false;
    control.HorzLines.LinesCount = 3;
    control.HorzLines.Pen.Width = 2;
    const BarcodeDrawing d = control.Drawing();
    EXPECT_EQ(d.Symbology, bcEan13);
    EXPECT_FALSE(d.ShowLabels);
    EXPECT_FALSE(d.StartStopLines);
    EXPECT_FALSE(d.Ean13AddUp);
    EXPECT_TRUE(d.Security);
    EXPECT_FALSE(d.FontAutoSize);
    EXPECT_TRUE(d.Transparent);
    EXPECT_EQ(d.LinesColor, clRed);
    EXPECT_EQ(d.BackgroundColor, clYellow);
    EXPECT_EQ(d.LabelMask, QStringLiteral("_X"));
    EXPECT_EQ(d.Angle, 270);
    EXPECT_EQ(d.UpperCaption.Text, QStringLiteral("위 캡션"));
    EXPECT_EQ(d.UpperCaption.Alignment, BarcodeCaptionDrawing::Center);
    EXPECT_EQ(d.LowerCaption.Alignment, BarcodeCaptionDrawing::Right);
    EXPECT_FALSE(d.LowerCaption.AutoSize);
    EXPECT_TRUE(d.LowerCaption.Visible);
    EXPECT_EQ(d.HorzLinesCount, 3);
    EXPECT_EQ(d.HorzLinesPen.Width, 2);
    // Without labels EAN 13 leaves no room for the leading digit.
    EXPECT_EQ(d.Pattern.Length(), 95);
}

TEST(ControlRendering, FailuresShowTheHatchOnScreenAndStayBlankOnPaper)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        QByteArray data;
        int boxWidth;  // 0: the picture's box
        TLastPaintError error;
    };
    const std::vector<Case> cases = {
        {"EAN 13 letter", bcEan13, "12345678901A", 0, erCharOutOfSet},
        {"UPC-A too short", bcUPCA, "123", 0, erBarcodeLengthInvalid},
        {"Interleaved odd length", bc25Interleaved, "12345", 0, erCountCharMustBeEven},
        {"Codabar without start and stop", bcCodabar, "1234", 0, erMustBe},
        {"PostNet letter the encoder refuses", bcPostNet, "12A45", 0, erErrorInBarCode},
        {"EAN 13 in too narrow a box", bcEan13, "9771210107001", 60, erSmallPaintBox},
    };
    for (const Case& c : cases) {
        for (const bool onPrinter : {false, true}) {
            TCustomEAN control;
            control.SetTypBarCode(c.symbology);
            control.SetBarCode(c.data);
            const QSize box = c.boxWidth > 0 ? QSize(c.boxWidth, 129) : control.PictureSize();
            QImage image(box, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            const BarcodePaintResult result = control.Paint(painter, image.rect(), onPrinter);
            painter.end();
            const std::string where = onPrinter ? " on paper" : " on screen";
            EXPECT_NE(result, BarcodePaintResult::Ok) << c.name << where;
            EXPECT_EQ(control.LastPaintError(), c.error) << c.name << where;
            if (onPrinter)
                EXPECT_EQ(CountPixels(image, IsNotWhite), 0) << c.name << where;
            else
                EXPECT_GT(CountPixels(image, IsRed), box.width()) << c.name << where;
        }
    }
}

TEST(ControlRendering, EmptyDataDrawsNothing)
{
    TCustomEAN control;
    control.SetTypBarCode(bcMSIPlessey);  // its sample is empty
    ASSERT_TRUE(control.BarCode().isEmpty());
    int calls = 0;
    control.OnPaint = [&calls](const QRect&, const QByteArray&) { ++calls; };
    const Rendering r = Render(control);
    EXPECT_EQ(r.result, BarcodePaintResult::Empty);
    EXPECT_EQ(control.LastPaintError(), erEmptyCode);
    EXPECT_EQ(CountPixels(r.image, IsNotWhite), 0);
    EXPECT_EQ(calls, 0);
}

TEST(ControlRendering, ASuccessfulPaintClearsTheLastError)
{
    TCustomEAN control;
    QImage narrow(40, 129, QImage::Format_RGB32);
    QPainter narrowPainter(&narrow);
    control.Paint(narrowPainter, narrow.rect());
    narrowPainter.end();
    ASSERT_EQ(control.LastPaintError(), erSmallPaintBox);
    const Rendering r = Render(control);
    EXPECT_EQ(r.result, BarcodePaintResult::Ok);
    EXPECT_EQ(control.LastPaintError(), erOK);
}

TEST(ControlRendering, PictureLeavesTheUserClipboardAlone)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    const QString userText = QStringLiteral("사용자가 복사한 글");
    clipboard->setText(userText);
    ASSERT_EQ(clipboard->text(), userText);
    for (const TTypBarCode symbology : {bcEan13, bcCode128, bcISBN}) {
        TCustomEAN control;
        control.SetTypBarCode(symbology);
        const QPicture picture = control.Picture();
        EXPECT_GT(picture.size(), 0u) << static_cast<int>(symbology);
        EXPECT_EQ(clipboard->text(), userText) << static_cast<int>(symbology);
    }
}

}  // namespace
