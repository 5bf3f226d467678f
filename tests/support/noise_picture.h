#pragma once

// A picture of random pixels, always the same ones: no picture format
// shrinks it much, so its files are about as large as its pixels, which
// makes them fail under a file-size limit chosen for that.

#include <QImage>
#include <QRandomGenerator>

inline QImage NoisePicture(int width, int height)
{
    QRandomGenerator random(width * 7919 + height);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}
