#pragma once

#include "shape_styles.h"

#include "platform/tcolor.h"

#include <QString>

#include <cstdint>
#include <functional>

class PageDevice;
class QPoint;
class QRect;

// How word art lays out and shadows its text.
struct WordArtStyle {
    std::uint8_t Type = wtLine;  // TWordArtType; any other value draws nothing
    int Angle = 0;               // degrees, counter-clockwise, straight text
    int RotateAngle = 0;         // degrees the arc text's centre is turned from the top
    std::uint8_t ArcDirection = adCW;
    bool ShowShadow = false;
    TColor ShadowColor = clSilver;  // flat shadow; far end of a stepped one
    int ShadowAngle = 0;            // degrees, added to the text's own angle
    long double ShadowDistance = 0; // millimetres
    bool Shadow3D = false;          // stepped shadow instead of a flat one
    TColor Shadow3DColor = clBlack; // stepped shadow next to the text
    int Total3DStep = 0;
};

// The most steps a stepped shadow is drawn with, as many as its dialog
// offers: a count read from a file may be anything.
inline constexpr int MaxShadowSteps = 3000;

// Where straight text `textWidth` x `textHeight` pixels turned by `angle`
// degrees starts (its unturned top-left corner) so that it is centred in
// `box`.
QPoint StraightWordArtOrigin(const QRect& box, int textWidth, int textHeight, int angle);

// Pixels of a length in millimetres where word art is drawn.
using WordArtLength = std::function<long double(long double mm)>;

// Draws `text` as word art in `box` with the device's current font, the
// text in `color`: centred on a line turned by the angle, or round the
// circle that fits the box with the text centred on its top (turned by the
// rotate angle). Millimetres become pixels by `pixels`, at the device's
// resolution when it is not given. One routine for the object on screen,
// its thumbnail and the printed page.
void DrawWordArt(PageDevice& device, const QRect& box, const QString& text, TColor color, const WordArtStyle& style,
                 const WordArtLength& pixels = {});
