/*
 * Draws the shape dialog's pickers, where each item is a small drawing rather than text.
 * PickerDelegate sends every row of the open list to TDrawComboBox::PaintItem. paintEvent draws
 * the closed box with no text and then calls PaintItem on its edit field. PaintItem fills the
 * background, draws the swatch frame and calls the subclass's paintValue. Each subclass keeps its
 * chosen value in a field: the activated signal updates it from the picked item, and the Set
 * methods change both the field and the current index.
 */
#include "style_pickers.h"

#include "platform/color_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// Row height of the open list, returned by the delegate's sizeHint.
constexpr int itemHeight = 14;
// Fixed height of the closed box.
constexpr int boxHeight = 20;

// Items of the open list paint through their picker.
class PickerDelegate : public QStyledItemDelegate {
public:
    // The delegate has the picker as its Qt parent, so it is deleted with the picker and the
    // reference stays valid for its whole life.
    explicit PickerDelegate(TDrawComboBox& picker) : QStyledItemDelegate(&picker), picker_(picker) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Selection comes from the view's state flags, so the highlighted row gets the Highlight
        // background.
        picker_.PaintItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is fixed; the width stays whatever the style gives.
        return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight};
    }

private:
    TDrawComboBox& picker_;
};

// A rectangle given by its left, top and its right and bottom edges, which
// it does not cover, as the drawing calls of the designs' platform had it.
QRect edges(int left, int top, int right, int bottom)
{
    // QRect's bottom-right corner is inclusive, so the excluded edges step back by one. For
    // example, edges(2, 1, 10, 9) covers x 2 to 9 and y 1 to 8.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Outline and fill of such a rectangle with the painter's pen and brush.
void drawBox(QPainter& painter, const QRect& box)
{
    // Half a pixel in from each side puts a one-pixel pen's strokes on the box's own outer pixels
    // instead of past its right and bottom.
    const QRectF outline = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRect(outline);
}

}  // namespace

// ---- the common picker --------------------------------------------------------

TDrawComboBox::TDrawComboBox(QWidget* parent) : QComboBox(parent)
{
    // From here on, both the open list and the closed box draw through PaintItem.
    setItemDelegate(new PickerDelegate(*this));
    setFixedHeight(boxHeight);
}

void TDrawComboBox::SetDrawColor(TColor color)
{
    // Repaints only when the colour really changes.
    if (color == drawColor_)
        return;
    drawColor_ = color;
    update();
}

void TDrawComboBox::PaintItem(QPainter& painter, const QRect& rect, int index, bool selected) const
{
    painter.save();
    // With antialiasing off, the half-pixel outlines from drawBox land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, palette().color(selected ? QPalette::Highlight : QPalette::Base));
    const int left = rect.left(), top = rect.top();
    // right and bottom are one past the rectangle, which is the form edges expects.
    const int right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
    painter.setBrush(palette().color(QPalette::Base));
    painter.setPen(QPen(frameInDrawColor() ? platform::toQColor(drawColor_) : QColor(Qt::gray), 1));
    // The swatch frame sits 2 pixels in from the sides and 1 pixel in from top and bottom.
    // paintValue then draws within the full rectangle, on top of it.
    drawBox(painter, edges(left + 2, top + 1, right - 2, bottom - 1));
    paintValue(painter, rect, index);
    painter.restore();
}

QImage TDrawComboBox::RenderItem(int index, QSize size, bool selected) const
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintItem(painter, QRect(QPoint(0, 0), size), index, selected);
    return image;
}

void TDrawComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Clearing the text stops the style from drawing the item's label; PaintItem draws the item in
    // its place.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With no current item, only the empty box is shown.
    if (currentIndex() < 0)
        return;
    // The edit field is the area where the style would draw the text, beside the drop-down arrow.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    PaintItem(painter, field, currentIndex(), false);
}

// ---- fill patterns ---------------------------------------------------------------

TFillStyleComboBox::TFillStyleComboBox(QWidget* parent) : TDrawComboBox(parent)
{
    // Items are labelled 1 to 8, but activated stores the index, 0 to 7, as the brush style. So
    // the item labelled 3 stands for style 2.
    for (int item = 1; item <= 8; ++item)
        addItem(QString::number(item));
    // The item index equals the style value.
    setCurrentIndex(fillStyle_);
    connect(this, &QComboBox::activated, this, [this](int index) { fillStyle_ = static_cast<TBrushStyle>(index); });
}

void TFillStyleComboBox::SetFillStyle(TBrushStyle style)
{
    if (style > maxFillStyle_)
        return;
    fillStyle_ = style;
    setCurrentIndex(style);
}

void TFillStyleComboBox::SetMaxFillStyle(TBrushStyle style)
{
    maxFillStyle_ = style;
    // Only the selection is reapplied; all eight items stay in the list.
    setCurrentIndex(fillStyle_);
}

void TFillStyleComboBox::paintValue(QPainter& painter, const QRect& rect, int index) const
{
    const int left = rect.left(), top = rect.top();
    const int right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
    const QRect swatch = edges(left + 2, top + 1, right - 2, bottom - 1);
    const QColor draw = platform::toQColor(DrawColor());
    // The horizontal pattern is a band across the swatch; the cross adds the
    // vertical hatch over it.
    if (index == bsHorizontal || index == bsCross) {
        // a is a third of the inner height. For a 14-pixel row, a = 4, and the band runs from top
        // + 5 up to, but not including, top + 10.
        const int a = (rect.height() - 2) / 3;
        drawBox(painter, edges(left + 2, top + 1 + a, right - 2, top + 2 + 2 * a));
        if (index == bsHorizontal)
            return;
    }
    // Every index except the cross is used directly as the brush style.
    const TBrushStyle style = index == bsCross ? bsVertical : static_cast<TBrushStyle>(index);
    painter.setBrush(platform::toQBrush({platform::fromQColor(draw), style}));
    // The outline uses the pen PaintItem set, which is the draw colour for this picker.
    drawBox(painter, swatch);
}

// ---- pen styles -------------------------------------------------------------------

TLineStyleComboBox::TLineStyleComboBox(QWidget* parent) : TDrawComboBox(parent)
{
    buildItems();
    connect(this, &QComboBox::activated, this, [this](int index) { lineStyle_ = static_cast<TPenStyle>(index); });
}

void TLineStyleComboBox::buildItems()
{
    clear();
    // There is one item per style from 0 to the maximum, so an item's index equals its style
    // value; the labels count from 1.
    for (int item = 0; item <= maxLineStyle_; ++item)
        addItem(QStringLiteral("Ancho %1").arg(item + 1));
    // An index of -1 leaves no item selected when the kept style is above the new maximum.
    setCurrentIndex(lineStyle_ <= maxLineStyle_ ? lineStyle_ : -1);
}

void TLineStyleComboBox::SetLineStyle(TPenStyle style)
{
    if (style > maxLineStyle_)
        return;
    lineStyle_ = style;
    setCurrentIndex(style);
}

void TLineStyleComboBox::SetMaxLineStyle(TPenStyle style)
{
    maxLineStyle_ = style;
    // Rebuilding drops the items above the new maximum.
    buildItems();
}

void TLineStyleComboBox::paintValue(QPainter& painter, const QRect& rect, int index) const
{
    const int middle = rect.top() + rect.height() / 2;
    painter.setPen(platform::toQPen({DrawColor(), static_cast<TPenStyle>(index)}));
    // Leaves a 5-pixel margin at each end. The right end is the last pixel inside that margin.
    painter.drawLine(rect.left() + 5, middle, rect.left() + rect.width() - 5 - 1, middle);
}

// ---- pen widths ---------------------------------------------------------------------

TLineWidthComboBox::TLineWidthComboBox(QWidget* parent, int pixelsPerInch)
    : TDrawComboBox(parent), pixelsPerInch_(pixelsPerInch)
{
    buildItems();
    // The item at index k stands for a width of k + 1 pixels.
    connect(this, &QComboBox::activated, this, [this](int index) { lineWidth_ = index + 1; });
}

void TLineWidthComboBox::buildItems()
{
    clear();
    for (int item = 1; item <= maxLineWidth_; ++item)
        addItem(QStringLiteral("Ancho %1").arg(item));
    // Width n is shown by item n - 1.
    setCurrentIndex(lineWidth_ - 1);
}

void TLineWidthComboBox::SetLineWidth(int pixels)
{
    lineWidth_ = pixels;
    setCurrentIndex(pixels - 1);
}

long double TLineWidthComboBox::LineWidthMM() const
{
    // Divides pixels by pixels per millimetre. At 96 pixels per inch, 3 pixels are 3 / (96 /
    // 25.4), about 0.79 mm.
    return lineWidth_ / (pixelsPerInch_ / 25.4L);
}

void TLineWidthComboBox::SetMaxLineWidth(int pixels)
{
    maxLineWidth_ = pixels;
    buildItems();
}

void TLineWidthComboBox::paintValue(QPainter& painter, const QRect& rect, int index) const
{
    const int width = index + 1;
    // Centres a band index + 1 pixels thick. In a 14-pixel row with width 4, the band starts at
    // rect.top() + 5 and covers 4 rows of pixels.
    const int top = rect.top() + rect.height() / 2 - width / 2;
    painter.fillRect(edges(rect.left() + 4, top, rect.left() + rect.width() - 4, top + width),
                     platform::toQColor(DrawColor()));
}

// ---- the sixteen colours ------------------------------------------------------------

TColorComboBoxEx::TColorComboBoxEx(QWidget* parent) : TDrawComboBox(parent)
{
    for (const NamedColor& color : StandardColors())
        addItem(QString::fromUtf8(color.Name), QVariant::fromValue<int>(color.Value));
    setCurrentIndex(0);
    // Picking an item goes through SetColorValue, so Changed fires just as it does for a direct
    // call.
    connect(this, &QComboBox::activated, this, [this](int index) { SetColorValue(itemData(index).toInt()); });
}

void TColorComboBoxEx::SetColorValue(TColor color)
{
    const int index = findData(QVariant::fromValue<int>(color));
    // Returns when the colour is not listed, or when both the value and the shown item already
    // match. Picking the same item again therefore fires nothing.
    if (index < 0 || (color == colorValue_ && currentIndex() == index))
        return;
    colorValue_ = color;
    setCurrentIndex(index);
    emit Changed();
}

void TColorComboBoxEx::SetShowStyle(ShowStyle style)
{
    showStyle_ = style;
    update();
}

void TColorComboBoxEx::paintValue(QPainter& painter, const QRect& rect, int index) const
{
    const int left = rect.left(), top = rect.top(), bottom = rect.top() + rect.height();
    // Paints over the swatch frame PaintItem drew, because this picker draws its own frame.
    painter.fillRect(rect, palette().color(QPalette::Base));
    if (showStyle_ == ssOnlyText) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter, itemText(index));
        return;
    }
    // Colour only: the swatch fills the row except 2 pixels at each side. With text, the swatch
    // runs from left + 2 to left + 32 and the name starts at left + 40.
    const int right = showStyle_ == ssOnlyColor ? rect.left() + rect.width() - 2 : left + 32;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(platform::toQColor(itemData(index).toInt()));
    drawBox(painter, edges(left + 2, top + 1, right, bottom - 1));
    if (showStyle_ == ssColorAndText) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(left + 40, top + 1, rect.width() - 40, rect.height() - 1), Qt::AlignVCenter,
                         itemText(index));
    }
}

// ---- arrow heads --------------------------------------------------------------------

TArrowStyleComboBox::TArrowStyleComboBox(QWidget* parent) : TDrawComboBox(parent)
{
    buildItems();
    // The item text is the style's number, so the style is read back from the text, not from the
    // index.
    connect(this, &QComboBox::activated, this,
            [this](int index) { arrowStyle_ = static_cast<TArrowStyle>(itemText(index).toInt()); });
}

void TArrowStyleComboBox::buildItems()
{
    clear();
    for (TArrowStyle style : arrowStyles_)
        addItem(QString::number(style));
    // With no styles offered, the list stays empty and arrowStyle_ keeps its value.
    if (arrowStyles_.empty())
        return;
    // A style no longer offered gives way to the first one.
    if (!arrowStyles_.count(arrowStyle_))
        arrowStyle_ = *arrowStyles_.begin();
    setCurrentIndex(findText(QString::number(arrowStyle_)));
}

void TArrowStyleComboBox::SetArrowStyle(TArrowStyle style)
{
    // Items are found by their text, so only offered styles are accepted.
    const int index = findText(QString::number(style));
    if (index < 0)
        return;
    arrowStyle_ = style;
    setCurrentIndex(index);
}

void TArrowStyleComboBox::SetArrowStyles(const std::set<TArrowStyle>& styles)
{
    arrowStyles_ = styles;
    buildItems();
}

void TArrowStyleComboBox::SetArrowPosition(ArrowPosition position)
{
    position_ = position;
    // Rebuilding the items makes the list and the box draw their heads at the new end.
    buildItems();
}

void TArrowStyleComboBox::paintValue(QPainter& painter, const QRect& rect, int index) const
{
    const QColor draw = platform::toQColor(DrawColor());
    const int middle = rect.top() + rect.height() / 2;
    // The line runs between points 7 pixels in from each side; the head goes at the end that
    // position_ names.
    const int start = rect.left() + 7, end = rect.left() + rect.width() - 7;
    painter.setPen(QPen(draw, 1));
    painter.drawLine(start, middle, end, middle);
    // An index outside the items gets only the bare line.
    if (index < 0 || index >= count())
        return;
    // Distances back from the tip, towards the line.
    const bool atEnd = position_ == apEnd;
    const int tip = atEnd ? end : start;
    const auto back = [tip, atEnd](int distance) { return atEnd ? tip - distance : tip + distance; };
    // d, 10 pixels back from the tip, is the base of most heads. At the end, with end = 100, d =
    // 90.
    const int d = back(10);
    painter.setBrush(draw);
    switch (static_cast<TArrowStyle>(itemText(index).toInt())) {
    case asArrow:
        painter.drawLine(d, middle - 5, tip, middle);
        painter.drawLine(d, middle + 5, tip, middle);
        break;
    case asSolidArrow:
        painter.drawPolygon(QPolygon({QPoint(tip, middle), QPoint(d, middle + 5), QPoint(d, middle - 5)}));
        break;
    case asSolidArrow2:
        painter.drawPolygon(QPolygon(
            {QPoint(tip, middle), QPoint(d, middle + 5), QPoint(back(7), middle), QPoint(d, middle - 5)}));
        break;
    case asDiamond:
        painter.drawPolygon(QPolygon({QPoint(tip, middle), QPoint(back(5), middle + 5), QPoint(back(10), middle),
                                      QPoint(back(5), middle - 5)}));
        break;
    case asEllipse:
        // The circle's left edge is whichever of tip and d is smaller, so the 10-pixel circle
        // spans from base to tip at either end.
        painter.drawEllipse(QRect(QPoint(std::min(tip, d), middle - 5), QSize(10, 10)));
        break;
    case asNone:
        break;
    }
}
