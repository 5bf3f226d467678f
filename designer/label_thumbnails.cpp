#include "label_thumbnails.h"

#include <algorithm>
#include <cmath>

void TLabelThumbnails::SetImage(int position, const QImage& image)
{
    images_.at(static_cast<std::size_t>(position)) = image;
    emit Updated();
}

void TLabelThumbnails::Clear()
{
    images_.fill(QImage());
    emit Updated();
}

int FittedSheetWidth(QSize view, long double sheetWidth, long double sheetHeight)
{
    // Multiplied before dividing: 297 x 210 / 297 is exactly 210, where
    // 210 / 297 x 297 falls just short and truncates to 209.
    const auto byHeight = static_cast<int>(std::trunc(view.height() * sheetWidth / sheetHeight));
    return std::min(view.width(), byHeight);
}

QImage TurnBitmap(const QImage& source)
{
    // A quarter turn by explicit pixel mapping, so the thumbnail does not
    // depend on Qt's transform rules; white where no source pixel maps.
    const QImage from = source.convertToFormat(QImage::Format_RGB888);
    QImage target(from.height(), from.width(), QImage::Format_RGB888);
    target.fill(Qt::white);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const int sourceX = y;
            const int sourceY = from.height() - 1 - x;
            if (sourceX < from.width() && sourceY >= 0 && sourceY < from.height())
                target.setPixel(x, y, from.pixel(sourceX, sourceY));
        }
    }
    return target;
}
