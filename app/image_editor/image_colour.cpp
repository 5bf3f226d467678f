/*
 * Implements the editor's colour operations as maps over a 32-bit copy of the picture.
 * Channel-wise operations build a 256-entry table once and pass every pixel through it; HSV and
 * whole-pixel operations run a per-pixel function instead. The histogram, mean and stretch
 * operations first scan the copy, then build their table from what they found. Every result comes
 * back as RGB32.
 */
#include "image_colour.h"

#include "platform/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Table = std::array<int, 256>;

QImage Rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

int Channel(double value)
{
    // Rounds before clamping, so out-of-range intermediates such as 281 from a brightness shift
    // end at 255.
    return std::clamp(platform::roundHalfEvenToInt(value), 0, 255);
}

template <typename Pixel>
QImage EachPixel(const QImage& image, Pixel pixel)
{
    QImage to = Rgb32(image);
    for (int y = 0; y < to.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < to.width(); ++x)
            row[x] = pixel(row[x]);
    }
    return to;
}

// The same table for the three channels.
template <typename Level>
QImage ThroughTable(const QImage& image, Level level)
{
    Table table;
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = level(c);
    return EachPixel(image, [&](QRgb p) {
        return qRgb(table[qRed(p)], table[qGreen(p)], table[qBlue(p)]);
    });
}

}  // namespace

QImage PosterizeImage(const QImage& image, int levels)
{
    // steps is the number of gaps between output levels: levels 8 gives 7, and c = 100 maps to
    // round(2.745) = 3, then 3 x 255 / 7 = 109.
    const int steps = std::clamp(levels, 2, 256) - 1;
    return ThroughTable(image, [steps](int c) { return Channel(std::round(c * steps / 255.0) * 255.0 / steps); });
}

QImage GrayScaleImage(const QImage& image)
{
    return EachPixel(image, [](QRgb p) {
        const int grey = qGray(p);
        return qRgb(grey, grey, grey);
    });
}

QImage ChangeIntensityImage(const QImage& image, int change)
{
    // The shift is in channel units: change 200 gives 51000 / 1000.0 = 51, so 230 becomes 281 and
    // clamps to 255.
    const double shift = std::clamp(change, -1000, 1000) * 255 / 1000.0;
    return ThroughTable(image, [shift](int c) { return Channel(c + shift); });
}

QImage ChangeContrastImage(const QImage& image, int change)
{
    // Change -50 gives factor 0.5, so 200 becomes 128 + 72 x 0.5 = 164.
    const double factor = (100 + std::clamp(change, -100, 100)) / 100.0;
    return ThroughTable(image, [factor](int c) { return Channel(128 + (c - 128) * factor); });
}

QImage ChangeHueImage(const QImage& image, int degrees)
{
    // Normalises to 0..359, so -90 becomes 270; a whole turn returns only the converted copy.
    const int turn = ((degrees % 360) + 360) % 360;
    if (turn == 0)
        return Rgb32(image);
    return EachPixel(image, [turn](QRgb p) {
        const QColor colour(p);
        if (colour.hsvHue() < 0)
            return p;  // a grey has no hue
        return QColor::fromHsv((colour.hsvHue() + turn) % 360, colour.hsvSaturation(), colour.value()).rgb();
    });
}

QImage ChangeSaturationImage(const QImage& image, int change)
{
    if (change == 0)
        return Rgb32(image);
    const double factor = (100 + std::clamp(change, -100, 100)) / 100.0;
    return EachPixel(image, [factor](QRgb p) {
        const QColor colour(p);
        // A grey's hue of -1 is passed as 0, and its saturation of 0 stays 0 under any factor, so
        // it stays grey.
        return QColor::fromHsv(std::max(0, colour.hsvHue()), Channel(colour.hsvSaturation() * factor),
                               colour.value())
            .rgb();
    });
}

QImage GammaCorrectImage(const QImage& image, int gamma)
{
    // Gamma 200 gives exponent 0.5, so c = 64 maps to 255 x sqrt(0.251), about 128.
    const double exponent = 100.0 / std::clamp(gamma, 1, 500);
    return ThroughTable(image, [exponent](int c) { return Channel(255 * std::pow(c / 255.0, exponent)); });
}

QImage HistoEqualizeImage(const QImage& image)
{
    const QImage source = Rgb32(image);
    std::array<Table, 3> counts{};
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            ++counts[0][qRed(p)], ++counts[1][qGreen(p)], ++counts[2][qBlue(p)];
        }
    // An empty picture gives total 0, equal to lowest, so every map is the identity.
    const long long total = static_cast<long long>(source.width()) * source.height();
    std::array<Table, 3> maps{};
    for (std::size_t k = 0; k < 3; ++k) {
        long long below = 0, lowest = 0;
        // lowest is the count of the first occupied value, so that value maps to 0.
        for (int c = 0; c < 256 && lowest == 0; ++c)
            lowest = counts[k][static_cast<std::size_t>(c)];
        for (int c = 0; c < 256; ++c) {
            // With red values 10, 10, 20, 30, 30: lowest is 2, so 20 maps to 255 x 1 / 3 = 85 and
            // 30 to 255; unoccupied values below 10 give negatives that clamp to 0.
            below += counts[k][static_cast<std::size_t>(c)];
            // A flat channel keeps its value.
            maps[k][static_cast<std::size_t>(c)] =
                total == lowest ? c : Channel(255.0 * (below - lowest) / (total - lowest));
        }
    }
    return EachPixel(source, [&](QRgb p) { return qRgb(maps[0][qRed(p)], maps[1][qGreen(p)], maps[2][qBlue(p)]); });
}

QImage HistoContrastImage(const QImage& image, int change)
{
    const QImage source = Rgb32(image);
    double sum = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            sum += qGray(source.pixel(x, y));
    // The max with 1 keeps an empty picture from dividing by zero; its mean is then 0.
    const double mean = sum / std::max(1LL, static_cast<long long>(source.width()) * source.height());
    const double factor = (100 + std::clamp(change, -100, 100)) / 100.0;
    return ThroughTable(source, [=](int c) { return Channel(mean + (c - mean) * factor); });
}

QImage StretchIntensityImage(const QImage& image)
{
    const QImage source = Rgb32(image);
    int low = 255, high = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            low = std::min(low, qGray(source.pixel(x, y)));
            high = std::max(high, qGray(source.pixel(x, y)));
        }
    if (high <= low)
        return source;
    // low and high are brightness values, but the same table is applied to each channel.
    return ThroughTable(source, [=](int c) { return Channel(255.0 * (c - low) / (high - low)); });
}

QImage IntensityDetectImage(const QImage& image, int low, int high)
{
    return EachPixel(image, [=](QRgb p) {
        const int grey = qGray(p);
        return grey >= low && grey <= high ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    });
}

QImage InvertImage(const QImage& image)
{
    return ThroughTable(image, [](int c) { return 255 - c; });
}

QImage FillImage(const QImage& image, const QColor& colour)
{
    QImage to(image.size(), QImage::Format_RGB32);
    to.fill(colour.rgb());
    return to;
}

QImage SolarizeImage(const QImage& image, int threshold)
{
    return ThroughTable(image, [threshold](int c) { return c > threshold ? 255 - c : c; });
}
