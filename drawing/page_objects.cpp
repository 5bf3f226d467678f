#include "page_objects.h"

#include "page_device.h"
#include "page_preview.h"

void SelectObjectClip(PageDevice& device, const TmcBaseObject& object, bool clipInner, bool clipOuter)
{
    device.SelectClip(object.LabelClip, object.HoleClip, clipInner, clipOuter);
}

void TmcGraphicObject::Draw(PageDevice& device, const TmcPreviewHost* preview) const
{
    const QRect box = device.Box(Left, Top, Right, Bottom);
    if (const auto* bitmap = std::get_if<QImage>(&Picture)) {
        // Some printer drivers mishandle pictures that come with their own
        // palette or alpha; in that print mode the bitmap goes out as plain
        // 32-bit device-independent pixels.
        const bool plainBits = preview != nullptr && preview->PrintingState() == 2 && preview->ImagePrintMode() != 0;
        device.StretchImage(box, plainBits ? bitmap->convertToFormat(QImage::Format_RGB32) : *bitmap);
    } else if (const auto* metafile = std::get_if<TmcMetafile>(&Picture)) {
        device.StretchMetafile(box, *metafile);
    } else if (const auto* windows = std::get_if<TmcWindowsMetafile>(&Picture)) {
        device.StretchMetafile(box, *windows);
    }
}

QString TmcGraphicObject::TooNarrowOn(const PageDevice& device) const
{
    const auto* metafile = std::get_if<TmcMetafile>(&Picture);
    return metafile != nullptr ? device.TooNarrowOnPaper(device.Box(Left, Top, Right, Bottom), *metafile) : QString();
}
