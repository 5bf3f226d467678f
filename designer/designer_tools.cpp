// The object factory and drawing with a tool.

#include "mc_2d_barcode.h"
#include "mc_barcode.h"
#include "mc_designer.h"
#include "mc_zip_barcode.h"

#include "drawing/mc_custom_label.h"
#include "drawing/mc_data.h"
#include "drawing/mc_ellipse.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_grad_rect.h"
#include "drawing/mc_image.h"
#include "drawing/mc_label.h"
#include "drawing/mc_line.h"
#include "drawing/mc_memo.h"
#include "drawing/mc_rect.h"
#include "drawing/mc_table.h"
#include "drawing/mc_word_art.h"

#include <algorithm>
#include <cstdlib>

// Hands the new object to the design before its creation hook runs. Only when the hook accepts
// does the object take the dragged bounds, become visible, become the sole selection and get a
// creation undo step. It returns null when the factory makes nothing or the hook declines.
TMCGraphic* TmcDesigner::CreateObjectAt(TObjectType kind, QRect rect, bool)
{
    AttachNewObjects = true;
    std::unique_ptr<TMCGraphic> created = CreateObject(kind);
    if (!created)
        return nullptr;
    TMCGraphic& object = design_->Adopt(*design_, std::move(created));
    // The creation hook (a property dialog for most kinds) may decline;
    // then the object leaves no trace.
    if (!object.EditProperties(TEditMode::JustDrawn)) {
        // No undo step has been pushed yet, so removing the object here leaves the undo stack as
        // it was.
        DeleteObject(object);
        return nullptr;
    }
    // As dragged: a line takes its direction from the order of the corners.
    object.SetBoundsRect(rect);
    if (auto* text = dynamic_cast<TMCCustomLabel*>(&object)) {
        // Autosize off keeps the dragged box, and the lines are then broken again for its width.
        text->SetAutoSize(false);
        text->SetWordWrap(true);
        text->WrapLines();
    }
    // The box as dragged may be too small for the turned text.
    if (auto* art = dynamic_cast<TMCWordArt*>(&object))
        art->FitBoxToText();
    object.SetVisible(true);
    ClearSelection();
    SelectObject(object);
    // Recorded last, so taking it back removes the finished, selected object by its id.
    design_->PushCreateUndo(object);
    SetModified(true);
    return &object;
}

// Lines and arrows snap to horizontal or vertical, whichever axis moved further, and a tie goes
// horizontal: from (10,10) to (30,15) gives (30,10). Other shapes become squares of the shorter
// side and keep each direction: from (10,10) to (30,2), dx 20 and dy -8 give side 8 and the point
// (18,2).
QPoint TmcDesigner::ConstrainDrawPoint(QPoint point) const
{
    const int dx = point.x() - DragStart.x();
    const int dy = point.y() - DragStart.y();
    if (DrawObjectType == otLine || DrawObjectType == otArrow) {
        if (std::abs(dx) < std::abs(dy))
            point.setX(DragStart.x());
        else
            point.setY(DragStart.y());
        return point;
    }
    const int side = std::min(std::abs(dx), std::abs(dy));
    return QPoint(DragStart.x() + (dx < 0 ? -side : side), DragStart.y() + (dy < 0 ? -side : side));
}

QPainterPath TmcDesigner::rubberShape(QPoint point) const
{
    QPainterPath path;
    if (DrawObjectType == otLine || DrawObjectType == otArrow) {
        path.moveTo(DragStart);
        path.lineTo(point);
        return path;
    }
    // Normalised so that a drag up or to the left, with its negative size, still gives a box. The
    // outline is one pixel smaller so that its right and bottom edges fall on the last pixel
    // inside it.
    const QRect box = NormalizeRect(QRect(DragStart, QSize(point.x() - DragStart.x(), point.y() - DragStart.y())));
    const QRectF outline(box.x(), box.y(), box.width() - 1, box.height() - 1);
    if (DrawObjectType == otEllipse) {
        path.addEllipse(outline);
    } else if (DrawObjectType == otRoundRect) {
        const int radius = PixelsFromLength(2);  // a 4 mm corner ellipse
        path.addRoundedRect(outline, radius, radius);
    } else {
        path.addRect(outline);
    }
    return path;
}

void TmcDesigner::moveRubberShape(QPoint point)
{
    // Toggling the shape last shown at DragLast again takes it off before the new one goes on, so
    // DragLast must still be the point this was last called with.
    if (rubberShown_)
        toggleFrame(rubberShape(DragLast), false);
    toggleFrame(rubberShape(point), false);
    rubberShown_ = true;
}

void TmcDesigner::finishDrawing(QPoint point)
{
    const TObjectType kind = DrawObjectType;
    TMCGraphic* object = nullptr;
    // A click without movement makes an object of the kind's default size, converted from
    // millimetres at the current zoom.
    if (point == DragStart) {
        const MMSize size = DefaultObjectSize(kind);
        object = CreateObjectAt(kind, QRect(DragStart, QSize(mmToScreenPixels(size.Width, zoom_),
                                                             mmToScreenPixels(size.Height, zoom_))),
                                true);
    } else {
        if (rubberShown_)
            toggleFrame(rubberShape(DragLast), false);
        // Built from DragLast, not the release point, so the object matches the frame that was
        // last shown.
        object = CreateObjectAt(kind, QRect(DragStart, QSize(DragLast.x() - DragStart.x(), DragLast.y() - DragStart.y())));
    }
    rubberShown_ = false;
    if (object != nullptr && kind == otLabel)
        object->EditProperties(TEditMode::InPlace);
    if (SingleDrawMode) {
        DrawObjectType = otNone;
        DoDrawObjectTypeChange();
    }
}

// An active draw tool gives the cross. Without Ctrl, the object under the pointer gives the move
// cursor, or the forbidden one when it is locked; failing that, the area of a single selected item
// does the same.
Qt::CursorShape TmcDesigner::CursorAt(QPoint point, Qt::KeyboardModifiers modifiers) const
{
    if (DrawObjectType != otNone)
        return Qt::CrossCursor;
    if (!modifiers.testFlag(Qt::ControlModifier)) {
        if (const TMCGraphic* hit = HitTestObject(point))
            return hit->Locked ? Qt::ForbiddenCursor : Qt::SizeAllCursor;
        if (selection_.size() == 1 && selection_.front().Object != nullptr && PointInSelection(point))
            return selection_.front().Object->Locked ? Qt::ForbiddenCursor : Qt::SizeAllCursor;
    }
    return Qt::ArrowCursor;
}
