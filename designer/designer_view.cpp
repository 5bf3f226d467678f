/*
 * Shows a TmcDesigner canvas in a scroll area. Painting draws the sheet, the visible objects, the
 * grab handles and the drag frames straight from the canvas's state. Mouse, key and drop events
 * become canvas calls, tagged with the kind of thing under the pointer. Several views may show one
 * canvas: EditorParentWidget names the viewport that takes its editors and menus, and each press,
 * double click or key press claims it for this view. The scroll range is worked out from the
 * extent of the label and the objects, and scroll bar moves go back to the canvas as its scroll
 * positions.
 */
#include "designer_view.h"

#include "mc_designer.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

namespace {

// Scroll distance for each wheel notch of 120 units.
constexpr int wheelStepPixels = 20;

QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    // No mime data, or no local file among the URLs, gives an empty list, and then a drag is
    // refused.
    if (data == nullptr)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

}  // namespace

DesignerView::DesignerView(TmcDesigner& designer, QWidget* parent) : QAbstractScrollArea(parent), designer_(designer)
{
    setObjectName(QStringLiteral("Designer"));
    setFocusPolicy(Qt::ClickFocus);
    // Tracking brings move events without a button held, so the cursor follows the handles and
    // objects under the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(400, 250);
    // Connections end with the view: other views of the canvas go on.
    connect(&designer_, &TmcDesigner::RepaintRequested, this, &DesignerView::contentChanged);
    connect(&designer_, &TmcDesigner::PopupRequested, this, [this](QMenu* menu, QPoint point) {
        // Only the view the right click came from shows the menu.
        if (designer_.EditorParentWidget == viewport())
            menu->popup(viewport()->mapToGlobal(point));
    });
    // The first view made for a canvas takes its editors until another view claims them.
    if (designer_.EditorParentWidget == nullptr)
        designer_.EditorParentWidget = viewport();
}

DesignerView::~DesignerView() = default;

void DesignerView::SetBackground(const QColor& color)
{
    background_ = color;
    viewport()->update();
}

void DesignerView::SetAcceptFiles(bool accept)
{
    setAcceptDrops(accept);
    viewport()->setAcceptDrops(accept);
}

TObjectType DesignerView::ReceiverAt(QPoint point) const
{
    // An object wins over the label it lies on, and the label wins over the bare canvas.
    if (const TMCGraphic* object = designer_.ObjectAtPoint(point))
        return object->ObjectType();
    if (designer_.Sheet().Visible() && designer_.Sheet().PaintBoxRect().contains(point))
        return otSheet;
    return otDesigner;
}

void DesignerView::takeInput()
{
    designer_.EditorParentWidget = viewport();
}

void DesignerView::contentChanged()
{
    updateScrollBars();
    viewport()->update();
}

// The scrollable area reaches to the furthest right and bottom edge of the
// label and the objects, as on a scroll box whose children set its range.
void DesignerView::updateScrollBars()
{
    const QPoint scroll(designer_.HorzScrollPos(), designer_.VertScrollPos());
    QRect extent;
    // Bounds are in viewport pixels, and adding the scroll offset gives content coordinates;
    // joining onto the empty rect starts the union. For example, a right edge at 449 in a
    // 300-pixel viewport gives a range up to 150.
    if (designer_.Sheet().Visible())
        extent = designer_.Sheet().PaintBoxRect().translated(scroll);
    for (int i = 0; i < designer_.GetObjectCount(); ++i) {
        const TMCGraphic& object = designer_.Object(i);
        if (object.Visible())
            extent |= object.BoundsRect().translated(scroll);
    }
    const QSize page = viewport()->size();
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    horizontalScrollBar()->setRange(0, std::max(0, extent.right() + 1 - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, extent.bottom() + 1 - page.height()));
}

void DesignerView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), background_);
    designer_.Sheet().Paint(painter, designer_.LabelClipRegion());

    const bool clip = designer_.ScreenClipping() && designer_.HasLabelClipRegion();
    for (int i = 0; i < designer_.GetObjectCount(); ++i) {
        const TMCGraphic& object = designer_.Object(i);
        if (!object.Visible())
            continue;
        painter.save();
        // Save and restore undo the clip and the shift after each object, so each object paints at
        // its own origin.
        if (clip)
            painter.setClipPath(designer_.LabelClipRegion());
        painter.translate(object.Left(), object.Top());
        object.Paint(painter);
        painter.restore();
    }

    // Grab handles lie above every object and are not clipped to the label.
    for (const auto& handles : designer_.GrabHandleList())
        handles->Paint(painter);

    // Drag frames invert what lies below them, one pixel wide.
    if (!designer_.DragFrames().empty()) {
        // The operation is its own inverse: drawing a frame twice gives back the pixels below it.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setBrush(Qt::NoBrush);
        for (const DragFrame& frame : designer_.DragFrames()) {
            painter.setPen(QPen(Qt::black, 0, frame.Dotted ? Qt::DotLine : Qt::SolidLine));
            painter.drawPath(frame.Path);
        }
    }
}

void DesignerView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DesignerView::scrollContentsBy(int, int)
{
    // The deltas are not used; the canvas is given the bars' absolute values.
    designer_.SetScrollPositions(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void DesignerView::updateCursor(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const auto [handles, position] = designer_.GrabHandleAt(point);
    // A handle under the pointer sets the cursor ahead of anything the canvas says.
    viewport()->setCursor(handles != nullptr ? TGrabHandles::HandleCursor(position)
                                             : designer_.CursorAt(point, modifiers));
}

void DesignerView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    event->accept();
    takeInput();
    // Grab handles lie above everything: a press on one starts a resize.
    const auto [handles, position] = designer_.GrabHandleAt(point);
    // Only the left or right button starts a resize. That press skips the focus and the canvas,
    // and any other button on a handle is passed on as a normal press.
    if (handles != nullptr && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        handleDrag_ = handles;
        designer_.BeginHandleDrag(*handles, position, point);
        return;
    }
    // Taking the focus also ends an in-place text edit, whose editor closes
    // when it loses the focus.
    setFocus(Qt::MouseFocusReason);
    designer_.HandleMouseDown(point, ReceiverAt(point), event->button(), event->modifiers());
}

void DesignerView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (handleDrag_ != nullptr) {
        // During a resize the cursor is left alone, so the handle's cursor stays until release.
        designer_.UpdateRulerMarkers(point);
        designer_.TrackHandleDrag(point);
        return;
    }
    designer_.HandleMouseMove(point, ReceiverAt(point), event->modifiers());
    updateCursor(point, event->modifiers());
}

void DesignerView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (handleDrag_ != nullptr) {
        handleDrag_ = nullptr;
        designer_.EndHandleDrag(point);
        return;
    }
    designer_.HandleMouseUp(point, ReceiverAt(point), event->button(), event->modifiers());
    updateCursor(point, event->modifiers());
    // The focus is not taken back while a text is edited in place, which would close the editor.
    if (!designer_.TextEditing)
        setFocus(Qt::MouseFocusReason);
}

// The second press of a double click comes here instead of as a press; it
// reaches the canvas after the double click, which tells it to skip it.
void DesignerView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    takeInput();
    designer_.HandleDblClick(point, ReceiverAt(point));
    designer_.HandleMouseDown(point, ReceiverAt(point), event->button(), event->modifiers());
}

void DesignerView::wheelEvent(QWheelEvent* event)
{
    // angleDelta counts 120 per notch, and the division drops the rest: 240 scrolls up 40 pixels,
    // while 60 from a fine wheel does nothing.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - notches * wheelStepPixels);
    event->accept();
}

void DesignerView::keyPressEvent(QKeyEvent* event)
{
    takeInput();
    designer_.KeyDown(*event);
    // The cursor is reset at once instead of waiting for the next mouse move.
    if (event->key() == Qt::Key_Escape)
        viewport()->setCursor(Qt::ArrowCursor);
}

void DesignerView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void DesignerView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void DesignerView::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    // Only local files reach the canvas; a drop with none is not accepted.
    event->acceptProposedAction();
    designer_.DropFiles(files);
}
