// A picture file placed on the design as an image, as dropping it does.

#include "mc_designer.h"

#include "drawing/mc_image.h"

#include <cmath>

TMCGraphic& TmcDesigner::InsertImageFile(const QString& fileName, int sizingMode, long double left, long double top,
                                         long double width, long double height)
{
    // The picture is read first: a file that is not one leaves nothing
    // behind.
    const TmcPicture picture = TmcPicture::LoadFromFile(fileName);
    const MMSize size = DefaultObjectSize(otImage);
    const int x = left < 0 ? 10 : static_cast<int>(std::trunc(left));
    const int y = top < 0 ? 10 : static_cast<int>(std::trunc(top));
    const int pixelsWide = PixelsFromLength(width < 0 ? size.Width : width);
    const int pixelsHigh = PixelsFromLength(height < 0 ? size.Height : height);

    AttachNewObjects = true;
    TMCGraphic& object = design_->Adopt(*design_, CreateObject(otImage));
    auto& image = dynamic_cast<TMCImage&>(object);
    image.SizingMode = sizingMode;
    image.SetPicture(picture);
    image.SetBoundsRect(QRect(x, y, pixelsWide, pixelsHigh));
    image.SetVisible(true);
    ClearSelection();
    SelectObject(image);
    SetModified(true);
    return image;
}
