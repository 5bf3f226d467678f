#include "label_thumbnails.h"

#include <QTransform>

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
    return source.convertToFormat(QImage::Format_RGB888).transformed(QTransform().rotate(90));
}
