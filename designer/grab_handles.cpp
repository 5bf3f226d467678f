/*
 * Keeps the bounds of one selection item and places, hit-tests and paints eight square handles
 * round them. Positions come from the cached bounds_, which UpdatePositions copies from the item
 * on construction, on a show mode change and when the handles become visible. After the item
 * moves, UpdatePositions must be called again or the handles stay at the old place. HandleAt
 * answers only for shown handles in active or greyed mode. It scans 1 to 8, so the lowest number
 * wins where handles overlap on a small item.
 */
#include "grab_handles.h"

#include <QPainter>

namespace {
constexpr int handleSize = 7;
}

TGrabHandles::TGrabHandles(SelectionItem item) : item_(item)
{
    UpdatePositions();
}

void TGrabHandles::SetShowMode(TCHShowMode mode)
{
    showMode_ = mode;
    UpdatePositions();
}

void TGrabHandles::SetHandlesVisible(bool visible)
{
    visible_ = visible;
    if (visible)
        UpdatePositions();
}

void TGrabHandles::UpdatePositions()
{
    bounds_ = item_.Bounds();
}

QRect TGrabHandles::HandleRect(int position) const
{
    const int l = bounds_.x(), t = bounds_.y(), w = bounds_.width(), h = bounds_.height();
    QPoint centre;
    switch (position) {
    case 1: centre = {l, t}; break;
    // Halves round down: a width of 9 puts the middle handles 4 pixels from the left edge.
    case 2: centre = {l + w / 2, t}; break;
    case 3: centre = {l + w, t}; break;
    case 4: centre = {l, t + h / 2}; break;
    case 5: centre = {l + w, t + h / 2}; break;
    case 6: centre = {l, t + h}; break;
    case 7: centre = {l + w / 2, t + h}; break;
    case 8: centre = {l + w, t + h}; break;
    default: return {};
    }
    // Shifted by 3 so the centre is the middle pixel of 7: a centre at (10,10) gives the square
    // from (7,7) to (13,13).
    return QRect(centre - QPoint(3, 3), QSize(handleSize, handleSize));
}

int TGrabHandles::HandleAt(QPoint point) const
{
    if (!visible_ || (showMode_ != smActive && showMode_ != smGrayed))
        return 0;
    for (int position = 1; position <= 8; ++position) {
        if (HandleRect(position).contains(point))
            return position;
    }
    return 0;
}

Qt::CursorShape TGrabHandles::HandleCursor(int position)
{
    switch (position) {
    case 1:
    case 8: return Qt::SizeFDiagCursor;
    case 2:
    case 7: return Qt::SizeVerCursor;
    case 3:
    case 6: return Qt::SizeBDiagCursor;
    case 4:
    case 5: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

void TGrabHandles::Paint(QPainter& painter) const
{
    if (!visible_ || showMode_ == smInvisible)
        return;
    painter.save();
    for (int position = 1; position <= 8; ++position) {
        const QRect box = HandleRect(position);
        switch (showMode_) {
        case smActive:
        case smInActive:
            // Active handles are white and inactive ones grey, both outlined. The outline is one
            // pixel in so it stays inside the 7 x 7 square. Greyed handles are grey with no
            // outline.
            painter.fillRect(box, showMode_ == smActive ? Qt::white : Qt::gray);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            break;
        case smGrayed:
            painter.fillRect(box, Qt::gray);
            break;
        case smInvisible:
            break;
        }
    }
    painter.restore();
}
