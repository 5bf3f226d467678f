/*
 * Tests how each page object is drawn, at 96 and at 600 dpi, with the page shifted by a
 * printer-like offset. The fixture places an object's box in quarter inches stored as hundredths
 * of a millimetre. `draw` paints the object onto a white page image through a `PageDevice`,
 * selecting the clip before drawing. The tests then read the result back pixel by pixel with
 * `Extent`, `At` and `Count`. Expected positions go through `x`, `y` and `mm`, so each expectation
 * holds at both resolutions.
 */
#include "tests/qt_printers.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "tests/drawing/byte_measurer.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"

#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A quarter inch is 25.4 mm / 4 = 6.35 mm, which is 635 of these units.
constexpr std::int32_t quarterInch = 635;  // hundredths of a millimetre

// A device of some resolution whose painter starts `offset` pixels into the
// page, as a printer's does.

// Every page object is drawn at screen and at printer resolution with an
// offset; expectations are given in page units and turned into pixels here.
class PageObjectTest : public testing::TestWithParam<Device> {
protected:
    int dpi() const { return GetParam().dpi; }
    // Pixel column and row of a position given in quarter inches.
    int x(int quarters) const { return dpi() * quarters / 4 - GetParam().offset.x(); }
    // Both resolutions are multiples of 4, so the division is exact. At 96 dpi with offset (5, 7),
    // y(1) = 24 - 7 = 17.
    int y(int quarters) const { return dpi() * quarters / 4 - GetParam().offset.y(); }
    QPoint at(int qx, int qy) const { return QPoint(x(qx), y(qy)); }
    // Pixels of a length in millimetres.
    int mm(long double length) const { return platform::roundHalfEvenToInt(dpi() * length / 25.4L); }

    // The page from its corner to 3 x 1.75 inches.
    QImage draw(const TmcBaseObject& object, bool clipInner = false, bool clipOuter = false) const
    {
        // The image starts at the device offset rather than at the page corner. At 96 dpi it is
        // x(12) = 288 - 5 = 283 by y(7) = 168 - 7 = 161 pixels.
        QImage image = PageImage(dpi(), x(12), y(7));
        QPainter painter(&image);
        // The device is told the same offset that `x` and `y` subtract, so page positions land on
        // the pixels those helpers predict.
        PageDevice device(painter, DeviceResolution(image), GetParam().offset);
        // The clip must be chosen before `Draw`, because it only limits painting that happens
        // after it is set.
        SelectObjectClip(device, object, clipInner, clipOuter);
        // The drawing takes its zoom, print state and image mode from `preview`. A test can change
        // these fields between calls to `draw`.
        object.Draw(device, &preview);
        return image;
    }

    // Sets the box to (left, top)-(right, bottom) quarter inches.
    template <typename Object>
    static void place(Object& object, int left, int top, int right, int bottom)
    {
        // For example, place(r, 2, 1, 6, 4) gives Left 1270, Top 635, Right 3810 and Bottom 2540.
        object.Left = left * quarterInch;
        object.Top = top * quarterInch;
        object.Right = right * quarterInch;
        object.Bottom = bottom * quarterInch;
    }

    // Kept across the `draw` calls of one test, so a mode set on it applies to every later drawing
    // in that test.
    FakePreview preview;
};

// Test names carry only the dpi, so each device in this list needs a dpi of its own.
INSTANTIATE_TEST_SUITE_P(Devices, PageObjectTest,
                         testing::Values(Device{96, QPoint(5, 7)}, Device{600, QPoint(31, 43)}),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.dpi) + "dpi";
                         });

// Pins the kind code of each class, and the default clip shape of both clip records of a
// rectangle.
TEST_P(PageObjectTest, KindsAreFixedByTheClass)
{
    EXPECT_EQ(TmcTextObject().Kind(), 1);
    EXPECT_EQ(TmcLineObject().Kind(), 2);
    EXPECT_EQ(TmcEllipseShape().Kind(), 3);
    EXPECT_EQ(TmcRectangleShape().Kind(), 4);
    EXPECT_EQ(TmcRoundRectShape().Kind(), 5);
    EXPECT_EQ(TmcTextBoxObject().Kind(), 6);
    EXPECT_EQ(TmcGraphicObject().Kind(), 9);
    EXPECT_EQ(TmcZipBarcode().Kind(), 21);
    EXPECT_EQ(TmcArrowObject().Kind(), 22);
    EXPECT_EQ(TmcWordArtObject().Kind(), 23);
    EXPECT_EQ(TmcGradRectShape().Kind(), 24);
    EXPECT_EQ(TmcTableShape().Kind(), 25);
    const TmcRectangleShape shape;
    EXPECT_EQ(shape.LabelClip.Shape, 2);
    EXPECT_EQ(shape.HoleClip.Shape, 2);
}

// ---- Shapes --------------------------------------------------------------

TEST_P(PageObjectTest, RectangleCoversItsBoxLessTheRightAndBottomEdges)
{
    TmcRectangleShape rectangle;
    place(rectangle, 2, 1, 6, 4);
    rectangle.Brush = {clRed, bsSolid};
    rectangle.Pen = {clBlack, psSolid, 1};
    rectangle.PenWidth = 0;  // a solid pen is never thinner than a pixel
    const QImage image = draw(rectangle);
    // Ink covers the box from its top-left pixel to one pixel short of its right and bottom edges.
    // The outline is black and the inside is filled red.
    EXPECT_EQ(Extent(image, IsInk), QRect(at(2, 1), at(6, 4) - QPoint(1, 1)));
    EXPECT_EQ(At(image, at(2, 1)), QColor(Qt::black));
    EXPECT_EQ(At(image, at(2, 1) + QPoint(1, 1)), QColor(Qt::red));
    EXPECT_EQ(At(image, at(6, 4) - QPoint(2, 2)), QColor(Qt::red));
}

TEST_P(PageObjectTest, SolidPensKeepTheirWidthInMillimetresAndPatternedOnesOnePixel)
{
    TmcLineObject line;
    place(line, 1, 2, 7, 2);
    line.Pen = {clBlack, psSolid, 1};
    line.PenWidth = 1.27L;  // a twentieth of an inch
    const QRect across(x(4), 0, 1, y(7));
    // The column at x(4) crosses the line once, so its ink count is the pen's width in pixels.
    // That is 1.27 mm, which comes to 4.8 → 5 pixels at 96 dpi and 30 pixels at 600 dpi.
    EXPECT_EQ(Count(draw(line), across, IsInk), mm(1.27L));

    line.Pen.Style = psDot;
    // A dotted pen still leaves some ink along the line, but only one pixel of height whatever its
    // width.
    EXPECT_GT(Count(draw(line), QRect(x(1), 0, x(7) - x(1), y(7)), IsInk), 0);
    EXPECT_EQ(Extent(draw(line), IsInk).height(), 1);
}

TEST_P(PageObjectTest, LineRunsFromItsFirstPointToJustBeforeItsSecond)
{
    TmcLineObject line;
    place(line, 1, 2, 7, 2);
    line.Pen = {clBlue, psSolid, 1};
    line.PenWidth = 0;
    const QImage image = draw(line);
    // The extent ends one pixel left of the second point, so that point itself stays unpainted.
    EXPECT_EQ(Extent(image, IsInk), QRect(at(1, 2), at(7, 2) - QPoint(1, 0)));
    EXPECT_EQ(At(image, at(1, 2)), QColor(Qt::blue));
}

TEST_P(PageObjectTest, EllipseFitsItsBox)
{
    TmcEllipseShape ellipse;
    place(ellipse, 2, 1, 6, 5);
    ellipse.Brush = {clRed, bsSolid};
    ellipse.Pen = {clBlack, psSolid, 1};
    const QImage image = draw(ellipse);
    EXPECT_EQ(Extent(image, IsInk), QRect(at(2, 1), at(6, 5) - QPoint(1, 1)));
    EXPECT_EQ(At(image, at(4, 3)), QColor(Qt::red));
    // The box corner at (2, 2) pixels in lies outside the curve and stays white.
    EXPECT_EQ(At(image, at(2, 1) + QPoint(2, 2)), QColor(Qt::white)) << "outside the curve at the corner";
}

TEST_P(PageObjectTest, RoundRectRoundsItsCornersByTheCornerEllipse)
{
    TmcRoundRectShape shape;
    place(shape, 2, 1, 6, 5);
    shape.CornerWidth = 2 * quarterInch;  // a quarter-inch radius
    shape.CornerHeight = 2 * quarterInch;
    shape.Brush = {clRed, bsSolid};
    shape.Pen = {clBlack, psSolid, 1};
    const QImage image = draw(shape);
    EXPECT_EQ(Extent(image, IsInk), QRect(at(2, 1), at(6, 5) - QPoint(1, 1)));
    // The radius in pixels is 24 at 96 dpi and 150 at 600 dpi. The probe at r/4 diagonally in lies
    // about 0.75·√2·r ≈ 1.06r from the arc's centre, so it is outside. The probe at r/2 lies about
    // 0.71r from the centre, so it is inside.
    const int r = dpi() / 4;
    EXPECT_EQ(At(image, at(2, 1) + QPoint(r / 4, r / 4)), QColor(Qt::white)) << "cut off by the corner";
    EXPECT_EQ(At(image, at(2, 1) + QPoint(r / 2, r / 2)), QColor(Qt::red)) << "inside the corner arc";
    EXPECT_EQ(At(image, at(4, 1)), QColor(Qt::black)) << "the straight top edge";
}

TEST_P(PageObjectTest, GradientGoesFromStartToEndColourAndTakesAFrame)
{
    TmcGradRectShape gradient;
    place(gradient, 2, 1, 6, 3);
    gradient.StartColor = clBlack;
    gradient.EndColor = clWhite;
    gradient.Precision = 2;
    gradient.Pen = {clRed, psSolid, 1};
    // With precision 2 the box, running 2 to 6 quarters across, splits at quarter 4. The pixel
    // just left of x(4) is black and x(4) itself is white.
    QImage image = draw(gradient);
    // Two halves, no frame.
    EXPECT_EQ(At(image, at(2, 1)), QColor(Qt::black));
    EXPECT_EQ(At(image, at(4, 2) - QPoint(1, 0)), QColor(Qt::black));
    EXPECT_EQ(At(image, at(4, 2)), QColor(Qt::white));
    EXPECT_EQ(Count(image, image.rect(), Is(Qt::red)), 0);

    // The direction is reversed, so black now lies on the right. The frame is red on the first
    // pixel and on the last pixel inside the box, and the pixel at the box's right-bottom corner
    // stays white.
    gradient.Direction = gdRightToLeft;
    gradient.ShowFrame = true;
    image = draw(gradient);
    EXPECT_EQ(At(image, at(3, 2)), QColor(Qt::white));
    EXPECT_EQ(At(image, at(5, 2)), QColor(Qt::black));
    EXPECT_EQ(At(image, at(2, 1)), QColor(Qt::red));
    EXPECT_EQ(At(image, at(6, 3) - QPoint(1, 1)), QColor(Qt::red));
    EXPECT_EQ(At(image, at(6, 3)), QColor(Qt::white));
}

TEST_P(PageObjectTest, TableFillsColumnsThenRowsAndRulesTheGrid)
{
    TmcTableShape table;
    place(table, 2, 1, 6, 4);  // one inch by three quarters
    table.Brush = {clYellow, bsSolid};
    table.Pen = {clBlack, psSolid, 1};
    table.Lines.SetColCount(2);
    table.Lines.SetRowCount(2);
    table.Lines.Row(0) = TmcTableLine{true, 6.35L, false, clLime};  // a quarter inch, green
    table.Lines.Col(1) = TmcTableLine{false, 0, false, clBlue};
    // The box is 0.75 inch high. The first row is fixed at a quarter inch, leaving half an inch
    // for the second row. Each column is half an inch wide. Probing dpi / 8 below the top hits the
    // middle of the first row.
    const QImage image = draw(table);

    // Columns half an inch each; the automatic row takes the other half inch.
    EXPECT_EQ(At(image, at(3, 1) + QPoint(0, dpi() / 8)), QColor(Qt::green)) << "row colour";
    // Where the green row crosses the blue second column, the row's colour shows.
    EXPECT_EQ(At(image, at(5, 1) + QPoint(0, dpi() / 8)), QColor(Qt::green)) << "row over column";
    EXPECT_EQ(At(image, at(5, 3)), QColor(Qt::blue)) << "column colour";
    EXPECT_EQ(At(image, at(3, 3)), QColor(Qt::yellow)) << "table brush";
    EXPECT_EQ(At(image, at(3, 2)), QColor(Qt::black)) << "rule under the first row";
    EXPECT_EQ(At(image, at(4, 3)), QColor(Qt::black)) << "rule between the columns";
    // The grid rules and colours stay within the box, less its right and bottom edges.
    EXPECT_EQ(Extent(image, IsInk), QRect(at(2, 1), at(6, 4) - QPoint(1, 1)));
}

TEST_P(PageObjectTest, TableWhoseFixedRowsOverflowGivesAutomaticRowsNoHeight)
{
    TmcTableShape table;
    table.Left = 2 * quarterInch;
    table.Top = quarterInch;
    table.Right = table.Left + 2000;
    // The box is 20 mm wide and 30 mm high. The fixed rows take 20 + 15 = 35 mm, which is more
    // than the 30 mm available, so the third row gets no height.
    table.Bottom = table.Top + 3000;  // 30 mm
    table.Brush = {clWhite, bsClear};
    table.Pen = {clBlack, psSolid, 1};
    table.Lines.SetColCount(1);
    table.Lines.SetRowCount(3);
    table.Lines.Row(0) = TmcTableLine{true, 20, true, clWhite};
    table.Lines.Row(1) = TmcTableLine{true, 15, true, clWhite};
    const QImage image = draw(table);
    const QRect ink = Extent(image, IsInk);
    EXPECT_EQ(ink.top(), y(1));
    // The rule under the empty automatic row falls just below the outline.
    EXPECT_EQ(ink.bottom(), y(1) + mm(35));
    // The rule under the first row, 20 mm down.
    EXPECT_EQ(At(image, QPoint(x(2) + mm(10), y(1) + mm(20))), QColor(Qt::black));
    // The pixel just above 35 mm is ruled and the one two above is white, which bounds the rules
    // drawn where the rows end.
    EXPECT_EQ(At(image, QPoint(x(2) + mm(10), y(1) + mm(35) - 1)), QColor(Qt::black));
    EXPECT_EQ(At(image, QPoint(x(2) + mm(10), y(1) + mm(35) - 2)), QColor(Qt::white));
}

TEST_P(PageObjectTest, PostalBarcodeDrawsTheBarsOfEachDigitOnItsBackground)
{
    TmcZipBarcode barcode;
    barcode.Left = quarterInch;
    barcode.Top = quarterInch;
    barcode.Bars = QStringLiteral("0123459");
    barcode.BarColor = clBlack;
    barcode.BackColor = clYellow;
    // Each string holds the expected ink at the six places of one character of `Bars`, in order. A
    // '1' expects bar colour and a '0' expects the gap colour.
    const char* patterns[] = {"111001", "001111", "010111", "100111", "011011", "101011", "110101"};
    const auto check = [&](const QImage& image, const QColor& gap) {
        const int middle = y(1) + mm(2.0L);
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < 6; ++j) {
                // Places are 1.67 mm apart, six per character. For example, character 1, place 2
                // starts 1.67 × 8 = 13.36 mm in. The probe sits in the middle of a 0.55 mm bar, 2
                // mm down, which is half of the 4 mm height.
                const int left = x(1) + mm(1.67L * 6 * i + 1.67L * j);
                const QColor expected = patterns[i][j] == '1' ? QColor(Qt::black) : gap;
                EXPECT_EQ(At(image, left + mm(0.55L) / 2, middle), expected) << "digit " << i << " place " << j;
            }
        }
    };
    QImage image = draw(barcode);
    check(image, Qt::yellow);
    // The background spans the first bar to the last and is 4 mm high.
    EXPECT_EQ(Extent(image, IsInk).top(), y(1));
    EXPECT_EQ(Extent(image, IsInk).height(), mm(4.0L));
    // There are 42 places, so the span is 41 pitches plus one bar: 41 × 1.67 + 0.55 = 69.02 mm.
    // One pixel of slack covers rounding.
    EXPECT_NEAR(Extent(image, IsInk).width(), mm(69.02L), 1);

    // When transparent, the gaps show the white page and no yellow is painted anywhere.
    barcode.Transparent = true;
    image = draw(barcode);
    check(image, Qt::white);
    EXPECT_EQ(Count(image, image.rect(), Is(Qt::yellow)), 0);
}

// ---- Arrows --------------------------------------------------------------

TEST_P(PageObjectTest, ArrowHeadIsTwiceAsLongAsItIsWideAndOpensBackAlongTheLine)
{
    TmcArrowObject arrow;
    place(arrow, 1, 2, 7, 2);
    arrow.Pen = {clBlack, psSolid, 1};
    arrow.EndStyle = asSolidArrow;
    arrow.EndSize.Value = 100;  // 1 mm
    arrow.Direction = ldLTRB;
    const QImage image = draw(arrow);
    // One millimetre is 3.78 → 4 pixels at 96 dpi and 23.6 → 24 pixels at 600 dpi. At 96 dpi the
    // base corners therefore lie at (-8, -2) and (-8, 2) from the tip.
    const int s = mm(1);
    const QPoint tip = at(7, 2);
    EXPECT_EQ(arrow.ArrowPoints[0], tip);
    EXPECT_EQ(arrow.ArrowPoints[1], tip + QPoint(-2 * s, -s / 2));
    EXPECT_EQ(arrow.ArrowPoints[2], tip + QPoint(-2 * s, s / 2));
    EXPECT_EQ(At(image, tip + QPoint(-2 * s + 1, -s / 2 + 1)), QColor(Qt::black)) << "inside the filled head";
    EXPECT_EQ(At(image, tip + QPoint(-2 * s + 1, -s / 2 - 2)), QColor(Qt::white)) << "beyond its corner";
}

TEST_P(PageObjectTest, ArrowHeadsOfAnUpwardVerticalLineOpenTowardsEachOther)
{
    TmcArrowObject arrow;
    // With Top 6 and Bottom 1, the line runs from (4, 6) up to (4, 1).
    place(arrow, 4, 6, 4, 1);  // drawn from the bottom up
    arrow.Pen = {clBlack, psSolid, 1};
    arrow.Direction = ldLBRT;
    arrow.StartStyle = asArrow;
    arrow.StartSize.Value = 100;
    arrow.EndStyle = asSolidArrow;
    arrow.EndSize.Value = 100;
    const QImage image = draw(arrow);
    const int s = mm(1);
    // The end head (the last drawn) hangs below its tip at the top.
    EXPECT_EQ(arrow.ArrowPoints[0], at(4, 1));
    EXPECT_EQ(arrow.ArrowPoints[1].y(), y(1) + 2 * s);
    EXPECT_EQ(arrow.ArrowPoints[2].y(), y(1) + 2 * s);
    // The head's base is one size wide across the line.
    EXPECT_EQ(std::abs(arrow.ArrowPoints[1].x() - arrow.ArrowPoints[2].x()), s);
    // The open start head rises above its tip at the bottom.
    EXPECT_EQ(At(image, at(4, 6) + QPoint(-s / 2, -2 * s)), QColor(Qt::black));
    EXPECT_EQ(At(image, at(4, 6) + QPoint(-s / 2, 2 * s)), QColor(Qt::white));
    // No ink falls below the bottom tip, since the start head opens upwards along the line.
    EXPECT_EQ(Count(image, QRect(0, y(6) + 1, image.width(), image.height()), IsInk), 0);
}

TEST_P(PageObjectTest, RoundArrowEndIsACircleRoundTheEndPoint)
{
    TmcArrowObject arrow;
    place(arrow, 1, 2, 7, 2);
    arrow.Pen = {clBlack, psSolid, 1};
    arrow.EndStyle = asEllipse;
    arrow.EndSize.Value = 200;
    arrow.Direction = ldLTRB;
    const QImage image = draw(arrow);
    // A size of 200 is a 2 mm diameter, which is 8 pixels at 96 dpi. The circle is centred on the
    // end point, so ink reaches x(7) + 3 at 96 dpi.
    const int s = mm(2);
    const QRect ink = Extent(image, IsInk);
    EXPECT_EQ(ink.right(), x(7) + s / 2 - 1);
    EXPECT_EQ(ink.top(), y(2) - s / 2);
    EXPECT_EQ(At(image, at(7, 2) + QPoint(s / 4, s / 4)), QColor(Qt::black));
}

TEST_P(PageObjectTest, ArrowStylesWithoutAHeadShowOnlyTheLine)
{
    TmcLineObject line;
    place(line, 1, 2, 7, 5);
    line.Pen = {clBlack, psSolid, 1};
    line.PenWidth = 0.5L;
    const QImage plain = draw(line);
    // Each of these styles must give an image identical pixel for pixel to the plain line's.
    for (const std::uint8_t style : {asNone, asSolidArrow2, asDiamond}) {
        TmcArrowObject arrow;
        place(arrow, 1, 2, 7, 5);
        arrow.Pen = line.Pen;
        arrow.PenWidth = line.PenWidth;
        arrow.StartStyle = style;
        arrow.EndStyle = style;
        // At 3 mm, any head drawn would show clearly in the image.
        arrow.StartSize.Value = arrow.EndSize.Value = 300;
        arrow.Direction = ldLTRB;
        EXPECT_EQ(draw(arrow), plain) << "style " << int(style);
    }
}

// ---- Pictures ------------------------------------------------------------

TEST_P(PageObjectTest, BitmapIsStretchedOverItsBox)
{
    // The box is one inch square, so each pixel of the 2 × 2 bitmap covers half an inch. The
    // probes sit at the centre of each quarter.
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.setPixelColor(0, 0, Qt::red);
    bitmap.setPixelColor(1, 0, Qt::green);
    bitmap.setPixelColor(0, 1, Qt::blue);
    bitmap.setPixelColor(1, 1, Qt::black);
    TmcGraphicObject graphic;
    place(graphic, 2, 2, 6, 6);
    graphic.Picture = bitmap;
    const auto check = [&](const QImage& image) {
        EXPECT_EQ(Extent(image, IsInk), QRect(at(2, 2), at(6, 6) - QPoint(1, 1)));
        EXPECT_EQ(At(image, at(3, 3)), QColor(Qt::red));
        EXPECT_EQ(At(image, at(5, 3)), QColor(Qt::green));
        EXPECT_EQ(At(image, at(3, 5)), QColor(Qt::blue));
        EXPECT_EQ(At(image, at(5, 5)), QColor(Qt::black));
    };
    check(draw(graphic));
    // Printing in the plain-bits mode gives the same picture.
    preview.printingState = 2;
    preview.imagePrintMode = 1;
    check(draw(graphic));
}

TEST_P(PageObjectTest, MetafileIsStretchedOverItsBoxAndNoPictureDrawsNothing)
{
    TmcMetafile metafile;
    // The picture is 10 × 10 units with its right half blue. Stretched over a box running 2 to 6
    // quarters across, the blue starts at quarter 4.
    metafile.Width = 10;
    metafile.Height = 10;
    {
        QPainter recorder(&metafile.Picture);
        recorder.fillRect(QRect(5, 0, 5, 10), Qt::blue);
    }
    TmcGraphicObject graphic;
    place(graphic, 2, 2, 6, 4);
    graphic.Picture = metafile;
    QImage image = draw(graphic);
    EXPECT_EQ(Extent(image, IsInk), QRect(at(4, 2), at(6, 4) - QPoint(1, 1)));

    // With no picture set, nothing is painted and the extent stays null.
    graphic.Picture = std::monostate{};
    image = draw(graphic);
    EXPECT_TRUE(Extent(image, IsInk).isNull());
}

// ---- Clipping ------------------------------------------------------------

TEST_P(PageObjectTest, ObjectsClipToTheirLabelCellWhenAsked)
{
    TmcRectangleShape rectangle;
    place(rectangle, 0, 0, 12, 7);  // the whole image
    rectangle.Brush = {clRed, bsSolid};
    rectangle.Pen = {clRed, psSolid, 1};
    // A 1.5 x 1 inch label at (0.25, 0.25) inches with quarter-inch corner
    // radii, a half-inch round hole in its middle.
    rectangle.LabelClip = TmcClipRec{0, 6.35L, 6.35L, 44.45L, 31.75L, 6.35L, 6.35L};
    rectangle.HoleClip = TmcClipRec{1, 19.05L, 12.7L, 31.75L, 25.4L, 0, 0};

    QImage image = draw(rectangle, true, true);
    EXPECT_EQ(At(image, at(1, 1) + QPoint(1, 1)), QColor(Qt::white)) << "outside the rounded corner";
    EXPECT_EQ(At(image, at(4, 1) + QPoint(0, 1)), QColor(Qt::red)) << "inside the top edge";
    EXPECT_EQ(At(image, at(4, 1) - QPoint(0, 1)), QColor(Qt::white)) << "above the label";
    EXPECT_EQ(At(image, at(4, 3)), QColor(Qt::white)) << "in the hole";
    // The pixel at the hole box's top-left corner, (0.75, 0.5) inch, lies outside the circle and
    // is painted.
    EXPECT_EQ(At(image, at(3, 2) + QPoint(1, 1)), QColor(Qt::red)) << "in the hole's box, outside its circle";

    // With the second flag off, the rounded corner is painted again while the hole is still cut
    // out.
    image = draw(rectangle, true, false);
    EXPECT_EQ(At(image, at(1, 1) + QPoint(1, 1)), QColor(Qt::red));
    EXPECT_EQ(At(image, at(4, 3)), QColor(Qt::white));

    // Recorded without clip records: drawn whole however the page clips.
    rectangle.LabelClip = TmcClipRec{};
    image = draw(rectangle, true, true);
    EXPECT_EQ(Extent(image, Is(Qt::white)), QRect());
}

}  // namespace
