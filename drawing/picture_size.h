#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>

// The most pixels a bitmap, icon, JPEG or GIF picture may have: far beyond
// any picture on a label, and within what the program can decode without
// running out of memory.
inline constexpr long long MaxPicturePixels = 40LL * 1000 * 1000;

// The size in pixels a raster picture's header gives (kind gkBitmap, gkIcon,
// gkJpeg or gkGif), read without decoding it; an invalid size when the
// header cannot be read.
QSize DeclaredPictureSize(const QByteArray& bytes, std::uint8_t kind);
