#pragma once

#include "mc_graphic.h"
#include "mc_picture.h"

#include <optional>

// Sizing modes of a picture on a label.
enum TImageSizing : int {
    isNaturalSize = 0,  // "원본의 크기 그대로 맞춤": the picture's own pixels times the zoom
    isKeepAspect = 1,   // "원본의 크기 비율로 맞춤": the box keeps the picture's proportions
    isFreeBox = 2,      // "개체의 영역 크기에 맞춤": any box, the picture stretched into it
};

// A picture (bitmap, icon, metafile, JPEG or GIF) stretched into its box.
// Clip art is the same object whose picture dialogs start in the clip-art
// folder.
class TMCImage : public TMCGraphic {
public:
    explicit TMCImage(TMCGraphicHost& designer);

    const TmcPicture& Picture() const { return picture_; }
    void SetPicture(const TmcPicture& picture);
    int SizingMode = isKeepAspect;
    bool ClipArt() const { return clipArt_; }
    // Clip art shows as "클립아트", a picture as "이미지".
    void SetClipArt(bool clipArt);

    // The rectangle as the sizing mode lets the picture have it.
    void SetBoundsRect(QRect rect) override;
    void BeginResize(int x, int y, int handle) override;
    void TrackResize(int x, int y) override;
    void EndResize(int x, int y) override;
    bool ResizeBy(int dx, int dy) override;
    // Fills the label, whatever the proportions: the mode becomes the free
    // box.
    void FitToSheet() override;
    // Just drawn: asks for a picture file, then shows the image dialog.
    // Editing shows the image dialog. False drops a new object.
    bool EditProperties(TEditMode mode) override;
    void Paint(QPainter& painter) const override;
    void DrawTo(QPainter& painter, long double scale) const override;
    // Nothing at all without a picture, not even an outline.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;

private:
    // The mode that decides the geometry: a picture of no width or height
    // has no proportions, and sizes as a free box.
    int EffectiveMode() const;
    // Where a corner handle goes for a pointer at `x`: along the box's own
    // proportions.
    QPoint ProportionalPoint(int x) const;
    // The pointer as the sizing mode lets a resize use it; none when the
    // mode refuses the resize.
    std::optional<QPoint> ResizePoint(int x, int y) const;
    bool ShowImageDialog(bool justLoaded);

    TmcPicture picture_;
    bool clipArt_ = false;
};
