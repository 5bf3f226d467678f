#pragma once

#include "drawing/object_type.h"

#include <QAbstractScrollArea>
#include <QColor>

class TGrabHandles;
class TmcDesigner;
class TMCGraphic;

// The widget that shows a design canvas: it scrolls it, paints the label,
// the objects (clipped to the label while screen clipping is on) and the drag
// frames of a gesture, and passes the mouse, the keyboard and dropped files
// to the canvas with the kind of control under the pointer.
class DesignerView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DesignerView(TmcDesigner& designer, QWidget* parent = nullptr);
    ~DesignerView() override;

    TmcDesigner& Designer() const { return designer_; }

    // The colour around the label; a middle grey unless set.
    void SetBackground(const QColor& color);

    // Whether files dropped from the desktop are taken.
    void SetAcceptFiles(bool accept);

    // What received a point: an object's kind, otSheet for the label,
    // otDesigner for the bare canvas.
    TObjectType ReceiverAt(QPoint point) const;

    QSize sizeHint() const override { return QSize(400, 250); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // This view becomes the one whose input the canvas answers: its editors
    // and menus open here.
    void takeInput();
    void contentChanged();
    void updateScrollBars();
    void updateCursor(QPoint point, Qt::KeyboardModifiers modifiers);

    TmcDesigner& designer_;
    QColor background_{0x99, 0x99, 0x99};
    // The grab handle a press started a resize from, until its release.
    TGrabHandles* handleDrag_ = nullptr;
};
