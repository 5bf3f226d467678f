#pragma once

// Two pictures of red lines compared pixel by pixel, with a pixel of
// leeway: a rasteriser may put a line's edge on either side of a pixel's
// boundary.

#include <QImage>

struct RedInkComparison {
    int Inked = 0;      // red pixels of the expected picture
    int Unmatched = 0;  // red pixels of either picture with no red near them in the other
};

inline bool RedInk(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return qRed(pixel) > 200 && qGreen(pixel) < 100;
}

inline bool RedInkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && RedInk(image, x + dx, y + dy))
                return true;
    return false;
}

inline RedInkComparison CompareRedInk(const QImage& expected, const QImage& picture)
{
    RedInkComparison result;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            result.Inked += RedInk(expected, x, y) ? 1 : 0;
            result.Unmatched += (RedInk(expected, x, y) && !RedInkNear(picture, x, y)) ? 1 : 0;
            result.Unmatched += (RedInk(picture, x, y) && !RedInkNear(expected, x, y)) ? 1 : 0;
        }
    }
    return result;
}
