// A barcode object's picture drawn for paper: the symbol laid out afresh in
// the printer's dots, every bar and space a whole number of them in the
// exact ratio the pattern gives, placed and turned as on screen, its text
// the size the stretched picture gives; whatever cannot be laid out so is
// left to the picture.

#include "barcode/barcode_preview.h"

#include "bar_runs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int Margin = 30;

// The preview control loaded as a barcode object loads it, without
// readable text unless asked.
TBarCodePreview& Loaded(TBarCodePreview& preview, TTypBarCode symbology, const char* data, bool showLabels = false)
{
    TCustomEAN& control = preview.eaBarCode;
    // From another symbology, so that the sample really loads.
    control.SetTypBarCode(symbology == bcPostNet ? bcEan13 : bcPostNet);
    control.SetTypBarCode(symbology);
    if (data != nullptr)
        control.SetBarCode(QByteArray(data));
    control.SetShowLabels(showLabels);
    control.SetStartStopLines(true);
    return preview;
}

struct Paper {
    QImage image;
    QRect target;
    bool drawn = false;
};

// `picture` drawn for paper into a target of `size` dots on white.
Paper DrawnOnPaper(const TmcMetafile& picture, QSize size)
{
    Paper paper;
    paper.target = QRect(QPoint(Margin, Margin), size);
    paper.image = QImage(size + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
    paper.image.fill(Qt::white);
    QPainter painter(&paper.image);
    paper.drawn = picture.OnPaper != nullptr && picture.OnPaper->DrawOnPaper(painter, paper.target);
    return paper;
}

// The same target with the picture stretched over it, as the screen shows it.
QImage Stretched(const TmcMetafile& picture, const QRect& target, QSize imageSize)
{
    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.StretchDraw(painter, target);
    return image;
}

// The line along which the modules of a symbol turned by `angle` follow
// each other from its first one, crossing the symbol three quarters of the
// way down its upright height, where PostNet's short bars stand too.
BarRuns RunsAlongModules(const QImage& image, const QRect& t, int angle)
{
    switch (angle) {
    case 90:
        return MeasuredRuns(image, QPoint(t.left() + t.width() * 3 / 4, t.bottom()), QPoint(0, -1), t.height());
    case 180:
        return MeasuredRuns(image, QPoint(t.right(), t.top() + t.height() / 4), QPoint(-1, 0), t.width());
    case 270:
        return MeasuredRuns(image, QPoint(t.left() + t.width() / 4, t.top()), QPoint(0, 1), t.height());
    default:
        return MeasuredRuns(image, QPoint(t.left(), t.top() + t.height() * 3 / 4), QPoint(1, 0), t.width());
    }
}

// The first and last column holding ink within `area`.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area)
{
    int first = image.width(), last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The last row holding ink.
int LastInkRow(const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

TEST(PaperDrawing, EveryModuleIsWholeDotsInRatioAtEveryQuarterTurn)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        const char* data;  // null keeps the sample
        QSize upright;     // dots: 28 or 53.6 mm by 10 mm at 300 dpi
    };
    const std::vector<Case> cases = {
        {"Codabar in 28 mm", bcCodabar, nullptr, {331, 118}},
        {"Code 39 in 53.6 mm", bcCode39Standard, "QUILL-39 $/+%", {633, 118}},
        {"Code 39 full in 28 mm, one dot a module", bcCode39Full, nullptr, {331, 118}},
        {"EAN 13 in 28 mm", bcEan13, nullptr, {331, 118}},
        {"ITF with its bearer bars", bcITF, nullptr, {331, 118}},
        {"PostNet's short bars", bcPostNet, nullptr, {331, 118}},
        {"2/5 Industrial in an even width", bc25Industrial, nullptr, {330, 118}},
    };
    for (const Case& c : cases) {
        TBarCodePreview preview;
        TCustomEAN& control = Loaded(preview, c.symbology, c.data).eaBarCode;
        for (const int angle : {0, 90, 180, 270}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << angle);
            control.SetAngle(angle);
            const TmcMetafile picture = preview.Picture();
            const ModulePattern pattern = control.Drawing().Pattern;
            const QSize size = angle % 180 == 0 ? c.upright : c.upright.transposed();
            const Paper paper = DrawnOnPaper(picture, size);
            ASSERT_TRUE(paper.drawn);
            // The upright box is centred: an odd length loses its last dot.
            const int dots = c.upright.width() / 2 * 2 / pattern.Length();
            const BarRuns expected = PatternRuns(pattern, dots);
            const BarRuns measured = RunsAlongModules(paper.image, paper.target, angle);
            EXPECT_EQ(measured.Widths, expected.Widths);
            EXPECT_NEAR(measured.Offset, expected.Offset, 1) << "the symbol starts where its first module is";
        }
    }
}

// Where whole dots would leave more than a quarter of the target empty and
// the target holds two dots or more a module, the modules are laid out in
// half dots instead: the symbol spans at least three quarters of the
// target, and every bar and space keeps its width in modules to within the
// dot its edges are rounded to. Smaller modules stay whole dots, however
// much of the target they leave empty.
TEST(PaperDrawing, ASymbolWholeDotsWouldShrinkMuchIsLaidOutInHalfDots)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        const char* data;  // null keeps the sample
        double dotsPerModule;
    };
    const std::vector<Case> cases = {
        {"Code 128 of 112 modules, 2 dots leaving 32% empty", bcCode128, nullptr, 2.5},
        {"UCC/EAN 128 of 123 modules, 2 dots leaving 25.5% empty", bcEan128, nullptr, 2.5},
        {"Code 39 of 194 modules, under 2 dots a module", bcCode39Full, nullptr, 1},
        {"EAN 13, 3 dots leaving 14% empty", bcEan13, nullptr, 3},
    };
    const QSize upright(331, 118);  // 28 x 10 mm at 300 dpi
    for (const Case& c : cases) {
        TBarCodePreview preview;
        TCustomEAN& control = Loaded(preview, c.symbology, c.data).eaBarCode;
        for (const int angle : {0, 90}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << angle);
            control.SetAngle(angle);
            const ModulePattern pattern = control.Drawing().Pattern;
            const Paper paper = DrawnOnPaper(preview.Picture(), angle == 0 ? upright : upright.transposed());
            ASSERT_TRUE(paper.drawn);
            const BarRuns measured = RunsAlongModules(paper.image, paper.target, angle);
            const BarRuns modules = PatternRuns(pattern, 1);
            ASSERT_EQ(measured.Widths.size(), modules.Widths.size());
            EXPECT_NEAR(measured.Offset, modules.Offset * c.dotsPerModule, 1);
            for (std::size_t i = 0; i < modules.Widths.size(); ++i)
                EXPECT_NEAR(measured.Widths[i], modules.Widths[i] * c.dotsPerModule, 1) << "run " << i;
            if (c.dotsPerModule >= 2) {
                EXPECT_GE(4 * pattern.Length() * c.dotsPerModule, 3 * upright.width());
            }
        }
    }
}

// Readable digits, a supplement and a caption keep the size the stretched
// picture gives them and stand where the symbol's own modules put them, on
// the symbol of whole dots rather than across the whole target; what
// reaches past the target is cut off there, as the picture's frame cuts it.
TEST(PaperDrawing, TextStaysWithTheSymbolAtItsPictureSize)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        const char* data;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"EAN 13 with a supplement", bcEan13, "9771210107001 12345", nullptr},
        {"UPC-A", bcUPCA, nullptr, nullptr},
        {"Code 128 under a centred caption", bcCode128, "QM-2026", "QUILL"},
    };
    const QSize size(331, 142);  // 28 x 12 mm at 300 dpi
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBarCodePreview preview;
        TCustomEAN& control = Loaded(preview, c.symbology, c.data, true).eaBarCode;
        if (c.caption != nullptr) {
            control.Caption.Text = QString::fromLatin1(c.caption);
            control.Caption.Alignment = taCenter;
        }
        const TmcMetafile picture = preview.Picture();
        const ModulePattern pattern = control.Drawing().Pattern;
        const Paper paper = DrawnOnPaper(picture, size);
        ASSERT_TRUE(paper.drawn);
        const int dots = size.width() / 2 * 2 / pattern.Length();
        const QRect& t = paper.target;

        const auto [first, last] = InkColumns(paper.image, paper.image.rect());
        EXPECT_GE(first, t.left());
        EXPECT_LE(last, t.right());
        const QImage screen = Stretched(picture, t, paper.image.size());
        EXPECT_NEAR(LastInkRow(paper.image), LastInkRow(screen), 2) << "the digits keep their size";
        if (pattern.P(5) > 0) {
            // The supplement's digits stand above its bars from its module
            // (the glyphs' own left bearing aside).
            const int gap = t.left() + static_cast<int>(pattern.Modules.indexOf('X')) * dots;
            const auto [digitsFirst, digitsLast] = InkColumns(paper.image, QRect(gap, t.top(), t.right() - gap, 8));
            EXPECT_NEAR(digitsFirst, t.left() + pattern.P(5) * dots, 6);
        }
        if (c.caption != nullptr) {
            const auto [barsFirst, barsLast] = InkColumns(paper.image, QRect(t.left(), t.center().y(), t.width(), 1));
            const auto [captionFirst, captionLast] = InkColumns(paper.image, QRect(t.left(), t.top(), t.width(), 10));
            EXPECT_NEAR(captionFirst + captionLast, barsFirst + barsLast, 10) << "centred over the symbol";
        }
    }
}

// One dot a module prints, also over an odd number of dots, which the
// centred box would cut by one: every bar and space a whole number of
// dots from the target's first dot. Only fewer dots than modules are left
// to the picture, and named with both numbers.
TEST(PaperDrawing, OneDotAModulePrintsAndFewerDotsAreNamed)
{
    TBarCodePreview preview;
    TCustomEAN& control = Loaded(preview, bcCode128, "Label designer ABCDE").eaBarCode;
    const ModulePattern pattern = control.Drawing().Pattern;
    ASSERT_EQ(pattern.Length(), 255);
    struct Row {
        int dots;
        bool drawn;
        QString named;
    };
    const Row rows[] = {
        {256, true, {}},
        {255, true, {}},
        {254, false, QStringLiteral("Code 128 바코드 'Label designer ABCDE' (모듈 255개, 폭 254점)")},
    };
    for (const int angle : {0, 90}) {
        control.SetAngle(angle);
        const TmcMetafile picture = preview.Picture();
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << row.dots << " dots at " << angle);
            const QSize size = angle == 0 ? QSize(row.dots, 60) : QSize(60, row.dots);
            const Paper paper = DrawnOnPaper(picture, size);
            EXPECT_EQ(paper.drawn, row.drawn);
            EXPECT_EQ(picture.OnPaper->TooNarrowFor(paper.target), row.named);
            if (row.drawn) {
                const BarRuns expected = PatternRuns(pattern, 1);
                const BarRuns measured = RunsAlongModules(paper.image, paper.target, angle);
                EXPECT_EQ(measured.Widths, expected.Widths);
                EXPECT_NEAR(measured.Offset, expected.Offset, row.dots - pattern.Length());
            }
        }
    }
}

TEST(PaperDrawing, WhatCannotBeLaidOutInWholeDotsIsLeftToThePicture)
{
    struct Case {
        const char* name;
        TTypBarCode symbology;
        const char* data;
        QSize size;
    };
    const std::vector<Case> cases = {
        {"fewer dots than modules", bcEan13, nullptr, {94, 60}},
        {"data the symbology refuses", bcEan13, "88012345ABC", {331, 118}},
        {"no data", bcCode128, "", {331, 118}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBarCodePreview preview;
        const TmcMetafile picture = Loaded(preview, c.symbology, c.data).Picture();
        const Paper paper = DrawnOnPaper(picture, c.size);
        EXPECT_FALSE(paper.drawn);
        QImage blank(paper.image.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_EQ(paper.image, blank) << "nothing was drawn";
    }
}

}  // namespace
