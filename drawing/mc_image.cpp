/*
 * Keeps a picture and its sizing mode and makes every way of changing the box obey that mode.
 * SetBoundsRect reshapes the rectangle it is given before the base turns it into millimetres,
 * mouse resizes pass the pointer through ResizePoint, and keyboard resizes recompute the second
 * side from the picture. For a new object, EditProperties loads a file and then runs the same
 * dialog editing uses, which writes the picture and mode back and re-applies the bounds.
 */
#include "mc_image.h"

#include "image_properties.h"
#include "mc_canvas.h"
#include "shape_outline.h"
#include "shape_properties.h"

#include "platform/message_helpers.h"
#include "platform/rounding.h"

#include <QPainter>

#include <cmath>

namespace {

// Handles 1 and 8 are the top-left and bottom-right corners and 3 and 6 the other two; the rest
// are edge handles.
bool isCorner(int handle)
{
    return handle == 1 || handle == 3 || handle == 6 || handle == 8;
}

// The smallest box of a proportional resize by the keys, pixels.
constexpr int leastKeyedSize = 11;

}  // namespace

TMCImage::TMCImage(TMCGraphicHost& designer) : TMCGraphic(designer)
{
    setObjectType(otImage);
    setDisplayName(QStringLiteral("이미지"));
    SetBrush({Brush().Color, bsClear});
}

void TMCImage::SetPicture(const TmcPicture& picture)
{
    picture_ = picture;
    // Only repaints: the box is not refitted to the new picture until SetBoundsRect runs again.
    Invalidate();
}

void TMCImage::SetClipArt(bool clipArt)
{
    clipArt_ = clipArt;
    setDisplayName(clipArt ? QStringLiteral("클립아트") : QStringLiteral("이미지"));
}

int TMCImage::EffectiveMode() const
{
    // This also keeps the keep-aspect arithmetic in SetBoundsRect and ResizeBy from dividing by a
    // zero picture size.
    if (picture_.Width() <= 0 || picture_.Height() <= 0)
        return isFreeBox;
    return SizingMode;
}

void TMCImage::SetBoundsRect(QRect rect)
{
    const qint64 pictureWidth = picture_.Width(), pictureHeight = picture_.Height();
    switch (EffectiveMode()) {
    case isNaturalSize:
        // Only the size changes and the top-left stays. A 150-pixel-wide picture at zoom 75 gives
        // 112.5, rounded half-even to 112.
        rect.setWidth(platform::roundHalfEvenToInt(pictureWidth * static_cast<long double>(Zoom()) / 100));
        rect.setHeight(platform::roundHalfEvenToInt(pictureHeight * static_cast<long double>(Zoom()) / 100));
        break;
    case isKeepAspect: {
        // Fits the picture inside the box, integer division truncating: a 400x200 picture in a
        // 300x300 box first tries width 400*300/200 = 600, too wide, so the width becomes 300 and
        // the height 200*300/400 = 150.
        const qint64 boxWidth = rect.width(), boxHeight = rect.height();
        qint64 width = pictureWidth * boxHeight / pictureHeight;
        qint64 height = boxHeight;
        if (boxWidth < width) {
            width = boxWidth;
            height = pictureHeight * boxWidth / pictureWidth;
        }
        rect.setWidth(static_cast<int>(width));
        rect.setHeight(static_cast<int>(height));
        break;
    }
    default:
        break;
    }
    TMCGraphic::SetBoundsRect(rect);
}

QPoint TMCImage::ProportionalPoint(int x) const
{
    // Only the pointer's x counts. In a 200x100 box a pointer 40 right of the press gives r = 0.2,
    // so the handle goes 40 across and 20 down for handles 1 and 8, 20 up for 3 and 6.
    const long double r = static_cast<long double>(x - DragStart.x()) / Width();
    const int across = static_cast<int>(std::trunc(r * Width()));
    const int down = static_cast<int>(std::trunc(r * Height()));
    const bool falling = ResizeHandle == 1 || ResizeHandle == 8;
    return QPoint(DragStart.x() + across, falling ? DragStart.y() + down : DragStart.y() - down);
}

void TMCImage::BeginResize(int x, int y, int handle)
{
    // A natural-size picture cannot be resized, so no gesture is started in the base.
    if (EffectiveMode() == isNaturalSize)
        return;
    TMCGraphic::BeginResize(x, y, handle);
}

std::optional<QPoint> TMCImage::ResizePoint(int x, int y) const
{
    switch (EffectiveMode()) {
    case isNaturalSize:
        return std::nullopt;
    case isKeepAspect:
        // Edge handles would break the proportions; a box of no width has
        // none to keep.
        if (!isCorner(ResizeHandle) || Width() == 0)
            return std::nullopt;
        return ProportionalPoint(x);
    default:
        return QPoint(x, y);
    }
}

void TMCImage::TrackResize(int x, int y)
{
    // When ResizePoint refuses, neither tracking nor the end reaches the base, and the box stays
    // as it was.
    if (const auto point = ResizePoint(x, y))
        TMCGraphic::TrackResize(point->x(), point->y());
}

void TMCImage::EndResize(int x, int y)
{
    if (const auto point = ResizePoint(x, y))
        TMCGraphic::EndResize(point->x(), point->y());
}

bool TMCImage::ResizeBy(int dx, int dy)
{
    const int mode = EffectiveMode();
    if (mode == isNaturalSize || Locked)
        return false;
    // A nudge on both axes at once takes the base's resize even in keep-aspect; a one-axis nudge
    // in keep-aspect sets the other side from the picture's proportions.
    if (mode == isFreeBox || (dx != 0 && dy != 0))
        return TMCGraphic::ResizeBy(dx, dy);
    const qint64 pictureWidth = picture_.Width(), pictureHeight = picture_.Height();
    int width = Width(), height = Height();
    if (dx != 0) {
        width += dx;
        // Refused below 11 pixels. A 300x200 picture in a 150x100 box nudged by dx = 6 becomes 156
        // wide and 200*156/300 = 104 high.
        if (pictureWidth < 1 || width < leastKeyedSize)
            return false;
        height = platform::roundHalfEvenToInt(static_cast<long double>(pictureHeight) * width / pictureWidth);
    } else if (dy != 0) {
        height += dy;
        if (pictureHeight < 1 || height < leastKeyedSize)
            return false;
        width = platform::roundHalfEvenToInt(static_cast<long double>(pictureWidth) * height / pictureHeight);
    } else {
        return false;
    }
    SetObjectBounds(LeftMM(), TopMM(), PixelsToMM(width), PixelsToMM(height));
    return true;
}

void TMCImage::FitToSheet()
{
    SizingMode = isFreeBox;
    TMCGraphic::FitToSheet();
}

bool TMCImage::EditProperties(TEditMode mode)
{
    if (mode == TEditMode::JustDrawn) {
        OpenPictureRequest request{clipArt_ ? Designer().GetClipArtFolder() : QString(), {}};
        // A cancelled or empty choice, or a file that fails to load, returns false and so drops
        // the new object; a load error is shown first.
        if (!OpenPictureDialog::Run(request) || request.FileName.isEmpty())
            return false;
        try {
            picture_ = TmcPicture::LoadFromFile(request.FileName);
        } catch (const PictureFileError& error) {
            ShowErrorBox(Designer().EditorParent(), error.Message());
            return false;
        }
        return ShowImageDialog(true);
    }
    // In place is passed as just loaded, so cancelling there returns false too; a cancelled Edit
    // returns true.
    return ShowImageDialog(mode == TEditMode::InPlace);
}

bool TMCImage::ShowImageDialog(bool justLoaded)
{
    ImageProperties properties;
    properties.Caption = PropertyCaption(DisplayName());
    properties.Picture = picture_;
    properties.SizingMode = SizingMode;
    properties.PictureFolder = clipArt_ ? Designer().GetClipArtFolder() : QString();
    if (picture_.Kind() == gkJpeg) {
        const TJpegOptions& options = picture_.JpegOptions();
        properties.JpegPage = true;
        properties.ProgressiveEnabled = picture_.IsProgressive();
        properties.PixelFormat = options.PixelFormat;
        properties.Scale = options.Scale;
        properties.ColorSpace = options.Grayscale;
        properties.Performance = picture_.JpegFast() ? 1 : 0;
        properties.Progressive = options.ProgressiveDisplay != 0;
    }
    if (!ImageDialog::Run(properties))
        return !justLoaded;
    picture_ = properties.Picture;
    if (picture_.Kind() == gkJpeg) {
        // Smoothing is not on the dialog: it stays as the picture had it.
        TJpegOptions options = picture_.JpegOptions();
        options.PixelFormat = static_cast<std::uint8_t>(properties.PixelFormat);
        options.Scale = static_cast<std::uint8_t>(properties.Scale);
        options.Grayscale = static_cast<std::uint8_t>(properties.ColorSpace);
        options.ProgressiveDisplay = properties.Progressive ? 1 : 0;
        picture_.SetJpegOptions(options);
        picture_.SetJpegFast(properties.Performance == 1);
    }
    SizingMode = properties.SizingMode;
    // Re-applies the bounds so the new sizing mode and picture reshape the box, then refreshes the
    // grab handles to match.
    SetBoundsRect(BoundsRect());
    Designer().UpdateGrabHandles(*this);
    Designer().SetModified(true);
    return true;
}

void TMCImage::Paint(QPainter& painter) const
{
    painter.save();
    picture_.StretchDraw(painter, OutlineBox(QSize(Width(), Height()), Pen().Width));
    painter.restore();
}

void TMCImage::DrawTo(QPainter& painter, long double scale) const
{
    painter.save();
    picture_.StretchDraw(painter, ScaledBox(scale));
    painter.restore();
}

void TMCImage::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                     long double clipAdjustY) const
{
    // An empty or zero-sized picture prints nothing, so the base does not load the canvas's brush
    // and pen either.
    if (picture_.IsEmpty() || picture_.Width() == 0 || picture_.Height() == 0)
        return;
    TMCGraphic::Print(canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
    const TmcCellClip clip = CellClip(offsetX, offsetY, clipAdjustX, clipAdjustY);
    // A metafile goes to the canvas as its stored bytes and other kinds as their image, both
    // stretched over the page box within the cell's clip.
    if (picture_.IsMetafile())
        canvas.ClippedStretchDraw(TmcWindowsMetafile{picture_.Bytes()}, PrintBox(offsetX, offsetY), clip, false);
    else
        canvas.ClippedStretchDraw(picture_.Image(), PrintBox(offsetX, offsetY), clip, false);
}
