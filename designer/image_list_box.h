#pragma once

#include "platform/tcolor.h"

#include <QFont>
#include <QListWidget>

#include <functional>

// A list whose items show a picture, from a file named for each item as it
// is painted, or else their text; the selected item sits on a coloured bar.
class TmcImageListBox : public QListWidget {
    Q_OBJECT
public:
    enum BarStyle { tbsLowered, tbsRaised, tbsColor };

    explicit TmcImageListBox(QWidget* parent = nullptr);

    Qt::Alignment Alignment = Qt::AlignLeft;
    TColor BarColor = 0xD6E9D7;
    BarStyle Bar = tbsLowered;
    int Offset = 3;
    bool OddEvenColors = false;
    TColor OddColor = 0xD1D1D1, EvenColor = 0xE1E1E1;
    bool Stretch = true;
    // The picture file of an item; empty or missing: the item's text shows.
    std::function<QString(int index)> OnGetImageFile;

    // The font of the selected or focused item's text: the list's font at
    // 8 points in red unless set.
    QFont BarFont() const { return barFont_; }
    QColor BarFontColor = Qt::red;
    void SetBarFont(const QFont& font);

    // Each item's height: the tallest "H" of the two fonts plus 5, again
    // whenever either font changes; a window may set its own until then.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // One item as the list paints it.
    void PaintItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateItemHeight();

    QFont barFont_;
    int itemHeight_ = 0;
};
