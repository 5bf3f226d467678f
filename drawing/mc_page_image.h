#pragma once

#include "custom_page.h"

#include <QCursor>
#include <QPoint>
#include <QRect>

class TmcPreview;

// Screen cursor numbers of the two magnifier cursors.
inline constexpr int crZoomIn = 101;
inline constexpr int crZoomOut = 102;

// The current page as the preview shows it, with the mouse gestures of the
// preview: the right button pans, Ctrl and a left drag zoom into the dragged
// rectangle, a left click zooms in (with Shift out), each as the preview's
// options allow. Every press, move and release is reported to the preview's
// mouse events, in pixels and in page units.
class TmcPageImage : public TmcCustomPage {
    Q_OBJECT

public:
    enum class Mode { None, Pan, DragZoom, ClickZoomOut, ClickZoomIn };

    TmcPageImage(TmcPreview& preview, TmcMargins* margins, QWidget* parent = nullptr);

    Mode MouseMode() const { return mode_; }
    // The cursor registered under `number` (crZoomIn or crZoomOut); the
    // arrow for any other number.
    static QCursor ScreenCursor(int number);

    // Page units of a pixel position on the image, border included, at the
    // preview's zoom.
    TmcUnits ToPageUnits(int pixel) const;
    // Chooses the gesture again for the buttons and keys held now, when the
    // mouse rests on the page; the preview calls it as Ctrl and Shift go
    // down and up, since the keys reach the preview, not the image.
    void KeysChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool overPage(QPoint point) const;
    // Picks the gesture from the buttons and keys held now.
    void chooseMode(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    QRect dragRect(QPoint to) const;

    TmcPreview& preview_;
    Mode mode_ = Mode::None;
    QPoint pressPoint_;
    bool leftHeld_ = false;
    // The rubber rectangle of a drag zoom, shown over the page while dragged.
    QRect rubber_;
    bool rubberShown_ = false;
};
