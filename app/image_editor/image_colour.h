#pragma once

#include <QColor>
#include <QImage>

// The editor's colour and intensity operations. Each answers a new 32-bit
// picture and leaves its argument alone. Brightness is Qt's grey,
// (11 R + 16 G + 5 B) / 32.

// Each channel cut to `levels` (2 to 64) evenly spaced values.
QImage PosterizeImage(const QImage& image, int levels);
// R = G = B = the pixel's brightness.
QImage GrayScaleImage(const QImage& image);
// Each channel + change / 1000 of full scale (change -1000 to 1000).
QImage ChangeIntensityImage(const QImage& image, int change);
// Each channel's distance from mid-grey 128 scaled by (100 + change) / 100
// (change -100 to 100; -100 gives flat grey).
QImage ChangeContrastImage(const QImage& image, int change);
// The hue turned by `degrees` (-360 to 360), saturation and value kept.
QImage ChangeHueImage(const QImage& image, int degrees);
// The HSV saturation scaled by (100 + change) / 100 (change -100 to 100).
QImage ChangeSaturationImage(const QImage& image, int change);
// 255 x (c / 255) ^ (100 / gamma) for gamma in hundredths (1 to 500).
QImage GammaCorrectImage(const QImage& image, int gamma);
// Each channel through its cumulative histogram, spreading the values over
// 0..255 (a flat picture stays as it is).
QImage HistoEqualizeImage(const QImage& image);
// Like contrast, about the picture's mean brightness instead of mid-grey
// (change -100 to 100).
QImage HistoContrastImage(const QImage& image, int change);
// The darkest to the brightest pixel's brightness spread over 0..255, each
// channel mapped alike (a picture of one brightness stays as it is).
QImage StretchIntensityImage(const QImage& image);
// White where the brightness lies in low..high, black elsewhere.
QImage IntensityDetectImage(const QImage& image, int low, int high);
// 255 - c for each channel.
QImage InvertImage(const QImage& image);
// The whole picture in `colour`.
QImage FillImage(const QImage& image, const QColor& colour);
// Each channel above `threshold` (0 to 255) inverted.
QImage SolarizeImage(const QImage& image, int threshold);
