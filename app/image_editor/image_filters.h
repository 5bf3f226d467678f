#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The editor's neighbourhood filters. Each answers a new 32-bit picture and
// leaves its argument alone; a window that reaches past the edge repeats
// the edge pixels.

// Each size x size tile (from the top left) takes its tile's mean colour.
QImage MosaicImage(const QImage& image, int size);
// Each pixel the mean of the size x size window around it.
QImage AverageFilterImage(const QImage& image, int size);
// Each channel the median of the size x size window around the pixel.
QImage MedianFilterImage(const QImage& image, int size);
// in + amount / 100 x (in - mean of the 3 x 3 window); 0 changes nothing,
// a negative amount blurs.
QImage SharpenImage(const QImage& image, int amount);
// Specks removed: the median of the 3 x 3 window.
QImage DespeckleImage(const QImage& image);
enum class NoiseChannel { All, Red, Green, Blue };
// Each chosen channel moved by a random amount within +-range / 1000 of
// full scale (range 0 to 1000); `seed` fixes the noise.
QImage AddNoiseImage(const QImage& image, int range, NoiseChannel channel, std::uint32_t seed = 1);
// Each pixel the colour of the most frequent brightness in the size x size
// window around it (the first such pixel), as brush strokes.
QImage OilifyImage(const QImage& image, int size);
// A grey relief: 128 + depth / 100 x (the pixel's brightness - that of its
// neighbour towards `direction` degrees, 0 up, clockwise).
QImage EmbossImage(const QImage& image, int direction, int depth);

// A 3 x 3 kernel applied to each channel: the weighted sum of the window
// (row by row from the top left), divided by `Divisor`, plus `Bias`,
// clamped to 0..255.
struct ImageKernel {
    QString Name;
    std::array<int, 9> Weights;
    int Divisor = 1;
    int Bias = 0;
};
enum class KernelFamily { Gradient, Laplacian, Sobel, Prewitt, ShiftAndDifference, LineSegment };
// The kernels the filter dialog offers for a family, in order.
const std::vector<ImageKernel>& KernelsOf(KernelFamily family);
QImage SpatialFilterImage(const QImage& image, const ImageKernel& kernel);
