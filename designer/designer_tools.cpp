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

bool TmcDesigner::CanCreate(TObjectType kind)
{
    switch (kind) {
    case otLabel:
    case otMemo:
    case otLine:
    case otArrow:
    case otRect:
    case otRoundRect:
    case otEllipse:
    case otGradRect:
    case otFxLabel:
    case otData:
    case otTable:
    case otBarcode:
    case otZipBarcode:
    case ot2DBarcode:
    case otWordArt:
    case otImage:
    case otClipArt:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<TMCGraphic> TmcDesigner::CreateObject(TObjectType kind)
{
    std::unique_ptr<TMCGraphic> object;
    switch (kind) {
    case otLabel:
        object = std::make_unique<TMCLabel>(*this);
        break;
    case otMemo:
        object = std::make_unique<TMCMemo>(*this);
        break;
    case otFxLabel:
        object = std::make_unique<TMCFxLabel>(*this);
        break;
    case otData:
        object = std::make_unique<TMCData>(*this);
        break;
    case otLine:
        object = std::make_unique<TMCLine>(*this);
        break;
    case otArrow: {
        auto arrow = std::make_unique<TMCLine>(*this);
        arrow->SetArrows(asNone, asSolidArrow, arrow->StartArrowSize(), arrow->EndArrowSize());
        object = std::move(arrow);
        break;
    }
    case otRect:
        object = std::make_unique<TMCRect>(*this);
        break;
    case otRoundRect: {
        auto rect = std::make_unique<TMCRect>(*this);
        rect->RoundWidth = rect->RoundHeight = 2;
        object = std::move(rect);
        break;
    }
    case otEllipse:
        object = std::make_unique<TMCEllipse>(*this);
        break;
    case otGradRect:
        object = std::make_unique<TMCGradRect>(*this);
        break;
    case otImage:
    case otClipArt: {
        auto image = std::make_unique<TMCImage>(*this);
        image->SetClipArt(kind == otClipArt);
        object = std::move(image);
        break;
    }
    case otWordArt:
        object = std::make_unique<TMCWordArt>(*this);
        break;
    case otTable:
        object = std::make_unique<TMCTable>(*this);
        break;
    case otBarcode:
        object = std::make_unique<TMCBarcode>(*this);
        break;
    case otZipBarcode:
        object = std::make_unique<TMCZipBarcode>(*this);
        break;
    case ot2DBarcode:
        object = std::make_unique<TMC2DBarcode>(*this);
        break;
    default:
        return nullptr;
    }
    if (AttachNewObjects) {
        object->SetParented(true);
        object->SetZoom(zoom_);
    }
    return object;
}

MMSize TmcDesigner::DefaultObjectSize(TObjectType kind)
{
    switch (kind) {
    case otLabel: return {31, 3.5L};
    case otMemo: return {30, 20};
    case otLine:
    case otArrow:
    case otRect:
    case otEllipse:
    case otRoundRect: return {20, 20};
    case otData: return {30, 3.5L};
    case otBarcode:
    case ot2DBarcode:
    case otClipArt: return {30, 20};
    case otZipBarcode: return {69.1L, 4.3L};
    case otImage: return {50, 50};
    case otWordArt: return {50, 40};
    case otFxLabel: return {40, 3.5L};
    case otGradRect: return {50, 30};
    case otTable: return {80, 40};
    default: return {};
    }
}

TMCGraphic* TmcDesigner::CreateObjectAt(TObjectType kind, QRect rect, bool)
{
    AttachNewObjects = true;
    std::unique_ptr<TMCGraphic> created = CreateObject(kind);
    if (!created)
        return nullptr;
    TMCGraphic& object = adoptObject(*design_, std::move(created));
    // The creation hook (a property dialog for most kinds) may decline;
    // then the object leaves no trace.
    if (!object.EditProperties(TEditMode::JustDrawn)) {
        DeleteObject(object);
        return nullptr;
    }
    // As dragged: a line takes its direction from the order of the corners.
    object.SetBoundsRect(rect);
    if (auto* text = dynamic_cast<TMCCustomLabel*>(&object)) {
        text->SetAutoSize(false);
        text->SetWordWrap(true);
        text->WrapLines();
    }
    object.SetVisible(true);
    ClearSelection();
    SelectObject(object);
    PushCreateUndo(object);
    SetModified(true);
    return &object;
}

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
    if (rubberShown_)
        toggleFrame(rubberShape(DragLast), false);
    toggleFrame(rubberShape(point), false);
    rubberShown_ = true;
}

void TmcDesigner::finishDrawing(QPoint point)
{
    const TObjectType kind = DrawObjectType;
    TMCGraphic* object = nullptr;
    if (point == DragStart) {
        const MMSize size = DefaultObjectSize(kind);
        object = CreateObjectAt(kind, QRect(DragStart, QSize(mmToScreenPixels(size.Width, zoom_),
                                                             mmToScreenPixels(size.Height, zoom_))),
                                true);
    } else {
        if (rubberShown_)
            toggleFrame(rubberShape(DragLast), false);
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
