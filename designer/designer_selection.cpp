// Selection, grab handles, the mouse gestures of edit mode and the keyboard.

#include "mc_designer.h"

#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

// Orders two drag corners, so a drag in any direction gives the same rectangle; for example,
// (30,10) and (10,40) give x 10, y 10, width 20, height 30.
QRect rectFromPoints(QPoint a, QPoint b)
{
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

// moveBandFrame erases a band by toggling the same path again, so the same two corners must always
// yield the same path.
QPainterPath bandPath(QPoint a, QPoint b)
{
    const QRect band = rectFromPoints(a, b);
    QPainterPath path;
    // The outline is one pixel smaller than the band, so its right and bottom strokes fall on the
    // band's last pixels.
    path.addRect(QRectF(band.x(), band.y(), band.width() - 1, band.height() - 1));
    return path;
}

}  // namespace

// The selection and its count are reported only while SelectionEventsOn is set; each selection
// change in this file ends with this call.
void TmcDesigner::DoSelectedChange()
{
    if (SelectionEventsOn)
        emit AfterSelectedChange(selection_, static_cast<int>(selection_.size()));
}

// An object that FindGroupOf places in a group stands for that group, so grouped objects are
// selected, found and compared as their group item; any other object stands for itself.
SelectionItem TmcDesigner::itemOf(TMCGraphic& object) const
{
    if (TGroupInfo* group = design_->Groups.FindGroupOf(object))
        return {nullptr, group};
    return {&object, nullptr};
}

// An item already present is ignored, so clicking two members of one group adds the group once.
// selection_ and grabHandles_ stay parallel: the handle set at each index belongs to the item at
// the same index.
void TmcDesigner::SelectItem(const SelectionItem& item)
{
    if (std::find(selection_.begin(), selection_.end(), item) != selection_.end())
        return;
    selection_.push_back(item);
    grabHandles_.push_back(std::make_unique<TGrabHandles>(item));
    Repaint();
    DoSelectedChange();
}

// A member of a group selects its top-level group.
void TmcDesigner::SelectObject(TMCGraphic& object)
{
    SelectItem(itemOf(object));
}

void TmcDesigner::SelectGroup(TGroupInfo& group)
{
    SelectItem({nullptr, &group});
}

void TmcDesigner::DeselectObject(TMCGraphic& object)
{
    const SelectionItem item = itemOf(object);
    // The group item is tried first, then the bare object, which covers an object selected before
    // it was grouped.
    auto found = std::find(selection_.begin(), selection_.end(), item);
    if (found == selection_.end())  // a group member selected before it was grouped
        found = std::find(selection_.begin(), selection_.end(), SelectionItem{&object, nullptr});
    if (found == selection_.end())
        return;
    // The index is read before selection_.erase invalidates the iterator, and it removes the
    // matching handle set so that both lists stay parallel.
    grabHandles_.erase(grabHandles_.begin() + (found - selection_.begin()));
    selection_.erase(found);
    Repaint();
    DoSelectedChange();
}

void TmcDesigner::ClearSelection()
{
    selection_.clear();
    grabHandles_.clear();
    Repaint();
    DoSelectedChange();
}

// Both lists are rebuilt in drawing order with one repaint and one report, unlike calling
// SelectItem per object; a group takes the place of its first member in that order.
void TmcDesigner::SelectAll()
{
    selection_.clear();
    grabHandles_.clear();
    for (const auto& object : design_->Objects) {
        const SelectionItem item = itemOf(*object);
        if (std::find(selection_.begin(), selection_.end(), item) != selection_.end())
            continue;
        selection_.push_back(item);
        grabHandles_.push_back(std::make_unique<TGrabHandles>(item));
    }
    Repaint();
    DoSelectedChange();
}

// Flattens the items into their objects in selection order, dropping repeats, so an object reached
// through two items is moved or deleted once.
std::vector<TMCGraphic*> TmcDesigner::ExpandSelection() const
{
    std::vector<TMCGraphic*> objects;
    for (const SelectionItem& item : selection_) {
        for (TMCGraphic* object : item.Objects()) {
            if (std::find(objects.begin(), objects.end(), object) == objects.end())
                objects.push_back(object);
        }
    }
    return objects;
}

bool TmcDesigner::IsSelected(const TMCGraphic& object) const
{
    // The whole expansion is rebuilt on each call, and an object selected only through its group
    // counts as selected.
    const auto objects = ExpandSelection();
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

TMCGraphic* TmcDesigner::HitTestObject(QPoint point) const
{
    // Walks from the last drawn to the first, so the topmost visible object under the point wins;
    // the result is null when nothing is hit.
    for (auto it = design_->Objects.rbegin(); it != design_->Objects.rend(); ++it) {
        if ((*it)->Visible() && (*it)->HitTest(point.x(), point.y()))
            return it->get();
    }
    return nullptr;
}

bool TmcDesigner::PointInSelection(QPoint point) const
{
    // Tests the items' bounding rectangles, so a point in an empty gap inside a selected group's
    // bounds still counts as inside the selection.
    return std::any_of(selection_.begin(), selection_.end(),
                       [&](const SelectionItem& item) { return item.Bounds().contains(point); });
}

void TmcDesigner::SelectInRect(QRect rect, bool partial)
{
    // Only adds to the selection, never removes; `partial` is passed to IntersectsRect unchanged,
    // and each object added repaints and reports separately.
    rect = NormalizeRect(rect);
    for (const auto& object : design_->Objects) {
        if (object->Visible() && object->IntersectsRect(rect, partial))
            SelectObject(*object);
    }
}

void TmcDesigner::rebuildDragList()
{
    // Captured when a gesture starts, so the move or resize acts on a fixed set of objects until
    // it ends.
    dragList_ = ExpandSelection();
}

// The handle set of the object's selection item (its own, or its group's).
void TmcDesigner::forEachHandleSetOf(const TMCGraphic& object, const std::function<void(TGrabHandles&)>& action)
{
    // The action may run on several handle sets, and the canvas repaints even when none matched.
    for (const auto& handles : grabHandles_) {
        const auto members = handles->Item().Objects();
        if (std::find(members.begin(), members.end(), &object) != members.end())
            action(*handles);
    }
    Repaint();
}

void TmcDesigner::UpdateGrabHandles(TMCGraphic& object)
{
    forEachHandleSetOf(object, [](TGrabHandles& handles) { handles.UpdatePositions(); });
}

void TmcDesigner::updateAllGrabHandles()
{
    // No repaint here: each caller repaints or renders afterwards.
    for (const auto& handles : grabHandles_)
        handles->UpdatePositions();
}

void TmcDesigner::HideGrabHandles(TMCGraphic& object)
{
    forEachHandleSetOf(object, [](TGrabHandles& handles) { handles.SetHandlesVisible(false); });
}

void TmcDesigner::ShowGrabHandles(TMCGraphic& object)
{
    forEachHandleSetOf(object, [](TGrabHandles& handles) { handles.SetHandlesVisible(true); });
}

std::pair<TGrabHandles*, int> TmcDesigner::GrabHandleAt(QPoint point) const
{
    // The most recently added handle sets are searched first. HandleAt returns 0 for no handle, so
    // {nullptr, 0} means the point is on no handle.
    for (auto it = grabHandles_.rbegin(); it != grabHandles_.rend(); ++it) {
        if (const int position = (*it)->HandleAt(point))
            return {it->get(), position};
    }
    return {nullptr, 0};
}

void TmcDesigner::MoveSelectionBy(int dx, int dy)
{
    if (selection_.empty())
        return;
    const std::vector<TMCGraphic*> objects = ExpandSelection();
    // Recorded even when every object is locked and stays.
    design_->PushGeometryUndo(objects);
    for (TMCGraphic* object : objects) {
        object->MoveBy(dx, dy);
        UpdateGrabHandles(*object);
    }
    // The design is marked modified only when there were objects to move, but the thumbnail is
    // rendered either way.
    if (!objects.empty())
        SetModified(true);
    RenderCurrentThumbnail();
}

void TmcDesigner::ResizeSelectionBy(int dx, int dy)
{
    if (selection_.empty())
        return;
    const std::vector<TMCGraphic*> objects = ExpandSelection();
    design_->PushGeometryUndo(objects);
    bool resized = false;
    for (TMCGraphic* object : objects) {
        // ResizeBy reports whether the object changed, and only such objects refresh their handles
        // or mark the design modified; the undo step is pushed regardless.
        if (object->ResizeBy(dx, dy)) {
            UpdateGrabHandles(*object);
            resized = true;
        }
    }
    if (resized)
        SetModified(true);
    RenderCurrentThumbnail();
}

void TmcDesigner::DeleteSelection()
{
    const std::vector<TMCGraphic*> doomed = ExpandSelection();
    if (doomed.empty())
        return;
    // The snapshot precedes any change, and clearing the selection drops the handle sets, which
    // hold the items, before their objects are deleted.
    PushSnapshotUndo();
    ClearSelection();
    for (TMCGraphic* object : doomed)
        DeleteObject(*object);
    SetModified(true);
    RenderCurrentThumbnail();
}

void TmcDesigner::CancelMove()
{
    // Each object restores itself; dragList_ is left as it was and is rebuilt at the next gesture.
    for (TMCGraphic* object : dragList_)
        object->CancelMove();
    MovingSelection = false;
    MouseMode = TMouseMode::None;
}

void TmcDesigner::CancelResize()
{
    for (TMCGraphic* object : dragList_)
        object->CancelResize();
    ResizingSelection = false;
    MouseMode = TMouseMode::None;
}

void TmcDesigner::BeginHandleDrag(TGrabHandles&, int position, QPoint point)
{
    // The handle set passed in is not consulted: every object in the drag list resizes from the
    // same handle position.
    ResizingSelection = true;
    rebuildDragList();
    for (TMCGraphic* object : dragList_) {
        // A group member resizes in proportion inside its top-level group.
        if (const TGroupInfo* group = design_->Groups.FindGroupOf(*object))
            object->GroupRect = group->Bounds();
        object->BeginResize(point.x(), point.y(), position);
    }
}

void TmcDesigner::TrackHandleDrag(QPoint point)
{
    if (!ResizingSelection)
        return;
    for (TMCGraphic* object : dragList_)
        object->TrackResize(point.x(), point.y());
}

// HandleMouseUp also clears ResizingSelection, so this has effect only when called before it.
void TmcDesigner::EndHandleDrag(QPoint point)
{
    if (!ResizingSelection)
        return;
    ResizingSelection = false;
    // The undo step is pushed before EndResize commits each object's final geometry.
    design_->PushGeometryUndo(dragList_);
    for (TMCGraphic* object : dragList_)
        object->EndResize(point.x(), point.y());
    updateAllGrabHandles();
    SetModified(true);
    RenderCurrentThumbnail();
    Repaint();
}

void TmcDesigner::HandleMouseDown(QPoint point, TObjectType, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    // HandleDblClick sets this flag, so the press that follows a double click is swallowed once.
    if (SkipNextMouseDown) {
        SkipNextMouseDown = false;
        return;
    }
    DragStart = DragLast = point;
    const bool ctrl = shift.testFlag(Qt::ControlModifier);

    if (button == Qt::LeftButton) {
        MouseMode = TMouseMode::LeftGesture;
        // In draw mode a left press only starts the rubber shape and leaves the selection alone.
        if (DrawObjectType != otNone) {
            drawing_ = true;
            rubberShown_ = false;
            return;
        }
        TMCGraphic* hit = HitTestObject(point);
        if (hit != nullptr || PointInSelection(point)) {
            if (hit != nullptr) {
                // Shift toggles the hit object; a plain press on an unselected object makes it the
                // only selection, while a press on a selected one keeps the whole selection so
                // that it can be dragged together.
                if (shift.testFlag(Qt::ShiftModifier)) {
                    if (IsSelected(*hit))
                        DeselectObject(*hit);
                    else
                        SelectObject(*hit);
                } else if (!IsSelected(*hit)) {
                    ClearSelection();
                    SelectObject(*hit);
                }
            }
            // Holding Ctrl selects without starting a move.
            if (!ctrl && !selection_.empty()) {
                MovingSelection = true;
                rebuildDragList();
                for (TMCGraphic* object : dragList_)
                    object->BeginMove(point.x(), point.y());
            }
        } else {
            // A press on empty space starts a band; without Ctrl it first clears the selection,
            // and with Ctrl the band adds to it.
            if (!ctrl)
                ClearSelection();
            banding_ = true;
            bandShown_ = false;
        }
    } else if (button == Qt::RightButton) {
        MouseMode = TMouseMode::RightPress;
        TMCGraphic* hit = HitTestObject(point);
        QMenu* menu = PopupDesigner;
        if (hit != nullptr || PointInSelection(point)) {
            // Right-clicking an unselected object makes it the only selection. Over an object or
            // the selection the object menu is requested, elsewhere the canvas menu, and nothing
            // is requested when that menu is null.
            if (!PointInSelection(point) && hit != nullptr) {
                ClearSelection();
                SelectObject(*hit);
            }
            menu = PopupObject;
        }
        if (menu != nullptr)
            emit PopupRequested(menu, point);
    }
}

void TmcDesigner::HandleMouseMove(QPoint point, TObjectType, Qt::KeyboardModifiers shift)
{
    // The ruler markers follow the pointer even when no gesture is under way.
    UpdateRulerMarkers(point);
    if (MouseMode == TMouseMode::LeftGesture) {
        if (drawing_) {
            // Shift's constraint is applied before DragLast is stored, so the band, the move and
            // the drawing all see the constrained point.
            if (shift.testFlag(Qt::ShiftModifier))
                point = ConstrainDrawPoint(point);
            moveRubberShape(point);
        } else if (MovingSelection) {
            for (TMCGraphic* object : dragList_)
                object->TrackMove(point.x(), point.y());
        } else if (banding_) {
            moveBandFrame(point);
        }
    }
    // Updated last, so moveBandFrame can still erase the band at the previous point.
    DragLast = point;
}

void TmcDesigner::moveBandFrame(QPoint point)
{
    if (bandShown_)
        toggleFrame(bandPath(DragStart, DragLast), true);
    toggleFrame(bandPath(DragStart, point), true);
    bandShown_ = true;
}

void TmcDesigner::HandleMouseUp(QPoint point, TObjectType, Qt::MouseButton, Qt::KeyboardModifiers shift)
{
    if (MouseMode == TMouseMode::LeftGesture) {
        if (drawing_) {
            drawing_ = false;
            finishDrawing(point);
        } else if (MovingSelection) {
            MovingSelection = false;
            // A press without a drag only selects: the objects keep their
            // exact millimetres and the design stays unmodified.
            if (DragLast == DragStart) {
                for (TMCGraphic* object : dragList_)
                    object->CancelMove();
            } else {
                design_->PushGeometryUndo(dragList_);
                // The move ends at DragLast, the last tracked point, which can differ from the
                // release point.
                for (TMCGraphic* object : dragList_)
                    object->EndMove(DragLast.x(), DragLast.y());
                updateAllGrabHandles();
                SetModified(true);
                RenderCurrentThumbnail();
            }
        } else if (banding_) {
            banding_ = false;
            if (bandShown_)
                toggleFrame(bandPath(DragStart, DragLast), true);
            bandShown_ = false;
            // Ctrl held at release makes the band also take objects it only partly covers, as
            // IntersectsRect reads `partial`.
            SelectInRect(rectFromPoints(DragStart, DragLast), shift.testFlag(Qt::ControlModifier));
        }
    }
    // Every gesture flag is reset here, whichever gesture ran.
    MouseMode = TMouseMode::None;
    MovingSelection = false;
    ResizingSelection = false;
    Repaint();
}

void TmcDesigner::HandleDblClick(QPoint point, TObjectType)
{
    // Swallows the next press, so the double click does not also start a drag or change the
    // selection.
    SkipNextMouseDown = true;
    // The object a single click here selects: a line's or hollow shape's
    // bounds reach well beyond what it draws.
    if (TMCGraphic* object = HitTestObject(point))
        object->EditProperties(object->ObjectType() == otLabel ? TEditMode::InPlace : TEditMode::Edit);
}

void TmcDesigner::KeyDown(QKeyEvent& event)
{
    // The owner sees every key first and takes the ones it accepts.
    event.ignore();
    emit OnKeyDown(&event);
    if (event.isAccepted())
        return;
    // From here on every key is marked handled, including those the switch ignores, such as
    // letters without Ctrl.
    event.accept();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Escape:
        // Escape ends the gesture in progress first, and only with none running does it clear the
        // selection.
        if (MovingSelection)
            CancelMove();
        else if (ResizingSelection)
            CancelResize();
        else
            ClearSelection();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        // For example, Ctrl+Shift+Left gives step 5 and sign -1, so it calls ResizeSelectionBy(-5,
        // 0).
        const int step = ctrl ? 5 : 1;
        const int sign = (event.key() == Qt::Key_Left || event.key() == Qt::Key_Up) ? -1 : 1;
        const bool horizontal = event.key() == Qt::Key_Left || event.key() == Qt::Key_Right;
        const int dx = horizontal ? sign * step : 0;
        const int dy = horizontal ? 0 : sign * step;
        // Shift resizes: Left and Up shrink the width and the height, Right
        // and Down grow them.
        if (shift)
            ResizeSelectionBy(dx, dy);
        else
            MoveSelectionBy(dx, dy);
        return;
    }
    case Qt::Key_Delete:
        // While text is being edited, Delete is left to the editor.
        if (!TextEditing)
            DeleteSelection();
        return;
    case Qt::Key_A:
        if (ctrl)
            SelectAll();
        return;
    case Qt::Key_C:
        if (ctrl)
            CopyToClipboard();
        return;
    case Qt::Key_V:
        if (ctrl)
            PasteFromClipboard(true);
        return;
    case Qt::Key_X:
        if (ctrl)
            CutToClipboard();
        return;
    case Qt::Key_Z:
        if (ctrl)
            Undo();
        return;
    default:
        return;
    }
}
