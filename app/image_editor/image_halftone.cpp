/*
 * Brings pictures down to few colours. ColorResImage converts 24 and 32 bits directly. For lower
 * depths it takes a fixed palette or a median-cut one from OptimizedPalette (Box and Measure),
 * then maps every pixel through MapToPalette with the chosen dithering. For one bit it repacks
 * that indexed result with MonoFromIndexed. HalfToneImage works on its own: it compares each
 * pixel's grey with either the Bayer thresholds or a turned dot screen and writes a black or white
 * pixel. LogicalDepth and BitmapBytes report a picture's depth and storage size.
 */
#include "image_halftone.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The 4 x 4 ordered-dither thresholds, 0 to 15.
constexpr std::array<int, 16> kBayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// Squared RGB distance; the square root is skipped because values are only compared.
int Distance(QRgb a, int r, int g, int b)
{
    const int dr = qRed(a) - r, dg = qGreen(a) - g, db = qBlue(a) - b;
    return dr * dr + dg * dg + db * db;
}

// A linear scan; with the strict comparison, a tie keeps the lower index.
int Nearest(const QList<QRgb>& palette, int r, int g, int b)
{
    int best = 0;
    for (int i = 1; i < palette.size(); ++i)
        if (Distance(palette[i], r, g, b) < Distance(palette[best], r, g, b))
            best = i;
    return best;
}

// One median-cut box. Colours are kept once per pixel, so its mean is weighted by how often each
// colour occurs.
struct Box {
    std::vector<QRgb> Colors;
    // The widest channel (0 red, 1 green, 2 blue) and its extent.
    int Channel = 0;
    int Extent = 0;
};

int ChannelOf(QRgb c, int channel)
{
    return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

// Needs at least one colour. Extent starts at -1 so the first channel is always taken, and a later
// channel wins only with a strictly larger spread.
void Measure(Box& box)
{
    box.Extent = -1;
    for (int channel = 0; channel < 3; ++channel) {
        const auto [low, high] = std::minmax_element(box.Colors.begin(), box.Colors.end(), [&](QRgb a, QRgb b) {
            return ChannelOf(a, channel) < ChannelOf(b, channel);
        });
        const int extent = ChannelOf(*high, channel) - ChannelOf(*low, channel);
        if (extent > box.Extent)
            box.Extent = extent, box.Channel = channel;
    }
}

}  // namespace

int LogicalDepth(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
        // An indexed picture of at most 16 colours counts as 4-bit, though Qt stores it in 8 bits.
        return image.colorCount() <= 16 ? 4 : 8;
    case QImage::Format_Grayscale8:
        return 8;
    default:
        return image.hasAlphaChannel() ? 32 : 24;
    }
}

qint64 BitmapBytes(QSize size, int depth)
{
    // Each row is rounded up to whole 32-bit words: a width of 10 at 24 bits gives (240 + 31) / 32
    // = 8 words, 32 bytes.
    const qint64 row = (static_cast<qint64>(size.width()) * depth + 31) / 32 * 4;
    return row * size.height();
}

QList<QRgb> FixedPalette(int bits)
{
    if (bits <= 1)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    if (bits <= 4)
        return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QList<QRgb> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette << qRgb(r * 51, g * 51, b * 51);
    // Greys strictly between black and white, which the cube already holds: i * 255 / 41 runs from
    // 6 to 248.
    for (int i = 1; i <= 40; ++i)
        palette << qRgb(i * 255 / 41, i * 255 / 41, i * 255 / 41);
    return palette;
}

QList<QRgb> OptimizedPalette(const QImage& image, int colors)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> all;
    // The cast keeps width x height from overflowing int on large pictures.
    all.reserve(static_cast<std::size_t>(source.width()) * source.height());
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        all.insert(all.end(), row, row + source.width());
    }
    // An empty picture has no colours to pick from, so it answers a single black.
    if (all.empty())
        return {qRgb(0, 0, 0)};
    const int wanted = std::clamp(colors, 1, 256);
    // A picture of few colours keeps them exactly.
    std::vector<QRgb> distinct = all;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (static_cast<int>(distinct.size()) <= wanted)
        return QList<QRgb>(distinct.begin(), distinct.end());
    std::vector<Box> boxes(1);
    boxes[0].Colors = std::move(all);
    Measure(boxes[0]);
    // Each pass splits the box with the widest spread. The loop stops early once no box has any
    // spread left.
    while (static_cast<int>(boxes.size()) < wanted) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.Extent < b.Extent; });
        if (widest->Extent <= 0)
            break;
        Box& box = *widest;
        // nth_element only partitions around the median on that channel. With 5 colours the box
        // keeps the lowest 2 and the new box takes the other 3. Splitting only happens when the
        // spread is above 0, so both halves keep at least one colour.
        auto middle = box.Colors.begin() + static_cast<std::ptrdiff_t>(box.Colors.size() / 2);
        std::nth_element(box.Colors.begin(), middle, box.Colors.end(),
                         [&](QRgb a, QRgb b) { return ChannelOf(a, box.Channel) < ChannelOf(b, box.Channel); });
        Box upper;
        upper.Colors.assign(middle, box.Colors.end());
        box.Colors.erase(middle, box.Colors.end());
        Measure(box);
        Measure(upper);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        long long r = 0, g = 0, b = 0;
        for (QRgb c : box.Colors)
            r += qRed(c), g += qGreen(c), b += qBlue(c);
        const long long n = static_cast<long long>(box.Colors.size());
        // Rounded mean: adding n / 2 before dividing gives a channel sum of 5 over 2 pixels as (5
        // + 1) / 2 = 3.
        palette << qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
    return palette;
}

QImage MapToPalette(const QImage& image, const QList<QRgb>& palette, Dithering dither)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const int w = source.width(), h = source.height();
    QImage to(source.size(), QImage::Format_Indexed8);
    to.setColorTable(palette);
    // Caches the palette index per wanted colour, since dithered colours repeat often and the scan
    // is linear.
    QHash<QRgb, int> nearest;
    // The error carried to this row and the next, per channel.
    std::vector<std::array<int, 3>> current(static_cast<std::size_t>(w) + 2), next(current.size());
    for (int y = 0; y < h; ++y) {
        // Clears the row below before this row adds to it. After the swap, current holds what the
        // row above pushed down.
        std::fill(next.begin(), next.end(), std::array<int, 3>{});
        for (int x = 0; x < w; ++x) {
            const QRgb p = source.pixel(x, y);
            std::array<int, 3> want{qRed(p), qGreen(p), qBlue(p)};
            if (dither == Dithering::Diffusion)
                for (std::size_t k = 0; k < 3; ++k)
                    want[k] = std::clamp(want[k] + current[static_cast<std::size_t>(x) + 1][k] / 16, 0, 255);
            else if (dither == Dithering::Ordered) {
                // Shifts all three channels by (threshold - 8) x 4, from -32 for a 0 up to +28 for
                // a 15.
                const int offset = (kBayer[static_cast<std::size_t>((y % 4) * 4 + x % 4)] - 8) * 4;
                for (int& c : want)
                    c = std::clamp(c + offset, 0, 255);
            }
            const QRgb key = qRgb(want[0], want[1], want[2]);
            auto found = nearest.constFind(key);
            const int index = found != nearest.constEnd() ? *found
                                                          : *nearest.insert(key, Nearest(palette, want[0], want[1], want[2]));
            to.setPixel(x, y, static_cast<uint>(index));
            if (dither != Dithering::Diffusion)
                continue;
            const QRgb got = palette[index];
            // The error is measured from the adjusted, clamped colour, so any error carried in is
            // passed on again.
            const std::array<int, 3> error{want[0] - qRed(got), want[1] - qGreen(got), want[2] - qBlue(got)};
            const auto i = static_cast<std::size_t>(x) + 1;
            for (std::size_t k = 0; k < 3; ++k) {
                // Floyd-Steinberg shares: 7 to the right, then 3, 5 and 1 to the lower left, below
                // and lower right.
                current[i + 1][k] += error[k] * 7;
                next[i - 1][k] += error[k] * 3;
                next[i][k] += error[k] * 5;
                next[i + 1][k] += error[k];
            }
        }
        std::swap(current, next);
    }
    return to;
}

QImage MonoFromIndexed(const QImage& indexed)
{
    QImage mono(indexed.size(), QImage::Format_Mono);
    // Keeps the first two table colours and pads with white when fewer exist, so Qt's mono format
    // always has two entries.
    QList<QRgb> colours = indexed.colorTable().mid(0, 2);
    while (colours.size() < 2)
        colours << qRgb(255, 255, 255);
    mono.setColorTable(colours);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            mono.setPixel(x, y, indexed.pixelIndex(x, y) == 0 ? 0u : 1u);
    return mono;
}

QImage ColorResImage(const QImage& image, const ColorResolution& resolution)
{
    if (resolution.Bits >= 32)
        return image.convertToFormat(QImage::Format_ARGB32);
    if (resolution.Bits >= 24)
        return image.convertToFormat(QImage::Format_RGB32);
    // Rounds the request up to a supported depth: 2 or 3 bits become 4, and 5 to 7 become 8.
    const int bits = resolution.Bits <= 1 ? 1 : resolution.Bits <= 4 ? 4 : 8;
    const int most = 1 << bits;
    const QList<QRgb> palette = resolution.Palette == PaletteKind::Fixed
                                    ? FixedPalette(bits)
                                    : OptimizedPalette(image, std::clamp(resolution.Colors, 2, most));
    const QImage mapped = MapToPalette(image, palette, resolution.Dither);
    if (bits == 1)
        return MonoFromIndexed(mapped);
    // Four-bit results stay in Indexed8 with at most 16 table entries.
    return mapped;
}

QImage HalfToneImage(const QImage& image, HalftoneKind kind, int degrees)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage to(source.size(), QImage::Format_Mono);
    to.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const double radians = degrees * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    constexpr double kCell = 6;  // the print screen's dot pitch in pixels
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const int grey = qGray(source.pixel(x, y));
            double threshold;
            if (kind == HalftoneKind::View) {
                // Thresholds run from 8 to 248. Mid grey 128 clears 7.5 x 16 = 120 but not 8.5 x
                // 16 = 136, so 8 of every 16 pixels come out white.
                threshold = (kBayer[static_cast<std::size_t>((y % 4) * 4 + x % 4)] + 0.5) * 16;
            } else {
                // Distance from the centre of the turned screen's cell:
                // dark dots grow from the centres outwards.
                const double u = (x * c + y * s) / kCell, v = (-x * s + y * c) / kCell;
                const double du = u - std::floor(u) - 0.5, dv = v - std::floor(v) - 0.5;
                // The squared distance runs from 0 at the cell centre to 0.5 at its corners. The
                // threshold therefore falls from 255 to 0, and centres stay black longest.
                threshold = 255 * (1 - (du * du + dv * dv) * 2);
            }
            // Index 1 is white in the table set above.
            to.setPixel(x, y, grey >= threshold ? 1u : 0u);
        }
    return to;
}
