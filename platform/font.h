#pragma once

#include "tcolor.h"

#include <QFont>
#include <QString>

#include <cstdint>

// A font as designs store it: face name, size in whole points, colour and
// style bits (1 bold, 2 italic, 4 underline, 8 strike-out). The face keeps
// the stored (often Windows) name; font substitution finds the glyphs.
// Object records, drawing objects, the page canvas and the text it records
// all hold this one value, so a font passes between them unconverted.
struct TFont {
    enum Style : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

    // A design stores the size in one byte, and text of 0 points has no
    // glyphs: every size a design holds lies between these.
    static constexpr int SmallestSize = 1;
    static constexpr int LargestSize = 255;

    QString Name = QStringLiteral("굴림");
    int Size = 10;  // points
    TColor Color = clWindowText;
    std::uint8_t StyleBits = 0;

    bool operator==(const TFont&) const = default;
};

// The size nearest to `points` that a design stores.
int StorableFontSize(int points);

namespace platform {

// Pixel height of a font of `points` on a device of `pixelsPerInch`, rounded
// as the Windows multiply-divide rounds.
int fontPixelSize(int points, int pixelsPerInch);

// The Qt font that draws like the stored font at `points` (which may differ
// from font.Size, as when a canvas zooms) on a device of `pixelsPerInch`.
QFont toQFont(const TFont& font, int points, int pixelsPerInch);

}  // namespace platform
