#include "tests/qt_printers.h"

#include "drawing/mc_label.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/page_test_support.h"
#include "tests/support/pdf_pages.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

// A 10-point Korean text in a box 3.5 mm high, the height a one-line box of
// 굴림 10 pt takes, must show its glyphs whole, the round final of "동"
// included, at every zoom and resolution. Each case draws the text in that
// box and in one three times as high, at the same place; the short box must
// lose no ink.

namespace {

const QString dong = QStringLiteral("동");
constexpr long double boxHeight = 3.5L;   // mm
constexpr long double tallHeight = 10.5L;  // mm

bool isInk(const QColor& color)
{
    return qGray(color.rgb()) < 224;
}

// Ink rows and pixel count of an image.
struct Ink {
    QRect extent;
    int pixels = 0;
};

Ink InkOf(const QImage& image)
{
    return {Extent(image, isInk), Count(image, image.rect(), isInk)};
}

// ---- On the canvas --------------------------------------------------------

// The label's own painting at `zoom`, into an image three boxes high.
QImage PaintedLabel(int zoom, long double heightMM, const QString& text)
{
    FakeHost host;
    host.textBorder.Show = false;  // only the text is ink
    TMCLabel label(host);
    label.SetZoom(zoom);
    label.SetObjectBounds(0, 0, 10, heightMM);
    label.SetCaption(text);
    label.WrapLines();
    QImage image(label.Width(), 3 * label.Height() + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    label.Paint(painter);
    return image;
}

// The short box's height in pixels at `zoom`.
int BoxPixels(int zoom)
{
    FakeHost host;
    TMCLabel label(host);
    label.SetZoom(zoom);
    label.SetObjectBounds(0, 0, 10, boxHeight);
    return label.Height();
}

struct ZoomCase {
    int zoom;
    const char16_t* text;
    // False where the zoomed font's em is taller than the zoomed box: points
    // zoom to whole points (7.5 to 8 at 75 %), the box does not, and the
    // stand-in's glyph fills its em.
    bool boxHoldsTheEm;
};

void PrintTo(const ZoomCase& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.text).toStdString() << " at " << c.zoom << '%';
}

class CanvasGlyphsTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(CanvasGlyphsTest, TheBoxOfOneLineShowsTheGlyphWhole)
{
    const int zoom = GetParam().zoom;
    const QString text = QString::fromUtf16(GetParam().text);
    const Ink inBox = InkOf(PaintedLabel(zoom, boxHeight, text));
    const Ink unclipped = InkOf(PaintedLabel(zoom, tallHeight, text));
    ASSERT_GT(unclipped.pixels, 0) << "nothing drawn";
    if (GetParam().boxHoldsTheEm) {
        EXPECT_EQ(inBox.extent, unclipped.extent);
        EXPECT_EQ(inBox.pixels, unclipped.pixels);
    } else {
        // Only what lies below the box is lost.
        EXPECT_EQ(inBox.extent, unclipped.extent & QRect(0, 0, 1000, BoxPixels(zoom)));
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, CanvasGlyphsTest,
                         testing::Values(ZoomCase{50, u"동", true}, ZoomCase{75, u"동", false},
                                         ZoomCase{100, u"동", true}, ZoomCase{125, u"동", true},
                                         ZoomCase{150, u"동", true}, ZoomCase{200, u"동", true},
                                         ZoomCase{300, u"동", true}, ZoomCase{400, u"동", true},
                                         // Latin descenders beside the Hangul, where the em has room for both.
                                         ZoomCase{100, u"동gy", true}, ZoomCase{300, u"동gy", true},
                                         ZoomCase{400, u"동gy", true}),
                         [](const testing::TestParamInfo<ZoomCase>& info) {
                             return std::to_string(info.param.zoom) +
                                    (QString::fromUtf16(info.param.text).size() > 1 ? "_mixed" : "");
                         });

// ---- On pages ---------------------------------------------------------------

// The printed text box of such a label, in hundredths of a millimetre.
TmcTextBoxObject PrintedBox(long double heightMM)
{
    TmcTextBoxObject box;
    box.Font = TFont{QStringLiteral("굴림"), 10};
    box.Brush.Style = bsClear;
    box.Text = dong;
    box.Left = 500;
    box.Top = 500;
    box.Right = 1500;
    box.Bottom = 500 + static_cast<std::int32_t>(heightMM * 100);
    return box;
}

// The page image of the box at `dpi`, as the preview and the printer draw it.
QImage DrawnPage(int dpi, long double heightMM)
{
    QImage image = PageImage(dpi, dpi * 2 / 3, dpi * 2 / 3);
    QPainter painter(&image);
    PageDevice device(painter, dpi);
    PrintedBox(heightMM).Draw(device, nullptr);
    return image;
}

class PageGlyphsTest : public testing::TestWithParam<int> {};

TEST_P(PageGlyphsTest, TheBoxOfOneLineShowsTheGlyphWhole)
{
    const int dpi = GetParam();
    const Ink inBox = InkOf(DrawnPage(dpi, boxHeight));
    const Ink unclipped = InkOf(DrawnPage(dpi, tallHeight));
    ASSERT_GT(unclipped.pixels, 0) << "nothing drawn";
    EXPECT_EQ(inBox.extent, unclipped.extent);
    EXPECT_EQ(inBox.pixels, unclipped.pixels);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PageGlyphsTest, testing::Values(96, 144, 300, 600, 1200),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

// The printed PDF, read back as pixels.
TEST(PrintedGlyphs, TheBoxOfOneLineShowsTheGlyphWholeInThePdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir folder;
    const auto printed = [&](const QString& name, long double heightMM) {
        const QString pdf = folder.filePath(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(600);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QSizeF(25, 20), QPageSize::Millimeter));
        {
            QPainter painter(&printer);
            PageDevice device(painter, 600);
            PrintedBox(heightMM).Draw(device, nullptr);
        }
        return RasterisedPage(pdf, 1, 600);
    };
    const Ink inBox = InkOf(printed(QStringLiteral("box.pdf"), boxHeight));
    const Ink unclipped = InkOf(printed(QStringLiteral("tall.pdf"), tallHeight));
    ASSERT_GT(unclipped.pixels, 0) << "nothing printed";
    EXPECT_EQ(inBox.extent, unclipped.extent);
    EXPECT_EQ(inBox.pixels, unclipped.pixels);
}

}  // namespace
