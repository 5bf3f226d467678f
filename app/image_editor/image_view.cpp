/*
 * Shows the picture at a scale with the region's frame and any floating piece, and turns mouse
 * events into picture pixels. A left press either starts a drag, when the Pressed callback accepts
 * it, or starts marking with the current tool. Moves feed the drag or stretch the rubber band, and
 * the release ends the drag or builds the region for RegionMarked. A 120 ms timer steps the dash
 * offset to run the frame.
 */
#include "image_view.h"

#include "region_editing.h"

#include "platform/rounding.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

ImageView::ImageView(RegionEditing& editing, QWidget* parent) : QWidget(parent), editing_(editing)
{
    setObjectName(QStringLiteral("ImageView"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    frameTimer_.setInterval(120);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        // The offset cycles 0..7, one full period of the 4-on 4-off dash pattern. It repaints only
        // when there is a region to show.
        dashOffset_ = (dashOffset_ + 1) % 8;
        if (!editing_.Region().isEmpty())
            update();
    });
    frameTimer_.start();
}

void ImageView::SetScale(double scale)
{
    // A zero or negative scale falls back to 1, so sizes and the division in PicturePoint stay
    // valid.
    scale_ = scale > 0 ? scale : 1.0;
    PictureChanged();
}

void ImageView::SetFrame(FrameStyle frame)
{
    Frame = frame;
    if (frame == FrameStyle::Animated)
        frameTimer_.start();
    else
        frameTimer_.stop();
    update();
}

void ImageView::PictureChanged()
{
    const QSize size = editing_.Picture.size();
    resize(platform::roundHalfEvenToInt(size.width() * static_cast<long double>(scale_)),
           platform::roundHalfEvenToInt(size.height() * static_cast<long double>(scale_)));
    update();
}

QPoint ImageView::PicturePoint(QPoint display) const
{
    // Uses floor rather than truncation, so points left of or above the widget map to negative
    // pixels: display -1 at scale 2 gives -1, not 0.
    return QPoint(static_cast<int>(std::floor(display.x() / scale_)), static_cast<int>(std::floor(display.y() / scale_)));
}

QPainterPath ImageView::ToolPath(RegionTool tool, QPoint from, QPoint to)
{
    const QRectF box = QRectF(QPointF(from), QPointF(to)).normalized();
    QPainterPath path;
    // A box thinner than one pixel yields an empty path, which marks no region.
    if (box.width() < 1 || box.height() < 1)
        return path;
    switch (tool) {
    case RegionTool::Rectangle: path.addRect(box); break;
    case RegionTool::RoundRect: {
        // The corner radius is a quarter of the shorter side: a 40 x 20 box gets 5.
        const qreal radius = std::min(box.width(), box.height()) / 4;
        path.addRoundedRect(box, radius, radius);
        break;
    }
    case RegionTool::Ellipse: path.addEllipse(box); break;
    // None and FreeHand give an empty path; freehand outlines are built from the collected points
    // instead.
    default: break;
    }
    return path;
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(scale_, scale_);
    // Smooths only when shrinking; enlarged pixels stay sharp blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_ < 1.0);
    painter.drawImage(0, 0, editing_.Picture);
    const auto& floater = editing_.Floater();
    QPainterPath outline = editing_.Region();
    if (floater && editing_.Dragging()) {
        painter.save();
        painter.translate(editing_.DragOffset());
        // While dragging, the piece is drawn at its offset, clipped to its own shape, and the
        // frame follows it.
        painter.setClipPath(floater->Shape);
        painter.drawImage(0, 0, floater->Image);
        painter.restore();
        outline = floater->Shape.translated(editing_.DragOffset());
    }
    if (marking_) {
        if (Tool == RegionTool::FreeHand) {
            outline = QPainterPath();
            outline.addPolygon(QPolygonF(freeHand_));
        } else {
            outline = ToolPath(Tool, markStart_, markEnd_);
        }
    }
    // An outline being marked shows even when the frame style is None.
    if (outline.isEmpty() || (Frame == FrameStyle::None && !marking_))
        return;
    // The frame is a cosmetic line: one display pixel at every zoom.
    QPen white(Qt::white, 0);
    painter.setPen(white);
    painter.drawPath(outline);
    // Black dashes over a solid white line keep the frame visible on any background.
    QPen dashes(Qt::black, 0, Qt::CustomDashLine);
    dashes.setDashPattern({4, 4});
    if (Frame == FrameStyle::Animated)
        dashes.setDashOffset(dashOffset_);
    painter.setPen(dashes);
    painter.drawPath(outline);
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || editing_.Picture.isNull() || width() == 0 || height() == 0)
        return;
    const QPoint point = PicturePoint(event->position().toPoint());
    // Without a Pressed callback no press ever drags.
    dragging_ = Pressed && Pressed(point);
    if (!dragging_ && Tool != RegionTool::None) {
        marking_ = true;
        markStart_ = markEnd_ = point;
        freeHand_ = {QPointF(point)};
    }
    update();
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = PicturePoint(event->position().toPoint());
    if (dragging_) {
        if (Dragged)
            Dragged(point);
    } else if (marking_) {
        markEnd_ = point;
        freeHand_ << QPointF(point);
    } else {
        // Tests the pixel's centre, which avoids edge cases on the outline itself.
        const bool overRegion = editing_.Region().contains(QPointF(point) + QPointF(0.5, 0.5));
        setCursor(overRegion ? Qt::OpenHandCursor : Tool == RegionTool::None ? Qt::ArrowCursor : Qt::CrossCursor);
        return;
    }
    update();
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = PicturePoint(event->position().toPoint());
    if (dragging_) {
        dragging_ = false;
        if (Released)
            Released(point);
    } else if (marking_) {
        marking_ = false;
        markEnd_ = point;
        QPainterPath region;
        if (Tool == RegionTool::FreeHand) {
            // Needs at least three points to enclose an area; fewer marks nothing.
            if (freeHand_.size() > 2) {
                region.addPolygon(QPolygonF(freeHand_));
                region.closeSubpath();
            }
        } else {
            region = ToolPath(Tool, markStart_, markEnd_);
        }
        if (!region.isEmpty() && RegionMarked)
            RegionMarked(region);
    }
    update();
}
