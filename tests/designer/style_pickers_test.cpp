// The style pickers and the picture list: their value rules, and single
// items rendered and probed.

#include "tests/qt_printers.h"

#include "designer/image_list_box.h"
#include "designer/style_pickers.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each rendered item in the tests below is drawn at this size, and the pixel probes assume these
// 60 x 14 pixels.
const QSize itemSize(60, 14);

// The comparison is exact, so a blended or anti-aliased pixel counts as not inked.
bool inked(const QImage& image, int x, int y, QColor ink)
{
    return image.pixelColor(x, y) == ink;
}

TEST(StylePickers, ValuesFollowThePickersRules)
{
    TFillStyleComboBox fill;
    // The fill picker holds eight styles, and its current index equals the style's own value, as
    // bsCross shows.
    EXPECT_EQ(fill.count(), 8);
    fill.SetFillStyle(bsCross);
    fill.SetFillStyle(static_cast<TBrushStyle>(9));
    EXPECT_EQ(fill.FillStyle(), bsCross) << "a style above the maximum is ignored";
    EXPECT_EQ(fill.currentIndex(), bsCross);
    fill.SetMaxFillStyle(bsVertical);
    EXPECT_EQ(fill.count(), 8) << "always eight items";

    TLineStyleComboBox line;
    // The line-style picker starts on item 2.
    EXPECT_EQ(line.count(), 5);
    EXPECT_EQ(line.currentIndex(), 2);
    EXPECT_EQ(line.itemText(0), QStringLiteral("Ancho 1"));

    // The picker is built for 96 pixels per inch. Width 3 px sits at item 2, one less than the
    // width, and measures 3 * 25.4 / 96 = 0.79375 mm.
    TLineWidthComboBox width(nullptr, 96);
    width.SetLineWidth(3);
    EXPECT_EQ(width.currentIndex(), 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(width.LineWidthMM()), 0.79375);
    EXPECT_EQ(width.count(), 8);

    TColorComboBoxEx color;
    QSignalSpy changes(&color, &TColorComboBoxEx::Changed);
    // A value outside the sixteen colours leaves the picker on clBlack and emits no Changed.
    color.SetColorValue(0x123456);
    EXPECT_EQ(color.ColorValue(), clBlack);
    EXPECT_EQ(changes.size(), 0) << "not one of the sixteen";
    // 0x0000FF holds red in its lowest byte, so it selects "빨강", and its swatch pixel at (20, 7)
    // renders as QColor(255, 0, 0).
    color.SetColorValue(0x0000FF);
    EXPECT_EQ(color.currentText(), QStringLiteral("빨강"));
    EXPECT_EQ(changes.size(), 1);
    color.SetColorValue(0x0000FF);
    EXPECT_EQ(changes.size(), 1) << "the same colour fires nothing";
    EXPECT_TRUE(inked(color.RenderItem(color.currentIndex(), itemSize), 20, 7, QColor(255, 0, 0)));

    TArrowStyleComboBox arrow;
    EXPECT_EQ(arrow.count(), 6);
    // Offering four styles shrinks the list to those four, in the given order. Indices then count
    // within the new list, so asEllipse becomes item 3.
    arrow.SetArrowStyles({asNone, asArrow, asSolidArrow, asEllipse});
    QStringList texts;
    for (int i = 0; i < arrow.count(); ++i)
        texts << arrow.itemText(i);
    EXPECT_EQ(texts, (QStringList{"0", "1", "2", "5"}));
    arrow.SetArrowStyle(asEllipse);
    EXPECT_EQ(arrow.currentIndex(), 3);
    arrow.SetArrowStyle(asDiamond);
    EXPECT_EQ(arrow.ArrowStyle(), asEllipse) << "a style not offered changes nothing";
    arrow.SetArrowStyles({asArrow, asSolidArrow});
    EXPECT_EQ(arrow.ArrowStyle(), asArrow) << "the first offered takes over";
}

// The hatches run as the designs' platform drew them: the forward diagonal
// down from the top left, the backward one up.
TEST(StylePickers, HatchDirectionsAndTheWidthBar)
{
    TFillStyleComboBox fill;
    fill.SetDrawColor(clBlack);
    const QColor black(0, 0, 0);
    const auto runsDownRight = [&](const QImage& image) {
        // Along a hatch line, the pixel one right and one down is inked too.
        int both = 0, one = 0;
        // The window stays inside the 60 x 14 item and leaves room for the neighbour at x + 1, y +
        // 1. On a backward hatch most inked pixels have no inked neighbour down-right, so "one"
        // outweighs "both".
        for (int y = 3; y < 10; ++y)
            for (int x = 6; x < 50; ++x)
                if (inked(image, x, y, black))
                    (inked(image, x + 1, y + 1, black) ? both : one)++;
        return both > one;
    };
    EXPECT_TRUE(runsDownRight(fill.RenderItem(bsFDiagonal, itemSize)));
    EXPECT_FALSE(runsDownRight(fill.RenderItem(bsBDiagonal, itemSize)));

    TLineWidthComboBox width;
    width.SetDrawColor(clBlack);
    // Column 30 lies midway along the bar and crosses it once, so the number of inked rows there
    // is the bar's thickness.
    const QImage bar = width.RenderItem(2, itemSize);  // 3 px
    int rows = 0;
    for (int y = 0; y < itemSize.height(); ++y)
        rows += inked(bar, 30, y, black);
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(inked(bar, 3, 7, black)) << "the bar keeps 4 px from the edges";
    EXPECT_TRUE(inked(bar, 4, 7, black));
}

TEST(StylePickers, ArrowHeadsAtTheChosenEnd)
{
    TArrowStyleComboBox arrow;
    arrow.SetDrawColor(clBlack);
    const QColor black(0, 0, 0);
    // The head's tip sits 7 px in from the right edge. The probe covers the 9 columns before the
    // tip, rows 2 to 5.
    const int tip = itemSize.width() - 7;
    // Inked pixels in the head's column range, above the line.
    const auto headInk = [&](int item) {
        const QImage image = arrow.RenderItem(item, itemSize);
        int ink = 0;
        for (int x = tip - 9; x < tip; ++x)
            for (int y = 2; y < 6; ++y)
                ink += inked(image, x, y, black);
        return ink;
    };
    EXPECT_EQ(headInk(asNone), 0);
    EXPECT_GT(headInk(asArrow), 0);
    EXPECT_GT(headInk(asSolidArrow), headInk(asArrow)) << "solid heads are filled";
    EXPECT_GT(headInk(asEllipse), 0);
    // With apStart the head is drawn away from the probed end, so the solid head leaves no ink
    // there.
    arrow.SetArrowPosition(TArrowStyleComboBox::apStart);
    EXPECT_EQ(headInk(asSolidArrow), 0) << "the head moved to the start";
}

TEST(ImageListBox, PicturesFromFilesOrTheText)
{
    // The picture is a 10 x 10 blue square, saved as a PNG in a temporary folder that
    // QTemporaryDir removes when it goes out of scope.
    QTemporaryDir folder;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = folder.filePath(QStringLiteral("sample.png"));
    ASSERT_TRUE(picture.save(file));

    TmcImageListBox list;
    list.addItem(QStringLiteral("명함"));
    const QSize size(80, 40);
    // Each render points OnGetImageFile at one name, then paints item 0, unselected, into a fresh
    // white 80 x 40 image.
    const auto render = [&](const QString& name) {
        list.OnGetImageFile = [name](int) { return name; };
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        list.PaintItem(painter, QRect(QPoint(0, 0), size), 0, false, false);
        return image;
    };
    const QImage stretched = render(file);
    // Blue runs from (4, 4) to (75, 35), a 4 px inset on every side. The 10 x 10 picture is
    // therefore scaled to 72 x 32.
    EXPECT_EQ(stretched.pixelColor(4, 4), QColor(Qt::blue)) << "inset by the offset and one";
    EXPECT_NE(stretched.pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(stretched.pixelColor(75, 35), QColor(Qt::blue)) << "stretched to the item";
    EXPECT_NE(stretched.pixelColor(76, 36), QColor(Qt::blue));
    EXPECT_EQ(render(folder.filePath(QStringLiteral("missing.png"))), render(QString()))
        << "a missing file shows the text";

    // A picture larger than its item stays inside it, unstretched.
    list.Stretch = false;
    list.OnGetImageFile = [&file](int) { return file; };
    // Item 0 is only 6 px high here while the picture is 10 px, so row 6 and below belong to the
    // next item.
    QImage page(80, 20, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        list.PaintItem(painter, QRect(0, 0, 80, 6), 0, false, false);
    }
    EXPECT_EQ(page.pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(4, 6), QColor(Qt::white)) << "the next item's place is left alone";

    const QFontMetrics text(list.font()), bar(list.BarFont());
    // ItemHeight is the taller 'H' of the list font and the bar font, plus 5.
    const int fontHeight = std::max(text.boundingRect(u'H').height(), bar.boundingRect(u'H').height()) + 5;
    EXPECT_EQ(list.ItemHeight(), fontHeight);
    // SetItemHeight(100) sizes the row itself, as its visual rect shows.
    list.SetItemHeight(100);
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 100);
    list.SetBarFont(list.BarFont());
    EXPECT_EQ(list.ItemHeight(), fontHeight) << "a font change measures the fonts again";
}

}  // namespace
