// The image editor's picture operations, by their properties on tiny
// pictures: what undoes itself, what leaves a picture alone, and what each
// family guarantees of its result.

#include "tests/qt_printers.h"

#include "app/image_editor/image_colour.h"
#include "app/image_editor/image_commands.h"
#include "app/image_editor/image_filters.h"
#include "app/image_editor/image_geometry.h"
#include "app/image_editor/image_halftone.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 5 x 3 picture with no two pixels alike.
QImage Sample(int width = 5, int height = 3)
{
    // Red grows by 40 a column and green by 70 a row, so in the default 5 x 3 no two pixels match;
    // pixel (0, 0) is (10, 20, 0). Larger sizes such as 16 or 20 push a channel past 255, where
    // qRgb keeps only the low eight bits, so there colours can repeat.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 40 + 10, y * 70 + 20, (x * 13 + y * 29) % 256));
    return image;
}

// Fills every pixel with one colour, 4 x 4 unless told otherwise. This gives neighbourhood
// operations nothing to change, and gives single-pixel checks a known input.
QImage Uniform(QRgb colour, int width = 4, int height = 4)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// QImage equality can fail on a format difference alone. Results that may come back indexed, mono
// or with alpha are therefore brought to RGB32 before being compared with an RGB32 original.
QImage Rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

using Operation = std::function<QImage(const QImage&)>;

// Each operation applied its own number of times must give back the original pixel for pixel.
// Angles are in hundredths of a degree, so 9000 is a quarter turn: four quarter turns return to
// the start, and so do two half turns.
TEST(ImageProcessing, RoundTripsGiveTheOriginal)
{
    const QColor white(Qt::white);
    const struct {
        const char* name;
        Operation operation;
        int times;
    } cases[] = {
        {"invert", InvertImage, 2},
        {"horizontal flip", ReverseImage, 2},
        {"vertical flip", FlipImage, 2},
        {"quarter turn", [&](const QImage& i) { return RotateImage(i, 9000, true, white); }, 4},
        {"quarter turn back", [&](const QImage& i) { return RotateImage(i, 27000, true, white); }, 4},
        {"half turn", [&](const QImage& i) { return RotateImage(i, 18000, true, white); }, 2},
    };
    const QImage original = Sample();
    // Each case starts from a fresh copy of the original, so one case's result never feeds the
    // next.
    for (const auto& c : cases) {
        QImage image = original;
        for (int i = 0; i < c.times; ++i)
            image = c.operation(image);
        EXPECT_EQ(image, original) << c.name;
    }
}

// Each operation at its neutral setting must return the sample unchanged. Gamma is given in
// hundredths, so 100 is the 1.0 of the case name, and a hue turn of 360 comes round to the same
// place as 0.
TEST(ImageProcessing, NeutralValuesChangeNothing)
{
    const struct {
        const char* name;
        Operation operation;
    } cases[] = {
        {"gamma 1.0", [](const QImage& i) { return GammaCorrectImage(i, 100); }},
        {"brightness 0", [](const QImage& i) { return ChangeIntensityImage(i, 0); }},
        {"contrast 0", [](const QImage& i) { return ChangeContrastImage(i, 0); }},
        {"hue 0", [](const QImage& i) { return ChangeHueImage(i, 0); }},
        {"hue 360", [](const QImage& i) { return ChangeHueImage(i, 360); }},
        {"saturation 0", [](const QImage& i) { return ChangeSaturationImage(i, 0); }},
        {"histogram contrast 0", [](const QImage& i) { return HistoContrastImage(i, 0); }},
        {"sharpen 0", [](const QImage& i) { return SharpenImage(i, 0); }},
        {"posterize 256", [](const QImage& i) { return PosterizeImage(i, 256); }},
        {"solarize 255", [](const QImage& i) { return SolarizeImage(i, 255); }},
        {"no noise", [](const QImage& i) { return AddNoiseImage(i, 0, NoiseChannel::All); }},
        {"mosaic 1", [](const QImage& i) { return MosaicImage(i, 1); }},
        {"median 1", [](const QImage& i) { return MedianFilterImage(i, 1); }},
        {"average 1", [](const QImage& i) { return AverageFilterImage(i, 1); }},
        {"same size", [](const QImage& i) { return ResizeImage(i, i.width(), i.height()); }},
        {"shear 0", [](const QImage& i) { return ShearImage(i, 0, true, Qt::white); }},
        {"turn 0", [](const QImage& i) { return RotateImage(i, 0, false, Qt::white); }},
        {"24 bits", [](const QImage& i) { return ColorResImage(i, {24}); }},
    };
    const QImage original = Sample();
    // The result goes through Rgb32 first, since an operation such as the 24-bit resolution may
    // hand back another format holding the same colours.
    for (const auto& c : cases)
        EXPECT_EQ(Rgb32(c.operation(original)), original) << c.name;
}

// A flat picture has nothing for a neighbourhood filter to change.
TEST(ImageProcessing, FlatPictureStaysFlat)
{
    // A grey with unequal channels, so a filter that mixed channels up would also show. Each
    // filter below must return exactly this 4 x 4 picture.
    const QRgb grey = qRgb(90, 140, 200);
    const struct {
        const char* name;
        Operation operation;
    } cases[] = {
        {"median", [](const QImage& i) { return MedianFilterImage(i, 3); }},
        {"average", [](const QImage& i) { return AverageFilterImage(i, 5); }},
        {"mosaic", [](const QImage& i) { return MosaicImage(i, 3); }},
        {"despeckle", DespeckleImage},
        {"oilify", [](const QImage& i) { return OilifyImage(i, 3); }},
        {"sharpen", [](const QImage& i) { return SharpenImage(i, 80); }},
        {"equalize", HistoEqualizeImage},
        {"stretch", StretchIntensityImage},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.operation(Uniform(grey)), Uniform(grey)) << c.name;
    // Edge kernels see no edge: their sum of weights is zero.
    for (KernelFamily family : {KernelFamily::Sobel, KernelFamily::Prewitt, KernelFamily::Laplacian})
        EXPECT_EQ(SpatialFilterImage(Uniform(grey), KernelsOf(family).front()), Uniform(qRgb(0, 0, 0)));
    // A flat input is expected to come out as middle grey (128, 128, 128) at angle 45 and amount
    // 300, not as the input colour.
    EXPECT_EQ(EmbossImage(Uniform(grey), 45, 300), Uniform(qRgb(128, 128, 128)));
}

TEST(ImageProcessing, ResultsKeepTheirPromises)
{
    const QImage sample = Sample();
    // Converts to RGB32 so that mono and indexed results are read as full colours, then tests
    // every pixel, stopping at the first one that fails.
    const auto every = [](const QImage& image, auto test) {
        const QImage pixels = Rgb32(image);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (!test(pixels.pixel(x, y)))
                    return false;
        return true;
    };
    // True when all three channels are equal, which the grey scale and the emboss must give.
    const auto grey = [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); };
    // Only pure black or pure white pass, as the thresholded and halftone results below must give.
    const auto blackOrWhite = [](QRgb p) { return p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255); };
    EXPECT_TRUE(every(GrayScaleImage(sample), grey));
    EXPECT_TRUE(every(EmbossImage(sample, 90, 100), grey));
    EXPECT_TRUE(every(IntensityDetectImage(sample, 50, 120), blackOrWhite));
    EXPECT_TRUE(every(HalfToneImage(sample, HalftoneKind::View, 0), blackOrWhite));
    EXPECT_TRUE(every(HalfToneImage(sample, HalftoneKind::Print, 45), blackOrWhite));
    EXPECT_TRUE(every(FillImage(sample, QColor(1, 2, 3)), [](QRgb p) { return p == qRgb(1, 2, 3); }));
    // At 2 levels each checked channel may only be 0 or 255; blue is left unchecked here.
    EXPECT_TRUE(every(PosterizeImage(sample, 2), [](QRgb p) {
        return (qRed(p) == 0 || qRed(p) == 255) && (qGreen(p) == 0 || qGreen(p) == 255);
    }));
    // Pixel (0, 0) of the sample is (10, 20, 0); inverting takes each channel from 255, giving
    // (245, 235, 255).
    EXPECT_EQ(InvertImage(sample).pixel(0, 0), qRgb(245, 235, 255));
    // With a threshold of 150, green 200 lies above it and becomes 255 - 200 = 55, while red 100
    // and blue 0 lie below and stay.
    EXPECT_EQ(SolarizeImage(Uniform(qRgb(100, 200, 0)), 150).pixel(0, 0), qRgb(100, 55, 0));
    // Each channel rises by 26, about a tenth of 255 for 100 of the brightness range -1000 to 1000
    // in the command table. Green, at 250, is capped at 255.
    EXPECT_EQ(ChangeIntensityImage(Uniform(qRgb(100, 250, 0)), 100).pixel(0, 0), qRgb(126, 255, 26));
    // A hue turn of 120 degrees carries pure red to pure green.
    EXPECT_EQ(ChangeHueImage(Uniform(qRgb(255, 0, 0)), 120).pixel(0, 0), qRgb(0, 255, 0));
    // Saturation -100 is expected to take pure red all the way to white.
    EXPECT_EQ(ChangeSaturationImage(Uniform(qRgb(255, 0, 0)), -100).pixel(0, 0), qRgb(255, 255, 255));

    // The stretch takes a grey ramp from 50 to 150 to the full range;
    // noise stays within its range and its channel.
    QImage ramp(3, 1, QImage::Format_RGB32);
    // Builds the ramp 50, 100, 150 in one row.
    for (int x = 0; x < 3; ++x)
        ramp.setPixel(x, 0, qRgb(50 + 50 * x, 50 + 50 * x, 50 + 50 * x));
    const QImage stretched = StretchIntensityImage(ramp);
    // The darkest 50 goes to 0 and the brightest 150 to 255. The middle value 100 lands halfway at
    // 127.5, which the expectation rounds to 128.
    EXPECT_EQ(QList<QRgb>({stretched.pixel(0, 0), stretched.pixel(1, 0), stretched.pixel(2, 0)}),
              QList<QRgb>({qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(255, 255, 255)}));
    // A 16 x 16 mid grey gives enough pixels for green noise of amount 100 to show. Red and blue
    // must stay at 128, and green must stay within 25 of it.
    const QImage noisy = AddNoiseImage(Uniform(qRgb(128, 128, 128), 16, 16), 100, NoiseChannel::Green);
    EXPECT_TRUE(every(noisy, [](QRgb p) {
        return qRed(p) == 128 && qBlue(p) == 128 && std::abs(qGreen(p) - 128) <= 25;
    }));
    // Guards against an operation that returns its input, which the range check alone would pass.
    EXPECT_NE(noisy, Uniform(qRgb(128, 128, 128), 16, 16));
    // A median removes a lone speck.
    QImage speck = Uniform(qRgb(10, 10, 10), 5, 5);
    // One white pixel sits in the middle of a 5 x 5 dark square. Every neighbourhood around it is
    // mostly dark, so a median leaves no trace.
    speck.setPixel(2, 2, qRgb(255, 255, 255));
    EXPECT_EQ(DespeckleImage(speck), Uniform(qRgb(10, 10, 10), 5, 5));
}

TEST(ImageProcessing, GeometryChangesTheSize)
{
    const QImage sample = Sample(5, 3);
    const QColor fill(1, 2, 3);
    // A quarter turn with the bool set swaps width and height: 5 x 3 becomes 3 x 5.
    EXPECT_EQ(RotateImage(sample, 9000, true, fill).size(), QSize(3, 5));
    // The top-left pixel goes to the top right in a clockwise turn.
    EXPECT_EQ(RotateImage(sample, 9000, true, fill).pixel(2, 0), sample.pixel(0, 0));
    // Turning 27000 the other way, the top-left pixel lands at the bottom left, (0, 4) of the 3 x
    // 5 result.
    EXPECT_EQ(RotateImage(sample, 27000, true, fill).pixel(0, 4), sample.pixel(0, 0));
    // At 45 degrees the turned 5 x 3 spans (5 + 3) x cos 45, about 5.66, each way, which the
    // expected 6 x 6 covers.
    EXPECT_EQ(RotateImage(sample, 4500, true, fill).size(), QSize(6, 6));
    // With the bool cleared the picture keeps its 5 x 3 size.
    EXPECT_EQ(RotateImage(sample, 4500, false, fill).size(), QSize(5, 3));
    // In a 20 x 20 picture turned 45 degrees with growth, corner (0, 0) lies outside the turned
    // square, so it shows the fill colour.
    EXPECT_EQ(RotateImage(Sample(20, 20), 4500, true, fill).pixel(0, 0), fill.rgb()) << "an uncovered corner";
    // Shearing 45 degrees horizontally shifts the far row 10 x tan 45 = 10 pixels, so 10 wide
    // becomes 20.
    EXPECT_EQ(ShearImage(Sample(10, 10), 4500, true, fill).size(), QSize(20, 10));
    // The cleared bool shears vertically, and a negative angle grows the height by the same 10.
    EXPECT_EQ(ShearImage(Sample(10, 10), -4500, false, fill).size(), QSize(10, 20));
    EXPECT_EQ(ResizeImage(sample, 10, 6).size(), QSize(10, 6));
    // Doubling 5 x 3 to 10 x 6, the last pixel (9, 5) must carry the source's last pixel (4, 2).
    EXPECT_EQ(ResizeImage(sample, 10, 6).pixel(9, 5), sample.pixel(4, 2));
    // A zero size is expected to give a 1 x 1 picture, not an empty one.
    EXPECT_EQ(ResizeImage(sample, 0, 0).size(), QSize(1, 1));
}

// Each resolution lists bits, a palette kind, a colour count and dithering. Qt has no 4-bit
// format, so 4 bits come back as Indexed8, while 24 and 32 bits come back as RGB32 and ARGB32.
TEST(ColorResolution, DepthsAndPalettes)
{
    const QImage sample = Sample(16, 16);
    const struct {
        ColorResolution resolution;
        QImage::Format format;
        int depth;
        // Upper bound on distinct colours in the result; 24 and 32 bits allow all 1 << 24.
        int most;
    } cases[] = {
        {{1, PaletteKind::Fixed, 2, Dithering::Diffusion}, QImage::Format_Mono, 1, 2},
        {{4, PaletteKind::Fixed, 16, Dithering::None}, QImage::Format_Indexed8, 4, 16},
        {{4, PaletteKind::Optimized, 16, Dithering::Ordered}, QImage::Format_Indexed8, 4, 16},
        {{8, PaletteKind::Optimized, 200, Dithering::Diffusion}, QImage::Format_Indexed8, 8, 200},
        {{8, PaletteKind::Fixed, 256, Dithering::None}, QImage::Format_Indexed8, 8, 256},
        {{24}, QImage::Format_RGB32, 24, 1 << 24},
        {{32}, QImage::Format_ARGB32, 32, 1 << 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution.Bits);
        const QImage result = ColorResImage(sample, c.resolution);
        EXPECT_EQ(result.format(), c.format);
        // LogicalDepth reports the requested depth, so a 4-bit result stored as Indexed8 counts as
        // 4.
        EXPECT_EQ(LogicalDepth(result), c.depth);
        QSet<QRgb> colours;
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x)
                colours << result.pixel(x, y);
        // The 200-colour optimised palette must hold the 16 x 16 sample to at most 200 colours,
        // even with diffusion dithering.
        EXPECT_LE(colours.size(), c.most);
    }
    // A picture of few colours keeps them exactly in an optimised palette.
    QImage four = Uniform(qRgb(200, 0, 0), 4, 4);
    // Four distinct colours fit a 256-entry optimised palette, so even with diffusion the picture
    // must come back unchanged.
    four.setPixel(1, 1, qRgb(0, 200, 0));
    four.setPixel(2, 2, qRgb(0, 0, 200));
    four.setPixel(3, 3, qRgb(9, 9, 9));
    EXPECT_EQ(Rgb32(ColorResImage(four, {8, PaletteKind::Optimized, 256, Dithering::Diffusion})), four);
    // The optimised palette holds just the colours present, without padding to 256.
    EXPECT_EQ(OptimizedPalette(four, 256).size(), 4);
    // At one bit an optimised palette keeps its two colours too.
    QImage two = Uniform(qRgb(200, 0, 0), 4, 4);
    // Two colours in 1 bit with an optimised palette must both survive exactly, and the result
    // must be Mono.
    two.setPixel(1, 1, qRgb(0, 0, 200));
    const QImage mono = ColorResImage(two, {1, PaletteKind::Optimized, 2, Dithering::None});
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    EXPECT_EQ(Rgb32(mono), two);
    // A fixed 8-bit palette fills all 256 entries.
    EXPECT_EQ(FixedPalette(8).size(), 256);
    // A Grayscale8 picture counts as 8 bits.
    EXPECT_EQ(LogicalDepth(GrayScaleImage(sample).convertToFormat(QImage::Format_Grayscale8)), 8);
}

TEST(ColorResolution, BitmapBytesPadRowsToFourBytes)
{
    // Each row's bits round up to whole bytes and then to a multiple of four. For example, 33
    // pixels at 1 bit need 5 bytes, padded to 8, and 2 rows give 16. 3 pixels at 4 bits need 2
    // bytes, padded to 4. 640 x 3 = 1920 bytes is already a multiple of four, and 480 rows give
    // 921600.
    const struct {
        QSize size;
        int depth;
        qint64 bytes;
    } cases[] = {
        {{640, 480}, 24, 921600}, {{1, 1}, 24, 4},  {{33, 2}, 1, 16},
        {{3, 1}, 4, 4},           {{5, 2}, 8, 16}, {{10, 10}, 32, 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BitmapBytes(c.size, c.depth), c.bytes) << c.size.width() << "x" << c.depth;
}

// The commands' table: every code of the menus once, and the ranges the
// dialogs offer.
TEST(ImageCommandTable, CodesCaptionsAndRanges)
{
    QList<int> codes;
    for (const ImageCommand& command : ImageCommands())
        codes << command.Code;
    // Lists every code in the table's order, so any added, lost, repeated or reordered command
    // fails here.
    EXPECT_EQ(codes, (QList<int>{1010, 1020, 1031, 1032, 1033, 1034, 1040, 1050, 1060, 1071, 1072, 1073, 1074,
                                 1075, 1076, 1077, 1078, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 2011, 2012,
                                 2020, 2030, 2040, 2050, 2060, 2070, 2080, 2091, 2092, 2101, 2102, 2110, 2120,
                                 2130}));
    // The caption, dialog kind and range of a sample of commands. The shear's caption here differs
    // from its item in the main window's image menu, which sets its own text.
    const struct {
        int code;
        ImageDialog dialog;
        const char* caption;
        int minimum, maximum, value;
    } cases[] = {
        {1010, ImageDialog::None, "수평 뒤집기(&Horizontal Flip)", 0, 0, 0},
        {1034, ImageDialog::Angle, "임의(&A)...", -360, 360, 0},
        {1040, ImageDialog::Angle, "기울이기(&Shear)...", -45, 45, 0},
        {1050, ImageDialog::Size, "크기(Resi&ze)...", 1, 16000, 0},
        {1071, ImageDialog::Change, "&Posterize...", 2, 64, 8},
        {1074, ImageDialog::Change, "M&edian...", 2, 15, 3},
        {1077, ImageDialog::Noise, "Add &Noise...", 0, 1000, 200},
        {1081, ImageDialog::Emboss, "&Emboss...", 0, 1000, 100},
        {1084, ImageDialog::Filter, "&Sobel...", 0, 0, 0},
        {2030, ImageDialog::ColorRes, "선명도 (&Color Resolution)...", 2, 256, 256},
        {2040, ImageDialog::Change, "밝기 (&Brightness)...", -1000, 1000, 0},
        {2080, ImageDialog::Gamma, "감마 (Ga&mma Correct)...", 1, 500, 100},
        {2102, ImageDialog::Range, "&Detect...", 0, 255, 128},
        {2120, ImageDialog::Color, "색 채우기 (&Fill)...", 0, 0, 0},
        {2130, ImageDialog::Change, "햇볕 노출 (&So&larize)...", 0, 255, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ImageCommand* command = FindImageCommand(c.code);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->Dialog, c.dialog);
        EXPECT_EQ(command->Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(QList<int>({command->Minimum, command->Maximum, command->Default}),
                  QList<int>({c.minimum, c.maximum, c.value}));
    }
    // A code not in the table gives no command.
    EXPECT_EQ(FindImageCommand(1000), nullptr);
    EXPECT_EQ(FindImageCommand(1084)->Family, KernelFamily::Sobel);
}

TEST(ImageCommandTable, AppliesEachCommandWithItsParameters)
{
    const QImage sample = Sample();
    // A dialog starts with the picture's own size and depth.
    ImageParameters size = DefaultParameters(*FindImageCommand(1050), sample);
    // DefaultParameters starts a size dialog at the picture's own 5 x 3, and the resolution dialog
    // at 24 bits for an RGB32 sample.
    EXPECT_EQ(size.Size, QSize(5, 3));
    EXPECT_EQ(DefaultParameters(*FindImageCommand(2030), sample).Resolution.Bits, 24);
    size.Size = QSize(7, 9);
    // The command applies whatever size the parameters hold.
    EXPECT_EQ(ApplyImageCommand(1050, sample, size).size(), QSize(7, 9));
    // Default parameters suffice for commands with no dialog, such as the turn and the invert.
    ImageParameters none;
    EXPECT_EQ(ApplyImageCommand(1031, sample, none), RotateImage(sample, 9000, true, Qt::white));
    EXPECT_EQ(ApplyImageCommand(2110, sample, none), InvertImage(sample));
    // A crop with default parameters returns the picture as it was.
    EXPECT_EQ(ApplyImageCommand(1060, sample, none), sample) << "the crop needs a region";
    // An unknown code also leaves the picture as it was.
    EXPECT_EQ(ApplyImageCommand(9999, sample, none), sample);
    // Every command gives a picture for its default parameters.
    for (const ImageCommand& command : ImageCommands())
        EXPECT_FALSE(ApplyImageCommand(command.Code, sample, DefaultParameters(command, sample)).isNull())
            << command.Code;
}

}  // namespace
