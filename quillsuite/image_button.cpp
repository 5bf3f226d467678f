/*
 * Chooses which of three pictures to paint from two flags: inside_, whether the pointer is over
 * the button, and leftHeld_, whether a left press is held. Enter and leave events, and mouse moves
 * while the press is held, all lead to pointerEntered or pointerLeft. These update inside_,
 * repaint and emit MouseEnter or MouseLeave, while QAbstractButton still handles the press and the
 * click.
 */
#include "image_button.h"

#include <QMouseEvent>
#include <QPainter>

TmcImageButton::TmcImageButton(QWidget* parent) : QAbstractButton(parent)
{
    // paintEvent fills the whole rectangle before drawing, so Qt does not need to erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(50, 50);
}

void TmcImageButton::SetPictureNormal(const QPixmap& picture)
{
    normal_ = picture;
    applyAutoSize();
    update();
}

void TmcImageButton::SetAutoSize(bool on)
{
    autoSize_ = on;
    applyAutoSize();
}

void TmcImageButton::applyAutoSize()
{
    // Resizing only when the sizes differ stops the resize from recursing through resizeEvent. A
    // null picture has zero width and leaves the size alone.
    if (autoSize_ && normal_.width() > 0 && normal_.height() > 0 && size() != normal_.size())
        resize(normal_.size());
}

QSize TmcImageButton::sizeHint() const
{
    return autoSize_ && !normal_.isNull() ? normal_.size() : size();
}

void TmcImageButton::showPicture(Shown picture)
{
    shown_ = picture;
    update();
}

void TmcImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QPixmap& picture = shown_ == Shown::Pressed ? pressed_ : shown_ == Shown::Over ? over_ : normal_;
    painter.drawPixmap(0, 0, picture);
}

void TmcImageButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    applyAutoSize();
}

void TmcImageButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = true;
        showPicture(Shown::Pressed);
    }
    QAbstractButton::mousePressEvent(event);
}

void TmcImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = false;
        showPicture(inside_ ? Shown::Over : Shown::Normal);
    }
    QAbstractButton::mouseReleaseEvent(event);
}

// While a press holds the mouse grab, enter and leave events come late or
// not at all, so the pointer is followed here.
void TmcImageButton::mouseMoveEvent(QMouseEvent* event)
{
    if (leftHeld_) {
        const bool inside = rect().contains(event->position().toPoint());
        if (inside && !inside_)
            pointerEntered();
        else if (!inside && inside_)
            pointerLeft();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TmcImageButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // This check avoids a second MouseEnter when a held press has already noticed the pointer
    // coming in.
    if (!inside_)
        pointerEntered();
}

void TmcImageButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    if (inside_)
        pointerLeft();
}

void TmcImageButton::pointerEntered()
{
    inside_ = true;
    showPicture(leftHeld_ ? Shown::Pressed : Shown::Over);
    emit MouseEnter(this);
}

void TmcImageButton::pointerLeft()
{
    inside_ = false;
    // If the pointer leaves while the press is still held, the Over picture is shown; Pressed
    // returns when the pointer comes back in.
    showPicture(leftHeld_ ? Shown::Over : Shown::Normal);
    emit MouseLeave(this);
}
