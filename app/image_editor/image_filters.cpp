/*
 * Picture filters for the image editor. Each public function converts its input to 32-bit RGB and
 * builds a new image of the same size, pixel by pixel, leaving the input as it was. Most of them
 * read a square window around each pixel, and neighbours outside the picture repeat the nearest
 * edge pixel rather than reading as black. Sharpen is built on the 3-pixel average, despeckle on
 * the 3-pixel median, and the spatial filter applies one 3×3 kernel from the tables that KernelsOf
 * returns.
 */
#include "image_filters.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

QImage Rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Coordinates are clamped to the picture, so (-1, 5) reads (0, 5); this is what makes edge windows
// repeat border pixels.
QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
}

int Brightness(QRgb pixel)
{
    return qGray(pixel);
}

// The window of `size` pixels each way around (x, y): from -(size / 2) to
// size - 1 - size / 2.
template <typename Visit>
void ForWindow(const QImage& image, int x, int y, int size, Visit visit)
{
    // For size 3 the window runs from -1 to 1, but for size 4 it runs from -2 to 1, so even
    // windows reach one pixel further up and left. Pixels are visited row by row from the
    // top-left, and SpatialFilterImage relies on this order to match its weights.
    const int from = -(size / 2);
    for (int dy = from; dy < from + size; ++dy)
        for (int dx = from; dx < from + size; ++dx)
            visit(At(image, x + dx, y + dy));
}

template <typename Pixel>
QImage EachPixel(const QImage& source, Pixel pixel)
{
    // Writing scan lines as QRgb works because Format_RGB32 holds one 32-bit word per pixel.
    // `pixel` is called row by row, top to bottom and left to right, which fixes the order in
    // which AddNoiseImage draws its random numbers.
    QImage to(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            row[x] = pixel(x, y);
    }
    return to;
}

int Channel(int value)
{
    return std::clamp(value, 0, 255);
}

}  // namespace

QImage MosaicImage(const QImage& image, int size)
{
    const QImage source = Rgb32(image);
    size = std::max(1, size);
    QImage to(source.size(), QImage::Format_RGB32);
    for (int top = 0; top < source.height(); top += size)
        for (int left = 0; left < source.width(); left += size) {
            // Tiles are clipped to the picture: for width 10 and size 4 they start at 0, 4 and 8,
            // and the last one is 2 pixels wide. The sums are long long so that large tiles cannot
            // overflow.
            const QRect tile = QRect(left, top, size, size) & source.rect();
            long long r = 0, g = 0, b = 0;
            for (int y = tile.top(); y <= tile.bottom(); ++y)
                for (int x = tile.left(); x <= tile.right(); ++x) {
                    const QRgb p = source.pixel(x, y);
                    r += qRed(p), g += qGreen(p), b += qBlue(p);
                }
            const long long n = static_cast<long long>(tile.width()) * tile.height();
            // Adding n / 2 before dividing rounds the mean to the nearest value instead of
            // truncating it.
            const QRgb mean = qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
            for (int y = tile.top(); y <= tile.bottom(); ++y)
                for (int x = tile.left(); x <= tile.right(); ++x)
                    to.setPixel(x, y, mean);
        }
    return to;
}

QImage AverageFilterImage(const QImage& image, int size)
{
    const QImage source = Rgb32(image);
    size = std::max(1, size);
    // n is always size * size, because clamped edge windows still deliver that many samples.
    const int n = size * size;
    return EachPixel(source, [&](int x, int y) {
        int r = 0, g = 0, b = 0;
        ForWindow(source, x, y, size, [&](QRgb p) { r += qRed(p), g += qGreen(p), b += qBlue(p); });
        return qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
    });
}

QImage MedianFilterImage(const QImage& image, int size)
{
    const QImage source = Rgb32(image);
    size = std::max(1, size);
    std::vector<int> r, g, b;
    return EachPixel(source, [&](int x, int y) {
        r.clear(), g.clear(), b.clear();
        ForWindow(source, x, y, size, [&](QRgb p) { r.push_back(qRed(p)), g.push_back(qGreen(p)), b.push_back(qBlue(p)); });
        const auto median = [](std::vector<int>& values) {
            // The median takes the element at size / 2. For an even count, such as 4 values from
            // size 2, this is the upper of the two middle values.
            auto middle = values.begin() + values.size() / 2;
            std::nth_element(values.begin(), middle, values.end());
            return *middle;
        };
        return qRgb(median(r), median(g), median(b));
    });
}

QImage SharpenImage(const QImage& image, int amount)
{
    const QImage source = Rgb32(image);
    // Zero gives back the converted copy unchanged.
    if (amount == 0)
        return source;
    const QImage mean = AverageFilterImage(source, 3);
    const auto sharpen = [amount](int value, int blurred) {
        // Pushes each channel away from its 3×3 mean. For example, value 150, mean 100 and amount
        // 50 give 150 + 25 = 175, clamped to 0..255.
        return Channel(value + static_cast<int>(std::lround((value - blurred) * amount / 100.0)));
    };
    return EachPixel(source, [&](int x, int y) {
        const QRgb p = source.pixel(x, y), m = mean.pixel(x, y);
        return qRgb(sharpen(qRed(p), qRed(m)), sharpen(qGreen(p), qGreen(m)), sharpen(qBlue(p), qBlue(m)));
    });
}

QImage DespeckleImage(const QImage& image)
{
    return MedianFilterImage(image, 3);
}

QImage AddNoiseImage(const QImage& image, int range, NoiseChannel channel, std::uint32_t seed)
{
    const QImage source = Rgb32(image);
    // The range is clamped to 0..1000 and scaled to 0..255; 500 gives 127. Numbers are drawn only
    // for the chosen channels, in red, green, blue order, so the same seed and channel give the
    // same picture.
    const int spread = std::clamp(range, 0, 1000) * 255 / 1000;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-spread, spread);
    const auto moved = [&](int value, bool chosen) { return chosen ? Channel(value + noise(random)) : value; };
    return EachPixel(source, [&](int x, int y) {
        const QRgb p = source.pixel(x, y);
        const bool all = channel == NoiseChannel::All;
        return qRgb(moved(qRed(p), all || channel == NoiseChannel::Red),
                    moved(qGreen(p), all || channel == NoiseChannel::Green),
                    moved(qBlue(p), all || channel == NoiseChannel::Blue));
    });
}

QImage OilifyImage(const QImage& image, int size)
{
    const QImage source = Rgb32(image);
    size = std::max(1, size);
    std::array<int, 256> counts{};
    std::array<QRgb, 256> first{};
    // counts and first live outside the lambda and are reused for every pixel. Only counts is
    // reset, and first is read only at levels counted in the current window.
    return EachPixel(source, [&](int x, int y) {
        counts.fill(0);
        int best = -1;
        ForWindow(source, x, y, size, [&](QRgb p) {
            const int level = Brightness(p);
            if (counts[level]++ == 0)
                first[level] = p;
            // The level with the most pixels wins. On a tie the strict > keeps the level that got
            // there first, and the result is the full colour of the first pixel seen at that
            // level.
            if (best < 0 || counts[level] > counts[best])
                best = level;
        });
        return first[best];
    });
}

QImage EmbossImage(const QImage& image, int direction, int depth)
{
    const QImage source = Rgb32(image);
    // The direction is in degrees and picks the neighbour to compare with: 0° gives (0, -1), the
    // pixel above; 90° gives (1, 0); 45° rounds to (1, -1).
    const double radians = direction * M_PI / 180.0;
    const int dx = static_cast<int>(std::lround(std::sin(radians)));
    const int dy = static_cast<int>(std::lround(-std::cos(radians)));
    return EachPixel(source, [&](int x, int y) {
        const int difference = Brightness(source.pixel(x, y)) - Brightness(At(source, x + dx, y + dy));
        // The difference is scaled by depth percent around mid-grey. For example, difference 40
        // with depth 50 gives 148.
        const int grey = Channel(128 + static_cast<int>(std::lround(difference * depth / 100.0)));
        return qRgb(grey, grey, grey);
    });
}

const std::vector<ImageKernel>& KernelsOf(KernelFamily family)
{
    using K = ImageKernel;
    // The tables are built once. Each kernel holds nine weights row by row from the top-left, the
    // same order in which ForWindow visits pixels.
    static const std::vector<K> gradient{
        {QStringLiteral("North"), {-1, -2, -1, 0, 0, 0, 1, 2, 1}},
        {QStringLiteral("East"), {1, 0, -1, 2, 0, -2, 1, 0, -1}},
        {QStringLiteral("South"), {1, 2, 1, 0, 0, 0, -1, -2, -1}},
        {QStringLiteral("West"), {-1, 0, 1, -2, 0, 2, -1, 0, 1}},
    };
    static const std::vector<K> laplacian{
        {QStringLiteral("Filter 1"), {0, -1, 0, -1, 4, -1, 0, -1, 0}},
        {QStringLiteral("Filter 2"), {-1, -1, -1, -1, 8, -1, -1, -1, -1}},
        {QStringLiteral("Filter 3"), {1, -2, 1, -2, 4, -2, 1, -2, 1}},
    };
    static const std::vector<K> sobel{
        {QStringLiteral("Horizontal"), {-1, -2, -1, 0, 0, 0, 1, 2, 1}},
        {QStringLiteral("Vertical"), {-1, 0, 1, -2, 0, 2, -1, 0, 1}},
    };
    static const std::vector<K> prewitt{
        {QStringLiteral("Horizontal"), {-1, -1, -1, 0, 0, 0, 1, 1, 1}},
        {QStringLiteral("Vertical"), {-1, 0, 1, -1, 0, 1, -1, 0, 1}},
    };
    static const std::vector<K> shift{
        {QStringLiteral("Diagonal"), {-1, 0, 0, 0, 1, 0, 0, 0, 0}},
        {QStringLiteral("Horizontal"), {0, 0, 0, -1, 1, 0, 0, 0, 0}},
        {QStringLiteral("Vertical"), {0, -1, 0, 0, 1, 0, 0, 0, 0}},
    };
    static const std::vector<K> line{
        {QStringLiteral("Horizontal"), {-1, -1, -1, 2, 2, 2, -1, -1, -1}},
        {QStringLiteral("Vertical"), {-1, 2, -1, -1, 2, -1, -1, 2, -1}},
        {QStringLiteral("Left to right"), {2, -1, -1, -1, 2, -1, -1, -1, 2}},
        {QStringLiteral("Right to left"), {-1, -1, 2, -1, 2, -1, 2, -1, -1}},
    };
    switch (family) {
    case KernelFamily::Gradient: return gradient;
    case KernelFamily::Laplacian: return laplacian;
    case KernelFamily::Sobel: return sobel;
    case KernelFamily::Prewitt: return prewitt;
    case KernelFamily::ShiftAndDifference: return shift;
    case KernelFamily::LineSegment: break;
    }
    // Any family value not listed above also gets the line-segment table.
    return line;
}

QImage SpatialFilterImage(const QImage& image, const ImageKernel& kernel)
{
    const QImage source = Rgb32(image);
    // A zero divisor is treated as 1.
    const int divisor = kernel.Divisor == 0 ? 1 : kernel.Divisor;
    return EachPixel(source, [&](int x, int y) {
        int r = 0, g = 0, b = 0, i = 0;
        ForWindow(source, x, y, 3, [&](QRgb p) {
            const int w = kernel.Weights[static_cast<std::size_t>(i++)];
            r += w * qRed(p), g += w * qGreen(p), b += w * qBlue(p);
        });
        // The integer division truncates toward zero before the bias is added, and only the final
        // value is clamped. On a flat area a kernel whose weights sum to zero, such as Laplacian
        // Filter 2, gives just the bias.
        return qRgb(Channel(r / divisor + kernel.Bias), Channel(g / divisor + kernel.Bias),
                    Channel(b / divisor + kernel.Bias));
    });
}
