#pragma once

// Test-only: draws the module rows of the 2-D symbols and reads symbols back
// with an independent decoder (zxing-cpp). Never part of the programs.

#ifndef ZX_USE_UTF8
#define ZX_USE_UTF8 1
#endif
#include <ZXing/ReadBarcode.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

// Module rows ('1' bar, '0' space) as an image: `module` pixels per module,
// `rowHeight` pixels per row, a quiet zone of four modules.
inline QImage RenderModuleRows(const std::vector<std::string>& rows, int module = 2, int rowHeight = 6)
{
    const int quiet = 4 * module;
    const int width = rows.empty() ? 1 : static_cast<int>(rows.front().size());
    QImage image(width * module + 2 * quiet, static_cast<int>(rows.size()) * rowHeight + 2 * quiet,
                 QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '1')
                painter.fillRect(quiet + static_cast<int>(c) * module, quiet + static_cast<int>(r) * rowHeight, module,
                                 rowHeight, Qt::black);
    return image;
}

// What zxing reads from `picture` as `format`: `pure` for a symbol drawn on
// its own, straight and unscaled, else searched for the hard way; `hints`
// may add what a symbology needs (full ASCII Code 39, Codabar's start and
// stop characters).
inline ZXing::Result ReadSymbol(const QImage& picture, ZXing::BarcodeFormat format, bool pure = false,
                                ZXing::DecodeHints hints = {})
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    hints.setFormats(format);
    if (pure)
        hints.setIsPure(true);
    else
        hints.setTryHarder(true);
    return ZXing::ReadBarcode(view, hints);
}

// The raw bytes a result carries (every byte as itself), or "<unread>".
inline QByteArray ResultBytes(const ZXing::Result& result)
{
    if (!result.isValid())
        return "<unread>";
    const ZXing::ByteArray& bytes = result.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}
