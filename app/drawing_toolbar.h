#pragma once

#include <QToolBar>

class QAction;
class QActionGroup;
class TmcDesigner;

// The drawing tools: edit mode and one checkable action per object kind the
// canvas can create. Picking one sets the canvas's tool; when the canvas
// returns to edit mode by itself, the marks follow.
class DrawingToolbar : public QToolBar {
    Q_OBJECT
public:
    DrawingToolbar(TmcDesigner& designer, QWidget* parent = nullptr);

    QAction* ActionForTag(int tag) const;

private:
    void markTool(int tag);

    TmcDesigner& designer_;
    QActionGroup* group_;
};
