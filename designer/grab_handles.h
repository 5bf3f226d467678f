#pragma once

#include "groups.h"

#include <QPoint>
#include <QRect>

#include <Qt>

class QPainter;

enum TCHShowMode { smActive, smInActive, smGrayed, smInvisible };

// The eight 7 x 7 pixel handles round one selection item: 1 top-left,
// 2 top, 3 top-right, 4 left, 5 right, 6 bottom-left, 7 bottom,
// 8 bottom-right. They lie above every object and are not clipped to the
// label.
class TGrabHandles {
public:
    explicit TGrabHandles(SelectionItem item);

    const SelectionItem& Item() const { return item_; }

    TCHShowMode ShowMode() const { return showMode_; }
    void SetShowMode(TCHShowMode mode);
    bool HandlesVisible() const { return visible_; }
    void SetHandlesVisible(bool visible);

    // Places the handles round the item's bounds as they are now.
    void UpdatePositions();
    QRect PlacedBounds() const { return bounds_; }

    QRect HandleRect(int position) const;
    // The handle under the point that reacts to the mouse (active or greyed
    // and shown), or 0.
    int HandleAt(QPoint point) const;
    static Qt::CursorShape HandleCursor(int position);

    void Paint(QPainter& painter) const;

private:
    SelectionItem item_;
    TCHShowMode showMode_ = smActive;
    bool visible_ = true;
    QRect bounds_;
};
