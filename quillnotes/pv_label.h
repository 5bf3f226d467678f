#pragma once

#include "label_sheet_geometry.h"

#include "designer/mc_designer.h"
#include "designer/sheet_info.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QMenu;


// The picture of the whole label sheet in the label-sheet window: every
// label with content shows its thumbnail; a click shows that label on the
// canvas, a drag moves its content onto another label (copies it with
// Ctrl), and a pop-up menu cuts, copies, pastes and deletes label contents.
class TmcPvLabel : public QWidget {
    Q_OBJECT
public:
    explicit TmcPvLabel(QWidget* parent = nullptr);

    TmcSheetInfo SheetInfo;
    TmcDesigner* Designer() const { return designer_; }
    void SetDesigner(TmcDesigner* designer);
    bool AcceptLabelChange() const { return acceptLabelChange_; }
    void SetAcceptLabelChange(bool accept);
    bool ShowThumbnails = true;

    LabelSheetGeometry Geometry() const { return LayOutLabelSheet(SheetInfo, size()); }
    int LabelAtPoint(QPoint point) const { return Geometry().LabelAt(point); }
    int LabelCount() const;

    void SelectLabel(int index);
    void SyncLabelSheet();
    void Clear();

    // The pop-up menu's state: 8 cut, 4 copy, 2 paste, 1 delete.
    int MenuState = 0;
    int ContextPosition = -1, CutSource = -1, CopySource = -1;
    int PressedPosition = -1, DragMode = -1, DragTarget = -1;
    QMenu* PopupMenu() const { return menu_; }
    // The menu's commands, on the context position.
    void MarkCut();
    void MarkCopy();
    void PasteLabel();
    void PasteToAllLabels();
    void DeleteLabel();
    // The window's "전체 붙여넣기" button: the position shown goes to every
    // label.
    void ApplyCurrentToAllLabels();

signals:
    // -1 after a clear, 0 the master, else the position.
    void AfterLabelChange(int labelNo);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hasContent(int position) const;
    // The shown position goes to its file before any content flag counts.
    void storeShown();
    bool confirmOverwrite(const QString& firstLine);
    void reloadIfCurrent(int position);
    // What a release of the mouse does, pressed where `pressed` is.
    void release(const QMouseEvent& event, int position, int pressed, int dragMode);
    void copyToAll();
    void updateMenu();

    QPointer<TmcDesigner> designer_;
    bool acceptLabelChange_ = true;
    QMenu* menu_;
};
