#pragma once

#include "platform/tcolor.h"

#include <cstdint>

class QPainter;
class QRect;

// Step `k` of `steps` from `from` to `to`: `from` up to the first step,
// `to` from the last on, between them each of red, green and blue moved
// k / steps of the way (the multiply-divide rounds).
TColor BlendColor(TColor from, TColor to, int steps, int k);

// Fills `rect` (right and bottom edges excluded) with bands going from
// `start` to `end` along `direction` (TGradDirection): as many bands as
// `steps` asks, but no more than the pixels across and never fewer than two;
// band k covers the pixels from k x extent / bands to (k + 1) x extent /
// bands, the first in `start`, the last in `end`. One step or fewer is a
// plain fill in `start`.
void FillGradient(QPainter& painter, const QRect& rect, TColor start, TColor end, std::uint8_t direction, int steps);
