#pragma once

#include <cstdint>

// Unit in which rulers and the numeric geometry views show lengths. The model
// itself always keeps millimetres.
enum TRulerUnit : std::uint8_t { ruMM, ruInch };

// Screen pixels per millimetre at a zoom percentage: the screen's pixels per
// inch / 25.4 x zoom / 100, in extended precision.
long double screenPixelsPerMM(int zoom);

// Millimetres to screen pixels at a zoom, rounded halves to even. Negative
// lengths (an object left of the label) round the same way.
int mmToScreenPixels(long double mm, int zoom);

// Screen pixels back to millimetres at a zoom.
long double screenPixelsToMM(int pixels, int zoom);

// Millimetres shown in a ruler unit, and the reverse.
long double mmToRulerUnit(long double mm, TRulerUnit unit);
long double rulerUnitToMM(long double value, TRulerUnit unit);
