/*
 * Tests PageDevice, which draws page content given in hundredths of a millimetre onto a QPainter
 * at a stated resolution, subtracting a pixel offset from positions. The suites cover half-even
 * length and position conversion, font sizing in points, and the pixels covered by rectangles,
 * ellipses, lines and fills. They also cover plain and turned text placement, clipping to a label
 * shape less its hole, and StretchMetafile using a picture's paper drawing only on a printer. Most
 * tests paint onto a PageImage, end the painter so the image is complete, then measure inked
 * pixels with Extent, At and Count.
 */
#include "tests/qt_printers.h"
#include "drawing/page_device.h"
#include "drawing/page_metafile.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"
#include "tests/support/pdf_pages.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace {

// One conversion case: the resolution in dots per inch, a length in hundredths of a millimetre,
// and the pixels expected from hundredths times resolution divided by 2540, rounded.
struct LengthCase {
    int resolution;
    std::int32_t hundredths;
    int pixels;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.hundredths << " hundredths at " << c.resolution << " dpi";
}

class PageDeviceLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(PageDeviceLengthTest, TurnsHundredthsIntoRoundedPixels)
{
    const LengthCase& c = GetParam();
    QImage image = PageImage(c.resolution, 4, 4);
    QPainter painter(&image);
    // The offset (3, 5) is subtracted only from positions, so Length is the same with or without
    // it.
    PageDevice device(painter, c.resolution, QPoint(3, 5));
    EXPECT_EQ(device.Length(c.hundredths), c.pixels);
    // Positions lose the offset; millimetres convert the same way.
    EXPECT_EQ(device.X(c.hundredths), c.pixels - 3);
    EXPECT_EQ(device.Y(c.hundredths), c.pixels - 5);
    // LengthMM and YMM take millimetres, so dividing by 100 must give the same pixels: 2540
    // hundredths is 25.4 mm, one inch.
    EXPECT_EQ(device.LengthMM(c.hundredths / 100.0L), c.pixels);
    EXPECT_EQ(device.YMM(c.hundredths / 100.0L), c.pixels - 5);
}

// 20000 times 1200 divided by 2540 is 9448.8, which rounds to 9449. At 254 dpi, 25 hundredths is
// 2.5 pixels and goes to 2, 35 is 3.5 and goes to 4, and -25 goes to -2.
INSTANTIATE_TEST_SUITE_P(
    Lengths, PageDeviceLengthTest,
    testing::Values(LengthCase{96, 2540, 96}, LengthCase{600, 2540, 600}, LengthCase{600, 1270, 300},
                    LengthCase{1200, 20000, 9449},
                    // At 254 dpi a pixel is a tenth of a millimetre: 2.5 and 3.5
                    // pixels go to the even neighbour.
                    LengthCase{254, 25, 2}, LengthCase{254, 35, 4}, LengthCase{254, -25, -2}));

// Only the horizontal dots per inch count: an image with 300 across and 600 down reports 300.
TEST(DeviceResolution, IsTheDevicesHorizontalPixelsPerInch)
{
    EXPECT_EQ(DeviceResolution(PageImage(96, 2, 2)), 96);
    EXPECT_EQ(DeviceResolution(PageImage(600, 2, 2)), 600);
    QImage unequal = PageImage(300, 2, 2);
    unequal.setDotsPerMeterY(PageImage(600, 1, 1).dotsPerMeterY());
    EXPECT_EQ(DeviceResolution(unequal), 300);
}

TEST(PageDevice, SizesFontsInPointsAtTheDeviceResolution)
{
    QImage image = PageImage(600, 4, 4);
    QPainter painter(&image);
    PageDevice device(painter, 600);
    TFont font;
    font.Name = QStringLiteral("굴림");
    font.Size = 10;
    font.StyleBits = TFont::fsBold;
    device.SelectFont(font);
    // 10 points at 600 dpi: 10 x 600 / 72 = 83.33 pixels.
    EXPECT_EQ(device.Font().pixelSize(), 83);
    EXPECT_TRUE(device.Font().bold());
    // SelectFont also installs the font on the painter, so later text needs no further call.
    EXPECT_EQ(painter.font(), device.Font());
    // The Windows face name finds an installed Korean face.
    EXPECT_TRUE(QFontInfo(device.Font()).family().startsWith(QStringLiteral("Nanum")))
        << QFontInfo(device.Font()).family().toStdString();
}

// Figures drawn with a one-pixel black pen and a red brush on a 20 x 12
// image, edges given as (2, 3)-(9, 8).
class PageDeviceFigureTest : public testing::Test {
protected:
    // Members initialise in declaration order: the image must exist before the painter opens on
    // it, and the device needs the painter.
    QImage image = PageImage(96, 20, 12);
    QPainter painter{&image};
    PageDevice device{painter, 96};

    void SetUp() override
    {
        device.SelectPen(clBlack, psSolid, 1);
        device.SelectBrush(clRed, bsSolid);
    }
};

// Corners (2, 3) and (9, 8) give ink in columns 2 to 8 and rows 3 to 7. The outline is black and
// the inside red.
TEST_F(PageDeviceFigureTest, ARectangleLeavesOutItsRightAndBottomEdges)
{
    device.Rectangle(2, 3, 9, 8);
    painter.end();
    EXPECT_EQ(Extent(image, IsInk), QRect(QPoint(2, 3), QPoint(8, 7)));
    EXPECT_EQ(At(image, 2, 3), QColor(Qt::black));
    EXPECT_EQ(At(image, 8, 7), QColor(Qt::black));
    EXPECT_EQ(At(image, 5, 5), QColor(Qt::red));
}

TEST_F(PageDeviceFigureTest, ARectangleGivenBackwardsCoversTheSamePixels)
{
    // Swapped corners are normalised, so the covered pixels match the forward rectangle.
    device.Rectangle(9, 8, 2, 3);
    painter.end();
    EXPECT_EQ(Extent(image, IsInk), QRect(QPoint(2, 3), QPoint(8, 7)));
}

TEST_F(PageDeviceFigureTest, WithoutAnOutlineTheFillStopsOnePixelShorter)
{
    // With psClear no outline is drawn, and the red fill reaches only column 7 and row 6.
    device.SelectPen(clBlack, psClear, 1);
    device.Rectangle(2, 3, 9, 8);
    painter.end();
    EXPECT_EQ(Extent(image, IsInk), QRect(QPoint(2, 3), QPoint(7, 6)));
}

TEST_F(PageDeviceFigureTest, AnEllipseFitsTheSamePixels)
{
    device.Ellipse(2, 3, 9, 8);
    painter.end();
    EXPECT_EQ(Extent(image, IsInk), QRect(QPoint(2, 3), QPoint(8, 7)));
}

TEST_F(PageDeviceFigureTest, AThinLineStopsShortOfItsEnd)
{
    // The end point x = 9 is not inked: the line runs from x 2 to 8.
    device.Line(QPoint(2, 5), QPoint(9, 5));
    painter.end();
    EXPECT_EQ(Extent(image, IsInk), QRect(QPoint(2, 5), QPoint(8, 5)));
}

TEST_F(PageDeviceFigureTest, FillRectUsesTheBrushAloneAndAClearBrushFillsNothing)
{
    // QRect(2, 3, 7, 5) covers x 2 to 8 and y 3 to 7. The absence of black shows FillRect uses no
    // pen, and the bsClear fill at x 12 adds no ink.
    device.FillRect(QRect(2, 3, 7, 5));
    device.SelectBrush(clBlue, bsClear);
    device.FillRect(QRect(12, 3, 5, 5));
    painter.end();
    EXPECT_EQ(Extent(image, IsInk), QRect(2, 3, 7, 5));
    EXPECT_EQ(Count(image, image.rect(), Is(Qt::black)), 0);
}

TEST_F(PageDeviceFigureTest, AnEmptyFigureDrawsNothing)
{
    // A zero-width rectangle (4 to 4) and a zero-height ellipse (5 to 5) leave no pixels, even
    // with an outline pen selected.
    device.Rectangle(4, 3, 4, 8);
    device.Ellipse(2, 5, 9, 5);
    painter.end();
    EXPECT_TRUE(Extent(image, IsInk).isNull());
}

TEST(PageDeviceRoundRect, IsGivenItsCornerEllipse)
{
    QImage wide = PageImage(96, 40, 40);
    QPainter widePainter(&wide);
    PageDevice wideDevice(widePainter, 96);
    wideDevice.SelectPen(clBlack, psClear, 1);
    wideDevice.SelectBrush(clRed, bsSolid);
    // A 20 x 20 corner ellipse: corners of radius 10.
    wideDevice.RoundRect(0, 0, 40, 40, 20, 20);
    widePainter.end();
    // (1, 1) lies about 12.7 from the corner arc's centre (10, 10), beyond radius 10. The next
    // probe, (4, 4), lies about 8.5 away and is inside.
    EXPECT_EQ(At(wide, 1, 1), QColor(Qt::white));
    EXPECT_EQ(At(wide, 4, 4), QColor(Qt::red));  // inside the radius-10 corner arc
    EXPECT_EQ(At(wide, 20, 0), QColor(Qt::red));
    EXPECT_EQ(At(wide, 0, 20), QColor(Qt::red));
}

TEST(PageDeviceText, TextHangsFromItsTopLeftCorner)
{
    QImage image = PageImage(96, 120, 60);
    QPainter painter(&image);
    PageDevice device(painter, 96);
    TFont font{QStringLiteral("굴림"), 20, clBlack, 0};
    device.SelectFont(font);
    device.SelectBrush(clWhite, bsClear);
    device.TextOut(20, 15, QStringLiteral("한글"));
    // The cell runs from the given point, TextWidth wide and TextHeight high. All ink falling
    // inside it shows the point is the text's top-left corner, not its baseline.
    const QRect cell(20, 15, device.TextWidth(QStringLiteral("한글")), device.TextHeight(QStringLiteral("한글")));
    painter.end();

    const QRect ink = Extent(image, IsInk);
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(cell.contains(ink)) << "ink " << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x'
                                    << ink.height();
    // Hangul fills most of the em: its top is near the top of the line.
    EXPECT_LT(ink.top() - cell.top(), cell.height() / 3);
}

TEST(PageDeviceText, TurnedTextRunsUpwardsFromItsCorner)
{
    QImage image = PageImage(96, 80, 120);
    QPainter painter(&image);
    PageDevice device(painter, 96);
    device.SelectFont(TFont{QStringLiteral("굴림"), 16, clBlack, 0});
    device.SelectBrush(clWhite, bsClear);
    // Turned by 90 degrees counter-clockwise, the line runs up from (30,
    // 100) and its glyphs hang to the right of that line.
    device.TextOutTurned(30, 100, 900, QStringLiteral("가나다"));
    const int width = device.TextWidth(QStringLiteral("가나다"));
    painter.end();
    const QRect ink = Extent(image, IsInk);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), ink.width());
    EXPECT_GE(ink.left(), 30);
    EXPECT_LE(ink.bottom(), 100);
    // The text extends upward from y = 100 by at most its width, with one pixel allowed for
    // rounding.
    EXPECT_GE(ink.top(), 100 - width - 1);
}

// A 60 x 40 mm label at (10, 10) mm with 5 mm corner radii and a 20 x 10 mm
// elliptic hole in its middle, filled in red all over the page with every
// clipping choice, at screen and printer resolution and with an offset.
struct ClipCase {
    int resolution;
    QPoint offset;
};

void PrintTo(const ClipCase& c, std::ostream* out)
{
    *out << c.resolution << " dpi, offset (" << c.offset.x() << ", " << c.offset.y() << ')';
}

class PageDeviceClipTest : public testing::TestWithParam<ClipCase> {
protected:
    // Shape 0 with 5 mm radii is the rounded label from 10 to 70 by 10 to 50 mm. Shape 1, used for
    // the hole, is an ellipse spanning 30 to 50 by 25 to 35 mm.
    TmcClipRec label{0, 10, 10, 70, 50, 5, 5};
    TmcClipRec hole{1, 30, 25, 50, 35, 0, 0};

    // Where a point given in millimetres lands on the image.
    QPoint at(long double x, long double y) const
    {
        // Millimetres times dpi divided by 25.4, rounded half-even as the device does, less the
        // offset. For example, 40 mm at 96 dpi is 151.18, which becomes 151.
        const int r = GetParam().resolution;
        return QPoint(platform::roundHalfEvenToInt(r * x / 25.4L) - GetParam().offset.x(),
                      platform::roundHalfEvenToInt(r * y / 25.4L) - GetParam().offset.y());
    }

    QImage fill(bool clipInner, bool clipOuter, const TmcClipRec& labelClip) const
    {
        const int r = GetParam().resolution;
        // Dividing by 25 rather than 25.4 makes the image slightly wider than 80 mm; the offset is
        // taken off so the image still starts at the device's shifted origin.
        QImage image = PageImage(r, r * 80 / 25 - GetParam().offset.x(), r * 60 / 25 - GetParam().offset.y());
        QPainter painter(&image);
        PageDevice device(painter, r, GetParam().offset);
        // The clip must be set before the fill. clipInner cuts out the hole and clipOuter confines
        // drawing to the label, as the tests below show.
        device.SelectClip(labelClip, hole, clipInner, clipOuter);
        painter.fillRect(image.rect(), Qt::red);
        return image;
    }
};

TEST_P(PageDeviceClipTest, ClipsToTheRoundedLabelLessItsHole)
{
    const QImage image = fill(true, true, label);
    // (10.3, 10.3) lies about 6.65 mm from the corner arc's centre (15, 15), beyond the 5 mm
    // radius.
    EXPECT_EQ(At(image, at(10.3L, 10.3L)), QColor(Qt::white)) << "outside the rounded corner";
    EXPECT_EQ(At(image, at(12, 12)), QColor(Qt::red)) << "inside the corner arc";
    EXPECT_EQ(At(image, at(40, 10.2L)), QColor(Qt::red)) << "just inside the top edge";
    EXPECT_EQ(At(image, at(40, 9.8L)), QColor(Qt::white)) << "just above the label";
    EXPECT_EQ(At(image, at(69.8L, 30)), QColor(Qt::red)) << "just inside the right edge";
    EXPECT_EQ(At(image, at(70.2L, 30)), QColor(Qt::white)) << "just right of the label";
    EXPECT_EQ(At(image, at(40, 30)), QColor(Qt::white)) << "the hole's centre";
    // Relative to the hole's centre (40, 30) and semi-axes 10 and 5, (31, 26) gives 0.81 + 0.64 =
    // 1.45, which is greater than 1 and so outside the ellipse.
    EXPECT_EQ(At(image, at(31, 26)), QColor(Qt::red)) << "inside the hole's box, outside its ellipse";
    // (49.5, 30) gives 0.9025, which is less than 1 and so inside the ellipse.
    EXPECT_EQ(At(image, at(49.5L, 30)), QColor(Qt::white)) << "inside the hole near its right end";
}

TEST_P(PageDeviceClipTest, WithoutTheOuterClipOnlyTheHoleIsCutOut)
{
    const QImage image = fill(true, false, label);
    EXPECT_EQ(At(image, at(10.3L, 10.3L)), QColor(Qt::red));
    EXPECT_EQ(At(image, at(75, 55)), QColor(Qt::red));
    EXPECT_EQ(At(image, at(40, 30)), QColor(Qt::white));
}

TEST_P(PageDeviceClipTest, WithoutTheInnerClipTheHoleIsDrawnOn)
{
    const QImage image = fill(false, true, label);
    EXPECT_EQ(At(image, at(40, 30)), QColor(Qt::red));
    EXPECT_EQ(At(image, at(10.3L, 10.3L)), QColor(Qt::white));
}

TEST_P(PageDeviceClipTest, AHoleReachingPastTheLabelIsCutOutOfItAndAddsNothing)
{
    const TmcClipRec across{0, 60, 25, 80, 35, 0, 0};  // from inside the label to beyond its right edge
    const int r = GetParam().resolution;
    QImage image = PageImage(r, r * 90 / 25 - GetParam().offset.x(), r * 60 / 25 - GetParam().offset.y());
    QPainter painter(&image);
    PageDevice device(painter, r, GetParam().offset);
    device.SelectClip(label, across, true, true);
    painter.fillRect(image.rect(), Qt::red);
    painter.end();
    EXPECT_EQ(At(image, at(65, 30)), QColor(Qt::white)) << "the hole inside the label";
    EXPECT_EQ(At(image, at(75, 30)), QColor(Qt::white)) << "the hole beyond the label";
    EXPECT_EQ(At(image, at(65, 20)), QColor(Qt::red)) << "the label beside the hole";
    EXPECT_EQ(At(image, at(40, 30)), QColor(Qt::red)) << "the label's middle";
}

TEST_P(PageDeviceClipTest, AnEllipticLabelClipsToItsEllipse)
{
    TmcClipRec ellipse = label;
    ellipse.Shape = 1;
    const QImage image = fill(false, true, ellipse);
    EXPECT_EQ(At(image, at(14, 14)), QColor(Qt::white)) << "inside the box, outside the ellipse";
    EXPECT_EQ(At(image, at(40, 11)), QColor(Qt::red));
}

TEST_P(PageDeviceClipTest, ACellWithoutLabelShapeDrawsEverywhere)
{
    QImage image = PageImage(GetParam().resolution, 50, 50);
    QPainter painter(&image);
    PageDevice device(painter, GetParam().resolution, GetParam().offset);
    device.SelectClip(label, hole, true, true);
    // An empty TmcClipRec replaces the label clip rather than combining with it, so no pixel stays
    // white.
    device.SelectClip(TmcClipRec{}, hole, true, true);  // no shape: the earlier clip goes
    painter.fillRect(image.rect(), Qt::red);
    painter.end();
    EXPECT_EQ(Count(image, image.rect(), Is(Qt::white)), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, PageDeviceClipTest,
                         testing::Values(ClipCase{96, QPoint(0, 0)}, ClipCase{96, QPoint(7, 5)},
                                         ClipCase{600, QPoint(43, 31)}));

// An offset of 9400 pixels at 1200 dpi is about 199 mm. The clip must still reach that far, or
// this window would be cut away. With clipOuter false, only the distant hole is removed, so every
// pixel here fills.
TEST(PageDeviceClip, TheWholePageReachesFarObjectsAtHighResolution)
{
    // 1200 dpi, looking at a window round (200, 200) mm of the page; the
    // hole of a label near the page origin is cut out, and nothing else.
    const QPoint offset(9400, 9400);
    QImage image = PageImage(1200, 100, 100);
    QPainter painter(&image);
    PageDevice device(painter, 1200, offset);
    device.SelectClip(TmcClipRec{0, 10, 10, 70, 50, 0, 0}, TmcClipRec{1, 30, 25, 50, 35, 0, 0}, true, false);
    painter.fillRect(image.rect(), Qt::red);
    painter.end();
    EXPECT_EQ(Count(image, image.rect(), Is(Qt::white)), 0);
}

// A drawing for paper that paints its target blue when it says it can.
class BluePaper : public TmcPaperDrawing {
public:
    // The can flag decides both whether the target is painted and what DrawOnPaper reports.
    explicit BluePaper(bool can) : can_(can) {}
    bool DrawOnPaper(QPainter& painter, const QRect& target) const override
    {
        // Each call records its target, so the test can check whether and where the device asked
        // for a paper drawing.
        targets.push_back(target);
        if (can_)
            painter.fillRect(target, Qt::blue);
        return can_;
    }
    // mutable because DrawOnPaper is const but still records the targets it receives.
    mutable std::vector<QRect> targets;

private:
    bool can_;
};

// A red picture, with or without a drawing for paper.
TmcMetafile RedPicture(std::shared_ptr<const TmcPaperDrawing> onPaper)
{
    TmcMetafile picture;
    picture.Width = 20;
    picture.Height = 10;
    // The picture is recorded as a red 20 x 10 fill with that rectangle as its bounds, so
    // stretching it fills the target box red.
    QPainter painter(&picture.Picture);
    painter.fillRect(QRect(0, 0, 20, 10), Qt::red);
    painter.end();
    picture.Picture.setBoundingRect(QRect(0, 0, 20, 10));
    picture.OnPaper = std::move(onPaper);
    return picture;
}

// Only a printer gets a picture's drawing for paper, and a drawing that
// cannot do better leaves the picture stretched as everywhere else.
TEST(PageDeviceMetafile, APrinterDrawsAPicturesDrawingForPaper)
{
    struct Case {
        const char* name;
        bool printer;
        int paper;  // -1 none, 0 cannot, 1 can
        Qt::GlobalColor shown;
    };
    const std::vector<Case> cases = {
        {"on an image the picture", false, 1, Qt::red},
        {"on a printer the drawing for paper", true, 1, Qt::blue},
        {"on a printer, when that cannot, the picture", true, 0, Qt::red},
        {"on a printer without one the picture", true, -1, Qt::red},
    };
    constexpr int Dpi = 300;
    // 10 to 30 by 10 to 20 mm.
    const QRect box(118, 118, 236, 118);
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paper = c.paper < 0 ? nullptr : std::make_shared<BluePaper>(c.paper == 1);
        const TmcMetafile picture = RedPicture(paper);
        QImage page;
        if (c.printer) {
            const QString pdf = folder.filePath(QStringLiteral("paper.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(Dpi);
            // setFullPage puts the origin at the paper's corner, so the box lands on the same
            // pixels as on the image.
            printer.setFullPage(true);
            QPainter painter(&printer);
            PageDevice device(painter, Dpi);
            device.StretchMetafile(device.Box(1000, 1000, 3000, 2000), picture);
            painter.end();
            // The PDF is rasterised back at the same 300 dpi, so the box centre can be probed just
            // like the image.
            page = RasterisedPage(pdf, 1, Dpi);
        } else {
            page = PageImage(Dpi, 500, 400);
            QPainter painter(&page);
            PageDevice device(painter, Dpi);
            device.StretchMetafile(device.Box(1000, 1000, 3000, 2000), picture);
        }
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(At(page, box.center()), QColor(c.shown));
        if (paper != nullptr) {
            // The paper drawing is asked for exactly once on a printer, with the device box as its
            // target, and never on an image.
            EXPECT_EQ(paper->targets, c.printer ? std::vector<QRect>{box} : std::vector<QRect>{});
        }
    }
}

}  // namespace
