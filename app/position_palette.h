#pragma once

#include "designer/align_mode.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

class QDoubleSpinBox;
class QToolButton;

// Where a palette dragged by its caption goes: edges within 15 pixels of an
// edge of the work area or of the canvas snap to it, and the palette leaves
// a snapped edge once the cursor is more than 15 pixels from where the grab
// would put it.
QRect SnapPaletteRect(QRect proposed, QPoint cursor, QPoint grabOffset, const QRect& workArea, const QRect& canvas);

// Whether a window lies more than half off a screen area.
bool MostlyOffScreen(const QRect& window, const QRect& screen);

// "위치 & 정렬": a small floating palette beside the canvas showing the
// geometry of the one selected object and offering the eight alignment
// commands. It is a frameless tool window with a caption strip of its own,
// so that it can snap as it is dragged.
class TfmPosition : public QWidget {
    Q_OBJECT
public:
    explicit TfmPosition(QWidget* owner);

    // Each value into its field, in the ruler unit, when it differs.
    void ShowGeometry(long double left, long double top, long double width, long double height);
    void EnableGeometry(bool enabled);
    // Six alignment buttons for two items or more, the two spreading ones
    // for three or more.
    void EnableAlignButtons(int count);

    // The commands the palette runs on the main canvas.
    std::function<void(AlignMode)> AlignSelection;
    std::function<void()> Undo;
    // The canvas's client area on the screen, and what closing tells.
    std::function<QRect()> CanvasRect;
    std::function<void()> Closed;
    // Where the shown palette moved to, for the settings.
    std::function<void(QPoint)> Placed;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QWidget* caption_;
    QDoubleSpinBox* fields_[4];
    QToolButton* buttons_[8];
    // The drag under way: where the cursor holds the window, and the areas
    // it snaps to.
};
