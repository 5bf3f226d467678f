#include "tests/qt_printers.h"

#include "drawing/text_block.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "drawing/text_wrap.h"
#include "tests/drawing/byte_measurer.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/drawing/page_test_support.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr std::int32_t quarterInch = 635;  // hundredths of a millimetre

// ---- Wrapping ------------------------------------------------------------

struct WrapCase {
    const char* text;
    int width;
    bool byWord;
    QStringList lines;
};

void PrintTo(const WrapCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" in " << c.width << (c.byWord ? " by word" : " by character");
}

class PageWrapTest : public testing::TestWithParam<WrapCase> {};

// Widths are one pixel per code page 949 byte: a Hangul syllable is two.
TEST_P(PageWrapTest, BreaksAsThePagePrintsIt)
{
    const WrapCase& c = GetParam();
    ByteMeasurer measurer;
    EXPECT_EQ(WrapTextLine(QString::fromUtf8(c.text), c.width, PageWrap(c.byWord), QFont(), measurer), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageWrapTest,
    testing::Values(
        WrapCase{"abc def ghi", 5, false, {"abc d", "ef gh", "i"}},
        WrapCase{"abc def ghi", 5, true, {"abc", "def", "ghi"}},
        // A word longer than the width breaks where the width ends.
        WrapCase{"abcdefgh ij", 5, true, {"abcde", "fgh", "ij"}},
        // Text that fits whole is not searched for a space.
        WrapCase{"ab cd", 5, true, {"ab cd"}},
        // "|" breaks the line even where everything fits, and is not shown.
        WrapCase{"ab|cd", 10, false, {"ab", "cd"}},
        WrapCase{"ab |  cd", 10, true, {"ab", "cd"}},
        WrapCase{"a||b", 10, false, {"a", "", "b"}},
        // Hangul: two bytes a syllable; when none fits, one anyway.
        WrapCase{"가나다", 4, false, {"가나", "다"}},
        WrapCase{"가나다", 1, false, {"가", "나", "다"}},
        // Blanks leave the end of a line and the start of the next.
        WrapCase{"  ab   cd", 5, false, {"  ab", "cd"}},
        WrapCase{"   ", 5, false, {""}}));

// ---- Text ----------------------------------------------------------------


// Texts drawn at screen and printer resolution with an offset, in the font
// "굴림" 12 points, black.
class PageTextTest : public testing::TestWithParam<Device> {
protected:
    int dpi() const { return GetParam().dpi; }
    int x(int quarters) const { return dpi() * quarters / 4 - GetParam().offset.x(); }
    int y(int quarters) const { return dpi() * quarters / 4 - GetParam().offset.y(); }
    int mm(long double length) const { return platform::roundHalfEvenToInt(dpi() * length / 25.4L); }
    // Pixel size of a 12-point font here.
    int fontPixels() const { return platform::mulDiv(12, dpi(), 72); }

    QImage draw(const TmcBaseObject& object) const
    {
        QImage image = PageImage(dpi(), x(12), y(8));
        QPainter painter(&image);
        PageDevice device(painter, DeviceResolution(image), GetParam().offset);
        object.Draw(device, &preview);
        return image;
    }

    // The runs of text the object draws, and where.
    std::vector<TextSpyEngine::Run> spy(const TmcBaseObject& object) const
    {
        TextSpyDevice device(dpi());
        QPainter painter(&device);
        PageDevice page(painter, DeviceResolution(device), GetParam().offset);
        object.Draw(page, &preview);
        painter.end();
        return device.Runs();
    }

    template <typename Object>
    static void place(Object& object, int left, int top, int right, int bottom)
    {
        object.Left = left * quarterInch;
        object.Top = top * quarterInch;
        object.Right = right * quarterInch;
        object.Bottom = bottom * quarterInch;
    }

    // Rows of the image with dark (text) pixels, as runs [first, last].
    std::vector<std::pair<int, int>> inkRows(const QImage& image) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int row = 0; row < image.height(); ++row) {
            if (Count(image, QRect(0, row, image.width(), 1), IsDark) == 0)
                continue;
            if (!runs.empty() && runs.back().second == row - 1)
                runs.back().second = row;
            else
                runs.emplace_back(row, row);
        }
        return runs;
    }

    TFont font{QStringLiteral("굴림"), 12, clBlack, 0};
    FakePreview preview;
};

INSTANTIATE_TEST_SUITE_P(Devices, PageTextTest,
                         testing::Values(Device{96, QPoint(5, 7)}, Device{600, QPoint(31, 43)}),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.dpi) + "dpi";
                         });

TEST_P(PageTextTest, TextHangsFromItsTopLeftCornerWithItsPageMacrosFilledIn)
{
    TmcTextObject text;
    text.Left = 2 * quarterInch;
    text.Top = quarterInch;
    text.Font = font;
    text.Brush = {clWhite, bsClear};
    text.Text = QStringLiteral("{PAGE}쪽 한글");
    text.PageNumber = 7;
    const QImage image = draw(text);

    const QRect ink = Extent(image, IsInk);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), x(2));
    EXPECT_LE(ink.left(), x(2) + fontPixels() / 4);
    EXPECT_GE(ink.top(), y(1));
    EXPECT_LE(ink.top(), y(1) + fontPixels() / 3);

    TmcTextObject plain = text;
    plain.Text = QStringLiteral("7쪽 한글");
    EXPECT_EQ(draw(plain), image);
}

TEST_P(PageTextTest, TextOnASolidBrushLiesOnItsColour)
{
    TmcTextObject text;
    text.Left = 2 * quarterInch;
    text.Top = quarterInch;
    text.Font = font;
    text.Brush = {clYellow, bsSolid};
    text.Text = QStringLiteral("한글");
    const QImage image = draw(text);
    const QRect background = Extent(image, Is(Qt::yellow));
    EXPECT_EQ(background.topLeft(), QPoint(x(2), y(1)));
    EXPECT_TRUE(background.contains(Extent(image, IsDark)));
}

// Text box lines are one line height (the measurer's) apart plus, with the
// "최소" base, the row distance.
class PageTextBoxTest : public PageTextTest {
protected:
    void SetUp() override
    {
        measurer.scaleWithFont = true;  // lines as high as the font's pixel size
        box.Font = font;
        box.Brush = {clWhite, bsClear};
        box.Pen = {clBlack, psClear, 1};
        place(box, 1, 1, 11, 7);
    }

    ByteMeasurer measurer;
    MeasurerInUse inUse{measurer};
    TmcTextBoxObject box;
};

INSTANTIATE_TEST_SUITE_P(Devices, PageTextBoxTest,
                         testing::Values(Device{96, QPoint(5, 7)}, Device{600, QPoint(31, 43)}),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.dpi) + "dpi";
                         });

struct SpacingCase {
    std::int32_t wordWrapBase;
    long double rowDistance;  // millimetres
    int pitchLines;           // line pitch in line heights ...
    long double pitchMM;      // ... plus millimetres
};

void PrintTo(const SpacingCase& c, std::ostream* out)
{
    *out << "base " << c.wordWrapBase << ", row distance " << static_cast<double>(c.rowDistance) << " mm";
}

TEST_P(PageTextBoxTest, LinesStackDownFromTheTopOfTheBox)
{
    box.Text = QStringLiteral("가\r\n나\r\n다");
    box.WordWrapBase = 1;
    box.RowDist = 6.35L;
    const QImage image = draw(box);
    const int pitch = fontPixels() + mm(6.35L);
    const auto rows = inkRows(image);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const int top = y(1) + i * pitch;
        EXPECT_GE(rows[i].first, top) << "line " << i;
        EXPECT_LT(rows[i].first, top + fontPixels() / 3) << "line " << i;
        // Every line but the last is cut at the line height.
        if (i < 2) {
            EXPECT_LT(rows[i].second, top + fontPixels()) << "line " << i;
        }
    }
    const QRect ink = Extent(image, IsDark);
    EXPECT_GE(ink.left(), x(1));
    EXPECT_LT(ink.left(), x(1) + fontPixels() / 4);
}

TEST_P(PageTextBoxTest, RowDistanceCountsByTheBase)
{
    const std::vector<SpacingCase> cases = {
        {1, 6.35L, 1, 6.35L},  // "최소": line height plus row distance
        {2, 12.7L, 1, 0},      // "고정" in print: one line height apart (not the screen's pitch)
        {0, 0, 1, 0},          // report boxes: one line height apart
        {0, 1.0L, 1, 0},       // any base but 1 prints like "고정"
    };
    for (const SpacingCase& c : cases) {
        box.Text = QStringLiteral("가\r\n나\r\n다");
        box.WordWrapBase = c.wordWrapBase;
        box.RowDist = c.rowDistance;
        const auto runs = spy(box);
        ASSERT_EQ(runs.size(), 3u) << testing::PrintToString(c);
        const int pitch = c.pitchLines * fontPixels() + mm(c.pitchMM);
        EXPECT_EQ(runs[1].baseline.y() - runs[0].baseline.y(), pitch) << testing::PrintToString(c);
        EXPECT_EQ(runs[2].baseline.y() - runs[1].baseline.y(), pitch) << testing::PrintToString(c);
    }
}

// The same "고정" text is spaced by the row distance on screen but one line
// height apart in print; both are kept as they are.
TEST_P(PageTextBoxTest, FixedPitchDiffersBetweenScreenAndPrint)
{
    box.Text = QStringLiteral("가\r\n나");
    box.WordWrapBase = 2;
    box.RowDist = 12.7L;
    const auto runs = spy(box);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].baseline.y() - runs[0].baseline.y(), fontPixels());
    EXPECT_EQ(TextLineAdvance(fontPixels(), mm(12.7L), 2), mm(12.7L));
}

TEST_P(PageTextBoxTest, ABottomLayoutEndsTheBlockAtTheBoxBottom)
{
    box.Text = QStringLiteral("가|나");
    box.Layout = 2;
    box.WordWrapBase = 1;
    box.RowDist = 6.35L;
    const QImage image = draw(box);
    const int blockHeight = 2 * fontPixels() + mm(6.35L);
    const auto rows = inkRows(image);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_GE(rows[0].first, y(7) - blockHeight);
    EXPECT_LT(rows[0].first, y(7) - blockHeight + fontPixels() / 2);
    EXPECT_LT(rows[1].second, y(7));

    box.Layout = 1;  // centred: half the room above
    const auto centred = inkRows(draw(box));
    ASSERT_EQ(centred.size(), 2u);
    const int top = y(1) + (y(7) - y(1) - blockHeight) / 2;
    EXPECT_GE(centred[0].first, top);
    EXPECT_LT(centred[0].first, top + fontPixels() / 2);
}

TEST_P(PageTextBoxTest, ABarBreaksTheLineAndIsNotPrinted)
{
    box.Text = QStringLiteral("가나|다라");
    const auto runs = spy(box);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("가나"));
    EXPECT_EQ(runs[1].text, QStringLiteral("다라"));
    EXPECT_EQ(runs[1].baseline.y() - runs[0].baseline.y(), fontPixels());
    const QImage barred = draw(box);
    box.Text = QStringLiteral("가나\r\n다라");
    EXPECT_EQ(draw(box), barred);
}

TEST_P(PageTextBoxTest, WrapsByWordAtTheDeviceWidthAndFillsInPageMacros)
{
    // Two units of the font's pixel size per Hangul syllable: the box of
    // 2.5 inches holds 7.5 syllables at 12 points.
    measurer.scaleWithFont = true;
    place(box, 1, 1, 11, 7);
    box.Text = QStringLiteral("{PAGE}쪽 가나다라 마바사아");
    box.PageNumber = 3;
    box.WordWrapGubun = 1;
    const auto runs = spy(box);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("3쪽 가나다라"));
    EXPECT_EQ(runs[1].text, QStringLiteral("마바사아"));
}

TEST_P(PageTextBoxTest, ALineStartingWithinFivePixelsOfTheBottomIsLeftOut)
{
    box.Text = QStringLiteral("가\r\n나");
    box.WordWrapBase = 1;
    // The box ends five pixels below the second line's top.
    const int bottom = y(1) + fontPixels() + 5;
    box.Bottom = static_cast<std::int32_t>((bottom + GetParam().offset.y()) * 2540LL / dpi()) + 1;
    QImage probe = PageImage(dpi(), 1, 1);
    QPainter painter(&probe);
    ASSERT_EQ(PageDevice(painter, dpi(), GetParam().offset).Y(box.Bottom), bottom);
    painter.end();

    ASSERT_EQ(spy(box).size(), 1u);
    EXPECT_EQ(inkRows(draw(box)).size(), 1u);
    box.Bottom += 2540 / dpi() + 1;  // a pixel more: now it is drawn
    EXPECT_EQ(spy(box).size(), 2u);
}

TEST_P(PageTextBoxTest, AlignsLinesAndFillsTheBoxWithItsBrush)
{
    box.Text = QStringLiteral("가나");
    box.Alignment = 1;  // right
    QImage image = draw(box);
    QRect ink = Extent(image, IsDark);
    EXPECT_LE(ink.right(), x(11) - 1);
    EXPECT_GE(ink.right(), x(11) - 1 - fontPixels() / 4);

    box.Alignment = 2;  // centre
    ink = Extent(draw(box), IsDark);
    EXPECT_NEAR((ink.left() + ink.right()) / 2, (x(1) + x(11)) / 2, fontPixels() / 4);

    box.Brush = {clYellow, bsSolid};
    image = draw(box);
    EXPECT_EQ(Extent(image, IsInk), QRect(QPoint(x(1), y(1)), QPoint(x(11) - 1, y(7) - 1)));
    EXPECT_EQ(At(image, x(1), y(1)), QColor(Qt::yellow));
}

// ---- Word art ------------------------------------------------------------

class PageWordArtTest : public PageTextTest {
protected:
    void SetUp() override
    {
        art.Font = TFont{QStringLiteral("굴림"), 20, clBlack, 0};
        art.Brush = {clWhite, bsSolid};
        art.Text = QStringLiteral("워드아트");
        place(art, 2, 1, 10, 7);
    }

    QRect box() const { return QRect(QPoint(x(2), y(1)), QPoint(x(10) - 1, y(7) - 1)); }

    TmcWordArtObject art;
};

INSTANTIATE_TEST_SUITE_P(Devices, PageWordArtTest,
                         testing::Values(Device{96, QPoint(5, 7)}, Device{600, QPoint(31, 43)}),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.dpi) + "dpi";
                         });

TEST_P(PageWordArtTest, StraightTextIsCentredInItsBoxAndTurnsByItsAngle)
{
    QRect ink = Extent(draw(art), IsInk);
    ASSERT_FALSE(ink.isNull());
    const QPoint centre = box().center();
    const int tolerance = dpi() / 24;
    EXPECT_NEAR(ink.center().x(), centre.x(), tolerance);
    EXPECT_NEAR(ink.center().y(), centre.y(), tolerance);
    EXPECT_GT(ink.width(), ink.height());

    art.Angle = 90;
    ink = Extent(draw(art), IsInk);
    EXPECT_GT(ink.height(), ink.width());
    EXPECT_NEAR(ink.center().x(), centre.x(), tolerance);
    EXPECT_NEAR(ink.center().y(), centre.y(), tolerance);
}

TEST_P(PageWordArtTest, AFlatShadowFallsByItsAngleAndDistance)
{
    art.ShowShadow = true;
    art.ShadowColor = clBlue;
    art.ShadowAngle = 315;  // down and to the right of level text
    art.ShadowDistance = 2;
    const auto runs = spy(art);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, QColor(Qt::blue));
    EXPECT_EQ(runs[1].color, QColor(Qt::black));
    const int step = platform::roundHalfEvenToInt(mm(2) * 0.70710678L);
    EXPECT_EQ(runs[0].baseline - runs[1].baseline, QPointF(step, step));

    const QImage image = draw(art);
    EXPECT_GT(Count(image, image.rect(), Is(Qt::blue)), 0);
}

TEST_P(PageWordArtTest, AStepShadowBlendsFromTheFarToTheNearColour)
{
    art.ShowShadow = true;
    art.Shadow3D = true;
    art.Shadow3DColor = clRed;
    art.ShadowColor = clBlue;
    art.ShadowAngle = 270;  // straight down
    art.ShadowDistance = 3;
    art.Total3DStep = 5;
    auto runs = spy(art);
    ASSERT_EQ(runs.size(), 5u);
    const QPointF text = runs[4].baseline;
    EXPECT_EQ(runs[4].color, QColor(Qt::black));
    // Farthest first, in the far colour; the nearest in the near colour. The
    // multiply-divide rounds halves away from zero: 255 - 127.5 gives 127.
    const QColor colours[] = {QColor(0, 0, 255), QColor(64, 0, 191), QColor(127, 0, 128), QColor(255, 0, 0)};
    const long double distances[] = {3, 2.25L, 1.5L, 0.75L};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].color, colours[i]) << "step " << i;
        EXPECT_EQ(runs[i].baseline - text, QPointF(0, mm(distances[i]))) << "step " << i;
    }

    art.Total3DStep = 2;  // one step, in the near colour
    runs = spy(art);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, QColor(Qt::red));
    EXPECT_EQ(runs[0].baseline - runs[1].baseline, QPointF(0, mm(3)));

    art.Total3DStep = 1;  // no steps at all
    EXPECT_EQ(spy(art).size(), 1u);

    art.Total3DStep = 5;
    const QImage image = draw(art);
    EXPECT_GT(Count(image, image.rect(), Is(Qt::blue)), 0);
}

TEST_P(PageWordArtTest, ArcTextRunsRoundTheTopOfTheCircleOrWhereItIsTurned)
{
    art.WordartType = wtArc;
    place(art, 2, 1, 8, 7);  // a square box, circle of radius 0.75 inch
    const int middle = y(4);
    QRect ink = Extent(draw(art), IsInk);
    ASSERT_FALSE(ink.isNull());
    EXPECT_LT(ink.bottom(), middle);
    EXPECT_NEAR(ink.center().x(), x(5), dpi() / 24);
    EXPECT_GE(ink.top(), y(1));

    // Clockwise: one run a character, first to last from left to right,
    // upright at the top.
    auto runs = spy(art);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, QStringLiteral("워"));
    EXPECT_LT(runs[0].baseline.x(), runs[3].baseline.x());
    EXPECT_GT(runs[1].transform.m11(), 0.9);

    art.RotateAngle = 180;
    ink = Extent(draw(art), IsInk);
    EXPECT_GT(ink.top(), middle);

    // Counter-clockwise: drawn last to first on the inner edge, upside down
    // at the top, so that it reads round the circle the other way.
    art.RotateAngle = 0;
    art.ArcDirection = adCCW;
    runs = spy(art);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, QStringLiteral("트"));
    EXPECT_LT(runs[0].baseline.x(), runs[3].baseline.x());
    EXPECT_LT(runs[1].transform.m11(), -0.9);
    ink = Extent(draw(art), IsInk);
    EXPECT_LT(ink.bottom(), middle);
    EXPECT_GE(ink.top(), y(1));
}

TEST_P(PageWordArtTest, BlankTextOrAnUnknownTypeDrawsNothing)
{
    art.Text = QStringLiteral("   ");
    EXPECT_TRUE(Extent(draw(art), IsInk).isNull());
    art.Text = QStringLiteral("워드아트");
    art.WordartType = 2;
    EXPECT_TRUE(Extent(draw(art), IsInk).isNull());
}

TEST_P(PageWordArtTest, ACircleTooSmallForALineDrawsNothing)
{
    art.WordartType = wtArc;
    art.Right = art.Left + 100;  // one millimetre
    EXPECT_TRUE(Extent(draw(art), IsInk).isNull());
}

}  // namespace
