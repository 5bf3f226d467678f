/*
 * Watches the caption's mouse events. A left press records the grab offset, the work area and the
 * canvas, and each move while dragging places the window through SnapPaletteRect. Any release ends
 * the drag. The filter is a child of the caption, so it lives as long as the strip does.
 */
#include "palette_caption_drag.h"

#include "position_palette.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

PaletteCaptionDrag::PaletteCaptionDrag(QWidget& window, QWidget& caption, std::function<QRect()> canvasRect)
    : QObject(&caption), window_(window), canvasRect_(std::move(canvasRect))
{
    caption.installEventFilter(this);
}

bool PaletteCaptionDrag::eventFilter(QObject* watched, QEvent* event)
{
    // The cast is used only in the mouse cases below, where the event really is a QMouseEvent.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            dragging_ = true;
            // The offset is from the frame's corner, so the window keeps its place under the
            // cursor: pressing at (520,310) on a frame at (500,300) keeps the frame at cursor
            // minus (20,10).
            grabOffset_ = mouse->globalPosition().toPoint() - window_.frameGeometry().topLeft();
            const QScreen* screen = window_.screen();
            workArea_ = screen ? screen->availableGeometry() : QRect();
            // The canvas's right and bottom edges count 5 pixels in.
            canvas_ = canvasRect_().adjusted(0, 0, -5, -5);
            // Consumed, so the caption widget never sees the press.
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (dragging_) {
            const QPoint cursor = mouse->globalPosition().toPoint();
            const QRect proposed(cursor - grabOffset_, window_.frameGeometry().size());
            window_.move(SnapPaletteRect(proposed, cursor, grabOffset_, workArea_, canvas_).topLeft());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // A release of any button ends the drag and is still passed on.
        dragging_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
