#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPoint>

#include <optional>

// The picture the image editor works on, its marked region and the piece
// lifted out of it, without any window: the editor's view paints this state
// and forwards the pointer to it, and tests drive it directly. Every
// coordinate is a picture pixel.
//
// A piece is a copy: lifting it leaves the picture's pixels where it was
// first lifted. `LeadBkgrnd` holds the picture as it was before the piece
// was last pasted into it, so that the copy pasted last can be taken away
// again.
class RegionEditing {
public:
    // The floating piece: its pixels, its outline in its own coordinates,
    // and where its top left lies on the picture.
    struct Piece {
        QImage Image;
        QPainterPath Shape;
        QPoint Offset;
    };

    QImage Picture;
    // The work image a region command processes, with its region in its
    // own coordinates.
    QImage LeadImage2;
    QPainterPath WorkRegion;
    // Null while it holds no bitmap.
    QImage LeadBkgrnd;

    bool HasRegion() const { return !region_.isEmpty(); }
    const QPainterPath& Region() const { return region_; }
    // The region's bounds, right and bottom one past the last pixel.
    QRect RegionBounds() const { return region_.boundingRect().toAlignedRect(); }
    void SetRegion(const QPainterPath& region);
    const std::optional<Piece>& Floater() const { return floater_; }
    bool Dragging() const { return dragging_; }
    // Where the piece shows while it is dragged.
    QPoint DragOffset() const { return dragOffset_; }

    // Turns the region into the floating piece when there is none, puts the
    // picture back as it was without the piece, and makes the work image:
    // the region's bounding box in white with the piece's pixels inside
    // the region.
    void CutOutRegion();
    // Puts the processed work image back as the floating piece, centred on
    // the old region's centre (halves of odd differences truncated towards
    // zero), and pastes it into the picture; `LeadBkgrnd` keeps the picture
    // without it.
    void PasteBackRegion();
    // Pastes the piece where it floats and ends it, and frees the region.
    void DropFloater();
    // Takes the piece pasted last away again and ends the piece and the
    // region.
    void ClearRegion();
    // Makes the piece the whole picture: the region's bounding box, white
    // outside the region. Nothing without a region.
    void CropToRegion();

    // The left button pressed at `point`: inside the region the piece is
    // lifted and dragging starts (true); outside the piece is dropped
    // (false).
    bool Press(QPoint point);
    // The pointer moved to `point` while dragging.
    void Drag(QPoint point);
    // The button released at `point`: the piece lands there. It stays
    // floating when some of it lies on the picture, and ends otherwise.
    void Release(QPoint point);

private:
    void MakeFloater();
    // `piece` pasted into `target` at its offset, replacing what lies
    // under its shape.
    static void Paste(QImage& target, const Piece& piece);

    QPainterPath region_;
    std::optional<Piece> floater_;
    bool dragging_ = false;
    QPoint pressPoint_;
    QPoint dragOffset_;
};
