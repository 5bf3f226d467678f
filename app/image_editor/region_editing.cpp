/*
 * Implements the region and floating-piece state of RegionEditing: lifting the marked region as a
 * copy, dragging it, landing it, and handing it to a region command as a work image, then taking
 * the processed result back. Every landing goes through Paste, which replaces the pixels under the
 * piece's shape. Each landing first stores the picture in LeadBkgrnd, so the next press, cut or
 * clear can take the piece away again. Press, Drag and Release belong in that order: Drag and
 * Release do nothing unless Press started a drag. PasteBackRegion reads the LeadImage2 and
 * WorkRegion that CutOutRegion prepares.
 */
#include "region_editing.h"

#include <QPainter>

namespace {

// QPainter draws only on the 32-bit formats; a picture of fewer bits takes
// the piece at 24 (or 32 with alpha) bits.
void MakePaintable(QImage& image)
{
    // The three 32-bit formats are drawn on as they are; any other format, an indexed one for
    // example, is converted, keeping alpha when it has some.
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return;
    default:
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

}  // namespace

void RegionEditing::SetRegion(const QPainterPath& region)
{
    region_ = region;
    // A new region drops the piece and the saved background, so the pixels of the last landing
    // stay in the picture.
    floater_.reset();
    LeadBkgrnd = QImage();
}

void RegionEditing::Paste(QImage& target, const Piece& piece)
{
    MakePaintable(target);
    QPainter painter(&target);
    // Source mode copies the piece's pixels, alpha included, rather than blending them over what
    // lies beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.translate(piece.Offset);
    // The clip is set after the translation, so the shape is given in the piece's own coordinates.
    painter.setClipPath(piece.Shape);
    painter.drawImage(0, 0, piece.Image);
}

void RegionEditing::MakeFloater()
{
    const QRect bounds = RegionBounds();
    // For example, a region bounded by (10,20)-(40,50) gives a 30×30 copy, a shape whose box
    // starts at (0,0), and an offset of (10,20).
    floater_ = Piece{Picture.copy(bounds), region_.translated(-bounds.topLeft()), bounds.topLeft()};
}

void RegionEditing::CutOutRegion()
{
    if (!floater_)
        MakeFloater();
    // Restoring the background removes the piece's last landing before the work image is built.
    if (!LeadBkgrnd.isNull())
        Picture = LeadBkgrnd;
    LeadImage2 = QImage(floater_->Image.size(), Picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The white fill is what remains outside the shape after the clipped paste.
    LeadImage2.fill(Qt::white);
    WorkRegion = floater_->Shape;
    Paste(LeadImage2, Piece{floater_->Image, floater_->Shape, {}});
}

void RegionEditing::PasteBackRegion()
{
    const QRect old = RegionBounds();
    const QRect work = WorkRegion.boundingRect().toAlignedRect();
    // Centred on the old centre; C++ division truncates towards zero as the
    // piece's placement always did.
    const QPoint offset(old.left() + (old.width() - LeadImage2.width()) / 2 - work.left(),
                        old.top() + (old.height() - LeadImage2.height()) / 2 - work.top());
    floater_ = Piece{LeadImage2, WorkRegion, offset};
    region_ = WorkRegion.translated(offset);
    // The picture is saved before the paste, so a later clear or press can undo this landing.
    LeadBkgrnd = Picture;
    Paste(Picture, *floater_);
}

void RegionEditing::DropFloater()
{
    if (floater_)
        Paste(Picture, *floater_);
    floater_.reset();
    region_ = QPainterPath();
    LeadBkgrnd = QImage();
    dragging_ = false;
}

void RegionEditing::ClearRegion()
{
    if (!LeadBkgrnd.isNull())
        Picture = LeadBkgrnd;
    LeadBkgrnd = QImage();
    floater_.reset();
    region_ = QPainterPath();
    dragging_ = false;
}

void RegionEditing::CropToRegion()
{
    if (!HasRegion())
        return;
    CutOutRegion();
    Picture = LeadImage2;
    LeadImage2 = QImage();
    WorkRegion = QPainterPath();
    LeadBkgrnd = QImage();
    floater_.reset();
    region_ = QPainterPath();
}

bool RegionEditing::Press(QPoint point)
{
    // A pixel belongs to the region when its centre does.
    if (!region_.contains(QPointF(point) + QPointF(0.5, 0.5))) {
        // A press outside the region lands the piece for good and frees the region.
        DropFloater();
        return false;
    }
    if (!floater_)
        MakeFloater();
    // The picture is shown without the piece while it is being dragged.
    if (!LeadBkgrnd.isNull())
        Picture = LeadBkgrnd;
    pressPoint_ = point;
    dragOffset_ = floater_->Offset;
    dragging_ = true;
    return true;
}

void RegionEditing::Drag(QPoint point)
{
    if (dragging_ && floater_)
        dragOffset_ = floater_->Offset + (point - pressPoint_);
}

void RegionEditing::Release(QPoint point)
{
    if (!dragging_ || !floater_)
        return;
    Drag(point);
    dragging_ = false;
    // The region moves by the same amount as the piece, so it stays over the piece.
    region_.translate(dragOffset_ - floater_->Offset);
    floater_->Offset = dragOffset_;
    // A piece landed wholly off the picture is discarded; the picture keeps the state that Press
    // restored, without it.
    if (RegionBounds().intersects(Picture.rect())) {
        LeadBkgrnd = Picture;
        Paste(Picture, *floater_);
    } else {
        LeadBkgrnd = QImage();
        region_ = QPainterPath();
        floater_.reset();
    }
}
