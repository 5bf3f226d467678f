#pragma once

#include <QPoint>

#include <array>
#include <cstdint>

class PageDevice;

// One end of a line as drawn: its TArrowStyle and its size in device pixels.
struct ArrowEnd {
    std::uint8_t Style = 0;
    int Size = 0;
};

// Tip and the two wing ends of the last head drawn.
using ArrowHeadPoints = std::array<QPoint, 3>;

// Draws the heads of a line from `start` to `end` (already drawn) in the
// pen's colour: style 1 an open head, 2 a filled one, both twice as long as
// their size is wide and opening back along the line; 5 a filled circle of
// the size's diameter round the end point; 0, 3 and 4 nothing. The heads
// open by where the ends lie, so a head never points away from its line
// whichever way the line runs; only a line of no length falls back on its
// `direction` (TLineDirection). `lastHead` gets the points of every
// triangular head computed, the end's last.
void DrawArrowHeads(PageDevice& device, QPoint start, QPoint end, std::uint8_t direction, ArrowEnd startHead,
                    ArrowEnd endHead, ArrowHeadPoints& lastHead);
