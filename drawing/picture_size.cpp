/*
 * Reads a raster picture's size from its header with QImageReader, without decoding the pixels;
 * other kinds give an invalid size.
 */
#include "picture_size.h"

#include "mc_picture.h"

#include <QBuffer>
#include <QImageReader>

QSize DeclaredPictureSize(const QByteArray& bytes, std::uint8_t kind)
{
    const char* format = nullptr;
    switch (kind) {
    case gkBitmap: format = "BMP"; break;
    case gkIcon: format = "ICO"; break;
    case gkJpeg: format = "JPEG"; break;
    case gkGif: format = "GIF"; break;
    default: return {};
    }
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.size();
}
