/*
 * Turns the mouse and the keys held over the page image into preview gestures. Each press, move
 * and release over the page is reported to the preview's handlers, in pixels without the border
 * and in page units, and is then acted on by the gesture in mode_. chooseMode picks that gesture
 * from the buttons and keys, but only while the preview is idle. A right drag pans by setting the
 * scroll bars. A Ctrl drag keeps a rubber rectangle in rubber_, which paintEvent draws and the
 * release turns into a zoom. A left click zooms in or out through the preview. Leaving the widget
 * or releasing a button clears the gesture.
 */
#include "mc_page_image.h"

#include "mc_preview.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {

// A magnifier: a lens with a plus or a minus in it and a handle to the lower
// right; the hot spot is the lens's centre.
QCursor magnifier(bool plus)
{
    // Drawn on a transparent 32 by 32 pixel square without antialiasing, with the lens centred at
    // (12, 12) and a radius of 8.
    constexpr int size = 32;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint centre(12, 12);
    constexpr int radius = 8;
    // A white ring under the black one keeps the lens visible on dark pages.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(centre, radius, radius);
    // The white handle runs one pixel further than the black one drawn over it, to (27, 27), so it
    // edges the tip as well.
    painter.drawLine(18, 18, 27, 27);
    // The white brush fills the black lens drawn next, so the sign inside it shows on any page.
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(18, 18, 26, 26);
    painter.setPen(QPen(Qt::black, 1));
    // A horizontal bar 8 pixels long makes the minus; the vertical bar added for plus turns it
    // into a plus.
    painter.drawLine(centre.x() - 4, centre.y(), centre.x() + 4, centre.y());
    if (plus)
        painter.drawLine(centre.x(), centre.y() - 4, centre.x(), centre.y() + 4);
    painter.end();
    return QCursor(picture, centre.x(), centre.y());
}

}  // namespace

TmcPageImage::TmcPageImage(TmcPreview& preview, TmcMargins* margins, QWidget* parent)
    : TmcCustomPage(&preview, margins, parent), preview_(preview)
{
    // Moves without a button pressed are reported too.
    setMouseTracking(true);
}

QCursor TmcPageImage::ScreenCursor(int number)
{
    // Made once, on the first call, and shared by every page image after that.
    static const QCursor zoomIn = magnifier(true);
    static const QCursor zoomOut = magnifier(false);
    switch (number) {
    case crZoomIn:
        return zoomIn;
    case crZoomOut:
        return zoomOut;
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

// Takes the border off, turns pixels into inches at the screen's resolution, then into hundredths
// (2540 to the inch) with the zoom undone, rounded half to even. At 96 pixels an inch, a border of
// 20 and a zoom of 200 %, pixel 116 gives 96 / 96 = 1 inch, and 2540 / 2 = 1270.
TmcUnits TmcPageImage::ToPageUnits(int pixel) const
{
    const long double zoom = preview_.Zoom() / 100.0L;
    const long double inches = static_cast<long double>(pixel - Border()) / platform::ScreenMetrics::pixelsPerInch();
    return TmcUnits::FromHundredths(static_cast<std::int32_t>(platform::roundHalfEven(inches * 2540 / zoom)));
}

bool TmcPageImage::overPage(QPoint point) const
{
    // Half-open bounds: on an image 300 pixels wide with a border of 20, only x from 20 to 279
    // counts as the page.
    return point.x() >= Border() && point.y() >= Border() && point.x() < width() - Border() &&
           point.y() < height() - Border();
}

void TmcPageImage::chooseMode(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // While the preview zooms or updates, the gesture already chosen is kept as it is.
    if (preview_.PreviewState() != mcIdle)
        return;
    const TmcPreviewOptions& options = preview_.Options();
    // The first rule that matches wins: the right button before Ctrl, and Ctrl before Shift, so
    // Ctrl and Shift held together give a drag zoom.
    if ((buttons & Qt::RightButton) && options.AllowPanning) {
        mode_ = Mode::Pan;
        setCursor(Qt::PointingHandCursor);
    } else if ((modifiers & Qt::ControlModifier) && options.AllowDragZoom) {
        mode_ = Mode::DragZoom;
        setCursor(ScreenCursor(crZoomIn));
    } else if ((modifiers & Qt::ShiftModifier) && options.AllowMouseZoom) {
        mode_ = Mode::ClickZoomOut;
        setCursor(ScreenCursor(crZoomOut));
    } else if (options.AllowMouseZoom) {
        mode_ = Mode::ClickZoomIn;
        setCursor(ScreenCursor(crZoomIn));
    } else {
        // A gesture chosen before its option was switched off must not go
        // on working.
        mode_ = Mode::None;
        unsetCursor();
    }
}

// Pressed at (50, 80) and dragged to (30, 100), the rectangle is x 30, y 80, 20 wide and 20 high;
// width and height are plain differences, so a click gives an empty rectangle.
QRect TmcPageImage::dragRect(QPoint to) const
{
    // Dragged in any direction, the rectangle is the same.
    return QRect(std::min(pressPoint_.x(), to.x()), std::min(pressPoint_.y(), to.y()),
                 std::abs(to.x() - pressPoint_.x()), std::abs(to.y() - pressPoint_.y()));
}

void TmcPageImage::KeysChanged()
{
    // No mouse event comes with a key, so the cursor position, the buttons and the keys are all
    // read from the application now.
    if (underMouse() && overPage(mapFromGlobal(QCursor::pos())))
        chooseMode(QGuiApplication::mouseButtons(), QGuiApplication::queryKeyboardModifiers());
}

void TmcPageImage::enterEvent(QEnterEvent* event)
{
    TmcCustomPage::enterEvent(event);
    // Entering over the border picks no gesture; it waits for a press or a key change over the
    // page.
    if (overPage(event->position().toPoint()))
        chooseMode(QGuiApplication::mouseButtons(), QGuiApplication::queryKeyboardModifiers());
}

void TmcPageImage::leaveEvent(QEvent* event)
{
    TmcCustomPage::leaveEvent(event);
    // Outside the image no gesture is kept, and the cursor goes back to the parent's.
    mode_ = Mode::None;
    unsetCursor();
}

void TmcPageImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Presses on the border are neither reported nor acted on.
    if (!overPage(point))
        return;
    chooseMode(event->buttons(), event->modifiers());
    // Handlers get positions on the paper without the border; ToPageUnits takes the raw point and
    // removes the border itself.
    const int x = point.x() - Border(), y = point.y() - Border();
    if (preview_.OnMouseDown)
        preview_.OnMouseDown(preview_, event->button(), event->modifiers(), x, y);
    if (preview_.OnPageMouseDown)
        preview_.OnPageMouseDown(preview_, event->button(), event->modifiers(), ToPageUnits(point.x()),
                                 ToPageUnits(point.y()));
    // The press point is kept, in the image's own pixels, for the pan and for the drag rectangle.
    pressPoint_ = point;
    rubberShown_ = false;
    if (event->button() == Qt::LeftButton && (mode_ == Mode::ClickZoomIn || mode_ == Mode::ClickZoomOut)) {
        if (preview_.Options().CenterOnMouseZoom) {
            const QSize view = preview_.viewport()->size();
            // Scrolls so the point pressed sits in the middle of the view before the zoom; SetZoom
            // then keeps the view at the same share of the page.
            preview_.setScrollPosition(point.x() - view.width() / 2, point.y() - view.height() / 2);
        }
        if (mode_ == Mode::ClickZoomIn)
            preview_.ZoomIn();
        else
            preview_.ZoomOut();
    }
}

void TmcPageImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!overPage(point)) {
        // Off the page the rubber rectangle is hidden, but the drag goes on; the next move back
        // over the page draws it again.
        if (mode_ == Mode::DragZoom && rubberShown_) {
            rubberShown_ = false;
            update();
        }
        return;
    }
    if (preview_.OnMouseMove)
        preview_.OnMouseMove(preview_, event->modifiers(), point.x() - Border(), point.y() - Border());
    if (preview_.OnPageMouseMove)
        preview_.OnPageMouseMove(preview_, event->modifiers(), ToPageUnits(point.x()), ToPageUnits(point.y()));
    if (mode_ == Mode::Pan && (event->buttons() & Qt::RightButton)) {
        // The page follows the mouse: the point pressed stays under it.
        QScrollBar* horizontal = preview_.horizontalScrollBar();
        QScrollBar* vertical = preview_.verticalScrollBar();
        // point is in the image's pixels, and the image moves with the scroll bars. Pressed at x
        // 100, a move to 110 with the bar at 50 sets the bar to 40. The image moves 10 pixels
        // right, the pressed spot is back under the mouse, and the next move reads 100 again.
        preview_.setScrollPosition(horizontal->value() - (point.x() - pressPoint_.x()),
                                   vertical->value() - (point.y() - pressPoint_.y()));
    } else if (mode_ == Mode::DragZoom && (event->buttons() & Qt::LeftButton)) {
        rubber_ = dragRect(point);
        rubberShown_ = true;
        update();
    }
}

void TmcPageImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A release over the border leaves the gesture as it is.
    if (!overPage(point))
        return;
    if (preview_.OnMouseUp)
        preview_.OnMouseUp(preview_, event->button(), event->modifiers(), point.x() - Border(), point.y() - Border());
    if (preview_.OnPageMouseUp)
        preview_.OnPageMouseUp(preview_, event->button(), event->modifiers(), ToPageUnits(point.x()),
                               ToPageUnits(point.y()));
    if (mode_ == Mode::DragZoom && event->button() == Qt::LeftButton) {
        const QRect area = dragRect(point);
        if (rubberShown_) {
            rubberShown_ = false;
            update();
        }
        // A Ctrl click spans no area and zooms nothing.
        if (area.width() > 0 && area.height() > 0) {
            // The image's size is read before SetZoom resizes it.
            const QSize before = size();
            // The zoom grows by the smaller of the two ratios, so the whole rectangle fits, within
            // the limits SetZoom keeps. A 200 by 100 area in an 800 by 600 preview gives min(4, 6)
            // = 4, so 100 % becomes 400 %.
            const long double factor =
                std::min(static_cast<long double>(preview_.width()) / area.width(),
                         static_cast<long double>(preview_.height()) / area.height());
            preview_.SetZoom(platform::roundHalfEvenToInt(preview_.Zoom() * factor));
            // The dragged corner goes to the view's corner, measured on the
            // paper without the image's frame.
            const QSize after = size();
            // Scales the edge's place on the paper (20 pixels of border off the edge, 40 of frame
            // off the old extent) to the new extent and adds the border back. Left at 420 on an
            // image 840 wide that grows to 1640 gives 1640 × 400 / 800 + 20 = 840.
            const auto position = [](int range, int edge, int extentBefore) {
                return static_cast<int>(
                           platform::roundHalfEven(static_cast<long double>(range) * (edge - 20) / (extentBefore - 40))) +
                       20;
            };
            preview_.setScrollPosition(position(after.width(), area.left(), before.width()),
                                       position(after.height(), area.top(), before.height()));
        }
    }
    // The gesture is cleared first, so a busy preview leaves none. Otherwise it is chosen again
    // for the buttons still held, which no longer include the one released.
    mode_ = Mode::None;
    chooseMode(event->buttons(), event->modifiers());
}

void TmcPageImage::paintEvent(QPaintEvent* event)
{
    // The page is painted first, so the rectangle lies on top of it.
    TmcCustomPage::paintEvent(event);
    if (!rubberShown_)
        return;
    // The rubber rectangle inverts what is under it, so it shows on any page.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rubber_);
}
