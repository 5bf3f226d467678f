#pragma once

// Test-only: draws a module pattern as plain bars and reads it back with an
// independent decoder (zxing-cpp), so encoders are checked against what a
// scanner sees. Never part of the programs.

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "barcode/module_pattern.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <string>

// Bars `moduleWidth` pixels per module, `height` pixels high, with a quiet
// zone of ten modules each side, turned by `degrees` (0, 90, 180, 270).
// Guard bars reach 10 % lower than data bars; short bars ('M') are half
// height and sit on the baseline.
inline QImage RenderPattern(const ModulePattern& pattern, int moduleWidth = 3, int height = 120, int degrees = 0)
{
    const int quiet = 10 * moduleWidth;
    QImage image(pattern.Length() * moduleWidth + 2 * quiet, height + height / 10 + 2 * quiet,
                 QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    for (int i = 0; i < pattern.Length(); ++i) {
        const char module = pattern.Modules.at(i);
        const int x = quiet + i * moduleWidth;
        if (module == '1')
            painter.fillRect(x, quiet, moduleWidth, height, Qt::black);
        else if (module == '2')
            painter.fillRect(x, quiet, moduleWidth, height + height / 10, Qt::black);
        else if (module == 'M')
            painter.fillRect(x, quiet + height / 2, moduleWidth, height - height / 2, Qt::black);
    }
    painter.end();
    if (degrees % 360 == 0)
        return image;
    return image.transformed(QTransform().rotate(degrees));
}

// The text zxing reads from the image, or empty when it reads nothing.
inline std::string DecodeImage(const QImage& picture, ZXing::BarcodeFormat format)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryRotate(true);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
}
