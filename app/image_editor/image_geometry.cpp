/*
 * Makes mirrored, turned, slanted and rescaled copies of a picture from a 32-bit RGB copy, so any
 * alpha is dropped. Mirroring and resizing use QImage's own calls. Turning and shearing go through
 * Resampled, which asks a mapping lambda, for every destination pixel, which source pixel it comes
 * from. Where that point is off the source, it paints the fill colour.
 */
#include "image_geometry.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

QImage Rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pixel (x, y) of `to` taken from `source` at `map`(x, y), or `fill` where
// that falls outside.
template <typename Map>
QImage Resampled(const QImage& source, QSize size, const QColor& fill, Map map)
{
    QImage to(size, QImage::Format_RGB32);
    const QRgb background = fill.rgb();
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QPoint from = map(x, y);
            row[x] = source.valid(from) ? source.pixel(from) : background;
        }
    }
    return to;
}

}  // namespace

QImage ReverseImage(const QImage& image)
{
    return Rgb32(image).mirrored(true, false);
}

QImage FlipImage(const QImage& image)
{
    return Rgb32(image).mirrored(false, true);
}

QImage RotateImage(const QImage& image, int hundredths, bool resize, const QColor& fill)
{
    const QImage source = Rgb32(image);
    const int w = source.width(), h = source.height();
    // Brings any angle, negative ones too, into 0..35999: -9000 gives (-9000 + 36000) % 36000 =
    // 27000, three quarter turns.
    const int turn = ((hundredths % 36000) + 36000) % 36000;
    // The exact path is taken only when the result's size fits. A 90 or 270 degree turn swaps
    // width and height, so without `resize` only a square picture takes it. Other non-square
    // quarter turns fall through to the general path and are filled at the edges.
    if (turn % 9000 == 0 && (resize || turn % 18000 == 0 || w == h)) {
        const int quarters = turn / 9000;
        const QSize size = quarters % 2 ? QSize(h, w) : QSize(w, h);
        return Resampled(source, size, fill, [&](int x, int y) {
            switch (quarters) {
            // One clockwise quarter: the new left column is the old bottom row, since x = 0 reads
            // source row h - 1.
            case 1: return QPoint(y, h - 1 - x);
            case 2: return QPoint(w - 1 - x, h - 1 - y);
            case 3: return QPoint(w - 1 - y, x);
            default: return QPoint(x, y);
            }
        });
    }
    const double radians = hundredths / 100.0 * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    QSize size(w, h);
    if (resize) {
        // The turned rectangle's bounding box, at least 1 x 1. For example, 100 x 50 at 30 degrees
        // gives 86.6 + 25 = 112 by 50 + 43.3 = 93.
        size = QSize(std::max(1, static_cast<int>(std::lround(std::abs(w * c) + std::abs(h * s)))),
                     std::max(1, static_cast<int>(std::lround(std::abs(w * s) + std::abs(h * c)))));
    }
    // From the centre of each new pixel back through the turn to the source.
    const double cx = size.width() / 2.0, cy = size.height() / 2.0;
    return Resampled(source, size, fill, [&](int x, int y) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        // Undoes the clockwise turn about the new centre, then re-centres on the source's centre.
        const double sx = dx * c + dy * s + w / 2.0, sy = -dx * s + dy * c + h / 2.0;
        return QPoint(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)));
    });
}

QImage ShearImage(const QImage& image, int hundredths, bool horizontal, const QColor& fill)
{
    const QImage source = Rgb32(image);
    const double slant = std::tan(std::clamp(hundredths, -4500, 4500) / 100.0 * M_PI / 180.0);
    const int w = source.width(), h = source.height();
    const int along = horizontal ? h : w;
    // The added width or height: 30 degrees over 100 rows gives tan 30 x 100 = 58 columns.
    const int extra = static_cast<int>(std::lround(std::abs(slant) * along));
    // Where the slant starts, so that a negative one stays inside as well.
    const double origin = slant < 0 ? extra : 0;
    if (horizontal)
        return Resampled(source, QSize(w + extra, h), fill, [&](int x, int y) {
            return QPoint(static_cast<int>(std::floor(x - origin - slant * (y + 0.5))), y);
        });
    return Resampled(source, QSize(w, h + extra), fill, [&](int x, int y) {
        return QPoint(x, static_cast<int>(std::floor(y - origin - slant * (x + 0.5))));
    });
}

QImage ResizeImage(const QImage& image, int width, int height)
{
    // FastTransformation takes the nearest pixel without smoothing.
    return Rgb32(image).scaled(std::max(1, width), std::max(1, height), Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
}
