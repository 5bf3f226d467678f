#pragma once

#include "shape_styles.h"

#include <QPoint>
#include <QSize>

// The two ends of a line inside its box, start first.
template <typename T>
struct LineEnds {
    T StartX, StartY, EndX, EndY;
};

// Where a line's ends sit in a box of `width` x `height`: `inset` inside the
// two opposite corners its direction names. A line not yet drawn has both
// ends at (-1, -1). Works alike for millimetres and pixels.
template <typename T>
LineEnds<T> LineEndsInBox(TLineDirection direction, T width, T height, T inset)
{
    const T left = inset, top = inset, right = width - inset, bottom = height - inset;
    switch (direction) {
    case ldLTRB: return {left, top, right, bottom};
    case ldLBRT: return {left, bottom, right, top};
    case ldRBLT: return {right, bottom, left, top};
    case ldRTLB: return {right, top, left, bottom};
    default: return {T(-1), T(-1), T(-1), T(-1)};
    }
}

// The direction of a line dragged out from `from` to `to`. A drag straight
// across or down counts as running right or down.
TLineDirection LineDirectionOfDrag(QPoint from, QPoint to);

// The same line with its ends swapped left for right, or top for bottom.
TLineDirection MirroredLeftRight(TLineDirection direction);
TLineDirection MirroredTopBottom(TLineDirection direction);

// A line's direction once a resize turned the extent of its ends (right
// minus left, bottom minus top of the box between them) from `before` into
// `after`. Where the dragged side went past the fixed one the line is
// mirrored on that axis, so the end that did not move keeps its role; an
// axis that no drag turned inside out keeps its sense. A box that rounding
// left inside out by itself (a vertical line at some zooms) counts as
// crossed only once the drag goes further.
TLineDirection LineDirectionAfterResize(TLineDirection direction, QSize before, QSize after);
