#pragma once

#include <QImage>
#include <QList>

// The editor's halftone and colour resolution: pictures brought down to a
// few bits per pixel, and the logical depth the editor keeps with a picture.

// 1, 4, 8, 24 or 32 bits: one-bit pictures 1, indexed ones of at most 16
// colours 4, other indexed or grey ones 8, pictures with alpha 32, the
// rest 24 (Qt has no 4-bit format and keeps 24-bit pictures in 32 bits).
int LogicalDepth(const QImage& image);
// The bytes of a bitmap of that depth, each row padded to 4 bytes.
qint64 BitmapBytes(QSize size, int depth);

enum class PaletteKind { Fixed, Optimized };
enum class Dithering { None, Ordered, Diffusion };

struct ColorResolution {
    int Bits = 8;  // 1, 4, 8, 24 or 32
    PaletteKind Palette = PaletteKind::Optimized;
    int Colors = 256;  // for an optimised palette: at most 2^Bits
    Dithering Dither = Dithering::Diffusion;
};

// The fixed palettes: black and white, the 16 classic display colours, or
// a 6 x 6 x 6 colour cube with 40 greys.
QList<QRgb> FixedPalette(int bits);
// At most `colors` colours (1 to 256): a picture's own colours when they
// are no more, otherwise chosen by median cut: the colour
// space split, box by box at the median of its widest channel, until there
// are as many boxes as colours; each colour is its box's mean.
QList<QRgb> OptimizedPalette(const QImage& image, int colors);
// The picture in `palette` (at most 256 colours): each pixel its nearest
// colour, the rounding error spread to the neighbours (Floyd-Steinberg) or
// an ordered 4 x 4 threshold added first, as `dither` says.
QImage MapToPalette(const QImage& image, const QList<QRgb>& palette, Dithering dither);
// An indexed picture of at most two colours in Qt's one-bit format, its own
// colours kept (Qt's conversion would make them black and white).
QImage MonoFromIndexed(const QImage& indexed);
// The picture at `resolution.Bits`: one bit in Qt's mono format, 4 and 8
// bits indexed, 24 bits without alpha, 32 with.
QImage ColorResImage(const QImage& image, const ColorResolution& resolution);
// Black and white dots whose share follows the brightness: for print a
// screen of clustered dots turned by `degrees`, for view an ordered 4 x 4
// dither.
enum class HalftoneKind { Print = 0, View = 1 };
QImage HalfToneImage(const QImage& image, HalftoneKind kind, int degrees);
