#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;

// Moves a frameless palette window while its caption strip is dragged,
// snapping it to the screen's work area and to the canvas
// (SnapPaletteRect). The canvas is asked for at each press, since the main
// window may have moved or resized meanwhile.
class PaletteCaptionDrag : public QObject {
public:
    PaletteCaptionDrag(QWidget& window, QWidget& caption, std::function<QRect()> canvasRect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<QRect()> canvasRect_;
    bool dragging_ = false;
    QPoint grabOffset_;
    QRect workArea_, canvas_;
};
