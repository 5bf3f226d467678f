#include "page_metafile.h"

#include "metafile_player.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRect>

bool TmcMetafile::IsEmpty() const
{
    return Picture.isNull() || Width <= 0 || Height <= 0;
}

TmcMetafile TmcMetafile::Copy() const
{
    TmcMetafile copy;
    copy.Width = Width;
    copy.Height = Height;
    copy.OnPaper = OnPaper;
    if (!Picture.isNull()) {
        copy.Picture.setData(Picture.data(), Picture.size());
        copy.Picture.setBoundingRect(Picture.boundingRect());
    }
    return copy;
}

void TmcMetafile::StretchDraw(QPainter& painter, const QRect& target) const
{
    if (IsEmpty() || target.isEmpty())
        return;
    painter.save();
    // A recording holds only what its drawing changed on a fresh painter, so
    // it plays from a fresh painter's pen, brush and font: an outline left
    // unfilled must not take the fill the target's painter was left with.
    painter.setPen(QPen());
    painter.setBrush(QBrush());
    painter.setFont(QFont());
    painter.translate(target.topLeft());
    painter.scale(static_cast<qreal>(target.width()) / Width, static_cast<qreal>(target.height()) / Height);
    // The frame bounds the picture as a window does: what was recorded
    // outside it does not spill beyond the target.
    painter.setClipRect(QRect(0, 0, Width, Height), Qt::IntersectClip);
    // Qt plays a picture back scaled from the resolution it was recorded at
    // to that of the device; the frame already says how large it is to be.
    if (const QPaintDevice* device = painter.device()) {
        painter.scale(static_cast<qreal>(Picture.logicalDpiX()) / device->logicalDpiX(),
                      static_cast<qreal>(Picture.logicalDpiY()) / device->logicalDpiY());
    }
    painter.drawPicture(0, 0, Picture);
    painter.restore();
}

void TmcWindowsMetafile::StretchDraw(QPainter& painter, const QRect& target) const
{
    if (!target.isEmpty())
        PlayWindowsMetafile(painter, Bytes, QRectF(target));
}
