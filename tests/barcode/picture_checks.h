#pragma once

// Test-only: the symbol pictures and files the 1-D control gives, made
// ready for a decoder (white quiet zones around them) and probed the way
// another program would see them.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

// The control fills its box edge to edge; the decoder wants quiet zones.
inline constexpr int kQuietMargin = 60;

inline QImage WithMargins(const QImage& image)
{
    QImage framed(image.size() + QSize(2 * kQuietMargin, 2 * kQuietMargin), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(QPoint(kQuietMargin, kQuietMargin), image);
    painter.end();
    return framed;
}

// An SVG rendered at `scale` times its view box, with margins. (Its default
// size is in millimetres, which Qt reads at 90 dpi.)
inline QImage RenderSvg(const QByteArray& svg, int scale)
{
    QSvgRenderer renderer(svg);
    const QSize size = renderer.viewBox().size() * scale;
    QImage image(size + QSize(2 * kQuietMargin, 2 * kQuietMargin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(kQuietMargin, kQuietMargin), QSizeF(size)));
    painter.end();
    return image;
}

// A recorded picture played back at `scale`, with margins, the way a design
// zoomed in shows it.
inline QImage PlayPicture(const QPicture& picture, int scale)
{
    const QSize size = picture.boundingRect().size() * scale;
    QImage image(size + QSize(2 * kQuietMargin, 2 * kQuietMargin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(kQuietMargin, kQuietMargin);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
}

// Pixels of the red error hatch.
inline int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80)
                ++count;
        }
    }
    return count;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
