#pragma once

#include "pv_label.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// "라벨용지": the floating window beside the canvas with the picture of the
// whole label sheet. A frameless tool window with a caption strip of its
// own, so that it snaps to the work area and the canvas as it is dragged.
class TfmPreviewLabel : public QWidget {
    Q_OBJECT
public:
    // Owned by the main window, it follows every print range chosen there.
    TfmPreviewLabel(QWidget* owner, TmcDesigner& designer);

    TmcPvLabel* PreviewLabel() const { return previewLabel_; }
    QPushButton* ApplyButton() const { return btnApply_; }
    QPushButton* IncludeMasterButton() const { return btnIncludeMaster_; }
    // The hidden master button shows the design's choice: pressed with
    // "해제" while the common objects print on every label, else "적용".
    void ShowPrintMaster();

    // Asked of the main window: whether its view command for this window is
    // enabled (the window may close only then), the canvas's screen
    // rectangle, and what closing tells.
    std::function<bool()> ViewCommandEnabled;
    std::function<QRect()> CanvasRect;
    std::function<void()> Closed;
    // The palette whose first place is the canvas's top-right corner; this
    // window, never placed, then lies to its left rather than under it.
    const QWidget* CornerPalette = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The sheet's code and product code while a sheet is chosen.
    void UpdateCaption();

    TmcDesigner& designer_;
    QWidget* caption_;
    QLabel* title_;
    QWidget* close_;
    TmcPvLabel* previewLabel_;
    QLabel* imgBlank_;
    QPushButton* btnApply_;
    QPushButton* btnIncludeMaster_;
};
