/*
 * Paints each row of a list widget through PaintItem, which a delegate calls, and gives every row
 * the same height. That height is the taller "H" of the list's font and the bar font plus 5. It is
 * worked out again at construction, in SetBarFont and on a font change event. PaintItem fills the
 * row and frames it if selected, then draws the picture file OnGetImageFile names, or else the
 * item's text.
 */
#include "image_list_box.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class ImageItemDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's parent, so the list owns it.
    explicit ImageItemDelegate(TmcImageListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        list_.PaintItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected,
                        option.state & QStyle::State_HasFocus);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is the list's, so every row matches ItemHeight, as setUniformItemSizes
        // expects.
        return {QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight()};
    }

private:
    TmcImageListBox& list_;
};

}  // namespace

TmcImageListBox::TmcImageListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ImageItemDelegate(*this));
    setUniformItemSizes(true);
    barFont_ = font();
    barFont_.setPointSize(8);
    updateItemHeight();
}

void TmcImageListBox::SetBarFont(const QFont& font)
{
    barFont_ = font;
    updateItemHeight();
}

void TmcImageListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    // doItemsLayout makes the view ask sizeHint again; without it, rows would keep their old
    // height.
    doItemsLayout();
    viewport()->update();
}

void TmcImageListBox::updateItemHeight()
{
    const QFontMetrics text(font()), bar(barFont_);
    // Example: if "H" is 13 pixels high in the list font and 11 in the bar font, each row is 18.
    SetItemHeight(std::max(text.boundingRect(u'H').height(), bar.boundingRect(u'H').height()) + 5);
}

void TmcImageListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    // This runs after the base handling, so font() already returns the new font.
    if (event->type() == QEvent::FontChange)
        updateItemHeight();
}

void TmcImageListBox::PaintItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const
{
    painter.save();
    // A large picture stays inside its item.
    painter.setClipRect(rect);
    QColor fill = palette().color(QPalette::Base);
    if (selected)
        fill = platform::toQColor(BarColor);
    else if (OddEvenColors)
        fill = platform::toQColor(index % 2 ? OddColor : EvenColor);
    QRect box = rect;
    // An unselected fill stops one pixel short of each edge, leaving a gap between rows; a
    // selected bar fills the whole row.
    if (!selected)
        box.adjust(1, 1, -1, -1);
    painter.fillRect(box, fill);
    if (selected) {
        const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
        if (Bar == tbsColor) {
            painter.setPen(platform::toQColor(BarColor));
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        } else {
            // This is a two-pixel bevel: lowered is dark at top-left and light at bottom-right,
            // raised the reverse.
            const QColor topLeft = Bar == tbsLowered ? dark : light;
            const QColor bottomRight = Bar == tbsLowered ? light : dark;
            for (int inset = 0; inset < 2; ++inset) {
                const QRect frame = rect.adjusted(inset, inset, -1 - inset, -1 - inset);
                painter.setPen(topLeft);
                painter.drawLine(frame.topLeft(), frame.topRight());
                painter.drawLine(frame.topLeft(), frame.bottomLeft());
                painter.setPen(bottomRight);
                painter.drawLine(frame.bottomLeft(), frame.bottomRight());
                painter.drawLine(frame.topRight(), frame.bottomRight());
            }
        }
    }
    const QString file = OnGetImageFile ? OnGetImageFile(index) : QString();
    QImage picture;
    // The file is read again on every paint; nothing is cached.
    if (!file.isEmpty() && QFileInfo(file).isFile())
        picture = QImageReader(file).read();
    if (!picture.isNull()) {
        // Example: Offset 3 on a 100×20 row at (0,0) gives a 92×12 box at (4,4). Stretch scales
        // the picture to that box, or else it is drawn at its natural size and clipped to the row.
        const QRect inside = rect.adjusted(Offset + 1, Offset + 1, -(Offset + 1), -(Offset + 1));
        if (Stretch)
            painter.drawImage(inside, picture);
        else
            painter.drawImage(inside.topLeft(), picture);
    } else if (QListWidgetItem* entry = item(index)) {
        const bool bar = selected || focused;
        painter.setFont(bar ? barFont_ : font());
        painter.setPen(bar ? BarFontColor : palette().color(QPalette::Text));
        // The text is inset by Offset on both sides and centred vertically; Alignment sets only
        // the horizontal placement.
        painter.drawText(rect.adjusted(Offset, 0, -Offset, 0), Alignment | Qt::AlignVCenter, entry->text());
    }
    // This undoes the clip, pen and font set above.
    painter.restore();
}
